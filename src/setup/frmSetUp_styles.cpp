// The setup window's letter styles page: the style (as typed, initial capitals or capitals) of
// fourteen kinds of text, applied at once to the open class and its mark set on request; the
// default school and teacher names of new classes; the status labels of loaned items.
#include "setup/frmSetUp.h"
#include "setup/setup_controls.h"

#include "core/class_file.h"
#include "core/class_tables.h"
#include "core/mark_file.h"
#include "core/markset_tables.h"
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

// Describes one of the fourteen style items: its option caption, the group heading it sits under,
// and where its style is kept.
struct StyleItemInfo {
    const char *caption;
    int group;       // index into kGroups
    int16_t *styles; // the settings table and slot that keep the item's style
    // Index within the table named by `styles`.
    int slot;
};

// A heading is placed before each run of items that share a group number.
const char *const kGroups[5] = {"Class Description", "Student Data", "Entries", "Mark Set (Subj, Term etc.)",
                                "Loaned Items"};

// Slot 0 is empty so that item numbers match the option indexes 1 to 14 and the constants below.
// "Categories" is shown under the mark set heading but keeps its style in EntryLetterStyles slot
// 3.
const StyleItemInfo kItems[15] = {
    {nullptr, 0, nullptr, 0},
    {"School Name", 0, HeadingLetterStyles, 1},
    {"Class Heading", 0, HeadingLetterStyles, 2},
    {"Teacher's Name", 0, HeadingLetterStyles, 3},
    {"Last Name", 1, NameLetterStyles, 1},
    {"First Name", 1, NameLetterStyles, 2},
    {"Code Name", 1, NameLetterStyles, 6},
    {"Notes", 1, NameLetterStyles, 9},
    {"Entry Title", 2, EntryLetterStyles, 1},
    {"Section Heading", 2, EntryLetterStyles, 2},
    {"Categories", 3, EntryLetterStyles, 3},
    {"Description", 3, MarkSetLetterStyles, 1},
    {"Title/Description", 4, MarkSetLetterStyles, 2},
    {"Author/Publisher", 4, MarkSetLetterStyles, 3},
    {"Identification", 4, MarkSetLetterStyles, 4},
};

constexpr int SchoolItem = 1, TeacherItem = 3, LastNameItem = 4, StatusItem = 14;
constexpr int MaxStatusLabels = 10;
constexpr int MaxStatusLength = 12;
constexpr int MaxSchoolNameLength = 28;
// Every heading and every option takes one row. With fourteen items and five headings that is 19
// rows, which is the height of the item holder.
constexpr int StyleRowHeight = 300;
const QString LoanedItemsTitle = QStringLiteral("LOANED ITEMS");

// The items whose texts "Update:" can restyle in the open class and its mark set.
bool CanApply(int item) { return (item >= 1 && item <= 6) || item == 8 || item == 10 || item == 11; }

// The text in the letter style (the Mc / Mac rule for last names only).
QString Styled(const QString &text, int style, int mcRule = 0)
{
    // ProperCaseName leaves its result in the shared WorkText, so each call overwrites the one
    // before it.
    ProperCaseName(text, int16_t(style), int16_t(mcRule));
    return WorkText;
}

// A box's text that the line check refuses (a comma, a quotation mark or a non-printable
// character), found without a message: cleaning it would change it.
bool RefusedLine(const QString &text)
{
    QString probe = text;
    // Mode 1 is used to clean a copy of the text. Any difference from the original means the line
    // check refuses it: "Smith, J" loses its comma and is refused.
    ValidateTextLine(probe, 0, 0, QString(), 1);
    return probe != text;
}

// A default name trimmed and styled back into its box; a refused name keeps the focus in the box,
// as typed, so that it is corrected before the box is left.
void CheckDefaultName(vb::TextBox *box, int style)
{
    // A hidden box, as when the page is switched away, is not checked.
    if (!box->isVisible())
        return;
    QString text = Styled(vb::Trim(box->Text()), style);
    ValidateTextLine(text, 0, 0, QString(), 0);
    // On refusal the styled text is not written back, so the box keeps what was typed.
    if (ReplyCode != 0) {
        vb::SetFocus(box);
        return;
    }
    box->SetText(text);
}

} // namespace

