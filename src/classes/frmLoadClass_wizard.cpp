// The open-class dialog: the new-class wizard's first step. It settles the school year of the
// new class, takes its code and lets the teacher choose the folder in which the class folder will
// be made; Next hands the class to the class list editor. Nothing is written to disk here.
#include "classes/frmLoadClass.h"

#include "core/class_file.h"
#include "core/class_tables.h"
#include "core/heading_templates.h"
#include "core/markset_tables.h"
#include "core/new_class_cancel.h"
#include "core/program_config.h"
#include "core/settings_defaults.h"
#include "core/shared_values.h"
#include "core/stored_passwords.h"
#include "core/user_config.h"
#include "core/validation.h"
#include "core/window_codes.h"
#include "core/line_break.h"
#include "ui/window_table.h"
#include "platform/application.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/runtime.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>

namespace QZ07_98 {

namespace {

// The characters of a class code: it names the class folder and every file of the class.
const QString ClassCodeCharacters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ") + QStringLiteral("ÀÂÇÈÉÊÎÔÖÙ") +
                                    QStringLiteral("0123456789") + QStringLiteral("-_");
constexpr int PaleYellow = vb::RGB(255, 255, 128);
// Next and Back of the step: Next alone on a normal run, Back and Next on the first run.
constexpr int WizButtonTop = 5760;
constexpr int WizButtonHeight = 495;

vb::Label *StepLabel(QWidget *parent, const QString &name, const QString &text, int left, int top, int width,
                     int height)
{
    auto *label = new vb::Label(parent, name, text);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    vb::Move(label, left, top, width, height);
    return label;
}

} // namespace

// --- Building the step -----------------------------------------------------------------------

void frmLoadClass::BuildNewClassControls()
{
    using vb::Move;
    p3dNewClass = new vb::Panel3D(this, QStringLiteral("p3dNewClass"), QStringLiteral(" NEW CLASS - Enter a Class Code"));
    p3dNewClass->SetAlignment(0);
    txtCode = new vb::TextBox(p3dNewClass, QStringLiteral("txtCode"));
    Move(txtCode, 240, 480, 2535, 375);
    txtCode->SetMaxLength(MaxClassCodeLength);
    vb::EnterMovesToNextField(txtCode);
    StepLabel(p3dNewClass, QStringLiteral("lblCodeMax"), QStringLiteral("(15 characters max.)"), 240, 915, 2535, 285);
    StepLabel(p3dNewClass, QStringLiteral("lblSampleCodes"), QStringLiteral("Sample Class Codes:"), 3000, 480, 3400,
              285);
    StepLabel(p3dNewClass, QStringLiteral("lblSampleCodeList"), QStringLiteral("MAT2AOC, 7A, 4F, 11B..."), 3000, 780,
              3400, 285);

    p3dNewWiz = new vb::Panel3D(this, QStringLiteral("p3dNewWiz"), QStringLiteral(" STEP 1"));
    p3dNewWiz->SetAlignment(0);
    auto *enter = StepLabel(p3dNewWiz, QStringLiteral("lblNewWizCode"), QStringLiteral("Enter a CLASS CODE"), 120, 480,
                            2175, 285);
    vb::SetFontBold(enter, true);
    StepLabel(p3dNewWiz, QStringLiteral("lblNewWizPath"),
              QStringLiteral("Decide where you want to save the files for this class."), 120, 900, 2175, 735);
    lblNewSY = StepLabel(p3dNewWiz, QStringLiteral("lblNewSY"), QStringLiteral("Create a Class for"), 120, 1860, 2175,
                         285);
    for (int i = 0; i <= 1; ++i) {
        auto *option = optNewSY.Add(i, new vb::OptionButton(p3dNewWiz, QString()));
        Move(option, 240, 2220 + i * 360, 2055, 330);
        // A release is seen before the option takes its new value.
        connect(vb::On(option), &vb::ControlEvents::MouseUp, this,
                [this, i] { QTimer::singleShot(0, this, vb::Guarded([this, i] { optNewSY_MouseUp(i); })); });
    }
    auto *note = StepLabel(p3dNewWiz, QStringLiteral("lblNewWizNote"), QStringLiteral("Note:"), 120, 3300, 2175, 285);
    vb::SetFontBold(note, true);
    StepLabel(p3dNewWiz, QStringLiteral("lblNewWizYellow"), QStringLiteral("Fields with a yellow background are REQUIRED."),
              120, 3600, 2175, 735);
    StepLabel(p3dNewWiz, QStringLiteral("lblNewWizF1"), QStringLiteral("Press F1 for Help"), 120, 4620, 2175, 285);
    cmdWizBack = new vb::CommandButton(p3dNewWiz, QStringLiteral("cmdWizBack"), QStringLiteral("< &Back"));
    Move(cmdWizBack, 240, WizButtonTop, 855, WizButtonHeight);
    cmdWizNext = new vb::CommandButton(p3dNewWiz, QStringLiteral("cmdWizNext"), QStringLiteral("&Next >"));
    Move(cmdWizNext, 1260, WizButtonTop, 855, WizButtonHeight);
    cmdWizCancel = new vb::CommandButton(p3dNewWiz, QStringLiteral("cmdWizCancel"), QStringLiteral("Cancel"));
    Move(cmdWizCancel, 240, 6480, 1875, WizButtonHeight);

    connect(txtCode, &vb::TextBox::Change, this, [this] { txtCode_Change(); });
    connect(vb::On(txtCode), &vb::ControlEvents::GotFocus, txtCode, [this] { txtCode->selectAll(); });
    connect(vb::On(txtCode), &vb::ControlEvents::LostFocus, this, [this] { txtCode_LostFocus(); });
    connect(cmdWizNext, &vb::CommandButton::Click, this, [this] { cmdWizNext_Click(); });
    connect(cmdWizBack, &vb::CommandButton::Click, this, [this] { cmdWizBack_Click(); });
    connect(cmdWizCancel, &vb::CommandButton::Click, this, [this] { cmdWizCancel_Click(); });
}

// --- Reaching the step -----------------------------------------------------------------------

void frmLoadClass::cmdNewClass_Click()
{
    cmdOkay->setEnabled(false);
    NewClassInProgress = 1;
    txtCode->SetText(QString());
    CheckPasswordThenOpen();
}

int frmLoadClass::NewClassYear() const
{
    return m_yearChoiceOffered && optNewSY(0)->Value() ? m_newClassYear - 1 : m_newClassYear;
}

void frmLoadClass::StartNewClass()
{
    MsgAnswer = vb::vbOK;
    txtPassword->SetText(QString());
    pnlPassword->hide();
    m_promptForNext = false;
    lblNewSY->hide();
    optNewSY(0)->hide();
    optNewSY(1)->hide();
    m_yearChoiceOffered = false;

    // The school year proposed for the new class: the school year of today (or the one before
    // it), so that the open-class dialog lists the class at the next start.
    const QDate today = vb::Today();
    const int year = today.year();
    const int month = today.month();
    m_newClassYear = SchoolYearOfToday();
    const int E = m_newClassYear;
    const QString thisYear = QString::number(E) + u'/' + QString::number(E + 1);
    const QString lastYear = QString::number(E - 1) + u'/' + QString::number(E);
    int proposed = E;
    if (year > E && month >= 5 && month <= 8) {
        MsgAnswer = int16_t(vb::MsgBox(
            QStringLiteral("Do you really want to create a new class for the ") + thisYear +
                QStringLiteral(" school year?  ") +
                QStringLiteral("At this time of year, it's more likely that you're ready to create classes for next "
                               "year.") +
                LF + LF + QStringLiteral("Click 'OK' to create a new class for ") + thisYear + QStringLiteral("."),
            vb::vbOKCancel | vb::vbQuestion, QStringLiteral("NEW CLASS CAUTION")));
    } else if (year == E && month <= 8) {
        optNewSY(0)->SetCaption(lastYear);
        optNewSY(1)->SetCaption(thisYear);
        optNewSY(0)->SetValue(true);
        proposed = E - 1;
        lblNewSY->show();
        optNewSY(0)->show();
        optNewSY(1)->show();
        m_yearChoiceOffered = true;
        if (month >= 4) {
            optNewSY(1)->SetValue(true);
            proposed = E;
            vb::MsgBox(QStringLiteral("At this time of year it is assumed that you want to create a class for the ") +
                           thisYear + QStringLiteral(" school year that begins in August or September of ") +
                           QString::number(E) + QStringLiteral(".") + LF + LF +
                           QStringLiteral("However, if you want to create a new class for ") + lastYear +
                           QStringLiteral(", which can be used until August ") + QString::number(E) +
                           QStringLiteral(", you may select that option in the panel on the right."),
                       vb::vbOKOnly | vb::vbExclamation, QStringLiteral("SCHOOL YEAR for NEW CLASS"));
        }
    }

    if (MsgAnswer != vb::vbOK) {
        ShowOpenClassPanel();
        return;
    }

    // On the first run the choices of the welcome pages stay in memory as they are.
    if (UserConfigLoaded == 0 && FirstRunState == 0) {
        LoadUserConfig();
        LoadSchemeFiles();
    }
    if (TemplatesLoaded == 0 && !MarkSetTemplateFile.isEmpty())
        LoadHeadingTemplates(vb::JoinPath(DataRoot, MarkSetTemplateFile));
    SetHelpTopic(500);
    NewClassInProgress = 1;
    // Coming back from the welcome pages on the first run keeps the code and the class.
    if (FirstRunState < 99) {
        txtCode->SetText(QString());
        ClearClass();
        SchoolName = DefaultSchoolName;
        ClassTeacher = DefaultTeacherName;
        SchoolPhone = DefaultSchoolPhone;
        ClearCategories();
    }
    if (FirstRunState == 1)
        FirstRunState = 99;
    ShowFiveButtons(false);
    cmdWizBack->hide();
    cmdWizNext->hide();
    if (FirstRunState < 1) {
        vb::Move(cmdWizNext, 240, WizButtonTop, 1875, WizButtonHeight);
    } else {
        vb::Move(cmdWizNext, 1260, WizButtonTop, 855, WizButtonHeight);
        cmdWizBack->show();
    }
    cmdWizNext->show();
    txtCode_Change();
    m_codeRefused = false;
    p3dOpenClass->hide();
    p3dSample->hide();
    p3dwelcome.ForEach([](int, vb::Panel3D *page) { page->hide(); });
    SetCaption(ProgramTitle + QStringLiteral(" - NEW CLASS"));
    lblSelectPath->SetCaption(QStringLiteral("Save the Class To:"));
    p3dNewClass->show();
    p3dNewWiz->show();
    p3dPath->show();
    // The school year of a new class is chosen only through the two options. The class list
    // then holds the classes of that year, against which the code is tested.
    SchoolYear = QString::number(proposed);
    SchoolYearShort = SchoolYear.right(2);
    ShowSchoolYear();
    spnSyear->setEnabled(false);
    ScanClassFolders();
    vb::SetFocus(txtCode);
}

void frmLoadClass::SetHelpTopic(int topic)
{
    setProperty("HelpContextID", topic);
    for (QWidget *w : {static_cast<QWidget *>(cmdDfltPath), static_cast<QWidget *>(cmdClearPath),
                       static_cast<QWidget *>(drvHDir), static_cast<QWidget *>(dirHDir)})
        w->setProperty("HelpContextID", topic);
}

void frmLoadClass::ShowNewClassStepAgain()
{
    SetHelpTopic(500);
    ShowFiveButtons(false);
    cmdWizNext->setEnabled(true);
    m_codeRefused = false;
    p3dOpenClass->hide();
    lblSelectPath->SetCaption(QStringLiteral("Save the Class To:"));
    SetCaption(ProgramTitle + QStringLiteral(" - NEW CLASS"));
    p3dNewClass->show();
    p3dNewWiz->show();
    // The school year stays the one the options chose.
    spnSyear->setEnabled(false);
    vb::SetFocus(txtCode);
}

// --- The school year and the code ------------------------------------------------------------

void frmLoadClass::optNewSY_MouseUp(int Index)
{
    (void)Index;
    SchoolYear = QString::number(NewClassYear());
    SchoolYearShort = SchoolYear.right(2);
    ShowSchoolYear();
    ScanClassFolders();
}

void frmLoadClass::txtCode_Change()
{
    const bool filled = !txtCode->Text().isEmpty();
    cmdWizNext->setEnabled(filled);
    vb::SetBackColor(txtCode, filled ? vb::vbWhite : PaleYellow);
    m_codeRefused = false;
}

bool frmLoadClass::ClassCodeAccepted(const QString &code)
{
    // The allowed characters.
    QString text = code;
    ReplyCode = 0;
    ValidateChars(text, ClassCodeCharacters, 2);
    // The characters that file names reserve.
    if (code.contains(u'?') || code.contains(u'*') || code.contains(u'.'))
        vb::MsgBox(QStringLiteral("The asterisk (*), question mark (?) and period (.) have special meaning with respect "
                                  "to file names and are not permitted here."),
                   vb::vbInformation, QStringLiteral("RESERVED CHARACTERS"));
    // A class of the same code in the folder and school year shown: listed by the last scan, or
    // a class folder of that name in any case.
    MessageText.clear();
    if (ReplyCode == 0) {
        bool duplicate = false;
        for (int i = 0; i < cboClassCode->ListCount() && !duplicate; ++i)
            duplicate = vb::Trim(cboClassCode->List(i)).toUpper() == code;
        const QString folder = QStringLiteral("QZ") + code + SchoolYearShort;
        const QStringList names = QDir(vb::NormalPath(DataRoot))
                                      .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QString &name : names)
            duplicate = duplicate || name.compare(folder, Qt::CaseInsensitive) == 0;
        if (duplicate) {
            MessageText = QStringLiteral("Duplicate Class Code [") + code + QStringLiteral("] found!");
            ReplyCode = 99;
        }
    }
    if (ReplyCode == 99)
        vb::MsgBox(MessageText + LF + LF + QStringLiteral("Please Re-Enter"), vb::vbCritical,
                   QStringLiteral("CLASS CODE ERROR"));
    return ReplyCode == 0;
}

