// The printed class summary and the Print panel's choices, on the fixture class QZEV06 (all terms
// and categories, see fixtures/QZEV06.md for the hand-worked results), and on classes of 50 and
// 55 students made in memory for the rules between the rows.
#include "evc_fixture.h"
#include "printed_page.h"

#include "core/calc/calc_results.h"
#include "core/level_tables.h"
#include "core/program_config.h"
#include "platform/msgbox.h"
#include "platform/printer.h"

#include <QApplication>
#include <cmath>

using namespace QZ07_98;

namespace {

class EvcClassSummaryPrint : public EvcWindowFixture {
protected:
    void SetUp() override
    {
        EvcWindowFixture::SetUp();
        // The base fixture's SetUp runs first; the class can be opened only after it, and every
        // test here then starts on the fixture class with all terms and categories.
        openFixtureClassWithAll();
        // With ShowPrinterDialog at 0, each print call below goes straight to the printer in use.
        // Clearing the recorder here means Docs() holds only what this test prints.
        ShowPrinterDialog = 0;
        vb::PrinterRecorder::Clear();
    }

    // The page heading and the summary of list positions first to last, as one document, on the
    // printer in use.
    static void printPage(frmEVC &w, int16_t first = 1, int16_t last = 5)
    {
        // Clearing here leaves at most this one document on the recorder after EndDoc, so print()
        // can take the last one as this page.
        vb::PrinterRecorder::Clear();
        // The heading is printed with the averages flag at 1 and the window's current result
        // format, so it matches the summary rows printed after it.
        int16_t averages = 1;
        int16_t format = w.EvcResultFormat;
        w.EVC_PrintPageHeader(averages, format);
        w.EVC_PrintClassSummaryPage(first, last);
        // EndDoc closes the document; until then the recorder and the PDF printer hold no finished
        // page.
        vb::Printer().EndDoc();
    }

    // The same on the recorder, as the document it recorded.
    static const vb::PrintedDoc &print(frmEVC &w, int16_t first = 1, int16_t last = 5)
    {
        printPage(w, first, last);
        // When nothing was recorded, the expectation fails, and a static empty document is
        // returned instead of reading from an empty list. Each test reads a returned page before
        // its next print call, which clears the recorder.
        EXPECT_FALSE(vb::PrinterRecorder::Docs().isEmpty());
        static const vb::PrintedDoc none;
        return vb::PrinterRecorder::Docs().isEmpty() ? none : vb::PrinterRecorder::Docs().constLast();
    }

    // The summary's columns: Missing, attendance, age and the class columns, real names.
    static void everyColumn(frmEVC &w)
    {
        // Every optional column is switched on and real names are used. With IdWithStudentNumber
        // at 0, the age slot holds the age. With ClassReportIdentify at 0, names are real rather
        // than code names.
        w.IncludeMissing = 1;
        w.IncludeAttendance = 1;
        w.IncludeAge = 1;
        w.IncludeClassAvgMedian = 1;
        w.IdWithStudentNumber = 0;
        ClassReportIdentify = 0;
    }
};

using printed_page::find;
using printed_page::lineOf;

} // namespace

