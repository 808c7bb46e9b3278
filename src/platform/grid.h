#pragma once
// The grid control: rows and columns of text cells, the first FixedRows rows and FixedCols
// columns fixed (grey, never scrolled away), the current cell Row/Col, a highlighted selection,
// and scrolling by whole rows and columns (TopRow, LeftCol). Sizes are in twips.
//
// A mouse press sets the current cell (Row, Col, and the selection) to the cell under the
// pointer, fixed cells included, before MouseDown fires; the release fires MouseUp and Click.
#include <QFrame>
#include <QHash>
#include <QString>

class QTableWidget;
class QScrollBar;
class QTableWidgetItem;

namespace vb {

enum GridScrollBars : int { flexScrollNone = 0, flexScrollHorizontal = 1, flexScrollVertical = 2, flexScrollBoth = 3 };
enum GridAlignment : int { gridAlignLeft = 0, gridAlignRight = 1, gridAlignCenter = 2 };

class MSGrid : public QFrame {
    Q_OBJECT
public:
    MSGrid(QWidget *parent, const QString &name);

    int Rows() const;
    void SetRows(int rows);
    int Cols() const;
    void SetCols(int cols);
    int FixedRows() const { return m_fixedRows; }
    void SetFixedRows(int rows);
    int FixedCols() const { return m_fixedCols; }
    void SetFixedCols(int cols);

    // The current cell. A value outside the grid raises error 30009/30010.
    int Row() const { return m_row; }
    void SetRow(int row);
    int Col() const { return m_col; }
    void SetCol(int col);
    // Text of the current cell.
    QString Text() const { return TextAt(m_row, m_col); }
    void SetText(const QString &text) { SetTextAt(m_row, m_col, text); }
    // Text of any cell (outside the grid: "" and ignored).
    QString TextAt(int row, int col) const;
    void SetTextAt(int row, int col, const QString &text);
    // Empties every cell, keeping rows, columns and sizes.
    void ClearCells();

    int ColWidth(int col) const;
    void SetColWidth(int col, int twips);
    int RowHeight(int row) const;
    void SetRowHeight(int row, int twips);
    // 0 left, 1 right, 2 centre; ColAlignment for the scrolling cells of a column, FixedAlignment
    // for its cells in the fixed rows.
    int ColAlignment(int col) const;
    void SetColAlignment(int col, int alignment);
    int FixedAlignment(int col) const;
    void SetFixedAlignment(int col, int alignment);

    // The first scrolling row and column shown.
    int TopRow() const { return m_topRow; }
    void SetTopRow(int row);
    int LeftCol() const { return m_leftCol; }
    void SetLeftCol(int col);

    // The selection (highlighted); start and end may come in either order.
    int SelStartRow() const { return m_selStartRow; }
    int SelEndRow() const { return m_selEndRow; }
    int SelStartCol() const { return m_selStartCol; }
    int SelEndCol() const { return m_selEndCol; }
    void SetSelStartRow(int row);
    void SetSelEndRow(int row);
    void SetSelStartCol(int col);
    void SetSelEndCol(int col);
    // Whether the selection is shown (HighLight).
    void SetHighLight(bool on);
    void SetGridLines(bool on);

    int ScrollBars() const { return m_scrollBars; }
    void SetScrollBars(int bars);

    // Where a cell is drawn, in pixels within the grid; empty when it is scrolled out of view.
    QRect CellRect(int row, int col) const;
    // The cell under a point in pixels within the grid; false over no cell.
    bool CellAt(QPoint pixels, int *row, int *col) const;
    QTableWidget *table() const { return m_table; }

signals:
    void Click();
    void DblClick();
    // X and Y in twips within the grid.
    void MouseDown(int Button, int Shift, float X, float Y);
    void MouseUp(int Button, int Shift, float X, float Y);
    void KeyDown(int &KeyCode, int Shift);
    void KeyPress(int &KeyAscii);
    // The current cell changed by the user's keys or mouse.
    void RowColChange();
    void Scroll();

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    bool filterEvent(QObject *watched, QEvent *e);
    QTableWidgetItem *ItemFor(int row, int col);
    void ApplyScroll();
    void UpdateScrollBars();
    void ShowSelection();
    int MaxTopRow() const;
    int MaxLeftCol() const;
    int RowPx(int row) const;
    int ColPx(int col) const;
    void MoveCurrent(int row, int col, bool extend);
    void EnsureVisible(int row, int col);
    void ClampState();

    QTableWidget *m_table;
    QScrollBar *m_vbar;
    QScrollBar *m_hbar;
    int m_fixedRows = 1;
    int m_fixedCols = 1;
    int m_row = 1;
    int m_col = 1;
    int m_topRow = 1;
    int m_leftCol = 1;
    int m_selStartRow = 1;
    int m_selEndRow = 1;
    int m_selStartCol = 1;
    int m_selEndCol = 1;
    int m_scrollBars = flexScrollBoth;
    bool m_highLight = true;
    bool m_pressed = false;
    bool m_syncing = false;
    QList<int> m_colAlign;
    QList<int> m_fixedAlign;
    // Sizes in pixels of the rows and columns hidden by scrolling: the table reports 0 for them.
    QHash<int, int> m_hiddenRowPx;
    QHash<int, int> m_hiddenColPx;
    friend class GridDelegate;
};

// Places an edit box that shares the grid's container over a cell: `width` twips wide, centred
// over the cell or at `left` twips within the grid, 60 twips above the row's top and 120 twips
// higher than the row, so that it covers the cell as the row is shown (also when the row is
// scrolled out of view). The box is hidden first and stays hidden over a heading row.
void PlaceBoxOverCell(QWidget *box, MSGrid *grid, int row, int col, int width, int left = -1);

} // namespace vb
