#include "side_files_fixture.h"

#include "core/loaned_skills.h"
#include "platform/msgbox.h"

#include <QFile>
#include <QLocale>

using namespace QZ07_98;

namespace {

class RecordsFilesTest : public SideFilesTest {
protected:
    void SetUp() override
    {
        SideFilesTest::SetUp();
        LoanedItemsLoaded = 0;
        ClearLoanedItemTables();
        for (int16_t &v : SkillLevels)
            v = 0;
        SkillsTitle = QStringLiteral("Learning Skills");
        ActiveSkillGroup = 0;
        SkillCounts[0] = 5;
        SkillCounts[1] = 9;
        SkillLevelCounts[0] = SkillLevelCounts[1] = 4;
        for (int g = 0; g <= 1; ++g) {
            SkillNames[g * 13] = g == 0 ? QStringLiteral("Secondary") : QStringLiteral("Elementary");
            for (int k = 1; k <= 12; ++k)
                SkillNames[g * 13 + k] = QStringLiteral("Skill %1").arg(k);
            const char *codes[] = {"", "E", "G", "S", "N", "", ""};
            for (int k = 0; k <= 6; ++k) {
                SkillLevelCodes[g * 14 + k] = QString::fromLatin1(codes[k]);
                SkillLevelCodes[g * 14 + 7 + k] = k == 0 ? QStringLiteral("n/a") : QString();
            }
        }
    }

