// The handheld exchange windows on a copy of the evaluation fixture class QZEV06, with small
// hand-made companion files.
#include "pictures.h"

#include "exchange/handheld_window_fixture.h"

#include "core/dates.h"
#include "core/program_config.h"
#include "exchange/frmHVLPalm.h"
#include "exchange/frmHVLPocket.h"

using namespace QZ07_98;

namespace {

// A record of the Palm companion's entry index.
QByteArray PalmIndexRecord(int32_t id, const QByteArray &title, const char *status)
{
    QByteArray r;
    // The id is written low byte first. For example, id 12 gives the bytes 0C 00 00 00.
    for (int i = 0; i < 4; ++i)
        r.append(char((uint32_t(id) >> (8 * i)) & 0xFF));
    // After the id come: the title padded with spaces to 40, "10" padded to 15, "3 ", four fixed
    // bytes, "NUMBER" padded to 10, the status padded to 12 and two fixed bytes. That is 89 bytes
    // in all when the title fits in 40, since leftJustified does not cut longer text.
    return r + title.leftJustified(40, ' ') + QByteArray("10").leftJustified(15, ' ') + QByteArray("3 ") +
           QByteArray("ab\x01\x02", 4) + QByteArray("NUMBER").leftJustified(10, ' ') +
           QByteArray(status).leftJustified(12, ' ') + QByteArray("\x03\x04", 2);
}

class PalmPictures : public HandheldWindowFixture<frmHVLPalm> {
protected:
    void SetUp() override
    {
        HandheldWindowFixture::SetUp();
        // HandheldKind is set after the base SetUp.
        HandheldKind = 1;
    }
    QString hvl(const QString &name) const { return dataPath(QStringLiteral("EV-HVL/") + name); }
};

TEST_F(PalmPictures, NotAvailableAndTheEntryList)
{
    // The first picture is taken before the EV-HVL folder is made. The window is then unloaded so
    // that the later open() loads it again with the files in place.
    pictures::Save(&open(), QStringLiteral("hvl_palm_not_available"));
    vb::UnloadByName(QStringLiteral("frmHVLPalm"));
    QDir().mkpath(hvl(QString()));
    QByteArray index;
    // Records 1 to 11 are quizzes, with 1 to 3 Imported and the rest New. Record 12 is the New
    // "Lab 2" that select(f, 12) picks, and Ev-12.dat below shares its number.
    for (int k = 1; k <= 11; ++k)
        index += PalmIndexRecord(k, "Quiz " + QByteArray::number(k), k < 4 ? "Imported" : "New");
    index += PalmIndexRecord(12, "Lab 2", "New");
    writeBytes(hvl(QStringLiteral("EV-eval.dat")), index);
    writeBytes(hvl(QStringLiteral("Ev-12.dat")),
               "0,0,0,0,0,\"Lab 2\",0,9,0,5,0,\"10\",0,\"NUMBER\",0\r\n\"S105\",\"6\",\"a\",\"\"\r\n");
    QByteArray weeks;
    // There are eight lines; only k = 1 and 2 are marked Imported.
    for (int k = 1; k <= 8; ++k)
        weeks += QStringLiteral("\"06/09/%1\",\"%2\"\r\n").arg(k * 3, 2, 10, QLatin1Char('0')).arg(k < 3 ? "Imported" : "New").toLatin1();
    writeBytes(hvl(QStringLiteral("EV-att.dat")), weeks);
    frmHVLPalm &f = open();
    select(f, 12);
    pictures::Save(&f, QStringLiteral("hvl_palm"));
}

class PocketPictures : public HandheldWindowFixture<frmHVLPocket> {
protected:
    void SetUp() override
    {
        HandheldWindowFixture::SetUp();
        HandheldKind = 2;
        DateFormat = 5;
        // HVLuser.cfg in the program folder holds the quoted PPC path followed by CRLF. ppc()
        // builds each companion file under a fixed folder below that path.
        writeBytes(programFolder() + QStringLiteral("/HVLuser.cfg"), "\"" + dataPath("PPC").toUtf8() + "\"\r\n");
        QDir().mkpath(ppc(QString()));
    }
    QString ppc(const QString &name) const { return dataPath(QStringLiteral("PPC/Tessolin Transfer/HVLEV06/") + name); }
};

TEST_F(PocketPictures, TheEntryList)
{
    QByteArray list = "\"ID\"\r\n";
    // A quoted ID header, then eleven NUMBER rows and one LEVEL row with id 12, which is the one
    // selected.
    for (int k = 1; k <= 11; ++k)
        list += "\"" + QByteArray::number(k) + "\",\"Quiz " + QByteArray::number(k) + "\",\"0\",\"20061003\",\"NUMBER\"\r\n";
    list += "\"12\",\"Lab 2\",\"0\",\"20060919\",\"LEVEL\"\r\n";
    writeBytes(ppc(QStringLiteral("evlist.hvl")), list);
    writeBytes(ppc(QStringLiteral("evaluation-12.hvl")),
               "1,2,3,4,5,\"Lab 2\",7,\"20060919\",9,\"10\",11,\"LEVEL\",13\r\nS105,6,a,\"\"\r\n");
    QByteArray weeks = "\"Weeks\"";
    // Eight quoted values, each seven days after the last, follow the header on a single line with
    // no line ending.
    for (int k = 0; k < 8; ++k)
        weeks += ",\"" + QDate(2006, 9, 4).addDays(7 * k).toString(QStringLiteral("yyyyMMdd")).toLatin1() + "\"";
    writeBytes(ppc(QStringLiteral("attendance.hvl")), weeks);
    frmHVLPocket &f = open();
    select(f, 12);
    pictures::Save(&f, QStringLiteral("hvl_pocket"));
}

} // namespace
