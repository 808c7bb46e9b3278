#pragma once
// The combined evaluation window: the open class over all of its mark sets, each student's
// combined result being the weighted mean of his results in the included sets. Its first
// activation loads and calculates every mark set (CalcAllMarkSets), checks the set weights and
// combines the sets (CalcCombinedClassStats); later activations, view switches and option changes
// only redraw from the across-sets tables.
//
// Seven views share the window, one panel each (p3deva(n), button cmdEVA(n)): 0 Summary,
// 1 Distribution, 2 Seating, 3 Set Weighting, 4 Student Report, 5 Modal Analysis, 6 Class Report.
// Each view has its own file (frmEVA_<view>.cpp).
//
// The main window opens it modally with ScreenCode 3; "< &Back" saves what changed and hides it,
// showing the main window while ScreenCode is still 3. The comment screen and the notes window
// are opened by name.
#include "ui/print_choice.h"
#include "platform/charts.h"
#include "platform/dialogs.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/grid.h"
#include "platform/tab_control.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace vb {
class TextWriter;
}

namespace QZ07_98 {

class AdjustResultsPanel;
class HtmlNamingFrame;
class MailBatch;
class MailProgress;

class frmEVA : public vb::Form {
    Q_OBJECT
public:
    frmEVA();

    // ---- frame: view buttons, ways out, top panel, options, loading label
    vb::ControlArray<vb::CommandButton> cmdEVA{QStringLiteral("cmdEVA")};
    vb::CommandButton *cmdEVAComments;
    vb::CommandButton *cmdEVANotes;
    vb::CommandButton *cmdEVAExit;
    vb::Panel3D *p3dEVATop;
    vb::Label *lblEVA_CalcMeth;
    vb::ControlArray<vb::Label> lblMSet{QStringLiteral("lblMSet")};
    vb::Label *lblEVCAvg100;
    vb::Label *lblEVCMedian;
    vb::Label *lblEVCAvg100Val;
    vb::Label *lblEVCMedianVal;
    vb::Label *lblModeMessage;
    vb::Panel3D *p3devaXtra;
    vb::Label *lblListBy;
    vb::ComboBox *cboListBy;
    vb::CheckBox *chkEVARoff;
    vb::CheckBox *chkEVAModePC;
    vb::Label *lblAttendance;
    vb::ControlArray<vb::OptionButton> optATTRep{QStringLiteral("optATTRep")};
    vb::Label *lblEVALoading;
    vb::ControlArray<vb::Panel3D> p3deva{QStringLiteral("p3deva")};
    AdjustResultsPanel *pnlEVAOVR;

    // ---- view 0: summary
    vb::MSGrid *grdEVA1;
    vb::PictureBox *picOrder;
    vb::Label *Label11;
    vb::ControlArray<vb::OptionButton> optEVARanked{QStringLiteral("optEVARanked")};
    vb::PictureBox *picCAFormat;
    vb::ControlArray<vb::OptionButton> optCAFormat{QStringLiteral("optCAFormat")};
    vb::MSGrid *grdEVA2;
    vb::Frame *fraKidData;
    vb::Label *lblKDSubj;
    vb::Label *lblKDMark;
    vb::MSGrid *grdEVA3;
    vb::Label *lblOVR_Marks;

    // ---- view 1: distribution
    vb::PegoLite *pegoeva_Dist;
    vb::PictureBox *picDistFormat;
    vb::ControlArray<vb::OptionButton> optEVADistFormat{QStringLiteral("optEVADistFormat")};
    vb::Label *lblEVADistMsg;

    // ---- view 2: seating
    vb::Label *lblEVASeat;
    vb::PictureBox *picSeatRange;
    vb::ControlArray<vb::OptionButton> optEVASeat{QStringLiteral("optEVASeat")};
    vb::TextBox *txtMarkLow;
    vb::TextBox *txtMarkHigh;
    vb::PictureBox *pnlSeatFormat;
    vb::Label *lblSeatFormat;
    vb::ControlArray<vb::OptionButton> optEVASeatFormat{QStringLiteral("optEVASeatFormat")};
    vb::Label *lblNotPlaced;
    vb::ListBox *lstXPlaced;
    vb::MSGrid *grdEVCSeat;
    vb::Label *lblSeatMissing;
    vb::ListBox *lstEVASeatSubj;
    vb::Label *lblAll;
    vb::Label *Label5;
    vb::CommandButton *cmdEVAEditSeat;
    vb::CommandButton *cmdHCSeat;
    vb::Image *imgHCSeat;

