// The seating view of the class evaluation window and its printout, on the fixture class QZEV06
// (fixtures/QZEV06.md): a plan of 3 rows of 4 seats with seat 12 unavailable; Abernathy-Quinn in
// seat 1 (93.2, mode 4), Fitzgerald-Moss in 3 (74.4, 2 Voidel, mode 4), Chen in 14 (81.6, mode 3),
// Bell in 22 (32.0, 1 Voidel, 2 Zero!, mode 1); Diaz, a member without a mark (6 Voidel), has no
// seat; Evans sits in 24 but is not in the mark set.
#include "evc_fixture.h"

#include "core/calc/calc_results.h"
#include "core/level_tables.h"
#include "app/frmSelectPrinter.h"
#include "core/program_config.h"
#include "core/seating_timetable.h"
#include "core/line_break.h"
#include "ui/seat_grid.h"
#include "platform/msgbox.h"
#include "platform/printer.h"
#include "platform/runtime.h"
#include "platform/vberror.h"

#include <QProcess>
#include <cmath>

using namespace QZ07_98;

namespace {

enum Rec { RecAbernathy = 1, RecFitzgerald, RecChen, RecDiaz, RecBell };

class EvcSeating : public EvcWindowFixture {
protected:
    void SetUp() override
    {
        EvcWindowFixture::SetUp();
        openFixtureClassWithAll();
        SeatNameOrder = 1;
        ShowPrinterDialog = 0;
        vb::PrinterRecorder::Clear();
    }
    void onSeating(std::function<void(frmEVC &)> steps)
    {
        classReport([steps](frmEVC &w) {
            ASSERT_TRUE(w.cmdEVC(4)->isEnabled());
            ui::Click(w.cmdEVC(4));
            ASSERT_TRUE(w.pnlEVC(4)->isVisible());
            steps(w);
        });
    }
    // The cells of the fixture's seats 1, 3, 14 and 22, and the not-placed list.
    static QStringList cells(const frmEVC &w)
    {
        const vb::MSGrid *g = w.grdEVCSeat;
        return {g->TextAt(3, 0), g->TextAt(1, 0), g->TextAt(0, 1), g->TextAt(2, 2)};
    }
    static QStringList listed(const frmEVC &w)
    {
        QStringList out;
        for (int i = 0; i < w.lstXPlaced->ListCount(); ++i)
            out << w.lstXPlaced->List(i);
        return out;
    }
    static void retype(frmEVC &w, vb::TextBox *box, const QString &text)
    {
        ui::Enter(box);
        box->selectAll();
        ui::Type(box, text);
        w.cmdEVC(4)->setFocus(Qt::MouseFocusReason);
        ui::Settle();
    }
    static QString caption(const QWidget *w) { return ui::Caption(w); }
    static const QList<vb::PrintedDoc> &docs() { return vb::PrinterRecorder::Docs(); }
    static const vb::PrintOp *find(const vb::PrintPage &page, const QString &text)
    {
        for (const vb::PrintOp &op : page)
            if (op.kind == vb::PrintOp::Text && op.text == text)
                return &op;
        return nullptr;
    }
    static bool hasLine(const vb::PrintPage &page, double x1, double y1, double x2, double y2)
    {
        for (const vb::PrintOp &op : page)
            if (op.kind == vb::PrintOp::Line && std::abs(op.x1 - x1) < 0.5 && std::abs(op.y1 - y1) < 0.5 &&
                std::abs(op.x2 - x2) < 0.5 && std::abs(op.y2 - y2) < 0.5)
                return true;
        return false;
    }
    // The heading box's bottom edge: the first rule across the page below its top.
    static double headingBottom(const vb::PrintPage &page, double width)
    {
        for (const vb::PrintOp &op : page)
            if (op.kind == vb::PrintOp::Line && op.x1 == 432 && op.x2 == width - 432 && op.y1 == op.y2 && op.y1 > 360)
                return op.y1;
        ADD_FAILURE() << "no heading box";
        return 0;
    }
};

} // namespace

