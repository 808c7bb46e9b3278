// qzdump --calc on the fixture class QZCALC06: one mark set worked out by hand.
//   entry  category term  weight out-of  S1   S2   S3   S4   S5 (not in the set)
//   1      Assign   T1    1      10      8    Z!   Z!   -    10
//   2      Assign   t2    2      100     60   -    -    -    -
//   3      Tests    T1    3      50      45   30   Z!   -    50
//   4      Tests    t2    1      100     70   Z!   -    -    -
//   5      BONUS    T1    1      100     80   -    -    100  -
//   6      Tests    T1    0      100     10   100  -    -    -
// Targets: Assign 30, BONUS 5, Tests 70.
#include "fixture.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace {

// Each test copies the class file and one student file of QZCALC06 into the data folder, runs
// qzdump once per calculation, and checks the "calc" section of the JSON it prints.
class QzdumpCalcTest : public TessolinTest {
protected:
    // A fatal failure here, such as a copy that fails because the target already exists, stops the
    // test before its body runs.
    void SetUp() override
    {
        TessolinTest::SetUp();
        QDir(dataFolder()).mkpath(QStringLiteral("QZCALC06"));
        for (const QString name : {QStringLiteral("CLCALC.Y06"), QStringLiteral("S1CALC.Y06")})
            ASSERT_TRUE(QFile::copy(fixturePath(QStringLiteral("QZCALC06/") + name),
                                    dataPath(QStringLiteral("QZCALC06/") + name)));
    }
    // The "calc" section of qzdump --calc with the given arguments.
    QJsonObject calc(const QStringList &calcArgs)
    {
        // qzdump gets the data folder, the year, the class and --calc, then the term, category,
        // method and weighting as given. A run that times out after 30 s, exits non-zero or
        // reports any message fails the test, but the section is still returned. Output that is
        // not JSON gives an empty object, so every later number reads as 0.
        QProcess p;
        p.start(besideTestProgram(QZDUMP_REL),
                QStringList{dataFolder(), QStringLiteral("2006"), QStringLiteral("CALC"), QStringLiteral("--calc")} + calcArgs);
        EXPECT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitCode(), 0);
        const QJsonObject out = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
        EXPECT_TRUE(out[QStringLiteral("messages")].toArray().isEmpty()) << out[QStringLiteral("messages")].toArray().size();
        return out[QStringLiteral("calc")].toObject();
    }
    static QJsonObject student(const QJsonObject &calc, int index)
    {
        return calc[QStringLiteral("students")].toArray()[index].toObject();
    }
    static double number(const QJsonObject &o, const char *key) { return o[QLatin1String(key)].toDouble(); }
};

} // namespace

TEST_F(QzdumpCalcTest, ResultsOfTheHandWorkedTable)
{
    // The four settings are passed as text, exactly as the command line takes them. S1's first
    // result traces as 540 / 7 + 4 = 81.14. S2 gets (1×0.001 + 3×60 + 1×0.001) / 5 = 36.0004:
    // entry 2 has no mark and entry 6 has weight 0.
    struct Case {
        const char *term, *category, *method, *weighting;
        double s1, s2, s3, classAverage, classMedian;
        int s1Rank;
    } cases[] = {
        // Average by entry weight: (1×80 + 2×60 + 3×90 + 1×70) / 7 + 5 × 80 / 100.
        {"[ALL]", "[ALL]", "0", "0", 540.0 / 7 + 4, 36.0004, 0.001, (540.0 / 7 + 4 + 36.0004) / 3, 36.0004, 1},
        // By category weight in term T1: 0.3 × 80 + 0.7 × 90 + 4.
        {"T1", "[ALL]", "0", "1", 91, 42.0003, 0.001, (91 + 42.0003) / 3, 42.0003, 1},
        // Equal weighting.
        {"[ALL]", "[ALL]", "0", "2", 75.8, 60.002 / 3, 0.001, (75.8 + 60.002 / 3) / 3, 60.002 / 3, 1},
        // Median by entry weight; class median of 80, 60 and 0.001.
        {"[ALL]", "[ALL]", "1", "0", 80, 60, 0.001, 140.0 / 3, 60, 1},
        // Blended Mode: 0.3 × 65 + 0.05 × 90 + 0.7 × 90; the category filter is dropped.
        {"[ALL]", "Tests", "3", "0", 87, 45.5, 0, 132.5 / 3, 45.5, 1},
        // Blended Median: 0.3 × 60 + 0.05 × 80 + 0.7 × 90.
        {"[ALL]", "[ALL]", "4", "2", 85, 42.0003, 0.001, (85 + 42.0003) / 3, 42.0003, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.term << " " << c.category << " " << c.method << " " << c.weighting);
        const QJsonObject out = calc({c.term, c.category, c.method, c.weighting});
        // An ASSERT inside the loop ends the whole test, so a wrong student count stops every
        // later case.
        ASSERT_EQ(out[QStringLiteral("students")].toArray().size(), 4); // S5 is not in the set
        EXPECT_NEAR(number(student(out, 0), "result"), c.s1, 1e-3);
        EXPECT_NEAR(number(student(out, 1), "result"), c.s2, 1e-3);
        // The tolerance is tighter here because S3's 0.001 comes only from Zero! marks and must
        // not round away.
        EXPECT_NEAR(number(student(out, 2), "result"), c.s3, 1e-4);
        // S4's only mark is in BONUS, so in every case it expects a result of 0 and no rank.
        EXPECT_EQ(number(student(out, 3), "result"), 0);
        EXPECT_EQ(student(out, 3)[QStringLiteral("rank")].toInt(), 0);
        EXPECT_EQ(student(out, 0)[QStringLiteral("rank")].toInt(), c.s1Rank);
        EXPECT_NEAR(number(out, "classAverage"), c.classAverage, 1e-3);
        EXPECT_NEAR(number(out, "classMedian"), c.classMedian, 1e-3);
    }
}

