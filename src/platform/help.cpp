// Opening the manual at a page and an anchor, and finding the place that F1 opens for a control.
#include "platform/help.h"

#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/shell.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QUrl>
#include <QWidget>

namespace vb {
namespace {

// Names of the dynamic properties that SetHelpPlace writes on widgets and ShowHelpFor reads while
// it climbs from a control to its window.
const char *const PageProperty = "HelpPage";
const char *const AnchorProperty = "HelpAnchor";
const char *const TopicProperty = "HelpContextID";

// True only when the contents page, after ResolveExistingPath, exists in the folder.
bool HasContents(const QString &folder)
{
    return FileExists(ResolveExistingPath(JoinPath(folder, QString::fromLatin1(ManualContentsPage))));
}

// The numbered topics the windows give their controls, and the manual's section for each.
struct TopicPlace {
    int topic;
    const char *page;
    const char *anchor;
};
// Searched in order by HelpTopicPlace, so the first matching entry wins; several topics share one
// section.
const TopicPlace Topics[] = {
    {30, "start.html", "open-class"},       {500, "start.html", "new-class"},
    {560, "start.html", "welcome"},         {50, "classlist.html", "description"},
    {510, "classlist.html", "description"}, {60, "classlist.html", "class-list"},
    {520, "classlist.html", "class-list"},  {80, "marksets.html", "new-mark-set"},
    {530, "marksets.html", "new-mark-set"}, {100, "marksets.html", "options"},
};

} // namespace

QString ManualFolder()
{
    // A "Manuals" folder placed in the program folder wins, whatever it holds.
    const QString own = JoinPath(ProgramFolder(), QStringLiteral("Manuals"));
    // The program folder's "Manuals" wins as soon as the folder exists, even without a contents
    // page, and it is also the answer when there is no application object to ask for the program
    // file's folder.
    if (FolderExists(ResolveExistingPath(own)) || !QCoreApplication::instance())
        return ResolveExistingPath(own);
    const QString installed = JoinPath(QCoreApplication::applicationDirPath(), QStringLiteral("Manuals"));
    // The installed folder is taken only when it holds the contents page; otherwise the own path
    // comes back even if missing, so OpenManualAt reports it.
    return HasContents(installed) ? installed : own;
}

bool ManualPresent() { return HasContents(ManualFolder()); }

bool OpenManualAt(const QString &page, const QString &anchor)
{
    const QString path = ResolveExistingPath(JoinPath(ManualFolder(), page));
    if (!FileExists(path)) {
        MsgBox(QStringLiteral("Sorry, the file <<") + ShownPath(path) + QStringLiteral(">> is not available."),
               vbCritical, QStringLiteral("Can't find Manual"));
        return false;
    }
    // An absolute local path makes a file URL; the anchor becomes its fragment.
    QUrl url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    if (!anchor.isEmpty())
        url.setFragment(anchor);
    // Fully encoded, so spaces and other characters in the path reach the browser percent-encoded.
    if (OpenWithDesktop(url.toString(QUrl::FullyEncoded)))
        return true;
    MsgBox(QStringLiteral("Sorry, the manual <<") + ShownPath(path) + QStringLiteral(">> could not be opened.") +
               QStringLiteral("\n\n") +
               QStringLiteral("Please check that a web browser is installed and set as the default one."),
           vbCritical, QStringLiteral("Can't open Manual"));
    return false;
}

void SetHelpPlace(QWidget *w, const QString &page, const QString &anchor)
{
    w->setProperty(PageProperty, page);
    w->setProperty(AnchorProperty, anchor);
}

void SetHelpPlaceAs(QWidget *w, const QWidget *from)
{
    const QString page = from->property(PageProperty).toString();
    // An empty page means the source has no place, and its anchor is then not copied either.
    if (!page.isEmpty())
        SetHelpPlace(w, page, from->property(AnchorProperty).toString());
}

void HelpTopicPlace(int topic, QString *page, QString *anchor)
{
    for (const TopicPlace &t : Topics) {
        if (t.topic == topic) {
            *page = QString::fromLatin1(t.page);
            *anchor = QString::fromLatin1(t.anchor);
            return;
        }
    }
    *page = QString::fromLatin1(ManualContentsPage);
    // An unknown topic also clears any anchor the caller passed in.
    anchor->clear();
}

bool ShowHelpFor(const QWidget *w)
{
    // Each widget is checked and then its parent, and the loop stops after the window itself. A
    // nearer widget's topic therefore beats a page set on an outer one.
    for (; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        const QString page = w->property(PageProperty).toString();
        if (!page.isEmpty())
            return OpenManualAt(page, w->property(AnchorProperty).toString());
        // A missing or non-numeric property reads as 0 and is skipped, like any topic of 0 or
        // below.
        if (const int topic = w->property(TopicProperty).toInt(); topic > 0) {
            QString topicPage, anchor;
            HelpTopicPlace(topic, &topicPage, &anchor);
            return OpenManualAt(topicPage, anchor);
        }
    }
    return OpenManualAt(QString::fromLatin1(ManualContentsPage));
}

} // namespace vb
