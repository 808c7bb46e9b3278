/*
 * Wraps four widgets. SpinButton lays out two auto-repeating arrow buttons. TabControl keeps a
 * QTabBar and a list of page widgets in step, with one page per tab, and shows only the current
 * page. DriveListBox lists the mounted volumes found under the usual roots. DirListBox fills one
 * list with the chain of folders from the root down to the shown folder, then that folder's
 * subfolders, and maps its indexes relative to the shown folder. A bad value raises a numbered
 * error through Raise.
 */
#include "platform/lists.h"

#include "platform/forms.h"
#include "platform/paths.h"
#include "platform/vberror.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>
#include <algorithm>

namespace vb {

// --- Spin button ----------------------------------------------------------------------

SpinButton::SpinButton(QWidget *parent, const QString &name, int orientation)
    : QWidget(parent), m_orientation(orientation)
{
    setObjectName(name);
    m_up = new QToolButton(this);
    m_down = new QToolButton(this);
    m_up->setObjectName(name + QStringLiteral("_up"));
    m_down->setObjectName(name + QStringLiteral("_down"));
    // Orientation 0 gives up and down arrows; any other value gives right and left arrows.
    m_up->setArrowType(orientation == 0 ? Qt::UpArrow : Qt::RightArrow);
    m_down->setArrowType(orientation == 0 ? Qt::DownArrow : Qt::LeftArrow);
    for (QToolButton *b : {m_up, m_down}) {
        b->setAutoRepeat(true);
        // Holding a button repeats clicked after 400 ms and then every 100 ms, so SpinUp or
        // SpinDown fires again each time.
        b->setAutoRepeatDelay(400);
        b->setAutoRepeatInterval(100);
        // The arrows never take the keyboard focus, so pressing them leaves the focus where it
        // was.
        b->setFocusPolicy(Qt::NoFocus);
    }
    connect(m_up, &QToolButton::clicked, this, &SpinButton::SpinUp);
    connect(m_down, &QToolButton::clicked, this, &SpinButton::SpinDown);
}

void SpinButton::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    if (m_orientation == 0) {
        // For an odd height the lower button gets the extra pixel: height 21 gives up 10 and down
        // 11.
        const int half = height() / 2;
        m_up->setGeometry(0, 0, width(), half);
        m_down->setGeometry(0, half, width(), height() - half);
    } else {
        const int half = width() / 2;
        // Horizontal: the down (left arrow) button takes the left half and the up (right arrow)
        // button the right half.
        m_down->setGeometry(0, 0, half, height());
        m_up->setGeometry(half, 0, width() - half, height());
    }
}

// --- Tab control ------------------------------------------------------------------------

TabControl::TabControl(QWidget *parent, const QString &name, int tabs) : QWidget(parent)
{
    setObjectName(name);
    m_bar = new QTabBar(this);
    m_bar->setObjectName(name + QStringLiteral("_tabs"));
    m_bar->setDrawBase(false);
    m_bar->setExpanding(false);
    // Ignored while SetTabs rebuilds the bar (m_quiet), and for index -1, which the bar reports
    // when it has no tabs.
    connect(m_bar, &QTabBar::currentChanged, this, [this](int index) {
        if (m_quiet || index < 0)
            return;
        const int previous = m_current;
        m_current = index;
        ShowPage();
        if (previous != index)
            emit Click(previous);
    });
    SetTabs(tabs);
}

int TabControl::Tabs() const { return int(m_pages.size()); }

void TabControl::SetTabs(int tabs)
{
    // Adding or removing tabs moves the bar's current index; m_quiet keeps those moves from firing
    // Click.
    m_quiet = true;
    while (m_pages.size() < tabs) {
        const int i = int(m_pages.size());
        auto *page = new QWidget(this);
        page->setObjectName(objectName() + QStringLiteral("_page%1").arg(i));
        m_pages << page;
        m_bar->addTab(QStringLiteral("Tab %1").arg(i));
    }
    // At least one page always remains, so a count of 0 or below keeps one tab.
    while (m_pages.size() > std::max(1, tabs)) {
        delete m_pages.takeLast();
        m_bar->removeTab(m_bar->count() - 1);
    }
    // The current tab is pulled back into range without a Click: current 4 shrunk to 3 tabs
    // becomes 2.
    m_current = std::clamp(m_current, 0, int(m_pages.size()) - 1);
    m_bar->setCurrentIndex(m_current);
    m_quiet = false;
    ShowPage();
    // Called with nullptr to lay out new pages at once; the null event skips the base handler.
    resizeEvent(nullptr);
}

int TabControl::Tab() const { return m_current; }