    // ---- view 3: set weighting
    vb::Label *lblSetWt;
    vb::MSGrid *grdEVAWt;
    vb::TextBox *txtEVATarget;
    vb::Label *lblSetWeight;
    vb::Label *lblEVAWTHelp1;
    vb::Label *lblEVAWTHelp2;
    vb::CommandButton *cmdEVAWtCancel;
    vb::PepcoLite *pieMSetMix;

    // ---- view 4: combined student reports
    vb::Label *lblEVCHCTitle;
    vb::TabControl *tabEVAHC;
    vb::Frame *fraHCIRange;
    vb::ControlArray<vb::OptionButton> optHCI_Range{QStringLiteral("optHCI_Range")};
    vb::ComboBox *cboHCI_Class;
    vb::ControlArray<vb::ComboBox> cboHCI_Seq{QStringLiteral("cboHCI_Seq")};
    vb::ControlArray<vb::TextBox> txtRange{QStringLiteral("txtRange")};
    vb::Frame *fraHCITitle;
    vb::ComboBox *cboEVAIHCTitle;
    vb::Frame *fraHCIFormat;
    vb::ControlArray<vb::OptionButton> optEVAI_HCFormat{QStringLiteral("optEVAI_HCFormat")};
    vb::Label *lblHCISeqFrom;
    vb::Label *lblHCISeqTo;
    vb::Label *lblHCIRangeFrom;
    vb::Label *lblHCIRangeTo;
    vb::Label *lblHCIRangePercent;
    vb::Frame *fraHCIName;
    vb::CheckBox *chkHCI_HomeForm;
    vb::CheckBox *chkHCI_Number;
    vb::CheckBox *chkHCI_CCode;
    vb::CheckBox *chkHCI_Age;
    vb::Frame *fraHCIInclude;
    vb::CheckBox *chkHCI_Banner;
    vb::CheckBox *chkHCI_Attend;
    vb::CheckBox *chkHCI_Overall;
    vb::CheckBox *chkHCI_Rank;
    vb::CheckBox *chkHCI_Average;
    vb::CheckBox *chkHCI_Voidel;
    vb::CheckBox *chkHCI_Request;
    vb::CheckBox *chkHCI_LS;
    vb::Label *lblHCIComments;
    vb::ControlArray<vb::OptionButton> optHCI_Comment{QStringLiteral("optHCI_Comment")};
    vb::ComboBox *cboEVAComments;
    vb::Label *lblHCIModeNote;
    vb::CommandButton *cmdHCI_Print;
    vb::Image *imgEVAIHC;                 // shown while student reports print
    vb::Label *lblPageCount;
    vb::CommandButton *cmdEVAI_Email;
    vb::Frame *fraEmailCurrentSettings;
    vb::Label *lblEmailCurrentSettings;
    vb::TextBox *txtedlClassID;
    vb::TextBox *txtedlFolder;
    vb::TextBox *txtedlReportTitle;
    vb::ControlArray<vb::OptionButton> optedlSave{QStringLiteral("optedlSave")};
    vb::Label *lbledlCurrentSettings;
    vb::CommandButton *cmdEVAedl;
    vb::Label *lblHTML_CS;
    vb::CommandButton *cmdHCI_HTML;
    vb::Frame *fraEmailTo;
    vb::ControlArray<vb::OptionButton> optEVAI_EmailTo{QStringLiteral("optEVAI_EmailTo")};
    vb::Frame *fraEmailCC;
    vb::ControlArray<vb::OptionButton> optEVAEmailCC{QStringLiteral("optEVAEmailCC")};
    vb::Frame *fraEmailFormat;
    vb::ControlArray<vb::OptionButton> optEmailFormat{QStringLiteral("optEmailFormat")};
    vb::Label *lblESMTP_PW;
    vb::TextBox *txtESMTP_EVA_Password;
    vb::CheckBox *chkHCI_EmailCats;
    vb::CheckBox *chkHCI_edlCats;
    vb::CheckBox *chkHTML_IndividualCodes;
    vb::TextBox *txtHTML_Course;
    vb::TextBox *txtHTML_School;
    vb::TextBox *txtHTML_File_Sep1;
    vb::TextBox *txtHTML_File_Sep2;
    vb::ComboBox *cboHTML_FileNameOrder;
    vb::Frame *fraHTML_FileCode;
    vb::Label *lblHTML_FileNameExample;
    vb::Panel3D *pnlHTMLStatus;

