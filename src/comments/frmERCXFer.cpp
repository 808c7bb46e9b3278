// The transfer-mode comment screen itself: its controls and menus, loading and placement, the
// set-ups of one mark set and of the combined mark sets, the window and panel captions, the shown
// student, and leaving.
#include "comments/frmERCXFer.h"

#include "core/calc/across_sets.h"
#include "core/calc/calculation.h"
#include "core/calc/combined_weights.h"
#include "core/class_orders.h"
#include "core/class_tables.h"
#include "core/comment_bank.h"
#include "core/comment_files.h"
#include "core/comment_tables.h"
#include "core/markset_tables.h"
#include "core/program_config.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "ui/attendance_details_panel.h"
#include "platform/application.h"
#include "platform/charts.h"
#include "platform/help.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

namespace QZ07_98 {

namespace {

constexpr int WindowWidth = 9600, WindowHeight = 4035;

bool SingleSetMode() { return CommentScreenMode < 3 || CommentScreenMode == 5; }

QString MarkSetDescription(int set) { return MarkSetTable[2 * MarkSetStride + set]; }

} // namespace

frmERCXFer::frmERCXFer() : frmERC(QStringLiteral("frmERCXFer"))
{
    vb::SetHelpPlace(this, QStringLiteral("evaluation.html"), QStringLiteral("transfer-comments"));
    CategoryGridWidths[0] = 990;
    CategoryGridWidths[1] = 480;
    CategoryGridRows = 6;
    SetCategoryGridWidths[0] = 1395;
    SetCategoryGridWidths[1] = 480;
    SetCategoryGridRows = 4;

    cmdBank = vb::NewButton(p3dKComm, QStringLiteral("cmdBank"), QStringLiteral("Ban&k"), 0, 0, 780, 255);
    cmdCloseScratch = vb::NewButton(p3dScratch, QStringLiteral("cmdCloseScratch"), QStringLiteral("X"), 0, 0, 255, 240);
    cmdCloseCalcUsing = vb::NewButton(p3dBlock, QStringLiteral("cmdCloseCalcUsing"), QStringLiteral("X"), 0, 0, 255, 240);
    // The scratch text sits on the scratch pad, a side view of its own.
    txtAddComm->setParent(p3dScratch);
    connect(cmdCloseScratch, &vb::CommandButton::Click, this, vb::Guarded([this] { cmdCloseScratch_Click(); }));
    connect(cmdCloseCalcUsing, &vb::CommandButton::Click, this, vb::Guarded([this] { cmdCloseCalcUsing_Click(); }));
    AdjustMenus();
    ConnectDisplayCommands();
    LayOut();
    ArrangeSpellCheck();
}

// The comment screen's menus, as this screen names and offers them.
void frmERCXFer::AdjustMenus()
{
    auto item = [this](const char *name) { return Menu(QString::fromLatin1(name)); };
    const struct {
        const char *name;
        const char *caption;
        const char *keys;
    } renamed[] = {
        {"mnuERCNew", "Make a &New Comment Set", "Ctrl+N"},
        {"mnuERCOpen", "&Open a Different Comment Set", "Ctrl+O"},
        {"mnuERCSave", "&Save ", "Ctrl+S"},
        {"mnuERCSaveAs", "Save &As", "Ctrl+A"},
        {"mnuExportTxt", "E&xport as a Text File", "Ctrl+T"},
        {"mnuShowAs", "Show Results as ...", ""},
        {"mnuGraphYellowLine", "Yellow line on Trends Graph", ""},
        {"mnuSpell", "&Spell Check", ""},
        {"mnuBank", "Comment &Banks", ""},
    };
    for (const auto &r : renamed) {
        item(r.name)->setText(QString::fromLatin1(r.caption));
        if (*r.keys)
            item(r.name)->setShortcut(QKeySequence(QString::fromLatin1(r.keys)));
    }
    // No text import, Copy To, preview or scratch pad menu on this screen.
    for (const char *name : {"mnuImportTxt", "mnuED_CopyAll", "mnuED_XCopyAll", "mnuPreview", "mnuScratchPad", "mnuMCFAdd"})
        item(name)->setVisible(false);
    // "Mode as %" belongs to the results formats here.
    QAction *modeAsPercent = item("mnuModeAsPercent");
    item("mnuDisplay")->menu()->removeAction(modeAsPercent);
    item("mnuShowAs")->menu()->addAction(modeAsPercent);

    QAction *scratch = menus->Add(QStringLiteral("mnuDisplay"), QStringLiteral("mnuDispAdd"), QStringLiteral("Scratch &Pad"));
    scratch->setCheckable(true);
    QMenu *view = item("mnuDisplay")->menu();
    view->removeAction(scratch);
    view->insertAction(item("mnuDCompare"), scratch);
    QAction *showBank =
        menus->Add(QStringLiteral("mnuBank"), QStringLiteral("mnuShowBank"), QStringLiteral("&Show the Current Bank"));
    QMenu *bank = item("mnuBank")->menu();
    bank->removeAction(showBank);
    bank->insertAction(item("mnuMCFOpen"), showBank);
    OnMenu("mnuDispAdd", [this] { mnuDispAdd_Click(); });
    // Opening the Comment Banks menu stores the editor's text as the other menus do.
    connect(bank, &QMenu::aboutToShow, this, vb::Guarded([this] { CommitBeforeMenu(); }));
}

void frmERCXFer::SetCommandEnabled(const QString &name, bool enabled)
{
    if (name == QStringLiteral("cmdBank"))
        cmdBank->setEnabled(enabled);
    else if (QAction *a = Menu(name))
        a->setEnabled(enabled);
}

// --- Loading -------------------------------------------------------------------------------------

void frmERCXFer::Form_Load()
{
    frmERC::Form_Load();
    FirstSetPending = 0;
    SecondViewShown = 0;
    LargeEditor = 1;
    SecondSetKind = 0;
    UndoStamp.clear();
    SetFixedSizeTwips(WindowWidth, WindowHeight);
    optFitMode(0)->SetCaption(vb::DataCaption(ProductName));
    // Bottom centre: the report-card program keeps the screen above the window.
    const QSize screen = vb::ScreenSizeTwips();
    move(vb::Px((screen.width() - WindowWidth) / 2.0), vb::Px(screen.height() - WindowHeight));

    Menu(QStringLiteral("mnuExportTxt"))->setText(QStringLiteral("E&xport as a Text File"));
    txtMaxChar->SetText(QStringLiteral("100"));
    lblScanning->hide();
    for (QWidget *w : std::initializer_list<QWidget *>{p3dKComm, p3dSpellRet, p3dFileOps, p3dKCommOld, p3dGenComm,
                                                       p3dCommAnal, p3dEVAAnal, p3dBlock, p3dATTDetails, p3dScratch})
        w->hide();
    Menu(QStringLiteral("mnuDisp_Cat"))->setChecked(true);
    DisableUndoCommands();
    PrepareDisplayMenus();
    PrepareBankPanel();
    ArrangeCommentArea(0);
    p3dGenComm->hide();
}

// Places every control of the compact window; the comment screen built them for its own size.
void frmERCXFer::LayOut()
{
    // Editor panel: the name at its top left, the set and fit at its top right, the buttons
    // beside the editor.
    vb::Move(p3dKComm, 120, 60, 6855, 1740);
    p3dKComm->SetAlignment(3);
    vb::Move(lblKName, 120, 60, 3600, 255);
    vb::Move(txtKComment, 120, 300, 5790, 1335);
    vb::Move(lblScanning, 120, 300, 5790, 1335);
    int top = 300;
    for (QWidget *b : std::initializer_list<QWidget *>{cmdCopy, cmdCommPaste, cmdFit, cmdScan, cmdBank}) {
        vb::Move(b, 5985, top, 780, 255);
        top += 270;
    }
    // The comment screen's Clear button, Copy To and help button have no place here.
    m_unused = std::make_unique<QWidget>();
    for (QWidget *w : std::initializer_list<QWidget *>{cmdClear, cmdCT, cmdHelp, pnlCopyTo, cmdScratchCopyTo})
        w->setParent(m_unused.get());
    lblYelLineStat->hide();

    // The student choice above the right-hand place.
    vb::Move(cboClassList, 7020, 60, 2160, 315);
    vb::Move(spnERC, 9195, 45, 255, 345);

    vb::Move(p3dSpellRet, 120, 60, 6855, 1710);
    vb::Move(p3dKCommOld, 120, 1830, 6855, 1770);
    vb::Move(txtKCommOld, 120, 300, 5790, 1335);
    vb::Move(cmdOldCopy, 5985, 300, 780, 255);
    vb::Move(cmdOldClose, 5985, 570, 780, 255);
    vb::Move(p3dGenComm, 120, 1830, 6855, 1770);
    vb::Move(lstGenComment, 120, 240, 5340, 1395);
    vb::Move(lblCodes, 5580, 240, 1155, 1335);
    LayOutFileOpsPanel();
    LayOutRightPanels();
    LayOutBankPanel();
    LayOutScratchPad();
}

void frmERCXFer::LayOutRightPanels()
{
    const int left = 7020, top = 420, width = 2415, height = 3165;
    for (QWidget *p : std::initializer_list<QWidget *>{p3dCommAnal, p3dEVAAnal, p3dBlock, p3dATTDetails, p3dScratch})
        vb::Move(p, left, top, width, height);

    // Single-set summary: the term, the category grid with the counts beside it, the absence
    // figures below the counts, the trend graph at the foot.
    vb::Move(lblBlockName, 120, 270, 900, 255);
    vb::Move(lblBlock, 1020, 270, 1275, 255);
    vb::Move(grdCommCat, 120, 555, 1800, 255);
    vb::Move(lblVoidel1, 1950, 555, 240, 255);
    vb::Move(lblVoidel, 2190, 555, 195, 255);
    vb::Move(lblZero1, 1950, 810, 240, 255);
    vb::Move(lblZero, 2190, 810, 195, 255);
    vb::Move(lblAvg, 1935, 1080, 450, 255);
    vb::Move(lblAbsent, 1950, 1410, 435, 255);
    vb::Move(lblAbsentVal, 1935, 1665, 450, 255);
    vb::Move(optCommTrend(0)->parentWidget(), 120, 2100, 2175, 255);
    vb::Move(PegoERC_Trends, 120, 2370, 2175, 720);
    PegoERC_Trends->hide();

    // Combined summary: the overall result, the set grid and the chosen set's categories.
    vb::Move(lblSetCount, 120, 270, 840, 255);
    vb::Move(lblCombMode, 960, 270, 540, 255);
    vb::Move(lblEVAOvrVal, 1500, 270, 795, 255);
    vb::Move(grdSetMarks, 120, 540, 2175, 1200);
    vb::Move(lblEVASetName, 120, 1770, 1500, 255);
    vb::Move(lblCatCount, 1620, 1770, 675, 255);
    vb::Move(grdEVASetCats, 120, 2040, 2175, 1000);

    // Term choice and scratch pad, each with its "X" in the top right corner.
    vb::Move(lstBlock, 120, 300, 2175, 2295);
    vb::Move(cmdBlockOkay, 120, 2700, 1020, 375);
    vb::Move(cmdBlockCancel, 1275, 2700, 1020, 375);
    vb::Move(cmdCloseCalcUsing, width - 375, 30, 255, 240);
    p3dScratch->SetCaption(QStringLiteral(" Scratch Pad"));
    txtAddComm->show();
    vb::Move(cmdCloseScratch, width - 375, 30, 255, 240);
}

// --- Set-up --------------------------------------------------------------------------------------

void frmERCXFer::SetupSingleMarkSet()
{
    ScreenCaptionPrefix = ClassCode + QStringLiteral(" - ") + MarkSetDescription(CurrentMarkSet) +
                          QStringLiteral(" - COMMENT SET ");
    if (CommentScreenMode == 1 || CommentScreenMode == 5) {
        BuildClassListOrders(CurrentMarkSet);
        CheckCategoryWeights();
    }
    FillClassList();
    SetCommandEnabled(QStringLiteral("mnuDisp_ATT"), AttendanceLoaded == 1);
    lblAbsent->setVisible(AttendanceLoaded == 1);
    lblAbsentVal->setVisible(AttendanceLoaded == 1);

    CommentFileBase = SetFileBase;
    DefaultSetTitleStem = CurrentSetShortCode;
    ERCSetup_Common();
    UpdateCommentCaption();

    // The term heading, the term items and the term list of the mark set.
    ListTerms();
    CalcForSelectedTerm();

    CurrentStudent = CurrentStudentPosition > 0 ? CurrentStudentPosition : int16_t(1);
    optCommTrend(0)->setChecked(true);
    ShowFirstStudent();
}

void frmERCXFer::SetupCombinedMarkSets()
{
    BuildClassListOrders(0);
    FillClassList();
    p3dATTDetails->hide();
    CommentFileBase = AllSetsFileBase;
    Menu(QStringLiteral("mnuCalcUsing"))->setEnabled(false);
    Menu(QStringLiteral("mnuGraphYellowLine"))->setVisible(false);
    Menu(QStringLiteral("mnuYellowSep"))->setVisible(false);
    if (CurrentStudent < 1)
        CurrentStudent = 1;

    if (CommentScreenMode == 3)
        CombineMarkSets(3);
    if (AttendanceLoaded == 1 && OneAttendanceFile == 1)
        SetCommandEnabled(QStringLiteral("mnuDisp_ATT"), true);

    DefaultSetTitleStem = QStringLiteral("Combined");
    ERCSetup_Common();
    ScreenCaptionPrefix = ClassCode + QStringLiteral(" - COMBINED - COMMENT SET ");
    UpdateCommentCaption();

    if (AcrossSetsCount < 1) {
        // No mark set has both entries and a weight: the window goes without a word.
        LeaveWithoutSets();
        return;
    }

    for (vb::MSGrid *g : {grdSetMarks, grdEVASetCats}) {
        g->SetCols(3);
        g->SetFixedRows(0);
        g->SetFixedCols(0);
        for (int c = 0; c < 3; ++c)
            g->SetColWidth(c, SetCategoryGridWidths[c]);
    }
    grdSetMarks->SetRows(AcrossSetsCount);
    grdSetMarks->SetColAlignment(1, vb::gridAlignCenter);
    grdSetMarks->SetRow(0);
    grdSetMarks->SetCol(1);
    vb::Move(grdSetMarks, 120, 540, 2175, 255);
    SizeResultGrid(grdSetMarks, 5);
    grdEVASetCats->SetColAlignment(1, vb::gridAlignCenter);
    grdEVASetCats->SetColAlignment(2, vb::gridAlignCenter);
    vb::Move(grdEVASetCats, 120, 2040, 2175, 255);

    ShownCombinedSet = AcrossSetsIncluded[1];
    ShowFirstStudent();
}

void frmERCXFer::ShowFirstStudent()
{
    ScratchPreviewMode = 1;
    ShowSummaryView();
    ArrangeCommentArea(1);
    ApplyEditorSize();
    ShowStartingStudent();
}

// --- Captions ------------------------------------------------------------------------------------

void frmERCXFer::UpdateCommentCaption()
{
    const char *const together[] = {"mnuEdit", "mnuDisplay", "mnuSpell", "mnuExportTxt", "mnuERCSave",
                                    "mnuERCSaveAs", "mnuFit",    "mnuCompare"};
    const bool loaded = OpenCommentSet > 0;
    for (const char *name : together)
        SetCommandEnabled(QString::fromLatin1(name), loaded);
    p3dGenComm->setEnabled(loaded);
    SetEditorPanelEnabled(loaded);
    if (!loaded) {
        SetCaption(ScreenCaptionPrefix + QStringLiteral(": No Set Loaded"));
        Menu(QStringLiteral("mnuExportTxt"))->setText(QStringLiteral("Ex&port for Transfer to a Report"));
        Menu(QStringLiteral("mnuSetXAll"))->setText(QStringLiteral("&Clear ALL comments"));
        return;
    }
    const int set = OpenCommentSet;
    const QString lead = QStringLiteral("Set: ") + QString::number(set);
    switch (CommentSetFitMode[set]) {
    case 0:
        p3dKComm->SetCaption(lead + QStringLiteral(" - Fit: ") + ProductName + QStringLiteral("  "));
        break;
    case 1:
        p3dKComm->SetCaption(lead + QStringLiteral(" - Fit: ") + QString::number(CommentSetFrameWidth[set]) +
                             QStringLiteral(" mm, ") + QString::number(CommentSetFrameLines[set]) +
                             QStringLiteral(" ln, ") + QString::number(CommentSetFontSize[set]) + QStringLiteral(" pt  "));
        break;
    default:
        // The character count, as every change of the editor's text shows it.
        frmERC::txtKComment_Change();
        break;
    }
    const QString title = CommentSetTitles[set];
    SetCaption(ScreenCaptionPrefix + QString::number(set) + QStringLiteral(": ") + title);
    Menu(QStringLiteral("mnuSetXAll"))->setText(QStringLiteral("Clear A&LL Comments in [") + vb::DataCaption(title) + u']');
    Menu(QStringLiteral("mnuRestore"))->setText(QStringLiteral("&Restore Original [") + vb::DataCaption(title) + u']');
}


// --- The shown student ---------------------------------------------------------------------------

void frmERCXFer::SetCurrentStudent()
{
    ShownStudent = StudentOrder[CurrentStudent];
    const QString last = StudentLastNames[ShownStudent], first = StudentFirstNames[ShownStudent];
    ShownStudentName = last + QStringLiteral(", ") + first;
    // Levels and modes leave room beside the name only for the initial.
    if (ShownStudentName.length() > 20 || ResultFormat != 0)
        ShownStudentName = last + QStringLiteral(", ") + first.left(1) + u'.';
    lblKName->SetCaption(ShownStudentName);
    if (SingleSetMode())
        ShowStudentSummary();
    if (SingleSetMode() || OneAttendanceFile == 1)
        ShowAttendanceFigures();
    PrepareFitBudget();
    CaptionStudentCommands();
}

// --- Editing and leaving -------------------------------------------------------------------------

void frmERCXFer::txtKComment_Change()
{
    frmERC::txtKComment_Change();
    SetCommandEnabled(QStringLiteral("mnuED_AddBank"),
                      !txtKComment->Text().isEmpty() && BankCount < 10000 && BankLoaded != 0);
}

void frmERCXFer::LeaveCommentScreen(int16_t commitFirst)
{
    ReplyCode = 0;
    if (commitFirst == 1 && !CommitBeforeLeaving())
        return;
    if (UserConfigChanged > 0)
        SaveUserConfig();
    bool saved = true;
    if (CommentsChanged > 0)
        saved = SaveCommentSet();
    // A screen that was loaded but never set up has no scope to write.
    if (!CommentFileBase.isEmpty())
        SaveCommentIndex(CommentFileBase);
    // A set that could not be written keeps the screen open when the teacher leaves, so that the
    // comments are not dropped with it; the save is tried again at the next exit.
    if (!saved && commitFirst == 1) {
        FocusEditor();
        return;
    }
    // The main window refreshes when it takes over again, and unloads this window then.
    NextAction = 0;
    HideAndReturn();
}

void frmERCXFer::ShowScratchPad()
{
    for (QWidget *p : std::initializer_list<QWidget *>{p3dCommAnal, p3dEVAAnal, p3dATTDetails, p3dBlock})
        p->hide();
    Menu(QStringLiteral("mnuDisp_Cat"))->setChecked(false);
    Menu(QStringLiteral("mnuDisp_ATT"))->setChecked(false);
    AttendanceDetailsOpen = 0;
    p3dScratch->show();
    p3dScratch->raise();
    Menu(QStringLiteral("mnuDispAdd"))->setChecked(true);
}

void frmERCXFer::ResetToDefaultView()
{
    SecondViewShown = 0;
    LargeEditor = 0;
    ArrangeCommentArea(1);
    ApplyEditorSize();
    for (const char *name : {"mnuED_BigEdit", "mnuBigEdit", "mnuDCompare", "mnuDNotes"})
        Menu(QString::fromLatin1(name))->setEnabled(true);
    txtKComment->setEnabled(true);
    cboClassList->setEnabled(true);
    spnERC->setEnabled(true);
}

void frmERCXFer::ToggleLargeEditor()
{
    LargeEditor = LargeEditor == 1 ? 0 : 1;
    SecondViewShown = 0;
    ArrangeCommentArea(1);
    ApplyEditorSize();
}

void frmERCXFer::cmdOldClose_Click()
{
    SecondViewShown = 0;
    ArrangeCommentArea(1);
}

} // namespace QZ07_98
