// The comment index of a scope written and read back: the exact layout, the floors raised on
// writing and on reading, the older layout, an index that could not be read, bank names taken
// from the file, and the file-exists test of the comment screen.
#include "comments_fixture.h"

#include "core/comment_files.h"
#include "platform/msgbox.h"

#include <QFile>

using namespace QZ07_98;

namespace {

// Helpers shared by the index tests. They work directly on the global comment-set tables that
// SaveCommentIndex writes and LoadCommentIndex fills.
class CommentIndexTest : public CommentsTest {
protected:
    // Fills one slot of the parallel per-set tables. Slot i of every table describes comment set
    // i, and these tests use slots from 1.
    static void setSet(int i, const char *title, int16_t mode, int16_t size, int16_t width, int16_t lines,
                       const char *fit, int16_t maxChars)
    {
        CommentSetTitles[i] = QString::fromLatin1(title);
        CommentSetFitMode[i] = mode;
        CommentSetFontSize[i] = size;
        CommentSetFrameWidth[i] = width;
        CommentSetFrameLines[i] = lines;
        CommentSetFontName[i] = QString::fromLatin1(fit);
        CommentSetMaxChars[i] = maxChars;
    }
    // Fills every slot from 0 through MaxCommentSets, and the scalars, with 9 or "stale". After a
    // load, any field the reader left unset still shows the stale value and its check fails.
    static void scramble()
    {
        CommentSetCount = 9;
        CurrentCommentSet = 9;
        CurrentMaxChars = 9;
        SetBankFileName = QStringLiteral("OLD.BNK");
        for (int i = 0; i <= MaxCommentSets; ++i)
            setSet(i, "stale", 9, 9, 9, 9, "stale", 9);
    }
    // Builds the fixed header an index begins with. Each of the last three values sits between
    // single spaces on its own line, so head(100, 2, 2) ends " 100 \r\n 2 \r\n 2 \r\n".
    static QByteArray head(int maxChars, int count, int current)
    {
        return "[Tessolin 2007 - test]\r\n[Version 1.0] \r\n1\r\n"
               "[This Comment Index File belongs to...    (updated: 2006 10 16)]\r\n"
               "Folder: QZ9A06    Class File: CL9A.Y06\r\n " +
               QByteArray::number(maxChars) + " \r\n " + QByteArray::number(count) + " \r\n " +
               QByteArray::number(current) + " \r\n";
    }
};

TEST_F(CommentIndexTest, WritesTheLayoutRaisesTheFloorsAndReadsBack)
{
    // Current set 5 lies beyond the count of 2, and 40 maximum characters is below the floor, so
    // the write must correct both.
    CommentSetCount = 2;
    CurrentCommentSet = 5;
    CurrentMaxChars = 40;
    setSet(1, "Term 1", 1, 4, 20, 0, "Report card A", 250);
    setSet(2, "Final", 2, 12, 120, 4, "Character Count", 50);
    SetBankFileName = QStringLiteral("SCIENCE.BNK");
    SaveCommentIndex(QStringLiteral("A19A"));

    // After the header, each set takes four lines: the quoted title; fit mode, size, width and
    // lines; the quoted font name; and a quoted bank name that only the first set carries. Set 1's
    // 4, 20, 0 are written as 6, 50, 1, the maximum 40 as 100, and current 5 as 2. An empty quoted
    // line, the section heading and one maximum-characters line per set follow.
    EXPECT_EQ(readBytes(classFile(QStringLiteral("A19A.IDX"))),
              head(100, 2, 2) + "\"Term 1\"\r\n1,6,50,1\r\n\"Report card A\"\r\n\"SCIENCE.BNK\"\r\n"
                                "\"Final\"\r\n2,12,120,4\r\n\"Character Count\"\r\n\"\"\r\n"
                                "\"\"\r\n\"[Max Characters for each Comment Set]\"\r\n250\r\n50\r\n");
    // Raised in memory too.
    EXPECT_EQ(CurrentMaxChars, 100);
    EXPECT_EQ(CurrentCommentSet, 2);
    EXPECT_EQ(CommentSetFontSize[1], 6);
    EXPECT_EQ(CommentSetFrameWidth[1], 50);
    EXPECT_EQ(CommentSetFrameLines[1], 1);
    EXPECT_EQ(CommentSetMaxChars[2], 50); // written as held

    scramble();
    LoadCommentIndex(QStringLiteral("A19A"));
    EXPECT_EQ(CommentSetCount, 2);
    EXPECT_EQ(CurrentCommentSet, 2);
    EXPECT_EQ(CurrentMaxChars, 100);
    EXPECT_EQ(SetBankFileName, QStringLiteral("SCIENCE.BNK"));
    EXPECT_EQ(CommentSetTitles[1], QStringLiteral("Term 1"));
    EXPECT_EQ(CommentSetFitMode[1], 1);
    EXPECT_EQ(CommentSetFontSize[1], 6);
    EXPECT_EQ(CommentSetFrameWidth[1], 50);
    EXPECT_EQ(CommentSetFrameLines[1], 1);
    EXPECT_EQ(CommentSetFontName[1], QStringLiteral("Report card A"));
    EXPECT_EQ(CommentSetMaxChars[1], 250);
    EXPECT_EQ(CommentSetTitles[2], QStringLiteral("Final"));
    EXPECT_EQ(CommentSetFitMode[2], 2);
    EXPECT_EQ(CommentSetFontName[2], QStringLiteral("Character Count"));
    EXPECT_EQ(CommentSetMaxChars[2], 100); // raised on reading
    // Slots past the count read back empty instead of keeping scramble's "stale".
    EXPECT_EQ(CommentSetTitles[3], QString());
}

TEST_F(CommentIndexTest, AnOlderIndexReadsAsTitlesAndIsWrittenInTheCurrentLayout)
{
    QFile::copy(fixturePath(QStringLiteral("older.IDX")), classFile(QStringLiteral("A19A.IDX")));
    scramble();
    // Set before loading to show that reading the older layout leaves the maximum characters and
    // the bank name as they were.
    CurrentMaxChars = 300;
    SetBankFileName = QStringLiteral("KEEP.BNK");
    LoadCommentIndex(QStringLiteral("A19A"));
    EXPECT_EQ(CommentSetCount, 3);
    EXPECT_EQ(CurrentCommentSet, 3); // 7 brought into the count
    EXPECT_EQ(CommentSetTitles[2], QStringLiteral("Term 2"));
    EXPECT_EQ(CommentSetTitles[3], QStringLiteral("Final"));
    // The older layout gives each set fit mode 0.
    EXPECT_EQ(CommentSetFitMode[2], 0);
    EXPECT_EQ(CurrentMaxChars, 300);
    EXPECT_EQ(SetBankFileName, QStringLiteral("KEEP.BNK"));

    SaveCommentIndex(QStringLiteral("A19A"));
    scramble();
    LoadCommentIndex(QStringLiteral("A19A"));
    EXPECT_EQ(CommentSetCount, 3);
    EXPECT_EQ(CurrentMaxChars, 300);
    EXPECT_EQ(SetBankFileName, QStringLiteral("KEEP.BNK"));
    EXPECT_EQ(CommentSetTitles[1], QStringLiteral("Term 1"));
    EXPECT_EQ(CommentSetFontSize[3], 6);
    EXPECT_EQ(CommentSetFrameWidth[3], 50);
    EXPECT_EQ(CommentSetFrameLines[3], 1);
    EXPECT_EQ(CommentSetMaxChars[3], 100);
}

TEST_F(CommentIndexTest, AnIndexThatCouldNotBeReadIsReplacedOnlyOnYes)
{
    const QString file = classFile(QStringLiteral("A19A.IDX"));
    QFile::copy(fixturePath(QStringLiteral("eleven.IDX")), file);
    const QByteArray eleven = readBytes(file);
    LoadCommentIndex(QStringLiteral("A19A"));
    // After this load the current set is 0 and the count is 11.
    EXPECT_EQ(CurrentCommentSet, 0);
    EXPECT_EQ(CommentSetCount, 11);
    EXPECT_EQ(CommentSetTitles[10], QStringLiteral("Set 10"));

    // On No the save writes nothing, and the file stays byte for byte as copied.
    answerBoxes({vb::vbNo});
    SaveCommentIndex(QStringLiteral("A19A"));
    EXPECT_EQ(shownBoxTitles(), QStringList({QStringLiteral("REPLACE FILE?")}));
    EXPECT_EQ(readBytes(file), eleven);

    answerBoxes({vb::vbYes});
    SaveCommentIndex(QStringLiteral("A19A"));
    // The shown-box list is not cleared between the two saves, so a size of 2 means the replace
    // question was asked again.
    EXPECT_EQ(shownBoxTitles().size(), 2);
    // Only the ten sets the tables hold are written, so the index reads back.
    LoadCommentIndex(QStringLiteral("A19A"));
    EXPECT_EQ(CommentSetCount, 10);
    // The current set, 0 after the first load, reads back as 1.
    EXPECT_EQ(CurrentCommentSet, 1);
    EXPECT_EQ(CommentSetTitles[10], QStringLiteral("Set 10"));
}

TEST_F(CommentIndexTest, NoSetsOrNoFolderShowTheirBoxAndKeepTheFile)
{
    const QString file = classFile(QStringLiteral("A19A.IDX"));
    // Known contents let the test show that neither refused save touches the file.
    writeBytes(file, "kept");
    CommentSetCount = 0;
    answerBoxes({vb::vbOK});
    SaveCommentIndex(QStringLiteral("A19A"));
    EXPECT_EQ(shownBoxTitles(), QStringList({QStringLiteral("INDEX COUNT IS ZERO")}));
    EXPECT_EQ(shownBoxTexts(), QStringList({QStringLiteral("The index count is zero. This file will not be saved.")}));
    EXPECT_EQ(readBytes(file), "kept");

    CommentSetCount = 1;
    // A folder that does not exist makes the write fail.
    ClassFolderPath = DataRoot + QStringLiteral("\\QZ9A06\\missing");
    answerBoxes({vb::vbOK});
    SaveCommentIndex(QStringLiteral("A19A"));
    // ASSERT stops the test before it indexes a second box that was never shown.
    ASSERT_EQ(shownBoxTitles().size(), 2);
    EXPECT_TRUE(shownBoxTitles()[1].startsWith(QStringLiteral("Error is: ")));
    EXPECT_EQ(shownBoxTexts()[1], QStringLiteral("ERC Index Save Error\n\nA19A.IDX was not written."));
}

// The bank name comes from the file: only a plain file name in the data folder is taken.
TEST_F(CommentIndexTest, BankNamesThatLeaveTheDataFolderReadAsTheDefaultBank)
{
    struct Case {
        const char *stored;
        const char *read;
    };
    // Parent-folder steps in either slash style, absolute Windows and POSIX paths, and an empty
    // name all read as the empty name.
    const Case cases[] = {
        {"SCIENCE.BNK", "SCIENCE.BNK"},
        {"..\\x.BNK", ""},
        {"../x.BNK", ""},
        {"C:\\Banks\\x.BNK", ""},
        {"/home/x.BNK", ""},
        {"", ""},
    };
    for (const Case &c : cases) {
        // One set whose fourth line carries the stored bank name, followed by the
        // maximum-characters section.
        writeBytes(classFile(QStringLiteral("A19A.IDX")),
                   head(200, 1, 1) + "\"Term 1\"\r\n0,10,120,3\r\n\"Box\"\r\n\"" + QByteArray(c.stored) +
                       "\"\r\n\"\"\r\n\"x\"\r\n300\r\n");
        // Reset before each load so a name left by the previous case cannot pass.
        SetBankFileName = QStringLiteral("OLD.BNK");
        LoadCommentIndex(QStringLiteral("A19A"));
        // The index itself still loads; only the bank name is dropped.
        EXPECT_EQ(CurrentCommentSet, 1) << c.stored;
        EXPECT_EQ(SetBankFileName, QString::fromLatin1(c.read)) << c.stored;
    }
}

TEST_F(CommentIndexTest, CommentFileExistsAnswersInReplyCodeWithoutABox)
{
    writeBytes(classFile(QStringLiteral("A19A.R1")), "x");
    // A folder bearing a comment-file name, placed beside the class files.
    QDir(classFile(QString())).mkdir(QStringLiteral("A19A.R3"));
    struct Case {
        const char *name;
        int16_t reply;
    };
    const Case cases[] = {
        {"A19A.R1", 1},
        {"a19a.r1", 1}, // found without regard to case, as the readers find it
        {"A19A.R2", 0},
        {"A19A.R3", 0}, // a folder is not a comment file
    };
    for (const Case &c : cases) {
        // Preset to 5 so that both replies, 1 and 0, are shown to be written by the call.
        ReplyCode = 5;
        CommentFileExists(QString::fromLatin1(c.name));
        EXPECT_EQ(ReplyCode, c.reply) << c.name;
    }
}

} // namespace
