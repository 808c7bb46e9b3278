#pragma once
// The entry analysis window: one entry of the loaded mark set with its date, term, category,
// weight, averages and share of the result above five panels: Summary (every student's mark,
// rank, difference from the class and level), Section Data, Distribution, Seating and Report.
// The teacher steps through the entries with the picker and its spin button; every change ends
// in LoadEntryAnalysis, which recomputes the entry and refreshes the head area and the panel
// shown.
//
// The main window opens it modally with ScreenCode 17 on CurrentEntry (the entry's sections
// already loaded); "< &Back" hides it and shows the main window while ScreenCode is still 17.
// The weighting editor, the notes and the single-mark update window are opened by name; when
// they close, the activation recomputes everything.
//
// Each panel has its own file (frmTTDisplay_<panel>.cpp).
#include "platform/controls.h"
#include "platform/folder_controls.h"
#include "platform/forms.h"
#include "platform/grid.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace vb {
class CommonDialog;
class PegoLite;
}

namespace QZ07_98 {

class frmTTDisplay : public vb::Form {
    Q_OBJECT
public:
    frmTTDisplay();

    // ---- entry picker, panel buttons and the ways out
    vb::ComboBox *cboEntries;
    vb::SpinButton *spnTTDEntries;
    vb::ControlArray<vb::CommandButton> cmdTTD{QStringLiteral("cmdTTD")};
    vb::CommandButton *cmdTTAdjWt;
    vb::CommandButton *cmdTTNotes;
    vb::CommandButton *cmdTTDExit;
    vb::CheckBox *chkTTDRoff;
    vb::Label *lblListBy;
    vb::ComboBox *cboListBy;

    // ---- head area
    vb::Label *lblDateOf;
    vb::Label *lblTerm;
    vb::Label *lblTermTxt;
    vb::Label *lblTT_Cat;
    vb::Label *lblTT_CatName;
    vb::Label *lblCatWtZero;
    vb::Label *lblTTWt1;
    vb::Label *lblTTDWt2;
    vb::Label *lblTTDAvgRaw;
    vb::Label *lblTTDAvgRawVal;
    vb::Label *lblTTDAvg100;
    vb::Label *lblTTDAvg100Val;
    vb::Label *lblTTDMedian;
    vb::Label *lblTTDMedianVal;
    vb::Label *lblTTPCOverAll;
    vb::Label *lblTTPCofCat;

    // ---- the five panels, one above the other
    vb::ControlArray<vb::Panel3D> pnlTTD{QStringLiteral("pnlTTD")};

    // panel 0: summary
    vb::MSGrid *grdTTDisplay;
    vb::Label *lblShowSummary;
    vb::ControlArray<vb::OptionButton> optAlphaRank{QStringLiteral("optAlphaRank")};
    vb::Label *lblNMZ;

    // panel 1: section data (its highlight choice mirrors the report panel's)
    vb::MSGrid *grdTTSectMarks;
    vb::MSGrid *grdTTSectMarks2;
    vb::PictureBox *picSM2;
    vb::Label *lblSM2Title;
    vb::Label *lblSM2Mark;
    vb::Label *lblSM2MaxMarkTxt;
    vb::Label *lblBonus;
    vb::Label *lblSM2SAvg;
    vb::Label *lblSM2SAvgTxt;
    vb::Label *lblSM2Rate1;
    vb::Label *lblSM2Rate1Txt;
    vb::Label *lblRate;
    vb::Label *lblSM2LM1;
    vb::Label *lblSM2LMrk2;
    vb::ControlArray<vb::OptionButton> optTT_SectAnal{QStringLiteral("optTT_SectAnal")};
    vb::TextBox *txtTT_Trigger;
    vb::Label *lblTT_Trigger;
    vb::TextBox *txtTT_Trigger2;
    vb::Label *lblTT_Trigger2;
    vb::Label *lblDClick;

    // panel 2: distribution
    vb::PegoLite *pegoTT_Dist;
    vb::Label *lblEVCDist;
    vb::ControlArray<vb::OptionButton> optDistribution{QStringLiteral("optDistribution")};
    vb::Label *lblTTDistMsg;

    // panel 3: seating
    vb::Label *lblSeatPlan;
    vb::MSGrid *grdTTDSeat;
    vb::Label *lblActual;
    vb::ControlArray<vb::OptionButton> optTTDSeat{QStringLiteral("optTTDSeat")};
    vb::TextBox *txtMarkLow;
    vb::Label *lblSeatTo;
    vb::TextBox *txtMarkHigh;
    vb::Label *lblSeatMissing;
    vb::Label *lblXPlaced;
    vb::ListBox *lstXPlaced;
    vb::CommandButton *cmdEditSeats;
    vb::CommandButton *cmdHCSeat;
    vb::Image *imgHCSeat;

