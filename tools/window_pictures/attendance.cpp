// The attendance window's views and printouts on the evaluation fixture class QZEV06.
#include "pictures.h"

#include "attendance/attend_fixture.h"

#include "core/program_config.h"
#include "core/shared_values.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/printer.h"

using namespace QZ07_98;

namespace {

// Each helper settles the interface after acting, so the next saved picture shows the result of
// the click.
class AttendancePictures : public attend_fixture::AttendWindow {
protected:
    static void click(QWidget *control)
    {
        ui::Click(control);
        ui::Settle();
    }
    // Opens the window and shows one of its views before the steps.
    void onView(int view, const std::function<void(frmAttend &)> &steps)
    {
        // The view's button is clicked before the caller's steps, so they always start on that
        // view.
        attendance([view, steps](frmAttend &w) {
            click(w.cmdAttend(view));
            steps(w);
        });
    }
    // Clicks a seat of the seating view by its grid cell.
    static void clickSeat(frmAttend &w, int row, int col)
    {
        ui::ClickCell(w.grdATTSeat, row, col);
        ui::Settle();
    }
};

TEST_F(AttendancePictures, GridSingleDayAndStartDates)
{
    openClass();
    attendance([](frmAttend &w) {
        pictures::Save(&w, QStringLiteral("attend_grid"));
        click(w.cmdAttend(3));
        pictures::Save(&w, QStringLiteral("attend_single_day"));
        // Whichever view is showing, the start/stop button visible on it is clicked.
        click(w.cmdGrid_StartStop->isVisible() ? w.cmdGrid_StartStop : w.cmdSD_StartStop);
        pictures::Save(&w, QStringLiteral("attend_start_dates"));
    });
}

TEST_F(AttendancePictures, SeatingView)
{
    openClass();
    // Set before the seating view opens, so the seats are labelled by this name order.
    SeatNameOrder = 1;
    onView(1, [](frmAttend &w) {
        // Chen's seat, then Bell's on the floating panel.
        clickSeat(w, 0, 1);
        click(w.chkSeatFloat);
        clickSeat(w, 2, 2);
        pictures::Save(&w, QStringLiteral("attend_seating_day"));
        // Switches the seat range, so the next seat click fills the details picture.
        click(w.optATTSeatRange(2));
        clickSeat(w, 3, 0);
        pictures::Save(&w, QStringLiteral("attend_seating_details"));
    });
}

// Opens the window from the main menu instead of through attendance(), to reach its setup tabs.
TEST_F(AttendancePictures, SetupView)
{
    openClass();
    // The handler is registered before the menu click at the end, because the form is shown during
    // that click. The QPointer becomes null if the form is destroyed first.
    ui::WhenShown(QStringLiteral("frmAttend"), [this](vb::Form &f) {
        QPointer<frmAttend> w = static_cast<frmAttend *>(&f);
        ui::AfterActivation(f, [this, w] {
            pictures::Save(w, QStringLiteral("attend_setup_codes"));
            click(w->cmdATTNew);
            pictures::Save(w, QStringLiteral("attend_setup_new_code"));
            click(w->cmdATTNew);
            w->tabAttSetup->SetTab(1);
            ui::Settle();
            pictures::Save(w, QStringLiteral("attend_setup_days"));
            w->tabAttSetup->SetTab(2);
            ui::Settle();
            pictures::Save(w, QStringLiteral("attend_setup_bar_codes"));
            // A question box appears on exit only in this open mode; it is answered No.
            if (AttendanceOpenMode == 1)
                answerBoxes({vb::vbNo});
            ui::Click(w->cmdATTExit);
        });
    });
    ui::ClickMenu(m_main, QStringLiteral("mnuSUAttend"));
    ui::Settle();
}

TEST_F(AttendancePictures, BarCodeFontChosen)
{
    openClass();
    // Clears the bar-code font and all three field keys, so the setup tab starts with none chosen.
    BarCodeFont.clear();
    for (int i = 0; i < 3; ++i) {
        BarCodeFieldKeys[i] = 0;
        BarCodeFieldDescriptions[i] = QStringLiteral("[None]");
    }
    onView(4, [this](frmAttend &w) {
        w.tabAttSetup->SetTab(2);
        // Queued before the click, because the font dialog opens during it.
        answerDialogs({vb::DialogAnswer::Font(QString::fromLatin1(vb::kCode39Family), 12)});
        ui::Click(w.cmdBCAFont);
        ui::Pick(w.cboBCACode(0), QStringLiteral("A"));
        w.txtBCADesc(0)->SetText(QStringLiteral("Absent"));
        ui::Pick(w.cboBCACode(2), QStringLiteral("[Tab]"));
        ui::Settle();
        pictures::Save(&w, QStringLiteral("attend_setup_bar_codes_font"));
        // Answers the box raised when leaving the setup for view 0.
        answerBoxes({vb::vbNo});
        click(w.cmdAttend(0));
    });
}

TEST_F(AttendancePictures, PrintViewAndPrintouts)
{
    // No printer dialog is shown, and the recorder starts empty, so the first three recorded
    // documents are this test's printouts.
    ShowPrinterDialog = 0;
    vb::PrinterRecorder::Clear();
    openClass();
    // 13 October is a day without classes.
    DayTypes[10] = QString(31, u'.');
    DayTypes[10][12] = u'N';
    onView(2, [](frmAttend &w) {
        pictures::Save(&w, QStringLiteral("attend_print_view"));
        // Both check boxes are clicked only when needed, so the blank box ends unchecked and the
        // student number checked, whatever their stored state.
        if (w.chkBlank->Value() == vb::vbChecked)
            click(w.chkBlank);
        if (w.chkSNumber->Value() != vb::vbChecked)
            click(w.chkSNumber);
        click(w.cmdHCMonth);
        // The summary of September and October, for the class and for the first student.
        ui::Pick(w.cboSumMth(0), 0);
        ui::Pick(w.cboSumMth(1), 1);
        click(w.cmdHCSummary);
        // Item 1 is picked before item 0, so item 0 is reached by a change of selection.
        ui::Pick(w.cboSummaryClassList, 1);
        ui::Pick(w.cboSummaryClassList, 0);
        click(w.cmdHCSummary);
        const QList<vb::PrintedDoc> &docs = vb::PrinterRecorder::Docs();
        const char *names[] = {"attend_month_form", "attend_class_summary", "attend_report"};
        // Pictures are saved in print order, and only for the documents recorded, up to three.
        for (int i = 0; i < 3 && i < docs.size(); ++i)
            pictures::SavePage(docs[i], 0, 110, QString::fromLatin1(names[i]));
    });
}

} // namespace
