// The printed seating summary of the combined evaluation, read back from the recording printer:
// on QZEVA06 with the plan EVA_seating.SPL (3 rows of 4 seats, seat 12 not available, Diaz
// without a seat, the deleted Gorman on seat 23; values worked by hand in QZEVA06.md), and on
// classes in memory for the box geometry of the smallest and the largest plans.
#include "eva_fixture.h"
#include "printed_page.h"

#include "app/frmSelectPrinter.h"
#include "core/program_config.h"
#include "core/seating_timetable.h"
#include "core/user_config.h"
#include "platform/msgbox.h"
#include "platform/printer.h"

#include <cmath>

using namespace QZ07_98;
using namespace printed_page;

namespace {

using Page = vb::PrintPage;

const QList<vb::PrintedDoc> &docs() { return vb::PrinterRecorder::Docs(); }

// The seat boxes: every box is four rules (top, bottom, left, right) below the last block.
QList<QRectF> boxesOf(const Page &page, double below)
{
    QList<const vb::PrintOp *> lines;
    for (const vb::PrintOp &op : page)
        if (op.kind == vb::PrintOp::Line && std::min(op.y1, op.y2) > below)
            lines << &op;
    QList<QRectF> out;
    for (qsizetype i = 0; i + 3 < lines.size(); i += 4)
        out << QRectF(QPointF(lines[i]->x1, lines[i]->y1), QPointF(lines[i]->x2, lines[i + 1]->y1));
    return out;
}

// The texts printed inside a box, top to bottom.
QStringList textsIn(const Page &page, const QRectF &box)
{
    QStringList out;
    for (const vb::PrintOp *op : texts(page))
        if (box.contains(op->x1, op->y1))
            out << op->text;
    return out;
}

const vb::PrintOp *textIn(const Page &page, const QRectF &box, const QString &text)
{
    for (const vb::PrintOp *op : texts(page))
        if (op->text == text && box.contains(op->x1, op->y1))
            return op;
    return nullptr;
}

class EvaSeatingSummary : public EvaFixture {
protected:
    void SetUp() override
    {
        EvaFixture::SetUp();
        vb::PrinterRecorder::Clear();
    }

    frmMain &openWithPlan()
    {
        return openClass([this] { QFile::copy(fixturePath(QStringLiteral("EVA_seating.SPL")), classFile("EVA.SPL")); });
    }

    static const Page &printed(frmEVA &w)
    {
        static const Page none;
        vb::PrinterRecorder::Clear();
        ui::Click(w.cmdHCSeat);
        EXPECT_EQ(docs().size(), 1);
        if (docs().size() != 1 || docs().first().pages.size() != 1) {
            ADD_FAILURE() << "not one page";
            return none;
        }
        return docs().first().pages.first();
    }
};

} // namespace

