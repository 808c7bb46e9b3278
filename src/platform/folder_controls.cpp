/*
 * Implements the folder list, drive list and spin button as Qt widgets that emit the platform's
 * events through RunHandler. DirListBox keeps two path lists, the folders from the root down to
 * the one shown and that folder's subfolders, and shows them in that order as rows. Row = number
 * of folders above + ListIndex, so negative indexes reach the folders above. Fill rebuilds both
 * lists and the rows, with m_filling muting Click while it does. DriveListBox reads the mount
 * table once when built and matches paths against it by text alone.
 */
#include "platform/folder_controls.h"

#include "platform/application.h"
#include "platform/paths.h"
#include "platform/vberror.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QSet>
#include <QToolButton>
#include <QVBoxLayout>

namespace vb {

namespace {

QString CleanFolder(const QString &path)
{
    // For example, "/a/b/../c/" becomes "/a/c"; an empty path, which cleanPath leaves empty,
    // becomes the root.
    QString p = QDir::cleanPath(QDir::fromNativeSeparators(path));
    return p.isEmpty() ? QStringLiteral("/") : p;
}

} // namespace

// --- Folder list -------------------------------------------------------------------------------

DirListBox::DirListBox(QWidget *parent, const QString &name) : QListWidget(parent)
{
    setObjectName(name);
    // While Fill clears and reselects rows, m_filling keeps those row changes from firing Click or
    // changing ListIndex.
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        if (m_filling)
            return;
        m_listIndex = IndexOfRow(row);
        RunHandler([this] { emit Click(); });
    });
    connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        // A row past both lists gives an empty text and the double click does nothing.
        const QString target = List(IndexOfRow(row(item)));
        if (!target.isEmpty())
            RunHandler([this, target] { SetPath(target); });
    });
}

QString DirListBox::List(int index) const
{
    if (index >= 0)
        return index < m_subfolders.size() ? m_subfolders[index] : QString();
    // With m_above = "/", "/home", "/home/a": List(-1) is "/home/a", List(-3) is "/", and List(-4)
    // is out of range and gives an empty text.
    const int pos = int(m_above.size()) + index; // -1 is the last of m_above
    return pos >= 0 && pos < m_above.size() ? m_above[pos] : QString();
}

int DirListBox::RowOf(int index) const
{
    // With 3 folders above, index -1 maps to row 2 and index 0 to row 3, the first subfolder.
    return index >= 0 ? int(m_above.size()) + index : int(m_above.size()) + index;
}

int DirListBox::IndexOfRow(int row) const
{
    // A negative row, meaning no current row, gives -1.
    if (row < 0)
        return -1;
    return row - int(m_above.size());
}

void DirListBox::SetListIndex(int index)
{
    const int row = RowOf(index);
    // An index outside the rows shown is ignored without raising.
    if (row < 0 || row >= count())
        return;
    setCurrentRow(row);
}

void DirListBox::SetPath(const QString &path)
{
    // A folder copied from another machine may differ in case from the name asked for.
    const QString folder = CleanFolder(ResolveExistingPath(NormalPath(path)));
    // Raised before any member changes, so a bad path leaves the list and Path as they were.
    if (!QFileInfo(folder).isDir())
        Raise(errPathNotFound);
    const bool changed = folder != m_path;
    m_path = folder;
    // Fill runs even for the same folder, so setting Path again also rereads it; Change comes
    // after, so handlers see the new rows.
    Fill();
    if (changed)
        emit Change();
}

void DirListBox::Refresh()
{
    // A folder that has since vanished is left shown as it was, without raising.
    if (!m_path.isEmpty() && QFileInfo(m_path).isDir())
        Fill();
}

void DirListBox::Fill()
{
    m_filling = true;
    clear();
    m_above.clear();
    // For "/home/a" this prepends "/home/a", then "/home", then "/", and stops there because the
    // parent of "/" is "/" itself.
    for (QString p = m_path;;) {
        m_above.prepend(p);
        const QString up = CleanFolder(QFileInfo(p).path());
        if (up == p || p == QStringLiteral("/"))
            break;
        p = up;
    }
    m_subfolders.clear();
    const QStringList names = QDir(m_path).entryList(QDir::Dirs | QDir::NoDotAndDotDot,
                                                     QDir::Name | QDir::IgnoreCase);
    for (const QString &n : names)
        m_subfolders << (m_path == QStringLiteral("/") ? QStringLiteral("/") + n : m_path + QLatin1Char('/') + n);
    int depth = 0;
    for (const QString &p : m_above) {
        const QString shown = p == QStringLiteral("/") ? p : QFileInfo(p).fileName();
        // Each folder above is indented two spaces deeper than its parent and marked with a
        // triangle; subfolders share the indent one level below the folder shown.
        addItem(QString(depth * 2, QLatin1Char(' ')) + QStringLiteral("\u25B8 ") + shown);
        ++depth;
    }
    for (const QString &p : m_subfolders)
        addItem(QString(depth * 2, QLatin1Char(' ')) + QFileInfo(p).fileName());
    m_listIndex = -1;
    // Selects the folder shown; m_filling mutes the row-change handler, so ListIndex is set to -1
    // directly above.
    setCurrentRow(int(m_above.size()) - 1);
    m_filling = false;
}

// --- Drive list --------------------------------------------------------------------------------

