// The comment screen's upper view: a compare set, the anecdotal notes and the bank preview, and
// how the bank panel makes room for it, on the class QZCM06 (fixtures/QZCM06.md).
#include "erc_fixture.h"

#include "core/comment_tables.h"
#include "platform/msgbox.h"

#include <QAction>

using namespace QZ07_98;

namespace {

class ErcViews : public ErcScreen {
protected:
    static bool ticked(const frmERC &w, const char *menu) { return w.menus->Item(QString::fromLatin1(menu))->isChecked(); }
    // The bank panel's top and its list's height: the room left below the upper view.
    static std::pair<int, int> bankPlace(const frmERC &w)
    {
        return {vb::TopOf(w.p3dGenComm), vb::HeightOf(w.lstGenComment)};
    }
    // Writes the class's notes file with these notes for records 1, 2, ...
    void writeNotes(const QStringList &notes)
    {
        QByteArray text = "[Tessolin Gradebook 2007 - Pellux Software]\r\n[v2]\r\n\"\"\r\n"
                          "[This comment file belongs in folder...    (updated: 2006 10 16)]\r\nQZEV06\r\n\"\"\r\n"
                          "[Comments]\r\n " +
                          QByteArray::number(notes.size()) + " \r\n";
        for (const QString &note : notes)
            text += '"' + note.toLatin1() + "\"\r\n";
        writeBytes(classFile(QStringLiteral("EVNote.txt")), text);
    }
    // Chooses set n in the compare panel (File | Open a Compare Comment Set).
    static void compareWith(frmERC &w, int n)
    {
        ui::ClickMenu(&w, QStringLiteral("mnuCompare"));
        EXPECT_EQ(w.p3dFileOps->Caption(), QStringLiteral(" OPEN for Compare"));
        ui::Pick(w.cboERCIndex, n - 1);
        ui::Click(w.cmdOpsAction);
    }
};

} // namespace

TEST_F(ErcViews, CompareSetShowsTheSavedTextOfEachStudent)
{
    openClass();
    comments("mnuRmk1", 1, [this](frmERC &w) {
        EXPECT_EQ(bankPlace(w), std::make_pair(2100, 5520));
        // The open set itself, edited since it was saved, compares as it stands in its file.
        typeComment(w, QStringLiteral("Edited."));
        compareWith(w, 1);
        EXPECT_TRUE(w.p3dKCommOld->isVisible());
        EXPECT_EQ(w.p3dKCommOld->Caption(), QStringLiteral(" Compare to Comment Set 1: Science - Term 1"));
        EXPECT_EQ(w.txtKCommOld->Text(), QStringLiteral("Isabella works carefully."));
        EXPECT_EQ(w.txtKComment->Text(), QStringLiteral("Edited."));
        EXPECT_TRUE(ticked(w, "mnuDCompare"));
        EXPECT_EQ(bankPlace(w), std::make_pair(4140, 3570));
        emit w.spnERC->SpinDown();
        EXPECT_EQ(w.txtKCommOld->Text(), QStringLiteral("Noah, see me."));
        // Off and on again shows the set read before, without reading its file again.
        ui::ClickMenu(&w, QStringLiteral("mnuDCompare"));
        EXPECT_FALSE(w.p3dKCommOld->isVisible());
        EXPECT_FALSE(ticked(w, "mnuDCompare"));
        EXPECT_EQ(bankPlace(w), std::make_pair(2100, 5520));
        QFile::remove(classFile(QStringLiteral("S1EV.R2")));
        ui::ClickMenu(&w, QStringLiteral("mnuDCompare"));
        EXPECT_TRUE(w.p3dKCommOld->isVisible());
        EXPECT_EQ(w.txtKCommOld->Text(), QStringLiteral("Noah, see me."));
        // A compare set whose file is gone says so and shows nothing.
        answerBoxes({vb::vbOK});
        compareWith(w, 2);
        EXPECT_EQ(shownBoxTitles().constLast(), QStringLiteral("COMMENT FILE LOAD ERROR"));
        EXPECT_FALSE(w.p3dKCommOld->isVisible());
        EXPECT_EQ(w.SecondSetKind, 0);
    });
}