void frmSetUp::BuildStylesPage(vb::Panel3D *page)
{
    // One holder, so that the fourteen items exclude one another across their group labels.
    QWidget *items = NewOptionHolder(page, QStringLiteral("fraLSItem"), 240, 420, 2400, 19 * StyleRowHeight);
    // `row` counts heading and item rows together in the holder.
    int row = 0;
    int group = -1;
    QHash<int, int> itemTop;
    for (int i = 1; i <= 14; ++i) {
        if (kItems[i].group != group) {
            group = kItems[i].group;
            vb::Label *heading = lblLSGroup.Add(group, NewLabel(items, QString(), QString::fromLatin1(kGroups[group]), 0,
                                                                row * StyleRowHeight + 30, 2400, 255));
            vb::SetFontBold(heading, true);
            ++row;
        }
        auto *option = optLSItem.Add(i, new vb::OptionButton(items, QString(), QString::fromLatin1(kItems[i].caption)));
        vb::Move(option, 240, row * StyleRowHeight, 2160, 285);
        // Records each item's top in page coordinates so that boxes can be placed beside it. The
        // school item on row 1 gets 720; the status item on row 18 gets 5820, so statusTop is
        // 5805.
        itemTop.insert(i, 420 + row * StyleRowHeight);
        connect(option, &vb::OptionButton::Click, this, [this, i] { optLSItem_Click(i); });
        ++row;
    }

    txtDfltSchool = EntryBox(page, QStringLiteral("txtDfltSchool"), 2760, itemTop[SchoolItem] - 15, 3000, 315);
    txtDfltSchool->SetMaxLength(MaxSchoolNameLength);
    txtDfltTeacher = EntryBox(page, QStringLiteral("txtDfltTeacher"), 2760, itemTop[TeacherItem] - 15, 3000, 315);
    const int statusTop = itemTop[StatusItem] - 15;
    cboTBStat = new vb::SimpleCombo(page, QStringLiteral("cboTBStat"));
    // The list is sorted, so a label that is added or restyled may move away from the position it
    // had.
    cboTBStat->SetSorted(true);
    vb::Move(cboTBStat, 2760, statusTop, 1920, 2130);
    vb::EnterMovesToNextField(cboTBStat);
    cmdTBStatDelete = NewButton(page, QStringLiteral("cmdTBStatDelete"), QStringLiteral("Delete"), 4800, statusTop, 960,
                                375);
    lblTBStatNote = NoteLabel(page, QStringLiteral("lblTBStatNote"),
                              QStringLiteral("These labels may be used in the 'Status' column of text book lists. Add "
                                             "to the list by replacing the current label."),
                              4800, statusTop + 480, 4095, 660);

    fraLStyleSet = NewFrame(page, QStringLiteral("fraLStyleSet"), QStringLiteral("STYLE: "), 6000, 420, 2895, 3360);
    const char *const styles[3] = {"LeAVe aS TYpeD", "Initial Uppercase", "UPPERCASE"};
    // Option s stands for the stored style value s.
    for (int s = 0; s <= 2; ++s) {
        auto *option = optLStyleSet.Add(s, new vb::OptionButton(fraLStyleSet, QString(), QString::fromLatin1(styles[s])));
        vb::Move(option, 240, 300 + s * 300, 2415, 285);
        connect(option, &vb::OptionButton::Click, this, [this, s] { optLStyleSet_Click(s); });
    }
    lblLStyleNote = NoteLabel(fraLStyleSet, QStringLiteral("lblLStyleNote"),
                              QStringLiteral("Click a field (below); then, select the 'Style' (left) for that field.."),
                              240, 1290, 2415, 645);
    lblApplyNote = NoteLabel(fraLStyleSet, QStringLiteral("lblApplyNote"),
                             QStringLiteral("Update the current class/Mark Set to the new 'Style'."), 240, 2025, 2415,
                             450);
    cmdApplyStyle = NewButton(fraLStyleSet, QStringLiteral("cmdApplyStyle"), QStringLiteral("Apply"), 240, 2580, 2415,
                              420);
    // Stays disabled until an item that can be applied is given a nonzero style.
    cmdApplyStyle->setEnabled(false);

    connect(cmdApplyStyle, &vb::CommandButton::Click, this, &frmSetUp::cmdApplyStyle_Click);
    connect(vb::On(txtDfltSchool), &vb::ControlEvents::LostFocus, this, &frmSetUp::txtDfltSchool_LostFocus);
    connect(vb::On(txtDfltTeacher), &vb::ControlEvents::LostFocus, this, &frmSetUp::txtDfltTeacher_LostFocus);
    connect(vb::On(cboTBStat), &vb::ControlEvents::LostFocus, this, &frmSetUp::cboTBStat_LostFocus);
    connect(cmdTBStatDelete, &vb::CommandButton::Click, this, &frmSetUp::cmdTBStatDelete_Click);
}

