/*
 * Shows a table of text cells in the manner of the platform's grid, keeping the cells in a
 * QTableWidget whose own headers and scroll bars are switched off. The grid keeps its own current
 * cell, selection corners, top row and left column. It scrolls by hiding the scrolling rows or
 * columns that lie before the top row or left column, remembering their sizes because the table
 * reports a hidden row or column as 0. Setters of counts and sizes clamp that state and then call
 * ApplyScroll, which redoes the hiding, the separate scroll bars and the drawn selection. An event
 * filter on the table and its viewport turns mouse and key input into the grid's signals, with
 * positions in twips, and moves the current cell.
 */
#include "platform/grid.h"

#include "platform/application.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/vberror.h"

#include <QApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <algorithm>

namespace vb {

// Draws fixed cells grey and never highlighted, aligns each cell as its column says, and shows
// line breaks of any kind ("\r\n", "\r", "\n") as new lines.
class GridDelegate : public QStyledItemDelegate {
public:
    // The delegate is parented to the grid and reads its fixed counts, alignments, current cell
    // and HighLight on every paint, so changes to them show on the next repaint.
    explicit GridDelegate(MSGrid *grid) : QStyledItemDelegate(grid), m_grid(grid) {}

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // Fixed rows take FixedAlignment in every column, scrolling rows take ColAlignment, fixed
        // columns included: with FixedRows 1, cell (0,3) uses FixedAlignment(3) and cell (2,0)
        // uses ColAlignment(0).
        const bool fixedRow = index.row() < m_grid->m_fixedRows;
        const bool fixed = fixedRow || index.column() < m_grid->m_fixedCols;
        const int a = fixedRow ? m_grid->FixedAlignment(index.column()) : m_grid->ColAlignment(index.column());
        const Qt::Alignment h = a == gridAlignRight ? Qt::AlignRight : a == gridAlignCenter ? Qt::AlignHCenter : Qt::AlignLeft;
        option->displayAlignment = h | Qt::AlignVCenter;
        QString text = option->text;
        // "\r\n" must be replaced first: replacing lone "\r" first would turn "a\r\nb" into
        // "a\n\nb", an empty line between.
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        option->text = text;
        // A text too long for its cell is cut at the cell's edge, as on the platform, not shortened
        // to an ellipsis: a two-digit number in a narrow number column stays readable.
        option->textElideMode = Qt::ElideNone;
        // The style's focus frame is dropped; the current cell gets the dotted frame from paint
        // instead.
        option->state &= ~QStyle::State_HasFocus;
        if (fixed) {
            // A fixed cell covered by the selection, for instance one starting in column 0, still
            // draws plain grey.
            option->state &= ~QStyle::State_Selected;
            option->backgroundBrush = m_grid->palette().brush(QPalette::Button);
        } else if (!m_grid->m_highLight) {
            option->state &= ~QStyle::State_Selected;
        }
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The frame is drawn after the cell so that it lies over its background, and only on
        // scrolling cells; the rectangle is inset one pixel on each side so the line stays inside
        // the cell.
        QStyledItemDelegate::paint(painter, option, index);
        // The current cell carries a dotted frame, as on the platform.
        if (index.row() == m_grid->m_row && index.column() == m_grid->m_col &&
            index.row() >= m_grid->m_fixedRows && index.column() >= m_grid->m_fixedCols) {
            painter->save();
            painter->setPen(QPen(option.palette.color(QPalette::Text), 1, Qt::DotLine));
            painter->drawRect(option.rect.adjusted(1, 1, -2, -2));
            painter->restore();
        }
    }

private:
    MSGrid *m_grid;
};

