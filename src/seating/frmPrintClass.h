#pragma once
// The class lists and forms window: the teacher picks the students to list (the whole class or
// one mark set), one of three panels of class lists (grid format, list format, birth dates) and
// their print options, and reaches the attendance forms, the loaned-items lists and the seating
// plan. The print options come from the teacher's settings when the window loads and are written
// back when it is left after a change.
//
// The main window shows it with ScreenCode 4 and is shown again on leaving; the class list editor
// and the mark-set window (ScreenCode 15: it opens on the list panel) simply regain control.
#include "platform/controls.h"
#include "platform/forms.h"

#include <QPointer>
#include <cstdint>
#include <functional>

namespace QZ07_98 {

class frmPrintClass : public vb::Form {
    Q_OBJECT
public:
    frmPrintClass();

    // ---- controls
    vb::Label *lblMarkSet;
    vb::ComboBox *cboMarkSet;
    vb::ControlArray<vb::CommandButton> cmdList{QStringLiteral("cmdList")};
    vb::ControlArray<vb::Panel3D> p3dHC{QStringLiteral("p3dHC")};
    // The grid panel.
    vb::Label *lblIdentification;
    vb::ControlArray<vb::Option3D> opt3dGrid{QStringLiteral("opt3dGrid")};
    vb::TextBox *txtNumberColVal;
    vb::Label *lblThickEvery;
    vb::TextBox *txtThickColVal;
    vb::Label *lblColumns;
    vb::Label *lblHeading;
    vb::TextBox *txtHeading;
    vb::Label *lblHeadingHelp;
    vb::Frame *fraFormat;
    vb::CheckBox *chkBold;
    vb::CheckBox *chkRJust;
    vb::Frame *fraExtraRows;
    vb::ControlArray<vb::CheckBox> chkInsert{QStringLiteral("chkInsert")};
    vb::ControlArray<vb::TextBox> txtInsert{QStringLiteral("txtInsert")};
    vb::CommandButton *cmdPrintGrid;
    vb::Image *imgHCGrid;
    // The list panel.
    vb::Label *lblListFields;
    vb::ControlArray<vb::CheckBox> chkList{QStringLiteral("chkList")};
    vb::CheckBox *chkList_NotesOnly;
    vb::Label *lblNotesOnly;
    vb::CommandButton *cmdPrintList;
    vb::Image *imgHCList;
    // The birth-date panel.
    vb::Label *lblBDayHelp;
    vb::CheckBox *chkBDayToday;
    vb::CommandButton *cmdPrintBDay;
    vb::Image *imgHCBday;
    // The other windows and leaving.
    vb::CommandButton *cmdAttend;
    vb::CommandButton *cmdLoan;
    vb::CommandButton *cmdSeatPlan;
    vb::CommandButton *cmdCancel;

    // ---- window state, read by the printouts
    int16_t ListMarkSet = 0;  // 0 all active students of the class, else the mark set
    QString ListSetCaption;   // "Combined Sets", or the set's short code and "  (MS: n)"
    int16_t PrintPanel = 0;   // 0 grid, 1 list, 2 birth dates
    int16_t NotesOnlySaved[11] = {}; // the field boxes as they were when the notes were turned on

    // ---- the page of the list-format and birth-date printouts (twips), set before each page
    int16_t ListLeftMargin = 432;   // the name band's and the rule's left edge
    int16_t ListNameWidth = 3600;   // numbers, names and the centred heading lines
    int16_t ListNameGap = 144;      // between the name band and the first data column
    int16_t ListRightMargin = 504;
    int16_t ListRightOverhang = 72; // the rule and the right-aligned texts end at page width - 432
    int16_t ListDataReserve = 144;  // kept free at the right of the data columns
    int16_t ListDataWidth = 0;      // page width - 4896: room for the data columns
    int16_t ListDataLeft = 4176;    // the first data column
    int16_t ListTopMargin = 360;    // the heading block's top
    int16_t ListRuleY = 0;          // the rule under the column headings
    int16_t ListNameFontSize = 10;  // the size of the row's name or notes
    // The data columns, entries 1 to ListColumnCount (at most 12): two heading lines, the sample
    // whose width at 10 points bold the column claims, and the left edge.
    int16_t ListColumnCount = 0;
    QString ListColumnHead1[13];
    QString ListColumnHead2[13];
    QString ListColumnSample[13];
    int16_t ListColumnLeft[13] = {};
    int16_t ListColumnGap = 0; // between two columns, at most 540