TEST_F(EvcSeating, CellsAndListFollowTheFilterAndTheFormat)
{
    onSeating([](frmEVC &w) {
        EXPECT_EQ(w.EvcSeatOfCell[0][3], 1);
        EXPECT_EQ(w.EvcSeatOfCell[2][0], 24);
        EXPECT_EQ(w.grdEVCSeat->TextAt(0, 2), QString()); // Evans is not in the set
        EXPECT_EQ(w.grdEVCSeat->TextAt(2, 1), QString()); // the "X" seat
        EXPECT_EQ(caption(w.lblSeatPlan), QStringLiteral("AVERAGES - WEIGHTED - Term: [ALL] - Cat: [ALL]"));
        EXPECT_EQ(caption(w.cmdHCSeat), QStringLiteral("P&rint 'Summary'"));
        EXPECT_TRUE(w.cmdEditSeats->isEnabled());

        struct Case {
            int format;
            QStringList cells;
            QString line;
        };
        const Case formats[] = {
            {0, {"Abernathy-Quinn, I.\n93.2", "Fitzgerald-Moss, K.\n74.4", "Chen, L.\n81.6", "Bell, N.\n32.0"}, "Diaz, M. (Voidl)"},
            {1, {"Abernathy-Quinn, I.\nA+", "Fitzgerald-Moss, K.\nB", "Chen, L.\nA-", "Bell, N.\nF"}, "Diaz, M. (Voidl)"},
            {2, {"Abernathy-Quinn, I.\n4", "Fitzgerald-Moss, K.\n4", "Chen, L.\n3", "Bell, N.\n1"}, "Diaz, M. (Voidl)"},
        };
        for (const Case &c : formats) {
            SCOPED_TRACE(c.format);
            ui::Click(w.optEVC_Seat_Format(c.format));
            EXPECT_EQ(w.EvcResultFormat, c.format);
            EXPECT_EQ(cells(w), c.cells);
            EXPECT_EQ(listed(w), QStringList{c.line});
            EXPECT_TRUE(w.lblNotPlaced->isVisible());
            EXPECT_EQ(w.EvcNotPlacedCount, 1);
        }
        EXPECT_EQ(caption(w.cmdHCSeat), QStringLiteral("P&rint 'Mode'"));
        EXPECT_EQ(caption(w.lblSeatPlan), QStringLiteral("MODE  - Term: [ALL] - Cat: [ALL]"));
        ui::Click(w.optEVC_Seat_Format(0));

        // The missing marks: the cell's words and the list's short forms.
        const QString zero = vb::Trim(ZeroMarkText);
        struct Filter {
            int show;
            QStringList cells;
            QStringList lines;
            QString title;
        };
        const Filter filters[] = {
            {2, {"", "Fitzgerald-Moss, K.\nVoidel: 2", "", "Bell, N.\nVoidel: 1"}, {"Diaz, M. Vd: 6"}, "MISSING (Voidel)"},
            {3, {"", "", "", "Bell, N.\nZero!: 2"}, {}, "MISSING (Zero!)"},
            {4, {"", "Fitzgerald-Moss, K.\nVd: 2", "", "Bell, N.\nVd: 1  Z!: 2"}, {"Diaz, M. Vd: 6"}, "MISSING (Voidel / Zero!)"},
        };
        for (const Filter &f : filters) {
            SCOPED_TRACE(f.show);
            ASSERT_TRUE(w.optEVCSeat(f.show)->isEnabled());
            ui::Click(w.optEVCSeat(f.show));
            EXPECT_EQ(w.EvcSeatShow, f.show);
            EXPECT_EQ(cells(w), f.cells);
            EXPECT_EQ(listed(w), f.lines);
            EXPECT_EQ(w.lstXPlaced->isVisible(), !f.lines.isEmpty());
            EXPECT_EQ(w.EvcNotPlacedCount, f.lines.size());
            EXPECT_EQ(caption(w.lblSeatPlan), f.title + QStringLiteral(" - Term: [ALL] - Cat: [ALL]"));
            EXPECT_EQ(caption(w.cmdHCSeat), QStringLiteral("P&rint 'Missing'"));
        }
        EXPECT_EQ(zero, QStringLiteral("Zero!"));

        // A seat under a missing-marks filter opens the student's list; an empty one closes it.
        ui::Click(w.optEVCSeat(2));
        ui::ClickCell(w.grdEVCSeat, 2, 2);
        EXPECT_EQ(w.EvcCurrentStudent, RecBell);
        EXPECT_TRUE(w.p3dNMZ->isVisible());
        ui::ClickCell(w.grdEVCSeat, 0, 0);
        EXPECT_FALSE(w.p3dNMZ->isVisible());

        // The "Summary" label goes back to every student.
        ui::Click(w.lblAll);
        ui::Settle();
        EXPECT_EQ(w.EvcSeatShow, 0);
        EXPECT_TRUE(w.optEVCSeat(0)->Value());
        EXPECT_EQ(cells(w)[0], QStringLiteral("Abernathy-Quinn, I.\n93.2"));

        // Without a Zero! among the members the Zero! and "Both" filters go, and a chosen one
        // falls back to every student.
        ui::Click(w.optEVCSeat(3));
        ZeroCounts[RecBell] = 0;
        w.EVC_FillSeatingView();
        EXPECT_FALSE(w.optEVCSeat(3)->isEnabled());
        EXPECT_FALSE(w.optEVCSeat(4)->isEnabled());
        EXPECT_TRUE(w.optEVCSeat(2)->isEnabled());
        EXPECT_EQ(w.EvcSeatShow, 0);
        EXPECT_TRUE(w.optEVCSeat(0)->Value());
    });
}

