// The entry analysis window's recomputation and head area: the entry's statistics, weight, date,
// averages and median, and its share of the overall result and of its category under entry,
// category and equal weighting.
#include "evaluation/entry/frmTTDisplay.h"

#include "core/calc/calc_results.h"
#include "core/calc/calculation.h"
#include "core/level_tables.h"
#include "core/dates.h"
#include "core/markset_tables.h"
#include "core/window_codes.h"
#include "platform/runtime.h"
#include "platform/textfile.h"

#include <algorithm>

namespace QZ07_98 {

namespace {

// Drawn on the share labels, the weight caption and the category name whenever the entry counts in
// no calculation or its weight is zero.
constexpr int Red = vb::RGB(255, 0, 0);

// The comparison ignores case, so "Bonus" and "bonus" also match.
bool IsBonus(const QString &category) { return vb::UCase(category) == QLatin1String("BONUS"); }

// A share as the head area writes it: "<0.1" for a sliver, else one decimal, half up.
QString ShareText(float share)
{
    // A share of 0.05 gives "<0.1", which is never the text "0", so a tiny share does not trip the
    // zero alarm in ShowEntryShare. A share of exactly 0 falls through to the rounded number.
    if (share > 0 && share < 0.1f)
        return QStringLiteral("<0.1");
    return vb::NumberText(RoundOneDecimal(share));
}

// Both share labels are first reset to plain black. Only the checks further down switch them to
// bold red.
void SetShareStyle(vb::Label *label, bool alarm)
{
    vb::SetFontBold(label, alarm);
    vb::SetForeColor(label, alarm ? Red : vb::vbBlack);
}

} // namespace

// Every change of entry, rounding or panel ends here. CalcEntryStats fills the entry's statistics
// first, because the head area, the share texts and every panel read them.
void frmTTDisplay::LoadEntryAnalysis()
{
    const int e = CurrentEntry;
    CalcEntryStats(CurrentEntry);
    lblTTDWt2->SetCaption(vb::NumberText(EntryWeights[e]));
    lblTTDAvgRaw->SetCaption(QStringLiteral("Avg/") + vb::NumberText(EntryOutOf[e]) + u':');
    // FormattedDate is a shared output that FormatDateForDisplay writes. It is emptied first so an
    // unusable date leaves an empty caption instead of an older date.
    FormattedDate.clear();
    FormatDateForDisplay(EntryDates[e], 0);
    lblDateOf->SetCaption(FormattedDate);

    ShowEntryAverages();
    ShowEntryShare();
    // Section Data only has content with more than one section. When the button is disabled its
    // bold is also dropped, so it no longer looks like the current panel.
    if (SectionCount > 1) {
        cmdTTD(1)->setEnabled(true);
    } else {
        vb::SetFontBold(cmdTTD(1), false);
        cmdTTD(1)->setEnabled(false);
    }
    // With one section the Section Data panel cannot stay open. TTDControl switches the window to
    // Summary before the switch below, so the switch fills the Summary grid instead.
    if (SectionCount == 1 && CurrentPanel == 1) {
        CurrentPanel = 0;
        TTDControl();
    }

    // The panel shown.
    switch (CurrentPanel) {
    case 0:
        // The heading cell above the raw marks follows the entry's out-of. For an out-of of 25 it
        // reads "X out" over "of 25".
        grdTTDisplay->SetTextAt(0, 3, QStringLiteral("X out\nof ") + vb::NumberText(EntryOutOf[e]));
        FillSummaryGrid();
        break;
    case 1:
        RefreshSectionDataPanel();
        break;
    case 2:
        TT_CountDistribution();
        tt_Graph_Dist();
        break;
    case 3:
        // The seating marks are only drawn once a seating plan is loaded. Otherwise the panel
        // keeps what it showed.
        if (SeatingLoaded == 1)
            ShowSeatingMarks();
        break;
    case 4:
        RefreshReportPanel();
        break;
    default:
        break;
    }

    // This is set only after the head area and the panel are filled.
    FormReady = 1;
}

void frmTTDisplay::ShowEntryAverages()
{
    const int e = CurrentEntry;
    // The raw average always has one decimal. The percentages use EntryNumberFormat, which drops
    // the decimal when RoundOff is on.
    lblTTDAvgRawVal->SetCaption(vb::Format(EntryClassMeans[e], QStringLiteral("##0.0")));
    lblTTDAvg100Val->SetCaption(vb::Trim(vb::Format(EntryClassMeanPercents[e], EntryNumberFormat)) + u'%');
    lblTTDMedianVal->SetCaption(vb::Trim(vb::Format(EntryMedian, EntryNumberFormat)) + u'%');
}

void frmTTDisplay::ShowEntryShare()
{
    const int e = CurrentEntry;
    // The clamp keeps the category loops inside CategoryNames, CategoryWeights and used.
    const int categories = std::clamp<int>(CategoryCount, 0, MaxCategories);
    const QString category = vb::UCase(EntryCategories[e]);

    int16_t used[MaxCategories + 1] = {};
    lblTermTxt->SetCaption(EntryTerms[e]);
    lblTT_CatName->SetCaption(EntryCategories[e]);
    // k ends on the last category whose name matches the entry's category, or stays 0 when none
    // matches. In that case targetK is 0 and the entry is reported as counting nowhere under
    // category weighting.
    int k = 0;
    for (int c = 1; c <= categories; ++c)
        if (vb::UCase(CategoryNames[c]) == category)
            k = c;
    used[k] = 1;
    const float targetK = k > 0 ? CategoryWeights[k] : 0.0f;
    lblCatWtZero->hide();
    SetShareStyle(lblTTPCOverAll, false);
    SetShareStyle(lblTTPCofCat, false);
    vb::SetForeColor(lblTT_CatName, vb::vbBlack);

    // The shares, when the entry has weight.
    const float w = EntryWeights[e];
    float share = 0;
    // An entry of weight 0 skips this block. share then stays 0, and the check below marks the
    // entry as left out.
    if (w > 0) {
        float wAll = 0, wCat = 0;
        // One pass gathers three things: which categories hold a positive-weight entry outside
        // BONUS (these feed cUsed), the weight of the entry's own category (wCat), and the weight
        // of all entries (wAll).
        for (int i = 1; i <= std::min<int>(EntryCount, MaxEntries); ++i) {
            const QString other = vb::UCase(EntryCategories[i]);
            if (EntryWeights[i] > 0 && other != QLatin1String("BONUS")) {
                for (int c = 1; c <= categories; ++c)
                    if (vb::UCase(CategoryNames[c]) == other) {
                        ++used[c];
                        break;
                    }
            }
            if (other == category)
                wCat += EntryWeights[i];
            // "BONUS" entries count here although the engine leaves them out of the total.
            wAll += EntryWeights[i];
        }
        float cUsed = 0;
        for (int c = 1; c <= categories; ++c)
            if (used[c] > 0)
                cUsed += CategoryWeights[c];

        QString text = QStringLiteral("0");
        if (wAll > 0) {
            // Entry weighting is w / wAll, for example 2 / 8 gives 25 %. Category weighting is the
            // entry's part of its category times that category's part of the used categories, for
            // example (2 / 4 × 100) × (30 / 60) gives 25 %.
            if (WeightingMethod == 0)
                share = w / wAll * 100;
            else if (wCat > 0 && cUsed > 0)
                share = (w / wCat * 100) * (targetK / cUsed);
            text = ShareText(share);
        }
        if (IsBonus(EntryCategories[e])) {
            OverallShareText = QStringLiteral("% Overall: n/a");
        } else {
            OverallShareText = text + QStringLiteral("% Overall");
            // A share that rounds to the text "0" is shown in bold red.
            if (text == QLatin1String("0"))
                SetShareStyle(lblTTPCOverAll, true);
        }

        text = QStringLiteral("0");
        if (wCat > 0) {
            // From here share holds the category share. The counts test and the visibility test
            // below read this value.
            share = w / wCat * 100;
            text = ShareText(share);
        }
        CategoryShareText = text + QStringLiteral("% of [") + EntryCategories[e] + u']';
    }

    // An entry that counts in no calculation.
    const bool counts = !(w == 0 || (WeightingMethod == 1 && targetK == 0) || share == 0);
    // When the entry counts in no calculation, both share texts are replaced with this warning.
    // lblCatWtZero and the red category name appear only when the category weight is zero or no
    // category matched.
    if (!counts) {
        SetShareStyle(lblTTPCOverAll, true);
        SetShareStyle(lblTTPCofCat, true);
        CategoryShareText = QStringLiteral("Not included in");
        OverallShareText = QStringLiteral("ANY calculations!");
        if (targetK == 0) {
            lblCatWtZero->show();
            vb::SetForeColor(lblTT_CatName, Red);
        }
    }

    // Equal weighting.
    if (WeightingMethod == 2 && counts) {
        // Under equal weighting the two share lines and the weight caption say so in words. The
        // web page reuses the same caption.
        CategoryShareText = QStringLiteral("All entries are");
        OverallShareText = QStringLiteral("Equally Weighted");
        lblTTDWt2->SetCaption(QStringLiteral("n/a"));
    }

    // Shares mean something for the Average method only (and for an entry that is left out).
    if (share != 0 && CalcMethod != 0) {
        // Under another calculation method a real share would mislead, so both labels are hidden.
        // A left-out entry still shows its warning.
        lblTTPCofCat->hide();
        lblTTPCOverAll->hide();
    } else {
        lblTTPCofCat->SetCaption(CategoryShareText);
        lblTTPCOverAll->SetCaption(OverallShareText);
        lblTTPCofCat->show();
        lblTTPCOverAll->show();
    }

    // The weight caption turns red only for a weight of exactly 0, whatever the weighting method.
    vb::SetForeColor(lblTTDWt2, w == 0 ? Red : vb::vbBlack);
}

} // namespace QZ07_98
