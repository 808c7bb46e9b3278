// Analysis scheme files: written from either frame of the analysis page byte for byte, read back
// into either frame with their checks, refused whole when damaged, and read at class opening into
// the level tables.
#include "setup_support.h"

#include "core/level_tables.h"
#include "core/settings_defaults.h"
#include "core/user_config.h"
#include "platform/dialogs.h"
#include "platform/msgbox.h"
#include "platform/paths.h"

#include <QFile>

using namespace QZ07_98;

namespace {

class SchemeFilesTest : public SetupFixture {
protected:
    QString schemePath(const QString &name) const { return vb::JoinPath(programFolder(), name); }
    void writeScheme(const QString &name, const QByteArray &bytes) const { writeBytes(schemePath(name), bytes); }
    // "Load a Scheme" of a frame with the file chosen in its dialog.
    void load(frmSetUp &f, int frame, const QString &name)
    {
        answerDialogs({vb::DialogAnswer::File(schemePath(name))});
        ui::Click(f.cmdLoadScheme(frame));
    }
    static QStringList rows(const frmSetUp &f, int frame)
    {
        const auto &symbols = frame == 0 ? f.txtABCChr : f.txtModeChr;
        const auto &values = frame == 0 ? f.txtABCVal : f.txtModeVal;
        QStringList out;
        for (int i = 0; i < frmSetUp::LevelRows; ++i)
            out << symbols(i)->Text() + u'=' + values(i)->Text();
        return out;
    }
    static QByteArray levelLines(int count)
    {
        QByteArray out;
        for (int i = 0; i < count; ++i)
            out += "\"L" + QByteArray::number(i) + "\",\"" + QByteArray::number(i * 4) + "\"\r\n";
        return out;
    }
};

TEST_F(SchemeFilesTest, TheDefaultSchemesAreWrittenLineForLine)
{
    openClass();
    frmSetUp &f = openSetup(7);
    answerDialogs({vb::DialogAnswer::File(schemePath(QStringLiteral("General.scm"))),
                   vb::DialogAnswer::File(schemePath(QStringLiteral("Modal")))});
    ui::Click(f.cmdSaveScheme(0));
    ui::Click(f.cmdSaveScheme(1));
    EXPECT_EQ(readBytes(schemePath(QStringLiteral("General.scm"))),
              readBytes(fixturePath(QStringLiteral("General_default.scm"))));
    // The default extension is added; the modal file carries the general heading.
    EXPECT_EQ(readBytes(schemePath(QStringLiteral("Modal.scm"))),
              readBytes(fixturePath(QStringLiteral("Modal_default.scm"))));
    const QList<vb::ShownDialog> &shown = vb::DialogScript::Shown();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0].kind, vb::DialogKind::Save);
    EXPECT_EQ(shown[0].title, "Save the 13 symbols and values in the General Analysis Scheme");
    EXPECT_EQ(shown[1].title, "Save the 5 symbols and values in the Modal Analysis Scheme");
    EXPECT_EQ(shown[0].filter, "Schemes (*.scm)|*.scm");
    EXPECT_EQ(shown[0].defaultExt, ".scm");
    EXPECT_TRUE(shown[0].flags & vb::cdlOFNOverwritePrompt);
    EXPECT_EQ(shown[0].initDir, vb::ProgramFolder());

    // Only the active rows are written, as typed, problems and all.
    ui::Pick(f.cboABCLevels, QStringLiteral("3"));
    f.txtABCChr(1)->SetText(QStringLiteral("F"));
    f.txtABCVal(2)->SetText(QString());
    answerDialogs({vb::DialogAnswer::File(schemePath(QStringLiteral("Odd.scm"))), vb::DialogAnswer::Cancel()});
    ui::Click(f.cmdSaveScheme(0));
    EXPECT_EQ(readBytes(schemePath(QStringLiteral("Odd.scm"))),
              "\"ABC\",\" <- Heading for General Analysis columns\"\r\n\"F\",\"0\"\r\n\"F\",\"50\"\r\n\"D\",\"\"\r\n");
    // A cancelled dialog writes nothing.
    ui::Click(f.cmdSaveScheme(1));
    EXPECT_EQ(QDir(programFolder()).entryList(QDir::Files).size(), 3);
    EXPECT_TRUE(shownBoxTitles().isEmpty());
    EXPECT_EQ(ReportLevelCount, 12); // the page's files change no table
}

