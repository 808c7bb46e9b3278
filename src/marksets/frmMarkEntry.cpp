// The data-entry window: its controls, the opening, the section rows, showing and storing the
// shown student's marks, and the running statistics.
#include "marksets/frmMarkEntry.h"
#include "ui/control_helpers.h"

#include "core/calc/calc_results.h"
#include "core/calc/calculation.h"
#include "core/level_tables.h"
#include "core/class_tables.h"
#include "core/dates.h"
#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/validation.h"
#include "core/window_codes.h"
#include "ui/window_table.h"
#include "marksets/entry_window_common.h"
#include "marksets/mark_input.h"
#include "marksets/mark_level_buttons.h"
#include "marksets/mark_remarks.h"
#include "platform/help.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"
#include "platform/textfile.h"

#include <QTableWidget>
#include <algorithm>
#include <cmath>

namespace QZ07_98 {

namespace {

// Builds and runs the data-entry window for one entry of the mark set. The constructor creates the
// title, mark, class list and flood panels; Form_Load then sizes them and loads the captions,
// category, weight and section rows for the entry given by Entry(). Each activation calls
// ShowStudentMarks, which fills the section boxes and remark for the student at ListPosition and
// keeps each shown text as the control's tag. StoreStudentMark checks the boxes against those
// tags, writes accepted marks through the shared store routines and refreshes the row and
// statistics. m_filling is set around the fills in Form_Load, ShowStudentMarks and the write-back
// after storing, so Live() reads false then.
constexpr int SectionColour = 16576; // red 192, green 64, blue 0

} // namespace

// The flood panel is created last, so among the form's direct children it stacks above the mark
// and class list panels that it is later centred over.
frmMarkEntry::frmMarkEntry() : vb::Form(QStringLiteral("frmMarkEntry"))
{
    vb::SetHelpPlace(this, QStringLiteral("entries.html"), QStringLiteral("mark-entry"));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(8.25);
    setFont(font);
    BuildTitlePanel();
    BuildMarkPanel();
    BuildClassListPanel();
    BuildFloodPanel();
}

void frmMarkEntry::BuildTitlePanel()
{
    p3dMETitle = new vb::Panel3D(this, QStringLiteral("p3dMETitle"));
    p3dMETitle->SetAlignment(0);
    vb::Move(p3dMETitle, 120, 60, 11655, 1170);
    lblMEDate = NewPlacedLabel(p3dMETitle, QStringLiteral("lblMEDate"), QString(), 240, 330, 5400);
    lblMETitle = NewPlacedLabel(p3dMETitle, QStringLiteral("lblMETitle"), QString(), 240, 660, 5400, 360);
    vb::SetFontBold(lblMETitle, true);
    vb::SetFontSize(lblMETitle, 12);
    lblMECat = NewPlacedLabel(p3dMETitle, QStringLiteral("lblMECat"), QStringLiteral("Cat:"), 5880, 330, 600);
    lblMECat->SetAlignment(1);
    cboMECat = new vb::ComboBox(p3dMETitle, QStringLiteral("cboMECat"), 2);
    vb::Move(cboMECat, 6540, 285, 1800, 315);
    connect(cboMECat, &vb::ComboBox::Click, this, &frmMarkEntry::cboMECat_Click);
    lblMEWeight = NewPlacedLabel(p3dMETitle, QStringLiteral("lblMEWeight"), QStringLiteral("Wt:"), 8520, 330, 480);
    lblMEWeight->SetAlignment(1);
    txtMEWeight = new vb::TextBox(p3dMETitle, QStringLiteral("txtMEWeight"));
    vb::Move(txtMEWeight, 9060, 285, 720, 315);
    // A typed weight is limited to three characters.
    txtMEWeight->SetMaxLength(3);
    vb::EnterMovesToNextField(txtMEWeight);
    connect(vb::On(txtMEWeight), &vb::ControlEvents::LostFocus, this, &frmMarkEntry::txtMEWeight_LostFocus);
    lblMECatData = NewPlacedLabel(p3dMETitle, QStringLiteral("lblMECatData"), QString(), 5880, 720, 5640);
    // Drops on the title labels and on the title panel all reach FloodPanel_DragDrop, each passing
    // itself as the target, so a drop anywhere in the title strip is handled the same way.
    for (vb::Label *l : {lblMEDate, lblMETitle, lblMECatData})
        connect(vb::On(l), &vb::ControlEvents::DragDrop, this,
                [this, l](QWidget *Source, float X, float Y) { FloodPanel_DragDrop(l, Source, X, Y); });
    connect(vb::On(p3dMETitle), &vb::ControlEvents::DragDrop, this,
            [this](QWidget *Source, float X, float Y) { FloodPanel_DragDrop(p3dMETitle, Source, X, Y); });
}

void frmMarkEntry::BuildMarkPanel()
{
    p3dMarkEntry = new vb::Panel3D(this, QStringLiteral("p3dMarkEntry"));
    p3dName = new vb::Panel3D(p3dMarkEntry, QStringLiteral("p3dName"));
    vb::Move(p3dName, 120, 60, 4920, 480);
    vb::SetFontBold(p3dName, true);
    vb::SetFontSize(p3dName, 12);
    spnKname = new vb::SpinButton(p3dMarkEntry, QStringLiteral("spnKname"));
    vb::Move(spnKname, 5160, 60, 360, 480);
    // Spin down moves to the next student in list order, and spin up moves to the previous one.
    connect(spnKname, &vb::SpinButton::SpinDown, this, &frmMarkEntry::NextStudent);
    connect(spnKname, &vb::SpinButton::SpinUp, this, &frmMarkEntry::PreviousStudent);

    lblMERawMark = NewPlacedLabel(p3dMarkEntry, QStringLiteral("lblMERawMark"), QString(), 240, 660, 2760, 330);
    vb::SetFontBold(lblMERawMark, true);
    vb::SetFontSize(lblMERawMark, 11);
    lblMEPercentVal = NewPlacedLabel(p3dMarkEntry, QStringLiteral("lblMEPercentVal"), QString(), 3120, 660, 1440, 330);
    vb::SetFontBold(lblMEPercentVal, true);
    vb::SetFontSize(lblMEPercentVal, 11);
    cmdMEZero =
        NewPlacedButton(p3dMarkEntry, QStringLiteral("cmdMEZero"), QStringLiteral("&Zero!"), 240, 1080, 1080, 330);
    cmdMEVoidel =
        NewPlacedButton(p3dMarkEntry, QStringLiteral("cmdMEVoidel"), QStringLiteral("&Voidel"), 1440, 1080, 1080, 330);
    cmdNotes =
        NewPlacedButton(p3dMarkEntry, QStringLiteral("cmdNotes"), QStringLiteral("Notes"), 2640, 1080, 1080, 330);
    connect(cmdMEZero, &vb::CommandButton::Click, this, &frmMarkEntry::cmdMEZero_Click);
    connect(cmdMEVoidel, &vb::CommandButton::Click, this, &frmMarkEntry::cmdMEVoidel_Click);
    connect(cmdNotes, &vb::CommandButton::Click, this, &frmMarkEntry::cmdNotes_Click);
    lblZeroTotal = NewPlacedLabel(p3dMarkEntry, QStringLiteral("lblZeroTotal"), QStringLiteral("Totals <= 0 are Zero!"),
                                  3840, 1110, 1860);
    vb::SetForeColor(lblZeroTotal, vb::vbRed);

    // Index 0 exists only for the star beside the "Bonus Sections:" legend. Rows 1 to MaxSections
    // each get a letter, description, maximum, mark box and star. Section 1 is lettered "a",
    // section 2 "b", and so on.
    for (int i = 0; i <= MaxSections; ++i) {
        auto *star = lblMEBonusID.Add(i, NewPlacedLabel(p3dMarkEntry, QString(), QStringLiteral("*"), 0, 0, 120, 255));
        vb::SetFontBold(star, true);
        if (i == 0)
            continue;
        lblMESectID.Add(i, NewPlacedLabel(p3dMarkEntry, QString(), QString(QChar(u'a' + i - 1)), 0, 0, 240));
        lblMESectDesc.Add(i, NewPlacedLabel(p3dMarkEntry, QString(), QString(), 0, 0, 3510));
        lblMESectMax.Add(i, NewPlacedLabel(p3dMarkEntry, QString(), QString(), 0, 0, 435));
        auto *box = txtMESectMark.Add(i, new vb::TextBox(p3dMarkEntry, QString()));
        box->setAlignment(Qt::AlignRight);
        connect(vb::On(box), &vb::ControlEvents::LostFocus, this, [this, i] { txtMESectMark_LostFocus(i); });
        // Selecting five characters covers the whole text, since LayoutSectionBoxes limits each
        // box to five.
        connect(vb::On(box), &vb::ControlEvents::GotFocus, this, [box] { box->setSelection(0, 5); });
        connect(vb::On(box), &vb::ControlEvents::KeyDown, this,
                [this, i](int &KeyCode, int) { txtMESectMark_KeyDown(i, KeyCode); });
        connect(vb::On(box), &vb::ControlEvents::KeyPress, this, [this](int &KeyAscii) {
            // Enter moves on to the next field when it does not select the next name.
            if (KeyAscii == 13) {
                // Setting KeyAscii to 0 swallows the Enter so it is not typed into the box.
                KeyAscii = 0;
                focusNextChild();
            }
        });
    }
    lblMEBonus =
        NewPlacedLabel(p3dMarkEntry, QStringLiteral("lblMEBonus"), QStringLiteral("Bonus Sections:"), 0, 0, 1440);
    lblMEBonus->SetAlignment(1);

    pnlLG = new vb::Panel3D(p3dMarkEntry, QStringLiteral("pnlLG"));
    for (int i = 1; i <= LevelButtonCount; ++i) {
        auto *b = cmdLG.Add(i, new vb::CommandButton(pnlLG, QString()));
        connect(b, &vb::CommandButton::Click, this, [this, i] { cmdLG_Click(i); });
    }
    chkMidRange = new vb::CheckBox(pnlLG, QStringLiteral("chkMidRange"));
    lblMkInMidRange = new vb::Label(pnlLG, QStringLiteral("lblMkInMidRange"), QStringLiteral("  Use mid-ranges "));
    lblLGMessage =
        new vb::Label(pnlLG, QStringLiteral("lblLGMessage"), QStringLiteral("Click button to select value."));
    connect(chkMidRange, &vb::CheckBox::Click, this, &frmMarkEntry::chkMidRange_Click);
    // Clicking the caption label flips the check box: checked goes to 0, anything else to 1.
    connect(vb::On(lblMkInMidRange), &vb::ControlEvents::Click, this,
            [this] { chkMidRange->SetValue(chkMidRange->Value() == vb::vbChecked ? 0 : 1); });

    lblMEMaxMark =
        NewPlacedLabel(p3dMarkEntry, QStringLiteral("lblMEMaxMark"), QStringLiteral("Remark"), 240, 6480, 780);
    cboRemarks = new vb::ComboBox(p3dMarkEntry, QStringLiteral("cboRemarks"), 0);
    vb::Move(cboRemarks, 1080, 6435, 2640, 315);
    vb::EnterMovesToNextField(cboRemarks);
    connect(vb::On(cboRemarks), &vb::ControlEvents::GotFocus, this, [this] {
        // A combo box that is not editable has no line edit, so the select-all is skipped for it.
        if (cboRemarks->lineEdit())
            cboRemarks->lineEdit()->selectAll();
    });
    connect(vb::On(cboRemarks), &vb::ControlEvents::LostFocus, this, &frmMarkEntry::cboRemarks_LostFocus);
    connect(vb::On(lblMEMaxMark), &vb::ControlEvents::DblClick, this, &frmMarkEntry::lblMEMaxMark_DblClick);

    chkMax = NewCheck(p3dMarkEntry, QStringLiteral("chkMax"), QStringLiteral("Check Max."), 240, 6870, 1320);
    chkMERoff = NewCheck(p3dMarkEntry, QStringLiteral("chkMERoff"), QStringLiteral("Round Off"), 1620, 6870, 1260);
    chkABCButtons = NewCheck(p3dMarkEntry, QStringLiteral("chkABCButtons"), QString(), 2940, 6870, 2760);
    connect(chkMax, &vb::CheckBox::Click, this, &frmMarkEntry::chkMax_Click);
    connect(chkMERoff, &vb::CheckBox::Click, this, &frmMarkEntry::chkMERoff_Click);
    connect(chkABCButtons, &vb::CheckBox::Click, this, &frmMarkEntry::chkABCButtons_Click);
}

void frmMarkEntry::BuildClassListPanel()
{
    p3dMECL = new vb::Panel3D(this, QStringLiteral("p3dMECL"));
    connect(vb::On(p3dMECL), &vb::ControlEvents::DragDrop, this,
            [this](QWidget *Source, float X, float Y) { FloodPanel_DragDrop(p3dMECL, Source, X, Y); });
    for (int i = 0; i <= 1; ++i) {
        auto *o = optMEList.Add(i, new vb::OptionButton(p3dMECL, QString()));
        // Option 0 sits at left 240 and is 1800 wide; option 1 sits at 2160 and is 2160 wide.
        vb::Move(o, 240 + i * 1920, 180, i == 0 ? 1800 : 2160, 285);
        connect(vb::On(o), &vb::ControlEvents::MouseUp, this, [this, i](int Button) {
            // Only a left-button release selects the view; other buttons are ignored.
            if (Button == vb::vbLeftButton)
                optMEList_MouseUp(i);
        });
    }
    optMEList(0)->SetCaption(QStringLiteral("Names only"));
    optMEList(1)->SetCaption(QStringLiteral("Names plus ..."));
    lblABC = NewPlacedLabel(p3dMECL, QStringLiteral("lblABC"), QString(), 3240, 480, 600, 225);
    lblABC->SetAlignment(2);
    vb::SetFontBold(lblABC, true);

    lstMEClassList = new vb::ListBox(p3dMECL, QStringLiteral("lstMEClassList"));
    QFont fixed(QStringLiteral("Liberation Mono"));
    fixed.setPointSizeF(9);
    lstMEClassList->setFont(fixed);
    connect(vb::On(lstMEClassList), &vb::ControlEvents::MouseUp, this, [this](int Button) {
        if (Button == vb::vbLeftButton)
            lstMEClassList_MouseUp();
    });
    connect(vb::On(lstMEClassList), &vb::ControlEvents::KeyDown, this,
            [this](int &KeyCode, int) { ClassListKeyDown(KeyCode); });
    grdMEClassList = new vb::MSGrid(p3dMECL, QStringLiteral("grdMEClassList"));
    // ListPosition follows the grid's current row on both press and release, so it holds the
    // clicked row whichever of the grid's events comes last.
    connect(grdMEClassList, &vb::MSGrid::MouseDown, this, [this] { ListPosition = int16_t(grdMEClassList->Row()); });
    connect(grdMEClassList, &vb::MSGrid::MouseUp, this, [this] { ListPosition = int16_t(grdMEClassList->Row()); });
    connect(grdMEClassList, &vb::MSGrid::Click, this, &frmMarkEntry::grdMEClassList_Click);
    // Key presses in either class list view go to the same handler.
    connect(grdMEClassList, &vb::MSGrid::KeyDown, this, [this](int &KeyCode, int) { ClassListKeyDown(KeyCode); });
    connect(vb::On(grdMEClassList->table()), &vb::ControlEvents::GotFocus, this,
            &frmMarkEntry::grdMEClassList_GotFocus);

    chkEnterNext = NewCheck(p3dMECL, QStringLiteral("chkEnterNext"),
                            QStringLiteral("[Enter] key selects the next name."), 240, 5910, 3600);
    lblUpDown = NewPlacedLabel(p3dMECL, QStringLiteral("lblUpDown"),
                               QStringLiteral("[Up] [Dn] keys select the next name."), 2880, 6000, 2760);
    lblAvg = NewPlacedLabel(p3dMECL, QStringLiteral("lblAvg"), QStringLiteral("Average:"), 240, 6240, 780);
    lblAvgVal = NewPlacedLabel(p3dMECL, QStringLiteral("lblAvgVal"), QString(), 1020, 6240, 900);
    lblMed = NewPlacedLabel(p3dMECL, QStringLiteral("lblMed"), QStringLiteral("Median:"), 1980, 6240, 720);
    lblMedVal = NewPlacedLabel(p3dMECL, QStringLiteral("lblMedVal"), QString(), 2700, 6240, 900);
    lblVoidel = NewPlacedLabel(p3dMECL, QStringLiteral("lblVoidel"), QStringLiteral("Voidel:"), 3660, 6240, 600);
    lblVoidel_Count = NewPlacedLabel(p3dMECL, QStringLiteral("lblVoidel_Count"), QString(), 4260, 6240, 420);
    lblZero = NewPlacedLabel(p3dMECL, QStringLiteral("lblZero"), QStringLiteral("Zero:"), 4680, 6240, 660);
    lblZero->SetAlignment(1);
    lblZero_Count = NewPlacedLabel(p3dMECL, QStringLiteral("lblZero_Count"), QString(), 5400, 6240, 360);
    for (vb::Label *l : {lblAvgVal, lblMedVal, lblVoidel_Count, lblZero_Count})
        vb::SetFontBold(l, true);
    lblTopBottom = NewPlacedLabel(p3dMECL, QStringLiteral("lblTopBottom"), QString(), 240, 6540, 3600);
    vb::SetForeColor(lblTopBottom, vb::vbRed);
    vb::SetFontBold(lblTopBottom, true);
    lblTopBottom->hide();
    imgSave = new vb::Image(p3dMECL, QStringLiteral("imgSave"));
    // The saving picture is made at the image's own size, 1080 by 330.
    imgSave->SetPicture(SavingPicture(1080, 330));
    vb::Move(imgSave, 4440, 6480, 1080, 330);

    cmdFlood =
        NewPlacedButton(p3dMECL, QStringLiteral("cmdFlood"), QStringLiteral("&Flood a Mark"), 240, 6840, 1680, 330);
    cmdClearAll = NewPlacedButton(p3dMECL, QStringLiteral("cmdClearAll"), QStringLiteral("&Clear ALL Marks"), 2040,
                                  6840, 1800, 330);
    cmdMEExit = NewPlacedButton(p3dMECL, QStringLiteral("cmdMEExit"), QStringLiteral("< &Back"), 3960, 6840, 1620, 330);
    vb::SetFontBold(cmdMEExit, true);
    connect(cmdFlood, &vb::CommandButton::Click, this, &frmMarkEntry::cmdFlood_Click);
    connect(cmdClearAll, &vb::CommandButton::Click, this, &frmMarkEntry::cmdClearAll_Click);
    connect(cmdMEExit, &vb::CommandButton::Click, this, &frmMarkEntry::cmdMEExit_Click);
}

void frmMarkEntry::BuildFloodPanel()
{
    p3dFlood = new vb::Panel3D(this, QStringLiteral("p3dFlood"));
    p3dFlood->SetAlignment(6);
    vb::SetFontBold(p3dFlood, true);
    connect(vb::On(p3dFlood), &vb::ControlEvents::MouseDown, this, [this](int Button, int, float X, float Y) {
        if (Button == vb::vbLeftButton)
            p3dFlood_MouseDown(X, Y);
    });
    lblFloodNote = NewPlacedLabel(p3dFlood, QStringLiteral("lblFloodNote"),
                                  QStringLiteral("'Checked' students will receive the entered mark. Click on a box to "
                                                 "change its status."),
                                  240, 360, 5040, 480);
    vb::SetFontBold(lblFloodNote, false);
    lstFlood = new vb::ListBox(p3dFlood, QStringLiteral("lstFlood"), 1);
    vb::SetFontBold(lstFlood, false);
    vb::Move(lstFlood, 240, 900, 3240, 4200);
    connect(lstFlood, &vb::ListBox::ItemCheck, this, &frmMarkEntry::lstFlood_ItemCheck);
    lblFloodMark = NewPlacedLabel(p3dFlood, QStringLiteral("lblFloodMark"), QStringLiteral("Mark:"), 3660, 960, 660);
    txtFlood = new vb::TextBox(p3dFlood, QStringLiteral("txtFlood"));
    vb::Move(txtFlood, 4380, 915, 900, 315);
    // The flood mark takes up to five characters, the same limit as the section boxes.
    txtFlood->SetMaxLength(5);
    vb::EnterMovesToNextField(txtFlood);
    chkAllowReplace = new vb::CheckBox(p3dFlood, QStringLiteral("chkAllowReplace"),
                                       QStringLiteral("Allow replacement of existing marks. (»)"));
    vb::Move(chkAllowReplace, 240, 5220, 5040, 285);
    // The caption follows the box once its value has changed.
    connect(chkAllowReplace, &vb::CheckBox::Click, this, &frmMarkEntry::chkAllowReplace_MouseUp);
    cmdFloodSelectAll =
        NewPlacedButton(p3dFlood, QStringLiteral("cmdFloodSelectAll"), QString(), 3660, 1500, 1740, 480);
    cmdFloodClearAll = NewPlacedButton(p3dFlood, QStringLiteral("cmdFloodClearAll"),
                                       QStringLiteral("Clear All Chec&ks"), 3660, 2100, 1740, 480);
    cmdApplyFlood =
        NewPlacedButton(p3dFlood, QStringLiteral("cmdApplyFlood"), QStringLiteral("&Apply"), 3660, 4020, 1740, 480);
    cmdFloodCancel =
        NewPlacedButton(p3dFlood, QStringLiteral("cmdFloodCancel"), QStringLiteral("&Cancel"), 3660, 4620, 1740, 480);
    // The panel caption is bold, while these controls, like the note and list above, are set back
    // to regular weight. Apply is not in the list and is left as it stands.
    for (QWidget *w : {static_cast<QWidget *>(lblFloodMark), static_cast<QWidget *>(txtFlood),
                       static_cast<QWidget *>(chkAllowReplace), static_cast<QWidget *>(cmdFloodSelectAll),
                       static_cast<QWidget *>(cmdFloodClearAll), static_cast<QWidget *>(cmdFloodCancel)})
        vb::SetFontBold(w, false);
    connect(cmdFloodSelectAll, &vb::CommandButton::Click, this, &frmMarkEntry::cmdFloodSelectAll_Click);
    connect(cmdFloodClearAll, &vb::CommandButton::Click, this, &frmMarkEntry::cmdFloodClearAll_Click);
    connect(cmdApplyFlood, &vb::CommandButton::Click, this, &frmMarkEntry::cmdApplyFlood_Click);
    connect(cmdFloodCancel, &vb::CommandButton::Click, this, &frmMarkEntry::cmdFloodCancel_Click);
}

// --- Opening -------------------------------------------------------------------------------------

int16_t frmMarkEntry::Entry() const { return int16_t(std::clamp<int>(CurrentEntry, 0, MaxEntries)); }
// Zero sections counts as one, matching LayoutSectionBoxes, which always lays out at least one
// row.
bool frmMarkEntry::OneSection() const { return SectionCount < 2; }
// Live() is false while the window is hidden, unloading or being filled by code, so a handler that
// checks it can tell a user change from a programmatic one.
bool frmMarkEntry::Live() const { return isVisible() && !IsUnloading() && !m_filling; }

void frmMarkEntry::Form_Load()
{
    // m_filling stays set for the whole load and is cleared only at the end.
    m_filling = true;
    const int e = Entry();
    SetFixedSizeTwips(12000, 9000);
    vb::Move(p3dMarkEntry, 120, 1290, 5805, 7215);
    vb::Move(p3dMECL, 5970, 1290, 5805, 7215);
    // The flood panel is centred on the 12000 by 9000 form: left (12000 − 5535) / 2 = 3232 and top
    // (9000 − 5655) / 2 = 1672, with integer division.
    vb::Move(p3dFlood, (12000 - 5535) / 2, (9000 - 5655) / 2, 5535, 5655);
    p3dFlood->hide();

    // Both class list views start hidden; the branch near the end fills the one that
    // NameSelectionMode selects.
    lstMEClassList->hide();
    grdMEClassList->hide();
    vb::Move(lblUpDown, 2880, 6000, 2760, 255);

    chkABCButtons->SetCaption(QStringLiteral("Display '") + ReportLevelCaption + QStringLiteral("' Buttons"));
    // Row 1 of WeightingNames is used only when CategoryWord is 1; any other value uses row 0.
    lblMECat->SetCaption(WeightingNames[CategoryWord == 1 ? 1 : 0][2] + QStringLiteral(":"));

    // With one section, Enter-next is offered and is checked only for a new entry with
    // EnterMeansNext on. Flood is available, and the level buttons start checked for an entry out
    // of 100 when UseButtonsFor100 is 1, or whenever UseEntryButtons is 1. With several sections,
    // all three are turned off.
    if (OneSection()) {
        lblUpDown->hide();
        chkEnterNext->show();
        chkEnterNext->SetValue(NewEntryMode < 1 ? vb::vbUnchecked
                                                : (EnterMeansNext == 1 ? vb::vbChecked : vb::vbUnchecked));
        vb::SetFontBold(cmdFlood, true);
        cmdFlood->setEnabled(true);
        chkABCButtons->SetValue(
            (EntryOutOf[e] == 100 && UseButtonsFor100 == 1) || UseEntryButtons == 1 ? vb::vbChecked : vb::vbUnchecked);
    } else {
        chkEnterNext->SetValue(vb::vbUnchecked);
        chkEnterNext->hide();
        lblUpDown->show();
        vb::SetFontBold(cmdFlood, false);
        cmdFlood->setEnabled(false);
        chkABCButtons->SetValue(vb::vbUnchecked);
        chkABCButtons->setEnabled(false);
    }
    p3dMarkEntry->hide();
    SetCaption(ProgramTitle + QStringLiteral(" - UPDATE - ") + ClassHeading + QStringLiteral(" - ") +
               CurrentSetDescription);

    // NewEntryMode and OpenMarksAfterHeading must be read here, before they are cleared below. The
    // exit button reads "< Back" for an existing entry, "Cancel" for a new one opened straight
    // away, and "Save" when the marks were opened after the heading.
    m_newEntry = NewEntryMode > 0 && OpenMarksAfterHeading <= 0;
    if (NewEntryMode <= 0)
        cmdMEExit->SetCaption(QStringLiteral("< &Back"));
    else if (OpenMarksAfterHeading <= 0)
        cmdMEExit->SetCaption(QStringLiteral("&Cancel"));
    else
        cmdMEExit->SetCaption(QStringLiteral("&Save"));
    // Both flags are cleared so that they apply to this opening only.
    OpenMarksAfterHeading = 0;
    NewEntryMode = 0;

    pnlLG->hide();
    cmdMEZero->SetCaption(QStringLiteral("&") + vb::Trim(ZeroMarkText));
    lblZero->SetCaption(vb::Trim(ZeroMarkText) + QStringLiteral(":"));
    imgSave->hide();
    cmdMEExit->show();

    FormattedDate.clear();
    // FormattedDate is cleared before the call and read straight after it, so the caption shows
    // only what this call leaves there.
    FormatDateForDisplay(EntryDates[e], 0);
    lblMEDate->SetCaption(FormattedDate);
    p3dMETitle->SetCaption(QStringLiteral(" ENTRY: ") + QString::number(e) + QStringLiteral(" - ") +
                           CurrentSetDescription);
    lblMETitle->SetCaption(EntryTitles[e]);
    chkMax->SetValue(CheckMaxMarks == 1 ? vb::vbChecked : vb::vbUnchecked);

    cboMECat->Clear();
    // Categories are matched here with a case-sensitive ==, unlike the heading editor, so with no
    // exact match no item is selected. The combo index is k − 1 because the list counts from 0
    // while categories count from 1.
    for (int k = 1; k <= std::clamp<int>(CategoryCount, 0, MaxCategories); ++k) {
        cboMECat->AddItem(CategoryNames[k]);
        if (CategoryNames[k] == EntryCategories[e])
            cboMECat->SetListIndex(k - 1);
    }
    txtMEWeight->SetText(vb::NumberText(EntryWeights[e]));
    vb::SetTag(txtMEWeight, txtMEWeight->Text());

    CheckCategoryWeights();
    ShowEntryWeightInfo();
    // LayoutSectionBoxes reads chkABCButtons to decide whether the level buttons show, so that box
    // must be set first, as it is above. LayoutSectionBoxes also clears every section box, and
    // ShowStudentMarks refills them on activation.
    LayoutSectionBoxes();

    chkMERoff->SetValue(RoundOff == 1 ? vb::vbChecked : vb::vbUnchecked);
    chkMidRange->SetValue(EnterMidrangeValues == 1 ? vb::vbChecked : vb::vbUnchecked);
    MKIN_ButtonPanel();
    LabelLevelButtons();

    // Loading starts at the first name; ShowStudentMarks clamps ListPosition to the student count.
    ListPosition = 1;
    // NameSelectionMode 1 uses the grid and option 1; any other value uses the plain list and
    // option 0.
    optMEList(NameSelectionMode == 1 ? 1 : 0)->SetValue(true);
    if (NameSelectionMode == 1) {
        LayoutClassGrid();
        FillClassGrid();
    } else {
        FillClassList();
    }
    PrepareRemarkBox(cboRemarks, lblMEMaxMark);
    // Input is switched off when the mark set has no students.
    EnableMarkInput(SetStudentCount > 0);
    m_filling = false;
}

// With nobody in the list there is no student to hold a mark: the boxes, the remark and the
// buttons that store a mark take no input, so that nothing typed is dropped on a move.
void frmMarkEntry::EnableMarkInput(bool anyStudent)
{
    for (int i = 1; i <= MaxSections; ++i)
        txtMESectMark(i)->setEnabled(anyStudent);
    for (QWidget *w : {static_cast<QWidget *>(cboRemarks), static_cast<QWidget *>(cmdMEZero),
                       static_cast<QWidget *>(cmdMEVoidel), static_cast<QWidget *>(cmdNotes),
                       static_cast<QWidget *>(pnlLG)})
        w->setEnabled(anyStudent);
    // Flood is on for one-section entries only; nobody to flood turns it off as well.
    if (!anyStudent)
        cmdFlood->setEnabled(false);
}

void frmMarkEntry::Form_Activate()
{
    // Each activation reloads the boxes from the stored marks for ListPosition, so text typed but
    // not stored is replaced.
    NextAction = 0;
    ShowStudentMarks();
}

// --- Section rows --------------------------------------------------------------------------------

void frmMarkEntry::LayoutSectionBoxes()
{
    // The panel is hidden during the relayout and shown again at the end.
    p3dMarkEntry->hide();
    pnlLG->hide();
    lblMEBonus->hide();
    lblMEBonusID(0)->hide();
    vb::SetForeColor(lblMEBonus, SectionColour);
    vb::SetForeColor(lblMEBonusID(0), SectionColour);
    // Every row up to MaxSections is reset and hidden first, so rows beyond the section count stay
    // hidden after a change from more sections to fewer.
    for (int i = 1; i <= MaxSections; ++i) {
        for (QWidget *w : {static_cast<QWidget *>(lblMESectID(i)), static_cast<QWidget *>(lblMESectDesc(i)),
                           static_cast<QWidget *>(lblMESectMax(i)), static_cast<QWidget *>(txtMESectMark(i)),
                           static_cast<QWidget *>(lblMEBonusID(i))})
            w->hide();
        for (QWidget *w : {static_cast<QWidget *>(lblMESectID(i)), static_cast<QWidget *>(lblMESectMax(i)),
                           static_cast<QWidget *>(lblMEBonusID(i))})
            vb::SetForeColor(w, SectionColour);
        lblMESectMax(i)->SetAlignment(1);
        for (QWidget *w : {static_cast<QWidget *>(lblMESectID(i)), static_cast<QWidget *>(lblMESectDesc(i)),
                           static_cast<QWidget *>(lblMESectMax(i))})
            vb::SetFontBold(w, false);
    }
    // A SectionCount of 0 or less still lays out one row.
    const int count = std::clamp<int>(SectionCount, 1, MaxSections);
    bool anyBonus = false;
    for (int i = 1; i <= count; ++i) {
        // Rows are 360 apart, starting with row 1 at 1860 and row 2 at 2220. Within a row the
        // description starts at 600, the maximum at 600 + 3510 = 4110, the star at 4110 + 435 + 60
        // = 4605, and the box at 4605 + 240 = 4845, set 60 higher.
        const int y = 1500 + 360 * i;
        vb::Label *letter = lblMESectID(i);
        vb::Label *desc = lblMESectDesc(i);
        vb::Label *max = lblMESectMax(i);
        vb::Label *star = lblMEBonusID(i);
        vb::TextBox *box = txtMESectMark(i);
        vb::Move(letter, 240, y, 240, 255);
        vb::Move(desc, 240 + 240 + 120, y, 3510, 255);
        vb::SetFontSize(desc, 8.25);
        desc->SetCaption(SectionTitles[i]);
        desc->SetAlignment(0);
        vb::Move(max, vb::LeftOf(desc) + 3510, y, 435, 255);
        max->SetCaption(QString::number(SectionOutOf[i]));
        vb::Move(star, vb::LeftOf(max) + 435 + 60, y - 30, 120, 255);
        vb::Move(box, vb::LeftOf(star) + 120 + 120, y - 60, 660, 315);
        // The texts are cleared here; ShowStudentMarks fills them for the shown student.
        box->SetText(QString());
        box->SetMaxLength(5);
        // A single section gets a wider, taller, centred description in size 10 and no letter.
        // Only in this case can the level button panel show, and only if its check box is on.
        if (count == 1) {
            vb::Move(desc, 360, y, 3750, 495);
            desc->SetAlignment(2);
            vb::SetFontSize(desc, 10);
            pnlLG->setVisible(chkABCButtons->Value() == vb::vbChecked);
        }
        desc->show();
        max->show();
        box->show();
        letter->setVisible(count > 1);
        star->setVisible(SectionBonusFlags[i] == 1);
        anyBonus = anyBonus || SectionBonusFlags[i] == 1;
    }
    // The legend row goes 300 below the last row's star. Its star lines up under row 1's star, and
    // its 1440-wide caption ends 60 to the left of that star.
    if (anyBonus) {
        vb::Label *last = lblMEBonusID(count);
        vb::Move(lblMEBonusID(0), vb::LeftOf(lblMEBonusID(1)), vb::TopOf(last) + 300, 120, 255);
        vb::Move(lblMEBonus, vb::LeftOf(lblMEBonusID(0)) - 60 - 1440, vb::TopOf(last) + 300, 1440, 255);
        lblMEBonusID(0)->show();
        lblMEBonus->show();
    }
    p3dMarkEntry->show();
}

// --- The shown student ---------------------------------------------------------------------------

void frmMarkEntry::ShowStudentMarks()
{
    const int e = Entry();
    const int count = std::clamp<int>(SectionCount, 1, MaxSections);
    // Switching students drops pending edits and any over-maximum acceptances, so a Yes given for
    // one student never carries over to the next.
    PendingEdits = 0;
    std::fill(std::begin(OverrideAccepted), std::end(OverrideAccepted), int16_t(0));
    // With no students, ListStudent becomes 0, the name is blanked and only the statistics
    // refresh; the boxes are left as they are.
    if (SetStudentCount < 1) {
        ListStudent = 0;
        p3dName->SetCaption(QString());
        ShowEntryStatistics();
        return;
    }
    // ListPosition is kept within 1..SetStudentCount, so 0 becomes 1 and 40 with 30 students
    // becomes 30. StudentOrder maps that position to the student number.
    ListPosition = int16_t(std::clamp<int>(ListPosition, 1, SetStudentCount));
    ListStudent = StudentOrder[ListPosition];
    const int s = ListStudent;
    p3dName->SetCaption(ShownStudentName(ListStudent));
    ShowEntryStatistics();

    QString texts[MaxSections + 1];
    StudentBoxTexts(int16_t(e), int16_t(s), count, texts);
    // m_filling covers only the text fills. The tags are set after the texts so each holds the
    // shown value, which StoreStudentMark restores on refusal and compares against to see a
    // change.
    m_filling = true;
    for (int i = 1; i <= count; ++i)
        txtMESectMark(i)->SetText(texts[i]);
    for (int i = 1; i <= count; ++i)
        vb::SetTag(txtMESectMark(i), txtMESectMark(i)->Text());
    // EntryRemarks is indexed entry × StudentStride + student, the same flat layout used for
    // RawMarks and MarkPercents.
    cboRemarks->SetText(EntryRemarks[e * StudentStride + s]);
    vb::SetTag(cboRemarks, cboRemarks->Text());
    m_filling = false;

    // The grid row is ListPosition itself, provided it is below the row count. The list row is
    // ListPosition − 1 because list rows start at 0.
    if (NameSelectionMode == 1 && grdMEClassList->isVisible()) {
        if (ListPosition < grdMEClassList->Rows())
            grdMEClassList->SetRow(ListPosition);
    } else if (ListPosition - 1 < lstMEClassList->ListCount()) {
        // QSignalBlocker silences the list while its row is moved, so this move raises none of its
        // selection signals; the block ends with the scope.
        const QSignalBlocker block(lstMEClassList);
        lstMEClassList->setCurrentRow(ListPosition - 1);
    }
    vb::TextBox *box = txtMESectMark(1);
    box->show();
    box->setSelection(0, 5);
    // Focus goes to the first box only when the window is showing and both the box and its panel
    // take input.
    if (isVisible() && box->isEnabled() && p3dMarkEntry->isEnabled())
        box->setFocus(Qt::OtherFocusReason);
}

void frmMarkEntry::StoreStudentMark()
{
    const int e = Entry();
    const int count = std::clamp<int>(SectionCount, 1, MaxSections);
    // With one section, a text that LevelCodeValue accepts is replaced by the value it returns
    // before any check below. The call uses the mid-range setting and the entry's out-of.
    if (count == 1) {
        QString value;
        if (LevelCodeValue(vb::Trim(txtMESectMark(1)->Text()), int16_t(chkMidRange->Value()), EntryOutOf[e], value))
            txtMESectMark(1)->SetText(value);
    }
    bool refused = false;
    vb::TextBox *refocus = nullptr;
    for (int i = 1; i <= count; ++i) {
        vb::TextBox *box = txtMESectMark(i);
        // Each box is trimmed in place; an empty box passes without any check.
        const QString text = vb::Trim(box->Text());
        box->SetText(text);
        if (text.isEmpty())
            continue;
        QString reading = CommaAsPoint(text);
        // Only digits, '-', '.' and ',' are allowed in reading, the text after CommaAsPoint. A
        // nonzero ReplyCode afterwards is taken as a refusal.
        ValidateChars(reading, QStringLiteral("0123456789") + QStringLiteral("-.,"), 1);
        if (ReplyCode != 0) {
            // A refused text gives back what the box held before, so that no later move stores
            // it as an empty box over the student's mark.
            box->SetText(vb::TagOf(box));
            refused = true;
            if (!refocus)
                refocus = box;
            continue;
        }
        // The over-maximum question is asked only with Check Max on, a value above the section's
        // maximum, a text that differs from the tag and no earlier Yes for this section. Example:
        // out of 20 with tag "18", typing "22" asks. Yes keeps 22 and stops further questions for
        // this section until the student changes; No restores "18".
        if (chkMax->Value() == vb::vbChecked && vb::Val(reading) > SectionOutOf[i] && text != vb::TagOf(box) &&
            OverrideAccepted[i] == 0) {
            if (AskOverMaximum(MaximumMarkLine(i, count, SectionOutOf[i]), reading, false) == vb::vbYes) {
                OverrideAccepted[i] = 1;
            } else {
                box->SetText(vb::TagOf(box));
                ++PendingEdits;
                refused = true;
                if (!refocus)
                    refocus = box;
            }
        }
    }
    // ReplyCode ends as 1 when any box was refused and 0 otherwise, replacing whatever
    // ValidateChars left. Only the first refused box in section order is refocused.
    ReplyCode = refused ? 1 : 0;
    if (refocus)
        RefocusLater(refocus);

    const int s = ListStudent;
    // Marks are written only when nothing was refused, ListStudent is a valid student who belongs
    // to the current mark set, and PendingEdits shows a change. Otherwise only the statistics
    // below refresh.
    if (!refused && s > 0 && s <= MaxStudents && StudentMembership[CurrentMarkSet * StudentStride + s] == 1 &&
        PendingEdits > 0) {
        QString texts[MaxSections + 1];
        for (int i = 1; i <= count; ++i)
            texts[i] = txtMESectMark(i)->Text();
        // StoreSectionTexts may rewrite the texts it is given. They go back into the boxes with
        // m_filling set, before SumSectionMarks takes them as the new tags.
        StoreSectionTexts(texts, count, int16_t(s));
        m_filling = true;
        for (int i = 1; i <= count; ++i)
            txtMESectMark(i)->SetText(texts[i]);
        m_filling = false;
        SumSectionMarks();
        StoreStudentTotal(int16_t(e), int16_t(s), TotalMark, count);
        EntryRemarks[e * StudentStride + s] = cboRemarks->Text();
        PendingEdits = 0;
        // The shown student's row is redrawn in whichever view is active, using the same grid test
        // as ShowStudentMarks.
        if (NameSelectionMode == 1 && grdMEClassList->isVisible())
            ShowGridRow(ListPosition);
        else
            MECLListData(ListPosition);
        MarkStored();
    }
    ShowEntryStatistics();
}

void frmMarkEntry::SumSectionMarks()
{
    const int count = std::clamp<int>(SectionCount, 1, MaxSections);
    TotalMark = SumStudentSections(ListStudent, count);
    // After a store the box texts become the new tags, so the same text is not seen as a change
    // again.
    for (int i = 1; i <= count; ++i)
        vb::SetTag(txtMESectMark(i), txtMESectMark(i)->Text());
    TotalPercent = MarkPercentOf(Entry(), TotalMark);
}

// A stored change of the mark set: counted, and the Back button turns into "&Save".
void frmMarkEntry::MarkStored()
{
    ++MarkSetChanged;
    if (cmdMEExit->Caption() != QStringLiteral("&Save"))
        cmdMEExit->SetCaption(QStringLiteral("&Save"));
}

void frmMarkEntry::ShowEntryStatistics()
{
    const int e = Entry();
    lblZeroTotal->hide();
    // Without a student r is 0, so the caption reads "Voidel". A raw mark of 0 shows as Voidel. A
    // positive mark shows with one decimal unless IsWholeMark holds, so 17.5 shows "17.5" and 18
    // shows "18" before " out of". A negative mark shows as the zero text.
    const float r = ListStudent > 0 ? RawMarks[e * StudentStride + ListStudent] : 0.0f;
    if (r == 0) {
        lblMERawMark->SetCaption(QStringLiteral("Voidel"));
    } else if (r > 0) {
        lblMERawMark->SetCaption(vb::Format(r, IsWholeMark(r) ? QStringLiteral("##0") : QStringLiteral("##0.0")) +
                                 QStringLiteral(" out of ") + vb::NumberText(EntryOutOf[e]));
    } else {
        lblMERawMark->SetCaption(vb::Trim(ZeroMarkText));
        // The note about totals at or below zero appears only when the entry has more than one
        // section.
        if (!OneSection())
            lblZeroTotal->show();
    }
    UpdatePCCaption();
    const EntryMarkStatistics st = EntryStatistics(int16_t(e));
    // With no marked students, both figures read "---" and EntryMedian keeps its earlier value.
    // The voidel and zero counts are shown either way.
    if (st.marked == 0) {
        lblAvgVal->SetCaption(QStringLiteral("---"));
        lblMedVal->SetCaption(QStringLiteral("---"));
    } else {
        EntryMedian = st.median;
        lblAvgVal->SetCaption(vb::Format(st.average, QStringLiteral("##0.0")) + u'%');
        lblMedVal->SetCaption(vb::Format(st.median, QStringLiteral("##0.0")) + u'%');
    }
    lblVoidel_Count->SetCaption(QString::number(st.voidels));
    lblZero_Count->SetCaption(QString::number(st.zeros));
}

void frmMarkEntry::UpdatePCCaption()
{
    const int e = Entry();
    const int s = ListStudent;
    // Any ListStudent outside 1..MaxStudents, including 0 when the set is empty, blanks the
    // percentage instead of indexing the mark arrays.
    if (s < 1 || s > MaxStudents) {
        lblMEPercentVal->SetCaption(QString());
        return;
    }
    // The caption is built from the raw mark, the stored percentage and whether the level buttons
    // are on.
    lblMEPercentVal->SetCaption(PercentCaption(RawMarks[e * StudentStride + s], MarkPercents[e * StudentStride + s],
                                               chkABCButtons->Value() == vb::vbChecked));
}

} // namespace QZ07_98