TEST_F(EvaSeatingSummary, PlanOfTheFixtureClass)
{
    frmMain &main = openWithPlan();
    ShowPrinterDialog = 0;
    withWindow(main, [&](frmEVA &w) {
        ui::Click(w.cmdEVA(2));
        ASSERT_TRUE(w.cmdHCSeat->isEnabled());
        const Page &page = printed(w);
        EXPECT_TRUE(w.cmdHCSeat->isEnabled());
        EXPECT_TRUE(w.cmdEVAExit->isEnabled());
        EXPECT_FALSE(w.imgHCSeat->isVisible());

        // The header: the combination in percent, with the class figures and no page number.
        EXPECT_TRUE(find(page, QStringLiteral("COMBINED REPORT")));
        const vb::PrintOp *format = find(page, QStringLiteral("(Percent)"));
        ASSERT_TRUE(format);
        EXPECT_NEAR(format->x2, 11520, 1);
        EXPECT_EQ(lineOf(page, QStringLiteral("Combined Class Average:")),
                  QStringList({"Combined Class Average:", " 63.6%"}));
        EXPECT_EQ(lineOf(page, QStringLiteral("Median:")).mid(0, 2), QStringList({"Median:", " 75.3%"}));

        // The sets' shares of the combined result: two in the first column, one in the second.
        EXPECT_TRUE(find(page, QStringLiteral("MARK SETS")));
        EXPECT_TRUE(find(page, QStringLiteral("(Percent of Combined)")));
        const QStringList science = lineOf(page, QStringLiteral("Science"));
        ASSERT_FALSE(science.isEmpty());
        EXPECT_TRUE(science.contains(QStringLiteral(". ")));
        EXPECT_EQ(science.last(), QStringLiteral("33.3%")); // Mathematics, column 2
        EXPECT_TRUE(science.contains(QStringLiteral("16.7%")));
        EXPECT_EQ(lineOf(page, QStringLiteral("History")).last(), QStringLiteral("50.0%"));
        const vb::PrintOp *share = find(page, QStringLiteral("16.7%"));
        ASSERT_TRUE(share);
        EXPECT_NEAR(share->x2, 4176 + 3528, 1);

        // The plan: 11 boxes of 3750 twips (seat 12 not available), rows left to right from the
        // margin, the front seat on the line 1080 above the page's foot.
        const QList<QRectF> boxes = boxesOf(page, frmEVA::BlockBottom);
        ASSERT_EQ(boxes.size(), 11);
        for (const QRectF &b : boxes)
            EXPECT_NEAR(b.width(), 3750, 0.5);
        const double h = boxes[0].height();
        EXPECT_NEAR(boxes[0].left(), 432, 0.5);
        EXPECT_NEAR(boxes[0].bottom(), 14760, 0.5);
        EXPECT_NEAR(boxes[1].top(), 14760 - 2 * h - 50, 0.5);
        EXPECT_NEAR(boxes[4].left(), 432 + 3800, 0.5); // seat 11, row 1 lacks seat 12
        EXPECT_NEAR(boxes[4].bottom(), 14760, 0.5);
        EXPECT_NEAR(boxes[5].bottom(), 14760 - 2 * (h + 50), 0.5); // seat 13
        EXPECT_NEAR(boxes[7].left(), 432 + 2 * 3800, 0.5);
        // Names and values as on the screen; the zero in words; Gorman's seat 23 stays empty.
        EXPECT_EQ(textsIn(page, boxes[0]), QStringList({"Isabella", "Abernathy-Quinn", "78.9"}));
        EXPECT_EQ(textsIn(page, boxes[1]), QStringList({"Amelia", "Hollingworth", ZeroMarkText}));
        EXPECT_EQ(textsIn(page, boxes[5]), QStringList({"Josephine", "Vanderbilt", "80.0"}));
        EXPECT_EQ(textsIn(page, boxes[9]), QStringList());
        EXPECT_EQ(textsIn(page, boxes[10]), QStringList({"Ruth", "Evans", "82.0"}));
        const vb::PrintOp *value = textIn(page, boxes[0], QStringLiteral("78.9"));
        ASSERT_TRUE(value);
        EXPECT_TRUE(value->bold);
        EXPECT_EQ(value->fontSize, 16);
        const vb::PrintOp *note = find(page, QStringLiteral("NOTE: 1 student is not shown."));
        ASSERT_TRUE(note);
        EXPECT_NEAR(note->x1, 432, 0.5);
        EXPECT_NEAR(note->y1, 14960, 0.5);

        // One set by grade: its description as the title, no class figures and no list of sets;
        // Vanderbilt has no History mark.
        ui::Pick(w.lstEVASeatSubj, 2);
        ui::Click(w.optEVASeatFormat(1));
        const Page &history = printed(w);
        EXPECT_TRUE(find(history, QStringLiteral("History")));
        EXPECT_FALSE(find(history, QStringLiteral("COMBINED REPORT")));
        EXPECT_TRUE(find(history, QStringLiteral("(ABC)")));
        EXPECT_FALSE(find(history, QStringLiteral("Combined Class Average:")));
        EXPECT_FALSE(find(history, QStringLiteral("MARK SETS")));
        const QList<QRectF> historyBoxes = boxesOf(history, frmEVA::BlockBottom);
        ASSERT_EQ(historyBoxes.size(), 11);
        EXPECT_GT(historyBoxes[0].height(), h); // the boxes take the room of the missing block
        EXPECT_EQ(textsIn(history, historyBoxes[0]).value(2), QStringLiteral("B-"));
        EXPECT_EQ(textsIn(history, historyBoxes[5]), QStringList({"Josephine", "Vanderbilt", "Voidel"}));

        // The combination by mode: no class figures and no shares either.
        ui::Pick(w.lstEVASeatSubj, 0);
        ui::Click(w.optEVASeatFormat(2));
        const Page &modes = printed(w);
        EXPECT_TRUE(find(modes, QStringLiteral("(Mode)")));
        EXPECT_FALSE(find(modes, QStringLiteral("Combined Class Average:")));
        EXPECT_FALSE(find(modes, QStringLiteral("MARK SETS")));

        // A range with nobody in it but the zero: the other boxes empty and no note, since
        // Diaz has no result.
        ui::Click(w.optEVASeatFormat(0));
        ui::Click(w.optEVASeat(1));
        const Page &ranged = printed(w);
        const QList<QRectF> rangedBoxes = boxesOf(ranged, frmEVA::BlockBottom);
        ASSERT_EQ(rangedBoxes.size(), 11);
        for (int i = 0; i < 11; ++i)
            EXPECT_EQ(textsIn(ranged, rangedBoxes[i]).isEmpty(), i != 1) << i;
        EXPECT_FALSE(find(ranged, QStringLiteral("NOTE: 1 student is not shown.")));

        // Cancelled in the printer choice: nothing printed.
        ShowPrinterDialog = 1;
        ui::WhenShown(QStringLiteral("frmSelectPrinter"),
                      [](vb::Form &d) { ui::Click(static_cast<frmSelectPrinter &>(d).cmdCancel); });
        vb::PrinterRecorder::Clear();
        ui::Click(w.cmdHCSeat);
        EXPECT_TRUE(docs().isEmpty());
        EXPECT_TRUE(w.cmdHCSeat->isEnabled());
    });
}

