// The one routine that fits a heading into its room: kept as it is while it fits, shrunk a
// point at a time down to the smallest size, then wrapped at its blanks, never cut.
#include "fixture.h"
#include "qstring_printer.h"

#include "ui/print_drawing.h"
#include "platform/printer.h"

#include <QStringList>

namespace {

using QZ07_98::print_drawing::FitHeading;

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

} // namespace
