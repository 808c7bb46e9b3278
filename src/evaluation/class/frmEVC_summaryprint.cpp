// The printed class summary: up to 50 students to a page under the page heading, each with the
// list position, the name (shortened and shrunk when it does not fit), the age or the student
// number, the overall result in the chosen format, the class columns, the missing counts and the
// attendance of the year so far, then the note naming the calculation method and the frame.
#include "evaluation/class/frmEVC.h"
#include "evaluation/frmEVC_parts.h"

#include "core/attendance_stats.h"
#include "core/calc/calc_results.h"
#include "core/class_tables.h"
#include "core/dates.h"
#include "core/level_tables.h"
#include "core/markset_tables.h"
#include "core/program_config.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "evaluation/entry_print_layout.h"
#include "platform/printer.h"
#include "platform/runtime.h"

#include <algorithm>
#include <cmath>

namespace QZ07_98 {

using entry_print::IsSetMember;
using entry_print::P;
using entry_print::PrintAt;
using entry_print::Rule;

namespace {

int16_t SummaryWhole(double twips) { return int16_t(std::nearbyint(twips)); }

void SummarySetFont(double points, bool bold)
{
    P().FontSize = points;
    P().FontBold = bold;
}

double SummaryWidth(const QString &text) { return P().TextWidth(text); }

float SummaryTotal(int kind, int16_t s) { return AttendanceTotals[kind * AttendanceKindStride + s]; }

} // namespace

void frmEVC::EVC_PrintClassSummaryPage(int16_t first, int16_t last)
{
    vb::PrinterDevice &p = P();
    std::fill(std::begin(ColumnLeft), std::end(ColumnLeft), int16_t(0));
    std::fill(std::begin(ColumnMid), std::end(ColumnMid), int16_t(0));
    std::fill(std::begin(ColumnRight), std::end(ColumnRight), int16_t(0));

    const bool percent = EvcResultFormat == 0;
    const bool classColumns = percent && IncludeClassAvgMedian == 1;
    const bool ages = IncludeAge == 1 && IdWithStudentNumber == 0;
    const QString absentWord = AbsentDescriptions[0];
    const QString lateWord = LateDescriptions[0];
    const QString absentHeading = AttendanceDisplay == 0   ? absentWord
                                  : AttendanceDisplay == 1 ? QStringLiteral("% ") + absentWord
                                                           : QStringLiteral("% ") + PresentTerm;
    const QString lateHeading = AttendanceDisplay == 0 ? lateWord : QStringLiteral("% ") + lateWord;
    const QString zeroWord = ZeroMarkText.trimmed();
    const QString missingHeading = QStringLiteral("Voidel   ") + zeroWord;
    const QString attendanceHeading = absentHeading + QStringLiteral("  ") + lateHeading;
    const QString classWord = CalcMethod == 0 ? QStringLiteral("Adj. Class") : QStringLiteral("Class");
    const QString resultHeading = EvcResultFormat == 1   ? ReportLevelCaption
                                  : EvcResultFormat == 2 ? QStringLiteral("Mode")
                                                         : QStringLiteral("Mark (%)");
    const double ruleEnd = p.Width() - (RightMargin - RightBorderInset);

    BlockTop = PrintY + 200;
    // The age slot at the right end of the name column, measured in the heading's font.
    const double ageWidth = (IncludeAge == 1 || IdWithStudentNumber > 0) ? SummaryWidth(QStringLiteral("8888888888")) : 0;
    const double ageLeft = LeftMargin + NameColumnWidth - ageWidth;

    SummarySetFont(10, true);
    const double lineHeight = p.TextHeight(QStringLiteral("M"));
    PrintColumns[0] = BlockTop + 20;
    PrintColumns[1] = int32_t(std::nearbyint(PrintColumns[0] + lineHeight));
    PrintColumns[2] = int32_t(std::nearbyint(PrintColumns[1] + lineHeight + 40));
    PrintY = PrintColumns[2];

    // The columns share the room left beside the headings evenly, 400 twips apart at most.
    QString measure;
    int groups = 0;
    if (percent) {
        measure = QStringLiteral("MMark (%)");
        if (classColumns) {
            measure += classWord + QStringLiteral("±Class");
            groups = 2;
        }
    } else {
        measure = u'M' + resultHeading;
    }
    if (IncludeMissing == 1) {
        measure += missingHeading;
        ++groups;
    }
    if (IncludeAttendance == 1) {
        measure += attendanceHeading;
        ++groups;
    }
    ColumnGap = groups == 0 ? 0 : int32_t(vb::Int((DataAreaWidth - SummaryWidth(measure)) / groups));
    ColumnGap = std::min(ColumnGap, int32_t(400));

    ColumnLeft[1] = SummaryWhole(FirstDataColumnX + SummaryWidth(QStringLiteral("M")));
    if (percent) {
        if (classColumns) {
            ColumnLeft[2] = SummaryWhole(ColumnLeft[1] + SummaryWidth(QStringLiteral("Student")) + ColumnGap);
            ColumnLeft[3] = SummaryWhole(ColumnLeft[2] + SummaryWidth(classWord) + ColumnGap);
            ColumnLeft[4] = SummaryWhole(ColumnLeft[3] + SummaryWidth(QStringLiteral("Average")) + ColumnGap);
        } else {
            ColumnLeft[4] = SummaryWhole(ColumnLeft[1] + SummaryWidth(QStringLiteral("Student")) + ColumnGap);
        }
    } else {
        ColumnLeft[3] = ColumnLeft[1];
        ColumnLeft[4] = SummaryWhole(ColumnLeft[3] + SummaryWidth(resultHeading) + ColumnGap);
    }
    if (IncludeMissing == 1) {
        ColumnLeft[5] = SummaryWhole(ColumnLeft[4] + SummaryWidth(QStringLiteral("Voidel   ")));
        ColumnLeft[6] = SummaryWhole(ColumnLeft[5] + SummaryWidth(zeroWord) + ColumnGap);
    } else {
        ColumnLeft[6] = ColumnLeft[4];
    }
    ColumnLeft[7] = SummaryWhole(ColumnLeft[6] + SummaryWidth(absentHeading + QStringLiteral("  ")));
    for (int i = 1; i <= 3; ++i)
        ColumnRight[i] = int16_t(ColumnLeft[i] + 648);

    p.DrawWidth = ThickLineWidth;
    Rule(LeftMargin, BlockTop, ruleEnd, BlockTop);
    Rule(LeftMargin, PrintColumns[2], ruleEnd, PrintColumns[2]);

    // ---- the headings
    SummarySetFont(12, true);
    PrintAt(LeftMargin + vb::Int((NameColumnWidth - SummaryWidth(QStringLiteral("SUMMARY"))) / 2), PrintColumns[0],
            QStringLiteral("SUMMARY"));
    if (ages) {
        SummarySetFont(8, false);
        const QString heading = QStringLiteral("Age  (Avg.)");
        PrintAt(ageLeft + (ageWidth - SummaryWidth(heading)) / 2, PrintColumns[0] + 60, heading);
        const QString average = u'(' + QString::number(AverageAgeYears) + QStringLiteral("y  ") +
                                vb::Format(AverageAgeMonths, QStringLiteral("#0.0")) + QStringLiteral("m)");
        PrintAt(ageLeft + (ageWidth - SummaryWidth(average)) / 2, PrintColumns[1] + 40, average);
    }
    SummarySetFont(10, true);
    PrintAt(ColumnLeft[1], PrintColumns[1], resultHeading);
    if (classColumns) {
        PrintAt(ColumnLeft[2], PrintColumns[0], classWord);
        PrintAt(ColumnLeft[2], PrintColumns[1], QStringLiteral("Avg. (%)"));
        PrintAt(ColumnLeft[3], PrintColumns[0], QStringLiteral("± Class"));
        PrintAt(ColumnLeft[3], PrintColumns[1], QStringLiteral("Avg. (%)"));
    }
    if (IncludeMissing == 1) {
        const QString over = QStringLiteral("Missing of: ") + QString::number(SelectedEntryCount);
        PrintAt(ColumnLeft[4] + vb::Int((SummaryWidth(missingHeading) - SummaryWidth(over)) / 2), PrintColumns[0], over);
        PrintAt(ColumnLeft[4], PrintColumns[1], missingHeading);
    }
    if (IncludeAttendance == 1) {
        const QString over = QStringLiteral("Attendance");
        PrintAt(ColumnLeft[6] + vb::Int((SummaryWidth(attendanceHeading) - SummaryWidth(over)) / 2), PrintColumns[0], over);
        PrintAt(ColumnLeft[6], PrintColumns[1], attendanceHeading);
    }

    // ---- the students of the page
    TableFontSize = 10;
    SummarySetFont(TableFontSize, false);
    p.CurrentY = PrintY + 40;
    const QString widest = QStringLiteral("88.   ");
    const double nameRoom = NameColumnWidth - ageWidth;
    for (int pos = first; pos <= last; ++pos) {
        EvcCurrentStudent = 0;
        EVC_StudentPrintName(int16_t(pos));
        const int16_t s = EvcCurrentStudent;
        if (!IsSetMember(s))
            continue;
        const double y = p.CurrentY;
        const QString number = QString::number(pos);
        PrintAt(LeftMargin + NumberIndent + SummaryWidth(QStringLiteral("88")) - SummaryWidth(number), y, number + QStringLiteral(". "));

        // A real name too wide for its column keeps the first initial and shrinks to 8 points
        // at most; code names and student numbers print as they are.
        NameFontSize = TableFontSize;
        QString name = StudentDisplayNameText;
        if (ClassReportIdentify == 0 && SummaryWidth(widest + name) >= nameRoom) {
            name = StudentLastNames[s] + QStringLiteral(", ") + StudentFirstNames[s].left(1) + u'.';
            while (SummaryWidth(widest + name) >= nameRoom && NameFontSize > 8) {
                --NameFontSize;
                p.FontSize = NameFontSize;
            }
        }
        PrintAt(p.CurrentX, y + (TableFontSize - NameFontSize) * 20, name);
        p.CurrentY = y;

        if (ages) {
            SummarySetFont(8, false);
            const QString age = AgeText(StudentAgeYears[s], StudentAgeMonths[s]);
            PrintAt(ageLeft + (ageWidth - SummaryWidth(age)) / 2, y + 20, age);
        }
        if (IdWithStudentNumber > 1) {
            SummarySetFont(8, false);
            PrintAt(ageLeft + ageWidth - SummaryWidth(StudentNumbers[s] + QStringLiteral("  ")), y + 20, StudentNumbers[s]);
        }
        SummarySetFont(TableFontSize, false);

        // The overall result.
        auto centred = [&](const QString &heading, const QString &text) {
            PrintAt(ColumnLeft[3] + (SummaryWidth(heading) - SummaryWidth(text)) / 2, y, text);
        };
        if (CategoryClassMeans[s] > 0) {
            const float result = StudentResults[s];
            const QString shown = ResultCell(result, StudentModeLevels[s], EvcResultFormat);
            if (EvcResultFormat == 1) {
                centred(ReportLevelCaption, shown);
            } else if (EvcResultFormat == 2) {
                centred(QStringLiteral("Mode"), shown);
            } else {
                const double x = ColumnRight[1] - SummaryWidth(shown);
                p.FontBold = true;
                PrintAt(x, y, shown);
                p.FontBold = false;
                if (classColumns) {
                    const float mean = StudentClassMeans[s];
                    const QString meanText = FormatResult(mean);
                    PrintAt(ColumnRight[2] - SummaryWidth(meanText), y, meanText);
                    ResultDifference(result, result, mean);
                    const QString difference = FormatResult(DifferenceValue);
                    PrintAt(ColumnRight[3] - SummaryWidth(difference), y, difference);
                }
            }
        } else if (EvcResultFormat == 1) {
            PrintAt(ColumnLeft[3] + (SummaryWidth(ReportLevelCaption) - SummaryWidth(QStringLiteral("Voidl"))) / 2, y,
                    QStringLiteral(" Voidl"));
        } else if (EvcResultFormat == 2) {
            PrintAt(ColumnLeft[3] + (SummaryWidth(QStringLiteral("Mode")) - SummaryWidth(QStringLiteral("Voidl"))) / 2, y,
                    QStringLiteral(" Voidl"));
        } else {
            PrintAt(ColumnLeft[1], y, QStringLiteral(" Voidel"));
            if (classColumns) {
                const QString none = QStringLiteral("-----");
                PrintAt(ColumnLeft[2], y, none);
                PrintAt(ColumnLeft[3] + vb::Int((SummaryWidth(QStringLiteral("Avg. (%)")) - SummaryWidth(none)) / 2), y, none);
            }
        }

        if (IncludeMissing == 1) {
            const int16_t voidel = VoidelCounts[s];
            const QString missing = voidel == 0                    ? QStringLiteral("-----")
                                    : voidel == SelectedEntryCount ? QStringLiteral("ALL")
                                                                   : QString::number(voidel);
            PrintAt(ColumnLeft[4] + vb::Int((SummaryWidth(QStringLiteral("Voidel")) - SummaryWidth(missing)) / 2), y, missing);
            const QString zeros = ZeroCounts[s] == 0 ? QStringLiteral("-----") : QString::number(ZeroCounts[s]);
            PrintAt(ColumnLeft[5] + vb::Int((SummaryWidth(zeroWord) - SummaryWidth(zeros)) / 2), y, zeros);
        }

        if (IncludeAttendance == 1) {
            const float absent = SummaryTotal(0, s), late = SummaryTotal(1, s), days = SummaryTotal(2, s);
            // A value, then in the percent displays its count and days small and lower.
            auto value = [&](int column, const QString &heading, const QString &text, const QString &ratio) {
                if (text.isEmpty())
                    return;
                if (AttendanceDisplay == 0) {
                    PrintAt(ColumnLeft[column] + vb::Int((SummaryWidth(heading) - SummaryWidth(text)) / 2), y, text);
                    return;
                }
                PrintAt(ColumnLeft[column], y, text);
                p.FontSize = TableFontSize - 5;
                p.CurrentY = y + 80;
                p.Print(QStringLiteral("  (") + ratio + u')', false);
                p.CurrentY = y;
                p.FontSize = TableFontSize;
            };
            if (AttendanceDisplay == 0) {
                const QString a = FormatHalves(absent), l = FormatHalves(late);
                value(6, absentHeading, a == QStringLiteral("0") ? QString() : a, QString());
                value(7, lateHeading, l == QStringLiteral("0") ? QString() : l, QString());
            } else {
                auto percentText = [&] { return WorkText == QStringLiteral("0") || days == 0 ? QString() : WorkText + u'%'; };
                AttendanceRatioText(AttendanceDisplay == 2 ? days - absent : absent, days);
                value(6, absentHeading, percentText(), InputLine);
                AttendanceRatioText(late, days);
                value(7, lateHeading, percentText(), InputLine);
            }
        }

        // The row's end: a thin rule after every fifth position, a thick one after the list's last.
        p.CurrentY = y + p.TextHeight(QStringLiteral("M"));
        PrintY = int32_t(std::nearbyint(p.CurrentY));
        if (pos == SetStudentCount) {
            p.DrawWidth = ThickLineWidth;
            Rule(LeftMargin, PrintY, ruleEnd, PrintY);
            p.CurrentY = PrintY;
        } else if (pos % 5 == 0) {
            p.DrawWidth = 1;
            Rule(LeftMargin, PrintY, ruleEnd, PrintY);
            p.CurrentY = PrintY + 5;
        }
    }

    // ---- the note under the table, and the frame
    SummarySetFont(8, false);
    const QString note = QStringLiteral("NOTE: 'Voidel' entries are NOT included in mark calculations - CALCULATION METHOD: ") +
                         CalcMethodCaption;
    p.CurrentX = p.Width() - RightMargin - SummaryWidth(note);
    p.Print(note);
    p.DrawWidth = ThickLineWidth;
    Rule(ruleEnd, BlockTop, ruleEnd, PrintY);
    Rule(LeftMargin, BlockTop, LeftMargin, PrintY);
    Rule(LeftMargin + NameColumnWidth, BlockTop, LeftMargin + NameColumnWidth, PrintY);
    Rule(LeftMargin, PrintY, ruleEnd, PrintY);
}

} // namespace QZ07_98
