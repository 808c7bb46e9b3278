// The attendance window's print view on the fixture class QZEV06: the month's form, the class
// summary and the students' attendance reports, read back from the recording printer and from
// the PDF printer. October 2006 begins on a Sunday; Abernathy-Quinn has A on 12 Sep, L on 20 Sep
// and H (½) on 3 Oct, Bell L on 4 Oct, Diaz A on 25 Sep and 11 Oct, Evans A on 2 Oct,
// Fitzgerald-Moss H on 10 Oct; Chen has no code.
#include "attend_fixture.h"
#include "printed_page.h"

#include "app/frmSelectPrinter.h"
#include "core/class_orders.h"
#include "core/dates.h"
#include "core/page_footer.h"
#include "core/program_config.h"
#include "ui/window_table.h"
#include "platform/printer.h"
#include "platform/runtime.h"
#include "platform/vberror.h"

#include <QRegularExpression>
#include <algorithm>

using namespace QZ07_98;
using namespace attend_fixture;
using printed_page::find;
using printed_page::lineOf;

namespace {

const QString Currency = QStringLiteral("\u00A4");
const QString Abernathy_ = QStringLiteral("Abernathy-Quinn, Isabella");

class AttendPrint : public AttendWindow {
protected:
    void SetUp() override
    {
        AttendWindow::SetUp();
        ShowPrinterDialog = 0;
        vb::PrinterRecorder::Clear();
    }
    static const QList<vb::PrintedDoc> &docs() { return vb::PrinterRecorder::Docs(); }

