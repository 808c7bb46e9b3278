#pragma once
// The box that an e-mail run shows while it sends, shared by the class list's run and the student
// and combined report runs: "SENDING EMAIL" with the state of the run, how far it is, and a Cancel
// button. The transfer runs while the window's events go on; the box keeps the teacher out of the
// program meanwhile, and its Cancel stops the message under way and those not sent yet.
#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <functional>

class QProgressDialog;
class QWidget;

namespace vb {
class Label;
}

namespace QZ07_98 {

class MailBatch;

class MailProgress {
public:
    // Shows the box over `owner` for `planned` steps; `cancelled`, when given, runs once the
    // teacher has clicked Cancel and the transfer under way has been told to stop.
    MailProgress(QWidget *owner, int planned, std::function<void()> cancelled = {});
    // Closes the box.
    ~MailProgress();
    MailProgress(const MailProgress &) = delete;
    MailProgress &operator=(const MailProgress &) = delete;

    // The state of the run under the box's title.
    void SetStatus(const QString &text);
    // One more of the planned steps begins.
    void Step();
    // Closes the box before the run's last message; Cancelled still answers.
    void Close();
    bool Cancelled() const { return m_cancelled; }

private:
    QPointer<QProgressDialog> m_box;
    QMetaObject::Connection m_cancel;
    std::function<void()> m_onCancel;
    bool m_cancelled = false;
    int m_done = 0;
};

// The batch of a report run under `progress`: its status shows in `label` and in the box, it
// stops once the box's Cancel was clicked, and the box closes before a box that ends the run.
MailBatch ReportMailBatch(MailProgress &progress, vb::Label *label);

} // namespace QZ07_98
