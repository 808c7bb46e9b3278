// The combined report of one student as plain text, in its two places: the body of a text e-mail
// (one text, lines joined by a line feed) and the student's block of the Edline upload file (one
// line of the file each). The texts are composed once; the two orders follow them side by side.
//
// Where the two differ:
//   point                    e-mail text                      Edline contents
//   title of the heading     CombinedReportTitle              EdlineReportTitle
//   class line               teacher - phone                  class heading - teacher - phone
//   name line                three blanks before the id line  name and id line joined
//   overall "Voidel"         whenever the class mean is 0     when result and class mean are 0
//   comment wrap width       5500 twips                       6500 twips
//   a set has a result when  its class mean is above 0        its result is above 0
//   mode note                about levels and categories      about the overall level
//   closing line             written                          none
#include "evaluation/combined/frmEVA.h"

#include "core/calc/across_sets.h"
#include "core/class_tables.h"
#include "core/comment_fit.h"
#include "core/dates.h"
#include "core/edline_file.h"
#include "core/html_settings.h"
#include "core/html_text.h"
#include "core/level_tables.h"
#include "core/page_footer.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/line_break.h"
#include "evaluation/student/frmEVI.h"
#include "platform/runtime.h"
#include "platform/textfile.h"
#include "platform/vberror.h"

#include <algorithm>

