// The combined evaluation window's Set Weighting view: every mark set with its target weight and
// its share of the combined result, the box in which the teacher types a new target, "Undo All
// Changes", the check that runs over the weights each time they are shown or changed, and the
// weight pie.
#include "evaluation/combined/frmEVA.h"

#include "core/calc/across_sets.h"
#include "core/calc/calc_results.h"
#include "core/level_tables.h"
#include "core/class_tables.h"
#include "core/shared_values.h"
#include "core/validation.h"
#include "core/line_break.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"
#include "platform/textfile.h"

#include <QTimer>
#include <algorithm>

namespace QZ07_98 {

namespace {

// Clamps MarkSetCount to 0..MaxMarkSets, so a negative count gives 0 and the loops below run no
// times. Sets are numbered from 1, and index 0 is left unused throughout.
int Sets() { return std::clamp<int>(MarkSetCount, 0, MaxMarkSets); }

// A set takes part in the combination only when it has a counted entry.
bool Valid(int set) { return set < AcrossSetsEntryCounts.size() && AcrossSetsEntryCounts[set] > 0; }

float WorkingWeight(int set) { return AcrossSetsSetWeights.value(set); }

// MarkSetTable is laid out in rows of MarkSetStride entries. Row 2 holds the descriptions and row
// 1 the codes, which are read when the grid is filled and when the pie's labels are built.
QString Description(int set) { return MarkSetTable[2 * MarkSetStride + set]; }

} // namespace

// Builds the controls on page 3 of p3deva, with positions in twips. The target box starts hidden
// and is shown only by a click on a valid set's Target cell.
void frmEVA::BuildWeightingView()
{
    QWidget *panel = p3deva(3);
    lblSetWt = vb::NewLabel(panel, QStringLiteral("lblSetWt"), QStringLiteral("SET WEIGHTING"), 240, 120, 2400, 285);
    vb::SetFontBold(lblSetWt, true);
    vb::SetFontSize(lblSetWt, 10);
    lblSetWeight = vb::NewLabel(panel, QStringLiteral("lblSetWeight"), QString(), 2760, 120, 8700, 285);
    vb::SetFontBold(lblSetWeight, true);
    grdEVAWt = new vb::MSGrid(panel, QStringLiteral("grdEVAWt"));
    vb::Move(grdEVAWt, 240, 540, 5235, 1200);
    connect(grdEVAWt, &vb::MSGrid::MouseDown, this, &frmEVA::grdEVAWt_MouseDown);
    connect(grdEVAWt, &vb::MSGrid::Click, this, &frmEVA::grdEVAWt_Click);
    txtEVATarget = new vb::TextBox(panel, QStringLiteral("txtEVATarget"), QStringLiteral("100"));
    txtEVATarget->setAlignment(Qt::AlignCenter);
    txtEVATarget->hide();
    // Enter is swallowed and moves the focus on, so that the target is committed.
    vb::EnterMovesToNextField(txtEVATarget);
    connect(vb::On(txtEVATarget), &vb::ControlEvents::LostFocus, this, &frmEVA::txtEVATarget_LostFocus);
    lblEVAWTHelp1 = vb::NewLabel(panel, QStringLiteral("lblEVAWTHelp1"),
                                 QStringLiteral("Click on a Target to change weighting. (0 removes a Set.)"), 240,
                                 5040, 5400, 255);
    lblEVAWTHelp2 = vb::NewLabel(panel, QStringLiteral("lblEVAWTHelp2"),
                                 QStringLiteral("Sets marked 'n/a' do not have any valid entries."), 240, 5310, 5400,
                                 255);
    cmdEVAWtCancel = vb::NewButton(panel, QStringLiteral("cmdEVAWtCancel"), QStringLiteral("&Undo All Changes"), 7680,
                                   5040, 1800, 420);
    connect(cmdEVAWtCancel, &vb::CommandButton::Click, this, &frmEVA::cmdEVAWtCancel_Click);
    pieMSetMix = new vb::PepcoLite(panel);
    pieMSetMix->setObjectName(QStringLiteral("pieMSetMix"));
    vb::Move(pieMSetMix, 5760, 540, 5640, 4320);
}

void frmEVA::RefreshSetWeighting()
{
    // The grid's rows must exist before CheckSetWeights writes the Target and Actual% columns,
    // because that loop stops at the grid's last row.
    SetupWeightGrid();
    CheckSetWeights();
}

void frmEVA::SetupWeightGrid()
{
    vb::MSGrid *g = grdEVAWt;
    const int sets = Sets();
    // One row per set under heading row 0, so a grid row number equals the set number. WeightRow
    // and the fill loop in CheckSetWeights both depend on this.
    g->SetRows(sets + 1);
    g->SetCols(5);
    g->SetFixedRows(1);
    g->SetFixedCols(0);
    g->SetScrollBars(vb::flexScrollVertical);
    const char *const headings[] = {"Code", "Description", "Target", "Actual%", ""};
    const int widths[] = {780, 2400, 900, 900, 255};
    const int alignments[] = {vb::gridAlignCenter, vb::gridAlignLeft, vb::gridAlignCenter, vb::gridAlignCenter,
                              vb::gridAlignLeft};
    for (int c = 0; c < 5; ++c) {
        g->SetTextAt(0, c, QString::fromLatin1(headings[c]));
        g->SetColWidth(c, widths[c]);
        g->SetFixedAlignment(c, vb::gridAlignCenter);
        g->SetColAlignment(c, alignments[c]);
    }
    // The grid shows at most 15 set rows plus the heading. With 4 sets it is 5 rows tall; with 20
    // sets it is 16 rows tall and the vertical scroll bar reaches the rest. Each row's height gets
    // one pixel's worth of twips added.
    const int visible = sets <= 15 ? sets + 1 : 16;
    vb::Move(g, vb::LeftOf(g), vb::TopOf(g), 5235, (vb::TwipsPerPixel + g->RowHeight(0)) * visible);
    for (int set = 1; set <= sets; ++set) {
        g->SetTextAt(set, 0, MarkSetTable[1 * MarkSetStride + set]);
        g->SetTextAt(set, 1, u' ' + Description(set));
    }
    // Returns the selection to the first set and moves the hidden box over its Target cell, so a
    // Click that comes before any MouseDown still finds a row.
    WeightRow = 1;
    PlaceTargetBox();
}

void frmEVA::PlaceTargetBox()
{
    vb::PlaceBoxOverCell(txtEVATarget, grdEVAWt, WeightRow, 2, 720);
    // Records where the box sits, so that MouseDown moves it only when the row actually changes.
    TargetBoxRow = WeightRow;
}

void frmEVA::CheckSetWeights()
{
    const int sets = Sets();
    // Rebuilt on every check, with index 0 unused. Entries 1..PieSetCount are filled in set order
    // below, only for sets with a positive weight.
    ChartValues = QList<int16_t>(sets + 1, 0);
    PieSetCodes = QStringList(sets + 1);
    // Closes any open target box, since the Target column is about to be rewritten.
    txtEVATarget->hide();
    PieSetCount = 0;
    TotalSetWeight = 0;
    int valid = 0;
    int zero = 0;
    QString zeroList;
    for (int set = 1; set <= sets; ++set) {
        if (!Valid(set))
            continue;
        ++valid;
        if (WorkingWeight(set) == 0) {
            ++zero;
            zeroList += LF + QStringLiteral("   --> ") + Description(set);
        }
    }
    // With no valid set, nothing is redrawn: the grid's columns, the caption and the pie keep
    // their old contents. WeightAlertShown is also left unchanged, so the alert can still appear
    // on a later check.
    if (valid == 0)
        return;

    // Sets with entries but no weight are pointed out once; when no valid set has a weight
    // every valid set gets an equal one, since the combination would divide by zero.
    if (zero >= 1 && zero < valid && WeightAlertShown == 0) {
        // Picks singular or plural wording from the zero count. zeroList already holds each
        // zero-weight set's description on its own line.
        const QString text =
            (zero == 1 ? QStringLiteral("This Set has entries but it has a weight of zero(0). "
                                        "This means that it is not part of the Combined Report.")
                       : QStringLiteral("These Sets have entries but they have a weight of zero(0). "
                                        "This means that they are not part of the Combined Report.")) +
            LF + zeroList + LF + LF +
            QStringLiteral("Click on [Set Weighting] to change the contribution of Sets to the Combined Report.");
        vb::MsgBox(text, vb::vbInformation | vb::vbOKOnly, QStringLiteral("COMBINED REPORT - WEIGHTING ALERT"));
        // The end of the check also sets this flag, so the zero-weight alert can only come on the
        // first check that finds valid sets while the flag is still 0.
        WeightAlertShown = 1;
    } else if (zero == valid) {
        vb::MsgBox(QStringLiteral("The total weight for all Sets is zero! Either this is your first use of the "
                                  "COMBINED REPORT or you have incorrectly assigned these weights.") +
                       LF + LF +
                       QStringLiteral("Since this will result in a calculation error, all valid Sets will be "
                                      "assigned equal weight."),
                   vb::vbExclamation | vb::vbOKOnly, QStringLiteral("MARK SET - ZERO WEIGHT"));
        // With three valid sets, 100/3 = 33.33 becomes 33.3 for each set, which gives the total of
        // 99.9 that the caption shows.
        const float equal = RoundOneDecimal(float(100.0 / valid));
        for (int set = 1; set <= sets; ++set)
            if (Valid(set)) {
                AcrossSetsSetWeights[set] = equal;
                // Both the working and the stored weights take the equal value, and ClassChanged
                // marks this as a change to the class.
                MarkSetWeights[set] = equal;
            }
        // Every valid set now has a weight, so the caption counts all of them as weighted.
        zero = 0;
        ClassChanged = 1;
    }

    for (int set = 1; set <= sets; ++set)
        if (Valid(set))
            TotalSetWeight += WorkingWeight(set);
    // This guard protects the division that computes each set's share.
    if (TotalSetWeight > 0) {
        vb::MSGrid *g = grdEVAWt;
        QString prefix;
        // Also stops at the grid's last row, in case the grid has fewer rows than there are sets.
        for (int set = 1; set <= sets && set < g->Rows(); ++set) {
            g->SetRow(set);
            if (!Valid(set)) {
                g->SetTextAt(set, 2, QStringLiteral("n/a"));
                g->SetTextAt(set, 3, QStringLiteral("n/a"));
                // The prefix is built only when some set is invalid, so the caption mentions
                // valid-entry counts only then. Each invalid set rebuilds the same text.
                prefix = valid == 1 ? QStringLiteral("1 of ") + vb::NumberText(sets) + QStringLiteral(" Sets has")
                                    : vb::NumberText(valid) + QStringLiteral(" of ") + vb::NumberText(sets) +
                                          QStringLiteral(" Sets have");
                prefix += QStringLiteral(" valid entries  -  ");
                continue;
            }
            const float weight = WorkingWeight(set);
            // With weights 50, 30 and 20 the total is 100, giving shares of 50.0, 30.0 and 20.0. A
            // weight of 0.05 against a total of 100 gives 0.05, which shows as "<0.1" rather than
            // 0.0. A weight of 0 shows 0.0.
            const float share = weight / TotalSetWeight * 100;
            g->SetTextAt(set, 2, vb::Format(weight, QStringLiteral("##0.0")));
            g->SetTextAt(set, 3, share < 0.1f && weight > 0 ? QStringLiteral("<0.1")
                                                           : vb::Format(share, QStringLiteral("##0.0")));
            if (weight > 0) {
                ++PieSetCount;
                PieSetCodes[PieSetCount] = MarkSetTable[1 * MarkSetStride + set];
                // Int truncates the slice to a whole percent: 33.3 of 99.9 is 33.33, which gives
                // 33. Zero-weight sets get no slice at all.
                ChartValues[PieSetCount] = int16_t(vb::Int(weight / TotalSetWeight * 100));
            }
        }
        // The total at six significant digits: three equal weights of 33.3 read 99.9, not the
        // single-precision sum 99.89999.
        lblSetWeight->SetCaption(prefix + QStringLiteral("Total Target: ") +
                                 QString::number(double(TotalSetWeight), 'g', 6) +
                                 QStringLiteral("   (") + vb::NumberText(valid - zero) + QStringLiteral(" of ") +
                                 vb::NumberText(valid) + (valid == 1 ? QStringLiteral(" Set)") : QStringLiteral(" Sets)")));
        eva_Graph_MSetMix();
    }

    WeightAlertShown = 1;
}

// ------------------------------------------------------------------ the target box

void frmEVA::grdEVAWt_MouseDown()
{
    const int row = grdEVAWt->Row();
    // Keeps the previous WeightRow when the press lands on the heading row.
    if (row < 1)
        return; // the heading row holds no set
    WeightRow = int16_t(row);
    if (WeightRow != TargetBoxRow)
        PlaceTargetBox();
}

void frmEVA::grdEVAWt_Click()
{
    // Uses the row recorded at MouseDown, and checks the grid's current row again so a click on
    // the heading does nothing.
    const int set = WeightRow;
    if (set < 1 || set > Sets() || grdEVAWt->Row() < 1)
        return;
    if (Valid(set)) {
        // The grid is disabled while the box is open, so no other row can be picked before the
        // commit. LostFocus enables it again.
        grdEVAWt->setEnabled(false);
        const QString text = vb::Format(WorkingWeight(set), QStringLiteral("###0.0"));
        txtEVATarget->SetText(text);
        // The tag holds the text as first shown, so LostFocus can tell whether it was edited.
        // Unchanged text only closes the box.
        vb::SetTag(txtEVATarget, text);
        PlaceTargetBox();
        txtEVATarget->show();
        txtEVATarget->raise();
        txtEVATarget->selectAll();
        vb::SetFocus(txtEVATarget);
    } else {
        vb::MsgBox(QStringLiteral("Since ") + Description(set) +
                       QStringLiteral(" does not have any valid entries, it can not be assigned a weight."),
                   vb::vbCritical | vb::vbOKOnly, QStringLiteral("SET WEIGHT ERROR"));
        grdEVAWt->setEnabled(true);
        txtEVATarget->hide();
    }
}

void frmEVA::txtEVATarget_LostFocus()
{
    // m_committing blocks re-entry, because the message box that CheckSetWeights can show takes
    // the focus away while this call is still running. A hidden box has nothing to commit.
    if (m_committing || txtEVATarget->isHidden())
        return;
    m_committing = true;
    QString text = vb::Trim(txtEVATarget->Text());
    // Cleared first, so that only a refusal from ValidateChars during this call counts.
    ReplyCode = 0;
    if (text.isEmpty()) {
        // An empty box commits 0, which removes the set from the combination.
        text = QStringLiteral("0");
    } else {
        // Only the first comma becomes a point, so "12,5" is read as "12.5".
        const qsizetype comma = text.indexOf(u',');
        if (comma >= 0)
            text[comma] = u'.';
        ValidateChars(text, QStringLiteral("0123456789."), 1);
    }
    if (ReplyCode > 0) {
        // Refused: the box stays open, and its next valid text is committed even when it equals
        // the old weight.
        vb::SetTag(txtEVATarget, QString());
        // Refocusing is put off until the current focus change has finished. The box may be hidden
        // by then, so its visibility is checked first.
        QTimer::singleShot(0, txtEVATarget, [box = txtEVATarget] {
            if (box->isVisible())
                box->setFocus(Qt::OtherFocusReason);
        });
    } else if (text != vb::TagOf(txtEVATarget)) {
        vb::SetTag(txtEVATarget, text);
        const int set = WeightRow;
        // "12.5" gives a weight of 12.5.
        const float weight = float(vb::Val(text));
        if (set >= 1 && set < AcrossSetsSetWeights.size()) {
            AcrossSetsSetWeights[set] = weight;
            MarkSetWeights[set] = weight;
        }
        ClassChanged = 1;
        LayoutStale = 1;
        CheckSetWeights();
        // The class statistics are recomputed after the check, so they use the new weight and any
        // equal weights the check assigned.
        CalcCombinedClassStats();
        txtEVATarget->hide();
    } else {
        txtEVATarget->hide();
    }
    grdEVAWt->setEnabled(true);
    m_committing = false;
}

void frmEVA::cmdEVAWtCancel_Click()
{
    // The stored weights go back with the working ones, so that leaving the window does not save
    // weights that were undone. A set without counted entries keeps its stored weight: the
    // combination never used it.
    for (int set = 1; set <= Sets() && set < AcrossSetsSetWeights.size(); ++set) {
        // Restores every set's working weight from SavedSetWeights.
        AcrossSetsSetWeights[set] = SavedSetWeights[set];
        if (Valid(set))
            MarkSetWeights[set] = SavedSetWeights[set];
    }
    CheckSetWeights();
    CalcCombinedClassStats();
    // The grids are then rebuilt from the recomputed results.
    SetupEvaGrids();
}

// ------------------------------------------------------------------ the weight pie

void frmEVA::eva_Graph_MSetMix()
{
    // Copies entries 1..PieSetCount, skipping the unused index 0.
    std::vector<double> values;
    QStringList labels;
    for (int i = 1; i <= PieSetCount; ++i) {
        values.push_back(ChartValues.value(i));
        labels << PieSetCodes.value(i);
    }
    vb::FillWeightPie(pieMSetMix, values, labels);
    pieMSetMix->BorderTypes = 2;
    pieMSetMix->ShowPieLabels = vb::PEPL_LABEL;
    pieMSetMix->PEactions(0);
}

} // namespace QZ07_98
