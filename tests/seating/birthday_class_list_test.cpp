// The birth-date class list of class 8C (all students: Adams 20 Sep, Brown 16 Oct, Chen 3 Nov,
// Dubois 10 Feb, Evans without a birth date; the school year starts in September) on the
// recording printer: the birthday order with its month gaps, the heading and the two columns,
// today's marker by the clock and the option, the marker once in a list of several pages, a date
// that cannot be read; and the PDF printer's file.
#include "../app/main_window_fixture.h"
#include "printed_page.h"

#include "core/class_orders.h"
#include "core/class_tables.h"
#include "core/dates.h"
#include "core/markset_tables.h"
#include "core/program_config.h"
#include "core/settings_defaults.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "seating/frmPrintClass.h"
#include "platform/msgbox.h"
#include "platform/printer.h"
#include "platform/runtime.h"
#include "qstring_printer.h"

#include <QDir>
#include <cmath>
#include <ostream>

using namespace QZ07_98;
using printed_page::find;
using printed_page::lineOf;

namespace {

constexpr int Thick = 5;
constexpr double RightEdge = 12240 - 432; // Letter

const QString AdamsName = QStringLiteral("Adams, Emma");
const QString BrownName = QStringLiteral("Brown, Alice");
const QString ChenName = QStringLiteral("Chen, David");
const QString DuboisName = QString::fromUtf8("Dubois, F\u00e9lix");
const QString EvansName = QStringLiteral("Evans, Grace");

class BirthdayClassList : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        SetDefaultSettings();
        UserConfigFile = dataPath(UserConfigFileName);
        openFixtureClass(QDir::cleanPath(fixturesFolder() + QStringLiteral("/../../app/fixtures/QZ8C06")));
        ThickLineWidth = Thick;
        ShowPrinterDialog = 0;
        DateFormat = 1;
    }

    // The window on its birth-date panel, listing the whole class.
    static frmPrintClass &openBirthDates()
    {
        ScreenCode = 0;
        ClassEditMode = 5;
        frmPrintClass &w = ui::Open<frmPrintClass>();
        w.cboMarkSet->SetListIndex(0);
        return w;
    }
    static const QList<vb::PrintedDoc> &print(frmPrintClass &w)
    {
        vb::PrinterRecorder::Clear();
        ui::Click(w.cmdPrintBDay);
        ui::Settle();
        return vb::PrinterRecorder::Docs();
    }
    static double lineHeight()
    {
        vb::PrinterDevice &p = vb::Printer();
        p.FontName = PrinterFontName;
        p.FontSize = 10;
        p.FontBold = true;
        return p.TextHeight(QStringLiteral("M"));
    }
    // The names at the left edge, top down, with the step down to the next in line heights.
    struct Row {
        QString name;
        double step; // 0 for the last
        bool operator==(const Row &) const = default;
    };
    static QList<Row> rows(const vb::PrintPage &page)
    {
        QList<const vb::PrintOp *> names;
        for (const vb::PrintOp *op : printed_page::texts(page))
            if (op->x1 == 432 && op->fontSize <= 10 && !op->bold)
                names << op;
        QList<Row> out;
        for (qsizetype i = 0; i < names.size(); ++i) {
            const double step = i + 1 < names.size() ? names[i + 1]->y1 - names[i]->y1 : 0;
            out << Row{names[i]->text, std::round(step / lineHeight() * 100) / 100};
        }
        return out;
    }
    static QList<const vb::PrintOp *> markers(const vb::PrintPage &page)
    {
        QList<const vb::PrintOp *> out;
        for (const vb::PrintOp *op : printed_page::texts(page))
            if (op->text.startsWith(QStringLiteral("Today is ")))
                out << op;
        return out;
    }
    static QList<const vb::PrintOp *> dottedLines(const vb::PrintPage &page)
    {
        QList<const vb::PrintOp *> out;
        for (const vb::PrintOp &op : page)
            if (op.kind == vb::PrintOp::Line && op.drawStyle == vb::vbDot)
                out << &op;
        return out;
    }
    // Today's marker of the page: on the line of `name`, with its dotted rule a line below.
    static void expectMarkerOn(const vb::PrintPage &page, const QString &name)
    {
        const QList<const vb::PrintOp *> texts = markers(page);
        const QList<const vb::PrintOp *> lines = dottedLines(page);
        ASSERT_EQ(texts.size(), 1);
        ASSERT_EQ(lines.size(), 1);
        FormatToday(DateFormat);
        EXPECT_EQ(texts[0]->text, QStringLiteral("Today is ") + FormattedDate);
        EXPECT_TRUE(texts[0]->bold);
        EXPECT_EQ(texts[0]->fontSize, 10);
        EXPECT_NEAR(texts[0]->x2, RightEdge, 1e-6);
        const vb::PrintOp *line = find(page, name);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(texts[0]->y1, line->y1);
        EXPECT_EQ(lines[0]->x1, 432);
        EXPECT_EQ(lines[0]->x2, RightEdge);
        EXPECT_NEAR(lines[0]->y1, line->y1 + lineHeight(), 1e-6);
        EXPECT_EQ(lines[0]->drawWidth, Thick);
    }
};

