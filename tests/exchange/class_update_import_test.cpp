// The update of an open class from a revised class list: the evaluation fixture class QZEV06
// (tests/evaluation/fixtures/QZEV06.md; six active students S101 to S105 and S107, Gorman S106
// deleted) updated from hand-written staged rows, with the teacher's answers scripted.
#include "qzev06_records.h"
#include "opened_class_fixture.h"

#include "classes/frmCLEdit.h"
#include "core/class_file.h"
#include "core/class_tables.h"
#include "core/markset_tables.h"
#include "core/program_config.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "exchange/frmImport.h"
#include "platform/msgbox.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QStringEncoder>
#include <algorithm>
#include <functional>
#include <vector>

using namespace QZ07_98;

namespace {

// Each value indexes both UpdateAddDeleteFlags and the window's chkCLUpd boxes 0 to 3, so the two
// stay in step; window() ticks a box when its value appears in a case's options.
enum Option { AddNew = 0, Reactivate = 1, DeleteMissing = 2, ConfirmDeletions = 3 };
// Values run from fLast = 0 to fSpecial = 11 and index both UpdateFieldFlags and the
// chkCLUpdFields boxes 0 to 11 that window() sets.
enum Field { fLast, fFirst, fGender, fProgram, fHomeForm, fBirth, fPhone1, fPhone2, fEmail, fParent, fMisc, fSpecial };

// One line of a revised list; an empty gender or home form is filled in by stage(), with "M" and
// the class code.
struct Row {
    QString number, last, first;
    QString homeForm = QString();
    QString gender = QString();
};

// The six active students as the class holds them.
std::vector<Row> ActiveSix()
{
    // The order is the order the rows are staged in, so ImportedStudents[1] is Abernathy-Quinn
    // (S105) and ImportedStudents[3] and rows[2] are Chen; the tests below index by these
    // positions.
    return {{"S105", "Abernathy-Quinn", "Isabella"}, {"S101", "Fitzgerald-Moss", "Katharine"},
            {"S104", "Chen", "Lily"},                {"S102", "Diaz", "Marco"},
            {"S103", "Bell", "Noah"},                {"S107", "Evans", "Ruth"}};
}

// Works on a copy and removes every row with that number; a number not in the list leaves it as it
// was, so calls can be nested.
std::vector<Row> Without(std::vector<Row> rows, const QString &number)
{
    std::erase_if(rows, [&](const Row &r) { return r.number == number; });
    return rows;
}

// Appends to a copy, so the added row is staged after the others and gets the highest staged
// index.
std::vector<Row> With(std::vector<Row> rows, const Row &row)
{
    rows.push_back(row);
    return rows;
}

} // namespace

// Opens the QZEV06 class before each test and keeps its file's bytes, so every run can be measured
// against the class as the fixture holds it.
class ClassUpdateImport : public OpenedClassFixture {
protected:
    // The folder is found two levels above fixturesFolder() and normalised with cleanPath; "EV" is
    // passed with it to the base fixture.
    ClassUpdateImport()
        : OpenedClassFixture(QDir::cleanPath(fixturesFolder() + QStringLiteral("/../../evaluation/fixtures/QZEV06")),
                             QStringLiteral("EV"))
    {
    }

    // The order matters: the class must be open and NewClassInProgress cleared before the bytes
    // are taken, so m_original is the file the update starts from.
    void SetUp() override
    {
        OpenedClassFixture::SetUp();
        openFixtureClass(nullptr, nullptr);
        NewClassInProgress = 0;
        // Every later "was it saved" check compares the file on disk against these bytes.
        m_original = readBytes(classFile(QStringLiteral("CLEV.Y06")));
    }

    // The class as the fixture holds it, read again.
    void reopen()
    {
        // The file is removed and written back so a case that saved does not leak into the next
        // one; LoadClassFile then refills the in-memory tables from it.
        QFile::remove(classFile(QStringLiteral("CLEV.Y06")));
        writeBytes(classFile(QStringLiteral("CLEV.Y06")), m_original);
        LoadClassFile();
        ClassChanged = 0;
        // Forgets the boxes shown so far, so shownBoxTitles() lists only the current case's boxes.
        vb::BoxScript::ClearShown();
    }

    // Stages the rows as a run of the window would, the gender and home form defaulted.
    static void stage(const std::vector<Row> &rows)
    {
        ClearImportedStudents();
        for (const Row &r : rows) {
            // The staged table is 1-based: the pre-increment puts the first row at index 1 and
            // leaves ImportedCount equal to the number of rows.
            ImportedStudent &h = ImportedStudents[++ImportedCount];
            h.number = r.number;
            h.lastName = r.last;
            h.firstName = r.first;
            h.gender = r.gender.isEmpty() ? QStringLiteral("M") : r.gender;
            // Without a home form in the row, the class's own code is staged; the edge-case loop
            // overwrites this when the Home Form column is matched.
            h.homeForm = r.homeForm.isEmpty() ? ClassCode : r.homeForm;
        }
    }

