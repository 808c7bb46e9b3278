#pragma once
// Option groups built in code: a borderless holder whose option buttons exclude one another,
// selecting and reading the chosen option, and handlers that run on the mouse's release.
#include "platform/controls.h"

#include <QStringList>
#include <functional>

namespace QZ07_98 {

// A borderless holder of one option group (option buttons of one holder exclude one another).
QWidget *NewOptionHolder(QWidget *parent, const QString &name, int left, int top, int width, int height);
// Adds option buttons 0..n-1 side by side in the holder, each `width` twips wide.
void AddOptions(vb::ControlArray<vb::OptionButton> &array, QWidget *holder, const QStringList &captions,
                int width, int height);
// Selects option `index` of the group (by program: no MouseUp handler runs).
void SelectOption(const vb::ControlArray<vb::OptionButton> &array, int index);
// The index of the selected option, -1 when none is.
int SelectedOption(const vb::ControlArray<vb::OptionButton> &array);
// Runs the handler when the mouse button is released over the control, once the control has
// taken the click (a check box already holds its new value).
void AfterMouseUp(QWidget *control, QObject *context, std::function<void()> handler);

} // namespace QZ07_98
