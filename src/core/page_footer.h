#pragma once
// The line that ends every printed page, and the small helpers of the shell: the explanation shown
// before the word processor is picked, the quick-start guide, the manuals and web pages.
#include <QString>
#include <cstdint>

namespace QZ07_98 {

// The maker's notice that follows the program title in the footer, and the web address that
// withWebAddress = 1 adds.
extern const QString MakerName;
extern const QString MakerNotice;
extern const QString MakerWebAddress;

// Draws the footer on the current printer page: 8 points in PrinterFontName, right-aligned the
// width of "8888" before the right edge and ending a quarter inch above the page's bottom edge,
// both a quarter inch inside the paper at the least. Leaves the printer at 8 points, bold off.
void PrintPageFooter(int16_t withWebAddress);
// The top of the footer's line on the current printer page, the font in force left as it was:
// what a page prints above it stays clear of it.
double PageFooterTop();
// The footer's text.
QString PageFooterText(int16_t withWebAddress);

// The information box shown before the file dialog in which the word processor is picked.
void ShowWordProcessorHelp();
// Starts WordProcessorPath with the file as its one argument (no command line is built from
// text). When it cannot be started: "The path '<program>' to your word processor is invalid." and
// "However, you may manually load the file '<shownFile>' into a word processor for checking.",
// titled `title`, both paths as they are, and the result is false.
bool StartWordProcessorOn(const QString &file, const QString &shownFile, const QString &title);

// Opens the quick-start guide of the program folder's "Manuals" folder with the desktop's
// handler; tells the user when it is missing or cannot be opened.
void OpenQuickStartGuide();
// Opens a document of the program folder (a manual) with the desktop's handler. When it is
// missing or nothing takes it, a box titled `title` says so. True when it was opened.
bool OpenProgramDocument(const QString &path, const QString &title);
// Opens a web address with the desktop's browser; when none takes it, a box says so. True when
// it was opened.
bool OpenWebPage(const QString &address);
// The guide's path.
QString QuickStartGuidePath();

} // namespace QZ07_98
