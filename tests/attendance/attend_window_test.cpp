// The attendance window on the evaluation fixture class QZEV06 (tests/evaluation/fixtures/QZEV06.md):
// six active students, every one starting (">") on 5 Sep 2006, absent codes A and H (½), late L,
// today 2006-10-16. The window is opened from the main window's "Attendance" button.
#include "attend_fixture.h"

using namespace QZ07_98;
using namespace attend_fixture;

namespace {

// ------------------------------------------------------------------------ month grid

TEST_F(AttendWindow, OctoberGridShowsTalliesDaysAndCalendarInEachMethod)
{
    openClass();
    attendance([](frmAttend &w) {
        EXPECT_EQ(w.CurrentView, 0);
        EXPECT_EQ(w.cboMthName->Text(), QStringLiteral("October 2006"));
        EXPECT_EQ(w.p3dAttend(0)->Caption(), QStringLiteral(" October 2006"));
        EXPECT_EQ(w.grdAttend->TextAt(Evans, 1), QStringLiteral(" Evans, Ruth"));
        EXPECT_EQ(w.grdAttend->Rows(), 7);

        // Evans: absent on 2 Oct, 11 counted days in October, 30 since 5 Sep.
        struct Case {
            int method;
            QStringList evans;      // month absent, month late, year absent, year late
            QStringList abernathy;  // the same for Abernathy-Quinn (H on 3 Oct; A and L in September)
            QString absentHeading;
        };
        const Case cases[] = {
            {0, {"1", "", "1", ""}, {Half, "", "1" + Half, "1"}, "\nA"},
            {1, {"9", "", "3", ""}, {"5", "", "5", "3"}, "\n%A"},
            {2, {"91", "", "97", ""}, {"95", "", "95", "3"}, "\n%P"},
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(c.method);
            ui::Click(w.optATTRep(c.method));
            ui::Settle();
            EXPECT_EQ(AttendanceDisplay, c.method);
            EXPECT_EQ(cells(w.grdAttend, Evans, {2, 3, 4, 5}), c.evans);
            EXPECT_EQ(cells(w.grdAttend, Abernathy, {2, 3, 4, 5}), c.abernathy);
            EXPECT_EQ(w.grdAttend->TextAt(0, MonthAbsent), c.absentHeading);
        }
        // A present term whose capital lies beyond the settings' code page heads the column with
        // its own letter, as its letter is kept.
        const QString present = PresentTerm;
        PresentTerm = QString::fromUtf8("µ-Here");
        ui::Click(w.optATTRep(1));
        ui::Click(w.optATTRep(2));
        ui::Settle();
        EXPECT_EQ(w.grdAttend->TextAt(0, MonthAbsent), QString::fromUtf8("\n%µ"));
        PresentTerm = present;
        // Chen has no absence: "100" present; the start code is the year's one absence record, of value 0.
        EXPECT_EQ(cells(w.grdAttend, Chen, {2, 4, YearLate}), QStringList({"100", "100", ""}));

        // Days: 1 Oct is a Sunday, 2 Oct holds Evans's A; the calendar row marks days after today.
        EXPECT_EQ(w.grdAttend->TextAt(0, DayCol(2)), QStringLiteral("M\n2"));
        EXPECT_EQ(w.grdAttend->TextAt(Evans, DayCol(1)), QStringLiteral("~"));
        EXPECT_EQ(w.grdAttend->TextAt(Evans, DayCol(2)), QStringLiteral("A"));
        EXPECT_EQ(w.grdActiveDay->TextAt(0, 1), QStringLiteral("~"));
        EXPECT_EQ(w.grdActiveDay->TextAt(0, 16), QStringLiteral("R"));
        EXPECT_EQ(w.grdActiveDay->TextAt(0, 17), QStringLiteral("*"));
        EXPECT_EQ(w.grdActiveDay->TextAt(0, 31), QStringLiteral("*"));

        // Month captions, shortened as on the school's forms.
        const std::pair<int, const char *> captions[] = {
            {0, " Sept. 2006"}, {2, " Nov. 2006"}, {5, " Feb. 2007"}, {4, " January 2007"}, {1, " October 2006"}};
        for (const auto &[slot, caption] : captions) {
            ui::Pick(w.cboMthName, slot);
            ui::Settle();
            EXPECT_EQ(w.p3dAttend(0)->Caption(), QString::fromUtf8(caption)) << slot;
        }
        // November has 30 days: day 31 is "~" with its letter only.
        ui::Pick(w.cboMthName, 2);
        EXPECT_EQ(w.grdAttend->TextAt(0, DayCol(31)), QStringLiteral("F"));
        EXPECT_EQ(w.grdActiveDay->TextAt(0, 31), QStringLiteral("~"));
    });
}

TEST_F(AttendWindow, MonthSlotsFollowTheSchoolYearStart)
{
    openClass();
    struct Case {
        int16_t start;
        QStringList months; // slot 0, 3, 4, 11
        QString from;      // first summary entry
        int todaySlot;     // October
    };
    const Case cases[] = {
        {9, {"September 2006", "December 2006", "January 2007", "August 2007"}, "Sep. '06", 1},
        {1, {"January 2006", "April 2006", "May 2006", "December 2006"}, "Jan. '06", 9},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.start);
        SchoolYearStartMonth = c.start;
        frmAttend &w = vb::FormOf<frmAttend>();
        QStringList months;
        for (int i : {0, 3, 4, 11})
            months << w.cboMthName->List(i);
        EXPECT_EQ(months, c.months);
        EXPECT_EQ(w.cboSumMth(0)->List(0), c.from);
        EXPECT_EQ(w.TodayMonthIndex, c.todaySlot);
        EXPECT_EQ(w.cboMthName->ListIndex(), c.todaySlot);
        vb::Unload(&w);
        ui::Settle();
    }
}

