#pragma once
// Whether a printed page fits its paper, read from the recording printer: every text on the
// paper, the heading, school, teacher and student names inside the span their printout gives
// them and printed there, no text over another, no rule through a text, no text over a picture
// or into a chart, no filled box painted over a text, no text smaller than the printout's
// smallest size and none in the colour it is printed on. Each finding names the page, the text,
// its box and what it crossed.
//
// A text's box is its advance without leading or trailing blanks, and its band runs from the
// top of its font's tallest letter (accented capitals) down to the bottom of its descent
// (descenders); texts of blanks only are left out. Rules are lines widened by half their drawn
// width and the four edges of boxes; the edges of a box drawn in white or invisible print
// nothing and are no rules. The first horizontal rule at or under a text's baseline is the rule
// its printout draws under it (an underline, the rule closing its row) and never counts against
// it; any other rule through its band does, the next row's rule in its descenders too, and ink
// that meets a band by a twip or less touches nothing. Slanted lines count as their bare
// segments. What lies wholly inside a chart's area is the chart's own and is left out.
#include "platform/printer.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <utility>

namespace fit_check {

// The texts a span governs: the test's heading, school, teacher, a student's name, the mark
// set's name, an entry's title or a category's name.
enum class Governed { Heading, School, Teacher, Name, MarkSet, EntryTitle, Category };
inline constexpr Governed AllGoverned[] = {Governed::Heading, Governed::School,     Governed::Teacher, Governed::Name,
                                           Governed::MarkSet, Governed::EntryTitle, Governed::Category};

// A place where governed texts may lie: between left and right, and between top and bottom
// (twips of the page). A negative right is measured from the paper's right edge (-432: 432
// twips in from it). Every span has a bottom: the box the printout gives the text, or, for a
// text that may grow down, where the next thing on the page begins; a span without one is an
// error of the row. A governed text must lie wholly inside one of the spans of its kind; a
// printout that gives its kind no span leaves it unchecked.
// A span's bottom that reaches the paper's bottom edge, whatever the paper.
inline constexpr double PaperEnd = 1e6;

// How a span asks for its field's text: printed in it on some page of the printout (each name,
// each title), printed in it on every page (a page heading), or not asked for (a place the
// printout fills only in some of its runs, such as a form it adds on request).
enum class Presence { Somewhere, EveryPage, Optional };

// A fitted text shrinks no further than this; a printout whose own design prints smaller (a
// legend at 5 points) gives its row that size instead.
inline constexpr double SmallestPoints = 6;

struct Span {
    Governed what;
    double left;
    double right;
    double top = 0;
    double bottom = 0;
    Presence presence = Presence::Somewhere;
};

// The test's strings that the spans govern. A printed text belongs to a field when the whole text
// it was printed from (the recorder's source of a fitted piece, else the text itself) holds the
// field whole, not inside a longer word; names come as "Last, First", and a text belongs to a
// name when it holds its whole last name, which every shortening keeps. So every piece of a
// wrapped, broken or cut text is checked against its field's span, and a text that merely shares
// letters with a field is not. A field of one or two characters prints as a day, an entry's
// number, a legend's letter or a grade does: it is known only in its own span, and a last name
// of one or two only with its first name beside it ("W, V" or "V W").
struct Strings {
    QString heading;
    QString school;
    QString teacher;
    QStringList names;
    QString markSet;
    QStringList entryTitles;
    QStringList categories;
};

struct PlacedText {
    const vb::PrintOp *op;
    qsizetype order; // its place among the page's operations
    QRectF rect;     // box across, band down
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
    const QString from = t.op->source.isEmpty() || t.op->source == t.op->text
                             ? QString()
                             : QStringLiteral(" (a piece of \"%1\")").arg(t.op->source);
    return QStringLiteral("\"%1\"%2 (%3 pt%4) %5")
        .arg(t.op->text, from)
        .arg(t.op->fontSize)
        .arg(t.op->bold ? QStringLiteral(" bold") : QString())
        .arg(Describe(t.rect));
}

// How far above the baseline the font's letters reach: the top of the tallest character the
// class files can hold (Windows-1252: accented capitals, rings), a little under the font's nominal
// ascent, whose last sliver no letter uses. Measured once a font.
inline double AccentHeight(const QFont &font)
{
    static QHash<QString, double> known;
    const auto found = known.constFind(font.key());
    if (found != known.constEnd())
        return *found;
    QString letters = QStringLiteral("\u20AC\u201A\u0192\u201E\u2026\u2020\u2021\u02C6\u2030\u0160\u2039\u0152"
                                     "\u017D\u2018\u2019\u201C\u201D\u2022\u2013\u2014\u02DC\u2122\u0161\u203A"
                                     "\u0153\u017E\u0178");
    for (char16_t c = 0x21; c <= 0xFF; ++c)
        if (c < 0x7F || c > 0xA0)
            letters += QChar(c);
    const QFontMetricsF fm(font);
    return known[font.key()] = std::max(-fm.tightBoundingRect(letters).top(), fm.capHeight());
}

inline PlacedText Place(const vb::PrintOp &op, qsizetype order = 0)
{
    const QFont font = vb::PrinterFont(op.fontName, op.fontSize, op.bold, op.italic, op.underline);
    const QFontMetricsF fm(font);
    qsizetype lead = 0;
    while (lead < op.text.size() && op.text[lead].isSpace())
        ++lead;
    qsizetype end = op.text.size();
    while (end > lead && op.text[end - 1].isSpace())
        --end;
    const double x1 = op.x1 + fm.horizontalAdvance(op.text.left(lead));
    const double x2 = op.x1 + fm.horizontalAdvance(op.text.left(end));
    const double baseline = op.y1 + fm.ascent();
    return {&op, order, QRectF(QPointF(x1, baseline - AccentHeight(font)), QPointF(x2, baseline + fm.descent())), baseline};
}

// The height of a line of text in a printer font, as the printouts measure it to lay out
// their pages (the spans of the rows follow the same measures).
inline double LineHeight(const QString &fontName, double points, bool bold)
{
    return QFontMetricsF(vb::PrinterFont(fontName, points, bold)).height();
}

// How far two ranges overlap (negative: the gap between them).
inline double Overlap(double a1, double a2, double b1, double b2)
{
    return std::min(a2, b2) - std::max(a1, b1);
}

// Whether two areas overlap by more than `by` twips both across and down.
inline bool Crosses(const QRectF &a, const QRectF &b, double by = 0)
{
    return Overlap(a.left(), a.right(), b.left(), b.right()) > by && Overlap(a.top(), a.bottom(), b.top(), b.bottom()) > by;
}

// Whether the rectangle lies within the area, edges included. A text that prints nothing across
// (a lone soft hyphen, a zero-width mark) and a rule, whose line has no height or no width, have
// empty boxes and lie where their edges say.
inline bool Within(const QRectF &area, const QRectF &r)
{
    return r.left() >= area.left() && r.right() <= area.right() && r.top() >= area.top() &&
           r.bottom() <= area.bottom();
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

    bool horizontal() const { return std::abs(p.y() - q.y()) < 0.01; }
    bool vertical() const { return std::abs(p.x() - q.x()) < 0.01; }
    // The area its ink covers (for horizontal and vertical rules).
    QRectF area() const
    {
        return QRectF(QPointF(std::min(p.x(), q.x()), std::min(p.y(), q.y())),
                      QPointF(std::max(p.x(), q.x()), std::max(p.y(), q.y())))
            .adjusted(vertical() ? -halfWidth : 0, horizontal() ? -halfWidth : 0, vertical() ? halfWidth : 0,
                      horizontal() ? halfWidth : 0);
    }
};

// Whether a colour leaves white paper as it is.
inline bool PrintsNothing(const QColor &c)
{
    return c.alpha() == 0 || (c.red() == 255 && c.green() == 255 && c.blue() == 255);
}

// Whether a box paints its inside: BF, or a fill style other than transparent.
inline bool Fills(const vb::PrintOp &op)
{
    return op.kind == vb::PrintOp::Box && (op.filled || op.fillStyle != vb::vbFSTransparent);
}

inline QList<Rule> Rules(const vb::PrintOp &op)
{
    if (op.drawStyle == vb::vbInvisible)
        return {};
    const double half = op.drawWidth * vb::TwipsPerDevicePixel / 2;
    if (op.kind == vb::PrintOp::Line)
        return {{{op.x1, op.y1}, {op.x2, op.y2}, half, &op}};
    if (op.kind != vb::PrintOp::Box || PrintsNothing(op.color))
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

// Whether a horizontal rule runs under the text across: at or below its baseline, sharing some
// of its width.
inline bool RunsUnder(const Rule &r, const PlacedText &t)
{
    return r.horizontal() && r.p.y() >= t.baseline - 0.01 &&
           Overlap(std::min(r.p.x(), r.q.x()), std::max(r.p.x(), r.q.x()), t.rect.left(), t.rect.right()) > 0;
}

// The height of the rule the printout draws under the text: the first horizontal rule at or
// below its baseline (infinity when there is none).
inline double RuleUnder(const QList<Rule> &rules, const PlacedText &t)
{
    double y = INFINITY;
    for (const Rule &r : rules)
        if (RunsUnder(r, t))
            y = std::min(y, r.p.y());
    return y;
}

// Whether the rule crosses the text, the rule under it (at height `under`) left out.
inline bool RuleCrosses(const Rule &r, const PlacedText &t, double under)
{
    if (r.horizontal() && RunsUnder(r, t) && std::abs(r.p.y() - under) < 0.5)
        return false;
    // The ink of a rule and a band that meet by a twip or less touch nothing: the measures are
    // rounded to that.
    if (r.horizontal() || r.vertical())
        return Crosses(r.area(), t.rect, 1);
    return SegmentCrosses(r.p, r.q, t.rect);
}

// Whether `whole` holds `field` whole: not as a part of a longer word. A field of one or two
// characters says nothing by its letters (a grade, a code, a legend's letter print the same):
// only a text that is all of it holds it, unless `anywhere`.
inline bool HoldsWhole(const QString &whole, const QString &field, bool anywhere = false)
{
    const QString f = field.trimmed();
    if (f.isEmpty())
        return false;
    if (f.size() < 3 && !anywhere)
        return whole.trimmed() == f;
    const auto wordChar = [](QChar c) { return c.isLetterOrNumber(); };
    for (qsizetype at = whole.indexOf(f); at >= 0; at = whole.indexOf(f, at + 1)) {
        const qsizetype end = at + f.size();
        const bool startsClear = at == 0 || !wordChar(whole[at - 1]) || !wordChar(f.front());
        const bool endsClear = end == whole.size() || !wordChar(whole[end]) || !wordChar(f.back());
        if (startsClear && endsClear)
            return true;
    }
    return false;
}

// The whole text a printed piece comes from: its source when the printout recorded one.
inline QString WholeText(const vb::PrintOp &op)
{
    return op.source.isEmpty() ? op.text : op.source;
}

// Whether a field tells itself by its letters: one of one or two characters does not.
inline bool Telling(const QString &field)
{
    return field.trimmed().size() >= 3;
}

// A name's last and first name.
inline QString LastNameOf(const QString &name)
{
    return name.section(u',', 0, 0).trimmed();
}
inline QString FirstNameOf(const QString &name)
{
    return name.section(u',', 1).trimmed();
}

// How a text may hold a field: as the checker claims a text for the field's span (a field that
// tells itself, held whole), as a word anywhere in it, or, for a field of one or two characters,
// as the whole text and nothing else.
enum class Holding { Claim, AsWord, ShortWhole };

inline bool Holds(const vb::PrintOp &op, Governed what, const Strings &s, Holding how = Holding::Claim)
{
    const QString whole = WholeText(op);
    const auto holds = [&whole, how](const QString &field) {
        const QString f = field.trimmed();
        switch (how) {
        case Holding::Claim: return Telling(f) && HoldsWhole(whole, f);
        case Holding::AsWord: return HoldsWhole(whole, f, true);
        case Holding::ShortWhole: return !f.isEmpty() && !Telling(f) && whole.trimmed() == f;
        }
        return false;
    };
    // A name by its whole last name; a last name of one or two characters only together with the
    // first name, as "Last, First" or "First Last".
    const auto holdsName = [&whole, how, &holds](const QString &name) {
        const QString last = LastNameOf(name), first = FirstNameOf(name);
        switch (how) {
        case Holding::ShortWhole: return holds(last);
        case Holding::AsWord: return HoldsWhole(whole, last, true);
        case Holding::Claim:
            if (Telling(last))
                return HoldsWhole(whole, last, true);
            return !first.isEmpty() && (HoldsWhole(whole, last + QStringLiteral(", ") + first, true) ||
                                        HoldsWhole(whole, first + u' ' + last, true));
        }
        return false;
    };
    const auto anyOf = [](const QStringList &fields, const auto &test) {
        return std::any_of(fields.begin(), fields.end(), test);
    };
    switch (what) {
    case Governed::Heading: return holds(s.heading);
    case Governed::School: return holds(s.school);
    case Governed::Teacher: return holds(s.teacher);
    case Governed::Name: return anyOf(s.names, holdsName);
    case Governed::MarkSet: return holds(s.markSet);
    case Governed::EntryTitle: return anyOf(s.entryTitles, holds);
    case Governed::Category: return anyOf(s.categories, holds);
    }
    return false;
}

// The fields of a kind: one text, or each name, title or category.
inline QStringList FieldsOf(Governed what, const Strings &s)
{
    switch (what) {
    case Governed::Heading: return {s.heading};
    case Governed::School: return {s.school};
    case Governed::Teacher: return {s.teacher};
    case Governed::Name: return s.names;
    case Governed::MarkSet: return {s.markSet};
    case Governed::EntryTitle: return s.entryTitles;
    case Governed::Category: return s.categories;
    }
    return {};
}

// The printed cut marks: a cut text is its start and one of these.
inline const QStringList &CutMarks()
{
    static const QStringList marks{QStringLiteral("..."), QStringLiteral("\u2026")};
    return marks;
}

// Whether a printed text shows the field: it holds it as a word (a piece of a wrapped, broken or
// cut text by the whole text it was printed from), or it is the field's cut start, its first
// letters and the cut mark. A name shows by its last name, by the cut start of "Last, First",
// "First Last" or either name, or as an initial and "." (a seat too narrow for the name at its
// smallest size).
inline bool Shows(const vb::PrintOp &op, Governed what, const QString &field)
{
    const QString f = field.trimmed();
    QStringList forms{f};
    if (what == Governed::Name) {
        const QString last = LastNameOf(f), first = FirstNameOf(f);
        forms = {last, last + QStringLiteral(", ") + first, first + u' ' + last, first};
        const QString text = op.text.trimmed();
        for (const QString &n : {last, first})
            if (!n.isEmpty() && text.size() == 2 && text[1] == u'.' && text[0] == n[0].toUpper())
                return true;
    }
    if (HoldsWhole(WholeText(op), forms.front(), true))
        return true;
    const QString text = op.text.trimmed();
    for (const QString &mark : CutMarks())
        if (text.endsWith(mark)) {
            const QString stem = text.chopped(mark.size()).trimmed();
            return !stem.isEmpty() &&
                   std::any_of(forms.begin(), forms.end(), [&stem](const QString &form) { return form.startsWith(stem); });
        }
    return false;
}

// A field as a finding names it: a long one by its start.
inline QString Quoted(const QString &field)
{
    const QString f = field.trimmed();
    return u'"' + (f.size() > 60 ? f.left(57) + QStringLiteral("...") : f) + u'"';
}

inline const char *NameOf(Governed what)
{
    switch (what) {
    case Governed::Heading: return "heading";
    case Governed::School: return "school";
    case Governed::Teacher: return "teacher";
    case Governed::Name: return "student name";
    case Governed::MarkSet: return "mark set name";
    case Governed::EntryTitle: return "entry title";
    case Governed::Category: return "category";
    }
    return "";
}

inline double RightOf(const Span &s, const vb::PrintedDoc &doc)
{
    return s.right < 0 ? doc.width + s.right : s.right;
}

// Whether a text's box lies inside the span, half a twip given for rounding.
inline bool InSpan(const QRectF &r, const Span &s, const vb::PrintedDoc &doc)
{
    return r.left() >= s.left - 0.5 && r.right() <= RightOf(s, doc) + 0.5 && r.top() >= s.top - 0.5 &&
           r.bottom() <= s.bottom + 0.5;
}

inline QString Describe(const Span &s, const vb::PrintedDoc &doc)
{
    const QString bottom = s.bottom >= PaperEnd ? QStringLiteral("the paper's end") : QString::number(s.bottom);
    return QStringLiteral("[x %1..%2, y %3..%4]").arg(s.left).arg(RightOf(s, doc)).arg(s.top).arg(bottom);
}

// The rows' own errors: spans without a bottom.
inline QStringList SpanErrors(const vb::PrintedDoc &doc, const QList<Span> &spans)
{
    QStringList out;
    for (const Span &s : spans)
        if (s.bottom <= s.top)
            out << QStringLiteral("the row gives the %1 a span without a bottom %2")
                       .arg(QString::fromLatin1(NameOf(s.what)), Describe(s, doc));
    return out;
}

// The colour a text is printed in, as it shows on a colour: a see-through colour blends with it.
inline QColor SeenOn(const QColor &text, const QColor &ground)
{
    const double a = text.alphaF();
    return QColor::fromRgbF(float(text.redF() * a + ground.redF() * (1 - a)), float(text.greenF() * a + ground.greenF() * (1 - a)),
                            float(text.blueF() * a + ground.blueF() * (1 - a)));
}

// Whether a text of that colour cannot be told from the ground it is printed on: every channel
// within 32 of it (a shade a printer does not tell apart on paper).
inline bool Unseen(const QColor &text, const QColor &ground)
{
    const QColor seen = SeenOn(text, ground);
    return std::abs(seen.red() - ground.red()) <= 32 && std::abs(seen.green() - ground.green()) <= 32 &&
           std::abs(seen.blue() - ground.blue()) <= 32;
}

// The colour a filled box paints its inside with; an invalid colour for a hatch, which leaves the
// ground between its lines.
inline QColor FillOf(const vb::PrintOp &op)
{
    if (op.filled)
        return op.color;
    return op.fillStyle == vb::vbFSSolid ? op.fillColor : QColor();
}

// The findings of one page of a document (pageNumber counts the pages of the whole printout,
// from 1): texts below the smallest size (points) among the rest.
inline QStringList PageFindings(const vb::PrintedDoc &doc, const vb::PrintPage &page, int pageNumber,
                                const QList<Span> &spans, const Strings &strings, double smallest = SmallestPoints)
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
        return std::any_of(charts.begin(), charts.end(),
                           [&r](const QRectF &c) { return Within(c.adjusted(-0.5, -0.5, 0.5, 0.5), r); });
    };
    QList<PlacedText> texts;
    QList<Rule> rules;
    for (qsizetype i = 0; i < page.size(); ++i) {
        const vb::PrintOp &op = page[i];
        if (op.kind == vb::PrintOp::Text && !op.text.trimmed().isEmpty()) {
            const PlacedText t = Place(op, i);
            if (!inChart(t.rect))
                texts << t;
        }
        for (const Rule &r : Rules(op))
            if (!inChart(QRectF(r.p, r.q).normalized()))
                rules << r;
    }
    for (const PlacedText &t : texts) {
        // No smaller than the printout's smallest size.
        if (t.op->fontSize < smallest - 0.01)
            out << where + Describe(t) + QStringLiteral(" is printed below %1 pt").arg(smallest);
        // Not in the colour it is printed on: the paper's, or that of a filled box painted under
        // it before it (the paper too where no such box takes in the whole text).
        bool covered = false;
        for (qsizetype i = 0; i < t.order; ++i) {
            const vb::PrintOp &op = page[i];
            const QRectF r = QRectF(QPointF(op.x1, op.y1), QPointF(op.x2, op.y2)).normalized();
            const QColor fill = Fills(op) ? FillOf(op) : QColor();
            if (!fill.isValid() || fill.alpha() == 0 || !Crosses(r, t.rect))
                continue;
            covered = covered || Within(r, t.rect);
            if (Unseen(t.op->color, fill))
                out << where + Describe(t) + QStringLiteral(" is printed in the colour of the filled box ") + Describe(r) +
                           QStringLiteral(" under it");
        }
        if (!covered && Unseen(t.op->color, Qt::white))
            out << where + Describe(t) + QStringLiteral(" is printed in the colour of the paper");
        // On the paper.
        if (t.rect.left() < 0 || t.rect.right() > doc.width || t.rect.top() < 0 || t.rect.bottom() > doc.height)
            out << where + Describe(t) + QStringLiteral(" runs off the paper (%1 x %2)").arg(doc.width).arg(doc.height);
        // Inside one of the spans the printout gives its kind. A text that holds the texts of
        // several kinds (the same letters in two fields, a line that joins two) is in place in
        // the span of any of them: of any kind whose field it holds as a word, a field of one or
        // two letters too (a name of one letter is claimed on no more than that), and of a kind
        // the printout leaves unchecked when the text is that field of one or two letters and
        // nothing else (the letters alone cannot tell the two apart).
        QStringList left;
        bool placed = false;
        for (Governed what : AllGoverned) {
            QStringList places;
            bool inside = false;
            for (const Span &s : spans) {
                if (s.what != what)
                    continue;
                inside = inside || InSpan(t.rect, s, doc);
                places << Describe(s, doc);
            }
            if (places.isEmpty()) {
                placed = placed || Holds(*t.op, what, strings, Holding::ShortWhole);
                continue;
            }
            placed = placed || (inside && Holds(*t.op, what, strings, Holding::AsWord));
            if (Holds(*t.op, what, strings))
                left << QStringLiteral("the %1's span %2").arg(QString::fromLatin1(NameOf(what)), places.join(QStringLiteral(" or ")));
        }
        if (!left.isEmpty() && !placed)
            out << where + Describe(t) + QStringLiteral(" leaves ") + left.join(QStringLiteral(" and "));
        // No filled box painted over it afterwards; such a box's edges are not named again below.
        QList<const vb::PrintOp *> paintedOver;
        for (qsizetype i = t.order + 1; i < page.size(); ++i) {
            const vb::PrintOp &op = page[i];
            const QRectF r = QRectF(QPointF(op.x1, op.y1), QPointF(op.x2, op.y2)).normalized();
            if (Fills(op) && Crosses(r, t.rect)) {
                paintedOver << &op;
                out << where + Describe(t) + QStringLiteral(" is painted over by the filled box ") + Describe(r);
            }
        }
        // No rule through it.
        const double under = RuleUnder(rules, t);
        for (const Rule &r : rules)
            if (!paintedOver.contains(r.op) && RuleCrosses(r, t, under))
                out << where + Describe(t) + QStringLiteral(" is crossed by ") + Describe(r);
        // No picture under it, and nothing of it inside a chart.
        for (const QRectF &p : pictures)
            if (Crosses(p, t.rect))
                out << where + Describe(t) + QStringLiteral(" enters the picture ") + Describe(p);
        for (const QRectF &c : charts)
            if (Crosses(c, t.rect))
                out << where + Describe(t) + QStringLiteral(" enters the chart ") + Describe(c);
    }
    // No text over another: texts whose bands meet by more than a twip keep 20 twips apart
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

// The fields the spans ask for and that are not printed there: a field a span asks for on every
// page, on each page that lacks it in such a span; a field asked for somewhere, when no page has
// it in any span of its kind. Each name, title and category of the strings is asked for.
inline QStringList PresenceFindings(const QList<vb::PrintedDoc> &docs, const QList<Span> &spans, const Strings &strings)
{
    QStringList out;
    if (docs.isEmpty())
        return out;
    for (Governed what : AllGoverned) {
        QList<Span> every, all;
        bool somewhere = false;
        for (const Span &s : spans)
            if (s.what == what) {
                all << s;
                if (s.presence == Presence::EveryPage)
                    every << s;
                somewhere = somewhere || s.presence == Presence::Somewhere;
            }
        if (every.isEmpty() && !somewhere)
            continue;
        const auto places = [&docs](const QList<Span> &list) {
            QStringList p;
            for (const Span &s : list)
                p << Describe(s, docs.first());
            return p.join(QStringLiteral(" or "));
        };
        const QString kind = QString::fromLatin1(NameOf(what));
        for (const QString &field : FieldsOf(what, strings)) {
            if (field.trimmed().isEmpty())
                continue;
            bool found = false;
            int pageNumber = 0;
            for (const vb::PrintedDoc &doc : docs)
                for (const vb::PrintPage &page : doc.pages) {
                    ++pageNumber;
                    bool inEvery = false;
                    for (const vb::PrintOp &op : page) {
                        if (op.kind != vb::PrintOp::Text || op.text.trimmed().isEmpty() || !Shows(op, what, field))
                            continue;
                        const QRectF r = Place(op).rect;
                        const auto inside = [&r, &doc](const Span &s) { return InSpan(r, s, doc); };
                        found = found || std::any_of(all.begin(), all.end(), inside);
                        inEvery = inEvery || std::any_of(every.begin(), every.end(), inside);
                    }
                    if (!every.isEmpty() && !inEvery)
                        out << QStringLiteral("page %1: the %2 %3 is not printed in its span %4")
                                   .arg(pageNumber)
                                   .arg(kind, Quoted(field), places(every));
                }
            if (somewhere && !found)
                out << QStringLiteral("the %1 %2 is printed nowhere in its span %3").arg(kind, Quoted(field), places(all));
        }
    }
    return out;
}

// The findings of every page of the documents, pages counted across them, after the rows' own
// errors, and the fields missing from their spans; `smallest` is the printout's smallest size.
inline QStringList Findings(const QList<vb::PrintedDoc> &docs, const QList<Span> &spans, const Strings &strings,
                            double smallest = SmallestPoints)
{
    QStringList out;
    if (!docs.isEmpty())
        out << SpanErrors(docs.first(), spans);
    int pageNumber = 0;
    for (const vb::PrintedDoc &doc : docs)
        for (const vb::PrintPage &page : doc.pages)
            out << PageFindings(doc, page, ++pageNumber, spans, strings, smallest);
    out << PresenceFindings(docs, spans, strings);
    return out;
}

} // namespace fit_check

