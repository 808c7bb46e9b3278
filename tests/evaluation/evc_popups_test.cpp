// The pop-up panels of the class evaluation window on the fixture class QZEV06 (see
// fixtures/QZEV06.md): attendance details, the Voidel and Zero! entries, the calculation method,
// adjusting results and moving the panels by dragging.
#include "evc_positions.h"
#include "evc_fixture.h"

#include "core/adjusted_results.h"
#include "core/attendance_file.h"
#include "core/calc/calc_results.h"
#include "core/mark_file.h"
#include "evaluation/frmEVC_parts.h"
#include "platform/dragdrop.h"
#include "platform/msgbox.h"

#include <QTest>

using namespace QZ07_98;

namespace {

class EvcPopupsTest : public EvcWindowFixture {
protected:
    void SetUp() override
    {
        EvcWindowFixture::SetUp();
        openFixtureClass();
    }

    // Puts an attendance code on a day of the fixture's school year (2006).
    static void setCode(int16_t student, int month, int day, QChar code)
    {
        QString &days = AttendanceDays[month * StudentStride + student];
        if (days.size() != 31)
            days = QString(31, u'.');
        days[day - 1] = code;
    }

    static QStringList rows(const vb::ListBox *list)
    {
        QStringList out;
        for (int i = 0; i < list->ListCount(); ++i)
            out << list->List(i);
        return out;
    }
    static QStringList captions(const vb::ControlArray<vb::Label> &labels)
    {
        QStringList out;
        labels.ForEach([&out](int, vb::Label *l) { out << l->Caption(); });
        return out;
    }
};

// Alphabetical list positions (rows of the summary) and records of the members of "Science".
enum Rec { AbernathyRec = 1, FitzgeraldRec = 2, ChenRec = 3, DiazRec = 4, BellRec = 5 };
// Columns of the summary in Percent format.
enum Col { VoidelCol = 6, ZeroCol = 7, AbsentCol = 8, LateCol = 9 };

const QString Half = QStringLiteral("\u00BD");

} // namespace

// ------------------------------------------------------------------ attendance details

