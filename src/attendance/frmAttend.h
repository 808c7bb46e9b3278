#pragma once
// The attendance window: one code character per student and day over the twelve months of the
// school year, entered and shown in views that share one place of the window (0 month grid,
// 1 seating, 2 print, 3 single day, 4 setup), with the month picker and the summary range in the
// title strip above them. The main window opens it modally with ScreenCode 5; the evaluation
// windows open it from their attendance details, and Back then only hides it.
//
// The setup view edits working copies of the three code tables, the terms and the defaults; the
// teacher's settings change only on Yes to "Save Attendance Setup Changes?", asked when the view
// or the window is left.
//
// The seating view draws the seating plan with each student's code of one day, or the figures of
// the month or of the summary range; in the day range a click on a student enters a code, in the
// others it opens the student's attendance details.
//
// The print view prints the shown month's form (pages of 50 students), the class summary over the
// summary range (pages of 50), each page a print job of its own, and each student's attendance
// report, a print job of as many pages as its lists need.
#include "ui/print_choice.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/grid.h"
#include "platform/tab_control.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace vb {
class CommonDialog;
}

namespace QZ07_98 {

class AttendanceDetailsPanel;
class PanelMover;

class frmAttend : public vb::Form {
    Q_OBJECT
public:
    frmAttend();

    // True when view `view` (0 to 4) can be shown: the seating view needs a loaded seating plan.
    static bool ViewAvailable(int view);

    // ---- title strip
    vb::Panel3D *p3dATTTitle;
    vb::Label *lblMonth;
    vb::ComboBox *cboMthName;
    vb::Label *lblSummary;
    vb::Label *lblSumFrom;
    vb::Label *lblSumTo;
    vb::ControlArray<vb::ComboBox> cboSumMth{QStringLiteral("cboSumMth")};
    vb::Image *imgFuture;
    vb::Label *lblFuture;

    // ---- view buttons, Back, the handheld button
    vb::ControlArray<vb::CommandButton> cmdAttend{QStringLiteral("cmdAttend")};
    vb::ControlArray<vb::Panel3D> p3dAttend{QStringLiteral("p3dAttend")};
    vb::CommandButton *cmdATTExit;
    vb::CommandButton *cmdHVLAttend;

    // ---- click sequence strip
    vb::Panel3D *p3dInfo;
    vb::Label *lblSeq;
    vb::ComboBox *cboClick1;
    vb::Image *imgArrow1;
    vb::ComboBox *cboClick2;
    vb::Image *imgArrow2;
    vb::Label *lblClear;
    vb::Image *imgATT_DSave;

    // ---- view 0: month grid
    vb::MSGrid *grdAttend;
    vb::MSGrid *grdActiveDay;
    vb::Panel3D *p3dGMth;
    vb::Panel3D *p3dGYTD;
    vb::CheckBox *chkGridFloat;
    vb::ComboBox *cboGridFloat;
    vb::ComboBox *cboGrid_TypeOfDay;
    vb::Label *lblATTRepShow;
    vb::ControlArray<vb::OptionButton> optATTRep{QStringLiteral("optATTRep")};
    vb::CommandButton *cmdGrid_StartStop;

    // ---- view 1: seating
    vb::MSGrid *grdATTSeat;
    vb::Label *lblSeat_XDay;
    vb::Frame *fraRange;
    vb::Label *Label3;
    vb::Frame *fraSeatShow;
    vb::Frame *fraSeatToR;
    vb::Label *lblPlaced;
    vb::ListBox *lstXPlaced;
    vb::ComboBox *cboMthDay;
    vb::ComboBox *cboSeatFloat;
    vb::ComboBox *cboSeat_TypeOfDay;
    vb::CheckBox *chkSeatFloat;
    vb::ControlArray<vb::OptionButton> optATTRepSeat{QStringLiteral("optATTRepSeat")};
    vb::ControlArray<vb::OptionButton> optATTSeatRange{QStringLiteral("optATTSeatRange")};
    vb::ControlArray<vb::OptionButton> optATTSeatShow{QStringLiteral("optATTSeatShow")};
    vb::CommandButton *cmdATTEditSeat;

