// The Pocket PC exchange window on a copy of the evaluation class QZEV06
// (handheld_window_fixture.h), with the companion's transfer folder made by each test from
// HVLuser.cfg and small hand-made files.
#include "handheld_window_fixture.h"

#include "core/attendance_file.h"
#include "core/class_tables.h"
#include "core/dates.h"
#include "core/program_config.h"
#include "exchange/frmHVLPocket.h"
#include "platform/forms.h"
#include "platform/paths.h"
#include "platform/shell.h"

#include <QPointer>

using namespace QZ07_98;

namespace {

// An entry file: its thirteen heading items, then "number,mark,name,remark" lines.
QByteArray PocketEntryFile(const char *title, const char *date, const char *outOf, const char *type, const QByteArray &records)
{
    // The thirteen heading items are the numbers 1 to 13, except that items 6, 8, 10 and 12 carry
    // the quoted title, date, out-of and type. The records are appended as given, so each one must
    // end in its own CRLF. For example, ("Lab 2", "20061003", "40", "LEVEL") gives 1,2,3,4,5,"Lab
    // 2",7,"20061003",9,"40",11,"LEVEL",13 and then the records.
    return QByteArray("1,2,3,4,5,\"") + title + "\",7,\"" + date + "\",9,\"" + outOf + "\",11,\"" + type + "\",13\r\n" +
           records;
}

// One five-item line of the entry list: the quoted ID, the title, a third item of "0", the date
// and the type. The ID and title are written exactly as passed, so padding inside them reaches the
// window untouched.
QByteArray ListLine(const char *id, const char *title, const char *date = "20060905", const char *type = "NUMBER")
{
    return QByteArray("\"") + id + "\",\"" + title + "\",\"0\",\"" + date + "\",\"" + type + "\"\r\n";
}

} // namespace

// Each test opens its own frmHVLPocket on the class copy, and the tests write into the class
// folder only the transfer files they need.
class PocketExchange : public HandheldWindowFixture<frmHVLPocket> {
protected:
    void SetUp() override
    {
        HandheldWindowFixture::SetUp();
        // These are set before any test opens the window. A test that needs another date format
        // changes DateFormat after SetUp, as the attendance test does.
        HandheldKind = 2;
        DateFormat = 5;
        // HVLuser.cfg holds the quoted PPC data folder as its first item. The program takes its
        // transfer folder from this file, and the class folder below it is where ppc() points.
        writeBytes(programFolder() + QStringLiteral("/HVLuser.cfg"), "\"" + dataPath("PPC").toUtf8() + "\"\r\n");
        // Creating the class folder up front lets writeList, writeEntry and the week writes go
        // straight to their files.
        QDir().mkpath(ppc());
    }

    QString ppc(const QString &name = QString()) const
    {
        // With no name this gives the class folder itself with a trailing slash. Any name,
        // including one holding "..", is appended as it stands.
        return dataPath(QStringLiteral("PPC/Tessolin Transfer/HVLEV06/") + name);
    }
    // The class folder as the window's messages show it.
    QString shownFolder() const { return vb::ShownPath(dataPath(QStringLiteral("PPC/Tessolin Transfer/HVLEV06"))); }
    // The one-item "ID" line is the list's header. The entries come after it.
    void writeList(const QByteArray &entries) const { writeBytes(ppc(QStringLiteral("evlist.hvl")), "\"ID\"\r\n" + entries); }
    void writeEntry(const QString &id, const QByteArray &bytes) const
    {
        // The ID goes into the file name exactly as given, so " 012 " or "../.." produce the
        // matching odd file names.
        writeBytes(ppc(QStringLiteral("evaluation-") + id + QStringLiteral(".hvl")), bytes);
    }
};

// --- Opening ---------------------------------------------------------------------------------

