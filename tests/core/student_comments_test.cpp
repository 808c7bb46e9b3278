// The per-student text files (comment sets and the anecdotal notes): the exact layout written,
// reading hand-made files, the failure paths and the guard over a file that could not be read.
#include "side_files_fixture.h"

#include "core/comment_files.h"
#include "core/comment_tables.h"
#include "platform/msgbox.h"
#include "platform/paths.h"

#include <QFile>

using namespace QZ07_98;

namespace {

class StudentCommentsTest : public SideFilesTest {
protected:
    void SetUp() override
    {
        SideFilesTest::SetUp();
        for (QString &t : StudentComments)
            t.clear();
        StudentCommentsLoaded = 0;
    }
    static QByteArray header(int count)
    {
        return "[Tessolin 2007 - test]\r\n[Version 1.0]\r\n\"\"\r\n"
               "[This comment file belongs in folder...    (updated: 2006 10 16)]\r\nQZ9A06\r\n\"\"\r\n"
               "[Comments]\r\n " +
               QByteArray::number(count) + " \r\n";
    }
};

TEST_F(StudentCommentsTest, WritesTheSetLayoutAndReadsItBack)
{
    StudentComments[1] = QStringLiteral("Works well, asks questions.\r\nNeeds a calculator.");
    StudentComments[3] = QStringLiteral("Caf\u00e9 trip, 3 \"stars\"");
    StudentComments[6] = QStringLiteral("beyond the class: not written");
    SaveStudentComments(QStringLiteral("9ANote.txt"));
    // A quotation mark that reached the table goes out as an apostrophe, so it cannot end the
    // text early and shift every later student.
    EXPECT_EQ(readBytes(classFile(QStringLiteral("9ANote.txt"))),
              header(5) + "\"Works well, asks questions.\r\nNeeds a calculator.\"\r\n\"\"\r\n"
                          "\"Caf\xe9 trip, 3 'stars'\"\r\n\"\"\r\n\"\"\r\n");

    for (QString &t : StudentComments)
        t = QStringLiteral("stale");
    LoadStudentComments(QStringLiteral("9ANote.txt"), 2);
    EXPECT_EQ(StudentCommentsLoaded, 2);
    EXPECT_EQ(StudentComments[1], QStringLiteral("Works well, asks questions.\r\nNeeds a calculator."));
    EXPECT_EQ(StudentComments[3], QStringLiteral("Caf\u00e9 trip, 3 'stars'"));
    EXPECT_EQ(StudentComments[5], QString());
    EXPECT_EQ(StudentComments[6], QString()); // emptied before reading
}

TEST_F(StudentCommentsTest, ReadingHandMadeFiles)
{
    struct Case {
        const char *name;
        QByteArray bytes;
        int16_t loaded;
        const char *first;
        const char *last; // the text of record 300
    };
    QByteArray full = header(300);
    for (int s = 1; s <= 300; ++s)
        full += "\"c" + QByteArray::number(s) + "\"\r\n";
    QByteArray over = header(301);
    for (int s = 1; s <= 301; ++s)
        over += "\"c" + QByteArray::number(s) + "\"\r\n";
    const Case cases[] = {
        // Written when the class had two records: the later ones stay empty.
        {"fewer records", header(2) + "\"one\"\r\n\"two, three\"\r\n", 1, "one", ""},
        {"a full table", full, 1, "c1", "c300"},
        // More records than the table holds: the load fails where the table ends.
        {"301 records", over, 0, "c1", "c300"},
        {"cut short", header(3) + "\"one\"\r\n", 0, "one", ""},
    };
    for (const Case &c : cases) {
        writeBytes(classFile(QStringLiteral("A19A.R1")), c.bytes);
        StudentCommentsLoaded = 2;
        LoadStudentComments(QStringLiteral("A19A.R1"), 1);
        EXPECT_EQ(StudentCommentsLoaded, c.loaded) << c.name;
        EXPECT_EQ(StudentComments[1], QString::fromLatin1(c.first)) << c.name;
        EXPECT_EQ(StudentComments[300], QString::fromLatin1(c.last)) << c.name;
    }
    QFile::remove(classFile(QStringLiteral("A19A.R1")));
    LoadStudentComments(QStringLiteral("A19A.R1"), 1);
    EXPECT_EQ(StudentCommentsLoaded, 0);
}

TEST_F(StudentCommentsTest, AFileThatCouldNotBeReadIsReplacedOnlyWhenTheUserSaysSo)
{
    const QByteArray unreadable = header(400) + "\"kept\"\r\n";
    writeBytes(classFile(QStringLiteral("9ANote.txt")), unreadable);
    LoadStudentComments(QStringLiteral("9ANote.txt"), 2);
    ASSERT_EQ(StudentCommentsLoaded, 0);
    StudentComments[2] = QStringLiteral("typed");

    answerBoxes({vb::vbNo});
    ReplyCode = 0;
    SaveStudentComments(QStringLiteral("9ANote.txt"));
    EXPECT_EQ(shownBoxTitles(), QStringList({QStringLiteral("REPLACE FILE?")}));
    EXPECT_EQ(ReplyCode, 7);
    EXPECT_EQ(readBytes(classFile(QStringLiteral("9ANote.txt"))), unreadable);

    answerBoxes({vb::vbYes});
    ReplyCode = 0;
    SaveStudentComments(QStringLiteral("9ANote.txt"));
    EXPECT_EQ(ReplyCode, 0);
    EXPECT_TRUE(readBytes(classFile(QStringLiteral("9ANote.txt"))).contains("\"kept\"\r\n\"typed\"\r\n"));
    // Once written, the file is the program's own again: no more questions.
    SaveStudentComments(QStringLiteral("9ANote.txt"));
    EXPECT_EQ(shownBoxTitles().size(), 2);
}

TEST_F(StudentCommentsTest, AFailedSaveReportsAndLeavesTheAnswerInReplyCode)
{
    ClassFolderPath = DataRoot + QStringLiteral("\\QZ9A06\\missing");
    answerBoxes({vb::vbOK});
    ReplyCode = 0;
    SaveStudentComments(QStringLiteral("9ANote.txt"));
    EXPECT_EQ(ReplyCode, vb::vbOK);
    ASSERT_EQ(shownBoxTitles().size(), 1);
    EXPECT_TRUE(shownBoxTitles()[0].startsWith(QStringLiteral("STUDENT COMMENTS SAVE ERROR: ")));
    EXPECT_EQ(shownBoxTexts()[0], QStringLiteral("Unexpected Error while trying to save: \n\n") +
                                      vb::ShownPath(ClassFolderPath + QStringLiteral("/9ANote.txt")) +
                                      QStringLiteral("\n\nThis file may be UNUSABLE!!"));
}

} // namespace
