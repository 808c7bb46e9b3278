// The comment screen itself: its panels and menus, loading, activation, the set-up of the single
// and combined modes, the common set-up that finds or creates the scope's comment sets, and the
// right-hand panels and views.
#include "comments/frmERC.h"

#include "core/calc/across_sets.h"
#include "core/calc/calculation.h"
#include "core/calc/combined_weights.h"
#include "core/class_orders.h"
#include "core/class_tables.h"
#include "core/comment_files.h"
#include "core/comment_tables.h"
#include "core/html_settings.h"
#include "core/level_tables.h"
#include "core/markset_tables.h"
#include "core/program_config.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "core/line_break.h"
#include "ui/attendance_details_panel.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/help.h"
#include "platform/msgbox.h"
#include "platform/printer.h"
#include "platform/runtime.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace QZ07_98 {

namespace {

// One row of the menu table. An empty parent makes a top-level menu. Names with "(n)" stand for
// indexed members and are looked up later by that exact string.
struct MenuItem {
    const char *parent;
    const char *name;
    const char *caption;
    bool enabled; // false: off until the screen's state turns it on (a set, a bank, something to undo)
};

// The menu bar.
const MenuItem kMenus[] = {
    {"", "mnuFile", "&File", true},
    {"mnuFile", "mnuERCNew", "Make a &New Comment Set", true},
    {"mnuFile", "mnuERCOpen", "&Open a Different Comment Set", true},
    {"mnuFile", "mnuERCSave", "&Save the Current Set", true},
    {"mnuFile", "mnuERCSaveAs", "Save the Current Set &As", true},
    {"mnuFile", "mnuFit", "Edit '&Fit' Parameters", true},
    {"mnuFile", "mnuCompare", "Open a &Compare Comment Set", true},
    {"mnuFile", "mnuNotes", "Open Anec&dotal Notes", true},
    {"mnuFile", "mnuFileSep1", "-", true},
    {"mnuFile", "mnuExportTxt", "E&xport as a Text File", true},
    {"mnuFile", "mnuImportTxt", "Import a Comment Text File", true},
    {"mnuFile", "mnuFileSep2", "-", true},
    {"mnuFile", "mnuSetXAll", "Clear A&LL Comments", true},
    {"mnuFile", "mnuSetUndoXAll", "&Undo Clear ALL", false},
    {"mnuFile", "mnuRestore", "Restore File", true},
    {"mnuFile", "mnuFileSep3", "-", true},
    {"mnuFile", "mnuExit", "Save and E&xit", true},
    {"", "mnuEdit", "&Editor", true},
    {"mnuEdit", "mnuED_Copy", "&Copy", true},
    {"mnuEdit", "mnuPaste", "&Paste", true},
    {"mnuEdit", "mnuED_Clear", "C&lear the Editor", true},
    {"mnuEdit", "mnuED_Undo", "&Undo Clear", false},
    {"mnuEdit", "mnuED_Restore", "&Restore Original Comment", false},
    {"mnuEdit", "mnuEditSep1", "-", true},
    {"mnuEdit", "mnuED_Fits", "&Fits? (Current Comment)", true},
    {"mnuEdit", "mnuEDSscan", "&Scan All Comments ", true},
    {"mnuEdit", "mnuNoRed", "Fit &Warning (Red Text)", true},
    {"mnuEdit", "mnuEditSep2", "-", true},
    {"mnuEdit", "mnuED_BigEdit", "Large &Editor", true},
    {"mnuEdit", "mnuED_AddBank", "&Add to Bank", false},
    {"mnuEdit", "mnuED_CopyAll", "Copy Comment to ...", false},
    {"mnuEdit", "mnuED_XCopyAll", "U&ndo Copy Comment to ", false},
    {"", "mnuDisplay", "&View", true},
    {"mnuDisplay", "mnuDisp_Cat", "&Summary", true},
    {"mnuDisplay", "mnuDisp_ATT", "&Attendance", false},
    {"mnuDisplay", "mnuShowAs", "Sho&w Results as ...", true},
    {"mnuShowAs", "mnuERC_CA_Format(0)", "Percent", true},
    {"mnuShowAs", "mnuERC_CA_Format(1)", "ABC", true},
    {"mnuShowAs", "mnuERC_CA_Format(2)", "Mode", true},
    {"mnuDisplay", "mnuModeAsPercent", "Mode as %", true},
    {"mnuDisplay", "mnuATTShow", "Show Attendance as ...", true},
    {"mnuATTShow", "mnuATTRep(0)", "", true},
    {"mnuATTShow", "mnuATTRep(1)", "", true},
    {"mnuATTShow", "mnuATTRep(2)", "", true},
    {"mnuDisplay", "mnuCalcUsing", "Calculate &Using ...", true},
    {"mnuCalcUsing", "mnuBlk1", "&One Term", true},
    {"mnuCalcUsing", "mnuBlkALL", "[A&LL] Terms", true},
    {"mnuDisplay", "mnuGraphYellowLine", "Yellow line on Trend Graph", true},
    {"mnuGraphYellowLine", "mnuGraphYellowLine(0)", "Class Average", true},
    {"mnuGraphYellowLine", "mnuGraphYellowLine(1)", "50%", true},
    {"mnuGraphYellowLine", "mnuGraphYellowLine(2)", "Off", true},
    {"mnuDisplay", "mnuYellowSep", "-", true},
    {"mnuDisplay", "mnuFontSize", "&Font Size", true},
    {"mnuFontSize", "mnuFS8", "&8", true},
    {"mnuFontSize", "mnuFS10", "&10", true},
    {"mnuFontSize", "mnuFS12", "1&2", true},
    {"mnuDisplay", "mnuD_SaveFS", "&Make Default Size", true},
    {"mnuDisplay", "mnuBigEdit", "Large &Editor", true},
    {"mnuDisplay", "mnuDCompare", "&Compare Comment Sets", true},
    {"mnuDisplay", "mnuDNotes", "Anec&dotal Notes", true},
    {"mnuDisplay", "mnuPreview", "Comment &Preview", false},
    {"mnuDisplay", "mnuDisplaySep", "-", true},
    {"mnuDisplay", "mnuDefault", "&Reset to Default View", true},
    {"", "mnuBank", "Co&mment Bank", true},
    {"mnuBank", "mnuMCFOpen", "&Open a Bank", true},
    {"mnuBank", "mnuNumOn", "Show Comment &Numbers", false},
    {"mnuBank", "mnuMCFAdd", "&Add to Bank", false},
    {"mnuBank", "mnuMCFPrint", "&Print", false},
    {"", "mnuScratchPad", "&Scratch Pad", false},
    {"mnuScratchPad", "mnuScratchPreview", "&Preview Mode", true},
    {"mnuScratchPad", "mnuScratchAll", "&Copy Comment to ... ", false},
    {"mnuScratchPad", "mnuScratchXALL", "&Undo Copy Comment to ...", false},
    {"", "mnuSpell", "Spell Chec&k (Word Processor)", false},
    {"mnuSpell", "mnuSpellOut", "&Export for Checking", true},
    {"mnuSpell", "mnuSpellIn", "&Get the Corrections", true},
    {"mnuSpell", "mnuSpellRestore", "&Undo Spell Check", false},
    {"mnuSpell", "mnuSpellWP", "Path to &Word Processor", true},
    {"", "mnuHelp", "&Help", true},
    {"mnuHelp", "mnuHContent", "&Contents", true},
    {"mnuHelp", "mnuHSearch", "&Search", true},
    {"mnuHelp", "mnuHSpecial", "Special Characters", true},
    {"mnuHelp", "mnuAboutFit", "About Check &Fit", true},
    {"mnuHelp", "mnuAboutCopy", "About the Copy &Button", true},
};

// Each panel starts hidden at the given place and size; the screen's own code decides when it
// appears.
vb::Panel3D *NewPanel(QWidget *parent, const QString &name, int left, int top, int width, int height)
{
    auto *p = new vb::Panel3D(parent, name);
    vb::Move(p, left, top, width, height);
    p->hide();
    return p;
}

// MarkSetTable is a flat array of rows MarkSetStride wide, and the description is row 2. With a
// stride of 20, set 3 reads index 43.
QString MarkSetDescription(int set) { return MarkSetTable[2 * MarkSetStride + set]; }

} // namespace

