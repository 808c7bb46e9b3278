#include "core/heading_templates.h"
#include "core/markset_tables.h"
#include "fixture.h"

#include <QFile>

using namespace QZ07_98;

namespace {

// A template file as the templates window writes it: the slot count, then every slot with its
// twelve section lines, then the mark-set setup block that the reader leaves alone.
QByteArray TemplateFile(int count, int slotsWritten, bool withSetupBlock = true)
{
    QByteArray out = " " + QByteArray::number(count) + " \r\n";
    for (int i = 1; i <= slotsWritten; ++i) {
        const QByteArray n = QByteArray::number(i);
        out += "\"MAT\"\r\n\"Quiz " + n + "\"\r\n\"Tests\"\r\n\"" + QByteArray::number(i % 3 + 1)
               + "\"\r\n";
        out += " " + QByteArray::number(i % 50) + " \r\n";
        out += " " + QByteArray::number(i % 12 + 1) + " \r\n";
        for (int k = 1; k <= 12; ++k)
            out += "\"Part " + QByteArray::number(k) + ", of " + n + "\"," + QByteArray::number(k * 2)
                   + "," + QByteArray::number(k == 12 ? 1 : 0) + "\r\n";
    }
    if (withSetupBlock)
        out += "\"\"\r\n[Mark Set Setup]\r\n\"Room\",\"Day\"\r\n 7 \r\n";
    return out;
}

class HeadingTemplatesTest : public TessolinTest {};

TEST_F(HeadingTemplatesTest, FullFileFillsEverySlotAndIgnoresTheSetupBlock)
{
    const QString path = dataPath("units.tpl");
    writeBytes(path, TemplateFile(1000, 1000));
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

    LoadHeadingTemplates(dataPath("missing.tpl"));
    EXPECT_EQ(TemplatesLoaded, 0);
    EXPECT_TRUE(TemplateSlots[1].Title.isEmpty());

    // A file that ends inside slot 37: slots 1..36 whole, slot 37 partly filled.
    QByteArray cut = TemplateFile(1000, 37, false);
    cut.chop(60);
    writeBytes(dataPath("cut.tpl"), cut);
    LoadHeadingTemplates(dataPath("cut.tpl"));
    EXPECT_EQ(TemplatesLoaded, 0);
    EXPECT_EQ(TemplateSlots[36].SectionBonus[12], 1);
    EXPECT_EQ(TemplateSlots[37].Title, "Quiz 37");
    EXPECT_TRUE(TemplateSlots[37].SectionDescription[12].isEmpty());
    EXPECT_TRUE(TemplateSlots[38].Title.isEmpty());
    EXPECT_TRUE(shownBoxTexts().isEmpty());
}

} // namespace
