// Cutting comments into the lines of their report frame, shrinking the font of the program's own
// comment box, and checking a range of students for missing or overlong comments.
#include "core/comment_fit.h"

#include "core/class_tables.h"
#include "core/comment_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "platform/printer.h"
#include "platform/runtime.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace QZ07_98 {

int16_t WrapMaxLines = 0;
int16_t WrapMaxLineIndex = 0;
int16_t WrapFontSize = 0;
int16_t WrapFitMode = 0;
QString WrappedLineStarts[MaxWrappedLineIndex + 1];
int16_t WrappedLineCount = -1;
int16_t CommentFitChecked = 0;
int16_t CommentFitOverflow = 0;
QString CommentFitMessage;
int16_t CommentsMissing = 0;
int16_t FitResultFontSize = 0;
int16_t FitResultLineCount = 0;

namespace {

constexpr int MaxListedNames = 6;

// One more line: kept only for the program's own box.
void AddLine(const QString &line)
{
    ++WrappedLineCount;
    if (WrapFitMode == 0 && WrappedLineCount >= 0 && WrappedLineCount <= MaxWrappedLineIndex)
        WrappedLineStarts[WrappedLineCount] = line;
}

// A line ends inside WorkText: the line is what comes before keepEnd, the wrap goes on from
// nextStart.
void EndLine(qsizetype keepEnd, qsizetype nextStart)
{
    AddLine(WorkText.left(keepEnd));
    WorkText = WorkText.mid(nextStart);
}

// One pass over MessageText at WrapFontSize.
void WrapPass()
{
    for (QString &line : WrappedLineStarts)
        line.clear();
    WorkText = MessageText;
    CommentFitOverflow = 0;
    vb::PrinterDevice &printer = vb::Printer();
    printer.FontSize = WrapFontSize;
    WrappedLineCount = -1;
    QString line;
    qsizetype breakAt = -1; // the last blank or mark of the line being built, in WorkText
    qsizetype p = 0;
    while (!WorkText.isEmpty()) {
        const QChar c = WorkText[p];
        if (c == u' ' || c == LineBreakMark)
            breakAt = p;
        line += c;
        // A line exactly as wide as the frame fits.
        const bool tooWide = printer.TextWidth(line) > WrapMaxLines;
        if (c == LineBreakMark || tooWide) {
            if (breakAt >= 0)
                EndLine(breakAt, breakAt + 1); // the blank or mark is dropped
            else {
                // A word wider than the frame: cut after the last character that fits (at least
                // one, so that the wrap always moves on); no character is lost.
                const qsizetype cut = std::max<qsizetype>(p, 1);
                EndLine(cut, cut);
            }
            line.clear();
            breakAt = -1;
            p = 0;
        } else if (p == WorkText.size() - 1) {
            AddLine(WorkText); // WorkText keeps the text of the last line
            return;
        } else {
            ++p;
        }
        if (WrappedLineCount >= WrapMaxLineIndex) {
            CommentFitOverflow = 1; // WorkText holds what did not fit
            return;
        }
    }
}

// The list of names of a range check: every name up to six, else five and how many more.
QString NameList(const QStringList &names, int count)
{
    QStringList shown = names;
    if (count > MaxListedNames)
        shown[MaxListedNames - 1] = QStringLiteral("...plus ") + QString::number(count - 5) + QStringLiteral(" more!");
    QString out;
    for (const QString &name : shown)
        out += QStringLiteral("     --> ") + name + u'\n';
    return out;
}

} // namespace

void MarkLineBreaks()
{
    MessageText.remove(u'\n');
    MessageText.replace(u'\r', QChar(LineBreakMark));
}

void WrapLines()
{
    if (WrapMaxLineIndex > MaxWrappedLineIndex)
        WrapMaxLineIndex = MaxWrappedLineIndex;
    for (;;) {
        WrapPass();
        if (WrapFitMode != 0 || CommentFitOverflow == 0)
            return;
        switch (WrapFontSize) {
        case 12:
            WrapFontSize = 10;
            break;
        case 10:
            WrapFontSize = 9;
            WrapMaxLineIndex = 6;
            break;
        case 9:
            WrapFontSize = 8;
            WrapMaxLineIndex = 7;
            break;
        default:
            return;
        }
    }
}

void WrapCommentForPrint(int16_t student, int16_t fontSize, int16_t lines)
{
    CommentFitChecked = 0;
    CommentFitOverflow = 0;
    if (student < 0 || student > MaxStudents)
        return;
    const QString comment = vb::Trim(StudentComments[student]);
    if (comment.isEmpty())
        return;
    CommentFitChecked = 1;
    MessageText = comment;
    MarkLineBreaks();
    vb::Printer().FontBold = false;
    WrapFontSize = fontSize;
    WrapMaxLineIndex = int16_t(lines - 1);
    WrapLines();
}

