// The multiple-entries window: its controls, the opening in both modes, the five frames and
// leaving.
#include "marksets/frmMultiEntry.h"
#include "ui/control_helpers.h"

#include "core/class_tables.h"
#include "core/dates.h"
#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "ui/window_table.h"
#include "marksets/entry_window_common.h"
#include "marksets/mark_level_buttons.h"
#include "marksets/mark_remarks.h"
#include "platform/help.h"
#include "platform/runtime.h"
#include "platform/textfile.h"

#include <QFont>
#include <algorithm>

namespace QZ07_98 {

namespace {

// This is the background of a required box left empty; ColourRequired uses it.
constexpr int LightYellow = 0x80FFFF;
// Frames are 1440 high and placed every 1500, leaving 60 between them. Frame i has its top at 60 +
// 1500·i, so frame 4 starts at 6060.
constexpr int FrameHeight = 1440;
constexpr int FrameStep = 1500;
// The class-list panel and the Save and Cancel buttons share this left edge and width. Cancel
// stands 2340 to the right of Save: Save's 2100 width plus a 240 gap.
constexpr int RightColumn = 7440;
constexpr int RightWidth = 4440;

// The frame caption's colour. The frame's boxes and labels have their own colours set, so the
// frame's colour does not reach them.
void SetCaptionColour(vb::Frame *frame, int colour) { vb::SetForeColor(frame, colour); }

} // namespace

frmMultiEntry::frmMultiEntry() : vb::Form(QStringLiteral("frmMultiEntry"))
{
    vb::SetHelpPlace(this, QStringLiteral("entries.html"), QStringLiteral("multi-entry"));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(8.25);
    setFont(font);
    // The frames are built first, since the panels and buttons that follow are placed beside them.
    for (int i = 0; i < FrameCount; ++i)
        BuildFrame(i);
    BuildClassList();
    BuildButtonPanel();
    BuildDatePanel();

    cmdMSave = NewPlacedButton(this, QStringLiteral("cmdMSave"), QStringLiteral("Save"), RightColumn, 7920, 2100, 420);
    cmdMCancel = NewPlacedButton(this, QStringLiteral("cmdMCancel"), QStringLiteral("Cancel"), RightColumn + 2340,
                                 7920, 2100, 420);
    vb::SetFontBold(cmdMSave, true);
    connect(cmdMSave, &vb::CommandButton::Click, this, &frmMultiEntry::cmdMSave_Click);
    connect(cmdMCancel, &vb::CommandButton::Click, this, &frmMultiEntry::cmdMCancel_Click);
    imgSave = new vb::Image(this, QStringLiteral("imgSave"));
    imgSave->SetPicture(SavingPicture(1440, 360));
    vb::Move(imgSave, 120, 7620, 1440, 360);
}

void frmMultiEntry::BuildFrame(int i)
{
    auto *frame = fraMulti.Add(i, new vb::Frame(this, QString()));
    vb::Move(frame, 360, 60 + i * FrameStep, 6960, FrameHeight);
    // A click on the frame takes the date of an open date panel; the click on the date label
    // that opens the panel reaches the frame too and is left alone.
    connect(vb::On(frame), &vb::ControlEvents::MouseUp, this, [this, i](int, int, float X, float Y) {
        // The mouse position is turned into pixels and tested against the date label's rectangle
        // within the frame. A click on the label itself opens the panel instead.
        if (!lblEntryDate(i)->geometry().contains(QPoint(vb::Px(X), vb::Px(Y))))
            ApplyOpenDate();
    });

    // The include box stands just left of the frame's caption; it follows the frame's state.
    auto *include = chkMEntry.Add(i, NewCheck(this, QString(), QString(), 0, 0, 240, 255));
    // The box sits at 120, left of the frame's 360 edge, and 30 above the frame's top so that it
    // lines up with the caption.
    vb::Move(include, 120, 60 + i * FrameStep - 30, 240, 255);
    // While the window fills, setting the box's value does not run the frame's state change.
    connect(include, &vb::CheckBox::Click, this, [this, i] {
        if (!m_filling)
            chkMEntry_MouseUp(i);
    });

    // Each helper creates the control inside the frame, files it in the control array under the
    // frame's index and sets it black. Combos also move on to the next field with Enter.
    auto label = [frame](vb::ControlArray<vb::Label> &array, int i, const QString &caption, int left, int top,
                         int width) {
        auto *l = array.Add(i, NewPlacedLabel(frame, QString(), caption, left, top, width));
        vb::SetForeColor(l, vb::vbBlack);
        return l;
    };
    auto textBox = [frame](vb::ControlArray<vb::TextBox> &array, int i, int left, int top, int width, int length) {
        auto *t = array.Add(i, new vb::TextBox(frame, QString()));
        vb::Move(t, left, top, width, 315);
        t->SetMaxLength(length);
        vb::SetForeColor(t, vb::vbBlack);
        return t;
    };
    auto combo = [frame](vb::ControlArray<vb::ComboBox> &array, int i, int style, int left, int top, int width) {
        auto *c = array.Add(i, new vb::ComboBox(frame, QString(), style));
        vb::Move(c, left, top, width, 315);
        vb::SetForeColor(c, vb::vbBlack);
        vb::EnterMovesToNextField(c);
        return c;
    };

    // First line: the title and the date.
    label(lblMTitle, i, QStringLiteral("Title:"), 420, 345, 540);
    // Titles are limited to 25 characters, out-of and weight to 3, marks to 5.
    vb::TextBox *title = textBox(txtMTitle, i, 960, 300, 3000, 25);
    vb::EnterMovesToNextField(title);
    title->setMouseTracking(true);
    connect(vb::On(title), &vb::ControlEvents::GotFocus, this, [title] { title->selectAll(); });
    connect(vb::On(title), &vb::ControlEvents::LostFocus, this, [this, i] { txtMTitle_LostFocus(i); });
    connect(vb::On(title), &vb::ControlEvents::MouseMove, this, [this, i] { txtMTitle_MouseMove(i); });
    connect(vb::On(title), &vb::ControlEvents::DblClick, this, [this, i] { txtMTitle_DblClick(i); });
    // Typing recolours the box: light yellow while empty, white otherwise. A red colour is not
    // kept here.
    connect(title, &QLineEdit::textChanged, this, [this, title] { ColourRequired(title, false); });
    vb::Label *date = label(lblEntryDate, i, QString(), 4140, 345, 2700);
    vb::SetFontBold(date, true);
    // Only the left button opens the date panel.
    connect(vb::On(date), &vb::ControlEvents::MouseDown, this, [this, i](int Button) {
        if (Button == vb::vbLeftButton)
            lblEntryDate_MouseDown(i);
    });

    // Second line: unit, category, out-of and weight.
    label(lblMBlock, i, QString(), 420, 735, 600);
    vb::ComboBox *unit = combo(cboMBlock, i, 0, 1020, 690, 960);
    connect(vb::On(unit), &vb::ControlEvents::GotFocus, this, [unit] {
        if (unit->lineEdit())
            unit->lineEdit()->selectAll();
    });
    connect(vb::On(unit), &vb::ControlEvents::LostFocus, this, [this, i] { cboMBlock_LostFocus(i); });
    label(lblMCat, i, QString(), 2100, 735, 540);
    vb::ComboBox *category = combo(cboMCat, i, 2, 2640, 690, 1680);
    // Picking a category runs CatWtCheck for this frame.
    connect(category, &vb::ComboBox::Click, this, [this, i] { CatWtCheck(i); });
    label(lblMMax, i, QStringLiteral("Out of:"), 4440, 735, 660);
    vb::TextBox *outOf = textBox(txtMMax, i, 5100, 690, 540, 3);
    vb::EnterMovesToNextField(outOf);
    connect(vb::On(outOf), &vb::ControlEvents::GotFocus, this, [outOf] { outOf->selectAll(); });
    connect(vb::On(outOf), &vb::ControlEvents::LostFocus, this, [this, i] { txtMMax_LostFocus(i); });
    connect(outOf, &QLineEdit::textChanged, this, [this, outOf] { ColourRequired(outOf, false); });
    label(lblMWt, i, QStringLiteral("Wt:"), 5820, 735, 420);
    vb::TextBox *weight = textBox(txtMWt, i, 6240, 690, 540, 3);
    vb::EnterMovesToNextField(weight);
    connect(vb::On(weight), &vb::ControlEvents::GotFocus, this, [weight] { weight->selectAll(); });
    connect(vb::On(weight), &vb::ControlEvents::LostFocus, this, [this, i] { txtMWt_LostFocus(i); });
    // Every edit of the weight runs EntWtCheck, not just focus loss.
    connect(weight, &QLineEdit::textChanged, this, [this, i] { EntWtCheck(i); });

    // Third line: the shown student's mark and remark.
    label(lblMMark, i, QStringLiteral("Mark:"), 420, 1125, 540);
    vb::TextBox *mark = textBox(txtMMark, i, 960, 1080, 720, 5);
    mark->setAlignment(Qt::AlignRight);
    vb::EnterMovesToNextField(mark);
    connect(vb::On(mark), &vb::ControlEvents::GotFocus, this, [this, i] { txtMMark_GotFocus(i); });
    connect(vb::On(mark), &vb::ControlEvents::LostFocus, this, [this, i] { txtMMark_LostFocus(i); });
    // KeyCode is passed by reference, so the handler can change or clear the key.
    connect(vb::On(mark), &vb::ControlEvents::KeyDown, this,
            [this, i](int &KeyCode, int) { txtMMark_KeyDown(i, KeyCode); });
    vb::Label *pcent = label(lblPCent, i, QString(), 1800, 1125, 960);
    vb::SetFontBold(pcent, true);
    vb::Label *rmk = label(lblMRmk, i, QStringLiteral("Rmk:"), 2880, 1125, 480);
    connect(vb::On(rmk), &vb::ControlEvents::DblClick, this, [this, i] { lblMRmk_DblClick(i); });
    vb::ComboBox *remark = combo(cboMRmk, i, 0, 3360, 1080, 2400);
    connect(vb::On(remark), &vb::ControlEvents::GotFocus, this, [this, i] { cboMRmk_GotFocus(i); });
    connect(vb::On(remark), &vb::ControlEvents::LostFocus, this, [this, i] { cboMRmk_LostFocus(i); });
    connect(vb::On(remark), &vb::ControlEvents::KeyPress, this,
            [this, i](int &KeyAscii) { cboMRmk_KeyPress(i, KeyAscii); });
}

void frmMultiEntry::BuildClassList()
{
    pnlMultiIn = new vb::Panel3D(this, QStringLiteral("pnlMultiIn"));
    vb::Move(pnlMultiIn, RightColumn, 60, RightWidth, 4890);
    // A click on the panel, and mouse movement over the list or the button panel, also apply the
    // date of an open date panel.
    connect(vb::On(pnlMultiIn), &vb::ControlEvents::Click, this, &frmMultiEntry::ApplyOpenDate);
    lblMKid = NewPlacedLabel(pnlMultiIn, QStringLiteral("lblMKid"), QString(), 120, 150, 3720, 360);
    vb::SetFontBold(lblMKid, true);
    vb::SetFontSize(lblMKid, 11);
    spnMulti = new vb::SpinButton(pnlMultiIn, QStringLiteral("spnMulti"));
    vb::Move(spnMulti, 3960, 90, 360, 420);
    // The lower arrow moves down the list to the next student; the upper arrow moves back.
    connect(spnMulti, &vb::SpinButton::SpinDown, this, &frmMultiEntry::NextStudent);
    connect(spnMulti, &vb::SpinButton::SpinUp, this, &frmMultiEntry::PreviousStudent);

    lstMClassList = new vb::ListBox(pnlMultiIn, QStringLiteral("lstMClassList"));
    QFont fixed(QStringLiteral("Liberation Mono"));
    fixed.setPointSizeF(9);
    lstMClassList->setFont(fixed);
    vb::Move(lstMClassList, 120, 600, 4200, 3960);
    lstMClassList->setMouseTracking(true);
    connect(lstMClassList, &vb::ListBox::Click, this, &frmMultiEntry::lstMClassList_MouseDown);
    connect(vb::On(lstMClassList), &vb::ControlEvents::KeyDown, this,
            [this](int &KeyCode, int) { lstMClassList_KeyDown(KeyCode); });
    connect(vb::On(lstMClassList), &vb::ControlEvents::MouseMove, this, &frmMultiEntry::ApplyOpenDate);

    lblTBScroll = NewPlacedLabel(pnlMultiIn, QStringLiteral("lblTBScroll"),
                                 QStringLiteral("Use [Up]/[Down] keys to scroll list."), 120, 4590, 2700);
    lblTopBottom = NewPlacedLabel(pnlMultiIn, QStringLiteral("lblTopBottom"), QString(), 2820, 4590, 1500);
    vb::SetForeColor(lblTopBottom, vb::vbRed);
    vb::SetFontBold(lblTopBottom, true);
    lblTopBottom->hide();
}

void frmMultiEntry::BuildDatePanel()
{
    pnlMDate = new vb::Panel3D(this, QStringLiteral("pnlMDate"));
    // The date panel is only sized here; Form_Load places its two combos by the date format.
    pnlMDate->resize(vb::Px(2940), vb::Px(480));
    cboMultiMonth = new vb::ComboBox(pnlMDate, QStringLiteral("cboMultiMonth"), 2);
    cboMultiDay = new vb::ComboBox(pnlMDate, QStringLiteral("cboMultiDay"), 2);
    cmdMultiDate = NewPlacedButton(pnlMDate, QStringLiteral("cmdMultiDate"), QStringLiteral("Ok"), 2160, 75, 660, 330);
    connect(cboMultiMonth, &vb::ComboBox::Click, this, [this] {
        if (!m_filling)
            cboMultiMonth_Click();
    });
    connect(cboMultiDay, &vb::ComboBox::Click, this, [this] {
        // List index 0 is day 1. No selection gives -1 and leaves DateDay alone.
        if (!m_filling && cboMultiDay->ListIndex() >= 0)
            DateDay = int16_t(cboMultiDay->ListIndex() + 1);
    });
    connect(cmdMultiDate, &vb::CommandButton::Click, this, &frmMultiEntry::cmdMultiDate_Click);
    pnlMDate->hide();
}

void frmMultiEntry::BuildButtonPanel()
{
    pnlLG = new vb::Panel3D(this, QStringLiteral("pnlLG"));
    pnlLG->setMouseTracking(true);
    connect(vb::On(pnlLG), &vb::ControlEvents::MouseMove, this, &frmMultiEntry::ApplyOpenDate);
    // Level buttons are numbered from 1 to LevelButtonCount in their control array.
    for (int i = 1; i <= LevelButtonCount; ++i) {
        auto *b = cmdLG.Add(i, new vb::CommandButton(pnlLG, QString()));
        connect(b, &vb::CommandButton::Click, this, [this, i] { cmdLG_Click(i); });
    }
    cmdVd = new vb::CommandButton(pnlLG, QStringLiteral("cmdVd"), QStringLiteral("Vd"));
    cmdZero = new vb::CommandButton(pnlLG, QStringLiteral("cmdZero"));
    connect(cmdVd, &vb::CommandButton::Click, this, &frmMultiEntry::cmdVd_Click);
    connect(cmdZero, &vb::CommandButton::Click, this, &frmMultiEntry::cmdZero_Click);
    cmdNotes = NewPlacedButton(pnlLG, QStringLiteral("cmdNotes"), QStringLiteral("Notes"), 3210, 120, 1140, 345);
    connect(cmdNotes, &vb::CommandButton::Click, this, &frmMultiEntry::cmdNotes_Click);

    // Each option box has a label beside it; a click on the label flips the box.
    auto option = [this](vb::CheckBox *&box, vb::Label *&label, const char *boxName, const char *labelName,
                         const QString &caption) {
        box = NewCheck(pnlLG, QString::fromLatin1(boxName), QString(), 0, 0, 240, 255);
        label = new vb::Label(pnlLG, QString::fromLatin1(labelName), caption);
    };
    option(chkMMidRange, lblMidRange, "chkMMidRange", "lblMidRange", QStringLiteral(" Use mid-range"));
    option(chkMMax, lblChkMax, "chkMMax", "lblChkMax", QStringLiteral(" Check Max."));
    option(chkRoff, lblRoff, "chkRoff", "lblRoff", QStringLiteral(" Round Off"));
    option(chkMWt, lblOutOf, "chkMWt", "lblOutOf", QStringLiteral(" Wt. = 'Out Of'"));
    option(chkMOverall, lblOverall, "chkMOverall", "lblOverall", QStringLiteral(" Overall mark"));
    option(chkABCButtons, lblABCButtons, "chkABCButtons", "lblABCButtons", QStringLiteral(" Use Buttons"));
    auto flip = [](vb::CheckBox *box) { box->SetValue(box->Value() == vb::vbChecked ? 0 : 1); };
    // This wraps a member handler so that it is skipped while m_filling is set. The option boxes
    // therefore ignore values set during loading.
    auto guarded = [this](void (frmMultiEntry::*handler)()) {
        return [this, handler] {
            if (!m_filling)
                (this->*handler)();
        };
    };
    connect(chkMMidRange, &vb::CheckBox::Click, this, guarded(&frmMultiEntry::chkMMidRange_Click));
    connect(chkMMax, &vb::CheckBox::Click, this, guarded(&frmMultiEntry::chkMMax_Click));
    connect(chkRoff, &vb::CheckBox::Click, this, guarded(&frmMultiEntry::chkRoff_Click));
    connect(chkMWt, &vb::CheckBox::Click, this, guarded(&frmMultiEntry::chkMWt_MouseUp));
    connect(chkMOverall, &vb::CheckBox::Click, this, guarded(&frmMultiEntry::ShowOverallMark));
    connect(chkABCButtons, &vb::CheckBox::Click, this, guarded(&frmMultiEntry::chkABCButtons_Click));
    connect(vb::On(lblMidRange), &vb::ControlEvents::Click, this, [=, this] { flip(chkMMidRange); });
    connect(vb::On(lblChkMax), &vb::ControlEvents::Click, this, [=, this] { flip(chkMMax); });
    connect(vb::On(lblRoff), &vb::ControlEvents::Click, this, [=, this] { flip(chkRoff); });
    connect(vb::On(lblOverall), &vb::ControlEvents::Click, this, [=, this] { flip(chkMOverall); });
    // The weight label flips its box only while the box is enabled.
    connect(vb::On(lblOutOf), &vb::ControlEvents::Click, this, [=, this] {
        if (chkMWt->isEnabled())
            flip(chkMWt);
    });
    connect(vb::On(lblABCButtons), &vb::ControlEvents::Click, this, &frmMultiEntry::lblABCButtons_Click);

    lblMOverall = new vb::Label(pnlLG, QStringLiteral("lblMOverall"));
    vb::SetFontBold(lblMOverall, true);
    vb::SetFontSize(lblMOverall, 10);
    lblMOverall->setAlignment(Qt::AlignCenter);
    lblMOverall->setAutoFillBackground(true);
}

// --- Opening -------------------------------------------------------------------------------------

bool frmMultiEntry::Live() const { return isVisible() && !IsUnloading() && !m_filling; }

// The frame's out-of is read from the text with vb::Val, not from stored entry data.
float frmMultiEntry::FrameOutOf(int frame) const { return float(vb::Val(txtMMax(frame)->Text())); }

// A frame takes part only when its include box is checked and the frame itself is enabled.
bool frmMultiEntry::FrameActive(int frame) const
{
    return chkMEntry(frame)->Value() == vb::vbChecked && fraMulti(frame)->isEnabled();
}

void frmMultiEntry::Form_Load()
{
    // m_filling stays set for the whole load, so the values and lists set below run none of the
    // guarded handlers.
    m_filling = true;
    SetFixedSizeTwips(12000, 9000);
    const bool newMode = NewEntryMode == 1;
    ModeText = newMode ? QStringLiteral("MULTIPLE NEW") : QStringLiteral("MULTIPLE UPDATE");
    SetCaption(ProgramTitle + QStringLiteral(" - ") + ClassHeading + QStringLiteral(" - ") + CurrentSetDescription);

    cmdZero->SetCaption(vb::Trim(ZeroMarkCode));
    chkMMax->SetValue(CheckMaxMarks == 1 ? vb::vbChecked : vb::vbUnchecked);
    chkMMidRange->SetValue(EnterMidrangeValues == 1 ? vb::vbChecked : vb::vbUnchecked);
    chkRoff->SetValue(RoundOff == 1 ? vb::vbChecked : vb::vbUnchecked);
    lblMOverall->SetCaption(ModeText);
    chkMOverall->SetValue(vb::vbUnchecked);
    imgSave->hide();
    pnlMDate->hide();
    lblTopBottom->hide();

    // The date panel follows the order of day and month in the chosen date format.
    const bool dayFirst = DateFormat == 4 || DateFormat == 6;
    // Date formats 4 and 6 put the day first: the day combo goes to 120 and the month to 855.
    // Otherwise the month goes to 120 and the day to 1440.
    vb::Move(cboMultiMonth, dayFirst ? 855 : 120, 75, 1260, 315);
    vb::Move(cboMultiDay, dayFirst ? 120 : 1440, 75, 660, 315);
    cboMultiMonth->Clear();
    // Months are listed from the school year's start month. With start 9, item 0 is month 9, item
    // 3 is month 12 and item 4 wraps to month 1.
    const int start = std::clamp<int>(SchoolYearStartMonth, 1, 12);
    for (int k = 0; k < 12; ++k)
        cboMultiMonth->AddItem(MonthNames[(start - 1 + k) % 12 + 1]);

    chkMWt->SetValue(WeightEqualsOutOf == 1 && newMode ? vb::vbChecked : vb::vbUnchecked);

    lstMClassList->Clear();
    // Positions follow StudentOrder. Numbers under 10 get two leading spaces so the names line up:
    // "  3. Last, First" and "12. Last, First".
    for (int p = 1; p <= std::clamp<int>(SetStudentCount, 0, MaxStudents); ++p) {
        const int s = StudentOrder[p];
        lstMClassList->AddItem((p < 10 ? QStringLiteral("  ") : QString()) + vb::Format(p, QStringLiteral("##")) +
                               QStringLiteral(". ") + StudentLastNames[s] + QStringLiteral(", ") +
                               StudentFirstNames[s]);
    }

    UseButtonsChoice = UseEntryButtons == 1 ? QStringLiteral("1") : QStringLiteral("0");
    chkABCButtons->SetValue(UseEntryButtons == 1 ? vb::vbChecked : vb::vbUnchecked);
    Multi_ButtonPanel();
    ABC_Buttons();
    // In new mode frame 0's out-of is still empty here.
    CurrentOutOf = FrameOutOf(0);

    // The unit list: the mark set's units in order of first appearance, letter case aside.
    QStringList units;
    // The first spelling of each unit is kept. T1, t1, T2 gives T1 and T2. An empty mark set gets
    // a single unit "1".
    for (int e = 1; e <= std::clamp<int>(EntryCount, 0, MaxEntries); ++e) {
        const QString &unit = EntryTerms[e];
        if (std::none_of(units.begin(), units.end(),
                         [&](const QString &u) { return u.compare(unit, Qt::CaseInsensitive) == 0; }))
            units.append(unit);
    }
    if (units.isEmpty())
        units.append(QStringLiteral("1"));

    // CategoryWord picks one row of WeightingNames, and its item 2 is the short word shown before
    // each category box.
    const QString shortWord = WeightingNames[CategoryWord == 1 ? 1 : 0][2];
    const int categories = std::clamp<int>(CategoryCount, 0, MaxCategories);
    for (int i = 0; i < FrameCount; ++i) {
        vb::ComboBox *category = cboMCat(i);
        category->Clear();
        // The first category is chosen unless one equals DefaultCategory. No categories leaves the
        // index at -1. Categories count from 1 and list items from 0.
        int chosen = categories > 0 ? 0 : -1;
        for (int k = 1; k <= categories; ++k) {
            category->AddItem(CategoryNames[k]);
            if (CategoryNames[k] == DefaultCategory)
                chosen = k - 1;
        }
        category->SetListIndex(chosen);
        CatWtCheck(i);
        PrepareRemarkBox(cboMRmk(i), lblMRmk(i));
        lblMBlock(i)->SetCaption(BlockHeading + QStringLiteral(":"));
        lblMCat(i)->SetCaption(shortWord + QStringLiteral(":"));
        vb::ComboBox *unit = cboMBlock(i);
        unit->Clear();
        for (const QString &u : units)
            unit->AddItem(u);
        // Each unit box starts on the last unit in the list.
        unit->SetListIndex(unit->ListCount() - 1);
    }

    // All per-frame buffers are cleared before either mode fills them.
    std::fill(std::begin(FrameEntries), std::end(FrameEntries), int16_t(0));
    std::fill(std::begin(FrameMarks), std::end(FrameMarks), 0.0f);
    std::fill(std::begin(FrameRemarks), std::end(FrameRemarks), QString());
    std::fill(std::begin(FrameOutOfChanged), std::end(FrameOutOfChanged), false);
    for (QString &d : FrameDates)
        d.clear();
    StoredCount = 0;
    m_markRefused = false;
    // MarkSetChanged at opening is kept, so later code can tell whether this window added changes.
    m_changedAtLoad = MarkSetChanged;
    if (newMode)
        LoadNewFrames();
    else
        LoadUpdateFrames();
    ListPosition = 1;
    CurrentFrame = 0;
    m_filling = false;
}

// Each activation redraws the current student in every frame.
void frmMultiEntry::Form_Activate() { ShowMultiStudent(); }

void frmMultiEntry::LoadNewFrames()
{
    const bool weightFollows = chkMWt->Value() == vb::vbChecked;
    for (int i = 0; i < FrameCount; ++i) {
        FrameDates[i].clear();
        txtMTitle(i)->SetText(QString());
        txtMMax(i)->SetText(QString());
        txtMWt(i)->SetText(QString());
        vb::SetTag(txtMMax(i), QString());
        // With weight equal to out-of, the weight boxes are disabled and follow the out-of.
        txtMWt(i)->setEnabled(!weightFollows);
        cboMRmk(i)->SetText(QString());
        lblEntryDate(i)->hide();
        chkMEntry(i)->SetValue(vb::vbUnchecked);
        // A frame whose entry would lie beyond the mark set's last possible entry is not offered.
        const bool beyond = EntryCount + i + 1 > MaxEntries;
        SetFrameAvailable(i, !beyond, !beyond);
    }
    // The first two frames start checked. RefreshNewEntryFrames numbers only those frames that are
    // both checked and enabled.
    chkMEntry(0)->SetValue(vb::vbChecked);
    chkMEntry(1)->SetValue(vb::vbChecked);
    RefreshNewEntryFrames();
}

void frmMultiEntry::LoadUpdateFrames()
{
    // An entry number outside the mark set would show frames of entries that do not exist.
    if (EntryCount >= 1)
        CurrentEntry = int16_t(std::clamp<int>(CurrentEntry, 1, std::min<int>(EntryCount, MaxEntries)));
    // With fewer than 5 entries the frames start at entry 1, and frames past the last entry stay
    // hidden.
    if (EntryCount < 5)
        CurrentEntry = 1;
    int first = CurrentEntry;
    // The five frames end at the last entry when there is room. With 12 entries, entry 10 shows
    // entries 8 to 12, and entry 3 shows 3 to 7.
    if (EntryCount - CurrentEntry < 5 && EntryCount > 4)
        first = EntryCount - 4;
    const int students = std::clamp<int>(StudentCount, 0, MaxStudents);
    for (int i = 0; i < FrameCount; ++i) {
        const int e = first + i;
        FrameEntries[i] = int16_t(e);
        vb::Frame *frame = fraMulti(i);
        const bool exists = e <= EntryCount && e <= MaxEntries;
        if (exists) {
            txtMTitle(i)->SetText(EntryTitles[e]);
            cboMBlock(i)->SetText(EntryTerms[e]);
            vb::ComboBox *category = cboMCat(i);
            int match = -1;
            // The last list item equal to the entry's category is chosen.
            for (int k = 0; k < category->ListCount(); ++k)
                if (category->List(k) == EntryCategories[e])
                    match = k;
            // A category that is not in the list is offered as it stands, so that Save writes
            // back what the entry had.
            if (match < 0 && !EntryCategories[e].isEmpty()) {
                category->AddItem(EntryCategories[e]);
                match = category->ListCount() - 1;
            }
            if (match >= 0)
                category->SetListIndex(match);
            txtMMax(i)->SetText(vb::NumberText(EntryOutOf[e]));
            // The tag keeps the out-of text as loaded from the entry.
            vb::SetTag(txtMMax(i), txtMMax(i)->Text());
            txtMWt(i)->SetText(vb::NumberText(EntryWeights[e]));
            EntWtCheck(i);
            FrameDates[i] = EntryDates[e];
            ShowFrameDate(i);
            lblEntryDate(i)->show();
            for (int s = 1; s <= students; ++s) {
                FrameMark(i, s) = RawMarks[e * StudentStride + s];
                FrameRemark(i, s) = EntryRemarks[e * StudentStride + s];
            }
        }
        // The section count is read only for an existing entry, since the test stops at !exists. A
        // multi-section entry's frame stays visible but disabled; a frame with no entry is hidden.
        if (!exists || EntrySectionCounts[e] > 1) {
            chkMEntry(i)->SetValue(vb::vbUnchecked);
            lblEntryDate(i)->hide();
            frame->SetCaption(QStringLiteral("       Unable to update Entry: ") + QString::number(e) +
                              QStringLiteral(". Use regular Update to edit multi-section entries."));
            SetCaptionColour(frame, vb::vbBlack);
            SetFrameAvailable(i, false, exists);
            SetFrameInputsEnabled(i, false);
        } else {
            SetFrameAvailable(i, true, true);
            chkMEntry(i)->SetValue(vb::vbChecked);
            MUpdateStatus(i);
        }
    }
}

// --- Frames ----------------------------------------------------------------------------------------

void frmMultiEntry::ColourRequired(vb::TextBox *box, bool keepRed)
{
    // With keepRed set, a box already coloured red keeps that colour.
    if (keepRed && vb::BackColorOf(box) == vb::vbRed)
        return;
    vb::SetBackColor(box, box->Text().isEmpty() ? LightYellow : vb::vbWhite);
}

void frmMultiEntry::SetFrameAvailable(int frame, bool enabled, bool shown)
{
    // The frame and its include box are always enabled and shown together.
    for (QWidget *w : {static_cast<QWidget *>(fraMulti(frame)), static_cast<QWidget *>(chkMEntry(frame))}) {
        w->setEnabled(enabled);
        w->setVisible(shown);
    }
}

void frmMultiEntry::SetFrameInputsEnabled(int frame, bool enabled)
{
    for (QWidget *w : {static_cast<QWidget *>(txtMTitle(frame)), static_cast<QWidget *>(txtMMax(frame)),
                       static_cast<QWidget *>(txtMWt(frame)), static_cast<QWidget *>(txtMMark(frame)),
                       static_cast<QWidget *>(cboMRmk(frame)), static_cast<QWidget *>(cboMBlock(frame)),
                       static_cast<QWidget *>(cboMCat(frame))})
        w->setEnabled(enabled);
}

void frmMultiEntry::ShowFrameDate(int frame)
{
    // FormatDateForDisplay leaves its result in FormattedDate, which is cleared first.
    FormattedDate.clear();
    FormatDateForDisplay(FrameDates[frame], 0);
    lblEntryDate(frame)->SetCaption(FormattedDate);
}

void frmMultiEntry::RefreshNewEntryFrames()
{
    // The old m_filling is saved and restored, so a call made during Form_Load leaves the flag
    // set.
    const bool filling = m_filling;
    m_filling = true;
    const bool weightFollows = chkMWt->Value() == vb::vbChecked;
    // Checked, enabled frames are numbered one after another past EntryCount. With 20 entries and
    // frames 0 and 2 checked, they become 21 and 22; frame 1 keeps its old FrameEntries value.
    int number = EntryCount;
    for (int i = 0; i < FrameCount; ++i) {
        vb::Frame *frame = fraMulti(i);
        if (!frame->isEnabled())
            continue;
        if (chkMEntry(i)->Value() == vb::vbChecked) {
            ++number;
            FrameEntries[i] = int16_t(number);
            QString caption = QStringLiteral("New Entry: ") + QString::number(number);
            // A new entry with no date gets today's date in "yyyy MM dd" form.
            if (FrameDates[i].isEmpty())
                FrameDates[i] = vb::Today().toString(QStringLiteral("yyyy MM dd"));
            ShowFrameDate(i);
            lblEntryDate(i)->setToolTip(QStringLiteral(" Click here to edit date. "));
            lblEntryDate(i)->show();
            SetFrameInputsEnabled(i, true);
            ColourRequired(txtMTitle(i), true);
            ColourRequired(txtMMax(i), true);
            if (weightFollows)
                txtMWt(i)->SetText(txtMMax(i)->Text());
            txtMWt(i)->setEnabled(!weightFollows);
            EntWtCheck(i);
            // The caption asks for the missing data until the out-of is above 0 and the title and
            // weight are not empty.
            if (!(FrameOutOf(i) > 0 && !txtMWt(i)->Text().isEmpty() && !txtMTitle(i)->Text().isEmpty()))
                caption += QStringLiteral("  (Enter Title, Out Of and Weight)");
            frame->SetCaption(QStringLiteral("     ") + caption);
            SetCaptionColour(frame, vb::vbBlack);
        } else {
            for (vb::TextBox *box : {txtMTitle(i), txtMMax(i), txtMWt(i)}) {
                // White is set again after emptying, because the textChanged handlers turn empty
                // title and out-of boxes light yellow.
                vb::SetBackColor(box, vb::vbWhite);
                box->SetText(QString());
                vb::SetBackColor(box, vb::vbWhite);
            }
            vb::SetTag(txtMMax(i), QString());
            SetFrameInputsEnabled(i, false);
            lblEntryDate(i)->hide();
            frame->SetCaption(QStringLiteral("       <- Click here to start another new entry."));
            SetCaptionColour(frame, vb::vbRed);
        }
    }
    m_filling = filling;
}

void frmMultiEntry::MUpdateStatus(int frame)
{
    vb::Frame *f = fraMulti(frame);
    // A disabled frame only has its three boxes set back to white.
    if (!f->isEnabled()) {
        for (vb::TextBox *box : {txtMTitle(frame), txtMMax(frame), txtMWt(frame)})
            vb::SetBackColor(box, vb::vbWhite);
        return;
    }
    SetCaptionColour(f, vb::vbBlack);
    const QString number = QString::number(FrameEntries[frame]);
    if (chkMEntry(frame)->Value() == vb::vbChecked) {
        f->SetCaption(QStringLiteral("     Update Entry: ") + number);
        SetFrameInputsEnabled(frame, true);
        // The weight stays disabled while weight equals out-of is checked, even in an included
        // frame.
        txtMWt(frame)->setEnabled(chkMWt->Value() != vb::vbChecked);
        lblEntryDate(frame)->setEnabled(true);
        lblEntryDate(frame)->setToolTip(QStringLiteral(" Click here to edit date. "));
    } else {
        SetFrameInputsEnabled(frame, false);
        lblEntryDate(frame)->setEnabled(false);
        lblEntryDate(frame)->setToolTip(QString());
        f->SetCaption(QStringLiteral("       <- Click here to Update Entry: ") + number + QStringLiteral(" "));
    }
    // Colours are set after enabling, so an empty required box in an included frame shows light
    // yellow.
    ColourRequired(txtMTitle(frame), false);
    ColourRequired(txtMMax(frame), false);
    EntWtCheck(frame);
}

void frmMultiEntry::chkMEntry_MouseUp(int frame)
{
    // In new mode every frame is renumbered, because entry numbers depend on which frames are
    // checked. In update mode only the clicked frame changes.
    if (NewEntryMode == 1)
        RefreshNewEntryFrames();
    else
        MUpdateStatus(frame);
    // The current frame's mark is then checked again.
    ValidateMultiMark(CurrentFrame);
}

// --- Leaving -------------------------------------------------------------------------------------

void frmMultiEntry::Form_QueryUnload(int &Cancel, int UnloadMode)
{
    // The close box leaves as Cancel does, asking first when something would be lost.
    CloseBoxLeavesAs(this, Cancel, UnloadMode, [this] { cmdMCancel_Click(); });
}

void frmMultiEntry::CloseWindow()
{
    // NewEntryMode goes back to 0, so the next opening is in update mode unless the opener sets it
    // again.
    NewEntryMode = 0;
    pnlMDate->hide();
    imgSave->hide();
    Hide();
    if (ScreenCode == 9)
        if (vb::Form *main = vb::FindForm(QStringLiteral("frmMain")))
            main->Show();
}

} // namespace QZ07_98
