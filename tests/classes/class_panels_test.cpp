// The class list editor's attach panel, birth-date list and timetable/locker panel, on class 8C
// and on classes built in memory.
#include "class_editor_support.h"

#include "core/seating_timetable.h"
#include "platform/dragdrop.h"
#include "platform/grid.h"
#include "platform/runtime.h"

#include <QTest>

using namespace QZ07_98;

namespace {

// Every membership flag of the class (rows 0..100 of records 1..StudentCount).
std::vector<int16_t> Memberships()
{
    // Flags are gathered set by set with the record number inside, so the flag of set k and record
    // s lands at index k*StudentCount + s-1. With StudentCount 6, set 1 record 1 is index 6.
    std::vector<int16_t> flags;
    for (int set = 0; set <= MaxMarkSets; ++set)
        for (int s = 1; s <= StudentCount; ++s)
            flags.push_back(StudentMembership[set * StudentStride + s]);
    return flags;
}

// Uses the same stride as Memberships but takes a 1-based record number. It returns a reference,
// so tests can read a flag or write it directly, as the one-name case below does.
int16_t &Member(int set, int student) { return StudentMembership[set * StudentStride + student]; }

} // namespace

class ClassPanelsTest : public ClassEditorTest {
protected:
    static void select(vb::ListBox *list, const QStringList &names)
    {
        // Clearing first means any line not named ends up unselected. Every line whose text is in
        // names is selected, so two students with the same name would both be selected.
        list->clearSelection();
        for (int i = 0; i < list->ListCount(); ++i)
            list->SetSelected(i, names.contains(list->List(i)));
    }
    static int lineOf(const vb::ListBox *list, const QString &name)
    {
        // Returns the first line with that text, or -1 if none has it. With duplicate names, only
        // the upper line is ever found.
        for (int i = 0; i < list->ListCount(); ++i)
            if (list->List(i) == name)
                return i;
        return -1;
    }
    // Presses on a line, which starts the list's drag, and drops it on the target.
    static void drag(vb::ListBox *from, const QString &name, QWidget *to)
    {
        const int line = lineOf(from, name);
        ASSERT_GE(line, 0) << name.toStdString();
        // Mouse events go to the viewport, so the press point is the centre of the item's
        // rectangle in viewport coordinates.
        QTest::mousePress(from->viewport(), Qt::LeftButton, Qt::NoModifier,
                          from->visualItemRect(from->item(line)).center());
        // A press alone must start the list's drag, otherwise the drop below would have nothing to
        // deliver.
        ASSERT_TRUE(vb::Dragging());
        vb::DropAt(to, 60, 60);
        // Lets queued events run so the drop's effects are in place before the caller checks them.
        ui::Settle();
    }
    // Stages an import file in the data folder, where the file dialog answers point.
    void writeFile(const QString &name, const QByteArray &bytes) const { writeBytes(dataPath(name), bytes); }
};

// --- Attaching students to mark sets ----------------------------------------------------------

