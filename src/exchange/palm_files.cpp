// Reading and writing the Palm OS companion's exchange files.
#include "exchange/palm_files.h"

#include "core/class_tables.h"
#include "core/user_config.h"
#include "platform/cp1252.h"
#include "platform/disk_files.h"
#include "platform/paths.h"
#include "platform/runtime.h"
#include "platform/textfile.h"
#include "platform/vberror.h"

#include <QFile>
#include <cmath>

namespace QZ07_98 {

namespace {

// Field places in an index record.
constexpr int TitleAt = 4, TitleWidth = 40;
// Bytes 0 to 3 hold the ID. Bytes 61 to 64 and 87 to 88 belong to no field read here, and
// setStatus leaves them as they are.
constexpr int MonthAt = 44, MonthWidth = 15;
constexpr int DayAt = 59, DayWidth = 2;
constexpr int TypeAt = 65, TypeWidth = 10;
constexpr int StatusAt = 75, StatusWidth = 12;

// Decoded from Windows-1252. A field reaching past the bytes given comes back shorter.
QString FieldText(const QByteArray &bytes, int at, int width)
{
    QString text = vb::DecodeCp1252(bytes.mid(at, width));
    // A record cut short is padded with zero bytes, which are no part of the text.
    text.remove(QChar(0));
    return vb::Trim(text);
}

QString DiskPath(const QString &path) { return vb::ResolveExistingPath(vb::NormalPath(path)); }

// Rounds to the nearest whole record. 222 bytes (2.49) gives 2 records, while 223 bytes (2.51)
// gives 3. So a trailing piece of 45 bytes or more counts as a record and a shorter one is
// dropped.
int RecordCount(qint64 length) { return int(std::llround(double(length) / PalmIndexRecordSize)); }

QList<PalmIndexRecord> SplitRecords(const QByteArray &bytes)
{
    QList<PalmIndexRecord> records;
    const int count = RecordCount(bytes.size());
    for (int n = 0; n < count; ++n) {
        PalmIndexRecord r;
        // A short final piece is marked incomplete before padding. leftJustified then pads it with
        // zero bytes, or cuts it, to exactly 89, so id() can always read its first four bytes.
        r.bytes = bytes.mid(qsizetype(n) * PalmIndexRecordSize, PalmIndexRecordSize);
        r.complete = r.bytes.size() == PalmIndexRecordSize;
        r.bytes = r.bytes.leftJustified(PalmIndexRecordSize, '\0', true);
        records.append(r);
    }
    return records;
}

QString CompanionFile(const QString &name) { return DiskPath(PalmClassFolder() + name); }

} // namespace

// Built with backslashes; DiskPath turns it into a path on disk.
QString PalmClassFolder() { return DataRoot + u'\\' + ClassCode + QStringLiteral("-HVL\\"); }

QString PalmEntryIndexPath() { return PalmClassFolder() + ClassCode + QStringLiteral("-eval.dat"); }

QString PalmEntryFileName(int32_t id) { return QStringLiteral("Ev-") + QString::number(id) + QStringLiteral(".dat"); }

QString PalmWeekListPath() { return PalmClassFolder() + ClassCode + QStringLiteral("-att.dat"); }

QString PalmWeekFileName(const QString &key)
{
    QString part = key;
    // A key such as "yy/mm/dd" becomes "yy-mm-dd". An empty result is the refusal that
    // ReadPalmWeekFile checks for.
    part.replace(u'/', u'-');
    if (!vb::IsSafeNamePart(part))
        return QString();
    return ClassCode + QStringLiteral("-att-") + part + QStringLiteral(".dat");
}

// ---- the entry index

int32_t PalmIndexRecord::id() const
{
    // Little-endian: the bytes 10 01 00 00 give 0x0110, that is 272.
    const auto *b = reinterpret_cast<const unsigned char *>(bytes.constData());
    return int32_t(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24);
}

QString PalmIndexRecord::title() const { return FieldText(bytes, TitleAt, TitleWidth); }
QString PalmIndexRecord::month() const { return FieldText(bytes, MonthAt, MonthWidth); }
QString PalmIndexRecord::day() const { return FieldText(bytes, DayAt, DayWidth); }
QString PalmIndexRecord::type() const { return FieldText(bytes, TypeAt, TypeWidth); }
QString PalmIndexRecord::status() const { return FieldText(bytes, StatusAt, StatusWidth); }

void PalmIndexRecord::setStatus(const QString &status)
{
    // Cut or padded with blanks to exactly 12 bytes, so the record stays 89 long. For example,
    // "Imported" takes 4 blanks.
    const QByteArray field = vb::EncodeCp1252(status).leftJustified(StatusWidth, ' ', true);
    bytes.replace(StatusAt, StatusWidth, field);
}

bool ReadPalmIndex(QList<PalmIndexRecord> &records)
{
    records.clear();
    // A missing folder fails before any file is created.
    if (!vb::FolderExists(PalmClassFolder()))
        return false;
    QString path = DiskPath(PalmEntryIndexPath());
    try {
        if (!vb::FileExists(path)) {
            // Opening the index for its records makes an empty one.
            QFile created(path);
            // The new empty file then splits into zero records, and the call succeeds with an
            // empty list.
            if (!created.open(QIODevice::WriteOnly))
                return false;
            created.close();
        }
        records = SplitRecords(vb::ReadWholeFile(path));
    } catch (const vb::VbError &) {
        return false;
    }
    return true;
}

HandheldIndexMark MarkPalmIndexEntry(int row, int32_t id)
{
    const QString path = DiskPath(PalmEntryIndexPath());
    try {
        // The whole file is kept so that writing it back leaves every other record, and any
        // trailing piece, as read.
        QByteArray bytes = vb::ReadWholeFile(path);
        QList<PalmIndexRecord> records = SplitRecords(bytes);
        // A record past the end reads as zeros: no entry ID.
        if (row < 1 || row > records.size())
            return HandheldIndexMark::Mismatch;
        PalmIndexRecord &r = records[row - 1];
        // A record cut short is refused before its ID is compared, since its padded bytes are not
        // in the file.
        if (!r.complete)
            return HandheldIndexMark::FileError;
        if (r.id() != id)
            return HandheldIndexMark::Mismatch;
        r.setStatus(QStringLiteral("Imported"));
        // Only this record's 89 bytes are replaced, at its own offset.
        bytes.replace(qsizetype(row - 1) * PalmIndexRecordSize, PalmIndexRecordSize, r.bytes);
        // A failure while writing raises VbError, which the caller sees as FileError.
        vb::ReplacementFile out(path);
        out.write(bytes);
        out.commit();
    } catch (const vb::VbError &) {
        return HandheldIndexMark::FileError;
    }
    return HandheldIndexMark::Marked;
}

// ---- entry files

bool ReadPalmEntryOutOf(const QString &fileName, QString &outOf)
{
    try {
        vb::TextReader in(CompanionFile(fileName));
        // Eleven items are skipped so the item read is the 12th, the same place ReadPalmEntryFile
        // reads the out-of from.
        in.skipItems(11);
        outOf = in.readItem();
    } catch (const vb::VbError &) {
        return false;
    }
    return true;
}

bool ReadPalmEntryFile(const QString &fileName, HandheldEntry &entry)
{
    // Filled aside, so the caller's entry changes only when the read succeeds and yields records.
    HandheldEntry staged;
    try {
        vb::TextReader in(CompanionFile(fileName));
        // Layout: item 6 is the title, 8 the month, 10 the day, 12 the out-of and 14 the type. The
        // items between them are skipped, and the mark records begin after item 15.
        in.skipItems(5);
        staged.title = in.readItem();
        in.skipItems(1);
        staged.month = in.readItem();
        in.skipItems(1);
        staged.day = in.readItem();
        in.skipItems(1);
        staged.outOf = in.readItem();
        in.skipItems(1);
        staged.type = in.readItem();
        in.skipItems(1);
        staged.records = ReadHandheldMarkRecords(in);
    } catch (const vb::VbError &) {
        return false;
    }
    if (staged.records.isEmpty())
        return false;
    entry = staged;
    return true;
}

// ---- attendance weeks

bool ReadPalmWeekList(QList<PalmWeek> &weeks)
{
    weeks.clear();
    QList<PalmWeek> read;
    try {
        vb::TextReader in(DiskPath(PalmWeekListPath()));
        // At least one pair is read before the end is checked.
        do {
            PalmWeek w;
            w.key = in.readItem();
            w.status = in.readItem();
            read.append(w);
        } while (!in.nothingLeft());
    } catch (const vb::VbError &) {
        return false;
    }
    weeks = read;
    return true;
}

void WritePalmWeekList(const QList<PalmWeek> &weeks)
{
    // The writer is committed only after every week is written.
    vb::TextWriter out(DiskPath(PalmWeekListPath()));
    for (const PalmWeek &w : weeks)
        out.writeItems({w.key, w.status});
    out.commit();
}

bool ReadPalmWeekFile(const QString &key, HandheldWeek &week)
{
    const QString name = PalmWeekFileName(key);
    if (name.isEmpty())
        return false;
    HandheldWeek staged;
    try {
        vb::TextReader in(CompanionFile(name));
        // A first day that is not 8 characters long is refused, as is a failed read.
        if (!ReadHandheldWeek(in, 2, staged) || staged.firstDay.size() != 8)
            return false;
    } catch (const vb::VbError &) {
        return false;
    }
    week = staged;
    return true;
}

} // namespace QZ07_98
