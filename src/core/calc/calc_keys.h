#pragma once
// Keys of the loaded mark set's entries and categories as the calculation compares them, built
// once per routine instead of once per student.
#include <QString>
#include <cstdint>
#include <vector>

namespace QZ07_98 {

// The text as the filters compare it: upper case, surrounding blanks removed.
QString FilterKey(const QString &text);
// True when the category name is the bonus category ("BONUS", any case, blanks ignored).
bool IsBonusName(const QString &name);
// For entries 1..EntryCount: 1 when the entry's effective weight is not 0 and it passes the term
// and category filters ("[ALL]" for none). Index 0 unused.
std::vector<char> EntriesPassing(const QString &term, const QString &category);
// For entries 1..EntryCount: the first category whose upper-cased name equals the entry's
// upper-cased category (surrounding blanks count), 0 when none. Index 0 unused.
std::vector<int16_t> EntryCategoryNumbers();

} // namespace QZ07_98
