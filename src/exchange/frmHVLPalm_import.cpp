// The Palm OS window's part of the import: reading the selected entry's file whole and marking
// the entry imported in the companion's index.
#include "exchange/frmHVLPalm.h"

#include "core/shared_values.h"

namespace QZ07_98 {

void frmHVLPalm::HVL_ReadPalmEntryFile()
{
    HandheldEntry staged;
    // The entry changes only once the whole file was read.
    if (!ReadPalmEntryFile(SelectedEntryFile, staged)) {
        ReportUnreadableEntry();
        ReplyCode = 1;
        return;
    }
    StoreStagedEntry(staged);
}

HandheldIndexMark frmHVLPalm::MarkSelectedImported()
{
    const int32_t id = SelectedRow >= 1 && SelectedRow <= ListedEntryCount ? ListedEntryIds[SelectedRow] : 0;
    return MarkPalmIndexEntry(SelectedRow, id);
}

} // namespace QZ07_98