namespace {

// Default sizes in twips: 960 twips is 64 pixels and 240 twips is 16 pixels at 15 twips per pixel.
constexpr int kDefaultColWidth = 960;
constexpr int kDefaultRowHeight = 240;

int ShiftOf(Qt::KeyboardModifiers m)
{
    // Combines the held modifiers into the Shift argument of the key and mouse signals: Shift with
    // Ctrl gives vbShiftMask | vbCtrlMask; other modifiers are ignored.
    return ((m & Qt::ShiftModifier) ? vbShiftMask : 0) | ((m & Qt::ControlModifier) ? vbCtrlMask : 0) |
           ((m & Qt::AltModifier) ? vbAltMask : 0);
}

int ButtonOf(Qt::MouseButton b)
{
    // Any other button gives 0.
    return b == Qt::LeftButton ? vbLeftButton : b == Qt::RightButton ? vbRightButton : b == Qt::MiddleButton ? vbMiddleButton : 0;
}

} // namespace

MSGrid::MSGrid(QWidget *parent, const QString &name) : QFrame(parent)
{
    setObjectName(name);
    setFrameShape(QFrame::StyledPanel);
    // The grid starts with 2 rows and 2 columns, sized below to the defaults.
    m_table = new QTableWidget(2, 2, this);
    m_table->setObjectName(name + QStringLiteral("_cells"));
    m_table->horizontalHeader()->hide();
    m_table->verticalHeader()->hide();
    m_table->setFrameShape(QFrame::NoFrame);
    // The table never scrolls itself; scrolling is done by hiding rows and columns, driven by the
    // separate bars.
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Users cannot edit or select through the table; the selection is set only by ShowSelection
    // through the selection model.
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setWordWrap(false);
    m_table->setItemDelegate(new GridDelegate(this));
    m_table->setFocusPolicy(Qt::StrongFocus);
    // Focusing the grid focuses the table, whose key presses the filter handles.
    setFocusProxy(m_table);
    QPalette p = m_table->palette();
    // The inactive highlight copies the active one, so the selection looks the same when the grid
    // loses the focus.
    p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Active, QPalette::Highlight));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText, p.color(QPalette::Active, QPalette::HighlightedText));
    m_table->setPalette(p);
    // A minimum of 0 lets a column or row be set to width or height 0.
    m_table->horizontalHeader()->setMinimumSectionSize(0);
    m_table->verticalHeader()->setMinimumSectionSize(0);

    m_vbar = new QScrollBar(Qt::Vertical, this);
    m_hbar = new QScrollBar(Qt::Horizontal, this);
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_table, 0, 0);
    layout->addWidget(m_vbar, 0, 1);
    layout->addWidget(m_hbar, 1, 0);
    // m_syncing is set while UpdateScrollBars sets range and value; without it, those changes
    // would call back into SetTopRow or SetLeftCol.
    connect(m_vbar, &QScrollBar::valueChanged, this, [this](int v) {
        if (!m_syncing)
            RunHandler([this, v] { SetTopRow(v); });
    });
    connect(m_hbar, &QScrollBar::valueChanged, this, [this](int v) {
        if (!m_syncing)
            RunHandler([this, v] { SetLeftCol(v); });
    });
    // The viewport delivers mouse, wheel and resize events, the table delivers key presses.
    m_table->viewport()->installEventFilter(this);
    m_table->installEventFilter(this);
    for (int c = 0; c < 2; ++c)
        m_table->setColumnWidth(c, Px(kDefaultColWidth));
    for (int r = 0; r < 2; ++r)
        m_table->setRowHeight(r, Px(kDefaultRowHeight));
    ApplyScroll();
}

int MSGrid::Rows() const { return m_table->rowCount(); }
int MSGrid::Cols() const { return m_table->columnCount(); }

void MSGrid::SetRows(int rows)
{
    // Fewer rows than FixedRows raises 30004, so FixedRows never exceeds Rows.
    if (rows < 0 || rows < m_fixedRows)
        Raise(30004, QStringLiteral("Invalid Row value"));
    const int old = Rows();
    // New rows take the height of the last scrolling row, else the default.
    const int height = old - 1 >= m_fixedRows && old > 0 ? RowPx(old - 1) : Px(kDefaultRowHeight);
    m_table->setRowCount(rows);
    for (int r = old; r < rows; ++r)
        m_table->setRowHeight(r, height);
    // After shrinking, current cell, selection and top row may point past the last row; ClampState
    // brings them back before ApplyScroll hides rows.
    ClampState();
    ApplyScroll();
}