    // ---- view 5: modal analysis
    vb::ComboBox *cboModeAnal;
    vb::MSGrid *grdEVALevels;
    vb::Label *lblModeLimit;
    vb::Label *lblOVR_Mode;

    // ---- view 6: class report; tab 0 the printed report
    vb::Label *lblHTMLReport;
    vb::TabControl *tabEVAC_HC;
    vb::CommandButton *cmdEVAHC_Print;
    vb::Frame *f3dEVAHC_Class;
    vb::CheckBox *chkEVACHC_Overall;
    vb::CheckBox *chkEVAHC_Rank;
    vb::CheckBox *chkEVACHC_OverallAvg;
    vb::CheckBox *chkEVACHC_Avg;
    vb::CheckBox *chkEVACHC_Age;
    vb::Label *Label4;
    vb::Label *Label3;
    vb::Frame *f3dEVAC_type;
    vb::ControlArray<vb::OptionButton> optEVA_HCFormat{QStringLiteral("optEVA_HCFormat")};
    vb::CommandButton *cmdClassOVR;
    vb::Frame *p3dEVCHCAllUsing;
    vb::ControlArray<vb::OptionButton> optEVAHCUsing{QStringLiteral("optEVAHCUsing")};
    vb::Image *imgEVCHCIcon;
    vb::Label *lblEVAHC1Pages;
    // tab 1: the class page in HTML
    vb::Frame *fraHTMLOptions;
    vb::Label *lblHTMLInclude;
    vb::CheckBox *chkHTML_Missing;
    vb::CheckBox *chkHTML_Attend;
    vb::CheckBox *chkHTML_Weight;
    vb::CheckBox *chkHTML_Avg;
    vb::Label *lblHTMLFormat;
    vb::ControlArray<vb::OptionButton> optHTMLEntFormat{QStringLiteral("optHTMLEntFormat")};
    vb::Frame *fraHTMLMsg;
    vb::SpellText *txtHTMLMsg;
    vb::Label *lblHTMLMsg;
    vb::CommandButton *cmdHTMLMsgClear;
    vb::CommandButton *cmdHTMLBackColour;
    vb::Frame *fraHTMLClassList;
    vb::ListBox *lstHTMLClass;
    vb::Label *lblHTMLClass1;
    vb::Label *lblHTMLClass2;
    vb::Label *lblHTMLCodeName;
    vb::Label *lblHTMLNotice;
    vb::CommandButton *cmdMakeHTML;
    vb::CommonDialog *CMDialog1;

