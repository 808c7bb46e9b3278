// The seating plan's print panel and the printed plan, on the fixture class of the editor's tests
// (3 rows of 4 seats, X on 12; Abernathy-Quinn 1, Fitzgerald-Moss 3, Chen 14, Bell 22, Evans 24).
#include "seating_plan_fixture.h"

#include "app/frmSelectPrinter.h"
#include "core/dates.h"
#include "core/program_config.h"
#include "core/shared_values.h"
#include "printed_page.h"
#include "platform/printer.h"
#include "platform/vberror.h"

#include <QRegularExpression>
#include <cmath>

namespace {

// A fixture for the print panel and the printed plan. Each test reads the page the recorder kept
// from its own print.
class SeatingPrint : public SeatingEditor {
protected:
    void SetUp() override
    {
        SeatingEditor::SetUp();
        // Earlier prints are dropped so that Docs() starts empty.
        vb::PrinterRecorder::Clear();
    }

    // Runs body in the editor opened from the main window, with every student placed (Diaz on 2)
    // so that printing asks nothing, and the printer choice off.
    void inEditor(const std::function<void(frmSeatingPlan &)> &body, bool placeDiaz = true)
    {
        // The class is opened before the printer choice is turned off, since opening reads the
        // settings.
        frmMain &main = openClass();
        ShowPrinterDialog = 0;
        fromMain(main, [&](frmSeatingPlan &w) {
            if (placeDiaz)
                ui::DragTo(w.lstClass, w.p3dSeat(2), 0);
            body(w);
        });
    }
    // Opens the print panel and prints; the page printed.
    static const vb::PrintPage &print(frmSeatingPlan &w)
    {
        // Print1 is clicked only when the panel is hidden; clicking it while the panel shows is
        // not needed to print.
        if (!w.p3dHCSeat->isVisible())
            ui::Click(w.cmdPrint1);
        // The recorder is cleared just before Print2, so Docs() holds only this print.
        vb::PrinterRecorder::Clear();
        ui::Click(w.cmdPrint2);
        // An empty page is returned when nothing was printed, so the caller still gets a valid
        // reference. A real page points into the recorder and lasts only until the next Clear, so
        // use each page before printing again.
        static vb::PrintPage none;
        const auto &docs = vb::PrinterRecorder::Docs();
        EXPECT_EQ(docs.size(), 1);
        return docs.isEmpty() || docs.first().pages.isEmpty() ? none : docs.first().pages.first();
    }
    static QStringList textsOf(const vb::PrintPage &page)
    {
        QStringList out;
        for (const vb::PrintOp *op : printed_page::texts(page))
            out << op->text;
        return out;
    }
    // The numbers of the description block in print order.
    static QStringList numbers(const vb::PrintPage &page)
    {
        // It matches a number followed by a point, with an optional minus, such as "26." or "-1.";
        // names never match.
        static const QRegularExpression number(QStringLiteral("^-?\\d+\\.$"));
        return textsOf(page).filter(number);
    }
    // The seat boxes: each box's top and bottom are thick horizontal lines as wide as a box.
    static int boxCount(const vb::PrintPage &page, int rows)
    {
        // The expected box width is the printable width shared out among the rows, less the gaps
        // between rows, then rounded. Only thick horizontal lines of about this width are counted.
        const double bw = std::nearbyint((12240 - 936 - (rows - 2) * (ThickLineWidth + 50)) / double(rows));
        int edges = 0;
        for (const vb::PrintOp &op : page)
            if (op.kind == vb::PrintOp::Line && op.y1 == op.y2 && op.drawWidth == ThickLineWidth &&
                std::abs(op.x2 - op.x1 - bw) < 0.5)
                ++edges;
        // Each box has a top and a bottom edge, so the edges are halved.
        return edges / 2;
    }
    static int gridLines(const vb::PrintPage &page)
    {
        int n = 0;
        for (const vb::PrintOp &op : page)
            if (op.kind == vb::PrintOp::Line && op.drawWidth == 1)
                ++n;
        return n;
    }
};

TEST_F(SeatingPrint, PrintOpensThePanelUnlessTheTeacherGoesOnPlacing)
{
    // Diaz is left unplaced so that Print asks about unplaced students.
    inEditor(
        [&](frmSeatingPlan &w) {
            EXPECT_TRUE(w.cmdPrint1->isEnabled());
            // Yes on the question keeps the teacher placing: the panel stays closed.
            answerBoxes({vb::vbYes});
            ui::Click(w.cmdPrint1);
            EXPECT_EQ(boxes().size(), 1);
            EXPECT_TRUE(boxes().first().startsWith(QStringLiteral("STUDENTS NOT PLACED|")));
            EXPECT_TRUE(w.p3dClass->isVisible());
            EXPECT_FALSE(w.p3dHCSeat->isVisible());

            // Asked once since the last change: the second Print opens the panel.
            ui::Click(w.cmdPrint1);
            EXPECT_EQ(boxes().size(), 1);
            EXPECT_TRUE(w.p3dHCSeat->isVisible());
            EXPECT_FALSE(w.p3dClass->isVisible());
            EXPECT_FALSE(w.imgSPHCIcon->isVisible());
            ui::Click(w.cmdHCCancel);
            EXPECT_TRUE(w.p3dClass->isVisible());

            // No opens the panel. After a refresh (the name order refreshes the seats) its Print asks
            // again: Yes closes the panel and prints nothing.
            ui::DragTo(w.lstClass, w.p3dSeat(2), 0);
            ui::DragTo(w.p3dSeat(2), w.imgTrash);
            // No opens the panel. After the name order option refreshes the seats, Print2 asks
            // again, and Yes closes the panel without printing.
            answerBoxes({vb::vbNo, vb::vbYes});
            ui::Click(w.cmdPrint1);
            EXPECT_TRUE(w.p3dHCSeat->isVisible());
            ui::Click(w.optNOrder(1));
            ui::Click(w.cmdPrint2);
            EXPECT_TRUE(vb::PrinterRecorder::Docs().isEmpty());
            EXPECT_TRUE(w.p3dClass->isVisible());
            EXPECT_FALSE(w.p3dHCSeat->isVisible());
            // Three questions in all: the first one, the one before opening, and the one on
            // Print2.
            EXPECT_EQ(boxes().size(), 3);
        },
        false);
}

TEST_F(SeatingPrint, CancelInThePrinterChoicePrintsNothingAndKeepsThePanel)
{
    inEditor([&](frmSeatingPlan &w) {
        ui::Click(w.cmdPrint1);
        ShowPrinterDialog = 1;
        // The printer choice is cancelled as soon as it shows.
        ui::WhenShown(QStringLiteral("frmSelectPrinter"),
                      [](vb::Form &d) { ui::Click(static_cast<frmSelectPrinter &>(d).cmdCancel); });
        ui::Click(w.cmdPrint2);
        ui::Settle();
        EXPECT_TRUE(vb::PrinterRecorder::Docs().isEmpty());
        EXPECT_TRUE(w.p3dHCSeat->isVisible());
        // The global is reset inside the body, before the editor closes.
        ShowPrinterDialog = 0;
    });
}

TEST_F(SeatingPrint, OnePageWithTheHeadingABoxPerSeatAndTheNames)
{
    inEditor([&](frmSeatingPlan &w) {
        // Default options: first name first and bold, check boxes with numbered lines.
        const vb::PrintPage &page = print(w);
        EXPECT_FALSE(w.p3dHCSeat->isVisible());
        EXPECT_TRUE(w.p3dClass->isVisible());
        // The date and the location text are formed the same way the page does, so they can be
        // compared with it.
        FormatToday(DateFormat);
        MarkSetLocationText();
        const QStringList texts = textsOf(page);
        for (const QString &t : {QStringLiteral("Riverbend School"), QStringLiteral("SEATING"), FormattedDate,
                                 QStringLiteral("9B Science and History"), QStringLiteral("Ms. T. Varga")})
            EXPECT_TRUE(texts.contains(t)) << t.toStdString();
        // The location line is checked only when there is one to print.
        if (!MessageText.isEmpty())
            EXPECT_TRUE(texts.contains(MessageText));
        const vb::PrintOp *seating = printed_page::find(page, QStringLiteral("SEATING"));
        ASSERT_NE(seating, nullptr);
        EXPECT_EQ(seating->fontSize, 16);
        EXPECT_TRUE(seating->bold);
        // 12 seats less the X.
        EXPECT_EQ(boxCount(page, 3), 11);
        const vb::PrintOp *first = printed_page::find(page, QStringLiteral("Isabella"));
        const vb::PrintOp *last = printed_page::find(page, QStringLiteral("Abernathy-Quinn"));
        ASSERT_NE(first, nullptr);
        ASSERT_NE(last, nullptr);
        EXPECT_LT(first->y1, last->y1);
        EXPECT_TRUE(first->bold);
        EXPECT_FALSE(last->bold);
        EXPECT_EQ(first->fontSize, 12);
        EXPECT_TRUE(texts.contains(QStringLiteral("Marco")));
        EXPECT_FALSE(texts.contains(QStringLiteral("Pat"))); // Gorman is deleted
        // The footer closes the page.
        EXPECT_TRUE(texts.last().startsWith(QStringLiteral("Tessolin 2007")));

        // Last name first, bold, without check boxes: the comma follows the last name.
        ui::Click(w.cmdPrint1);
        ui::Click(w.optNOrder(1));
        ui::Click(w.chkFBold);
        ui::Click(w.chkLBold);
        // Turning off the check boxes also turns off the numbered description lines, as the empty
        // numbers() below shows.
        ui::Click(w.chkGrid);
        const vb::PrintPage &lastFirst = print(w);
        const vb::PrintOp *lastComma = printed_page::find(lastFirst, QStringLiteral("Abernathy-Quinn,"));
        const vb::PrintOp *firstAfter = printed_page::find(lastFirst, QStringLiteral("Isabella"));
        ASSERT_NE(lastComma, nullptr);
        ASSERT_NE(firstAfter, nullptr);
        EXPECT_LT(lastComma->y1, firstAfter->y1);
        EXPECT_TRUE(lastComma->bold);
        EXPECT_FALSE(firstAfter->bold);
        EXPECT_EQ(gridLines(lastFirst), 0);
        EXPECT_TRUE(numbers(lastFirst).isEmpty());
        // The chosen order is stored and also shown in the editor's seats as "Last, First".
        EXPECT_EQ(SeatNameOrder, 1);
        EXPECT_EQ(w.p3dSeat(1)->Caption(), QStringLiteral("Abernathy-Quinn, Isabella"));

        // With check boxes no comma is added.
        ui::Click(w.cmdPrint1);
        ui::Click(w.chkGrid);
        const vb::PrintPage &withGrid = print(w);
        EXPECT_NE(printed_page::find(withGrid, QStringLiteral("Abernathy-Quinn")), nullptr);
        // With the check boxes on, the last name prints without a comma.
        EXPECT_EQ(printed_page::find(withGrid, QStringLiteral("Abernathy-Quinn,")), nullptr);
        // 11 boxes of 5 + 4 thin lines; the description lines stay off, as clearing the check
        // boxes cleared them.
        EXPECT_EQ(gridLines(withGrid), 11 * 9);
        EXPECT_TRUE(numbers(withGrid).isEmpty());
    });
}

TEST_F(SeatingPrint, ANameTooWideEvenAtEightPointsPrintsAsItsInitial)
{
    inEditor([&](frmSeatingPlan &w) {
        // A last name of 30 W's is too wide for a box even at 8 points, so only its initial "W."
        // prints.
        StudentLastNames[Chen] = QString(30, u'W');
        for (const int grid : {0, 1}) {
            SCOPED_TRACE(grid);
            ui::Click(w.cmdPrint1);
            w.chkGrid->SetValue(grid);
            const vb::PrintPage &page = print(w);
            const vb::PrintOp *initial = printed_page::find(page, QStringLiteral("W."));
            ASSERT_NE(initial, nullptr);
            // The initial prints at 12 points with check boxes and at 16 points without, and
            // Chen's first name still prints.
            EXPECT_EQ(initial->fontSize, grid ? 12 : 16);
            EXPECT_NE(printed_page::find(page, QStringLiteral("Lily")), nullptr);
        }
    });
}

TEST_F(SeatingPrint, DescriptionLinesAreNumberedAsChosen)
{
    struct Case {
        int numbering;
        const char *start;
        QStringList first;
        const char *last;
    };
    // Option 1 counts across; option 2 counts down columns of five, so the second line printed is
    // 6. Option 0 prints no numbers. There are always 25 lines, so starting at 26 ends at 50 and
    // starting at 0 ends at 24.
    const Case cases[] = {
        {1, "1", {"1.", "2.", "3.", "4.", "5.", "6."}, "25."},
        {2, "1", {"1.", "6.", "11.", "16.", "21.", "2."}, "25."},
        {1, "26", {"26.", "27.", "28.", "29.", "30.", "31."}, "50."},
        {1, "0", {"0.", "1.", "2.", "3.", "4.", "5."}, "24."},
        {0, "1", {}, nullptr},
    };
    inEditor([&](frmSeatingPlan &w) {
        for (const Case &c : cases) {
            SCOPED_TRACE(c.start);
            SCOPED_TRACE(c.numbering);
            ui::Click(w.cmdPrint1);
            ui::Click(w.optGNumber(c.numbering));
            // TypeAndLeave moves focus off the box, which is when the start number is taken.
            ui::TypeAndLeave(w.txtStartAt, QString::fromLatin1(c.start));
            const vb::PrintPage &page = print(w);
            const QStringList got = numbers(page);
            if (!c.last) {
                EXPECT_TRUE(got.isEmpty());
                continue;
            }
            ASSERT_EQ(got.size(), 25);
            QStringList expected;
            for (const auto &s : c.first)
                expected << s;
            EXPECT_EQ(got.mid(0, 6), expected);
            EXPECT_EQ(got.last(), QString::fromLatin1(c.last));
        }
        // Single digits move right by "88", double digits by "8", so that the points line up; 100
        // and above stand at the column's start. The first column holds the 1st, 6th, 11th, ...
        struct Shift {
            const char *start;
            const char *number;
            const char *shiftedBy;
        };
        // For each start, the number whose indent is measured and the digits it is shifted by.
        const Shift shifts[] = {{"0", "0.", "88"}, {"0", "10.", "8"}, {"90", "95.", "8"}, {"90", "100.", ""}};
        for (const Shift &c : shifts) {
            SCOPED_TRACE(c.number);
            ui::Click(w.cmdPrint1);
            ui::Click(w.optGNumber(1));
            ui::TypeAndLeave(w.txtStartAt, QString::fromLatin1(c.start));
            const vb::PrintPage &page = print(w);
            const vb::PrintOp *op = printed_page::find(page, QString::fromLatin1(c.number));
            ASSERT_NE(op, nullptr);
            // The printer font is set as the numbers print (10 point, not bold) so that TextWidth
            // measures the same indent.
            vb::Printer().FontName = PrinterFontName;
            vb::Printer().FontSize = 10;
            vb::Printer().FontBold = false;
            // The first column starts at 532; "0." moves right by the width of "88", and "100." by
            // nothing.
            EXPECT_DOUBLE_EQ(op->x1, 532 + vb::Printer().TextWidth(QString::fromLatin1(c.shiftedBy)));
        }
    });
}

TEST_F(SeatingPrint, BlankFormsAndAPlanOfOnlyX)
{
    inEditor([&](frmSeatingPlan &w) {
        ui::Click(w.cmdPrint1);
        // The blank form prints the seat boxes and the numbered lines without names.
        ui::Click(w.chkBlank);
        const vb::PrintPage &blank = print(w);
        EXPECT_EQ(boxCount(blank, 3), 11);
        EXPECT_EQ(printed_page::find(blank, QStringLiteral("Isabella")), nullptr);
        EXPECT_EQ(numbers(blank).size(), 25);
        // The 11 boxes × 9 lines plus one thin line under each of the 25 description lines.
        EXPECT_EQ(gridLines(blank), 11 * 9 + 25);
        EXPECT_EQ(UserConfigChanged, 0); // "Print blank form" is no stored option
    });
    // Seats are numbered ten to a row, so 1, 2, 11 and 12 are all four seats of a 2 × 2 plan. All
    // of them are X, and no student is placed.
    setPlan(2, 2, {1, 2, 11, 12}, {});
    frmSeatingPlan &w = reopen();
    // No student is placed, so Print asks; No opens the panel.
    answerBoxes({vb::vbNo});
    ui::Click(w.cmdPrint1);
    const vb::PrintPage &page = print(w);
    // A plan of only X seats still prints the heading, the 25 lines and the footer, with no boxes.
    EXPECT_EQ(boxCount(page, 2), 0);
    EXPECT_NE(printed_page::find(page, QStringLiteral("SEATING")), nullptr);
    EXPECT_EQ(numbers(page).size(), 25);
    EXPECT_TRUE(textsOf(page).last().startsWith(QStringLiteral("Tessolin 2007")));
}

TEST_F(SeatingPrint, TheCheckBoxOptionsAndTheStartNumber)
{
    inEditor([&](frmSeatingPlan &w) {
        ui::Click(w.cmdPrint1);
        // The line box starts ticked by default.
        EXPECT_EQ(w.chkLines->Value(), vb::vbChecked);
        ui::Click(w.chkGrid);
        // Clearing the check boxes clears and disables the lines, the start number and the
        // numbering options.
        EXPECT_EQ(w.chkLines->Value(), vb::vbUnchecked);
        EXPECT_FALSE(w.chkLines->isEnabled());
        EXPECT_FALSE(w.txtStartAt->isEnabled());
        EXPECT_FALSE(w.optGNumber(1)->isEnabled());
        ui::Click(w.chkGrid);
        EXPECT_TRUE(w.chkLines->isEnabled());
        EXPECT_EQ(w.chkLines->Value(), vb::vbUnchecked); // the tick is not restored
        // Numbering stays disabled until the lines are ticked again.
        EXPECT_FALSE(w.optGNumber(1)->isEnabled());
        ui::Click(w.chkLines);
        EXPECT_TRUE(w.optGNumber(1)->isEnabled());
        EXPECT_TRUE(w.txtStartAt->isEnabled());

        // An empty start number becomes "1" without a box.
        ui::TypeAndLeave(w.txtStartAt, QString());
        EXPECT_EQ(w.txtStartAt->Text(), QStringLiteral("1"));
        EXPECT_TRUE(boxes().isEmpty());
        answerBoxes({vb::vbOK});
        ui::TypeAndLeave(w.txtStartAt, QStringLiteral("1a"));
        ui::Settle();
        ASSERT_EQ(boxes().size(), 1);
        EXPECT_TRUE(boxes().first().startsWith(QStringLiteral("INPUT ERROR|"))) << boxes().first().toStdString();
        // A start number that is not a number raises INPUT ERROR and is left as typed, with focus
        // kept in the box.
        EXPECT_EQ(w.txtStartAt->Text(), QStringLiteral("1a"));
        EXPECT_TRUE(w.txtStartAt->hasFocus());
    });
}

TEST_F(SeatingPrint, StoredOptionsOutsideTheirRangesShowAsTheDefaults)
{
    frmMain &main = openClass();
    ShowPrinterDialog = 0;
    // Each stored option is set outside its range before the editor opens.
    SeatNameOrder = 2;
    SeatFirstNameBold = 7;
    SeatLastNameBold = -1;
    SeatShowGrid = 5;
    SeatShowLines = 9;
    SeatNumbering = 3;
    fromMain(main, [&](frmSeatingPlan &w) {
        // Each one shows as its default: name order 0, first name bold, last name plain, check
        // boxes and lines on, numbering 1.
        EXPECT_TRUE(w.optNOrder(0)->Value());
        EXPECT_EQ(w.chkFBold->Value(), vb::vbChecked);
        EXPECT_EQ(w.chkLBold->Value(), vb::vbUnchecked);
        EXPECT_EQ(w.chkGrid->Value(), vb::vbChecked);
        EXPECT_EQ(w.chkLines->Value(), vb::vbChecked);
        EXPECT_TRUE(w.optGNumber(1)->Value());
        // Diaz is unplaced here; No opens the panel and prints.
        answerBoxes({vb::vbNo});
        const vb::PrintPage &page = print(w);
        EXPECT_EQ(numbers(page).mid(0, 3), (QStringList{QStringLiteral("1."), QStringLiteral("2."), QStringLiteral("3.")}));
        // Printing stores the numbering as it was shown.
        EXPECT_EQ(SeatNumbering, 1);
    });
}

TEST_F(SeatingPrint, OnlyAReleasedOptionWritesTheSeatingSettings)
{
    // Reads the line after [Seating] in the user settings file, with the spaces removed; it is
    // empty when the key is missing.
    auto seatingLine = [this] {
        const QStringList lines = QString::fromLatin1(readBytes(UserConfigFile)).split(QStringLiteral("\r\n"));
        const qsizetype at = lines.indexOf(QStringLiteral("[Seating]"));
        return at >= 0 && at + 1 < lines.size() ? QString(lines[at + 1]).remove(u' ') : QString();
    };
    frmMain &main = openClass();
    const QString before = seatingLine();
    fromMain(main, [&](frmSeatingPlan &w) {
        ui::DragTo(w.lstClass, w.p3dSeat(2), 0);
        ui::Click(w.cmdPrint1);
        ui::Click(w.chkBlank);
        ui::TypeAndLeave(w.txtStartAt, QStringLiteral("5"));
        ui::Settle();
        // Neither the blank form nor the start number marks the user settings as changed.
        EXPECT_EQ(UserConfigChanged, 0);
        // A change made from the keyboard is stored in the settings but marks nothing.
        w.chkLBold->SetValue(vb::vbChecked);
        ui::Click(w.cmdHCCancel);
        ui::Click(w.cmdSeatFinished);
    });
    // The value is kept in memory while the file line stays as it was.
    EXPECT_EQ(SeatLastNameBold, 1);
    EXPECT_EQ(seatingLine(), before);
    fromMain(main, [&](frmSeatingPlan &w) {
        ui::Click(w.cmdPrint1);
        // A clicked numbering option marks the settings as changed, so the file is rewritten with
        // every seating option, including the bold last name stored before.
        ui::Click(w.optGNumber(2));
        ui::Settle();
        EXPECT_EQ(UserConfigChanged, 1);
        ui::Click(w.cmdHCCancel);
        ui::Click(w.cmdSeatFinished);
    });
    EXPECT_EQ(seatingLine(), QStringLiteral("1,3,4,0,1,1,1,1,2"));
}

TEST_F(SeatingPrint, AFailingPrinterLeavesPrintAndBackUsable)
{
    struct JammedPrinter : vb::PrinterBackend {
        QString deviceName() const override { return QStringLiteral("Jammed"); }
        // Every print raises error 482, as a jammed printer would.
        void print(const vb::PrintedDoc &) override { vb::Raise(482, QStringLiteral("Printer error")); }
    };
    inEditor([&](frmSeatingPlan &w) {
        ui::Click(w.cmdPrint1);
        vb::Printer().SetBackend(std::make_shared<JammedPrinter>());
        answerBoxes({vb::vbOK});
        ui::Click(w.cmdPrint2);
        // The error is reported in a single box, and Print, Cancel and Finished stay usable.
        EXPECT_EQ(boxes().size(), 1);
        EXPECT_TRUE(w.cmdPrint2->isEnabled());
        EXPECT_TRUE(w.cmdHCCancel->isEnabled());
        EXPECT_TRUE(w.cmdSeatFinished->isEnabled());
        // The failed document is not left open on the printer.
        EXPECT_FALSE(vb::Printer().DocumentOpen());
        // Printer 0 is selected again before the editor closes.
        vb::SetCurrentPrinter(0);
    });
}

TEST_F(SeatingPrint, ThePdfPrinterWritesThePlan)
{
    inEditor([&](frmSeatingPlan &w) {
        ui::Click(w.cmdPrint1);
        // The last printer is the PDF one; the box answered reports where the file was saved.
        vb::SetCurrentPrinter(vb::PrinterCount() - 1);
        const qsizetype before = vb::PdfFilesWritten().size();
        answerBoxes({vb::vbOK}); // where the file went
        ui::Click(w.cmdPrint2);
        // PDF output is flushed here so the file exists before its text is read.
        vb::FlushPdfPrintouts(false);
        ASSERT_GT(vb::PdfFilesWritten().size(), before);
        const QString text = printed_page::pdfText(vb::PdfFilesWritten().last());
        for (const char *part : {"SEATING", "Riverbend School", "9B Science and History", "Ms. T. Varga", "Isabella",
                                 "Abernathy-Quinn", "Fitzgerald-Moss", "Marco"})
            EXPECT_TRUE(text.contains(QString::fromLatin1(part))) << part << "\n" << text.toStdString();

        // A picture of the page, for a look, when a folder is named for them.
        const QByteArray folder = qgetenv("TESSOLIN_SHOT_DIR");
        // The picture is saved only when the environment variable names a folder.
        if (!folder.isEmpty()) {
            vb::SetCurrentPrinter(0);
            // The plan is printed again on the recording printer so that the page can be rendered
            // from Docs() at 96 dpi.
            const vb::PrintPage &page = print(w);
            (void)page;
            vb::RenderPrintPage(vb::PrinterRecorder::Docs().first(), 0, 96)
                .save(QString::fromLocal8Bit(folder) + QStringLiteral("/seating_plan_print.png"));
        }
    });
}

} // namespace