TEST_F(SchemeFilesTest, ALoadedFileFillsEitherFrame)
{
    openClass();
    writeScheme(QStringLiteral("Pct.scm"), "\"Pct\",\" <- Heading for General Analysis columns\"\r\n" + levelLines(13));
    writeScheme(QStringLiteral("Long.scm"), "\"Long\",\"x\"\r\n" + levelLines(25));
    writeScheme(QStringLiteral("One.scm"), "\"One\",\"x\"\r\n\"P\",\"0\"\r\n");
    writeScheme(QStringLiteral("Half.scm"), "\"H\",\"x\"\r\n\"R\",\"0\"\r\n\"S\",\"5.5\"\r\n");
    frmSetUp &f = openSetup(7);

    // Into the modal frame: 13 levels, and the general heading stays.
    load(f, 1, QStringLiteral("Pct.scm"));
    EXPECT_EQ(f.cboModeLevels->Text(), "13");
    EXPECT_EQ(f.txtModeChr(12)->Text(), "L12");
    EXPECT_EQ(f.txtModeVal(12)->Text(), "48");
    EXPECT_FALSE(f.txtModeChr(13)->isEnabled());
    EXPECT_EQ(f.lblModeLow->Caption(), "For 0 to 3.9% use:");
    EXPECT_EQ(f.txtABCHeading->Text(), "ABC");
    const QString title = vb::DialogScript::Shown().last().title;
    EXPECT_EQ(title, "Load a Scheme");
    EXPECT_TRUE(vb::DialogScript::Shown().last().flags & vb::cdlOFNFileMustExist);

    // Into the general frame: the heading captions the frame; the report option waits for the
    // heading box.
    load(f, 0, QStringLiteral("Long.scm"));
    EXPECT_EQ(f.cboABCLevels->Text(), "19");
    EXPECT_EQ(f.txtABCChr(18)->Text(), "L18");
    EXPECT_EQ(f.txtABCHeading->Text(), "Long");
    EXPECT_EQ(f.fraABC->Caption(), "Long Equivalents");
    EXPECT_EQ(ui::ShownCaption(f.optReportFormat(1)), "ABC");

    // One level shows as two, its second row empty for the check to report.
    load(f, 0, QStringLiteral("One.scm"));
    EXPECT_EQ(f.cboABCLevels->Text(), "2");
    EXPECT_EQ(rows(f, 0).mid(0, 3), QStringList({"P=0", "=", "="}));
    // A half passes the page's check and stands as written.
    load(f, 1, QStringLiteral("Half.scm"));
    EXPECT_EQ(f.txtModeVal(1)->Text(), "5.5");
    EXPECT_TRUE(shownBoxTitles().isEmpty()) << shownBoxTexts().join(u'|').toStdString();

    // Saved, the one-level scheme is refused by the check; the single level is stored as two
    // once the second row is filled.
    answerBoxes({vb::vbYes, vb::vbOK});
    ui::Click(f.cmdPrefSave);
    EXPECT_TRUE(f.isVisible());
    f.txtABCChr(1)->SetText(QStringLiteral("Q"));
    f.txtABCVal(1)->SetText(QStringLiteral("50"));
    ui::Click(f.cmdPrefSave);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(ReportLevelCount, 1);
    EXPECT_EQ(ReportLevelCaption, "One");
    EXPECT_EQ(ModeLevelCount, 1);
    EXPECT_EQ(ModeLevelCutOffs[1], 5);
}

TEST_F(SchemeFilesTest, ADamagedFileLeavesTheFrameAsItWas)
{
    struct Case {
        const char *what;
        QByteArray bytes;
        const char *title;
        const char *text; // empty: not compared
    };
    const Case cases[] = {
        {"a limit of 100", "\"Bad\",\"x\"\r\n\"A\",\"0\"\r\n\"B\",\"50\"\r\n\"C\",\"100\"\r\n", "INVALID DATA",
         "Sorry!  Invalid data has been detected in this scheme."},
        {"a negative limit", "\"Bad\",\"x\"\r\n\"A\",\"-1\"\r\n\"B\",\"50\"\r\n", "INVALID DATA", ""},
        {"a four-letter symbol", "\"Bad\",\"x\"\r\n\"A\",\"0\"\r\n\"B\",\"50\"\r\n\"ABCD\",\"60\"\r\n", "INVALID DATA",
         ""},
        {"only the heading", "\"Bad\",\" <- Heading for General Analysis columns\"\r\n",
         "LOAD SCHEME ERROR: Input past end of file", "Can't Load: %1\n\nThe error is: Input past end of file\n\nThis "
                                                      "file may be UNUSABLE!!"},
        {"a symbol without its limit", "\"Bad\",\"x\"\r\n\"A\",\"0\"\r\n\"B\"\r\n",
         "LOAD SCHEME ERROR: Input past end of file", ""},
        {"nothing", "", "LOAD SCHEME ERROR: Input past end of file", ""},
    };
    openClass();
    frmSetUp &f = openSetup(7);
    const QStringList general = rows(f, 0), modal = rows(f, 1);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        writeScheme(QStringLiteral("Bad.scm"), c.bytes);
        for (int frame : {0, 1}) {
            answerBoxes({vb::vbOK});
            load(f, frame, QStringLiteral("Bad.scm"));
            EXPECT_EQ(shownBoxTitles().last(), QString::fromUtf8(c.title));
            if (*c.text)
                EXPECT_EQ(shownBoxTexts().last(),
                          QString::fromUtf8(c.text).replace(QStringLiteral("%1"), schemePath(QStringLiteral("Bad.scm"))));
        }
        EXPECT_EQ(rows(f, 0), general);
        EXPECT_EQ(rows(f, 1), modal);
        EXPECT_EQ(f.txtABCHeading->Text(), "ABC");
        EXPECT_EQ(f.fraABC->Caption(), "ABC Equivalents");
        EXPECT_EQ(f.cboABCLevels->Text(), "13");
    }
    // Lines after the nineteenth level are not read at all.
    writeScheme(QStringLiteral("Tail.scm"), "\"T\",\"x\"\r\n" + levelLines(19) + "\"TOOLONG\",\"500\"\r\n");
    load(f, 1, QStringLiteral("Tail.scm"));
    EXPECT_EQ(f.cboModeLevels->Text(), "19");
}

