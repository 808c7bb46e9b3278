// Runs a test's steps in an evaluation window once the window has been drawn.
#pragma once

#include "core/window_codes.h"
#include "platform/forms.h"

#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>

// Runs `run` at once when the window is ready; otherwise after its first activation, which lets
// window events run while it loads, has drawn it.
inline void RunWhenDrawn(vb::Form *form, std::function<void()> run)
{
    if (QZ07_98::FormReady == 1) {
        run();
        return;
    }
    auto once = std::make_shared<QMetaObject::Connection>();
    *once = QObject::connect(form, &vb::Form::Activated, form, [once, run] {
        QObject::disconnect(*once);
        QTimer::singleShot(0, run);
    });
}