    // panel 4: report choices
    vb::Label *lblTTDPrint;
    vb::Image *imgTTDHCIcon;
    vb::Frame *fraHCMulti;
    vb::CheckBox *chkTTHC_Summary;
    vb::CheckBox *chkTTHC_SectAnal;
    vb::CheckBox *chkTTHC_SectMarks;
    vb::Frame *fraTTHC_OptCol;
    vb::CheckBox *chkTTHC_Rank;
    vb::CheckBox *chkTTHC_abc;
    vb::CheckBox *chkTTHC_BelowAvg;
    vb::CheckBox *chkTTHC_Remarks;
    vb::Frame *fraTTDPrintUsing;
    vb::ControlArray<vb::OptionButton> optTTDHCKid{QStringLiteral("optTTDHCKid")};
    vb::Frame *fraTTHC_SectData;
    vb::Label *Label3;
    vb::ControlArray<vb::OptionButton> optTTHC_SectAnal{QStringLiteral("optTTHC_SectAnal")};
    vb::TextBox *txtTTHC_Trigger;
    vb::Label *Label2;
    vb::TextBox *txtTTHC_Trigger2;
    vb::Label *Label1;
    vb::CommandButton *cmdTTHC_Print;
    // the entry report as a web page: the students it lists and its command
    vb::Frame *fraHTMLClassList;
    vb::ListBox *lstHTMLClass;
    vb::Label *lblHTMLClass1;
    vb::Label *lblHTMLClass2;
    vb::Label *lblHTMLCodeName;
    vb::CommandButton *cmdHTML = nullptr;
    vb::CommonDialog *CMDialog1;

    // ---- window state
    int16_t CurrentPanel = 0; // 0 Summary, 1 Section Data, 2 Distribution, 3 Seating, 4 Report
    int16_t LastPanel = 4;
    int16_t ShownEntry = 0;   // restores CurrentEntry when another window cleared it
    QString EntryNumberFormat = QStringLiteral("##0.0"); // "##0  " with RoundOff
    int16_t ReportStudent = 0;  // student record of the last look-up
    int16_t StudentListPos = 0; // its position in StudentOrder
    QString CellPad;            // four blanks after the summary's raw marks
    QString CategoryShareText;
    QString OverallShareText;
    // Working values of the report choices (TT_ReadReportOptions).
    int16_t RankColumnOn = 0;
    int16_t LevelColumnOn = 0;
    int16_t BelowAvgColumnOn = 0;
    int16_t RemarksColumnOn = 0;
    int16_t SectionAnalysisOn = 0;
    int16_t SectionDataOn = 0;
    int16_t SummaryOn = 0;
    int16_t HighlightMode = 0; // 0 below the section average, 1 below a share of the out-of, 2 none
    // Section Data panel: the cells under the last mouse presses on its two grids.
    int16_t ClickedMarksCol = 0;
    int16_t ClickedMarksRow = 0;
    int16_t ClickedSectionRow = 0;
    // Distribution panel: students per percent range (1..11) or per report level (0..count).
    int16_t DistributionCounts[26] = {};
    // Seating panel: the seat of each cell [column][row], the student shown on each seat 0..100
    // (0 empty or hidden by the view), the student of each line of lstXPlaced.
    int16_t SeatCellNumbers[10][10] = {};
    int16_t SeatOccupants[101] = {};
    QList<int16_t> NotPlacedStudents;
    int16_t NotPlacedCount = 0;
    // Printed entry report: the running vertical position of the page, where the columns right
    // of the name block begin and how wide they may be, and the gap between the columns of the
    // block being laid out (twips).
    float PrintCursorY = 0;
    int32_t DataAreaLeft = 4176;
    int32_t DataAreaWidth = 0;
    int32_t ColumnGap = 0;
    // The class list of the web page is being filled: its ticks are not the teacher's.
    bool HtmlListFilling = false;

    // ---- the window
    void TTDControl();
    void TT_ReadReportOptions();
    void TT_ApplyReportOptions();
    void TT_StudentListName(int16_t position);
    void StudentReportName(int16_t position);
    void TT_SelectListStudent();
    void TT_LocateReportStudent();

    // ---- statistics and head area
    void LoadEntryAnalysis();
    void ShowEntryAverages();
    void ShowEntryShare();

    // ---- summary panel
    void LayoutSummaryGrid();
    void FillSummaryGrid();
    void TT_FillSummaryAlphabetical();
    void TT_FillSummaryRanked();

