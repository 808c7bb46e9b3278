#pragma once
// The open-class dialog: checks the clock, works out the school year, lists the class folders of
// the data folder, lets the teacher choose the data folder, asks for the password and opens the
// chosen class. On the first run it shows the welcome pages with the first settings, and it
// installs and opens the sample classes. It is loaded once per run and only hidden between uses.
#include "classes/sample_classes.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/folder_controls.h"
#include "platform/forms.h"

#include <QString>
#include <cstdint>
#include <functional>

class QProgressBar;
class QShortcut;
class QTabWidget;

namespace QZ07_98 {

class frmLoadClass : public vb::Form {
    Q_OBJECT
public:
    frmLoadClass();
    ~frmLoadClass() override;

    // Title panel.
    vb::Panel3D *p3dTitle;
    vb::Label *lblPrgYear;
    vb::Label *lblVersion;

    // Open-class panel.
    vb::Panel3D *p3dOpenClass;
    vb::ComboBox *cboClassCode;
    vb::Label *lblSelect;
    vb::Label *lblLoading;
    vb::Label *lblOpenMkSet;
    QProgressBar *picProgress1;
    vb::Label *imgOpen;

    // Password prompt.
    vb::Panel3D *pnlPassword;
    vb::TextBox *txtPassword;

    // The new-class wizard's first step: the class code and the school year of the new class.
    vb::Panel3D *p3dNewClass;
    vb::TextBox *txtCode;
    vb::Panel3D *p3dNewWiz;
    vb::Label *lblNewSY;
    vb::ControlArray<vb::OptionButton> optNewSY{QStringLiteral("optNewSY")};
    vb::CommandButton *cmdWizBack;
    vb::CommandButton *cmdWizNext;
    vb::CommandButton *cmdWizCancel;

    // Folder panel.
    vb::Panel3D *p3dPath;
    vb::Label *lblDrive;
    vb::DriveListBox *drvHDir;
    vb::Label *lblFolders;
    vb::DirListBox *dirHDir;
    vb::CommandButton *cmdBrowse;
    vb::CommandButton *cmdDfltPath;
    vb::CommandButton *cmdClearPath;
    vb::SpinButton *spnSyear;
    vb::Label *lblSchoolYear;
    vb::Label *lblSYearText;
    vb::Label *lblToday;
    vb::Label *lblTodayDay;
    vb::Label *lblSelectPath;
    vb::Label *imgPelluxLogo;
    vb::Panel3D *p3dWarning;
    vb::Label *lblWarning;

    // The five buttons of the open-class panel.
    vb::CommandButton *cmdOkay;
    vb::CommandButton *cmdNewClass;
    vb::CommandButton *cmdQStart;
    vb::CommandButton *cmdHelp;
    vb::CommandButton *cmdExit;

    // Sample-class steps.
    vb::Panel3D *p3dSample;
    vb::CommandButton *cmdSampleOpen;
    vb::ControlArray<vb::CommandButton> cmdSampleCancel{QStringLiteral("cmdSampleCancel")};

    // Welcome pages 1..3.
    vb::ControlArray<vb::Panel3D> p3dwelcome{QStringLiteral("p3dwelcome")};
    vb::ControlArray<vb::CommandButton> cmdQSG_Welcome{QStringLiteral("cmdQSG_Welcome")};
    vb::ControlArray<vb::CommandButton> cmdWelcomeHelp{QStringLiteral("cmdWelcomeHelp")};
    vb::ControlArray<vb::CommandButton> cmdWelcomeBack{QStringLiteral("cmdWelcomeBack")};
    vb::ControlArray<vb::CommandButton> cmdWelcomeNext{QStringLiteral("cmdWelcomeNext")};
    vb::ControlArray<vb::CommandButton> cmdWelcomeCancel{QStringLiteral("cmdWelcomeCancel")};
    vb::CommandButton *cmdSample;
    vb::Label *lblSample;
    vb::Label *lblContSetup;
    vb::Label *lblOpenExisting;
    vb::CommandButton *cmdOpenExisting;
    vb::Label *lblWelcome2;
    QTabWidget *tabWelcomeSetup;
    vb::ControlArray<vb::OptionButton> optWelCalcMark{QStringLiteral("optWelCalcMark")};
    vb::ControlArray<vb::OptionButton> optCalcMode{QStringLiteral("optCalcMode")};
    vb::CheckBox *chkAutoWt;
    vb::ControlArray<vb::OptionButton> optDFormat{QStringLiteral("optDFormat")};
    vb::CheckBox *chkWYFrmt;
    vb::ControlArray<vb::OptionButton> optAgeOrder{QStringLiteral("optAgeOrder")};
    vb::ComboBox *cboSYSM;
    vb::ControlArray<vb::ComboBox> cboLStyle{QStringLiteral("cboLStyle")};
    vb::TextBox *txtNewPW1;
    vb::TextBox *txtNewPW2;
    vb::CheckBox *chkPWShow;
    vb::CommandButton *cmdNewPW;
    vb::Label *lblPasswordTab;
    vb::TextBox *txtSMTP;
    vb::TextBox *txtMyEmailAddr;

    vb::CommonDialog *dlg1;

    // Routines of the dialog that other windows call.
    void ScanClassFolders();
    void ShowSchoolYear();
    void ShowOpenClassPanel();
    void CheckPasswordThenOpen();
    void OpenSelectedClass();
    void CheckDefaultPath();
    // The new-class wizard's first step: proposes the school year, prepares the empty class and
    // shows the step.
    void StartNewClass();

