#pragma once
// The drive list, the folder list and the spin button of the platform, over Qt widgets.
//
// The folder list shows the folder set as its Path, the folders above it and its subfolders. As
// on the original platform, List(-1) is the folder shown, List(-2) the one above it and so on up
// to the root; List(0) .. List(ListCount() - 1) are its subfolders in name order, each as a full
// path with "/" separators. A double click enters a folder (Path changes, Change fires); a single
// click selects a row (ListIndex, Click fires).
#include <QListWidget>
#include <QStringList>
#include <QWidget>

class QComboBox;
class QToolButton;

namespace vb {

class DirListBox : public QListWidget {
    Q_OBJECT
public:
    DirListBox(QWidget *parent, const QString &name);
    QString Path() const { return m_path; }
    // Shows the folder and fires Change when it differs from the one shown; a folder that does
    // not exist raises error 76 (path not found) and leaves the list as it was.
    void SetPath(const QString &path);
    // Reads the folder shown from disk again.
    void Refresh();
    int ListCount() const { return int(m_subfolders.size()); }
    QString List(int index) const;
    // -1 .. -(levels) for the folder shown and the ones above it; 0.. for subfolders.
    int ListIndex() const { return m_listIndex; }
    void SetListIndex(int index);

signals:
    void Change();
    void Click();

private:
    int RowOf(int index) const;
    int IndexOfRow(int row) const;
    void Fill();

    QString m_path;
    QStringList m_above; // root first, the folder shown last
    QStringList m_subfolders;
    int m_listIndex = -1;
    bool m_filling = false;
};

// The drive list. Drives are "/" and then, in the order of the mount table, each mount point under
// /media/, /mnt/ and /run/media/ once (a point mounted twice, as an automounter's point with the
// drive mounted over it, is one drive; an automounter's point alone is a drive too). The list and
// the drive of a path come from the mount table alone (/proc/self/mountinfo): no drive is asked
// anything, so that one that does not answer (a stalled network share, a failing stick) never
// holds up a window that shows a folder elsewhere.
class DriveListBox : public QWidget {
    Q_OBJECT
public:
    DriveListBox(QWidget *parent, const QString &name);
    QString Drive() const;
    // Chooses the drive that holds the path (no Change); an empty text leaves no drive chosen.
    void SetDriveOf(const QString &path);
    // The drive of a path, by its text alone: the longest drive of the list that is the path or
    // holds it, else "/".
    static QString DriveOfPath(const QString &path);
    // The drives the list offers now: "/" first, then the mount points as above.
    static QStringList MountedDrives();
    // For tests: the mount table read in place of /proc/self/mountinfo (a file of its lines);
    // an empty text goes back to the system's.
    static void SetMountTableForTests(const QString &path);
    QStringList Drives() const { return m_drives; }
    // Chooses a drive as the user does (Change fires).
    void ChooseDrive(const QString &drive);

signals:
    void Change();

private:
    QComboBox *m_box;
    QStringList m_drives;
    bool m_filling = false;
};

// The spin button: two arrows, SpinUp and SpinDown.
class SpinButton : public QWidget {
    Q_OBJECT
public:
    SpinButton(QWidget *parent, const QString &name);
    QToolButton *UpArrow() const { return m_up; }
    QToolButton *DownArrow() const { return m_down; }

signals:
    void SpinUp();
    void SpinDown();

private:
    QToolButton *m_up;
    QToolButton *m_down;
};

} // namespace vb
