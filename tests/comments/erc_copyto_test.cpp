// Copy To on the class QZCM06 (fixtures/QZCM06.md), list positions 1 Abernathy-Quinn (record 1),
// 2 Bell (5), 3 Chen (3), 4 Diaz (4), 5 Fitzgerald-Moss (2); the results are set in memory by
// each test: the presets from the shown student, the rules that choose the receivers, the
// boxes for students with comments, and the copy itself with its undo.
#include "erc_fixture.h"

#include "comments/personalise.h"
#include "core/calc/calc_results.h"
#include "core/class_tables.h"
#include "core/comment_tables.h"
#include "core/level_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "platform/msgbox.h"

#include <QAction>

using namespace QZ07_98;

namespace {

class ErcCopyTo : public ErcScreen {
protected:
    // Results of records 1, 5, 3, 4, 2 (list positions 1 to 5); comments only for those named.
    static void results(std::initializer_list<float> byPosition, std::initializer_list<int> withComments = {})
    {
        int p = 1;
        for (float r : byPosition)
            StudentResults[StudentOrder[p++]] = r;
        for (int q = 1; q <= SetStudentCount; ++q)
            StudentComments[StudentOrder[q]].clear();
        for (int q : withComments)
            StudentComments[StudentOrder[q]] = QStringLiteral("Kept.");
    }
    static QList<int> selected(const frmERC &w)
    {
        QList<int> out;
        for (int i = 0; i < w.lstCTClass->ListCount(); ++i)
            if (w.lstCTClass->Selected(i))
                out << i + 1;
        return out;
    }
    static void open(frmERC &w, const QString &comment)
    {
        w.txtKComment->SetText(comment);
        ui::Click(w.cmdCT);
        ASSERT_TRUE(w.pnlCopyTo->isVisible());
    }
    static void bounds(frmERC &w, const char *lower, const char *upper)
    {
        w.txtCTMark(0)->SetText(QString::fromLatin1(lower));
        w.txtCTMark(1)->SetText(QString::fromLatin1(upper));
        w.txtCTMark_LostFocus(1);
    }
};

TEST_F(ErcCopyTo, TheShownStudentsResultPresetsTheRange)
{
    openClass();
    comments("mnuRmk1", 3, [](frmERC &w) {
        const struct {
            float result;
            const char *lower, *upper;
        } cases[] = {{76.5f, "70", "80"}, {95, "90", "100"}, {100, "90", "100"}, {55, "0", "50"}, {12, "0", "50"}};
        for (const auto &c : cases) {
            StudentResults[w.ShownStudent] = c.result;
            open(w, QStringLiteral("Good work."));
            EXPECT_EQ(w.txtCTMark(0)->Text(), QString::fromLatin1(c.lower)) << c.result;
            EXPECT_EQ(w.txtCTMark(1)->Text(), QString::fromLatin1(c.upper)) << c.result;
            PercentToLevel(c.result);
            EXPECT_EQ(w.cboCT_ABC->Text(), LevelCodeResult) << c.result;
            EXPECT_TRUE(w.optCopyTo(1)->Value());
            ui::Click(w.cmdCTCancel);
        }
        // While the panel is open the student stays and the editor and view commands are off.
        StudentComments[4].clear();
        open(w, QStringLiteral("Lily tries hard."));
        EXPECT_FALSE(w.p3dGenComm->isVisible());
        EXPECT_EQ(w.p3dScratch->Caption(), QStringLiteral(" Scratch Pad (Copy To)"));
        EXPECT_EQ(w.txtAddComm->Text(), QStringLiteral("$ tries hard."));
        EXPECT_EQ(w.lstCTClass->List(0), QStringLiteral("  1.\u00bbAbernathy-Quinn, Isabella"));
        EXPECT_EQ(w.lstCTClass->List(3), QStringLiteral("  4. Diaz, Marco"));
        for (QWidget *off : std::initializer_list<QWidget *>{w.txtKComment, w.cboClassList, w.spnERC, w.cmdCT,
                                                             w.cmdScratchCopyTo})
            EXPECT_FALSE(off->isEnabled()) << off->objectName().toStdString();
        EXPECT_FALSE(w.menus->Item(QStringLiteral("mnuPreview"))->isEnabled());
        ui::Click(w.cmdCTCancel);
        EXPECT_FALSE(w.pnlCopyTo->isVisible());
        EXPECT_TRUE(w.p3dGenComm->isVisible());
        EXPECT_TRUE(w.cboClassList->isEnabled());
        EXPECT_TRUE(w.cmdScratchCopyTo->isEnabled());
        EXPECT_EQ(w.p3dScratch->Caption(), QStringLiteral(" Scratch Pad (Preview)"));
    });
}

TEST_F(ErcCopyTo, RulesChooseTheStudentsWithoutComments)
{
    openClass();
    comments("mnuRmk1", 3, [this](frmERC &w) {
        // Leaving the editor stores its text: the comments are set once the panel is open.
        open(w, QStringLiteral("Steady effort."));
        results({85, 72, 69.6f, 80, 40}, {1, 2});
        // Bounds typed the wrong way round are swapped; both are inclusive.
        bounds(w, "80", "70");
        EXPECT_EQ(w.txtCTMark(0)->Text(), QStringLiteral("70"));
        EXPECT_EQ(w.txtCTMark(1)->Text(), QStringLiteral("80"));
        EXPECT_EQ(selected(w), QList<int>({4}));
        RoundOff = 1;
        bounds(w, "70", "80");
        EXPECT_EQ(selected(w), QList<int>({3, 4}));
        RoundOff = 0;
        // A decimal point is refused: the bounds are not swapped.
        answerBoxes({vb::vbOK});
        w.txtCTMark(0)->SetText(QStringLiteral("90.5"));
        w.txtCTMark_LostFocus(0);
        EXPECT_EQ(shownBoxTitles(), QStringList({QStringLiteral("INPUT ERROR")}));
        EXPECT_EQ(w.txtCTMark(0)->Text(), QStringLiteral("90.5"));
        EXPECT_EQ(w.txtCTMark(1)->Text(), QStringLiteral("80"));
        // An empty bound counts as 0.
        bounds(w, "", "100");
        EXPECT_EQ(selected(w), QList<int>({3, 4, 5}));

        // Neither box ticked: "All" and clicks leave the students with comments out.
        ui::Click(w.cmdCTAll);
        EXPECT_TRUE(w.optCopyTo(3)->Value());
        EXPECT_EQ(selected(w), QList<int>({3, 4, 5}));
        answerBoxes({vb::vbOK});
        ui::Pick(w.lstCTClass, 0);
        EXPECT_EQ(shownBoxTitles().constLast(), QStringLiteral("CANNOT REPLACE EXISTING COMMENT"));
        EXPECT_TRUE(shownBoxTexts().constLast().startsWith(
            QStringLiteral("Sorry! You may not replace the existing comment for Isabella Abernathy-Quinn.")));
        EXPECT_EQ(selected(w), QList<int>({3, 4, 5}));

        // Allow replacement: the rules still pass them by, "All" and clicks take them.
        ui::Click(w.chkAllowReplace);
        ui::Click(w.optCopyTo(1));
        EXPECT_EQ(selected(w), QList<int>({3, 4, 5}));
        ui::Click(w.cmdCTAll);
        EXPECT_EQ(selected(w), QList<int>({1, 2, 3, 4, 5}));
        // Ticking one box unticks the other; unticking leaves the students with comments out.
        ui::Click(w.chkAppend);
        EXPECT_EQ(w.chkAllowReplace->Value(), vb::vbUnchecked);
        EXPECT_EQ(selected(w), QList<int>({1, 2, 3, 4, 5}));
        ui::Click(w.chkAppend);
        EXPECT_EQ(selected(w), QList<int>({3, 4, 5}));
        // "Selected Students" keeps the selection; another rule rebuilds it.
        ui::Click(w.cmdCTClear);
        ui::Pick(w.lstCTClass, 4);
        ui::Click(w.optCopyTo(3));
        EXPECT_EQ(selected(w), QList<int>({5}));
        // Mode and report level.
        for (int p = 1; p <= 5; ++p)
            StudentModeLevels[StudentOrder[p]] = int16_t(p <= 3 ? 2 : 3);
        ui::Click(w.optCopyTo(2));
        ui::Pick(w.cboCTLevel, ModeLevelCodes[3]);
        EXPECT_EQ(selected(w), QList<int>({4, 5}));
        ui::Click(w.optCopyTo(4));
        PercentToLevel(40);
        ui::Pick(w.cboCT_ABC, LevelCodeResult);
        EXPECT_EQ(selected(w), QList<int>({5}));
        ui::Click(w.cmdCTCancel);
    });
}

TEST_F(ErcCopyTo, TheCopyPersonalisesForEachChosenStudent)
{
    openClass();
    comments("mnuRmk1", 3, [this](frmERC &w) {
        open(w, QStringLiteral("Lily improved this term."));
        results({85, 72, 69.6f, 80, 40}, {1, 2});
        // Append to everyone: an empty comment gets a leading blank.
        ui::Click(w.chkAppend);
        ui::Click(w.cmdCTAll);
        answerBoxes({vb::vbYes, vb::vbOK});
        ui::Click(w.cmdCopyTo);
        EXPECT_EQ(shownBoxTexts()[0],
                  QStringLiteral("Selected students are about to have the following comment appended to their "
                                 "existing comment.\n\n[$ improved this term.]\n\nDo you want to continue?"));
        EXPECT_EQ(shownBoxTexts()[1], QStringLiteral("This comment has been copied to 5 student(s)."));
        EXPECT_EQ(StudentComments[1], QStringLiteral("Kept. Isabella improved this term."));
        EXPECT_EQ(StudentComments[4], QStringLiteral(" Marco improved this term."));
        EXPECT_EQ(w.txtKComment->Text(), QStringLiteral(" Lily improved this term."));
        EXPECT_FALSE(w.pnlCopyTo->isVisible());
        EXPECT_EQ(w.txtAddComm->Text(), QString());
        EXPECT_EQ(w.CommentsChanged, 1);

        // Neither box: chosen rows with a comment are skipped and not counted.
        vb::BoxScript::ClearShown();
        w.txtKComment->SetText(QStringLiteral("Lily reads."));
        ui::Click(w.cmdCT);
        results({85, 72, 69.6f, 80, 40}, {1, 2});
        w.SelectCopyToStudents();
        ui::Click(w.cmdCTClear);
        for (int row : {0, 1, 2})
            w.lstCTClass->SetSelected(row, true);
        answerBoxes({vb::vbYes, vb::vbOK});
        ui::Click(w.cmdCopyTo);
        EXPECT_TRUE(shownBoxTexts()[0].startsWith(
            QStringLiteral("Selected students, except those with an existing comment, are about to receive")));
        EXPECT_EQ(shownBoxTexts()[1], QStringLiteral("This comment has been copied to 1 student(s)."));
        EXPECT_EQ(StudentComments[1], QStringLiteral("Kept."));
        EXPECT_EQ(StudentComments[3], QStringLiteral("Lily reads."));

        // No nothing to copy, no copy on No; the name clash is pointed out.
        vb::BoxScript::ClearShown();
        StudentFirstNames[w.ShownStudent] = QStringLiteral("Mark");
        answerBoxes({vb::vbOK});
        w.txtKComment->SetText(QStringLiteral("Mark earned a high mark."));
        ui::Click(w.cmdCT);
        EXPECT_EQ(shownBoxTitles(), QStringList({QStringLiteral("I'M CONFUSED!")}));
        EXPECT_EQ(w.txtAddComm->Text(), QStringLiteral("$ earned a high $."));
        answerBoxes({vb::vbNo});
        ui::Click(w.cmdCopyTo);
        EXPECT_TRUE(w.pnlCopyTo->isVisible());
        w.txtAddComm->SetText(QString());
        answerBoxes({vb::vbOK});
        ui::Click(w.cmdCopyTo);
        EXPECT_EQ(shownBoxTitles().constLast(), QStringLiteral("NOTHING TO COPY"));
        ui::Click(w.cmdCTCancel);
    });
}

TEST_F(ErcCopyTo, UndoGivesEveryCommentBackAndSavesTheSet)
{
    openClass();
    comments("mnuRmk1", 3, [this](frmERC &w) {
        QAction *undo = w.menus->Item(QStringLiteral("mnuED_XCopyAll"));
        EXPECT_FALSE(undo->isEnabled());
        open(w, QStringLiteral("Lily was absent."));
        results({85, 72, 69.6f, 80, 40}, {1, 2});
        ui::Click(w.chkAllowReplace);
        ui::Click(w.cmdCTAll);
        answerBoxes({vb::vbYes, vb::vbOK});
        ui::Click(w.cmdCopyTo);
        EXPECT_EQ(StudentComments[4], QStringLiteral("Marco was absent."));
        EXPECT_EQ(StudentComments[1], QStringLiteral("Isabella was absent."));
        EXPECT_TRUE(undo->isEnabled());
        EXPECT_TRUE(w.menus->Item(QStringLiteral("mnuScratchXALL"))->isEnabled());

        answerBoxes({vb::vbOK, vb::vbOK});
        undo->trigger();
        EXPECT_EQ(shownBoxTitles().constLast(), QStringLiteral("UNDO [Copy to ... ]"));
        EXPECT_EQ(StudentComments[1], QStringLiteral("Kept."));
        EXPECT_EQ(StudentComments[4], QString());
        EXPECT_EQ(StudentComments[3], QString());
        EXPECT_EQ(w.txtKComment->Text(), QString());
        EXPECT_FALSE(undo->isEnabled());
        const QString saved = fileText(classFile(QStringLiteral("S1EV.R1")));
        EXPECT_TRUE(saved.contains(QStringLiteral("\"Kept.\"")));
        EXPECT_FALSE(saved.contains(QStringLiteral("was absent.")));
    });
}

} // namespace
