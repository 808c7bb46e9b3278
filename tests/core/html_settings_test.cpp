/*
 * Checks three kinds of settings files. These are the per-mark-set HTML report settings, the
 * grade-service settings and the installation-wide program config. The tests cover writing and
 * reading back, defaults for a missing or damaged file, and the replace question asked before
 * overwriting a file read only in part. They also check reading through any line ends and building
 * HTML report file names. SetUp gives each test a fresh class folder for a 25-student class.
 * setProgramSettings and setClassSettings fill known values, and clearSettings sets values that
 * differ from them, so a later load must restore each one.
 */
#include "config_support.h"
#include "core/html_settings.h"
#include "core/program_config.h"
#include "platform/msgbox.h"
#include "platform/paths.h"

#include <QDir>
#include <QFile>

using namespace QZ07_98;

namespace {

class HtmlSettingsTest : public ConfigTest {
protected:
    void SetUp() override
    {
        ConfigTest::SetUp();
        ClassCode = QStringLiteral("SCI9");
        ClassFolderName = QStringLiteral("QZSCI906");
        ClassFileName = QStringLiteral("CLSCI9.Y06");
        ClassFolderPath = vb::JoinPath(dataFolder(), ClassFolderName);
        QDir().mkpath(ClassFolderPath);
        // StudentCount sets how many class-list status lines the HTML settings save writes.
        StudentCount = 25;
    }
    QString classFile(const QString &name) const { return vb::JoinPath(ClassFolderPath, name); }

