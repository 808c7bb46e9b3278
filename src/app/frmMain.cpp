/*
 * Builds the program's main window: a menu bar from a static table, the class, mark-set, chooser
 * and opening-banner panels, and the hooks through which the class and mark-file loaders report
 * back to it. The constructor registers the window as the main form and builds its menus, controls
 * and commands. Form_Load then captions, sizes and configures it, leaving most menus disabled
 * until a class is open. Form_Activate reads the shared NextAction to open the window another
 * window asked for. Otherwise, Refresh unloads the secondary windows, resets NextAction and shows
 * the panels. Menu items are found by name through m_menus, so the table's names are the keys for
 * every caption, enable and visibility change.
 */
#include "app/frmMain.h"

#include "app/main_layout.h"

#include "core/class_file.h"
#include "core/class_tables.h"
#include "core/mark_file.h"
#include "core/dates.h"
#include "core/markset_tables.h"
#include "core/program_config.h"
#include "core/settings_defaults.h"
#include "core/page_footer.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "platform/application.h"
#include "platform/msgbox.h"
#include "platform/help.h"
#include "platform/paths.h"
#include "platform/runtime.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

namespace QZ07_98 {

using vb::Move;

namespace {

// One item of the menu bar: its menu, name, caption and shortcut. A name ending in "(n)"
// belongs to a menu control array; an empty caption with the kind Separator is a separator.
enum ItemKind { Item, Checkable, Separator, SubMenu };
// menu is the parent's name, and empty for a top-level menu. shortcut is empty for none; caption
// is set later by SpeakEnglish_Main.
struct MenuItemDef {
    const char *menu;
    const char *name;
    const char *caption;
    const char *shortcut;
    ItemKind kind;
};

// The menus, in order, with their design captions ("%P" stands for the product name).
const MenuItemDef kMenus[] = {
    {"", "mnuPrg", "&File", "", SubMenu},
    {"mnuPrg", "mnuNewClass", "Make a &New Class", "Ctrl+N", Item},
    {"mnuPrg", "mnuPRGLoad", "&Open a Class", "Ctrl+O", Item},
    {"mnuPrg", "mnuPrgSep1", "", "", Separator},
    {"mnuPrg", "mnuPrgCode(1)", "", "", Checkable},
    {"mnuPrg", "mnuPrgCode(2)", "", "", Checkable},
    {"mnuPrg", "mnuPrgCode(3)", "", "", Checkable},
    {"mnuPrg", "mnuPrgCode(4)", "", "", Checkable},
    {"mnuPrg", "mnuPrgCode(5)", "", "", Checkable},
    {"mnuPrg", "mnuPrgCode(6)", "", "", Checkable},
    {"mnuPrg", "mnuPrgCode(7)", "", "", Checkable},
    {"mnuPrg", "mnuPrgCode(8)", "", "", Checkable},
    {"mnuPrg", "mnuPrgCode(9)", "", "", Checkable},
    {"mnuPrg", "mnuPrgCode(10)", "", "", Checkable},
    {"mnuPrg", "mnuPRGMore", "more ...", "", Item},
    {"mnuPrg", "mnuPrgSep3", "", "", Separator},
    {"mnuPrg", "mnuBackUp", "&Backup", "Ctrl+B", Item},
    {"mnuPrg", "mnuExport", "Export", "Ctrl+E", Item},
    {"mnuPrg", "mnuTIN", "Create TI-Navi&gator (TM) Classes", "", Item},
    {"mnuPrg", "mnuPrgSep2", "", "", Separator},
    {"mnuPrg", "mnuPRG_QZT", "Create &Transfer Files", "", Item},
    {"mnuPrg", "mnuPrgSep4", "", "", Separator},
    {"mnuPrg", "mnuPrgCustom", "%P &Setup", "Ctrl+S", Item},
    {"mnuPrg", "mnuPrgLPSelect", "Select &Printer", "", Item},
    {"mnuPrg", "mnuSample", "&Install Sample Classes", "", Item},
    {"mnuPrg", "mnuQSG", "Quick Start Guide (PDF)", "", Item},
    {"mnuPrg", "mnuPrgNews", "&Newsletter", "", Item},
    {"mnuPrg", "mnuPrgAbout", "&About %P", "Ctrl+A", Item},
    {"mnuPrg", "mnuPrgExit", "E&xit", "Ctrl+X", Item},

    {"", "mnuCLM", "&Class", "", SubMenu},
    {"mnuCLM", "mnuCLHeading", "Description", "", Item},
    {"mnuCLM", "mnuCLAdd", "Add Na&mes", "", Item},
    {"mnuCLM", "mnuCLEditStudent", "&Edit Names", "", Item},
    {"mnuCLM", "mnuCLGod", "&UnDelete Names", "", Item},
    {"mnuCLM", "mnuCLAttach", "Attac&h Names", "", Item},
    {"mnuCLM", "mnuCLBDay", "&Birth Dates", "", Item},
    {"mnuCLM", "mnuCLEmail", "Emai&l", "", Item},
    {"mnuCLM", "mnuCLTimeTable", "&Timetables/Lockers", "", Item},
    {"mnuCLM", "mnuCLNotes", "Anecdotal &Notes", "", Item},
    {"mnuCLM", "mnuCLSep1", "", "", Separator},
    {"mnuCLM", "mnuCLAttend", "&Attendance", "", Item},
    {"mnuCLM", "mnuCLSeat", "&Seating", "", Item},
    {"mnuCLM", "mnuCLTextBook", "&Loaned Items", "", Item},
    {"mnuCLM", "mnuCL_ICC", "Indi&vidual Course Codes", "", Item},
    {"mnuCLM", "mnuCL_LS", "Learning Skills", "", Item},
    {"mnuCLM", "mnuCLSep2", "", "", Separator},
    {"mnuCLM", "mnuCLBackUp", "&Backup", "", Item},
    {"mnuCLM", "mnuCLSaveAs", "E&xport", "", Item},
    {"mnuCLM", "mnuCL_TIN", "Create TI-Navi&gator (TM) Classes", "", Item},
    {"mnuCLM", "mnuCLUpdate", "Update Class from &File", "", Item},
    {"mnuCLM", "mnuCLPrint", "&Print Lists and Forms", "Ctrl+P", Item},

    {"", "mnuSubjFile", "&Mark Sets", "", SubMenu},
    {"mnuSubjFile", "mnuSFNewSubj", "&Make a New Mark Set", "", Item},
    {"mnuSubjFile", "mnuSFLoad", "&Open a Mark Set", "", Item},
    {"mnuSubjFile", "mnuSFEditCat", "Edit &heading and Categories", "", Item},
    {"mnuSubjFile", "mnuSFSep2", "", "", Separator},
    {"mnuSubjFile", "mnuSF(1)", "", "", Checkable},
    {"mnuSubjFile", "mnuSF(2)", "", "", Checkable},
    {"mnuSubjFile", "mnuSF(3)", "", "", Checkable},
    {"mnuSubjFile", "mnuSF(4)", "", "", Checkable},
    {"mnuSubjFile", "mnuSF(5)", "", "", Checkable},
    {"mnuSubjFile", "mnuSF(6)", "", "", Checkable},
    {"mnuSubjFile", "mnuSF(7)", "", "", Checkable},
    {"mnuSubjFile", "mnuSF(8)", "", "", Checkable},
    {"mnuSubjFile", "mnuSF(9)", "", "", Checkable},
    {"mnuSubjFile", "mnuSF(10)", "", "", Checkable},
    {"mnuSubjFile", "mnuSFMore", "more ...", "", Checkable},
    {"mnuSubjFile", "mnuSFSep3", "", "", Separator},
    {"mnuSubjFile", "mnuSFDefault", "Make the &Current Mark Set the default", "", Item},
    {"mnuSubjFile", "mnuXMSet", "Delete a Mark Set", "", Item},
    {"mnuSubjFile", "mnuUNXMSet", "Undelete a Mark Set", "", Item},
    {"mnuSubjFile", "mnuSFSep4", "", "", Separator},
    {"mnuSubjFile", "mnuSFAttend", "&Attendance", "", Item},
    {"mnuSubjFile", "mnuSFSeat", "&Seating", "", Item},
    {"mnuSubjFile", "mnuSFBookList", "&Loaned Items", "", Item},
    {"mnuSubjFile", "mnuSFAttach", "Attac&h Names", "", Item},
    {"mnuSubjFile", "mnuSF_ICC", "Indi&vidual Course Codes", "", Item},
    {"mnuSubjFile", "mnuSFSep5", "", "", Separator},
    {"mnuSubjFile", "mnuSFNew", "&New Entry", "", Item},
    {"mnuSubjFile", "mnuSFMultiNew", "Multiple New Entries", "", Item},
    {"mnuSubjFile", "mnuSFUpdate", "&Update Marks", "", Item},
    {"mnuSubjFile", "mnuSFMultiUpdate", "Update Multiple Entries", "", Item},
    {"mnuSubjFile", "mnuSFAdjWt", "&Weight", "", Item},
    {"mnuSubjFile", "mnuSFSep6", "", "", Separator},
    {"mnuSubjFile", "mnuHVL", "Import Entries from %P HVL", "", Item},
    {"mnuSubjFile", "mnuImportMarks", "Import Marks from &Other Sources", "", Item},
    {"mnuSubjFile", "mnuSFSep7", "", "", Separator},
    {"mnuSubjFile", "mnuUsingMS", "&Using Mark Sets (PDF)", "", Item},

    {"", "mnuWorkOn", "Wor&king On", "", SubMenu},
    {"mnuWorkOn", "mnuWOEditHeading", "Edit Headin&g", "", Item},
    {"mnuWorkOn", "mnuWOUpdate", "Edit &Marks", "", Item},
    {"mnuWorkOn", "mnuWOReport", "Entry Anal&ysis", "", Item},
    {"mnuWorkOn", "mnuWOClone", "&Clone", "", Item},
    {"mnuWorkOn", "mnuWODelete", "Delete Entry", "", Item},
    {"mnuWorkOn", "mnuWOSep1", "", "", Separator},
    {"mnuWorkOn", "mnuWO_Hide", "&Hide Deleted Entries", "", Checkable},

    {"", "mnuEval", "&Reports", "", SubMenu},
    {"mnuEval", "mnuEVC", "&Class", "", Item},
    {"mnuEval", "mnuEVI", "&Student", "", Item},
    {"mnuEval", "mnuEva", "Combined &Mark Sets", "", Item},
    {"mnuEval", "mnuEval_JYRT", "%P &Ostrel Edition", "", Item},
    {"mnuEval", "mnuEval_LS", "Learning Skills", "", Item},
    {"mnuEval", "mnuEvalSep1", "", "", Separator},
    {"mnuEval", "mnuEvalQZT", "Create &Transfer Files", "", Item},

    {"", "mnuRmk", "Comme&nts", "", SubMenu},
    {"mnuRmk", "mnuRmk1", "Normal Mode", "", Item},
    {"mnuRmk", "mnuERC1", "Transfer Mode", "", Item},
    {"mnuRmk", "mnuRmkSep1", "", "", Separator},
    {"mnuRmk", "mnuRmkCombo", "&Combined Mark Sets - Normal Mode", "", Item},
    {"mnuRmk", "mnuERCCombo", "Combined &Mark Sets - Transfer Mode", "", Item},
    {"mnuRmk", "mnuRmkSep2", "", "", Separator},
    {"mnuRmk", "mnuMCFEdit", "Comment &Bank Editor", "", Item},

    {"", "mnuSkorvane", "Skor&vane", "", SubMenu},
    {"mnuSkorvane", "mnuSKLaunch", "&Use %P Skorvane", "", Item},
    {"mnuSkorvane", "mnuSKSetup", "&Purchase %P Skorvane", "", Item},
    {"mnuSkorvane", "mnuSKManual", "Skorvane &Manual", "", Item},
    {"mnuSkorvane", "mnuSKAbout", "&About %P Skorvane", "", Item},

    {"", "mnuSetup", "Setu&p", "", SubMenu},
    {"mnuSetup", "mnuSULevels", "Analysis / &Reporting", "", Item},
    {"mnuSetup", "mnuSUAttend", "&Attendance", "", Item},
    {"mnuSetup", "mnuSUCalc", "&Calculation / Remarks", "", Item},
    {"mnuSetup", "mnuSUComment", "Co&mments", "", Item},
    {"mnuSetup", "mnuSUDate", "&Dates / Birth Dates", "", Item},
    {"mnuSetup", "mnuSUEmail", "&Email", "", Item},
    {"mnuSetup", "mnuSU_LS", "Learning Skills", "", Item},
    {"mnuSetup", "mnuSUStyle", "Letter &Styles", "", Item},
    {"mnuSetup", "mnuSUPW", "&Password", "", Item},
    {"mnuSetup", "mnuSUPrinter", "Printer &Options", "", Item},
    {"mnuSetup", "mnuSUSep0", "", "", Separator},
    {"mnuSetup", "mnuSU_HVL", "Setup HV&L", "", SubMenu},
    {"mnuSU_HVL", "mnuSU_Palm", "Palm OS", "", Checkable},
    {"mnuSU_HVL", "mnuSU_PPC", "Pocket PC", "", Checkable},

    {"", "mnuHelp", "&Help", "", SubMenu},
    {"mnuHelp", "mnuHelpContent", "&Contents", "", Item},
    {"mnuHelp", "mnuHelpSearch", "&Search", "", Item},
    {"mnuHelp", "mnuHelpOnHelp", "&How to use Help", "", Item},
    {"mnuHelp", "mnuHelpSep1", "", "", Separator},
    {"mnuHelp", "mnuHelpQSG", "&Quick Start Guide (PDF)", "", Item},
    {"mnuHelp", "mnuHelpPS", "&Print Samples (PDF)", "", Item},
    {"mnuHelp", "mnuHelpRefManual", "Reference &Manual (PDF)", "", Item},
    {"mnuHelp", "mnuHelpMarkSets", "&Using Mark Sets (PDF)", "", Item},
    {"mnuHelp", "mnuHelpSep2", "", "", Separator},
    {"mnuHelp", "mnuHelpUpdate", "Update %P 2007 (on-line)", "", Item},
    {"mnuHelp", "mnuHelpGuideOnLine", "Guides and Manuals (on-line)", "", Item},
    {"mnuHelp", "mnuNews", "&Newsletter", "", Item},
    {"mnuHelp", "mnuAbout", "&About %P", "", Item},
};

// The default size is 1860 × 420 twips, the size of the mark-set panel's buttons. The caption is
// read as UTF-8.
vb::CommandButton *Button(QWidget *parent, const char *name, const char *caption, int left, int top,
                          int width = 1860, int height = 420)
{
    auto *b = new vb::CommandButton(parent, QString::fromLatin1(name), QString::fromUtf8(caption));
    Move(b, left, top, width, height);
    return b;
}

// Makes a raised, single-line strip 375 twips high, used for titles and read-only values.
vb::Panel3D *Strip(QWidget *parent, const char *name, int left, int top, int width, int height = 375)
{
    auto *p = new vb::Panel3D(parent, QString::fromLatin1(name));
    p->SetBevelOuter(1);
    p->SetAlignment(1);
    Move(p, left, top, width, height);
    return p;
}

// An empty name is passed for the three lblXEntry labels, which are reached through the array
// instead.
vb::Label *MakeLabel(QWidget *parent, const char *name, const QString &caption, int left, int top,
                     int width, int height = 255)
{
    auto *l = new vb::Label(parent, QString::fromLatin1(name), caption);
    Move(l, left, top, width, height);
    return l;
}

} // namespace

// --- Progress picture ------------------------------------------------------------------------

ProgressPicture::ProgressPicture(QWidget *parent, const QString &name) : QWidget(parent)
{
    // An automatically filled white background makes the part beyond the bar white.
    setObjectName(name);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void ProgressPicture::Clear()
{
    // With the fraction 0, the next paint draws only the grey frame.
    m_fraction = 0;
    update();
}

void ProgressPicture::SetBar(double fraction)
{
    // The fraction is clamped to 0..1, so 1.3 draws a full bar and -0.2 an empty one.
    m_fraction = qBound(0.0, fraction, 1.0);
    update();
}

void ProgressPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(Qt::gray);
    // Shrinking the rectangle by one pixel keeps the right and bottom edges of the frame inside
    // the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    // A 400-pixel widget at 0.25 gets a 100-pixel bar; the int conversion drops any fraction of a
    // pixel.
    const int w = int(width() * m_fraction);
    if (w > 0)
        painter.fillRect(QRect(0, 0, w, height()), QColor(0, 0, 160));
}

// --- The window -------------------------------------------------------------------------------

std::function<void()> frmMain::DeleteEntryCommand;
// Both static command slots start empty until something assigns them.
std::function<void()> frmMain::HideDeletedEntriesCommand;

frmMain::frmMain() : vb::Form(QStringLiteral("frmMain"))
{
    vb::SetHelpPlace(this, QStringLiteral("main.html"), QStringLiteral("main-window"));
    // The hub owns every other window of the program.
    SetMainForm(this);
    // The menu bar sits above the client area, which takes all the remaining height (stretch 1)
    // and holds every panel.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    // Not native, so the menu bar stays inside this window on every platform.
    menuBar->setNativeMenuBar(false);
    layout->setMenuBar(menuBar);
    client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    layout->addWidget(client, 1);
    // BuildMenus must come first, because BuildControls connects to actions it looks up with
    // Menu().
    BuildMenus();
    BuildControls();
    BuildCommands();
}

// The loaders' hooks capture this window, so they are cleared or put back to the hooks
// InstallCoreHooks found before the window goes away.
frmMain::~frmMain()
{
    ClassFileWindows.markLoadedClass = nullptr;
    MarkFileWindows.showLoading = m_previousShowLoading;
    MarkFileWindows.drawProgress = m_previousDrawProgress;
}

// Called from Form_Load. A second call would save this window's own hooks as the previous ones, so
// each report would run twice and the destructor would restore a hook into this window.
void frmMain::InstallCoreHooks()
{
    // The class loader marks the loaded class in the class menu and the more-classes lists.
    ClassFileWindows.markLoadedClass = [this](const QString &classCode, const QString &heading) {
        // All ten class items are unchecked first, so at most one is checked after the search.
        for (int i = 1; i <= 10; ++i)
            mnuPrgCode[i]->setChecked(false);
        // lstMCCode holds the class codes in the same order as lstMClass1's headings. Index k in
        // one list therefore names the same class in the other, and only the first match is used.
        for (int k = 0; k < lstMCCode->ListCount(); ++k) {
            if (lstMCCode->List(k) != classCode)
                continue;
            lstMClass1->SetListIndex(k);
            lstMClass1->SetList(k, heading);
            // Only the first ClassMenuCount classes, and never more than 10, have a menu item. The
            // class at k=3 checks mnuPrgCode(4).
            if (k < ClassMenuCount && k < 10) {
                mnuPrgCode[k + 1]->setText(vb::DataCaption(heading));
                mnuPrgCode[k + 1]->setChecked(true);
            }
            break;
        }
    };
    // The mark-file loader shows the set's description and its progress on the opening banner;
    // the open-class dialog's own hooks, when set before, still run.
    m_previousShowLoading = MarkFileWindows.showLoading;
    // The hooks found here are kept, so the new hooks can chain to them and the destructor can put
    // them back.
    m_previousDrawProgress = MarkFileWindows.drawProgress;
    // previous is captured by value when the hook is installed, so a later change to the member
    // does not alter the chain.
    MarkFileWindows.showLoading = [this, previous = m_previousShowLoading](
                                      const QString &count, const QString &loading, const QString &description) {
        lblMainMkSet->SetCaption(description);
        if (previous)
            previous(count, loading, description);
    };
    MarkFileWindows.drawProgress = [this, previous = m_previousDrawProgress](int entry, int entryCount) {
        // Entry 250 of 1000 draws a quarter bar. An entry count of 0 draws an empty bar instead of
        // dividing by zero.
        picProgress2->SetBar(entryCount > 0 ? double(entry) / entryCount : 0.0);
        if (previous)
            previous(entry, entryCount);
    };
}

// Items are built in table order, and a parent is looked up by name. So every submenu must come
// before its items; an item whose parent is not yet in the map gets a null menu.
void frmMain::BuildMenus()
{
    QHash<QString, QMenu *> menus;
    for (const MenuItemDef &d : kMenus) {
        const QString name = QString::fromLatin1(d.name);
        QAction *action = nullptr;
        if (d.kind == SubMenu) {
            QMenu *menu = new QMenu(this);
            menu->setObjectName(name);
            // An empty parent name puts the submenu directly on the menu bar.
            if (*d.menu)
                menus.value(QString::fromLatin1(d.menu))->addMenu(menu);
            else
                menuBar->addMenu(menu);
            menus.insert(name, menu);
            // A submenu is stored under its name through its own action, so Enable or ShowItem on
            // that name affects the whole submenu.
            action = menu->menuAction();
        } else {
            QMenu *menu = menus.value(QString::fromLatin1(d.menu));
            // Items start with empty text; SpeakEnglish_Main sets the captions later.
            action = d.kind == Separator ? menu->addSeparator() : menu->addAction(QString());
            // Only items of kind Checkable can be checked; separators and plain items cannot.
            action->setCheckable(d.kind == Checkable);
            if (*d.shortcut)
                action->setShortcut(QKeySequence(QString::fromLatin1(d.shortcut)));
        }
        action->setObjectName(name);
        // QHash::insert replaces, so a duplicated name in the table would leave only its last
        // action reachable.
        m_menus.insert(name, action);
    }
    // The two arrays are 1-based, matching the "(n)" names; index 0 is not filled here.
    for (int i = 1; i <= 10; ++i) {
        mnuSF[i] = Menu(QStringLiteral("mnuSF(%1)").arg(i));
        mnuPrgCode[i] = Menu(QStringLiteral("mnuPrgCode(%1)").arg(i));
    }
}

// Returns null for a name that is not in the table.
QAction *frmMain::Menu(const QString &name) const { return m_menus.value(name, nullptr); }

// These three helpers do nothing for an unknown name. Code that calls Menu() directly gets no such
// check.
void frmMain::SetMenuCaption(const QString &name, const QString &caption)
{
    if (QAction *a = Menu(name))
        a->setText(caption);
}

void frmMain::Enable(const QString &name, bool enabled)
{
    if (QAction *a = Menu(name))
        a->setEnabled(enabled);
}

void frmMain::ShowItem(const QString &name, bool visible)
{
    if (QAction *a = Menu(name))
        a->setVisible(visible);
}

void frmMain::BuildControls()
{
    QWidget *c = client;

    // Class panel.
    p3dClass = new vb::Panel3D(c, QStringLiteral("p3dClass"));
    // Coordinates are twips relative to the panel, and each panel's title strip sits at 180, 45.
    pnlCTitle = Strip(p3dClass, "pnlCTitle", 180, 45, 7200);
    vb::SetFontBold(pnlCTitle, true);
    pnlTeacher = Strip(p3dClass, "pnlTeacher", 7500, 45, 3975);
    lstCLMain = new vb::ListBox(p3dClass, QStringLiteral("lstCLMain"));
    Move(lstCLMain, 180, 510, 4500, 2790);
    lblBDay = MakeLabel(p3dClass, "lblBDay", QString(), 4860, 510, 6615, 300);
    lblBDay->setWordWrap(true);
    cmdEditKid = Button(p3dClass, "cmdEditKid", "Class", 4860, 900, 2130);
    cmdEmail = Button(p3dClass, "cmdEmail", "&Email", 7080, 900, 2130);
    cmdPrintClassList = Button(p3dClass, "cmdPrintClassList", "Anecdotal N&otes", 9300, 900, 2130);
    cmdAttend = Button(p3dClass, "cmdAttend", "&Attendance", 4860, 1440, 2130);
    cmdSeatPlan = Button(p3dClass, "cmdSeatPlan", "Seating", 7080, 1440, 2130);
    cmdPrintForms = Button(p3dClass, "cmdPrintForms", "Printed Forms", 9300, 1440, 2130);
    cmdEVC = Button(p3dClass, "cmdEVC", "Class Report", 4860, 1980, 2130);
    cmdEVI = Button(p3dClass, "cmdEVI", "&Student Report", 7080, 1980, 2130);
    cmdEVA = Button(p3dClass, "cmdEVA", "Combined Report", 9300, 1980, 2130);
    cmdHVLMain = Button(p3dClass, "cmdHVLMain", "", 4860, 2520, 2130);
    cmdMoreClasses = Button(p3dClass, "cmdMoreClasses", "Open a Class", 7080, 2520, 2130);
    Command1 = Button(p3dClass, "Command1", "LS", 9300, 2520, 600);
    Command1->hide(); // the menus offer learning skills; the layout gives this button no place
    lblAttachNum = MakeLabel(p3dClass, "lblAttachNum", QString(), 180, 3390, 4500);
    lblAttachSet = MakeLabel(p3dClass, "lblAttachSet", QString(), 4860, 3390, 6615);
    vb::SetFontBold(lblAttachSet, true);

    // Mark-set panel.
    p3dSubject = new vb::Panel3D(c, QStringLiteral("p3dSubject"));
    pnlMSetTitle = Strip(p3dSubject, "pnlMSetTitle", 180, 45, 7200);
    vb::SetFontBold(pnlMSetTitle, true);
    lblUpdated_Saving = MakeLabel(p3dSubject, "lblUpdated_Saving", QString(), 7500, 105, 2300);
    cmdBackUp = Button(p3dSubject, "cmdBackUp", "&Backup", 9900, 45, 1575, 375);
    lblBkUp_Overdue = MakeLabel(p3dSubject, "lblBkUp_Overdue", QStringLiteral("Backup is 100 days OVERDUE!"),
                                7500, 3390, 3975);
    vb::SetForeColor(lblBkUp_Overdue, vb::vbRed);
    lblBkUp_Overdue->hide();
    lstEntriesMain = new vb::ListBox(p3dSubject, QStringLiteral("lstEntriesMain"));
    Move(lstEntriesMain, 180, 510, 5400, 2790);
    // The three labels form one line of text at top 3390 and are reached as lblXEntry(1) to (3).
    lblXEntry.Add(1, MakeLabel(p3dSubject, "", QString(), 180, 3390, 1800));
    lblXEntry.Add(2, MakeLabel(p3dSubject, "", QStringLiteral("«»"), 1980, 3390, 300));
    lblXEntry.Add(3, MakeLabel(p3dSubject, "", QStringLiteral(") are 'deleted'."), 2280, 3390, 1600));
    pnlYWOTitle = Strip(p3dSubject, "pnlYWOTitle", 5700, 510, 5775);
    vb::SetFontBold(pnlYWOTitle, true);
    pnlYWODate = Strip(p3dSubject, "pnlYWODate", 5700, 930, 2790);
    pnlYWOCat = Strip(p3dSubject, "pnlYWOCat", 8580, 930, 2895);
    cmdYWOHeading = Button(p3dSubject, "cmdYWOHeading", "Entry Heading", 5700, 1380);
    cmdYWOMarks = Button(p3dSubject, "cmdYWOMarks", "Entry Up&date", 7657, 1380);
    cmdYWODisplay = Button(p3dSubject, "cmdYWODisplay", "Entry Anal&ysis", 9615, 1380);
    cmdClone = Button(p3dSubject, "cmdClone", "Clone", 5700, 1890);
    cmdUpdate = Button(p3dSubject, "cmdUpdate", "&Update", 7657, 1890);
    cmdMultiUpdate = Button(p3dSubject, "cmdMultiUpdate", "Multiple Updates", 9615, 1890);
    cmdNewEntry = Button(p3dSubject, "cmdNewEntry", "&New Entry", 5700, 2400);
    cmdMultiNew = Button(p3dSubject, "cmdMultiNew", "Multiple New", 7657, 2400);
    cmdWeight = Button(p3dSubject, "cmdWeight", "&Weight", 9615, 2400);
    cmdMoreSets = Button(p3dSubject, "cmdMoreSets", "Open a Mark Set", 5700, 2910);

    // Mark-set chooser, delete panel and more-classes panel.
    p3dMkSets = new vb::Panel3D(c, QStringLiteral("p3dMkSets"));
    p3dMkSets->SetAlignment(1);
    lstMoreSets = new vb::ListBox(p3dMkSets, QStringLiteral("lstMoreSets"));
    Move(lstMoreSets, 180, 510, 5400, 2790);
    pnlSelMSet = Strip(p3dMkSets, "pnlSelMSet", 5700, 510, 5775);
    pnlXMSets = new vb::Panel3D(c, QStringLiteral("pnlXMSets"), QStringLiteral(" DELETE A MARK SET"));
    pnlXMSets->SetAlignment(1);
    lstXMSet = new vb::ListBox(pnlXMSets, QStringLiteral("lstXMSet"));
    Move(lstXMSet, 180, 510, 5400, 2790);
    pnlXWhatMSet = Strip(pnlXMSets, "pnlXWhatMSet", 5700, 510, 5775);
    p3dMoreClasses = new vb::Panel3D(c, QStringLiteral("p3dMoreClasses"));
    p3dMoreClasses->SetAlignment(1);
    lstMClass1 = new vb::ListBox(p3dMoreClasses, QStringLiteral("lstMClass1"));
    Move(lstMClass1, 180, 510, 5400, 2790);
    // The hidden list carries the class codes matched by the class loader's hook.
    lstMCCode = new vb::ListBox(p3dMoreClasses, QStringLiteral("lstMCCode"));
    lstMCCode->hide();
    pnlSelMClass = Strip(p3dMoreClasses, "pnlSelMClass", 5700, 510, 5775);

    // Opening banner.
    p3dLoading = new vb::Panel3D(c, QStringLiteral("p3dLoading"));
    p3dLoading->SetAlignment(1);
    vb::SetFontBold(p3dLoading, true);
    Move(p3dLoading, 0, 0, 6000, 1500);
    // lblMainMkSet and picProgress2 are the two controls the mark-file hooks update while a set
    // loads.
    lblMainMkSet = MakeLabel(p3dLoading, "lblMainMkSet", QString(), 300, 480, 5400, 300);
    picProgress2 = new ProgressPicture(p3dLoading, QStringLiteral("picProgress2"));
    Move(picProgress2, 300, 900, 5400, 300);

    // Events of the panels' own controls.
    connect(lstCLMain, &vb::ListBox::DblClick, this, [this] { lstCLMain_DblClick(); });
    connect(vb::On(lstCLMain), &vb::ControlEvents::MouseDown, this,
            [this](int b, int s, float x, float y) { lstCLMain_MouseDown(b, s, x, y); });
    connect(vb::On(pnlCTitle), &vb::ControlEvents::Click, this, [this] { pnlCTitle_Click(); });
    connect(vb::On(pnlTeacher), &vb::ControlEvents::Click, this, [this] { pnlTeacher_Click(); });
    connect(lstEntriesMain, &vb::ListBox::Click, this, [this] { lstEntriesMain_Click(); });
    connect(lstEntriesMain, &vb::ListBox::DblClick, this, [this] { lstEntriesMain_DblClick(); });
    // The key code is passed by reference, so the handler can change or cancel the key.
    connect(vb::On(lstEntriesMain), &vb::ControlEvents::KeyDown, this,
            [this](int &k, int s) { lstEntriesMain_KeyDown(k, s); });
    for (int i = 1; i <= 3; ++i)
        connect(vb::On(lblXEntry(i)), &vb::ControlEvents::Click, this, [this, i] { lblXEntry_Click(i); });
    connect(vb::On(pnlMSetTitle), &vb::ControlEvents::Click, this, [this] { pnlMSetTitle_Click(); });
    connect(vb::On(lstXMSet), &vb::ControlEvents::MouseDown, this,
            [this](int b, int s, float x, float y) { lstXMSet_MouseDown(b, s, x, y); });
    // The three heading strips, the heading button and the menu item below all run
    // EditCurrentHeading.
    for (QWidget *p : {static_cast<QWidget *>(pnlYWOTitle), static_cast<QWidget *>(pnlYWODate),
                       static_cast<QWidget *>(pnlYWOCat)})
        connect(vb::On(p), &vb::ControlEvents::Click, this, [this] { EditCurrentHeading(); });
    connect(cmdYWOHeading, &vb::CommandButton::Click, this, [this] { EditCurrentHeading(); });
    // Only the menu actions are wrapped in vb::Guarded; the button clicks call their handlers
    // directly.
    connect(Menu(QStringLiteral("mnuWOEditHeading")), &QAction::triggered, this,
            vb::Guarded([this] { EditCurrentHeading(); }));
    connect(cmdYWOMarks, &vb::CommandButton::Click, this, [this] { cmdYWOMarks_Click(); });
    connect(Menu(QStringLiteral("mnuWOUpdate")), &QAction::triggered, this, vb::Guarded([this] { cmdYWOMarks_Click(); }));
    connect(cmdYWODisplay, &vb::CommandButton::Click, this, [this] { cmdYWODisplay_Click(); });
    connect(Menu(QStringLiteral("mnuWOReport")), &QAction::triggered, this, vb::Guarded([this] { mnuWOReport_Click(); }));
}

// --- Captions and geometry ---------------------------------------------------------------------

void frmMain::SpeakEnglish_Main()
{
    // The caption tables are filled first. Then every item except separators, submenus included,
    // gets its table caption, with %P replaced by ProductName as it stands at this call. For
    // example, "&About %P" becomes "&About " followed by the product name.
    FillCaptionTables();
    for (const MenuItemDef &d : kMenus) {
        if (d.kind == Separator)
            continue;
        QString caption = QString::fromUtf8(d.caption);
        caption.replace(QStringLiteral("%P"), ProductName);
        SetMenuCaption(QString::fromLatin1(d.name), caption);
    }
}

void frmMain::CalcPosition()
{
    // Delegates to the shared layout function with the window and the five main panels.
    QZ07_98::CalcPosition(this, p3dClass, p3dSubject, p3dMkSets, pnlXMSets, p3dMoreClasses);
}

void frmMain::Form_Resize()
{
    CalcPosition();
}

// --- Loading ----------------------------------------------------------------------------------

void frmMain::Form_Load()
{
    // Installed before anything else here, so any class or mark-set load that follows reports to
    // this window.
    InstallCoreHooks();

    // Captions and the shared text tables.
    SpeakEnglish_Main();

    // The screen's size, capped; a screen below 800 x 600 is reported.
    const QSize screen = vb::ScreenSizeTwips();
    // The window is capped at 15360 × 11520 twips. 12000 × 9000 twips is the message's 800 × 600
    // at 15 twips a pixel.
    const int width = std::min(screen.width(), 15360);
    const int height = std::min(screen.height(), 11520);
    if (width < 12000 || height < 9000) {
        MsgAnswer = int16_t(vb::MsgBox(
            QStringLiteral("This version of ") + ProductName +
                QStringLiteral(" requires a screen resolution of at least 800 x 600. Please adjust your "
                               "screen settings.") +
                QStringLiteral("\n\n") + QStringLiteral("Click [Cancel] to use your current settings anyway."),
            vb::vbCritical + vb::vbOKCancel, QStringLiteral("ADJUST SCREEN RESOLUTION")));
        // OK ends the program. Cancel goes on with the smaller size.
        if (MsgAnswer == vb::vbOK) {
            vb::EndProgram();
            return;
        }
    }
    SetSizeTwips(width, height);

    SetCaption(ProgramTitle);
    SetMousePointer(vb::vbHourglass); // the open-class dialog puts the default pointer back
    HelpFilePath = vb::JoinPath(vb::ManualFolder(), QString::fromLatin1(vb::ManualContentsPage));
    // The About window's Form_Load checks this value to open as the About box rather than as the
    // start-up screen.
    MainLoadedMarker = 123;

    // The on-line update and newsletter items stay hidden.
    ShowItem(QStringLiteral("mnuHelpUpdate"), false);
    ShowItem(QStringLiteral("mnuPrgNews"), false);
    ShowItem(QStringLiteral("mnuNews"), false);

    // Panels.
    vb::SetWidth(p3dSubject, MainPanelWidth);
    vb::SetHeight(p3dSubject, MainPanelHeight);
    vb::SetWidth(p3dClass, MainPanelWidth);
    vb::SetHeight(p3dClass, MainPanelHeight);
    // CalcPosition runs once the two main panels have their size; the other three panels then take
    // the same size.
    CalcPosition();
    for (QWidget *p : {static_cast<QWidget *>(p3dMkSets), static_cast<QWidget *>(pnlXMSets),
                       static_cast<QWidget *>(p3dMoreClasses)}) {
        vb::SetWidth(p, MainPanelWidth);
        vb::SetHeight(p, MainPanelHeight);
    }
    pnlXMSets->hide();
    p3dMoreClasses->SetCaption(QStringLiteral(" ") + ProgramTitle + QStringLiteral(" CLASSES"));
    p3dMoreClasses->hide();
    p3dSubject->SetCaption(QString());
    p3dClass->SetCaption(QString());
    pnlMSetTitle->SetCaption(QString());
    pnlCTitle->SetCaption(QString());
    Move(pnlMSetTitle, 180, 45);
    Move(pnlCTitle, 180, 45);
    // The banner is centred over the class panel. With the panel at left 100 and 11600 wide, a
    // 6000-wide banner goes to left 100 + 2800 = 2900.
    vb::SetLeft(p3dLoading, vb::LeftOf(p3dClass) + (vb::WidthOf(p3dClass) - vb::WidthOf(p3dLoading)) / 2);
    p3dLoading->hide();

    // Until a class is open only the File menu works.
    for (const char *m : {"mnuCLM", "mnuSubjFile", "mnuWorkOn"})
        Enable(QString::fromLatin1(m), false);
    SetMenuCaption(QStringLiteral("mnuRmk1"), QStringLiteral("Normal Mode"));
    SetMenuCaption(QStringLiteral("mnuERC1"), QStringLiteral("Transfer Mode"));
    for (const char *m : {"mnuRmk1", "mnuERC1", "mnuEval", "mnuRmk", "mnuSetup", "mnuHelp", "mnuSkorvane"})
        Enable(QString::fromLatin1(m), false);
    SetMenuCaption(QStringLiteral("mnuEval_JYRT"), ProductName + QStringLiteral(" &Ostrel Edition"));

    HideMainPanels();

    // Month lengths, the file title line and the values before the program configuration.
    static const int16_t days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month table is 1-based, with February at 28 days.
    for (int m = 1; m <= 12; ++m)
        DaysInMonth[m] = days[m - 1];
    // The title line carries the current year, read from today's date on each load.
    FileTitleLine = QStringLiteral("[") + ProgramTitle + QStringLiteral(" - ") + VersionText +
                    QStringLiteral(" - ") + QStringLiteral("Copyright ") +
                    QString::number(vb::Today().year()) + QStringLiteral(" ") + MakerName +
                    QStringLiteral("]");
    SampleInstallPending = 0;
    BarCodeMode = 0;
    StartMonthSetting = 9;
    BarCodeFont.clear();
    for (int k = 0; k < 3; ++k) {
        BarCodeFieldKeys[k] = 0;
        BarCodeFieldDescriptions[k].clear();
    }
    UpdateAddDeleteCount = 3;
    // Every add, delete and update-field flag starts at 1.
    for (int16_t &f : UpdateAddDeleteFlags)
        f = 1;
    UpdateFieldCount = 11;
    for (int16_t &f : UpdateFieldFlags)
        f = 1;

    lstMClass1->Clear();
    lstMCCode->Clear();

    // Built-in defaults, then the installation-wide configuration.
    SetDefaultSettings();
    ApplySettings();
    LoadProgramConfig();

    const QString today = vb::Today().toString(QStringLiteral("yyyy MM dd"));
    UpdatedStamp = QStringLiteral("    (updated: ") + today + QStringLiteral(")]");
    LastRunDate = today;

    // Companion tools and manuals.
    Check4TINav();
    Check4Manuals();
    const bool transfer = Check4QZT();
    // The transfer-file items and their separators appear only when Check4QZT finds the transfer
    // tool.
    for (const char *m : {"mnuPRG_QZT", "mnuPrgSep2", "mnuEvalQZT", "mnuEvalSep1"})
        ShowItem(QString::fromLatin1(m), transfer);
    ShowItem(QStringLiteral("mnuEval_JYRT"), true);

    // Handheld companion: Palm OS wins when both are present.
    HandheldKind = 0;
    HandheldName = ProductName + QStringLiteral(" HVL");
    Check4HVL_Palm();
    // The second check runs only when the first left HandheldKind at 0.
    if (HandheldKind == 0)
        Check4HVL_PPC();

    WorkIndex = 0;
    LeapYearFlag = 0;
    IsLeapYear(vb::Today().year());
    ComputeFractionalYear();
    SchoolYearStartMonth = StartMonthSetting;
    // The school year ends in the month before it starts: a start of 9 gives an end of 8, and a
    // start of 1 gives 12.
    SchoolYearEndMonth = SchoolYearStartMonth == 1 ? 12 : int16_t(SchoolYearStartMonth - 1);
    CurrentBarCodeMode = BarCodeMode;
    CheckMaxMarks = 1;
    NewClassInProgress = 0;
    lblBDay->hide();
    ListByMode = 0;

    Show();
    // Processing events right away paints the window before the activation code runs.
    QCoreApplication::processEvents();
}

// --- Activation and the next action -----------------------------------------------------------

void frmMain::Form_Activate()
{
    // Both lists get their full height back on each activation.
    vb::SetHeight(lstCLMain, 2790);
    vb::SetHeight(lstEntriesMain, 2790);
    QCoreApplication::processEvents();
    // NextAction is read once; a window that opens leaves it unchanged until the next Refresh
    // resets it.
    const int16_t action = NextAction;
    ScreenCode = 0;
    switch (action) {
    case 1:
        // On success the function returns here, so the panels stay hidden behind the window that
        // opened.
        if (ShowWindowNamed(QStringLiteral("frmLoadClass")))
            return;
        break;
    case 2:
    case 3:
        // Action 2 opens the class editor in edit mode 2, and action 3 in mode 0.
        ClassEditMode = action == 2 ? 2 : 0;
        if (ShowWindowNamed(QStringLiteral("frmCLEdit")))
            return;
        break;
    case 5:
        if (ShowWindowNamed(QStringLiteral("frmMarkSet")))
            return;
        break;
    case 6:
        ScreenCode = 9;
        if (CurrentEntry < 1)
            return; // nothing to show; NextAction stays
        if (ShowWindowNamed(QStringLiteral("frmMarkEntry")))
            return;
        break;
    case 7:
        ScreenCode = 7;
        if (HandheldKind == 1) {
            if (ShowWindowNamed(QStringLiteral("frmHVLPalm")))
                return;
        } else if (HandheldKind == 2) {
            if (ShowWindowNamed(QStringLiteral("frmHVLPocket")))
                return;
        } else {
            return; // no companion: nothing to show; NextAction stays
        }
        break;
    case 8:
        ScreenCode = 13;
        if (ShowWindowNamed(QStringLiteral("frmImportMarks")))
            return;
        break;
    default:
        break;
    }
    // Next action 0, any other value, or a window that did not open: refresh.
    ScreenCode = 0;
    Refresh();
}

// Refresh unloads every secondary window, resets the evaluation choices, updates the handheld
// items and shows the panels again.
void frmMain::Refresh()
{
    // The secondary windows; the open-class dialog is only hidden and keeps its state.
    static const char *const first[] = {"frmExport", "frmAbout", "frmCLEdit", "frmPrintClass"};
    static const char *const rest[] = {
        "frmEVC",     "frmEVI",     "frmWTA",     "frmMarkEntry", "frmMarkSet",       "frmHeading",
        "frmTTDisplay", "frmSetUp", "frmCommEdit", "frmAttend",   "frmSeatingPlan",   "frmEVA",
        "frmERC",     "frmERCXFer", "frmImport",  "frmBackUp",    "frmMarkUpdate",    "frmKidNotes",
        "frmMultiEntry", "frmHVLPalm", "frmHVLPocket", "frmAdmin", "frmMugShots", "frmSelectPrinter",
        "frmImportMarks", "frmLS"};
    // The first group is unloaded before the open-class dialog is hidden, and the rest after it.
    for (const char *name : first)
        vb::UnloadByName(QString::fromLatin1(name));
    if (vb::Form *dialog = vb::FindForm(QStringLiteral("frmLoadClass")))
        dialog->Hide();
    for (const char *name : rest)
        vb::UnloadByName(QString::fromLatin1(name));

    // Evaluation views go back to all terms and all categories.
    ActiveEvaluationView = 0;
    SelectedTerm = QStringLiteral("[ALL]");
    SelectedCategory = QStringLiteral("[ALL]");
    lblUpdated_Saving->hide();
    cmdHVLMain->SetCaption(HandheldName);
    SetMenuCaption(QStringLiteral("mnuHVL"), QStringLiteral("Import Entries from ") + HandheldName);

    // The handheld setup submenu.
    const QString palm = QStringLiteral("mnuSU_Palm"), ppc = QStringLiteral("mnuSU_PPC");
    // Kinds 1 and 2 show the setup submenu with the matching item checked. Import is enabled only
    // for kind 1; kind 2 leaves it as it was.
    if (HandheldKind == 1 || HandheldKind == 2) {
        ShowItem(QStringLiteral("mnuSUSep0"), true);
        ShowItem(QStringLiteral("mnuSU_HVL"), true);
        Menu(palm)->setChecked(HandheldKind == 1);
        Menu(ppc)->setChecked(HandheldKind == 2);
        if (HandheldKind == 1)
            Enable(QStringLiteral("mnuHVL"), true);
    } else {
        Enable(QStringLiteral("mnuHVL"), false);
        ShowItem(QStringLiteral("mnuSUSep0"), false);
        ShowItem(QStringLiteral("mnuSU_HVL"), false);
    }

    // NextAction goes back to 0, so the next activation only refreshes unless some window sets it
    // again.
    NextAction = 0;
    LastBackup_Main();
    // Both panels are refilled before they are shown; the mark-set panel is refilled first.
    RefreshMarkSetPanel();
    RefreshClassPanel();
    ShowMainPanels();
}

// --- Panels -----------------------------------------------------------------------------------

void frmMain::HideMainPanels()
{
    // Processing events paints the hidden panels away at once.
    p3dClass->hide();
    p3dSubject->hide();
    p3dMkSets->hide();
    p3dMoreClasses->hide();
    pnlXMSets->hide();
    QCoreApplication::processEvents();
}

void frmMain::ShowMainPanels()
{
    p3dLoading->hide();
    p3dMkSets->hide();
    pnlXMSets->hide();
    // Each panel shows only when its setting is 1. The mark-set panel also needs an open mark set
    // (CurrentMarkSet above 0).
    p3dClass->setVisible(ClassPanelOn == 1);
    p3dSubject->setVisible(MarkSetPanelOn == 1 && CurrentMarkSet > 0);
    QCoreApplication::processEvents();
}

void frmMain::ShowOpenClassDialog()
{
    // The menus are disabled as in Form_Load, since no class is open while the dialog is up.
    for (const char *m : {"mnuCLM", "mnuSubjFile", "mnuWorkOn"})
        Enable(QString::fromLatin1(m), false);
    SetMenuCaption(QStringLiteral("mnuRmk1"), QStringLiteral("Normal Mode"));
    SetMenuCaption(QStringLiteral("mnuERC1"), QStringLiteral("Transfer Mode"));
    for (const char *m : {"mnuRmk1", "mnuERC1", "mnuRmk", "mnuSetup", "mnuEval", "mnuHelp", "mnuSkorvane"})
        Enable(QString::fromLatin1(m), false);
    HideMainPanels();
    SetCaption(ProgramTitle);
    vb::Form *dialog = LoadWindowNamed(QStringLiteral("frmLoadClass"));
    if (dialog) {
        // The first class code is preselected only when the list has entries.
        if (auto *list = dialog->findChild<vb::ComboBox *>(QStringLiteral("cboClassCode")))
            if (list->ListCount() > 0)
                list->SetListIndex(0);
    }
    NewClassInProgress = 0;
    // The dialog opens modally, and only if it loaded.
    if (dialog)
        dialog->Show(vb::vbModal);
}

void frmMain::ShowOpeningBanner(const QString &name, int top)
{
    // The label and the bar are cleared, so nothing from the previous load shows.
    lblMainMkSet->SetCaption(QString());
    picProgress2->Clear();
    p3dLoading->SetCaption(QStringLiteral(" Opening... ") + vb::UCase(name));
    vb::SetTop(p3dLoading, top);
    p3dLoading->show();
    // raise puts the banner above the panels it overlaps, and processing events paints it at once.
    p3dLoading->raise();
    QCoreApplication::processEvents();
}

void frmMain::OpenFromMain(const QString &window, int16_t screenCode)
{
    // The panels are hidden first. If the window does not open, ScreenCode goes back to 0 and
    // Refresh shows the panels again, so the main window is not left empty.
    HideMainPanels();
    ScreenCode = screenCode;
    if (!ShowWindowNamed(window)) {
        ScreenCode = 0;
        Refresh();
    }
}

} // namespace QZ07_98
