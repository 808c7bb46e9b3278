// Headings, names and the school banner fitted into their room on the printed pages: shrunk, then
// wrapped; and the general rule that any text kept inside a box follows: shrunk, wrapped, then cut.
#include "ui/print_drawing.h"

#include <algorithm>
#include <cmath>
#include <numeric>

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

// The lines fitted into `width` and at most `maxLines` lines (none: as many as `height` holds),
// with the one-line steps also bounded by `height` (none when 0).
QStringList FitLines(const QString &text, double width, double height, int maxLines, double smallest)
{
    const bool bold = P().FontBold;
    double size = P().FontSize;
    const auto oneLineFits = [&] { return Width(text) < width && (height <= 0 || LineHeight() <= height + 0.5); };
    while (!oneLineFits() && size > smallest) {
        size = std::max(smallest, size - 1);
        Font(size, bold);
    }
    if (oneLineFits())
        return {text};
    const int room = maxLines > 0 ? maxLines : std::max(1, int(std::floor((height + 0.5) / LineHeight())));
    QStringList lines = Wrapped(text, width);
    if (lines.size() <= room)
        return lines;
    lines = lines.mid(0, room);
    lines.last() = CutToWidth(lines.last(), width);
    return lines;
}

double AlignedX(const QString &line, double left, double width, Align align)
{
    switch (align) {
    case Align::Left: return left;
    case Align::Centre: return left + std::floor((width - Width(line)) / 2);
    case Align::Right: return left + width - Width(line);
    }
    return left;
}

} // namespace

QString CutToWidth(const QString &text, double width)
{
    const QString dots = QStringLiteral("...");
    // The longest start with the dots after it inside the width, found by halving: widths grow
    // with the number of characters kept.
    const auto withDots = [&](qsizetype n) {
        QString start = text.left(n);
        if (!start.isEmpty() && start.back().isHighSurrogate())
            start.chop(1);
        while (!start.isEmpty() && start.back().isSpace())
            start.chop(1);
        return start + dots;
    };
    if (Width(dots) >= width)
        return QString();
    qsizetype low = 0, high = text.size();
    while (low < high) {
        const qsizetype mid = (low + high + 1) / 2;
        if (Width(withDots(mid)) < width)
            low = mid;
        else
            high = mid - 1;
    }
    return withDots(low);
}

QStringList FitInBox(const QString &text, double width, double height, double smallest)
{
    return FitLines(text, width, height, 0, smallest);
}

double PrintInBox(const QString &text, double left, double top, double width, double height, Align align, double smallest)
{
    const double size = P().FontSize;
    const bool bold = P().FontBold;
    const vb::TextSourceScope source(text);
    double y = top;
    for (const QString &line : FitInBox(text, width, height, smallest)) {
        PrintAt(AlignedX(line, left, width, align), y, line);
        y += LineHeight();
    }
    Font(size, bold);
    return y;
}

void PrintInWidth(const QString &text, double left, double y, double width, Align align, double smallest)
{
    const double size = P().FontSize;
    const bool bold = P().FontBold;
    const vb::TextSourceScope source(text);
    const QString line = FitLines(text, width, 0, 1, smallest).constFirst();
    PrintAt(AlignedX(line, left, width, align), y, line);
    Font(size, bold);
}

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

QString FitRowName(const QString &name, double width)
{
    if (FitHeading(name, width, vb::Printer().FontSize, vb::Printer().FontBold, 6).size() == 1)
        return name;
    Font(6, false);
    return Width(name) < width ? name : CutToWidth(name, width);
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
    const vb::TextSourceScope source(last + rest);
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
    // The teacher and the phone keep to the right half of the banner, shrunk and then cut there;
    // the school takes what they leave on the one line of 24 points, on more, smaller lines when
    // it must, cut after the last.
    const double half = (right - left) / 2;
    Font(10, true);
    const double teacherWidth = std::min(Width(teacher), half);
    Font(phonePoints, false);
    const double phoneWidth = std::min(Width(phone), half);
    Font(24, true);
    const double bannerLine = LineHeight();
    PrintInBox(school, left, top, right - std::max(teacherWidth, phoneWidth) - TextGap - left, bannerLine);
    Font(10, true);
    PrintInWidth(teacher, right - half, top + 40, half, Align::Right);
    P().CurrentY = top + 40 + LineHeight();
    Font(phonePoints, false);
    PrintInWidth(phone, right - half, P().CurrentY, half, Align::Right);
    P().CurrentY += LineHeight();
    return bannerLine;
}

