#pragma once
// The student evaluation window: the results of one student of the loaded mark set, with the
// student chooser, the term and category filters, the results strip and five views (entries,
// categories, trends, print / communicate, modal analysis). The main window opens it with
// ScreenCode 2 after storing the wanted list position in CurrentStudentPosition; the class
// evaluation window opens it from its views and keeps its own screen code, so "< &Back"
// uncovers the class window again.
//
// The window computes no result itself: activation and every filter change have the
// calculation engine fill the shared result tables, and the strip and views read them.
//
// Files: frmEVI.cpp (frame, loading, activation, view switch, commands, bottom strip),
// frmEVI_student.cpp (student, term and category choice, the results strip, the rank message),
// frmEVI_entries.cpp (entries view), frmEVI_categories.cpp (category analysis view),
// frmEVI_options.cpp (the report options of the print view).
// frmEVI_pages.cpp: the range of students of a report batch and the page plan.
// frmEVI_charts.cpp: the trend, modal analysis and category charts.
// frmEVI_print.cpp: the delivery tabs, the settings summaries, the entry-count and mark-range
// boxes and the checks before a batch.
// frmEVI_heading.cpp: the header box of every printed report page, with the rank and
// identification texts; frmEVI_entriesprint.cpp: the entries table of the Detailed report.
// frmEVI_analysisprint.cpp: the printed category analysis and incomplete entries;
// frmEVI_graphprint.cpp: the printed trends and modal-analysis graphs.
// frmEVI_closingprint.cpp: the printed learning skills, comment and sign-and-return form.
// frmEVI_text.cpp: the report as plain text; frmEVI_mail.cpp: the e-mail tab and its batch.
// frmEVI_printrun.cpp: the print button's run over the students; frmEVI_mini.cpp: Mini reports.
// frmEVI_services.cpp: the Edline, SchoolConnects and TeacherWeb files.
#include "core/table_limits.h"
#include "core/markset_tables.h"
#include "ui/adjust_results_panel.h"
#include "ui/attendance_details_panel.h"
#include "ui/method_panel.h"
#include "ui/print_choice.h"
#include "evaluation/html_file_naming.h"
#include "evaluation/student/student_report_layout.h"
#include "ui/voidel_zero_panel.h"
#include "platform/charts.h"
#include "platform/controls.h"
#include "platform/folder_controls.h"
#include "platform/forms.h"
#include "platform/grid.h"
#include "platform/tab_control.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <functional>

namespace vb {
class CommonDialog;
class TextWriter;
} // namespace vb

namespace QZ07_98 {

class MailBatch;
class MailProgress;

// "Rank: " and the rank with its ordinal suffix, " of " and the number of ranked students; the
// suffix is "th" for every rank ending in 11, 12 or 13.
QString eviRankMsg(int rank, int ranked);
// The method word of the report's overall result: "Average" or "Median" ("Wt. " in front under
// entry or category weighting), "Blended Modes" or "Blended Medians".
QString ReportMethodWord();
// A line of the trends view's entry list: in date order the short date, " - " and the title;
// else three blanks (one from entry 10 on), the entry number, ". " and the title.
QString TrendListLine(int entry, bool byDate);

class frmEVI : public vb::Form {
    Q_OBJECT
public:
    frmEVI();

    // ---- top panel: student, filters and the results strip
    vb::Panel3D *pnlEVCTop;
    vb::ComboBox *cboEVIClass;
    vb::SpinButton *spnEVI;
    vb::Label *lblEVITerm;
    vb::ComboBox *cboEVITerm;
    vb::Label *lblEVICat;
    vb::ComboBox *cboEVICat;
    vb::Label *lblEVIAvg100Val;
    vb::Label *lblSelected;
    vb::Label *lblMode;
    vb::Label *lblEVISuggGradeVal;
    vb::Label *lblEVIModeVal;
    vb::Label *lblEVICAvgTxt;
    vb::Label *lblEVICavgVal;
    vb::Label *lblMedian;
    vb::Label *lblMedianVal;
    vb::Label *lblEVIMissing;
    vb::Label *lblEVI_NM;
    vb::Label *lblEVIMissingNM;
    vb::Label *lblEVI_NMZ;
    vb::Label *lblEVIMissingZ;

