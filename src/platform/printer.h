#pragma once
// The printer device: every printout draws on it in twips (1440 to the inch), with the origin at
// the paper's top-left corner. It keeps the platform's printer semantics: a current position that
// text and lines move, fonts by name and point size, line width in device pixels, line and fill
// styles, pages and documents.
//
// What is drawn is collected page by page and handed to the current back end when the document
// ends: the system's printers (through QPrinter), the PDF printer (files in the Printouts folder)
// or the recorder of tests. Text is measured the same way on every back end, with the Liberation
// fonts standing in for the usual office fonts, so layouts do not depend on the back end.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTransform>
#include <cstdint>
#include <functional>
#include <memory>

class QPainter;

namespace vb {

// Twips per device pixel: line widths are counted in pixels of a 600-dpi device on every back end.
inline constexpr double TwipsPerDevicePixel = 1440.0 / 600.0;

// How far from the paper's edges every printout keeps its texts (twips): many printers cannot
// print the outer quarter inch, and a PDF printed later on one of them would lose what lies there.
inline constexpr double PrintableInset = 360;

enum PrinterOrientation : int16_t { vbPRORPortrait = 1, vbPRORLandscape = 2 };
enum DrawStyleCode : int { vbSolid = 0, vbDash = 1, vbDot = 2, vbDashDot = 3, vbDashDotDot = 4,
                           vbInvisible = 5, vbInsideSolid = 6 };
enum FillStyleCode : int { vbFSSolid = 0, vbFSTransparent = 1, vbHorizontalLine = 2,
                           vbVerticalLine = 3, vbUpwardDiagonal = 4, vbDownwardDiagonal = 5,
                           vbCross = 6, vbDiagonalCross = 7 };
// The forms of Line: a line, a box outlined (B), a box filled with the line colour (BF).
enum class LineForm { Line, Box, BoxFilled };

// One drawing operation on a page, in twips of the page.
struct PrintOp {
    enum Kind { Text, Line, Box, Picture, Drawing };
    Kind kind = Text;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0; // text: top-left at (x1, y1), its width and height to x2, y2
    QString text;                           // text; for a drawing, its name
    QString source;                         // text: the whole text a fitted piece comes from, else empty
    QString fontName;                       // the name asked for
    double fontSize = 0;                    // points
    bool bold = false, italic = false, underline = false;
    QColor color;                           // text and line colour
    int drawWidth = 1;
    int drawStyle = vbSolid;
    int fillStyle = vbFSTransparent;        // boxes
    QColor fillColor;                       // boxes
    bool filled = false;                    // BF: filled with the line colour
    QImage image;                           // pictures
    std::function<void(QPainter &, const QRectF &)> paint; // drawings (charts), in the target rectangle
};

using PrintPage = QList<PrintOp>;

// One document (from the first drawing to EndDoc) as the back end receives it.
struct PrintedDoc {
    QString deviceName;
    int16_t orientation = vbPRORPortrait;
    double width = 0, height = 0; // page size in twips, in the orientation printed
    // The part of the paper the device can print on (twips of the paper, in the orientation
    // printed); empty when it prints on the whole paper.
    QRectF printable;
    QList<PrintPage> pages;
};

// Where a page drawn for the whole paper lands on a device that prints only inside `printable`
// (twips of the paper): scaled down to fit the printable area, kept in proportion and centred in
// it. The identity when the printable area is empty or takes in the whole paper.
QTransform PageOntoPrintable(double paperWidth, double paperHeight, const QRectF &printable);
inline QTransform PageOntoPrintable(const PrintedDoc &doc)
{
    return PageOntoPrintable(doc.width, doc.height, doc.printable);
}

// The font that draws a printer font name at a size (points): the usual office fonts map to the
// Liberation fonts; other names go to the system's font matching. Sizes are pixel sizes in twips.
QFont PrinterFont(const QString &name, double points, bool bold = false, bool italic = false,
                  bool underline = false);
// Whether a font of that name can be printed as itself or through one of the stand-ins.
bool PrinterFontAvailable(const QString &name);

// Paints one page onto a painter whose coordinates are twips of the page (used by every back end
// that draws, and by tests that look at a page).
void PaintPrintPage(QPainter &painter, const PrintPage &page);
// The page drawn into an image at the given dots per inch, white paper; with an area (twips),
// only that part of the page.
QImage RenderPrintPage(const PrintedDoc &doc, int pageIndex, int dpi = 96,
                       const QRectF &area = QRectF());

class PrinterBackend;

class PrinterDevice {
public:
    PrinterDevice();
    ~PrinterDevice();
    PrinterDevice(const PrinterDevice &) = delete;
    PrinterDevice &operator=(const PrinterDevice &) = delete;

