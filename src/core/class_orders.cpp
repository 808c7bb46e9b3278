/*
 * Builds the class list orders of one mark set and maps list positions back to student records.
 * BuildClassListOrders counts the set's members into SetStudentCount. Each BuildOrder call then
 * fills the shared SortKeys and SortOrder buffers with one key per member in record order,
 * quicksorts them, and copies the sorted record numbers into an order table. StudentDisplayName
 * reads those tables afterwards, so it gives meaningful records only once the orders have been
 * built for the current set.
 */
#include "core/class_orders.h"

#include "core/class_tables.h"
#include "core/quick_sort.h"
#include "core/user_config.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"
#include "platform/vberror.h"

#include <algorithm>
#include <utility>

using namespace vb;

namespace QZ07_98 {

// Each BuildOrder call replaces both buffers, so after BuildClassListOrders they hold the birthday
// order's keys and records.
QList<QString> SortKeys;
QList<int16_t> SortOrder;

namespace {

constexpr qsizetype LastNameLimit = 30;

// A range of zero or one element returns before any check, and a range outside either list raises
// before raw pointers are taken. Each swap moves a key and its index together, so indexes[p] stays
// the record whose key sits at p.
template <typename Key>
void CheckedQuickSort(QList<Key> &keys, QList<int16_t> &indexes, int low, int high)
{
    if (low >= high)
        return;
    if (low < 0 || high >= keys.size() || high >= indexes.size())
        Raise(errSubscriptOutOfRange);
    Key *k = keys.data();
    int16_t *x = indexes.data();
    QuickSortPositions(
        low, high, [k](std::ptrdiff_t a, std::ptrdiff_t b) { return k[a] < k[b]; },
        [k, x](std::ptrdiff_t a, std::ptrdiff_t b) {
            std::swap(k[a], k[b]);
            std::swap(x[a], x[b]);
        });
}

// A set outside 0..MaxMarkSets counts as no membership, and only a stored 1 counts. The student
// number is not checked here: callers keep it within 1..MaxStudents.
bool IsMember(int16_t markSet, int student)
{
    return markSet >= 0 && markSet <= MaxMarkSets &&
           StudentMembership[markSet * StudentStride + student] == 1;
}

// Cuts a last name longer than 30 characters in the table itself and says so.
void CheckLongLastName(int student)
{
    QString &name = StudentLastNames[student];
    if (name.size() <= LastNameLimit)
        return;
    name = name.left(LastNameLimit);
    MsgBox(QStringLiteral("The Last Name [") + name +
               QStringLiteral("] is too long to be used in Tessolin and will be truncated at 30 characters."),
           vbCritical, QStringLiteral("LONG LAST NAME"));
}

// Pads the last name to 35 characters so that first names start in one column: "Li" and "Ann" give
// "LI" + 33 blanks + "ANN", which sorts before any "LIM..." because a blank is below every letter.
QString NameKey(int student)
{
    QString last = StudentLastNames[student];
    if (last.size() < 35)
        last += Space(35 - last.size());
    return UCase(last + Trim(StudentFirstNames[student]));
}

// Students without a full birth date sort after every birthday.
QString BirthdayPrefix(int student)
{
    const QString &date = StudentBirthDates[student];
    if (date.size() != 8)
        return QStringLiteral("999999");
    return BirthdayKey(date.right(4));
}

// Sorts one order: key(i) for every member i in record order, result into order[1..].
template <typename KeyOf>
void BuildOrder(int16_t markSet, int16_t *order, KeyOf keyOf)
{
    // The buffers are sized by the SetStudentCount just counted with the same IsMember test, so
    // slots 1..SetStudentCount are all filled and slot 0 stays unused.
    SortKeys = QList<QString>(SetStudentCount + 1);
    SortOrder = QList<int16_t>(SetStudentCount + 1, 0);
    int n = 0;
    for (int i = 1; i <= StudentCount && i <= MaxStudents && n < SetStudentCount; ++i) {
        if (!IsMember(markSet, i))
            continue;
        ++n;
        SortKeys[n] = keyOf(i);
        SortOrder[n] = static_cast<int16_t>(i);
    }
    // With SetStudentCount at 0 or 1 the sort returns at once, since low >= high.
    QuickSortStrings(SortKeys, SortOrder, 1, SetStudentCount);
    for (int k = 1; k <= SetStudentCount; ++k)
        order[k] = SortOrder[k];
}

} // namespace

QString BirthdayKey(const QString &monthDay)
{
    const bool beforeStart = Val(monthDay.left(2)) < SchoolYearStartMonth;
    return (beforeStart ? QStringLiteral("9") : QString()) + monthDay;
}

void QuickSortStrings(QList<QString> &keys, QList<int16_t> &indexes, int low, int high)
{
    CheckedQuickSort(keys, indexes, low, high);
}

void QuickSortSingles(QList<float> &values, QList<int16_t> &indexes, int low, int high)
{
    CheckedQuickSort(values, indexes, low, high);
}

// Members are counted first so that BuildOrder can size its buffers. Positions past the count keep
// the zeros filled in below, and StudentCount is clamped to 0..MaxStudents.
void BuildClassListOrders(int16_t markSet)
{
    const int count = std::clamp<int>(StudentCount, 0, MaxStudents);
    int members = 0;
    for (int i = 1; i <= count; ++i)
        members += IsMember(markSet, i) ? 1 : 0;
    SetStudentCount = static_cast<int16_t>(members);
    std::fill(std::begin(StudentOrder), std::end(StudentOrder), int16_t(0));
    std::fill(std::begin(CodeNameOrder), std::end(CodeNameOrder), int16_t(0));
    std::fill(std::begin(NumberOrder), std::end(NumberOrder), int16_t(0));
    std::fill(std::begin(BirthDateListOrder), std::end(BirthDateListOrder), int16_t(0));

    BuildOrder(markSet, StudentOrder, [](int i) {
        CheckLongLastName(i);
        return NameKey(i);
    });
    BuildOrder(markSet, CodeNameOrder, [](int i) { return UCase(StudentCodeNames[i]); });
    BuildOrder(markSet, NumberOrder, [](int i) { return UCase(StudentNumbers[i]); });
    // The birthday order checks last names again, but the name order has already cut them in the
    // table, so each long name is reported only once.
    BuildOrder(markSet, BirthDateListOrder, [](int i) {
        CheckLongLastName(i);
        return BirthdayPrefix(i) + NameKey(i);
    });
    DoEvents();
}

// Position 0, or any position past SetStudentCount, reads a 0 from the order tables and so gives
// record 0. The default case only ever means mode 2, because other modes returned above.
void StudentDisplayName(int16_t position)
{
    if (ListByMode < 0 || ListByMode > 2)
        return;
    if (position < 0 || position > MaxStudents)
        Raise(errSubscriptOutOfRange);
    switch (ListByMode) {
    case 0:
        ListStudent = StudentOrder[position];
        StudentDisplayNameText = StudentLastNames[ListStudent] + QStringLiteral(", ") +
                                 StudentFirstNames[ListStudent];
        break;
    case 1:
        ListStudent = CodeNameOrder[position];
        StudentDisplayNameText = StudentCodeNames[ListStudent];
        break;
    default:
        ListStudent = NumberOrder[position];
        StudentDisplayNameText = StudentNumbers[ListStudent];
        break;
    }
}

} // namespace QZ07_98
