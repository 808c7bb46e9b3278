#pragma once
// The class list editor: one modal window in which the teacher keeps the open class's students
// (adding, editing, deleting and restoring them) and its description. A row of mode buttons
// chooses the panel; the mode is the shared ClassEditMode. Leaving writes whatever changed.
//
// Each mode has its own panel pnlClass(1..7) (modes 0 and 1 share pnlClass(1)).
#include "core/mail_batch.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/grid.h"
#include "ui/mail_progress.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

namespace QZ07_98 {

class frmCLEdit : public vb::Form {
    Q_OBJECT
public:
    frmCLEdit();

    // --- The frame ------------------------------------------------------------------------
    // Mode buttons, index = mode: 0 "&Add Names", 1 "&Edit Names", 2 "&Description",
    // 3 "&UnDelete Names", 4 "Attach &Names", 5 "B&irth Dates", 6 "E&mail ", 7 "&Timetables/Lockers".
    vb::ControlArray<vb::CommandButton> cmdClass{QStringLiteral("cmdClass")};
    // The mode panels 1..7, on top of one another.
    vb::ControlArray<vb::Panel3D> pnlClass{QStringLiteral("pnlClass")};
    vb::CommandButton *cmdCLNotes;
    vb::CommandButton *cmdSeatPlan;
    vb::CommandButton *cmdPrint;
    vb::CommandButton *cmdUpdate;
    vb::CommandButton *cmdFinish;
    // The new-class wizard's steps 2 and 3 stand in the button column while the wizard runs.
    vb::Panel3D *p3dNewWiz2;
    vb::CommandButton *cmdWizBack2;
    vb::CommandButton *cmdWizCancel2;
    vb::CommandButton *cmdWizNext2;
    vb::Panel3D *p3dNewWiz3;
    vb::CommandButton *cmdWizNext3;
    vb::CommandButton *cmdWizCancel3;
    vb::CommandButton *cmdWizBack3;
    vb::CommandButton *cmdWizAddMore;
    vb::CommandButton *cmdImport;
    vb::Image *imgLimitYellow;
    vb::Image *imgLimitRed;
    vb::Label *lblAtTheLimit1;
    vb::Label *lblAtTheLimit2;
    vb::Image *imgCL_DSave;

    // --- Description panel (pnlClass(2)) ---------------------------------------------------
    vb::Panel3D *p3dHeading;
    vb::ControlArray<vb::Label> lblCHead{QStringLiteral("lblCHead")};
    vb::ControlArray<vb::TextBox> txtCHead{QStringLiteral("txtCHead")};
    vb::CommandButton *cmdSaveDflt;
    vb::Image *imgDS_User;
    vb::Frame *fraAttend;
    vb::ControlArray<vb::OptionButton> optAttend{QStringLiteral("optAttend")};
    vb::Frame *fraSeatPlan;
    vb::ControlArray<vb::OptionButton> optSeatPlan{QStringLiteral("optSeatPlan")};

    // --- Student panel (pnlClass(1)) -------------------------------------------------------
    vb::Panel3D *p3dName;
    // Boxes 1..12 but 3 (the gender is chosen with optSex); box 9, Miscellaneous, has several
    // lines. Use KidText/SetKidText to read and write any of them.
    vb::ControlArray<QWidget> txtKidData{QStringLiteral("txtKidData")};
    vb::ControlArray<vb::Label> lblkiddata{QStringLiteral("lblkiddata")};
    vb::ControlArray<vb::OptionButton> optSex{QStringLiteral("optSex")};
    vb::Label *lblBirthDate;
    vb::ControlArray<vb::TextBox> txtDOB{QStringLiteral("txtDOB")};
    vb::ControlArray<vb::Label> lblDOB{QStringLiteral("lblDOB")};
    vb::Label *lblKAgeCaption;
    vb::Label *lblKAge;
    vb::Label *lblAvgAgeCaption;
    vb::Label *lblAvgAge;
    vb::Label *lblApply;
    vb::CommandButton *cmdNewKidAdd;
    vb::CommandButton *cmdNewKidCancel;
    vb::CommandButton *cmdCLEDelete;
    vb::CheckBox *chkQuick;
    vb::CheckBox *chkHF;
    vb::CheckBox *chkSNAutoInc;
    vb::CheckBox *chkShowPhoto;
    vb::CommandButton *cmdShow;
    vb::Panel3D *pnlMiscHide;
    vb::ListBox *lstClassList;
    vb::Label *lblSex;
    vb::Image *imgMugShot;
    vb::Panel3D *picNoPic;

