// The new-set page of the mark-set window: preparing it, the code and description boxes, creating
// the set, cancelling, and bringing a deleted set back by typing its original code.
#include "marksets/frmMarkSet.h"

#include "core/class_tables.h"
#include "core/course_codes.h"
#include "core/mark_file.h"
#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/validation.h"
#include "core/window_codes.h"
#include "platform/help.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"

namespace QZ07_98 {

// ------------------------------------------------------------------ preparing the page

void frmMarkSet::cmdNewSubj_Click()
{
    PreviousMarkSet = CurrentMarkSet;
    CurrentSetShortCode.clear();
    ResetMarkSetPanels();
    ShowNewMarkSetStep();
}

void frmMarkSet::cmdUNXMSet_Click()
{
    MarkSetEditMode = 5;
    cmdNewSubj_Click();
}

void frmMarkSet::ShowNewMarkSetStep()
{
    const bool wizard = NewClassInProgress == 1;
    // The page resets the loaded set's categories and methods in memory, so the set's pending
    // changes are written first; a set that could not be written stays on screen.
    if (!wizard && (ClassChanged > 0 || MarkSetChanged > 0)) {
        SaveChangedClassData();
        if (MarkSetChanged > 0 && CurrentMarkSet > 0) {
            CurrentSetShortCode = MarkSetTable[1 * MarkSetStride + CurrentMarkSet];
            ResetMarkSetPanels();
            ShowCurrentMarkSetPage();
            return;
        }
    }

    WorkText.clear();
    p3dSetTitle->SetCaption(QStringLiteral(" NEW MARK SET"));
    CalcMethod = DefaultCalcMethod;
    SavedCalcMethod = CalcMethod;
    SavedWeighting = WeightingMethod;
    WeightingMethod = DefaultWeighting;
    SelectMethodOptions();
    ShowMethodOptions();
    NewCodeEntered = 0;
    NewDescriptionEntered = 0;
    m_descRefused = false;
    for (QWidget *w : {static_cast<QWidget *>(cmdNewSubj), static_cast<QWidget *>(cmdAttach),
                       static_cast<QWidget *>(cmdTBook), static_cast<QWidget *>(cmdCurrSubj),
                       static_cast<QWidget *>(cmdCSExit), static_cast<QWidget *>(cmdICC),
                       static_cast<QWidget *>(lblSFDflt), static_cast<QWidget *>(cmdSFDflt),
                       static_cast<QWidget *>(cboSubjFiles), static_cast<QWidget *>(cboSubjDesc),
                       static_cast<QWidget *>(imgNSWizSave)})
        w->hide();
    cmdNSCreate->setEnabled(false);
    lblNSF1->setVisible(vb::ManualPresent());
    for (QWidget *w : {lblSampleCodes, lblSampleList, lblSampleMax})
        w->show();
    // The page's own buttons, or the wizard's.
    p3dNSWiz->SetCaption(wizard ? QStringLiteral(" STEP 4") : QStringLiteral(" SETUP"));
    cmdNSCreate->setVisible(!wizard);
    cmdNSCancel->setVisible(!wizard);
    cmdWizBack4->setVisible(wizard);
    cmdWizFinish->setVisible(wizard);
    cmdWizCancel4->setVisible(wizard);
    for (QWidget *w : {static_cast<QWidget *>(txtNSCode), static_cast<QWidget *>(txtCSDesc),
                       static_cast<QWidget *>(txtFullCode), static_cast<QWidget *>(cboBlock)})
        w->setProperty("HelpContextID", wizard ? 530 : 80);

    if (!CurrentSetShortCode.isEmpty()) {
        // The wizard comes back to its last step: what was entered is shown again.
        ShowRemembered(txtNSCode, CurrentSetShortCode);
        ShowRemembered(txtCSDesc, CurrentSetDescription);
        ShowRemembered(txtFullCode, !ImportCondition3.isEmpty() ? ImportCondition3 : CurrentSetShortCode + ClassCode);
        ShowRemembered(cboBlock, BlockHeading);
        FillCategoryList(1);
        EnableSetFields();
    } else {
        // A fresh set with the one category "Misc.".
        ClearCategories();
        lstCSCat->Clear();
        EntryCount = 0;
        CategoryCount = 1;
        CategoryNames[1] = QStringLiteral("Misc.");
        CategoryWeights[1] = 100;
        DefaultCategory = QStringLiteral("Misc.");
        cmdCSCatDflt->SetCaption(QStringLiteral("Make [") + DefaultCategory + QStringLiteral("] the default ") +
                                 vb::LCase(CategoryWordOf(0)) + QStringLiteral("."));
        vb::SetFontBold(cmdCSCatDflt, false);
        cmdCSCatDflt->setEnabled(false);
        FillCategoryList(1);
        ShowRemembered(txtNSCode, QString());
        ShowRemembered(txtCSDesc, QString());
        ShowRemembered(txtFullCode, !ImportCondition3.isEmpty() ? ImportCondition3 : ClassCode);
        BlockHeading = DefaultBlockTitle;
        ShowRemembered(cboBlock, BlockHeading);
        ShowRemembered(txtSubjDay, QString());
        ShowRemembered(txtSubjPeriod, QString());
        ShowRemembered(txtSubjRoom, SetRoom);
        DisableSetFields();
        cmdWizFinish->setEnabled(false);
        // What the page holds belongs to the new set: none of it may reach the file of the set
        // that was loaded (whose tables the page has just emptied).
        MarkSetChanged = 0;
    }
    txtNSCode->show();
    txtCSDesc->show();
    txtNSCode->raise();
    txtCSDesc->raise();
    p3dCSubj->show();
    p3dNSWiz->show();
    p3dNSWiz->raise();
    if (MarkSetEditMode == 5)
        ShowDeletedMarkSets();
    MarkSetEditMode = 1;
    EnableSetupButtons(true);
    txtNSCode->setFocus(Qt::OtherFocusReason);
}

void frmMarkSet::ShowDeletedMarkSets()
{
    if (DeletedMarkSets.size() < 2)
        return;
    QString text = QStringLiteral("To re-activate a 'Deleted' Mark Set, enter one of the following as the short code "
                                  "for the 'New' Mark Set: ");
    qsizetype from = 0;
    for (;;) {
        const qsizetype open = DeletedMarkSets.indexOf(QStringLiteral("»"), from);
        const qsizetype close = DeletedMarkSets.indexOf(QStringLiteral("«"), from);
        if (open < 0 || close < 0 || open > close)
            break;
        text += DeletedMarkSets.mid(open + 1, close - open - 1) + QStringLiteral(", ");
        from = close + 1;
    }
    text.chop(2);
    vb::MsgBox(text, vb::vbInformation, QStringLiteral("UNDELETE a MARK SET"));
}

// ------------------------------------------------------------------ the code and description boxes

void frmMarkSet::FollowNewSetEntries()
{
    const bool both = NewCodeEntered + NewDescriptionEntered == 2;
    cmdNSCreate->setEnabled(both);
    cmdWizFinish->setEnabled(both);
}

void frmMarkSet::txtNSCode_Change()
{
    const bool text = !txtNSCode->Text().isEmpty();
    if (text)
        EnableSetFields();
    else
        DisableSetFields();
    NewCodeEntered = text ? 1 : 0;
    vb::SetBackColor(txtNSCode, text ? vb::vbWhite : LightYellow);
    FollowNewSetEntries();
}

void frmMarkSet::txtCSDesc_Change()
{
    const bool text = !txtCSDesc->Text().isEmpty();
    NewDescriptionEntered = text && !m_descRefused ? 1 : 0;
    vb::SetBackColor(txtCSDesc, text ? vb::vbWhite : LightYellow);
    FollowNewSetEntries();
}

bool frmMarkSet::CodeTaken(const QString &code)
{
    for (int j = 1; j <= MarkSetCount; ++j) {
        if (code == vb::UCase(MarkSetTable[1 * MarkSetStride + j]) ||
            code == vb::UCase(MarkSetTable[0 * MarkSetStride + j]))
            return true;
    }
    return false;
}

void frmMarkSet::RefuseNewCode()
{
    vb::SetBackColor(txtNSCode, vb::vbRed);
    txtNSCode->SetText(QString());
    KeepFocus(txtNSCode);
}

void frmMarkSet::txtNSCode_LostFocus()
{
    if (txtNSCode->Text().isEmpty() || MarkSetEditMode != 1) {
        cmdNSCreate->setEnabled(false);
        return;
    }
    const QString code = vb::UCase(vb::Trim(txtNSCode->Text()));
    txtNSCode->SetText(code);
    // The first refusal ends the checks.
    QString checked = code;
    // A short code holds capitals (accented ones too) and digits.
    ValidateChars(checked, UpperCaseLetters + DigitChars, 1);
    if (ReplyCode != 0)
        return RefuseNewCode();
    if (vb::Left(code, 2) == QLatin1String("CL")) {
        vb::MsgBox(QStringLiteral("Sorry, [CL] may not be used for the beginning of a Mark Set Code.") + Blank +
                       QStringLiteral("Please select a different letter combination."),
                   vb::vbCritical, QStringLiteral("RESERVED CODE"));
        return RefuseNewCode();
    }
    if (CodeTaken(code)) {
        vb::MsgBox(QStringLiteral("The code [") + code +
                       QStringLiteral("] is either already in use or was used as the original code for one of your "
                                      "Mark Sets.") +
                       Blank + QStringLiteral("These codes must be unique. Please enter another."),
                   vb::vbCritical, QStringLiteral("DUPLICATE CODE"));
        return RefuseNewCode();
    }
    if (DeletedMarkSets.contains(QStringLiteral("»") + code + QStringLiteral("«"))) {
        if (!ReactivateMarkSet(code))
            RefuseNewCode();
        return;
    }
    vb::SetBackColor(txtNSCode, vb::vbWhite);
    FollowNewSetEntries();
}

void frmMarkSet::txtCSDesc_LostFocus()
{
    QString value = vb::Trim(txtCSDesc->Text());
    if (!value.isEmpty() && txtCSDesc->Text() != vb::TagOf(txtCSDesc)) {
        ProperCaseName(value, MarkSetLetterStyles[1], 0);
        value = WorkText;
        ValidateTextLine(value, 0, 0, QString(), 0);
        if (ReplyCode != 0) {
            m_descRefused = true;
            NewDescriptionEntered = 0;
            FollowNewSetEntries();
            KeepFocus(txtCSDesc);
            return;
        }
        m_descRefused = false;
        vb::SetBackColor(txtCSDesc, vb::vbWhite);
        ShowRemembered(txtCSDesc, value);
        CurrentSetDescription = value;
        ++ClassChanged;
        MarkChanged();
        FollowNewSetEntries();
    }
    ReplyCode = 0;
}

// ------------------------------------------------------------------ creating and cancelling

bool frmMarkSet::RoomForAnotherSet()
{
    if (MarkSetCount < MaxMarkSets)
        return true;
    vb::MsgBox(QStringLiteral("Sorry! A class may have at most ") + QString::number(MaxMarkSets) +
                   QStringLiteral(" Mark Sets.") + Blank +
                   QStringLiteral("You may DELETE a Mark Set that is no longer used."),
               vb::vbCritical, QStringLiteral("MARK SET LIMIT"));
    return false;
}

// Fills the row of set CurrentMarkSet (file code and short code alike) and attaches to it every
// student who is active in the class.
void frmMarkSet::AddNewSetRow(const QString &code, const QString &description)
{
    const int set = CurrentMarkSet;
    MarkSetTable[0 * MarkSetStride + set] = code;
    MarkSetTable[1 * MarkSetStride + set] = code;
    MarkSetTable[2 * MarkSetStride + set] = description;
    CurrentSetShortCode = code;
    CurrentSetDescription = description;
    // A new set starts with no weight in the combined evaluation and no failed load.
    MarkSetWeights[set] = 0;
    MarkSetLoadFailed[set] = 0;
    for (int s = 1; s <= StudentCount; ++s)
        StudentMembership[set * StudentStride + s] = StudentMembership[s] == 1 ? 1 : 0;
    m_filling = true;
    cboSubjFiles->AddItem(code);
    cboSubjDesc->AddItem(description);
    m_filling = false;
    if (MarkSetCount == 1)
        DefaultMarkSet = 1;
}

// The set CurrentMarkSet as the page describes it, named for its files and due to be written.
void frmMarkSet::TakeNewSetFromPage()
{
    AddNewSetRow(txtNSCode->Text(), txtCSDesc->Text());
    MarkSetCourseCode = txtFullCode->Text();
    CourseCodes[CurrentMarkSet * StudentStride + 0] = MarkSetCourseCode;
    BlockHeading = cboBlock->Text();
    SetDay = txtSubjDay->Text();
    SetPeriod = txtSubjPeriod->Text();
    SetRoom = txtSubjRoom->Text();
    SetMarkSetFileNames();
    ++ClassChanged;
    ++MarkSetChanged;
    MarkChanged();
}

void frmMarkSet::cmdNSCreate_Click()
{
    // (checked first, so that a refused click leaves the page as it was)
    if (txtNSCode->Text().isEmpty()) {
        vb::MsgBox(QStringLiteral("A valid Mark Set code has not been entered."));
        return;
    }
    if (!RoomForAnotherSet())
        return;
    CheckTargets();
    MarkSetEditMode = 2;
    for (QWidget *w : {lblNSF1, lblSampleCodes, lblSampleList, lblSampleMax})
        w->hide();
    imgNSWizSave->show();
    imgNSWizSave->repaint();
    vb::DoEvents();
    ++MarkSetCount;
    CurrentMarkSet = MarkSetCount;
    TakeNewSetFromPage();
    SaveChangedClassData();
    ResetMarkSetPanels();
    LoadMarkSetIntoWindow(CurrentMarkSet);
    ShowCurrentMarkSetPage();
}

void frmMarkSet::cmdNSCancel_Click()
{
    if (NewCodeEntered + NewDescriptionEntered == 2) {
        const int answer = vb::MsgBox(
            QStringLiteral("If you CANCEL now, ALL the information entered for this NEW Mark Set WILL BE LOST.") +
                Blank + QStringLiteral("Are you sure you want to CANCEL?"),
            vb::vbYesNo | vb::vbDefaultButton2 | vb::vbCritical, QStringLiteral("CANCEL NEW MARK SET"));
        if (answer != vb::vbYes)
            return;
    }
    NextAction = 0;
    // Back to the set that was loaded.
    if (PreviousMarkSet != 0) {
        CurrentMarkSet = PreviousMarkSet;
        LoadMarkFile(1);
        if (ReplyCode == 0) {
            MarkSetEditMode = 2;
            ShowCurrentMarkSet();
            ResetMarkSetPanels();
            ShowCurrentMarkSetPage();
            return;
        }
        // It could not be read again: no set is loaded.
        MarkSetLoadFailed[PreviousMarkSet] = 1;
        MarkSetMenuRefresh = 1;
        CurrentMarkSet = 0;
    }
    // The page's values belong to no set.
    MarkSetChanged = 0;
    CurrentSetShortCode.clear();
    CurrentSetDescription.clear();
    LeaveWindow();
}

// ------------------------------------------------------------------ re-activation

bool frmMarkSet::ReactivateMarkSet(const QString &code)
{
    const qsizetype start = DeletedMarkSets.indexOf(QStringLiteral("»") + code + QStringLiteral("«"));
    // The description stands between the item's "§" and the next "¶".
    const qsizetype section = DeletedMarkSets.indexOf(QStringLiteral("§"), start);
    const qsizetype end = DeletedMarkSets.indexOf(QStringLiteral("¶"), start);
    QString description;
    if (section >= 0 && end > section)
        description = DeletedMarkSets.mid(section + 1, end - section - 1);
    if (description.isEmpty())
        description = QStringLiteral("Enter a New Description");
    if (!RoomForAnotherSet())
        return false;
    const int answer = vb::MsgBox(
        QStringLiteral("The code [") + code +
            QStringLiteral("] was used for a Mark Set that has been deleted. You may use this code only if you want "
                           "to re-activate this Mark Set.") +
            Blank + QStringLiteral("Do you want to re-activate: ") + code + QStringLiteral(" - ") + description +
            QStringLiteral("?"),
        vb::vbYesNo | vb::vbDefaultButton2 | vb::vbQuestion, QStringLiteral("RE-ACTIVATE a MARK SET"));
    if (answer != vb::vbYes)
        return false;

    // The item goes (from its "»" through its "¶"), the set comes back at the end of the list.
    qsizetype itemEnd = end >= 0 ? end + 1 : DeletedMarkSets.indexOf(QStringLiteral("»"), start + 1);
    if (itemEnd < 0)
        itemEnd = DeletedMarkSets.size();
    DeletedMarkSets.remove(start, itemEnd - start);
    ++MarkSetCount;
    CurrentMarkSet = MarkSetCount;
    AddNewSetRow(code, description);
    ResetMarkSetPanels();
    ++ClassChanged;
    MarkChanged();
    // The set keeps what its files hold; nothing of the page is written.
    MarkSetChanged = 0;
    SaveChangedClassData();
    LoadMarkSetIntoWindow(CurrentMarkSet);
    ShowCurrentMarkSetPage();
    return true;
}

} // namespace QZ07_98
