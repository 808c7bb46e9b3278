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

void AttendanceBarCoded(PrintoutsFit &f)
{
    OnAttendancePrintView(
        f,
        [](frmAttend &w) {
            CourseCodes[w.AttendanceSet * StudentStride] = QStringLiteral("SNC1D");
            TickBox(w.chkBlank, false);
            TickBox(w.chkBarCode, true);
            ui::Click(w.cmdHCMonth);
        },
        [] {
            BarCodeFont = QString::fromLatin1(vb::kCode39Family);
            BarCodeFieldKeys[0] = 65;
            BarCodeFieldDescriptions[0] = QStringLiteral("Absent");
            BarCodeFieldKeys[2] = 9;
            BarCodeFieldDescriptions[2] = QStringLiteral("[Tab]");
        });
}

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

// The month's form and the class summary: the heading lines over the name area, the names in it,
// the teacher's line right of it.
QList<Span> AttendanceGridSpans(const vb::PrintedDoc &)
{
    return {
        {Governed::Heading, 288, 288 + 3024},
        {Governed::School, 288, 288 + 3024},
        {Governed::Teacher, 288 + 3024, -504},
        {Governed::Name, 288, 288 + 3024},
    };
}

// The bar-coded form prints no class heading; its heading lines and the names stand over the
// name area.
QList<Span> AttendanceBarCodedSpans(const vb::PrintedDoc &)
{
    return {
        {Governed::School, 115, 115 + 2520},
        {Governed::Teacher, 115, 115 + 2520},
        {Governed::Name, 115, 115 + 2520},
    };
}

// The report's heading frame: the student, the teacher and the class right of the title band,
// inside the frame.
QList<Span> AttendanceReportSpans(const vb::PrintedDoc &)
{
    return {
        {Governed::Heading, 288 + 3600, -720},
        {Governed::Teacher, 288 + 3600, -720},
        {Governed::Name, 288 + 3600, -720},
    };
}

const Printout AttendanceRows[] = {
    {"AttendanceMonthForm", "QZEV06", "EV", AttendanceMonth, AttendanceGridSpans},
    {"AttendanceBarCodedForm", "QZEV06", "EV", AttendanceBarCoded, AttendanceBarCodedSpans},
    {"AttendanceClassSummary", "QZEV06", "EV", AttendanceSummary, AttendanceGridSpans},
    {"AttendanceStudentReport", "QZEV06", "EV", AttendanceReports, AttendanceReportSpans},
};

} // namespace

PRINTOUTS_FIT_ROWS(Attendance, AttendanceRows);