TEST_F(ClassPanelsTest, NamesMoveBetweenTheListsOfTheChosenMarkSet)
{
    openFixtureClass();
    CurrentMarkSet = 1;
    // Cleared so the check after the first move shows that a membership change sets it.
    RecalcEntryMeans = 0;
    // Snapshot taken before the editor opens, compared with what reopenClass reads back from disk.
    const std::vector<int16_t> before = Memberships();
    frmCLEdit &f = openEditor(4);
    ASSERT_TRUE(f.pnlClass(4)->isVisible());
    EXPECT_EQ(ui::Caption(f.pnlClass(4)), QStringLiteral(" ATTACH NAMES - 8C"));
    ASSERT_EQ(f.cboCLMarkSets->ListCount(), 3);
    EXPECT_EQ(f.cboCLMarkSets->Text(), QStringLiteral("Mathematics"));
    const QStringList attached = {QStringLiteral("Adams, Emma"), QStringLiteral("Brown, Alice"),
                                  QStringLiteral("Chen, David"), QString::fromUtf8("Dubois, Félix")};
    EXPECT_EQ(lines(f.lstCLAttached), attached);
    EXPECT_EQ(lines(f.lstCLXAttached), QStringList{QStringLiteral("Evans, Grace")});
    // Four attached plus one not attached makes five listed names. The deleted sixth record is in
    // neither list.
    EXPECT_EQ(ui::Caption(f.lblAttached), QStringLiteral("Attached (4 of 5)"));
    EXPECT_EQ(ui::Caption(f.lblXAttached), QStringLiteral("Not Attached (1 of 5)"));

    // Out by "Selected >>", back by a double click, another one out by drag and drop.
    select(f.lstCLAttached, {QStringLiteral("Chen, David")});
    ui::Click(f.cmdUnAttachSome_Linux);
    // Chen is record 2 in the alphabetical list (Adams 3, Brown 1, Chen 2, Dubois 4, Evans 5).
    EXPECT_EQ(Member(1, 2), 0);
    EXPECT_EQ(ui::Caption(f.lblXAttached), QStringLiteral("Not Attached (2 of 5)"));
    // Once anything changes, the finish button's caption becomes Save.
    EXPECT_EQ(ui::Caption(f.cmdFinish), QStringLiteral("Sa&ve"));
    EXPECT_EQ(RecalcEntryMeans, 1);
    ui::DblPick(f.lstCLXAttached, lineOf(f.lstCLXAttached, QStringLiteral("Chen, David")));
    EXPECT_EQ(Member(1, 2), 1);
    drag(f.lstCLAttached, QStringLiteral("Brown, Alice"), f.lstCLAttached);
    EXPECT_EQ(Member(1, 1), 1) << "a drop on the list where the drag started moves nothing";
    drag(f.lstCLAttached, QStringLiteral("Brown, Alice"), f.lstCLXAttached);
    EXPECT_EQ(Member(1, 1), 0);
    // After a drop, the receiving list has nothing selected.
    EXPECT_EQ(f.lstCLXAttached->SelCount(), 0);

    // Every attached name selected: refused, nothing changes.
    select(f.lstCLAttached, lines(f.lstCLAttached));
    // Queues the OK answer for the refusal box that the next click raises.
    answerBoxes({vb::vbOK});
    ui::Click(f.cmdUnAttachSome);
    EXPECT_EQ(lastBoxTitle(), QStringLiteral("ATTACH ERROR"));
    EXPECT_EQ(lastBoxText(), QStringLiteral("This transfer will remove all students from the Mathematics Mark Set."
                                            "\n\nYou MUST have at least one name attached to a Mark Set.\n\n"
                                            "Please select again."));
    // The three remaining names (Adams, Chen, Dubois) stay in the list, still selected.
    EXPECT_EQ(f.lstCLAttached->ListCount(), 3);
    EXPECT_EQ(f.lstCLAttached->SelCount(), 3);

    // Another set in the combo: the panel edits it, the loaded set stays.
    ui::Pick(f.cboCLMarkSets, 1);
    EXPECT_EQ(f.AttachSetIndex, 2);
    EXPECT_EQ(CurrentMarkSet, 1);
    EXPECT_EQ(lines(f.lstCLXAttached), QStringList{QString::fromUtf8("Dubois, Félix")});

    ui::Click(f.cmdFinish);
    EXPECT_FALSE(f.isVisible());
    reopenClass();
    std::vector<int16_t> expected = before;
    // Chen was moved back, so on disk only Brown (record 1) leaves set 1, at index
    // 1*StudentCount+0.
    expected[1 * StudentCount + 0] = 0; // Brown left M1
    EXPECT_EQ(Memberships(), expected);
    EXPECT_TRUE(allFlags(6, 0)) << "the deleted record is untouched";
}

