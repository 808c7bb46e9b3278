/*
 * Tests the printer emulation: a PrinterDevice keeps its own position, font and scale in twips,
 * and each ended document becomes a PrintedDoc of pages of PrintOps. SetUp installs two recording
 * printers, so PrinterRecorder::Docs() gathers every document that EndDoc finishes, and most tests
 * check only the last one. The device after the recorders is the PDF printer; its pages are held
 * until a PrintCommand ends or the program runs its event loop, and then one file is written into
 * the Printouts folder under the folder the provider returns. PageOntoPrintable is tested on its
 * own, as the transform from a whole-paper page into a printer's margins.
 */
#include "fixture.h"

#include "platform/msgbox.h"
#include "platform/printer.h"
#include "platform/runtime.h"
#include "platform/vberror.h"

#include <QDir>
#include <QEventLoop>
#include <QTimer>
#include <QRegularExpression>
#include <cmath>

using namespace vb;

namespace {

class PrinterTest : public TessolinTest {
protected:
    void SetUp() override
    {
        TessolinTest::SetUp();
        // The two names become printers 0 and 1, and printer 0 is current, so every test starts on
        // "Laser A".
        UseRecordingPrinters({QStringLiteral("Laser A"), QStringLiteral("Inkjet B")});
    }
    static const PrintedDoc &lastDoc()
    {
        // An empty list is reported as a test failure before last() reads it.
        EXPECT_FALSE(PrinterRecorder::Docs().isEmpty());
        return PrinterRecorder::Docs().last();
    }
    // Pixels with ink on them.
    static int darkPixels(const QImage &img, const QRect &r)
    {
        int n = 0;
        // Both bounds are inclusive, because QRect's bottom() and right() are the last row and
        // column, so a 124 by 124 rect counts 124 * 124 pixels.
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (qGray(img.pixel(x, y)) < 240)
                    ++n;
        return n;
    }
};

} // namespace

TEST_F(PrinterTest, PrintMovesThePositionAlongTheLineOrToTheNextLine)
{
    PrinterDevice &p = Printer();
    p.FontName = QStringLiteral("Arial");
    p.FontSize = 10;
    p.CurrentX = 1000;
    p.CurrentY = 2000;
    const double w = p.TextWidth(QStringLiteral("Name: "));
    const double h = p.TextHeight(QStringLiteral("M"));
    // Passing false keeps the position on the line, so the next text starts where this one ended,
    // at 1000 + w.
    p.Print(QStringLiteral("Name: "), false);
    EXPECT_DOUBLE_EQ(p.CurrentX, 1000 + w);
    EXPECT_DOUBLE_EQ(p.CurrentY, 2000);
    p.Print(QStringLiteral("Smith"));
    EXPECT_DOUBLE_EQ(p.CurrentX, 0);
    EXPECT_DOUBLE_EQ(p.CurrentY, 2000 + h);
    // Five Print calls record only four ops: this empty line draws nothing and only adds h to
    // CurrentY.
    p.Print(); // an empty line only moves down
    EXPECT_DOUBLE_EQ(p.CurrentY, 2000 + 2 * h);
    p.CurrentX = 500;
    // The text is split at the line break: "one" is drawn at x 500 and y 2000 + 2h, and "two" at x
    // 0 and y 2000 + 3h.
    p.Print(QStringLiteral("one\r\ntwo"));
    p.EndDoc();

    const PrintPage &page = lastDoc().pages.at(0);
    ASSERT_EQ(page.size(), 4);
    EXPECT_EQ(page[0].text, QStringLiteral("Name: "));
    EXPECT_DOUBLE_EQ(page[0].x1, 1000);
    EXPECT_DOUBLE_EQ(page[0].y1, 2000);
    EXPECT_EQ(page[1].text, QStringLiteral("Smith"));
    EXPECT_DOUBLE_EQ(page[1].x1, 1000 + w);
    EXPECT_DOUBLE_EQ(page[2].x1, 500);                 // first line at the position
    EXPECT_DOUBLE_EQ(page[3].x1, 0);                   // the next one at the left edge
    EXPECT_DOUBLE_EQ(page[3].y1, 2000 + 3 * h);
}

