// The loaded mark set on the mark-set window's set panel: filling the panel, choosing and loading
// another set, the fields of the set (codes, description, course code, block title, day, period,
// room, methods, default set).
#include "marksets/frmMarkSet.h"

#include "core/class_orders.h"
#include "core/class_tables.h"
#include "core/course_codes.h"
#include "core/mark_file.h"
#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/validation.h"
#include "core/window_codes.h"
#include "platform/application.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"

#include <QTimer>

namespace QZ07_98 {

namespace {

// Calculation methods 3 and 4 pin the weighting method to 1. SelectMethodOptions and
// optCalcMark_MouseUp set it to 1, and ShowMethodOptions disables weighting options 0 and 2.
bool IsBlended(int16_t method) { return method == 3 || method == 4; }

} // namespace

// ------------------------------------------------------------------ filling the panel

void frmMarkSet::SelectMethodOptions()
{
    // m_filling is raised around each selection made by code in this file. SetListClicked and
    // SetListLeft return at once while it is set.
    m_filling = true;
    // A method code with no option button selects nothing, rather than indexing a missing button.
    if (optCalcMark.Exists(CalcMethod))
        optCalcMark(CalcMethod)->SetValue(true);
    // The weighting is moved to 1 before its option is selected, so the selected weighting option
    // matches the method.
    if (IsBlended(CalcMethod))
        WeightingMethod = 1;
    if (optSubjWt.Exists(WeightingMethod))
        optSubjWt(WeightingMethod)->SetValue(true);
    m_filling = false;
}

void frmMarkSet::ShowCurrentMarkSet()
{
    // A CurrentMarkSet that is out of range, such as 0 or MarkSetCount + 1, is treated as set 0.
    // The lists then show no item, and the code and description come from column 0.
    const int set = CurrentMarkSet >= 1 && CurrentMarkSet <= MarkSetCount ? CurrentMarkSet : 0;
    m_filling = true;
    for (vb::ComboBox *c : {cboSubjFiles, cboSubjDesc}) {
        // Set 3 selects item 2. A list holding fewer items gets -1 instead of an index past its
        // end.
        c->SetListIndex(set - 1 < c->ListCount() ? set - 1 : -1);
        vb::SetBackColor(c, vb::vbWhite);
    }
    m_filling = false;
    // MarkSetTable keeps rows of MarkSetStride entries indexed by set number: row 1 holds short
    // codes and row 2 holds descriptions. Set 2's code sits at MarkSetStride + 2.
    CurrentSetShortCode = MarkSetTable[1 * MarkSetStride + set];
    CurrentSetDescription = MarkSetTable[2 * MarkSetStride + set];
    // The tags hold the accepted texts. RenameShortCode and RenameDescription compare the typed
    // text with them and put them back on refusal.
    vb::SetTag(cboSubjFiles, CurrentSetShortCode);
    vb::SetTag(cboSubjDesc, CurrentSetDescription);
    // The LostFocus handlers below compare each field's text with its tag to tell an edit from an
    // untouched field.
    ShowRemembered(txtFullCode, MarkSetCourseCode);
    ShowRemembered(cboBlock, BlockHeading);
    ShowRemembered(txtSubjDay, SetDay);
    ShowRemembered(txtSubjPeriod, SetPeriod);
    ShowRemembered(txtSubjRoom, SetRoom);
    // Options are selected before they are coloured, so the colours follow the weighting that
    // SelectMethodOptions may just have changed.
    SelectMethodOptions();
    ShowMethodOptions();
    // Edit mode 1 is the new-set page. Only modes above 1 enable attaching and the default-set
    // button.
    if (MarkSetEditMode > 1) {
        cmdAttach->setEnabled(true);
        cmdTBook->setEnabled(true);
        cmdSFDflt->SetCaption(QStringLiteral("Make [") + CurrentSetShortCode +
                              QStringLiteral("] the default Mark Set."));
        cmdSFDflt->show();
        // With set 0 nothing counts as the default, even when DefaultMarkSet is 0.
        const bool isDefault = set > 0 && set == DefaultMarkSet;
        lblSFDflt->setVisible(isDefault);
        vb::SetFontBold(cmdSFDflt, !isDefault);
        cmdSFDflt->setEnabled(!isDefault);
    }
    for (QWidget *w : {static_cast<QWidget *>(cboSubjDesc), static_cast<QWidget *>(txtFullCode),
                       static_cast<QWidget *>(cboBlock)})
        w->setProperty("HelpContextID", 100);
    FillCategoryList(1);
}

void frmMarkSet::ShowMethodOptions()
{
    // The option matching the current method is shown in red, and the others in black.
    optCalcMark.ForEach([](int i, vb::OptionButton *o) {
        vb::SetForeColor(o, i == CalcMethod ? vb::vbRed : vb::vbBlack);
    });
    optSubjWt.ForEach([](int i, vb::OptionButton *o) {
        vb::SetForeColor(o, i == WeightingMethod ? vb::vbRed : vb::vbBlack);
    });
    // Weighting option 1 is never disabled. Options 0 and 2 lose bold and are disabled under a
    // blended method.
    const bool free = !IsBlended(CalcMethod);
    for (int i : {0, 2}) {
        vb::SetFontBold(optSubjWt(i), free);
        optSubjWt(i)->setEnabled(free);
    }
}

// ------------------------------------------------------------------ choosing another set

// The item chosen in a list of sets: -1 when the text was typed over the item.
int frmMarkSet::ChosenItem(const vb::ComboBox *combo) const
{
    const int item = combo->ListIndex();
    // An index counts only while the text still equals that item. For example, item 2 "MATH" with
    // the text "MATHS" gives -1, which SetListLeft treats as a typed rename.
    return item >= 0 && combo->Text() == combo->List(item) ? item : -1;
}

void frmMarkSet::ChooseMarkSet(vb::ComboBox *combo)
{
    const int item = ChosenItem(combo);
    // Set numbers are item indices plus one. Choosing the set already loaded reloads nothing.
    if (item < 0 || item + 1 == CurrentMarkSet)
        return;
    // PreviousMarkSet is recorded first so that LoadMarkSetIntoWindow can fall back to it.
    PreviousMarkSet = CurrentMarkSet;
    LoadMarkSetIntoWindow(int16_t(item + 1));
}

// Another set clicked in either list: the focus moves on and the list's focus loss loads it.
void frmMarkSet::SetListClicked(vb::ComboBox *combo)
{
    // Index changes made while filling the panel, and clicks on a hidden list, load nothing.
    if (m_filling || !combo->isVisible())
        return;
    // This runs after the click event ends. If the list still has focus, moving focus on fires its
    // LostFocus, which loads through SetListLeft. Otherwise the set is chosen here.
    QTimer::singleShot(0, this, vb::Guarded([this, combo] {
        if (combo->hasFocus())
            focusNextChild();
        else
            ChooseMarkSet(combo);
    }));
}

void frmMarkSet::cboSubjFiles_Click() { SetListClicked(cboSubjFiles); }
void frmMarkSet::cboSubjDesc_Click() { SetListClicked(cboSubjDesc); }

void frmMarkSet::cboSubjFiles_Change()
{
    // Empty text turns the list light yellow to show that a value is required.
    vb::SetBackColor(cboSubjFiles, cboSubjFiles->Text().isEmpty() ? LightYellow : vb::vbWhite);
}

void frmMarkSet::cboSubjDesc_Change()
{
    vb::SetBackColor(cboSubjDesc, cboSubjDesc->Text().isEmpty() ? LightYellow : vb::vbWhite);
}

// Leaving either list loads the set chosen in it, or takes the text typed over it.
void frmMarkSet::SetListLeft(vb::ComboBox *combo, void (frmMarkSet::*typed)())
{
    if (m_filling || !combo->isVisible())
        return;
    // typed is RenameShortCode or RenameDescription, called when the text no longer matches a list
    // item.
    if (ChosenItem(combo) >= 0)
        ChooseMarkSet(combo);
    else
        (this->*typed)();
}

void frmMarkSet::cboSubjFiles_LostFocus() { SetListLeft(cboSubjFiles, &frmMarkSet::RenameShortCode); }
void frmMarkSet::cboSubjDesc_LostFocus() { SetListLeft(cboSubjDesc, &frmMarkSet::RenameDescription); }

void frmMarkSet::LoadMarkSetIntoWindow(int16_t set)
{
    // Zero and negative set numbers are ignored.
    if (set <= 0)
        return;
    // Changes of the set loaded so far are written first. A set whose changes could not be
    // written stays loaded, so that nothing is dropped; so do loaned items that could not be
    // written, which loading another set would have read again from the file.
    SaveChangedClassData();
    // A change count still above zero after the save means the write failed. The panel is
    // refreshed for the set still loaded, and the request is dropped.
    if (CurrentMarkSet > 0 && (MarkSetChanged > 0 || LoansChanged > 0)) {
        ShowCurrentMarkSet();
        EnableSetFields();
        return;
    }
    // A set that cannot be loaded gives way once to the set loaded before it; when that
    // fails as well, no set is loaded. Nothing of a set whose load failed is written.
    bool fallingBack = false;
    int16_t target = set;
    // The loop runs at most twice: first for the requested set, then once for the previous set.
    for (;;) {
        imgMkSetLoading->show();
        imgMkSetLoading->raise();
        imgMkSetLoading->repaint();
        // DoEvents lets the raised loading image paint before the load starts.
        vb::DoEvents();
        // CurrentMarkSet is set before LoadMarkFile, which is given no set number.
        CurrentMarkSet = target;
        BuildClassListOrders(target);
        LoadMarkFile(1);
        MarkSetMenuRefresh = 1;
        // After LoadMarkFile, a ReplyCode of 0 means the load worked, and the set's failure flag
        // is cleared.
        if (ReplyCode == 0) {
            MarkSetLoadFailed[target] = 0;
            EnableSetFields();
            ShowCurrentMarkSet();
            break;
        }
        MarkSetLoadFailed[target] = 1;
        // Suppose loading set 5 fails and the previous set is 2: set 2 is tried next. If it also
        // fails, or if the previous set is 0, 5 itself or out of range, no set is loaded.
        if (!fallingBack && PreviousMarkSet > 0 && PreviousMarkSet != target && PreviousMarkSet <= MarkSetCount) {
            fallingBack = true;
            target = PreviousMarkSet;
            continue;
        }
        // Zeroing MarkSetChanged keeps the failed set's data from being written later.
        CurrentMarkSet = 0;
        MarkSetChanged = 0;
        ShowCurrentMarkSet();
        DisableSetFields();
        break;
    }
    imgMkSetLoading->hide();
    m_filling = true;
    // The lists follow whichever set ended up loaded. CurrentMarkSet 0 gives index -1, which means
    // no item.
    for (vb::ComboBox *c : {cboSubjFiles, cboSubjDesc})
        c->SetListIndex(CurrentMarkSet - 1 < c->ListCount() ? CurrentMarkSet - 1 : -1);
    m_filling = false;
}

// ------------------------------------------------------------------ codes and description

void frmMarkSet::RenameShortCode()
{
    const QString remembered = vb::TagOf(cboSubjFiles);
    // The last accepted code is restored only if one exists.
    auto putBack = [this, &remembered] {
        if (remembered.isEmpty())
            return;
        cboSubjFiles->setEditText(remembered);
        vb::SetBackColor(cboSubjFiles, vb::vbWhite);
    };
    // Typed text is trimmed and upper-cased, so " ab1 " is checked as "AB1".
    const QString value = vb::UCase(vb::Trim(cboSubjFiles->Text()));
    if (value.isEmpty()) {
        vb::SetBackColor(cboSubjFiles, vb::vbRed);
        vb::MsgBox(QStringLiteral("You must enter a valid code for this Mark Set."), vb::vbCritical,
                   QStringLiteral("MARK SET CODE ERROR"));
        putBack();
        // ReplyCode is cleared even though the entry was refused, because the remembered code is
        // back in the list.
        ReplyCode = 0;
        return;
    }
    // With no set loaded there is no table row to rename.
    if (CurrentMarkSet < 1) {
        putBack();
        return;
    }
    // Either refusal ends the handler with the focus in the list.
    if (cboSubjFiles->Text() != remembered) {
        // The characters are checked on a copy. Only upper-case letters and digits pass, and a
        // non-zero ReplyCode means refusal.
        QString checked = value;
        ValidateChars(checked, UpperCaseLetters + DigitChars, 1);
        if (ReplyCode != 0) {
            KeepFocus(cboSubjFiles);
            return;
        }
        if (value.size() > 4) {
            vb::MsgBox(QStringLiteral("A 'Code' may not be longer than 4 characters.") + Blank +
                           QStringLiteral("Please re-enter"),
                       vb::vbCritical, QStringLiteral("Description is TOO LONG"));
            // An entry of "PHYS1" is cut to "PHYS" and keeps the focus, so leaving the list again
            // checks it anew.
            cboSubjFiles->setEditText(value.left(4));
            KeepFocus(cboSubjFiles);
            return;
        }
    }
    // The loaded set's own code counts as taken too.
    for (int j = 1; j <= MarkSetCount; ++j) {
        // The comparison ignores case. Typing "math" over the loaded set's "MATH" is therefore
        // refused as a duplicate and the list shows "MATH" again.
        if (value == vb::UCase(MarkSetTable[1 * MarkSetStride + j])) {
            vb::MsgBox(QStringLiteral("The code [") + value + QStringLiteral("] is already in use.") + Blank +
                           QStringLiteral("These codes must be unique. Please enter another."),
                       vb::vbCritical, QStringLiteral("DUPLICATE CODE"));
            putBack();
            ReplyCode = 0;
            return;
        }
    }
    // The file code stays, so the set's files keep their names.
    MarkSetTable[1 * MarkSetStride + CurrentMarkSet] = value;
    // The item text is replaced under m_filling, so the index change loads no set.
    m_filling = true;
    cboSubjFiles->setItemText(CurrentMarkSet - 1, value);
    cboSubjFiles->SetListIndex(CurrentMarkSet - 1);
    m_filling = false;
    vb::SetTag(cboSubjFiles, value);
    CurrentSetShortCode = value;
    cmdSFDflt->SetCaption(QStringLiteral("Make [") + value + QStringLiteral("] the default Mark Set."));
    // The new code lives in MarkSetTable, and ClassChanged counts that change.
    ++ClassChanged;
    MarkChanged();
    ReplyCode = 0;
}

void frmMarkSet::RenameDescription()
{
    const QString remembered = vb::TagOf(cboSubjDesc);
    QString value = vb::Trim(cboSubjDesc->Text());
    if (value.isEmpty()) {
        vb::SetBackColor(cboSubjDesc, vb::vbRed);
        vb::MsgBox(QStringLiteral("You must enter a valid description."), vb::vbCritical,
                   QStringLiteral("MARK SET DESCRIPTION ERROR"));
        if (!remembered.isEmpty()) {
            cboSubjDesc->setEditText(remembered);
            vb::SetBackColor(cboSubjDesc, vb::vbWhite);
        }
        ReplyCode = 0;
        return;
    }
    // Unlike the code, the remembered description is put back even when it is empty.
    if (CurrentMarkSet < 1) {
        cboSubjDesc->setEditText(remembered);
        return;
    }
    // Unchanged text skips proper-casing and the checks, but is still stored again.
    if (cboSubjDesc->Text() != remembered) {
        // ProperCaseName leaves its result in WorkText, styled by MarkSetLetterStyles[1].
        ProperCaseName(value, MarkSetLetterStyles[1], 0);
        value = WorkText;
        ValidateTextLine(value, 0, 0, QString(), 0);
        if (ReplyCode != 0) {
            KeepFocus(cboSubjDesc);
            return;
        }
        // The length is checked after proper-casing. Longer text is cut to 20 characters and keeps
        // the focus.
        if (value.size() > 20) {
            vb::MsgBox(QStringLiteral("A 'Description' may not be longer than 20 characters.") + Blank +
                           QStringLiteral("Please re-enter"),
                       vb::vbCritical, QStringLiteral("Description is TOO LONG"));
            cboSubjDesc->setEditText(value.left(20));
            KeepFocus(cboSubjDesc);
            return;
        }
    }
    MarkSetTable[2 * MarkSetStride + CurrentMarkSet] = value;
    m_filling = true;
    cboSubjDesc->setItemText(CurrentMarkSet - 1, value);
    cboSubjDesc->SetListIndex(CurrentMarkSet - 1);
    m_filling = false;
    vb::SetTag(cboSubjDesc, value);
    CurrentSetDescription = value;
    ++ClassChanged;
    MarkChanged();
    ReplyCode = 0;
}

// ------------------------------------------------------------------ the other fields

void frmMarkSet::txtFullCode_Change()
{
    vb::SetBackColor(txtFullCode, txtFullCode->Text().isEmpty() ? LightYellow : vb::vbWhite);
}

void frmMarkSet::txtFullCode_LostFocus()
{
    QString value = vb::UCase(vb::Trim(txtFullCode->Text()));
    // ReplyCode is cleared first, so the empty-code path returns with 0.
    ReplyCode = 0;
    // The remembered code comes back.
    if (value.isEmpty()) {
        vb::SetBackColor(txtFullCode, vb::vbRed);
        vb::MsgBox(QStringLiteral("There MUST be a Master Course Code for this Mark Set.") + Blank +
                       QStringLiteral("It is used as part of file names and included in many forms."),
                   vb::vbCritical, QStringLiteral("MASTER CODE ERROR"));
        txtFullCode->SetText(vb::TagOf(txtFullCode));
        vb::SetBackColor(txtFullCode, vb::vbWhite);
        KeepFocus(txtFullCode);
        return;
    }
    ValidateTextLine(value, 0, 0, QString(), 0);
    if (ReplyCode != 0) {
        KeepFocus(txtFullCode);
        return;
    }
    // An unchanged code is shown trimmed and upper-cased, and nothing is marked changed.
    if (value == vb::TagOf(txtFullCode)) {
        txtFullCode->SetText(value);
        return;
    }
    // The new-set page takes the box's text when the set is created.
    ShowRemembered(txtFullCode, value);
    if (txtNSCode->isVisible() || CurrentMarkSet < 1)
        return;
    MarkSetCourseCode = value;
    // The code is also stored in column 0 of the set's CourseCodes row, and ICCChanged flags that
    // table.
    CourseCodes[CurrentMarkSet * StudentStride + 0] = value;
    ++MarkSetChanged;
    ICCChanged = 1;
    MarkChanged();
}

void frmMarkSet::cboBlock_LostFocus()
{
    QString value = vb::Trim(cboBlock->Text());
    if (value.isEmpty()) {
        vb::MsgBox(QStringLiteral("You must enter a Block Title for this Mark Set.") + Blank +
                       QStringLiteral("Suggestions: Term, Unit, Sem. (Semester)"),
                   vb::vbCritical, QStringLiteral("BLOCK TITLE"));
        // An empty title brings back BlockHeading without keeping the focus.
        cboBlock->setEditText(BlockHeading);
        return;
    }
    // Six characters are allowed; a seventh is refused, and the text stays for editing.
    if (value.size() >= 7) {
        vb::MsgBox(QStringLiteral("Sorry, the Block Title is limited to 6 characters.") + Blank +
                       QStringLiteral("Please re-enter."),
                   vb::vbCritical, QStringLiteral("BLOCK TITLE LENGTH ERROR"));
        KeepFocus(cboBlock);
        return;
    }
    // Style 1 proper-cases the title, for example "term" becoming "Term", with the result in
    // WorkText.
    ProperCaseName(value, 1, 0);
    value = WorkText;
    ValidateTextLine(value, 0, 0, QString(), 0);
    if (ReplyCode != 0) {
        KeepFocus(cboBlock);
        return;
    }
    // Later new sets start with the title too.
    if (value == vb::TagOf(cboBlock))
        return;
    ShowRemembered(cboBlock, value);
    BlockHeading = value;
    DefaultBlockTitle = value;
    ++MarkSetChanged;
    MarkChanged();
}

void frmMarkSet::TakeTextField(vb::TextBox *box, QString &value)
{
    // This serves the day, period and room fields. An empty entry is accepted here, unlike the
    // code fields.
    QString typed = vb::Trim(box->Text());
    ValidateTextLine(typed, 0, 0, QString(), 0);
    if (ReplyCode != 0) {
        KeepFocus(box);
        return;
    }
    // An unchanged field stores nothing and marks nothing changed.
    if (typed == vb::TagOf(box))
        return;
    ShowRemembered(box, typed);
    value = typed;
    ++MarkSetChanged;
    MarkChanged();
}

void frmMarkSet::txtSubjDay_LostFocus() { TakeTextField(txtSubjDay, SetDay); }
void frmMarkSet::txtSubjPeriod_LostFocus() { TakeTextField(txtSubjPeriod, SetPeriod); }
void frmMarkSet::txtSubjRoom_LostFocus() { TakeTextField(txtSubjRoom, SetRoom); }

// The methods change the loaded set in memory only; results are computed the next time they
// are needed.
void frmMarkSet::optCalcMark_MouseUp(int index)
{
    // Only a click on a different method counts as a change. Clicking the current option just
    // refreshes the colours.
    if (index != CalcMethod) {
        CalcMethod = int16_t(index);
        ++MarkSetChanged;
        MarkChanged();
    }
    // The forced weighting of 1 is not counted as a change of its own.
    if (IsBlended(CalcMethod)) {
        WeightingMethod = 1;
        m_filling = true;
        optSubjWt(1)->SetValue(true);
        m_filling = false;
    }
    ShowMethodOptions();
}

void frmMarkSet::optSubjWt_MouseUp(int index)
{
    if (index != WeightingMethod) {
        WeightingMethod = int16_t(index);
        ++MarkSetChanged;
        MarkChanged();
    }
    ShowMethodOptions();
}

void frmMarkSet::cmdSFDflt_Click()
{
    // Nothing happens with no set loaded, or when the loaded set is already the default.
    if (CurrentMarkSet < 1 || CurrentMarkSet == DefaultMarkSet)
        return;
    DefaultMarkSet = CurrentMarkSet;
    // ClassChanged is set to 1 here rather than incremented.
    ClassChanged = 1;
    MarkChanged();
    // The refresh hides the button's bold and enabled state and shows the default label.
    ShowCurrentMarkSet();
}

} // namespace QZ07_98
