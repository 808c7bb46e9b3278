// The combined report as plain text on QZEVA06 (fixtures/QZEVA06.md holds the worked results):
// the e-mail text and the Edline lines compared whole with every option off and every option on,
// then the lines that the result formats and single values change.
#include "report_mail_settings.h"
#include "eva_fixture.h"

#include "core/calc/across_sets.h"
#include "core/comment_tables.h"
#include "core/dates.h"
#include "core/html_settings.h"
#include "core/level_tables.h"
#include "core/user_config.h"
#include "platform/textfile.h"
#include "platform/vberror.h"

#include <QFile>

using namespace QZ07_98;

// Lists of lines compared as one text, so that a failure shows the lines.
#define EXPECT_LINES(got, expected) \
    EXPECT_EQ(QStringList(got).join(u'\n').toStdString(), QStringList(expected).join(u'\n').toStdString())

namespace {

constexpr int AbernathyPos = 1, DiazPos = 4, EvansPos = 5, HollingworthPos = 7;
constexpr int AbernathyRecord = 1, EvansRecord = 7;
constexpr int Science = 1, History = 2, Mathematics = 3;

const QString Head = QStringLiteral("Riverbend School - COMBINED REPORT - Oct. 16, 2006");
const QString EdlHead = QStringLiteral("Riverbend School - Web Report - Oct. 16, 2006");
const QString Closing = QStringLiteral("This report was created using Tessolin 2007 (www.pellux.example)");

class EvaStudentText : public EvaFixture {
protected:
    void SetUp() override
    {
        EvaFixture::SetUp();
        SchoolName = QStringLiteral("Riverbend School");
        SchoolPhone = QStringLiteral("555-0142");
        CombinedReportTitle = QStringLiteral("COMBINED REPORT");
        EdlineReportTitle = QStringLiteral("Web Report");
        DateFormat = 5;
    }

    // QZEVA06 in the Student Report view with every option that changes the text off.
    void withText(const std::function<void(frmEVA &)> &body)
    {
        frmMain &main = openClass();
        withWindow(main, [&](frmEVA &w) {
            ui::Click(w.cmdEVA(4));
            ClassHeading = QStringLiteral("9B Science");
            for (vb::CheckBox *box : {w.chkHCI_HomeForm, w.chkHCI_Number, w.chkHCI_CCode, w.chkHCI_Age,
                                      w.chkHCI_Attend, w.chkHCI_Overall, w.chkHCI_Rank, w.chkHCI_Average,
                                      w.chkHCI_Voidel, w.chkHCI_EmailCats, w.chkHCI_edlCats})
                box->SetValue(vb::vbUnchecked);
            w.optHCI_Comment(0)->SetValue(true);
            format(w, 0);
            body(w);
        });
    }

    static void format(frmEVA &w, int index)
    {
        w.optEVAI_HCFormat(index)->SetValue(true);
        w.optEVAI_HCFormat_Click(index);
    }

    static void tick(const QList<vb::CheckBox *> &boxes)
    {
        for (vb::CheckBox *box : boxes)
            box->SetValue(vb::vbChecked);
    }

    // The options read and the student at the list position made the report's student.
    static void ready(frmEVA &w, int position)
    {
        w.ReadStudentReportOptions();
        w.GetStudentName(int16_t(position));
    }

    static QStringList email(frmEVA &w)
    {
        w.evai_EmailMessage();
        EXPECT_FALSE(w.EmailText.contains(u'\r'));
        EXPECT_FALSE(w.EmailText.endsWith(u'\n'));
        return w.EmailText.split(u'\n');
    }

    // The Edline lines of the report student, through an upload file of the test.
    QStringList edline(frmEVA &w)
    {
        const QString path = dataPath(QStringLiteral("upload.txt"));
        {
            vb::TextWriter file(path);
            w.EdlineUploadFile = &file;
            w.evai_edlMessage();
            w.EdlineUploadFile = nullptr;
            file.commit();
        }
        return UploadFileLines(path);
    }

    // The set line of the e-mail text that starts with the set's description.
    static QString setLine(frmEVA &w, const QString &description)
    {
        for (const QString &line : email(w))
            if (line.startsWith(QStringLiteral("   ") + description + u':'))
                return line;
        return QStringLiteral("(none)");
    }

    // Diaz's combined column.
    static int Diaz() { return frmEVA::CurrentStudentIndex; }

    static QString overallLine(const QStringList &lines)
    {
        for (const QString &line : lines)
            if (line.startsWith(QStringLiteral("OVERALL: ")))
                return line;
        return QStringLiteral("(none)");
    }
};

} // namespace

