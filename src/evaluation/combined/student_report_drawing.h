#pragma once
// Drawing steps of the printed combined student report on the current printer, in twips of the
// page: whole-twip positions, the font's size and weight, text placed by its top-left corner or
// by its right end, solid rules of a given width, and the right end of the report's frames. The
// combined class report takes its whole twips and fonts from here too.
#include "evaluation/combined/frmEVA.h"
#include "ui/print_drawing.h"
#include "platform/printer.h"

#include <QString>
#include <cmath>
#include <cstdint>

namespace QZ07_98::student_report_drawing {

using print_drawing::P;
using print_drawing::Whole;

inline void SetFont(double points, bool bold)
{
    P().FontSize = points;
    P().FontBold = bold;
}

using print_drawing::LineHeight;
using print_drawing::Width;

using print_drawing::PrintAt;
using print_drawing::PrintEndingAt;

// A solid line; the width stays in force for what follows.
inline void Rule(double x1, double y1, double x2, double y2, int width)
{
    P().DrawWidth = width;
    P().DrawStyle = vb::vbSolid;
    P().Line(x1, y1, x2, y2);
}

// The right end of the report's frames: the page width less the right margin plus the inset.
inline double FrameRight() { return P().Width() - (frmEVA::RightMargin - frmEVA::RuleOverhang); }

// Where a text starts to stand centred in the frame's left column, in the font in force.
inline double InLeftColumn(const QString &text)
{
    return frmEVA::PrintLeftMargin + std::floor((frmEVA::NameColumnWidth - Width(text)) / 2);
}

// The student's combined result as the page heading prints it: the Zero! text for a result
// below 0.01 beside a class mean, "Voidel" without any result, else in the window's format.
QString OverallResultText(int student);

} // namespace QZ07_98::student_report_drawing
