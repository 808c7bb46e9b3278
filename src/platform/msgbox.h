#pragma once
// Message and input boxes with the platform's button, icon and answer codes.
// In tests a script answers them from a queue and records every box shown.
#include <QList>
#include <QString>
#include <functional>

namespace vb {

enum MsgBoxStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};

enum MsgBoxResult : int {
    vbOK = 1,
    vbCancel = 2,
    vbAbort = 3,
    vbRetry = 4,
    vbIgnore = 5,
    vbYes = 6,
    vbNo = 7,
};

// Shows a modal box and returns the answer code. An empty title shows the program's name.
int MsgBox(const QString &prompt, int style = vbOKOnly, const QString &title = QString());
// Asks for one line of text; Cancel gives "".
QString InputBox(const QString &prompt, const QString &title = QString(),
                 const QString &defaultText = QString());

// One box as it was shown.
struct ShownBox {
    bool input = false;       // an input box
    QString title;
    QString text;
    int buttons = 0;          // style & 7
    int icon = 0;             // style & 0x70
    int defaultButton = 0;    // style & 0x300
    QString defaultText;      // input boxes
    int answer = 0;           // message boxes
    QString inputAnswer;      // input boxes
};

// The scripted boxes of tests. While a script is active no real box is shown: each message box
// takes the next queued answer, each input box the next queued text. A box with nothing queued
// for it is reported to the unexpected handler and answered with its default button (input
// boxes with "").
namespace BoxScript {
void Begin(std::function<void(const ShownBox &)> onUnexpected);
void End();
bool Active();
void Answer(int answer);              // queues a message-box answer
// Queues an answer given after `whileShown` ran, as what happens while the box waits.
void AnswerAfter(int answer, std::function<void()> whileShown);
void Input(const QString &text);      // queues an input-box answer
int PendingAnswers();                 // queued answers not used yet (both kinds)
const QList<ShownBox> &Shown();
void ClearShown();
} // namespace BoxScript

} // namespace vb