    // --- Restore panel (pnlClass(3)) -------------------------------------------------------
    vb::Label *lblUndeleteNote;
    vb::Label *lblUndeleteHow;
    vb::ListBox *LstUndelete;

    // --- Attach panel (pnlClass(4)) --------------------------------------------------------
    vb::Label *lblMarkSet;
    vb::ComboBox *cboCLMarkSets;
    vb::Label *lblAttached;
    vb::Label *lblXAttached;
    vb::ListBox *lstCLAttached;
    vb::ListBox *lstCLXAttached;
    vb::CommandButton *cmdAttachAll;
    vb::CommandButton *cmdAttachSome;
    vb::CommandButton *cmdUnAttachSome;
    vb::CommandButton *cmdAttachSome_Linux;
    vb::CommandButton *cmdUnAttachSome_Linux;
    vb::Label *lblAttachHelp;

    // --- Birth-date panel (pnlClass(5)) ----------------------------------------------------
    vb::MSGrid *grdBDay;

    // --- Timetable and locker panel (pnlClass(7)) ------------------------------------------
    vb::ListBox *lstTTClassList;
    vb::Label *lblTTName;
    vb::Frame *fraTTable;
    vb::MultiLineTextBox *txt_TTable;
    vb::CommandButton *cmdTTApply;
    vb::CommandButton *cmdTTUpdate;
    vb::Frame *fraLocker;
    vb::ControlArray<vb::Label> lblLM{QStringLiteral("lblLM")};
    vb::TextBox *txtLMNum;
    vb::TextBox *txtLMLoc;
    vb::TextBox *txtLMPartner;
    vb::CommandButton *cmdLM;
    vb::CommonDialog *CMDialog1;
    // --- E-mail panel (pnlClass(6)) ---------------------------------------------------------
    vb::ListBox *lstEmail; // a check box per row: the checked students are the recipients
    vb::CheckBox *chkEmailKid;
    vb::CheckBox *chkEMailParent;
    vb::CheckBox *chkCL_BCC;
    vb::SpellText *txtEMailSubject;
    vb::SpellText *txtEmailMessage;
    vb::Label *lblESMTP_Password;
    vb::TextBox *txtESMTP_Password;
    vb::CommandButton *cmdEMail;
    vb::CommandButton *cmdEMailNone;
    vb::Label *lblEmailAction;
    vb::Label *lblEMailTo;
    vb::Label *lblEMailSubject;
    vb::Label *lblEMailMessage;
    vb::Label *lblEMailHelp;
    vb::Label *Label8;

    // --- Window-level state (zero each time the window loads) ------------------------------
    int16_t AttachSetIndex = 0;          // mark set shown on the attach panel
    int16_t DragSource = 0;              // where a drag between the attach lists started
    int16_t AttendanceOptionClicked = 0; // an attendance file-mode option was clicked
    int16_t SeatingOptionClicked = 0;    // a seating file-mode option was clicked
    int16_t TimetableLockerChanged = 0;  // timetable or locker data changed
    int16_t PendingNewStudentEdits = 0;  // boxes of the new student left with new text
    int16_t MiscFieldHidden = 1;         // the Miscellaneous box is hidden behind pnlMiscHide
    QString PhoneChars;                  // the characters of the School Phone field
    // The deleted records' names in record order, as the restore list shows them.
    QStringList UndeleteLastNames;
    QStringList UndeleteFirstNames;

