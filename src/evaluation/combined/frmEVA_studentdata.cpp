// The mark-set list and the student data panel beside the combined summary. The list shows each
// included set with its share of the combined result; the panel shows, for the student of the
// summary row last clicked and the set of the column (or list row) last clicked, his combined
// result, his result in the set with the set's share of it, and his result in each category of
// the set. The legend of the top panel describes the same set.
#include "evaluation/combined/frmEVA.h"

#include "core/calc/across_sets.h"
#include "core/calc/calculation.h"
#include "core/level_tables.h"
#include "core/class_tables.h"
#include "core/user_config.h"
#include "platform/runtime.h"

#include <algorithm>

namespace QZ07_98 {

int16_t frmEVA::MarkSetListRow = 0;
QList<int16_t> frmEVA::RankedRowStudents;

namespace {

constexpr int Pixel = vb::TwipsPerPixel;

int Slot(int slot, int set, int student) { return slot * AcrossSlotStride + set * StudentStride + student; }

// A share in percent as the list and the panel show it: "<0.1" for a share that is there but
// below a tenth, else one decimal.
QString ShareText(float share) { return share < 0.1f ? QStringLiteral("<0.1") : vb::Format(share, QStringLiteral("##0.0")); }

} // namespace

void frmEVA::FillMarkSetList()
{
    vb::MSGrid *list = grdEVA2;
    const int n = std::min(IncludedSetCount(), list->Rows() - 1);
    for (int i = 1; i <= n; ++i) {
        const int t = AcrossSetsIncluded[i];
        list->SetTextAt(i, 0, SetInfoField(1, t));
        list->SetTextAt(i, 1, SetInfoField(2, t));
        QString share;
        const float weight = AcrossSetsSetWeights.value(t);
        if (DisplayFormat == 2)
            share = QStringLiteral("n/a");
        else if (TotalSetWeight > 0) {
            const float p = weight / TotalSetWeight * 100;
            share = p < 0.1f && weight > 0 ? QStringLiteral("<0.1") : vb::Format(p, QStringLiteral("##0.0"));
        }
        list->SetTextAt(i, 2, share);
        list->SetTextAt(i, 3, QString());
    }
}

void frmEVA::ShowStudentData()
{
    const int n = IncludedSetCount();
    if (n < 1)
        return;

    // The current student: the clicked row's student, in list order or by rank.
    if (optEVARanked(0)->Value()) {
        SummaryRow = std::clamp<int16_t>(SummaryRow, 1, std::max<int16_t>(SetStudentCount, 1));
        GetListName(SummaryRow);
    } else if (SummaryRow >= 1 && SummaryRow < RankedRowStudents.size() && RankedRowStudents[SummaryRow] > 0) {
        // The ranked fill noted which student it wrote on each row, those without a result too.
        CurrentStudentIndex = RankedRowStudents[SummaryRow];
    } else {
        for (int s = 1; s <= std::clamp<int>(StudentCount, 0, MaxStudents); ++s)
            if (StudentMembership[s] == 1 && CombinedRanks.value(s) == SummaryRow) {
                CurrentStudentIndex = int16_t(s);
                break;
            }
    }
    if (CurrentStudentIndex < 1 || CurrentStudentIndex > StudentCount)
        GetListName(1);
    const int s = CurrentStudentIndex;
    const QString pattern = vb::Trim(ResultNumberFormat);

    // The frame caption: the name and the combined result. A zero combined result (0.001)
    // is above 0, so it shows as a number here.
    QString overall;
    if (!(ClassMeanInSet(s, 0) > 0))
        overall = QStringLiteral("Voidel");
    else if (ResultInSet(s, 0) > 0) {
        switch (DisplayFormat) {
        case 0:
            overall = vb::Format(ResultInSet(s, 0), pattern) + u'%';
            break;
        case 1:
            PercentToLevel(ResultInSet(s, 0));
            overall = LevelCodeResult;
            break;
        default: {
            const int level = std::clamp<int>(AcrossSetsModeLevel[s], 0, LevelRowTop);
            if (ShowModeAsPercent == 1) {
                ModeLevelValue(level, 1);
                overall = vb::Format(ModePercent, pattern) + u'%';
            } else {
                overall = ModeLevelCodes[level];
            }
            break;
        }
        }
    } else {
        overall = vb::Trim(ZeroMarkText);
    }
    fraKidData->SetCaption(vb::DataCaption(SummaryName(s)) + QStringLiteral(" (") + overall + u')');

    // The set shown: the clicked set column; the spacer stands for the last set, the columns
    // before the sets for the first.
    const int c = SummaryColumn - 3;
    const int t = c > n ? AcrossSetsIncluded[n] : c < 1 ? AcrossSetsIncluded[1] : AcrossSetsIncluded[c];

    // The legend of the top panel.
    lblMSet(2)->SetCaption(AcrossSetsMethods[t] == 1 ? QStringLiteral("CLASS MEDIAN:") : QStringLiteral("CLASS AVG.:"));
    CalcMethodName(DisplayFormat == 2 ? int16_t(2) : AcrossSetsMethods[t], AcrossSetsWeightings[t]);
    lblEVA_CalcMeth->SetCaption(CalcMethodCaption);
    lblMSet(3)->SetCaption(SetInfoField(1, t));
    lblMSet(5)->SetCaption(u'(' + SetInfoField(2, t) + u')');
    if (DisplayFormat < 2) {
        lblMSet(4)->SetCaption(vb::Format(ClassMeanInSet(0, t), pattern) + u'%');
        lblMSet(2)->show();
        lblMSet(4)->show();
    } else {
        lblMSet(4)->SetCaption(QString());
        lblMSet(2)->hide();
        lblMSet(4)->hide();
    }
    for (int i : {3, 5, 6})
        lblMSet(i)->show();

    // The category grid: up to six categories show without scrolling.
    vb::MSGrid *g = grdEVA3;
    g->hide();
    const int slotCount = std::clamp<int>(AcrossSetsLastSlot[t], 0, MaxCategories);
    g->SetRows(slotCount + 1);
    vb::SetHeight(g, std::min((Pixel + g->RowHeight(0)) * (std::min(slotCount, 6) + 1), 1680));
    g->SetTextAt(0, 0, CategoryWord != 0 ? QStringLiteral("Strand") : QStringLiteral("Category"));
    switch (DisplayFormat) {
    case 0:
        g->SetTextAt(0, 1, QStringLiteral("Percent"));
        break;
    case 1:
        g->SetTextAt(0, 1, ReportLevelCaption);
        break;
    default:
        g->SetTextAt(0, 1, ShowModeAsPercent == 1 ? QStringLiteral("Mode %") : QStringLiteral("Mode"));
        break;
    }
    g->SetTextAt(0, 2, QStringLiteral("% of ") + SetInfoField(1, t));
    g->SetTextAt(0, 3, QString());
    lblKDSubj->SetCaption(SetInfoField(2, t));

    // The set line: the student's result in the set and the set's share of his combined result.
    const bool noShares = AcrossSetsMethods[t] == 1 || DisplayFormat == 2;
    if (ClassMeanInSet(s, t) > 0) {
        QString share;
        if (noShares)
            share = QStringLiteral("n/a");
        else if (AcrossSetsWeightTotals[s] > 0)
            share = vb::Format(AcrossSetsSetWeights.value(t) / AcrossSetsWeightTotals[s] * 100, QStringLiteral("##0.0"));
        else
            share = QStringLiteral("Oops");
        lblKDMark->SetCaption(SetInfoField(1, t) + QStringLiteral(": ") + ResultText(s, t) +
                              QStringLiteral("  -  % of Overall: ") + share);
        lblKDMark->show();
    } else {
        lblKDMark->hide();
    }

    // One row per category slot.
    for (int j = 1; j <= slotCount; ++j) {
        const QString name = AcrossSetsCategoryNames[j * MarkSetStride + t];
        g->SetTextAt(j, 0, name);
        if (AcrossSetsCategoryClassMeans[Slot(j, t, s)] != 0) {
            const float r = AcrossSetsCategoryResults[Slot(j, t, s)];
            QString mark;
            if (r < 0.01f)
                mark = ZeroMarkText;
            else if (DisplayFormat == 0)
                mark = vb::Format(r, pattern);
            else if (DisplayFormat == 1) {
                PercentToLevel(r);
                mark = LevelCodeResult;
            } else {
                const int level = std::clamp<int>(AcrossSetsCategoryModeLevels[Slot(j, t, s)], 0, LevelRowTop);
                if (ShowModeAsPercent == 1) {
                    ModeLevelValue(level, 1);
                    mark = vb::Format(ModePercent, pattern);
                } else {
                    mark = ModeLevelCodes[level];
                }
            }
            g->SetTextAt(j, 1, mark);
            QString share = QStringLiteral("n/a");
            if (AcrossSetsWeightings[t] < 2 && !noShares && name.toUpper() != QStringLiteral("BONUS"))
                share = ShareText(AcrossSetsCategoryShares[Slot(j, t, s)]);
            g->SetTextAt(j, 2, share);
        } else {
            g->SetTextAt(j, 1, QStringLiteral("Voidl"));
            g->SetTextAt(j, 2, QString());
        }
        g->SetTextAt(j, 3, QString());
    }

    g->show();
    fraKidData->show();
}

// ------------------------------------------------------------------ events of the mark-set list

void frmEVA::grdEVA2_MouseDown()
{
    MarkSetListRow = int16_t(grdEVA2->Row());
    SummaryColumn = int16_t(MarkSetListRow + 3);
}

void frmEVA::grdEVA2_Click()
{
    const int row = MarkSetListRow;
    if (row <= 0)
        return;
    ShowStudentData();
    vb::MSGrid *g = grdEVA1;
    g->SetSelStartRow(1);
    g->SetSelEndRow(g->Rows() - 1);
    g->SetSelStartCol(row + 3);
    g->SetSelEndCol(row + 3);
    // The set's column comes into view.
    if (row < g->Cols() - 10)
        g->SetLeftCol(row + 3);
    else if (row >= 8)
        g->SetLeftCol(g->Cols() - 7);
}

void frmEVA::grdEVA2_DblClick()
{
    RefreshSetWeighting();
}

} // namespace QZ07_98
