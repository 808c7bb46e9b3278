// The comment bank as a numbered list. Every page starts with the school, the legend of the
// personalising symbols, the bank's name, its size, today's date and the page number; the rows
// follow in table order, a little apart where the type or the level changes, and a page ends after
// the comment during which 50 lines were reached, or, where the paper is too short for 50 (in
// landscape), before a comment that would run past its foot.
#include "comments/comment_bank_print.h"

#include "core/class_tables.h"
#include "core/comment_bank.h"
#include "core/dates.h"
#include "core/page_footer.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "ui/print_drawing.h"
#include "platform/printer.h"

#include <algorithm>

namespace QZ07_98 {

namespace {

constexpr double Left = 432;
constexpr double RightGap = 504;
constexpr double RuleInset = 432;
constexpr double HeadingTop = 360;
constexpr double LinesPerPage = 50;

const QString FootNote = QStringLiteral(
    "NOTE: You may select comments by entering their numbers instead of typing text or dragging from the list. "
    "Please see the Help File. (Press the [F1] key.)");

struct BankPage {
    vb::PrinterDevice &p;
    QString name;
    double right = 0;        // where right-aligned texts end
    double numberEnd = 0;    // where the comment numbers end
    double c1 = 0, c2 = 0, c3 = 0;
    double textWidth = 0;
    double lines = 0;        // lines counted on this page
    double linesEnd = 0;     // the lowest a text line may end: the page's foot and footer follow
    int page = 1;

    void font(double size, bool bold = false)
    {
        p.FontName = PrinterFontName;
        p.FontSize = size;
        p.FontBold = bold;
        p.FontUnderline = false;
    }
    double mHeight() const { return p.TextHeight(QStringLiteral("M")); }
    void at(double x, const QString &text, bool endLine = false)
    {
        p.CurrentX = x;
        p.Print(text, endLine);
    }
    void rightAligned(const QString &text) { at(right - p.TextWidth(text), text, true); }
    void rule()
    {
        p.DrawWidth = 3;
        p.Line(RuleInset, p.CurrentY, p.Width() - RuleInset, p.CurrentY);
    }

    void heading()
    {
        font(10);
        const QString count = QString::number(BankCount) + QStringLiteral(" Comments");
        const double p2 = right - p.TextWidth(count);
        const double p1 = p2 - p.TextWidth(QStringLiteral("# = 'his' or 'her'") + QStringLiteral("MMMM"));
        const double p0 = p1 - p.TextWidth(QStringLiteral("Special CharactersM: "));
        const double legend = p0 + p.TextWidth(QStringLiteral("M"));

        // The school keeps to the room left of the legend, in a box of one 14-point line: a
        // school too long prints smaller, then on the lines the box holds, then cut.
        font(14, true);
        const double schoolLine = mHeight();
        print_drawing::PrintInBox(SchoolName, Left, HeadingTop, p0 - print_drawing::TextGap - Left, schoolLine);
        p.CurrentY = HeadingTop + schoolLine;
        at(Left, QStringLiteral("Comment Bank"), true);

        p.CurrentY = HeadingTop;
        font(10);
        p.FontUnderline = true;
        at(p0, QStringLiteral("Substitutions"));
        p.FontUnderline = false;
        // The bank's name ends at the right edge, short of "Substitutions".
        const double nameLeft = p.CurrentX + print_drawing::TextGap;
        const double line = p.CurrentY;
        print_drawing::PrintInWidth(name, nameLeft, line, right - nameLeft, print_drawing::Align::Right);
        p.CurrentY = line + mHeight();

        at(legend, QStringLiteral("$ = First Name"));
        at(p1, QStringLiteral("@ = 'he' or 'she'"));
        at(p2, count, true);

        at(legend, QStringLiteral("# = 'his' or 'her'"));
        at(p1, QStringLiteral(" *  = 'him' or 'her'"));
        FormatToday(DateFormat);
        rightAligned(FormattedDate);

        p.FontBold = true;
        at(c1, QStringLiteral("TYPE"));
        at(c2, QStringLiteral("LEVEL"));
        p.FontBold = false;
        at(legend, QStringLiteral("~ = 'son' or 'daughter'"));
        rightAligned(QStringLiteral("Page ") + QString::number(page));

        p.CurrentY += 20;
        rule();
        p.CurrentY += mHeight() / 2;
    }