    // ---- window state: lives as long as the program runs; loading sets only what it names
    static int16_t CurrentView;   // 0 to 6
    static int16_t LastView;      // 6
    static int16_t DisplayFormat; // 0 percent, 1 grade (report levels), 2 mode
    static QString ResultNumberFormat; // "##0  " with Round Off, else "##0.0"
    static float CombinedClassAverage;
    static float CombinedClassMedian;
    static int16_t CombinedResultCount;
    static int16_t CurrentStudentIndex;   // record of the student a name helper named last
    static int16_t PickedStudentPosition; // list position of the picked student; 0 none
    static QString StudentNameText;       // GetStudentName's name
    static int16_t OptionsReady;          // 0 while the student-report range lists are filled
    static int16_t LayoutStale;           // 1: a set weight changed, lay the grids out again
    static int16_t ReportIdentifyMode;    // printed class report: 0 name, 1 code name, 2 number
    static int16_t ReportLinesPerPage;    // combined student report page: 57 lines
    // ---- combined student reports: what a report holds (0/1), stored in the teacher's settings
    static int16_t IncludeHomeForm;
    static int16_t IncludeStudentNumber;
    static int16_t IncludeBanner;
    static int16_t IncludeAttendance;
    static int16_t IncludeOverallMark;
    static int16_t IncludeClassAverage;
    static int16_t IncludeComment;        // a comment box, empty or from the comment file
    static int16_t IncludeVoidelSets;
    static int16_t IncludeConfirmationRequest;
    static int16_t CommentFromFile;
    static int16_t IncludeAge;
    static int16_t IncludeRank;
    static int16_t EmailToStudents;
    static int16_t IncludeCategoryMarks;
    static int16_t IncludeLearningSkills;
    static int16_t IncludeCourseCode;
    // ---- their page estimate and the printed page's line tally
    static int16_t HeadingLines;          // 6 with the school banner, else 4
    static int16_t ClosingLines;          // lines kept after the last mark set
    static int16_t PagesPerStudent;
    static int16_t LinesUsed;
    static int16_t StudentPageNumber;     // page of the student being printed, from 1
    static int16_t StudentPageTotal;
    // ---- the student's identification line and attendance texts
    static QString ReportIdLine;
    static QString AttendMainLabel;
    static QString AttendMainValue;
    static QString AttendMainRatio;
    static QString AttendLateLabel;
    static QString AttendLateValue;
    static QString AttendLateRatio;
    static int16_t ReportItemSpacing;     // statistics row of the page heading
    static int16_t ReportItemX[4];        // items 1 to 3: left edge of each item
    static int16_t ReportItemEnd[4];      // learning-skills columns 1 to 3: right edge of the names
    // ---- the result columns of a printed mark-set block, slots 1 to ResultColumnCount
    static int16_t ResultColumnCount;
    static QString ResultColumnHeadings[13];
    static QString ResultColumnMarkers[13]; // "X%*X" the set's share, "Average" the others
    static QString ResultColumnSamples[13];
    static int16_t ResultColumnLefts[13];
    static int16_t ResultColumnEdges[13];   // values end here
    static int16_t ResultColumnGap;
    static int16_t SummaryColumn;         // summary grid cell of the last mouse press
    static int16_t SummaryRow;
    static float TotalSetWeight;          // weights of the valid sets
    static int16_t PieSetCount;           // slices of the weight pie
    static QStringList PieSetCodes;       // their short codes, 1..PieSetCount
    static int16_t WeightAlertShown;      // the zero-weight alert was shown since loading
    static int16_t WeightRow;             // current row of the weights grid (set number)
    static int16_t TargetBoxRow;          // row the target box was last placed over
    // ---- mark-set list, student data panel, modal analysis, seating view, adjusting results
    static int16_t MarkSetListRow;        // mark-set list row of the last mouse press
    static QList<int16_t> RankedRowStudents; // student on each row of the ranked summary
    static int16_t SeatingMarkSet;        // set shown on the seating plan; 0 the combination
    static int16_t SeatGridSeats[10][10]; // seat number of each seat grid cell [column][row]
    static int16_t SeatStudents[101];     // active student in each seat; 0 nobody
    static QList<int16_t> UnplacedListStudents; // student on each line of the not-placed list
    static int16_t UnplacedShownCount;    // lines of the not-placed list