TEST_F(PrinterTest, TextIsMeasuredWithTheStandInFontsInTwips)
{
    PrinterDevice &p = Printer();
    p.FontSize = 10;
    p.FontName = QStringLiteral("Arial");
    // Arial's digits are 0.556 em wide: four of them at 10 points (200 twips) are 445 twips.
    EXPECT_NEAR(p.TextWidth(QStringLiteral("8888")), 444.8, 1.0);
    const double arialHeight = p.TextHeight(QStringLiteral("M"));
    // The tolerance allows for small differences in line spacing between the fonts that stand in
    // for Arial.
    EXPECT_NEAR(arialHeight, 223, 8);
    p.FontName = QStringLiteral("Liberation Sans");
    EXPECT_NEAR(p.TextWidth(QStringLiteral("8888")), 444.8, 1.0);
    // Multi-line text: the widest line and the height of all lines.
    EXPECT_DOUBLE_EQ(p.TextWidth(QStringLiteral("ab\r\nabcd\r\nabc")), p.TextWidth(QStringLiteral("abcd")));
    EXPECT_DOUBLE_EQ(p.TextHeight(QStringLiteral("a\nb\nc")), 3 * p.TextHeight(QStringLiteral("a")));
    // Size, weight and family change the measure.
    const double regular = p.TextWidth(QStringLiteral("Student Report"));
    p.FontBold = true;
    EXPECT_GT(p.TextWidth(QStringLiteral("Student Report")), regular);
    p.FontBold = false;
    p.FontSize = 20;
    EXPECT_NEAR(p.TextWidth(QStringLiteral("Student Report")), 2 * regular, 1.0);
    p.FontSize = 10;
    p.FontName = QStringLiteral("Courier New");
    // Courier New is monospaced, so narrow and wide letters give the same width.
    EXPECT_DOUBLE_EQ(p.TextWidth(QStringLiteral("iiii")), p.TextWidth(QStringLiteral("MMMM")));
    // A font the system lacks is drawn and measured in the default stand-in.
    EXPECT_FALSE(PrinterFontAvailable(QStringLiteral("No Such Font 123")));
    EXPECT_TRUE(PrinterFontAvailable(QStringLiteral("Times New Roman")));
    p.FontName = QStringLiteral("No Such Font 123");
    EXPECT_NEAR(p.TextWidth(QStringLiteral("8888")), 444.8, 1.0);
}

TEST_F(PrinterTest, LinesAndBoxesRecordTheirFormAndLeaveThePositionAtTheirEnd)
{
    PrinterDevice &p = Printer();
    p.DrawWidth = 5;
    p.DrawStyle = vbDot;
    p.Line(432, 1000, 11808, 1000);
    EXPECT_DOUBLE_EQ(p.CurrentX, 11808);
    EXPECT_DOUBLE_EQ(p.CurrentY, 1000);
    // LineTo starts at the position the previous Line left, so its recorded y1 is 1000.
    p.LineTo(11808, 3000);
    p.FillStyle = vbDiagonalCross;
    p.Line(1000, 4000, 2000, 5000, LineForm::Box);
    // A filled box still records the current FillStyle; only the filled flag tells the two boxes
    // apart.
    p.Line(3000, 4000, 4000, 5000, LineForm::BoxFilled);
    EXPECT_DOUBLE_EQ(p.CurrentX, 4000);
    EXPECT_DOUBLE_EQ(p.CurrentY, 5000);
    p.EndDoc();

    const PrintPage &page = lastDoc().pages.at(0);
    ASSERT_EQ(page.size(), 4);
    EXPECT_EQ(page[0].kind, PrintOp::Line);
    EXPECT_EQ(page[0].drawWidth, 5);
    EXPECT_EQ(page[0].drawStyle, int(vbDot));
    EXPECT_EQ(page[1].kind, PrintOp::Line);
    EXPECT_DOUBLE_EQ(page[1].y1, 1000);
    EXPECT_DOUBLE_EQ(page[1].y2, 3000);
    EXPECT_EQ(page[2].kind, PrintOp::Box);
    EXPECT_FALSE(page[2].filled);
    EXPECT_EQ(page[2].fillStyle, int(vbDiagonalCross));
    EXPECT_TRUE(page[3].filled);
}

