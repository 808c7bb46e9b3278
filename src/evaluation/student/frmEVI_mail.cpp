// The "Email &Report" tab of the student window: who receives the reports, the copy to the
// teacher, the format, the ESMTP password, and the batch that sends every student of the chosen
// range the report over one SMTP connection and ends with a summary of the recipients and of
// the students who have no address.
#include "evaluation/student/frmEVI.h"
#include "evaluation/frmEVC_parts.h"
#include "evaluation/html_file_naming.h"

#include "core/calc/calc_results.h"
#include "core/class_tables.h"
#include "core/mail_batch.h"
#include "core/markset_tables.h"
#include "core/program_config.h"
#include "core/shared_values.h"
#include "core/stored_passwords.h"
#include "core/user_config.h"
#include "core/validation.h"
#include "core/line_break.h"
#include "platform/application.h"
#include "platform/mail.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/runtime.h"
#include "platform/vberror.h"
#include "ui/busy_buttons.h"
#include "ui/mail_progress.h"
#include "ui/mail_tab.h"
#include "ui/option_groups.h"


namespace QZ07_98 {

using namespace evc;

namespace {

// A student without a mark in any selected entry has no report.
bool WithoutReport(int student)
{
    // VoidelCounts is read at the student's index clamped into 0..StudentStride-1, so an index
    // past either end reads the first or last counter. The result is true once that count reaches
    // SelectedEntryCount: with 5 selected entries, a count of 5 means no report.
    return VoidelCounts[std::clamp(student, 0, StudentStride - 1)] >= SelectedEntryCount;
}

} // namespace

// ------------------------------------------------------------------ the tab

void frmEVI::BuildEmailTab(QWidget *page)
{
    // Each control is placed by left, top, width and height in the page's units. The labels sit at
    // left 240 and the option holders at 1440, so every label lines up with its row of options.
    NewLabel(page, "lblEmailTo", QStringLiteral("Send To:"), 240, 420, 1140, 255);
    picEmailTo = NewOptionHolder(page, "picEmailTo", 1440, 420, 2400, 255);
    AddOptions(opteviEmailTo, picEmailTo, {QStringLiteral("Parents"), QStringLiteral("Students")}, 1200, 255);
    NewLabel(page, "lblEmailCC", QStringLiteral("Copy to Me:"), 240, 780, 1140, 255);
    picEmailCC = NewOptionHolder(page, "picEmailCC", 1440, 780, 2700, 255);
    AddOptions(optEmailCC, picEmailCC, {QStringLiteral("No"), QStringLiteral("CC"), QStringLiteral("BCC")}, 900, 255);
    NewLabel(page, "lblEmailFormat", QStringLiteral("Format:"), 240, 1140, 1140, 255);
    // The three format options are stacked 300 apart at tops 0, 300 and 600, each 255 high, inside
    // this 900-high holder. Their indexes 0, 1 and 2 are the values eviEmailSend reads through
    // SelectedOption(optEmailFormat).
    picEmailFormat = NewOptionHolder(page, "picEmailFormat", 1440, 1140, 4560, 900);
    const QStringList formats = {QStringLiteral("HTML"), QStringLiteral("Text ('Mini')"),
                                 QStringLiteral("Text and HTML as an attachment  (2 separate emails)")};
    for (int i = 0; i < formats.size(); ++i) {
        auto *o = optEmailFormat.Add(i, new vb::OptionButton(picEmailFormat, QString(), formats[i]));
        vb::Move(o, 0, i * 300, 4560, 255);
    }
    optEmailFormat(2)->setToolTip(
        QStringLiteral(" Use this option if you can't send HTML as the body of an email message. "));
    lblESMTP_PW = NewLabel(page, "lblESMTP_PW", QStringLiteral("ESMTP Password:"), 240, 2280, 1500, 255);
    txtESMTP_EVI_Password = new vb::TextBox(page, QStringLiteral("txtESMTP_EVI_Password"));
    txtESMTP_EVI_Password->SetPasswordChar(QStringLiteral("*"));
    vb::Move(txtESMTP_EVI_Password, 1800, 2235, 2400, 285);
    lblEmail = NewLabel(page, "lblEmail",
                        QStringLiteral("Users are solely responsible for the accuracy, subject matter and content of "
                                       "email and must ensure that such communication complies in all respects with "
                                       "the policies of their Board or District."),
                        240, 2760, 5640, 960);
    lblEmail->setWordWrap(true);
    vb::SetFontSize(lblEmail, 7.5);

    fraEmailCurrentSettings = new vb::Frame(page, QStringLiteral("fraEmailCurrentSettings"),
                                            QStringLiteral("Current Settings: "));
    vb::Move(fraEmailCurrentSettings, 6120, 360, 5040, 3840);
    lblEmailCS = NewLabel(fraEmailCurrentSettings, "lblEmailCS", QString(), 120, 300, 4800, 2760);
    lblEmailHelp = NewLabel(fraEmailCurrentSettings, "lblEmailHelp",
                            QStringLiteral("These settings may be changed using options under the 'Type and Range' "
                                           "and 'General Options' tabs."),
                            120, 3120, 4800, 600);
    lblEmailHelp->setWordWrap(true);

    // Each option lambda captures its own index by value, so a click reports the position of the
    // option clicked. That position is the value stored by the matching *_Click method.
    connect(cmdEmail, &QAbstractButton::clicked, this, vb::Guarded([this] { cmdEmail_Click(); }));
    for (int i = 0; i <= 1; ++i)
        connect(opteviEmailTo(i), &QAbstractButton::clicked, this, [this, i] { opteviEmailTo_Click(i); });
    for (int i = 0; i <= 2; ++i) {
        connect(optEmailCC(i), &QAbstractButton::clicked, this, [this, i] { optEmailCC_Click(i); });
        connect(optEmailFormat(i), &QAbstractButton::clicked, this, [this, i] { optEmailFormat_Click(i); });
    }
    // The password box's lost-focus handler goes through ConnectMailPasswordBox, which also
    // receives the label that lblESMTP_PW_DblClick uses to toggle the mask.
    ConnectMailPasswordBox(this, txtESMTP_EVI_Password, lblESMTP_PW, [this] { txtESMTP_EVI_Password_LostFocus(); });
}

// The clicked option's index is stored as the report recipient choice. Its caption order is 0
// Parents and 1 Students.
void frmEVI::opteviEmailTo_Click(int index) { StoreMailChoice(EmailReportTo, index); }

// The index is stored as the copy choice, in the order 0 No, 1 CC, 2 BCC. The batch passes the
// selected index to MailBatch::Open.
void frmEVI::optEmailCC_Click(int index) { StoreMailChoice(EmailReportCc, index); }

// The index is stored as the format choice, in the order 0 HTML, 1 Text and 2 Text plus HTML
// attachment.
void frmEVI::optEmailFormat_Click(int index) { StoreMailChoice(EmailReportFormat, index); }

// The method returns whatever TakeTypedMailPassword reports for the typed text.
bool frmEVI::txtESMTP_EVI_Password_LostFocus() { return TakeTypedMailPassword(txtESMTP_EVI_Password); }

void frmEVI::lblESMTP_PW_DblClick() { ToggleMailPasswordMask(txtESMTP_EVI_Password); }

// ------------------------------------------------------------------ the command and the batch

void frmEVI::cmdEmail_Click()
{
    // Nothing is scanned or sent unless the mail settings check passes for this kind of report.
    if (!MailSettingsReady(QStringLiteral("e-mail"), QStringLiteral("Student Report")))
        return;
    eviEmailReport();
}

void frmEVI::eviEmailReport()
{
    // The scan sets BatchReply. Only the value 6 lets the batch go on; any other reply ends the
    // run with no connection opened.
    eviHC_ScanB4Print();
    if (BatchReply != 6)
        return;
    // The student positions are fixed once, before any control is disabled, and the whole run
    // works from this list.
    const QList<int> positions = StudentRangePositions();
    bool connectionRefused = false;
    {
        // Pending events run while the server is awaited: the student, the report options and
        // every other command stay as they are until the run ends, so that each report goes out
        // under its own student's name.
        QList<QWidget *> busy{pnlEVCTop, pnlEVIBottom, pnlEVI(3), cmdEVIExit, cmdEVIAdjWt, cmdEVIComments, cmdEVINotes};
        cmdEVI.ForEach([&busy](int, vb::CommandButton *b) { busy << b; });
        // Only controls that are enabled now are taken. The guard object lives until the inner
        // block closes, after the summary or the error report.
        const ButtonsOffWhileBusy off(EnabledOnes(busy));
        MailProgress progress(this, int(positions.size()));
        MailBatch mail = ReportMailBatch(progress, lblEVIEmail);
        // These members point at this block's locals so that eviEmailSend can reach the batch and
        // the progress window. They are cleared at the block's end before those locals go away,
        // which makes a later eviEmailSend return at its first check.
        m_mailBatch = &mail;
        m_mailProgress = &progress;
        // If the run stops on the fourth of 10 positions, reached is 3. positions.mid(3) then
        // lists the 7 unfinished students, including the one in progress.
        qsizetype reached = 0; // the students of the range the run is past
        try {
            lblEVIPrint->hide();
            lblPage1->hide();
            lblEVIEmail->SetCaption(QString());
            EmailNoAddressList.clear();
            // Open takes the index of the selected copy option and the three addresses. Only a
            // Connected result runs the loop; a Refused result is remembered for after the block,
            // and any other result ends quietly.
            const MailBatch::Start start =
                mail.Open(SelectedOption(optEmailCC), EmailFromAddress, EmailCcAddress, EmailBccAddress);
            connectionRefused = start == MailBatch::Start::Refused;
            if (start == MailBatch::Start::Connected) {
                // The sent count is reset only once a connection exists, so the error report
                // counts from this run.
                EmailSentCount = 0;
                for (int position : positions) {
                    progress.Step();
                    // Moving to the position sets the current student, whose number and name
                    // eviEmailSend reads.
                    ShowStudentAt(position);
                    eviEmailSend();
                    ++reached;
                }
                progress.Close();
                mail.Close();

                // For example, a count of 1 gives "1 recipient" and a count of 3 gives "3
                // recipients".
                WorkText = EmailSentCount == 1 ? QStringLiteral("1 recipient")
                                               : QString::number(EmailSentCount) + QStringLiteral(" recipients");
                // The summary is built from the sent sentence, which takes account of a cancel in
                // the progress window, then the batch's counts, then the students without an
                // address. The second argument tells NoAddressParagraph whether Parents was
                // chosen.
                MessageText = MailBatch::SentSentence(EmailSentCount, progress.Cancelled()) + mail.CountsParagraphs() +
                              MailBatch::NoAddressParagraph(EmailNoAddressList, opteviEmailTo(0)->Value());
                lblEVIEmail->SetCaption(QStringLiteral("Done"));
                vb::MsgBox(MessageText, vb::vbInformation, QStringLiteral("EMAIL REPORTS"));
            }
        } catch (const vb::VbError &e) {
            // The progress window is closed before the error message is shown.
            progress.Close();
            // A student without a mark in the selected entries has no report to miss.
            QList<int> unsent = positions.mid(reached);
            // Each position is mapped through StudentOrder, with the index clamped into
            // 0..MaxStudents, before the no-report test is applied.
            unsent.removeIf(
                [](int position) { return WithoutReport(StudentOrder[std::clamp(position, 0, MaxStudents)]); });
            mail.ReportUnexpected(
                e, mail.StoppedParagraphs(EmailSentCount,
                                          MailBatch::NoAddressParagraph(EmailNoAddressList, opteviEmailTo(0)->Value()),
                                          QStringLiteral("The reports of these students were not sent:"),
                                          StudentsAtPositions(unsent)));
        }
        m_mailBatch = nullptr;
        m_mailProgress = nullptr;
    }
    // A refused connection leaves the command off until the tab is shown again.
    if (connectionRefused)
        cmdEmail->setEnabled(false);
}

void frmEVI::eviEmailSend()
{
    // Called outside a run, or with the connection lost, the method sends nothing and counts
    // nothing.
    if (!m_mailBatch || !m_mailBatch->connected())
        return;
    // Clamping keeps the email tables and VoidelCounts read within 0..StudentStride-1.
    const int s = std::clamp<int>(EviStudent, 0, StudentStride - 1);
    const bool parents = opteviEmailTo(0)->Value();
    // EmailToAddress is replaced for every student, including those skipped just below.
    EmailToAddress = BracketedAddress(parents ? ParentEmails[s] : StudentEmails[s]);
    // This test comes before the address test, so a student with no report is never listed as
    // lacking an address.
    if (WithoutReport(s))
        return;
    // A bracketed empty address and an empty result both count as no address. Such a student is
    // listed once, indented by five spaces and ended with LF.
    if (EmailToAddress == QStringLiteral("<>") || EmailToAddress.isEmpty()) {
        EmailNoAddressList += QStringLiteral("     ") + EviStudentName + LF;
        return;
    }

    const int format = SelectedOption(optEmailFormat);
    // After a stop, each remaining student with an address is recorded as a cancelled report in
    // the chosen format instead of being sent.
    if (m_mailBatch->Stopped()) {
        m_mailBatch->RecordCancelledReport(format);
        return;
    }
    const QString folder = vb::NormalPath(ClassFolderPath) + u'/';
    QString page;
    // Format 1 builds only the text, and page stays empty. Format 2 builds the text and writes
    // HTML_Report.htm. Any other index, including none selected, writes HTML_Email.htm.
    if (format == 1) {
        BuildTextReport();
    } else if (format == 2) {
        BuildTextReport();
        page = QStringLiteral("HTML_Report.htm");
    } else {
        page = QStringLiteral("HTML_Email.htm");
    }
    // A page file is written into the class folder only when a page name was chosen; the same
    // folder plus page path goes to SendReport.
    if (!page.isEmpty())
        evi_HTML_Report(folder, page);

    const QString sending = QStringLiteral("Sending: ") + EviStudentName + QStringLiteral(" to ") + EmailToAddress;
    lblEVIEmail->SetCaption(sending);
    if (m_mailProgress)
        m_mailProgress->SetStatus(sending);
    // DoEvents lets the caption and progress window repaint while other events also run. This is
    // why the controls of the window were disabled for the run.
    vb::DoEvents();
    // A header is one line of text.
    EmailSubject = MailSubjectText(StudentReportTitle + QStringLiteral(" - ") + EviStudentName + QStringLiteral(" - ") +
                                   CurrentSetDescription);

    // The student counts as a recipient only when the server took every message sent for them.
    const bool allTaken = m_mailBatch->SendReport(format, EmailToAddress, EmailCcAddress, EmailBccAddress, EmailSubject,
                                                  EmailText, folder + page);
    // CheckedInt16 keeps the count within the 16-bit range the count is stored in.
    if (allTaken)
        EmailSentCount = vb::CheckedInt16(EmailSentCount + 1);
}

} // namespace QZ07_98
