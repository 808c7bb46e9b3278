// The weighting editor: controls, loading and activation, the shared refresh steps, the category
// panel with its target box and pie, the method options and the ways out.
#include "weighting/frmWTA.h"

#include "core/calc/calc_results.h"
#include "core/calc/calculation.h"
#include "core/level_tables.h"
#include "core/class_tables.h"
#include "core/mark_file.h"
#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/validation.h"
#include "core/window_codes.h"
#include "core/line_break.h"
#include "ui/control_helpers.h"
#include "platform/help.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"
#include "platform/textfile.h"

#include <QPainter>
#include <QTimer>

namespace QZ07_98 {

using vb::NewButton;
using vb::NewLabel;

namespace {

// The largest target a category may take, checked after rounding to one decimal.
constexpr float MaxCategoryTarget = 999;

// The picture shown over the option buttons while the mark set is reloaded or saved.
QPixmap BusyPicture(const QString &text, const QColor &colour)
{
    // Drawn at 1560 × 900 twips, the size Form_Load gives both images. The frame is inset by a
    // pixel so that the 2-pixel pen stays inside.
    QPixmap pic(vb::Px(1560), vb::Px(900));
    pic.fill(QColor(255, 255, 230));
    QPainter p(&pic);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour, 2));
    p.drawRect(pic.rect().adjusted(1, 1, -2, -2));
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(13);
    f.setBold(true);
    p.setFont(f);
    p.drawText(pic.rect(), Qt::AlignCenter, text);
    return pic;
}

} // namespace

