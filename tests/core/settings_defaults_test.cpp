/*
 * Tests the built-in settings tables and ApplySettings. ApplySettings copies the default choices
 * into the working values, corrects out-of-range ones, and replaces printer fonts that are not
 * installed with Arial, reporting them in one box. Also tests reading the level scheme files from
 * the program folder. The scheme files replace the report and mode level tables, and a damaged
 * line stops the reading.
 */
#include "config_support.h"
#include "core/level_tables.h"
#include "core/dates.h"
#include "core/user_config.h"
#include "platform/paths.h"

using namespace QZ07_98;

namespace {

class SettingsDefaultsTest : public ConfigTest {
protected:
    // Writes a scheme file into the program folder, where LoadSchemeFiles reads it.
    void writeScheme(const QString &name, const QByteArray &bytes)
    {
        writeBytes(vb::JoinPath(programFolder(), name), bytes);
    }
};

TEST_F(SettingsDefaultsTest, DefaultsGiveTheBuiltInTablesAndApplyMakesTheWorkingCopies)
{
    // Before anything is applied or loaded, the built-in tables must hold their fixed entries.
    EXPECT_EQ(ReportLevelCount, 12);
    EXPECT_EQ(ReportLevelCodes[12], QStringLiteral("A+"));
    EXPECT_EQ(ReportLevelCutOffs[12], 90);
    EXPECT_EQ(ModeLevelCount, 4);
    EXPECT_EQ(ModeLevelCutOffs[4], 80);
    EXPECT_EQ(FitPresetNames[12], QStringLiteral("Religious/Family Life"));
    EXPECT_EQ(FitPresetMaxChars[3], 1170);
    EXPECT_EQ(SubjectNames[55], QStringLiteral("Zoology"));
    EXPECT_EQ(SkillNames[13 + 9], QStringLiteral("Goal setting to improve work"));
    EXPECT_EQ(SkillLevelCodes[14 + 7 + 4], QStringLiteral("Needs Improvement"));
    EXPECT_EQ(StudentReportOptions[24], 1);
    EXPECT_EQ(StudentReportOptions[25], 0);
    EXPECT_EQ(WeightingNames[1][3], QStringLiteral("Strs"));

    // These defaults are what ApplySettings copies into the working values. Zero-mark choice 5
    // gives the text " Inc. " and the code "I".
    DefaultCalcMethod = 4;
    DefaultWeighting = 2;
    DefaultRoundOff = 0;
    DefaultBlockTitle = QStringLiteral("Strand");
    CommentsFileCodeDefault = QStringLiteral("SCI.BNK");
    ZeroMarkChoice = 5;
    ApplySettings();
    EXPECT_EQ(CalcMethod, 4);
    EXPECT_EQ(WeightingMethod, 2);
    EXPECT_EQ(RoundOff, 0);
    EXPECT_EQ(BlockHeading, QStringLiteral("Strand"));
    EXPECT_EQ(CommentsFileCode, QStringLiteral("SCI.BNK"));
    EXPECT_EQ(ZeroMarkText, QStringLiteral(" Inc. "));
    EXPECT_EQ(ZeroMarkCode, QStringLiteral("I"));
    EXPECT_EQ(OneAttendanceFile, 1);
    EXPECT_TRUE(shownBoxTexts().isEmpty()); // Arial is printable through its stand-in
}

TEST_F(SettingsDefaultsTest, ApplyCorrectsZeroChoiceAndWeightScale)
{
    // Choice 9 is out of range and is reset to 0, which gives "Zero!" and "Z!". A weight scale of
    // 4 is corrected to 10.
    ZeroMarkChoice = 9;
    AutoWeightScale = 4;
    ApplySettings();
    EXPECT_EQ(ZeroMarkChoice, 0);
    EXPECT_EQ(ZeroMarkText, QStringLiteral("Zero!"));
    EXPECT_EQ(ZeroMarkCode, QStringLiteral("Z!"));
    EXPECT_EQ(AutoWeightScale, 10);
}

TEST_F(SettingsDefaultsTest, MissingPrinterFontsAreReportedOnceAndReplacedByArial)
{
    PrinterFontName = QStringLiteral("Old Print Font");
    FitFontName = QStringLiteral("Old Fit Font");
    // One scripted answer for the single box that reports both fonts together.
    answerBoxes({1});
    ApplySettings();
    ASSERT_EQ(shownBoxTitles(), QStringList{QStringLiteral("PRINTER FONT ERROR")});
    const QString text = shownBoxTexts()[0];
    EXPECT_EQ(text,
              QStringLiteral("The following printer font(s) is not available on this computer: \n"
                             " -> [Old Print Font] used on all Tessolin printed forms.\n\n"
                             " -> [Old Fit Font] used to check report comment 'fit'.\n\n"
                             "\nARIAL has been substituted. If Arial is not on this system, printing "
                             "errors will occur.\n\nNote: This message may be appearing because this "
                             "computer does not have a printer installed or there is a problem with "
                             "your printer driver.\n"));
    // Each missing font is replaced by Arial after the report.
    EXPECT_EQ(PrinterFontName, QStringLiteral("Arial"));
    EXPECT_EQ(FitFontName, QStringLiteral("Arial"));
}

TEST_F(SettingsDefaultsTest, InstalledFontsPassTheCheck)
{
    // Installed families pass the check: each keeps its name and no box is shown.
    for (const char *family : {"Liberation Serif", "Times New Roman", "Courier New"}) {
        PrinterFontName = QString::fromUtf8(family);
        ApplySettings();
        EXPECT_EQ(PrinterFontName, QString::fromUtf8(family));
    }
    EXPECT_TRUE(shownBoxTexts().isEmpty());
}

TEST_F(SettingsDefaultsTest, SchemeFilesReplaceTheLevelTables)
{
    // After the caption line come 25 lines L0 to L24 with cut-offs of four times the number. Only
    // indexes 0 to 21 are taken, so the count is 21, L21 is the last entry and its cut-off is 84.
    QByteArray general = "Percent Bands,ignored\r\n";
    for (int i = 0; i < 25; ++i)
        general += "L" + QByteArray::number(i) + "," + QByteArray::number(i * 4) + "\r\n";
    writeScheme(QStringLiteral("General.scm"), general);
    // "R, 0" fills index 0. The cut-off 62.5 rounds to 62 and 63.5 rounds to 64, and "abc" gives
    // 0, so three levels follow R.
    writeScheme(QStringLiteral("Modal.scm"), "x,y\r\nR, 0\r\n1,62.5\r\n2, 63.5\r\n3,abc\r\n");
    LoadSchemeFiles();
    EXPECT_EQ(ReportLevelCaption, QStringLiteral("Percent Bands"));
    EXPECT_EQ(ReportLevelCount, 21);
    EXPECT_EQ(ReportLevelCodes[21], QStringLiteral("L21"));
    EXPECT_EQ(ReportLevelCutOffs[21], 84);
    EXPECT_EQ(ModeLevelCount, 3);
    EXPECT_EQ(ModeLevelCutOffs[1], 62); // halves go to the even number
    EXPECT_EQ(ModeLevelCutOffs[2], 64);
    EXPECT_EQ(ModeLevelCutOffs[3], 0);  // not a number
    EXPECT_EQ(ModeLevelCodes[4], QString());
}

TEST_F(SettingsDefaultsTest, ShortAndDamagedSchemesStopWithoutHarm)
{
    // The general scheme has a single level, "P", which lands at index 0 and leaves a count of 0.
    // In the modal scheme, 99999 stops the reading after R.
    writeScheme(QStringLiteral("General.scm"), "One Level,x\r\nP,50\r\n");
    writeScheme(QStringLiteral("Modal.scm"), "a,b\r\nR,0\r\n1,99999\r\n2,60\r\n");
    LoadSchemeFiles();
    EXPECT_EQ(ReportLevelCount, 0);
    EXPECT_EQ(ReportLevelCodes[0], QStringLiteral("P"));
    EXPECT_EQ(ReportLevelCodes[1], QString());
    EXPECT_EQ(ModeLevelCount, 0); // the limit beyond 16 bits ends the reading
    EXPECT_EQ(ModeLevelCodes[0], QStringLiteral("R"));

    // A last line with a code but no cut-off ends the reading, so only A is stored at index 0 and
    // the count stays 0.
    writeScheme(QStringLiteral("General.scm"), "Odd,x\r\nA,80\r\nB");
    LoadSchemeFiles();
    EXPECT_EQ(ReportLevelCount, 0);
    EXPECT_EQ(ReportLevelCodes[0], QStringLiteral("A"));
}

TEST_F(SettingsDefaultsTest, MissingSchemesLeaveTheTables)
{
    // With no scheme files written, the tables keep what they held: the changed code and the
    // built-in mode count of 4.
    ReportLevelCodes[3] = QStringLiteral("kept");
    LoadSchemeFiles();
    EXPECT_EQ(ReportLevelCodes[3], QStringLiteral("kept"));
    EXPECT_EQ(ModeLevelCount, 4);
}

} // namespace
