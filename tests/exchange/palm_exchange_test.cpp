// The Palm OS exchange window on a copy of the evaluation class QZEV06 (handheld_window_fixture.h),
// with the companion folder EV-HVL made by each test from small hand-made files.
#include "handheld_window_fixture.h"

#include "core/attendance_file.h"
#include "core/class_tables.h"
#include "core/dates.h"
#include "core/program_config.h"
#include "exchange/frmHVLPalm.h"
#include "platform/shell.h"

using namespace QZ07_98;

namespace {

// Builds one fixed-width index record of 89 bytes: the id as 4 bytes, lowest byte first, then the
// title padded to 40, the month to 15, the day to 2, four filler bytes, the type to 10, the status
// to 12 and two tail bytes. leftJustified pads but never cuts, so a longer field would shift every
// later offset. For id 106 the first four bytes are 0x6A, 0, 0, 0.
QByteArray IndexRecord(int32_t id, const char *title, const char *month = "9", const char *day = "5",
                       const char *type = "NUMBER", const char *status = "New")
{
    QByteArray r;
    for (int i = 0; i < 4; ++i)
        r.append(char((uint32_t(id) >> (8 * i)) & 0xFF));
    // The widths fix the offsets the tests read back: 4 + 40 puts the month at 44, then the day at
    // 59, the filler at 61, the type at 65, the status at 75 and the tail at 87.
    r += QByteArray(title).leftJustified(40, ' ') + QByteArray(month).leftJustified(15, ' ') +
         QByteArray(day).leftJustified(2, ' ') + QByteArray("ab\x01\x02", 4) + QByteArray(type).leftJustified(10, ' ') +
         QByteArray(status).leftJustified(12, ' ') + QByteArray("\x03\x04", 2);
    return r;
}

// An entry file: its heading items, then "number,mark,name,remark" lines.
QByteArray EntryFile(const char *title, const char *month, const char *outOf, const char *type, const QByteArray &records)
{
    // The heading line has fifteen comma-separated items: the title is the sixth, the month the
    // eighth, the out-of the twelfth and the type the fourteenth. The day item is always 5, which
    // is why imported dates end in 05 whatever day the index record gives. The records are
    // appended unchanged, so a test can cut a record short to make the file fail.
    return QByteArray("0,0,0,0,0,\"") + title + "\",0," + month + ",0,5,0,\"" + outOf + "\",0,\"" + type + "\",0\r\n" +
           records;
}

} // namespace

// Adds helpers that write the companion folder EV-HVL inside the fixture's data path, so each test
// builds only the files its case needs.
class PalmExchange : public HandheldWindowFixture<frmHVLPalm> {
protected:
    void SetUp() override
    {
        // The base setup runs first and HandheldKind is set after it, so this is the value in
        // force when a test opens the window.
        HandheldWindowFixture::SetUp();
        HandheldKind = 1;
    }

    // With no name this yields the folder itself, which makeFolder creates and the first test
    // removes.
    QString hvl(const QString &name = QString()) const { return dataPath(QStringLiteral("EV-HVL/") + name); }
    void makeFolder() const { QDir().mkpath(hvl()); }
    // Each writer creates the folder first, so it works whether or not the test called makeFolder.
    void writeIndex(const QByteArray &bytes) const
    {
        makeFolder();
        writeBytes(hvl(QStringLiteral("EV-eval.dat")), bytes);
    }
    void writeEntry(int id, const QByteArray &bytes) const
    {
        makeFolder();
        // The file name has a lower-case v and the decimal id: id 31 gives Ev-31.dat, the name the
        // missing-names box quotes.
        writeBytes(hvl(QStringLiteral("Ev-%1.dat").arg(id)), bytes);
    }
    // Returns the raw index bytes, so tests can check single fields by offset after an import.
    QByteArray index() const { return readBytes(hvl(QStringLiteral("EV-eval.dat"))); }
};

// --- Opening ---------------------------------------------------------------------------------