frmERC::frmERC() : frmERC(QStringLiteral("frmERC")) {}

// The menu bar is built first because the panels go on its client widget. The signal hook-ups come
// last, once every widget they name exists.
frmERC::frmERC(const QString &name) : CommentScreen(name)
{
    vb::SetHelpPlace(this, QStringLiteral("evaluation.html"), QStringLiteral("comments"));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(8);
    setFont(font);
    menus = new vb::MenuBar(this);
    BuildMenus();
    QWidget *client = menus->Client();
    BuildOtherPanels(client);
    BuildEditorPanel(client);
    dlgCommentText = new vb::CommonDialog(this, QStringLiteral("dlgCommentText"));
    ConnectMenus();
    ConnectBulkCommands();
    ConnectBankPanel();
    ConnectCopyTo();
}

// Each parent in kMenus is listed ahead of its children, so a parent name always refers to an
// entry already added.
void frmERC::BuildMenus()
{
    for (const MenuItem &m : kMenus) {
        QAction *a = menus->Add(QString::fromLatin1(m.parent), QString::fromLatin1(m.name), QString::fromLatin1(m.caption));
        a->setEnabled(m.enabled);
    }
    // Fourteen term slots, mnuBlk(0) to mnuBlk(13), start with no caption; ListTerms fills and
    // shows them. The "more ..." entry is added after them, so it stays last.
    for (int i = 0; i <= 13; ++i)
        menus->Add(QStringLiteral("mnuBlk1"), QStringLiteral("mnuBlk(%1)").arg(i), QString());
    menus->Add(QStringLiteral("mnuBlk1"), QStringLiteral("mnuBlkMore"), QStringLiteral("more ..."));
    // These entries show a tick for the current choice, and the screen's code sets or clears each
    // one.
    for (const char *name : {"mnuNoRed", "mnuED_BigEdit", "mnuBigEdit", "mnuFS8", "mnuFS10", "mnuFS12", "mnuDisp_Cat",
                             "mnuDisp_ATT", "mnuModeAsPercent", "mnuERC_CA_Format(0)", "mnuERC_CA_Format(1)",
                             "mnuERC_CA_Format(2)", "mnuATTRep(0)", "mnuATTRep(1)", "mnuATTRep(2)", "mnuDCompare",
                             "mnuDNotes", "mnuPreview", "mnuGraphYellowLine(0)", "mnuGraphYellowLine(1)",
                             "mnuGraphYellowLine(2)"})
        Menu(QString::fromLatin1(name))->setCheckable(true);
    // mnuExit1 sits directly on the bar, so saving and leaving needs no menu to be opened.
    // vb::Guarded wraps its handler like every other menu action.
    QAction *exit1 = menus->Bar()->addAction(QStringLiteral("Save and E&xit"));
    exit1->setObjectName(QStringLiteral("mnuExit1"));
    connect(exit1, &QAction::triggered, this, vb::Guarded([this] { mnuExit1_Click(); }));
}