void MSGrid::SetCols(int cols)
{
    if (cols < 0 || cols < m_fixedCols)
        Raise(30005, QStringLiteral("Invalid Col value"));
    const int old = Cols();
    m_table->setColumnCount(cols);
    // New columns always take the default width, unlike new rows.
    for (int c = old; c < cols; ++c)
        m_table->setColumnWidth(c, Px(kDefaultColWidth));
    ClampState();
    ApplyScroll();
}

void MSGrid::SetFixedRows(int rows)
{
    // FixedRows may equal Rows, making every row fixed.
    if (rows < 0 || rows > Rows())
        Raise(30004, QStringLiteral("Invalid FixedRows value"));
    m_fixedRows = rows;
    ClampState();
    ApplyScroll();
}

void MSGrid::SetFixedCols(int cols)
{
    if (cols < 0 || cols > Cols())
        Raise(30005, QStringLiteral("Invalid FixedCols value"));
    m_fixedCols = cols;
    ClampState();
    ApplyScroll();
}

void MSGrid::ClampState()
{
    // On an empty grid the last index is 0, so every index clamps to 0.
    const int lastRow = std::max(0, Rows() - 1);
    const int lastCol = std::max(0, Cols() - 1);
    m_row = std::clamp(m_row, 0, lastRow);
    m_col = std::clamp(m_col, 0, lastCol);
    m_selStartRow = std::clamp(m_selStartRow, 0, lastRow);
    m_selEndRow = std::clamp(m_selEndRow, 0, lastRow);
    m_selStartCol = std::clamp(m_selStartCol, 0, lastCol);
    m_selEndCol = std::clamp(m_selEndCol, 0, lastCol);
    // The top row lies between FixedRows (or the last row when all are fixed) and MaxTopRow: with
    // 10 rows, FixedRows 1 and MaxTopRow 6, a top row of 8 becomes 6 and 0 becomes 1.
    m_topRow = std::clamp(m_topRow, std::min(m_fixedRows, lastRow), std::max(std::min(m_fixedRows, lastRow), MaxTopRow()));
    m_leftCol = std::clamp(m_leftCol, std::min(m_fixedCols, lastCol), std::max(std::min(m_fixedCols, lastCol), MaxLeftCol()));
}

void MSGrid::SetRow(int row)
{
    // Setting Row only moves the dotted frame: it neither scrolls nor raises RowColChange, and a
    // fixed row is accepted though no frame is drawn there.
    if (row < 0 || row >= Rows())
        Raise(30009, QStringLiteral("Invalid Row value"));
    m_row = row;
    m_table->viewport()->update();
}

void MSGrid::SetCol(int col)
{
    if (col < 0 || col >= Cols())
        Raise(30010, QStringLiteral("Invalid Column value"));
    m_col = col;
    m_table->viewport()->update();
}

QTableWidgetItem *MSGrid::ItemFor(int row, int col)
{
    // Items are made only when a cell is first written; the table owns them once set.
    QTableWidgetItem *item = m_table->item(row, col);
    if (!item) {
        item = new QTableWidgetItem;
        m_table->setItem(row, col, item);
    }
    return item;
}

QString MSGrid::TextAt(int row, int col) const
{
    const QTableWidgetItem *item = m_table->item(row, col);
    // A cell never written, or outside the grid, reads as an empty string.
    return item ? item->text() : QString();
}

void MSGrid::SetTextAt(int row, int col, const QString &text)
{
    // Text for a cell outside the grid is dropped without an error.
    if (row < 0 || row >= Rows() || col < 0 || col >= Cols())
        return;
    ItemFor(row, col)->setText(text);
}

