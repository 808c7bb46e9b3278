// The attendance window's bar-code settings on the fixture class QZEV06: the font, the default
// form choice and the three optional fields of the Setup view's "Bar Codes" tab.
#include "attend_fixture.h"
#include "printed_page.h"
#include "core/class_orders.h"
#include "core/class_tables.h"
#include "core/course_codes.h"
#include "core/dates.h"

#include "core/page_footer.h"
#include "core/program_config.h"
#include "core/shared_values.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/printer.h"

#include <QFile>
#include <QFontInfo>

using namespace QZ07_98;
using namespace attend_fixture;

namespace {

const QString Code39 = QString::fromLatin1(vb::kCode39Family);

class AttendBarCode : public AttendWindow {
protected:
    // Opens the attendance window's Setup view and runs `steps`; leaving for the month view answers
    // `keep` to the save question.
    // `entryBox` answers a message that entering the view shows.
    void setupView(const std::function<void(frmAttend &)> &steps, int keep = vb::vbNo, int entryBox = 0)
    {
        attendance([this, steps, keep, entryBox](frmAttend &w) {
            if (entryBox != 0)
                answerBoxes({entryBox});
            ui::Click(w.cmdAttend(4));
            w.tabAttSetup->SetTab(2);
            steps(w);
            answerBoxes({keep});
            ui::Click(w.cmdAttend(0));
            ui::Settle();
        });
    }
    void chooseFont(frmAttend &w, const QString &font)
    {
        answerDialogs({vb::DialogAnswer::Font(font, 12)});
        ui::Click(w.cmdBCAFont);
    }
    static void chooseYes(frmAttend &w)
    {
        ui::Enter(w.optBCADflt(1));
        ui::Click(w.optBCADflt(1));
        ui::Leave(w.optBCADflt(1));
    }
    static void storedFields(std::initializer_list<std::pair<int, const char *>> fields)
    {
        int i = 0;
        for (const auto &[key, description] : fields) {
            BarCodeFieldKeys[i] = int16_t(key);
            BarCodeFieldDescriptions[i] = QString::fromUtf8(description);
            ++i;
        }
    }
    static const QList<vb::PrintedDoc> &docs() { return vb::PrinterRecorder::Docs(); }
    // The bar-coded form of October (13 Oct without classes) printed from the print view after
    // `prepare`, with the optional fields "A" Absent and [Tab] in the first and third places, on
    // the PDF printer or the recorder turned to `orientation`.
    void printOctober(const std::function<void(frmAttend &)> &prepare, bool pdf,
                      int16_t orientation = vb::vbPRORPortrait)
    {
        openClass();
        ShowPrinterDialog = 0;
        vb::PrinterRecorder::Clear();
        DayTypes[10] = QString(31, u'.');
        DayTypes[10][12] = u'N';
        BarCodeFont = Code39;
        storedFields({{65, "Absent"}, {0, "[None]"}, {9, "[Tab]"}});
        for (int s = 1; s <= 7; ++s)
            StudentHomeForms[s] = QStringLiteral("HF") + QString::number(s);
        attendance([this, prepare, pdf, orientation](frmAttend &w) {
            CourseCodes[w.AttendanceSet * StudentStride] = QStringLiteral("SNC1D");
            ui::Click(w.cmdAttend(2));
            ui::Settle();
            ASSERT_TRUE(w.chkBarCode->isEnabled());
            if (w.chkBarCode->Value() != vb::vbChecked)
                ui::Click(w.chkBarCode);
            prepare(w);
            if (pdf) {
                vb::SetCurrentPrinter(vb::PrinterCount() - 1);
                answerBoxes({vb::vbOK}); // where the file went
            } else {
                vb::SetCurrentPrinter(0);
            }
            vb::Printer().SetOrientation(orientation);
            ui::Click(w.cmdHCMonth);
            ui::Settle();
        });
    }
    // Students 8 to 60 beyond the fixture's, every fourth with a number of 20 characters; their
    // numbers.
    static QStringList sixtyStudents()
    {
        QStringList numbers;
        for (int s = 8; s <= 60; ++s) {
            const QString number = s % 4 == 0 ? QStringLiteral("LONG-NUMBER.%1").arg(s, 8, 10, QChar(u'0'))
                                              : QStringLiteral("P") + QString::number(s);
            addStudent(s, QStringLiteral("Pupil"), number);
            numbers << number;
        }
        BuildClassListOrders(0);
        return numbers;
    }
    // A listed student record `s` beyond the fixture's, active and started on 5 Sep.
    static void addStudent(int s, const QString &last, const QString &number)
    {
        StudentCount = std::max<int16_t>(StudentCount, int16_t(s));
        StudentLastNames[s] = last;
        StudentFirstNames[s] = QStringLiteral("Pat");
        StudentNumbers[s] = number;
        StudentMembership[s] = 1;
        AttendanceDays[9 * StudentStride + s] = QStringLiteral("....>") + QString(26, u'.');
    }
    static const vb::PrintOp *textAt(const vb::PrintPage &page, const QString &text)
    {
        return printed_page::find(page, text);
    }
    QString configPath() const { return vb::JoinPath(programFolder(), QStringLiteral("VORQ9PRG.CFG")); }
};

TEST_F(AttendBarCode, TheProgramsCode39FaceIsRegisteredAndMeasures)
{
    ASSERT_TRUE(vb::PrinterFontAvailable(Code39));
    const QFont font = vb::PrinterFont(Code39, 16);
    EXPECT_EQ(QFontInfo(font).family(), Code39);
    // 600 units of a 1000-unit em a character: 192 twips at 16 points, a narrow bar of 12.
    EXPECT_NEAR(QFontMetricsF(font).horizontalAdvance(QStringLiteral("*S101*")), 6 * 192, 1);
}

TEST_F(AttendBarCode, WithoutAFontYesIsOffAndASaveStoresNothingOfTheFields)
{
    openClass();
    BarCodeFont.clear();
    BarCodeMode = 1;
    storedFields({{65, "Absent"}, {9, "[Tab]"}, {0, "[None]"}});
    setupView(
        [](frmAttend &w) {
            EXPECT_TRUE(w.fraBCAFont->isEnabled());
            EXPECT_TRUE(w.optBCADflt(0)->Value());
            EXPECT_FALSE(w.optBCADflt(1)->isEnabled());
            EXPECT_EQ(w.lblBCAFSample->Caption(), QString());
            EXPECT_EQ(w.lblBCAFontName->Caption(), QString());
            for (int i = 0; i <= 2; ++i)
                EXPECT_EQ(w.lblBCCode(i)->Caption(), QString()) << i;
            // The fields show what is stored even so.
            EXPECT_EQ(w.cboBCACode(0)->Text(), QStringLiteral("A"));
            EXPECT_EQ(w.txtBCADesc(0)->Text(), QStringLiteral("Absent"));
            EXPECT_EQ(w.txtBCADesc(1)->Text(), QStringLiteral("[Tab]"));
            EXPECT_FALSE(w.txtBCADesc(1)->isEnabled());
        },
        vb::vbYes);
    EXPECT_EQ(BarCodeMode, 0);
    EXPECT_EQ(CurrentBarCodeMode, 0);
    for (int i = 0; i <= 2; ++i) {
        EXPECT_EQ(BarCodeFieldKeys[i], 0) << i;
        EXPECT_EQ(BarCodeFieldDescriptions[i], QString()) << i;
    }
}

TEST_F(AttendBarCode, FieldKeysFillTheirDescriptionsAndPreviews)
{
    openClass();
    BarCodeFont.clear();
    storedFields({{0, "[None]"}, {0, "[None]"}, {0, "[None]"}});
    setupView([this](frmAttend &w) {
        // Cancel in the font dialog changes nothing.
        answerDialogs({vb::DialogAnswer::Cancel()});
        ui::Click(w.cmdBCAFont);
        EXPECT_EQ(w.SetupBarCodeFont, QString());
        EXPECT_FALSE(w.optBCADflt(1)->isEnabled());

        chooseFont(w, Code39);
        const vb::ShownDialog &shown = vb::DialogScript::Shown().constLast();
        EXPECT_EQ(shown.kind, vb::DialogKind::Font);
        EXPECT_EQ(shown.flags, vb::cdlCFPrinterFonts);
        EXPECT_EQ(w.CMDialog1->FontSize, 12);
        EXPECT_EQ(w.lblBCAFontName->Caption(), Code39);
        EXPECT_EQ(w.lblBCAFSample->Caption(), QStringLiteral("CHOOSE ANOTHER FONT"));
        EXPECT_EQ(vb::FontNameOf(w.lblBCAFSample), Code39);
        EXPECT_EQ(vb::FontSizeOf(w.lblBCAFSample), 18);
        EXPECT_TRUE(w.optBCADflt(1)->isEnabled());

        struct Case {
            int field;
            QString entry;
            QString description;
            bool editable;
            QString preview;
            int key;
        };
        const Case cases[] = {
            {0, "[Tab]", "[Tab]", false, "*$I*", 9},
            {0, "A", "", true, "*A*", 65},
            {1, "[Enter]", "[Enter]", false, "*$M*", 13},
            {1, "$", "", true, "*$*", 36},
            {2, "Z", "", true, "*Z*", 90},
            {2, "[None]", "[None]", false, "", 0},
        };
        for (const Case &c : cases) {
            ui::Pick(w.cboBCACode(c.field), c.entry);
            EXPECT_EQ(w.txtBCADesc(c.field)->Text(), c.description) << c.entry.toStdString();
            EXPECT_EQ(w.txtBCADesc(c.field)->isEnabled(), c.editable) << c.entry.toStdString();
            EXPECT_EQ(w.lblBCCode(c.field)->Caption(), c.preview) << c.entry.toStdString();
            EXPECT_EQ(w.SetupBarCodeKeys[c.field], c.key) << c.entry.toStdString();
        }
        EXPECT_EQ(vb::FontNameOf(w.lblBCCode(0)), Code39);

        // A description is checked and trimmed on leaving.
        answerBoxes({vb::vbOK});
        ui::Enter(w.txtBCADesc(0));
        w.txtBCADesc(0)->SetText(QStringLiteral("Ab,sent"));
        ui::Leave(w.txtBCADesc(0));
        EXPECT_EQ(shownBoxTitles(), QStringList({"INPUT ERROR"}));
        EXPECT_EQ(w.SetupBarCodeDescriptions[0], QString());
        ui::Enter(w.txtBCADesc(0));
        w.txtBCADesc(0)->SetText(QStringLiteral(" Absent "));
        ui::Leave(w.txtBCADesc(0));
        EXPECT_EQ(w.txtBCADesc(0)->Text(), QStringLiteral("Absent"));
        EXPECT_EQ(w.SetupBarCodeDescriptions[0], QStringLiteral("Absent"));

        // Clear takes the font and the previews away and falls back to No.
        chooseYes(w);
        ui::Click(w.cmdBCAClear);
        EXPECT_EQ(w.lblBCAFontName->Caption(), QString());
        EXPECT_EQ(w.lblBCCode(0)->Caption(), QString());
        EXPECT_EQ(w.lblBCAFSample->Caption(), QString());
        EXPECT_TRUE(w.optBCADflt(0)->Value());
        EXPECT_FALSE(w.optBCADflt(1)->isEnabled());

        // A second entry into the view lists each key chooser's 30 entries once.
        answerBoxes({vb::vbNo});
        ui::Click(w.cmdAttend(0));
        ui::Click(w.cmdAttend(4));
        for (int i = 0; i <= 2; ++i) {
            ASSERT_EQ(w.cboBCACode(i)->ListCount(), 30) << i;
            EXPECT_EQ(w.cboBCACode(i)->List(0), QStringLiteral("[None]"));
            EXPECT_EQ(w.cboBCACode(i)->List(3), QStringLiteral("$"));
            EXPECT_EQ(w.cboBCACode(i)->List(29), QStringLiteral("Z"));
        }
    });
}

TEST_F(AttendBarCode, YesStoresTheFontAndFieldsInTheProgramConfigurationAndNoKeepsThem)
{
    openClass();
    BarCodeFont.clear();
    BarCodeMode = 0;
    storedFields({{0, "[None]"}, {0, "[None]"}, {0, "[None]"}});
    setupView(
        [this](frmAttend &w) {
            chooseFont(w, Code39);
            chooseYes(w);
            ui::Pick(w.cboBCACode(0), QStringLiteral("A"));
            ui::Enter(w.txtBCADesc(0));
            w.txtBCADesc(0)->SetText(QStringLiteral("Absent"));
            ui::Leave(w.txtBCADesc(0));
            ui::Pick(w.cboBCACode(2), QStringLiteral("[Tab]"));
        },
        vb::vbYes);
    EXPECT_EQ(BarCodeFont, Code39);
    EXPECT_EQ(BarCodeMode, 1);
    EXPECT_EQ(CurrentBarCodeMode, 1);
    QFile file(configPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(file.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("[Bar Code Attendance]\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("Absent,65\r\n")));

    BarCodeFont.clear();
    BarCodeMode = 0;
    storedFields({{0, ""}, {0, ""}, {0, ""}});
    LoadProgramConfig();
    EXPECT_EQ(BarCodeFont, Code39);
    EXPECT_EQ(BarCodeMode, 1);
    EXPECT_EQ(BarCodeFieldKeys[0], 65);
    EXPECT_EQ(BarCodeFieldDescriptions[0], QStringLiteral("Absent"));
    EXPECT_EQ(BarCodeFieldKeys[1], 0);
    EXPECT_EQ(BarCodeFieldDescriptions[1], QStringLiteral("[None]"));
    EXPECT_EQ(BarCodeFieldKeys[2], 9);
    EXPECT_EQ(BarCodeFieldDescriptions[2], QStringLiteral("[Tab]"));

    // No leaves the stored settings, and the next entry shows them again.
    setupView(
        [](frmAttend &w) {
            ui::Click(w.cmdBCAClear);
            ui::Pick(w.cboBCACode(0), QStringLiteral("[None]"));
        },
        vb::vbNo);
    EXPECT_EQ(BarCodeFont, Code39);
    EXPECT_EQ(BarCodeFieldKeys[0], 65);
    setupView([](frmAttend &w) {
        EXPECT_EQ(w.lblBCAFontName->Caption(), Code39);
        EXPECT_TRUE(w.optBCADflt(1)->Value());
        EXPECT_EQ(w.cboBCACode(0)->Text(), QStringLiteral("A"));
        EXPECT_EQ(w.lblBCCode(0)->Caption(), QStringLiteral("*A*"));
        EXPECT_EQ(w.lblBCCode(2)->Caption(), QStringLiteral("*$I*"));
    });
}

TEST_F(AttendBarCode, AFontChosenOnTheSetupViewServesThePrintViewAtOnce)
{
    openClass();
    BarCodeFont.clear();
    BarCodeMode = 0;
    CurrentBarCodeMode = 0;
    ShowPrinterDialog = 0;
    vb::PrinterRecorder::Clear();
    attendance([this](frmAttend &w) {
        ui::Click(w.cmdAttend(2));
        EXPECT_FALSE(w.chkBarCode->isEnabled());
        // "Blank Form" unticked by the teacher stays so through the saved setup.
        ASSERT_EQ(w.chkBlank->Value(), vb::vbChecked);
        ui::Click(w.chkBlank);
        ui::Click(w.cmdAttend(4));
        w.tabAttSetup->SetTab(2);
        chooseFont(w, Code39);
        chooseYes(w);
        answerBoxes({vb::vbYes});
        ui::Click(w.cmdAttend(2));
        ui::Settle();
        ASSERT_TRUE(w.chkBarCode->isEnabled());
        EXPECT_EQ(w.chkBarCode->Value(), vb::vbChecked);
        EXPECT_EQ(w.chkBlank->Value(), vb::vbUnchecked);
        vb::SetCurrentPrinter(0);
        ui::Click(w.cmdHCMonth);
        ui::Settle();
        ASSERT_EQ(docs().size(), 1);
        EXPECT_NE(textAt(docs()[0].pages[0], QStringLiteral("*S101*")), nullptr) << "the bar-coded form";

        // A font cleared on the setup view turns the choice off again.
        ui::Click(w.cmdAttend(4));
        w.tabAttSetup->SetTab(2);
        ui::Click(w.cmdBCAClear);
        answerBoxes({vb::vbYes});
        ui::Click(w.cmdAttend(2));
        ui::Settle();
        EXPECT_FALSE(w.chkBarCode->isEnabled());
    });
}

// Settings brought from another computer may name a bar-code font this one lacks: it would show
// and print letters, so it counts as a font that cannot be used.
TEST_F(AttendBarCode, AStoredFontThisMachineLacksIsAFontError)
{
    openClass();
    BarCodeFont = QStringLiteral("Free 3 of 9 Extended");
    BarCodeMode = 1;
    storedFields({{65, "Absent"}, {0, "[None]"}, {0, "[None]"}});
    setupView([this](frmAttend &w) {
        EXPECT_EQ(shownBoxTitles(), QStringList({"FONT ERROR"}));
        EXPECT_EQ(shownBoxTexts().value(0), QStringLiteral("An error has occurred with the font: Free 3 of 9 Extended"));
        EXPECT_EQ(w.SetupBarCodeFont, QString());
        EXPECT_EQ(w.lblBCAFontName->Caption(), QString());
        EXPECT_EQ(w.lblBCAFSample->Caption(), QString());
        EXPECT_EQ(w.lblBCCode(0)->Caption(), QString());
        EXPECT_FALSE(w.optBCADflt(1)->isEnabled());
    }, vb::vbNo, vb::vbOK);
}

// ------------------------------------------------------------------------ the bar-coded form

TEST_F(AttendBarCode, OctobersFormOnThePdfPrinterScans)
{
    QStringList files;
    printOctober(
        [](frmAttend &w) {
            if (w.chkBlank->Value() == vb::vbChecked)
                ui::Click(w.chkBlank);
            // A student without a number, and one whose number Code 39 cannot carry.
            addStudent(8, QStringLiteral("Nonumber"), QString());
            addStudent(9, QStringLiteral("Oddnumber"), QStringLiteral("S#9"));
            BuildClassListOrders(0);
        },
        true);
    files = vb::PdfFilesWritten();
    ASSERT_EQ(files.size(), 1);
    const QString text = printed_page::pdfText(files[0]).simplified();
    FormatToday(DateFormat);
    for (const QString &t :
         {QStringLiteral("Riverbend School"), QStringLiteral("SNC1D"), QStringLiteral("Ms. T. Varga"),
          QStringLiteral("October 2006"), QStringLiteral("Printed: ") + FormattedDate,
          QStringLiteral("1. Abernathy-Quinn, Isabella S105 HF1 ~ H ~ ~ \u00A4"),
          QStringLiteral("2. Bell, Noah S103 HF5 ~ L ~"), QStringLiteral("5. Evans, Ruth S107 HF7"),
          QStringLiteral("7. Nonumber, Pat ~"), QStringLiteral("Absent"),
          QStringLiteral("Type of Day: [ ~ ] a non teaching weekday, [ \u00A4 ] - a holiday or other non teaching day")})
        EXPECT_TRUE(text.contains(t)) << t.toStdString() << "\n" << text.toStdString();
    // No total columns after the 31 days.
    EXPECT_FALSE(text.contains(QStringLiteral("30 31 A L")));

    const QList<QStringList> pages = printed_page::pdfBarCodes(files[0]);
    ASSERT_EQ(pages.size(), 1);
    QStringList codes = pages[0];
    codes.sort();
    EXPECT_EQ(codes, QStringList({"$I", "A", "S101", "S102", "S103", "S104", "S105", "S107", "SNC1D"}));
}

// A landscape page, too short for 35 rows, holds as many as keep each student's name, number
// and home form and bars apart from the next student's, and a scanner reads every student's
// code once, a number of 20 characters too, whose bars start nearer the grid to keep inside
// the printable edge.
TEST_F(AttendBarCode, ALandscapeFormScansOneCodeForEachStudent)
{
    QStringList numbers = {"S101", "S102", "S103", "S104", "S105", "S107"};
    printOctober([&numbers](frmAttend &) { numbers << sixtyStudents(); }, true, vb::vbPRORLandscape);
    vb::SetCurrentPrinter(0);
    const QStringList files = vb::PdfFilesWritten();
    ASSERT_EQ(files.size(), 1);
    const QList<QStringList> pages = printed_page::pdfBarCodes(files[0]);
    ASSERT_FALSE(pages.isEmpty());
    QStringList students;
    for (const QStringList &page : pages) {
        // Every page carries the course code and the two fields.
        QStringList codes = page;
        for (const QString &heading : {QStringLiteral("SNC1D"), QStringLiteral("A"), QStringLiteral("$I")}) {
            EXPECT_EQ(codes.count(heading), 1) << heading.toStdString();
            codes.removeAll(heading);
        }
        students << codes;
    }
    students.sort();
    numbers.sort();
    EXPECT_EQ(students, numbers);
}

TEST_F(AttendBarCode, ALandscapeFormKeepsEachStudentsRowApart)
{
    printOctober([](frmAttend &) { sixtyStudents(); }, false, vb::vbPRORLandscape);
    vb::Printer().SetOrientation(vb::vbPRORPortrait);
    ASSERT_FALSE(docs().isEmpty());
    int listed = 0;
    for (int d = 0; d < docs().size(); ++d) {
        SCOPED_TRACE("page " + std::to_string(d + 1));
        const vb::PrintedDoc &doc = docs()[d];
        ASSERT_EQ(doc.pages.size(), 1);
        const vb::PrintPage &page = doc.pages[0];
        // No name over a number, no bars over another student's: the texts of the name area and
        // the bars (the day cells left out, which keep to their columns anyway).
        vb::PrintPage rowTexts;
        for (const vb::PrintOp *op : printed_page::texts(page))
            if (op->x1 < vb::PrintableInset + 2520 || op->fontName == Code39)
                rowTexts << *op;
        const QStringList overlaps = printed_page::overlappingTexts(rowTexts);
        EXPECT_TRUE(overlaps.isEmpty()) << overlaps.join(u'\n').toStdString();
        int rows = 0;
        for (const vb::PrintOp *op : printed_page::texts(page)) {
            EXPECT_LE(op->x2, doc.width - vb::PrintableInset) << op->text.toStdString();
            if (op->text == QString::number(listed + rows + 1) + QStringLiteral(". "))
                ++rows;
        }
        EXPECT_LT(rows, 35);
        listed += rows;
    }
    EXPECT_EQ(listed, 59);
}

TEST_F(AttendBarCode, PagesOf35AndTheBlankFormOnTheRecorder)
{
    printOctober(
        [](frmAttend &w) {
            for (int s = 8; s <= 37; ++s)
                addStudent(s, QStringLiteral("Pupil"), QStringLiteral("p") + QString::number(s));
            StudentLastNames[9] = QStringLiteral("Featherstonehaugh-Worthington");
            // A number whose capitals Code 39 could carry only as other letters ("ß" as "SS").
            StudentNumbers[10] = QStringLiteral("stra\u00DFe");
            BuildClassListOrders(0);
            if (w.chkBlank->Value() != vb::vbChecked)
                ui::Click(w.chkBlank);
        },
        false);
    ASSERT_EQ(docs().size(), 2);
    ASSERT_EQ(docs()[0].pages.size(), 1);
    const vb::PrintPage &page = docs()[0].pages[0];
    EXPECT_NE(textAt(docs()[1].pages[0], QStringLiteral("36. ")), nullptr);
    EXPECT_EQ(textAt(page, QStringLiteral("36. ")), nullptr);
    EXPECT_NE(textAt(page, QStringLiteral("35. ")), nullptr);

    // Names whole or shortened to the first initial, bars in the program's face at 16 points,
    // lower-case letters of a number as capitals.
    EXPECT_NE(textAt(page, QStringLiteral("Fitzgerald-Moss, Katharine")), nullptr);
    EXPECT_NE(textAt(page, QStringLiteral("Featherstonehaugh-Worthington, P.")), nullptr);
    EXPECT_NE(textAt(page, QStringLiteral("Chen, Lily")), nullptr);
    for (const QString &code : {QStringLiteral("*S105*"), QStringLiteral("*P8*"), QStringLiteral("*SNC1D*"),
                                QStringLiteral("*A*"), QStringLiteral("*$I*")}) {
        const vb::PrintOp *op = textAt(page, code);
        ASSERT_NE(op, nullptr) << code.toStdString();
        EXPECT_EQ(op->fontName, Code39);
        EXPECT_EQ(op->fontSize, 16);
    }
    EXPECT_EQ(textAt(page, QStringLiteral("*STRASSE*")), nullptr);
    // Row lines: every fifth and the last thick.
    QList<const vb::PrintOp *> rows = printed_page::rowLines(page, vb::PrintableInset);
    std::sort(rows.begin(), rows.end(), [](auto *a, auto *b) { return a->y1 < b->y1; });
    rows.erase(std::unique(rows.begin(), rows.end(), [](auto *a, auto *b) { return a->y1 == b->y1; }), rows.end());
    ASSERT_EQ(rows.size(), 36); // the grid's top and 35 rows
    for (int r = 1; r <= 35; ++r)
        EXPECT_EQ(rows[r]->drawWidth, r % 5 == 0 || r == 35 ? ThickLineWidth : 1) << r;

    // The heading starts a quarter inch from the paper's top and ends above the grid; the legend
    // of a full page ends above the footer, and nothing starts nearer the left edge than the
    // quarter inch.
    const vb::PrintOp *school = textAt(page, SchoolName);
    ASSERT_NE(school, nullptr);
    EXPECT_NEAR(school->y1, vb::PrintableInset, 1);
    for (const vb::PrintOp *op : printed_page::texts(page))
        EXPECT_GE(op->x1, vb::PrintableInset) << op->text.toStdString();
    const vb::PrintOp *month = textAt(page, QStringLiteral("October 2006"));
    ASSERT_NE(month, nullptr);
    EXPECT_LE(month->y2, rows[0]->y1);
    const vb::PrintOp *legend = nullptr;
    for (const vb::PrintOp *op : printed_page::texts(page))
        if (op->text.startsWith(QStringLiteral("Type of Day:")))
            legend = op;
    const vb::PrintOp *footer = textAt(page, PageFooterText(1));
    ASSERT_NE(legend, nullptr);
    ASSERT_NE(footer, nullptr);
    EXPECT_LE(legend->y2, footer->y1);

    // The blank form has no codes, only the days without classes.
    int withoutClasses = 0;
    for (const vb::PrintOp *op : printed_page::texts(page)) {
        EXPECT_TRUE(op->text != u"A" && op->text != u"H" && op->text != u"L") << op->text.toStdString();
        withoutClasses += op->text == u"\u00A4";
    }
    EXPECT_EQ(withoutClasses, 35);

    // The third field stands two field places right of the first: 14 day columns.
    const double column = textAt(page, QStringLiteral("12"))->x1 - textAt(page, QStringLiteral("11"))->x1;
    EXPECT_NEAR(textAt(page, QStringLiteral("[Tab]   "))->x1 - textAt(page, QStringLiteral("Absent   "))->x1,
                14 * column, 1);
}

TEST_F(AttendBarCode, AMissingBarCodeFontPrintsInTheProgramsFace)
{
    printOctober([](frmAttend &) { BarCodeFont = QStringLiteral("Free 3 of 9"); }, false);
    ASSERT_EQ(docs().size(), 1);
    const vb::PrintOp *op = textAt(docs()[0].pages[0], QStringLiteral("*S101*"));
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(op->fontName, Code39);
    QStringList codes = printed_page::pageBarCodes(docs()[0], 0);
    codes.sort();
    EXPECT_EQ(codes, QStringList({"$I", "A", "S101", "S102", "S103", "S104", "S105", "S107", "SNC1D"}));
}

} // namespace