TEST_F(PocketExchange, FramesShowWhatCanBeRead)
{
    // The reply field is the ReplyCode the test expects once the window opens. The table below
    // runs 3 with no configuration or no lists, 2 for the entry list alone, 1 for the week list
    // alone and 0 for both.
    struct Case {
        const char *name;
        bool config, list, weeks;
        bool entries, attendance;
        int reply;
    };
    const Case cases[] = {
        {"no HVLuser.cfg, though the files are there", false, true, true, false, false, 3},
        {"neither list", true, false, false, false, false, 3},
        {"the entry list only", true, true, false, true, false, 2},
        {"the week list only", true, false, true, false, true, 1},
        {"both lists", true, true, true, true, true, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with none of the three files, so nothing from the previous case can
        // leak into it.
        QFile::remove(programFolder() + QStringLiteral("/HVLuser.cfg"));
        QFile::remove(ppc(QStringLiteral("evlist.hvl")));
        QFile::remove(ppc(QStringLiteral("attendance.hvl")));
        if (c.config)
            writeBytes(programFolder() + QStringLiteral("/HVLuser.cfg"), dataPath("PPC").toUtf8() + "\r\n");
        if (c.list)
            writeList(ListLine("1", "Lab 2"));
        if (c.weeks)
            writeBytes(ppc(QStringLiteral("attendance.hvl")), "\"Weeks\"\r\n\"20060911\"\r\n");
        frmHVLPocket &f = open();
        EXPECT_EQ(ReplyCode, c.reply);
        EXPECT_EQ(shown(f.fraPalmEntries), c.entries);
        EXPECT_EQ(shown(f.fraNoPalmEntries), !c.entries);
        EXPECT_EQ(shown(f.fraPalmAttend), c.attendance);
        EXPECT_EQ(shown(f.fraNoPalmAttend), !c.attendance);
        EXPECT_EQ(f.Caption(), "Tessolin 2007 HVL for Pocket PC Handhelds - " + ClassHeading);
        EXPECT_EQ(f.pnlPalm->Caption(), " Tessolin HVL for Pocket PC Handhelds");
        // No case pops a message box on opening, not even the case with no configuration file.
        EXPECT_TRUE(shownBoxTitles().isEmpty());
        // Back followed by unloading means the next case opens a fresh window that reads the files
        // again.
        ui::Click(f.cmdPalmBack);
        vb::UnloadByName(QStringLiteral("frmHVLPocket"));
    }
}

TEST_F(PocketExchange, WithoutTheConfigurationTheSetupButtonStillRuns)
{
    QFile::remove(programFolder() + QStringLiteral("/HVLuser.cfg"));
    frmHVLPocket &f = open();
    EXPECT_TRUE(shown(f.fraNoPalmEntries));
    EXPECT_TRUE(shown(f.fraNoPalmAttend));
    EXPECT_EQ(f.cmdVorq2PPC->Caption(), "Setup your Pocket PC");
    EXPECT_EQ(f.fraVorq2PPCClasses->Caption(), "Setup your Pocket PC");
    EXPECT_EQ(f.lblNoPalmEntries2->Caption(),
              "If you have not already done so,\n\n   - Click on 'Setup your Pocket PC'.\n"
              "   - Select classes to transfer to your Pocket PC through ActiveSync.\n"
              "   - Enter assessment and/or attendance data on the Pocket PC\n"
              "   - Transfer that data back to your computer through ActiveSync.\n"
              "   - Return to this screen to transfer the data to Tessolin.");

    // With shell starts made to fail, the setup button must still copy DataRoot to the clipboard
    // and then report HVL Host.exe in the program folder as unavailable.
    vb::ShellRecorder::FailStarts(true);
    answerBoxes({vb::vbOK});
    ui::Click(f.cmdVorq2PPC);
    EXPECT_EQ(vb::Clipboard::GetText(), DataRoot);
    EXPECT_EQ(shownBoxTitles(), QStringList({"CAN'T FIND PROGRAM"}));
    EXPECT_EQ(shownBoxTexts().value(0),
              "Sorry, " + vb::ShownPath(programFolder() + QStringLiteral("/HVL Host.exe")) + " is not available.");
    vb::ShellRecorder::FailStarts(false);

    // The calls recorded by the failed attempt are cleared, so the count below covers only the
    // second click.
    vb::ShellRecorder::ClearCalls();
    // An empty HVL Host.exe in the program folder is enough for the button to start it. Exactly
    // one start is expected, aimed at that file.
    writeBytes(programFolder() + QStringLiteral("/HVL Host.exe"), QByteArray());
    ui::Click(f.cmdVorq2PPC);
    ASSERT_EQ(vb::ShellRecorder::Calls().size(), 1);
    EXPECT_TRUE(vb::ShellRecorder::Calls()[0].target.endsWith(QStringLiteral("HVL Host.exe")));
}

TEST_F(PocketExchange, TheListShows250EntriesAndIsReadAgainOnEachActivation)
{
    // The first entry has a padded ID and title and the type Level. It is followed by IDs 102 to
    // 351, which makes 251 entries in all. The grid keeps only 250 of them, so 351 is dropped.
    QByteArray entries = ListLine(" 7 ", "  Lab 2 ", "20061003", "Level");
    for (int k = 2; k <= 251; ++k)
        entries += ListLine(QByteArray::number(100 + k).constData(), "Quiz");
    writeList(entries);
    writeBytes(ppc(QStringLiteral("attendance.hvl")), "\"20060911\"\r\n");
    writeEntry(QStringLiteral("7"), PocketEntryFile("Lab 2", "20061003", "40", "LEVEL", "S105,3,a,\"\"\r\n"));
    frmHVLPocket &f = open();
    vb::MSGrid *g = f.grdPalmStatus;
    // The grid has a heading row plus 250 entry rows. Row r for r of 2 or more holds ID 100 + r,
    // so row 250 shows "350".
    ASSERT_EQ(g->Rows(), 251);
    EXPECT_EQ(g->Cols(), 5);
    EXPECT_EQ(f.ListedEntryCount, 250);
    // With nine rows visible, the grid scrolls to the last entries: 250 - 9 + 1 = 242.
    EXPECT_EQ(g->TopRow(), 242);
    // The expected height is nine entry rows, each with a one-pixel gridline, plus two pixels of
    // border and the heading row.
    EXPECT_EQ(vb::HeightOf(g), (vb::TwipsPerPixel + g->RowHeight(1)) * 9 + 2 * vb::TwipsPerPixel + g->RowHeight(0));
    const QStringList headings = {"ID", " Title", "Date", "Type", ""};
    // The shown ID keeps its padding. The title is trimmed and given one leading space, 20061003
    // shows as " Oct. 3", and the type shows as listed.
    const QStringList first = {" 7 ", " Lab 2", " Oct. 3", "Level", ""};
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(g->TextAt(0, c), headings[c]);
        EXPECT_EQ(g->TextAt(1, c), first[c]);
    }
    EXPECT_EQ(g->TextAt(250, 0), "350");

    // A pressed entry shows its out-of and proposes the entry of its title.
    g->SetTopRow(1);
    select(f, 1);
    // The file name is built from the trimmed ID. The out-of of 40 comes from the entry file's
    // heading, not from the list.
    EXPECT_EQ(f.SelectedEntryFile, "evaluation-7.hvl");
    EXPECT_EQ(f.lblStep2->Caption(), "For:  Lab 2, please check...");
    EXPECT_EQ(f.lblOutOfVal->Caption(), "40");
    // The class copy already holds a "Lab 2" entry, and the test expects index 3 to be proposed
    // for the update.
    EXPECT_EQ(f.UpdateEntryIndex, 3);
    EXPECT_TRUE(shown(f.lblUpdate));

    // Coming back: the lists are read again and nothing is proposed until an entry is pressed.
    f.Hide();
    writeList(ListLine("7", "Lab 2") + ListLine("8", "Quiz 8"));
    // Both week dates sit on one line, and both are still listed.
    writeBytes(ppc(QStringLiteral("attendance.hvl")), "\"20060911\",\"20060918\"\r\n");
    f.Show();
    ui::Settle();
    EXPECT_EQ(f.ListedEntryCount, 2);
    EXPECT_EQ(f.WeekCount, 2);
    EXPECT_EQ(f.lstPPCAttend->ListCount(), 2);
    // The activation clears the pressed row and the proposed update.
    EXPECT_EQ(f.SelectedRow, 0);
    EXPECT_EQ(f.UpdateEntryIndex, 0);
    EXPECT_FALSE(shown(f.lblUpdate));
    // Picking a category and a block leaves no update proposed but enables the import. The file
    // name chosen before the hide is still held.
    ui::Pick(f.cboPalm_Cat, QStringLiteral("Assign"));
    ui::Pick(f.cboPalm_Block, 0);
    EXPECT_FALSE(shown(f.lblUpdate));
    EXPECT_TRUE(f.cmdGetIt->isEnabled());
    EXPECT_EQ(f.SelectedEntryFile, "evaluation-7.hvl");
}

