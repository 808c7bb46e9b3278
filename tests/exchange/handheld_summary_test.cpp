// The handheld mark summaries on the evaluation classes: QZEVA06 (four mark sets, French without
// entries; tests/evaluation/fixtures/QZEVA06.md) for the results, QZEV06 for the absences.
#include "evaluation_class_fixture.h"
#include "file_size_limit.h"

#include "core/attendance_file.h"
#include "core/calc/across_sets.h"
#include "core/class_tables.h"
#include "core/level_tables.h"
#include "core/mark_file.h"
#include "core/markset_tables.h"
#include "core/program_config.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "exchange/frmHVLPalm.h"
#include "exchange/handheld_summary.h"
#include "platform/msgbox.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>

using namespace QZ07_98;

namespace {

// The whole summary of QZEVA06 by the stored set weights 1, 3, 2 and 5, results in percent:
// the combined results of QZEVA06.md rounded, French without entries "No Wt.", Diaz without any
// result (his combined mode, all shares 0, is the highest level), Hollingworth's only marks
// Zero! and Vanderbilt outside Science and History.
const char *const kPercentSummary =
    "8,4,0\r\n"
    "\"SCI\",\"Science\"\r\n\"HIS\",\"History\"\r\n\"MTH\",\"Mathematics\"\r\n\"FRE\",\"French\"\r\n"
    "\"S105\",\"0\",\"0\"\r\n\"79\",\"3\"\r\n\"93\",4\r\n\"70\",3\r\n\"85\",4\r\n\"No Wt.\",\"No Wt.\"\r\n"
    "\"S101\",\"0\",\"0\"\r\n\"72\",\"4\"\r\n\"74\",4\r\n\"80\",4\r\n\"60\",2\r\n\"No Wt.\",\"No Wt.\"\r\n"
    "\"S104\",\"0\",\"0\"\r\n\"75\",\"2\"\r\n\"82\",3\r\n\"60\",2\r\n\"95\",4\r\n\"No Wt.\",\"No Wt.\"\r\n"
    "\"S102\",\"0\",\"0\"\r\n\"Voidl\",\"4\"\r\n\"Voidl\",0\r\n\"Voidl\",0\r\n\"Voidl\",0\r\n\"No Wt.\",\"No Wt.\"\r\n"
    "\"S103\",\"0\",\"0\"\r\n\"57\",\"3\"\r\n\"32\",1\r\n\"70\",3\r\n\"50\",1\r\n\"No Wt.\",\"No Wt.\"\r\n"
    "\"S107\",\"0\",\"0\"\r\n\"82\",\"4\"\r\n\"Voidl\",0\r\n\"90\",4\r\n\"70\",3\r\n\"No Wt.\",\"No Wt.\"\r\n"
    "\"S108\",\"0\",\"0\"\r\n\"Zero!\",\"R\"\r\n\"Voidl\",0\r\n\"Voidl\",0\r\n\"Zero!\",0\r\n\"No Wt.\",\"No Wt.\"\r\n"
    "\"S109\",\"0\",\"0\"\r\n\"80\",\"4\"\r\n\"Voidl\",0\r\n\"Voidl\",0\r\n\"80\",4\r\n\"No Wt.\",\"No Wt.\"\r\n";

} // namespace

// Opens the class QZEVA06 with class code EVA and sets what the summary reads: handheld kind 1,
// report format 0 (results in percent), modes not as percent and no summary on save.
// CommentScreenMode starts at 4 because tests read it back. A written WritePalmSummary sets it to
// 0; a declined or failed write, and WritePocketPcSummary, leave it at 4.
class HandheldSummary : public EvaluationClassFixture {
protected:
    HandheldSummary() : EvaluationClassFixture(QStringLiteral("QZEVA06"), QStringLiteral("EVA")) {}

