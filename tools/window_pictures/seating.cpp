// The seating plan editor on the evaluation fixture class QZEV06, a seat's panel open.
#include "pictures.h"

#include "seating/seating_plan_fixture.h"

using namespace QZ07_98;

namespace {

using SeatingPictures = SeatingEditor;

TEST_F(SeatingPictures, Editor)
{
    openClass();
    LoadSeatingPlan();
    frmSeatingPlan &w = reopen();
    ui::DblClick(w.p3dSeat(21));
    pictures::Save(&w, QStringLiteral("seating_editor"));
}

} // namespace
