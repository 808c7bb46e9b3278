// The entry analysis window: its controls outside the panels, loading and activation, the panel
// switch, the entry picker, the list-by and round-off choices, the ways out and the look-ups that
// turn a list position into a student.
#include "evaluation/entry/frmTTDisplay.h"

#include "core/calc/calculation.h"
#include "core/level_tables.h"
#include "core/class_orders.h"
#include "core/class_tables.h"
#include "core/entry_sections.h"
#include "core/html_settings.h"
#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "ui/control_helpers.h"
#include "ui/window_table.h"
#include "platform/application.h"
#include "platform/help.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"

#include <algorithm>

namespace QZ07_98 {

namespace {

vb::CommandButton *NewButton(QWidget *parent, const char *name, const QString &caption, int left, int top,
                             int width, int height)
{
    auto *b = new vb::CommandButton(parent, QString::fromLatin1(name), caption);
    vb::Move(b, left, top, width, height);
    return b;
}

// The student at a list position in the order of `mode` (0 name, 1 code name, 2 student
// number), and in `text` the name, code name or number that identifies him.
int16_t StudentAt(int16_t position, int16_t mode, QString &text)
{
    // Positions are clamped to 0..MaxStudents, so none of the order arrays is read out of range.
    const int p = std::clamp<int>(position, 0, MaxStudents);
    int16_t s;
    switch (mode) {
    case 1:
        s = CodeNameOrder[p];
        text = StudentCodeNames[s];
        break;
    case 2:
        s = NumberOrder[p];
        text = StudentNumbers[s];
        break;
    default:
        s = StudentOrder[p];
        // Real names read "Last, First".
        text = StudentLastNames[s] + QStringLiteral(", ") + StudentFirstNames[s];
        break;
    }
    return s;
}

// Five captions for panels 0 to 4, in the order of the pnlTTD and cmdTTD indexes. The & marks each
// button's access key.
const char *const PanelCaptions[] = {"S&ummary", "Section D&ata", "&Distribution", "&Seating", "&Report"};

} // namespace

vb::Label *frmTTDisplay::NewLabel(QWidget *parent, const char *name, const QString &caption, int left, int top,
                                  int width, int height, int alignment)
{
    auto *l = new vb::Label(parent, QString::fromLatin1(name), caption);
    vb::Move(l, left, top, width, height);
    l->SetAlignment(alignment);
    return l;
}

frmTTDisplay::frmTTDisplay() : vb::Form(QStringLiteral("frmTTDisplay"))
{
    vb::SetHelpPlace(this, QStringLiteral("evaluation.html"), QStringLiteral("entry-analysis"));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(8);
    setFont(font);

    BuildHeadArea();

    // All five panels exist before any Build...Panel call, with indexes 0 to 4 matching
    // PanelCaptions.
    for (int i = 0; i <= 4; ++i)
        pnlTTD.Add(i, new vb::Panel3D(this, QString()));
    BuildSummaryPanel();
    BuildSectionDataPanel();
    BuildDistributionPanel();
    BuildSeatingPanel();
    BuildReportPanel();

    // ---- below the panels: panel buttons and the ways out
    for (int i = 0; i <= 4; ++i) {
        // Buttons sit 1320 apart from 120, so button 4 starts at 5400 and ends at 6660, before
        // Weight at 7020.
        auto *b = cmdTTD.Add(i, NewButton(this, "", QString::fromLatin1(PanelCaptions[i]), 120 + i * 1320, 7680,
                                          1260, 450));
        // `i` is captured by value, so each button passes its own panel index.
        connect(b, &vb::CommandButton::Click, this, [this, i] { cmdTTD_Click(i); });
    }
    cmdTTAdjWt = NewButton(this, "cmdTTAdjWt", QStringLiteral("&Weight"), 7020, 7680, 1260, 450);
    cmdTTNotes = NewButton(this, "cmdTTNotes", QStringLiteral("&Notes"), 8340, 7680, 1260, 450);
    cmdTTDExit = NewButton(this, "cmdTTDExit", QStringLiteral("< &Back"), 10380, 7680, 1395, 450);
    vb::SetFontBold(cmdTTDExit, true);
    connect(cmdTTAdjWt, &vb::CommandButton::Click, this, &frmTTDisplay::cmdTTAdjWt_Click);
    connect(cmdTTNotes, &vb::CommandButton::Click, this, &frmTTDisplay::cmdTTNotes_Click);
    connect(cmdTTDExit, &vb::CommandButton::Click, this, &frmTTDisplay::cmdTTDExit_Click);
}

void frmTTDisplay::BuildHeadArea()
{
    // Row 1: the picker, its spin button and the date; the choices on the right.
    cboEntries = new vb::ComboBox(this, QStringLiteral("cboEntries"), 2);
    vb::Move(cboEntries, 120, 120, 4080, 345);
    vb::SetFontBold(cboEntries, true);
    connect(cboEntries, &vb::ComboBox::Click, this, &frmTTDisplay::cboEntries_Click);
    spnTTDEntries = new vb::SpinButton(this, QStringLiteral("spnTTDEntries"));
    vb::Move(spnTTDEntries, 4230, 105, 255, 375);
    connect(spnTTDEntries, &vb::SpinButton::SpinDown, this, &frmTTDisplay::spnTTDEntries_SpinDown);
    connect(spnTTDEntries, &vb::SpinButton::SpinUp, this, &frmTTDisplay::spnTTDEntries_SpinUp);
    lblDateOf = NewLabel(this, "lblDateOf", QString(), 4680, 165, 3300);
    vb::SetFontBold(lblDateOf, true);

    chkTTDRoff = new vb::CheckBox(this, QStringLiteral("chkTTDRoff"), QStringLiteral("Round Off"));
    vb::Move(chkTTDRoff, 8280, 150, 1320, 285);
    // MouseUp of the original reads the box's new value: the user's click, after the toggle.
    connect(chkTTDRoff, &QAbstractButton::clicked, this, vb::Guarded([this] { chkTTDRoff_MouseUp(); }));
    lblListBy = NewLabel(this, "lblListBy", QStringLiteral("Use:"), 9660, 180, 480, 255, 1);
    cboListBy = new vb::ComboBox(this, QStringLiteral("cboListBy"), 2);
    vb::Move(cboListBy, 10200, 120, 1575, 345);
    connect(cboListBy, &vb::ComboBox::Click, this, &frmTTDisplay::cboListBy_Click);

    // Rows 2 and 3: term, category and weight; averages and median.
    lblTerm = NewLabel(this, "lblTerm", QString(), 120, 660, 1095, 255, 1);
    lblTermTxt = NewLabel(this, "lblTermTxt", QString(), 1275, 660, 1500);
    vb::SetFontBold(lblTermTxt, true);
    lblTT_Cat = NewLabel(this, "lblTT_Cat", QString(), 2835, 660, 1095, 255, 1);
    lblTT_CatName = NewLabel(this, "lblTT_CatName", QString(), 3990, 660, 1800);
    vb::SetFontBold(lblTT_CatName, true);
    // Shown in red under the category name.
    lblCatWtZero = NewLabel(this, "lblCatWtZero", QStringLiteral("weight is 0"), 3990, 915, 1800);
    vb::SetForeColor(lblCatWtZero, vb::RGB(255, 0, 0));
    lblTTWt1 = NewLabel(this, "lblTTWt1", QStringLiteral("Weight:"), 5850, 660, 900, 255, 1);
    lblTTDWt2 = NewLabel(this, "lblTTDWt2", QString(), 6810, 660, 900);
    vb::SetFontBold(lblTTDWt2, true);

    lblTTDAvgRaw = NewLabel(this, "lblTTDAvgRaw", QString(), 120, 1140, 1095, 255, 1);
    lblTTDAvgRawVal = NewLabel(this, "lblTTDAvgRawVal", QString(), 1275, 1140, 900);
    vb::SetFontBold(lblTTDAvgRawVal, true);
    lblTTDAvg100 = NewLabel(this, "lblTTDAvg100", QStringLiteral("Average:"), 2835, 1140, 1095, 255, 1);
    lblTTDAvg100Val = NewLabel(this, "lblTTDAvg100Val", QString(), 3990, 1140, 900);
    vb::SetFontBold(lblTTDAvg100Val, true);
    lblTTDMedian = NewLabel(this, "lblTTDMedian", QStringLiteral("Median:"), 5850, 1140, 900, 255, 1);
    lblTTDMedianVal = NewLabel(this, "lblTTDMedianVal", QString(), 6810, 1140, 900);
    vb::SetFontBold(lblTTDMedianVal, true);

    // The entry's share of the result, right of the figures.
    lblTTPCOverAll = NewLabel(this, "lblTTPCOverAll", QString(), 8280, 660, 3495, 285);
    lblTTPCofCat = NewLabel(this, "lblTTPCofCat", QString(), 8280, 1140, 3495, 285);
    vb::SetFontSize(lblTTPCOverAll, 9);
    vb::SetFontSize(lblTTPCofCat, 9);
}

// ------------------------------------------------------------------ loading and activation

void frmTTDisplay::Form_Load()
{
    SetFixedSizeTwips(12000, 9000);
    // The picker and list-by handlers return unless FormReady is 1, so filling those lists during
    // load does not reload anything.
    FormReady = 0;
    SetCaption(ProgramTitle + QStringLiteral(" - ENTRY ANALYSIS  - ") + ClassHeading + QStringLiteral(" - ") +
               CurrentSetDescription);
    lblTerm->SetCaption(BlockHeading + u':');
    // A CategoryWord of 1 takes row 1 of WeightingNames for the caption; any other value takes row
    // 0.
    lblTT_Cat->SetCaption(WeightingNames[CategoryWord == 1 ? 1 : 0][0] + u':');
    UserConfigChanged = 0;

    // The seating panel's mark range, level caption and views, the distribution's view.
    lblTTPCofCat->SetCaption(QString());
    lblTTPCOverAll->SetCaption(QString());
    lblTTDAvgRaw->SetCaption(QString());
    chkTTHC_abc->SetCaption(ReportLevelCaption);
    optAlphaRank(0)->SetValue(true);
    SetUpSeatingPanel();
    SetUpDistributionPanel();

    LayoutSummaryGrid();
    ShownEntry = CurrentEntry;
    // TTDControl handles panels 0..LastPanel, which covers all five panels.
    LastPanel = 4;
    // Every panel gets the same place and starts hidden; TTDControl then shows only the current
    // one.
    pnlTTD.ForEach([](int, vb::Panel3D *p) {
        vb::Move(p, 120, 1620, 11655, 5915);
        p->SetCaption(QString());
        p->hide();
    });
    vb::Move(lblTTDPrint, 240, 120, vb::WidthOf(lblTTDPrint), vb::HeightOf(lblTTDPrint));
    grdTTDisplay->hide();
    // The Summary panel, 0, is the one shown first.
    CurrentPanel = 0;
    TTDControl();

    lblDateOf->SetCaption(QString());
    cboListBy->Clear();
    for (const char *item : {"Real Name", "Code Name", "Student Number"})
        cboListBy->AddItem(QString::fromLatin1(item));
    // The list items follow StudentAt's modes 0 to 2. A stored ListByMode outside that range falls
    // back to Real Name.
    cboListBy->SetListIndex(ListByMode >= 0 && ListByMode <= 2 ? ListByMode : 0);
    TT_ApplyReportOptions();
}

void frmTTDisplay::FillEntryPicker()
{
    cboEntries->Clear();
    // No more than MaxEntries entries are listed, so list index i - 1 always stands for entry i.
    for (int i = 1; i <= std::min<int>(EntryCount, MaxEntries); ++i) {
        float factor = 1;
        // With WeightingMethod 0 only the entry weight counts. Otherwise the weight of the first
        // category whose name matches is used, and 0 when none matches.
        if (WeightingMethod != 0) {
            factor = 0;
            for (int c = 1; c <= std::min<int>(CategoryCount, MaxCategories); ++c)
                if (CategoryNames[c] == EntryCategories[i]) {
                    factor = CategoryWeights[c];
                    break;
                }
        }
        const QString number = QString::number(i);
        // An entry whose weight works out to 0 appears in guillemets: entry 3 titled "Quiz" shows
        // as "«3» «Quiz»".
        if (factor * EntryWeights[i] != 0)
            cboEntries->AddItem(number + QStringLiteral(". ") + EntryTitles[i]);
        else
            cboEntries->AddItem(QStringLiteral("«") + number + QStringLiteral("» «") + EntryTitles[i] +
                                QStringLiteral("»"));
    }
}

// The sections the window shows for the current entry: one when its section data could not be
// read, so that nothing reckons with the emptied section tables.
int16_t frmTTDisplay::SectionsShown() const
{
    // One section is reported when no valid entry is current or when this entry's section data
    // failed to load.
    if (CurrentEntry < 1 || CurrentEntry > MaxEntries || SectionLoadFailedEntry == CurrentEntry)
        return 1;
    return EntrySectionCounts[CurrentEntry];
}

void frmTTDisplay::Form_Activate()
{
    FillEntryPicker();
    BuildClassListOrders(CurrentMarkSet);
    CheckCategoryWeights();

    // On a return from another window this reloads the entry and refreshes once.
    if (CurrentEntry == 0)
        CurrentEntry = ShownEntry >= 1 ? ShownEntry : int16_t(1);
    // The entry is pulled back to the last one when it lies past EntryCount. With no entries it is
    // left alone.
    if (CurrentEntry > EntryCount && EntryCount > 0)
        CurrentEntry = EntryCount;
    // An entry is selected only when the picker has a line for it.
    if (CurrentEntry - 1 < cboEntries->ListCount())
        cboEntries->SetListIndex(CurrentEntry - 1);

    SectionCount = SectionsShown();
    chkTTDRoff->SetValue(RoundOff == 1 ? vb::vbChecked : vb::vbUnchecked);
    // Rounded figures get two trailing spaces in place of a decimal.
    EntryNumberFormat = RoundOff == 1 ? QStringLiteral("##0  ") : QStringLiteral("##0.0");

    // The student last worked on in the update window or the notes stays current.
    const bool member = EditStudent >= 1 && EditStudent <= MaxStudents &&
                        StudentMembership[CurrentMarkSet * StudentStride + EditStudent] == 1;
    if (!member) {
        TT_SelectListStudent();
    } else {
        ReportStudent = EditStudent;
        TT_LocateReportStudent();
    }

    LoadEntryAnalysis();
}

void frmTTDisplay::Form_QueryUnload(int &Cancel, int UnloadMode)
{
    // The close box leaves the window as "< &Back" does.
    CloseBoxLeavesAs(this, Cancel, UnloadMode, [this] { cmdTTDExit_Click(); });
}

// ------------------------------------------------------------------ panel switch

void frmTTDisplay::TTDControl()
{
    // The loop skips the current panel's button, so only the other buttons are disabled or
    // unbolded. Section Data is off with one section or fewer, Seating while no seating is loaded.
    for (int i = 0; i <= LastPanel; ++i) {
        if (i == CurrentPanel)
            continue;
        pnlTTD(i)->hide();
        const bool off = (i == 1 && SectionCount <= 1) || (i == 3 && SeatingLoaded == 0);
        cmdTTD(i)->setEnabled(!off);
        vb::SetFontBold(cmdTTD(i), false);
    }
    vb::SetFontBold(cmdTTD(CurrentPanel), true);
    vb::DoEvents();
    // The list-by choice is visible only on Summary and Section Data, the two grids that
    // cboListBy_Click refills.
    const bool listed = CurrentPanel == 0 || CurrentPanel == 1;
    lblListBy->setVisible(listed);
    cboListBy->setVisible(listed);
    pnlTTD(CurrentPanel)->show();
}

// ------------------------------------------------------------------ students by list position

void frmTTDisplay::TT_StudentListName(int16_t position)
{
    QString text;
    ReportStudent = StudentAt(position, ListByMode, text);
    // The list name keeps a leading space before the name, code name or number.
    StudentDisplayNameText = u' ' + text;
}

void frmTTDisplay::StudentReportName(int16_t position)
{
    // Report names follow IdentifyBy rather than ListByMode and get no leading space.
    ReportStudent = StudentAt(position, IdentifyBy, StudentDisplayNameText);
}

void frmTTDisplay::TT_SelectListStudent()
{
    // A position outside 1..SetStudentCount falls back to the first student.
    TT_StudentListName(CurrentStudentPos >= 1 && CurrentStudentPos <= SetStudentCount ? CurrentStudentPos
                                                                                        : int16_t(1));
}

void frmTTDisplay::TT_LocateReportStudent()
{
    // The search runs in real-name order whatever ListByMode is. When the student is not found,
    // StudentListPos keeps its previous value unless that lies past SetStudentCount.
    for (int p = 1; p <= std::min<int>(SetStudentCount, MaxStudents); ++p)
        if (StudentOrder[p] == ReportStudent) {
            StudentListPos = int16_t(p);
            break;
        }
    if (StudentListPos > SetStudentCount)
        StudentListPos = 1;
    CurrentStudentPos = StudentListPos;
}

// ------------------------------------------------------------------ events

void frmTTDisplay::cboEntries_Click()
{
    // Also ignores clicks made while the list has no selection.
    if (FormReady != 1 || cboEntries->ListIndex() < 0)
        return;
    CurrentEntry = int16_t(cboEntries->ListIndex() + 1);
    ShownEntry = CurrentEntry;
    SectionCount = EntrySectionCounts[CurrentEntry];
    LoadEntrySections(CurrentEntry);
    // After LoadEntrySections, SectionCount is replaced by SectionsShown, which gives 1 when the
    // section data could not be read.
    SectionCount = SectionsShown();
    LoadEntryAnalysis();
}

void frmTTDisplay::spnTTDEntries_SpinDown()
{
    const int i = cboEntries->ListIndex();
    // Down moves to the next entry in the list and stops at the last.
    if (i < cboEntries->ListCount() - 1)
        cboEntries->SetListIndex(i + 1);
}

void frmTTDisplay::spnTTDEntries_SpinUp()
{
    const int i = cboEntries->ListIndex();
    // Up moves to the previous entry and stops at the first.
    if (i > 0)
        cboEntries->SetListIndex(i - 1);
}

void frmTTDisplay::cboListBy_Click()
{
    if (FormReady != 1 || cboListBy->ListIndex() < 0)
        return;
    ListByMode = int16_t(cboListBy->ListIndex());
    FillSummaryGrid();
    // The section grid is refilled only when the entry has more than one section.
    if (SectionCount > 1)
        FillSectionDataGrid();
}

void frmTTDisplay::chkTTDRoff_MouseUp()
{
    RoundOff = int16_t(chkTTDRoff->Value() == vb::vbChecked ? 1 : 0);
    EntryNumberFormat = RoundOff == 0 ? QStringLiteral("##0.0") : QStringLiteral("##0  ");
    // The distribution is counted again before the chart is drawn, since the chart shows those
    // counts.
    TT_CountDistribution();
    tt_Graph_Dist();
    ShowEntryAverages();
    FillSummaryGrid();
    if (SeatingLoaded == 1)
        ShowSeatingMarks();
}

void frmTTDisplay::cmdTTD_Click(int index)
{
    // Clicking the panel already shown does nothing.
    if (index == CurrentPanel)
        return;
    CurrentPanel = int16_t(index);
    // The analysis is loaded with the new CurrentPanel already set, and only then are the panels
    // switched.
    LoadEntryAnalysis();
    TTDControl();
}

void frmTTDisplay::cmdTTAdjWt_Click()
{
    // The report options are read before another window opens.
    TT_ReadReportOptions();
    ShowWindowNamed(QStringLiteral("frmWTA"));
}

void frmTTDisplay::cmdTTNotes_Click()
{
    TT_ReadReportOptions();
    ShowWindowNamed(QStringLiteral("frmKidNotes"));
}

void frmTTDisplay::cmdTTDExit_Click()
{
    TT_ReadReportOptions();
    // Settings are written only when something changed since they were last saved.
    if (HtmlSettingsChanged > 0)
        SaveHtmlSettingsOnLeaving(CurrentSetShortCode);
    if (UserConfigChanged > 0)
        SaveUserConfig();
    Hide();
    // The main window is shown again only when ScreenCode is 17; otherwise this window just hides.
    if (ScreenCode == 17) {
        if (vb::Form *main = vb::FindForm(QStringLiteral("frmMain")))
            main->Show();
    }
}

} // namespace QZ07_98