TEST_F(PrinterTest, BoxesAreDrawnFilledHatchedOrEmpty)
{
    PrinterDevice &p = Printer();
    p.Line(1440, 1440, 2880, 2880, LineForm::BoxFilled);
    p.FillStyle = vbDiagonalCross;
    p.Line(4320, 1440, 5760, 2880, LineForm::Box);
    p.FillStyle = vbFSTransparent;
    p.Line(7200, 1440, 8640, 2880, LineForm::Box);
    p.EndDoc();

    // At 144 dpi a pixel is 10 twips, so the first box, from 1440 to 2880 twips, covers pixels 144
    // to 288.
    const QImage img = RenderPrintPage(lastDoc(), 0, 144); // 10 twips per pixel
    // The rect starts 10 pixels inside the box's left and top edges and spans 124 pixels, so it
    // stops 10 pixels short of the far edges and the outline is never counted.
    const auto inside = [](int left) { return QRect(left / 10 + 10, 154, 124, 124); };
    const int area = 124 * 124;
    EXPECT_EQ(darkPixels(img, inside(1440)), area);
    // At the device's own resolution the hatch is a grid of one-pixel lines, 8 pixels apart.
    const QImage fine = RenderPrintPage(lastDoc(), 0, 600, QRectF(4320, 1440, 1440, 1440));
    const int hatched = darkPixels(fine, QRect(50, 50, 500, 500));
    EXPECT_GT(hatched, 500 * 500 / 8);
    EXPECT_LT(hatched, 500 * 500 / 2);
    EXPECT_EQ(darkPixels(img, inside(7200)), 0);
    // Rows 142 to 145 straddle row 144, where the transparent box's top edge at 1440 twips lands;
    // x 720 to 863 is its width.
    EXPECT_GT(darkPixels(img, QRect(720, 142, 144, 4)), 100); // the empty box's top edge
}

TEST_F(PrinterTest, PagesAndDocumentsEndAsThePlatformEndsThem)
{
    PrinterDevice &p = Printer();
    // With nothing drawn no document is recorded at all, so Docs() stays empty.
    p.EndDoc(); // nothing drawn: nothing printed
    EXPECT_TRUE(PrinterRecorder::Docs().isEmpty());

    p.Print(QStringLiteral("page 1"));
    EXPECT_EQ(p.Page(), 1);
    p.NewPage();
    EXPECT_EQ(p.Page(), 2);
    EXPECT_DOUBLE_EQ(p.CurrentY, 0);
    p.Print(QStringLiteral("page 2"));
    p.NewPage();
    // The page opened by this NewPage has nothing on it, so EndDoc drops it and the document has
    // two pages.
    p.EndDoc(); // no blank page after the last NewPage
    ASSERT_EQ(PrinterRecorder::Docs().size(), 1);
    EXPECT_EQ(lastDoc().pages.size(), 2);
    EXPECT_EQ(lastDoc().deviceName, QStringLiteral("Laser A"));

    p.Print(QStringLiteral("thrown away"));
    // KillDoc throws away the open document, so the EndDoc after it records nothing and the count
    // stays at one.
    p.KillDoc();
    p.EndDoc();
    EXPECT_EQ(PrinterRecorder::Docs().size(), 1);

    // A NewPage before any drawing ends an empty first page, and that page is kept, unlike an
    // empty last page.
    p.NewPage(); // a page ended before anything was drawn stays blank
    p.Print(QStringLiteral("second page"));
    p.EndDoc();
    ASSERT_EQ(PrinterRecorder::Docs().size(), 2);
    EXPECT_EQ(lastDoc().pages.size(), 2);
    EXPECT_TRUE(lastDoc().pages[0].isEmpty());
}

