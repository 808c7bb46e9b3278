// The attendance window's bar-code settings (the font that draws Code 39 and the optional fields
// printed at the top of the bar-coded month form) and the bar-coded month form itself.
#include "attendance/frmAttend.h"

#include "core/attendance_file.h"
#include "core/class_tables.h"
#include "core/course_codes.h"
#include "core/dates.h"
#include "core/markset_tables.h"
#include "core/page_footer.h"
#include "core/program_config.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/validation.h"
#include "core/window_codes.h"
#include "ui/print_drawing.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/msgbox.h"
#include "platform/printer.h"
#include "platform/runtime.h"
#include "platform/vberror.h"

#include <QTimer>
#include <algorithm>
#include <cmath>
#include <vector>

namespace QZ07_98 {

namespace {

// The screen face of the labels while no bar-code font is chosen.
const QString PlainLabelFont = QStringLiteral("Liberation Sans");

// The entries of a field's key list: the key each one gives, in list order.
constexpr int16_t KeyOfNone = 0;
constexpr int16_t KeyOfTab = 9;
constexpr int16_t KeyOfEnter = 13;
constexpr int16_t KeyOfDollar = 36;

QString KeyEntry(int position)
{
    switch (position) {
    case 0: return QStringLiteral("[None]");
    case 1: return QStringLiteral("[Tab]");
    case 2: return QStringLiteral("[Enter]");
    case 3: return QStringLiteral("$");
    default: return QString(QChar(u'A' + position - 4));
    }
}

int16_t KeyAt(int position)
{
    switch (position) {
    case 1: return KeyOfTab;
    case 2: return KeyOfEnter;
    case 3: return KeyOfDollar;
    default: return position >= 4 && position <= 29 ? int16_t(61 + position) : KeyOfNone;
    }
}

// The list position of a stored key; a key the list does not hold shows as "[None]".
int PositionOfKey(int key)
{
    if (key == KeyOfTab)
        return 1;
    if (key == KeyOfEnter)
        return 2;
    if (key == KeyOfDollar)
        return 3;
    if (key >= 65 && key <= 90)
        return key - 61;
    return 0;
}

// The Code 39 text of an optional field's key: Tab and Enter in full ASCII, any other key its
// character, between the start and stop characters.
QString BarCodeFieldText(int key)
{
    if (key == KeyOfTab)
        return QStringLiteral("*$I*");
    if (key == KeyOfEnter)
        return QStringLiteral("*$M*");
    return QStringLiteral("*") + QChar(key) + QStringLiteral("*");
}

// The Code 39 text of a student number or course code. Lower-case letters become capitals, each
// letter its own capital (never "SS" for "ß"); a text with any other character Code 39 cannot carry
// would scan as something else, so it gives only the start and stop characters, as an empty text
// does.
QString BarCodeText(const QString &text)
{
    static const QString carried = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%");
    QString upper = text;
    for (QChar &c : upper)
        c = c.toUpper();
    for (const QChar c : upper)
        if (!carried.contains(c))
            return QStringLiteral("**");
    return QStringLiteral("*") + upper + QStringLiteral("*");
}

// The face the form's bars print in: the bar-code font chosen, or the program's own Code 39 face
// when this machine lacks it, which would print the codes as letters no scanner reads.
QString BarCodeFace()
{
    return vb::PrinterFontAvailable(BarCodeFont) ? BarCodeFont : QString::fromLatin1(vb::kCode39Family);
}

// The bar-coded form's grid: its heading and the grid keep a quarter inch from the paper's top
// and left edges, and the grid moves down by as much as the heading, so that nothing lies where
// many printers cannot print.
constexpr double BarCodedHeadingTop = vb::PrintableInset;
const double BarCodedGridTop = std::nearbyint(1036.8 + BarCodedHeadingTop);
// The bars and the name of a row start this far under its top rule.
constexpr double BarCodedRowInset = 20;

// The width of a narrow bar of Code 39 at a size in points: the program's face draws a character
// of twelve narrow widths in 600 of its 1000 units.
constexpr double NarrowBar(double points) { return points * 20 * 0.6 / 16; }

// The room under the last row's rule down to the legend: its letters keep clear of the ink of
// that thick rule.
double BarCodedLegendGap()
{
    return std::max(40.0, std::ceil(ThickLineWidth * vb::TwipsPerDevicePixel / 2) + 20);
}

} // namespace

// ------------------------------------------------------------------------ the settings tab

void frmAttend::ConnectBarCodeTab()
{
    CMDialog1 = new vb::CommonDialog(this, QStringLiteral("CMDialog1"));
    vb::SetFontName(lblBCAFSample, PlainLabelFont);
    vb::SetFontSize(lblBCAFSample, 18);
    connect(cmdBCAFont, &vb::CommandButton::Click, this, &frmAttend::cmdBCAFont_Click);
    connect(cmdBCAClear, &vb::CommandButton::Click, this, &frmAttend::cmdBCAClear_Click);
    for (int i = 0; i <= 1; ++i)
        connect(vb::On(optBCADflt(i)), &vb::ControlEvents::LostFocus, this, [this, i] { optBCADflt_LostFocus(i); });
    for (int i = 0; i <= 2; ++i) {
        vb::SetFontName(lblBCCode(i), PlainLabelFont);
        vb::SetFontSize(lblBCCode(i), 12);
        connect(cboBCACode(i), &vb::ComboBox::Click, this, [this, i] { cboBCACode_Click(i); });
        vb::TextBox *box = txtBCADesc(i);
        vb::EnterMovesToNextField(box);
        connect(vb::On(box), &vb::ControlEvents::GotFocus, box, [box] { box->selectAll(); });
        connect(vb::On(box), &vb::ControlEvents::LostFocus, this, [this, i] { txtBCADesc_LostFocus(i); });
    }
}

void frmAttend::LoadBarCodeSetup()
{
    SetupBarCodeDefault = BarCodeMode;
    SetupBarCodeFont = BarCodeFont;
    for (int i = 0; i <= 2; ++i) {
        SetupBarCodeKeys[i] = BarCodeFieldKeys[i];
        SetupBarCodeDescriptions[i] = BarCodeFieldDescriptions[i];
    }
    for (int i = 0; i <= 2; ++i) {
        QSignalBlocker quiet(cboBCACode(i));
        cboBCACode(i)->Clear();
        for (int p = 0; p < 30; ++p)
            cboBCACode(i)->AddItem(KeyEntry(p));
    }
    ShowBarCodeSetup();
}

void frmAttend::ShowBarCodeSetup()
{
    {
        QSignalBlocker quiet(optBCADflt(SetupBarCodeDefault == 1 ? 1 : 0));
        optBCADflt(SetupBarCodeDefault == 1 ? 1 : 0)->setChecked(true);
    }
    lblBCAFontName->SetCaption(SetupBarCodeFont);
    for (int i = 0; i <= 2; ++i) {
        txtBCADesc(i)->SetText(SetupBarCodeDescriptions[i]);
        {
            QSignalBlocker quiet(cboBCACode(i));
            cboBCACode(i)->SetListIndex(PositionOfKey(SetupBarCodeKeys[i]));
        }
        UpdateBarCodeField(i);
    }
    ShowBarCodeSample();
}

void frmAttend::UpdateBarCodeField(int index)
{
    const int position = std::max(0, cboBCACode(index)->ListIndex());
    const int16_t key = KeyAt(position);
    SetupBarCodeKeys[index] = key;
    vb::TextBox *box = txtBCADesc(index);
    if (position <= 2) {
        box->SetText(KeyEntry(position));
        SetupBarCodeDescriptions[index] = KeyEntry(position);
        box->setEnabled(false);
    } else {
        box->setEnabled(true);
        const QString shown = box->Text();
        if (shown == KeyEntry(0) || shown == KeyEntry(1) || shown == KeyEntry(2)) {
            box->SetText(QString());
            SetupBarCodeDescriptions[index].clear();
        }
    }
    // Setting a label's face cannot fail here: a font this machine lacks is caught by the sample.
    if (!SetupBarCodeFont.isEmpty() && key > 0) {
        vb::SetFontName(lblBCCode(index), SetupBarCodeFont);
        lblBCCode(index)->SetCaption(BarCodeFieldText(key));
    } else {
        lblBCCode(index)->SetCaption(QString());
    }
}

void frmAttend::ShowBarCodeSample()
{
    auto plainLabels = [this] {
        lblBCAFSample->SetCaption(QString());
        vb::SetFontName(lblBCAFSample, PlainLabelFont);
        vb::SetFontBold(lblBCAFSample, false);
        for (int i = 0; i <= 2; ++i) {
            lblBCCode(i)->SetCaption(QString());
            vb::SetFontName(lblBCCode(i), PlainLabelFont);
        }
    };
    if (SetupBarCodeFont.isEmpty()) {
        {
            QSignalBlocker quiet(optBCADflt(0));
            optBCADflt(0)->setChecked(true);
        }
        SetupBarCodeDefault = 0;
        optBCADflt(1)->setEnabled(false);
        plainLabels();
        return;
    }
    // A font name this machine cannot draw (settings brought from another computer) would show and
    // print the bar codes as plain letters: it counts as a font that cannot be used.
    if (!vb::PrinterFontAvailable(SetupBarCodeFont)) {
        vb::MsgBox(QStringLiteral("An error has occurred with the font: ") + SetupBarCodeFont, vb::vbCritical,
                   QStringLiteral("FONT ERROR"));
        plainLabels();
        SetupBarCodeFont.clear();
        lblBCAFontName->SetCaption(QString());
        {
            QSignalBlocker quiet(optBCADflt(0));
            optBCADflt(0)->setChecked(true);
        }
        SetupBarCodeDefault = 0;
        optBCADflt(1)->setEnabled(false);
        return;
    }
    optBCADflt(1)->setEnabled(true);
    vb::SetFontName(lblBCAFSample, SetupBarCodeFont);
    for (int i = 0; i <= 2; ++i) {
        vb::SetFontName(lblBCCode(i), SetupBarCodeFont);
        lblBCCode(i)->SetCaption(SetupBarCodeKeys[i] > 0 ? BarCodeFieldText(SetupBarCodeKeys[i]) : QString());
    }
    vb::SetFontSize(lblBCAFSample, 18);
    vb::SetFontBold(lblBCAFSample, false);
    lblBCAFSample->SetCaption(QStringLiteral("CHOOSE ANOTHER FONT"));
}

void frmAttend::StoreBarCodeSetup()
{
    BarCodeFont = SetupBarCodeFont;
    const bool withFont = !SetupBarCodeFont.isEmpty();
    BarCodeMode = withFont ? SetupBarCodeDefault : int16_t(0);
    CurrentBarCodeMode = BarCodeMode;
    for (int i = 0; i <= 2; ++i) {
        BarCodeFieldKeys[i] = withFont ? SetupBarCodeKeys[i] : int16_t(0);
        BarCodeFieldDescriptions[i] = withFont ? SetupBarCodeDescriptions[i] : QString();
    }
}

void frmAttend::optBCADflt_LostFocus(int index) { SetupBarCodeDefault = int16_t(index); }

void frmAttend::txtBCADesc_LostFocus(int index)
{
    vb::TextBox *box = txtBCADesc(index);
    if (!box->isEnabled())
        return;
    ReplyCode = 0;
    QString description = vb::Trim(box->Text());
    ValidateTextLine(description, 0, 0, QString(), 0);
    if (ReplyCode != 0) {
        QTimer::singleShot(0, box, [box] {
            if (box->isVisible() && box->isEnabled())
                box->setFocus(Qt::OtherFocusReason);
        });
        return;
    }
    box->SetText(description);
    SetupBarCodeDescriptions[index] = description;
}

void frmAttend::cmdBCAFont_Click()
{
    CMDialog1->Flags = vb::cdlCFPrinterFonts;
    if (!SetupBarCodeFont.isEmpty())
        CMDialog1->FontName = SetupBarCodeFont;
    CMDialog1->FontSize = 12;
    CMDialog1->CancelError = true;
    try {
        CMDialog1->ShowFont();
    } catch (const vb::VbError &e) {
        if (e.number() == vb::errCancel)
            return;
        throw;
    }
    SetupBarCodeFont = CMDialog1->FontName;
    lblBCAFontName->SetCaption(SetupBarCodeFont);
    ShowBarCodeSample();
}

void frmAttend::cmdBCAClear_Click()
{
    SetupBarCodeFont.clear();
    lblBCAFontName->SetCaption(QString());
    ShowBarCodeSample();
}

void frmAttend::cboBCACode_Click(int index) { UpdateBarCodeField(index); }

// ------------------------------------------------------------------------ the bar-coded form

frmAttend::PageRows frmAttend::BarCodedFormRows()
{
    using namespace print_drawing;
    vb::PrinterDevice &p = vb::Printer();
    StartPage(PrinterFontName);
    // The rows end above the legend, which ends above the page footer.
    const double limit = RowsAboveFootLine(BarCodedLegendGap());
    // A row holds the student's name and, a line under it, the number and home form, and beside
    // them the student's bars, a whole line of their face at 16 points high: rows any lower would
    // print each number over the next name and run the bars of one student into the next one's,
    // which no scanner reads apart.
    Font(8, true);
    const double names = p.TextHeight(QStringLiteral("M"));
    Font(8, false);
    const double lines = BarCodedRowInset + names + p.TextHeight(QStringLiteral("M"));
    p.FontName = BarCodeFace();
    Font(16, false);
    const double bars = 2 * BarCodedRowInset + p.TextHeight(QStringLiteral("*"));
    p.FontName = PrinterFontName;
    PageRows rows;
    rows.perPage = RowsThatFit(BarCodedGridTop, limit, std::max(lines, bars), 35);
    // As high as the page's rows leave room for, and no higher than 1.75 lines of 10 points.
    Font(10, false);
    rows.height = std::min(p.TextHeight(QStringLiteral("A")) * 1.75, std::floor((limit - BarCodedGridTop) / rows.perPage));
    return rows;
}

void frmAttend::PrintBarCodedMonthForm(int16_t first, int16_t last)
{
    using namespace print_drawing;
    imgATTHCIcon(0)->show();
    vb::DoEvents();
    vb::PrinterDevice &p = vb::Printer();
    StartPage(PrinterFontName);
    p.DrawWidth = 1;
    const int m = ShownMonth;
    if (m < 1 || m > 12) {
        imgATTHCIcon(0)->hide();
        return;
    }
    const QString barFont = BarCodeFace();
    // Bars are never cut, which would make them read as another code: a code too wide for its
    // room from x to `end` prints narrower, down to 8 points, and one still too wide starts
    // further left, down to `leftmost`.
    auto printBars = [&](double x, double y, const QString &code, double end, double leftmost) {
        p.FontName = barFont;
        double size = 16;
        Font(size, false);
        while (size > 8 && p.TextWidth(code) > end - x) {
            size -= 0.5;
            Font(size, false);
        }
        PrintAt(std::max(leftmost, std::min(x, end - p.TextWidth(code))), y, code);
        p.FontName = PrinterFontName;
    };

    constexpr double headingTop = BarCodedHeadingTop;
    const double gridTop = BarCodedGridTop, leftMargin = vb::PrintableInset, nameArea = 2520, rightArea = 2736;
    const int thick = ThickLineWidth;
    Font(8, false);
    const double mHeight = p.TextHeight(QStringLiteral("M"));
    const double y2 = gridTop - (mHeight + 40);
    const double y1 = y2 - (mHeight + 40);
    const double legendGap = BarCodedLegendGap();
    const double rowHeight = BarCodedFormRows().height;
    StartPage(PrinterFontName);
    const int rows = last - first + 1;

    const int days = DaysInMonth[m];
    double available = std::nearbyint(p.Width() - (leftMargin + nameArea) - days - rightArea);
    available = std::nearbyint(available - (days / 7 + 1) * thick);
    const double columnWidth = std::floor(available / days);
    std::vector<double> x(size_t(days) + 1);
    x[0] = leftMargin + nameArea;
    for (int k = 1; k <= days; ++k)
        x[size_t(k)] = x[size_t(k) - 1] + columnWidth;
    const double right = x[size_t(days)];
    auto weekday = [](int day) { return (std::clamp<int>(MonthFirstWeekday, 1, 7) - 1 + day - 1) % 7 + 1; };

    // Row lines: every fifth and the last thick.
    std::vector<double> yrow(size_t(rows) + 1);
    yrow[0] = gridTop;
    for (int r = 1; r <= rows; ++r) {
        yrow[size_t(r)] = yrow[size_t(r) - 1] + rowHeight;
        Rule(leftMargin, yrow[size_t(r)], right, yrow[size_t(r)], r % 5 == 0 || r == rows ? thick : 1);
    }
    const double bottom = yrow[size_t(rows)];

    Font(8, false);
    PrintAt(leftMargin, bottom + legendGap,
            QStringLiteral("Type of Day: [ ~ ] a non teaching weekday,  [ \u00A4 ] - a holiday or other non teaching day"));
    Rule(leftMargin, gridTop, leftMargin, bottom, thick);
    Rule(right, y2, right, bottom, thick);
    FormatToday(DateFormat);
    PrintAt(right + columnWidth, y1 + 40, QStringLiteral("Printed: ") + FormattedDate);

    // Day lines (Saturdays thick), weekday letters and day numbers.
    Rule(x[0], y1, x[0], bottom, thick);
    for (int d = 1; d <= days; ++d) {
        Rule(x[size_t(d)], y1, x[size_t(d)], bottom, weekday(d) == 7 ? thick : 1);
        const double left = x[size_t(d) - 1];
        const QString letter = WeekdayNames[weekday(d)].left(1).toUpper();
        Font(8, false);
        {
            // The letter is a piece of the weekday's name.
            const vb::TextSourceScope source(WeekdayNames[weekday(d)]);
            PrintInColumn(left, columnWidth, y1 + 40, letter);
        }
        Font(8, true);
        PrintInColumn(left, columnWidth, y2 + 40, QString::number(d));
    }
    Rule(x[0], y1, right, y1, thick);
    Rule(x[0], y2, right, y2, thick);
    Rule(x[0], gridTop, right, gridTop, thick);

    auto belongs = [this](int16_t s) { return StudentMembership[AttendanceSet * StudentStride + s] == 1; };
    for (int i = first; i <= last; ++i) {
        const int r = i - first + 1;
        const int16_t s = StudentOrder[i];
        const double top = yrow[size_t(r) - 1];
        Font(8, false);
        const QString position = vb::Format(i, QStringLiteral("##"));
        const double start = leftMargin + RowNumberRoom(last) - p.TextWidth(position);
        if (belongs(s)) {
            PrintAt(start, top + BarCodedRowInset, position + QStringLiteral(". "));
            const double afterNumber = p.CurrentX;
            QString name = StudentLastNames[s] + QStringLiteral(", ") + StudentFirstNames[s];
            if (p.TextWidth(name + QStringLiteral("88.   ")) >= nameArea)
                name = StudentLastNames[s] + QStringLiteral(", ") + StudentFirstNames[s].left(1) + u'.';
            // A name that would run into the first day's line prints smaller, then cut.
            Font(8, true);
            const double nextLine = top + BarCodedRowInset + p.TextHeight(name);
            {
                const vb::TextSourceScope source(name);
                const QString fitted = FitRowName(name, x[0] - TextGap - afterNumber);
                PrintAt(afterNumber, top + BarCodedRowInset + (8 - p.FontSize) * 20, fitted);
            }
            // The number and the home form under it, each in its own room.
            Font(8, false);
            const double formLeft = afterNumber + p.TextWidth(QStringLiteral("888888888888888"));
            PrintInWidth(StudentNumbers[s], afterNumber, nextLine, formLeft - TextGap - afterNumber);
            PrintInWidth(StudentHomeForms[s], formLeft, nextLine, x[0] - TextGap - formLeft);
        }
        Font(10, false);
        for (int d = 1; d <= days; ++d) {
            const QString cell = MonthFormDayCell(int16_t(d), s);
            if (!cell.trimmed().isEmpty())
                PrintInColumn(x[size_t(d) - 1], columnWidth, top + 80, cell);
        }
        // A column's width right of the grid, or nearer it where a long number's bars would
        // reach the paper's printable edge (the day columns are wider on a landscape page),
        // keeping the quiet zone of ten narrow bars a scanner needs before the first.
        printBars(right + columnWidth, top + BarCodedRowInset, BarCodeText(belongs(s) ? StudentNumbers[s] : QString()),
                  p.Width() - vb::PrintableInset, right + std::ceil(10 * NarrowBar(8)));
    }

    // The heading over the name area.
    QString courseCode = CourseCodes[AttendanceSet * StudentStride];
    if (courseCode.isEmpty())
        courseCode = MarkSetCourseCode;
    // Each line centred over the name area, clear of its rules: the school on the first line,
    // whose foot the bar codes beside the heading keep to, shrunk and cut to stay there; the
    // others under it, smaller, wrapped or cut only where they would reach the grid.
    const double clear = 2 * BoxedHeadingClearance;
    Font(8, false);
    PrintInWidth(SchoolName, leftMargin + BoxedHeadingClearance, headingTop, nameArea - clear, Align::Centre);
    const double yh = headingTop + LineHeight();
    MarkSetLocationText();
    QList<StackedLine> heading = {{courseCode, nameArea - clear, 12, true}, {ClassTeacher, nameArea - clear, 8, true}};
    if (!MessageText.isEmpty())
        heading.append({MessageText, nameArea - clear, 6, false});
    heading.append({cboMthName->Text(), nameArea - clear, 10, true});
    PrintStackedHeadings(heading, leftMargin, nameArea, yh, gridTop - 40);
    Rule(leftMargin, gridTop, right, gridTop, thick);

    const size_t fieldAt = size_t(std::min(days, 13));
    printBars(x[0], yh - 40, BarCodeText(courseCode), x[fieldAt] - TextGap, x[0]);
    for (int k = 0; k <= 2; ++k) {
        if (BarCodeFieldKeys[k] <= 0)
            continue;
        // Each field keeps to its place: the description to half of it, the bars to the rest.
        const double step = x[size_t(std::min(days, 20))] - x[fieldAt];
        const double fieldX = x[fieldAt] + k * step;
        const double fieldEnd = k < 2 ? fieldX + step - TextGap : p.Width() - vb::PrintableInset;
        Font(8, false);
        PrintInWidth(BarCodeFieldDescriptions[k] + QStringLiteral("   "), fieldX, yh + 20, (fieldEnd - fieldX) / 2);
        printBars(p.CurrentX, yh - 40, BarCodeFieldText(BarCodeFieldKeys[k]), fieldEnd, p.CurrentX);
    }

    Font(10, false);
    PrintPageFooter(1);
    p.EndDoc();
    imgATTHCIcon(0)->hide();
}

} // namespace QZ07_98
