/*
 * Builds the start-up and About window's controls in code, drawing its two pictures with QPainter
 * rather than loading image files. The constructor lays out a title panel (product picture and
 * three caption labels) and a hidden about panel (logo, web links and two frames that share one
 * place). Form_Load sets the program-wide product name, title and version, then checks
 * MainLoadedMarker, which the main window sets. Before the main window has loaded, Timer1 fires
 * after 2000 ms and hands over to the main window. Afterwards, the timer is switched off and the
 * Back button closes the About box instead.
 */
#include "app/frmAbout.h"

#include "app/startup.h"
#include "core/page_footer.h"
#include "core/shared_values.h"
#include "core/window_codes.h"
#include "platform/help.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QScreen>
#include <QPainter>
#include <QPainterPath>

namespace QZ07_98 {
namespace {

const char *const kMakerAddress = "https://www.pellux.example/";
const char *const kNewsletterAddress = "https://www.pellux.example/newsletter/";
const char *const kHvlAddress = "https://www.pellux.example/products/hvl/";
const char *const kOstrelAddress = "https://www.pellux.example/products/ostrel/";

// The product picture: the name over a deep blue band and a sketch of a marks grid with a bar
// chart below it.
QPixmap ProductPicture(QSize size)
{
    // The pixmap is not filled, but the gradient below covers its whole rectangle, so every pixel
    // is set.
    QPixmap pic(size);
    QPainter p(&pic);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(18, 52, 96));
    sky.setColorAt(1, QColor(70, 126, 170));
    p.fillRect(pic.rect(), sky);

    QFont title(QStringLiteral("Liberation Serif"));
    // Font sizes follow the picture's height: a 600-pixel picture gets a 60-pixel title and a
    // 23-pixel subtitle.
    title.setPixelSize(size.height() / 10);
    title.setBold(true);
    p.setFont(title);
    p.setPen(QColor(250, 246, 226));
    p.drawText(QRect(size.width() / 24, size.height() / 60, size.width() / 2, size.height() / 8),
               Qt::AlignLeft | Qt::AlignVCenter, ProductName);
    QFont sub(QStringLiteral("Liberation Sans"));
    sub.setPixelSize(size.height() / 26);
    p.setFont(sub);
    p.setPen(QColor(200, 220, 240));
    p.drawText(QRect(size.width() / 24 + 4, size.height() / 8 + size.height() / 60, size.width() / 2, size.height() / 22),
               Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("The teacher's gradebook"));