TEST_F(PrinterTest, TextRunningPastTheBottomGoesToTheTopMarginOfANewPage)
{
    PrinterDevice &p = Printer();
    const double h = p.TextHeight(QStringLiteral("M"));
    p.CurrentY = 15840 - 2.5 * h;
    for (int i = 1; i <= 3; ++i) {
        p.CurrentX = 720;
        p.Print(QStringLiteral("line %1").arg(i));
    }
    EXPECT_EQ(p.Page(), 2);
    // The moved line is drawn at the top margin, and the position then sits one line below it.
    EXPECT_DOUBLE_EQ(p.CurrentY, PrintableInset + h);
    p.EndDoc();
    ASSERT_EQ(lastDoc().pages.size(), 2);
    EXPECT_EQ(lastDoc().pages[0].size(), 2);
    const PrintOp &moved = lastDoc().pages[1].at(0);
    EXPECT_EQ(moved.text, QStringLiteral("line 3"));
    EXPECT_DOUBLE_EQ(moved.x1, 720);
    EXPECT_DOUBLE_EQ(moved.y1, PrintableInset);

    // Alone on its page, a text placed too low stays where it was put.
    p.CurrentY = 15800;
    p.Print(QStringLiteral("low"));
    p.EndDoc();
    EXPECT_EQ(lastDoc().pages.size(), 1);

    // A landscape page ends at the paper's width.
    p.SetOrientation(vbPRORLandscape);
    // Landscape paper is 12240 twips high: "last" ends half a line above the bottom, so "over"
    // goes to a second page.
    p.CurrentY = 12240 - 1.5 * h;
    p.Print(QStringLiteral("last"));
    p.Print(QStringLiteral("over"));
    p.EndDoc();
    ASSERT_EQ(lastDoc().pages.size(), 2);
    EXPECT_DOUBLE_EQ(lastDoc().pages[1].at(0).y1, PrintableInset);
}

TEST_F(PrinterTest, OrientationTurnsThePageAndResetsTheScale)
{
    PrinterDevice &p = Printer();
    EXPECT_EQ(p.Orientation(), vbPRORPortrait);
    // Letter paper in twips: 8.5 by 11 inches at 1440 twips per inch.
    EXPECT_DOUBLE_EQ(p.Width(), 12240);
    EXPECT_DOUBLE_EQ(p.Height(), 15840);
    EXPECT_DOUBLE_EQ(p.ScaleWidth, 12240);
    p.SetOrientation(vbPRORLandscape);
    EXPECT_DOUBLE_EQ(p.Width(), 15840);
    EXPECT_DOUBLE_EQ(p.Height(), 12240);
    EXPECT_DOUBLE_EQ(p.ScaleHeight, 12240);
    // Any orientation other than portrait or landscape raises a VbError, and the test expects
    // number 380.
    try {
        p.SetOrientation(3);
        FAIL() << "orientation 3 accepted";
    } catch (const VbError &e) {
        EXPECT_EQ(e.number(), 380);
    }
    p.Print(QStringLiteral("wide"));
    p.EndDoc();
    EXPECT_EQ(lastDoc().orientation, vbPRORLandscape);
    EXPECT_DOUBLE_EQ(lastDoc().width, 15840);

    // A user scale maps onto the whole page.
    p.ScaleWidth = 100;
    p.ScaleHeight = 100;
    // With a 100 by 100 scale on the 15840 by 12240 landscape page, x 50 maps to 7920 twips and y
    // 100 maps to 12240, as checked below.
    p.Line(50, 50, 100, 100);
    // Widths come back in user units: 444.8 twips * 100 / 15840 is about 2.81.
    EXPECT_NEAR(p.TextWidth(QStringLiteral("8888")), 444.8 * 100 / 15840, 0.01);
    p.EndDoc();
    const PrintOp &line = lastDoc().pages[0][0];
    EXPECT_DOUBLE_EQ(line.x1, 7920);
    EXPECT_DOUBLE_EQ(line.y2, 12240);
}