TEST_F(EvcPopupsTest, AttendanceDetailsListTheDaysAndSumThemByWeekday)
{
    // Chen: lates only, three Mondays, three Tuesdays and a Wednesday. Diaz: 2½ on Mondays. The
    // first day, on which every student starts (a start code is listed with the absences), is a
    // holiday: it counts for nobody.
    DayTypes[9] = QString(31, u'.');
    DayTypes[9][4] = u'H';
    for (auto [month, day] : {std::pair{9, 26}, {10, 2}, {10, 3}, {10, 4}, {10, 9}, {10, 10}, {10, 16}})
        setCode(ChenRec, month, day, u'L');
    setCode(DiazRec, 10, 2, u'H');
    setCode(DiazRec, 10, 9, u'A');
    classReport([](frmEVC &w) {
        AttendanceDetailsPanel *p = w.p3dATTDetails;
        EXPECT_FALSE(p->isVisible());
        ui::ClickCell(w.grdEVCSummary, Chen, LateCol);
        ASSERT_TRUE(p->isVisible());
        EXPECT_EQ(p->Caption(), " Chen, Lily");
        EXPECT_FALSE(p->optATTDetails(0)->isEnabled());
        EXPECT_FALSE(p->optATTDetails(0)->Value());
        EXPECT_TRUE(p->optATTDetails(1)->Value());
        const QStringList listed = rows(p->lstATTDetails);
        ASSERT_EQ(listed.size(), 7);
        EXPECT_TRUE(listed[0].startsWith("(L 1)   ")) << listed[0].toStdString();
        EXPECT_TRUE(listed[0].endsWith("   (Tue)")) << listed[0].toStdString();
        EXPECT_TRUE(listed[0].contains("2006")) << listed[0].toStdString();
        EXPECT_TRUE(listed[6].endsWith("   (Mon)")) << listed[6].toStdString();

        // Sunday first; Monday and Tuesday hold the most (3, above 2): both red.
        EXPECT_EQ(captions(p->lblADay), QStringList({"0", "3", "3", "1", "0", "0", "0"}));
        EXPECT_EQ(captions(p->lblDName), QStringList({"S", "M", "T", "W", "T", "F", "S"}));
        EXPECT_EQ(vb::ForeColorOf(p->lblADay(1)), vb::vbRed);
        EXPECT_EQ(vb::ForeColorOf(p->lblDName(2)), vb::vbRed);
        EXPECT_EQ(vb::ForeColorOf(p->lblADay(3)), vb::vbBlack);
        EXPECT_TRUE(vb::FontBoldOf(p->lblADay(3)));
        EXPECT_EQ(vb::ForeColorOf(p->lblADay(4)), vb::RGB(128, 128, 128));
        EXPECT_FALSE(vb::FontBoldOf(p->lblADay(4)));
        // Weekends are no teaching days: hidden in both rows.
        for (int i : {0, 6}) {
            EXPECT_TRUE(p->lblADay(i)->isHidden()) << i;
            EXPECT_TRUE(p->lblDName(i)->isHidden()) << i;
        }
        EXPECT_FALSE(p->lblADay(1)->isHidden());
        EXPECT_EQ(p->lblATT_DetailAb->Caption(), "Total: 0");
        EXPECT_EQ(p->lblATT_DetailLate->Caption(), "Total: 7");

        // Halves: Diaz's Mondays 1 + ½ + 1 (above 2: red), Fitzgerald-Moss's Tuesday ½ (black).
        ui::ClickCell(w.grdEVCSummary, Diaz, AbsentCol);
        EXPECT_EQ(p->Caption(), " Diaz, Marco");
        EXPECT_EQ(captions(p->lblADay), QStringList({"0", "2" + Half, "0", "1", "0", "0", "0"}));
        EXPECT_EQ(vb::ForeColorOf(p->lblADay(1)), vb::vbRed);
        EXPECT_EQ(vb::ForeColorOf(p->lblADay(3)), vb::vbBlack);
        ui::ClickCell(w.grdEVCSummary, Fitzgerald, AbsentCol);
        EXPECT_EQ(captions(p->lblADay), QStringList({"0", "0", Half, "0", "0", "0", "0"}));
        EXPECT_EQ(vb::ForeColorOf(p->lblADay(2)), vb::vbBlack); // ½ is no more than 2
        EXPECT_TRUE(p->optATTDetails(0)->Value());
        EXPECT_FALSE(p->optATTDetails(1)->isEnabled());
        EXPECT_EQ(rows(p->lstATTDetails).size(), 1);
        EXPECT_TRUE(rows(p->lstATTDetails)[0].startsWith("(H " + Half + ")   "));

        // Abernathy-Quinn has both: the option buttons switch the list.
        ui::ClickCell(w.grdEVCSummary, Abernathy, AbsentCol);
        EXPECT_EQ(rows(p->lstATTDetails).size(), 2);
        ui::Click(p->optATTDetails(1));
        EXPECT_EQ(rows(p->lstATTDetails).size(), 1);
        EXPECT_EQ(captions(p->lblADay), QStringList({"0", "0", "0", "1", "0", "0", "0"}));

        // A double click opens the attendance window; its Back returns here.
        EXPECT_TRUE(p->lblATTDetailsHint->isVisible());
        bool opened = false;
        ui::WhenShown(QStringLiteral("frmAttend"), [&opened](vb::Form &a) {
            opened = true;
            QTimer::singleShot(0, &a, [&a] { ui::Click(&a, QStringLiteral("cmdATTExit")); });
        });
        ui::DblPick(p->lstATTDetails, 0);
        ui::Settle();
        EXPECT_TRUE(opened);
        EXPECT_EQ(ScreenCode, 1);
        EXPECT_TRUE(w.isVisible());
        EXPECT_FALSE(vb::FindForm(QStringLiteral("frmAttend"))->isVisible());
        p->hide();

        // Chen has no absence: a click on the Absent column shows the lates all the same.
        ui::ClickCell(w.grdEVCSummary, Chen, AbsentCol);
        EXPECT_TRUE(p->isVisible());
        EXPECT_TRUE(p->optATTDetails(1)->Value());
        // Bell's attendance shown elsewhere closes it: the Voidel column.
        ui::ClickCell(w.grdEVCSummary, Bell, VoidelCol);
        EXPECT_FALSE(p->isVisible());
    });
}

TEST_F(EvcPopupsTest, AttendanceTotalLinesInEveryDisplayAndTheErrorOfABadRecord)
{
    classReport([this](frmEVC &w) {
        AttendanceDetailsPanel *p = w.p3dATTDetails;
        struct Case {
            int16_t display;
            float absent, late, days;
            const char *absentLine, *lateLine;
        };
        const Case cases[] = {
            {0, 1.5f, 1, 30, "Total: 1½", "Total: 1"},
            {1, 1.5f, 1, 30, "% A: 1½/30 = 5%", "% L: 1/30 = 3%"},
            {2, 1.5f, 1, 30, "% P: 28½/30 = 95%", "% L: 1/30 = 3%"},
            {1, 0, 0, 0, "% A: 0/0 = %", "% L: 0/0 = %"}, // no day counted: no percent
        };
        for (const Case &c : cases) {
            AttendanceDisplay = c.display;
            AttendanceTotals[AbernathyRec] = c.absent;
            AttendanceTotals[AttendanceKindStride + AbernathyRec] = c.late;
            AttendanceTotals[2 * AttendanceKindStride + AbernathyRec] = c.days;
            EXPECT_TRUE(p->Fill(AbernathyRec));
            EXPECT_EQ(p->lblATT_DetailAb->Caption(), QString::fromUtf8(c.absentLine)) << c.display;
            EXPECT_EQ(p->lblATT_DetailLate->Caption(), QString::fromUtf8(c.lateLine)) << c.display;
        }

        // A record that cannot be read: the message, and what was filled stays.
        AbsenceRecordCount = 2;
        AbsenceRecordDates[1] = QStringLiteral("2006/09/12");
        AbsenceRecordDates[2] = QStringLiteral("2006/13/45");
        SelectOption(p->optATTDetails, 0);
        answerBoxes({vb::vbOK});
        EXPECT_FALSE(p->Fill(AbernathyRec));
        EXPECT_EQ(shownBoxTitles(), QStringList({"ATTENDANCE ERROR"}));
        EXPECT_EQ(shownBoxTexts(), QStringList({"An unexpected error has occurred. Please check to be certain all "
                                                "attendance codes are valid."}));
        EXPECT_EQ(rows(p->lstATTDetails).size(), 1);
    });
}