void frmLoadClass::txtCode_LostFocus()
{
    // Only while the step is up: leaving it (Next, Back, Cancel) moves the focus too.
    if (!isVisible() || !p3dNewClass->isVisible() || m_ended)
        return;
    // A code refused and not changed since is not reported again when the focus, sent back to
    // the field, leaves it once more.
    if (m_codeRefused)
        return;
    const QString code = vb::UCase(vb::Trim(txtCode->Text()));
    txtCode->SetText(code);
    if (code.isEmpty())
        return;
    if (!ClassCodeAccepted(code)) {
        cmdWizNext->setEnabled(false);
        m_codeRefused = true;
        vb::SetFocus(txtCode);
    }
}

// --- Next, Back and Cancel -------------------------------------------------------------------

void frmLoadClass::cmdWizNext_Click()
{
    if (InsideClassFolder == 1) {
        vb::MsgBox(QStringLiteral("Sorry! You may not create a class to the current path.") + LF + LF +
                       QStringLiteral("Please see the instructions beside the list of folders."),
                   vb::vbCritical, QStringLiteral("NEW CLASS PATH ERROR"));
        return;
    }
    // A code refused when the field was left only gets the focus back.
    if (m_codeRefused || vb::Trim(txtCode->Text()).isEmpty()) {
        vb::SetFocus(txtCode);
        return;
    }
    // A data folder chosen after New Class has its own teacher's configuration and password:
    // both belong to the class made in it.
    if (FirstRunState == 0 && vb::NormalPath(DataRoot) != vb::NormalPath(m_checkedFolder)) {
        LoadUserConfig();
        LoadSchemeFiles();
        // No class is made in a folder whose password could not be read.
        if (UserConfigPasswordUnreadable == 1) {
            vb::SetFocus(txtCode);
            return;
        }
        if (!PasswordStored.isEmpty()) {
            m_promptForNext = true;
            ShowPasswordPrompt(p3dNewClass);
            return;
        }
        m_checkedFolder = DataRoot;
    }
    ContinueNewClassNext();
}

