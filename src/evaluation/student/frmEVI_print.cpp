// The print / communicate view of the student evaluation window beyond the report options: the
// delivery tabs (e-mail, SchoolConnects, Edline, TeacherWeb, HTML) with their "Current Settings"
// summaries, the switch between the tabs and the output button each one shows, the entry-count
// and mark-range boxes, and what every output batch runs before it starts: loading the chosen
// comment set, refusing a range that reaches no student, and the entries of the Detailed report
// in print order.
#include "evaluation/student/frmEVI.h"
#include "evaluation/frmEVC_parts.h"

#include "core/calc/calc_results.h"
#include "core/class_tables.h"
#include "core/level_tables.h"
#include "core/comment_files.h"
#include "core/comment_tables.h"
#include "core/html_settings.h"
#include "core/program_config.h"
#include "core/shared_values.h"
#include "core/student_report_state.h"
#include "core/validation.h"
#include "core/line_break.h"
#include "platform/application.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"

#include <QTimer>
#include <cmath>

namespace QZ07_98 {

using namespace evc;

namespace {

// The only characters ValidateChars accepts in the entry-count and mark-range boxes.
const QString Digits = QStringLiteral("0123456789");

QString YesNo(bool yes) { return yes ? QStringLiteral("Yes") : QStringLiteral("No"); }

// A frame with one word-wrapped label filling it, for a tab's "Current Settings".
vb::Label *NewSettingsFrame(QWidget *page, vb::Frame *&frame, const char *frameName, const char *labelName,
                            int left, int top, int width, int height)
{
    frame = new vb::Frame(page, QString::fromLatin1(frameName), QStringLiteral("Current Settings: "));
    vb::Move(frame, left, top, width, height);
    // The label is inset 120 from each side and starts 300 down, below the caption. A 5280 by 3000
    // frame gives a label of 5040 by 2580.
    return NewLabel(frame, labelName, QString(), 120, 300, width - 240, height - 420);
}

// A frame that holds a short explanation under its caption.
vb::Frame *NewNoteFrame(QWidget *page, const QString &caption, const QString &note, int left, int top, int width,
                        int height)
{
    auto *frame = new vb::Frame(page, QString(), caption);
    vb::Move(frame, left, top, width, height);
    // The note sits at the top of the frame; each caller puts its own control at 900, below it.
    NewLabel(frame, "", note, 120, 300, width - 240, 480);
    return frame;
}

} // namespace

// The tab pages used here, 3 e-mail, 4 SchoolConnects, 5 Edline, 6 TeacherWeb and 7 HTML, are the
// indices tabEVIPrint_Click switches on.
void frmEVI::BuildDeliveryTabs()
{
    BuildEmailTab(tabEVIPrint->Page(3));

    // "&SchoolConnects": the notice, then the range, the mark and the subject of the file.
    QWidget *sc = tabEVIPrint->Page(4);
    lblSCNotice = NewLabel(sc, "lblSCNotice", QString(), 240, 420, 10800, 660);
    vb::Frame *range = NewNoteFrame(sc, QStringLiteral("Range "),
                                    QStringLiteral("See the Type and Range tab to set this parameter."), 240, 1200,
                                    3480, 1680);
    // ShowReportRange writes this caption whenever the range choice changes.
    lblSC_Range = NewLabel(range, "lblSC_Range", QString(), 120, 900, 3240, 660);
    vb::SetFontBold(lblSC_Range, true);
    vb::Frame *mark = NewNoteFrame(sc, QStringLiteral("Mark to be Reported"),
                                   QStringLiteral("Select either 'OVERALL' or a specific entry."), 3840, 1200, 3600,
                                   1680);
    cboSC_Entry = new vb::ComboBox(mark, QStringLiteral("cboSC_Entry"), 2);
    vb::Move(cboSC_Entry, 120, 900, 3360, 315);
    vb::Frame *subject = NewNoteFrame(sc, QStringLiteral("Subject / Course Description"),
                                      QStringLiteral("Select the best description from this list."), 7560, 1200,
                                      3600, 1680);
    cboSC_Subj = new vb::ComboBox(subject, QStringLiteral("cboSC_Subj"), 2);
    vb::Move(cboSC_Subj, 120, 900, 3360, 315);

    // "E&dline": the notice, the send options, the report set-up and the current settings.
    QWidget *edl = tabEVIPrint->Page(5);
    lblEdlNotice = NewLabel(edl, "lblEdlNotice", QString(), 240, 420, 10800, 660);
    auto *send = new vb::Frame(edl, QStringLiteral("fraedlSave"), QStringLiteral("Send Options"));
    vb::Move(send, 240, 1200, 5400, 900);
    const QStringList sendCaptions = {QStringLiteral("Create a file for 'Quick-Sync'"),
                                      QStringLiteral("Directly to 'EDLINE'")};
    for (int i = 0; i < sendCaptions.size(); ++i) {
        // Index 0 makes a Quick-Sync file, index 1 sends directly; tabEVIPrint_Click selects one
        // from EdlineSaveOption.
        auto *o = optedlSave.Add(i, new vb::OptionButton(send, QString(), sendCaptions[i]));
        vb::Move(o, 120, 270 + i * 270, 5160, 255);
    }
    auto *setup = new vb::Frame(edl, QStringLiteral("fraedlSetup"), QStringLiteral("Report Setup"));
    vb::Move(setup, 240, 2160, 5400, 2040);
    const struct {
        const char *caption;
        // A reference to a member pointer, so assigning f.box in the loop sets txtedlClassID,
        // txtedlFolder and txtedlReportTitle themselves.
        vb::TextBox *&box;
        const char *name;
    } fields[] = {{"Class ID Code:", txtedlClassID, "txtedlClassID"},
                  {"Folder Name:", txtedlFolder, "txtedlFolder"},
                  {"Report Title:", txtedlReportTitle, "txtedlReportTitle"}};
    int top = 300;
    for (const auto &f : fields) {
        // Rows are 375 apart from 300. Each caption sits 30 lower than its box so the two line up.
        // After three rows top is 1425, and the note goes at 1485.
        NewLabel(setup, "", QString::fromLatin1(f.caption), 120, top + 30, 1440, 255)->SetAlignment(1);
        f.box = new vb::TextBox(setup, QString::fromLatin1(f.name));
        vb::Move(f.box, 1680, top, 3480, 285);
        top += 375;
    }
    NewLabel(setup, "", QStringLiteral("Note: Use the ClassID code supplied from Edline."), 120, top + 60, 5160, 255);
    lbledlCurrentSettings = NewSettingsFrame(edl, fraedlCurrentSettings, "fraedlCurrentSettings",
                                             "lbledlCurrentSettings", 5880, 1200, 5280, 3000);

    // "TeacherWeb": the notice, the student identifier and the current settings.
    QWidget *tw = tabEVIPrint->Page(6);
    lblTWNotice = NewLabel(tw, "lblTWNotice", QString(), 240, 420, 10800, 660);
    auto *sid = new vb::Frame(tw, QStringLiteral("fraTWSID"), QStringLiteral("Student ID"));
    vb::Move(sid, 240, 1200, 5400, 1560);
    for (int i = 0; i < 2; ++i) {
        auto *o = optTWSID.Add(
            i, new vb::OptionButton(sid, QString(), i == 0 ? QStringLiteral("Code Name") : QStringLiteral("Student Number")));
        vb::Move(o, 120, 300 + i * 300, 2400, 255);
    }
    // Code names are the default identifier.
    SelectOption(optTWSID, 0);
    NewLabel(sid, "", QStringLiteral("Code Names are generally more secure than student numbers"), 120, 960, 5160, 480);
    lblTWCS = NewSettingsFrame(tw, fraTWSettings, "fraTWSettings", "lblTWCS", 5880, 1200, 5280, 3000);
    // Shortened to 2040 high, so the help label at 2400 fits below it inside the frame.
    vb::Move(lblTWCS, 120, 300, 5040, 2040);
    NewLabel(fraTWSettings, "lblTWHelp",
             QStringLiteral("These settings may be changed using options under the 'Type and Range' and 'General "
                            "Options' tabs."),
             120, 2400, 5040, 480)
        ->setWordWrap(true);

    // "&HTML Report": the file naming and the current settings.
    QWidget *html = tabEVIPrint->Page(7);
    BuildHtmlFileNaming(html);
    lblHTML_CS = NewSettingsFrame(html, fraHTML_Current, "fraHTML_Current", "lblHTML_CS", 6120, 360, 5040, 3840);

    for (vb::Label *l : {lblTWNotice, lblSCNotice, lblEdlNotice})
        l->setWordWrap(true);
    ConnectServiceTabs();

    connect(tabEVIPrint, &vb::TabControl::Click, this, vb::Guarded([this] { tabEVIPrint_Click(); }));
    // The entry-count and mark-range boxes select their text on entry; Enter moves on, so that
    // the check on leaving runs.
    QList<vb::TextBox *> boxes = {txtLastX, txtRange(0), txtRange(1)};
    for (vb::TextBox *box : boxes) {
        connect(vb::On(box), &vb::ControlEvents::GotFocus, box, [box] { box->selectAll(); });
        // Enter leaves the box, so LostFocus runs the same checks as a click elsewhere.
        vb::EnterMovesToNextField(box);
    }
    connect(vb::On(txtLastX), &vb::ControlEvents::LostFocus, this, vb::Guarded([this] { txtLastX_LostFocus(); }));
    for (int i = 0; i <= 1; ++i) {
        connect(vb::On(txtRange(i)), &vb::ControlEvents::LostFocus, this,
                vb::Guarded([this, i] { txtRange_LostFocus(i); }));
        connect(vb::On(txtRange(i)), &vb::ControlEvents::MouseDown, this,
                vb::Guarded([this, i] { txtRange_MouseDown(i); }));
    }
}

// ------------------------------------------------------------------ tabs

void frmEVI::tabEVIPrint_Click()
{
    const int tab = tabEVIPrint->Tab();
    const QString title = QStringLiteral("Current Settings: ") + cboEVIHCTitle->Text();
    if (tab == 7) {
        // A stored order outside the eight offered is shown as the first one.
        cboHTML_FileNameOrder->SetListIndex(HtmlFileNameOrder >= 0 && HtmlFileNameOrder <= 7 ? HtmlFileNameOrder : 0);
        ShowHtmlFileNameExample();
    }

    // The printing tabs show the range caption, the page estimate and the print button; every
    // other tab shows its own output button and nothing else.
    const bool printing = tab <= 2;
    lblEVIPrint->setVisible(printing);
    lblPage1->setVisible(printing);
    // Indexed by tab, with the three printing tabs sharing cmdEVIHC. A tab outside 0..7 falls back
    // to cmdEVIHC as well.
    vb::CommandButton *const outputs[8] = {cmdEVIHC, cmdEVIHC, cmdEVIHC, cmdEmail,
                                           cmdSConnects, cmdEdline, cmdTW, cmdHTML_EVI};
    vb::CommandButton *shown = tab >= 0 && tab <= 7 ? outputs[tab] : cmdEVIHC;
    // The chosen button is shown only at the end, after its tab's captions are filled in.
    for (vb::CommandButton *b : {cmdEVIHC, cmdTW, cmdSConnects, cmdEmail, cmdEdline, cmdHTML_EVI})
        if (b != shown)
            b->hide();

    switch (tab) {
    case 3:
        // The e-mail tab shown again offers its command again, also after a refused connection.
        cmdEmail->setEnabled(true);
        ScanSettings(0);
        lblEmailCS->SetCaption(MessageText);
        fraEmailCurrentSettings->SetCaption(title);
        break;
    case 5: {
        ScanSettings(1);
        lbledlCurrentSettings->SetCaption(MessageText);
        // An out-of-range mark set falls back to the first one, so the settings lookup stays
        // inside MarkSetTable.
        const int set = CurrentMarkSet >= 0 && CurrentMarkSet < MarkSetStride ? CurrentMarkSet : 0;
        LoadGradeServiceSettings(MarkSetTable[set]);
        txtedlClassID->SetText(EdlineClassId);
        txtedlFolder->SetText(EdlineFolder);
        // An empty Edline title takes the report title and keeps it in EdlineReportTitle for
        // later.
        if (EdlineReportTitle.isEmpty())
            EdlineReportTitle = vb::Trim(cboEVIHCTitle->Text());
        txtedlReportTitle->SetText(EdlineReportTitle);
        // A yellow background marks the class ID box as long as it is empty.
        vb::SetBackColor(txtedlClassID, txtedlClassID->Text().isEmpty() ? vb::RGB(255, 255, 128) : vb::RGB(255, 255, 255));
        // A stored option outside the two offered sends a Quick-Sync file.
        SelectOption(optedlSave, EdlineSaveOption == 1 ? 1 : 0);
        break;
    }
    case 6: {
        fraTWSettings->SetCaption(title);
        // TeacherWeb always covers every student, so its summary is built here instead of by
        // ScanSettings.
        const QString comments = optComment(2)->Value()
                                     ? QStringLiteral("Yes  ") + LF + QStringLiteral("    File: ") + cboComments->Text()
                                     : QStringLiteral("No");
        lblTWCS->SetCaption(QStringLiteral("Range: All Students (not optional)") + LF + LF + CategoryWordForm(0) +
                            QStringLiteral(" Results: ") + YesNo(EviOpt[26] == 1 || EviOpt[12] == 1) + LF + LF +
                            QStringLiteral("Comments: ") + comments);
        break;
    }
    case 7:
        ScanSettings(0);
        lblHTML_CS->SetCaption(MessageText);
        fraHTML_Current->SetCaption(title);
        break;
    default:
        break;
    }
    shown->show();
}

// The summary is left in MessageText for the caller to show, and InputLine keeps the
// overall-result text. include 0 (e-mail, HTML) adds the report-type line; include 1 (Edline) adds
// the category results line instead.
void frmEVI::ScanSettings(int16_t include)
{
    const QString word = CategoryWordForm(0);
    QStringList lines;
    if (include == 0) {
        QString type = QStringLiteral("Type: ");
        if (c3dEVIHC(3)->Value() == 1) {
            const int m = SelectedEntryCount;
            const int n = EviLastX;
            QString scope = QStringLiteral("all entries.");
            // Only a last/first range smaller than the entry count is named. With 20 entries,
            // EviLastX 5 and range 1, the text is "the last 5 of 20 entries."; range 0 or 5 >= 20
            // gives "all entries."
            if (n < m && (EviEntryRange == 1 || EviEntryRange == 2))
                scope = (EviEntryRange == 1 ? QStringLiteral("the last ") : QStringLiteral("the first ")) +
                        QString::number(n) + QStringLiteral(" of ") + QString::number(m) + QStringLiteral(" entries.");
            const bool analysis = c3dEVIHC(4)->Value() == 1 || c3dEVIHC(12)->Value() == 1;
            type += QStringLiteral("Detailed listing ") + scope + LF + QStringLiteral("Sort by: ") + cboEVISort->Text() +
                    QString(10, u' ') + word + QStringLiteral(" Analysis: ") + YesNo(analysis);
        } else {
            type += word + QStringLiteral(" Summary");
        }
        lines << type;
    }

    QString range;
    switch (SelectedOption(optHCOne_Seq)) {
    case 1:
        // The sequence is shown as 1-based list positions, so indices 0 and 4 read "Sequence (1 to
        // 5)".
        range = QStringLiteral("Sequence (") + QString::number(cboEVISeq(0)->ListIndex() + 1) + QStringLiteral(" to ") +
                QString::number(cboEVISeq(1)->ListIndex() + 1) + QStringLiteral(")");
        break;
    case 2:
        range = QStringLiteral("Marks (") + txtRange(0)->Text() + QStringLiteral(" to ") + txtRange(1)->Text() +
                QStringLiteral(")");
        break;
    case 3:
        range = QStringLiteral("Selected");
        break;
    default:
        range = QStringLiteral("Single - ") + lblEVIHC_Who->text();
        break;
    }
    lines << QStringLiteral("Range: ") + range;
    lines << QStringLiteral("Attendance: ") + YesNo(AttendanceLoaded == 1 && EviOpt[14] == 1);

    // The overall result: each part chosen, in a fixed order; the rank only goes with it.
    QStringList parts;
    // The parts are always listed in this order. With none chosen the result reads "No" and no
    // rank line follows.
    if (EviHead[6] == 1)
        parts << QStringLiteral("Percent");
    if (EviHead[4] == 1)
        parts << ReportLevelCaption;
    if (EviHead[5] == 1)
        parts << QStringLiteral("Mode");
    InputLine = parts.isEmpty() ? QStringLiteral("No")
                                : QStringLiteral("Yes  (") + parts.join(QStringLiteral(", ")) + QStringLiteral(")") +
                                      LF + QStringLiteral("Rank: ") + YesNo(EviHead[8] == 1);
    lines << QStringLiteral("Overall Result: ") + InputLine;

    if (include == 1)
        lines << word + QStringLiteral(" Results: ") + YesNo(EviOpt[26] == 1 || EviOpt[12] == 1);
    lines << QStringLiteral("Missing Entries: ") + YesNo(EviHead[7] == 1);
    lines << QStringLiteral("Comments: ") +
                 (optComment(2)->Value() ? QStringLiteral("Yes - ") + cboComments->Text() : QStringLiteral("No"));
    MessageText = lines.join(LF);
}

// ------------------------------------------------------------------ entry count and mark range

void frmEVI::txtLastX_LostFocus()
{
    QString text = txtLastX->Text();
    ValidateChars(text, Digits, 1);
    // Any character other than a digit resets the box to 1 and returns to option 0, the choice
    // FitLastEntries uses for listing every entry.
    if (ReplyCode != 0) {
        SelectOption(optLastX, 0);
        txtLastX->SetText(QStringLiteral("1"));
    } else {
        const double value = vb::Val(text);
        // Both bounds are checked in turn. With 18 entries, 25 becomes 18 and 0 becomes 1.
        if (value <= 1)
            txtLastX->SetText(QStringLiteral("1"));
        if (value >= SelectedEntryCount)
            txtLastX->SetText(QString::number(SelectedEntryCount));
        // Typing a count moves the choice off option 0, so the count takes effect.
        if (optLastX(0)->Value())
            SelectOption(optLastX, 1);
    }
    // Summary lines are counted before the pages are planned, because the plan fits the entries
    // around them.
    CountSummaryLines();
    PlanReportPages();
}

void frmEVI::txtRange_LostFocus(int index)
{
    vb::TextBox *box = txtRange(index);
    QString text = box->Text();
    ValidateChars(text, Digits, 1);
    if (ReplyCode != 0) {
        // A rejected value empties the box instead of keeping the typing.
        box->SetText(QString());
        // The focus comes back once it has left the box.
        QTimer::singleShot(0, box, [box] { box->setFocus(); });
        return;
    }
    // The digits are written back as a plain number; for example, "007" becomes "7".
    box->SetText(QString::number(vb::Val(text), 'f', 0));
    SelectOption(optHCOne_Seq, 2);
    // A range typed backwards is turned round: 80 and 60 become 60 to 80.
    if (vb::Val(txtRange(1)->Text()) < vb::Val(txtRange(0)->Text())) {
        const QString from = txtRange(1)->Text();
        txtRange(1)->SetText(txtRange(0)->Text());
        txtRange(0)->SetText(from);
    }
    ShowReportRange();
}

void frmEVI::txtRange_MouseDown(int index)
{
    (void)index;
    // Clicking a box only chooses the mark range; the captions and ticks follow when the box loses
    // focus.
    SelectOption(optHCOne_Seq, 2);
}

// ------------------------------------------------------------------ before a batch

void frmEVI::eviLoadComments()
{
    // 6 is the message box's Yes reply and lets the batch run. Comments load only for source 2 and
    // only once until StudentCommentsLoaded is reset.
    BatchReply = 6;
    if (EviCommentSource != 2 || StudentCommentsLoaded == 1)
        return;
    // The range caption is saved and put back after the load, which shows the file name in its
    // place.
    const QString caption = lblEVIPrint->text();
    // The file is SetFileBase with ".R" and the set number, so set 3 loads SetFileBase + ".R3".
    const QString file = SetFileBase + QStringLiteral(".R") + QString::number(CurrentCommentSet);
    lblEVIPrint->SetCaption(QStringLiteral("Loading: ") + file);
    LoadStudentComments(file, 1);
    lblEVIPrint->SetCaption(caption);
    if (StudentCommentsLoaded == 1)
        return;
    // The batch may go on without comments; "none" stays chosen for the next one.
    EviCommentSource = 0;
    // The stored report option and the option buttons are reset along with the source, so the
    // choice made on screen and the stored one agree.
    StudentReportOptions[29] = 0;
    SelectOption(optComment, 0);
    const QString title =
        CurrentCommentSet >= 1 && CurrentCommentSet <= MaxCommentSets ? CommentSetTitles[CurrentCommentSet] : QString();
    // The reply becomes BatchReply: Yes (6) runs the batch without comments, No (7) stops it.
    BatchReply = int16_t(vb::MsgBox(QStringLiteral("The Comment file, ") + title + QStringLiteral(", did not load.") +
                                        LF + LF + QStringLiteral("Please click on GENERAL OPTIONS to select a different file.") +
                                        LF + LF + QStringLiteral("Do you want to continue without comments?"),
                                    vb::vbCritical | vb::vbYesNo, QStringLiteral("CAN'T LOAD COMMENTS")));
}

void frmEVI::eviHC_ScanB4Print()
{
    eviLoadComments();
    // A refused comment load stops the checks here, with BatchReply already set by
    // eviLoadComments.
    if (BatchReply != 6)
        return;
    const QString title = QStringLiteral("NO REPORTS TO SEND");
    if (optHCOne_Seq(2)->Value()) {
        const double from = vb::Val(txtRange(0)->Text());
        const double to = vb::Val(txtRange(1)->Text());
        const bool rounded = RoundOff == 1;
        // The batches walk the same positions that are counted here.
        const int count = int(StudentRangePositions().size());
        if (count == 0) {
            // With RoundOff on, the bounds in the message are widened by 0.49 before being
            // formatted without decimals.
            const double shift = rounded ? 0.49 : 0;
            vb::MsgBox(QStringLiteral("No students have marks that range from ") +
                           vb::Format(from - shift, QStringLiteral("##0")) + QStringLiteral(" to ") +
                           vb::Format(to + shift, QStringLiteral("##0")) + QStringLiteral("%"),
                       vb::vbCritical, title);
            // 7 tells the batch not to start.
            BatchReply = 7;
        }
    } else if (optHCOne_Seq(3)->Value() && lstEVISelect->SelCount() == 0) {
        vb::MsgBox(QStringLiteral("No students have been selected."), vb::vbCritical, title);
        BatchReply = 7;
    }
}

void frmEVI::eviHC_AdjOrder()
{
    const int m = std::max<int>(SelectedEntryCount, 0);
    // 1-based, with slot 0 unused; slots that take no entry stay 0.
    ReportEntryOrder = QList<int16_t>(m + 1, 0);
    int order = cboEVISort->ListIndex();
    // Any sort index outside 0..5, including -1 for no choice, uses order 0.
    if (order < 0 || order > 5)
        order = 0;
    StudentReportSortOrder = int16_t(order);
    // The count is capped at the entry count, so m - n never goes below 0.
    if (EviLastX > m)
        EviLastX = int16_t(m);
    const int n = EviLastX;
    const QList<int16_t> &sorted = EviEntryOrders[order];
    // Positions beyond the sorted list give 0 instead of reading past its end.
    const auto entryAt = [&sorted](int i) { return i < sorted.size() ? sorted[i] : int16_t(0); };
    // The chosen entries always stand at positions m - n + 1 .. m: "Last" keeps the tail of the
    // sorted list there, "First" moves its head there.
    switch (EviEntryRange) {
    case 1:
        // With m = 10 and n = 3, slots 8 to 10 keep sorted entries 8 to 10.
        for (int i = std::max(m - n + 1, 1); i <= m; ++i)
            ReportEntryOrder[i] = entryAt(i);
        break;
    case 2:
        // With m = 10 and n = 3, slots 8 to 10 take sorted entries 1 to 3.
        for (int k = 1; k <= n; ++k)
            ReportEntryOrder[m - n + k] = entryAt(k);
        break;
    default:
        for (int i = 1; i <= m; ++i)
            ReportEntryOrder[i] = entryAt(i);
        break;
    }
}

} // namespace QZ07_98