// ------------------------------------------------------------------ Voidel and Zero! entries

TEST_F(EvcPopupsTest, VoidelAndZeroEntriesOfAStudent)
{
    classReport([](frmEVC &w) {
        VoidelZeroPanel *p = w.p3dNMZ;
        ui::ClickCell(w.grdEVCSummary, Bell, VoidelCol);
        ASSERT_TRUE(p->isVisible());
        EXPECT_EQ(p->Caption(), " Bell, Noah  (32.0%)");
        EXPECT_TRUE(p->optNMZShow(0)->Value());
        EXPECT_EQ(p->optNMZShow(1)->Caption(), "Zero!");
        EXPECT_EQ(rows(p->lstNMZ), QStringList({" 6. Science Fair"}));
        EXPECT_EQ(CurrentEntry, 6);
        ui::Click(p->optNMZShow(1));
        EXPECT_EQ(rows(p->lstNMZ), QStringList({" 1. Unit 1 Test", " 7. Quiz"}));
        EXPECT_EQ(CurrentEntry, 1);

        // A press below the rows, before any row was chosen, has no entry to open.
        ui::ClickAt(p->lstNMZ, QPoint(20, vb::Px(vb::HeightOf(p->lstNMZ)) - 10));
        EXPECT_TRUE(p->isVisible());
        // A press on a row opens the update window on that entry, for the student of the row.
        int16_t entry = 0, position = 0;
        bool panelShown = true;
        ui::WhenShown(QStringLiteral("frmMarkUpdate"), [&](vb::Form &f) {
            entry = CurrentEntry;
            position = CurrentStudentPos;
            panelShown = p->isVisible();
            f.Hide();
        });
        ui::Pick(p->lstNMZ, 1);
        EXPECT_EQ(entry, 7);
        EXPECT_EQ(position, Bell);
        EXPECT_FALSE(panelShown);
        EXPECT_FALSE(p->isVisible());
        // "&Update" opens it on the first row's entry.
        ui::ClickCell(w.grdEVCSummary, Bell, VoidelCol);
        ASSERT_TRUE(p->cmdNMZUpdate->isEnabled());
        ui::WhenShown(QStringLiteral("frmMarkUpdate"), [&](vb::Form &f) {
            entry = CurrentEntry;
            f.Hide();
        });
        ui::Click(p->cmdNMZUpdate);
        EXPECT_EQ(entry, 6);
        ui::ClickCell(w.grdEVCSummary, Bell, ZeroCol);
        ui::Click(p->cmdNMZClose);
        EXPECT_FALSE(p->isVisible());

        // Diaz has no mark at all; Chen has neither kind (opened from the seating view: hidden).
        ui::ClickCell(w.grdEVCSummary, Diaz, VoidelCol);
        EXPECT_EQ(p->Caption(), " Diaz, Marco  (Voidel)");
        EXPECT_EQ(rows(p->lstNMZ).size(), 6);
        EXPECT_FALSE(p->optNMZShow(1)->isEnabled());
        w.EvcCurrentStudent = ChenRec;
        w.EvcSeatShow = 3;
        w.EVC_OpenVoidelZeroPopup();
        EXPECT_FALSE(p->isVisible());
        // From the seating view the name is the last name and first name; the Zero! filter
        // opens the Zero! list.
        w.EvcCurrentStudent = BellRec;
        w.EVC_OpenVoidelZeroPopup();
        EXPECT_EQ(p->Caption(), " Bell, Noah  (32.0%)");
        EXPECT_TRUE(p->optNMZShow(1)->Value());
        EXPECT_EQ(rows(p->lstNMZ).size(), 2);
        // Any other seating filter opens the Voidel list.
        w.EvcSeatShow = 1;
        w.EVC_OpenVoidelZeroPopup();
        EXPECT_TRUE(p->optNMZShow(0)->Value());

        // One-digit entry numbers line up with two-digit ones.
        SelectedEntryCount = 2;
        EntryValid[1] = 7;
        EntryValid[2] = 12;
        EntryTitles[12] = QStringLiteral("Essay");
        MarkPercents[12 * StudentStride + BellRec] = -1;
        int16_t kind = 1;
        w.EVC_FillVoidelZeroList(kind);
        EXPECT_EQ(rows(p->lstNMZ), QStringList({" 7. Quiz", "12. Essay"}));
    });
}

