// qzdump --across on the fixture class QZACROSS06: three small mark sets worked out by hand.
// Default mode levels R 0, 1 50, 2 60, 3 70, 4 80. Students S1..S4; S4 is not in Math.
//   Math (weight 1; Average, Entry): Quiz 1 /10        S1 6 (60)   S2 -        S3 Z!   S4 (out)
//   Science (weight 3; Average, Entry): Lab 1 /100     S1 80       S2 80       S3 -    S4 50
//   History (weight 2; Median, Entry; Essays 40, Quizzes 60, Unused 0 without entries)
//     Essay 1 /20 (Essays)                             S1 70 %     S2 90 %     S3 -    S4 50 %
//     Quiz A /10 (Quizzes)                             S1 90 %     S2 50 %     S3 -    S4 60 %
//     Quiz B /10 (Quizzes)                             S1 60 %     S2 70 %     S3 -    S4 80 %
// Per set: Math S1 60 and S3 0.001 (Zero! only), class mean of the entry 6.001 / 2 / 10 = 30.005 %,
// class average 30. Science class mean 70, class median 80. History medians S1 70, S2 70, S4 60;
// class value the class median 70 (the average would be 66.7).
// Combined (weights 1, 3, 2): S1 (60 + 240 + 140) / 6 = 73.33, class mean (30.005 + 210 + 140) / 6;
// S2 (240 + 140) / 5 = 76; S3 only a Zero! result: weight 1, no value, 0.001; S4 (150 + 120) / 5 = 54.
#include "fixture.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace {

class QzdumpAcrossTest : public TessolinTest {
protected:
    void SetUp() override
    {
        TessolinTest::SetUp();
        QDir(dataFolder()).mkpath(QStringLiteral("QZACROSS06"));
        for (const QString name : {QStringLiteral("CLACROSS.Y06"), QStringLiteral("M1ACROSS.Y06"),
                                   QStringLiteral("S2ACROSS.Y06"), QStringLiteral("H3ACROSS.Y06")})
            ASSERT_TRUE(QFile::copy(fixturePath(QStringLiteral("QZACROSS06/") + name),
                                    dataPath(QStringLiteral("QZACROSS06/") + name)));
    }
    QJsonObject across(const QStringList &more = {})
    {
        QProcess p;
        p.start(besideTestProgram(QZDUMP_REL),
                QStringList{dataFolder(), QStringLiteral("2006"), QStringLiteral("ACROSS"), QStringLiteral("--across")} + more);
        EXPECT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitCode(), 0);
        const QJsonObject out = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
        EXPECT_TRUE(out[QStringLiteral("messages")].toArray().isEmpty())
            << QJsonDocument(out[QStringLiteral("messages")].toArray()).toJson().toStdString();
        return out[QStringLiteral("across")].toObject();
    }
    static QJsonObject at(const QJsonValue &array, int index) { return array.toArray()[index].toObject(); }
    static double num(const QJsonObject &o, const char *key) { return o[QLatin1String(key)].toDouble(); }
    static void expectNumbers(const QJsonValue &array, std::initializer_list<double> expected, double tolerance)
    {
        const QJsonArray a = array.toArray();
        ASSERT_EQ(a.size(), qsizetype(expected.size()));
        int i = 0;
        for (double e : expected)
            EXPECT_NEAR(a[i++].toDouble(), e, tolerance) << "at " << i - 1;
    }
};

} // namespace

