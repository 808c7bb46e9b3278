// The keys of the class list editor's Add Names page: each Alt key of the page reaches its own
// control even where a button of the editor's column carries the same letter.
#include "class_editor_support.h"

#include <QKeySequence>
#include <QTest>
#include <utility>

using namespace QZ07_98;

class AddNames : public ClassEditorTest {};

TEST_F(AddNames, AltKeysChooseTheGenderAndPressThePageButtons)
{
    openFixtureClass();
    frmCLEdit &f = openEditor(0);
    f.activateWindow();
    ui::Settle();

    // No two controls of the page share a key.
    QMap<QKeySequence, QString> keys;
    for (QAbstractButton *b : f.pnlClass(1)->findChildren<QAbstractButton *>()) {
        const QKeySequence key = QKeySequence::mnemonic(b->text());
        if (key.isEmpty() || !b->isVisibleTo(&f))
            continue;
        EXPECT_FALSE(keys.contains(key)) << b->text().toStdString() << " and " << keys.value(key).toStdString();
        keys.insert(key, b->text());
    }

    // Typing a name, then Alt+F and Alt+M: the gender follows the keys, whatever the column's
    // "Update from &File" and "E&mail" say.
    ui::Enter(f.txtKidData(1));
    for (const auto &[key, female] : {std::pair{Qt::Key_F, true}, std::pair{Qt::Key_M, false},
                                      std::pair{Qt::Key_F, true}}) {
        QTest::keyClick(f.txtKidData(1), key, Qt::AltModifier);
        // A key of its own clicks the button a moment later, as a click shows it pressed.
        QTest::qWaitFor([&f, female] { return f.optSex(1)->Value() == female; }, 1000);
        EXPECT_EQ(f.optSex(1)->Value(), female) << char(key);
        EXPECT_EQ(f.optSex(0)->Value(), !female) << char(key);
    }
    EXPECT_TRUE(f.pnlClass(1)->isVisible()) << "no mode button was pressed";
    EXPECT_TRUE(shownBoxTexts().isEmpty()) << shownBoxTexts().join(u'|').toStdString();
}

TEST_F(AddNames, EnterOnTheFocusedEnterNameButtonEntersTheStudent)
{
    openFixtureClass();
    frmCLEdit &f = openEditor(0);
    for (int box : {1, 2, 4, 5})
        f.SetKidText(box, QStringLiteral("N") + QString::number(box));
    f.cmdNewKidAdd->setFocus();
    QTest::keyClick(f.cmdNewKidAdd, Qt::Key_Return);
    ui::Settle();
    EXPECT_EQ(StudentCount, 7);
}
