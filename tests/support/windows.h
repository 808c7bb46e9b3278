#pragma once
// Helpers for window tests: open a window offscreen, find its controls by name, click, type,
// pick list items, answer modal windows from a queue and look at the result as a PNG.
// TessolinTest (fixture.h) already scripts message boxes, common dialogs, the shell and the
// clipboard, answers modal windows through WhenShown and unloads every window at the end.
#include "platform/forms.h"

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace vb {
class MSGrid;
}

namespace ui {

// Lets pending events run: activations, zero-delay timers and deferred deletions.
void Settle();

// Loads the window (Form_Load) and shows it modeless, then settles (Form_Activate has run).
template <class T>
T &Open()
{
    T &f = vb::FormOf<T>();
    f.Show();
    Settle();
    return f;
}

// The control of that name inside the window (its objectName); fails the test when missing.
QWidget *Find(const QWidget *form, const QString &name);
template <class W>
W *Get(const QWidget *form, const QString &name)
{
    QWidget *w = Find(form, name);
    W *typed = qobject_cast<W *>(w);
    if (w && !typed)
        ADD_FAILURE() << "control " << name.toStdString() << " is a " << w->metaObject()->className();
    return typed;
}
// True when the control exists and it and its containers are visible.
bool IsShown(const QWidget *form, const QString &name);

// Clicks a control as the user would (press and release of the left button at its centre, or at
// the given point in pixels); fails the test when it is hidden or disabled.
void Click(QWidget *control);
void Click(const QWidget *form, const QString &name);
void ClickAt(QWidget *control, QPoint pixels);
void DblClick(QWidget *control);
void DblClick(const QWidget *form, const QString &name);
// Gives the control the focus and types the text key by key (KeyPress handlers see each key).
void Type(QWidget *control, const QString &text);
void Type(const QWidget *form, const QString &name, const QString &text);
// Presses one key in the control (Qt key code).
void Key(QWidget *control, int qtKey, Qt::KeyboardModifiers mods = Qt::NoModifier);
// Puts the focus into the control (GotFocus), or takes it out to the next field (LostFocus).
void Enter(QWidget *control);
void Leave(QWidget *control);
// Enters a text box or an editable combo, puts the text into it and leaves it, as a user who
// types and moves on.
void TypeAndLeave(QWidget *box, const QString &text);
// Picks a list or combo box item by index or by its text, as a user's click does.
void Pick(QWidget *list, int index);
void Pick(QWidget *list, const QString &text);
void Pick(const QWidget *form, const QString &name, int index);
// Double-clicks a list row (the row's DblClick, as a user's double click).
void DblPick(QWidget *list, int row);
void Pick(const QWidget *form, const QString &name, const QString &text);
// Drags as the user does: a press of the left button on the source (on a list, at that row) starts
// the control's own drag, then the drag is dropped on the target at x, y twips within it. Fails
// the test when the press started no drag.
void DragTo(QWidget *source, QWidget *target, int row = -1, float x = 60, float y = 60);
// The caption or text of a window or control (labels, buttons, panels, frames, text boxes).
QString Caption(const QWidget *control);
QString Caption(const QWidget *form, const QString &name);
// The caption as the window draws it: on buttons, check and option boxes and frames "&&" shows
// as "&" and a single "&" marks the keyboard key and does not show.
QString ShownCaption(const QWidget *control);
// The captions of the window's controls that do not show whole at the control's font, one line
// each ("name: caption"): a label's lines wider than it (or, when it wraps, taller), a button's,
// check box's, option button's or frame's caption wider than its room. Controls hidden by the
// window itself are left out; those on a hidden panel are measured.
QStringList CutCaptions(const QWidget *form);
// Clicks or double-clicks a grid cell (scrolled into view first when it is out of sight).
void ClickCell(vb::MSGrid *grid, int row, int col);
void DblClickCell(vb::MSGrid *grid, int row, int col);

// Chooses a menu item of the window by name (its Click); fails the test when the item or a menu
// above it is disabled or hidden.
void ClickMenu(const QWidget *form, const QString &name);

// Fires the Timer event of the window's timer of that name.
void FireTimer(const QWidget *form, const QString &name);

// Answers the next modal showing of the window named formName: the action runs inside the
// modal loop and should close the window (click its OK, Hide it, ...). A modal window with no
// queued answer, or one that its action left open, fails the test and is unloaded.
void WhenShown(const QString &formName, std::function<void(vb::Form &)> action);
// Answers every modal showing of the window named formName that no queued answer takes, until
// the test ends: a choice the user makes the same way at each showing.
void WheneverShown(const QString &formName, std::function<void(vb::Form &)> action);
int PendingModalAnswers();
// Runs `run` once the window's next activation (Form_Activate) is over: a modal window's answer
// sees the window as its activation built it.
void AfterActivation(vb::Form &form, std::function<void()> run);
// How long the loop of a modal window may wait with nothing to do, after its scripted action
// returned, before the test fails and the window is unloaded (30 s, set again at each test's
// start). The time its handlers work does not count: a slow or busy machine fails no test.
void SetModalIdleLimit(int ms);

// Renders the window (or control) into a PNG file; returns false when it could not be written.
bool SavePng(QWidget *w, const QString &path);

// Installed by the fixture.
void BeginWindowScript();
void EndWindowScript();

} // namespace ui
