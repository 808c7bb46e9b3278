// The per-student text files (comment sets and the anecdotal notes): the exact layout written,
// reading hand-made files, the failure paths and the guard over a file that could not be read.
#include "side_files_fixture.h"

#include "core/comment_files.h"
#include "core/comment_tables.h"
#include "core/shared_values.h"
#include "core/validation.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/runtime.h"

#include <QFile>
#include <algorithm>

using namespace QZ07_98;

namespace {

// Empties every slot, including those past StudentCount, and resets the loaded flag, so a test can
// see whether a load or save touched them.
class StudentCommentsTest : public SideFilesTest {
protected:
    void SetUp() override
    {
        SideFilesTest::SetUp();
        for (QString &t : StudentComments)
            t.clear();
        StudentCommentsLoaded = 0;
    }
    // Rebuilds the bytes SaveStudentComments writes from the fixture's values: the title line, the
    // version, an empty field, the folder line with the update stamp, the folder name, another
    // empty field, "[Comments]" and the record count between spaces, each line ending in CR LF.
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
    // The é is expected in the file as the single byte 0xE9.
    StudentComments[3] = QStringLiteral("Caf\u00e9 trip, 3 \"stars\"");
    // Slot 6 lies beyond StudentCount 5, so it is not written.
    StudentComments[6] = QStringLiteral("beyond the class: not written");
    // The header count 5 comes from StudentCount; students 2, 4 and 5 go out as empty quoted
    // texts.
    SaveStudentComments(QStringLiteral("9ANote.txt"));
    // A quotation mark that reached the table goes out as an apostrophe, so it cannot end the
    // text early and shift every later student.
    EXPECT_EQ(readBytes(classFile(QStringLiteral("9ANote.txt"))),
              header(5) + "\"Works well, asks questions.\r\nNeeds a calculator.\"\r\n\"\"\r\n"
                          "\"Caf\xe9 trip, 3 'stars'\"\r\n\"\"\r\n\"\"\r\n");

