/*
 * Tests the vb runtime helpers by calling each one directly and comparing its result with expected
 * values. The helpers cover number formatting by pattern, the CInt, Int, Fix and Val conversions,
 * one-based string helpers, case changes bounded by the code page, and seeded random numbers. The
 * TessolinTest fixture tests also use the fixture's fixed clock, queued message-box answers and
 * data folder. Through that folder they check case-insensitive path lookup and the rules for safe
 * name parts.
 */
#include "fixture.h"

#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/runtime.h"
#include "platform/vberror.h"

#include <QDir>
#include <algorithm>
#include <cmath>
#include <ctime>
#include <utime.h>

using namespace vb;

// Halves round away from zero, so 72.5 gives 73 and -2.5 gives -3. With "###.0" a value below one
// gets no leading digit, so 0.5 gives ".5". A negative value that rounds to zero prints without a
// sign, so -0.04 gives "0.0".
TEST(FormatTest, PatternsRoundHalfAwayFromZero)
{
    struct Case {
        double value;
        const char *pattern;
        const char *text;
    } cases[] = {
        {72.5, "##0", "73"},       {73.5, "##0", "74"},     {0.4, "##0", "0"},
        {-2.5, "##0", "-3"},       {1234.4, "##0", "1234"}, {72.45, "##0.0", "72.5"},
        {0.05, "#0.0", "0.1"},     {0.5, "###.0", ".5"},    {100, "###.0", "100.0"},
        {3.14159, "####.00", "3.14"}, {2.675, "####.00", "2.68"}, {9.95, "#0.0", "10.0"},
        {0, "#0", "0"},            {0, "0.0", "0.0"},       {-0.04, "0.0", "0.0"},
        {99.96, "##0.0", "100.0"}, {5, "0.0", "5.0"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Format(c.value, c.pattern), QString(c.text)) << c.value << " " << c.pattern;
    // A single is taken at its own digits: 72.45f is 72.4499969... in binary.
    EXPECT_EQ(Format(72.45f, "#0.0"), "72.5");
    EXPECT_EQ(Format(0.15f, "0.0"), "0.2");
}

// Halves round to the nearest even integer, so 0.5 gives 0, 1.5 gives 2 and 2.5 gives 2. Only
// results in -32768..32767 are accepted. 32767.5 rounds to 32768, out of range, and so is an
// overflow, as is NaN.
TEST(ConversionTest, CIntRoundsHalfToEvenAndChecksRange)
{
    struct Case {
        double value;
        int result;
    } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {2.4999, 2},
                 {32767.4, 32767}, {-32768.4, -32768}};
    for (const auto &c : cases)
        EXPECT_EQ(CInt(c.value), c.result) << c.value;
    // Each value must throw a VbError. Reaching ADD_FAILURE means CInt returned a result instead.
    for (double bad : {32767.5, -32768.6, 1e9, std::nan("")}) {
        try {
            CInt(bad);
            ADD_FAILURE() << bad;
        } catch (const VbError &e) {
            EXPECT_EQ(e.number(), errOverflow);
        }
    }
    // Int rounds toward negative infinity (-2.5 gives -3), while Fix truncates toward zero (-2.5
    // gives -2).
    EXPECT_EQ(Int(-2.5), -3);
    EXPECT_EQ(Fix(-2.5), -2);
    EXPECT_EQ(Int(2.9), 2);
}

// Val reads only the leading number and skips blanks inside it, so " 1 2" gives 12. It stops at
// the first other character: "3,10" gives 3 and "1.2.3" gives 1.2. It gives 0 when no number
// leads, and "&H" starts a hex number, so "&H1F" gives 31.
TEST(ConversionTest, ValTakesTheLeadingNumber)
{
    struct Case {
        const char *text;
        double value;
    } cases[] = {{"12abc", 12}, {" 1 2", 12}, {"-3.5", -3.5}, {".5", 0.5}, {"abc", 0},
                 {"", 0},       {"1E3", 1000}, {"&H1F", 31}, {"+7", 7}, {"3,10", 3}, {"1.2.3", 1.2}};
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(Val(c.text), c.value) << c.text;
    // Hex values up to the signed 64-bit range; beyond it an overflow, as any number too large.
    EXPECT_DOUBLE_EQ(Val("&H7FFFFFFFFFFFFFFF"), 9223372036854775807.0);
    // The first two values exceed the signed 64-bit maximum and the third has seventeen hex
    // digits. Each must raise errOverflow rather than yield a wrapped value.
    for (const char *text : {"&HFFFFFFFFFFFFFFFF", "&H8000000000000000", "&hffffffffffffffff1"}) {
        try {
            Val(text);
            ADD_FAILURE() << "no overflow for " << text;
        } catch (const VbError &e) {
            EXPECT_EQ(e.number(), errOverflow) << text;
        }
    }
}