    // The window in update mode with its options and the file's matched field names.
    frmImport &window(const std::vector<int> &options, const std::vector<int> &fields,
                      const std::vector<int> &matched = {ifStudentNumber, ifLastName, ifFirstName})
    {
        // Sets the boxes directly on the window instance rather than clicking them, so the update
        // reads exactly these choices.
        frmImport &f = vb::FormOf<frmImport>();
        for (int i = 0; i <= 3; ++i)
            f.chkCLUpd(i)->SetValue(std::count(options.begin(), options.end(), i) ? vb::vbChecked : vb::vbUnchecked);
        for (int i = 0; i <= 11; ++i)
            f.chkCLUpdFields(i)->SetValue(std::count(fields.begin(), fields.end(), i) ? vb::vbChecked
                                                                                      : vb::vbUnchecked);
        // MatchedFieldNames is 1-based and refilled from zero with the display text of each
        // matched field, as if those columns had been matched in the window.
        f.MatchedCount = 0;
        for (int n : matched)
            f.MatchedFieldNames[++f.MatchedCount] = ImportFieldNameText(n, 0);
        return f;
    }

    // The update choices of a list that may add students and change names, nothing else.
    static void addNewAndNamesOnly()
    {
        // Writes the stored choices directly, not the boxes, for the runs that go through Finish
        // and open the window fresh.
        UpdateAddDeleteFlags[AddNew] = 1;
        UpdateAddDeleteFlags[Reactivate] = 0;
        UpdateAddDeleteFlags[DeleteMissing] = 0;
        UpdateAddDeleteFlags[ConfirmDeletions] = 0;
        // Clears all twelve field flags first, so only the last and first names can be changed.
        for (int16_t &flag : UpdateFieldFlags)
            flag = 0;
        UpdateFieldFlags[fLast] = 1;
        UpdateFieldFlags[fFirst] = 1;
    }

    // Runs the update on a revised list of these bytes, its first line a header, matched to the
    // fields named, the first box answered with OK.
    void updateFrom(const QByteArray &bytes, const QStringList &fields)
    {
        // The window reads the list from LastImportPath, so the bytes are written there before it
        // is opened.
        LastImportPath = dataPath(QStringLiteral("revised.csv"));
        writeBytes(LastImportPath, bytes);
        // ImportFieldMapTop holds the count; the names fill slots 1 to n, one per column in file
        // order.
        ImportFieldMapTop = int16_t(fields.size());
        ImportFieldMap[0] = QStringLiteral("0");
        for (int i = 0; i < fields.size(); ++i)
            ImportFieldMap[i + 1] = fields.at(i);
        frmImport &f = ui::Open<frmImport>();
        f.chkSkip1->SetValue(vb::vbChecked);
        // Queued before Finish so the single box the run shows is answered; a run that shows more
        // boxes would find no answer for them.
        answerBoxes({vb::vbOK});
        ui::Click(f.cmdFinish);
    }

    QByteArray classOnDisk() const { return readBytes(classFile(QStringLiteral("CLEV.Y06"))); }
    // Reads the first StudentStride block of the membership table; the tests read 1 *
    // StudentStride + s to check the next block too.
    static bool active(int s) { return StudentMembership[s] == 1; }

    QByteArray m_original;
};