TEST_F(ClassPanelsTest, AttachButtonsFollowTheListsAndAttachAllSkipsDeletedStudents)
{
    openFixtureClass();
    CurrentMarkSet = 0; // a failed mark-set load
    frmCLEdit &f = openEditor(4);
    EXPECT_EQ(f.AttachSetIndex, 1) << "the panel never edits the active-students row";
    EXPECT_EQ(f.cboCLMarkSets->ListIndex(), 0);
    EXPECT_TRUE(f.cmdAttachAll->isEnabled());
    ui::Click(f.cmdAttachAll);
    // Record 5 (Evans) is attached, but the deleted record 6 stays out.
    EXPECT_EQ(Member(1, 5), 1);
    EXPECT_EQ(Member(1, 6), 0);
    EXPECT_EQ(ui::Caption(f.lblXAttached), QStringLiteral("Not Attached (0 of 5)"));
    // Once nobody is left unattached, neither attach button can be used.
    for (QWidget *b : {static_cast<QWidget *>(f.cmdAttachAll), static_cast<QWidget *>(f.cmdAttachSome)})
        EXPECT_FALSE(b->isEnabled());

    // A set with one attached name: it cannot be removed.
    ui::Pick(f.cboCLMarkSets, 2);
    // Flags written straight into memory bypass the form, so the lists are refilled by hand before
    // checking the buttons.
    for (int s = 1; s <= 5; ++s)
        Member(3, s) = s == 2 ? 1 : 0;
    f.FillEditorAttachLists();
    EXPECT_FALSE(f.cmdUnAttachSome->isEnabled());
    answerBoxes({vb::vbOK});
    // With the remove button disabled, a double click on the only attached name still reaches the
    // same refusal, and the flag stays 1.
    ui::DblPick(f.lstCLAttached, 0);
    EXPECT_EQ(lastBoxTitle(), QStringLiteral("ATTACH ERROR"));
    EXPECT_EQ(Member(3, 2), 1);
}

TEST_F(ClassPanelsTest, StudentsOfOneNameMoveOneAtATime)
{
    // Record 4 becomes a second Brown, Alice: in M1 and H3, not in S2.
    openFixtureClass([](QByteArray &bytes) { bytes.replace("Dubois,F\xe9lix", "Brown,Alice"); });
    // The lists now hold two identical Brown lines. Selecting by line moves one record per click,
    // so the not-attached count goes 1, then 2.
    CurrentMarkSet = 1;
    frmCLEdit &f = openEditor(4);
    const QString brown = QStringLiteral("Brown, Alice");
    for (int k = 1; k <= 2; ++k) {
        f.lstCLAttached->clearSelection();
        f.lstCLAttached->SetSelected(lineOf(f.lstCLAttached, brown), true);
        ui::Click(f.cmdUnAttachSome_Linux);
        EXPECT_EQ(lines(f.lstCLXAttached).count(brown), k);
    }
    EXPECT_EQ(Member(1, 1), 0);
    EXPECT_EQ(Member(1, 4), 0);

    ui::Pick(f.cboCLMarkSets, 1); // S2: record 1 attached, record 4 not
    ASSERT_EQ(lines(f.lstCLXAttached).count(brown), 1);
    // The single Brown in the not-attached list is record 4. Moving it proves the line is bound to
    // its record, not to the name.
    ui::DblPick(f.lstCLXAttached, lineOf(f.lstCLXAttached, brown));
    EXPECT_EQ(Member(2, 4), 1);
    EXPECT_EQ(lines(f.lstCLAttached).count(brown), 2);
}

// --- Birth-date list --------------------------------------------------------------------------