// Removes the cells' text but keeps counts, sizes and alignments.
void MSGrid::ClearCells() { m_table->clearContents(); }

// Widths are kept in whole pixels: 1000 twips is stored as 67 pixels and reads back as Twips(67),
// not 1000.
int MSGrid::ColWidth(int col) const { return col >= 0 && col < Cols() ? Twips(ColPx(col)) : 0; }

void MSGrid::SetColWidth(int col, int twips)
{
    if (col < 0 || col >= Cols())
        Raise(30010, QStringLiteral("Invalid Column value"));
    // For a column hidden by scrolling the stored width is updated as well, since ColPx reads that
    // one until it shows again; negative widths become 0.
    if (m_table->isColumnHidden(col))
        m_hiddenColPx.insert(col, std::max(0, Px(twips)));
    m_table->setColumnWidth(col, std::max(0, Px(twips)));
    ApplyScroll();
}

int MSGrid::RowHeight(int row) const { return row >= 0 && row < Rows() ? Twips(RowPx(row)) : 0; }

// A row or column scrolled out of view keeps its size: the table keeps it for when the row or
// column shows again and reports 0 meanwhile, so the size is read from what scrolling stored.
int MSGrid::RowPx(int row) const
{
    return m_table->isRowHidden(row) ? m_hiddenRowPx.value(row) : m_table->rowHeight(row);
}

int MSGrid::ColPx(int col) const
{
    return m_table->isColumnHidden(col) ? m_hiddenColPx.value(col) : m_table->columnWidth(col);
}

void MSGrid::SetRowHeight(int row, int twips)
{
    if (row < 0 || row >= Rows())
        Raise(30009, QStringLiteral("Invalid Row value"));
    if (m_table->isRowHidden(row))
        m_hiddenRowPx.insert(row, std::max(0, Px(twips)));
    m_table->setRowHeight(row, std::max(0, Px(twips)));
    ApplyScroll();
}

int MSGrid::ColAlignment(int col) const { return m_colAlign.value(col, gridAlignLeft); }

void MSGrid::SetColAlignment(int col, int alignment)
{
    // The list grows with left-aligned entries: SetColAlignment(3, ...) on an empty list adds
    // four, columns 0 to 2 left; a negative column changes nothing. Entries past Cols are kept.
    while (m_colAlign.size() <= col)
        m_colAlign << gridAlignLeft;
    if (col >= 0)
        m_colAlign[col] = alignment;
    m_table->viewport()->update();
}

int MSGrid::FixedAlignment(int col) const { return m_fixedAlign.value(col, gridAlignLeft); }

void MSGrid::SetFixedAlignment(int col, int alignment)
{
    while (m_fixedAlign.size() <= col)
        m_fixedAlign << gridAlignLeft;
    if (col >= 0)
        m_fixedAlign[col] = alignment;
    m_table->viewport()->update();
}

// Finds the highest top row at which the last rows still fill the view: it sums row heights upward
// from the last row while they fit in the room left below the fixed rows. With a 100-pixel view,
// one fixed row of 20 and nine scrolling rows of 20, the room is 80, rows 9 to 6 fit and row 5
// would need 100, so the result is 6.
int MSGrid::MaxTopRow() const
{
    const int rows = Rows();
    if (rows <= m_fixedRows)
        return m_fixedRows;
    int fixedHeight = 0;
    for (int r = 0; r < m_fixedRows; ++r)
        fixedHeight += RowPx(r);
    const int room = m_table->viewport()->height() - fixedHeight;
    int used = 0;
    int top = rows - 1;
    for (int r = rows - 1; r >= m_fixedRows; --r) {
        used += RowPx(r);
        if (used > room)
            break;
        // When the last row alone is taller than the room, the result stays the last row.
        top = r;
    }
    return std::max(m_fixedRows, top);
}

