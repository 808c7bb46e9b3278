// The main window's commands: the buttons of the class and mark-set panels, the buttons of the
// chooser and delete panels, and the nine menus. A command opens another window in a stated
// mode, switches one of the main window's own panels, or runs a small command in place.
#include "app/frmMain.h"

#include "core/class_tables.h"
#include "core/companions.h"
#include "core/entry_sections.h"
#include "core/markset_tables.h"
#include "core/open_class_changes.h"
#include "core/page_footer.h"
#include "core/program_config.h"
#include "core/shared_values.h"
#include "core/window_codes.h"
#include "platform/application.h"
#include "platform/help.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/shell.h"

#include <QApplication>
#include <QMenu>
#include <QStyle>

namespace QZ07_98 {

namespace {

// Maps HandheldKind to the window of the chosen handheld companion. 1 gives the PalmOS window and
// 2 the Pocket PC one. Any other value, including 0, gives an empty name, which callers read as
// "no companion".
QString HandheldWindow()
{
    if (HandheldKind == 1)
        return QStringLiteral("frmHVLPalm");
    if (HandheldKind == 2)
        return QStringLiteral("frmHVLPocket");
    return QString();
}

} // namespace

// Opens a window by name without going through OpenFromMain, so the main panels stay as they are.
void frmMain::OpenKeepingPanels(const QString &window, int16_t screenCode)
{
    // ScreenCode is set before the window is shown so that it is already in place. When
    // ShowWindowNamed reports failure it is put back to 0, so a failed open leaves no screen code
    // behind.
    ScreenCode = screenCode;
    if (!ShowWindowNamed(window))
        ScreenCode = 0;
}

// mnuHVL and mnuCLGod are only ever switched off here, never on. The delete, default, undelete and
// help items are set either way from the current state.
void frmMain::UpdateCommandStates()
{
    // The handheld exchange: with no companion the button only tells so, and the menu item is off.
    if (HandheldWindow().isEmpty())
        Enable(QStringLiteral("mnuHVL"), false);

    // "&UnDelete Names" counts the class's active students as the class panel does.
    if (StudentCount == ActiveStudentCount)
        Enable(QStringLiteral("mnuCLGod"), false);

    // A class's only mark set cannot be deleted: there would be nothing left to open.
    const bool classOpen = StudentCount > 0 && NewClassInProgress != 1;
    // Example: a class of 25 students, not a new one, with MarkSetCount 1 gives false. The menu
    // item and both delete buttons go off. With MarkSetCount 2 they come on.
    const bool several = classOpen && MarkSetCount >= 2;
    Enable(QStringLiteral("mnuXMSet"), several);
    cmdXMSet->setEnabled(several);
    cmdXMSet_Linux->setEnabled(several);
    // Making a default also needs a current mark set. CurrentMarkSet 0 keeps the item off even
    // when the class has several sets.
    Enable(QStringLiteral("mnuSFDefault"), several && CurrentMarkSet >= 1);
    // Bringing a deleted set back needs room for one more of the class's 100 sets.
    Enable(QStringLiteral("mnuUNXMSet"), classOpen && !DeletedMarkSets.isEmpty() && MarkSetCount < MaxMarkSets);

    // The manual is not part of every installation; without it its items would lead nowhere.
    const bool help = vb::ManualPresent();
    // The three help items share one test, so they are all on or all off together.
    for (const char *m : {"mnuHelpContent", "mnuHelpSearch", "mnuHelpOnHelp"})
        Enable(QString::fromLatin1(m), help);
}

void frmMain::BuildCommands()
{
    // The 1-based row of the class list. With no selection (ListIndex -1) it gives row 1. Example:
    // ListIndex 4 gives 5.
    auto row = [this]() -> int16_t {
        const int i = lstCLMain->ListIndex();
        return int16_t(i < 0 ? 1 : i + 1);
    };
    // Turns the list row into a student number through StudentOrder, which is indexed from 1.
    // ListIndex 0 reads StudentOrder[1]. No selection, or a row at or beyond SetStudentCount,
    // gives 0.
    auto selected = [this]() -> int16_t {
        const int i = lstCLMain->ListIndex();
        return i >= 0 && i < SetStudentCount ? StudentOrder[i + 1] : int16_t(0);
    };
    // Menu handlers are wrapped in vb::Guarded. Button handlers connected by onClick call the
    // handler directly.
    auto onMenu = [this](const char *name, std::function<void()> handler) {
        connect(Menu(QString::fromLatin1(name)), &QAction::triggered, this, vb::Guarded(handler));
    };
    auto onClick = [this](vb::CommandButton *b, std::function<void()> handler) {
        connect(b, &vb::CommandButton::Click, this, [handler] { handler(); });
    };
    // The edit mode is stored first, so it is in place when frmCLEdit opens under screen code 10.
    auto classEditor = [this](int16_t mode) {
        ClassEditMode = mode;
        OpenFromMain(QStringLiteral("frmCLEdit"), 10);
    };
    auto markSetEditor = [this](int16_t mode) {
        MarkSetEditMode = mode;
        OpenFromMain(QStringLiteral("frmMarkSet"), 15);
    };
    // Unlike the other openers, the setup window goes through OpenKeepingPanels, so the main
    // panels are not touched. SetupPage picks the page it shows.
    auto setup = [this](int16_t page) {
        SetupPage = page;
        OpenKeepingPanels(QStringLiteral("frmSetUp"), 18);
    };
    auto skills = [this](int16_t page) {
        LearningSkillsPage = page;
        OpenFromMain(QStringLiteral("frmLS"), 26);
    };
    auto open = [this](const char *window, int16_t code) { OpenFromMain(QString::fromLatin1(window), code); };
    // The about window opens modeless, with screen code 24. AboutPanel 1 is used by the news items
    // and 0 by the about items. The screen code goes back to 0 if the window cannot be shown.
    auto about = [this](int16_t panel) {
        ScreenCode = 24;
        AboutPanel = panel;
        if (!ShowWindowNamed(QStringLiteral("frmAbout"), vb::vbModeless))
            ScreenCode = 0;
    };

    // --- The chooser and delete panels' own controls -------------------------------------------
    // Their captions (" MARK SETS for ...", " DELETE A MARK SET", the classes) stand above the lists.
    for (vb::Panel3D *panel : {p3dMkSets, pnlXMSets, p3dMoreClasses})
        panel->SetAlignment(0);
    // One icon object serves both open buttons.
    const QIcon openIcon = QApplication::style()->standardIcon(QStyle::SP_DialogOpenButton);
    // Layout of the three panels: each picture button sits at left 5700 with its caption label at
    // 6405. The text buttons share top 1800 and are spaced 1740 apart (5700, 7440, 9180), each
    // 1575 wide.
    auto pictureButton = [](QWidget *panel, const char *name, const QIcon &icon, int left, int top) {
        auto *b = new vb::CommandButton(panel, QString::fromLatin1(name));
        b->setIcon(icon);
        vb::Move(b, left, top, 615, 555);
        return b;
    };
    auto button = [](QWidget *panel, const char *name, const char *caption, int left, int top) {
        auto *b = new vb::CommandButton(panel, QString::fromLatin1(name), QString::fromUtf8(caption));
        vb::Move(b, left, top, 1575, 420);
        return b;
    };
    auto label = [](QWidget *panel, const char *name, const char *caption, int left, int top, int width) {
        auto *l = new vb::Label(panel, QString::fromLatin1(name), QString::fromUtf8(caption));
        vb::Move(l, left, top, width, 255);
        return l;
    };
    // The picture button and its _Linux text twin are wired below to the same handler, so either
    // one opens the chosen class.
    cmdMCOpen = pictureButton(p3dMoreClasses, "cmdMCOpen", openIcon, 5700, 1080);
    lblMCOpen = label(p3dMoreClasses, "lblMCOpen", "Open", 6405, 1230, 900);
    cmdMCOpen_Linux = button(p3dMoreClasses, "cmdMCOpen_Linux", "&Open", 5700, 1800);
    cmdMCCancel = button(p3dMoreClasses, "cmdMCCancel", "Cancel", 7440, 1800);
    lblMCHelp = label(p3dMoreClasses, "lblMCHelp", "Open a class by double clicking on its description.", 180,
                      3390, 11295);

    cmdMoreLoad = pictureButton(p3dMkSets, "cmdMoreLoad", openIcon, 5700, 1080);
    lblMoreLoad = label(p3dMkSets, "lblMoreLoad", "Open", 6405, 1230, 900);
    cmdMoreLoad_Linux = button(p3dMkSets, "cmdMoreLoad_Linux", "Ope&n", 5700, 1800);
    cmdMakeDflt = button(p3dMkSets, "cmdMakeDflt", "Make Default", 7440, 1800);
    cmdMoreCancel = button(p3dMkSets, "cmdMoreCancel", "Cancel", 9180, 1800);
    lblMoreSets = label(p3dMkSets, "lblMoreSets", "Open a Mark Set by double clicking on its description.", 180,
                        3390, 11295);

    cmdXMSet = pictureButton(pnlXMSets, "cmdXMSet", QApplication::style()->standardIcon(QStyle::SP_TrashIcon),
                             5700, 1080);
    lblXMSet2 = label(pnlXMSets, "lblXMSet2", "Delete", 6405, 1230, 900);
    cmdXMSet_Linux = button(pnlXMSets, "cmdXMSet_Linux", "Delete", 5700, 1800);
    cmdXMSetCancel = button(pnlXMSets, "cmdXMSetCancel", "Cancel", 7440, 1800);
    lblXMSet = label(pnlXMSets, "lblXMSet", "Click on a Mark Set to select it.", 180, 3390, 11295);
    CMDialog1 = new vb::CommonDialog(this, QStringLiteral("CMDialog1"));

    // --- Class panel ---------------------------------------------------------------------------
    onClick(cmdEditKid, [=, this] {
        // SelectedStudentRow keeps the raw ListIndex, which is -1 when nothing is selected.
        // SelectedStudent holds the student number, or 0.
        SelectedStudent = selected();
        SelectedStudentRow = int16_t(lstCLMain->ListIndex());
        classEditor(1);
    });
    onClick(cmdEmail, [=, this] { classEditor(6); });
    onClick(cmdPrintClassList, [=, this] { open("frmKidNotes", 23); });
    onClick(cmdAttend, [=, this] { open("frmAttend", 5); });
    onClick(cmdSeatPlan, [=, this] { open("frmSeatingPlan", 6); });
    onClick(cmdPrintForms, [=, this] { open("frmPrintClass", 4); });
    onClick(cmdEVC, [=, this] { open("frmEVC", 1); });
    // One lambda serves both the cmdEVI button and the mnuEVI menu item. Both set the report's
    // starting student to the selected row.
    auto studentReport = [=, this] {
        CurrentStudentPosition = row();
        open("frmEVI", 2);
    };
    onClick(cmdEVI, studentReport);
    onClick(cmdEVA, [=, this] { open("frmEVA", 3); });
    onClick(cmdHVLMain, [this] { cmdHVLMain_Click(); });
    onClick(cmdMoreClasses, [this] { OpenMoreClasses(); });
    onClick(Command1, [=, this] { skills(0); });

    // --- Mark-set panel ------------------------------------------------------------------------
    auto newEntry = [=, this] {
        NewEntryMode = 1;
        open("frmHeading", 19);
    };
    auto multiNew = [=, this] {
        NewEntryMode = 1;
        open("frmMultiEntry", 9);
    };
    auto multiUpdate = [=, this] {
        NewEntryMode = 0;
        open("frmMultiEntry", 9);
    };
    // With no current entry, marks are updated for the last entry. Example: CurrentEntry 0 with 12
    // entries gives CurrentEntry 12. With no entries it stays 0.
    auto updateMarks = [=, this] {
        if (CurrentEntry == 0)
            CurrentEntry = EntryCount;
        open("frmMarkUpdate", 9);
    };
    // Captures nothing from the window. Cloning only happens while an entry is current.
    auto clone = [] {
        if (CurrentEntry > 0)
            SaveCloneEntry();
    };
    onClick(cmdNewEntry, newEntry);
    onClick(cmdMultiNew, multiNew);
    onClick(cmdMultiUpdate, multiUpdate);
    onClick(cmdUpdate, updateMarks);
    onClick(cmdWeight, [=, this] { open("frmWTA", 11); });
    onClick(cmdClone, clone);
    onClick(cmdMoreSets, [this] { OpenMarkSetChooser(); });
    onClick(cmdBackUp, [=, this] { open("frmBackUp", 22); });
    // The overdue-backup label is clickable through the vb::On event object and opens the same
    // backup window as cmdBackUp.
    connect(vb::On(lblBkUp_Overdue), &vb::ControlEvents::Click, this, [=, this] { open("frmBackUp", 22); });

    // A click in the entry list refreshes the current-entry panel, which enables the Working On
    // and comment items; the commands that depend on the class's state are set again after it.
    connect(lstEntriesMain, &vb::ListBox::Click, this, [this] { UpdateCommandStates(); });

    // --- More-classes, chooser and delete panels -----------------------------------------------
    onClick(cmdMCOpen, [this] { dl_MClass(); });
    onClick(cmdMCOpen_Linux, [this] { dl_MClass(); });
    // A single click only shows the class's text in the selection caption. A double click or an
    // open button opens it.
    connect(lstMClass1, &vb::ListBox::Click, this, [this] { pnlSelMClass->SetCaption(lstMClass1->Text()); });
    connect(lstMClass1, &vb::ListBox::DblClick, this, [this] { dl_MClass(); });
    onClick(cmdMCCancel, [this] { CloseMoreClasses(); });
    // The mark-set list reacts on MouseDown rather than Click, so ChooseMarkSetAt gets the button
    // and the coordinates of the press.
    connect(vb::On(lstMoreSets), &vb::ControlEvents::MouseDown, this,
            [this](int b, int, float x, float y) { ChooseMarkSetAt(lstMoreSets, b, x, y); });
    connect(lstMoreSets, &vb::ListBox::DblClick, this, [this] { OpenChosenMarkSet(); });
    // Does nothing until a set has been chosen (ChosenMarkSet > 0). After opening, processEvents
    // lets queued events be handled before the click handler returns.
    auto load = [this] {
        if (ChosenMarkSet > 0) {
            OpenChosenMarkSet();
            QCoreApplication::processEvents();
        }
    };
    onClick(cmdMoreLoad, load);
    onClick(cmdMoreLoad_Linux, load);
    onClick(cmdMakeDflt, [this] { MakeDefaultMarkSet(ChosenMarkSet); });
    onClick(cmdMoreCancel, [this] { ShowMainPanels(); });
    onClick(cmdXMSet, [this] { DeleteMarkSet(ChosenMarkSet); });
    onClick(cmdXMSet_Linux, [this] { DeleteMarkSet(ChosenMarkSet); });
    onClick(cmdXMSetCancel, [this] { ShowMainPanels(); });

    // --- File menu -----------------------------------------------------------------------------
    onMenu("mnuNewClass", [this] {
        // Stops here if the open class's changes are not settled. NewClassInProgress 1 also makes
        // UpdateCommandStates treat no class as open.
        if (!SaveBeforeClosingClass())
            return;
        NewClassInProgress = 1;
        HideMainPanels();
        SetCaption(ProgramTitle);
        vb::Form *dialog = LoadWindowNamed(QStringLiteral("frmLoadClass"));
        if (!dialog)
            return;
        // The class-code box is emptied before the modal dialog shows, so it starts blank on each
        // new class.
        if (auto *code = dialog->findChild<vb::TextBox *>(QStringLiteral("txtCode")))
            code->setText(QString());
        dialog->Show(vb::vbModal);
    });
    onMenu("mnuPRGLoad", [this] {
        if (SaveBeforeClosingClass())
            ShowOpenClassDialog();
    });
    // Menu item i (1 to 10) selects row i - 1 of lstMClass1 and opens that class through
    // dl_MClass. This relies on the menu order matching the list order.
    for (int i = 1; i <= 10; ++i)
        connect(mnuPrgCode[i], &QAction::triggered, this, vb::Guarded([this, i] {
            lstMClass1->SetListIndex(i - 1);
            dl_MClass();
        }));
    onMenu("mnuPRGMore", [this] { OpenMoreClasses(); });
    onMenu("mnuBackUp", [=, this] { open("frmBackUp", 22); });
    onMenu("mnuExport", [=, this] { open("frmExport", 20); });
    onMenu("mnuTIN", [this] { TI_Nav(); });
    // LaunchTransferProgram treats a code of 0 as setting the transfer program up: it shows a
    // message and puts no block on the clipboard.
    onMenu("mnuPRG_QZT", [this] { LaunchTransferProgram(SISCode); });
    onMenu("mnuPrgCustom", [=, this] {
        SetupPage = 7;
        open("frmSetUp", 18);
    });
    // WorkIndex 1 is set before the printer window opens. As with setup, the main panels are kept.
    onMenu("mnuPrgLPSelect", [this] {
        WorkIndex = 1;
        OpenKeepingPanels(QStringLiteral("frmSelectPrinter"), 12);
    });
    onMenu("mnuSample", [this] { InstallSampleClasses(); });
    onMenu("mnuQSG", [] { OpenQuickStartGuide(); });
    onMenu("mnuPrgNews", [=, this] { about(1); });
    onMenu("mnuPrgAbout", [=, this] { about(0); });
    // The program ends only when SaveBeforeExit agrees. Otherwise it stays open as it was.
    onMenu("mnuPrgExit", [this] {
        if (SaveBeforeExit())
            vb::EndProgram();
    });

    // --- Class menu ----------------------------------------------------------------------------
    onMenu("mnuCLHeading", [=, this] { classEditor(2); });
    onMenu("mnuCLAdd", [=, this] { classEditor(0); });
    onMenu("mnuCLEditStudent", [=, this] {
        SelectedStudent = selected();
        classEditor(1);
    });
    // The same test as in UpdateCommandStates: with every student active there is no one to
    // restore, so the editor is not opened.
    onMenu("mnuCLGod", [=, this] {
        if (StudentCount == ActiveStudentCount)
            return; // nobody to restore
        classEditor(3);
    });
    onMenu("mnuCLAttach", [=, this] {
        SelectedStudent = selected();
        classEditor(4);
    });
    onMenu("mnuCLBDay", [=, this] { classEditor(5); });
    onMenu("mnuCLEmail", [=, this] { classEditor(6); });
    onMenu("mnuCLTimeTable", [=, this] { classEditor(7); });
    onMenu("mnuCLNotes", [=, this] { open("frmKidNotes", 23); });
    onMenu("mnuCLAttend", [=, this] { open("frmAttend", 5); });
    onMenu("mnuCLSeat", [=, this] { open("frmSeatingPlan", 6); });
    // The textbook item here and mnuSFBookList below open the same editor mode 3. Likewise, both
    // ICC items use mode 6.
    onMenu("mnuCLTextBook", [=, this] { markSetEditor(3); });
    onMenu("mnuCL_ICC", [=, this] { markSetEditor(6); });
    onMenu("mnuCL_LS", [=, this] { skills(0); });
    onMenu("mnuCLBackUp", [=, this] { open("frmBackUp", 22); });
    onMenu("mnuCLSaveAs", [=, this] { open("frmExport", 20); });
    onMenu("mnuCL_TIN", [this] { TI_Nav(); });
    onMenu("mnuCLUpdate", [=, this] { open("frmImport", 14); });
    onMenu("mnuCLPrint", [=, this] { open("frmPrintClass", 4); });

    // --- Mark Sets menu ------------------------------------------------------------------------
    onMenu("mnuSFNewSubj", [=, this] { markSetEditor(1); });
    onMenu("mnuSFLoad", [this] { OpenMarkSetChooser(); });
    onMenu("mnuSFEditCat", [=, this] { markSetEditor(2); });
    // Mark Sets menu item i opens mark set i directly through OpenMarkSetFromMenu.
    for (int i = 1; i <= 10; ++i)
        connect(mnuSF[i], &QAction::triggered, this, vb::Guarded([this, i] { OpenMarkSetFromMenu(int16_t(i)); }));
    onMenu("mnuSFMore", [this] { OpenMarkSetChooser(); });
    onMenu("mnuSFDefault", [this] { MakeDefaultMarkSet(CurrentMarkSet); });
    onMenu("mnuXMSet", [this] { OpenDeletePanel(); });
    onMenu("mnuUNXMSet", [=, this] { markSetEditor(5); });
    onMenu("mnuSFAttend", [=, this] { open("frmAttend", 5); });
    onMenu("mnuSFSeat", [=, this] { open("frmSeatingPlan", 6); });
    onMenu("mnuSFBookList", [=, this] { markSetEditor(3); });
    onMenu("mnuSFAttach", [=, this] { markSetEditor(4); });
    onMenu("mnuSF_ICC", [=, this] { markSetEditor(6); });
    onMenu("mnuSFNew", newEntry);
    onMenu("mnuSFMultiNew", multiNew);
    onMenu("mnuSFUpdate", updateMarks);
    onMenu("mnuSFMultiUpdate", multiUpdate);
    onMenu("mnuSFAdjWt", [=, this] { open("frmWTA", 11); });
    // Without a handheld companion this item does nothing and shows no message. cmdHVLMain_Click
    // instead explains that the companion is missing.
    onMenu("mnuHVL", [=, this] {
        const QString window = HandheldWindow();
        if (window.isEmpty())
            return;
        NewEntryMode = 0;
        OpenFromMain(window, 7);
    });
    onMenu("mnuImportMarks", [=, this] { open("frmImportMarks", 13); });
    onMenu("mnuUsingMS", [this] { OpenManual(MarkSetsManual); });

    // --- Working On menu -----------------------------------------------------------------------
    onMenu("mnuWOClone", clone);
    onMenu("mnuWODelete", [this] { DeleteCurrentEntry(); });
    onMenu("mnuWO_Hide", [this] { SwitchHideDeletedEntries(); });
    // These static commands look up the loaded main window when run rather than capturing this.
    // When no frmMain is loaded they do nothing.
    DeleteEntryCommand = [] {
        if (frmMain *f = vb::LoadedForm<frmMain>())
            f->DeleteCurrentEntry();
    };
    HideDeletedEntriesCommand = [] {
        if (frmMain *f = vb::LoadedForm<frmMain>())
            f->SwitchHideDeletedEntries();
    };

    // --- Reports menu --------------------------------------------------------------------------
    // Opening the menu reads the transfer program's settings again once the program was started.
    connect(Menu(QStringLiteral("mnuEval"))->menu(), &QMenu::aboutToShow, this, vb::Guarded([this] {
        if (TransferStarted > 0)
            Check4QZTCFG();
    }));
    onMenu("mnuEVC", [=, this] { open("frmEVC", 1); });
    onMenu("mnuEVI", studentReport);
    onMenu("mnuEva", [=, this] { open("frmEVA", 3); });
    onMenu("mnuEval_JYRT", [=, this] { open("frmAdmin", 25); });
    onMenu("mnuEval_LS", [=, this] { skills(0); });
    onMenu("mnuEvalQZT", [this] { LaunchTransferProgram(SISCode); });

    // --- Comments menu -------------------------------------------------------------------------
    onMenu("mnuRmk1", [=, this] {
        CurrentStudent = row();
        CommentScreenMode = 5;
        SelectedTerm = QStringLiteral("[ALL]");
        open("frmERC", 8);
    });
    // Transfer mode: the comment screen sits beside the report-card program, so the whole main
    // window steps aside; the comment screen brings it back through the return protocol.
    auto transferMode = [=, this](int16_t mode, bool position) {
        Hide();
        if (position)
            CurrentStudentPosition = row();
        CurrentStudent = row();
        CommentScreenMode = mode;
        if (mode == 1)
            SelectedTerm = QStringLiteral("[ALL]");
        OpenKeepingPanels(QStringLiteral("frmERCXFer"), 8);
    };
    onMenu("mnuERC1", [=, this] { transferMode(1, true); });
    onMenu("mnuRmkCombo", [=, this] {
        CurrentStudent = row();
        CommentScreenMode = 6;
        open("frmERC", 8);
    });
    onMenu("mnuERCCombo", [=, this] { transferMode(3, false); });
    onMenu("mnuMCFEdit", [=, this] { open("frmCommEdit", 21); });

    // --- Rubric menu ---------------------------------------------------------------------------
    const QString rubric = QStringLiteral("https://skorvane.") + MakerWebAddress.mid(4) + QStringLiteral("/");
    onMenu("mnuSKLaunch", [rubric] { OpenWebPage(rubric + QStringLiteral("signin")); });
    onMenu("mnuSKSetup", [rubric] { OpenWebPage(rubric + QStringLiteral("purchase")); });
    onMenu("mnuSKManual", [this] { OpenManual(RubricManual); });
    onMenu("mnuSKAbout", [rubric] { OpenWebPage(rubric + QStringLiteral("about")); });

    // --- Setup menu ----------------------------------------------------------------------------
    onMenu("mnuSULevels", [=, this] { setup(7); });
    // Attendance mode 99 is set before frmAttend opens. The other attendance commands leave
    // AttendanceOpenMode as it is.
    onMenu("mnuSUAttend", [=, this] {
        AttendanceOpenMode = 99;
        open("frmAttend", 5);
    });
    onMenu("mnuSUCalc", [=, this] { setup(0); });
    onMenu("mnuSUComment", [=, this] { setup(3); });
    onMenu("mnuSUDate", [=, this] { setup(1); });
    onMenu("mnuSUEmail", [=, this] { setup(9); });
    onMenu("mnuSU_LS", [=, this] { skills(3); });
    onMenu("mnuSUStyle", [=, this] { setup(2); });
    onMenu("mnuSUPW", [=, this] { setup(8); });
    onMenu("mnuSUPrinter", [=, this] { setup(5); });
    // ChooseHandheld checks that the chosen companion's program is present. If it is missing, it
    // only shows a message and keeps the current choice.
    onMenu("mnuSU_Palm", [this] { ChooseHandheld(1); });
    onMenu("mnuSU_PPC", [this] { ChooseHandheld(2); });

    // --- Help menu -----------------------------------------------------------------------------
    // The manual stands for the help file: its contents, its index of terms, and its page on
    // finding one's way in it.
    const QString contents = QString::fromLatin1(vb::ManualContentsPage);
    onMenu("mnuHelpContent", [contents] { vb::OpenManualAt(contents); });
    onMenu("mnuHelpSearch", [contents] { vb::OpenManualAt(contents, QStringLiteral("index")); });
    onMenu("mnuHelpOnHelp", [contents] { vb::OpenManualAt(contents, QStringLiteral("using-the-manual")); });
    onMenu("mnuHelpQSG", [] { OpenQuickStartGuide(); });
    onMenu("mnuHelpPS", [this] { OpenManual(PrintSamplesManual); });
    onMenu("mnuHelpRefManual", [this] { OpenManual(ReferenceManual); });
    onMenu("mnuHelpMarkSets", [this] { OpenManual(MarkSetsManual); });
    // The base address for the update and online-guide pages.
    const QString maker = QStringLiteral("https://") + MakerWebAddress + QStringLiteral("/");
    // Cancel leaves everything as it was. Because of the && order, the update page is not opened
    // when saving is refused.
    onMenu("mnuHelpUpdate", [this, maker] {
        if (vb::MsgBox(QStringLiteral("Click 'OK' to exit Tessolin; then, open the Tessolin Update section on the "
                                      "Pellux Inc. web site."),
                       vb::vbOKCancel, QStringLiteral("Update Tessolin")) != vb::vbOK)
            return;
        // Without a browser to show the update page the program stays open.
        if (SaveBeforeExit() && OpenWebPage(maker + QStringLiteral("update")))
            vb::EndProgram();
    });
    onMenu("mnuHelpGuideOnLine", [maker] { OpenWebPage(maker + QStringLiteral("guides")); });
    onMenu("mnuNews", [=, this] { about(1); });
    onMenu("mnuAbout", [=, this] { about(0); });
}

} // namespace QZ07_98