    static void setProgramSettings()
    {
        DefaultDataPath = QStringLiteral("C:\\Marks, 2006");
        StartMonthSetting = 8;
        ImportFieldMapTop = 2;
        ImportFieldMap[2] = QStringLiteral("map 2");
        ThickLineWidth = 9;
        GradeSymbolTable[31] = QStringLiteral("G15");
        SmtpHost = QStringLiteral("smtp.example.org");
        HtmlReportFolder = QStringLiteral("C:\\Web");
    }
    static void setClassSettings()
    {
        HtmlEntriesShown = 2;
        HtmlShowMark = 0;
        HtmlBackColor = 12632256;
        HtmlMessage = QStringLiteral("Marks to date, term 1");
        HtmlClassListStatus[1] = 0;
        HtmlClassListStatus[2] = 1;
        HtmlClassListStatus[3] = 0;
        EdlineClassId = QStringLiteral("9-SCI");
        EdlineFolder = QStringLiteral("C:\\Uploads");
        EdlineReportTitle = QStringLiteral("Science 9, term 1");
        EdlineSaveOption = 2;
    }
    static void clearSettings()
    {
        DefaultDataPath.clear();
        StartMonthSetting = 9;
        ImportFieldMapTop = 0;
        ImportFieldMap[2].clear();
        ThickLineWidth = 5;
        GradeSymbolTable[31].clear();
        SmtpHost.clear();
        HtmlReportFolder.clear();
        HtmlEntriesShown = 1;
        HtmlShowMark = 1;
        HtmlBackColor = 0;
        HtmlMessage.clear();
        EdlineClassId.clear();
        EdlineFolder.clear();
        EdlineReportTitle.clear();
        EdlineSaveOption = 0;
        // Clearing EdlineSettingsLoaded forces the next grade-service load to read the file. While
        // it is 1, the load keeps what is in memory.
        EdlineSettingsLoaded = 0;
    }
};

TEST_F(HtmlSettingsTest, WrittenSettingsReadBackAndLaterStudentsAreListed)
{
    HtmlShowAttendance = 0;
    HtmlShowMissing = 1;
    HtmlShowWeight = 0;
    HtmlShowClassAverage = 1;
    HtmlEntriesShown = 2;
    HtmlShowMark = 0;
    HtmlBackColor = 12632256;
    HtmlMessage = QStringLiteral("Marks to date, term 1");
    for (int s = 1; s <= 25; ++s)
        HtmlClassListStatus[s] = int16_t(s % 2);
    HtmlSettingsChanged = 1;
    SaveHtmlReportSettings(QStringLiteral("SC1"));
    EXPECT_EQ(HtmlSettingsChanged, 0);
    const QList<QByteArray> ls = lines(readBytes(classFile(QStringLiteral("HTML_SCI9_SC1.CFG"))));
    // The file holds 24 header and setting lines, then one status line per student, 25 here.
    ASSERT_EQ(ls.size(), 24 + 25);
    EXPECT_EQ(ls[3], "[This HTML CFG file belongs to...    (updated: 2006 10 16)]");
    EXPECT_EQ(ls[4], "Folder: QZSCI906    Class File: CLSCI9.Y06    Mark Set Code: SC1");
    EXPECT_EQ(ls[11], " 2 ");
    EXPECT_EQ(ls[17], " 12632256 ");
    EXPECT_EQ(ls[20], "\"Marks to date, term 1\"");
    EXPECT_EQ(ls[23], " 25 ");

    // The class grows to 28 after the save. Students the file does not cover, up to 300, are then
    // given status 1 by the load.
    StudentCount = 28;
    HtmlMessage.clear();
    HtmlEntriesShown = 0;
    HtmlSettingsChanged = 1;
    LoadHtmlReportSettings(QStringLiteral("SC1"));
    EXPECT_EQ(HtmlSettingsLoaded, 1);
    EXPECT_EQ(HtmlSettingsChanged, 0);
    EXPECT_EQ(HtmlMessage, QStringLiteral("Marks to date, term 1"));
    EXPECT_EQ(HtmlEntriesShown, 2);
    EXPECT_EQ(HtmlBackColor, 12632256);
    EXPECT_EQ(HtmlClassListStatus[24], 0);
    EXPECT_EQ(HtmlClassListStatus[25], 1);
    for (int s : {26, 27, 28, 300})
        EXPECT_EQ(HtmlClassListStatus[s], 1) << s;
}

TEST_F(HtmlSettingsTest, MissingOrDamagedFileGivesTheDefaults)
{
    StudentCount = 30;
    HtmlMessage = QStringLiteral("old");
    HtmlClassListStatus[31] = 1;
    LoadHtmlReportSettings(QStringLiteral("All"));
    EXPECT_EQ(HtmlSettingsLoaded, 1);
    // With no file the defaults apply. Students up to StudentCount get status 1, and those beyond
    // it, like 31, are set to 0.
    EXPECT_EQ(HtmlBackColor, 16777215);
    EXPECT_EQ(HtmlEntriesShown, 1);
    EXPECT_EQ(HtmlShowMark, 1);
    EXPECT_TRUE(HtmlMessage.isEmpty());
    EXPECT_EQ(HtmlClassListStatus[30], 1);
    EXPECT_EQ(HtmlClassListStatus[31], 0);

    // A count beyond the class table is a damaged file: the defaults replace what was read.
    SaveHtmlReportSettings(QStringLiteral("All"));
    QList<QByteArray> ls = lines(readBytes(classFile(QStringLiteral("HTML_SCI9_All.CFG"))));
    ls[20] = "\"read first\"";
    // A count of 301 exceeds the class table, so the load treats the file as damaged. The message
    // read earlier in the same load is discarded.
    ls[23] = " 301 ";
    const QByteArray damaged = joined(ls);
    writeBytes(classFile(QStringLiteral("HTML_SCI9_All.CFG")), damaged);
    LoadHtmlReportSettings(QStringLiteral("All"));
    EXPECT_TRUE(HtmlMessage.isEmpty());

    // The defaults do not replace the file unasked; keeping it is no save error.
    HtmlSettingsChanged = 1;
    // Three questions are answered: No for the first save, No for the save on leaving, and Yes for
    // the last save.
    answerBoxes({vb::vbNo, vb::vbNo, vb::vbYes});
    // Declining the replace question makes the save return false and leaves the damaged file
    // untouched.
    EXPECT_FALSE(SaveHtmlReportSettings(QStringLiteral("All")));
    SaveHtmlSettingsOnLeaving(QStringLiteral("All"));
    EXPECT_EQ(readBytes(classFile(QStringLiteral("HTML_SCI9_All.CFG"))), damaged);
    EXPECT_TRUE(SaveHtmlReportSettings(QStringLiteral("All")));
    EXPECT_EQ(HtmlSettingsChanged, 0);
    EXPECT_EQ(shownBoxTitles(), QStringList(3, QStringLiteral("REPLACE FILE?")));
    // After the replaced file has been read whole, the next save asks nothing, so the count of
    // boxes stays at 3.
    LoadHtmlReportSettings(QStringLiteral("All"));
    SaveHtmlReportSettings(QStringLiteral("All"));
    EXPECT_EQ(shownBoxTitles().size(), 3);
}

TEST_F(HtmlSettingsTest, GradeServiceFileOfTheCombinedReportsIsOneFileWhateverItsCase)
{
    EdlineClassId = QStringLiteral("12345");
    EdlineFolder = QStringLiteral("C:\\Edline");
    EdlineReportTitle = QStringLiteral("Science, Grade 9");
    EdlineSaveOption = 2;
    // The grade-service file name is "edl" plus the mark set code plus the class code plus ".CFG".
    // Its content is one comma-separated line with the texts quoted.
    SaveGradeServiceSettings(QStringLiteral("ALL!"));
    EXPECT_EQ(readBytes(classFile(QStringLiteral("edlALL!SCI9.CFG"))),
              "\"12345\",\"C:\\Edline\",\"Science, Grade 9\",2\r\n");

    EdlineSettingsLoaded = 0;
    EdlineClassId.clear();
    EdlineReportTitle.clear();
    // A code differing only in case, "All!" for "ALL!", finds the same file.
    LoadGradeServiceSettings(QStringLiteral("All!"));
    EXPECT_EQ(EdlineSettingsLoaded, 1);
    EXPECT_EQ(EdlineClassId, QStringLiteral("12345"));
    EXPECT_EQ(EdlineReportTitle, QStringLiteral("Science, Grade 9"));
    EXPECT_EQ(EdlineSaveOption, 2);

    // A file copied in as "edlAll!" is rewritten under its own name, not beside it.
    QFile::rename(classFile(QStringLiteral("edlALL!SCI9.CFG")), classFile(QStringLiteral("edlAll!SCI9.CFG")));
    EdlineSaveOption = 1;
    SaveGradeServiceSettings(QStringLiteral("ALL!"));
    EXPECT_EQ(QDir(ClassFolderPath).entryList(QStringList{QStringLiteral("edl*")}),
              QStringList{QStringLiteral("edlAll!SCI9.CFG")});

    // Loaded settings stay in memory until the flag is cleared.
    EdlineClassId = QStringLiteral("in memory");
    LoadGradeServiceSettings(QStringLiteral("All!"));
    EXPECT_EQ(EdlineClassId, QStringLiteral("in memory"));
}

// A grade-service folder with a letter the file cannot hold is never written with "?" in its place:
// the file keeps the folder it held before; an accented letter the file holds is kept.
TEST_F(HtmlSettingsTest, GradeServiceFolderBeyondTheFileIsNeverStoredChanged)
{
    EdlineClassId = QStringLiteral("12345");
    EdlineReportTitle = QStringLiteral("Science");
    EdlineSaveOption = 2;
    EdlineFolder = QStringLiteral("C:\\Edline");
    SaveGradeServiceSettings(QStringLiteral("SC1"));
    const QString file = classFile(QStringLiteral("edlSC1SCI9.CFG"));
    // Neither folder can be stored in the file's encoding, so each save leaves the earlier folder
    // in the file unchanged.
    for (const char *folder : {"/home/łukasz", "/home/λ"}) {
        EdlineFolder = QString::fromUtf8(folder);
        SaveGradeServiceSettings(QStringLiteral("SC1"));
        EXPECT_EQ(readBytes(file), "\"12345\",\"C:\\Edline\",\"Science\",2\r\n") << folder;
    }
    // This folder contains an accented letter the file can hold, so it is saved and read back
    // intact.
    EdlineFolder = QStringLiteral("/home/Hélène");
    SaveGradeServiceSettings(QStringLiteral("SC1"));
    EdlineSettingsLoaded = 0;
    LoadGradeServiceSettings(QStringLiteral("SC1"));
    EXPECT_EQ(EdlineFolder, QStringLiteral("/home/Hélène"));
}

TEST_F(HtmlSettingsTest, GradeServiceDefaultsAndSaveError)
{
    EdlineSettingsLoaded = 0;
    EdlineFolder = QStringLiteral("old");
    EdlineSaveOption = 3;
    LoadGradeServiceSettings(QStringLiteral("SC1"));
    // With no file, the load resets the folder to empty and the save option to 0.
    EXPECT_TRUE(EdlineFolder.isEmpty());
    EXPECT_EQ(EdlineSaveOption, 0);

    ClassFolderPath = vb::JoinPath(dataFolder(), QStringLiteral("missing"));
    EdlineSettingsLoaded = 0;
    // The single queued answer, 1, dismisses the error box.
    answerBoxes({1});
    SaveGradeServiceSettings(QStringLiteral("SC1"));
    // A failed save leaves EdlineSettingsLoaded at 0.
    EXPECT_EQ(EdlineSettingsLoaded, 0);
    ASSERT_EQ(shownBoxTitles(), QStringList{QStringLiteral("EDLINE CFG SAVE ERROR")});
    EXPECT_EQ(shownBoxTexts()[0], QStringLiteral("Unexpected error (Code: 76) while trying to save ") +
                                      vb::JoinPath(ClassFolderPath, QStringLiteral("edlSC1SCI9.CFG")) +
                                      QStringLiteral("\n\nedlSC1SCI9.CFG was not written."));
}

// The installation-wide configuration and a mark set's HTML and grade-service settings read whole
// through the line ends a copy between computers or an editor may leave.
TEST_F(HtmlSettingsTest, SettingsFilesReadWholeThroughAnyLineEnds)
{
    setProgramSettings();
    setClassSettings();
    ProgramConfigChanged = 1;
    SaveProgramConfig();
    ASSERT_EQ(ProgramConfigChanged, 0);
    ASSERT_TRUE(SaveHtmlReportSettings(QStringLiteral("SC1")));
    SaveGradeServiceSettings(QStringLiteral("SC1"));
    const QString files[] = {vb::JoinPath(programFolder(), ProgramConfigFileName),
                             vb::JoinPath(ClassFolderPath, QStringLiteral("HTML_SCI9_SC1.CFG")),
                             vb::JoinPath(ClassFolderPath, QStringLiteral("edlSC1SCI9.CFG"))};
    QList<QByteArray> written;
    for (const QString &file : files)
        written << readBytes(file);

    struct Case {
        const char *what;
        QList<QByteArray> ends;
    };
    // Each case rewrites all three files with one kind of line end, or several kinds in the mixed
    // case.
    const Case cases[] = {
        {"CR LF", {"\r\n"}},
        {"lone CR", {"\r"}},
        {"lone LF", {"\n"}},
        {"LF CR", {"\n\r"}},
        {"CR CR LF", {"\r\r\n"}},
        {"mixed", {"\r\n", "\n", "\n\r", "\r\r\n", "\r"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        for (int i = 0; i < 3; ++i)
            writeBytes(files[i], withLineEnds(lines(written[i]), c.ends));
        // Clearing makes every value checked below come from the rewritten files.
        clearSettings();

        LoadProgramConfig();
        EXPECT_EQ(FirstRunState, 0);
        EXPECT_EQ(DefaultDataPath, QStringLiteral("C:\\Marks, 2006"));
        EXPECT_EQ(StartMonthSetting, 8);
        EXPECT_EQ(ImportFieldMapTop, 2);
        EXPECT_EQ(ImportFieldMap[2], QStringLiteral("map 2"));
        EXPECT_EQ(ThickLineWidth, 9);
        EXPECT_EQ(GradeSymbolTable[31], QStringLiteral("G15"));
        EXPECT_EQ(SmtpHost, QStringLiteral("smtp.example.org"));
        EXPECT_EQ(HtmlReportFolder, QStringLiteral("C:\\Web"));

        LoadHtmlReportSettings(QStringLiteral("SC1"));
        EXPECT_EQ(HtmlEntriesShown, 2);
        EXPECT_EQ(HtmlShowMark, 0);
        EXPECT_EQ(HtmlBackColor, 12632256);
        EXPECT_EQ(HtmlMessage, QStringLiteral("Marks to date, term 1"));
        EXPECT_EQ(HtmlClassListStatus[1], 0);
        EXPECT_EQ(HtmlClassListStatus[2], 1);
        EXPECT_EQ(HtmlClassListStatus[3], 0);

        LoadGradeServiceSettings(QStringLiteral("SC1"));
        EXPECT_EQ(EdlineClassId, QStringLiteral("9-SCI"));
        EXPECT_EQ(EdlineFolder, QStringLiteral("C:\\Uploads"));
        EXPECT_EQ(EdlineReportTitle, QStringLiteral("Science 9, term 1"));
        EXPECT_EQ(EdlineSaveOption, 2);

        // A file read whole is replaced by the next save without a question.
        ProgramConfigChanged = 1;
        SaveProgramConfig();
        EXPECT_EQ(ProgramConfigChanged, 0);
        EXPECT_EQ(readBytes(files[0]), written[0]);
        EXPECT_TRUE(SaveHtmlReportSettings(QStringLiteral("SC1")));
        EXPECT_EQ(readBytes(files[1]), written[1]);
    }
}

TEST_F(HtmlSettingsTest, HtmlFileNames)
{
    struct Case {
        const char *school, *course, *number, *sep1, *sep2;
        int order;
        const char *raw, *safe;
    };
    // HtmlFileName receives the name as built, and InputLine the same name with colon, slash,
    // space and comma turned into ~. For example, "7_Math: A/B.htm" becomes "7_Math~~A~B.htm". The
    // order value picks which parts appear and in what sequence. Order 3 gives school, sep1,
    // course, sep2, number, while order 0 leaves the school out.
    for (const Case &c : {
             Case{"", "ENG1D", "123", "_", "-", 2, "123-ENG1D.htm", "123-ENG1D.htm"},
             Case{"", "ENG1D", "123", "_", "-", 5, "ENG1D_123.htm", "ENG1D_123.htm"},
             Case{"NHS", "Math: A/B", "7", "_", "_", 0, "7_Math: A/B.htm", "7_Math~~A~B.htm"},
             Case{"N,HS", "SCI", "9", "_", "_", 3, "N,HS_SCI_9.htm", "N~HS_SCI_9.htm"},
             Case{"NHS", "SCI", "9", "-", "+", 7, "SCI-NHS+9.htm", "SCI-NHS+9.htm"},
             Case{"NHS", "SCI", "9", "-", "+", 6, "9-NHS+SCI.htm", "9-NHS+SCI.htm"},
             Case{"NHS", "SCI", "9", "-", "+", 4, "9-SCI+NHS.htm", "9-SCI+NHS.htm"},
             Case{"NHS", "SCI", "9", "-", "+", 1, "SCI-9.htm", "SCI-9.htm"},
         }) {
        MakeHtmlFileName(QString::fromUtf8(c.school), QString::fromUtf8(c.course),
                         QString::fromUtf8(c.number), QString::fromUtf8(c.sep1),
                         QString::fromUtf8(c.sep2), c.order);
        EXPECT_EQ(HtmlFileName, QString::fromUtf8(c.raw)) << c.raw;
        EXPECT_EQ(InputLine, QString::fromUtf8(c.safe)) << c.raw;
    }
    // The stored separators are not emptied by a name built without a school ID.
    HtmlSchoolId.clear();
    HtmlFileSep1 = QStringLiteral("_");
    MakeHtmlFileName(HtmlSchoolId, QStringLiteral("ENG1D"), QStringLiteral("123"), HtmlFileSep1,
                     HtmlFileSep2, 2);
    EXPECT_EQ(HtmlFileSep1, QStringLiteral("_"));
}

} // namespace
