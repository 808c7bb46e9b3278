// The list-format class list on the recording printer, over lists made in memory: pages and their
// numbering, the half line after every fifth row of a page, the columns of the ticked fields with
// their headings, places and values, "TOO MUCH TO PRINT", the notes column, the heading block for
// the whole class and for a mark set; a failing printer under both list commands; and the PDF
// printer's file.
#include "class_list_fixture.h"
#include "printed_page.h"

#include "app/frmSelectPrinter.h"
#include "core/course_codes.h"
#include "core/markset_tables.h"
#include "core/window_codes.h"
#include "seating/frmPrintClass.h"
#include "platform/msgbox.h"
#include "platform/vberror.h"

#include <cmath>

using namespace QZ07_98;
using printed_page::find;
using printed_page::lineOf;

namespace {

// Printer coordinates here are in twips, 1440 to the inch, so 12240 is 8.5 inches. With the
// 432-twip margins the tests use, the rule and right-aligned texts end at 12240 - 432 = 11808.
constexpr double PageWidth = 12240; // Letter
// The exact text of the box the window shows when the ticked fields do not fit. Tests compare it
// once per page printed.
const QString TooMuchText = QStringLiteral(
    "Sorry, there isn't enough space to print all the information you have selected.\n\nPlease review your choices.");

// Helpers that open the list panel, print, and locate parts of a recorded page. Each test builds
// its class in memory through the fixture first.
class ListClassList : public ClassListTest {
protected:
    // The window on its list panel with exactly these field boxes ticked.
    static frmPrintClass &openList(std::initializer_list<int> ticked)
    {
        // Cleared before every open, as the other class-list tests do, so each window starts from
        // the same screen code.
        ScreenCode = 0;
        frmPrintClass &w = ui::Open<frmPrintClass>();
        // Panel 1 is the list panel. All eleven boxes, 0 to 10, are unticked before the wanted
        // ones are ticked, so only the boxes passed in stay ticked, whatever the window starts
        // with.
        ui::Click(w.cmdList(1));
        for (int i = 0; i <= 10; ++i)
            w.chkList(i)->SetValue(vb::vbUnchecked);
        for (int i : ticked)
            w.chkList(i)->SetValue(vb::vbChecked);
        return w;
    }
    // Returns the recorder's own list. The next Clear empties it, so a caller must finish reading
    // one printout before printing again. Settle lets the click's queued work finish first.
    static const QList<vb::PrintedDoc> &print(frmPrintClass &w)
    {
        vb::PrinterRecorder::Clear();
        ui::Click(w.cmdPrintList);
        ui::Settle();
        return vb::PrinterRecorder::Docs();
    }
    // The only page printed.
    static const vb::PrintPage &onlyPage(frmPrintClass &w)
    {
        // When nothing printed, the expectation has already failed and the static empty page lets
        // the test go on without dereferencing an empty list.
        const QList<vb::PrintedDoc> &docs = print(w);
        EXPECT_EQ(docs.size(), 1);
        static const vb::PrintPage none;
        return docs.isEmpty() ? none : docs.first().pages.first();
    }
    // Puts the printer in the list's body font, 10 points and not bold, and returns the height of
    // "M". rowSteps divides by this, and it leaves the printer's font changed.
    static double lineHeight()
    {
        vb::PrinterDevice &p = vb::Printer();
        p.FontName = PrinterFontName;
        p.FontSize = 10;
        p.FontBold = false;
        return p.TextHeight(QStringLiteral("M"));
    }
    // The texts printed above the rule at that size, top down.
    static QStringList headingTexts(const vb::PrintPage &page, double points)
    {
        // Matches the size exactly and keeps only texts whose top is above the rule, skipping
        // blank ones such as an empty first heading line. It dereferences rule(page), so the page
        // must have one.
        QStringList out;
        for (const vb::PrintOp *op : printed_page::texts(page))
            if (op->fontSize == points && op->y1 < rule(page)->y1 && !op->text.trimmed().isEmpty())
                out << op->text;
        return out;
    }
    // Two students and one mark set, "Mathematics", that the first belongs to.
    static void listWithMathematics()
    {
        // With one mark set, the combo offers the whole class at index 0 and "Mathematics" at
        // index 1, which tests pick with SetListIndex.
        makeList(2);
        MarkSetCount = 1;
        MarkSetTable[1 * MarkSetStride + 1] = QStringLiteral("MAT");
        MarkSetTable[2 * MarkSetStride + 1] = QStringLiteral("Mathematics");
        StudentMembership[1 * StudentStride + 1] = 1;
    }
    // The rule is found as the first horizontal line that starts at the 432-twip left margin.
    // Returns null when there is none.
    static const vb::PrintOp *rule(const vb::PrintPage &page)
    {
        for (const vb::PrintOp &op : page)
            if (op.kind == vb::PrintOp::Line && op.y1 == op.y2 && op.x1 == 432)
                return &op;
        return nullptr;
    }
    // The steps down from each numbered row to the next, in line heights to two places.
    static QList<double> rowSteps(const vb::PrintPage &page, int first, int last)
    {
        // Measures from the top of "k. " to the top of "k+1. ", in line heights. Rounding to
        // hundredths lets a half-line gap compare as exactly 1.5. Every number from first to last
        // must be on the page, since find's result is dereferenced.
        QList<double> out;
        for (int k = first; k < last; ++k) {
            const double step =
                find(page, QStringLiteral("%1. ").arg(k + 1))->y1 - find(page, QStringLiteral("%1. ").arg(k))->y1;
            out << std::round(step / lineHeight() * 100) / 100;
        }
        return out;
    }
};

// Fifty students fill exactly one page. The 51st starts a second print job that repeats the
// heading and numbers on from 51. Afterwards the busy picture must be hidden and both buttons
// enabled again.
TEST_F(ListClassList, FiftyStudentsAPageEachPageItsOwnJobNumberedOn)
{
    for (const int students : {50, 51}) {
        SCOPED_TRACE(testing::Message() << students << " students");
        makeList(students);
        frmPrintClass &w = openList({});
        const QList<vb::PrintedDoc> &docs = print(w);
        ASSERT_EQ(docs.size(), students == 50 ? 1 : 2) << "one print job a page";
        for (const vb::PrintedDoc &doc : docs)
            ASSERT_EQ(doc.pages.size(), 1);
        EXPECT_EQ(lineOf(docs.first().pages.first(), QStringLiteral("50. ")), QStringList({"50. ", "Kid050, Pat"}));
        if (students == 51) {
            const vb::PrintPage &second = docs[1].pages.first();
            EXPECT_EQ(lineOf(second, QStringLiteral("51. ")), QStringList({"51. ", "Kid051, Pat"}));
            EXPECT_EQ(find(second, QStringLiteral("1. ")), nullptr);
            EXPECT_NE(find(second, QStringLiteral("Hillside School")), nullptr) << "every page its heading";
        }
        EXPECT_FALSE(w.imgHCList->isVisible());
        EXPECT_TRUE(w.cmdPrintList->isEnabled());
        EXPECT_TRUE(w.cmdCancel->isEnabled());
        vb::Unload(&w);
        ui::Settle();
    }
}

TEST_F(ListClassList, HalfALineFollowsEveryFifthRowOfThePage)
{
    // Fifty-seven students give pages of 50 and 7. Steps from rows 1 to 11 have the half line
    // after rows 5 and 10.
    makeList(57);
    const QList<double> steps = {1, 1, 1, 1, 1.5, 1, 1, 1, 1, 1.5, 1};
    frmPrintClass &w = openList({});
    const QList<vb::PrintedDoc> &docs = print(w);
    ASSERT_EQ(docs.size(), 2);
    EXPECT_EQ(rowSteps(docs[0].pages.first(), 1, 12), steps);
    // The second page counts its own rows: the gap follows 55, not 60.
    EXPECT_EQ(rowSteps(docs[1].pages.first(), 51, 57), steps.mid(0, 6));
    // A page that starts within a group of five counts from its first row.
    w.SetupListPage();
    w.LayoutListColumns();
    vb::PrinterRecorder::Clear();
    w.PrintClassList(3, 12);
    EXPECT_EQ(rowSteps(vb::PrinterRecorder::Docs().first().pages.first(), 3, 12), steps.mid(0, 9));
}

TEST_F(ListClassList, WithoutFieldsThePageHoldsTheHeadingTheRuleAndTheNamesOnly)
{
    // The long name on student 2 forces the shortening path. BuildClassListOrders(0) is called
    // again because names changed after makeList.
    makeList(3);
    StudentLastNames[2] = QStringLiteral("ABERNATHY-QUINNINGTON-FITZROY");
    StudentFirstNames[2] = QStringLiteral("Alexandra");
    BuildClassListOrders(0);
    frmPrintClass &w = openList({});
    const vb::PrintPage &p = onlyPage(w);
    const vb::PrintOp *line = rule(p);
    ASSERT_NE(line, nullptr);
    // With no fields ticked, the rule still spans margin to margin: 432 to 11808 on Letter.
    EXPECT_EQ(line->x2, PageWidth - 432);
    EXPECT_EQ(line->drawWidth, Thick);
    EXPECT_EQ(line->y1, w.ListRuleY);
    EXPECT_TRUE(headingTexts(p, 10).isEmpty()) << "no column headings";
    EXPECT_EQ(w.ListColumnCount, 0);
    // The numbers end at one x; a name too wide for the band is shortened and made smaller.
    const vb::PrintOp *one = find(p, QStringLiteral("1. "));
    // Numbers are placed so that "1. " starts one digit's width to the right of where a two-digit
    // "88. " would start, lining up the numbers' ends.
    EXPECT_NEAR(one->x1, 432 + measure(QStringLiteral("88. "), 10, false) - measure(QStringLiteral("1"), 10, false), 1e-6);
    // The first row sits 40 twips below the rule.
    EXPECT_EQ(one->y1, w.ListRuleY + 40);
    const vb::PrintOp *shortened = find(p, QStringLiteral("ABERNATHY-QUINNINGTON-FITZROY, A."));
    ASSERT_NE(shortened, nullptr);
    EXPECT_LT(shortened->fontSize, 10);
    // A name printed smaller is dropped 20 twips per point it lost, e.g. at 8 points it sits 40
    // twips below its number.
    EXPECT_EQ(shortened->y1 - find(p, QStringLiteral("1. "))->y1, (10 - shortened->fontSize) * 20);
    EXPECT_EQ(lineOf(p, QStringLiteral("3. ")), QStringList({"3. ", "Kid003, Pat"}));
}

// One student gets a value in every field, so each case's row shows where each column's value
// lands.
TEST_F(ListClassList, TheTickedFieldsPrintInTheirOrderUnderTheirHeadings)
{
    makeList(2);
    StudentGenders[1] = QStringLiteral("F");
    StudentHomeForms[1] = QStringLiteral("8C");
    StudentNumbers[1] = QStringLiteral("SN801");
    StudentPhones1[1] = QStringLiteral("555-0101");
    StudentPhones2[1] = QStringLiteral("555-0202");
    StudentPrograms[1] = QStringLiteral("French");
    StudentCodeNames[1] = QStringLiteral("GCHRR");
    MarkSetCourseCode = QStringLiteral("SNC1D");
    struct Case {
        const char *what;
        std::initializer_list<int> boxes;
        QStringList heads1, heads2; // by column
        QStringList row;            // the first student's line
    };
    // Boxes are listed in click order, but columns come out in the window's own order: box 9
    // (program) lands before box 5 (phone), and phone #1 before #2. A heading with one line has an
    // empty first line. The gender value is padded with four spaces.
    const Case cases[] = {
        {"home form", {1}, {"Home"}, {"Form"}, {"1. ", "Kid001, Pat", "8C"}},
        {"gender after four blanks", {0}, {""}, {"Gender"}, {"1. ", "Kid001, Pat", "    F"}},
        {"phones, #1 first", {6, 5}, {"", ""}, {"Phone", "Phone"}, {"1. ", "Kid001, Pat", "555-0101", "555-0202"}},
        {"course code after the number",
         {10, 2, 0},
         {"", "Student", "Course Code"},
         {"Gender", "Number", "Combined Sets"},
         {"1. ", "Kid001, Pat", "    F", "SN801", "SNC1D"}},
        {"program after the birth date and age, before the phone",
         {5, 9, 4},
         {"", "", "", ""},
         {"Birth Date", "Age", "Program", "Phone"},
         {"1. ", "Kid001, Pat", "n/a", "n/a", "French", "555-0101"}},
        {"code name", {3}, {""}, {"Code Name"}, {"1. ", "Kid001, Pat", "GCHRR"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        frmPrintClass &w = openList(c.boxes);
        const vb::PrintPage &p = onlyPage(w);
        // The column arrays are 1-based, with ListColumnCount entries.
        ASSERT_EQ(w.ListColumnCount, c.heads2.size());
        QStringList heads1, heads2;
        for (int j = 1; j <= w.ListColumnCount; ++j) {
            heads1 << w.ListColumnHead1[j];
            heads2 << w.ListColumnHead2[j];
            const vb::PrintOp *head = nullptr;
            // A heading is told apart from a value with the same text by sitting exactly at its
            // column's left edge.
            for (const vb::PrintOp *op : printed_page::texts(p))
                if (op->text == w.ListColumnHead2[j] && op->x1 == w.ListColumnLeft[j])
                    head = op;
            ASSERT_NE(head, nullptr) << j;
            EXPECT_EQ(head->y1, PrintColumns[2] + 20);
            EXPECT_FALSE(head->bold);
            if (!w.ListColumnHead1[j].isEmpty())
                EXPECT_NE(find(p, w.ListColumnHead1[j]), nullptr);
        }
        EXPECT_EQ(heads1, c.heads1);
        EXPECT_EQ(heads2, c.heads2);
        EXPECT_EQ(lineOf(p, QStringLiteral("1. ")), c.row);
        // The first column always starts at 4176. Each later one starts after the previous
        // column's sample text, measured bold at 10 points, plus the shared gap, rounded with
        // nearbyint. The gap is 0 with one column and at most 540 otherwise.
        EXPECT_EQ(w.ListColumnLeft[1], 4176);
        if (w.ListColumnCount == 1)
            EXPECT_EQ(w.ListColumnGap, 0) << "one column: no gap";
        for (int j = 2; j <= w.ListColumnCount; ++j) {
            EXPECT_LE(w.ListColumnGap, 540);
            EXPECT_EQ(w.ListColumnLeft[j],
                      std::nearbyint(w.ListColumnLeft[j - 1] + measure(w.ListColumnSample[j - 1], 10, true) +
                                     w.ListColumnGap));
        }
        vb::Unload(&w);
        ui::Settle();
    }
}

TEST_F(ListClassList, BirthDateAndAgeTakeTwoColumnsSpreadAtMost540Apart)
{
    // Student 1 is a readable date. Student 2 is 31 February with age 0. Student 3 is empty.
    // Student 4 is readable again. The unreadable and empty ones must print "n/a" in both columns,
    // not a leftover of the previous row.
    makeList(4);
    StudentBirthDates[1] = QStringLiteral("19941016");
    StudentAgeYears[1] = 12;
    StudentAgeMonths[1] = 0.0f;
    // A date the formatter cannot read comes after a readable one: it must not repeat it.
    StudentBirthDates[2] = QStringLiteral("20060231");
    StudentAgeYears[2] = 0;
    StudentBirthDates[3] = QString();
    StudentBirthDates[4] = QStringLiteral("19950210");
    StudentAgeYears[4] = 11;
    StudentAgeMonths[4] = 8.2f;
    frmPrintClass &w = openList({4});
    const vb::PrintPage &p = onlyPage(w);
    ASSERT_EQ(w.ListColumnCount, 2);
    EXPECT_EQ(w.ListColumnGap, 540) << "the data area is much wider than the two columns";
    FormatDateForDisplay(QStringLiteral("19941016"), 0);
    const QString october = FormattedDate;
    FormatDateForDisplay(QStringLiteral("19950210"), 0);
    EXPECT_EQ(lineOf(p, QStringLiteral("1. ")), QStringList({"1. ", "Kid001, Pat", october, "12y  0.0m"}));
    EXPECT_EQ(lineOf(p, QStringLiteral("2. ")), QStringList({"2. ", "Kid002, Pat", "n/a", "n/a"}));
    EXPECT_EQ(lineOf(p, QStringLiteral("3. ")), QStringList({"3. ", "Kid003, Pat", "n/a", "n/a"}));
    EXPECT_EQ(lineOf(p, QStringLiteral("4. ")), QStringList({"4. ", "Kid004, Pat", FormattedDate, "11y  8.2m"}));
    // The first "n/a" is the date column's value, so it starts at the first column's 4176.
    EXPECT_EQ(find(p, QStringLiteral("n/a"))->x1, 4176);
}

TEST_F(ListClassList, FieldsTooWideForThePageSaySoOncePerPageAndPrintNothing)
{
    // 120 students make three pages of 50, 50 and 20. With all eleven boxes ticked, the too-much
    // box is answered OK once per page and nothing prints. ReplyCode holds the last answer; vbOK
    // is 1.
    makeList(120);
    frmPrintClass &w = openList({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    answerBoxes({vb::vbOK, vb::vbOK, vb::vbOK});
    EXPECT_TRUE(print(w).isEmpty());
    EXPECT_EQ(shownBoxTexts(), QStringList(3, TooMuchText));
    EXPECT_EQ(shownBoxTitles(), QStringList(3, QStringLiteral("TOO MUCH TO PRINT")));
    EXPECT_EQ(ReplyCode, 1);
    EXPECT_TRUE(w.cmdPrintList->isEnabled());

    // Fewer fields fit: every page prints.
    vb::BoxScript::ClearShown();
    for (int i = 0; i <= 10; ++i)
        w.chkList(i)->SetValue(i == 1 || i == 7 ? vb::vbChecked : vb::vbUnchecked);
    EXPECT_EQ(print(w).size(), 3);
    EXPECT_TRUE(shownBoxTexts().isEmpty());
}

TEST_F(ListClassList, NotesPrintAloneWholeAndSmallerWhenLong)
{
    makeList(3);
    // The shortest run of "W" too wide for the data area at 10 points.
    QString wide = QStringLiteral("W");
    while (measure(wide, 10, false) < PageWidth - 4896)
        wide += u'W';
    ASSERT_LT(measure(wide, 9, false), PageWidth - 4896);
    StudentMisc[1] = QStringLiteral("Allergic to peanuts");
    StudentMisc[2] = wide;
    StudentMisc[3] = QString(300, u'W');
    StudentGenders[1] = QStringLiteral("F");
    frmPrintClass &w = openList({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    // Notes-only overrides the eleven ticked boxes: the single column headed "Notes" prints and no
    // too-much box appears.
    ui::Click(w.chkList_NotesOnly);
    const vb::PrintPage &p = onlyPage(w);
    EXPECT_TRUE(shownBoxTexts().isEmpty()) << "the notes are never measured against the page";
    EXPECT_EQ(headingTexts(p, 10), QStringList({"Notes"}));
    EXPECT_EQ(lineOf(p, QStringLiteral("1. ")), QStringList({"1. ", "Kid001, Pat", "Allergic to peanuts"}));
    // Notes too wide at 8 points go on shrinking down to 6, then are cut at the page's right
    // edge.
    const struct {
        int row;
        double size;
        bool whole;
    } sizes[] = {{1, 10, true}, {2, 9, true}, {3, 6, false}};
    for (const auto &c : sizes) {
        SCOPED_TRACE(c.row);
        const vb::PrintOp *notes = find(p, StudentMisc[c.row]);
        EXPECT_EQ(notes != nullptr, c.whole) << "printed whole";
        // A cut note is found as a text ending in "..." whose part before the dots, chopped(3),
        // begins the student's note.
        for (const vb::PrintOp *op : printed_page::texts(p))
            if (!notes && op->text.endsWith(QStringLiteral("...")) && StudentMisc[c.row].startsWith(op->text.chopped(3)))
                notes = op;
        ASSERT_NE(notes, nullptr);
        EXPECT_LE(notes->x2, PageWidth - 432);
        EXPECT_EQ(notes->fontSize, c.size);
        EXPECT_EQ(notes->x1, 4176);
        // Like a shrunken name, a smaller note drops 20 twips per point: the 300-W note at 6
        // points sits 80 twips below its number.
        EXPECT_EQ(notes->y1 - find(p, QStringLiteral("%1. ").arg(c.row))->y1, (10 - c.size) * 20);
    }
}

TEST_F(ListClassList, TheHeadingNamesTheSchoolForTheWholeClassAndTheSetForAMarkSet)
{
    listWithMathematics();
    CourseCodes[1 * StudentStride + 1] = QStringLiteral("MPM1D-01");
    MarkSetCourseCode = QStringLiteral("MPM1D");
    SetRoom = QStringLiteral("204");
    struct Case {
        int set;
        const char *teacher;
        QStringList big;       // the 12-point lines, top down
        const char *codeHead;  // the course-code column's second heading line
        const char *code;      // the first student's code
        double teacherPoints;
    };
    // For the whole class, the 12-point lines are the school, the class and the teacher, and the
    // code column shows MarkSetCourseCode under "Combined Sets". For mark set 1, the set's name
    // replaces the school, and each student's own CourseCodes entry prints under "MAT  (MS: 1)".
    // In the third case, the teacher at 8 points is absent from the 12-point list.
    const Case cases[] = {
        {0, "Mr. D. Lee", {"Hillside School", "8C Science", "Mr. D. Lee"}, "Combined Sets", "MPM1D", 12},
        {1, "Mr. D. Lee", {"8C Science", "Mathematics", "Mr. D. Lee"}, "MAT  (MS: 1)", "MPM1D-01", 12},
        // Too wide at 12 points, the teacher starts from 10 and shrinks on into the band.
        {0, "Mr. Bartholomew Q. Featherstonehaugh-Smythe", {"Hillside School", "8C Science"}, "Combined Sets", "MPM1D", 8},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "set " << c.set << ", " << c.teacher);
        ClassTeacher = QString::fromLatin1(c.teacher);
        frmPrintClass &w = openList({10});
        w.cboMarkSet->SetListIndex(c.set);
        const vb::PrintPage &p = onlyPage(w);
        EXPECT_EQ(headingTexts(p, 12), c.big);
        const vb::PrintOp *teacher = find(p, ClassTeacher);
        ASSERT_NE(teacher, nullptr);
        EXPECT_EQ(teacher->fontSize, c.teacherPoints);
        // The teacher is centred in the 3600-twip band that starts at the margin: 432 plus half
        // the unused width, floored.
        EXPECT_EQ(teacher->x1, 432 + std::floor((3600 - measure(ClassTeacher, c.teacherPoints, false)) / 2));
        const vb::PrintOp *school = find(p, c.big.first());
        EXPECT_EQ(school->y1, 360); // a quarter inch in
        EXPECT_EQ(find(p, QStringLiteral("Course Code"))->y1, PrintColumns[1] + 100);
        EXPECT_NE(find(p, QString::fromLatin1(c.codeHead)), nullptr);
        EXPECT_EQ(lineOf(p, QStringLiteral("1. ")), QStringList({"1. ", "Kid001, Pat", QString::fromLatin1(c.code)}));
        EXPECT_LE(teacher->x2, 432 + 3600);
        // The room of the loaded mark set and today's date end at the right edge, at 8 points.
        QStringList right = headingTexts(p, 8);
        right.removeAll(ClassTeacher);
        ASSERT_EQ(right.size(), 2);
        EXPECT_EQ(right[0], "Room: 204");
        // Fills FormattedDate with today's date in the set format, for comparison with the printed
        // date.
        FormatToday(DateFormat);
        EXPECT_EQ(right[1], FormattedDate);
        EXPECT_NEAR(find(p, right[0])->x2, PageWidth - 432, 1e-6);
        EXPECT_EQ(find(p, right[0])->y1, 360); // a quarter inch in
        EXPECT_NEAR(find(p, right[1])->x2, PageWidth - 432, 1e-6);
        vb::Unload(&w);
        ui::Settle();
    }
}

TEST_F(ListClassList, ALongClassHeadingFitsOverTheNamesWhole)
{
    // The first heading is 36 characters and must stay at 8 points or more. The second is longer
    // and may reach 6. The one-twip tolerance on the teacher's top allows rounding where the two
    // lines meet.
    listWithMathematics();
    // The class's line (the second for the whole class, the first for a mark set) shrinks into
    // the 3600 twips of the name band: 36 characters to a size of 8 points or more, a longer one
    // down to 6; the teacher's line keeps its place under it, above the rule.
    const struct {
        QString heading;
        double smallest;
    } headings[] = {{QStringLiteral("Grade 10B - History and Civics & Law"), 8},
                    {QStringLiteral("Grade 10B - History and Civics & Law with Geography - P2"), 6}};
    for (const auto &h : headings)
        for (int set : {0, 1}) {
            SCOPED_TRACE(testing::Message() << h.heading.toStdString() << ", set " << set);
            ClassHeading = h.heading;
            frmPrintClass &w = openList({});
            w.cboMarkSet->SetListIndex(set);
            const vb::PrintPage &p = onlyPage(w);
            const vb::PrintOp *heading = find(p, h.heading);
            ASSERT_NE(heading, nullptr);
            EXPECT_GE(heading->x1, 432);
            EXPECT_LE(heading->x2, 432 + 3600);
            EXPECT_LT(heading->fontSize, 12);
            EXPECT_GE(heading->fontSize, h.smallest);
            const vb::PrintOp *teacher = find(p, ClassTeacher);
            ASSERT_NE(teacher, nullptr);
            EXPECT_GE(teacher->y1, heading->y2 - 1);
            EXPECT_LE(teacher->y2, rule(p)->y1);
            vb::Unload(&w);
            ui::Settle();
        }
}

TEST_F(ListClassList, CancelAnEmptyGroupAndAFailingPrinterLeaveTheWindowUsable)
{
    // With ShowPrinterDialog set, the print goes through frmSelectPrinter. The handler cancels it
    // as it appears, so nothing prints and the busy picture must be hidden again. The flag is
    // reset afterwards so later prints skip the dialog.
    makeList(5);
    frmPrintClass &w = openList({1});
    ShowPrinterDialog = 1;
    ui::WhenShown(QStringLiteral("frmSelectPrinter"),
                  [](vb::Form &d) { ui::Click(static_cast<frmSelectPrinter &>(d).cmdCancel); });
    EXPECT_TRUE(print(w).isEmpty());
    EXPECT_FALSE(w.imgHCList->isVisible());
    ShowPrinterDialog = 0;

    // A backend whose print raises VB error 482. It is used for both the list and the birth-date
    // commands, each of which must report once, re-enable its controls, hide its busy picture and
    // leave no document open.
    struct FailingPrinter : vb::PrinterBackend {
        QString deviceName() const override { return QStringLiteral("Jammed"); }
        void print(const vb::PrintedDoc &) override { vb::Raise(482, QStringLiteral("Printer error")); }
    };
    vb::Printer().SetBackend(std::make_shared<FailingPrinter>());
    const struct {
        int panel;
        vb::CommandButton *command;
        vb::Image *busy;
    } commands[] = {{1, w.cmdPrintList, w.imgHCList}, {2, w.cmdPrintBDay, w.imgHCBday}};
    for (const auto &c : commands) {
        SCOPED_TRACE(c.command->objectName().toStdString());
        ui::Click(w.cmdList(c.panel));
        vb::BoxScript::ClearShown();
        answerBoxes({vb::vbOK});
        ui::Click(c.command);
        ui::Settle();
        EXPECT_EQ(shownBoxTexts().size(), 1) << "the failure is reported";
        EXPECT_TRUE(c.command->isEnabled());
        EXPECT_TRUE(w.cmdCancel->isEnabled());
        EXPECT_FALSE(c.busy->isVisible());
        EXPECT_FALSE(vb::Printer().DocumentOpen());
    }
    // Printer 0 is selected again and the list panel shown before the empty-group check.
    vb::SetCurrentPrinter(0);
    ui::Click(w.cmdList(1));

    // With no student in the group, nothing prints. The one shown box is the failure report left
    // from the birth-date run, since the shown list isn't cleared, so an empty group adds none.
    for (int s = 1; s <= 5; ++s)
        StudentMembership[s] = 0;
    EXPECT_TRUE(print(w).isEmpty());
    EXPECT_EQ(shownBoxTexts().size(), 1) << "an empty group shows nothing";
}

TEST_F(ListClassList, ThePdfPrinterWritesTheList)
{
    makeList(3);
    StudentLastNames[1] = QStringLiteral("Adams");
    StudentFirstNames[1] = QStringLiteral("Emma");
    StudentPhones1[1] = QStringLiteral("555-0150");
    BuildClassListOrders(0);
    frmPrintClass &w = openList({1, 5});
    // The PDF printer is the last in the printer list. Files are counted before printing so the
    // new file can be told from earlier ones. FlushPdfPrintouts writes out the pending printout.
    vb::SetCurrentPrinter(vb::PrinterCount() - 1);
    const qsizetype before = vb::PdfFilesWritten().size();
    answerBoxes({vb::vbOK});
    ui::Click(w.cmdPrintList);
    vb::FlushPdfPrintouts(false);
    ASSERT_GT(vb::PdfFilesWritten().size(), before);
    const QString text = printed_page::pdfText(vb::PdfFilesWritten().last());
    for (const char *part : {"Hillside School", "8C Science", "Mr. D. Lee", "Home", "Form", "Phone", "1. Adams, Emma",
                             "555-0150", "2. Kid002, Pat"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(part))) << part << "\n" << text.toStdString();

    // A picture of the page, for a look, when a folder is named for them.
    const QByteArray folder = qgetenv("TESSOLIN_SHOT_DIR");
    if (!folder.isEmpty()) {
        vb::UseRecordingPrinters();
        const QList<vb::PrintedDoc> &docs = print(w);
        ASSERT_EQ(docs.size(), 1);
        vb::RenderPrintPage(docs.first(), 0, 96).save(QString::fromLocal8Bit(folder) + QStringLiteral("/list_class_list.png"));
    }
}

} // namespace
