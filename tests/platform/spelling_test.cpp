// The spell-checking text box: unknown words underlined, suggestions and "Add to Dictionary" from
// its context menu, the custom dictionary file, and no marks without a dictionary. The system's
// dictionary is a two-word one (fixtures/spelling: "hello", "world").
#include "fixture.h"

#include "platform/controls.h"
#include "platform/spelling.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QTextBlock>
#include <QTextLayout>
#include <memory>

using namespace vb;

namespace {

class SpellText_ : public TessolinTest {
protected:
    void SetUp() override
    {
        TessolinTest::SetUp();
        SetSpellingFolder(fixturePath(QStringLiteral("spelling")));
        box = std::make_unique<SpellText>(nullptr, QStringLiteral("txtNote"));
    }
    // The words of the first line that carry the red underline.
    QStringList marked() const
    {
        const QTextBlock block = box->document()->firstBlock();
        QStringList out;
        for (const QTextLayout::FormatRange &r : block.layout()->formats())
            if (r.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline)
                out << block.text().mid(r.start, r.length);
        return out;
    }
    static QAction *item(QMenu &menu, const QString &caption)
    {
        for (QAction *a : menu.actions())
            if (a->text() == caption)
                return a;
        return nullptr;
    }
    std::unique_ptr<SpellText> box;
};

} // namespace

TEST_F(SpellText_, UnknownWordsAreUnderlinedKnownOnesAndCodesAreNot)
{
    box->SetText(QStringLiteral("Hello wrold, hello world x42 don't"));
    EXPECT_EQ(marked(), (QStringList{QStringLiteral("wrold"), QStringLiteral("don't")}));
    // Typing mends the mark at once.
    box->SetText(QStringLiteral("hello world"));
    EXPECT_EQ(marked(), QStringList());
}

TEST_F(SpellText_, AddToDictionaryWritesTheCustomFileAndUnmarks)
{
    const QString custom = dataPath(QStringLiteral("Smith.cud"));
    // The path as data names it, with "\" separators.
    box->SetSpellDictionaryPath(QDir::toNativeSeparators(custom).replace(u'/', u'\\'));
    SpellText other(nullptr, QStringLiteral("txtOther"));
    other.SetSpellDictionaryPath(box->SpellDictionaryPath());
    other.SetText(QStringLiteral("Tessolin"));
    box->SetText(QStringLiteral("hello Tessolin"));
    ASSERT_EQ(marked(), QStringList{QStringLiteral("Tessolin")});
    EXPECT_FALSE(QFile::exists(custom));
    // Marks are no change of the text: windows would take them for typing.
    int changes = 0;
    QObject::connect(box.get(), &SpellText::Change, [&changes] { ++changes; });
    box->SetSpellDictionaryPath(box->SpellDictionaryPath());

    std::unique_ptr<QMenu> menu(box->ContextMenuAt(8));
    QAction *add = item(*menu, QStringLiteral("Add to Dictionary"));
    ASSERT_TRUE(add);
    ASSERT_TRUE(add->isEnabled());
    add->trigger();
    EXPECT_EQ(readBytes(custom), QByteArray("Tessolin\r\n"));
    EXPECT_EQ(marked(), QStringList());
    EXPECT_TRUE(other.document()->firstBlock().layout()->formats().isEmpty()) << "the other box shares the file";
    EXPECT_EQ(changes, 0);

    // A new box reads the file when its path is set; capitals of a known word are known too.
    SpellText later(nullptr, QStringLiteral("txtLater"));
    later.SetSpellDictionaryPath(custom);
    later.SetText(QStringLiteral("TESSOLIN Tessolin"));
    EXPECT_TRUE(later.document()->firstBlock().layout()->formats().isEmpty());
}

TEST_F(SpellText_, ASuggestionReplacesTheWordAndFiresChange)
{
    box->SetText(QStringLiteral("hello wrold!"));
    int changes = 0;
    QObject::connect(box.get(), &SpellText::Change, [&changes] { ++changes; });
    std::unique_ptr<QMenu> menu(box->ContextMenuAt(7));
    QAction *world = item(*menu, QStringLiteral("world"));
    ASSERT_TRUE(world);
    // Without a custom dictionary there is nowhere to add the word.
    ASSERT_TRUE(item(*menu, QStringLiteral("Add to Dictionary")));
    EXPECT_FALSE(item(*menu, QStringLiteral("Add to Dictionary"))->isEnabled());
    world->trigger();
    EXPECT_EQ(box->Text(), QStringLiteral("hello world!"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(marked(), QStringList());
    // On a known word the menu holds only the editing commands.
    std::unique_ptr<QMenu> plain(box->ContextMenuAt(2));
    EXPECT_FALSE(item(*plain, QStringLiteral("Add to Dictionary")));
}

TEST_F(SpellText_, WithoutADictionaryNothingIsMarked)
{
    SetSpellingFolder(dataFolder());
    box->SetText(QStringLiteral("hello wrold"));
    EXPECT_EQ(marked(), QStringList());
    std::unique_ptr<QMenu> menu(box->ContextMenuAt(7));
    EXPECT_FALSE(item(*menu, QStringLiteral("Add to Dictionary")));
}
