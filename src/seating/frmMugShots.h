#pragma once
// The photo sheet's canvas: a window that is never shown, 8 by 11 inches, on which the seating
// plan window lays out the photo board with its heading before it is printed.
#include "seating/photo_board.h"

#include "platform/controls.h"
#include "platform/forms.h"

namespace QZ07_98 {

class frmMugShots : public vb::Form {
    Q_OBJECT
public:
    frmMugShots();

    vb::Label *lblMugSchool;
    vb::Panel3D *p3dSPClass;
    vb::Label *lblMugTeacher;
    vb::Label *lblMugTimeTable;
    vb::Label *lblMugDate;
    vb::Panel3D *p3dClassMugs;
    vb::ControlArray<vb::Image> imgSeatPlanMug{QStringLiteral("imgSeatPlanMug")};
    vb::ControlArray<vb::Label> lblMugName{QStringLiteral("lblMugName")};

    // The layout the photo frames were last given, in exact twips.
    PhotoBoardLayout Layout;

    // Prints the canvas as one page on the current printer: the heading fields at their places
    // and in their fonts, each shown photo in its frame, the empty frames' borders and the names.
    void PrintForm();

protected:
    void Form_Load() override;
};

} // namespace QZ07_98
