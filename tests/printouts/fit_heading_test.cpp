// The routines that fit a text into its room: a heading kept as it is while it fits, shrunk a
// point at a time down to the smallest size, then wrapped at its blanks, never cut; and any text
// kept inside a box: shrunk, wrapped onto the lines the box holds, then cut with "...", keeping the
// longest start of what is left that fits, and a date or number after a text whole.
#include "fixture.h"
#include "qstring_printer.h"

#include "ui/print_drawing.h"
#include "platform/printer.h"

#include <QRandomGenerator>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {

using QZ07_98::print_drawing::FitHeading;
namespace pd = QZ07_98::print_drawing;

class FitHeadingTest : public TessolinTest {};

TEST_F(FitHeadingTest, KeepsShrinksThenWraps)
{
    vb::PrinterDevice &p = vb::Printer();
    p.FontName = QStringLiteral("Arial");
    const auto width = [&p](const QString &text, double points, bool bold) {
        p.FontSize = points;
        p.FontBold = bold;
        return p.TextWidth(text);
    };
    const QString heading = QStringLiteral("Grade 9 Mathematics & Co - Period 2A");
    const QString word = QStringLiteral("Supercalifragilisticexpialidocious");
    struct Case {
        const char *what;
        QString text;
        double room;
        double points;
        bool bold;
        double smallest;
        double size;         // the size taken
        QStringList lines;   // empty: the text whole
    };
    const Case cases[] = {
        {"fits at its size", heading, width(heading, 12, true) + 1, 12, true, 8, 12, {}},
        {"as wide as its room: one point smaller", heading, width(heading, 12, true), 12, true, 8, 11, {}},
        {"fits three points smaller", heading, width(heading, 9, false) + 1, 12, false, 6, 9, {}},
        {"down to the smallest size, then wrapped at its blanks", heading, width(heading, 6, false) * 0.6, 12, false, 6,
         6, {QStringLiteral("Grade 9 Mathematics"), QStringLiteral("& Co - Period 2A")}},
        {"never below the smallest size asked", heading, width(heading, 8, true) * 0.7, 10, true, 8, 8,
         {QStringLiteral("Grade 9 Mathematics & Co"), QStringLiteral("- Period 2A")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList lines = FitHeading(c.text, c.room, c.points, c.bold, c.smallest);
        EXPECT_EQ(p.FontSize, c.size);
        EXPECT_EQ(p.FontBold, c.bold);
        EXPECT_EQ(lines, c.lines.isEmpty() ? QStringList{c.text} : c.lines);
        for (const QString &line : lines)
            EXPECT_LT(p.TextWidth(line), c.room) << line.toStdString();
    }

    // A word wider than the room goes over several lines, as many characters to each as fit,
    // and nothing is lost.
    const double room = width(word, 6, false) / 2.5;
    const QStringList lines = FitHeading(QStringLiteral("A ") + word, room, 10, false, 6);
    EXPECT_EQ(p.FontSize, 6);
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines.first(), QStringLiteral("A"));
    EXPECT_EQ(lines.mid(1).join(QString()), word);
    for (const QString &line : lines)
        EXPECT_LT(p.TextWidth(line), room) << line.toStdString();
}

// The box rule on texts drawn from the characters the boxes take, of every length up to 1 000
// and with or without blanks, in boxes from a sliver to a page: every line inside the width, no
// more lines than the box holds (one at the least), never below 6 points, and nothing lost but
// what the dots stand for.
TEST_F(FitHeadingTest, AnyTextStaysInsideItsBox)
{
    vb::PrinterDevice &p = vb::Printer();
    p.FontName = QStringLiteral("Arial");
    const QString letters = QStringLiteral("WMwmAaIil1.&-'/()!?#%$\u00c9\u00e9\u00d1\u00df\u00c6\u0152\u20ac");
    QRandomGenerator random(20261215);
    for (int n = 0; n < 400; ++n) {
        const bool blanks = n % 3 != 0;
        const qsizetype length = 1 + random.bounded(n % 4 == 0 ? 1000 : 60);
        QString text;
        for (qsizetype i = 0; i < length; ++i)
            text += blanks && random.bounded(6) == 0 && i > 0 && i + 1 < length && text.back() != u' '
                        ? QChar(u' ')
                        : letters[random.bounded(int(letters.size()))];
        const double points = 8 + random.bounded(17);
        const bool bold = random.bounded(2) == 1;
        const double width = 200 + random.bounded(9000);
        const double height = 100 + random.bounded(1500);
        p.FontSize = points;
        p.FontBold = bold;
        const QStringList lines = pd::FitInBox(text, width, height);
        SCOPED_TRACE(QStringLiteral("text %1 (%2 characters) in %3 x %4 at %5 pt").arg(text.left(40)).arg(text.size()).arg(width).arg(height).arg(points).toStdString());
        EXPECT_GE(p.FontSize, 6);
        EXPECT_LE(p.FontSize, points);
        EXPECT_EQ(p.FontBold, bold);
        ASSERT_FALSE(lines.isEmpty());
        const double lineHeight = p.TextHeight(QStringLiteral("M"));
        EXPECT_TRUE(lines.size() == 1 || lines.size() * lineHeight <= height + 0.5) << lines.size() << " lines";
        for (const QString &line : lines)
            EXPECT_LT(p.TextWidth(line), width) << line.toStdString();
        QString printed = lines.join(QString());
        printed.remove(u' ');
        QString whole = text;
        whole.remove(u' ');
        if (lines.last().endsWith(QStringLiteral("..."))) {
            printed.chop(3);
            EXPECT_TRUE(whole.startsWith(printed)) << printed.toStdString();
            EXPECT_LT(printed.size(), whole.size());
        } else {
            EXPECT_EQ(printed, whole);
        }
    }
}

TEST_F(FitHeadingTest, BoxAndLineShrinkWrapThenCut)
{
    vb::PrinterDevice &p = vb::Printer();
    p.FontName = QStringLiteral("Arial");
    const QString text = QStringLiteral("Advanced Mathematics of the Senior Years");
    const auto widthAt = [&p](const QString &t, double points) {
        p.FontSize = points;
        p.FontBold = false;
        return p.TextWidth(t);
    };
    const double six = widthAt(text, 6);
    p.FontSize = 6;
    const double sixLine = p.TextHeight(QStringLiteral("M"));
    struct Case {
        const char *what;
        double width, height;
        double size;
        QStringList lines;
    };
    const Case cases[] = {
        {"fits as it is", widthAt(text, 10) + 1, 1000, 10, {text}},
        {"shrinks to fit", widthAt(text, 8) + 1, 1000, 8, {text}},
        {"shrinks when the box is lower than a line", widthAt(text, 10) + 1, sixLine + 1, 6, {text}},
        {"wraps at 6 points onto the lines the box holds", six * 0.6, sixLine * 2 + 1, 6,
         {QStringLiteral("Advanced Mathematics of"), QStringLiteral("the Senior Years")}},
        {"cuts the last line it has room for", six * 0.6, sixLine + 1, 6, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        p.FontSize = 10;
        p.FontBold = false;
        const QStringList lines = pd::FitInBox(text, c.width, c.height);
        EXPECT_EQ(p.FontSize, c.size);
        if (!c.lines.isEmpty()) {
            EXPECT_EQ(lines, c.lines);
        } else {
            ASSERT_EQ(lines.size(), 1);
            EXPECT_TRUE(lines[0].endsWith(QStringLiteral("..."))) << lines[0].toStdString();
            EXPECT_TRUE(text.startsWith(lines[0].chopped(3))) << lines[0].toStdString();
        }
    }

    // Printed, every piece is recorded as coming from the whole text, stays in its box and leaves
    // the font as it was; one line is cut rather than wrapped.
    vb::UseRecordingPrinters();
    vb::PrinterRecorder::Clear();
    vb::PrinterDevice &r = vb::Printer();
    r.FontName = QStringLiteral("Arial");
    r.FontSize = 12;
    r.FontBold = true;
    const double bottom = pd::PrintInBox(text, 1000, 2000, six * 0.6, sixLine * 2 + 1, pd::Align::Centre);
    pd::PrintInWidth(text, 1000, 3000, six * 0.5, pd::Align::Right);
    EXPECT_EQ(r.FontSize, 12);
    EXPECT_TRUE(r.FontBold);
    EXPECT_TRUE(r.TextSource.isEmpty());
    r.EndDoc();
    ASSERT_EQ(vb::PrinterRecorder::Docs().size(), 1);
    const vb::PrintPage &page = vb::PrinterRecorder::Docs().first().pages.first();
    ASSERT_EQ(page.size(), 3);
    for (const vb::PrintOp &op : page) {
        EXPECT_EQ(op.source, text);
        EXPECT_EQ(op.fontSize, 6);
        EXPECT_GE(op.x1, 1000 - 0.5);
    }
    EXPECT_LE(page[1].x2, 1000 + six * 0.6 + 0.5);
    EXPECT_LE(page[1].y2, bottom + 0.5);
    EXPECT_LE(page[1].y2, 2000 + sixLine * 2 + 1 + 0.5);
    EXPECT_TRUE(page[2].text.endsWith(QStringLiteral("..."))) << page[2].text.toStdString();
    EXPECT_NEAR(page[2].x2, 1000 + six * 0.5, 0.5);
}

// The longest start of `text` that fits `width` with "..." and `end` after it, found by trying
// every length from the whole text down.
QString LongestStart(const QString &text, double width, const QString &end = QString())
{
    for (qsizetype n = text.size(); n >= 0; --n) {
        const QString start = text.left(n).trimmed() + QStringLiteral("...") + end;
        if (vb::Printer().TextWidth(start) < width)
            return start;
    }
    return QString();
}

// A cut keeps the longest start of the text that fits, on one line and on the last line of a
// box, even when a short word stands before a word wider than the whole line.
TEST_F(FitHeadingTest, CutKeepsTheLongestStartThatFits)
{
    vb::PrinterDevice &p = vb::Printer();
    p.FontName = QStringLiteral("Arial");
    const auto sixPoint = [&p](const QString &t) {
        p.FontSize = 6;
        p.FontBold = false;
        return p.TextWidth(t);
    };
    const QString wide = QString(30, u'W');
    struct Case {
        const char *what;
        QString text;
        double width;
        int lines;           // the lines the box holds
        QStringList above;   // the lines above the cut one
        QString cut;         // the cut line; empty: the longest start of what the lines above leave
    };
    const Case cases[] = {
        {"a teacher", QStringLiteral("Mrs. Genevieve-Alexandrakis-Worthington-Featherstonehaugh"),
         sixPoint(QStringLiteral("Mrs. Genevieve-Alexan...")) + 1, 1, {}, QStringLiteral("Mrs. Genevieve-Alexan...")},
        {"a school", QStringLiteral("St. Bartholomew-Collegiate-Institute-of-the-Northern-Valleys"),
         sixPoint(QStringLiteral("St. Bartholomew-Coll...")) + 1, 1, {}, QStringLiteral("St. Bartholomew-Coll...")},
        {"a heading of two short words", QStringLiteral("Gr. 9 Advanced-Placement-Mathematics-and-Physics"),
         sixPoint(QStringLiteral("Gr. 9 Advanced-Pla...")) + 1, 1, {}, QStringLiteral("Gr. 9 Advanced-Pla...")},
        {"a row's number before 30 wide letters", QStringLiteral("5. ") + wide + QStringLiteral(", Wilhelmina"),
         sixPoint(QStringLiteral("5. WWWWWWWW...")) + 1, 1, {}, QStringLiteral("5. WWWWWWWW...")},
        {"the last of two lines", QStringLiteral("Mathematics-Department Mr. Supercalifragilisticexpialidocious-Smith"),
         sixPoint(QStringLiteral("Mathematics-Department")) + 1, 2, {QStringLiteral("Mathematics-Department")}, {}},
        {"the last of three lines, after a broken word", QString(40, u'W') + QStringLiteral(" Dr. ") + wide,
         sixPoint(QString(20, u'W')) + 1, 3, {QString(20, u'W'), QString(20, u'W')}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        p.FontSize = 10;
        p.FontBold = false;
        const double lineHeight = [&p] {
            p.FontSize = 6;
            const double h = p.TextHeight(QStringLiteral("M"));
            p.FontSize = 10;
            return h;
        }();
        const QStringList lines = pd::FitInBox(c.text, c.width, c.lines * lineHeight + 1);
        EXPECT_EQ(p.FontSize, 6);
        ASSERT_EQ(lines.size(), c.lines) << lines.join(u'|').toStdString();
        EXPECT_EQ(lines.mid(0, c.lines - 1), c.above);
        QString rest = c.text;
        for (const QString &line : c.above)
            rest = rest.mid(rest.indexOf(line) + line.size()).trimmed();
        EXPECT_EQ(lines.last(), c.cut.isEmpty() ? LongestStart(rest, c.width) : c.cut);
        EXPECT_NE(lines.last(), LongestStart(rest.section(u' ', 0, 0), c.width)) << "a short word alone";
        if (c.lines == 1) {
            // Printed on its one line, the same start with the same dots.
            vb::UseRecordingPrinters();
            vb::PrinterRecorder::Clear();
            vb::PrinterDevice &r = vb::Printer();
            r.FontName = QStringLiteral("Arial");
            r.FontSize = 10;
            pd::PrintInWidth(c.text, 500, 500, c.width);
            r.EndDoc();
            const vb::PrintPage &page = vb::PrinterRecorder::Docs().first().pages.first();
            ASSERT_EQ(page.size(), 1);
            EXPECT_EQ(page[0].text, lines.last());
            EXPECT_EQ(page[0].source, c.text);
        }
    }
}

// A line that joins a text and a date (or a number) keeps the date whole after the dots and cuts
// only the text; a name in a list keeps its ", P." whole the same way, after the same dots.
TEST_F(FitHeadingTest, CutKeepsADateOrNumberWhole)
{
    vb::PrinterDevice &p = vb::Printer();
    p.FontName = QStringLiteral("Arial");
    p.FontSize = 6;
    p.FontBold = false;
    const double lineHeight = p.TextHeight(QStringLiteral("M"));
    // The Detailed student report's class line with a 96-character heading.
    const QString heading = QStringLiteral("Grade 9 Advanced Placement Chemistry and Physics Laboratory Section B "
                                           "Room 214 West - Des Moines");
    ASSERT_EQ(heading.size(), 96);
    const QString date = QStringLiteral(" - December 16, 2026");
    const double width = p.TextWidth(QStringLiteral("Grade 9 Advanced Placement Chemistry and"));
    struct Case {
        const char *what;
        double width;
        int lines;
    };
    const Case cases[] = {{"on the last of two lines", width, 2}, {"on one line", width, 1},
                          {"on one line just wider than the dots and the date", p.TextWidth(QStringLiteral("Gr...") + date) + 1, 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        p.FontSize = 10;
        const QStringList lines = pd::FitInBoxKeepingEnd(heading, date, c.width, c.lines * lineHeight + 1);
        EXPECT_EQ(p.FontSize, 6);
        ASSERT_EQ(lines.size(), c.lines);
        QString rest = heading;
        for (const QString &line : lines.mid(0, c.lines - 1))
            rest = rest.mid(rest.indexOf(line) + line.size()).trimmed();
        EXPECT_EQ(lines.last(), LongestStart(rest, c.width, date));
        EXPECT_TRUE(lines.last().endsWith(QStringLiteral("...") + date)) << lines.last().toStdString();
        for (const QString &line : lines)
            EXPECT_LT(p.TextWidth(line), c.width) << line.toStdString();
    }
    // Where the box holds the whole line, the date goes whole onto a line of its own rather than
    // being parted where a plain text would be.
    {
        p.FontSize = 6;
        const QString text = QStringLiteral("Science and Technology Lab");
        const double dateRoom = p.TextWidth(QStringLiteral("- December 16, 2026")) + 1;
        p.FontSize = 10;
        const QStringList plain = pd::FitInBox(text + date, dateRoom, 4 * lineHeight + 1);
        ASSERT_FALSE(std::any_of(plain.begin(), plain.end(),
                                 [](const QString &l) { return l.endsWith(QStringLiteral("- December 16, 2026")); }))
            << "the case no longer parts the date from its dash: " << plain.join(u'|').toStdString();
        p.FontSize = 10;
        const QStringList lines = pd::FitInBoxKeepingEnd(text, date, dateRoom, 4 * lineHeight + 1);
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(lines.last(), QStringLiteral("- December 16, 2026")) << lines.join(u'|').toStdString();
        EXPECT_EQ(lines.join(u' '), text + date);
    }

    // Where even the dots and the date do not fit, the whole line is cut as any text is.
    const double narrow = p.TextWidth(QStringLiteral("Grade 9..."));
    p.FontSize = 10;
    const QStringList cut = pd::FitInBoxKeepingEnd(heading, date, narrow, lineHeight + 1);
    ASSERT_EQ(cut.size(), 1);
    EXPECT_EQ(cut[0], LongestStart(heading + date, narrow));
    // A line that fits keeps all of it.
    p.FontSize = 10;
    EXPECT_EQ(pd::FitInBoxKeepingEnd(QStringLiteral("9B"), date, 9000, 1000), QStringList{QStringLiteral("9B") + date});

    // Printed, on one line: the whole line is the source of the piece, the date at its end.
    vb::UseRecordingPrinters();
    vb::PrinterRecorder::Clear();
    vb::PrinterDevice &r = vb::Printer();
    r.FontName = QStringLiteral("Arial");
    r.FontSize = 8;
    pd::PrintInWidthKeepingEnd(heading, date, 500, 500, width, pd::Align::Right);
    // A last name of 30 wide letters in a list keeps its initial after the dots.
    r.CurrentX = 500;
    r.CurrentY = 1000;
    pd::PrintNameShrinking(QString(30, u'W'), QStringLiteral(", P."), 500 + width / 2);
    r.EndDoc();
    const vb::PrintPage &page = vb::PrinterRecorder::Docs().first().pages.first();
    ASSERT_EQ(page.size(), 2);
    EXPECT_EQ(page[0].source, heading + date);
    EXPECT_TRUE(page[0].text.endsWith(QStringLiteral("...") + date)) << page[0].text.toStdString();
    EXPECT_NEAR(page[0].x2, 500 + width, 0.5);
    EXPECT_EQ(page[1].fontSize, 6);
    EXPECT_TRUE(page[1].text.startsWith(QStringLiteral("WWW"))) << page[1].text.toStdString();
    EXPECT_TRUE(page[1].text.endsWith(QStringLiteral("..., P."))) << page[1].text.toStdString();
    EXPECT_LE(page[1].x2, 500 + width / 2);
}

} // namespace
