#pragma once
// The main window: the hub through which every other window is opened and to which each returns.
// It shows the open class (class panel), the loaded mark set with its entries (mark-set panel) and
// the current entry, and it acts on NextAction each time it becomes active again.
#include "ui/window_table.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/forms.h"

#include <QAction>
#include <QMenu>
#include <QSize>
#include <cstdint>
#include <functional>

class QMenuBar;

namespace QZ07_98 {

// A picture that the mark-file loader draws its progress bar into.
class ProgressPicture : public QWidget {
    Q_OBJECT
public:
    ProgressPicture(QWidget *parent, const QString &name);
    // Cls: an empty picture.
    void Clear();
    // A filled bar from the left edge, `fraction` (0..1) of the width.
    void SetBar(double fraction);
    double Bar() const { return m_fraction; }

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    double m_fraction = 0;
};

class frmMain : public vb::Form {
    Q_OBJECT
public:
    frmMain();
    ~frmMain() override;

    // --- Window variables shared by the main window's procedures ---
    int16_t ClassPanelOn = 0;
    int16_t MarkSetPanelOn = 0;
    int16_t ChosenMarkSet = 0;
    int16_t EntryListMap[1001] = {};
    int16_t EntryListCount = 0;
    int16_t NextBirthdayStudents[11] = {};
    int16_t NextBirthdayCount = 0;

    // --- Panels ---
    QWidget *client;                 // the window's area below the menu bar
    vb::Panel3D *p3dClass;
    vb::Panel3D *p3dSubject;
    vb::Panel3D *p3dMkSets;
    vb::Panel3D *pnlXMSets;
    vb::Panel3D *p3dMoreClasses;
    vb::Panel3D *p3dLoading;
    vb::Label *lblMainMkSet;
    ProgressPicture *picProgress2;

    // Class panel.
    vb::Panel3D *pnlCTitle;
    vb::Panel3D *pnlTeacher;
    vb::ListBox *lstCLMain;
    vb::Label *lblBDay;
    vb::Label *lblAttachNum;
    vb::Label *lblAttachSet;
    vb::CommandButton *cmdMoreClasses;
    vb::CommandButton *cmdEditKid;
    vb::CommandButton *cmdEmail;
    vb::CommandButton *cmdPrintClassList;
    vb::CommandButton *cmdAttend;
    vb::CommandButton *cmdSeatPlan;
    vb::CommandButton *cmdPrintForms;
    vb::CommandButton *cmdEVC;
    vb::CommandButton *cmdEVI;
    vb::CommandButton *cmdEVA;
    vb::CommandButton *cmdHVLMain;
    vb::CommandButton *Command1;

    // Mark-set panel.
    vb::Panel3D *pnlMSetTitle;
    vb::ListBox *lstEntriesMain;
    vb::CommandButton *cmdNewEntry;
    vb::CommandButton *cmdMultiNew;
    vb::CommandButton *cmdUpdate;
    vb::CommandButton *cmdMultiUpdate;
    vb::CommandButton *cmdWeight;
    vb::CommandButton *cmdMoreSets;
    vb::CommandButton *cmdBackUp;
    vb::Label *lblBkUp_Overdue;
    vb::ControlArray<vb::Label> lblXEntry{QStringLiteral("lblXEntry")};
    vb::Label *lblUpdated_Saving;

    // Current-entry panel.
    vb::Panel3D *pnlYWOTitle;
    vb::Panel3D *pnlYWODate;
    vb::Panel3D *pnlYWOCat;
    vb::CommandButton *cmdYWOHeading;
    vb::CommandButton *cmdYWOMarks;
    vb::CommandButton *cmdYWODisplay;
    vb::CommandButton *cmdClone;

    // Chooser panels (their commands belong to the switching and housekeeping code).
    vb::ListBox *lstMoreSets;
    vb::Panel3D *pnlSelMSet;
    vb::ListBox *lstXMSet;
    vb::Panel3D *pnlXWhatMSet;
    vb::ListBox *lstMClass1;
    vb::ListBox *lstMCCode; // hidden: the class codes of the class menu, parallel to lstMClass1
    vb::Panel3D *pnlSelMClass;

    // --- Menus ---
    QMenuBar *menuBar;
    // The menu item (or whole menu) of that name ("mnuCLM", "mnuSF(3)"); nullptr when unknown.
    QAction *Menu(const QString &name) const;
    QAction *mnuSF[11] = {};      // 1 to 10
    QAction *mnuPrgCode[11] = {}; // 1 to 10

    // --- Procedures ---
    void SpeakEnglish_Main();
    void CalcPosition();
    void HideMainPanels();
    void ShowMainPanels();
    void ShowOpenClassDialog();
    void ShowOpeningBanner(const QString &name, int top);
    void RefreshClassPanel();
    void RefreshMarkSetPanel();
    void RefreshEntryPanel();
    void OpenMarkSet(int16_t set);
    void ShowSelectedMarkSetName(int16_t set);

