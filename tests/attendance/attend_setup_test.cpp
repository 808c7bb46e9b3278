// The attendance window's setup view on the fixture class QZEV06, opened with the Setup menu's
// "Attendance": absent codes A (Absent) and H (Half day, ½), late codes L (Late) and T (Tardy),
// types of day R (Regular, 1) and H, N and W (worth 0), today 2006-10-16.
#include "attend_fixture.h"

#include "core/dates.h"
#include "core/shared_values.h"
#include "evaluation/class/frmEVC.h"
#include "ui/attendance_details_panel.h"

using namespace QZ07_98;
using namespace attend_fixture;

namespace {

const QString Pool39 = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/\\#");

class AttendSetup : public AttendWindow {
protected:
    // Chooses the Setup menu's "Attendance" and runs `steps` once the window is up; Back closes
    // it afterwards unless the steps did, answering `keep` when it asks about the setup.
    void setupMenu(const std::function<void(frmAttend &)> &steps, int keep = vb::vbNo)
    {
        ui::WhenShown(QStringLiteral("frmAttend"), [this, steps, keep](vb::Form &f) {
            QPointer<frmAttend> w = static_cast<frmAttend *>(&f);
            ui::AfterActivation(f, [this, w, steps, keep] {
                if (!w)
                    return;
                steps(*w);
                if (w && w->isVisible()) {
                    if (AttendanceOpenMode == 1)
                        answerBoxes({keep});
                    ui::Click(w->cmdATTExit);
                }
            });
        });
        ui::ClickMenu(m_main, QStringLiteral("mnuSUAttend"));
        ui::Settle();
        EXPECT_EQ(ui::PendingModalAnswers(), 0);
    }