TEST_F(ErcViews, NotesFileReadsOrSaysWhyNot)
{
    openClass();
    struct Case {
        const char *name;
        QStringList notes; // empty: no notes file
        bool loads;
    } cases[] = {
        {"fewer notes than students", {QStringLiteral("Called home."), QStringLiteral("Late twice.")}, true},
        {"more notes than the table holds", QStringList(301, QStringLiteral("x")), false},
        {"no notes file", {}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(classFile(QStringLiteral("EVNote.txt")));
        if (!c.notes.isEmpty())
            writeNotes(c.notes);
        comments("mnuRmk1", 1, [this, &c](frmERC &w) {
            if (!c.loads)
                answerBoxes({vb::vbOK});
            ui::ClickMenu(&w, QStringLiteral("mnuNotes"));
            EXPECT_EQ(w.p3dKCommOld->isVisible(), c.loads);
            if (!c.loads) {
                EXPECT_EQ(shownBoxTitles().constLast(), QStringLiteral("ANECDOTAL NOTES FILE LOAD ERROR"));
                EXPECT_EQ(shownBoxTexts().constLast(),
                          QStringLiteral("The anecdotal notes file did not load.\n\nThis file may be missing or damaged."));
                return;
            }
            EXPECT_EQ(w.p3dKCommOld->Caption(), QStringLiteral(" Anecdotal Notes (View Only - Edits will not be saved.)"));
            EXPECT_TRUE(ticked(w, "mnuDNotes"));
            EXPECT_EQ(w.txtKCommOld->Text(), QStringLiteral("Called home."));
            // Bell (record 5) has no note in a file of two.
            emit w.spnERC->SpinDown();
            EXPECT_EQ(w.txtKCommOld->Text(), QString());
            // Typing in the view changes nothing anywhere.
            w.txtKCommOld->SetText(QStringLiteral("Typed here."));
            emit w.spnERC->SpinUp();
            EXPECT_EQ(w.txtKCommOld->Text(), QStringLiteral("Called home."));
            // The File menu's command hides the notes while they are shown.
            ui::ClickMenu(&w, QStringLiteral("mnuNotes"));
            EXPECT_FALSE(w.p3dKCommOld->isVisible());
        });
        vb::Unload<frmERC>();
        ui::Settle();
    }
    EXPECT_FALSE(fileText(classFile(QStringLiteral("S1EV.R1"))).contains(QStringLiteral("Typed here.")));
}

TEST_F(ErcViews, NotesAfterACompareSetAreReadAgain)
{
    openClass();
    comments("mnuRmk1", 1, [this](frmERC &w) {
        ui::ClickMenu(&w, QStringLiteral("mnuDNotes"));
        EXPECT_EQ(w.txtKCommOld->Text(), QStringLiteral("Called home 10 02."));
        compareWith(w, 2);
        EXPECT_EQ(w.txtKCommOld->Text(), QStringLiteral("Careful work."));
        EXPECT_TRUE(ticked(w, "mnuDCompare"));
        EXPECT_FALSE(ticked(w, "mnuDNotes"));
        writeNotes({QStringLiteral("Written since.")});
        ui::ClickMenu(&w, QStringLiteral("mnuDNotes"));
        EXPECT_EQ(w.txtKCommOld->Text(), QStringLiteral("Written since."));
        EXPECT_TRUE(ticked(w, "mnuDNotes"));
        EXPECT_FALSE(ticked(w, "mnuDCompare"));
    });
}

TEST_F(ErcViews, PreviewAndSecondViewTakeTurns)
{
    openClass();
    comments("mnuRmk1", 1, [this](frmERC &w) {
        ui::ClickMenu(&w, QStringLiteral("mnuDNotes"));
        ui::ClickMenu(&w, QStringLiteral("mnuPreview"));
        EXPECT_EQ(w.p3dKCommOld->Caption(), QStringLiteral(" Comment Preview"));
        EXPECT_EQ(w.txtKCommOld->Text(), QString());
        EXPECT_TRUE(ticked(w, "mnuPreview"));
        EXPECT_FALSE(ticked(w, "mnuDNotes"));
        EXPECT_EQ(w.SecondViewShown, 0);
        EXPECT_EQ(bankPlace(w), std::make_pair(4140, 3570));
        // The compare view takes the preview's place.
        compareWith(w, 2);
        EXPECT_EQ(w.PreviewShown, 0);
        EXPECT_FALSE(ticked(w, "mnuPreview"));
        EXPECT_TRUE(ticked(w, "mnuDCompare"));
        EXPECT_EQ(w.p3dKCommOld->Caption(), QStringLiteral(" Compare to Comment Set 2: Science - Short"));
        ui::Click(w.cmdOldClose);
        EXPECT_FALSE(w.p3dKCommOld->isVisible());
        EXPECT_EQ(bankPlace(w), std::make_pair(2100, 5520));
        // The large editor makes way for a view turned on.
        w.ToggleLargeEditor();
        ui::ClickMenu(&w, QStringLiteral("mnuDCompare"));
        EXPECT_EQ(w.LargeEditor, 0);
        EXPECT_EQ(vb::HeightOf(w.p3dKComm), 1995);
        EXPECT_TRUE(w.p3dKCommOld->isVisible());
    });
}

TEST_F(ErcViews, DoubleClickFillsOnlyAnEmptyEditor)
{
    openClass();
    comments("mnuRmk1", 1, [this](frmERC &w) {
        compareWith(w, 2);
        ui::DblClick(w.txtKCommOld);
        EXPECT_EQ(w.txtKComment->Text(), QStringLiteral("Isabella works carefully."));
        w.ClearComment();
        ui::DblClick(w.txtKCommOld);
        EXPECT_EQ(w.txtKComment->Text(), QStringLiteral("Careful work."));
        w.CommitStudentComment();
        EXPECT_EQ(StudentComments[1], QStringLiteral("Careful work."));
        ui::Click(w.cmdOldCopy);
        EXPECT_EQ(vb::Clipboard::GetText(), QStringLiteral("Careful work."));
    });
    EXPECT_TRUE(fileText(classFile(QStringLiteral("S1EV.R1"))).contains(QStringLiteral("\"Careful work.\"\r\n")));
}