TEST_F(AttendWindow, YearToDateDaysAreWholeAfterEachMonth)
{
    openClass();
    frmAttend &w = vb::FormOf<frmAttend>();
    ClearAttendanceCounts();
    ClearAttendanceTotals();
    const int s = ChenRec;
    AttendanceTotals[2 * AttendanceKindStride + 9 * StudentStride + s] = 20.5f;
    AttendanceTotals[2 * AttendanceKindStride + 10 * StudentStride + s] = 20.5f;
    w.WarnNoStartDate(int16_t(s), 9, 0);
    EXPECT_EQ(w.YtdTotals[2 * StudentStride + s], 20.0f);
    w.WarnNoStartDate(int16_t(s), 10, 0);
    EXPECT_EQ(w.YtdTotals[2 * StudentStride + s], 40.0f);
}

// ------------------------------------------------------------------------ entering codes

TEST_F(AttendWindow, ClickSequenceRefusalsAndTheDropDownList)
{
    openClass([this] {
        // 13 Oct is a day without classes ("N", value 0).
        QByteArray bytes = readBytes(classFile(QStringLiteral("EV.ATN")));
        const qsizetype october = bytes.indexOf("\"[October]\"");
        bytes.replace(october + 26, 1, "N"); // day 13 of the line after "[October]"
        writeBytes(classFile(QStringLiteral("EV.ATN")), bytes);
    });
    ASSERT_EQ(DayTypes[10].mid(12, 1), QStringLiteral("N"));
    attendance([this](frmAttend &w) {
        QStringList seen;
        for (int i = 0; i < 4; ++i) {
            clickCell(w, Chen, 12);
            seen << w.grdAttend->TextAt(Chen, DayCol(12));
        }
        EXPECT_EQ(seen, QStringList({"A", "L", "", "A"}));
        EXPECT_EQ(w.cmdATTExit->Caption(), QStringLiteral("Sa&ve"));
        EXPECT_EQ(AttendanceDays[10 * StudentStride + ChenRec].mid(11, 1), QStringLiteral("A"));
        EXPECT_EQ(w.grdAttend->TextAt(Chen, MonthAbsent), QStringLiteral("1"));

        // A start code turns into the second-click code: the student loses the start date.
        ui::Pick(w.cboMthName, 0);
        answerBoxes({vb::vbOK});
        clickCell(w, Evans, 5);
        EXPECT_EQ(w.grdAttend->TextAt(Evans, DayCol(5)), QStringLiteral("L"));
        ASSERT_EQ(shownBoxTitles(), QStringList({"NO START DATE"}));
        EXPECT_TRUE(shownBoxTexts()[0].startsWith(QStringLiteral("Attendance for Ruth Evans cannot be calculated")));
        vb::BoxScript::ClearShown();

        // Refused: a day before the start date (4 Sep) and a day that does not count (13 Oct).
        answerBoxes({vb::vbOK, vb::vbOK});
        clickCell(w, Chen, 4);
        ui::Pick(w.cboMthName, 1);
        clickCell(w, Chen, 13);
        ASSERT_EQ(shownBoxTitles(), QStringList({"INVALID DATE", "INVALID DATE"}));
        EXPECT_TRUE(shownBoxTexts()[0].contains(QStringLiteral("earlier than this student's 'Start Date' - ")));
        EXPECT_EQ(AttendanceDays[9 * StudentStride + ChenRec].mid(3, 1), QStringLiteral("."));
        EXPECT_EQ(AttendanceDays[10 * StudentStride + ChenRec].mid(12, 1), QStringLiteral("."));
        vb::BoxScript::ClearShown();

        // The type-of-day row refuses a weekend.
        answerBoxes({vb::vbOK});
        ui::ClickCell(w.grdActiveDay, 0, 1);
        ui::Settle();
        EXPECT_EQ(shownBoxTitles(), QStringList({"NON TEACHING WEEKDAY"}));

        // With the drop-down list, leaving it unchosen stores the first-click code.
        ui::Click(w.chkGridFloat);
        ui::Settle();
        EXPECT_EQ(UseCodeDropDown, 1);
        EXPECT_FALSE(w.cboClick1->isVisible());
        clickCell(w, Bell, 10);
        ASSERT_TRUE(w.cboGridFloat->isVisible());
        EXPECT_TRUE(w.cboGridFloat->Text().startsWith(QStringLiteral("A - Absent")));
        ui::Leave(w.cboGridFloat);
        ui::Settle();
        EXPECT_FALSE(w.cboGridFloat->isVisible());
        EXPECT_EQ(w.grdAttend->TextAt(Bell, DayCol(10)), QStringLiteral("A"));
        EXPECT_EQ(w.cmdATTExit->Caption(), QStringLiteral("&Save"));
    });
}