void frmLoadClass::ContinueNewClassNext()
{
    SchoolYear = QString::number(NewClassYear());
    SchoolYearShort = SchoolYear.right(2);
    ShowSchoolYear();
    ScanClassFolders();
    // The code is tested again against the classes of the folder and year in which it is made.
    const QString code = vb::UCase(vb::Trim(txtCode->Text()));
    txtCode->SetText(code);
    if (!ClassCodeAccepted(code)) {
        cmdWizNext->setEnabled(false);
        m_codeRefused = true;
        vb::SetFocus(txtCode);
        return;
    }
    WorkText = code;
    SetClassFileNames();
    ClassHeading = ClassCode + QStringLiteral(" - ") + SchoolYearFirstText + u'/' + SchoolYearSecondText;
    NextAction = 2;
    Hide();
    if (vb::Form *main = vb::FindForm(QStringLiteral("frmMain")))
        main->Show();
}

void frmLoadClass::cmdWizBack_Click()
{
    for (QWidget *w : {static_cast<QWidget *>(p3dOpenClass), static_cast<QWidget *>(p3dNewClass),
                       static_cast<QWidget *>(p3dNewWiz), static_cast<QWidget *>(p3dPath)})
        w->hide();
    pnlPassword->hide();
    m_promptForNext = false;
    setProperty("HelpContextID", 560);
    SetCaption(ProgramTitle + QStringLiteral(" - WELCOME"));
    p3dwelcome(3)->show();
}

