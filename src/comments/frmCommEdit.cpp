// The comment bank editor's window: its panels and menus, loading and the default bank at the
// first activation, the working copy and its list with the filters, the fit preset with its red-text warning, printing, help, fonts and leaving.
#include "comments/frmCommEdit.h"

#include "comments/comment_bank_print.h"
#include "core/class_tables.h"
#include "core/comment_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "core/line_break.h"
#include "ui/print_choice.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/help.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/printer.h"
#include "platform/simple_combo.h"
#include "platform/vberror.h"

#include <QAction>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>

namespace QZ07_98 {

namespace {

// This is the first entry of both filter boxes; a filter equal to it lets every type or level
// through. It is compared with upper-cased box text, so it must itself stay in upper case.
const QString AllCodes = QStringLiteral("[ALL]");
// The list's height in twips; unticking the large list font sets the list back to it.
constexpr int ListHeight = 4740;

// One menu entry. An empty parent makes a top-level menu and a caption of "-" makes a separator;
// BuildMenus adds the entries in table order.
struct MenuItem {
    const char *parent;
    const char *name;
    const char *caption;
};

// Each name here is the object name that Menu() looks up. The handlers call methods on the result
// directly, so the names they use must match this table.
const MenuItem kMenus[] = {
    {"", "mnuFile", "&File"},
    {"mnuFile", "mnuNew", "Make a &New Bank"},
    {"mnuFile", "mnuLoad", "&Open a Bank"},
    {"mnuFile", "mnuSave", "&Save "},
    {"mnuFile", "mnuSaveAs", "Save &As"},
    {"mnuFile", "mnuFileSep1", "-"},
    {"mnuFile", "mnuDflt", "&Make Default File"},
    {"mnuFile", "mnuFileSep2", "-"},
    {"mnuFile", "mnuNumOn", "Turn Comment Numbers &On"},
    {"mnuFile", "mnuPrintComm", "&Print"},
    {"mnuFile", "mnuFileSep3", "-"},
    {"mnuFile", "mnuExit", "Save and E&xit"},
    {"", "mnuEditor", "&Editor"},
    {"mnuEditor", "mnuED_Add", "&Add to Bank"},
    {"mnuEditor", "mnuED_Replace", "&Replace"},
    {"mnuEditor", "mnuEditSep1", "-"},
    {"mnuEditor", "mnuED_Clear", "&Clear Comment in Editor"},
    {"mnuEditor", "mnuEditSep2", "-"},
    {"mnuEditor", "mnuPunct", "Check for &Final Punctuation"},
    {"mnuEditor", "mnuNoRed", "Fit &Warning (Red Text)"},
    {"", "mnuSpell", "&Spell Check"},
    {"mnuSpell", "mnuSpellOut", "&Export for Spell Check"},
    {"mnuSpell", "mnuSpellIn", "&Get the Corrections"},
    {"mnuSpell", "mnuSpellSep", "-"},
    {"mnuSpell", "mnuWP_Path", "Path to &Word Processor"},
    {"", "mnuEDHelp", "&Help"},
    {"mnuEDHelp", "mnuEDHelp_Contents", "&Contents"},
    {"mnuEDHelp", "mnuEDHelpSearch", "&Search"},
    {"mnuEDHelp", "mnuHelpSep", "-"},
    {"mnuEDHelp", "mnuAboutFit", "About 'Check &Fit'"},
};

// Disabled until a bank with comments or a comment in the editor gives them something to do.
const char *const kInitiallyOff[] = {"mnuSave",   "mnuSaveAs",     "mnuDflt",       "mnuNumOn",
                                     "mnuPrintComm", "mnuED_Add", "mnuED_Replace", "mnuED_Clear"};

// Creates a 3D panel placed by a twip rectangle, as all the window's controls are.
vb::Panel3D *NewPanel(QWidget *parent, const QString &name, int left, int top, int width, int height)
{
    auto *p = new vb::Panel3D(parent, name);
    vb::Move(p, left, top, width, height);
    p->SetAlignment(0);
    return p;
}

// A waste bin: where a list line is dropped to delete its comment.
QPixmap TrashPicture()
{
    // The picture is 480 by 540 twips, the size imgCommTrash gets in BuildListPanel.
    QPixmap pic(vb::Px(480), vb::Px(540));
    pic.fill(Qt::transparent);
    QPainter p(&pic);
    p.setRenderHint(QPainter::Antialiasing);
    // Every coordinate is a fraction of the picture's size, so the drawing scales with it: a lid
    // bar, a handle above it, a body tapering from 22% to 95% of the height, and three ribs.
    const double w = pic.width(), h = pic.height();
    p.setPen(QPen(QColor(60, 60, 60), 1.4));
    p.setBrush(QColor(180, 185, 190));
    p.drawRect(QRectF(w * 0.15, h * 0.12, w * 0.7, h * 0.08));
    p.drawRect(QRectF(w * 0.4, h * 0.04, w * 0.2, h * 0.08));
    QPolygonF body;
    body << QPointF(w * 0.2, h * 0.22) << QPointF(w * 0.8, h * 0.22) << QPointF(w * 0.72, h * 0.95)
         << QPointF(w * 0.28, h * 0.95);
    p.drawPolygon(body);
    for (double x : {0.38, 0.5, 0.62})
        p.drawLine(QPointF(w * x, h * 0.3), QPointF(w * x, h * 0.87));
    return pic;
}

} // namespace

// The menus are built first, because the panels are placed in the menu bar's client widget.
// Form_Load then sets the controls' state, and Form_Activate loads a bank.
frmCommEdit::frmCommEdit() : vb::Form(QStringLiteral("frmCommEdit"))
{
    vb::SetHelpPlace(this, QStringLiteral("evaluation.html"), QStringLiteral("comment-bank-editor"));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(8);
    setFont(font);
    menus = new vb::MenuBar(this);
    BuildMenus();
    QWidget *client = menus->Client();
    BuildEditorPanel(client);
    BuildReturnPanel(client);
    BuildListPanel(client);
    CMDialog1 = new vb::CommonDialog(this, QStringLiteral("CMDialog1"));
}

QAction *frmCommEdit::Menu(const QString &name) const { return menus->Item(name); }

void frmCommEdit::BuildMenus()
{
    for (const MenuItem &m : kMenus)
        menus->Add(QString::fromLatin1(m.parent), QString::fromLatin1(m.name), QString::fromLatin1(m.caption));
    // A second Save and Exit sits on the bar itself. It is not in kMenus, so it is connected
    // separately at the end.
    QAction *exitTop = menus->Bar()->addAction(QStringLiteral("Save and E&xit"));
    exitTop->setObjectName(QStringLiteral("mnuExitTop"));
    // "Check for Final Punctuation" ticks and unticks itself; the checks read its tick.
    for (const char *name : {"mnuPunct", "mnuNoRed"})
        Menu(QString::fromLatin1(name))->setCheckable(true);
    // Each handler runs through vb::Guarded. Handlers whose signals carry arguments use
    // vb::RunHandler inside a lambda instead.
    auto on = [this](const char *name, auto handler) {
        connect(Menu(QString::fromLatin1(name)), &QAction::triggered, this, vb::Guarded(handler));
    };
    // Both New and Open go through OpenOrNewBank(true).
    on("mnuNew", [this] { OpenOrNewBank(true); });
    on("mnuLoad", [this] { OpenOrNewBank(true); });
    on("mnuSave", [this] { SaveBank(true); });
    on("mnuSaveAs", [this] { SaveBankAs(); });
    on("mnuDflt", [this] { mnuDflt_Click(); });
    on("mnuNumOn", [this] { mnuNumOn_Click(); });
    on("mnuPrintComm", [this] { mnuPrintComm_Click(); });
    on("mnuExit", [this] { ExitBankEditor(); });
    on("mnuED_Add", [this] { cmdAdd_Click(); });
    on("mnuED_Replace", [this] { cmdReplace_Click(); });
    on("mnuED_Clear", [this] { mnuED_Clear_Click(); });
    on("mnuNoRed", [this] { mnuNoRed_Click(); });
    on("mnuSpellOut", [this] { mnuSpellOut_Click(); });
    on("mnuSpellIn", [this] { mnuSpellIn_Click(); });
    on("mnuWP_Path", [this] { mnuWP_Path_Click(); });
    on("mnuEDHelp_Contents", [this] { mnuEDHelp_Contents_Click(); });
    on("mnuEDHelpSearch", [this] { mnuEDHelpSearch_Click(); });
    on("mnuAboutFit", [this] { mnuAboutFit_Click(); });
    connect(exitTop, &QAction::triggered, this, vb::Guarded([this] { ExitBankEditor(); }));
}

void frmCommEdit::BuildEditorPanel(QWidget *client)
{
    p3dBankEdit = NewPanel(client, QStringLiteral("p3dBankEdit"), 120, 90, 11655, 2865);
    txtCommEdit = new vb::SpellText(p3dBankEdit, QStringLiteral("txtCommEdit"));
    vb::Move(txtCommEdit, 120, 360, 7020, 1575);
    // Tab leaves the editor, as in the other fields, rather than typing a character it refuses.
    txtCommEdit->setTabChangesFocus(true);
    lblCharCount = vb::NewLabel(p3dBankEdit, QStringLiteral("lblCharCount"), QString(), 120, 1980, 1800, 255);
    lblInsert = vb::NewLabel(p3dBankEdit, QStringLiteral("lblInsert"), QStringLiteral("(+ Substitutions)"), 1920, 1980,
                             1800, 255);
    auto *legend = vb::NewLabel(p3dBankEdit, QStringLiteral("lblSubst"), QStringLiteral("Substitutions:"), 120, 2280,
                                1200, 255);
    vb::SetFontBold(legend, true);
    const struct {
        const char *symbol;
        const char *meaning;
        int width; // of the meaning
    } symbols[] = {{"$", "= First Name", 1000}, {"@", "= he/she", 720}, {"#", "= his/her", 720},
                   {"*", "= him/her", 760},     {"~", "= son/daughter", 1350}};
    // Each symbol label is 210 twips wide and its meaning follows it, with a 45-twip gap before
    // the next pair. E.g. from 1380: "$" sits at 1380, its meaning at 1590, and the next symbol at
    // 1380+210+1000+45 = 2635.
    int left = 1380;
    for (int i = 0; i < 5; ++i) {
        auto *sym = vb::NewLabel(p3dBankEdit, QStringLiteral("lblSymbol(%1)").arg(i), QString::fromLatin1(symbols[i].symbol),
                                 left, 2280, 210, 255);
        vb::SetFontBold(sym, true);
        vb::NewLabel(p3dBankEdit, QStringLiteral("lblMeaning(%1)").arg(i), QString::fromLatin1(symbols[i].meaning),
                     left + 210, 2280, symbols[i].width, 255);
        left += 210 + symbols[i].width + 45;
    }

    vb::NewLabel(p3dBankEdit, QStringLiteral("lblTypeEdit"), QStringLiteral("Type:"), 7260, 120, 1020, 255);
    cboTypeEdit = new vb::SimpleCombo(p3dBankEdit, QStringLiteral("cboTypeEdit"));
    vb::Move(cboTypeEdit, 7260, 360, 1020, 1575);
    vb::NewLabel(p3dBankEdit, QStringLiteral("lblToneEdit"), QStringLiteral("Level:"), 8400, 120, 960, 255);
    cboToneEdit = new vb::SimpleCombo(p3dBankEdit, QStringLiteral("cboToneEdit"));
    vb::Move(cboToneEdit, 8400, 360, 960, 1575);
    cmdAdd = vb::NewButton(p3dBankEdit, QStringLiteral("cmdAdd"), QStringLiteral("&Add to Bank"), 9480, 360, 2055, 375);
    cmdReplace = vb::NewButton(p3dBankEdit, QStringLiteral("cmdReplace"), QStringLiteral("&Replace current Comment"),
                               9480, 780, 2055, 375);
    vb::NewLabel(p3dBankEdit, QStringLiteral("lblFit"), QStringLiteral("Check 'Fit' Using:"), 7260, 1980, 2100, 255);
    cboFit = new vb::ComboBox(p3dBankEdit, QStringLiteral("cboFit"), 2);
    vb::Move(cboFit, 7260, 2220, 2100, 315);
    chkBigFontEditor = new vb::CheckBox(p3dBankEdit, QStringLiteral("chkBigFontEditor"), QStringLiteral("Large Font"));
    vb::Move(chkBigFontEditor, 9480, 2250, 2055, 255);

    // Enter in the editor and in the code boxes moves on to the next control.
    for (QWidget *w : std::initializer_list<QWidget *>{txtCommEdit, cboTypeEdit, cboToneEdit})
        vb::On(w)->enterToTab = true;
    connect(txtCommEdit, &vb::SpellText::Change, this, vb::Guarded([this] { txtCommEdit_Change(); }));
    connect(vb::On(txtCommEdit), &vb::ControlEvents::LostFocus, this, vb::Guarded([this] { txtCommEdit_LostFocus(); }));
    connect(vb::On(txtCommEdit), &vb::ControlEvents::DragDrop, this,
            [this](QWidget *, float, float) { vb::RunHandler([this] { txtCommEdit_DragDrop(); }); });
    connect(vb::On(cboTypeEdit), &vb::ControlEvents::LostFocus, this, vb::Guarded([this] { cboTypeEdit_LostFocus(); }));
    connect(vb::On(cboToneEdit), &vb::ControlEvents::LostFocus, this, vb::Guarded([this] { cboToneEdit_LostFocus(); }));
    connect(cmdAdd, &vb::CommandButton::Click, this, vb::Guarded([this] { cmdAdd_Click(); }));
    connect(cmdReplace, &vb::CommandButton::Click, this, vb::Guarded([this] { cmdReplace_Click(); }));
    connect(cboFit, &vb::ComboBox::Click, this, vb::Guarded([this] { cboFit_Click(); }));
    connect(chkBigFontEditor, &vb::CheckBox::Click, this, vb::Guarded([this] { chkBigFontEditor_Click(); }));
}

void frmCommEdit::BuildReturnPanel(QWidget *client)
{
    // The return panel takes the same rectangle as the editor panel; Form_Load hides it, so only
    // one of the two is shown at a time.
    p3dSpellRet = NewPanel(client, QStringLiteral("p3dSpellRet"), 120, 90, 11655, 2865);
    auto *verified = vb::NewLabel(
        p3dSpellRet, QStringLiteral("lblSpellVerified"),
        QStringLiteral("This process is verified. You will be alerted if a problem is encountered. If this happens, the "
                       "current comments will remain as they were."),
        480, 480, 10680, 495);
    verified->setWordWrap(true);
    auto *note = vb::NewLabel(p3dSpellRet, QStringLiteral("lblSpellRet"),
                              QStringLiteral("Click on [Get the Corrections] to import the revised comments. "), 480,
                              1080, 10680, 255);
    vb::SetFontBold(note, true);
    cmdSpellRet = vb::NewButton(p3dSpellRet, QStringLiteral("cmdSpellRet"), QStringLiteral("Get the Corrections"), 480,
                                1560, 2055, 375);
    cmdSpellCancel =
        vb::NewButton(p3dSpellRet, QStringLiteral("cmdSpellCancel"), QStringLiteral("Cancel"), 2655, 1560, 1215, 375);
    connect(cmdSpellRet, &vb::CommandButton::Click, this, vb::Guarded([this] { cmdSpellRet_Click(); }));
    connect(cmdSpellCancel, &vb::CommandButton::Click, this, vb::Guarded([this] { cmdSpellCancel_Click(); }));
}

void frmCommEdit::BuildListPanel(QWidget *client)
{
    // The list panel sits below the editor panel. Its caption reports the filtered count, or the
    // bank being loaded.
    p3dGenComm = NewPanel(client, QStringLiteral("p3dGenComm"), 120, 3045, 11655, 5415);
    lstGenComment = new vb::ListBox(p3dGenComm, QStringLiteral("lstGenComment"));
    vb::Move(lstGenComment, 120, 360, 9360, ListHeight);
    vb::NewLabel(p3dGenComm, QStringLiteral("lblCommType"), QStringLiteral("Type:"), 9600, 360, 1920, 255);
    cboCommType = new vb::ComboBox(p3dGenComm, QStringLiteral("cboCommType"), 2);
    vb::Move(cboCommType, 9600, 600, 1920, 315);
    vb::NewLabel(p3dGenComm, QStringLiteral("lblCommTone"), QStringLiteral("Level:"), 9600, 960, 1920, 255);
    cboCommTone = new vb::ComboBox(p3dGenComm, QStringLiteral("cboCommTone"), 2);
    vb::Move(cboCommTone, 9600, 1200, 1920, 315);
    vb::NewLabel(p3dGenComm, QStringLiteral("lblCommWith"), QStringLiteral("With:"), 9600, 1560, 1920, 255);
    txtCommWith = new vb::TextBox(p3dGenComm, QStringLiteral("txtCommWith"));
    vb::Move(txtCommWith, 9600, 1800, 1920, 315);
    auto *portion = vb::NewLabel(p3dGenComm, QStringLiteral("lblPortion"),
                                 QStringLiteral("Use Type, Level and/or With to display a portion of the list."), 9600,
                                 2160, 1920, 690);
    portion->setWordWrap(true);
    chkBigFont = new vb::CheckBox(p3dGenComm, QStringLiteral("chkBigFont"), QStringLiteral("Large Font"));
    vb::Move(chkBigFont, 9600, 2880, 1920, 255);
    chkOKDelete = new vb::CheckBox(p3dGenComm, QStringLiteral("chkOKDelete"), QStringLiteral("Confirm Deletions"));
    vb::Move(chkOKDelete, 9600, 3150, 1920, 255);
    imgCommTrash = new vb::Image(p3dGenComm, QStringLiteral("imgCommTrash"));
    imgCommTrash->SetPicture(TrashPicture());
    vb::Move(imgCommTrash, 9600, 3480, 480, 540);
    auto *trash = vb::NewLabel(p3dGenComm, QStringLiteral("lblTrash"), QStringLiteral("Drag a comment here to delete it."),
                               10140, 3480, 1380, 540);
    trash->setWordWrap(true);
    auto *edit = vb::NewLabel(p3dGenComm, QStringLiteral("lblEditHow"),
                              QStringLiteral("Edit by double clicking or dragging a comment to the Editor."), 9600, 4140,
                              1920, 690);
    edit->setWordWrap(true);

    // The panel's caption turns red while a bank loads; its controls keep their own colour.
    for (QWidget *child : p3dGenComm->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        vb::SetForeColor(child, vb::vbBlack);

    connect(cboCommType, &vb::ComboBox::Click, this, vb::Guarded([this] { cboCommType_Click(); }));
    connect(cboCommTone, &vb::ComboBox::Click, this, vb::Guarded([this] { cboCommTone_Click(); }));
    vb::On(txtCommWith)->enterToTab = true;
    connect(vb::On(txtCommWith), &vb::ControlEvents::LostFocus, this, vb::Guarded([this] { txtCommWith_LostFocus(); }));
    // The press is handled once the list has selected the line under the pointer.
    connect(lstGenComment, &QListWidget::itemPressed, this, vb::Guarded([this] { lstGenComment_MouseDown(); }));
    connect(lstGenComment, &vb::ListBox::DblClick, this, vb::Guarded([this] { lstGenComment_DblClick(); }));
    connect(vb::On(imgCommTrash), &vb::ControlEvents::DragDrop, this,
            [this](QWidget *, float, float) { vb::RunHandler([this] { imgCommTrash_DragDrop(); }); });
    connect(vb::On(chkBigFont), &vb::ControlEvents::MouseUp, this,
            [this](int, int, float, float) { vb::RunHandler([this] { chkBigFont_MouseUp(); }); });
}

void frmCommEdit::Form_Load()
{
    // The window is fixed at 12000 by 9000 twips.
    SetFixedSizeTwips(12000, 9000);
    SetCaption(ProgramTitle + QStringLiteral(" - COMMENT BANK EDITOR"));
    for (const char *name : kInitiallyOff)
        Menu(QString::fromLatin1(name))->setEnabled(false);
    cmdAdd->setEnabled(false);
    cmdReplace->setEnabled(false);
    Menu(QStringLiteral("mnuPunct"))->setChecked(true);
    chkOKDelete->SetValue(vb::vbUnchecked);
    chkBigFont->SetValue(vb::vbUnchecked);
    chkBigFontEditor->SetValue(vb::vbUnchecked);
    // The manual stands for the help file: without it the Help menu has nothing to open.
    const bool manual = vb::ManualPresent();
    Menu(QStringLiteral("mnuEDHelp_Contents"))->setEnabled(manual);
    Menu(QStringLiteral("mnuEDHelpSearch"))->setEnabled(manual);

    cboFit->Clear();
    // Entry 0 is the program's own frame. Entries 1..FitPresetTop follow the preset tables, so box
    // index i reads FitPresetFrameWidth[i], FitPresetFrameLines[i] and FitPresetFontSize[i]
    // directly.
    cboFit->AddItem(ProductName);
    for (int i = 1; i <= FitPresetTop; ++i)
        cboFit->AddItem(FitPresetNames[i]);
    cboFit->SetListIndex(0);

    vb::Move(p3dBankEdit, 120, 90, 11655, 2865);
    vb::Move(p3dSpellRet, 120, 90, 11655, 2865);
    p3dSpellRet->hide();
    p3dBankEdit->show();

    vb::SetFontSize(txtCommEdit, 8);
    vb::SetFontSize(lstGenComment, 8);
    txtCommEdit->SetSpellDictionaryPath(SpellDictionaryPath);
    lblCharCount->hide();
    lblInsert->hide();
    // FiltersArmed stays 0 until the first RefreshBankEditorList. Until then, Clicks raised while
    // the filter boxes are filled do not rebuild the list.
    ShowNumbers = 0;
    FiltersArmed = 0;
    // Sets the Fit Warning tick and the editor colour from CommentRedTextWarning.
    ApplyFitWarningSetting();
}

void frmCommEdit::Form_Activate()
{
    // The printer-choice dialog and the message boxes activate the window again as they close;
    // only the first activation looks for the default bank, so that the working copy stays.
    if (m_defaultBankTried)
        return;
    // Set before loading, so the activations raised by the loading's own boxes return at once.
    m_defaultBankTried = true;
    // A setting that is no plain file name names no bank in the data folder.
    if (!CommentsFileCodeDefault.isEmpty() && !vb::IsSafeNamePart(CommentsFileCodeDefault))
        CommentsFileCodeDefault.clear();
    if (!CommentsFileCodeDefault.isEmpty()) {
        BankFolder = DataRoot;
        BankFileName = CommentsFileCodeDefault;
        BankFilePath = vb::ResolveExistingPath(vb::JoinPath(DataRoot, CommentsFileCodeDefault));
        // The caption turns red with the path while the file loads; RefreshBankEditorList and the
        // last line here set the colour back to black.
        ShowLoading(BankFilePath);
        LoadCommentBank(BankFilePath);
        SetBankFileName = BankFileName;
        SelectBankFitPreset();
        // BankLoaded 1 means the default bank loaded. Otherwise the default name is cleared and
        // the user is asked to open or make a bank.
        if (BankLoaded == 1) {
            LoadBankIntoEditor();
        } else {
            CommentsFileCodeDefault.clear();
            OpenOrNewBank(false);
        }
    } else {
        OpenOrNewBank(false);
    }
    vb::SetForeColor(p3dGenComm, vb::vbBlack);
}

// While ExitBankEditor runs, m_leaving is true, and a call made then returns at once, so the exit
// is never started twice.
void frmCommEdit::Form_QueryUnload(int &Cancel, int UnloadMode)
{
    if (m_leaving)
        return;
    // Leaving may stop (Cancel, or a failed save) with the window still visible. A close from the
    // frame is then cancelled; other unload modes go on.
    ExitBankEditor();
    // Closed from its frame, the window stays when leaving stopped; the main window's unload goes on.
    if (UnloadMode == vb::vbFormControlMenu && isVisible())
        Cancel = 1;
}

// The red caption shows which file is loading.
void frmCommEdit::ShowLoading(const QString &path)
{
    p3dGenComm->SetCaption(QStringLiteral(" Loading: ") + vb::ShownPath(path));
    vb::SetForeColor(p3dGenComm, vb::vbRed);
    // The repaint shows the caption before the load blocks the window.
    repaint();
}

void frmCommEdit::SetWindowCaptionFor(const QString &name)
{
    SetCaption(ProgramTitle + QStringLiteral(" - COMMENT BANK EDITOR - ") + name);
}

// --- The working copy and the list ---------------------------------------------------------------

void frmCommEdit::LoadBankIntoEditor()
{
    // Copies the loaded bank into the working copy; edits touch only this copy until
    // StoreEditorBank copies it back. Entries up to the old EditorCount are cleared first.
    // BankCount is clamped to 0..MaxBankComments, so a negative count gives an empty copy.
    SetWindowCaptionFor(BankFileName);
    for (int i = 1; i <= EditorCount; ++i) {
        EditorTexts[i].clear();
        EditorTypes[i].clear();
        EditorLevels[i].clear();
    }
    const int count = std::clamp<int>(BankCount, 0, MaxBankComments);
    for (int i = 1; i <= count; ++i) {
        EditorTexts[i] = BankTexts[i];
        EditorTypes[i] = BankTypes[i];
        EditorLevels[i] = BankLevels[i];
    }
    EditorCount = int16_t(count);
    BuildEditorCodeLists();
    cboCommType->SetListIndex(0);
    txtCommWith->SetText(QString());
    cboCommTone->SetListIndex(0);
    RefreshBankEditorList();
}

// The reverse copy: every bank slot up to MaxBankComments is cleared first, so nothing from a
// longer earlier bank remains past EditorCount.
void frmCommEdit::StoreEditorBank()
{
    for (int i = 1; i <= MaxBankComments; ++i) {
        BankTexts[i].clear();
        BankTypes[i].clear();
        BankLevels[i].clear();
    }
    BankCount = EditorCount;
    for (int i = 1; i <= EditorCount; ++i) {
        BankTexts[i] = EditorTexts[i];
        BankTypes[i] = EditorTypes[i];
        BankLevels[i] = EditorLevels[i];
    }
}

// Refills the four code boxes from the working copy. Each distinct type and level is added once,
// in first-seen order, with a case-sensitive comparison, so "Gen" and "GEN" both appear. Only the
// filter boxes start with [ALL]. EditIndex goes back to 0 along with the emptied editor.
void frmCommEdit::BuildEditorCodeLists()
{
    EmptyEditor();
    cboTypeEdit->Clear();
    cboToneEdit->Clear();
    cboCommType->Clear();
    cboCommTone->Clear();
    cboCommType->AddItem(AllCodes);
    cboCommTone->AddItem(AllCodes);
    EditIndex = 0;
    if (EditorCount == 0)
        return;
    QSet<QString> types, levels;
    for (int i = 1; i <= EditorCount; ++i) {
        if (!types.contains(EditorTypes[i])) {
            types.insert(EditorTypes[i]);
            cboCommType->AddItem(EditorTypes[i]);
            cboTypeEdit->AddItem(EditorTypes[i]);
        }
    }
    for (int i = 1; i <= EditorCount; ++i) {
        if (!levels.contains(EditorLevels[i])) {
            levels.insert(EditorLevels[i]);
            cboCommTone->AddItem(EditorLevels[i]);
            cboToneEdit->AddItem(EditorLevels[i]);
        }
    }
}

// Shows the filtered count against the whole copy, e.g. "12 of 140 comments in" and the bank's
// path.
void frmCommEdit::ShowListCaption()
{
    p3dGenComm->SetCaption(QStringLiteral(" ") + QString::number(lstGenComment->ListCount()) + QStringLiteral(" of ") +
                           QString::number(EditorCount) + QStringLiteral(" comments in ") + vb::ShownPath(BankFilePath));
}

void frmCommEdit::RefreshBankEditorList()
{
    // Updates stay off while the list is cleared and refilled, so it does not repaint for each
    // line.
    lstGenComment->setUpdatesEnabled(false);
    lstGenComment->Clear();
    vb::SetForeColor(p3dGenComm, vb::vbBlack);
    const QString type = cboCommType->Text().toUpper();
    const QString level = cboCommTone->Text().toUpper();
    const QString with = txtCommWith->Text().toUpper();
    QStringList lines;
    for (int i = 1; i <= EditorCount; ++i) {
        // Type and level must match whole, ignoring case; With only has to appear somewhere in the
        // comment, ignoring case.
        if (type != AllCodes && type != EditorTypes[i].toUpper())
            continue;
        if (level != AllCodes && level != EditorLevels[i].toUpper())
            continue;
        if (!with.isEmpty() && !EditorTexts[i].toUpper().contains(with))
            continue;
        // With numbers on, each line shows its index in the working copy, e.g. "[7] ...", not its
        // row in the filtered list.
        lines << (ShowNumbers != 0 ? QStringLiteral("[") + QString::number(i) + QStringLiteral("] ") + EditorTexts[i]
                                   : EditorTexts[i]);
    }
    lstGenComment->addItems(lines);
    lstGenComment->setUpdatesEnabled(true);
    ShowListCaption();
    QAction *dflt = Menu(QStringLiteral("mnuDflt"));
    QAction *print = Menu(QStringLiteral("mnuPrintComm"));
    dflt->setText(QStringLiteral("&Make [") + BankFileName + QStringLiteral("] the DEFAULT BANK"));
    print->setText(QStringLiteral("&Print [") + BankFileName + QStringLiteral("]"));
    // From here on, a Click in the type or level box rebuilds the list.
    FiltersArmed = 1;
    print->setEnabled(EditorCount != 0);
    // With no file name, no path or no comments, the bank-wide commands are disabled and get plain
    // captions.
    const bool none = BankFileName.isEmpty() || EditorCount == 0 || BankFilePath.isEmpty();
    if (none) {
        dflt->setText(QStringLiteral("DEFAULT BANK"));
        print->setText(QStringLiteral("PRINT"));
    }
    for (const char *name : {"mnuSave", "mnuSaveAs", "mnuDflt", "mnuNumOn"})
        Menu(QString::fromLatin1(name))->setEnabled(!none);
}

void frmCommEdit::cboCommType_Click()
{
    if (FiltersArmed == 1)
        RefreshBankEditorList();
}

void frmCommEdit::cboCommTone_Click()
{
    if (FiltersArmed == 1)
        RefreshBankEditorList();
}

// A With box holding only spaces is emptied, so it does not narrow the list to comments containing
// spaces. The list is rebuilt whether or not FiltersArmed is set.
void frmCommEdit::txtCommWith_LostFocus()
{
    if (txtCommWith->Text().trimmed().isEmpty() && !txtCommWith->Text().isEmpty())
        txtCommWith->SetText(QString());
    RefreshBankEditorList();
}

void frmCommEdit::mnuNumOn_Click()
{
    // Toggles between 0 and 1; the menu caption names the next action.
    ShowNumbers = ShowNumbers != 0 ? 0 : 1;
    Menu(QStringLiteral("mnuNumOn"))
        ->setText(ShowNumbers != 0 ? QStringLiteral("Turn Comment Numbers &Off") : QStringLiteral("Turn Comment Numbers &On"));
    RefreshBankEditorList();
}

// --- Fit -----------------------------------------------------------------------------------------

void frmCommEdit::SelectBankFitPreset()
{
    // Picks the fit entry whose name matches the bank's stored preset, ignoring case. It falls
    // back to entry 0 when no preset is stored or none matches.
    int chosen = 0;
    if (!BankFitPreset.isEmpty()) {
        for (int i = 0; i < cboFit->ListCount(); ++i) {
            if (cboFit->List(i).compare(BankFitPreset, Qt::CaseInsensitive) == 0) {
                chosen = i;
                break;
            }
        }
    }
    // When the index is already the chosen one, cboFit_Click is called directly, so the budget and
    // caption are refreshed for the new bank as well.
    if (cboFit->ListIndex() == chosen)
        cboFit_Click();
    else
        cboFit->SetListIndex(chosen);
}

void frmCommEdit::cboFit_Click()
{
    // The caption and budget are set first, so that the fit check uses the new preset.
    ShowEditorFitCaption();
    if (CommentRedTextWarning == 1)
        CheckEditorFit();
}

// Sets FitBudget, the widest printed text in twips a comment may take, and the printer font that
// CheckEditorFit measures with.
void frmCommEdit::ShowEditorFitCaption()
{
    const int i = cboFit->ListIndex();
    // With no entry chosen (-1), the budget and font stay as they were.
    if (i < 0)
        return;
    vb::PrinterDevice &p = vb::Printer();
    if (i == 0) {
        // The program's own frame uses a fixed budget of 28000 twips, with the printer font at 8
        // pt.
        FitBudget = 28000;
        p.FontName = PrinterFontName;
        p.FontSize = 8;
        p3dBankEdit->SetCaption(QStringLiteral(" Editor  (Fit: ") + ProductName + QStringLiteral(")"));
        return;
    }
    // The frame width in mm becomes twips (1440/25.4 per mm), times the frame's lines, times 0.9.
    // E.g. 80 mm and 3 lines give 56.69*80*3*0.9, about 12246 twips.
    FitBudget = float(1440.0 / 25.4 * double(FitPresetFrameWidth[i]) * double(FitPresetFrameLines[i]) * 0.9);
    p.FontName = FitFontName;
    p.FontSize = FitPresetFontSize[i];
    p3dBankEdit->SetCaption(QStringLiteral(" Editor  (Fit: ") + QString::number(FitPresetFrameWidth[i]) +
                            QStringLiteral(" mm, ") + QString::number(FitPresetFrameLines[i]) + QStringLiteral(" lines, ") +
                            QString::number(FitPresetFontSize[i]) + QStringLiteral(" pt ") + FitFontName +
                            QStringLiteral(")"));
}

// Measures the whole editor text as one printed line and compares it with FitBudget.
// FitWarningShown remembers the current colour, so the colour is set only when it changes.
void frmCommEdit::CheckEditorFit()
{
    // The fit font is set again: printing in between may have changed the printer's font.
    const int i = cboFit->ListIndex();
    vb::PrinterDevice &p = vb::Printer();
    if (i == 0) {
        p.FontName = PrinterFontName;
        p.FontSize = 8;
    } else if (i > 0) {
        p.FontName = FitFontName;
        p.FontSize = FitPresetFontSize[i];
    }
    const double w = p.TextWidth(txtCommEdit->Text());
    // A width exactly equal to the budget matches neither branch and keeps whichever colour is
    // shown.
    if (w > FitBudget && FitWarningShown == 0) {
        vb::SetForeColor(txtCommEdit, vb::RGB(255, 0, 0));
        FitWarningShown = 1;
    } else if (w < FitBudget && FitWarningShown == 1) {
        vb::SetForeColor(txtCommEdit, vb::vbBlack);
        FitWarningShown = 0;
    }
}

void frmCommEdit::ApplyFitWarningSetting()
{
    // Reset to 0 so that the check treats the text as black and turns it red if it is already too
    // long.
    FitWarningShown = 0;
    if (CommentRedTextWarning != 0) {
        Menu(QStringLiteral("mnuNoRed"))->setChecked(true);
        CheckEditorFit();
    } else {
        Menu(QStringLiteral("mnuNoRed"))->setChecked(false);
        vb::SetForeColor(txtCommEdit, vb::vbBlack);
    }
}

void frmCommEdit::mnuNoRed_Click()
{
    // Any value other than 1 becomes 1.
    CommentRedTextWarning = CommentRedTextWarning == 1 ? 0 : 1;
    ApplyFitWarningSetting();
}

void frmCommEdit::mnuAboutFit_Click()
{
    vb::MsgBox(QStringLiteral("Text color is used to indicate that a comment may be too long for the specified frame. "
                              "(Black = Okay, Red = Warning)") +
                   LF + LF +
                   QStringLiteral("However, this feature should be treated as a rough guide only. "
                                  "Factors such as the length of a student's name, the size (points) and font used "
                                  "for printing, the accuracy of frame dimensions, and sentence splitting within the "
                                  "frame will affect the actual result.") +
                   LF + LF +
                   QStringLiteral("Allowance has been made for some of these factors but you may be warned even with "
                                  "some space remaining. [Fits?] and [Scan] provide the most accurate check."),
               vb::vbInformation, QStringLiteral("ABOUT CHECK FIT"));
}

// --- Printing, help, fonts -----------------------------------------------------------------------

void frmCommEdit::mnuPrintComm_Click()
{
    // The window caption shows the bank being printed while PrintCommentBank runs, then goes back
    // to what it was.
    if (!ConfirmPrinterChoice())
        return;
    const QString caption = Caption();
    SetCaption(QStringLiteral("Printing ") + BankFileName);
    // The repaint shows the new caption before printing blocks the window.
    repaint();
    // SaveBank runs here with false, before printing starts.
    SaveBank(false);
    {
        // The PrintCommand object lives only for this block, which ends right after
        // PrintCommentBank.
        vb::PrintCommand command(QStringLiteral("Comment Bank"));
        PrintCommentBank(BankFileName);
    }
    SetCaption(caption);
    repaint();
}

void frmCommEdit::mnuEDHelp_Contents_Click() { vb::OpenManualAt(QString::fromLatin1(vb::ManualContentsPage)); }

// The manual has no keyword search: the search opens the editor's own section.
void frmCommEdit::mnuEDHelpSearch_Click()
{
    vb::OpenManualAt(QStringLiteral("evaluation.html"), QStringLiteral("comment-bank-editor"));
}

void frmCommEdit::chkBigFont_MouseUp()
{
    // Ticking changes only the list font size; unticking also sets the list height back to
    // ListHeight.
    if (chkBigFont->Value() == vb::vbChecked) {
        vb::SetFontSize(lstGenComment, 10);
    } else {
        vb::SetFontSize(lstGenComment, 8);
        vb::SetHeight(lstGenComment, ListHeight);
    }
}

void frmCommEdit::chkBigFontEditor_Click()
{
    vb::SetFontSize(txtCommEdit, chkBigFontEditor->Value() == vb::vbChecked ? 10 : 8);
}

// --- Leaving -------------------------------------------------------------------------------------

void frmCommEdit::ExitBankEditor()
{
    // The exit runs in order: the store checks, the comment in the editor, unsaved changes, then
    // Hide. Any Cancel or failed step returns with the window open. The Reset guard clears
    // m_leaving on every return path.
    m_leaving = true;
    struct Reset {
        bool &flag;
        ~Reset() { flag = false; }
    } reset{m_leaving};
    // Cleared so that a non-zero ReplyCode below comes only from AddCommentToBank.
    ReplyCode = 0;
    if (!RunStoreChecks())
        return;
    if (!EditorText().isEmpty()) {
        const int answer = vb::MsgBox(QStringLiteral("Do you want to enter your current comment?"),
                                      vb::vbYesNoCancel | vb::vbCritical, QStringLiteral("CHECK BEFORE EXIT"));
        if (answer == vb::vbCancel)
            return;
        if (answer == vb::vbYes) {
            // Taken before the add, which may change EditorCount. It is true for a new comment
            // (EditIndex < 1) when the bank already holds MaxBankComments. In that case a refused
            // add does not stop the exit.
            const bool full = EditIndex < 1 && EditorCount >= MaxBankComments;
            AddCommentToBank();
            if (ReplyCode != 0 && !full)
                return;
        } else {
            // No throws the typed comment away.
            EmptyEditor();
        }
    }
    if (BankChanged != 0) {
        const int answer = vb::MsgBox(QStringLiteral("Do you want to save changes to [") + BankFileName + QStringLiteral("]?"),
                                      vb::vbYesNo | vb::vbQuestion, QStringLiteral("SAVE CHANGES"));
        if (answer == vb::vbYes) {
            // Comments that were not written keep the window open, so that the bank can be saved
            // elsewhere (after a failed write Save refuses the bank as not loaded); a refused empty
            // bank still leaves.
            if (!SaveBank(true) && EditorCount != 0)
                return;
        } else {
            // Choosing not to save clears the flag, so the changes are not asked about again.
            BankChanged = 0;
        }
    }
    // A comment that a full bank refused is not asked about again when the window unloads.
    EmptyEditor();
    Hide();
    // With ScreenCode 21, the main window is shown again once the editor hides.
    if (ScreenCode == 21) {
        if (vb::Form *main = vb::FindForm(QStringLiteral("frmMain")))
            main->Show();
    }
}

} // namespace QZ07_98