TEST_F(EvcSeating, EditSeatingReturnsHereAndTheViewShowsTheNewPlan)
{
    onSeating([this](frmEVC &w) {
        bool shown = false;
        ui::WhenShown(QStringLiteral("frmSeatingPlan"), [&](vb::Form &f) {
            vb::Form *editor = &f;
            ui::AfterActivation(f, [&shown, editor] {
                shown = true;
                // Diaz, the one student without a seat, onto seat 2; nobody is left to warn about.
                ui::DragTo(ui::Find(editor, QStringLiteral("lstClass")), ui::Find(editor, QStringLiteral("p3dSeat(2)")), 0);
                ui::Click(editor, QStringLiteral("cmdSeatFinished"));
                if (editor->isVisible())
                    editor->Hide();
            });
        });
        ui::Click(w.cmdEditSeats);
        ui::Settle();
        EXPECT_TRUE(shown);
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(StudentSeats[RecDiaz], 2);
        EXPECT_TRUE(w.grdEVCSeat->TextAt(2, 0).startsWith(QStringLiteral("Diaz, M."))) << w.grdEVCSeat->TextAt(2, 0).toStdString();
        EXPECT_TRUE(listed(w).isEmpty());
        EXPECT_TRUE(readBytes(classFile(QStringLiteral("EV.SPL"))).endsWith("\r\n14\r\n2\r\n22\r\n0\r\n24\r\n"));
    });
}

TEST_F(EvcSeating, FromRangeTakesBothEndsInEitherOrder)
{
    onSeating([this](frmEVC &w) {
        // Results of exactly 60 and 80 are inside.
        StudentResults[RecAbernathy] = 80;
        StudentResults[RecChen] = 60;
        retype(w, w.txtMarkHigh, QStringLiteral("60"));
        EXPECT_EQ(w.EvcSeatShow, 1); // 0 to 60 already
        retype(w, w.txtMarkLow, QStringLiteral("80"));
        EXPECT_EQ(w.txtMarkLow->Text(), QStringLiteral("60"));
        EXPECT_EQ(w.txtMarkHigh->Text(), QStringLiteral("80"));
        EXPECT_EQ(w.EvcSeatShow, 1);
        EXPECT_TRUE(w.optEVCSeat(1)->Value());
        EXPECT_EQ(cells(w), QStringList({"Abernathy-Quinn, I.\n80.0", "Fitzgerald-Moss, K.\n74.4", "Chen, L.\n60.0", ""}));
        EXPECT_TRUE(listed(w).isEmpty()); // Diaz has no result
        EXPECT_FALSE(w.lblNotPlaced->isVisible());
        EXPECT_EQ(caption(w.lblSeatPlan), QStringLiteral("AVERAGES - WEIGHTED - 60% to 80% - Term: [ALL] - Cat: [ALL]"));

        // In the Mode format the range compares the mode level's mid-point: 75 for Chen, 90 for
        // level 4, 55 for Bell.
        ui::Click(w.optEVC_Seat_Format(2));
        EXPECT_EQ(cells(w), QStringList({"", "", "Chen, L.\n3", ""}));
        EXPECT_EQ(caption(w.lblSeatPlan), QStringLiteral("MODE  - 60% to 80% - Term: [ALL] - Cat: [ALL]"));
        ui::Click(w.chkModePercent);
        ui::Settle();
        EXPECT_EQ(cells(w)[2], QStringLiteral("Chen, L.\n75.0"));
        ui::Click(w.optEVC_Seat_Format(0));

        // A refused character: reported, the box emptied and still focused, the view unchanged.
        answerBoxes({vb::vbOK});
        ui::Enter(w.txtMarkHigh);
        w.txtMarkHigh->selectAll();
        ui::Type(w.txtMarkHigh, QStringLiteral("8x"));
        w.cmdEVC(4)->setFocus(Qt::MouseFocusReason);
        ui::Settle();
        EXPECT_EQ(shownBoxTitles(), QStringList({"INPUT ERROR"}));
        EXPECT_EQ(w.txtMarkHigh->Text(), QString());
        EXPECT_TRUE(w.txtMarkHigh->hasFocus());
        // The next fill finds the range incomplete and shows every student.
        w.EVC_FillSeatingView();
        EXPECT_EQ(w.EvcSeatShow, 0);
        EXPECT_EQ(listed(w), QStringList({"Diaz, M. (Voidl)"}));
    });
}

