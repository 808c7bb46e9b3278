/*
 * Turns the program's printer drawing into recorded pages and hands finished documents to a back
 * end. PrinterDevice keeps the font, colour, line and scale settings plus a list of pages; Print,
 * Line, PaintPicture and PaintDrawing convert scale units to page twips and append PrintOps, while
 * NewPage and EndDoc close pages and send one PrintedDoc to the current PrinterBackend. The list
 * of back ends is made on first use by EnsureDevices: system printers plus one PDF printer, or
 * recording printers in tests. System printers paint the ops with PaintPrintPage at once; the PDF
 * printer queues documents until the outermost PrintCommand ends or the program next waits, then
 * writes them into one file.
 */
#include "platform/printer.h"
#include "platform/platform_state.h"

#include "platform/disk_files.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/runtime.h"
#include "platform/vberror.h"

#include <QAbstractEventDispatcher>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTimer>
#include <cmath>

namespace vb {
namespace {

// Printer error of the platform (the device refused the job).
constexpr int errPrinterError = 482;
// Raised by SetOrientation for any value other than portrait or landscape.
constexpr int errInvalidPropertyValue = 380;

QString StandInFamily(const QString &name)
{
    static const QHash<QString, QString> standIns = {
        {QStringLiteral("arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("helvetica"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("ms sans serif"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("microsoft sans serif"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("tahoma"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("verdana"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("arial narrow"), QStringLiteral("Liberation Sans Narrow")},
        {QStringLiteral("times new roman"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("times"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("ms serif"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("georgia"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("courier new"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("courier"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("lucida console"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("consolas"), QStringLiteral("Liberation Mono")},
    };
    // Matched after trimming and lower-casing, so a name with surrounding spaces or in other case
    // maps alike; an unknown name gives an empty string.
    return standIns.value(name.trimmed().toLower());
}

bool HasFamily(const QString &family)
{
    // An empty family counts as missing without asking the font database.
    return !family.isEmpty() && QFontDatabase::hasFamily(family);
}

// The family that prints a font name: its stand-in, the font itself, or the default stand-in.
QString PrintFamily(const QString &name)
{
    // The mapped family wins even when the named font itself is installed; then the name itself;
    // then the fixed sans family.
    const QString standIn = StandInFamily(name);
    if (HasFamily(standIn))
        return standIn;
    if (HasFamily(name.trimmed()))
        return name.trimmed();
    return QStringLiteral("Liberation Sans");
}

QStringList TextLines(const QString &text)
{
    QString t = text;
    // CRLF is folded first so it counts as one break, not two; a lone CR then breaks too.
    // "a\r\nb\rc" gives three lines, and a trailing break gives a last empty line.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t.split(QLatin1Char('\n'));
}

QPen LinePen(const PrintOp &op)
{
    // Width in device pixels, at least one, turned to twips; a DrawWidth of 0 draws as 1.
    const double width = std::max(1, op.drawWidth) * TwipsPerDevicePixel;
    QPen pen(op.color, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    // As on the platform's printers, only lines one pixel wide are drawn dashed or dotted.
    if (op.drawWidth <= 1) {
        switch (op.drawStyle) {
        case vbDash: pen.setDashPattern({20, 10}); break;
        case vbDot: pen.setDashPattern({5, 5}); break;
        case vbDashDot: pen.setDashPattern({20, 6, 5, 6}); break;
        case vbDashDotDot: pen.setDashPattern({20, 6, 5, 6, 5, 6}); break;
        case vbInvisible: pen.setStyle(Qt::NoPen); break;
        default: break;
        }
    } else if (op.drawStyle == vbInvisible) {
        pen.setStyle(Qt::NoPen);
    }
    return pen;
}

// Hatch lines at the spacing of the platform's hatch brushes (8 device pixels).
void PaintHatch(QPainter &p, const QRectF &r, int style, const QColor &color)
{
    const double step = 8 * TwipsPerDevicePixel;
    p.save();
    p.setClipRect(r, Qt::IntersectClip);
    p.setPen(QPen(color, TwipsPerDevicePixel, Qt::SolidLine, Qt::FlatCap));
    const bool horizontal = style == vbHorizontalLine || style == vbCross;
    const bool vertical = style == vbVerticalLine || style == vbCross;
    const bool up = style == vbUpwardDiagonal || style == vbDiagonalCross;
    const bool down = style == vbDownwardDiagonal || style == vbDiagonalCross;
    // Lines are laid on the page's grid, so that neighbouring boxes join up.
    const double x0 = std::floor(r.left() / step) * step;
    const double y0 = std::floor(r.top() / step) * step;
    if (horizontal)
        for (double y = y0; y <= r.bottom(); y += step)
            p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    if (vertical)
        for (double x = x0; x <= r.right(); x += step)
            p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
    // Each diagonal runs width plus height in both directions, long enough to cross the whole box
    // from any start; the clip trims it.
    const double span = r.width() + r.height();
    if (up || down) {
        // Starting a box height further left lets the diagonals that enter through the left or
        // bottom edge be drawn too.
        const double start = std::floor((r.left() - r.height()) / step) * step;
        for (double x = start; x <= r.right() + step; x += step) {
            if (down)
                p.drawLine(QPointF(x, r.top()), QPointF(x + span, r.top() + span));
            if (up)
                p.drawLine(QPointF(x, r.bottom()), QPointF(x + span, r.bottom() - span));
        }
    }
    p.restore();
}

// ---- the printers collection -------------------------------------------------------------

struct PrintRecorderState {
    // Every recorder back end shares this list and this paper; an inset of 0 means no printable
    // area.
    QList<PrintedDoc> docs;
    double paperWidth = 12240;
    double paperHeight = 15840;
    double inset = 0;
};

PrintRecorderState &Recorded()
{
    static PrintRecorderState state;
    return state;
}

class RecorderBackend final : public PrinterBackend {
public:
    explicit RecorderBackend(QString name) : m_name(std::move(name)) {}
    QString deviceName() const override { return m_name; }
    double paperWidth() const override { return Recorded().paperWidth; }
    double paperHeight() const override { return Recorded().paperHeight; }
    QRectF printableArea() const override
    {
        const PrintRecorderState &r = Recorded();
        // No inset gives an empty rectangle, which EndDoc treats as no printable area.
        if (r.inset <= 0)
            return {};
        return QRectF(r.inset, r.inset, r.paperWidth - 2 * r.inset, r.paperHeight - 2 * r.inset);
    }
    // Each finished document is kept for tests to read through PrinterRecorder::Docs.
    void print(const PrintedDoc &doc) override { Recorded().docs.append(doc); }

private:
    QString m_name;
};

struct PdfState {
    QList<PrintedDoc> pending;
    // How many PrintCommand scopes are open; while above zero no idle flush is scheduled and the
    // outermost destructor writes the file.
    int commandDepth = 0;
    QString commandName;
    // Keeps one batch from hooking the dispatcher twice.
    bool flushConnected = false;
    QMetaObject::Connection connection;
    std::function<QString()> folderProvider;
    // Every PDF path written, returned by PdfFilesWritten.
    QStringList written;
};

PdfState &Pdf()
{
    static PdfState state;
    return state;
}

void ScheduleFlush()
{
    PdfState &s = Pdf();
    // Inside a command its destructor flushes; a hook already waiting also covers the new
    // document.
    if (s.commandDepth > 0 || s.flushConnected)
        return;
    // Outside a print command the documents of one user action go into one file, written when
    // the program next waits for the user (letting pending events run does not count).
    if (auto *dispatcher = QAbstractEventDispatcher::instance()) {
        s.flushConnected = true;
        s.connection = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [] {
            PdfState &st = Pdf();
            // Disconnected at once so the hook fires for one wait only; the next document
            // schedules again.
            QObject::disconnect(st.connection);
            st.flushConnected = false;
            // Written from the event loop itself, not from inside the dispatcher's signal.
            QTimer::singleShot(0, QCoreApplication::instance(), [] {
                // A command opened in the meantime takes over the flush.
                if (Pdf().commandDepth == 0)
                    FlushPdfPrintouts(true);
            });
        });
    }
}

class PdfBackend final : public PrinterBackend {
public:
    QString deviceName() const override { return PdfPrinterName(); }
    void print(const PrintedDoc &doc) override
    {
        Pdf().pending.append(doc);
        ScheduleFlush();
    }
};

// The printable area of a system printer, in twips of the paper as the document is printed:
// the paper less the printer's least margins.
QRectF PrintableOf(const QPrinter &printer, const PrintedDoc &doc)
{
    QPageLayout layout = printer.pageLayout();
    layout.setUnits(QPageLayout::Point);
    const QMarginsF m = layout.minimumMargins();
    // Points to twips at 20 per point, so an 18-point margin is 360 twips.
    constexpr double toTwips = 20;
    const QRectF area(m.left() * toTwips, m.top() * toTwips, doc.width - (m.left() + m.right()) * toTwips,
                      doc.height - (m.top() + m.bottom()) * toTwips);
    // Margins wider than the document give an invalid rectangle, returned empty so that no fitting
    // happens.
    return area.isValid() ? area : QRectF();
}

class SystemBackend final : public PrinterBackend {
public:
    explicit SystemBackend(const QPrinterInfo &info) : m_info(info)
    {
        const QSizeF points = info.defaultPageSize().size(QPageSize::Point);
        if (points.width() > 0 && points.height() > 0) {
            // Width is the shorter side and height the longer, whichever way the size is reported;
            // orientation is applied later by the device.
            m_width = std::min(points.width(), points.height()) * 20;
            m_height = std::max(points.width(), points.height()) * 20;
        }
    }
    QString deviceName() const override { return m_info.printerName(); }
    double paperWidth() const override { return m_width; }
    double paperHeight() const override { return m_height; }
    void print(const PrintedDoc &doc) override
    {
        // With the full page, painting starts at the paper's corner; the scale below maps twips to
        // printer dots, e.g. 600 dots per inch gives 600 / 1440, about 0.417 dots per twip.
        QPrinter printer(m_info, QPrinter::HighResolution);
        printer.setFullPage(true);
        printer.setPageOrientation(doc.orientation == vbPRORLandscape ? QPageLayout::Landscape
                                                                     : QPageLayout::Portrait);
        printer.setDocName(QCoreApplication::applicationName());
        QPainter painter;
        if (!painter.begin(&printer))
            Raise(errPrinterError, QStringLiteral("Printer error"));
        const double scale = printer.resolution() / 1440.0;
        // The page is drawn for the whole paper; the printer prints only inside its margins.
        const QTransform onto = PageOntoPrintable(doc.width, doc.height, PrintableOf(printer, doc));
        for (int i = 0; i < doc.pages.size(); ++i) {
            if (i > 0)
                printer.newPage();
            painter.save();
            painter.scale(scale, scale);
            // Combined with the dot scale: each op in twips is first fitted onto the printable
            // area, then scaled to dots.
            painter.setTransform(onto, true);
            PaintPrintPage(painter, doc.pages[i]);
            painter.restore();
        }
        painter.end();
    }

private:
    QPrinterInfo m_info;
    double m_width = 12240;
    double m_height = 15840;
};

struct Collection {
    QList<std::shared_ptr<PrinterBackend>> devices;
    // -1 until a back end list is made.
    int current = -1;
    // False until UseSystemPrinters or UseRecordingPrinters has filled the list; EnsureDevices
    // tests it.
    bool chosen = false;
};

Collection &Devices()
{
    static Collection c;
    return c;
}

void EnsureDevices()
{
    if (!Devices().chosen)
        UseSystemPrinters();
}

QString UniquePdfPath(const QString &folder, const QString &base)
{
    QString path = JoinPath(folder, base + QStringLiteral(".pdf"));
    // A name taken by anything, a dangling link too, is left alone.
    for (int n = 2; QFileInfo(path).exists() || QFileInfo(path).isSymLink(); ++n)
        path = JoinPath(folder, base + QStringLiteral(" (%1).pdf").arg(n));
    return path;
}

QPageLayout LayoutOf(const PrintedDoc &doc)
{
    // The size is given portrait, shorter side first, in points (twips / 20); the orientation then
    // turns it.
    const double w = std::min(doc.width, doc.height) / 20.0;
    const double h = std::max(doc.width, doc.height) / 20.0;
    QPageSize size(QSizeF(w, h), QPageSize::Point, QString(), QPageSize::ExactMatch);
    return QPageLayout(size,
                       doc.orientation == vbPRORLandscape ? QPageLayout::Landscape
                                                          : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Point);
}

// Writes the documents into one PDF file, whole or not at all: the file is made in memory and
// then goes through the safe-save layer, so a full disk or a size limit leaves no cut-off file
// and a link at the name is never written through. Returns the failure's description, or an
// empty text when the file was written.
QString WritePdf(const QString &path, const QList<PrintedDoc> &docs)
{
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&bytes);
        // At 1440 dots per inch one device unit is one twip, so page ops paint without scaling.
        writer.setResolution(1440);
        writer.setCreator(QCoreApplication::applicationName());
        writer.setTitle(QFileInfo(path).completeBaseName());
        // The first page's layout is set before painting begins; later pages set theirs before
        // newPage, so documents of mixed orientation each get their own page size.
        writer.setPageLayout(LayoutOf(docs.front()));
        QPainter painter;
        if (!painter.begin(&writer))
            return ErrorDescription(errPathFileAccess);
        bool first = true;
        for (const PrintedDoc &doc : docs) {
            for (const PrintPage &page : doc.pages) {
                if (!first) {
                    writer.setPageLayout(LayoutOf(doc));
                    writer.newPage();
                }
                first = false;
                PaintPrintPage(painter, page);
            }
        }
        if (!painter.end())
            return ErrorDescription(errPathFileAccess);
    }
    // The inner scope has ended the writer, so the buffer holds the finished file before it is
    // saved.
    try {
        ReplacementFile out(path);
        out.write(bytes.data());
        out.commit();
    } catch (const VbError &e) {
        // A failing save is returned as its description rather than propagated, so the caller can
        // show it.
        return e.description();
    }
    return {};
}

} // namespace

// ---- fonts and painting --------------------------------------------------------------------

QFont PrinterFont(const QString &name, double points, bool bold, bool italic, bool underline)
{
    QFont font(PrintFamily(name));
    // Pixel size is in twips (points × 20) to match the painter's twip units: 10 points gives 200,
    // and a size that rounds to 0 is held at 1.
    font.setPixelSize(std::max(1, int(std::lround(points * 20))));
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    // No hinting and no kerning keep measured widths from depending on the device.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    return font;
}

bool PrinterFontAvailable(const QString &name)
{
    return HasFamily(StandInFamily(name)) || HasFamily(name.trimmed());
}

void PaintPrintPage(QPainter &p, const PrintPage &page)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    for (const PrintOp &op : page) {
        switch (op.kind) {
        case PrintOp::Text: {
            const QFont font = PrinterFont(op.fontName, op.fontSize, op.bold, op.italic, op.underline);
            p.setFont(font);
            p.setPen(op.color);
            const QFontMetricsF fm(font);
            // Ops hold the top of the text; drawText wants the baseline, so the ascent is added.
            p.drawText(QPointF(op.x1, op.y1 + fm.ascent()), op.text);
            break;
        }
        case PrintOp::Line:
            p.setPen(LinePen(op));
            p.drawLine(QPointF(op.x1, op.y1), QPointF(op.x2, op.y2));
            break;
        case PrintOp::Box: {
            const QRectF r = QRectF(QPointF(op.x1, op.y1), QPointF(op.x2, op.y2)).normalized();
            // A filled box is painted in the fore colour only, with no outline or fill style.
            if (op.filled) {
                p.fillRect(r, op.color);
                break;
            }
            // Otherwise the fill style decides the inside, and the outline is drawn over it with
            // the line pen.
            if (op.fillStyle == vbFSSolid)
                p.fillRect(r, op.fillColor);
            else if (op.fillStyle != vbFSTransparent)
                PaintHatch(p, r, op.fillStyle, op.fillColor);
            p.setPen(LinePen(op));
            p.setBrush(Qt::NoBrush);
            p.drawRect(r);
            break;
        }
        case PrintOp::Picture:
            p.drawImage(QRectF(QPointF(op.x1, op.y1), QPointF(op.x2, op.y2)), op.image);
            break;
        case PrintOp::Drawing:
            // The callback gets its own save and restore, so pen, brush or transform changes it
            // makes stay inside it.
            if (op.paint) {
                p.save();
                op.paint(p, QRectF(QPointF(op.x1, op.y1), QPointF(op.x2, op.y2)));
                p.restore();
            }
            break;
        }
    }
    p.restore();
}

QTransform PageOntoPrintable(double paperWidth, double paperHeight, const QRectF &printable)
{
    // No fit when the area is unknown, the paper has no size, or the area is the whole paper.
    if (printable.isEmpty() || paperWidth <= 0 || paperHeight <= 0 ||
        QRectF(0, 0, paperWidth, paperHeight) == printable)
        return {};
    // Example: paper 12000 × 16000 twips with printable 11000 × 15000 at (500, 500): scale is
    // min(0.9167, 0.9375) = 0.9167, left stays 500, and the height of about 14667 is centred,
    // giving a top of about 667.
    const double scale = std::min(printable.width() / paperWidth, printable.height() / paperHeight);
    const double left = printable.left() + (printable.width() - paperWidth * scale) / 2;
    const double top = printable.top() + (printable.height() - paperHeight * scale) / 2;
    return QTransform(scale, 0, 0, scale, left, top);
}

QImage RenderPrintPage(const PrintedDoc &doc, int pageIndex, int dpi, const QRectF &area)
{
    const double scale = dpi / 1440.0;
    // An empty area renders the whole page; otherwise the image shows just that rectangle.
    const QRectF part = area.isEmpty() ? QRectF(0, 0, doc.width, doc.height) : area;
    QImage image(int(std::ceil(part.width() * scale)), int(std::ceil(part.height() * scale)),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    // A page index out of range gives a blank white image of the requested size rather than an
    // error.
    if (pageIndex < 0 || pageIndex >= doc.pages.size())
        return image;
    QPainter p(&image);
    p.scale(scale, scale);
    p.translate(-part.topLeft());
    PaintPrintPage(p, doc.pages[pageIndex]);
    return image;
}

// ---- the printer device --------------------------------------------------------------------

PrinterDevice::PrinterDevice() { resetState(); }
PrinterDevice::~PrinterDevice() = default;

QString PrinterDevice::DeviceName() const
{
    return m_backend ? m_backend->deviceName() : QString();
}

double PrinterDevice::Width() const
{
    // Without a back end a default paper size is used.
    const double w = m_backend ? m_backend->paperWidth() : 12240;
    const double h = m_backend ? m_backend->paperHeight() : 15840;
    // Back end sizes are portrait; landscape swaps them.
    return m_orientation == vbPRORLandscape ? h : w;
}

double PrinterDevice::Height() const
{
    const double w = m_backend ? m_backend->paperWidth() : 12240;
    const double h = m_backend ? m_backend->paperHeight() : 15840;
    return m_orientation == vbPRORLandscape ? w : h;
}

void PrinterDevice::SetOrientation(int16_t orientation)
{
    if (orientation != vbPRORPortrait && orientation != vbPRORLandscape)
        Raise(errInvalidPropertyValue, QStringLiteral("Invalid property value"));
    m_orientation = orientation;
    // Changing orientation swaps width and height, so the scale is reset to the new page.
    ResetScale();
}

void PrinterDevice::ResetScale()
{
    ScaleLeft = 0;
    ScaleTop = 0;
    ScaleWidth = Width();
    ScaleHeight = Height();
}

double PrinterDevice::toPageX(double x) const
{
    // A zero scale counts as the page size, so there is no division by zero. Example: ScaleWidth
    // 100 on a 12240-twip page puts x = 50 at 6120 twips.
    const double sw = ScaleWidth != 0 ? ScaleWidth : Width();
    return (x - ScaleLeft) * Width() / sw;
}

double PrinterDevice::toPageY(double y) const
{
    const double sh = ScaleHeight != 0 ? ScaleHeight : Height();
    return (y - ScaleTop) * Height() / sh;
}

double PrinterDevice::toScaleW(double twips) const
{
    // Turns a twip length back into scale units, the ratio of toPageX without the offset.
    const double sw = ScaleWidth != 0 ? ScaleWidth : Width();
    return twips * sw / Width();
}

double PrinterDevice::toScaleH(double twips) const
{
    const double sh = ScaleHeight != 0 ? ScaleHeight : Height();
    return twips * sh / Height();
}

PrintOp PrinterDevice::makeOp(PrintOp::Kind kind) const
{
    PrintOp op;
    op.kind = kind;
    op.fontName = FontName;
    op.fontSize = FontSize;
    op.bold = FontBold;
    op.italic = FontItalic;
    op.underline = FontUnderline;
    op.color = ForeColor;
    op.drawWidth = DrawWidth;
    op.drawStyle = DrawStyle;
    op.fillStyle = FillStyle;
    op.fillColor = FillColor;
    if (kind == PrintOp::Text)
        op.source = TextSource;
    return op;
}

void PrinterDevice::add(PrintOp op)
{
    // A page is opened by the first op at the start or after a NewPage, so a NewPage alone adds no
    // empty trailing page.
    if (m_pages.isEmpty() || m_pageEnded) {
        m_pages.append(PrintPage());
        m_pageEnded = false;
    }
    m_pages.last().append(std::move(op));
}

void PrinterDevice::Print(const QString &text, bool endLine)
{
    const QFont font = PrinterFont(FontName, FontSize, FontBold, FontItalic, FontUnderline);
    const QFontMetricsF fm(font);
    const QStringList lines = TextLines(text);
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        if (!line.isEmpty()) {
            // Text that would run past the bottom of the page goes to a new page, at the top
            // margin every printout keeps rather than at the paper's edge.
            if (toPageY(CurrentY) + fm.height() > Height() && !m_pages.isEmpty() && !m_pageEnded
                && !m_pages.last().isEmpty()) {
                const double x = CurrentX;
                NewPage();
                CurrentX = x;
                CurrentY = ScaleTop + toScaleH(PrintableInset);
            }
            PrintOp op = makeOp(PrintOp::Text);
            op.text = line;
            op.x1 = toPageX(CurrentX);
            op.y1 = toPageY(CurrentY);
            op.x2 = op.x1 + fm.horizontalAdvance(line);
            op.y2 = op.y1 + fm.height();
            add(std::move(op));
        }
        // Only the last line without endLine leaves the cursor at its end; every other break, and
        // the last line with endLine, moves to the left margin one line down. "a\nb" with endLine
        // false ends just after b, one line below the start.
        const bool last = i == lines.size() - 1;
        if (last && !endLine) {
            CurrentX += toScaleW(fm.horizontalAdvance(line));
        } else {
            CurrentX = ScaleLeft;
            CurrentY += toScaleH(fm.height());
        }
    }
}

double PrinterDevice::TextWidth(const QString &text) const
{
    const QFontMetricsF fm(PrinterFont(FontName, FontSize, FontBold, FontItalic, FontUnderline));
    double widest = 0;
    for (const QString &line : TextLines(text))
        widest = std::max(widest, fm.horizontalAdvance(line));
    return toScaleW(widest);
}

double PrinterDevice::TextHeight(const QString &text) const
{
    const QFontMetricsF fm(PrinterFont(FontName, FontSize, FontBold, FontItalic, FontUnderline));
    // The line height times the number of lines, so an empty text is still one line high.
    return toScaleH(fm.height() * TextLines(text).size());
}

void PrinterDevice::Line(double x1, double y1, double x2, double y2, LineForm form)
{
    PrintOp op = makeOp(form == LineForm::Line ? PrintOp::Line : PrintOp::Box);
    op.x1 = toPageX(x1);
    op.y1 = toPageY(y1);
    op.x2 = toPageX(x2);
    op.y2 = toPageY(y2);
    op.filled = form == LineForm::BoxFilled;
    add(std::move(op));
    // The end point becomes the current point, which LineTo starts from.
    CurrentX = x2;
    CurrentY = y2;
}

void PrinterDevice::LineTo(double x2, double y2, LineForm form)
{
    Line(CurrentX, CurrentY, x2, y2, form);
}

void PrinterDevice::PaintPicture(const QImage &image, double x, double y, double width,
                                 double height)
{
    PrintOp op = makeOp(PrintOp::Picture);
    op.image = image;
    op.x1 = toPageX(x);
    op.y1 = toPageY(y);
    // A negative width or height means the image's own size at 15 twips per pixel: a 100-pixel
    // image spans 1500 twips.
    op.x2 = width < 0 ? op.x1 + image.width() * 15.0 : toPageX(x + width);
    op.y2 = height < 0 ? op.y1 + image.height() * 15.0 : toPageY(y + height);
    add(std::move(op));
}

void PrinterDevice::PaintDrawing(const QString &name, double x, double y, double width,
                                 double height, std::function<void(QPainter &, const QRectF &)> paint)
{
    PrintOp op = makeOp(PrintOp::Drawing);
    op.text = name;
    op.x1 = toPageX(x);
    op.y1 = toPageY(y);
    op.x2 = toPageX(x + width);
    op.y2 = toPageY(y + height);
    op.paint = std::move(paint);
    add(std::move(op));
}

int PrinterDevice::Page() const
{
    // Counts the page the next op would go on: 1 before anything prints, and one more after a
    // NewPage.
    if (m_pages.isEmpty())
        return 1;
    return int(m_pages.size()) + (m_pageEnded ? 1 : 0);
}

void PrinterDevice::NewPage()
{
    // A first NewPage with nothing printed records an empty first page, so the document keeps it.
    if (m_pages.isEmpty())
        m_pages.append(PrintPage());
    else if (m_pageEnded)
        m_pages.append(PrintPage()); // two NewPage calls in a row leave a blank page
    m_pageEnded = true;
    CurrentX = ScaleLeft;
    CurrentY = ScaleTop;
}

void PrinterDevice::EndDoc()
{
    // With no pages nothing is sent, so an EndDoc with nothing printed prints nothing.
    if (m_pages.isEmpty()) {
        m_pageEnded = false;
        return;
    }
    PrintedDoc doc;
    doc.deviceName = DeviceName();
    doc.orientation = m_orientation;
    doc.width = Width();
    doc.height = Height();
    if (m_backend) {
        // The printable area comes from the back end in portrait; a landscape page turns it.
        const QRectF area = m_backend->printableArea();
        if (!area.isEmpty())
            doc.printable = m_orientation == vbPRORLandscape
                                ? QRectF(area.top(), m_backend->paperWidth() - area.right(), area.height(), area.width())
                                : area;
    }
    doc.pages = std::move(m_pages);
    // Cleared after the move, so the next document starts from an empty list.
    m_pages.clear();
    m_pageEnded = false;
    CurrentX = ScaleLeft;
    CurrentY = ScaleTop;
    // The device is reset before print, so a back end that raises still leaves it ready for a new
    // document.
    if (m_backend)
        m_backend->print(doc);
}

void PrinterDevice::KillDoc()
{
    m_pages.clear();
    m_pageEnded = false;
    CurrentX = ScaleLeft;
    CurrentY = ScaleTop;
}

void PrinterDevice::resetState()
{
    FontName = QStringLiteral("Arial");
    FontSize = 10;
    FontBold = FontItalic = FontUnderline = false;
    ForeColor = Qt::black;
    FillColor = Qt::black;
    DrawWidth = 1;
    DrawStyle = vbSolid;
    FillStyle = vbFSTransparent;
    TextSource.clear();
    m_orientation = vbPRORPortrait;
    ResetScale();
    CurrentX = CurrentY = 0;
}

void PrinterDevice::SetBackend(std::shared_ptr<PrinterBackend> backend)
{
    // Any document under way is dropped and every setting goes back to its start whenever the
    // printer changes.
    KillDoc();
    m_backend = std::move(backend);
    resetState();
}

// ---- the collection ------------------------------------------------------------------------

namespace {
PrinterDevice &Device()
{
    static PrinterDevice device;
    return device;
}
} // namespace

PrinterDevice &Printer()
{
    EnsureDevices();
    return Device();
}

TextSourceScope::TextSourceScope(const QString &whole)
    : m_before(Printer().TextSource)
{
    // Only the outermost scope sets the source; nested scopes keep it and restore what they found.
    if (m_before.isEmpty())
        Printer().TextSource = whole;
}

TextSourceScope::~TextSourceScope()
{
    Printer().TextSource = m_before;
}

int PrinterCount()
{
    EnsureDevices();
    return int(Devices().devices.size());
}

QString PrinterDeviceName(int index)
{
    EnsureDevices();
    const auto &devices = Devices().devices;
    if (index < 0 || index >= devices.size())
        Raise(errSubscriptOutOfRange);
    return devices[index]->deviceName();
}

void SetCurrentPrinter(int index)
{
    EnsureDevices();
    Collection &c = Devices();
    if (index < 0 || index >= c.devices.size())
        Raise(errInvalidCall);
    c.current = index;
    // Changing printer goes through SetBackend, which drops unfinished pages and resets the
    // settings.
    Printer().SetBackend(c.devices[index]);
}

int CurrentPrinterIndex()
{
    EnsureDevices();
    const Collection &c = Devices();
    // Found by pointer identity; a back end not in the list gives -1.
    const PrinterBackend *backend = Printer().Backend();
    for (int i = 0; i < c.devices.size(); ++i)
        if (c.devices[i].get() == backend)
            return i;
    return -1;
}

void UseSystemPrinters()
{
    Collection &c = Devices();
    c.chosen = true;
    c.devices.clear();
    const QString defaultName = QPrinterInfo::defaultPrinterName();
    int current = -1;
    for (const QPrinterInfo &info : QPrinterInfo::availablePrinters()) {
        if (info.printerName() == defaultName)
            current = int(c.devices.size());
        c.devices.append(std::make_shared<SystemBackend>(info));
    }
    c.devices.append(std::make_shared<PdfBackend>());
    // Without a default the first system printer is current; without any, the PDF printer.
    if (current < 0)
        current = 0;
    c.current = current;
    Printer().SetBackend(c.devices[current]);
}

void UseRecordingPrinters(const QStringList &names)
{
    Collection &c = Devices();
    c.chosen = true;
    c.devices.clear();
    for (const QString &name : names)
        c.devices.append(std::make_shared<RecorderBackend>(name));
    c.devices.append(std::make_shared<PdfBackend>());
    c.current = 0;
    // Recorded documents and paper left from an earlier test are reset.
    Recorded() = PrintRecorderState();
    Printer().SetBackend(c.devices[0]);
}

void ResetPrinters()
{
    Device().SetBackend(nullptr);
    Devices() = Collection();
    Recorded().docs.clear();
    PdfState &pdf = Pdf();
    // The idle hook is cut before the state is wiped, so no flush runs later with the old batch.
    QObject::disconnect(pdf.connection);
    pdf = PdfState();
}

namespace PrinterRecorder {
const QList<PrintedDoc> &Docs() { return Recorded().docs; }
void Clear() { Recorded().docs.clear(); }
void SetPaper(double width, double height, double inset)
{
    PrintRecorderState &r = Recorded();
    r.paperWidth = width;
    r.paperHeight = height;
    r.inset = inset;
    // A new paper size also resets the scale to the new page.
    Printer().ResetScale();
}
} // namespace PrinterRecorder

// ---- the PDF printer -----------------------------------------------------------------------

QString PdfPrinterName() { return QStringLiteral("PDF file (Printouts folder)"); }

void SetPrintoutFolderProvider(std::function<QString()> provider)
{
    Pdf().folderProvider = std::move(provider);
}

QString PrintoutFolder()
{
    QString base;
    if (Pdf().folderProvider)
        base = Pdf().folderProvider();
    // A provider returning nothing falls back to the program folder.
    if (base.isEmpty())
        base = ProgramFolder();
    return JoinPath(base, QStringLiteral("Printouts"));
}

PrintCommand::PrintCommand(const QString &name)
{
    PdfState &s = Pdf();
    // Only the outermost command names the file; nested commands add to its batch.
    if (s.commandDepth++ == 0)
        s.commandName = name;
}

PrintCommand::~PrintCommand()
{
    PdfState &s = Pdf();
    if (--s.commandDepth == 0) {
        try {
            // The batch of every nested command is written once, when the outermost ends.
            FlushPdfPrintouts(true);
        } catch (...) {
            // A box that cannot be shown must not end the program.
        }
        s.commandName.clear();
    }
}

QStringList FlushPdfPrintouts(bool tellUser)
{
    PdfState &s = Pdf();
    if (s.pending.isEmpty())
        return {};
    // The batch is taken before writing, so printing during a shown box starts a new batch.
    const QList<PrintedDoc> docs = std::move(s.pending);
    s.pending.clear();
    const QString folder = PrintoutFolder();
    QString name = s.commandName.isEmpty() ? QStringLiteral("Printout") : s.commandName;
    name.remove(QLatin1Char('&'));
    // Example: "&Print Report" becomes "Print Report"; separators and ".." are then replaced so
    // the name stays one path part.
    name = CleanNamePart(name.trimmed());
    const QString base = name + QLatin1Char(' ') + Now().toString(QStringLiteral("yyyy-MM-dd HH.mm.ss"));
    const QString path = UniquePdfPath(folder, base);
    const QString failure =
        QDir().mkpath(folder) ? WritePdf(path, docs) : ErrorDescription(errPathNotFound);
    if (!failure.isEmpty()) {
        if (tellUser)
            MsgBox(QStringLiteral("The printout could not be saved as a PDF file in the folder:")
                       + QStringLiteral("\n\n") + QDir::toNativeSeparators(folder)
                       + QStringLiteral("\n\n") + failure,
                   vbCritical, QStringLiteral("PDF PRINTOUT ERROR"));
        // On failure the documents are dropped, not kept for another try.
        return {};
    }
    s.written.append(path);
    if (tellUser)
        MsgBox(QStringLiteral("The printout was saved as a PDF file:") + QStringLiteral("\n\n")
                   + QDir::toNativeSeparators(path),
               vbInformation, QStringLiteral("PRINTOUT SAVED"));
    return {path};
}

QStringList PdfFilesWritten() { return Pdf().written; }

} // namespace vb
