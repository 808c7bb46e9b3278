#pragma once
// The weighting editor: the modal window in which the teacher chooses the weighting method of the
// loaded mark set, the target of each category and the weight of each entry, and sees the share
// of the overall mark that every category and entry then carries (numbers and a pie). It edits the
// mark-set tables in memory and is left by writing them to the mark file (Permanent Save), by
// keeping them in memory only (Temporary Save) or by reloading the mark set (Cancel).
//
// Openers show it modally: vb::FormOf<frmWTA>().Show(vb::vbModal). The main window sets
// ScreenCode to 11 first; the editor then shows the loaded window named "frmMain" when it closes.
//
// Panels: 0 category targets, 1 entry weights of one category (with the weight tables of the
// selected entry), 2 the equal-weight notice.
#include "platform/charts.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/grid.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace QZ07_98 {

class frmWTA : public vb::Form {
    Q_OBJECT
public:
    frmWTA();

    // ---- controls
    vb::Panel3D *p3dWTTop;
    vb::Label *lblAllEntries;
    vb::Label *lblwtaAvg100;
    vb::Label *lblwtaAvg100Val;
    vb::Label *lblwtaMedian;
    vb::Label *lblwtaMedianVal;

    vb::Frame *fraEVMode;
    vb::ControlArray<vb::OptionButton> optEVMode{QStringLiteral("optEVMode")};
    vb::CommandButton *cmdCheck;
    vb::Label *lblEVModeNote;

    vb::ControlArray<vb::CommandButton> cmdWeight{QStringLiteral("cmdWeight")};

    vb::Frame *fraOptions;
    vb::CommandButton *cmdReLoad;
    vb::CommandButton *cmdXSave;
    vb::CommandButton *cmdSave;
    vb::CommandButton *cmdCancel;
    vb::Image *imgWTARestore;
    vb::Image *imgWTAUpdate;

    vb::ControlArray<vb::Panel3D> p3dWeight{QStringLiteral("p3dWeight")};
    // panel 0
    vb::Label *lblEditAll;
    vb::MSGrid *grdAllCat;
    vb::TextBox *txtAllCatWeight;
    vb::PepcoLite *pieALLCat;
    vb::Label *lblTargetTotal;
    vb::Label *lblTargetVal;
    vb::Label *lblBonus;
    vb::Label *lblAllCatInstr1;
    vb::Label *lblAllCatInstr2;
    // panel 1
    vb::Label *lblOneCatEdit;
    vb::ComboBox *cboOneCat;
    vb::MSGrid *grdOneCat;
    vb::TextBox *txtEntryWeight;
    vb::Label *lblOneCatInstr;
    vb::Label *lblNoOneCat;
    vb::Label *lblNoOneCat1;
    vb::Frame *fraWtGuide;
    vb::Label *lblImpact;
    vb::Label *lblLessThan;
    vb::Label *lblMoreThan;
    vb::ControlArray<vb::MSGrid> grdWtGuide{QStringLiteral("grdWtGuide")};
    // panel 2
    vb::Label *lblEqualWt1;
    vb::Label *lblEqualWt2;

    // ---- window state (rebuilt from the shared tables on every refresh)
    int16_t WeightPanel = 0;   // 0 category targets, 1 entries of one category, 2 equal weight
    int16_t OneCatIndex = 1;   // selected category, 1-based
    QString ResultFormat;      // "##0  " (RoundOff) or "##0.0"
    float TargetTotal = 0;     // targets of the categories other than BONUS
    float BonusTotal = 0;      // targets of BONUS, as a whole number
    QList<int16_t> CatEntryCount; // 1 to CategoryCount: entries of the category, whatever their weight
    QList<float> CatWeightSum;    // 1 to CategoryCount: weight of those entries
    QList<int16_t> EntryCat;      // 1 to EntryCount: first category of the entry's name, else 0
    float AllEntryWeight = 0;     // weight of the entries outside BONUS
    QList<float> ActualPct;       // 1 to CategoryCount: share of the overall mark, one decimal
    int16_t PieCount = 0;
    QList<float> PieValues;       // 1 to PieCount
    QStringList PieLabels;        // 1 to PieCount
    QList<int16_t> PieSlot;       // 1 to CategoryCount: slice of the category, 0 none
    // panel 1
    QString OneCatName;
    int16_t OneCatCount = 0;
    QList<int16_t> OneCatEntries; // 1 to OneCatCount: entry number of each row
    QStringList OneCatTitles;
    QList<float> OneCatWeights;
    int16_t SelectedEntry = 0;
    int16_t WtTableValues[2][5] = {}; // [table][row]: weight offered by the row, 0 none

    // ---- refresh steps
    void wtControl();
    void AllUpdate();
    void OneUpdate();
    void wtUpdate();
    void OneButton(int16_t &count);
    void wt_Graph_mix();

    // ---- events
    void cmdWeight_Click(int index);
    void cmdReLoad_Click();
    void cmdXSave_Click();
    void cmdSave_Click();
    void cmdCancel_Click();
    void cmdCheck_Click();
    void cboOneCat_Click();
    void optEVMode_MouseUp(int index);
    void grdAllCat_MouseDown();
    void grdAllCat_Click();
    void grdOneCat_MouseDown();
    void grdOneCat_Click();
    void grdWtGuide_Click(int index);
    void grdWtGuide_DblClick(int index);
    void txtAllCatWeight_LostFocus();
    void txtEntryWeight_LostFocus();

    // CheckLargeEntryShares: mode 1 asks ("Do you want to edit these values?", answer in
    // MsgAnswer), mode 0 warns (ReplyCode 1 when the warning was shown).
    void CheckLargeEntryShares(int16_t &mode);
    void FillWeightImpactTable();
    void LoadCategoryEntries();
    void SetEntryWeight(int16_t &weight);

protected:
    void Form_Load() override;
    void Form_Activate() override;
    // The close box of the frame does what Cancel does.
    void Form_QueryUnload(int &Cancel, int UnloadMode) override;

private:
    // category panel
    void CountCategoryEntries();
    void CalcActualShares();
    void ShowBonusShare();
    void FillCategoryGrid();
    void PlaceTargetEditBox();
    // entry panel
    void FillEntryWeightGrid();
    void PlaceWeightEditBox();
    void SelectEntryRow(int16_t &row);
    // ways out
    void LeaveWindow();
    bool ConfirmDiscardChanges();
    void ReloadMarkSet(vb::Image *picture);

    // Shared steps of both panels and of both saves.
    static void HighlightRow(vb::MSGrid *grid, int row);
    void OpenEditBox(vb::TextBox *box, vb::MSGrid *grid, float value);
    static void RefocusLater(vb::TextBox *box);
    bool LargeSharesAccepted();
    void PanelFollowsMethod();

    QString Word(int form) const;
    bool IsBonus(int category) const;
    float CategoryShare(int category) const;
    static void ShowOnTop(QWidget *picture);

    int m_catRow = 1, m_catCol = 0, m_catBoxRow = -1;
    int m_oneRow = 1, m_oneCol = 0, m_oneBoxRow = -1;
    bool m_filling = false;
};

} // namespace QZ07_98