TEST_F(EvcClassSummaryPrint, RowsInEachFormat)
{
    classReport([](frmEVC &w) {
        everyColumn(w);
        // Display 0 prints attendance as plain counts, so Abernathy-Quinn's last two cells read
        // "1½" and "1".
        AttendanceDisplay = 0;
        struct Case {
            const char *title;
            int16_t format;
            bool roundOff, modeAsPercent;
            QStringList abernathy, bell, diaz;
        };
        // Diaz has no age, so the age slot reads "n/a". Diaz has no mark either, so the later
        // cells hold the void marker and dashes.
        const QStringList d = {"4. ", "Diaz, Marco", "n/a"};
        // In percent format the cells after the age are the mark, the class mean and their
        // difference: 93.2 − 67.2 = 26.0, and 32.0 − 67.2 = −35.2. Round off prints these as whole
        // numbers padded with two spaces. Grade and mode formats drop the mean and difference
        // cells, so those lists are two shorter.
        const Case cases[] = {
            {"percent", 0, false, false,
             {"93.2", "67.2", "26.0", "-----", "-----", "1½", "1"},
             {"32.0", "67.2", "-35.2", "1", "2", "1"},
             {" Voidel", "-----", "-----", "ALL", "-----", "2"}},
            {"round off", 0, true, false,
             {"93  ", "67  ", "26  ", "-----", "-----", "1½", "1"},
             {"32  ", "67  ", "-35  ", "1", "2", "1"},
             {" Voidel", "-----", "-----", "ALL", "-----", "2"}},
            {"grade", 1, false, false,
             {"A+", "-----", "-----", "1½", "1"},
             {"F", "1", "2", "1"},
             {" Voidl", "ALL", "-----", "2"}},
            {"mode", 2, false, false,
             {"4", "-----", "-----", "1½", "1"},
             {"1", "1", "2", "1"},
             {" Voidl", "ALL", "-----", "2"}},
            {"mode as percent", 2, false, true,
             {"90.0", "-----", "-----", "1½", "1"},
             {"55.0", "1", "2", "1"},
             {" Voidl", "ALL", "-----", "2"}},
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(c.title);
            // The checkbox flips RoundOff on each click, so it is clicked only when the current
            // setting differs from the case.
            if ((RoundOff == 1) != c.roundOff)
                ui::Click(w.chkEVCRoff);
            w.chkModePercent->SetValue(c.modeAsPercent ? 1 : 0);
            w.EvcResultFormat = c.format;
            const vb::PrintPage &page = print(w).pages[0];
            // The name cell is left out of the comparison, since a long real name is shortened and
            // shrunk; the next test checks that. The size check keeps mid(2) meaningful.
            const QStringList abernathy = lineOf(page, QStringLiteral("1. "));
            ASSERT_GE(abernathy.size(), 3);
            EXPECT_EQ(abernathy.mid(0, 1) + abernathy.mid(2), QStringList({"1. ", "14y  7.5m"}) + c.abernathy);
            EXPECT_EQ(lineOf(page, QStringLiteral("2. ")), QStringList({"2. ", "Bell, Noah", "14y  2.0m"}) + c.bell);
            EXPECT_EQ(lineOf(page, QStringLiteral("4. ")), d + c.diaz);
            // The "Avg. (%)" heading is printed only in percent format (0).
            EXPECT_EQ(find(page, QStringLiteral("Avg. (%)")) != nullptr, c.format == 0);
        }
        // Round off is switched off and the format set back to percent, so the placement checks
        // below see "93.2" and "67.2".
        if (RoundOff == 1)
            ui::Click(w.chkEVCRoff);
        w.EvcResultFormat = 0;

        // The percent is bold, its right edge at the column's edge as measured before bold.
        const vb::PrintPage &page = print(w).pages[0];
        const vb::PrintOp *best = find(page, QStringLiteral("93.2"));
        ASSERT_NE(best, nullptr);
        EXPECT_TRUE(best->bold);
        // The bold percent is right-aligned with its width at the regular size 10. Its x1 plus
        // that width lands on ColumnRight[1], even though bold text is wider.
        EXPECT_NEAR(best->x1 + widthAt(QStringLiteral("93.2"), 10), w.ColumnRight[1], 0.01);
        const vb::PrintOp *mean = find(page, QStringLiteral("67.2"));
        ASSERT_NE(mean, nullptr);
        EXPECT_FALSE(mean->bold);
        EXPECT_NEAR(mean->x1 + widthAt(QStringLiteral("67.2"), 10), w.ColumnRight[2], 0.01);
        for (const char *t : {"SUMMARY", "Mark (%)", "Adj. Class", "± Class", "Missing of: 6", "Voidel   Zero!",
                              "Attendance", "Absent  Late", "Age  (Avg.)", "(14y  7.2m)"})
            EXPECT_NE(find(page, QString::fromUtf8(t)), nullptr) << t;
        // The note is the fixed text followed by the calculation method's caption. It is printed
        // at size 8, with its right edge at the fixed x 12240 − 504.
        const vb::PrintOp *note = find(page, QStringLiteral("NOTE: 'Voidel' entries are NOT included in mark "
                                                            "calculations - CALCULATION METHOD: ") +
                                                 CalcMethodCaption);
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->fontSize, 8);
        EXPECT_NEAR(note->x2, 12240 - 504, 0.01);
    });
}