TEST_F(EvaStudentText, EveryOptionOffGivesTheHeadLinesInBothSinks)
{
    withText([this](frmEVA &w) {
        // Diaz has no result in any set: no set is listed.
        ready(w, DiazPos);
        const QString expected = Head + QStringLiteral("\nMs. T. Varga - 555-0142\n\nDiaz, Marco   \n\n\nMARK SETS:\n\n\n") +
                                 Closing;
        email(w);
        EXPECT_EQ(w.EmailText, expected);
        EXPECT_LINES(edline(w), (QStringList{EdlHead, "", "9B Science - Ms. T. Varga - 555-0142", "", "Diaz, Marco", "",
                                          "MARK SETS:", ""}));

        // Abernathy-Quinn: the sets with a result, without comparisons; no blank line between
        // them in the e-mail, one after each in the Edline lines.
        ready(w, AbernathyPos);
        const QStringList sets = {"   Science:   93.2%", "   History:   70.0%", "   Mathematics:   85.0%"};
        EXPECT_LINES(email(w).mid(4), QStringList({"", "", "MARK SETS:", "", sets[0], sets[1], sets[2], "", Closing}));
        EXPECT_LINES(edline(w).mid(4),
                  QStringList({"Abernathy-Quinn, Isabella", "", "MARK SETS:", "", sets[0], "", sets[1], "", sets[2], ""}));
    });
}

TEST_F(EvaStudentText, EveryOptionOnInBothSinks)
{
    withText([this](frmEVA &w) {
        tick({w.chkHCI_Number, w.chkHCI_Overall, w.chkHCI_Rank, w.chkHCI_Average, w.chkHCI_EmailCats,
              w.chkHCI_edlCats, w.chkHCI_Voidel});
        AttendanceLoaded = 1;
        AttendanceDisplay = 0;
        w.chkHCI_Attend->setEnabled(true);
        tick({w.chkHCI_Attend});
        StudentComments[EvansRecord] = QStringLiteral("Ruth reads widely & asks <good> questions.");
        StudentCommentsLoaded = 1;
        w.optHCI_Comment(2)->SetValue(true);
        ready(w, EvansPos);
        // Evans: no Science result (listed, "Voidl", no comparison), rank 1 of 7, weights 3 + 2.
        const QString attendance = QStringLiteral("YEAR TO DATE ATTENDANCE: Absent: 0   Late: 0 ");
        const QString overall = QStringLiteral("OVERALL: 82.0% - Rank: 1st of 7 - Class Average: 63.6%");
        const QString comment = QStringLiteral("     Ruth reads widely & asks <good> questions.");
        const QString heading = QStringLiteral("      CATEGORY RESULTS: May not be equally weighted.");
        const QStringList science = {"   Science:   Voidl", "", heading, "        Tests: Voidl        (Average: n/a)",
                                     "        Assign: Voidl        (Average: n/a)",
                                     "        BONUS: Voidl        (Average: n/a)"};
        const QStringList history = {"   History:   90.0%      (Class Avg.: 74.0%  -  % of Combined: 60.0%)", "",
                                     heading, "        Essays: 90.0%        (Average: 74.0%)"};
        const QStringList maths = {"   Mathematics:   70.0%      (Class Avg.: 61.3%  -  % of Combined: 40.0%)", "",
                                   heading, "        Tests: 70.0%        (Average: 61.3%)"};
        const QStringList sets = science + QStringList{""} + history + QStringList{""} + maths + QStringList{""};
        EXPECT_LINES(email(w), QStringList({Head, "Ms. T. Varga - 555-0142", "", "Evans, Ruth      (S107)", "",
                                         attendance, "", overall, "", "COMMENT:", "", comment, "", "", "MARK SETS:",
                                         ""}) +
                                sets + QStringList({"", Closing}));
        // The Edline lines: a blank line after the heading, the class heading, no blanks before
        // the identification, one blank line before "MARK SETS:", no closing line.
        // The comment's "&", "<" and ">" are written as character references, so that no text can
        // close the block early.
        EXPECT_LINES(edline(w), QStringList({EdlHead, "", "9B Science - Ms. T. Varga - 555-0142", "",
                                          "Evans, Ruth   (S107)", "", attendance, "", overall, "", "COMMENT:", "",
                                          "     Ruth reads widely &amp; asks &lt;good&gt; questions.", "",
                                          "MARK SETS:", ""}) +
                                 sets);
    });
}