    // Opens the window on its print view, with 13 Oct a day without classes ("N").
    void onPrintView(const std::function<void(frmAttend &)> &steps)
    {
        openClass();
        DayTypes[10] = QString(31, u'.');
        DayTypes[10][12] = u'N';
        attendance([steps](frmAttend &w) {
            ASSERT_TRUE(w.cmdAttend(2)->isEnabled());
            ui::Click(w.cmdAttend(2));
            ui::Settle();
            ASSERT_TRUE(w.p3dAttend(2)->isVisible());
            steps(w);
        });
    }
    static void setCheck(vb::CheckBox *box, bool on)
    {
        if ((box->Value() == vb::vbChecked) != on)
            ui::Click(box);
        ui::Settle();
    }
    // The summary range by month slots (0 September); a "to" before the "from" would swap them.
    static void range(frmAttend &w, int from, int to)
    {
        ui::Pick(w.cboSumMth(0), 0);
        ui::Pick(w.cboSumMth(1), to);
        ui::Pick(w.cboSumMth(0), from);
        ui::Settle();
    }
    // Students beyond the fixture's, active and started on 5 Sep, up to `listed` in the list.
    static void listOf(int listed)
    {
        const int extra = listed - 6;
        StudentCount = int16_t(7 + extra);
        for (int s = 8; s <= 7 + extra; ++s) {
            StudentLastNames[s] = QStringLiteral("Pupil");
            StudentFirstNames[s] = QString::number(s).rightJustified(3, u'0');
            StudentNumbers[s] = QStringLiteral("P") + QString::number(s);
            StudentMembership[s] = 1;
            AttendanceDays[9 * StudentStride + s] = QStringLiteral("....>") + QString(26, u'.');
        }
        BuildClassListOrders(0);
    }
    // Rows of a page: the row lines that run from the left margin, less the grid's top line.
    static int rowsOf(const vb::PrintPage &page)
    {
        return int(std::count_if(page.begin(), page.end(), [](const vb::PrintOp &op) {
                   return op.kind == vb::PrintOp::Line && op.y1 == op.y2 && op.x1 == vb::PrintableInset;
               })) - 1;
    }
    // The row numbers of a page ("51. "), top to bottom.
    static QStringList rowNumbers(const vb::PrintPage &page)
    {
        return printed_page::textsTopDown(
            page, [](const vb::PrintOp &op) { return op.text.endsWith(QStringLiteral(". ")) && op.x1 < 800; });
    }
};

TEST_F(AttendPrint, APrintRequestOpensThePrintViewOnce)
{
    openClass();
    AttendancePrintRequest = 2249;
    attendance([](frmAttend &w) {
        EXPECT_EQ(w.CurrentView, 2);
        EXPECT_TRUE(w.p3dAttend(2)->isVisible());
        EXPECT_EQ(AttendancePrintRequest, 0);
    });
    attendance([](frmAttend &w) { EXPECT_EQ(w.CurrentView, 0); });
}

TEST_F(AttendPrint, ThePrintedFormsRequestHoldsForOneOpening)
{
    openClass();
    // Printed Forms, "Attendance Forms" twice: the window, only hidden by Back in between, opens on
    // its print view each time; Printed Forms' Back returns to the main window.
    QList<int16_t> views;
    ui::WhenShown(QStringLiteral("frmPrintClass"), [&views](vb::Form &forms) {
        for (int i = 0; i < 2; ++i) {
            ui::WhenShown(QStringLiteral("frmAttend"), [&views](vb::Form &f) {
                auto &w = static_cast<frmAttend &>(f);
                ui::AfterActivation(w, [&views, &w] {
                    views << w.CurrentView;
                    ui::Click(w.cmdATTExit);
                });
            });
            ui::Click(&forms, QStringLiteral("cmdAttend"));
            ui::Settle();
        }
        ui::Click(&forms, QStringLiteral("cmdCancel"));
    });
    ui::Click(m_main, QStringLiteral("cmdPrintForms"));
    ui::Settle();
    EXPECT_EQ(views, QList<int16_t>({2, 2}));
    EXPECT_EQ(AttendancePrintRequest, 0);
    // The next opening from the main window's button: the view of the teacher's setting.
    attendance([](frmAttend &w) {
        EXPECT_EQ(w.CurrentView, 0);
        EXPECT_TRUE(w.p3dAttend(0)->isVisible());
        EXPECT_FALSE(w.p3dAttend(2)->isVisible());
    });
}

// ------------------------------------------------------------------------ the month's form

TEST_F(AttendPrint, OctoberFormOnThePdfPrinterAndTheBlankForm)
{
    onPrintView([this](frmAttend &w) {
        EXPECT_EQ(w.cmdHCMonth->Caption(), QStringLiteral("&Print Oct.'06"));
        EXPECT_FALSE(w.chkBarCode->isEnabled());
        setCheck(w.chkBlank, false);
        vb::SetCurrentPrinter(vb::PrinterCount() - 1);
        answerBoxes({vb::vbOK}); // where the file went
        ui::Click(w.cmdHCMonth);
        ui::Settle();
        const QStringList files = vb::PdfFilesWritten();
        ASSERT_EQ(files.size(), 1);
        const QString text = printed_page::pdfText(files[0]);
        for (const QString &t : {QStringLiteral("Riverbend School"), QStringLiteral("9B Science and History"),
                                 QStringLiteral("October 2006"), QStringLiteral("Ms. T. Varga"),
                                 QStringLiteral("Type of Day: [ ~ ] a non teaching weekday,  [ \u00A4 ] - a holiday or "
                                                "other non teaching day"),
                                 PageFooterText(1)})
            EXPECT_TRUE(text.simplified().contains(t.simplified())) << t.toStdString();
        EXPECT_EQ(text.count(u'\f'), 1) << "one page";
        // Weekday letters over the day numbers 1 to 31, October 2006 beginning on a Sunday.
        EXPECT_TRUE(text.simplified().contains(QStringLiteral("S M T W T F S S M T W T F S S M T W T F S S M T W T "
                                                              "F S S M T")));
        QStringList days;
        for (int d = 1; d <= 31; ++d)
            days << QString::number(d);
        EXPECT_TRUE(text.simplified().contains(days.join(u' ') + QStringLiteral(" A L")));
        // Abernathy-Quinn: weekends "~", H on 3 Oct, "¤" on 13 Oct, ½ absent and no late.
        const QString row = QStringLiteral("1. Abernathy-Quinn, Isabella ~ H ~ ~ \u00A4 ~ ~ ~ ~ ~ ~ \u00BD");
        EXPECT_TRUE(text.simplified().contains(row)) << text.toStdString();
        // Every row has the day without classes; Bell's late of 4 Oct counts 1, Evans's absence 1.
        int studentRows = 0;
        for (const QString &line : text.split(u'\n'))
            if (line.contains(QRegularExpression(QStringLiteral("^\\s*\\d+\\. ")))) {
                ++studentRows;
                EXPECT_TRUE(line.contains(Currency)) << line.toStdString();
            }
        EXPECT_EQ(studentRows, 6);
        EXPECT_TRUE(text.simplified().contains(QStringLiteral("2. Bell, Noah ~ L ~ ~ \u00A4 ~ ~ ~ ~ ~ ~ 1")));
        EXPECT_TRUE(text.simplified().contains(QStringLiteral("5. Evans, Ruth ~ A ~ ~ \u00A4 ~ ~ ~ ~ ~ ~ 1")));
        EXPECT_TRUE(w.cmdHCMonth->isEnabled());
        EXPECT_TRUE(w.cmdATTExit->isEnabled());
        EXPECT_FALSE(w.imgATTHCIcon(0)->isVisible());

        // The blank form keeps the names and the days that count nothing, not the codes or figures.
        vb::SetCurrentPrinter(0);
        setCheck(w.chkBlank, true);
        ui::Click(w.cmdHCMonth);
        ASSERT_EQ(docs().size(), 1);
        EXPECT_EQ(lineOf(docs()[0].pages[0], Abernathy_),
                  QStringList({"1. ", Abernathy_, "~", "~", "~", Currency, "~", "~", "~", "~", "~", "~"}));
    });
}

TEST_F(AttendPrint, ALongClassHeadingFitsOverTheNamesWhole)
{
    onPrintView([this](frmAttend &w) {
        // The names area runs from the margin to the first day or month column.
        const double namesLeft = vb::PrintableInset, namesRight = vb::PrintableInset + 3024;
        range(w, 0, 9);
        setCheck(w.chkSNumber, true);
        // 36 characters shrink into the names area; a longer heading wraps at its blanks; with a
        // school too long for one line as well, all print smaller, so that the title stays above
        // the grid.
        const struct {
            QString heading;
            QString school;
            int lines;
            double smallest;
        } headings[] = {
            {QStringLiteral("Grade 9 Mathematics & Co. - Period 2"), QStringLiteral("Riverbend School"), 1, 8},
            {QStringLiteral("Grade 10B - History and Civics with Geography, Room B12"), QStringLiteral("Riverbend School"),
             2, 8},
            {QStringLiteral("Grade 10 Advanced Functions, Calculus and Vectors & Co - Periods 2A/3B"),
             QStringLiteral("Saint Bartholomew Collegiate Academy"), 2, 6}};
        const struct {
            vb::CommandButton *command;
            QString title;
        } printouts[] = {{w.cmdHCMonth, w.cboMthName->Text()}, {w.cmdHCSummary, QStringLiteral("Attendance Summary")}};
        for (const auto &h : headings)
            for (const auto &printout : printouts) {
                SCOPED_TRACE(h.heading.toStdString() + " / " + printout.title.toStdString());
                ClassHeading = h.heading;
                SchoolName = h.school;
                vb::PrinterRecorder::Clear();
                ui::Click(printout.command);
                ASSERT_EQ(docs().size(), 1);
                const vb::PrintPage &page = docs()[0].pages[0];
                const QList<const vb::PrintOp *> lines = printed_page::headingLines(page, h.heading);
                ASSERT_EQ(lines.size(), h.lines);
                for (const vb::PrintOp *op : lines) {
                    EXPECT_GE(op->x1, namesLeft);
                    EXPECT_LE(op->x2, namesRight);
                    EXPECT_TRUE(op->bold);
                    EXPECT_LT(op->fontSize, 14);
                    EXPECT_GE(op->fontSize, h.smallest);
                }
                // The school above the heading, the title under it and above the grid.
                const QList<const vb::PrintOp *> schoolLines = printed_page::headingLines(page, h.school);
                ASSERT_FALSE(schoolLines.isEmpty());
                const vb::PrintOp *school = schoolLines.last();
                const vb::PrintOp *title = find(page, printout.title);
                ASSERT_NE(school, nullptr);
                ASSERT_NE(title, nullptr);
                EXPECT_LE(school->y2, lines.first()->y1 + 1);
                EXPECT_GE(title->y1, lines.last()->y2 - 1);
                EXPECT_LE(title->y2, printed_page::rowLines(page, namesLeft).first()->y1);
            }
    });
}

TEST_F(AttendPrint, ANameEndsShortOfTheStudentNumberBesideIt)
{
    onPrintView([this](frmAttend &w) {
        // Too short to be cut to its initial beside a four-digit number, too long for the room
        // the number leaves at 10 points.
        StudentLastNames[1] = QStringLiteral("O'Brien-Smythe");
        StudentFirstNames[1] = QStringLiteral("Patrick");
        StudentNumbers[1] = QStringLiteral("1006");
        setCheck(w.chkBlank, false);
        setCheck(w.chkSNumber, true);
        ui::Click(w.cmdHCMonth);
        ASSERT_EQ(docs().size(), 1);
        const vb::PrintPage &page = docs()[0].pages[0];
        const vb::PrintOp *name = find(page, QStringLiteral("O'Brien-Smythe, Patrick"));
        const vb::PrintOp *number = find(page, QStringLiteral("1006"));
        ASSERT_NE(name, nullptr);
        ASSERT_NE(number, nullptr);
        EXPECT_LE(name->x2, number->x1 - 20);
        EXPECT_LT(name->fontSize, 10);
        EXPECT_GE(name->fontSize, 6);
    });
}

TEST_F(AttendPrint, PagesHoldFiftyRowsAndTheLastGetsThreeBlankOnes)
{
    onPrintView([this](frmAttend &w) {
        setCheck(w.chkBlank, true);
        struct Case {
            int listed;
            QList<int> rows; // per page
        };
        const Case cases[] = {{47, {50}}, {48, {48}}, {50, {50}}, {51, {50, 4}}};
        for (const Case &c : cases) {
            SCOPED_TRACE(c.listed);
            listOf(c.listed);
            vb::PrinterRecorder::Clear();
            ui::Click(w.cmdHCMonth);
            ASSERT_EQ(docs().size(), c.rows.size());
            for (int i = 0; i < c.rows.size(); ++i) {
                ASSERT_EQ(docs()[i].pages.size(), 1);
                EXPECT_EQ(rowsOf(docs()[i].pages[0]), c.rows[i]) << "page " << i + 1;
            }
            EXPECT_EQ(rowNumbers(docs().last().pages[0]).first(), c.listed > 50 ? QStringLiteral("51. ")
                                                                                 : QStringLiteral("1. "));
        }

        // The class summary of 120: 50, 50 and 20 with three blank rows; the numbers run on.
        listOf(120);
        ui::Click(w.optATTSummary(0));
        vb::PrinterRecorder::Clear();
        ui::Click(w.cmdHCSummary);
        ASSERT_EQ(docs().size(), 3);
        const int rows[3] = {50, 50, 23};
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(rowsOf(docs()[i].pages[0]), rows[i]) << "page " << i + 1;
        const QStringList second = rowNumbers(docs()[1].pages[0]);
        ASSERT_EQ(second.size(), 50);
        EXPECT_EQ(second.first(), QStringLiteral("51. "));
        EXPECT_EQ(second.last(), QStringLiteral("100. "));
    });
}

// Upright, a page of the month form or the class summary holds fifty students; on a page too
// short for them (landscape Letter and A4) it holds as many whole rows as end, with the line
// under the grid, above the page footer, every page as many and the students numbered on.
TEST_F(AttendPrint, ALandscapePageHoldsTheWholeRowsThatFit)
{
    const printed_page::UprightLetterAfter upright;
    onPrintView([this](frmAttend &w) {
        setCheck(w.chkBlank, true);
        listOf(200);
        ui::Click(w.optATTSummary(0));
        struct Case {
            bool summary;
            double paperWidth, paperHeight;
            int16_t orientation;
        };
        const Case cases[] = {{false, 12240, 15840, vb::vbPRORPortrait}, {false, 12240, 15840, vb::vbPRORLandscape},
                              {false, 11906, 16838, vb::vbPRORLandscape}, {true, 12240, 15840, vb::vbPRORPortrait},
                              {true, 12240, 15840, vb::vbPRORLandscape}, {true, 11906, 16838, vb::vbPRORLandscape}};
        for (const Case &c : cases) {
            const bool landscape = c.orientation == vb::vbPRORLandscape;
            SCOPED_TRACE(std::string(c.summary ? "summary" : "month form") + (landscape ? " landscape " : " portrait ") +
                         std::to_string(int(c.paperWidth)));
            vb::PrinterRecorder::SetPaper(c.paperWidth, c.paperHeight);
            vb::Printer().SetOrientation(c.orientation);
            vb::PrinterRecorder::Clear();
            ui::Click(c.summary ? w.cmdHCSummary : w.cmdHCMonth);
            ASSERT_FALSE(docs().isEmpty());
            const int perPage = int(rowNumbers(docs()[0].pages[0]).size());
            if (landscape)
                EXPECT_LT(perPage, 50);
            else
                EXPECT_EQ(perPage, 50);
            ASSERT_GT(perPage, 0);
            ASSERT_EQ(docs().size(), (200 + perPage - 1) / perPage);
            for (int d = 0; d < docs().size(); ++d) {
                SCOPED_TRACE("page " + std::to_string(d + 1));
                ASSERT_EQ(docs()[d].pages.size(), 1);
                const vb::PrintPage &page = docs()[d].pages[0];
                const QStringList numbers = rowNumbers(page);
                ASSERT_EQ(numbers.size(), std::min(perPage, 200 - d * perPage));
                for (int k = 0; k < numbers.size(); ++k)
                    EXPECT_EQ(numbers[k], QString::number(d * perPage + k + 1) + QStringLiteral(". "));
                // Every text but the footer ends above it: the legend or the date under the grid
                // too.
                const vb::PrintOp *footer = find(page, PageFooterText(1));
                ASSERT_NE(footer, nullptr);
                const vb::PrintOp *lowest = printed_page::lowestText(page, footer);
                ASSERT_NE(lowest, nullptr);
                EXPECT_LE(lowest->y2, footer->y1) << lowest->text.toStdString();
                // A full page has no room for one more row above the footer.
                QList<const vb::PrintOp *> lines = printed_page::rowLines(page, vb::PrintableInset);
                std::sort(lines.begin(), lines.end(), [](auto *a, auto *b) { return a->y1 < b->y1; });
                ASSERT_GE(lines.size(), 2);
                const double rowHeight = lines[1]->y1 - lines[0]->y1;
                if (numbers.size() == perPage && perPage < 50)
                    EXPECT_GT(lowest->y2 + rowHeight, footer->y1);
            }
        }
    });
}

TEST_F(AttendPrint, OctoberAfterASummaryOfLaterMonthsKeepsItsTotals)
{
    onPrintView([this](frmAttend &w) {
        setCheck(w.chkBlank, false);
        range(w, 2, 4); // November to January
        ui::Click(w.cmdHCSummary);
        ASSERT_EQ(docs().size(), 1);
        // Months that have not begun show nothing.
        EXPECT_EQ(lineOf(docs()[0].pages[0], Abernathy_), QStringList({"1. ", Abernathy_}));
        vb::PrinterRecorder::Clear();
        ui::Click(w.cmdHCMonth);
        ASSERT_EQ(docs().size(), 1);
        EXPECT_EQ(lineOf(docs()[0].pages[0], Abernathy_).last(), QStringLiteral("\u00BD"));
        EXPECT_EQ(lineOf(docs()[0].pages[0], QStringLiteral("Bell, Noah")).last(), QStringLiteral("1"));
    });
}

TEST_F(AttendPrint, MonthFormLinesThickenEveryFifthRowTheLastAndSaturdays)
{
    onPrintView([this](frmAttend &w) {
        struct Case {
            int slot;            // month picker: 0 September 2006 (ends on a Saturday), 1 October
            int betweenFigures;  // width of the line between the absent and the late column
        };
        const Case cases[] = {{0, ThickLineWidth}, {1, 1}};
        for (const Case &c : cases) {
            SCOPED_TRACE(c.slot);
            ui::Pick(w.cboMthName, c.slot);
            ui::Settle();
            vb::PrinterRecorder::Clear();
            ui::Click(w.cmdHCMonth);
            ASSERT_EQ(docs().size(), 1);
            QList<const vb::PrintOp *> rows, columns;
            for (const vb::PrintOp &op : docs()[0].pages[0]) {
                if (op.kind != vb::PrintOp::Line)
                    continue;
                if (op.y1 == op.y2 && op.x1 == vb::PrintableInset)
                    rows << &op;
                else if (op.x1 == op.x2)
                    columns << &op;
            }
            std::sort(rows.begin(), rows.end(), [](auto *a, auto *b) { return a->y1 < b->y1; });
            std::sort(columns.begin(), columns.end(), [](auto *a, auto *b) { return a->x1 < b->x1; });
            // The grid's top, six students and three blank rows: the fifth and the last thick.
            QList<int> widths;
            for (const vb::PrintOp *op : rows)
                widths << op->drawWidth;
            const int t = ThickLineWidth;
            EXPECT_EQ(widths, QList<int>({t, 1, 1, 1, 1, t, 1, 1, 1, t}));
            ASSERT_GE(columns.size(), 2);
            EXPECT_EQ(columns[columns.size() - 2]->drawWidth, c.betweenFigures);
            EXPECT_EQ(columns.last()->drawWidth, t);
        }
    });
}

TEST_F(AttendPrint, MonthFormFiguresInThePercentMethods)
{
    onPrintView([this](frmAttend &w) {
        setCheck(w.chkBlank, false);
        // October: Abernathy-Quinn ½ of 11 counted days absent, Chen none.
        struct Case {
            int method;
            const char *absentHeading;
            const char *abernathy;
            const char *chen;
        };
        const Case cases[] = {{1, "%A", "5", "~"}, {2, "%P", "95", "100"}};
        for (const Case &c : cases) {
            SCOPED_TRACE(c.method);
            ui::Click(w.optATTRepHC(c.method));
            vb::PrinterRecorder::Clear();
            ui::Click(w.cmdHCMonth);
            ASSERT_EQ(docs().size(), 1);
            const vb::PrintPage &page = docs()[0].pages[0];
            const vb::PrintOp *heading = find(page, QString::fromLatin1(c.absentHeading));
            ASSERT_NE(heading, nullptr);
            // At 8 points where it fits its column, smaller where it would run over the column's
            // rules, as here.
            EXPECT_LT(heading->fontSize, 8);
            EXPECT_GE(heading->fontSize, 6);
            const double centre = (heading->x1 + heading->x2) / 2;
            double leftRule = 0, rightRule = docs()[0].width;
            for (const vb::PrintOp &op : page)
                if (op.kind == vb::PrintOp::Line && op.x1 == op.x2 && std::min(op.y1, op.y2) <= heading->y1 &&
                    std::max(op.y1, op.y2) >= heading->y2)
                    (op.x1 < centre ? leftRule : rightRule) =
                        op.x1 < centre ? std::max(leftRule, op.x1) : std::min(rightRule, op.x1);
            EXPECT_GT(heading->x1, leftRule);
            EXPECT_LT(heading->x2, rightRule);
            EXPECT_EQ(lineOf(page, Abernathy_).last(), QString::fromLatin1(c.abernathy));
            EXPECT_EQ(lineOf(page, QStringLiteral("Chen, Lily")).last(), QString::fromLatin1(c.chen));
        }
        // Three characters print at 6 points.
        const vb::PrintOp *hundred = find(docs()[0].pages[0], QStringLiteral("100"));
        ASSERT_NE(hundred, nullptr);
        EXPECT_EQ(hundred->fontSize, 6);
    });
}

// ------------------------------------------------------------------------ the summaries

TEST_F(AttendPrint, ClassSummaryHasAColumnPairPerMonthAndTheTotal)
{
    onPrintView([this](frmAttend &w) {
        range(w, 0, 1);
        EXPECT_EQ(w.fraATTHCSummary->Caption(), QStringLiteral("Summary from Sep. '06 to Oct. '06"));
        ui::Click(w.cmdHCSummary);
        ASSERT_EQ(docs().size(), 1);
        const vb::PrintPage &page = docs()[0].pages[0];
        for (const char *t : {"Riverbend School", "9B Science and History", "Attendance Summary"})
            EXPECT_NE(find(page, QString::fromLatin1(t)), nullptr) << t;
        EXPECT_TRUE(std::any_of(page.begin(), page.end(), [](const vb::PrintOp &op) {
            return op.text.startsWith(QStringLiteral("Ms. T. Varga - Room: "));
        }));
        EXPECT_NE(find(page, PageFooterText(1)), nullptr);
        // September: 1 absent, 1 late; October ½ absent; the total 1½ and 1.
        EXPECT_EQ(lineOf(page, Abernathy_), QStringList({"1. ", Abernathy_, "1", "1", "\u00BD", "1\u00BD", "1"}));
        EXPECT_EQ(lineOf(page, QStringLiteral("Chen, Lily")), QStringList({"3. ", "Chen, Lily"}));
        for (const char *label : {"Sep '06", "Oct '06", "Total"}) {
            const vb::PrintOp *op = find(page, QString::fromLatin1(label));
            ASSERT_NE(op, nullptr) << label;
            EXPECT_EQ(op->fontSize, 10);
            EXPECT_FALSE(op->bold);
        }

        // Percent present, and eleven months with bold 8-point labels.
        ui::Click(w.optATTRepHC(2));
        range(w, 0, 10);
        vb::PrinterRecorder::Clear();
        ui::Click(w.cmdHCSummary);
        ASSERT_EQ(docs().size(), 1);
        const vb::PrintPage &wide = docs()[0].pages[0];
        for (const char *label : {"Sep '06", "Jul '07", "Total"}) {
            const vb::PrintOp *op = find(wide, QString::fromLatin1(label));
            ASSERT_NE(op, nullptr) << label;
            EXPECT_EQ(op->fontSize, 8);
            EXPECT_TRUE(op->bold);
        }
        // Sep 18½/19 and Oct 10½/11 present, 3 of 30 late days... as percents; 100 at 8 points.
        EXPECT_EQ(lineOf(wide, Abernathy_), QStringList({"1. ", Abernathy_, "95", "5", "95", "95", "3"}));
        const vb::PrintOp *hundred = find(wide, QStringLiteral("100"));
        ASSERT_NE(hundred, nullptr);
        EXPECT_EQ(hundred->fontSize, 8);
    });
}

TEST_F(AttendPrint, IndividualReportListsEveryRecordOfTheRange)
{
    onPrintView([this](frmAttend &w) {
        range(w, 0, 1);
        ui::Pick(w.cboSummaryClassList, 1);
        ui::Pick(w.cboSummaryClassList, 0);
        ui::Settle();
        EXPECT_TRUE(w.optATTSummary(1)->Value());
        ui::Click(w.cmdHCSummary);
        ASSERT_EQ(docs().size(), 1);
        ASSERT_EQ(docs()[0].pages.size(), 1);
        const vb::PrintPage &page = docs()[0].pages[0];
        for (const QString &t : {QStringLiteral("ATTENDANCE REPORT"), QStringLiteral("Sep. '06 to Oct. '06"), Abernathy_,
                                 QStringLiteral("  (S105 - 9B)"), QStringLiteral("Ms. T. Varga - 9B Science and History"),
                                 QStringLiteral("Absent: 1\u00BD"), QStringLiteral("Late: 1"),
                                 QStringLiteral("Mon: 0    Tue: 1\u00BD    Wed: 0    Thu: 0    Fri: 0")})
            EXPECT_NE(find(page, t), nullptr) << t.toStdString();
        // The start of 5 Sep, A of 12 Sep and H of 3 Oct, each with its description and value.
        auto after = [&](const QString &description) {
            const QStringList line = lineOf(page, description);
            const qsizetype at = line.indexOf(description);
            return at >= 0 && at + 1 < line.size() ? line[at + 1] : QString();
        };
        EXPECT_EQ(after(QStringLiteral("Start")), QStringLiteral("0"));
        EXPECT_EQ(after(QStringLiteral("Absent")), QStringLiteral("1"));
        EXPECT_EQ(after(QStringLiteral("Half day")), QStringLiteral("\u00BD"));
        // The report has no footer.
        EXPECT_EQ(find(page, PageFooterText(1)), nullptr);
    });
}

TEST_F(AttendPrint, AReportsTeacherAndClassEndShortOfTheDate)
{
    onPrintView([this](frmAttend &w) {
        range(w, 0, 1);
        ui::Pick(w.cboSummaryClassList, 1);
        ui::Pick(w.cboSummaryClassList, 0);
        ClassTeacher = QStringLiteral("Ms. R. Alvarez");
        // The line prints at 12 points when it fits, else smaller, and on two lines of 6 points
        // when nothing smaller holds it; always short of the date and inside the frame.
        const struct {
            QString heading;
            int lines;
            bool whole; // at 12 points
        } cases[] = {{QStringLiteral("9B Science"), 1, true},
                     {QStringLiteral("Grade 10B - History and Civics & Law"), 1, false},
                     {QStringLiteral("Grade 10B - History and Civics & Law with Geography and Economics - Period 2 - "
                                     "Room B12 - Semester 1"),
                      2, false}};
        for (const auto &c : cases) {
            SCOPED_TRACE(c.heading.toStdString());
            ClassHeading = c.heading;
            vb::PrinterRecorder::Clear();
            ui::Click(w.cmdHCSummary);
            ASSERT_EQ(docs().size(), 1);
            const vb::PrintPage &page = docs()[0].pages[0];
            const QList<const vb::PrintOp *> lines =
                printed_page::headingLines(page, ClassTeacher + QStringLiteral(" - ") + c.heading);
            ASSERT_EQ(lines.size(), c.lines);
            FormatToday(DateFormat);
            const vb::PrintOp *date = find(page, FormattedDate);
            ASSERT_NE(date, nullptr);
            // The frame's bottom rule: the highest rule from the left edge below the title.
            double frameBottom = 1e9;
            for (const vb::PrintOp &op : page)
                if (op.kind == vb::PrintOp::Line && op.y1 == op.y2 && op.x1 == vb::PrintableInset && op.y1 > 400)
                    frameBottom = std::min(frameBottom, op.y1);
            for (const vb::PrintOp *op : lines) {
                EXPECT_LE(op->x2, date->x1 - 100) << "a blank's width at least before the date";
                EXPECT_LE(op->y2, frameBottom);
                EXPECT_EQ(op->fontSize == 12, c.whole);
                EXPECT_GE(op->fontSize, 6);
            }
        }
    });
}

TEST_F(AttendPrint, AReportTooLongForAPageGoesOnUnderItsHeading)
{
    onPrintView([this](frmAttend &w) {
        // Absent every school day of the year: far more lines than a page holds, at 6 points.
        vb::SetFixedNow(QDateTime(QDate(2007, 6, 29), QTime(9, 30)));
        for (int m = 1; m <= 12; ++m)
            AttendanceDays[m * StudentStride + 1] = QString(31, u'A');
        AttendanceDays[9 * StudentStride + 1] = QStringLiteral("....>") + QString(26, u'A');
        range(w, 0, 9);
        ui::Pick(w.cboSummaryClassList, 1);
        ui::Pick(w.cboSummaryClassList, 0);
        ui::Click(w.cmdHCSummary);
        ASSERT_EQ(docs().size(), 1);
        const QList<vb::PrintPage> &pages = docs()[0].pages;
        ASSERT_GE(pages.size(), 2);
        const vb::PrintOp *start = find(pages[0], QStringLiteral("Start"));
        ASSERT_NE(start, nullptr);
        EXPECT_EQ(start->fontSize, 6);
        // Every page carries the heading and stays above the foot; every absence is listed once.
        const int absences = int(AbsenceRecordCount) - 1; // less the start
        ASSERT_GT(absences, 150);
        int listed = 0;
        for (int i = 0; i < pages.size(); ++i) {
            SCOPED_TRACE(i);
            for (const QString &t : {QStringLiteral("ATTENDANCE REPORT"), QStringLiteral("Sep. '06 to Jun. '07"),
                                     Abernathy_})
                EXPECT_NE(find(pages[i], t), nullptr) << t.toStdString();
            double lowest = 0;
            for (const vb::PrintOp &op : pages[i]) {
                lowest = std::max({lowest, op.y1, op.y2});
                listed += op.kind == vb::PrintOp::Text && op.text == QStringLiteral("Absent");
            }
            EXPECT_LE(lowest, docs()[0].height - 720);
        }
        EXPECT_EQ(listed, absences);
        // The last absence, 29 Jun, is on the last page.
        FormatDateForDisplay(QStringLiteral("2007/06/29"), 0);
        EXPECT_TRUE(std::any_of(pages.constLast().begin(), pages.constLast().end(), [](const vb::PrintOp &op) {
            return op.text.startsWith(FormattedDate + QStringLiteral("   ("));
        }));
    });
}

TEST_F(AttendPrint, SequentialRunSkipsPerfectAttendanceAndNamesIt)
{
    onPrintView([this](frmAttend &w) {
        // Choosing the later student first: the two change places.
        ui::Pick(w.cboSeqSummary(0), 4);
        ui::Pick(w.cboSeqSummary(1), 1);
        ui::Settle();
        EXPECT_TRUE(w.optATTSummary(2)->Value());
        EXPECT_EQ(w.cboSeqSummary(0)->ListIndex(), 1);
        EXPECT_EQ(w.cboSeqSummary(1)->ListIndex(), 4);

        ui::Pick(w.cboSeqSummary(0), 0);
        ui::Pick(w.cboSeqSummary(1), 5);
        range(w, 1, 1);
        answerBoxes({vb::vbOK});
        ui::Click(w.cmdHCSummary);
        ui::Settle();
        EXPECT_EQ(docs().size(), 5);
        ASSERT_EQ(shownBoxTitles(), QStringList({"ATTENDANCE SUMMARY"}));
        EXPECT_EQ(shownBoxTexts()[0], QStringLiteral("A summary was not printed for the following student(s) with "
                                                     "perfect attendance from Oct. '06 to Oct. '06.\n\nChen, Lily\n"));
        EXPECT_FALSE(w.imgATTHCIcon(1)->isVisible());
    });
}

TEST_F(AttendPrint, AStudentWhoLeftBeforeTheRangeGetsTheStopLine)
{
    onPrintView([this](frmAttend &w) {
        // Evans leaves on Friday 29 Sep: her absence of 2 Oct falls after her stop. Bell starts
        // only on 1 Nov, after the range: his late of 4 Oct does not count.
        AttendanceDays[9 * StudentStride + EvansRec][28] = u'<';
        const int16_t bell = StudentOrder[Bell];
        AttendanceDays[9 * StudentStride + bell][4] = u'.';
        AttendanceDays[11 * StudentStride + bell] = QStringLiteral(">") + QString(30, u'.');
        range(w, 1, 1);
        ui::Click(w.cmdHCSummary);
        ASSERT_EQ(docs().size(), 1);
        EXPECT_EQ(lineOf(docs()[0].pages[0], QStringLiteral("Evans, Ruth")), QStringList({"5. ", "Evans, Ruth"}));

        vb::PrinterRecorder::Clear();
        ui::Click(w.optATTRepHC(1)); // percent absent: no counted day, no percent
        ui::Click(w.optATTSummary(2)); // the whole list in sequence
        answerBoxes({vb::vbOK});
        ui::Click(w.cmdHCSummary);
        ui::Settle();
        ASSERT_EQ(docs().size(), 4);
        const vb::PrintPage &page = docs()[2].pages[0];
        ASSERT_NE(find(page, QStringLiteral("Evans, Ruth")), nullptr);
        FormatDateForDisplay(QStringLiteral("2006/09/29"), 0);
        EXPECT_EQ(lineOf(page, QStringLiteral("Stop")),
                  QStringList({FormattedDate + QStringLiteral("   (Fri)"), QStringLiteral("Stop"), QStringLiteral("0")}));
        EXPECT_NE(find(page, QStringLiteral("Absent: 0/0")), nullptr);
        EXPECT_NE(find(page, QStringLiteral("Late: 0/0")), nullptr);
        ASSERT_EQ(shownBoxTitles(), QStringList({"ATTENDANCE SUMMARY"}));
        EXPECT_EQ(shownBoxTexts()[0],
                  QStringLiteral("A summary was not printed for the following student(s) with perfect attendance from "
                                 "Oct. '06 to Oct. '06.\n\nChen, Lily\n\nA summary was not printed for the following "
                                 "student(s), who had no school day between their start and stop dates from Oct. '06 "
                                 "to Oct. '06.\n\nBell, Noah\n"));
    });
}

TEST_F(AttendPrint, CodeDescriptions)
{
    onPrintView([](frmAttend &w) {
        const struct {
            const char *code;
            const char *description;
        } cases[] = {{"A", "Absent"}, {"H", "Half day"}, {"L", "Late"}, {">", "Start"},
                     {"\u00AB", "Stop/A"}, {"Z", "? Code"}, {"", "? Code"}};
        for (const auto &c : cases) {
            w.LookUpCodeDescription(QString::fromUtf8(c.code));
            EXPECT_EQ(InputLine, QString::fromUtf8(c.description)) << c.code;
        }
    });
}

// ------------------------------------------------------------------------ refusals and failures

TEST_F(AttendPrint, CancelAndAFailingPrinterLeaveTheButtonsOn)
{
    onPrintView([this](frmAttend &w) {
        ShowPrinterDialog = 1;
        for (vb::CommandButton *command : {w.cmdHCMonth, w.cmdHCSummary}) {
            SCOPED_TRACE(command->objectName().toStdString());
            ui::WhenShown(QStringLiteral("frmSelectPrinter"),
                          [](vb::Form &d) { ui::Click(static_cast<frmSelectPrinter &>(d).cmdCancel); });
            ui::Click(command);
            ui::Settle();
            EXPECT_TRUE(docs().isEmpty());
            EXPECT_TRUE(shownBoxTexts().isEmpty());
        }
        ShowPrinterDialog = 0;

        struct FailingPrinter : vb::PrinterBackend {
            QString deviceName() const override { return QStringLiteral("Jammed"); }
            void print(const vb::PrintedDoc &) override { vb::Raise(482, QStringLiteral("Printer error")); }
        };
        vb::Printer().SetBackend(std::make_shared<FailingPrinter>());
        for (vb::CommandButton *command : {w.cmdHCMonth, w.cmdHCSummary}) {
            SCOPED_TRACE(command->objectName().toStdString());
            vb::BoxScript::ClearShown();
            answerBoxes({vb::vbOK});
            ui::Click(command);
            ui::Settle();
            EXPECT_EQ(shownBoxTexts().size(), 1);
            EXPECT_TRUE(w.cmdHCMonth->isEnabled());
            EXPECT_TRUE(w.cmdHCSummary->isEnabled());
            EXPECT_TRUE(w.cmdATTExit->isEnabled());
            EXPECT_FALSE(w.imgATTHCIcon(0)->isVisible());
            EXPECT_FALSE(w.imgATTHCIcon(1)->isVisible());
        }
        vb::SetCurrentPrinter(0);
    });
}

// The printer-choice dialog closing activates the window again: that is no return from another
// window, so students without a start date are not announced in the middle of the print and the
// print view stays on view, for the month's form and for the summary alike.
TEST_F(AttendPrint, ThePrinterChoiceLeavesThePrintViewAsItWas)
{
    openClass([this] { QFile::remove(classFile(QStringLiteral("EV.ATN"))); });
    answerBoxes({vb::vbOK});
    attendance([this](frmAttend &w) {
        ASSERT_EQ(shownBoxTitles(), QStringList({"NO START DATE"}));
        ui::Click(w.cmdAttend(2));
        ui::Settle();
        ASSERT_EQ(w.CurrentView, 2);
        ShowPrinterDialog = 1;
        for (vb::CommandButton *command : {w.cmdHCMonth, w.cmdHCSummary}) {
            SCOPED_TRACE(command->objectName().toStdString());
            vb::BoxScript::ClearShown();
            vb::PrinterRecorder::Clear();
            ui::WhenShown(QStringLiteral("frmSelectPrinter"),
                          [](vb::Form &d) { ui::Click(static_cast<frmSelectPrinter &>(d).cmdApply); });
            ui::Click(command);
            ui::Settle();
            EXPECT_FALSE(docs().isEmpty());
            EXPECT_FALSE(shownBoxTitles().contains(QStringLiteral("NO START DATE")))
                << shownBoxTitles().join(u'|').toStdString();
            EXPECT_EQ(w.CurrentView, 2);
            EXPECT_TRUE(w.p3dAttend(2)->isVisible());
        }
        ShowPrinterDialog = 0;
    });
}

TEST_F(AttendPrint, AnEmptyListPrintsNoReport)
{
    openClass();
    for (int s = 1; s <= StudentCount; ++s)
        StudentMembership[s] = 0;
    attendance([this](frmAttend &w) {
        ui::Click(w.cmdAttend(2));
        ui::Settle();
        for (int option : {1, 2, 0}) {
            SCOPED_TRACE(option);
            ui::Click(w.optATTSummary(option));
            ui::Click(w.cmdHCSummary);
            ui::Settle();
            EXPECT_TRUE(docs().isEmpty());
            EXPECT_TRUE(shownBoxTexts().isEmpty());
        }
        ui::Click(w.cmdHCMonth);
        EXPECT_TRUE(docs().isEmpty());
    });
}

} // namespace
