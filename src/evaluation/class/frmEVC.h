#pragma once
// The class evaluation window: the results of every student of the loaded mark set for one term
// and one category, in nine views that share the results strip at the top (filters, method,
// class average and median) and the options strip at the bottom (attendance display, "Mode as %",
// "Round Off", the identification of students). The main window opens it modally with
// ScreenCode 1; "< &Back" returns there.
//
// The window computes no result: each activation, filter change and method change has the
// calculation engine fill the shared result tables, and the current view is drawn from them.
//
// Views (pnlEVC(i), button cmdEVC(i)): 0 summary, 1 entries, 2 categories, 3 distribution,
// 4 seating, 5 print options, 6 modal analysis, 7 web page options, 8 method comparison. Each
// view lives in its own file frmEVC_<view>.cpp.
#include "core/table_limits.h"
#include "ui/adjust_results_panel.h"
#include "ui/attendance_details_panel.h"
#include "ui/method_panel.h"
#include "ui/print_choice.h"
#include "ui/voidel_zero_panel.h"
#include "platform/charts.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/grid.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace vb {
class CommonDialog;
}

namespace QZ07_98 {

class frmEVC : public vb::Form {
    Q_OBJECT
public:
    frmEVC();

    // ---- the results strip
    vb::Panel3D *pnlEVCTop;
    vb::Label *lblEVCCat;
    vb::ComboBox *cboEVCCat;
    vb::Label *lblEVCTerm;
    vb::ComboBox *cboEVCTerm;
    vb::Label *lblEVCCalcMethHeading;
    vb::Label *lblEvalMode;
    vb::Label *lblEVCAvg100;
    vb::Label *lblEVCAvg100Val;
    vb::Label *lblEVCMedian;
    vb::Label *lblEVCMedianVal;
    vb::Label *lblSelected;

    // ---- view buttons and the common commands
    vb::ControlArray<vb::CommandButton> cmdEVC{QStringLiteral("cmdEVC")};
    vb::CommandButton *cmdEVCExit;
    vb::CommandButton *cmdEVCAdjWt;
    vb::CommandButton *cmdEVCNotes;
    vb::ControlArray<vb::Panel3D> pnlEVC{QStringLiteral("pnlEVC")};

    // ---- the options strip
    vb::Panel3D *p3dEVCXtra;
    vb::Label *lblAttendance;
    vb::ControlArray<vb::OptionButton> optATTRep{QStringLiteral("optATTRep")};
    vb::CheckBox *chkModePercent;
    vb::CheckBox *chkEVCRoff;
    vb::Label *lblListBy;
    vb::ComboBox *cboListBy;

    // ---- view 0: summary
    vb::MSGrid *grdEVCSummary;
    vb::Label *lblSummFormat;
    QWidget *picSummFormat;
    vb::ControlArray<vb::OptionButton> optSummCAFormat{QStringLiteral("optSummCAFormat")};
    vb::Label *lblSummOrder;
    QWidget *picOrder;
    vb::ControlArray<vb::OptionButton> optAlphaRank{QStringLiteral("optAlphaRank")};
    vb::Label *lblOVRSumm;

    // ---- view 1: entries (marks grid, titles grid, details of the chosen entry)
    vb::MSGrid *grdEVCMarkFile;
    vb::MSGrid *grdEVCMarkFile2;
    vb::PictureBox *picMF2;
    vb::Label *lblMF2Title;
    vb::Label *lblMF2Cat;
    vb::Label *lblMF2CatTxt;
    vb::Label *lblMF2Term;
    vb::Label *lblMF2TermTxt;
    vb::Label *lblMF2Date;
    vb::Label *lblMF2DateTxt;
    vb::Label *lblMF2Avg;
    vb::Label *lblMF2AvgTxt;
    vb::Label *lblMF2Wt;
    vb::Label *lblMF2WtTxt;
    vb::Label *lblWtFactor;
    vb::Label *lblMF2WTCat;
    vb::Label *lblMF2WtOver;
    QWidget *picMFFormat;
    vb::ControlArray<vb::OptionButton> optMFFormat{QStringLiteral("optMFFormat")};
    vb::CheckBox *chkEVCLow;

