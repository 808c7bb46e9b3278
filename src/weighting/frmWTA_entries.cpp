// The weighting editor's panel of one category: its entries with their weights and shares, the
// weight box, and the weight tables of the selected entry.
#include "weighting/frmWTA.h"

#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/validation.h"
#include "core/line_break.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"
#include "platform/textfile.h"


namespace QZ07_98 {

namespace {

// A share in percent as the weight columns show it: "<0.1" for a share above 0 and below 0.1.
QString ShareText(float share, const QString &format, const QString &tiny)
{
    // For example, 0.05 becomes the tiny text, while 0 itself and 0.1 go through the format.
    return share > 0 && share < 0.1f ? tiny : vb::Format(share, format);
}

} // namespace

// ------------------------------------------------------------------ the rows of one category

void frmWTA::LoadCategoryEntries()
{
    // Rows run from 1 to OneCatCount, and at most EntryCount entries can match, so EntryCount + 1
    // slots always suffice. Slot 0 stays unused.
    const int size = EntryCount + 1;
    OneCatEntries = QList<int16_t>(size, 0);
    OneCatTitles = QStringList(size, QString());
    OneCatWeights = QList<float>(size, 0.0f);
    OneCatCount = 0;
    // Any index outside 1..MaxCategories gives an empty name, which leads to the two error boxes
    // below.
    OneCatName = OneCatIndex >= 1 && OneCatIndex <= MaxCategories ? CategoryNames[OneCatIndex] : QString();
    if (OneCatName.isEmpty()) {
        vb::MsgBox(QStringLiteral("OneCatName is ") + OneCatName, vb::vbCritical,
                   vb::UCase(Word(0)) + QStringLiteral(" ERROR"));
        vb::MsgBox(QString::number(OneCatIndex));
        // By this point the row tables have already been cleared and OneCatCount is 0, but the
        // panel's widgets are left as they were.
        return;
    }
    const QString upper = vb::UCase(OneCatName);
    // Entries are matched to the category case-insensitively by name and kept in entry-number
    // order.
    for (int e = 1; e <= EntryCount; ++e) {
        if (vb::UCase(EntryCategories[e]) != upper)
            continue;
        ++OneCatCount;
        OneCatEntries[OneCatCount] = int16_t(e);
        OneCatTitles[OneCatCount] = EntryTitles[e];
        OneCatWeights[OneCatCount] = EntryWeights[e];
    }
    int16_t count = OneCatCount;
    OneButton(count);
    // An empty category hides the grid, the weight box and the weight table, and shows the two
    // no-entry labels with the category's name.
    if (OneCatCount == 0) {
        lblNoOneCat->SetCaption(OneCatName);
        lblNoOneCat->show();
        lblNoOneCat1->show();
        lblOneCatInstr->hide();
        grdOneCat->hide();
        txtEntryWeight->hide();
        fraWtGuide->hide();
    } else {
        lblNoOneCat->hide();
        lblNoOneCat1->hide();
        FillEntryWeightGrid();
        FillWeightImpactTable();
    }
}

// Fills six columns for the current category: entry number, title, weight, percent of the
// category, percent of the mark set, and a narrow last column. Row 0 is the heading. It then
// re-selects m_oneRow, which also refreshes the weight tables.
void frmWTA::FillEntryWeightGrid()
{
    vb::MSGrid *g = grdOneCat;
    const int k = OneCatIndex;
    const bool bonus = IsBonus(k);
    g->ClearCells();
    g->SetCols(6);
    g->SetRows(OneCatCount + 1);
    g->SetFixedRows(1);
    g->SetFixedCols(1);
    g->SetRowHeight(0, 28 * vb::TwipsPerPixel);
    // Column widths are in twips, and their sum also sets the grid's width below.
    const int widths[6] = {360, 2820, 600, 720, 720, 255};
    int total = 0;
    for (int c = 0; c < 6; ++c) {
        g->SetColWidth(c, widths[c]);
        total += widths[c];
        g->SetFixedAlignment(c, c == 0 ? vb::gridAlignRight : vb::gridAlignCenter);
    }
    g->SetColAlignment(0, vb::gridAlignRight);
    g->SetColAlignment(1, vb::gridAlignLeft);
    for (int c = 2; c <= 5; ++c)
        g->SetColAlignment(c, vb::gridAlignRight);
    if (bonus)
        g->SetColAlignment(4, vb::gridAlignCenter);
    const int rowPx = vb::Px(g->RowHeight(1));
    // Up to 15 data rows are shown without scrolling. Beyond that a vertical scroll bar appears
    // and the grid gets 20 instead of 3 extra units through vb::Twips.
    const int shown = std::min<int>(OneCatCount, 15);
    g->SetScrollBars(OneCatCount > 15 ? vb::flexScrollVertical : vb::flexScrollNone);
    vb::SetWidth(g, total + vb::Twips(OneCatCount > 15 ? 20 : 3));
    // The height is 2 plus the 28-pixel heading row plus one pixel of line per shown row. For
    // example, 10 rows of 16 pixels give 2 + 28 + 170 = 200 pixels.
    vb::SetHeight(g, vb::Twips(2 + 28 + shown * (rowPx + 1)));
    vb::SetTop(lblOneCatInstr, vb::TopOf(g) + vb::HeightOf(g) + 120);

    const QString name = CategoryNames[k];
    const float sum = CatWeightSum[k];
    QString heading;
    // Under method 0 the heading compares the category's weight with the weight of all entries.
    // Other methods show the target against Actual%. A bonus category gets an empty heading.
    if (!bonus && WeightingMethod == 0) {
        heading = u'[' + name + QStringLiteral("]: ") + vb::NumberText(sum) + QStringLiteral(" - [ALL]: ") +
                  vb::Format(AllEntryWeight, QStringLiteral("###0")) + LF +
                  (sum > 0 && ActualPct[k] < 0.1f
                       ? QStringLiteral("(<0.1% of Overall Mark)")
                       : u'(' + vb::Format(ActualPct[k], QStringLiteral("##0.0")) + QStringLiteral("% of Overall Mark)"));
    } else if (!bonus) {
        heading = QStringLiteral("Total Weight in [") + name + QStringLiteral("]: ") + vb::NumberText(sum) + LF +
                  QStringLiteral("(Target = ") + vb::Format(CategoryWeights[k], QStringLiteral("##0.0")) +
                  QStringLiteral(" - Actual% = ") + vb::Format(ActualPct[k], QStringLiteral("##0.0")) + u')';
    }
    g->SetTextAt(0, 1, heading);
    // The heading turns red when the category's Actual% rounds to 0.0.
    vb::SetForeColor(g, vb::Format(ActualPct[k], QStringLiteral("##0.0")) == QLatin1String("0.0") ? vb::vbRed
                                                                                                   : vb::vbBlack);
    g->SetTextAt(0, 2, LF + QStringLiteral("Wt."));
    g->SetTextAt(0, 3, QStringLiteral("% of") + LF + Word(2) + u'.');
    g->SetTextAt(0, 4, QStringLiteral("% of") + LF + CurrentSetShortCode);

    const QString format = QStringLiteral("##0.0    ");
    const QString tiny = QStringLiteral("<0.1    ");
    for (int r = 1; r <= OneCatCount; ++r) {
        const float w = OneCatWeights[r];
        g->SetTextAt(r, 0, QString::number(OneCatEntries[r]) + u' ');
        g->SetTextAt(r, 1, u' ' + OneCatTitles[r]);
        g->SetTextAt(r, 2, vb::Format(w, QStringLiteral("##0    ")));
        // For example, a weight of 5 in a category summing to 200 gives 2.5. When the sum is 0, p
        // stays 0.
        const float p = sum > 0 ? w * 100 / sum : 0;
        g->SetTextAt(r, 3, w > 0 && p > 0 && p < 0.1f ? tiny : vb::Format(p, format));
        if (bonus) {
            g->SetTextAt(r, 4, QStringLiteral("n/a"));
        } else {
            float q = 0;
            // Under method 0 the mark-set share is the entry's part of all entry weight. Otherwise
            // it is the category share scaled by ActualPct: weight 20 of 80 with ActualPct 40
            // gives 10.0.
            if (WeightingMethod == 0 && AllEntryWeight > 0)
                q = w * 100 / AllEntryWeight;
            else if (sum > 0)
                q = w / sum * ActualPct[k];
            g->SetTextAt(r, 4, ShareText(q, format, tiny));
        }
    }

    // A row kept from a larger category is pulled back into 1..OneCatCount. An empty category
    // still gives row 1, which SelectEntryRow then ignores.
    m_oneRow = std::clamp<int>(m_oneRow, 1, std::max<int>(OneCatCount, 1));
    int16_t row = int16_t(m_oneRow);
    SelectEntryRow(row);
    lblOneCatInstr->show();
    g->show();
}

void frmWTA::SelectEntryRow(int16_t &row)
{
    // An out-of-range row leaves SelectedEntry and the weight tables unchanged.
    if (OneCatCount <= 0 || row < 1 || row > OneCatCount)
        return;
    HighlightRow(grdOneCat, row);
    SelectedEntry = OneCatEntries[row];
    FillWeightImpactTable();
}

// Recording m_oneBoxRow before any early return lets grdOneCat_MouseDown skip repositioning while
// the same row is pressed again. The box is left hidden here; it stays at a fixed left of 3510
// twips and reaches 60 twips above and below the weight cell.
void frmWTA::PlaceWeightEditBox()
{
    txtEntryWeight->hide();
    m_oneBoxRow = m_oneRow;
    // The heading row and rows past the grid get no box.
    if (m_oneRow < 1 || m_oneRow >= grdOneCat->Rows())
        return;
    const QRect cell = grdOneCat->CellRect(m_oneRow, 2);
    if (cell.isEmpty())
        return;
    vb::Move(txtEntryWeight, 3510, vb::TopOf(grdOneCat) + vb::Twips(cell.top()) - 60,
             510, vb::Twips(cell.height()) + 120);
}

// ------------------------------------------------------------------ editing an entry weight

void frmWTA::cboOneCat_Click()
{
    // m_filling suppresses this handler while the form itself is changing controls.
    if (m_filling)
        return;
    // The list index starts at 0, while category indexes start at 1.
    OneCatIndex = int16_t(cboOneCat->ListIndex() + 1);
    LoadCategoryEntries();
}

void frmWTA::grdOneCat_MouseDown()
{
    // Row and column are stored here for grdOneCat_Click, which runs after this handler and reads
    // them.
    m_oneRow = grdOneCat->Row();
    m_oneCol = grdOneCat->Col();
    if (m_oneRow >= 1)
        HighlightRow(grdOneCat, m_oneRow);
    if (m_oneRow != m_oneBoxRow)
        PlaceWeightEditBox();
}

void frmWTA::grdOneCat_Click()
{
    if (m_oneRow < 1 || m_oneRow > OneCatCount)
        return;
    int16_t row = int16_t(m_oneRow);
    SelectEntryRow(row);
    // Only a click in the weight column opens the edit box, primed with the selected entry's
    // current weight.
    if (m_oneCol == 2)
        OpenEditBox(txtEntryWeight, grdOneCat, EntryWeights[SelectedEntry]);
}

void frmWTA::txtEntryWeight_LostFocus()
{
    // m_filling stays set until every exit, so hiding or refocusing the box cannot re-enter this
    // handler.
    if (m_filling || txtEntryWeight->isHidden())
        return;
    m_filling = true;
    QString text = vb::Trim(txtEntryWeight->Text());
    ReplyCode = 0;
    // Empty text skips the character check, and Val then gives 0. Clearing the box therefore sets
    // the weight to 0 whenever the tag text differed.
    if (!text.isEmpty())
        ValidateChars(text, DigitChars, 1);
    const double value = vb::Val(text);
    // ValidateChars may set ReplyCode. Any nonzero value, or 999 from the range check, rejects the
    // text and restores the box to its tag text.
    if (ReplyCode == 0 && (value > 999 || value < 0)) {
        vb::MsgBox(QStringLiteral("The valid range for an Entry Weight is: 0 to 999") + LF + LF +
                       QStringLiteral("Please Re-Enter"),
                   vb::vbCritical, QStringLiteral("TARGET WEIGHT RANGE ERROR"));
        ReplyCode = 999;
    }
    if (ReplyCode != 0) {
        txtEntryWeight->SetText(vb::TagOf(txtEntryWeight));
        RefocusLater(txtEntryWeight);
        m_filling = false;
        return;
    }
    // Text equal to the tag writes nothing and does not bump MarkSetChanged. "5.0" against a tag
    // of "5" still counts as a change.
    if (text != vb::TagOf(txtEntryWeight)) {
        // vb::Int drops the fraction, so 12.7 becomes 12. After the range check the value fits an
        // int16_t.
        int16_t weight = int16_t(vb::Int(value));
        if (weight == 0) {
            const QString title = EntryTitles[SelectedEntry];
            vb::MsgBox(QStringLiteral("The weight of [") + title + QStringLiteral("] has been changed to Zero (0)!") +
                           LF + LF +
                           QStringLiteral("A weight of Zero removes an entry from ALL calculations. To restore, edit "
                                          "the weight to a non-zero value."),
                       vb::vbInformation, QStringLiteral("CHANGE [") + title + QStringLiteral("] WEIGHT TO ZERO"));
        }
        SetEntryWeight(weight);
    }
    grdOneCat->setEnabled(true);
    txtEntryWeight->hide();
    m_filling = false;
}

void frmWTA::SetEntryWeight(int16_t &weight)
{
    if (SelectedEntry < 1 || SelectedEntry > EntryCount)
        return;
    EntryWeights[SelectedEntry] = weight;
    // MarkSetChanged counts edits rather than acting as a flag, and OneUpdate runs after every
    // accepted weight.
    ++MarkSetChanged;
    OneUpdate();
}

// ------------------------------------------------------------------ the weight tables

void frmWTA::FillWeightImpactTable()
{
    // Without a valid SelectedEntry the tables keep their previous contents.
    const int E = SelectedEntry;
    if (E < 1 || E > EntryCount)
        return;
    const float w = EntryWeights[E];
    const int k = OneCatIndex;
    const QString title = EntryTitles[E];
    fraWtGuide->SetCaption(QStringLiteral("Weight Table: ") + title);
    lblImpact->SetCaption(QStringLiteral("The impact of various weights is shown in the tables below. ") + LF + LF +
                          QStringLiteral("To replace the current weight of [") + vb::NumberText(w) +
                          QStringLiteral("] for [") + title +
                          QStringLiteral("],  double click on a value in either table."));

    float d[2][5] = {};
    // From a weight of 10 up, the rows are rounded steps of -75, -50, -20 and -10 percent and of
    // +10, +20, +50 and +75 percent. For example, 40 gives 10, 20, 32, 36 and 44, 48, 60, 70.
    if (w >= 10) {
        const float less[4] = {-0.75f, -0.5f, -0.2f, -0.1f};
        const float more[4] = {0.1f, 0.2f, 0.5f, 0.75f};
        for (int r = 1; r <= 4; ++r) {
            d[0][r] = vb::CInt(double(w) * double(less[r - 1]));
            d[1][r] = vb::CInt(double(w) * double(more[r - 1]));
        }
        lblLessThan->SetCaption(QStringLiteral("Values LESS THAN the current weight of ") + vb::NumberText(w));
        lblMoreThan->SetCaption(QStringLiteral("Values MORE THAN the current weight of ") + vb::NumberText(w));
        lblLessThan->show();
        lblMoreThan->show();
    } else {
        // Below 10, both tables add to the weight, so only one label is shown, captioned MORE
        // THAN. For example, 3 gives 4, 5, 6, 7 and 8, 13, 18, 23.
        const float less[4] = {1, 2, 3, 4};
        const float more[4] = {5, 10, 15, 20};
        for (int r = 1; r <= 4; ++r) {
            d[0][r] = less[r - 1];
            d[1][r] = more[r - 1];
        }
        lblLessThan->SetCaption(QStringLiteral("Values MORE THAN the current weight of ") + vb::NumberText(w));
        lblLessThan->show();
        lblMoreThan->hide();
    }

    const bool bonus = IsBonus(k);
    const float sum = CatWeightSum.value(k);
    const QString five = vb::Space(5);
    for (int t = 0; t <= 1; ++t) {
        vb::MSGrid *g = grdWtGuide(t);
        g->ClearCells();
        g->SetCols(3);
        g->SetRows(6);
        g->SetFixedRows(1);
        g->SetFixedCols(0);
        g->SetScrollBars(vb::flexScrollNone);
        g->SetRowHeight(0, 16 * vb::TwipsPerPixel);
        // The weight column is wider than 420 twips so that a weight and its five trailing blanks
        // are not cut off in this font; the share columns keep their 840.
        const int widths[3] = {540, 840, 840};
        for (int c = 0; c < 3; ++c) {
            g->SetColWidth(c, widths[c]);
            g->SetFixedAlignment(c, vb::gridAlignCenter);
            g->SetColAlignment(c, vb::gridAlignRight);
        }
        if (bonus)
            g->SetColAlignment(2, vb::gridAlignCenter);
        g->SetTextAt(0, 0, QStringLiteral("Wt."));
        g->SetTextAt(0, 1, QStringLiteral("% of ") + Word(2));
        g->SetTextAt(0, 2, QStringLiteral("% of ") + CurrentSetShortCode);
        // A stored value of 0 means there is nothing to apply: either the heading row or a row
        // above the maximum weight.
        WtTableValues[t][0] = 0;
        for (int r = 1; r <= 4; ++r) {
            const int W = vb::CInt(double(d[t][r]) + double(w));
            // A weight above 999 is shown as ">Max" and stored as 0, so double-clicking that row
            // does nothing.
            if (W > 999) {
                WtTableValues[t][r] = 0;
                g->SetTextAt(r, 0, QStringLiteral(">Max"));
                continue;
            }
            WtTableValues[t][r] = int16_t(W);
            g->SetTextAt(r, 0, vb::Format(W, QStringLiteral("#0")) + five);
            // The category's and the mark set's weight totals once the entry weighs W: the step
            // actually taken is W - w, which differs from d when w has a fraction.
            const float change = float(W) - w;
            // The only entry of a category always holds 100 percent of it, whatever its weight.
            if (CatEntryCount.value(k) == 1) {
                g->SetTextAt(r, 1, QStringLiteral("100.0") + five);
            } else if (sum > 0 && change + sum > 0) {
                // The share is taken of the category total after the change. For example, a sum of
                // 100 with w 40 and W 60 gives 60 / 120 * 100 = 50.0.
                const float p = W / (change + sum) * 100;
                g->SetTextAt(r, 1, ShareText(p, QStringLiteral("##0.0"), QStringLiteral("<0.1")) + five);
            }
            if (bonus) {
                g->SetTextAt(r, 2, QStringLiteral("n/a"));
            } else if (WeightingMethod != 0) {
                if (sum > 0 && change + sum > 0) {
                    const float q = W / (change + sum) * ActualPct.value(k);
                    g->SetTextAt(r, 2, ShareText(q, QStringLiteral("##0.0  "), QStringLiteral("<0.1  ")) + five);
                }
            } else if (AllEntryWeight > 0 && AllEntryWeight + change > 0) {
                const float q = W / (AllEntryWeight + change) * 100;
                g->SetTextAt(r, 2, ShareText(q, QStringLiteral("##0.0 "), QStringLiteral("<0.1 ")) + five);
            }
        }
        // Both tables take their row height from table 0.
        const int rowPx = vb::Px(grdWtGuide(0)->RowHeight(1));
        // As wide as its three columns and its frame, and never scrolled: the weight column shows.
        vb::SetWidth(g, widths[0] + widths[1] + widths[2] + vb::Twips(2 * g->frameWidth() + 1));
        g->SetLeftCol(0);
        // The six rows are sized to show five: the heading and the four value rows, each with a
        // one-pixel line. Row 5 is never filled.
        vb::SetHeight(g, vb::Twips(5 * (rowPx + 1)));
    }
    fraWtGuide->show();
}

void frmWTA::grdWtGuide_Click(int index)
{
    (void)index;
    // Setting m_filling makes txtEntryWeight_LostFocus return early, so an open edit is discarded
    // without validation or a weight change.
    if (!txtEntryWeight->isHidden()) {
        m_filling = true;
        txtEntryWeight->hide();
        grdOneCat->setEnabled(true);
        m_filling = false;
    }
}

void frmWTA::grdWtGuide_DblClick(int index)
{
    const int row = grdWtGuide(index)->Row();
    // Only rows 1 to 4 hold weights.
    if (row < 1 || row > 4)
        return;
    int16_t weight = WtTableValues[index][row];
    if (weight > 0)
        SetEntryWeight(weight);
}

} // namespace QZ07_98