// The same as MaxTopRow, across columns and the view's width.
int MSGrid::MaxLeftCol() const
{
    const int cols = Cols();
    if (cols <= m_fixedCols)
        return m_fixedCols;
    int fixedWidth = 0;
    for (int c = 0; c < m_fixedCols; ++c)
        fixedWidth += ColPx(c);
    const int room = m_table->viewport()->width() - fixedWidth;
    int used = 0;
    int left = cols - 1;
    for (int c = cols - 1; c >= m_fixedCols; --c) {
        used += ColPx(c);
        if (used > room)
            break;
        left = c;
    }
    return std::max(m_fixedCols, left);
}

void MSGrid::SetTopRow(int row)
{
    // Out-of-range values are clamped, not raised; when the result equals the current top row
    // nothing happens and Scroll is not raised, so scrolling past the end is silent.
    const int clamped = std::clamp(row, std::min(m_fixedRows, std::max(0, Rows() - 1)), std::max(m_fixedRows, MaxTopRow()));
    if (clamped == m_topRow)
        return;
    m_topRow = clamped;
    ApplyScroll();
    emit Scroll();
}

void MSGrid::SetLeftCol(int col)
{
    const int clamped = std::clamp(col, std::min(m_fixedCols, std::max(0, Cols() - 1)), std::max(m_fixedCols, MaxLeftCol()));
    if (clamped == m_leftCol)
        return;
    m_leftCol = clamped;
    ApplyScroll();
    emit Scroll();
}

void MSGrid::ApplyScroll()
{
    // Scrolled-away rows and columns are hidden; fixed ones never are, so they stay in place.
    for (int r = 0; r < Rows(); ++r) {
        // Scrolling rows before the top row are hidden; the height is stored only when a row goes
        // from shown to hidden, so a stored height is never overwritten with the 0 the table
        // reports.
        const bool hide = r >= m_fixedRows && r < m_topRow;
        if (hide && !m_table->isRowHidden(r))
            m_hiddenRowPx.insert(r, m_table->rowHeight(r));
        m_table->setRowHidden(r, hide);
    }
    for (int c = 0; c < Cols(); ++c) {
        const bool hide = c >= m_fixedCols && c < m_leftCol;
        if (hide && !m_table->isColumnHidden(c))
            m_hiddenColPx.insert(c, m_table->columnWidth(c));
        m_table->setColumnHidden(c, hide);
    }
    // Bars and selection are redone after the hiding, from the new top row and left column.
    UpdateScrollBars();
    ShowSelection();
}

void MSGrid::UpdateScrollBars()
{
    m_syncing = true;
    const int maxTop = MaxTopRow();
    const int maxLeft = MaxLeftCol();
    // A bar shows only when ScrollBars allows it and there is something to scroll, that is
    // MaxTopRow beyond the first scrolling row.
    const bool needV = (m_scrollBars & flexScrollVertical) && maxTop > m_fixedRows;
    const bool needH = (m_scrollBars & flexScrollHorizontal) && maxLeft > m_fixedCols;
    // The bar's value is the top row itself; the page step is the rows that fit when scrolled to
    // the end: 10 rows with MaxTopRow 6 give 4.
    m_vbar->setRange(m_fixedRows, std::max(m_fixedRows, maxTop));
    m_vbar->setPageStep(std::max(1, Rows() - maxTop));
    m_vbar->setValue(m_topRow);
    m_hbar->setRange(m_fixedCols, std::max(m_fixedCols, maxLeft));
    m_hbar->setPageStep(std::max(1, Cols() - maxLeft));
    m_hbar->setValue(m_leftCol);
    m_vbar->setVisible(needV);
    m_hbar->setVisible(needH);
    m_syncing = false;
}

void MSGrid::resizeEvent(QResizeEvent *e)
{
    QFrame::resizeEvent(e);
    // A grid that grows scrolls back as far as its new room allows, down to no scrolling at all.
    ClampState();
    ApplyScroll();
}

void MSGrid::SetScrollBars(int bars)
{
    // Only visibility and ranges of the bars change; the top row and left column stay.
    m_scrollBars = bars;
    UpdateScrollBars();
}

