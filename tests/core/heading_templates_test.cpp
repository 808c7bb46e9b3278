/*
 * Checks the heading template file. A count line is followed by up to 1000 slots, each with code,
 * title, category, term, weight, section count and twelve section lines, then a mark set setup
 * block. TemplateFile builds such files. LoadHeadingTemplates fills TemplateSlots, emptying
 * earlier slots first, and sets TemplatesLoaded to 1 only when the read succeeds. SaveTemplateFile
 * writes every slot plus the setup block. TemplateFilePath and DefaultTemplateFileName turn names
 * into paths inside the data folder.
 */
#include "core/class_tables.h"
#include "core/heading_templates.h"
#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "fixture.h"
#include "platform/msgbox.h"

#include <QDir>
#include <QFile>

using namespace QZ07_98;

namespace {

// A template file as the templates window writes it: the slot count, then every slot with its
// twelve section lines, then the mark-set setup block that the reader leaves alone.
QByteArray TemplateFile(int count, int slotsWritten, bool withSetupBlock = true)
{
    // Number lines are written with a space on each side, as the program's own number lines are.
    QByteArray out = " " + QByteArray::number(count) + " \r\n";
    for (int i = 1; i <= slotsWritten; ++i) {
        const QByteArray n = QByteArray::number(i);
        // Slot fields follow from i. For slot 1000, term = 1000 % 3 + 1 = 2, weight = 1000 % 50 =
        // 0, and section count = 1000 % 12 + 1 = 5, which the first test expects.
        out += "\"MAT\"\r\n\"Quiz " + n + "\"\r\n\"Tests\"\r\n\"" + QByteArray::number(i % 3 + 1)
               + "\"\r\n";
        out += " " + QByteArray::number(i % 50) + " \r\n";
        out += " " + QByteArray::number(i % 12 + 1) + " \r\n";
        // Section k is out of k * 2, and only section 12 is a bonus section. All twelve lines are
        // written whatever the slot's section count is.
        for (int k = 1; k <= 12; ++k)
            out += "\"Part " + QByteArray::number(k) + ", of " + n + "\"," + QByteArray::number(k * 2)
                   + "," + QByteArray::number(k == 12 ? 1 : 0) + "\r\n";
    }
    // The setup block starts with an empty quoted line before its heading.
    if (withSetupBlock)
        out += "\"\"\r\n[Mark Set Setup]\r\n\"Room\",\"Day\"\r\n 7 \r\n";
    return out;
}

class HeadingTemplatesTest : public TessolinTest {};

TEST_F(HeadingTemplatesTest, FullFileFillsEverySlotAndIgnoresTheSetupBlock)
{
    const QString path = dataPath("units.tpl");
    writeBytes(path, TemplateFile(1000, 1000));
    // Reset first so the expectation below proves this load set the flag.
    TemplatesLoaded = 0;
    LoadHeadingTemplates(path);
    EXPECT_EQ(TemplatesLoaded, 1);
    const TemplateSlot &s = TemplateSlots[1000];
    EXPECT_EQ(s.Code, "MAT");
    EXPECT_EQ(s.Title, "Quiz 1000");
    EXPECT_EQ(s.Category, "Tests");
    EXPECT_EQ(s.Term, "2");
    EXPECT_EQ(s.Weight, 0);
    EXPECT_EQ(s.SectionCount, 5);
    EXPECT_EQ(s.SectionDescription[3], "Part 3, of 1000"); // a quoted comma belongs to the text
    EXPECT_EQ(s.SectionOutOf[12], 24);
    EXPECT_EQ(s.SectionBonus[12], 1);
    EXPECT_EQ(s.SectionBonus[11], 0);
    EXPECT_EQ(TemplateSlots[37].Title, "Quiz 37");
}

TEST_F(HeadingTemplatesTest, CountBoundsTheSlotsRead)
{
    const QString path = dataPath("short.tpl");
    writeBytes(path, TemplateFile(250, 250));
    LoadHeadingTemplates(path);
    EXPECT_EQ(TemplatesLoaded, 1);
    EXPECT_EQ(TemplateSlots[250].Title, "Quiz 250");
    EXPECT_TRUE(TemplateSlots[251].Title.isEmpty());
    // Slot 251 lies past the count of 250, so it stays empty with a zero section count.
    EXPECT_EQ(TemplateSlots[251].SectionCount, 0);

    // A count above 1000 reads 1000 slots and still succeeds.
    writeBytes(path, TemplateFile(1200, 1000, false));
    LoadHeadingTemplates(path);
    EXPECT_EQ(TemplatesLoaded, 1);
    EXPECT_EQ(TemplateSlots[1000].Title, "Quiz 1000");
}

TEST_F(HeadingTemplatesTest, FailuresAreSilentAndKeepWhatWasRead)
{
    // Slots of an earlier load are emptied first, whatever happens next.
    writeBytes(dataPath("a.tpl"), TemplateFile(1000, 1000));
    LoadHeadingTemplates(dataPath("a.tpl"));
    ASSERT_EQ(TemplatesLoaded, 1);

    // A missing file clears the slots loaded by the earlier read and leaves TemplatesLoaded at 0.
    LoadHeadingTemplates(dataPath("missing.tpl"));
    EXPECT_EQ(TemplatesLoaded, 0);
    EXPECT_TRUE(TemplateSlots[1].Title.isEmpty());

    // A file that ends inside slot 37: slots 1..36 whole, slot 37 partly filled.
    QByteArray cut = TemplateFile(1000, 37, false);
    // Chopping 60 bytes cuts into slot 37's last section lines, so that slot is read only partly.
    cut.chop(60);
    writeBytes(dataPath("cut.tpl"), cut);
    LoadHeadingTemplates(dataPath("cut.tpl"));
    EXPECT_EQ(TemplatesLoaded, 0);
    EXPECT_EQ(TemplateSlots[36].SectionBonus[12], 1);
    EXPECT_EQ(TemplateSlots[37].Title, "Quiz 37");
    EXPECT_TRUE(TemplateSlots[37].SectionDescription[12].isEmpty());
    EXPECT_TRUE(TemplateSlots[38].Title.isEmpty());
    // No message box is shown for any failure in this test.
    EXPECT_TRUE(shownBoxTexts().isEmpty());
}

TEST_F(HeadingTemplatesTest, NumbersOutsideTheirRangeFailTheRead)
{
    struct Case {
        const char *name;
        QByteArray from, to; // replaced in slot 2's lines
    };
    // Slot 2 of TemplateFile: weight line " 2 ", section count line " 3 ".
    const Case cases[] = {
        {"section count 40", "\r\n 2 \r\n 3 \r\n", "\r\n 2 \r\n 40 \r\n"},
        {"section count -1", "\r\n 2 \r\n 3 \r\n", "\r\n 2 \r\n-1 \r\n"},
        {"weight 1200", "\r\n 2 \r\n 3 \r\n", "\r\n 1200 \r\n 3 \r\n"},
    };
    for (const Case &c : cases) {
        QByteArray bytes = TemplateFile(5, 5);
        // The search starts at slot 2's title so the replacement changes slot 2's weight and count
        // lines.
        const qsizetype at = bytes.indexOf("Quiz 2");
        ASSERT_GE(at, 0);
        const qsizetype line = bytes.indexOf(c.from, at);
        ASSERT_GE(line, 0) << c.name;
        bytes.replace(line, c.from.size(), c.to);
        writeBytes(dataPath("lies.mtp"), bytes);
        LoadHeadingTemplates(dataPath("lies.mtp"));
        EXPECT_EQ(TemplatesLoaded, 0) << c.name;
        // Slot 1, read before the bad slot 2, keeps its values after the failed read.
        EXPECT_EQ(TemplateSlots[1].Title, "Quiz 1") << c.name;
    }
}

TEST_F(HeadingTemplatesTest, WriterLaysOutEverySlotAndTheSetupBlock)
{
    DataRoot = dataFolder();
    CurrentSetShortCode = QStringLiteral("MAT");
    CurrentSetDescription = QStringLiteral("Math 8");
    BlockHeading = QStringLiteral("Unit");
    CalcMethod = 3;
    WeightingMethod = 1;
    CategoryWord = 0;
    CategoryCount = 2;
    CategoryNames[1] = QStringLiteral("Quizzes");
    CategoryWeights[1] = 30;
    CategoryNames[2] = QStringLiteral("Tests");
    CategoryWeights[2] = 12.5f;
    DefaultCategory = QStringLiteral("Tests");
    // Clearing first makes every slot but slot 1 empty, which the checks of slot 2 below depend
    // on.
    ClearTemplateSlots();
    TemplateSlot &t = TemplateSlots[1];
    t.Code = QStringLiteral("MAT");
    t.Title = QStringLiteral("Lab");
    t.Category = QStringLiteral("Tests");
    t.Term = QStringLiteral("2");
    t.Weight = 15;
    t.SectionCount = 2;
    t.SectionDescription[1] = QStringLiteral("Part A");
    t.SectionOutOf[1] = 10;
    t.SectionDescription[2] = QStringLiteral("Extra");
    t.SectionOutOf[2] = 5;
    t.SectionBonus[2] = 1;
    // Reset so the expectation after the save proves the save set the flag.
    TemplatesLoaded = 0;

    const QString path = dataPath("Template.mtp");
    SaveTemplateFile(path);
    EXPECT_EQ(TemplatesLoaded, 1);
    const QList<QByteArray> lines = readBytes(path).split('\n');
    // The count is 1 count line, plus 1000 slots of 18 lines (4 texts, 2 numbers, 12 sections),
    // plus 5 setup lines, plus the empty piece after the final line end: 1 + 18000 + 5 + 1 =
    // 18007.
    ASSERT_EQ(lines.size(), 1 + 1000 * 18 + 5 + 1); // the last line end leaves an empty piece
    // The writer puts numbers without the padding spaces TemplateFile uses. The reader accepts
    // both forms, as the round trip below shows.
    EXPECT_EQ(lines[0], "1000\r");
    EXPECT_EQ(lines[1], "\"MAT\"\r");
    EXPECT_EQ(lines[5], "15\r");
    EXPECT_EQ(lines[7], "\"Part A\",10,0\r");
    EXPECT_EQ(lines[8], "\"Extra\",5,1\r");
    // Slot 2 is empty: four empty texts, two zeros, twelve empty section lines.
    for (int i = 19; i <= 22; ++i)
        EXPECT_EQ(lines[i], "\"\"\r") << i;
    EXPECT_EQ(lines[23], "0\r");
    EXPECT_EQ(lines[24], "0\r");
    for (int i = 25; i <= 36; ++i)
        EXPECT_EQ(lines[i], "\"\",0,0\r") << i;
    EXPECT_EQ(lines[18001], "\"\"\r");
    EXPECT_EQ(lines[18002], "[Mark Set Setup]\r");
    // The setup line holds code, description, block heading, calc method, weighting method,
    // category word, category count and default category, in that order.
    EXPECT_EQ(lines[18003], "\"MAT\",\"Math 8\",\"Unit\",3,1,0,2,\"Tests\"\r");
    EXPECT_EQ(lines[18004], "\"Quizzes\",30\r");
    // The weight 12.5 is written with no trailing zeros, and 30 with no decimal point.
    EXPECT_EQ(lines[18005], "\"Tests\",12.5\r");

    ClearTemplateSlots();
    LoadHeadingTemplates(path);
    EXPECT_EQ(TemplatesLoaded, 1);
    EXPECT_EQ(TemplateSlots[1].SectionDescription[2], "Extra");
    EXPECT_EQ(TemplateSlots[1].SectionBonus[2], 1);
    EXPECT_EQ(TemplateSlots[1].Weight, 15);

    // A folder that does not exist: the box names the mark set's file.
    MarkSetTemplateFile = QStringLiteral("Template.mtp");
    answerBoxes({vb::vbOK});
    SaveTemplateFile(dataPath("gone/Template.mtp"));
    // A failed save leaves TemplatesLoaded at 0. The box names MarkSetTemplateFile, not the full
    // path.
    EXPECT_EQ(TemplatesLoaded, 0);
    ASSERT_EQ(shownBoxTitles().size(), 1);
    EXPECT_TRUE(shownBoxTitles()[0].startsWith("TEMPLATE SAVE ERROR: "));
    EXPECT_TRUE(shownBoxTexts()[0].startsWith("Unexpected Error while trying to save TEMPLATE file [Template.mtp] "));
}

TEST_F(HeadingTemplatesTest, FileNamesStayInTheDataFolder)
{
    DataRoot = dataFolder();
    // The file exists on disk so that a name in a different case can resolve to the spelling found
    // there.
    writeBytes(dataPath("Template.mtp"), TemplateFile(1, 1));
    const struct {
        const char *name;
        QString path;
    } cases[] = {
        {"", QString()},
        {"..\\Other.mtp", QString()},
        {"../Other.mtp", QString()},
        {"sub/Other.mtp", QString()},
        {"C:Other.mtp", QString()},
        {"TEMPLATE.MTP", dataPath("Template.mtp")}, // the spelling on disk
        {"New.mtp", dataPath("New.mtp")},
    };
    // An empty name, any parent or subfolder part, and a drive prefix all give an empty path, so
    // no name can reach outside the data folder.
    for (const auto &c : cases)
        EXPECT_EQ(QDir::cleanPath(TemplateFilePath(QString::fromUtf8(c.name))), QDir::cleanPath(c.path)) << c.name;

    // Each space, colon, slash, comma and double quote becomes ~ and .MTP is appended. For
    // example, "Math 9: A/B, "x"" becomes Math~9~~A~B~~~x~.MTP.
    CurrentSetDescription = QStringLiteral("Math 9: A/B, \"x\"");
    EXPECT_EQ(DefaultTemplateFileName(), "Math~9~~A~B~~~x~.MTP");
}

} // namespace