    // ---- view buttons and commands
    vb::ControlArray<vb::CommandButton> cmdEVI{QStringLiteral("cmdEVI")};
    vb::ControlArray<vb::Panel3D> pnlEVI{QStringLiteral("pnlEVI")};
    vb::CommandButton *cmdEVIExit;
    vb::CommandButton *cmdEVIAdjWt;
    vb::CommandButton *cmdEVIComments;
    vb::CommandButton *cmdEVINotes;

    // ---- bottom strip
    vb::Panel3D *pnlEVIBottom;
    vb::CheckBox *chkEVIRoff;
    vb::CheckBox *chkEVIABC;
    vb::CheckBox *chkEVIMark;
    vb::CheckBox *chkEVIRank;
    vb::CheckBox *chkEVIMode;
    vb::CheckBox *chkModePercent;
    vb::Label *lblCalcMeth;
    vb::Label *lblEvalMode;
    vb::Label *lblAttend;
    vb::Label *lblEVIAbsent;
    vb::Label *lblEVIAbsentVal;
    vb::Label *lblEVILate;
    vb::Label *lblEVILateVal;
    vb::ControlArray<vb::OptionButton> optATTRep{QStringLiteral("optATTRep")};
    vb::Label *lblEVIAge;
    vb::Label *lblEVIAgeYVal;
    vb::Label *lblEVIAgeMthVal;
    vb::Label *lblAvgAge;

    // ---- view 0: entries
    vb::MSGrid *grdEVIMarks;
    vb::Label *lblSortBy;
    vb::ControlArray<vb::OptionButton> optEVISort{QStringLiteral("optEVISort")};
    vb::Label *lblWtFactor;

    // ---- view 1: categories
    vb::MSGrid *grdEVICatAnal;
    vb::Label *lblEVI_CAFormat;
    QWidget *picEVI_CAFormat;
    vb::ControlArray<vb::OptionButton> optEVI_CAFormat{QStringLiteral("optEVI_CAFormat")};
    vb::PegoLite *PegoEVI_Cat;
    vb::Frame *fraeviCatEnt;
    vb::ControlArray<vb::OptionButton> optCatExtra{QStringLiteral("optCatExtra")};
    vb::Label *lblCatTrends;
    vb::Label *lblCatEntries;
    vb::PegoLite *pegoEVI_CatTrends;
    vb::MSGrid *grdeviCatEnt;

    // ---- view 2: trends
    vb::PegoLite *PegoEVITrends;
    vb::ListBox *lstEVITrends;

