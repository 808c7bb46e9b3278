#pragma once
// The page geometry of the printed student reports and the layout of their two tables: the
// entries table of the Detailed report and the printed category analysis. Both are laid out
// once, before printing (and whenever the report options change, so that the teacher is told at
// once when the chosen columns do not fit), by measuring a sample text of each column on the
// printer device in the report font at 10 point bold and spreading the columns evenly across
// the width the name column leaves. Positions are twips of the page, origin at its top-left.
#include <QList>
#include <QString>
#include <cstdint>

namespace QZ07_98 {

// One printed table: up to 12 columns in slots 1..12 (slot 0 stays empty).
struct ReportColumnTable {
    static constexpr int MaxColumns = 12;
    int16_t Count = 0;
    QString Heading1[MaxColumns + 1];
    QString Heading2[MaxColumns + 1];
    QString Sample[MaxColumns + 1];  // its printed width stands for the column's width
    int16_t ColumnX[MaxColumns + 1] = {}; // left edge
    // Where values go: the right edge of right-aligned numbers, or the left edge of a one-letter
    // code centred under the column; the column's left edge for text.
    int16_t ValueX[MaxColumns + 1] = {};
    int16_t LevelX[MaxColumns + 1] = {}; // ValueX of the level columns (grade, mode), else 0
};

struct StudentReportLayout {
    double LeftMarginInches = 0.25;
    int16_t LeftMargin = 360;        // left edge of every frame and of the name column
    double NameColumnInches = 2.25;
    int16_t NameColumnWidth = 3240;  // entry titles, category names, labels
    int16_t GapAfterName = 144;      // between the name column and the first table column
    int16_t GapWide = 504;           // right-aligned notes end at page width - 504
    int16_t GapNarrow = 72;          // rules end at page width - 432
    int16_t GapEnd = 144;            // indent of the rows inside the name column
    int16_t TopMargin = 360;
    int16_t TableFontSize = 10;
    int16_t UsableWidth = 0;         // width left to the table columns: page width - 4464
    int16_t TableLeft = 3744;        // left edge of the first table column
    int16_t PrintY = 0;              // top of the block being printed
    int16_t NextY = 0;               // where the last printed row or block ended
    // A spacing value shared by the block printers: the category analysis's gap after a layout.
    int16_t ColumnGap = 0;
    // The report heading's columns: the strip's columns at 1..4 and the result columns at 9 and
    // 10; cleared by every heading.
    int16_t BlockColumnX[11] = {};
    int16_t BlockValueX[11] = {};
    ReportColumnTable DetailColumns;
    ReportColumnTable AnalysisColumns;
};

// The Detailed report's column choices; a column is chosen when its flag is 1.
struct DetailColumnFlags {
    int16_t date = 0;
    int16_t term = 0;
    int16_t category = 0;
    int16_t rawWeight = 0;
    int16_t weightPercent = 0;
    int16_t actualMark = 0;
    int16_t markPercent = 0;
    int16_t compare = 0;
    int16_t grade = 0;
    int16_t modeLevel = 0;
    int16_t remarks = 0;
};

// The report window's choices the layout reads besides the column flags.
struct ReportColumnChoices {
    int16_t showWeightFactor = 1;   // percent columns printed
    int16_t headMarkPercent = 1;    // the heading shows the mark
    int16_t modalInCategories = 0;  // modal results in the category analysis
    QString numberFormat = QStringLiteral("##0.0");
    bool modeAsPercent = false;     // "Mode as %"
    QList<int16_t> categories;      // the listed categories of the analysis
};

// Prepares the printer (report font at 10 point, not bold; the scale in twips of the sheet),
// sizes PrintColumns to slots 0..20 and fills the fixed part of the layout. Opens no document.
void eviHC_PageSetup(StudentReportLayout &layout);

// Chooses, measures and spaces the columns of both tables from the flags and the last
// calculation. ReplyCode becomes 1 when two or more Detailed columns leave less than 100 twips
// between them (they do not fit), else 0. Leaves the printer at 10 point bold.
void LayoutDetailedColumns(StudentReportLayout &layout, const DetailColumnFlags &flags,
                           const ReportColumnChoices &choices);

// The right end of the report's frames and rules on the page.
double RightEdge(const StudentReportLayout &layout);

// Where a text starts to stand centred in the name column, in the printer's font in force.
double InNameColumn(const StudentReportLayout &layout, const QString &text);

} // namespace QZ07_98
