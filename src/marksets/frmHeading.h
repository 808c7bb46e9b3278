#pragma once
// The entry heading editor: the modal window in which the teacher defines one entry of the loaded
// mark set (title, date, term, category, weight, out-of and up to 12 sections). The main window
// opens it with NewEntryMode 1 for a new entry, whose Save ("&Next >") adds the entry in memory
// and leaves NextAction 6 for the data-entry window, or with NewEntryMode 0 for the current
// entry, whose Save writes the mark file at once. The side area shows the heading templates and
// the cloned entry, or the list of the mark set's entries to choose another one from.
#include "platform/controls.h"
#include "platform/forms.h"

#include <QString>
#include <QVector>
#include <cstdint>

namespace vb {
class CommonDialog;
class MSGrid;
} // namespace vb

namespace QZ07_98 {

class frmHeading : public vb::Form {
    Q_OBJECT
public:
    frmHeading();

    // ---- controls
    vb::Panel3D *p3dTHEntry; // "ENTRY: n"
    vb::Label *lblTHTitle;
    vb::TextBox *txtTHTitle;
    vb::Label *lblTHDate;
    vb::ComboBox *cboTHMonth;
    vb::ComboBox *cboTHDay;
    vb::Label *lblTHYear;
    vb::Label *lblTHTerm;
    vb::ComboBox *cboTHTerm;
    vb::Label *lblTHCat;
    vb::ComboBox *cboTHCat;
    vb::Label *lblCatWtZero;
    vb::Label *lblTHWeight;
    vb::TextBox *txtTHWeight;
    vb::CheckBox *chkAutoWt;
    vb::Label *lblTHTotal;
    vb::TextBox *txtTHTotal;
    vb::Label *lblTHBonus;
    vb::TextBox *txtTHBonus;
    vb::Label *lblTHCatData;
    vb::Label *lblTHAllCatData;
    vb::Label *lblCalcMeth;
    vb::Label *lblCalcMethVal;

    vb::Frame *fraSections;
    vb::Label *lblTHSect;
    vb::ComboBox *cboTHSect;
    vb::Label *lblSectionHelp;
    vb::Label *lblTHDescHead;
    vb::Label *lblTHOutOfHead;
    vb::Label *lblTHBonusHead;
    vb::ControlArray<vb::Label> lblTHSectID{QStringLiteral("lblTHSectID")};
    vb::ControlArray<vb::TextBox> txtTHSectDesc{QStringLiteral("txtTHSectDesc")};
    vb::ControlArray<vb::TextBox> txtTHSectMarks{QStringLiteral("txtTHSectMarks")};
    vb::ControlArray<vb::CheckBox> chkBonus{QStringLiteral("chkBonus")};

    vb::Frame *fraMask; // heading templates
    vb::MSGrid *grdTHMask;
    vb::ControlArray<vb::OptionButton> optMask{QStringLiteral("optMask")};
    vb::Label *lblMaskCount;
    vb::Label *lblMaskHint;
    vb::CommandButton *cmdTOpen;
    vb::CommandButton *cmdTSave;
    vb::CommonDialog *dlgTemplate;
    vb::Frame *fraClone; // the cloned entry
    vb::CommandButton *cmdClone;
    vb::Label *lblClone;
    vb::Frame *fraSelect; // the mark set's entries
    vb::ListBox *lstEntries;
    vb::ControlArray<vb::OptionButton> optTSave{QStringLiteral("optTSave")};
    vb::ControlArray<vb::TextBox> txtSTemplate{QStringLiteral("txtSTemplate")};
    vb::Label *lblSTemplateTo;
    vb::CommandButton *cmdMakeTemplates;
    vb::Label *lblTInstruct;

    vb::CommandButton *cmdSelect;
    vb::CommandButton *cmdImportMarks;
    vb::CommandButton *cmdHVLHeading;
    vb::CommandButton *cmdTHOkay;
    vb::CommandButton *cmdTHCancel;
    vb::Image *imgDSMkf; // "saving" picture

    // ---- window state
    int16_t ShownSectionCount = 1;
    int16_t InitialSectionCount = 1;
    int16_t HeadingMonth = 1;
    int16_t HeadingDay = 1;
    QString HeadingYearText;
    int16_t HeadingChangeCount = 0;
    int16_t EntryFromClone = 0;
    int16_t EntryListShown = 0;
    int16_t TemplateCount = 0;        // used slots as last counted; while a set is made, slots filled
    int16_t SelectedTemplateSlot = 0; // the slot of the grid row under the last mouse press
    // The categories and weights the share line counts with: entries 1..EntryCount and the new
    // entry at EntryCount + 1.
    QVector<QString> EntryCategorySnapshot;
    QVector<int16_t> EntryWeightSnapshot;

