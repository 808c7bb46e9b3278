// The attendance printouts of the fit check: the month's form (with the students' numbers), the
// bar-coded form, the class summary and the students' attendance reports, printed from the
// attendance window's print view.
#include "printouts_fit.h"

#include "attendance/frmAttend.h"
#include "core/attendance_stats.h"
#include "core/program_config.h"
#include "core/class_tables.h"
#include "core/course_codes.h"
#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "platform/application.h"
#include "platform/msgbox.h"
#include "platform/printer.h"

#include <QPointer>
#include <QTimer>
#include <functional>

using namespace QZ07_98;
using fit_check::Governed;
using fit_check::Span;

namespace {

// Opens the class with the school year from September 2006, today in October, and runs `steps`
// on the attendance window's print view; Back closes it afterwards.
void OnAttendancePrintView(PrintoutsFit &f, const std::function<void(frmAttend &)> &steps,
                 const std::function<void()> &prepare = {})
{
    frmMain &main = f.openClass();
    if (prepare)
        prepare();
    SchoolYearFirstText = QStringLiteral("2006");
    SchoolYearSecondText = QStringLiteral("2007");
    SchoolYearStartMonth = 9;
    SchoolYearEndMonth = 8;
    BuildAttendanceCodeLists();
    bool ran = false;
    ui::WhenShown(QStringLiteral("frmAttend"), [&](vb::Form &form) {
        QPointer<frmAttend> w = static_cast<frmAttend *>(&form);
        auto once = std::make_shared<QMetaObject::Connection>();
        *once = QObject::connect(w.data(), &vb::Form::Activated, w.data(), [once, w, &steps, &ran] {
            QObject::disconnect(*once);
            QTimer::singleShot(0, [w, &steps, &ran] {
                if (!w)
                    return;
                ran = true;
                ui::Click(w->cmdAttend(2));
                ui::Settle();
                steps(*w);
                if (w && w->isVisible())
                    ui::Click(w->cmdATTExit);
            });
        });
    });
    ui::Click(main.cmdAttend);
    ui::Settle();
    EXPECT_TRUE(ran) << "the attendance window was not shown";
}

void TickBox(vb::CheckBox *box, bool on)
{
    if ((box->Value() == vb::vbChecked) != on)
        ui::Click(box);
    ui::Settle();
}

// The summary range by the months' places in the school year (0 September).
void SummaryRange(frmAttend &w, int from, int to)
{
    ui::Pick(w.cboSumMth(0), 0);
    ui::Pick(w.cboSumMth(1), to);
    ui::Pick(w.cboSumMth(0), from);
    ui::Settle();
}

void AttendanceMonth(PrintoutsFit &f)
{
    OnAttendancePrintView(f, [](frmAttend &w) {
        TickBox(w.chkBlank, false);
        TickBox(w.chkSNumber, true);
        ui::Click(w.cmdHCMonth);
    });
}

// The thickest rules the printer setup offers (its line width 11).
constexpr int16_t ThickestLines = 11;

// The bar-coded form, with rules of the given thickness (0: the class's own).
void BarCodedForm(PrintoutsFit &f, int16_t thickLines)
{
    OnAttendancePrintView(
        f,
        [](frmAttend &w) {
            CourseCodes[w.AttendanceSet * StudentStride] = QStringLiteral("SNC1D");
            TickBox(w.chkBlank, false);
            TickBox(w.chkBarCode, true);
            ui::Click(w.cmdHCMonth);
        },
        [thickLines] {
            if (thickLines > 0)
                ThickLineWidth = thickLines;
            BarCodeFont = QString::fromLatin1(vb::kCode39Family);
            BarCodeFieldKeys[0] = 65;
            BarCodeFieldDescriptions[0] = QStringLiteral("Absent");
            BarCodeFieldKeys[2] = 9;
            BarCodeFieldDescriptions[2] = QStringLiteral("[Tab]");
        });
}

void AttendanceBarCoded(PrintoutsFit &f) { BarCodedForm(f, 0); }
void AttendanceBarCodedThickest(PrintoutsFit &f) { BarCodedForm(f, ThickestLines); }

void AttendanceSummary(PrintoutsFit &f)
{
    OnAttendancePrintView(f, [](frmAttend &w) {
        TickBox(w.chkSNumber, true);
        SummaryRange(w, 0, 9);
        ui::Click(w.optATTSummary(0));
        ui::Click(w.cmdHCSummary);
    });
}

// The reports of the whole list in sequence.
void AttendanceReports(PrintoutsFit &f)
{
    OnAttendancePrintView(f, [](frmAttend &w) {
        SummaryRange(w, 0, 1);
        ui::Click(w.optATTSummary(2));
        ui::Pick(w.cboSeqSummary(0), 0);
        ui::Pick(w.cboSeqSummary(1), w.cboSeqSummary(1)->ListCount() - 1);
        ui::Click(w.cmdHCSummary);
        ui::Settle();
    });
}

// The month's form and the class summary: the heading lines over the name area down to the
// grid, the names in the grid's name area, the teacher's line right of the heading, above the
// column headings.
constexpr double GridLeft = 360, NameArea = 3024;

QList<Span> GridSpans(double headingTop, double gridTop, double columnsTop)
{
    return {
        {Governed::Heading, GridLeft, GridLeft + NameArea, headingTop, gridTop, fit_check::Presence::EveryPage},
        {Governed::School, GridLeft, GridLeft + NameArea, headingTop, gridTop, fit_check::Presence::EveryPage},
        {Governed::Teacher, GridLeft + NameArea, -504, headingTop, columnsTop, fit_check::Presence::EveryPage},
        {Governed::Name, GridLeft, GridLeft + NameArea, gridTop, fit_check::PaperEnd},
    };
}

// The month's form: the two rows of day headings above the grid, each a line of 10 points and 40
// twips high, whole twips.
QList<Span> AttendanceMonthSpans(const vb::PrintedDoc &)
{
    constexpr double headingTop = 273.6, gridTop = 1512;
    const double row = fit_check::LineHeight(PrinterFontName, 10, false) + 40;
    return GridSpans(headingTop, gridTop, std::nearbyint(std::nearbyint(gridTop - row) - row));
}

// The class summary: the month and sub-heading rows above the grid.
QList<Span> AttendanceSummarySpans(const vb::PrintedDoc &)
{
    constexpr double titleTop = 360, gridTop = 1296;
    const double row = fit_check::LineHeight(PrinterFontName, 10, false) + 40;
    return GridSpans(titleTop, gridTop, gridTop - 2 * row);
}

// The bar-coded form prints no class heading; its heading lines stand over the name area, a
// quarter inch from the paper's left and top edges, down to the grid, the names in the grid.
QList<Span> AttendanceBarCodedSpans(const vb::PrintedDoc &)
{
    constexpr double headingTop = 360;
    const double gridTop = std::nearbyint(1036.8 + headingTop);
    return {
        {Governed::School, 360, 360 + 2520, headingTop, gridTop, fit_check::Presence::EveryPage},
        {Governed::Teacher, 360, 360 + 2520, headingTop, gridTop, fit_check::Presence::EveryPage},
        {Governed::Name, 360, 360 + 2520, gridTop, fit_check::PaperEnd},
    };
}

// The report's heading frame: the student, the teacher and the class right of the title band,
// inside the frame, whose foot is 40 twips under the title's two lines of 14 points bold.
QList<Span> AttendanceReportSpans(const vb::PrintedDoc &)
{
    constexpr double frameTop = 360, titleTop = 400;
    const double frameBottom = titleTop + 2 * fit_check::LineHeight(PrinterFontName, 14, true) + 40;
    return {
        {Governed::Heading, 360 + 3600, -720, frameTop, frameBottom, fit_check::Presence::EveryPage},
        {Governed::Teacher, 360 + 3600, -720, frameTop, frameBottom, fit_check::Presence::EveryPage},
        {Governed::Name, 360 + 3600, -720, frameTop, frameBottom},
    };
}

const Printout AttendanceRows[] = {
    {"AttendanceMonthForm", "QZEV06", "EV", AttendanceMonth, AttendanceMonthSpans},
    {"AttendanceBarCodedForm", "QZEV06", "EV", AttendanceBarCoded, AttendanceBarCodedSpans},
    {"AttendanceClassSummary", "QZEV06", "EV", AttendanceSummary, AttendanceSummarySpans},
    {"AttendanceStudentReport", "QZEV06", "EV", AttendanceReports, AttendanceReportSpans},
    // The bar-coded form's narrow day columns between the thickest rules the setup offers.
    {"AttendanceBarCodedFormThickest", "QZEV06", "EV", AttendanceBarCodedThickest, AttendanceBarCodedSpans},
};

} // namespace

PRINTOUTS_FIT_ROWS(Attendance, AttendanceRows);
