// Statistics of one entry (class mean, percents, ranks, section means, median), the out-of
// totals of the loaded entry's sections, the loading of its sections with those statistics, and
// the question asked when an out-of changes.
#include "core/calc/calc_results.h"
#include "core/calc/calculation.h"

#include "core/class_orders.h"
#include "core/class_tables.h"
#include "core/entry_sections.h"
#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"
#include "platform/textfile.h"
#include "platform/vberror.h"

#include <algorithm>

namespace QZ07_98 {

// If the sections cannot be read, nothing is summed or recalculated, so the previous out-of totals
// and statistics stay as they were.
void LoadEntrySections(const int16_t &entry)
{
    if (!ReadEntrySections(entry))
        return;
    SumSectionOutOf();
    CalcEntryStats(entry);
}

void CalcEntryStats(int16_t entry)
{
    // StudentCount is clamped to 0..MaxStudents so the per-student loops stay within the arrays.
    const int students = std::clamp<int>(StudentCount, 0, MaxStudents);
    const int e = entry;
    if (e < 1 || e > MaxEntries)
        vb::Raise(vb::errSubscriptOutOfRange);
    // Start of entry e's row in RawMarks and MarkPercents; student s sits at row + s, and slot 0
    // is unused.
    const int row = e * StudentStride;
    auto attached = [](int s) { return StudentMembership[CurrentMarkSet * StudentStride + s] == 1; };

    RankValues = QList<float>(students + 2, 0.0f);
    RankIndexes = QList<int16_t>(students + 2, 0);
    EntryRanks = QList<int16_t>(students + 1, 0);
    std::fill(std::begin(SectionMeans), std::end(SectionMeans), 0.0f);
    std::fill(std::begin(SectionMeanPercents), std::end(SectionMeanPercents), 0.0f);
    EntryMedian = 0;
    // These results are cleared before the early return, so an entry with no marked attached
    // student is left with zero mean, percent and median.
    EntryClassMeans[e] = 0;
    EntryClassMeanPercents[e] = 0;

    // Class mean over the attached students with a mark (a Zero! counts as 0).
    int n = 0;
    float sum = 0;
    for (int s = 1; s <= students; ++s) {
        const float raw = RawMarks[row + s];
        // A raw 0 means no mark and is skipped. A negative raw (Zero!) is counted in n but adds
        // nothing to the sum. Example: marks 8, -1 and 0 give n = 2, sum = 8 and a mean of 4.
        if (!attached(s) || raw == 0)
            continue;
        ++n;
        if (raw > 0)
            sum += raw;
    }
    if (n == 0)
        return;
    // The out-of must be above 0; without one the division fails as the platform's does.
    EntryClassMeans[e] = sum / n;
    if (EntryOutOf[e] == 0)
        vb::Raise(vb::errDivisionByZero);
    EntryClassMeanPercents[e] = EntryClassMeans[e] / EntryOutOf[e] * 100;

    // Percents and the ranking list.
    int count = 0;
    for (int s = 1; s <= students; ++s) {
        const float raw = RawMarks[row + s];
        // The percent is stored for every student, attached or not, so a Zero! mark gets a
        // negative percent here.
        MarkPercents[row + s] = raw / EntryOutOf[e] * 100;
        if (!attached(s))
            continue;
        ++count;
        RankIndexes[count] = static_cast<int16_t>(s);
        // Unmarked students get -9999 so that they sort below Zero! marks (0) and every real
        // percent.
        RankValues[count] = raw == 0 ? -9999.0f : raw < 0 ? 0.0f : MarkPercents[row + s];
    }

    // Section means.
    if (SectionCount > 1) {
        for (int k = 1; k <= std::min<int>(SectionCount, MaxSections); ++k) {
            float sectionSum = 0;
            for (int s = 1; s <= students; ++s) {
                // Only positive marks add section marks, but the divisor is n. Zero! students
                // therefore count as 0 in each section mean, as they do in the class mean.
                if (attached(s) && RawMarks[row + s] > 0)
                    sectionSum += SectionMarks[k * StudentStride + s];
            }
            SectionMeans[k] = sectionSum / n;
            // A zero section out-of only shows a message: that section's percent stays 0 and the
            // remaining sections are still calculated.
            if (SectionOutOf[k] == 0)
                vb::MsgBox(QStringLiteral("Max Mark = 0 Error in Section: ") + QString::number(k),
                           vb::vbCritical | vb::vbOKOnly, QStringLiteral("CALCULATION ERROR"));
            else
                SectionMeanPercents[k] = SectionMeans[k] / SectionOutOf[k] * 100;
        }
    }

    // Ranks: highest percent first; equal percents get distinct ranks in sort order.
    QuickSortSingles(RankValues, RankIndexes, 1, count);
    // After the ascending sort, the last position gets rank 1. Example: count = 3 with sorted
    // values -9999, 50, 80 gives the 80 student rank 1 and the unmarked student rank 3.
    for (int p = 1; p <= count; ++p)
        EntryRanks[RankIndexes[p]] = static_cast<int16_t>(count - p + 1);

    // Median of the marked students, who hold ranks 1..n.
    auto atRank = [count](int r) { return RankValues[count - r + 1]; };
    // Because unmarked students sort lowest, the n marked students, Zero! included, hold ranks
    // 1..n. With n = 4, the median is the mean of the values at ranks 2 and 3.
    float median;
    if (n == 1)
        median = atRank(1);
    else if (n % 2 == 1)
        median = atRank((n + 1) / 2);
    else
        median = (atRank(n / 2) + atRank(n / 2 + 1)) / 2;
    EntryMedian = median < 0 ? 0 : median;
}

void SumSectionOutOf()
{
    // The sums are kept in 64 bits so each running total can be checked against the 16-bit range
    // before it could wrap. A section with bonus flag 1 adds to the bonus total; any other flag
    // adds to the regular total.
    long long regular = 0;
    long long bonus = 0;
    for (int k = 1; k <= std::min<int>(SectionCount, MaxSections); ++k) {
        if (SectionBonusFlags[k] == 1)
            bonus += SectionOutOf[k];
        else
            regular += SectionOutOf[k];
        vb::CheckedInt16(regular); // the totals are 16-bit: overflow is raised as it happens
        vb::CheckedInt16(bonus);
    }
    RegularSectionsOutOf = vb::CheckedInt16(regular);
    BonusSectionsOutOf = vb::CheckedInt16(bonus);
}

void RescaleEntryMarks(int16_t entry, float newOutOf, float oldOutOf, int16_t weightEqualsOutOf)
{
    // The negated tests also reject NaN. For such out-ofs no question is shown and MsgAnswer keeps
    // its earlier value.
    if (!(oldOutOf > 0) || !(newOutOf > 0))
        return;
    // The examples use a mark at 65% of the old out-of. With old 20 and new 40, the Yes example
    // reads 13/20 becomes 26.0/40 at 65%, and the No example reads 13/20 (65.0%) becomes 13/40
    // (32.5%).
    const float x = oldOutOf * 0.65f;
    const QString lf = QStringLiteral("\n");
    const QString xs = vb::NumberText(x);
    const QString olds = vb::NumberText(oldOutOf);
    const QString news = vb::NumberText(newOutOf);
    QString prompt = QStringLiteral("You have changed the 'Out Of' for Entry ") + QString::number(entry)
                     + QStringLiteral(" from ") + olds + QStringLiteral(" to ") + news + QStringLiteral(". ");
    prompt += QStringLiteral("Do you want to 'scale' the number of 'marks' each student received for this entry?") + lf + lf;
    prompt += QStringLiteral("Click [Yes] to scale the marks and maintain the current percent equivalents.") + lf;
    prompt += QStringLiteral("Example: ") + xs + "/" + olds + QStringLiteral(" becomes ")
              + vb::Format(x * newOutOf / oldOutOf, QStringLiteral("###.0")) + "/" + news
              + QStringLiteral(". Rounded off, both are ") + vb::Format(x * 100 / oldOutOf, QStringLiteral("###"))
              + QStringLiteral("%.") + lf + lf;
    prompt += QStringLiteral("Click [No] to leave the number of 'marks' as they are. This will ")
              + (newOutOf > oldOutOf ? QStringLiteral("lower") : QStringLiteral("raise"))
              + QStringLiteral(" percent equivalents.") + lf;
    prompt += QStringLiteral("Example: ") + xs + "/" + olds + " (" + vb::Format(x * 100 / oldOutOf, QStringLiteral("###.0"))
              + QStringLiteral("%)  becomes ") + xs + "/" + news + " ("
              + vb::Format(x * 100 / newOutOf, QStringLiteral("###.0")) + "%)" + lf + lf;
    prompt += weightEqualsOutOf == 0
                  ? QStringLiteral("NOTE: Since 'Weight = Out Of' is not checked, the WEIGHT of this entry WILL NOT change.")
                  : QStringLiteral("NOTE: Since 'Weight = Out Of' is checked, the importance of this entry WILL change.");
    prompt += QStringLiteral(" The value in the WEIGHT box determines the importance of an entry.");
    // The answer is left in MsgAnswer for the caller to read. The third button, Cancel, is the
    // default.
    MsgAnswer = static_cast<int16_t>(
        vb::MsgBox(prompt, vb::vbYesNoCancel | vb::vbQuestion | vb::vbDefaultButton3, QStringLiteral("SCALE MARKS")));
}

} // namespace QZ07_98