    // --- The frame's routines --------------------------------------------------------------
    void ShowEditMode();
    void UpdateEditorButtons();
    // ReplyCode 0: the editor may be left (or open another window); 1: it stays.
    void CheckBeforeLeaving();
    // Writes what the change flags ask for; false when a file could not be written.
    bool SaveEditorChanges();
    void cmdClass_Click(int Index);
    void cmdFinish_Click();
    void cmdCLNotes_Click();
    void cmdPrint_Click();
    void cmdSeatPlan_Click();
    void cmdUpdate_Click();
    // Marks the class as changed and captions the Back button "Sa&ve".
    void MarkClassChanged();

    // --- The new-class wizard's steps 2 (description) and 3 (names) -----------------------
    void cmdWizNext2_Click();
    void cmdWizBack2_Click();
    void cmdWizNext3_Click();
    void cmdWizBack3_Click();
    void cmdWizAddMore_Click();
    void cmdImport_Click();
    // The wizard's Cancel: the new class is dropped (on the first run, the program ends).
    void CancelNewClass();

    // --- Description panel -----------------------------------------------------------------
    void LoadDescriptionPanel();
    void ShowDescriptionPanel();
    void StoreDescriptionDefaults();
    void txtCHead_Change(int Index);
    void txtCHead_Click(int Index);
    void txtCHead_LostFocus(int Index);
    void cmdSaveDflt_Click();

    // --- Student panel ---------------------------------------------------------------------
    QString KidText(int box) const;
    void SetKidText(int box, const QString &text);
    void BeginAddStudent();
    void BeginEditStudent();
    void ClearStudentFields();
    void ShowStudentFields();
    void StoreStudentFields();
    void CleanStudentField(int box);
    void CheckRequiredStudentFields();
    void CheckBirthYear();
    void CheckBirthMonth();
    void CheckBirthDay();
    void FillClassLists();
    void ShowGenderCount();
    void ShowAgeLines();
    void ShowStudentNameTitle();
    void txtKidData_Change(int Index);
    void txtKidData_LostFocus(int Index);
    void optSex_LostFocus(int Index);
    void txtDOB_LostFocus(int Index);
    void cmdNewKidAdd_Click();
    void cmdNewKidCancel_Click();
    void chkHF_Click();
    void chkQuick_Click();
    void chkSNAutoInc_Click();
    void cmdShow_Click();
    void lstClassList_MouseUp();
    void lstClassList_KeyDown(int &KeyCode);
    // The boxes of txtDOB that take the year, the month and the day (BirthDateEntryOrder).
    int YearBox() const { return m_yearBox; }
    int MonthBox() const { return m_monthBox; }
    int DayBox() const { return m_dayBox; }

    // --- Deleting and restoring ------------------------------------------------------------
    void cmdCLEDelete_Click();
    void FillUndeleteList();
    void LstUndelete_DblClick();

    // --- Attaching students to mark sets --------------------------------------------------
    void FillMarkSetCombo();
    void cboCLMarkSets_Click();
    void FillEditorAttachLists();
    void AttachEditorNames();
    void DetachEditorNames();
    void cmdAttachAll_Click();
    // X and Y in twips within the list.
    void lstCLAttached_MouseDown(float X, float Y);
    void lstCLXAttached_MouseDown(float X, float Y);
    void lstCLAttached_DragDrop();
    void lstCLXAttached_DragDrop();

    // --- Birth-date list -------------------------------------------------------------------
    void CLBDay_Setup();
    void FillBirthdayGrid();
    // The grid's top row for the today row in row `marker` of a class of `students`; 0 when the
    // grid stays where it is.
    static int BirthdayTopRow(int students, int marker);

