// The Edline upload file of the combined reports, written from the combined window of QZEVA06:
// the Quick-Sync and direct files compared whole with the files in fixtures/eva_edline, the
// students without a result, the settings of the code "ALL!", the message that the direct file is
// to be uploaded by hand, and the buttons after the command.
#include "eva_fixture.h"
#include "report_mail_settings.h"

#include "core/class_tables.h"
#include "core/dates.h"
#include "core/html_settings.h"
#include "core/user_config.h"
#include "platform/dialogs.h"
#include "platform/msgbox.h"
#include "platform/paths.h"

#include <QFile>

using namespace QZ07_98;

namespace {

// What the message that the reports are done says of the direct option's file.
QString ToUploadByHand(const QString &path)
{
    return QStringLiteral("\n\nThe Edline file has been saved as:\n") + vb::ShownPath(path) +
           QStringLiteral("\n\nTessolin does not upload files to Edline: upload this file to Edline by hand, on "
                          "Edline's own upload page.");
}
constexpr int AbernathyPos = 1, DiazPos = 4;

class EvaEdline : public EvaFixture {
protected:
    void SetUp() override
    {
        EvaFixture::SetUp();
        DateFormat = 5;
    }
    QString settingsFile() const { return classFile(QStringLiteral("edlALL!EVA.CFG")); }
    QString directFile() const { return classFile(QStringLiteral("Edl.txt")); }

    // QZEVA06 in the combined window's Edline tab, its three fields typed and left; the report
    // holds the overall mark only.
    void withEdlineTab(const std::function<void(frmEVA &)> &body)
    {
        frmMain &main = openClass();
        withWindow(main, [&](frmEVA &w) {
            ui::Click(w.cmdEVA(4));
            SchoolName = QStringLiteral("Riverbend School");
            SchoolPhone = QStringLiteral("555-0142");
            ClassHeading = QStringLiteral("9B Science");
            for (vb::CheckBox *box : {w.chkHCI_HomeForm, w.chkHCI_Number, w.chkHCI_CCode, w.chkHCI_Age,
                                      w.chkHCI_Attend, w.chkHCI_Rank, w.chkHCI_Average, w.chkHCI_Voidel,
                                      w.chkHCI_EmailCats, w.chkHCI_edlCats})
                box->SetValue(vb::vbUnchecked);
            w.chkHCI_Overall->SetValue(vb::vbChecked);
            w.optHCI_Comment(0)->SetValue(true);
            w.optEVAI_HCFormat(0)->SetValue(true);
            w.optEVAI_HCFormat_Click(0);
            w.tabEVAHC->SetTab(2);
            w.tabEVAHC_Click();
            const struct {
                vb::TextBox *box;
                const char *text;
            } fields[] = {{w.txtedlClassID, "C123"}, {w.txtedlFolder, "Reports"}, {w.txtedlReportTitle, " Web Report "}};
            for (const auto &f : fields) {
                ui::Enter(f.box);
                f.box->SetText(QString::fromLatin1(f.text));
                ui::Leave(f.box);
            }
            EXPECT_EQ(EdlineReportTitle, QStringLiteral("Web Report"));
            body(w);
        });
    }

    static void single(frmEVA &w, int position)
    {
        w.cboHCI_Class->SetListIndex(position - 1);
        w.optHCI_Range(0)->SetValue(true);
    }

    static void expectFile(const QString &path, const QString &expected)
    {
        const QByteArray want = readBytes(fixturePath(QStringLiteral("eva_edline/") + expected));
        ASSERT_FALSE(want.isEmpty()) << expected.toStdString();
        EXPECT_EQ(readBytes(path).toStdString(), want.toStdString()) << expected.toStdString();
    }
    QString lastBoxText() const { return shownBoxTexts().value(shownBoxTexts().size() - 1); }
    QString lastBoxTitle() const { return shownBoxTitles().value(shownBoxTitles().size() - 1); }
};

} // namespace

TEST_F(EvaEdline, QuickSyncFileOfTheClassLeavesOutTheStudentWithoutResults)
{
    withEdlineTab([this](frmEVA &w) {
        EXPECT_TRUE(w.cmdEVAedl->isEnabled());
        w.optHCI_Range(1)->SetValue(true);
        w.cboHCI_Seq(0)->SetListIndex(0);
        w.cboHCI_Seq(1)->SetListIndex(SetStudentCount - 1);
        const QString path = dataPath(QStringLiteral("upload.txt"));
        answerDialogs({vb::DialogAnswer::File(path)});
        answerBoxes({vb::vbOK});
        ui::Click(w.cmdEVAedl);

        const vb::ShownDialog &dialog = vb::DialogScript::Shown().last();
        EXPECT_EQ(dialog.fileName, QStringLiteral("edl_Varga_ALL!EVA.txt"));
        EXPECT_EQ(dialog.title, QStringLiteral("Save Edline Quick-Sync File"));
        // Eight students in the sequence; Diaz has no result and no block. The file ends with
        // the last block.
        expectFile(path, QStringLiteral("edl_quicksync.txt"));
        EXPECT_EQ(UploadFileLines(path).last(), QStringLiteral("</report>"));
        EXPECT_EQ(lastBoxTitle(), QStringLiteral("EDLINE REPORTS"));
        EXPECT_EQ(lastBoxText(), QStringLiteral("Done! Reports have been completed for 7 students."));
        EXPECT_EQ(vb::BoxScript::Shown().last().icon, vb::vbInformation);
        EXPECT_EQ(w.EvaEdlinePath, path);
        EXPECT_FALSE(QFile::exists(directFile()));
        // The settings of the combined reports, apart from every mark set's.
        EXPECT_EQ(readBytes(settingsFile()).toStdString(), "\"C123\",\"Reports\",\"Web Report\",0\r\n");
        EXPECT_FALSE(QFile::exists(classFile(QStringLiteral("edlS1EVA.CFG"))));
        // The last student written stays the report's student.
        EXPECT_EQ(frmEVA::CurrentStudentIndex, StudentOrder[SetStudentCount]);
        EXPECT_TRUE(w.cmdEVAExit->isEnabled());
        EXPECT_TRUE(w.cmdEVAedl->isEnabled());
    });
}

