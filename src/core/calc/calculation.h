#pragma once
// The calculation engine of the loaded mark set. A window calls CheckCategoryWeights and then
// CalcMarkSet with a term filter, a category filter and a no-bump flag, and reads the tables of
// calc_results.h. Filters are texts; "[ALL]" means no filter, and a filter matches a term or a
// category that differs from it only in case or surrounding blanks.
#include <QString>
#include <cstdint>

namespace QZ07_98 {

// ---------------------------------------------------------------- weighted averages
// Selects the entries, fixes the effective weights and computes every attached student's
// weighted average per category and overall, the class means beside them and the counts of
// Zero! and missing marks. Shows "INVALID MARK SET" when no entry is selected.
void CalcAverages(const QString &term, const QString &category);
// Falls back to Entry weighting when the targets of the categories other than BONUS add up to 0.
void CheckCategoryWeights();
// EntryCategoryWeightValue := the target of the entry's category (exact name), else 0.
void EntryCategoryWeight(int16_t entry);

// ---------------------------------------------------------------- driver
// Computes every result of the loaded mark set by CalcMethod and WeightingMethod. A blended
// method forces Category weighting and sets the caller's category to "[ALL]". noBump nonzero:
// nothing is bumped.
void CalcMarkSet(QString &term, QString &category, int16_t noBump);
// StudentRanks from the results in RankValues 1..count of the students in RankIndexes 1..count:
// sorted ascending (QuickSortSingles), the student at sorted position i gets count - i + 1.
// RankValues is left sorted.
void RankResults(int count);
// StudentRanks afresh from the overall results in StudentResults, for the students that still
// have a result (above 0, with a class mean to compare with), as after results were overruled.
void RankOverruledResults();
// BumpedValue := the value after the bump rules. With RoundOff 1 and a bump option on, the
// value passed in is also rounded to a whole number (half up).
void ApplyBump(float &value);
// CalcMethodCaption, CalcMethodShortCaption and ModeMethodCaption of a method and weighting.
void CalcMethodName(int16_t method, int16_t weighting);

// ---------------------------------------------------------------- median, mode and blended
// Mode tallies and each student's overall mode level; with no category filter also the mode
// level per category (CalcModeLevels).
void CalcModes(const QString &term, const QString &category);
// CategoryModeLevels and the mode-level values in rows 1..30 of BlendedResults.
void CalcModeLevels(const QString &term);
// StudentMedians for the filter; a category name selects one category's entries.
void CalcStudentMedians(const QString &term, const QString &category);
// MedianResults, MedianClassMedians, MedianClassMeans and the median values of BlendedResults.
void CalcMedians(const QString &term, const QString &category);
// Row 0 of BlendedResults and BlendedClassMeans from the category values.
void CalcBlended();

// ---------------------------------------------------------------- entry statistics
// Class mean, percents, ranks, section means and median of one entry. An out-of of 0 raises the
// division-by-zero error to the caller.
void CalcEntryStats(int16_t entry);
// RegularSectionsOutOf and BonusSectionsOutOf of the loaded entry's sections.
void SumSectionOutOf();
// Asks whether the marks of the entry are to be scaled to its new out-of ("SCALE MARKS");
// the answer goes to MsgAnswer. Changes no mark.
void RescaleEntryMarks(int16_t entry, float newOutOf, float oldOutOf, int16_t weightEqualsOutOf);

// ---------------------------------------------------------------- helpers
// The filter rule: "[ALL]" matches everything; otherwise equal ignoring case and surrounding blanks.
bool FilterMatches(const QString &filter, const QString &value);

} // namespace QZ07_98
