#pragma once
// The program's manual: HTML pages in a "Manuals" folder beside the program, opened with the
// desktop's browser at a page and an anchor. Help buttons, the Help menu and F1 all open it here.
#include <QString>

class QWidget;

namespace vb {

// The manual's contents page, the page the Help menu's "Contents" and a window without a place
// of its own open.
inline constexpr const char *ManualContentsPage = "index.html";

// The folder that holds the manual: the program folder's "Manuals" folder when it has the contents
// page, else the "Manuals" folder beside the program file, where the build installs it.
QString ManualFolder();
// True when the manual's contents page is there.
bool ManualPresent();
// Opens a page of the manual at an anchor (no anchor: the top of the page). When the page is
// missing or nothing can show it, a box titled "Can't find Manual" says so and the result is false.
bool OpenManualAt(const QString &page, const QString &anchor = QString());

// The place of the manual that F1 opens in this control or window and in the controls inside it.
void SetHelpPlace(QWidget *w, const QString &page, const QString &anchor);
// Gives a control the place another control has of its own (a page's button its page's); nothing
// when that one has none.
void SetHelpPlaceAs(QWidget *w, const QWidget *from);
// The page and anchor of a numbered help topic ("HelpContextID"); an unknown topic gives the
// contents page with no anchor.
void HelpTopicPlace(int topic, QString *page, QString *anchor);
// Opens the manual at the place of a control: the nearest place or numbered topic found on the
// control, its containers or its window; the contents page when none has one.
bool ShowHelpFor(const QWidget *w);

} // namespace vb