    // ---- view 3: print / communicate
    vb::TabControl *tabEVIPrint;
    vb::Label *lblEVIPrint;
    vb::Label *lblPage1;
    vb::Label *lblEVIHC_Who;
    vb::CommandButton *cmdEVISelectPrinter;
    vb::CommandButton *cmdEVIHC;
    vb::CommandButton *cmdTW;
    vb::CommandButton *cmdSConnects;
    vb::CommandButton *cmdEmail;
    vb::CommandButton *cmdEdline;
    vb::CommandButton *cmdHTML_EVI;
    vb::Image *imgEVIHCIcon;
    // Report options: c3dEVIHC(1..31) without 29; 25 is a hidden mirror of chkMiniReport.
    vb::ControlArray<vb::CheckBox> c3dEVIHC{QStringLiteral("c3dEVIHC")};
    vb::CheckBox *chkMiniReport;
    vb::ControlArray<vb::CheckBox> c3dHCHead{QStringLiteral("c3dHCHead")};
    vb::Frame *fraHCHead;
    vb::CommandButton *cmdOverRide;
    vb::CommandButton *cmdSetup;
    QWidget *picLastX;
    vb::ControlArray<vb::OptionButton> optLastX{QStringLiteral("optLastX")};
    vb::TextBox *txtLastX;
    vb::Label *lblLastX;
    QWidget *picComment;
    vb::ControlArray<vb::OptionButton> optComment{QStringLiteral("optComment")};
    vb::ComboBox *cboComments;
    // Frames of the "Type and Range" tab: the range of students, the report type with its
    // entries, and the report title; of the "General Options" tab: the name extras and the
    // report contents.
    vb::Frame3D *f3dEVIRange;
    vb::Frame3D *f3dEVIHCType;
    vb::Frame *fraEVIReportTitle;
    vb::Frame3D *f3dSIDExtra;
    vb::Frame3D *f3dHCOptDetail;
    vb::ComboBox *cboEVIHCTitle;
    vb::ComboBox *cboEVISort;
    QWidget *picHCOne_Seq;
    vb::ControlArray<vb::OptionButton> optHCOne_Seq{QStringLiteral("optHCOne_Seq")};
    vb::ControlArray<vb::ComboBox> cboEVISeq{QStringLiteral("cboEVISeq")};
    vb::ListBox *lstEVISelect;
    vb::ControlArray<vb::TextBox> txtRange{QStringLiteral("txtRange")};
    vb::ComboBox *cboSC_Entry;
    vb::Label *lblSC_Range;
    vb::ComboBox *cboSC_Subj;
    // Delivery tabs' controls that loading fills.
    QWidget *picEmailCC;
    vb::ControlArray<vb::OptionButton> optEmailCC{QStringLiteral("optEmailCC")};
    QWidget *picEmailTo;
    vb::ControlArray<vb::OptionButton> opteviEmailTo{QStringLiteral("opteviEmailTo")};
    QWidget *picEmailFormat;
    vb::ControlArray<vb::OptionButton> optEmailFormat{QStringLiteral("optEmailFormat")};
    vb::Label *lblESMTP_PW;
    vb::TextBox *txtESMTP_EVI_Password;
    vb::CheckBox *chkHTML_IndividualCodes;
    vb::TextBox *txtHTML_Course;
    vb::TextBox *txtHTML_School;
    vb::TextBox *txtHTML_File_Sep1;
    vb::TextBox *txtHTML_File_Sep2;
    vb::ComboBox *cboHTML_FileNameOrder;
    vb::Label *lblTWNotice;
    vb::Label *lblSCNotice;
    vb::Label *lblEdlNotice;
    // The delivery tabs' own frames and fields (frmEVI_print.cpp builds them).
    vb::Frame *fraEmailCurrentSettings;
    vb::Label *lblEmailCS;
    vb::ControlArray<vb::OptionButton> optedlSave{QStringLiteral("optedlSave")};
    vb::TextBox *txtedlClassID;
    vb::TextBox *txtedlFolder;
    vb::TextBox *txtedlReportTitle;
    vb::Frame *fraedlCurrentSettings;
    vb::Label *lbledlCurrentSettings;
    vb::ControlArray<vb::OptionButton> optTWSID{QStringLiteral("optTWSID")};
    vb::Frame *fraTWSettings;
    vb::Label *lblTWCS;
    vb::Frame *fraHTML_Current;
    vb::Label *lblHTML_CS;
    vb::Frame *fraHTML_FileCode;
    vb::Label *lblHTML_FileNameExample;
    // The status line of the delivery batches.
    vb::Label *lblEVIEmail;
    vb::CommonDialog *CMDialog1;

    // ---- view 4: modal analysis
    vb::PegoLite *PegoEVI_Mode;
    vb::Label *lblModeLimit;

    // ---- pop-up panels over the views, movable but for the method pop-up
    AttendanceDetailsPanel *p3dATTDetails;
    vb::Label *lblATTAbDetail;
    vb::Label *lblATTLDetail;
    VoidelZeroPanel *p3dNMZ;
    CalcMethodPanel *p3dCalcMarkPop;
    AdjustResultsPanel *pnlEVIOVR;

