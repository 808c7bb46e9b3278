// Seating pattern files: writing the classroom's arrangement and reading it back.
#include "core/seating_pattern.h"

#include "core/seating_timetable.h"
#include "core/user_config.h"
#include "platform/textfile.h"
#include "platform/vberror.h"

#include <QRegularExpression>

namespace QZ07_98 {

namespace {

// A rows or seats-per-row field: a whole number from 2 to 10 written in digits.
bool ReadPlanSize(vb::TextReader &in, int16_t &value)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,2}$"));
    const QString field = in.readItem().trimmed();
    if (!digits.match(field).hasMatch())
        return false;
    const int n = field.toInt();
    if (n < 2 || n > 10)
        return false;
    value = int16_t(n);
    return true;
}

bool InPlan(int seat)
{
    return (seat - 1) / 10 < SeatRows && (seat - 1) % 10 + 1 <= SeatsPerRow;
}

} // namespace

QString SeatingPatternMask()
{
    QString mask;
    mask.reserve(100);
    for (int seat = 1; seat <= 100; ++seat)
        mask += SeatMarks[seat] == 999 && InPlan(seat) ? u'1' : u'0';
    return mask;
}

void WriteSeatingPattern(const QString &path)
{
    vb::TextWriter out(path);
    out.writeLine(QString::number(SeatRows) + u',' + QString::number(SeatsPerRow));
    out.writeLine(u'"' + SeatingPatternMask() + u'"');
    out.commit();
}

bool ReadSeatingPattern(const QString &path, SeatingPattern &pattern)
{
    SeatingPattern read;
    try {
        vb::TextReader in(path);
        if (!ReadPlanSize(in, read.rows) || !ReadPlanSize(in, read.seatsPerRow))
            return false;
    } catch (const vb::VbError &) {
        return false;
    }
    // A file that ends after the sizes has no mask: the X seats stay as they are.
    try {
        vb::TextReader in(path);
        in.skipItems(2);
        if (!in.atEnd())
            read.mask = in.readItem();
    } catch (const vb::VbError &) {
        read.mask.clear();
    }
    pattern = read;
    return true;
}

void ApplySeatingPattern(const SeatingPattern &pattern)
{
    SeatRows = pattern.rows;
    SeatsPerRow = pattern.seatsPerRow;
    if (pattern.mask.size() == 100)
        for (int seat = 1; seat <= 100; ++seat)
            SeatMarks[seat] = pattern.mask[seat - 1] == u'1' ? 999 : 0;
}

} // namespace QZ07_98
