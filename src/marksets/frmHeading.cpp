// The entry heading editor: its controls, loading and activation, and showing and storing a
// heading in the entry and section tables.
#include "marksets/frmHeading.h"

#include "core/calc/calc_results.h"
#include "core/calc/calculation.h"
#include "core/class_tables.h"
#include "core/dates.h"
#include "core/markset_tables.h"
#include "core/program_config.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "ui/control_helpers.h"
#include "ui/window_table.h"
#include "marksets/entry_window_common.h"
#include "platform/help.h"
#include "platform/runtime.h"
#include "platform/textfile.h"

#include <QCoreApplication>
#include <algorithm>

namespace QZ07_98 {

namespace {

// Every heading text box is 315 high, limited to maxLength characters, and passes the focus on
// when Enter is pressed.
vb::TextBox *NewBox(QWidget *parent, const QString &name, int left, int top, int width, int maxLength)
{
    auto *t = new vb::TextBox(parent, name);
    vb::Move(t, left, top, width, 315);
    t->SetMaxLength(maxLength);
    vb::EnterMovesToNextField(t);
    return t;
}

// Style 2 is given to the month, day and section-count lists and style 0 to the term and category
// lists, whose text ShowEntryHeading sets directly.
vb::ComboBox *NewCombo(QWidget *parent, const QString &name, int style, int left, int top, int width)
{
    auto *c = new vb::ComboBox(parent, name, style);
    vb::Move(c, left, top, width, 315);
    vb::EnterMovesToNextField(c);
    return c;
}

// Entering a text box selects its whole text.
void SelectAllOnEntry(vb::TextBox *box)
{
    QObject::connect(vb::On(box), &vb::ControlEvents::GotFocus, box, [box] { box->selectAll(); });
}

} // namespace

frmHeading::frmHeading() : vb::Form(QStringLiteral("frmHeading"))
{
    vb::SetHelpPlace(this, QStringLiteral("entries.html"), QStringLiteral("headings"));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(8.25);
    setFont(font);
    // Sized MaxEntries + 2 so that every entry index up to MaxEntries + 1 fits, the new entry at
    // EntryCount + 1 included.
    EntryCategorySnapshot.resize(MaxEntries + 2);
    EntryWeightSnapshot.resize(MaxEntries + 2);
    // The three builders create the heading fields, the section rows and the side area; the side
    // frames are only created there and get their places and visibility in Form_Load.
    BuildHeadingFields();
    BuildSectionRows();
    BuildSideArea();

    cmdTHCancel =
        NewPlacedButton(this, QStringLiteral("cmdTHCancel"), QStringLiteral("&Cancel"), 7800, 7560, 1800, 375);
    cmdTHOkay = NewPlacedButton(this, QStringLiteral("cmdTHOkay"), QStringLiteral("&Save"), 9840, 7560, 1800, 375);
    vb::SetFontBold(cmdTHOkay, true);
    imgDSMkf = new vb::Image(this, QStringLiteral("imgDSMkf"));
    imgDSMkf->SetPicture(SavingPicture(1080, 375));
    vb::Move(imgDSMkf, 6600, 7560, 1080, 375);
    connect(cmdTHOkay, &vb::CommandButton::Click, this, &frmHeading::cmdTHOkay_Click);
    connect(cmdTHCancel, &vb::CommandButton::Click, this, &frmHeading::cmdTHCancel_Click);
    // Esc would drop what the close box saves: with the heading typed into it asks first.
    EscapeAsksBeforeDropping(
        this, cmdTHCancel, [this] { return HeadingTyped(); }, [this] { cmdTHOkay_Click(); });
}

void frmHeading::BuildHeadingFields()
{
    p3dTHEntry = new vb::Panel3D(this, QStringLiteral("p3dTHEntry"));
    vb::Move(p3dTHEntry, 360, 120, 2400, 375);
    vb::SetFontBold(p3dTHEntry, true);
    lblCalcMeth = NewPlacedLabel(this, QStringLiteral("lblCalcMeth"), QStringLiteral("Calc. Meth:"), 3000, 180, 1020);
    lblCalcMeth->SetAlignment(1);
    lblCalcMethVal = NewPlacedLabel(this, QStringLiteral("lblCalcMethVal"), QString(), 4080, 180, 2280);
    vb::SetFontBold(lblCalcMethVal, true);

    lblTHTitle = NewPlacedLabel(this, QStringLiteral("lblTHTitle"), QStringLiteral("Title:"), 360, 660, 1080);
    lblTHTitle->SetAlignment(1);
    txtTHTitle = NewBox(this, QStringLiteral("txtTHTitle"), 1560, 615, 4560, 25);
    SelectAllOnEntry(txtTHTitle);
    // A title change only recolours the box; the check of the typed title waits until the box
    // loses the focus.
    connect(vb::On(txtTHTitle), &vb::ControlEvents::LostFocus, this, &frmHeading::txtTHTitle_LostFocus);
    connect(txtTHTitle, &vb::TextBox::Change, this, [this] { ColourRequired(txtTHTitle); });

    lblTHDate = NewPlacedLabel(this, QStringLiteral("lblTHDate"), QStringLiteral("Date:"), 360, 1110, 1080);
    lblTHDate->SetAlignment(1);
    // These lefts are defaults; PlaceDateLists moves the two lists on every load according to
    // DateFormat.
    cboTHMonth = NewCombo(this, QStringLiteral("cboTHMonth"), 2, 1560, 1065, 1560);
    cboTHDay = NewCombo(this, QStringLiteral("cboTHDay"), 2, 3180, 1065, 840);
    lblTHYear = NewPlacedLabel(this, QStringLiteral("lblTHYear"), QString(), 4200, 1110, 900);
    vb::SetFontBold(lblTHYear, true);
    connect(cboTHMonth, &vb::ComboBox::Click, this, &frmHeading::cboTHMonth_Click);
    connect(cboTHDay, &vb::ComboBox::Click, this, &frmHeading::cboTHDay_Click);
    connect(vb::On(cboTHMonth), &vb::ControlEvents::LostFocus, this, &frmHeading::DateList_LostFocus);
    connect(vb::On(cboTHDay), &vb::ControlEvents::LostFocus, this, &frmHeading::DateList_LostFocus);

    lblTHTerm = NewPlacedLabel(this, QStringLiteral("lblTHTerm"), QString(), 360, 1560, 1080);
    lblTHTerm->SetAlignment(1);
    cboTHTerm = NewCombo(this, QStringLiteral("cboTHTerm"), 0, 1560, 1515, 1200);
    connect(vb::On(cboTHTerm), &vb::ControlEvents::LostFocus, this, &frmHeading::cboTHTerm_LostFocus);

    lblTHCat = NewPlacedLabel(this, QStringLiteral("lblTHCat"), QString(), 360, 2010, 1080);
    lblTHCat->SetAlignment(1);
    cboTHCat = NewCombo(this, QStringLiteral("cboTHCat"), 0, 1560, 1965, 1800);
    connect(cboTHCat, &vb::ComboBox::Click, this, &frmHeading::cboTHCat_Click);
    connect(vb::On(cboTHCat), &vb::ControlEvents::LostFocus, this, &frmHeading::cboTHCat_LostFocus);
    lblCatWtZero = NewPlacedLabel(this, QStringLiteral("lblCatWtZero"), QStringLiteral("Category Weight is Zero"), 3480,
                                  2010, 2760);
    vb::SetForeColor(lblCatWtZero, vb::vbRed);
    vb::SetFontBold(lblCatWtZero, true);
    lblCatWtZero->hide();

    lblTHWeight = NewPlacedLabel(this, QStringLiteral("lblTHWeight"), QStringLiteral("Weight:"), 360, 2460, 1080);
    lblTHWeight->SetAlignment(1);
    // Three characters allow every weight up to the 999 that AcceptTypedWeight permits; the out-of
    // box below has the same limit.
    txtTHWeight = NewBox(this, QStringLiteral("txtTHWeight"), 1560, 2415, 720, 3);
    SelectAllOnEntry(txtTHWeight);
    connect(vb::On(txtTHWeight), &vb::ControlEvents::LostFocus, this, &frmHeading::txtTHWeight_LostFocus);
    connect(txtTHWeight, &vb::TextBox::Change, this, [this] { ColourRequired(txtTHWeight); });
    chkAutoWt = new vb::CheckBox(this, QStringLiteral("chkAutoWt"), QStringLiteral("Weight = 'Out Of'"));
    vb::Move(chkAutoWt, 2400, 2430, 2400, 285);
    connect(chkAutoWt, &vb::CheckBox::Click, this, &frmHeading::chkAutoWt_Click);

    lblTHTotal = NewPlacedLabel(this, QStringLiteral("lblTHTotal"), QStringLiteral("Out Of:"), 360, 2910, 1080);
    lblTHTotal->SetAlignment(1);
    txtTHTotal = NewBox(this, QStringLiteral("txtTHTotal"), 1560, 2865, 720, 3);
    SelectAllOnEntry(txtTHTotal);
    connect(vb::On(txtTHTotal), &vb::ControlEvents::LostFocus, this, &frmHeading::txtTHTotal_LostFocus);
    connect(txtTHTotal, &vb::TextBox::Change, this, [this] { ColourRequired(txtTHTotal); });
    lblTHBonus = NewPlacedLabel(this, QStringLiteral("lblTHBonus"), QStringLiteral("Bonus:"), 2400, 2910, 720);
    lblTHBonus->SetAlignment(1);
    // The bonus box is created disabled; with several sections StoreHeading takes
    // BonusSectionsOutOf from its text.
    txtTHBonus = NewBox(this, QStringLiteral("txtTHBonus"), 3180, 2865, 720, 5);
    txtTHBonus->setEnabled(false);

    // The two share lines sit right below the out-of row, above the template and entry frames that
    // start at 3720.
    lblTHCatData = NewPlacedLabel(this, QStringLiteral("lblTHCatData"), QString(), 360, 3270, 6015, 225);
    lblTHAllCatData = NewPlacedLabel(this, QStringLiteral("lblTHAllCatData"), QString(), 360, 3480, 6015, 225);
    lblTHCatData->SetAlignment(2);
    lblTHAllCatData->SetAlignment(2);
}

void frmHeading::BuildSectionRows()
{
    fraSections = new vb::Frame(this, QStringLiteral("fraSections"), QStringLiteral("Sections"));
    vb::Move(fraSections, 6600, 120, 5040, 7200);
    lblTHSect =
        NewPlacedLabel(fraSections, QStringLiteral("lblTHSect"), QStringLiteral("Number of Sections:"), 240, 390, 1800);
    cboTHSect = NewCombo(fraSections, QStringLiteral("cboTHSect"), 2, 2160, 345, 720);
    connect(cboTHSect, &vb::ComboBox::Click, this, &frmHeading::cboTHSect_Click);
    lblSectionHelp = NewPlacedLabel(fraSections, QStringLiteral("lblSectionHelp"), QString(), 240, 840, 4560, 1800);
    lblTHDescHead =
        NewPlacedLabel(fraSections, QStringLiteral("lblTHDescHead"), QStringLiteral("Description"), 600, 870, 2600);
    lblTHOutOfHead =
        NewPlacedLabel(fraSections, QStringLiteral("lblTHOutOfHead"), QStringLiteral("Out Of"), 3300, 870, 720);
    lblTHBonusHead =
        NewPlacedLabel(fraSections, QStringLiteral("lblTHBonusHead"), QStringLiteral("Bonus"), 4140, 870, 720);
    for (vb::Label *l : {lblTHDescHead, lblTHOutOfHead, lblTHBonusHead})
        vb::SetFontBold(l, true);
    for (int i = 1; i <= MaxSections; ++i) {
        // Rows are 480 apart from 1140, each labelled with its letter: row 3 sits at 2100 with
        // label "c" (u'a' + 2). The row controls get empty names; the control arrays carry the
        // name and index the rows from 1.
        const int top = 1140 + (i - 1) * 480;
        auto *id = lblTHSectID.Add(
            i, NewPlacedLabel(fraSections, QString(), QString(QChar(u'a' + i - 1)), 240, top + 30, 300));
        vb::SetFontBold(id, true);
        auto *desc = txtTHSectDesc.Add(i, NewBox(fraSections, QString(), 600, top, 2600, 20));
        auto *marks = txtTHSectMarks.Add(i, NewBox(fraSections, QString(), 3300, top, 720, 3));
        auto *bonus = chkBonus.Add(i, new vb::CheckBox(fraSections, QString()));
        vb::Move(bonus, 4320, top + 15, 300, 285);
        SelectAllOnEntry(desc);
        SelectAllOnEntry(marks);
        // Each handler captures its row number, so one method per kind serves all MaxSections
        // rows.
        connect(vb::On(desc), &vb::ControlEvents::LostFocus, this, [this, i] { txtTHSectDesc_LostFocus(i); });
        connect(vb::On(marks), &vb::ControlEvents::LostFocus, this, [this, i] { txtTHSectMarks_LostFocus(i); });
        connect(desc, &vb::TextBox::Change, this, [this, desc] { ColourRequired(desc); });
        connect(marks, &vb::TextBox::Change, this, [this, marks] { ColourRequired(marks); });
        connect(bonus, &vb::CheckBox::Click, this, [this, i] { chkBonus_Click(i); });
    }
}

void frmHeading::BuildSideArea()
{
    fraMask = new vb::Frame(this, QStringLiteral("fraMask"), QStringLiteral("Templates"));
    fraClone = new vb::Frame(this, QStringLiteral("fraClone"), QStringLiteral("Clone"));
    cmdClone =
        NewPlacedButton(fraClone, QStringLiteral("cmdClone"), QStringLiteral("Load &Clone"), 240, 300, 1800, 375);
    lblClone = NewPlacedLabel(fraClone, QStringLiteral("lblClone"), QString(), 2220, 360, 3600);
    connect(cmdClone, &vb::CommandButton::Click, this, &frmHeading::cmdClone_Click);
    BuildTemplateFrame();
    fraSelect = new vb::Frame(this, QStringLiteral("fraSelect"), QStringLiteral("Entries"));
    lstEntries = new vb::ListBox(fraSelect, QStringLiteral("lstEntries"));
    vb::Move(lstEntries, 240, 300, 3120, 3120);
    connect(vb::On(lstEntries), &vb::ControlEvents::MouseUp, this, [this](int Button) {
        if (Button == vb::vbLeftButton)
            lstEntries_MouseUp();
    });
    BuildTemplateSetMaker();

    // The three bottom buttons overlap (540..3195, 1680..5190, 3480..6135); Form_Load hides them
    // all and Form_Activate shows either the import and handheld buttons for a new entry or the
    // select button for an existing one.
    cmdSelect = NewPlacedButton(this, QStringLiteral("cmdSelect"), QStringLiteral("Select a Different Entry"), 1680,
                                7560, 3510, 375);
    cmdHVLHeading = NewPlacedButton(this, QStringLiteral("cmdHVLHeading"), QString(), 3480, 7560, 2655, 375);
    cmdImportMarks =
        NewPlacedButton(this, QStringLiteral("cmdImportMarks"), QStringLiteral("Import Marks"), 540, 7560, 2655, 375);
    connect(cmdSelect, &vb::CommandButton::Click, this, &frmHeading::cmdSelect_Click);
    connect(cmdImportMarks, &vb::CommandButton::Click, this, &frmHeading::cmdImportMarks_Click);
    connect(cmdHVLHeading, &vb::CommandButton::Click, this, &frmHeading::cmdHVLHeading_Click);
}

// --- Loading and activation ------------------------------------------------------------------

void frmHeading::Form_Load()
{
    // m_filling stays raised for the whole load and is lowered only at its end, so the list fills
    // and settings made here count no edit.
    m_filling = true;
    SetFixedSizeTwips(12000, 9000);
    SetCaption(ProgramTitle + QStringLiteral(" - ENTRY HEADING - ") + ClassHeading + QStringLiteral(" - ") +
               CurrentSetDescription);
    imgDSMkf->hide();
    // A new entry's Save reads "&Next >"; HeadingChangeCount starts from 0 on every load.
    cmdTHOkay->SetCaption(NewEntryMode == 1 ? QStringLiteral("&Next >") : QStringLiteral("&Save"));
    HeadingChangeCount = 0;

    lblTHTerm->SetCaption(BlockHeading + QStringLiteral(":"));
    // Any CategoryWord other than 1 takes the label from row 0 of WeightingNames.
    lblTHCat->SetCaption(WeightingNames[CategoryWord == 1 ? 1 : 0][0]);

    for (QWidget *w : {static_cast<QWidget *>(cmdSelect), static_cast<QWidget *>(cmdImportMarks),
                       static_cast<QWidget *>(cmdHVLHeading)})
        w->hide();
    // fraSelect starts where fraMask does and is 3585 high, ending at 7305 like fraClone (6450 +
    // 855), so the entry list takes the place of both; ToggleHeadingSidePanel shows one side or
    // the other.
    vb::Move(fraMask, 360, 3720, 6015, 2565);
    vb::Move(fraClone, 360, 6450, 6015, 855);
    vb::Move(fraSelect, 360, 3720, 6015, 3585);
    for (QWidget *w :
         {static_cast<QWidget *>(fraMask), static_cast<QWidget *>(fraClone), static_cast<QWidget *>(fraSelect)})
        w->hide();

    // The handheld button hands over to the companion's window: without a companion it is off.
    cmdHVLHeading->SetCaption(HandheldName);
    cmdHVLHeading->setEnabled(HandheldKind == 1 || HandheldKind == 2);

    OpenMarksAfterHeading = 0;
    EntryFromClone = 0;

    lblSectionHelp->SetCaption(QStringLiteral("Every entry may have up to 12 sections or parts. Data is entered "
                                              "separately and performance is analyzed for each one.") +
                               QStringLiteral("\n\n") +
                               QStringLiteral("This entry currently has one section. To add more, click on the drop "
                                              "down list at the top of this frame."));
    ResetSectionRows();

    // The date lists are placed before they are filled; the term list offers the terms already
    // used by the mark set's entries.
    PlaceDateLists();
    FillMonthList();
    FillTermList();

    // The weight-equals-out-of box is ticked only for a new entry and only when WeightEqualsOutOf
    // is 1.
    chkAutoWt->SetValue(WeightEqualsOutOf == 1 && NewEntryMode == 1 ? vb::vbChecked : vb::vbUnchecked);

    CalcMethodName(CalcMethod, WeightingMethod);
    // The method caption is copied before CheckCategoryWeights runs and shown after it, so the
    // label keeps the caption CalcMethodName gave.
    const QString methodCaption = CalcMethodShortCaption;
    CheckCategoryWeights();
    lblCalcMethVal->SetCaption(methodCaption);

    cboTHCat->Clear();
    // CategoryCount is clamped, so a count below 1 leaves the list empty and one above
    // MaxCategories lists MaxCategories names.
    for (int k = 1; k <= std::clamp<int>(CategoryCount, 0, MaxCategories); ++k)
        cboTHCat->AddItem(CategoryNames[k]);
    cboTHSect->Clear();
    // The list holds "1" to MaxSections, so its index plus one is the section count StoreHeading
    // stores.
    for (int i = 1; i <= MaxSections; ++i)
        cboTHSect->AddItem(QString::number(i));

    LayoutTemplateGrid();
    // Option 1 is enabled here; Form_Activate enables or disables option 0 depending on the mode.
    optMask(1)->setEnabled(true);
    UpdateWeightBoxState();
    m_filling = false;
}

void frmHeading::Form_Activate()
{
    // The change count, keep flag and scaled entry are reset on every activation, so each showing
    // of the window is judged by itself.
    m_changesAtActivation = MarkSetChanged;
    m_keepChangesRaised = false;
    m_scaledEntry = 0;
    ChooseTemplateFile();

    int16_t shown = CurrentEntry;
    if (NewEntryMode == 1) {
        if (EntryCount >= MaxEntries) {
            // The main window offers a new entry only below the limit.
            cmdTHCancel_Click();
            return;
        }
        // The new entry takes the next free number: with 14 entries it is entry 15.
        const int n = EntryCount + 1;
        // The section tables are cleared so the new entry starts with no section titles, out-ofs,
        // marks or bonus flags.
        std::fill(std::begin(SectionTitles), std::end(SectionTitles), QString());
        std::fill(std::begin(SectionOutOf), std::end(SectionOutOf), int16_t(0));
        std::fill(std::begin(SectionMarks), std::end(SectionMarks), 0.0f);
        std::fill(std::begin(SectionBonusFlags), std::end(SectionBonusFlags), int16_t(0));
        cmdTHOkay->setFocusPolicy(Qt::StrongFocus);

        // CheckCloneFile answers through ReplyCode: 0 enables the clone button with InputLine as
        // its caption; any other value disables it and shows "Not Available".
        CheckCloneFile();
        cmdClone->SetCaption(QStringLiteral("Load &Clone"));
        cmdClone->setEnabled(ReplyCode == 0);
        lblClone->SetCaption(ReplyCode == 0 ? InputLine : QStringLiteral("Not Available"));

        NewEntryDefaults(n);
        ShownSectionCount = 1;

        ProposeEntryWeight();
        // The proposed weight is written to the table at once because ShowEntryHeading fills the
        // weight box from EntryWeights[n]; without this the proposal would be replaced by whatever
        // that slot held.
        EntryWeights[n] = float(vb::Val(txtTHWeight->Text()));

        optMask(0)->setEnabled(true);
        optMask(0)->SetValue(true);
        cboTHSect->setEnabled(true);
        HeadingChangeCount = 0;
        // EntryListShown 0 makes the side panel show the templates and clone, not the entry list.
        EntryListShown = 0;
        cmdImportMarks->show();
        cmdHVLHeading->show();
        ToggleHeadingSidePanel();
        shown = int16_t(n);
    } else {
        // For an existing entry only template option 1 can be chosen, the template set range is
        // preset to 1..EntryCount, and the side panel shows the entry list.
        optMask(1)->SetValue(true);
        optMask(0)->setEnabled(false);
        txtSTemplate(0)->SetText(QStringLiteral("1"));
        txtSTemplate(1)->SetText(QString::number(EntryCount));
        optTSave(0)->SetValue(true);
        FillEntryList(true);
        EntryListShown = 1;
        ToggleHeadingSidePanel();
        cmdSelect->show();
    }
    // For an existing entry the shown heading is CurrentEntry; the title gets the focus only when
    // it is visible.
    ShowEntryHeading(shown);
    if (txtTHTitle->isVisible())
        txtTHTitle->setFocus(Qt::OtherFocusReason);
}

void frmHeading::PlaceDateLists()
{
    // DateFormat 4 and 6 put the day first: the day list (840 wide) ends at 2400 and the month
    // list (1560 wide) at 4080, both left of the year label at 4200.
    if (DateFormat == 4 || DateFormat == 6) {
        vb::SetLeft(cboTHDay, 1560);
        vb::SetLeft(cboTHMonth, 2520);
    } else {
        vb::SetLeft(cboTHMonth, 1560);
        vb::SetLeft(cboTHDay, 3180);
    }
}

void frmHeading::FillMonthList()
{
    cboTHMonth->Clear();
    // The list starts at the school year's first month and wraps: with start 9, item 0 is
    // MonthNames[9] and item 4 is MonthNames[(8 + 4) % 12 + 1], that is MonthNames[1]. An
    // out-of-range start is clamped to 1..12.
    const int start = std::clamp<int>(SchoolYearStartMonth, 1, 12);
    for (int i = 0; i < 12; ++i)
        cboTHMonth->AddItem(MonthNames[(start - 1 + i) % 12 + 1]);
}

void frmHeading::FillTermList()
{
    cboTHTerm->Clear();
    // A mark set with no entries is offered the term "1".
    if (EntryCount < 1) {
        cboTHTerm->AddItem(QStringLiteral("1"));
        return;
    }
    // Entry 1's term is listed even when empty; later empty terms are skipped and repeats are
    // matched without regard to case, so "T1", "t1", "T2" lists "T1" and "T2".
    cboTHTerm->AddItem(EntryTerms[1]);
    for (int t = 2; t <= std::min<int>(EntryCount, MaxEntries); ++t) {
        const QString term = EntryTerms[t];
        if (term.isEmpty())
            continue;
        bool listed = false;
        for (int i = 0; i < cboTHTerm->ListCount() && !listed; ++i)
            listed = cboTHTerm->List(i).compare(term, Qt::CaseInsensitive) == 0;
        if (!listed)
            cboTHTerm->AddItem(term);
    }
}

void frmHeading::ToggleHeadingSidePanel()
{
    if (EntryListShown == 1) {
        cmdSelect->SetCaption(QStringLiteral("View Templates and Clone"));
        fraMask->hide();
        fraClone->hide();
        fraSelect->show();
    } else {
        cmdSelect->SetCaption(QStringLiteral("Select a Different Entry"));
        fraSelect->hide();
        fraMask->show();
        fraClone->show();
    }
}

// --- Showing and storing a heading -------------------------------------------------------------

void frmHeading::ShowEntryHeading(int16_t entry)
{
    // The entry is clamped to 0..MaxEntries; m_filling is raised while the controls are set from
    // the tables.
    const int e = std::clamp<int>(entry, 0, MaxEntries);
    m_filling = true;
    p3dTHEntry->SetCaption(QStringLiteral("ENTRY: ") + QString::number(e) +
                           (NewEntryMode == 1 ? QStringLiteral("  (New)") : QString()));

    const QString date = EntryDates[e];
    // With a four-character year text, as StoreHeading writes it, the month is the two characters
    // after the first blank and the day the last two: a date ending " 10 05" gives month 10 and
    // day 5.
    const int month = int(vb::Val(date.mid(5, 2)));
    const int day = int(vb::Val(date.right(2)));
    const int start = SchoolYearStartMonth;
    // The position counts months from the school year's start: with start 9, month 10 gives 1 and
    // month 2 gives 2 - 9 + 12 = 5; the result is clamped to 0..11.
    const int position = (month < start || month > 12) ? month - start + 12 : month - start;
    cboTHMonth->SetListIndex(std::clamp(position, 0, 11));
    ReadMonthChoice();
    // The day is clamped to the day list's length as it stands after ReadMonthChoice, so a stored
    // 31 with 30 days listed selects day 30 (index 29).
    HeadingDay = int16_t(std::clamp(day, 1, int(cboTHDay->ListCount())));
    cboTHDay->SetListIndex(HeadingDay - 1);
    lblTHYear->SetCaption(HeadingYearText);

    cboTHTerm->SetText(EntryTerms[e]);
    cboTHCat->SetText(EntryCategories[e]);
    txtTHTitle->SetText(EntryTitles[e]);
    ColourRequired(txtTHTitle);

    // For an existing entry, every entry's category and weight (rounded to a whole number) are
    // snapshot for the share line, and the clone button offers the current entry.
    if (NewEntryMode != 1) {
        for (int t = 1; t <= std::min<int>(EntryCount, MaxEntries); ++t) {
            EntryCategorySnapshot[t] = EntryCategories[t];
            EntryWeightSnapshot[t] = int16_t(vb::CLng(EntryWeights[t]));
        }
        cmdClone->SetCaption(QStringLiteral("&Clone #") + QString::number(CurrentEntry));
        cmdClone->setEnabled(true);
        lblClone->SetCaption(EntryTitles[e]);
    }
    txtTHWeight->SetText(vb::NumberText(EntryWeights[e]));
    ColourRequired(txtTHWeight);

    // The section count is clamped to 1..MaxSections and kept as InitialSectionCount. One section
    // shows the entry's out-of (empty when 0 or less); several show each row from the section
    // tables, an out-of below 1 shown empty.
    ShownSectionCount = InitialSectionCount = std::clamp<int16_t>(EntrySectionCounts[e], 1, MaxSections);
    if (ShownSectionCount == 1) {
        txtTHTotal->SetText(EntryOutOf[e] > 0 ? vb::NumberText(EntryOutOf[e]) : QString());
        ColourRequired(txtTHTotal);
    } else {
        for (int i = 1; i <= ShownSectionCount; ++i) {
            txtTHSectMarks(i)->SetText(SectionOutOf[i] >= 1 ? QString::number(SectionOutOf[i]) : QString());
            txtTHSectDesc(i)->SetText(SectionTitles[i]);
            chkBonus(i)->SetValue(SectionBonusFlags[i] != 0 ? vb::vbChecked : vb::vbUnchecked);
            ColourRequired(txtTHSectMarks(i));
            ColourRequired(txtTHSectDesc(i));
        }
    }
    m_filling = false;

    // The share line, totals and snapshot are taken with m_filling lowered; HeadingChangeCount is
    // then cleared so none of this counts as an edit.
    ShowHeadingWeightInfo();
    UpdateSectionTotals();
    SnapshotHeadingFields();
    HeadingChangeCount = 0;
    // The section list is set with m_filling raised so any click it raises counts no edit;
    // ApplySectionCount is called directly to show the rows, and the fields are snapshot again
    // with them in place.
    m_filling = true;
    cboTHSect->SetListIndex(ShownSectionCount - 1);
    m_filling = false;
    ApplySectionCount();
    SnapshotHeadingFields();
    m_changesShown = MarkSetChanged;
}

void frmHeading::StoreHeading(int16_t entry)
{
    // ValidateHeading refuses through ReplyCode; on a refusal nothing is stored and the section
    // tables keep their contents.
    ValidateHeading();
    if (ReplyCode != 0)
        return;
    // Unlike ShowEntryHeading, the entry is clamped to 1..MaxEntries, so slot 0 is never written.
    const int e = std::clamp<int>(entry, 1, MaxEntries);
    // The section tables are cleared before they are refilled; marks are cleared only for a new
    // entry, so an edited heading keeps its marks.
    std::fill(std::begin(SectionBonusFlags), std::end(SectionBonusFlags), int16_t(0));
    std::fill(std::begin(SectionOutOf), std::end(SectionOutOf), int16_t(0));
    std::fill(std::begin(SectionTitles), std::end(SectionTitles), QString());
    if (NewEntryMode == 1)
        std::fill(std::begin(SectionMarks), std::end(SectionMarks), 0.0f);

    auto twoDigits = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    // Month and day are padded to two digits, so month 3 and day 7 are written as "03" and "07",
    // each after one blank following the year text, the form ShowEntryHeading reads back.
    EntryDates[e] = HeadingYearText + u' ' + twoDigits(HeadingMonth) + u' ' + twoDigits(HeadingDay);
    EntryTitles[e] = txtTHTitle->Text();
    EntryCategories[e] = cboTHCat->Text();
    EntryTerms[e] = cboTHTerm->Text();
    // The weight and out-ofs are taken as whole numbers through vb::Int of the box text.
    EntryWeights[e] = float(vb::Int(vb::Val(txtTHWeight->Text())));
    // The section count comes from the list index, not from ShownSectionCount, and is also made
    // the current SectionCount.
    const int16_t sections = int16_t(cboTHSect->ListIndex() + 1);
    EntrySectionCounts[e] = sections;
    SectionCount = sections;
    // With several sections the entry's out-of is the regular total shown in txtTHTotal and the
    // bonus total is kept apart; with one, section 1 copies the entry's out-of and title and there
    // is no bonus.
    if (sections > 1) {
        for (int i = 1; i <= sections; ++i) {
            SectionOutOf[i] = int16_t(vb::Int(vb::Val(txtTHSectMarks(i)->Text())));
            SectionTitles[i] = txtTHSectDesc(i)->Text();
            SectionBonusFlags[i] = chkBonus(i)->Value() == vb::vbChecked ? 1 : 0;
        }
        RegularSectionsOutOf = int16_t(vb::Int(vb::Val(txtTHTotal->Text())));
        BonusSectionsOutOf = int16_t(vb::Int(vb::Val(txtTHBonus->Text())));
        EntryOutOf[e] = RegularSectionsOutOf;
    } else {
        EntryOutOf[e] = float(vb::Int(vb::Val(txtTHTotal->Text())));
        SectionOutOf[1] = int16_t(EntryOutOf[e]);
        RegularSectionsOutOf = SectionOutOf[1];
        BonusSectionsOutOf = 0;
        SectionTitles[1] = EntryTitles[e];
    }
    // Marks scaled to the new out-of belong to the stored heading from now on.
    if (m_scaledEntry == e)
        m_scaledEntry = 0;
}

} // namespace QZ07_98
