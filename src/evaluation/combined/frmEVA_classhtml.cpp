// The HTML tab of the combined evaluation window's Class Report view: the options of the class
// page (columns, background colour, message, which students), kept in the class's HTML settings
// under "All", and the page itself, every student's combined result and result in each mark set
// by code name, followed by the table of the mark sets.
#include "evaluation/combined/frmEVA.h"
#include "ui/busy_buttons.h"
#include "evaluation/html_class_list.h"

#include "core/attendance_file.h"
#include "core/calc/across_sets.h"
#include "core/calc/calc_results.h"
#include "core/calc/calculation.h"
#include "core/level_tables.h"
#include "core/class_tables.h"
#include "core/dates.h"
#include "core/html_settings.h"
#include "core/html_text.h"
#include "core/markset_tables.h"
#include "core/page_footer.h"
#include "core/report_text.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/save_errors.h"
#include "platform/application.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/runtime.h"
#include "platform/shell.h"
#include "platform/textfile.h"
#include "platform/vberror.h"

#include <algorithm>

namespace QZ07_98 {

namespace {

// A double quote, spliced around every attribute value written into the page.
const QString Q = QStringLiteral("\"");

// Every text taken from class data or settings goes through this before it is written into the
// page.
QString Esc(const QString &text) { return HtmlPageText(text); }

// PercentToLevel leaves its answer in the shared LevelCodeResult, so the code must be read right
// after the call and before any other conversion overwrites it.
QString LevelCode(double percent)
{
    PercentToLevel(percent);
    return LevelCodeResult;
}

// All four option boxes share the same left edge and size; only the top differs, 270 apart, so
// they stack one under another.
vb::CheckBox *NewHtmlCheck(QWidget *parent, const char *name, const QString &caption, int top)
{
    auto *box = new vb::CheckBox(parent, QString::fromLatin1(name), caption);
    vb::Move(box, 360, top, 3240, 270);
    return box;
}

} // namespace

void frmEVA::BuildHtmlTab(QWidget *page)
{
    fraHTMLOptions = new vb::Frame(page, QStringLiteral("fraHTMLOptions"), QStringLiteral("Options"));
    vb::Move(fraHTMLOptions, 120, 540, 3720, 3120);
    lblHTMLInclude = vb::NewLabel(fraHTMLOptions, QStringLiteral("lblHTMLInclude"), QStringLiteral("Include:"), 120,
                                  270, 1800, 255);
    // The "Combined Mark" box stands for HtmlShowMissing; on the page it decides whether the
    // combined result column is written.
    chkHTML_Missing = NewHtmlCheck(fraHTMLOptions, "chkHTML_Missing", QStringLiteral("Combined Mark"), 540);
    chkHTML_Attend = NewHtmlCheck(fraHTMLOptions, "chkHTML_Attend", QStringLiteral("Attendance"), 810);
    chkHTML_Weight = NewHtmlCheck(fraHTMLOptions, "chkHTML_Weight", QStringLiteral("Weight of Mark Sets"), 1080);
    chkHTML_Avg = NewHtmlCheck(fraHTMLOptions, "chkHTML_Avg", QStringLiteral("Class Results in each Set"), 1350);
    // Each box hands its own setting by reference, so one handler serves all four boxes.
    connect(chkHTML_Missing, &QAbstractButton::clicked, this,
            vb::Guarded([this] { chkHTML_Click(chkHTML_Missing, HtmlShowMissing); }));
    connect(chkHTML_Attend, &QAbstractButton::clicked, this,
            vb::Guarded([this] { chkHTML_Click(chkHTML_Attend, HtmlShowAttendance); }));
    connect(chkHTML_Weight, &QAbstractButton::clicked, this,
            vb::Guarded([this] { chkHTML_Click(chkHTML_Weight, HtmlShowWeight); }));
    connect(chkHTML_Avg, &QAbstractButton::clicked, this,
            vb::Guarded([this] { chkHTML_Click(chkHTML_Avg, HtmlShowClassAverage); }));
    lblHTMLFormat = vb::NewLabel(fraHTMLOptions, QStringLiteral("lblHTMLFormat"), QStringLiteral("Report Results as:"),
                                 120, 1770, 2400, 255);
    const char *const formats[] = {"Percent", "ABC", "Mode"};
    // Option index 0, 1 or 2 becomes DisplayFormat directly: percent, level code or mode.
    for (int i = 0; i <= 2; ++i) {
        auto *o = optHTMLEntFormat.Add(i, new vb::OptionButton(fraHTMLOptions, QString(),
                                                               QString::fromLatin1(formats[i])));
        vb::Move(o, 360, 2040 + i * 270, 3240, 270);
        connect(o, &QAbstractButton::clicked, this, vb::Guarded([this, i] { optHTMLEntFormat_MouseUp(i); }));
    }

    fraHTMLClassList = new vb::Frame(page, QStringLiteral("fraHTMLClassList"), QStringLiteral("Class List"));
    vb::Move(fraHTMLClassList, 3960, 540, 3600, 3960);
    lstHTMLClass = new vb::ListBox(fraHTMLClassList, QStringLiteral("lstHTMLClass"), 1);
    vb::Move(lstHTMLClass, 120, 300, 3360, 2400);
    // The list is refilled by FillHtmlTab under m_fillingHtmlList; checks raised while it fills
    // are ignored, so only the teacher's own clicks recount the names and mark the settings
    // changed.
    connect(lstHTMLClass, &vb::ListBox::ItemCheck, this, [this](int) {
        if (!m_fillingHtmlList)
            lstHTMLClass_MouseUp();
    });
    lblHTMLClass1 = vb::NewLabel(fraHTMLClassList, QStringLiteral("lblHTMLClass1"),
                                 QStringLiteral("Unchecked names will not be included in the report."), 120, 2760,
                                 3360, 450);
    lblHTMLClass1->setWordWrap(true);
    lblHTMLClass2 = vb::NewLabel(fraHTMLClassList, QStringLiteral("lblHTMLClass2"),
                                 QStringLiteral("Click on a box to change its status."), 120, 3240, 3360, 255);
    lblHTMLCodeName = vb::NewLabel(fraHTMLClassList, QStringLiteral("lblHTMLCodeName"),
                                   QStringLiteral("In this report, students are identified by Code Name."), 120, 3510,
                                   3360, 450);
    lblHTMLCodeName->setWordWrap(true);

    fraHTMLMsg = new vb::Frame(page, QStringLiteral("fraHTMLMsg"), QStringLiteral("Message"));
    vb::Move(fraHTMLMsg, 7680, 540, 3240, 3480);
    txtHTMLMsg = new vb::SpellText(fraHTMLMsg, QStringLiteral("txtHTMLMsg"));
    vb::Move(txtHTMLMsg, 120, 300, 3000, 1260);
    connect(vb::On(txtHTMLMsg), &vb::ControlEvents::LostFocus, this, vb::Guarded([this] { txtHTMLMsg_LostFocus(); }));
    lblHTMLMsg = vb::NewLabel(fraHTMLMsg, QStringLiteral("lblHTMLMsg"),
                              QStringLiteral("If you want a message to appear at the top of the page, enter it here. "
                                             "The color of this box is the background color of the page."),
                              120, 1620, 3000, 900);
    lblHTMLMsg->setWordWrap(true);
    lblHTMLMsg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    cmdHTMLMsgClear = vb::NewButton(fraHTMLMsg, QStringLiteral("cmdHTMLMsgClear"), QStringLiteral("Clear Message"),
                                    120, 2580, 3000, 360);
    connect(cmdHTMLMsgClear, &vb::CommandButton::Click, this, &frmEVA::cmdHTMLMsgClear_Click);
    cmdHTMLBackColour = vb::NewButton(fraHTMLMsg, QStringLiteral("cmdHTMLBackColour"),
                                      QStringLiteral("Select a Background Color for the Page"), 120, 3000, 3000, 360);
    connect(cmdHTMLBackColour, &vb::CommandButton::Click, this, &frmEVA::cmdHTMLBackColour_Click);

    // The only control on the tab that writes the file; every other control just changes settings
    // or the message.
    cmdMakeHTML = vb::NewButton(page, QStringLiteral("cmdMakeHTML"), QStringLiteral("Create the HTML page"), 7680,
                                4080, 3240, 420);
    vb::SetFontBold(cmdMakeHTML, true);
    connect(cmdMakeHTML, &vb::CommandButton::Click, this, &frmEVA::cmdMakeHTML_Click);
    lblHTMLNotice = vb::NewLabel(page, QStringLiteral("lblHTMLNotice"),
                                 QStringLiteral("Users are solely responsible for the accuracy, subject matter and "
                                                "content of this page and must ensure its use complies in all respects "
                                                "with the policies of their Board or District."),
                                 120, 4560, 10800, 420);
    lblHTMLNotice->setWordWrap(true);

    // One dialog serves both the background colour picker and the save box; cmdMakeHTML_Click sets
    // every save property it needs each time, because the colour picker may have left other values
    // in it.
    CMDialog1 = new vb::CommonDialog(this, QStringLiteral("CMDialog1"));
}

// ------------------------------------------------------------------ the tab's options

void frmEVA::FillHtmlTab()
{
    // The "All" settings are loaded only the first time; later fills reuse what is already in
    // memory, including changes not yet saved.
    if (HtmlSettingsLoaded == 0)
        LoadHtmlReportSettings(QStringLiteral("All"));
    vb::SetBackColor(txtHTMLMsg, HtmlBackColor);
    txtHTMLMsg->SetText(HtmlMessage);
    // The attendance box shows checked only when attendance is loaded and the box is enabled, even
    // if the stored setting is on.
    const bool attendance = AttendanceLoaded >= 1 && chkHTML_Attend->isEnabled();
    chkHTML_Attend->SetValue(attendance && HtmlShowAttendance != 0 ? vb::vbChecked : vb::vbUnchecked);
    chkHTML_Missing->SetValue(HtmlShowMissing != 0 ? vb::vbChecked : vb::vbUnchecked);
    chkHTML_Weight->SetValue(HtmlShowWeight != 0 ? vb::vbChecked : vb::vbUnchecked);
    chkHTML_Avg->SetValue(HtmlShowClassAverage != 0 ? vb::vbChecked : vb::vbUnchecked);
    // Raised only while the list is filled, so the ItemCheck handler skips the checks the fill
    // itself makes.
    m_fillingHtmlList = true;
    FillHtmlClassList(lstHTMLClass);
    m_fillingHtmlList = false;
    // Updates the count label under the list to match the freshly filled checks.
    EVA_HTML_CListMessage();
}

void frmEVA::EVA_HTML_CListMessage() { ShowHtmlClassListCount(lstHTMLClass, lblHTMLClass1); }

void frmEVA::chkHTML_Click(vb::CheckBox *box, int16_t &option)
{
    // Stores 1 for checked and 0 otherwise into the setting the box was wired to, then flags the
    // settings as needing a save.
    option = int16_t(box->Value() == vb::vbChecked ? 1 : 0);
    HtmlSettingsChanged = 1;
}

void frmEVA::optHTMLEntFormat_MouseUp(int index)
{
    DisplayFormat = int16_t(index);
    // The same DisplayFormat drives the other format groups of the window, so they are brought
    // into line with this choice.
    SyncFormatOptions();
}

void frmEVA::lstHTMLClass_MouseUp()
{
    EVA_HTML_CListMessage();
    HtmlSettingsChanged = 1;
}

void frmEVA::txtHTMLMsg_LostFocus() { TakeHtmlMessage(txtHTMLMsg); }
void frmEVA::cmdHTMLMsgClear_Click() { ClearHtmlMessage(txtHTMLMsg); }
void frmEVA::cmdHTMLBackColour_Click() { ChooseHtmlBackColour(CMDialog1, txtHTMLMsg); }

// ------------------------------------------------------------------ creating the page

void frmEVA::cmdMakeHTML_Click()
{
    // The create and exit buttons stay disabled for as long as this guard lives, that is, until
    // the method returns by any path.
    const ButtonsOffWhileBusy busy({cmdMakeHTML, cmdEVAExit});

    // The class code names the file; a code never carries a folder into the name.
    CMDialog1->FileName = vb::CleanNamePart(ClassCode) + QStringLiteral("_ALL") + QStringLiteral(".htm");
    CMDialog1->DialogTitle = QStringLiteral("Tessolin Class Report - HTML");
    CMDialog1->CancelError = true;
    CMDialog1->DefaultExt = QStringLiteral("htm");
    CMDialog1->Filter = QStringLiteral("HTML File (*.htm)|*.htm");
    // With CancelError on, cancelling the box is reported to Chosen, which then returns false.
    CMDialog1->Flags = 2050;
    // The folder of the class page last saved, else the class folder.
    CMDialog1->InitDir = HtmlSaveFolder(HtmlFolderOf(HtmlClassPagePath));
    // Cancelling leaves the path, the page and the saved settings untouched.
    if (!Chosen(*CMDialog1, &vb::CommonDialog::ShowSave))
        return;
    // The chosen path is kept for next time; it also sets the folder the save box opens in.
    HtmlClassPagePath = CMDialog1->FileName;
    if (!HtmlClassPagePath.isEmpty())
        EVA_HTML();
    // The settings are saved whenever a file was chosen, even when an empty name meant no page was
    // written.
    UserConfigChanged = 1;
    SaveHtmlReportSettings(QStringLiteral("All"));
}

void frmEVA::EVA_HTML()
{
    // The page background is the message box's current back colour, the one the colour button
    // sets.
    const QString colour = ColourText(vb::BackColorOf(txtHTMLMsg));
    // The four options are copied from the boxes first, so the page and the settings saved
    // afterwards agree with what the tab shows.
    HtmlShowAttendance = int16_t(chkHTML_Attend->Value() == vb::vbChecked ? 1 : 0);
    HtmlShowMissing = int16_t(chkHTML_Missing->Value() == vb::vbChecked ? 1 : 0);
    HtmlShowWeight = int16_t(chkHTML_Weight->Value() == vb::vbChecked ? 1 : 0);
    HtmlShowClassAverage = int16_t(chkHTML_Avg->Value() == vb::vbChecked ? 1 : 0);

    try {
        // The file is written in Windows-1252 and replaces the old one only on commit; an error
        // before commit leaves the earlier file in place.
        vb::TextWriter page(HtmlClassPagePath, vb::TextWriter::Replace, vb::TextWriter::Windows1252);
        FormatToday(DateFormat);
        const QString date = FormattedDate;
        // The attendance columns need the option on, AttendanceLoaded exactly 1 and a positive
        // OneAttendanceFile; FillHtmlTab tests AttendanceLoaded >= 1 instead, so the box can show
        // checked while no columns are written.
        const bool attendance = HtmlShowAttendance == 1 && AttendanceLoaded == 1 && OneAttendanceFile > 0;
        const bool combined = HtmlShowMissing == 1;
        const bool mode = DisplayFormat == 2;
        auto w = [&page](const QString &line) { page.writeLine(line); };

        // ---- head and title block
        w(QStringLiteral("<HTML>"));
        w(QStringLiteral("<HEAD>"));
        w(HtmlCharsetLine());
        w(QStringLiteral("<TITLE>") + Esc(ClassHeading) + QStringLiteral(" - COMBINED REPORT - ") + Esc(ClassTeacher) +
          QStringLiteral("</TITLE>"));
        w(QStringLiteral("</HEAD>"));
        w(QStringLiteral("<BODY TEXT=") + Q + QStringLiteral("#000000") + Q + QStringLiteral(" BGCOLOR=") + Q + u'#' +
          colour + Q + u'>');
        w(QStringLiteral("<font face = ") + Q + QStringLiteral("arial, verdana") + Q + QStringLiteral(" size = 5>"));
        w(QStringLiteral("<font color = ") + Q + QStringLiteral("#0000ff") + Q + QStringLiteral("><B>") +
          Esc(SchoolName) + QStringLiteral("</B></font><BR>"));
        w(QStringLiteral("<font color = ") + Q + QStringLiteral("#0000ff") + Q + QStringLiteral("><B>") +
          Esc(ClassHeading) + QStringLiteral(" - COMBINED REPORT</B></font><BR>"));
        w(QStringLiteral("<font face = ") + Q + QStringLiteral("arial, verdana") + Q + QStringLiteral(" size = 4>"));
        w(QStringLiteral("<font color = ") + Q + QStringLiteral("#0000ff") + Q + QStringLiteral("><B>") +
          Esc(ClassTeacher) + QStringLiteral(" - ") + date + QStringLiteral("</B></font><BR><BR>"));

        // ---- the teacher's message
        if (!HtmlMessage.isEmpty()) {
            w(QStringLiteral("<P><B><font color =") + Q + QStringLiteral("#0000FF") + Q +
              QStringLiteral("><font size = 4>NOTES</font></B>"));
            w(QStringLiteral("<BR>"));
            w(QStringLiteral("<font size = 2><font color =") + Q + QStringLiteral("#000000") + Q + u'>');
            // The teacher's message is written through WrapReportText rather than as one line.
            WrapReportText(page, HtmlMessage);
            w(QStringLiteral("</font><BR><BR>"));
        }

        // ---- the students' results
        const QString red = QStringLiteral("<FONT COLOR = ") + Q + QStringLiteral("#ff0000") + Q + u'>';
        w(QStringLiteral("<font color =") + Q + QStringLiteral("#0000ff") + Q +
          QStringLiteral("><font size = 4><B>STUDENT RESULTS</B></font>"));
        w(QStringLiteral("<font face = ") + Q + QStringLiteral("arial, verdana") + Q + QStringLiteral(" size = 2>"));
        w(QStringLiteral("<TABLE BORDER = 3 cellpadding = 3 cellspacing = 4>"));
        // The first header cell spans the name column plus whichever of the combined and
        // attendance columns are shown; with both shown it spans 1 + 1 + 2 = 4, so the set codes
        // that follow line up with the set columns below.
        const int span = 1 + (attendance ? 2 : 0) + (combined ? 1 : 0);
        w(QStringLiteral("<TR><TD COLSPAN = ") + QString::number(span) +
          QStringLiteral(" ALIGN = RIGHT><font size = 2><font color =") + Q + QStringLiteral("#FF0000") + Q +
          QStringLiteral("><B> Mark Sets:  </B>"));
        for (int k = 1; k <= IncludedSetCount(); ++k) {
            const QString code = Esc(SetInfoField(1, AcrossSetsIncluded[k]));
            // The first set of each group of five, sets 1, 6, 11 and so on, is shown blue and
            // bold; the student rows below use the same test so a column keeps its colour.
            if ((k - 1) % 5 == 0)
                w(QStringLiteral("<TD><font size = 2><center><font color =") + Q + QStringLiteral("#0000ff") + Q +
                  QStringLiteral("><B>") + code + QStringLiteral("</B></font></TD>"));
            else
                w(QStringLiteral("<TD><font size = 2><center>") + code + QStringLiteral("</TD>"));
        }
        // The padding inside the pre block keeps the code name column wide whatever the names are.
        w(QStringLiteral("<TR><TD>") + red + QStringLiteral("<B><pre><font size = 2 face = ") + Q +
          QStringLiteral("arial") + Q + u'>' + red +
          QStringLiteral("           Code Name           </pre></B></font></TD>"));
        const QString headCell = QStringLiteral("<TD><font size = 2>") + red + QStringLiteral("<center><B>");
        if (combined) {
            // In mode format the combined header says "Mode" and adds "(%)" when modes are shown
            // as percents, matching what the cells below show.
            if (mode)
                w(headCell + QStringLiteral(" Combined <br> Mode") +
                  (ShowModeAsPercent == 1 ? QStringLiteral(" (%)") : QString()) + QStringLiteral(" </B></TD>"));
            else
                w(headCell + QStringLiteral(" Combined <br> Result </B></TD>"));
        }
        if (attendance) {
            QString first;
            QString second;
            // The two captions are filled in by the call and head the two attendance columns, in
            // the same order as the cells of each row.
            HtmlAttendanceCaptions(first, second);
            w(headCell + QStringLiteral("YTD<BR>") + first + QStringLiteral("</B></TD>"));
            w(headCell + QStringLiteral("YTD<BR>") + second + QStringLiteral("</B></TD>"));
        }
        w(QStringLiteral("</TR>"));

        // The value of a cell: a set's result, or the combined result in set column 0.
        auto value = [&](int s, int set) -> QString {
            // Set 0 is read as the combined result; any other number is the set with that index.
            const float r = ResultInSet(s, set);
            const float c = ClassMeanInSet(s, set);
            // With neither a result nor a class mean the student has nothing in that set: the
            // combined column shows the no-result word, a set column shows dashes.
            if (r == 0 && c == 0)
                return set == 0 ? QStringLiteral("Voidl") : QStringLiteral(" --- ");
            // A result under 0.01 while a class mean exists means a real zero mark, shown as
            // ZeroMarkText rather than as a number.
            if (r < 0.01f && c > 0)
                return Esc(ZeroMarkText);
            // Only the combined column trims the number format at its right end; set columns keep
            // it as it stands.
            const QString format = set == 0 ? vb::RTrim(ResultNumberFormat) : ResultNumberFormat;
            if (DisplayFormat == 0)
                return vb::Format(r, format);
            if (DisplayFormat == 1)
                return Esc(LevelCode(r));
            // Mode levels are kept per student for the combined result and in one flat array for
            // the sets, one block of StudentStride entries per set; set 2, student 5 reads entry 2
            // * StudentStride + 5.
            const int level = set == 0 ? AcrossSetsModeLevel[s] : AcrossSetsModeLevels[set * StudentStride + s];
            if (ShowModeAsPercent == 1) {
                // ModeLevelValue leaves the percent in the shared ModePercent, which is read on
                // the next line.
                ModeLevelValue(level, 1);
                return vb::Format(ModePercent, format);
            }
            // The level is clamped to the table's rows, so a negative level shows the code of row
            // 0 and one past the top shows the code of LevelRowTop.
            return Esc(ModeLevelCodes[std::clamp(level, 0, LevelRowTop)]);
        };
        // Rows are walked by position, clamped to 0 through MaxStudents, and CodeNameOrder turns
        // each position into a student index, so rows come out in code name order.
        const int positions = std::clamp<int>(SetStudentCount, 0, MaxStudents);
        for (int i = 1; i <= positions; ++i) {
            const int s = CodeNameOrder[i];
            // A student outside 1 through MaxStudents, or one unchecked in the class list, gets no
            // row.
            if (s >= 1 && s <= MaxStudents && HtmlClassListStatus[s] == 1) {
                w(QStringLiteral("<TR><TD><font size = 2>") + Esc(StudentCodeNames[s]) + QStringLiteral("</TD>"));
                if (combined)
                    w(QStringLiteral("<TD><center><B>") + value(s, 0) + QStringLiteral("</B></TD>"));
                if (attendance) {
                    QString absent;
                    QString late;
                    // The absent and late texts for this student come back through the two
                    // strings, in the order of the two header captions.
                    HtmlAttendanceCells(int16_t(s), absent, late);
                    w(QStringLiteral("<TD><center><font size = 2>") + absent + QStringLiteral("</TD>"));
                    w(QStringLiteral("<TD><center><font size = 2>") + late + QStringLiteral("</TD>"));
                }
                for (int k = 1; k <= IncludedSetCount(); ++k) {
                    const QString v = value(s, AcrossSetsIncluded[k]);
                    if ((k - 1) % 5 == 0)
                        w(QStringLiteral("<TD><font size = 2><center><font color =") + Q + QStringLiteral("#0000FF") +
                          Q + QStringLiteral("><B>") + v + QStringLiteral("</B></TD>"));
                    else
                        w(QStringLiteral("<TD><font size = 2><center>") + v + QStringLiteral("</TD>"));
                }
            }
            // A blank row follows every fifth position, counted over positions rather than rows
            // written, so unchecked students still count toward it.
            if (i % 5 == 0)
                w(QStringLiteral("<TR><TD></TD></TR>"));
        }
        w(QStringLiteral("</TABLE>"));

        // ---- notes under the table
        if (mode)
            w(QStringLiteral("1. 'Mode' combines all levels in selected Mark Sets and categories within Sets.  "
                             "Averaging is not used.<br>"));
        else
            w(QStringLiteral("1. Calculated numbers are rounded.<br>"));
        w(QStringLiteral("2. 'YTD' means 'Year To Date'."));
        w(QStringLiteral("</font></font>"));
        w(QStringLiteral("<BR><BR>"));

        // ---- the mark sets
        const QString blueHead = QStringLiteral("<TD><font size = 2><font COLOR = ") + Q + QStringLiteral("#0000FF") +
                                 Q + QStringLiteral("><B><CENTER>");
        w(QStringLiteral("<font size = 4>"));
        w(QStringLiteral("<font color =") + Q + QStringLiteral("#0000ff") + Q +
          QStringLiteral("><B>MARK SETS</B></font>"));
        w(QStringLiteral("<font face = ") + Q + QStringLiteral("arial, verdana") + Q + QStringLiteral(" size = 2>"));
        w(QStringLiteral("<TABLE BORDER = 3 cellpadding = 3 cellspacing = 4>"));
        w(QStringLiteral("<TR><TD><font size = 2><font color=") + Q + QStringLiteral("#0000FF") + Q +
          QStringLiteral("><B><CENTER>  Short  <br>Code</CENTER></B></TD>"));
        w(blueHead + QStringLiteral("<br><PRE><font face = ") + Q + QStringLiteral("arial, verdana") + Q +
          QStringLiteral(" size = 2> Mark Set Title    </B></TD></PRE>"));
        // In mode format the set table holds only code and title; weight, class average and method
        // are left out.
        if (!mode) {
            if (HtmlShowWeight == 1)
                w(blueHead + QStringLiteral("% of<br> Overall </CENTER></B></TD>"));
            if (HtmlShowClassAverage == 1)
                w(blueHead + QStringLiteral(" Class <br> Average </CENTER></B></TD>"));
            w(blueHead + QStringLiteral(" Calculation<br> Method </CENTER></B></TD>"));
        }
        w(QStringLiteral("</font>"));
        for (int k = 1; k <= IncludedSetCount(); ++k) {
            const int t = AcrossSetsIncluded[k];
            w(QStringLiteral("<TR><TD><font size = 2><center>") + Esc(SetInfoField(1, t)) + QStringLiteral("</center></TD>"));
            w(QStringLiteral("<TD><font size = 2><center>") + Esc(SetInfoField(2, t)) + QStringLiteral("</center></TD>"));
            if (!mode) {
                if (HtmlShowWeight == 1) {
                    // A set's share of the total weight in percent: weight 2 out of a total of 8
                    // gives 25.0; a total of 0 gives 0.0 instead of dividing by zero.
                    const float weight = AcrossSetsSetWeights.value(t);
                    w(QStringLiteral("<TD><font size=2><center> ") +
                      vb::Format(TotalSetWeight > 0 ? weight / TotalSetWeight * 100 : 0.0f, QStringLiteral("##0.0")) +
                      QStringLiteral(" </TD>"));
                }
                if (HtmlShowClassAverage == 1) {
                    // Student index 0 is read as the class's own mean for the set; it is shown in
                    // percent or, for level format, as its level code.
                    const float mean = ClassMeanInSet(0, t);
                    const QString shown = DisplayFormat == 0 ? vb::Format(mean, vb::RTrim(ResultNumberFormat))
                                                             : Esc(LevelCode(mean));
                    w(QStringLiteral("<TD><font size=2><center>") + shown + QStringLiteral("</TD>"));
                }
                // CalcMethodName leaves its text in the shared CalcMethodCaption, which is read on
                // the next line.
                CalcMethodName(AcrossSetsMethods[t], AcrossSetsWeightings[t]);
                w(QStringLiteral("<TD><font size=2><center>") + Esc(CalcMethodCaption) + QStringLiteral("</TD>"));
            }
            w(QStringLiteral("</TR>"));
        }
        w(QStringLiteral("</TABLE>"));

        // ---- footer
        w(QStringLiteral("<font size = 1><BR>This page was compiled on ") + date + QStringLiteral(" using ") +
          Esc(ProgramTitle) + QStringLiteral(" - ") + QStringLiteral("Version 9.7.5") + QStringLiteral(" (<A HREF =") +
          Q + WithScheme(MakerWebAddress) + Q + u'>' + WithoutScheme(MakerWebAddress) + QStringLiteral("</A>)</font><BR><BR>"));
        w(QStringLiteral("</BODY>"));
        w(QStringLiteral("</HTML>"));
        page.commit();
    } catch (const vb::VbError &e) {
        // The old page stays as it was; the teacher learns which file was not written.
        ShowSaveError(QStringLiteral("Unexpected Error while trying to save: ") + HtmlClassPagePath +
                          QStringLiteral("\n\n") + e.description(),
                      HtmlClassPagePath, SaveLeft::ExportNotWritten, QStringLiteral("Save HTML REPORT"));
        // After a failed save no success box appears and the page is not offered for viewing.
        return;
    }

    // Only after the commit succeeds is the teacher offered the page, which then opens in the
    // program the system links to HTML files.
    if (vb::MsgBox(HtmlClassPagePath + QStringLiteral(" has been saved.") + QStringLiteral("\n\n") +
                       QStringLiteral("Do you want to view the page?"),
                   vb::vbYesNo | vb::vbInformation, QStringLiteral("Save HTML REPORT")) == vb::vbYes)
        vb::OpenWithShell(HtmlClassPagePath);
}

} // namespace QZ07_98
