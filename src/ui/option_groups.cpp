// Option groups built in code and handlers that run on the mouse's release.
#include "ui/option_groups.h"

#include "platform/application.h"

#include <QTimer>

namespace QZ07_98 {

QWidget *NewOptionHolder(QWidget *parent, const QString &name, int left, int top, int width, int height)
{
    auto *w = new QWidget(parent);
    w->setObjectName(name);
    vb::Move(w, left, top, width, height);
    return w;
}

void AddOptions(vb::ControlArray<vb::OptionButton> &array, QWidget *holder, const QStringList &captions,
                int width, int height)
{
    for (int i = 0; i < captions.size(); ++i) {
        auto *o = array.Add(i, new vb::OptionButton(holder, QString(), captions[i]));
        vb::Move(o, i * width, 0, width, height);
    }
}

void SelectOption(const vb::ControlArray<vb::OptionButton> &array, int index)
{
    if (vb::OptionButton *o = array(index))
        o->SetValue(true);
}

int SelectedOption(const vb::ControlArray<vb::OptionButton> &array)
{
    int chosen = -1;
    array.ForEach([&chosen](int i, vb::OptionButton *o) {
        if (o->Value())
            chosen = i;
    });
    return chosen;
}

void AfterMouseUp(QWidget *control, QObject *context, std::function<void()> handler)
{
    QObject::connect(vb::On(control), &vb::ControlEvents::MouseUp, context, [context, handler] {
        // The platform's MouseUp comes after the control took the click: run once Qt is done
        // with the release, so a check box or option button already shows its new value.
        QTimer::singleShot(0, context, vb::Guarded(handler));
    });
}

} // namespace QZ07_98