    // ---- section data panel
    void RefreshSectionDataPanel();
    void FillSectionDataGrid();
    void FillSectionDescriptionGrid();
    void ShowSectionDetail();

    // ---- distribution panel
    void TT_CountDistribution(); // by the view the panel shows
    void TT_CountDistribution(int16_t byLevel); // 0 by percent range, 1 by report level
    void tt_Graph_Dist();

    // ---- seating panel
    void ShowSeatingMarks();
    int SeatView() const; // the chosen optTTDSeat, 0..4

    // ---- report panel (its own files)
    void RefreshReportPanel();
    void TT_HTML_CListMessage();
    void TT_UpdatePrintButton();

    // ---- the entry report as a web page
    void TT_HTML_Report();
    // The page's lines, without their line ends.
    QStringList EntryHtmlLines();

    // ---- printed entry report and seating plan (each draws on vb::Printer())
    void PrintEntryPageHeader();
    // Whether the blocks that close the student pages (the distribution unless `sectionMarks`,
    // the section analysis when it is on) fit below the rows above the page footer.
    bool ClosingBlocksFit(bool sectionMarks);
    void PrintEntrySummary(int16_t &first, int16_t &last);
    void PrintEntryDistribution();
    void PrintSectionAnalysis();
    void PrintSectionMarks(int16_t &first, int16_t &last);
    void PrintSeatingMarks();

    // ---- events
    void cboEntries_Click();
    void spnTTDEntries_SpinDown();
    void spnTTDEntries_SpinUp();
    void cboListBy_Click();
    void chkTTDRoff_MouseUp();
    void cmdTTD_Click(int index);
    void cmdTTAdjWt_Click();
    void cmdTTNotes_Click();
    void cmdTTDExit_Click();
    void optAlphaRank_MouseUp();
    void grdTTDisplay_MouseDown();
    void chkTTHC_Summary_Click();
    void grdTTSectMarks_MouseDown();
    void grdTTSectMarks_Click();
    void grdTTSectMarks_DblClick();
    void grdTTSectMarks2_MouseDown();
    void grdTTSectMarks2_Click();
    void optTT_SectAnal_MouseUp(int index);
    void lblTT_Trigger_MouseDown();
    void lblTT_Trigger2_MouseDown();
    void txtTT_Trigger_GotFocus();
    void txtTT_Trigger2_GotFocus();
    void txtTT_Trigger_LostFocus();
    void txtTT_Trigger2_LostFocus();
    void optDistribution_MouseUp();
    void optTTDSeat_MouseUp();
    void lblActual_Click();
    void txtMarkLow_LostFocus();
    void txtMarkHigh_LostFocus();
    void grdTTDSeat_MouseDown();
    void lstXPlaced_MouseDown();
    void cmdEditSeats_Click();
    void cmdHCSeat_Click();
    void cmdTTHC_Print_Click();
    void chkTTHC_Parts_MouseUp();
    void chkTTHC_Column_MouseUp();
    void chkTTHC_BelowAvg_MouseUp();
    void chkTTHC_Remarks_MouseUp();
    void txtTTHC_Trigger_GotFocus();
    void txtTTHC_Trigger2_GotFocus();
    void txtTTHC_Trigger_LostFocus();
    void txtTTHC_Trigger2_LostFocus();
    void cmdHTML_Click();
    void lstHTMLClass_MouseUp();
    void lstHTMLClass_ItemCheck(int line);

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int &Cancel, int UnloadMode) override;

private:
    // A label of the window at its place in twips; alignment 0 left, 1 right, 2 centre.
    static vb::Label *NewLabel(QWidget *parent, const char *name, const QString &caption, int left, int top,
                               int width, int height = 255, int alignment = 0);
    void BuildHeadArea();
    void BuildSummaryPanel();
    void BuildReportPanel();
    void BuildHtmlClassList();
    // The other panels' controls and their settings at loading (their own files).
    void BuildSectionDataPanel();
    void BuildDistributionPanel();
    void BuildSeatingPanel();
    void SetUpDistributionPanel();
    void SetUpSeatingPanel();
    void ChooseHighlightRule(int index);
    bool TakeThreshold(vb::TextBox *box, int16_t &threshold);
    void RefreshHighlights();
    void PrintStudentPages(bool sectionMarks);
    void TakeMarkRange(vb::TextBox *box);
    void ChooseSeatView(int view);
    void OpenMarkUpdateFor(int16_t student);

    void FillEntryPicker();
    void WriteSummaryRow(int row, int student, bool marked, bool zeroMark);
    void ShowNoMarkCount(int missing, int zeroMarks);
    int16_t SectionsShown() const;
};

} // namespace QZ07_98