TEST_F(EvcClassSummaryPrint, LongNamesShortenAndShrinkAndTheAgeSlotTakesTheNumber)
{
    classReport([](frmEVC &w) {
        everyColumn(w);
        const vb::PrintPage &page = print(w).pages[0];
        // The name column less the age slot; a real name that does not fit keeps its initial and
        // drops a point at a time, to 8 at most, while it is still too wide.
        const double room = 3600 - widthAt(QStringLiteral("8888888888"), 10);
        const QString shortName = QStringLiteral("Fitzgerald-Moss, K.");
        // Precondition: the full name with its position prefix does not fit at size 10, so it has
        // to be shortened to the initial.
        ASSERT_GE(widthAt(QStringLiteral("88.   Fitzgerald-Moss, Katharine"), 10), room);
        double size = 10;
        // This repeats the expected shrink loop. One point is dropped while the name is still at
        // least as wide as the room, and the size never goes below 8.
        while (widthAt(QStringLiteral("88.   ") + shortName, size) >= room && size > 8)
            --size;
        const vb::PrintOp *name = find(page, shortName);
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->fontSize, size);
        const vb::PrintOp *position = find(page, QStringLiteral("5. "));
        ASSERT_NE(position, nullptr);
        // A shrunk name is moved down 20 per point dropped. For example, at size 9 its y1 lies 20
        // below the position's y1; at 10 it is level with it.
        EXPECT_NEAR(name->y1 - position->y1, (10 - size) * 20, 0.01);

        // Code names are never shortened; the student number stands in the age slot.
        ClassReportIdentify = 1;
        EXPECT_EQ(lineOf(print(w).pages[0], QStringLiteral("1. ")).mid(0, 3),
                  QStringList({"1. ", "BIRCH", "14y  2.0m"}));
        ClassReportIdentify = 0;
        // With IdWithStudentNumber at 3, the student number takes the age slot, and both the age
        // heading and the age values are gone from the page.
        w.IdWithStudentNumber = 3;
        const vb::PrintPage &numbered = print(w).pages[0];
        EXPECT_EQ(lineOf(numbered, QStringLiteral("2. ")).mid(0, 3), QStringList({"2. ", "Bell, Noah", "S103"}));
        EXPECT_EQ(find(numbered, QStringLiteral("Age  (Avg.)")), nullptr);
        EXPECT_EQ(find(numbered, QStringLiteral("14y  2.0m")), nullptr);
    });
}

TEST_F(EvcClassSummaryPrint, AttendanceInItsThreeDisplays)
{
    classReport([](frmEVC &w) {
        everyColumn(w);
        struct Case {
            int16_t display;
            const char *heading, *abernathy, *ratio, *chen;
        };
        // Worked values for 30 days: 1½ absent is 5% absent, which is 28½/30 = 95% present; 1 late
        // is 3.3%, printed as "3%". Only the percent displays add the ratio in small print.
        const Case cases[] = {
            {0, "Absent  Late", "1½", nullptr, nullptr},
            {1, "% Absent  % Late", "5%", "  (1½/30)", nullptr},
            {2, "% Present  % Late", "95%", "  (28½/30)", "100%"},
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(c.display);
            AttendanceDisplay = c.display;
            const vb::PrintPage &page = print(w).pages[0];
            EXPECT_NE(find(page, QString::fromUtf8(c.heading)), nullptr);
            const QStringList abernathy = lineOf(page, QStringLiteral("1. "));
            // The last two cells of a row are the absent and the late values.
            EXPECT_EQ(abernathy.mid(abernathy.size() - 2),
                      QStringList({QString::fromUtf8(c.abernathy), c.display == 0 ? "1" : "3%"}));
            // Chen was never away: an empty cell, or all days present.
            const QStringList chen = lineOf(page, QStringLiteral("3. "));
            // Chen was never away. Displays 0 and 1 leave the cell empty ("-----"); display 2
            // shows 100% present.
            EXPECT_EQ(chen.constLast(), c.chen ? QString::fromUtf8(c.chen) : QStringLiteral("-----"));
            if (c.ratio) {
                const vb::PrintOp *value = find(page, QString::fromUtf8(c.abernathy));
                const vb::PrintOp *ratio = find(page, QString::fromUtf8(c.ratio));
                ASSERT_NE(ratio, nullptr);
                // The ratio is set in size 5, 80 below the value's top, starting at the value's
                // right edge.
                EXPECT_EQ(ratio->fontSize, 5);
                EXPECT_NEAR(ratio->y1 - value->y1, 80, 0.01);
                EXPECT_NEAR(ratio->x1, value->x2, 0.01);
            }
        }
    });
}

