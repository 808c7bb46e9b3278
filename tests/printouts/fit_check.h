#pragma once
// Whether a printed page fits its paper, read from the recording printer: every text on the
// paper, the heading, school, teacher and student names inside the span their printout gives
// them, no text over another, no rule through a text and no text over a picture. Each finding
// names the page, the text, its box and what it crossed.
//
// A text's box is its advance without leading or trailing blanks, and its band runs from its
// baseline minus the font's cap height down to its baseline; texts of blanks only are left out.
// Rules are lines widened by half their drawn width and the four edges of boxes; a horizontal
// rule on or under a text's baseline never counts against it (underlines, the rule under a
// row), and slanted lines count as their bare segments. Nothing inside a chart's area is checked.
#include "platform/printer.h"

#include <QFontMetricsF>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace fit_check {

// The texts a span governs: the test's heading, school, teacher, or a student's name.
enum class Governed { Heading, School, Teacher, Name };

// A place where governed texts may lie: between left and right, and, when bottom > top, between
// top and bottom (twips of the page). A negative right is measured from the paper's right edge
// (-432: 432 twips in from it). A governed text must lie wholly inside one of the spans of its
// kind; a printout that gives its kind no span leaves it unchecked.
// A span's bottom that reaches the paper's bottom edge, whatever the paper.
inline constexpr double PaperEnd = 1e6;

struct Span {
    Governed what;
    double left;
    double right;
    double top = 0;
    double bottom = 0;
};

// The test's strings that the spans govern. A text holds one when it holds it whole, or when it is
// a line of it wrapped (two words or more of it); names come as "Last, First", and a text holds a
// name when it holds the first eight characters of its last name, which every shortening keeps.
struct Strings {
    QString heading;
    QString school;
    QString teacher;
    QStringList names;
};

struct PlacedText {
    const vb::PrintOp *op;
    QRectF rect; // box across, band down
    double baseline;
};

inline QString Describe(const QRectF &r)
{
    return QStringLiteral("[x %1..%2, y %3..%4]")
        .arg(r.left(), 0, 'f', 0)
        .arg(r.right(), 0, 'f', 0)
        .arg(r.top(), 0, 'f', 0)
        .arg(r.bottom(), 0, 'f', 0);
}

inline QString Describe(const PlacedText &t)
{
    return QStringLiteral("\"%1\" (%2 pt%3) %4")
        .arg(t.op->text)
        .arg(t.op->fontSize)
        .arg(t.op->bold ? QStringLiteral(" bold") : QString())
        .arg(Describe(t.rect));
}

inline PlacedText Place(const vb::PrintOp &op)
{
    const QFontMetricsF fm(vb::PrinterFont(op.fontName, op.fontSize, op.bold, op.italic, op.underline));
    qsizetype lead = 0;
    while (lead < op.text.size() && op.text[lead].isSpace())
        ++lead;
    qsizetype end = op.text.size();
    while (end > lead && op.text[end - 1].isSpace())
        --end;
    const double x1 = op.x1 + fm.horizontalAdvance(op.text.left(lead));
    const double x2 = op.x1 + fm.horizontalAdvance(op.text.left(end));
    const double baseline = op.y1 + fm.ascent();
    return {&op, QRectF(QPointF(x1, baseline - fm.capHeight()), QPointF(x2, baseline)), baseline};
}

// How far two ranges overlap (negative: the gap between them).
inline double Overlap(double a1, double a2, double b1, double b2)
{
    return std::min(a2, b2) - std::max(a1, b1);
}

inline bool Crosses(const QRectF &a, const QRectF &b)
{
    return Overlap(a.left(), a.right(), b.left(), b.right()) > 0 && Overlap(a.top(), a.bottom(), b.top(), b.bottom()) > 0;
}

// Whether the segment crosses the inside of the rectangle (clipping the segment to it).
inline bool SegmentCrosses(QPointF p, QPointF q, const QRectF &r)
{
    double t0 = 0, t1 = 1;
    const double dx = q.x() - p.x(), dy = q.y() - p.y();
    const double edges[4][2] = {{-dx, p.x() - r.left()}, {dx, r.right() - p.x()},
                                {-dy, p.y() - r.top()}, {dy, r.bottom() - p.y()}};
    for (const auto &e : edges) {
        if (e[0] == 0) {
            if (e[1] <= 0)
                return false;
            continue;
        }
        const double t = e[1] / e[0];
        if (e[0] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 >= t1)
            return false;
    }
    return true;
}

// A drawn rule: a line or one edge of a box.
struct Rule {
    QPointF p, q;
    double halfWidth;
    const vb::PrintOp *op;
};