    // ---- view 2: categories (analysis grid, summary grid, the student's entries)
    vb::MSGrid *grdEVCCatAnal;
    vb::MSGrid *grdEVCCatAnal2;
    vb::Frame *fraCatEntries;
    vb::MSGrid *grdevcCatEnt;
    QWidget *picCAFormat;
    vb::ControlArray<vb::OptionButton> optCAFormat{QStringLiteral("optCAFormat")};

    // ---- view 3: distribution chart
    vb::PegoLite *Pego1;
    vb::Label *lblEVCDistMsg;
    QWidget *picDistFormat;
    vb::ControlArray<vb::OptionButton> optDistribution{QStringLiteral("optDistribution")};

    // ---- view 4: seating (the plan's grid, filter and format choices, range boxes, the
    // students without a seat, editing and printing the plan)
    vb::Label *lblSeatPlan;
    vb::MSGrid *grdEVCSeat;
    vb::Label *lblAll;
    vb::Label *lblSeatMissing;
    QWidget *picSeatShow;
    vb::ControlArray<vb::OptionButton> optEVCSeat{QStringLiteral("optEVCSeat")};
    vb::TextBox *txtMarkLow;
    vb::Label *lblTo;
    vb::TextBox *txtMarkHigh;
    vb::Label *lblSeatFormat;
    QWidget *picevcSPFormat;
    vb::ControlArray<vb::OptionButton> optEVC_Seat_Format{QStringLiteral("optEVC_Seat_Format")};
    vb::Label *lblNotPlaced;
    vb::ListBox *lstXPlaced;
    vb::CommandButton *cmdEditSeats;
    vb::CommandButton *cmdHCSeat;
    vb::Image *imgHCSeat;

    // ---- view 5: print options
    vb::Label *lblEVCPrint;
    vb::Label *lblEVCPgCount;
    vb::CommandButton *cmdEVCHC_Print;
    vb::Image *imgEVCHCIcon;
    vb::Frame *fraSummary;
    vb::CheckBox *chkEVCHC_Summary;
    vb::CheckBox *chkEVCHC_Rank;
    vb::CheckBox *chkEVCHC_Missing;
    vb::CheckBox *chkEVCHC_Attend;
    vb::CheckBox *chkEVCHC_Age;
    vb::CheckBox *chkEVCHC_Avg;
    vb::CheckBox *chkEVCHC_MarkFile;
    vb::CheckBox *chkEVCHC_Last10;
    vb::CheckBox *chkEVCHC_Low;
    vb::TextBox *txtEVCHC_Low;
    vb::TextBox *txtEVCHC_LowPC;
    vb::CheckBox *chkEVCHC_CatAnal;
    vb::CheckBox *chkEVCHC_Levels;
    QWidget *picHCMFFormat;
    vb::ControlArray<vb::OptionButton> optHCMFFormat{QStringLiteral("optHCMFFormat")};
    vb::Frame *fraEVCHCFormat;
    vb::ControlArray<vb::OptionButton> optHCCAFormat{QStringLiteral("optHCCAFormat")};
    vb::CheckBox *chkEVCHC_Mark;
    vb::CommandButton *cmdEVC_OVR;
    vb::Label *lblHC_Mark;
    vb::Frame *fraSID;
    vb::ControlArray<vb::OptionButton> optEVCHCKid{QStringLiteral("optEVCHCKid")};

    // ---- view 6: modal analysis
    vb::MSGrid *grdEVCMode;
    vb::Label *lblModeLimit;
    vb::Label *lblOVRMode;

    // ---- view 7: web page options
    vb::Label *lblHTMLReport;
    vb::Frame *fraHTMLOptions;
    QWidget *picHTMLInclude;
    vb::CheckBox *chkHTML_Mark;
    vb::CheckBox *chkHTML_Weight;
    vb::CheckBox *chkHTML_Avg;
    vb::CheckBox *chkHTML_Missing;
    vb::CheckBox *chkHTML_Attend;
    QWidget *picHTMLHowMany;
    vb::ControlArray<vb::OptionButton> optHTML_HowMany{QStringLiteral("optHTML_HowMany")};
    QWidget *picHTMLEnt;
    vb::ControlArray<vb::OptionButton> optHTMLEntFormat{QStringLiteral("optHTMLEntFormat")};
    vb::Frame *fraHTMLClass;
    vb::ListBox *lstHTMLClass;
    vb::Label *lblHTMLClass1;
    vb::Frame *fraHTMLMsg;
    vb::SpellText *txtHTMLMsg;
    vb::CommandButton *cmdHTMLMsgClear;
    vb::CommandButton *cmdHTMLBackColour;
    vb::CommandButton *cmdMakeHTML;
    vb::CommonDialog *CMDialog1; // the page's colour and file

