// The "Email Report" tab of the combined student reports: who receives the reports, the copy to
// the teacher, the format, the category marks, the ESMTP password, and the batch that sends every
// student of the chosen range his combined report over one SMTP connection and ends with a
// summary of the recipients and of the students who have no address.
#include "evaluation/combined/frmEVA.h"
#include "evaluation/html_file_naming.h"

#include "core/class_tables.h"
#include "core/mail_batch.h"
#include "core/program_config.h"
#include "core/shared_values.h"
#include "core/stored_passwords.h"
#include "core/user_config.h"
#include "core/validation.h"
#include "core/line_break.h"
#include "platform/mail.h"
#include "platform/application.h"
#include "platform/help.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/runtime.h"
#include "platform/vberror.h"
#include "ui/busy_buttons.h"
#include "ui/control_helpers.h"
#include "ui/mail_progress.h"
#include "ui/mail_tab.h"
#include "ui/option_groups.h"

#include <algorithm>

namespace QZ07_98 {

namespace {

} // namespace

// ------------------------------------------------------------------ the tab

void frmEVA::BuildEmailTab(QWidget *page)
{
    lblEVAIEmail = vb::NewLabel(page, QStringLiteral("lblEVAIEmail"), QString(), 6480, 3360, 4440, 255);
    lblEmail = vb::NewLabel(page, QStringLiteral("lblEmail"),
                            QStringLiteral("Users are solely responsible for the accuracy, subject matter and content "
                                           "of email and must ensure that such communication complies in all "
                                           "respects with the policies of their Board or District."),
                            6480, 3720, 4440, 900);
    lblEmail->setWordWrap(true);
    vb::SetFontSize(lblEmail, 7.5);
    optEmailFormat(2)->setToolTip(
        QStringLiteral(" Use this option if you can't send HTML as the body of an email message. "));

    connect(cmdEVAI_Email, &QAbstractButton::clicked, this, vb::Guarded([this] { cmdEVAI_Email_Click(); }));
    for (int i = 0; i <= 1; ++i)
        connect(optEVAI_EmailTo(i), &QAbstractButton::clicked, this, [this, i] { optEVAI_EmailTo_Click(i); });
    for (int i = 0; i <= 2; ++i) {
        connect(optEVAEmailCC(i), &QAbstractButton::clicked, this, [this, i] { optEVAEmailCC_Click(i); });
        connect(optEmailFormat(i), &QAbstractButton::clicked, this, [this, i] { optEmailFormat_Click(i); });
    }
    ConnectMailPasswordBox(this, txtESMTP_EVA_Password, lblESMTP_PW, [this] { txtESMTP_EVA_Password_LostFocus(); });
    cmdEVAI_Email->setEnabled(true);
    vb::SetHelpPlace(page, QStringLiteral("evaluation.html"), QStringLiteral("combined-email"));
}

void frmEVA::optEVAI_EmailTo_Click(int index) { StoreMailChoice(EmailReportTo, index); }

void frmEVA::optEVAEmailCC_Click(int index) { StoreMailChoice(EmailReportCc, index); }

void frmEVA::optEmailFormat_Click(int index) { StoreMailChoice(EmailReportFormat, index); }

bool frmEVA::txtESMTP_EVA_Password_LostFocus() { return TakeTypedMailPassword(txtESMTP_EVA_Password); }

void frmEVA::lblESMTP_PW_DblClick() { ToggleMailPasswordMask(txtESMTP_EVA_Password); }

// ------------------------------------------------------------------ the command and the batch

void frmEVA::cmdEVAI_Email_Click()
{
    if (!MailSettingsReady(QStringLiteral("email"), QStringLiteral("Combined Report")))
        return;
    // Pending events run while the server is awaited: no printing and no leaving the window
    // meanwhile, and the student and the report options stay as they are, so that each report goes
    // out under its own student's name. Everything is on again however the batch ends.
    QList<QWidget *> busy{p3deva(4), p3devaXtra, cmdEVAComments, cmdEVANotes};
    cmdEVA.ForEach([&busy](int, vb::CommandButton *b) { busy << b; });
    const ButtonsOffWhileBusy off(QList<QWidget *>{cmdHCI_Print, cmdEVAExit, cmdEVAI_Email} + EnabledOnes(busy));
    ReadStudentReportOptions();
    // Mode reports carry neither class average nor rank; the boxes keep their ticks.
    if (DisplayFormat == 2) {
        IncludeClassAverage = 0;
        IncludeRank = 0;
    }
    SendEmailReports();
}

void frmEVA::SendEmailReports()
{
    evaiHC_ScanB4Print();
    if (ReplyCode != 6)
        return;
    const QList<int> positions = ReportRangePositions();
    MailProgress progress(this, int(positions.size()));
    MailBatch mail = ReportMailBatch(progress, lblEVAIEmail);
    m_mailBatch = &mail;
    m_mailProgress = &progress;
    qsizetype reached = 0; // the students of the range the run is past
    try {
        lblEVAIEmail->SetCaption(QString());
        EmailNoAddressList.clear();
        const MailBatch::Start start =
            mail.Open(SelectedOption(optEVAEmailCC), EmailFromAddress, EmailCcAddress, EmailBccAddress);
        if (start == MailBatch::Start::Refused) {
            cmdEVAI_Email->setEnabled(false);
        } else if (start == MailBatch::Start::Connected) {
            EmailSentCount = 0;
            // The report student changes; the window's lists stay as they are.
            for (int position : positions) {
                progress.Step();
                GetStudentName(int16_t(position));
                SendStudentEmail();
                ++reached;
            }
            progress.Close();
            mail.Close();
            MessageText = MailBatch::SentSentence(EmailSentCount, progress.Cancelled()) + mail.CountsParagraphs() +
                          MailBatch::NoAddressParagraph(EmailNoAddressList, optEVAI_EmailTo(0)->Value());
            lblEVAIEmail->SetCaption(QStringLiteral("Ready"));
            vb::MsgBox(MessageText, vb::vbInformation, QStringLiteral("EMAIL REPORTS"));
        }
    } catch (const vb::VbError &e) {
        progress.Close();
        mail.ReportUnexpected(
            e, mail.StoppedParagraphs(EmailSentCount,
                                      MailBatch::NoAddressParagraph(EmailNoAddressList, optEVAI_EmailTo(0)->Value()),
                                      QStringLiteral("The reports of these students were not sent:"),
                                      StudentsAtPositions(positions.mid(reached))));
    }
    m_mailBatch = nullptr;
    m_mailProgress = nullptr;
}

void frmEVA::SendStudentEmail()
{
    if (!m_mailBatch || !m_mailBatch->connected())
        return;
    const int s = std::clamp<int>(CurrentStudentIndex, 0, StudentStride - 1);
    EmailToAddress = BracketedAddress(optEVAI_EmailTo(0)->Value() ? ParentEmails[s] : StudentEmails[s]);
    if (EmailToAddress == QStringLiteral("<>") || EmailToAddress.isEmpty()) {
        EmailNoAddressList += QStringLiteral("     ") + StudentNameText + LF;
        return;
    }

    const int format = SelectedOption(optEmailFormat);
    if (m_mailBatch->Stopped()) {
        m_mailBatch->RecordCancelledReport(format);
        return;
    }
    const QString folder = vb::NormalPath(ClassFolderPath) + u'/';
    const QString page = QStringLiteral("HTML_Report.htm");
    if (format == 1 || format == 2)
        evai_EmailMessage();
    if (format != 1)
        evai_HTML_Report(folder, page);

    const QString sending = QStringLiteral("Sending report for ") + StudentNameText + QStringLiteral(" to ") + EmailToAddress;
    lblEVAIEmail->SetCaption(sending);
    if (m_mailProgress)
        m_mailProgress->SetStatus(sending);
    vb::DoEvents();
    // A header is one line of text.
    EmailSubject = MailSubjectText(CombinedReportTitle + QStringLiteral(" - ") + StudentNameText);
    // The student counts as a recipient only when the server took every message sent for them.
    if (m_mailBatch->SendReport(format, EmailToAddress, EmailCcAddress, EmailBccAddress, EmailSubject, EmailText,
                                folder + page))
        EmailSentCount = vb::CheckedInt16(EmailSentCount + 1);
}

} // namespace QZ07_98