TEST_F(ClassPanelsTest, BirthdayListFollowsTheSchoolYearWithTodayBeforeTheNextBirthday)
{
    // Each case sets today's date and the class's birth dates ("" for unknown), then gives the
    // expected column 0 of grid rows 1 onward.
    struct Case {
        const char *name;
        QDate today;
        std::vector<const char *> born; // birth dates of students 1..n ("" unknown)
        QStringList rows;               // column 1 of rows 1..; "TODAY" the today row
    };
    // Placeholder for the marker row, whose real text depends on the date format.
    const QString today = QStringLiteral("TODAY");
    // School year from September, today 15 January. Birthdays sort by month and day in school-year
    // order: S2 20 Sep, S5 1 Dec, S3 10 Jan, the marker, S1 20 Jan, with unknown S4 last. A
    // birthday on today falls after the marker. On 30 August every birthday has passed, no marker
    // appears and the spare row is blank. Without dates the marker comes first. An empty class
    // shows two blank rows.
    const Case cases[] = {
        {"January",
         QDate(2007, 1, 15),
         {"19950120", "19940920", "19950110", "", "19941201"},
         {QStringLiteral(" S2, F"), QStringLiteral(" S5, F"), QStringLiteral(" S3, F"), today,
          QStringLiteral(" S1, F"), QStringLiteral(" S4, F")}},
        {"BirthdayToday",
         QDate(2007, 1, 15),
         {"19950115", "19940920"},
         {QStringLiteral(" S2, F"), today, QStringLiteral(" S1, F")}},
        {"AllPast",
         QDate(2007, 8, 30),
         {"19950120", "19940920"},
         {QStringLiteral(" S2, F"), QStringLiteral(" S1, F"), QString()}},
        {"NoDates", QDate(2007, 1, 15), {"", ""}, {today, QStringLiteral(" S1, F"), QStringLiteral(" S2, F")}},
        {"EmptyClass", QDate(2007, 1, 15), {}, {QString(), QString()}},
    };
    openFixtureClass();
    SchoolYearStartMonth = 9;
    for (const Case &c : cases) {
        vb::SetFixedNow(QDateTime(c.today, QTime(9, 30)));
        const int n = int(c.born.size());
        // The grid is expected to have max(n,1)+2 rows: a header, one row per student (at least
        // one) and one more row.
        makeClass(std::max(n, 1), n);
        for (int s = 1; s <= n; ++s) {
            StudentLastNames[s] = QStringLiteral("S%1").arg(s);
            StudentFirstNames[s] = QStringLiteral("F");
            StudentBirthDates[s] = QString::fromLatin1(c.born[s - 1]);
            // Ages are set by hand. A known date gives 12 years and 3.5 months, shown as "12y
            // 3.5m".
            StudentAgeYears[s] = StudentBirthDates[s].isEmpty() ? 0 : 12;
            StudentAgeMonths[s] = 3.5F;
        }
        frmCLEdit &f = openEditor(5);
        const vb::MSGrid *g = f.grdBDay;
        ASSERT_EQ(g->Rows(), std::max(n, 1) + 2) << c.name;
        EXPECT_EQ(g->TextAt(0, 1), QStringLiteral("Birth Date")) << c.name;
        EXPECT_EQ(g->TextAt(0, 2), QStringLiteral("Age (Today)")) << c.name;
        EXPECT_EQ(g->ColWidth(0), 3300) << c.name;
        EXPECT_EQ(g->RowHeight(0), 240) << c.name;
        QStringList rows;
        for (int r = 1; r < g->Rows(); ++r) {
            const QString text = g->TextAt(r, 0);
            // The marker row is recognised by its prefix and replaced by the placeholder before
            // the rows are compared.
            const bool marker = text.startsWith(QStringLiteral("  ---- Today is "));
            rows << (marker ? today : text);
            if (marker) {
                // Fills FormattedDate, so the expected marker text uses the same format as the
                // form.
                FormatToday(DateFormat);
                EXPECT_EQ(text, QStringLiteral("  ---- Today is ") + FormattedDate + QStringLiteral(" ----"));
                EXPECT_EQ(g->TextAt(r, 1), QStringLiteral("-------"));
                // The grid's selection starts at the marker row.
                EXPECT_EQ(g->SelStartRow(), r) << c.name;
            } else if (!text.isEmpty()) {
                // Rows read " S<n>, F", so character 2 is the student number. This works only
                // while classes stay under ten students.
                const int s = text.mid(2, 1).toInt();
                const bool known = !StudentBirthDates[s].isEmpty();
                EXPECT_EQ(g->TextAt(r, 2), known ? QStringLiteral("12y  3.5m") : QStringLiteral("n/a")) << c.name;
                // An unknown birth date shows "n/a" in both the date column and the age column.
                if (!known)
                    EXPECT_EQ(g->TextAt(r, 1), QStringLiteral("n/a")) << c.name;
            }
        }
        EXPECT_EQ(rows, c.rows) << c.name;
        closeEditor();
    }
}

