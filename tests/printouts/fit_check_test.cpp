// The printout checker on pages made by hand: each page holds what one of its rules is about,
// and the checker must give exactly the findings listed, no more.
#include "fit_check.h"
#include "fixture.h"

#include "platform/printer.h"

#include <QFontMetricsF>
#include <QImage>
#include <QList>
#include <QStringList>

namespace {

using fit_check::Governed;
using fit_check::Span;

// Letter paper in twips, at 1440 twips to the inch: 12240 is 8.5 inches across and 15840 is 11
// inches down. Each position in the cases, and every number in the expected findings, uses these
// units.
constexpr double PaperWidth = 12240, PaperHeight = 15840;

// The heading field. It is placed whole in its span, shifted out of it, or wrapped as two pieces
// whose source is this string.
const QString Heading = QStringLiteral("Grade 10 Advanced Functions");
// The first student name. It is long enough to be shortened or cut with "..." in the cases that
// check names are recognised by their last name.
const QString LongName = QStringLiteral("Vanderwesthuizen-Montgomeryson, Maximiliana");

// The row's fields in order: the heading, then the school (the size case reads it back as
// Texts.school), then a teacher, then the two student names. Cases that list more initializers set
// further fields that this default leaves empty.
const fit_check::Strings Texts{Heading,
                               QStringLiteral("Saint Bartholomew Collegiate"),
                               QStringLiteral("Mrs. Genevieve Whitford"),
                               {LongName, QStringLiteral("O'Brien, Patrick")}};

// Every text box and expected position in these tests is measured with this font. The cases
// therefore follow the font's real widths and heights instead of fixed numbers.
QFontMetricsF Metrics(double points = 10)
{
    return QFontMetricsF(vb::PrinterFont(QStringLiteral("Arial"), points));
}

// The baseline of a 10-point text printed at y.
double Baseline(double y)
{
    // A text printed at y has its top at y, so its baseline is one ascent lower. The rule cases
    // place lines at the baseline, or a few twips below it, relative to this value.
    return y + Metrics().ascent();
}

// Builds a text op whose box spans x to x plus its advance, and y to y plus the full line height.
// `source` names the whole field that a wrapped, shortened or cut piece came from; it is empty
// when the text stands for itself.
vb::PrintOp Text(double x, double y, const QString &text, const QString &source = {}, double points = 10)
{
    vb::PrintOp op;
    op.kind = vb::PrintOp::Text;
    op.text = text;
    op.source = source;
    op.fontName = QStringLiteral("Arial");
    op.fontSize = points;
    op.color = Qt::black;
    op.x1 = x;
    op.y1 = y;
    // The right edge comes from the horizontal advance. Two texts placed one advance apart
    // therefore touch exactly, which the "printed on from the end of another" case relies on to be
    // free of findings.
    op.x2 = x + Metrics(points).horizontalAdvance(text);
    // The height covers ascent and descent together. The descender cases need the box to reach
    // below the baseline.
    op.y2 = y + Metrics(points).height();
    return op;
}

// A black line from (x1, y1) to (x2, y2). Box, Picture and Chart start from it and only change the
// kind and what goes with it.
vb::PrintOp Line(double x1, double y1, double x2, double y2)
{
    vb::PrintOp op;
    op.kind = vb::PrintOp::Line;
    op.color = Qt::black;
    op.x1 = x1;
    op.y1 = y1;
    op.x2 = x2;
    op.y2 = y2;
    return op;
}

// The edge colour matters to the checker: edges in white print nothing on white paper, so the case
// with a white box over "Attendance" expects no finding.
vb::PrintOp Box(double x1, double y1, double x2, double y2, QColor edges = Qt::black)
{
    vb::PrintOp op = Line(x1, y1, x2, y2);
    op.kind = vb::PrintOp::Box;
    op.color = edges;
    return op;
}

// Sets the fill style, a white fill colour and the filled flag. In the colour cases a box built
// with bf set and black edges hides black text but not white. The checker thus takes such a box as
// filled in its edge colour, not in fillColor.
vb::PrintOp Filled(vb::PrintOp box, int fillStyle, bool bf = false)
{
    box.fillStyle = fillStyle;
    box.fillColor = Qt::white;
    box.filled = bf;
    return box;
}

// Marks the op with the invisible draw style. The checker then drops its edges, both on the page
// and near the paper's edge.
vb::PrintOp Invisible(vb::PrintOp op)
{
    op.drawStyle = vb::vbInvisible;
    return op;
}

// Only the picture's rectangle matters to the checker. The tiny image just gives the op something
// to hold, and a text entering the rectangle is a finding.
vb::PrintOp Picture(double x1, double y1, double x2, double y2)
{
    vb::PrintOp op = Line(x1, y1, x2, y2);
    op.kind = vb::PrintOp::Picture;
    op.image = QImage(4, 4, QImage::Format_RGB32);
    return op;
}

// A drawing op tagged "chart". Texts and grid lines wholly inside its rectangle belong to the
// chart and are not checked against each other; those beside or over its edge are.
vb::PrintOp Chart(double x1, double y1, double x2, double y2)
{
    vb::PrintOp op = Line(x1, y1, x2, y2);
    op.kind = vb::PrintOp::Drawing;
    op.text = QStringLiteral("chart");
    return op;
}

// Recolours any op. Texts in white, in transparent white or in near-white on a white box are
// flagged as unreadable.
vb::PrintOp Coloured(vb::PrintOp op, QColor colour)
{
    op.color = colour;
    return op;
}

// The heading's box at the top left, the names' column below it on the right; the pages of most
// cases hold only what their rule is about, so these spans ask for no text.
const QList<Span> Spans{{Governed::Heading, 432, 4032, 400, 800, fit_check::Presence::Optional},
                        {Governed::Name, 4176, -432, 1000, fit_check::PaperEnd, fit_check::Presence::Optional}};
// The same places, the heading asked for on every page and each name somewhere in the printout.
const QList<Span> Carried{{Governed::Heading, 432, 4032, 400, 900, fit_check::Presence::EveryPage},
                          {Governed::Name, 4176, -432, 1000, fit_check::PaperEnd}};

// One hand-made printout: a trace label, its first page and the findings it must give. Spans,
// fields and the smallest size default to the shared ones unless a case sets them.
struct Case {
    const char *what;
    vb::PrintPage page;
    QStringList findings; // a piece of each finding the page must give, in any order
    QList<Span> spans = Spans;
    fit_check::Strings strings = Texts;
    // Only the 5-point case overrides this. There, 4.5 and 3 point texts are flagged while a 5
    // point text passes.
    double smallest = fit_check::SmallestPoints;
    QList<vb::PrintPage> further = {}; // the printout's pages after the first
};

class FitCheckTest : public TessolinTest {};

// Each case is checked on its own doc, so findings from one case cannot leak into another.
TEST_F(FitCheckTest, FindsWhatEachPageHolds)
{
    // The same 10-point metrics that Text uses. Positions derived from fm therefore line up
    // exactly with the ops' boxes.
    const QFontMetricsF fm = Metrics();
    // Half a descent past the bottom edge puts only the descenders off the paper. Six twips above
    // the descent's end puts a rule inside them and still below the baseline rule zone.
    const double descent = fm.descent();
    // The heading's first two words plus "Advanced". As a piece with Heading as its source it is
    // part of a wrapped heading; as a plain text elsewhere it must not count as the heading.
    const QString wrapped = QStringLiteral("Grade 10 Advanced");
    // Ops are listed in print order, and the order is part of the case. A filled box listed after
    // a text paints over it, while the same box listed before the text lies under it.
    const Case cases[] = {
        {"texts in their places, apart", {Text(432, 400, Heading), Text(4176, 1000, LongName), Text(432, 3000, QStringLiteral("Total"))}, {}},

        // The paper.
        {"a text past the paper's right edge", {Text(PaperWidth - 300, 3000, QStringLiteral("Average"))}, {"runs off the paper"}},
        {"descenders below the paper's bottom edge",
         {Text(432, PaperHeight - fm.ascent() - descent / 2, QStringLiteral("Spring"))},
         {"runs off the paper"}},

        // The spans.
        {"a heading past its box's right side", {Text(2500, 400, Heading)}, {"leaves the heading's span"}},
        {"a heading wrapped down out of its box, its last piece one word",
         {Text(432, 400, wrapped, Heading), Text(432, 400 + fm.height(), QStringLiteral("Functions"), Heading)},
         {"\"Functions\" (a piece of \"Grade 10 Advanced Functions\")"}},
        {"a span without a bottom is an error of the row",
         {Text(432, 400, Heading)},
         {"the row gives the heading a span without a bottom", "leaves the heading's span [x 432..4032, y 0..0]"},
         {{Governed::Heading, 432, 4032, 0, 0, fit_check::Presence::Optional}}},
        {"texts that share words with the heading are not the heading",
         {Text(6000, 3000, QStringLiteral("Advanced Functions")), Text(6000, 3400, wrapped),
          Text(6000, 3800, QStringLiteral("Grade 10 Advanced Functionsss"))},
         {}},
        {"a text that holds two fields is in place in the span of either",
         {Text(4176, 3000, QStringLiteral("O'Brien")), Text(432, 3400, QStringLiteral("O'Brien"))},
         {"leaves the heading's span [x 432..4032, y 400..800] and the student name's span"},
         Spans,
         {QStringLiteral("O'Brien"), QStringLiteral("U"), QStringLiteral("V"), {QStringLiteral("O'Brien, Pat")}}},
        {"a heading of one letter is known only in its span, where it is missing",
         {Text(6000, 3000, QStringLiteral("W")), Text(6000, 3400, QStringLiteral("1: W - Works Independently")),
          Text(4176, 1000, QStringLiteral("V, U"))},
         {"page 1: the heading \"W\" is not printed in its span [x 432..4032, y 400..900]"},
         Carried,
         {QStringLiteral("W"), QStringLiteral("U"), QStringLiteral("V"), {QStringLiteral("V, U")}}},
        {"a school, heading and teacher of one or two digits are not the day and entry numbers",
         {Text(500, 100, QStringLiteral("9")), Text(432, 400, QStringLiteral("12")), Text(6000, 3000, QStringLiteral("9")),
          Text(6400, 3000, QStringLiteral("12")), Text(6800, 3000, QStringLiteral("10")), Text(7200, 3000, QStringLiteral("Entry 12")),
          Text(4176, 1000, LongName), Text(4176, 1400, QStringLiteral("O'Brien, Patrick"))},
         {},
         {{Governed::School, 432, 4032, 0, 400}, {Governed::Teacher, 432, 4032, 400, 800}, Carried[0], Carried[1]},
         {QStringLiteral("12"), QStringLiteral("9"), QStringLiteral("12"), Texts.names}},
        {"a one-letter last name is not found inside a legend line, only as that name",
         {Text(4176, 1000, QStringLiteral("W, V")), Text(4176, 1400, QStringLiteral("O'Brien, Patrick")),
          Text(432, 3000, QStringLiteral("1: W - Works Independently")), Text(432, 3400, QStringLiteral("V W")),
          Text(432, 400, Heading)},
         {"\"V W\" (10 pt) [x 432.."},
         Carried,
         {Heading, QString(), QString(), {QStringLiteral("W, V"), QStringLiteral("O'Brien, Patrick")}}},
        {"one-letter fields: a text is in place in the span of any field it holds as a word, or anywhere when it is "
         "wholly a field the row leaves unchecked; a one-letter name is known only whole, with its first name",
         {Text(432, 400, QStringLiteral("U - Oct. 16, 2006")), Text(432, 3000, QStringLiteral("V")),
          Text(432, 3400, QStringLiteral("V, U")), Text(432, 3800, QStringLiteral("U - Room 12"))},
         {"\"V, U\" (10 pt) [x 432"},
         Spans,
         {QStringLiteral("U"), QStringLiteral("W"), QStringLiteral("U"), {QStringLiteral("V, U"), QStringLiteral("U, V")},
          QStringLiteral("V"), {}, {QStringLiteral("V")}}},
        {"a name is known by its whole last name, shortened or cut",
         {Text(432, 3000, QStringLiteral("Vanderwesthuizen-Montgomeryson, M.")),
          Text(432, 3400, QStringLiteral("Vanderwesthuiz..."), LongName),
          Text(432, 3800, QStringLiteral("Vanderwerf, Anna")), Text(432, 4200, QStringLiteral("O'Brienne, Patricia")),
          Text(4176, 4600, QStringLiteral("O'Brien, P."))},
         {"\"Vanderwesthuizen-Montgomeryson, M.\"", "\"Vanderwesthuiz...\" (a piece of"}},

        // The band: ascent and descent.
        {"a line printed into the descenders of the line above",
         {Text(432, 3000, QStringLiteral("Geography")), Text(432, 3000 + fm.ascent() + 20, QStringLiteral("Marks"))},
         {"overprints \"Geography\""}},
        {"a rule through the accents above the capitals",
         {Text(432, 3000, QStringLiteral("Élève")), Line(300, 3010, 2000, 3010)},
         {"is crossed by the line (300, 3010)"}},
        {"the rule the printout draws under a text, at its baseline or in its descenders",
         {Text(432, 3000, QStringLiteral("Term 1")), Line(400, Baseline(3000) + 4, 2000, Baseline(3000) + 4),
          Text(3000, 3000, QStringLiteral("Term 2")), Line(2900, Baseline(3000), 4000, Baseline(3000))},
         {}},
        {"the next row's rule through the descenders",
         {Text(432, 3000, QStringLiteral("Typing")), Line(400, Baseline(3000) + 4, 2000, Baseline(3000) + 4),
          Line(400, Baseline(3000) + descent - 6, 2000, Baseline(3000) + descent - 6)},
         {QStringLiteral("is crossed by the line (400, %1)").arg(Baseline(3000) + descent - 6, 0, 'f', 0)}},

        // Rules.
        {"a column's rule, a slanted line and a box's edge through texts",
         {Text(432, 3000, QStringLiteral("Attendance")), Line(800, 2900, 800, 3400),
          Text(432, 4000, QStringLiteral("Attendance")), Line(400, 3900, 1500, 4400),
          Text(432, 5000, QStringLiteral("Attendance")), Box(900, 4900, 3000, 5600)},
         {"is crossed by the line (800, 2900)", "is crossed by the line (400, 3900)", "is crossed by the box edge (900, 5600)-(900, 4900)"}},
        {"the edges of a white or invisible box print nothing",
         {Text(432, 3000, QStringLiteral("Attendance")), Box(900, 2900, 3000, 3600, Qt::white),
          Text(432, 4000, QStringLiteral("Attendance")), Invisible(Box(900, 3900, 3000, 4600))},
         {}},

        // Filled boxes, pictures and charts.
        {"a filled box painted over a text afterwards",
         {Text(432, 3000, QStringLiteral("Absent")), Filled(Box(400, 2950, 2000, 3300, Qt::white), vb::vbFSSolid),
          Text(432, 4000, QStringLiteral("Absent")), Filled(Box(400, 3950, 2000, 4300), vb::vbFSTransparent, true),
          Text(432, 5000, QStringLiteral("Absent")), Filled(Box(400, 4950, 2000, 5300, Qt::white), vb::vbCross)},
         {"is painted over by the filled box [x 400..2000, y 2950..3300]", "is painted over by the filled box [x 400..2000, y 3950..4300]",
          "is painted over by the filled box [x 400..2000, y 4950..5300]"}},
        {"a filled box under a text, painted first, and an empty box after it",
         {Filled(Box(400, 2950, 2000, 3300), vb::vbFSSolid), Text(432, 3000, QStringLiteral("Absent")),
          Text(432, 4000, QStringLiteral("Absent")), Box(400, 3950, 2000, 4300)},
         {}},
        {"a text over a picture", {Picture(1000, 2800, 2000, 4000), Text(900, 3000, QStringLiteral("Photo"))}, {"enters the picture"}},
        {"charts: what lies inside is the chart's own, its grid lines too; a text beside or over its edge is checked",
         {Chart(6000, 3000, 9000, 6000), Text(6500, 3500, QStringLiteral("Term 1")), Text(6600, 3500, QStringLiteral("Term 2")),
          Line(6000, 3600, 9000, 3600), Text(9100, 4000, QStringLiteral("Legend")), Text(9150, 4000, QStringLiteral("Key")),
          Text(8800, 5000, QStringLiteral("Average")), Line(6000, 5100, 9000, 5100)},
         {"overprints \"Legend\"", "enters the chart [x 6000..9000, y 3000..6000]"}},

        // Size.
        {"a fitted text shrunk below the smallest size, and a text printed small",
         {Text(432, 3000, QStringLiteral("Saint Bartholomew"), Texts.school, 2), Text(432, 3400, QStringLiteral("Total"), {}, 5.5),
          Text(432, 3800, QStringLiteral("Total"), {}, 6)},
         {"\"Saint Bartholomew\" (a piece of \"Saint Bartholomew Collegiate\") (2 pt) [x 432",
          "\"Total\" (5.5 pt) [x 432"}},
        {"a printout whose smallest size is 5 points",
         {Text(432, 3000, QStringLiteral("1: E - Excellent"), {}, 5), Text(432, 3400, QStringLiteral("Total"), {}, 4.5),
          Text(432, 3800, QStringLiteral("Mean"), {}, 3)},
         {"\"Total\" (4.5 pt) [x 432", "is printed below 5 pt"},
         Spans,
         Texts,
         5},

        // Presence.
        {"the heading, cut, wrapped or whole on every page, and every name somewhere",
         {Text(432, 400, QStringLiteral("Grade 10 Adv...")), Text(4176, 1000, QStringLiteral("Vanderwesthuiz...")),
          Text(4176, 1400, QStringLiteral("O'Brien, P."))},
         {},
         Carried,
         Texts,
         fit_check::SmallestPoints,
         {{Text(432, 400, wrapped, Heading), Text(432, 400 + fm.height(), QStringLiteral("Functions"), Heading)},
          {Text(432, 400, QStringLiteral("Grade 10 Advanced Functions"))}}},
        {"a heading missing from the second page, one outside its span, and a name blank in every cell",
         {Text(432, 400, Heading), Text(4176, 1000, LongName), Text(4176, 1400, QStringLiteral("..."))},
         {"page 2: the heading \"Grade 10 Advanced Functions\" is not printed in its span",
          "page 3: the heading \"Grade 10 Advanced Functions\" is not printed in its span",
          "leaves the heading's span",
          "the student name \"O'Brien, Patrick\" is printed nowhere in its span"},
         Carried,
         Texts,
         fit_check::SmallestPoints,
         {{Text(4176, 1000, LongName)}, {Text(432, 3000, Heading)}}},
        {"a field that only shares letters with a text, or whose cut start is another's, is not there",
         {Text(432, 400, QStringLiteral("Grade 10 Advanced")), Text(4176, 1000, QStringLiteral("Vanderwerf, Anna")),
          Text(4176, 1400, QStringLiteral("O'Brienne, P...")), Text(4176, 1800, LongName)},
         {"the heading \"Grade 10 Advanced Functions\" is not printed in its span",
          "the student name \"O'Brien, Patrick\" is printed nowhere in its span"},
         Carried},

        // Colour.
        {"a text in the paper's colour, and texts in the colour of the filled box under them",
         {Coloured(Text(432, 400, Heading), Qt::white), Text(4176, 1000, LongName),
          Filled(Box(400, 2950, 3000, 3300), vb::vbFSTransparent, true), Text(432, 3000, QStringLiteral("Absent")),
          Coloured(Text(432, 4000, QStringLiteral("Late")), QColor(255, 255, 255, 0)),
          Filled(Box(400, 4950, 3000, 5300), vb::vbFSSolid), Coloured(Text(432, 5000, QStringLiteral("Excused")), QColor(250, 250, 250))},
         {"\"Grade 10 Advanced Functions\" (10 pt) [x 432", "\"Absent\" (10 pt) [x 432", "\"Late\" (10 pt) [x 432",
          "\"Excused\" (10 pt) [x 432"}},
        {"white on a black box, black on white, grey on a white box",
         {Filled(Box(400, 2950, 3000, 3300), vb::vbFSTransparent, true), Coloured(Text(432, 3000, QStringLiteral("Absent")), Qt::white),
          Text(432, 4000, QStringLiteral("Late")), Filled(Box(400, 4950, 3000, 5300, Qt::white), vb::vbFSSolid),
          Coloured(Text(432, 5000, QStringLiteral("Excused")), Qt::darkGray)},
         {}},

        // Texts over texts.
        {"texts over and near each other, and a text printed on from the end of another",
         {Text(432, 3000, QStringLiteral("Mathematics")), Text(1000, 3100, QStringLiteral("Science")),
          Text(432, 4000, QStringLiteral("Mark")), Text(432 + fm.horizontalAdvance(QStringLiteral("Mark")) + 10, 4000, QStringLiteral("Set")),
          Text(432, 5000, QStringLiteral("Mark")), Text(432 + fm.horizontalAdvance(QStringLiteral("Mark")), 5000, QStringLiteral(" Set"))},
         {"overprints \"Mathematics\"", "comes within 20 twips of \"Mark\""}},
    };
    // SCOPED_TRACE labels every failure in this iteration with the case's description.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        vb::PrintedDoc doc;
        doc.width = PaperWidth;
        doc.height = PaperHeight;
        // The first page comes first, then the further pages, so "page 2" and "page 3" in findings
        // count from this list starting at 1.
        doc.pages = QList<vb::PrintPage>{c.page} + c.further;
        const QStringList findings = fit_check::Findings({doc}, c.spans, c.strings, c.smallest);
        // Kept whole so that a missing piece can be reported against every finding the checker
        // gave.
        const std::string all = findings.join(u'\n').toStdString();
        // Each expected piece removes the first finding that contains it. Two identical pieces
        // therefore need two findings, and one finding cannot satisfy two pieces.
        QStringList left = findings;
        for (const QString &piece : c.findings) {
            const auto it = std::find_if(left.begin(), left.end(), [&piece](const QString &f) { return f.contains(piece); });
            EXPECT_NE(it, left.end()) << "no finding holds \"" << piece.toStdString() << "\" in:\n" << all;
            if (it != left.end())
                left.erase(it);
        }
        // Whatever is left was not asked for, so a page gives exactly the listed findings and no
        // more.
        EXPECT_TRUE(left.isEmpty()) << "findings beyond those expected:\n" << left.join(u'\n').toStdString();
    }
}