    // ---- printed class report: options read from the check boxes (ReadClassReportOptions)
    static int16_t SummaryCombinedMark;   // combined column and distribution; 5 sets a group, else 6
    static int16_t SummaryRankOrder;      // rank list under the distribution
    static int16_t SummaryClassAvgMedian; // class average and median in the page header
    static int16_t SummarySetAverages;    // each set's class figure under its code
    static int16_t SummaryAge;            // age column
    static int16_t SummaryNumberColumn;   // 3: student numbers beside real names
    static int16_t SummaryNameFontSize;   // point size of the name of the row being printed
    // ---- page geometry of the printouts (twips), set at the start of every page
    static float LeftMarginInches;
    static int16_t PrintLeftMargin;
    static float NameColumnInches;
    static int16_t NameColumnWidth;
    static int16_t NameColumnGap;
    static int16_t RightMargin;
    static int16_t RuleOverhang;
    static int16_t DataAreaGap;
    static int16_t TopMargin;
    static int16_t DataAreaLeft;
    static int16_t DataAreaWidth;
    static int16_t BlockTop;              // top rule of the block being printed
    static int16_t BlockBottom;           // bottom rule of the block printed last
    static int16_t ColumnLeft[26];
    static int16_t ColumnTextX[26];
    static int16_t ColumnRight[26];
    static int16_t ColumnStep;
    static int16_t PageCount;             // page groups of the class report
    static int16_t PageNumber;            // the group being printed, from 1

    // ---- the frame
    void evaControl();
    void ShowListByOption();
    void SyncFormatOptions();
    void ATTRepVis();
    void ATTRepNotVis();
    QString GetListName(int16_t position);
    QString GetReportName(int16_t position);
    void GetStudentName(int16_t position);
    void FindStudentRow();

    // ---- class figures and distribution counts
    void CalcCombinedClassStats();
    int RankCombinedResults(const std::function<bool(int)> &hasResult);
    void ShowClassAverageMedian();
    void EVA_CountDistribution();

    // ---- summary view and grid layout
    void SetupEvaGrids();
    void ShowSummary();
    void EVA_FillSummaryAlpha();
    void EVA_FillSummaryRanked();
    QString ResultText(int student, int set) const;

    // ---- set weighting
    void RefreshSetWeighting();
    void SetupWeightGrid();
    void CheckSetWeights();
    void PlaceTargetBox();

    // ---- charts
    void eva_Graph_Dist();
    void eva_Graph_MSetMix();

    // ---- what the other views add (their own files)
    void FillMarkSetList();
    void ShowStudentData();
    void FillSeatingSetList();
    void ShowSeatingChart();
    void RefreshSeatingView();
    void RefreshStudentReportView();
    void RefreshModalView();
    void RefreshClassReportView();
    void ApplyClassReportOptions();
    void ReadClassReportOptions();
    void ApplyStudentReportOptions();
    void ReadStudentReportOptions();
    void evaiScanSettings();
    void ShowStudentPageCount();
    void evaiHC_ScanB4Print();
    void ConstructEVAXID();
    void evai_AttendStats();
    // The heading of every page of a printed combined student report; the print driver calls it
    // right after EVA_SetupReportPrinter.
    void PrintStudentHeader();
    // Reactions of the Student Report view.
    void StudentOption_Click(bool estimate);
    void chkHCI_Overall_Click();
    void optEVAI_HCFormat_Click(int index);
    void CategoryMarks_Click(vb::CheckBox *clicked);
    void cboEVAComments_Click();
    void cboEVAIHCTitle_LostFocus();
    void cboHCI_Class_Click();
    void cboHCI_Seq_Click();
    void txtRange_GotFocus(int index);
    void txtRange_LostFocus(int index);
    void txtRange_MouseDown(int index);
    void tabEVAHC_Click();
    // Printed combined student reports (frmEVA_studentprint.cpp, frmEVA_studentsets.cpp,
    // frmEVA_studentclosing.cpp).
    void cmdHCI_Print_Click();
    void PrintStudentReport();
    void LayoutResultColumns();
    void PrintStudentMarkSets(int16_t &set);
    void evaiHC_LS();
    // The parent tear-off at ParentTearOffTop, near the foot of the page.
    void PrintParentTearOff();
    // The tear-off from `top` down: drawn when `draw` (BlockTop becomes its cutting line), else
    // only walked in the same fonts. Returns the y under its signature's caption.
    double ParentTearOff(double top, bool draw);
    // Where the tear-off starts: 200 below the last block, at the earliest 12816 below the top
    // margin, or higher where the page is too short for it there: as low as it still ends above
    // the page footer.
    double ParentTearOffTop();
    // Whether the tear-off ends above the page footer below the blocks printed so far.
    bool ParentTearOffFits();
    void PrintCommentBox();
    void PrintStudentComment();