// A page drawn for the whole paper, mapped onto a printer that prints only inside its margins:
// the whole page lands inside the printable area, kept in proportion and centred in it.
TEST(PageOntoPrintable, ScalesThePageIntoThePrintableAreaKeepingItsProportion)
{
    struct Case {
        double width, height;
        QRectF printable;
    };
    const Case cases[] = {
        {12240, 15840, {360, 360, 11520, 15120}},  // Letter, a quarter inch all round
        {11906, 16838, {360, 360, 11186, 16118}},  // A4
        {15840, 12240, {200, 500, 15240, 11300}},  // landscape, uneven margins
        {12240, 15840, {0, 0, 12240, 7920}},       // half the paper's height
    };
    // The last case, 12240 by 15840 into 12240 by 7920, scales by min(1, 0.5) = 0.5 to give a 6120
    // by 7920 page, centred with 3060 twips on each side.
    for (const Case &c : cases) {
        const QTransform t = PageOntoPrintable(c.width, c.height, c.printable);
        const QRectF page = t.mapRect(QRectF(0, 0, c.width, c.height));
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        EXPECT_TRUE(c.printable.adjusted(-0.01, -0.01, 0.01, 0.01).contains(page));
        EXPECT_NEAR(page.width() / page.height(), c.width / c.height, 1e-9);
        // Fits one way exactly, centred the other.
        EXPECT_TRUE(std::abs(page.width() - c.printable.width()) < 0.01 || std::abs(page.height() - c.printable.height()) < 0.01);
        EXPECT_NEAR(page.center().x(), c.printable.center().x(), 0.01);
        EXPECT_NEAR(page.center().y(), c.printable.center().y(), 0.01);
    }
    // A device that prints on the whole paper (PDF, or no margins known) keeps the page as drawn.
    EXPECT_TRUE(PageOntoPrintable(12240, 15840, QRectF()).isIdentity());
    EXPECT_TRUE(PageOntoPrintable(12240, 15840, QRectF(0, 0, 12240, 15840)).isIdentity());
}

TEST_F(PrinterTest, TheRecordersPaperAndPrintableAreaGoWithEveryDocument)
{
    PrinterDevice &p = Printer();
    // A4 in twips with a 360-twip margin; the device's size and scale follow at once, before
    // anything is printed.
    PrinterRecorder::SetPaper(11906, 16838, 360);
    EXPECT_DOUBLE_EQ(p.Width(), 11906);
    EXPECT_DOUBLE_EQ(p.ScaleHeight, 16838);
    p.Print(QStringLiteral("A4"));
    p.EndDoc();
    EXPECT_DOUBLE_EQ(lastDoc().height, 16838);
    EXPECT_EQ(lastDoc().printable, QRectF(360, 360, 11906 - 720, 16838 - 720));
    // Landscape turns the area with the paper.
    p.SetOrientation(vbPRORLandscape);
    p.Print(QStringLiteral("A4 across"));
    p.EndDoc();
    EXPECT_DOUBLE_EQ(lastDoc().width, 16838);
    EXPECT_EQ(lastDoc().printable, QRectF(360, 360, 16838 - 720, 11906 - 720));
    // Choosing the recorders again gives Letter printed whole.
    UseRecordingPrinters();
    p.Print(QStringLiteral("Letter"));
    p.EndDoc();
    EXPECT_DOUBLE_EQ(lastDoc().width, 12240);
    EXPECT_TRUE(lastDoc().printable.isEmpty());
}

TEST_F(PrinterTest, TheCollectionListsThePrintersWithThePdfPrinterLast)
{
    // The two recorders plus the PDF printer, which always comes after them.
    ASSERT_EQ(PrinterCount(), 3);
    EXPECT_EQ(PrinterDeviceName(0), QStringLiteral("Laser A"));
    EXPECT_EQ(PrinterDeviceName(1), QStringLiteral("Inkjet B"));
    EXPECT_EQ(PrinterDeviceName(2), PdfPrinterName());
    EXPECT_EQ(CurrentPrinterIndex(), 0);

    Printer().SetOrientation(vbPRORLandscape);
    Printer().FontSize = 14;
    // Switching printers gives a new device, so the landscape orientation and 14-point font set
    // above do not carry over.
    SetCurrentPrinter(1);
    EXPECT_EQ(Printer().DeviceName(), QStringLiteral("Inkjet B"));
    EXPECT_EQ(CurrentPrinterIndex(), 1);
    EXPECT_EQ(Printer().Orientation(), vbPRORPortrait); // a new device starts with its defaults
    EXPECT_DOUBLE_EQ(Printer().FontSize, 10);
    // Index 3 is one past the last printer and -1 is below the first; both raise a VbError.
    EXPECT_THROW(SetCurrentPrinter(3), VbError);
    EXPECT_THROW(PrinterDeviceName(-1), VbError);
}

