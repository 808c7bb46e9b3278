// The header box that opens every page of a printed student report: the school banner above it,
// the title, mark set, class and date on the left, the student's name and identification with
// the overall result, grade or mode on the right, and a strip of figures along its bottom (term
// and category, class average, median or average age, attendance, Voidel and Zero! counts).
// Also the rank and identification texts, which the web, e-mail and service writers use too.
#include "evaluation/student/frmEVI.h"
#include "evaluation/report_heading_name.h"

#include "core/calc/calc_results.h"
#include "core/class_tables.h"
#include "core/course_codes.h"
#include "core/dates.h"
#include "core/level_tables.h"
#include "core/markset_tables.h"
#include "core/program_config.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "ui/print_drawing.h"
#include "platform/printer.h"
#include "platform/runtime.h"

#include <algorithm>
#include <cmath>

namespace QZ07_98 {

using print_drawing::Font;
using print_drawing::LineHeight;
using print_drawing::PrintAt;
using print_drawing::Whole;
using print_drawing::Width;

namespace {

// Prints a text with its middle at x.
void PrintCentredOn(double x, double y, const QString &text) { PrintAt(x - Width(text) / 2, y, text); }

// `part` after the text, joined with " - " when the text is not empty (even when the part is).
void JoinPart(QString &text, const QString &part)
{
    text = text.isEmpty() ? part : text + QStringLiteral(" - ") + part;
}

} // namespace

QString ReportMethodWord()
{
    QString word;
    switch (CalcMethod) {
    case 0:
        word = QStringLiteral("Average");
        break;
    case 1:
        word = QStringLiteral("Median");
        break;
    case 3:
        return QStringLiteral("Blended Modes");
    case 4:
        return QStringLiteral("Blended Medians");
    default:
        return QString();
    }
    return WeightingMethod < 2 ? QStringLiteral("Wt. ") + word : word;
}

void frmEVI::eviRankMsg()
{
    const int s = EviStudent;
    if (s < 1 || s >= StudentStride || CategoryWeightSums[s] <= 0) {
        MessageText.clear();
        return;
    }
    MessageText = QZ07_98::eviRankMsg(StudentRanks[s], EviRankedCount);
}

void frmEVI::ConstructXID()
{
    const int s = std::clamp<int>(EviStudent, 0, StudentStride - 1);
    QString text;
    const int ids = IdExtras();
    if (ids == 1 || ids == 3)
        text = StudentHomeForms[s];
    if (ids == 2 || ids == 3)
        JoinPart(text, StudentNumbers[s]);
    if (CourseCodeInId() == 1) {
        const int set = CurrentMarkSet >= 0 && CurrentMarkSet < MarkSetStride ? CurrentMarkSet : 0;
        QString code = CourseCodes[set * StudentStride + s];
        if (code.isEmpty())
            code = CourseCodes[set * StudentStride];
        if (code.isEmpty())
            code = ImportCondition3.toUpper();
        if (code.isEmpty() && MarkSetCourseCode.size() > 1)
            code = MarkSetCourseCode.toUpper();
        JoinPart(text, code);
    }
    if (Age() == 1 && AverageAgeYears > 0) {
        const QString age = StudentAgeYears[s] != 0
                                ? QString::number(StudentAgeYears[s]) + QStringLiteral("y ") +
                                      vb::Format(StudentAgeMonths[s], QStringLiteral("#0.0")) + QStringLiteral("m")
                                : QStringLiteral("Age: n/a");
        JoinPart(text, age);
    }
    StudentIdLine = text.isEmpty() ? QString() : QStringLiteral("   (") + text + QStringLiteral(")");
}

void frmEVI::PrintReportHeading()
{
    vb::PrinterDevice &p = vb::Printer();
    StudentReportLayout &L = ReportLayout;
    std::fill(std::begin(L.BlockColumnX), std::end(L.BlockColumnX), int16_t(0));
    std::fill(std::begin(L.BlockValueX), std::end(L.BlockValueX), int16_t(0));
    if (PrintColumns.size() < 3)
        PrintColumns.resize(21);
    const int s = std::clamp<int>(EviStudent, 0, StudentStride - 1);
    const double pageWidth = p.Width();
    const double boxRight = pageWidth - (L.GapWide - L.GapNarrow);
    const double bannerRight = pageWidth - L.GapWide;
    const bool mini = Mini() == 1;
    const bool miniBanner = mini && SchoolBanner() == 1;

    // The school banner above the box, on full reports.
    if (SchoolBanner() == 1 && !mini) {
        const double top = L.PrintY;
        const double bannerLine = print_drawing::PrintSchoolBanner(
            SchoolName, ClassTeacher, QStringLiteral("  ") + SchoolPhone, L.LeftMargin, bannerRight, top, 10);
        L.PrintY = Whole(top + bannerLine + 100);
    }

    PrintColumns[0] = L.PrintY + 40;
    L.NextY = Whole(L.PrintY + 1036.8);

    const int frameWidth = ThickLineWidth + 3;
    if (!mini) {
        // Just under the box, clear of the ink of its bottom edge.
        Font(8, false);
        const QString page = QStringLiteral("Page: ") + QString::number(PageNumber) + QStringLiteral(" of ") +
                             QString::number(EviPagesPerStudent);
        PrintAt(boxRight - Width(page), L.NextY + std::ceil(frameWidth * vb::TwipsPerDevicePixel / 2), page);
    }

    p.DrawWidth = frameWidth;
    p.Line(L.LeftMargin, L.PrintY, boxRight, L.NextY, vb::LineForm::Box);
    p.Line(L.LeftMargin + L.NameColumnWidth, L.PrintY, L.LeftMargin + L.NameColumnWidth, L.NextY);

    // The left compartment, each line centred in the name column.
    auto centredLine = [&](const QString &text) {
        p.CurrentX = L.LeftMargin + std::floor((L.NameColumnWidth - Width(text)) / 2);
        p.Print(text);
    };
    p.CurrentY = PrintColumns[0];
    // A line of the name column too wide to stay clear of the column's rules shrinks, then wraps
    // onto the lines of its own room and is cut there, so that it never reaches the next line.
    const double columnLeft = L.LeftMargin + print_drawing::TextGap;
    const double columnRoom = L.NameColumnWidth - 2 * print_drawing::TextGap;
    auto fittedLine = [&](const QString &text, double lines, double smallest = 6) {
        p.CurrentY = print_drawing::PrintInBox(text, columnLeft, p.CurrentY, columnRoom, lines * LineHeight(),
                                               print_drawing::Align::Centre, smallest);
    };
    if (miniBanner) {
        Font(8, true);
        fittedLine(SchoolName, 1);
        // The teacher's name is cut before the phone number, which is of no use in part.
        Font(4, true);
        p.CurrentY = print_drawing::PrintInBoxKeepingEnd(ClassTeacher, QStringLiteral("  -  ") + SchoolPhone, columnLeft,
                                                         p.CurrentY, columnRoom, LineHeight(),
                                                         print_drawing::Align::Centre, 4);
    }
    Font(14, true);
    centredLine(StudentReportTitle);
    if (miniBanner) {
        Font(10, true);
    } else if (Width(CurrentSetDescription + QStringLiteral("MM")) > L.NameColumnWidth) {
        Font(12, true);
    }
    if (Width(CurrentSetDescription) < columnRoom)
        centredLine(CurrentSetDescription);
    else
        fittedLine(CurrentSetDescription, 1);
    const double descriptionBottom = p.CurrentY;
    FormatToday(DateFormat);
    const QString dated = QStringLiteral(" - ") + FormattedDate;
    const QString classAndDate = ClassHeading + dated;
    const double dateSize = miniBanner ? 6 : 8;
    Font(miniBanner ? 6 : 10, miniBanner);
    p.CurrentY = L.NextY - LineHeight();
    Font(dateSize, miniBanner);
    // Too wide, a step smaller, but never under the 6 points below which no text is printed; a
    // line still too wide wraps below.
    if (Width(classAndDate) > L.NameColumnWidth)
        Font(std::max(6.0, dateSize - 2), miniBanner);
    if (Width(classAndDate) < columnRoom) {
        centredLine(classAndDate);
    } else {
        // Still too wide at the smaller size: it wraps there onto the lines between the mark set
        // and the box's bottom rule, its last line where the single line would stand; a cut cuts
        // the heading and keeps the date whole.
        const vb::TextSourceScope source(classAndDate);
        const double bottom = p.CurrentY + LineHeight();
        const QStringList lines = print_drawing::FitInBoxKeepingEnd(ClassHeading, dated, columnRoom,
                                                                    L.NextY - 20 - descriptionBottom, p.FontSize);
        p.CurrentY = std::max(descriptionBottom, bottom - lines.size() * LineHeight());
        for (const QString &line : lines)
            centredLine(line);
    }

    // The rows of the right compartment: the name row and the strip's two rows.
    Font(10, miniBanner);
    const double rowHeight = LineHeight();
    PrintColumns[2] = Whole(L.NextY - rowHeight - 40);
    PrintColumns[1] = Whole(PrintColumns[2] - rowHeight);
    const double row0 = PrintColumns[0];
    const double row1 = PrintColumns[1];
    // The small label under a 16-point result or grade: 160 twips above row 1, but never up into
    // the line of the large text above it.
    Font(16, true);
    const double labelY = std::max(row1 - 160, row0 + LineHeight());

    ConstructXID();
    Font(12, true);
    QString name = EviStudentName;
    if (Width(EviStudentName + StudentIdLine) > L.UsableWidth - Width(QStringLiteral("888.8%")))
        name = StudentLastNames[s] + QStringLiteral(", ") + StudentFirstNames[s].left(1) + QStringLiteral(".");
    // The overall result and the grade or mode, at the right end of the name row.
    Font(16, true);
    L.BlockValueX[10] = Whole(L.UsableWidth + L.TableLeft - Width(QStringLiteral("88")));
    L.BlockValueX[9] = Whole(L.BlockValueX[10] - Width(QStringLiteral("8888% ")));
    const bool gradeOrMode = HeadGrade() == 1 || HeadMode() == 1;
    const double resultX = gradeOrMode ? L.BlockValueX[9] : L.BlockValueX[10];

    // The name ends clear of the result, grade or mode beside it (else of the box's right
    // rule): a name too long for that room at 16 points shrinks, down to 6 points, and its
    // identification with it; then both are cut.
    double nameRight = boxRight - print_drawing::TextGap;
    if (HeadMarkPercent() == 1)
        nameRight = resultX - Width(lblEVIAvg100Val->text()) / 2 - print_drawing::TextGap;
    if (CategoryClassMeans[s] > 0 && gradeOrMode)
        nameRight = std::min(nameRight, L.BlockValueX[10] - Width(HeadGrade() == 1 ? lblEVISuggGradeVal->text()
                                                                                           : lblEVIModeVal->text()) / 2 -
                                             print_drawing::TextGap);
    PrintHeadingName(name, StudentIdLine, L.TableLeft, row0, nameRight);
    Font(16, true);
    if (HeadMarkPercent() == 1) {
        QString under = ReportMethodWord();
        if (HeadRank() == 1) {
            eviRankMsg();
            under = MessageText;
        }
        PrintCentredOn(resultX, row0, lblEVIAvg100Val->text());
        Font(6, true);
        PrintCentredOn(resultX, labelY, under);
    }
    if (CategoryClassMeans[s] > 0 && gradeOrMode) {
        QString large;
        QString label;
        if (HeadGrade() == 1) {
            large = lblEVISuggGradeVal->text();
            label = ReportLevelCaption;
        } else {
            large = lblEVIModeVal->text();
            label = WeightingMethod < 2 ? QStringLiteral("Wt. Mode") : QStringLiteral("Mode");
        }
        Font(16, true);
        PrintCentredOn(L.BlockValueX[10], row0, large);
        Font(6, false);
        PrintCentredOn(L.BlockValueX[10], labelY, label);
    }

    // The strip's columns, sized from sample texts at 10 point bold.
    Font(10, true);
    const int wordForm = CategoryWord == 1 ? 1 : 0;
    const QString categoryWord = WeightingNames[wordForm][0];
    const QString categoryFilter = cboEVICat->Text();
    const QString categoryLabel = categoryWord + QStringLiteral(": ") + categoryFilter;
    QString absenceSample = lblEVIAbsent->text() + QStringLiteral(" 88");
    if (AttendanceDisplay != 0)
        absenceSample += QStringLiteral("% (8/8)");
    const QString classAverage = lblEVICavgVal->text();
    const bool ageShown = HeadAverageAge() == 1 && AverageAgeYears > 0;
    double all = 0;
    double secondWidth = 0;
    if (ageShown) {
        all = Width(categoryWord + QStringLiteral(": Avg. Age: 88y 88.8m") + absenceSample +
                    QStringLiteral("Voidel: None") + categoryFilter);
        secondWidth = Width(QStringLiteral("Avg. Age: 88y 88.8m"));
    } else {
        all = Width(categoryWord + QStringLiteral(": Class Avg.:") + absenceSample + QStringLiteral("Voidel: None") +
                    categoryFilter + classAverage);
        secondWidth = Width(QStringLiteral("Class Avg.: ") + classAverage);
    }
    L.ColumnGap = int16_t(std::floor((L.UsableWidth - all) / 3));
    L.BlockColumnX[1] = L.TableLeft;
    L.BlockColumnX[2] = Whole(L.BlockColumnX[1] + L.ColumnGap + Width(categoryLabel));
    L.BlockColumnX[3] = Whole(L.BlockColumnX[2] + L.ColumnGap + secondWidth);
    L.BlockColumnX[4] = Whole(L.BlockColumnX[3] + L.ColumnGap + Width(absenceSample));
    const double row2 = row1 + LineHeight();

    const bool resultItem =
        HeadMode() == 1 || HeadMarkPercent() == 1 || HeadGrade() == 1 || CatSummaryMarkOnly() == 1;
    if (!mini || resultItem) {
        const QString term = BlockHeading + QStringLiteral(": ") + cboEVITerm->Text();
        PrintAt(L.BlockColumnX[1] + Width(categoryWord + u':') - Width(BlockHeading + u':'), row1, term, true);
        PrintAt(L.BlockColumnX[1], row2, categoryLabel);
    }

    // Column 2: the chosen class figures from row 1 down, colons under the colon of "Class Avg.:".
    const double colonX = L.BlockColumnX[2] + Width(QStringLiteral("Class Avg.:"));
    double y = row1;
    if (HeadClassAverage() == 1) {
        PrintAt(L.BlockColumnX[2], y, QStringLiteral("Class Avg.: ") + classAverage);
        y = row2;
    }
    if (HeadClassMedian() == 1) {
        PrintAt(colonX - Width(QStringLiteral("Median:")), y, QStringLiteral("Median: ") + lblMedianVal->text());
        y = row2;
    }
    if (ageShown) {
        PrintAt(colonX - Width(QStringLiteral("Avg. Age:")), y,
                QStringLiteral("Avg. Age: ") + QString::number(AverageAgeYears) + QStringLiteral("y ") +
                    vb::Format(AverageAgeMonths, QStringLiteral("#0.0")) + QStringLiteral("m"));
    }

    // Column 3: absences and lates, the label of lates ending where the label of absences ends.
    if (AttendanceLoaded == 1 && Attendance() == 1) {
        auto attendance = [&](double x, double rowY, const QString &label, const QString &value,
                              const QString &detail) {
            PrintAt(x, rowY, label + u' ' + value + u' ');
            if (AttendanceDisplay != 0) {
                Font(6, false);
                p.CurrentY = rowY + 60;
                p.Print(detail, false);
                Font(10, true);
            }
        };
        attendance(L.BlockColumnX[3], row1, lblEVIAbsent->text(), lblEVIAbsentVal->text(), EviAbsentRatioText);
        attendance(L.BlockColumnX[3] + Width(lblEVIAbsent->text()) - Width(lblEVILate->text()), row2,
                   lblEVILate->text(), lblEVILateVal->text(), EviLateRatioText);
    }

    // Column 4: the Voidel and Zero! counts, colons aligned.
    if (HeadMissing() == 1) {
        PrintAt(L.BlockColumnX[4], row1, QStringLiteral("Voidel: ") + lblEVIMissingNM->text());
        const QString zero = vb::Trim(ZeroMarkText);
        PrintAt(L.BlockColumnX[4] + Width(QStringLiteral("Voidel:")) - Width(zero + u':'), row2,
                zero + QStringLiteral(": ") + lblEVIMissingZ->text());
    }

    Font(10, false);
    p.DrawWidth = ThickLineWidth;
}

} // namespace QZ07_98