TEST_F(ClassUpdateImport, EdgeCasesOfTheUpdate)
{
    // Used for the class-named box titles such as " - NO UPDATES" and " - UPDATE REPORT".
    const QString H = ClassHeading;
    const QString report = H + QStringLiteral(" - UPDATE REPORT");
    const std::vector<int> allFields{fLast, fFirst, fGender, fProgram, fHomeForm, fBirth,
                                     fPhone1, fPhone2, fEmail, fParent, fMisc, fSpecial};
    // answers are queued in order and titles must match the boxes shown, in order; saved says
    // whether the class file's bytes must differ from the original.
    struct Case {
        const char *name;
        std::vector<Row> rows;
        std::vector<int> options;
        std::vector<int> fields;
        std::vector<int> matched;
        std::vector<int> answers;
        QStringList titles;
        std::function<void()> check;
        bool saved;
    };
    const std::vector<int> numberAndNames{ifStudentNumber, ifLastName, ifFirstName};
    const std::vector<int> withHomeForm{ifStudentNumber, ifLastName, ifFirstName, ifHomeForm};
    std::vector<Row> many = ActiveSix();
    // Adds 200 new students numbered with three padded digits, for example i = 7 gives "N007" with
    // last name "Zed7".
    for (int i = 1; i <= 200; ++i)
        many.push_back({QStringLiteral("N%1").arg(i, 3, 10, QChar(u'0')), QStringLiteral("Zed%1").arg(i), "Al"});

    // Each case runs on a freshly reopened class; its answers are consumed box by box in the order
    // the titles list.
    const Case cases[] = {
        {"no changes", ActiveSix(), {AddNew, Reactivate, DeleteMissing}, allFields, numberAndNames, {vb::vbOK},
         {H + " - NO UPDATES"}, [] { EXPECT_EQ(ClassChanged, 0); }, false},
        {"a file without Gender and Home Form columns changes neither", ActiveSix(), {}, allFields, numberAndNames,
         {vb::vbOK}, {H + " - NO UPDATES"},
         [] {
             // Chen keeps the fixture's F and 9B: the file matches only number and names, so even
             // with every field flag ticked those two do not change.
             EXPECT_EQ(StudentGenders[Chen], "F");
             EXPECT_EQ(StudentHomeForms[Chen], "9B");
         },
         false},
        {"deletions without confirmation", Without(Without(ActiveSix(), "S104"), "S103"), {DeleteMissing}, {},
         numberAndNames, {vb::vbNo}, {report},
         [] {
             // With no confirmation asked, both missing students are deleted and only the report
             // box is shown, answered No.
             EXPECT_FALSE(active(Chen));
             EXPECT_FALSE(active(Bell));
             // Bell's entry in the second membership block is cleared as well.
             EXPECT_EQ(StudentMembership[1 * StudentStride + Bell], 0);
             EXPECT_TRUE(active(Diaz));
         },
         true},
        {"deletions confirmed one by one", Without(Without(ActiveSix(), "S104"), "S103"),
         {DeleteMissing, ConfirmDeletions}, {}, numberAndNames, {vb::vbNo, vb::vbYes, vb::vbNo},
         {"DELETE NAME", "DELETE NAME", report},
         [] {
             // The first DELETE NAME box concerns Chen and is answered No, the second Bell's and
             // is answered Yes.
             EXPECT_TRUE(active(Chen));
             EXPECT_FALSE(active(Bell));
         },
         true},
        {"Cancel at a deletion ends the deletions", Without(Without(ActiveSix(), "S104"), "S103"),
         {DeleteMissing, ConfirmDeletions}, {}, numberAndNames, {vb::vbCancel, vb::vbOK},
         {"DELETE NAME", H + " - NO UPDATES"}, [] { EXPECT_TRUE(active(Bell)); }, false},
        {"a changed number with the same names, Yes", With(Without(ActiveSix(), "S104"), {"S204", "Chen", "Lily"}),
         {AddNew, DeleteMissing, ConfirmDeletions}, {}, numberAndNames, {vb::vbYes, vb::vbNo},
         {"Incorrect Student Number", report},
         [] {
             // Yes at "Incorrect Student Number" gives Chen the new number, so no one is added and
             // StudentCount stays at 7, the six active plus the deleted Gorman.
             EXPECT_EQ(StudentNumbers[Chen], "S204");
             EXPECT_TRUE(active(Chen));
             EXPECT_EQ(StudentCount, 7);
         },
         true},
        {"a changed number with the same names, No", With(Without(ActiveSix(), "S104"), {"S204", "Chen", "Lily"}),
         {AddNew, DeleteMissing, ConfirmDeletions}, {}, numberAndNames, {vb::vbNo, vb::vbNo},
         {"Incorrect Student Number", report},
         [] {
             // No makes the update delete Chen and add S204 as a new record, so StudentCount rises
             // from 7 to 8.
             EXPECT_FALSE(active(Chen));
             // Asserted before StudentNumbers[8] is read.
             ASSERT_EQ(StudentCount, 8);
             EXPECT_EQ(StudentNumbers[8], "S204");
             EXPECT_TRUE(active(8));
         },
         true},
        {"a number held by a deleted record is never offered",
         With(Without(ActiveSix(), "S104"), {"S106", "Chen", "Lily"}), {DeleteMissing, ConfirmDeletions}, {},
         numberAndNames, {vb::vbYes, vb::vbNo}, {"DELETE NAME", report},
         [] {
             // S106 belongs to the deleted Gorman, so the number question is not asked; DELETE
             // NAME is shown instead, Yes deletes Chen, and Gorman stays deleted.
             EXPECT_EQ(StudentNumbers[Chen], "S104");
             EXPECT_FALSE(active(Chen));
             EXPECT_FALSE(active(Gorman));
         },
         true},
        {"Duplicate Last Names leads to Update Student Number", With(ActiveSix(), {"S208", "Diaz", "Marco"}),
         {AddNew}, {}, numberAndNames, {vb::vbNo, vb::vbYes, vb::vbNo},
         {"Duplicate Last Names", "Update Student Number", report},
         [] {
             // S102 is still in the list, yet after No to adding and Yes to updating, Diaz carries
             // S208 and no record is added.
             EXPECT_EQ(StudentNumbers[Diaz], "S208");
             EXPECT_EQ(StudentCount, 7);
         },
         true},
        {"Duplicate Last Names with another first name adds no one", With(ActiveSix(), {"S209", "Diaz", "Maria"}),
         {AddNew}, {}, numberAndNames, {vb::vbNo, vb::vbOK}, {"Duplicate Last Names", H + " - NO UPDATES"},
         [] { EXPECT_EQ(StudentCount, 7); }, false},
        {"the limit of 200 active students is shown once", many, {AddNew}, {}, numberAndNames, {vb::vbOK, vb::vbNo},
         {"CLASS LIMIT", report},
         [] {
             // Only 194 of the 200 are added: the six active students plus 194 reach 200 active,
             // and StudentCount is 7 + 194 because the deleted Gorman is counted; the CLASS LIMIT
             // box is shown once.
             EXPECT_EQ(StudentCount, 7 + 194);
             // The last one added is N194, so the rows are added in staged order.
             EXPECT_EQ(StudentNumbers[StudentCount], "N194");
         },
         true},
        {"a change of case only counts", With(Without(ActiveSix(), "S104"), {"S104", "Chen", "LILY"}), {}, {fFirst},
         numberAndNames, {vb::vbYes, vb::vbOK, vb::vbYes},
         {report, H + " - UPDATED FIRST NAMES", H + " - UPDATE"},
         [] { EXPECT_EQ(StudentFirstNames[Chen], "LILY"); }, true},
        {"an empty value never clears",
         [] {
             // Chen is rows[2]; the other rows keep an empty home form, which the loop below
             // stages as empty.
             std::vector<Row> rows = ActiveSix();
             rows[2].homeForm = QStringLiteral("9C"); // Chen
             return rows;
         }(),
         {}, {fHomeForm}, withHomeForm, {vb::vbNo}, {report},
         [] {
             // Chen takes 9C while Bell's empty cell leaves 9B in place.
             EXPECT_EQ(StudentHomeForms[Chen], "9C");
             EXPECT_EQ(StudentHomeForms[Bell], "9B");
         },
         true},
        {"a number twice in the file adds one student",
         With(With(ActiveSix(), {"S300", "Nye", "Cal", "10A"}), {"S300", "Nye", "Cal", "10B"}), {AddNew}, {fHomeForm},
         withHomeForm, {vb::vbNo}, {report},
         [] {
             // Both S300 rows yield one added record, and the later row's home form, 10B, is the
             // one kept.
             ASSERT_EQ(StudentCount, 8);
             EXPECT_EQ(StudentHomeForms[8], "10B");
         },
         true},
        {"No at Do you accept", Without(ActiveSix(), "S103"), {DeleteMissing}, {}, numberAndNames,
         {vb::vbYes, vb::vbOK, vb::vbNo, vb::vbOK},
         {report, H + " - DELETED STUDENTS", H + " - UPDATE", H + " - CANCEL UPDATES"},
         [] {
             // Yes to the report, OK to the deletion list, No at "Do you accept", and OK to the
             // cancel notice leave Bell active, ClassChanged at 0 and the file unsaved.
             EXPECT_TRUE(active(Bell));
             EXPECT_EQ(ClassChanged, 0);
         },
         false},
    };
    for (const Case &c : cases) {
        // Failures are labelled with the case's name.
        SCOPED_TRACE(c.name);
        // Starts each case from the original class file, whatever the previous case saved.
        reopen();
        stage(c.rows);
        // With the Home Form column in the file, an empty cell is staged empty.
        for (int h = 1; h <= ImportedCount; ++h)
            if (c.matched == withHomeForm)
                ImportedStudents[h].homeForm = c.rows[h - 1].homeForm;
        // Queued one box at a time, in the order the boxes must appear.
        for (int a : c.answers)
            answerBoxes({a});
        // Calls the update directly on the staged rows and the chosen boxes, without reading a
        // file.
        window(c.options, c.fields, c.matched).UpdateClassFromImport();
        EXPECT_EQ(shownBoxTitles(), c.titles);
        c.check();
        // A case that saved must have changed the bytes; one that did not must leave them
        // identical.
        EXPECT_EQ(classOnDisk() != m_original, c.saved);
        // The numbers stay unique.
        QSet<QString> numbers;
        // Upper-cased before insertion, so two numbers differing only in case would shrink the set
        // and fail the check.
        for (int s = 1; s <= StudentCount; ++s)
            numbers.insert(StudentNumbers[s].toUpper());
        EXPECT_EQ(numbers.size(), StudentCount);
    }
}