TEST_F(ClassPanelsTest, BirthdayListScrollsTheTodayRowIntoView)
{
    struct Case {
        int students, marker, top;
    };
    // Pairs of class size and marker row, with the expected top row. For example, 50 students with
    // the marker on row 45 gives 25. The loop below checks 50/35 and 50/45 again through the form.
    const Case cases[] = {{60, 30, 0}, {50, 35, 20}, {50, 45, 25}, {25, 16, 1}, {26, 20, 5}, {40, 15, 0}};
    for (const Case &c : cases)
        EXPECT_EQ(frmCLEdit::BirthdayTopRow(c.students, c.marker), c.top) << c.students << " " << c.marker;

    // 50 students on 15 January, the first `past` of them with their birthday past.
    openFixtureClass();
    SchoolYearStartMonth = 9;
    vb::SetFixedNow(QDateTime(QDate(2007, 1, 15), QTime(9, 30)));
    // With `past` birthdays already passed, the marker lands on grid row past+1, so 34 and 44
    // match the 35 and 45 cases above.
    for (const auto &[past, top] : {std::pair{34, 20}, std::pair{44, 25}}) {
        makeClass(50, 50);
        for (int s = 1; s <= 50; ++s)
            StudentBirthDates[s] = s <= past ? QStringLiteral("19941001") : QStringLiteral("19950301");
        frmCLEdit &f = openEditor(5);
        EXPECT_TRUE(f.grdBDay->TextAt(past + 1, 0).startsWith(QStringLiteral("  ---- Today")));
        EXPECT_EQ(f.grdBDay->TopRow(), top) << past;
        closeEditor();
    }
}

// --- Timetables and lockers -------------------------------------------------------------------

TEST_F(ClassPanelsTest, LockerImportReplacesTheLockersOnlyFromAWholeFile)
{
    // Record 4 shares record 2's number.
    openFixtureClass([](QByteArray &bytes) { bytes.replace("SN804", "SN802"); });
    // Index 3 is record 3, which no file row names. It shows whether an import clears lockers it
    // does not set.
    LockerNumbers[3] = QStringLiteral("old");
    // Opens the timetable and locker panel on record 1 (Alice Brown).
    frmCLEdit &f = openEditor(7, 1);
    EXPECT_EQ(ui::Caption(f.lblTTName), QStringLiteral("Alice Brown"));

    struct Case {
        const char *name;
        QByteArray file;
        QString title;
        QString text;
        const char *lockers[7]; // numbers of records 1..6 afterwards (index 0 unused)
        bool written;
    };
    // A record is four fields read across line breaks. The Cut file ends inside its second record,
    // so nothing changes and no table is written. In Whole, numbers match case-insensitively and
    // SN802 fills records 2 and 4. That makes 4 imported out of 4 scanned, because the import
    // count is of class records, not file rows. The deleted record 6 is included and record 3's
    // old locker is cleared.
    const Case cases[] = {
        {"Cut",
         "\"SN801\",12,\"East\",\"Chen\"\r\nSN802,14\r\n",
         QStringLiteral("LOCKER DATA LOAD ERROR: Input past end of file"),
         QString(),
         {"", "", "", "old", "", "", ""},
         false},
        {"NobodyMatches",
         "SN999,1,a,b\r\n",
         QStringLiteral("FINISHED IMPORTING LOCKER DATA"),
         QStringLiteral("1 Dovrecast records were scanned. 0 were imported for this class. \n"
                        "(Note: This may include deleted students.)"),
         {"", "", "", "old", "", "", ""},
         false},
        {"Whole",
         "\"sn801\",12,\"East Hall\",\"Chen\"\r\nSN806,13\r\n\"West\",\"\"\r\nSn802,14,\"North, upper\",x\r\n"
         "SN999,1,a,b\r\n",
         QStringLiteral("FINISHED IMPORTING LOCKER DATA"),
         QStringLiteral("4 Dovrecast records were scanned. 4 were imported for this class. \n"
                        "(Note: This may include deleted students.)"),
         {"", "12", "14", "", "14", "", "13"},
         true},
    };
    for (const Case &c : cases) {
        writeFile(QStringLiteral("lockers.txt"), c.file);
        // Yes answers the import confirmation, OK the result box that follows.
        answerBoxes({vb::vbYes, vb::vbOK});
        answerDialogs({vb::DialogAnswer::File(dataPath(QStringLiteral("lockers.txt")))});
        ui::Click(f.cmdLM);
        EXPECT_EQ(lastBoxTitle(), c.title) << c.name;
        if (c.text.isEmpty())
            EXPECT_EQ(lastBoxText(), QStringLiteral("Unexpected Error while trying to load: \n\n") +
                                         dataPath(QStringLiteral("lockers.txt")))
                << c.name;
        else
            EXPECT_EQ(lastBoxText(), c.text) << c.name;
        for (int s = 1; s <= 6; ++s)
            EXPECT_EQ(LockerNumbers[s], QString::fromLatin1(c.lockers[s])) << c.name << " " << s;
        // 8C.TBL appears only after an import that matched someone.
        EXPECT_EQ(QFile::exists(classFolder() + QStringLiteral("/8C.TBL")), c.written) << c.name;
    }
    EXPECT_EQ(vb::BoxScript::Shown().first().title, QStringLiteral("Import from Dovrecast (TM)"));
    // The confirmation defaults to its second button.
    EXPECT_EQ(vb::BoxScript::Shown().first().defaultButton, vb::vbDefaultButton2);
    EXPECT_EQ(vb::DialogScript::Shown().last().flags, 5124);
    EXPECT_EQ(f.txtLMNum->Text(), QStringLiteral("12")) << "the panel shows the import";
    EXPECT_EQ(f.txtLMLoc->Text(), QStringLiteral("East Hall"));

    // Memory is cleared and the table reread, so the checks below show what the import wrote to
    // disk, including a quoted location holding a comma and the fourth field as partner.
    for (int s = 1; s <= 6; ++s)
        LockerNumbers[s].clear(), LockerLocations[s].clear();
    LoadTimetableLockers();
    EXPECT_EQ(LockerNumbers[6], QStringLiteral("13"));
    EXPECT_EQ(LockerLocations[6], QStringLiteral("West"));
    EXPECT_EQ(LockerLocations[2], QStringLiteral("North, upper"));
    EXPECT_EQ(LockerPartners[1], QStringLiteral("Chen"));
}