// Builds every control at its place. The captions that use the category word, the panels' place
// and the busy pictures' place are set in Form_Load.
frmWTA::frmWTA() : vb::Form(QStringLiteral("frmWTA"))
{
    vb::SetHelpPlace(this, QStringLiteral("marksets.html"), QStringLiteral("weighting"));
    // The window's small sans-serif font, so that two-line grid headings fit their rows.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(8);
    setFont(font);
    // ---- top: the mark set's average and median
    p3dWTTop = new vb::Panel3D(this, QStringLiteral("p3dWTTop"));
    p3dWTTop->SetAlignment(6);
    vb::Move(p3dWTTop, 120, 60, 2400, 1500);
    lblAllEntries = NewLabel(p3dWTTop, "lblAllEntries", QStringLiteral("All Entries"), 120, 420, 2160, 285);
    lblAllEntries->SetAlignment(2);
    vb::SetFontBold(lblAllEntries, true);
    lblwtaAvg100 = NewLabel(p3dWTTop, "lblwtaAvg100", QStringLiteral("Average:"), 120, 780, 1080, 285);
    lblwtaAvg100->SetAlignment(1);
    lblwtaAvg100Val = NewLabel(p3dWTTop, "lblwtaAvg100Val", QString(), 1320, 780, 960, 285);
    vb::SetFontBold(lblwtaAvg100Val, true);
    lblwtaMedian = NewLabel(p3dWTTop, "lblwtaMedian", QStringLiteral("Median:"), 120, 1080, 1080, 285);
    lblwtaMedian->SetAlignment(1);
    lblwtaMedianVal = NewLabel(p3dWTTop, "lblwtaMedianVal", QString(), 1320, 1080, 960, 285);
    vb::SetFontBold(lblwtaMedianVal, true);

    // ---- weighting method
    fraEVMode = new vb::Frame(this, QStringLiteral("fraEVMode"), QStringLiteral("Weighting Method"));
    vb::Move(fraEVMode, 2640, 60, 4080, 1500);
    for (int i = 0; i <= 2; ++i) {
        // Option 1's caption uses the category word and is set in Form_Load.
        auto *o = optEVMode.Add(i, new vb::OptionButton(fraEVMode, QString()));
        vb::Move(o, 150, 300 + i * 360, 1920, 300);
        // The choice is taken on mouse release, and optEVMode_MouseUp ignores a disabled button.
        connect(vb::On(o), &vb::ControlEvents::MouseUp, this, [this, i] { optEVMode_MouseUp(i); });
    }
    optEVMode(0)->SetCaption(QStringLiteral("Entry Weight"));
    optEVMode(2)->SetCaption(QStringLiteral("Equal Weight"));
    cmdCheck = NewButton(fraEVMode, QStringLiteral("cmdCheck"), QStringLiteral("Check for &Problems"), 2100, 270,
                         1860, 450);
    connect(cmdCheck, &vb::CommandButton::Click, this, &frmWTA::cmdCheck_Click);
    lblEVModeNote = NewLabel(fraEVMode, "lblEVModeNote",
                             QStringLiteral("For calculation methods other than 'Average', please see the Help File."),
                             2100, 780, 1860, 600);
    lblEVModeNote->setWordWrap(true);
    vb::SetFontSize(lblEVModeNote, 7);

    // ---- panel buttons
    for (int i = 0; i <= 1; ++i) {
        // Their captions depend on the category word and the chosen category, so Form_Load and
        // OneButton set them.
        auto *b = cmdWeight.Add(i, NewButton(this, QString(), QString(), 6840, 150 + i * 720, 2880, 600));
        vb::SetFontSize(b, 7.5);
        connect(b, &vb::CommandButton::Click, this, [this, i] { cmdWeight_Click(i); });
    }

    // ---- ways out
    fraOptions = new vb::Frame(this, QStringLiteral("fraOptions"), QStringLiteral("Options"));
    vb::Move(fraOptions, 9840, 60, 2040, 1500);
    cmdReLoad = NewButton(fraOptions, QStringLiteral("cmdReLoad"), QStringLiteral("&Restore"), 120, 240, 1800, 285);
    cmdXSave = NewButton(fraOptions, QStringLiteral("cmdXSave"), QStringLiteral("&Temporary Save"), 120, 540, 1800,
                         285);
    cmdSave = NewButton(fraOptions, QStringLiteral("cmdSave"), QStringLiteral("Permanent &Save"), 120, 840, 1800, 285);
    cmdCancel = NewButton(fraOptions, QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"), 120, 1140, 1800, 285);
    connect(cmdReLoad, &vb::CommandButton::Click, this, &frmWTA::cmdReLoad_Click);
    connect(cmdXSave, &vb::CommandButton::Click, this, &frmWTA::cmdXSave_Click);
    connect(cmdSave, &vb::CommandButton::Click, this, &frmWTA::cmdSave_Click);
    connect(cmdCancel, &vb::CommandButton::Click, this, &frmWTA::cmdCancel_Click);
    imgWTARestore = new vb::Image(fraOptions, QStringLiteral("imgWTARestore"));
    imgWTARestore->SetPicture(BusyPicture(QStringLiteral("Restoring..."), QColor(30, 90, 160)));
    imgWTAUpdate = new vb::Image(fraOptions, QStringLiteral("imgWTAUpdate"));
    imgWTAUpdate->SetPicture(BusyPicture(QStringLiteral("Saving..."), QColor(20, 120, 40)));

    // ---- the three panels
    for (int i = 0; i <= 2; ++i)
        p3dWeight.Add(i, new vb::Panel3D(this, QString()));

    // panel 0: category targets
    QWidget *p0 = p3dWeight(0);
    lblEditAll = NewLabel(p0, "lblEditAll", QString(), 240, 120, 4800, 300);
    vb::SetFontBold(lblEditAll, true);
    grdAllCat = new vb::MSGrid(p0, QStringLiteral("grdAllCat"));
    vb::Move(grdAllCat, 240, 480, 4860, 1200);
    connect(grdAllCat, &vb::MSGrid::MouseDown, this, &frmWTA::grdAllCat_MouseDown);
    connect(grdAllCat, &vb::MSGrid::Click, this, &frmWTA::grdAllCat_Click);
    txtAllCatWeight = new vb::TextBox(p0, QStringLiteral("txtAllCatWeight"));
    txtAllCatWeight->setAlignment(Qt::AlignRight);
    vb::EnterMovesToNextField(txtAllCatWeight);
    connect(vb::On(txtAllCatWeight), &vb::ControlEvents::LostFocus, this, &frmWTA::txtAllCatWeight_LostFocus);
    lblTargetTotal = NewLabel(p0, "lblTargetTotal", QStringLiteral("Target total"), 1845, 1800, 1080, 285);
    lblTargetTotal->SetAlignment(1);
    lblTargetTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Its top is 75 twips below the grid and "Target total" 180 below: the taller label centres
    // its bold figure on the line of that caption.
    lblTargetVal = NewLabel(p0, "lblTargetVal", QString(), 2985, 1800, 1000, 495);
    lblTargetVal->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    vb::SetFontBold(lblTargetVal, true);
    lblBonus = NewLabel(p0, "lblBonus", QString(), 240, 1800, 1560, 285);
    lblAllCatInstr1 = NewLabel(p0, "lblAllCatInstr1",
                               QStringLiteral("Target = Actual% when Targets (with entries) total 100."), 240, 4260,
                               4860, 285);
    lblAllCatInstr2 = NewLabel(p0, "lblAllCatInstr2", QString(), 240, 4620, 4860, 300);
    vb::SetForeColor(lblAllCatInstr2, vb::RGB(0, 0, 160));
    // wt_Graph_mix fills the pie from the shares that CalcActualShares works out.
    pieALLCat = new vb::PepcoLite(p0);
    pieALLCat->setObjectName(QStringLiteral("pieALLCat"));
    vb::Move(pieALLCat, 5400, 240, 6015, 4860);

    // panel 1: entry weights of one category
    QWidget *p1 = p3dWeight(1);
    lblOneCatEdit = NewLabel(p1, "lblOneCatEdit", QStringLiteral("Edit:"), 240, 165, 540, 285);
    vb::SetFontBold(lblOneCatEdit, true);
    cboOneCat = new vb::ComboBox(p1, QStringLiteral("cboOneCat"), 2);
    vb::Move(cboOneCat, 780, 120, 2400, 330);
    connect(cboOneCat, &vb::ComboBox::Click, this, &frmWTA::cboOneCat_Click);
    grdOneCat = new vb::MSGrid(p1, QStringLiteral("grdOneCat"));
    vb::Move(grdOneCat, 240, 540, 5580, 1200);
    connect(grdOneCat, &vb::MSGrid::MouseDown, this, &frmWTA::grdOneCat_MouseDown);
    connect(grdOneCat, &vb::MSGrid::Click, this, &frmWTA::grdOneCat_Click);
    txtEntryWeight = new vb::TextBox(p1, QStringLiteral("txtEntryWeight"));
    txtEntryWeight->setAlignment(Qt::AlignRight);
    vb::EnterMovesToNextField(txtEntryWeight);
    connect(vb::On(txtEntryWeight), &vb::ControlEvents::LostFocus, this, &frmWTA::txtEntryWeight_LostFocus);
    lblOneCatInstr = NewLabel(p1, "lblOneCatInstr", QStringLiteral("To edit a Weight, click on its current value."),
                              240, 4800, 5580, 300);
    vb::SetForeColor(lblOneCatInstr, vb::RGB(0, 0, 160));
    lblNoOneCat = NewLabel(p1, "lblNoOneCat", QString(), 240, 1500, 5580, 360);
    lblNoOneCat->SetAlignment(2);
    vb::SetFontBold(lblNoOneCat, true);
    vb::SetFontSize(lblNoOneCat, 12);
    lblNoOneCat1 = NewLabel(p1, "lblNoOneCat1", QStringLiteral("does not have any Entries!"), 240, 1920, 5580, 360);
    lblNoOneCat1->SetAlignment(2);
    vb::SetFontSize(lblNoOneCat1, 12);
    fraWtGuide = new vb::Frame(p1, QStringLiteral("fraWtGuide"));
    vb::Move(fraWtGuide, 6000, 60, 5520, 5100);
    lblImpact = NewLabel(fraWtGuide, "lblImpact", QString(), 150, 300, 5220, 1140);
    lblImpact->setWordWrap(true);
    lblImpact->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblLessThan = NewLabel(fraWtGuide, "lblLessThan", QString(), 150, 1560, 2460, 480);
    lblLessThan->setWordWrap(true);
    lblMoreThan = NewLabel(fraWtGuide, "lblMoreThan", QString(), 2880, 1560, 2460, 480);
    lblMoreThan->setWordWrap(true);
    for (int t = 0; t <= 1; ++t) {
        auto *g = grdWtGuide.Add(t, new vb::MSGrid(fraWtGuide, QString()));
        vb::Move(g, t == 0 ? 150 : 2880, 2100, 2200, 1500);
        connect(g, &vb::MSGrid::Click, this, [this, t] { grdWtGuide_Click(t); });
        connect(g, &vb::MSGrid::DblClick, this, [this, t] { grdWtGuide_DblClick(t); });
    }

    // panel 2: equal weight
    QWidget *p2 = p3dWeight(2);
    lblEqualWt1 = NewLabel(p2, "lblEqualWt1", QStringLiteral("EQUAL WEIGHT"), 240, 480, 11175, 450);
    lblEqualWt1->SetAlignment(2);
    vb::SetFontBold(lblEqualWt1, true);
    vb::SetFontSize(lblEqualWt1, 14);
    lblEqualWt2 = NewLabel(p2, "lblEqualWt2", QString(), 1440, 1200, 8775, 3000);
    lblEqualWt2->setWordWrap(true);
    lblEqualWt2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    vb::SetFontSize(lblEqualWt2, 11);
}

QString frmWTA::Word(int form) const
{
    // CategoryWord 1 selects the second row of WeightingNames and any other value the first. form
    // picks the word's column: Form_Load uses 0, and the empty-category message uses 1.
    const int row = CategoryWord == 1 ? 1 : 0;
    return WeightingNames[row][form];
}

bool frmWTA::IsBonus(int category) const
{
    // The name is compared in capitals, so "Bonus" and "bonus" count too.
    return vb::UCase(CategoryNames[category]) == QLatin1String("BONUS");
}

// A category's share of the overall mark in percent, unrounded: under category weighting the
// share the reports give (of the regular categories' targets, BONUS beside them), 0 for a category
// without weighted entries; otherwise its entries' weight over that of all entries outside BONUS.
float frmWTA::CategoryShare(int category) const
{
    // Category weighting with regular targets takes the reports' target share. Otherwise, for
    // example, entries weighing 10 in a category, out of 40 outside BONUS, give 25.
    if (WeightingMethod == 1 && RegularCategoryWeight() > 0)
        return CatWeightSum[category] > 0 && CatEntryCount[category] > 0 ? CategoryTargetShare(category) : 0;
    return CatWeightSum[category] * 100 / AllEntryWeight;
}

// Highlights a grid row from column 1 to the last column.
void frmWTA::HighlightRow(vb::MSGrid *grid, int row)
{
    // A fixed row or a row past the end is left alone.
    if (row < grid->FixedRows() || row >= grid->Rows())
        return;
    grid->SetRow(row);
    grid->SetCol(1);
    grid->SetSelStartRow(row);
    grid->SetSelEndRow(row);
    grid->SetSelStartCol(1);
    grid->SetSelEndCol(grid->Cols() - 1);
}

// Opens an edit box over its grid with the value (empty for 0), which its tag keeps; the grid is
// disabled until the box closes.
void frmWTA::OpenEditBox(vb::TextBox *box, vb::MSGrid *grid, float value)
{
    // A 0 shows as empty so that typing starts fresh. The tag keeps the shown text for
    // txtAllCatWeight_LostFocus to put back after an out-of-range value.
    const QString text = value == 0 ? QString() : vb::NumberText(value);
    box->SetText(text);
    vb::SetTag(box, text);
    // For the target box, txtAllCatWeight_LostFocus enables the grid again once a value is
    // accepted.
    grid->setEnabled(false);
    box->show();
    box->raise();
    box->selectAll();
    vb::SetFocus(box);
}

// Gives the focus back to a box that refused its text, once its focus change has finished.
void frmWTA::RefocusLater(vb::TextBox *box)
{
    // This runs from the event loop once the focus has moved on, so the focus change still in
    // progress does not undo the refocus. A box hidden or disabled meanwhile is left alone.
    QTimer::singleShot(0, box, [box] {
        if (box->isVisible() && box->isEnabled())
            box->setFocus(Qt::OtherFocusReason);
    });
}

// The saves' check of very large shares: false when the user chose to edit the values.
bool frmWTA::LargeSharesAccepted()
{
    // MsgAnswer is preset to vbNo, so under equal weighting no check runs and the save goes ahead.
    // Otherwise the save is refused only when CheckLargeEntryShares leaves another answer.
    MsgAnswer = vb::vbNo;
    if (WeightingMethod < 2) {
        int16_t asking = 1;
        CheckLargeEntryShares(asking);
    }
    return MsgAnswer == vb::vbNo;
}

// The panel that a method shows: Entry 1, Equal 2, Category 0 when the equal panel was shown
// (a change from Entry to Category keeps the entries panel).
void frmWTA::PanelFollowsMethod()
{
    if (WeightingMethod == 0)
        WeightPanel = 1;
    else if (WeightingMethod == 2)
        WeightPanel = 2;
    else if (WeightPanel == 2)
        WeightPanel = 0;
}

void frmWTA::ShowOnTop(QWidget *picture)
{
    picture->show();
    picture->raise();
    // The picture is painted now and pending events run, so it is on screen before the load or
    // save that follows holds the thread.
    picture->repaint();
    vb::DoEvents();
}

// ------------------------------------------------------------------ loading and activation

void frmWTA::Form_Load()
{
    SetFixedSizeTwips(12000, 9000);
    SetCaption(ProgramTitle + QStringLiteral(" - WEIGHT - ") + ClassHeading + QStringLiteral(" - ") +
               CurrentSetDescription);

    // Both busy pictures share one place over the option buttons and stay hidden until a reload or
    // save.
    for (vb::Image *img : {imgWTARestore, imgWTAUpdate}) {
        vb::Move(img, 240, 360, 1560, 900);
        img->hide();
    }
    const QString word = Word(0);
    const QString lowerWord = vb::LCase(word);
    p3dWTTop->SetCaption(QStringLiteral(" ") + CurrentSetDescription);
    optEVMode(1)->SetCaption(word + QStringLiteral(" Weight"));
    cmdWeight(0)->SetCaption(QStringLiteral("Edit ") + word + QStringLiteral(" Weights"));
    cmdWeight(1)->SetCaption(QStringLiteral("Entry Weights of One ") + word);
    lblEditAll->SetCaption(QStringLiteral("Edit ") + word + QStringLiteral(" Weights"));
    lblAllCatInstr2->SetCaption(QStringLiteral("Click on a Target to edit the Weight of that ") + word +
                                QStringLiteral("."));
    // All three panels take the same rectangle, and wtControl shows only the chosen one.
    p3dWeight.ForEach([](int, vb::Panel3D *p) {
        vb::Move(p, 120, 1620, 11655, 5295);
        p->SetCaption(QString());
        p->hide();
    });

    lblEqualWt2->SetCaption(
        QStringLiteral("In this weighting method, all entries are treated as if they have the same weight and there "
                       "is only one ") +
        lowerWord +
        QStringLiteral(". Therefore, except for a weight of zero (0), the actual number entered for an entry's "
                       "weight is not significant. ") +
        QStringLiteral("However, these values become significant if you change to one of the other weighting "
                       "methods.") +
        LF + LF + QStringLiteral("A weight of zero, either for an individual entry or a ") + lowerWord +
        QStringLiteral(", effectively removes those entries from all calculations in all weighting methods. "));

    txtAllCatWeight->hide();
    txtEntryWeight->hide();
    txtAllCatWeight->SetText(QString());
}

void frmWTA::Form_Activate()
{
    FormReady = 0;
    // The pictures of an earlier Cancel or Permanent Save stay shown as the window hides.
    imgWTARestore->hide();
    imgWTAUpdate->hide();
    // With RoundOff, two blanks stand in the place of ".0", keeping both formats five characters
    // wide.
    ResultFormat = RoundOff ? QStringLiteral("##0  ") : QStringLiteral("##0.0");
    p3dWeight.ForEach([](int, vb::Panel3D *p) { p->hide(); });
    // Each activation starts at the first category, both for the one-category choice and for the
    // grid's highlight.
    OneCatIndex = 1;
    m_catRow = 1;
    if (grdAllCat->Rows() > 1)
        grdAllCat->SetRow(1);

    // m_filling is set while the list fills, and txtAllCatWeight_LostFocus returns at once while
    // it is set.
    m_filling = true;
    cboOneCat->Clear();
    for (int c = 1; c <= CategoryCount; ++c)
        cboOneCat->AddItem(CategoryNames[c]);
    m_filling = false;

    CheckCategoryWeights();
    // A method out of range leaves the options as they were.
    if (WeightingMethod >= 0 && WeightingMethod <= 2)
        optEVMode(WeightingMethod)->setChecked(true);
    // Entry weighting opens the entries panel (1), equal weighting the equal panel (2), and any
    // other method the category panel (0).
    WeightPanel = WeightingMethod == 0 ? 1 : WeightingMethod == 2 ? 2 : 0;
    wtControl();
}

// ------------------------------------------------------------------ refresh steps

void frmWTA::wtControl()
{
    // Every other panel is hidden before the chosen one is refreshed.
    p3dWeight.ForEach([this](int i, vb::Panel3D *p) {
        if (i != WeightPanel)
            p->hide();
    });
    switch (WeightPanel) {
    case 0: {
        AllUpdate();
        // value() gives 0 for an index outside the list, and OneButton then disables the
        // one-category button.
        int16_t n = CatEntryCount.value(OneCatIndex);
        OneButton(n);
        vb::SetFontBold(cmdWeight(0), true);
        cmdWeight(0)->setEnabled(true);
        vb::SetFontBold(cmdWeight(1), false);
        cmdWeight(1)->setEnabled(true);
        vb::SetFontBold(cmdCheck, true);
        cmdCheck->setEnabled(true);
        break;
    }
    case 1:
        OneUpdate();
        // m_filling is set around this selection made by the code, as it is while the list fills.
        if (OneCatIndex >= 1 && OneCatIndex <= cboOneCat->ListCount()) {
            m_filling = true;
            cboOneCat->SetListIndex(OneCatIndex - 1);
            m_filling = false;
        }
        vb::SetFontBold(cmdWeight(0), false);
        // Under entry weighting, the targets panel and the check are disabled.
        cmdWeight(0)->setEnabled(WeightingMethod != 0);
        vb::SetFontBold(cmdCheck, WeightingMethod != 0);
        cmdCheck->setEnabled(WeightingMethod != 0);
        vb::SetFontBold(cmdWeight(1), true);
        cmdWeight(1)->setEnabled(true);
        break;
    default:
        // On the equal panel, all three buttons are disabled and shown plain.
        for (QWidget *b : {static_cast<QWidget *>(cmdWeight(0)), static_cast<QWidget *>(cmdWeight(1)),
                           static_cast<QWidget *>(cmdCheck)}) {
            vb::SetFontBold(b, false);
            b->setEnabled(false);
        }
        break;
    }
    // Calculation methods 3 and 4 force category weighting on every refresh and disable the other
    // two choices. The panel chosen above is kept.
    if (CalcMethod == 3 || CalcMethod == 4) {
        WeightingMethod = 1;
        optEVMode(1)->setChecked(true);
        optEVMode(0)->setEnabled(false);
        optEVMode(2)->setEnabled(false);
    } else {
        optEVMode(0)->setEnabled(true);
        optEVMode(2)->setEnabled(true);
    }
    if (WeightPanel >= 0 && WeightPanel <= 2) {
        p3dWeight(WeightPanel)->show();
        p3dWeight(WeightPanel)->raise();
    }
}

void frmWTA::AllUpdate()
{
    // The order matters. Counts and shares come before ShowBonusShare, which may switch to entry
    // weighting and refill the grid itself, and the grid is filled before the edit box is placed
    // over one of its cells.
    CheckCategoryWeights();
    wtUpdate();
    ShowBonusShare();
    // FormReady becomes 1 only once the totals are known, before the grid is filled.
    FormReady = 1;
    FillCategoryGrid();
    PlaceTargetEditBox();
}

void frmWTA::OneUpdate()
{
    CheckCategoryWeights();
    wtUpdate();
    ShowBonusShare();
    // The one-category panel loads its entries last, once the counts and shares are current.
    LoadCategoryEntries();
}

void frmWTA::wtUpdate()
{
    // CalcActualShares reads AllEntryWeight and CatWeightSum, so the counting has to come first.
    CountCategoryEntries();
    CalcActualShares();
}

void frmWTA::OneButton(int16_t &count)
{
    cmdWeight(1)->SetCaption(QStringLiteral("Edit Weights for Entries in ") + CategoryNames[OneCatIndex]);
    cmdWeight(1)->setToolTip(cmdWeight(1)->Caption());
    // A nonzero count outside the category panel leaves the button as wtControl set it.
    if (count != 0 && WeightPanel == 0) {
        cmdWeight(1)->setEnabled(true);
        vb::SetFontBold(cmdWeight(1), true);
    } else if (count == 0) {
        cmdWeight(1)->setEnabled(false);
        vb::SetFontBold(cmdWeight(1), false);
    }
}

void frmWTA::CountCategoryEntries()
{
    // The lists are rebuilt zeroed at each call, with index 0 unused, so counts never add up
    // across refreshes.
    CatEntryCount = QList<int16_t>(MaxCategories + 1, 0);
    CatWeightSum = QList<float>(MaxCategories + 1, 0.0f);
    EntryCat = QList<int16_t>(MaxEntries + 1, 0);

    QString term = QStringLiteral("[ALL]");
    QString category = QStringLiteral("[ALL]");
    // The whole mark set is calculated over [ALL] terms and categories before the labels below
    // read ClassMedian and ClassAverage.
    CalcMarkSet(term, category, 0);

    AllEntryWeight = 0;
    for (int e = 1; e <= EntryCount; ++e) {
        const QString name = vb::UCase(EntryCategories[e]);
        // Categories match case-insensitively, and the first match wins. An entry that matches
        // none keeps EntryCat 0 and counts in no category, yet still adds its weight to
        // AllEntryWeight.
        for (int c = 1; c <= CategoryCount; ++c) {
            if (vb::UCase(CategoryNames[c]) == name) {
                EntryCat[e] = int16_t(c);
                ++CatEntryCount[c];
                CatWeightSum[c] += EntryWeights[e];
                break;
            }
        }
        // BONUS entries stay out of the total, so their weight does not shrink the other
        // categories' shares.
        if (name != QLatin1String("BONUS"))
            AllEntryWeight += EntryWeights[e];
    }
    // Trim drops the rounded format's two trailing blanks before the "%".
    const QString format = vb::Trim(ResultFormat);
    lblwtaMedianVal->SetCaption(vb::Format(ClassMedian, format) + u'%');
    lblwtaAvg100Val->SetCaption(vb::Format(ClassAverage, format) + u'%');
}

void frmWTA::CalcActualShares()
{
    ActualPct = QList<float>(MaxCategories + 1, 0.0f);
    PieValues = QList<float>(MaxCategories + 1, 0.0f);
    PieLabels = QStringList(MaxCategories + 1, QString());
    PieSlot = QList<int16_t>(MaxCategories + 1, 0);
    PieCount = 0;
    // Without weight outside BONUS, all shares and the pie stay empty, and CategoryShare's
    // division is never reached.
    if (!(AllEntryWeight > 0))
        return;
    for (int c = 1; c <= CategoryCount; ++c) {
        if (IsBonus(c))
            continue;
        // PieSlot maps a category to its pie position, skipping BONUS. With categories Tests,
        // BONUS and Labs, Tests gets slot 1 and Labs slot 2.
        ActualPct[c] = RoundOneDecimal(CategoryShare(c));
        ++PieCount;
        PieSlot[c] = PieCount;
        PieValues[PieCount] = ActualPct[c];
        PieLabels[PieCount] = CategoryNames[c];
    }
}

void frmWTA::ShowBonusShare()
{
    // Both totals are added exactly and rounded once, so that 33.3 + 33.3 + 33.4 stays 100.
    double targets = 0, bonus = 0;
    for (int c = 1; c <= CategoryCount; ++c) {
        if (IsBonus(c))
            bonus += double(CategoryWeights[c]);
        else
            targets += double(CategoryWeights[c]);
    }
    TargetTotal = float(targets);
    // The bonus is rounded to a whole number by CLng.
    BonusTotal = float(vb::CLng(bonus));
    // With no targets, category weighting has nothing to share. The method falls back to entry
    // weighting, its option is disabled, and the counts, shares and grid are redone for that
    // method.
    if (TargetTotal == 0) {
        WeightingMethod = 0;
        optEVMode(0)->setChecked(true);
        optEVMode(1)->setEnabled(false);
        wtUpdate();
        FillCategoryGrid();
    } else {
        optEVMode(1)->setEnabled(true);
    }
    // The target total is shown with one decimal.
    lblTargetVal->SetCaption(vb::Format(TargetTotal, QStringLiteral("##0.0")));
    if (BonusTotal > 0) {
        lblBonus->SetCaption(QStringLiteral("Bonus: +") + vb::Format(BonusTotal, QStringLiteral("##.0")) +
                             QStringLiteral("%"));
        lblBonus->show();
    } else {
        lblBonus->hide();
    }
}

void frmWTA::FillCategoryGrid()
{
    vb::MSGrid *g = grdAllCat;
    const bool entryLayout = WeightingMethod == 0;
    // Seven blanks pad each right-aligned number away from the cell's right edge.
    const QString blanks = vb::Space(7);
    g->ClearCells();
    g->SetCols(5);
    g->SetRows(CategoryCount + 1);
    g->SetFixedRows(1);
    g->SetFixedCols(1);
    // A 28-pixel header row holds the two-line headings.
    g->SetRowHeight(0, 28 * vb::TwipsPerPixel);
    // Index 1 (entry weighting) gives five columns of 4515 twips in all. Index 0 gives 4770 twips,
    // with Actual% in column 3 and a narrow empty column 4.
    const int widths[2][5] = {{1605, 750, 1080, 1080, 255}, {1605, 750, 720, 720, 720}};
    int total = 0;
    for (int c = 0; c < 5; ++c) {
        g->SetColWidth(c, widths[entryLayout][c]);
        total += widths[entryLayout][c];
        g->SetFixedAlignment(c, c == 0 ? vb::gridAlignLeft : vb::gridAlignCenter);
    }
    g->SetColAlignment(0, vb::gridAlignLeft);
    g->SetColAlignment(1, vb::gridAlignCenter);
    for (int c = 2; c <= 4; ++c)
        g->SetColAlignment(c, vb::gridAlignRight);

    g->SetTextAt(0, 1, QStringLiteral("Entry") + LF + QStringLiteral("Count"));
    // A single-word heading starts with LF so that it sits on the lower line beside the two-line
    // ones.
    g->SetTextAt(0, 2, LF + QStringLiteral("Target"));
    if (entryLayout) {
        g->SetTextAt(0, 3, QStringLiteral("Total") + LF + QStringLiteral("Weight"));
        g->SetTextAt(0, 4, LF + QStringLiteral("Actual%"));
    } else {
        g->SetTextAt(0, 3, LF + QStringLiteral("Actual%"));
    }
    const int actualCol = entryLayout ? 4 : 3;
    for (int c = 1; c <= CategoryCount; ++c) {
        g->SetTextAt(c, 0, CategoryNames[c]);
        g->SetTextAt(c, 1, CatEntryCount[c] == 0 ? QStringLiteral("---") : QString::number(CatEntryCount[c]));
        if (!IsBonus(c)) {
            g->SetTextAt(c, 2, vb::Format(CategoryWeights[c], QStringLiteral("##0.0")) + blanks);
            if (entryLayout)
                g->SetTextAt(c, 3, vb::Format(CatWeightSum[c], QStringLiteral("####0")) + blanks);
            // Under entry weighting, a weighted category whose share rounds below 0.1 shows "<0.1"
            // instead of 0.0.
            const bool tiny = entryLayout && CatWeightSum[c] > 0 && ActualPct[c] < 0.1f;
            g->SetTextAt(c, actualCol,
                         (tiny ? QStringLiteral("<0.1") : vb::Format(ActualPct[c], QStringLiteral("##0.0"))) + blanks);
        } else {
            // BONUS shows its target with "+" in both the Target and Actual% columns, and "n/a" as
            // its total weight.
            const QString plus = u'+' + vb::Format(CategoryWeights[c], QStringLiteral("##0.0")) + blanks;
            g->SetTextAt(c, 2, plus);
            g->SetTextAt(c, actualCol, plus);
            if (entryLayout)
                g->SetTextAt(c, 3, QStringLiteral("n/a") + blanks);
        }
    }

    // Height for at most 12 rows; the labels under the grid follow it.
    const int dataRowPx = CategoryCount > 0 ? vb::Px(g->RowHeight(1)) : 20;
    // The height is 2 pixels of border, the 28-pixel header, and each shown row plus its 1-pixel
    // line. For example, 5 categories of 20-pixel rows give 2 + 28 + 5 × 21 = 135 pixels.
    const int heightPx = 2 + 28 + std::min<int>(CategoryCount, 12) * (dataRowPx + 1);
    g->SetScrollBars(CategoryCount > 12 ? vb::flexScrollVertical : vb::flexScrollNone);
    // 20 extra pixels hold the vertical bar when it is shown, and 3 otherwise.
    vb::SetWidth(g, total + vb::Twips(CategoryCount > 12 ? 20 : 3));
    vb::SetHeight(g, vb::Twips(heightPx));
    // The labels below are moved to follow the grid's new height.
    const int below = vb::TopOf(g) + vb::HeightOf(g);
    vb::SetTop(lblTargetTotal, below + 180);
    vb::SetTop(lblBonus, below + 180);
    vb::SetTop(lblTargetVal, below + 75);
    vb::SetWidth(txtAllCatWeight, 735);

    if (CategoryCount >= 1) {
        // The remembered row is held inside the categories, which may have become fewer.
        m_catRow = std::clamp<int>(m_catRow, 1, CategoryCount);
        HighlightRow(g, m_catRow);
    }
    wt_Graph_mix();
}

void frmWTA::PlaceTargetEditBox()
{
    // The box covers column 2 (Target) of the current row. m_catBoxRow remembers where, so a press
    // on the same row does not move it again.
    vb::PlaceBoxOverCell(txtAllCatWeight, grdAllCat, m_catRow, 2, 735);
    m_catBoxRow = m_catRow;
}

void frmWTA::wt_Graph_mix()
{
    std::vector<double> values;
    QStringList labels;
    // Only slots 1..PieCount are drawn; slot 0 is unused.
    for (int i = 1; i <= PieCount; ++i) {
        values.push_back(PieValues.value(i));
        labels << PieLabels.value(i);
    }
    vb::FillWeightPie(pieALLCat, values, labels);
    pieALLCat->PEactions(0);
}

// ------------------------------------------------------------------ editing a target

void frmWTA::grdAllCat_MouseDown()
{
    // MouseDown records the pressed cell for grdAllCat_Click, which runs after it.
    m_catRow = grdAllCat->Row();
    m_catCol = grdAllCat->Col();
    if (m_catRow != m_catBoxRow)
        PlaceTargetEditBox();
}

void frmWTA::grdAllCat_Click()
{
    const int row = m_catRow;
    // The header row and rows past the categories do nothing.
    if (row < 1 || row > CategoryCount)
        return;
    HighlightRow(grdAllCat, row);
    // The pressed category becomes the one that the one-category panel edits, and its button's
    // caption and state follow.
    if (row != OneCatIndex) {
        OneCatIndex = int16_t(row);
        int16_t n = CatEntryCount[row];
        OneButton(n);
    }
    // Only a press on the Target column opens the edit box.
    if (m_catCol == 2)
        OpenEditBox(txtAllCatWeight, grdAllCat, CategoryWeights[row]);
}

void frmWTA::txtAllCatWeight_LostFocus()
{
    // The messages and AllUpdate below move the focus and could fire this handler again; m_filling
    // makes that nested call return. A hidden box has nothing to take.
    if (m_filling || txtAllCatWeight->isHidden())
        return;
    m_filling = true;
    QString text = vb::Trim(txtAllCatWeight->Text());
    ReplyCode = 0;
    if (!text.isEmpty()) {
        // The first comma becomes a point, so "12,5" reads as 12.5.
        const qsizetype comma = text.indexOf(u',');
        if (comma >= 0)
            text[comma] = u'.';
        ValidateChars(text, DigitChars + u'.', 1);
    }
    const float old = CategoryWeights[OneCatIndex];
    const double typed = vb::Val(text);
    // A target is kept to one decimal in the mark file and summed in single precision: beyond
    // the targets the program offers everywhere else (up to 999) it would not stay as typed.
    if (ReplyCode == 0 && RoundOneDecimal(float(std::min(typed, 1e6))) > MaxCategoryTarget) {
        vb::MsgBox(QStringLiteral("Please enter a value ranging from 0 to 999."), vb::vbCritical,
                   QStringLiteral("TARGET ERROR"));
        // The text shown when the box opened is put back, and ReplyCode keeps the box open.
        txtAllCatWeight->SetText(vb::TagOf(txtAllCatWeight));
        ReplyCode = 999;
    }
    const float v = float(typed);
    // The unrounded value is compared with the stored one, so retyping the same target changes
    // nothing.
    if (v != old && ReplyCode == 0) {
        const float n = RoundOneDecimal(v);
        const QString name = CategoryNames[OneCatIndex];
        const QString lowerWord = vb::LCase(Word(0));
        // Lowering a target with entries to 0 only informs the user: the change still goes ahead.
        // The method is clamped to index the names.
        if (old > 0 && n == 0 && CatEntryCount[OneCatIndex] >= 1) {
            const int16_t method = std::clamp<int16_t>(WeightingMethod, 0, 2);
            vb::MsgBox(QStringLiteral("You have changed the Target of [") + name + QStringLiteral("] to Zero (0).") + LF +
                           LF + QStringLiteral("In the current CALCULATION MODE (") + WeightingNamesLocal[method] +
                           QStringLiteral("), ") +
                           (WeightingMethod != 0
                                ? QStringLiteral("all entries in [") + name +
                                      QStringLiteral("], even with weights greater than 0, will be ignored in "
                                                     "calculations.")
                                : QStringLiteral("you must edit EACH entry's weight in [") + name +
                                      QStringLiteral("] so that it equals Zero.")),
                       vb::vbInformation, QStringLiteral("CHANGE [") + name + QStringLiteral("] TARGET WEIGHT TO ZERO"));
        } else if (n > 0 && CatEntryCount[OneCatIndex] == 0) {
            // A target on a category with no entries is kept, with a warning.
            vb::MsgBox(QStringLiteral("You have assigned a Target of ") + text + QStringLiteral(" to [") + name +
                           QStringLiteral("].") + LF + LF + QStringLiteral("Since this ") + lowerWord +
                           QStringLiteral(" does not have ANY entries, its 'Actual%' will be zero.") + LF + LF +
                           QStringLiteral("The 'Actual%' and 'Target' for all other ") + vb::LCase(Word(1)) +
                           QStringLiteral(" will not agree."),
                       vb::vbInformation, QStringLiteral("EMPTY ") + vb::UCase(Word(0)));
        }
        // The BONUS test here trims the name. A bonus above 10 and below 100 needs a Yes, and 100
        // or more is refused with the box emptied.
        if (vb::UCase(vb::Trim(name)) == QLatin1String("BONUS")) {
            if (n > 10 && n < 100) {
                const int answer = vb::MsgBox(QStringLiteral("A Bonus of ") + vb::NumberText(n) +
                                                  QStringLiteral("% is rather high!") + LF + LF +
                                                  QStringLiteral("Are you sure this is the value you want?"),
                                              vb::vbYesNo | vb::vbCritical | vb::vbDefaultButton2,
                                              QStringLiteral("Bonus Check"));
                if (answer == vb::vbNo)
                    ReplyCode = 99;
            } else if (n >= 100) {
                vb::MsgBox(QStringLiteral("A Bonus of ") + vb::NumberText(n) + QStringLiteral("% is too high!") + LF +
                               LF + QStringLiteral("Please re-enter."),
                           vb::vbCritical, QStringLiteral("Bonus Check"));
                txtAllCatWeight->SetText(QString());
                ReplyCode = 99;
            }
        }
        if (ReplyCode == 0) {
            // The stored target is the value rounded to one decimal, and MarkSetChanged grows with
            // each accepted edit.
            CategoryWeights[OneCatIndex] = n;
            ++MarkSetChanged;
            AllUpdate();
        }
    }
    // A refused value keeps the box open and the grid disabled. An accepted or unchanged value
    // closes the box.
    if (ReplyCode != 0) {
        RefocusLater(txtAllCatWeight);
    } else {
        grdAllCat->setEnabled(true);
        txtAllCatWeight->hide();
    }
    m_filling = false;
}

// ------------------------------------------------------------------ method and panel buttons

void frmWTA::optEVMode_MouseUp(int index)
{
    if (!optEVMode(index)->isEnabled())
        return;
    // Any press on an enabled choice marks the mark set changed, even on the method already
    // chosen.
    MarkSetChanged = 1;
    WeightingMethod = int16_t(index);
    PanelFollowsMethod();
    wtControl();
}

void frmWTA::cmdWeight_Click(int index)
{
    // Pressing the button of the panel already shown does nothing.
    if (index != WeightPanel) {
        WeightPanel = int16_t(index);
        wtControl();
    }
}

// ------------------------------------------------------------------ ways out and Restore

void frmWTA::LeaveWindow()
{
    Hide();
    // Only ScreenCode 11 shows the main window again after the hide.
    if (ScreenCode == 11) {
        if (vb::Form *main = vb::FindForm(QStringLiteral("frmMain")))
            main->Show();
    }
}

bool frmWTA::ConfirmDiscardChanges()
{
    // No is the default button, so pressing Enter keeps the changes.
    const int answer = vb::MsgBox(
        QStringLiteral("The mark set [") + CurrentSetDescription +
            QStringLiteral("] has changes that are not saved in its file, marks included.") + LF + LF +
            QStringLiteral("Reloading the mark set from its file discards ALL of these changes.") + LF + LF +
            QStringLiteral("Do you want to discard them?"),
        vb::vbYesNo | vb::vbQuestion | vb::vbDefaultButton2, QStringLiteral("DISCARD CHANGES"));
    return answer == vb::vbYes;
}

void frmWTA::ReloadMarkSet(vb::Image *picture)
{
    // The busy picture goes up before the file is read; the caller decides when to hide it.
    ShowOnTop(picture);
    const int16_t withAttendance = 1;
    LoadMarkFile(withAttendance);
}

void frmWTA::cmdReLoad_Click()
{
    // An unchanged set reloads without asking, and a No to the question keeps everything as it is.
    if (MarkSetChanged > 0 && !ConfirmDiscardChanges())
        return;
    ReloadMarkSet(imgWTARestore);
    // After the reload, the option and the panel follow the method read from the file.
    CheckCategoryWeights();
    imgWTARestore->hide();
    if (WeightingMethod >= 0 && WeightingMethod <= 2)
        optEVMode(WeightingMethod)->setChecked(true);
    PanelFollowsMethod();
    wtControl();
}

void frmWTA::cmdXSave_Click()
{
    if (!LargeSharesAccepted())
        return;
    // A temporary save writes nothing; it marks the weights pending and leaves.
    TemporaryWeightsPending = 1;
    NextAction = 0;
    LeaveWindow();
}

void frmWTA::cmdSave_Click()
{
    if (!LargeSharesAccepted())
        return;
    // The file is written only when something changed, and only then is the pending temporary flag
    // cleared.
    if (MarkSetChanged > 0) {
        ShowOnTop(imgWTAUpdate);
        TemporaryWeightsPending = 0;
        SaveMarkFile();
    }
    LeaveWindow();
}

void frmWTA::Form_QueryUnload(int &Cancel, int UnloadMode)
{
    // Closing the frame keeps the window loaded and leaves it as Cancel does, with the same
    // question when there are changes; a No leaves the window open.
    CloseBoxLeavesAs(this, Cancel, UnloadMode, [this] { cmdCancel_Click(); });
}

void frmWTA::cmdCancel_Click()
{
    // Discarding means reloading the file; with no changes there is nothing to reload, and the
    // window simply leaves.
    if (MarkSetChanged > 0) {
        if (!ConfirmDiscardChanges())
            return;
        ReloadMarkSet(imgWTARestore);
    }
    // Whatever a temporary save left pending is dropped as the window leaves.
    TemporaryWeightsPending = 0;
    LeaveWindow();
}

} // namespace QZ07_98
