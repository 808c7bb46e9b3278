// The individual course codes panel of the mark-set window: the master code and the students'
// own codes of one mark set, or of the combined report (set 0), in a grid with a code box under
// the keys that move from student to student; copying codes from another set and clearing them.
// Edits stay in CourseCodes; Back/Save writes the course-codes file.
#include "marksets/frmMarkSet.h"

#include "core/class_orders.h"
#include "core/class_tables.h"
#include "core/course_codes.h"
#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/validation.h"
#include "core/window_codes.h"
#include "ui/control_helpers.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"

#include <QTimer>
#include <algorithm>

namespace QZ07_98 {

namespace {

// The grid's visible row count: it caps the height worked out in ICC_GridLoad and sets how far
// ICC_Spin scrolls the grid.
constexpr int GridRowsShown = 19;     // students the grid shows at once
constexpr int GridMaxHeight = 5055;   // twips
constexpr int DarkBlue = vb::RGB(0, 0, 192);
const QString UpDownHint = QStringLiteral("Use [Up]/[Down] keys to scroll list.");

// The codes sit set by set, StudentStride slots per set. Slot 0 of a set holds its master code,
// and slots 1 and up hold the students' own codes. So set 2, student 5 is element 2 *
// StudentStride + 5, and set 0 is the combined report.
QString &CodeOf(int set, int student) { return CourseCodes[set * StudentStride + student]; }

QString StudentName(int s) { return StudentLastNames[s] + QStringLiteral(", ") + StudentFirstNames[s]; }

} // namespace

// Positions and sizes are in twips. Every combo and check box handler below is wrapped so that it
// does nothing while m_filling is set. Code can then fill or select items without running the
// handlers.
void frmMarkSet::BuildCourseCodePanel()
{
    QWidget *p = p3dICC;
    p3dICC->SetAlignment(6);
    vb::SetFontBold(p3dICC, true);

    lblICCMarkSet = NewLabel(p, "lblICCMarkSet", QStringLiteral("Mark Set:"), 240, 540, 900, 255);
    lblICCMarkSet->SetAlignment(1);
    cboICCMarkSet = Placed(new vb::ComboBox(p, QStringLiteral("cboICCMarkSet"), 2), 1200, 480, 3840, 345);
    lblMstrCC = NewLabel(p, "lblMstrCC", QStringLiteral("Master Code:"), 5160, 540, 1140, 255);
    lblMstrCC->SetAlignment(1);
    txtMstrCC = Placed(new vb::TextBox(p, QStringLiteral("txtMstrCC")), 6360, 480, 2040, 345);
    txtMstrCC->SetMaxLength(15);
    vb::EnterMovesToNextField(txtMstrCC);

    grdICC = Placed(new vb::MSGrid(p, QStringLiteral("grdICC")), 240, 1020, 5520, GridMaxHeight);
    lblICC_Attached = NewLabel(p, "lblICC_Attached", QStringLiteral("Attached students are displayed."), 240, 6180,
                               5520, 255);
    vb::SetForeColor(lblICC_Attached, vb::RGB(0, 0, 160));

    const int left = 6000, width = 2880;
    lblICC_Kid = NewLabel(p, "lblICC_Kid", QStringLiteral("Student:"), left, 1020, width, 255);
    cboICC_Kid = Placed(new vb::ComboBox(p, QStringLiteral("cboICC_Kid"), 2), left, 1260, width, 345);
    lblICCCode = NewLabel(p, "lblICCCode", QStringLiteral("Individual Code:"), left, 1740, width, 255);
    txtICC = Placed(new vb::TextBox(p, QStringLiteral("txtICC")), left, 1980, 2040, 345);
    txtICC->SetMaxLength(15);
    chkICCEnter = Placed(new vb::CheckBox(p, QStringLiteral("chkICCEnter"), QStringLiteral("[Enter] -> next student")),
                     left, 2400, width, 285);
    lblICCUpDown = NewLabel(p, "lblICCUpDown", UpDownHint, left, 2760, width, 285);
    lblICC_Copy = NewLabel(p, "lblICC_Copy", QStringLiteral("Copy Codes from:"), left, 3420, width, 255);
    cboICC_Copy = Placed(new vb::ComboBox(p, QStringLiteral("cboICC_Copy"), 2), left, 3660, 1560, 345);
    cmdICC_Clear = Placed(new vb::CommandButton(p, QStringLiteral("cmdICC_Clear"),
                                            QStringLiteral("Clear ALL Individual Codes")),
                      left, 4320, width, 420);
    ShowListHint(lblICCUpDown, false, UpDownHint);

    connect(cmdICC, &vb::CommandButton::Click, this, &frmMarkSet::cmdICC_Click);
    connect(cboICCMarkSet, &vb::ComboBox::Click, this, [this] {
        if (!m_filling)
            cboICCMarkSet_Click();
    });
    connect(cboICC_Kid, &vb::ComboBox::Click, this, [this] {
        if (!m_filling)
            cboICC_Kid_Click();
    });
    connect(cboICC_Copy, &vb::ComboBox::Click, this, [this] {
        if (!m_filling)
            cboICC_Copy_Click();
    });
    connect(cmdICC_Clear, &vb::CommandButton::Click, this, &frmMarkSet::cmdICC_Clear_Click);
    // The box's value has changed by the time its click is handled, by mouse or by key.
    connect(chkICCEnter, &vb::CheckBox::Click, this, [this] {
        if (!m_filling)
            chkICCEnter_MouseUp();
    });
    connect(grdICC, &vb::MSGrid::Click, this, &frmMarkSet::grdICC_Click);
    connect(vb::On(txtICC), &vb::ControlEvents::GotFocus, this, &frmMarkSet::txtICC_GotFocus);
    connect(vb::On(txtICC), &vb::ControlEvents::KeyDown, this,
            [this](int &KeyCode, int) { txtICC_KeyDown(KeyCode); });
    connect(vb::On(txtICC), &vb::ControlEvents::KeyPress, this, [this](int &KeyAscii) { txtICC_KeyPress(KeyAscii); });
    connect(vb::On(txtICC), &vb::ControlEvents::LostFocus, this, &frmMarkSet::txtICC_LostFocus);
    connect(txtMstrCC, &vb::TextBox::Change, this, &frmMarkSet::txtMstrCC_Change);
    connect(vb::On(txtMstrCC), &vb::ControlEvents::GotFocus, this, &frmMarkSet::txtMstrCC_GotFocus);
    connect(vb::On(txtMstrCC), &vb::ControlEvents::LostFocus, this, &frmMarkSet::txtMstrCC_LostFocus);
}

// ------------------------------------------------------------------ opening

void frmMarkSet::cmdICC_Click()
{
    // The other panels are reset before this one is filled and shown.
    ResetMarkSetPanels();
    ICC_Start();
}

void frmMarkSet::ICC_Start()
{
    MarkSetEditMode = 6;
    lblICC_Copy->hide();
    cboICC_Copy->hide();
    // Each button is made bold exactly when it is enabled. This panel's own button is switched off
    // while the panel is open. Attach needs a real mark set (1 or more), not the combined report.
    const std::pair<vb::CommandButton *, bool> buttons[] = {{cmdCurrSubj, true},
                                                           {cmdTBook, true},
                                                           {cmdAttach, CurrentMarkSet >= 1},
                                                           {cmdICC, false}};
    for (const auto &[button, on] : buttons) {
        vb::SetFontBold(button, on);
        button->setEnabled(on);
    }
    cmdPrintedForms->show();
    p3dICC->SetCaption(QStringLiteral(" INDIVIDUAL COURSE CODES - ") + ClassCode);
    PlaceSetInfoLabels(true);
    lblSetInfo2->SetCaption(
        QStringLiteral("The Master Code is used whenever a student does not have an individual code in a Mark Set."));
    lblTargetInfo->SetCaption(QStringLiteral("'To print Course Codes click on the button below; then, place a check "
                                             "beside 'Individual Course Codes'."));
    lblSetInfo2->show();
    lblTargetInfo->show();
    // The combo lists the combined report as item 0 and set j as item j, so the current set is
    // clamped to 0..MarkSetCount to be a valid item. For example, a current set of 0 opens the
    // combined report.
    ICCMarkSet = int16_t(std::clamp<int>(CurrentMarkSet, 0, MarkSetCount));
    // Filling under m_filling keeps each AddItem from running cboICCMarkSet_Click.
    m_filling = true;
    cboICCMarkSet->Clear();
    cboICCMarkSet->AddItem(QStringLiteral("Combined Sets - Combined Report"));
    for (int j = 1; j <= MarkSetCount; ++j)
        cboICCMarkSet->AddItem(MarkSetTable[1 * MarkSetStride + j] + QStringLiteral(" - ") +
                               MarkSetTable[2 * MarkSetStride + j]);
    m_filling = false;
    // With exactly one mark set, copying is not offered, and cboICC_Copy_Click ignores a hidden
    // combo.
    lblICC_Copy->setVisible(MarkSetCount != 1);
    cboICC_Copy->setVisible(MarkSetCount != 1);
    // The order for set 0 gives the full student count. ICC_ThisMS later compares each set's count
    // against it to decide whether the attached-students label shows.
    BuildClassListOrders(0);
    ICCActiveCount = SetStudentCount;
    // The copy box shows the set without asking; choosing the set fills the panel.
    m_filling = true;
    // The index is set only if the copy list has that many items, so an out-of-range index is
    // never asked for.
    if (ICCMarkSet < cboICC_Copy->ListCount())
        cboICC_Copy->SetListIndex(ICCMarkSet);
    m_filling = false;
    p3dICC->show();
    // This is set outside m_filling on purpose: the click handler runs and ICC_ThisMS fills the
    // master code, the grid and the first student.
    cboICCMarkSet->SetListIndex(ICCMarkSet);
    m_filling = true;
    // The option is shown under m_filling so that chkICCEnter_MouseUp does not run and flag the
    // settings as changed just for opening the panel.
    chkICCEnter->SetValue(LoanEnterNext == 1 ? 1 : 0);
    m_filling = false;
    KeepFocus(txtICC);
}

// The set panel's two information labels serve the course-code panel as well while it is shown.
void frmMarkSet::PlaceSetInfoLabels(bool onCourseCodes)
{
    // The labels are re-parented only when they sit on the other panel, and then moved to that
    // panel's positions (twips).
    QWidget *panel = onCourseCodes ? static_cast<QWidget *>(p3dICC) : static_cast<QWidget *>(p3dCSubj);
    if (lblSetInfo2->parentWidget() != panel) {
        lblSetInfo2->setParent(panel);
        lblTargetInfo->setParent(panel);
    }
    if (onCourseCodes) {
        vb::Move(lblSetInfo2, 240, 6540, 5520, 480);
        vb::Move(lblTargetInfo, 6000, 5460, 2880, 960);
    } else {
        vb::Move(lblSetInfo2, 2880, 1110, 6135, 480);
        vb::Move(lblTargetInfo, 6480, 6240, 2535, 1920);
    }
}

// The name of a set in the copy question: "Combined Reports", or short code - description.
QString frmMarkSet::CourseCodeSetName(int set) const
{
    if (set == 0)
        return QStringLiteral("Combined Reports");
    return MarkSetTable[1 * MarkSetStride + set] + QStringLiteral(" - ") + MarkSetTable[2 * MarkSetStride + set];
}

// ------------------------------------------------------------------ the set and its students

void frmMarkSet::cboICCMarkSet_Click()
{
    // A ListIndex of -1 (nothing chosen) or beyond the last set is ignored, and the shown set
    // stays as it was.
    const int item = cboICCMarkSet->ListIndex();
    if (item < 0 || item > MarkSetCount)
        return;
    ICCMarkSet = int16_t(item);
    ICC_ThisMS();
}

void frmMarkSet::ICC_ThisMS()
{
    // This rebuilds StudentOrder and SetStudentCount for the chosen set. The attached label, the
    // grid and the student list below all read them.
    BuildClassListOrders(ICCMarkSet);
    lblICC_Attached->setVisible(SetStudentCount < ICCActiveCount);
    // Not a change by itself: the code is what the set uses already.
    QString &master = CodeOf(ICCMarkSet, 0);
    if (master.isEmpty())
        master = MarkSetCourseCode;
    m_filling = true;
    ShowRemembered(txtMstrCC, master);
    m_filling = false;
    // The change handler is called directly so the box is coloured for the value just shown: light
    // yellow when empty, white otherwise.
    txtMstrCC_Change();
    // The columns are laid out before ICC_GridLoad writes the rows and sizes the grid.
    ICC_GridSetup();
    ICC_GridLoad();
}

void frmMarkSet::ICC_GridSetup()
{
    grdICC->SetCols(4);
    // Row 0 is the fixed header. At least one data row is kept even for an empty set, so fixed row
    // 1 always has a row below it.
    grdICC->SetRows(std::max<int>(SetStudentCount, 1) + 1);
    grdICC->SetFixedRows(1);
    grdICC->SetFixedCols(1);
    // Column widths in twips: row number, name, code, and a narrow last column.
    const int widths[] = {300, 2740, 2160, 255};
    for (int c = 0; c < 4; ++c)
        grdICC->SetColWidth(c, widths[c]);
    grdICC->SetFixedAlignment(0, vb::gridAlignRight);
    grdICC->SetFixedAlignment(1, vb::gridAlignLeft);
    grdICC->SetFixedAlignment(2, vb::gridAlignCenter);
    grdICC->SetColAlignment(0, vb::gridAlignRight);
    grdICC->SetColAlignment(2, vb::gridAlignLeft);
    grdICC->SetTextAt(0, 2, QStringLiteral("Individual Codes"));
}

void frmMarkSet::ICC_GridLoad()
{
    // The name column's heading is " - " for the combined report and the set's name otherwise.
    grdICC->SetTextAt(0, 1, ICCMarkSet == 0 ? QStringLiteral(" - ") : CourseCodeSetName(ICCMarkSet));
    grdICC->SetRows(std::max<int>(SetStudentCount, 1) + 1);
    m_filling = true;
    cboICC_Kid->Clear();
    // p is the position in the list order and s the student's own index. The student list and the
    // grid rows are filled in step, so list item p - 1 matches grid row p. MaxStudents bounds the
    // loop.
    for (int p = 1; p <= SetStudentCount && p <= MaxStudents; ++p) {
        const int s = StudentOrder[p];
        cboICC_Kid->AddItem(QString::number(p) + QStringLiteral(". ") + StudentName(s));
        grdICC->SetTextAt(p, 0, QString::number(p) + QStringLiteral(" "));
        grdICC->SetTextAt(p, 1, StudentName(s));
        grdICC->SetTextAt(p, 2, QStringLiteral(" ") + CodeOf(ICCMarkSet, s));
    }
    // With nobody listed, the one placeholder row is blanked so nothing from a previous set shows.
    if (SetStudentCount < 1)
        for (int c = 0; c < 3; ++c)
            grdICC->SetTextAt(1, c, QString());
    m_filling = false;
    // With nobody listed there is no student whose code the box could hold.
    const bool listed = SetStudentCount >= 1;
    txtICC->setEnabled(listed);
    cboICC_Kid->setEnabled(listed);
    if (listed) {
        // Selecting the first student runs cboICC_Kid_Click, since m_filling is already off. That
        // loads position 1 and its code into the box.
        cboICC_Kid->SetListIndex(0);
    } else {
        // With no student current, StoreIndividualCode refuses to store.
        ICCStudent = 0;
        ICCPosition = 0;
        txtICC->SetText(QString());
    }
    // Worked example, if RowHeight(1) + TwipsPerPixel is 255: 10 students give 255 * 11 + 255 =
    // 3060 twips. 19 or more students give 255 * 20 + 255 = 5355, which is capped at 5055.
    const int shown = std::min<int>(std::max<int>(SetStudentCount, 0), GridRowsShown);
    const int height = std::min((grdICC->RowHeight(1) + vb::TwipsPerPixel) * (shown + 1) + 255, GridMaxHeight);
    vb::Move(grdICC, 240, 1020, 5520, height);
    // The attached label follows the grid's bottom edge, 120 twips below it.
    vb::Move(lblICC_Attached, 240, 1020 + height + 120, 5520, 255);
}

void frmMarkSet::cboICC_Kid_Click()
{
    const int item = cboICC_Kid->ListIndex();
    // List item i is position i + 1 in StudentOrder.
    if (item < 0 || item >= SetStudentCount)
        return;
    ICCPosition = int16_t(item + 1);
    ICCStudent = StudentOrder[ICCPosition];
    ICC_ThisKid();
}

void frmMarkSet::ICC_ThisKid()
{
    // The row is selected across the name and code columns.
    grdICC->SetRow(ICCPosition);
    grdICC->SetCol(1);
    grdICC->SetSelStartRow(ICCPosition);
    grdICC->SetSelEndRow(ICCPosition);
    grdICC->SetSelStartCol(1);
    grdICC->SetSelEndCol(2);
    txtICC->SetText(CodeOf(ICCMarkSet, ICCStudent));
}

void frmMarkSet::grdICC_Click()
{
    ShowListHint(lblICCUpDown, false, UpDownHint);
    const int row = grdICC->Row();
    // Grid row r is list item r - 1. Setting it runs cboICC_Kid_Click, which loads that student.
    if (row >= 1 && row <= SetStudentCount)
        cboICC_Kid->SetListIndex(row - 1);
    KeepFocus(txtICC);
}

// ------------------------------------------------------------------ the code box

void frmMarkSet::txtICC_GotFocus() { txtICC->selectAll(); }

bool frmMarkSet::StoreIndividualCode()
{
    // Codes are kept trimmed and upper-cased.
    QString code = vb::UCase(vb::Trim(txtICC->Text()));
    // ReplyCode is cleared first so that a value left by an earlier validation does not refuse
    // this code. ValidateTextLine sets it to nonzero to refuse.
    ReplyCode = 0;
    // With nobody listed the box stands for no student: nothing is stored.
    if (ICCStudent < 1 || ICCPosition < 1 || ICCPosition > SetStudentCount)
        return false;
    // An empty code skips validation and is stored as empty, which clears the student's code.
    if (!code.isEmpty()) {
        ValidateTextLine(code, 0, 0, QString(), 0);
        if (ReplyCode != 0)
            return false;
    }
    // Every exit stores the code, changed or not.
    txtICC->SetText(code);
    // The code is stored for the shown set (0 for the combined report) and the student's own
    // index, not the list position.
    CodeOf(ICCMarkSet, ICCStudent) = code;
    ICCChanged = 1;
    grdICC->SetTextAt(ICCPosition, 2, QStringLiteral(" ") + code);
    MarkChanged();
    return true;
}

// A refused code stays in the box, unstored.
void frmMarkSet::txtICC_LostFocus() { StoreIndividualCode(); }

void frmMarkSet::txtICC_KeyDown(int &KeyCode)
{
    // Only Up and Down are handled. KeyCode is zeroed so the text box does not act on the key as
    // well.
    if (KeyCode != vb::vbKeyUp && KeyCode != vb::vbKeyDown)
        return;
    // Direction 1 moves up the list and 2 moves down, as ICC_Spin reads them.
    const int16_t direction = KeyCode == vb::vbKeyUp ? 1 : 2;
    KeyCode = 0;
    if (StoreIndividualCode())
        ICC_Spin(direction);
}

void frmMarkSet::txtICC_KeyPress(int &KeyAscii)
{
    if (KeyAscii != vb::vbKeyReturn)
        return;
    KeyAscii = 0;
    // LoanEnterNext is the same setting the loaned-items panel's check box writes. When it is off,
    // Enter only moves the focus, and the code is stored as the box loses it.
    if (LoanEnterNext == 1) {
        if (StoreIndividualCode())
            ICC_Spin(2);
    } else {
        focusNextChild();
    }
}

void frmMarkSet::ShowListHint(vb::Label *label, bool end, const QString &text)
{
    // End-of-list hints are red and bold. The normal hint is dark blue and not bold.
    label->SetCaption(text);
    vb::SetForeColor(label, end ? vb::vbRed : DarkBlue);
    vb::SetFontBold(label, end);
}

void frmMarkSet::ICC_Spin(int16_t direction)
{
    // At either end it beeps, shows the hint, and keeps the position. The code was still stored
    // before this.
    if (direction == 2 && ICCPosition >= SetStudentCount) {
        vb::Beep();
        ShowListHint(lblICCUpDown, true, QStringLiteral("End of List"));
    } else if (direction == 1 && ICCPosition <= 1) {
        vb::Beep();
        ShowListHint(lblICCUpDown, true, QStringLiteral("Top of List"));
    } else {
        ShowListHint(lblICCUpDown, false, UpDownHint);
        ICCPosition = int16_t(ICCPosition + (direction == 1 ? -1 : 1));
        // The list index is set under m_filling so its handler does not reload. The student and
        // the box are set directly instead.
        m_filling = true;
        cboICC_Kid->SetListIndex(ICCPosition - 1);
        m_filling = false;
        ICCStudent = StudentOrder[ICCPosition];
        ICC_ThisKid();
    }
    // The current row stays visible. For example, position 25 gives top row 7, showing rows 7 to
    // 25, which is 19 rows. Positions below 19 keep row 1 on top.
    grdICC->SetTopRow(ICCPosition < GridRowsShown ? 1 : ICCPosition - (GridRowsShown - 1));
    txtICC->setFocus(Qt::OtherFocusReason);
    txtICC->selectAll();
}

void frmMarkSet::chkICCEnter_MouseUp()
{
    // The choice is written to the shared setting and the settings are flagged as changed.
    LoanEnterNext = int16_t(chkICCEnter->Value() == 1 ? 1 : 0);
    UserConfigChanged = 1;
    if (txtICC->isEnabled())
        KeepFocus(txtICC);
}

// ------------------------------------------------------------------ the master code

void frmMarkSet::txtMstrCC_Change()
{
    // An empty master code shows light yellow.
    vb::SetBackColor(txtMstrCC, txtMstrCC->Text().isEmpty() ? LightYellow : vb::vbWhite);
}

void frmMarkSet::txtMstrCC_GotFocus() { txtMstrCC->selectAll(); }

void frmMarkSet::txtMstrCC_LostFocus()
{
    QString code = vb::UCase(vb::Trim(txtMstrCC->Text()));
    ReplyCode = 0;
    // An empty master code is refused. The box gets back the text held in its tag, and the focus
    // stays on it.
    if (code.isEmpty()) {
        vb::SetBackColor(txtMstrCC, vb::vbRed);
        vb::MsgBox(QStringLiteral("There MUST be a Master Course Code. You may not leave this field empty."),
                   vb::vbCritical, QStringLiteral("MASTER CODE ERROR"));
        txtMstrCC->SetText(vb::TagOf(txtMstrCC));
        vb::SetBackColor(txtMstrCC, vb::vbWhite);
        KeepFocus(txtMstrCC);
        return;
    }
    // ReplyCode was cleared above, so only this validation decides.
    ValidateTextLine(code, 0, 0, QString(), 0);
    if (ReplyCode != 0) {
        KeepFocus(txtMstrCC);
        return;
    }
    // A class with one mark set reports it alone: the combined report takes its code.
    ShowRemembered(txtMstrCC, code);
    // The master code goes to slot 0 of the shown set.
    CodeOf(ICCMarkSet, 0) = code;
    if (MarkSetCount == 1)
        CodeOf(0, 0) = code;
    // Only the loaded set's own code is its full course code.
    if (ICCMarkSet >= 1 && ICCMarkSet == CurrentMarkSet) {
        MarkSetCourseCode = code;
        ShowRemembered(txtFullCode, code);
    }
    ICCChanged = 1;
}

// ------------------------------------------------------------------ copying and clearing

void frmMarkSet::cboICC_Copy_Click()
{
    // A click on a hidden combo (a class with one mark set) is ignored.
    if (!cboICC_Copy->isVisible())
        return;
    const int source = cboICC_Copy->ListIndex();
    // The source is a set number: 0 for the combined report, 1..MarkSetCount for the sets.
    if (source < 0 || source > MarkSetCount)
        return;
    const QString target = CourseCodeSetName(ICCMarkSet);
    const int answer = vb::MsgBox(
        QStringLiteral("Click OK to copy the indiviual course codes from [") + CourseCodeSetName(source) +
            QStringLiteral("] to [") + target + QStringLiteral("]") + Blank +
            QStringLiteral("Note: The Master Code and any individual codes already entered in [") + target +
            QStringLiteral("] will NOT be overwritten."),
        vb::vbOKCancel | vb::vbQuestion, QStringLiteral("COPY COURSE CODES"));
    if (answer != vb::vbOK)
        return;
    // Only empty codes of the shown set are filled, so codes already there are kept. The loop
    // starts at 1, so master codes are never copied. It covers every student up to StudentCount,
    // not only those listed for the set.
    for (int s = 1; s <= StudentCount && s <= MaxStudents; ++s)
        if (CodeOf(ICCMarkSet, s).isEmpty())
            CodeOf(ICCMarkSet, s) = CodeOf(source, s);
    // The grid is reloaded to show the copied codes, and the first student is selected again.
    ICC_GridLoad();
    ICCChanged = 1;
    MarkChanged();
}

void frmMarkSet::cmdICC_Clear_Click()
{
    const QString text = ICCMarkSet == 0
                             ? QStringLiteral("Click OK to erase all Individual Codes for the Combined Report.")
                             : QStringLiteral("Click OK to erase all Individual Codes for this Mark Set.");
    if (vb::MsgBox(text, vb::vbOKCancel | vb::vbQuestion, QStringLiteral("CLEAR COURSE CODES")) != vb::vbOK)
        return;
    // Every student's code of the shown set is emptied. The set's master code in slot 0 is kept.
    for (int s = 1; s <= StudentCount && s <= MaxStudents; ++s)
        CodeOf(ICCMarkSet, s).clear();
    ICC_GridLoad();
    ICCChanged = 1;
    MarkChanged();
}

} // namespace QZ07_98
