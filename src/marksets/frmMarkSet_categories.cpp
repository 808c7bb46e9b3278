// The categories frame of the mark-set window: the loaded set's categories with their targets and
// total, typing, respelling and deleting a category, the default category, the word used for
// categories, and the teacher's master category list from which categories are dragged in.
#include "marksets/frmMarkSet.h"

#include "core/class_tables.h"
#include "core/level_tables.h"
#include "core/mark_file.h"
#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/validation.h"
#include "platform/dragdrop.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"
#include "platform/textfile.h"

#include <algorithm>

namespace QZ07_98 {

namespace {

// Tags written to DragSource. Drops on the category list take master items, and drops on the trash
// delete from whichever list the drag began on.
constexpr int16_t FromMasterList = 123;
constexpr int16_t FromCategoryList = 987;
// Most items the master list holds; AddToMasterList refuses more, and StoreMasterList copies at
// most this many.
constexpr int MaxMasterCategories = 50;

// Targets show with one decimal and at least one digit before it, so 7 shows as 7.0 and 60.5 as
// 60.5.
QString TargetText(float target) { return vb::Format(target, QStringLiteral("###0.0")); }

// BONUS and [ALL] are compared in upper case, so bonus or Bonus is refused as well.
bool IsReservedCategory(const QString &name)
{
    const QString key = vb::UCase(name);
    return key == QLatin1String("BONUS") || key == QLatin1String("[ALL]");
}

} // namespace

// ------------------------------------------------------------------ events of the frame

void frmMarkSet::ConnectCategoriesFrame()
{
    // Clicks raised while code fills the frame (m_filling true) are ignored, so only a choice by
    // the user changes the word.
    connect(cboCatHead, &vb::ComboBox::Click, this, [this] {
        if (!m_filling)
            cboCatHead_Click();
    });
    connect(cmdCSCatDflt, &vb::CommandButton::Click, this, &frmMarkSet::cmdCSCatDflt_Click);

    connect(vb::On(lstCSCat), &vb::ControlEvents::MouseDown, this, [this](int button, int, float x, float y) {
        if (button == vb::vbLeftButton)
            lstCSCat_MouseDown(x, y);
    });
    connect(lstCSCat, &vb::ListBox::DblClick, this, &frmMarkSet::lstCSCat_DblClick);
    connect(vb::On(lstCSCat), &vb::ControlEvents::KeyDown, this,
            [this](int &KeyCode, int) { lstCSCat_KeyDown(KeyCode); });
    connect(vb::On(lstCSCat), &vb::ControlEvents::DragDrop, this, [this] { lstCSCat_DragDrop(); });

    // Enter moves on to the next field and focus selects the whole text, so typing replaces a name
    // or a target.
    for (vb::TextBox *box : {txtCatName, txtCatVal}) {
        vb::EnterMovesToNextField(box);
        connect(vb::On(box), &vb::ControlEvents::GotFocus, box, [box] { box->selectAll(); });
        // Any drop on either box takes the master list's selected categories.
        connect(vb::On(box), &vb::ControlEvents::DragDrop, this, [this] { AddFromMasterList(); });
    }
    connect(vb::On(txtCatName), &vb::ControlEvents::KeyDown, this,
            [this](int &KeyCode, int) { txtCatName_KeyDown(KeyCode); });
    // A box's text is checked and stored only when the box loses focus; nothing is taken while
    // typing.
    connect(vb::On(txtCatName), &vb::ControlEvents::LostFocus, this, &frmMarkSet::txtCatName_LostFocus);
    connect(vb::On(txtCatVal), &vb::ControlEvents::LostFocus, this, &frmMarkSet::txtCatVal_LostFocus);

    // Multi-select lets one drop or double click take several master categories.
    lstMstrCat->SetMultiSelect(1);
    connect(vb::On(lstMstrCat), &vb::ControlEvents::MouseDown, this, [this](int button, int, float x, float y) {
        if (button == vb::vbLeftButton)
            lstMstrCat_MouseDown(x, y);
    });
    connect(lstMstrCat, &vb::ListBox::DblClick, this, &frmMarkSet::lstMstrCat_DblClick);
    connect(vb::On(lstMstrCat), &vb::ControlEvents::KeyDown, this,
            [this](int &KeyCode, int) { lstMstrCat_KeyDown(KeyCode); });
    connect(vb::On(imgMCLTrash), &vb::ControlEvents::DragDrop, this, [this] { imgMCLTrash_DragDrop(); });
    connect(vb::On(lblMCLDelete), &vb::ControlEvents::DragDrop, this, [this] { lblMCLDelete_DragDrop(); });
}

// Event coordinates come in twips and are turned into pixels, then mapped from the list to its
// viewport, where indexAt looks. A press off every row returns the list's current index instead.
int frmMarkSet::PressedRow(const vb::ListBox *list, float x, float y)
{
    const QPoint p(int(x / vb::TwipsPerPixel), int(y / vb::TwipsPerPixel));
    const QModelIndex at = list->indexAt(list->viewport()->mapFrom(list, p));
    return at.isValid() ? at.row() : list->ListIndex();
}

// ------------------------------------------------------------------ filling the frame

void frmMarkSet::FillCategoryList(int16_t selectFlag)
{
    m_filling = true;
    lstCSCat->Clear();
    // A set with no categories gets Misc. as its one category, so the list and the default always
    // have a name to show.
    if (CategoryCount == 0) {
        lstCSCat->AddItem(QStringLiteral("Misc."));
        CategoryCount = 1;
        CategoryNames[1] = QStringLiteral("Misc.");
        lstCSCat->SetListIndex(0);
    } else {
        // Each line reads name (target), and line i - 1 stands for category i.
        for (int i = 1; i <= CategoryCount && i <= MaxCategories; ++i)
            lstCSCat->AddItem(CategoryNames[i] + QStringLiteral(" (") + vb::NumberText(CategoryWeights[i]) +
                              QStringLiteral(")"));
    }
    // With selectFlag 1 the total is refreshed and the default category is selected and shown in
    // the boxes. If no category bears the default's exact name, the first category becomes the
    // default.
    if (selectFlag == 1) {
        UpdateTargetTotal();
        int found = 0;
        for (int i = 1; i <= CategoryCount && i <= MaxCategories && found == 0; ++i)
            if (CategoryNames[i] == DefaultCategory)
                found = i;
        if (found == 0) {
            DefaultCategory = CategoryNames[1];
            found = 1;
        }
        lstCSCat->SetListIndex(found - 1);
        ShowCategoryInBoxes(found);
    }
    lblCSCatDflt->SetCaption(QStringLiteral("Default ") + CategoryWordOf(2) + QStringLiteral(".: ") + DefaultCategory);
    lblCSCatDflt->show();
    cmdCSCatDflt->SetCaption(QStringLiteral("Make [") + vb::DataCaption(DefaultCategory) + QStringLiteral("] the default ") +
                             vb::LCase(CategoryWordOf(0)) + QStringLiteral("."));
    m_filling = false;
}

void frmMarkSet::UpdateTargetTotal()
{
    // BONUS, in any case of letters, is left out of the total. For example, Tests 60, Labs 40 and
    // Bonus 5 give a total of 100.0.
    TargetTotal = 0;
    for (int i = 1; i <= CategoryCount && i <= MaxCategories; ++i)
        if (vb::UCase(CategoryNames[i]) != QLatin1String("BONUS"))
            TargetTotal += CategoryWeights[i];
    lblCatVal->SetCaption(QStringLiteral("(Total: ") + TargetText(TargetTotal) + QStringLiteral(")"));
}

void frmMarkSet::CheckTargets()
{
    UpdateTargetTotal();
    // The total is refreshed either way; the warning shows only under WeightingMethod 1.
    if (TargetTotal == 0 && WeightingMethod == 1)
        vb::MsgBox(QStringLiteral("The total Target in all categories is zero (0).") + Blank +
                       QStringLiteral("Until at least one Target is greater than 0, the only CALCULATION MODE "
                                      "available is 'Entry Weight'."),
                   vb::vbInformation, QStringLiteral("Target Check"));
}

// The name and target boxes show category k; both remember what they show.
void frmMarkSet::ShowCategoryInBoxes(int category)
{
    ShowRemembered(txtCatName, CategoryNames[category]);
    ShowRemembered(txtCatVal, TargetText(CategoryWeights[category]));
}

// The name box holds 8 characters, so a longer name loaded from a file shows cut. While the box
// still shows that cut name, it stands for the whole name it remembers.
QString frmMarkSet::CategoryInNameBox() const
{
    const QString shown = txtCatName->Text();
    const QString remembered = vb::TagOf(txtCatName);
    // Example: remembered Assignments while the box shows Assignme returns Assignments. Once the
    // user types anything else, the shown text wins.
    if (remembered.size() > txtCatName->maxLength() && shown == remembered.left(txtCatName->maxLength()))
        return vb::Trim(remembered);
    return vb::Trim(shown);
}

// The category whose name equals name without regard to case; 0 when none does.
int frmMarkSet::FindCategory(const QString &name) const
{
    // Returns the first match, so the lowest-numbered category with that name in any case is
    // found.
    const QString key = vb::UCase(name);
    for (int i = 1; i <= CategoryCount && i <= MaxCategories; ++i)
        if (vb::UCase(CategoryNames[i]) == key)
            return i;
    return 0;
}

// The default button offers the named category; bold and enabled only when offer is true.
void frmMarkSet::ShowDefaultButton(const QString &name, bool offer)
{
    cmdCSCatDflt->SetCaption(QStringLiteral("Make [") + vb::DataCaption(name) + QStringLiteral("] the default ") +
                             vb::LCase(CategoryWordOf(0)) + QStringLiteral("."));
    vb::SetFontBold(cmdCSCatDflt, offer);
    cmdCSCatDflt->setEnabled(offer);
}

// ------------------------------------------------------------------ the word for categories

void frmMarkSet::cboCatHead_Click()
{
    // ListIndex picks the word. UserConfigChanged rises only when the choice differs from
    // CategoryWord, and the captions are rewritten either way.
    const int word = cboCatHead->ListIndex();
    if (word >= 0 && word != CategoryWord) {
        CategoryWord = int16_t(word);
        ++UserConfigChanged;
    }
    const QString singular = CategoryWordOf(0), lowerSingular = vb::LCase(singular);
    optSubjWt(1)->SetCaption(singular);
    lblCatHelp->SetCaption(QStringLiteral("Create new ") + vb::LCase(CategoryWordOf(1)) +
                           QStringLiteral(" by replacing the one in the Description box or by dragging from the "
                                          "Master List."));
    lblMCLDelete->SetCaption(QStringLiteral("Drag a ") + lowerSingular + QStringLiteral(" here to delete it."));
    // With an empty name box the button offers to set the default; otherwise it names the category
    // the box shows.
    const QString name = CategoryInNameBox();
    cmdCSCatDflt->SetCaption(name.isEmpty() ? QStringLiteral("Set the default ") + lowerSingular + QStringLiteral(".")
                                            : QStringLiteral("Make [") + vb::DataCaption(name) + QStringLiteral("] the default ") +
                                                  lowerSingular + QStringLiteral("."));
    lblCSCatDflt->SetCaption(QStringLiteral("Default ") + CategoryWordOf(2) + QStringLiteral(".: ") + DefaultCategory);
}

// ------------------------------------------------------------------ the category list

void frmMarkSet::cmdCSCatDflt_Click()
{
    // The selected line row stands for category row + 1; no selection, or a line past the
    // categories, does nothing.
    const int row = lstCSCat->ListIndex();
    if (row < 0 || row >= CategoryCount)
        return;
    DefaultCategory = CategoryNames[row + 1];
    ShowRemembered(txtCatName, DefaultCategory);
    ++MarkSetChanged;
    MarkChanged();
    lblCSCatDflt->SetCaption(QStringLiteral("Default ") + CategoryWordOf(2) + QStringLiteral(".: ") + DefaultCategory);
    lblCSCatDflt->show();
    // The category is now the default, so the button is dimmed until another category is picked.
    ShowDefaultButton(DefaultCategory, false);
}

void frmMarkSet::lstCSCat_MouseDown(float x, float y)
{
    const int row = PressedRow(lstCSCat, x, y);
    // A press that gives no row clears the button's offer and starts no drag.
    if (row < 0) {
        cmdCSCatDflt->SetCaption(QStringLiteral("Set the default ") + vb::LCase(CategoryWordOf(0)) +
                                 QStringLiteral("."));
        cmdCSCatDflt->setEnabled(false);
        vb::SetFontBold(cmdCSCatDflt, false);
        return;
    }
    // Only lines within CategoryCount stand for a category. The selection is set with m_filling
    // raised, and the default button is offered only for a category that is not already the
    // default.
    if (row < CategoryCount) {
        ShowCategoryInBoxes(row + 1);
        m_filling = true;
        lstCSCat->SetListIndex(row);
        m_filling = false;
        ShowDefaultButton(CategoryNames[row + 1], CategoryNames[row + 1] != DefaultCategory);
    }
    // Any press on a non-empty list starts a drag, so a category can be dropped on the trash to
    // delete it.
    if (lstCSCat->ListCount() > 0) {
        DragSource = FromCategoryList;
        vb::Drag(lstCSCat);
    }
}

void frmMarkSet::lstCSCat_KeyDown(int &KeyCode)
{
    // Delete removes the category the name box shows, not the pressed line; setting KeyCode to 0
    // consumes the key.
    if (KeyCode == vb::vbKeyDelete && !vb::Trim(txtCatName->Text()).isEmpty()) {
        KeyCode = 0;
        DeleteCategory();
    }
}

void frmMarkSet::lstCSCat_DragDrop()
{
    if (DragSource == FromMasterList)
        AddFromMasterList();
}

// The current category is copied into the master list, or its master item updated.
void frmMarkSet::lstCSCat_DblClick()
{
    // The name comes from CategoryInNameBox, so a name shown cut is stored whole.
    if (lstMstrCat->ListCount() < MaxMasterCategories)
        AddToMasterList(CategoryInNameBox(), txtCatVal->Text());
}

// ------------------------------------------------------------------ the name box

void frmMarkSet::txtCatName_KeyDown(int &KeyCode)
{
    // Same rule as the category list: Delete with a name in the box deletes that category.
    if (KeyCode == vb::vbKeyDelete && !vb::Trim(txtCatName->Text()).isEmpty()) {
        KeyCode = 0;
        DeleteCategory();
    }
}

void frmMarkSet::txtCatName_LostFocus()
{
    // refuse puts back the last accepted name from the tag and keeps focus in the box.
    auto refuse = [this] {
        txtCatName->SetText(vb::TagOf(txtCatName));
        KeepFocus(txtCatName);
    };
    QString typed = CategoryInNameBox();
    if (IsReservedCategory(typed)) {
        vb::MsgBox(QStringLiteral("Sorry! ") + typed + QStringLiteral(" is a reserved category name."), vb::vbCritical,
                   QStringLiteral("RESERVED CATEGORY"));
        refuse();
        return;
    }
    if (typed.isEmpty()) {
        refuse();
        return;
    }
    // ProperCaseName leaves its result in WorkText, and ValidateTextLine reports a bad line
    // through a nonzero ReplyCode.
    ProperCaseName(typed, EntryLetterStyles[3], 0);
    typed = WorkText;
    ValidateTextLine(typed, 0, 0, QString(), 0);
    txtCatName->SetText(typed);
    if (ReplyCode != 0) {
        refuse();
        return;
    }

    // The name of a category as it stands: nothing to change, but the set counts as changed.
    for (int i = 1; i <= CategoryCount && i <= MaxCategories; ++i) {
        if (CategoryNames[i] == typed) {
            vb::SetTag(txtCatName, typed);
            ++MarkSetChanged;
            MarkChanged();
            return;
        }
    }

    // Another spelling of category k. The entries filed under it may take the new spelling too.
    if (const int k = FindCategory(typed)) {
        const QString key = vb::UCase(typed);
        auto respelled = [&key, &typed](int entry) {
            return vb::UCase(EntryCategories[entry]) == key && EntryCategories[entry] != typed;
        };
        bool askFirst = false;
        for (int e = 1; EntryCount > 1 && e <= EntryCount && !askFirst; ++e)
            askFirst = respelled(e);
        if (askFirst) {
            const int answer = vb::MsgBox(QStringLiteral("Convert ALL [") + CategoryNames[k] +
                                              QStringLiteral("] entries to [") + typed + QStringLiteral("]?"),
                                          vb::vbYesNo + vb::vbQuestion, QStringLiteral("CATEGORY STYLE CHANGE"));
            // Yes rewrites every such entry and saves the mark file at once, showing imgUpdate
            // meanwhile. No keeps the old spelling in both the box and the category.
            if (answer == vb::vbYes) {
                for (int e = 1; e <= EntryCount; ++e) {
                    if (respelled(e)) {
                        EntryCategories[e] = typed;
                        ++MarkSetChanged;
                    }
                }
                if (MarkSetChanged > 0) {
                    imgUpdate->show();
                    imgUpdate->raise();
                    imgUpdate->repaint();
                    SaveMarkFile();
                    imgUpdate->hide();
                    cmdCSExit->SetCaption(QStringLiteral("< &Back"));
                }
            } else {
                typed = CategoryNames[k];
                txtCatName->SetText(typed);
            }
        }
        // The list line, the stored name and, when it matched, the default category all take the
        // spelling, so FillCategoryList still finds the default by exact comparison.
        m_filling = true;
        lstCSCat->SetList(k - 1, typed + QStringLiteral(" (") + vb::NumberText(CategoryWeights[k]) + QStringLiteral(")"));
        CategoryNames[k] = typed;
        if (vb::UCase(DefaultCategory) == key) {
            DefaultCategory = typed;
            lblCSCatDflt->SetCaption(QStringLiteral("Default ") + CategoryWordOf(2) + QStringLiteral(".: ") +
                                     DefaultCategory);
        }
        lstCSCat->SetListIndex(k - 1);
        m_filling = false;
        vb::SetTag(txtCatName, typed);
        ++MarkSetChanged;
        MarkChanged();
        KeepFocus(txtCatName);
        return;
    }

    // A new category.
    if (CategoryCount >= MaxCategories) {
        ShowCategoryLimit();
        txtCatName->SetText(vb::TagOf(txtCatName));
        return;
    }
    // AddCategory takes the name from WorkText and the target passed, here 0; FillCategoryList(0)
    // rebuilds the lines without choosing a selection.
    WorkText = typed;
    AddCategory(0.0f);
    FillCategoryList(0);
    ++MarkSetChanged;
    MarkChanged();
    // The new name also goes to the master list with target 0 when the list has room.
    if (lstMstrCat->ListCount() < MaxMasterCategories)
        AddToMasterList(typed, QStringLiteral("0"));
    ShowRemembered(txtCatName, typed);
    // The target box is emptied and focus moves to it, so the new category's target is typed next.
    ShowRemembered(txtCatVal, QString());
    const int added = FindCategory(typed);
    m_filling = true;
    lstCSCat->SetListIndex(added - 1);
    m_filling = false;
    ShowDefaultButton(typed, typed != DefaultCategory);
    KeepFocus(txtCatVal);
}

// ------------------------------------------------------------------ the target box

void frmMarkSet::txtCatVal_LostFocus()
{
    // Nothing happens when the text is empty or still what the box remembers.
    QString typed = vb::Trim(txtCatVal->Text());
    if (typed == vb::TagOf(txtCatVal) || typed.isEmpty())
        return;
    // A decimal comma counts as the point.
    const qsizetype comma = typed.indexOf(u',');
    if (comma >= 0)
        typed[comma] = u'.';
    // The check runs on a copy, with digits and the point allowed; a nonzero ReplyCode keeps focus
    // in the box.
    QString checked = typed;
    ValidateChars(checked, DigitChars + QStringLiteral("."), 1);
    if (ReplyCode != 0) {
        KeepFocus(txtCatVal);
        return;
    }
    const QString name = CategoryInNameBox();
    const double value = vb::Val(typed);
    // A target over 100 needs confirmation, with No as the default button; No keeps focus so it
    // can be corrected.
    if (value > 100) {
        const int answer = vb::MsgBox(QStringLiteral("You have entered a 'Target' \nfor [") + name +
                                          QStringLiteral("] that is greater than 100.") + Blank +
                                          QStringLiteral("Did you intend to do this?"),
                                      vb::vbYesNo + vb::vbQuestion + vb::vbDefaultButton2,
                                      QStringLiteral("Target Weight"));
        if (answer == vb::vbNo) {
            KeepFocus(txtCatVal);
            return;
        }
    }
    // The target goes to the category the name box names; when no category has that name, nothing
    // is stored.
    const int k = FindCategory(name);
    if (k == 0)
        return;
    // Example: 33.33 is stored as RoundOneDecimal gives it and shown as 33.3. That same text then
    // goes to the list line and the master item, and into the total.
    CategoryWeights[k] = RoundOneDecimal(float(value));
    ShowRemembered(txtCatVal, TargetText(CategoryWeights[k]));
    ++MarkSetChanged;
    MarkChanged();
    lstCSCat->SetList(k - 1, name + QStringLiteral(" (") + TargetText(CategoryWeights[k]) + QStringLiteral(")"));
    AddToMasterList(name, txtCatVal->Text());
    UpdateTargetTotal();
}

// ------------------------------------------------------------------ deleting a category

void frmMarkSet::DeleteCategory()
{
    // The category named in the name box is the one deleted, whether the request came from a key
    // or from a drop on the trash.
    const QString shown = CategoryInNameBox();
    const QString key = vb::UCase(shown);
    if (shown.isEmpty())
        return;
    // Reason 1 is the last remaining category and reason 2 a category used by any entry. The entry
    // check runs second, so a used last category reports reason 2.
    int reason = 0;
    if (CategoryCount <= 1)
        reason = 1;
    for (int e = 1; e <= EntryCount; ++e) {
        if (vb::UCase(EntryCategories[e]) == key) {
            reason = 2;
            break;
        }
    }
    if (reason != 0) {
        vb::MsgBox(reason == 1 ? QStringLiteral("Sorry! You may not delete this category.  There must be at least one.")
                               : QStringLiteral("Sorry! [") + shown +
                                     QStringLiteral("] has been used for at least one entry. It may not be deleted!"),
                   vb::vbCritical, QStringLiteral("DELETE CATEGORY - ERROR"));
        return;
    }
    int answer = vb::MsgBox(QStringLiteral("Delete [") + shown + QStringLiteral("] - Are you SURE?!"),
                            vb::vbYesNo + vb::vbQuestion, QStringLiteral("DELETE CATEGORY"));
    // Deleting the default category needs a second Yes.
    const bool isDefault = key == vb::UCase(vb::Trim(DefaultCategory));
    if (isDefault && answer == vb::vbYes)
        answer = vb::MsgBox(QStringLiteral("[") + shown + QStringLiteral("] is your DEFAULT category for this Mark Set!") +
                                Blank + QStringLiteral("Do you still want to DELETE it?"),
                            vb::vbYesNo + vb::vbCritical, QStringLiteral("DELETE DEFAULT CATEGORY!"));
    if (answer != vb::vbYes)
        return;
    // k is the category whose trimmed name matches in any case; when none does, the method stops
    // with a message.
    int k = 0;
    for (int i = 1; i <= CategoryCount && i <= MaxCategories && k == 0; ++i)
        if (vb::UCase(vb::Trim(CategoryNames[i])) == key)
            k = i;
    if (k == 0) {
        vb::MsgBox(QStringLiteral("Unexpected error while trying to delete category [") + shown + QStringLiteral("]") +
                       Blank + QStringLiteral("It was not found in the Current Category list."),
                   vb::vbCritical, QStringLiteral("CATEGORY ERROR"));
        return;
    }
    // Later categories shift down one. For example, with 4 categories and k = 2, 3 moves to 2 and
    // 4 to 3, slot 4 is cleared and CategoryCount becomes 3.
    const int last = std::min<int>(CategoryCount, MaxCategories);
    for (int i = k; i < last; ++i) {
        CategoryNames[i] = CategoryNames[i + 1];
        CategoryWeights[i] = CategoryWeights[i + 1];
    }
    CategoryNames[last].clear();
    CategoryWeights[last] = 0;
    CategoryCount = int16_t(last - 1);
    // A deleted default hands the role to the first remaining category.
    if (isDefault)
        DefaultCategory = CategoryNames[1];
    ++MarkSetChanged;
    MarkChanged();
    FillCategoryList(1);
}

void frmMarkSet::ShowCategoryLimit()
{
    vb::MsgBox(QStringLiteral("Sorry!  The limit is ") + QString::number(MaxCategories) +
                   QStringLiteral(" ACTIVE CATEGORIES for a Mark Set.") + Blank +
                   QStringLiteral("You may DELETE an unused category."),
               vb::vbCritical, QStringLiteral("CATEGORY LIMIT"));
}

// ------------------------------------------------------------------ taking master categories

void frmMarkSet::AddFromMasterList()
{
    // added tells whether any item made a new category; lastName and lastTarget keep the last item
    // taken, which the boxes show at the end.
    bool added = false;
    QString lastName;
    float lastTarget = 0;
    for (int i = 0; i < lstMstrCat->ListCount(); ++i) {
        // The limit is checked before each item, so reaching it ends the walk with a message and
        // keeps what was already taken.
        if (CategoryCount >= MaxCategories) {
            ShowCategoryLimit();
            break;
        }
        if (!lstMstrCat->Selected(i))
            continue;
        // An item reads name (target); without a bracket it is a name with target 0.
        const QString text = lstMstrCat->List(i);
        const qsizetype open = text.indexOf(u'(');
        QString name = open >= 0 ? vb::Trim(text.left(open)) : text;
        // Example: Tests (25.0) gives the name Tests and the target 25.
        const float target = open >= 0 ? float(vb::Val(text.mid(open + 1))) : 0.0f;
        // The name is proper-cased the same way as a typed one, with the result read from
        // WorkText.
        ProperCaseName(name, EntryLetterStyles[3], 0);
        name = WorkText;
        const QString key = vb::UCase(name);
        bool matched = false;
        // A category matching in any case takes the item's spelling and target instead of a new
        // category being added.
        for (int k = 1; k <= CategoryCount && k <= MaxCategories; ++k) {
            if (vb::UCase(CategoryNames[k]) != key)
                continue;
            CategoryNames[k] = name;
            CategoryWeights[k] = target;
            matched = true;
        }
        if (matched) {
            // The default category follows its new spelling, so that it stays the default.
            if (vb::UCase(DefaultCategory) == key)
                DefaultCategory = name;
        } else {
            WorkText = name;
            AddCategory(target);
            added = true;
        }
        ++MarkSetChanged;
        MarkChanged();
        lastName = name;
        lastTarget = target;
        // Each taken item is deselected, and the whole selection is cleared after the walk.
        lstMstrCat->SetSelected(i, false);
    }
    FillCategoryList(1);
    lstMstrCat->clearSelection();
    // When no item was new, the refill's default selection stands. Otherwise the last item taken
    // is selected and shown, with focus in the target box.
    if (!added)
        return;
    const int k = FindCategory(lastName);
    if (k > 0) {
        m_filling = true;
        lstCSCat->SetListIndex(k - 1);
        m_filling = false;
        ShowDefaultButton(CategoryNames[k], CategoryNames[k] != DefaultCategory);
    }
    ShowRemembered(txtCatName, lastName);
    ShowRemembered(txtCatVal, TargetText(lastTarget));
    vb::SetFocus(txtCatVal);
}

// ------------------------------------------------------------------ the master list

void frmMarkSet::AddToMasterList(const QString &name, const QString &targetText)
{
    // A full list refuses new and changed items alike, since this check comes first.
    if (lstMstrCat->ListCount() >= MaxMasterCategories) {
        vb::MsgBox(QStringLiteral("The Master Category List is full! - The limit is ") +
                       QString::number(MaxMasterCategories) + QStringLiteral(" items."),
                   vb::vbExclamation, QStringLiteral("MASTER CATEGORY LIMIT"));
        return;
    }
    // The first item that begins with the name is that category's item.
    const QString key = vb::UCase(name);
    // The item text is name (target), the form AddFromMasterList reads back.
    const QString text = name + QStringLiteral(" (") + targetText + QStringLiteral(")");
    bool found = false;
    for (int i = 0; i < lstMstrCat->ListCount() && !found; ++i) {
        if (vb::UCase(lstMstrCat->List(i)).startsWith(key)) {
            lstMstrCat->SetList(i, text);
            found = true;
        }
    }
    if (!found)
        lstMstrCat->AddItem(text);
    // Every change is copied into MasterCategories at once.
    StoreMasterList();
}

void frmMarkSet::StoreMasterList()
{
    // MasterCategories is rebuilt from the list, with item i - 1 going to slot i, up to
    // MaxMasterCategories; each item is deselected as it is copied.
    MasterCategoryCount = 0;
    while (MasterCategoryCount < lstMstrCat->ListCount() && MasterCategoryCount < MaxMasterCategories) {
        ++MasterCategoryCount;
        MasterCategories[MasterCategoryCount] = lstMstrCat->List(MasterCategoryCount - 1);
        lstMstrCat->SetSelected(MasterCategoryCount - 1, false);
    }
    ++UserConfigChanged;
    MarkChanged();
}

void frmMarkSet::DeleteMasterCategories()
{
    // The selected texts are gathered first because removing an item shifts the indexes after it.
    // Each text then removes the first item equal to it.
    QStringList texts;
    for (int i = 0; i < lstMstrCat->ListCount(); ++i)
        if (lstMstrCat->Selected(i))
            texts << lstMstrCat->List(i);
    for (const QString &text : texts) {
        for (int i = 0; i < lstMstrCat->ListCount(); ++i) {
            if (lstMstrCat->List(i) == text) {
                lstMstrCat->RemoveItem(i);
                break;
            }
        }
        // The stored copy is rebuilt after each removal.
        StoreMasterList();
    }
}

void frmMarkSet::lstMstrCat_MouseDown(float x, float y)
{
    // A drag starts only when the press lands on a row or the list has a current line.
    if (lstMstrCat->ListCount() > 0 && PressedRow(lstMstrCat, x, y) >= 0) {
        DragSource = FromMasterList;
        vb::Drag(lstMstrCat);
    }
}

void frmMarkSet::lstMstrCat_DblClick() { AddFromMasterList(); }

void frmMarkSet::lstMstrCat_KeyDown(int &KeyCode)
{
    // Delete removes every selected master item, provided a line is current.
    if (KeyCode == vb::vbKeyDelete && lstMstrCat->ListIndex() >= 0) {
        KeyCode = 0;
        DeleteMasterCategories();
    }
}

// A category dragged to the trash is deleted from the set; master items from the master list.
void frmMarkSet::TrashDrop()
{
    if (DragSource == FromCategoryList)
        DeleteCategory();
    else if (DragSource == FromMasterList)
        DeleteMasterCategories();
}

void frmMarkSet::imgMCLTrash_DragDrop() { TrashDrop(); }
void frmMarkSet::lblMCLDelete_DragDrop() { TrashDrop(); }

} // namespace QZ07_98
