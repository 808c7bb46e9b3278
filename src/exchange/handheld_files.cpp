// Reading the records the companions' entry and week files share, and storing a recorded
// handheld entry into the loaded mark set and a recorded week into the attendance tables.
#include "exchange/handheld_files.h"

#include "exchange/entry_choices.h"

#include "core/attendance_file.h"
#include "core/class_tables.h"
#include "core/dates.h"
#include "core/level_tables.h"
#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/validation.h"
#include "platform/runtime.h"
#include "platform/textfile.h"
#include "platform/vberror.h"

#include <QDate>
#include <QSet>
#include <cmath>
#include <limits>

namespace QZ07_98 {

namespace {

QString TwoDigits(const QString &text)
{
    const QString t = vb::Trim(text);
    return t.size() < 2 ? QStringLiteral("0") + t : t;
}

bool AllDigits(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// The number a text begins with, as Val reads it; a number beyond Val's range (a long "&H"
// number) is infinitely large rather than an error in the middle of storing an entry.
double ValOrInfinity(const QString &text)
{
    try {
        return vb::Val(text);
    } catch (const vb::VbError &) {
        return std::numeric_limits<double>::infinity();
    }
}

// A text of the handheld's file cleaned (non-printable characters and quotation marks, and commas
// unless allowed, become blanks), trimmed; the characters only the boxes refuse stay as read.
QString CleanedLine(const QString &text, int16_t commas) { return CleanReadText(text, commas, 0); }

// The entry's date "yyyy mm dd" in the year given, else in the school year by its month; false
// when the date is no day of the calendar.
bool HandheldEntryDate(const HandheldEntry &staged, QString &date)
{
    const QString month = TwoDigits(staged.month);
    const QString day = TwoDigits(staged.day);
    if (month.size() != 2 || day.size() != 2 || !AllDigits(month) || !AllDigits(day))
        return false;
    const int m = month.toInt();
    if (m < 1 || m > 12)
        return false;
    const QString year = !staged.year.isEmpty()     ? staged.year
                         : m >= SchoolYearStartMonth ? SchoolYearFirstText
                                                     : SchoolYearSecondText;
    if (year.size() != 4 || !AllDigits(year) || !QDate(year.toInt(), m, day.toInt()).isValid())
        return false;
    date = year + u' ' + month + u' ' + day;
    return true;
}

// The first active student of that number (numbers compared as stored); 0 when none is.
int ActiveStudentNumbered(const QString &number)
{
    const QString wanted = number.toUpper();
    for (int s = 1; s <= std::min<int>(StudentCount, StudentStride - 1); ++s)
        if (StudentNumbers[s] == wanted && StudentMembership[s] == 1)
            return s;
    return 0;
}

// The mark of a report-level code out of 100, or nothing when no level has the code.
bool LevelCodeMark(const QString &code, float &mark)
{
    for (int k = 0; k <= std::min<int>(ReportLevelCount, LevelRowTop); ++k) {
        if (ReportLevelCodes[k].toUpper() != code)
            continue;
        if (k == 0)
            WorkText = vb::Format(float(ReportLevelCutOffs[0]),
                                  RoundOff == 1 ? QStringLiteral("##0") : QStringLiteral("##0.0"));
        else
            LevelValueText(k, EnterMidrangeValues, 100);
        mark = float(vb::Val(WorkText));
        // A grade worth nothing is still a grade: a mark of zero, never "no mark".
        if (mark == 0)
            mark = -1;
        return true;
    }
    return false;
}

constexpr bool IsStartOrStopCode(QChar c)
{
    return c == u'>' || c == u'<' || c == QChar(0xBB) || c == QChar(0xAB);
}

} // namespace

QList<HandheldMarkRecord> ReadHandheldMarkRecords(vb::TextReader &in)
{
    QList<HandheldMarkRecord> records;
    while (!in.nothingLeft()) {
        HandheldMarkRecord r;
        r.number = in.readItem();
        r.mark = in.readItem();
        r.name = in.readItem();
        r.remark = in.readItem();
        records.append(r);
    }
    return records;
}

bool ReadHandheldWeek(vb::TextReader &in, int recordItems, HandheldWeek &week)
{
    HandheldWeek staged;
    try {
        in.skipItems(3);
        staged.firstDay = vb::Trim(in.readItem());
        const double month = vb::Val(staged.firstDay.mid(4, 2));
        const double day = vb::Val(staged.firstDay.mid(6, 2));
        // Codes need a day of a month to start from.
        if (month < 1 || month > 12 || day < 1 || day > 31)
            return false;
        staged.month = int16_t(month);
        staged.day = int16_t(day);
        in.skipItems(1);
        while (!in.nothingLeft()) {
            HandheldWeekRecord r;
            r.number = in.readItem();
            r.codes = in.readItem();
            in.skipItems(recordItems - 2);
            staged.records.append(r);
        }
    } catch (const vb::VbError &) {
        return false;
    }
    if (staged.records.isEmpty())
        return false;
    week = staged;
    return true;
}

float HandheldOutOf(const QString &text)
{
    const QString t = vb::Trim(text);
    const double value = ValOrInfinity(t);
    if (t.isEmpty() || !(value > 0))
        return 100.0f;
    return value > double(std::numeric_limits<float>::max()) ? std::numeric_limits<float>::infinity()
                                                             : float(value);
}

HandheldEntryProblems StoreHandheldEntry(const HandheldEntry &staged, int entry)
{
    HandheldEntryProblems problems;
    if (entry < 1 || entry > MaxEntries)
        return problems;
    QString date;
    const float outOf = HandheldOutOf(staged.outOf);
    if (!HandheldEntryDate(staged, date) || !std::isfinite(outOf)) {
        problems.damaged = true;
        return problems;
    }
    EntryTitles[entry] = CleanedLine(staged.title, 0);
    EntryDates[entry] = date;
    EntryOutOf[entry] = outOf;

    const QString type = staged.type.toUpper();
    const bool graded = type == QStringLiteral("LETTER") || type == QStringLiteral("LEVEL");
    const QString zeroCode = vb::Trim(ZeroMarkCode).toUpper();
    QSet<QString> unknownCodes;

    for (const HandheldMarkRecord &r : staged.records) {
        QString m = vb::Trim(r.mark).toUpper();
        if ((!zeroCode.isEmpty() && m == zeroCode) || m == QStringLiteral("0"))
            m = QStringLiteral("-1");
        if (m == QStringLiteral("NM") || m.isEmpty())
            m = QStringLiteral("0");

        const QString who = QStringLiteral("  -> ") + r.name + QStringLiteral(" (") + r.number + u')';
        const int s = ActiveStudentNumbered(r.number);
        if (s == 0) {
            problems.missing.add(who);
            continue;
        }
        float mark = 0;
        if (!graded || m == QStringLiteral("-1") || m == QStringLiteral("0")) {
            const double value = ValOrInfinity(m);
            if (!MarkWithinEntryRange(value, outOf)) {
                problems.refusedMarks.add(who + QStringLiteral(": ") + vb::Trim(r.mark));
                continue;
            }
            mark = float(value);
            NoteMarkAboveOutOf(problems.aboveOutOf, s, value, outOf, who + QStringLiteral(": ") + vb::Trim(r.mark));
        } else if (!LevelCodeMark(m, mark)) {
            mark = 0;
            if (!unknownCodes.contains(m)) {
                unknownCodes.insert(m);
                problems.unknownCodes.add(m);
            }
        }
        const int cell = entry * StudentStride + s;
        EntryRemarks[cell] = CleanedLine(r.remark, 1);
        RawMarks[cell] = mark;
    }
    return problems;
}

bool PlaceWeekCodes(const HandheldWeek &week)
{
    if (week.month < 1 || week.month > 12 || week.day < 1)
        return false;
    for (const HandheldWeekRecord &r : week.records) {
        if (r.codes.size() > HandheldWeekDays)
            return false;
        // A code that no table holds is taken: the attendance counts it as "? Code". A quotation
        // mark or a control character could not be written back into the attendance file.
        for (QChar code : r.codes)
            if (code == u'"' || code.category() == QChar::Other_Control)
                return false;
    }
    auto monthText = [](int month, int s) -> QString & {
        QString &text = AttendanceDays[month * StudentStride + s];
        if (text.isEmpty())
            text = vb::String(31, u'.');
        if (text.size() < 31)
            text = text.leftJustified(31, u'.');
        return text;
    };
    for (const HandheldWeekRecord &r : week.records) {
        const QString wanted = r.number.toUpper();
        int student = 0;
        for (int s = 1; s <= std::min<int>(StudentCount, StudentStride - 1) && student == 0; ++s)
            if (StudentNumbers[s].toUpper() == wanted)
                student = s;
        if (student == 0)
            continue;
        int month = week.month;
        int day = week.day;
        monthText(month, student);
        for (QChar code : r.codes) {
            const int last = DaysInMonth[month] >= 1 && DaysInMonth[month] <= 31 ? DaysInMonth[month] : 31;
            if (day > last) {
                month = month == 12 ? 1 : month + 1;
                day = 1;
            }
            QString &text = monthText(month, student);
            if (day >= 1 && day <= 31 && !IsStartOrStopCode(text[day - 1]))
                text[day - 1] = code;
            ++day;
        }
    }
    return true;
}

} // namespace QZ07_98
