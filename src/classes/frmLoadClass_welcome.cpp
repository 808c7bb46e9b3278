// The open-class dialog: the first-run welcome pages with their settings tabs and the teacher's
// password, and the sample classes.
#include "classes/frmLoadClass.h"

#include "core/class_tables.h"
#include "core/comment_bank.h"
#include "core/dates.h"
#include "core/open_class_changes.h"
#include "core/page_footer.h"
#include "core/program_config.h"
#include "core/settings_defaults.h"
#include "core/shared_values.h"
#include "core/stored_passwords.h"
#include "core/user_config.h"
#include "core/validation.h"
#include "core/window_codes.h"
#include "core/line_break.h"
#include "platform/help.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/runtime.h"
#include "ui/date_format_options.h"

#include <QFileInfo>
#include <QTabWidget>

namespace QZ07_98 {

namespace {

// The label wraps its text and is anchored to the top left, at the given place and size. It is
// returned so that callers can keep it as a member, as lblSample and lblContSetup are kept.
vb::Label *WrappedLabel(QWidget *parent, const QString &name, const QString &text, int left, int top,
                        int width, int height)
{
    auto *label = new vb::Label(parent, name, text);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    vb::Move(label, left, top, width, height);
    return label;
}

// An option or check box as wide as its text, so that the whole caption shows and a click
// anywhere on it counts.
void FitWidth(QWidget *w)
{
    // The extra 4 leaves a little room beyond the size the widget reports for its caption.
    w->resize(w->sizeHint().width() + 4, w->height());
}

} // namespace

// --- Building the pages ------------------------------------------------------------------------

void frmLoadClass::BuildSampleControls()
{
    using vb::Move;
    // The samples panel shows three numbered instructions, a help note, Open, and a single Cancel
    // held at index 0 of its control array.
    p3dSample = new vb::Panel3D(this, QStringLiteral("p3dSample"));
    vb::SetHelpPlace(p3dSample, QStringLiteral("start.html"), QStringLiteral("samples"));
    const char *const steps[3] = {"Double click on the SAMPLES folder to get 'inside'",
                                  "If necessary, change the school year to display a class code.",
                                  "Select a class; then, click on Open"};
    // Each step sits 1500 below the one before it. Step 3 (i = 2) has its number at 3240 and its
    // text at 3300.
    for (int i = 0; i < 3; ++i) {
        auto *number = new vb::Label(p3dSample, QStringLiteral("lblSampleStep%1").arg(i + 1), QString::number(i + 1));
        vb::SetFontSize(number, 18);
        vb::SetFontBold(number, true);
        Move(number, 120, 240 + i * 1500, 400, 500);
        WrappedLabel(p3dSample, QStringLiteral("lblSampleText%1").arg(i + 1), QString::fromLatin1(steps[i]), 560,
                     300 + i * 1500, 1740, 1300);
    }
    auto *f1 = new vb::Label(p3dSample, QStringLiteral("lblSampleF1"), QStringLiteral("Press F1 for Help"));
    Move(f1, 240, 4920, 1900, 285);
    cmdSampleOpen = new vb::CommandButton(p3dSample, QStringLiteral("cmdSampleOpen"), QStringLiteral("Open"));
    Move(cmdSampleOpen, 240, 5520, 1935, 495);
    cmdSampleCancel.Add(0, new vb::CommandButton(p3dSample, QString(), QStringLiteral("Cancel")));
    Move(cmdSampleCancel(0), 240, 6240, 1935, 495);
    connect(cmdSampleOpen, &vb::CommandButton::Click, this, [this] { cmdSampleOpen_Click(); });
    connect(cmdSampleCancel(0), &vb::CommandButton::Click, this, [this] { cmdSampleCancel_Click(0); });
}

// Welcome pages 1 to 3 are kept in p3dwelcome at those indexes, so captions[0] is never used.
// Every page gets Help and Exit Program. Only pages 2 and 3 get a Quick Start Guide button, Back
// and Next in the loop.
void frmLoadClass::BuildWelcomePages()
{
    using vb::Move;
    const char *const captions[4] = {"", " Some Choices", " Setup", " Your First Class"};
    for (int page = 1; page <= 3; ++page) {
        auto *panel = p3dwelcome.Add(page, new vb::Panel3D(this, QString(), QString::fromLatin1(captions[page])));
        panel->SetAlignment(0);
        cmdWelcomeHelp.Add(page, new vb::CommandButton(panel, QString(), QStringLiteral("&Help")));
        cmdWelcomeCancel.Add(page, new vb::CommandButton(panel, QString(), QStringLiteral("E&xit Program")));
        Move(cmdWelcomeCancel(page), 9900, 6600, 1560, 495);
        connect(cmdWelcomeHelp(page), &vb::CommandButton::Click, this, [this, page] { cmdWelcomeHelp_Click(page); });
        connect(cmdWelcomeCancel(page), &vb::CommandButton::Click, this, [this, page] { cmdWelcomeCancel_Click(page); });
        // On pages 2 and 3 the Quick Start Guide button goes in at index page - 1, which is 1 and
        // 2. Index 0 stays free for page 1's larger button, added below.
        if (page > 1) {
            cmdQSG_Welcome.Add(page - 1, new vb::CommandButton(panel, QString(), QStringLiteral("Quick Start Guide")));
            Move(cmdQSG_Welcome(page - 1), 240, 6600, 2000, 495);
            Move(cmdWelcomeHelp(page), 2400, 6600, 1200, 495);
            cmdWelcomeBack.Add(page, new vb::CommandButton(panel, QString(), QStringLiteral("< &Back")));
            Move(cmdWelcomeBack(page), 6600, 6600, 1500, 495);
            cmdWelcomeNext.Add(page, new vb::CommandButton(panel, QString(), QStringLiteral("&Next >")));
            Move(cmdWelcomeNext(page), 8160, 6600, 1500, 495);
            connect(cmdWelcomeBack(page), &vb::CommandButton::Click, this, [this, page] { cmdWelcomeBack_Click(page); });
        }
    }
    // Page 1.
    vb::Panel3D *one = p3dwelcome(1);
    cmdQSG_Welcome.Add(0, new vb::CommandButton(one, QString(), QStringLiteral("Quick Start Guide")));
    Move(cmdQSG_Welcome(0), 600, 720, 3000, 615);
    WrappedLabel(one, QStringLiteral("lblQSG"),
                 QStringLiteral("Read the Quick Start Guide for a short tour of ") + ProductName + QStringLiteral("."),
                 3840, 780, 7200, 600);
    cmdSample = new vb::CommandButton(one, QStringLiteral("cmdSample"));
    Move(cmdSample, 600, 1920, 3000, 615);
    lblSample = WrappedLabel(one, QStringLiteral("lblSample"), QString(), 3840, 1920, 7200, 900);
    // Page 1's Next is the Start a New Class button. It takes index 1 of cmdWelcomeNext, like the
    // Next buttons of the later pages.
    cmdWelcomeNext.Add(1, new vb::CommandButton(one, QString(), QStringLiteral("Start a &New Class")));
    Move(cmdWelcomeNext(1), 600, 3120, 3000, 615);
    lblContSetup = WrappedLabel(one, QStringLiteral("lblContSetup"), QString(), 3840, 3180, 7200, 600);
    cmdOpenExisting = new vb::CommandButton(one, QStringLiteral("cmdOpenExisting"), QStringLiteral("Open an &Existing Class"));
    Move(cmdOpenExisting, 600, 4320, 3000, 615);
    lblOpenExisting = WrappedLabel(one, QStringLiteral("lblOpenExisting"),
                                   QStringLiteral("Click here to open classes you've already started."), 3840, 4380,
                                   7200, 600);
    // Page 1 has no Quick Start Guide button in its footer, so its Help button moves to the left
    // edge.
    Move(cmdWelcomeHelp(1), 600, 6600, 1500, 495);
    // These connections come after the loop because cmdQSG_Welcome(0) and cmdWelcomeNext(1) only
    // exist once page 1 has been built.
    for (int i : {0, 1, 2})
        connect(cmdQSG_Welcome(i), &vb::CommandButton::Click, this, [this, i] { cmdQSG_Welcome_Click(i); });
    connect(cmdWelcomeNext(1), &vb::CommandButton::Click, this, [this] { cmdWelcomeNext_Click(1); });
    connect(cmdWelcomeNext(2), &vb::CommandButton::Click, this, [this] { cmdWelcomeNext_Click(2); });
    connect(cmdWelcomeNext(3), &vb::CommandButton::Click, this, [this] { cmdWelcomeNext_Click(3); });
    connect(cmdSample, &vb::CommandButton::Click, this, [this] { cmdSample_Click(); });

    // Page 2.
    lblWelcome2 = WrappedLabel(p3dwelcome(2), QStringLiteral("lblWelcome2"), QString(), 240, 420, 11160, 500);
    tabWelcomeSetup = new QTabWidget(p3dwelcome(2));
    tabWelcomeSetup->setObjectName(QStringLiteral("tabWelcomeSetup"));
    Move(tabWelcomeSetup, 240, 960, 11160, 5460);
    // The tabs are built into tabWelcomeSetup, so that widget must already exist.
    BuildWelcomeTabs();

    // Page 3.
    vb::Panel3D *three = p3dwelcome(3);
    auto *heading = new vb::Label(three, QStringLiteral("lblSteps"),
                                  QStringLiteral("Setting up your first class is done in four steps"));
    vb::SetFontSize(heading, 12);
    vb::SetFontBold(heading, true);
    Move(heading, 600, 420, 10000, 400);
    const char *const steps[4] = {
        "Identify the class and indicate where the file is to be located. If you want to use a floppy disk, "
        "please put one in the disk drive now.",
        "Enter information about you and your school.",
        "Enter your class list. For each person you must enter their name, gender, home form and student "
        "number. This information, and more, may be imported from an external file.",
        "Enter information about a Mark Set (subject, term, level, etc.) associated with this class. More Mark "
        "Sets may be added once the first one is established. (See Help for a further explanation of 'Mark "
        "Sets'.)"};
    // The steps are 1200 apart. Step 4 (i = 3) starts at 1080 + 3600 = 4680.
    for (int i = 0; i < 4; ++i) {
        auto *step = new vb::Label(three, QStringLiteral("lblStep%1").arg(i + 1), QStringLiteral("Step %1").arg(i + 1));
        vb::SetFontBold(step, true);
        Move(step, 600, 1080 + i * 1200, 1000, 300);
        WrappedLabel(three, QStringLiteral("lblStepText%1").arg(i + 1), QString::fromLatin1(steps[i]), 1800,
                     1080 + i * 1200, 9400, 1000);
    }
    auto *f1 = new vb::Label(three, QStringLiteral("lblStepsF1"), QStringLiteral("Press <F1> at any time for Help."));
    Move(f1, 600, 5980, 6000, 300);
}

// The tab widget gets five tabs in order: Calculation, Date Options, Letter Styles, Password and
// Email. Each tab is a plain QWidget with its own controls.
void frmLoadClass::BuildWelcomeTabs()
{
    using vb::Move;
    // Calculation.
    auto *calc = new QWidget;
    calc->setObjectName(QStringLiteral("tabCalculation"));
    auto *fraCalc = new vb::Frame(calc, QStringLiteral("fraWelCalcMark"), QStringLiteral("Calculation Method"));
    Move(fraCalc, 120, 120, 5300, 4680);
    const char *const methods[5] = {"Average", "Median", "Mode", "Blended Modes", "Blended Medians"};
    int row = 0;
    // All five methods are created so that indexes 0 to 4 keep their meaning. row only counts the
    // shown ones, so Average, Median, Blended Modes and Blended Medians stand at 360, 720, 1080
    // and 1440.
    for (int i = 0; i < 5; ++i) {
        optWelCalcMark.Add(i, new vb::OptionButton(fraCalc, QString(), QString::fromLatin1(methods[i])));
        // Option 2 is neither placed nor connected, so no click can choose it.
        // ApplyWelcomeSettings turns a stored 2 into 0.
        if (i == 2) {
            optWelCalcMark(i)->hide(); // the mode method is offered elsewhere
            continue;
        }
        Move(optWelCalcMark(i), 240, 360 + row++ * 360, 1800, 300);
        FitWidth(optWelCalcMark(i));
        connect(optWelCalcMark(i), &vb::OptionButton::Click, this, [this, i] { optWelCalcMark_Click(i); });
    }
    WrappedLabel(fraCalc, QStringLiteral("lblCalcNote1"),
                 QStringLiteral("The overall mark of each student is calculated by the method chosen here, with the "
                                "weighting method chosen on the right."),
                 240, 1920, 4900, 800);
    WrappedLabel(fraCalc, QStringLiteral("lblCalcNote2"),
                 QStringLiteral("Help's topic \"Calculation and Weighting Methods\" explains each option."), 240, 2760,
                 4900, 600);
    WrappedLabel(fraCalc, QStringLiteral("lblCalcNote3"),
                 QStringLiteral("Modal results are shown wherever that format is chosen; see \"Analysis / "
                                "Reporting\" in the Setup menu."),
                 240, 3420, 4900, 800);
    auto *fraMode = new vb::Frame(calc, QStringLiteral("fraCalcMode"), QStringLiteral("Weighting Method"));
    Move(fraMode, 5580, 120, 5280, 4680);
    const char *const modes[3] = {"Entry ", "Category", "Equal "};
    const char *const modeNotes[3] = {"Each entry counts by its own weight.",
                                      "Each category counts by its weight; the entries share it.",
                                      "Every entry counts the same."};
    // The weighting options stand 840 apart, at 360, 1200 and 2040. Each has its note to the
    // right, at 2400.
    for (int i = 0; i < 3; ++i) {
        optCalcMode.Add(i, new vb::OptionButton(fraMode, QString(), QString::fromLatin1(modes[i])));
        Move(optCalcMode(i), 240, 360 + i * 840, 1500, 300);
        FitWidth(optCalcMode(i));
        WrappedLabel(fraMode, QStringLiteral("lblCalcMode%1").arg(i), QString::fromLatin1(modeNotes[i]), 2400,
                     360 + i * 840, 2760, 700);
        connect(optCalcMode(i), &vb::OptionButton::Click, this, [this, i] { optCalcMode_Click(i); });
    }
    chkAutoWt = new vb::CheckBox(fraMode, QStringLiteral("chkAutoWt"), QStringLiteral("Weight = 'Out Of'"));
    Move(chkAutoWt, 240, 2960, 1500, 300);
    FitWidth(chkAutoWt);
    WrappedLabel(fraMode, QStringLiteral("lblAutoWt"),
                 QStringLiteral("An entry's 'out of' value is used as its default weight."), 2400, 2960, 2760, 700);
    tabWelcomeSetup->addTab(calc, QStringLiteral("Calculation"));

    // Date Options.
    auto *dates = new QWidget;
    dates->setObjectName(QStringLiteral("tabDates"));
    auto *fraDFormat = new vb::Frame(dates, QStringLiteral("fraDFormat"),
                                     QStringLiteral("Date Format - Select the format you want displayed and printed."));
    Move(fraDFormat, 120, 120, 5100, 3000);
    // The date formats use indexes 1 to 6, with DateFormatPrefixes as their first captions.
    // BuildDateCaptions replaces these captions later.
    for (int i = 1; i <= 6; ++i) {
        optDFormat.Add(i, new vb::OptionButton(fraDFormat, QString(), QString::fromLatin1(DateFormatPrefixes[i])));
        Move(optDFormat(i), 240, 330 + (i - 1) * 360, 4700, 300);
        connect(optDFormat(i), &vb::OptionButton::Click, this, [this, i] { optDFormat_Click(i); });
    }
    chkWYFrmt = new vb::CheckBox(fraDFormat, QStringLiteral("chkWYFrmt"), QStringLiteral("Show a 2 digit year"));
    Move(chkWYFrmt, 240, 2550, 3000, 300);
    connect(chkWYFrmt, &vb::CheckBox::Click, this, [this] { chkWYFrmt_Click(); });
    auto *fraAge = new vb::Frame(dates, QStringLiteral("fraAgeOrder"),
                                 QStringLiteral("Birth Dates - Enter birth dates in the following order"));
    Move(fraAge, 5340, 120, 5520, 1600);
    const char *const orders[3] = {"Year, Month, Day", "Month, Day, Year", "Day, Month, Year"};
    // The birth-date orders use indexes 0 to 2 and have no click handler. They are set by hand or
    // by optDFormat_Click.
    for (int i = 0; i < 3; ++i) {
        optAgeOrder.Add(i, new vb::OptionButton(fraAge, QString(), QString::fromLatin1(orders[i])));
        Move(optAgeOrder(i), 240, 360 + i * 360, 3000, 300);
    }
    auto *fraSY = new vb::Frame(dates, QStringLiteral("fraSYSM"), QStringLiteral("School Year"));
    Move(fraSY, 5340, 1860, 5520, 1260);
    auto *lblSYSM = new vb::Label(fraSY, QStringLiteral("lblSYSM"), QStringLiteral("The School Year starts in"));
    Move(lblSYSM, 240, 420, 2700, 300);
    // The start-month list is filled with its two months in ShowWelcomePages.
    cboSYSM = new vb::ComboBox(fraSY, QStringLiteral("cboSYSM"), 2);
    Move(cboSYSM, 3000, 360, 1800, 360);
    tabWelcomeSetup->addTab(dates, QStringLiteral("Date Options"));

    // Letter Styles.
    auto *styles = new QWidget;
    styles->setObjectName(QStringLiteral("tabStyles"));
    auto *lblStyles = new vb::Label(styles, QStringLiteral("lblLStyles"),
                                    QStringLiteral("Select the 'Style' of text for each of the following data items."));
    Move(lblStyles, 240, 240, 9000, 300);
    const char *const items[4] = {"School Name:", "Teacher Name:", "Student Last Name:", "Student First Name:"};
    // Style lists 0 to 3 stand for HeadingLetterStyles[1], HeadingLetterStyles[3],
    // NameLetterStyles[1] and NameLetterStyles[2], in that order, both when they are filled and
    // when they are stored.
    for (int i = 0; i < 4; ++i) {
        auto *label = new vb::Label(styles, QStringLiteral("lblLStyle%1").arg(i), QString::fromLatin1(items[i]));
        Move(label, 600, 780 + i * 600, 2400, 300);
        cboLStyle.Add(i, new vb::ComboBox(styles, QString(), 2));
        Move(cboLStyle(i), 3120, 720 + i * 600, 3000, 360);
    }
    tabWelcomeSetup->addTab(styles, QStringLiteral("Letter Styles"));

    // Password.
    auto *password = new QWidget;
    password->setObjectName(QStringLiteral("tabPassword"));
    WrappedLabel(password, QStringLiteral("lblPW1"),
                 QStringLiteral("By entering a password, you will be able to protect your files from unauthorized "
                                "access."),
                 240, 240, 10400, 300);
    WrappedLabel(password, QStringLiteral("lblPW2"),
                 QStringLiteral("A password may be from 3 to 12 characters in length. Letters, numbers and some "
                                "other symbols are permitted. "),
                 240, 600, 10400, 300);
    auto *lblNew1 = new vb::Label(password, QStringLiteral("lblNewPW1"), QStringLiteral("Enter your password:"));
    Move(lblNew1, 600, 1200, 3000, 300);
    txtNewPW1 = new vb::TextBox(password, QStringLiteral("txtNewPW1"));
    Move(txtNewPW1, 600, 1500, 2400, 360);
    auto *lblNew2 = new vb::Label(password, QStringLiteral("lblNewPW2"), QStringLiteral("Retype the same password:"));
    Move(lblNew2, 600, 2040, 3000, 300);
    txtNewPW2 = new vb::TextBox(password, QStringLiteral("txtNewPW2"));
    Move(txtNewPW2, 600, 2340, 2400, 360);
    // Both password fields hold at most 12 characters, are masked with '*', and move on with
    // Enter. Their characters are checked when they lose focus.
    for (vb::TextBox *t : {txtNewPW1, txtNewPW2}) {
        t->SetMaxLength(12);
        t->SetPasswordChar(QStringLiteral("*"));
        vb::EnterMovesToNextField(t);
        connect(vb::On(t), &vb::ControlEvents::LostFocus, this, [this, t] { txtNewPW_LostFocus(t); });
    }
    chkPWShow = new vb::CheckBox(password, QStringLiteral("chkPWShow"), QStringLiteral("Show as plain text."));
    Move(chkPWShow, 3300, 1530, 3000, 300);
    connect(chkPWShow, &vb::CheckBox::Click, this, [this] { chkPWShow_Click(); });
    cmdNewPW = new vb::CommandButton(password, QStringLiteral("cmdNewPW"), QStringLiteral("Submit Password"));
    Move(cmdNewPW, 3300, 2280, 2000, 450);
    connect(cmdNewPW, &vb::CommandButton::Click, this, [this] { cmdNewPW_Click(); });
    // This caption is kept as a member, unlike the other notes on the tab.
    lblPasswordTab = WrappedLabel(password, QStringLiteral("lblPW3"),
                                  QStringLiteral("You may change or remove your password at any time through the Setup "
                                                 "Menu."),
                                  240, 3060, 10400, 300);
    tabWelcomeSetup->addTab(password, QStringLiteral("Password"));

    // Email.
    auto *email = new QWidget;
    email->setObjectName(QStringLiteral("tabEmail"));
    auto *lblSMTP = new vb::Label(email, QStringLiteral("lblSMTP"), QStringLiteral("SMTP Host Name:"));
    Move(lblSMTP, 240, 300, 2400, 300);
    txtSMTP = new vb::TextBox(email, QStringLiteral("txtSMTP"));
    Move(txtSMTP, 2700, 240, 4200, 360);
    WrappedLabel(email, QStringLiteral("lblSMTPNote"),
                 QStringLiteral("E-mail is sent by connecting directly to your SMTP server. Its name is given by "
                                "your internet provider or your school's network administrator, and is found in "
                                "the settings of your e-mail program."),
                 2700, 660, 8000, 900);
    auto *lblAddr = new vb::Label(email, QStringLiteral("lblMyEmailAddr"), QStringLiteral("Your Email Address:"));
    Move(lblAddr, 240, 1800, 2400, 300);
    txtMyEmailAddr = new vb::TextBox(email, QStringLiteral("txtMyEmailAddr"));
    Move(txtMyEmailAddr, 2700, 1740, 4200, 360);
    WrappedLabel(email, QStringLiteral("lblAddrNote"),
                 QStringLiteral("An address may be written as name@school.org, as <name@school.org>, or as a name "
                                "followed by the address in angle brackets: Pat Lee <name@school.org>. Your address "
                                "is used in the From line of your messages and for the copies sent to you."),
                 2700, 2160, 8000, 1200);
    tabWelcomeSetup->addTab(email, QStringLiteral("Email"));
}

// --- The pages ---------------------------------------------------------------------------------

void frmLoadClass::ShowWelcomePages()
{
    // FirstRunState is set to 1 here. cmdSample_Click sets it back to 0 when the teacher goes to
    // the sample classes.
    FirstRunState = 1;
    setProperty("HelpContextID", 560);
    SetCaption(ProgramTitle + QStringLiteral(" - WELCOME"));
    for (QWidget *w : {static_cast<QWidget *>(p3dOpenClass), static_cast<QWidget *>(p3dNewClass),
                       static_cast<QWidget *>(p3dNewWiz), static_cast<QWidget *>(p3dPath)})
        w->hide();
    ShowFiveButtons(false);
    tabWelcomeSetup->setCurrentIndex(0);
    // While m_filling is true, the click handlers of the date format and calculation options
    // return at once. Filling the controls from stored settings then cannot change other stored
    // choices; for example, the stored date format cannot override the stored birth-date order.
    m_filling = true;
    cboSYSM->Clear();
    cboSYSM->AddItem(MonthNames[8]);
    cboSYSM->AddItem(MonthNames[9]);
    // The list holds only two months. A StartMonthSetting of 8 selects index 0 and 9 selects index
    // 1; ApplyWelcomeSettings adds the 8 back.
    cboSYSM->SetListIndex(StartMonthSetting - 8);
    // A stored value that has no option leaves the whole group with nothing chosen.
    if (optAgeOrder.Exists(BirthDateEntryOrder))
        optAgeOrder(BirthDateEntryOrder)->SetValue(true);
    if (optDFormat.Exists(DateFormat))
        optDFormat(DateFormat)->SetValue(true);
    chkWYFrmt->SetValue(TwoDigitYear == 1 ? vb::vbChecked : vb::vbUnchecked);
    BuildDateCaptions();
    const int16_t positions[4] = {HeadingLetterStyles[1], HeadingLetterStyles[3], NameLetterStyles[1],
                                  NameLetterStyles[2]};
    for (int i = 0; i < 4; ++i) {
        cboLStyle(i)->Clear();
        cboLStyle(i)->AddItem(QStringLiteral("LeaVE aS tYPeD"));
        cboLStyle(i)->AddItem(QStringLiteral("First Letter Uppercase"));
        cboLStyle(i)->AddItem(QStringLiteral("UPPERCASE"));
        // Stored styles outside 0 to 2 are clamped for display. A stored 5 shows UPPERCASE, and a
        // stored -1 shows the first style.
        cboLStyle(i)->SetListIndex(std::clamp<int>(positions[i], 0, 2));
    }
    if (optWelCalcMark.Exists(DefaultCalcMethod))
        optWelCalcMark(DefaultCalcMethod)->SetValue(true);
    if (optCalcMode.Exists(DefaultWeighting))
        optCalcMode(DefaultWeighting)->SetValue(true);
    // A blended method forces category weighting, the same rule that applies on a click and when
    // the settings are applied.
    if (optWelCalcMark(3)->Value() || optWelCalcMark(4)->Value())
        optCalcMode(1)->SetValue(true);
    m_filling = false;
    // With both arguments at -1, the chosen method and weighting are read from the options
    // themselves. This runs only after m_filling is cleared.
    RefreshCalcOptions(-1, -1);
    chkAutoWt->SetValue(WeightEqualsOutOf == 1 ? vb::vbChecked : vb::vbUnchecked);
    txtSMTP->SetText(QString());
    txtMyEmailAddr->SetText(QString());
    txtSMTP->setEnabled(true);
    txtMyEmailAddr->setEnabled(true);
    lblOpenExisting->hide();
    cmdOpenExisting->hide();
    lblWelcome2->SetCaption(QStringLiteral("In each of the tabs below, select options that best suit your needs. "
                                           "These and many others may be changed at any time through the Setup "
                                           "Menu."));
    lblContSetup->SetCaption(QStringLiteral("Click here to continue setting up ") + ProductName +
                             QStringLiteral(" and creating your first class."));
    // SetUpSampleButton points DefaultDataPath at the samples folder or clears it, depending on
    // whether the samples are installed.
    SetUpSampleButton();
    p3dwelcome(2)->hide();
    p3dwelcome(3)->hide();
    p3dwelcome(1)->show();
    // The starter comment bank of the data folder; the wizard's last step writes it as the
    // teacher's bank when the first class is made.
    LoadCommentBank(vb::JoinPath(DataRoot, QStringLiteral("Comments.txt")));
}

void frmLoadClass::BuildDateCaptions()
{
    CaptionDateFormatOptions(optDFormat);
}

// The patterns switch between two- and four-digit years first. The six format captions are then
// rebuilt so that they show the new form.
void frmLoadClass::chkWYFrmt_Click()
{
    SetDateFormatPatterns(chkWYFrmt->Value() == vb::vbChecked ? 1 : 0);
    BuildDateCaptions();
}

// Choosing a date format also chooses the birth-date order that BirthOrderOfDateFormat pairs with
// it. The teacher can still change that order afterwards.
void frmLoadClass::optDFormat_Click(int Index)
{
    if (m_filling)
        return;
    optAgeOrder(BirthOrderOfDateFormat(Index))->SetValue(true);
}

// The blended methods (3 and 4) allow only category weighting, so it is chosen before the colours
// and enabled states are refreshed.
void frmLoadClass::optWelCalcMark_Click(int Index)
{
    if (m_filling)
        return;
    if (Index == 3 || Index == 4)
        optCalcMode(1)->SetValue(true);
    RefreshCalcOptions(Index, -1);
}

void frmLoadClass::optCalcMode_Click(int Index)
{
    if (m_filling)
        return;
    RefreshCalcOptions(-1, Index);
}

namespace {

// The chosen option of a group, or -1. While a click is being handled the button left may still
// read as chosen, so the clicked one is passed in where it is known.
int ChosenOption(const vb::ControlArray<vb::OptionButton> &options)
{
    int chosen = -1;
    options.ForEach([&](int i, vb::OptionButton *o) {
        // If two buttons read as chosen at once, the lower index wins.
        if (o->Value() && chosen < 0)
            chosen = i;
    });
    return chosen;
}

} // namespace

// A negative argument means the value is read from the option group. The chosen option of each
// group turns bold and red and the others black. FitWidth runs again because bold text is wider.
// For method 3 or 4, Entry and Equal weighting are disabled, leaving only Category.
void frmLoadClass::RefreshCalcOptions(int method, int weighting)
{
    if (method < 0)
        method = ChosenOption(optWelCalcMark);
    if (weighting < 0)
        weighting = ChosenOption(optCalcMode);
    auto mark = [](int index, vb::OptionButton *option, int chosen) {
        vb::SetForeColor(option, index == chosen ? vb::vbRed : vb::vbBlack);
        vb::SetFontBold(option, index == chosen);
        FitWidth(option);
    };
    optWelCalcMark.ForEach([&](int i, vb::OptionButton *o) { mark(i, o, method); });
    optCalcMode.ForEach([&](int i, vb::OptionButton *o) { mark(i, o, weighting); });
    const bool blended = method == 3 || method == 4;
    optCalcMode(0)->setEnabled(!blended);
    optCalcMode(2)->setEnabled(!blended);
}

// Next on pages 1 and 2 only moves to the following page. Next on page 3 applies the tabs' choices
// and then starts the new class.
void frmLoadClass::cmdWelcomeNext_Click(int Index)
{
    if (Index < 3) {
        p3dwelcome(Index)->hide();
        p3dwelcome(Index + 1)->show();
        return;
    }
    p3dwelcome(3)->hide();
    ApplyWelcomeSettings();
    StartNewClass();
}

// chosen gives the highest index that reads as chosen, or the fallback when none does. With
// nothing chosen, the stored value therefore stays.
void frmLoadClass::ApplyWelcomeSettings()
{
    auto chosen = [](const vb::ControlArray<vb::OptionButton> &options, int fallback) {
        int index = fallback;
        options.ForEach([&](int i, vb::OptionButton *o) {
            if (o->Value())
                index = i;
        });
        return int16_t(index);
    };
    // The list index is clamped to 0 or 1, so the start month is always 8 or 9.
    StartMonthSetting = int16_t(std::clamp(cboSYSM->ListIndex(), 0, 1) + 8);
    SchoolYearStartMonth = StartMonthSetting;
    // The school year ends in the month before it starts, with a start in month 1 wrapping to 12.
    // A start of 9 gives an end of 8.
    SchoolYearEndMonth = int16_t(SchoolYearStartMonth - 1 < 1 ? 12 : SchoolYearStartMonth - 1);
    DateFormat = chosen(optDFormat, DateFormat);
    BirthDateEntryOrder = chosen(optAgeOrder, BirthDateEntryOrder);
    TwoDigitYear = chkWYFrmt->Value() == vb::vbChecked ? 1 : 0;
    // A list with nothing selected reads -1, which is stored as style 0.
    HeadingLetterStyles[1] = int16_t(std::max(cboLStyle(0)->ListIndex(), 0));
    HeadingLetterStyles[3] = int16_t(std::max(cboLStyle(1)->ListIndex(), 0));
    NameLetterStyles[1] = int16_t(std::max(cboLStyle(2)->ListIndex(), 0));
    NameLetterStyles[2] = int16_t(std::max(cboLStyle(3)->ListIndex(), 0));
    DefaultCalcMethod = chosen(optWelCalcMark, DefaultCalcMethod);
    // The hidden Mode method is never kept as the default; it falls back to method 0.
    if (DefaultCalcMethod == 2)
        DefaultCalcMethod = 0;
    ReportFormat = 0;
    DefaultWeighting = chosen(optCalcMode, DefaultWeighting);
    // A weighting outside 0 to 2, or any blended method, becomes category weighting (1).
    if (DefaultWeighting > 2 || DefaultCalcMethod == 3 || DefaultCalcMethod == 4)
        DefaultWeighting = 1;
    WeightEqualsOutOf = chkAutoWt->Value() == vb::vbChecked ? 1 : 0;
    SmtpHost = txtSMTP->Text();
    ReturnEmailAddress = txtMyEmailAddr->Text();
    ApplySettings();
    // Both files are written when the first class is finished.
    ProgramConfigChanged = 1;
    UserConfigChanged = 1;
    ShowToday();
}

// LoadUserConfig has to come first; run afterwards, it would overwrite the tabs' choices with what
// the file holds.
void frmLoadClass::KeepWelcomeSettings()
{
    // The data folder's own teacher's settings are read first, so that what the tabs do not
    // set stays as that folder has it; then the tabs' choices, the e-mail settings and a
    // submitted password go over them, and both configurations are written.
    LoadUserConfig();
    ApplyWelcomeSettings();
    // The load can leave a different PasswordStored and PasswordCheckNumber. The values kept when
    // the password was submitted are put back before saving.
    if (m_passwordSubmitted) {
        PasswordStored = m_submittedPassword;
        PasswordCheckNumber = m_submittedCheckNumber;
    }
    SaveUserConfig();
}

// Back exists only on pages 2 and 3, so Index - 1 is always page 1 or 2.
void frmLoadClass::cmdWelcomeBack_Click(int Index)
{
    p3dwelcome(Index)->hide();
    p3dwelcome(Index - 1)->show();
}

// The program ends only on Yes, which is not the default button, and only when SaveBeforeExit
// returns true.
void frmLoadClass::cmdWelcomeCancel_Click(int)
{
    if (vb::MsgBox(QStringLiteral("Are you sure you want to EXIT ") + ProductName + QStringLiteral("?"),
                   vb::vbYesNo | vb::vbQuestion | vb::vbDefaultButton2,
                   QStringLiteral("QUIT ") + ProductName.toUpper()) == vb::vbYes &&
        SaveBeforeExit())
        EndTheProgram();
}

void frmLoadClass::cmdWelcomeHelp_Click(int)
{
    ShowHelpContents();
}

void frmLoadClass::cmdQSG_Welcome_Click(int)
{
    OpenQuickStartGuide();
}

// --- The teacher's password on the Password tab -------------------------------------------------

void frmLoadClass::txtNewPW_LostFocus(vb::TextBox *field)
{
    // The flag keeps a second loss of focus during the check from running it again. The typed text
    // is dropped from WorkText as soon as the check is done.
    if (m_passwordChecking)
        return;
    m_passwordChecking = true;
    WorkText = vb::UCase(vb::Trim(field->Text()));
    ValidateChars(WorkText, PasswordCharacters, 2);
    WorkText.clear();
    m_passwordChecking = false;
    // A ReplyCode above 0 from the character check sends the focus back to the same field.
    if (ReplyCode > 0)
        vb::SetFocus(field);
}

void frmLoadClass::chkPWShow_Click()
{
    // When the box is ticked the mask is empty and both fields show plain text. When it is not
    // ticked they show '*'.
    const QString mask = chkPWShow->Value() == vb::vbChecked ? QString() : QStringLiteral("*");
    txtNewPW1->SetPasswordChar(mask);
    txtNewPW2->SetPasswordChar(mask);
}

void frmLoadClass::cmdNewPW_Click()
{
    // Both entries are trimmed and put in capitals before they are compared, so "abc " and "ABC"
    // match.
    const QString first = vb::UCase(vb::Trim(txtNewPW1->Text()));
    if (first != vb::UCase(vb::Trim(txtNewPW2->Text()))) {
        vb::MsgBox(QStringLiteral("The passwords do not match.\n\nPlease try again."), vb::vbCritical,
                   QStringLiteral("Password Match Error"));
        return;
    }
    // Blanks around the password are not part of it.
    const int typed = int(first.size());
    // An empty password passes and removes protection, and 1 or 2 characters are refused. The
    // 12-character limit comes from SetMaxLength on the fields.
    if (typed > 0 && typed < 3) {
        vb::MsgBox(QStringLiteral("A password must be at least three characters long.\n\nPlease try again."),
                   vb::vbCritical, QStringLiteral("Password Length Error"));
        return;
    }
    // Only the salted hash is kept.
    WorkText = first;
    // EncodeNewPassword reads WorkText and leaves its results in NewPasswordEncoded and
    // NewPasswordCheckNumber. The box below depends on whether the stored result is empty.
    EncodeNewPassword();
    WorkText.clear();
    PasswordStored = NewPasswordEncoded;
    PasswordCheckNumber = NewPasswordCheckNumber;
    // The submitted values are also kept in members so that KeepWelcomeSettings can restore them
    // after it reloads the configuration.
    m_passwordSubmitted = true;
    m_submittedPassword = PasswordStored;
    m_submittedCheckNumber = PasswordCheckNumber;
    vb::MsgBox(PasswordStored.isEmpty()
                   ? QStringLiteral("Password protection for your files has been removed.")
                   : QStringLiteral("Your password has been accepted and will be applied to all your classes."),
               vb::vbInformation, ProductName + QStringLiteral(" Password"));
}

// --- Sample classes ----------------------------------------------------------------------------

void frmLoadClass::SetUpSampleButton()
{
    const QString message = QStringLiteral("Sample classes have been provided for you to 'try out' ") + ProductName +
                            QStringLiteral("'s many features. ");
    // The samples count as installed when the samples folder holds the user configuration file.
    // Otherwise DefaultDataPath is cleared, and cmdSample_Click takes that as the sign to install
    // them.
    if (!vb::FileExists(vb::ResolveExistingPath(vb::JoinPath(SamplesFolder(), UserConfigFileName)))) {
        cmdSample->SetCaption(QStringLiteral("Install &Sample Classes"));
        lblSample->SetCaption(message +
                              QStringLiteral(" Click on this button to install these files on your hard drive."));
        DefaultDataPath.clear();
    } else {
        DefaultDataPath = SamplesFolder();
        cmdSample->SetCaption(QStringLiteral("Open a &Sample Class"));
        lblSample->SetCaption(message + QStringLiteral("Click here to open the Samples folder."));
    }
}

void frmLoadClass::cmdSample_Click()
{
    // An empty default path means the samples are not installed. If the teacher declines or the
    // installation fails, the welcome page stays.
    if (DefaultDataPath.isEmpty()) {
        // The program installs the sample classes itself; the instructions panel follows.
        if (!AskAndInstallSampleClasses())
            return;
        DefaultDataPath = SamplesFolder();
    }
    // DataRoot is set to the samples folder before KeepWelcomeSettings reads and writes the
    // teacher's settings and before the program configuration is saved.
    FirstRunState = 0;
    NewClassInProgress = 0;
    SetFolderShown(vb::NormalPath(DefaultDataPath));
    dirHDir->Refresh();
    ScanClassFolders();
    DataRoot = vb::NormalPath(dirHDir->Path());
    p3dwelcome(1)->hide();
    KeepWelcomeSettings();
    SaveProgramConfig();
    Form_Activate();
}

void frmLoadClass::cmdSampleOpen_Click()
{
    // With this flag set, ReturnToChoosing goes back to the sample steps when the opening is
    // refused or fails. Open stays disabled until then.
    m_openFromSamples = true;
    cmdOkay->setEnabled(false);
    CheckPasswordThenOpen();
}

void frmLoadClass::cmdSampleCancel_Click(int)
{
    // Cancel leaves the sample steps by running Form_Activate again.
    Form_Activate();
}

} // namespace QZ07_98