void frmERC::BuildEditorPanel(QWidget *client)
{
    p3dKComm = NewPanel(client, QStringLiteral("p3dKComm"), 120, 60, 8475, 1995);
    p3dKComm->SetAlignment(0);
    // The panel's caption (the set and its fit) takes the top left corner; the name follows it.
    // Wide enough for the name followed by the student's result.
    lblKName = vb::NewLabel(p3dKComm, QStringLiteral("lblKName"), QString(), 2640, 60, 2580, 255);
    lblKName->setWordWrap(false);
    vb::SetFontBold(lblKName, true);
    txtKComment = new vb::SpellText(p3dKComm, QStringLiteral("txtKComment"));
    vb::Move(txtKComment, 120, 360, 7005, 1515);
    // The label covers exactly the comment box's rectangle and starts hidden. It can therefore
    // stand in place of the box while a scan runs.
    lblScanning = vb::NewLabel(p3dKComm, QStringLiteral("lblScanning"), QStringLiteral("Scanning..."), 120, 360, 7005,
                               1515);
    lblScanning->SetAlignment(2);
    vb::SetFontBold(lblScanning, true);
    lblScanning->hide();
    // The button column grows downward from top 360 in steps of 255: Copy 360, Paste 615, Clear
    // 870, Fits 1125, Scan 1380, Copy To 1635. Help sits above them at 60.
    const int left = 7245, width = 1110, height = 255;
    int top = 360;
    auto button = [&](const QString &name, const QString &caption) {
        vb::CommandButton *b = vb::NewButton(p3dKComm, name, caption, left, top, width, height);
        top += 255;
        return b;
    };
    cmdCopy = button(QStringLiteral("cmdCopy"), QStringLiteral("&Copy"));
    cmdCommPaste = button(QStringLiteral("cmdCommPaste"), QStringLiteral("&Paste"));
    cmdClear = button(QStringLiteral("cmdClear"), QStringLiteral("C&lear"));
    cmdFit = button(QStringLiteral("cmdFit"), QStringLiteral("Fi&ts?"));
    cmdScan = button(QStringLiteral("cmdScan"), QStringLiteral("Sca&n"));
    cmdCT = button(QStringLiteral("cmdCT"), QStringLiteral("C&opy To"));
    cmdHelp = vb::NewButton(p3dKComm, QStringLiteral("cmdHelp"), QStringLiteral("&Help"), left, 60, width, height);

    // The student choice sits beside the student's name, on the window so that it stays usable
    // while the editor panel is disabled.
    cboClassList = new vb::ComboBox(client, QStringLiteral("cboClassList"), 2);
    // The student combo and spinner stay hidden until a set-up shows the screen's contents.
    vb::Move(cboClassList, 5400, 60, 1680, 315);
    spnERC = new vb::SpinButton(client, QStringLiteral("spnERC"));
    vb::Move(spnERC, 7095, 45, 255, 345);
    cboClassList->hide();
    spnERC->hide();

    connect(cboClassList, &vb::ComboBox::Click, this, &frmERC::cboClassList_Click);
    // SpinDown moves to the next student and SpinUp to the previous one.
    connect(spnERC, &vb::SpinButton::SpinDown, this, vb::Guarded([this] { spnERC_Forward(); }));
    connect(spnERC, &vb::SpinButton::SpinUp, this, vb::Guarded([this] { spnERC_Back(); }));
    connect(txtKComment, &vb::SpellText::Change, this, &frmERC::txtKComment_Change);
    connect(txtKComment, &vb::SpellText::DblClick, this, [this] { StartEditorDrag(); });
    connect(vb::On(txtKComment), &vb::ControlEvents::LostFocus, this, &frmERC::txtKComment_LostFocus);
    // The key handler receives KeyCode by reference; the shift state is dropped.
    connect(vb::On(txtKComment), &vb::ControlEvents::KeyDown, this,
            [this](int &KeyCode, int) { txtKComment_KeyDown(KeyCode); });
    connect(vb::On(txtKComment), &vb::ControlEvents::DragDrop, this, [this](QWidget *, float, float) { DropOnEditor(); });
    connect(cmdCopy, &vb::CommandButton::Click, this, [this] { CopyEditor(true); });
    connect(cmdCommPaste, &vb::CommandButton::Click, this, [this] { PasteIntoEditor(); });
    connect(cmdClear, &vb::CommandButton::Click, this, [this] { ClearComment(); });
    connect(cmdFit, &vb::CommandButton::Click, this, [this] { CheckCommentFit(); });
    connect(cmdScan, &vb::CommandButton::Click, this, [this] { ScanAll(); });
    connect(cmdHelp, &vb::CommandButton::Click, this,
            [] { vb::OpenManualAt(QStringLiteral("evaluation.html"), QStringLiteral("comments")); });
}

