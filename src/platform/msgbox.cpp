/*
 * Shows message and input boxes, or answers them from a test script. MsgBox and InputBox first
 * build a ShownBox record; while the one static ScriptState is active they take the next queued
 * answer or text and append the record to shown, or on an empty queue call the unexpected handler
 * and give the default. Without a QApplication they return the default and show nothing; otherwise
 * MsgBox builds a QMessageBox in ShowRealBox and InputBox a QInputDialog, each run inside a
 * ModalLoopScope. The BoxScript functions reset, fill and read that state; answers and whileShown
 * are pushed and popped together, so their fronts stay paired.
 */
#include "platform/msgbox.h"

#include "platform/application.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <deque>

namespace vb {
namespace {

struct ScriptState {
    bool active = false;
    std::function<void(const ShownBox &)> onUnexpected;
    std::deque<int> answers;
    std::deque<std::function<void()>> whileShown; // one for each queued answer, maybe empty
    std::deque<QString> inputs;
    QList<ShownBox> shown;
};

ScriptState &Script()
{
    // A function-local static: one script for the whole process, made on first use.
    static ScriptState state;
    return state;
}

QString BoxTitle(const QString &title)
{
    if (!title.isEmpty())
        return title;
    // An empty application name falls back to a fixed name.
    const QString app = QCoreApplication::applicationName();
    return app.isEmpty() ? QStringLiteral("Tessolin") : app;
}

QList<int> ButtonAnswers(int buttons)
{
    switch (buttons) {
    case vbOKCancel: return {vbOK, vbCancel};
    case vbAbortRetryIgnore: return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel: return {vbYes, vbNo, vbCancel};
    case vbYesNo: return {vbYes, vbNo};
    case vbRetryCancel: return {vbRetry, vbCancel};
    // Any other button code, vbOKOnly included, gives a single OK.
    default: return {vbOK};
    }
}

int DefaultAnswer(int style)
{
    const QList<int> answers = ButtonAnswers(style & 7);
    // Bits 8 and 9 pick the button: vbDefaultButton2 (256) gives index 1, so vbYesNo +
    // vbDefaultButton2 answers vbNo; an index past the buttons, such as vbDefaultButton3 on
    // vbYesNo, falls back to the first answer.
    const int index = (style & 0x300) >> 8;
    return answers.value(index, answers.front());
}

QString ButtonText(int answer)
{
    switch (answer) {
    case vbOK: return QStringLiteral("OK");
    case vbCancel: return QStringLiteral("Cancel");
    case vbAbort: return QStringLiteral("&Abort");
    case vbRetry: return QStringLiteral("&Retry");
    case vbIgnore: return QStringLiteral("&Ignore");
    case vbYes: return QStringLiteral("&Yes");
    case vbNo: return QStringLiteral("&No");
    }
    return QString();
}

int ShowRealBox(const QString &prompt, int style, const QString &title)
{
    QMessageBox box;
    box.setWindowTitle(title);
    // Texts carry names and file contents: "<b>" or "&" shows as typed, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(prompt);
    switch (style & 0x70) {
    case vbCritical: box.setIcon(QMessageBox::Critical); break;
    case vbQuestion: box.setIcon(QMessageBox::Question); break;
    case vbExclamation: box.setIcon(QMessageBox::Warning); break;
    case vbInformation: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    const QList<int> answers = ButtonAnswers(style & 7);
    QList<QPushButton *> buttons;
    for (int a : answers) {
        const auto role = (a == vbCancel || a == vbNo || a == vbAbort) ? QMessageBox::RejectRole
                                                                        : QMessageBox::AcceptRole;
        buttons << box.addButton(ButtonText(a), role);
    }
    const int defIndex = (style & 0x300) >> 8;
    if (defIndex < buttons.size())
        box.setDefaultButton(buttons[defIndex]);
    // Escape answers Cancel where the box has it, else the only button.
    const qsizetype cancelAt = answers.indexOf(vbCancel);
    if (cancelAt >= 0)
        box.setEscapeButton(buttons[cancelAt]);
    else if (answers.size() == 1)
        box.setEscapeButton(buttons[0]);
    // The window system cuts a title wider than the box ("CATEGORY... HT CHECK"): the box is made
    // at least as wide as its title with the title bar's buttons.
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout())) {
        const int titleWidth = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(title) + 140;
        grid->addItem(new QSpacerItem(titleWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }
    {
        ModalLoopScope ownEvents;
        box.exec();
    }
    // A box closed without a button (a null clickedButton gives index -1) answers Cancel when it
    // has one, else its first answer.
    const qsizetype at = buttons.indexOf(static_cast<QPushButton *>(box.clickedButton()));
    return at >= 0 ? answers[at] : (cancelAt >= 0 ? vbCancel : answers.front());
}

} // namespace

int MsgBox(const QString &prompt, int style, const QString &title)
{
    ShownBox record;
    record.title = BoxTitle(title);
    record.text = prompt;
    record.buttons = style & 7;
    record.icon = style & 0x70;
    record.defaultButton = style & 0x300;

    ScriptState &s = Script();
    if (s.active) {
        // With nothing queued, the box is recorded with its default answer before the handler
        // runs, so the handler already finds it in Shown().
        if (s.answers.empty()) {
            record.answer = DefaultAnswer(style);
            s.shown << record;
            if (s.onUnexpected)
                s.onUnexpected(record);
            return record.answer;
        }
        record.answer = s.answers.front();
        s.answers.pop_front();
        // The record is in shown and the answer popped before the action runs, so a box the action
        // opens takes the next queued answer and follows this one in Shown().
        const std::function<void()> action = std::move(s.whileShown.front());
        s.whileShown.pop_front();
        s.shown << record;
        if (action)
            action();
        return record.answer;
    }
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return DefaultAnswer(style); // no window system: the default button answers
    return ShowRealBox(prompt, style, record.title);
}

QString InputBox(const QString &prompt, const QString &title, const QString &defaultText)
{
    ShownBox record;
    record.input = true;
    record.title = BoxTitle(title);
    record.text = prompt;
    record.defaultText = defaultText;

    ScriptState &s = Script();
    if (s.active) {
        if (s.inputs.empty()) {
            s.shown << record;
            if (s.onUnexpected)
                s.onUnexpected(record);
            return QString();
        }
        record.inputAnswer = s.inputs.front();
        s.inputs.pop_front();
        s.shown << record;
        return record.inputAnswer;
    }
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return QString();
    QInputDialog dlg;
    dlg.setWindowTitle(record.title);
    dlg.setLabelText(prompt);
    dlg.setTextValue(defaultText);
    // The dialog's labels show plain text, for the same reason as the message box's text.
    for (QLabel *label : dlg.findChildren<QLabel *>())
        label->setTextFormat(Qt::PlainText);
    ModalLoopScope ownEvents;
    return dlg.exec() == QDialog::Accepted ? dlg.textValue() : QString();
}

namespace BoxScript {

void Begin(std::function<void(const ShownBox &)> onUnexpected)
{
    ScriptState &s = Script();
    // Starts from a fresh state: answers, inputs and shown boxes left from an earlier script are
    // dropped.
    s = ScriptState();
    s.active = true;
    s.onUnexpected = std::move(onUnexpected);
}

void End() { Script() = ScriptState(); }
bool Active() { return Script().active; }
void Answer(int answer) { AnswerAfter(answer, {}); }
void AnswerAfter(int answer, std::function<void()> whileShown)
{
    Script().answers.push_back(answer);
    Script().whileShown.push_back(std::move(whileShown));
}
void Input(const QString &text) { Script().inputs.push_back(text); }
// Both queues are counted, so a test can check that every queued answer was used.
int PendingAnswers() { return int(Script().answers.size() + Script().inputs.size()); }
const QList<ShownBox> &Shown() { return Script().shown; }
void ClearShown() { Script().shown.clear(); }

} // namespace BoxScript
} // namespace vb
