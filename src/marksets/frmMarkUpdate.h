#pragma once
// The single-mark update window: changes marks that already exist, one student's mark in one
// entry of the loaded mark set at a time, with one box per section (up to 12), the student's
// remark for the entry and the level buttons. Beside the boxes stand the entry's heading line, a
// grid of the set's students with their marks in the shown entry and a grid of all entries;
// clicking either grid moves to that mark, so one visit can change any number of marks.
//
// Every accepted change goes into the mark-set tables at once. The section data of an entry of
// several sections is written when the entry is left, the mark file when the window is left.
//
// Openers set CurrentEntry and CurrentStudentPos and show the window modally; the main window
// also sets ScreenCode 9, and then leaving shows the main window again. Any other opener gets
// control back when the window hides.
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/grid.h"

#include <QString>
#include <cstdint>

namespace QZ07_98 {

class frmMarkUpdate : public vb::Form {
    Q_OBJECT
public:
    frmMarkUpdate();

    // ---- the shown mark: student, heading line and section rows
    vb::Panel3D *p3dMKUP; // the frame around the window's controls
    vb::Panel3D *p3dKName;
    vb::Label *lblMKUPTT;
    vb::Label *lblMkUPDate;
    vb::Label *lblCat;
    vb::Label *lblMKUPCat;
    vb::Label *lblWT;
    vb::Label *lblMKUPWt;
    vb::Label *lblAvg;
    vb::Label *lblMKUPAvg;
    vb::Label *lblMed;
    vb::Label *lblMedVal;
    vb::Label *lblVoidel;
    vb::Label *lblVoidel_Count;
    vb::Label *lblZero;
    vb::Label *lblZero_Count;
    vb::Label *lblMKUPRawMark;
    vb::Label *lblMKUPPercentVal;
    vb::ControlArray<vb::Label> lblMKUPSectID{QStringLiteral("lblMKUPSectID")};
    vb::ControlArray<vb::Label> lblMKUPSectDesc{QStringLiteral("lblMKUPSectDesc")};
    vb::ControlArray<vb::Label> lblMKUPSectMax{QStringLiteral("lblMKUPSectMax")};
    vb::ControlArray<vb::TextBox> txtMKUPSectMark{QStringLiteral("txtMKUPSectMark")};
    vb::ControlArray<vb::Label> lblMKUPBonusID{QStringLiteral("lblMKUPBonusID")}; // 0 to 12
    vb::Label *lblMKUPBonus;
    vb::CommandButton *cmdUPZero;
    vb::CommandButton *cmdUPVoidel;
    vb::Label *lblMEMaxMark; // "Remark:"
    vb::ComboBox *cboMKUPRemarks;
    vb::CommandButton *cmdNotes;
    vb::CheckBox *chkMaxUPD;
    vb::CheckBox *chkMKUPRoff;
    vb::CheckBox *chkABCButtons;
    vb::Panel3D *pnlMKUPLG;
    vb::ControlArray<vb::CommandButton> cmdMKUPLG{QStringLiteral("cmdMKUPLG")};
    vb::CheckBox *chkMidRange;
    vb::Label *lblMKUP_MidRange;
    vb::Label *lblMKUPLGMessage;

    // ---- the grids and leaving
    vb::Panel3D *p3dMKUPClassList;
    vb::MSGrid *grdMKUPClass;
    vb::Panel3D *p3dMKUPEntries;
    vb::MSGrid *grdMKUPEntry;
    vb::Image *imgDS_MKF;
    vb::CommandButton *cmdMKUPExit;

    // ---- window state
    int16_t EntryChangeCount = 0; // marks stored for the shown entry since it was shown
    int16_t PendingChange = 0;    // the shown student's boxes or remark hold an unstored change
    float SectionValues[13] = {};
    float StudentTotal = 0;
    float StudentPercent = 0;
    QString UseButtonsChoice = QStringLiteral("0"); // the user's "Buttons" choice, "1" or "0"

    // ---- procedures
    void LayoutStudentGrid();
    void LayoutEntryGrid();
    void ShowChosenEntry();
    void ShowChosenStudent();
    void ShowRawMarkLine();
    void ShowGridMarks();
    void ShowEntryMedian();
    void StoreChangedMark();
    void SumSectionMarks();
    void MkUP_ButtonPanel();
    void UpdatePCCaption();

    // ---- events
    void grdMKUPEntry_Click();
    void grdMKUPClass_Click();
    void grdMKUPClass_GotFocus();
    void cmdMKUPExit_Click();
    void txtMKUPSectMark_LostFocus(int index);
    void cmdMKUPLG_Click(int index);
    void cmdUPVoidel_Click();
    void cmdUPZero_Click();
    void chkMaxUPD_Click();
    void chkMKUPRoff_Click();
    void chkMidRange_Click();
    void chkABCButtons_Click();
    void cboMKUPRemarks_LostFocus();
    void lblMEMaxMark_DblClick();
    void cmdNotes_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int &Cancel, int UnloadMode) override;

private:
    void BuildMarkArea();
    void BuildGrids();
    void LabelLevelButtons();
    void EnterButtonMark(const QString &first);
    void ShowDisk(bool shown);
    bool FinishEntry();
    // Esc in a section box or the remark: the box shows its stored value again.
    void RestoreStoredText(QWidget *box, int &KeyCode);
    bool Live() const;
    int16_t Entry() const;
    int Sections() const;

    // Selects columns 0 to 2 of a grid row and makes it the current row.
    static void SelectListRow(vb::MSGrid *g, int row);

    bool m_filling = false;
    bool m_visit = false;   // between a show and the hide that ends the visit
    bool m_refused = false; // a box or the remark refused its text
};

} // namespace QZ07_98