    // Gives the field the focus, replaces its text by typing and leaves it.
    static void enterText(vb::TextBox *field, const QString &text)
    {
        ui::Enter(field);
        field->SetText(QString());
        if (!text.isEmpty())
            ui::Type(field, text);
        ui::Leave(field);
    }
    static void deleteRow(frmAttend &w, int row)
    {
        ui::ClickCell(w.grdATTCodes, row, 0);
        ui::Click(w.cmdATTDel);
        ui::Settle();
    }
    static QStringList column(const vb::MSGrid *g, int col)
    {
        QStringList out;
        for (int r = 1; r < g->Rows(); ++r)
            out << g->TextAt(r, col);
        return out;
    }
    static QStringList entries(const vb::ComboBox *list)
    {
        QStringList out;
        for (int i = 0; i < list->ListCount(); ++i)
            out << list->List(i);
        return out;
    }
    // Codes 1..count of one table, drawn in order from the 39 characters less `taken`.
    static void fillTable(QString *codes, QString *descriptions, float *values, int count, const QString &taken,
                          const QString &prefix)
    {
        QString pool = Pool39;
        for (QChar c : taken)
            pool.remove(c);
        for (int r = 1; r <= count; ++r) {
            codes[r] = pool.mid(r - 1, 1);
            descriptions[r] = prefix + QString::number(r);
            values[r] = r % 2 ? 1.0f : 0.5f;
        }
    }
};

// ------------------------------------------------------------------------ adding a code

TEST_F(AttendSetup, ANewAbsentCodeIsCheckedAndReachesTheSettingsOnlyOnYes)
{
    openClass();
    setupMenu([this](frmAttend &w) {
        ASSERT_EQ(w.CurrentView, 4);
        EXPECT_TRUE(w.p3dAttend(4)->isVisible());
        EXPECT_FALSE(w.cboMthName->isVisible());
        EXPECT_EQ(AttendanceOpenMode, 1);
        // The absent category with its default code in the editors and "*" on its row.
        EXPECT_TRUE(w.optATTCodes(0)->Value());
        EXPECT_EQ(w.optATTCodes(0)->Caption(), QStringLiteral("Absent"));
        EXPECT_EQ(w.txtATTCode->Text(), QStringLiteral("A"));
        EXPECT_FALSE(w.txtATTCode->isEnabled());
        EXPECT_EQ(w.txtATTDesc->Text(), QStringLiteral("Absent"));
        EXPECT_EQ(w.cboATTValue->Text(), QStringLiteral("1"));
        EXPECT_EQ(column(w.grdATTCodes, 0), QStringList({"A", "H"}));
        EXPECT_EQ(column(w.grdATTCodes, 2), QStringList({"1", Half}));
        EXPECT_EQ(column(w.grdATTCodes, 3), QStringList({"*", ""}));
        EXPECT_EQ(vb::HeightOf(w.grdATTCodes), 3 * 240 + 30);
        EXPECT_EQ(w.optATTRepMethod(0)->Caption(), QStringLiteral("Number of Absent and Late only."));
        EXPECT_EQ(w.chkTeachWeek(3)->Caption(), QStringLiteral("Wednesday"));

        ui::Click(w.cmdATTNew);
        EXPECT_EQ(w.cmdATTNew->Caption(), QStringLiteral("Cancel New Code"));
        EXPECT_FALSE(w.grdATTCodes->isVisible());
        EXPECT_FALSE(w.optATTCodes(1)->isEnabled());
        EXPECT_FALSE(w.cmdATTDel->isEnabled());
        EXPECT_TRUE(w.lblATTOKCodes->isVisible());
        EXPECT_TRUE(w.lblATTOKCodes->Caption().startsWith(QStringLiteral("B  C  D  E  F  G  I  J  K  M  N  O  P")));
        EXPECT_TRUE(w.lblATTOKCodes->Caption().endsWith(QStringLiteral("9  /  \\  #")));
        EXPECT_FALSE(w.cmdATTApply->isEnabled());

        // A late code is taken; "." is no code character; a refused code clicked straight to
        // Apply adds nothing and says so once.
        answerBoxes({vb::vbOK});
        enterText(w.txtATTCode, QStringLiteral("L"));
        EXPECT_EQ(shownBoxTitles(), QStringList({"DUPLICATE CODE"}));
        EXPECT_TRUE(shownBoxTexts()[0].startsWith(QStringLiteral("Sorry, the code [L] is already in use.")));
        EXPECT_EQ(w.txtATTCode->Text(), QString());
        vb::BoxScript::ClearShown();
        ui::Type(w.txtATTDesc, QStringLiteral("Dot"));
        answerBoxes({vb::vbOK});
        ui::Type(w.txtATTCode, QStringLiteral("."));
        ui::Click(w.cmdATTApply);
        EXPECT_EQ(shownBoxTitles(), QStringList({"INPUT ERROR"}));
        EXPECT_EQ(w.SetupAbsent.Count, 2);
        EXPECT_EQ(w.NewCodeMode, 1);
        vb::BoxScript::ClearShown();

        enterText(w.txtATTCode, QStringLiteral("s"));
        EXPECT_EQ(w.txtATTCode->Text(), QStringLiteral("S"));
        enterText(w.txtATTDesc, QStringLiteral("Sick"));
        ui::Pick(w.cboATTValue, 1);
        ui::Click(w.cmdATTApply);
        EXPECT_TRUE(shownBoxTitles().isEmpty()) << shownBoxTexts().join(u'|').toStdString();
        EXPECT_EQ(w.NewCodeMode, 0);
        EXPECT_TRUE(w.grdATTCodes->isVisible());
        EXPECT_EQ(w.cmdATTNew->Caption(), QStringLiteral("Add a &New Code"));
        EXPECT_EQ(column(w.grdATTCodes, 0), QStringList({"A", "H", "S"}));
        EXPECT_EQ(w.grdATTCodes->TextAt(3, 2), Half);
        EXPECT_EQ(w.UsedCodeChars, QStringLiteral("AHLTS"));
        EXPECT_EQ(AbsentCodeCount, 2); // nothing stored yet

        // Leaving the view keeps it on Yes: the settings, the file and the code lists.
        answerBoxes({vb::vbYes});
        ui::Click(w.cmdAttend(0));
        ui::Settle();
        EXPECT_EQ(shownBoxTitles(), QStringList({"ATTENDANCE SETUP"}));
        EXPECT_EQ(AttendanceOpenMode, 0);
        EXPECT_EQ(AbsentCodeCount, 3);
        EXPECT_EQ(UserConfigChanged, 0);
        EXPECT_EQ(entries(w.cboSD_AbLate),
                  QStringList({"*No Code* (0)", "L - Late  (1)", "T - Tardy  (1)", "A - Absent  (1)",
                               "H - Half day  (" + Half + ")", "S - Sick  (" + Half + ")", "> - Start  (0)",
                               "\u00BB - Start/A  (1)", "< - Stop  (0)", "\u00AB - Stop/A  (1)"}));
        EXPECT_EQ(w.CodeChars.size(), 10u);
        EXPECT_EQ(w.CodeChars[5], QStringLiteral("S"));

        // No discards: the next entry shows the stored codes.
        ui::Click(w.cmdAttend(4));
        ui::Click(w.cmdATTNew);
        enterText(w.txtATTCode, QStringLiteral("X"));
        enterText(w.txtATTDesc, QStringLiteral("Excused"));
        ui::Click(w.cmdATTApply);
        EXPECT_EQ(w.SetupAbsent.Count, 4);
        answerBoxes({vb::vbNo});
        ui::Click(w.cmdAttend(0));
        ui::Click(w.cmdAttend(4));
        EXPECT_EQ(AbsentCodeCount, 3);
        EXPECT_EQ(column(w.grdATTCodes, 0), QStringList({"A", "H", "S"}));
    });

    // The teacher's file holds the new code with its half.
    AbsentCodeCount = 0;
    AbsentCodes[3].clear();
    AbsentValues[3] = 0;
    LoadUserConfig();
    EXPECT_EQ(AbsentCodeCount, 3);
    EXPECT_EQ(AbsentCodes[3], QStringLiteral("S"));
    EXPECT_EQ(AbsentDescriptions[3], QStringLiteral("Sick"));
    EXPECT_EQ(AbsentValues[3], 0.5f);
}

// ------------------------------------------------------------------------ terms and descriptions

TEST_F(AttendSetup, TermsAreProperCasedAndKeepAFirstLetterOfTheirOwn)
{
    openClass();
    setupMenu(
        [this](frmAttend &w) {
            struct Case {
                vb::TextBox *frmAttend::*field;
                const char *typed;
                const char *shown; // the field's text afterwards
                const char *box;   // the title of the refusal, if any
            };
            const Case cases[] = {
                {&frmAttend::txtLateTerm, "tardy", "Tardy", ""},
                {&frmAttend::txtLateTerm, "ABSENCE", "Tardy", "ATTENDANCE ERROR"},
                {&frmAttend::txtLateTerm, "present", "Tardy", "ATTENDANCE ERROR"},
                {&frmAttend::txtLateTerm, "", "Tardy", "ATTENDANCE ERROR"},
                {&frmAttend::txtLateTerm, "La\"te", "La\"te", "INPUT ERROR"},
                {&frmAttend::txtLateTerm, "tardy", "Tardy", ""},
                {&frmAttend::txtATTPresent, "there", "Present", "ATTENDANCE ERROR"},
                {&frmAttend::txtATTPresent, "on time", "On Time", ""},
                {&frmAttend::txtABTerm, "AWAY", "Away", ""},
            };
            for (const Case &c : cases) {
                SCOPED_TRACE(c.typed);
                vb::TextBox *field = w.*c.field;
                const bool refused = *c.box != 0;
                if (refused)
                    answerBoxes({vb::vbOK});
                enterText(field, QString::fromUtf8(c.typed));
                EXPECT_EQ(shownBoxTitles(), refused ? QStringList({c.box}) : QStringList());
                EXPECT_EQ(field->Text(), QString::fromUtf8(c.shown));
                vb::BoxScript::ClearShown();
            }
            EXPECT_EQ(w.txtATTPresent->Text(), QStringLiteral("On Time"));
            EXPECT_EQ(w.optATTCodes(0)->Caption(), QStringLiteral("Away"));
            EXPECT_EQ(w.optATTCodes(1)->Caption(), QStringLiteral("Tardy"));
            EXPECT_EQ(w.optATTRepMethod(0)->Caption(), QStringLiteral("Number of Away and Tardy only."));
            EXPECT_EQ(w.optATTRepMethod(1)->Caption(), QStringLiteral("% Away/Tardy"));
            EXPECT_EQ(w.optATTRepMethod(2)->Caption(), QStringLiteral("% On Time/Tardy"));

            // A description with a quotation mark clicked straight to Apply: one message, nothing
            // stored; the field keeps what was typed.
            answerBoxes({vb::vbOK});
            ui::Enter(w.txtATTDesc);
            w.txtATTDesc->SetText(QString());
            ui::Type(w.txtATTDesc, QStringLiteral("Ab\"sent"));
            ui::Click(w.cmdATTApply);
            EXPECT_EQ(shownBoxTitles(), QStringList({"INPUT ERROR"}));
            EXPECT_EQ(w.SetupAbsent.Descriptions[1], QStringLiteral("Absent"));
            EXPECT_EQ(w.txtATTDesc->Text(), QStringLiteral("Ab\"sent"));
            vb::BoxScript::ClearShown();
            // A description applied does not change the term; the term stays as accepted.
            w.txtATTDesc->SetText(QStringLiteral("Gone"));
            ui::Click(w.cmdATTApply);
            EXPECT_EQ(w.SetupAbsent.Descriptions[1], QStringLiteral("Gone"));
            EXPECT_EQ(w.txtABTerm->Text(), QStringLiteral("Away"));

            // A term still refused when the view is kept does not count: its last accepted text does.
            answerBoxes({vb::vbOK});
            enterText(w.txtLateTerm, QStringLiteral("Lat,e"));
            vb::BoxScript::ClearShown();
            // Back takes the focus from the field, which refuses the text once more.
            answerBoxes({vb::vbOK});
        },
        vb::vbYes);
    EXPECT_EQ(AbsentDescriptions[0], QStringLiteral("Away"));
    EXPECT_EQ(AbsentCodes[0], QStringLiteral("A"));
    EXPECT_EQ(LateDescriptions[0], QStringLiteral("Tardy"));
    EXPECT_EQ(LateCodes[0], QStringLiteral("T"));
    EXPECT_EQ(PresentTerm, QStringLiteral("On Time"));
    EXPECT_EQ(AbsentDescriptions[1], QStringLiteral("Gone"));
    // The teacher's file was written on the way out and reads back whole.
    AbsentDescriptions[0].clear();
    LoadUserConfig();
    EXPECT_EQ(AbsentDescriptions[0], QStringLiteral("Away"));
    EXPECT_EQ(LateDescriptions[0], QStringLiteral("Tardy"));
}

// A term's letter heads the tally columns and is kept in the teacher's settings, which hold
// Windows-1252: a first letter whose capital they cannot hold (the micro sign's is Greek) stays
// itself, and "ß" stays one letter.
TEST_F(AttendSetup, ATermsLetterIsOneTheSettingsHold)
{
    openClass();
    setupMenu(
        [](frmAttend &w) {
            // Set as pasted: the test's key clicks know no letters beyond ASCII.
            for (auto [field, text] : {std::pair{w.txtABTerm, "µ-away"}, std::pair{w.txtLateTerm, "ßpät"}}) {
                ui::Enter(field);
                field->SetText(QString::fromUtf8(text));
                ui::Leave(field);
            }
        },
        vb::vbYes);
    EXPECT_EQ(AbsentDescriptions[0], QString::fromUtf8("µ-Away"));
    EXPECT_EQ(AbsentCodes[0], QString::fromUtf8("µ"));
    EXPECT_EQ(LateCodes[0], QString::fromUtf8("ß"));
    AbsentCodes[0].clear();
    LateCodes[0].clear();
    LoadUserConfig();
    EXPECT_EQ(AbsentCodes[0], QString::fromUtf8("µ"));
    EXPECT_EQ(LateCodes[0], QString::fromUtf8("ß"));
}

// ------------------------------------------------------------------------ deleting, defaults

TEST_F(AttendSetup, DeletionsKeepACodeAndADefaultThatCounts)
{
    openClass();
    setupMenu([this](frmAttend &w) {
        // Late: deleting a code after the default keeps the default; the last code stays.
        ui::Click(w.optATTCodes(1));
        answerBoxes({vb::vbYes});
        deleteRow(w, 2);
        EXPECT_EQ(shownBoxTitles(), QStringList({"DELETE ATTENDANCE CODE"}));
        EXPECT_EQ(column(w.grdATTCodes, 0), QStringList({"L"}));
        EXPECT_EQ(w.SetupLate.DefaultCode, 1);
        EXPECT_EQ(w.UsedCodeChars, QStringLiteral("AHL"));
        vb::BoxScript::ClearShown();
        answerBoxes({vb::vbYes, vb::vbOK});
        deleteRow(w, 1);
        EXPECT_EQ(shownBoxTitles(), QStringList({"DELETE ATTENDANCE CODE", "ATTENDANCE CODE ERROR"}));
        EXPECT_EQ(shownBoxTexts()[1], QStringLiteral("Sorry! You must leave at least one code."));
        EXPECT_EQ(w.SetupLate.Count, 1);
        vb::BoxScript::ClearShown();

        // Absent: H made the default gives the term its description; deleting the default
        // makes code 1 the default and its description the term again.
        ui::Click(w.optATTCodes(0));
        ui::ClickCell(w.grdATTCodes, 2, 3);
        EXPECT_EQ(w.SetupAbsent.DefaultCode, 2);
        EXPECT_EQ(w.txtABTerm->Text(), QStringLiteral("Half day"));
        EXPECT_EQ(w.optATTCodes(0)->Caption(), QStringLiteral("Half day"));
        EXPECT_EQ(column(w.grdATTCodes, 3), QStringList({"", "*"}));
        answerBoxes({vb::vbYes});
        deleteRow(w, 2);
        EXPECT_EQ(w.SetupAbsent.DefaultCode, 1);
        EXPECT_EQ(w.txtABTerm->Text(), QStringLiteral("Absent"));
        EXPECT_EQ(vb::TagOf(w.txtABTerm), QStringLiteral("Absent"));
        EXPECT_EQ(w.txtATTDesc->Text(), QStringLiteral("Absent"));
        vb::BoxScript::ClearShown();

        // Types of day: R is the only one that counts, so it can be neither deleted nor worth 0,
        // and a type worth 0 cannot become the default.
        ui::Click(w.optATTCodes(2));
        EXPECT_EQ(column(w.grdATTCodes, 0), QStringList({"R", "H", "N", "W"}));
        answerBoxes({vb::vbYes, vb::vbOK});
        deleteRow(w, 1);
        EXPECT_EQ(shownBoxTitles(), QStringList({"DELETE ATTENDANCE CODE", "TYPE OF DAY ERROR"}));
        EXPECT_TRUE(shownBoxTexts()[1].startsWith(QStringLiteral("The 'Type of Day' code, [H - Holiday] has a value of zero")));
        EXPECT_EQ(w.SetupDayType.Count, 4);
        vb::BoxScript::ClearShown();
        answerBoxes({vb::vbOK});
        ui::ClickCell(w.grdATTCodes, 3, 3);
        EXPECT_EQ(shownBoxTitles(), QStringList({"TYPE OF DAY ERROR"}));
        EXPECT_EQ(w.SetupDayType.DefaultCode, 1);
        vb::BoxScript::ClearShown();
        ui::ClickCell(w.grdATTCodes, 1, 1);
        w.txtATTDesc->SetText(QStringLiteral("School"));
        ui::Pick(w.cboATTValue, 0);
        answerBoxes({vb::vbOK});
        ui::Click(w.cmdATTApply);
        EXPECT_EQ(shownBoxTitles(), QStringList({"TYPE OF DAY ERROR"}));
        EXPECT_TRUE(shownBoxTexts()[0].endsWith(QStringLiteral("is the default. It must have a value greater than zero (0).")));
        EXPECT_EQ(w.SetupDayType.Values[1], 1.0f);
        EXPECT_EQ(w.SetupDayType.Descriptions[1], QStringLiteral("School"));
        vb::BoxScript::ClearShown();

        // Once N counts, deleting R makes N the default, not H, which moved down to code 1.
        ui::ClickCell(w.grdATTCodes, 3, 0);
        ui::Pick(w.cboATTValue, QStringLiteral("2"));
        ui::Click(w.cmdATTApply);
        EXPECT_EQ(w.grdATTCodes->TextAt(3, 2), QStringLiteral("2"));
        answerBoxes({vb::vbYes});
        deleteRow(w, 1);
        EXPECT_EQ(column(w.grdATTCodes, 0), QStringList({"H", "N", "W"}));
        EXPECT_EQ(w.SetupDayType.DefaultCode, 2);
        EXPECT_EQ(column(w.grdATTCodes, 3), QStringList({"", "*", ""}));
        EXPECT_EQ(w.txtATTCode->Text(), QStringLiteral("N"));
        EXPECT_EQ(w.UsedDayTypeChars, QStringLiteral("HNW"));
        vb::BoxScript::ClearShown();
    });
    // Back's No kept nothing.
    EXPECT_EQ(LateCodeCount, 2);
    EXPECT_EQ(DayTypeCount, 4);
    EXPECT_EQ(DefaultDayType, 1);
}

// ------------------------------------------------------------------------ full and long tables

TEST_F(AttendSetup, FullTablesRefuseANewCodeAndLongStoredTablesSaveBackWhole)
{
    openClass();
    // 36 late codes: the table is full although a character of the pool is free.
    LateCodeCount = 36;
    fillTable(LateCodes, LateDescriptions, LateValues, 36, QStringLiteral("AH"), QStringLiteral("Late"));
    BuildAttendanceCodeLists();
    setupMenu([this](frmAttend &w) {
        ui::Click(w.optATTCodes(1));
        EXPECT_EQ(w.grdATTCodes->Rows(), 37);
        EXPECT_EQ(vb::HeightOf(w.grdATTCodes), 6 * 240 + 30);
        ASSERT_TRUE(w.cmdATTNew->isEnabled());
        answerBoxes({vb::vbOK});
        ui::Click(w.cmdATTNew);
        EXPECT_EQ(shownBoxTitles(), QStringList({"ATTENDANCE CODE ERROR"}));
        EXPECT_EQ(shownBoxTexts(), QStringList({"Sorry! No more codes can be added to this list."}));
        EXPECT_EQ(w.NewCodeMode, 0);
        EXPECT_TRUE(w.grdATTCodes->isVisible());
        vb::BoxScript::ClearShown();
    });

    // 38 absent codes and one late code use the whole pool; kept, they go back as they came.
    AbsentCodeCount = 38;
    fillTable(AbsentCodes, AbsentDescriptions, AbsentValues, 38, QStringLiteral("L"), QStringLiteral("Abs"));
    LateCodeCount = 1;
    LateCodes[1] = QStringLiteral("L");
    FirstClickCode = 38;
    BuildAttendanceCodeLists();
    SaveUserConfig();
    const QByteArray before = readBytes(UserConfigFile);
    setupMenu(
        [](frmAttend &w) {
            EXPECT_EQ(w.SetupAbsent.Count, 38);
            EXPECT_EQ(w.grdATTCodes->TextAt(38, 3), QStringLiteral("*"));
            EXPECT_EQ(w.lblATTOKCodes->Caption(), QStringLiteral("None"));
            EXPECT_FALSE(w.cmdATTNew->isEnabled());
            EXPECT_EQ(w.txtATTCode->Text(), QStringLiteral("#"));
        },
        vb::vbYes);
    EXPECT_EQ(AbsentCodeCount, 38);
    EXPECT_EQ(AbsentCodes[41], QStringLiteral("<"));
    EXPECT_EQ(readBytes(UserConfigFile), before);
}

// ------------------------------------------------------------------------ teaching days

TEST_F(AttendSetup, WednesdaysOffAlsoInAWindowOpenedFromTheClassEvaluationAndShownAgain)
{
    openClass();
    int opened = 0;
    // The class evaluation's attendance details open the attendance window, whose Back only
    // hides it: the second opening shows the same window again.
    auto throughDetails = [&opened](frmEVC &evc, const std::function<void(frmAttend &)> &steps) {
        evc.p3dATTDetails->hide();
        int absentCol = -1;
        for (int c = 0; c < evc.grdEVCSummary->Cols() && absentCol < 0; ++c)
            if (evc.grdEVCSummary->TextAt(0, c).contains(QStringLiteral("Absent")))
                absentCol = c;
        ASSERT_GE(absentCol, 0);
        ui::ClickCell(evc.grdEVCSummary, 1, absentCol);
        ASSERT_TRUE(evc.p3dATTDetails->isVisible());
        ui::WhenShown(QStringLiteral("frmAttend"), [&opened, steps](vb::Form &f) {
            ++opened;
            ui::AfterActivation(f, [&f, steps] { steps(static_cast<frmAttend &>(f)); });
        });
        ui::DblPick(evc.p3dATTDetails->lstATTDetails, 0);
        ui::Settle();
    };
    ui::WhenShown(QStringLiteral("frmEVC"), [this, throughDetails](vb::Form &f) {
        ui::AfterActivation(f, [this, &f, throughDetails] {
            auto &evc = static_cast<frmEVC &>(f);
            throughDetails(evc, [this](frmAttend &w) {
                EXPECT_EQ(w.CurrentView, 0);
                ui::Click(w.cmdAttend(4));
                w.tabAttSetup->SetTab(1);
                ASSERT_EQ(w.chkTeachWeek(3)->Caption(), QStringLiteral("Wednesday"));
                ui::Click(w.chkTeachWeek(3));
                answerBoxes({vb::vbYes});
                ui::Click(w.cmdATTExit);
            });
            EXPECT_EQ(TeachingWeekdays[4], 0);
            throughDetails(evc, [this](frmAttend &w) {
                // The setup view again; leaving it without keeping anything shows October.
                EXPECT_EQ(w.CurrentView, 4);
                answerBoxes({vb::vbNo});
                ui::Click(w.cmdAttend(0));
                ui::Settle();
                EXPECT_EQ(w.grdAttend->TextAt(Evans, DayCol(4)), QStringLiteral("~"));
                EXPECT_EQ(w.grdAttend->TextAt(Evans, DayCol(5)), QString());
                const QStringList days = {w.cboSD_Date->List(0), w.cboSD_Date->List(1), w.cboSD_Date->List(2)};
                EXPECT_EQ(days, QStringList({"2", "3", "5"}));
                EXPECT_EQ(w.cboMthDay->List(2), QStringLiteral("5"));
                ui::Click(w.cmdATTExit);
            });
            ui::Click(static_cast<frmEVC &>(f).cmdEVCExit);
        });
    });
    ui::Click(m_main->cmdEVC);
    ui::Settle();
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(ui::PendingModalAnswers(), 0);
    // The file holds the change too.
    TeachingWeekdays[4] = 1;
    LoadUserConfig();
    EXPECT_EQ(TeachingWeekdays[4], 0);
}

} // namespace