    // ---- window state (fresh when the window is loaded)
    int16_t EviResultFormat = 0;
    int16_t EviLastView = 4;
    int16_t EviStudent = 1;
    QString EviStudentName;
    QString EviNumberFormat = QStringLiteral("##0.0");
    QString EviWeightFactorNote;
    QList<int16_t> EviCategoryList; // 1-based
    int16_t EviCategoryCount = 0;
    int16_t EviRankedCount = 0;
    int16_t EviCategoryOptionMemory[3] = {}; // stored options 4, 12 and 13
    // EviEntryOrders[order][position], positions 1..SelectedEntryCount.
    QList<int16_t> EviEntryOrders[6];
    QList<int16_t> EviVoidelEntries;
    int16_t EviVoidelCount = 0;
    QList<int16_t> EviZeroEntries;
    int16_t EviZeroCount = 0;
    int16_t EviMarkCountTotal = 0;
    // The bracketed attendance ratios of the strip when attendance shows in percent, else empty.
    QString EviAbsentRatioText;
    QString EviLateRatioText;
    int16_t EviChosenCategory = 0;
    QList<int16_t> EviCategoryEntries; // 0-based
    QList<int16_t> EviNmzEntries;
    int16_t EviNmzCount = 0;
    int16_t EviDragOffsetX = 0;
    int16_t EviDragOffsetY = 0;
    int16_t EviPrintViewReady = 0;
    int16_t EviLinesPerPage = 50;
    int16_t EviWeightFactorCol = 5;
    // Report options as last read from the controls.
    int16_t EviNameIds = 0;
    int16_t EviEntryRange = 1;
    int16_t EviOpt[32] = {};           // slots 3..31 (0, 1, 2 and 29 unused here)
    int16_t EviCommentSource = 0;
    int16_t EviHead[9] = {};           // heading flags 1..8
    int16_t EviShowPercentColumn = 1;
    // The page plan: lines of the summary sections on the last Detailed page, entries listed and
    // still to print, pages of one student's report, Mini reports on one page.
    int16_t EviSummaryLines = 0;
    int16_t EviLastX = 0;
    int16_t EviEntriesLeft = 0;
    int16_t EviPagesPerStudent = 0;
    int16_t EviMiniPerPage = 10;
    // The page geometry and the column layout of the student reports.
    StudentReportLayout ReportLayout;
    // The entries a trend chart plots, at 1..GraphEntryCount (slot 0 unused): the shown
    // student's marked entries (Zero! included) in entry order (GraphOrderColumn 0) or date
    // order (2). The category trend chart leaves its category's entries here.
    QList<int16_t> GraphEntries{0};
    int16_t GraphEntryCount = 0;
    int16_t GraphOrderColumn = 0;
    // 6 lets an output batch run, 7 stops it (eviLoadComments, eviHC_ScanB4Print).
    int16_t BatchReply = 6;
    // The entries of the Detailed report in print order at positions
    // SelectedEntryCount - EviLastX + 1 .. SelectedEntryCount; the other positions hold 0.
    QList<int16_t> ReportEntryOrder;
    // The page of the student's report being printed, from 1 (of EviPagesPerStudent).
    int16_t PageNumber = 1;
    // The identification text after the printed name, "   (" ... ")" or empty (ConstructXID).
    // The web, e-mail and service writers call it EviIdLine.
    QString StudentIdLine;
    // The entry of the entries table's row being printed.
    int16_t RowEntry = 0;

    // ---- the report choices as the printouts read them (EviOpt, EviHead, EviNameIds)
    int16_t SchoolBanner() const { return EviOpt[18]; }
    int16_t Mini() const { return EviOpt[25]; }
    int16_t IdExtras() const { return EviNameIds; } // 0 none, 1 home form, 2 number, 3 both
    int16_t CourseCodeInId() const { return EviOpt[31]; }
    int16_t Age() const { return EviOpt[20]; }
    int16_t Attendance() const { return EviOpt[14]; }
    int16_t CatSummaryMarkOnly() const { return EviOpt[26]; }
    int16_t HeadClassAverage() const { return EviHead[1]; }
    int16_t HeadClassMedian() const { return EviHead[2]; }
    int16_t HeadAverageAge() const { return EviHead[3]; }
    int16_t HeadGrade() const { return EviHead[4]; }
    int16_t HeadMode() const { return EviHead[5]; }
    int16_t HeadMarkPercent() const { return EviHead[6]; }
    int16_t HeadMissing() const { return EviHead[7]; }
    int16_t HeadRank() const { return EviHead[8]; }
    int16_t EntryRangeMode() const { return EviEntryRange; } // 0 all entries, 1 last, 2 first
    int16_t ColEntryNumber() const { return EviOpt[17]; }
    int16_t ColDate() const { return EviOpt[5]; }
    int16_t ColTerm() const { return EviOpt[6]; }
    int16_t ColCategory() const { return EviOpt[7]; }
    int16_t ColRawWeight() const { return EviOpt[8]; }
    int16_t ColWeightPercent() const { return EviOpt[9]; }
    int16_t ColActualMark() const { return EviOpt[10]; }
    int16_t ColMarkPercent() const { return EviOpt[24]; }
    int16_t ColCompare() const { return EviOpt[16]; }
    int16_t ColGrade() const { return EviOpt[11]; }
    int16_t ColModeLevel() const { return EviOpt[28]; }
    int16_t ColRemarks() const { return EviOpt[22]; }
    int16_t CategoryAnalysis() const { return EviOpt[12]; }
    int16_t ZeroEntries() const { return EviOpt[13]; }
    int16_t TrendsGraph() const { return EviOpt[15]; }
    int16_t SignatureSection() const { return EviOpt[19]; }
    int16_t ZeroCount() const { return EviOpt[21]; } // the form tells the number of Zero! entries
    int16_t LearningSkills() const { return EviOpt[30]; }
    int16_t Detailed() const { return EviOpt[3]; }
    int16_t ModalGraph() const { return EviOpt[23]; }
    int16_t ModalInCategories() const { return EviOpt[27]; }
    int16_t CommentChoice() const { return EviCommentSource; } // 0 none, 1 empty frame, 2 from the file