    // A sheet of marks.
    const QRect sheet(size.width() / 12, size.height() * 3 / 10, size.width() * 5 / 12, size.height() * 6 / 10);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(252, 252, 246));
    p.drawRoundedRect(sheet, 6, 6);
    p.setPen(QColor(170, 185, 200));
    // 9 rows and 5 columns give 8 horizontal and 4 vertical rules inside the sheet. The left third
    // stays free for the name strokes.
    const int rows = 9, cols = 5;
    for (int r = 1; r < rows; ++r) {
        const int y = sheet.top() + r * sheet.height() / rows;
        p.drawLine(sheet.left() + 6, y, sheet.right() - 6, y);
    }
    for (int c = 1; c < cols; ++c) {
        // Columns share the right two-thirds. With a 300-pixel sheet, the rules sit 100, 150, 200
        // and 250 pixels from its left edge.
        const int x = sheet.left() + sheet.width() / 3 + (c - 1) * (sheet.width() * 2 / 3) / (cols - 1);
        p.drawLine(x, sheet.top() + 6, x, sheet.bottom() - 6);
    }
    // Names in the first column and headings in the first row, as pencil strokes.
    p.setPen(QPen(QColor(120, 135, 155), 2, Qt::SolidLine, Qt::RoundCap));
    for (int r = 1; r < rows; ++r) {
        const int y = sheet.top() + r * sheet.height() / rows + sheet.height() / rows / 2;
        // (r*7) % 23 varies the stroke lengths: rows 1 to 4 are shortened by 7, 14, 21 and 5
        // pixels.
        const int len = sheet.width() / 3 - 16 - (r * 7) % 23;
        p.drawLine(sheet.left() + 8, y, sheet.left() + 8 + len, y);
    }
    for (int c = 1; c < cols; ++c) {
        const int x = sheet.left() + sheet.width() / 3 + (c - 1) * (sheet.width() * 2 / 3) / (cols - 1);
        const int y = sheet.top() + sheet.height() / rows / 2;
        p.drawLine(x + 6, y, x + (sheet.width() * 2 / 3) / (cols - 1) - 8, y);
    }
    QFont marks(QStringLiteral("Liberation Mono"));
    // The mark font never drops below 8 pixels, however small the picture.
    marks.setPixelSize(std::max(8, sheet.height() / rows - 10));
    p.setFont(marks);
    p.setPen(QColor(40, 60, 90));
    const int sample[] = {78, 85, 62, 91, 70, 88, 74, 66, 95, 81, 59, 84};
    for (int r = 1; r < rows; ++r) {
        for (int c = 1; c < cols; ++c) {
            const int x = sheet.left() + sheet.width() / 3 + (c - 1) * (sheet.width() * 2 / 3) / (cols - 1);
            const QRect cell(x + 2, sheet.top() + r * sheet.height() / rows, (sheet.width() * 2 / 3) / (cols - 1) - 4,
                             sheet.height() / rows);
            // The sample index is (r*3+c) % 12, so row 1, column 1 takes index 4 and shows 70.
            p.drawText(cell, Qt::AlignCenter, QString::number(sample[(r * 3 + c) % 12]));
        }
    }
    // A bar chart of the distribution.
    const QRect chart(size.width() * 7 / 12, size.height() * 4 / 10, size.width() * 4 / 12, size.height() / 2);
    const int bars[] = {2, 4, 7, 10, 8, 5, 3};
    // Each bar takes an eighth of the chart plus a gap of a seventh of that width, so the seven
    // bars span about eight bar widths, close to the chart's width.
    const int barWidth = chart.width() / 8;
    for (int i = 0; i < 7; ++i) {
        // Heights are tenths of the chart, so the value 10 makes a bar of full height.
        const int h = chart.height() * bars[i] / 10;
        QLinearGradient g(0, chart.bottom() - h, 0, chart.bottom());
        g.setColorAt(0, QColor(255, 214, 102));
        g.setColorAt(1, QColor(226, 140, 40));
        p.fillRect(QRect(chart.left() + i * (barWidth + barWidth / 7), chart.bottom() - h, barWidth, h), g);
    }
    p.setPen(QPen(QColor(250, 246, 226), 2));
    p.drawLine(chart.bottomLeft(), QPoint(chart.right(), chart.bottom()));
    return pic;
}

// The maker's logo: a round badge with the maker's initial.
QPixmap MakerLogo(QSize size)
{
    QPixmap pic(size);
    // Filling with transparency first lets the corners outside the round badge show the
    // background.
    pic.fill(Qt::transparent);
    QPainter p(&pic);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(18, 52, 96));
    p.setPen(QPen(QColor(226, 140, 40), 3));
    // Inset by 2 pixels, so the 3-pixel outline is not clipped at the pixmap's edges.
    p.drawEllipse(QRectF(pic.rect()).adjusted(2, 2, -2, -2));
    QFont f(QStringLiteral("Liberation Serif"));
    f.setPixelSize(size.height() * 3 / 5);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(250, 246, 226));
    p.drawText(pic.rect(), Qt::AlignCenter, QStringLiteral("P"));
    return pic;
}

} // namespace

// Both builds a new QString from the Latin-1 constant on every call.
QString frmAbout::MakerAddress() { return QString::fromLatin1(kMakerAddress); }
QString frmAbout::NewsletterAddress() { return QString::fromLatin1(kNewsletterAddress); }