// ------------------------------------------------------------------------ start dates, single day

TEST_F(AttendWindow, WithoutAFileTheStartDateScanLeadsToSingleDayAndApplyToAll)
{
    openClass([this] { QFile::remove(classFile(QStringLiteral("EV.ATN"))); });
    ASSERT_EQ(AttendanceLoaded, 0);
    answerBoxes({vb::vbOK});
    attendance([this](frmAttend &w) {
        ASSERT_EQ(shownBoxTitles(), QStringList({"NO START DATE"}));
        const QString text = shownBoxTexts()[0];
        EXPECT_TRUE(text.contains(QStringLiteral("The following students do not have a 'Start Date':\n"
                                                 "    Isabella Abernathy-Quinn\n    Noah Bell\n")));
        EXPECT_FALSE(text.contains(QStringLiteral("Fitzgerald-Moss")));
        EXPECT_TRUE(text.contains(QStringLiteral("This list has 1 more name(s).")));
        EXPECT_TRUE(text.contains(QStringLiteral("In the following form, click on individual student names")));
        vb::BoxScript::ClearShown();

        EXPECT_EQ(w.CurrentView, 3);
        EXPECT_TRUE(w.p3dAttend(3)->isVisible());
        EXPECT_TRUE(w.cboSD_AbLate->Text().startsWith(QStringLiteral("> - ")));
        EXPECT_EQ(w.cboSD_Date->Text(), QStringLiteral("16"));
        EXPECT_EQ(w.lstSD_Class->List(0), QStringLiteral("  1. Abernathy-Quinn, Isabella"));

        // 5 Sep, the class's first day, for everyone.
        ui::Pick(w.cboMthName, 0);
        ui::Settle();
        EXPECT_EQ(w.lblSD_Date->Caption(), QStringLiteral("September:"));
        ui::Pick(w.cboSD_Date, QStringLiteral("5"));
        EXPECT_EQ(vb::ForeColorOf(w.pnlSD_XDay), 32768);
        answerBoxes({vb::vbOK});
        ui::Click(w.cmdSD_All);
        ui::Settle();
        ASSERT_EQ(shownBoxTitles().size(), 1); // no second scan message
        EXPECT_TRUE(shownBoxTitles()[0].startsWith(QStringLiteral("APPLY > - ")));
        EXPECT_EQ(w.lstSD_Class->List(4), QStringLiteral("  5. Evans, Ruth  (>)"));
        EXPECT_EQ(StartDates[EvansRec], QStringLiteral("20060905"));
        EXPECT_EQ(w.cmdATTExit->Caption(), QStringLiteral("< &Back"));
    });
    ASSERT_TRUE(QFile::exists(classFile(QStringLiteral("EV.ATN"))));
    // The next opening finds every start date: no message.
    vb::BoxScript::ClearShown();
    attendance([](frmAttend &w) { EXPECT_EQ(w.CurrentView, 0); });
    EXPECT_TRUE(shownBoxTitles().isEmpty());
}