    // ---- frame (frmEVI.cpp)
    void eviUpdate();
    void eviControl();
    void RefreshActiveView();
    void LeaveStudentReport();
    void cmdEVI_Click(int index);
    void cmdEVIExit_Click();
    void cmdEVIAdjWt_Click();
    void cmdEVIComments_Click();
    void cmdEVINotes_Click();
    void cmdEVISelectPrinter_Click();
    void chkEVIRoff_MouseUp();
    void chkEVIABC_MouseUp();
    void chkEVIMode_MouseUp();
    void chkEVIMark_MouseUp();
    void chkEVIRank_MouseUp();
    void chkModePercent_MouseUp();
    void HidePopups();

    // ---- pop-ups (frmEVI_popups.cpp)
    void NMZ(int16_t &kind);
    void ShowCalcMethodPopup();
    void OverRideSetup();
    void OverRideClassList();
    void EVI_ShowAttendanceDetails();
    void FillAttendanceDetails();
    void lblAttend_Click();
    void optATTRep_MouseUp(int index);
    void lblEVIAbsentVal_MouseUp();
    void lblEVILateVal_MouseUp();
    void cmdOverRide_Click();

    // ---- student and filters, results strip (frmEVI_student.cpp)
    void cboEVIClass_Click();
    void spnEVI_SpinDown();
    void spnEVI_SpinUp();
    void cboEVITerm_Click();
    void cboEVICat_Click();
    void FillTermList();
    void BuildCategoryList();
    void RecalculateSelection();
    // EviRankedCount: the members of the set with a result.
    void CountRankedStudents();
    void SelectStudent();
    void ShowStudentResults();
    void ShowGradeOrMode();
    // The method line under the overall mark.
    QString MethodLine() const;

    // ---- entries view (frmEVI_entries.cpp)
    void SetupEntriesGrid();
    void FillEntriesGrid();
    void optEVISort_MouseUp(int index);
    void grdEVIMarks_MouseDown();

    // ---- categories view (frmEVI_categories.cpp)
    void FillCategoryAnalysisGrid();
    void FillCategoryEntriesGrid();
    void grdEVICatAnal_MouseDown();
    void grdEVICatAnal_Click();
    void optCatExtra_MouseUp(int index);
    void optEVI_CAFormat_MouseUp(int index);
    void grdeviCatEnt_MouseDown();
    void lstEVITrends_MouseUp();

    // ---- charts (frmEVI_charts.cpp)
    void evi_Graph_Setup();
    void evi_Graph_Trends();
    void evi_Graph_Mode();
    void evi_Graph_Cat();
    void eviCatAnal_TGraph();

    // ---- report options (frmEVI_options.cpp)
    void EVI_ReadReportOptions();
    void EVI_ApplyReportOptions();
    void c3dEVIHC_Click(int index);
    void c3dHCHead_Click(int index);
    void chkMiniReport_Click();
    void cboComments_Click();
    void cmdSetup_Click();
    void cboEVIHCTitle_LostFocus();

    // ---- range of students and page plan (frmEVI_pages.cpp)
    void CountSummaryLines();
    void FitLastEntries();
    // EviLastX, EviEntriesLeft and EviPagesPerStudent from the options; the pages are those the
    // shown student's report prints (RehearseReportPages). Then ShowReportRange.
    void PlanReportPages();
    void ShowReportRange();
    void cboEVISeq_Click(int index);
    void lstEVISelect_MouseDown();
    void optHCOne_Seq_Click(int index);
    void optLastX_Click(int index);
    // The page set-up and the column layout of the Detailed report from the chosen columns;
    // ReplyCode 1 when they do not fit. For the Summary page's list of Zero! entries the columns
    // are fixed: date, term, category and weight percent, remarks as chosen.
    void LayOutReportColumns(bool incompleteEntries = false);

