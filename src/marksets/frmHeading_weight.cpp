// The entry heading editor's weight share line (the entry's share of its category and of the
// overall result, or that it counts in no calculation) and the weight it proposes for a new
// entry. Both count with a snapshot of every entry's category and weight.
#include "marksets/frmHeading.h"

#include "core/level_tables.h"
#include "core/class_tables.h"
#include "core/markset_tables.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "platform/runtime.h"
#include "platform/textfile.h"

#include <algorithm>

namespace QZ07_98 {

namespace {

// Works out the weight share line of the entry heading editor and the weight it proposes for a new
// entry. ProposeEntryWeight keeps EntryCategorySnapshot and EntryWeightSnapshot up to date. For a
// new entry it rebuilds them from the stored entries; for an existing one it writes the edited
// entry's slot from the boxes. ShowHeadingWeightInfo reads those snapshots together with the
// weight and category boxes to compute the entry's share of its category and of the whole. It then
// sets captions, colours and tool tips from the result. Category names are compared without regard
// to case.
bool SameCategory(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// A share as the line shows it: "<0.1" below a tenth, else rounded half up to one decimal.
QString ShareText(double share)
{
    // Only a share strictly between 0 and 0.1 becomes "<0.1". Zero and any negative share go
    // through the rounding, so 0.05 shows "<0.1" while 0 does not.
    if (share > 0 && share < 0.1)
        return QStringLiteral("<0.1");
    return vb::NumberText(RoundOneDecimal(float(share)));
}

// The count is kept within 0..MaxCategories, the range the used array below is sized for. A
// negative count gives no pass at all.
int Categories() { return std::clamp<int>(CategoryCount, 0, MaxCategories); }

} // namespace

void frmHeading::ShowHeadingWeightInfo()
{
    const QString weightText = txtTHWeight->Text();
    const double weight = vb::Val(weightText);
    // whole is the box weight cut to an integer (7.6 gives 7). It seeds both sums, while the
    // shares below are computed from the unrounded weight.
    const int whole = int(vb::Int(weight));
    const QString category = cboTHCat->Text();
    double overall = whole, inCategory = whole;

    bool used[MaxCategories + 1] = {};
    // k ends as the index of the last category whose name matches the box, or 0 when none does.
    // used[0] is then set but never summed, since the summing loop starts at 1.
    int k = 0;
    for (int c = 1; c <= Categories(); ++c)
        if (SameCategory(CategoryNames[c], category))
            k = c;
    used[k] = true;
    auto markUsed = [&used](const QString &name) {
        for (int c = 1; c <= Categories(); ++c)
            if (SameCategory(CategoryNames[c], name)) {
                used[c] = true;
                return;
            }
    };
    // In new-entry mode every snapshot entry up to EntryCount is added to both sums; the new
    // entry's own slot sits past EntryCount, so the box weight in whole is its only count.
    const bool isNew = NewEntryMode == 1;
    for (int t = 1; t <= std::min<int>(EntryCount, MaxEntries); ++t) {
        const QString &c = EntryCategorySnapshot[t];
        const int w = EntryWeightSnapshot[t];
        const bool bonus = SameCategory(c, QStringLiteral("BONUS"));
        // In new-entry mode any non-BONUS entry marks its category used; in edit mode only an
        // entry with a positive weight does.
        if (isNew) {
            if (!bonus)
                markUsed(c);
            overall += w;
            if (SameCategory(c, category))
                inCategory += w;
        } else {
            if (!bonus && w > 0)
                markUsed(c);
            // The edited entry counts with the weight in the box, not with its stored weight.
            if (t != CurrentEntry) {
                overall += w;
                if (SameCategory(c, category) && w > 0)
                    inCategory += w;
            }
        }
    }
    // targets sums the target weight of each used category once, however many entries it holds.
    double targets = 0;
    for (int c = 1; c <= Categories(); ++c)
        if (used[c])
            targets += CategoryWeights[c];
    // A category that matches none of the mark set's counts as one whose target is 0.
    const double target = k > 0 ? CategoryWeights[k] : 0;

    // Example for a method other than 0: weight 10, inCategory 40, target 20 and targets 50 give
    // 20/50 × (10/40 × 100) = 10%. Method 0 ignores categories: weight 10 of overall 200 gives 5%.
    double overallShare = 0;
    if (overall > 0) {
        if (WeightingMethod == 0)
            overallShare = weight / overall * 100;
        else if (inCategory > 0 && targets > 0)
            overallShare = target / targets * (weight / inCategory * 100);
    }
    QString overallPart = (overall > 0 ? ShareText(overallShare) : QStringLiteral("0")) + QStringLiteral("% Overall");
    if (vb::UCase(category) == QStringLiteral("BONUS"))
        overallPart = QStringLiteral("% Overall: n/a");
    // lastShare is the in-category share when inCategory is positive and the overall share
    // otherwise. A zero there, a zero weight, or a zero target under method 1 turns the line into
    // the bold not-counted warning.
    double lastShare = overallShare;
    QString categoryText = QStringLiteral("0");
    if (inCategory > 0) {
        lastShare = weight / inCategory * 100;
        categoryText = ShareText(lastShare);
    }
    QString categoryPart = categoryText + QStringLiteral("% of [") + category + QStringLiteral("]");

    const bool zeroTarget = WeightingMethod == 1 && target == 0;
    const bool notCounted = weight == 0 || zeroTarget || lastShare == 0;
    if (notCounted) {
        categoryPart = QStringLiteral("Not included in");
        overallPart = QStringLiteral("ANY calculations!");
    }
    vb::SetFontBold(lblTHCatData, notCounted);
    vb::SetFontBold(lblTHAllCatData, notCounted);

    if (zeroTarget) {
        const QString tip =
            QStringLiteral(" Cat. Wt = 0  -  ALL [") + category + QStringLiteral("] entries will NOT 'count'. ");
        vb::SetForeColor(cboTHCat, vb::vbRed);
        vb::SetForeColor(lblTHCat, vb::vbRed);
        vb::SetFontBold(lblTHCat, true);
        cboTHCat->setToolTip(tip);
        lblTHCat->setToolTip(tip);
        lblCatWtZero->show();
    } else {
        vb::SetForeColor(cboTHCat, vb::vbBlack);
        vb::SetForeColor(lblTHCat, vb::vbBlack);
        vb::SetFontBold(lblTHCat, false);
        cboTHCat->setToolTip(QString());
        lblTHCat->setToolTip(QString());
        lblCatWtZero->hide();
    }

    // Method 2 blanks both captions and their bold after everything above, so it overrides the
    // not-counted text and the BONUS text.
    if (WeightingMethod == 2) {
        categoryPart.clear();
        overallPart.clear();
        vb::SetFontBold(lblTHCatData, false);
        vb::SetFontBold(lblTHAllCatData, false);
    }
    // The share labels show only when a weight is typed. Under CalcMethod 0 they always show;
    // under any other method they show only for the not-counted warning.
    const bool shown = !weightText.isEmpty() && (CalcMethod == 0 || notCounted);
    lblTHCatData->SetCaption(categoryPart);
    lblTHAllCatData->SetCaption(overallPart);
    lblTHCatData->setVisible(shown);
    lblTHAllCatData->setVisible(shown);

    // Only the exact text "0" turns the weight red; "00" or "0.0" do not. With auto weight checked
    // and a nonzero weight, the label is grey.
    const bool zeroWeight = weightText == QStringLiteral("0");
    const QString weightTip = zeroWeight ? QStringLiteral(" Wt. = 0  -  This entry will NOT 'count'. ") : QString();
    vb::SetFontBold(lblTHWeight, zeroWeight);
    vb::SetForeColor(lblTHWeight,
                     zeroWeight ? vb::vbRed : (chkAutoWt->Value() == vb::vbChecked ? 0x808080 : vb::vbBlack));
    vb::SetForeColor(txtTHWeight, zeroWeight ? vb::vbRed : vb::vbBlack);
    lblTHWeight->setToolTip(weightTip);
    txtTHWeight->setToolTip(weightTip);
}

void frmHeading::ProposeEntryWeight()
{
    const QString category = cboTHCat->Text();
    // When an existing entry is edited, only its slot is refreshed from the boxes, so the
    // used-category marking in ShowHeadingWeightInfo follows the category and weight now typed.
    if (NewEntryMode != 1) {
        if (CurrentEntry >= 1 && CurrentEntry <= MaxEntries) {
            EntryCategorySnapshot[CurrentEntry] = category;
            EntryWeightSnapshot[CurrentEntry] = WeightBoxValue();
        }
        return;
    }
    const bool followsOutOf = chkAutoWt->Value() == vb::vbChecked;
    // The starting proposal is the box text, or "1" when the box is empty. With auto weight
    // checked, the out-of total replaces it.
    QString proposal = txtTHWeight->Text().isEmpty() ? QStringLiteral("1") : txtTHWeight->Text();
    if (followsOutOf)
        proposal = txtTHTotal->Text();
    // Both snapshots are wiped before the rebuild, so slots past the rebuilt ones hold empty text
    // and 0.
    std::fill(EntryCategorySnapshot.begin(), EntryCategorySnapshot.end(), QString());
    std::fill(EntryWeightSnapshot.begin(), EntryWeightSnapshot.end(), int16_t(0));
    const int entries = std::clamp<int>(EntryCount, 0, MaxEntries);
    if (entries > 0) {
        for (int t = 1; t <= entries; ++t) {
            EntryCategorySnapshot[t] = vb::UCase(EntryCategories[t]);
            EntryWeightSnapshot[t] = int16_t(vb::CLng(EntryWeights[t]));
        }
        // The slot after the last entry takes the new entry's category and the weight proposed so
        // far, read before the scan below can change the proposal.
        EntryCategorySnapshot[entries + 1] = vb::UCase(category);
        EntryWeightSnapshot[entries + 1] = int16_t(vb::Int(vb::Val(proposal)));
        // Scanning backwards finds the latest entry of the same category: weight 5 proposes "5",
        // and weight 0 or less proposes "1". With auto weight checked, the out-of total overrides
        // that again. With no entries, the starting proposal stands.
        for (int t = entries; t >= 1; --t)
            if (SameCategory(EntryCategories[t], category)) {
                proposal = EntryWeights[t] > 0 ? vb::NumberText(EntryWeights[t]) : QStringLiteral("1");
                break;
            }
        if (followsOutOf)
            proposal = txtTHTotal->Text();
    }
    txtTHWeight->SetText(proposal);
}

} // namespace QZ07_98