TEST_F(AttendWindow, SingleDayTypeOfDayAndCodesAreSaved)
{
    openClass();
    AttendanceInputView = 2; // the class has a seating plan, so the setting holds
    attendance([](frmAttend &w) {
        EXPECT_EQ(w.CurrentView, 3);
        ASSERT_EQ(w.cboSD_Date->Text(), QStringLiteral("16"));
        EXPECT_EQ(w.pnlSD_XDay->Caption(), QStringLiteral("  (Monday)"));

        // A code for one student; "*No Code*" takes it away again.
        ui::Pick(w.cboSD_AbLate, QStringLiteral("L - Late  (1)"));
        ui::Pick(w.lstSD_Class, Chen - 1);
        ui::Settle();
        EXPECT_EQ(w.lstSD_Class->List(Chen - 1), QStringLiteral("  3. Chen, Lily  (L)"));
        EXPECT_EQ(AttendanceChanges, 1);

        // The day becomes a holiday: counted as an edit, the list closes, Back keeps its caption.
        ui::Pick(w.cboSD_TypeOfDay, 2);
        ui::Settle();
        EXPECT_EQ(DayTypes[10].mid(15, 1), QStringLiteral("H"));
        EXPECT_EQ(AttendanceChanges, 2);
        EXPECT_EQ(w.lstSD_Class->List(0), QStringLiteral("  1. Abernathy-Quinn, Isabella  (\u00A4)"));
        EXPECT_FALSE(w.lstSD_Class->isEnabled());
        EXPECT_FALSE(w.cmdSD_All->isEnabled());
        EXPECT_TRUE(w.pnlSD_XDay->Caption().endsWith(QStringLiteral(" is not a teaching date. See 'Type of Day'.")));
        EXPECT_EQ(w.cmdATTExit->Caption(), QStringLiteral("< &Back"));
    });
    // Back wrote the file once; it reads back as it was left.
    const QString written = QString::fromLatin1(atn());
    EXPECT_EQ(AttendanceChanges, 0);
    ClearAttendanceTables();
    LoadAttendance();
    ASSERT_EQ(AttendanceLoaded, 1);
    EXPECT_EQ(DayTypes[10].mid(15, 1), QStringLiteral("H"));
    EXPECT_EQ(AttendanceDays[10 * StudentStride + ChenRec].mid(15, 1), QStringLiteral("L"));
    EXPECT_FALSE(written.isEmpty());
}

// The close box leaves as Back does: the start dates and the code given are written to a new file
// (before, they stayed in memory and were lost with the program).
TEST_F(AttendWindow, TheCloseBoxWritesTheStartDatesAndCodes)
{
    openClass([this] { QFile::remove(classFile(QStringLiteral("EV.ATN"))); });
    answerBoxes({vb::vbOK}); // the scan for students without a start date
    attendance([this](frmAttend &w) {
        ui::Pick(w.cboMthName, 0);
        ui::Pick(w.cboSD_Date, QStringLiteral("5"));
        answerBoxes({vb::vbOK});
        ui::Click(w.cmdSD_All);
        ui::Pick(w.cboMthName, 1);
        ui::Pick(w.cboSD_Date, QStringLiteral("16"));
        ui::Pick(w.cboSD_AbLate, QStringLiteral("L - Late  (1)"));
        ui::Pick(w.lstSD_Class, Chen - 1);
        ASSERT_GT(AttendanceChanges, 0);
        w.close();
        ui::Settle();
    });
    ASSERT_TRUE(QFile::exists(classFile(QStringLiteral("EV.ATN"))));
    EXPECT_EQ(AttendanceChanges, 0);
    ClearAttendanceTables();
    LoadAttendance();
    ASSERT_EQ(AttendanceLoaded, 1);
    EXPECT_EQ(AttendanceDays[9 * StudentStride + EvansRec].mid(4, 1), QStringLiteral(">"));
    EXPECT_EQ(AttendanceDays[10 * StudentStride + ChenRec].mid(15, 1), QStringLiteral("L"));
}

