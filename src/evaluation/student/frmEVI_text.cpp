// The shown student's report as plain text, in its two places: the body of a text e-mail (one
// text, lines joined by a line feed) and the student's block of the Edline upload file (one line
// of the file each). The texts are composed once; the two orders follow them side by side.
#include "evaluation/student/frmEVI.h"
#include "evaluation/frmEVC_parts.h"

#include "core/attendance_stats.h"
#include "core/calc/calc_results.h"
#include "core/class_tables.h"
#include "core/comment_fit.h"
#include "core/comment_tables.h"
#include "core/dates.h"
#include "core/edline_file.h"
#include "core/html_settings.h"
#include "core/html_text.h"
#include "core/level_tables.h"
#include "core/markset_tables.h"
#include "core/page_footer.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/line_break.h"
#include "platform/printer.h"
#include "platform/runtime.h"
#include "platform/textfile.h"
#include "platform/vberror.h"

#include <algorithm>

namespace QZ07_98 {

using namespace evc;

namespace {

const QString Indent = QStringLiteral("     "); // five blanks before every detail line

// Chooses the SinkRules that Compose applies: BuildTextReport passes Email and eviEdlineMessage
// passes Edline, so one composition serves both outputs.
enum class Sink { Email, Edline };

// Where the e-mail text and the Edline contents differ in their texts.
struct SinkRules {
    bool blanksBeforeId;           // three blanks between the name and the identification line
    QString beforeComparison;      // between the mark and its comparison
    bool computedOverallMode;      // the mode line's value from the level, not the strip's caption
    bool trimmedCategoryModePercent;
    // Passed to ReportCommentLines as the wrap width, so e-mail comment lines (5500) wrap narrower
    // than Edline ones (6500).
    int16_t commentWrapWidth;      // twips
};

// The e-mail puts three blanks before the identification line, recomputes the mode from the level
// and trims the category format. The Edline file copies the mode label and puts six blanks before
// the comparison, which starts with three blanks of its own. So the mark is followed by three
// blanks in the e-mail and nine in Edline.
SinkRules RulesFor(Sink sink)
{
    if (sink == Sink::Email)
        return {true, QString(), true, true, 5500};
    return {false, QStringLiteral("      "), false, false, 6500};
}

// The report's texts for one student, before they are put in order.
struct TextReport {
    QString heading;
    QString classLine;
    QString nameLine;
    QString attendance;   // empty: no attendance line
    QString overall;      // empty: no OVERALL block
    QString markLine;     // empty: no mark line
    QString resultLine;   // the grade or mode line; empty: none
    QString categoryHeading;
    QStringList categoryLines;
    bool missing = false; // the missing-entries block
    // Always composed, even when missing is false; both writers read it only inside their missing
    // block.
    QString missingHeading;
    QString voidelSentence; // empty: none
    QString zeroSentence;   // empty: none
    QStringList zeroLines;
    QStringList commentLines;
    QString closing;
};

// Several calls here leave their result in a shared value that is read straight after: FormatToday
// and FormatDateForDisplay set FormattedDate, eviRankMsg sets MessageText, ModeLevelValue sets
// ModePercent and PercentToLevel sets LevelCodeResult. Keep each read right behind its call.
// FormattedDate is overwritten in the zero-entry loop, after the heading has already copied it.
TextReport Compose(frmEVI &w, Sink sink, const QString &title)
{
    const SinkRules rules = RulesFor(sink);
    // Clamped so that every index c * StudentStride + s stays inside the tables. With c = 0 the
    // index is s itself, so CategoryClassMeans[s] is the overall slot.
    const int s = std::clamp<int>(w.EviStudent, 0, StudentStride - 1);
    const bool mark = w.HeadMarkPercent() == 1;
    const bool grade = w.HeadGrade() == 1;
    // Grade wins over mode: with both headings chosen, only the grade line is built.
    const bool mode = w.HeadMode() == 1 && !grade;
    const QString trimmedFormat = vb::Trim(w.EviNumberFormat);
    TextReport r;

    FormatToday(DateFormat);
    r.heading = SchoolName + QStringLiteral(" - ") + title + QStringLiteral(" - ") + FormattedDate;
    r.classLine = CurrentSetDescription + QStringLiteral(" - ") + ClassTeacher + QStringLiteral(" - ") + SchoolPhone;
    // StudentIdLine is read only after ConstructXID has run.
    w.ConstructXID();
    r.nameLine = w.EviStudentName + (rules.blanksBeforeId ? QStringLiteral("   ") : QString()) + w.StudentIdLine;

    // Built only when attendance has been loaded and its heading option is on; it copies the
    // window's absent and late labels with their ratio texts.
    if (AttendanceLoaded > 0 && w.Attendance() == 1)
        r.attendance = QStringLiteral("YEAR TO DATE ATTENDANCE: ") + w.lblEVIAbsent->text() + u' ' +
                       w.lblEVIAbsentVal->text() + u' ' + w.EviAbsentRatioText + QStringLiteral("  ") +
                       w.lblEVILate->text() + u' ' + w.lblEVILateVal->text() + u' ' + w.EviLateRatioText;

    // No OVERALL block, and therefore no mark or result line, unless at least one of the mark,
    // grade or mode headings is chosen.
    if (mark || grade || mode) {
        r.overall = QStringLiteral("OVERALL: (") + BlockHeading + QStringLiteral(": ") + w.cboEVITerm->Text() +
                    QStringLiteral(" - ") + CategoryWordForm(0) + QStringLiteral(": ") + w.cboEVICat->Text() +
                    QStringLiteral(")");
        if (mark) {
            QStringList parts;
            if (w.HeadClassAverage() == 1)
                parts << QStringLiteral("Class Avg.: ") + w.lblEVICavgVal->text();
            if (w.HeadClassMedian() == 1)
                parts << QStringLiteral("Median: ") + w.lblMedianVal->text();
            const bool rank = w.HeadRank() == 1;
            // eviRankMsg runs only when rank is chosen, and its MessageText is added only when
            // non-empty.
            if (rank) {
                w.eviRankMsg();
                if (!MessageText.isEmpty())
                    parts << MessageText;
            }
            // The bracketed comparison follows the mark whenever class average, median or rank is
            // chosen; the parts are joined with ", ".
            const bool compared = w.HeadClassAverage() == 1 || w.HeadClassMedian() == 1 || rank;
            const QString comparison =
                compared ? QStringLiteral("   (") + parts.join(QStringLiteral(", ")) + QStringLiteral(")") : QString();
            r.markLine = Indent + ReportMethodWord() + QStringLiteral(": ") + w.lblEVIAvg100Val->text() +
                         rules.beforeComparison + comparison;
        }
        // The result line needs a class mean in the overall slot; without one the OVERALL block
        // has only its mark line.
        if (CategoryClassMeans[s] > 0) {
            if (grade) {
                r.resultLine = Indent + ReportLevelCaption + QStringLiteral(": ") + w.lblEVISuggGradeVal->text();
            } else if (mode) {
                QString value;
                // Edline copies the mode label as shown. The e-mail computes either a percent
                // (Mode as % checked) or the level code, the level clamped to 0..LevelRowTop.
                if (!rules.computedOverallMode) {
                    value = w.lblEVIModeVal->text();
                } else if (w.chkModePercent->Value() == 1) {
                    ModeLevelValue(StudentModeLevels[s], 1);
                    value = vb::Format(ModePercent, w.EviNumberFormat);
                } else {
                    value = ModeLevelCodes[std::clamp<int>(StudentModeLevels[s], 0, LevelRowTop)];
                }
                // WeightingMethod 2 captions the line "Mode"; every other method captions it "Wt.
                // Mode".
                r.resultLine = Indent + (WeightingMethod == 2 ? QStringLiteral("Mode") : QStringLiteral("Wt. Mode")) +
                               QStringLiteral(": ") + value;
            }
        }
    }

    const QString plural = CategoryWordForm(1).toUpper();
    // Only a mode-only heading says the results are modes of each category; any mark or grade
    // choice gives the weighting warning instead.
    r.categoryHeading = mode && !mark && !grade
                            ? plural + QStringLiteral(": (Results represent the Mode of each ") +
                                  CategoryWordForm(0).toLower() + QStringLiteral(".)")
                            : plural + QStringLiteral(": (May not be equally weighted.)");
    // Slot 0 of EviCategoryList is not used, and the loop also stops at the list's end if
    // EviCategoryCount runs past it.
    for (int i = 1; i <= w.EviCategoryCount && i < w.EviCategoryList.size(); ++i) {
        const int c = w.EviCategoryList[i];
        // The category's row for this student: for category 3 the index is 3 * StudentStride + s.
        const int sc = c * StudentStride + s;
        const float result = StudentResults[sc];
        QString value;
        // Cases in order: no class mean gives "---"; a result below 0.01 gives ZeroMarkCode; grade
        // alone gives the level code; mode alone gives the mode percent or code. Any other mix
        // gives the percent, so 78.456 with "##0.0" prints "78.5%".
        if (CategoryClassMeans[sc] == 0) {
            value = QStringLiteral("---");
        } else if (result < 0.01f) {
            value = ZeroMarkCode;
        } else if (grade && !mark && !mode) {
            PercentToLevel(result);
            value = LevelCodeResult;
        } else if (mode && !mark && !grade) {
            if (w.chkModePercent->Value() == 1) {
                ModeLevelValue(CategoryModeLevels[sc], 1);
                value = vb::Format(ModePercent, rules.trimmedCategoryModePercent ? trimmedFormat : w.EviNumberFormat);
            } else {
                value = ModeLevelCodes[std::clamp<int>(CategoryModeLevels[sc], 0, LevelRowTop)];
            }
        } else {
            value = vb::Format(result, trimmedFormat) + u'%';
        }
        r.categoryLines << Indent + CategoryNames[c] + QStringLiteral(": ") + value;
    }

    // The block appears only when its heading option is on and the student has at least one Voidel
    // or zero entry.
    r.missing = w.HeadMissing() == 1 && (w.EviVoidelCount > 0 || w.EviZeroCount > 0);
    r.missingHeading = QStringLiteral("MISSING ENTRIES (of ") + QString::number(SelectedEntryCount) + QStringLiteral("):");
    // The sentence is singular for one entry, counted for more, and left empty for none.
    if (w.EviVoidelCount == 1)
        r.voidelSentence = Indent + QStringLiteral("One entry is listed as 'Voidel'. This is not included in calculations.");
    else if (w.EviVoidelCount > 1)
        r.voidelSentence = Indent + QString::number(w.EviVoidelCount) +
                           QStringLiteral(" entries are listed as 'Voidel'. These are not included in calculations.");
    const QString zero = vb::Trim(ZeroMarkText);
    if (w.EviZeroCount == 1)
        r.zeroSentence = Indent + QStringLiteral("One entry, listed below, is recorded as a '") + zero + QStringLiteral("'.");
    else if (w.EviZeroCount > 1)
        r.zeroSentence = Indent + QString::number(w.EviZeroCount) + QStringLiteral(" entries, listed below, are recorded as '") +
                         zero + QStringLiteral("'.");
    // Slot 0 of EviZeroEntries is not used; each line gives the entry number, title and date,
    // indented eight blanks.
    for (int i = 1; i <= w.EviZeroCount && i < w.EviZeroEntries.size(); ++i) {
        const int e = w.EviZeroEntries[i];
        FormatDateForDisplay(EntryDates[e], 1);
        r.zeroLines << QStringLiteral("        Entry ") + QString::number(e) + QStringLiteral(". ") + EntryTitles[e] +
                           QStringLiteral("  (") + FormattedDate + u')';
    }

    // Wrapped to the sink's width, each line then indented like the other detail lines.
    for (const QString &line : ReportCommentLines(int16_t(s), rules.commentWrapWidth))
        r.commentLines << Indent + line;
    r.closing = QStringLiteral("This report was created using ") + ProductName + QStringLiteral(" 2007 (") +
                WithoutScheme(MakerWebAddress) + u')';
    return r;
}

} // namespace

// Joins the texts with LF in this order: heading, class, name, attendance, overall, comment,
// categories, missing entries, closing. Comments come before the categories here but last in the
// Edline block.
void frmEVI::BuildTextReport()
{
    const TextReport r = Compose(*this, Sink::Email, StudentReportTitle);
    EmailText.clear();
    EmailText += r.heading + LF + r.classLine + LF + LF + r.nameLine + LF + LF;
    if (!r.attendance.isEmpty())
        EmailText += r.attendance + LF + LF;
    if (!r.overall.isEmpty()) {
        EmailText += r.overall + LF + LF;
        if (!r.markLine.isEmpty())
            EmailText += r.markLine + LF;
        if (!r.resultLine.isEmpty())
            EmailText += r.resultLine + LF;
    }
    // "empty frame " and "from the file -->" both give the block, from the comments in memory.
    if (CommentChoice() == 1 || CommentChoice() == 2) {
        EmailText += LF + QStringLiteral("COMMENT:") + LF + LF;
        for (const QString &line : r.commentLines)
            EmailText += line + LF;
        EmailText += LF;
    }
    // The category lines appear only when the category summary option is 1.
    if (CatSummaryMarkOnly() == 1) {
        EmailText += LF + r.categoryHeading + LF + LF;
        for (const QString &line : r.categoryLines)
            EmailText += line + LF;
    }
    if (r.missing) {
        EmailText += LF + r.missingHeading + LF + LF;
        if (!r.voidelSentence.isEmpty())
            EmailText += r.voidelSentence + LF + LF;
        if (!r.zeroSentence.isEmpty())
            EmailText += r.zeroSentence + LF;
        for (const QString &line : r.zeroLines)
            EmailText += line + LF;
    }
    // The closing credit ends the text with no line feed after it, and it appears only in the
    // e-mail.
    EmailText += LF + LF + r.closing;
}

// Throws VB error 52 when no upload file is open. Otherwise writes one file line per text through
// WriteEdlineContentLine, with empty lines for spacing; no closing credit is written.
void frmEVI::eviEdlineMessage()
{
    if (!EdlineUploadFile)
        throw vb::VbError(52, vb::ErrorDescription(52));
    const TextReport r = Compose(*this, Sink::Edline, EdlineReportTitle);
    vb::TextWriter &file = *EdlineUploadFile;
    const auto line = [&file](const QString &text) { WriteEdlineContentLine(file, text); };
    // The empty string written as a spacing line.
    const QString blank;
    for (const QString &text : {r.heading, blank, r.classLine, blank, r.nameLine, blank})
        line(text);
    if (!r.attendance.isEmpty()) {
        line(r.attendance);
        line(blank);
    }
    if (!r.overall.isEmpty()) {
        line(r.overall);
        line(blank);
        if (!r.markLine.isEmpty())
            line(r.markLine);
        if (!r.resultLine.isEmpty())
            line(r.resultLine);
    }
    // These two blank lines are written even when there is no OVERALL block.
    line(blank);
    line(blank);
    // The categories also print when category analysis is on and the [ALL] category is selected,
    // not only with the summary option.
    if (CatSummaryMarkOnly() == 1 || (CategoryAnalysis() == 1 && cboEVICat->Text() == All)) {
        line(r.categoryHeading);
        line(blank);
        for (const QString &text : r.categoryLines)
            line(text);
    }
    if (r.missing) {
        for (const QString &text : {blank, blank, r.missingHeading, blank})
            line(text);
        if (!r.voidelSentence.isEmpty()) {
            line(r.voidelSentence);
            line(blank);
        }
        if (!r.zeroSentence.isEmpty()) {
            line(r.zeroSentence);
            line(blank);
        }
        for (const QString &text : r.zeroLines)
            line(text);
    }
    // Only choice 2 writes the comment block here, while the e-mail writes it for choices 1 and 2.
    if (CommentChoice() == 2) {
        for (const QString &text : {blank, QStringLiteral("COMMENT:"), blank})
            line(text);
        for (const QString &text : r.commentLines)
            line(text);
        line(blank);
    }
}

} // namespace QZ07_98