    // ---- view 8: method comparison
    vb::Frame *fraCompare;
    vb::MSGrid *grdEVC_Compare;
    vb::ControlArray<vb::CheckBox> chkEVC_Compare{QStringLiteral("chkEVC_Compare")};
    vb::Label *lblBlendCalc;
    vb::CommandButton *cmdComparePrint;

    // ---- pop-up panels over the views (the student evaluation window hosts the same panels)
    AttendanceDetailsPanel *p3dATTDetails;
    VoidelZeroPanel *p3dNMZ;
    CalcMethodPanel *p3dCalcMarkPop;
    AdjustResultsPanel *pnlEVCOVR;
    // The point at which the pop-up being dragged was grabbed, in twips from its top left corner.
    int16_t EvcDragOffsetX = 0;
    int16_t EvcDragOffsetY = 0;

    // ---- window state (reset when the window is loaded again)
    int16_t EvcCurrentView = 0;
    int16_t EvcLastView = 8;
    int16_t EvcResultFormat = 0;  // overall results: 0 percent, 1 grade, 2 mode
    QString EvcNumberFormat = QStringLiteral("##0.0");
    int16_t EvcCurrentStudent = 1;
    int16_t EvcCurrentStudentPos = 0;
    int16_t EvcCategoryList[31] = {};
    int16_t EvcCategoryCount = 0;
    int16_t EvcCategoryEntryTotal = 0;
    int16_t EvcSelectedCategoryPos = 1;
    int16_t EvcSeatShow = 0;  // seating filter: 0 all, 1 from, 2 Voidel, 3 Zero!, 4 both
    // Seating view, rebuilt by every fill: the seat of each cell [grid column][grid row], the
    // student in each seat (0 none), the students of the not-placed list line by line.
    int16_t EvcSeatOfCell[11][11] = {};
    int16_t EvcStudentOfSeat[101] = {};
    QList<int16_t> EvcNotPlacedStudents;
    int16_t EvcNotPlacedCount = 0;
    // The page geometry of the class printouts, set by EVC_PrintPageHeader on every page (twips).
    int32_t LeftMargin = 432;
    int32_t NameColumnWidth = 3600;
    int32_t NameColumnGap = 144;
    int32_t RightMargin = 504;
    int32_t RightBorderInset = 72;
    int32_t NumberIndent = 144;
    int32_t BlockTop = 360;
    int32_t FirstDataColumnX = 4176;
    int32_t DataAreaWidth = 0;
    int32_t PrintY = 0;      // bottom edge of the heading box, then the next free y
    int32_t ColumnGap = 0;
    int16_t ColumnLeft[26] = {};
    int16_t ColumnMid[26] = {};
    int16_t ColumnRight[26] = {};
    // The heading: y of the title line and of the two information rows; the report's tables keep
    // the rows of their heading bands in slots 0 to 3.
    int32_t PrintColumns[11] = {};
    // The font sizes of the summary's rows and of the name printed last (a long name shrinks).
    int16_t TableFontSize = 10;
    int16_t NameFontSize = 10;
    // Page counters of the class report: the block's page count and number, and the last-10
    // entries state (1 when only the last ten entries are to print, 2 while they print).
    int16_t BlockPageCount = 0;
    int16_t BlockPageNumber = 0;
    int16_t LastTenState = 0;
    int16_t EvcSummaryRow = 0;
    QString EvcPopupStudentName;
    // Entries view: the lowest marks flagged at entry * StudentStride + student (0 none, k the
    // student's k-th lowest), the cells under the last presses of both grids.
    QList<int16_t> EvcLowestEntryFlags;
    int16_t EvcEntriesGridCol = 0;
    int16_t EvcEntriesGridRow = 0;
    int16_t EvcEntriesGrid2Row = 0;
    // Categories view: the cells under the last presses, the entries listed for the student.
    int16_t EvcCatGridCol = 0;
    int16_t EvcCatGridRow = 0;
    int16_t EvcCatSummaryRow = 0;
    QList<int16_t> EvcCatEntries;
    // Distribution: the counts of the last format counted (0..25).
    int16_t EvcDistCounts[26] = {};
    // Method comparison: the cells of every compared method and their overall by student
    // record, the two heading lines of each column, per student the number of methods that gave
    // a value and their sum.
    QString EvcCompareCells[6][MaxStudents + 1];
    QString EvcCompareHeaders[6][2];
    float EvcCompareTally[MaxStudents + 1][2] = {};
    int16_t EvcCompareMethodCount = 0;
    // The print options as EVC_ReadPrintOptions last read them, with LastTenState above.
    int16_t EvcPrintInProgress = 0;
    int16_t IncludeRank = 0;
    int16_t IncludeOverall = 0;
    int16_t IncludeMissing = 0;
    int16_t IncludeEntries = 0;
    int16_t IncludeCategoryAnalysis = 0;
    int16_t IncludeSummary = 0;
    int16_t IncludeModalAnalysis = 0;
    int16_t IncludeClassAvgMedian = 0;
    int16_t RankLowestEntries = 0;
    int16_t IncludeAttendance = 0;
    int16_t IncludeAge = 0;
    int16_t IdWithStudentNumber = 0;
    int16_t EvcPrintLayout = 0;