TEST_F(AttendWindow, BackWithoutAnEditWritesNothingAndPendingEditsSurviveANewLoading)
{
    openClass();
    const QDateTime before = QFileInfo(classFile(QStringLiteral("EV.ATN"))).lastModified();
    const QByteArray bytes = atn();
    attendance([](frmAttend &) {});
    EXPECT_EQ(atn(), bytes);
    EXPECT_EQ(QFileInfo(classFile(QStringLiteral("EV.ATN"))).lastModified(), before);

    // Edits still in memory after a save that failed are saved by the next Back.
    vb::UnloadByName(QStringLiteral("frmAttend"));
    ui::Settle();
    AttendanceDays[10 * StudentStride + ChenRec][11] = u'A';
    AttendanceChanges = 2;
    attendance([](frmAttend &) { EXPECT_EQ(AttendanceChanges, 2); });
    EXPECT_EQ(AttendanceChanges, 0);
    EXPECT_NE(atn(), bytes);
}

// ------------------------------------------------------------------------ code lists

TEST_F(AttendWindow, CodeListsHoldEveryCodeTheSettingsHave)
{
    openClass();
    // As many late and absent codes as the configuration reader takes.
    const QString pool = QStringLiteral("BCDEFGIJKMNOPQRSTUVWXYZ0123456789/\\#");
    LateCodeCount = 36;
    for (int r = 1; r <= 36; ++r) {
        LateCodes[r] = pool.mid(r - 1, 1);
        LateDescriptions[r] = QStringLiteral("Late") + QString::number(r);
        LateValues[r] = 1;
    }
    BuildAttendanceCodeLists();
    attendance([](frmAttend &w) {
        const int entries = 1 + 36 + AbsentCodeCount + 4;
        EXPECT_EQ(w.cboSD_AbLate->ListCount(), entries);
        ASSERT_EQ(int(w.CodeChars.size()), entries);
        EXPECT_EQ(w.CodeChars.back(), QStringLiteral("\u00AB"));
        ui::Click(w.cmdAttend(3));
        ui::Settle();
        ui::Pick(w.cboSD_AbLate, entries - 1);
        ui::Pick(w.lstSD_Class, Chen - 1);
        ui::Settle();
        EXPECT_EQ(AttendanceDays[10 * StudentStride + ChenRec].mid(15, 1), QStringLiteral("\u00AB"));
    });
}

TEST_F(AttendWindow, MonthWithoutTeachingWeekdayHasNoDayToWorkOn)
{
    openClass();
    for (int d = 1; d <= 7; ++d)
        TeachingWeekdays[d] = 0;
    const QString types = DayTypes[10];
    answerBoxes({vb::vbOK}); // nobody has a start date on a calendar without teaching days
    attendance([types](frmAttend &w) {
        ASSERT_EQ(w.CurrentView, 3);
        EXPECT_EQ(w.cboSD_Date->ListCount(), 0);
        EXPECT_FALSE(w.lstSD_Class->isEnabled());
        EXPECT_FALSE(w.cmdSD_All->isEnabled());
        EXPECT_FALSE(w.cmdSD_ClearAll->isEnabled());
        w.lstSD_Class_MouseUp();
        w.cmdSD_ClearAll_Click();
        EXPECT_EQ(DayTypes[10], types);
        EXPECT_EQ(AttendanceChanges, 0);
    });
}

TEST_F(AttendWindow, OnlyTheCaptionsMeantToStandOutAreBold)
{
    openClass();
    attendance([](frmAttend &w) {
        for (int i = 0; i <= 4; ++i)
            EXPECT_TRUE(vb::FontBoldOf(w.p3dAttend(i))) << "the caption of view " << i;
        EXPECT_TRUE(vb::FontBoldOf(w.pnlSD_XDay));
        const std::initializer_list<QWidget *> plain = {
            // the month grid
            w.grdAttend, w.grdActiveDay, w.chkGridFloat, w.lblATTRepShow, w.optATTRep(0), w.cmdGrid_StartStop,
            // the print view
            w.fraATTHCMonth, w.chkBlank, w.chkBarCode, w.lblSNumberNote, w.cmdHCMonth, w.fraATTHCSummary,
            w.optATTSummary(1), w.cboSummaryClassList, w.cmdHCSummary, w.optATTRepHC(0),
            // the single day
            w.lblSD_Date, w.cboSD_Date, w.Label4, w.cboSD_AbLate, w.Label8, w.lstSD_Class, w.cmdSD_All,
            // the seating view and the setup
            w.fraRange, w.lstXPlaced, w.tabAttSetup, w.grdATTCodes};
        for (QWidget *control : plain)
            EXPECT_FALSE(vb::FontBoldOf(control)) << control->objectName().toStdString();
    });
}

} // namespace