// Positions and sizes are in twips via vb::Move. The pictures are drawn at vb::Px of the same twip
// sizes.
frmAbout::frmAbout() : vb::Form(QStringLiteral("frmAbout"))
{
    vb::SetHelpPlace(this, QStringLiteral("main.html"), QStringLiteral("about"));
    using vb::Move;
    SetCaption(QStringLiteral("About"));

    pnlVorqTitle = new vb::Panel3D(this, QStringLiteral("pnlVorqTitle"));
    Move(pnlVorqTitle, 0, 0, 9480, 6735);
    imgVorq = new vb::Image(pnlVorqTitle, QStringLiteral("imgVorq"));
    Move(imgVorq, 60, 60, 9360, 6615);
    imgVorq->SetStretch(true);
    // Drawing the picture at the image's own pixel size means the stretch does not have to rescale
    // it.
    imgVorq->SetPicture(ProductPicture(QSize(vb::Px(9360), vb::Px(6615))));

    // All three title labels share one column at left 6240 in the title panel's colours, and
    // differ only in top, height and font.
    auto titleLabel = [this](const QString &name, int top, int height, int points, bool bold) {
        auto *l = new vb::Label(pnlVorqTitle, name);
        Move(l, 6240, top, 3000, height);
        l->SetAlignment(1);
        vb::SetForeColor(l, vb::RGB(250, 246, 226));
        vb::SetFontName(l, QStringLiteral("Liberation Sans"));
        vb::SetFontSize(l, points);
        vb::SetFontBold(l, bold);
        return l;
    };
    lblAboutYear = titleLabel(QStringLiteral("lblAboutYear"), 150, 540, 22, true);
    lblVer = titleLabel(QStringLiteral("lblVer"), 690, 270, 10, true);
    lblAboutDate = titleLabel(QStringLiteral("lblAboutDate"), 960, 270, 9, false);

    pnlAbout = new vb::Panel3D(this, QStringLiteral("pnlAbout"));
    Move(pnlAbout, 120, 1260, 9255, 5385);
    vb::SetBackColor(pnlAbout, vb::RGB(244, 242, 234));
    pnlAbout->SetBevelOuter(2);
    pnlAbout->SetBevelWidth(2);

    imgMakerLogo = new vb::Image(pnlAbout, QStringLiteral("imgMakerLogo"));
    Move(imgMakerLogo, 300, 300, 1200, 1200);
    imgMakerLogo->SetPicture(MakerLogo(QSize(vb::Px(1200), vb::Px(1200))));
    // The maker's name label is local; no member keeps it.
    auto *lblMaker = new vb::Label(pnlAbout, QStringLiteral("lblMaker"), QStringLiteral("Pellux Inc."));
    Move(lblMaker, 1740, 420, 5000, 420);
    vb::SetFontSize(lblMaker, 14);
    vb::SetFontBold(lblMaker, true);
    // Only this link is kept as a member; the product and newsletter links are owned by their
    // frames only.
    lblMakerWeb = AddLink(pnlAbout, QStringLiteral("lblMakerWeb"), MakerAddress(), MakerAddress(), 900);
    vb::Move(lblMakerWeb, 1740, 900, 5000, 300);

    // Both frames take the same rectangle, and ShowAboutFrame keeps exactly one of them visible.
    fraAboutProducts = new vb::Frame(pnlAbout, QStringLiteral("fraAboutProducts"), QStringLiteral("Other Products"));
    Move(fraAboutProducts, 300, 1800, 8655, 2520);
    AddLink(fraAboutProducts, QStringLiteral("lblProductHVL"),
            ProductName + QStringLiteral(" HVL: marks and attendance on a Palm OS or Pocket PC handheld"),
            QString::fromLatin1(kHvlAddress), 480);
    AddLink(fraAboutProducts, QStringLiteral("lblProductOstrel"),
            ProductName + QStringLiteral(" Ostrel Edition: class results for school administrators"),
            QString::fromLatin1(kOstrelAddress), 960);

    fraAboutNews = new vb::Frame(pnlAbout, QStringLiteral("fraAboutNews"), QStringLiteral("Newsletter"));
    Move(fraAboutNews, 300, 1800, 8655, 2520);
    AddLink(fraAboutNews, QStringLiteral("lblNewsletter"),
            QStringLiteral("News, tips and updates for ") + ProductName + QStringLiteral(" users"),
            NewsletterAddress(), 480);

    cmdAboutSwitch = new vb::CommandButton(pnlAbout, QStringLiteral("cmdAboutSwitch"));
    Move(cmdAboutSwitch, 300, 4560, 2400, 450);
    cmdAboutClose = new vb::CommandButton(pnlAbout, QStringLiteral("cmdAboutClose"), QStringLiteral("< &Back"));
    Move(cmdAboutClose, 6555, 4560, 2400, 450);

    // The 2000 ms interval is the start-up screen's delay. Form_Load switches the timer off when
    // the window opens as the About box.
    Timer1 = new vb::TimerControl(this, QStringLiteral("Timer1"), 2000);

    connect(Timer1, &vb::TimerControl::Timer, this, [this] { Timer1_Timer(); });
    connect(cmdAboutClose, &vb::CommandButton::Click, this, [this] { cmdAboutClose_Click(); });
    connect(cmdAboutSwitch, &vb::CommandButton::Click, this, [this] { cmdAboutSwitch_Click(); });
}

