/*
 * Checks the orders that BuildClassListOrders builds, along with StudentDisplayName and the two
 * quicksorts. Each ordering test fills the 1-based student tables through add and calls
 * BuildClassListOrders with a membership argument. It then reads the first SetStudentCount
 * positions of an order table. The last test runs QuickSortSingles beside a reference quicksort on
 * keys with many ties, so even the placement of equal keys must match.
 */
#include "core/class_orders.h"
#include "core/class_tables.h"
#include "core/user_config.h"
#include "fixture.h"
#include "platform/msgbox.h"

using namespace QZ07_98;

namespace {

class ClassOrdersTest : public TessolinTest {
protected:
    // Adds an active student who belongs to mark set 1.
    int add(const QString &last, const QString &first, const QString &code = QString(),
            const QString &number = QString(), const QString &birth = QString())
    {
        // Slot 0 stays unused: the count is raised before it is used, so the first student added
        // is 1.
        const int i = ++StudentCount;
        StudentLastNames[i] = last;
        StudentFirstNames[i] = first;
        StudentCodeNames[i] = code;
        StudentNumbers[i] = number;
        StudentBirthDates[i] = birth;
        // Row 0 of StudentMembership is read by BuildClassListOrders(0) and row 1, at offset
        // StudentStride, by BuildClassListOrders(1); setting both makes the student count under
        // either argument.
        StudentMembership[i] = 1;
        StudentMembership[1 * StudentStride + i] = 1;
        return i;
    }
    // Positions past SetStudentCount are left out, so a test that wants to see the slot after the
    // last student checks it by index.
    static QList<int> order(const int16_t *table)
    {
        QList<int> out;
        for (int p = 1; p <= SetStudentCount; ++p)
            out << table[p];
        return out;
    }
};

// Students 3 and 2 tie on the last name once case is ignored, so the first names decide: " ann "
// before "Bob". Both come before "Smithers", then "Zed".
TEST_F(ClassOrdersTest, AlphabeticalOrderPadsLastNamesAndIgnoresCase)
{
    add(QStringLiteral("Smithers"), QStringLiteral("Al"));
    add(QStringLiteral("SMITH"), QStringLiteral("Bob"));
    add(QStringLiteral("smith"), QStringLiteral(" ann "));
    add(QStringLiteral("Émond"), QStringLiteral("Zoé"));
    add(QStringLiteral("Zed"), QStringLiteral("Al"));
    BuildClassListOrders(0);
    EXPECT_EQ(SetStudentCount, 5);
    EXPECT_EQ(order(StudentOrder), (QList<int>{3, 2, 1, 5, 4})); // accented capitals after Z
    // The position after the last listed student holds 0.
    EXPECT_EQ(StudentOrder[6], 0);
}

TEST_F(ClassOrdersTest, CodeNumberAndMembershipOrders)
{
    add(QStringLiteral("A"), QStringLiteral("a"), QStringLiteral("zulu"), QStringLiteral("SN2"));
    add(QStringLiteral("B"), QStringLiteral("b"), QStringLiteral("ALPHA"), QStringLiteral("SN10"));
    const int gone = add(QStringLiteral("C"), QStringLiteral("c"), QStringLiteral("Mike"), QStringLiteral("SN1"));
    // Row 0 cleared makes student 3 inactive while it stays in set 1.
    StudentMembership[gone] = 0;
    StudentMembership[2 * StudentStride + 1] = 1; // only student 1 belongs to set 2
    BuildClassListOrders(0);
    // Code names compare without case, so ALPHA (2) precedes zulu (1), and the inactive student is
    // left out under argument 0.
    EXPECT_EQ(order(CodeNameOrder), (QList<int>{2, 1}));
    EXPECT_EQ(order(NumberOrder), (QList<int>{2, 1})); // SN10 before SN2: numbers compare as texts
    BuildClassListOrders(1);
    // Under argument 1 the inactive student counts again, and SN1 sorts first.
    EXPECT_EQ(order(NumberOrder), (QList<int>{3, 2, 1}));
    BuildClassListOrders(2);
    EXPECT_EQ(SetStudentCount, 1);
    BuildClassListOrders(3);
    // No student has row 3 set, so the count is 0 and position 1 is cleared.
    EXPECT_EQ(SetStudentCount, 0);
    EXPECT_EQ(StudentOrder[1], 0);
}

TEST_F(ClassOrdersTest, BirthdayOrderFollowsTheSchoolYear)
{
    add(QStringLiteral("Jan"), QStringLiteral("a"), {}, {}, QStringLiteral("19920115"));
    add(QStringLiteral("Sep"), QStringLiteral("a"), {}, {}, QStringLiteral("19910920"));
    add(QStringLiteral("None"), QStringLiteral("a"), {}, {}, QStringLiteral("1992"));
    add(QStringLiteral("Dec"), QStringLiteral("a"), {}, {}, QStringLiteral("19911201"));
    add(QStringLiteral("Aug"), QStringLiteral("a"), {}, {}, QStringLiteral("19920831"));
    add(QStringLiteral("Ann"), QStringLiteral("a"), {}, {}, QStringLiteral("19930115")); // same day as Jan
    SchoolYearStartMonth = 9;
    BuildClassListOrders(0);
    // With the year starting in September, September 20 (2) leads, then December (4), the two
    // January 15 births (6, 1) and August 31 (5); "1992" has no month or day and comes last.
    EXPECT_EQ(order(BirthDateListOrder), (QList<int>{2, 4, 6, 1, 5, 3}));
    SchoolYearStartMonth = 1;
    BuildClassListOrders(0);
    // With a January start, January leads and December falls just before the unreadable date; 6
    // stays ahead of 1 in both runs.
    EXPECT_EQ(order(BirthDateListOrder), (QList<int>{6, 1, 5, 2, 4, 3}));
}

TEST_F(ClassOrdersTest, LongLastNameIsCutOnceAndReported)
{
    const QString longName = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdef"); // 32 characters
    add(longName, QStringLiteral("x"));
    // One OK is queued because a single box is expected.
    answerBoxes({vb::vbOK});
    BuildClassListOrders(0);
    EXPECT_EQ(StudentLastNames[1], longName.left(30));
    // A single box for the single long name: the name is cut to 30 characters and the box quotes
    // the cut name.
    ASSERT_EQ(shownBoxTexts().size(), 1);
    EXPECT_EQ(shownBoxTexts()[0], QStringLiteral("The Last Name [ABCDEFGHIJKLMNOPQRSTUVWXYZabcd] is too long to be "
                                                 "used in Tessolin and will be truncated at 30 characters."));
    EXPECT_EQ(shownBoxTitles()[0], QStringLiteral("LONG LAST NAME"));
}

TEST_F(ClassOrdersTest, StudentDisplayNameByMode)
{
    add(QStringLiteral("Smith"), QStringLiteral("John"), QStringLiteral("BKTRW"), QStringLiteral("SN1"));
    BuildClassListOrders(0);
    const struct {
        int16_t mode;
        QString text;
    } cases[] = {{0, QStringLiteral("Smith, John")}, {1, QStringLiteral("BKTRW")}, {2, QStringLiteral("SN1")}};
    for (const auto &c : cases) {
        ListByMode = c.mode;
        ListStudent = 0;
        StudentDisplayName(1);
        EXPECT_EQ(StudentDisplayNameText, c.text);
        EXPECT_EQ(ListStudent, 1);
    }
    // A mode outside 0 to 2 writes nothing, so the marker text survives.
    ListByMode = 7;
    StudentDisplayNameText = QStringLiteral("unchanged");
    StudentDisplayName(1);
    EXPECT_EQ(StudentDisplayNameText, QStringLiteral("unchanged"));
}

TEST_F(ClassOrdersTest, QuickSortsCarryTheIndexes)
{
    QList<float> values{0, 3, 1, 2};
    QList<int16_t> indexes{0, 1, 2, 3};
    // Only positions 1 to 3 are sorted, and each swap of values swaps the indexes too: 3, 1, 2
    // become 1, 2, 3 carrying indexes 2, 3, 1.
    QuickSortSingles(values, indexes, 1, 3);
    EXPECT_EQ(values, (QList<float>{0, 1, 2, 3}));
    EXPECT_EQ(indexes, (QList<int16_t>{0, 2, 3, 1}));

    QList<QString> keys{QString(), QStringLiteral("B"), QStringLiteral("B")};
    QList<int16_t> idx{0, 1, 2};
    QuickSortStrings(keys, idx, 1, 2); // equal keys are not swapped
    EXPECT_EQ(idx, (QList<int16_t>{0, 1, 2}));
    // A range of one element, or one whose low is above its high, returns without touching
    // anything.
    QuickSortStrings(keys, idx, 2, 2); // one element
    QuickSortStrings(keys, idx, 2, 1); // empty range
    EXPECT_EQ(idx, (QList<int16_t>{0, 1, 2}));
}

TEST_F(ClassOrdersTest, QuickSortMatchesTheReferenceOrderOfEqualKeys)
{
    // The reference algorithm restarts both scans from the ends in every round.
    auto reference = [](QList<float> &k, QList<int16_t> &x, int low, int high, auto &self) -> void {
        if (low >= high)
            return;
        auto sw = [&](int a, int b) {
            std::swap(k[a], k[b]);
            std::swap(x[a], x[b]);
        };
        // Two elements are settled with one comparison and no pivot.
        if (high == low + 1) {
            if (k[low] > k[high])
                sw(low, high);
            return;
        }
        // The middle element is moved to the high end and serves as pivot.
        sw((low + high) / 2, high);
        const float pivot = k[high];
        int i, j;
        // Each round rescans from low for the first key above the pivot and from high for the last
        // key below it, swapping them while they are out of order.
        do {
            j = low;
            while (j <= high - 1 && !(k[j] > pivot))
                ++j;
            i = high;
            while (i >= j + 1 && !(k[i] < pivot))
                --i;
            if (j < i)
                sw(j, i);
        } while (j < i);
        // The pivot lands at j, its final place, and the two sides are then sorted apart.
        sw(j, high);
        self(k, x, low, j - 1, self);
        self(k, x, j + 1, high, self);
    };
    // The seeds give 26 to 65 keys taken modulo 3 to 7, so most keys repeat.
    for (int seed = 1; seed <= 40; ++seed) {
        // Slot 0 is a placeholder; sorting starts at 1.
        QList<float> a(1, 0), b;
        QList<int16_t> xa(1, 0), xb;
        for (int n = 1; n <= 25 + seed; ++n) {
            a << float((n * 7919 + seed * 31) % (3 + seed % 5)); // many equal values
            xa << int16_t(n);
        }
        b = a;
        xb = xa;
        QuickSortSingles(a, xa, 1, int(a.size()) - 1);
        reference(b, xb, 1, int(b.size()) - 1, reference);
        // Equal keys cannot be told apart by value, so comparing the carried indexes checks where
        // ties ended up.
        EXPECT_EQ(xa, xb) << "seed " << seed;
        EXPECT_TRUE(std::is_sorted(a.begin() + 1, a.end()));
    }
}

} // namespace