// --- Importing -------------------------------------------------------------------------------

TEST_F(PocketExchange, AnEntryImportedTwiceIsOfferedAsAnUpdate)
{
    // This is set before the import. The marks expected further down are read with this setting in
    // place.
    ZeroMarkChoice = 0;
    writeList(ListLine(" 012 ", "Field Trip", "20051120"));
    // The out-of is empty, which the window shows as 100. The third line holds two records, and
    // the lower-case "s104" still reaches Chen. S106 (Gorman) is the student the next box reports
    // as missing.
    writeEntry(QStringLiteral("012"), PocketEntryFile("Field Trip", "20051120", "", "number",
                                                "\"S105\",\"0\",\"Abernathy-Quinn, I.\",\"good\"\r\n"
                                                "\"S101\",\"NM\",\"Fitzgerald-Moss, K.\",\"\"\r\n"
                                                "\"s104\",\"\",\"Chen, Lily\",\"away\",S103,37.5,\"Bell, Noah\",\"\"\r\n"
                                                "\"S106\",\"20\",\"Gorman, Pat\",\"\"\r\n"));
    frmHVLPocket &f = open();
    select(f, 1);
    EXPECT_EQ(f.lblOutOfVal->Caption(), "100");
    ui::Pick(f.cboPalm_Cat, QStringLiteral("Assign"));
    import(f, {vb::vbOK, vb::vbOK});
    // The import appends the new entry after the seven the class copy holds.
    ASSERT_EQ(EntryCount, 8);
    EXPECT_EQ(shownBoxTitles(), QStringList({"MISSING NAMES", "Import from HVL"}));
    // The box shows the ID as 12, without padding or the leading zero, while the file code keeps
    // "012".
    EXPECT_EQ(shownBoxTexts().value(0), "Field Trip  (ID: 12 - File Code: evaluation-012.hvl) contains data for the "
                                        "following 'missing' student(s):\n\n  -> Gorman, Pat (S106)\n\nPlease check "
                                        "your class lists in both locations.");
    EXPECT_EQ(shownBoxTexts().value(1), " Field Trip has been created.\n\n   Mark Set: Science\n   Entry: 8");
    // Nothing marks the entry: the list stays as it was read.
    EXPECT_EQ(f.grdPalmStatus->TextAt(1, 4), "");
    EXPECT_FALSE(f.cmdGetIt->isEnabled());

    // The second import asks only whether to update the entry of the first.
    vb::BoxScript::ClearShown();
    // The second file changes only Bell's mark, and its out-of is "0".
    writeEntry(QStringLiteral("012"), PocketEntryFile("Field Trip", "20051120", "0", "NUMBER", "S103,12,\"Bell, Noah\",again\r\n"));
    select(f, 1);
    // The entry made by the first import now carries the title, so it is the one proposed.
    EXPECT_EQ(f.UpdateEntryIndex, 8);
    import(f, {vb::vbYes, vb::vbOK});
    ASSERT_EQ(shownBoxTitles(), QStringList({"UPDATE Field Trip?", "Import from HVL"}));
    EXPECT_TRUE(shownBoxTexts().value(0).contains(
        QStringLiteral("\n\nDo you want to update Field Trip with data from the PocketPC?\n\n")));
    EXPECT_TRUE(shownBoxTexts().value(1).endsWith(QStringLiteral("has been updated.\n\n   Mark Set: Science\n   Entry: 8")));

    // The saved mark set read back: the date in its own year, the marks of both imports.
    LoadMarkFile(1);
    ASSERT_EQ(EntryCount, 8);
    EXPECT_EQ(EntryTitles[8], "Field Trip");
    EXPECT_EQ(EntryDates[8], "2005 11 20");
    EXPECT_FLOAT_EQ(EntryOutOf[8], 100);
    EXPECT_EQ(EntryCategories[8], "Assign");
    const struct {
        int student;
        float mark;
    } marks[] = {{Abernathy, -1}, {Fitzgerald, 0}, {Chen, 0}, {Bell, 12}, {Gorman, 0}};
    for (const auto &m : marks) {
        SCOPED_TRACE(m.student);
        EXPECT_FLOAT_EQ(Raw(8, m.student), m.mark);
    }
    // Remarks are indexed as entry * StudentStride + student. Chen's "away" stays in place, since
    // the second import carried no remark for Chen.
    EXPECT_EQ(EntryRemarks[8 * StudentStride + Chen], "away");
    EXPECT_EQ(EntryRemarks[8 * StudentStride + Bell], "again");
}