inline QList<Rule> Rules(const vb::PrintOp &op)
{
    if (op.drawStyle == vb::vbInvisible)
        return {};
    const double half = op.drawWidth * vb::TwipsPerDevicePixel / 2;
    if (op.kind == vb::PrintOp::Line)
        return {{{op.x1, op.y1}, {op.x2, op.y2}, half, &op}};
    if (op.kind != vb::PrintOp::Box)
        return {};
    const QPointF a(op.x1, op.y1), b(op.x2, op.y1), c(op.x2, op.y2), d(op.x1, op.y2);
    return {{a, b, half, &op}, {b, c, half, &op}, {c, d, half, &op}, {d, a, half, &op}};
}

inline QString Describe(const Rule &r)
{
    return QStringLiteral("the %1 (%2, %3)-(%4, %5), width %6")
        .arg(r.op->kind == vb::PrintOp::Box ? QStringLiteral("box edge") : QStringLiteral("line"))
        .arg(r.p.x(), 0, 'f', 0)
        .arg(r.p.y(), 0, 'f', 0)
        .arg(r.q.x(), 0, 'f', 0)
        .arg(r.q.y(), 0, 'f', 0)
        .arg(r.op->drawWidth);
}

inline bool RuleCrosses(const Rule &r, const PlacedText &t)
{
    const bool horizontal = std::abs(r.p.y() - r.q.y()) < 0.01;
    const bool vertical = std::abs(r.p.x() - r.q.x()) < 0.01;
    if (horizontal) {
        if (r.p.y() >= t.baseline - 0.01)
            return false;
        const QRectF area(QPointF(std::min(r.p.x(), r.q.x()), r.p.y() - r.halfWidth),
                          QPointF(std::max(r.p.x(), r.q.x()), r.p.y() + r.halfWidth));
        return Crosses(area, t.rect);
    }
    if (vertical) {
        const QRectF area(QPointF(r.p.x() - r.halfWidth, std::min(r.p.y(), r.q.y())),
                          QPointF(r.p.x() + r.halfWidth, std::max(r.p.y(), r.q.y())));
        return Crosses(area, t.rect);
    }
    return SegmentCrosses(r.p, r.q, t.rect);
}

inline bool Holds(const QString &text, Governed what, const Strings &s)
{
    const auto holdsPartOf = [&text](const QString &whole) {
        const QString t = text.trimmed();
        return !whole.isEmpty() && (text.contains(whole) || (t.contains(u' ') && t.size() >= 6 && whole.contains(t)));
    };
    switch (what) {
    case Governed::Heading: return holdsPartOf(s.heading);
    case Governed::School: return holdsPartOf(s.school);
    case Governed::Teacher: return holdsPartOf(s.teacher);
    case Governed::Name:
        for (const QString &name : s.names)
            if (text.contains(name.section(u',', 0, 0).left(8)))
                return true;
        return false;
    }
    return false;
}

inline const char *NameOf(Governed what)
{
    switch (what) {
    case Governed::Heading: return "heading";
    case Governed::School: return "school";
    case Governed::Teacher: return "teacher";
    case Governed::Name: return "student name";
    }
    return "";
}

