// The entry analysis window's printed entry report: the Report panel's print button and
// threshold boxes, the print command that runs the pages (summary pages, section-data pages and
// the closing blocks, 50 students a page, each page a print job of its own) and the page header
// that every page of the report and of the seating plan starts with.
#include "evaluation/entry/frmTTDisplay.h"

#include "core/calc/calc_results.h"
#include "core/class_tables.h"
#include "core/dates.h"
#include "ui/print_choice.h"
#include "core/markset_tables.h"
#include "core/page_footer.h"
#include "core/program_config.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "evaluation/entry_print_layout.h"
#include "platform/application.h"
#include "platform/runtime.h"
#include "platform/textfile.h"

#include <algorithm>
#include <cmath>

namespace QZ07_98 {

using namespace entry_print;

namespace {

// Closes the page with the footer and sends it as a print job of its own.
void ClosePage()
{
    PrintPageFooter(0);
    P().EndDoc();
}

} // namespace

// ------------------------------------------------------------------ the Report panel

void frmTTDisplay::TT_UpdatePrintButton()
{
    TT_ReadReportOptions();
    int16_t n = int16_t(SummaryOn + SectionDataOn);
    WorkIndex = n;
    if (n == 0 && SectionAnalysisOn == 1) {
        n = 1;
        WorkIndex = 1;
    }
    if (n == 0)
        cmdTTHC_Print->SetCaption(QStringLiteral("Print - 0 pages"));
    else if (n == 1)
        cmdTTHC_Print->SetCaption(QStringLiteral("&Print - 1 page"));
    else
        cmdTTHC_Print->SetCaption(QStringLiteral("&Print - 2 pages"));
    cmdTTHC_Print->setEnabled(n > 0);
    if (cmdHTML)
        cmdHTML->setEnabled(n > 0);
}

void frmTTDisplay::chkTTHC_Parts_MouseUp()
{
    UserConfigChanged = 1;
    TT_UpdatePrintButton();
}

void frmTTDisplay::chkTTHC_Column_MouseUp() { UserConfigChanged = 1; }

// The below-average letters and the remarks share the summary's last column.
void frmTTDisplay::chkTTHC_BelowAvg_MouseUp()
{
    UserConfigChanged = 1;
    if (chkTTHC_BelowAvg->Value() == vb::vbChecked)
        chkTTHC_Remarks->SetValue(vb::vbUnchecked);
}

void frmTTDisplay::chkTTHC_Remarks_MouseUp()
{
    UserConfigChanged = 1;
    if (chkTTHC_Remarks->Value() == vb::vbChecked)
        chkTTHC_BelowAvg->SetValue(vb::vbUnchecked);
}

void frmTTDisplay::txtTTHC_Trigger_GotFocus()
{
    txtTTHC_Trigger->SetSelStart(0);
    txtTTHC_Trigger->SetSelLength(2);
    optTTHC_SectAnal(0)->SetValue(true);
}

void frmTTDisplay::txtTTHC_Trigger2_GotFocus()
{
    txtTTHC_Trigger2->SetSelStart(0);
    txtTTHC_Trigger2->SetSelLength(2);
    optTTHC_SectAnal(1)->SetValue(true);
}

// Unlike the Section Data panel's boxes, these refresh nothing.
void frmTTDisplay::txtTTHC_Trigger_LostFocus() { TakeThreshold(txtTTHC_Trigger, HighlightLow); }

void frmTTDisplay::txtTTHC_Trigger2_LostFocus() { TakeThreshold(txtTTHC_Trigger2, HighlightHigh); }

// ------------------------------------------------------------------ the print command

void frmTTDisplay::cmdTTHC_Print_Click()
{
    if (!ConfirmPrinterChoice())
        return;
    TT_ReadReportOptions();
    const int e = CurrentEntry;
    const QString entry = QString::number(e) + QStringLiteral(" - ") + EntryTitles[e];
    const QString shownBefore = lblTTDPrint->Caption();
    lblTTDPrint->SetCaption(QStringLiteral(" PRINTING ENTRY: ") + entry);

    // Every page is a print job of its own; to the PDF printer the command is one file.
    vb::PrintCommand command(QStringLiteral("Entry Report"));
    try {
        if (SectionAnalysisOn == 1 && SummaryOn == 0 && SectionDataOn == 0) {
            PrintEntryPageHeader();
            PrintSectionAnalysis();
        } else {
            if (SummaryOn == 1) {
                PrintStudentPages(false);
                if (SectionDataOn == 1)
                    ClosePage();
            }
            if (SectionDataOn == 1)
                PrintStudentPages(true);
        }
        ClosePage();
    } catch (...) {
        // The page in hand is thrown away; the window's handler reports the failure.
        P().KillDoc();
        imgTTDHCIcon->hide();
        lblTTDPrint->SetCaption(shownBefore);
        throw;
    }
    imgTTDHCIcon->hide();
    lblTTDPrint->SetCaption(QStringLiteral(" PRINT ENTRY: ") + entry);
}

// The summary pages (or the section-data pages) of the class, 50 students a page (fewer on a page
// too short for them); the last page ends with the closing blocks, on a page of their own when
// they would not fit below the rows.
void frmTTDisplay::PrintStudentPages(bool sectionMarks)
{
    imgTTDHCIcon->show();
    vb::DoEvents();
    PageFirstStudent = 0;
    PageLastStudent = 0;
    while (PageLastStudent < SetStudentCount) {
        PageFirstStudent = int16_t(PageLastStudent + 1);
        PageLastStudent = SetStudentCount;
        if (SetStudentCount - PageFirstStudent > 49)
            PageLastStudent = int16_t(PageFirstStudent + 49);
        PrintEntryPageHeader();
        if (sectionMarks)
            PrintSectionMarks(PageFirstStudent, PageLastStudent);
        else
            PrintEntrySummary(PageFirstStudent, PageLastStudent);
        if (PageLastStudent < SetStudentCount) {
            ClosePage();
            continue;
        }
        // The closing blocks go to a page of their own after a long list, or where they would
        // run into the page footer below the rows (a page too short for them there).
        if ((PageLastStudent - PageFirstStudent) + SectionCount * SectionAnalysisOn > 48 || !ClosingBlocksFit(sectionMarks)) {
            ClosePage();
            PrintEntryPageHeader();
        }
        if (!sectionMarks)
            PrintEntryDistribution();
        if (SectionAnalysisOn == 1)
            PrintSectionAnalysis();
    }
}

bool frmTTDisplay::ClosingBlocksFit(bool sectionMarks)
{
    vb::PrinterDevice &p = P();
    const double size = p.FontSize;
    const bool bold = p.FontBold;
    p.FontSize = 10;
    p.FontBold = true;
    const double th = p.TextHeight(QStringLiteral("M"));
    p.FontSize = size;
    p.FontBold = bold;
    // Each block starts 200 under the one above: the distribution's two lines, the section
    // analysis's two heading lines and a line a section, with the gaps the blocks leave.
    double height = sectionMarks ? 0 : 280 + 2 * th;
    if (SectionAnalysisOn == 1)
        height += 360 + (2 + std::clamp<int>(SectionCount, 0, MaxSections)) * th;
    return PrintCursorY + height <= print_drawing::RowsBottom();
}

// ------------------------------------------------------------------ the page header

void frmTTDisplay::PrintEntryPageHeader()
{
    vb::PrinterDevice &p = P();
    const int e = CurrentEntry;
    p.FontName = PrinterFontName;
    p.ResetScale();
    const double pageWidth = p.Width();

    // The entry's two share lines stand one over the other in the middle column: its room is that
    // of the wider.
    p.FontBold = false;
    p.FontSize = 8;
    const double shareWidth = std::max(p.TextWidth(CategoryShareText), p.TextWidth(OverallShareText));

    // The title block: four lines centred in the name block, each under the one before, clear of
    // the box's rules. A line too wide for the block shrinks, then wraps onto the lines its room
    // holds and is cut there.
    p.FontBold = true;
    const double titleLeft = LeftMargin + print_drawing::BoxedHeadingClearance;
    const double titleWidth = NameBlockWidth - 2 * print_drawing::BoxedHeadingClearance;
    double y = 400;
    auto titleLines = [&](const QString &text, double lines) {
        y = print_drawing::PrintInBox(text, titleLeft, y, titleWidth, lines * p.TextHeight(QStringLiteral("M")),
                                      print_drawing::Align::Centre);
    };
    p.FontSize = 10;
    titleLines(SchoolName, 2);
    titleLines(ClassHeading, 2);
    p.FontSize = 14;
    if (p.TextWidth(QStringLiteral("MM") + EntryTitles[e]) > NameBlockWidth)
        p.FontSize = 12;
    titleLines(EntryTitles[e], 1);
    p.FontSize = 8;
    // The entry's number stays whole when the mark set's name is cut.
    y = print_drawing::PrintInBoxKeepingEnd(CurrentSetDescription, QStringLiteral(" - Entry: ") + QString::number(e),
                                            titleLeft, y, titleWidth, p.TextHeight(QStringLiteral("M")),
                                            print_drawing::Align::Centre);
    // The box holds the three rows of figures right of the divider however small its titles got.
    p.FontSize = 10;
    const double boxBottom = std::max(y, 400 + 3 * p.TextHeight(QStringLiteral("M"))) + 40;
    PrintCursorY = float(boxBottom);

    p.DrawWidth = ThickLineWidth + 3;
    p.Line(LeftMargin, 360, pageWidth - RightMargin, boxBottom, vb::LineForm::Box);
    Rule(NameBlockEnd, 360, NameBlockEnd, boxBottom);
    p.DrawWidth = ThickLineWidth;

    // Three rows of labels and values right of the divider, ending 40 above the box bottom.
    p.FontSize = 10;
    p.FontBold = true;
    const double h = p.TextHeight(QStringLiteral("M"));
    const double row3 = boxBottom - 40 - h;
    const double row2 = row3 - h;
    const double row1 = row2 - h;
    DataAreaLeft = 4176;
    DataAreaWidth = int32_t(pageWidth - 4896);

    const QString category = WeightingNames[CategoryWord == 1 ? 1 : 0][0];
    const QString outOf = vb::NumberText(EntryOutOf[e]);
    const QString meanRaw = vb::Format(EntryClassMeans[e], QStringLiteral("##0.0"));
    const QString trimmed = vb::Trim(EntryNumberFormat);
    const double sample = p.TextWidth(category + QStringLiteral(": Avg./: Average%: 8888 88 88") +
                                      vb::Format(EntryOutOf[e], QStringLiteral("##0")) +
                                      vb::Format(EntryClassMeanPercents[e], trimmed) + meanRaw);
    ColumnGap = int32_t(std::floor((DataAreaWidth - (sample + shareWidth)) / 2));
    const double c1 = DataAreaLeft;
    const double c2 = c1 + ColumnGap + p.TextWidth(category + QStringLiteral(": 8888 88 88"));
    const double c3 =
        c2 + ColumnGap + shareWidth + p.TextWidth(QStringLiteral("Avg./") + outOf + QStringLiteral(": ") + meanRaw);
    const double edge1 = c1 + p.TextWidth(category + QStringLiteral(": "));
    const double edge2 = c2 + p.TextWidth(QStringLiteral("Avg./") + outOf + QStringLiteral(": "));
    const double edge3 = c3 + p.TextWidth(QStringLiteral("Average: "));
    auto pair = [&p](double edge, double y, const QString &label, const QString &value) {
        PrintEndingAt(edge, y, label);
        p.Print(value, false);
    };

    pair(edge1, row1, BlockHeading + QStringLiteral(": "), EntryTerms[e]);
    pair(edge2, row1, QStringLiteral("Avg./") + outOf + QStringLiteral(": "), meanRaw);
    pair(edge3, row1, QStringLiteral("Average: "), vb::Format(EntryClassMeanPercents[e], trimmed) + u'%');

    // The category ends clear of the weight's label beside it.
    PrintEndingAt(edge1, row2, category + QStringLiteral(": "));
    print_drawing::PrintInWidth(EntryCategories[e], edge1, row2,
                                edge2 - p.TextWidth(QStringLiteral("Weight: ")) - print_drawing::TextGap - edge1);
    pair(edge2, row2, QStringLiteral("Weight: "), lblTTDWt2->Caption() + u' ');
    if (EntryWeights[e] > 0 && CalcMethod == 0) {
        // The entry's shares in two small lines after the weight, each fitted to the room before
        // the median's label (on narrow paper the columns leave less than the share texts need).
        const double x = p.CurrentX;
        const double room = edge3 - p.TextWidth(QStringLiteral("Median: ")) - print_drawing::TextGap - x;
        p.FontBold = false;
        p.FontSize = 8;
        print_drawing::PrintInWidth(CategoryShareText, x, row2 + 40, room);
        print_drawing::PrintInWidth(OverallShareText, x, row2 + 40 + p.TextHeight(QStringLiteral("M")), room);
        p.FontSize = 10;
        p.FontBold = true;
    }
    pair(edge3, row2, QStringLiteral("Median: "), vb::Format(EntryMedian, trimmed) + u'%');

    FormattedDate.clear();
    FormatDateForDisplay(EntryDates[e], 0);
    pair(edge1, row3, QStringLiteral("Date: "), FormattedDate);
}

} // namespace QZ07_98
