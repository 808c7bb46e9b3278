// The single-mark update window: its controls, the opening, the two grids, and showing the chosen
// entry and student.
#include "marksets/frmMarkUpdate.h"
#include "ui/control_helpers.h"

#include "core/calc/calc_results.h"
#include "core/calc/calculation.h"
#include "core/level_tables.h"
#include "core/class_orders.h"
#include "core/class_tables.h"
#include "core/dates.h"
#include "core/entry_sections.h"
#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "ui/window_table.h"
#include "marksets/entry_window_common.h"
#include "marksets/mark_input.h"
#include "marksets/mark_level_buttons.h"
#include "marksets/mark_remarks.h"
#include "platform/help.h"
#include "platform/runtime.h"
#include "platform/textfile.h"

#include <QTableWidget>
#include <algorithm>
#include <cmath>

namespace QZ07_98 {

namespace {

// Navy is the normal text colour of the entry's figures. Labels for an entry or category that does
// not count turn red instead.
constexpr int Navy = vb::RGB(0, 0, 128);
// Row height in the same units as every position here, the twips of the 9600 by 7200 window.
constexpr int GridRowHeight = 225;
constexpr int GridMostRows = 12;

// The short word for a category ("Cat" or "Str").
QString ShortCategoryWord() { return WeightingNames[CategoryWord == 0 ? 0 : 1][2]; }

// A grid without fixed cells, one row per item (one empty row for none), at most twelve rows high.
void LayOutListGrid(vb::MSGrid *g, int items, const int widths[], int cols)
{
    // Zero items still give one empty row. The height is 225 times the number of rows, up to 12,
    // plus 30 and no more than 2730. Five rows give 1155, and twelve or more give 2730, the height
    // the grids are placed at.
    g->SetFixedRows(0);
    g->SetFixedCols(0);
    g->SetScrollBars(vb::flexScrollVertical);
    g->SetRows(std::max(items, 1));
    g->SetCols(cols);
    g->ClearCells();
    for (int c = 0; c < cols; ++c)
        g->SetColWidth(c, widths[c]);
    for (int r = 0; r < g->Rows(); ++r)
        g->SetRowHeight(r, GridRowHeight);
    const int height = GridRowHeight * std::min(g->Rows(), GridMostRows) + 30;
    vb::SetHeight(g, std::min(height, 2730));
}

// Scrolls a list grid so that item n (from 1) is the twelfth visible row once n is 12 or more.
void ScrollToItem(vb::MSGrid *g, int n) { g->SetTopRow(n >= GridMostRows ? n - GridMostRows : 0); }

} // namespace

void frmMarkUpdate::SelectListRow(vb::MSGrid *g, int row)
{
    // A row outside the grid is ignored, for example -1 when there is no entry or no student.
    // Columns 0 to 2 are selected, so column 3 of the class grid is never highlighted.
    if (row < 0 || row >= g->Rows())
        return;
    g->SetRow(row);
    g->SetCol(0);
    g->SetSelStartRow(row);
    g->SetSelEndRow(row);
    g->SetSelStartCol(0);
    g->SetSelEndCol(2);
}

frmMarkUpdate::frmMarkUpdate() : vb::Form(QStringLiteral("frmMarkUpdate"))
{
    vb::SetHelpPlace(this, QStringLiteral("entries.html"), QStringLiteral("mark-update"));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(8.25);
    setFont(font);
    p3dMKUP = new vb::Panel3D(this, QStringLiteral("p3dMKUP"));
    vb::Move(p3dMKUP, 0, 0, 9600, 7200);
    BuildMarkArea();
    BuildGrids();
    // Clearing m_visit on hiding makes the next showing start a new visit in Form_Activate.
    connect(this, &vb::Form::Hidden, this, [this] { m_visit = false; });
}

void frmMarkUpdate::BuildMarkArea()
{
    QWidget *area = p3dMKUP;
    p3dKName = new vb::Panel3D(area, QStringLiteral("p3dKName"));
    vb::SetFontBold(p3dKName, true);
    vb::SetFontSize(p3dKName, 12);

    lblMKUPTT = NewPlacedLabel(area, QStringLiteral("lblMKUPTT"), QString(), 120, 630, 3540, 300);
    vb::SetFontBold(lblMKUPTT, true);
    vb::SetFontSize(lblMKUPTT, 10);
    lblMkUPDate = NewPlacedLabel(area, QStringLiteral("lblMkUPDate"), QString(), 3720, 660, 1935);
    lblMkUPDate->SetAlignment(1);
    lblCat = NewPlacedLabel(area, QStringLiteral("lblCat"), QString(), 120, 990, 420);
    lblMKUPCat = NewPlacedLabel(area, QStringLiteral("lblMKUPCat"), QString(), 540, 990, 1500);
    lblWT = NewPlacedLabel(area, QStringLiteral("lblWT"), QStringLiteral("Wt:"), 2100, 990, 360);
    lblMKUPWt = NewPlacedLabel(area, QStringLiteral("lblMKUPWt"), QString(), 2460, 990, 480);
    lblAvg = NewPlacedLabel(area, QStringLiteral("lblAvg"), QStringLiteral("Avg:"), 3000, 990, 420);
    lblMKUPAvg = NewPlacedLabel(area, QStringLiteral("lblMKUPAvg"), QString(), 3420, 990, 600);
    lblMed = NewPlacedLabel(area, QStringLiteral("lblMed"), QStringLiteral("Med:"), 4080, 990, 420);
    lblMedVal = NewPlacedLabel(area, QStringLiteral("lblMedVal"), QString(), 4500, 990, 600);
    for (vb::Label *l : {lblCat, lblMKUPCat, lblWT, lblMKUPWt, lblAvg, lblMKUPAvg, lblMed, lblMedVal})
        vb::SetForeColor(l, Navy);
    for (vb::Label *l : {lblMKUPAvg, lblMedVal})
        vb::SetFontBold(l, true);

    lblMKUPRawMark = NewPlacedLabel(area, QStringLiteral("lblMKUPRawMark"), QString(), 120, 1290, 2160, 300);
    vb::SetFontBold(lblMKUPRawMark, true);
    vb::SetFontSize(lblMKUPRawMark, 10);
    lblMKUPPercentVal = NewPlacedLabel(area, QStringLiteral("lblMKUPPercentVal"), QString(), 2340, 1290, 1200, 300);
    vb::SetFontBold(lblMKUPPercentVal, true);
    vb::SetFontSize(lblMKUPPercentVal, 10);
    lblVoidel = NewPlacedLabel(area, QStringLiteral("lblVoidel"), QStringLiteral("Voidl:"), 3660, 1320, 480);
    lblVoidel_Count = NewPlacedLabel(area, QStringLiteral("lblVoidel_Count"), QString(), 4140, 1320, 420);
    lblZero = NewPlacedLabel(area, QStringLiteral("lblZero"), QStringLiteral("Z!:"), 4620, 1320, 300);
    lblZero_Count = NewPlacedLabel(area, QStringLiteral("lblZero_Count"), QString(), 4920, 1320, 420);
    for (vb::Label *l : {lblVoidel_Count, lblZero_Count})
        vb::SetFontBold(l, true);

    cmdUPZero = NewPlacedButton(area, QStringLiteral("cmdUPZero"), QStringLiteral("&Zero!"), 120, 1620, 1080, 315);
    cmdUPVoidel = NewPlacedButton(area, QStringLiteral("cmdUPVoidel"), QStringLiteral("&Voidel"), 1320, 1620, 1080,
                                  315);
    connect(cmdUPZero, &vb::CommandButton::Click, this, &frmMarkUpdate::cmdUPZero_Click);
    connect(cmdUPVoidel, &vb::CommandButton::Click, this, &frmMarkUpdate::cmdUPVoidel_Click);

    // Index 0 makes only the star that is placed beside the "Bonus Sections" caption. Indexes 1 to
    // MaxSections get a letter (1 gives 'a'), a title, a maximum, a mark box and a star. Their
    // tops are left at 0 until ShowChosenEntry places them.
    for (int i = 0; i <= MaxSections; ++i) {
        auto *star = lblMKUPBonusID.Add(i, NewPlacedLabel(area, QString(), QStringLiteral("*"), 3840, 0, 120, 255));
        vb::SetFontBold(star, true);
        if (i == 0)
            continue;
        lblMKUPSectID.Add(i, NewPlacedLabel(area, QString(), QString(QChar(u'a' + i - 1)), 120, 0, 240));
        lblMKUPSectDesc.Add(i, NewPlacedLabel(area, QString(), QString(), 420, 0, 2880));
        auto *max = lblMKUPSectMax.Add(i, NewPlacedLabel(area, QString(), QString(), 3360, 0, 435));
        max->SetAlignment(1);
        auto *box = txtMKUPSectMark.Add(i, new vb::TextBox(area, QString()));
        vb::Move(box, 4020, 0, 720, 315);
        box->setAlignment(Qt::AlignRight);
        vb::EnterMovesToNextField(box);
        connect(vb::On(box), &vb::ControlEvents::LostFocus, this, [this, i] { txtMKUPSectMark_LostFocus(i); });
        // Focus selects the first five characters, the box's full MaxLength of 5 set in
        // ShowChosenEntry.
        connect(vb::On(box), &vb::ControlEvents::GotFocus, this, [box] { box->setSelection(0, 5); });
        // The box's Tag holds the text shown when the student was loaded; see ShowChosenStudent.
        connect(vb::On(box), &vb::ControlEvents::KeyDown, this,
                [this, box](int &KeyCode, int) { RestoreStoredText(box, KeyCode); });
    }
    lblMKUPBonus =
        NewPlacedLabel(area, QStringLiteral("lblMKUPBonus"), QStringLiteral("Bonus Sections:"), 2340, 1860, 1440);
    lblMKUPBonus->SetAlignment(1);

    pnlMKUPLG = new vb::Panel3D(area, QStringLiteral("pnlMKUPLG"));
    for (int i = 1; i <= LevelButtonCount; ++i) {
        auto *b = cmdMKUPLG.Add(i, new vb::CommandButton(pnlMKUPLG, QString()));
        connect(b, &vb::CommandButton::Click, this, [this, i] { cmdMKUPLG_Click(i); });
    }
    chkMidRange = new vb::CheckBox(pnlMKUPLG, QStringLiteral("chkMidRange"));
    lblMKUP_MidRange = new vb::Label(pnlMKUPLG, QStringLiteral("lblMKUP_MidRange"), QStringLiteral("Use mid-ranges "));
    lblMKUPLGMessage = new vb::Label(pnlMKUPLG, QStringLiteral("lblMKUPLGMessage"),
                                     QStringLiteral("Click button to select a value.  "));
    connect(chkMidRange, &vb::CheckBox::Click, this, &frmMarkUpdate::chkMidRange_Click);
    // Clicking the caption flips the check box between checked and unchecked.
    connect(vb::On(lblMKUP_MidRange), &vb::ControlEvents::Click, this,
            [this] { chkMidRange->SetValue(chkMidRange->Value() == vb::vbChecked ? 0 : 1); });

    lblMEMaxMark = NewPlacedLabel(area, QStringLiteral("lblMEMaxMark"), QStringLiteral("Remark:"), 120, 6120, 720);
    cboMKUPRemarks = new vb::ComboBox(area, QStringLiteral("cboMKUPRemarks"), 0);
    vb::Move(cboMKUPRemarks, 840, 6075, 2400, 315);
    vb::EnterMovesToNextField(cboMKUPRemarks);
    connect(vb::On(cboMKUPRemarks), &vb::ControlEvents::GotFocus, this, [this] {
        if (cboMKUPRemarks->lineEdit())
            cboMKUPRemarks->lineEdit()->selectAll();
    });
    connect(vb::On(cboMKUPRemarks), &vb::ControlEvents::LostFocus, this, &frmMarkUpdate::cboMKUPRemarks_LostFocus);
    connect(vb::On(cboMKUPRemarks), &vb::ControlEvents::KeyDown, this,
            [this](int &KeyCode, int) { RestoreStoredText(cboMKUPRemarks, KeyCode); });
    connect(vb::On(lblMEMaxMark), &vb::ControlEvents::DblClick, this, &frmMarkUpdate::lblMEMaxMark_DblClick);
    cmdNotes = NewPlacedButton(area, QStringLiteral("cmdNotes"), QStringLiteral("N&otes"), 3360, 6075, 1080, 315);
    connect(cmdNotes, &vb::CommandButton::Click, this, &frmMarkUpdate::cmdNotes_Click);

    chkMaxUPD = NewCheck(area, QStringLiteral("chkMaxUPD"), QStringLiteral("Check Max."), 120, 6540, 1320);
    chkMKUPRoff = NewCheck(area, QStringLiteral("chkMKUPRoff"), QStringLiteral("Round Off"), 1500, 6540, 1200);
    chkABCButtons = NewCheck(area, QStringLiteral("chkABCButtons"), QStringLiteral("Buttons"), 2760, 6540, 1080);
    connect(chkMaxUPD, &vb::CheckBox::Click, this, &frmMarkUpdate::chkMaxUPD_Click);
    connect(chkMKUPRoff, &vb::CheckBox::Click, this, &frmMarkUpdate::chkMKUPRoff_Click);
    connect(chkABCButtons, &vb::CheckBox::Click, this, &frmMarkUpdate::chkABCButtons_Click);
}

// Both grids are placed 2730 high, the most LayOutListGrid allows, which is twelve rows.
void frmMarkUpdate::BuildGrids()
{
    p3dMKUPClassList = new vb::Panel3D(p3dMKUP, QStringLiteral("p3dMKUPClassList"));
    vb::Move(p3dMKUPClassList, 5820, 60, 3660, 2970);
    grdMKUPClass = new vb::MSGrid(p3dMKUPClassList, QStringLiteral("grdMKUPClass"));
    vb::Move(grdMKUPClass, 105, 120, 3450, 2730);
    connect(grdMKUPClass, &vb::MSGrid::Click, this, &frmMarkUpdate::grdMKUPClass_Click);
    connect(vb::On(grdMKUPClass->table()), &vb::ControlEvents::GotFocus, this,
            &frmMarkUpdate::grdMKUPClass_GotFocus);

    p3dMKUPEntries = new vb::Panel3D(p3dMKUP, QStringLiteral("p3dMKUPEntries"));
    p3dMKUPEntries->SetAlignment(0);
    vb::Move(p3dMKUPEntries, 5820, 3120, 3660, 3120);
    grdMKUPEntry = new vb::MSGrid(p3dMKUPEntries, QStringLiteral("grdMKUPEntry"));
    vb::Move(grdMKUPEntry, 105, 300, 3450, 2730);
    connect(grdMKUPEntry, &vb::MSGrid::Click, this, &frmMarkUpdate::grdMKUPEntry_Click);

    imgDS_MKF = new vb::Image(p3dMKUP, QStringLiteral("imgDS_MKF"));
    imgDS_MKF->SetPicture(SavingPicture(1080, 375));
    vb::Move(imgDS_MKF, 5820, 6480, 1080, 375);
    cmdMKUPExit = NewPlacedButton(p3dMKUP, QStringLiteral("cmdMKUPExit"), QStringLiteral("< &Back"), 7800, 6480,
                                  1680, 420);
    vb::SetFontBold(cmdMKUPExit, true);
    connect(cmdMKUPExit, &vb::CommandButton::Click, this, &frmMarkUpdate::cmdMKUPExit_Click);
}

// --- Opening -------------------------------------------------------------------------------------

int16_t frmMarkUpdate::Entry() const { return int16_t(std::clamp<int>(CurrentEntry, 0, MaxEntries)); }
// At least one section is always shown, even for an entry recorded with zero sections.
int frmMarkUpdate::Sections() const { return std::clamp<int>(SectionCount, 1, MaxSections); }
// False while m_filling is set, so code-driven changes to the controls can be told apart from the
// teacher's.
bool frmMarkUpdate::Live() const { return isVisible() && !IsUnloading() && !m_filling; }

void frmMarkUpdate::Form_Load()
{
    // Everything filled here is hidden; Form_Activate lays out and shows the grids, and
    // ShowChosenEntry shows the rows.
    m_filling = true;
    SetFixedSizeTwips(9600, 7200);
    p3dMKUPEntries->SetCaption(QStringLiteral(" Entries - ") + CurrentSetShortCode);
    p3dMKUP->SetCaption(QString());
    grdMKUPClass->hide();
    grdMKUPEntry->hide();
    vb::Move(p3dKName, 120, 60, 5535, 480);
    lblMKUPTT->setFrameShape(QFrame::NoFrame);
    pnlMKUPLG->hide();
    imgDS_MKF->hide();
    lblCat->SetCaption(ShortCategoryWord() + QStringLiteral(":"));
    cmdUPZero->SetCaption(QStringLiteral("&") + vb::Trim(ZeroMarkText));
    PrepareRemarkBox(cboMKUPRemarks, lblMEMaxMark);
    for (int i = 1; i <= MaxSections; ++i) {
        for (vb::Label *l : {lblMKUPSectDesc(i), lblMKUPSectMax(i)}) {
            l->setAutoFillBackground(false);
            l->setFrameShape(QFrame::NoFrame);
        }
        for (QWidget *w : {static_cast<QWidget *>(lblMKUPSectID(i)), static_cast<QWidget *>(lblMKUPSectDesc(i)),
                           static_cast<QWidget *>(lblMKUPSectMax(i)), static_cast<QWidget *>(txtMKUPSectMark(i)),
                           static_cast<QWidget *>(lblMKUPBonusID(i))})
            w->hide();
    }
    chkABCButtons->SetCaption(QStringLiteral("Buttons"));
    // The stored setting is copied into a per-window choice of "1" or "0". ShowChosenEntry reads
    // that choice for entries that are not forced to use buttons.
    UseButtonsChoice = UseEntryButtons == 1 ? QStringLiteral("1") : QStringLiteral("0");
    chkABCButtons->SetValue(UseEntryButtons == 1 ? vb::vbChecked : vb::vbUnchecked);
    MkUP_ButtonPanel();
    m_filling = false;
}

void frmMarkUpdate::Form_Activate()
{
    // A visit starts when the window is shown; coming back to it from the notes window it opened
    // goes on with the same visit, so the changes of the shown entry still count when it is left.
    if (m_visit)
        return;
    m_visit = true;
    ShowDisk(false);
    EntryChangeCount = 0;
    // MarkSetChanged stays as the opener left it: changes made elsewhere and not yet written are
    // written with this window's when it is left.
    cmdMKUPExit->SetCaption(QStringLiteral("< &Back"));
    LayoutStudentGrid();
    LayoutEntryGrid();
    m_filling = true;
    chkMKUPRoff->SetValue(RoundOff == 1 ? vb::vbChecked : vb::vbUnchecked);
    chkMaxUPD->SetValue(CheckMaxMarks == 1 ? vb::vbChecked : vb::vbUnchecked);
    chkMidRange->SetValue(EnterMidrangeValues == 1 ? vb::vbChecked : vb::vbUnchecked);
    m_filling = false;

    // CurrentEntry is kept between 1 and EntryCount, with EntryCount taken as at least 1. Zero
    // becomes 1; with 7 entries, 9 becomes 7.
    if (CurrentEntry < 1)
        CurrentEntry = 1;
    else if (CurrentEntry > std::clamp<int>(EntryCount, 1, MaxEntries))
        CurrentEntry = int16_t(std::clamp<int>(EntryCount, 1, MaxEntries));
    grdMKUPEntry->show();
    ScrollToItem(grdMKUPEntry, CurrentEntry);
    // An out-of-range position becomes 1. With no students ShowChosenStudent still treats position
    // 1 as no student.
    if (CurrentStudentPos < 1 || CurrentStudentPos > SetStudentCount)
        CurrentStudentPos = 1;
    // The entry is shown first because it sets SectionCount, which ShowChosenStudent reads through
    // Sections().
    ShowChosenEntry();
    ShowChosenStudent();
    ScrollToItem(grdMKUPClass, CurrentStudentPos);
}

void frmMarkUpdate::Form_QueryUnload(int &Cancel, int UnloadMode)
{
    // The close box leaves the way the exit button does: the box still being typed in is checked
    // and stored first, and every stored change is written.
    if (UnloadMode != vb::vbFormControlMenu)
        return;
    // Cancelling the close hands the leaving to the exit button's handler. Other kinds of unload
    // go ahead unchanged.
    Cancel = 1;
    cmdMKUPExit_Click();
}

// --- The grids -----------------------------------------------------------------------------------

void frmMarkUpdate::LayoutStudentGrid()
{
    vb::MSGrid *g = grdMKUPClass;
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(8.25);
    font.setBold(false);
    g->setFont(font);
    const int widths[4] = {390, 1965, 600, 225};
    LayOutListGrid(g, SetStudentCount, widths, 4);
    g->SetColAlignment(0, vb::gridAlignRight);
    g->SetColAlignment(1, vb::gridAlignLeft);
    g->SetColAlignment(2, vb::gridAlignCenter);
    g->SetColAlignment(3, vb::gridAlignCenter);
    // p is the position in the list and s is the student's own index through StudentOrder. Longer
    // names are cut to the first initial: a 15-letter last name and an 8-letter first name make 25
    // characters with ", ", so only the initial is kept.
    for (int p = 1; p <= std::min<int>(SetStudentCount, MaxStudents); ++p) {
        const int s = StudentOrder[p];
        const QString whole = StudentLastNames[s] + QStringLiteral(", ") + StudentFirstNames[s];
        g->SetTextAt(p - 1, 0, QString::number(p) + QStringLiteral("."));
        g->SetTextAt(p - 1, 1,
                     whole.size() <= 20 ? whole
                                        : StudentLastNames[s] + QStringLiteral(", ") + StudentFirstNames[s].left(1) +
                                              QStringLiteral("."));
    }
    g->show();
}

void frmMarkUpdate::LayoutEntryGrid()
{
    vb::MSGrid *g = grdMKUPEntry;
    const int entries = std::clamp<int>(EntryCount, 0, MaxEntries);
    // The number column is wider than the title's by as much as a number in guillemets needs.
    const int widths[3] = {510, 2385, 225};
    LayOutListGrid(g, entries, widths, 3);
    g->SetColAlignment(0, vb::gridAlignRight);
    g->SetColAlignment(1, vb::gridAlignLeft);
    for (int n = 1; n <= entries; ++n) {
        // Under any weighting method other than 0, the category's weight multiplies the entry's
        // weight. A product of 0, such as weight 2 in a category of weight 0, shows the row as «3»
        // «title».
        float factor = 1;
        if (WeightingMethod != 0) {
            EntryCategoryWeight(int16_t(n));
            factor = EntryCategoryWeightValue;
        }
        const QString number = QString::number(n);
        if (factor * EntryWeights[n] != 0) {
            g->SetTextAt(n - 1, 0, number + QStringLiteral(". "));
            g->SetTextAt(n - 1, 1, EntryTitles[n]);
        } else {
            // An entry that does not count.
            g->SetTextAt(n - 1, 0, QStringLiteral("«") + number + QStringLiteral("» "));
            g->SetTextAt(n - 1, 1, QStringLiteral("«") + EntryTitles[n] + QStringLiteral("»"));
        }
    }
}

// --- The shown entry -----------------------------------------------------------------------------

void frmMarkUpdate::ShowChosenEntry()
{
    const int16_t e = Entry();
    // EntryChangeCount starts at zero for each entry shown, and SectionCount is taken from the
    // entry before anything reads Sections().
    EntryChangeCount = 0;
    SectionCount = EntrySectionCounts[e];

    // FormattedDate is emptied before the call, so the caption shows only what the call leaves in
    // it.
    FormattedDate.clear();
    FormatDateForDisplay(EntryDates[e], 0);
    lblMkUPDate->SetCaption(FormattedDate);

    EntryCategoryWeight(e);
    // The category is shown as off only under weighting method 1, while the entry grid's
    // guillemets apply under any method other than 0.
    const bool categoryOff = WeightingMethod == 1 && EntryCategoryWeightValue == 0;
    const QString categoryTip = categoryOff ? QStringLiteral(" ") + ShortCategoryWord() +
                                                  QStringLiteral(". Wt = 0  -  ALL [") + EntryCategories[e] +
                                                  QStringLiteral("] entries will NOT 'count'. ")
                                            : QString();
    for (vb::Label *l : {lblCat, lblMKUPCat}) {
        vb::SetForeColor(l, categoryOff ? vb::vbRed : Navy);
        l->setToolTip(categoryTip);
    }
    vb::SetFontBold(lblMKUPCat, categoryOff);
    lblMKUPCat->SetCaption(EntryCategories[e]);

    const bool weightOff = EntryWeights[e] == 0;
    const QString weightTip =
        weightOff ? QStringLiteral(" Wt. = 0  -  [") + EntryTitles[e] + QStringLiteral("] will NOT 'count'. ")
                  : QString();
    for (vb::Label *l : {lblWT, lblMKUPWt}) {
        vb::SetForeColor(l, weightOff ? vb::vbRed : Navy);
        l->setToolTip(weightTip);
    }
    vb::SetFontBold(lblMKUPWt, weightOff);
    lblMKUPWt->SetCaption(vb::NumberText(EntryWeights[e]));

    // Loading the sections works out the entry's statistics afresh; the average and the median
    // line show them.
    LoadEntrySections(e);
    lblMKUPAvg->SetCaption(vb::Format(EntryClassMeanPercents[e], QStringLiteral("##0.0")));
    ShowEntryMedian();
    SetCaption(ProgramTitle + QStringLiteral(" - UPDATE - ") + ClassHeading + QStringLiteral(" - ") +
               CurrentSetDescription);
    lblMKUPTT->SetCaption(EntryTitles[e]);

    // The section rows.
    m_filling = true;
    for (int i = 1; i <= MaxSections; ++i)
        for (QWidget *w : {static_cast<QWidget *>(lblMKUPSectID(i)), static_cast<QWidget *>(lblMKUPSectDesc(i)),
                           static_cast<QWidget *>(lblMKUPSectMax(i)), static_cast<QWidget *>(txtMKUPSectMark(i)),
                           static_cast<QWidget *>(lblMKUPBonusID(i))})
            w->hide();
    // Every row and the bonus caption are hidden and the caption goes back to its first top, so an
    // entry with fewer sections leaves no rows from the previous one.
    lblMKUPBonusID(0)->hide();
    lblMKUPBonus->hide();
    vb::SetTop(lblMKUPBonus, 1860);
    const int count = Sections();
    for (int i = 1; i <= count; ++i) {
        // Section 1 sits at 2055 and section 2 at 2370. The 315-high box starts 60 above its
        // 255-high labels, and the star 30 above.
        const int top = 1740 + 315 * i;
        vb::SetTop(lblMKUPSectID(i), top);
        vb::SetTop(lblMKUPSectMax(i), top);
        vb::SetTop(lblMKUPBonusID(i), top - 30);
        vb::SetTop(txtMKUPSectMark(i), 1680 + 315 * i);
        vb::Label *desc = lblMKUPSectDesc(i);
        vb::Move(desc, vb::LeftOf(desc), top, vb::WidthOf(desc), 255);
        vb::SetFontSize(desc, 8);
        desc->SetAlignment(0);
        desc->SetCaption(SectionTitles[i]);
        lblMKUPSectMax(i)->SetCaption(QString::number(SectionOutOf[i]));
        vb::TextBox *box = txtMKUPSectMark(i);
        box->SetText(QString());
        box->SetMaxLength(5);
        vb::SetFontSize(box, 8);
    }

    // The level buttons serve a one-section entry only.
    pnlMKUPLG->hide();
    chkABCButtons->setEnabled(false);
    // Only a one-section entry can use the level buttons. An entry out of 100 with
    // UseButtonsFor100 set always shows them; otherwise the window's choice decides.
    if (count == 1) {
        chkABCButtons->setEnabled(true);
        vb::Label *desc = lblMKUPSectDesc(1);
        vb::SetFontSize(desc, 10);
        desc->SetAlignment(2);
        vb::SetHeight(desc, 375);
        LabelLevelButtons();
        if (EntryOutOf[e] == 100 && UseButtonsFor100 == 1) {
            chkABCButtons->SetValue(vb::vbChecked);
            pnlMKUPLG->show();
        } else {
            chkABCButtons->SetValue(UseButtonsChoice == QStringLiteral("1") ? vb::vbChecked : vb::vbUnchecked);
            pnlMKUPLG->setVisible(UseButtonsChoice == QStringLiteral("1"));
        }
    }

    bool anyBonus = false;
    for (int i = 1; i <= count; ++i) {
        // Section letters appear only when there are two or more sections.
        lblMKUPSectID(i)->setVisible(count > 1);
        lblMKUPSectDesc(i)->show();
        lblMKUPSectMax(i)->show();
        txtMKUPSectMark(i)->show();
        if (SectionBonusFlags[i] == 1) {
            lblMKUPBonusID(i)->show();
            anyBonus = true;
        }
    }
    // The caption and its star go 255 below the last section's star. With three sections that star
    // is at 2655, so the caption is at 2910.
    if (anyBonus) {
        const int top = vb::TopOf(lblMKUPBonusID(count)) + 255;
        vb::SetTop(lblMKUPBonusID(0), top);
        vb::SetTop(lblMKUPBonus, top);
        lblMKUPBonusID(0)->show();
        lblMKUPBonus->show();
    }
    m_filling = false;
    // Grid rows count from 0, so entry e is row e-1; entry 0 gives -1, which is ignored.
    SelectListRow(grdMKUPEntry, e - 1);
}

// --- The shown student ---------------------------------------------------------------------------

void frmMarkUpdate::ShowChosenStudent()
{
    const int e = Entry();
    const int count = Sections();
    PendingChange = 0;
    const bool anyStudent = SetStudentCount >= 1 && CurrentStudentPos >= 1 && CurrentStudentPos <= SetStudentCount;
    // EditStudent is 0 when there is no valid position, and then the name is blank and no marks
    // are read into the boxes.
    EditStudent = anyStudent ? StudentOrder[CurrentStudentPos] : int16_t(0);
    const int s = std::clamp<int>(EditStudent, 0, MaxStudents);
    const QString last = StudentLastNames[s], first = StudentFirstNames[s];
    if (s == 0)
        p3dKName->SetCaption(QString());
    else
        p3dKName->SetCaption(last.size() + first.size() <= 20
                                 ? last + QStringLiteral(", ") + first
                                 : last + QStringLiteral(", ") + first.left(1) + QStringLiteral(". "));
    ShowRawMarkLine();

    // The texts start empty, so with no student every box is cleared.
    QString texts[MaxSections + 1];
    if (s > 0)
        StudentBoxTexts(int16_t(e), int16_t(s), count, texts);
    m_filling = true;
    for (int i = 1; i <= count; ++i)
        txtMKUPSectMark(i)->SetText(texts[i]);
    // Each box's Tag holds the text as shown, set after all boxes are filled. The remark box gets
    // the same. Its text comes from the flat table at e times StudentStride plus s.
    for (int i = 1; i <= count; ++i)
        vb::SetTag(txtMKUPSectMark(i), txtMKUPSectMark(i)->Text());
    cboMKUPRemarks->SetText(EntryRemarks[e * StudentStride + s]);
    vb::SetTag(cboMKUPRemarks, cboMKUPRemarks->Text());
    m_filling = false;

    SelectListRow(grdMKUPClass, CurrentStudentPos - 1);
    vb::TextBox *box = txtMKUPSectMark(1);
    // Focus is moved only when the window and the first box can take it.
    if (isVisible() && box->isVisible() && box->isEnabled())
        box->setFocus(Qt::OtherFocusReason);
}

void frmMarkUpdate::ShowRawMarkLine()
{
    const int e = Entry();
    const int s = std::clamp<int>(EditStudent, 0, MaxStudents);
    const float r = RawMarks[e * StudentStride + s];
    // A raw mark of 0 is a Voidel and a negative one is a zero mark. Positive marks show whole or
    // to one decimal, for example "17.5 out of 20".
    if (r == 0)
        lblMKUPRawMark->SetCaption(QStringLiteral("Voidel"));
    else if (r < 0)
        lblMKUPRawMark->SetCaption(vb::Trim(ZeroMarkText));
    else
        lblMKUPRawMark->SetCaption(vb::Format(r, IsWholeMark(r) ? QStringLiteral("##0") : QStringLiteral("##0.0")) +
                                   QStringLiteral(" out of ") + vb::NumberText(EntryOutOf[e]));
    UpdatePCCaption();
    ShowGridMarks();
}

void frmMarkUpdate::ShowGridMarks()
{
    const int e = Entry();
    const bool levels = chkABCButtons->Value() == vb::vbChecked;
    // The loop also stops at the grid's row count, so it never writes past the rows laid out.
    for (int p = 1; p <= std::min<int>(SetStudentCount, MaxStudents) && p <= grdMKUPClass->Rows(); ++p) {
        const float m = MarkPercents[e * StudentStride + StudentOrder[p]];
        QString text;
        // Percents use the same code: 0 shows "---" and a negative value shows the zero-mark code.
        // With buttons on, the level code is shown; otherwise 82.46 shows as "82%" with round-off
        // on and "82.5%" without.
        if (m == 0) {
            text = QStringLiteral("---");
        } else if (m < 0) {
            text = ZeroMarkCode;
        } else if (levels) {
            PercentToLevel(m);
            text = LevelCodeResult;
        } else {
            text = vb::Format(m, RoundOff == 1 ? QStringLiteral("##0") : QStringLiteral("##0.0")) + u'%';
        }
        grdMKUPClass->SetTextAt(p - 1, 2, text);
    }
}

void frmMarkUpdate::ShowEntryMedian()
{
    const EntryMarkStatistics st = EntryStatistics(Entry());
    // With no marked students EntryMedian keeps its earlier value and only the caption shows
    // "---".
    if (st.marked == 0) {
        lblMedVal->SetCaption(QStringLiteral("---"));
    } else {
        EntryMedian = st.median;
        lblMedVal->SetCaption(vb::Format(st.median, QStringLiteral("##0.0")));
    }
    lblVoidel_Count->SetCaption(QString::number(st.voidels));
    lblZero_Count->SetCaption(QString::number(st.zeros));
}

void frmMarkUpdate::UpdatePCCaption()
{
    const int e = Entry();
    const int s = EditStudent;
    // With no valid student the percent line is blank, so no table cell is read for student 0.
    if (s < 1 || s > MaxStudents) {
        lblMKUPPercentVal->SetCaption(QString());
        return;
    }
    lblMKUPPercentVal->SetCaption(PercentCaption(RawMarks[e * StudentStride + s],
                                                 MarkPercents[e * StudentStride + s],
                                                 chkABCButtons->Value() == vb::vbChecked));
}

} // namespace QZ07_98