void CheckCommentsFit(int16_t first, int16_t last, int16_t frameWidth, int16_t fontSize, int16_t lines,
                      int16_t fitMode, const QString &frameName)
{
    WrapMaxLines = frameWidth;
    WrapFitMode = fitMode;
    CommentsMissing = 0;
    QStringList missing, tooLong;
    int missingCount = 0, tooLongCount = 0;
    for (int p = std::max<int>(first, 1); p <= last && p <= MaxStudents; ++p) {
        const int16_t s = StudentOrder[p];
        if (fitMode == 2) {
            CommentFitChecked = 0;
            MessageText = (s >= 0 && s <= MaxStudents) ? vb::Trim(StudentComments[s]) : QString();
            if (!MessageText.isEmpty()) {
                CommentFitChecked = 1;
                CommentFitOverflow = MessageText.size() > CurrentMaxChars ? 1 : 0;
            }
        } else {
            WrapCommentForPrint(s, fontSize, lines);
        }
        if (CommentFitChecked == 0 || CommentFitOverflow == 1) {
            const QString name = s >= 0 && s <= MaxStudents
                                     ? StudentLastNames[s] + QStringLiteral(", ") + StudentFirstNames[s]
                                     : QString();
            QStringList &list = CommentFitChecked == 0 ? missing : tooLong;
            int &count = CommentFitChecked == 0 ? missingCount : tooLongCount;
            ++count;
            if (count <= MaxListedNames)
                list << name;
        }
    }
    CommentFitMessage.clear();
    if (missingCount > 0) {
        CommentsMissing = 1;
        if (missingCount == 1)
            CommentFitMessage = QStringLiteral("Comments have not been entered for: ") + missing[0] + u'\n';
        else
            CommentFitMessage = QStringLiteral("Comments have not been entered for ") + QString::number(missingCount) +
                                QStringLiteral(" students: \n\n") + NameList(missing, missingCount);
    }
    if (tooLongCount > 0) {
        if (!CommentFitMessage.isEmpty())
            CommentFitMessage += u'\n';
        if (tooLongCount == 1)
            CommentFitMessage += QStringLiteral("The comment for ") + tooLong[0] + QStringLiteral(" may be too long for the ") +
                                 frameName + QStringLiteral(" frame.");
        else
            CommentFitMessage += QString::number(tooLongCount) +
                                 QStringLiteral(" students have comments that may be too long for the ") + frameName +
                                 QStringLiteral(" frame.\n\n") + NameList(tooLong, tooLongCount);
    }
    FitResultFontSize = WrapFontSize;
    FitResultLineCount = int16_t(WrappedLineCount + 1);
    // The printed reports wrap comments without a range check first and print the kept lines,
    // which only the program's own box keeps.
    WrapFitMode = 0;
}

void PrintKeptCommentLines(double x, double frameTop, int firstColumn)
{
    vb::PrinterDevice &p = vb::Printer();
    p.FontName = CommentFontName;
    p.FontSize = WrapFontSize;
    p.FontBold = false;
    const double lineHeight = p.TextHeight(QStringLiteral("M"));
    const int last = std::min<int>(WrappedLineCount, MaxWrappedLineIndex);
    if (PrintColumns.size() < firstColumn + last + 1)
        PrintColumns.resize(firstColumn + last + 1);
    double y = frameTop + (WrapFontSize == 10 ? 100 : 40);
    for (int i = 0; i <= last; ++i) {
        PrintColumns[firstColumn + i] = int32_t(y);
        p.CurrentX = x;
        p.CurrentY = y;
        p.Print(WrappedLineStarts[i], false);
        y = std::nearbyint(y + lineHeight);
    }
}

QStringList ReportCommentLines(int16_t student, int16_t width)
{
    vb::PrinterDevice &printer = vb::Printer();
    const QString fontName = printer.FontName;
    const double fontSize = printer.FontSize;
    const bool bold = printer.FontBold;
    const int16_t fitMode = WrapFitMode;
    printer.FontName = CommentFontName;
    WrapMaxLines = width;
    WrapFitMode = 0;
    WrapCommentForPrint(student, 10, 10);
    QStringList lines;
    if (CommentFitChecked == 1) {
        for (int i = 0; i <= std::min<int>(WrappedLineCount, MaxWrappedLineIndex); ++i)
            lines << WrappedLineStarts[i];
    }
    WrapFitMode = fitMode;
    printer.FontName = fontName;
    printer.FontSize = fontSize;
    printer.FontBold = bold;
    return lines;
}

} // namespace QZ07_98
