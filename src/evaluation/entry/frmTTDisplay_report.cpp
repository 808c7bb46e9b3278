// The entry analysis window's Report panel: the choices of the entry report (parts, optional
// columns, how students are named, how section marks are highlighted), kept in the teacher's
// settings as EntryReportOptions, and the panel's refresh with the HTML class list.
#include "evaluation/entry/frmTTDisplay.h"
#include "ui/option_groups.h"
#include "ui/control_helpers.h"

#include "core/class_tables.h"
#include "core/html_settings.h"
#include "core/markset_tables.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "platform/application.h"
#include "platform/printing_picture.h"
#include "platform/runtime.h"

#include <algorithm>

namespace QZ07_98 {

// Creates every control of panel 4 and connects its events; the print icon starts hidden. Only the
// Summary box is connected to Click, so code that calls its SetValue reaches the same handler as
// the teacher's click.
void frmTTDisplay::BuildReportPanel()
{
    QWidget *panel = pnlTTD(4);
    lblTTDPrint = new vb::Label(panel, QStringLiteral("lblTTDPrint"), QStringLiteral("What's printing"));
    vb::Move(lblTTDPrint, 240, 120, 7000, 330);
    vb::SetFontBold(lblTTDPrint, true);
    vb::SetFontSize(lblTTDPrint, 10);
    imgTTDHCIcon = new vb::Image(panel, QStringLiteral("imgTTDHCIcon"));
    vb::Move(imgTTDHCIcon, 7440, 60, 480, 480);
    imgTTDHCIcon->SetPicture(vb::PrintingPicture(vb::Px(480)));
    imgTTDHCIcon->hide();

    fraHCMulti = NewFrame(panel, "fraHCMulti", QStringLiteral("Type of Report"), 240, 600, 2700, 1380);
    chkTTHC_Summary = NewCheck(fraHCMulti, "chkTTHC_Summary", QStringLiteral("Summary"), 180, 300, 2340);
    chkTTHC_SectAnal = NewCheck(fraHCMulti, "chkTTHC_SectAnal", QStringLiteral("Section Analysis"), 180, 630, 2340);
    chkTTHC_SectMarks = NewCheck(fraHCMulti, "chkTTHC_SectMarks", QStringLiteral("Section Data"), 180, 960, 2340);
    connect(chkTTHC_Summary, &vb::CheckBox::Click, this, &frmTTDisplay::chkTTHC_Summary_Click);

    fraTTHC_OptCol = NewFrame(panel, "fraTTHC_OptCol", QStringLiteral("Summary Report - Optional Columns"), 3120,
                              600, 3720, 1380);
    chkTTHC_Rank = NewCheck(fraTTHC_OptCol, "chkTTHC_Rank", QStringLiteral("Rank"), 180, 300, 1400);
    chkTTHC_abc = NewCheck(fraTTHC_OptCol, "chkTTHC_abc", QStringLiteral("LEVEL"), 180, 630, 1400);
    chkTTHC_BelowAvg = NewCheck(fraTTHC_OptCol, "chkTTHC_BelowAvg", QStringLiteral("Below Avg.Sections"), 1620, 300,
                                1980);
    chkTTHC_Remarks = NewCheck(fraTTHC_OptCol, "chkTTHC_Remarks", QStringLiteral("Remarks"), 1620, 630, 1980);

    fraTTDPrintUsing = NewFrame(panel, "fraTTDPrintUsing", QStringLiteral("Identify Students using"), 240, 2100,
                                2700, 1380);
    const char *const kid[] = {"Real Name", "Code Name", "Student Number"};
    // The option's index is the value TT_ReadReportOptions stores as IdentifyBy: 0 Real Name, 1
    // Code Name, 2 Student Number.
    for (int i = 0; i <= 2; ++i) {
        auto *o = optTTDHCKid.Add(i, new vb::OptionButton(fraTTDPrintUsing, QString(), QString::fromLatin1(kid[i])));
        vb::Move(o, 180, 300 + i * 330, 2340, 285);
    }

    fraTTHC_SectData = NewFrame(panel, "fraTTHC_SectData", QStringLiteral("Section Data - Options"), 3120, 2100,
                                5400, 1800);
    Label3 = new vb::Label(fraTTHC_SectData, QStringLiteral("Label3"), QStringLiteral("Highlight Section marks"));
    vb::Move(Label3, 180, 330, 3000, 255);
    const char *const highlight[] = {"more than ", "less than", "Do not highlight marks"};
    // Index 0 is "more than", 1 "less than" and 2 no highlight; it becomes HighlightMode. The
    // first two options are narrow so that the threshold boxes at left 1290 sit on their rows.
    for (int i = 0; i <= 2; ++i) {
        auto *o = optTTHC_SectAnal.Add(
            i, new vb::OptionButton(fraTTHC_SectData, QString(), QString::fromLatin1(highlight[i])));
        vb::Move(o, 180, 660 + i * 330, i == 2 ? 3000 : 1080, 285);
    }
    // This box sits on the "more than" row (top 645 against 660), with Label2 after it.
    txtTTHC_Trigger = new vb::TextBox(fraTTHC_SectData, QStringLiteral("txtTTHC_Trigger"));
    vb::Move(txtTTHC_Trigger, 1290, 645, 480, 300);
    txtTTHC_Trigger->setAlignment(Qt::AlignRight);
    Label2 = new vb::Label(fraTTHC_SectData, QStringLiteral("Label2"),
                           QStringLiteral("% below the class average for that section."));
    vb::Move(Label2, 1830, 675, 3480, 255);
    // This box sits on the "less than" row (top 975 against 990), with Label1 after it.
    txtTTHC_Trigger2 = new vb::TextBox(fraTTHC_SectData, QStringLiteral("txtTTHC_Trigger2"));
    vb::Move(txtTTHC_Trigger2, 1290, 975, 480, 300);
    txtTTHC_Trigger2->setAlignment(Qt::AlignRight);
    Label1 = new vb::Label(fraTTHC_SectData, QStringLiteral("Label1"), QStringLiteral("% in that section."));
    vb::Move(Label1, 1830, 1005, 3480, 255);

    cmdTTHC_Print = new vb::CommandButton(panel, QStringLiteral("cmdTTHC_Print"), QStringLiteral("&Print - 1 page"));
    vb::Move(cmdTTHC_Print, 240, 4080, 2700, 450);
    vb::SetFontBold(cmdTTHC_Print, true);
    connect(cmdTTHC_Print, &vb::CommandButton::Click, this, &frmTTDisplay::cmdTTHC_Print_Click);

    // The parts of the report change the print button; the columns and the naming are read when
    // the report is printed. MouseUp of the original sees the box's new value.
    auto onMouseUp = [this](QAbstractButton *b, void (frmTTDisplay::*handler)()) {
        connect(b, &QAbstractButton::clicked, this, vb::Guarded([this, handler] { (this->*handler)(); }));
    };
    onMouseUp(chkTTHC_SectAnal, &frmTTDisplay::chkTTHC_Parts_MouseUp);
    onMouseUp(chkTTHC_SectMarks, &frmTTDisplay::chkTTHC_Parts_MouseUp);
    onMouseUp(chkTTHC_Rank, &frmTTDisplay::chkTTHC_Column_MouseUp);
    onMouseUp(chkTTHC_abc, &frmTTDisplay::chkTTHC_Column_MouseUp);
    onMouseUp(chkTTHC_BelowAvg, &frmTTDisplay::chkTTHC_BelowAvg_MouseUp);
    onMouseUp(chkTTHC_Remarks, &frmTTDisplay::chkTTHC_Remarks_MouseUp);
    // All three naming options share the Column handler with Rank and LEVEL.
    optTTDHCKid.ForEach([&](int, vb::OptionButton *o) { onMouseUp(o, &frmTTDisplay::chkTTHC_Column_MouseUp); });

    // Three digits at most: thresholds above 100 are meaningful in the report's rules.
    for (vb::TextBox *box : {txtTTHC_Trigger, txtTTHC_Trigger2}) {
        box->SetMaxLength(3);
        vb::EnterMovesToNextField(box);
    }
    connect(vb::On(txtTTHC_Trigger), &vb::ControlEvents::GotFocus, this, &frmTTDisplay::txtTTHC_Trigger_GotFocus);
    connect(vb::On(txtTTHC_Trigger2), &vb::ControlEvents::GotFocus, this, &frmTTDisplay::txtTTHC_Trigger2_GotFocus);
    connect(vb::On(txtTTHC_Trigger), &vb::ControlEvents::LostFocus, this, &frmTTDisplay::txtTTHC_Trigger_LostFocus);
    connect(vb::On(txtTTHC_Trigger2), &vb::ControlEvents::LostFocus, this,
            &frmTTDisplay::txtTTHC_Trigger2_LostFocus);

    // The HTML class list is created last; RefreshReportPanel fills it.
    BuildHtmlClassList();
}

// Copies the panel's state into the report flags and into slots 0 to 7 of EntryReportOptions, the
// same slots that TT_ApplyReportOptions puts back on the controls.
void frmTTDisplay::TT_ReadReportOptions()
{
    RankColumnOn = int16_t(chkTTHC_Rank->Value());
    LevelColumnOn = int16_t(chkTTHC_abc->Value());
    RemarksColumnOn = int16_t(chkTTHC_Remarks->Value());
    // With one section or none, the three section flags are 0 whatever the boxes show. For
    // example, SectionCount 1 with Section Data ticked gives SectionDataOn 0.
    const bool sections = SectionCount > 1;
    BelowAvgColumnOn = sections && chkTTHC_BelowAvg->Value() == vb::vbChecked ? 1 : 0;
    SectionAnalysisOn = sections && chkTTHC_SectAnal->Value() == vb::vbChecked ? 1 : 0;
    SectionDataOn = sections && chkTTHC_SectMarks->Value() == vb::vbChecked ? 1 : 0;
    // Summary has no slot in EntryReportOptions; TT_ApplyReportOptions always ticks it.
    SummaryOn = chkTTHC_Summary->Value() == vb::vbChecked ? 1 : 0;

    // Neither choice ever stores a value above 2.
    const int kid = SelectedOption(optTTDHCKid);
    // A negative result keeps the previous IdentifyBy; a value above 2 then falls back to 0, so a
    // stored 5 becomes 0 (Real Name).
    if (kid >= 0)
        IdentifyBy = int16_t(kid);
    if (IdentifyBy > 2)
        IdentifyBy = 0;
    EntryReportOptions[5] = IdentifyBy;
    const int highlight = SelectedOption(optTTHC_SectAnal);
    if (highlight >= 0)
        HighlightMode = int16_t(highlight);
    if (HighlightMode > 2)
        HighlightMode = 0;
    EntryReportOptions[7] = HighlightMode;
    // The highlight mode is also selected in optTT_SectAnal, so both option groups agree.
    SelectOption(optTT_SectAnal, HighlightMode);

    // The section choices are kept while a single-section entry is shown.
    EntryReportOptions[0] = RankColumnOn;
    EntryReportOptions[1] = LevelColumnOn;
    EntryReportOptions[6] = RemarksColumnOn;
    if (sections) {
        EntryReportOptions[2] = BelowAvgColumnOn;
        EntryReportOptions[3] = SectionAnalysisOn;
        EntryReportOptions[4] = SectionDataOn;
    }
    // This runs after slot 2 was stored, so Remarks turns Below Avg off for the printed report
    // only, while the teacher's tick is still saved.
    if (RemarksColumnOn == 1)
        BelowAvgColumnOn = 0;
}

// Slot 5 picks the naming option and slot 7 the highlight mode, in both highlight groups.
void frmTTDisplay::TT_ApplyReportOptions()
{
    chkTTHC_Rank->SetValue(EntryReportOptions[0]);
    chkTTHC_abc->SetValue(EntryReportOptions[1]);
    chkTTHC_BelowAvg->SetValue(EntryReportOptions[2]);
    chkTTHC_SectAnal->SetValue(EntryReportOptions[3]);
    chkTTHC_SectMarks->SetValue(EntryReportOptions[4]);
    SelectOption(optTTDHCKid, EntryReportOptions[5]);
    chkTTHC_Remarks->SetValue(EntryReportOptions[6]);
    SelectOption(optTTHC_SectAnal, EntryReportOptions[7]);
    SelectOption(optTT_SectAnal, EntryReportOptions[7]);
    // Ticking the box from here runs its Click like the teacher's click.
    chkTTHC_Summary->SetValue(vb::vbChecked);
}

// This also runs when TT_ApplyReportOptions or RefreshReportPanel tick the box, so those refreshes
// mark the settings as changed too.
void frmTTDisplay::chkTTHC_Summary_Click()
{
    UserConfigChanged = 1;
    TT_UpdatePrintButton();
}

void frmTTDisplay::RefreshReportPanel()
{
    const int e = CurrentEntry;
    // The first box shows HighlightLow and the second HighlightHigh.
    txtTTHC_Trigger->SetText(QString::number(HighlightLow));
    txtTTHC_Trigger2->SetText(QString::number(HighlightHigh));
    TT_CountDistribution();
    lblTTDPrint->SetCaption(QStringLiteral("REPORT on ENTRY ") + QString::number(e) + QStringLiteral(": ") +
                            EntryTitles[e]);
    imgTTDHCIcon->hide();

    const bool sections = SectionCount >= 2;
    // For a single-section entry, Summary is forced on and the section boxes are cleared and then
    // disabled. EntryReportOptions is not applied, so the stored section choices survive for the
    // next multi-section entry.
    if (!sections) {
        chkTTHC_Summary->SetValue(vb::vbChecked);
        chkTTHC_SectMarks->SetValue(vb::vbUnchecked);
        chkTTHC_SectAnal->SetValue(vb::vbUnchecked);
        chkTTHC_BelowAvg->SetValue(vb::vbUnchecked);
    }
    for (QWidget *w : {static_cast<QWidget *>(chkTTHC_Summary), static_cast<QWidget *>(chkTTHC_SectMarks),
                       static_cast<QWidget *>(chkTTHC_SectAnal), static_cast<QWidget *>(chkTTHC_BelowAvg),
                       static_cast<QWidget *>(fraTTHC_SectData)})
        w->setEnabled(sections);
    // With two or more sections, the stored choices overwrite the boxes and tick Summary.
    if (sections)
        TT_ApplyReportOptions();

    // The HTML settings of the current set are loaded only while HtmlSettingsLoaded is 0.
    if (HtmlSettingsLoaded == 0)
        LoadHtmlReportSettings(CurrentSetShortCode);
    // The ticks set here are the stored ones: they neither count as the teacher's change nor
    // copy the half-filled list back.
    HtmlListFilling = true;
    lstHTMLClass->Clear();
    const int students = std::clamp<int>(SetStudentCount, 0, MaxStudents);
    // Lines follow StudentOrder and are numbered from 1. Numbers 1 to 9 get two leading spaces so
    // they line up with two-digit ones: "  3. Smith, John" against "12. Lee, Ann".
    for (int p = 1; p <= students; ++p) {
        const int s = StudentOrder[p];
        lstHTMLClass->AddItem((p <= 9 ? QStringLiteral("  ") : QString()) + vb::Format(p, QStringLiteral("##. ")) +
                              StudentLastNames[s] + QStringLiteral(", ") + StudentFirstNames[s]);
    }
    // List row p-1 holds position p. It is selected when the HtmlClassListStatus of that student's
    // record is nonzero.
    for (int p = 1; p <= students; ++p)
        lstHTMLClass->SetSelected(p - 1, HtmlClassListStatus[StudentOrder[p]] != 0);
    HtmlListFilling = false;
    // The message and the print button are updated only after HtmlListFilling is cleared, so they
    // see the finished list.
    TT_HTML_CListMessage();
    TT_UpdatePrintButton();
}

} // namespace QZ07_98