TEST_F(ClassUpdateImport, TheQuestionsNameTheStudentsAndTheirNumbers)
{
    // Cancel at the deletion question, No to adding, No to the number change, OK to the final
    // notice.
    answerBoxes({vb::vbCancel, vb::vbNo, vb::vbNo, vb::vbOK});
    // Diaz's row comes with S202 in place of S102, so the update both misses S102 and finds a new
    // Diaz.
    stage(With(Without(ActiveSix(), "S102"), {"S202", "Diaz", "Marco"}));
    window({AddNew, DeleteMissing, ConfirmDeletions}, {}).UpdateClassFromImport();
    const QStringList texts = shownBoxTexts();
    // Asserted before indexing, so a run with fewer boxes fails here rather than reading past the
    // list.
    ASSERT_EQ(texts.size(), 4);
    EXPECT_EQ(texts[0], "Tessolin would like to delete Marco Diaz because his Student Number, S102, is not in this "
                        "revised class list.\n\nHowever, Marco Diaz with the Student Number, S202, is still listed in "
                        "the class.\n\nDo you want to:\n  --> Update his Student Number from: S102 to S202. (Click on "
                        "YES)\n  --> Delete Marco Diaz. (Click on NO)\n  --> Do NOT delete or make changes. (Click on "
                        "Cancel)");
    // Cancel keeps Diaz with his number; the addition pass then offers the new number.
    EXPECT_EQ(shownBoxTitles()[1], "Duplicate Last Names");
    // Since Diaz was kept, adding S202 meets the same last name, and the box names both numbers.
    EXPECT_EQ(texts[1], "Tessolin would like to add the following student to your class:\n\n  --> Marco Diaz (S202)\n\n"
                        "However, you already have a student with the same last name:\n\n  --> Marco Diaz (S102)\n\n"
                        "This may be the same student with a different Student Number. Do you want to add Marco Diaz "
                        "(S202) to your class?");
    EXPECT_EQ(shownBoxTitles()[2], "Update Student Number");
    EXPECT_EQ(texts[2], "Do you want to change the Student Number of Marco Diaz from (S102) to (S202) ?");
    EXPECT_EQ(shownBoxTitles()[3], ClassHeading + " - NO UPDATES");
    EXPECT_EQ(texts[3], "There are no changes to " + ClassHeading);
    // With every question refused, nothing is added and Diaz stays active under S102.
    EXPECT_EQ(StudentCount, 7);
    EXPECT_TRUE(active(Diaz));
}