// The panels are built in a fixed order. The help places and lblCodes refer to p3dGenComm and
// p3dScratch, so they stay after BuildBankPanel.
void frmERC::BuildOtherPanels(QWidget *client)
{
    p3dSpellRet = NewPanel(client, QStringLiteral("p3dSpellRet"), 120, 60, 8475, 1995);
    BuildSpellReturnPanel();

    BuildSetOpsPanel(client);
    BuildUpperView(client);

    BuildCopyToPanel(client);
    BuildBankPanel(client);
    vb::SetHelpPlace(p3dGenComm, QStringLiteral("evaluation.html"), QStringLiteral("comment-bank"));
    vb::SetHelpPlace(p3dScratch, QStringLiteral("evaluation.html"), QStringLiteral("comment-bank"));
    lblCodes = vb::NewLabel(p3dGenComm, QStringLiteral("lblCodes"), QString(), 6540, 2670, 1815, 1335);

    BuildResultPanels(client);
}

void frmERC::ConnectMenus()
{
    // Each action's triggered signal goes through vb::Guarded, like the exit action built in
    // BuildMenus.
    auto on = [this](const char *name, auto handler) {
        connect(Menu(QString::fromLatin1(name)), &QAction::triggered, this, vb::Guarded(handler));
    };
    on("mnuExit", [this] { mnuExit_Click(); });
    on("mnuRestore", [this] { RestoreFile(); });
    on("mnuED_Copy", [this] { CopyEditor(false); });
    on("mnuPaste", [this] { PasteIntoEditor(); });
    on("mnuED_Clear", [this] { ClearComment(); });
    on("mnuED_Undo", [this] { UndoClear(); });
    on("mnuED_Restore", [this] { RestoreOriginalComment(); });
    on("mnuED_Fits", [this] { CheckCommentFit(); });
    on("mnuEDSscan", [this] { ScanAll(); });
    on("mnuNoRed", [this] { mnuNoRed_Click(); });
    on("mnuED_BigEdit", [this] { ToggleLargeEditor(); });
    on("mnuBigEdit", [this] { ToggleLargeEditor(); });
    on("mnuDisp_Cat", [this] { ShowSummaryPanel(); });
    on("mnuBlkMore", [this] { ShowTermList(); });
    on("mnuFS8", [this] { SetFontSizeOfViews(8); });
    on("mnuFS10", [this] { SetFontSizeOfViews(10); });
    on("mnuFS12", [this] { SetFontSizeOfViews(12); });
    on("mnuD_SaveFS", [this] { mnuD_SaveFS_Click(); });
    on("mnuDefault", [this] { ResetToDefaultView(); });
    on("mnuAboutFit", [this] { AboutCheckFit(); });
    on("mnuAboutCopy", [this] { AboutCopyButton(); });
    on("mnuExportTxt", [this] { mnuExportTXT_Click(); });
    on("mnuImportTxt", [this] { mnuImportTxt_Click(); });
    ConnectSetOps();
    ConnectViews();
    ConnectResultMenus();
    ConnectAttendanceMenus();
    // Opening the File, Editor or View menu commits the editor's text first.
    for (const char *name : {"mnuFile", "mnuEdit", "mnuDisplay"}) {
        QMenu *menu = Menu(QString::fromLatin1(name))->menu();
        connect(menu, &QMenu::aboutToShow, this, vb::Guarded([this] { CommitBeforeMenu(); }));
    }
}

// Does the same as the lambda in ConnectMenus, but takes a std::function, so the other Connect
// functions can attach handlers by menu name.
void frmERC::OnMenu(const char *name, std::function<void()> handler)
{
    connect(Menu(QString::fromLatin1(name)), &QAction::triggered, this, vb::Guarded(std::move(handler)));
}

// With no student shown (ShownStudent below 1) there is nothing to commit. A ReplyCode above 0
// after the commit means the text was refused, so focus goes back to the editor for correction.
void frmERC::CommitBeforeMenu()
{
    if (ShownStudent < 1)
        return;
    CommitStudentComment();
    if (ReplyCode > 0)
        FocusEditor();
}

// --- Loading and activation ----------------------------------------------------------------------

void frmERC::showEvent(QShowEvent *e)
{
    // Only an opener shows the screen; a window the screen opened returning merely activates it,
    // and must not read the set from disk again over the comments typed since.
    if (!e->spontaneous())
        m_setupPending = true;
    // After the flag is set, the base class handles the event as usual. Form_Activate reads the
    // flag to decide whether to set up again.
    CommentScreen::showEvent(e);
}