    // ---- view 2: print (the controls the window's own routines set)
    vb::Frame *fraATTHCMonth;
    vb::Frame *fraATTHCSummary;
    vb::CommandButton *cmdHCMonth;
    vb::CommandButton *cmdHCSummary;
    vb::ControlArray<vb::Image> imgATTHCIcon{QStringLiteral("imgATTHCIcon")};
    vb::CheckBox *chkBarCode;
    vb::CheckBox *chkBlank;
    vb::CheckBox *chkSNumber;
    vb::Label *lblSNumberNote;
    vb::ControlArray<vb::OptionButton> optATTRepHC{QStringLiteral("optATTRepHC")};
    vb::ControlArray<vb::OptionButton> optATTSummary{QStringLiteral("optATTSummary")};
    vb::ComboBox *cboSummaryClassList;
    vb::ControlArray<vb::ComboBox> cboSeqSummary{QStringLiteral("cboSeqSummary")};
    vb::Label *lblSeqTo;

    // ---- view 3: single day
    vb::Label *lblSD_Date;
    vb::ComboBox *cboSD_Date;
    vb::Label *lblSD_TypeOfDay;
    vb::ComboBox *cboSD_TypeOfDay;
    vb::Label *Label4;
    vb::ComboBox *cboSD_AbLate;
    vb::Label *Label5;
    vb::ListBox *lstSD_Class;
    vb::Label *Label8;
    vb::CommandButton *cmdSD_All;
    vb::CommandButton *cmdSD_ClearAll;
    vb::CommandButton *cmdSD_StartStop;
    vb::Panel3D *pnlSD_XDay;

    // ---- view 4: setup (frmAttend_setup.cpp, frmAttend_codes.cpp)
    vb::TabControl *tabAttSetup;
    vb::Frame *fraATTCodes;
    vb::Label *lblShowCodes;
    vb::ControlArray<vb::OptionButton> optATTCodes{QStringLiteral("optATTCodes")};
    vb::MSGrid *grdATTCodes;
    vb::Label *lblATTHelp;
    vb::Label *lblATTCode;
    vb::TextBox *txtATTCode;
    vb::Label *lblATTDesc;
    vb::TextBox *txtATTDesc;
    vb::Label *lblATTValue;
    vb::ComboBox *cboATTValue;
    vb::CommandButton *cmdATTNew;
    vb::CommandButton *cmdATTApply;
    vb::CommandButton *cmdATTDel;
    vb::Label *lblAvailableCodes;
    vb::Label *lblATTOKCodes;
    vb::Frame *fraATTTerms;
    vb::TextBox *txtATTPresent;
    vb::TextBox *txtABTerm;
    vb::TextBox *txtLateTerm;
    vb::Frame *fraATTRepMethod;
    vb::ControlArray<vb::OptionButton> optATTRepMethod{QStringLiteral("optATTRepMethod")};
    vb::Frame *fraATTTeachDays;
    vb::ControlArray<vb::CheckBox> chkTeachWeek{QStringLiteral("chkTeachWeek")};
    vb::Frame *fraATTStartMonth;
    vb::ComboBox *cboSYSM;
    vb::Frame *fraATTFormat;
    vb::ControlArray<vb::OptionButton> optATTFormat{QStringLiteral("optATTFormat")};
    vb::CheckBox *chkAttFloat;
    vb::Frame *fraATTRecordKeep;
    // The bar-code settings' controls.
    vb::Frame *fraBCAFont;
    vb::CommandButton *cmdBCAFont;
    vb::CommandButton *cmdBCAClear;
    vb::Label *lblBCAFontName;
    vb::Label *lblBCAFSample;
    vb::ControlArray<vb::OptionButton> optBCADflt{QStringLiteral("optBCADflt")};
    vb::Frame *fraBCAFields;
    vb::ControlArray<vb::ComboBox> cboBCACode{QStringLiteral("cboBCACode")};
    vb::ControlArray<vb::TextBox> txtBCADesc{QStringLiteral("txtBCADesc")};
    vb::ControlArray<vb::Label> lblBCCode{QStringLiteral("lblBCCode")};
    vb::CommonDialog *CMDialog1 = nullptr; // the bar-code font's dialog

    // ---- floating panels
    AttendanceDetailsPanel *p3dATTDetails;
    vb::Panel3D *pnlStartDate;
    vb::ControlArray<vb::OptionButton> optStartStop{QStringLiteral("optStartStop")};
    vb::MSGrid *grdSD;
    vb::CommandButton *cmdSSDClose;