TEST_F(EvcPopupsTest, AStudentWithZeroMarksOnlyIsListedWithTheZeroWord)
{
    SelectedTerm = QStringLiteral("T1");
    SelectedCategory = QStringLiteral("Tests");
    classReport([](frmEVC &w) {
        ASSERT_EQ(w.cboEVCCat->Text(), "Tests");
        VoidelZeroPanel *p = w.p3dNMZ;
        // Bell's only mark is a Zero!: result 0.001, no Voidel entry. The Voidel list asked for
        // gives the Zero! list, and the caption the Zero! word.
        w.EvcCurrentStudent = BellRec;
        w.EvcPopupStudentName = QStringLiteral("Bell, Noah");
        int16_t kind = 0;
        w.EVC_FillVoidelZeroList(kind);
        EXPECT_EQ(kind, 1);
        EXPECT_FALSE(p->optNMZShow(0)->isEnabled());
        EXPECT_TRUE(p->optNMZShow(1)->Value());
        EXPECT_EQ(p->Caption(), " Bell, Noah  (Zero!)");
        EXPECT_EQ(rows(p->lstNMZ), QStringList({" 1. Unit 1 Test"}));
        // A kind outside 0 and 1 is taken as the Voidel list.
        w.EvcCurrentStudent = DiazRec;
        kind = 7;
        w.EVC_FillVoidelZeroList(kind);
        EXPECT_EQ(kind, 0);
    });
}

// ------------------------------------------------------------------ calculation method

TEST_F(EvcPopupsTest, BlendedModesFromEntryWeightingIsSavedWithCategoryWeighting)
{
    WeightingMethod = 0;
    SelectedCategory = QStringLiteral("Tests");
    classReport([](frmEVC &w) {
        CalcMethodPanel *p = w.p3dCalcMarkPop;
        ASSERT_EQ(w.cboEVCCat->Text(), "Tests");
        EXPECT_EQ(w.lblEvalMode->toolTip(), "Double click to change method");
        ui::DblClick(w.lblEvalMode);
        ASSERT_TRUE(p->isVisible());
        EXPECT_EQ(items(p->cboCalcMarkPop),
                  QStringList({"Average", "Median", "Blended Modes", "Blended Medians"}));
        EXPECT_EQ(p->cboCalcMarkPop->ListIndex(), 0);
        ui::Pick(p->cboCalcMarkPop, QStringLiteral("Blended Modes"));
        ui::Click(p->cmdCalcMethPopApply);
        EXPECT_FALSE(p->isVisible());
        EXPECT_EQ(CalcMethod, 3);
        EXPECT_EQ(WeightingMethod, 1);
        EXPECT_EQ(MarkSetChanged, 0);
        EXPECT_EQ(w.cboEVCCat->Text(), "[ALL]");
        EXPECT_TRUE(w.lblEvalMode->Caption().startsWith("Blended Mode"));
        // Back to Median: the weighting stays by category.
        ui::DblClick(w.lblEVCCalcMethHeading);
        EXPECT_EQ(p->cboCalcMarkPop->ListIndex(), 2);
        ui::Pick(p->cboCalcMarkPop, QStringLiteral("Median"));
        ui::Click(p->cmdCalcMethPopApply);
        EXPECT_EQ(CalcMethod, 1);
        EXPECT_EQ(WeightingMethod, 1);
    });
    // The mark file carries the method.
    CalcMethod = 0;
    WeightingMethod = 0;
    LoadMarkFile(int16_t(0));
    ASSERT_EQ(ReplyCode, 0);
    EXPECT_EQ(CalcMethod, 1);
    EXPECT_EQ(WeightingMethod, 1);
}

