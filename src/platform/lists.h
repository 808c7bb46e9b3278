#pragma once
// Controls of the original platform that Qt has no twin for: the spin button, the tab control,
// and the drive and folder lists (on this platform the drives are the mounted volumes).
#include <QComboBox>
#include <QListWidget>
#include <QWidget>

class QTabBar;
class QToolButton;

namespace vb {

// Two arrow buttons; the up (or right) arrow fires SpinUp, the down (or left) arrow SpinDown.
// Holding a button repeats.
class SpinButton : public QWidget {
    Q_OBJECT
public:
    // Orientation 0 vertical, 1 horizontal.
    SpinButton(QWidget *parent, const QString &name, int orientation = 0);
    int Orientation() const { return m_orientation; }
signals:
    void SpinUp();
    void SpinDown();

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    int m_orientation;
    QToolButton *m_up;
    QToolButton *m_down;
};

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

// Drive list: the mounted volumes, each by its root folder.
class DriveListBox : public QComboBox {
    Q_OBJECT
public:
    DriveListBox(QWidget *parent, const QString &name);
    QString Drive() const;
    // Chooses the volume that holds the path; fires Change. A path on no volume raises 68.
    void SetDrive(const QString &path);
    // The volume root that holds a path ("/" when no other does).
    static QString DriveOf(const QString &path);
signals:
    void Change();
};

// Folder list: the folder shown, the folders above it and its subfolders. List(-1) is the folder
// shown, List(-2) the one above it, ...; List(0) .. List(ListCount - 1) are its subfolders. A
// single click selects a folder (Click); a double click enters it (Path changes, Change fires).
class DirListBox : public QListWidget {
    Q_OBJECT
public:
    DirListBox(QWidget *parent, const QString &name);
    QString Path() const { return m_path; }
    // Shows another folder and fires Change. A folder that does not exist raises 76.
    void SetPath(const QString &path);
    // Reads the folder again from disk.
    void Refresh();
    int ListCount() const { return int(m_subfolders.size()); }
    QString List(int index) const;
    // -1 is the folder shown; a click changes it.
    int ListIndex() const;
    void SetListIndex(int index);
signals:
    void Change();
    void Click();

private:
    void Fill();
    int RowOf(int index) const;
    int IndexOf(int row) const;
    QString m_path;
    QStringList m_above; // from the root down to the folder shown
    QStringList m_subfolders;
    bool m_filling = false;
};

} // namespace vb
