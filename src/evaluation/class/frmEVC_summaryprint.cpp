// The printed class summary: up to 50 students to a page under the page heading (the rows that fit
// on a shorter page), each with the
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
#include "evaluation/class/class_report_print.h"
#include "evaluation/entry_print_layout.h"
#include "ui/print_drawing.h"
#include "platform/printer.h"
#include "platform/runtime.h"

#include <algorithm>
#include <cmath>

namespace QZ07_98 {

using entry_print::IsSetMember;
using entry_print::P;
using entry_print::PrintAt;
using entry_print::Rule;

// Prints positions first..last, and lowers last to the last position that fit, so the caller can
// continue on the next page from there.
void frmEVC::EVC_PrintClassSummaryPage(int16_t first, int16_t &last)
{
    // In this block only: files batched with this one have helpers of these names of their own.
    using namespace class_report;
    vb::PrinterDevice &p = P();
    // The column tables are zeroed, so columns this layout does not set hold 0 rather than values
    // from an earlier page.
    std::fill(std::begin(ColumnLeft), std::end(ColumnLeft), int16_t(0));
    std::fill(std::begin(ColumnMid), std::end(ColumnMid), int16_t(0));
    std::fill(std::begin(ColumnRight), std::end(ColumnRight), int16_t(0));

    const bool percent = EvcResultFormat == 0;
    // Class columns print only in Percent format with IncludeClassAvgMedian set; ages print only
    // when students are not identified by student number.
    const bool classColumns = percent && IncludeClassAvgMedian == 1;
    const bool ages = IncludeAge == 1 && IdWithStudentNumber == 0;
    const QString absentWord = AbsentDescriptions[0];
    const QString lateWord = LateDescriptions[0];
    // Display 0 uses the bare absence term, 1 "% " plus it, and 2 "% " plus the present term; the
    // late heading only gains "% " in the percent displays.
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
    // ruleEnd is the right end of every horizontal rule and the x of the right frame line.
    const double ruleEnd = p.Width() - (RightMargin - RightBorderInset);

    BlockTop = PrintY + 200;
    // The age slot at the right end of the name column, measured in the heading's font.
    const double ageWidth = (IncludeAge == 1 || IdWithStudentNumber > 0) ? Width(QStringLiteral("8888888888")) : 0;
    const double ageLeft = LeftMargin + NameColumnWidth - ageWidth;

    SetFont(10, true);
    const double lineHeight = p.TextHeight(QStringLiteral("M"));
    // PrintColumns holds y values here: the first heading line, the second one line lower, and the
    // rows' top one line plus 40 twips below that.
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
    ColumnGap = groups == 0 ? 0 : int32_t(vb::Int((DataAreaWidth - Width(measure)) / groups));
    ColumnGap = std::min(ColumnGap, int32_t(400));

    // ColumnLeft[1] is the result column, and in Percent the width of "Student" stands for its
    // room.
    ColumnLeft[1] = Whole(FirstDataColumnX + Width(QStringLiteral("M")));
    if (percent) {
        if (classColumns) {
            ColumnLeft[2] = Whole(ColumnLeft[1] + Width(QStringLiteral("Student")) + ColumnGap);
            ColumnLeft[3] = Whole(ColumnLeft[2] + Width(classWord) + ColumnGap);
            ColumnLeft[4] = Whole(ColumnLeft[3] + Width(QStringLiteral("Average")) + ColumnGap);
        } else {
            ColumnLeft[4] = Whole(ColumnLeft[1] + Width(QStringLiteral("Student")) + ColumnGap);
        }
    } else {
        // In GRADE and Mode column 3 is the result column too, so the centring below finds the
        // result there.
        ColumnLeft[3] = ColumnLeft[1];
        ColumnLeft[4] = Whole(ColumnLeft[3] + Width(resultHeading) + ColumnGap);
    }
    if (IncludeMissing == 1) {
        // Column 5 is the Zero! column after the "Voidel   " part of the heading, and column 7 is
        // the lates after the absence heading and its two spaces, so each value falls under its
        // own word.
        ColumnLeft[5] = Whole(ColumnLeft[4] + Width(QStringLiteral("Voidel   ")));
        ColumnLeft[6] = Whole(ColumnLeft[5] + Width(zeroWord) + ColumnGap);
    } else {
        ColumnLeft[6] = ColumnLeft[4];
    }
    ColumnLeft[7] = Whole(ColumnLeft[6] + Width(absentHeading + QStringLiteral("  ")));
    // Result, class and difference values are right-aligned 648 twips from their column's left
    // edge.
    for (int i = 1; i <= 3; ++i)
        ColumnRight[i] = int16_t(ColumnLeft[i] + 648);

    p.DrawWidth = ThickLineWidth;
    // Thick rules go above the headings and under them.
    Rule(LeftMargin, BlockTop, ruleEnd, BlockTop);
    Rule(LeftMargin, PrintColumns[2], ruleEnd, PrintColumns[2]);

    // ---- the headings
    SetFont(12, true);
    PrintAt(LeftMargin + vb::Int((NameColumnWidth - Width(QStringLiteral("SUMMARY"))) / 2), PrintColumns[0],
            QStringLiteral("SUMMARY"));
    if (ages) {
        SetFont(8, false);
        const QString heading = QStringLiteral("Age  (Avg.)");
        PrintAt(ageLeft + (ageWidth - Width(heading)) / 2, PrintColumns[0] + 60, heading);
        const QString average = u'(' + QString::number(AverageAgeYears) + QStringLiteral("y  ") +
                                vb::Format(AverageAgeMonths, QStringLiteral("#0.0")) + QStringLiteral("m)");
        PrintAt(ageLeft + (ageWidth - Width(average)) / 2, PrintColumns[1] + 40, average);
    }
    SetFont(10, true);
    PrintAt(ColumnLeft[1], PrintColumns[1], resultHeading);
    if (classColumns) {
        PrintAt(ColumnLeft[2], PrintColumns[0], classWord);
        PrintAt(ColumnLeft[2], PrintColumns[1], QStringLiteral("Avg. (%)"));
        PrintAt(ColumnLeft[3], PrintColumns[0], QStringLiteral("± Class"));
        PrintAt(ColumnLeft[3], PrintColumns[1], QStringLiteral("Avg. (%)"));
    }
    if (IncludeMissing == 1) {
        // "Missing of: n" is centred over the Voidel and Zero! headings, n being the number of
        // selected entries.
        const QString over = QStringLiteral("Missing of: ") + QString::number(SelectedEntryCount);
        PrintAt(ColumnLeft[4] + vb::Int((Width(missingHeading) - Width(over)) / 2), PrintColumns[0], over);
        PrintAt(ColumnLeft[4], PrintColumns[1], missingHeading);
    }
    if (IncludeAttendance == 1) {
        const QString over = QStringLiteral("Attendance");
        PrintAt(ColumnLeft[6] + vb::Int((Width(attendanceHeading) - Width(over)) / 2), PrintColumns[0], over);
        PrintAt(ColumnLeft[6], PrintColumns[1], attendanceHeading);
    }

    // ---- the students of the page
    TableFontSize = 10;
    SetFont(TableFontSize, false);
    p.CurrentY = PrintY + 40;
    const QString widest = QStringLiteral("88.   ");
    const double nameRoom = NameColumnWidth - ageWidth;
    const QString note = QStringLiteral("NOTE: 'Voidel' entries are NOT included in mark calculations - CALCULATION METHOD: ") +
                         CalcMethodCaption;
    // rowsBottom, computed with the note's text, is how low the rows may go on this page.
    const double rowsBottom = EVC_RowsBottom(note);
    const double rowHeight = p.TextHeight(QStringLiteral("M"));
    for (int pos = first; pos <= last; ++pos) {
        // The page holds the rows that fit; the others go on on the next page.
        if (pos > first && !print_drawing::RowFits(p.CurrentY, rowHeight, rowsBottom)) {
            last = int16_t(pos - 1);
            break;
        }
        // EvcCurrentStudent is reset before the call, so the student read after it comes from this
        // position or is 0.
        EvcCurrentStudent = 0;
        EVC_StudentPrintName(int16_t(pos));
        const int16_t s = EvcCurrentStudent;
        // A non-member prints nothing, not even its position number, and does not move the row
        // down.
        if (!IsSetMember(s))
            continue;
        const double y = p.CurrentY;
        const QString number = QString::number(pos);
        // The position number is right-aligned within the width of "88".
        PrintAt(LeftMargin + NumberIndent + Width(QStringLiteral("88")) - Width(number), y, number + QStringLiteral(". "));

        // A real name too wide for its column keeps the first initial and shrinks to 8 points
        // at most; code names and student numbers print as they are.
        NameFontSize = TableFontSize;
        QString name = StudentDisplayNameText;
        const double nameEnd = LeftMargin + nameRoom - print_drawing::TextGap;
        // The name is shortened only when it and a number's room fill the name room, or when it
        // would run past nameEnd from where the number left off.
        if (ClassReportIdentify == 0 && (Width(widest + name) >= nameRoom || p.CurrentX + Width(name) > nameEnd)) {
            name = StudentLastNames[s] + QStringLiteral(", ") + StudentFirstNames[s].left(1) + u'.';
            // The font drops one point at a time, down to 8, while the name still fills the room.
            while (Width(widest + name) >= nameRoom && NameFontSize > 8) {
                --NameFontSize;
                p.FontSize = NameFontSize;
            }
            // Still reaching the end of its room (the name column's rule, or the ages beside it),
            // it shrinks on, down to 6 points.
            while (NameFontSize > 6 && p.CurrentX + Width(name) > nameEnd) {
                --NameFontSize;
                p.FontSize = NameFontSize;
            }
        }
        {
            // Too wide even so, it is cut.
            const vb::TextSourceScope source(StudentDisplayNameText);
            const double x = p.CurrentX;
            // Each point below the table size lowers the name by 20 twips (a point is 20 twips),
            // so from 10 to 8 points it moves down 40; PrintInWidth cuts whatever still passes
            // nameEnd.
            print_drawing::PrintInWidth(name, x, y + (TableFontSize - NameFontSize) * 20, nameEnd - x);
        }
        // The row's y is restored because printing the name moves the print position.
        p.CurrentY = y;

        if (ages) {
            SetFont(8, false);
            const QString age = AgeText(StudentAgeYears[s], StudentAgeMonths[s]);
            PrintAt(ageLeft + (ageWidth - Width(age)) / 2, y + 20, age);
        }
        // Student numbers print only when IdWithStudentNumber is above 1, right-aligned in the age
        // slot with two spaces of margin.
        if (IdWithStudentNumber > 1) {
            SetFont(8, false);
            PrintAt(ageLeft + ageWidth - Width(StudentNumbers[s] + QStringLiteral("  ")), y + 20, StudentNumbers[s]);
        }
        SetFont(TableFontSize, false);

        // The overall result.
        auto centred = [&](const QString &heading, const QString &text) {
            // The text is centred under the heading that begins at ColumnLeft[3], which in GRADE
            // and Mode is the result column.
            PrintAt(ColumnLeft[3] + (Width(heading) - Width(text)) / 2, y, text);
        };
        // A class mean above zero is the has-a-result test, as on screen.
        if (CategoryClassMeans[s] > 0) {
            const float result = StudentResults[s];
            const QString shown = ResultCell(result, StudentModeLevels[s], EvcResultFormat);
            if (EvcResultFormat == 1) {
                centred(ReportLevelCaption, shown);
            } else if (EvcResultFormat == 2) {
                centred(QStringLiteral("Mode"), shown);
            } else {
                // In Percent the result prints bold and right-aligned; bold is turned off again
                // before the class values.
                const double x = ColumnRight[1] - Width(shown);
                p.FontBold = true;
                PrintAt(x, y, shown);
                p.FontBold = false;
                if (classColumns) {
                    const float mean = StudentClassMeans[s];
                    const QString meanText = FormatResult(mean);
                    PrintAt(ColumnRight[2] - Width(meanText), y, meanText);
                    // ResultDifference leaves the student-minus-class difference in
                    // DifferenceValue.
                    ResultDifference(result, result, mean);
                    const QString difference = FormatResult(DifferenceValue);
                    PrintAt(ColumnRight[3] - Width(difference), y, difference);
                }
            }
        } else if (EvcResultFormat == 1) {
            // The centring measures "Voidl" but prints " Voidl" with a leading space.
            PrintAt(ColumnLeft[3] + (Width(ReportLevelCaption) - Width(QStringLiteral("Voidl"))) / 2, y,
                    QStringLiteral(" Voidl"));
        } else if (EvcResultFormat == 2) {
            PrintAt(ColumnLeft[3] + (Width(QStringLiteral("Mode")) - Width(QStringLiteral("Voidl"))) / 2, y,
                    QStringLiteral(" Voidl"));
        } else {
            // In Percent a student without a result shows " Voidel", and the class columns show
            // dashes, the difference's dashes centred under "Avg. (%)".
            PrintAt(ColumnLeft[1], y, QStringLiteral(" Voidel"));
            if (classColumns) {
                const QString none = QStringLiteral("-----");
                PrintAt(ColumnLeft[2], y, none);
                PrintAt(ColumnLeft[3] + vb::Int((Width(QStringLiteral("Avg. (%)")) - Width(none)) / 2), y, none);
            }
        }

        if (IncludeMissing == 1) {
            const int16_t voidel = VoidelCounts[s];
            // With 12 entries selected, a Voidel count of 12 prints "ALL", 3 prints "3", and 0
            // prints dashes; the value is centred under the word "Voidel" without its trailing
            // spaces.
            const QString missing = voidel == 0                    ? QStringLiteral("-----")
                                    : voidel == SelectedEntryCount ? QStringLiteral("ALL")
                                                                   : QString::number(voidel);
            PrintAt(ColumnLeft[4] + vb::Int((Width(QStringLiteral("Voidel")) - Width(missing)) / 2), y, missing);
            const QString zeros = ZeroCounts[s] == 0 ? QStringLiteral("-----") : QString::number(ZeroCounts[s]);
            PrintAt(ColumnLeft[5] + vb::Int((Width(zeroWord) - Width(zeros)) / 2), y, zeros);
        }

        if (IncludeAttendance == 1) {
            const float absent = AttendanceTally(0, 0, s), late = AttendanceTally(1, 0, s), days = AttendanceTally(2, 0, s);
            // A value, then in the percent displays its count and days small and lower.
            auto value = [&](int column, const QString &heading, const QString &text, const QString &ratio) {
                // Empty text prints nothing, so zero counts and percents leave the cell blank.
                if (text.isEmpty())
                    return;
                if (AttendanceDisplay == 0) {
                    PrintAt(ColumnLeft[column] + vb::Int((Width(heading) - Width(text)) / 2), y, text);
                    return;
                }
                // Percents print at the column's left, and then the ratio prints 5 points smaller
                // and 80 twips lower; the font size and y are restored for the next value.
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
                // A percent is blank when it reads "0" or when no days were counted; in display 2
                // the absence column shows presence, days minus absences.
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
        // Position numbers count every list position, non-members included, so the thin rules fall
        // after positions 5, 10, 15 and so on; the set's last position gets the thick closing
        // rule.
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
    SetFont(8, false);
    // The note starts clear of the table's closing rule.
    print_drawing::PrintEndingAt(p.Width() - RightMargin, print_drawing::BelowRule(PrintY, ThickLineWidth), note, true);
    p.DrawWidth = ThickLineWidth;
    // The frame runs from BlockTop down to the last row: the right edge, the left edge, the name
    // column's line and the bottom rule.
    Rule(ruleEnd, BlockTop, ruleEnd, PrintY);
    Rule(LeftMargin, BlockTop, LeftMargin, PrintY);
    Rule(LeftMargin + NameColumnWidth, BlockTop, LeftMargin + NameColumnWidth, PrintY);
    Rule(LeftMargin, PrintY, ruleEnd, PrintY);
}

} // namespace QZ07_98