    for (QString &t : StudentComments)
        t = QStringLiteral("stale");
    // The 2 passed becomes StudentCommentsLoaded when the whole file is read; the hand-made file
    // tests pass 1 and get 1 back.
    LoadStudentComments(QStringLiteral("9ANote.txt"), 2);
    EXPECT_EQ(StudentCommentsLoaded, 2);
    EXPECT_EQ(StudentComments[1], QStringLiteral("Works well, asks questions.\r\nNeeds a calculator."));
    EXPECT_EQ(StudentComments[3], QStringLiteral("Caf\u00e9 trip, 3 'stars'"));
    EXPECT_EQ(StudentComments[5], QString());
    EXPECT_EQ(StudentComments[6], QString()); // emptied before reading
}

// A box of several lines (comments, notes) takes commas and line breaks: every text it takes comes
// back exactly as typed once the file is read again, and a character the file would not give back
// (a letter beyond Windows-1252, an invisible control character) is refused by its code.
TEST_F(StudentCommentsTest, EveryTextABoxOfSeveralLinesTakesComesBackAsTyped)
{
    struct Case {
        QString text;
        const char *refused; // the code the refusal names, or nullptr when the box takes the text
    };
    QList<Case> cases;
    QString held; // every printable character of the code page but the quotation mark
    // Keeps each byte whose vb::Chr character lies outside U+007F..U+009F, which drops DEL and the
    // control characters, and leaves out the quotation mark.
    for (int b = 0x20; b < 0x100; ++b)
        if (b != '"' && (vb::Chr(b).at(0).unicode() < 0x7F || vb::Chr(b).at(0).unicode() > 0x9F))
            held += vb::Chr(b);
    // Makes 40-character pieces, each followed by CR LF, ", " and a 30-character slice starting 20
    // further in; for example, p = 0 gives held[0..39], then held[20..49], so every character sits
    // near a line break and a comma.
    for (qsizetype p = 0; p < held.size(); p += 40)
        cases.append({held.mid(p, 40) + QStringLiteral("\r\n, ") + held.mid(p + 20, 30), nullptr});
    cases.append({QString::fromUtf8("Zoë, Œuvre – “fine” work…\r\n\r\nµg ƒ ÿ € ½ «»"), nullptr});
    // A refusal names the code point in parentheses in the box text, e.g. "(U+0141)" for Ł.
    cases.append({QString::fromUtf8("Łukasz helps,\r\nDvořák asks."), "U+0141"});
    cases.append({QString::fromUtf8("Good work \U0001F600"), "U+1F600"});
    // A combining accent is refused, although a precomposed é is taken.
    cases.append({QString::fromUtf8("Zoe\u0301 reads"), "U+0301"});
    cases.append({QStringLiteral("Fuß") + QChar(0x81) + QStringLiteral("ball"), "U+0081"});
    cases.append({QStringLiteral("Don") + QChar(0x92) + QStringLiteral("t stop"), "U+0092"});

    // StudentCount starts again at 0 and grows by one for each accepted case, so the saved file
    // holds exactly the accepted texts, in order.
    StudentCount = 0;
    for (const Case &c : cases) {
        QString typed = c.text;
        // Only a refusal shows a box, so an answer is queued only then; ClearShown afterwards
        // keeps value(0) pointing at the current case's box.
        if (c.refused)
            answerBoxes({vb::vbOK});
        ValidateTextLine(typed, 1, 1, QString(), 0);
        if (!c.refused) {
            EXPECT_EQ(ReplyCode, 0) << c.text.toStdString();
            StudentComments[++StudentCount] = c.text;
            continue;
        }
        EXPECT_GT(ReplyCode, 0) << c.text.toStdString();
        EXPECT_TRUE(shownBoxTexts().value(0).contains(u'(' + QString::fromLatin1(c.refused) + u')'))
            << shownBoxTexts().value(0).toStdString();
        vb::BoxScript::ClearShown();
    }
    SaveStudentComments(QStringLiteral("9ANote.txt"));
    for (QString &t : StudentComments)
        t.clear();
    LoadStudentComments(QStringLiteral("9ANote.txt"), 2);
    EXPECT_EQ(StudentCommentsLoaded, 2);
    int s = 0;
    // Goes through the cases in the same order as before, so s is the slot each accepted text was
    // saved to.
    for (const Case &c : cases)
        if (!c.refused)
            EXPECT_EQ(StudentComments[++s], c.text) << c.text.toStdString();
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
    // 300 records fill the table exactly, and the 301 that follow run one record past it.
    QByteArray full = header(300);
    for (int s = 1; s <= 300; ++s)
        full += "\"c" + QByteArray::number(s) + "\"\r\n";
    QByteArray over = header(301);
    for (int s = 1; s <= 301; ++s)
        over += "\"c" + QByteArray::number(s) + "\"\r\n";
    // Each row gives the expected StudentCommentsLoaded (1, the value passed, on success; 0 on
    // failure) with slots 1 and 300; a failed load keeps what it read before the failure, e.g.
    // "cut short" keeps "one" and "301 records" keeps c1..c300.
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
        // Set to 2 first, so each case shows the load writing 1 or 0 over it.
        StudentCommentsLoaded = 2;
        LoadStudentComments(QStringLiteral("A19A.R1"), 1);
        EXPECT_EQ(StudentCommentsLoaded, c.loaded) << c.name;
        EXPECT_EQ(StudentComments[1], QString::fromLatin1(c.first)) << c.name;
        EXPECT_EQ(StudentComments[300], QString::fromLatin1(c.last)) << c.name;
    }
    // A file that is not there also leaves the flag at 0.
    QFile::remove(classFile(QStringLiteral("A19A.R1")));
    LoadStudentComments(QStringLiteral("A19A.R1"), 1);
    EXPECT_EQ(StudentCommentsLoaded, 0);
}

TEST_F(StudentCommentsTest, AFileThatCouldNotBeReadIsReplacedOnlyWhenTheUserSaysSo)
{
    // A count of 400 runs past the table, so the load fails after reading "kept" into slot 1.
    const QByteArray unreadable = header(400) + "\"kept\"\r\n";
    writeBytes(classFile(QStringLiteral("9ANote.txt")), unreadable);
    LoadStudentComments(QStringLiteral("9ANote.txt"), 2);
    ASSERT_EQ(StudentCommentsLoaded, 0);
    StudentComments[2] = QStringLiteral("typed");

    // Answering vbNo leaves the file as it was, byte for byte, and leaves vbNo's value 7 in
    // ReplyCode.
    answerBoxes({vb::vbNo});
    ReplyCode = 0;
    SaveStudentComments(QStringLiteral("9ANote.txt"));
    EXPECT_EQ(shownBoxTitles(), QStringList({QStringLiteral("REPLACE FILE?")}));
    EXPECT_EQ(ReplyCode, 7);
    EXPECT_EQ(readBytes(classFile(QStringLiteral("9ANote.txt"))), unreadable);

    // With vbYes the save writes over the file: slot 1 still holds "kept" from the failed read, so
    // the new file carries it beside "typed".
    answerBoxes({vb::vbYes});
    ReplyCode = 0;
    SaveStudentComments(QStringLiteral("9ANote.txt"));
    EXPECT_EQ(ReplyCode, 0);
    EXPECT_TRUE(readBytes(classFile(QStringLiteral("9ANote.txt"))).contains("\"kept\"\r\n\"typed\"\r\n"));
    // Once written, the file is the program's own again: no more questions.
    SaveStudentComments(QStringLiteral("9ANote.txt"));
    // Two boxes in all, the two REPLACE FILE? questions; the third save asks nothing.
    EXPECT_EQ(shownBoxTitles().size(), 2);
}

