// The photo sheet's canvas and its printing, control by control, so that its texts stay text.
#include "seating/frmMugShots.h"

#include "ui/control_helpers.h"
#include "ui/print_drawing.h"
#include "platform/help.h"
#include "platform/printer.h"

#include <algorithm>
#include <cmath>

namespace QZ07_98 {

namespace {

vb::Label *HeadingField(QWidget *parent, const QString &name, int left, int top, int width, double size)
{
    vb::Label *l = NewLabel(parent, name, QString(), left, top, width, 255);
    vb::SetFontName(l, QStringLiteral("Arial"));
    vb::SetFontSize(l, size);
    vb::SetFontBold(l, true);
    return l;
}

// The sheet's offset on the paper: its top-left corner a quarter inch in from the paper's edges,
// inside the area that printers print.
constexpr double SheetX = 120;
constexpr double SheetY = 240;

// The label's font, in the printer.
void LabelFont(vb::PrinterDevice &p, const vb::Label *l)
{
    p.FontName = vb::FontNameOf(l);
    p.FontSize = vb::FontSizeOf(l);
    p.FontBold = vb::FontBoldOf(l);
}

bool Printed(const vb::Label *l) { return l->isVisibleTo(l->window()) && !l->Caption().isEmpty(); }

// A label's text at the label's top, aligned as the label aligns it, inside the part of the
// label from `from` to `to` (sheet twips; the whole label by default); a text wider than that
// prints smaller, down to 6 points, then cut.
void PrintLabel(vb::PrinterDevice &p, const vb::Label *l, double dx, double dy, double from = -1, double to = -1)
{
    if (!Printed(l))
        return;
    const double left = std::max<double>(vb::LeftOf(l), from);
    const double right = to < 0 ? vb::LeftOf(l) + vb::WidthOf(l) : std::min<double>(vb::LeftOf(l) + vb::WidthOf(l), to);
    LabelFont(p, l);
    p.ForeColor = vb::ToQColor(vb::ForeColorOf(l));
    print_drawing::FitRowName(l->Caption(), right - left);
    print_drawing::Align align = print_drawing::Align::Left;
    if (l->alignment() & Qt::AlignRight)
        align = print_drawing::Align::Right;
    else if (l->alignment() & Qt::AlignHCenter)
        align = print_drawing::Align::Centre;
    print_drawing::PrintInWidth(l->Caption(), dx + left, dy + vb::TopOf(l), right - left, align);
    p.ForeColor = Qt::black;
}

// Where a right-aligned label's text starts once fitted to the label (sheet twips); its right
// edge when it prints nothing.
double FittedLeft(vb::PrinterDevice &p, const vb::Label *l)
{
    const double right = vb::LeftOf(l) + vb::WidthOf(l);
    if (!Printed(l))
        return right;
    LabelFont(p, l);
    const QString shown = print_drawing::FitRowName(l->Caption(), vb::WidthOf(l));
    return right - p.TextWidth(shown);
}

} // namespace

frmMugShots::frmMugShots() : vb::Form(QStringLiteral("frmMugShots"))
{
    lblMugSchool = HeadingField(this, QStringLiteral("lblMugSchool"), 240, 120, 7575, 12);
    lblMugTeacher = HeadingField(this, QStringLiteral("lblMugTeacher"), 7680, 120, 3495, 9.75);
    lblMugTeacher->SetAlignment(1);
    lblMugTimeTable = HeadingField(this, QStringLiteral("lblMugTimeTable"), 7680, 480, 3495, 8.25);
    lblMugTimeTable->SetAlignment(1);
    lblMugDate = HeadingField(this, QStringLiteral("lblMugDate"), 7680, 720, 3495, 8.25);
    lblMugDate->SetAlignment(1);
    p3dSPClass = new vb::Panel3D(this, QStringLiteral("p3dSPClass"));
    vb::Move(p3dSPClass, 240, 480, 7695, 495);
    vb::SetFontName(p3dSPClass, QStringLiteral("Arial"));
    vb::SetFontSize(p3dSPClass, 18);
    vb::SetFontBold(p3dSPClass, true);
    vb::SetBackColor(p3dSPClass, vb::vbWhite);
    p3dClassMugs = new vb::Panel3D(this, QStringLiteral("p3dClassMugs"));
    vb::SetBackColor(p3dClassMugs, vb::vbWhite);
    for (int n = 0; n <= 100; ++n) {
        auto *frame = imgSeatPlanMug.Add(n, new vb::Image(p3dClassMugs, QString()));
        frame->SetStretch(true);
        frame->hide();
        auto *strip = lblMugName.Add(n, new vb::Label(p3dClassMugs, QString()));
        strip->SetAlignment(2);
        vb::SetBackColor(strip, vb::vbWhite);
        vb::SetFontName(strip, QStringLiteral("MS Sans Serif"));
        vb::SetFontSize(strip, 8.25);
        strip->hide();
    }
    vb::SetHelpPlace(this, QStringLiteral("seating.html"), QStringLiteral("photo-board"));
}

void frmMugShots::Form_Load()
{
    SetFixedSizeTwips(11520, 15840);
    for (int n = 0; n <= 100; ++n)
        vb::SetForeColor(lblMugName(n), vb::vbBlack);
}

void frmMugShots::PrintForm()
{
    vb::PrinterDevice &p = vb::Printer();
    p.ResetScale();
    p.DrawWidth = 1;
    p.ForeColor = Qt::black;

    // The school and the teacher share the top line: the school ends short of where the teacher,
    // at the right, starts. The room, day and period and the date stand right of the title's box.
    const double titleRight = vb::LeftOf(p3dSPClass) + vb::WidthOf(p3dSPClass) + print_drawing::TextGap;
    PrintLabel(p, lblMugTeacher, SheetX, SheetY);
    PrintLabel(p, lblMugSchool, SheetX, SheetY, -1, FittedLeft(p, lblMugTeacher) - print_drawing::TextGap);
    PrintLabel(p, lblMugTimeTable, SheetX, SheetY, titleRight);
    PrintLabel(p, lblMugDate, SheetX, SheetY, titleRight);

    // The title in its white box, centred as the panel draws its caption; a title too long for
    // the box prints smaller, down to 6 points, then on the lines the box holds, then cut.
    const double tl = SheetX + vb::LeftOf(p3dSPClass), tt = SheetY + vb::TopOf(p3dSPClass);
    const double tw = vb::WidthOf(p3dSPClass), th = vb::HeightOf(p3dSPClass);
    p.Line(tl, tt, tl + tw, tt + th, vb::LineForm::Box);
    p.FontName = vb::FontNameOf(p3dSPClass);
    p.FontSize = vb::FontSizeOf(p3dSPClass);
    p.FontBold = true;
    {
        const vb::TextSourceScope source(p3dSPClass->Caption());
        const QStringList title =
            print_drawing::FitInBox(p3dSPClass->Caption(), tw - 2 * print_drawing::BoxedHeadingClearance, th);
        p.CurrentY = tt + (th - p.TextHeight(title.join(u'\n'))) / 2;
        for (const QString &line : title) {
            p.CurrentX = tl + (tw - p.TextWidth(line)) / 2;
            p.Print(line);
        }
    }

    // The photo area, its photos, the borders of the empty frames and the name strips. A strip
    // covers the bottom of its photo, so only the part above it is printed, and of an empty
    // frame's border only the top and the sides down to the strip show.
    const double ax = SheetX + vb::LeftOf(p3dClassMugs), ay = SheetY + vb::TopOf(p3dClassMugs);
    p.Line(ax, ay, ax + vb::WidthOf(p3dClassMugs), ay + vb::HeightOf(p3dClassMugs), vb::LineForm::Box);
    for (int n = 1; n <= 100; ++n) {
        const vb::Image *frame = imgSeatPlanMug(n);
        if (!frame->isVisibleTo(this))
            continue;
        const int r = (n - 1) / 10, pos = (n - 1) % 10 + 1;
        const PhotoPlace f = Layout.Frame(r, pos);
        const vb::Label *strip = lblMugName(n);
        const bool named = strip->isVisibleTo(this);
        const double shown = named ? std::max(0.0, f.height - Layout.stripHeight) : f.height;
        if (!frame->Picture().isNull() && shown > 0) {
            const QImage image = frame->Picture().toImage();
            const int rows = int(std::lround(image.height() * shown / f.height));
            p.PaintPicture(image.copy(0, 0, image.width(), std::max(rows, 1)), ax + f.left, ay + f.top, f.width, shown);
        }
        if (frame->BorderStyle() == 1) {
            const double x1 = ax + f.left, x2 = x1 + f.width, y1 = ay + f.top, y2 = y1 + shown;
            if (named) {
                p.Line(x1, y2, x1, y1);
                p.Line(x1, y1, x2, y1);
                p.Line(x2, y1, x2, y2);
            } else {
                p.Line(x1, y1, x2, y2, vb::LineForm::Box);
            }
        }
        if (!named)
            continue;
        const PhotoPlace s = Layout.Strip(r, pos);
        p.ForeColor = Qt::white;
        p.Line(ax + s.left, ay + s.top, ax + s.left + s.width, ay + s.top + s.height, vb::LineForm::BoxFilled);
        p.ForeColor = Qt::black;
        // A name wider than its strip prints smaller, down to 6 points, then cut.
        p.FontName = vb::FontNameOf(strip);
        p.FontSize = vb::FontSizeOf(strip);
        p.FontBold = vb::FontBoldOf(strip);
        print_drawing::FitRowName(strip->Caption(), s.width - 2 * print_drawing::TextGap);
        print_drawing::PrintInWidth(strip->Caption(), ax + s.left + print_drawing::TextGap,
                                    ay + s.top + (s.height - p.TextHeight(strip->Caption())) / 2,
                                    s.width - 2 * print_drawing::TextGap, print_drawing::Align::Centre);
    }
    p.EndDoc();
}

} // namespace QZ07_98
