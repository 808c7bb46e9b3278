// The mark-set blocks of a printed combined student report: per included set a framed block with
// the set's description and the student's result, the comparison with the class and the set's
// share of the combined result, the set's calculation method, and one row per category under up
// to four result columns, which are laid out afresh on every page.
#include "evaluation/combined/frmEVA.h"
#include "evaluation/combined/student_report_drawing.h"

#include "core/calc/across_sets.h"
#include "core/calc/calculation.h"
#include "core/level_tables.h"
#include "core/program_config.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "platform/printer.h"
#include "platform/runtime.h"

#include <algorithm>
#include <cmath>

namespace QZ07_98 {

int16_t frmEVA::ResultColumnCount = 0;
QString frmEVA::ResultColumnHeadings[13];
QString frmEVA::ResultColumnMarkers[13];
QString frmEVA::ResultColumnSamples[13];
int16_t frmEVA::ResultColumnLefts[13] = {};
int16_t frmEVA::ResultColumnEdges[13] = {};
int16_t frmEVA::ResultColumnGap = 0;

using namespace student_report_drawing;

namespace {

const QString ShareMarker = QStringLiteral("X%*X");
const QString Voidl = QStringLiteral("Voidl");
constexpr int MaxResultGap = 770;

QString Level(float percent)
{
    PercentToLevel(percent);
    return LevelCodeResult;
}

// A mode level as its code, or as the middle of its range with "Mode as %".
QString ModeText(int level, const QString &format, const QString &percentSign)
{
    level = std::clamp(level, 0, LevelRowTop);
    if (ShowModeAsPercent == 1) {
        ModeLevelValue(level, 1);
        return vb::Format(ModePercent, format) + percentSign;
    }
    return ModeLevelCodes[level];
}

} // namespace

void frmEVA::LayoutResultColumns()
{
    struct Column {
        QString heading, marker, sample, valueSample;
    };
    QList<Column> columns;
    const QString average = QStringLiteral("Average");
    if (DisplayFormat != 2)
        columns.append({QStringLiteral("% of"), ShareMarker, QStringLiteral("MMMM"), QStringLiteral("88.8")});
    columns.append({QStringLiteral("Student"), average, QStringLiteral("Student"), ResultNumberFormat});
    if (IncludeClassAverage == 1)
        columns.append({QStringLiteral("Class"), average, average, ResultNumberFormat});
    if (IncludeClassAverage == 1 && DisplayFormat == 0)
        columns.append({QStringLiteral("\u00b1 Class"), average, average, ResultNumberFormat});

    SetFont(10, true);
    ResultColumnCount = int16_t(columns.size());
    QString samples;
    for (const Column &c : columns)
        samples += c.sample;
    ResultColumnGap = 0;
    if (ResultColumnCount > 1)
        ResultColumnGap = int16_t(std::min<double>(
            std::floor((DataAreaWidth - Width(samples)) / (ResultColumnCount - 1)), MaxResultGap));
    for (int c = 1; c <= ResultColumnCount; ++c) {
        const Column &col = columns[c - 1];
        ResultColumnHeadings[c] = col.heading;
        ResultColumnMarkers[c] = col.marker;
        ResultColumnSamples[c] = col.sample;
        ResultColumnLefts[c] = c == 1 ? DataAreaLeft
                                      : Whole(Width(ResultColumnSamples[c - 1]) + ResultColumnLefts[c - 1] +
                                              ResultColumnGap);
        // A value as wide as its sample ends here, centred under the heading's sample.
        ResultColumnEdges[c] =
            int16_t(ResultColumnLefts[c] + Whole(Width(col.sample) / 2 + Width(col.valueSample) / 2));
    }
}

void frmEVA::PrintStudentMarkSets(int16_t &set)
{
    vb::PrinterDevice &p = P();
    const int s = std::clamp<int>(CurrentStudentIndex, 0, MaxStudents);
    const int m = std::clamp<int>(set, 0, MaxMarkSets);
    const double left = PrintLeftMargin;
    const double width = NameColumnWidth;
    const double right = FrameRight();
    const int16_t method = AcrossSetsMethods[m];
    const bool mode = DisplayFormat == 2;
    const QString trimmed = vb::Trim(ResultNumberFormat);
    const float result = ResultInSet(s, m);
    const float mean = ClassMeanInSet(s, m);

    const int top = BlockBottom + 200;
    BlockTop = int16_t(top);
    SetFont(10, true);
    const double lineHeight = p.TextHeight(QStringLiteral("M"));
    const int row0 = Whole(top + 40);
    const int row1 = Whole(top + lineHeight + 40);
    const int row2 = Whole(row1 + lineHeight + 40);
    BlockBottom = int16_t(row2);
    const int step = Whole(lineHeight);
    if (PrintColumns.size() < 3)
        PrintColumns.resize(21);
    PrintColumns[0] = row0;
    PrintColumns[1] = row1;
    PrintColumns[2] = row2;

    // The student's result in the set.
    QString value;
    if (mean == 0)
        value = Voidl;
    else if (result < 0.01f)
        value = ZeroMarkText;
    else if (DisplayFormat == 1)
        value = Level(result);
    else if (mode)
        value = ModeText(AcrossSetsModeLevels[m * StudentStride + s], trimmed, QStringLiteral("%"));
    else
        value = vb::Format(result, trimmed) + u'%';

    // The class's figure: the mean matched to the student, or in levels the set's own class value.
    QString classText;
    if (!mode) {
        if (DisplayFormat == 1)
            classText = Level(ClassMeanInSet(0, m));
        else
            classText = mean < 0.1f ? QStringLiteral("<0.1%") : vb::Format(mean, trimmed) + u'%';
        if (method == 1)
            classText = QStringLiteral("Class Median: ") + classText;
        else if (method == 0 || method == 3 || method == 4)
            classText = QStringLiteral("Class Avg.: ") + classText;
    }

    // The set's share of the student's combined result.
    const float weightTotal = AcrossSetsWeightTotals[s];
    QString share;
    if (mean <= 0 || weightTotal <= 0)
        share = QStringLiteral("n/a");
    else if (weightTotal < 0.1f)
        share = QStringLiteral("<0.1%");
    else
        share = vb::Format(AcrossSetsSetWeights.value(m) / weightTotal * 100, QStringLiteral("##0.0")) + u'%';
    share = QStringLiteral("% of Combined: ") + share;

    QString methodWord;
    if (mode)
        methodWord = ShowModeAsPercent == 1 ? QStringLiteral("Mode (%)") : QStringLiteral("Mode");
    else if (method == 0)
        methodWord = QStringLiteral("Average");
    else if (method == 1 || method == 4)
        methodWord = QStringLiteral("Median");
    else if (method == 3)
        methodWord = QStringLiteral("Mode (%)");

    // First line: the description, and the result ending one blank short of the divider; a
    // result too wide for the column is printed smaller. The description keeps to the room left
    // of the result, shrunk and then cut when it is wider.
    SetFont(14, true);
    for (double smaller : {12.0, 10.0, 8.0}) {
        if (Width(value) <= width)
            break;
        p.FontSize = smaller;
    }
    const double valueLeft = left + width - Width(value + u' ');
    print_drawing::PrintInWidth(QStringLiteral(" ") + SetInfoField(2, m), left, row0,
                                valueLeft - print_drawing::TextGap - left);
    PrintAt(valueLeft, row0, value, true);

    // Second line: the class figure and the share, centred under the first.
    if ((result > 0 || mean > 0) && !mode) {
        QString second = IncludeClassAverage == 1 ? classText : QString();
        if (!second.isEmpty() && IncludeOverallMark == 1)
            second += QStringLiteral("  -  ");
        if (IncludeOverallMark == 1)
            second += share;
        if (!second.isEmpty()) {
            SetFont(8, false);
            p.CurrentX = left + std::floor((width - Width(second)) / 2);
            p.Print(second, true);
        }
    }

    // Column headings: the share column names the set, the first other column the method; the
    // class columns compare with the class average (the median for a Median set).
    SetFont(10, true);
    for (int c = 1; c <= ResultColumnCount; ++c) {
        PrintAt(ResultColumnLefts[c], row0, ResultColumnHeadings[c]);
        if (ResultColumnMarkers[c] == ShareMarker) {
            PrintAt(ResultColumnLefts[c], row1, SetInfoField(1, m));
        } else {
            PrintAt(ResultColumnLefts[c], row1, methodWord);
            if (method != 1)
                methodWord = QStringLiteral("Average");
        }
    }

    // The calculation method in small print at the right end, its caption centred under the label.
    SetFont(6, true);
    const QString label = QStringLiteral("Calc. Method     ");
    const double labelX = right - Width(label);
    PrintAt(labelX, row0, label, true);
    QString caption = QStringLiteral("Mode");
    if (!mode) {
        CalcMethodName(method, AcrossSetsWeightings[m]);
        caption = CalcMethodShortCaption;
    }
    p.CurrentX = Whole(labelX) + Width(QStringLiteral("Calc. Method")) / 2 - Width(caption) / 2;
    p.Print(caption, true);

    // One row per category.
    const QString &format = ResultNumberFormat;
    const bool centred = DisplayFormat == 1 || mode;
    const int rows = std::clamp<int>(AcrossSetsLastSlot[m], 0, MaxCategories);
    double y = row2 + 40;
    for (int k = 1; k <= rows; ++k) {
        const int at = k * AcrossSlotStride + m * StudentStride + s;
        const float r = AcrossSetsCategoryResults[at];
        const float h = AcrossSetsCategoryShares[at];
        const float cm = AcrossSetsCategoryClassMeans[at];
        const bool empty = r == 0 && h == 0;
        const QString name = AcrossSetsCategoryNames[k * MarkSetStride + m];
        SetFont(10, false);
        PrintAt(left + std::floor((width - Width(name)) / 2), y, name);

        for (int c = 1; c <= ResultColumnCount; ++c) {
            const QString &heading = ResultColumnHeadings[c];
            QString text;
            bool bold = false;
            if (ResultColumnMarkers[c] == ShareMarker) {
                if (vb::UCase(name) == QStringLiteral("BONUS"))
                    text = QStringLiteral("n/a  ");
                else if (empty)
                    text = QStringLiteral("-----  ");
                else if (AcrossSetsWeightings[m] == 2 || method == 1)
                    text = QStringLiteral("n/a  ");
                else if (h < 0.1f)
                    text = QStringLiteral("<0.1  ");
                else
                    text = vb::Format(h, QStringLiteral("##0.0"));
            } else if (heading == QStringLiteral("Student")) {
                bold = true;
                if (empty)
                    text = Voidl;
                else if (r < 0.01f && h > 0)
                    text = ZeroMarkText;
                else if (DisplayFormat == 1)
                    text = Level(r);
                else if (mode)
                    text = ModeText(AcrossSetsCategoryModeLevels[at], format, QString());
                else
                    text = vb::Format(r, format);
            } else if (heading == QStringLiteral("Class")) {
                if (empty)
                    text = QStringLiteral("-----");
                else if (DisplayFormat == 1)
                    text = Level(cm);
                else
                    text = vb::Format(cm, format);
            } else {
                if (empty) {
                    text = QStringLiteral("-----");
                } else {
                    ResultDifference(r, r, cm);
                    text = vb::Format(DifferenceValue, format);
                }
            }
            SetFont(10, bold);
            double x = ResultColumnEdges[c] - Width(text);
            // Levels stand centred where a right-aligned Zero! text would stand.
            if (centred && (heading == QStringLiteral("Student") || heading == QStringLiteral("Class")) &&
                text != ZeroMarkText && text != Voidl)
                x = ResultColumnEdges[c] - (Width(ZeroMarkText) + Width(text)) / 2;
            PrintAt(x, y, text);
        }

        y += step;
        BlockBottom = Whole(y);
        if (k == rows)
            Rule(left, y, right, y, ThickLineWidth);
        else if (k % 5 == 0)
            Rule(left, y, right, y, 1);
    }

    // The frame, with the rule under the headings and the divider of the name column.
    const int bottom = BlockBottom;
    Rule(right, top, right, bottom, ThickLineWidth);
    Rule(left, top, right, top, ThickLineWidth);
    Rule(left, row2, right, row2, ThickLineWidth);
    Rule(left, top, left, bottom, ThickLineWidth);
    Rule(left + width, top, left + width, bottom, ThickLineWidth);
    SetFont(10, false);
    LinesUsed = int16_t(LinesUsed + rows + 3);
}

} // namespace QZ07_98