TEST_F(EvcPopupsTest, MethodCancelModeErrorAndBumpingLabel)
{
    const QString markFile = classFile(QStringLiteral("S1EV.Y06"));
    QFile f(markFile);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();
    classReport([this, &before, &markFile](frmEVC &w) {
        CalcMethodPanel *p = w.p3dCalcMarkPop;
        // Cancel after another choice: nothing changes.
        CalcMethod = 4;
        w.EVC_ShowCalcMethodPopup();
        EXPECT_EQ(p->cboCalcMarkPop->Text(), "Blended Medians");
        CalcMethod = 0;
        w.EVC_ShowCalcMethodPopup();
        ui::Pick(p->cboCalcMarkPop, QStringLiteral("Median"));
        ui::Click(p->cmdCalcMethPopCancel);
        EXPECT_FALSE(p->isVisible());
        EXPECT_EQ(CalcMethod, 0);
        QFile again(markFile);
        ASSERT_TRUE(again.open(QIODevice::ReadOnly));
        EXPECT_EQ(again.readAll(), before);

        // A mark set on the Mode method cannot be changed here.
        CalcMethod = 2;
        answerBoxes({vb::vbOK});
        ui::DblClick(w.lblEvalMode);
        EXPECT_EQ(shownBoxTexts(), QStringList({"Calculation Method error!"}));
        EXPECT_EQ(shownBoxTitles(), QStringList({"Calculation Method Error"}));
        EXPECT_FALSE(p->isVisible());
        CalcMethod = 0;

        struct Case {
            int16_t up, down, nines;
            const char *caption, *tip;
        };
        const Case cases[] = {
            {0, 0, 0, "Bumping is OFF", ""},
            {0, 0, 1, "Bumping is ON", "9's"},
            {1, 0, 0, "Bumping is ON", "Up to 50"},
            {1, 1, 1, "Bumping is ON", "Up to 50  Down to 45  9's"},
        };
        BumpUpHigh = 50;
        BumpDownLow = 45;
        for (const Case &c : cases) {
            BumpUp = c.up;
            BumpDown = c.down;
            BumpNines = c.nines;
            w.EVC_ShowCalcMethodPopup();
            EXPECT_EQ(p->lblBump->objectName(), "lblEVCBump");
            EXPECT_EQ(p->lblBump->Caption(), c.caption);
            EXPECT_EQ(p->lblBump->toolTip(), c.tip);
        }
    });
}

// ------------------------------------------------------------------ adjusting results

TEST_F(EvcPopupsTest, AdjustedMarksAsTyped)
{
    classReport([this](frmEVC &w) {
        AdjustResultsPanel *p = w.pnlEVCOVR;
        ui::Click(w.lblOVRSumm);
        ASSERT_TRUE(p->isVisible());
        EXPECT_EQ(AdjustMode, 0);
        EXPECT_EQ(p->Caption(), "ADJUST CALCULATED MARK");
        EXPECT_EQ(p->lblOVR_Who->Caption(), "Select a student.  Edit mark ->");
        EXPECT_FALSE(p->cmdOVR_Restore->isVisible());
        EXPECT_FALSE(p->txtNewMark->isEnabled());
        EXPECT_FALSE(p->cboOVRMode->isVisible());
        EXPECT_EQ(rows(p->lstOverride),
                  QStringList({"  1. Abernathy-Quinn, Isabella  (93.2%)", "  2. Bell, Noah  (32.0%)",
                               "  3. Chen, Lily  (81.6%)", "  4. Diaz, Marco  (Voidel)",
                               "  5. Fitzgerald-Moss, Katharine  (74.4%)"}));

        ui::Pick(p->lstOverride, Chen - 1);
        EXPECT_EQ(OverrideIndex, ChenRec);
        EXPECT_EQ(OverrideListPosition, Chen);
        EXPECT_EQ(p->lblOVR_Who->Caption(), "Chen, Lily");
        EXPECT_EQ(p->txtNewMark->Text(), "81.6");
        struct Case {
            const char *typed;
            float value;
            const char *shown;
        };
        const Case cases[] = {
            {"0", 0.001f, "Zero!"},   // a mark of zero is kept apart from no mark
            {"", 0, "Voidel"},
            {"72,5", 72.5f, "72.5%"}, // a decimal comma
            {"0.0", 0.001f, "Zero!"}, // reads as zero: a mark of zero too
            {"68", 68, "68.0%"},
        };
        for (const Case &c : cases) {
            p->txtNewMark->SetText(QString());
            ui::Type(p->txtNewMark, QString::fromLatin1(c.typed));
            ui::Leave(p->txtNewMark);
            EXPECT_FLOAT_EQ(AdjustedValues[ChenRec], c.value) << c.typed;
            EXPECT_EQ(p->lstOverride->List(Chen - 1), QStringLiteral("  3. Chen, Lily  (%1)").arg(c.shown)) << c.typed;
        }
        // A wrong character: the input error, and the value stays until the text is a number.
        answerBoxes({vb::vbOK});
        ui::Type(p->txtNewMark, QStringLiteral("7a"));
        ui::Leave(p->txtNewMark);
        EXPECT_EQ(shownBoxTitles(), QStringList({"INPUT ERROR"}));
        EXPECT_FLOAT_EQ(AdjustedValues[ChenRec], 68);
        p->txtNewMark->SetText(QStringLiteral("68"));
        ui::Leave(p->txtNewMark);
        // Back on a student, the box shows the working value; "0" for a mark of zero.
        AdjustedValues[BellRec] = 0.001f;
        ui::Pick(p->lstOverride, Bell - 1);
        EXPECT_EQ(p->txtNewMark->Text(), "0");
        ui::Pick(p->lstOverride, Diaz - 1);
        EXPECT_EQ(p->txtNewMark->Text(), "");
        // Cancel drops the working values; nothing was written over the results.
        ui::Click(p->cmdOVR_Cancel);
        EXPECT_FALSE(p->isVisible());
        EXPECT_FLOAT_EQ(StudentResults[ChenRec], 81.6f);
        EXPECT_EQ(ResultsAdjusted, 0);
    });
}