// Positions count from one. Mid("abcdef", 2, 3) starts at 'b', and a start past the end gives an
// empty string. InStr returns 0 when nothing is found, and its optional first argument is where
// the search starts.
TEST(StringHelpersTest, OneBasedPositions)
{
    EXPECT_EQ(Mid("abcdef", 2, 3), "bcd");
    EXPECT_EQ(Mid("abc", 5), "");
    EXPECT_EQ(InStr("abcabc", "c"), 3);
    EXPECT_EQ(InStr(4, "abcabc", "c"), 6);
    EXPECT_EQ(InStr("abc", "z"), 0);
    EXPECT_EQ(Trim("  a b  "), "a b");
    // Chr and Asc work in Windows-1252: byte 0xBB is "»", and "€" maps to 0x80.
    EXPECT_EQ(Chr(0xBB), QString::fromUtf8("»"));
    EXPECT_EQ(Asc(QString::fromUtf8("€")), 0x80);
}

// A letter whose other case lies outside the code page keeps its case; for example, µ's capital is
// Greek. Letters already beyond the code page still change case, and "ß" upper-cases to "SS".
TEST(StringHelpersTest, CaseChangesNeverMakeALetterTheFilesCannotHold)
{
    struct Case {
        const char *in, *upper, *lower;
    };
    const Case cases[] = {
        {"µg ƒ", "µG ƒ", "µg ƒ"},          // their other case is Greek or Latin Extended
        {"ÿ ÉCOLE š œ", "Ÿ ÉCOLE Š Œ", "ÿ école š œ"}, // both cases in the code page
        {"straße", "STRASSE", "strasse"},
        {"αβ", "ΑΒ", "αβ"},                 // beyond the code page already: changed as before
    };
    for (const Case &c : cases) {
        EXPECT_EQ(UCase(QString::fromUtf8(c.in)), QString::fromUtf8(c.upper)) << c.in;
        EXPECT_EQ(LCase(QString::fromUtf8(c.upper)), QString::fromUtf8(c.lower)) << c.upper;
    }
    EXPECT_EQ(UpperChar(QChar(0xB5)), QChar(0xB5));
    // ÿ (0xFF) upper-cases to Ÿ (U+0178), whose other case is also in the code page.
    EXPECT_EQ(UpperChar(QChar(0xFF)), QChar(0x178));
}

// Randomize with the same seed restarts the same sequence, and every Rnd lies in [0, 1).
TEST(RandomTest, SameSeedSameSequence)
{
    Randomize(42);
    const float a = Rnd(), b = Rnd();
    Randomize(42);
    EXPECT_EQ(Rnd(), a);
    EXPECT_EQ(Rnd(), b);
    for (int i = 0; i < 1000; ++i) {
        const float r = Rnd();
        ASSERT_GE(r, 0.f);
        ASSERT_LT(r, 1.f);
    }
}

// The tests below get TessolinTest's setup through this fixture.
class PlatformFixtureTest : public TessolinTest {};

TEST_F(PlatformFixtureTest, ClockIsFixedAndProgramFolderFollowsTheEnvironment)
{
    EXPECT_EQ(Today(), QDate(2006, 10, 16));
    EXPECT_EQ(ProgramFolder(), programFolder());
}

// answerBoxes and answerInputs queue replies that MsgBox and InputBox take in order.
// BoxScript::Shown records each box in turn, and the MsgBox style argument is split into its
// buttons, icon and default-button parts.
TEST_F(PlatformFixtureTest, MessageBoxesAreAnsweredFromTheQueueAndRecorded)
{
    answerBoxes({vbNo});
    answerInputs({"typed"});
    EXPECT_EQ(MsgBox("Save changes?", vbYesNo + vbQuestion + vbDefaultButton2, "SAVE"), vbNo);
    EXPECT_EQ(InputBox("Name?", "NAME", "x"), "typed");
    ASSERT_EQ(BoxScript::Shown().size(), 2);
    const ShownBox &b = BoxScript::Shown()[0];
    EXPECT_EQ(b.title, "SAVE");
    EXPECT_EQ(b.buttons, vbYesNo);
    EXPECT_EQ(b.icon, vbQuestion);
    EXPECT_EQ(b.defaultButton, vbDefaultButton2);
    EXPECT_TRUE(BoxScript::Shown()[1].input);
}