TEST_F(PocketExchange, AnIdBeyondAnyNumberIsShownAsListedAndTheEntryIsMade)
{
    // The ID names the file and shows in the box of missing names; as a number it is beyond any.
    const char *id = "&HFFFFFFFFFFFFFFFF";
    // The same ID string is used for the list line and for the entry file name.
    writeList(ListLine(id, "Lab 9"));
    writeEntry(QString::fromLatin1(id),
               PocketEntryFile("Lab 9", "20061003", "10", "NUMBER", "S105,7,a,\"\"\r\nS106,5,\"Gorman, Pat\",\"\"\r\n"));
    frmHVLPocket &f = open();
    select(f, 1);
    import(f, {vb::vbOK, vb::vbOK});
    // Gorman's record in the file again brings up the missing-names box before the completion box.
    ASSERT_EQ(shownBoxTitles(), QStringList({"MISSING NAMES", "Import from HVL"}));
    EXPECT_TRUE(shownBoxTexts().value(0).startsWith(
        QStringLiteral("Lab 9  (ID: &HFFFFFFFFFFFFFFFF - File Code: evaluation-&HFFFFFFFFFFFFFFFF.hvl) contains")));
    LoadMarkFile(1);
    ASSERT_EQ(EntryCount, 8);
    EXPECT_EQ(EntryTitles[8], "Lab 9");
    // Abernathy's 7 from the file was stored under entry 8.
    EXPECT_FLOAT_EQ(Raw(8, Abernathy), 7);
}