TEST_F(EvcClassSummaryPrint, RulesEveryFiveStudentsAndAThickOneAfterTheLast)
{
    classReport([](frmEVC &w) {
        everyColumn(w);
        for (int16_t count : {int16_t(50), int16_t(55)}) {
            SCOPED_TRACE(count);
            // Each student is a member of the current mark set and keeps its list order. Results
            // run from 50 to 89 (50 + s % 40), and class means are 60, so every row prints a mark.
            for (int s = 1; s <= count; ++s) {
                StudentLastNames[s] = QStringLiteral("Student");
                StudentFirstNames[s] = QString::number(s);
                StudentMembership[CurrentMarkSet * StudentStride + s] = 1;
                StudentOrder[s] = int16_t(s);
                StudentResults[s] = 50 + s % 40;
                CategoryClassMeans[s] = 60;
            }
            // Both counts are set, so the list and the mark set agree on its length.
            StudentCount = count;
            SetStudentCount = count;
            // Pages hold at most 50 positions. For 55 students this gives 1–50 and then 51–55.
            for (int16_t first = 1; first <= count; first += 50) {
                const int16_t last = int16_t(std::min(first + 49, int(count)));
                const vb::PrintPage &page = print(w, first, last).pages[0];
                const bool lastPage = last == count;
                // Thin rules after every fifth position but the list's last; each lies 5 twips
                // above the next row.
                const QList<double> thin = rules(page, 1);
                // Worked count: one thin rule per five positions, less one on the list's last page
                // when the count is a multiple of five, because the last student gets a thick rule
                // instead. For 50 students this is 10 − 1 = 9. For 55 it is 10 on the first page
                // and 1 − 1 = 0 on the second.
                ASSERT_EQ(thin.size(), (last - first + 1) / 5 - (lastPage && count % 5 == 0 ? 1 : 0));
                // The last thin rule is skipped because the row after it may be on the next page;
                // position 51 is not on the 1–50 page.
                for (int i = 0; i + 1 < thin.size(); ++i) {
                    // The row after rule i is position first + 5(i+1); on the first page, rule 0
                    // sits 5 above "6. ".
                    const vb::PrintOp *next = find(page, QString::number(first + 5 * (i + 1)) + QStringLiteral(". "));
                    ASSERT_NE(next, nullptr);
                    EXPECT_NEAR(next->y1, thin[i] + 5, 0.01);
                }
                // The frame's bottom rule, and on the list's last page the last student's own.
                const QList<double> thick = rules(page, ThickLineWidth);
                // Thick rules lying at the final PrintY are counted. The frame's bottom is one; on
                // the list's last page, the last student's rule lies at the same y and makes two.
                EXPECT_EQ(thick.count(double(w.PrintY)), lastPage ? 2 : 1);
                // Each page holds exactly the positions first to last, and none beside them.
                EXPECT_NE(find(page, QString::number(last) + QStringLiteral(". ")), nullptr);
                EXPECT_EQ(find(page, QString::number(last + 1) + QStringLiteral(". ")), nullptr);
                EXPECT_EQ(find(page, QString::number(first - 1) + QStringLiteral(". ")), nullptr);
            }
        }
    });
}

