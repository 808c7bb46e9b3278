// The student report as plain text on the fixture class QZEV06 (fixtures/QZEV06.md holds the
// worked values): the e-mail text and the Edline lines compared whole, with every option off and
// every option on, and the lines that single choices change.
#include "report_mail_settings.h"
#include "student_report_fixture.h"

#include "core/comment_fit.h"
#include "core/comment_tables.h"
#include "core/html_settings.h"
#include "core/user_config.h"
#include "evaluation/student/frmEVI.h"
#include "platform/textfile.h"
#include "platform/vberror.h"

#include <QFile>

using namespace QZ07_98;

namespace {

// Checks the plain-text student report that frmEVI builds for two sinks: the e-mail string from
// BuildTextReport, and the lines eviEdlineMessage writes to an upload file. Each test opens the
// window on one student through studentReport. It then ticks report boxes and heading options
// through ready, and compares the lines that come out. The constants are the head, class and
// closing lines that frame every report body, plus a long comment whose wrapping depends on which
// sink it goes to. RoundOff and ShowModeAsPercent are globals the window reads, so the case loop
// resets them before each case.
const QString Head = QStringLiteral("Riverbend School - TERM REPORT - Oct. 16, 2006");
const QString EdlHead = QStringLiteral("Riverbend School - Web Report - Oct. 16, 2006");
const QString ClassLine = QStringLiteral("Science - Ms. T. Varga - 555-0142");
const QString Closing = QStringLiteral("This report was created using Tessolin 2007 (www.pellux.example)");
// The comment holds a single CRLF break. The expected wraps end a line at that break, and
// emailLines requires that no '\r' reaches the e-mail text.
const QString Comment =
    QStringLiteral("Noah has worked hard on his labs this term, and his written answers show real thought. "
                   "He explains each step of an experiment clearly, asks good questions in class and helps the "
                   "students at his table when they are stuck on a problem.\r\n"
                   "He should hand in every test.");

class EviTextReport : public StudentReportFixture {
protected:
    // The expected head lines depend on these three globals. They are set after the base SetUp so
    // that their values win over whatever the base set up.
    void SetUp() override
    {
        StudentReportFixture::SetUp();
        StudentReportTitle = QStringLiteral("TERM REPORT");
        EdlineReportTitle = QStringLiteral("Web Report");
        DateFormat = 5;
    }
    // Ticks the boxes and shows the student at the list position, as the batches do.
    static void ready(frmEVI &w, int position, const QList<int> &boxes, const QList<int> &heads)
    {
        // The boxes must be chosen before SelectStudent runs, so that the shown student is built
        // under them. Positions are 1-based and list indexes are 0-based: position 3 selects index
        // 2.
        choose(w, boxes, heads);
        w.cboEVIClass->SetListIndex(position - 1);
        CurrentStudentPosition = int16_t(position);
        w.SelectStudent();
    }
    // The Edline lines of the shown student, through an upload file of the test.
    QStringList edline(frmEVI &w)
    {
        // The writer lives in its own scope so it is committed before UploadFileLines reads the
        // file back. EdlineUploadFile is cleared before the writer is destroyed, so the window
        // never keeps a pointer to it.
        const QString path = dataPath(QStringLiteral("upload.txt"));
        {
            vb::TextWriter file(path);
            w.EdlineUploadFile = &file;
            w.eviEdlineMessage();
            w.EdlineUploadFile = nullptr;
            file.commit();
        }
        return UploadFileLines(path);
    }
    // Requires LF-only text with no trailing newline. Because of that, split yields exactly the
    // report lines; a final '\n' would have added an empty last element.
    static QStringList emailLines(frmEVI &w)
    {
        w.BuildTextReport();
        EXPECT_FALSE(w.EmailText.contains(u'\r'));
        EXPECT_FALSE(w.EmailText.endsWith(u'\n'));
        return w.EmailText.split(u'\n');
    }
};

TEST_F(EviTextReport, EveryOptionOffGivesTheHeadLinesInBothSinks)
{
    studentReport(Chen, [this](frmEVI &w) {
        ready(w, Chen, {}, {});
        w.BuildTextReport();
        // With nothing ticked, the e-mail still has the name line with its three trailing spaces,
        // four empty lines and the closing line.
        EXPECT_EQ(w.EmailText.toStdString(),
                  (Head + u'\n' + ClassLine + QStringLiteral("\n\nChen, Lily   \n\n\n\n") + Closing).toStdString());
        // The upload copy has a blank line under its head and ends in three empty lines. It has no
        // closing line.
        EXPECT_EQ(edline(w), QStringList({EdlHead, "", ClassLine, "", "Chen, Lily", "", "", ""}));
    });
}

TEST_F(EviTextReport, EveryOptionOnInBothSinks)
{
    studentReport(Bell, [this](frmEVI &w) {
        // Attendance in percent, so that the values carry their notes; the student number and the
        // course code after the name; comments from the set in memory.
        w.optATTRep_MouseUp(1);
        ready(w, Bell, {2, 3, 4, 12, 13, 14, 26}, {1, 2, 4, 5, 6, 7, 8});
        StudentCommentsLoaded = 1;
        StudentComments[RecBell] = Comment;
        w.optComment(2)->SetValue(true);
        w.EVI_ReadReportOptions();
        const QString name = QStringLiteral("Bell, Noah");
        const QString attendance =
            QStringLiteral("YEAR TO DATE ATTENDANCE: % Absent: 0% (0/30)  % Late: 3% (1/30)");
        const QString overall = QStringLiteral("OVERALL: (Term: [ALL] - Category: [ALL])");
        const QString comparison = QStringLiteral("   (Class Avg.: 67.2%, Median: 78.0%, Rank: 4th of 4)");
        const QStringList categories = {QStringLiteral("CATEGORIES: (May not be equally weighted.)"), "",
                                        QStringLiteral("     Tests: 20.0%"), QStringLiteral("     Assign: 50.0%")};
        const QStringList missing = {
            QStringLiteral("MISSING ENTRIES (of 6):"), "",
            QStringLiteral("     One entry is listed as 'Voidel'. This is not included in calculations."), ""};
        const QStringList zero = {QStringLiteral("     2 entries, listed below, are recorded as 'Zero!'."),
                                  QStringLiteral("        Entry 1. Unit 1 Test  (Sep. 8)"),
                                  QStringLiteral("        Entry 7. Quiz  (Oct. 11)")};

        const QStringList mail = emailLines(w);
        const int comment = int(mail.indexOf(QStringLiteral("COMMENT:")));
        ASSERT_GT(comment, 0);
        const int categoryAt = int(mail.indexOf(categories[0]));
        ASSERT_GT(categoryAt, comment + 3);
        const QStringList mailComment = mail.mid(comment + 2, categoryAt - comment - 4);
        QStringList expected = {Head, ClassLine, "", name + QStringLiteral("      (S103)"), "", attendance, "",
                                overall, "", QStringLiteral("     Wt. Average: 32.0%") + comparison,
                                QStringLiteral("     ABC: F"), "", "COMMENT:", ""};
        expected << mailComment << "" << "" << categories << "" << missing << zero << "" << "" << Closing;
        EXPECT_EQ(mail.join(u'|').toStdString(), expected.join(u'|').toStdString());

        const QStringList lines = edline(w);
        const int edlComment = int(lines.indexOf(QStringLiteral("COMMENT:")));
        ASSERT_GT(edlComment, 0);
        const QStringList edlCommentLines = lines.mid(edlComment + 2, lines.size() - edlComment - 3);
        // 10-point lines in the comment font, 5500 twips wide for the e-mail and 6500 for Edline;
        // the comment's line break ends a line.
        EXPECT_EQ(mailComment, QStringList({"     Noah has worked hard on his labs this term, and his written",
                                            "     answers show real thought. He explains each step of an",
                                            "     experiment clearly, asks good questions in class and helps",
                                            "     the students at his table when they are stuck on a problem.",
                                            "     He should hand in every test."}));
        EXPECT_EQ(edlCommentLines,
                  QStringList({"     Noah has worked hard on his labs this term, and his written answers",
                               "     show real thought. He explains each step of an experiment clearly, asks",
                               "     good questions in class and helps the students at his table when they are",
                               "     stuck on a problem.", "     He should hand in every test."}));
        // Compared with the e-mail, the upload layout uses a three-space gap after the name and
        // six padding spaces before the comparison. It puts the categories before the comment,
        // splits the Zero! count from its entries with a blank line, and has no closing line.
        expected = QStringList{EdlHead, "", ClassLine, "", name + QStringLiteral("   (S103)"), "", attendance, "",
                               overall, "", QStringLiteral("     Wt. Average: 32.0%      ") + comparison,
                               QStringLiteral("     ABC: F"), "", ""};
        expected << categories << "" << "" << missing << zero.first() << "" << zero.mid(1) << ""
                 << "COMMENT:" << "" << edlCommentLines << "";
        EXPECT_EQ(lines.join(u'|').toStdString(), expected.join(u'|').toStdString());
    });
}

TEST_F(EviTextReport, LinesThatSingleChoicesChange)
{
    // Each listed line only has to appear somewhere in its sink, not at a given index. An empty
    // list checks nothing in that sink.
    struct Case {
        const char *what;
        int position;
        QList<int> boxes;
        QList<int> heads;
        std::function<void(frmEVI &)> setUp;
        QStringList mail;   // lines of the e-mail text
        QStringList edline; // lines of the Edline contents
    };
    // Term "T1" is the second of the term list.
    const auto termT1 = [](frmEVI &w) {
        // Index 1 picks T1. The student is selected again so that the report reflects the new
        // term.
        w.cboEVITerm->SetListIndex(1);
        w.SelectStudent();
    };
    // The closure sets each box and then calls its MouseUp handler, with Round Off first when it
    // is asked for. It ends with SelectStudent, like termT1.
    const auto modePercent = [](bool roundOff) {
        return [roundOff](frmEVI &w) {
            if (roundOff) {
                w.chkEVIRoff->SetValue(1);
                w.chkEVIRoff_MouseUp();
            }
            w.chkModePercent->SetValue(1);
            w.chkModePercent_MouseUp();
            w.SelectStudent();
        };
    };
    const QList<Case> cases = {
        {"the rank of the first", Abernathy, {}, {1, 2, 6, 8}, {},
         {"     Wt. Average: 93.2%   (Class Avg.: 67.2%, Median: 78.0%, Rank: 1st of 4)"},
         {"     Wt. Average: 93.2%         (Class Avg.: 67.2%, Median: 78.0%, Rank: 1st of 4)"}},
        {"the rank alone of a student without a result", Diaz, {26}, {6, 8}, {},
         {"     Wt. Average: Voidel   ()", "     Tests: ---", "     Assign: ---"},
         {"     Wt. Average: Voidel         ()"}},
        {"the mark without a comparison", Chen, {}, {6}, {}, {"     Wt. Average: 81.6%"},
         {"     Wt. Average: 81.6%      "}},
        {"a Zero! category and one Zero! entry", Bell, {26}, {7}, termT1,
         {"     Tests: Z!", "     Assign: 50.0%", "     One entry, listed below, is recorded as a 'Zero!'.",
          "        Entry 1. Unit 1 Test  (Sep. 8)"},
         {"     Tests: Z!"}},
        {"two Voidel entries", Fitzgerald, {}, {7}, {},
         {"     2 entries are listed as 'Voidel'. These are not included in calculations."}, {}},
        {"the mode as a level", Chen, {26}, {5}, {},
         {"     Wt. Mode: 3", "CATEGORIES: (Results represent the Mode of each category.)"}, {"     Wt. Mode: 3"}},
        {"the mode as a percent", Abernathy, {26}, {5}, modePercent(false),
         {"     Wt. Mode: 90.0"}, {"     Wt. Mode: 90.0%"}},
        {"the mode as a percent with Round Off", Abernathy, {}, {5, 6}, modePercent(true),
         {"     Wt. Average: 93%", "     Wt. Mode: 90  "}, {"     Wt. Mode: 90%"}},
        {"grades in the categories", Chen, {26}, {4}, {}, {"     ABC: A-", "     Tests: B-", "     Assign: A"},
         {"     ABC: A-"}},
        {"Cat Analysis lists the categories in the Edline contents only", Chen, {3, 12}, {}, {}, {},
         {"CATEGORIES: (May not be equally weighted.)", "     Tests: 71.0%"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // modePercent changes these globals. Clearing them before each case keeps a case from
        // inheriting the previous case's mode or rounding.
        RoundOff = 0;
        ShowModeAsPercent = 0;
        studentReport(c.position, [&](frmEVI &w) {
            ready(w, c.position, c.boxes, c.heads);
            if (c.setUp)
                c.setUp(w);
            const QStringList mail = emailLines(w);
            for (const QString &line : c.mail)
                EXPECT_TRUE(mail.contains(line)) << line.toStdString() << "\n" << w.EmailText.toStdString();
            const QStringList lines = edline(w);
            for (const QString &line : c.edline)
                EXPECT_TRUE(lines.contains(line)) << line.toStdString() << "\n" << lines.join(u'\n').toStdString();
            // "Contains" checks cannot prove that something is absent, so the Cat Analysis case
            // also requires the e-mail to have no categories block at all.
            if (QString::fromLatin1(c.what).startsWith(QLatin1String("Cat Analysis")))
                EXPECT_FALSE(w.EmailText.contains(QStringLiteral("CATEGORIES")));
        });
    }
}

TEST_F(EviTextReport, CommentBlocksByChoiceAndSink)
{
    studentReport(Bell, [this](frmEVI &w) {
        ready(w, Bell, {}, {});
        StudentComments[RecBell] = QStringLiteral("Good work.");
        // "empty frame ": the e-mail has the block, with the comment held in memory; Edline none.
        w.optComment(1)->SetValue(true);
        w.EVI_ReadReportOptions();
        // A comment check that only counted lines does not keep the report's lines from it.
        WrapFitMode = 1;
        EXPECT_EQ(emailLines(w).mid(5, 5), QStringList({"", "COMMENT:", "", "     Good work.", ""}));
        EXPECT_EQ(WrapFitMode, 1);
        EXPECT_FALSE(edline(w).contains(QStringLiteral("COMMENT:")));
        // A blank comment: the heading, no line.
        StudentComments[RecBell] = QStringLiteral("   ");
        // optComment(2) puts the block in both sinks. A comment made only of spaces gives the
        // heading and its blank lines, with no text line.
        w.optComment(2)->SetValue(true);
        w.EVI_ReadReportOptions();
        EXPECT_EQ(emailLines(w).mid(5, 4), QStringList({"", "COMMENT:", "", ""}));
        EXPECT_EQ(edline(w).mid(8), QStringList({"", "COMMENT:", "", ""}));
    });
}

TEST_F(EviTextReport, NoUploadFileRaisesInsteadOfWritingNowhere)
{
    studentReport(Chen, [](frmEVI &w) {
        // With no upload file set, eviEdlineMessage throws vb::VbError.
        w.EdlineUploadFile = nullptr;
        EXPECT_THROW(w.eviEdlineMessage(), vb::VbError);
    });
}

} // namespace