namespace {

QString &MountTableForTests()
{
    static QString path;
    return path;
}

// A field of the mount table as the kernel wrote it, its octal escapes undone (\040 a space,
// \011 a tab, \012 a line end, \134 a backslash).
QByteArray Unescaped(const QByteArray &field)
{
    QByteArray out;
    out.reserve(field.size());
    // Only three octal digits in a row form an escape; a backslash with fewer after it is copied
    // as it stands.
    const auto octal = [](char c) { return c >= '0' && c <= '7'; };
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size() && octal(field[i + 1]) && octal(field[i + 2]) &&
            octal(field[i + 3])) {
            // For example, "\040" gives (0 << 6) | (4 << 3) | 0 = 32, a space.
            out += char(((field[i + 1] - '0') << 6) | ((field[i + 2] - '0') << 3) | (field[i + 3] - '0'));
            i += 3;
        } else {
            out += field[i];
        }
    }
    return out;
}

// The mount points of the mount table in its order, each once. Only the table is read: a mount
// point is never looked at, so a drive that does not answer is never waited for.
QStringList MountPoints()
{
    const QString table = MountTableForTests();
    // An unreadable table gives no points, leaving the drive list just "/".
    QFile file(table.isEmpty() ? QStringLiteral("/proc/self/mountinfo") : table);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList points;
    QSet<QString> seen;
    for (const QByteArray &line : file.readAll().split('\n')) {
        // id, parent id, major:minor, root, mount point, ...
        const QList<QByteArray> fields = line.split(' ');
        // Skips short lines such as the empty one after the table's final line end.
        if (fields.size() < 5 || fields[4].isEmpty())
            continue;
        const QString point = QFile::decodeName(Unescaped(fields[4]));
        // A point mounted twice keeps the place where it first appeared.
        if (!seen.contains(point)) {
            seen.insert(point);
            points << point;
        }
    }
    return points;
}

bool OnDriveShelf(const QString &point)
{
    // Each prefix ends in a slash, so "/mnt" itself and "/media2/x" are not drives.
    return point.startsWith(QStringLiteral("/media/")) || point.startsWith(QStringLiteral("/mnt/")) ||
           point.startsWith(QStringLiteral("/run/media/"));
}

} // namespace

void DriveListBox::SetMountTableForTests(const QString &path) { MountTableForTests() = path; }

QStringList DriveListBox::MountedDrives()
{
    QStringList drives{QStringLiteral("/")};
    for (const QString &point : MountPoints()) {
        if (OnDriveShelf(point))
            drives << point;
    }
    return drives;
}

DriveListBox::DriveListBox(QWidget *parent, const QString &name) : QWidget(parent)
{
    setObjectName(name);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_box = new QComboBox(this);
    layout->addWidget(m_box);
    m_drives = MountedDrives();
    m_box->addItems(m_drives);
    // Connected after addItems, so the first item becoming current at construction fires no
    // Change.
    connect(m_box, &QComboBox::currentIndexChanged, this, [this](int) {
        if (!m_filling)
            RunHandler([this] { emit Change(); });
    });
}

QString DriveListBox::Drive() const { return m_box->currentText(); }

QString DriveListBox::DriveOfPath(const QString &path)
{
    const QString p = CleanFolder(path);
    QString best = QStringLiteral("/");
    for (const QString &drive : MountedDrives()) {
        // The slash check keeps "/media/usb2/x" from matching drive "/media/usb". "/media/usb/x"
        // picks "/media/usb" over "/" as the longer match.
        if ((p == drive || p.startsWith(drive + QLatin1Char('/'))) && drive.size() > best.size())
            best = drive;
    }
    return best;
}

void DriveListBox::SetDriveOf(const QString &path)
{
    m_filling = true;
    // Looked up in the list made at construction, so a drive not in it gives -1 and leaves no
    // drive chosen.
    m_box->setCurrentIndex(path.isEmpty() ? -1 : int(m_drives.indexOf(DriveOfPath(path))));
    m_filling = false;
}

void DriveListBox::ChooseDrive(const QString &drive)
{
    const int i = int(m_drives.indexOf(drive));
    // A new index goes through CallWindowSystem and fires Change through the combo box's signal.
    // The same index emits Change directly, since setting it again would not signal. An unknown
    // drive does nothing.
    if (i >= 0 && i != m_box->currentIndex())
        CallWindowSystem([&] { m_box->setCurrentIndex(i); });
    else if (i >= 0)
        emit Change();
}

// --- Spin button -------------------------------------------------------------------------------

SpinButton::SpinButton(QWidget *parent, const QString &name) : QWidget(parent)
{
    setObjectName(name);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_up = new QToolButton(this);
    m_up->setObjectName(name + QStringLiteral("_up"));
    m_up->setArrowType(Qt::UpArrow);
    m_down = new QToolButton(this);
    m_down->setObjectName(name + QStringLiteral("_down"));
    m_down->setArrowType(Qt::DownArrow);
    for (QToolButton *b : {m_up, m_down}) {
        // Both arrows expand, so they split the control's height between them.
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        layout->addWidget(b);
    }
    // Each click goes through RunHandler, so a handler's raised error is handled as for the
    // platform's other events.
    connect(m_up, &QToolButton::clicked, this, [this] { RunHandler([this] { emit SpinUp(); }); });
    connect(m_down, &QToolButton::clicked, this, [this] { RunHandler([this] { emit SpinDown(); }); });
}

} // namespace vb