TEST_F(EvcClassSummaryPrint, ColumnGapByTheColumnsAndThePageWidth)
{
    classReport([](frmEVC &w) {
        everyColumn(w);
        // Long attendance words leave less room between the columns.
        AbsentDescriptions[0] = QStringLiteral("Absent (all days)");
        LateDescriptions[0] = QStringLiteral("Late (arrivals)");
        print(w);
        EXPECT_GT(w.ColumnGap, 0);
        EXPECT_LT(w.ColumnGap, 400);
        // With the missing, attendance and class columns off, the gap comes out at 0.
        w.IncludeMissing = 0;
        w.IncludeAttendance = 0;
        w.IncludeClassAvgMedian = 0;
        print(w);
        EXPECT_EQ(w.ColumnGap, 0);
        // A wide page: the gap stops at 400.
        everyColumn(w);
        // The landscape width would allow more, but the gap stops at 400. Portrait is set back so
        // later tests print on the usual page.
        vb::Printer().SetOrientation(vb::vbPRORLandscape);
        print(w);
        EXPECT_EQ(w.ColumnGap, 400);
        vb::Printer().SetOrientation(vb::vbPRORPortrait);
    });
}

TEST_F(EvcClassSummaryPrint, ThePageOnThePdfPrinter)
{
    classReport([](frmEVC &w) {
        everyColumn(w);
        // The last printer in the list is used for this PDF test.
        vb::SetCurrentPrinter(vb::PrinterCount() - 1);
        printPage(w);
        const QStringList files = vb::FlushPdfPrintouts(false);
        // The first printer is restored before the assert, so a failed assert, which returns from
        // the lambda, does not leave the PDF printer chosen.
        vb::SetCurrentPrinter(0);
        ASSERT_EQ(files.size(), 1);
        const QString text = printed_page::pdfText(files[0]);
        // Only the surname part of Abernathy-Quinn is looked for, since a long real name is
        // shortened on the page.
        for (const char *t : {"SUMMARY", "Abernathy-Quinn,", "Bell, Noah", "Diaz, Marco", "93.2", " Voidel",
                              "NOTE: 'Voidel' entries are NOT included in mark calculations - CALCULATION METHOD:"})
            EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t;
        // The caption is compared after simplified(), so runs of whitespace in it need not match
        // the extracted text exactly.
        EXPECT_TRUE(text.contains(CalcMethodCaption.simplified())) << CalcMethodCaption.toStdString();
    });
}