    // ---- window state
    int16_t CurrentView = 0;
    int16_t MonthKey = 99;          // start month + month-picker slot; 13..23: second year
    int16_t ShownMonth = 0;         // calendar month shown
    QString ShownYear;              // its year text
    int16_t ShownMonthDays = 0;
    QString MonthFirstDate;         // year + "/" + month + "/1"
    float DayValues[32] = {};       // 1 to 31: value of each day's type of day, 0 not counted
    int16_t ClickedCol = 0;
    int16_t ClickedRow = 0;
    QString ChosenDate;             // "yyyymmdd"
    int16_t ChosenDayType = 0;
    int16_t ChosenDayIndex = 0;     // index in cboMthDay and cboSD_Date
    int16_t SingleDayNumber = 0;
    int16_t TodayMonthIndex = 0;
    std::vector<QString> CodeChars; // the code behind each entry of the code drop-downs
    QString NoStartDateNames;
    int16_t NoStartDateCount = 0;
    int16_t PickStartCode = 0;      // 1: no student of the list has a start date
    // Year to date from the school-year start through the shown month, by kind × 301 + student:
    // counts 0 absent, 1 late; totals 0 absent value, 1 late value, 2 days.
    int16_t YtdCounts[2 * 301] = {};
    float YtdTotals[3 * 301] = {};
    int16_t GrabX = 0;
    int16_t GrabY = 0;
    int16_t AttendanceSet = 0;      // mark set whose students are listed; 0 the whole class
    // The summary range of the last print command or seating view: calendar months and their number.
    int16_t SummaryFirstMonth = 0;
    int16_t SummaryLastMonth = 0;
    int16_t SummaryMonthCount = 0;
    // Students the last print command gave no report, "last, first" lines: for perfect attendance,
    // and for having no school day in the range between their start and stop dates.
    QString PerfectAttendanceList;
    QString NoSchoolDayList;
    // The seating view as last drawn: the seat each cell shows [grid column][grid row] (0 for a
    // blank cell), the member on each seat 1..100, the member of each row of the "Not placed"
    // list, and the day of the month whose codes the view reads and writes (0: none).
    int16_t SeatCellMap[10][10] = {};
    int16_t SeatStudent[101] = {};
    std::vector<int16_t> UnplacedStudent;
    int16_t UnplacedCount = 0;
    int16_t SeatDay = 0;
    int16_t DetailsStudent = 0; // the student whose records the details panel lists

    // The setup view's working copy of one code table: rows 1..Count are the codes, row 0 (the
    // term's letter and the term, or the default type of day) is carried along unedited. Top is
    // the last row the shared table has room for.
    struct SetupCodeTable {
        explicit SetupCodeTable(int16_t top = 36) : Top(top) {}
        QString Codes[47];
        QString Descriptions[47];
        float Values[47] = {};
        int16_t Count = 0;
        int16_t DefaultCode = 0;
        int16_t Top;
    };
    SetupCodeTable SetupAbsent{46};
    SetupCodeTable SetupLate;
    SetupCodeTable SetupDayType;
    int16_t EditIndex = 0;      // the row of the chosen category shown in the code editors
    int16_t NewCodeMode = 0;    // 1 from "Add a New Code" until the code is applied or cancelled
    QString UsedCodeChars;      // the absent codes' characters, then the late codes'
    QString UsedDayTypeChars;   // the type-of-day codes' characters
    // The bar-code settings' working copy: the font (empty for none), the default form choice
    // (0 No, 1 Yes) and each optional field's key (0 none, 9 Tab, 13 Enter, 36 "$", 65..90 "A".."Z")
    // and description.
    QString SetupBarCodeFont;
    int16_t SetupBarCodeDefault = 0;
    int16_t SetupBarCodeKeys[3] = {};
    QString SetupBarCodeDescriptions[3];

