// The Palm OS exchange window: its place in the window table's family, the entries list read
// from the companion's index, the selected entry's out-of and the summary written on leaving.
#include "exchange/frmHVLPalm.h"

#include "exchange/handheld_summary.h"

#include "core/companions.h"
#include "platform/application.h"
#include "platform/help.h"
#include "platform/paths.h"

namespace QZ07_98 {

frmHVLPalm::frmHVLPalm()
    : HandheldExchangeForm(QStringLiteral("frmHVLPalm"),
                           {QStringLiteral(" HVL for Palm OS Handhelds"), QStringLiteral("Palm"), PalmCompanionFile})
{
    vb::SetHelpPlace(this, QStringLiteral("exchange.html"), QStringLiteral("handheld"));
    connect(grdPalmAttend, &vb::MSGrid::MouseDown, this, vb::Guarded([this] { grdPalmAttend_MouseDown(); }));
    connect(grdPalmAttend, &vb::MSGrid::DblClick, this, vb::Guarded([this] { cmdGetAttend_Click(); }));
    connect(cmdGetAttend, &vb::CommandButton::Click, this, vb::Guarded([this] { cmdGetAttend_Click(); }));
}

bool frmHVLPalm::PalmStatusGrid()
{
    QList<PalmIndexRecord> records;
    if (!ReadPalmIndex(records))
        return false;
    QList<ListedEntry> rows;
    for (const PalmIndexRecord &r : records) {
        if (r.id() <= 0)
            continue;
        rows.append({r.id(), r.title(), r.month(), r.day(), r.type(), r.status()});
    }
    ShowEntryRows(rows);
    return true;
}

void frmHVLPalm::PalmHVL_Update() { ProposeEntryToUpdate(); }

bool frmHVLPalm::ReadSelectedOutOf(QString &outOf) { return ReadPalmEntryOutOf(SelectedEntryFile, outOf); }

QString frmHVLPalm::CompanionFolderShown() const { return vb::ShownPath(PalmClassFolder()); }

void frmHVLPalm::WriteSummary() { WritePalmSummary(); }

} // namespace QZ07_98
