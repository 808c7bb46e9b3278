// Each student's combined report as a web page: the page over all included mark sets (heading,
// overall result with the class figures, attendance, comment, learning skills, one block per mark
// set with its categories), and the HTML tab of the Student Report view, whose command writes one
// page per student of the chosen range under a name built from the school ID, the course code and
// the student number. The page is written in Windows-1252 with CR LF line ends, as a whole or not
// at all; every text taken from the class data or the settings is escaped.
#include "evaluation/combined/frmEVA.h"
#include "evaluation/html_file_naming.h"
#include "evaluation/html_skills_table.h"
#include "evaluation/student/frmEVI.h"
#include "ui/control_helpers.h"

#include "core/attendance_file.h"
#include "core/calc/across_sets.h"
#include "core/calc/calculation.h"
#include "core/class_tables.h"
#include "core/comment_tables.h"
#include "core/dates.h"
#include "core/html_text.h"
#include "core/level_tables.h"
#include "core/markset_tables.h"
#include "core/program_config.h"
#include "core/report_text.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "platform/application.h"
#include "platform/controls.h"
#include "platform/help.h"
#include "platform/runtime.h"
#include "platform/textfile.h"
#include "platform/vberror.h"

#include <algorithm>

namespace QZ07_98 {

namespace {

// The font openings below leave out the closing ">" so that each caller can append its own
// attributes; every use adds "><…" right after.
const QString BLACK = QStringLiteral("<font color = \"#000000\"");
const QString BLACK0 = QStringLiteral("<font color =\"#000000\"");
const QString RED = QStringLiteral("<font color = \"#ff0000\"");
const QString BLUE = QStringLiteral("<font color = \"#0000ff\"");
const QString FACE = QStringLiteral("<font face = \"arial, verdana\" size = 2>");
const QString TABLE = QStringLiteral("<TABLE BORDER = 3 cellpadding = 3 cellspacing = 4>");
const QString HEAD_LOWER = QStringLiteral("<TD><font size = 2><font color=\"#0000ff\"><B><CENTER>");
const QString HEAD_UPPER = QStringLiteral("<TD><font size = 2><font COLOR = \"#0000ff\"><B><CENTER>");
const QString CELL = QStringLiteral("<TD><font size = 2><center>");
const QString NONE = QStringLiteral("-----");
const QString NA = QStringLiteral("n/a");
const QString PLUSMINUS = QString(QChar(0xB1));

// Every piece of class or settings text on the page passes through this one wrapper around
// HtmlPageText, so a change of escaping is made here.
QString H(const QString &text) { return HtmlPageText(text); }

QString LevelOf(double percent)
{
    // The level code comes back through the shared LevelCodeResult, read right after the call;
    // nothing may run between the two that converts another percent.
    PercentToLevel(percent);
    return H(LevelCodeResult);
}

// The middle of a mode level's range as a number, in the given format.
QString ModeMiddle(int level, const QString &format)
{
    // The level is clamped into 0..LevelRowTop so a stray level cannot reach past the level rows.
    // The middle value comes back through the shared ModePercent, which is formatted at once.
    ModeLevelValue(std::clamp(level, 0, int(LevelRowTop)), 1);
    return vb::Format(ModePercent, format);
}

// The same clamp as in ModeMiddle keeps the index inside ModeLevelCodes.
QString ModeCode(int level) { return H(ModeLevelCodes[std::clamp(level, 0, int(LevelRowTop))]); }

} // namespace

// ------------------------------------------------------------------ the page

void frmEVA::evai_HTML_Report(const QString &folder, const QString &fileName)
{
    // Lines go to this writer as they are built, and the file itself is only given its content by
    // the commit in the last step of this method.
    vb::TextWriter page(folder + fileName, vb::TextWriter::Replace, vb::TextWriter::Windows1252);
    auto w = [&page](const QString &line) { page.writeLine(line); };

    // Clamping keeps st inside one set's slice, so set * StudentStride + st below never reaches
    // into the next set's students.
    const int st = std::clamp<int>(CurrentStudentIndex, 0, StudentStride - 1);
    // DisplayFormat 1 is grade, 2 is mode, and every other value falls back to percent, so an
    // unknown format still prints numbers.
    const bool percent = DisplayFormat != 1 && DisplayFormat != 2;
    const bool grade = DisplayFormat == 1;
    const bool mode = DisplayFormat == 2;
    // Table cells use the format as stored; the text lines use it trimmed of blanks.
    const QString cellFormat = ResultNumberFormat;
    const QString lineFormat = vb::Trim(ResultNumberFormat);
    const bool classData = IncludeClassAverage == 1;

    // A result and its class mean as the overall block and the set lines show them; "Voidel" for
    // no result at all. The mode level is the one of the scope shown.
    auto resultText = [&](float r, float m, int modeLevel) {
        // The checks run in order: both zero is "Voidel"; a result under 0.01 against a positive
        // class mean is a real zero mark (r = 0.005, m = 72 gives ZeroMarkText); only then does
        // the display format choose between level, mode and percent.
        if (r == 0 && m == 0)
            return QStringLiteral("Voidel");
        if (r < 0.01f && m > 0)
            return H(ZeroMarkText);
        if (grade)
            return LevelOf(r);
        if (mode)
            return ShowModeAsPercent == 1 ? ModeMiddle(modeLevel, lineFormat) + u'%' : ModeCode(modeLevel);
        return vb::Format(r, lineFormat) + u'%';
    };

    // ---- opening lines
    FormatToday(DateFormat);
    // FormatToday leaves its result in the shared FormattedDate, so it is copied before anything
    // else can format a date.
    const QString today = FormattedDate;
    w(QStringLiteral("<HTML>"));
    // The batch page name goes into an HTML comment at the top of the page.
    w(QStringLiteral("<!--") + H(HtmlBatchPageName) + QStringLiteral("-->"));
    w(QStringLiteral("<HEAD>"));
    w(HtmlCharsetLine());
    w(QStringLiteral("<TITLE>") + H(ClassHeading) + QStringLiteral(" - COMBINED REPORT - ") + H(ClassTeacher) +
      QStringLiteral("</TITLE>"));
    w(QStringLiteral("</HEAD>"));
    w(QStringLiteral("<BODY TEXT=\"#000000\" BGCOLOR=\"#FFFFFF\">"));
    w(QStringLiteral("<font face = \"arial, verdana\" size = 3>"));
    w(BLUE + QStringLiteral("><B>") + H(SchoolName) + QStringLiteral(" - ") + H(CombinedReportTitle) +
      QStringLiteral(" - ") + H(today) + QStringLiteral("</B></font><BR>"));
    w(BLUE + QStringLiteral("><B>") + H(ClassHeading) + QStringLiteral(" - ") + H(ClassTeacher) +
      QStringLiteral("</B></font><BR><BR>"));
    // The ReportIdLine test below runs only after this call.
    ConstructEVAXID();
    w(RED + QStringLiteral("><font size = 6><B>") + H(StudentNameText) + QStringLiteral("&nbsp;</B></font>"));
    // Without an ID line the two breaks keep the spacing under the name the same.
    if (!ReportIdLine.isEmpty())
        w(BLACK + QStringLiteral("><font size = 1><B>") + H(ReportIdLine) + QStringLiteral("</B></font><BR><BR>"));
    else
        w(QStringLiteral("<BR><BR>"));

    // ---- the overall result
    if (IncludeOverallMark == 1) {
        // The overall figures sit at plain st, the slice of set number 0; value() reads an index
        // past the list's end as 0, which resultText turns into "Voidel".
        const float r = AcrossSetsResults.value(st);
        const float m = AcrossSetsClassMeans.value(st);
        QString note;
        // Mode shows only which mode is used; a rank is shown only for a student with a positive
        // weight total and with rank switched on.
        if (mode)
            note = ShowModeAsPercent == 1 ? QStringLiteral("Mode %") : QStringLiteral("Mode");
        else if (AcrossSetsWeightTotals[st] > 0 && IncludeRank == 1)
            note = eviRankMsg(CombinedRanks.value(st), CombinedResultCount);
        w(BLACK + QStringLiteral("><font size = 3><B>OVERALL:</B></font>"));
        w(RED + QStringLiteral("><font size = 5><B>&nbsp;") + resultText(r, m, AcrossSetsModeLevel[st]) +
          QStringLiteral("</B></font>"));
        if (!note.isEmpty())
            w(BLACK + QStringLiteral("><font size = 1>&nbsp;(") + note + QStringLiteral(")</font>"));
        if (classData) {
            auto figure = [&](float value) {
                // Mode has no class average or median, so both figures read n/a.
                if (mode)
                    return NA;
                return grade ? LevelOf(value) : vb::Format(value, lineFormat) + u'%';
            };
            w(BLACK + QStringLiteral("><font size = 2>&nbsp;&nbsp; Class Avg.: <b>") + figure(CombinedClassAverage) +
              QStringLiteral("</b>"));
            w(BLACK + QStringLiteral("><font size = 2>&nbsp;&nbsp; Median: <b>") + figure(CombinedClassMedian) +
              QStringLiteral("</b>"));
        }
        w(QStringLiteral("<BR><BR>"));
    }

    // ---- attendance
    if (AttendanceLoaded > 0 && IncludeAttendance == 1) {
        // The statistics are computed first; the Attend* labels, values and ratios written below
        // are read only after this call.
        evai_AttendStats();
        w(BLACK + QStringLiteral("><font size = 3><B>ATTENDANCE: </B></font>"));
        w(BLACK + QStringLiteral("><font size = 2>&nbsp;") + H(AttendMainLabel) + QStringLiteral(": <b>") +
          H(AttendMainValue) + QStringLiteral("</b></font>"));
        w(BLACK + QStringLiteral("><font size = 1>&nbsp;") + H(AttendMainRatio) + QStringLiteral("</font>"));
        w(BLACK + QStringLiteral("><font size = 2>&nbsp;&nbsp;") + H(AttendLateLabel) + QStringLiteral(": <b>") +
          H(AttendLateValue) + QStringLiteral("</b></font>"));
        w(BLACK + QStringLiteral("><font size = 1>&nbsp;") + H(AttendLateRatio) + QStringLiteral("</font>"));
        w(QStringLiteral("<br><br>"));
    }

    // ---- the comment of the loaded comment set
    if (IncludeComment == 1 && CommentFromFile == 1) {
        w(BLACK + QStringLiteral("><font size = 3><B>COMMENT </B></font><br>"));
        w(QStringLiteral("<font size = 2>"));
        // The comment text is written straight to the page, with the wrapping done by
        // WrapReportText.
        WrapReportText(page, vb::Trim(StudentComments[st]));
        w(QStringLiteral("<BR><BR>"));
    }

    // ---- learning skills of the group in use
    if (IncludeLearningSkills == 1) {
        WriteSkillsTable(page, st);
        w(QStringLiteral("<BR><BR>"));
    }

    // ---- one block per included mark set
    const int sets = std::clamp<int>(AcrossSetsCount, 0, MaxMarkSets);
    for (int i = 1; i <= sets; ++i) {
        const int set = std::clamp<int>(AcrossSetsIncluded[i], 0, MaxMarkSets);
        const float r = AcrossSetsResults.value(set * StudentStride + st);
        const float m = AcrossSetsClassMeans.value(set * StudentStride + st);
        // A set whose result is not above 0 is dropped unless Voidel sets are wanted; a NaN result
        // also fails r > 0 and is dropped.
        if (IncludeVoidelSets != 1 && !(r > 0))
            continue;
        const int method = AcrossSetsMethods[set];
        const bool median = method == 1;
        // Under weighting 2 every category counts alike, so the category share cells show n/a.
        const bool equal = AcrossSetsWeightings[set] == 2;
        const QString classWord = median ? QStringLiteral("Median") : QStringLiteral("Average");
        // The set's share of the overall is its weight over the student's total weight: a set
        // weight of 30 against a total of 120 gives 30 / 120 * 100 = 25.0%.
        const float weightTotal = AcrossSetsWeightTotals[st];
        // A set with no result and no class mean shows no class line, and mode shows none either.
        const bool voidel = r == 0 && m == 0;
        const bool classLine = !voidel && !mode;

        QString setClass;
        if (percent)
            setClass = m < 0.1f ? H(QStringLiteral("<0.1%")) : vb::Format(m, lineFormat) + u'%';
        else if (grade)
            setClass = LevelOf(AcrossSetsClassMeans.value(set * StudentStride));
        QString share = NA;
        if (weightTotal > 0 && m > 0)
            share = weightTotal < 0.1f ? H(QStringLiteral("<0.1%"))
                                       : vb::Format(AcrossSetsSetWeights.value(set) / weightTotal * 100,
                                                    QStringLiteral("##0.0")) +
                                             u'%';
        // The column heading follows the set's method: 1 or 4 is Median, 3 is Mode (%), any other
        // is Average; the mode display overrides all of them.
        QString studentWord = QStringLiteral("Average");
        if (mode)
            studentWord = QStringLiteral("Mode");
        else if (method == 1 || method == 4)
            studentWord = QStringLiteral("Median");
        else if (method == 3)
            studentWord = QStringLiteral("Mode (%)");

        w(QStringLiteral("<font size = 3>"));
        // AcrossSetsSetInfo is laid out in rows of MarkSetStride entries per set; row 2 gives the
        // set's heading here, row 1 gives the header text of the share column.
        w(BLACK0 + QStringLiteral("><B>") + H(AcrossSetsSetInfo.value(2 * MarkSetStride + set)) +
          QStringLiteral(": </B>"));
        w(QStringLiteral("<font color =\"#FF0000\"><font size = 4><B>&nbsp;&nbsp;") +
          resultText(r, m, AcrossSetsModeLevels[set * StudentStride + st]) + QStringLiteral("</B></font></font>"));
        w(QStringLiteral("<font size = 2>"));
        if (classLine) {
            w(QStringLiteral("&nbsp;&nbsp;"));
            if (classData)
                w(BLACK0 + QStringLiteral(">&nbsp;&nbsp;Class ") + classWord + QStringLiteral(": <b>") + setClass +
                  QStringLiteral("</b></font>"));
            if (IncludeOverallMark == 1)
                w(BLACK0 + QStringLiteral(">&nbsp;&nbsp;&nbsp;% of Overall: <b>") + share + QStringLiteral("</b></font>"));
        }
        w(QStringLiteral("<br>"));
        w(FACE);
        w(TABLE);
        // The header columns must match the row cells written below: the share column drops out in
        // mode, the class column needs class data, and the ± column needs class data under
        // percent. The conditions here and at the cells must change together.
        w(QStringLiteral("<TR><TD><font size = 2><font color=\"#0000ff\"><B><CENTER><br>Category</CENTER></B></TD>"));
        if (!mode)
            w(HEAD_UPPER + QStringLiteral("% of<br>") + H(AcrossSetsSetInfo.value(MarkSetStride + set)) +
              QStringLiteral("</CENTER></B></TD>"));
        w(HEAD_UPPER + QStringLiteral("Student<br>") + studentWord + QStringLiteral("</CENTER></B></TD>"));
        if (classData)
            w(HEAD_LOWER + QStringLiteral("Class<br>") + classWord + QStringLiteral("</CENTER></B></TD>"));
        if (classData && percent)
            w(HEAD_LOWER + PLUSMINUS + QStringLiteral(" Class<br>") + classWord + QStringLiteral("</CENTER></B></TD>"));
        w(QStringLiteral("</font>"));

        const int lastSlot = std::clamp<int>(AcrossSetsLastSlot[set], 0, MaxCategories);
        for (int k = 1; k <= lastSlot; ++k) {
            // A category value sits at k * AcrossSlotStride + set * StudentStride + st; for k = 2,
            // set = 3, st = 5 that is 2 * AcrossSlotStride + 3 * StudentStride + 5. Its name sits
            // at k * MarkSetStride + set.
            const int at = k * AcrossSlotStride + set * StudentStride + st;
            const float cr = AcrossSetsCategoryResults[at];
            const float cm = AcrossSetsCategoryClassMeans[at];
            const float sh = AcrossSetsCategoryShares[at];
            const QString name = AcrossSetsCategoryNames[k * MarkSetStride + set];
            // A slot with neither a result nor a share shows "-----" in its number cells and
            // "Voidl" as the student's mark.
            const bool data = cr != 0 || sh != 0;

            QString shareCell = NONE;
            if (data)
                shareCell = equal ? NA : sh < 0.1f ? H(QStringLiteral("<0.1")) : vb::Format(sh, QStringLiteral("##0.0"));
            // A category named BONUS in any case, or any category of a median set, shows n/a as
            // its share, overriding the value set above.
            if (name.toUpper() == QLatin1String("BONUS") || median)
                shareCell = NA;
            QString studentCell = QStringLiteral("Voidl");
            // As in resultText, a near-zero result with a positive share counts as a zero mark
            // before the display format is looked at.
            if (data && cr < 0.01f && sh > 0)
                studentCell = H(ZeroMarkText);
            else if (data && grade)
                studentCell = LevelOf(cr);
            else if (data && mode)
                studentCell = ShowModeAsPercent == 1 ? ModeMiddle(AcrossSetsCategoryModeLevels[at], lineFormat)
                                                     : ModeCode(AcrossSetsCategoryModeLevels[at]);
            else if (data)
                studentCell = vb::Format(cr, cellFormat);
            QString classCell = NONE;
            QString diffCell = NONE;
            if (data) {
                classCell = mode ? NA : grade ? LevelOf(cm) : vb::Format(cm, cellFormat);
                // The difference comes back through the shared DifferenceValue and is formatted
                // before the next slot runs another calculation.
                ResultDifference(cr, cr, cm);
                diffCell = vb::Format(DifferenceValue, cellFormat);
            }

            w(QStringLiteral("<TR><TD><font size = 2><center>") + H(name) + QStringLiteral("</center></TD>"));
            if (!mode)
                w(CELL + shareCell + QStringLiteral("</center></TD>"));
            w(QStringLiteral("<TD><font size = 2><center><b>") + studentCell + QStringLiteral("</b></center></TD>"));
            if (classData)
                w(CELL + classCell + QStringLiteral("</center></TD>"));
            if (classData && percent)
                w(CELL + diffCell + QStringLiteral("</center></TD>"));
            w(QStringLiteral("</TR>"));
        }
        w(QStringLiteral("</TABLE>"));
        QString methodText = QStringLiteral("Mode");
        if (!mode) {
            // The caption is left in CalcMethodCaption by this call and escaped on the next line.
            CalcMethodName(AcrossSetsMethods[set], AcrossSetsWeightings[set]);
            methodText = H(CalcMethodCaption);
        }
        w(QStringLiteral("<font size = 1>Calculation Method: ") + methodText + QStringLiteral("</font><br>"));
        w(QStringLiteral(" <br><br>"));
    }

    // ---- closing lines
    if (mode)
        w(QStringLiteral("'Mode' combines all levels in selected Mark Sets and categories within Sets.  Averaging is "
                         "not used.<br>"));
    else
        w(QStringLiteral(" Calculated numbers are rounded.<br>"));
    w(QStringLiteral("</BODY>"));
    w(QStringLiteral("</HTML>"));
    // Everything written since the writer was opened reaches the file only here.
    page.commit();
}

// ------------------------------------------------------------------ the HTML tab

void frmEVA::BuildStudentHtmlTab(QWidget *page)
{
    HtmlNaming = new HtmlNamingFrame(page, QStringLiteral("File Code Structure"), 240, 480,
                                     [] { return int(CurrentStudentIndex); });
    TakeHtmlNamingControls(*this, *HtmlNaming);

    auto *settings = NewFrame(page, QStringLiteral("fraHTML_CS"), QStringLiteral("Current Settings"), 6120, 480, 4800,
                              1920);
    lblHTML_CS = NewLabel(settings, QStringLiteral("lblHTML_CS"), QString(), 120, 270, 4560, 1560);
    lblHTML_CS->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    cmdHCI_HTML = NewButton(page, QStringLiteral("cmdHCI_HTML"), QStringLiteral("Create HTML Reports"), 6120, 2580,
                            2880, 450);
    vb::SetFontBold(cmdHCI_HTML, true);
    // The click runs inside vb::Guarded rather than calling the handler bare.
    connect(cmdHCI_HTML, &QAbstractButton::clicked, this, vb::Guarded([this] { cmdHCI_HTML_Click(); }));
    pnlHTMLStatus = new vb::Panel3D(page, QStringLiteral("pnlHTMLStatus"), QStringLiteral("Saving ..."));
    vb::Move(pnlHTMLStatus, 6120, 3240, 4800, 720);
    // The status panel is shown only while a batch runs.
    pnlHTMLStatus->hide();
    vb::SetHelpPlace(page, QStringLiteral("evaluation.html"), QStringLiteral("combined-html"));
}

// ------------------------------------------------------------------ the command and the batch

QList<int> frmEVA::ReportRangePositions()
{
    const int students = std::clamp<int>(SetStudentCount, 0, MaxStudents);
    // A student at position p counts only with a positive overall class mean, read through
    // StudentOrder[p] in set 0's slice.
    auto hasResult = [](int p) { return AcrossSetsClassMeans.value(StudentOrder[p]) > 0; };
    // With no range option chosen, from = 1 and to = 0 leave the list empty.
    int from = 1;
    int to = 0;
    if (optHCI_Range(0)->Value()) {
        // Combo indexes are 0-based while positions are 1-based, hence the + 1.
        from = to = cboHCI_Class->ListIndex() + 1;
    } else if (optHCI_Range(1)->Value()) {
        from = cboHCI_Seq(0)->ListIndex() + 1;
        to = cboHCI_Seq(1)->ListIndex() + 1;
    } else if (optHCI_Range(2)->Value()) {
        float low = float(vb::Val(txtRange(0)->Text()));
        float high = float(vb::Val(txtRange(1)->Text()));
        // Under Round Off a result counts by the whole number it shows.
        if (RoundOff == 1) {
            // With low 70 and high 79 the bounds become 69.51 and 79.49, so a result of 69.6 that
            // shows as 70 is included.
            low -= 0.49f;
            high += 0.49f;
        }
        QList<int> positions;
        for (int p = 1; p <= students; ++p) {
            const float r = AcrossSetsResults.value(StudentOrder[p]);
            if (hasResult(p) && low <= r && r <= high)
                positions << p;
        }
        return positions;
    }
    QList<int> positions;
    // The bounds are pulled into 1..students; a start past the end gives an empty list.
    for (int p = std::max(from, 1); p <= std::min(to, students); ++p)
        if (hasResult(p))
            positions << p;
    return positions;
}

void frmEVA::cmdHCI_HTML_Click()
{
    if (!HtmlCourseGiven(txtHTML_Course))
        return;
    // The button stays off while the batch runs, so the command cannot be started twice.
    cmdHCI_HTML->setEnabled(false);
    if (ChooseHtmlReportFolder(CMDialog1, txtHTML_Course->Text(), CurrentStudentIndex)) {
        ReadStudentReportOptions();
        // The mode format carries no class figures: the option is off for this run only.
        if (DisplayFormat == 2)
            IncludeClassAverage = 0;
        evai_HTML_Control();
        // The setting is put back from the stored report options.
        IncludeClassAverage = CombinedStudentReportOptions[5];
    }
    cmdHCI_HTML->setEnabled(true);
}

void frmEVA::evai_HTML_Control()
{
    evaiHC_ScanB4Print();
    // Any reply other than 6 from the scan ends the command with an empty summary and a hidden
    // panel.
    if (ReplyCode != 6) {
        ShowHtmlBatchSummary(0, 0);
        pnlHTMLStatus->hide();
        return;
    }
    pnlHTMLStatus->SetCaption(QString());
    pnlHTMLStatus->show();
    const bool written = RunHtmlBatch(
        ReportRangePositions(), 0, chkHTML_IndividualCodes->Value() == vb::vbChecked, txtHTML_Course->Text(),
        HtmlBatchPageName,
        [this](int position) {
            // Each position first becomes the current student; the index returned lets the batch
            // name the file before writing the page.
            GetStudentName(int16_t(position));
            pnlHTMLStatus->SetCaption(QStringLiteral("Creating Report for") + u'\n' + StudentNameText);
            // Pending events run here so the new caption is painted before the page is written.
            vb::DoEvents();
            return int(CurrentStudentIndex);
        },
        [this](const QString &name) { evai_HTML_Report(HtmlReportFolder, name); });
    // After a failed write the status panel keeps the student the batch stopped at.
    if (written)
        pnlHTMLStatus->hide();
}

} // namespace QZ07_98
