#pragma once
// The multiple-entries window: up to five entries of the loaded mark set side by side, one mark
// and remark per entry and student, for the student picked in the class list. With NewEntryMode
// 1 it defines and marks up to five new one-section entries behind the existing ones; with
// NewEntryMode 0 it shows five consecutive existing entries whose headings and marks may be
// edited. Everything typed stays in the window's own frames until Save checks the active frames,
// writes them into the tables and saves the mark file; Cancel drops it.
//
// The main window opens it modally with ScreenCode 9; it hides when left and shows the main
// window while ScreenCode is still 9.
#include "core/table_limits.h"
#include "platform/controls.h"
#include "platform/folder_controls.h"
#include "platform/forms.h"

#include <QString>
#include <cstdint>

namespace QZ07_98 {

class frmMultiEntry : public vb::Form {
    Q_OBJECT
public:
    static constexpr int FrameCount = 5;

    frmMultiEntry();

    // ---- the five entry frames, indexes 0 to 4
    vb::ControlArray<vb::Frame> fraMulti{QStringLiteral("fraMulti")};
    vb::ControlArray<vb::CheckBox> chkMEntry{QStringLiteral("chkMEntry")};
    vb::ControlArray<vb::Label> lblMTitle{QStringLiteral("lblMTitle")};
    vb::ControlArray<vb::TextBox> txtMTitle{QStringLiteral("txtMTitle")};
    vb::ControlArray<vb::Label> lblMBlock{QStringLiteral("lblMBlock")};
    vb::ControlArray<vb::ComboBox> cboMBlock{QStringLiteral("cboMBlock")};
    vb::ControlArray<vb::Label> lblMCat{QStringLiteral("lblMCat")};
    vb::ControlArray<vb::ComboBox> cboMCat{QStringLiteral("cboMCat")};
    vb::ControlArray<vb::Label> lblMMax{QStringLiteral("lblMMax")};
    vb::ControlArray<vb::TextBox> txtMMax{QStringLiteral("txtMMax")};
    vb::ControlArray<vb::Label> lblMWt{QStringLiteral("lblMWt")};
    vb::ControlArray<vb::TextBox> txtMWt{QStringLiteral("txtMWt")};
    vb::ControlArray<vb::Label> lblMMark{QStringLiteral("lblMMark")};
    vb::ControlArray<vb::TextBox> txtMMark{QStringLiteral("txtMMark")};
    vb::ControlArray<vb::Label> lblPCent{QStringLiteral("lblPCent")};
    vb::ControlArray<vb::Label> lblMRmk{QStringLiteral("lblMRmk")};
    vb::ControlArray<vb::ComboBox> cboMRmk{QStringLiteral("cboMRmk")};
    vb::ControlArray<vb::Label> lblEntryDate{QStringLiteral("lblEntryDate")};

    // ---- the class list
    vb::Panel3D *pnlMultiIn;
    vb::Label *lblMKid;
    vb::SpinButton *spnMulti;
    vb::ListBox *lstMClassList;
    vb::Label *lblTBScroll;
    vb::Label *lblTopBottom;

    // ---- the date panel
    vb::Panel3D *pnlMDate;
    vb::ComboBox *cboMultiMonth;
    vb::ComboBox *cboMultiDay;
    vb::CommandButton *cmdMultiDate;

    // ---- the button panel: level buttons and options
    vb::Panel3D *pnlLG;
    vb::ControlArray<vb::CommandButton> cmdLG{QStringLiteral("cmdLG")};
    vb::CommandButton *cmdVd;
    vb::CommandButton *cmdZero;
    vb::CheckBox *chkMMidRange;
    vb::Label *lblMidRange;
    vb::CheckBox *chkMMax;
    vb::Label *lblChkMax;
    vb::CheckBox *chkRoff;
    vb::Label *lblRoff;
    vb::CheckBox *chkMWt;
    vb::Label *lblOutOf;
    vb::CheckBox *chkMOverall;
    vb::Label *lblOverall;
    vb::CheckBox *chkABCButtons;
    vb::Label *lblABCButtons;
    vb::CommandButton *cmdNotes;
    vb::Label *lblMOverall;

    vb::CommandButton *cmdMSave;
    vb::CommandButton *cmdMCancel;
    vb::Image *imgSave;

