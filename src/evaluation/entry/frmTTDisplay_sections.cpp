// The entry analysis window's Section Data panel: for an entry of two or more sections, every
// student's entry mark and section marks with the weak ones starred, the list of the sections,
// and the details of the chosen one (average, out-of, difference from the class and rating).
// The teacher picks the highlight rule and its two thresholds on the legend line below.
#include "evaluation/entry/frmTTDisplay.h"

#include "core/calc/calc_results.h"
#include "core/class_tables.h"
#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/validation.h"
#include "core/window_codes.h"
#include "ui/window_table.h"
#include "evaluation/entry/entry_section_rules.h"
#include "platform/application.h"
#include "platform/runtime.h"
#include "platform/textfile.h"

#include <algorithm>

namespace QZ07_98 {

namespace {

constexpr int px = vb::TwipsPerPixel;
constexpr int MarksGridMaxWidth = 7935;
constexpr int MarksGridMaxHeight = 5295;
constexpr int SectionListMaxHeight = 3885;
const QString Digits = QStringLiteral("0123456789");

bool IsWhole(float value) { return value == float(vb::Int(value)); }

// A mark as the grid shows it: whole numbers without decimals, others with one.
QString MarkText(float mark)
{
    return vb::Format(mark, IsWhole(mark) ? QStringLiteral("##0") : QStringLiteral("##0.0"));
}

// A section mark with its trailing blanks (four after a whole number, one after a decimal),
// the first of them an asterisk when the mark is highlighted, so that marks line up.
QString SectionCellText(float mark, bool highlighted)
{
    QString pad = IsWhole(mark) ? QStringLiteral("    ") : QStringLiteral(" ");
    if (highlighted)
        pad[0] = u'*';
    return MarkText(mark) + pad;
}

void SelectGridRow(vb::MSGrid *g, int row, int col)
{
    g->SetSelStartRow(row);
    g->SetSelEndRow(row);
    g->SetSelStartCol(col);
    g->SetSelEndCol(col);
}

// The whole body of one column (rows 1 to the last).
void SelectGridColumn(vb::MSGrid *g, int col)
{
    g->SetSelStartRow(1);
    g->SetSelEndRow(g->Rows() - 1);
    g->SetSelStartCol(col);
    g->SetSelEndCol(col);
}

int FirstSelectedRow(const vb::MSGrid *g) { return std::min(g->SelStartRow(), g->SelEndRow()); }

} // namespace

void frmTTDisplay::BuildSectionDataPanel()
{
    QWidget *panel = pnlTTD(1);
    grdTTSectMarks = new vb::MSGrid(panel, QStringLiteral("grdTTSectMarks"));
    vb::Move(grdTTSectMarks, 240, 240, 7935, 1125);
    vb::SetFontSize(grdTTSectMarks, 8.25);
    grdTTSectMarks->hide();
    connect(grdTTSectMarks, &vb::MSGrid::MouseDown, this, &frmTTDisplay::grdTTSectMarks_MouseDown);
    connect(grdTTSectMarks, &vb::MSGrid::Click, this, &frmTTDisplay::grdTTSectMarks_Click);
    connect(grdTTSectMarks, &vb::MSGrid::DblClick, this, &frmTTDisplay::grdTTSectMarks_DblClick);

    grdTTSectMarks2 = new vb::MSGrid(panel, QStringLiteral("grdTTSectMarks2"));
    vb::Move(grdTTSectMarks2, 8280, 240, 3150, 1125);
    vb::SetFontSize(grdTTSectMarks2, 8.25);
    grdTTSectMarks2->hide();
    connect(grdTTSectMarks2, &vb::MSGrid::MouseDown, this, &frmTTDisplay::grdTTSectMarks2_MouseDown);
    connect(grdTTSectMarks2, &vb::MSGrid::Click, this, &frmTTDisplay::grdTTSectMarks2_Click);

    // The detail box of the chosen section.
    picSM2 = new vb::PictureBox(panel, QStringLiteral("picSM2"));
    vb::Move(picSM2, 8280, 4260, 3150, 1275);
    picSM2->hide();
    lblSM2Title = NewLabel(picSM2, "lblSM2Title", QStringLiteral("111"), 120, 60, 2895, 285);
    vb::SetFontBold(lblSM2Title, true);
    lblSM2Mark = NewLabel(picSM2, "lblSM2Mark", QStringLiteral("Maximum:"), 150, 480, 1005);
    lblSM2MaxMarkTxt = NewLabel(picSM2, "lblSM2MaxMarkTxt", QString(), 1200, 480, 435);
    vb::SetFontBold(lblSM2MaxMarkTxt, true);
    lblBonus = NewLabel(picSM2, "lblBonus", QStringLiteral("Bonus"), 1680, 480, 900);
    vb::SetForeColor(lblBonus, vb::RGB(0, 0, 198));
    lblSM2SAvg = NewLabel(picSM2, "lblSM2SAvg", QStringLiteral("Sect Avg:"), 150, 720, 1005);
    lblSM2SAvgTxt = NewLabel(picSM2, "lblSM2SAvgTxt", QStringLiteral("999.9 out of 999 (99.9%)"), 1200, 720, 1905);
    lblSM2Rate1 = NewLabel(picSM2, "lblSM2Rate1", QStringLiteral("±Class Avg:"), 150, 960, 1005);
    lblSM2Rate1Txt = NewLabel(picSM2, "lblSM2Rate1Txt", QString(), 1200, 960, 630);
    lblRate = NewLabel(picSM2, "lblRate", QString(), 1860, 960, 1200);
    vb::SetFontBold(lblRate, true);

    // The legend line: "*" "indicates" (>) [10] "% below Sect. Avg." (<) [50] "% in that section." (N/A)
    lblSM2LM1 = NewLabel(panel, "lblSM2LM1", QStringLiteral("*"), 240, 5580, 200, 315);
    vb::SetFontBold(lblSM2LM1, true);
    vb::SetFontSize(lblSM2LM1, 13.5);
    lblSM2LMrk2 = NewLabel(panel, "lblSM2LMrk2", QStringLiteral("indicates"), 480, 5610, 900);
    // Made from left to right, so that Tab and Enter move along the line.
    auto addRule = [this, panel](int i, const char *caption, int left, int width) {
        auto *o = optTT_SectAnal.Add(i, new vb::OptionButton(panel, QString(), QString::fromLatin1(caption)));
        vb::Move(o, left, 5580, width, 285);
        // MouseUp of the original sees the new choice: the user's click, after it took effect.
        connect(o, &QAbstractButton::clicked, this, vb::Guarded([this, i] { optTT_SectAnal_MouseUp(i); }));
    };
    addRule(0, ">", 1440, 450);
    txtTT_Trigger = new vb::TextBox(panel, QStringLiteral("txtTT_Trigger"), QStringLiteral("10"));
    vb::Move(txtTT_Trigger, 1920, 5550, 375, 285);
    lblTT_Trigger = NewLabel(panel, "lblTT_Trigger", QStringLiteral("% below Sect. Avg."), 2370, 5610, 1500);
    addRule(1, "<", 3960, 450);
    txtTT_Trigger2 = new vb::TextBox(panel, QStringLiteral("txtTT_Trigger2"), QStringLiteral("50"));
    vb::Move(txtTT_Trigger2, 4440, 5550, 375, 285);
    lblTT_Trigger2 = NewLabel(panel, "lblTT_Trigger2", QStringLiteral("% in that section."), 4890, 5610, 1400);
    addRule(2, "N/A", 6360, 900);
    for (vb::TextBox *box : {txtTT_Trigger, txtTT_Trigger2}) {
        box->SetMaxLength(2);
        vb::EnterMovesToNextField(box);
    }
    connect(vb::On(txtTT_Trigger), &vb::ControlEvents::GotFocus, this, &frmTTDisplay::txtTT_Trigger_GotFocus);
    connect(vb::On(txtTT_Trigger2), &vb::ControlEvents::GotFocus, this, &frmTTDisplay::txtTT_Trigger2_GotFocus);
    connect(vb::On(txtTT_Trigger), &vb::ControlEvents::LostFocus, this, &frmTTDisplay::txtTT_Trigger_LostFocus);
    connect(vb::On(txtTT_Trigger2), &vb::ControlEvents::LostFocus, this, &frmTTDisplay::txtTT_Trigger2_LostFocus);
    connect(vb::On(lblTT_Trigger), &vb::ControlEvents::MouseDown, this, &frmTTDisplay::lblTT_Trigger_MouseDown);
    connect(vb::On(lblTT_Trigger2), &vb::ControlEvents::MouseDown, this, &frmTTDisplay::lblTT_Trigger2_MouseDown);
    lblDClick = NewLabel(panel, "lblDClick", QStringLiteral("To edit, double click on the marks grid."), 8280, 5610,
                         3150);
}

void frmTTDisplay::RefreshSectionDataPanel()
{
    txtTT_Trigger->SetText(QString::number(HighlightLow));
    txtTT_Trigger2->SetText(QString::number(HighlightHigh));
    TT_ReadReportOptions();
    FillSectionDataGrid();
}

// ------------------------------------------------------------------ the marks grid

void frmTTDisplay::FillSectionDataGrid()
{
    vb::MSGrid *g = grdTTSectMarks;
    const int e = CurrentEntry;
    const int sections = std::clamp<int>(SectionCount, 1, MaxSections);
    const int students = std::clamp<int>(SetStudentCount, 0, MaxStudents);
    const int n = std::max(students, 1);
    const int last = sections + 3;

    // Layout: three fixed columns (number, name, entry mark), one per section, an empty one.
    g->SetRows(n + 1);
    g->SetCols(sections + 4);
    g->SetFixedRows(1);
    g->SetFixedCols(3);
    g->SetRowHeight(0, 32 * px);
    g->SetScrollBars(vb::flexScrollBoth);
    g->SetColAlignment(0, vb::gridAlignRight);
    g->SetFixedAlignment(0, vb::gridAlignRight);
    g->SetColAlignment(1, vb::gridAlignLeft);
    g->SetFixedAlignment(1, vb::gridAlignLeft);
    g->SetColAlignment(2, vb::gridAlignCenter);
    g->SetFixedAlignment(2, vb::gridAlignCenter);
    // The number column takes 120 twips of the name column (3120 together as designed), so that
    // the grid's cell margins do not cut two- and three-digit numbers off.
    g->SetColWidth(0, 420);
    g->SetColWidth(1, 1980);
    g->SetColWidth(2, 720);
    int width = 3120 + 12 * px;
    for (int c = 3; c < last; ++c) {
        g->SetColWidth(c, 630);
        g->SetColAlignment(c, vb::gridAlignRight);
        g->SetFixedAlignment(c, vb::gridAlignCenter);
        width = std::min(width + g->ColWidth(c) + 3 * px, MarksGridMaxWidth);
    }
    g->SetColWidth(last, 225);
    g->SetColAlignment(last, vb::gridAlignLeft);
    g->SetFixedAlignment(last, vb::gridAlignLeft);
    const int visibleRows = n <= 19 ? n + 1 : 20;
    const int height =
        std::min((px + g->RowHeight(1)) * visibleRows + g->RowHeight(0) + px, MarksGridMaxHeight);
    vb::Move(g, 240, 240, width, height);

    // Headings.
    g->SetTextAt(0, 0, QString());
    g->SetTextAt(0, 1, QStringLiteral("\nSECTION DATA"));
    g->SetTextAt(0, 2, QStringLiteral("X out\nof ") + vb::NumberText(EntryOutOf[e]));
    for (int s = 1; s <= sections; ++s)
        g->SetTextAt(0, s + 2, QChar(u'a' + s - 1) + QStringLiteral("\n") + vb::NumberText(SectionOutOf[s]));
    g->SetTextAt(0, last, QString());

    // One row per student of the mark set, in the list order of "Use:".
    for (int p = 1; p <= students; ++p) {
        TT_StudentListName(int16_t(p));
        const int i = ReportStudent;
        g->SetTextAt(p, 0, QString::number(p) + u' ');
        g->SetTextAt(p, 1, StudentDisplayNameText);
        const float raw = RawMarks[e * StudentStride + i];
        if (raw > 0) {
            g->SetTextAt(p, 2, MarkText(raw));
            for (int s = 1; s <= sections; ++s) {
                const float m = SectionMarks[s * StudentStride + i];
                g->SetTextAt(p, s + 2, SectionCellText(m, SectionMarkHighlighted(HighlightMode, s, m)));
            }
        } else if (raw < 0) {
            // A Zero! is starred in every section whatever the rule.
            g->SetTextAt(p, 2, ZeroMarkText);
            for (int s = 1; s <= sections; ++s)
                g->SetTextAt(p, s + 2, QStringLiteral("0*   "));
        } else {
            for (int c = 2; c <= last; ++c)
                g->SetTextAt(p, c, QString());
            g->SetTextAt(p, 2, QStringLiteral("Voidl"));
        }
        g->SetTextAt(p, last, QString());
    }
    FillSectionDescriptionGrid();
}

// ------------------------------------------------------------------ the section list and details

void frmTTDisplay::FillSectionDescriptionGrid()
{
    vb::MSGrid *g = grdTTSectMarks2;
    const int sections = std::clamp<int>(SectionCount, 1, MaxSections);
    // A chosen section that the entry still has stays chosen; otherwise the first one is.
    const bool keep = FirstSelectedRow(g) <= sections;
    g->SetRows(sections + 1);
    g->SetCols(3);
    g->SetFixedRows(1);
    g->SetFixedCols(1);
    g->SetRowHeight(0, 32 * px);
    g->SetScrollBars(vb::flexScrollVertical);
    const int widths[] = {240, 2700, 300};
    for (int c = 0; c < 3; ++c)
        g->SetColWidth(c, widths[c]);
    g->SetColAlignment(0, vb::gridAlignCenter);
    g->SetFixedAlignment(0, vb::gridAlignCenter);
    g->SetFixedAlignment(1, vb::gridAlignLeft);
    const int height = std::min((px + g->RowHeight(1)) * sections + g->RowHeight(0) + 2 * px, SectionListMaxHeight);
    vb::Move(g, 8280, 240, 3150, height);
    g->SetTextAt(0, 1, QStringLiteral("SECTION\nDESCRIPTIONS"));
    for (int s = 1; s <= sections; ++s) {
        g->SetTextAt(s, 0, QChar(u'a' + s - 1));
        g->SetTextAt(s, 1, SectionTitles[s]);
        g->SetTextAt(s, 2, QString());
    }
    if (!keep)
        SelectGridRow(g, 1, 1);

    if (grdTTSectMarks->Rows() > 1) {
        grdTTSectMarks->SetRow(1);
        grdTTSectMarks->SetCol(1);
    }
    ShowSectionDetail();

    grdTTSectMarks->show();
    grdTTSectMarks2->show();
    picSM2->show();
    lblDClick->show();
    vb::DoEvents();
    // The fill moved ReportStudent through the whole list: the window's student returns.
    TT_SelectListStudent();
}

void frmTTDisplay::ShowSectionDetail()
{
    int s = FirstSelectedRow(grdTTSectMarks2);
    if (s < 1 || s > std::clamp<int>(SectionCount, 1, MaxSections))
        s = 1;
    lblSM2Title->SetCaption(SectionTitles[s]);
    lblSM2MaxMarkTxt->SetCaption(vb::NumberText(SectionOutOf[s]));
    lblBonus->setVisible(SectionBonusFlags[s] == 1);
    lblSM2SAvgTxt->SetCaption(vb::Format(SectionMeans[s], QStringLiteral("##0.0")) + QStringLiteral(" out of ") +
                              vb::NumberText(SectionOutOf[s]) + QStringLiteral("  (") +
                              vb::Format(SectionMeanPercents[s], QStringLiteral("##0.0")) + QStringLiteral("%)"));
    const SectionStanding standing = SectionStandingOf(s, CurrentEntry);
    lblSM2Rate1Txt->SetCaption(vb::Format(standing.difference, QStringLiteral("##0.0")) + u'%');
    switch (standing.rating) {
    case SectionRating::Above: lblRate->SetCaption(QStringLiteral("ABOVE Avg")); break;
    case SectionRating::Below: lblRate->SetCaption(QStringLiteral("BELOW Avg")); break;
    default: lblRate->SetCaption(QStringLiteral("Average")); break;
    }
}

// ------------------------------------------------------------------ the grids' events

void frmTTDisplay::grdTTSectMarks_MouseDown()
{
    ClickedMarksCol = int16_t(grdTTSectMarks->Col());
    ClickedMarksRow = int16_t(grdTTSectMarks->Row());
}

void frmTTDisplay::grdTTSectMarks_Click()
{
    vb::MSGrid *g = grdTTSectMarks;
    if (ClickedMarksCol < 3 || ClickedMarksCol >= g->Cols())
        return;
    // The whole column of the section; the empty last column is selected but names no section.
    SelectGridColumn(g, ClickedMarksCol);
    if (ClickedMarksCol - 2 < grdTTSectMarks2->Rows())
        SelectGridRow(grdTTSectMarks2, ClickedMarksCol - 2, 1);
    ShowSectionDetail();
}

void frmTTDisplay::grdTTSectMarks_DblClick()
{
    TT_StudentListName(ClickedMarksRow);
    TT_LocateReportStudent();
    ShowWindowNamed(QStringLiteral("frmMarkUpdate"));
}

void frmTTDisplay::grdTTSectMarks2_MouseDown() { ClickedSectionRow = int16_t(grdTTSectMarks2->Row()); }

void frmTTDisplay::grdTTSectMarks2_Click()
{
    if (ClickedSectionRow <= 0)
        return;
    ShowSectionDetail();
    vb::MSGrid *g = grdTTSectMarks;
    const int col = ClickedSectionRow + 2;
    SelectGridColumn(g, col);
    // Bring the section into view: first after the fixed columns, or the last seven sections
    // when it is one of them.
    const int c = g->Cols();
    if (ClickedSectionRow < c - 9)
        g->SetLeftCol(col);
    else if (ClickedSectionRow >= 8)
        g->SetLeftCol(c - 8);
}

// ------------------------------------------------------------------ the legend line

void frmTTDisplay::ChooseHighlightRule(int index)
{
    if (vb::OptionButton *o = optTTHC_SectAnal(index))
        o->SetValue(true);
    if (vb::OptionButton *o = optTT_SectAnal(index))
        o->SetValue(true);
    TT_ReadReportOptions();
    FillSectionDataGrid();
}

void frmTTDisplay::optTT_SectAnal_MouseUp(int index) { ChooseHighlightRule(index); }

void frmTTDisplay::lblTT_Trigger_MouseDown() { ChooseHighlightRule(0); }

void frmTTDisplay::lblTT_Trigger2_MouseDown() { ChooseHighlightRule(1); }

void frmTTDisplay::txtTT_Trigger_GotFocus()
{
    txtTT_Trigger->SetSelStart(0);
    txtTT_Trigger->SetSelLength(2);
    ChooseHighlightRule(0);
}

void frmTTDisplay::txtTT_Trigger2_GotFocus()
{
    txtTT_Trigger2->SetSelStart(0);
    txtTT_Trigger2->SetSelLength(2);
    ChooseHighlightRule(1);
}

void frmTTDisplay::txtTT_Trigger_LostFocus()
{
    if (TakeThreshold(txtTT_Trigger, HighlightLow))
        RefreshHighlights();
}

void frmTTDisplay::txtTT_Trigger2_LostFocus()
{
    if (TakeThreshold(txtTT_Trigger2, HighlightHigh))
        RefreshHighlights();
}

void frmTTDisplay::RefreshHighlights()
{
    TT_ReadReportOptions();
    FillSectionDataGrid();
}

// A threshold box (of this panel or of the Report panel) gives up the focus: digits become the
// threshold (a teacher's setting), an empty box shows the threshold again, anything else is
// reported and the box keeps the focus. Returns whether the threshold was taken. The boxes hold
// three digits at most, so the value always fits.
bool frmTTDisplay::TakeThreshold(vb::TextBox *box, int16_t &threshold)
{
    QString text = vb::Trim(box->Text());
    if (text.isEmpty()) {
        box->SetText(QString::number(threshold));
        return false;
    }
    ValidateChars(text, Digits, 1);
    if (ReplyCode > 0) {
        if (box->isVisible() && box->isEnabled())
            vb::SetFocus(box);
        return false;
    }
    threshold = vb::CInt(std::min(vb::Val(text), 999.0));
    UserConfigChanged = 1;
    return true;
}

} // namespace QZ07_98
