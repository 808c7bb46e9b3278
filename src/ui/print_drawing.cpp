// Headings, names and the school banner fitted into their room on the printed pages: shrunk, then
// wrapped, never cut.
#include "ui/print_drawing.h"

#include <algorithm>
#include <cmath>

namespace QZ07_98::print_drawing {

namespace {

// The text in lines no wider than `width` in the font in force: words kept whole on a line while
// they fit, a word too wide for any line cut between characters.
QStringList Wrapped(const QString &text, double width)
{
    QStringList lines;
    QString line;
    for (const QString &word : text.split(u' ', Qt::SkipEmptyParts)) {
        const QString joined = line.isEmpty() ? word : line + u' ' + word;
        if (Width(joined) < width) {
            line = joined;
            continue;
        }
        if (!line.isEmpty())
            lines << line;
        line = word;
        // A word that no line holds goes over several, as many characters to each as fit.
        while (Width(line) >= width && line.size() > 1) {
            qsizetype n = 1;
            while (n < line.size() && Width(line.left(n + 1)) < width)
                ++n;
            lines << line.left(n);
            line = line.mid(n);
        }
    }
    if (!line.isEmpty() || lines.isEmpty())
        lines << line;
    return lines;
}

} // namespace

QStringList FitHeading(const QString &text, double width, double points, bool bold, double smallest)
{
    double size = points;
    Font(size, bold);
    while (Width(text) >= width && size - 1 >= smallest) {
        size -= 1;
        Font(size, bold);
    }
    if (Width(text) < width)
        return {text};
    return Wrapped(text, width);
}

void FitRowName(const QString &name, double width)
{
    if (FitHeading(name, width, vb::Printer().FontSize, vb::Printer().FontBold, 6).size() > 1)
        Font(6, false);
}

double HeadingNameSize(const QString &name, const QString &id, double x, double end, double points)
{
    vb::PrinterDevice &p = vb::Printer();
    const double before = p.FontSize;
    const bool bold = p.FontBold;
    const auto width = [&](double size) {
        Font(std::min(size, 8.0), true);
        const double idWidth = Width(id);
        Font(size, true);
        return Width(name) + idWidth;
    };
    double size = points;
    while (size > 6 && x + width(size) > end)
        size -= 1;
    Font(before, bold);
    return size;
}

void PrintNameShrinking(const QString &last, const QString &rest, double end)
{
    vb::PrinterDevice &p = vb::Printer();
    const double size = p.FontSize;
    const bool bold = p.FontBold;
    QString cut = last;
    const auto text = [&] { return cut.size() < last.size() ? cut + QChar(0x2026) + rest : cut + rest; };
    FitRowName(text(), end - p.CurrentX);
    while (cut.size() > 1 && p.CurrentX + Width(text()) >= end)
        cut.chop(1);
    p.Print(text(), false);
    Font(size, bold);
}

double PrintSchoolBanner(const QString &school, const QString &teacher, const QString &phone, double left, double right,
                         double top, double phonePoints)
{
    Font(10, true);
    const double teacherLeft = right - Width(teacher);
    Font(phonePoints, false);
    const double phoneLeft = right - Width(phone);
    Font(24, true);
    const double bannerLine = LineHeight();
    double y = top;
    for (const QString &line : FitHeading(school, std::min(teacherLeft, phoneLeft) - TextGap - left, 24, true, 6)) {
        PrintAt(left, y, line);
        y += LineHeight();
    }
    Font(10, true);
    PrintAt(teacherLeft, top + 40, teacher, true);
    Font(phonePoints, false);
    P().CurrentX = phoneLeft;
    P().Print(phone);
    return bannerLine;
}

double PrintFittedHeading(const QString &text, double left, double width, double top, double points, bool bold)
{
    double y = top;
    for (const QString &line : FitHeading(text, width, points, bold)) {
        PrintAt(left + std::floor((width - Width(line)) / 2), y, line);
        y += vb::Printer().TextHeight(QStringLiteral("M"));
    }
    return y;
}

} // namespace QZ07_98::print_drawing
