/*
 * Builds a form's menu bar and the client widget below it in one zero-margin vertical layout, then
 * grows menus by name. Add puts a top-level menu on the bar when parent is empty, or else an item
 * under a named menu or item; MenuFor turns an item into a submenu the first time something is
 * added under it. Three hashes share the names: m_items holds each action made, m_menus each menu
 * made, and m_children the order of names under each parent. MenuItemUsable checks an action
 * against its own state and that of the menus above and holding it.
 */
#include "platform/menus.h"

#include "platform/forms.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

namespace vb {

MenuBar::MenuBar(Form *form) : QObject(form)
{
    setObjectName(QStringLiteral("vbMenus"));
    auto *layout = new QVBoxLayout(form);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_bar = new QMenuBar(form);
    // Kept inside the window rather than as a global bar, so the layout's menu-bar slot holds it
    // and the client area starts below it.
    m_bar->setNativeMenuBar(false);
    m_client = new QWidget(form);
    m_client->setObjectName(form->objectName() + QStringLiteral("_client"));
    layout->setMenuBar(m_bar);
    layout->addWidget(m_client);
}

QMenu *MenuBar::MenuFor(const QString &parent)
{
    // A name already made into a menu, top-level or submenu, is returned as is, so later items
    // under the same parent join the same menu.
    if (QMenu *m = m_menus.value(parent, nullptr))
        return m;
    QAction *owner = m_items.value(parent, nullptr);
    // An unknown parent makes Add return nullptr and record nothing.
    if (!owner)
        return nullptr;
    // An item that gets items of its own opens a submenu.
    auto *menu = new QMenu(owner->text(), m_bar);
    menu->setObjectName(parent);
    owner->setMenu(menu);
    m_menus.insert(parent, menu);
    return menu;
}

QAction *MenuBar::Add(const QString &parent, const QString &name, const QString &caption, const QString &shortcut)
{
    QAction *action = nullptr;
    if (parent.isEmpty()) {
        auto *menu = new QMenu(caption, m_bar);
        menu->setObjectName(name);
        action = m_bar->addMenu(menu);
        m_menus.insert(name, menu);
    } else {
        QMenu *menu = MenuFor(parent);
        if (!menu)
            return nullptr;
        // A "-" caption still records the separator under name, so Item and ItemsOf see it like
        // any other item.
        action = caption == QLatin1String("-") ? menu->addSeparator() : menu->addAction(caption);
        m_children[parent] << name;
    }
    action->setObjectName(name);
    if (!shortcut.isEmpty())
        action->setShortcut(QKeySequence(shortcut));
    m_items.insert(name, action);
    return action;
}

QStringList MenuBar::ItemsOf(const QString &parent) const { return m_children.value(parent); }

bool MenuItemUsable(const QAction *item)
{
    if (!item || !item->isEnabled() || !item->isVisible())
        return false;
    // Walk up through the menus that hold the item.
    for (QObject *p = item->parent(); p; p = p->parent()) {
        if (auto *menu = qobject_cast<QMenu *>(p)) {
            if (!menu->isEnabled() || !menu->menuAction()->isEnabled() || !menu->menuAction()->isVisible())
                return false;
        }
    }
    const QList<QObject *> holders = item->associatedObjects();
    for (QObject *o : holders) {
        if (auto *menu = qobject_cast<QMenu *>(o)) {
            if (!menu->menuAction()->isEnabled() || !menu->menuAction()->isVisible())
                return false;
        }
    }
    return true;
}

} // namespace vb
