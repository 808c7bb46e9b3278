// The class lists and forms window: its controls, opening, the choice of students, the panel
// switch, the list panel's boxes, the print options kept in the teacher's settings, the page by
// page printing of its three lists, the doors to the other windows and leaving.
#include "seating/frmPrintClass.h"

#include "core/class_orders.h"
#include "core/class_tables.h"
#include "core/dates.h"
#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/validation.h"
#include "core/window_codes.h"
#include "core/line_break.h"
#include "ui/busy_buttons.h"
#include "ui/control_helpers.h"
#include "ui/print_choice.h"
#include "ui/print_drawing.h"
#include "ui/window_table.h"
#include "platform/help.h"
#include "platform/printer.h"
#include "platform/runtime.h"

#include <QPixmap>
#include <QTimer>

namespace QZ07_98 {

namespace {

// All three panels share this one rectangle, so only the panel HCControl shows is seen. The list
// buttons stand right of it: the panel ends at 120 + 9135 = 9255, and the buttons start 225 twips
// further at 9480.
constexpr int PanelLeft = 120, PanelTop = 1320, PanelWidth = 9135, PanelHeight = 7155;
constexpr int ButtonLeft = 9480, ButtonWidth = 2280, ButtonHeight = 435;

// Indexed by panel number, matching PrintPanel: 0 grid, 1 list, 2 birth dates. The "&" marks the
// letter of the button's access key.
const char *const PanelCaptions[3] = {"&Grid Format", "&List Format", "&Birth Dates"};
// Indexes 0 to 10 match chkList and ListFields. Entry 10's caption is replaced in
// cboMarkSet_Click, which appends the chosen group.
const char *const ListFieldCaptions[11] = {"Gender",           "Home Form", "Student Number", "Code Name",
                                           "Birth Date and Age", "Phone #1", "Phone #2",       "Student e-mail",
                                           "Parent e-mail",    "Program",   "Individual Course Codes"};

// The busy picture of a print button: 480 by 480 twips and hidden until PrintPages shows it while
// pages print.
vb::Image *BusyPicture(QWidget *parent, const QString &name, int left, int top)
{
    auto *img = new vb::Image(parent, name);
    img->SetPicture(QPixmap(QStringLiteral(":/seating/printing.png")));
    vb::Move(img, left, top, 480, 480);
    img->hide();
    return img;
}

} // namespace

// Only the controls are made here; Form_Load fills them with the class's data and the stored
// options.
frmPrintClass::frmPrintClass() : vb::Form(QStringLiteral("frmPrintClass"))
{
    BuildControls();
    vb::SetHelpPlace(this, QStringLiteral("seating.html"), QStringLiteral("class-lists"));
}

void frmPrintClass::BuildControls()
{
    lblMarkSet = NewLabel(this, QStringLiteral("lblMarkSet"),
                          QStringLiteral("Select ALL STUDENTS or a specific group (Mark Set)"), 120, 240, 6000, 255);
    cboMarkSet = new vb::ComboBox(this, QStringLiteral("cboMarkSet"), 2);
    vb::Move(cboMarkSet, 120, 540, 6000, 315);
    connect(cboMarkSet, &vb::ComboBox::Click, this, &frmPrintClass::cboMarkSet_Click);

    // Each click handler captures its own i by value, so every button passes its panel's index to
    // cmdList_Click. The buttons stack 540 twips apart: 1320, 1860 and 2400, leaving 105 twips
    // between the 435-high buttons.
    for (int i = 0; i <= 2; ++i) {
        auto *panel = p3dHC.Add(i, new vb::Panel3D(this, QString()));
        vb::Move(panel, PanelLeft, PanelTop, PanelWidth, PanelHeight);
        auto *button = cmdList.Add(i, NewButton(this, QString(), QString::fromLatin1(PanelCaptions[i]), ButtonLeft,
                                                PanelTop + i * 540, ButtonWidth, ButtonHeight));
        connect(button, &vb::CommandButton::Click, this, [this, i] { cmdList_Click(i); });
    }
    // The panel builders must run after the loop, because the panels they fill exist only once
    // p3dHC has them.
    BuildGridPanel(p3dHC(0));
    BuildListPanel(p3dHC(1));
    BuildBirthDatePanel(p3dHC(2));

    cmdAttend = NewButton(this, QStringLiteral("cmdAttend"), QStringLiteral("Attendance Forms"), ButtonLeft, 3720,
                          ButtonWidth, ButtonHeight);
    cmdLoan = NewButton(this, QStringLiteral("cmdLoan"), QStringLiteral("Loaned Items"), ButtonLeft, 4260,
                        ButtonWidth, ButtonHeight);
    cmdSeatPlan = NewButton(this, QStringLiteral("cmdSeatPlan"), QStringLiteral("&Seating"), ButtonLeft, 4800,
                            ButtonWidth, ButtonHeight);
    cmdCancel = NewButton(this, QStringLiteral("cmdCancel"), QStringLiteral("< &Back"), ButtonLeft, 7920, ButtonWidth,
                          555);
    connect(cmdAttend, &vb::CommandButton::Click, this, &frmPrintClass::cmdAttend_Click);
    connect(cmdLoan, &vb::CommandButton::Click, this, &frmPrintClass::cmdLoan_Click);
    connect(cmdSeatPlan, &vb::CommandButton::Click, this, &frmPrintClass::cmdSeatPlan_Click);
    connect(cmdCancel, &vb::CommandButton::Click, this, &frmPrintClass::cmdCancel_Click);
}

void frmPrintClass::BuildListPanel(QWidget *panel)
{
    lblListFields = NewLabel(panel, QStringLiteral("lblListFields"), QStringLiteral("Print name plus ..."), 240, 240,
                             4000, 255);
    vb::SetFontBold(lblListFields, true);
    // Boxes 0 to 5 fill the first column in rows 0 to 5; boxes 6 to 10 fill the second column in
    // rows 0 to 4. For example, i = 8 gives column 1, row 2, placed at (3600, 1320) with width
    // 5400.
    for (int i = 0; i <= 10; ++i) {
        const int column = i < 6 ? 0 : 1;
        const int row = i < 6 ? i : i - 6;
        auto *box = chkList.Add(i, NewCheck(panel, QString(), QString::fromLatin1(ListFieldCaptions[i]),
                                            360 + column * 3240, 600 + row * 360, column == 0 ? 3000 : 5400));
        // A teacher's change, by mouse or by key; the window's own settings run no handler.
        connect(box, &QCheckBox::clicked, this, [this, i] { chkList_MouseUp(i); });
    }
    // Sits below the sixth row, which ends near 600 + 5 × 360 = 2400.
    chkList_NotesOnly = NewCheck(panel, QStringLiteral("chkList_NotesOnly"), QStringLiteral("Miscellaneous Notes"),
                                 360, 3000, 2400);
    connect(chkList_NotesOnly, &QCheckBox::clicked, this, [this] { chkList_NotesOnly_MouseUp(); });
    lblNotesOnly = NewLabel(panel, QStringLiteral("lblNotesOnly"), QStringLiteral(" (May not be printed with other picks)"),
                            2760, 3030, 3600, 255);
    cmdPrintList = NewButton(panel, QStringLiteral("cmdPrintList"), QStringLiteral("Print &List"), 6360, 6360, 2160,
                             495);
    vb::SetFontBold(cmdPrintList, true);
    connect(cmdPrintList, &vb::CommandButton::Click, this, &frmPrintClass::cmdPrintList_Click);
    imgHCList = BusyPicture(panel, QStringLiteral("imgHCList"), 5760, 6360);
}

void frmPrintClass::BuildBirthDatePanel(QWidget *panel)
{
    // Left empty here; Form_Load writes its text, which names the month the school year starts.
    lblBDayHelp = NewLabel(panel, QStringLiteral("lblBDayHelp"), QString(), 240, 240, 8640, 1200);
    lblBDayHelp->setWordWrap(true);
    lblBDayHelp->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    chkBDayToday = NewCheck(panel, QStringLiteral("chkBDayToday"), QStringLiteral("Print today's date within the list."),
                            360, 1560, 4200);
    cmdPrintBDay = NewButton(panel, QStringLiteral("cmdPrintBDay"), QStringLiteral("Print &Birth Dates"), 6360, 6360,
                             2160, 495);
    vb::SetFontBold(cmdPrintBDay, true);
    connect(cmdPrintBDay, &vb::CommandButton::Click, this, &frmPrintClass::cmdPrintBDay_Click);
    imgHCBday = BusyPicture(panel, QStringLiteral("imgHCBday"), 5760, 6360);
}

// ------------------------------------------------------------------ opening

void frmPrintClass::Form_Load()
{
    SetFixedSizeTwips(12000, 9000);
    SetCaption(ProgramTitle + QStringLiteral(" - PRINTED FORMS - ") + ClassHeading);
    // The grid panel is the default. The list panel is checked last, so ScreenCode 15 wins over
    // ClassEditMode 5 when both hold.
    PrintPanel = 0;
    if (ClassEditMode == 5)
        PrintPanel = 2;
    if (ScreenCode == 15)
        PrintPanel = 1;

    // Combo index 0 is the whole class and index m is mark set m, so a list index equals a
    // mark-set number. A stored set out of range opens on the whole class. Setting the index runs
    // cboMarkSet_Click, which builds the orders again for the selected entry.
    ListMarkSet = CurrentMarkSet;
    BuildClassListOrders(ListMarkSet);
    cboMarkSet->Clear();
    cboMarkSet->AddItem(QStringLiteral("ALL STUDENTS (Combined Mark Sets)"));
    // The combo shows row 2 of MarkSetTable; cboMarkSet_Click takes the set's caption from row 1.
    for (int m = 1; m <= MarkSetCount; ++m)
        cboMarkSet->AddItem(MarkSetTable[2 * MarkSetStride + m]);
    // Selecting the entry runs the group choice.
    cboMarkSet->SetListIndex(ListMarkSet >= 0 && ListMarkSet <= MarkSetCount ? ListMarkSet : 0);

    // Every panel starts hidden; HCControl at the end shows the one PrintPanel names.
    for (int i = 0; i <= 2; ++i) {
        vb::Move(p3dHC(i), PanelLeft, PanelTop, PanelWidth, PanelHeight);
        p3dHC(i)->hide();
    }
    // Must come before UserConfigChanged is cleared, since filling the boxes can report a change.
    ShowPrintOptions();
    // A start month outside 1 to 12 falls back to 9 and is used as an index into MonthNames.
    const int startMonth = SchoolYearStartMonth >= 1 && SchoolYearStartMonth <= 12 ? SchoolYearStartMonth : 9;
    lblBDayHelp->SetCaption(
        QStringLiteral("This is a special version of the class list in which students are listed in order of their "
                       "birth dates. The list is grouped by month starting with ") +
        MonthNames[startMonth] + QStringLiteral(", the beginning of the school year.") + LF + LF);
    // Today's date starts ticked at every load; it is not kept in the settings.
    chkBDayToday->SetValue(vb::vbChecked);
    // Showing "Use Bold Letters" reported a change; opening changes nothing.
    UserConfigChanged = 0;
    imgHCGrid->hide();
    imgHCList->hide();
    HCControl();
}

// Checked at each activation, because the mark-set window may have opened or closed while this one
// was behind.
void frmPrintClass::Form_Activate() { EnableDoors(); }

void frmPrintClass::EnableDoors()
{
    // Opened from the mark-set window, that window is already open beneath this one.
    const vb::Form *markSets = vb::FindForm(QStringLiteral("frmMarkSet"));
    // With no mark-set window, or with that window hidden, the button is on.
    cmdLoan->setEnabled(!(markSets && markSets->isVisible()));
}

void frmPrintClass::cboMarkSet_Click()
{
    // A list index of -1 (nothing selected) becomes 0, the whole class.
    ListMarkSet = int16_t(std::max(0, cboMarkSet->ListIndex()));
    if (ListMarkSet != 0) {
        txtHeading->SetText(cboMarkSet->Text());
        // For example, set 3 whose row-1 entry is ABC gives "ABC  (MS: 3)".
        ListSetCaption = MarkSetTable[1 * MarkSetStride + ListMarkSet] + QStringLiteral("  (MS: ") +
                         QString::number(ListMarkSet) + u')';
    } else {
        txtHeading->SetText(QStringLiteral("[none]"));
        ListSetCaption = QStringLiteral("Combined Sets");
    }
    chkList(10)->SetCaption(vb::DataCaption(QStringLiteral("Individual Course Codes: ") + ListSetCaption));
    opt3dGrid(4)->SetCaption(vb::DataCaption(QStringLiteral("Name and Individual Course Code: ") + ListSetCaption));
    // Rebuilt so that the next printout lists the chosen group.
    BuildClassListOrders(ListMarkSet);
}

// ------------------------------------------------------------------ panels

void frmPrintClass::cmdList_Click(int index)
{
    // Clicking the button of the panel already shown changes nothing.
    if (index == PrintPanel)
        return;
    PrintPanel = int16_t(index);
    HCControl();
}

void frmPrintClass::HCControl()
{
    // The current panel's button is skipped, so its enabled state is left as it was.
    for (int i = 0; i <= 2; ++i) {
        if (i == PrintPanel)
            continue;
        p3dHC(i)->hide();
        cmdList(i)->setEnabled(true);
        vb::SetFontBold(cmdList(i), false);
    }
    // A PrintPanel outside 0 to 2 leaves every panel hidden.
    if (PrintPanel < 0 || PrintPanel > 2)
        return;
    vb::SetFontBold(cmdList(PrintPanel), true);
    p3dHC(PrintPanel)->show();
}

// ------------------------------------------------------------------ the list panel's boxes

void frmPrintClass::chkList_MouseUp(int index)
{
    // A box's caption is bold exactly while it is ticked. Raising the flag makes leaving the
    // window write the options.
    vb::SetFontBold(chkList(index), chkList(index)->Value() == vb::vbChecked);
    UserConfigChanged = 1;
}

void frmPrintClass::chkList_NotesOnly_MouseUp() { ToggleNotesOnly(); }

void frmPrintClass::ToggleNotesOnly()
{
    // Turning notes on stores each box's tick in NotesOnlySaved, then unticks and locks the box;
    // turning notes off unlocks the boxes and puts those ticks back. Index 10 is the last entry of
    // both chkList and NotesOnlySaved.
    const bool notes = chkList_NotesOnly->Value() == vb::vbChecked;
    for (int i = 0; i <= ListFieldTop && i <= 10; ++i) {
        vb::CheckBox *box = chkList(i);
        if (notes) {
            NotesOnlySaved[i] = int16_t(box->Value() == vb::vbChecked ? 1 : 0);
            box->SetValue(vb::vbUnchecked);
            box->setEnabled(false);
        } else {
            box->setEnabled(true);
            box->SetValue(NotesOnlySaved[i]);
        }
    }
    vb::SetFontBold(chkList_NotesOnly, notes);
}

// ------------------------------------------------------------------ the stored options

void frmPrintClass::ShowPrintOptions()
{
    // Values from an edited settings file that the panel cannot take are shown as the defaults.
    const int columns = GridColumns >= 1 && GridColumns <= 25 ? GridColumns : 15;
    // For example, GridColumns 30 shows as 15. A thick-line interval of 0 is accepted, unlike a
    // column count of 0.
    const int thick = GridThickEvery >= 0 && GridThickEvery <= 25 ? GridThickEvery : 5;
    const int identification = GridIdentification >= 0 && GridIdentification <= 4 ? GridIdentification : 0;
    txtNumberColVal->SetText(QString::number(columns));
    txtThickColVal->SetText(QString::number(thick));
    // The identification doubles as an index into opt3dGrid, hence the 0 to 4 check above.
    opt3dGrid(identification)->SetValue(true);
    for (int i = 0; i <= 4; ++i)
        vb::SetFontBold(opt3dGrid(i), i == identification);

    // The notes choice is not stored, so the window always opens with it off and every field box
    // unlocked.
    chkList_NotesOnly->SetValue(vb::vbUnchecked);
    vb::SetFontBold(chkList_NotesOnly, false);
    for (int i = 0; i <= ListFieldTop && i <= 10; ++i) {
        chkList(i)->setEnabled(true);
        chkList(i)->SetValue(ListFields[i] != 0 ? vb::vbChecked : vb::vbUnchecked);
        vb::SetFontBold(chkList(i), ListFields[i] != 0);
    }

    chkBold->SetValue(ClassListBold);
    chkRJust->SetValue(ClassListRightJustify);
    for (int row = 0; row <= 1; ++row) {
        chkInsert(row)->SetValue(InsertRowFlags[row]);
        txtInsert(row)->SetText(InsertRowLabels[row]);
    }
}

void frmPrintClass::SavePrintOptions()
{
    // While notes are on, every field box is unticked, so each stored field is then 0.
    for (int i = 0; i <= ListFieldTop && i <= 10; ++i)
        ListFields[i] = int16_t(chkList(i)->Value() == vb::vbChecked ? 1 : 0);
    ClassListBold = int16_t(chkBold->Value());
    ClassListRightJustify = int16_t(chkRJust->Value());
    for (int row = 0; row <= 1; ++row) {
        InsertRowFlags[row] = int16_t(chkInsert(row)->Value());
        // A label the field refused stays out of the settings file, whose quoted items it
        // would break; the stored label is kept.
        QString label = vb::Trim(txtInsert(row)->Text());
        // ReplyCode 0 means the trimmed text passed. The stored label is the field's text as it
        // stands, not the trimmed copy.
        ValidateChars(label, UpperCaseLetters + LowerCaseLetters + SymbolChars + DigitChars, 0);
        if (ReplyCode == 0)
            InsertRowLabels[row] = txtInsert(row)->Text();
    }
    // Writes the teacher's settings file with the values just copied.
    SaveUserConfig();
}

// ------------------------------------------------------------------ printing

void frmPrintClass::PrintPages(vb::CommandButton *button, vb::Image *busyPicture, const QString &name,
                               const std::function<void()> &page, const std::function<int()> &perPage)
{
    // A cancelled printer choice prints nothing and leaves the buttons as they were.
    if (!ConfirmPrinterChoice())
        return;
    BuildClassListOrders(ListMarkSet);
    // Holds the button and Back off until the function returns, by a throw as well.
    const ButtonsOffWhileBusy busy({button, cmdCancel}, busyPicture);
    vb::PrintCommand command(name);
    PageFirstStudent = 0;
    PageLastStudent = 0;
    busyPicture->show();
    // Lets the busy picture paint before printing takes over the thread.
    vb::DoEvents();
    try {
        // perPage runs only here, after the printer is chosen; without it a page holds 50
        // students.
        const int rows = perPage ? perPage() : 50;
        while (PageLastStudent < SetStudentCount) {
            PageFirstStudent = int16_t(PageLastStudent + 1);
            PageLastStudent = print_drawing::PageLast(PageFirstStudent, rows, SetStudentCount);
            page();
            // A page that set its last position below its first still counts its first student, so
            // each pass advances by at least one and the loop ends.
            PageLastStudent = std::max(PageLastStudent, PageFirstStudent);
        }
    } catch (...) {
        // The page in hand is thrown away; the window's handler reports the failure.
        vb::Printer().KillDoc();
        throw;
    }
}

// ------------------------------------------------------------------ the other windows and leaving

void frmPrintClass::cmdAttend_Click()
{
    AttendancePrintRequest = 2249;
    ShowWindowNamed(QStringLiteral("frmAttend"));
}

void frmPrintClass::cmdLoan_Click()
{
    MarkSetEditMode = 3;
    ShowWindowNamed(QStringLiteral("frmMarkSet"));
}

void frmPrintClass::cmdSeatPlan_Click() { ShowWindowNamed(QStringLiteral("frmSeatingPlan")); }

void frmPrintClass::cmdCancel_Click()
{
    // The options are written only after a change. The window is hidden, not unloaded, so its
    // state stays for the next showing.
    if (UserConfigChanged > 0)
        SavePrintOptions();
    Hide();
    // Only an opening from the main window (ScreenCode 4) shows that window again; the other
    // callers regain control by themselves.
    if (ScreenCode == 4) {
        if (vb::Form *main = vb::FindForm(QStringLiteral("frmMain")))
            main->Show();
    }
}

void frmPrintClass::Form_QueryUnload(int &Cancel, int UnloadMode)
{
    // The close box leaves as Back does, so that the options and labels typed are kept.
    CloseBoxLeavesAs(this, Cancel, UnloadMode, [this] { cmdCancel_Click(); });
}

void frmPrintClass::Form_Unload(int &Cancel)
{
    (void)Cancel;
    // Also covers an unload that does not pass through Back.
    if (UserConfigChanged > 0)
        SavePrintOptions();
}

void frmPrintClass::KeepFocus(QWidget *field)
{
    // Deferred to the event loop so that the focus change in progress finishes first and cannot
    // take the focus away again. The timer is tied to the field, so it is dropped if the field is
    // destroyed. A field hidden or disabled by then is left alone.
    QTimer::singleShot(0, field, [field] {
        if (field->isVisible() && field->isEnabled())
            field->setFocus(Qt::OtherFocusReason);
    });
}

} // namespace QZ07_98
