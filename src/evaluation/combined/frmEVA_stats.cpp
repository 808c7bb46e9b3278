// The combined class figures: the combination of the included mark sets under the current set
// weights, the class average and median of the students' combined results, each student's
// combined rank, and the counts behind the distribution chart.
#include "evaluation/combined/frmEVA.h"

#include "core/calc/across_sets.h"
#include "core/calc/calc_results.h"
#include "core/level_tables.h"
#include "core/class_orders.h"
#include "core/class_tables.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"

#include <algorithm>
#include <functional>

namespace QZ07_98 {

namespace {

int Students() { return std::clamp<int>(StudentCount, 0, MaxStudents); }

// A student counts in the class figures when he is active and at least one included set with a
// weight gave him a result.
bool Counts(int student) { return StudentMembership[student] == 1 && AcrossSetsWeightTotals[student] > 0; }

} // namespace

void frmEVA::CalcCombinedClassStats()
{
    CombinedClassAverage = 0;
    CalcAcrossSets();

    // The sum and count of the combined results, in record order; 6.-7. the ranks.
    int withResult = 0;
    for (int s = 1; s <= Students(); ++s) {
        if (Counts(s)) {
            CombinedClassAverage += AcrossSetsResults[s];
            ++withResult;
        }
    }
    CombinedResultCount = int16_t(withResult);
    const int n = RankCombinedResults([](int s) { return AcrossSetsWeightTotals[s] > 0; });

    // Without a student the median of an earlier calculation (perhaps of another class)
    // must not stand: both figures are 0 and read "n/a". The results from highest to lowest are
    // those of the ranks 1..withResult.
    CombinedClassMedian = 0;
    if (n > 0 && withResult > 0) {
        QList<float> descending(n + 2, 0.0f);
        for (int b = 1; b <= n; ++b) {
            const int s = RankIndexes[b];
            if (AcrossSetsWeightTotals[s] != 0)
                descending[n - b + 1] = AcrossSetsResults[s];
        }
        const int i = withResult;
        CombinedClassAverage /= float(i);
        if (i == 1)
            CombinedClassMedian = descending[1];
        else if (i % 2 == 1)
            CombinedClassMedian = descending[i / 2 + 1];
        else
            CombinedClassMedian = RoundOneDecimal((descending[i / 2] + descending[i / 2 + 1]) / 2);
    }
    ShowClassAverageMedian();

    // A recalculation replaces results that were adjusted by hand.
    if (ResultsAdjusted == 1)
        vb::MsgBox(QStringLiteral("Calculated values have been restored."), vb::vbInformation | vb::vbOKOnly,
                   QStringLiteral("CALCULATED MARKS RESTORED"));
    ResultsAdjusted = 0;
}

// Ranks the active students by their combined results, 1 the highest; those for whom hasResult
// is false take the ranks after all others. Leaves the sorted students in RankIndexes(1..n) and
// returns n, the number of active students.
int frmEVA::RankCombinedResults(const std::function<bool(int)> &hasResult)
{
    const int students = Students();
    CombinedRanks = QList<int16_t>(students + 2, 0);
    RankValues = QList<float>(students + 2, 0.0f);
    RankIndexes = QList<int16_t>(students + 2, 0);
    int n = 0;
    for (int s = 1; s <= students; ++s) {
        if (StudentMembership[s] != 1)
            continue;
        ++n;
        RankIndexes[n] = int16_t(s);
        RankValues[n] = hasResult(s) ? AcrossSetsResults[s] : -9999.0f;
    }
    if (n > 0) {
        QuickSortSingles(RankValues, RankIndexes, 1, n);
        for (int b = 1; b <= n; ++b)
            CombinedRanks[RankIndexes[b]] = int16_t(n - b + 1);
    }
    return n;
}

void frmEVA::ShowClassAverageMedian()
{
    const QString pattern = ResultNumberFormat;
    auto text = [&](float figure) {
        return figure > 0 ? vb::Trim(vb::Format(figure, pattern)) + u'%' : QStringLiteral("n/a");
    };
    lblEVCMedianVal->SetCaption(text(CombinedClassMedian));
    lblEVCAvg100Val->SetCaption(text(CombinedClassAverage));
}

void frmEVA::EVA_CountDistribution()
{
    ChartValues = QList<int16_t>(26, 0);
    const int students = Students();
    for (int s = 1; s <= students; ++s) {
        if (!Counts(s))
            continue;
        const float r = AcrossSetsResults[s];
        int counter = -1;
        switch (DisplayFormat) {
        case 0: {
            // Ten-point bands: counters 1 ("0 to 9") to 10 ("90 to 99"), 11 for 100 and above.
            const double band = vb::Int((RoundOff == 1 ? double(r) + 0.5 : double(r)) / 10) + 1;
            counter = band > 10 ? 11 : band <= 0 ? 1 : int(band);
            if (r <= 0)
                counter = 1;
            break;
        }
        case 1: {
            const double value = RoundOff == 1 ? vb::Int(double(r) + 0.5) : double(r);
            counter = 0;
            for (int L = 0; L <= std::clamp<int>(ReportLevelCount, 0, LevelRowTop); ++L)
                if (value >= ReportLevelCutOffs[L])
                    counter = L;
            break;
        }
        case 2:
            counter = std::clamp<int>(AcrossSetsModeLevel[s], 0, 25);
            break;
        default:
            break;
        }
        if (counter >= 0)
            ++ChartValues[counter];
    }
}

} // namespace QZ07_98