TEST_F(PrinterTest, OnePrintCommandGivesOnePdfFileInThePrintoutsFolder)
{
    // Only the PDF printer uses this provider; it names the folder under which Printouts is
    // created.
    SetPrintoutFolderProvider([this] { return dataFolder(); });
    SetCurrentPrinter(2);
    answerBoxes({vbOK});
    {
        // The command's caption names the file: the "&" is dropped, giving "Print List" followed
        // by a timestamp.
        PrintCommand command(QStringLiteral("Print &List"));
        for (int page = 1; page <= 2; ++page) {
            Printer().Print(QStringLiteral("Class list page %1").arg(page));
            Printer().EndDoc(); // every page is its own job
        }
        // An EndDoc inside a command does not write the file; both jobs go into one PDF when the
        // command goes out of scope.
        EXPECT_TRUE(PdfFilesWritten().isEmpty()); // written when the command ends
    }
    ASSERT_EQ(PdfFilesWritten().size(), 1);
    const QString path = PdfFilesWritten().first();
    EXPECT_EQ(QFileInfo(path).absolutePath(), QDir(dataFolder()).filePath(QStringLiteral("Printouts")));
    EXPECT_EQ(QFileInfo(path).fileName(), QStringLiteral("Print List 2006-10-16 09.30.00.pdf"));
    const QByteArray pdf = readBytes(path);
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    // The pattern counts page objects and skips the "/Pages" tree node, so two jobs give exactly
    // two pages.
    EXPECT_EQ(QString::fromLatin1(pdf).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))), 2);
    ASSERT_EQ(shownBoxTitles(), QStringList{QStringLiteral("PRINTOUT SAVED")});
    EXPECT_TRUE(shownBoxTexts().first().endsWith(QDir::toNativeSeparators(path)));

    // A second command at the same time does not overwrite the first file.
    answerBoxes({vbOK});
    {
        PrintCommand command(QStringLiteral("Print &List"));
        Printer().Print(QStringLiteral("again"));
        Printer().EndDoc();
    }
    ASSERT_EQ(PdfFilesWritten().size(), 2);
    EXPECT_EQ(QFileInfo(PdfFilesWritten().last()).fileName(),
              QStringLiteral("Print List 2006-10-16 09.30.00 (2).pdf"));
    // Clears the provider so that later tests do not write into this test's data folder.
    SetPrintoutFolderProvider({});
}

TEST_F(PrinterTest, PagesPrintedOutsideACommandGoIntoOneFileWhenTheProgramWaits)
{
    SetPrintoutFolderProvider([this] { return dataFolder(); });
    SetCurrentPrinter(2);
    Printer().Print(QStringLiteral("page one"));
    Printer().EndDoc();
    // DoEvents between pages, as done when repainting a progress caption, does not flush the pages
    // to a file.
    DoEvents(); // repainting a progress caption between pages does not end the printout
    Printer().SetOrientation(vbPRORLandscape);
    Printer().Print(QStringLiteral("page two, landscape"));
    Printer().EndDoc();
    EXPECT_TRUE(PdfFilesWritten().isEmpty());

    answerBoxes({vbOK});
    // Running the event loop for 100 ms lets the pending printout end, so the two pages are
    // written to one file.
    QEventLoop loop;
    QTimer::singleShot(100, &loop, &QEventLoop::quit);
    loop.exec();
    ASSERT_EQ(PdfFilesWritten().size(), 1);
    const QString pdf = QString::fromLatin1(readBytes(PdfFilesWritten().first()));
    EXPECT_EQ(pdf.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))), 2);
    // Letter is 612 by 792 points (12240 and 15840 twips divided by 20); finding both boxes shows
    // that each page keeps its own orientation.
    EXPECT_TRUE(pdf.contains(QRegularExpression(QStringLiteral("/MediaBox \\[0 0 612[.0]* 792[.0]*\\]"))));
    EXPECT_TRUE(pdf.contains(QRegularExpression(QStringLiteral("/MediaBox \\[0 0 792[.0]* 612[.0]*\\]"))));
    // Pages printed without a PrintCommand have no caption, so the file name starts with "Printout
    // ".
    EXPECT_TRUE(QFileInfo(PdfFilesWritten().first()).fileName().startsWith(QStringLiteral("Printout ")));
    SetPrintoutFolderProvider({});
}
