#pragma once
// What the export and transfer windows share in choosing their data: loading the chosen mark set
// (its changes saved first), the term, category and comment-set lists, and going back to the
// mark set that was loaded when the window opened.
#include "platform/controls.h"

#include <QString>
#include <cstdint>

namespace QZ07_98 {

// Makes list entry `chosen` of a mark-set list current: 0 the combined mark sets (nothing is
// loaded), n mark set n, loaded with its comment index and attendance. False, with nothing
// changed, when the loaded set's unsaved changes could not be saved first.
bool ChooseMarkSet(int chosen);
// Fills the lists with "[ALL]" and the terms offered, selecting the entry of SelectedTerm (or
// "[ALL]") without firing the list's Click.
void FillTermList(vb::ComboBox *terms);
// Fills the list with "[ALL]" and the categories offered for the term, "[ALL]" selected without
// firing the list's Click.
void FillCategoryList(vb::ComboBox *categories, const QString &term);
// "None" and, when the comment index has a set in use, the comment sets, that one selected and the
// list enabled; else "None" only and the list disabled. Fires no Click.
void FillCommentList(vb::ComboBox *comments);
// Back to the opening mark set when another is current, its changes saved first; false when
// they could not be saved (the loaded set stays).
bool RestoreOpeningMarkSet(int16_t opening);

} // namespace QZ07_98
