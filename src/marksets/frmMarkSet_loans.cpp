// The loaned-items panel of the mark-set window: up to ten lists of items lent to the students
// (a title, an author and a value each), every active student's item ID and status in the list
// shown, in a grid with an ID box under the keys that move from student to student; the options
// and the command of the sign-out sheets. Edits stay in the loaned-items tables; Back/Save writes
// the class's loaned-items file.
#include "marksets/frmMarkSet.h"

#include "core/class_orders.h"
#include "core/class_tables.h"
#include "core/loaned_skills.h"
#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/validation.h"
#include "core/window_codes.h"
#include "marksets/loaned_items_print.h"
#include "platform/application.h"
#include "platform/msgbox.h"
#include "platform/printer.h"
#include "platform/runtime.h"
#include "ui/control_helpers.h"
#include "ui/busy_buttons.h"

#include <algorithm>

namespace QZ07_98 {

namespace {

// Lists are numbered 0..9 in the tables, and shown as 1..10 in the list combo and the print boxes.
constexpr int LoanLists = 10;
constexpr int GridRowsShown = 22;   // students the grid shows at once
constexpr int GridMaxHeight = 5775; // twips
constexpr int GridLeft = 240;
constexpr int GridTop = 1440;
constexpr int GridWidth = 4845;
// The longest status accepted, in characters.
constexpr int StatusLength = 12;
constexpr int LightCyan = vb::RGB(192, 255, 255);
const QString UpDownHint = QStringLiteral("Use [Up]/[Down] keys to scroll list.");
const QString PanelCaption = QStringLiteral(" LOANED ITEMS");

// Each student has 11 slots, one per list, so student 3, list 2 is element 35. The statuses sit in
// a second plane of the same array, LoanedPlaneSize elements further on.
QString &ItemId(int student, int list) { return LoanedItemIds[student * 11 + list]; }
QString &ItemStatus(int student, int list) { return LoanedItemIds[student * 11 + list + LoanedPlaneSize]; }

// Only membership value 1 counts as active for the fill and clear commands.
bool ActiveInClass(int s) { return StudentMembership[s] == 1; }

QString StudentName(int s) { return StudentLastNames[s] + QStringLiteral(", ") + StudentFirstNames[s]; }

// The text in the letter style of element `style` of the mark-set styles (Mc/Mac rule off).
QString InLetterStyle(const QString &text, int style)
{
    // ProperCaseName leaves its result in the shared WorkText, which is returned. The callers pass
    // element 2 for titles, 3 for authors and 4 for item IDs.
    ProperCaseName(text, MarkSetLetterStyles[style], 0);
    return WorkText;
}

// A status that the status box would accept: nothing refused, at most 12 characters.
bool AcceptableStatus(const QString &text)
{
    // ReplyCode and WorkText are saved and put back, so this probe leaves the shared validation
    // state as it found it. The status counts as acceptable only if validation left the text
    // unchanged and the trimmed text has at most 12 characters.
    QString probe = text;
    const int16_t reply = ReplyCode;
    const QString work = WorkText;
    ValidateTextLine(probe, 0, 0, QString(), 1);
    ReplyCode = reply;
    WorkText = work;
    return probe == text && vb::Trim(text).size() <= StatusLength;
}

void Refuse(const QString &text, const QString &title) { vb::MsgBox(text, vb::vbCritical, title); }

} // namespace

// ------------------------------------------------------------------ controls

void frmMarkSet::BuildLoansPanel()
{
    // Positions are in twips. As in the course-code panel, handlers check m_filling, so filled-in
    // values do not run them.
    QWidget *p = p3dTBook;
    p3dTBook->SetAlignment(6);
    vb::SetFontBold(p3dTBook, true);
    auto rightLabel = [p](const char *name, const QString &caption, int left, int top, int width) {
        auto *l = NewLabel(p, name, caption, left, top, width, 255);
        l->SetAlignment(1);
        return l;
    };
    auto textBox = [p](const char *name, int left, int top, int width, int maxLength) {
        auto *t = Placed(new vb::TextBox(p, QString::fromLatin1(name)), left, top, width, 345);
        t->SetMaxLength(maxLength);
        return t;
    };

    lblLoanList = rightLabel("lblLoanList", QStringLiteral("List:"), 240, 540, 540);
    cboLoanList = Placed(new vb::ComboBox(p, QStringLiteral("cboLoanList"), 2), 840, 480, 780, 345);
    lblTBTitle = rightLabel("lblTBTitle", QStringLiteral("Item:"), 1740, 540, 780);
    txtTBTitle = textBox("txtTBTitle", 2580, 480, 3240, 25);
    // Enter and Tab go from the title to the author, then to the value.
    lblTBPub = rightLabel("lblTBPub", QStringLiteral("Author:"), 1740, 960, 780);
    txtTBPub = textBox("txtTBPub", 2580, 900, 3240, 25);
    lblTBCost = rightLabel("lblTBCost", QStringLiteral("Value:"), 5940, 540, 780);
    txtTBCost = textBox("txtTBCost", 6780, 480, 1080, 7);
    // Enter moves on from each of these three boxes to the next field.
    for (vb::TextBox *t : {txtTBTitle, txtTBPub, txtTBCost})
        vb::EnterMovesToNextField(t);

    grdText = Placed(new vb::MSGrid(p, QStringLiteral("grdText")), GridLeft, GridTop, GridWidth, GridMaxHeight);

    const int left = 5340, width = 3600;
    lblTB_Kid = NewLabel(p, "lblTB_Kid", QStringLiteral("Student:"), left, 1440, width, 255);
    cboTB_Kid = Placed(new vb::ComboBox(p, QStringLiteral("cboTB_Kid"), 2), left, 1680, width, 345);
    lblTextID = NewLabel(p, "lblTextID", QStringLiteral("Item ID:"), left, 2160, 1980, 255);
    txtTextID = textBox("txtTextID", left, 2400, 1980, 15);
    lblLoanStatus = NewLabel(p, "lblLoanStatus", QStringLiteral("Status:"), left + 2100, 2160, 1500, 255);
    cboLoanStatus = Placed(new vb::ComboBox(p, QStringLiteral("cboLoanStatus"), 0), left + 2100, 2400, 1500, 345);
    // With no completer, a typed status is not finished from the list's labels.
    cboLoanStatus->setCompleter(nullptr);
    vb::EnterMovesToNextField(cboLoanStatus);
    chkLoanedEnter = Placed(new vb::CheckBox(p, QStringLiteral("chkLoanedEnter"), QStringLiteral("[Enter] -> next student")),
                        left, 2820, width, 285);
    lblTBScroll = NewLabel(p, "lblTBScroll", UpDownHint, left, 3150, width, 285);
    cmdAutoFill = Placed(new vb::CommandButton(p, QStringLiteral("cmdAutoFill"), QStringLiteral("Apply to ALL")), left,
                     3540, 1740, 420);
    cmdClearIDs = Placed(new vb::CommandButton(p, QStringLiteral("cmdClearIDs"), QStringLiteral("Clear ALL IDs")),
                     left + 1860, 3540, 1740, 420);
    ShowListHint(lblTBScroll, false, UpDownHint);

    // The printout's options.
    fraTBPrint = Placed(new vb::Frame(p, QStringLiteral("fraTBPrint"), QStringLiteral("Print Options")), left, 4200, width,
                    3960);
    QWidget *f = fraTBPrint;
    vb::SetFontBold(fraTBPrint, false);
    lblTBPrintList = NewLabel(f, "lblTBPrintList", QStringLiteral("Print List:"), 120, 300, 1500, 255);
    lblTBPrintMax = NewLabel(f, "lblTBPrintMax", QStringLiteral("(Maximum of 3)"), 1680, 300, 1800, 255);
    vb::SetForeColor(lblTBPrintMax, vb::RGB(0, 0, 160));
    // Ten print boxes in two rows of five. Box i = 7 (list 8) sits at left 120 + 2 * 690 = 1500
    // and top 600 + 315 = 915.
    for (int i = 0; i < LoanLists; ++i) {
        auto *c = chkHCTBook.Add(i, new vb::CheckBox(f, QString(), QString::number(i + 1)));
        vb::Move(c, 120 + (i % 5) * 690, 600 + (i / 5) * 315, 660, 285);
    }
    lblNamePlus = NewLabel(f, "lblNamePlus", QStringLiteral("Include Name plus:"), 120, 1320, 3360, 255);
    for (int i = 0; i <= 1; ++i) {
        auto *c = cboNamePlus.Add(i, new vb::ComboBox(f, QString(), 2));
        vb::Move(c, 120 + i * 1740, 1560, 1620, 345);
        // The index is captured so each combo writes its own print option.
        connect(c, &vb::ComboBox::Click, this, [this, i] {
            if (!m_filling)
                cboNamePlus_Click(i);
        });
    }
    lblCol2Heading = NewLabel(f, "lblCol2Heading", QStringLiteral("Column 2 Heading:"), 120, 2040, 3360, 255);
    const char *const headings[] = {"'Status'", "'Initials'"};
    for (int i = 0; i <= 1; ++i) {
        auto *o = optCol2Heading.Add(i, new vb::OptionButton(f, QString(), QString::fromLatin1(headings[i])));
        vb::Move(o, 120 + i * 1740, 2280, 1620, 285);
        connect(o, &vb::OptionButton::Click, this, [this] {
            if (!m_filling)
                optCol2Heading_Click();
        });
    }
    cmdTBPrint = Placed(new vb::CommandButton(f, QStringLiteral("cmdTBPrint"), QStringLiteral("&Print List(s)")), 120,
                    2760, 2160, 495);
    vb::SetFontBold(cmdTBPrint, true);
    imgTBPrintIcon = Notice(f, "imgTBPrintIcon", QStringLiteral("Printing..."), 2400, 2760, 1080, 495);

    connect(cmdTBook, &vb::CommandButton::Click, this, &frmMarkSet::cmdTBook_Click);
    connect(cboLoanList, &vb::ComboBox::Click, this, [this] {
        if (!m_filling)
            cboLoanList_Click();
    });
    connect(cboTB_Kid, &vb::ComboBox::Click, this, [this] {
        if (!m_filling)
            cboTB_Kid_Click();
    });
    // Only a left-button press selects a student.
    connect(grdText, &vb::MSGrid::MouseDown, this, [this](int button, int, float, float) {
        if (button == vb::vbLeftButton)
            grdText_MouseDown();
    });
    for (vb::TextBox *t : {txtTBTitle, txtTBPub, txtTBCost, txtTextID})
        connect(vb::On(t), &vb::ControlEvents::GotFocus, t, [t] { t->selectAll(); });
    connect(vb::On(txtTextID), &vb::ControlEvents::KeyDown, this,
            [this](int &KeyCode, int) { txtTextID_KeyDown(KeyCode); });
    connect(vb::On(txtTextID), &vb::ControlEvents::KeyPress, this,
            [this](int &KeyAscii) { txtTextID_KeyPress(KeyAscii); });
    connect(vb::On(txtTextID), &vb::ControlEvents::LostFocus, this, &frmMarkSet::txtTextID_LostFocus);
    connect(vb::On(cboLoanStatus), &vb::ControlEvents::LostFocus, this, &frmMarkSet::cboLoanStatus_LostFocus);
    // A pick from the list, also of the item already chosen, which the list's own change misses.
    connect(cboLoanStatus, &QComboBox::activated, this, vb::Guarded([this] {
        if (!m_filling)
            cboLoanStatus_Click();
    }));
    connect(txtTBTitle, &vb::TextBox::Change, this, [this] {
        if (!m_filling)
            txtTBTitle_Change();
    });
    connect(vb::On(txtTBTitle), &vb::ControlEvents::LostFocus, this, &frmMarkSet::txtTBTitle_LostFocus);
    connect(vb::On(txtTBPub), &vb::ControlEvents::LostFocus, this, &frmMarkSet::txtTBPub_LostFocus);
    connect(vb::On(txtTBCost), &vb::ControlEvents::LostFocus, this, &frmMarkSet::txtTBCost_LostFocus);
    connect(cmdAutoFill, &vb::CommandButton::Click, this, &frmMarkSet::cmdAutoFill_Click);
    connect(cmdClearIDs, &vb::CommandButton::Click, this, &frmMarkSet::cmdClearIDs_Click);
    // The box's value has changed by the time its click is handled, by mouse or by key.
    connect(chkLoanedEnter, &vb::CheckBox::Click, this, [this] {
        if (!m_filling)
            chkLoanedEnter_MouseUp();
    });
    connect(cmdTBPrint, &vb::CommandButton::Click, this, &frmMarkSet::cmdTBPrint_Click);
}

// The status labels and the printout's choices, as the teacher's settings hold them.
void frmMarkSet::FillLoansChoices()
{
    // Item 0 is a blank status, then up to ten labels from the settings. Filling under m_filling
    // keeps activated-style handlers quiet.
    m_filling = true;
    cboLoanStatus->Clear();
    cboLoanStatus->AddItem(QString());
    for (int i = 1; i <= LoanStatusCount && i <= 10; ++i)
        cboLoanStatus->AddItem(LoanStatusLabels[i]);
    cboLoanStatus->SetListIndex(0);
    const char *const extras[] = {"[Blank]", "Phone #1", "Phone #2", "Home Form", "Student Number"};
    for (int i = 0; i <= 1; ++i) {
        vb::ComboBox *c = cboNamePlus(i);
        c->Clear();
        for (const char *extra : extras)
            c->AddItem(QString::fromLatin1(extra));
        // The stored option is clamped to 0..4 to match the five extras, so a bad setting shows a
        // valid item.
        c->SetListIndex(std::clamp<int>(LoanPrintOptions[i], 0, 4));
    }
    m_filling = false;
}

// ------------------------------------------------------------------ opening

void frmMarkSet::cmdTBook_Click()
{
    ResetMarkSetPanels();
    ShowLoanedItemsPanel();
}

void frmMarkSet::ShowLoanedItemsPanel()
{
    grdText->setEnabled(true);
    // Each button is bold exactly when enabled. Attach needs a real mark set, and this panel's own
    // button is off while it is open.
    const std::pair<vb::CommandButton *, bool> buttons[] = {
        {cmdCurrSubj, true}, {cmdAttach, CurrentMarkSet >= 1}, {cmdTBook, false}};
    for (const auto &[button, on] : buttons) {
        vb::SetFontBold(button, on);
        button->setEnabled(on);
    }
    // The file is read only while nothing is loaded. LoanStored sets LoanedItemsLoaded, so
    // reopening the panel keeps the edits instead of rereading the file.
    if (LoanedItemsLoaded == 0) {
        LoanedItemsFileName();
        LoadLoanedItems();
    }
    EnableLoanListPrintBoxes();

    m_filling = true;
    cboLoanList->Clear();
    for (int j = 1; j <= LoanLists; ++j)
        cboLoanList->AddItem(QString::number(j));
    // The loans panel always uses set 0's order, which is all students listed for the class.
    CurrentLoanList = 0;
    BuildClassListOrders(0);
    cboTB_Kid->Clear();
    for (int p = 1; p <= SetStudentCount && p <= MaxStudents; ++p)
        cboTB_Kid->AddItem(QString::number(p) + QStringLiteral(". ") + StudentName(StudentOrder[p]));
    chkLoanedEnter->SetValue(LoanEnterNext == 1 ? 1 : 0);
    // Heading option 0 is 'Status' and 1 is 'Initials'. Any other stored value shows 'Status'.
    optCol2Heading(LoanColumn2Heading == 1 ? 1 : 0)->SetValue(true);
    m_filling = false;

    // When m_loansActivation is set, the changed flag starts cleared for this opening.
    if (m_loansActivation)
        LoansChanged = 0;
    LayoutLoanGrid();
    p3dTBook->show();
    m_filling = true;
    // The index is set under m_filling and the handler is called directly, so list 1 is shown
    // exactly once.
    cboLoanList->SetListIndex(0);
    m_filling = false;
    cboLoanList_Click();
}

void frmMarkSet::EnableLoanListPrintBoxes()
{
    m_filling = true;
    for (int j = 0; j < LoanLists; ++j) {
        vb::CheckBox *box = chkHCTBook(j);
        // A titled list's box is enabled, and list 1's box is checked. Other titled boxes keep
        // their state. An untitled list's box is unchecked and disabled, so printing can only
        // count titled lists.
        if (!LoanedListTitles[j].isEmpty()) {
            box->setEnabled(true);
            if (j == 0)
                box->SetValue(1);
        } else {
            box->SetValue(0);
            box->setEnabled(false);
        }
    }
    m_filling = false;
}

void frmMarkSet::cboLoanList_Click()
{
    const int item = cboLoanList->ListIndex();
    // Indexes outside 0..9, including -1 for no selection, leave the current list as it was.
    if (item < 0 || item >= LoanLists)
        return;
    CurrentLoanList = int16_t(item);
    ShowLoanList();
    // With students, the first one is selected and loaded. Without them, row and student 0 make
    // StoreLoanId refuse and TB_ThisKid do nothing.
    if (SetStudentCount >= 1) {
        m_filling = true;
        cboTB_Kid->SetListIndex(0);
        m_filling = false;
        cboTB_Kid_Click();
    } else {
        CurrentLoanRow = 0;
        CurrentLoanStudent = 0;
    }
}

void frmMarkSet::ShowLoanList()
{
    MarkSetEditMode = 3;
    const int j = CurrentLoanList;
    m_filling = true;
    txtTBTitle->SetText(LoanedListTitles[j]);
    txtTBPub->SetText(LoanedListPublishers[j]);
    // The value is shown with two decimals, so 12.5 reads "12.50".
    txtTBCost->SetText(vb::Format(LoanedListValues[j], QStringLiteral("###0.00")));
    m_filling = false;
    const bool titled = !LoanedListTitles[j].isEmpty();
    vb::SetBackColor(txtTBTitle, titled ? vb::vbWhite : LightYellow);
    vb::SetBackColor(txtTextID, vb::vbWhite);
    EnableLoanEntry(titled);
    p3dTBook->SetCaption(titled ? PanelCaption + QStringLiteral(": ") + LoanedListTitles[j] : PanelCaption);
    // The course-code button comes back here, because ICC_Start switches it off while its own
    // panel is open.
    vb::SetFontBold(cmdICC, true);
    cmdICC->setEnabled(true);
    FillLoanGrid();
    // The focus goes to the ID box only for a titled list with enabled entry. Otherwise it goes to
    // the title, which the list needs first.
    KeepFocus(titled && txtTextID->isEnabled() ? static_cast<QWidget *>(txtTextID) : txtTBTitle);
}

// The controls of a titled list's students; a class without active students has none to edit.
void frmMarkSet::EnableLoanEntry(bool titled)
{
    // The ID, status, fill and clear controls need both a title and at least one student. The grid
    // needs only a title, and the student list only students.
    const bool students = SetStudentCount >= 1;
    for (QWidget *w : {static_cast<QWidget *>(txtTextID), static_cast<QWidget *>(cboLoanStatus),
                       static_cast<QWidget *>(cmdAutoFill), static_cast<QWidget *>(cmdClearIDs)})
        w->setEnabled(titled && students);
    grdText->setEnabled(titled);
    cboTB_Kid->setEnabled(students);
}

void frmMarkSet::FillLoanGrid()
{
    const int j = CurrentLoanList;
    // A class heading over 25 characters is cut to its first 20 plus "...", so a 30-character
    // heading shows 23.
    grdText->SetTextAt(0, 1, ClassHeading.size() > 25 ? ClassHeading.left(20) + QStringLiteral("...") : ClassHeading);
    grdText->SetRows(std::max<int>(SetStudentCount, 1) + 1);
    // Grid row p shows the student at position p, with the ID and status of the shown list.
    for (int p = 1; p <= SetStudentCount && p <= MaxStudents; ++p) {
        const int s = StudentOrder[p];
        grdText->SetTextAt(p, 0, QString::number(p) + QStringLiteral(" "));
        grdText->SetTextAt(p, 1, StudentName(s));
        grdText->SetTextAt(p, 2, ItemId(s, j));
        grdText->SetTextAt(p, 3, ItemStatus(s, j));
    }
    // With nobody listed, the one placeholder row is blanked.
    if (SetStudentCount < 1)
        for (int c = 0; c <= 3; ++c)
            grdText->SetTextAt(1, c, QString());
}

void frmMarkSet::LayoutLoanGrid()
{
    // At least one data row is kept under the header, even for an empty class.
    const int n = SetStudentCount >= 1 ? SetStudentCount : 1;
    grdText->SetCols(5);
    grdText->SetRows(n + 1);
    grdText->SetFixedRows(1);
    // The number and name columns stay fixed while the ID and status columns follow.
    grdText->SetFixedCols(2);
    grdText->SetScrollBars(vb::flexScrollVertical);
    grdText->SetFixedAlignment(0, vb::gridAlignRight);
    grdText->SetFixedAlignment(1, vb::gridAlignLeft);
    grdText->SetFixedAlignment(2, vb::gridAlignCenter);
    grdText->SetFixedAlignment(3, vb::gridAlignCenter);
    grdText->SetColAlignment(2, vb::gridAlignCenter);
    grdText->SetColAlignment(3, vb::gridAlignCenter);
    const int widths[] = {300, 1920, 1380, 990, 255};
    for (int c = 0; c < 5; ++c)
        grdText->SetColWidth(c, widths[c]);
    grdText->SetTextAt(0, 2, QStringLiteral("Identification"));
    grdText->SetTextAt(0, 3, QStringLiteral("Status"));
    // Worked example, if RowHeight(1) + TwipsPerPixel is 255: 22 or more students give 255 * 23 +
    // 255 = 6120 twips, which is capped at 5775.
    const int height =
        std::min((grdText->RowHeight(1) + vb::TwipsPerPixel) * (std::min(n, GridRowsShown) + 1) + 255, GridMaxHeight);
    vb::Move(grdText, GridLeft, GridTop, GridWidth, height);
}

// ------------------------------------------------------------------ the students

void frmMarkSet::cboTB_Kid_Click()
{
    const int item = cboTB_Kid->ListIndex();
    // List item i is grid row and order position i + 1.
    if (item < 0 || item >= SetStudentCount)
        return;
    CurrentLoanRow = int16_t(item + 1);
    CurrentLoanStudent = StudentOrder[CurrentLoanRow];
    TB_ThisKid();
}

void frmMarkSet::TB_ThisKid()
{
    // With no current student, there is nothing to select or load.
    if (CurrentLoanRow < 1 || CurrentLoanStudent < 1)
        return;
    grdText->SetRow(CurrentLoanRow);
    grdText->SetCol(2);
    grdText->SetSelStartRow(CurrentLoanRow);
    grdText->SetSelEndRow(CurrentLoanRow);
    grdText->SetSelStartCol(2);
    grdText->SetSelEndCol(3);
    // The ID and status are shown under m_filling, so the guarded handlers ignore these
    // programmatic changes.
    m_filling = true;
    txtTextID->SetText(ItemId(CurrentLoanStudent, CurrentLoanList));
    cboLoanStatus->setEditText(ItemStatus(CurrentLoanStudent, CurrentLoanList));
    m_filling = false;
}

void frmMarkSet::grdText_MouseDown()
{
    ShowListHint(lblTBScroll, false, UpDownHint);
    const int row = grdText->Row();
    // The selection goes through the same student handler, so grid row r and list item r - 1 stay
    // in step.
    if (row >= 1 && row <= SetStudentCount) {
        m_filling = true;
        cboTB_Kid->SetListIndex(row - 1);
        m_filling = false;
        cboTB_Kid_Click();
    }
    if (txtTextID->isEnabled())
        KeepFocus(txtTextID);
}

void frmMarkSet::TB_Spin(int16_t direction)
{
    // Direction 1 moves up. Any other value moves down.
    if (direction == 1 && CurrentLoanRow <= 1) {
        vb::Beep();
        ShowListHint(lblTBScroll, true, QStringLiteral("Top of list"));
    } else if (direction != 1 && CurrentLoanRow >= SetStudentCount) {
        vb::Beep();
        ShowListHint(lblTBScroll, true, QStringLiteral("End of list"));
    } else {
        ShowListHint(lblTBScroll, false, UpDownHint);
        CurrentLoanRow = int16_t(CurrentLoanRow + (direction == 1 ? -1 : 1));
        m_filling = true;
        cboTB_Kid->SetListIndex(CurrentLoanRow - 1);
        m_filling = false;
        CurrentLoanStudent = StudentOrder[CurrentLoanRow];
        TB_ThisKid();
    }
    // The current row stays visible. For example, row 30 gives top row 9, showing rows 9 to 30,
    // which is 22 rows. Rows below 22 keep row 1 on top.
    grdText->SetTopRow(CurrentLoanRow < GridRowsShown ? 1 : CurrentLoanRow - (GridRowsShown - 1));
    txtTextID->setFocus(Qt::OtherFocusReason);
    txtTextID->selectAll();
}

// ------------------------------------------------------------------ item IDs and statuses

// Every store that changes the loaned items ends here.
void frmMarkSet::LoanStored()
{
    // Setting LoanedItemsLoaded too keeps the next opening from rereading the file over these
    // edits.
    LoansChanged = 1;
    LoanedItemsLoaded = 1;
    MarkChanged();
}

bool frmMarkSet::StoreLoanId()
{
    ReplyCode = 0;
    // With no student current, ReplyCode 1 and false tell the key handlers not to move.
    if (CurrentLoanStudent < 1 || CurrentLoanRow < 1 || CurrentLoanRow > SetStudentCount) {
        ReplyCode = 1;
        return false;
    }
    // The ID is trimmed and put in letter style 4 before validation.
    QString text = InLetterStyle(vb::Trim(txtTextID->Text()), 4);
    ValidateTextLine(text, 0, 0, QString(), 0);
    if (ReplyCode != 0)
        return false;
    const int j = CurrentLoanList;
    if (!text.isEmpty()) {
        // The duplicate check looks only at students listed in the current order, skips the
        // student being edited and empty IDs, and ignores case. So "ab12" is refused if another
        // listed student holds "AB12".
        for (int p = 1; p <= SetStudentCount; ++p) {
            const int s = StudentOrder[p];
            if (s == CurrentLoanStudent || ItemId(s, j).isEmpty() || ItemId(s, j).compare(text, Qt::CaseInsensitive) != 0)
                continue;
            ReplyCode = 1;
            Refuse(u'[' + text + QStringLiteral("] has already been assigned to ") + StudentFirstNames[s] + u' ' +
                       StudentLastNames[s] + u'.' + Blank + QStringLiteral("Please re-enter."),
                   QStringLiteral("DUPLICATE ID CODES"));
            return false;
        }
    }
    QString &id = ItemId(CurrentLoanStudent, j);
    // An unchanged ID is accepted without marking anything changed.
    if (text == id)
        return true;
    id = text;
    // Clearing an ID clears its status as well, since a status needs an ID.
    if (text.isEmpty())
        ItemStatus(CurrentLoanStudent, j).clear();
    // The box and the grid show the styled ID, and the status combo shows the status kept for it.
    m_filling = true;
    txtTextID->SetText(text);
    cboLoanStatus->setEditText(ItemStatus(CurrentLoanStudent, j));
    m_filling = false;
    grdText->SetTextAt(CurrentLoanRow, 2, text);
    grdText->SetTextAt(CurrentLoanRow, 3, ItemStatus(CurrentLoanStudent, j));
    LoanStored();
    return true;
}

// A refused ID stays in the box, unstored.
void frmMarkSet::txtTextID_LostFocus()
{
    // A disabled box (an untitled list or no students) stores nothing.
    if (txtTextID->isEnabled())
        StoreLoanId();
}

void frmMarkSet::txtTextID_KeyDown(int &KeyCode)
{
    if (KeyCode != vb::vbKeyUp && KeyCode != vb::vbKeyDown)
        return;
    // Direction 1 is up and 2 is down, as TB_Spin reads them.
    const int16_t direction = KeyCode == vb::vbKeyUp ? 1 : 2;
    KeyCode = 0;
    if (StoreLoanId())
        TB_Spin(direction);
}

void frmMarkSet::txtTextID_KeyPress(int &KeyAscii)
{
    if (KeyAscii != vb::vbKeyReturn)
        return;
    KeyAscii = 0;
    // The setting is shared with the course-code panel's check box. When it is off, Enter moves
    // the focus, and the ID is stored as the box loses it.
    if (LoanEnterNext == 1) {
        if (StoreLoanId())
            TB_Spin(2);
    } else {
        focusNextChild();
    }
}

void frmMarkSet::cboLoanStatus_LostFocus()
{
    if (!cboLoanStatus->isEnabled() || CurrentLoanStudent < 1)
        return;
    ReplyCode = 0;
    // Validation and the length check use a trimmed copy. What is stored and shown is the combo's
    // text as typed.
    const QString typed = cboLoanStatus->currentText();
    QString text = vb::Trim(typed);
    if (!text.isEmpty()) {
        ValidateTextLine(text, 0, 0, QString(), 0);
        // Only text that passed validation gets the length check, so at most one refusal is shown.
        if (ReplyCode == 0 && text.size() > StatusLength) {
            ReplyCode = 1;
            Refuse(QStringLiteral("A 'Status' may not be longer than 12 characters. Please re-enter."),
                   QStringLiteral("TOO LONG"));
        }
        if (ReplyCode != 0) {
            KeepFocus(cboLoanStatus);
            return;
        }
    }
    const int j = CurrentLoanList;
    // A status needs the student's ID first. The combo is emptied and nothing is stored.
    if (ItemId(CurrentLoanStudent, j).isEmpty()) {
        Refuse(QStringLiteral("An Identification Code must be entered before indicating its 'Status'."),
               QStringLiteral("MISSING ID CODE"));
        m_filling = true;
        cboLoanStatus->setEditText(QString());
        m_filling = false;
        return;
    }
    QString &status = ItemStatus(CurrentLoanStudent, j);
    // An unchanged status leaves the changed flags alone.
    if (typed == status)
        return;
    status = typed;
    grdText->SetTextAt(CurrentLoanRow, 3, typed);
    LoanStored();
}

// A status picked from the list is stored at once, as leaving the combo stores a typed one, so that
// moving to another student or closing the window keeps it. For a student without an ID the pick is
// left to the check on leaving, which says so once.
void frmMarkSet::cboLoanStatus_Click()
{
    if (CurrentLoanStudent < 1 || ItemId(CurrentLoanStudent, CurrentLoanList).isEmpty())
        return;
    cboLoanStatus_LostFocus();
}

// ------------------------------------------------------------------ the list's title, author and value

void frmMarkSet::txtTBTitle_Change()
{
    // An empty title shows light cyan. The ID box shows light cyan only while a title is typed and
    // the ID is still empty.
    const bool typed = !txtTBTitle->Text().isEmpty();
    vb::SetBackColor(txtTBTitle, typed ? vb::vbWhite : LightCyan);
    vb::SetBackColor(txtTextID, typed && txtTextID->Text().isEmpty() ? LightCyan : vb::vbWhite);
}

void frmMarkSet::txtTBTitle_LostFocus()
{
    const int j = CurrentLoanList;
    QString text = vb::Trim(txtTBTitle->Text());
    if (!text.isEmpty()) {
        // A typed title is put in letter style 2, validated, and stored. Then the print boxes, the
        // entry controls and the grid follow it.
        text = InLetterStyle(text, 2);
        ValidateTextLine(text, 0, 0, QString(), 0);
        if (ReplyCode != 0) {
            KeepFocus(txtTBTitle);
            return;
        }
        // This is compared before the overwrite, so only a real change is flagged.
        const bool changed = text != LoanedListTitles[j];
        LoanedListTitles[j] = text;
        m_filling = true;
        txtTBTitle->SetText(text);
        m_filling = false;
        p3dTBook->SetCaption(PanelCaption + QStringLiteral(": ") + text);
        EnableLoanListPrintBoxes();
        EnableLoanEntry(true);
        FillLoanGrid();
        if (changed)
            LoanStored();
        return;
    }
    // An empty title deletes the list, which is refused while any listed student holds an ID. The
    // old title comes back and is recoloured.
    for (int p = 1; p <= SetStudentCount; ++p) {
        if (!ItemId(StudentOrder[p], j).isEmpty()) {
            Refuse(QStringLiteral("You must clear all ID Codes before you can delete this item."),
                   QStringLiteral("DELETE ITEM"));
            m_filling = true;
            txtTBTitle->SetText(LoanedListTitles[j]);
            m_filling = false;
            txtTBTitle_Change();
            return;
        }
    }
    // Clearing an already empty title flags nothing.
    const bool changed = !LoanedListTitles[j].isEmpty();
    LoanedListTitles[j].clear();
    p3dTBook->SetCaption(PanelCaption);
    EnableLoanListPrintBoxes();
    FillLoanGrid();
    EnableLoanEntry(false);
    if (changed)
        LoanStored();
}

void frmMarkSet::txtTBPub_LostFocus()
{
    // An empty author skips styling and validation and is stored as empty.
    QString &author = LoanedListPublishers[CurrentLoanList];
    QString text = vb::Trim(txtTBPub->Text());
    if (!text.isEmpty()) {
        text = InLetterStyle(text, 3);
        ValidateTextLine(text, 0, 0, QString(), 0);
        if (ReplyCode != 0) {
            KeepFocus(txtTBPub);
            return;
        }
        m_filling = true;
        txtTBPub->SetText(text);
        m_filling = false;
    }
    // An unchanged author leaves the changed flags alone.
    if (text == author)
        return;
    author = text;
    LoanStored();
}

void frmMarkSet::txtTBCost_LostFocus()
{
    float &value = LoanedListValues[CurrentLoanList];
    QString text = vb::Trim(txtTBCost->Text());
    float typed = 0;
    if (!text.isEmpty()) {
        // Only the first comma becomes a point, so "12,50" is read as 12.50.
        const qsizetype comma = text.indexOf(u',');
        if (comma >= 0)
            text[comma] = u'.';
        // Only digits and points pass. A refusal keeps the focus in the box and the old value
        // stays stored.
        ValidateChars(text, QStringLiteral("0123456789."), 1);
        if (ReplyCode != 0) {
            KeepFocus(txtTBCost);
            return;
        }
        // An empty box leaves the value at 0.
        typed = float(vb::Val(text));
        m_filling = true;
        txtTBCost->SetText(vb::Format(typed, QStringLiteral("###.00")));
        m_filling = false;
    }
    // The comparison uses the parsed value, so "12.5" against a stored 12.5 flags nothing.
    if (typed == value)
        return;
    value = typed;
    LoanStored();
}

// ------------------------------------------------------------------ whole lists

void frmMarkSet::cmdAutoFill_Click()
{
    // The status is taken from the combo as it stands, typed or picked.
    const QString text = cboLoanStatus->currentText();
    // What the status box refused (and said so as it lost the focus) goes to no student.
    if (!AcceptableStatus(text))
        return;
    const QString shown = vb::Trim(text).isEmpty() ? QStringLiteral("[Blank]?") : u'[' + text + QStringLiteral("]?");
    const QChar lf = u'\n';
    const int answer = vb::MsgBox(QStringLiteral("Replace all current Status Labels with ") + shown + lf + lf +
                                      QStringLiteral("Click on:") + lf +
                                      QStringLiteral("  - YES: to replace ALL labels") + lf +
                                      QStringLiteral("  - NO: To replace only [Blank] labels.") + lf,
                                  vb::vbYesNoCancel | vb::vbQuestion, QStringLiteral("LOANED ITEMS STATUS - FILL"));
    // Yes replaces every status, No replaces only empty ones, and Cancel does nothing.
    if (answer == vb::vbCancel)
        return;
    const int j = CurrentLoanList;
    bool any = false;
    // This covers every active class member up to StudentCount who has an ID in the list, whether
    // or not they are listed in the current order. Students without an ID get no status.
    for (int s = 1; s <= StudentCount && s <= MaxStudents; ++s) {
        if (!ActiveInClass(s) || ItemId(s, j).isEmpty())
            continue;
        any = true;
        if (answer == vb::vbYes || ItemStatus(s, j).isEmpty())
            ItemStatus(s, j) = text;
    }
    // The loaned-items flags are set only when some student had an ID. MarkChanged runs either
    // way.
    if (any) {
        LoansChanged = 1;
        LoanedItemsLoaded = 1;
    }
    MarkChanged();
    FillLoanGrid();
}

void frmMarkSet::cmdClearIDs_Click()
{
    if (vb::MsgBox(QStringLiteral("Do you want to delete ALL Item Identifications for '") + txtTBTitle->Text() +
                       QStringLiteral("'?"),
                   vb::vbYesNo | vb::vbQuestion, QStringLiteral("CLEAR ALL IDs?")) != vb::vbYes)
        return;
    const int j = CurrentLoanList;
    // IDs and statuses of every active class member are cleared for the shown list. Inactive
    // students keep theirs.
    for (int s = 1; s <= StudentCount && s <= MaxStudents; ++s) {
        if (!ActiveInClass(s))
            continue;
        ItemId(s, j).clear();
        ItemStatus(s, j).clear();
    }
    m_filling = true;
    txtTextID->SetText(QString());
    m_filling = false;
    FillLoanGrid();
    // This is flagged as a change even if there were no IDs to clear.
    LoanStored();
}

// ------------------------------------------------------------------ options and printing

void frmMarkSet::chkLoanedEnter_MouseUp()
{
    // The same shared setting the course-code panel's check box writes.
    LoanEnterNext = int16_t(chkLoanedEnter->Value() == 1 ? 1 : 0);
    UserConfigChanged = 1;
    if (txtTextID->isEnabled())
        KeepFocus(txtTextID);
}

void frmMarkSet::optCol2Heading_Click()
{
    // Option 0 selected stores 0 ('Status'). Otherwise it stores 1 ('Initials').
    LoanColumn2Heading = int16_t(optCol2Heading(0)->Value() ? 0 : 1);
    UserConfigChanged = 1;
}

void frmMarkSet::cboNamePlus_Click(int index)
{
    const int item = cboNamePlus(index)->ListIndex();
    // A combo with nothing chosen leaves the stored option as it was.
    if (item < 0)
        return;
    LoanPrintOptions[index] = int16_t(item);
    UserConfigChanged = 1;
}

void frmMarkSet::cmdTBPrint_Click()
{
    ButtonsOffWhileBusy busy({cmdTBPrint, cmdCSExit}, imgTBPrintIcon);
    LoanedItemsPrintChoice choice;
    int checked = 0;
    // Only the checked list boxes are printed. Between one and three must be checked.
    for (int j = 0; j < LoanLists; ++j) {
        choice.lists[j] = chkHCTBook(j)->Value() == 1;
        checked += choice.lists[j] ? 1 : 0;
    }
    for (int i = 0; i <= 1; ++i)
        choice.namePlus[i] = int16_t(std::max(0, cboNamePlus(i)->ListIndex()));
    const QString title = QStringLiteral("LOANED ITEMS - PRINT ERROR");
    if (checked == 0) {
        Refuse(QStringLiteral("You must select at least one item to print"), title);
        return;
    }
    if (checked > 3) {
        Refuse(QStringLiteral("A MAXIMUM of three (3) items may be printed on a page."), title);
        return;
    }
    // Called as each page starts: it shows the printing notice over the frame and processes
    // pending events so it is drawn.
    choice.pageStarting = [this] {
        imgTBPrintIcon->show();
        imgTBPrintIcon->raise();
        vb::DoEvents();
    };
    // Every page is a print job of its own; the PDF printer gathers them in one file.
    vb::PrintCommand command(QStringLiteral("Loaned Items"));
    // The page range starts empty, so the first page begins at position 1.
    PageFirstStudent = 0;
    PageLastStudent = 0;
    vb::DoEvents();
    try {
        // perPage is how many students fit on a page for these choices.
        const int perPage = LoanedItemsPageRows(choice);
        while (PageLastStudent < SetStudentCount) {
            const int first = PageLastStudent + 1;
            PageFirstStudent = int16_t(first);
            // Each page takes the next perPage students, or whatever is left. With 50 students and
            // 22 per page, the pages cover 1-22, 23-44 and 45-50.
            PageLastStudent = int16_t(SetStudentCount - first + 1 > perPage ? first + perPage - 1 : SetStudentCount);
            PrintLoanedItems(PageFirstStudent, PageLastStudent, choice);
        }
    } catch (...) {
        // The page in hand is thrown away; the window's handler reports the failure.
        vb::Printer().KillDoc();
        throw;
    }
}

} // namespace QZ07_98