TEST_F(EvcSeating, PlanShapeAndSeatsOffThePlan)
{
    onSeating([](frmEVC &w) {
        vb::MSGrid *g = w.grdEVCSeat;
        const int gw = vb::WidthOf(g), gh = vb::HeightOf(g);
        const int px = vb::TwipsPerPixel;
        struct Case {
            int16_t rows, seats;
            int scrollBars;
            int colWidth, rowHeight;
        };
        const Case cases[] = {
            {6, 7, 0, (gw - 6 * px) / 6, (gh - 7 * px) / 7},
            {7, 7, 1, std::max(1185, (gw - 7 * px) / 7), (gh - 300 - 7 * px) / 7},
            {6, 8, 2, (gw - 180 - 6 * px) / 6, std::max(480, (gh - 8 * px) / 8)},
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(c.rows * 100 + c.seats);
            SeatRows = c.rows;
            SeatsPerRow = c.seats;
            w.EVC_FillSeatingView();
            EXPECT_EQ(g->Cols(), c.rows);
            EXPECT_EQ(g->Rows(), c.seats);
            EXPECT_EQ(g->ScrollBars(), c.scrollBars);
            // The grid keeps sizes in whole pixels.
            EXPECT_NEAR(g->ColWidth(c.rows - 1), c.colWidth, px);
            EXPECT_NEAR(g->RowHeight(c.seats - 1), c.rowHeight, px);
        }
        // On a smaller grid the floors hold: columns of 1185 beyond 6 rows, rows of 480 beyond
        // 7 seats; below those counts there is no floor.
        struct Floor {
            int rows, seats, colWidth, rowHeight;
        };
        const Floor floors[] = {{6, 7, (6000 - 6 * px) / 6, (3000 - 7 * px) / 7},
                                {7, 7, 1185, (3000 - 300 - 7 * px) / 7},
                                {6, 8, (6000 - 180 - 6 * px) / 6, 480}};
        for (const Floor &f : floors) {
            const SeatGridShape shape = SeatGridShapeFor(6000, 3000, f.rows, f.seats, EvaluationSeatBarWidth,
                                                        EvaluationSeatColumnFloor);
            EXPECT_EQ(shape.colWidth, f.colWidth) << f.rows << 'x' << f.seats;
            EXPECT_EQ(shape.rowHeight, f.rowHeight) << f.rows << 'x' << f.seats;
        }

        // Seat 1 is the bottom cell of the first column, seat 100 the top of the last.
        SeatRows = 10;
        SeatsPerRow = 10;
        StudentSeats[RecDiaz] = 100;
        w.EVC_FillSeatingView();
        EXPECT_EQ(w.EvcSeatOfCell[0][9], 1);
        EXPECT_EQ(w.EvcSeatOfCell[9][0], 100);
        EXPECT_EQ(g->TextAt(9, 0), QStringLiteral("Abernathy-Quinn, I.\n93.2"));
        EXPECT_EQ(g->TextAt(0, 9), QStringLiteral("Diaz, M.\nVoidel"));
        EXPECT_TRUE(listed(w).isEmpty());

        // A plan made smaller leaves seats off it: their students are listed, not lost.
        SeatRows = 3;
        SeatsPerRow = 2;
        w.EVC_FillSeatingView();
        EXPECT_EQ(listed(w), QStringList({"Fitzgerald-Moss, K. (74.4)", "Chen, L. (81.6)", "Diaz, M. (Voidl)"}));
        EXPECT_EQ(w.EvcNotPlacedCount, 3);
        EXPECT_EQ(g->TextAt(1, 0), QStringLiteral("Abernathy-Quinn, I.\n93.2"));
        EXPECT_EQ(g->TextAt(0, 2), QStringLiteral("Bell, N.\n32.0"));
    });
}