    // ---- the window (frmEVC.cpp)
    void EVC_ShowViewPanel();
    void EVC_RefreshCurrentView();
    void evcUpdateFormat(int16_t fromEntries);
    void EVC_StudentScreenName(int16_t position);
    void EVC_StudentPrintName(int16_t position);
    void EVC_LocateCurrentStudent();
    void EVC_ResetEntryFormat();
    void cmdEVC_Click(int index);
    void cmdEVCExit_Click();
    void cmdEVCAdjWt_Click();
    void cmdEVCNotes_Click();
    void cboListBy_Click();
    void chkEVCRoff_MouseUp();

    // ---- filters and recalculation (frmEVC_filters.cpp)
    void EVC_FillTermCombo();
    void EVC_FillCategoryCombo();
    void EVC_RecalculateClass();
    void EVC_ShowClassAverageMedian();
    void cboEVCTerm_Click();
    void cboEVCCat_Click();

    // ---- summary view (frmEVC_summary.cpp)
    void EVC_ShowClassSummary();
    void EVC_LayoutSummaryGrid();
    void EVC_FillSummaryAlpha();
    void EVC_FillSummaryRanked();
    void EVCSummary_Mode();
    void optAlphaRank_MouseUp(int index);
    void optSummCAFormat_MouseUp(int index);
    void grdEVCSummary_MouseDown();
    void grdEVCSummary_DblClick();
    void grdEVCSummary_MouseUp();

    // ---- modal analysis view (frmEVC_mode.cpp)
    void EVC_LayoutModeGrid();
    void EVCModeLoad();
    void chkModePercent_MouseUp();
    void grdEVCMode_Click();

    // ---- print view (frmEVC_print.cpp)
    void EVC_ReadPrintOptions();
    void EVC_RestorePrintOptions();
    void EVC_CountPrintPages();
    void EVC_ShowPrintTitle();
    // The page estimate: the pages of one block of 50 students times the blocks.
    static int PrintPageCount(int summary, int modal, int entries, int selectedEntries, int last10,
                              int categoryAnalysis, int categories, int students);
    // The overall and entries formats, the identification of students and the rank-lowest
    // thresholds; each section box ticks the section its option belongs to and recounts.
    void optEVCHCKid_MouseUp(int index);
    void optHCCAFormat_MouseUp(int index);
    void optHCMFFormat_MouseUp(int index);
    void txtEVCHC_Low_GotFocus();
    void txtEVCHC_Low_LostFocus();
    void txtEVCHC_LowPC_GotFocus();
    void txtEVCHC_LowPC_LostFocus();
    void chkEVCHC_Summary_MouseUp();
    void chkEVCHC_MarkFile_MouseUp();
    void chkEVCHC_CatAnal_MouseUp();
    void chkEVCHC_Levels_MouseUp();
    void chkEVCHC_Mark_MouseUp();
    void chkEVCHC_Rank_MouseUp();
    void chkEVCHC_Missing_MouseUp();
    void chkEVCHC_Attend_MouseUp();
    void chkEVCHC_Age_MouseUp();
    void chkEVCHC_Avg_MouseUp();
    void chkEVCHC_Last10_MouseUp();
    void chkEVCHC_Low_MouseUp();