TEST_F(QzdumpAcrossTest, PerSetTablesOfTheHandWorkedClass)
{
    const QJsonObject out = across();
    EXPECT_EQ(out[QStringLiteral("entryTotal")].toInt(), 5);
    EXPECT_EQ(out[QStringLiteral("loadedSet")].toInt(), 1); // the default set is loaded again
    EXPECT_EQ(out[QStringLiteral("currentEntry")].toInt(), 1);

    struct SetRow {
        const char *shortCode, *description;
        double weight;
        int entries, method;
        double classValue;
        QStringList categories;
    } sets[] = {
        {"MA", "Math", 1, 1, 0, 30, {"Tests"}},
        {"SC", "Science", 3, 1, 0, 70, {"Tests"}},
        {"HI", "History", 2, 3, 1, 70, {"Essays", "Quizzes"}},
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i + 1);
        const QJsonObject set = at(out[QStringLiteral("sets")], i);
        EXPECT_EQ(set[QStringLiteral("shortCode")].toString(), QLatin1String(sets[i].shortCode));
        EXPECT_EQ(set[QStringLiteral("description")].toString(), QLatin1String(sets[i].description));
        EXPECT_EQ(num(set, "weight"), sets[i].weight);
        EXPECT_EQ(set[QStringLiteral("entryCount")].toInt(), sets[i].entries);
        EXPECT_EQ(set[QStringLiteral("method")].toInt(), sets[i].method);
        EXPECT_EQ(set[QStringLiteral("weighting")].toInt(), 0);
        EXPECT_NEAR(num(set, "classValue"), sets[i].classValue, 1e-4);
        EXPECT_EQ(set[QStringLiteral("categories")].toVariant().toStringList(), sets[i].categories);
    }

    // Per student: counts over the sets, and the result, class mean, mode level and shares of
    // each set.
    struct StudentRow {
        int zeros, voidels, entryTotal;
        double result[3], classMean[3];
        int modeLevel[3];
    } students[] = {
        {0, 0, 5, {60, 80, 70}, {30.005, 70, 70}, {2, 4, 4}},
        {0, 1, 5, {0, 80, 70}, {0, 70, 70}, {0, 4, 4}},
        {1, 4, 5, {0.001, 0, 0}, {30.005, 0, 0}, {0, 0, 0}},
        {0, 0, 4, {0, 50, 60}, {0, 70, 70}, {0, 1, 4}},
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(testing::Message() << "S" << i + 1);
        const QJsonObject s = at(out[QStringLiteral("students")], i);
        EXPECT_EQ(s[QStringLiteral("zeroCount")].toInt(), students[i].zeros);
        EXPECT_EQ(s[QStringLiteral("voidelCount")].toInt(), students[i].voidels);
        EXPECT_EQ(s[QStringLiteral("entryTotal")].toInt(), students[i].entryTotal);
        for (int set = 0; set < 3; ++set) {
            const QJsonObject r = at(s[QStringLiteral("sets")], set);
            EXPECT_NEAR(num(r, "result"), students[i].result[set], 1e-4) << "set " << set + 1;
            EXPECT_NEAR(num(r, "classMean"), students[i].classMean[set], 1e-3) << "set " << set + 1;
            EXPECT_EQ(r[QStringLiteral("modeLevel")].toInt(), students[i].modeLevel[set]) << "set " << set + 1;
        }
    }
    const QJsonObject s1 = at(out[QStringLiteral("students")], 0);
    expectNumbers(at(s1[QStringLiteral("sets")], 0)[QStringLiteral("modeShares")], {0, 0, 100, 0, 0}, 1e-4);
    expectNumbers(at(s1[QStringLiteral("sets")], 2)[QStringLiteral("modeShares")], {0, 0, 33.3, 33.3, 33.3}, 1e-4);
    expectNumbers(at(at(out[QStringLiteral("students")], 2)[QStringLiteral("sets")], 0)[QStringLiteral("modeShares")],
                  {100, 0, 0, 0, 0}, 1e-4);

    // History's category slots (Unused has no entry, so no slot): medians, class medians,
    // shares of the entry weight, category mode levels.
    struct Slot {
        double result, classMean, share;
        int modeLevel;
    };
    const Slot history[4][2] = {
        {{70, 70, 100.0 / 3, 3}, {75, 70, 200.0 / 3, 4}},
        {{90, 70, 100.0 / 3, 4}, {60, 70, 200.0 / 3, 3}},
        {{0, 0, 0, 0}, {0, 0, 0, 0}},
        {{50, 70, 100.0 / 3, 1}, {70, 70, 200.0 / 3, 4}},
    };
    for (int i = 0; i < 4; ++i) {
        for (int k = 0; k < 2; ++k) {
            SCOPED_TRACE(testing::Message() << "S" << i + 1 << " slot " << k + 1);
            const QJsonObject c = at(at(at(out[QStringLiteral("students")], i)[QStringLiteral("sets")], 2)[QStringLiteral("categories")], k);
            EXPECT_NEAR(num(c, "result"), history[i][k].result, 1e-4);
            EXPECT_NEAR(num(c, "classMean"), history[i][k].classMean, 1e-4);
            EXPECT_NEAR(num(c, "share"), history[i][k].share, 1e-3);
            EXPECT_EQ(c[QStringLiteral("modeLevel")].toInt(), history[i][k].modeLevel);
        }
    }
    // Math's only slot for the Zero!-only student: the zero result and its class mean.
    const QJsonObject s3Math = at(at(at(out[QStringLiteral("students")], 2)[QStringLiteral("sets")], 0)[QStringLiteral("categories")], 0);
    EXPECT_NEAR(num(s3Math, "result"), 0.001, 1e-6);
    EXPECT_NEAR(num(s3Math, "classMean"), 30.005, 1e-3);
    EXPECT_EQ(num(s3Math, "share"), 100);
}