TEST_F(EvcSeating, TheGridStartsAtItsFirstRowAndColumnWheneverShown)
{
    onSeating([](frmEVC &w) {
        vb::MSGrid *g = w.grdEVCSeat;
        EXPECT_EQ(g->TopRow(), 0);
        EXPECT_EQ(g->LeftCol(), 0);
        EXPECT_FALSE(g->CellRect(0, 0).isEmpty());
        // A plan larger than the grid, shown anew after another view.
        SeatRows = 10;
        SeatsPerRow = 10;
        ui::Click(w.cmdEVC(0));
        ui::Click(w.cmdEVC(4));
        ASSERT_EQ(g->ScrollBars(), vb::flexScrollBoth);
        EXPECT_EQ(g->TopRow(), 0);
        EXPECT_EQ(g->LeftCol(), 0);
        EXPECT_FALSE(g->CellRect(0, 0).isEmpty());
    });
}

TEST_F(EvcSeating, PrintoutShowsTheSeatsUnderTheClassHeading)
{
    onSeating([this](frmEVC &w) {
        StudentResults[RecChen] = 85;
        w.EVC_FillSeatingView();
        ui::Click(w.cmdHCSeat);
        ASSERT_EQ(docs().size(), 1);
        ASSERT_EQ(docs()[0].pages.size(), 1);
        const vb::PrintPage &page = docs()[0].pages[0];
        for (const char *t : {"Riverbend School", "Science", "Chen,", "Lily", "85.0%", "93.2%",
                              "NOTE: 1 student is not shown.", "SUMMARY: "})
            EXPECT_TRUE(find(page, QString::fromLatin1(t)) || std::any_of(page.begin(), page.end(), [t](const vb::PrintOp &op) {
                            return op.kind == vb::PrintOp::Text && op.text.startsWith(QString::fromLatin1(t));
                        })) << t;
        EXPECT_EQ(find(page, QStringLiteral("Evans,")), nullptr);
        for (const vb::PrintOp &op : page)
            EXPECT_FALSE(op.kind == vb::PrintOp::Text && op.text.startsWith(QStringLiteral("Page:")));
        EXPECT_TRUE(w.cmdEVCExit->isEnabled());
        EXPECT_TRUE(w.cmdHCSeat->isEnabled());
        EXPECT_FALSE(w.imgHCSeat->isVisible());

        // Round Off prints whole numbers.
        ui::Click(w.chkEVCRoff);
        ui::Settle();
        vb::PrinterRecorder::Clear();
        ui::Click(w.cmdHCSeat);
        ASSERT_EQ(docs().size(), 1);
        EXPECT_NE(find(docs()[0].pages[0], QStringLiteral("85%")), nullptr);

        // The boxes share the page below the heading: 2 × 2 and 10 × 10 plans, seat 12 still "X".
        const double width = docs()[0].width, height = docs()[0].height;
        const double t = ThickLineWidth;
        for (int16_t n : {int16_t(2), int16_t(10)}) {
            SCOPED_TRACE(n);
            SeatRows = n;
            SeatsPerRow = n;
            w.EVC_FillSeatingView();
            vb::PrinterRecorder::Clear();
            ui::Click(w.cmdHCSeat);
            ASSERT_EQ(docs().size(), 1);
            const vb::PrintPage &p = docs()[0].pages[0];
            const double hb = headingBottom(p, width);
            const double y0 = std::nearbyint(height - 1080);
            const double bw = std::nearbyint((width - 936 - (t + 50) * (n - 2)) / n);
            const double bh = std::nearbyint((y0 - hb - (n - 2) * (t + 50) - 400) / n);
            // Seat 1 at the front left, the back seat of the first row above it, the front seat
            // of the last row at the right.
            EXPECT_TRUE(hasLine(p, 432, y0 - bh, 432 + bw, y0 - bh));
            const double back = y0 - bh - (n - 1) * (bh + 50);
            EXPECT_TRUE(hasLine(p, 432, back, 432 + bw, back));
            const double left = 432 + (n - 1) * (bw + 50);
            EXPECT_TRUE(hasLine(p, left, y0 - bh, left + bw, y0 - bh));
            EXPECT_TRUE(hasLine(p, left + bw, y0 - bh, left + bw, y0));
            // Seat 12 (row 1, position 2) is an "X" seat: no box.
            const double x12 = 432 + bw + 50, y12 = y0 - bh - (bh + 50);
            EXPECT_FALSE(hasLine(p, x12, y12, x12 + bw, y12));
            // On the small plan Fitzgerald-Moss, Chen and Bell sit off it and count with Diaz.
            EXPECT_NE(find(p, n == 2 ? QStringLiteral("NOTE: 4 students are not shown.")
                                     : QStringLiteral("NOTE: 1 student is not shown.")),
                      nullptr);
        }

        // A cancelled printer choice prints nothing and leaves Back on.
        ShowPrinterDialog = 1;
        ui::WhenShown(QStringLiteral("frmSelectPrinter"),
                      [](vb::Form &d) { ui::Click(static_cast<frmSelectPrinter &>(d).cmdCancel); });
        vb::PrinterRecorder::Clear();
        ui::Click(w.cmdHCSeat);
        EXPECT_TRUE(docs().isEmpty());
        EXPECT_TRUE(w.cmdEVCExit->isEnabled());
        EXPECT_TRUE(w.cmdHCSeat->isEnabled());
        ShowPrinterDialog = 0;

        // A printer that fails: the window reports it, and Back and the print button come back.
        vb::Printer().SetBackend(std::make_shared<JammedPrinter>());
        answerBoxes({vb::vbOK});
        ui::Click(w.cmdHCSeat);
        EXPECT_EQ(shownBoxTexts().size(), 1);
        EXPECT_TRUE(w.cmdEVCExit->isEnabled());
        EXPECT_TRUE(w.cmdHCSeat->isEnabled());
        EXPECT_FALSE(w.imgHCSeat->isVisible());
        vb::SetCurrentPrinter(0);
    });
}

