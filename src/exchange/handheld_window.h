#pragma once
// What the handheld exchange windows share, whatever the companion: the layout (entries list,
// mark-set, category, block and weight choices, the attendance part, summary option, the
// companion's transfer program, web link, Back), the choice of the mark set and the entry's
// heading, the rule that proposes an existing entry to update, and the import command that
// turns the selected recorded entry into an entry of the loaded mark set.
//
// A companion's window derives from it and reads its own files: it fills the entries list and
// the week list, reads the selected entry's out-of and whole file, marks the entry imported in
// its index when it keeps one, and writes its summary. The class is shown modally; it only hides, and shows the
// main window when ScreenCode is still 7.
#include "exchange/entry_choices.h"
#include "exchange/handheld_files.h"

#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/grid.h"

#include <QString>
#include <cstdint>

namespace QZ07_98 {

// The texts that name the companion in the window.
struct HandheldWindowTexts {
    QString kind;          // " HVL for Palm OS Handhelds": caption and panel
    QString device;        // "Palm": the setup frame, its button and the instructions
    QString transferFile;  // the transfer program's file name in the program folder
    QString handheld = QStringLiteral("Palm");     // "... on your <handheld> Handheld" of a failed import
    QString updateSource = QStringLiteral("Palm"); // "... with data from the <source>?" of the update question
};

class HandheldExchangeForm : public vb::Form {
    Q_OBJECT
public:
    static constexpr int MaxListedEntries = 1000;

    // ---- controls
    vb::Panel3D *pnlPalm;
    vb::Frame *fraPalmEntries;
    vb::Frame *fraNoPalmEntries;
    vb::Frame *fraPalmAttend;
    vb::Frame *fraNoPalmAttend;
    vb::Label *lblNoPalmEntries2;
    vb::Label *lblNoPalmWWW;
    vb::MSGrid *grdPalmStatus;
    vb::ComboBox *cboPalm_MarkSet;
    vb::Label *lblPalm_Cat;
    vb::ComboBox *cboPalm_Cat;
    vb::Label *lblPalm_Block;
    vb::ComboBox *cboPalm_Block;
    vb::Label *lblPalm_WT;
    vb::TextBox *txtPalm_Wt;
    vb::CheckBox *chkWt;
    vb::Label *lblOutOfVal;
    vb::Label *lblStep2;
    vb::Label *lblUpdate;
    vb::Label *lblUpdate2;
    vb::Command3D *cmdGetIt;
    vb::MSGrid *grdPalmAttend;
    vb::Command3D *cmdGetAttend;
    vb::Frame *fraAutoUpdate;
    vb::ControlArray<vb::OptionButton> optHVLUpdate{QStringLiteral("optHVLUpdate")}; // 1 always, 0 on leaving
    vb::Frame *fraVorq2PalmClasses;
    vb::CommandButton *cmdVorq2Palm;
    vb::Label *lblHVL_Web;
    vb::Label *lblHVLWWW;
    vb::CommandButton *cmdPalmBack;
    vb::Image *imgSave;
    vb::Image *imgLoading;

    // ---- window state
    int16_t ListedEntryCount = 0;
    int32_t ListedEntryIds[MaxListedEntries + 1] = {}; // rows 1..ListedEntryCount
    int16_t SelectedRow = 0;
    QString SelectedTitle;  // the Title cell, with its leading blank; empty until a row is pressed
    QString SelectedStatus; // the Status cell in upper case
    QString SelectedEntryFile;
    int16_t UpdateEntryIndex = 0; // the entry the preview rule proposes; 0 none
    int16_t SavedEntryCount = 0;

    // ---- the choices
    // Fills the category and block lists from the loaded mark set.
    void HVL_FillPalmCombos();
    // The preview rule: the last single-section entry of the selected title; prefills category,
    // block and weight from it and shows the update labels.
    void ProposeEntryToUpdate();
    // The update labels, shown while the choices still satisfy the import rule.
    void ShowUpdateLabels();
    // Out-of "---", weight emptied, import disabled, update labels hidden.
    void ResetImportChoices();

    // ---- events
    void grdPalmStatus_MouseDown();
    void cboPalm_MarkSet_Click();
    void cboPalm_Cat_Click();
    void cboPalm_Block_Click();
    void cboPalm_Block_LostFocus();
    void txtPalm_Wt_GotFocus();
    void txtPalm_Wt_LostFocus();
    void chkWt_MouseUp();
    void optHVLUpdate_MouseUp(int index);
    void cmdVorq2Palm_Click();
    void lblHVLWWW_Click();
    void cmdGetIt_Click();
    void cmdPalmBack_Click();

protected:
    HandheldExchangeForm(const QString &name, const HandheldWindowTexts &texts);

    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int &Cancel, int UnloadMode) override;

    // ---- what each companion reads and writes
    // Fills the entries list; false when the index cannot be read.
    virtual bool FillEntryList() = 0;
    // Fills the week list; false when it cannot be read.
    virtual bool FillWeekList() = 0;
    // The preview rule run on a new selection or mark set.
    virtual void UpdateProposal() = 0;
    // The entry file of a listed row, as its companion names it; the row's entry is remembered.
    virtual QString SelectListedEntry(int row) = 0;
    // The selected entry's ID as the missing-students box quotes it.
    virtual QString SelectedEntryIdShown() const { return QString::number(SelectedRow); }
    // The out-of item of the selected entry's file; false when it cannot be read.
    virtual bool ReadSelectedOutOf(QString &outOf) = 0;
    // Reads the selected entry's file into entry CurrentEntry (StoreStagedEntry); ReplyCode 0,
    // or 1 after the failure was reported and EntryCount and CurrentEntry were restored.
    virtual void ReadSelectedEntry() = 0;
    // The entries list shows the selected entry imported.
    virtual void ShowSelectedImported();
    // Marks the selected entry imported in the companion's index.
    virtual HandheldIndexMark MarkSelectedImported() = 0;
    // Writes the companion's summary.
    virtual void WriteSummary() = 0;

    // The companion's class folder as messages show it ("...\<class>-HVL\").
    virtual QString CompanionFolderShown() const = 0;

    // Fills the entries grid with the listed rows and shows it.
    struct ListedEntry {
        int32_t id = 0;
        QString title;
        QString month;
        QString day;
        QString type;
        QString status;
    };
    void ShowEntryRows(const QList<ListedEntry> &rows);
    // Stores a completely read entry into entry CurrentEntry with the window's choices, tells of
    // missing students and unknown codes, and computes the entry. The marks above the out-of it
    // stored are kept for the completion box.
    void StoreStagedEntry(const HandheldEntry &staged);
    // The failure of reading the selected entry: the box, and the entry count as it was.
    void ReportUnreadableEntry();
    // The selected entry's file could not be read for its out-of: the box; the import is disabled.
    virtual void ReportUnreadableSelection();

    const HandheldWindowTexts m_texts;

private:
    // The marks above the out-of of the entry last stored (StoreStagedEntry).
    MarksAboveOutOf m_aboveOutOf;

    void BuildControls();
    void FillMarkSetList();
    // The entry of the loaded mark set that title, block and category match; 0 none.
    int EntryMatchingChoices() const;
    // The import command; false when the window is not to be reset afterwards.
    bool RunImport(bool &zeroWeightAsked);
};

} // namespace QZ07_98