    // The page set-up of both printouts: the printer's font at 10 points, the page measured in
    // twips from its top-left corner, and the page values above.
    void SetupListPage();
    // The list-format columns of the ticked boxes (or the notes column); ReplyCode 1 after the
    // "TOO MUCH TO PRINT" message when they do not fit.
    void LayoutListColumns();
    // Prints list positions first to last of StudentOrder (at most 50) as the list format, with
    // the page footer, and ends the print job.
    void PrintClassList(int16_t first, int16_t last);
    // The two columns of the birth-date list.
    void CLBDay_Const();
    // Prints list positions first to last of BirthDateListOrder (at most 50) with the page
    // footer, and ends the print job. Today's marker and the gap before the students without a
    // birth date come once in a run of "Print Birth Dates".
    void HC_CLBDay(int16_t first, int16_t last);

    // Shows the panel PrintPanel with its button's caption bold, and hides the others.
    void HCControl();

    // ---- events
    void cboMarkSet_Click();
    void cmdList_Click(int index);
    void chkBold_Click();
    void chkInsert_MouseUp(int index);
    void chkRJust_MouseUp();
    void chkList_MouseUp(int index);
    void chkList_NotesOnly_MouseUp();
    void opt3dGrid_MouseUp(int index);
    void txtHeading_LostFocus();
    void txtInsert_LostFocus(int index);
    void txtNumberColVal_LostFocus();
    void txtThickColVal_LostFocus();
    void cmdPrintGrid_Click();
    void cmdPrintList_Click();
    void cmdPrintBDay_Click();
    void cmdAttend_Click();
    void cmdLoan_Click();
    void cmdSeatPlan_Click();
    void cmdCancel_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int &Cancel, int UnloadMode) override;
    void Form_Unload(int &Cancel) override;

private:
    void BuildControls();
    void BuildGridPanel(QWidget *panel);
    void BuildListPanel(QWidget *panel);
    void BuildBirthDatePanel(QWidget *panel);
    void ToggleNotesOnly();
    // The stored options into the controls, and back.
    void ShowPrintOptions();
    void SavePrintOptions();
    // The loaned-items door is off while the mark-set window is open beneath this one.
    void EnableDoors();
    // Puts the focus back into a field whose text was refused.
    static void KeepFocus(QWidget *field);
    // Checks a heading or label field's trimmed text as it is left. A refused text shows its box
    // once: leaving the field again before anything was typed into it only brings the focus back,
    // so that a second box never takes the typing meant for the field.
    bool AcceptFieldText(vb::TextBox *field, QString &text);
    // Typing into the refused field makes its next leaving a new check.
    void ForgetRefusal(vb::TextBox *field);
    QPointer<vb::TextBox> m_refusedField;

    // What a data column of the list prints: a field box's index, or one of these.
    enum : int16_t { AgeColumn = 11, NotesColumn = 12 };
    int16_t ListColumnField[13] = {};
    // Where today's marker stands in the run of the birth-date list.
    enum class BirthdayMarker { NotYet, Printed, UndatedReached };
    BirthdayMarker BirthdayMarkerState = BirthdayMarker::NotYet;

    // Asks for the printer, builds the orders of the chosen group again (another window opened
    // from here may have left its own) and calls page for every fifty students (or the count
    // perPage gives, once the printer is chosen) with PageFirstStudent and PageLastStudent set,
    // while the button and Back are off and the busy picture shows. A page that ends sooner,
    // where the paper is too short for its rows, leaves its last position in PageLastStudent,
    // and the next page starts after it. Every page is a print job of its own; the PDF printer
    // gathers them in one file named `name`.
    void PrintPages(vb::CommandButton *button, vb::Image *busyPicture, const QString &name,
                    const std::function<void()> &page, const std::function<int()> &perPage = {});
    // Empties the column tables and sets the printer's font at 10 points bold to measure them.
    void ClearListColumns();
    void AddListColumn(int16_t field, const QString &head1, const QString &head2, const QString &sample);
    // The first column at ListDataLeft, the others spread over the data area.
    void PlaceListColumns();
    // The heading lines' positions, the rule, the heading block with its three centred lines,
    // and the column headings.
    void PrintListHeading(const QString &line1, const QString &line2);
    QString ListColumnText(int column, int16_t student) const;
};

} // namespace QZ07_98
