// The attendance window's seating view on the fixture class QZEV06 (tests/evaluation/fixtures/QZEV06.md):
// a plan of 3 rows of 4 seats with an X on seat 12; Abernathy-Quinn on seat 1, Fitzgerald-Moss 3,
// Chen 14, Bell 22, Evans 24, Diaz without a seat; names as "Smith, J."; today 2006-10-16, a Monday.
#include "attend_fixture.h"

#include "core/dates.h"
#include "core/seating_timetable.h"
#include "ui/attendance_details_panel.h"
#include "ui/seat_grid.h"
#include "ui/window_table.h"

using namespace QZ07_98;
using namespace attend_fixture;

namespace {

enum Record { AbernathyRec = 1, FitzgeraldRec = 2, DiazRec = 4, BellRec = 5 };
// The grid cells (grid row, column) of the seats 1, 3, 14, 22 and 24: column = plan row, the
// front seat at the bottom.
const std::pair<int, int> SeatCells[] = {{3, 0}, {1, 0}, {0, 1}, {2, 2}, {0, 2}};

QString &Days(int month, int student) { return AttendanceDays[month * StudentStride + student]; }

class AttendSeat : public AttendWindow {
protected:
    // Opens the class and the attendance window on its seating view, then runs the steps. `inMemory`
    // changes the open class's tables first, `files` the copied files before the class is read.
    void seating(const std::function<void(frmAttend &)> &steps, const std::function<void()> &inMemory = {},
                 const std::function<void()> &files = {})
    {
        openClass(files);
        SeatNameOrder = 1;
        if (inMemory)
            inMemory();
        attendance([steps](frmAttend &w) {
            ui::Click(w.cmdAttend(1));
            ui::Settle();
            ASSERT_EQ(w.CurrentView, 1);
            steps(w);
        });
    }