TEST_F(QzdumpAcrossTest, CombinedResultsTwiceInARow)
{
    const QJsonObject out = across();
    const QJsonArray runs = out[QStringLiteral("runs")].toArray();
    ASSERT_EQ(runs.size(), 2);
    EXPECT_EQ(runs[0], runs[1]);
    const QJsonObject run = runs[0].toObject();
    EXPECT_EQ(run[QStringLiteral("included")].toArray(), (QJsonArray{1, 2, 3}));

    struct Row {
        double result, classMean, weightTotal;
        int modeLevel;
        std::initializer_list<double> shares;
    } rows[] = {
        {440.0 / 6, 380.005 / 6, 6, 4, {0, 0, 27.8, 11.1, 61.1}},
        {76, 70, 5, 4, {0, 13.3, 0, 13.3, 73.3}},
        {0.001, 30.005, 1, 0, {100, 0, 0, 0, 0}},
        {54, 70, 5, 1, {0, 73.3, 13.3, 0, 13.3}},
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(testing::Message() << "S" << i + 1);
        const QJsonObject s = at(run[QStringLiteral("students")], i);
        EXPECT_NEAR(num(s, "result"), rows[i].result, 1e-3);
        EXPECT_NEAR(num(s, "classMean"), rows[i].classMean, 1e-3);
        EXPECT_EQ(num(s, "weightTotal"), rows[i].weightTotal);
        EXPECT_EQ(s[QStringLiteral("modeLevel")].toInt(), rows[i].modeLevel);
        expectNumbers(s[QStringLiteral("modeShares")], rows[i].shares, 1e-4);
    }
}

// With bumping up on (48 to below 50 becomes 50, 50 becomes 51) S4's Science result of 50 is
// combined as 50 and then shown as 51; a second combination must not add the bumped 51.
TEST_F(QzdumpAcrossTest, BumpedSetResultsAreNotCombinedAgain)
{
    const QJsonObject out = across({QStringLiteral("--bumpup")});
    const QJsonArray runs = out[QStringLiteral("runs")].toArray();
    ASSERT_EQ(runs.size(), 2);
    EXPECT_EQ(runs[0], runs[1]);
    for (const QJsonValue &run : runs) {
        const QJsonObject s4 = at(run.toObject()[QStringLiteral("students")], 3);
        EXPECT_NEAR(num(s4, "result"), 54, 1e-4);
        expectNumbers(s4[QStringLiteral("setResults")], {0, 51, 60}, 1e-4);
    }
    // The stored per-set result stays unbumped; category results are bumped when kept.
    const QJsonObject s4Science = at(at(out[QStringLiteral("students")], 3)[QStringLiteral("sets")], 1);
    EXPECT_EQ(num(s4Science, "result"), 50);
    EXPECT_EQ(num(at(s4Science[QStringLiteral("categories")], 0), "result"), 51);
}