TEST_F(PocketExchange, GradeTypesDecideHowMarksAreRead)
{
    struct Case {
        const char *type;
        float abernathy, fitzgerald, chen, diaz;
        // The Letter case expects the unknown-codes box, which needs one extra OK before the
        // completion box.
        const char *unknown; // the unknown codes listed, or nullptr for no such box
    };
    // LEVEL marks are numbers: a code gives no mark and is never listed. The LETTER code of the
    // level worth 0 ("f") is a mark of zero, not "no mark".
    const Case cases[] = {
        {"LEVEL", 3, 0, 0, 0, nullptr},
        {"Letter", 0, 75, -1, 0, "3, Z"},
        {"Grade", 3, 0, 0, 0, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        // The saved mark set is restored, so each case appends its entry again as number 8.
        restoreMarkFile();
        writeList(ListLine("4", "Poster", "20070115", c.type));
        writeEntry(QStringLiteral("4"), PocketEntryFile("Poster", "20070115", "10", c.type,
                                                  "S105,3,a,\"\"\r\nS101,b,b,\"\"\r\nS104,f,c,\"\"\r\nS102,Z,d,\"\"\r\n"));
        frmHVLPocket &f = open();
        select(f, 1);
        if (c.unknown)
            import(f, {vb::vbOK, vb::vbOK});
        else
            import(f, {vb::vbOK});
        ASSERT_EQ(EntryCount, 8);
        EXPECT_EQ(shownBoxTitles().contains(QStringLiteral("UNKNOWN CODES for GRADES or LEVELS")), c.unknown != nullptr);
        if (c.unknown)
            EXPECT_TRUE(shownBoxTexts().value(0).contains(QStringLiteral("\n\nUnknown Codes: ") + c.unknown + "\n\n"));
        EXPECT_FLOAT_EQ(Raw(8, Abernathy), c.abernathy);
        EXPECT_FLOAT_EQ(Raw(8, Fitzgerald), c.fitzgerald);
        EXPECT_FLOAT_EQ(Raw(8, Chen), c.chen);
        EXPECT_FLOAT_EQ(Raw(8, Diaz), c.diaz);
        // Unloading the window makes the next case read the entry files with the new type.
        vb::UnloadByName(QStringLiteral("frmHVLPocket"));
    }
}

TEST_F(PocketExchange, AnEntryFileThatCannotBeReadChangesNothing)
{
    // Entry 5 has a file that is cut short, entry 6 has no file, and "../.." would name a file
    // outside the class folder.
    writeList(ListLine("5", "Lab 2") + ListLine("6", "Gone") + ListLine("../..", "Outside"));
    // The second record stops after two items, which leaves the file cut inside a record.
    writeEntry(QStringLiteral("5"), PocketEntryFile("Lab 2", "20061003", "50", "NUMBER", "S105,1,a,\"\"\r\nS101,2\r\n"));
    // The file an ID leading out of the folder would name.
    writeBytes(dataPath(QStringLiteral("PPC/evaluation-.hvl")),
               PocketEntryFile("Outside", "20061003", "30", "NUMBER", "S105,1,a,\"\"\r\n"));
    frmHVLPocket &f = open();

    // Read to its out-of when pressed, cut inside a record at the import.
    select(f, 1);
    // The heading is whole, so the out-of is still read when the row is pressed. Only the full
    // read at the import fails.
    EXPECT_EQ(f.lblOutOfVal->Caption(), "50");
    import(f, {vb::vbYes, vb::vbOK});
    EXPECT_EQ(shownBoxTitles(), QStringList({"UPDATE Lab 2?", "UNABLE TO IMPORT DATA FILE"}));
    EXPECT_EQ(shownBoxTexts().value(1),
              "Sorry!\n\n Lab 2 cannot be imported because its file is either missing, damaged or has mixed data "
              "types (e.g. numbers and characters)\n\nPlease check the data on your Pocket PC\u00AE Handheld and/or the "
              "file, [evaluation-5.hvl] in the path: " +
                  shownFolder() + QDir::separator());
    // The failed read leaves everything untouched: no entry is added, Lab 2's mark stays as it
    // was, and the mark set is not flagged as changed.
    EXPECT_EQ(EntryCount, 7);
    EXPECT_EQ(CurrentEntry, 7);
    EXPECT_FLOAT_EQ(Raw(3, Abernathy), 8);
    EXPECT_EQ(MarkSetChanged, 0);

    // Missing, or named outside the folder, when pressed: the import button keeps its state.
    const struct {
        int row;
        const char *file;
    } pressed[] = {{2, "evaluation-6.hvl"}, {3, "evaluation-../...hvl"}};
    for (const auto &p : pressed) {
        SCOPED_TRACE(p.file);
        // Pressing the readable row 1 first enables the import button. The check that follows
        // shows that a bad row does not disable it.
        select(f, 1);
        EXPECT_TRUE(f.cmdGetIt->isEnabled());
        vb::BoxScript::ClearShown();
        answerBoxes({vb::vbOK});
        select(f, p.row);
        EXPECT_EQ(shownBoxTitles(), QStringList({"UNABLE TO IMPORT DATA FILE"}));
        EXPECT_EQ(shownBoxTexts().value(0), "Sorry!\n\n" + f.SelectedTitle +
                                                " cannot be imported because its file is either missing or "
                                                "damaged.\n\nPlease check the file, [" +
                                                p.file + "] in the path: " + shownFolder());
        EXPECT_EQ(f.lblOutOfVal->Caption(), "---");
        EXPECT_EQ(f.lblStep2->Caption(), "Check the following information.");
        EXPECT_TRUE(f.cmdGetIt->isEnabled());
    }
}

// --- Attendance weeks ------------------------------------------------------------------------

TEST_F(PocketExchange, AWeekIsImportedIntoTheMonthsAndSaved)
{
    // The list holds a "Weeks" header and four eight-character items. The third item, "..\..\ab",
    // is listed like any date, and WeekKeys is 1-based, so list row r has key WeekKeys[r + 1].
    writeBytes(ppc(QStringLiteral("attendance.hvl")),
               "\"Weeks\",\"20060930\",\"..\\..\\ab\",\"20061009\",\"20061016\"\r\n");
    // A week of 400 days, and one with a code no table holds.
    writeBytes(ppc(QStringLiteral("att-20061016.hvl")),
               "1,2,3,\"20061016\",5\r\nS104,L,x\r\nS101,\"" + QByteArray(400, 'A') + "\",x\r\n");
    // Chen, Gorman and an unknown S999 have records here. The week starts on the last day of
    // September.
    writeBytes(ppc(QStringLiteral("att-20060930.hvl")),
               "1,2,3,\"20060930\",5\r\n\"s104\",\"AL...\",x\r\n\"S106\",\"LA\",x\r\n\"S999\",\"A\",x\r\n");
    // This file is what "..\..\ab" would reach from the class folder. The refusal below shows it
    // is never read.
    writeBytes(dataPath(QStringLiteral("PPC/att-..\\..\\ab.hvl")), "1,2,3,\"20060911\",5\r\nS101,A,x\r\n");
    // Gorman's October is cleared, so the October expected later is built entirely by the import.
    AttendanceDays[10 * StudentStride + Gorman].clear();
    DateFormat = 1;

    frmHVLPocket &f = open();
    ASSERT_EQ(f.WeekCount, 4);
    ASSERT_EQ(f.lstPPCAttend->ListCount(), 4);
    FormattedDate.clear();
    // The expected list text comes from the same formatter the window uses, so the test holds for
    // any DateFormat.
    FormatDateForDisplay(QStringLiteral("20061009"), 0);
    EXPECT_EQ(f.lstPPCAttend->List(2), FormattedDate);
    EXPECT_FALSE(f.cmdGetAttend->isEnabled());
    ui::Pick(f.lstPPCAttend, 0);
    EXPECT_TRUE(f.cmdGetAttend->isEnabled());
    answerBoxes({vb::vbOK});
    ui::Click(f.cmdGetAttend);
    ASSERT_EQ(shownBoxTitles(), QStringList({"IMPORT ATTENDANCE"}));
    FormattedDate.clear();
    FormatDateForDisplay(QStringLiteral("20060930"), 0);
    EXPECT_EQ(shownBoxTexts().value(0), "Attendance data for the week of " + FormattedDate + " has been imported.");
    // The import saves at once and leaves no pending attendance changes.
    EXPECT_EQ(AttendanceChanges, 0);

    // A week leading out of the folder, a missing week file and a damaged one import nothing.
    const QString before = AttendanceDays[9 * StudentStride + Fitzgerald];
    const QString october = AttendanceDays[10 * StudentStride + Chen];
    for (int row : {1, 2, 3}) {
        SCOPED_TRACE(row);
        vb::BoxScript::ClearShown();
        answerBoxes({vb::vbOK});
        ui::DblPick(f.lstPPCAttend, row);
        // The box shows the raw week key, not the formatted date.
        const QString week = f.WeekKeys[row + 1];
        EXPECT_EQ(shownBoxTitles(), QStringList({"UNABLE TO IMPORT ATTENDANCE"}));
        EXPECT_EQ(shownBoxTexts().value(0), "Sorry!\n\nAttendance data for the week of " + week +
                                                " cannot be imported because its file is either missing or "
                                                "damaged.\n\nPlease check the file, [" +
                                                vb::ShownPath(ppc(QStringLiteral("att-") + week + ".hvl")) + "]");
    }
    // After the three refusals, neither month has been touched, not even partly by the file of 400
    // codes.
    EXPECT_EQ(AttendanceDays[9 * StudentStride + Fitzgerald], before);
    EXPECT_EQ(AttendanceDays[10 * StudentStride + Chen], october);

    // The attendance file read back: 30 September runs into 1 October, also for a deleted student.
    ClearAttendanceTables();
    LoadAttendance();
    ASSERT_EQ(AttendanceLoaded, 1);
    // Day 30 is position 29. "AL..." puts A on 30 September and "L..." on 1 to 4 October.
    EXPECT_EQ(AttendanceDays[9 * StudentStride + Chen].mid(29, 1), "A");
    EXPECT_EQ(AttendanceDays[10 * StudentStride + Chen].left(4), "L...");
    EXPECT_EQ(AttendanceDays[9 * StudentStride + Gorman].mid(29, 1), "L");
    // Gorman's "LA" runs over into 1 October, and the rest of October is padded to 31 days with
    // dots.
    EXPECT_EQ(AttendanceDays[10 * StudentStride + Gorman], QStringLiteral("A") + QString(30, u'.'));

    // The Palm window's grid only enables the import.
    f.lstPPCAttend->SetListIndex(-1);
    EXPECT_FALSE(f.cmdGetAttend->isEnabled());
    f.grdPalmAttend_MouseDown();
    EXPECT_TRUE(f.cmdGetAttend->isEnabled());
    vb::BoxScript::ClearShown();
    ui::Click(f.cmdGetAttend);
    EXPECT_TRUE(shownBoxTitles().isEmpty());
}

// --- Back ----------------------------------------------------------------------------------------

TEST_F(PocketExchange, BackWritesThePocketPcSummary)
{
    frmHVLPocket &f = open();
    // A QPointer turns null if the window is deleted, so the check accepts a window that was
    // either deleted or hidden.
    const QPointer<frmHVLPocket> left = &f;
    ui::Click(f.cmdPalmBack);
    // Back unloads the window.
    EXPECT_TRUE(!left || !left->isVisible());
    // Back writes the Pocket PC summary into the class folder under the class code and year, and
    // writes no Palm summary.
    EXPECT_TRUE(QFile::exists(ppc(QStringLiteral("PPCMarksEV06.XFR"))));
    EXPECT_FALSE(QFile::exists(dataPath(QStringLiteral("EV-HVL/PalmMarksEV06.XFR"))));
}

// --- Pictures ----------------------------------------------------------------------------------