void frmLoadClass::cmdWizCancel_Click()
{
    // Nothing is lost while no code was typed, so the class is then dropped without asking.
    switch (AskCancelNewClass(!txtCode->Text().isEmpty())) {
    case NewClassCancel::QuitProgram:
        EndTheProgram();
        return;
    case NewClassCancel::KeepGoing:
        return;
    case NewClassCancel::DropClass:
        break;
    }
    spnSyear->setEnabled(true);
    SetHelpTopic(30);
    NewClassInProgress = 0;
    pnlPassword->hide();
    m_promptForNext = false;
    p3dNewClass->hide();
    p3dNewWiz->hide();
    p3dOpenClass->show();
    p3dPath->show();
    lblSelect->show();
    ShowFiveButtons(true);
    lblSelectPath->SetCaption(QStringLiteral("Open the Class From:"));
    SetCaption(ProgramTitle + QStringLiteral(" - OPEN CLASS"));
    ClearClass();
    ClassCode.clear();
    ScanClassFolders();
    cmdOkay->setEnabled(cboClassCode->ListIndex() >= 0);
    ClassChanged = 0;
    MarkSetChanged = 0;
    NextAction = 0;
    vb::SetFocus(cboClassCode);
}

// --- The password prompt ---------------------------------------------------------------------

void frmLoadClass::ShowPasswordPrompt(QWidget *panel)
{
    if (pnlPassword->parentWidget() != panel) {
        pnlPassword->setParent(panel);
        vb::Move(pnlPassword, 6600, 240, 2355, 975);
    }
    txtPassword->SetText(QString());
    vb::SetBackColor(pnlPassword, vb::vbRed);
    pnlPassword->show();
    pnlPassword->raise();
    vb::SetFocus(txtPassword);
}

} // namespace QZ07_98