void MSGrid::SetSelStartRow(int row)
{
    // Selection corners are clamped into the grid instead of raising an error.
    m_selStartRow = std::clamp(row, 0, std::max(0, Rows() - 1));
    ShowSelection();
}
void MSGrid::SetSelEndRow(int row)
{
    m_selEndRow = std::clamp(row, 0, std::max(0, Rows() - 1));
    ShowSelection();
}
void MSGrid::SetSelStartCol(int col)
{
    m_selStartCol = std::clamp(col, 0, std::max(0, Cols() - 1));
    ShowSelection();
}
void MSGrid::SetSelEndCol(int col)
{
    m_selEndCol = std::clamp(col, 0, std::max(0, Cols() - 1));
    ShowSelection();
}

void MSGrid::SetHighLight(bool on)
{
    m_highLight = on;
    ShowSelection();
}

void MSGrid::SetGridLines(bool on) { m_table->setShowGrid(on); }

void MSGrid::ShowSelection()
{
    QItemSelectionModel *sel = m_table->selectionModel();
    // Without a model or with no cells there is no valid index to select.
    if (!sel || Rows() == 0 || Cols() == 0)
        return;
    // Without HighLight the selection is kept but not drawn (the style paints selected cells).
    if (!m_highLight) {
        sel->clearSelection();
        m_table->viewport()->update();
        return;
    }
    // Corners may be given in any order: start (5,3) and end (2,1) select rows 2 to 5 and columns
    // 1 to 3, replacing the previous selection.
    const int r1 = std::min(m_selStartRow, m_selEndRow), r2 = std::max(m_selStartRow, m_selEndRow);
    const int c1 = std::min(m_selStartCol, m_selEndCol), c2 = std::max(m_selStartCol, m_selEndCol);
    QAbstractItemModel *model = m_table->model();
    sel->select(QItemSelection(model->index(r1, c1), model->index(r2, c2)), QItemSelectionModel::ClearAndSelect);
    m_table->viewport()->update();
}

QRect MSGrid::CellRect(int row, int col) const
{
    // Returns the shown part of the cell in the grid's own pixels; empty when the cell is outside
    // the grid, scrolled away or outside the view.
    if (row < 0 || row >= Rows() || col < 0 || col >= Cols() || m_table->isRowHidden(row) || m_table->isColumnHidden(col))
        return QRect();
    const QRect r = m_table->visualRect(m_table->model()->index(row, col));
    const QRect inView = r.intersected(m_table->viewport()->rect());
    if (inView.isEmpty())
        return QRect();
    return QRect(m_table->viewport()->mapTo(this, inView.topLeft()), inView.size());
}

bool MSGrid::CellAt(QPoint pixels, int *row, int *col) const
{
    // Takes a point in the grid's pixels; hidden rows are skipped, and a point past the last row
    // or column gives false.
    const QPoint p = m_table->viewport()->mapFrom(this, pixels);
    const int r = m_table->rowAt(p.y());
    const int c = m_table->columnAt(p.x());
    if (r < 0 || c < 0)
        return false;
    *row = r;
    *col = c;
    return true;
}

void MSGrid::MoveCurrent(int row, int col, bool extend)
{
    m_row = row;
    m_col = col;
    // Extending keeps the selection's start as the anchor and moves only its end; callers scroll
    // and raise RowColChange.
    if (!extend) {
        m_selStartRow = row;
        m_selStartCol = col;
    }
    m_selEndRow = row;
    m_selEndCol = col;
    ShowSelection();
}

