#pragma once
// The handheld exchange window of the Palm OS companion: lists the entries recorded on the
// handheld from the companion's index and imports the selected one into a mark set of the open
// class (frmHVLPalm_import.cpp), imports a recorded week of attendance (frmHVLPalm_attend.cpp),
// starts the companion's transfer program and writes the Palm summary when it is left. What it
// shares with the other companion's window is in HandheldExchangeForm.
//
// Openers show it modally: the main window with ScreenCode 7, the attendance window without
// changing ScreenCode, so that Back returns there.
#include "exchange/handheld_window.h"
#include "exchange/palm_files.h"

#include <QList>

namespace QZ07_98 {

class frmHVLPalm : public HandheldExchangeForm {
    Q_OBJECT
public:
    frmHVLPalm();

    // ---- attendance weeks
    int16_t WeekCount = 0; // weeks listed, 0 to 52
    QString WeekKeys[PalmListedWeeks + 1];
    QString WeekStatuses[PalmListedWeeks + 1];
    int16_t SelectedWeek = 0;

    // Fills the entries list from the companion's index; false when it cannot be read.
    bool PalmStatusGrid();
    // Fills the week list; false when it cannot be read.
    bool PalmAttendGrid();
    // The preview rule for the selected entry.
    void PalmHVL_Update();
    // Reads the selected entry's file into entry CurrentEntry; ReplyCode 0, or 1 after a failure.
    void HVL_ReadPalmEntryFile();

    void grdPalmAttend_MouseDown();
    void cmdGetAttend_Click();

protected:
    bool FillEntryList() override { return PalmStatusGrid(); }
    bool FillWeekList() override { return PalmAttendGrid(); }
    void UpdateProposal() override { PalmHVL_Update(); }
    QString SelectListedEntry(int row) override { return PalmEntryFileName(ListedEntryIds[row]); }
    bool ReadSelectedOutOf(QString &outOf) override;
    void ReadSelectedEntry() override { HVL_ReadPalmEntryFile(); }
    HandheldIndexMark MarkSelectedImported() override;
    void WriteSummary() override;
    QString CompanionFolderShown() const override;

private:
    // The weeks past the listed 52, written back as they were read.
    QList<PalmWeek> m_unlistedWeeks;
    // The week's "Week of ..." text, as the list shows it.
    QString WeekShown(int week) const;
    void ReportUnreadableWeek(int week, const QString &shown);
    // Writes the week list back: the listed weeks with their statuses, then the rest. Raises
    // when it cannot be written; the list on the disk then stays as it was.
    void RewriteWeekList();
};

} // namespace QZ07_98