TEST_F(EvcPopupsTest, AdjustedGradesAndModes)
{
    classReport([this](frmEVC &w) {
        AdjustResultsPanel *p = w.pnlEVCOVR;
        StudentResults[AbernathyRec] = 71.3f;
        ui::Click(w.optSummCAFormat(1));
        ui::Click(w.lblOVRSumm);
        EXPECT_EQ(AdjustMode, 1);
        EXPECT_EQ(p->Caption(), "ADJUST CALCULATED ABC");
        EXPECT_EQ(p->lblOVR_Who->Caption(), "Select a student.  Edit ABC ->");
        EXPECT_FALSE(p->txtNewMark->isVisible());
        EXPECT_FALSE(p->cboOVRMode->isEnabled());
        EXPECT_EQ(p->cboOVRMode->ListIndex(), -1);
        EXPECT_EQ(p->cboOVRMode->List(0), "Vd");
        EXPECT_EQ(p->lstOverride->List(0), "  1. Abernathy-Quinn, Isabella  (B-)");
        // Choosing the student moves the working value to the middle of the level shown.
        ui::Pick(p->lstOverride, 0);
        EXPECT_EQ(p->cboOVRMode->Text(), "B-");
        EXPECT_FLOAT_EQ(AdjustedValues[AbernathyRec], 71.5f);
        ui::Pick(p->cboOVRMode, QStringLiteral("A+"));
        EXPECT_FLOAT_EQ(AdjustedValues[AbernathyRec], 95);
        EXPECT_EQ(p->lstOverride->List(0), "  1. Abernathy-Quinn, Isabella  (A+)");
        ui::Pick(p->cboOVRMode, 1);
        EXPECT_FLOAT_EQ(AdjustedValues[AbernathyRec], 0.001f);
        EXPECT_EQ(p->lstOverride->List(0), "  1. Abernathy-Quinn, Isabella  (Zero!)");
        ui::Pick(p->cboOVRMode, QStringLiteral("Vd"));
        EXPECT_FLOAT_EQ(AdjustedValues[AbernathyRec], 0);
        EXPECT_EQ(p->lstOverride->List(0), "  1. Abernathy-Quinn, Isabella  (Voidel)");
        ui::Click(p->cmdOVR_Cancel);

        // Modes: from the modal analysis. A student without a result or with a Zero! result
        // gets no mode.
        ui::Click(w.cmdEVC(6));
        StudentResults[BellRec] = 0.001f;
        ui::Click(w.lblOVRMode);
        EXPECT_EQ(AdjustMode, 2);
        EXPECT_EQ(p->Caption(), "ADJUST CALCULATED MODE");
        EXPECT_EQ(p->lstOverride->List(Bell - 1), "  2. Bell, Noah  (Zero!)");
        EXPECT_EQ(p->lstOverride->List(Chen - 1), "  3. Chen, Lily  (3)");
        for (int pos : {Bell, Diaz}) {
            answerBoxes({vb::vbOK});
            ui::Pick(p->lstOverride, pos - 1);
            EXPECT_FALSE(p->cboOVRMode->isEnabled());
            EXPECT_EQ(p->cboOVRMode->ListIndex(), -1);
        }
        EXPECT_EQ(shownBoxTitles(), QStringList({"Can't Edit Mode", "Can't Edit Mode"}));
        EXPECT_EQ(shownBoxTexts()[0], "Sorry! A Mode for 'No Mark' or 'Zero!' cannot be assigned.");
        ui::Pick(p->lstOverride, Chen - 1);
        EXPECT_EQ(p->cboOVRMode->Text(), "3");
        ui::Pick(p->cboOVRMode, QStringLiteral("1"));
        ui::Click(p->cmdOVR_Apply);
        EXPECT_EQ(StudentModeLevels[ChenRec], 1);
    });
}