void MSGrid::EnsureVisible(int row, int col)
{
    // A row counts as shown only when the whole of it lies inside the view.
    auto rowShown = [&] {
        const int y = m_table->rowViewportPosition(row);
        return !m_table->isRowHidden(row) && y >= 0 && y + m_table->rowHeight(row) <= m_table->viewport()->height();
    };
    auto colShown = [&] {
        const int x = m_table->columnViewportPosition(col);
        return !m_table->isColumnHidden(col) && x >= 0 && x + m_table->columnWidth(col) <= m_table->viewport()->width();
    };
    if (row >= m_fixedRows) {
        // A row above the top row becomes the top row; a row below the view is reached by
        // scrolling one row at a time, each step raising Scroll, until it shows wholly or
        // MaxTopRow is reached. Fixed rows and columns are always shown.
        if (row < m_topRow)
            SetTopRow(row);
        while (m_topRow < MaxTopRow() && !rowShown())
            SetTopRow(m_topRow + 1);
    }
    if (col >= m_fixedCols) {
        if (col < m_leftCol)
            SetLeftCol(col);
        while (m_leftCol < MaxLeftCol() && !colShown())
            SetLeftCol(m_leftCol + 1);
    }
}

bool MSGrid::eventFilter(QObject *watched, QEvent *e)
{
    bool handled = false;
    // filterEvent runs inside RunHandler; its answer is carried out of the lambda in handled.
    RunHandler([&] { handled = filterEvent(watched, e); });
    return handled;
}

bool MSGrid::filterEvent(QObject *watched, QEvent *e)
{
    if (watched == m_table->viewport()) {
        switch (e->type()) {
        case QEvent::Resize:
            // The cells' area changes size after the grid's own resize (the layout follows it),
            // and when a scroll bar comes or goes: which scroll bars are needed follows it.
            if (!m_syncing)
                UpdateScrollBars();
            break;
        case QEvent::MouseButtonPress: {
            auto *m = static_cast<QMouseEvent *>(e);
            // The press is consumed below, so the table would not take the focus on its own.
            m_table->setFocus(Qt::MouseFocusReason);
            int r = 0, c = 0;
            const QPoint inGrid = m_table->viewport()->mapTo(this, m->position().toPoint());
            if (CellAt(inGrid, &r, &c)) {
                // A press on any cell, fixed ones included, makes it current; RowColChange is
                // raised only when the cell changed.
                const bool changed = r != m_row || c != m_col;
                MoveCurrent(r, c, false);
                if (changed)
                    emit RowColChange();
            }
            // m_pressed records a left press begun in the cells, so that dragging and the Click on
            // release follow only such a press.
            m_pressed = m->button() == Qt::LeftButton;
            // Pixels are scaled to twips: a press at (10,4) pixels reports (150,60).
            emit MouseDown(ButtonOf(m->button()), ShiftOf(m->modifiers()), float(inGrid.x() * TwipsPerPixel),
                           float(inGrid.y() * TwipsPerPixel));
            return true;
        }
        case QEvent::MouseMove: {
            auto *m = static_cast<QMouseEvent *>(e);
            if (m_pressed && (m->buttons() & Qt::LeftButton)) {
                int r = 0, c = 0;
                // Dragging moves only the selection's end, never onto fixed cells, and repaints
                // only when the end changed.
                if (CellAt(m_table->viewport()->mapTo(this, m->position().toPoint()), &r, &c) &&
                    r >= m_fixedRows && c >= m_fixedCols && (r != m_selEndRow || c != m_selEndCol)) {
                    m_selEndRow = r;
                    m_selEndCol = c;
                    ShowSelection();
                }
            }
            return true;
        }
        case QEvent::MouseButtonRelease: {
            auto *m = static_cast<QMouseEvent *>(e);
            const QPoint inGrid = m_table->viewport()->mapTo(this, m->position().toPoint());
            emit MouseUp(ButtonOf(m->button()), ShiftOf(m->modifiers()), float(inGrid.x() * TwipsPerPixel),
                         float(inGrid.y() * TwipsPerPixel));
            // MouseUp is raised before Click; the double-click event does not set m_pressed, so
            // the release after it raises MouseUp but no second Click.
            const bool click = m_pressed && m->button() == Qt::LeftButton;
            m_pressed = false;
            if (click)
                emit Click();
            return true;
        }
        case QEvent::MouseButtonDblClick:
            emit DblClick();
            return true;
        case QEvent::Wheel: {
            auto *w = static_cast<QWheelEvent *>(e);
            // One wheel notch is 120 units and scrolls three rows, up lowering the top row;
            // smaller deltas divide to 0 and are ignored, as is the wheel when vertical scrolling
            // is off.
            const int steps = w->angleDelta().y() / 120;
            if (steps != 0 && (m_scrollBars & flexScrollVertical))
                SetTopRow(m_topRow - steps * 3);
            return true;
        }
        default:
            break;
        }
    } else if (watched == m_table && e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        int code = VbKeyCode(k->key());
        // KeyDown is raised for every key; a key VbKeyCode gives 0 is swallowed with nothing more.
        emit KeyDown(code, ShiftOf(k->modifiers()));
        if (code == 0)
            return true;
        int r = m_row, c = m_col;
        switch (k->key()) {
        // Moves stop at the first scrolling row or column and at the last: with FixedRows 1, Up
        // from row 1 stays at row 1. Page keys move ten rows whatever the view's height.
        case Qt::Key_Up: r = std::max(m_fixedRows, r - 1); break;
        case Qt::Key_Down: r = std::min(Rows() - 1, r + 1); break;
        case Qt::Key_Left: c = std::max(m_fixedCols, c - 1); break;
        case Qt::Key_Right: c = std::min(Cols() - 1, c + 1); break;
        case Qt::Key_PageUp: r = std::max(m_fixedRows, r - 10); break;
        case Qt::Key_PageDown: r = std::min(Rows() - 1, r + 10); break;
        case Qt::Key_Tab:
        case Qt::Key_Backtab: return false; // the focus moves on
        default: {
            const QString text = k->text();
            // Characters below 8 raise no KeyPress, characters beyond 255 are sent as '?' and
            // Return or Enter as 13.
            if (!text.isEmpty() && text[0].unicode() >= 8) {
                int ascii = text[0].unicode() < 256 ? text[0].unicode() : '?';
                if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
                    ascii = 13;
                emit KeyPress(ascii);
            }
            return true;
        }
        }
        // Shift extends the selection from its anchor; the grid then scrolls the new cell into
        // view before raising RowColChange.
        if (r != m_row || c != m_col) {
            MoveCurrent(r, c, (k->modifiers() & Qt::ShiftModifier) != 0);
            EnsureVisible(r, c);
            emit RowColChange();
        }
        return true;
    }
    return QFrame::eventFilter(watched, e);
}

