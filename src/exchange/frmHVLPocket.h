#pragma once
// The handheld exchange window of the Pocket PC companion: lists the entries recorded on the
// handheld from "evlist.hvl" of the class's folder under the companion's transfer folder and
// imports the selected one into a mark set of the open class (any number of times, with no
// record of earlier imports), imports a recorded week of attendance from the week list, starts
// the companion's desktop program and writes the Pocket PC summary when it is left. What it
// shares with the Palm OS window is in HandheldExchangeForm.
//
// Openers show it modally: the main window with ScreenCode 7, the attendance window without
// changing ScreenCode, so that Back returns there.
#include "exchange/handheld_window.h"
#include "exchange/pocket_files.h"

#include "platform/controls.h"

namespace QZ07_98 {

class frmHVLPocket : public HandheldExchangeForm {
    Q_OBJECT
public:
    frmHVLPocket();

    vb::Frame *fraVorq2PPCClasses;
    vb::CommandButton *cmdVorq2PPC;
    vb::ListBox *lstPPCAttend;
    vb::Label *lblActiveSync;

    // ---- window state
    QString TransferFolder;     // the companion's transfer folder; the class folder lies under it
    QString SelectedEntryId;    // the selected entry's ID as listed, without surrounding blanks
    int16_t WeekCount = 0;      // weeks listed, 0 to 52
    QString WeekKeys[PocketListedWeeks + 1]; // "yyyymmdd", rows 1..WeekCount

    // The transfer folder from HVLuser.cfg; ReplyCode 0, or 3 when it cannot be read.
    void PPCFilesPath();
    // Fills the entries list from "evlist.hvl"; ReplyCode 0, or 1 when it cannot be read.
    void PPCStatusGrid();
    // Fills the week list from "attendance.hvl"; adds 2 to ReplyCode when it cannot be read.
    void PPCAttendGrid();
    // The preview rule for the selected entry; nothing is proposed while no row is selected.
    void PPCHVL_Update();
    // Fills the category and block lists from the loaded mark set.
    void HVL_FillPPCCombos() { HVL_FillPalmCombos(); }
    // Reads the selected entry's file into entry CurrentEntry; ReplyCode 0, or 1 after a failure.
    void HVL_ReadPPCEntryFile();

    void cmdVorq2PPC_Click() { cmdVorq2Palm_Click(); }
    void lstPPCAttend_Click();
    // Imports the selected week into the class's attendance and saves it.
    void lstPPCAttend_DblClick();
    void cmdGetAttend_Click() { lstPPCAttend_DblClick(); }
    void grdPalmAttend_MouseDown();

protected:
    void Form_Load() override;

    // The transfer folder is looked for first; without it neither list is read.
    bool FillEntryList() override;
    bool FillWeekList() override;
    void UpdateProposal() override { PPCHVL_Update(); }
    QString SelectListedEntry(int row) override;
    QString SelectedEntryIdShown() const override;
    bool ReadSelectedOutOf(QString &outOf) override;
    void ReadSelectedEntry() override { HVL_ReadPPCEntryFile(); }
    void ReportUnreadableSelection() override;
    // The companion keeps no record of imports: nothing is marked.
    void ShowSelectedImported() override {}
    HandheldIndexMark MarkSelectedImported() override { return HandheldIndexMark::Marked; }
    void WriteSummary() override;
    QString CompanionFolderShown() const override;

private:
    QString ClassFolder() const { return PocketClassFolder(TransferFolder); }
    bool m_transferFound = false;
};

} // namespace QZ07_98
