// The comment bank's printout in the fit check: a bank of a few comments of two types, one long
// enough to go on over several lines.
#include "printouts_fit.h"

#include "comments/comment_bank_print.h"
#include "core/comment_bank.h"
#include "core/user_config.h"
#include "platform/printer.h"

using namespace QZ07_98;
using fit_check::Governed;
using fit_check::Span;

namespace {

void CommentBank(PrintoutsFit &f)
{
    f.openClass();
    const struct {
        const char *type, *level, *text;
    } comments[] = {
        {"WORK", "1", "$ works hard in class and always completes # homework on time."},
        {"WORK", "2", "$ is encouraged to ask for help when @ does not understand a new idea, to review # notes "
                      "after each lesson and to take part in the discussions, so that ~ builds on every success."},
        {"SOCIAL", "1", "$ is a kind and helpful member of the class."},
    };
    BankCount = 0;
    for (const auto &c : comments) {
        ++BankCount;
        BankTypes[BankCount] = QString::fromLatin1(c.type);
        BankLevels[BankCount] = QString::fromLatin1(c.level);
        BankTexts[BankCount] = QString::fromLatin1(c.text);
    }
    f.orientPrinter();
    PrintCommentBank(QStringLiteral("GRADE9.BNK"));
}

// The school in the left block of the heading, left of the symbols' legend, whose left edge the
// bank's size places, and above the column headings, on the fourth line of 10 points from the
// heading's top.
QList<Span> CommentBankSpans(const vb::PrintedDoc &doc)
{
    vb::PrinterDevice &p = vb::Printer();
    p.FontName = PrinterFontName;
    p.FontSize = 10;
    p.FontBold = false;
    const double count = doc.width - 504 - p.TextWidth(QString::number(BankCount) + QStringLiteral(" Comments"));
    const double symbols = count - p.TextWidth(QStringLiteral("# = 'his' or 'her'MMMM"));
    const double legend = symbols - p.TextWidth(QStringLiteral("Special CharactersM: "));
    constexpr double headingTop = 360;
    return {{Governed::School, 432, legend, headingTop, headingTop + 3 * p.TextHeight(QStringLiteral("M"))}};
}

const Printout CommentsRows[] = {
    {"CommentBank", "QZEV06", "EV", CommentBank, CommentBankSpans},
};

} // namespace

PRINTOUTS_FIT_ROWS(Comments, CommentsRows);