TEST_F(EvcPopupsTest, AppliedResultsAreRankedAndRestoredByTheNextRecalculation)
{
    classReport([this](frmEVC &w) {
        AdjustResultsPanel *p = w.pnlEVCOVR;
        ui::Click(w.lblOVRSumm);
        // Abernathy-Quinn (rank 1) to no mark, Diaz (no result) to 50.
        ui::Pick(p->lstOverride, Abernathy - 1);
        p->txtNewMark->SetText(QString());
        ui::Leave(p->txtNewMark);
        ui::Pick(p->lstOverride, Diaz - 1);
        ui::Type(p->txtNewMark, QStringLiteral("50"));
        ui::Click(p->cmdOVR_Apply);
        EXPECT_FALSE(p->isVisible());
        EXPECT_EQ(ResultsAdjusted, 1);
        EXPECT_FLOAT_EQ(StudentResults[DiazRec], 50);
        EXPECT_FLOAT_EQ(CategoryClassMeans[DiazRec], ClassAverage);
        EXPECT_FLOAT_EQ(CategoryClassMeans[AbernathyRec], 0);
        // Average and median stay as calculated.
        EXPECT_EQ(w.lblEVCAvg100Val->Caption(), "70.3%");
        EXPECT_EQ(w.lblEVCMedianVal->Caption(), "78.0%");

        // Ranked: one student a row, in the order of the overruled results.
        ui::Click(w.optAlphaRank(1));
        const vb::MSGrid *g = w.grdEVCSummary;
        const QStringList expected[] = {{" Chen, Lily", "1", "81.6"},
                                        {" Fitzgerald-Moss, Katharine", "2", "74.4"},
                                        {" Diaz, Marco", "3", "50.0"},
                                        {" Bell, Noah", "4", "32.0"},
                                        {" Abernathy-Quinn, Isabella", "", "Voidel "}};
        for (int r = 1; r <= 5; ++r)
            EXPECT_EQ(row(g, r, 1, 3), expected[r - 1]) << "row " << r;

        // "Restore" is offered until the next recalculation.
        ui::Click(w.lblOVRSumm);
        EXPECT_TRUE(p->cmdOVR_Restore->isVisible());
        ui::Click(p->cmdOVR_Cancel);

        // The next filter change restores the calculated values and says so once.
        answerBoxes({vb::vbOK});
        ui::Pick(w.cboEVCTerm, QStringLiteral("T1"));
        EXPECT_EQ(shownBoxTexts(), QStringList({"Calculated values have been restored."}));
        EXPECT_EQ(shownBoxTitles(), QStringList({"CALCULATED MARKS RESTORED"}));
        EXPECT_EQ(ResultsAdjusted, 0);
        ui::Pick(w.cboEVCTerm, QStringLiteral("[ALL]"));
        EXPECT_EQ(shownBoxTexts().size(), 1);
        EXPECT_EQ(row(g, 1, 1, 3), QStringList({" Abernathy-Quinn, Isabella", "1", "93.2"}));

        // "Restore" recalculates at once.
        ui::Click(w.lblOVRSumm);
        ui::Pick(p->lstOverride, Bell - 1);
        ui::Type(p->txtNewMark, QStringLiteral("99"));
        ui::Click(p->cmdOVR_Apply);
        EXPECT_EQ(row(g, 1, 1, 3), QStringList({" Bell, Noah", "1", "99.0"}));
        ui::Click(w.lblOVRSumm);
        answerBoxes({vb::vbOK});
        ui::Click(p->cmdOVR_Restore);
        EXPECT_EQ(ResultsAdjusted, 0);
        EXPECT_FALSE(p->isVisible());
        EXPECT_EQ(row(g, 1, 1, 3), QStringList({" Abernathy-Quinn, Isabella", "1", "93.2"}));
    });
}

// ------------------------------------------------------------------ moving the panels

TEST_F(EvcPopupsTest, ADraggedPanelPutsItsGrabPointAtTheDropPoint)
{
    classReport([](frmEVC &w) {
        VoidelZeroPanel *p = w.p3dNMZ;
        ui::ClickCell(w.grdEVCSummary, Bell, VoidelCol);
        ASSERT_TRUE(p->isVisible());
        const int width = vb::WidthOf(p);
        const int height = vb::HeightOf(p);
        // Press on the bare surface (pixels; 15 twips each, so places are whole pixels), drop on
        // the summary grid.
        auto grab = [p](QPoint pixels, Qt::MouseButton button = Qt::LeftButton) {
            QTest::mousePress(p, button, Qt::NoModifier, pixels);
            EXPECT_EQ(vb::DragSource(), p);
        };
        grab(QPoint(4, 6));
        EXPECT_EQ(w.EvcDragOffsetX, 60);
        EXPECT_EQ(w.EvcDragOffsetY, 90);
        vb::DropAt(w.grdEVCSummary, 600, 450);
        EXPECT_EQ(vb::LeftOf(p), 120 + vb::LeftOf(w.grdEVCSummary) + 600 - 60);
        EXPECT_EQ(vb::TopOf(p), 1620 + vb::TopOf(w.grdEVCSummary) + 450 - 90);
        EXPECT_FALSE(vb::Dragging());

        // Grabbed near the right edge with the right button, dropped near the window's left edge.
        grab(QPoint(vb::Px(width) - 3, 6), Qt::RightButton);
        vb::DropAt(&w, 30, 3000);
        EXPECT_EQ(vb::LeftOf(p), 30 - (vb::Px(width) - 3) * 15);
        EXPECT_LT(vb::LeftOf(p), 0);
        EXPECT_EQ(vb::TopOf(p), 3000 - 90);

        // On a view button and on the strip's labels.
        grab(QPoint(4, 6));
        vb::DropAt(w.cmdEVC(3), 105, 105);
        EXPECT_EQ(vb::LeftOf(p), vb::LeftOf(w.cmdEVC(3)) + 105 - 60);
        grab(QPoint(4, 6));
        vb::DropAt(w.lblEVCMedianVal, 0, 0);
        EXPECT_EQ(vb::LeftOf(p), vb::LeftOf(w.pnlEVCTop) + vb::LeftOf(w.lblEVCMedianVal) - 60);
        EXPECT_EQ(vb::TopOf(p), vb::TopOf(w.pnlEVCTop) + vb::TopOf(w.lblEVCMedianVal) - 90);

        // Controls that are no drop target leave the panel where it is: the options strip, Back,
        // the summary's own labels, the panel itself and its list.
        const QPoint at(vb::LeftOf(p), vb::TopOf(p));
        for (QWidget *target : {static_cast<QWidget *>(w.chkEVCRoff), static_cast<QWidget *>(w.p3dEVCXtra),
                                static_cast<QWidget *>(w.cmdEVCExit), static_cast<QWidget *>(w.lblOVRSumm),
                                static_cast<QWidget *>(p), static_cast<QWidget *>(p->lstNMZ)}) {
            grab(QPoint(4, 6));
            vb::DropAt(target, 300, 300);
            EXPECT_EQ(QPoint(vb::LeftOf(p), vb::TopOf(p)), at) << target->objectName().toStdString();
            EXPECT_FALSE(vb::Dragging());
        }
        EXPECT_EQ(vb::WidthOf(p), width);
        EXPECT_EQ(vb::HeightOf(p), height);
        EXPECT_TRUE(p->isVisible());

        // A press on a control inside the panel starts no drag.
        QTest::mousePress(p->cmdNMZClose, Qt::LeftButton);
        QTest::mouseRelease(p->cmdNMZClose, Qt::LeftButton);
        EXPECT_FALSE(vb::Dragging());
    });
}