void frmERC::Form_Load()
{
    // The view and mode flags are reset at every load, so each opening starts from the default
    // arrangement.
    UndoStamp.clear();
    FirstSetPending = 0;
    ScratchPreviewMode = 0;
    ShowBankNumbers = 0;
    PreviewShown = 0;
    SecondViewShown = 0;
    LargeEditor = 0;
    SecondSetKind = 0;

    SetFixedSizeTwips(12000, 8670);
    optFitMode(0)->SetCaption(vb::DataCaption(ProductName));
    HtmlSettingsLoaded = 0;

    SetAttendanceCaption();
    // The attendance menu captions are built from the description tables, and the entry whose
    // index equals AttendanceDisplay (0 to 2) is ticked.
    Menu(QStringLiteral("mnuATTRep(0)"))->setText(AbsentDescriptions[0] + u'/' + LateDescriptions[0]);
    Menu(QStringLiteral("mnuATTRep(1)"))->setText(QStringLiteral("% ") + AbsentDescriptions[0] + u'/' + LateDescriptions[0]);
    Menu(QStringLiteral("mnuATTRep(2)"))->setText(QStringLiteral("% ") + PresentTerm + u'/' + LateDescriptions[0]);
    for (int i = 0; i <= 2; ++i)
        Menu(QStringLiteral("mnuATTRep(%1)").arg(i))->setChecked(i == AttendanceDisplay);

    // The result format starts as the report's format, and its menu tick follows it.
    ResultFormat = ReportFormat;
    Menu(QStringLiteral("mnuERC_CA_Format(1)"))->setText(ReportLevelCaption);
    for (int i = 0; i <= 2; ++i)
        Menu(QStringLiteral("mnuERC_CA_Format(%1)").arg(i))->setChecked(i == ResultFormat);

    // The fit measurements use the printer in its own twips.
    vb::PrinterDevice &printer = vb::Printer();
    // The printer's font is set to PrinterFontName at 10 points, not bold, and its scale is reset
    // before any fit is measured.
    printer.FontName = PrinterFontName;
    printer.FontSize = 10;
    printer.FontBold = false;
    printer.ResetScale();

    lblScanning->hide();
    p3dCommAnal->hide();
    p3dEVAAnal->hide();
    p3dBlock->hide();
    p3dATTDetails->hide();
    p3dScratch->hide();
    UpdateERCGraphYellowLine();

    // These stay disabled until there is text to copy. ResetToDefaultView turns them on again
    // according to the editor and scratch pad contents.
    cmdCT->setEnabled(false);
    Menu(QStringLiteral("mnuED_CopyAll"))->setEnabled(false);
    Menu(QStringLiteral("mnuScratchAll"))->setEnabled(false);
    Menu(QStringLiteral("mnuScratchPad"))->setEnabled(false);
    Menu(QStringLiteral("mnuPreview"))->setEnabled(false);

    p3dKComm->SetCaption(QString());
    p3dKComm->hide();
    p3dSpellRet->hide();
    DisableUndoMenus();
    p3dKCommOld->hide();
    optCopyTo(3)->setChecked(true);
    pnlCopyTo->hide();
    for (vb::SpellText *box : {txtKComment, txtAddComm, txtKCommOld})
        box->SetSpellDictionaryPath(SpellDictionaryPath);

    cboCTLevel->Clear();
    cboCTLevel->setEnabled(true);
    // Codes are added from the highest index down, so list index 0 holds the last code. With
    // ModeLevelCount 3 the items are codes[3], [2], [1], [0]; the ABC list is filled the same way.
    for (int i = ModeLevelCount; i >= 0; --i)
        cboCTLevel->AddItem(ModeLevelCodes[i]);
    cboCT_ABC->Clear();
    for (int i = ReportLevelCount; i >= 0; --i)
        cboCT_ABC->AddItem(ReportLevelCodes[i]);
    // Index 0 is selected only when the list has items, since an empty table leaves the combo
    // empty.
    if (cboCTLevel->ListCount() > 0)
        cboCTLevel->SetListIndex(0);
    if (cboCT_ABC->ListCount() > 0)
        cboCT_ABC->SetListIndex(0);
    optCopyTo(2)->setEnabled(true);
    // The article follows the caption's first letter: "Achievement" gives "Students with an
    // Achievement of", "Level" gives "a Level of". An empty caption takes "a".
    const QString first = ReportLevelCaption.left(1).toUpper();
    const bool vowel = !first.isEmpty() && QStringLiteral("AEIOU").contains(first);
    optCopyTo(4)->SetCaption(QStringLiteral("Students with ") + (vowel ? QStringLiteral("an ") : QStringLiteral("a ")) +
                             vb::DataCaption(ReportLevelCaption) + QStringLiteral(" of"));

    ArrangeCommentViews(0, 0);
    p3dGenComm->hide();
    p3dFileOps->hide();
    cboFit->Clear();
    // cboFit gets the fifteen preset names from index 1; index 0 of FitPresetNames is not listed.
    for (int i = 1; i <= 15; ++i)
        cboFit->AddItem(FitPresetNames[i]);

    const int size = CommentEditorFontSize;
    const int shown = size <= 9 ? 8 : size == 10 ? 10 : 12;
    // Sizes 8 and 9 tick the 8 entry, 10 ticks 10, and 11 and 12 tick 12. Any other size, such as
    // 14, leaves all three unticked but is still applied to the boxes below.
    Menu(QStringLiteral("mnuFS8"))->setChecked(size == 8 || size == 9);
    Menu(QStringLiteral("mnuFS10"))->setChecked(size == 10);
    Menu(QStringLiteral("mnuFS12"))->setChecked(size == 11 || size == 12);
    (void)shown;
    Menu(QStringLiteral("mnuD_SaveFS"))->setText(QStringLiteral("Make the Default Font Size: ") + vb::Format(size, QStringLiteral("##")));
    for (QWidget *w : std::initializer_list<QWidget *>{txtAddComm, lstGenComment, txtKComment, txtKCommOld})
        vb::SetFontSize(w, size);

    lblZero1->SetCaption(ZeroMarkCode);
    Menu(QStringLiteral("mnuModeAsPercent"))->setChecked(ShowModeAsPercent == 1);
    Menu(QStringLiteral("mnuNumOn"))->setChecked(false);
    Menu(QStringLiteral("mnuScratchPreview"))->setChecked(false);
    txtAddComm->SetText(QString());
    RefreshCommentBankList();
    // The legend lists the placeholder characters a comment may contain and what each stands for.
    lblCodes->SetCaption(QStringLiteral(" $  First Name") + LF + QStringLiteral("@  he/she") + LF +
                         QStringLiteral("  #  his/her") + LF + QStringLiteral("  *   him/her") + LF +
                         QStringLiteral("  ~  son/daughter"));
}