    static QStringList seats(const frmAttend &w)
    {
        QStringList out;
        for (const auto &[row, col] : SeatCells)
            out << w.grdATTSeat->TextAt(row, col);
        return out;
    }
    static QStringList listed(const frmAttend &w)
    {
        QStringList out;
        for (int i = 0; i < w.lstXPlaced->ListCount(); ++i)
            out << w.lstXPlaced->List(i);
        return out;
    }
    static void click(QWidget *control)
    {
        ui::Click(control);
        ui::Settle();
    }
    static void clickSeat(frmAttend &w, int seat)
    {
        const auto [row, col] = SeatCells[seat];
        ui::ClickCell(w.grdATTSeat, row, col);
        ui::Settle();
    }
    static void pickDay(frmAttend &w, const QString &day)
    {
        ui::Pick(w.cboMthDay, day);
        ui::Settle();
    }
    static QString fullDate(const QString &date)
    {
        FormatDateForDisplay(date, 0);
        return FormattedDate;
    }
};

// Seat indexes into SeatCells.
enum Seat { SeatAbernathy, SeatFitzgerald, SeatChen, SeatBell, SeatEvans };

// ------------------------------------------------------------------------ the plan

TEST_F(AttendSeat, SeatsListAndEditSeatingFollowThePlanInMemory)
{
    seating([](frmAttend &w) {
        vb::MSGrid *g = w.grdATTSeat;
        EXPECT_EQ(g->Cols(), 3);
        EXPECT_EQ(g->Rows(), 4);
        EXPECT_EQ(w.SeatCellMap[0][3], 1); // seat 1 at the bottom left
        EXPECT_EQ(w.SeatCellMap[2][0], 24);
        EXPECT_EQ(w.cboMthDay->Text(), QStringLiteral("16"));
        EXPECT_EQ(seats(w), QStringList({"Abernathy-Quinn, I.", "Fitzgerald-Moss, K.", "Chen, L.", "Bell, N.",
                                         "Evans, R."}));
        // Empty seats and the X seat hold nobody and take no click.
        EXPECT_EQ(g->TextAt(2, 1), QString());
        EXPECT_EQ(w.SeatCellMap[1][2], 0);
        EXPECT_EQ(w.SeatCellMap[0][2], 0);
        EXPECT_EQ(listed(w), QStringList({"Diaz, M."}));
        EXPECT_EQ(w.UnplacedStudent[0], DiazRec);
        EXPECT_TRUE(w.lstXPlaced->isVisible());
        EXPECT_EQ(w.lblPlaced->Caption(), QStringLiteral("Not placed"));
        EXPECT_FALSE(w.cmdATTEditSeat->isVisible());

        struct Case {
            const char *change;
            std::function<void()> apply;
            QStringList seats;
            QStringList listed;
        };
        const Case cases[] = {
            // A seat off the plan (a plan made smaller) is no seat: the student is listed.
            {"Chen on 35", [] { StudentSeats[ChenRec] = 35; },
             {"Abernathy-Quinn, I.", "Fitzgerald-Moss, K.", "", "Bell, N.", "Evans, R."},
             {"Chen, L.", "Diaz, M."}},
            // Two on one seat: the later record is drawn, the earlier listed once, as the seating
            // editor places them.
            {"Fitzgerald-Moss on 1", [] { StudentSeats[FitzgeraldRec] = 1; },
             {"Fitzgerald-Moss, K.", "", "", "Bell, N.", "Evans, R."},
             {"Abernathy-Quinn, I.", "Chen, L.", "Diaz, M."}},
            {"Diaz on 1 too", [] { StudentSeats[DiazRec] = 1; },
             {"Diaz, M.", "", "", "Bell, N.", "Evans, R."},
             {"Abernathy-Quinn, I.", "Fitzgerald-Moss, K.", "Chen, L."}},
            {"everyone seated", [] {
                 StudentSeats[AbernathyRec] = 1;
                 StudentSeats[FitzgeraldRec] = 3;
                 StudentSeats[ChenRec] = 14;
                 StudentSeats[DiazRec] = 2;
             },
             {"Abernathy-Quinn, I.", "Fitzgerald-Moss, K.", "Chen, L.", "Bell, N.", "Evans, R."}, {}},
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(c.change);
            c.apply();
            click(w.optATTSeatShow(0));
            EXPECT_EQ(seats(w), c.seats);
            EXPECT_EQ(listed(w), c.listed);
            EXPECT_EQ(w.lstXPlaced->isVisible(), !c.listed.isEmpty());
            EXPECT_EQ(w.lblPlaced->isVisible(), !c.listed.isEmpty());
            EXPECT_EQ(w.cmdATTEditSeat->isVisible(), c.listed.isEmpty());
        }
        EXPECT_TRUE(w.cmdATTEditSeat->isEnabled());
    });
}

TEST_F(AttendSeat, SeatingButtonNeedsAPlan)
{
    // With a plan the teacher's seating view opens, with "Edit Seating" on.
    openClass();
    StudentSeats[DiazRec] = 2;
    AttendanceInputView = 1;
    attendance([](frmAttend &w) {
        EXPECT_EQ(w.CurrentView, 1);
        EXPECT_TRUE(w.cmdAttend(1)->isEnabled());
        EXPECT_TRUE(w.cmdATTEditSeat->isVisible());
        EXPECT_TRUE(w.cmdATTEditSeat->isEnabled());
    });

    // Without a seating plan the view's button stays off and the teacher's seating view opens as
    // the month grid.
    vb::UnloadByName(QStringLiteral("frmAttend"));
    ui::Settle();
    SeatingLoaded = 0;
    attendance([](frmAttend &w) {
        EXPECT_EQ(w.CurrentView, 0);
        EXPECT_FALSE(w.cmdAttend(1)->isEnabled());
    });
}

TEST_F(AttendSeat, EditSeatingSavesOpensTheEditorAndRedrawsOnReturn)
{
    seating(
        [this](frmAttend &w) {
            clickSeat(w, SeatChen);
            ASSERT_EQ(AttendanceChanges, 1);
            bool shown = false;
            ui::WhenShown(QStringLiteral("frmSeatingPlan"), [&shown](vb::Form &f) {
                vb::Form *editor = &f;
                ui::AfterActivation(f, [&shown, editor] {
                    shown = true;
                    StudentSeats[ChenRec] = 0;
                    editor->Hide();
                });
            });
            ASSERT_TRUE(w.cmdATTEditSeat->isVisible());
            click(w.cmdATTEditSeat);
            EXPECT_TRUE(shown);
            EXPECT_TRUE(w.isVisible());
            // Saved before the editor opened.
            EXPECT_EQ(AttendanceChanges, 0);
            EXPECT_TRUE(atn().contains("\"...............A...............\""));
            EXPECT_EQ(listed(w), QStringList({"Chen, L. (A)"}));
            EXPECT_EQ(w.grdATTSeat->TextAt(0, 1), QString());
            EXPECT_FALSE(w.cmdATTEditSeat->isVisible());
        },
        [] { StudentSeats[DiazRec] = 2; });
}

TEST_F(AttendSeat, GridShapeFollowsThePlanWithItsOwnFloors)
{
    seating([](frmAttend &w) {
        const int px = vb::TwipsPerPixel;
        struct Case {
            int rows, seats, colWidth, rowHeight, scrollBars;
        };
        // The 8895 × 5535 grid: a vertical bar keeps 120 twips, a horizontal one 300.
        const Case cases[] = {
            {6, 5, 1467, 1092, vb::flexScrollNone},
            {6, 7, (8895 - 6 * px) / 6, (5535 - 7 * px) / 7, vb::flexScrollNone},
            {7, 7, (8895 - 7 * px) / 7, (5535 - 300 - 7 * px) / 7, vb::flexScrollHorizontal},
            {6, 8, (8895 - 120 - 6 * px) / 6, (5535 - 8 * px) / 8, vb::flexScrollVertical},
            {10, 10, 1220, 508, vb::flexScrollBoth},
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(QStringLiteral("%1 x %2").arg(c.rows).arg(c.seats).toStdString());
            SeatRows = int16_t(c.rows);
            SeatsPerRow = int16_t(c.seats);
            click(w.optATTSeatShow(0));
            EXPECT_EQ(w.grdATTSeat->Cols(), c.rows);
            EXPECT_EQ(w.grdATTSeat->Rows(), c.seats);
            EXPECT_EQ(w.grdATTSeat->ScrollBars(), c.scrollBars);
            EXPECT_NEAR(w.grdATTSeat->ColWidth(c.rows - 1), c.colWidth, px);
            EXPECT_NEAR(w.grdATTSeat->RowHeight(c.seats - 1), c.rowHeight, px);
        }
        // The floors on a smaller grid: columns of 1220 beyond 6 rows, rows of 480 beyond 7 seats.
        const Case floors[] = {{6, 7, (6000 - 6 * px) / 6, (3000 - 7 * px) / 7, vb::flexScrollNone},
                               {7, 7, 1220, (3000 - 300 - 7 * px) / 7, vb::flexScrollHorizontal},
                               {6, 8, (6000 - 120 - 6 * px) / 6, 480, vb::flexScrollVertical}};
        for (const Case &f : floors) {
            const SeatGridShape shape =
                SeatGridShapeFor(6000, 3000, f.rows, f.seats, AttendanceSeatBarWidth, AttendanceSeatColumnFloor);
            EXPECT_EQ(shape.colWidth, f.colWidth) << f.rows << 'x' << f.seats;
            EXPECT_EQ(shape.rowHeight, f.rowHeight) << f.rows << 'x' << f.seats;
            EXPECT_EQ(shape.scrollBars, f.scrollBars) << f.rows << 'x' << f.seats;
        }
    });
}

TEST_F(AttendSeat, TheGridStartsAtItsFirstRowAndColumnWheneverShown)
{
    seating([](frmAttend &w) {
        vb::MSGrid *g = w.grdATTSeat;
        auto atStart = [g] {
            EXPECT_EQ(g->TopRow(), 0);
            EXPECT_EQ(g->LeftCol(), 0);
            EXPECT_FALSE(g->CellRect(0, 0).isEmpty());
        };
        atStart();
        // A plan larger than the grid: the teacher's scrolling stays while the view is drawn
        // again, and goes when the view is shown anew.
        SeatRows = 10;
        SeatsPerRow = 10;
        click(w.cmdAttend(0));
        click(w.cmdAttend(1));
        ASSERT_EQ(g->ScrollBars(), vb::flexScrollBoth);
        atStart();
        g->SetLeftCol(3);
        click(w.optATTSeatShow(1));
        EXPECT_EQ(g->LeftCol(), 3);
        click(w.cmdAttend(0));
        click(w.cmdAttend(1));
        atStart();
    });
}

// ------------------------------------------------------------------------ entering codes

TEST_F(AttendSeat, DayRangeTakesClicksDropDownAndTheListsClickSequence)
{
    seating([this](frmAttend &w) {
        EXPECT_EQ(w.optATTSeatRange(0)->Caption(), QStringLiteral("Mon. Oct."));
        EXPECT_EQ(w.p3dAttend(1)->Caption(), u' ' + fullDate(QStringLiteral("20061016")) + QStringLiteral(" (Monday)"));
        EXPECT_FALSE(w.optATTRepSeat(1)->isEnabled());
        EXPECT_TRUE(w.cboClick1->isVisible());

        // The click sequence: absent, late, nothing.
        QStringList seen;
        for (int i = 0; i < 3; ++i) {
            clickSeat(w, SeatChen);
            seen << w.grdATTSeat->TextAt(0, 1);
        }
        EXPECT_EQ(seen, QStringList({"Chen, L.\nAbsent", "Chen, L.\nLate", "Chen, L."}));
        EXPECT_EQ(Days(10, ChenRec).mid(15, 1), QStringLiteral("."));
        EXPECT_EQ(w.cmdATTExit->Caption(), QStringLiteral("Sa&ve"));

        // A day before the student's start date is refused, both dates named.
        ui::Pick(w.cboMthName, 0);
        ui::Settle();
        pickDay(w, QStringLiteral("4"));
        answerBoxes({vb::vbOK});
        clickSeat(w, SeatChen);
        ASSERT_EQ(shownBoxTitles(), QStringList({"INVALID DATE"}));
        EXPECT_EQ(shownBoxTexts()[0], QStringLiteral("Sorry! ") + fullDate(QStringLiteral("20060904")) +
                                          QStringLiteral(" is before the 'Start Date' of ") +
                                          fullDate(QStringLiteral("20060905")) +
                                          QStringLiteral(" for Lily Chen.\n\nPlease select again."));
        EXPECT_EQ(Days(9, ChenRec).mid(3, 1), QStringLiteral("."));
        vb::BoxScript::ClearShown();

        // With the drop-down list, leaving it unchosen stores the first-click code.
        ui::Pick(w.cboMthName, 1);
        ui::Settle();
        click(w.chkSeatFloat);
        EXPECT_EQ(UseCodeDropDown, 1);
        EXPECT_EQ(w.chkGridFloat->Value(), vb::vbChecked);
        EXPECT_FALSE(w.cboClick1->isVisible());
        clickSeat(w, SeatBell);
        ASSERT_TRUE(w.cboSeatFloat->isVisible());
        EXPECT_TRUE(w.cboSeatFloat->Text().startsWith(QStringLiteral("A - Absent")));
        ui::Leave(w.cboSeatFloat);
        EXPECT_FALSE(w.cboSeatFloat->isVisible());
        EXPECT_EQ(Days(10, BellRec).mid(15, 1), QStringLiteral("A"));
        EXPECT_EQ(seats(w)[SeatBell], QStringLiteral("Bell, N.\nAbsent"));
        EXPECT_EQ(w.cmdATTExit->Caption(), QStringLiteral("&Save"));
        // Picking an entry, or Enter, stores it at once.
        clickSeat(w, SeatEvans);
        ui::Pick(w.cboSeatFloat, QStringLiteral("L - Late  (1)"));
        ui::Settle();
        EXPECT_FALSE(w.cboSeatFloat->isVisible());
        EXPECT_EQ(seats(w)[SeatEvans], QStringLiteral("Evans, R.\nLate"));
        clickSeat(w, SeatEvans);
        ui::Key(w.cboSeatFloat, Qt::Key_Return);
        ui::Settle();
        EXPECT_FALSE(w.cboSeatFloat->isVisible());
        EXPECT_EQ(seats(w)[SeatEvans], QStringLiteral("Evans, R.\nAbsent"));

        // The list takes the click sequence even so, and even before the start date.
        ui::Pick(w.lstXPlaced, 0);
        ui::Settle();
        EXPECT_EQ(listed(w), QStringList({"Diaz, M. (A)"}));
        EXPECT_FALSE(w.cboSeatFloat->isVisible());
        ui::Pick(w.cboMthName, 0);
        ui::Settle();
        pickDay(w, QStringLiteral("4"));
        ui::Pick(w.lstXPlaced, 0);
        ui::Settle();
        EXPECT_EQ(Days(9, DiazRec).mid(3, 1), QStringLiteral("A"));
        EXPECT_TRUE(shownBoxTitles().isEmpty());
    });
}

TEST_F(AttendSeat, DaysThatDoNotCountAndDaysToCome)
{
    seating(
        [this](frmAttend &w) {
            const int noClass = int(DayTypeChars.indexOf(u'N'));
            // 13 Oct has no classes: names with the type of day, nothing to click.
            pickDay(w, QStringLiteral("13"));
            EXPECT_EQ(w.cboSeat_TypeOfDay->ListIndex(), noClass);
            EXPECT_EQ(seats(w)[SeatAbernathy], QStringLiteral("Abernathy-Quinn, I.\nNo Class"));
            EXPECT_EQ(listed(w), QStringList({"Diaz, M. (\u00A4)"}));
            EXPECT_FALSE(w.grdATTSeat->isEnabled());
            EXPECT_FALSE(w.lstXPlaced->isEnabled());
            EXPECT_EQ(w.lblSeat_XDay->Caption(),
                      fullDate(QStringLiteral("20061013")) + QStringLiteral(" is not a teaching date. See 'Type of Day'."));
            EXPECT_TRUE(w.lblSeat_XDay->isVisible());
            EXPECT_EQ(AttendanceChanges, 0);

            // Tomorrow: a warning, and codes can be entered ahead.
            pickDay(w, QStringLiteral("17"));
            EXPECT_TRUE(w.grdATTSeat->isEnabled());
            EXPECT_TRUE(w.lblFuture->isVisible());
            FormatToday(DateFormat);
            const QString today = FormattedDate;
            EXPECT_EQ(w.lblSeat_XDay->Caption(),
                      fullDate(QStringLiteral("20061017")) + QStringLiteral(" is a date beyond today - ") + today + u'.');
            EXPECT_EQ(AttendanceChanges, 0);

            // Tomorrow made a day without classes: a change to save, and still open to codes.
            ui::Pick(w.cboSeat_TypeOfDay, noClass);
            ui::Settle();
            EXPECT_EQ(DayTypes[10].mid(16, 1), QStringLiteral("N"));
            EXPECT_EQ(AttendanceChanges, 1);
            EXPECT_EQ(seats(w)[SeatChen], QStringLiteral("Chen, L.\nNo Class"));
            EXPECT_TRUE(w.grdATTSeat->isEnabled());
            // Choosing the day again is no change.
            pickDay(w, QStringLiteral("17"));
            EXPECT_EQ(AttendanceChanges, 1);

            // The month range keeps its figures and shows the day's type in the grey picker.
            click(w.optATTSeatRange(1));
            pickDay(w, QStringLiteral("13"));
            EXPECT_TRUE(w.optATTSeatRange(1)->Value());
            EXPECT_FALSE(w.cboSeat_TypeOfDay->isEnabled());
            EXPECT_EQ(w.cboSeat_TypeOfDay->ListIndex(), noClass);
            EXPECT_EQ(seats(w)[SeatAbernathy], QStringLiteral("Abernathy-Quinn, I.\nA: \u00BD"));
            // In the summary range a day brings the day range back.
            click(w.optATTSeatRange(2));
            pickDay(w, QStringLiteral("16"));
            EXPECT_TRUE(w.optATTSeatRange(0)->Value());
        },
        {},
        [this] {
            QByteArray bytes = readBytes(classFile(QStringLiteral("EV.ATN")));
            const qsizetype october = bytes.indexOf("\"[October]\"");
            bytes.replace(october + 26, 1, "N"); // day 13 of the calendar line after "[October]"
            writeBytes(classFile(QStringLiteral("EV.ATN")), bytes);
        });
    // The type of day chosen in the view was saved on leaving.
    ClearAttendanceTables();
    LoadAttendance();
    EXPECT_EQ(DayTypes[10].mid(12, 5), QStringLiteral("N...N"));
}

TEST_F(AttendSeat, MonthWithoutTeachingWeekdayDrawsNamesAndTakesNothing)
{
    openClass();
    SeatNameOrder = 1;
    for (int d = 1; d <= 7; ++d)
        TeachingWeekdays[d] = 0;
    const QString types = DayTypes[10];
    answerBoxes({vb::vbOK}); // nobody has a start date on a calendar without teaching days
    attendance([types](frmAttend &w) {
        click(w.cmdAttend(1));
        EXPECT_EQ(w.cboMthDay->ListCount(), 0);
        EXPECT_EQ(seats(w)[SeatChen], QStringLiteral("Chen, L."));
        EXPECT_EQ(w.SeatDay, 0);
        clickSeat(w, SeatChen);
        ui::Pick(w.lstXPlaced, 0);
        ui::Settle();
        EXPECT_EQ(DayTypes[10], types);
        EXPECT_EQ(AttendanceChanges, 0);
        EXPECT_EQ(Days(10, ChenRec).indexOf(u'A'), -1);
    });
}

// ------------------------------------------------------------------------ ranges and filters

TEST_F(AttendSeat, FiltersByRangeAndReportMethod)
{
    seating(
        [](frmAttend &w) {
            pickDay(w, QStringLiteral("2"));
            const QString h = Half;
            struct Case {
                int range;  // day 2 Oct, October, September to October
                int method; // AttendanceDisplay
                int show;   // All Names, both, absent only, late only
                QStringList seats; // Abernathy-Quinn, Fitzgerald-Moss, Chen, Bell, Evans
                QStringList listed;
            };
            const QString ab = QStringLiteral("Abernathy-Quinn, I."), fi = QStringLiteral("Fitzgerald-Moss, K."),
                          ch = QStringLiteral("Chen, L."), be = QStringLiteral("Bell, N."),
                          ev = QStringLiteral("Evans, R.");
            const Case cases[] = {
                {0, 0, 0, {ab, fi, ch, be, ev + "\nAbsent"}, {"Diaz, M. (L)"}},
                {0, 0, 1, {"", "", "", "", ev + "\nAbsent"}, {"Diaz, M. (L)"}},
                {0, 0, 2, {"", "", "", "", ev + "\nAbsent"}, {}},
                {0, 0, 3, {"", "", "", "", ""}, {"Diaz, M. (L)"}},
                {1, 0, 0, {ab + "\nA: " + h, fi + "\nA: " + h, ch, be + "\nL: 1", ev + "\nA: 1"}, {"Diaz, M. (A:1 L:1)"}},
                {1, 0, 1, {ab + "\nA: " + h, fi + "\nA: " + h, "", be + "\nL: 1", ev + "\nA: 1"}, {"Diaz, M. (A:1 L:1)"}},
                {1, 0, 2, {ab + "\nA: " + h, fi + "\nA: " + h, "", "", ev + "\nA: 1"}, {"Diaz, M. (A:1)"}},
                {1, 0, 3, {"", "", "", be + "\nL: 1", ""}, {"Diaz, M. (L:1)"}},
                // Every member's start code is an absence record of the summary: its grid keeps them all.
                {2, 0, 0, {ab + "\nA: 1" + h + "  L: 1", fi + "\nA: " + h, ch, be + "\nL: 1", ev + "\nA: 1"},
                 {"Diaz, M. (A:2 L:1)"}},
                {2, 0, 1, {ab + "\nA: 1" + h + "  L: 1", fi + "\nA: " + h, ch, be + "\nL: 1", ev + "\nA: 1"},
                 {"Diaz, M. (A:2 L:1)"}},
                {2, 0, 2, {ab + "\nA: 1" + h, fi + "\nA: " + h, ch, be + "\n", ev + "\nA: 1"}, {"Diaz, M. (A:2)"}},
                {2, 0, 3, {ab + "\nL: 1", "", "", be + "\nL: 1", ""}, {"Diaz, M. (L:1)"}},
                // Percents of October's 11 counted days.
                {1, 1, 0, {ab + "\n%A: 5", fi + "\n%A: 5", ch, be + "\n%L: 9", ev + "\n%A: 9"}, {"Diaz, M. (%A:9 %L:9)"}},
                {1, 2, 2, {ab + "\n%P: 95", fi + "\n%P: 95", ch + "\n%P: 100", be + "\n%P: 100", ev + "\n%P: 91"},
                 {"Diaz, M. (%P:91)"}},
            };
            for (const Case &c : cases) {
                SCOPED_TRACE(QStringLiteral("range %1, method %2, show %3").arg(c.range).arg(c.method).arg(c.show).toStdString());
                click(w.optATTSeatRange(c.range));
                click(w.optATTRepSeat(c.range == 0 ? 0 : c.method));
                click(w.optATTSeatShow(c.show));
                EXPECT_EQ(seats(w), c.seats);
                EXPECT_EQ(listed(w), c.listed);
                for (int i = 0; i < 5; ++i) {
                    const auto [row, col] = SeatCells[i];
                    EXPECT_EQ(w.SeatCellMap[col][row] == 0, c.seats[i].isEmpty()) << i;
                }
            }
            // The captions name the terms and the ranges.
            EXPECT_EQ(w.optATTSeatShow(2)->Caption(), QStringLiteral("Present Only"));
            EXPECT_EQ(w.optATTSeatShow(1)->Caption(), QStringLiteral("Present / Late"));
            EXPECT_EQ(w.p3dAttend(1)->Caption(), QStringLiteral(" October 2006"));
            EXPECT_TRUE(w.optATTRepSeat(2)->Value());
            click(w.optATTSeatRange(2));
            EXPECT_EQ(w.optATTSeatRange(2)->Caption(), QStringLiteral("Sep. '06 to Oct. '06"));
            EXPECT_EQ(w.p3dAttend(1)->Caption(), QStringLiteral(" Sep. '06 to Oct. '06"));
            EXPECT_EQ(w.SummaryFirstMonth, 9);
            EXPECT_EQ(w.SummaryLastMonth, 10);
            EXPECT_EQ(w.SummaryMonthCount, 2);
            click(w.optATTSeatRange(0));
            EXPECT_EQ(w.optATTSeatRange(0)->Caption(), QStringLiteral("Mon. Oct."));
            EXPECT_TRUE(w.optATTRepSeat(0)->Value());
            EXPECT_EQ(AttendanceDisplay, 2);
            EXPECT_EQ(w.optATTSeatShow(3)->Caption(), QStringLiteral("Late Only"));
        },
        [] { Days(10, DiazRec)[1] = u'L'; });
}

// ------------------------------------------------------------------------ the details panel

TEST_F(AttendSeat, DetailsPanelListsOneStudentsRecordsOfTheRange)
{
    seating([this](frmAttend &w) {
        AttendanceDetailsPanel *p = w.p3dATTDetails;
        vb::OptionButton *absences = p->optATTDetails(0);
        vb::OptionButton *lates = p->optATTDetails(1);
        auto rows = [p] {
            QStringList out;
            for (int i = 0; i < p->lstATTDetails->ListCount(); ++i)
                out << p->lstATTDetails->List(i);
            return out;
        };
        auto line = [](const QString &code, const QString &date, const char *day) {
            return u'(' + code + QStringLiteral(")   ") + fullDate(date) + QStringLiteral("   (") +
                   QString::fromLatin1(day) + u')';
        };

        // Bell in October has lates only: Absent is cleared and off.
        click(w.optATTSeatRange(1));
        clickSeat(w, SeatBell);
        ASSERT_TRUE(p->isVisible());
        EXPECT_EQ(p->Caption(), QStringLiteral(" Bell, Noah"));
        EXPECT_EQ(absences->Caption(), QStringLiteral("Absent"));
        EXPECT_FALSE(absences->isEnabled());
        EXPECT_FALSE(absences->Value());
        EXPECT_TRUE(lates->Value());
        EXPECT_EQ(rows(), QStringList({line("L 1", "20061004", "Wed")}));
        EXPECT_EQ(p->lblATT_DetailAb->Caption(), QStringLiteral("Total: 0"));
        EXPECT_EQ(p->lblATT_DetailLate->Caption(), QStringLiteral("Total: 1"));
        // Chen has no record in October: the panel closes.
        clickSeat(w, SeatChen);
        EXPECT_FALSE(p->isVisible());

        // September to October: Abernathy-Quinn's absences, one of a half day, all on Tuesdays.
        click(w.optATTSeatRange(2));
        clickSeat(w, SeatAbernathy);
        ASSERT_TRUE(p->isVisible());
        EXPECT_TRUE(absences->isEnabled());
        EXPECT_TRUE(lates->isEnabled());
        click(absences);
        EXPECT_EQ(rows(), QStringList({line("> 0", "20060905", "Tue"), line("A 1", "20060912", "Tue"),
                                       line("H " + Half, "20061003", "Tue")}));
        EXPECT_EQ(p->lblATT_DetailAb->Caption(), QStringLiteral("Total: 1") + Half);
        EXPECT_EQ(p->lblADay(2)->Caption(), QStringLiteral("1") + Half);
        EXPECT_EQ(vb::ForeColorOf(p->lblADay(2)), vb::vbBlack); // no more than two days' worth
        EXPECT_TRUE(vb::FontBoldOf(p->lblADay(2)));
        EXPECT_FALSE(vb::FontBoldOf(p->lblADay(1)));
        EXPECT_FALSE(p->lblDName(0)->isVisible()); // Sunday is no teaching day
        click(lates);
        EXPECT_EQ(rows(), QStringList({line("L 1", "20060920", "Wed")}));

        // A show filter of one kind keeps the panel to it.
        struct Filter {
            int show;
            bool absentChosen, absentOn, lateOn;
        };
        for (const Filter &f : {Filter{3, false, false, true}, Filter{2, true, true, false}}) {
            click(w.optATTSeatShow(f.show));
            EXPECT_FALSE(p->isVisible()); // a new filter closes the panel
            clickSeat(w, SeatAbernathy);
            EXPECT_EQ(absences->Value(), f.absentChosen) << f.show;
            EXPECT_EQ(absences->isEnabled(), f.absentOn) << f.show;
            EXPECT_EQ(lates->isEnabled(), f.lateOn) << f.show;
        }

        // A change of the summary months redraws the view, which closes the panel.
        ASSERT_TRUE(p->isVisible());
        ui::Pick(w.cboSumMth(1), 2);
        ui::Settle();
        EXPECT_FALSE(p->isVisible());
        ui::Pick(w.cboSumMth(1), 1);
        ui::Settle();

        // Bell's absences on Mondays, Tuesdays and a Wednesday: the two busiest weekdays turn red.
        click(w.optATTSeatShow(0));
        for (int day : {2, 9, 16, 3, 10, 11})
            Days(10, BellRec)[day - 1] = u'A';
        Days(9, BellRec)[25] = u'A';
        click(w.optATTSeatShow(0));
        clickSeat(w, SeatBell);
        click(absences);
        const QStringList sums = {p->lblADay(1)->Caption(), p->lblADay(2)->Caption(), p->lblADay(3)->Caption()};
        EXPECT_EQ(sums, QStringList({"3", "3", "1"}));
        EXPECT_EQ(vb::ForeColorOf(p->lblADay(1)), vb::vbRed);
        EXPECT_EQ(vb::ForeColorOf(p->lblDName(1)), vb::vbRed);
        EXPECT_EQ(vb::ForeColorOf(p->lblADay(2)), vb::vbRed);
        EXPECT_EQ(vb::ForeColorOf(p->lblADay(3)), vb::vbBlack);
        EXPECT_EQ(p->lblDName(1)->Caption(), QStringLiteral("M"));

        // Dragged by its list, the panel puts the point grabbed under the drop.
        ui::DragTo(p->lstATTDetails, w.grdATTSeat, 0, 1000, 900);
        EXPECT_NEAR(vb::LeftOf(p), 120 + 240 + 1000 - w.GrabX, vb::TwipsPerPixel);
        EXPECT_NEAR(vb::TopOf(p), 1620 + 480 + 900 - w.GrabY, vb::TwipsPerPixel);
        EXPECT_TRUE(p->isVisible());

        // Chen stops on 2 Oct, a day without classes: a record, and no counted day in October.
        Days(10, ChenRec)[1] = u'<';
        DayTypes[10][1] = u'N';
        click(w.optATTSeatRange(1));
        click(w.optATTRepSeat(1));
        clickSeat(w, SeatChen);
        ASSERT_TRUE(p->isVisible());
        EXPECT_EQ(p->lblATT_DetailAb->Caption(), QStringLiteral("% A: 0/0 = %"));
        EXPECT_EQ(p->lblATT_DetailLate->Caption(), QStringLiteral("% L: 0/0 = %"));
    });
}

TEST_F(AttendSeat, UnplacedStudentOpensTheDetailsToo)
{
    seating([](frmAttend &w) {
        click(w.optATTSeatRange(1));
        EXPECT_EQ(listed(w), QStringList({"Diaz, M. (A:1)"}));
        ui::Pick(w.lstXPlaced, 0);
        ui::Settle();
        ASSERT_TRUE(w.p3dATTDetails->isVisible());
        EXPECT_EQ(w.p3dATTDetails->Caption(), QStringLiteral(" Diaz, Marco"));
        EXPECT_EQ(w.p3dATTDetails->lstATTDetails->ListCount(), 1);
        click(w.p3dATTDetails->cmdATTDetailsClose);
        EXPECT_FALSE(w.p3dATTDetails->isVisible());
    });
}

} // namespace
