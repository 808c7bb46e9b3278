/*
 * Keeps a QTabBar and one page widget per tab in step: the bar's current index picks the page that
 * shows, ShowPage hides the rest and lifts the bar above them, and resizeEvent lays the bar along
 * the top while each page fills the whole control. m_current mirrors the chosen tab. m_quiet mutes
 * the bar's currentChanged while SetTabs adds or removes tabs, so rebuilding the row fires no
 * Click.
 */
#include "platform/tab_control.h"

#include "platform/application.h"
#include "platform/forms.h"
#include "platform/vberror.h"

#include <QTabBar>
#include <algorithm>

namespace vb {

// --- Tab control ------------------------------------------------------------------------

TabControl::TabControl(QWidget *parent, const QString &name, int tabs) : QWidget(parent)
{
    setObjectName(name);
    m_bar = new QTabBar(this);
    m_bar->setObjectName(name + QStringLiteral("_tabs"));
    m_bar->setDrawBase(false);
    m_bar->setExpanding(false);
    connect(m_bar, &QTabBar::currentChanged, this, [this](int index) {
        // Skipped while SetTabs rebuilds the row, and for -1, which the bar reports when it has no
        // tabs left.
        if (m_quiet || index < 0)
            return;
        const int previous = m_current;
        m_current = index;
        ShowPage();
        // Click carries the tab left behind, and fires only when the tab really changed.
        if (previous != index)
            RunHandler([this, previous] { emit Click(previous); });
    });
    SetTabs(tabs);
}

int TabControl::Tabs() const { return int(m_pages.size()); }

void TabControl::SetTabs(int tabs)
{
    m_quiet = true;
    // New tabs are captioned from 0: growing from 3 to 5 adds "Tab 3" and "Tab 4".
    while (m_pages.size() < tabs) {
        const int i = int(m_pages.size());
        auto *page = new QWidget(this);
        page->setObjectName(objectName() + QStringLiteral("_page%1").arg(i));
        m_pages << page;
        m_bar->addTab(QStringLiteral("Tab %1").arg(i));
    }
    // At least one page always stays: SetTabs(0) on three tabs removes two and keeps page 0.
    while (m_pages.size() > std::max(1, tabs)) {
        delete m_pages.takeLast();
        m_bar->removeTab(m_bar->count() - 1);
    }
    // Pulls the current tab back into range: current 2 with SetTabs(2) becomes 1.
    m_current = std::clamp(m_current, 0, int(m_pages.size()) - 1);
    m_bar->setCurrentIndex(m_current);
    m_quiet = false;
    ShowPage();
    // Null event: lays out the new pages at once; resizeEvent skips the base call for it.
    resizeEvent(nullptr);
}

int TabControl::Tab() const { return m_current; }

void TabControl::SetTab(int tab)
{
    if (tab < 0 || tab >= Tabs())
        Raise(380, QStringLiteral("Invalid property value"));
    if (tab == m_current)
        return;
    // When the bar accepts the index, its currentChanged handler updates m_current and fires
    // Click.
    CallWindowSystem([&] { m_bar->setCurrentIndex(tab); });
    if (m_bar->currentIndex() != tab) { // a hidden or disabled tab: chosen all the same
        const int previous = m_current;
        m_current = tab;
        ShowPage();
        emit Click(previous);
    }
}

QString TabControl::TabCaption(int tab) const { return m_bar->tabText(tab); }
void TabControl::SetTabCaption(int tab, const QString &caption) { m_bar->setTabText(tab, caption); }
bool TabControl::TabVisible(int tab) const { return m_bar->isTabVisible(tab); }
void TabControl::SetTabVisible(int tab, bool visible) { m_bar->setTabVisible(tab, visible); }
bool TabControl::TabEnabled(int tab) const { return m_bar->isTabEnabled(tab); }
void TabControl::SetTabEnabled(int tab, bool enabled) { m_bar->setTabEnabled(tab, enabled); }
QWidget *TabControl::Page(int tab) const { return m_pages.value(tab, nullptr); }
// The bar's preferred height in pixels, turned into twips.
int TabControl::TabHeight() const { return Twips(m_bar->sizeHint().height()); }

void TabControl::ShowPage()
{
    for (int i = 0; i < m_pages.size(); ++i)
        m_pages[i]->setVisible(i == m_current);
    m_bar->raise();
}

void TabControl::resizeEvent(QResizeEvent *e)
{
    if (e)
        QWidget::resizeEvent(e);
    m_bar->setGeometry(0, 0, width(), m_bar->sizeHint().height());
    for (QWidget *page : m_pages)
        page->setGeometry(rect());
    m_bar->raise();
}

} // namespace vb