TEST_F(EvaStudentText, GradeAndModeFormats)
{
    withText([this](frmEVA &w) {
        tick({w.chkHCI_Overall, w.chkHCI_Rank, w.chkHCI_Average, w.chkHCI_EmailCats});
        ReportLevelCaption = QStringLiteral("ABC");

        // GRADE: the student's level with the caption; each set compared with the level of the
        // set's class average, the same for every student; the category figure is the student's
        // matching class mean.
        format(w, 1);
        ready(w, AbernathyPos);
        QStringList lines = email(w);
        EXPECT_EQ(overallLine(lines), QStringLiteral("OVERALL: B+  (ABC) - Rank: 3rd of 7 - Class Average: C"));
        EXPECT_LINES(lines.mid(9, 4),
                  QStringList({"   Science:   A+      (Class Avg.: B-  -  % of Combined: 16.7%)", "",
                               "      CATEGORY RESULTS: May not be equally weighted.",
                               "        Tests: A-        (Average: C)"}));
        ready(w, EvansPos);
        EXPECT_EQ(setLine(w, QStringLiteral("History")),
                  QStringLiteral("   History:   A+      (Class Avg.: B  -  % of Combined: 60.0%)"));
        EXPECT_EQ(setLine(w, QStringLiteral("Mathematics")),
                  QStringLiteral("   Mathematics:   B-      (Class Avg.: C-  -  % of Combined: 40.0%)"));

        // Mode: the level with "  (Mode)", no class average, no comparison, no category figure,
        // and the note; the rank stays when it is chosen.
        format(w, 2);
        for (int percent : {0, 1}) {
            SCOPED_TRACE(percent);
            ShowModeAsPercent = int16_t(percent);
            ready(w, AbernathyPos);
            lines = email(w);
            const QString mode = percent ? QStringLiteral("75.0%  (Mode)") : QStringLiteral("3  (Mode)");
            EXPECT_EQ(overallLine(lines), QStringLiteral("OVERALL: ") + mode + QStringLiteral(" - Rank: 3rd of 7"));
            EXPECT_LINES(lines.mid(9, 4), QStringList({percent ? "   Science:   90.0" : "   Science:   4", "",
                                                    "      CATEGORY RESULTS: May not be equally weighted.",
                                                    percent ? "        Tests: 90.0" : "        Tests: 4"}));
            EXPECT_LINES(lines.mid(lines.size() - 4),
                      QStringList({"", "Note: 'Mode' combines all levels in selected Mark Sets and categories within "
                                       "Sets.  Averaging is not used.",
                                   "", Closing}));
            const QStringList edl = edline(w);
            EXPECT_EQ(overallLine(edl), overallLine(lines));
            EXPECT_EQ(edl.last(), QStringLiteral("Note: 'Overall' combines all levels in the selected Mark Sets. It "
                                                 "is not the average of the Mode in those Sets."));
        }
    });
}

TEST_F(EvaStudentText, OverallLineRanksAndSpecialValues)
{
    withText([this](frmEVA &w) {
        tick({w.chkHCI_Overall, w.chkHCI_Rank});
        ready(w, AbernathyPos);
        // Ranks from 11 to 13 of each hundred take "th", the others follow their last digit.
        const struct {
            int rank;
            const char *text;
        } ranks[] = {{1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},   {11, "11th"}, {12, "12th"},
                     {13, "13th"}, {21, "21st"}, {22, "22nd"}, {101, "101st"}, {111, "111th"}, {112, "112th"},
                     {113, "113th"}};
        for (const auto &c : ranks) {
            CombinedRanks[AbernathyRecord] = int16_t(c.rank);
            EXPECT_EQ(overallLine(email(w)).toStdString(), std::string("OVERALL: 78.9% - Rank: ") + c.text + " of 7");
        }

        // A student without any result: "Voidel" and no rank; a zero result: the Zero! text.
        ready(w, DiazPos);
        EXPECT_EQ(overallLine(email(w)), QStringLiteral("OVERALL: Voidel"));
        EXPECT_EQ(overallLine(edline(w)), QStringLiteral("OVERALL: Voidel"));
        ready(w, HollingworthPos);
        EXPECT_EQ(overallLine(email(w)), QStringLiteral("OVERALL: ") + ZeroMarkText + QStringLiteral(" - Rank: 7th of 7"));
        EXPECT_EQ(setLine(w, QStringLiteral("Mathematics")),
                  QStringLiteral("   Mathematics:   ") + ZeroMarkText + QStringLiteral("      (% of Combined: 100.0%)"));

        // A result without a class mean: "Voidel" in the e-mail, the result in the Edline lines;
        // a set with a class mean and no result is listed in the e-mail only.
        ready(w, DiazPos);
        AcrossSetsResults[Diaz()] = 50;
        AcrossSetsClassMeans[History * StudentStride + Diaz()] = 74;
        const QStringList mail = email(w);
        const QStringList edl = edline(w);
        EXPECT_EQ(overallLine(mail), QStringLiteral("OVERALL: Voidel"));
        EXPECT_EQ(overallLine(edl), QStringLiteral("OVERALL: 50.0%"));
        EXPECT_TRUE(mail.contains(QStringLiteral("   History:   ") + ZeroMarkText +
                                  QStringLiteral("      (% of Combined: n/a)")))
            << mail.join(u'\n').toStdString();
        EXPECT_LINES(edl.mid(edl.indexOf(QStringLiteral("MARK SETS:"))), QStringList({"MARK SETS:", ""}));
    });
}

