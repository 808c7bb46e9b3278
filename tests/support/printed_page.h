#pragma once
// Reading a page back from the recording printer: its texts in print order or top down, the first
// text of a given content, and the texts on one line; and the text of a PDF file as pdftotext lays
// it out.
#include "platform/printer.h"

#include <QList>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <utility>

namespace printed_page {

// Puts the recorders back on upright Letter paper as it goes, for the tests after one that turns
// the page or changes the paper.
struct UprightLetterAfter {
    ~UprightLetterAfter()
    {
        vb::PrinterRecorder::SetPaper(12240, 15840);
        vb::Printer().SetOrientation(vb::vbPRORPortrait);
    }
};

// A paper and the way it is turned; use() puts it in the recorders.
struct Paper {
    double width, height;
    int16_t orientation;
    bool landscape() const { return orientation == vb::vbPRORLandscape; }
    void use() const
    {
        vb::PrinterRecorder::SetPaper(width, height);
        vb::Printer().SetOrientation(orientation);
    }
};

// The papers the page tests print on: upright Letter, whose pages keep their fixed row counts,
// and Letter and the taller A4 turned, whose pages hold the rows that fit.
inline const Paper UprightAndTurnedPapers[] = {
    {12240, 15840, vb::vbPRORPortrait}, {12240, 15840, vb::vbPRORLandscape}, {11906, 16838, vb::vbPRORLandscape}};

inline QList<const vb::PrintOp *> texts(const vb::PrintPage &page)
{
    QList<const vb::PrintOp *> out;
    for (const vb::PrintOp &op : page)
        if (op.kind == vb::PrintOp::Text)
            out << &op;
    return out;
}

// Every text of the documents, page by page in print order.
inline QStringList allTexts(const QList<vb::PrintedDoc> &docs)
{
    QStringList out;
    for (const vb::PrintedDoc &doc : docs)
        for (const vb::PrintPage &page : doc.pages)
            for (const vb::PrintOp *op : texts(page))
                out << op->text;
    return out;
}

inline const vb::PrintOp *find(const vb::PrintPage &page, const QString &text)
{
    for (const vb::PrintOp *op : texts(page))
        if (op->text == text)
            return op;
    return nullptr;
}

// The texts of a page that `keep` takes (called with each text's op), in the order `before` sets
// (called with two texts' ops).
template <typename Keep, typename Before>
inline QStringList textsSorted(const vb::PrintPage &page, Keep keep, Before before)
{
    QList<const vb::PrintOp *> found;
    for (const vb::PrintOp *op : texts(page))
        if (keep(*op))
            found << op;
    std::sort(found.begin(), found.end(), before);
    QStringList out;
    for (const vb::PrintOp *op : found)
        out << op->text;
    return out;
}

// The texts of a page that `keep` takes, top down.
template <typename Keep>
inline QStringList textsTopDown(const vb::PrintPage &page, Keep keep)
{
    return textsSorted(page, keep, [](auto *a, auto *b) { return a->y1 < b->y1; });
}

// The texts of a page that `keep` takes, left to right.
template <typename Keep>
inline QStringList textsLeftToRight(const vb::PrintPage &page, Keep keep)
{
    return textsSorted(page, keep, [](auto *a, auto *b) { return a->x1 < b->x1; });
}

// The text printed from `whole`: itself, or the piece of it that was fitted to its place.
inline const vb::PrintOp *sourced(const vb::PrintPage &page, const QString &whole)
{
    for (const vb::PrintOp *op : texts(page))
        if (op->text == whole || op->source == whole)
            return op;
    return nullptr;
}

// The text that reaches lowest on the page other than `but` (its footer); null when none.
inline const vb::PrintOp *lowestText(const vb::PrintPage &page, const vb::PrintOp *but)
{
    const vb::PrintOp *lowest = nullptr;
    for (const vb::PrintOp *op : texts(page))
        if (op != but && (!lowest || op->y2 > lowest->y2))
            lowest = op;
    return lowest;
}

// Where a text's letters run across: its advance without its leading and trailing blanks,
// measured in its own font. The printer's font comes back afterwards.
inline std::pair<double, double> inkAcross(const vb::PrintOp &op)
{
    vb::PrinterDevice &p = vb::Printer();
    const QString name = p.FontName;
    const double size = p.FontSize;
    const bool bold = p.FontBold, italic = p.FontItalic;
    p.FontName = op.fontName;
    p.FontSize = op.fontSize;
    p.FontBold = op.bold;
    p.FontItalic = op.italic;
    qsizetype lead = 0;
    while (lead < op.text.size() && op.text[lead] == u' ')
        ++lead;
    const double left = op.x1 + p.TextWidth(op.text.left(lead));
    const double right = left + p.TextWidth(op.text.trimmed());
    p.FontName = name;
    p.FontSize = size;
    p.FontBold = bold;
    p.FontItalic = italic;
    return {left, right};
}

// The pairs of texts whose boxes (their letters across, a line of their font down) overlap by
// more than a twip each way, as "upper / lower": lines stacked closer than their height, or
// texts run into each other. Texts of blanks only are left out.
inline QStringList overlappingTexts(const vb::PrintPage &page)
{
    QStringList out;
    QList<const vb::PrintOp *> all;
    for (const vb::PrintOp *op : texts(page))
        if (!op->text.trimmed().isEmpty())
            all << op;
    // Each text is measured once, not once for each other text of the page.
    QList<std::pair<double, double>> ink;
    ink.reserve(all.size());
    for (const vb::PrintOp *op : all)
        ink << inkAcross(*op);
    for (qsizetype i = 0; i < all.size(); ++i)
        for (qsizetype j = i + 1; j < all.size(); ++j) {
            const vb::PrintOp *a = all[i], *b = all[j];
            const auto [aLeft, aRight] = ink[i];
            const auto [bLeft, bRight] = ink[j];
            const double across = std::min(aRight, bRight) - std::max(aLeft, bLeft);
            const double down = std::min(a->y2, b->y2) - std::max(a->y1, b->y1);
            if (across > 1 && down > 1)
                out << (a->y1 <= b->y1 ? a->text + QStringLiteral(" / ") + b->text
                                       : b->text + QStringLiteral(" / ") + a->text);
        }
    return out;
}

// The texts that print `heading` whole: the one text that is it, or the lines it was wrapped
// into (each a part of it, top down, joined by blanks to it); empty when the page does not hold
// it whole.
inline QList<const vb::PrintOp *> headingLines(const vb::PrintPage &page, const QString &heading)
{
    if (const vb::PrintOp *whole = find(page, heading))
        return {whole};
    QList<const vb::PrintOp *> parts;
    for (const vb::PrintOp *op : texts(page))
        if (op->text.trimmed().size() >= 2 && heading.contains(op->text))
            parts << op;
    std::sort(parts.begin(), parts.end(), [](auto *a, auto *b) { return a->y1 < b->y1; });
    // A run of lines, top down, that joins to the heading.
    for (qsizetype i = 0; i < parts.size(); ++i) {
        QString joined;
        for (qsizetype j = i; j < parts.size(); ++j) {
            joined += (j == i ? QString() : QStringLiteral(" ")) + parts[j]->text;
            if (joined == heading)
                return parts.mid(i, j - i + 1);
            if (!heading.startsWith(joined))
                break;
        }
    }
    return {};
}

// The horizontal lines of a grid whose left edge is at x = left, top down as drawn (its top first,
// then the line under each row).
inline QList<const vb::PrintOp *> rowLines(const vb::PrintPage &page, double left = 432)
{
    QList<const vb::PrintOp *> out;
    for (const vb::PrintOp &op : page)
        if (op.kind == vb::PrintOp::Line && op.y1 == op.y2 && op.x1 == left)
            out << &op;
    return out;
}

// The texts on the line of the first text that is `text` (names may sit up to 40 twips lower),
// left to right; empty when the text is not on the page.
inline QStringList lineOf(const vb::PrintPage &page, const QString &text)
{
    const vb::PrintOp *at = find(page, text);
    if (!at)
        return {};
    return textsLeftToRight(page,
                            [at](const vb::PrintOp &op) { return op.y1 > at->y1 - 45 && op.y1 < at->y1 + 45; });
}

// The text of a PDF file, laid out as on the page.
inline QString pdfText(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The Code 39 bar codes in a picture as a scanner reads them (zbarimg), in the order found;
// full-ASCII pairs such as "$I" stay as printed.
inline QStringList scannedBarCodes(const QString &imagePath)
{
    QProcess scan;
    scan.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), QStringLiteral("-Sdisable"),
                                           QStringLiteral("-Scode39.enable"), imagePath});
    scan.waitForFinished(120000);
    return QString::fromUtf8(scan.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

// The Code 39 bar codes of each page of a PDF file, the pages rendered at 600 dots per inch.
inline QList<QStringList> pdfBarCodes(const QString &path)
{
    QList<QStringList> pages;
    QTemporaryDir dir;
    if (!dir.isValid())
        return pages;
    QProcess render;
    render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("600"), QStringLiteral("-png"), path,
                                              dir.filePath(QStringLiteral("page"))});
    render.waitForFinished(120000);
    const QStringList images = QDir(dir.path()).entryList({QStringLiteral("page*.png")}, QDir::Files, QDir::Name);
    for (const QString &image : images)
        pages << scannedBarCodes(dir.filePath(image));
    return pages;
}

// The Code 39 bar codes of a recorded page, drawn at 600 dots per inch.
inline QStringList pageBarCodes(const vb::PrintedDoc &doc, int pageIndex)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.png"));
    if (!dir.isValid() || !vb::RenderPrintPage(doc, pageIndex, 600).save(path))
        return {};
    return scannedBarCodes(path);
}

} // namespace printed_page
