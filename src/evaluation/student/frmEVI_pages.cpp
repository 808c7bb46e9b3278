// The range of students a report batch covers and the page plan of one student's report, on
// the "T&ype and Range" tab of the print view: the ticks of the check list and the captions
// that follow the range choice, how many print lines the summary sections take, how many
// entries fit on one page with them, how many pages a report takes and how many Mini reports
// share a page, and the caption of the print button.
#include "evaluation/student/frmEVI.h"
#include "evaluation/frmEVC_parts.h"

#include "core/calc/calc_results.h"
#include "core/class_tables.h"
#include "core/user_config.h"
#include "platform/runtime.h"

#include <algorithm>

namespace QZ07_98 {

using namespace evc;

namespace {

// Mini reports on one page, by learning skills, comment box and category summary (in that
// order, each 0 or 1, read as a three-digit binary number).
constexpr int16_t kMiniPerPage[8] = {10, 6, 5, 4, 6, 4, 4, 3};

QString PageText(int pages)
{
    if (pages == 0)
        return QStringLiteral("No pages");
    if (pages == 1)
        return QStringLiteral("1 page");
    return QString::number(pages) + QStringLiteral(" pages");
}

// "First L." for the student at list index d (0-based).
QString FirstNameAndInitial(int d)
{
    if (d < 0 || d >= SetStudentCount)
        return QString();
    const int s = StudentOrder[d + 1];
    return StudentFirstNames[s] + u' ' + StudentLastNames[s].left(1) + u'.';
}

} // namespace

void frmEVI::CountSummaryLines()
{
    EVI_ReadReportOptions();
    EviSummaryLines = EviOpt[18] == 1 ? 2 : 0;
    // A Summary report prints the sections on a page of its own.
    if (EviOpt[4] == 1)
        return;
    if (EviOpt[12] == 1)
        EviSummaryLines += EviCategoryCount + 2;
    if (EviOpt[15] == 1)
        EviSummaryLines += 12;
    if (EviOpt[23] == 1)
        EviSummaryLines += 12;
    if (EviCommentSource == 1 || EviCommentSource == 2)
        EviSummaryLines += 7;
    if (EviOpt[19] == 1)
        EviSummaryLines += 7;
    if (EviOpt[30] == 1)
        EviSummaryLines += 3;
}

void frmEVI::FitLastEntries()
{
    int n = std::min<int>(EviLinesPerPage - EviSummaryLines - 1, SelectedEntryCount);
    if (n <= 0) {
        // The summary sections fill the page: one entry, and the report lists them all.
        n = 1;
        if (!optLastX(0)->Value()) {
            SelectOption(optLastX, 0);
            optLastX_Click(0);
        }
    }
    txtLastX->SetText(QString::number(n));
    lblLastX->SetCaption(QStringLiteral("of ") + QString::number(SelectedEntryCount));
}

void frmEVI::PlanReportPages()
{
    if (EviOpt[3] == 1) {
        const int wanted = EviEntryRange == 0 ? SelectedEntryCount : int(vb::Val(txtLastX->Text()));
        EviLastX = int16_t(std::clamp(wanted, 1, 32767));
        EviEntriesLeft = EviLastX;
    }
    // The pages the shown student's report prints, every page a block moves to counted.
    EviPagesPerStudent = EviOpt[3] == 1 || EviOpt[4] == 1 ? RehearseReportPages() : int16_t(0);
    ShowReportRange();
}

void frmEVI::ShowReportRange()
{
    QString pages = PageText(EviPagesPerStudent);
    const int count = lstEVISelect->ListCount();
    switch (SelectedOption(optHCOne_Seq)) {
    case 1: {
        const int first = cboEVISeq(0)->ListIndex();
        const int last = cboEVISeq(1)->ListIndex();
        lblEVIPrint->SetCaption(QStringLiteral("PRINT REPORTS for: ") + vb::Trim(cboEVISeq(0)->Text()) +
                                QStringLiteral(" --> ") + vb::Trim(cboEVISeq(1)->Text()));
        lblSC_Range->SetCaption(QStringLiteral("Sequential from: ") + FirstNameAndInitial(first) +
                                QStringLiteral("  --> ") + FirstNameAndInitial(last));
        pages = QStringLiteral("@ ") + pages;
        for (int d = 0; d < count; ++d)
            lstEVISelect->SetSelected(d, first <= d && d <= last);
        break;
    }
    case 2: {
        const QString from = txtRange(0)->Text();
        const QString to = txtRange(1)->Text();
        lblEVIPrint->SetCaption(QStringLiteral("PRINT REPORTS for students with marks that range from ") + from +
                                QStringLiteral(" to ") + to);
        lblSC_Range->SetCaption(QStringLiteral("Students with marks ranging from ") + from + QStringLiteral(" to ") + to);
        pages = QStringLiteral("@ ") + pages;
        // The ticks show the teacher which students the band takes now, by the rule the batches
        // walk it with.
        const QList<int> band = StudentRangePositions();
        for (int d = 0; d < count; ++d)
            lstEVISelect->SetSelected(d, band.contains(d + 1));
        break;
    }
    case 3:
        lblEVIPrint->SetCaption(QStringLiteral("PRINT REPORTS for selected students."));
        lblSC_Range->SetCaption(QStringLiteral("Selected students."));
        pages = QStringLiteral("@ ") + pages;
        break;
    default: {
        // The shown student; a SchoolConnects file then takes every student.
        lblSC_Range->SetCaption(QStringLiteral("All Students"));
        lblEVIPrint->SetCaption(QStringLiteral("PRINT REPORT for: ") + EviStudentName);
        const int shown = cboEVIClass->ListIndex();
        for (int d = 0; d < count; ++d)
            lstEVISelect->SetSelected(d, d == shown);
        break;
    }
    }

    if (chkMiniReport->Value() == 1) {
        const int skills = EviOpt[30] == 1 ? 4 : 0;
        const int comment = EviCommentSource > 0 ? 2 : 0;
        const int categories = EviOpt[26] == 1 ? 1 : 0;
        EviMiniPerPage = kMiniPerPage[skills + comment + categories];
        lblPage1->SetCaption(QStringLiteral("@ ") + QString::number(EviMiniPerPage) + QStringLiteral(" per page"));
    } else {
        lblPage1->SetCaption(pages);
    }

    QString caption = QStringLiteral("Print");
    if (EviOpt[3] == 1 && EviOpt[4] == 1)
        caption = QStringLiteral("P&rint Detailed and Summary Reports");
    else if (EviOpt[3] == 1)
        caption = QStringLiteral("P&rint Detailed Report");
    else if (EviOpt[4] == 1)
        caption = QStringLiteral("P&rint Summary Report");
    else if (EviOpt[25] == 1)
        caption = QStringLiteral("P&rint 'Mini' Report");
    cmdEVIHC->SetCaption(caption);
    cmdEVIHC->setEnabled(caption != QLatin1String("Print"));
}

// ------------------------------------------------------------------ handlers

void frmEVI::cboEVISeq_Click(int index)
{
    (void)index;
    if (EviPrintViewReady == 0)
        return;
    const int first = cboEVISeq(0)->ListIndex();
    const int last = cboEVISeq(1)->ListIndex();
    if (last < first) {
        // A sequence chosen backwards is turned round; the swap must not come back here.
        EviPrintViewReady = 0;
        cboEVISeq(0)->SetListIndex(last);
        cboEVISeq(1)->SetListIndex(first);
        EviPrintViewReady = 1;
    }
    SelectOption(optHCOne_Seq, 1);
    ShowReportRange();
}

void frmEVI::lstEVISelect_MouseDown()
{
    // Pressing the list means choosing the students by hand.
    if (!optHCOne_Seq(3)->Value()) {
        SelectOption(optHCOne_Seq, 3);
        ShowReportRange();
    }
}

void frmEVI::optHCOne_Seq_Click(int index)
{
    (void)index;
    ShowReportRange();
}

void frmEVI::optLastX_Click(int index)
{
    (void)index;
    // The entry range is stored with the report options.
    UserConfigChanged = 1;
    CountSummaryLines();
    PlanReportPages();
}

} // namespace QZ07_98