    // ---- the printed class report (frmEVC_classprint.cpp, frmEVC_distprint.cpp)
    // "&Print": after the printer choice, the ticked parts in one print command, every page a
    // document of its own; the buttons and the printer picture come back however it ends.
    void cmdEVCHC_Print_Click();
    // The page groups of `count` entries or categories, at most `perPage` to a page and shared out
    // evenly: first and last position of each.
    static QList<QPair<int16_t, int16_t>> PrintGroups(int count, int perPage);
    // The DISTRIBUTION box below PrintY in the overall format, and under it the rank list when
    // IncludeRank is 1 (never for modes: IncludeRank is cleared then). A rank list taller than
    // the room left above the page footer ends the page with the rows that fit and goes on under
    // the heading `newPage` starts on the next one (without it, the list runs on).
    void EVC_PrintDistribution(const std::function<void()> &newPage = {});
    // How far below PrintY the distribution box and its whole rank list reach.
    double EVC_DistributionHeight();
    // Whether a block `height` high below PrintY still ends clear of the page footer.
    bool EVC_BlockFits(double height);

    // ---- the printed class summary (frmEVC_summaryprint.cpp)
    // The summary table of list positions first to last (at most 50) under the page heading that
    // EVC_PrintPageHeader printed: a row per member of the mark set, a thin rule after every fifth
    // position, a thick one after the last student of the list, the note and the frame. A page too
    // short for them all holds the rows that fit, and `last` becomes the last of them.
    void EVC_PrintClassSummaryPage(int16_t first, int16_t &last);

    // ---- the student rows, rules, note and frame the report's tables share (frmEVC_printtable.cpp)
    // Clears ColumnLeft, ColumnMid and ColumnRight.
    void EVC_ClearColumnTables();
    // Starts a student table below the block before: the column tables cleared, the value column's
    // width (that of `columnSample`) and the row height (that of "M") measured at 10 point regular,
    // both whole, and the heading band of two rows and one 40 twips deeper. Returns the row height.
    double EVC_BeginStudentTable(const QString &columnSample, double &columnWidth);
    // Value columns 1 to n, each w wide, the first at `left`: from the second on they share the
    // data area less one twip a column, at most 600 apart (ColumnGap); ColumnRight is left + w.
    void EVC_SpreadColumns(double left, double w, int n);
    // "Overall" at 8 point near the name column's end, 64 twips below row1, and the overall
    // format's caption in parentheses centred under it, 32 twips below row2.
    void EVC_PrintOverallHeading(double row1, double row2);
    // The student's overall at 10 point bold on the row at y, in the overall format: "Voidl "
    // without a counted mark, the Zero! text below 0.01 and numbers ending at the name column's
    // end, codes centred in the room of "Overall"; leaves 10 point regular.
    void EVC_PrintOverallCell(int16_t s, double y);
    // A table's heading band: its top 200 twips below PrintY and three rows the given steps apart,
    // kept in slots 0 to 3 of PrintColumns; BlockTop becomes the top and PrintY the band's bottom.
    void EVC_SetHeadingBand(int32_t step1, int32_t step2, int32_t step3);
    // The table's right border: the page width less the right margin, plus its inset.
    double EVC_TableRightBorder() const;
    // The display name of the student EVC_StudentPrintName picked last, as it fits in the name
    // column beside the row number with the width of "Voidel" kept free: a real name that does
    // not fit becomes "Last, F." and then drops a point at a time to 8 while it still does not
    // fit; code names and student numbers stay whole. Measured from 10 point regular; sets
    // NameFontSize and leaves the printer at 10 point.
    QString EVC_FitPrintName();
    // The number followed by ". ", the number right-aligned where `sample` ends after the number
    // indent; the print position stays after it.
    void EVC_PrintRowNumber(int number, double y, const QString &sample);
    // The list position and the fitted name straight after it on the row whose top is y, the name
    // lowered 20 twips a point below 10 so that it shares the row's baseline; 10 point regular after.
    void EVC_PrintStudentLabel(int16_t position, double y, bool figureAtNameEnd);
    // Picks the student at the list position; a member of the mark set gets the row's label and is
    // returned, any other student takes no row and 0 is returned.
    // figureAtNameEnd: the row prints its figure (the overall average) at the name column's end,
    // which the name then keeps clear of.
    int16_t EVC_StartStudentRow(int16_t position, double y, bool figureAtNameEnd = true);
    // Ends the row of a list position whose top is y and that is h high: PrintY becomes its bottom,
    // the list's last student gets a thick rule there, any other fifth position a thin one with the
    // next row 5 twips lower. Returns the next row's top.
    double EVC_EndStudentRow(int16_t position, double y, double h);
    // The note under a table: 8 point, its top at y, ending at the right margin; returns the
    // print position's y after it (the next 8-point line).
    double EVC_PrintTableNote(double y, const QString &note);
    // How low a table's rows may reach on the page: above the page footer, with room for the
    // note (none when empty) and the frame that follow them.
    double EVC_RowsBottom(const QString &note);
    // The table's frame in the thick width: the borders from BlockTop to PrintY, rules across at
    // BlockTop, at the heading's bottom and at PrintY, the name-column divider from BlockTop down
    // to dividerBottom.
    void EVC_PrintTableFrame(double headingBottom, double dividerBottom);