    // Drawing state, read and set freely.
    QString FontName = QStringLiteral("Arial");
    double FontSize = 10; // points
    bool FontBold = false;
    bool FontItalic = false;
    bool FontUnderline = false;
    QColor ForeColor = Qt::black;
    QColor FillColor = Qt::black;
    double CurrentX = 0; // in scale units (twips unless the scale was changed)
    double CurrentY = 0;
    int DrawWidth = 1;   // device pixels
    int DrawStyle = vbSolid;
    int FillStyle = vbFSTransparent;
    // While not empty, every text printed is recorded as a piece of this whole text (set by the
    // routines that shrink, wrap or cut a text to fit its place; see TextSourceScope).
    QString TextSource;
    // The scale: the rectangle (ScaleLeft, ScaleTop, ScaleWidth, ScaleHeight) spans the whole page.
    // It starts as the page in twips and is reset to it when the orientation changes.
    double ScaleLeft = 0;
    double ScaleTop = 0;
    double ScaleWidth = 0;
    double ScaleHeight = 0;

    QString DeviceName() const;
    // Page size in twips in the current orientation.
    double Width() const;
    double Height() const;
    int16_t Orientation() const { return m_orientation; }
    void SetOrientation(int16_t orientation); // 1 portrait, 2 landscape; other values raise 380
    // Measures the page in twips from its top left corner again (ScaleLeft/Top 0, ScaleWidth/Height
    // the page's size).
    void ResetScale();
    int Page() const; // number of the page being drawn, from 1

    // Prints text at the current position (top-left of the text). With endLine the position moves
    // to x = ScaleLeft on the next line of the current font; otherwise x moves past the text.
    // Text with line breaks prints line under line, each new line starting at ScaleLeft. Text
    // that would run past the bottom of a page that holds something starts a new page, at
    // PrintableInset below its top (x stays).
    void Print(const QString &text = QString(), bool endLine = true);
    // Width of the widest line and height of all lines, in the current font and scale.
    double TextWidth(const QString &text) const;
    double TextHeight(const QString &text) const;
    // Line (x1, y1)-(x2, y2) in the current colour; the current position moves to (x2, y2).
    void Line(double x1, double y1, double x2, double y2, LineForm form = LineForm::Line);
    // Line -(x2, y2): from the current position.
    void LineTo(double x2, double y2, LineForm form = LineForm::Line);
    // Draws an image into the rectangle (a negative width or height takes the image's own size at
    // 96 dpi).
    void PaintPicture(const QImage &image, double x, double y, double width = -1, double height = -1);
    // Draws a vector picture (a chart) into the rectangle; the function paints into the rectangle
    // it is given, in twips of the page.
    void PaintDrawing(const QString &name, double x, double y, double width, double height,
                      std::function<void(QPainter &, const QRectF &)> paint);

    // Ends the page; the next drawing starts a new one.
    void NewPage();
    // Ends the document and hands it to the back end (nothing happens when nothing was drawn).
    void EndDoc();
    // Throws the document away.
    void KillDoc();
    // Whether a document is open (something drawn since the last EndDoc or KillDoc).
    bool DocumentOpen() const { return !m_pages.isEmpty(); }