TEST_F(EvcClassSummaryPrint, PanelChoicesKeepTheFormatsTicksAndEstimateInStep)
{
    classReport([this](frmEVC &w) {
        // cmdEVC(5) opens the Print panel whose choices are checked below.
        ui::Click(w.cmdEVC(5));

        // GRADE for the entries: the overall follows, and the entries are ticked.
        w.chkEVCHC_MarkFile->SetValue(0);
        ui::Click(w.optHCMFFormat(2));
        EXPECT_EQ(MarkShowMode, 2);
        EXPECT_EQ(w.EvcResultFormat, 1);
        EXPECT_EQ(w.chkEVCHC_MarkFile->Value(), 1);
        EXPECT_EQ(w.lblEVCPgCount->Caption(), "2 pages");
        // Mode for the overall: the entries follow; under Blended Mode it falls back to Percent.
        ui::Click(w.optHCCAFormat(2));
        EXPECT_EQ(w.EvcResultFormat, 2);
        EXPECT_EQ(MarkShowMode, 3);
        EXPECT_TRUE(w.optHCMFFormat(3)->Value());
        // Under CalcMethod 3, choice 1 is clicked first so that choice 2 is a fresh click. The
        // format then falls back to 0 and the Percent option. CalcMethod is set back to 0 for the
        // later steps.
        CalcMethod = 3;
        ui::Click(w.optHCCAFormat(1));
        ui::Click(w.optHCCAFormat(2));
        EXPECT_EQ(w.EvcResultFormat, 0);
        EXPECT_TRUE(w.optHCCAFormat(0)->Value());
        CalcMethod = 0;

        // "Real Name + Student Nº" unticks Age.
        w.chkEVCHC_Age->SetValue(1);
        UserConfigChanged = 0;
        ui::Click(w.optEVCHCKid(3));
        EXPECT_EQ(w.chkEVCHC_Age->Value(), 0);
        EXPECT_EQ(UserConfigChanged, 1);

        // Every section box ticks its section and recounts.
        struct Case {
            vb::CheckBox *box, *section;
        };
        // Rank, Missing, Attendance, Age and Average belong to Summary, and Rank lowest to
        // Entries; each section box maps to itself.
        const Case cases[] = {
            {w.chkEVCHC_Rank, w.chkEVCHC_Summary},   {w.chkEVCHC_Missing, w.chkEVCHC_Summary},
            {w.chkEVCHC_Attend, w.chkEVCHC_Summary}, {w.chkEVCHC_Age, w.chkEVCHC_Summary},
            {w.chkEVCHC_Avg, w.chkEVCHC_Summary},    {w.chkEVCHC_Low, w.chkEVCHC_MarkFile},
            {w.chkEVCHC_Summary, w.chkEVCHC_Summary}, {w.chkEVCHC_MarkFile, w.chkEVCHC_MarkFile},
            {w.chkEVCHC_Levels, w.chkEVCHC_Levels},  {w.chkEVCHC_CatAnal, w.chkEVCHC_CatAnal},
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(c.box->objectName().toStdString());
            // Every section and the box are unticked and the pages recounted, so the label reads
            // "No pages" before the click; afterwards it must not.
            for (vb::CheckBox *b : {w.chkEVCHC_Summary, w.chkEVCHC_MarkFile, w.chkEVCHC_Levels, w.chkEVCHC_CatAnal,
                                    c.box})
                b->SetValue(0);
            w.EVC_CountPrintPages();
            UserConfigChanged = 0;
            ui::Click(c.box);
            EXPECT_EQ(c.section->Value(), 1);
            EXPECT_EQ(UserConfigChanged, 1);
            EXPECT_NE(w.lblEVCPgCount->Caption(), "No pages");
        }

        // Entering a threshold box ticks "Rank lowest" and "Entries" and recounts.
        for (vb::CheckBox *b : {w.chkEVCHC_Summary, w.chkEVCHC_MarkFile, w.chkEVCHC_Levels, w.chkEVCHC_CatAnal,
                                w.chkEVCHC_Low})
            b->SetValue(0);
        w.EVC_CountPrintPages();
        // A baseline of "No pages" ensures that "1 page" below comes from entering the threshold
        // box.
        ASSERT_EQ(w.lblEVCPgCount->Caption(), "No pages");
        UserConfigChanged = 0;
        ui::Enter(w.txtEVCHC_LowPC);
        EXPECT_EQ(w.chkEVCHC_Low->Value(), 1);
        EXPECT_EQ(w.chkEVCHC_MarkFile->Value(), 1);
        EXPECT_EQ(w.lblEVCPgCount->Caption(), "1 page");
        EXPECT_EQ(UserConfigChanged, 1);

        // A letter after the digits is named in the input error, and the box keeps the focus.
        for (vb::TextBox *box : {w.txtEVCHC_Low, w.txtEVCHC_LowPC}) {
            SCOPED_TRACE(box->objectName().toStdString());
            // A queued OK answers the input error box, so Settle does not wait on it.
            answerBoxes({vb::vbOK});
            ui::Enter(box);
            box->SetText(QStringLiteral("5a"));
            // Leaving the box checks its text. Settle lets the deferred check and its message box
            // run before the asserts.
            ui::Leave(box);
            ui::Settle();
            ASSERT_EQ(shownBoxTitles().constLast(), "INPUT ERROR");
            EXPECT_TRUE(shownBoxTexts().constLast().contains(QStringLiteral("[a]")));
            EXPECT_EQ(box->Text(), "5a");
            EXPECT_EQ(QApplication::focusWidget(), box);
            // Valid text is put back, so the next leave, or the next box, does not raise the error
            // again.
            box->SetText(QStringLiteral("3"));
        }
        // Digits pass; Enter moves on.
        w.chkEVCHC_Low->SetValue(0);
        // The count of boxes shown so far lets the check below prove that valid digits raise no
        // new message.
        const int shown = shownBoxTitles().size();
        ui::Enter(w.txtEVCHC_LowPC);
        ui::Key(w.txtEVCHC_LowPC, Qt::Key_Return);
        ui::Settle();
        EXPECT_NE(QApplication::focusWidget(), w.txtEVCHC_LowPC);
        EXPECT_EQ(shownBoxTitles().size(), shown);
        // Entering the box ticks Rank lowest again, as it did above.
        EXPECT_EQ(w.chkEVCHC_Low->Value(), 1);
    });
}