    // ---- print / communicate tabs and the checks before a batch (frmEVI_print.cpp)
    void tabEVIPrint_Click();
    // Leaves the "Current Settings" text of the report options in MessageText (include 0 for the
    // e-mail and HTML tabs, 1 for the Edline tab) and the overall-result part in InputLine.
    void ScanSettings(int16_t include);
    void txtLastX_LostFocus();
    void txtRange_LostFocus(int index);
    void txtRange_MouseDown(int index);
    void eviLoadComments();
    void eviHC_ScanB4Print();
    void eviHC_AdjOrder();

    // ---- printed report blocks (frmEVI_heading.cpp, frmEVI_entriesprint.cpp)
    // Draws the header box of a report page for the shown student at ReportLayout.PrintY (after
    // eviHC_PageSetup and with the results strip showing the student); leaves NextY at the box's
    // bottom, the strip's columns in BlockColumnX and BlockValueX and their spacing in ColumnGap.
    void PrintReportHeading();
    // MessageText := the shown student's rank text, empty when the student has no counted weight.
    void eviRankMsg();
    // StudentIdLine := the shown student's identification text from the name extras.
    void ConstructXID();
    // Prints positions first..last of ReportEntryOrder as one page's entries table below the
    // heading; first > last prints the header, note and frame alone.
    void PrintEntriesTable(int16_t first, int16_t last);

    // ---- printed summary blocks (frmEVI_analysisprint.cpp, frmEVI_graphprint.cpp), each from
    // NextY on the current page; each leaves PrintY at its top and NextY at its bottom.
    // The category analysis of the listed categories, in the columns of AnalysisColumns.
    void PrintCategoryAnalysis();
    // The shown student's entries with a Zero! mark, in the fixed columns of DetailColumns, as
    // many of the last ones as the lines that the following blocks leave allow; nothing without
    // such entries.
    void PrintIncompleteEntries();
    // The student's percent marks over the plotted entries of evi_Graph_Setup (at least two),
    // with the class averages when comparisons are chosen.
    void PrintTrendsGraph();
    // The share of the student's weighted marks at each mode level as bars; nothing when no mark
    // was tallied.
    void EVIHC_Levels();

    // ---- web pages of the student report (frmEVI_html.cpp, frmEVI_htmlbatch.cpp)
    // Writes the shown student's report page as folder + fileName (the folder ends in a
    // separator), replacing a file of that name; a failed write raises and leaves the old file.
    void evi_HTML_Report(const QString &folder, const QString &fileName);
    // The list positions of the chosen range of students, ascending; the same band rule as
    // eviHC_ScanB4Print, so that the check and the walk agree.
    QList<int> StudentRangePositions();
    // Makes the student at the list position the shown one.
    void ShowStudentAt(int position);
    void cmdHTML_EVI_Click();
    void evi_HTML_Control();
    void cboHTML_FileNameOrder_Click();
    void chkHTML_IndividualCodes_MouseUp();
    void txtHTML_Course_Change();
    // Each false when the field was refused (the focus then goes back to it).
    bool txtHTML_Course_LostFocus();
    bool txtHTML_School_LostFocus();
    bool txtHTML_File_Sep1_LostFocus();
    bool txtHTML_File_Sep2_LostFocus();
    void ShowHtmlFileNameExample();
    // The name of the page being written by the HTML batch (its comment line); empty otherwise.
    QString HtmlBatchPageName;
    // The "File Naming" frame, shared with the combined report's HTML tab.
    HtmlNamingFrame *HtmlNaming = nullptr;

    // ---- printed closing blocks (frmEVI_closingprint.cpp)
    // The shown student's learning skills in the group in use, 200 below NextY: title and legend
    // in the name column, the skills in up to three columns (their left and name edges in slots 1
    // to 3 of BlockColumnX and BlockValueX); PrintY is the box's top rule, NextY its bottom rule.
    void eviHC_LS();
    // The empty comment frame, 1584 high, 200 below NextY; PrintY its top, NextY its bottom.
    void eviHC_CommentBox();
    // The comment section as CommentChoice asks: nothing, the empty frame, or the student's
    // comment wrapped into the frame (an empty frame without a comment only when BlankBoxReply is
    // 6). Leaves NextY at a printed frame's bottom and the printer at the report font.
    void PrintCommentSection();
    // The sign-and-return form at SignatureFormTop; PrintY becomes its dotted tear-off line,
    // NextY stays.
    void PrintSignatureForm();
    // The twips the form takes from its first line to under its signature caption, for the
    // shown student and the report choices, so that a print run can tell whether it fits above
    // the page footer. Draws nothing and leaves the printer's font as it was.
    double SignatureFormHeight();
    // Where the form starts: 200 below NextY, at the earliest 12816 below the top margin, or
    // higher where the page is too short for the form there: as low as it still ends above the
    // page footer.
    double SignatureFormTop();