TEST_F(EvaStudentText, VoidelSetsCommentsAndSmallWeightTotals)
{
    withText([this](frmEVA &w) {
        tick({w.chkHCI_Overall, w.chkHCI_Average});
        // "'Voidel' Sets": the set without a result is listed as "Voidl" with no comparison.
        ready(w, EvansPos);
        EXPECT_EQ(setLine(w, QStringLiteral("Science")), QStringLiteral("(none)"));
        tick({w.chkHCI_Voidel});
        ready(w, EvansPos);
        EXPECT_EQ(setLine(w, QStringLiteral("Science")), QStringLiteral("   Science:   Voidl"));
        EXPECT_TRUE(edline(w).contains(QStringLiteral("   Science:   Voidl")));

        // A weight total above 0 but below 0.1: every set's share is "<0.1%".
        ready(w, AbernathyPos);
        AcrossSetsWeightTotals[AbernathyRecord] = 0.05f;
        EXPECT_EQ(setLine(w, QStringLiteral("History")),
                  QStringLiteral("   History:   70.0%      (Class Avg.: 74.0%  -  % of Combined: <0.1%)"));
        AcrossSetsWeightTotals[AbernathyRecord] = 6;

        // Comments: the block comes with "Empty Frame " or "From the file ->" from the comments
        // in memory, wrapped; a blank comment gives no block at all.
        StudentCommentsLoaded = 1;
        const struct {
            int option;
            const char *comment;
            bool block;
        } cases[] = {{0, "Isabella works carefully.", false},
                     {1, "Isabella works carefully.", true},
                     {2, "Isabella works carefully.", true},
                     {2, "   ", false}};
        for (const auto &c : cases) {
            SCOPED_TRACE(c.option);
            StudentComments[AbernathyRecord] = QString::fromLatin1(c.comment);
            w.optHCI_Comment(c.option)->SetValue(true);
            ready(w, AbernathyPos);
            const QStringList mail = email(w);
            const QStringList edl = edline(w);
            EXPECT_EQ(mail.contains(QStringLiteral("COMMENT:")), c.block);
            EXPECT_EQ(edl.contains(QStringLiteral("COMMENT:")), c.block);
            if (c.block) {
                const qsizetype at = mail.indexOf(QStringLiteral("COMMENT:"));
                EXPECT_LINES(mail.mid(at - 2, 7), QStringList({mail.value(at - 2), "", "COMMENT:", "",
                                                                "     Isabella works carefully.", "", ""}));
                EXPECT_EQ(mail.value(at + 5), QStringLiteral("MARK SETS:"));
            }
        }

        // A long comment wraps narrower in the e-mail (5500 twips) than in the Edline lines (6500).
        StudentComments[AbernathyRecord] = QStringLiteral(
            "Isabella plans each experiment with care, records her observations in full sentences, checks her "
            "arithmetic twice and explains her conclusions to the rest of her group with real patience.");
        w.optHCI_Comment(2)->SetValue(true);
        ready(w, AbernathyPos);
        const auto commentLines = [](const QStringList &lines) {
            QStringList out;
            for (const QString &line : lines)
                if (line.startsWith(QStringLiteral("     ")) && !line.startsWith(QStringLiteral("      ")))
                    out << line;
            return out;
        };
        const QStringList mailComment = commentLines(email(w));
        const QStringList edlComment = commentLines(edline(w));
        EXPECT_GT(mailComment.size(), edlComment.size());
        EXPECT_GE(edlComment.size(), 2);
    });
}