    // ---- the printed entries and their descriptions (frmEVC_printentries.cpp)
    // The start of both entries tables: a student table with columns as wide as "888.8" (w, the
    // row height h), and the title "ENTRIES" when the group has an entry. Returns the number of
    // entry columns, the first 25 of a wider group.
    int EVC_BeginEntriesTable(int16_t firstEntry, int16_t lastEntry, double &w, double &h);
    // Their end below the row at y: the note on 'Voidel' entries and the calculation method, and
    // the frame, the name column's divider running through the note; leaves 10 point regular.
    void EVC_EndEntriesTable(double y, double headingBottom);
    // The note EVC_EndEntriesTable prints under the rows.
    QString EVC_EntriesTableNote() const;
    // The marks of the selected entries at positions firstEntry to lastEntry (at most 25 columns)
    // for list positions firstStudent to lastStudent, under the page heading: one row per member,
    // the overall beside the name when it is included, then the note and the frame.
    void EVC_PrintEntriesPage(int16_t &firstEntry, int16_t &lastEntry, int16_t &firstStudent, int16_t &lastStudent);
    // The table describing the same entries: number and title, date, term, category, class
    // average and the weight columns of the mark set's method and weighting.
    void EVC_PrintEntryDescriptions(int16_t &firstEntry, int16_t &lastEntry);
    // How far below PrintY the descriptions of the entries first to last reach.
    double EVC_EntryDescriptionsHeight(int16_t firstEntry, int16_t lastEntry);

    // ---- the printed category analysis and summary (frmEVC_printcategories.cpp)
    // The results of the listed categories at positions first to last (at most 25 columns) for
    // list positions firstStudent to lastStudent, with the overall, the note and the box.
    void EVC_PrintCategoryAnalysisPage(int16_t &first, int16_t &last, int16_t &firstStudent, int16_t &lastStudent);
    // A row per listed category first to last: its entries, class figure and weight share.
    void EVC_PrintCategorySummary(int16_t &first, int16_t &last);
    // How far below PrintY the rows of the listed categories first to last reach.
    double EVC_CategorySummaryHeight(int16_t first, int16_t last);
    // The categories EVC_PrintCategorySummary gives a row: the listed ones first to last, and
    // BONUS after the last listed one when it has selected entries.
    QList<int16_t> EVC_CategorySummaryRows(int16_t first, int16_t last) const;