TEST_F(StudentCommentsTest, ARecordWithAQuotationMarkMissingIsNotReadShiftedAndTheFileIsKept)
{
    struct Case {
        const char *name;
        QByteArray records; // of three students
    };
    // Read loosely, each damaged record would move later texts into the wrong slots, so the load
    // must fail and the guard must keep the file.
    const Case cases[] = {
        {"opening mark missing, comma in the text", "one, two\"\r\n\"b\"\r\n\"c\"\r\n"},
        {"opening mark missing, text of two lines", "first\r\nsecond\"\r\n\"b\"\r\n\"c\"\r\n"},
        {"text after the closing mark", "\"a\"b, c\r\n\"d\"\r\n\"e\"\r\n"},
        {"closing mark missing at the end", "\"a\"\r\n\"b\"\r\n\"c\r\n"},
    };
    for (const Case &c : cases) {
        const QByteArray bytes = header(3) + c.records;
        writeBytes(classFile(QStringLiteral("A19A.R1")), bytes);
        LoadStudentComments(QStringLiteral("A19A.R1"), 1);
        EXPECT_EQ(StudentCommentsLoaded, 0) << c.name;
        // Counts the boxes shown so far, so that only the save's box is compared.
        const qsizetype shown = shownBoxTitles().size();
        answerBoxes({vb::vbNo});
        SaveStudentComments(QStringLiteral("A19A.R1"));
        EXPECT_EQ(shownBoxTitles().mid(shown), QStringList{QStringLiteral("REPLACE FILE?")}) << c.name;
        EXPECT_EQ(readBytes(classFile(QStringLiteral("A19A.R1"))), bytes) << c.name;
    }
}

TEST_F(StudentCommentsTest, AFileWithCarriageReturnsOnlyReadsAsItsOriginal)
{
    const QByteArray records = "\"Works well.\r\nNeeds a calculator.\"\r\n\"\"\r\n\"Reads, writes.\"\r\n";
    QByteArray crOnly = header(3) + records;
    // Turns every CR LF into a lone CR, in the header and inside the first text; the load still
    // gives CR LF inside that text.
    crOnly.replace("\r\n", "\r");
    writeBytes(classFile(QStringLiteral("A19A.R1")), crOnly);
    LoadStudentComments(QStringLiteral("A19A.R1"), 1);
    EXPECT_EQ(StudentCommentsLoaded, 1);
    EXPECT_EQ(StudentComments[1], QStringLiteral("Works well.\r\nNeeds a calculator."));
    EXPECT_EQ(StudentComments[2], QString());
    EXPECT_EQ(StudentComments[3], QStringLiteral("Reads, writes."));
    SaveStudentComments(QStringLiteral("A19A.R1"));
    // After a successful load there is no guard on the file, so the save asks no question.
    EXPECT_TRUE(shownBoxTitles().isEmpty());
}

TEST_F(StudentCommentsTest, AFailedSaveReportsAndLeavesTheAnswerInReplyCode)
{
    // A folder that is not there makes the write fail; the error box's answer, vbOK, is what
    // ReplyCode must keep.
    ClassFolderPath = DataRoot + QStringLiteral("\\QZ9A06\\missing");
    answerBoxes({vb::vbOK});
    ReplyCode = 0;
    SaveStudentComments(QStringLiteral("9ANote.txt"));
    EXPECT_EQ(ReplyCode, vb::vbOK);
    ASSERT_EQ(shownBoxTitles().size(), 1);
    EXPECT_TRUE(shownBoxTitles()[0].startsWith(QStringLiteral("STUDENT COMMENTS SAVE ERROR: ")));
    // The expected text joins ClassFolderPath and the file name with a slash, in the form
    // vb::ShownPath gives.
    EXPECT_EQ(shownBoxTexts()[0], QStringLiteral("Unexpected Error while trying to save: \n\n") +
                                      vb::ShownPath(ClassFolderPath + QStringLiteral("/9ANote.txt")) +
                                      QStringLiteral("\n\n9ANote.txt was not written. Your changes are still in this "
                                                     "window: save them again once the cause is put right."));
}

} // namespace