TEST_F(EvaEdline, DirectFileWithCategoriesIsLeftForAnUploadByHand)
{
    withEdlineTab([&](frmEVA &w) {
        // The Edline tab's box turns the category results on for both tabs.
        ui::Click(w.chkHCI_edlCats);
        EXPECT_EQ(w.chkHCI_EmailCats->Value(), vb::vbChecked);
        EXPECT_EQ(frmEVA::IncludeCategoryMarks, 1);
        ui::Click(w.optedlSave(1));
        EXPECT_EQ(EdlineSaveOption, 1);
        single(w, AbernathyPos);
        answerBoxes({vb::vbOK});
        ui::Click(w.cmdEVAedl);
        EXPECT_TRUE(vb::DialogScript::Shown().isEmpty()) << "the direct option asks for no file";
        expectFile(directFile(), QStringLiteral("edl_abernathy_cats.txt"));
        // One message, no error: done, where the file is, and that it is uploaded by hand.
        EXPECT_EQ(shownBoxTexts(), QStringList{QStringLiteral("Done! Reports have been completed for 1 student.") +
                                               ToUploadByHand(directFile())});
        EXPECT_EQ(vb::BoxScript::Shown().last().icon, vb::vbInformation);
        EXPECT_EQ(readBytes(settingsFile()).toStdString(), "\"C123\",\"Reports\",\"Web Report\",1\r\n");
        EXPECT_TRUE(w.cmdEVAExit->isEnabled());
        EXPECT_TRUE(w.cmdEVAedl->isEnabled());

        // A student without results: no block, the file ends with its format line.
        single(w, DiazPos);
        answerBoxes({vb::vbOK});
        ui::Click(w.cmdEVAedl);
        EXPECT_EQ(lastBoxText(),
                  QStringLiteral("Done! Reports have been completed for 0 students.") + ToUploadByHand(directFile()));
        EXPECT_EQ(UploadFileLines(directFile()), QStringList({"<uploadfile>", "<format>es_rpt_01</format>"}));
    });
}

TEST_F(EvaEdline, MissingClassIdCancelAndARefusedRange)
{
    withEdlineTab([this](frmEVA &w) {
        const QString quickSync = dataPath(QStringLiteral("edl_Varga_ALL!EVA.txt"));
        // No class ID: the message, a red box, nothing written; the buttons usable again.
        w.txtedlClassID->SetText(QString());
        answerBoxes({vb::vbOK});
        ui::Click(w.cmdEVAedl);
        EXPECT_EQ(lastBoxTitle(), QStringLiteral("MISSING CLASS ID CODE"));
        EXPECT_EQ(lastBoxText(), QStringLiteral("Please enter a Class ID code."));
        EXPECT_EQ(w.txtedlClassID->palette().color(QPalette::Base), QColor(255, 0, 0));
        EXPECT_TRUE(vb::DialogScript::Shown().isEmpty());
        EXPECT_TRUE(w.cmdEVAExit->isEnabled());
        EXPECT_TRUE(w.cmdEVAedl->isEnabled());
        EXPECT_FALSE(QFile::exists(settingsFile()));

        // Cancel in the save dialog: nothing written or saved.
        w.txtedlClassID->SetText(QStringLiteral("C123"));
        EXPECT_EQ(w.txtedlClassID->palette().color(QPalette::Base), QColor(255, 255, 255));
        answerDialogs({vb::DialogAnswer::Cancel()});
        ui::Click(w.cmdEVAedl);
        EXPECT_FALSE(QFile::exists(quickSync));
        EXPECT_FALSE(QFile::exists(settingsFile()));
        EXPECT_TRUE(w.cmdEVAExit->isEnabled());
        EXPECT_TRUE(w.cmdEVAedl->isEnabled());

        // A mark range nobody is in: the range check's message, no file, the settings saved.
        w.optHCI_Range(2)->SetValue(true);
        w.txtRange(0)->SetText(QStringLiteral("99"));
        w.txtRange(1)->SetText(QStringLiteral("100"));
        const QString path = dataPath(QStringLiteral("upload.txt"));
        answerDialogs({vb::DialogAnswer::File(path)});
        answerBoxes({vb::vbOK});
        ui::Click(w.cmdEVAedl);
        EXPECT_EQ(lastBoxTitle(), QStringLiteral("NO REPORTS"));
        EXPECT_FALSE(QFile::exists(path));
        EXPECT_TRUE(QFile::exists(settingsFile()));

        // A file that cannot be created: the writer's message, no upload.
        w.optHCI_Range(0)->SetValue(true);
        answerDialogs({vb::DialogAnswer::File(dataPath(QStringLiteral("missing/upload.txt")))});
        answerBoxes({vb::vbOK});
        ui::Click(w.cmdEVAedl);
        EXPECT_EQ(lastBoxTitle(), QStringLiteral("EDLINE ERROR"));
        EXPECT_TRUE(lastBoxText().endsWith(
            QStringLiteral(") occured. Edline reports cannot be completed.\n\nThe export was not written.")))
            << lastBoxText().toStdString();
    });
}