    // Changes the device (the printers collection does this); an open document is killed and the
    // drawing state returns to its defaults, in portrait.
    void SetBackend(std::shared_ptr<PrinterBackend> backend);
    PrinterBackend *Backend() const { return m_backend.get(); }

private:
    double toPageX(double x) const;
    double toPageY(double y) const;
    double toScaleW(double twips) const;
    double toScaleH(double twips) const;
    PrintOp makeOp(PrintOp::Kind kind) const;
    void add(PrintOp op);
    void resetState();

    std::shared_ptr<PrinterBackend> m_backend;
    int16_t m_orientation = vbPRORPortrait;
    QList<PrintPage> m_pages;
    bool m_pageEnded = false;
};

// Marks the texts printed while it lives as pieces of one whole text (the printer's TextSource),
// so that what a page holds can be traced back to the text it was fitted from. A scope opened
// inside another keeps the outer whole text: a piece of a piece still belongs to the first.
class TextSourceScope {
public:
    explicit TextSourceScope(const QString &whole);
    ~TextSourceScope();
    TextSourceScope(const TextSourceScope &) = delete;
    TextSourceScope &operator=(const TextSourceScope &) = delete;

private:
    QString m_before;
};

// A device that receives finished documents.
class PrinterBackend {
public:
    virtual ~PrinterBackend() = default;
    virtual QString deviceName() const = 0;
    // Paper size in twips, portrait.
    virtual double paperWidth() const { return 12240; }  // Letter
    virtual double paperHeight() const { return 15840; }
    // The printable area in twips of the portrait paper; empty: the whole paper.
    virtual QRectF printableArea() const { return {}; }
    virtual void print(const PrintedDoc &doc) = 0;
};

// The current printer, on which every printout draws.
PrinterDevice &Printer();

// The printers collection, in the platform's order; the PDF printer is always in it, last.
int PrinterCount();
QString PrinterDeviceName(int index);   // 0-based
// Makes the printer at the index the current printer (index out of range raises 5).
void SetCurrentPrinter(int index);
// The index of the current printer in the collection, -1 when it is not in it.
int CurrentPrinterIndex();

// Chooses the devices. The system's printers with the PDF printer; the default system printer is
// the current printer, the PDF printer when the system has none. Done at program start.
void UseSystemPrinters();
// For tests: recorders with these device names, then the PDF printer; the first is current.
void UseRecordingPrinters(const QStringList &names = {QStringLiteral("Recorder")});

// What the recorders received, in order.
namespace PrinterRecorder {
const QList<PrintedDoc> &Docs();
void Clear();
// The recorders' paper (twips, portrait) and how far inside its edges their printable area
// stops (twips; 0 the whole paper). UseRecordingPrinters sets Letter paper printed whole.
void SetPaper(double width, double height, double inset = 0);
} // namespace PrinterRecorder

// The PDF printer.
QString PdfPrinterName();
// Folder of the PDF files: the provider's folder followed by "Printouts"; the provider defaults
// to the program folder and is replaced at start-up by the data folder.
void SetPrintoutFolderProvider(std::function<QString()> provider);
QString PrintoutFolder();
// One print command: while one is alive, every document printed to the PDF printer goes into one
// file named by the command and the time, written (and the user told) when the command ends.
// Documents printed outside a command are written when the program next waits for input.
class PrintCommand {
public:
    explicit PrintCommand(const QString &name);
    ~PrintCommand();
    PrintCommand(const PrintCommand &) = delete;
    PrintCommand &operator=(const PrintCommand &) = delete;
};
// Writes the PDF documents collected so far (the files listed), telling the user unless quiet.
QStringList FlushPdfPrintouts(bool tellUser = true);
// The files the PDF printer wrote since the program started (tests).
QStringList PdfFilesWritten();

} // namespace vb
