// The class list editor's e-mail panel: choosing students and parents as recipients, the checks
// before sending, and the sending run, one message per address through the SMTP library.
#include "classes/frmCLEdit.h"

#include "core/class_orders.h"
#include "core/class_tables.h"
#include "core/mail_batch.h"
#include "core/program_config.h"
#include "core/shared_values.h"
#include "core/stored_passwords.h"
#include "core/user_config.h"
#include "core/validation.h"
#include "core/line_break.h"
#include "platform/application.h"
#include "platform/mail.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"
#include "platform/vberror.h"

#include <QTimer>

#include <algorithm>

namespace QZ07_98 {

namespace {

} // namespace

void frmCLEdit::BuildEmailPanel()
{
    using vb::Move;
    // The e-mail controls live on class panel 6.
    vb::Panel3D *panel = pnlClass(6);
    lblEMailTo = new vb::Label(panel, QStringLiteral("lblEMailTo"), QStringLiteral("Send To:"));
    Move(lblEMailTo, 240, 600, 1200, 285);
    chkEmailKid = new vb::CheckBox(panel, QStringLiteral("chkEmailKid"), QStringLiteral("Students"));
    Move(chkEmailKid, 240, 900, 1500, 300);
    chkEMailParent = new vb::CheckBox(panel, QStringLiteral("chkEMailParent"), QStringLiteral("Parents "));
    Move(chkEMailParent, 1920, 900, 1500, 300);
    // Rows are chosen through their check boxes, as the help label below tells the user; SelCount
    // and Selected report the checked rows.
    lstEmail = new vb::ListBox(panel, QStringLiteral("lstEmail"), 1);
    Move(lstEmail, 240, 1260, 3720, 5160);
    lblEMailHelp = new vb::Label(panel, QStringLiteral("lblEMailHelp"),
                                 QStringLiteral("Checked names are 'selected'. Click box to change."));
    Move(lblEMailHelp, 240, 6480, 3720, 480);
    cmdEMailNone = new vb::CommandButton(panel, QStringLiteral("cmdEMailNone"), QStringLiteral("Clear All"));
    Move(cmdEMailNone, 240, 7020, 1500, 375);

    lblEMailSubject = new vb::Label(panel, QStringLiteral("lblEMailSubject"), QStringLiteral("Subject:"));
    Move(lblEMailSubject, 4200, 600, 1200, 285);
    txtEMailSubject = new vb::SpellText(panel, QStringLiteral("txtEMailSubject"));
    Move(txtEMailSubject, 4200, 900, 4680, 420);
    txtEMailSubject->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtEMailSubject->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtEMailSubject->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lblEMailMessage = new vb::Label(panel, QStringLiteral("lblEMailMessage"), QStringLiteral("Message:"));
    Move(lblEMailMessage, 4200, 1440, 1200, 285);
    txtEmailMessage = new vb::SpellText(panel, QStringLiteral("txtEmailMessage"));
    Move(txtEmailMessage, 4200, 1740, 4680, 3780);
    chkCL_BCC = new vb::CheckBox(panel, QStringLiteral("chkCL_BCC"), QStringLiteral("Send a copy to me too."));
    Move(chkCL_BCC, 4200, 5640, 3000, 300);
    lblESMTP_Password = new vb::Label(panel, QStringLiteral("lblESMTP_Password"), QStringLiteral("ESMTP Password:"));
    Move(lblESMTP_Password, 4200, 6090, 1500, 285);
    txtESMTP_Password = new vb::TextBox(panel, QStringLiteral("txtESMTP_Password"));
    Move(txtESMTP_Password, 5760, 6030, 1800, 345);
    // The password is masked; double-clicking its label toggles the mask.
    txtESMTP_Password->SetPasswordChar(QStringLiteral("*"));
    cmdEMail = new vb::CommandButton(panel, QStringLiteral("cmdEMail"), QStringLiteral("Send"));
    Move(cmdEMail, 7680, 5580, 1200, 375);
    lblEmailAction = new vb::Label(panel, QStringLiteral("lblEmailAction"));
    Move(lblEmailAction, 4200, 6540, 4680, 480);
    vb::SetFontBold(lblEmailAction, true);
    Label8 = new vb::Label(panel, QStringLiteral("Label8"),
                           QStringLiteral("Users are solely responsible for the accuracy, subject matter and content "
                                          "of email and must ensure that such communication complies in all respects "
                                          "with the policies of their Board or District."));
    Move(Label8, 4200, 7080, 4680, 960);
    vb::SetFontSize(Label8, 7.5);

    connect(cmdEMail, &vb::CommandButton::Click, this, [this] { cmdEMail_Click(); });
    connect(cmdEMailNone, &vb::CommandButton::Click, this, [this] { cmdEMailNone_Click(); });
    // A check box takes its new value after the release is seen, so its MouseUp runs after it.
    for (vb::CheckBox *kind : {chkEmailKid, chkEMailParent})
        connect(vb::On(kind), &vb::ControlEvents::MouseUp, this,
                [this] { QTimer::singleShot(0, this, vb::Guarded([this] { EmailList(); })); });
    // The same for a row's check box: the refusal unchecks what the click checked.
    connect(vb::On(lstEmail), &vb::ControlEvents::MouseUp, this, [this](int, int, float X, float Y) {
        // X and Y arrive in twips; dividing by TwipsPerPixel gives pixels, which are mapped into
        // the viewport so itemAt finds the row under the pointer. A release below the last row
        // gives -1, which lstEmail_MouseUp ignores.
        const QPoint at = lstEmail->viewport()->mapFrom(lstEmail, QPoint(int(X / vb::TwipsPerPixel), int(Y / vb::TwipsPerPixel)));
        const QListWidgetItem *item = lstEmail->itemAt(at);
        const int row = item ? lstEmail->row(item) : -1;
        QTimer::singleShot(0, this, vb::Guarded([this, row] { lstEmail_MouseUp(row); }));
    });
    vb::EnterMovesToNextField(txtEMailSubject);
    vb::EnterMovesToNextField(txtESMTP_Password);
    connect(vb::On(txtESMTP_Password), &vb::ControlEvents::GotFocus, this, [this] { txtESMTP_Password->selectAll(); });
    // A leave while m_holdingFocus is set is not checked, so a refused password is not reported
    // again while focus is being held on it.
    connect(vb::On(txtESMTP_Password), &vb::ControlEvents::LostFocus, this, [this] {
        if (!m_holdingFocus)
            txtESMTP_Password_LostFocus();
    });
    connect(vb::On(lblESMTP_Password), &vb::ControlEvents::DblClick, this, [this] { lblESMTP_Password_DblClick(); });
}

void frmCLEdit::LoadEmailPanel()
{
    // A positive EmailReportCc starts the panel with the copy box checked.
    chkCL_BCC->SetValue(EmailReportCc > 0 ? vb::vbChecked : vb::vbUnchecked);
    // The password controls show only for an ESMTP server; otherwise the box is emptied so no
    // earlier password stays in it.
    const bool esmtp = EsmtpAuthType > 0;
    lblESMTP_Password->setVisible(esmtp);
    txtESMTP_Password->setVisible(esmtp);
    txtESMTP_Password->SetText(esmtp ? EsmtpPassword : QString());
}

// Reselects every row from scratch: a row is selected when a checked kind has an address for that
// student, so with neither kind checked all rows are cleared. Row r is the student at
// StudentOrder[r + 1], the order FillClassLists fills the list in. With only Students checked, a
// student with no address but whose parent has one is left unselected.
void frmCLEdit::EmailList()
{
    const bool kids = chkEmailKid->Value() == vb::vbChecked;
    const bool parents = chkEMailParent->Value() == vb::vbChecked;
    for (int r = 0; r < lstEmail->ListCount(); ++r) {
        const int s = StudentOrder[r + 1];
        lstEmail->SetSelected(r, (kids && !StudentEmails[s].isEmpty()) || (parents && !ParentEmails[s].isEmpty()));
    }
}

void frmCLEdit::lstEmail_MouseUp(int row)
{
    // A release outside any row, or past the end of the list, leaves everything as it is.
    if (row < 0 || row >= lstEmail->ListCount())
        return;
    const int s = StudentOrder[row + 1];
    const bool kids = chkEmailKid->Value() == vb::vbChecked;
    const bool parents = chkEMailParent->Value() == vb::vbChecked;
    const bool noKid = StudentEmails[s].isEmpty();
    const bool noParent = ParentEmails[s].isEmpty();
    const QString name = StudentFirstNames[s] + u' ' + StudentLastNames[s];
    QString who;
    // A message comes only when no checked kind has an address; with both kinds checked and only
    // the parent's address missing, the row stays selected and the parent is later listed as
    // having no address.
    if (kids && !parents && noKid)
        who = name;
    else if (parents && !kids && noParent)
        who = QStringLiteral("the parent(s) of ") + name;
    else if (kids && parents && noKid && noParent)
        who = name + QStringLiteral(" or ") + (StudentGenders[s] == QStringLiteral("F") ? QStringLiteral("her")
                                                                                           : QStringLiteral("his")) +
              QStringLiteral(" parent(s)");
    if (who.isEmpty())
        return;
    // The row is left unselected whether the click had just checked it or unchecked it.
    lstEmail->SetSelected(row, false);
    vb::MsgBox(QStringLiteral("Sorry! There is no email address available for ") + who + u'.', vb::vbCritical,
               QStringLiteral("NO EMAIL ADDRESS"));
}

void frmCLEdit::cmdEMailNone_Click()
{
    for (int r = 0; r < lstEmail->ListCount(); ++r)
        lstEmail->SetSelected(r, false);
}

void frmCLEdit::cmdEMail_Click()
{
    QString reasons;
    // Each failed check adds a line, and the lines are shown together in one message.
    if (lstEmail->SelCount() == 0)
        reasons = QStringLiteral("   - You have not selected any recipients.") + LF;
    if (txtEMailSubject->Text().isEmpty())
        reasons += QStringLiteral("   - Your message does not have a subject.") + LF;
    if (txtEmailMessage->Text().isEmpty())
        reasons += QStringLiteral("   - There is no message to send.") + LF;
    // Both the return address and the SMTP host are needed.
    if (ReturnEmailAddress.isEmpty() || SmtpHost.isEmpty())
        reasons += QStringLiteral("   - Missing SMTP Host Name and/or return email address.") + LF;
    if (EsmtpAuthType > 0 && (EsmtpAccount.isEmpty() || EsmtpPassword.isEmpty()))
        reasons = QStringLiteral("   - An account name (see Setup > Email) and password are needed to use an ESMTP "
                                 "server.");
    if (!reasons.isEmpty()) {
        vb::MsgBox(QStringLiteral("Sorry, your message cannot be sent for the following reason(s).") + LF + LF +
                       reasons,
                   vb::vbCritical, QStringLiteral("CAN'T SEND EMAIL"));
        return;
    }
    // Finish and Send stay disabled for the whole run, since ShowEmailStatus processes events and
    // they could otherwise be clicked mid-run; both come back whatever the outcome, as
    // CL_EMailConnect catches its own errors.
    cmdFinish->setEnabled(false);
    cmdEMail->setEnabled(false);
    CL_EMailConnect();
    cmdFinish->setEnabled(true);
    cmdEMail->setEnabled(true);
}

void frmCLEdit::ShowEmailStatus(const QString &text)
{
    lblEmailAction->SetCaption(text);
    // A progress window exists only during a run.
    if (m_email.progress)
        m_email.progress->SetStatus(text);
    // Processing events here repaints the status and lets the progress window's Cancel set
    // m_email.cancelled between messages.
    vb::DoEvents();
}

QString frmCLEdit::EmailSummary() const
{
    // The sent sentence depends on the count and on whether the run was cancelled; the batch adds
    // its own count paragraphs, and names without addresses come last.
    QString summary = MailBatch::SentSentence(m_email.sentCount, m_email.cancelled) + m_email.mail.CountsParagraphs();
    if (!m_email.noAddressList.isEmpty())
        summary += LF + LF +
                   QStringLiteral("Messages to the following recipients could not be sent because there is no "
                                  "email address available.") +
                   LF + m_email.noAddressList;
    return summary;
}

void frmCLEdit::CL_EMailConnect()
{
    // Resetting the whole run keeps a previous run's counts, copy address, name list and cancel
    // flag from carrying over.
    m_email = EmailRun{};
    // The batch reports its status through ShowEmailStatus and reads the cancel flag through the
    // second callback.
    m_email.mail = MailBatch([this](const QString &text) { ShowEmailStatus(text); },
                             [this] { return m_email.cancelled; });
    m_email.body = txtEmailMessage->Text();
    // The subject box takes pasted lines and control characters; a header is one line of text.
    m_email.subject = MailSubjectText(txtEMailSubject->Text());
    const bool kids = chkEmailKid->Value() == vb::vbChecked;
    const bool parents = chkEMailParent->Value() == vb::vbChecked;
    // One progress step per planned message: 12 selected rows with both kinds checked give 24.
    // Students with no address are counted too, since CL_EMailSend steps before it checks the
    // address.
    m_email.planned = lstEmail->SelCount() * ((kids ? 1 : 0) + (parents ? 1 : 0));

    // If the mail library can't be attached, the run ends before a progress window exists, so
    // there is nothing to close.
    if (!m_email.mail.Attach()) {
        vb::MsgBox(QStringLiteral("DLL error."), vb::vbOKOnly, QStringLiteral("EMAIL ERROR"));
        return;
    }
    // The window's cancel callback only sets the flag; the loop still walks every selected row,
    // and CL_EMailSend records each remaining message that has an address as cancelled.
    m_email.progress = std::make_unique<MailProgress>(this, m_email.planned, [this] { m_email.cancelled = true; });
    m_email.sender = BracketedAddress(ReturnEmailAddress);
    // The copy goes to the sender's own address, and only when "Send a copy to me too." is
    // checked.
    m_email.copy = chkCL_BCC->Value() == vb::vbChecked ? m_email.sender : QString();
    const int connected = m_email.mail.Connect(m_email.sender);
    // A negative result means no connection was made; SEE_CANCELLED separates a cancel from a
    // failure, which the batch reports itself.
    if (connected < 0) {
        m_email.progress->Close();
        if (connected == vb::SEE_CANCELLED)
            ShowEmailStatus(QStringLiteral("Sending cancelled: nothing was sent."));
        else
            m_email.mail.ShowConnectionError();
        return;
    }

    try {
        // Students are visited in class-list order, each student's message before the parent's.
        for (int r = 0; r < lstEmail->ListCount(); ++r) {
            if (!lstEmail->Selected(r))
                continue;
            m_email.student = StudentOrder[r + 1];
            if (kids) {
                m_email.recipient = StudentEmails[m_email.student];
                m_email.kind = QStringLiteral(" (Student)");
                CL_EMailSend();
            }
            if (parents) {
                m_email.recipient = ParentEmails[m_email.student];
                m_email.kind = QStringLiteral(" (Parent)");
                CL_EMailSend();
            }
        }
        // After a full pass the progress window closes before the connection does, and then the
        // summary is shown.
        m_email.progress->Close();
        m_email.mail.Close();
        vb::MsgBox(EmailSummary(), vb::vbInformation, QStringLiteral("EMAIL MESSAGE"));
        ShowEmailStatus(QStringLiteral("Ready"));
    } catch (const vb::VbError &e) {
        m_email.progress->Close();
        ShowEmailStatus(QStringLiteral("Not Ready - Error!"));
        m_email.mail.ReportUnexpected(e);
    }
}

// Sends one message to m_email.recipient for m_email.student, naming the recipient kind in the
// status line and in any no-address entry.
void frmCLEdit::CL_EMailSend()
{
    const int s = m_email.student;
    const QString recipient = BracketedAddress(m_email.recipient);
    // The step is counted before any check, so the progress reaches the planned count even when
    // messages are skipped.
    if (m_email.progress)
        m_email.progress->Step();
    // A recipient without an address is added to the summary as "     Last, First (Student)" or
    // "(Parent)", and nothing is sent.
    if (recipient == QStringLiteral("<>") || recipient.isEmpty()) {
        m_email.noAddressList += QStringLiteral("     ") + StudentLastNames[s] + QStringLiteral(", ") +
                                 StudentFirstNames[s] + m_email.kind + LF;
        return;
    }
    // After a Cancel no further message is tried.
    if (m_email.cancelled) {
        // Recording the cancel lets the batch's count paragraphs include the message that was not
        // sent.
        m_email.mail.Record(vb::SEE_CANCELLED);
        return;
    }
    ShowEmailStatus(QStringLiteral("Sending email to ") + StudentLastNames[s] + u',' + StudentFirstNames[s] +
                    m_email.kind);
    const int result =
        vb::seeSendEmail(0, recipient, QString(), m_email.copy, m_email.subject, m_email.body, QString());
    // The batch classifies the library's result; only Sent raises the sent count.
    switch (m_email.mail.Record(result)) {
    case MailBatch::Outcome::Sent:
        m_email.sentCount = vb::CheckedInt16(m_email.sentCount + 1);
        // The copy rides on the first message the server takes.
        m_email.copy.clear();
        break;
    case MailBatch::Outcome::Unconfirmed:
        // A message the server never confirmed may still have gone out, with the copy.
        m_email.copy.clear();
        break;
    default:
        break;
    }
}

void frmCLEdit::txtESMTP_Password_LostFocus()
{
    const QString typed = vb::Trim(txtESMTP_Password->Text());
    // A refused password keeps focus in the box and leaves EsmtpPassword as it was.
    if (!CheckTypedMailPassword(typed)) {
        HoldFocus(txtESMTP_Password);
        return;
    }
    // The accepted password replaces the stored one, which cmdEMail_Click then checks before
    // sending.
    EsmtpPassword = typed;
}

void frmCLEdit::lblESMTP_Password_DblClick()
{
    // A Password echo mode means the text is masked now, so an empty mask character reveals it;
    // otherwise "*" masks it again.
    txtESMTP_Password->SetPasswordChar(txtESMTP_Password->echoMode() == QLineEdit::Password ? QString()
                                                                                             : QStringLiteral("*"));
}

} // namespace QZ07_98
