// The seating and class-list printouts of the fit check: the class lists (grid, list, birth
// dates), the seating plan and the photo sheet.
#include "printouts_fit.h"

#include "core/class_tables.h"
#include "core/program_config.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "seating/frmPrintClass.h"
#include "seating/frmSeatingPlan.h"
#include "platform/msgbox.h"

#include <QDir>
#include <QImage>
#include <functional>

using namespace QZ07_98;
using fit_check::Governed;
using fit_check::Span;

namespace {

// The class lists window on the whole class, with the steps of one printout; Cancel closes it.
void ClassLists(PrintoutsFit &f, const std::function<void(frmPrintClass &)> &steps)
{
    f.openClass();
    ScreenCode = 0;
    frmPrintClass &w = ui::Open<frmPrintClass>();
    w.cboMarkSet->SetListIndex(0);
    ui::Settle();
    steps(w);
    ui::Settle();
    vb::Unload<frmPrintClass>();
}

void ClassGridPrint(PrintoutsFit &f)
{
    ClassLists(f, [](frmPrintClass &w) {
        ui::Click(w.cmdList(0));
        ui::Click(w.opt3dGrid(3)); // the student numbers
        w.txtHeading->SetText(QStringLiteral("Field Trip"));
        ui::Click(w.cmdPrintGrid);
    });
}

void ClassListPrint(PrintoutsFit &f)
{
    ClassLists(f, [](frmPrintClass &w) {
        ui::Click(w.cmdList(1));
        for (int i = 0; i <= 10; ++i)
            w.chkList(i)->SetValue(i == 1 || i == 2 ? vb::vbChecked : vb::vbUnchecked);
        ui::Click(w.cmdPrintList);
    });
}

void BirthDatesPrint(PrintoutsFit &f)
{
    ClassLists(f, [](frmPrintClass &w) {
        ui::Click(w.cmdList(2));
        w.chkBDayToday->SetValue(vb::vbChecked);
        ui::Click(w.cmdPrintBDay);
    });
}

// Opens the seating plan from the main window and runs the steps; the plan seats the renamed
// students on 1 and 3, Diaz is not placed.
void SeatingPlan(PrintoutsFit &f, const std::function<void(frmSeatingPlan &)> &steps)
{
    frmMain &main = f.openClass();
    bool shown = false;
    ui::WhenShown(QStringLiteral("frmSeatingPlan"), [&](vb::Form &form) {
        auto &w = static_cast<frmSeatingPlan &>(form);
        ui::AfterActivation(w, [&w, &steps, &shown] {
            shown = true;
            steps(w);
            if (w.isVisible())
                w.Hide();
        });
    });
    ui::Click(main.cmdSeatPlan);
    ui::Settle();
    EXPECT_TRUE(shown) << "the seating plan was not shown";
}

void SeatingPlanPrint(PrintoutsFit &f)
{
    SeatingPlan(f, [](frmSeatingPlan &w) {
        vb::BoxScript::Answer(vb::vbNo); // print with Diaz not placed
        ui::Click(w.cmdPrint1);
        ui::Click(w.cmdPrint2);
    });
}

// The photo sheet with a photo of every seated student.
void PhotoSheet(PrintoutsFit &f)
{
    SeatingPlan(f, [&f](frmSeatingPlan &w) {
        const QString folder = DataRoot + QStringLiteral("/photos/");
        QDir().mkpath(folder);
        for (const char *number : {"S105", "S101", "S104", "S103", "S107"}) {
            QImage photo(30, 40, QImage::Format_RGB32);
            photo.fill(Qt::darkCyan);
            photo.save(folder + QString::fromLatin1(number) + QStringLiteral(".JPG"), "JPG");
        }
        PhotoFolder = folder;
        PhotoExtension = QStringLiteral(".JPG");
        ui::Click(w.cmdMugShot);
        // The photo sheet prints at once, asking no printer choice.
        f.orientPrinter();
        ui::Click(w.cmdPrintMugs);
    });
}

// The grid format: the heading block over the numbers and names down to the grid's top, the
// names in the grid, the summary line with the school under the grid.
QList<Span> ClassGridSpans(const vb::PrintedDoc &)
{
    constexpr double headingTop = 360, gridTop = 1512;
    return {
        {Governed::Heading, 432, 432 + 3600, headingTop, gridTop, fit_check::Presence::EveryPage},
        {Governed::Teacher, 432, 432 + 3600, headingTop, gridTop, fit_check::Presence::EveryPage},
        {Governed::School, 432 + 3600, -504, gridTop, fit_check::PaperEnd},
        {Governed::Name, 432, 432 + 3600, gridTop, fit_check::PaperEnd},
    };
}

// The list formats: the heading block over the name column down to the rule under the column
// headings (three lines of 10 points bold below the top, with 40, 80 and 40 twips between,
// each rounded to a whole twip), the names below it.
QList<Span> ClassListSpans(const vb::PrintedDoc &)
{
    constexpr double top = 360;
    const double h = fit_check::LineHeight(PrinterFontName, 10, true);
    const double rule = std::nearbyint(h + std::nearbyint(h + std::nearbyint(h + top + 40) + 80) + 40);
    return {
        {Governed::Heading, 432, 432 + 3600, top, rule, fit_check::Presence::EveryPage},
        {Governed::School, 432, 432 + 3600, top, rule, fit_check::Presence::EveryPage},
        {Governed::Teacher, 432, 432 + 3600, top, rule, fit_check::Presence::EveryPage},
        {Governed::Name, 432, 432 + 3600, rule, fit_check::PaperEnd},
    };
}

// The seating plan's heading box: the school on the left part, the plan's heading and the
// teacher on the right; its foot is three lines of 12 points bold and 440 twips under its top,
// each step a whole twip. The names are in the seats' boxes below it.
QList<Span> SeatingSpans(const vb::PrintedDoc &)
{
    constexpr double top = 360;
    const double h = fit_check::LineHeight(PrinterFontName, 12, true);
    const double bottom = std::nearbyint(std::nearbyint(std::nearbyint(h + 380) + h + 60) + h);
    return {
        {Governed::School, 432, 432 + 3600, top, bottom, fit_check::Presence::EveryPage},
        {Governed::Heading, 432 + 3600, -432, top, bottom, fit_check::Presence::EveryPage},
        {Governed::Teacher, 432 + 3600, -432, top, bottom, fit_check::Presence::EveryPage},
        {Governed::Name, 432, -432, bottom, fit_check::PaperEnd},
    };
}

// The photo sheet, 120 twips right of and 240 twips under its canvas's places, so that it starts
// a quarter inch in: the school at the top left above the title's box, the title in its box, the
// teacher at the top right above the photo area, the names in the photo area.
QList<Span> PhotoSpans(const vb::PrintedDoc &)
{
    constexpr double dx = 120, dy = 240;
    constexpr double titleTop = dy + 480, titleBottom = dy + 975, photosTop = dy + 1080, photosBottom = dy + 8565;
    return {
        {Governed::School, dx + 240, dx + 240 + 7575, 0, titleTop},
        {Governed::Heading, dx + 240, dx + 240 + 7695, titleTop, titleBottom},
        {Governed::Teacher, dx + 7680, dx + 7680 + 3495, 0, photosTop},
        {Governed::Name, dx + 240, dx + 240 + 11055, photosTop, photosBottom},
    };
}

const Printout SeatingRows[] = {
    {"ClassListGrid", "QZEV06", "EV", ClassGridPrint, ClassGridSpans},
    {"ClassListList", "QZEV06", "EV", ClassListPrint, ClassListSpans},
    {"ClassListBirthDates", "QZEV06", "EV", BirthDatesPrint, ClassListSpans},
    {"SeatingPlan", "QZEV06", "EV", SeatingPlanPrint, SeatingSpans},
    {"PhotoSheet", "QZEV06", "EV", PhotoSheet, PhotoSpans},
};

} // namespace

PRINTOUTS_FIT_ROWS(Seating, SeatingRows);