TEST_F(ClassUpdateImport, CancelPutsTheClassBackAndKeepsUnsavedMarks)
{
    // A mark typed before the update, not saved yet.
    const int cell = 1 * StudentStride + Diaz;
    // The cell is in the second StudentStride block of the marks table, Diaz's column.
    RawMarks[cell] = 33;
    MarkSetChanged = 1;
    // Each student becomes one string of number, last name, home form and active flag, so a single
    // list comparison covers the whole class.
    QStringList before;
    for (int s = 1; s <= StudentCount; ++s)
        before << StudentNumbers[s] + StudentLastNames[s] + StudentHomeForms[s] + QString::number(active(s));
    const int count = StudentCount;

    // Bell is missing, everyone is given 9B, Nye is added at 10A and Abernathy-Quinn (rows[0])
    // gets 9Z.
    std::vector<Row> rows = Without(ActiveSix(), "S103");
    for (Row &r : rows)
        r.homeForm = QStringLiteral("9B");
    rows.push_back({"S300", "Nye", "Cal", "10A"});
    rows[0].homeForm = QStringLiteral("9Z");
    stage(rows);
    // Cancel at the report box undoes everything; OK answers the notice that follows.
    answerBoxes({vb::vbCancel, vb::vbOK});
    window({AddNew, DeleteMissing}, {fHomeForm}, {ifStudentNumber, ifLastName, ifFirstName, ifHomeForm})
        .UpdateClassFromImport();

    EXPECT_EQ(shownBoxTexts().value(0), "3 changes have been made to this class. Do you want to see a report?\n\n"
                                        "Click CANCEL to 'undo' all changes.");
    EXPECT_EQ(shownBoxTexts().value(1), "All changes to " + ClassHeading + " have been cancelled.");
    // Asserted first, so the snapshot comparison below compares lists of equal length.
    ASSERT_EQ(StudentCount, count);
    QStringList after;
    for (int s = 1; s <= StudentCount; ++s)
        after << StudentNumbers[s] + StudentLastNames[s] + StudentHomeForms[s] + QString::number(active(s));
    EXPECT_EQ(after, before);
    EXPECT_EQ(ClassChanged, 0);
    // Undoing the class changes keeps the unsaved mark and the flag saying the mark set still
    // needs saving.
    EXPECT_EQ(RawMarks[cell], 33);
    EXPECT_EQ(MarkSetChanged, 1);
    EXPECT_EQ(classOnDisk(), m_original);
}

// The close box leaves as Cancel does: the class stays as it was and the main window shows its
// panels again; an update choice ticked is kept and reaches the teacher's settings with Exit.
TEST_F(ClassUpdateImport, TheCloseBoxLeavesAsCancelAndKeepsTheUpdateChoices)
{
    // The list has no header and no matched fields; the run is left before Finish, so only the
    // window's handling of the close box is exercised.
    LastImportPath = dataPath(QStringLiteral("revised.csv"));
    writeBytes(LastImportPath, "S105,Abernathy-Quinn,Isabella\r\nS300,Nye,Cal\r\n");
    ImportFieldMapTop = 0;
    // Both are cleared so the later check can attribute a saved setting to the tick inside the
    // window.
    UpdateAddDeleteFlags[DeleteMissing] = 0;
    UserConfigChanged = 0;
    frmMain &main = *static_cast<frmMain *>(vb::FindForm(QStringLiteral("frmMain")));
    // Runs when the window is shown from the menu: opens the update options, ticks DeleteMissing
    // and closes the window through its close box.
    ui::WhenShown(QStringLiteral("frmImport"), [](vb::Form &w) {
        auto &f = static_cast<frmImport &>(w);
        ui::Click(f.cmdUpdOptions);
        ui::Click(f.chkCLUpd(DeleteMissing));
        f.close();
        ui::Settle();
        EXPECT_FALSE(f.isVisible());
    });
    ui::ClickMenu(&main, QStringLiteral("mnuCLUpdate"));
    ui::Settle();
    // ScreenCode back at 0 and the class panel visible show the main window returned to its class
    // view.
    EXPECT_EQ(ScreenCode, 0);
    EXPECT_TRUE(main.p3dClass->isVisible());
    EXPECT_EQ(StudentCount, 7);
    EXPECT_EQ(classOnDisk(), m_original);
    // No box at all is shown on the way out; the message lists any that were.
    EXPECT_TRUE(shownBoxTitles().isEmpty()) << shownBoxTitles().join(u'|').toStdString();

    ui::ClickMenu(&main, QStringLiteral("mnuPrgExit"));
    ui::Settle();
    // Cleared in memory so the 1 read back by LoadUserConfig can only come from the settings Exit
    // wrote.
    UpdateAddDeleteFlags[DeleteMissing] = 0;
    LoadUserConfig();
    EXPECT_EQ(UpdateAddDeleteFlags[DeleteMissing], 1);
}