    static QString &itemId(int s, int list) { return LoanedItemIds[s * 11 + list]; }
    static QString &itemStatus(int s, int list)
    {
        return LoanedItemIds[s * 11 + list + LoanedPlaneSize];
    }
};

TEST_F(RecordsFilesTest, LoanedItemsFileNameFollowsTheSchoolYear)
{
    CurrentMarkSet = 2;
    LoanedItemsFileName();
    EXPECT_EQ(LoanedFileName, QStringLiteral("A19A.TBK")); // 2006: always mark set 1's code
    SchoolYear = QStringLiteral("2004");
    LoanedItemsFileName();
    EXPECT_EQ(LoanedFileName, QStringLiteral("B29A.TBK"));
}

TEST_F(RecordsFilesTest, LoanedItemsRoundTripWritesEveryListUpToTheLastTitled)
{
    LoanedItemsFileName();
    LoanedListTitles[0] = QStringLiteral("Textbook");
    LoanedListPublishers[0] = QStringLiteral("Pearson");
    LoanedListValues[0] = 12.5f;
    LoanedListTitles[3] = QStringLiteral("Calculator");
    itemId(1, 0) = QStringLiteral("T-101");
    itemStatus(1, 0) = QStringLiteral("Lost");
    itemId(5, 3) = QStringLiteral("C-9");
    QLocale::setDefault(QLocale(QLocale::German)); // a decimal comma must not reach the file
    EXPECT_TRUE(SaveLoanedItems());
    QLocale::setDefault(QLocale::c());
    const QByteArray written = readBytes(classFile(QStringLiteral("A19A.TBK")));
    EXPECT_TRUE(written.contains("[LastStudent]\r\n 5 \r\n\"\"\r\n[Loaned Items Data - DO NOT "
                                 "EDIT!!!]\r\n 3 \r\n\"Textbook\",\"Pearson\",\"12.5\"\r\n"
                                 "\"T-101\",\"Lost\"\r\n"));
    EXPECT_TRUE(written.contains("\"\",\"\",\"0\"\r\n"));
    EXPECT_EQ(written.count("\r\n"), 11 + 4 * 6);

    for (QString &t : LoanedListTitles)
        t = QStringLiteral("stale");
    LoadLoanedItems();
    EXPECT_EQ(LoanedItemsLoaded, 1);
    EXPECT_EQ(LoanedListTitles[0], QStringLiteral("Textbook"));
    EXPECT_EQ(LoanedListTitles[1], QString());
    EXPECT_EQ(LoanedListTitles[4], QString());
    EXPECT_EQ(LoanedListValues[0], 12.5f);
    EXPECT_EQ(itemStatus(1, 0), QStringLiteral("Lost"));
    EXPECT_EQ(itemId(5, 3), QStringLiteral("C-9"));
    SaveLoanedItems();
    EXPECT_EQ(readBytes(classFile(QStringLiteral("A19A.TBK"))), written);
}

TEST_F(RecordsFilesTest, RemovingEveryTitleKeepsTheListsFromComingBack)
{
    LoanedItemsFileName();
    const QString file = classFile(QStringLiteral("A19A.TBK"));
    // Without a file, no title makes no file.
    EXPECT_TRUE(SaveLoanedItems());
    EXPECT_FALSE(QFile::exists(file));

    LoanedListTitles[0] = QStringLiteral("Textbook");
    LoanedListTitles[2] = QStringLiteral("Atlas");
    ASSERT_TRUE(SaveLoanedItems());
    LoadLoanedItems();
    ASSERT_EQ(LoanedListTitles[2], QStringLiteral("Atlas"));
    LoanedListTitles[0].clear();
    LoanedListTitles[2].clear();
    EXPECT_TRUE(SaveLoanedItems());
    LoadLoanedItems();
    EXPECT_EQ(LoanedItemsLoaded, 1);
    for (const QString &title : LoanedListTitles)
        EXPECT_EQ(title, QString());
    EXPECT_TRUE(readBytes(file).contains("[Loaned Items Data - DO NOT EDIT!!!]\r\n 0 \r\n\"\",\"\",\"0\"\r\n"));
}

TEST_F(RecordsFilesTest, OlderFormWithoutVersionHoldsListsZeroToTwo)
{
    LoanedFileName = QStringLiteral("A19A.TBK");
    QByteArray file = "[T]\r\n\"\"\r\n\"\"\r\n[This]\r\nFolder\r\n\"\"\r\n[LastStudent]\r\n 1 \r\n"
                      "\"\"\r\n[Loaned]\r\n";
    file += "\"Book\",\"P\",\"10\"\r\n\"B1\",\"\"\r\n\"\",\"\",\"0\"\r\n\"\",\"\"\r\n"
            "\"Atlas\",\"Q\",\"2.5\"\r\n\"A7\",\"Paid\"\r\n";
    writeBytes(classFile(QStringLiteral("A19A.TBK")), file);
    LoadLoanedItems();
    EXPECT_EQ(LoanedItemsLoaded, 1);
    EXPECT_EQ(LoanedListTitles[2], QStringLiteral("Atlas"));
    EXPECT_EQ(LoanedListValues[2], 2.5f);
    EXPECT_EQ(itemStatus(1, 2), QStringLiteral("Paid"));
}

TEST_F(RecordsFilesTest, LoanedItemsCountsOutsideTheTablesFailTheLoad)
{
    LoanedFileName = QStringLiteral("A19A.TBK");
    const QByteArray head = "[T]\r\n[V]\r\n\"\"\r\n[This]\r\nFolder\r\n\"\"\r\n[LastStudent]\r\n";
    for (const QByteArray &rest : {QByteArray(" 301 \r\n\"\"\r\n[L]\r\n 0 \r\n"),
                                   QByteArray(" 1 \r\n\"\"\r\n[L]\r\n 12 \r\n"),
                                   QByteArray(" 1 \r\n\"\"\r\n[L]\r\n 0 \r\n\"Book\"\r\n")}) {
        writeBytes(classFile(QStringLiteral("A19A.TBK")), head + rest);
        LoadLoanedItems();
        EXPECT_EQ(LoanedItemsLoaded, 0) << rest.toStdString();
    }
    LoanedListTitles[0] = QStringLiteral("Book");
    answerBoxes({vb::vbNo});
    // The teacher's No keeps the file: no failure.
    EXPECT_TRUE(SaveLoanedItems());
    EXPECT_EQ(shownBoxTitles(), QStringList({QStringLiteral("REPLACE FILE?")}));
}

TEST_F(RecordsFilesTest, LoanedItemsNoteListsEveryTitledList)
{
    LoanedItemsLoaded = 1;
    LoanedListTitles[0] = QStringLiteral("Textbook");
    LoanedListValues[0] = 45.0f;
    itemId(2, 0) = QStringLiteral("T-7");
    QString name = QStringLiteral("Ann");
    int16_t student = 2;
    LoanedItemsNote(name, student);
    EXPECT_EQ(LoanedItemsNoteText,
              QStringLiteral("Note: This Loaned Item has been assigned to Ann:\n"
                             "   -> Textbook (45.00): T-7\n"));

    LoanedListTitles[2] = QStringLiteral("Atlas");
    itemStatus(2, 2) = QStringLiteral("Lost");
    itemId(2, 2) = QStringLiteral("A-1");
    student = 3;
    LoanedItemsNote(name, student);
    EXPECT_EQ(LoanedItemsNoteText,
              QStringLiteral("Note: These Loaned Items have been assigned to Ann:\n"
                             "   -> Textbook (45.00): Not assigned.\n"
                             "   -> Atlas: Not assigned.\n"));
    student = 2;
    LoanedItemsNote(name, student);
    EXPECT_TRUE(LoanedItemsNoteText.endsWith(QStringLiteral("   -> Atlas: A-1 - Lost\n")));

    // Nothing in memory and no file: no note.
    LoanedItemsLoaded = 0;
    CurrentMarkSet = 1;
    MarkSetTable[1] = QStringLiteral("ZZ");
    LoanedItemsNote(name, student);
    EXPECT_EQ(LoanedItemsNoteText, QString());
}

TEST_F(RecordsFilesTest, LearningSkillsRoundTripAndShortFile)
{
    ActiveSkillGroup = 1;
    for (int s = 1; s <= 5; ++s)
        for (int k = 0; k <= 12; ++k) {
            SkillLevels[k * StudentStride + s] = int16_t((s + k) % 5);
            SkillLevels[SkillGroupStride + k * StudentStride + s] = int16_t((s * k) % 5);
        }
    SaveLearningSkills();
    EXPECT_EQ(SkillsLoaded, 1);
    const QByteArray written = readBytes(classFile(QStringLiteral("9A.MLS")));
    EXPECT_TRUE(written.contains("[LastStudent - Active List - Heading]\r\n5,1,\"Learning Skills\"\r\n5,4\r\n\"Secondary\"\r\n"));
    EXPECT_TRUE(written.contains("\"E\",\"\"\r\n"));
    EXPECT_TRUE(written.contains("\"[Student data for Elementary]\"\r\n0,1,2,3,4,0,1,2,3,4,0,1,2\r\n"));

    for (int16_t &v : SkillLevels)
        v = 0;
    ActiveSkillGroup = 0;
    SkillsLoaded = 0;
    LoadLearningSkills();
    EXPECT_EQ(SkillsLoaded, 1);
    EXPECT_EQ(ActiveSkillGroup, 1);
    EXPECT_EQ(SkillLevels[3 * StudentStride + 4], 2);
    EXPECT_EQ(SkillLevels[SkillGroupStride + 12 * StudentStride + 5], 0);
    EXPECT_EQ(SkillLevels[SkillGroupStride + 3 * StudentStride + 3], 4);
    SaveLearningSkills();
    EXPECT_EQ(readBytes(classFile(QStringLiteral("9A.MLS"))), written);

    // Read into a class of more students: the newer students keep what was in memory.
    StudentCount = 7;
    SkillLevels[2 * StudentStride + 7] = 3;
    LoadLearningSkills();
    EXPECT_EQ(SkillLevels[2 * StudentStride + 7], 3);
}

TEST_F(RecordsFilesTest, DamagedLearningSkillsClearTheLevels)
{
    SaveLearningSkills();
    QByteArray bytes = readBytes(classFile(QStringLiteral("9A.MLS")));
    bytes.replace("5,0,\"Learning Skills\"", "5,2,\"Learning Skills\""); // no group 2
    writeBytes(classFile(QStringLiteral("9A.MLS")), bytes);
    SkillLevels[StudentStride + 1] = 4;
    LoadLearningSkills();
    EXPECT_EQ(SkillsLoaded, 0);
    EXPECT_EQ(SkillLevels[StudentStride + 1], 0);
    EXPECT_EQ(ActiveSkillGroup, 0);
    answerBoxes({vb::vbNo});
    SaveLearningSkills();
    EXPECT_EQ(readBytes(classFile(QStringLiteral("9A.MLS"))), bytes);
    // The levels in memory are the class's from now on: nothing reads the refused file over them.
    EXPECT_EQ(SkillsLoaded, 1);
}

TEST_F(RecordsFilesTest, FailedSavesReport)
{
    ClassFolderPath = DataRoot + QStringLiteral("\\Gone");
    LoanedFileName = QStringLiteral("A19A.TBK");
    LoanedListTitles[0] = QStringLiteral("Book");
    answerBoxes({vb::vbOK, vb::vbOK});
    EXPECT_FALSE(SaveLoanedItems());
    SkillsLoaded = 0;
    SaveLearningSkills();
    EXPECT_EQ(SkillsLoaded, 1);
    ASSERT_EQ(shownBoxTitles().size(), 2);
    EXPECT_TRUE(shownBoxTitles()[0].startsWith(QStringLiteral("LOANED ITEMS SAVE ERROR: ")));
    EXPECT_TRUE(shownBoxTitles()[1].startsWith(QStringLiteral("LEARNING SKILLS SAVE ERROR: ")));
    EXPECT_EQ(shownBoxTexts()[1], QStringLiteral("Unexpected Error while trying to Save: \n\n") +
                                      DataRoot +
                                      QStringLiteral("/Gone/9A.MLS\n\n9A.MLS was not written."));
}

} // namespace