    // ---- the report as plain text (frmEVA_studenttext.cpp), of CurrentStudentIndex named
    // StudentNameText, with the combined results last computed and the options last read
    // EmailText := the report as one text, lines joined by a line feed, no line break at its end.
    void evai_EmailMessage();
    // Writes the report into EdlineUploadFile, one line of the file per line of the report, "&",
    // "<" and ">" as character references; raises 52 when no upload file is open.
    void evai_edlMessage();
    // The lines of one mark set of that report, into the same file.
    void evai_edlCats(int16_t set);
    QString EmailText;
    vb::TextWriter *EdlineUploadFile = nullptr; // open while an Edline batch writes

    // ---- e-mail of the reports (frmEVA_studentmail.cpp)
    // "Send Email Reports": the settings checks, the three buttons off, the options read (Mode
    // drops class average and rank for the run), the batch, the buttons on again.
    void cmdEVAI_Email_Click();
    // One batch over the chosen range on one SMTP connection, ended by its summary.
    void SendEmailReports();
    // The message (or two) of CurrentStudentIndex.
    void SendStudentEmail();
    void optEVAI_EmailTo_Click(int index);
    void optEVAEmailCC_Click(int index);
    void optEmailFormat_Click(int index);
    // False when the typed password was refused (the focus goes back to the box).
    bool txtESMTP_EVA_Password_LostFocus();
    void lblESMTP_PW_DblClick();
    vb::Label *lblEVAIEmail;
    vb::Label *lblEmail;
    QString EmailFromAddress;
    QString EmailToAddress;
    QString EmailCcAddress;
    QString EmailBccAddress;
    QString EmailSubject;
    int16_t EmailSentCount = 0;
    QString EmailNoAddressList;

    // ---- the Edline upload file (frmEVA_studentedline.cpp)
    // "Create Edline Report": the class ID check, the file's place (a Quick-Sync file where the
    // teacher chooses, or "Edl.txt" in the class folder), the writer, the settings saved under
    // "ALL!". "< &Back" and the button are off meanwhile.
    void cmdEVAedl_Click();
    // Writes the upload file at EvaEdlinePath for the chosen range and says that it is done (for
    // the direct option: where the file is, to be uploaded by hand); false when the range check
    // refused or the file could not be completed (the teacher has been told).
    bool evai_edlReport();
    // The block of CurrentStudentIndex in EdlineUploadFile.
    void evai_edlSend();
    void optedlSave_MouseUp(int index);
    void txtedlClassID_Change();
    QString EvaEdlinePath;
    int16_t EdlineBlockCount = 0;

    // ---- printed class report (frmEVA_classreport.cpp, frmEVA_classprint.cpp)
    void ShowClassReportPages();
    void EVA_SetupReportPrinter();
    void PrintCombinedHeader();
    void CountReportPages(int16_t setsPerPage);
    void PrintMarkSetList(int16_t first, int16_t last);
    // The class summary of mark sets first..last for list positions pageFirst..pageLast; on a
    // page too short for them all, pageLast becomes the last position whose row fits.
    void PrintClassSummary(int16_t first, int16_t last, int16_t pageFirst, int16_t &pageLast);
    void PrintDistribution();
    void PrintSeatingSetList();
    void PrintSeatingChart();
    void cmdEVAHC_Print_Click();
    void chkEVACHC_Overall_Click();
    void chkEVAHC_Option_Click();
    void optEVAHCUsing_Click(int index);
    void optEVA_HCFormat_Click(int index);
    void tabEVAC_HC_Click();

    // ---- each student's combined report as a web page (frmEVA_studenthtml.cpp)
    // Writes the report student's page as folder + fileName (the folder ends in a separator),
    // replacing a file of that name; a failed write raises and leaves the old file.
    void evai_HTML_Report(const QString &folder, const QString &fileName);
    void cmdHCI_HTML_Click();
    void evai_HTML_Control();
    // The list positions the chosen range writes, ascending: students with a combined result.
    QList<int> ReportRangePositions();
    // The name of the page being written by the HTML batch (its comment line); empty otherwise.
    QString HtmlBatchPageName;
    // The file-naming frame of the HTML tab, shared with the student evaluation window.
    HtmlNamingFrame *HtmlNaming = nullptr;