TEST_F(ClassPanelsTest, TimetableImportTakesEachLineButItsLastCharacter)
{
    openFixtureClass();
    StudentTimetables[5] = QStringLiteral("old");
    frmCLEdit &f = openEditor(7, 1);
    // Each line is the number, then text whose last character is dropped and whose commas become
    // line breaks: "P1 Math,P2 Sci," gives "P1 Math\r\nP2 Sci", and "a,b" gives "a\r\n". Rows 4
    // and 5 name no student. The last row's number is not first, so only three records match out
    // of five scanned.
    writeFile(QStringLiteral("tt.txt"), "SN801,P1 Math,P2 Sci,\r\nsn802,a,b\r\nSN803,\r\nno comma here\r\n,SN804\r\n");
    answerBoxes({vb::vbYes, vb::vbOK});
    answerDialogs({vb::DialogAnswer::File(dataPath(QStringLiteral("tt.txt")))});
    ui::Click(f.cmdTTUpdate);
    EXPECT_EQ(lastBoxText(), QStringLiteral("5 timetable records were scanned. 3 were imported for this class. \n"
                                            "(Note: This may include deleted students.)"));
    // The box shows record 1's timetable with plain \n breaks.
    EXPECT_EQ(f.txt_TTable->Text(), QStringLiteral("P1 Math\nP2 Sci"));

    for (QString &t : StudentTimetables)
        t = QStringLiteral("x");
    LoadTimetableLockers();
    // Record 5's "old" is gone: the import replaces every timetable, not just the matched ones.
    const char *expected[6] = {"P1 Math\r\nP2 Sci", "a\r\n", "", "", "", ""};
    for (int s = 1; s <= 6; ++s)
        EXPECT_EQ(StudentTimetables[s], QString::fromLatin1(expected[s - 1])) << s;

    // A file that cannot be read leaves the timetables alone.
    writeFile(QStringLiteral("empty.txt"), "");
    answerBoxes({vb::vbYes, vb::vbOK});
    answerDialogs({vb::DialogAnswer::File(dataPath(QStringLiteral("empty.txt")))});
    ui::Click(f.cmdTTUpdate);
    EXPECT_EQ(lastBoxTitle(), QStringLiteral("TIMETABLE LOAD ERROR: Input past end of file"));
    EXPECT_EQ(StudentTimetables[1], QStringLiteral("P1 Math\r\nP2 Sci"));

    // "No" and a cancelled dialog end quietly.
    answerBoxes({vb::vbNo});
    ui::Click(f.cmdTTUpdate);
    answerBoxes({vb::vbYes});
    answerDialogs({vb::DialogAnswer::Cancel()});
    ui::Click(f.cmdLM);
    EXPECT_EQ(StudentTimetables[1], QStringLiteral("P1 Math\r\nP2 Sci"));
}

