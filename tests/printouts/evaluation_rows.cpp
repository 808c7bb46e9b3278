// The evaluation printouts of the fit check: the class report's method comparison and the entry
// report's seat print.
#include "printouts_fit.h"
#include "../evaluation/when_drawn.h"

#include "core/class_tables.h"
#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "evaluation/class/frmEVC.h"
#include "evaluation/entry/frmTTDisplay.h"
#include "platform/controls.h"

#include <QPointer>
#include <functional>

using namespace QZ07_98;
using fit_check::Governed;
using fit_check::Span;

namespace {

// Opens the window from its button in the main window and runs the steps once it is drawn;
// the window's own exit button closes it afterwards unless the steps did.
template <typename Window>
void InWindow(const QString &formName, QWidget *opener, vb::CommandButton *Window::*exit,
              const std::function<void(Window &)> &steps)
{
    bool ran = false;
    FormReady = 0;
    ui::WhenShown(formName, [&](vb::Form &form) {
        QPointer<Window> w = static_cast<Window *>(&form);
        RunWhenDrawn(w.data(), [w, exit, &steps, &ran] {
            if (!w)
                return;
            ran = true;
            steps(*w);
            if (w && w->isVisible())
                ui::Click((*w).*exit);
        });
    });
    ui::Click(opener);
    ui::Settle();
    EXPECT_TRUE(ran) << formName.toStdString() << " was not shown";
}

// ---- class evaluation

void ClassWindow(PrintoutsFit &f, const std::function<void(frmEVC &)> &steps)
{
    frmMain &main = f.openClass();
    SelectedTerm = QStringLiteral("[ALL]");
    SelectedCategory = QStringLiteral("[ALL]");
    InWindow<frmEVC>(QStringLiteral("frmEVC"), main.cmdEVC, &frmEVC::cmdEVCExit, steps);
}

void MethodComparison(PrintoutsFit &f)
{
    ClassWindow(f, [](frmEVC &w) {
        for (int i = 1; i <= 4; ++i)
            if (w.chkEVC_Compare(i)->isEnabled())
                w.chkEVC_Compare(i)->SetValue(1);
        ui::Click(w.cmdEVC(8));
        ui::Click(w.cmdComparePrint);
    });
}

// The class report's page heading: school, class and mark set in the box's left part, the class
// clear of its rules; the teacher at the top right; the names in the name column of the table
// below.
constexpr double ClassNameColumnLeft = 432;
constexpr double ClassNameColumnRight = 432 + 3600;
constexpr double BoxedClearance = 60;

QList<Span> ClassPageSpans(const vb::PrintedDoc &)
{
    return {
        {Governed::School, ClassNameColumnLeft, ClassNameColumnRight},
        {Governed::Heading, ClassNameColumnLeft + BoxedClearance, ClassNameColumnRight - BoxedClearance},
        {Governed::Teacher, ClassNameColumnRight, -432},
        {Governed::Name, ClassNameColumnLeft, ClassNameColumnRight},
    };
}

// The entry report's page heading: school and class in the name block, the class clear of the
// box's rules; the names on the seat print sit in their seats.
QList<Span> EntryPageSpans(const vb::PrintedDoc &)
{
    return {
        {Governed::School, ClassNameColumnLeft, ClassNameColumnRight},
        {Governed::Heading, ClassNameColumnLeft + BoxedClearance, ClassNameColumnRight - BoxedClearance},
    };
}

// ---- entry analysis

void EntryWindow(PrintoutsFit &f, const std::function<void(frmTTDisplay &)> &steps)
{
    frmMain &main = f.openClass();
    ui::Pick(main.lstEntriesMain, 0);
    InWindow<frmTTDisplay>(QStringLiteral("frmTTDisplay"), main.cmdYWODisplay, &frmTTDisplay::cmdTTDExit, steps);
}

void EntrySeatPrint(PrintoutsFit &f)
{
    EntryWindow(f, [](frmTTDisplay &w) {
        ui::Click(w.cmdTTD(3));
        ui::Click(w.cmdHCSeat);
    });
}

const Printout EvaluationRows[] = {
    {"MethodComparison", "QZEV06", "EV", MethodComparison, ClassPageSpans},
    {"EntrySeatPrint", "QZTT06", "TT", EntrySeatPrint, EntryPageSpans},
};

} // namespace

PRINTOUTS_FIT_ROWS(Evaluation, EvaluationRows);
