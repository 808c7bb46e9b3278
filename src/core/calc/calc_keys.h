#pragma once
// Keys of the loaded mark set's entries and categories as the calculation compares them, built
// once per calculation and passed to each of its routines.
#include <QString>
#include <cstdint>
#include <vector>

namespace QZ07_98 {

// The text as the filters compare it: upper case, surrounding blanks removed.
QString FilterKey(const QString &text);
// True when the category name is the bonus category ("BONUS", any case, blanks ignored).
bool IsBonusName(const QString &name);

// What a calculation compares, for entries 1..EntryCount and categories 1..CategoryCount (index 0
// unused). Built after the effective entry weights are fixed: they decide which entries pass.
struct CalcKeys {
    // 1 when the entry's effective weight is not 0 and it passes the term and category filters.
    std::vector<char> passing;
    // The same with the term filter alone.
    std::vector<char> passingTerm;
    // The first category whose upper-cased name equals the entry's upper-cased category
    // (surrounding blanks count), 0 when none.
    std::vector<int16_t> categoryNumbers;
    // FilterKey of each entry's category and of each category's name.
    std::vector<QString> entryCategoryKeys;
    std::vector<QString> categoryKeys;
};
CalcKeys BuildCalcKeys(const QString &term, const QString &category);

// The routines of one calculation with its keys, which hold the filters (calculation.h has them
// without). CalcAverages fixes the effective weights and then builds the keys.
void CalcAverages(const QString &term, const QString &category, CalcKeys &keys);
void CalcModes(const QString &category, const CalcKeys &keys);
void CalcModeLevels(const CalcKeys &keys);
void CalcMedians(const QString &category, const CalcKeys &keys);

} // namespace QZ07_98