    // ---- the print run of the student reports (frmEVI_printrun.cpp, frmEVI_mini.cpp)
    int16_t Summary() const { return EviOpt[4]; }
    // The print button: asks for the printer, picks the students of the chosen range with the
    // questions that guard the run, and prints each one's report; the whole run is one print
    // command. A printer failure throws the page in hand away and rises to the window's handler.
    void cmdEVIHC_Click();
    // The report of the shown student: Detailed pages of up to 50 entry rows, the summary blocks
    // after them or on the Summary page, every page opened by the heading and closed by the
    // footer as a document of its own. False when the chosen columns do not fit the Detailed
    // report: the teacher has been told and the run stops.
    bool eviHC_StudentReport();
    // The Mini reports of the chosen range with their own questions, several to a page, pages
    // without a footer, in one document.
    void eviHC_MiniReport();
    // The shown student's category results as a compact table 200 below NextY: 4 columns of 2
    // rows at 10 point, or from 9 categories 6 columns of 3 rows at 8 point (the first 18).
    void eviHC_MiniCats();
    // The one-line signature box of a Mini report, right at NextY.
    void PrintMiniSignatureLine();
    // True while a print run is under way; the window then refuses to close.
    bool ReportRunActive() const { return m_reportRun; }

    // ---- the report as plain text and the e-mail batch (frmEVI_text.cpp, frmEVI_mail.cpp)
    // EmailText := the shown student's report as plain text: lines joined by a line feed, no
    // line break after the last one.
    void BuildTextReport();
    // Writes the shown student's report into EdlineUploadFile, one line of the file per line of
    // the report, "&", "<" and ">" as character references; raises 52 when no upload file is open.
    void eviEdlineMessage();
    // The upload file that a running Edline batch has opened (and closes); nullptr otherwise.
    vb::TextWriter *EdlineUploadFile = nullptr;
    // "Send Email Reports": the settings checks, then the batch.
    void cmdEmail_Click();
    // Sends the report of every student of the range over one connection, then the summary.
    void eviEmailReport();
    // The message (or two) of the shown student while the batch's connection is open.
    void eviEmailSend();
    void opteviEmailTo_Click(int index);
    void optEmailCC_Click(int index);
    void optEmailFormat_Click(int index);
    // False when the typed password was refused (the focus stays in the box).
    bool txtESMTP_EVI_Password_LostFocus();
    void lblESMTP_PW_DblClick();
    vb::Label *lblEmail;
    vb::Label *lblEmailHelp;
    // The batch's addresses (in angle brackets; empty for none), subject and text, the students
    // for whom the server took every message, and the lines of those without an address.
    QString EmailFromAddress;
    QString EmailCcAddress;
    QString EmailBccAddress;
    QString EmailToAddress;
    QString EmailSubject;
    QString EmailText;
    int16_t EmailSentCount = 0;
    QString EmailNoAddressList;