// The findings of one page of a document (pageNumber counts the pages of the whole printout,
// from 1).
inline QStringList PageFindings(const vb::PrintedDoc &doc, const vb::PrintPage &page, int pageNumber,
                                const QList<Span> &spans, const Strings &strings)
{
    QStringList out;
    const QString where = QStringLiteral("page %1: ").arg(pageNumber);
    QList<QRectF> charts, pictures;
    for (const vb::PrintOp &op : page) {
        const QRectF r = QRectF(QPointF(op.x1, op.y1), QPointF(op.x2, op.y2)).normalized();
        if (op.kind == vb::PrintOp::Drawing)
            charts << r;
        else if (op.kind == vb::PrintOp::Picture)
            pictures << r;
    }
    const auto inChart = [&charts](const QRectF &r) {
        return std::any_of(charts.begin(), charts.end(), [&r](const QRectF &c) { return c.intersects(r); });
    };
    QList<PlacedText> texts;
    QList<Rule> rules;
    for (const vb::PrintOp &op : page) {
        if (op.kind == vb::PrintOp::Text && !op.text.trimmed().isEmpty()) {
            const PlacedText t = Place(op);
            if (!inChart(t.rect))
                texts << t;
        }
        for (const Rule &r : Rules(op))
            if (!inChart(QRectF(r.p, r.q).normalized().adjusted(-0.5, -0.5, 0.5, 0.5)))
                rules << r;
    }
    for (const PlacedText &t : texts) {
        // (a) On the paper.
        if (t.rect.left() < 0 || t.rect.right() > doc.width || t.rect.top() < 0 || t.rect.bottom() > doc.height)
            out << where + Describe(t) + QStringLiteral(" runs off the paper (%1 x %2)").arg(doc.width).arg(doc.height);
        // (b) Inside one of the spans the printout gives its kind.
        for (Governed what : {Governed::Heading, Governed::School, Governed::Teacher, Governed::Name}) {
            QStringList places;
            bool inside = false;
            for (const Span &s : spans) {
                if (s.what != what)
                    continue;
                const double right = s.right < 0 ? doc.width + s.right : s.right;
                const bool across = t.rect.left() >= s.left - 0.5 && t.rect.right() <= right + 0.5;
                const bool down = s.bottom <= s.top || (t.rect.top() >= s.top - 0.5 && t.rect.bottom() <= s.bottom + 0.5);
                inside = inside || (across && down);
                places << (s.bottom > s.top ? QStringLiteral("[x %1..%2, y %3..%4]").arg(s.left).arg(right).arg(s.top).arg(s.bottom)
                                            : QStringLiteral("[x %1..%2]").arg(s.left).arg(right));
            }
            if (!places.isEmpty() && !inside && Holds(t.op->text, what, strings))
                out << where + Describe(t) +
                           QStringLiteral(" leaves the %1's span %2").arg(QString::fromLatin1(NameOf(what)), places.join(QStringLiteral(" or ")));
        }
        // (d) No rule through it.
        for (const Rule &r : rules)
            if (RuleCrosses(r, t))
                out << where + Describe(t) + QStringLiteral(" is crossed by ") + Describe(r);
        // (e) No picture under it.
        for (const QRectF &p : pictures)
            if (Crosses(p, t.rect))
                out << where + Describe(t) + QStringLiteral(" enters the picture ") + Describe(p);
    }
    // (c) No text over another: texts whose bands meet by more than a twip keep 20 twips apart
    // across, unless the second is printed on from the end of the first.
    for (qsizetype i = 0; i < texts.size(); ++i)
        for (qsizetype j = i + 1; j < texts.size(); ++j) {
            const PlacedText &a = texts[i], &b = texts[j];
            if (Overlap(a.rect.top(), a.rect.bottom(), b.rect.top(), b.rect.bottom()) <= 1)
                continue;
            if (std::abs(b.op->x1 - a.op->x2) < 0.5 || std::abs(a.op->x1 - b.op->x2) < 0.5)
                continue;
            const double gap = -Overlap(a.rect.left(), a.rect.right(), b.rect.left(), b.rect.right());
            if (gap < 20)
                out << where + Describe(b) + (gap < 0 ? QStringLiteral(" overprints ") : QStringLiteral(" comes within 20 twips of ")) +
                           Describe(a);
        }
    return out;
}

// The findings of every page of the documents, pages counted across them.
inline QStringList Findings(const QList<vb::PrintedDoc> &docs, const QList<Span> &spans, const Strings &strings)
{
    QStringList out;
    int pageNumber = 0;
    for (const vb::PrintedDoc &doc : docs)
        for (const vb::PrintPage &page : doc.pages)
            out << PageFindings(doc, page, ++pageNumber, spans, strings);
    return out;
}

} // namespace fit_check

namespace fit_check {

// Texts a printer loses: on every paper, a text closer than 360 twips (0.25 inch) to the paper's
// edge, which many printers cannot print; on a device whose printable area stops inside the
// paper, a text that the page's mapping onto that area leaves outside it.
inline constexpr double EdgeClearance = 360;

inline QStringList PrintableAreaFindings(const QList<vb::PrintedDoc> &docs)
{
    QStringList out;
    int pageNumber = 0;
    for (const vb::PrintedDoc &doc : docs) {
        const QRectF safe(EdgeClearance, EdgeClearance, doc.width - 2 * EdgeClearance, doc.height - 2 * EdgeClearance);
        const QTransform onto = vb::PageOntoPrintable(doc);
        for (const vb::PrintPage &page : doc.pages) {
            const QString where = QStringLiteral("page %1: ").arg(++pageNumber);
            for (const vb::PrintOp &op : page) {
                if (op.kind != vb::PrintOp::Text || op.text.trimmed().isEmpty())
                    continue;
                const PlacedText t = Place(op);
                if (!safe.contains(t.rect))
                    out << where + Describe(t) + QStringLiteral(" lies closer than 0.25 inch to the paper's edge");
                if (!doc.printable.isEmpty() && !doc.printable.adjusted(-0.5, -0.5, 0.5, 0.5).contains(onto.mapRect(t.rect)))
                    out << where + Describe(t) + QStringLiteral(" falls outside the printable area ") + Describe(doc.printable);
            }
        }
    }
    return out;
}

} // namespace fit_check