TEST_F(EvcPopupsTest, AShortDragOverTheAttendanceListMovesByThePointersWay)
{
    classReport([](frmEVC &w) {
        AttendanceDetailsPanel *p = w.p3dATTDetails;
        ui::ClickCell(w.grdEVCSummary, Abernathy, AbsentCol);
        ASSERT_TRUE(p->isVisible());
        const int left = vb::LeftOf(p);
        const int top = vb::TopOf(p);
        QTest::mousePress(p, Qt::LeftButton, Qt::NoModifier, QPoint(4, 6));
        // The pointer went 240 twips right and 150 down, over the panel's own list.
        vb::DropAt(p->lstATTDetails, 60 + 240 - vb::LeftOf(p->lstATTDetails), 90 + 150 - vb::TopOf(p->lstATTDetails));
        EXPECT_EQ(vb::LeftOf(p), left + 240);
        EXPECT_EQ(vb::TopOf(p), top + 150);
        // Every view panel lies at one place: the same drop point gives the same place.
        for (int view : {0, 5}) {
            QTest::mousePress(p, Qt::LeftButton, Qt::NoModifier, QPoint(4, 6));
            vb::DropAt(w.pnlEVC(view), 1005, 1005);
            EXPECT_EQ(vb::LeftOf(p), 120 + 1005 - 60) << view;
            EXPECT_EQ(vb::TopOf(p), 1620 + 1005 - 90) << view;
        }
    });
}

// The student evaluation window hosts the same panels at other sizes: every control stays inside.
TEST(EvcPopupsLayout, ThePanelsFitTheStudentWindowsSizesToo)
{
    QWidget window;
    vb::Move(&window, 0, 0, 12000, 9000);
    auto *details = new AttendanceDetailsPanel(&window, {QStringLiteral("Double click to update"), false, false});
    auto *withLines = new AttendanceDetailsPanel(&window, {QStringLiteral("Double click on list to update"), true, true});
    auto *nmz = new VoidelZeroPanel(&window, QStringLiteral("optEVINMZShow"), true);
    auto *method = new CalcMethodPanel(&window, QStringLiteral("lblEVIBump"));
    const struct {
        QWidget *panel;
        int width, height;
    } cases[] = {{details, 4095, 2295}, {withLines, 4035, 3000}, {nmz, 4095, 2295}, {nmz, 4035, 3000},
                 {method, 4095, 2535}, {method, 4035, 3000}};
    for (const auto &c : cases) {
        vb::Move(c.panel, 0, 0, c.width, c.height);
        c.panel->show();
        window.show();
        QCoreApplication::processEvents();
        const QRect inside = c.panel->rect();
        QList<QRect> placed;
        for (QWidget *child : c.panel->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (child->isHidden())
                continue;
            EXPECT_TRUE(inside.contains(child->geometry()))
                << c.panel->objectName().toStdString() << " " << c.height << ": " << child->objectName().toStdString();
            for (const QRect &other : placed)
                EXPECT_FALSE(other.intersects(child->geometry()))
                    << c.panel->objectName().toStdString() << " " << c.height << ": " << child->objectName().toStdString();
            placed << child->geometry();
        }
    }
}