double PrintFittedHeading(const QString &text, double left, double width, double top, double points, bool bold)
{
    const vb::TextSourceScope source(text);
    double y = top;
    for (const QString &line : FitHeading(text, width, points, bold)) {
        PrintAt(left + std::floor((width - Width(line)) / 2), y, line);
        y += vb::Printer().TextHeight(QStringLiteral("M"));
    }
    return y;
}

double PrintStackedHeadings(const QList<StackedLine> &lines, double left, double width, double top, double bottom)
{
    const auto centred = [&](const QString &line, double y) { PrintAt(left + std::floor((width - Width(line)) / 2), y, line); };
    // The height of each line wrapped as FitHeading lays it out down to `smallest`.
    const auto heights = [&](double smallest) {
        QList<double> out;
        for (const StackedLine &l : lines) {
            const QStringList wrapped = FitHeading(l.text, l.width, l.points, l.bold, smallest);
            out << wrapped.size() * LineHeight();
        }
        return out;
    };
    const double room = bottom - top;
    const auto sum = [](const QList<double> &list) { return std::accumulate(list.begin(), list.end(), 0.0); };
    for (const double smallest : {8.0, 6.0}) {
        if (sum(heights(smallest)) > room + 0.5)
            continue;
        double y = top;
        for (const StackedLine &l : lines) {
            const vb::TextSourceScope source(l.text);
            for (const QString &line : FitHeading(l.text, l.width, l.points, l.bold, smallest)) {
                centred(line, y);
                y += LineHeight();
            }
        }
        return y;
    }
    // Too much for the room at 6 points: a line that needs less than an even share of what is left
    // keeps what it needs, and the others share the rest.
    const QList<double> needs = heights(6);
    QList<double> shares(needs.size(), 0);
    QList<qsizetype> order(needs.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&needs](qsizetype a, qsizetype b) { return needs[a] < needs[b]; });
    double rest = room;
    for (qsizetype k = 0; k < order.size(); ++k) {
        const double even = rest / double(order.size() - k);
        shares[order[k]] = std::min(needs[order[k]], even);
        rest -= shares[order[k]];
    }
    double y = top;
    for (qsizetype k = 0; k < lines.size(); ++k) {
        const StackedLine &l = lines[k];
        Font(l.points, l.bold);
        const vb::TextSourceScope source(l.text);
        double lineTop = y;
        for (const QString &line : FitInBox(l.text, l.width, shares[k])) {
            centred(line, lineTop);
            lineTop += LineHeight();
        }
        y += shares[k];
    }
    return y;
}

double RowNumberRoom(int last)
{
    const int digits = std::max(2, int(QString::number(std::max(last, 0)).size()));
    return Width(QString(digits, u'8') + QStringLiteral(". "));
}

double PrintHeadingInBox(const QString &text, double left, double width, double top, double height, double points,
                         bool bold)
{
    const double size = P().FontSize;
    const bool wasBold = P().FontBold;
    double y = top;
    const QStringList lines = FitHeading(text, width, points, bold);
    if (lines.size() * LineHeight() <= height + 0.5) {
        const vb::TextSourceScope source(text);
        for (const QString &line : lines) {
            PrintAt(AlignedX(line, left, width, Align::Centre), y, line);
            y += LineHeight();
        }
    } else {
        Font(points, bold);
        y = PrintInBox(text, left, top, width, height, Align::Centre);
    }
    Font(size, wasBold);
    return y;
}

} // namespace QZ07_98::print_drawing
