// Choosing the data of the export and transfer windows.
#include "exchange/markset_choice.h"

#include "core/calc/offered_filters.h"
#include "core/class_tables.h"
#include "core/comment_files.h"
#include "core/comment_tables.h"
#include "core/mark_file.h"
#include "core/markset_tables.h"
#include "core/window_codes.h"

#include <QSignalBlocker>
#include <algorithm>

namespace QZ07_98 {

namespace {
// The entry for every term or every category. It is always added first, so it sits at index 0 of
// those lists.
const QString AllChoice = QStringLiteral("[ALL]");
} // namespace

bool ChooseMarkSet(int chosen)
{
    // Choosing the set that is already current does nothing: nothing is saved and nothing is
    // reloaded.
    if (chosen == CurrentMarkSet)
        return true;
    // Any value below 1, negatives included, selects the combined sets. No save is attempted first
    // and nothing is loaded.
    if (chosen < 1) {
        CurrentMarkSet = 0;
        return true;
    }
    // Another set replaces the loaded one: its changes are saved first, and when they cannot
    // be, the loaded set stays.
    if (!SaveLoadedMarkSetChanges())
        return false;
    // The number changes only after the save succeeded. The file names follow the new number
    // before either load runs, so both loads take the chosen set's files.
    CurrentMarkSet = int16_t(chosen);
    SetMarkSetFileNames();
    LoadCommentIndex(SetFileBase);
    LoadMarkFile(1);
    return true;
}

void FillTermList(vb::ComboBox *terms)
{
    // The blocker holds back the list's signals until the function returns, so Clear, AddItem and
    // SetListIndex fire no Click.
    const QSignalBlocker quiet(terms);
    terms->Clear();
    terms->AddItem(AllChoice);
    int chosen = 0;
    for (const QString &term : OfferedTerms()) {
        terms->AddItem(term);
        // Both sides go through FilterKey. The index is that of the entry just added. With no
        // match, "[ALL]" at 0 stays chosen; with several matches, the last one wins.
        if (FilterKey(term) == FilterKey(SelectedTerm))
            chosen = terms->ListCount() - 1;
    }
    terms->SetListIndex(chosen);
}

void FillCategoryList(vb::ComboBox *categories, const QString &term)
{
    const QSignalBlocker quiet(categories);
    categories->Clear();
    categories->AddItem(AllChoice);
    for (int16_t k : OfferedCategories(term))
        categories->AddItem(CategoryNames[k]);
    categories->SetListIndex(0);
}

void FillCommentList(vb::ComboBox *comments)
{
    const QSignalBlocker quiet(comments);
    comments->Clear();
    comments->AddItem(QStringLiteral("None"));
    const bool sets = CommentSetCount > 0 && CurrentCommentSet > 0;
    if (sets)
        for (int set = 1; set <= CommentSetCount && set <= MaxCommentSets; ++set)
            comments->AddItem(CommentSetTitles[set]);
    // "None" sits at 0 and set k at index k. With 3 sets and CurrentCommentSet 5, the list holds 4
    // entries, so the index clamps to 3, the last set.
    comments->SetListIndex(sets ? std::clamp<int>(CurrentCommentSet, 0, comments->ListCount() - 1) : 0);
    comments->setEnabled(sets);
}

bool RestoreOpeningMarkSet(int16_t opening)
{
    if (CurrentMarkSet == opening)
        return true;
    // The loaded set's changes are saved before the opening set replaces it.
    if (!SaveLoadedMarkSetChanges())
        return false;
    // Unlike ChooseMarkSet, this does not reload the comment index.
    CurrentMarkSet = opening;
    SetMarkSetFileNames();
    LoadMarkFile(1);
    return true;
}

} // namespace QZ07_98