TEST_F(ClassPanelsTest, TimetableFieldsAreCheckedStoredAndWrittenOnLeaving)
{
    openFixtureClass();
    frmCLEdit &f = openEditor(7);
    // With no student given, the panel shows the first name of the list, Adams (record 3).
    EXPECT_EQ(ui::Caption(f.lblTTName), QStringLiteral("Emma Adams")) << "the first student of the list";
    EXPECT_EQ(f.lstTTClassList->ListCount(), 5);

    // The arrow keys move the shown student, but not past the ends.
    ui::Key(f.lstTTClassList, Qt::Key_Up);
    EXPECT_EQ(SelectedStudent, 3);
    ui::Key(f.lstTTClassList, Qt::Key_Down);
    EXPECT_EQ(SelectedStudent, 1);
    EXPECT_EQ(ui::Caption(f.lblTTName), QStringLiteral("Alice Brown"));
    ui::Pick(f.lstTTClassList, 4);
    EXPECT_EQ(SelectedStudent, 5);
    EXPECT_EQ(f.lstClassList->ListIndex(), 4) << "the names list follows";
    ui::Key(f.lstTTClassList, Qt::Key_Down);
    // Down on the last line (record 5, Evans) stays put.
    EXPECT_EQ(SelectedStudent, 5);

    answerBoxes({vb::vbOK});
    typeInto(f.txtLMNum, QStringLiteral("12,13"));
    // A locker number with a comma is refused with a box, and neither the stored value nor the
    // changed flag moves.
    EXPECT_EQ(lastBoxTitle(), QStringLiteral("INPUT ERROR"));
    EXPECT_EQ(LockerNumbers[5], QString());
    EXPECT_EQ(f.TimetableLockerChanged, 0);
    ui::Settle();
    typeInto(f.txtLMNum, QStringLiteral("  B12 "));
    // The stored number is trimmed, while the box keeps the typed spaces.
    EXPECT_EQ(LockerNumbers[5], QStringLiteral("B12"));
    EXPECT_EQ(f.txtLMNum->Text(), QStringLiteral("  B12 ")) << "the box keeps what was typed";
    typeInto(f.txt_TTable, QStringLiteral("P1 Math\nP2 Sci"));
    // Line breaks typed as \n are stored as \r\n.
    EXPECT_EQ(StudentTimetables[5], QStringLiteral("P1 Math\r\nP2 Sci"));

    // Cancel on the apply-to-all question leaves the other students' timetables as they were.
    answerBoxes({vb::vbCancel});
    ui::Click(f.cmdTTApply);
    EXPECT_EQ(StudentTimetables[1], QString());
    answerBoxes({vb::vbOK});
    ui::Click(f.cmdTTApply);
    EXPECT_EQ(vb::BoxScript::Shown().last().title, QStringLiteral("APPLY TIMETABLE TO ALL STUDENTS"));
    // Leaving through the finish button writes the table. The reread below finds record 5's
    // timetable on all six records, the deleted one included, and its locker kept.
    ui::Click(f.cmdFinish);
    EXPECT_FALSE(f.isVisible());

    for (int s = 1; s <= 6; ++s)
        StudentTimetables[s].clear(), LockerNumbers[s].clear();
    LoadTimetableLockers();
    for (int s = 1; s <= 6; ++s)
        EXPECT_EQ(StudentTimetables[s], QStringLiteral("P1 Math\r\nP2 Sci")) << s;
    EXPECT_EQ(LockerNumbers[5], QStringLiteral("B12"));
}