    // ---- files for the school's web services (frmEVI_services.cpp)
    // "Create Edline File": the class ID check, the file's place (a Quick-Sync file where the
    // teacher chooses, or "Edl.txt" in the class folder), the writer, the settings saved with the
    // mark set's file code.
    void cmdEdline_Click();
    // Writes the upload file at EviEdlinePath for the chosen range and says that it is done (for
    // the direct option: where the file is, to be uploaded by hand); false when the range check
    // refused or the file could not be completed (the teacher has been told).
    bool eviEdlineReport();
    // The block of the shown student in EdlineUploadFile; none for a student without a mark in
    // any chosen entry.
    void eviEdlineSend();
    void optedlSave_MouseUp(int index);
    void txtedlClassID_Change();
    // Each false when the field was refused (the focus then goes back to it).
    bool txtedlClassID_LostFocus();
    bool txtedlFolder_LostFocus();
    bool txtedlReportTitle_LostFocus();
    // The upload file being written, and the blocks written into it.
    QString EviEdlinePath;
    int16_t EdlineBlockCount = 0;
    // "Create SchoolConnects File" and its writer: one line per member of the set with the chosen
    // mark, in list order, within the range of the "Type and Range" tab.
    void cmdSConnects_Click();
    void ds_SchoolConnects();
    QString SchoolConnectsFileName;
    // "Create TeacherWeb File": one line per member of the set with an identifier, in record
    // order, whatever the range; then how to paste the file into the service.
    void cmdTW_Click();
    QString TeacherWebFileName;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int &Cancel, int UnloadMode) override;
    void Form_Unload(int &Cancel) override;
    bool event(QEvent *e) override;

private:
    void BuildTop();
    void BuildBottom();
    void BuildEntriesView();
    void BuildCategoriesView();
    void BuildTrendsView();
    void BuildPrintView();
    void BuildDeliveryTabs();
    void BuildEmailTab(QWidget *page);
    void ConnectServiceTabs();
    void WriteTeacherWebFile();
    // A TeacherWeb result in the window's result format: overall with "%" after a mode percent,
    // a category's mode percent in the untrimmed number format.
    QString TeacherWebValue(float result, int16_t modeLevel, bool overall) const;
    MailBatch *m_mailBatch = nullptr; // the running e-mail batch
    MailProgress *m_mailProgress = nullptr; // its progress box
    void BuildModeView();
    void BuildPopups();
    void MakePopupsMovable();
    void LoadStudentLists();
    // Opens a window of another area modally.
    void OpenModal(const QString &window);
    QString FormatResult(float value) const;
    void BuildHtmlFileNaming(QWidget *page);
    QString HtmlWeightFactor(int e, int s, const QString &blank, bool percentAlways) const;
    void HtmlEntriesTable(vb::TextWriter &page);
    void HtmlDetailHeaders(vb::TextWriter &page);
    void HtmlDetailCells(vb::TextWriter &page, int e, int s);
    void HtmlCategoryAnalysis(vb::TextWriter &page);
    void HtmlIncompleteEntries(vb::TextWriter &page);
    // The frame of a block in thick rules from PrintY to NextY: its right, left and bottom sides
    // and the divider after the name column; leaves the font at 10 point, not bold.
    void CloseBlockFrame();
    // The print run (frmEVI_printrun.cpp, frmEVI_mini.cpp).
    void RunStudentReports();
    void PrintSingleReport();
    void PrintReportSequence(const QList<int> &positions);
    void PrintReportBand(const QList<int> &positions, bool byMarks);
    void StartReportPage(bool summaryPage);
    void EndReportPage();
    void PrintClosingBlocks(bool summaryPage);
    // The shown student's report page by page, from the layout in force. In a rehearsal nothing
    // reaches the printer or the status line; it counts the pages and finds the blocks that
    // move to a new page, which the printing pass then moves.
    void PrintReportPages();
    // One summary block below the last: on the page in hand when it ends above the page footer,
    // else at the top of a new page (a block that would overrun a page of its own stays).
    void PlaceReportBlock(bool summaryPage, const std::function<void()> &draw);
    // The pages the shown student's report prints with the options in force, found by printing
    // it in a rehearsal; the printer's open document, ReplyCode and the status line are left as
    // they were.
    int16_t RehearseReportPages();
    // The pages the reports of the students at these list positions print, each with its own
    // student (students without any mark left out when `skipNoMark`); the smallest and the
    // largest count of one report in `fewest` and `most`. The shown student is shown again.
    int PagesOfReports(const QList<int> &positions, bool skipNoMark, int &fewest, int &most);
    // Where the page footer starts: no block may reach below it.
    double ReportFooterTop() const;
    // The comment section, its frame's room kept also for a student who gets no frame, so that
    // a run prints the pages its plan counted whatever the blank-box answer.
    void PrintCommentBlock();
    void CheckRangeComments(int first, int last);
    QString MarksRangeText() const;
    void PrintMiniRun(const QList<int> &positions, bool inSequence);
    void PrintMiniReport();
    bool m_reportRun = false;
    // The page plan's rehearsal: under way, the blocks placed so far in the report, the blocks
    // (by number) that go to a new page, and NextY under the heading of the page in hand.
    bool m_rehearsal = false;
    int m_blocksPlaced = 0;
    QList<int> m_blocksOnNewPage;
    int16_t m_pageTop = 0;
    bool m_applying = false; // option boxes being set by the program
    bool m_categoryExtrasDrawn = false; // the category grid fill just drew its trends or entries
    // The printer choice asked by the print command and by Select Printer: the window's activation
    // as its dialog closes leaves the view and what is picked in it (the student, the tabs'
    // choices) as they are.
    PrinterChoiceKeepingView m_printerChoice{this};
};

} // namespace QZ07_98