TEST_F(ClassUpdateImport, EveryReportIsShownWithItsTitleAndTheClassIsSaved)
{
    // Bell is missing, Gorman comes back, a new student arrives, Chen's number changed, and
    // Abernathy-Quinn's every field changes.
    std::vector<Row> rows = Without(ActiveSix(), "S103");
    // The staged rows are Abernathy-Quinn, Fitzgerald-Moss, Chen, Diaz and Evans at 1 to 5; Bell's
    // absence drives the deletion.
    stage(rows);
    ImportedStudent &a = ImportedStudents[1];
    // Replaces the whole staged record; the report texts below show where each value lands.
    a = ImportedStudent{"Quinn", "Bella", "M", "S105", "9Q", "", "19920302", "ENG", "555-1", "555-2",
                        "bq@school", "qp@home", "misc", "special"};
    // Chen is third in the staged order, so this gives Chen the new number S204.
    ImportedStudents[3].number = QStringLiteral("S204");
    // The other rows bring no gender and no home form.
    for (int h = 2; h <= ImportedCount; ++h) {
        ImportedStudents[h].gender.clear();
        ImportedStudents[h].homeForm.clear();
    }
    // S106 is the deleted Gorman's number, so with Reactivate ticked he comes back instead of
    // being added.
    ImportedStudents[++ImportedCount] = ImportedStudent{"Gorman", "Pat", "M", "S106"};
    ImportedStudents[++ImportedCount] = ImportedStudent{"Nye", "Cal", "M", "S300", "10A"};
    const std::vector<int> all{ifStudentNumber, ifLastName, ifFirstName, ifGender,   ifHomeForm,      ifBirthDate,
                               ifProgram,       ifPhone1,   ifPhone2,    ifStudentEmail, ifParentEmail, ifMiscellaneous,
                               ifSpecialUse};
    // Every option and every field is ticked, so each kind of change is reported under its own
    // title.
    frmImport &f = window({AddNew, Reactivate, DeleteMissing, ConfirmDeletions},
                          {fLast, fFirst, fGender, fProgram, fHomeForm, fBirth, fPhone1, fPhone2, fEmail, fParent,
                           fMisc, fSpecial},
                          all);
    // Bell: DELETE NAME (Chen's number question comes first); report Yes, 16 reports, accept.
    answerBoxes({vb::vbYes, vb::vbYes, vb::vbYes});
    // One OK for each of the 16 report boxes, between the three Yes answers and the final Yes to
    // accept.
    for (int i = 0; i < 16; ++i)
        answerBoxes({vb::vbOK});
    answerBoxes({vb::vbYes});
    f.UpdateClassFromImport();

    const QString H = ClassHeading;
    const QStringList titles = shownBoxTitles();
    const QStringList texts = shownBoxTexts();
    // 3 questions, 16 reports and 1 acceptance make 20 boxes.
    ASSERT_EQ(titles.size(), 20) << titles.join(u'|').toStdString();
    EXPECT_EQ(titles[0], "Incorrect Student Number");
    EXPECT_EQ(titles[1], "DELETE NAME");
    EXPECT_EQ(texts[1], "Noah Bell (S103) does not appear in this revised class list.\n\n"
                        "Do you want to delete this name?\n\nNote: Deleted names may be 'UnDeleted' at a later time.");
    EXPECT_EQ(titles[2], H + " - UPDATE REPORT");
    EXPECT_TRUE(texts[2].startsWith("16 changes have been made")) << texts[2].toStdString();
    const QStringList reportTitles{" - DELETED STUDENTS",      " - RE-ACTIVATED STUDENTS", " - NEW STUDENTS",
                                   " - UPDATED STUDENT NUMBERS", " - UPDATED LAST NAMES",    " - UPDATED FIRST NAMES",
                                   " - UPDATED GENDER",        " - UPDATED PROGRAM",       " - UPDATED HOME FORM",
                                   " - UPDATED DATE OF BIRTH", " - UPDATED PHONE #1",      " - UPDATED PHONE #2",
                                   " - UPDATED STUDENT E-MAIL", " - UPDATED PARENT E-MAIL", " - UPDATED MISC. INFO.",
                                   " - UPDATED SPECIAL USE"};
    // The reports use the name current when each change is applied: the last-name report still
    // says Isabella Abernathy-Quinn, the first-name one says Isabella Quinn, and the rest say
    // Bella Quinn.
    const QStringList reportTexts{"Noah Bell has been deleted.\n",
                                  "Pat Gorman has been re-activated.\n",
                                  "Cal Nye has been added.\n",
                                  "Lily Chen: STUDENT NUMBER is now [S204]\n",
                                  "Isabella Abernathy-Quinn: LAST NAME is now [Quinn]\n",
                                  "Isabella Quinn: FIRST NAME is now [Bella]\n",
                                  "Bella Quinn: GENDER is now [M]\n",
                                  "Bella Quinn: PROGRAM is now [ENG]\n",
                                  "Bella Quinn: HOME FORM is now [9Q]\n",
                                  "Bella Quinn: DOB is now [19920302]  (yyyymmdd)\n",
                                  "Bella Quinn: PHONE #1 is now [555-1]\n",
                                  "Bella Quinn: PHONE #2 is now [555-2]\n",
                                  "Bella Quinn: STUDENT E-MAIL is now [bq@school]\n",
                                  "Bella Quinn: PARENT E-MAIL is now [qp@home]\n",
                                  "Bella Quinn: MISC. is now [misc]\n",
                                  "Bella Quinn: SPECIAL USE is now [special]\n"};
    for (int k = 0; k < 16; ++k) {
        EXPECT_EQ(titles[3 + k], H + reportTitles[k]);
        EXPECT_EQ(texts[3 + k], reportTexts[k]);
    }
    EXPECT_EQ(titles[19], H + " - UPDATE");
    EXPECT_EQ(texts[19], "Do you accept these changes?");

    // The class file read back.
    LoadClassFile();
    ASSERT_EQ(StudentCount, 8);
    EXPECT_EQ(StudentLastNames[Abernathy], "Quinn");
    EXPECT_EQ(StudentBirthDates[Abernathy], "19920302");
    EXPECT_EQ(StudentSpecialUse[Abernathy], "special");
    EXPECT_EQ(StudentNumbers[Chen], "S204");
    EXPECT_FALSE(active(Bell));
    EXPECT_TRUE(active(Gorman));
    // The reactivation also sets Gorman's entry in the second membership block.
    EXPECT_EQ(StudentMembership[1 * StudentStride + Gorman], 1);
    EXPECT_EQ(StudentLastNames[8], "Nye");
    EXPECT_EQ(StudentHomeForms[8], "10A");
}

