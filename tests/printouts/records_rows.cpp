// The records printouts of the fit check: the learning-skills class sheet and the loaned-items
// sign-out sheet.
#include "printouts_fit.h"

#include "core/class_tables.h"
#include "core/loaned_skills.h"
#include "core/markset_tables.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "marksets/frmMarkSet.h"
#include "records/frmLS.h"

#include <algorithm>

using namespace QZ07_98;
using fit_check::Governed;
using fit_check::Span;

namespace {

// The sheet of the class's levels (EV.MLS), the students by their names.
void SkillsSheet(PrintoutsFit &f)
{
    f.openClass();
    LearningSkillsPage = 4;
    ScreenCode = 26;
    frmLS &w = ui::Open<frmLS>();
    ui::Click(w.cmdLS_Print);
    ui::Settle();
    vb::Unload<frmLS>();
}

// Two lists, with the students' numbers and home forms under their names; the lists are the
// class's loaned items in memory when the panel opens.
void LoanedItems(PrintoutsFit &f)
{
    f.openClass();
    ClearLoanedItemTables();
    LoanedListTitles[0] = QStringLiteral("Mathematics Textbook, Grade 9 Edition");
    LoanedListPublishers[0] = QStringLiteral("Northfield Educational Publishers");
    LoanedListValues[0] = 84.95f;
    LoanedListTitles[4] = QStringLiteral("Scientific Calculator");
    for (int s = 1; s <= StudentCount; ++s) {
        LoanedItemIds[s * 11] = QStringLiteral("MT-%1").arg(100 + s);
        LoanedItemIds[LoanedPlaneSize + s * 11] = QStringLiteral("Good");
        LoanedItemIds[s * 11 + 4] = QStringLiteral("C%1").arg(s);
    }
    LoanedItemsLoaded = 1;
    MarkSetEditMode = 3;
    ScreenCode = 0;
    frmMarkSet &w = ui::Open<frmMarkSet>();
    for (int j = 0; j < 10; ++j)
        w.chkHCTBook(j)->SetValue(j == 0 || j == 4 ? 1 : 0);
    w.cboNamePlus(0)->SetListIndex(4);
    w.cboNamePlus(1)->SetListIndex(3);
    // The lists print at once, asking no printer choice.
    f.orientPrinter();
    ui::Click(w.cmdTBPrint);
    ui::Settle();
}

// The heading block from the frame's top down to the rule under the column headings (the second
// rule across the frame from its top: the heading block's height follows the class heading's
// lines and the key's), and the names in the name column below it.
QList<Span> SkillsSheetSpans(const vb::PrintedDoc &doc)
{
    constexpr double top = 360;
    QList<double> across;
    if (!doc.pages.isEmpty())
        for (const vb::PrintOp &op : doc.pages.front())
            if (op.kind == vb::PrintOp::Line && op.y1 == op.y2 && op.x1 == 432)
                across << op.y1;
    std::sort(across.begin(), across.end());
    across.erase(std::unique(across.begin(), across.end()), across.end());
    const double rule = across.size() >= 2 ? across[1] : top;
    return {
        {Governed::Heading, 432, 432 + 3600, top, rule, fit_check::Presence::EveryPage},
        {Governed::Name, 432, 432 + 3600, rule, fit_check::PaperEnd},
    };
}

// The school, class and teacher over the name column down to the grid's top, and the names in
// the grid.
QList<Span> LoanedItemsSpans(const vb::PrintedDoc &)
{
    constexpr double top = 360, grid = 1584;
    return {
        {Governed::Heading, 432, 432 + 3600, top, grid, fit_check::Presence::EveryPage},
        {Governed::School, 432, 432 + 3600, top, grid, fit_check::Presence::EveryPage},
        {Governed::Teacher, 432, 432 + 3600, top, grid, fit_check::Presence::EveryPage},
        {Governed::Name, 432, 432 + 3600, grid, fit_check::PaperEnd},
    };
}

const Printout RecordsRows[] = {
    {"LearningSkillsSheet", "QZEV06", "EV", SkillsSheet, SkillsSheetSpans},
    {"LoanedItems", "QZEV06", "EV", LoanedItems, LoanedItemsSpans},
};

} // namespace

PRINTOUTS_FIT_ROWS(Records, RecordsRows);