    // Handlers.
    void cboClassCode_Change();
    void cboClassCode_Click();
    void spnSyear_SpinDown();
    void spnSyear_SpinUp();
    void cmdOkay_Click();
    void cmdExit_Click();
    void cmdQStart_Click();
    void cmdHelp_Click();
    void txtPassword_GotFocus();
    void txtPassword_LostFocus();
    void drvHDir_Change();
    void dirHDir_Change();
    void dirHDir_Click();
    void cmdBrowse_Click();
    void cmdDfltPath_Click();
    void cmdClearPath_Click();
    void cmdWelcomeNext_Click(int Index);
    void cmdWelcomeBack_Click(int Index);
    void cmdWelcomeCancel_Click(int Index);
    void cmdWelcomeHelp_Click(int Index);
    void cmdQSG_Welcome_Click(int Index);
    void chkWYFrmt_Click();
    void optDFormat_Click(int Index);
    void optWelCalcMark_Click(int Index);
    void optCalcMode_Click(int Index);
    void cmdSample_Click();
    void cmdSampleOpen_Click();
    void cmdSampleCancel_Click(int Index);
    void cmdNewClass_Click();
    void txtCode_Change();
    void txtCode_LostFocus();
    void optNewSY_MouseUp(int Index);
    void cmdWizNext_Click();
    void cmdWizBack_Click();
    void cmdWizCancel_Click();
    void txtNewPW_LostFocus(vb::TextBox *field);
    void chkPWShow_Click();
    void cmdNewPW_Click();

    // Next on the last welcome page: the settings of the tabs into the globals.
    void ApplyWelcomeSettings();
    // Leaving the welcome pages for a data folder (the sample classes): what the tabs accepted
    // is written to that folder's teacher's configuration, a submitted password included.
    void KeepWelcomeSettings();

    // The help topic of the window (30 open class, 500 new class, 560 welcome pages).
    int HelpContextID() const { return property("HelpContextID").toInt(); }

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int &Cancel, int UnloadMode) override;

private:
    void BuildOpenClassControls();
    void BuildPathControls();
    void BuildSampleControls();
    void BuildWelcomePages();
    void BuildWelcomeTabs();
    void BuildNewClassControls();
    void InstallLoaderHooks();
    void CheckClock();
    void ShowToday();
    void ShowFiveButtons(bool shown);
    void ShowOpenClassPanelSteps();
    void SetOpenButtons(bool enabled);
    void RestingState();
    void ReturnToChoosing(bool openEnabled);
    // Closes the password prompt with nothing opened or made.
    void ClosePasswordPrompt();
    // Enter in the class list: the Open button shown, when it is enabled.
    void OpenWithEnter();
    void ShowWelcomePages();
    // Redraws the two option groups; -1 reads the chosen option from the group.
    void RefreshCalcOptions(int method, int weighting);
    // Save As Default Path is offered while the folder shown is not the default data folder.
    void RefreshDefaultButton();
    void BuildDateCaptions();
    void SetUpSampleButton();
    void ShowHelpContents();
    // Help buttons and F1 follow the help file; the New Class buttons the new-class wizard.
    void RefreshHelpAndNewClass();
    void EndTheProgram();
    void SetFolderShown(const QString &folder);
    // The sample classes' school year and the samples folder shown, with their classes listed.
    void ShowSampleClasses();
    // Main-window elements that the scan and the panel set (nothing while it is not loaded).
    void ClearMainClassLists();
    // Adds the class to the main window's lists and, when inMenu, captions the File menu item
    // ClassMenuCount with it.
    void AddMainClass(const QString &code, bool inMenu);
    void HideMainClassPanel();
    // The help topic of the window, the two path buttons and the drive and folder lists.
    void SetHelpTopic(int topic);
    // The wizard's first step shown again with the code kept (back from the class list editor).
    void ShowNewClassStepAgain();
    // The school year that the step's options choose.
    int NewClassYear() const;
    // The code tests of the step: allowed characters, reserved characters, a class of the same
    // code in the folder and school year shown. True when the code passes; each refusal is shown.
    bool ClassCodeAccepted(const QString &code);
    // Next after the folder's configuration and password: the code tested against the folder and
    // year in which the class is made, then the class list editor.
    void ContinueNewClassNext();
    // The password prompt in the panel shown (the open-class panel or the new-class panel).
    void ShowPasswordPrompt(QWidget *panel);

    bool m_ended = false;
    bool m_passwordChecking = false;
    bool m_filling = false;
    bool m_openFromSamples = false; // the last Open came from the sample-class steps
    // The password submitted on the Password tab, in its stored form.
    bool m_passwordSubmitted = false;
    QString m_submittedPassword;
    int16_t m_submittedCheckNumber = 0;
    // The wizard's first step.
    bool m_yearChoiceOffered = false; // the two school-year options are shown
    int m_newClassYear = 0;           // the school year of today when the step was reached
    bool m_codeRefused = false;       // the code as it stands was refused when the field was left
    bool m_promptForNext = false;     // the password prompt asks for the folder chosen at Next
    // The data folder whose password was last accepted (or which has none) and whose teacher's
    // configuration is in memory.
    QString m_checkedFolder;
};

} // namespace QZ07_98
