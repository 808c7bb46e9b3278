// Buttons turned off while a printout or a page is being made.
#pragma once

#include <QList>
#include <QWidget>
#include <initializer_list>

namespace QZ07_98 {

// Turns the buttons off for as long as it lives and on again when the command ends, however it
// ends (a failing printer or file included: the window's handler reports the failure). The busy
// picture, when there is one, is hidden again at the end.
class ButtonsOffWhileBusy {
public:
    explicit ButtonsOffWhileBusy(std::initializer_list<QWidget *> buttons, QWidget *busyPicture = nullptr)
        : ButtonsOffWhileBusy(QList<QWidget *>(buttons), busyPicture)
    {
    }
    ~ButtonsOffWhileBusy()
    {
        if (m_busyPicture)
            m_busyPicture->hide();
        for (QWidget *b : m_buttons)
            b->setEnabled(true);
    }
    explicit ButtonsOffWhileBusy(const QList<QWidget *> &buttons, QWidget *busyPicture = nullptr)
        : m_buttons(buttons), m_busyPicture(busyPicture)
    {
        for (QWidget *b : m_buttons)
            b->setEnabled(false);
    }
    ButtonsOffWhileBusy(const ButtonsOffWhileBusy &) = delete;
    ButtonsOffWhileBusy &operator=(const ButtonsOffWhileBusy &) = delete;

private:
    QList<QWidget *> m_buttons;
    QWidget *m_busyPicture;
};

// The widgets among `widgets` that are on now: a busy command turns them off and on again and
// leaves the others as they were.
inline QList<QWidget *> EnabledOnes(const QList<QWidget *> &widgets)
{
    QList<QWidget *> on;
    for (QWidget *w : widgets)
        if (w->isEnabled())
            on << w;
    return on;
}

} // namespace QZ07_98