    // ---- the window's routines
    void attControl();
    void EnablePrintButtons();
    void ShowClickSeq();
    void HideClickSeq();
    void FutureWarn();
    void Grid_Update1_ATT(int16_t student);
    void LayoutMonthGrid();
    void SetupMonthCalendar();
    void FillMonthGrid();
    void CycleDayCode(int16_t student, int16_t day);
    void NSDScan();
    int16_t WarnNoStartDate(int16_t student, int16_t lastMonth, int16_t message);
    void Grid_Setup_SD();
    void SD_ClassList();
    void ATT_Load();
    void ShowSeatAttendance();
    void StoreAttendanceSetup();
    void StoreBarCodeSetup();
    void AttendCodesLoad();
    void LoadBarCodeSetup();
    void ShowBarCodeSetup();
    void UpdateBarCodeField(int index);
    void ShowBarCodeSample();
    void ATTCodeGrid();
    void ATT_ThisAbsent();
    void ATT_ThisLate();
    void ATT_ThisTD();
    void UpdateAB_LateCaptions();

    // ---- printing
    // One page of the month form for list positions first..last, and the same on the bar-coded form.
    void PrintMonthForm(int16_t first, int16_t last);
    void PrintBarCodedMonthForm(int16_t first, int16_t last);
    // What the month forms print in the cell of day `day` of the shown month for the student:
    // "~" a non-teaching weekday, "¤" a day whose type of day counts nothing, else the day's code
    // (empty for none, and on a blank form).
    QString MonthFormDayCell(int16_t day, int16_t student) const;
    // One page of the class summary over the summary range for list positions first..last.
    void PrintClassAttendanceSummary(int16_t first, int16_t last);
    // The attendance report of one student (a record, not a list position) over the summary range,
    // as a print job of its own, each page under the report's heading; a student without an absence
    // or a late joins PerfectAttendanceList, or NoSchoolDayList without a school day in the range;
    // one who left before the range gets the report of the stop alone.
    void PrintStudentAttendanceReport(int16_t student);
    // InputLine := the description of an absent or late code, "? Code" for any other.
    void LookUpCodeDescription(const QString &code);

    // ---- handlers
    void cmdAttend_Click(int index);
    void cboMthName_Click();
    void cboSumMth_Click(int index);
    void cmdATTExit_Click();
    void cmdHVLAttend_Click();
    void cmdGrid_StartStop_Click();
    void cmdSD_StartStop_Click();
    void cmdSSDClose_Click();
    void optATTRep_MouseUp(int index);
    void optATTRepHC_MouseUp(int index);
    void optStartStop_MouseUp();
    void grdAttend_MouseDown();
    void grdAttend_MouseUp();
    void grdActiveDay_MouseDown();
    void grdActiveDay_MouseUp();
    void cboGridFloat_Click();
    void cboGridFloat_LostFocus();
    void cboGrid_TypeOfDay_Click();
    void cboGrid_TypeOfDay_LostFocus();
    void chkGridFloat_Click();
    void cboSD_Date_Click();
    void cboSD_TypeOfDay_Click();
    void cmdSD_All_Click();
    void cmdSD_ClearAll_Click();
    void lstSD_Class_MouseUp();
    void cmdHCMonth_Click();
    void cmdHCSummary_Click();
    void cboSummaryClassList_Click();
    void cboSeqSummary_Click(int index);
    void optATTCodes_Click(int index);
    void cmdATTNew_Click();
    void cmdATTApply_Click();
    void cmdATTDel_Click();
    void grdATTCodes_Click();
    void txtATTCode_Change();
    void txtATTDesc_Change();
    void txtATTCode_LostFocus();
    void txtATTDesc_LostFocus();
    void txtTerm_LostFocus(vb::TextBox *term);

