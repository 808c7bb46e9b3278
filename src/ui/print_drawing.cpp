// Headings, names and the school banner fitted into their room on the printed pages: shrunk, then
// wrapped; and the general rule that any text kept inside a box follows: shrunk, wrapped, then cut.
#include "ui/print_drawing.h"

#include "core/page_footer.h"
#include "core/program_config.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace QZ07_98::print_drawing {

namespace {

// A line of wrapped text, and where it ends in the text it came from.
struct WrappedLine {
    QString text;
    qsizetype end; // the index in the whole text just after the line's last character
};

// The text in lines no wider than `width` in the font in force: words kept whole on a line while
// they fit, a word too wide for any line cut between characters. The blanks from `glued` on part
// no words, so that what stands there (a date, a number) goes onto one line with the word before.
QList<WrappedLine> WrappedLines(const QString &text, double width, qsizetype glued = -1)
{
    if (glued < 0)
        glued = text.size();
    QList<WrappedLine> lines;
    QString line;
    qsizetype lineEnd = 0;
    qsizetype at = 0;
    while (at < text.size()) {
        if (text[at] == u' ') {
            ++at;
            continue;
        }
        qsizetype stop = text.indexOf(u' ', at);
        if (stop < 0 || stop >= glued) {
            stop = text.size();
            while (text[stop - 1] == u' ')
                --stop;
        }
        const QString word = text.mid(at, stop - at);
        const QString joined = line.isEmpty() ? word : line + u' ' + word;
        if (Width(joined) < width) {
            line = joined;
        } else {
            if (!line.isEmpty())
                lines << WrappedLine{line, lineEnd};
            line = word;
            // A word that no line holds goes over several, as many characters to each as fit.
            qsizetype pieceAt = at;
            while (Width(line) >= width && line.size() > 1) {
                qsizetype n = 1;
                while (n < line.size() && Width(line.left(n + 1)) < width)
                    ++n;
                pieceAt += n;
                lines << WrappedLine{line.left(n), pieceAt};
                line = line.mid(n);
            }
        }
        lineEnd = stop;
        at = stop;
    }
    if (!line.isEmpty() || lines.isEmpty())
        lines << WrappedLine{line, lineEnd};
    return lines;
}

QStringList Wrapped(const QString &text, double width)
{
    QStringList lines;
    for (const WrappedLine &line : WrappedLines(text, width))
        lines << line.text;
    return lines;
}

// The lines of `text` followed by `end` fitted into `width` and at most `maxLines` lines (none:
// as many as `height` holds), with the one-line steps also bounded by `height` (none when 0).
// When the text needs more lines than it has, the last line holds the longest start of what the
// lines above leave that fits with "..." after it; `end` (a date, a number) stays whole after the
// dots while it fits the line beside them.
QStringList FitLines(const QString &text, const QString &end, double width, double height, int maxLines,
                     double smallest)
{
    const QString whole = text + end;
    const bool bold = P().FontBold;
    double size = P().FontSize;
    const auto oneLineFits = [&] { return Width(whole) < width && (height <= 0 || LineHeight() <= height + 0.5); };
    while (!oneLineFits() && size > smallest) {
        size = std::max(smallest, size - 1);
        Font(size, bold);
    }
    if (oneLineFits())
        return {whole};
    const int room = maxLines > 0 ? maxLines : std::max(1, int(std::floor((height + 0.5) / LineHeight())));
    // `end` wraps as one word from its first letter, so that a line never ends inside it.
    qsizetype glued = text.size();
    while (glued < whole.size() && whole[glued] == u' ')
        ++glued;
    const QList<WrappedLine> wrapped = WrappedLines(whole, width, glued);
    QStringList lines;
    for (qsizetype i = 0; i < wrapped.size() && (i < room - 1 || wrapped.size() <= room); ++i)
        lines << wrapped[i].text;
    if (wrapped.size() <= room)
        return lines;
    // What the lines above leave, from its first character.
    qsizetype from = room > 1 ? wrapped[room - 2].end : 0;
    while (from < whole.size() && whole[from] == u' ')
        ++from;
    QString last;
    if (!end.isEmpty() && !text.mid(from).trimmed().isEmpty())
        last = CutToWidth(text.mid(from), width, end);
    if (last.isEmpty())
        last = CutToWidth(whole.mid(from), width);
    lines << last;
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

QString CutToWidth(const QString &text, double width, const QString &end)
{
    const QString dots = QStringLiteral("...") + end;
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
    return FitLines(text, QString(), width, height, 0, smallest);
}

QStringList FitInBoxKeepingEnd(const QString &text, const QString &end, double width, double height, double smallest)
{
    return FitLines(text, end, width, height, 0, smallest);
}

double PrintInBox(const QString &text, double left, double top, double width, double height, Align align, double smallest)
{
    return PrintInBoxKeepingEnd(text, QString(), left, top, width, height, align, smallest);
}

double PrintInBoxKeepingEnd(const QString &text, const QString &end, double left, double top, double width,
                            double height, Align align, double smallest)
{
    const double size = P().FontSize;
    const bool bold = P().FontBold;
    const vb::TextSourceScope source(text + end);
    double y = top;
    for (const QString &line : FitLines(text, end, width, height, 0, smallest)) {
        PrintAt(AlignedX(line, left, width, align), y, line);
        y += LineHeight();
    }
    Font(size, bold);
    return y;
}

void PrintInWidth(const QString &text, double left, double y, double width, Align align, double smallest)
{
    PrintInWidthKeepingEnd(text, QString(), left, y, width, align, smallest);
}

void PrintInWidthKeepingEnd(const QString &text, const QString &end, double left, double y, double width, Align align,
                            double smallest)
{
    const double size = P().FontSize;
    const bool bold = P().FontBold;
    const vb::TextSourceScope source(text + end);
    const QString line = FitLines(text, end, width, 0, 1, smallest).constFirst();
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
    const QString whole = last + rest;
    QString shown = FitRowName(whole, end - p.CurrentX);
    if (shown != whole) {
        shown = CutToWidth(last, end - p.CurrentX, rest);
        // A name that keeps none of its letters cannot be told from another: its first stays.
        if (shown.size() <= rest.size() + 3 && !last.isEmpty())
            shown = last.left(last.front().isHighSurrogate() ? 2 : 1) + QStringLiteral("...") + rest;
    }
    p.Print(shown, false);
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

double RowsBottom(double below) { return PageFooterTop() - below - 2 * BelowRule(0, ThickLineWidth); }

double RowsAboveFootLine(double gap)
{
    vb::PrinterDevice &p = P();
    const double size = p.FontSize;
    const bool bold = p.FontBold;
    p.FontSize = 8;
    p.FontBold = false;
    const double limit = PageFooterTop() - gap - p.TextHeight(QStringLiteral("M"));
    p.FontSize = size;
    p.FontBold = bold;
    return limit;
}

} // namespace QZ07_98::print_drawing