void PlaceBoxOverCell(QWidget *box, MSGrid *grid, int row, int col, int width, int left)
{
    // The box is hidden first and this function never shows it again: it stays hidden for fixed or
    // out-of-range rows, or when no place can be reckoned.
    box->hide();
    if (row < grid->FixedRows() || row >= grid->Rows())
        return;
    QRect cell = grid->CellRect(row, col);
    if (cell.isEmpty()) {
        // The row is scrolled out of view: reckon its place from the first row shown.
        const QRect first = grid->CellRect(grid->TopRow(), col);
        if (first.isEmpty())
            return;
        // Assumes every row is as tall as the top row plus a one-pixel line: top row at y 20, 16
        // pixels tall, and row top+3 give y 20 + 3 * 17 = 71.
        cell = first.translated(0, (row - grid->TopRow()) * (first.height() + 1));
    }
    // A given left, in twips within the grid, fixes the box's left edge; otherwise the box of the
    // given width is centred on the cell.
    const int x = left >= 0 ? Px(left) : cell.center().x() - Px(width) / 2;
    // The grid's own Left and Top are added, so the box lands right when it shares the grid's
    // parent; it reaches 60 twips (4 pixels) above and below the cell, so a 16-pixel cell gives a
    // box 360 twips tall.
    Move(box, LeftOf(grid) + Twips(x), TopOf(grid) + Twips(cell.top()) - 60, width, Twips(cell.height()) + 120);
}

} // namespace vb