// JoinPath turns backslashes into slashes and drops the doubled separator between its parts.
// ResolveExistingPath returns the on-disk spelling of a case-insensitive match, or the path
// unchanged when nothing matches.
TEST_F(PlatformFixtureTest, PathsJoinAndFindNamesWithoutRegardToCase)
{
    EXPECT_EQ(JoinPath("a\\b\\", "\\c.txt"), "a/b/c.txt");
    EXPECT_EQ(JoinPath("", "c"), "c");
    QDir(dataFolder()).mkpath("QZ9A06");
    writeBytes(dataPath("QZ9A06/CL9A.Y06"), "x");
    EXPECT_EQ(ResolveExistingPath(dataPath("qz9a06/cl9a.y06")), dataPath("QZ9A06/CL9A.Y06"));
    EXPECT_TRUE(FileExists(dataPath("Qz9a06\\Cl9A.y06")));
    EXPECT_EQ(ResolveExistingPath(dataPath("nothing.txt")), dataPath("nothing.txt"));

    // Names added or removed after a folder was looked through are seen: in a folder changed
    // long ago, and right after a change within the same tick of its time of change.
    const QByteArray folder = QFile::encodeName(dataPath("QZ9A06"));
    // The folder's time is set an hour back, so the lookups below show that names added after an
    // earlier lookup are still found.
    const time_t longAgo = time(nullptr) - 3600;
    const utimbuf times{longAgo, longAgo};
    ASSERT_EQ(utime(folder.constData(), &times), 0);
    EXPECT_EQ(ResolveExistingPath(dataPath("qz9a06/new.txt")), dataPath("qz9a06/new.txt"));
    writeBytes(dataPath("QZ9A06/NEW.TXT"), "x");
    EXPECT_EQ(ResolveExistingPath(dataPath("qz9a06/new.txt")), dataPath("QZ9A06/NEW.TXT"));
    QFile::remove(dataPath("QZ9A06/NEW.TXT"));
    writeBytes(dataPath("QZ9A06/New.Txt"), "x");
    EXPECT_EQ(ResolveExistingPath(dataPath("qz9a06/NEW.txt")), dataPath("QZ9A06/New.Txt"));
    EXPECT_EQ(ResolveExistingPath(dataPath("qz9a06/late.txt")), dataPath("qz9a06/late.txt"));
    writeBytes(dataPath("QZ9A06/LATE.TXT"), "x");
    EXPECT_EQ(ResolveExistingPath(dataPath("qz9a06/late.txt")), dataPath("QZ9A06/LATE.TXT"));

    // Names that differ only in case: the one spelt as asked wins, else the first by its bytes,
    // whatever order the folder lists them in (tmpfs lists the last made first, ext4 by a hash).
    const struct {
        const char *what;
        QStringList twins;
        const char *asked;
        const char *found;
    } spellings[] = {
        {"two spellings, neither the one asked", {"vorq9usr.cfg", "Vorq9usr.cfg", "vORQ9USR.CFG"}, "VORQ9USR.CFG",
         "Vorq9usr.cfg"},
        {"a link to nothing spelt as asked", {"vorq9usr.cfg", "VORQ9USR.CFG->nowhere", "Vorq9usr.cfg"},
         "VORQ9USR.CFG", "VORQ9USR.CFG"},
    };
    // Each case is built twice, in opposite orders of creation, so the expected result cannot come
    // from the order the folder lists its names in.
    for (const auto &c : spellings) {
        for (const bool reversed : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (reversed ? ", made in reverse" : ""));
            const QString folder = dataPath(QStringLiteral("twins-") + QString::number(&c - spellings) +
                                            (reversed ? QStringLiteral("-r") : QString()));
            ASSERT_TRUE(QDir().mkpath(folder));
            QStringList twins = c.twins;
            if (reversed)
                std::reverse(twins.begin(), twins.end());
            for (const QString &twin : twins) {
                const QStringList link = twin.split(QStringLiteral("->"));
                // An entry written "name->target" becomes a symbolic link whose target does not
                // exist.
                if (link.size() == 2)
                    ASSERT_TRUE(QFile::link(link[1], folder + u'/' + link[0]));
                else
                    writeBytes(folder + u'/' + twin, "x");
            }
            EXPECT_EQ(ResolveExistingPath(folder + u'/' + QLatin1String(c.asked)),
                      folder + u'/' + QLatin1String(c.found));
        }
    }

    // IsSafeNamePart rejects an empty part, a separator of either kind, a drive colon and any
    // "..", even inside a name such as "a..b".
    struct Case {
        const char *part;
        bool safe;
    } cases[] = {{"9A", true}, {"SN123", true}, {"../x", false}, {"a/b", false},
                 {"a\\b", false}, {"..", false}, {"", false}, {"C:", false}, {"a..b", false}};
    for (const auto &c : cases)
        EXPECT_EQ(IsSafeNamePart(c.part), c.safe) << c.part;
    // CleanNamePart must turn even a path that climbs out of its folder into a part that
    // IsSafeNamePart accepts.
    EXPECT_TRUE(IsSafeNamePart(CleanNamePart("../etc/passwd")));
}