void frmERC::Form_Activate()
{
    // The fit warning setting is applied at every activation. The set-up runs only once after each
    // show by an opener, because the flag is cleared straight away.
    ApplyFitWarningSetting();
    if (!m_setupPending)
        return;
    m_setupPending = false;
    m_leaving = false;
    // Modes 0 to 2 and 5 work on one mark set; every other mode combines sets.
    if (CommentScreenMode < 3 || CommentScreenMode == 5)
        SetupSingleMarkSet();
    else
        SetupCombinedMarkSets();
}

void frmERC::Form_QueryUnload(int &Cancel, int UnloadMode)
{
    // The close box leaves as "Save and Exit" does, so that the last typing is committed and a
    // refused text is offered for correction.
    if (UnloadMode == vb::vbFormControlMenu) {
        // The close box cancels the unload and leaves through SaveAndLeave(1). Any other unload
        // cause proceeds without this step.
        Cancel = 1;
        SaveAndLeave(1);
    }
}

void frmERC::Form_Unload(int &Cancel)
{
    (void)Cancel;
    // The progress callback set by CombineMarkSets is dropped before leaving, so later
    // calculations no longer write to this screen's caption.
    AcrossSetsProgress.commentCaption = nullptr;
    SaveAndLeave(0);
}

// --- Set-up --------------------------------------------------------------------------------------

void frmERC::SetupSingleMarkSet()
{
    ScreenCaptionPrefix = ClassCode + QStringLiteral(" - ") + MarkSetDescription(CurrentMarkSet) +
                          QStringLiteral(" - COMMENT SET ");
    // Only mode 5 rebuilds the class list orders for the current set and checks the category
    // weights here; the other single modes use them as they stand.
    if (CommentScreenMode == 5) {
        BuildClassListOrders(CurrentMarkSet);
        CheckCategoryWeights();
    }
    FillClassListCombo();
    Menu(QStringLiteral("mnuDisp_ATT"))->setEnabled(AttendanceLoaded == 1);
    lblAbsent->setVisible(AttendanceLoaded == 1);
    lblAbsentVal->setVisible(AttendanceLoaded == 1);

    // ERCSetup_Common builds file names from CommentFileBase and default titles from
    // DefaultSetTitleStem, so both must be set before it runs.
    CommentFileBase = SetFileBase;
    DefaultSetTitleStem = CurrentSetShortCode;
    ERCSetup_Common();
    UpdateCommentCaption();

    // The term list is built before the calculation, whose result is shown for SelectedTerm.
    ListTerms();

    CalcForSelectedTerm();
    // Mode 2 starts at the student whose position was passed in. Any start below 1 becomes the
    // first student.
    if (CommentScreenMode == 2)
        CurrentStudent = CurrentStudentPosition;
    if (CurrentStudent < 1)
        CurrentStudent = 1;

    // The scratch pad opens in preview mode, with its menu tick and caption matching.
    optCommTrend(0)->setChecked(true);
    ScratchPreviewMode = 1;
    Menu(QStringLiteral("mnuScratchPreview"))->setChecked(true);
    p3dScratch->SetCaption(QStringLiteral(" Scratch Pad (Preview)"));
    p3dScratch->show();
    ShowSummaryPanel();
    ArrangeCommentViews(1, 0);
    ShowStartingStudent();
    // Pending events are processed before dl_DfltBank_erc, so the screen is drawn before that last
    // step.
    vb::DoEvents();
    dl_DfltBank_erc();
}

// A term enters the list once, compared trimmed and ignoring case. Terms matching a row already
// listed (the "[ALL]" row too) are skipped, as are entries with weight 0. With WeightingMethod 1,
// entries in a category of weight 0 are also skipped.
void frmERC::ListTerms()
{
    Menu(QStringLiteral("mnuCalcUsing"))->setEnabled(true);
    lblBlockName->SetCaption(BlockHeading + u':');
    Menu(QStringLiteral("mnuBlk1"))->setText(QStringLiteral("&One ") + BlockHeading);
    Menu(QStringLiteral("mnuBlkALL"))->setText(QStringLiteral("[A&LL] ") + BlockHeading + u's');
    for (int i = 0; i <= 13; ++i)
        Menu(QStringLiteral("mnuBlk(%1)").arg(i))->setVisible(false);
    Menu(QStringLiteral("mnuBlkMore"))->setVisible(false);
    lstBlock->Clear();
    lstBlock->AddItem(QStringLiteral("[ALL]"));
    int listed = 0;
    for (int e = 1; e <= EntryCount; ++e) {
        const QString term = EntryTerms[e].trimmed();
        if (term.isEmpty())
            continue;
        bool known = false;
        for (int i = 0; i < lstBlock->ListCount() && !known; ++i)
            known = lstBlock->List(i).trimmed().toUpper() == term.toUpper();
        if (known)
            continue;
        if (EntryWeights[e] == 0)
            continue;
        if (WeightingMethod == 1) {
            bool zeroCategory = false;
            for (int k = 1; k <= CategoryCount; ++k)
                if (CategoryNames[k].toUpper() == EntryCategories[e].toUpper() && CategoryWeights[k] == 0)
                    zeroCategory = true;
            if (zeroCategory)
                continue;
        }
        lstBlock->AddItem(EntryTerms[e]);
        // Only the first fourteen terms get a menu slot, but every term goes into lstBlock. With
        // 16 terms, slots 0 to 13 show the first fourteen and "more ..." appears for the other
        // two.
        if (listed < 14) {
            QAction *item = Menu(QStringLiteral("mnuBlk(%1)").arg(listed));
            item->setText(EntryTerms[e]);
            item->setVisible(true);
        } else {
            Menu(QStringLiteral("mnuBlkMore"))->setVisible(true);
        }
        ++listed;
    }
}