    void foot()
    {
        p.CurrentY += mHeight() / 2;
        rule();
        p.FontSize = 8;
        p.CurrentY += 10;
        at(Left, FootNote);
    }

    // The page's foot, and the next page.
    void endPage()
    {
        foot();
        p.NewPage();
        lines = 0;
        ++page;
        p.FontSize = 10;
    }

    // Where the text lines end: the foot (half a line, its rule and 10 twips over its 8-point
    // note) and the page footer under it.
    void measureLinesEnd()
    {
        font(8);
        const double note = mHeight();
        font(10);
        linesEnd = PageFooterTop() - note - 10 - mHeight() / 2;
    }

    // Whether `count` more lines end above the foot.
    bool fits(int count) const { return p.CurrentY + count * mHeight() <= linesEnd; }

    // The text in lines of the body's width: broken at the last blank before the width is
    // reached (a run without blanks after the last character that fits); every line after the
    // first stands the width of "MMM" further right.
    QStringList wrapped(QString rest) const
    {
        QStringList out;
        double allowed = textWidth;
        while (p.TextWidth(rest) > allowed) {
            qsizetype lastBlank = -1;
            qsizetype cut = rest.size();
            for (qsizetype n = 1; n <= rest.size(); ++n) {
                if (rest.at(n - 1) == u' ')
                    lastBlank = n - 1;
                if (p.TextWidth(rest.left(n)) >= allowed) {
                    cut = lastBlank >= 0 ? lastBlank + 1 : std::max<qsizetype>(n - 1, 1);
                    break;
                }
            }
            out << rest.left(cut);
            rest = rest.mid(cut);
            if (out.size() == 1)
                allowed -= p.TextWidth(QStringLiteral("MMM"));
        }
        out << rest;
        return out;
    }

    // The text's lines from C3, each counted; a text longer than the room left on the page goes
    // on on the next page.
    void text(const QStringList &textLines)
    {
        for (qsizetype k = 0; k < textLines.size(); ++k) {
            if (k > 0 && !fits(1)) {
                endPage();
                heading();
            }
            at(c3 + (k > 0 ? p.TextWidth(QStringLiteral("MMM")) : 0), textLines[k], true);
            lines += 1;
        }
    }
};

} // namespace

void PrintCommentBank(const QString &name)
{
    vb::PrinterDevice &p = vb::Printer();
    p.ResetScale();
    BankPage page{p, name};
    page.font(10);
    page.right = p.Width() - RightGap;
    page.numberEnd = Left + p.TextWidth(QStringLiteral("888. "));
    page.c1 = Left + p.TextWidth(QStringLiteral("888.  "));
    page.c2 = page.c1 + p.TextWidth(QStringLiteral("MMMMM  "));
    page.c3 = page.c2 + p.TextWidth(QStringLiteral("MMMMM  "));
    page.textWidth = p.Width() - RightGap - page.c3;
    page.measureLinesEnd();

    for (LoopIndex = 1; LoopIndex <= BankCount; ++LoopIndex) {
        const int i = LoopIndex;
        const QStringList lines = page.wrapped(BankTexts[i]);
        // A page too short for its 50 lines (in landscape) ends before a comment that would run
        // past its foot; a comment longer than a whole page goes on on the next.
        if (page.lines > 0 && !page.fits(int(lines.size())))
            page.endPage();
        if (page.lines == 0)
            page.heading();
        const QString number = QString::number(i) + QStringLiteral(". ");
        page.at(page.numberEnd - p.TextWidth(number), number);
        // A type or level code too wide for its column prints smaller, then cut.
        const double row = p.CurrentY;
        print_drawing::PrintInWidth(BankTypes[i], page.c1, row, page.c2 - print_drawing::TextGap - page.c1);
        print_drawing::PrintInWidth(BankLevels[i], page.c2, row, page.c3 - print_drawing::TextGap - page.c2);
        p.CurrentY = row;
        page.text(lines);
        if (i < BankCount) {
            if (BankTypes[i + 1] != BankTypes[i]) {
                p.CurrentY += 2 * page.mHeight();
                page.lines += 2;
            } else if (BankLevels[i + 1] != BankLevels[i]) {
                p.CurrentY += page.mHeight();
                page.lines += 1;
            }
        }
        if (page.lines >= LinesPerPage)
            page.endPage();
        p.FontSize = 10;
    }
    if (page.lines > 0)
        page.foot();
    PrintPageFooter(1);
    p.EndDoc();
}

} // namespace QZ07_98
