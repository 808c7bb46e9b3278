// Reading the school's locker export and timetable file into tables of their own.
#include "core/timetable_import.h"

#include "core/class_tables.h"
#include "platform/runtime.h"
#include "platform/textfile.h"
#include "platform/vberror.h"

namespace QZ07_98 {

namespace {

const QString CrLf = QStringLiteral("\r\n");

// The students whose number is `key`, letter case aside. An empty key names nobody: it would
// otherwise reach every student who has no number.
template <class Fn>
int ForEachStudentNumbered(const QString &key, Fn give)
{
    const QString wanted = vb::UCase(key);
    if (wanted.isEmpty())
        return 0;
    int found = 0;
    for (int s = 1; s <= StudentCount && s <= MaxStudents; ++s) {
        if (vb::UCase(StudentNumbers[s]) == wanted) {
            give(s);
            ++found;
        }
    }
    return found;
}

vb::TextReader OpenNonEmpty(const QString &path)
{
    vb::TextReader in(path);
    if (in.atEnd())
        vb::Raise(vb::errInputPastEnd);
    return in;
}

} // namespace

LockerImport::LockerImport()
    : numbers(StudentStride), locations(StudentStride), partners(StudentStride)
{
}

ImportCounts ReadLockerImport(const QString &path, LockerImport &lockers)
{
    ImportCounts counts;
    vb::TextReader in = OpenNonEmpty(path);
    while (!in.atEnd()) {
        const QString student = in.readItem();
        const QString number = in.readItem();
        const QString location = in.readItem();
        const QString partner = in.readItem();
        ++counts.records;
        counts.imported += ForEachStudentNumbered(student, [&](int s) {
            lockers.numbers[s] = number;
            lockers.locations[s] = location;
            lockers.partners[s] = partner;
        });
    }
    return counts;
}

ImportCounts ReadTimetableImport(const QString &path, QStringList &timetables, const std::function<void()> &afterLine)
{
    ImportCounts counts;
    timetables = QStringList(StudentStride);
    vb::TextReader in = OpenNonEmpty(path);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        ++counts.records;
        const qsizetype comma = line.indexOf(u',');
        if (comma > 0) {
            // A line that ends at its first comma gives an empty timetable.
            const qsizetype length = std::max<qsizetype>(0, line.size() - comma - 2);
            QString timetable = line.mid(comma + 1, length);
            timetable.replace(u',', CrLf);
            counts.imported += ForEachStudentNumbered(line.left(comma), [&](int s) { timetables[s] = timetable; });
        }
        if (afterLine)
            afterLine();
    }
    return counts;
}

} // namespace QZ07_98