TEST_F(EvcSeating, PrintoutTitleKeepsClearOfTheTeacherAndTheFigures)
{
    // The title goes beside the teacher, under a longer one, or shrinks where even that leaves no
    // whole line; it never meets the teacher or the row of figures under them.
    onSeating([this](frmEVC &w) {
        const QString title = QStringLiteral("SUMMARY: ") + CalcMethodCaption;
        SetRoom.clear();
        SetDay.clear();
        SetPeriod.clear();
        for (const int words : {1, 6, 12, 40}) {
            ClassTeacher = QStringLiteral("Ms. Varga-Whitford").repeated(words);
            SCOPED_TRACE(ClassTeacher.toStdString());
            vb::PrinterRecorder::Clear();
            ui::Click(w.cmdHCSeat);
            ASSERT_EQ(docs().size(), 1);
            const vb::PrintPage &page = docs()[0].pages[0];
            const vb::PrintOp *row = nullptr;
            QList<const vb::PrintOp *> pieces, teacher;
            for (const vb::PrintOp &op : page) {
                if (op.kind != vb::PrintOp::Text)
                    continue;
                if (op.text.startsWith(BlockHeading + u':'))
                    row = &op;
                if (op.text == title || op.source == title)
                    pieces << &op;
                if (op.text.startsWith(QStringLiteral("Ms. Varga")))
                    teacher << &op;
            }
            ASSERT_NE(row, nullptr);
            ASSERT_FALSE(pieces.isEmpty());
            ASSERT_FALSE(teacher.isEmpty());
            for (const vb::PrintOp *op : pieces) {
                EXPECT_GE(op->fontSize, 6);
                EXPECT_LE(op->y2, row->y1) << op->text.toStdString();
                for (const vb::PrintOp *t : teacher)
                    EXPECT_FALSE(op->x1 < t->x2 && t->x1 < op->x2 && op->y1 < t->y2 && t->y1 < op->y2)
                        << op->text.toStdString();
            }
        }
    });
}

TEST_F(EvcSeating, PrintoutReachesThePdfPrinter)
{
    onSeating([this](frmEVC &w) {
        vb::SetCurrentPrinter(vb::PrinterCount() - 1);
        StudentResults[RecChen] = 85;
        w.EVC_FillSeatingView();
        answerBoxes({vb::vbOK}); // where the file went
        ui::Click(w.cmdHCSeat);
        const QStringList files = vb::PdfFilesWritten();
        ASSERT_EQ(files.size(), 1);
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), files[0], QStringLiteral("-")});
        p.waitForFinished(30000);
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        for (const char *t : {"Riverbend School", "9B Science and History", "Science", "Varga", "Abernathy-Quinn,",
                              "85.0%", "NOTE: 1 student is not shown."})
            EXPECT_TRUE(text.contains(QString::fromLatin1(t))) << t;
        EXPECT_FALSE(text.contains(QStringLiteral("Page:")));
    });
}
