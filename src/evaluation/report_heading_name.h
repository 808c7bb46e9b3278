#pragma once
// The student's name and identification on the name row of a student report's heading, shared by
// the single mark set's and the combined reports: the name in bold from `points` down to 6 points
// so that it and the identification after it (at the name's size, 8 points at most, 140 twips
// lower) end by `end`; what still does not fit at 6 points is cut with "...", the identification
// first, the name keeping at least half of the row.
#include "ui/print_drawing.h"
#include "platform/printer.h"

#include <QString>
#include <algorithm>

namespace QZ07_98 {

inline void PrintHeadingName(const QString &name, const QString &id, double x, double y, double end,
                             double points = 16)
{
    namespace pd = print_drawing;
    vb::PrinterDevice &p = vb::Printer();
    const double size = pd::HeadingNameSize(name, id, x, end, points);
    const double idSize = std::min(size, 8.0);
    pd::Font(idSize, true);
    const double idWidth = id.isEmpty() ? 0 : pd::Width(id);
    pd::Font(size, true);
    const double room = end - x;
    const double nameRoom = pd::Width(name) + idWidth <= room ? room : std::max(room - idWidth, room / 2);
    pd::PrintInWidth(name, x, y, nameRoom);
    if (id.isEmpty())
        return;
    pd::Font(idSize, true);
    const vb::TextSourceScope source(id);
    if (p.CurrentX + pd::Width(id) < end) {
        pd::PrintAt(p.CurrentX, y + 140, id);
    } else {
        // The blanks that part the identification from the name stay whole when the rest is cut.
        const QString rest = id.trimmed();
        const double idLeft = p.CurrentX + pd::Width(id.left(id.indexOf(rest)));
        pd::PrintInWidth(rest, idLeft, y + 140, end - idLeft);
    }
    pd::Font(size, true);
    p.CurrentY = y;
}

} // namespace QZ07_98