TEST_F(SchemeFilesTest, AFailedSaveKeepsTheOldFile)
{
    openClass();
    frmSetUp &f = openSetup(7);
    const QString missing = vb::JoinPath(programFolder(), QStringLiteral("gone/General.scm"));
    answerBoxes({vb::vbOK});
    answerDialogs({vb::DialogAnswer::File(missing)});
    ui::Click(f.cmdSaveScheme(0));
    ASSERT_EQ(shownBoxTitles(), QStringList{"SAVE SCHEME ERROR: Path not found"});
    EXPECT_EQ(shownBoxTexts().first(),
              "Can't Save: " + missing + "\n\nThe error is: Path not found\n\nGeneral.scm was not written.");

    // A name that leads elsewhere is not written through; the file it leads to stays whole.
    const QString kept = dataPath(QStringLiteral("Kept.scm"));
    writeBytes(kept, "\"Old\",\"x\"\r\n\"A\",\"0\"\r\n\"B\",\"50\"\r\n");
    ASSERT_TRUE(QFile::link(kept, schemePath(QStringLiteral("Link.scm"))));
    answerBoxes({vb::vbOK});
    answerDialogs({vb::DialogAnswer::File(schemePath(QStringLiteral("Link.scm")))});
    ui::Click(f.cmdSaveScheme(1));
    EXPECT_TRUE(shownBoxTitles().last().startsWith("SAVE SCHEME ERROR: "));
    EXPECT_TRUE(shownBoxTexts().last().endsWith("\n\nLink.scm is unchanged: this save wrote nothing to it."))
        << shownBoxTexts().last().toStdString();
    EXPECT_EQ(readBytes(kept), "\"Old\",\"x\"\r\n\"A\",\"0\"\r\n\"B\",\"50\"\r\n");
    EXPECT_TRUE(f.isVisible());
}

TEST_F(SchemeFilesTest, ClassOpeningReadsTheProgramFolderSchemes)
{
    // Limits round to the nearest whole number, a half to the even one; row 0 stays 0.
    writeScheme(QStringLiteral("General.scm"),
                "\"Pts\",\"x\"\r\n\"E\",\"12\"\r\n\"D\",\"4.5\"\r\n\"C\",\"5.5\"\r\n\"B\",\"61.7\"\r\n");
    LoadSchemeFiles();
    EXPECT_EQ(ReportLevelCaption, "Pts");
    EXPECT_EQ(ReportLevelCount, 3);
    EXPECT_EQ(ReportLevelCutOffs[0], 0);
    EXPECT_EQ(ReportLevelCutOffs[1], 4);
    EXPECT_EQ(ReportLevelCutOffs[2], 6);
    EXPECT_EQ(ReportLevelCutOffs[3], 62);
    EXPECT_EQ(ReportLevelCodes[4], "");

    // Files that end before their first complete level leave the tables as they were.
    for (const QByteArray &bytes : {QByteArray("\"Lost\",\" <- Heading for General Analysis columns\"\r\n"),
                                    QByteArray("\"Lost\"\r\n"), QByteArray("\"Lost\",\"x\"\r\n\"Z\"\r\n"),
                                    QByteArray()}) {
        SCOPED_TRACE(bytes.toStdString());
        writeScheme(QStringLiteral("General.scm"), bytes);
        writeScheme(QStringLiteral("Modal.scm"), bytes);
        LoadSchemeFiles();
        EXPECT_EQ(ReportLevelCaption, "Pts");
        EXPECT_EQ(ReportLevelCount, 3);
        EXPECT_EQ(ReportLevelCodes[3], "B");
        EXPECT_EQ(ModeLevelCount, 4);
        EXPECT_EQ(ModeLevelCodes[4], "4");
        PercentToLevel(70);
        EXPECT_EQ(LevelCodeResult, "B");
    }
}

} // namespace