    // ---- the seating view and the details panel
    void OpenAttendanceDetails(int16_t student);
    void ATT_ShowDetails();
    void cboMthDay_Click();
    void cboSeat_TypeOfDay_Click();
    void cboSeatFloat_Click();
    void cboSeatFloat_KeyPress(int &KeyAscii);
    void cboSeatFloat_LostFocus();
    void chkSeatFloat_MouseUp();
    void cmdATTEditSeat_Click();
    void grdATTSeat_MouseDown();
    void grdATTSeat_MouseUp(int Button, int Shift, float X, float Y);
    void lstXPlaced_MouseUp();
    void optATTRepSeat_MouseUp(int index);
    void optATTSeatRange_MouseUp();
    void optATTSeatShow_MouseUp();
    void optATTDetails_Click();
    // ---- the bar-code settings
    void cmdBCAFont_Click();
    void cmdBCAClear_Click();
    void cboBCACode_Click(int index);
    void optBCADflt_LostFocus(int index);
    void txtBCADesc_LostFocus(int index);

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void showEvent(QShowEvent *e) override;
    void Form_QueryUnload(int &Cancel, int UnloadMode) override;

private:
    void BuildStrips();
    void BuildGridView();
    void BuildSeatingView();
    void BuildPrintView();
    void BuildSingleDayView();
    void BuildFloatingPanels();
    void BuildSetupView();
    void BuildCodesTab(QWidget *page);
    void BuildOptionsTab(QWidget *page);
    void BuildBarCodeTab(QWidget *page);
    void ConnectBarCodeTab();
    // The working table of the chosen category (optATTCodes), and its show routine.
    SetupCodeTable &ChosenTable();
    void ShowChosenCode();
    // Makes row r of the absent or late table the default; its description becomes the term.
    void TakeDefaultAsTerm(int category, int16_t r);
    // Rebuilds UsedCodeChars and UsedDayTypeChars from the working tables.
    void RebuildUsedChars();
    // Checks the code and description editors as Apply needs them; false after a refusal.
    bool CodeEditorsAcceptable();
    // The text a field last refused (its LostFocus showed the message for it already).
    QString m_refusedCode;
    QString m_refusedDesc;
    bool m_loadingSetup = false; // the setup view is being filled: its option clicks do nothing
    bool m_opening = false;      // an opener showed the window: its activation takes the print request
    // The printer choice asked for before a print: the window's activation as its dialog closes
    // leaves the print view as it is, with no start-date scan.
    PrinterChoiceKeepingView m_printerChoice{this};
    void HideFloatingLists();
    // Asks whether to keep the setup page's changes and stores them on Yes; true then.
    bool StoreSetupIfWanted();
    // The student's day text of the shown month, 31 characters long (an empty or short text is
    // filled up with "."), ready to take a code.
    QString &DayText(int16_t student);
    // The row height of the printed forms over the height of a line: the longer the whole list,
    // the closer the rows.
    static double PrintRowFactor(int students);
    // The rows of the printed month forms and class summary: their height and how many students
    // a page holds, the forms' own count (50, or 35 on the bar-coded form) wherever they fit
    // above what follows the grid, else as many whole rows as fit. Measured on the printer in
    // its orientation.
    struct PageRows {
        double height = 0;
        int perPage = 0;
    };
    static PageRows MonthFormRows();
    static PageRows BarCodedFormRows();
    static PageRows SummaryRows();
    static PageRows ListGridRows(double top);
    // The title of the printed grids over their name area, from `top` down: the school's name
    // at 12 points, the class in 14-point bold and `title` in bold at titleSize, each made
    // smaller (to no less than 8 points), then wrapped, until it is narrower than its width:
    // nameWidth for the school, the whole name area for the others; down to 6 points when the
    // lines would otherwise reach `bottom`, the grid's top.
    void PrintFormTitle(double top, double bottom, double nameWidth, const QString &title, double titleSize);
    // Prints a text of the forms' grids centred in its column from `left`, `width` wide, with its
    // top at y, clear of the ink of the thick rules that may stand on either side of the column:
    // a text too wide for the room between them prints smaller.
    static void PrintInColumn(double left, double width, double y, const QString &text);
    // The teacher's line of the month's form, ending at `right` with its (last) line's top at
    // `top`, never left of `left`.
    static void PrintTeacherLine(const QString &line, double left, double right, double top);
    // The date "yyyymmdd" of a day of the shown year.
    QString ShownYearDate(int month, int day) const;
    // The text of a list entry of the single-day view for list position `position`.
    QString SingleDayEntry(int position, const QString &suffix) const;
    // The seating view's text of a member, in a cell or a row of the "Not placed" list, for the
    // range chosen; `shown` tells whether the show filter takes the member.
    QString SeatEntry(int16_t student, bool cell, bool &shown);
    // A click on a member in the month or summary range: the tally over the range and, when it
    // finds records, the details panel.
    void ShowDetailsOf(int16_t student);
    // The seating view's frames, options and grid take a dragged panel.
    void AddSeatingDropTargets(PanelMover &mover);
    // Presets a floating code list, placed by the caller, to the first-click code and shows it
    // with the focus; losing the focus stores its code.
    void ShowCodeList(vb::ComboBox *list);
    // Before another window opens from here: keeps the print view's check boxes and saves the
    // attendance when it was edited.
    void SaveBeforeAnotherWindow();
};

} // namespace QZ07_98