    // ---- the printed lowest entries, modal analysis and method comparison
    // (frmEVC_lowestprint.cpp, frmEVC_modeprint.cpp, frmEVC_compareprint.cpp)
    // The selected entries at positions firstEntry to lastEntry for list positions firstStudent to
    // lastStudent: each cell shows the entry's rank among the student's lowest (EvcLowestEntryFlags,
    // filled by EVC_RankEntries) with its value in small type, or "---"; the overall beside the name.
    void EVC_PrintEntriesRankLowest(int16_t &firstEntry, int16_t &lastEntry, int16_t &firstStudent, int16_t &lastStudent);
    // Each member's share of counted marks at every mode level, the overall mode beside the name
    // (unless results are adjusted or the overall is not included) and the three notes.
    void EVC_PrintModalAnalysis(int16_t &first, int16_t &last);
    // The results of the `count` compared methods (CompareCalc's cells) for list positions first to
    // last, by real name, with their overall when "Calculate an overall average." is ticked.
    void EVC_PrintCompareMethods(int16_t &first, int16_t &last, int16_t &count);
    // The Compare view's "Print": the comparison refreshed and printed in pages of 50 positions,
    // every page its own document, all in one print command and without a printer choice.
    void cmdComparePrint_Click();

    // ---- web page view (frmEVC_html.cpp) and the page itself (frmEVC_htmlpage.cpp)
    void EVC_FillHtmlView();
    void EVC_HTML_CListMessage();
    // Leaving the window: the HTML settings are written when they changed.
    void EVC_SaveHtmlSettings();
    void chkHTML_Mark_MouseUp();
    void chkHTML_Weight_MouseUp();
    void chkHTML_Avg_MouseUp();
    void chkHTML_Missing_MouseUp();
    void chkHTML_Attend_MouseUp();
    void cmdHTMLBackColour_Click();
    void cmdHTMLMsgClear_Click();
    void cmdMakeHTML_Click();
    void lstHTMLClass_MouseUp();
    void optHTML_HowMany_MouseUp(int index);
    void optHTMLEntFormat_MouseUp(int index);
    void txtHTMLMsg_LostFocus();
    // Writes the class page to HtmlClassPagePath from the panel's choices and offers to show it.
    void EVC_HTML_Report();

    // ---- entries view (frmEVC_entries.cpp)
    void EVC_LayoutEntriesGrid();
    void EVC_FillEntriesGrid();
    void EVC_FillEntryTitles();
    void EVC_ShowEntryDetails();
    void EVC_RankEntries();
    void optMFFormat_MouseUp(int index);
    void chkEVCLow_MouseUp();
    void grdEVCMarkFile_MouseDown();
    void grdEVCMarkFile_Click();
    void grdEVCMarkFile_DblClick();
    void grdEVCMarkFile2_MouseDown();
    void grdEVCMarkFile2_Click();
    void grdEVCMarkFile2_DblClick();

    // ---- categories view (frmEVC_categories.cpp)
    void EVC_LayoutCategoryGrids();
    void EVC_FillCategoryAnalysisGrid();
    void EVC_FillCategorySummaryGrid();
    void EVC_ShowStudentCategoryEntries();
    void optCAFormat_MouseUp(int index);
    void grdEVCCatAnal_MouseDown();
    void grdEVCCatAnal_Click();
    void grdEVCCatAnal_DblClick();
    void grdEVCCatAnal2_MouseDown();
    void grdEVCCatAnal2_Click();
    void grdevcCatEnt_MouseDown();

    // ---- distribution view (frmEVC_distribution.cpp)
    void EVC_CalcDist();
    void evc_Graph_Dist();
    void optDistribution_MouseUp(int index);

    // ---- seating view (frmEVC_seating.cpp) and its printout (frmEVC_seatprint.cpp)
    void EVC_FillSeatingView();
    void optEVCSeat_MouseUp(int index);
    void lblAll_MouseUp();
    void optEVC_Seat_Format_MouseUp(int index);
    void txtMarkLow_LostFocus();
    void txtMarkHigh_LostFocus();
    void grdEVCSeat_MouseDown();
    void lstXPlaced_MouseDown();
    void cmdEditSeats_Click();
    void cmdHCSeat_Click();
    void EVC_PrintSeatingPlan();
    // The heading of every class printout page; `withAverages` is cleared for format 2.
    void EVC_PrintPageHeader(int16_t &withAverages, int16_t format);

    // ---- method comparison view (frmEVC_compare.cpp)
    void CompareCalc();
    void CompareGrid(int16_t columns);
    void chkEVC_Compare_MouseUp(int index);