namespace QZ07_98 {

namespace {

// Picks the destination a composed text is for; Compose, OverallValue and Listed branch on it
// wherever the e-mail body and the upload file contents differ.
enum class Sink { Email, Edline };

// Flat index into the across-set category arrays, laid out as slot, then set, then student. For
// example, with strides of 1000 and 100, slot 2 of set 3 for student 5 gives 2*1000 + 3*100 + 5 =
// 2305.
int Slot(int slot, int set, int student) { return slot * AcrossSlotStride + set * StudentStride + student; }
// Clamps a stored mode level into 0..LevelRowTop before it indexes ModeLevelCodes or goes to
// ModeLevelValue, so a stray level picks the nearest end row of the table instead.
int16_t Level(int16_t level) { return int16_t(std::clamp<int>(level, 0, LevelRowTop)); }

// Uses the result format trimmed of surrounding blanks, so padding meant for printed columns does
// not reach the text lines.
QString NumberText(float value) { return vb::Format(value, vb::Trim(frmEVA::ResultNumberFormat)); }

// A result in the window's result format: a percentage, a level code, or a mode level (its value
// as a percentage, with "%" only when `modeSign`, or its code).
QString Shown(float value, int16_t modeLevel, bool modeSign)
{
    // Format 1 turns the percentage into a level code through PercentToLevel, which leaves its
    // answer in LevelCodeResult. Format 2 ignores the value and uses only modeLevel. Any other
    // format gives a percentage with "%", e.g. 87.26 with format "0.0" gives "87.3%".
    switch (frmEVA::DisplayFormat) {
    case 1:
        PercentToLevel(value);
        return LevelCodeResult;
    case 2:
        if (ShowModeAsPercent == 1) {
            // ModeLevelValue leaves its figure in ModePercent, which is read right after it, so
            // the two steps must stay in this order.
            ModeLevelValue(Level(modeLevel), 1);
            return NumberText(ModePercent) + (modeSign ? QStringLiteral("%") : QString());
        }
        return ModeLevelCodes[Level(modeLevel)];
    default:
        return NumberText(value) + u'%';
    }
}

// Percent or GRADE: the formats that compare with the class.
bool Compared() { return frmEVA::DisplayFormat == 0 || frmEVA::DisplayFormat == 1; }

// The texts before the mark sets.
struct ReportTexts {
    QString heading;
    QString classLine;
    QString nameLine;
    QString attendance;     // empty: no attendance line
    QString overall;        // empty: no OVERALL line
    // Set from whether the fitted lines are empty, so a blank comment also drops the COMMENT
    // heading and its blank lines.
    bool comment = false;   // a comment block (the comment is not blank)
    QStringList commentLines;
};

// The combined result is kept as set 0. The two sinks test in different orders. For example, a
// result of 0.005 with a class mean of 0 gives "Voidel" in the e-mail, but in the upload file it
// passes both tests and is formatted as a number.
QString OverallValue(int s, Sink sink)
{
    const float r = ResultInSet(s, 0);
    const float c = ClassMeanInSet(s, 0);
    if (sink == Sink::Email) {
        if (c == 0)
            return QStringLiteral("Voidel");
        if (r < 0.01f)
            return ZeroMarkText;
    } else {
        if (r < 0.01f && c > 0)
            return ZeroMarkText;
        if (r == 0 && c == 0)
            return QStringLiteral("Voidel");
    }
    // In GRADE format ReportLevelCaption follows in brackets. In mode format the student's overall
    // level comes from AcrossSetsModeLevel, shown with "%" when modes are shown as percentages.
    if (frmEVA::DisplayFormat == 1)
        return Shown(r, 0, false) + QStringLiteral("  (") + ReportLevelCaption + u')';
    if (frmEVA::DisplayFormat == 2)
        return Shown(r, AcrossSetsModeLevel[s], true) + QStringLiteral("  (Mode)");
    return Shown(r, 0, false);
}

ReportTexts Compose(frmEVA &w, Sink sink)
{
    // Clamped below StudentStride so the index cannot run into the next set's block of the flat
    // arrays.
    const int s = std::clamp<int>(frmEVA::CurrentStudentIndex, 0, StudentStride - 1);
    ReportTexts t;
    // FormatToday leaves its text in FormattedDate, which the heading reads next.
    FormatToday(DateFormat);
    const QString title = sink == Sink::Email ? CombinedReportTitle : EdlineReportTitle;
    t.heading = SchoolName + QStringLiteral(" - ") + title + QStringLiteral(" - ") + FormattedDate;
    t.classLine = (sink == Sink::Edline ? ClassHeading + QStringLiteral(" - ") : QString()) + ClassTeacher +
                  QStringLiteral(" - ") + SchoolPhone;
    // Runs before ReportIdLine is read for the name line.
    w.ConstructEVAXID();
    t.nameLine = frmEVA::StudentNameText + (sink == Sink::Email ? QStringLiteral("   ") : QString()) +
                 frmEVA::ReportIdLine;

    if (AttendanceLoaded > 0 && frmEVA::IncludeAttendance == 1) {
        // Runs before the Attend* labels, values and ratios are joined into the attendance line.
        w.evai_AttendStats();
        t.attendance = QStringLiteral("YEAR TO DATE ATTENDANCE: ") + frmEVA::AttendMainLabel + QStringLiteral(": ") +
                       frmEVA::AttendMainValue + u' ' + frmEVA::AttendMainRatio + QStringLiteral("  ") +
                       frmEVA::AttendLateLabel + QStringLiteral(": ") + frmEVA::AttendLateValue + u' ' +
                       frmEVA::AttendLateRatio;
    }

    if (frmEVA::IncludeOverallMark == 1) {
        t.overall = QStringLiteral("OVERALL: ") + OverallValue(s, sink);
        // The rank is added only for a student with a positive weight total, and only when
        // eviRankMsg returns text.
        if (frmEVA::IncludeRank == 1 && AcrossSetsWeightTotals[s] > 0) {
            const QString rank = eviRankMsg(CombinedRanks.value(s), frmEVA::CombinedResultCount);
            if (!rank.isEmpty())
                t.overall += QStringLiteral(" - ") + rank;
        }
        // The class average is added only in percent and GRADE formats; mode has no class figure.
        if (frmEVA::IncludeClassAverage == 1 && frmEVA::CombinedClassAverage > 0 && Compared())
            t.overall += QStringLiteral(" - Class Average: ") + Shown(frmEVA::CombinedClassAverage, 0, false);
    }

    if (frmEVA::IncludeComment == 1) {
        // The wrap width is in twips, 5500 for the e-mail and 6500 for the upload file. Each
        // fitted line is then indented by five blanks.
        t.commentLines = ReportCommentLines(int16_t(s), sink == Sink::Email ? 5500 : 6500);
        t.comment = !t.commentLines.isEmpty();
        for (QString &line : t.commentLines)
            line = QStringLiteral("     ") + line;
    }
    return t;
}

// Whether the set is listed for the student.
bool Listed(int s, int set, Sink sink)
{
    // With IncludeVoidelSets on, every included set is listed. Otherwise the e-mail keeps sets
    // whose class mean is above 0, and the upload file keeps sets where the student's own result
    // is above 0. A set where the student has 0 but the class has marks therefore shows only in
    // the e-mail.
    if (frmEVA::IncludeVoidelSets == 1)
        return true;
    return sink == Sink::Email ? ClassMeanInSet(s, set) > 0 : ResultInSet(s, set) > 0;
}

QString SetLine(int s, int set)
{
    const float mean = ClassMeanInSet(s, set);
    const float result = ResultInSet(s, set);
    QString value;
    // The order matches the printed block: a zero class mean first, then a result under 0.01 as
    // ZeroMarkText, then the formatted value.
    if (mean == 0)
        value = QStringLiteral("Voidl");
    else if (result < 0.01f)
        value = ZeroMarkText;
    else
        value = Shown(result, AcrossSetsModeLevels[std::clamp(set, 0, MaxMarkSets) * StudentStride + s], false);
    QString line = QStringLiteral("   ") + vb::Trim(SetInfoField(2, set)) +
                   QStringLiteral(":   ") + value;
    // The bracketed comparison appears only when the class has a mean and the format compares with
    // the class. Method 1 labels the class figure as a median.
    if (mean > 0 && Compared()) {
        QStringList parts;
        if (frmEVA::IncludeClassAverage == 1) {
            QString figure;
            if (frmEVA::DisplayFormat == 1) {
                // In GRADE format the class level comes from ClassMeanInSet for student 0, the
                // set's own class value, not the mean matched to this student.
                PercentToLevel(ClassMeanInSet(0, set));
                figure = LevelCodeResult;
            } else {
                // A class mean under 0.1 shows as "<0.1%" instead of being rounded to zero.
                figure = mean < 0.1f ? QStringLiteral("<0.1%") : Shown(mean, 0, false);
            }
            parts << (AcrossSetsMethods[set] == 1 ? QStringLiteral("Class Median: ") : QStringLiteral("Class Avg.: ")) +
                         figure;
        }
        if (frmEVA::IncludeOverallMark == 1) {
            const float total = AcrossSetsWeightTotals[s];
            QString share = QStringLiteral("n/a");
            // The share is the set's weight over the student's weight total. For example, a weight
            // of 2 out of a total of 8 gives "25.0%". QList::value yields 0 for a set beyond the
            // list.
            if (total > 0 && mean > 0)
                share = total < 0.1f ? QStringLiteral("<0.1%")
                                     : vb::Format(AcrossSetsSetWeights.value(set) / total * 100,
                                                  QStringLiteral("##0.0")) +
                                           u'%';
            parts << QStringLiteral("% of Combined: ") + share;
        }
        if (!parts.isEmpty())
            line += QStringLiteral("      (") + parts.join(QStringLiteral("  -  ")) + u')';
    }
    return line;
}

const QString CategoryHeading = QStringLiteral("      CATEGORY RESULTS: May not be equally weighted.");

QStringList CategoryLines(int s, int set)
{
    QStringList lines;
    // Categories run from slot 1 through the set's last used slot, capped at MaxCategories.
    const int slotCount = std::clamp<int>(AcrossSetsLastSlot[std::clamp(set, 0, MaxMarkSets)], 0, MaxCategories);
    for (int i = 1; i <= slotCount; ++i) {
        const int k = Slot(i, set, s);
        const float cr = AcrossSetsCategoryResults[k];
        const float sh = AcrossSetsCategoryShares[k];
        QString value;
        // A category whose result and share are both 0 counts as empty. A 0 result that carries a
        // share is a real zero mark.
        if (cr == 0 && sh == 0)
            value = QStringLiteral("Voidl");
        else if (cr < 0.01f && sh > 0)
            value = ZeroMarkText;
        else
            value = Shown(cr, AcrossSetsCategoryModeLevels[k], false);
        QString line = QStringLiteral("        ") + AcrossSetsCategoryNames[i * MarkSetStride + set] +
                       QStringLiteral(": ") + value;
        if (frmEVA::IncludeClassAverage == 1 && Compared()) {
            const float cm = AcrossSetsCategoryClassMeans[k];
            line += QStringLiteral("        (") +
                    (AcrossSetsMethods[set] == 1 ? QStringLiteral("Median: ") : QStringLiteral("Average: ")) +
                    (cm == 0 && sh == 0 ? QStringLiteral("n/a") : Shown(cm, 0, false)) + u')';
        }
        lines << line;
    }
    return lines;
}

// Clamps the same way as Compose, so the set lines index the same student row.
int ReportStudent() { return std::clamp<int>(frmEVA::CurrentStudentIndex, 0, StudentStride - 1); }

} // namespace

// Replaces MessageText with one set's block; evai_EmailMessage appends it to EmailText after each
// call.
void frmEVA::EmailCategoryResults(int16_t set)
{
    const int s = ReportStudent();
    MessageText = SetLine(s, set);
    if (IncludeCategoryMarks == 1) {
        MessageText += LF + LF + CategoryHeading + LF;
        for (const QString &line : CategoryLines(s, set))
            MessageText += line + LF;
    }
}

void frmEVA::evai_EmailMessage()
{
    // Cleared first so each call builds one student's body from nothing.
    EmailText.clear();
    const ReportTexts t = Compose(*this, Sink::Email);
    EmailText += t.heading + LF + t.classLine + LF + LF + t.nameLine + LF + LF;
    if (!t.attendance.isEmpty())
        EmailText += t.attendance + LF + LF;
    if (!t.overall.isEmpty())
        EmailText += t.overall + LF;
    if (t.comment) {
        EmailText += LF + QStringLiteral("COMMENT:") + LF + LF;
        for (const QString &line : t.commentLines)
            EmailText += line + LF;
        EmailText += LF;
    }
    EmailText += LF + QStringLiteral("MARK SETS:") + LF + LF;
    const int s = ReportStudent();
    // Included sets are numbered from 1 through IncludedSetCount and mapped to set numbers by
    // IncludedSetAt.
    for (int p = 1; p <= IncludedSetCount(); ++p) {
        const int set = IncludedSetAt(p);
        if (!Listed(s, set, Sink::Email))
            continue;
        EmailCategoryResults(int16_t(set));
        EmailText += MessageText + LF;
    }
    if (DisplayFormat == 2)
        EmailText += LF +
                     QStringLiteral("Note: 'Mode' combines all levels in selected Mark Sets and categories within "
                                    "Sets.  Averaging is not used.") +
                     LF;
    // The closing line ends the body without a trailing line feed.
    EmailText += LF + QStringLiteral("This report was created using ") + ProductName + QStringLiteral(" 2007 (") +
                 WithoutScheme(MakerWebAddress) + u')';
}

// Writes one line to the open upload file. With no file open it throws VB error 52 instead of
// dropping the line.
void frmEVA::EdlineLine(const QString &text)
{
    if (!EdlineUploadFile)
        throw vb::VbError(52, vb::ErrorDescription(52));
    WriteEdlineContentLine(*EdlineUploadFile, text);
}

// Every set block ends with a blank line, which separates it from the next set.
void frmEVA::evai_edlCats(int16_t set)
{
    const int s = ReportStudent();
    EdlineLine(SetLine(s, set));
    if (IncludeCategoryMarks == 1) {
        EdlineLine(QString());
        EdlineLine(CategoryHeading);
        for (const QString &line : CategoryLines(s, set))
            EdlineLine(line);
    }
    EdlineLine(QString());
}

void frmEVA::evai_edlMessage()
{
    // Checked before Compose, so none of its calls run when no upload file is open.
    if (!EdlineUploadFile)
        throw vb::VbError(52, vb::ErrorDescription(52));
    const ReportTexts t = Compose(*this, Sink::Edline);
    const QString blank;
    for (const QString &line : {t.heading, blank, t.classLine, blank, t.nameLine, blank})
        EdlineLine(line);
    if (!t.attendance.isEmpty()) {
        EdlineLine(t.attendance);
        EdlineLine(blank);
    }
    if (!t.overall.isEmpty()) {
        EdlineLine(t.overall);
        EdlineLine(blank);
    }
    if (t.comment) {
        EdlineLine(QStringLiteral("COMMENT:"));
        EdlineLine(blank);
        for (const QString &line : t.commentLines)
            EdlineLine(line);
        EdlineLine(blank);
    }
    EdlineLine(QStringLiteral("MARK SETS:"));
    EdlineLine(blank);
    const int s = ReportStudent();
    for (int p = 1; p <= IncludedSetCount(); ++p) {
        const int set = IncludedSetAt(p);
        if (Listed(s, set, Sink::Edline))
            evai_edlCats(int16_t(set));
    }
    // In mode format the upload file ends with a note on how the overall level is formed; the
    // e-mail carries its own wording.
    if (DisplayFormat == 2)
        EdlineLine(QStringLiteral("Note: 'Overall' combines all levels in the selected Mark Sets. It is not the "
                                  "average of the Mode in those Sets."));
}

} // namespace QZ07_98
