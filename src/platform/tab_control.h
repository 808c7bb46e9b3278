#pragma once
// The tab control of the original platform: a row of tabs over pages that hold controls.
// (The spin button and the drive and folder lists are in folder_controls.h.)
#include <QWidget>

class QTabBar;

namespace vb {

// Tab control: a row of tabs over pages. Each page is a container as large as the control, so
// the controls put on it are placed in the control's own coordinates, below the tabs.
class TabControl : public QWidget {
    Q_OBJECT
public:
    TabControl(QWidget *parent, const QString &name, int tabs = 3);
    int Tabs() const;
    void SetTabs(int tabs);
    // The current tab (from 0). Setting it fires Click with the previous tab.
    int Tab() const;
    void SetTab(int tab);
    QString TabCaption(int tab) const;
    void SetTabCaption(int tab, const QString &caption);
    bool TabVisible(int tab) const;
    void SetTabVisible(int tab, bool visible);
    bool TabEnabled(int tab) const;
    void SetTabEnabled(int tab, bool enabled);
    // The container of a tab's controls.
    QWidget *Page(int tab) const;
    // Height of the row of tabs, in twips.
    int TabHeight() const;
signals:
    void Click(int PreviousTab);

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    void ShowPage();
    QTabBar *m_bar;
    QList<QWidget *> m_pages;
    int m_current = 0;
    bool m_quiet = false;
};

} // namespace vb