// Rules and boxes keep the same quarter inch from the paper's edge as texts: a grid whose right
// border runs 12 twips from the edge, a rule from the left edge and a filled box at the foot are
// lost by many printers; rules on the quarter inch, and the edges of white or invisible boxes,
// are not.
TEST_F(FitCheckTest, RulesAndBoxesKeepAQuarterInchFromThePapersEdge)
{
    // A fresh doc on letter paper with one page. No printable area is set until later, so the
    // first check measures against the paper itself.
    vb::PrintedDoc doc;
    doc.width = PaperWidth;
    doc.height = PaperHeight;
    // The box's right edge lies 12 twips from the paper's edge (12240 - 12 = 12228), the line
    // starts 200 twips in, and the filled box ends 100 twips above the foot. The rule and the
    // outer box sit exactly 360 twips, a quarter inch, from each edge; the white and invisible
    // boxes reach 100 twips from the edge.
    doc.pages = {{Box(432, 1584, PaperWidth - 12, 3000), Line(200, 4000, 3000, 4000),
                  Filled(Box(432, PaperHeight - 300, 3000, PaperHeight - 100), vb::vbFSTransparent, true),
                  Line(360, 5000, PaperWidth - 360, 5000), Box(360, 360, PaperWidth - 360, PaperHeight - 360),
                  Box(100, 6000, PaperWidth - 100, 7000, Qt::white), Invisible(Box(100, 8000, 3000, 9000))}};
    // Only edge distances are checked here, not the page's texts or overlaps.
    const QStringList findings = fit_check::PrintableAreaFindings({doc});
    // 15540 and 15740 are the paper height minus 300 and minus 100. The line's entry also carries
    // its pen width.
    const QStringList expected = {
        QStringLiteral("the box [x 432..12228, y 1584..3000] lies closer than 0.25 inch"),
        QStringLiteral("the line (200, 4000)-(3000, 4000), width 1 lies closer than 0.25 inch"),
        QStringLiteral("the box [x 432..3000, y 15540..15740] lies closer than 0.25 inch"),
    };
    // The count must match too: the quarter-inch rule and box, and the white and invisible boxes,
    // must give nothing.
    EXPECT_EQ(findings.size(), expected.size()) << findings.join(u'\n').toStdString();
    // filter matches substrings, so each expected text must appear in exactly one finding.
    for (const QString &e : expected)
        EXPECT_EQ(findings.filter(e).size(), 1) << e.toStdString() << " in:\n" << findings.join(u'\n').toStdString();
    // On a printer whose printable area stops inside the paper, what lies on the paper maps inside it.
    doc.printable = QRectF(360, 360, PaperWidth - 720, PaperHeight - 720);
    // Only findings that mention the printable area must vanish. The quarter-inch findings above
    // may still be given.
    EXPECT_EQ(fit_check::PrintableAreaFindings({doc}).filter(QStringLiteral("printable area")), QStringList());
}

} // namespace