    void SetUp() override
    {
        EvaluationClassFixture::SetUp();
        openClass(nullptr);
        HandheldKind = 1;
        ReportFormat = 0;
        ShowModeAsPercent = 0;
        AutoSaveHandheldSummary = 0;
        CommentScreenMode = 4;
    }
    // The summary goes to the EVA-HVL folder as PalmMarksEVA06.XFR. written() reads its bytes back
    // as a std::string to compare with kPercentSummary.
    QString folder() const { return dataPath(QStringLiteral("EVA-HVL")); }
    QString summary() const { return folder() + QStringLiteral("/PalmMarksEVA06.XFR"); }
    std::string written() const { return text(readBytes(summary())); }
};

TEST_F(HandheldSummary, ThePalmSummaryHoldsEveryActiveStudentsResults)
{
    // The folder is made first because without it WritePalmSummary computes and writes nothing, as
    // NothingIsComputedOrWrittenWithoutTheFolder shows.
    QDir().mkpath(folder());
    WritePalmSummary();
    EXPECT_EQ(written(), kPercentSummary);
    EXPECT_EQ(CommentScreenMode, 0);
}

TEST_F(HandheldSummary, SetsWithoutWeightAndOtherFormats)
{
    QDir().mkpath(folder());
    struct Case {
        const char *name;
        std::function<void()> setup;
        // Lines of Abernathy-Quinn (student, overall, SCI, HIS, MTH, FRE) and Evans's overall.
        const char *abernathy;
        const char *evans;
    };
    const Case cases[] = {
        {"every set with entries of weight 0: equal weights 33",
         [] {
             // With all four set weights at 0 the sets count equally. The overall for S105 then
             // becomes 83, against 79 under the stored weights 1, 3, 2 and 5.
             for (int set = 1; set <= 4; ++set)
                 MarkSetWeights[set] = 0;
         },
         "\"83\",\"4\"\r\n\"93\",4\r\n\"70\",3\r\n\"85\",4\r\n\"No Wt.\",\"No Wt.\"\r\n", "\"80\",\"4\"\r\n"},
        {"only History of weight 0: its pairs say so",
         [] { MarkSetWeights[2] = 0; },
         "\"88\",\"4\"\r\n\"93\",4\r\n\"No Wt.\",\"No Wt.\"\r\n\"85\",4\r\n\"No Wt.\",\"No Wt.\"\r\n",
         "\"70\",\"3\"\r\n"},
        {"report levels", [] { ReportFormat = 1; },
         "\"B+\",\"3\"\r\n\"A+\",4\r\n\"B-\",3\r\n\"A\",4\r\n\"No Wt.\",\"No Wt.\"\r\n", "\"A-\",\"4\"\r\n"},
        {"modes as percent", [] {
             ReportFormat = 2;
             ShowModeAsPercent = 1;
         },
         "\"75\",\"3\"\r\n\"90\",4\r\n\"75\",3\r\n\"90\",4\r\n\"No Wt.\",\"No Wt.\"\r\n", "\"90\",\"4\"\r\n"},
        {"modes as codes", [] { ReportFormat = 2; },
         "\"3\",\"3\"\r\n\"4\",4\r\n\"3\",3\r\n\"4\",4\r\n\"No Wt.\",\"No Wt.\"\r\n", "\"4\",\"4\"\r\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the stored state, because the case before changed the format or
        // the weights. Format 0 gives percent, 1 report levels and 2 modes, which
        // ShowModeAsPercent turns into percentages.
        ReportFormat = 0;
        ShowModeAsPercent = 0;
        MarkSetWeights[1] = 1;
        MarkSetWeights[2] = 3;
        MarkSetWeights[3] = 2;
        MarkSetWeights[4] = 5;
        c.setup();
        WritePalmSummary();
        const std::string all = written();
        // The line "S105","0","0" must be followed directly by the overall line and the four set
        // lines, so find() checks them as one run of text.
        EXPECT_NE(all.find(std::string("\"S105\",\"0\",\"0\"\r\n") + c.abernathy), std::string::npos) << all;
        EXPECT_NE(all.find(std::string("\"S107\",\"0\",\"0\"\r\n") + c.evans), std::string::npos) << all;
    }
    // The class's own set weights stay as they are.
    EXPECT_FLOAT_EQ(MarkSetWeights[1], 1);
}

TEST_F(HandheldSummary, NothingIsComputedOrWrittenWithoutTheFolder)
{
    // -5 is a value no calculation leaves behind, so finding it unchanged shows that nothing was
    // computed.
    AcrossSetsEntryTotal = -5;
    WritePalmSummary();
    EXPECT_EQ(AcrossSetsEntryTotal, -5);
    EXPECT_EQ(CommentScreenMode, 4);
    EXPECT_FALSE(QDir(folder()).exists());

    // A recalculation declined to keep unsaved changes leaves the last summary whole.
    QDir().mkpath(folder());
    writeBytes(summary(), "last");
    MarkSetChanged = 1;
    TemporaryWeightsPending = 1;
    // Both pending changes are answered No. The second box is titled UNSAVED CHANGES, and
    // declining it leaves the earlier file's bytes as they were.
    answerBoxes({vb::vbNo, vb::vbNo});
    WritePalmSummary();
    EXPECT_EQ(shownBoxTitles().value(1), "UNSAVED CHANGES");
    EXPECT_EQ(readBytes(summary()), "last");
    EXPECT_EQ(CommentScreenMode, 4);
}

TEST_F(HandheldSummary, SavingMarksAndLeavingTheExchangeWriteIt)
{
    QDir().mkpath(folder());
    // A mark save writes it only when the setting asks.
    for (int autoSave : {0, 1}) {
        SCOPED_TRACE(autoSave);
        // The file is removed before each save, so its presence can come only from this save.
        QFile::remove(summary());
        AutoSaveHandheldSummary = int16_t(autoSave);
        MarkSetChanged = 1;
        SaveMarkFile();
        EXPECT_EQ(QFile::exists(summary()), autoSave == 1);
    }
    // Leaving the exchange window writes it whatever the setting.
    QFile::remove(summary());
    AutoSaveHandheldSummary = 0;
    CommentScreenMode = 4;
    ScreenCode = 7;
    auto &f = ui::Open<frmHVLPalm>();
    // Back in the exchange window writes the full summary even with AutoSaveHandheldSummary at 0,
    // and sets CommentScreenMode from 4 to 0 as a direct write does.
    ui::Click(f.cmdPalmBack);
    EXPECT_EQ(written(), kPercentSummary);
    EXPECT_EQ(CommentScreenMode, 0);
}

TEST_F(HandheldSummary, ThePocketPcSummaryGoesToTheTransferFolder)
{
    const QString root = dataPath(QStringLiteral("Handheld"));
    const QString transfer = root + QStringLiteral("/Tessolin Transfer/HVLEVA06");
    const QString file = transfer + QStringLiteral("/PPCMarksEVA06.XFR");
    // No configuration: nothing computed.
    AcrossSetsEntryTotal = -5;
    // There is no hvluser.cfg in the program folder yet, so the -5 survives and nothing is
    // computed.
    WritePocketPcSummary();
    EXPECT_EQ(AcrossSetsEntryTotal, -5);

    // The configuration's first field is the quoted root folder, here after leading blanks and
    // before another field. The transfer folder lies under that root.
    writeBytes(programFolder() + QStringLiteral("/hvluser.cfg"), ("  \"" + root + "\",other\r\n").toUtf8());
    // No transfer folder: computed, but no file.
    WritePocketPcSummary();
    // With a configuration the results are computed, but the file is written only once its
    // transfer folder exists.
    EXPECT_NE(AcrossSetsEntryTotal, -5);
    EXPECT_FALSE(QFile::exists(file));

    QDir().mkpath(transfer);
    WritePocketPcSummary();
    // The bytes are the same as WritePalmSummary writes, only under PPCMarksEVA06.XFR, and
    // CommentScreenMode stays 4 on this path.
    EXPECT_EQ(text(readBytes(file)), kPercentSummary);
    EXPECT_EQ(CommentScreenMode, 4);
}

// A summary that cannot be written into its folder (a full disk) is reported: the companion
// would otherwise carry the earlier one as if it were new.
TEST_F(HandheldSummary, ASummaryThatCannotBeWrittenIsReported)
{
    const QString root = dataPath(QStringLiteral("Handheld"));
    const QString transfer = root + QStringLiteral("/Tessolin Transfer/HVLEVA06");
    writeBytes(programFolder() + QStringLiteral("/HVLUSER.CFG"), ("\"" + root + "\"\r\n").toUtf8());
    QDir().mkpath(folder());
    QDir().mkpath(transfer);
    struct Case {
        const char *name;
        void (*write)();
        QString file;
    };
    const Case cases[] = {
        {"Palm", WritePalmSummary, summary()},
        {"Pocket PC", WritePocketPcSummary, transfer + QStringLiteral("/PPCMarksEVA06.XFR")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each file starts as the bytes "earlier", so the check after the write can tell whether
        // it was replaced.
        writeBytes(c.file, "earlier");
        vb::BoxScript::ClearShown();
        CommentScreenMode = 4;
        answerBoxes({vb::vbOK});
        {
            // The limit lives only inside this block. Its 64 bytes are fewer than the summary
            // needs, so the write fails, and the checks below run after the limit is gone.
            FileSizeLimit full(64);
            c.write();
        }
        EXPECT_EQ(readBytes(c.file), "earlier");
        EXPECT_EQ(CommentScreenMode, 4);
        // A single box is shown, the error, while the earlier file stays whole and
        // CommentScreenMode stays 4.
        ASSERT_EQ(shownBoxTitles().size(), 1);
        EXPECT_TRUE(shownBoxTitles()[0].startsWith(QStringLiteral("HVL SUMMARY ERROR: "))) << shownBoxTitles()[0].toStdString();
        EXPECT_TRUE(shownBoxTexts()[0].endsWith(QStringLiteral("\n\nThe export was not written. The earlier ") +
                                                QFileInfo(c.file).fileName() + QStringLiteral(" is unchanged.")))
            << shownBoxTexts()[0].toStdString();
    }
}

// The absence test uses class QZEV06 with code EV, whose summary begins with 6,2,1 rather than the
// 8,4,0 of QZEVA06.
class HandheldSummaryAbsences : public EvaluationClassFixture {
protected:
    HandheldSummaryAbsences() : EvaluationClassFixture(QStringLiteral("QZEV06"), QStringLiteral("EV")) {}
};

TEST_F(HandheldSummaryAbsences, DaysAreWrittenWithADecimalPoint)
{
    openClass(nullptr);
    ReportFormat = 0;
    QDir().mkpath(dataPath(QStringLiteral("EV-HVL")));
    // One more absence for Abernathy-Quinn: 2.5 with her half day.
    QString october = AttendanceDays[10 * StudentStride + 1].leftJustified(31, u'.');
    // The October string was padded to 31 days with dots so that index 9, the 10th day, exists. An
    // A there adds one absent day.
    october[9] = u'A';
    AttendanceDays[10 * StudentStride + 1] = october;
    AttendanceChanges = 1;
    const QLocale before;
    // German formats decimals with a comma, yet the summary must still write 2.5 and 0.5 with a
    // point. The default locale is switched only around the write and restored after it.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    WritePalmSummary();
    QLocale::setDefault(before);
    const std::string all = text(readBytes(dataPath(QStringLiteral("EV-HVL/PalmMarksEV06.XFR"))));
    // The first line reads 6,2,1 here, not the 8,4,0 of QZEVA06.
    EXPECT_EQ(all.substr(0, 6), "6,2,1\r");
    EXPECT_NE(all.find("\"S105\",\"2.5\",\"1\"\r\n"), std::string::npos) << all;
    EXPECT_NE(all.find("\"S101\",\"0.5\",\"0\"\r\n"), std::string::npos) << all;
    EXPECT_NE(all.find("\"S102\",\"2\",\"0\"\r\n"), std::string::npos) << all;
}
