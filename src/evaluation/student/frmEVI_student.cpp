// What the student evaluation window shows: the student chooser and its spin button, the term
// and category filters with the recalculation they run, and the results strip of the shown
// student (overall mark, grade, mode, class average and median, missing and Zero! counts,
// method or rank line, attendance and age), with the entry orders of the entries view.
#include "evaluation/student/frmEVI.h"
#include "evaluation/frmEVC_parts.h"

#include "core/attendance_stats.h"
#include "core/calc/calc_results.h"
#include "core/calc/calculation.h"
#include "core/class_tables.h"
#include "core/level_tables.h"
#include "core/class_orders.h"
#include "core/dates.h"
#include "core/shared_values.h"
#include "core/student_report_state.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"

#include <algorithm>

namespace QZ07_98 {

using namespace evc;

// An empty text for a rank below 1. Endings follow the last digit, except that 11 to 13 take "th":
// 22 gives "22nd", 112 gives "112th" and 101 gives "101st", as in "Rank: 22nd of 30".
QString eviRankMsg(int rank, int ranked)
{
    if (rank < 1)
        return QString();
    QString suffix = QStringLiteral("th");
    const int lastTwo = rank % 100;
    if (lastTwo < 11 || lastTwo > 13) {
        switch (rank % 10) {
        case 1:
            suffix = QStringLiteral("st");
            break;
        case 2:
            suffix = QStringLiteral("nd");
            break;
        case 3:
            suffix = QStringLiteral("rd");
            break;
        default:
            break;
        }
    }
    return QStringLiteral("Rank: ") + QString::number(rank) + suffix + QStringLiteral(" of ") + QString::number(ranked);
}

namespace {

// Selects the last item matching `wanted` (trimmed, upper case), else the first; selecting runs
// the combo's click handler.
void SelectLastMatching(vb::ComboBox *combo, const QString &wanted)
{
    // Index 0 is "All" in both lists that use this, so a lost choice falls back to "All".
    int chosen = 0;
    for (int i = 0; i < combo->ListCount(); ++i)
        if (FilterKey(combo->List(i)) == FilterKey(wanted))
            chosen = i;
    combo->SetListIndex(chosen);
}

} // namespace

// ------------------------------------------------------------------ student choice

void frmEVI::cboEVIClass_Click()
{
    // List indexes are zero-based, so no selection gives position 0 and returns early. Choosing
    // the current position again redoes nothing.
    const int p = cboEVIClass->ListIndex() + 1;
    if (p < 1 || p == CurrentStudentPosition)
        return;
    CurrentStudentPosition = int16_t(p);
    SelectStudent();
    eviUpdate();
}

void frmEVI::spnEVI_SpinDown()
{
    const int i = cboEVIClass->ListIndex();
    // Moves one item down the list and beeps at the last item instead of wrapping.
    if (i < cboEVIClass->ListCount() - 1)
        cboEVIClass->SetListIndex(i + 1);
    else
        vb::Beep();
}

void frmEVI::spnEVI_SpinUp()
{
    const int i = cboEVIClass->ListIndex();
    // Moves one item up the list and beeps at the first item.
    if (i > 0)
        cboEVIClass->SetListIndex(i - 1);
    else
        vb::Beep();
}

// ------------------------------------------------------------------ filters

void frmEVI::FillTermList()
{
    // The list is rebuilt with "All" first. SelectedTerm is then read back from the combo, so it
    // always names an item that is in the list.
    cboEVITerm->Clear();
    cboEVITerm->AddItem(All);
    for (const QString &t : OfferedTerms())
        cboEVITerm->AddItem(t);
    SelectLastMatching(cboEVITerm, SelectedTerm);
    SelectedTerm = cboEVITerm->Text();
}

void frmEVI::cboEVITerm_Click()
{
    // Ignored until the form is ready, so filling the list during setup does not rebuild the
    // categories.
    if (FormReady != 1)
        return;
    SelectedTerm = cboEVITerm->Text();
    BuildCategoryList();
}

void frmEVI::BuildCategoryList()
{
    // The list is 1-based, with slot 0 unused; a negative CategoryCount still gives one slot.
    // Combo item i (after "All" at 0) matches slot i.
    EviCategoryList = QList<int16_t>(std::max<int>(CategoryCount, 0) + 1, 0);
    EviCategoryCount = 0;
    cboEVICat->Clear();
    cboEVICat->AddItem(All);
    for (int16_t k : OfferedCategories(SelectedTerm)) {
        EviCategoryList[++EviCategoryCount] = k;
        cboEVICat->AddItem(CategoryNames[k]);
    }
    SelectLastMatching(cboEVICat, SelectedCategory);
    SelectedCategory = cboEVICat->Text();
}

void frmEVI::cboEVICat_Click()
{
    if (FormReady != 1)
        return;
    SelectedCategory = cboEVICat->Text();
    // Summary, category analysis and the Zero! list need every category.
    const int optionSlots[3] = {4, 12, 13};
    // With a single category, "All" still disables the three boxes. Their values come back from
    // EviCategoryOptionMemory only while they are enabled.
    const bool whole = SelectedCategory == All && EviCategoryCount >= 2;
    for (int i = 0; i < 3; ++i) {
        vb::CheckBox *box = c3dEVIHC(optionSlots[i]);
        box->setEnabled(whole);
        box->SetValue(whole && EviCategoryOptionMemory[i] == 1 ? 1 : 0);
    }
    // The counts tested next are read after the recalculation.
    RecalculateSelection();
    if (SelectedEntryCount < 1 || SetStudentCount < 1) {
        // Nothing to show under this choice: back to the opener.
        cmdEVIExit_Click();
        return;
    }
    // The shown student's results are refilled before the update, the fitting of entries and the
    // page planning.
    ShowStudentResults();
    eviUpdate();
    FitLastEntries();
    PlanReportPages();
}

void frmEVI::RecalculateSelection()
{
    CalcMarkSet(SelectedTerm, SelectedCategory, 0);
    CalcMethodName(CalcMethod, WeightingMethod);
    // Working values taken before the recalculation would be applied over the new results.
    pnlEVIOVR->hide();
    CountRankedStudents();

    // Methods 3 and 4 show no weight factor note.
    if (CalcMethod == 3 || CalcMethod == 4) {
        EviWeightFactorNote.clear();
        lblWtFactor->hide();
    } else {
        if (SelectedCategory == All && WeightingMethod == 1)
            EviWeightFactorNote = QStringLiteral("Weight Factor combines Entry and ") + CategoryWordForm(0) +
                                  QStringLiteral(" weights.");
        else
            EviWeightFactorNote = QStringLiteral("Weight Factor is the weight of an entry as a percent.");
        lblWtFactor->SetCaption(QStringLiteral("Note: ") + EviWeightFactorNote);
        lblWtFactor->show();
    }

    lblEvalMode->SetCaption(CalcMethodCaption);
    lblEVIMissing->SetCaption(QStringLiteral("Missing of ") + QString::number(SelectedEntryCount));
    lblEVIMissing->show();

    // The restoring message shows once, since the flag is cleared after each recalculation.
    if (ResultsAdjusted == 1)
        vb::MsgBox(QStringLiteral("Calculated values have been restored."), vb::vbInformation | vb::vbOKOnly,
                   QStringLiteral("CALCULATED MARKS RESTORED"));
    ResultsAdjusted = 0;

    // The combo and its label share one tooltip.
    const QString tip = TermShareTip();
    cboEVITerm->setToolTip(tip);
    lblEVITerm->setToolTip(tip);
}

void frmEVI::CountRankedStudents()
{
    // This count is the "of N" of the rank line: members of the current set whose class mean is
    // above 0.
    EviRankedCount = 0;
    for (int s = 1; s <= StudentCount && s < StudentStride; ++s)
        if (StudentMembership[CurrentMarkSet * StudentStride + s] == 1 && CategoryClassMeans[s] > 0)
            ++EviRankedCount;
}

// ------------------------------------------------------------------ the shown student

void frmEVI::SelectStudent()
{
    // An out-of-range position falls back to 1. With 25 students, position 0 or 26 shows the
    // first. CurrentStudentPos takes the corrected value, while CurrentStudentPosition keeps its
    // own.
    int position = CurrentStudentPosition;
    if (position < 1 || position > SetStudentCount)
        position = 1;
    EviStudent = StudentOrder[position];
    EviStudentName = StudentLastNames[EviStudent] + QStringLiteral(", ") + StudentFirstNames[EviStudent];
    CurrentStudentPos = int16_t(position);
    // The overlay and pop-ups are hidden before the strip is refilled for the new student.
    pnlEVIOVR->hide();
    HidePopups();
    lblEVIHC_Who->SetCaption(EviStudentName);
    ShowStudentResults();
    ShowReportRange();
}

// For method 0, weighting 1 and a chosen term this gives "Wt. Average (Selected)". Methods other
// than 0, 3 and 4 read "Median", and weighting 2 gets no "Wt. " prefix.
QString frmEVI::MethodLine() const
{
    QString line;
    if (CalcMethod == 3) {
        line = QStringLiteral("BlendModes");
    } else if (CalcMethod == 4) {
        line = QStringLiteral("BlendMdns");
    } else {
        line = CalcMethod == 0 ? QStringLiteral("Average") : QStringLiteral("Median");
        if (WeightingMethod < 2)
            line = QStringLiteral("Wt. ") + line;
    }
    if (SelectedTerm != All || SelectedCategory != All)
        line += QStringLiteral(" (Selected)");
    return line;
}

void frmEVI::ShowStudentResults()
{
    const int s = EviStudent;
    // A negative entry count becomes 0, so each order list keeps at least its unused slot 0.
    const int n = std::max<int>(SelectedEntryCount, 0);
    EviZeroEntries = QList<int16_t>(n + 1, 0);
    EviVoidelEntries = QList<int16_t>(n + 1, 0);
    for (auto &order : EviEntryOrders)
        order = QList<int16_t>(n + 1, 0);

    // Order 0 is the entry order and order 1 its reverse: the first entry goes to slot n of order
    // 1.
    for (int i = 1; i <= n; ++i) {
        EviEntryOrders[0][i] = EntryValid[i];
        EviEntryOrders[1][n + 1 - i] = EntryValid[i];
    }
    if (n > 0) {
        // Orders 2 and 3 sort the entries by their date strings, carrying the entry numbers along.
        QList<QString> dates(n + 1);
        QList<int16_t> indexes(n + 1, 0);
        for (int i = 1; i <= n; ++i) {
            dates[i] = EntryDates[EntryValid[i]];
            indexes[i] = EntryValid[i];
        }
        QuickSortStrings(dates, indexes, 1, n);
        for (int i = 1; i <= n; ++i) {
            EviEntryOrders[2][i] = indexes[i];
            EviEntryOrders[3][n + 1 - i] = indexes[i];
        }
        // An entry without a mark (0) is ranked as -999, below any Zero! or real percent. Negative
        // Zero! percents keep their own value.
        RankValues = QList<float>(n + 2, 0);
        RankIndexes = QList<int16_t>(n + 2, 0);
        for (int i = 1; i <= n; ++i) {
            const float p = MarkPercents[EntryValid[i] * StudentStride + s];
            RankValues[i] = p == 0 ? -999.0f : p;
            RankIndexes[i] = EntryValid[i];
        }
        QuickSortSingles(RankValues, RankIndexes, 1, n);
        for (int i = 1; i <= n; ++i) {
            EviEntryOrders[4][i] = RankIndexes[i];
            EviEntryOrders[5][n + 1 - i] = RankIndexes[i];
        }
    }

    const bool hasResult = CategoryClassMeans[s] > 0;
    const QString format = vb::Trim(EviNumberFormat);
    if (hasResult) {
        EviZeroCount = 0;
        EviVoidelCount = 0;
        // A negative percent lists the entry as a Zero!, and a percent of exactly 0 lists it as
        // missing; both lists are 1-based.
        for (int i = 1; i <= n; ++i) {
            const int e = EntryValid[i];
            const float p = MarkPercents[e * StudentStride + s];
            if (p < 0)
                EviZeroEntries[++EviZeroCount] = int16_t(e);
            else if (p == 0)
                EviVoidelEntries[++EviVoidelCount] = int16_t(e);
        }
        QString mark;
        QString grade;
        QString mode;
        // A result under 0.01 shows the zero-mark text as mark, grade and mode alike.
        if (StudentResults[s] < 0.01f) {
            mark = grade = mode = vb::Trim(ZeroMarkText);
        } else {
            PercentToLevel(StudentResults[s]);
            grade = LevelCodeResult;
            // The format here loses only its outer blanks, unlike the TeacherWeb file, which
            // removes every blank.
            mark = vb::Format(StudentResults[s], format) + QStringLiteral("%");
            if (chkModePercent->Value() == 1) {
                ModeLevelValue(StudentModeLevels[s], 1);
                mode = vb::Format(ModePercent, format) + QStringLiteral("%");
            } else {
                mode = ModeLevelCodes[std::clamp<int>(StudentModeLevels[s], 0, LevelRowTop)];
            }
        }
        lblEVIAvg100Val->SetCaption(mark);
        lblEVISuggGradeVal->SetCaption(grade);
        lblEVIModeVal->SetCaption(mode);
        lblEVIAvg100Val->setVisible(ShowMarkPercent == 1);

        // The rank line replaces the method line when ranking is checked; only the method branch
        // resets heading 6 to "Mark%".
        if (chkEVIRank->Value() == 1) {
            lblSelected->SetCaption(QZ07_98::eviRankMsg(StudentRanks[s], EviRankedCount));
        } else {
            lblSelected->SetCaption(MethodLine());
            c3dHCHead(6)->SetCaption(QStringLiteral("Mark%"));
        }
        lblSelected->setVisible(ShowMarkPercent == 1);

        // The mark count total is summed only under weighting 2, over the listed categories of
        // this student; otherwise it stays 0.
        EviMarkCountTotal = 0;
        if (WeightingMethod == 2)
            for (int i = 1; i <= EviCategoryCount; ++i)
                EviMarkCountTotal += CategoryMarkCounts[EviCategoryList[i] * StudentStride + s];

        lblEVICavgVal->SetCaption(vb::Format(StudentClassMeans[s], format) + QStringLiteral("%"));
        lblMedianVal->SetCaption(vb::Format(ClassMedian, format) + QStringLiteral("%"));
        // A count above none opens its pop-up.
        auto count = [](vb::Label *l, int k) {
            l->SetCaption(k > 0 ? QString::number(k) : QStringLiteral("None"));
            l->setToolTip(k > 0 ? QStringLiteral(" Click for details. ") : QString());
            if (k > 0)
                l->setCursor(Qt::PointingHandCursor);
            else
                l->unsetCursor();
        };
        count(lblEVIMissingNM, EviVoidelCount);
        count(lblEVIMissingZ, EviZeroCount);
    } else {
        // A student without a result shows dashes, "Voidel" as the mark, every entry missing and
        // no Zero!s; only the missing count stays clickable.
        lblSelected->hide();
        for (vb::Label *l : {lblEVISuggGradeVal, lblEVICavgVal, lblMedianVal, lblEVIModeVal})
            l->SetCaption(QStringLiteral("---"));
        lblEVIAvg100Val->SetCaption(QStringLiteral("Voidel"));
        lblEVIAvg100Val->show();
        lblEVIMissingNM->SetCaption(QStringLiteral("All"));
        lblEVIMissingZ->SetCaption(QStringLiteral("None"));
        lblEVIMissingZ->setToolTip(QString());
        lblEVIMissingZ->unsetCursor();
        lblEVIMissingNM->setCursor(Qt::PointingHandCursor);
        lblEVIMissingNM->setToolTip(QStringLiteral(" Click for details. "));
        EviEntryOrders[4] = EviEntryOrders[0];
        EviEntryOrders[5] = EviEntryOrders[1];
        // Every selected entry lacks a mark, so the reports read "All" and "None" here too and
        // never the counts of the student shown before.
        EviVoidelEntries = EviEntryOrders[0];
        EviVoidelCount = int16_t(n);
        EviZeroCount = 0;
    }
    // The Detailed report lists the student's entries in the order just built. It is built once
    // the mark orders of a student without a result are the entry orders: before, they would be
    // the sorting's arbitrary order of equal keys, and the report would list the entries in no
    // order a teacher can follow.
    eviHC_AdjOrder();

    // Attendance is tallied only when loaded and for a real student index. The totals' third row
    // is the denominator of both ratios.
    if (AttendanceLoaded == 1 && s > 0) {
        const int16_t start = SchoolYearStartMonth;
        CalcAttendanceStats(int16_t(s), Today8(), start, MonthBeforeStart());
        const float a = AttendanceTotals[s];
        const float l = AttendanceTotals[AttendanceKindStride + s];
        const float d = AttendanceTotals[2 * AttendanceKindStride + s];
        QString absentTip;
        QString lateTip;
        // Display 1 shows the absent percent and display 2 the present percent, (d - a) of d. With
        // 3 absences in 60, display 2 gives the ratio of 57 to 60. AttendanceRatioText leaves its
        // result in WorkText and InputLine.
        switch (AttendanceDisplay) {
        case 1:
        case 2: {
            const bool present = AttendanceDisplay == 2;
            AttendanceRatioText(present ? d - a : a, d);
            const QString code = present ? TermLetter(PresentTerm) : AbsentCodes[0];
            lblEVIAbsentVal->SetCaption(WorkText + QStringLiteral("%"));
            lblATTAbDetail->SetCaption(QStringLiteral("%") + code + QStringLiteral(" = ") + WorkText +
                                       QStringLiteral("%\n(") + InputLine + QStringLiteral(")"));
            absentTip = QStringLiteral(" ") + InputLine + QStringLiteral(" = ") + WorkText + QStringLiteral("% -");
            EviAbsentRatioText = QStringLiteral("(") + InputLine + QStringLiteral(")");
            AttendanceRatioText(l, d);
            lblEVILateVal->SetCaption(WorkText + QStringLiteral("%"));
            lblATTLDetail->SetCaption(QStringLiteral("%") + LateCodes[0] + QStringLiteral(" = ") + WorkText +
                                      QStringLiteral("%\n(") + InputLine + QStringLiteral(")"));
            lateTip = QStringLiteral(" ") + InputLine + QStringLiteral(" = ") + WorkText + QStringLiteral("% -");
            EviLateRatioText = QStringLiteral("(") + InputLine + QStringLiteral(")");
            break;
        }
        // Other displays show plain totals in halves, and the ratio texts are cleared so no old
        // ratio remains.
        default:
            lblEVIAbsentVal->SetCaption(FormatHalves(a));
            lblATTAbDetail->SetCaption(QStringLiteral("Total: ") + lblEVIAbsentVal->text());
            lblEVILateVal->SetCaption(FormatHalves(l));
            lblATTLDetail->SetCaption(QStringLiteral("Total: ") + lblEVILateVal->text());
            EviAbsentRatioText.clear();
            EviLateRatioText.clear();
            break;
        }
        // The values open the attendance details when the student has such records.
        auto clickable = [](vb::Label *label, bool records, const QString &tip) {
            label->setToolTip(records ? tip + QStringLiteral(" Click for Details ") : QString());
            if (records)
                label->setCursor(Qt::PointingHandCursor);
            else
                label->unsetCursor();
        };
        clickable(lblEVIAbsentVal, AbsenceRecordCount > 0, absentTip);
        clickable(lblEVILateVal, LateRecordCount > 0, lateTip);
    }

    // Ages show only when the class has an average age. A student with 0 years reads "n/a" in both
    // fields.
    if (AverageAgeYears > 0 && s > 0) {
        if (StudentAgeYears[s] != 0) {
            lblEVIAgeYVal->SetCaption(QString::number(StudentAgeYears[s]));
            lblEVIAgeMthVal->SetCaption(vb::Format(StudentAgeMonths[s], QStringLiteral("#0.0")));
        } else {
            lblEVIAgeYVal->SetCaption(QStringLiteral("n/a"));
            lblEVIAgeMthVal->SetCaption(QStringLiteral("n/a"));
        }
    }
    // Lets the refilled labels repaint before the caller goes on.
    vb::DoEvents();
}

void frmEVI::ShowGradeOrMode()
{
    // The grade box wins over the mode box. With neither checked, the caption and both values are
    // hidden.
    if (chkEVIABC->Value() == 1) {
        lblEVIModeVal->hide();
        lblMode->SetCaption(ReportLevelCaption);
        lblMode->show();
        lblEVISuggGradeVal->show();
    } else if (chkEVIMode->Value() == 1) {
        lblEVISuggGradeVal->hide();
        lblMode->SetCaption(WeightingMethod == 2 ? QStringLiteral("Mode") : QStringLiteral("Wt. Mode"));
        lblMode->show();
        lblEVIModeVal->show();
    } else {
        lblEVIModeVal->hide();
        lblEVISuggGradeVal->hide();
        lblMode->hide();
    }
}

} // namespace QZ07_98