void TabControl::SetTab(int tab)
{
    if (tab < 0 || tab >= Tabs())
        Raise(380, QStringLiteral("Invalid property value"));
    if (tab == m_current)
        return;
    // When the bar accepts the index, its currentChanged handler updates m_current, shows the page
    // and fires Click. The branch below covers a bar that kept its old index.
    m_bar->setCurrentIndex(tab);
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
// An index outside the pages gives nullptr.
QWidget *TabControl::Page(int tab) const { return m_pages.value(tab, nullptr); }
int TabControl::TabHeight() const { return Twips(m_bar->sizeHint().height()); }

void TabControl::ShowPage()
{
    for (int i = 0; i < m_pages.size(); ++i)
        m_pages[i]->setVisible(i == m_current);
    // Each page covers the whole control, tab row included, so the bar is raised above the page
    // just shown.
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

// --- Drive list -------------------------------------------------------------------------

namespace {

QStringList VolumeRoots()
{
    QStringList roots;
    for (const QStorageInfo &v : QStorageInfo::mountedVolumes()) {
        if (!v.isValid() || !v.isReady())
            continue;
        // Roots are cleaned so that comparisons with DriveOf's cleaned paths match exactly.
        const QString root = QDir::cleanPath(v.rootPath());
        // Only volumes that hold the user's files: the root and those under the usual places.
        if (root == QLatin1String("/") || root.startsWith(QLatin1String("/home")) ||
            root.startsWith(QLatin1String("/media")) || root.startsWith(QLatin1String("/mnt")) ||
            root.startsWith(QLatin1String("/run/media")))
            roots << root;
    }
    // "/" is listed even when it was not reported valid and ready.
    if (!roots.contains(QStringLiteral("/")))
        roots.prepend(QStringLiteral("/"));
    roots.removeDuplicates();
    // Sorted, so "/" always comes first.
    std::sort(roots.begin(), roots.end());
    return roots;
}

} // namespace

DriveListBox::DriveListBox(QWidget *parent, const QString &name) : QComboBox(parent)
{
    setObjectName(name);
    addItems(VolumeRoots());
    // activated fires only for the user's choice; SetDrive emits Change itself.
    connect(this, &QComboBox::activated, this, [this](int) { emit Change(); });
}

QString DriveListBox::Drive() const { return currentText(); }

QString DriveListBox::DriveOf(const QString &path)
{
    const QString clean = QDir::cleanPath(QFileInfo(NormalPath(path)).absoluteFilePath());
    QString best = QStringLiteral("/");
    for (const QString &root : VolumeRoots()) {
        // The longest root that equals the path or prefixes it at a folder boundary wins. With
        // roots "/" and "/home", "/home/ann/x" gives "/home", but "/homework" gives "/".
        if ((clean == root || clean.startsWith(root + QLatin1Char('/'))) && root.size() > best.size())
            best = root;
    }
    return best;
}

void DriveListBox::SetDrive(const QString &path)
{
    const QString root = DriveOf(path);
    if (!QFileInfo(root).isDir())
        Raise(68, QStringLiteral("Device unavailable"));
    int at = findText(root);
    // A root missing from the list, such as a volume mounted after construction, is appended and
    // chosen.
    if (at < 0) {
        addItem(root);
        at = count() - 1;
    }
    setCurrentIndex(at);
    emit Change();
}

// --- Folder list ------------------------------------------------------------------------

DirListBox::DirListBox(QWidget *parent, const QString &name) : QListWidget(parent)
{
    setObjectName(name);
    // m_filling blocks Click while Fill clears, adds and sets the current row, since all of these
    // move the current row.
    connect(this, &QListWidget::currentRowChanged, this, [this](int) {
        if (!m_filling)
            emit Click();
    });
    connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        // UserRole holds each row's full path. A double click on the shown folder does nothing.
        const QString path = item->data(Qt::UserRole).toString();
        if (!path.isEmpty() && path != m_path)
            SetPath(path);
    });
}

void DirListBox::SetPath(const QString &path)
{
    // Empty or non-folder paths raise errPathNotFound before m_path changes.
    const QString resolved = ResolveExistingPath(NormalPath(path));
    QFileInfo info(resolved);
    if (resolved.isEmpty() || !info.isDir())
        Raise(errPathNotFound);
    m_path = QDir::cleanPath(info.absoluteFilePath());
    Fill();
    emit Change();
}

void DirListBox::Refresh()
{
    // Does nothing when no folder has been shown or the folder has gone.
    if (!m_path.isEmpty() && QFileInfo(m_path).isDir())
        Fill();
}

void DirListBox::Fill()
{
    m_filling = true;
    clear();
    m_above.clear();
    QDir d(m_path);
    QStringList chain{m_path};
    // Climbs to the root, so "/home/ann" gives the chain "/", "/home", "/home/ann".
    while (d.cdUp())
        chain.prepend(d.absolutePath());
    m_above = chain;
    m_subfolders.clear();
    // Subfolders are sorted by name ignoring case; "." and ".." are left out.
    const QFileInfoList subs = QDir(m_path).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &s : subs)
        m_subfolders << s.absoluteFilePath();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    for (int i = 0; i < m_above.size(); ++i) {
        // The root row shows its whole path and the others their names, indented two spaces per
        // level; subfolders sit one level below the shown folder.
        const QString name = i == 0 ? m_above[i] : QFileInfo(m_above[i]).fileName();
        auto *item = new QListWidgetItem(open, QString(i * 2, QLatin1Char(' ')) + name);
        item->setData(Qt::UserRole, m_above[i]);
        addItem(item);
    }
    for (const QString &s : m_subfolders) {
        auto *item = new QListWidgetItem(closed, QString(int(m_above.size()) * 2, QLatin1Char(' ')) + QFileInfo(s).fileName());
        item->setData(Qt::UserRole, s);
        addItem(item);
    }
    // Makes the shown folder current, which is index -1.
    setCurrentRow(int(m_above.size()) - 1);
    m_filling = false;
}

// With a chain of three folders, List(0) is row 3, List(-1) row 2 (the shown folder) and List(-3)
// row 0 (the root).
int DirListBox::RowOf(int index) const { return int(m_above.size()) + index; }
int DirListBox::IndexOf(int row) const { return row - int(m_above.size()); }

QString DirListBox::List(int index) const
{
    const int row = RowOf(index);
    const QListWidgetItem *i = item(row);
    // An index with no row gives an empty string.
    return i ? i->data(Qt::UserRole).toString() : QString();
}

int DirListBox::ListIndex() const { return IndexOf(currentRow()); }

void DirListBox::SetListIndex(int index)
{
    const int row = RowOf(index);
    // Valid indexes run from minus the chain length up to ListCount - 1.
    if (row < 0 || row >= count())
        Raise(380, QStringLiteral("Invalid property value"));
    setCurrentRow(row);
}

} // namespace vb