// The category is passed in lower case with --nobump. The output is expected to report "[ALL]" and
// weighting 1, although 0 was passed.
TEST_F(QzdumpCalcTest, TablesOfOneCalculation)
{
    const QJsonObject out = calc({QStringLiteral("[ALL]"), QStringLiteral("tests"), QStringLiteral("3"),
                                  QStringLiteral("0"), QStringLiteral("--nobump")});
    EXPECT_EQ(out[QStringLiteral("category")].toString(), QStringLiteral("[ALL]"));
    EXPECT_EQ(out[QStringLiteral("weighting")].toInt(), 1);
    EXPECT_EQ(out[QStringLiteral("noBump")].toInt(), 1);
    EXPECT_EQ(out[QStringLiteral("caption")].toString(), QStringLiteral("Blended Mode"));
    EXPECT_EQ(out[QStringLiteral("selectedEntries")].toArray(), (QJsonArray{1, 2, 3, 4, 5}));
    EXPECT_EQ(out[QStringLiteral("bonusCategory")].toInt(), 2);
    // 105 is the sum of the targets 30 + 5 + 70.
    EXPECT_EQ(number(out, "totalCategoryWeight"), 105);

    const QJsonObject s1 = student(out, 0);
    EXPECT_EQ(s1[QStringLiteral("modeLevel")].toInt(), 4);
    EXPECT_EQ(s1[QStringLiteral("categoryModeLevels")].toArray(), (QJsonArray{2, 4, 4}));
    // The values line up with the blended-mode weights: 0.3×65 + 0.05×90 + 0.7×90 = 19.5 + 4.5 +
    // 63 = 87.
    EXPECT_EQ(s1[QStringLiteral("categoryBlended")].toArray(), (QJsonArray{65, 90, 90}));
    EXPECT_EQ(s1[QStringLiteral("level")].toString(), QStringLiteral("A"));
    const QJsonObject s2 = student(out, 1);
    // S2's two Zero! marks are entries 1 and 4.
    EXPECT_EQ(s2[QStringLiteral("zeroCount")].toInt(), 2);
    EXPECT_EQ(s2[QStringLiteral("voidelCount")].toInt(), 2);
    EXPECT_EQ(s2[QStringLiteral("categoryModeLevels")].toArray(), (QJsonArray{0, 0, 2}));
    const QJsonObject s3 = student(out, 2);
    // S3 has only Zero! marks, so no real mark is counted and its average is 0.001.
    EXPECT_EQ(s3[QStringLiteral("hasRealMark")].toInt(), 0);
    EXPECT_EQ(number(s3, "average"), 0.001);
    EXPECT_EQ(student(out, 3)[QStringLiteral("voidelCount")].toInt(), 5);

    // Entry class means: attached students with a mark; a Zero! adds 0.001.
    const QJsonObject e1 = out[QStringLiteral("entries")].toArray()[0].toObject();
    // Entry 1 traces as S1 8 plus two Zero! marks at 0.001 each, giving 8.002 over 3 students. S4
    // has no mark and S5 is not attached, so neither is counted.
    EXPECT_NEAR(number(e1, "classMean"), 8.002 / 3, 1e-5);
    EXPECT_EQ(number(out[QStringLiteral("entries")].toArray()[5].toObject(), "effectiveWeight"), 0);
}
