#pragma once
// Menus of a window: a menu bar on top and the window's client area below it. Controls of a window
// with menus go on Client(), so their twips are counted from below the bar as on the platform.
// Menu items are QActions found by name ("mnuFile", "mnuPrgCode(3)"); their Click is triggered.
#include <QHash>
#include <QObject>
#include <QString>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace vb {

class Form;

class MenuBar : public QObject {
    Q_OBJECT
public:
    explicit MenuBar(Form *form);
    QMenuBar *Bar() const { return m_bar; }
    QWidget *Client() const { return m_client; }

    // Adds a menu of the bar (parent empty) or an item under the menu or item named parent (which
    // then opens a submenu). A caption of "-" is a separator. The shortcut uses Qt's key text
    // ("Ctrl+A", "F1").
    QAction *Add(const QString &parent, const QString &name, const QString &caption,
                 const QString &shortcut = QString());
    // The menu or item of that name; nullptr when there is none.
    QAction *Item(const QString &name) const { return m_items.value(name, nullptr); }
    // The names of the items under a menu, in order.
    QStringList ItemsOf(const QString &parent) const;

private:
    QMenu *MenuFor(const QString &parent);
    QMenuBar *m_bar;
    QWidget *m_client;
    QHash<QString, QAction *> m_items;
    QHash<QString, QMenu *> m_menus;
    QHash<QString, QStringList> m_children;
};

// True when the item can be chosen: it and every menu above it are enabled and visible.
bool MenuItemUsable(const QAction *item);

} // namespace vb
