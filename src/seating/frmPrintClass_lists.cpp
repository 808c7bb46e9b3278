// The list-format and birth-date printouts of the class lists window: the page set-up they share,
// the list format's columns of the ticked fields (or the notes), its pages of numbered names, and
// the birth-date list in birthday order with its month gaps and today's marker.
#include "seating/frmPrintClass.h"

#include "core/class_orders.h"
#include "core/class_tables.h"
#include "core/course_codes.h"
#include "core/dates.h"
#include "core/markset_tables.h"
#include "core/page_footer.h"
#include "core/program_config.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "ui/print_drawing.h"
#include "platform/msgbox.h"
#include "platform/printer.h"
#include "platform/runtime.h"

#include <algorithm>
#include <cmath>

namespace QZ07_98 {

namespace {

using print_drawing::Font;
using print_drawing::LineHeight;
using print_drawing::P;
using print_drawing::PrintAt;
using print_drawing::Width;

// The list-format fields in print order: the course code follows the student number, the program
// the birth date and age.
constexpr int16_t FieldPrintOrder[11] = {0, 1, 2, 10, 3, 4, 9, 5, 6, 7, 8};

QString Repeat(char c, int n) { return QString(n, QChar::fromLatin1(c)); }

bool HasBirthDate(int student) { return StudentBirthDates[student].size() == 8; }

// The birth date in the teacher's date format with its year, or "n/a" when there is none or it
// cannot be read (the formatter leaves its last result for a date it cannot read).
QString BirthDateText(int student)
{
    FormattedDate.clear();
    FormatDateForDisplay(StudentBirthDates[student], 0);
    return FormattedDate.isEmpty() ? QStringLiteral("n/a") : FormattedDate;
}

QString StudentAge(int student) { return AgeText(StudentAgeYears[student], StudentAgeMonths[student]); }

// A row's text from x on the row at y, kept short of `end`: from the size in force (what the
// printout's own fitting left), smaller down to 6 points while it does not fit, then cut with
// "...". A text smaller than 10 points sits 20 twips lower a point, so that it keeps to the row's
// base line. Returns the size taken; the font in force comes back afterwards.
double PrintInRow(const QString &text, double x, double y, double end)
{
    const double before = P().FontSize;
    const bool bold = P().FontBold;
    double size = before;
    while (size > 6 && Width(text) >= end - x)
        Font(--size, bold);
    print_drawing::PrintInWidth(text, x, y + (10 - size) * 20, end - x);
    Font(before, bold);
    return size;
}

} // namespace

// ------------------------------------------------------------------ page and columns

void frmPrintClass::SetupListPage()
{
    PrintColumns = QList<int32_t>(6, 0);
    print_drawing::StartPage(PrinterFontName);
    ListLeftMargin = 432;
    ListNameWidth = 3600;
    ListNameGap = 144;
    ListRightMargin = 504;
    ListRightOverhang = 72;
    ListDataReserve = 144;
    ListDataWidth = vb::CheckedInt16(std::llround(P().Width()) - 4896);
    ListDataLeft = 4176;
}

void frmPrintClass::AddListColumn(int16_t field, const QString &head1, const QString &head2, const QString &sample)
{
    const int j = ++ListColumnCount;
    ListColumnField[j] = field;
    ListColumnHead1[j] = head1;
    ListColumnHead2[j] = head2;
    ListColumnSample[j] = sample;
}

void frmPrintClass::ClearListColumns()
{
    for (int j = 1; j <= 12; ++j) {
        ListColumnHead1[j].clear();
        ListColumnHead2[j].clear();
        ListColumnSample[j].clear();
        ListColumnLeft[j] = 0;
        ListColumnField[j] = 0;
    }
    ListColumnCount = 0;
    // The columns are measured in bold; their values print in regular type.
    Font(10, true);
}

void frmPrintClass::LayoutListColumns()
{
    ClearListColumns();

    if (chkList_NotesOnly->Value() == vb::vbChecked) {
        // The notes are printed whole at whatever size: they always print.
        AddListColumn(NotesColumn, QString(), QStringLiteral("Notes"), QStringLiteral("Notes"));
        ReplyCode = 0;
    } else {
        for (const int16_t field : FieldPrintOrder) {
            if (chkList(field)->Value() != vb::vbChecked)
                continue;
            switch (field) {
            case 0: AddListColumn(field, QString(), QStringLiteral("Gender"), QStringLiteral("GenderM")); break;
            case 1: AddListColumn(field, QStringLiteral("Home"), QStringLiteral("Form"), QStringLiteral("MMMMM")); break;
            case 2: AddListColumn(field, QStringLiteral("Student"), QStringLiteral("Number"), Repeat('8', 12)); break;
            case 10: AddListColumn(field, QStringLiteral("Course Code"), ListSetCaption, Repeat('n', 15)); break;
            case 3:
                AddListColumn(field, QString(), QStringLiteral("Code Name"), QStringLiteral("12345678901234567890"));
                break;
            case 4:
                AddListColumn(field, QString(), QStringLiteral("Birth Date"), QStringLiteral("88 Mth 8888M"));
                AddListColumn(AgeColumn, QString(), QStringLiteral("Age"), QStringLiteral("88y  88.8mM"));
                break;
            case 9: AddListColumn(field, QString(), QStringLiteral("Program"), Repeat('n', 12)); break;
            case 5: AddListColumn(field, QString(), QStringLiteral("Phone"), Repeat('8', 12)); break;
            case 6: AddListColumn(field, QString(), QStringLiteral("Phone"), Repeat('8', 12)); break;
            case 7: AddListColumn(field, QString(), QStringLiteral("Student e-mail"), Repeat('n', 30)); break;
            case 8: AddListColumn(field, QString(), QStringLiteral("Parent e-mail"), Repeat('n', 30)); break;
            default: break;
            }
        }
        ReplyCode = 0;
        double claimed = 0;
        for (int j = 1; j <= ListColumnCount; ++j)
            claimed += Width(ListColumnSample[j]);
        if (claimed > ListDataWidth) {
            vb::MsgBox(QStringLiteral("Sorry, there isn't enough space to print all the information you have "
                                      "selected.\n\nPlease review your choices."),
                       vb::vbCritical | vb::vbOKOnly, QStringLiteral("TOO MUCH TO PRINT"));
            ReplyCode = 1;
        }
    }
    PlaceListColumns();
}

void frmPrintClass::PlaceListColumns()
{
    ListColumnLeft[1] = ListDataLeft;
    ListColumnGap = 0;
    if (ListColumnCount < 2)
        return;
    QString joined;
    for (int j = 1; j <= ListColumnCount; ++j)
        joined += ListColumnSample[j];
    const double gap = std::floor((ListDataWidth - Width(joined)) / (ListColumnCount - 1));
    ListColumnGap = vb::CInt(std::min(gap, 540.0));
    for (int j = 2; j <= ListColumnCount; ++j)
        ListColumnLeft[j] = vb::CInt(Width(ListColumnSample[j - 1]) + ListColumnLeft[j - 1] + ListColumnGap);
}

void frmPrintClass::CLBDay_Const()
{
    ClearListColumns();
    AddListColumn(4, QString(), QStringLiteral("Birth Date"), QStringLiteral("88 Mth 8888M"));
    AddListColumn(AgeColumn, QString(), QStringLiteral("Age (Today)"), QStringLiteral("88y  88.8mM"));
    PlaceListColumns();
}

// ------------------------------------------------------------------ the heading

void frmPrintClass::PrintListHeading(const QString &line1, const QString &line2)
{
    vb::PrinterDevice &p = P();
    const double right = p.Width() - (ListRightMargin - ListRightOverhang);

    // A quarter inch in, inside what every printer prints.
    ListTopMargin = 360;
    Font(10, true);
    const double h = LineHeight();
    PrintColumns[0] = ListTopMargin;
    PrintColumns[1] = vb::CLng(h + PrintColumns[0] + 40);
    PrintColumns[2] = vb::CLng(h + PrintColumns[1] + 80);
    PrintColumns[3] = vb::CLng(h + PrintColumns[2] + 40);
    ListRuleY = vb::CheckedInt16(PrintColumns[3]);

    Font(10, false);
    print_drawing::Rule(ListLeftMargin, ListRuleY, right, ListRuleY, ThickLineWidth);

    // Left: three lines centred in the name band, each in a box of one 12-point line, so that
    // the three stay above the column headings whatever their length: a text too wide for the
    // band prints smaller, down to 6 points, then on the 6-point lines its box holds, the last
    // cut with "...". A teacher's name too wide at 12 points starts from 10.
    Font(12, false);
    const double h12 = LineHeight();
    double y = ListTopMargin;
    const QString *lines[3] = {&line1, &line2, &ClassTeacher};
    for (const QString *text : lines) {
        Font(text == &ClassTeacher && Width(ClassTeacher) > ListNameWidth ? 10 : 12, false);
        print_drawing::PrintInBox(*text, ListLeftMargin, y, ListNameWidth, h12, print_drawing::Align::Centre);
        y += h12;
    }

    // Right: the loaded mark set's room, day and period when it has any, then today's date, kept
    // to the data area.
    Font(8, false);
    y = ListTopMargin;
    MarkSetLocationText();
    if (!MessageText.isEmpty()) {
        print_drawing::PrintInWidth(MessageText, ListDataLeft, y, right - ListDataLeft, print_drawing::Align::Right);
        y += LineHeight();
    }
    FormatToday(DateFormat);
    PrintAt(right - Width(FormattedDate), y, FormattedDate);

    Font(10, false);
    for (int j = 1; j <= ListColumnCount; ++j) {
        if (!ListColumnHead1[j].isEmpty())
            PrintAt(ListColumnLeft[j], PrintColumns[1] + 100, ListColumnHead1[j]);
        if (!ListColumnHead2[j].isEmpty())
            PrintAt(ListColumnLeft[j], PrintColumns[2] + 20, ListColumnHead2[j]);
    }
}

// ------------------------------------------------------------------ the list format

QString frmPrintClass::ListColumnText(int column, int16_t s) const
{
    switch (ListColumnField[column]) {
    case 0: return QStringLiteral("    ") + StudentGenders[s];
    case 1: return StudentHomeForms[s];
    case 2: return StudentNumbers[s];
    case 3: return StudentCodeNames[s];
    case 4: return BirthDateText(s);
    case AgeColumn: return StudentAge(s);
    case 5: return StudentPhones1[s];
    case 6: return StudentPhones2[s];
    case 7: return StudentEmails[s];
    case 8: return ParentEmails[s];
    case 9: return StudentPrograms[s];
    case 10: return StudentCourseCode(ListMarkSet, s);
    case NotesColumn: return StudentMisc[s];
    default: return QString();
    }
}

void frmPrintClass::PrintClassList(int16_t first, int16_t last)
{
    if (first < 1 || last < first || last > MaxStudents || last - first > 49)
        return;
    vb::PrinterDevice &p = P();
    const bool wholeClass = ListMarkSet < 1 || ListMarkSet > MaxMarkSets;
    PrintListHeading(wholeClass ? SchoolName : ClassHeading,
                     wholeClass ? ClassHeading : MarkSetTable[2 * MarkSetStride + ListMarkSet]);

    Font(10, false);
    double y = ListRuleY + 40;
    int counter = 0;
    // The page's digits end at one x: that of "88. ", or further right when the page's last
    // number is wider, so that no number starts left of the margin.
    const double numbersEnd =
        ListLeftMargin + std::max(Width(QStringLiteral("88. ")), Width(QString::number(last)));
    const double bandEnd = ListLeftMargin + ListNameWidth;
    const double right = p.Width() - (ListRightMargin - ListRightOverhang);
    const double foot = PageFooterTop();
    for (int k = first; k <= last; ++k) {
        const int16_t s = StudentOrder[k];
        if (s < 1 || s > MaxStudents)
            continue;
        Font(10, false);
        // A page too short for its fifty rows (in landscape) ends with the last row that fits
        // above the footer; the next page starts with the row after it.
        if (k > first && y + LineHeight() > foot) {
            PageLastStudent = int16_t(k - 1);
            break;
        }
        const QString number = QString::number(k);
        p.CurrentX = numbersEnd - Width(number);
        p.CurrentY = y;
        p.Print(number + QStringLiteral(". "), false);

        QString name = StudentLastNames[s] + QStringLiteral(", ") + StudentFirstNames[s];
        double size = 10;
        if (Width(QStringLiteral("88.   M ") + name) >= ListNameWidth) {
            name = StudentLastNames[s] + QStringLiteral(", ") + StudentFirstNames[s].left(1) + u'.';
            while (size > 8 && Width(name) >= ListNameWidth - Width(QStringLiteral("88.   "))) {
                size -= 1;
                p.FontSize = size;
            }
        }
        // A smaller name sits lower, so that it keeps to the row's base line; a name still too
        // long for the band goes on shrinking, then is cut.
        p.FontSize = size;
        ListNameFontSize = int16_t(PrintInRow(name, p.CurrentX, y, bandEnd));
        Font(10, false);
        ++counter;

        if (ListColumnCount > 0) {
            if (ListColumnField[1] == NotesColumn) {
                const QString &notes = StudentMisc[s];
                double notesSize = 10;
                while (notesSize > 8 && Width(notes) >= ListDataWidth) {
                    notesSize -= 1;
                    p.FontSize = notesSize;
                }
                ListNameFontSize = int16_t(PrintInRow(notes, ListColumnLeft[1], y, right));
                Font(10, false);
            } else {
                // Each value keeps to its column: short of the next column, the last short of the
                // page's right edge.
                for (int j = 1; j <= ListColumnCount; ++j) {
                    const QString text = ListColumnText(j, s);
                    const double end = j < ListColumnCount ? ListColumnLeft[j + 1] - print_drawing::TextGap : right;
                    if (!text.isEmpty())
                        PrintInRow(text, ListColumnLeft[j], y, end);
                }
            }
        }

        Font(10, false);
        const double h = LineHeight();
        y += h;
        if (counter == 5) {
            counter = 0;
            y += h / 2;
        }
    }

    PrintPageFooter(1);
    p.EndDoc();
}

void frmPrintClass::cmdPrintList_Click()
{
    // The layout is made again for every page: when the fields do not fit, each page the list
    // would fill says so and none is printed.
    PrintPages(cmdPrintList, imgHCList, QStringLiteral("Class List"), [this] {
        SetupListPage();
        LayoutListColumns();
        if (ReplyCode == 0)
            PrintClassList(PageFirstStudent, PageLastStudent);
    });
}

// ------------------------------------------------------------------ the birth-date list

void frmPrintClass::HC_CLBDay(int16_t first, int16_t last)
{
    if (first < 1 || last < first || last > MaxStudents || last - first > 49)
        return;
    vb::PrinterDevice &p = P();
    const double right = p.Width() - (ListRightMargin - ListRightOverhang);

    Font(24, false);
    PrintAt(250, 250, QStringLiteral(" "));
    PrintListHeading(SchoolName, ClassHeading);
    Font(10, true);
    const double th = LineHeight();

    const bool markToday = chkBDayToday->Value() == vb::vbChecked;
    const QString todayKey = BirthdayKey(vb::Today().toString(QStringLiteral("MMdd")));
    Font(10, false);
    double y = ListRuleY + 40;
    const double foot = PageFooterTop();
    for (int k = first; k <= last; ++k) {
        const int16_t s = BirthDateListOrder[k];
        if (s < 1 || s > MaxStudents)
            continue;
        // A page too short for its fifty rows (in landscape) ends with the last row that fits
        // above the footer; the next page starts with the row after it.
        if (k > first && y + th > foot) {
            PageLastStudent = int16_t(k - 1);
            break;
        }
        QString name = StudentLastNames[s] + QStringLiteral(", ") + StudentFirstNames[s];
        double size = 10;
        Font(10, false);
        if (Width(name) >= ListNameWidth) {
            name = StudentLastNames[s] + QStringLiteral(", ") + StudentFirstNames[s].left(1) + u'.';
            while (size > 8 && Width(name) >= ListNameWidth) {
                size -= 1;
                p.FontSize = size;
            }
        }
        p.FontSize = size;
        ListNameFontSize = int16_t(PrintInRow(name, ListLeftMargin, y, ListLeftMargin + ListNameWidth));
        Font(10, false);
        PrintAt(ListColumnLeft[1], y, BirthDateText(s));
        PrintAt(ListColumnLeft[2], y, StudentAge(s));

        // The student after this one in the whole list; after the last there is none, which
        // counts as a student without a birth date.
        const int16_t next = k < SetStudentCount ? BirthDateListOrder[k + 1] : int16_t(0);
        const bool nextDated = next >= 1 && next <= MaxStudents && HasBirthDate(next);
        if (markToday && BirthdayMarkerState == BirthdayMarker::NotYet &&
            (!nextDated || todayKey <= BirthdayKey(StudentBirthDates[next].right(4)))) {
            FormatToday(DateFormat);
            const QString today = QStringLiteral("Today is ") + FormattedDate;
            Font(10, true);
            PrintAt(right - Width(today), y, today);
            Font(10, false);
            p.DrawWidth = ThickLineWidth;
            p.DrawStyle = vb::vbDot;
            p.Line(ListLeftMargin, y + th, right, y + th);
            p.DrawStyle = vb::vbSolid;
            p.DrawWidth = 1;
            BirthdayMarkerState = BirthdayMarker::Printed;
        }

        y += th;
        if (k < SetStudentCount) {
            if (nextDated) {
                if (StudentBirthDates[next].mid(4, 2) != StudentBirthDates[s].mid(4, 2))
                    y += th / 2;
            } else if (BirthdayMarkerState != BirthdayMarker::UndatedReached) {
                y += th / 2;
                BirthdayMarkerState = BirthdayMarker::UndatedReached;
            }
        }
    }

    PrintPageFooter(1);
    p.EndDoc();
}

void frmPrintClass::cmdPrintBDay_Click()
{
    BirthdayMarkerState = BirthdayMarker::NotYet;
    PrintPages(cmdPrintBDay, imgHCBday, QStringLiteral("Birth Date List"), [this] {
        SetupListPage();
        CLBDay_Const();
        HC_CLBDay(PageFirstStudent, PageLastStudent);
    });
}

} // namespace QZ07_98
