// The combined evaluation window's Student Report view, a printed report and its e-mail and Edline
// tabs, on the combined tests' class QZEVA06.
#include "pictures.h"

#include "evaluation/eva_fixture.h"
#include "evaluation/report_mail_settings.h"

#include "core/comment_tables.h"
#include "core/program_config.h"
#include "core/user_config.h"

using namespace QZ07_98;

namespace {

class CombinedReportPictures : public EvaFixture {
protected:
    void SetUp() override
    {
        EvaFixture::SetUp();
        // The recorder is emptied for each scene, so Docs().first() in a scene is that scene's own
        // print.
        vb::PrinterRecorder::Clear();
    }
    // The window on its Student Report view, every closing block off.
    void onReportView(const std::function<void(frmEVA &)> &body, const std::function<void()> &settings = {})
    {
        // ShowPrinterDialog is set to 0 and the optional settings hook runs after openClass but
        // before withWindow, so the globals it changes are set before the window work.
        frmMain &main = openClass();
        ShowPrinterDialog = 0;
        if (settings)
            settings();
        withWindow(main, [&](frmEVA &w) {
            // The window is put on view 4, and then the request and LS boxes and comment option 0
            // are reset, so each body starts from the same settings.
            ui::Click(w.cmdEVA(4));
            w.chkHCI_Request->SetValue(vb::vbUnchecked);
            w.chkHCI_LS->SetValue(vb::vbUnchecked);
            w.optHCI_Comment(0)->SetValue(true);
            body(w);
        });
    }
};

TEST_F(CombinedReportPictures, StudentReportViewAndAPrintedReport)
{
    onReportView([](frmEVA &w) {
        w.imgEVAIHC->show();
        pictures::Save(&w, QStringLiteral("eva_student_print_view"));
        w.imgEVAIHC->hide();
        // The first student's report with a comment and the sign-and-return form.
        for (QString &c : StudentComments)
            c.clear();
        StudentComments[1] = QStringLiteral("Isabella works steadily and asks good questions. Her lab reports "
                                            "are careful.\r\n\r\nShe should review fractions.");
        StudentCommentsLoaded = 1;
        CurrentCommentSet = 1;
        w.optHCI_Comment(2)->SetValue(true);
        w.chkHCI_Request->SetValue(vb::vbChecked);
        w.cboHCI_Class->SetListIndex(0);
        w.optHCI_Range(0)->SetValue(true);
        ui::Click(w.cmdHCI_Print);
        // Unlike SummaryPage, an empty recorder here skips the picture instead of failing the
        // scene.
        if (!vb::PrinterRecorder::Docs().isEmpty())
            pictures::SavePage(vb::PrinterRecorder::Docs().first(), 0, 96, QStringLiteral("eva_student_report"));
    });
}

TEST_F(CombinedReportPictures, EmailAndEdlineTabs)
{
    QHash<QString, QString> secrets;
    // The hash starts empty and is handed to UseReportMailSettings. EndReportMail is called once
    // the window work is done.
    UseReportMailSettings(&secrets, QStringLiteral("lee@school.example"));
    onReportView(
        [](frmEVA &w) {
            w.tabEVAHC->SetTab(1);
            // The click handler is called directly after each SetTab.
            w.tabEVAHC_Click();
            w.lblEVAIEmail->SetCaption(QStringLiteral("Sending report for Chen, Lily to <chen@home.example>"));
            pictures::Save(&w, QStringLiteral("eva_email_tab"));
            w.tabEVAHC->SetTab(2);
            w.tabEVAHC_Click();
            pictures::Save(&w, QStringLiteral("eva_edline_tab"));
        },
        [] { EsmtpAuthType = 1; });
    EndReportMail();
}

} // namespace
