// Results across mark sets on small classes written through the program's own savers.
#include "calc_support.h"
#include "fixture.h"

#include "core/attendance_file.h"
#include "core/calc/across_sets.h"
#include "core/calc/calculation.h"
#include "core/class_file.h"
#include "core/entry_sections.h"
#include "core/mark_file.h"
#include "core/markset_file_lines.h"
#include "core/program_config.h"
#include "core/seating_timetable.h"
#include "core/shared_values.h"
#include "platform/msgbox.h"
#include "platform/paths.h"

#include <QDir>
#include <QFile>

using namespace QZ07_98;

namespace {

// One mark set to write: description, weight, calculation method and, per entry, the percent
// marks of students 1, 2, ... (out of 100, weight 1, category "Tests"; Z a Zero!, NM no mark).
struct SetSpec {
    QString description;
    float weight;
    int16_t method;
    std::vector<std::vector<float>> entries;
};

class AcrossSetsTest : public TessolinTest {
protected:
    void SetUp() override
    {
        TessolinTest::SetUp();
        calctest::ResetCalcSettings();
    }

    // Writes the class (every student active and in every set) and the mark file of each set
    // except set withoutFile, then loads set 1 as the open-class dialog does.
    void writeClass(int students, const std::vector<SetSpec> &sets, int withoutFile = 0)
    {
        ClearClass();
        TemporaryWeightsPending = 0;
        DataRoot = dataFolder();
        SchoolYear = QStringLiteral("2006");
        SchoolYearShort = QStringLiteral("06");
        StartMonthSetting = 9;
        SchoolYearStartMonth = 9;
        SchoolYearEndMonth = 8;
        WorkText = QStringLiteral("ACR");
        SetClassFileNames();
        ASSERT_TRUE(QDir().mkpath(vb::NormalPath(ClassFolderPath)));
        StudentCount = int16_t(students);
        MarkSetCount = int16_t(sets.size());
        for (int s = 1; s <= students; ++s) {
            StudentLastNames[s] = QStringLiteral("Student%1").arg(s);
            StudentFirstNames[s] = QStringLiteral("S");
            for (int set = 0; set <= MarkSetCount; ++set)
                StudentMembership[set * StudentStride + s] = 1;
        }
        for (int set = 1; set <= MarkSetCount; ++set) {
            MarkSetTable[0 * MarkSetStride + set] = QStringLiteral("M%1").arg(set);
            MarkSetTable[1 * MarkSetStride + set] = QStringLiteral("C%1").arg(set);
            MarkSetTable[2 * MarkSetStride + set] = sets[set - 1].description;
            MarkSetWeights[set] = sets[set - 1].weight;
        }
        DefaultMarkSet = 1;
        SaveClassFile();
        ASSERT_EQ(ReplyCode, 0);
        for (int set = 1; set <= MarkSetCount; ++set) {
            if (set == withoutFile)
                continue;
            CurrentMarkSet = int16_t(set);
            SetMarkSetFileNames();
            ClearCategories();
            CategoryCount = 1;
            CategoryNames[1] = QStringLiteral("Tests");
            CategoryWeights[1] = 100;
            DefaultCategory = CategoryNames[1];
            CalcMethod = sets[set - 1].method;
            WeightingMethod = 0;
            const auto &entries = sets[set - 1].entries;
            EntryCount = int16_t(entries.size());
            for (int e = 1; e <= EntryCount; ++e) {
                EntryTitles[e] = QStringLiteral("Entry %1").arg(e);
                EntryCategories[e] = CategoryNames[1];
                EntryTerms[e] = QStringLiteral("1");
                EntrySectionCounts[e] = 1;
                EntryWeights[e] = 1;
                EntryOutOf[e] = 100;
                for (int s = 1; s <= students; ++s) {
                    const float mark = s <= int(entries[e - 1].size()) ? entries[e - 1][s - 1] : 0;
                    RawMarks[e * StudentStride + s] = mark;
                    MarkPercents[e * StudentStride + s] = mark;
                }
            }
            MarkSetChanged = 1;
            SaveMarkFile();
            ASSERT_EQ(ReplyCode, 0);
        }
        open(1);
    }
    void open(int set)
    {
        CurrentMarkSet = int16_t(set);
        LoadMarkFile(1);
    }
    static float result(int s, int set) { return AcrossSetsResults[set * StudentStride + s]; }
    static float classMean(int s, int set) { return AcrossSetsClassMeans[set * StudentStride + s]; }
    static QList<int> included()
    {
        QList<int> sets;
        for (int i = 1; i <= AcrossSetsCount; ++i)
            sets << AcrossSetsIncluded[i];
        return sets;
    }
    static void calcAll(int16_t code = 0)
    {
        CalcAllMarkSets(code);
        CalcAcrossSets();
    }
};

using calctest::NM;
using calctest::Z;

TEST_F(AcrossSetsTest, CombinesTheSetsByTheirWeights)
{
    // S1 60 and 80; S2 only in the second set; S3 only Zero! marks; S4 49 then 80, so that
    // bumping up (48 to below 50 becomes 50) shows.
    writeClass(4, {{QStringLiteral("Math"), 1, 0, {{60, NM, Z, 49}}},
                   {QStringLiteral("Science"), 3, 1, {{80, 80, NM, 80}, {80, 80, NM, 80}, {90, 70, NM, 80}}}});
    BumpUp = 1;
    calcAll();
    EXPECT_EQ(included(), (QList<int>{1, 2}));
    EXPECT_FLOAT_EQ(result(1, 0), 75);
    EXPECT_FLOAT_EQ(result(2, 0), 80);
    EXPECT_FLOAT_EQ(AcrossSetsWeightTotals[2], 3);
    EXPECT_FLOAT_EQ(result(3, 0), ZeroResult); // a result of zero, not no result
    EXPECT_FLOAT_EQ(AcrossSetsWeightTotals[3], 1);
    EXPECT_FLOAT_EQ(result(4, 0), (49 + 3 * 80) / 4.0f); // combined before the set's bump
    EXPECT_FLOAT_EQ(result(4, 1), 50);                  // then bumped in place
    EXPECT_FLOAT_EQ(AcrossSetsUnbumpedResults[1 * StudentStride + 4], 49);
    // The Median set gives its class median (80, 80, 80 → 80; median results 80, 80, 80).
    EXPECT_EQ(AcrossSetsMethods[2], 1);
    EXPECT_FLOAT_EQ(classMean(0, 2), ClassMedian);
    EXPECT_FLOAT_EQ(classMean(0, 1), (60 + 49) / 3.0f); // Math's class average: 60, 0.001, 49
    EXPECT_EQ(AcrossSetsEntryTotal, 4);

    // The combined view sets Math's weight to 0: Math keeps its results, unbumped and out of
    // the combination; back to 1 gives exactly the first combination again.
    const QList<float> first = AcrossSetsResults;
    AcrossSetsSetWeights[1] = 0;
    CalcAcrossSets();
    EXPECT_EQ(included(), (QList<int>{2}));
    EXPECT_FLOAT_EQ(result(1, 0), 80);
    EXPECT_FLOAT_EQ(result(1, 1), 60);
    EXPECT_FLOAT_EQ(result(4, 1), 49);
    EXPECT_FLOAT_EQ(result(3, 0), 0);
    AcrossSetsSetWeights[1] = 1;
    CalcAcrossSets();
    CalcAcrossSets();
    EXPECT_EQ(AcrossSetsResults, first);

    // Equal weights: S1's shares at levels 2 (60) and 4 (80) are equal; the higher level wins.
    AcrossSetsSetWeights[2] = 1;
    CalcAcrossSets();
    EXPECT_FLOAT_EQ(AcrossSetsModeShares[2 * StudentStride + 1], 50);
    EXPECT_FLOAT_EQ(AcrossSetsModeShares[4 * StudentStride + 1], 50);
    EXPECT_EQ(AcrossSetsModeLevel[1], 4);
    EXPECT_TRUE(shownBoxTexts().isEmpty());
}

TEST_F(AcrossSetsTest, FailedAndEmptySetsStayOutOfTheCombination)
{
    struct Case {
        const char *name;
        std::vector<SetSpec> sets;
        int withoutFile;
        QList<int> included;
        int entryTotal;
    } cases[] = {
        {"missing file and empty set",
         {{QStringLiteral("Math"), 1, 0, {{70}}}, {QStringLiteral("Science"), 2, 0, {{80}}}, {QStringLiteral("Art"), 3, 0, {}}},
         2, {1}, 1},
        {"no entries anywhere",
         {{QStringLiteral("Math"), 1, 0, {}}, {QStringLiteral("Science"), 2, 0, {}}},
         0, {}, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        MarkSetMenuRefresh = 0;
        std::fill(std::begin(MarkSetLoadFailed), std::end(MarkSetLoadFailed), int16_t(0));
        writeClass(1, c.sets, c.withoutFile);
        if (c.withoutFile)
            answerBoxes({vb::vbOK});
        calcAll();
        EXPECT_EQ(included(), c.included);
        EXPECT_EQ(AcrossSetsEntryTotal, c.entryTotal);
        EXPECT_EQ(MarkSetMenuRefresh, 1);
        for (int set = 1; set <= MarkSetCount; ++set) {
            const bool in = c.included.contains(set);
            EXPECT_EQ(AcrossSetsSetWeights[set] > 0, in) << set;
            EXPECT_EQ(AcrossSetsEntryCounts[set] > 0, in) << set;
            EXPECT_EQ(MarkSetLoadFailed[set], set == c.withoutFile ? 1 : 0) << set;
        }
        EXPECT_EQ(CurrentMarkSet, 1);
    }
}

// 33 full mark sets count 33000 entries, more than a 16-bit count holds: the totals stop at
// 32767 and every set is still computed and combined.
TEST_F(AcrossSetsTest, EntryTotalsOfManyFullSetsStopAtTheLargestCount)
{
    std::vector<SetSpec> sets(33, SetSpec{QStringLiteral("Set"), 1, 0, std::vector<std::vector<float>>(MaxEntries, {70})});
    writeClass(1, sets);
    calcAll();
    EXPECT_EQ(AcrossSetsEntryTotal, 32767);
    EXPECT_EQ(AcrossSetsEntryTotals[1], 32767);
    EXPECT_EQ(AcrossSetsCount, 33);
    EXPECT_FLOAT_EQ(result(1, 0), 70);
}

TEST_F(AcrossSetsTest, ReturnsToTheRememberedSetAndEntry)
{
    writeClass(1, {{QStringLiteral("Math"), 1, 0, {{70}, {70}, {70}}}, {QStringLiteral("Science"), 1, 0, {{80}, {80}}}});
    open(2);
    // An entry added in memory only: once the file is read again the set has 2 entries.
    EntryCount = 3;
    CurrentEntry = 3;
    MarkSetChanged = 0;
    calcAll();
    EXPECT_EQ(CurrentMarkSet, 2);
    EXPECT_EQ(CurrentSetDescription, QStringLiteral("Science"));
    EXPECT_EQ(EntryCount, 2);
    EXPECT_EQ(CurrentEntry, 2);

    CurrentEntry = 1;
    calcAll();
    EXPECT_EQ(CurrentEntry, 1);
}

TEST_F(AcrossSetsTest, ProgressGoesWhereTheCodeSays)
{
    writeClass(1, {{QStringLiteral("Math"), 1, 0, {{70}}}, {QStringLiteral("Science"), 1, 0, {{80}}}});
    QStringList combined, transfer, comment;
    AcrossSetsProgress.combinedLoading = [&](const QString &t) { combined << t; };
    AcrossSetsProgress.transferCaption = [&](const QString &t) { transfer << t; };
    AcrossSetsProgress.commentCaption = [&](const QString &t) { comment << t; };
    const QStringList captions{QStringLiteral("Loading: Math"), QStringLiteral("Loading: Science")};
    for (int16_t code : {0, 1, 3, 6, 7}) {
        combined.clear();
        transfer.clear();
        comment.clear();
        CalcAllMarkSets(code);
        EXPECT_EQ(combined, code == 1 ? captions : QStringList()) << code;
        EXPECT_EQ(transfer, code == 3 ? captions : QStringList()) << code;
        EXPECT_EQ(comment, code == 6 ? captions : QStringList()) << code;
    }
    AcrossSetsProgress = {};
}

// Every mark file is read again: unsaved marks, attendance and seating of the open set are
// saved first and are what the calculation and the reloaded set show.
TEST_F(AcrossSetsTest, UnsavedChangesAreSavedBeforeTheSetsAreLoaded)
{
    writeClass(2, {{QStringLiteral("Math"), 1, 0, {{70, 50}}}, {QStringLiteral("Science"), 1, 0, {{80, 60}}}});
    open(2);
    RawMarks[1 * StudentStride + 1] = 90;
    MarkPercents[1 * StudentStride + 1] = 90;
    MarkSetChanged = 1;
    AttendanceDays[10 * StudentStride + 2] = QStringLiteral("A") + QString(30, u'.');
    AttendanceChanges = 1;
    SeatRows = 5;
    SeatsPerRow = 6;
    StudentSeats[1] = 23;
    SeatingChanged = 1;
    calcAll();
    EXPECT_TRUE(shownBoxTexts().isEmpty());
    EXPECT_FLOAT_EQ(result(1, 2), 90);
    EXPECT_FLOAT_EQ(RawMarks[1 * StudentStride + 1], 90);
    EXPECT_EQ(AttendanceDays[10 * StudentStride + 2].left(1), QStringLiteral("A"));
    EXPECT_EQ(StudentSeats[1], 23);
    EXPECT_EQ(MarkSetChanged, 0);
}

// Weights kept temporary in the weighting editor cannot be saved without the user's word: the
// save asks its usual question, and when the user keeps them temporary the calculation asks
// whether to go on and lose them.
TEST_F(AcrossSetsTest, TemporaryWeightsAreLostOnlyWhenTheUserSaysSo)
{
    struct Case {
        int goOn;
        float weightAfter;
        int entryTotal;
    } cases[] = {{vb::vbNo, 5, 0}, {vb::vbYes, 1, 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.goOn);
        writeClass(1, {{QStringLiteral("Math"), 1, 0, {{70}}}, {QStringLiteral("Science"), 1, 0, {{80}}}});
        EntryWeights[1] = 5;
        MarkSetChanged = 1;
        TemporaryWeightsPending = 1;
        answerBoxes({vb::vbNo, c.goOn});
        calcAll();
        ASSERT_EQ(shownBoxTitles().size(), 2);
        EXPECT_EQ(shownBoxTitles()[0], QStringLiteral("SAVE MARKS WARNING"));
        EXPECT_EQ(shownBoxTitles()[1], QStringLiteral("UNSAVED CHANGES"));
        EXPECT_EQ(EntryWeights[1], c.weightAfter);
        EXPECT_EQ(AcrossSetsEntryTotal, c.entryTotal);
        EXPECT_EQ(TemporaryWeightsPending, c.goOn == vb::vbNo ? 1 : 0);
        EXPECT_EQ(CurrentMarkSet, 1);
        vb::BoxScript::ClearShown();
    }
}

} // namespace

// Gathering the results reads each set's marks only: a damaged remarks file of another set is not
// reported while the results are gathered, but when the teacher opens that set; the set on view
// comes back with its own remarks.
TEST_F(AcrossSetsTest, GatheringResultsLeavesRemarksToTheSetOnView)
{
    writeClass(1, {{QStringLiteral("Math"), 1, 0, {{70}}}, {QStringLiteral("Science"), 1, 0, {{80}}}});
    for (int set = 1; set <= 2; ++set) {
        open(set);
        EntryRemarks[1 * StudentStride + 1] = QStringLiteral("late %1").arg(set);
        MarkSetChanged = 1;
        SaveMarkFile();
        ASSERT_EQ(ReplyCode, 0);
    }
    open(1);
    const QString remarks = vb::JoinPath(ClassFolderPath, RemarksFileName);
    QByteArray bytes = readBytes(remarks);
    ASSERT_TRUE(bytes.contains(MarkFileLocationLine().toUtf8()));
    writeBytes(remarks, bytes.replace(MarkFileLocationLine().toUtf8(), "Another folder"));

    open(2);
    const qsizetype shown = shownBoxTitles().size();
    calcAll();
    EXPECT_EQ(shownBoxTitles().size(), shown);
    EXPECT_EQ(included(), QList<int>({1, 2}));
    EXPECT_FLOAT_EQ(result(1, 1), 70);
    EXPECT_EQ(CurrentMarkSet, 2);
    EXPECT_EQ(EntryRemarks[1 * StudentStride + 1], QStringLiteral("late 2"));

    answerBoxes({vb::vbOK});
    open(1);
    EXPECT_TRUE(shownBoxTitles().contains(QStringLiteral("RAW DATA LOAD ERROR")));
}