// Makes a blue, underlined label at left 360 that shows the address as its tooltip and opens it on
// a click. The address is captured by value, so the lambda keeps its own copy after this call
// returns.
vb::Label *frmAbout::AddLink(QWidget *parent, const QString &name, const QString &caption, const QString &address,
                             int top)
{
    auto *l = new vb::Label(parent, name, caption);
    vb::Move(l, 360, top, 7800, 300);
    vb::SetForeColor(l, vb::RGB(0, 0, 192));
    QFont f = l->font();
    f.setUnderline(true);
    l->setFont(f);
    l->setToolTip(address);
    vb::SetMousePointer(l, vb::vbCustom);
    connect(vb::On(l), &vb::ControlEvents::Click, this, [address] { OpenWebPage(address); });
    return l;
}

void frmAbout::Form_Load()
{
    // The window's size.
    SetFixedSizeTwips(9480, 6735);
    // The names the whole program uses.
    ProductName = QStringLiteral("Tessolin");
    ProgramTitle = ProductName + QStringLiteral(" ") + QStringLiteral("2007");
    VersionText = QStringLiteral("Version 9.7.5");
    lblAboutYear->SetCaption(QStringLiteral("2007"));
    // The about panel, hidden.
    vb::Move(pnlAbout, 120, 1260, 9255, 5385);
    pnlAbout->setVisible(false);
    // Version and build date.
    lblVer->SetCaption(VersionText);
    lblAboutDate->SetCaption(QStringLiteral("2007 01 02"));
    // About box or start-up.
    if (MainLoadedMarker == 123) {
        Timer1->SetEnabled(false);
        pnlAbout->setVisible(true);
        cmdAboutClose->setVisible(true);
        // AboutPanel 1 opens on the newsletter frame; any other value opens on the products frame.
        ShowAboutFrame(AboutPanel == 1 ? 1 : 0);
    }
    // Shown in the middle of the screen, not modally.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Centred on the primary screen's available area. Without a primary screen, the window
        // keeps its position.
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    Show();
}

void frmAbout::ShowAboutFrame(int frame)
{
    // Frame 0 is the products frame and frame 1 is the newsletter frame. The button always names
    // the frame that is hidden.
    fraAboutProducts->setVisible(frame == 0);
    fraAboutNews->setVisible(frame == 1);
    cmdAboutSwitch->SetCaption(frame == 0 ? QStringLiteral("&Newsletter") : QStringLiteral("&Products"));
}

// A click toggles the frames: the frame that is not visible now is the one shown.
void frmAbout::cmdAboutSwitch_Click() { ShowAboutFrame(fraAboutProducts->isVisible() ? 1 : 0); }

void frmAbout::Timer1_Timer()
{
    // The hand-over happens once.
    Timer1->SetEnabled(false);
    // NextAction 1 makes the main window's Form_Activate open the open-class dialog. Disabling the
    // timer first keeps a second tick from repeating the hand-over.
    NextAction = 1;
    Hide();
    ShowMainWindow();
}

void frmAbout::cmdAboutClose_Click()
{
    // Back always hides the window. It shows the main window again only when ScreenCode is 24.
    Hide();
    if (ScreenCode == 24)
        ShowMainWindow();
}

} // namespace QZ07_98
