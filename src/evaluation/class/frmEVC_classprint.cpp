// The Print panel's "&Print": the class report of the loaded mark set in one print command, its
// ticked parts always in the order Summary, Entries, Category Analysis, Modal Analysis. Each part
// walks the class 50 list positions to a page (the rows that fit on a shorter page), the entries
// and categories in page groups, and every page ends with the footer as a document of its own.
#include "evaluation/class/frmEVC.h"
#include "evaluation/frmEVC_parts.h"
#include "ui/busy_buttons.h"
#include "ui/print_choice.h"

#include "core/calc/calc_results.h"
#include "core/class_tables.h"
#include "core/markset_tables.h"
#include "core/page_footer.h"
#include "core/window_codes.h"
#include "platform/printer.h"
#include "platform/runtime.h"

#include <algorithm>
#include <functional>

namespace QZ07_98 {

using namespace evc;

namespace {

// The printed class report holds at most this many list positions a page.
constexpr int StudentsPerPage = 50;

// Ends the page: the footer, then the page goes to the printer as its own document.
void ClosePage()
{
    PrintPageFooter(0);
    vb::Printer().EndDoc();
}

// Walks the class in windows of at most 50 list positions (PageFirstStudent to PageLastStudent),
// closing the page after every window but the last. `page` draws a window's table; on a page too
// short for the whole window it lowers PageLastStudent to the last row it holds, and the next
// window starts after it.
void ForEachStudentWindow(const std::function<void()> &page)
{
    const int students = std::max<int>(SetStudentCount, 0);
    PageLastStudent = 0;
    do {
        PageFirstStudent = int16_t(PageLastStudent + 1);
        PageLastStudent = int16_t(std::min(PageFirstStudent + StudentsPerPage - 1, students));
        page();
        // Every page takes at least its first student on.
        if (PageFirstStudent <= students)
            PageLastStudent = std::max(PageLastStudent, PageFirstStudent);
        if (PageLastStudent < students)
            ClosePage();
    } while (PageLastStudent < students);
}

// Draws a block of a group of entries or categories, given the group's first and last position.
using GroupBlock = std::function<void(int16_t &first, int16_t &last)>;

QString PageOf(int number, int count)
{
    return QStringLiteral("Page: ") + QString::number(number) + QStringLiteral(" of ") + QString::number(count);
}

} // namespace

QList<QPair<int16_t, int16_t>> frmEVC::PrintGroups(int count, int perPage)
{
    QList<QPair<int16_t, int16_t>> groups;
    if (count < 1 || perPage < 1)
        return groups;
    const int pages = (count + perPage - 1) / perPage;
    const int span = (count + pages - 1) / pages - 1;
    for (int first = 1; first <= count;) {
        const int last = std::min(count, first + span);
        groups << qMakePair(int16_t(first), int16_t(last));
        first = last + 1;
    }
    return groups;
}

void frmEVC::cmdEVCHC_Print_Click()
{
    // However the command ends, the buttons come back and the printer picture goes.
    const ButtonsOffWhileBusy busy({cmdEVCHC_Print, cmdEVCExit}, imgEVCHCIcon);
    if (!m_printerChoice.Confirm())
        return;
    EVC_ReadPrintOptions();
    imgEVCHCIcon->show();
    vb::DoEvents();
    vb::PrintCommand command(QStringLiteral("Class Report"));
    try {
        EVC_PrintClassReport();
    } catch (...) {
        // The page in hand is thrown away; the window's handler reports the failure.
        vb::Printer().KillDoc();
        LastTenState = 0;
        EVC_ShowPrintTitle();
        throw;
    }
    imgEVCHCIcon->hide();
    EVC_ShowPrintTitle();
}

void frmEVC::EVC_PrintClassReport()
{
    const bool summary = IncludeSummary == 1 && SelectedEntryCount > 0;
    const bool entries = IncludeEntries == 1 && SelectedEntryCount > 0;
    const bool categories = SelectedCategory == All && IncludeCategoryAnalysis == 1 && EvcCategoryCount > 0;
    const bool modal = IncludeModalAnalysis == 1 && SelectedEntryCount > 0;

    int16_t withAverages = 1;
    auto header = [&](int16_t averages, int16_t format) {
        withAverages = averages;
        EVC_PrintPageHeader(withAverages, format);
    };

    // A group of entries or categories on every student window; under the last window's table the
    // group's own block follows (when there is one), on a page of its own when the window's
    // students and the group's members together pass 48 lines or the block would reach the page
    // footer.
    auto printGroup = [&](QPair<int16_t, int16_t> group, int16_t format, const GroupBlock &table,
                          const GroupBlock &below, const std::function<double()> &belowHeight) {
        ForEachStudentWindow([&] {
            int16_t first = group.first;
            int16_t lastInGroup = group.second;
            header(1, format);
            table(first, lastInGroup);
        });
        if (!below)
            return;
        if ((PageLastStudent - PageFirstStudent) + (group.second - group.first) > 48 || !EVC_BlockFits(belowHeight())) {
            ClosePage();
            header(1, format);
        }
        int16_t first = group.first;
        int16_t lastInGroup = group.second;
        below(first, lastInGroup);
    };

    // A part closes its last page only when a later part prints on a page of its own, so that a
    // tick announcing a part that prints nothing never sends a page that holds only the footer.
    if (summary) {
        lblEVCPrint->SetCaption(QStringLiteral("PRINTING ") + CurrentSetDescription.toUpper() +
                                QStringLiteral(" CLASS SUMMARY"));
        ForEachStudentWindow([&] {
            BlockPageCount = 1;
            header(1, EvcResultFormat);
            EVC_PrintClassSummaryPage(PageFirstStudent, PageLastStudent);
        });
        // The rank list takes a line for every four students of the class; the distribution
        // goes to a page of its own after a long list, or where it would reach the page footer
        // below the rows. A rank list too long for a whole page goes on on the next.
        const int lines = (SetStudentCount / 4 + 1) * IncludeRank + (PageLastStudent - PageFirstStudent);
        if (lines > 50 || !EVC_BlockFits(EVC_DistributionHeight())) {
            ClosePage();
            header(1, EvcResultFormat);
        }
        EVC_PrintDistribution([&] {
            ClosePage();
            header(1, EvcResultFormat);
        });
        if (entries || categories || modal)
            ClosePage();
    }

    if (entries) {
        EVC_RankEntries();
        QList<QPair<int16_t, int16_t>> groups;
        if (LastTenState == 1) {
            groups << qMakePair(int16_t(SelectedEntryCount - 9), SelectedEntryCount);
            LastTenState = 2;
        } else {
            groups = PrintGroups(SelectedEntryCount, 10);
        }
        BlockPageCount = int16_t(groups.size());
        const int16_t format = MarkShowMode == 2 ? 1 : 0;
        for (int g = 0; g < groups.size(); ++g) {
            BlockPageNumber = int16_t(g + 1);
            vb::DoEvents();
            lblEVCPrint->SetCaption(
                QStringLiteral("PRINTING MARK FILE - ") +
                (LastTenState == 2 ? QStringLiteral("Last 10 of ") + QString::number(SelectedEntryCount) +
                                         QStringLiteral(" entries")
                                   : PageOf(BlockPageNumber, BlockPageCount)));
            printGroup(groups[g], format, [this](int16_t &first, int16_t &last) {
                if (RankLowestEntries == 1)
                    EVC_PrintEntriesRankLowest(first, last, PageFirstStudent, PageLastStudent);
                else
                    EVC_PrintEntriesPage(first, last, PageFirstStudent, PageLastStudent);
            }, [this](int16_t &first, int16_t &last) { EVC_PrintEntryDescriptions(first, last); },
                       [&] { return EVC_EntryDescriptionsHeight(groups[g].first, groups[g].second); });
            if (g + 1 < groups.size())
                ClosePage();
        }
        LastTenState = 0;
        if (categories || modal)
            ClosePage();
    }

    if (categories) {
        const QList<QPair<int16_t, int16_t>> groups = PrintGroups(EvcCategoryCount, 8);
        BlockPageCount = int16_t(groups.size());
        LastTenState = 0;
        for (int g = 0; g < groups.size(); ++g) {
            BlockPageNumber = int16_t(g + 1);
            vb::DoEvents();
            lblEVCPrint->SetCaption(QStringLiteral("PRINTING ") + CategoryWordForm(0).toUpper() +
                                    QStringLiteral(" ANALYSIS - ") + PageOf(BlockPageNumber, BlockPageCount));
            // Modes have no category summary.
            GroupBlock summaryBlock;
            if (EvcResultFormat != 2)
                summaryBlock = [this](int16_t &first, int16_t &last) { EVC_PrintCategorySummary(first, last); };
            printGroup(groups[g], EvcResultFormat,
                       [this](int16_t &first, int16_t &last) {
                           EVC_PrintCategoryAnalysisPage(first, last, PageFirstStudent, PageLastStudent);
                       },
                       summaryBlock, [&] { return EVC_CategorySummaryHeight(groups[g].first, groups[g].second); });
            if (g + 1 < groups.size())
                ClosePage();
        }
        if (modal)
            ClosePage();
    }

    if (modal) {
        lblEVCPrint->SetCaption(QStringLiteral("PRINTING ") + CurrentSetDescription.toUpper() +
                                QStringLiteral(" MODAL ANALYSIS"));
        BlockPageCount = 1;
        ForEachStudentWindow([&] {
            header(0, 2);
            EVC_PrintModalAnalysis(PageFirstStudent, PageLastStudent);
        });
    }

    if (summary || entries || categories || modal)
        ClosePage();
}

} // namespace QZ07_98