    // ---- fields and their checks
    void ValidateHeading();
    void UpdateSectionTotals();
    void SnapshotHeadingFields();
    // Something typed that Save would keep and Cancel drop: an edit counted, the field being
    // typed in changed, another entry's heading stored in this opening, or a loaded clone.
    bool HeadingTyped();
    void ApplySectionCount();
    void ResetSectionRows();
    void ReadMonthChoice();
    void UpdateWeightBoxState();
    void CheckSectionDescription(int row);

    // ---- showing, storing and choosing entries
    void ShowEntryHeading(int16_t entry);
    void StoreHeading(int16_t entry);
    void RebuildEntryList();
    void ToggleHeadingSidePanel();

    // ---- heading templates and their file
    void LayoutTemplateGrid();
    void FillTemplateGrid();
    void ApplyTemplate(int slot);
    void StoreHeadingInTemplate(int slot);
    void MaskClearAll();
    void ChooseTemplateFile();
    void SaveTemplatesWithHeading();

    // ---- the cloned entry
    void CheckCloneFile();
    void LoadClonedEntry();

    // ---- weight share line
    void ShowHeadingWeightInfo();
    void ProposeEntryWeight();

    // ---- events
    void txtTHTitle_LostFocus();
    void cboTHMonth_Click();
    void cboTHDay_Click();
    void DateList_LostFocus();
    void cboTHTerm_LostFocus();
    void cboTHCat_Click();
    void cboTHCat_LostFocus();
    void txtTHWeight_LostFocus();
    void txtTHTotal_LostFocus();
    void cboTHSect_Click();
    void txtTHSectDesc_LostFocus(int row);
    void txtTHSectMarks_LostFocus(int row);
    void chkBonus_Click(int row);
    void chkAutoWt_Click();
    void cmdTHOkay_Click();
    void cmdTHCancel_Click();
    void cmdSelect_Click();
    void lstEntries_MouseUp();
    void cmdImportMarks_Click();
    void cmdHVLHeading_Click();
    void cmdClone_Click();
    void grdTHMask_MouseDown();
    void grdTHMask_DblClick();
    void cmdTOpen_Click();
    void cmdTSave_Click();
    void cmdMakeTemplates_Click();
    void optTSave_MouseUp();
    void txtSTemplate_GotFocus(int index);
    void txtSTemplate_LostFocus(int index);

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int &Cancel, int UnloadMode) override;

private:
    // layout
    void BuildHeadingFields();
    void BuildSectionRows();
    void BuildSideArea();
    void BuildTemplateFrame();
    void BuildTemplateSetMaker();
    void PlaceDateLists();
    void FillMonthList();
    void FillTermList();
    void ShowTemplateFrameCaption();
    void ResetTemplateAction();
    bool AskTemplateFile(bool save, const QString &previous, QString &chosen, QString &folder);
    void NewEntryDefaults(int entry);
    // the entry list
    void FillEntryList(bool rounded);
    QString EntryListLine(int entry, bool counts) const;
    // the ways out
    void CloseHeading();
    void ShowSavingPicture(bool on);
    void ShowStoredEntryOnMain();
    void RestoreScaledMarks();
    void KeepScaledMarks(int16_t entry);
    // field helpers
    bool Live() const;
    void CountChange();
    void ApplyStyle(vb::TextBox *box, int styleItem);
    QString StyledText(const QString &text, int styleItem) const;
    void ColourRequired(vb::TextBox *box);
    void ShowSectionRow(int row, bool shown);
    void TermStyleChange(int item, QString &text);
    void CategoryStyleChange(int k, QString &text);
    void AddNewCategory(const QString &name);
    void RestoreCategoryBox();
    bool OfferSpellingChange(QString values[], const QString &old, QString &text, int buttons, int yes,
                             const QString &title);
    int16_t WeightBoxValue() const;
    // The text boxes and lists of the heading whose text is kept as their tag when taken.
    QList<QWidget *> HeadingTextFields();
    void SaveMarkFileNow();

    bool m_filling = false;            // controls set from code: their handlers count no edit
    int16_t m_changesAtActivation = 0; // MarkSetChanged when the window was shown
    int16_t m_changesShown = 0;        // MarkSetChanged once the shown heading was filled in
    bool m_keepChangesRaised = false;  // this opening stored or wrote something Cancel cannot undo
    // The scaled entry's marks before its first scaling in this opening.
    int16_t m_scaledEntry = 0;
    QVector<float> m_rawBeforeScaling;
    QVector<float> m_percentBeforeScaling;
    QVector<float> m_sectionBeforeScaling;
};

} // namespace QZ07_98