void frmSetUp::LoadLetterStyles()
{
    // ItemStyles is the working copy the page edits. The settings tables change only when
    // StoreLetterStyles copies it back.
    for (int i = 1; i <= 14; ++i)
        ItemStyles[i] = kItems[i].styles[kItems[i].slot];
    // Item 1 is chosen as if clicked, also when it is chosen already.
    if (optLSItem(1)->Value())
        optLSItem_Click(1);
    else
        optLSItem(1)->SetValue(true);
}

void frmSetUp::StoreLetterStyles()
{
    for (int i = 1; i <= 14; ++i)
        kItems[i].styles[kItems[i].slot] = ItemStyles[i];
}

void frmSetUp::optLSItem_Click(int index)
{
    StyleItem = index;
    const QString caption = QString::fromLatin1(kItems[index].caption);
    fraLStyleSet->SetCaption(QStringLiteral("STYLE: ") + caption);
    cmdApplyStyle->SetCaption(QStringLiteral("Update: ") + caption);
    // A stored style outside 0 to 2 shows as the first option, but ItemStyles keeps the stored
    // value until a style is clicked.
    const int style = ItemStyles[index] >= 0 && ItemStyles[index] <= 2 ? ItemStyles[index] : 0;
    optLStyleSet(style)->SetValue(true);
    // For example, Notes (item 7) never enables Update, and neither does any item whose style is
    // 0.
    cmdApplyStyle->setEnabled(ItemStyles[index] != 0 && CanApply(index));
}

// Besides storing the choice, this restyles at once the texts the page itself shows: the default
// names, or every status label.
void frmSetUp::optLStyleSet_Click(int index)
{
    ItemStyles[StyleItem] = int16_t(index);
    if (StyleItem == SchoolItem) {
        txtDfltSchool->SetText(Styled(txtDfltSchool->Text(), index));
    } else if (StyleItem == TeacherItem) {
        txtDfltTeacher->SetText(Styled(txtDfltTeacher->Text(), index));
    } else if (StyleItem == StatusItem) {
        for (int k = 0; k < cboTBStat->ListCount(); ++k)
            cboTBStat->SetList(k, Styled(cboTBStat->List(k), index));
        // Selects the first entry again after the list has been rewritten.
        if (cboTBStat->ListCount() > 0)
            cboTBStat->SetListIndex(0);
    }
    cmdApplyStyle->setEnabled(index != 0 && CanApply(StyleItem));
}

void frmSetUp::cmdApplyStyle_Click()
{
    // Restyles the open class data in place and then writes the files that hold it.
    const int style = ItemStyles[StyleItem];
    auto restyle = [style](QString &text, int mcRule = 0) { text = Styled(text, style, mcRule); };
    switch (StyleItem) {
    case 1:
        restyle(SchoolName);
        break;
    case 2:
        restyle(ClassHeading);
        break;
    case 3:
        restyle(ClassTeacher);
        break;
    case 4:
    case 5:
    case 6: {
        QString *names = StyleItem == LastNameItem ? StudentLastNames
                         : StyleItem == 5          ? StudentFirstNames
                                                   : StudentCodeNames;
        // Stops at StudentStride as well as at StudentCount.
        for (int s = 1; s <= StudentCount && s < StudentStride; ++s)
            restyle(names[s], StyleItem == LastNameItem ? 1 : 0);
        break;
    }
    case 8:
        // Without entries the mark file is neither restyled nor written.
        if (EntryCount > 0) {
            for (int e = 1; e <= EntryCount; ++e)
                restyle(EntryTitles[e]);
            SaveMarkFile();
        }
        break;
    case 10:
        for (int c = 1; c <= CategoryCount; ++c)
            restyle(CategoryNames[c]);
        for (int c = 1; c <= MasterCategoryCount; ++c)
            restyle(MasterCategories[c]);
        for (int e = 1; e <= EntryCount; ++e)
            restyle(EntryCategories[e]);
        SaveMarkFile();
        break;
    case 11:
        for (int m = 1; m <= MarkSetCount; ++m)
            restyle(MarkSetTable[2 * MarkSetStride + m]);
        break;
    default:
        break;
    }
    // Items 1 to 6 and 11 write the class file; items 8 and 10 write only the mark file.
    if ((StyleItem >= 1 && StyleItem <= 6) || StyleItem == 11)
        SaveClassFile();
    // The same restyle is not offered again until a style is clicked once more.
    cmdApplyStyle->setEnabled(false);
}

void frmSetUp::txtDfltSchool_LostFocus() { CheckDefaultName(txtDfltSchool, ItemStyles[SchoolItem]); }