TEST_F(PalmExchange, FramesShowWhatCanBeRead)
{
    // folder and weeks choose which files to create; entries and attendance give the frames
    // expected to show.
    struct Case {
        const char *name;
        bool folder, weeks;
        bool entries, attendance;
    };
    const Case cases[] = {
        {"no companion folder", false, false, false, false},
        {"folder, no index: an empty one", true, false, true, false},
        {"folder, index and week list", true, true, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with no folder, so it never sees files left by the case before.
        QDir(hvl()).removeRecursively();
        if (c.folder)
            makeFolder();
        if (c.weeks)
            writeBytes(hvl(QStringLiteral("EV-att.dat")), "\"06/09/11\",\"New\"\r\n");
        frmHVLPalm &f = open();
        EXPECT_EQ(shown(f.fraPalmEntries), c.entries);
        EXPECT_EQ(shown(f.fraNoPalmEntries), !c.entries);
        EXPECT_EQ(shown(f.fraPalmAttend), c.attendance);
        EXPECT_EQ(shown(f.fraNoPalmAttend), !c.attendance);
        // With a folder but no index, opening writes an index file, so whether the file exists
        // depends on the folder alone.
        EXPECT_EQ(QFile::exists(hvl(QStringLiteral("EV-eval.dat"))), c.folder);
        if (c.entries)
            EXPECT_EQ(f.grdPalmStatus->Rows(), 1);
        EXPECT_EQ(f.Caption(), "Tessolin 2007 HVL for Palm OS Handhelds - " + ClassHeading);
        EXPECT_EQ(f.pnlPalm->Caption(), " Tessolin HVL for Palm OS Handhelds");
        // Clicking Back and then unloading means the next case gets a freshly loaded window.
        ui::Click(f.cmdPalmBack);
        vb::UnloadByName(QStringLiteral("frmHVLPalm"));
    }
}

TEST_F(PalmExchange, TheListShowsValidRecordsNumberedFromOne)
{
    QByteArray bytes;
    // Every fifth record gets id 0, so k = 5, 10 and 15 are dropped, leaving 12 of 15; with the
    // heading row that makes 13 rows.
    for (int k = 1; k <= 15; ++k)
        bytes += IndexRecord(k % 5 == 0 ? 0 : 100 + k, QStringLiteral("Quiz %1").arg(k).toLatin1().constData(), "10",
                             "3");
    writeIndex(bytes);
    DateFormat = 5;
    frmHVLPalm &f = open();
    ASSERT_EQ(f.grdPalmStatus->Rows(), 13);
    EXPECT_EQ(f.ListedEntryCount, 12);
    EXPECT_EQ(f.grdPalmStatus->TopRow(), 4);
    EXPECT_EQ(f.grdPalmStatus->TextAt(12, 0), "12");
    // Row 5 holds Quiz 6, not Quiz 5, because record 5 was skipped, so its id is 106. With
    // DateFormat 5, month 10 and day 3 show as " Oct. 3". Titles and dates carry a leading space.
    EXPECT_EQ(f.grdPalmStatus->TextAt(5, 1), " Quiz 6");
    EXPECT_EQ(f.grdPalmStatus->TextAt(5, 2), " Oct. 3");
    EXPECT_EQ(f.grdPalmStatus->TextAt(5, 4), "New");
    EXPECT_EQ(f.ListedEntryIds[5], 106);
}

TEST_F(PalmExchange, AnIndexMonthThatIsNoMonthListsTheEntryWithoutADateAndItImportsWhole)
{
    // The month field holds 15 characters of the companion's: the longest "&H" number it holds,
    // a month beyond 12, a word and nothing; the entry's own file gives the date it is stored with.
    const char *const months[] = {"&HFFFFFFFFFFFFF", "13", "Sept", ""};
    // Each pass unloads the window and restores the mark file, so the previous pass's import does
    // not leave an eighth entry behind.
    for (const char *month : months) {
        SCOPED_TRACE(month);
        vb::UnloadByName(QStringLiteral("frmHVLPalm"));
        restoreMarkFile();
        writeIndex(IndexRecord(3, "Lab 3", month, "5"));
        writeEntry(3, EntryFile("Lab 3", "9", "10", "NUMBER", "\"S105\",\"6\",\"a\",\"\"\r\n"));
        // Listing shows no box: a box the test does not answer fails it.
        frmHVLPalm &f = open();
        ASSERT_EQ(f.ListedEntryCount, 1);
        EXPECT_EQ(f.grdPalmStatus->TextAt(1, 1), " Lab 3");
        // A month that is no month leaves the date cell as a single space, yet the entry is still
        // listed.
        EXPECT_EQ(f.grdPalmStatus->TextAt(1, 2), " ");
        select(f, 1);
        import(f, {vb::vbOK});
        // Only the completion box appears: neither opening nor selecting raised one.
        EXPECT_EQ(shownBoxTitles(), QStringList({"Import from HVL"}));
        LoadMarkFile(1);
        ASSERT_EQ(EntryCount, 8);
        EXPECT_EQ(EntryTitles[8], "Lab 3");
        // The stored date comes from the entry file's month 9 and its fixed day 5, not from the
        // index.
        EXPECT_EQ(EntryDates[8], "2006 09 05");
        EXPECT_FLOAT_EQ(Raw(8, Abernathy), 6);
    }
}

// --- The choices -----------------------------------------------------------------------------

TEST_F(PalmExchange, TheTitleProposesTheLastSingleSectionEntry)
{
    // Entry files exist for both rows, so selecting either row reads an out-of.
    writeIndex(IndexRecord(1, "Lab 2") + IndexRecord(2, "Unit 9"));
    writeEntry(1, EntryFile("Lab 2", "9", "40", "NUMBER", "\"S101\",\"5\",\"x\",\"\"\r\n"));
    writeEntry(2, EntryFile("Unit 9", "9", "", "NUMBER", "\"S101\",\"5\",\"x\",\"\"\r\n"));
    struct Case {
        const char *name;
        std::function<void()> change;
        int row;
        int proposed;
    };
    // Case one proposes entry 3, the Lab 2 of the loaded set. Case two retitles entry 7 as "lab 2
    // " in the same term and category, and the later entry wins despite the case and the trailing
    // space. Case three gives entry 3 two sections, which rules it out. Case four's Unit 9 matches
    // nothing.
    const Case cases[] = {
        {"the one entry of that title", [] {}, 1, 3},
        {"the later of two equal entries",
         [] {
             EntryTitles[7] = QStringLiteral("lab 2 ");
             EntryTerms[7] = QStringLiteral("T1");
             EntryCategories[7] = QStringLiteral("Assign");
         },
         1, 7},
        {"never an entry of several sections", [] { EntrySectionCounts[3] = 2; }, 1, 0},
        {"no entry of that title", [] {}, 2, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Reloading on each pass undoes the change the previous case made to the tables.
        LoadMarkFile(1);
        c.change();
        frmHVLPalm &f = open();
        select(f, c.row);
        EXPECT_EQ(f.UpdateEntryIndex, c.proposed);
        EXPECT_EQ(shown(f.lblUpdate), c.proposed > 0);
        EXPECT_TRUE(f.cmdGetIt->isEnabled());
        // Row 1 shows its entry file's out-of of 40; row 2's empty out-of shows as 100.
        EXPECT_EQ(f.lblOutOfVal->Caption(), c.row == 1 ? "40" : "100");
        if (c.proposed > 0) {
            EXPECT_EQ(f.lblUpdate->Caption(), QStringLiteral("Update Entry %1 in").arg(c.proposed));
            EXPECT_EQ(f.lblUpdate2->Caption(), "Science");
            // Both proposals show category Assign, term T1 (compared in capitals) and weight 1.
            EXPECT_EQ(f.cboPalm_Cat->Text(), "Assign");
            EXPECT_EQ(f.cboPalm_Block->Text().toUpper(), "T1");
            EXPECT_EQ(f.txtPalm_Wt->Text(), "1");
            // Another category breaks the import rule: the labels go.
            ui::Pick(f.cboPalm_Cat, QStringLiteral("Tests"));
            EXPECT_FALSE(shown(f.lblUpdate));
        }
        vb::UnloadByName(QStringLiteral("frmHVLPalm"));
    }
}

TEST_F(PalmExchange, BlockAndWeightAreCheckedWhenLeft)
{
    // Only the index is needed: the checks run when the fields are left, whether or not a row is
    // selected.
    writeIndex(IndexRecord(1, "Lab 2"));
    frmHVLPalm &f = open();
    struct Case {
        const char *text;
        const char *title; // the box shown, or "" for none
        const char *kept;
    };
    // " t5 " is trimmed and kept; the seven-character text, the empty term and the reserved
    // "[all]" are each refused with a box.
    const Case blocks[] = {{"abcdefg", "TERM ERROR", nullptr},
                           {"[all]", "RESERVED TERM", nullptr},
                           {"", "TERM ERROR", nullptr},
                           {" t5 ", "", "t5"}};
    for (const Case &c : blocks) {
        SCOPED_TRACE(c.text);
        vb::BoxScript::ClearShown();
        // A box is answered only when one is expected, so an unexpected box has no answer queued
        // and fails the test.
        if (*c.title)
            answerBoxes({vb::vbOK});
        ui::Enter(f.cboPalm_Block);
        f.cboPalm_Block->SetText(QString::fromLatin1(c.text));
        ui::Leave(f.cboPalm_Block);
        ui::Settle();
        // value(0) gives an empty string when no box showed, which matches the "" title of an
        // accepted text.
        EXPECT_EQ(shownBoxTitles().value(0), c.title);
        if (c.kept)
            EXPECT_EQ(f.cboPalm_Block->Text(), c.kept);
    }
    // "12a" is no number and 1000 is too large; 0 passes without a box.
    const Case weights[] = {{"12a", "INPUT ERROR", nullptr}, {"1000", "WEIGHT ERROR", nullptr}, {"0", "", "0"}};
    for (const Case &c : weights) {
        SCOPED_TRACE(c.text);
        vb::BoxScript::ClearShown();
        if (*c.title)
            answerBoxes({vb::vbOK});
        ui::TypeAndLeave(f.txtPalm_Wt, QString::fromLatin1(c.text));
        ui::Settle();
        EXPECT_EQ(shownBoxTitles().value(0), c.title);
    }
    // The last weight, 0, stays in the box but is shown in red with a tooltip.
    EXPECT_EQ(f.txtPalm_Wt->palette().color(QPalette::Text), QColor(Qt::red));
    EXPECT_FALSE(f.txtPalm_Wt->toolTip().isEmpty());
}

TEST_F(PalmExchange, WeightFollowsTheOutOfAndCategoriesOfWeight0Warn)
{
    writeIndex(IndexRecord(1, "Lab 9"));
    writeEntry(1, EntryFile("Lab 9", "9", "40", "NUMBER", "\"S101\",\"5\",\"x\",\"\"\r\n"));
    // While the weight follows the out-of, the weight box is empty and disabled until a row is
    // chosen; it then shows that entry's out-of, 40.
    WeightEqualsOutOf = 1;
    CategoryWeights[3] = 0;
    frmHVLPalm &f = open();
    EXPECT_EQ(f.txtPalm_Wt->Text(), "");
    EXPECT_FALSE(f.txtPalm_Wt->isEnabled());
    select(f, 1);
    EXPECT_EQ(f.txtPalm_Wt->Text(), "40");
    // Clicking chkWt enables the box and keeps the 40 already in it.
    ui::Click(f.chkWt);
    ui::Settle();
    EXPECT_TRUE(f.txtPalm_Wt->isEnabled());
    EXPECT_EQ(f.txtPalm_Wt->Text(), "40");

    // Method 1 runs first, then method 0. Picking Tests between passes makes each BONUS pick a
    // real change.
    for (int method : {1, 0}) {
        SCOPED_TRACE(method);
        WeightingMethod = int16_t(method);
        ui::Pick(f.cboPalm_Cat, QStringLiteral("Tests"));
        ui::Pick(f.cboPalm_Cat, QStringLiteral("BONUS"));
        // Only weighting method 1 warns about a category of weight 0; under method 0 the label's
        // tooltip is empty.
        EXPECT_EQ(f.lblPalm_Cat->toolTip().isEmpty(), method == 0);
        if (method == 1)
            EXPECT_EQ(f.lblPalm_Cat->toolTip(), " Cat. Wt = 0  -  ALL [BONUS] entries will NOT 'count'. ");
    }
}

// --- Importing -------------------------------------------------------------------------------

TEST_F(PalmExchange, ANumberEntryBecomesANewEntryAndIsMarkedImported)
{
    // With ZeroMarkChoice 0, the written "0" and the unreadable "z!" both end as -1, while "NM"
    // and the empty mark end as 0.
    ZeroMarkChoice = 0;
    writeIndex(IndexRecord(31, "Field Trip", "9", "5", "NUMBER", "New"));
    // The entry file's title holds a comma and its type is in lower case. The lower-case id s104
    // still finds Chen, and S106 is a student the class does not hold.
    writeEntry(31, EntryFile("Field, Trip", "9", "40", "number",
                             "\"S105\",\"0\",\"Abernathy-Quinn, I.\",\"good\"\r\n"
                             "\"S101\",\"NM\",\"Fitzgerald-Moss, K.\",\"\"\r\n"
                             "\"s104\",\"\",\"Chen, Lily\",\"away\"\r\n"
                             "\"S102\",\"z!\",\"Diaz, Marco\",\"\"\r\n"
                             "\"S103\",\"37.5\",\"Bell, Noah\",\"\"\r\n"
                             "\"S106\",\"20\",\"Gorman, Pat\",\"\"\r\n"
                             "\"S107\",\"30\",\"Evans, Ruth\",\"\"\r\n"));
    // The slot of the new entry holds what an entry removed earlier left behind.
    RawMarks[8 * StudentStride + Chen] = 9;
    frmHVLPalm &f = open();
    select(f, 1);
    ui::Pick(f.cboPalm_Cat, QStringLiteral("Assign"));
    import(f, {vb::vbOK, vb::vbOK});
    ASSERT_EQ(EntryCount, 8);
    EXPECT_EQ(shownBoxTitles(), QStringList({"MISSING NAMES", "Import from HVL"}));
    // The comma in the title becomes a space, so "Field, Trip" is stored as "Field  Trip" with two
    // spaces. ID 1 in the box is the list row; the file code is the entry file's name.
    EXPECT_EQ(shownBoxTexts().value(0), "Field  Trip  (ID: 1 - File Code: Ev-31.dat) contains data for the following "
                                        "'missing' student(s):\n\n  -> Gorman, Pat (S106)\n\nPlease check your class "
                                        "lists in both locations.");
    EXPECT_EQ(shownBoxTexts().value(1), " Field Trip has been created.\n\n   Mark Set: Science\n   Entry: 8");
    const struct {
        int student;
        float mark;
    } marks[] = {{Abernathy, -1}, {Fitzgerald, 0}, {Chen, 0}, {Diaz, -1}, {Bell, 37.5f}, {Evans, 30}, {Gorman, 0}};
    for (const auto &m : marks) {
        SCOPED_TRACE(m.student);
        EXPECT_FLOAT_EQ(Raw(8, m.student), m.mark);
    }
    EXPECT_EQ(EntryRemarks[8 * StudentStride + Chen], "away");
    // After the import the row reads Imported and the choices are reset: the out-of shows "---"
    // and Get It is disabled.
    EXPECT_EQ(f.grdPalmStatus->TextAt(1, 4), "Imported");
    EXPECT_EQ(f.lblOutOfVal->Caption(), "---");
    EXPECT_FALSE(f.cmdGetIt->isEnabled());

    // The saved mark set and the index record read back.
    LoadMarkFile(1);
    // Reloading shows that the import was saved to disk, not only held in memory.
    ASSERT_EQ(EntryCount, 8);
    EXPECT_EQ(EntryTitles[8], "Field  Trip");
    EXPECT_EQ(EntryDates[8], "2006 09 05");
    EXPECT_FLOAT_EQ(EntryOutOf[8], 40);
    EXPECT_EQ(EntryCategories[8], "Assign");
    // The term is compared in capitals because the window may show it in another case.
    EXPECT_EQ(EntryTerms[8].toUpper(), f.cboPalm_Block->Text().toUpper());
    EXPECT_FLOAT_EQ(EntryWeights[8], 1);
    EXPECT_EQ(EntrySectionCounts[8], 1);
    EXPECT_FLOAT_EQ(Raw(8, Bell), 37.5f);
    EXPECT_EQ(EntryRemarks[8 * StudentStride + Abernathy], "good");
    const QByteArray record = index();
    // Only the 12-byte status field at offset 75 is rewritten; the filler at 61 and the tail at 87
    // read back byte for byte.
    EXPECT_EQ(record.mid(75, 12), QByteArray("Imported    "));
    EXPECT_EQ(record.mid(61, 4), QByteArray("ab\x01\x02", 4));
    EXPECT_EQ(record.mid(87, 2), QByteArray("\x03\x04", 2));
}

TEST_F(PalmExchange, GradeCodesBecomeTheirLevelsValues)
{
    // A LETTER entry whose index day is 15, while its entry file's day item is 5.
    writeIndex(IndexRecord(4, "Poster", "1", "15", "LETTER"));
    writeEntry(4, EntryFile("Poster", "1", "-5", "LETTER",
                            "\"S105\",\"a+\",\"a\",\"\"\r\n\"S101\",\"b\",\"b\",\"\"\r\n\"S104\",\"f\",\"c\",\"\"\r\n"
                            "\"S102\",\"Z\",\"d\",\"\"\r\n\"S103\",\"Z\",\"e\",\"\"\r\n\"S107\",\"NM\",\"e\",\"\"\r\n"));
    frmHVLPalm &f = open();
    select(f, 1);
    import(f, {vb::vbOK, vb::vbOK});
    ASSERT_EQ(EntryCount, 8);
    // The unknown code Z appears twice in the file but is named once.
    ASSERT_EQ(shownBoxTitles().value(0), "UNKNOWN CODES for GRADES or LEVELS");
    EXPECT_TRUE(shownBoxTexts().value(0).contains(QStringLiteral("\n\nUnknown Codes: Z\n\n")));
    const struct {
        int student;
        float mark;
    } marks[] = {{Abernathy, 95}, {Fitzgerald, 75}, {Chen, -1}, {Diaz, 0}, {Bell, 0}, {Evans, 0}};
    for (const auto &m : marks) {
        SCOPED_TRACE(m.student);
        EXPECT_FLOAT_EQ(Raw(8, m.student), m.mark);
    }
    // Month 1 lies in the second calendar year; an out-of below 0 means 100.
    EXPECT_EQ(EntryDates[8], "2007 01 05");
    EXPECT_FLOAT_EQ(EntryOutOf[8], 100);
}

TEST_F(PalmExchange, AnExistingEntryIsUpdatedOrANewOneMade)
{
    // The entry file has an empty out-of, so whichever entry receives it gets 100.
    writeEntry(2, EntryFile("Lab 2", "9", "", "NUMBER", "\"S105\",\"6\",\"a\",\"redo\"\r\n"));
    struct Case {
        int answer;
        int entries;
        int target;
        const char *done;
    };
    // Cancel leaves 7 entries; Yes updates entry 3, the existing Lab 2; No appends entry 8. Only
    // the two imports get a completion box to answer.
    const Case cases[] = {{vb::vbCancel, 7, 0, nullptr}, {vb::vbYes, 7, 3, "updated."}, {vb::vbNo, 8, 8, "created."}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.answer);
        // Restoring the mark file and rewriting the index on each pass undoes the previous import
        // and its status change.
        restoreMarkFile();
        writeIndex(IndexRecord(2, "Lab 2", "9", "19"));
        frmHVLPalm &f = open();
        select(f, 1);
        if (c.done)
            import(f, {c.answer, vb::vbOK});
        else
            import(f, {c.answer});
        // The question comes in every case, before anything is changed.
        EXPECT_EQ(shownBoxTitles().value(0), "UPDATE Lab 2?");
        EXPECT_EQ(EntryCount, c.entries);
        if (c.done) {
            EXPECT_TRUE(shownBoxTexts().value(1).endsWith(QStringLiteral("has been ") + c.done +
                                                           QStringLiteral("\n\n   Mark Set: Science\n   Entry: ") +
                                                           QString::number(c.target)));
            EXPECT_FLOAT_EQ(Raw(c.target, Abernathy), 6);
            EXPECT_FLOAT_EQ(EntryOutOf[c.target], 100);
            EXPECT_EQ(EntryRemarks[c.target * StudentStride + Abernathy], "redo");
            // Students the file does not list keep their marks.
            if (c.target == 3)
                EXPECT_FLOAT_EQ(Raw(3, Chen), 9);
        } else {
            // Once cancelled, entry 3 keeps Abernathy's mark of 8.
            EXPECT_FLOAT_EQ(Raw(3, Abernathy), 8);
        }
        vb::UnloadByName(QStringLiteral("frmHVLPalm"));
    }
}

TEST_F(PalmExchange, TheQuestionsAndRefusalsBeforeAnImport)
{
    // The status "imported" in lower case still counts as imported and raises the question.
    writeIndex(IndexRecord(6, "Essay", "9", "5", "NUMBER", "imported"));
    writeEntry(6, EntryFile("Essay", "9", "10", "NUMBER", "\"S105\",\"6\",\"a\",\"\"\r\n"));

    // Already imported, answered No: nothing changes and the window is reset.
    frmHVLPalm &f = open();
    select(f, 1);
    import(f, {vb::vbNo});
    EXPECT_EQ(shownBoxTitles(), QStringList({"IMPORT AGAIN?"}));
    EXPECT_EQ(EntryCount, 7);
    // Answering No resets the window, so Get It stays disabled until a row is selected again.
    EXPECT_FALSE(f.cmdGetIt->isEnabled());

    // Weight 0, answered Yes: imported with weight 0, and the window keeps its choices.
    vb::BoxScript::ClearShown();
    // Selecting again and entering weight 0 adds a ZERO WEIGHT question after the first one.
    select(f, 1);
    ui::TypeAndLeave(f.txtPalm_Wt, QStringLiteral("0"));
    import(f, {vb::vbYes, vb::vbYes, vb::vbOK});
    EXPECT_EQ(shownBoxTitles(), QStringList({"IMPORT AGAIN?", "ZERO WEIGHT", "Import from HVL"}));
    ASSERT_EQ(EntryCount, 8);
    EXPECT_FLOAT_EQ(EntryWeights[8], 0);
    // After an import that needed the zero-weight question, the window keeps its weight and Get It
    // stays enabled.
    EXPECT_TRUE(f.cmdGetIt->isEnabled());
    EXPECT_EQ(f.txtPalm_Wt->Text(), "0");

    // A full mark set takes no new entry.
    vb::BoxScript::ClearShown();
    // Renaming entry 8 leaves no entry titled Essay, so no update is offered and the import needs
    // a new slot; with EntryCount at MaxEntries there is none.
    EntryTitles[8] = QStringLiteral("Another");
    EntryCount = MaxEntries;
    ui::TypeAndLeave(f.txtPalm_Wt, QStringLiteral("1"));
    import(f, {vb::vbYes, vb::vbOK});
    EXPECT_EQ(shownBoxTitles(), QStringList({"IMPORT AGAIN?", "UNABLE TO IMPORT DATA FILE"}));
    EXPECT_EQ(EntryCount, MaxEntries);
    EXPECT_EQ(CurrentEntry, MaxEntries);
}

TEST_F(PalmExchange, AFileThatFailsLeavesTheEntryAsItWas)
{
    // The second record, Gone, has no entry file.
    writeIndex(IndexRecord(2, "Lab 2", "9", "19") + IndexRecord(3, "Gone"));
    // The heading items read well; the file ends inside the second record.
    writeEntry(2, EntryFile("Lab 2", "10", "50", "NUMBER", "\"S105\",\"1\",\"a\",\"\"\r\n\"S101\",\"2\"\r\n"));
    frmHVLPalm &f = open();
    select(f, 1);
    import(f, {vb::vbYes, vb::vbOK});
    EXPECT_EQ(shownBoxTitles(), QStringList({"UPDATE Lab 2?", "UNABLE TO IMPORT DATA FILE"}));
    // Nothing from the partly read file remains: the count, entry 3's mark of 8 and its out-of of
    // 10 are unchanged, the set is not flagged as changed, and the index status still begins
    // "New".
    EXPECT_EQ(EntryCount, 7);
    EXPECT_FLOAT_EQ(Raw(3, Abernathy), 8);
    EXPECT_FLOAT_EQ(EntryOutOf[3], 10);
    EXPECT_EQ(MarkSetChanged, 0);
    EXPECT_EQ(index().mid(75, 3), QByteArray("New"));

    // A missing file is found when its row is pressed.
    vb::BoxScript::ClearShown();
    answerBoxes({vb::vbOK});
    // The missing file is caught on selection, before any import is asked for; its box appears
    // then and the choices stay reset.
    select(f, 2);
    EXPECT_EQ(shownBoxTitles(), QStringList({"UNABLE TO IMPORT DATA FILE"}));
    EXPECT_TRUE(shownBoxTexts().value(0).startsWith(QStringLiteral("Sorry!\n\n Gone cannot be imported")));
    EXPECT_EQ(f.lblOutOfVal->Caption(), "---");
    EXPECT_FALSE(f.cmdGetIt->isEnabled());
}

TEST_F(PalmExchange, DamagedEntriesAndWeeksChangeNothingAndMarksNoEntryHoldsAreListed)
{
    writeIndex(IndexRecord(8, "Lab 8") + IndexRecord(9, "Lab 9"));
    // Month 13 in the entry file makes Lab 8 fail as a whole.
    writeEntry(8, EntryFile("Lab 8", "13", "50", "NUMBER", "\"S105\",\"1\",\"a\",\"\"\r\n"));
    // Abernathy's 1E+40 is refused and stored as 0; Chen's 55 lies above the out-of of 50 but is
    // kept.
    writeEntry(9, EntryFile("Lab 9", "9", "50", "NUMBER",
                            "\"S105\",\"1E+40\",\"Abernathy-Quinn, I.\",\"\"\r\n\"S101\",\"41\",\"b\",\"\"\r\n"
                            "\"S104\",\"55\",\"Chen, L.\",\"\"\r\n"));
    // A week of 400 days is no week.
    writeBytes(hvl(QStringLiteral("EV-att.dat")), "\"06/09/11\",\"New\"\r\n");
    // The week file's student line holds 400 codes.
    writeBytes(hvl(QStringLiteral("EV-att-06-09-11.dat")),
               "\"a\",\"b\",\"c\",\"20060911\",\"e\"\r\n\"S101\",\"" + QByteArray(400, 'A') + "\"\r\n");
    frmHVLPalm &f = open();
    select(f, 1);
    import(f, {vb::vbOK});
    EXPECT_EQ(shownBoxTitles(), QStringList({"UNABLE TO IMPORT DATA FILE"}));
    EXPECT_EQ(EntryCount, 7);
    // A MarkSetChanged of 0 shows the refused entry left no unsaved change.
    EXPECT_EQ(MarkSetChanged, 0);

    vb::BoxScript::ClearShown();
    select(f, 2);
    import(f, {vb::vbOK, vb::vbOK});
    EXPECT_EQ(shownBoxTitles(), QStringList({"MARKS NOT IMPORTED", "Import from HVL"}));
    EXPECT_TRUE(shownBoxTexts().value(0).contains(QStringLiteral("\n  -> Abernathy-Quinn, I. (S105): 1E+40\n")));
    // A mark above the out-of is taken as it stands and named in the completion box.
    EXPECT_TRUE(shownBoxTexts().value(1).endsWith(
        QStringLiteral("\n\nThese marks are above the Out Of (50) and were imported as they stand:\n"
                       "  -> Chen, L. (S104): 55")))
        << shownBoxTexts().value(1).toStdString();
    LoadMarkFile(1);
    ASSERT_EQ(EntryCount, 8);
    EXPECT_FLOAT_EQ(Raw(8, Abernathy), 0);
    EXPECT_FLOAT_EQ(Raw(8, Fitzgerald), 41);
    EXPECT_FLOAT_EQ(Raw(8, Chen), 55);

    // The week is refused, naming its file.
    const QString september = AttendanceDays[9 * StudentStride + Fitzgerald];
    // Two of Fitzgerald's months are saved first to show the refused week wrote into neither.
    const QString june = AttendanceDays[6 * StudentStride + Fitzgerald];
    vb::BoxScript::ClearShown();
    ui::ClickCell(f.grdPalmAttend, 1, 0);
    answerBoxes({vb::vbOK});
    ui::Click(f.cmdGetAttend);
    EXPECT_EQ(shownBoxTitles(), QStringList({"UNABLE TO IMPORT ATTENDANCE"}));
    EXPECT_TRUE(shownBoxTexts().value(0).contains(QStringLiteral("[EV-att-06-09-11.dat]")));
    // The grid marks the refused week as Error.
    EXPECT_EQ(f.grdPalmAttend->TextAt(1, 1), "Error");
    EXPECT_EQ(AttendanceDays[9 * StudentStride + Fitzgerald], september);
    EXPECT_EQ(AttendanceDays[6 * StudentStride + Fitzgerald], june);
}

TEST_F(PalmExchange, AnIndexThatDiffersFromTheListKeepsTheImport)
{
    // The record with id 0 is not listed, so list row 2 is the third record of the file. The
    // status write-back then reports a mismatch and leaves every byte of the index as it was,
    // while the entry itself is saved.
    writeIndex(IndexRecord(5, "Quiz A") + IndexRecord(0, "") + IndexRecord(7, "Quiz B"));
    writeEntry(7, EntryFile("Quiz B", "9", "10", "NUMBER", "\"S105\",\"6\",\"a\",\"\"\r\n"));
    const QByteArray before = index();
    frmHVLPalm &f = open();
    ASSERT_EQ(f.ListedEntryCount, 2);
    select(f, 2);
    import(f, {vb::vbOK, vb::vbOK});
    EXPECT_EQ(shownBoxTexts().value(1), "Index number mis-match. Index file was not updated.");
    EXPECT_EQ(index(), before);
    LoadMarkFile(1);
    EXPECT_EQ(EntryCount, 8);
}

TEST_F(PalmExchange, TheLoadedMarkSetIsKeptAndSavedBeforeAnother)
{
    writeIndex(IndexRecord(1, "Lab 2"));
    // An unsaved change of the loaded set survives the activation.
    RawMarks[3 * StudentStride + Chen] = 4;
    MarkSetChanged = 1;
    frmHVLPalm &f = open();
    EXPECT_FLOAT_EQ(Raw(3, Chen), 4);
    EXPECT_EQ(f.cboPalm_MarkSet->Text(), "Science");

    // Another set is loaded only after the change was saved.
    ui::Pick(f.cboPalm_MarkSet, 1);
    EXPECT_EQ(CurrentMarkSet, 2);
    // Each set fills the term and category lists anew: set 2 gives one term, set 1 three
    // categories.
    EXPECT_EQ(f.cboPalm_Block->ListCount(), 1);
    ui::Pick(f.cboPalm_MarkSet, 0);
    EXPECT_EQ(CurrentMarkSet, 1);
    EXPECT_FLOAT_EQ(Raw(3, Chen), 4);
    EXPECT_EQ(f.cboPalm_Cat->ListCount(), 3);
}

// --- Attendance weeks ------------------------------------------------------------------------

TEST_F(PalmExchange, AWeekIsImportedIntoTheMonthsAndSaved)
{
    makeFolder();
    // The second week's status is "imported" in lower case, shown as written in the grid.
    writeBytes(hvl(QStringLiteral("EV-att.dat")), "\"06/09/29\",\"New\"\r\n\"06/12/29\",\"imported\"\r\n");
    // Week codes run one per day from the key's day. For s104, "ALAAL.." gives days 29 and 30 of
    // month 9 an A and an L, and days 1 to 5 of month 10 A, A, L, '.', '.'. S999 is no student of
    // the class.
    writeBytes(hvl(QStringLiteral("EV-att-06-09-29.dat")),
               "\"a\",\"b\",\"c\",\"20060929\",\"e\"\r\n\"s104\",\"ALAAL..\"\r\n\"S105\",\"AAAAAAA\"\r\n"
               "\"S999\",\"A\"\r\n");
    // "LLAA" crosses the year: days 29 to 31 of month 12 get L, L, A and day 1 of month 1 gets A.
    writeBytes(hvl(QStringLiteral("EV-att-06-12-29.dat")), "\"a\",\"b\",\"c\",\"20061229\",\"e\"\r\n\"S101\",\"LLAA\"\r\n");
    // Abernathy-Quinn starts on 2 October, absent that day.
    QString october = AttendanceDays[10 * StudentStride + Abernathy].leftJustified(31, u'.');
    // Index 1 is day 2; the week's A for that day does not replace the 0xBB already there.
    october[1] = QChar(0xBB);
    AttendanceDays[10 * StudentStride + Abernathy] = october;
    // Cleared rows are rebuilt padded with '.', so month 12 becomes 28 dots then LLA, and month 1
    // becomes A then 30 dots.
    AttendanceDays[12 * StudentStride + Fitzgerald].clear();
    AttendanceDays[1 * StudentStride + Fitzgerald].clear();
    DateFormat = 1;

    frmHVLPalm &f = open();
    ASSERT_EQ(f.WeekCount, 2);
    EXPECT_EQ(f.grdPalmAttend->TextAt(2, 1), "imported");
    ui::ClickCell(f.grdPalmAttend, 1, 0);
    answerBoxes({vb::vbOK});
    ui::Click(f.cmdGetAttend);
    EXPECT_EQ(shownBoxTitles(), QStringList({"IMPORT ATTENDANCE"}));
    EXPECT_EQ(f.grdPalmAttend->TextAt(1, 1), "Imported");

    // The second week asks first, showing its status in capitals.
    vb::BoxScript::ClearShown();
    ui::ClickCell(f.grdPalmAttend, 2, 0);
    answerBoxes({vb::vbYes, vb::vbOK});
    ui::Click(f.cmdGetAttend);
    // Answering Yes to the re-import question leads to the same completion box as the first week.
    ASSERT_EQ(shownBoxTitles(), QStringList({"IMPORT ATTENDANCE AGAIN?", "IMPORT ATTENDANCE"}));
    EXPECT_TRUE(shownBoxTexts().value(0).contains(QStringLiteral(" has the status: IMPORTED\n\n")));

    // The list is written back with both statuses as "Imported", in the capitalised form.
    EXPECT_EQ(readBytes(hvl(QStringLiteral("EV-att.dat"))), "\"06/09/29\",\"Imported\"\r\n\"06/12/29\",\"Imported\"\r\n");
    // The attendance file read back.
    ClearAttendanceTables();
    // Clearing the tables and loading them again reads what was saved to disk, not what is held in
    // memory.
    LoadAttendance();
    ASSERT_EQ(AttendanceLoaded, 1);
    EXPECT_EQ(AttendanceDays[9 * StudentStride + Chen].mid(28, 2), "AL");
    EXPECT_EQ(AttendanceDays[10 * StudentStride + Chen].left(5), "AAL..");
    EXPECT_EQ(AttendanceDays[10 * StudentStride + Abernathy].left(5), QStringLiteral("A\u00BBAAA"));
    EXPECT_EQ(AttendanceDays[12 * StudentStride + Fitzgerald], QString(28, u'.') + QStringLiteral("LLA"));
    EXPECT_EQ(AttendanceDays[1 * StudentStride + Fitzgerald], QStringLiteral("A") + QString(30, u'.'));
}

TEST_F(PalmExchange, AWeekThatCannotBeReadIsMarkedError)
{
    makeFolder();
    // A key holding "../", then 06/09/18, then 58 keys from 06/10/03 to 06/10/60: 60 keys in all.
    QByteArray list = "\"../06/09/11\",\"New\"\r\n\"06/09/18\",\"New\"\r\n";
    for (int k = 3; k <= 60; ++k)
        list += QStringLiteral("\"06/10/%1\",\"New\"\r\n").arg(k, 2, 10, QLatin1Char('0')).toLatin1();
    writeBytes(hvl(QStringLiteral("EV-att.dat")), list);
    // The file for the "../" key is written in the data folder itself, outside EV-HVL; the week is
    // refused anyway.
    writeBytes(dataPath(QStringLiteral("EV-att-..-06-09-11.dat")), "\"a\",\"b\",\"c\",\"20060911\",\"e\"\r\n\"S101\",\"A\"\r\n");
    writeBytes(hvl(QStringLiteral("EV-att-06-09-18.dat")), "\"a\",\"b\",\"c\",\"20060918\",\"e\"\r\n\"S101\",\"A\"\r\n");
    const QString before = AttendanceDays[9 * StudentStride + Fitzgerald];

    frmHVLPalm &f = open();
    // Only 52 of the 60 weeks are listed, and the grid opens scrolled so that row 48 is on top.
    ASSERT_EQ(f.WeekCount, 52);
    EXPECT_EQ(f.grdPalmAttend->TopRow(), 48);
    // A key that leads out of the folder opens nothing.
    f.grdPalmAttend->SetTopRow(1);
    ui::ClickCell(f.grdPalmAttend, 1, 0);
    answerBoxes({vb::vbOK});
    ui::Click(f.cmdGetAttend);
    EXPECT_EQ(shownBoxTitles(), QStringList({"UNABLE TO IMPORT ATTENDANCE"}));
    EXPECT_EQ(f.grdPalmAttend->TextAt(1, 1), "Error");
    EXPECT_EQ(AttendanceDays[9 * StudentStride + Fitzgerald], before);

    // The next import writes every week back, the 8 beyond the list as they were.
    vb::BoxScript::ClearShown();
    ui::ClickCell(f.grdPalmAttend, 2, 0);
    answerBoxes({vb::vbOK});
    ui::Click(f.cmdGetAttend);
    EXPECT_EQ(shownBoxTitles(), QStringList({"IMPORT ATTENDANCE"}));
    // Only the two weeks used change status; the other 58 lines, including the 8 not listed, are
    // written back as they were read.
    QByteArray expected = list;
    expected.replace("\"../06/09/11\",\"New\"", "\"../06/09/11\",\"Error\"");
    expected.replace("\"06/09/18\",\"New\"", "\"06/09/18\",\"Imported\"");
    EXPECT_EQ(readBytes(hvl(QStringLiteral("EV-att.dat"))), expected);
}

// A week list that cannot be written back (here a link, which is never written through) after
// the week's codes were saved: the week is imported, and the box says that the list is unchanged.
TEST_F(PalmExchange, AWeekListThatCannotBeWrittenBackIsReportedAsSuch)
{
    makeFolder();
    const QByteArray list = "\"06/09/29\",\"New\"\r\n";
    // The list lives in the data folder as weeks.dat, and EV-att.dat is a link to it; the
    // assertion stops the test if the link cannot be made.
    writeBytes(dataPath(QStringLiteral("weeks.dat")), list);
    ASSERT_TRUE(QFile::link(dataPath(QStringLiteral("weeks.dat")), hvl(QStringLiteral("EV-att.dat"))));
    writeBytes(hvl(QStringLiteral("EV-att-06-09-29.dat")), "\"a\",\"b\",\"c\",\"20060929\",\"e\"\r\n\"S104\",\"AL\"\r\n");
    DateFormat = 1;

    frmHVLPalm &f = open();
    ASSERT_EQ(f.WeekCount, 1);
    ui::ClickCell(f.grdPalmAttend, 1, 0);
    answerBoxes({vb::vbOK, vb::vbOK});
    ui::Click(f.cmdGetAttend);
    // Two boxes appear: the completion box, then a save-error box whose title starts with a fixed
    // prefix and whose text says the list was not written.
    ASSERT_EQ(shownBoxTitles().size(), 2);
    EXPECT_EQ(shownBoxTitles()[0], QStringLiteral("IMPORT ATTENDANCE"));
    EXPECT_TRUE(shownBoxTitles()[1].startsWith(QStringLiteral("ATTENDANCE INDEX SAVE ERROR: ")));
    EXPECT_TRUE(shownBoxTexts()[1].startsWith(QStringLiteral("Attendance data for the week of ")));
    EXPECT_TRUE(shownBoxTexts()[1].endsWith(QStringLiteral("\n\nEV-att.dat is unchanged: this save wrote nothing to it.")))
        << shownBoxTexts()[1].toStdString();
    // weeks.dat is unchanged byte for byte, and the grid shows Error although the codes were
    // saved.
    EXPECT_EQ(readBytes(dataPath(QStringLiteral("weeks.dat"))), list);
    EXPECT_EQ(f.grdPalmAttend->TextAt(1, 1), "Error");
    // The codes are saved.
    ClearAttendanceTables();
    LoadAttendance();
    EXPECT_EQ(AttendanceDays[9 * StudentStride + Chen].mid(28, 2), "AL");
}

// --- The companion's transfer program and Back -----------------------------------------------

TEST_F(PalmExchange, SetupHandsTheDataFolderToTheTransferProgram)
{
    frmHVLPalm &f = open();
    // With program starts failing, the click still puts DataRoot on the clipboard and then reports
    // the program as missing.
    vb::ShellRecorder::FailStarts(true);
    answerBoxes({vb::vbOK});
    ui::Click(f.cmdVorq2Palm);
    EXPECT_EQ(vb::Clipboard::GetText(), DataRoot);
    EXPECT_EQ(shownBoxTitles(), QStringList({"CAN'T FIND PROGRAM"}));
    EXPECT_TRUE(shownBoxTexts().value(0).startsWith(QStringLiteral("Sorry, ")));
    EXPECT_TRUE(shownBoxTexts().value(0).endsWith(QStringLiteral("HVLTransfer.exe is not available.")));
    vb::ShellRecorder::FailStarts(false);

    vb::ShellRecorder::ClearCalls();
    // An empty file named HVLTransfer.exe in the program folder is enough for exactly one start to
    // be recorded.
    writeBytes(programFolder() + QStringLiteral("/HVLTransfer.exe"), QByteArray());
    ui::Click(f.cmdVorq2Palm);
    ASSERT_EQ(vb::ShellRecorder::Calls().size(), 1);
    EXPECT_TRUE(vb::ShellRecorder::Calls()[0].target.endsWith(QStringLiteral("HVLTransfer.exe")));
}

TEST_F(PalmExchange, BackReturnsToTheWindowThatOpenedIt)
{
    // The summary option is a setting of the teacher's.
    frmHVLPalm &f = open();
    // Option 0 is set on opening; picking option 1 sets AutoSaveHandheldSummary to 1 and flags the
    // user settings as changed.
    EXPECT_TRUE(f.optHVLUpdate(0)->Value());
    ui::Click(f.optHVLUpdate(1));
    ui::Settle();
    EXPECT_EQ(AutoSaveHandheldSummary, 1);
    EXPECT_EQ(UserConfigChanged, 1);
    ScreenCode = 4; // opened from the attendance window
    // The main window is hidden first, so the test can see that Back does not show it when
    // ScreenCode is 4.
    vb::Form *main = vb::FindForm(QStringLiteral("frmMain"));
    ASSERT_NE(main, nullptr);
    main->Hide();
    ui::Click(f.cmdPalmBack);
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(main->isVisible());
    // Back clears UserConfigChanged.
    EXPECT_EQ(UserConfigChanged, 0);
}

// The close box leaves as Back does: the summary for the handheld is written and the summary
// option chosen reaches the teacher's settings.
TEST_F(PalmExchange, TheCloseBoxWritesTheSummaryAndTheOptionChosen)
{
    makeFolder();
    frmHVLPalm &f = open();
    ui::Click(f.optHVLUpdate(1));
    ui::Settle();
    // A QPointer becomes null if closing deletes the window, so the check accepts a window that is
    // either deleted or hidden.
    const QPointer<frmHVLPalm> left = &f;
    f.close();
    ui::Settle();
    EXPECT_TRUE(!left || !left->isVisible());
    // Closing writes the summary file PalmMarksEV06.XFR into EV-HVL.
    EXPECT_TRUE(QFile::exists(hvl(QStringLiteral("PalmMarksEV06.XFR"))));
    // Zeroing the value and reloading the settings shows that the 1 comes from the saved settings.
    AutoSaveHandheldSummary = 0;
    LoadUserConfig();
    EXPECT_EQ(AutoSaveHandheldSummary, 1);
}

// --- Pictures ----------------------------------------------------------------------------------