    // --- Timetables and lockers ------------------------------------------------------------
    void ShowTimetableLocker();
    void lstTTClassList_MouseUp();
    void lstTTClassList_KeyDown(int &KeyCode);
    // Index 0 number, 1 location, 2 partner, 3 timetable.
    void TimetableField_LostFocus(int Index);
    void cmdTTApply_Click();
    void cmdTTUpdate_Click();
    void cmdLM_Click();

    // --- Limits, student numbers and photos ------------------------------------------------
    void LimitLights();
    void CheckDuplicateStudentNumbers();
    // The next student number in InputLine; empty when it cannot be formed.
    void SNAutoInc();
    void ShowMugShot();
    void chkShowPhoto_MouseUp();

    // --- E-mail panel ----------------------------------------------------------------------
    void EmailList();
    void CL_EMailConnect();
    void CL_EMailSend();
    void cmdEMail_Click();
    void cmdEMailNone_Click();
    void lstEmail_MouseUp(int row);
    void txtESMTP_Password_LostFocus();
    void lblESMTP_Password_DblClick();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int &Cancel, int UnloadMode) override;

private:
    void BuildFrame();
    void BuildDescriptionPanel();
    void BuildStudentPanel();
    void BuildRestorePanel();
    void BuildAttachPanel();
    void BuildBirthdayPanel();
    void BuildTimetablePanel();
    void BeginAttachDrag(vb::ListBox *list, int16_t source, float X, float Y);
    // The file an import reads: the question (Yes to go on), then CMDialog1 under the same
    // title; empty when the teacher said No or cancelled.
    QString AskImportFile(const QString &question, const QString &title);
    void BuildWizardPanels();
    // Activation of the wizard: its panel in the button column in place of the editor's buttons.
    void ShowWizardButtons();
    // The description page's Next is offered while all four description fields hold text.
    void RefreshWizardNext2();
    // The warning for a new student typed but neither entered nor cleared; the focus goes to
    // "&Enter Name".
    void WarnPendingNewStudent();
    void ShowMainWindow();
    void BuildEmailPanel();
    void LoadEmailPanel();
    // The status line of a sending run, repainted at once, and the run's progress box.
    void ShowEmailStatus(const QString &text);
    // The run's summary: what was sent, refused, unconfirmed, cancelled or had no address.
    QString EmailSummary() const;
    void ConnectStudentPanel();
    void PlaceBirthDateBoxes();
    void SetStudentHelpTopics(int topic);
    void SetTabStop(QWidget *w, bool stop);
    // The box's label caption without its closing colon.
    QString KidCaption(int box) const;
    // Gives the focus back to a box that refused its text, once the focus change has finished.
    void HoldFocus(QWidget *w);
    // Leaves the editor or opens another window from it: the checks and saves that go first.
    bool ReadyToOpenOtherWindow();
    void OpenOtherWindow(const QString &name);
    void ShowNewStudentAge();
    void LowerDayToMonth();
    void AcceptBirthDateBox(vb::TextBox *box);
    // The class limit on active students: the message, then editing the first student.
    void RefuseAtClassLimit();
    void ColourKidBox(int box, int color);

    int m_yearBox = 0;
    int m_monthBox = 1;
    int m_dayBox = 2;
    // One sending run (CL_EMailConnect and CL_EMailSend).
    struct EmailRun {
        QString body;
        QString subject;
        QString sender;
        QString copy;        // the sender while the copy has not gone out, else empty
        QString recipient;
        int16_t student = 0;
        QString kind;        // " (Student)" or " (Parent)"
        int16_t sentCount = 0;        // messages the server confirmed
        MailBatch mail = MailBatch(); // the connection and the messages refused, unconfirmed or cancelled
        bool cancelled = false;
        int planned = 0;              // messages the run tries, addresses or not
        QString noAddressList;
        std::unique_ptr<MailProgress> progress; // the box with the run's state and its Cancel button
    } m_email;
    bool m_holdingFocus = false;
    int m_dragLine = -1; // the attach-list line a drag started on
    bool m_filling = false;
};

} // namespace QZ07_98