namespace fit_check {

// Texts, rules and boxes a printer loses: on every paper, one closer than 360 twips (0.25 inch)
// to the paper's edge, which many printers cannot print; on a device whose printable area stops
// inside the paper, one that the page's mapping onto that area leaves outside it. A rule lies
// where its line runs and a box where its edges do, as the printout places them (the pixel or
// two of their width is the printer's to spread around them); a white or invisible box and
// line print nothing.
inline constexpr double EdgeClearance = 360;

// What a rule or box prints: its area and how a finding names it; an empty name when it prints
// nothing.
inline std::pair<QRectF, QString> PrintedRule(const vb::PrintOp &op)
{
    const QRectF r = QRectF(QPointF(op.x1, op.y1), QPointF(op.x2, op.y2)).normalized();
    if (op.kind == vb::PrintOp::Line && op.drawStyle != vb::vbInvisible && !PrintsNothing(op.color))
        return {r, Describe(Rules(op).front())};
    if (op.kind == vb::PrintOp::Box) {
        const QColor fill = Fills(op) ? (op.filled ? op.color : op.fillColor) : QColor();
        if (!Rules(op).isEmpty() || (fill.isValid() && !PrintsNothing(fill)))
            return {r, QStringLiteral("the box ") + Describe(r)};
    }
    return {r, QString()};
}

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
                const auto [area, rule] = PrintedRule(op);
                if (!rule.isEmpty()) {
                    if (!Within(safe.adjusted(-0.5, -0.5, 0.5, 0.5), area))
                        out << where + rule + QStringLiteral(" lies closer than 0.25 inch to the paper's edge");
                    if (!doc.printable.isEmpty() && !Within(doc.printable.adjusted(-0.5, -0.5, 0.5, 0.5), onto.mapRect(area)))
                        out << where + rule + QStringLiteral(" falls outside the printable area ") + Describe(doc.printable);
                }
                if (op.kind != vb::PrintOp::Text || op.text.trimmed().isEmpty())
                    continue;
                const PlacedText t = Place(op);
                if (!Within(safe, t.rect))
                    out << where + Describe(t) + QStringLiteral(" lies closer than 0.25 inch to the paper's edge");
                if (!doc.printable.isEmpty() && !Within(doc.printable.adjusted(-0.5, -0.5, 0.5, 0.5), onto.mapRect(t.rect)))
                    out << where + Describe(t) + QStringLiteral(" falls outside the printable area ") + Describe(doc.printable);
            }
        }
    }
    return out;
}

} // namespace fit_check
