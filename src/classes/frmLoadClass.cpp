// The open-class dialog: layout, loading, the clock check, the school year, activation and the
// scan of the data folder. The password prompt and the opening of a class, the folder panel,
// and the welcome pages with the sample classes are in the files beside this one.
#include "classes/frmLoadClass.h"

#include "core/class_file.h"
#include "core/class_tables.h"
#include "core/companions.h"
#include "core/dates.h"
#include "core/mark_file.h"
#include "core/open_class_changes.h"
#include "core/markset_tables.h"
#include "core/page_footer.h"
#include "core/program_config.h"
#include "core/shared_values.h"
#include "core/stored_passwords.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "core/line_break.h"
#include "ui/window_table.h"
#include "platform/application.h"
#include "platform/help.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/runtime.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QShortcut>
#include <QTabWidget>

namespace QZ07_98 {

namespace {

// A class folder name "QZ" + code + two digits: the code, or "" when the name is no class folder
// of the year.
QString ClassCodeOfFolder(const QString &name, const QString &yearShort)
{
    // With yearShort "04": "QZMATH04" gives "MATH", "qzabc04" gives "ABC", and "QZMATH03" and
    // "QZ04" give "". The prefix test ignores case; the year test does not.
    if (name.size() < 5 || !name.startsWith(QStringLiteral("QZ"), Qt::CaseInsensitive) ||
        name.right(2) != yearShort)
        return QString();
    // Drops the two-letter prefix and the two year digits: a name of size 8 keeps 4 characters
    // from position 2.
    return name.mid(2, name.size() - 4).toUpper();
}

} // namespace

frmLoadClass::frmLoadClass() : vb::Form(QStringLiteral("frmLoadClass"))
{
    using vb::Move;
    SetFixedSizeTwips(12000, 9000);
    SetCaption(ProgramTitle);

    p3dTitle = new vb::Panel3D(this, QStringLiteral("p3dTitle"));
    Move(p3dTitle, 120, 120, 11655, 975);
    auto *lblProduct = new vb::Label(p3dTitle, QStringLiteral("lblProduct"), ProductName);
    Move(lblProduct, 240, 150, 6000, 650);
    vb::SetFontSize(lblProduct, 24);
    vb::SetFontBold(lblProduct, true);
    lblPrgYear = new vb::Label(p3dTitle, QStringLiteral("lblPrgYear"));
    Move(lblPrgYear, 6360, 150, 1800, 650);
    vb::SetFontSize(lblPrgYear, 24);
    vb::SetFontBold(lblPrgYear, true);
    lblVersion = new vb::Label(p3dTitle, QStringLiteral("lblVersion"));
    Move(lblVersion, 8400, 360, 3100, 300);

    // Panel positions set while building are provisional; Form_Load moves each panel to its
    // working place.
    BuildOpenClassControls();
    BuildNewClassControls();
    BuildPathControls();
    BuildSampleControls();
    BuildWelcomePages();

    dlg1 = new vb::CommonDialog(this, QStringLiteral("dlg1"));
    // The hooks are installed after the controls are built, because they write to the open-class
    // panel's labels and progress bar.
    InstallLoaderHooks();
}

// The loader hooks stay installed: they do nothing once the dialog is gone and still call the
// hooks that were installed before them, so that no window's hook is dropped or left dangling.
frmLoadClass::~frmLoadClass() = default;

void frmLoadClass::BuildOpenClassControls()
{
    using vb::Move;
    p3dOpenClass = new vb::Panel3D(this, QStringLiteral("p3dOpenClass"), QStringLiteral(" OPEN a CLASS"));
    p3dOpenClass->SetAlignment(0);
    lblSelect = new vb::Label(p3dOpenClass, QStringLiteral("lblSelect"), QStringLiteral("Select a Class: "));
    Move(lblSelect, 2520, 510, 1500, 285);
    cboClassCode = new vb::ComboBox(p3dOpenClass, QStringLiteral("cboClassCode"), 0);
    Move(cboClassCode, 4080, 450, 2400, 360);
    lblLoading = new vb::Label(p3dOpenClass, QStringLiteral("lblLoading"));
    Move(lblLoading, 240, 360, 5400, 285);
    lblOpenMkSet = new vb::Label(p3dOpenClass, QStringLiteral("lblOpenMkSet"));
    Move(lblOpenMkSet, 240, 660, 5400, 285);
    picProgress1 = new QProgressBar(p3dOpenClass);
    picProgress1->setObjectName(QStringLiteral("picProgress1"));
    picProgress1->setTextVisible(false);
    Move(picProgress1, 240, 990, 6000, 195);
    imgOpen = new vb::Label(p3dOpenClass, QStringLiteral("imgOpen"), QStringLiteral("\U0001F4C2"));
    vb::SetFontSize(imgOpen, 20);
    Move(imgOpen, 5760, 330, 600, 600);

    pnlPassword = new vb::Panel3D(p3dOpenClass, QStringLiteral("pnlPassword"), QStringLiteral("Password?"));
    Move(pnlPassword, 6600, 240, 2355, 975);
    pnlPassword->SetAlignment(0);
    txtPassword = new vb::TextBox(pnlPassword, QStringLiteral("txtPassword"));
    Move(txtPassword, 180, 450, 1995, 360);
    // At most twelve characters, each shown as an asterisk.
    txtPassword->SetMaxLength(12);
    txtPassword->SetPasswordChar(QStringLiteral("*"));
    vb::EnterMovesToNextField(txtPassword);

    auto button = [this](const QString &name, const QString &caption, int top) {
        auto *b = new vb::CommandButton(this, name, caption);
        Move(b, 9360, top, 2415, 495);
        return b;
    };
    cmdOkay = button(QStringLiteral("cmdOkay"), QStringLiteral("&Open"), 1320);
    cmdNewClass = button(QStringLiteral("cmdNewClass"), QStringLiteral("&New Class"), 1920);
    cmdQStart = button(QStringLiteral("cmdQStart"), QStringLiteral("&Quick Start"), 2520);
    cmdHelp = button(QStringLiteral("cmdHelp"), QStringLiteral("&Help"), 3120);
    cmdExit = button(QStringLiteral("cmdExit"), QStringLiteral("E&xit"), 7860);

    // Both the control's own Change and any edit of its text enable the open buttons by whether
    // text is present.
    connect(cboClassCode, &vb::ComboBox::Change, this, [this] { cboClassCode_Change(); });
    connect(cboClassCode, &QComboBox::editTextChanged, this, vb::Guarded([this] { cboClassCode_Change(); }));
    connect(cboClassCode, &vb::ComboBox::Click, this, [this] { cboClassCode_Click(); });
    connect(cmdOkay, &vb::CommandButton::Click, this, [this] { cmdOkay_Click(); });
    // Enter opens only when the combo box is editable and so has a line edit.
    if (QLineEdit *edit = cboClassCode->lineEdit())
        connect(edit, &QLineEdit::returnPressed, this, vb::Guarded([this] { OpenWithEnter(); }));
    connect(cmdExit, &vb::CommandButton::Click, this, [this] { cmdExit_Click(); });
    connect(cmdNewClass, &vb::CommandButton::Click, this, [this] { cmdNewClass_Click(); });
    connect(cmdQStart, &vb::CommandButton::Click, this, [this] { cmdQStart_Click(); });
    connect(cmdHelp, &vb::CommandButton::Click, this, [this] { cmdHelp_Click(); });
    connect(vb::On(txtPassword), &vb::ControlEvents::GotFocus, this, [this] { txtPassword_GotFocus(); });
    connect(vb::On(txtPassword), &vb::ControlEvents::LostFocus, this, [this] { txtPassword_LostFocus(); });
}

void frmLoadClass::InstallLoaderHooks()
{
    // The class and mark-file loaders show their progress on the open-class panel; hooks that
    // another window set before still run.
    QPointer<frmLoadClass> self(this);
    // Each hook captures the one installed before it and calls it after its own work, so the hooks
    // of several windows run in a chain. The QPointer turns null once this dialog is destroyed,
    // and the dialog's own part is then skipped.
    ClassFileWindows.showOpeningCaption = [self, previous = ClassFileWindows.showOpeningCaption](
                                              const QString &caption) {
        if (self)
            self->p3dOpenClass->SetCaption(caption);
        if (previous)
            previous(caption);
    };
    MarkFileWindows.showLoading = [self, previous = MarkFileWindows.showLoading](
                                      const QString &count, const QString &loading, const QString &description) {
        if (self) {
            self->lblOpenMkSet->SetCaption(count);
            self->lblLoading->SetCaption(loading);
            self->imgOpen->show();
            self->lblLoading->show();
            self->lblOpenMkSet->show();
            self->picProgress1->show();
        }
        if (previous)
            previous(count, loading, description);
    };
    MarkFileWindows.drawProgress = [self, previous = MarkFileWindows.drawProgress](int entry, int entryCount) {
        if (self) {
            // The range is at least 0..1, so zero entries never make an empty range. The value is
            // clamped into the range: entry 7 of 5 shows 5, and entry -1 shows 0.
            self->picProgress1->setRange(0, std::max(entryCount, 1));
            self->picProgress1->setValue(std::clamp(entry, 0, std::max(entryCount, 1)));
        }
        if (previous)
            previous(entry, entryCount);
    };
    // Hides the same four controls that showLoading shows.
    MarkFileWindows.hideLoading = [self, previous = MarkFileWindows.hideLoading] {
        if (self) {
            self->lblOpenMkSet->hide();
            self->lblLoading->hide();
            self->imgOpen->hide();
            self->picProgress1->hide();
        }
        if (previous)
            previous();
    };
}

// --- Loading ---------------------------------------------------------------------------------

void frmLoadClass::Form_Load()
{
    using vb::Move;
    setProperty("HelpContextID", 30);
    lblVersion->SetCaption(VersionText);
    lblPrgYear->SetCaption(QString::number(EditionYear));
    // The open-class and new-class panels share one rectangle, as do the wizard and sample panels,
    // so only one panel of each pair is shown at a time.
    Move(p3dOpenClass, 120, 1200, 9135, 1335);
    Move(p3dNewClass, 120, 1200, 9135, 1335);
    Move(p3dNewWiz, 9360, 1200, 2415, 7275);
    Move(p3dSample, 9360, 1200, 2415, 7275);
    Move(p3dPath, 120, 2580, 9135, 5895);
    for (vb::Panel3D *p : {p3dOpenClass, p3dNewClass, p3dNewWiz, p3dSample, p3dPath})
        p->hide();
    ShowFiveButtons(false);
    lblSelect->hide();
    Move(p3dWarning, 360, 2520, 4695, 2505);
    p3dWarning->hide();
    imgPelluxLogo->show();
    // The welcome pages cover the whole area below the title.
    p3dwelcome.ForEach([](int, vb::Panel3D *page) {
        Move(page, 120, 1200, 11655, 7275);
        page->hide();
    });
    pnlPassword->hide();
    // CheckClock may end the program; m_ended then skips the rest of the loading.
    CheckClock();
    if (m_ended)
        return;
    ShowToday();
    // The school year from today's date and the start month.
    SchoolYear = QString::number(SchoolYearOfToday());
    // The last two digits ("2004" gives "04") are what class folder names end with.
    SchoolYearShort = SchoolYear.right(2);
    // While the default path is locked, the buttons that change or clear it are hidden.
    cmdClearPath->setVisible(DefaultPathLocked != 1);
    cmdDfltPath->setVisible(DefaultPathLocked != 1);
    ShowSchoolYear();
    if (DefaultDataPath.isEmpty())
        DefaultDataPath = vb::ProgramFolder();
    // The school year is set before the scan, because the scan lists only folders that end in its
    // two digits.
    CheckDefaultPath();
    ScanClassFolders();
}

void frmLoadClass::CheckClock()
{
    const QDate today = vb::Today();
    // Only a year earlier than the edition year is taken as a wrong clock.
    if (today.year() >= EditionYear)
        return;
    const QString prompt = QStringLiteral("Your computer is reporting ") + QString::number(today.year()) +
                           QStringLiteral(" as the current year.") +
                           QStringLiteral("This likely a YEAR 2000 error or your CMOS battery has failed.") + LF +
                           LF + QStringLiteral("Please enter the current date as: mm-dd-yyyy") + LF +
                           QStringLiteral("(eg. Sept. 3, 2004 is 09-03-2004)") + LF + LF +
                           QStringLiteral("Click [Cancel] to quit ") + ProductName;
    for (;;) {
        const QString answer = vb::InputBox(prompt, QStringLiteral("INVALID YEAR"));
        // An empty answer asks whether to quit; No asks for the date again.
        if (answer.isEmpty()) {
            if (vb::MsgBox(QStringLiteral("Do you want to exit ") + ProductName + QStringLiteral("?"),
                           vb::vbYesNo | vb::vbQuestion,
                           QStringLiteral("EXIT ") + ProductName.toUpper()) == vb::vbYes) {
                EndTheProgram();
                return;
            }
            continue;
        }
        // Fixed positions: "09-03-2004" gives month 9, day 3, year 2004.
        const int month = int(vb::Val(answer.mid(0, 2)));
        const int day = int(vb::Val(answer.mid(3, 2)));
        const int year = int(vb::Val(answer.mid(6, 4)));
        // The shape and range tests refuse answers such as "9-3-2004", and QDate refuses days that
        // do not exist, such as "02-30-2004".
        const bool shaped = answer.size() == 10 && answer.at(2) == u'-' && answer.at(5) == u'-';
        const QDate chosen(year, month, day);
        if (!shaped || month < 1 || month > 12 || day < 1 || day > 31 || year < 1997 || year > 2099 ||
            !chosen.isValid()) {
            vb::MsgBox(QStringLiteral("[") + answer + QStringLiteral("] is not an acceptable date.") + LF + LF +
                           QStringLiteral("Please enter a valid date."),
                       vb::vbExclamation, QStringLiteral("INVALID DATE"));
            continue;
        }
        // The computer's clock is left alone: the program takes the date for itself and the
        // teacher is asked to correct the clock.
        const QTime time = vb::TimeNow();
        // The timer is kept in a shared pointer so that every copy of the clock function reads the
        // same running timer. The program's time is the chosen date at the moment of entry plus
        // the time elapsed since: entered at 23:00, it reads the next day two hours later.
        auto since = std::make_shared<QElapsedTimer>();
        since->start();
        vb::SetClock([chosen, time, since] { return QDateTime(chosen, time).addMSecs(since->elapsed()); });
        vb::MsgBox(QStringLiteral("The program will use ") + chosen.toString(QStringLiteral("dddd, MMMM dd, yyyy")) +
                       QStringLiteral(" as today's date until it ends.") + LF + LF +
                       QStringLiteral("Please correct the date of your computer's clock."),
                   vb::vbOKOnly, QString());
        return;
    }
}

void frmLoadClass::ShowToday()
{
    // FormatDateForDisplay leaves its results in FormattedDate and WeekdayNameResult, which are
    // read next.
    FormatDateForDisplay(vb::Today().toString(QStringLiteral("yyyy/MM/dd")), 0);
    lblToday->SetCaption(FormattedDate);
    lblTodayDay->SetCaption(QStringLiteral("(") + WeekdayNameResult + QStringLiteral(")"));
}

void frmLoadClass::ShowSchoolYear()
{
    SchoolYearFirstText = SchoolYear;
    // A school year spans two calendar years, and its February falls in the second. School year
    // 2003 takes February of 2004, a leap year, so February gets 29 days.
    SchoolYearSecondText = QString::number(SchoolYear.toInt() + 1);
    IsLeapYear(SchoolYearSecondText.toInt());
    DaysInMonth[2] = LeapYearFlag ? 29 : 28;
    lblSYearText->SetCaption(SchoolYearFirstText + QStringLiteral("/") + SchoolYearSecondText);
}

void frmLoadClass::EndTheProgram()
{
    // Set before the program is ended so that Form_Load and Form_Activate return early if they
    // still run.
    m_ended = true;
    vb::EndProgram(0);
}

void frmLoadClass::ShowFiveButtons(bool shown)
{
    for (vb::CommandButton *b : {cmdOkay, cmdNewClass, cmdQStart, cmdHelp, cmdExit})
        b->setVisible(shown);
}

// --- Activation ------------------------------------------------------------------------------

void frmLoadClass::Form_Activate()
{
    if (m_ended)
        return;
    // Runs each time the dialog is shown, not only the first time.
    NextAction = 0;
    ShowToday();
    if (vb::Form *main = vb::FindForm(QStringLiteral("frmMain")))
        main->SetMousePointer(vb::vbDefault);
    RestingState();
    spnSyear->setEnabled(true);
    MarkSetMenuRefresh = 1;
    // The password is read again before any prompt. On the first run, and while a class is
    // being made, it is the password that the new class's configuration will keep: set on the
    // welcome pages, or accepted for the folder of the new class.
    PasswordTries = 0;
    if (FirstRunState == 0 && NewClassInProgress != 1)
        PasswordStored.clear();
    dirHDir->Refresh();
    RefreshHelpAndNewClass();
    // The welcome pages come before a new class in progress, and a new class comes before the
    // open-class panel.
    if (FirstRunState == 1) {
        ShowWelcomePages();
        return;
    }
    if (NewClassInProgress == 1) {
        // An empty code means the wizard's first step is not done yet; a code that is kept means a
        // return from the class list editor.
        if (txtCode->Text().isEmpty())
            StartNewClass();
        else
            ShowNewClassStepAgain();
        return;
    }
    ShowOpenClassPanelSteps();
}

void frmLoadClass::ShowOpenClassPanel()
{
    // Leaving the wizard: with NewClassInProgress cleared, the next activation shows the
    // open-class panel.
    NewClassInProgress = 0;
    spnSyear->setEnabled(true);
    ShowOpenClassPanelSteps();
}

void frmLoadClass::ShowOpenClassPanelSteps()
{
    SetHelpTopic(30);
    lblSelectPath->SetCaption(QStringLiteral("Open the Class From:"));
    SetCaption(ProgramTitle + QStringLiteral(" - OPEN a CLASS"));
    p3dNewClass->hide();
    p3dNewWiz->hide();
    p3dwelcome.ForEach([](int, vb::Panel3D *page) { page->hide(); });
    p3dOpenClass->show();
    p3dPath->show();
    // SampleInstallPending acts once: it is cleared and saved, so the sample-class steps replace
    // the five buttons on this showing only.
    if (SampleInstallPending == 0) {
        ShowFiveButtons(true);
    } else {
        SampleInstallPending = 0;
        SaveProgramConfig();
        ShowFiveButtons(false);
        p3dSample->show();
        ShowSampleClasses();
    }
    lblSelect->show();
    lblLoading->hide();
    imgOpen->hide();
    p3dWarning->hide();
    imgPelluxLogo->show();
    RefreshDefaultButton();
    // No class stays open while the teacher chooses one.
    ClearClass();
    ClassCode.clear();
    HideMainClassPanel();
    vb::SetFocus(cboClassCode);
}

void frmLoadClass::ShowSampleClasses()
{
    // The samples are listed for today's school year, whatever year the spinner showed.
    SchoolYear = QString::number(SchoolYearOfToday());
    SchoolYearShort = SchoolYear.right(2);
    ShowSchoolYear();
    const QString samples = SamplesFolder();
    // Without a samples folder, the folder shown and DataRoot stay as they were, and that folder
    // is scanned.
    if (QFileInfo(samples).isDir()) {
        SetFolderShown(samples);
        DataRoot = vb::NormalPath(dirHDir->Path());
    }
    ScanClassFolders();
}

void frmLoadClass::Form_QueryUnload(int &Cancel, int UnloadMode)
{
    // The close box of the frame does what Exit does.
    if (UnloadMode == vb::vbFormControlMenu) {
        Cancel = 1;
        cmdExit_Click();
    }
}

// --- Main-window elements --------------------------------------------------------------------

void frmLoadClass::ClearMainClassLists()
{
    vb::Form *main = vb::FindForm(QStringLiteral("frmMain"));
    if (!main)
        return;
    for (const char *name : {"lstMClass1", "lstMCCode"})
        if (auto *list = main->findChild<vb::ListBox *>(QString::fromLatin1(name)))
            list->Clear();
    // The ten class items of the main window's File menu are unchecked, emptied and hidden.
    for (int i = 1; i <= 10; ++i) {
        if (QAction *item = main->findChild<QAction *>(QStringLiteral("mnuPrgCode(%1)").arg(i))) {
            item->setChecked(false);
            item->setText(QString());
            item->setVisible(false);
            item->setEnabled(false);
        }
    }
}

void frmLoadClass::AddMainClass(const QString &code, bool inMenu)
{
    vb::Form *main = vb::FindForm(QStringLiteral("frmMain"));
    if (!main)
        return;
    for (const char *name : {"lstMClass1", "lstMCCode"})
        if (auto *list = main->findChild<vb::ListBox *>(QString::fromLatin1(name)))
            list->AddItem(code);
    // ClassMenuCount is the 1-based item the caller has just counted, so the third class captions
    // mnuPrgCode(3). An eleventh class goes into the lists only.
    if (inMenu && ClassMenuCount >= 1 && ClassMenuCount <= 10) {
        if (QAction *item = main->findChild<QAction *>(QStringLiteral("mnuPrgCode(%1)").arg(ClassMenuCount))) {
            item->setText(vb::DataCaption(code));
            item->setVisible(true);
            item->setEnabled(true);
        }
    }
}

void frmLoadClass::HideMainClassPanel()
{
    if (vb::Form *main = vb::FindForm(QStringLiteral("frmMain")))
        if (QWidget *panel = main->findChild<QWidget *>(QStringLiteral("p3dClass")))
            panel->hide();
}

// --- Class folders ---------------------------------------------------------------------------

void frmLoadClass::ScanClassFolders()
{
    ClassMenuCount = 0;
    cboClassCode->Clear();
    InsideClassFolder = 0;
    const QString shown = dirHDir->Path();
    const QString name = QFileInfo(shown).fileName();
    // A folder shown whose name starts with QZ is itself a class folder. The warning replaces the
    // logo, and opening a class and making the folder the default are disabled.
    if (!name.isEmpty() && name.startsWith(QStringLiteral("QZ"), Qt::CaseInsensitive)) {
        InsideClassFolder = 1;
        imgPelluxLogo->hide();
        p3dWarning->show();
        cmdDfltPath->setEnabled(false);
        cmdOkay->setEnabled(false);
        cmdSampleOpen->setEnabled(false);
    }
    ClassMenuCount = 0;
    ClearMainClassLists();
    dirHDir->Refresh();
    if (InsideClassFolder == 0) {
        // Classes are listed only when the folder shown is not itself a class folder. Each
        // subfolder that ClassCodeOfFolder accepts for the school year shown becomes an entry.
        for (int i = 0; i < dirHDir->ListCount(); ++i) {
            const QString code = ClassCodeOfFolder(QFileInfo(dirHDir->List(i)).fileName(), SchoolYearShort);
            if (code.isEmpty())
                continue;
            cboClassCode->AddItem(code);
            // The first ten classes own the ten File menu items, caption and target in step.
            const bool inMenu = ClassMenuCount < 10;
            if (inMenu)
                ++ClassMenuCount;
            AddMainClass(code, inMenu);
        }
        // The teacher's configuration and the templates are marked as not loaded, since the folder
        // shown may have changed.
        UserConfigLoaded = 0;
        TemplatesLoaded = 0;
        p3dWarning->hide();
        imgPelluxLogo->show();
        RefreshDefaultButton();
        // The first class is selected when none is, so Open works at once; with no classes listed,
        // both open buttons stay disabled.
        if (cboClassCode->ListCount() > 0 && cboClassCode->ListIndex() < 0)
            cboClassCode->SetListIndex(0);
        SetOpenButtons(cboClassCode->ListIndex() >= 0);
    }
    // While a new class is being made, Open stays enabled, even inside a class folder or with no
    // classes listed.
    if (NewClassInProgress == 1)
        cmdOkay->setEnabled(true);
}

void frmLoadClass::SetOpenButtons(bool enabled)
{
    cmdOkay->setEnabled(enabled);
    cmdSampleOpen->setEnabled(enabled);
}

void frmLoadClass::cboClassCode_Change()
{
    // Typed text enables both open buttons. Choosing from the list (cboClassCode_Click) sets only
    // Open, by whether an item is selected.
    SetOpenButtons(!cboClassCode->Text().isEmpty());
}

void frmLoadClass::cboClassCode_Click()
{
    cmdOkay->setEnabled(cboClassCode->ListIndex() >= 0);
}

void frmLoadClass::spnSyear_SpinDown()
{
    // The year never goes below 1997: from 1997 it stays 1997. The rescan follows the new
    // two-digit year.
    int year = SchoolYear.toInt() - 1;
    if (year < 1997)
        year = 1997;
    SchoolYear = QString::number(year);
    SchoolYearShort = SchoolYear.right(2);
    ShowSchoolYear();
    ScanClassFolders();
}

void frmLoadClass::spnSyear_SpinUp()
{
    // Up to the school year of today: a class made this year is always within reach.
    int year = SchoolYear.toInt() + 1;
    // A year past today's school year is brought back to it.
    if (year > SchoolYearOfToday())
        year = SchoolYearOfToday();
    SchoolYear = QString::number(year);
    SchoolYearShort = SchoolYear.right(2);
    ShowSchoolYear();
    ScanClassFolders();
}

void frmLoadClass::cmdOkay_Click()
{
    m_openFromSamples = false;
    // Disabled at once so that a second click cannot start a second check; m_openFromSamples false
    // marks this open as coming from the open-class panel.
    cmdOkay->setEnabled(false);
    NextAction = 0;
    CheckPasswordThenOpen();
}

void frmLoadClass::cmdExit_Click()
{
    // Settings whose save failed earlier are saved again, or dropped only when the teacher agrees.
    if (SaveBeforeExit())
        EndTheProgram();
}

void frmLoadClass::cmdQStart_Click()
{
    OpenQuickStartGuide();
}

void frmLoadClass::cmdHelp_Click()
{
    ShowHelpContents();
}

void frmLoadClass::RefreshHelpAndNewClass()
{
    // Without the manual its buttons and the notes that point to F1 would lead nowhere.
    const bool help = vb::ManualPresent();
    cmdHelp->setEnabled(help);
    cmdWelcomeHelp.ForEach([help](int, vb::CommandButton *b) { b->setEnabled(help); });
    for (const char *note : {"lblSampleF1", "lblStepsF1"})
        if (QWidget *w = findChild<QWidget *>(QString::fromLatin1(note)))
            w->setVisible(help);
}

// The Help buttons open the manual at the section of the panel on show, as F1 does.
void frmLoadClass::ShowHelpContents() { vb::ShowHelpFor(this); }

} // namespace QZ07_98
