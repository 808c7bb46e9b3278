// The term and category filters of the class evaluation window and the recalculation of the
// class that every filter change, activation and method change runs, with the results strip.
#include "evaluation/class/frmEVC.h"
#include "evaluation/frmEVC_parts.h"

#include "core/calc/calc_results.h"
#include "core/calc/calculation.h"
#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"

#include <algorithm>

namespace QZ07_98 {

using namespace evc;

namespace {

// Selects the item whose text matches `wanted` (trimmed, upper case), else the first ("[ALL]").
// Selecting runs the combo's click handler.
void SelectMatching(vb::ComboBox *combo, const QString &wanted)
{
    int chosen = 0;
    for (int i = 0; i < combo->ListCount(); ++i) {
        if (FilterKey(combo->List(i)) == FilterKey(wanted)) {
            chosen = i;
            break;
        }
    }
    combo->SetListIndex(chosen);
}

} // namespace

QString evc::TermShareTip()
{
    if (SelectedTerm == All || !(TermWeightShare > 0))
        return QString();
    const QString scope = SelectedCategory != All ? CategoryWordForm(0) + QStringLiteral(": ") + SelectedCategory
                                                  : QStringLiteral("all ") + CategoryWordForm(1);
    return QStringLiteral(" ") + BlockHeading + QStringLiteral(": ") + SelectedTerm + QStringLiteral(" is ") +
           vb::Format(TermWeightShare, QStringLiteral("###.0")) + QStringLiteral("% of ") + scope + QStringLiteral(". ");
}

void frmEVC::EVC_FillTermCombo()
{
    cboEVCTerm->Clear();
    cboEVCTerm->AddItem(All);
    for (const QString &t : OfferedTerms())
        cboEVCTerm->AddItem(t);
    SelectMatching(cboEVCTerm, SelectedTerm);
    SelectedTerm = cboEVCTerm->Text();
}

void frmEVC::EVC_FillCategoryCombo()
{
    EvcCategoryCount = 0;
    std::fill(std::begin(EvcCategoryList), std::end(EvcCategoryList), int16_t(0));
    cboEVCCat->Clear();
    cboEVCCat->AddItem(All);
    for (int16_t k : OfferedCategories(SelectedTerm)) {
        EvcCategoryList[++EvcCategoryCount] = k;
        cboEVCCat->AddItem(CategoryNames[k]);
    }
    SelectMatching(cboEVCCat, SelectedCategory);
    SelectedCategory = cboEVCCat->Text();
}

void frmEVC::EVC_RecalculateClass()
{
    // A blended method may set the category filter back to "[ALL]" and the weighting to
    // category weighting.
    CalcMarkSet(SelectedTerm, SelectedCategory, 0);
    CalcMethodName(CalcMethod, WeightingMethod);
    if (ResultsAdjusted == 1)
        vb::MsgBox(QStringLiteral("Calculated values have been restored."), vb::vbInformation | vb::vbOKOnly,
                   QStringLiteral("CALCULATED MARKS RESTORED"));
    ResultsAdjusted = 0;
    lblEvalMode->SetCaption(CalcMethodCaption);
    lblSelected->setVisible(SelectedCategory != All || SelectedTerm != All);
    EVC_ShowClassAverageMedian();
    // The entries of the listed categories, for the categories view.
    int total = 0;
    for (int i = 1; i <= EvcCategoryCount; ++i)
        total += CategoryEntryCounts[EvcCategoryList[i]];
    EvcCategoryEntryTotal = int16_t(total);
    // The term's share of the weight.
    const QString tip = TermShareTip();
    cboEVCTerm->setToolTip(tip);
    lblEVCTerm->setToolTip(tip);
    // The last-10 print option.
    const int n = SelectedEntryCount;
    if (n <= 10) {
        chkEVCHC_Last10->SetCaption(QStringLiteral("Print ") +
                                    (n == 1 ? QStringLiteral("1 entry.") : QString::number(n) + QStringLiteral(" entries.")));
        chkEVCHC_Last10->setEnabled(false);
    } else {
        chkEVCHC_Last10->SetCaption(QStringLiteral("Print last 10 of ") + QString::number(n) + QStringLiteral(" entries."));
        chkEVCHC_Last10->setEnabled(true);
    }
    EVC_ReadPrintOptions();
}

void frmEVC::EVC_ShowClassAverageMedian()
{
    const QString format = TrimmedNumberFormat();
    lblEVCMedianVal->SetCaption(vb::Format(ClassMedian, format) + QStringLiteral("%"));
    lblEVCAvg100Val->SetCaption(vb::Format(ClassAverage, format) + QStringLiteral("%"));
}

void frmEVC::cboEVCCat_Click()
{
    SelectedCategory = cboEVCCat->Text();
    EVC_HideListPopups();
    if (FormReady != 1)
        return;
    if (SelectedCategory != All) {
        chkEVCHC_CatAnal->SetValue(0);
        chkEVCHC_CatAnal->setEnabled(false);
    } else {
        chkEVCHC_CatAnal->setEnabled(true);
    }
    EVC_RecalculateClass();
    if (SelectedEntryCount > 0) {
        EVC_CountPrintPages();
        EVC_ShowPrintTitle();
        EVC_RefreshCurrentView();
    } else {
        m_leftWindow = true;
        Hide();
        ReturnToMain();
    }
}

void frmEVC::cboEVCTerm_Click()
{
    SelectedTerm = cboEVCTerm->Text();
    EVC_HideListPopups();
    if (FormReady != 1)
        return;
    // Refilling the category list selects an item, which runs the category filter at once: a
    // recalculation, the page count and title and the redraw of the view.
    EVC_FillCategoryCombo();
    // When that found no entries it has handed over to the main window already.
    if (m_leftWindow)
        return;
    EvcSelectedCategoryPos = 1;
    EVC_RecalculateClass();
    if (SelectedEntryCount > 0) {
        EVC_CountPrintPages();
        EVC_ShowPrintTitle();
    } else {
        m_leftWindow = true;
        Hide();
        ReturnToMain();
    }
}

} // namespace QZ07_98
