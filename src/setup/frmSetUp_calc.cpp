// The setup window's calculation and remarks page: the default calculation and weighting methods
// for new mark sets, round off, the text of a Zero! mark, the preset entry remarks and the class
// list options of mark entry. The 'Bump' marks frame on the page is in frmSetUp_bump.cpp.
#include "setup/frmSetUp.h"
#include "setup/setup_controls.h"

#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/validation.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"
#include "platform/simple_combo.h"
#include "ui/control_helpers.h"
#include "ui/option_groups.h"

namespace QZ07_98 {

namespace {

// Builds the calculation page, fills its controls from the shared defaults and writes them back.
// The Load and Show methods read globals such as DefaultCalcMethod, DefaultWeighting,
// DefaultRoundOff, ZeroMarkChoice and RemarkPresets into the controls. The Store methods copy the
// controls back into those globals. A blended method (option 3 or 4) forces Category Weight (1) at
// load, on click and at store, and ShowMethodChoice greys the other two weightings. Remarks are
// edited in place in cboRemarks: leaving the box validates the text and then renames or adds a
// remark, and the delete button removes one while at least one must remain.
constexpr int MaxRemarks = 15;
// Both limits also appear as the literal 15 in the remark messages below, so changing either
// constant means changing those strings too.
constexpr int ShortRemarkLength = 15;

const QString RemarksTitle = QStringLiteral("ENTRY REMARKS");
// These notes replace lblRoffStat's caption on each Round Off click; the one-decimal wording
// differs from the caption given in BuildCalcPage.
const QString RoundedToIntegers = QStringLiteral("Data is rounded to integer values (e.g. 65.852 -> 66).");
const QString RoundedToOneDecimal = QStringLiteral("Data is rounded to one decimal place (e.g. 65.852 -> 65.9).");


// Puts a new option at slot index of the array with an empty name and a fixed height of 285, and
// returns it so a caller can chain a call such as hide().
vb::OptionButton *AddOption(vb::ControlArray<vb::OptionButton> &array, int index, QWidget *parent,
                            const QString &caption, int left, int top, int width)
{
    auto *option = array.Add(index, new vb::OptionButton(parent, QString(), caption));
    vb::Move(option, left, top, width, 285);
    return option;
}

} // namespace

void frmSetUp::BuildCalcPage(vb::Panel3D *page)
{
    fraCalcMark = NewFrame(page, QStringLiteral("fraCalcMark"), QStringLiteral("Calculation Method"), 240, 420, 4335,
                           2460);
    // The slot index of each method option is the code that LoadMethodChoice selects and
    // StoreCalcChoices saves in DefaultCalcMethod, so slot 2 must keep its place even though it is
    // hidden.
    AddOption(optCalcMark, 0, fraCalcMark, QStringLiteral("Average"), 240, 270, 1800);
    AddOption(optCalcMark, 1, fraCalcMark, QStringLiteral("Median"), 240, 555, 1800);
    // Mode is a method of single entries and categories, never a default: its option stays hidden.
    AddOption(optCalcMark, 2, fraCalcMark, QStringLiteral("Mode - not used but don't delete"), 240, 270, 3000)->hide();
    // The blended methods form a second column at left 2160; clicking either moves the weighting
    // to Category Weight in optCalcMark_MouseUp.
    AddOption(optCalcMark, 3, fraCalcMark, QStringLiteral("Blended Modes"), 2160, 270, 2000);
    AddOption(optCalcMark, 4, fraCalcMark, QStringLiteral("Blended Medians"), 2160, 555, 2000);
    lblCalcNote = NoteLabel(
        fraCalcMark, QStringLiteral("lblCalcNote"),
        QStringLiteral("The overall mark or grade of a student is calculated using the selected method along with "
                       "the weighting option chosen in the frame below. Please see the help file (F1) for a "
                       "complete description of each method."),
        240, 900, 3975, 780);
    lblModeNote = NoteLabel(fraCalcMark, QStringLiteral("lblModeNote"),
                            QStringLiteral("Modal or 'Most Consistent' results are always calculated. Results are "
                                           "displayed when that Report Format is selected. "),
                            240, 1710, 3975, 600);

    fraEvalMode = NewFrame(page, QStringLiteral("fraEvalMode"), QStringLiteral("Weighting Method"), 240, 2940, 4335,
                           4380);
    // Index k of these arrays is both the optEvalMode slot and the DefaultWeighting value.
    const char *const weightings[3] = {"Entry Weight", "Category Weight", "Equal Weight"};
    const char *const weightingNotes[3] = {
        "A student's overall mark or grade is based on the weight (importance) of each entry. Category "
        "'Targets' are ignored.",
        "Entry weight is used within categories. Overall results are then calculated by combining category "
        "results in proportions (weighting) that you determine. ",
        "All entries are treated as equal. Except for a weight of zero (0), which deletes an entry from "
        "calculations, the weights of all entries are set to the same value."};
    // Each pass moves top down by 300 for the option, then the note's height, then a 90 gap: 270
    // becomes 1245, then 2415, then 3585, which is where chkAutoWeight is placed.
    const int noteHeights[3] = {585, 780, 780};
    int top = 270;
    for (int k = 0; k <= 2; ++k) {
        AddOption(optEvalMode, k, fraEvalMode, QString::fromLatin1(weightings[k]), 240, top, 3975);
        lblEvalNote.Add(k, NoteLabel(fraEvalMode, QString(), QString::fromUtf8(weightingNotes[k]), 540, top + 300,
                                     3675, noteHeights[k]));
        top += 300 + noteHeights[k] + 90;
    }
    chkAutoWeight = NewCheck(fraEvalMode, QStringLiteral("chkAutoWeight"), QStringLiteral("Weight = 'Out Of'"), 240,
                             top, 3975);
    lblAutoWeightNote = NoteLabel(fraEvalMode, QStringLiteral("lblAutoWeightNote"),
                                  QStringLiteral("An entry's 'out of' value is used as its default weight."), 540,
                                  top + 300, 3675, 390);

    fraZero = NewFrame(page, QStringLiteral("fraZero"), QStringLiteral("Display Zero (0) as ..."), 4695, 6780,
                       4200, 900);
    cboZero = new vb::ComboBox(fraZero, QStringLiteral("cboZero"), 2);
    vb::Move(cboZero, 240, 270, 1800, 315);
    lblZeroNote = NoteLabel(fraZero, QStringLiteral("lblZeroNote"), QStringLiteral("Applies to screen and printed reports."),
                            240, 630, 3840, 255);
    chkCalcRoff = NewCheck(page, QStringLiteral("chkCalcRoff"), QStringLiteral("Round Off"), 240, 7440, 4335);
    lblRoffStat = NoteLabel(page, QStringLiteral("lblRoffStat"),
                            QStringLiteral("Data is shown rounded to one decimal place"), 240, 7740, 4335, 285);

    fraRemarks = NewFrame(page, QStringLiteral("fraRemarks"), QStringLiteral("Entry Remarks"), 4695, 420, 4200, 3060);
    // The list is sorted, so SetListIndex(0) after a load or a delete selects the alphabetically
    // first remark, and the indexes found while editing are positions in that sorted order.
    cboRemarks = new vb::SimpleCombo(fraRemarks, QStringLiteral("cboRemarks"));
    cboRemarks->SetSorted(true);
    vb::Move(cboRemarks, 240, 300, 2040, 1860);
    cmdRmkDelete = NewButton(fraRemarks, QStringLiteral("cmdRmkDelete"), QStringLiteral("Delete Selected Remark"), 240,
                             2220, 2040, 375);
    lblRemarksNote = NoteLabel(fraRemarks, QStringLiteral("lblRemarksNote"),
                               QStringLiteral("Add remarks by replacing this one."), 2400, 300, 1680, 450);
    chkAllowLongRemarks = NewCheck(fraRemarks, QStringLiteral("chkAllowLongRemarks"),
                                   QStringLiteral("Allow Long Remarks"), 240, 2655, 2040);

    fraLType = NewFrame(page, QStringLiteral("fraLType"), QStringLiteral("Class List - Data Input"), 4695, 3540, 4200,
                        1140);
    lblLType = NewLabel(fraLType, QStringLiteral("lblLType"), QStringLiteral("Show"), 240, 300, 600, 255);
    AddOption(optLType, 0, fraLType, QStringLiteral("Names Only   "), 840, 270, 3240);
    AddOption(optLType, 1, fraLType, QStringLiteral("Names, Marks and Remarks"), 840, 555, 3240);
    chkEnterNext = NewCheck(fraLType, QStringLiteral("chkEnterNext"), QStringLiteral("[Enter] selects Next Name"), 240,
                            855, 3840);

    BuildBumpFrame(page);

    // Each handler captures its slot k, which lets optCalcMark_MouseUp recognise the blended
    // methods.
    optCalcMark.ForEach([this](int k, vb::OptionButton *o) { AfterMouseUp(o, this, [this, k] { optCalcMark_MouseUp(k); }); });
    optEvalMode.ForEach([this](int k, vb::OptionButton *o) { AfterMouseUp(o, this, [this, k] { optEvalMode_MouseUp(k); }); });
    connect(chkCalcRoff, &vb::CheckBox::Click, this, &frmSetUp::chkCalcRoff_Click);
    connect(vb::On(cboRemarks), &vb::ControlEvents::LostFocus, this, &frmSetUp::cboRemarks_LostFocus);
    connect(vb::On(cboRemarks), &vb::ControlEvents::KeyDown, this, &frmSetUp::cboRemarks_KeyDown);
    connect(vb::On(cboRemarks), &vb::ControlEvents::KeyPress, this, &frmSetUp::cboRemarks_KeyPress);
    connect(cmdRmkDelete, &vb::CommandButton::Click, this, &frmSetUp::cmdRmkDelete_Click);
    AfterMouseUp(chkAllowLongRemarks, this, [this] { chkAllowLongRemarks_MouseUp(); });
}

// The list holds ZeroMarkChoiceCount + 1 texts, indexes 0 through the count. A stored choice
// outside that range shows index 0: with a count of 3 there are four items, and a choice of 7
// selects item 0.
void frmSetUp::LoadZeroChoice()
{
    cboZero->Clear();
    for (int k = 0; k <= ZeroMarkChoiceCount; ++k)
        cboZero->AddItem(ZeroMarkTexts[k]);
    cboZero->SetListIndex(ZeroMarkChoice >= 0 && ZeroMarkChoice <= ZeroMarkChoiceCount ? ZeroMarkChoice : 0);
}

void frmSetUp::LoadNameSelection()
{
    // Any stored mode other than 1 selects Names Only.
    SelectOption(optLType, NameSelectionModeDefault == 1 ? 1 : 0);
    chkCalcRoff->SetValue(DefaultRoundOff == 1 ? vb::vbChecked : vb::vbUnchecked);
    // Until the box is first clicked, an unchecked Round Off shows the note of the page's design.
    lblRoffStat->SetCaption(DefaultRoundOff == 1 ? RoundedToIntegers
                                                 : QStringLiteral("Data is shown rounded to one decimal place"));
}

// When the default weighting is Category (1), a stored value of 2 is reset to 0 in the global
// itself. Only the value 1 checks the box, and StoreCalcChoices later saves only 0 or 1.
void frmSetUp::LoadWeightEqualsOutOf()
{
    if (DefaultWeighting == 1 && WeightEqualsOutOf == 2)
        WeightEqualsOutOf = 0;
    chkAutoWeight->SetValue(WeightEqualsOutOf == 1 ? vb::vbChecked : vb::vbUnchecked);
}

// Must run after the page is built. It can change the global DefaultWeighting before any Store
// call, and it ends by refreshing the highlighting.
void frmSetUp::LoadMethodChoice()
{
    // A method the group does not hold (a damaged file) selects nothing, as the hidden Mode does.
    SelectOption(optCalcMark, DefaultCalcMethod);
    // The selection is read back instead of DefaultCalcMethod, so a stored code that selected
    // nothing does not force the weighting.
    const int method = SelectedOption(optCalcMark);
    if (method == 3 || method == 4)
        DefaultWeighting = 1;
    SelectOption(optEvalMode, DefaultWeighting);
    ShowMethodChoice();
}

// In both groups the selected option is shown bold and red and the others plain black. For a
// blended method only Category Weight (slot 1) stays enabled.
void frmSetUp::ShowMethodChoice()
{
    auto show = [](const vb::ControlArray<vb::OptionButton> &group) {
        group.ForEach([](int, vb::OptionButton *o) {
            vb::SetFontBold(o, o->Value());
            vb::SetForeColor(o, o->Value() ? vb::vbRed : vb::vbBlack);
        });
    };
    show(optCalcMark);
    show(optEvalMode);
    const int method = SelectedOption(optCalcMark);
    const bool blended = method == 3 || method == 4;
    optEvalMode(0)->setEnabled(!blended);
    optEvalMode(2)->setEnabled(!blended);
}

void frmSetUp::optCalcMark_MouseUp(int index)
{
    // Category Weight is selected before the refresh, so a disabled Entry or Equal option is never
    // left as the selection.
    if (index == 3 || index == 4)
        SelectOption(optEvalMode, 1);
    ShowMethodChoice();
}

void frmSetUp::optEvalMode_MouseUp(int) { ShowMethodChoice(); }

void frmSetUp::chkCalcRoff_Click()
{
    // Runs after every click, so the caption follows the box's new value.
    lblRoffStat->SetCaption(chkCalcRoff->Value() == vb::vbChecked ? RoundedToIntegers : RoundedToOneDecimal);
}

// RemarkPresets is read from index 1, and at most MaxRemarks entries are loaded even if
// RemarkPresetCount is larger. Clearing m_lastRemark means a rejected first edit puts empty text
// back in the box.
void frmSetUp::ShowRemarkPresets()
{
    cboRemarks->Clear();
    for (int k = 1; k <= RemarkPresetCount && k <= MaxRemarks; ++k)
        cboRemarks->AddItem(RemarkPresets[k]);
    if (cboRemarks->ListCount() > 0)
        cboRemarks->SetListIndex(0);
    chkAllowLongRemarks->SetValue(AllowLongRemarks == 1 ? vb::vbChecked : vb::vbUnchecked);
    m_lastRemark.clear();
}

void frmSetUp::cboRemarks_LostFocus()
{
    // The focus also leaves the list when its page is switched away: it was checked as the page
    // button took the focus.
    if (!cboRemarks->isVisible())
        return;
    // The trimmed text is written back so the box shows exactly what will be stored.
    const QString typed = vb::Trim(cboRemarks->Text());
    if (typed != cboRemarks->Text())
        cboRemarks->SetText(typed);
    // With Allow Long Remarks unchecked, a 16-character remark is rejected; with it checked, this
    // test passes at any length.
    const bool tooLong = typed.size() > ShortRemarkLength && chkAllowLongRemarks->Value() != vb::vbChecked;
    if (typed.isEmpty() || tooLong) {
        vb::MsgBox(QStringLiteral("ENTRY REMARKS must have at least ONE") +
                       (typed.isEmpty() ? QStringLiteral(" character.")
                                        : QStringLiteral(" but NO MORE than 15 characters.")) +
                       QStringLiteral("\n\nPlease Re-Enter"),
                   vb::vbCritical, RemarksTitle);
        // The text returns to the last accepted remark and the focus stays, so the user cannot
        // leave the list with invalid text.
        cboRemarks->SetText(m_lastRemark);
        vb::SetFocus(cboRemarks);
        return;
    }
    QString checked = typed;
    // ValidateTextLine reports through the shared ReplyCode; a nonzero code keeps the focus here
    // without adding or renaming anything.
    ValidateTextLine(checked, 1, 0, QString(), 0);
    if (ReplyCode != 0) {
        vb::SetFocus(cboRemarks);
        return;
    }
    // Retyping a remark in other letters renames it.
    if (const int same = FindItemNoCase(cboRemarks, cboRemarks->Text()); same >= 0) {
        cboRemarks->SetList(same, typed);
        cboRemarks->SetListIndex(same);
        m_lastRemark = typed;
        return;
    }
    // When the list is full the new text is not added and m_lastRemark keeps its earlier value.
    if (cboRemarks->ListCount() >= MaxRemarks) {
        vb::MsgBox(QStringLiteral("Sorry!  The maximum number of ENTRY REMARKS is 15."), vb::vbCritical, RemarksTitle);
        return;
    }
    cboRemarks->AddItem(typed);
    m_lastRemark = typed;
}

void frmSetUp::cboRemarks_KeyDown(int &KeyCode, int)
{
    // Zeroing KeyCode keeps the Delete key from also editing the text while the selected remark
    // goes through the delete button's confirmation.
    if (KeyCode == vb::vbKeyDelete && cboRemarks->ListIndex() >= 0) {
        KeyCode = 0;
        cmdRmkDelete_Click();
    }
}

void frmSetUp::cboRemarks_KeyPress(int &KeyAscii)
{
    if (KeyAscii != vb::vbKeyReturn)
        return;
    // Enter is swallowed and turned into a Tab, so the focus moves on and cboRemarks_LostFocus
    // validates the text.
    KeyAscii = 0;
    vb::SendKeys(QStringLiteral("{TAB}"));
}

void frmSetUp::cmdRmkDelete_Click()
{
    const int chosen = cboRemarks->ListIndex();
    // The count is checked before the selection, so the last remaining remark is refused even when
    // nothing is selected.
    if (cboRemarks->ListCount() == 1) {
        vb::MsgBox(QStringLiteral("You may not delete [") + cboRemarks->List(0) + QStringLiteral("]\n\n") +
                       QStringLiteral("There MUST be at least one remark in this list!"),
                   vb::vbCritical, RemarksTitle);
        return;
    }
    if (chosen < 0)
        return;
    if (vb::MsgBox(QStringLiteral("Are you sure you want of delete: [") + cboRemarks->List(chosen) +
                       QStringLiteral("]"),
                   vb::vbYesNo | vb::vbQuestion, QStringLiteral("DELETE REMARK")) != vb::vbYes)
        return;
    cboRemarks->RemoveItem(chosen);
    // After a deletion the first remark in sorted order becomes the selection.
    cboRemarks->SetListIndex(0);
}

void frmSetUp::chkAllowLongRemarks_MouseUp()
{
    // The note appears only when the box becomes checked, not when it is cleared.
    if (chkAllowLongRemarks->Value() != vb::vbChecked)
        return;
    vb::MsgBox(QStringLiteral("Please note: HTML reports will display long remarks in full but 15 characters is the "
                              "limit on screen displays and printed reports."),
               vb::vbInformation, QStringLiteral("LONG REMARKS"));
}

void frmSetUp::StoreRemarkPresets()
{
    // CopyListedItems fills RemarkPresets from the list with MaxRemarks as its limit and returns
    // the count that is stored.
    RemarkPresetCount = CopyListedItems(cboRemarks, RemarkPresets, MaxRemarks);
    AllowLongRemarks = chkAllowLongRemarks->Value() == vb::vbChecked ? 1 : 0;
}

void frmSetUp::StoreCalcChoices()
{
    int method = SelectedOption(optCalcMark);
    // The hidden Mode (2), a missing selection or an unknown index is saved as Average (0).
    if (method > 4 || method == 2 || method < 0)
        method = 0;
    DefaultCalcMethod = int16_t(method);
    int weighting = SelectedOption(optEvalMode);
    if (weighting > 2 || weighting < 0)
        weighting = 0;
    // A blended method saves Category Weight whatever option is selected, which matches what
    // LoadMethodChoice restores.
    if (method == 3 || method == 4)
        weighting = 1;
    DefaultWeighting = int16_t(weighting);
    WeightEqualsOutOf = chkAutoWeight->Value() == vb::vbChecked ? 1 : 0;
}

void frmSetUp::StoreZeroChoice()
{
    // With nothing selected, index 0 is saved. The text and the code come from the same index of
    // ZeroMarkTexts and ZeroMarkCodes.
    const int choice = cboZero->ListIndex() >= 0 ? cboZero->ListIndex() : 0;
    ZeroMarkChoice = int16_t(choice);
    ZeroMarkText = ZeroMarkTexts[choice];
    ZeroMarkCode = ZeroMarkCodes[choice];
}

} // namespace QZ07_98
