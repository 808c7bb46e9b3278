// The attendance window's setup view: its tabs and frames, the loading of the teacher's attendance
// settings into the view's working copy, the code, description and term fields, and the storing of
// the working copy into the settings when the teacher keeps the changes.
#include "attendance/frmAttend.h"

#include "core/attendance_stats.h"
#include "core/dates.h"
#include "core/program_config.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/validation.h"
#include "ui/control_helpers.h"
#include "ui/option_groups.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"

#include <QTimer>
#include <algorithm>

namespace QZ07_98 {

namespace {

const QString TwoBreaks = QStringLiteral("\n\n");

// The characters a code may be: type-of-day codes draw on the first 36, absent and late codes
// (one pool for both tables) on all 39.
const QString DayTypePool = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
const QString AbsentLatePool = DayTypePool + QStringLiteral("/\\#");

// Gives the focus back to a field whose text was refused, once the refusal's message is over.
void KeepFocus(QWidget *field)
{
    // Deferring the call with a zero-delay timer lets the message box close and the focus move
    // that raised LostFocus finish first; with the field as the timer's context, Qt drops the call
    // if the field is destroyed before then.
    QTimer::singleShot(0, field, [field] {
        // A hidden or disabled field cannot take the focus, for example once the view has changed
        // while the message was up.
        if (field->isVisible() && field->isEnabled())
            field->setFocus(Qt::OtherFocusReason);
    });
}

// A text field that selects its whole text on getting the focus and moves on with Enter.
vb::TextBox *NewField(QWidget *parent, const QString &name, int maxLength, int left, int top, int width)
{
    // Each field gets the same height of 315, so only left, top and width vary between callers.
    auto *box = new vb::TextBox(parent, name);
    vb::Move(box, left, top, width, 315);
    box->SetMaxLength(maxLength);
    vb::EnterMovesToNextField(box);
    // Selecting all on entry means typing replaces the old code, description or term instead of
    // adding to it.
    QObject::connect(vb::On(box), &vb::ControlEvents::GotFocus, box, [box] { box->selectAll(); });
    return box;
}

vb::Label *NewWrappedLabel(QWidget *parent, const QString &name, const QString &caption, int left, int top, int width,
                           int height)
{
    vb::Label *label = NewLabel(parent, name, caption, left, top, width, height);
    label->setWordWrap(true);
    return label;
}

// Turns a setting flag into the check-box state, so a setting of 1 shows checked and anything else
// unchecked.
int CheckValue(bool on) { return on ? vb::vbChecked : vb::vbUnchecked; }

} // namespace

// ------------------------------------------------------------------------ the view

void frmAttend::BuildSetupView()
{
    // The third argument gives three pages, matching the three captions and builders below.
    tabAttSetup = new vb::TabControl(p3dAttend(4), QStringLiteral("tabAttSetup"), 3);
    vb::Move(tabAttSetup, 120, 120, 11415, 5925);
    tabAttSetup->SetTabCaption(0, QStringLiteral("Codes and Terms"));
    tabAttSetup->SetTabCaption(1, QStringLiteral("Days and Defaults"));
    tabAttSetup->SetTabCaption(2, QStringLiteral("Bar Codes"));
    BuildCodesTab(tabAttSetup->Page(0));
    BuildOptionsTab(tabAttSetup->Page(1));
    BuildBarCodeTab(tabAttSetup->Page(2));
}

void frmAttend::BuildCodesTab(QWidget *page)
{
    fraATTCodes = NewFrame(page, QStringLiteral("fraATTCodes"), QStringLiteral("Attendance Codes"), 120, 480, 5880,
                           4380);
    lblShowCodes = NewLabel(fraATTCodes, QStringLiteral("lblShowCodes"), QStringLiteral("Show codes for:"), 240, 315,
                            1380, 255);
    auto *categories = NewOptionHolder(fraATTCodes, QStringLiteral("picATTCodes"), 1680, 300, 4080, 285);
    // The first two captions are left empty because they carry the teacher's absent and late
    // terms, set when the settings load and again whenever a term is accepted.
    AddOptions(optATTCodes, categories, {QString(), QString(), QStringLiteral("Type of Day")}, 1360, 285);
    // Capturing i gives the one handler the index of the button clicked: 0 absent, 1 late, 2 type
    // of day.
    for (int i = 0; i <= 2; ++i)
        connect(optATTCodes(i), &vb::OptionButton::Click, this, [this, i] { optATTCodes_Click(i); });

    lblATTCode = NewLabel(fraATTCodes, QStringLiteral("lblATTCode"), QStringLiteral("Code"), 240, 720, 720, 255);
    // A maximum length of 1 makes every code a single character, which is what the used-character
    // strings and pools are built on.
    txtATTCode = NewField(fraATTCodes, QStringLiteral("txtATTCode"), 1, 240, 975, 720);
    lblATTDesc =
        NewLabel(fraATTCodes, QStringLiteral("lblATTDesc"), QStringLiteral("Description"), 1080, 720, 1560, 255);
    txtATTDesc = NewField(fraATTCodes, QStringLiteral("txtATTDesc"), 8, 1080, 975, 1560);
    lblATTValue = NewLabel(fraATTCodes, QStringLiteral("lblATTValue"), QStringLiteral("Value"), 2760, 720, 840, 255);
    // The value list is filled when the settings load, so the order of its entries is set there.
    cboATTValue = new vb::ComboBox(fraATTCodes, QStringLiteral("cboATTValue"), 2);
    vb::Move(cboATTValue, 2760, 975, 840, 315);
    connect(txtATTCode, &vb::TextBox::Change, this, &frmAttend::txtATTCode_Change);
    connect(txtATTDesc, &vb::TextBox::Change, this, &frmAttend::txtATTDesc_Change);
    // Leaving either editor runs its check at once; CodeEditorsAcceptable repeats the checks
    // before a code is applied.
    connect(vb::On(txtATTCode), &vb::ControlEvents::LostFocus, this, &frmAttend::txtATTCode_LostFocus);
    connect(vb::On(txtATTDesc), &vb::ControlEvents::LostFocus, this, &frmAttend::txtATTDesc_LostFocus);

    cmdATTNew = NewButton(fraATTCodes, QStringLiteral("cmdATTNew"), QStringLiteral("Add a &New Code"), 3840, 690,
                          1800, 375);
    cmdATTApply = NewButton(fraATTCodes, QStringLiteral("cmdATTApply"), QStringLiteral("&Apply"), 3840, 1140, 1800,
                            375);
    cmdATTDel = NewButton(fraATTCodes, QStringLiteral("cmdATTDel"), QStringLiteral("&Delete"), 3840, 1590, 1800, 375);
    connect(cmdATTNew, &vb::CommandButton::Click, this, &frmAttend::cmdATTNew_Click);
    connect(cmdATTApply, &vb::CommandButton::Click, this, &frmAttend::cmdATTApply_Click);
    connect(cmdATTDel, &vb::CommandButton::Click, this, &frmAttend::cmdATTDel_Click);

    grdATTCodes = new vb::MSGrid(fraATTCodes, QStringLiteral("grdATTCodes"));
    vb::Move(grdATTCodes, 240, 2280, 4125, 1470);
    connect(grdATTCodes, &vb::MSGrid::Click, this, &frmAttend::grdATTCodes_Click);
    lblATTHelp = NewLabel(fraATTCodes, QStringLiteral("lblATTHelp"),
                          QStringLiteral("Click a row to select code / Default column to set default "), 240, 3840,
                          5400, 255);
    lblAvailableCodes = NewLabel(fraATTCodes, QStringLiteral("lblAvailableCodes"),
                                 QStringLiteral("The following codes are available:"), 600, 2400, 3600, 255);
    // The available-codes labels start hidden; ATTCodeGrid fills the list, hides them again and
    // puts them back at these positions.
    lblATTOKCodes = NewWrappedLabel(fraATTCodes, QStringLiteral("lblATTOKCodes"), QString(), 960, 2640, 4680, 1080);
    lblAvailableCodes->hide();
    lblATTOKCodes->hide();

    fraATTTerms = NewFrame(page, QStringLiteral("fraATTTerms"), QStringLiteral("The Term ..."), 6120, 480, 5160, 2220);
    const QStringList termNotes = {QStringLiteral("is used when a student attends class and is on time."),
                                   QStringLiteral("is used when a student does not attend class."),
                                   QStringLiteral("is used when a student attends class but does not arrive on time.")};
    // The names are in the same order as termNotes, so entry 0 is the present term, 1 the absent
    // term and 2 the late term.
    const QStringList termNames = {QStringLiteral("txtATTPresent"), QStringLiteral("txtABTerm"),
                                   QStringLiteral("txtLateTerm")};
    vb::TextBox *terms[3];
    for (int i = 0; i <= 2; ++i) {
        // Rows are 600 apart: tops 360, 960 and 1560.
        const int top = 360 + i * 600;
        terms[i] = NewField(fraATTTerms, termNames[i], 8, 240, top, 1200);
        // The note sits 15 above its field so its first line lines up with the field's text.
        NewWrappedLabel(fraATTTerms, QStringLiteral("lblATTTerm%1").arg(i), termNotes[i], 1560, top - 15, 3480, 480);
        vb::TextBox *term = terms[i];
        // Passing the field itself lets one handler check all three terms against each other.
        connect(vb::On(term), &vb::ControlEvents::LostFocus, this, [this, term] { txtTerm_LostFocus(term); });
    }
    // The fields are picked out of the array by the order of termNames, so that order and these
    // three assignments must change together.
    txtATTPresent = terms[0];
    txtABTerm = terms[1];
    txtLateTerm = terms[2];

    fraATTRepMethod = NewFrame(page, QStringLiteral("fraATTRepMethod"), QStringLiteral("Reporting Method (Default)"),
                               6120, 2820, 5160, 1380);
    auto *methods = NewOptionHolder(fraATTRepMethod, QStringLiteral("picATTRepMethod"), 240, 300, 4800, 900);
    // The three reporting-method captions stay empty here; UpdateAB_LateCaptions builds them from
    // the current terms.
    for (int i = 0; i <= 2; ++i)
        vb::Move(optATTRepMethod.Add(i, new vb::OptionButton(methods, QString())), 0, i * 300, 4800, 285);
}

void frmAttend::BuildOptionsTab(QWidget *page)
{
    const QString warning = QStringLiteral("Do not change if data is entered!");
    fraATTTeachDays =
        NewFrame(page, QStringLiteral("fraATTTeachDays"), QStringLiteral("Teaching Days"), 120, 480, 5520, 1500);
    // Seven boxes, one per weekday; their captions and states come from the settings when they
    // load.
    for (int i = 0; i <= 6; ++i) {
        auto *day = chkTeachWeek.Add(i, new vb::CheckBox(fraATTTeachDays, QString()));
        // Four boxes to a row: i % 4 picks the column and i / 4 the row, so i = 5 lands at left
        // 1540, top 630.
        vb::Move(day, 240 + (i % 4) * 1300, 300 + (i / 4) * 330, 1260, 285);
    }
    auto *daysWarning =
        NewLabel(fraATTTeachDays, QStringLiteral("lblTeachWeekWarning"), warning, 240, 1020, 5040, 255);
    vb::SetForeColor(daysWarning, vb::vbRed);

    fraATTStartMonth =
        NewFrame(page, QStringLiteral("fraATTStartMonth"), QStringLiteral("Starting Month"), 5760, 480, 3000, 1500);
    cboSYSM = new vb::ComboBox(fraATTStartMonth, QStringLiteral("cboSYSM"), 2);
    vb::Move(cboSYSM, 240, 360, 1800, 315);
    auto *monthWarning =
        NewWrappedLabel(fraATTStartMonth, QStringLiteral("lblSYSMWarning"), warning, 240, 840, 2640, 480);
    vb::SetForeColor(monthWarning, vb::vbRed);

    fraATTFormat = NewFrame(page, QStringLiteral("fraATTFormat"), QStringLiteral("Input Format (Default)"), 120, 2160,
                            5520, 1500);
    auto *formats = NewOptionHolder(fraATTFormat, QStringLiteral("picATTFormat"), 240, 330, 5040, 285);
    // The chosen button's index is what StoreAttendanceSetup stores as the default input format.
    AddOptions(optATTFormat, formats,
               {QStringLiteral("Month Grid"), QStringLiteral("Seating"), QStringLiteral("Single Day")}, 1680, 285);
    // Its state becomes both FloatingAttendanceInput and UseCodeDropDown when the setup is stored.
    chkAttFloat = NewCheck(fraATTFormat, QStringLiteral("chkAttFloat"), QStringLiteral("Use a dropdown"), 240, 780,
                           1560);
    NewLabel(fraATTFormat, QStringLiteral("lblAttFloat"), QStringLiteral("list of codes"), 540, 1065, 1500, 255);

    fraATTRecordKeep = NewFrame(page, QStringLiteral("fraATTRecordKeep"), QString(), 5760, 2160, 5520, 1500);
    NewWrappedLabel(fraATTRecordKeep, QStringLiteral("lblATTRecordKeep"),
                    QStringLiteral("Choose 'Description' in the Class Menu to choose separate attendance for EACH "
                                   "Mark Set or a single record for ALL Sets."),
                    240, 360, 5040, 720);
}

void frmAttend::BuildBarCodeTab(QWidget *page)
{
    fraBCAFont = NewFrame(page, QStringLiteral("fraBCAFont"), QStringLiteral("Select a Bar Code Font (Code 39)"), 120,
                          480, 5520, 2520);
    cmdBCAFont = NewButton(fraBCAFont, QStringLiteral("cmdBCAFont"), QStringLiteral("Select a &Font"), 240, 360,
                           1800, 375);
    cmdBCAClear = NewButton(fraBCAFont, QStringLiteral("cmdBCAClear"), QStringLiteral("Clear"), 2160, 360, 960, 375);
    lblBCAFontName = NewLabel(fraBCAFont, QStringLiteral("lblBCAFontName"), QString(), 240, 840, 5040, 255);
    lblBCAFSample = NewLabel(fraBCAFont, QStringLiteral("lblBCAFSample"), QString(), 240, 1140, 5040, 600);
    NewLabel(fraBCAFont, QStringLiteral("lblBCADflt"), QStringLiteral("Use as the default Attendance form:"), 240, 1935,
             2820, 255);
    auto *defaults = NewOptionHolder(fraBCAFont, QStringLiteral("picBCADflt"), 3120, 1920, 1560, 285);
    AddOptions(optBCADflt, defaults, {QStringLiteral("No"), QStringLiteral("Yes")}, 780, 285);

    fraBCAFields =
        NewFrame(page, QStringLiteral("fraBCAFields"), QStringLiteral("Optional Fields"), 5760, 480, 5520, 2520);
    NewWrappedLabel(fraBCAFields, QStringLiteral("lblBCAFieldsHelp"),
                    QStringLiteral("Use for [Enter], [Tab] or letters such as [A] for ABSENT,  [L] for LATE, etc."),
                    240, 300, 5040, 480);
    // Three rows 450 apart, at tops 960, 1410 and 1860, each with a code list, an eight-character
    // description and a label.
    for (int i = 0; i <= 2; ++i) {
        const int top = 960 + i * 450;
        NewLabel(fraBCAFields, QStringLiteral("lblBCAField%1").arg(i), QStringLiteral("Field %1").arg(i + 1), 240,
                 top + 30, 780, 255);
        vb::Move(cboBCACode.Add(i, new vb::ComboBox(fraBCAFields, QString(), 2)), 1080, top, 1080, 315);
        auto *desc = txtBCADesc.Add(i, new vb::TextBox(fraBCAFields, QString()));
        vb::Move(desc, 2280, top, 1440, 315);
        desc->SetMaxLength(8);
        vb::Move(lblBCCode.Add(i, new vb::Label(fraBCAFields, QString())), 3840, top, 1560, 315);
    }
    // The bar code controls are wired up only after all three rows exist.
    ConnectBarCodeTab();
}

// ------------------------------------------------------------------------ loading and storing

void frmAttend::AttendCodesLoad()
{
    // While this flag is set, optATTCodes_Click ignores the selection made below, so the grid is
    // built just once, at the end.
    m_loadingSetup = true;
    SelectOption(optATTFormat, DefaultInputFormat);
    cboSYSM->Clear();
    // Only two starting months are offered, MonthNames[8] and MonthNames[9]; a setting of 8
    // selects entry 0, 9 selects entry 1, and any other value leaves the list with nothing
    // selected.
    cboSYSM->AddItem(MonthNames[8]);
    cboSYSM->AddItem(MonthNames[9]);
    if (StartMonthSetting == 8 || StartMonthSetting == 9)
        cboSYSM->SetListIndex(StartMonthSetting - 8);
    chkAttFloat->SetValue(CheckValue(FloatingAttendanceInput == 1));
    cboATTValue->Clear();
    // The order 0, ½, 1 to 5 is relied on by ShowSetupRow: ½ is entry 1, and each whole value is
    // found by its place in that order.
    for (const char *value : {"0", "\u00BD", "1", "2", "3", "4", "5"})
        cboATTValue->AddItem(QString::fromUtf8(value));

    const std::pair<vb::TextBox *, QString> terms[] = {
        {txtABTerm, AbsentDescriptions[0]}, {txtLateTerm, LateDescriptions[0]}, {txtATTPresent, PresentTerm}};
    // Each term is shown and also kept in the field's tag as its last accepted text; the tag is
    // what gets stored and what a refused term falls back to.
    for (const auto &[field, term] : terms) {
        field->SetText(term);
        vb::SetTag(field, term);
    }
    // Refusals from an earlier visit are forgotten, so they cannot block a code or description
    // typed now.
    m_refusedCode.clear();
    m_refusedDesc.clear();
    optATTCodes(0)->SetCaption(vb::DataCaption(AbsentDescriptions[0]));
    optATTCodes(1)->SetCaption(vb::DataCaption(LateDescriptions[0]));
    SelectOption(optATTCodes, 0);
    // Rebuilds both code-option captions and the three reporting-method captions from the term
    // fields just filled.
    UpdateAB_LateCaptions();
    SelectOption(optATTRepMethod, DefaultAttendanceDisplay);

    auto copy = [](SetupCodeTable &to, int count, int defaultCode, const QString *codes, const QString *descriptions,
                   const float *values) {
        // Clamping the count to 0 to Top keeps the loop inside the working table even when the
        // stored count is out of range; the source arrays must still hold Count + 1 entries.
        to.Count = int16_t(std::clamp<int>(count, 0, to.Top));
        // Rows 0 through Count are copied inclusive, so a count of 3 copies rows 0 to 3 and a
        // count of 0 copies just row 0.
        for (int r = 0; r <= to.Count; ++r) {
            to.Codes[r] = codes[r];
            to.Descriptions[r] = descriptions[r];
            to.Values[r] = values[r];
        }
        to.DefaultCode = int16_t(defaultCode);
    };
    copy(SetupAbsent, AbsentCodeCount, FirstClickCode, AbsentCodes, AbsentDescriptions, AbsentValues);
    copy(SetupLate, LateCodeCount, SecondClickCode, LateCodes, LateDescriptions, LateValues);
    copy(SetupDayType, DayTypeCount, DefaultDayType, DayTypeCodes, DayTypeDescriptions, DayTypeValues);
    // Must follow the three copies, because the used characters are read from the working tables,
    // not from the settings.
    RebuildUsedChars();

    // Absent is the option selected above, so editing starts on the absent table's default row.
    EditIndex = SetupAbsent.DefaultCode;
    ATT_ThisAbsent();
    // Not adding a code: the code editor stays read-only and CodeEditorsAcceptable skips the code
    // check.
    NewCodeMode = 0;
    for (int p = 0; p <= 6; ++p) {
        // TeachingWeekdays and WeekdayNames are read from index 1, so box p shows weekday p + 1.
        chkTeachWeek(p)->SetValue(CheckValue(TeachingWeekdays[p + 1] == 1));
        chkTeachWeek(p)->SetCaption(WeekdayNames[p + 1]);
    }
    m_loadingSetup = false;
    // Built after the flag is cleared so the grid and the free-character list match the absent
    // option.
    ATTCodeGrid();
}

void frmAttend::StoreAttendanceSetup()
{
    FloatingAttendanceInput = int16_t(chkAttFloat->Value() == vb::vbChecked ? 1 : 0);
    UseCodeDropDown = FloatingAttendanceInput;

    // A term the teacher is still typing, or one that was refused, does not count: each term
    // keeps the text it last accepted.
    const QString absentTerm = vb::TagOf(txtABTerm);
    const QString lateTerm = vb::TagOf(txtLateTerm);
    // Row 0 of the absent and late tables is the term itself, and its code is the term's letter.
    AbsentDescriptions[0] = absentTerm;
    AbsentCodes[0] = TermLetter(absentTerm);
    LateDescriptions[0] = lateTerm;
    LateCodes[0] = TermLetter(lateTerm);
    PresentTerm = vb::TagOf(txtATTPresent);

    auto store = [](const SetupCodeTable &from, int16_t &count, int16_t &defaultCode, QString *codes,
                    QString *descriptions, float *values) {
        // Starting at row 1 keeps the working copy's row 0, loaded before any term change, from
        // overwriting the term just written.
        for (int r = 1; r <= from.Count; ++r) {
            codes[r] = from.Codes[r];
            descriptions[r] = from.Descriptions[r];
            values[r] = from.Values[r];
        }
        // The count is stored as it stands, so rows above the new count keep their old contents in
        // the settings arrays.
        count = from.Count;
        defaultCode = from.DefaultCode;
    };
    store(SetupAbsent, AbsentCodeCount, FirstClickCode, AbsentCodes, AbsentDescriptions, AbsentValues);
    store(SetupLate, LateCodeCount, SecondClickCode, LateCodes, LateDescriptions, LateValues);
    store(SetupDayType, DayTypeCount, DefaultDayType, DayTypeCodes, DayTypeDescriptions, DayTypeValues);

    // A negative selection stores format 0, and the current input view follows the new default.
    DefaultInputFormat = int16_t(std::max(0, SelectedOption(optATTFormat)));
    AttendanceInputView = DefaultInputFormat;
    for (int p = 0; p <= 6; ++p)
        TeachingWeekdays[p + 1] = int16_t(chkTeachWeek(p)->Value() == vb::vbChecked ? 1 : 0);
    // With no method selected the previous default is kept, and the current display still resets
    // to the default.
    if (const int method = SelectedOption(optATTRepMethod); method >= 0)
        DefaultAttendanceDisplay = int16_t(method);
    AttendanceDisplay = DefaultAttendanceDisplay;
    // Marks the user's settings as changed.
    UserConfigChanged = 1;
    // Runs last so the code lists are built from the values just stored.
    BuildAttendanceCodeLists();
}

// ------------------------------------------------------------------------ showing the codes

frmAttend::SetupCodeTable &frmAttend::ChosenTable()
{
    // Any selection other than 1 or 2, a negative one included, gives the absent table.
    switch (SelectedOption(optATTCodes)) {
    case 1: return SetupLate;
    case 2: return SetupDayType;
    default: return SetupAbsent;
    }
}

void frmAttend::ShowChosenCode()
{
    // Shows row EditIndex of the table that matches the selected option, as ChosenTable picks it.
    switch (SelectedOption(optATTCodes)) {
    case 1: ATT_ThisLate(); break;
    case 2: ATT_ThisTD(); break;
    default: ATT_ThisAbsent(); break;
    }
}

// Absent and late codes go into one string because they share a pool, so a letter used in either
// table counts as taken for both; day types are tracked apart.
void frmAttend::RebuildUsedChars()
{
    UsedCodeChars.clear();
    // Row 0 holds the term's letter and is left out, so a term letter does not take a character
    // from the pool.
    for (int r = 1; r <= SetupAbsent.Count; ++r)
        UsedCodeChars += SetupAbsent.Codes[r];
    for (int r = 1; r <= SetupLate.Count; ++r)
        UsedCodeChars += SetupLate.Codes[r];
    UsedDayTypeChars.clear();
    for (int r = 1; r <= SetupDayType.Count; ++r)
        UsedDayTypeChars += SetupDayType.Codes[r];
}

// Puts the codes frame back in browsing mode: every option enabled, Delete enabled, the code
// editor read-only, the grid shown, and the free-character labels hidden and back in place.
void frmAttend::ATTCodeGrid()
{
    for (int i = 0; i <= 2; ++i)
        optATTCodes(i)->setEnabled(true);
    cmdATTDel->setEnabled(true);
    cmdATTNew->SetCaption(QStringLiteral("Add a &New Code"));
    txtATTCode->setEnabled(false);
    lblAvailableCodes->hide();
    lblATTOKCodes->hide();
    vb::Move(lblAvailableCodes, 600, 2400);
    vb::Move(lblATTOKCodes, 960, 2640);
    grdATTCodes->show();
    lblATTHelp->show();

    const bool dayTypes = SelectedOption(optATTCodes) == 2;
    const QString &pool = dayTypes ? DayTypePool : AbsentLatePool;
    const QString &used = dayTypes ? UsedDayTypeChars : UsedCodeChars;
    // Counts are compared, not characters: once as many codes are used as the pool holds (39 for
    // absent and late, 36 for day types), the list reads "None" and adding is turned off.
    if (used.size() >= pool.size()) {
        lblATTOKCodes->SetCaption(QStringLiteral("None"));
        cmdATTNew->setEnabled(false);
    } else {
        QString free;
        for (QChar c : pool)
            if (!used.contains(c))
                free += c + QStringLiteral("  ");
        lblATTOKCodes->SetCaption(free.trimmed());
        cmdATTNew->setEnabled(true);
    }
    NewCodeMode = 0;

    const SetupCodeTable &table = ChosenTable();
    vb::MSGrid *g = grdATTCodes;
    // One heading row plus one grid row per code; table row 0 (the term) is not shown, so grid row
    // r is table row r.
    g->SetRows(table.Count + 1);
    g->SetCols(5);
    g->SetFixedRows(1);
    g->SetFixedCols(0);
    // The last column is a narrow blank one with no heading.
    const int widths[5] = {720, 1560, 720, 840, 255};
    const char *const headings[5] = {"Code", "Description", "Value", "Default", ""};
    for (int c = 0; c <= 4; ++c) {
        g->SetColWidth(c, widths[c]);
        g->SetColAlignment(c, vb::gridAlignCenter);
        g->SetFixedAlignment(c, vb::gridAlignCenter);
        g->SetTextAt(0, c, QString::fromLatin1(headings[c]));
    }
    // 240 is the heading's height and also the height allowed per row when the grid is sized
    // below.
    const int headingHeight = 16 * 15;
    g->SetRowHeight(0, headingHeight);
    for (int r = 1; r <= table.Count; ++r) {
        const float value = table.Values[r];
        g->SetTextAt(r, 0, table.Codes[r]);
        g->SetTextAt(r, 1, table.Descriptions[r]);
        // One half is shown as ½ to match the value list; other values use their shortest decimal
        // form, such as 2 for 2.0.
        g->SetTextAt(r, 2, value == 0.5f ? QStringLiteral("\u00BD") : QString::number(double(value)));
        // A star in the Default column marks the table's default row.
        g->SetTextAt(r, 3, r == table.DefaultCode ? QStringLiteral("*") : QString());
        g->SetTextAt(r, 4, QString());
    }
    vb::SetWidth(g, 4125);
    // The grid grows with the rows up to five: a count of 3 gives (1 + 3) × 240 + 30 = 990, and
    // any count of 5 or more gives 1470, the height it was built with.
    vb::SetHeight(g, (1 + std::min<int>(table.Count, 5)) * headingHeight + 2 * 15);
}

// Shows row EditIndex of a working table in the code editors.
static void ShowSetupRow(const frmAttend::SetupCodeTable &table, int16_t row, vb::TextBox *code, vb::TextBox *desc,
                         vb::ComboBox *value)
{
    // An out-of-range row leaves all three editors showing what they had.
    if (row < 0 || row > table.Top)
        return;
    code->SetText(table.Codes[row]);
    // An existing code's character cannot be edited here; only its description and value can
    // change.
    code->setEnabled(false);
    desc->SetText(table.Descriptions[row]);
    const float v = table.Values[row];
    if (v == 0.5f) {
        value->SetListIndex(1);
        return;
    }
    // "0_12345": the value's place less one is its entry (0 the first, 1 to 5 the third on).
    const qsizetype place = QStringLiteral("0_12345").indexOf(QString::number(double(v)));
    // A value not in the list, such as 2.5 ("2.5" is not found), leaves the list's selection as it
    // was; 3 is found at place 4, the list's fifth entry, "3".
    if (place >= 0)
        value->SetListIndex(int(place));
}

// The three differ only in the working table shown; each uses EditIndex as the row.
void frmAttend::ATT_ThisAbsent() { ShowSetupRow(SetupAbsent, EditIndex, txtATTCode, txtATTDesc, cboATTValue); }
void frmAttend::ATT_ThisLate() { ShowSetupRow(SetupLate, EditIndex, txtATTCode, txtATTDesc, cboATTValue); }
void frmAttend::ATT_ThisTD() { ShowSetupRow(SetupDayType, EditIndex, txtATTCode, txtATTDesc, cboATTValue); }

void frmAttend::UpdateAB_LateCaptions()
{
    // Reads the fields' current text rather than their tags, so the captions follow whatever the
    // fields hold when this runs.
    const QString absent = txtABTerm->Text();
    const QString late = txtLateTerm->Text();
    const QString present = txtATTPresent->Text();
    optATTCodes(0)->SetCaption(vb::DataCaption(absent));
    optATTCodes(1)->SetCaption(vb::DataCaption(late));
    // With terms Absent, Late and Present the captions read "Number of Absent and Late only.", "%
    // Absent/Late" and "% Present/Late".
    const QString captions[3] = {QStringLiteral("Number of ") + absent + QStringLiteral(" and ") + late +
                                     QStringLiteral(" only."),
                                 QStringLiteral("% ") + absent + u'/' + late, QStringLiteral("% ") + present + u'/' + late};
    for (int i = 0; i <= 2; ++i)
        optATTRepMethod(i)->SetCaption(vb::DataCaption(captions[i]));
}

void frmAttend::optATTCodes_Click(int index)
{
    // Selections made while loading are skipped; AttendCodesLoad shows the row and builds the grid
    // itself.
    if (m_loadingSetup)
        return;
    const SetupCodeTable *tables[3] = {&SetupAbsent, &SetupLate, &SetupDayType};
    // Switching tables starts editing on the new table's default row; the clamp keeps an odd index
    // inside the three tables.
    EditIndex = tables[std::clamp(index, 0, 2)]->DefaultCode;
    // The row is shown before the grid is rebuilt, and ATTCodeGrid also leaves add-code mode.
    ShowChosenCode();
    ATTCodeGrid();
}

// ------------------------------------------------------------------------ the fields

void frmAttend::txtATTCode_Change() { txtATTDesc_Change(); }

void frmAttend::txtATTDesc_Change()
{
    // Apply is enabled only when both the code and the description hold text.
    cmdATTApply->setEnabled(!txtATTCode->Text().isEmpty() && !txtATTDesc->Text().isEmpty());
}

void frmAttend::txtATTCode_LostFocus()
{
    // The code is checked and kept trimmed and in capitals, so a typed "a" is stored and compared
    // as "A".
    QString code = vb::UCase(vb::Trim(txtATTCode->Text()));
    txtATTCode->SetText(code);
    // ReplyCode is reset and read after the checks below; a positive value marks the code as
    // refused.
    ReplyCode = 0;
    const bool dayTypes = SelectedOption(optATTCodes) == 2;
    // While a day type is being edited only day-type codes count as taken; otherwise the shared
    // absent and late characters do, so an absent code cannot reuse a late one.
    if (!code.isEmpty() && (dayTypes ? UsedDayTypeChars : UsedCodeChars).contains(code)) {
        vb::MsgBox(QStringLiteral("Sorry, the code [") + code + QStringLiteral("] is already in use.") + TwoBreaks +
                       QStringLiteral("Please re-enter or click on 'Cancel New Code'."),
                   vb::vbCritical | vb::vbOKOnly, QStringLiteral("DUPLICATE CODE"));
        // The duplicate is cleared, so after this refusal the field is empty.
        txtATTCode->SetText(QString());
        ReplyCode = 1;
    } else {
        // A code that is not a duplicate must still be drawn from the pool of its table.
        ValidateChars(code, dayTypes ? DayTypePool : AbsentLatePool, 1);
    }
    // The refused text is remembered so CodeEditorsAcceptable can refuse it again silently; after
    // a duplicate the field is empty, so nothing is remembered.
    m_refusedCode = ReplyCode > 0 ? txtATTCode->Text() : QString();
    if (ReplyCode > 0)
        KeepFocus(txtATTCode);
}

void frmAttend::txtATTDesc_LostFocus()
{
    // Any non-zero ReplyCode after the check counts as a refusal here.
    ReplyCode = 0;
    // The trimmed copy is checked, while the field keeps its text as typed, which is also what is
    // remembered on refusal.
    QString description = vb::Trim(txtATTDesc->Text());
    ValidateTextLine(description, 0, 0, QString(), 0);
    m_refusedDesc = ReplyCode != 0 ? txtATTDesc->Text() : QString();
    if (ReplyCode != 0)
        KeepFocus(txtATTDesc);
}

bool frmAttend::CodeEditorsAcceptable()
{
    // A text that its field refused on leaving is refused again without a second message; any
    // other text gets the field's own check (and its message) now, as it may have reached the
    // field without leaving it.
    if (NewCodeMode == 1) {
        // The field's text is normalised the same way txtATTCode_LostFocus stores it, so the
        // comparison matches a remembered refusal.
        if (!m_refusedCode.isEmpty() && vb::UCase(vb::Trim(txtATTCode->Text())) == m_refusedCode) {
            KeepFocus(txtATTCode);
            return false;
        }
        txtATTCode_LostFocus();
        if (ReplyCode > 0)
            return false;
    }
    if (!m_refusedDesc.isEmpty() && txtATTDesc->Text() == m_refusedDesc) {
        KeepFocus(txtATTDesc);
        return false;
    }
    txtATTDesc_LostFocus();
    // Both fields must also be non-empty, so a code emptied as a duplicate still fails here.
    return ReplyCode == 0 && !txtATTCode->Text().isEmpty() && !txtATTDesc->Text().isEmpty();
}

void frmAttend::txtTerm_LostFocus(vb::TextBox *term)
{
    // ProperCaseName leaves its result in WorkText, which is read on the next line.
    ProperCaseName(vb::Trim(term->Text()), 1, 0);
    QString result = WorkText;
    ReplyCode = 0;
    // The proper-cased text is checked, not the text as typed.
    ValidateTextLine(result, 0, 0, QString(), 0);
    if (ReplyCode == 0) {
        // The letters head the tally columns: each term needs a first letter of its own.
        const QString letter = TermLetter(result);
        // A term with no letter counts as a clash too.
        bool clash = letter.isEmpty();
        // The other terms are compared by their current field text, not by their tags.
        for (vb::TextBox *other : {txtATTPresent, txtABTerm, txtLateTerm})
            if (other != term && TermLetter(other->Text()) == letter)
                clash = true;
        if (clash) {
            vb::MsgBox(QStringLiteral("The first letter of the terms for 'Attending', 'Not Attending' and 'Not on "
                                      "Time'  must not be the same.") +
                           TwoBreaks + QStringLiteral("Please re-enter."),
                       vb::vbCritical | vb::vbOKOnly, QStringLiteral("ATTENDANCE ERROR"));
            // The term goes back to its last accepted text, which the tag holds.
            term->SetText(vb::TagOf(term));
            ReplyCode = 1;
        }
    }
    // On any refusal the tag and the captions stay as they were, and the focus returns to the
    // field.
    if (ReplyCode != 0) {
        KeepFocus(term);
        return;
    }
    // An accepted term is shown in its proper-cased form and becomes the new last accepted text.
    term->SetText(result);
    vb::SetTag(term, result);
    // The absent and late option captions and the reporting-method captions follow the accepted
    // term.
    UpdateAB_LateCaptions();
}

} // namespace QZ07_98
