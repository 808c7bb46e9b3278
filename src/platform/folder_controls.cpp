#include "platform/folder_controls.h"

#include "platform/application.h"
#include "platform/paths.h"
#include "platform/vberror.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QStorageInfo>
#include <QToolButton>
#include <QVBoxLayout>

namespace vb {

namespace {

QString CleanFolder(const QString &path)
{
    QString p = QDir::cleanPath(QDir::fromNativeSeparators(path));
    return p.isEmpty() ? QStringLiteral("/") : p;
}

} // namespace

// --- Folder list -------------------------------------------------------------------------------

DirListBox::DirListBox(QWidget *parent, const QString &name) : QListWidget(parent)
{
    setObjectName(name);
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        if (m_filling)
            return;
        m_listIndex = IndexOfRow(row);
        RunHandler([this] { emit Click(); });
    });
    connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        const QString target = List(IndexOfRow(row(item)));
        if (!target.isEmpty())
            RunHandler([this, target] { SetPath(target); });
    });
}

QString DirListBox::List(int index) const
{
    if (index >= 0)
        return index < m_subfolders.size() ? m_subfolders[index] : QString();
    const int pos = int(m_above.size()) + index; // -1 is the last of m_above
    return pos >= 0 && pos < m_above.size() ? m_above[pos] : QString();
}

int DirListBox::RowOf(int index) const
{
    return index >= 0 ? int(m_above.size()) + index : int(m_above.size()) + index;
}

int DirListBox::IndexOfRow(int row) const
{
    if (row < 0)
        return -1;
    return row - int(m_above.size());
}

void DirListBox::SetListIndex(int index)
{
    const int row = RowOf(index);
    if (row < 0 || row >= count())
        return;
    setCurrentRow(row);
}

void DirListBox::SetPath(const QString &path)
{
    // A folder copied from another machine may differ in case from the name asked for.
    const QString folder = CleanFolder(ResolveExistingPath(NormalPath(path)));
    if (!QFileInfo(folder).isDir())
        Raise(errPathNotFound);
    const bool changed = folder != m_path;
    m_path = folder;
    Fill();
    if (changed)
        emit Change();
}

void DirListBox::Refresh()
{
    if (!m_path.isEmpty() && QFileInfo(m_path).isDir())
        Fill();
}

void DirListBox::Fill()
{
    m_filling = true;
    clear();
    m_above.clear();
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
        addItem(QString(depth * 2, QLatin1Char(' ')) + QStringLiteral("\u25B8 ") + shown);
        ++depth;
    }
    for (const QString &p : m_subfolders)
        addItem(QString(depth * 2, QLatin1Char(' ')) + QFileInfo(p).fileName());
    m_listIndex = -1;
    setCurrentRow(int(m_above.size()) - 1);
    m_filling = false;
}

// --- Drive list --------------------------------------------------------------------------------

DriveListBox::DriveListBox(QWidget *parent, const QString &name) : QWidget(parent)
{
    setObjectName(name);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_box = new QComboBox(this);
    layout->addWidget(m_box);
    m_drives << QStringLiteral("/");
    for (const QStorageInfo &v : QStorageInfo::mountedVolumes()) {
        const QString root = v.rootPath();
        if (root.startsWith(QStringLiteral("/media/")) || root.startsWith(QStringLiteral("/mnt/")) ||
            root.startsWith(QStringLiteral("/run/media/")))
            m_drives << root;
    }
    m_box->addItems(m_drives);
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
    for (const QStorageInfo &v : QStorageInfo::mountedVolumes()) {
        const QString root = v.rootPath();
        if ((root.startsWith(QStringLiteral("/media/")) || root.startsWith(QStringLiteral("/mnt/")) ||
             root.startsWith(QStringLiteral("/run/media/"))) &&
            (p == root || p.startsWith(root + QLatin1Char('/'))) && root.size() > best.size())
            best = root;
    }
    return best;
}

void DriveListBox::SetDriveOf(const QString &path)
{
    m_filling = true;
    m_box->setCurrentIndex(path.isEmpty() ? -1 : int(m_drives.indexOf(DriveOfPath(path))));
    m_filling = false;
}

void DriveListBox::ChooseDrive(const QString &drive)
{
    const int i = int(m_drives.indexOf(drive));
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
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        layout->addWidget(b);
    }
    connect(m_up, &QToolButton::clicked, this, [this] { RunHandler([this] { emit SpinUp(); }); });
    connect(m_down, &QToolButton::clicked, this, [this] { RunHandler([this] { emit SpinDown(); }); });
}

} // namespace vb