    // ---- pop-ups and the attendance display (frmEVC_popups.cpp)
    void ATTRep_Show();
    void ATTRep_Hide();
    void optATTRep_MouseUp(int index);
    void EVC_HideListPopups();
    // The attendance details of EvcCurrentStudent: tallied afresh, listed, shown when there are any.
    void EVC_ShowAttendanceDetails();
    void EVC_RefreshAttendanceDetails();
    // The Voidel (0) or Zero! (1) entries of EvcCurrentStudent; the kind listed is written back.
    void EVC_FillVoidelZeroList(int16_t &kind);
    void EVC_SetVoidelZeroCaption();
    // The Voidel and Zero! list opened from the seating view for EvcCurrentStudent.
    void EVC_OpenVoidelZeroPopup();
    void optEVCNMZShow_MouseUp(int index);
    void EVC_ShowCalcMethodPopup();
    // The adjust results panel for AdjustMode, and its list.
    void OverRideSetup();
    void OverRideClassList();
    void cmdEVC_OVR_Click();
    void lblOVRSumm_Click();
    void lblOVRMode_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int &Cancel, int UnloadMode) override;
    void Form_Deactivate();
    bool event(QEvent *e) override;

private:
    // Construction of the strips and of each view's controls.
    void BuildStrips();
    void BuildSummaryView();
    void BuildEntriesView();
    void BuildCategoriesView();
    void BuildDistributionView();
    void BuildSeatingView();
    void BuildPrintView();
    void BuildModeView();
    void BuildHtmlView();
    void BuildCompareView();
    void BuildPopups();
    // Every pop-up but the calculation method's moves by a drag; the controls of the drop table
    // take the drop, every other control ignores it.
    void MakePopupsMovable();

    // Seating view: the range check of a range box; the student's short name, value and
    // whether the From range takes him; opening a student from a seat or the list.
    void TakeSeatRange(vb::TextBox *box);
    QString SeatShortName(int16_t s) const;
    float SeatValue(int16_t s) const;
    bool SeatInRange(int16_t s) const;
    void OpenSeatStudent(int16_t s);
    // The class report's parts after the options were read and the printer chosen.
    void EVC_PrintClassReport();
    // A section box of the Print panel was clicked: tick the section it belongs to (none for a
    // section's own box), mark the settings changed and recount the pages.
    void PrintOptionClicked(vb::CheckBox *section);
    // The lines of the class page from the HTML settings and the last calculation.
    QStringList HtmlPageLines(const QString &colour) const;
    // A rank-lowest threshold box gained or left the focus.
    void ThresholdGotFocus(vb::TextBox *box);
    void ThresholdLostFocus(vb::TextBox *box);
    // One student row of the summary in Percent or GRADE format for EvcCurrentStudent.
    void FillSummaryRow(int row, const QString &firstCell);
    // Helpers shared by the views.
    QString FormatResult(float value) const;
    QString TrimmedNumberFormat() const;
    void SetAttendanceCells(vb::MSGrid *grid, int row, int absentCol, int16_t student, bool modeLayout);
    void SetAgeCell(vb::MSGrid *grid, int row, int col, int16_t student);
    void PlaceStudentGrid(vb::MSGrid *grid, int gridWidth, int students);
    // A result cell of the entries and categories views: the zero text, the report level, the
    // mode level (or its mid-point with "Mode as %") or the number; `format` 0 percent, 1 level,
    // 2 mode.
    QString ResultCell(float value, int16_t modeLevel, int format) const;
    // The student grids of the entries and categories views: a row per student under a heading
    // of two lines, the position, name and overall columns fixed, `columns` value columns of a
    // width and an empty spacer; at most 20 rows high and 7935 twips wide.
    void LayoutResultGrid(vb::MSGrid *grid, int columns, int columnWidth);
    static int ResultGridWidth(int columns, int columnWidth);
    // Selects a column of a student grid from row 1 to the last row.
    static void SelectGridColumn(vb::MSGrid *grid, int col);
    // Makes the student of a list position current and opens a window for it modally when the
    // program has that window.
    void OpenForStudent(int position, const QString &window);
    // Shows the main window when the window was opened from it (ScreenCode 1).
    void ReturnToMain();
    bool m_leftWindow = false; // hidden by a filter that found no entries
    // The printer choice the print commands ask (the class report's and the seat print's): the
    // window's activation as its dialog closes leaves the view and the results as they are,
    // results adjusted by hand included.
    PrinterChoiceKeepingView m_printerChoice{this};
};

} // namespace QZ07_98