    // ---- class page in HTML (frmEVA_classhtml.cpp)
    void FillHtmlTab();
    void EVA_HTML_CListMessage();
    void EVA_HTML();
    void cmdMakeHTML_Click();
    void txtHTMLMsg_LostFocus();
    void cmdHTMLMsgClear_Click();
    void cmdHTMLBackColour_Click();
    void chkHTML_Click(vb::CheckBox *box, int16_t &option);
    void optHTMLEntFormat_MouseUp(int index);
    void lstHTMLClass_MouseUp();

    // ---- events
    void cmdEVA_Click(int index);
    void cboListBy_Click();
    void chkEVAModePC_MouseUp();
    void chkEVARoff_MouseUp();
    void optATTRep_MouseUp(int index);
    void optCAFormat_MouseUp(int index);
    void optEVADistFormat_MouseUp(int index);
    void optEVARanked_MouseUp();
    void grdEVA1_MouseDown();
    void grdEVA1_Click();
    void grdEVAWt_MouseDown();
    void grdEVAWt_Click();
    void txtEVATarget_LostFocus();
    void cmdEVAWtCancel_Click();
    void cmdEVAComments_Click();
    void cmdEVANotes_Click();
    void cmdEVAExit_Click();
    void grdEVA2_MouseDown();
    void grdEVA2_Click();
    void grdEVA2_DblClick();
    void cboModeAnal_Click();
    void ShowModalAnalysis();
    void lblOVR_Mode_Click();
    void lblOVR_Marks_Click();
    void cmdClassOVR_Click();
    void ApplyAdjustedResults();
    bool SeatHasResult(int student) const;
    QString SeatValueText(int student, const QString &missing) const;
    bool SeatPassesRange(int student) const;
    QString SeatShortName(int student) const;
    void lstEVASeatSubj_MouseUp();
    void optEVASeat_MouseUp();
    void optEVASeatFormat_MouseUp(int index);
    void lblAll_MouseUp();
    void SeatRange_LostFocus(vb::TextBox *box);
    void PickSeatStudent(int student);
    void grdEVCSeat_Click();
    void lstXPlaced_Click();
    void cmdEVAEditSeat_Click();
    void cmdHCSeat_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int &Cancel, int UnloadMode) override;

private:
    void BuildTopPanel();
    void BuildOptionPanel();
    // Each view's controls (their own files).
    void BuildSummaryView();
    void BuildDistributionView();
    void BuildSeatingView();
    void BuildWeightingView();
    void BuildStudentReportView();
    void BuildModalView();
    void BuildClassReportView();
    void BuildHtmlTab(QWidget *page);
    void BuildStudentHtmlTab(QWidget *page);
    void BuildEmailTab(QWidget *page);
    void ConnectEdlineTab(QWidget *page);
    void BuildAdjustPanel();
    // The student-report view's part of loading.
    void LoadStudentReportView();
    void FillStudentReportLists();
    void SetUpStudentReportFields();

    void RefreshCommentSetList();
    void SaveBeforeLeaving();
    QString SummaryName(int student) const;
    void WriteSummaryHeading(const QString &order);
    void WriteSetCells(int row, int student);
    // Composes the text of one mark set of the e-mail report into MessageText.
    void EmailCategoryResults(int16_t set);
    void EdlineLine(const QString &text);
    MailBatch *m_mailBatch = nullptr; // the running e-mail batch
    MailProgress *m_mailProgress = nullptr; // its progress box
    bool m_committing = false;
    bool m_fillingHtmlList = false; // the class list is being refilled: its ticks are not the user's
    // The printer choice asked before a print: the window's activation as its dialog closes leaves
    // the view and its choices as they are.
    PrinterChoiceKeepingView m_printerChoice{this};
};

} // namespace QZ07_98