    // ---- working state, cleared at every opening
    int16_t FrameEntries[FrameCount] = {};                  // the entry each frame creates or updates
    QString FrameDates[FrameCount];                         // "yyyy mm dd", empty until set
    float FrameMarks[FrameCount * StudentStride] = {};                // MarkValue coding, rows of StudentStride
    QString FrameRemarks[FrameCount * StudentStride];                 // rows of StudentStride
    bool FrameOutOfChanged[FrameCount] = {};                // update mode: a new out-of waits for Save
    int16_t CurrentFrame = 0;                               // frame whose mark or remark box was entered last
    int16_t ListPosition = 1;                               // position of the shown student (1 = first)
    int16_t ShownStudent = 0;                               // StudentOrder(ListPosition)
    int16_t StoredCount = 0;                                // entries stored by the last Save
    QString ModeText;                                       // "MULTIPLE NEW" or "MULTIPLE UPDATE"
    int16_t DateDay = 1, DateMonth = 1, DateFrame = 0;      // the date panel's working values
    QString DateYearText;
    float CurrentOutOf = 0;                                 // out-of of the current frame
    QString UseButtonsChoice = QStringLiteral("0");         // the user's "use buttons" choice

    // ---- frames and students
    void RefreshNewEntryFrames();
    void MUpdateStatus(int frame);
    void ShowMultiStudent();
    void ShowOverallMark();
    void NextStudent();
    void PreviousStudent();
    bool FrameActive(int frame) const;

    // ---- mark input, level buttons and remarks
    bool ValidateMultiMark(int frame);
    void Multi_ButtonPanel();
    void ABC_Buttons();
    void UpdPCCaption(int frame);

    // ---- checking and saving
    void DetectEntryHeaderChanges();
    void ValidateMultiEntries();
    void StoreMultiEntries();
    void EntWtCheck(int frame);
    void CatWtCheck(int frame);

    // ---- events
    void chkMEntry_MouseUp(int frame);
    void txtMTitle_LostFocus(int frame);
    void txtMTitle_MouseMove(int frame);
    void txtMTitle_DblClick(int frame);
    void cboMBlock_LostFocus(int frame);
    void txtMWt_LostFocus(int frame);
    void txtMMax_LostFocus(int frame);
    void txtMMark_GotFocus(int frame);
    void txtMMark_LostFocus(int frame);
    void txtMMark_KeyDown(int frame, int &KeyCode);
    void cboMRmk_GotFocus(int frame);
    void cboMRmk_LostFocus(int frame);
    void cboMRmk_KeyPress(int frame, int &KeyAscii);
    void lblMRmk_DblClick(int frame);
    void lblEntryDate_MouseDown(int frame);
    void cboMultiMonth_Click();
    void cmdMultiDate_Click();
    void lstMClassList_MouseDown();
    void lstMClassList_KeyDown(int &KeyCode);
    void chkMWt_MouseUp();
    void cmdLG_Click(int index);
    void cmdVd_Click();
    void cmdZero_Click();
    void chkMMax_Click();
    void chkRoff_Click();
    void chkMMidRange_Click();
    void chkABCButtons_Click();
    void lblABCButtons_Click();
    void cmdNotes_Click();
    void cmdMSave_Click();
    void cmdMCancel_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int &Cancel, int UnloadMode) override;

private:
    void BuildFrame(int i);
    void BuildClassList();
    void BuildDatePanel();
    void BuildButtonPanel();
    void LoadUpdateFrames();
    void LoadNewFrames();
    void ShowFrameDate(int frame);
    void ApplyOpenDate();
    void ColourRequired(vb::TextBox *box, bool keepRed);
    void RefreshFrameCaptions();
    void ButtonMark(const QString &text);
    void SetFrameAvailable(int frame, bool enabled, bool shown);
    void SetFrameInputsEnabled(int frame, bool enabled);
    void CloseWindow();
    bool Live() const;
    float FrameOutOf(int frame) const;
    float &FrameMark(int frame, int student) { return FrameMarks[frame * StudentStride + student]; }
    QString &FrameRemark(int frame, int student) { return FrameRemarks[frame * StudentStride + student]; }

    bool m_filling = false;
    bool m_markRefused = false; // the last check of the current frame refused its mark
    int16_t m_changedAtLoad = 0; // MarkSetChanged when the window opened, for Cancel
};

} // namespace QZ07_98