    // Companion programs, manuals and the backup reminder.
    void LastBackup_Main();
    void Check4TINav();
    void Check4Manuals();
    bool Check4QZT();
    void Check4HVL_Palm();
    void Check4HVL_PPC();

    // --- Handlers ---
    void lstCLMain_DblClick();
    void lstCLMain_MouseDown(int Button, int Shift, float X, float Y);
    void pnlCTitle_Click();
    void pnlTeacher_Click();
    void lstEntriesMain_Click();
    void lstEntriesMain_DblClick();
    void lstEntriesMain_KeyDown(int &KeyCode, int Shift);
    void lblXEntry_Click(int Index);
    void pnlMSetTitle_Click();
    void lstXMSet_MouseDown(int Button, int Shift, float X, float Y);
    void EditCurrentHeading();
    void cmdYWOMarks_Click();
    void cmdYWODisplay_Click();
    void mnuWOReport_Click();

    // The "Delete Entry" and "&Hide Deleted Entries" commands that the entry list's keys and the
    // deleted-entries line run; set by the housekeeping code. Empty: nothing happens.
    static std::function<void()> DeleteEntryCommand;
    static std::function<void()> HideDeletedEntriesCommand;

    // --- Commands and menus, switching class or mark set, housekeeping, companions ---
    // (frmMain_commands.cpp, frmMain_switching.cpp, frmMain_housekeeping.cpp, frmMain_companions.cpp)
    // More-classes panel.
    vb::CommandButton *cmdMCOpen = nullptr;
    vb::Label *lblMCOpen = nullptr;
    vb::CommandButton *cmdMCOpen_Linux = nullptr;
    vb::CommandButton *cmdMCCancel = nullptr;
    vb::Label *lblMCHelp = nullptr;
    // Mark-set chooser.
    vb::CommandButton *cmdMoreLoad = nullptr;
    vb::Label *lblMoreLoad = nullptr;
    vb::CommandButton *cmdMoreLoad_Linux = nullptr;
    vb::CommandButton *cmdMakeDflt = nullptr;
    vb::CommandButton *cmdMoreCancel = nullptr;
    vb::Label *lblMoreSets = nullptr;
    // Delete panel.
    vb::CommandButton *cmdXMSet = nullptr;
    vb::Label *lblXMSet2 = nullptr;
    vb::CommandButton *cmdXMSet_Linux = nullptr;
    vb::CommandButton *cmdXMSetCancel = nullptr;
    vb::Label *lblXMSet = nullptr;
    vb::CommonDialog *CMDialog1 = nullptr;

    void dl_MClass();
    void OpenMoreClasses();
    void CloseMoreClasses();
    void OpenMarkSetChooser();
    void OpenChosenMarkSet();
    void OpenMarkSetFromMenu(int16_t set);
    void OpenDeletePanel();
    void MakeDefaultMarkSet(int16_t set);
    void DeleteMarkSet(int16_t set);
    void DeleteCurrentEntry();
    void SwitchHideDeletedEntries();
    // Sets the states that the commands themselves decide; the panel refreshes end with it.
    void UpdateCommandStates();

    void Check4QZTCFG();
    void TI_Nav();
    void LaunchTransferProgram(int16_t code);
    void InstallSampleClasses();
    void ChooseHandheld(int16_t kind);
    void OpenManual(const QString &name);
    void cmdHVLMain_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_QueryUnload(int &Cancel, int UnloadMode) override;

private:
    void BuildCommands();
    void OpenKeepingPanels(const QString &window, int16_t screenCode);
    void ShowMarkSetPicker(QWidget *panel, vb::ListBox *list);
    void ChooseMarkSetAt(vb::ListBox *list, int Button, float X, float Y);
    void BuildControls();
    void BuildMenus();
    void Refresh();
    void SetMenuCaption(const QString &name, const QString &caption);
    void Enable(const QString &name, bool enabled);
    void ShowItem(const QString &name, bool visible);
    void SetClickablePointer(QWidget *panel, bool clickable);
    void OpenFromMain(const QString &window, int16_t screenCode);
    void SetGeneralEntryCaptions();
    void ScanBirthdays(QString &todayText);
    bool IsEntryDeleted(int entry);
    QString BirthdayKey(const QString &birthDate) const;
    void InstallCoreHooks();
    QHash<QString, QAction *> m_menus;
    std::function<void(const QString &, const QString &, const QString &)> m_previousShowLoading;
    std::function<void(int, int)> m_previousDrawProgress;
};

} // namespace QZ07_98