TEST_F(BirthdayClassList, TheClassInBirthdayOrderWithMonthGapsAndTodaysMarker)
{
    // The first line of each case is the clock; the marker goes on the line before the first
    // birthday not before today's, or before the students without a date.
    struct Case {
        QDate today;
        const char *chenBorn;
        QList<Row> rows;
        QString marked;
    };
    const Case cases[] = {
        {QDate(2006, 10, 16), "19941103", {{AdamsName, 1.5}, {BrownName, 1.5}, {ChenName, 1.5}, {DuboisName, 1.5}, {EvansName, 0}}, AdamsName},
        {QDate(2007, 3, 20), "19941103", {{AdamsName, 1.5}, {BrownName, 1.5}, {ChenName, 1.5}, {DuboisName, 1.5}, {EvansName, 0}}, DuboisName},
        // Two birthdays in October: no gap between them.
        {QDate(2006, 10, 17), "19941025", {{AdamsName, 1.5}, {BrownName, 1}, {ChenName, 1.5}, {DuboisName, 1.5}, {EvansName, 0}}, BrownName},
        // Today before the first birthday of the year.
        {QDate(2006, 9, 5), "19941103", {{AdamsName, 1.5}, {BrownName, 1.5}, {ChenName, 1.5}, {DuboisName, 1.5}, {EvansName, 0}}, AdamsName},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.today.toString(Qt::ISODate).toStdString());
        vb::SetFixedNow(QDateTime(c.today, QTime(9, 30)));
        StudentBirthDates[2] = QString::fromLatin1(c.chenBorn);
        frmPrintClass &w = openBirthDates();
        const QList<vb::PrintedDoc> &docs = print(w);
        ASSERT_EQ(docs.size(), 1);
        const vb::PrintPage &p = docs.first().pages.first();
        EXPECT_EQ(rows(p), c.rows);
        expectMarkerOn(p, c.marked);
        EXPECT_EQ(lineOf(p, EvansName), QStringList({EvansName, "n/a", "n/a"}));
        FormatDateForDisplay(QStringLiteral("19940920"), 0);
        EXPECT_EQ(lineOf(p, AdamsName).mid(0, 2), QStringList({AdamsName, FormattedDate}));
        vb::Unload(&w);
        ui::Settle();
    }
}

TEST_F(BirthdayClassList, TheHeadingNamesTheSchoolAndTheColumnsShareTheDataArea)
{
    SetRoom = QStringLiteral("112");
    frmPrintClass &w = openBirthDates();
    // A mark set chosen: its students, under the class's own heading.
    w.cboMarkSet->SetListIndex(1);
    const QList<vb::PrintedDoc> &docs = print(w);
    ASSERT_EQ(docs.size(), 1);
    const vb::PrintPage &p = docs.first().pages.first();
    QStringList big, small;
    for (const vb::PrintOp *op : printed_page::texts(p)) {
        if (op->fontSize == 12)
            big << op->text;
        if (op->fontSize == 8 && op->y1 < w.ListRuleY)
            small << op->text;
    }
    EXPECT_EQ(big, QStringList({"Lakeview School", "8C Mathematics and Science", "Mrs. R. Okafor"}));
    FormatToday(DateFormat);
    EXPECT_EQ(small, QStringList({"Room: 112", FormattedDate}));
    EXPECT_EQ(find(p, QStringLiteral("Lakeview School"))->y1, 360); // a quarter inch in
    EXPECT_EQ(find(p, QStringLiteral("Room: 112"))->x2, RightEdge);
    EXPECT_EQ(find(p, FormattedDate)->x2, RightEdge);
    EXPECT_EQ(find(p, EvansName), nullptr) << "Evans is not in the mark set";

    EXPECT_EQ(w.ListColumnCount, 2);
    EXPECT_EQ(w.ListColumnLeft[1], 4176);
    EXPECT_EQ(w.ListColumnGap, 540);
    const vb::PrintOp *date = find(p, QStringLiteral("Birth Date"));
    const vb::PrintOp *age = find(p, QStringLiteral("Age (Today)"));
    ASSERT_NE(date, nullptr);
    ASSERT_NE(age, nullptr);
    EXPECT_EQ(date->x1, 4176);
    EXPECT_EQ(age->x1, w.ListColumnLeft[2]);
    EXPECT_EQ(age->y1, PrintColumns[2] + 20);
    const vb::PrintOp *rule = nullptr;
    for (const vb::PrintOp &op : p)
        if (op.kind == vb::PrintOp::Line && op.drawStyle == vb::vbSolid && op.x1 == 432)
            rule = &op;
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->y1, w.ListRuleY);
    EXPECT_EQ(rule->x2, RightEdge);
    EXPECT_EQ(find(p, AdamsName)->y1, w.ListRuleY + 40);
    EXPECT_EQ(lineOf(p, AdamsName)[2], AgeText(StudentAgeYears[3], StudentAgeMonths[3]));
}