void frmERC::SetupCombinedMarkSets()
{
    // Order 0 builds the class list orders for the combined sets rather than for one set.
    BuildClassListOrders(0);
    FillClassListCombo();
    p3dATTDetails->hide();
    Menu(QStringLiteral("mnuCalcUsing"))->setEnabled(false);
    Menu(QStringLiteral("mnuGraphYellowLine"))->setVisible(false);
    Menu(QStringLiteral("mnuYellowSep"))->setVisible(false);
    if (CurrentStudent < 1)
        CurrentStudent = 1;

    // Only mode 6 recalculates every mark set here; the other combined modes use what was already
    // calculated.
    if (CommentScreenMode == 6)
        CombineMarkSets(6);

    // The attendance view needs attendance loaded and kept in a single attendance file.
    Menu(QStringLiteral("mnuDisp_ATT"))->setEnabled(AttendanceLoaded == 1 && OneAttendanceFile == 1);
    CommentFileBase = AllSetsFileBase;
    DefaultSetTitleStem = QStringLiteral("Combined");
    ERCSetup_Common();
    // Unlike the single mode, the caption prefix is set after the common set-up.
    ScreenCaptionPrefix = ClassCode + QStringLiteral(" - COMBINED - COMMENT SET ");
    UpdateCommentCaption();

    // With no set to combine, the screen hides itself. The comment set files found or created in
    // the common set-up remain.
    if (AcrossSetsCount < 1) {
        LeaveWithoutSets();
        return;
    }

    for (vb::MSGrid *g : {grdSetMarks, grdEVASetCats}) {
        g->SetCols(3);
        // Rows follow the number of included sets, never fewer than one.
        g->SetRows(std::max<int>(AcrossSetsCount, 1));
        g->SetFixedRows(0);
        g->SetFixedCols(0);
    }
    // The three columns hold 1980, 660 and 225, 2865 in all, on both grids.
    const int widths[] = {1980, 660, 225};
    for (int c = 0; c < 3; ++c) {
        grdSetMarks->SetColWidth(c, widths[c]);
        grdEVASetCats->SetColWidth(c, widths[c]);
    }
    grdSetMarks->SetColAlignment(1, 2);
    grdEVASetCats->SetColAlignment(1, 2);
    grdEVASetCats->SetColAlignment(2, 2);
    vb::SetLeft(grdSetMarks, 120);
    SizeResultGrid(grdSetMarks, 5);

    // The first included set is the one shown when the screen opens.
    ShownCombinedSet = AcrossSetsIncluded[1];
    ScratchPreviewMode = 1;
    Menu(QStringLiteral("mnuScratchPreview"))->setChecked(true);
    p3dScratch->SetCaption(QStringLiteral(" Scratch Pad (Preview)"));
    p3dScratch->show();
    ShowSummaryPanel();
    vb::DoEvents();
    ArrangeCommentViews(1, 0);
    ShowStartingStudent();
    vb::DoEvents();
    dl_DfltBank_erc();
}

void frmERC::ShowStartingStudent()
{
    // CurrentStudent counts from 1 and list indexes from 0, so student 3 selects index 2. With
    // only two students listed, or none, the editor panel is disabled instead.
    if (CurrentStudent <= cboClassList->ListCount())
        cboClassList->SetListIndex(CurrentStudent - 1);
    else
        SetEditorPanelEnabled(false); // no student to write for: typing would go nowhere
}

void frmERC::CombineMarkSets(int16_t progressCode)
{
    // Progress code 3 reports through the transfer caption and every other code through the
    // comment caption. The hook shows each step on this window's caption, and clearing it
    // afterwards leaves no callback to this screen.
    auto &caption = progressCode == 3 ? AcrossSetsProgress.transferCaption : AcrossSetsProgress.commentCaption;
    caption = [this](const QString &text) { SetCaption(text); };
    CalcAllMarkSets(progressCode);
    caption = nullptr;
    // The alert is shown at every opening: the screen keeps no memory of it.
    int16_t alertShown = 0;
    CheckCombinedSetWeights(alertShown);
    CalcAcrossSets();
}

void frmERC::LeaveWithoutSets()
{
    // m_leaving is set before Hide. The main form is shown again only when ScreenCode is 8.
    m_leaving = true;
    Hide();
    if (ScreenCode == 8)
        if (vb::Form *main = vb::Form::MainForm())
            main->Show();
}

