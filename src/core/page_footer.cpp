/*
 * Builds the footer line printed at the bottom of pages and hosts small shell helpers: the
 * explanation shown before the word processor is picked, starting the word processor on a file,
 * and opening manuals or web pages with the desktop's handler. PageFooterTop measures where the
 * footer starts, with the footer font set only for the measurement, so that pages can stop
 * printing above it. PrintPageFooter sets that same font and draws PageFooterText at that height,
 * right-aligned. Each opener shows its own box when it fails and returns whether it succeeded.
 */
#include "core/page_footer.h"

#include "core/class_tables.h"
#include "core/companions.h"
#include "core/program_config.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/printer.h"
#include "platform/shell.h"
#include "platform/vberror.h"

#include <QDir>

#include <algorithm>

namespace QZ07_98 {

const QString MakerName = QStringLiteral("Pellux Software");
const QString MakerNotice = QStringLiteral("a Pellux Software gradebook");
const QString MakerWebAddress = QStringLiteral("www.pellux.example");

namespace {

// PDF printouts go into the data folder ("Printouts" under DataRoot), the program folder while
// no data folder is known.
const bool PrintoutsInDataFolder = [] {
    // The lambda reads DataRoot at each call, so a data folder that becomes known after start-up
    // is still used for printouts.
    vb::SetPrintoutFolderProvider([] { return DataRoot; });
    return true;
}();

} // namespace

QString PageFooterText(int16_t withWebAddress)
{
    // Program title, two spaces and the notice; only withWebAddress equal to 1 appends " - " and
    // the address, while any other value, 2 included, leaves it off.
    QString text = ProgramTitle + QStringLiteral(",  ") + MakerNotice;
    if (withWebAddress == 1)
        text += QStringLiteral(" - ") + MakerWebAddress;
    return text;
}

double PageFooterTop()
{
    vb::PrinterDevice &printer = vb::Printer();
    const double size = printer.FontSize;
    const bool bold = printer.FontBold;
    const QString name = printer.FontName;
    printer.FontName = PrinterFontName;
    printer.FontSize = 8;
    printer.FontBold = false;
    // Bottom of the scale area less one 8-point line and the printable inset; with ScaleTop 0,
    // ScaleHeight 1000, text height 12 and inset 25, the top is 963.
    const double top = printer.ScaleTop + printer.ScaleHeight - printer.TextHeight(QStringLiteral("M")) - vb::PrintableInset;
    printer.FontName = name;
    printer.FontSize = size;
    printer.FontBold = bold;
    return top;
}

void PrintPageFooter(int16_t withWebAddress)
{
    (void)PrintoutsInDataFolder;
    vb::PrinterDevice &printer = vb::Printer();
    printer.FontSize = 12;
    printer.FontBold = false;
    printer.FontName = PrinterFontName;
    printer.FontSize = 8;
    // The line ends a quarter inch inside the paper's corner at the least, where every printer
    // still prints it.
    const QString text = PageFooterText(withWebAddress);
    printer.CurrentY = PageFooterTop();
    // The gap after the text is the width of "8888" unless the inset is wider; with text 300,
    // "8888" adding 20 and inset 25, max(320, 325) places the text at the right edge less 325.
    printer.CurrentX = printer.ScaleLeft + printer.ScaleWidth
                       - std::max(printer.TextWidth(text + QStringLiteral("8888")), printer.TextWidth(text) + vb::PrintableInset);
    printer.Print(text);
}

void ShowWordProcessorHelp()
{
    vb::MsgBox(QStringLiteral("Please use the Drive and Folder lists shown in the next dialog box to "
                              "find your word processor. You're looking for the name of its EXE "
                              "file. (eg. Word is likely 'winword.exe', WordPerfect 'wpwin.exe')")
                   + QStringLiteral("\n\n")
                   + QStringLiteral("To complete the process, click on the appropriate EXE file to "
                                    "place its name in the 'File Name' box."),
               vb::vbInformation | vb::vbOKOnly, QStringLiteral("PATH TO WORD PROCESSOR"));
}

bool StartWordProcessorOn(const QString &file, const QString &shownFile, const QString &title)
{
    try {
        vb::StartProgram(WordProcessorPath, {file});
    } catch (const vb::VbError &) {
        vb::MsgBox(QStringLiteral("The path '") + WordProcessorPath +
                       QStringLiteral("' to your word processor is invalid.\n\n") +
                       QStringLiteral("However, you may manually load the file '") + shownFile +
                       QStringLiteral("' into a word processor for checking."),
                   vb::vbCritical, title);
        return false;
    }
    return true;
}

QString QuickStartGuidePath()
{
    return ManualPath(QuickStartManual);
}

bool OpenProgramDocument(const QString &path, const QString &title)
{
    // The path is normalised and resolved before the check; when the file does not exist,
    // OpenWithDesktop is never called.
    const QString found = vb::ResolveExistingPath(vb::NormalPath(path));
    // A document is handed to the desktop's handler as a document, never through a command line.
    const bool opened = vb::FileExists(found) && vb::OpenWithDesktop(found);
    if (!opened)
        vb::MsgBox(QStringLiteral("Sorry, the file <<") + vb::ShownPath(path) + QStringLiteral(">> is not available."),
                   vb::vbCritical, title);
    return opened;
}

bool OpenWebPage(const QString &address)
{
    const bool opened = vb::OpenWithDesktop(address);
    if (!opened)
        vb::MsgBox(QStringLiteral("Sorry, the web page <<") + address + QStringLiteral(">> could not be opened.") +
                       QStringLiteral("\n\n") +
                       QStringLiteral("Please check that a web browser is installed and set as the default one."),
                   vb::vbCritical, QStringLiteral("Can't open web page"));
    return opened;
}

void OpenQuickStartGuide()
{
    // ShellTaskId becomes 1 when the guide opened and 0 otherwise.
    ShellTaskId = OpenProgramDocument(QuickStartGuidePath(), QStringLiteral("Can't find Quick Start")) ? 1 : 0;
}

} // namespace QZ07_98
