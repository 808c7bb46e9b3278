#include "fixture.h"

#include "core/page_footer.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/printer.h"
#include "platform/shell.h"

#include <QDir>
#include <algorithm>

using namespace QZ07_98;

namespace {

class PageFooterTest : public TessolinTest {
protected:
    // Prints the footer on a fresh page and returns its one text.
    static vb::PrintOp footer(int16_t withWebAddress)
    {
        vb::PrinterRecorder::Clear();
        vb::Printer().FontSize = 16;
        vb::Printer().FontBold = true;
        vb::Printer().Print(QStringLiteral("Page content"));
        PrintPageFooter(withWebAddress);
        vb::Printer().EndDoc();
        const auto &page = vb::PrinterRecorder::Docs().at(0).pages.at(0);
        EXPECT_EQ(page.size(), 2);
        return page.last();
    }
};

} // namespace

TEST_F(PageFooterTest, FooterEndsAQuarterInchInsideThePapersCorner)
{
    PrinterFontName = QStringLiteral("Times New Roman");
    ProgramTitle = QStringLiteral("Tessolin 2007");
    vb::PrinterDevice &p = vb::Printer();

    const vb::PrintOp plain = footer(0);
    EXPECT_EQ(plain.text, QStringLiteral("Tessolin 2007,  ") + MakerNotice);
    EXPECT_EQ(plain.fontName, PrinterFontName);
    EXPECT_DOUBLE_EQ(plain.fontSize, 8);
    EXPECT_FALSE(plain.bold);
    // The printer is left at 8 points: four digits before the right edge, and never nearer to it
    // or to the bottom than the quarter inch that many printers cannot print.
    const double digits = p.TextWidth(QStringLiteral("8888"));
    EXPECT_NEAR(plain.x2, 12240 - std::max(digits, vb::PrintableInset), 0.01);
    EXPECT_NEAR(plain.y2, 15840 - vb::PrintableInset, 0.01);
    EXPECT_NEAR(PageFooterTop(), plain.y1, 0.01);

    const vb::PrintOp web = footer(1);
    EXPECT_EQ(web.text, plain.text + QStringLiteral(" - ") + MakerWebAddress);
    EXPECT_LT(web.x1, plain.x1);             // longer, so it starts further left
    EXPECT_NEAR(web.x2, plain.x2, 0.01);     // and ends at the same place
    EXPECT_DOUBLE_EQ(p.FontSize, 8);
    EXPECT_FALSE(p.FontBold);

    // In landscape the footer follows the page's other edges.
    p.SetOrientation(vb::vbPRORLandscape);
    const vb::PrintOp wide = footer(0);
    EXPECT_NEAR(wide.x2, 15840 - std::max(digits, vb::PrintableInset), 0.01);
    EXPECT_NEAR(wide.y2, 12240 - vb::PrintableInset, 0.01);
}

TEST_F(PageFooterTest, WordProcessorHelpExplainsTheFileDialog)
{
    answerBoxes({vb::vbOK});
    ShowWordProcessorHelp();
    ASSERT_EQ(vb::BoxScript::Shown().size(), 1);
    const vb::ShownBox &box = vb::BoxScript::Shown().first();
    EXPECT_EQ(box.title, QStringLiteral("PATH TO WORD PROCESSOR"));
    EXPECT_EQ(box.icon, int(vb::vbInformation));
    EXPECT_EQ(box.buttons, int(vb::vbOKOnly));
    EXPECT_TRUE(box.text.startsWith(QStringLiteral("Please use the Drive and Folder lists")));
    EXPECT_TRUE(box.text.contains(QStringLiteral("'wpwin.exe')\n\nTo complete the process")));
}

TEST_F(PageFooterTest, QuickStartGuideOpensWithTheDesktopOrSaysItIsMissing)
{
    // Missing guide: the message names the file; nothing is opened.
    answerBoxes({vb::vbOK});
    OpenQuickStartGuide();
    EXPECT_TRUE(vb::ShellRecorder::Calls().isEmpty());
    EXPECT_EQ(ShellTaskId, 0.0f);
    ASSERT_EQ(shownBoxTitles(), QStringList{QStringLiteral("Can't find Quick Start")});
    EXPECT_EQ(shownBoxTexts().first(),
              QStringLiteral("Sorry, the file <<")
                  + QDir::toNativeSeparators(programFolder() + QStringLiteral("/Manuals/Tessolin Quick Start Guide.html"))
                  + QStringLiteral(">> is not available."));
    EXPECT_EQ(vb::BoxScript::Shown().first().icon, int(vb::vbCritical));

    // Present (name in another case, as copied from another machine): handed to the desktop as
    // a document, not as a command line.
    vb::BoxScript::ClearShown();
    QDir(programFolder()).mkpath(QStringLiteral("manuals"));
    writeBytes(programFolder() + QStringLiteral("/manuals/tessolin quick start guide.html"), "<html></html>");
    OpenQuickStartGuide();
    ASSERT_EQ(vb::ShellRecorder::Calls().size(), 1);
    const vb::ShellCall &call = vb::ShellRecorder::Calls().first();
    EXPECT_EQ(call.kind, vb::ShellCall::Open);
    EXPECT_TRUE(call.target.endsWith(QStringLiteral("/manuals/tessolin quick start guide.html")));
    EXPECT_TRUE(call.arguments.isEmpty());
    EXPECT_NE(ShellTaskId, 0.0f);
    EXPECT_TRUE(shownBoxTexts().isEmpty());
}