TEST_F(EvaSeatingSummary, ThePdfShowsNamesValuesSharesAndTheNote)
{
    frmMain &main = openWithPlan();
    ShowPrinterDialog = 0;
    withWindow(main, [&](frmEVA &w) {
        vb::SetCurrentPrinter(vb::PrinterCount() - 1);
        ui::Click(w.cmdEVA(2));
        answerBoxes({vb::vbOK});
        ui::Click(w.cmdHCSeat);
        ui::Settle();
        const QStringList files = vb::PdfFilesWritten();
        ASSERT_EQ(files.size(), 1);
        const QString text = pdfText(files.first());
        for (const char *expected : {"COMBINED REPORT", "(Percent)", "MARK SETS", "Mathematics", "33.3%", "Isabella",
                                     "Abernathy-Quinn", "78.9", "Hollingworth", "NOTE: 1 student is not shown."})
            EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected;
    });
}

// Plans of 2 × 2 and 10 × 10 seats on a class in memory: sets of weights 0.001, 1 and 2.
TEST_F(EvaSeatingSummary, BoxesOfTheSmallestAndLargestPlans)
{
    const struct {
        int rows, seats, unseated;
        double width;
        QString note;
    } cases[] = {
        {2, 2, 1, 5652, QStringLiteral("NOTE: 1 student is not shown.")},
        {10, 10, 2, 1086, QStringLiteral("NOTE: 2 students are not shown.")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << " x " << c.seats);
        setUpSets({0.001f, 1.0f, 2.0f}, {1, 1, 1});
        ClearSeatingTables();
        SeatingLoaded = 1;
        OneSeatingPlan = 1;
        SeatRows = int16_t(c.rows);
        SeatsPerRow = int16_t(c.seats);
        SeatNameOrder = 0;
        const int seated = c.rows * c.seats;
        for (int s = 1; s <= seated + c.unseated; ++s) {
            addResult(float(40 + s % 60));
            if (s <= seated)
                StudentSeats[s] = int16_t((s - 1) / c.seats * 10 + (s - 1) % c.seats + 1);
        }
        StudentFirstNames[1] = QStringLiteral("Isabella");
        StudentLastNames[1] = QStringLiteral("Abernathy-Quinn");
        frmEVA &w = loadWindow();
        w.RefreshSetWeighting();
        w.CalcCombinedClassStats();
        w.cmdEVA_Click(2);
        ShowPrinterDialog = 0;
        w.cmdHCSeat_Click();
        ASSERT_EQ(docs().size(), 1);
        const Page &page = docs().first().pages.first();

        // The shares; the last set alone in column 2, so the name column's divider ends one line
        // and 60 twips above the block's bottom rule.
        EXPECT_EQ(lineOf(page, QStringLiteral("Set 1")).last(), QStringLiteral("66.6%"));
        EXPECT_TRUE(lineOf(page, QStringLiteral("Set 1")).contains(QStringLiteral("<0.1%")));
        EXPECT_EQ(lineOf(page, QStringLiteral("Set 2")).last(), QStringLiteral("33.3%"));
        const vb::PrintOp *set2 = find(page, QStringLiteral("Set 2"));
        ASSERT_TRUE(set2);
        const double lineHeight = set2->y2 - set2->y1;
        const vb::PrintOp *divider = nullptr;
        for (const vb::PrintOp &op : page)
            if (op.kind == vb::PrintOp::Line && op.x1 == 4032 && op.x2 == 4032 && op.y1 > frmEVA::TopMargin + 200)
                divider = &op;
        ASSERT_TRUE(divider);
        EXPECT_NEAR(divider->y2, frmEVA::BlockBottom - lineHeight - 60, 1);

        const QList<QRectF> boxes = boxesOf(page, frmEVA::BlockBottom);
        ASSERT_EQ(boxes.size(), seated);
        const double h = std::nearbyint((14760 - frmEVA::BlockBottom - 400 - (c.seats - 2) * 55.0) / c.seats);
        for (const QRectF &b : boxes) {
            EXPECT_NEAR(b.width(), c.width, 0.5);
            EXPECT_NEAR(b.height(), h, 0.5);
        }
        // The last row's boxes end 50 twips past the room when the gaps are counted short.
        EXPECT_NEAR(boxes.last().right(), 432 + (c.rows - 1) * (c.width + 50) + c.width, 0.5);
        EXPECT_NEAR(boxes.last().top(), 14760 - c.seats * h - (c.seats - 1) * 50, 0.5);
        if (c.rows == 2) {
            EXPECT_NEAR(boxes.last().right(), 432 + 11304 + 50, 0.5);
            EXPECT_NEAR(boxes.last().top(), frmEVA::BlockBottom + 350, 1);
        }

        // Seat 1: both names and the value centred; in a narrow box the first name is fitted down
        // and a last name too wide even at 8 points becomes its initial at that size.
        const QStringList first = textsIn(page, boxes[0]);
        ASSERT_EQ(first.size(), 3);
        EXPECT_EQ(first[0], QStringLiteral("Isabella"));
        const vb::PrintOp *given = textIn(page, boxes[0], QStringLiteral("Isabella"));
        ASSERT_TRUE(given);
        EXPECT_NEAR((given->x1 + given->x2) / 2, boxes[0].center().x(), 1);
        if (c.rows == 10) {
            EXPECT_LT(given->fontSize, 16);
            EXPECT_GE(given->fontSize, 8);
            const vb::PrintOp *initial = textIn(page, boxes[0], QStringLiteral("A."));
            ASSERT_TRUE(initial);
            EXPECT_EQ(initial->fontSize, given->fontSize);
        } else {
            EXPECT_EQ(first[1], QStringLiteral("Abernathy-Quinn"));
            EXPECT_EQ(given->fontSize, 16);
        }
        EXPECT_TRUE(find(page, c.note));

        // One set whose description is wider than the name column: the title at 12 points, or
        // at the largest size below at which it keeps 60 twips from the box's rules.
        const QString title = QStringLiteral("Environmental Science and Geography");
        MarkSetTable[2 * MarkSetStride + 2] = title;
        w.lstEVASeatSubj->SetListIndex(2);
        w.lstEVASeatSubj_MouseUp();
        vb::PrinterRecorder::Clear();
        w.cmdHCSeat_Click();
        ASSERT_EQ(docs().size(), 1);
        const vb::PrintOp *heading = find(docs().first().pages.first(), title);
        ASSERT_TRUE(heading);
        vb::PrinterDevice &printer = vb::Printer();
        printer.FontName = PrinterFontName;
        printer.FontBold = true;
        double size = 12;
        for (printer.FontSize = size; printer.TextWidth(title) >= 3480; printer.FontSize = size)
            --size;
        EXPECT_EQ(heading->fontSize, size);
        EXPECT_GE(heading->x1, 432 + 60);
        EXPECT_LE(heading->x2, 4032 - 60);
        EXPECT_TRUE(find(docs().first().pages.first(), QStringLiteral("(Percent)")));
        vb::Unload(&w);
        vb::PrinterRecorder::Clear();
    }
}