TEST_F(ClassUpdateImport, AListSavedAsUnicodeChangesNoNameAndItsBlankLinesAddNoOne)
{
    // The names as an office list gives them, accents included.
    StudentLastNames[Chen] = QString::fromUtf8("Chén");
    StudentFirstNames[Diaz] = QString::fromUtf8("Marcó");
    QString text = QStringLiteral("Number,Last,First\r\n");
    for (int s : {Abernathy, Fitzgerald, Chen, Diaz, Bell, Evans})
        text += StudentNumbers[s] + u',' + StudentLastNames[s] + u',' + StudentFirstNames[s] + QStringLiteral("\r\n\r\n");
    addNewAndNamesOnly();
    // UTF-8 is written without a byte order mark and UTF-16LE with one; both must read as the same
    // names.
    for (QStringConverter::Encoding encoding : {QStringConverter::Utf8, QStringConverter::Utf16LE}) {
        SCOPED_TRACE(encoding);
        // Each pass counts only its own boxes.
        vb::BoxScript::ClearShown();
        LastImportPath = dataPath(QStringLiteral("revised.csv"));
        writeBytes(LastImportPath,
                   QStringEncoder(encoding, encoding == QStringConverter::Utf8 ? QStringConverter::Flag::Default
                                                                              : QStringConverter::Flag::WriteBom)
                       .encode(text));
        ImportFieldMapTop = 3;
        ImportFieldMap[1] = QStringLiteral("Student Number");
        ImportFieldMap[2] = QStringLiteral("Last Name");
        ImportFieldMap[3] = QStringLiteral("First Name");
        frmImport &f = ui::Open<frmImport>();
        f.chkSkip1->SetValue(vb::vbChecked);
        answerBoxes({vb::vbOK});
        ui::Click(f.cmdFinish);
        // Exactly one box: no change is found, and the blank lines are reported instead of being
        // taken as students.
        ASSERT_EQ(shownBoxTitles(), QStringList{ClassHeading + " - NO UPDATES"});
        EXPECT_EQ(shownBoxTexts().value(0), "There are no changes to " + ClassHeading +
                                                "\n\n6 records without a last or first name (blank lines) were "
                                                "skipped.");
        EXPECT_EQ(StudentCount, 7);
        // The accented name survives, so no name was rewritten by the import.
        EXPECT_EQ(StudentLastNames[Chen], QString::fromUtf8("Chén"));
        // The window is unloaded after each pass so the next pass opens it again with ui::Open.
        vb::UnloadByName(QStringLiteral("frmImport"));
        ui::Settle();
    }
}

// A letter the class files cannot hold is read as its nearest letter, so that a name written with
// it changes no one; a line with one that has none adds no one. The first box lists both.
TEST_F(ClassUpdateImport, LettersTheFilesCannotHoldAreListedInTheFirstBox)
{
    QString text = QStringLiteral("Number,Last,First\r\n");
    for (int s : {Abernathy, Fitzgerald, Chen, Diaz, Bell, Evans}) {
        QString last = StudentLastNames[s];
        // Chen's last name with its first three letters replaced by "Chě", the tail kept.
        if (s == Chen)
            last = QString::fromUtf8("Chě") + last.mid(3); // ě: e with a caron
        text += StudentNumbers[s] + u',' + last + u',' + StudentFirstNames[s] + QStringLiteral("\r\n");
    }
    text += QString::fromUtf8("S109,Παππάς,Νίκος\r\n");
    addNewAndNamesOnly();
    updateFrom(text.toUtf8(), {"Student Number", "Last Name", "First Name"});
    ASSERT_EQ(shownBoxTitles(), QStringList{ClassHeading + " - NO UPDATES"});
    EXPECT_EQ(shownBoxTexts().value(0),
              "There are no changes to " + ClassHeading +
                  QString::fromUtf8("\n\n1 line held letters that the program's files cannot hold and was read with "
                                    "the nearest letters:\n  -> line 4: Chě") +
                  StudentLastNames[Chen].mid(3) + " as " + StudentLastNames[Chen] +
                  QString::fromUtf8("\n\n1 line held a character that the program's files cannot hold and that has "
                                    "no nearest letter (such as a Greek or Cyrillic letter); it was skipped:\n"
                                    "  -> line 8: S109,Παππάς,Νίκος"));
    EXPECT_EQ(StudentCount, 7);
    // The class file is untouched, since nothing changed.
    EXPECT_EQ(classOnDisk(), m_original);
    vb::UnloadByName(QStringLiteral("frmImport"));
    ui::Settle();
}

