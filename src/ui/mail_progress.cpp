// The progress box of the e-mail runs.
#include "ui/mail_progress.h"

#include "core/mail_batch.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/mail.h"
#include "platform/runtime.h"

#include <QProgressDialog>

#include <algorithm>

namespace QZ07_98 {

MailProgress::MailProgress(QWidget *owner, int planned, std::function<void()> cancelled)
    : m_onCancel(std::move(cancelled))
{
    auto *box = new QProgressDialog(owner);
    box->setObjectName(QStringLiteral("EmailProgress"));
    box->setWindowTitle(QStringLiteral("SENDING EMAIL"));
    box->setCancelButtonText(QStringLiteral("Cancel"));
    box->setWindowModality(Qt::ApplicationModal);
    // Reaching the maximum neither hides nor resets the box; only Close takes it away.
    box->setAutoClose(false);
    box->setAutoReset(false);
    // Zero makes the box appear at once instead of after a delay.
    box->setMinimumDuration(0);
    // At least one step: a range of 0 to 0 would make the box show a busy bar instead of progress.
    box->setRange(0, std::max(planned, 1));
    box->setValue(0);
    box->setMinimumWidth(vb::Px(5400));
    // The connection is kept so that Close can cut it before the box goes, after which no Cancel
    // reaches this object.
    m_cancel = QObject::connect(box, &QProgressDialog::canceled, box, [this] {
        m_cancelled = true;
        vb::CancelMailTransfer();
        if (m_onCancel)
            m_onCancel();
    });
    m_box = box;
    box->show();
}

MailProgress::~MailProgress() { Close(); }

void MailProgress::SetStatus(const QString &text)
{
    if (m_box)
        m_box->setLabelText(text);
}

// The count is held at the maximum, so steps beyond those planned leave the bar full: with 3
// planned, a fifth step still shows 3.
void MailProgress::Step()
{
    if (m_box)
        m_box->setValue(std::min(++m_done, m_box->maximum()));
}

// Closing twice does nothing; the QPointer also reads null once the box was deleted by its owner.
void MailProgress::Close()
{
    if (!m_box)
        return;
    QObject::disconnect(m_cancel);
    m_box->hide();
    // deleteLater, since Close may run while the box is still delivering one of its own signals.
    m_box->deleteLater();
    m_box = nullptr;
}

// The three callbacks hold `progress` by reference, so it must outlive the batch.
MailBatch ReportMailBatch(MailProgress &progress, vb::Label *label)
{
    return MailBatch(
        [&progress, label](const QString &text) {
            label->SetCaption(text);
            progress.SetStatus(text);
            // Letting events run shows the new text and lets a click on Cancel arrive during the
            // transfer.
            vb::DoEvents();
        },
        [&progress] { return progress.Cancelled(); }, [&progress] { progress.Close(); });
}

} // namespace QZ07_98