// The comment index of one scope: the current layout, the older one, and the failures that leave
// no set in use.
TEST_F(StudentCommentsTest, ReadingCommentIndexes)
{
    // After this header, the current layout holds the max characters (300), the set count and the
    // set in use, then four lines per set, then an empty field, a title line and the max
    // characters of each set.
    const QByteArray head = "[Tessolin 2007 - test]\r\n[Version 1.0] \r\n1\r\n"
                            "[This Comment Index File belongs to...    (updated: 2006 10 16)]\r\n"
                            "Folder: QZ9A06    Class File: CL9A.Y06\r\n";
    // Each set has a title, a line holding i % 3 and 10,120,4, a font name and a bank file name,
    // which only set 1 has ("Bank.txt"); set 2's line is therefore "2,10,120,4".
    auto sets = [](int count) {
        QByteArray out;
        for (int i = 1; i <= count; ++i)
            out += "\"Term " + QByteArray::number(i) + "\"\r\n" + QByteArray::number(i % 3) + ",10,120,4\r\n\"Frame " +
                   QByteArray::number(i) + "\"\r\n" + (i == 1 ? "\"Bank.txt\"\r\n" : "\"\"\r\n");
        return out;
    };
    struct Case {
        const char *name;
        QByteArray bytes;
        int16_t count;
        int16_t current; // 0: no index loaded
        const char *lastTitle;
        int16_t maxChars;  // of set 2
    };
    // As the rows show, a stored 40 for set 2 comes back as 100 while 400 stays 400, a set in use
    // of 7 comes back as 2, the older layout's 0 as 1, and the unquoted "Two" is still read.
    const Case cases[] = {
        {"current layout", head + " 300 \r\n 2 \r\n 2 \r\n" + sets(2) + "\"\"\r\n\"[Max Characters for each Comment Set]\"\r\n250\r\n40\r\n",
         2, 2, "Term 2", 100},
        // The set in use is brought into 1..count.
        {"set in use beyond the count", head + " 300 \r\n 2 \r\n 7 \r\n" + sets(2) + "\"\"\r\n\"x\"\r\n250\r\n400\r\n", 2,
         2, "Term 2", 400},
        // The older layout: the count, the set in use, then titles only.
        {"older layout", "3\r\n0\r\n\"One\"\r\nTwo\r\n\"Three\"\r\n", 3, 1, "Three", 0},
        {"no sets", head + " 300 \r\n 0 \r\n 0 \r\n\"\"\r\n\"x\"\r\n", 0, 0, "", 0},
        {"eleven sets", head + " 300 \r\n 11 \r\n 1 \r\n" + sets(11), 11, 0, "Term 10", 0},
        {"a word where a number belongs", head + " 300 \r\n 2 \r\n 1 \r\n\"Term 1\"\r\nwide,10,120,4\r\n", 2, 0, "", 0},
        {"cut short", head + " 300 \r\n 2 \r\n 1 \r\n" + sets(1), 2, 0, "", 0},
    };
    for (const Case &c : cases) {
        writeBytes(classFile(QStringLiteral("ALL!9A.IDX")), c.bytes);
        // Set to 5 so that each case shows the load writing CurrentCommentSet.
        CurrentCommentSet = 5;
        LoadCommentIndex(QStringLiteral("ALL!9A"));
        EXPECT_EQ(CommentSetCount, c.count) << c.name;
        EXPECT_EQ(CurrentCommentSet, c.current) << c.name;
        // std::max keeps the index at 1 when there are no sets, and std::min keeps it inside the
        // table for eleven sets.
        EXPECT_EQ(CommentSetTitles[std::min<int>(std::max<int>(c.count, 1), MaxCommentSets)],
                  QString::fromLatin1(c.lastTitle))
            << c.name;
        // Rows that expect 0 show that a failed load, or one in the older layout, leaves set 2's
        // max characters at 0.
        EXPECT_EQ(CommentSetMaxChars[2], c.maxChars) << c.name;
    }
    // The fields of the current layout, and an index that is missing.
    writeBytes(classFile(QStringLiteral("ALL!9A.IDX")), cases[0].bytes);
    LoadCommentIndex(QStringLiteral("ALL!9A"));
    EXPECT_EQ(CurrentMaxChars, 300);
    EXPECT_EQ(SetBankFileName, QStringLiteral("Bank.txt"));
    // The fields of "2,10,120,4" go, in order, to fit mode, font size, frame width and frame
    // lines; "Frame 2" goes to the font name.
    EXPECT_EQ(CommentSetFitMode[2], 2);
    EXPECT_EQ(CommentSetFontSize[2], 10);
    EXPECT_EQ(CommentSetFrameWidth[2], 120);
    EXPECT_EQ(CommentSetFrameLines[2], 4);
    EXPECT_EQ(CommentSetFontName[2], QStringLiteral("Frame 2"));
    EXPECT_EQ(CommentSetMaxChars[1], 250);
    QFile::remove(classFile(QStringLiteral("ALL!9A.IDX")));
    // With the index gone, no set is in use and the titles are left empty.
    LoadCommentIndex(QStringLiteral("ALL!9A"));
    EXPECT_EQ(CurrentCommentSet, 0);
    EXPECT_EQ(CommentSetTitles[1], QString());
}