TEST_F(BirthdayClassList, WithoutTheOptionNoMarkerAndAnUnreadableDateIsNotAvailable)
{
    frmPrintClass &w = openBirthDates();
    ui::Click(w.chkBDayToday);
    ASSERT_EQ(w.chkBDayToday->Value(), vb::vbUnchecked);
    // Chen's date cannot be read: it sorts after Dubois and must not show Dubois's date.
    StudentBirthDates[2] = QStringLiteral("20060231");
    const QList<vb::PrintedDoc> &docs = print(w);
    ASSERT_EQ(docs.size(), 1);
    const vb::PrintPage &p = docs.first().pages.first();
    EXPECT_TRUE(markers(p).isEmpty());
    EXPECT_TRUE(dottedLines(p).isEmpty());
    EXPECT_EQ(rows(p), QList<Row>({{AdamsName, 1.5}, {BrownName, 1.5}, {DuboisName, 1}, {ChenName, 1.5}, {EvansName, 0}}));
    EXPECT_EQ(lineOf(p, ChenName).value(1), "n/a");
}

TEST_F(BirthdayClassList, OneMarkerAndOneGapInAListOfSeveralPages)
{
    // 60 students born on days of September to February, the last five without a date.
    const int months[6] = {9, 10, 11, 12, 1, 2};
    for (int s = 1; s <= 60; ++s) {
        StudentLastNames[s] = QStringLiteral("Kid%1").arg(s, 3, 10, QLatin1Char('0'));
        StudentFirstNames[s] = QStringLiteral("Pat");
        StudentMembership[s] = 1;
        StudentBirthDates[s] =
            s > 55 ? QString() : QStringLiteral("1994%1%2").arg(months[s % 6], 2, 10, QLatin1Char('0')).arg(1 + s / 6, 2, 10, QLatin1Char('0'));
    }
    StudentCount = 60;
    for (const QDate today : {QDate(2006, 10, 16), QDate(2007, 3, 20)}) {
        SCOPED_TRACE(today.toString(Qt::ISODate).toStdString());
        vb::SetFixedNow(QDateTime(today, QTime(9, 30)));
        frmPrintClass &w = openBirthDates();
        const QList<vb::PrintedDoc> &docs = print(w);
        ASSERT_EQ(docs.size(), 2);
        const vb::PrintPage &second = docs[1].pages.first();
        ASSERT_EQ(rows(second).size(), 10);
        int markerCount = 0;
        for (const vb::PrintedDoc &doc : docs)
            markerCount += int(markers(doc.pages.first()).size());
        EXPECT_EQ(markerCount, 1);
        // The students without a date (51 to 55 of the list's second page) follow one gap.
        QList<double> steps;
        for (const Row &r : rows(second))
            steps << r.step;
        EXPECT_EQ(steps, QList<double>({1, 1, 1, 1, 1.5, 1, 1, 1, 1, 0}));
        if (today.month() == 3)
            expectMarkerOn(second, rows(second)[4].name);
        vb::Unload(&w);
        ui::Settle();
    }
}

TEST_F(BirthdayClassList, ThePdfPrinterWritesTheList)
{
    frmPrintClass &w = openBirthDates();
    vb::SetCurrentPrinter(vb::PrinterCount() - 1);
    const qsizetype before = vb::PdfFilesWritten().size();
    answerBoxes({vb::vbOK});
    ui::Click(w.cmdPrintBDay);
    vb::FlushPdfPrintouts(false);
    ASSERT_GT(vb::PdfFilesWritten().size(), before);
    const QString text = printed_page::pdfText(vb::PdfFilesWritten().last());
    for (const QString &part : {QStringLiteral("Lakeview School"), QStringLiteral("Mrs. R. Okafor"),
                                QStringLiteral("Birth Date"), QStringLiteral("Age (Today)"), AdamsName,
                                QStringLiteral("Today is "), QStringLiteral("n/a")})
        EXPECT_TRUE(text.contains(part)) << part.toStdString() << "\n" << text.toStdString();

    const QByteArray folder = qgetenv("TESSOLIN_SHOT_DIR");
    if (!folder.isEmpty()) {
        vb::UseRecordingPrinters();
        const QList<vb::PrintedDoc> &docs = print(w);
        ASSERT_EQ(docs.size(), 1);
        vb::RenderPrintPage(docs.first(), 0, 96)
            .save(QString::fromLocal8Bit(folder) + QStringLiteral("/birthday_class_list.png"));
    }
}

} // namespace