void frmSetUp::txtDfltTeacher_LostFocus() { CheckDefaultName(txtDfltTeacher, ItemStyles[TeacherItem]); }

void frmSetUp::LoadDefaultNames()
{
    txtDfltSchool->SetText(DefaultSchoolName);
    txtDfltTeacher->SetText(DefaultTeacherName);
}

// A name the line check refuses would break the settings file's comma-separated line: the
// setting then keeps its value.
void frmSetUp::StoreDefaultNames()
{
    if (!RefusedLine(txtDfltSchool->Text()))
        DefaultSchoolName = txtDfltSchool->Text();
    if (!RefusedLine(txtDfltTeacher->Text()))
        DefaultTeacherName = txtDfltTeacher->Text();
}

void frmSetUp::LoadStatusLabels()
{
    // At most ten labels are loaded. The tag is emptied because it holds the last label accepted
    // in the box, which is restored after a length error.
    cboTBStat->Clear();
    for (int k = 1; k <= LoanStatusCount && k <= MaxStatusLabels; ++k)
        cboTBStat->AddItem(LoanStatusLabels[k]);
    if (cboTBStat->ListCount() > 0)
        cboTBStat->SetListIndex(0);
    vb::SetTag(cboTBStat, QString());
}

void frmSetUp::cboTBStat_LostFocus()
{
    // Checked as the focus left it, not again when its page is switched away.
    if (!cboTBStat->isVisible())
        return;
    // The untrimmed text is kept so that the search below can find the entry as it was typed.
    const QString typed = cboTBStat->Text();
    QString label = vb::Trim(typed);
    // The length is judged after trimming. A failure puts back the last accepted label, which is
    // empty after loading.
    if (label.isEmpty() || label.size() > MaxStatusLength) {
        vb::MsgBox(QStringLiteral("STATUS LABELS must have at least ONE\nbut NO MORE than 12 characters.\n\nPlease "
                                  "Re-Enter"),
                   vb::vbCritical, LoanedItemsTitle);
        cboTBStat->SetText(vb::TagOf(cboTBStat));
        vb::SetFocus(cboTBStat);
        return;
    }
    // The label is styled before the line check, so the check sees the text that would be stored.
    label = Styled(label, ItemStyles[StatusItem]);
    ValidateTextLine(label, 0, 0, QString(), 0);
    if (ReplyCode != 0) {
        vb::SetFocus(cboTBStat);
        return;
    }
    // A case-insensitive match replaces that entry instead of adding a new one. For example, with
    // Initial Uppercase, typing "lost" over "LOST" gives "Lost".
    if (const int same = FindItemNoCase(cboTBStat, typed); same >= 0) {
        cboTBStat->SetList(same, label);
        cboTBStat->SetListIndex(same);
        vb::SetTag(cboTBStat, label);
        return;
    }
    // A label that does not match any entry is refused once ten are listed.
    if (cboTBStat->ListCount() >= MaxStatusLabels) {
        vb::MsgBox(QStringLiteral("Sorry!  The maximum number of Status Labels is 10."), vb::vbCritical,
                   LoanedItemsTitle);
        return;
    }
    cboTBStat->AddItem(label);
    vb::SetTag(cboTBStat, label);
}

void frmSetUp::cmdTBStatDelete_Click()
{
    if (cboTBStat->ListCount() == 1) {
        vb::MsgBox(QStringLiteral("You may not delete [") + cboTBStat->List(0) + QStringLiteral("]\n\n") +
                       QStringLiteral("There MUST be at least one code in this list!"),
                   vb::vbCritical, QStringLiteral("STATUS CODE ERROR"));
        return;
    }
    // With nothing selected, nothing is deleted and no question is asked.
    const int chosen = cboTBStat->ListIndex();
    if (chosen < 0)
        return;
    if (vb::MsgBox(QStringLiteral("Are you sure you want of delete: [") + cboTBStat->List(chosen) + QStringLiteral("]"),
                   vb::vbYesNo | vb::vbQuestion, QStringLiteral("DELETE STATUS CODE")) != vb::vbYes)
        return;
    cboTBStat->RemoveItem(chosen);
    // The first entry is selected after the removal so that the box is not left showing the
    // deleted label.
    cboTBStat->SetListIndex(0);
}

void frmSetUp::StoreStatusLabels()
{
    // Only the listed labels are kept, at most ten, and the count returned becomes
    // LoanStatusCount.
    LoanStatusCount = CopyListedItems(cboTBStat, LoanStatusLabels, MaxStatusLabels);
}

} // namespace QZ07_98