void frmERC::ERCSetup_Common()
{
    // When the index cannot be read, CurrentCommentSet is 0 or less, and the set files are looked
    // for one number at a time.
    LoadCommentIndex(CommentFileBase);
    CommentTextFileName = CommentFileBase + QStringLiteral(".TXT");
    if (CurrentCommentSet <= 0) {
        // Set files of the scope without a readable index: the index is rebuilt from the files
        // found, and none of them is written over.
        int found[MaxCommentSets + 1] = {};
        int lowest = 0, highest = 0;
        for (int n = 1; n <= MaxCommentSets; ++n) {
            // CommentFileExists reports through ReplyCode, which is 1 when the file is there.
            CommentFileExists(CommentFileBase + QStringLiteral(".R") + QString::number(n));
            if (ReplyCode == 1) {
                found[n] = 1;
                if (lowest == 0)
                    lowest = n;
                highest = n;
            }
        }
        // The probes leave ReplyCode as the last one set it, so it is cleared before going on.
        ReplyCode = 0;
        // The count becomes the highest number found, gaps included, each set gets a default
        // title, and the lowest set is opened. With only .R2 and .R5 present, the count is 5, the
        // titles run "Set 1" to "Set 5", and set 2 opens.
        if (lowest > 0) {
            CommentSetCount = int16_t(highest);
            for (int n = 1; n <= highest; ++n) {
                CommentSetTitles[n] = DefaultSetTitleStem + QStringLiteral(" - Set ") + QString::number(n);
                CommentSetFitMode[n] = 0;
            }
            CurrentCommentSet = OpenCommentSet = int16_t(lowest);
            SaveCommentIndex(CommentFileBase);
            LoadCommentSet();
        } else {
            // With no set file at all, an empty set 1 is made. Every student's comment is cleared,
            // the set is saved before the index, and FirstSetPending records that this set is new.
            CurrentCommentSet = OpenCommentSet = 1;
            CommentSetFitMode[1] = 0;
            FirstSetPending = 1;
            CommentSetCount = 1;
            CommentSetFileName = CommentFileBase + QStringLiteral(".R1");
            CommentSetTitles[1] = DefaultSetTitleStem + QStringLiteral(" - Set 1");
            cboERCIndex->Clear();
            cboERCIndex->AddItem(CommentSetTitles[1]);
            for (int s = 0; s < StudentStride; ++s)
                StudentComments[s].clear();
            StudentCommentsLoaded = 1;
            SaveCommentSet();
            SaveCommentIndex(CommentFileBase);
            SetEditorPanelEnabled(true);
        }
        (void)found;
    } else {
        OpenCommentSet = CurrentCommentSet;
        // The set opened is clamped to the count when the count is above 0. With count 3 and
        // current set 5, set 3 opens while CurrentCommentSet stays 5.
        if (CommentSetCount < OpenCommentSet && CommentSetCount > 0)
            OpenCommentSet = CommentSetCount;
        LoadFitPanel(OpenCommentSet);
        LoadCommentSet();
    }
    // Set 0 is read as set 1. Fit mode 0 uses CommentFontName and any other mode uses FitFontName.
    // The font follows CurrentCommentSet even when a different set was opened.
    const int set = std::max<int>(CurrentCommentSet, 1);
    const QString fontName = CommentSetFitMode[set] == 0 ? CommentFontName : FitFontName;
    for (QWidget *w : std::initializer_list<QWidget *>{txtKComment, txtAddComm, txtKCommOld})
        vb::SetFontName(w, fontName);
}

void frmERC::ShowCommentSetNumber(int16_t n) { lblERCSetID->SetCaption(QStringLiteral("Comment Set: ") + QString::number(n)); }

void frmERC::ShowSummaryPanel()
{
    p3dATTDetails->hide();
    p3dBlock->hide();
    Menu(QStringLiteral("mnuDisp_ATT"))->setChecked(false);
    Menu(QStringLiteral("mnuDisp_Cat"))->setChecked(true);
    AttendanceDetailsOpen = 0;
    // Single modes show the p3dCommAnal panel and combined modes the p3dEVAAnal panel, never both.
    // The attendance and term panels are hidden.
    const bool single = CommentScreenMode < 3 || CommentScreenMode == 5;
    p3dCommAnal->setVisible(single);
    p3dEVAAnal->setVisible(!single);
}

void frmERC::ShowTermList()
{
    p3dCommAnal->hide();
    p3dBlock->show();
}

void frmERC::CalcForSelectedTerm()
{
    // "[ALL]" is held in a named QString and passed as the second argument to CalcMarkSet.
    QString all = QStringLiteral("[ALL]");
    CalcMarkSet(SelectedTerm, all, 0);
    lblBlock->SetCaption(SelectedTerm);
    ListTermCategories();
}

void frmERC::RecalcAndShowSummary()
{
    // With no term chosen, the calculation covers all terms.
    if (SelectedTerm.isEmpty())
        SelectedTerm = QStringLiteral("[ALL]");
    CalcForSelectedTerm();
    ShowStudentSummary();
    RefreshStudentView();
    p3dBlock->hide();
    p3dCommAnal->show();
}

void frmERC::ResetToDefaultView()
{
    PreviewShown = 0;
    SecondViewShown = 0;
    LargeEditor = 0;
    ArrangeCommentViews(1, 0);
    ApplyEditorSize();
    for (const char *name : {"mnuED_BigEdit", "mnuBigEdit", "mnuPreview", "mnuDCompare", "mnuDNotes"})
        Menu(QString::fromLatin1(name))->setEnabled(true);
    p3dScratch->SetCaption(ScratchPreviewMode == 1 ? QStringLiteral(" Scratch Pad (Preview)")
                                                   : QStringLiteral(" Scratch Pad"));
    // Copy To is enabled only while the editor holds text, and the scratch pad's copy only while
    // the scratch pad does.
    const bool editor = !txtKComment->Text().isEmpty();
    cmdCT->setEnabled(editor);
    Menu(QStringLiteral("mnuED_CopyAll"))->setEnabled(editor);
    const bool scratch = !txtAddComm->Text().isEmpty();
    cmdScratchCopyTo->setEnabled(scratch);
    Menu(QStringLiteral("mnuScratchAll"))->setEnabled(scratch);
    txtKComment->setEnabled(true);
    cboClassList->setEnabled(true);
    spnERC->setEnabled(true);
}

// Option 0 of the trend choice is selected.
void frmERC::SelectAllTrend() { optCommTrend(0)->setChecked(true); }

} // namespace QZ07_98
