// The shared rules of the mark boxes: checking a typed mark, reading an accepted one, storing one
// student's sections, the percent caption and an entry's running statistics.
#include "marksets/mark_input.h"

#include "core/level_tables.h"
#include "core/class_orders.h"
#include "core/class_tables.h"
#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/validation.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"
#include "platform/textfile.h"

#include <QList>
#include <algorithm>
#include <cmath>

namespace QZ07_98 {

namespace {

const QString TwoBreaks = QStringLiteral("\n\n");
// The characters a mark may hold once its first comma has become a point: digits, the minus sign
// and the decimal point.
const QString MarkChars = QStringLiteral("0123456789-.");

// StudentCount is clamped to 0..MaxStudents, so the statistics loop never reads past the student
// rows, even when the count is out of range.
int Students() { return std::clamp<int>(StudentCount, 0, MaxStudents); }

} // namespace

// ---------------------------------------------------------------- checking a typed mark

QString MaximumMarkLine(int section, int sectionCount, float outOf)
{
    const QString value = QStringLiteral(" ") + vb::NumberText(outOf);
    if (sectionCount <= 1)
        return QStringLiteral("Maximum Mark for this entry is:") + value;
    // The section's letter counts from 'a'. Section 2 gives u'a' + 2 - 1 = 'b', and the clamp
    // keeps the letter between 'a' and 'l'.
    return QStringLiteral("Maximum Mark for Section ") + QChar(u'a' + std::clamp(section, 1, 12) - 1) +
           QStringLiteral(" is:") + value;
}

int AskOverMaximum(const QString &maximumLine, const QString &text, bool withNote)
{
    QString prompt =
        maximumLine + TwoBreaks + QStringLiteral("OVER RIDE?: Enter [") + text + QStringLiteral("] anyway?");
    if (withNote)
        prompt += TwoBreaks + QStringLiteral("Note: Uncheck 'Check Max' to disable this message.");
    // No is the default button, so pressing Enter keeps an over-maximum mark out.
    return vb::MsgBox(prompt, vb::vbYesNo | vb::vbCritical | vb::vbDefaultButton2,
                      QStringLiteral("CHECK MAXIMUM MARK"));
}

bool LevelCodeValue(const QString &text, int16_t midRange, float outOf, QString &value)
{
    // A text that begins with a digit is read as a number, so the level codes are never searched
    // for it.
    if (text.isEmpty() || (text.at(0) >= u'0' && text.at(0) <= u'9'))
        return false;
    // The clamp keeps the index within the code table, even when ReportLevelCount is larger.
    const int top = std::clamp<int>(ReportLevelCount, 0, LevelRowTop);
    for (int i = 1; i <= top; ++i) {
        if (text.compare(ReportLevelCodes[i], Qt::CaseInsensitive) == 0) {
            // LevelValueText leaves its result in the shared WorkText, which is copied at once,
            // before any other call can overwrite it.
            LevelValueText(i, midRange, outOf);
            value = WorkText;
            return true;
        }
    }
    return false;
}

MarkCheck CheckTypedMark(QString &text, const MarkCheckRules &rules)
{
    if (rules.levelCodes) {
        QString value;
        if (LevelCodeValue(text, rules.midRange, rules.levelOutOf, value))
            text = value;
    }
    // The checks, the limit and the question all work on this comma-as-point reading. The caller's
    // text keeps its comma.
    const QString reading = CommaAsPoint(text);
    bool refused = false;
    if (!reading.isEmpty()) {
        QString checked = reading;
        // The character check runs on a copy and reports through ReplyCode; any nonzero code
        // refuses the text.
        ValidateChars(checked, MarkChars, 1);
        if (ReplyCode != 0) {
            refused = true;
        } else if (reading.indexOf(u'-') > 0) {
            vb::MsgBox(QStringLiteral("Place the negative sign on the left.") + TwoBreaks +
                           QStringLiteral("Please re-enter."),
                       vb::vbCritical, QStringLiteral("NEGATIVE SIGN ERROR (") + reading + QStringLiteral(")"));
            refused = true;
        }
    }
    // The limit is checked even after a refusal, so two messages can follow one another.
    const double value = vb::Val(reading);
    // Val reads the leading number even of a refused text, so "1200x" gets both the character
    // refusal and this one.
    if (value > 999) {
        vb::MsgBox(QStringLiteral("You may not enter a value greater than 999 on this line.") + QStringLiteral("\n") +
                       QStringLiteral("Please re-enter"),
                   vb::vbCritical, QStringLiteral("VALUE OVER 999"));
        refused = true;
    }
    if (refused) {
        // ReplyCode is left at 1 after a refusal and at 0 after acceptance, so callers that read
        // the shared code see the outcome.
        ReplyCode = 1;
        return MarkCheck::Refused;
    }
    ReplyCode = 0;
    // Only a new mark is questioned. For example, with a maximum of 20, a typed 25 asks and 20
    // does not.
    if (rules.checkMax && rules.countsAsNew && value > rules.maximum) {
        if (AskOverMaximum(rules.maximumLine, reading, true) == vb::vbYes)
            return MarkCheck::AcceptedOverMaximum;
        ReplyCode = 1;
        return MarkCheck::OverrideRefused;
    }
    return MarkCheck::Accepted;
}

// ---------------------------------------------------------------- what a mark text means

QString CommaAsPoint(QString text)
{
    const qsizetype comma = text.indexOf(u',');
    // Only the first comma changes: "1,5" becomes "1.5", but "1,5,2" becomes "1.5,2".
    if (comma >= 0)
        text[comma] = u'.';
    return text;
}

float MarkTextNumber(const QString &text) { return float(vb::Val(CommaAsPoint(text))); }

float SingleMarkValue(const QString &text)
{
    if (text.isEmpty())
        return 0;
    const float v = MarkTextNumber(text);
    // Both "0" and "-3" give -1, the Zero! marker; an empty box gives 0, the Voidel.
    return v <= 0 ? -1.0f : v;
}

bool IsWholeMark(double value) { return vb::Int(value) == value; }

QString MarkBoxText(float mark)
{
    if (mark == 0)
        return QString();
    if (mark < 0)
        return QStringLiteral("0");
    // For example, 12 shows as "12" and 12.5 as "12.5".
    return vb::Format(mark, IsWholeMark(mark) ? QStringLiteral("##0") : QStringLiteral("##0.0"));
}

// ---------------------------------------------------------------- showing and storing one student

void StudentBoxTexts(int16_t entry, int16_t student, int count, QString texts[])
{
    // The caller's array needs count + 1 elements; index 0 is never used.
    count = std::clamp(count, 1, MaxSections);
    auto shown = [](float v) {
        if (v == 0)
            return QString();
        return vb::Format(v, IsWholeMark(v) ? QStringLiteral("####") : QStringLiteral("###.0"));
    };
    for (int i = 1; i <= count; ++i)
        texts[i].clear();
    const float r = RawMarks[entry * StudentStride + student];
    if (count == 1) {
        // Section row 1 sits at StudentStride + student. A raw mark of 0 shows nothing, and a
        // negative one shows "0".
        texts[1] = r > 0 ? shown(SectionMarks[StudentStride + student]) : (r == 0 ? QString() : QStringLiteral("0"));
        return;
    }
    int firstShown = 1;
    if (r == -1) {
        // A Zero! typed as "0" in box 1 leaves the other sections at 0.
        float sum = 0;
        for (int i = 2; i <= count; ++i)
            sum = float(vb::CLng(sum + std::abs(SectionMarks[i * StudentStride + student])));
        if (sum == 0) {
            texts[1] = QStringLiteral("0");
            // Box 1 keeps the "0" instead of formatting the -1 stored in section row 1.
            firstShown = 2;
        }
    }
    for (int i = firstShown; i <= count; ++i)
        texts[i] = shown(SectionMarks[i * StudentStride + student]);
}

void StoreSectionTexts(QString texts[], int count, int16_t student)
{
    count = std::clamp(count, 1, MaxSections);
    // A box-1 text that reads as zero and starts with '0' ("00", "0.0") becomes the Zero! text
    // "0". "-0" does not start with '0', so it stays a plain zero.
    if (!texts[1].isEmpty() && MarkTextNumber(texts[1]) == 0 && texts[1].startsWith(u'0'))
        texts[1] = QStringLiteral("0");
    float values[MaxSections + 1] = {};
    float total = 0;
    for (int i = 1; i <= count; ++i) {
        if (texts[i].isEmpty())
            continue;
        float v = MarkTextNumber(texts[i]);
        if (v == 0)
            v = 0; // "-0" and "-.0" read as a plain zero
        values[i] = v;
        // Each text is rewritten as the box shows it: "7.50" becomes "7.5" and "8." becomes "8".
        texts[i] = vb::Format(v, IsWholeMark(v) ? QStringLiteral("##0") : QStringLiteral("##0.0"));
        total += v;
    }
    const bool boxOneZero = texts[1] == QStringLiteral("0");
    // With several sections, "0" in box 1 and the rest empty is a Zero!. "0" and "3" is not: it
    // stores 0 and 3.
    const bool zeroMark = count == 1 ? (total < 0 || boxOneZero) : (total == 0 && boxOneZero);
    for (int i = 1; i <= count; ++i)
        SectionMarks[i * StudentStride + student] = zeroMark ? 0.0f : values[i];
    if (zeroMark) {
        // A Zero! clears every section row to 0, then marks row 1 with -1.
        SectionMarks[1 * StudentStride + student] = -1;
        texts[1] = QStringLiteral("0");
        for (int i = 2; i <= count; ++i)
            texts[i].clear();
    }
}

float SumStudentSections(int16_t student, int count)
{
    float total = 0;
    // A count of 0 or less gives a total of 0.
    for (int i = 1; i <= std::clamp(count, 0, MaxSections); ++i)
        total += RoundOneDecimal(SectionMarks[i * StudentStride + student]);
    return total;
}

float MarkPercentOf(int16_t entry, float raw)
{
    const float outOf = EntryOutOf[entry];
    // An entry without an out-of gives 0 instead of dividing by zero. For example, 15 out of 20
    // gives 75.
    return outOf > 0 ? raw / outOf * 100 : 0.0f;
}

void StoreStudentTotal(int16_t entry, int16_t student, float total, int count)
{
    float raw = total;
    float percent = MarkPercentOf(entry, total);
    // Sections 5 and -5 total 0 but are not all zero, so raw and percent both become -1. A single
    // section with a total of 0 stays a Voidel.
    if (count > 1 && raw == 0) {
        for (int i = 1; i <= std::min(count, MaxSections); ++i)
            if (SectionMarks[i * StudentStride + student] != 0) {
                raw = -1;
                percent = -1;
                break;
            }
    }
    RawMarks[entry * StudentStride + student] = raw;
    MarkPercents[entry * StudentStride + student] = percent;
}

// ---------------------------------------------------------------- captions and statistics

QString PercentCaption(float raw, float percent, bool levels)
{
    // A raw mark of 0 (Voidel) or below 0 (Zero!) gives no caption; the negated test also catches
    // NaN.
    if (!(raw > 0))
        return QString();
    if (levels) {
        // PercentToLevel leaves its result in the shared LevelCodeResult.
        PercentToLevel(percent);
        return LevelCodeResult;
    }
    return vb::Format(percent, RoundOff == 1 ? QStringLiteral("##0") : QStringLiteral("##0.0")) + u'%';
}

QString FramePercentCaption(const QString &outOfText, const QString &markText, bool levels)
{
    const float outOf = MarkTextNumber(outOfText);
    // An empty, zero or negative out-of leaves no percent to show.
    if (!(outOf > 0))
        return QStringLiteral("n/a");
    if (markText.isEmpty())
        return QStringLiteral("---");
    // Only the exact text "0" is a Zero!; "0.0" goes on and shows 0 %.
    if (markText == QStringLiteral("0"))
        return ZeroMarkCode;
    const float percent = MarkTextNumber(markText) * 100 / outOf;
    // An out-of of 100 shows a level when UseButtonsFor100 is on, even if `levels` is false.
    if (levels || (outOf == 100 && UseButtonsFor100 == 1)) {
        PercentToLevel(percent);
        return LevelCodeResult;
    }
    return vb::Format(percent, RoundOff == 1 ? QStringLiteral("##0") : QStringLiteral("##0.0")) + u'%';
}

EntryMarkStatistics EntryStatistics(int16_t entry)
{
    EntryMarkStatistics st;
    // Index 0 holds a placeholder, so both lists are 1-based, as the sort range 1..n expects.
    QList<float> values{0.0f};
    QList<int16_t> students{0};
    float sum = 0;
    for (int s = 1; s <= Students(); ++s) {
        if (StudentMembership[CurrentMarkSet * StudentStride + s] != 1)
            continue;
        const float p = MarkPercents[entry * StudentStride + s];
        // A percent of 0 is a Voidel, which counts but stays out of both the median and the
        // average.
        if (p == 0) {
            ++st.voidels;
            continue;
        }
        // A Zero! is a mark of 0 %, in the median as in the average.
        values.append(p > 0 ? p : 0.0f);
        students.append(int16_t(s));
        if (p > 0)
            sum += p;
        else
            ++st.zeros;
    }
    const int n = int(values.size()) - 1;
    st.marked = n;
    if (n == 0)
        return st;
    // One or two values need no sort to find the median.
    if (n == 1) {
        st.median = values[1];
    } else if (n == 2) {
        st.median = (values[1] + values[2]) / 2;
    } else {
        // The student list is sorted along with the values. For n = 5 the median is values[3]; for
        // n = 4 it is (values[2] + values[3]) / 2.
        QuickSortSingles(values, students, 1, n);
        st.median = n % 2 == 1 ? values[n / 2 + 1] : (values[n / 2] + values[n / 2 + 1]) / 2;
    }
    // The sum holds only positive percents, but n also counts Zero! marks: 80 % and a Zero!
    // average to 40.
    st.average = sum / float(n);
    return st;
}

} // namespace QZ07_98
