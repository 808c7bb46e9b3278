// The seating plan editor's print panel and the printed plan: a heading box, an optional block of
// numbered description lines for the seats' check boxes, and one box per seat with the student's
// names and, when chosen, a grid of 5 × 5 small check boxes.
#include "seating/frmSeatingPlan.h"

#include "core/class_tables.h"
#include "core/dates.h"
#include "core/markset_tables.h"
#include "core/page_footer.h"
#include "core/program_config.h"
#include "core/seating_timetable.h"
#include "core/table_limits.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/validation.h"
#include "ui/busy_buttons.h"
#include "ui/control_helpers.h"
#include "ui/option_groups.h"
#include "ui/print_choice.h"
#include "ui/print_drawing.h"
#include "ui/seat_print.h"
#include "platform/help.h"
#include "platform/printer.h"
#include "platform/runtime.h"

#include <cmath>

namespace QZ07_98 {

namespace {

constexpr double Left = 432;      // the page's left margin
constexpr double Divider = 4032;  // between the heading's parts
constexpr double HeadingTop = 360;

double Rounded(double twips) { return std::nearbyint(twips); }

// A stored option outside its range counts as its default.
int16_t InRange(int16_t value, int16_t highest, int16_t fallback)
{
    return value >= 0 && value <= highest ? value : fallback;
}

// The font size at which text is narrower than width: from `start` down by `step` while the text
// is too wide and the size has not gone below `floor`.
void FitFont(vb::PrinterDevice &p, const QString &text, double width, double start, double step, double floor)
{
    p.FontSize = start;
    while (p.TextWidth(text) >= width && p.FontSize - step >= floor)
        p.FontSize -= step;
}

// The heading box; returns its bottom.
double PrintSeatingHeading(vb::PrinterDevice &p, const QString &heading)
{
    const double right = p.Width() - 432;
    // A blank at 24 points opens the page.
    p.FontSize = 24;
    p.CurrentX = Left;
    p.CurrentY = HeadingTop;
    p.Print(QStringLiteral(" "));
    p.FontSize = 12;
    p.FontBold = true;
    const double h = p.TextHeight(QStringLiteral("M"));
    const double y0 = 400;
    const double y1 = Rounded(h + 380);
    const double y2 = Rounded(y1 + h + 60);
    const double bottom = Rounded(y2 + h);

    // The school in a box of one 12-point line, clear of the box's side rules: from 12 points
    // down to 6, then on the lines the box holds, then cut. "SEATING" stands a whole 16-point
    // line under it, and the date takes the rest down to the box's bottom, smaller where that is
    // lower than its line.
    const double clearance = print_drawing::BoxedHeadingClearance;
    const double partLeft = Left + clearance, partWidth = 3600 - 2 * clearance;
    print_drawing::PrintInBox(SchoolName, partLeft, y0, partWidth, h, print_drawing::Align::Centre);
    p.FontSize = 16;
    const double dateTop = print_drawing::PrintInBox(QStringLiteral("SEATING"), partLeft, y0 + h, partWidth,
                                                     print_drawing::LineHeight(), print_drawing::Align::Centre);
    FormatToday(DateFormat);
    p.FontSize = 10;
    print_drawing::PrintInBox(FormattedDate, partLeft, dateTop, partWidth, bottom - dateTop, print_drawing::Align::Centre);
    p.FontSize = 12;

    // The plan's heading keeps clear of the box's lines and above the teacher's line: too long
    // for it at 12 points, it prints smaller, down to 6 points, then on the lines its room
    // holds, the last cut.
    const double w = p.Width() - 4464;
    const double room = w - 2 * clearance;
    FitFont(p, heading, room, 24, 2, 12);
    print_drawing::PrintInBox(heading, Divider + clearance, y0, room, y2 - y0, print_drawing::Align::Centre);
    // The teacher ends short of the room, day and period at the right: a long name prints
    // smaller.
    // The room, day and period take at most half the width.
    MarkSetLocationText();
    p.FontSize = 10;
    p.FontBold = false;
    const double locationEnd = right - p.TextWidth(QStringLiteral("M"));
    const double locationLeft = std::max(locationEnd - p.TextWidth(MessageText), Divider + w / 2);
    p.FontSize = 12;
    p.FontBold = true;
    const double teacherLeft = Divider + p.TextWidth(QStringLiteral("M"));
    const double teacherEnd = MessageText.isEmpty() ? right - p.TextWidth(QStringLiteral("M"))
                                                    : locationLeft - print_drawing::TextGap;
    print_drawing::FitRowName(ClassTeacher, teacherEnd - teacherLeft);
    print_drawing::PrintInWidth(ClassTeacher, teacherLeft, y2 + (12 - p.FontSize) * 20, teacherEnd - teacherLeft);
    p.FontSize = 10;
    p.FontBold = false;
    if (!MessageText.isEmpty())
        print_drawing::PrintInWidth(MessageText, locationLeft, y2 + 40, locationEnd - locationLeft,
                                    print_drawing::Align::Right);

    p.DrawWidth = ThickLineWidth + 3;
    p.Line(Left, HeadingTop, right, HeadingTop);
    p.Line(right, HeadingTop, right, bottom);
    p.Line(right, bottom, Left, bottom);
    p.Line(Left, bottom, Left, HeadingTop);
    p.Line(Divider, HeadingTop, Divider, bottom);
    p.DrawWidth = ThickLineWidth;
    p.FontSize = 10;
    p.FontBold = false;
    return bottom;
}

// The block of 25 description lines under the heading, numbered from first; returns its bottom.
double PrintDescriptionBlock(vb::PrinterDevice &p, double headingBottom, long first)
{
    p.FontSize = 10;
    p.FontBold = false;
    const double t = p.TextHeight(QStringLiteral("M"));
    const double top = headingBottom + 400;
    const double bottom = Rounded(top + 5 * t + 40);
    const double right = p.Width() - 432;
    p.DrawWidth = ThickLineWidth;
    p.Line(Left, top, right, top);
    p.Line(right, top, right, bottom);
    p.Line(right, bottom, Left, bottom);
    p.Line(Left, bottom, Left, top);

    const double c = Rounded((p.Width() - 936 - 500) / 5);
    p.DrawWidth = 1;
    double rowTop = top + 20;
    for (int row = 0; row < 5; ++row) {
        const double underline = Rounded(rowTop + t - 40);
        for (int k = 0; k < 5; ++k) {
            const double x = 532 + k * (c + 100);
            const long i = SeatNumbering == 1 ? row * 5 + k + 1 : k * 5 + row + 1;
            const long number = first - 1 + i;
            p.CurrentX = x;
            p.CurrentY = rowTop;
            if (SeatNumbering != 0) {
                // Single and double digits move right so that the points line up.
                if (number <= 9)
                    p.CurrentX += p.TextWidth(QStringLiteral("88"));
                else if (number <= 99)
                    p.CurrentX += p.TextWidth(QStringLiteral("8"));
                p.Print(QString::number(number) + u'.', false);
            }
            p.Line(p.CurrentX + 10, underline, x + c, underline);
        }
        rowTop = Rounded(rowTop + t);
    }
    p.DrawWidth = ThickLineWidth;
    return bottom;
}

// The 5 × 5 check boxes in the lower part of a seat's box.
void PrintCheckBoxes(vb::PrinterDevice &p, const SeatBox &box)
{
    const double gy = box.top + 660;
    const double cs = Rounded(box.width / 5);
    const double rs = Rounded((box.height - 660) / 5);
    const double bottom = box.top + box.height;
    p.DrawWidth = 1;
    for (int j = 0; j <= 4; ++j)
        p.Line(box.left, gy + j * rs, box.left + box.width, gy + j * rs);
    for (int j = 1; j <= 4; ++j)
        p.Line(box.left + j * cs, gy, box.left + j * cs, bottom);
    p.DrawWidth = ThickLineWidth;
}

} // namespace

// --- The panel ---------------------------------------------------------------------------------------

void frmSeatingPlan::BuildPrintPanel(QWidget *client)
{
    p3dHCSeat = new vb::Panel3D(client, QStringLiteral("p3dHCSeat"));
    vb::Move(p3dHCSeat, 8640, 120, 3135, 6735);
    vb::SetHelpPlace(p3dHCSeat, QStringLiteral("seating.html"), QStringLiteral("seating-print"));

    fraGrid = NewFrame(p3dHCSeat, QStringLiteral("fraGrid"), QStringLiteral("Check Boxes"), 120, 120, 2895, 2880);
    lblGridNote = NewLabel(fraGrid, QStringLiteral("lblGridNote"),
                           QStringLiteral("Prints 25 small boxes in a 5 x 5 grid under each name."), 120, 270, 2655,
                           435);
    lblGridNote->setWordWrap(true);
    chkGrid = NewCheck(fraGrid, QStringLiteral("chkGrid"), QStringLiteral("Print Check Boxes"), 120, 750, 2655);
    chkLines = NewCheck(fraGrid, QStringLiteral("chkLines"), QStringLiteral("Include Description Lines"), 120, 1065,
                        2655);
    lblWith = NewLabel(fraGrid, QStringLiteral("lblWith"), QStringLiteral("with"), 360, 1410, 420, 255);
    const char *numbering[] = {"No Numbers", "Horizontal Numbering", "Vertical Numbering"};
    for (int i = 0; i <= 2; ++i) {
        auto *o = optGNumber.Add(i, new vb::OptionButton(fraGrid, QString(), QString::fromLatin1(numbering[i])));
        vb::Move(o, 780, 1380 + i * 300, 2055, 285);
        AfterMouseUp(o, this, [this] { SeatOption_MouseUp(); });
    }
    lblStartAt = NewLabel(fraGrid, QStringLiteral("lblStartAt"), QStringLiteral("Start numbering @"), 360, 2370, 1620,
                          255);
    txtStartAt = new vb::TextBox(fraGrid, QStringLiteral("txtStartAt"), QStringLiteral("1"));
    vb::Move(txtStartAt, 2040, 2340, 735, 315);
    // Five digits: every number of the block stays far inside the integers the printout uses.
    txtStartAt->SetMaxLength(5);
    connect(vb::On(txtStartAt), &vb::ControlEvents::GotFocus, txtStartAt, [this] { txtStartAt->selectAll(); });
    vb::EnterMovesToNextField(txtStartAt);
    connect(vb::On(txtStartAt), &vb::ControlEvents::LostFocus, this, &frmSeatingPlan::txtStartAt_LostFocus);
    connect(chkGrid, &vb::CheckBox::Click, this, &frmSeatingPlan::chkGrid_Click);
    connect(chkLines, &vb::CheckBox::Click, this, &frmSeatingPlan::chkLines_Click);

    fraNOrder = NewFrame(p3dHCSeat, QStringLiteral("fraNOrder"), QStringLiteral("Student Names"), 120, 3120, 2895,
                         1500);
    lblFirstName = NewLabel(fraNOrder, QStringLiteral("lblFirstName"), QStringLiteral("First Name:"), 120, 330, 1095,
                            255);
    lblLastName = NewLabel(fraNOrder, QStringLiteral("lblLastName"), QStringLiteral("Last Name:"), 120, 960, 1095,
                           255);
    for (int i = 0; i <= 1; ++i) {
        auto *o = optNOrder.Add(i, new vb::OptionButton(fraNOrder, QString(), QStringLiteral("Print First")));
        vb::Move(o, 1260, 300 + i * 630, 1515, 285);
        connect(o, &vb::OptionButton::Click, this, [this, o] {
            if (o->Value())
                optNOrder_Click();
        });
        AfterMouseUp(o, this, [this] { SeatOption_MouseUp(); });
    }
    chkFBold = NewCheck(fraNOrder, QStringLiteral("chkFBold"), QStringLiteral("Bold"), 1260, 585, 1515);
    chkLBold = NewCheck(fraNOrder, QStringLiteral("chkLBold"), QStringLiteral("Bold"), 1260, 1215, 1515);
    for (QWidget *w : {static_cast<QWidget *>(chkFBold), static_cast<QWidget *>(chkLBold),
                       static_cast<QWidget *>(chkGrid), static_cast<QWidget *>(chkLines)})
        AfterMouseUp(w, this, [this] { SeatOption_MouseUp(); });

    chkBlank = NewCheck(p3dHCSeat, QStringLiteral("chkBlank"), QStringLiteral("Print blank form"), 240, 4770, 2160);
    imgSPHCIcon = new vb::Image(p3dHCSeat, QStringLiteral("imgSPHCIcon"));
    imgSPHCIcon->SetPicture(QPixmap(QStringLiteral(":/seating/printing.png")));
    vb::Move(imgSPHCIcon, 2520, 4680, 480, 480);
    imgSPHCIcon->hide();
    cmdPrint2 = NewButton(p3dHCSeat, QStringLiteral("cmdPrint2"), QStringLiteral("&Print"), 120, 5280, 2895, 495);
    vb::SetFontBold(cmdPrint2, true);
    connect(cmdPrint2, &vb::CommandButton::Click, this, &frmSeatingPlan::cmdPrint2_Click);
    cmdHCCancel = NewButton(p3dHCSeat, QStringLiteral("cmdHCCancel"), QStringLiteral("&Cancel"), 120, 5880, 2895, 420);
    connect(cmdHCCancel, &vb::CommandButton::Click, this, &frmSeatingPlan::cmdHCCancel_Click);
}

void frmSeatingPlan::SeatOption_MouseUp() { UserConfigChanged = 1; }

void frmSeatingPlan::EnableNumbering()
{
    const bool on = chkGrid->Value() == vb::vbChecked && chkLines->Value() == vb::vbChecked;
    txtStartAt->setEnabled(on);
    for (int i = 0; i <= 2; ++i)
        optGNumber(i)->setEnabled(on);
}

void frmSeatingPlan::chkGrid_Click()
{
    if (chkGrid->Value() == vb::vbChecked) {
        chkLines->setEnabled(true);
        EnableNumbering();
        txtStartAt->setEnabled(true);
    } else {
        chkLines->SetValue(vb::vbUnchecked);
        chkLines->setEnabled(false);
        EnableNumbering();
    }
}

void frmSeatingPlan::chkLines_Click() { EnableNumbering(); }

void frmSeatingPlan::optNOrder_Click()
{
    if (SeatFormReady == 1)
        StoreSeatPrintOptions();
    if (m_showingOptions)
        return;
    ShowSeatNames();
    RefreshPlacement();
}

void frmSeatingPlan::ShowSeatPrintOptions()
{
    m_showingOptions = true;
    optNOrder(InRange(SeatNameOrder, 1, 0))->SetValue(true);
    chkFBold->SetValue(InRange(SeatFirstNameBold, 1, 1));
    chkLBold->SetValue(InRange(SeatLastNameBold, 1, 0));
    chkGrid->SetValue(InRange(SeatShowGrid, 1, 1));
    optGNumber(InRange(SeatNumbering, 2, 1))->SetValue(true);
    if (chkGrid->Value() == vb::vbChecked) {
        chkLines->SetValue(InRange(SeatShowLines, 1, 1));
    } else {
        chkLines->SetValue(vb::vbUnchecked);
        chkLines->setEnabled(false);
    }
    chkGrid_Click();
    m_showingOptions = false;
}

void frmSeatingPlan::StoreSeatPrintOptions()
{
    SeatNameOrder = int16_t(std::max(SelectedOption(optNOrder), 0));
    SeatFirstNameBold = int16_t(chkFBold->Value());
    SeatLastNameBold = int16_t(chkLBold->Value());
    SeatShowGrid = int16_t(chkGrid->Value());
    SeatShowLines = int16_t(chkLines->Value());
    SeatNumbering = int16_t(std::max(SelectedOption(optGNumber), 0));
}

void frmSeatingPlan::txtStartAt_LostFocus()
{
    // Leaving the window takes the focus too: nothing is left to correct then.
    if (!isVisible())
        return;
    QString text = vb::Trim(txtStartAt->Text());
    if (text.isEmpty()) {
        txtStartAt->SetText(QStringLiteral("1"));
        return;
    }
    ValidateChars(text, DigitChars, 1);
    if (ReplyCode != 0)
        RefocusLater(txtStartAt);
}

// --- Opening, cancelling and printing -----------------------------------------------------------------

void frmSeatingPlan::cmdPrint1_Click()
{
    if (GoOnPlacing())
        return;
    imgSPHCIcon->hide();
    p3dMugShot->hide();
    p3dClass->hide();
    p3dHCSeat->show();
    p3dHCSeat->raise();
}

void frmSeatingPlan::cmdHCCancel_Click()
{
    p3dHCSeat->hide();
    p3dClass->show();
}

void frmSeatingPlan::cmdPrint2_Click()
{
    if (!m_printerChoice.Confirm())
        return;
    if (GoOnPlacing()) {
        cmdHCCancel_Click();
        return;
    }
    StoreSeatPrintOptions();
    imgSPHCIcon->show();
    vb::DoEvents();
    {
        const ButtonsOffWhileBusy busy({cmdPrint2, cmdHCCancel, cmdSeatFinished});
        PrintSeatingPlan();
    }
    p3dHCSeat->hide();
    p3dClass->show();
}

void frmSeatingPlan::PrintSeatingPlan()
{
    vb::PrintCommand command(QStringLiteral("Seating Plan"));
    vb::PrinterDevice &p = vb::Printer();
    try {
        p.FontName = PrinterFontName;
        p.FontSize = 10;
        p.FontBold = false;
        p.ResetScale();
        double bottom = PrintSeatingHeading(p, p3dSPClass->Caption());
        if (SeatShowGrid == 1 && SeatShowLines == 1)
            bottom = PrintDescriptionBlock(p, bottom, long(vb::Val(txtStartAt->Text())));

        int16_t occupant[101] = {};
        if (chkBlank->Value() != vb::vbChecked) {
            for (int v = 1; v <= std::min<int>(StudentCount, MaxStudents); ++v)
                if (StudentMembership[PlanMarkSet * StudentStride + v] == 1 && StudentSeats[v] >= 1 &&
                    StudentSeats[v] <= 100)
                    occupant[StudentSeats[v]] = int16_t(v);
        }
        const bool grid = SeatShowGrid != 0;
        PrintSeatBoxes(
            Left, 504, bottom, SeatRows, SeatsPerRow,
            [&](int seat, const SeatBox &box) {
                if (const int s = occupant[seat]; s > 0) {
                    SeatNameStyle style;
                    style.startSize = grid ? 12 : 16;
                    style.top = grid ? box.top + 20 : SeatNamesAroundMiddle(box, 1);
                    style.commaAfterLast = !grid;
                    PrintSeatNames(box, StudentFirstNames[s], StudentLastNames[s], SeatNameOrder == 1, style);
                }
                if (grid)
                    PrintCheckBoxes(p, box);
            },
            720);
        PrintPageFooter(1);
        p.EndDoc();
    } catch (...) {
        // The page in hand is thrown away; the window's handler reports the failure.
        p.KillDoc();
        throw;
    }
}

} // namespace QZ07_98