// A line of the revised list without a comma or TAB is no student: it adds no one and is listed
// with the blank lines; the students whose birth dates were refused are named.
TEST_F(ClassUpdateImport, ALineWithoutASeparatorAddsNoOneAndIsListed)
{
    // The rows are written as Latin-1 bytes, with a fourth column of birth dates.
    QByteArray text = "Number,Last,First,Born\r\n";
    for (int s : {Abernathy, Fitzgerald, Chen, Diaz, Bell, Evans})
        text += (StudentNumbers[s] + u',' + StudentLastNames[s] + u',' + StudentFirstNames[s] + u',' +
                 (s == Evans ? QStringLiteral("1995-02-30") : QStringLiteral("1995-05-05")) + QStringLiteral("\r\n"))
                    .toLatin1();
    text += "S108 Nye Tom\r\n\r\n";
    addNewAndNamesOnly();
    updateFrom(text, {"Student Number", "Last Name", "First Name", "DOB (Year/Mth/Day)"});
    // The refused date, the blank line and the separator-less line are all reported in the same
    // single box.
    ASSERT_EQ(shownBoxTitles(), QStringList{ClassHeading + " - NO UPDATES"});
    EXPECT_EQ(shownBoxTexts().value(0),
              "There are no changes to " + ClassHeading +
                  "\n\n1 Birth Date(s) were not accepted. They may be missing or there is a format mis-match.\n"
                  "  -> Ruth Evans [1995-02-30]\n\n"
                  "1 record without a last or first name (a blank line) was skipped.\n"
                  "1 line without a comma or TAB between its fields was skipped:\n  -> line 8: S108 Nye Tom");
    EXPECT_EQ(StudentCount, 7);
    // No change is found, so nothing is written.
    EXPECT_EQ(classOnDisk(), m_original);
    vb::UnloadByName(QStringLiteral("frmImport"));
    ui::Settle();
}

TEST_F(ClassUpdateImport, TheClassMenuAndTheClassListEditorOpenTheUpdate)
{
    const QString list = dataPath(QStringLiteral("office/revised.csv"));
    // The list goes in its own subfolder, and the folder is created first so the write succeeds.
    QDir().mkpath(QFileInfo(list).path());
    writeBytes(list, "Number,Last,First\r\nS105,Abernathy-Quinn,Isabella\r\nS101,Fitzgerald-Moss,Katharine\r\n"
                     "S104,Chen,Lily\r\nS102,Diaz,Marco\r\nS103,Bell,Noah\r\nS107,Evans,Ruth\r\nS300,Nye,Cal\r\n");
    frmMain &main = *static_cast<frmMain *>(vb::FindForm(QStringLiteral("frmMain")));
    // With no remembered path, the window must ask for the file, which the queued dialog answer
    // gives.
    LastImportPath.clear();
    ImportFieldMapTop = 0;
    UpdateAddDeleteFlags[AddNew] = 1;

    // First without the student number: the class cannot be updated and the window stays.
    answerDialogs({vb::DialogAnswer::File(list)});
    // Runs when the window is shown from the menu; each double-click on the field list adds a
    // field to the match.
    ui::WhenShown(QStringLiteral("frmImport"), [this](vb::Form &w) {
        auto &f = static_cast<frmImport &>(w);
        EXPECT_EQ(ui::Caption(f.cmdFinish), "&Update Class");
        EXPECT_TRUE(f.cmdUpdOptions->isEnabled());
        // Ignore is matched first in place of Student Number, so the number field is missing.
        ui::DblClick(f.lblFieldList(ifIgnore));
        ui::DblClick(f.lblFieldList(ifLastName));
        ui::DblClick(f.lblFieldList(ifFirstName));
        f.chkSkip1->SetValue(vb::vbChecked);
        answerBoxes({vb::vbOK});
        ui::Click(f.cmdFinish);
        // Without the number field the update is refused and the window stays open for another
        // try.
        EXPECT_EQ(shownBoxTitles().value(0), "MISSING STUDENT NUMBER FIELD");
        EXPECT_TRUE(f.isVisible());
        // The number matched: the new student is added and the class saved.
        ui::Click(f.cmdClearAll);
        ui::DblClick(f.lblFieldList(ifStudentNumber));
        ui::DblClick(f.lblFieldList(ifLastName));
        ui::DblClick(f.lblFieldList(ifFirstName));
        // No answers the report box that follows the addition of Nye.
        answerBoxes({vb::vbNo});
        ui::Click(f.cmdFinish);
        EXPECT_FALSE(f.isVisible());
    });
    ui::ClickMenu(&main, QStringLiteral("mnuCLUpdate"));
    ui::Settle();
    // Every queued answer has been used, so no box went without its answer.
    ASSERT_EQ(ui::PendingModalAnswers(), 0);
    // Box 0 was the missing-field warning, so the report is box 1.
    EXPECT_EQ(shownBoxTitles().value(1), ClassHeading + " - UPDATE REPORT");
    ASSERT_EQ(StudentCount, 8);
    EXPECT_EQ(StudentLastNames[8], "Nye");
    EXPECT_NE(classOnDisk(), m_original);

    // The class list editor's door opens the same window.
    vb::UnloadByName(QStringLiteral("frmImport"));
    // After the update the class list editor's Update button is enabled, the other way into the
    // same window.
    auto &editor = vb::FormOf<frmCLEdit>();
    EXPECT_TRUE(editor.cmdUpdate->isEnabled());
}
