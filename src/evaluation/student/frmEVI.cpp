// The student evaluation window itself: the strips, the view buttons and panels, loading and
// activation, the switch between views and the refresh of the active one, the commands that
// open other windows, the options of the bottom strip and what leaving the window writes.
#include "evaluation/student/frmEVI.h"
#include "evaluation/frmEVC_parts.h"

#include "core/attendance_stats.h"
#include "core/calc/calc_results.h"
#include "core/calc/calculation.h"
#include "core/class_tables.h"
#include "core/level_tables.h"
#include "core/class_orders.h"
#include "core/comment_files.h"
#include "core/comment_tables.h"
#include "core/course_codes.h"
#include "core/dates.h"
#include "core/html_settings.h"
#include "core/loaned_skills.h"
#include "core/program_config.h"
#include "core/shared_values.h"
#include "core/student_report_state.h"
#include "core/stored_passwords.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "ui/window_table.h"
#include "platform/application.h"
#include "platform/help.h"
#include "platform/runtime.h"

#include <QEvent>

namespace QZ07_98 {

using namespace evc;

namespace {

// The order of these captions is the order of StudentReportSortOrder 0..5, which both cboEVISort
// and optEVISort use as an index.
const QStringList kSortCaptions = {QStringLiteral("Entry +"), QStringLiteral("Entry -"), QStringLiteral("Date +"),
                                   QStringLiteral("Date -"),  QStringLiteral("Mark +"),  QStringLiteral("Mark -")};

// The views whose content the program has.
constexpr bool kViewBuilt[5] = {true, true, true, true, true};

} // namespace

frmEVI::frmEVI() : vb::Form(QStringLiteral("frmEVI"))
{
    vb::SetHelpPlace(this, QStringLiteral("evaluation.html"), QStringLiteral("student-evaluation"));
    // The 8-point font is set on the window, so the controls created below take it unless they set
    // their own.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(8);
    setFont(font);
    // BuildTop must run first because it creates the pnlEVI view panels that the view builders
    // place their controls on. The pop-ups are built after every view so they lie above them, and
    // they are made movable only once they exist.
    BuildTop();
    BuildEntriesView();
    BuildCategoriesView();
    BuildTrendsView();
    BuildPrintView();
    BuildModeView();
    BuildBottom();
    BuildPopups();
    MakePopupsMovable();
}

void frmEVI::BuildTop()
{
    pnlEVCTop = new vb::Panel3D(this, QStringLiteral("pnlEVCTop"));
    vb::Move(pnlEVCTop, 120, 60, 11655, 1020);
    cboEVIClass = new vb::ComboBox(pnlEVCTop, QStringLiteral("cboEVIClass"), 2);
    vb::Move(cboEVIClass, 120, 90, 3600, 315);
    spnEVI = new vb::SpinButton(pnlEVCTop, QStringLiteral("spnEVI"));
    // Beside the student list and above the category list, which would hide its lower half.
    vb::Move(spnEVI, 3750, 60, 255, 330);
    lblEVITerm = NewLabel(pnlEVCTop, "lblEVITerm", QString(), 120, 435, 840, 255);
    lblEVITerm->SetAlignment(1);
    cboEVITerm = new vb::ComboBox(pnlEVCTop, QStringLiteral("cboEVITerm"), 2);
    vb::Move(cboEVITerm, 1020, 390, 1500, 315);
    lblEVICat = NewLabel(pnlEVCTop, "lblEVICat", QString(), 2580, 435, 900, 255);
    lblEVICat->SetAlignment(1);
    cboEVICat = new vb::ComboBox(pnlEVCTop, QStringLiteral("cboEVICat"), 2);
    vb::Move(cboEVICat, 3540, 390, 1740, 315);
    lblEVIMissing = NewLabel(pnlEVCTop, "lblEVIMissing", QString(), 120, 735, 1380, 255);
    lblEVI_NM = NewLabel(pnlEVCTop, "lblEVI_NM", QStringLiteral("Voidel:"), 1560, 735, 660, 255);
    lblEVI_NM->SetAlignment(1);
    lblEVIMissingNM = NewLabel(pnlEVCTop, "lblEVIMissingNM", QString(), 2280, 735, 540, 255);
    vb::SetFontBold(lblEVIMissingNM, true);
    lblEVI_NMZ = NewLabel(pnlEVCTop, "lblEVI_NMZ", QStringLiteral("Zero!:"), 2880, 735, 1260, 255);
    lblEVI_NMZ->SetAlignment(1);
    lblEVIMissingZ = NewLabel(pnlEVCTop, "lblEVIMissingZ", QString(), 4200, 735, 540, 255);
    vb::SetFontBold(lblEVIMissingZ, true);

    // "Voidel" is the starting caption. eviControl keeps this label visible while it still shows
    // that text, even with the mark percent hidden.
    lblEVIAvg100Val = NewLabel(pnlEVCTop, "lblEVIAvg100Val", QStringLiteral("Voidel"), 5400, 60, 2280, 555);
    // The result, the grade and the mode stand out in large bold figures.
    const auto showLarge = [](vb::Label *l) {
        l->SetAlignment(2);
        QFont big = l->font();
        big.setPointSizeF(18);
        big.setBold(true);
        l->setFont(big);
    };
    showLarge(lblEVIAvg100Val);
    lblSelected = NewLabel(pnlEVCTop, "lblSelected", QStringLiteral("Selected"), 5400, 690, 2280, 255);
    lblSelected->SetAlignment(2);
    // The grade and mode labels share one rectangle, and only one of them is meant to be shown.
    // Form_Load hides both, and the mode view shows the mode label.
    lblEVISuggGradeVal = NewLabel(pnlEVCTop, "lblEVISuggGradeVal", QStringLiteral("A+"), 7800, 60, 2055, 555);
    lblEVIModeVal = NewLabel(pnlEVCTop, "lblEVIModeVal", QStringLiteral("Mode"), 7800, 60, 2055, 555);
    showLarge(lblEVISuggGradeVal);
    showLarge(lblEVIModeVal);
    lblMode = NewLabel(pnlEVCTop, "lblMode", QStringLiteral("Mode"), 7800, 690, 2055, 255);
    lblMode->SetAlignment(2);
    lblEVICAvgTxt = NewLabel(pnlEVCTop, "lblEVICAvgTxt", QStringLiteral("Class Avg:"), 9900, 180, 1080, 255);
    lblEVICAvgTxt->SetAlignment(1);
    lblEVICavgVal = NewLabel(pnlEVCTop, "lblEVICavgVal", QString(), 10980, 180, 630, 255);
    lblMedian = NewLabel(pnlEVCTop, "lblMedian", QStringLiteral("Class Median:"), 9900, 540, 1080, 255);
    lblMedian->SetAlignment(1);
    lblMedianVal = NewLabel(pnlEVCTop, "lblMedianVal", QString(), 10980, 540, 630, 255);
    for (vb::Label *l : {lblEVICavgVal, lblMedianVal})
        vb::SetFontBold(l, true);

    connect(cboEVIClass, &vb::ComboBox::Click, this, &frmEVI::cboEVIClass_Click);
    connect(spnEVI, &vb::SpinButton::SpinDown, this, vb::Guarded([this] { spnEVI_SpinDown(); }));
    connect(spnEVI, &vb::SpinButton::SpinUp, this, vb::Guarded([this] { spnEVI_SpinUp(); }));
    connect(cboEVITerm, &vb::ComboBox::Click, this, &frmEVI::cboEVITerm_Click);
    connect(cboEVICat, &vb::ComboBox::Click, this, &frmEVI::cboEVICat_Click);

    // ---- commands and view buttons
    cmdEVIExit = NewButton(this, QStringLiteral("cmdEVIExit"), QStringLiteral("< &Back"), 120, 1140, 840, 420);
    // The second caption is empty here and is filled in Form_Load with the plural category word.
    const QStringList captions = {QStringLiteral("&Entries"), QString(), QStringLiteral("&Trends"),
                                  QStringLiteral("&Print / Communicate"), QStringLiteral("Modal &Analysis")};
    const int widths[5] = {1200, 1200, 1200, 1920, 1560};
    // The buttons sit side by side from x 1020: 1020, 2220, 3420, 4620 and 6540. The row ends at
    // 8100.
    int left = 1020;
    for (int i = 0; i <= 4; ++i) {
        auto *b = cmdEVI.Add(i, NewButton(this, QString(), captions[i], left, 1140, widths[i], 420));
        left += widths[i];
        // The index is captured by value, so each button reports its own view.
        connect(b, &vb::CommandButton::Click, this, [this, i] { cmdEVI_Click(i); });
        b->setEnabled(kViewBuilt[i]);
    }
    cmdEVIAdjWt = NewButton(this, QStringLiteral("cmdEVIAdjWt"), QStringLiteral("&Weight"), 9180, 1140, 840, 420);
    cmdEVIComments =
        NewButton(this, QStringLiteral("cmdEVIComments"), QStringLiteral("Co&mments"), 10050, 1140, 900, 420);
    cmdEVINotes = NewButton(this, QStringLiteral("cmdEVINotes"), QStringLiteral("&Notes"), 10980, 1140, 795, 420);
    connect(cmdEVIExit, &vb::CommandButton::Click, this, &frmEVI::cmdEVIExit_Click);
    connect(cmdEVIAdjWt, &vb::CommandButton::Click, this, &frmEVI::cmdEVIAdjWt_Click);
    connect(cmdEVIComments, &vb::CommandButton::Click, this, &frmEVI::cmdEVIComments_Click);
    connect(cmdEVINotes, &vb::CommandButton::Click, this, &frmEVI::cmdEVINotes_Click);

    // All five view panels share one rectangle and start hidden. eviControl shows only the active
    // one.
    for (int i = 0; i <= 4; ++i) {
        auto *p = pnlEVI.Add(i, new vb::Panel3D(this, QString()));
        vb::Move(p, 120, 1620, 11655, 5595);
        p->hide();
    }
}

void frmEVI::BuildBottom()
{
    pnlEVIBottom = new vb::Panel3D(this, QStringLiteral("pnlEVIBottom"));
    vb::Move(pnlEVIBottom, 120, 7275, 11655, 1140);
    chkEVIRoff = NewCheck(pnlEVIBottom, "chkEVIRoff", QStringLiteral("Round Off"), 120, 90, 1140, 255);
    chkEVIABC = NewCheck(pnlEVIBottom, "chkEVIABC", QStringLiteral("Show GRADE"), 1320, 90, 1500, 255);
    chkEVIMark = NewCheck(pnlEVIBottom, "chkEVIMark", QStringLiteral("Show Mark %"), 2880, 90, 1320, 255);
    chkEVIRank = NewCheck(pnlEVIBottom, "chkEVIRank", QStringLiteral("w/ Rank"), 4260, 90, 1020, 255);
    chkEVIMode = NewCheck(pnlEVIBottom, "chkEVIMode", QStringLiteral("Show Mode"), 5340, 90, 1200, 255);
    chkModePercent = NewCheck(pnlEVIBottom, "chkModePercent", QStringLiteral("Mode as %"), 6600, 90, 1200, 255);
    AfterMouseUp(chkEVIRoff, this, [this] { chkEVIRoff_MouseUp(); });
    AfterMouseUp(chkEVIABC, this, [this] { chkEVIABC_MouseUp(); });
    AfterMouseUp(chkEVIMark, this, [this] { chkEVIMark_MouseUp(); });
    AfterMouseUp(chkEVIRank, this, [this] { chkEVIRank_MouseUp(); });
    AfterMouseUp(chkEVIMode, this, [this] { chkEVIMode_MouseUp(); });
    AfterMouseUp(chkModePercent, this, [this] { chkModePercent_MouseUp(); });

    lblCalcMeth = NewLabel(pnlEVIBottom, "lblCalcMeth", QStringLiteral("Calc. Method:"), 120, 480, 1140, 255);
    lblEvalMode = NewLabel(pnlEVIBottom, "lblEvalMode", QString(), 1320, 480, 4680, 255);
    vb::SetFontBold(lblEvalMode, true);
    lblAvgAge = NewLabel(pnlEVIBottom, "lblAvgAge", QString(), 6060, 420, 1500, 555);
    // The average age stays hidden until Form_Load finds an average.
    lblAvgAge->hide();

    lblAttend = NewLabel(pnlEVIBottom, "lblAttend", QStringLiteral("Attendance"), 7860, 90, 1500, 255);
    vb::SetFontBold(lblAttend, true);
    lblEVIAbsent = NewLabel(pnlEVIBottom, "lblEVIAbsent", QStringLiteral("Absent:"), 7860, 420, 1320, 255);
    lblEVIAbsentVal = NewLabel(pnlEVIBottom, "lblEVIAbsentVal", QString(), 9240, 420, 720, 255);
    lblEVILate = NewLabel(pnlEVIBottom, "lblEVILate", QStringLiteral("Late:"), 7860, 750, 1320, 255);
    lblEVILateVal = NewLabel(pnlEVIBottom, "lblEVILateVal", QString(), 9240, 750, 720, 255);
    for (vb::Label *l : {lblEVIAbsent, lblEVILate})
        l->SetAlignment(1);
    for (int i = 0; i <= 2; ++i) {
        auto *o = optATTRep.Add(i, new vb::OptionButton(pnlEVIBottom, QString()));
        // The three attendance options stack 210 twips apart, at 360, 570 and 780. They are
        // created hidden.
        vb::Move(o, 7860, 360 + 210 * i, 1815, 195);
        AfterMouseUp(o, this, [this, i] { optATTRep_MouseUp(i); });
        o->hide();
    }
    lblEVIAge = NewLabel(pnlEVIBottom, "lblEVIAge", QStringLiteral("Age:"), 10080, 90, 1440, 255);
    vb::SetFontBold(lblEVIAge, true);
    NewLabel(pnlEVIBottom, "lblEVIAgeY", QStringLiteral("Years:"), 10080, 420, 720, 255);
    lblEVIAgeYVal = NewLabel(pnlEVIBottom, "lblEVIAgeYVal", QString(), 10860, 420, 660, 255);
    NewLabel(pnlEVIBottom, "lblEVIAgeMth", QStringLiteral("Months:"), 10080, 750, 720, 255);
    lblEVIAgeMthVal = NewLabel(pnlEVIBottom, "lblEVIAgeMthVal", QString(), 10860, 750, 660, 255);
}

void frmEVI::BuildTrendsView()
{
    // The trends graph fills the left of view panel 2, and its list sits to the right.
    PegoEVITrends = new vb::PegoLite(pnlEVI(2));
    PegoEVITrends->setObjectName(QStringLiteral("PegoEVITrends"));
    vb::Move(PegoEVITrends, 120, 240, 8400, 5175);
    lstEVITrends = new vb::ListBox(pnlEVI(2), QStringLiteral("lstEVITrends"));
    vb::Move(lstEVITrends, 8640, 240, 2895, 5175);
    AfterMouseUp(lstEVITrends, this, [this] { lstEVITrends_MouseUp(); });
}

void frmEVI::BuildModeView()
{
    // The mode graph takes most of view panel 4, above the note about bracketed limits.
    PegoEVI_Mode = new vb::PegoLite(pnlEVI(4));
    PegoEVI_Mode->setObjectName(QStringLiteral("PegoEVI_Mode"));
    vb::Move(PegoEVI_Mode, 120, 240, 11415, 4860);
    lblModeLimit = NewLabel(pnlEVI(4), "lblModeLimit",
                            QStringLiteral("Bracketed number is that level's lower limit (%). The Mode is the "
                                           "tallest bar."),
                            120, 5160, 11415, 255);
}

// ------------------------------------------------------------------ loading

void frmEVI::Form_Load()
{
    SetSizeTwips(12000, 9000);
    SetCaption(ProgramTitle + QStringLiteral(" - STUDENT REPORT - ") + ClassHeading + QStringLiteral(" - ") +
               CurrentSetDescription);

    // Captions from the teacher's words.
    const QString singular = CategoryWordForm(0);
    const QString plural = CategoryWordForm(1);
    lblEVITerm->SetCaption(BlockHeading + QStringLiteral(":"));
    c3dEVIHC(6)->SetCaption(BlockHeading + QStringLiteral(" *"));
    lblEVICat->SetCaption(singular + QStringLiteral(":"));
    c3dEVIHC(7)->SetCaption(singular + QStringLiteral(" *"));
    c3dEVIHC(12)->SetCaption(CategoryWordForm(2) + QStringLiteral(" Analysis"));
    c3dEVIHC(26)->SetCaption(singular + QStringLiteral(" Summary (mark only)"));
    c3dEVIHC(27)->SetCaption(QStringLiteral("Modal Results in ") + plural + QStringLiteral("  (Applies to ") + singular +
                             QStringLiteral(" only.)"));
    cmdEVI(1)->SetCaption(plural);
    // A set description of 15 characters or more is replaced by its short code, so the weight
    // heading stays short.
    c3dEVIHC(9)->SetCaption(QStringLiteral("Weight (% of ") +
                            (CurrentSetDescription.size() < 15 ? CurrentSetDescription : CurrentSetShortCode) +
                            QStringLiteral(")"));

    // A ReportFormat outside 0..2 is treated as 0.
    EviResultFormat = ReportFormat >= 0 && ReportFormat <= 2 ? ReportFormat : int16_t(0);
    lblEVIAvg100Val->SetCaption(QString());
    lblEVISuggGradeVal->SetCaption(QString());
    // CalcMethodName leaves its text in CalcMethodCaption, which is read on the next line.
    CalcMethodName(CalcMethod, WeightingMethod);
    lblEvalMode->SetCaption(CalcMethodCaption);
    vb::SetTop(grdEVICatAnal, 240);
    vb::SetTop(grdEVIMarks, 240);

    EdlineSettingsLoaded = 0;
    ShowMarkPercent = StudentReportHeadingOptions[0] != 0 ? 1 : 0;
    EviCategoryOptionMemory[0] = StudentReportOptions[4];
    EviCategoryOptionMemory[1] = StudentReportOptions[12];
    EviCategoryOptionMemory[2] = StudentReportOptions[13];

    // E-mail choices. The password is shown masked and lives only in memory and the secret store.
    SelectOption(optEmailCC, EmailReportCc >= 0 && EmailReportCc <= 2 ? EmailReportCc : 0);
    SelectOption(opteviEmailTo, EmailReportTo >= 0 && EmailReportTo <= 1 ? EmailReportTo : 0);
    SelectOption(optEmailFormat, EmailReportFormat >= 0 && EmailReportFormat <= 2 ? EmailReportFormat : 0);
    // The password row appears only when EsmtpAuthType is above 0. Otherwise the box is emptied,
    // so no password stays in it.
    const bool esmtp = EsmtpAuthType > 0;
    lblESMTP_PW->setVisible(esmtp);
    txtESMTP_EVI_Password->setVisible(esmtp);
    txtESMTP_EVI_Password->SetText(esmtp ? EsmtpPassword : QString());

    // Skills are loaded only when not yet loaded. If loading leaves SkillsLoaded at 0, the skills
    // option is disabled.
    if (SkillsLoaded == 0)
        LoadLearningSkills();
    c3dEVIHC(30)->setEnabled(SkillsLoaded != 0);

    chkEVIMark->SetValue(ShowMarkPercent);
    // The rank is offered only with the mark percent shown. Otherwise it is cleared and locked.
    if (ShowMarkPercent == 1) {
        chkEVIRank->SetValue(StudentReportWithRank != 0 ? 1 : 0);
        chkEVIRank->setEnabled(true);
    } else {
        chkEVIRank->SetValue(0);
        chkEVIRank->setEnabled(false);
    }

    chkEVIABC->SetCaption(QStringLiteral("Show ") + ReportLevelCaption);
    c3dEVIHC(11)->SetCaption(ReportLevelCaption);
    c3dHCHead(4)->SetCaption(ReportLevelCaption + QStringLiteral(" *"));
    optEVI_CAFormat(1)->SetCaption(ReportLevelCaption);
    chkModePercent->SetValue(ShowModeAsPercent == 1 ? 1 : 0);
    lblEVISuggGradeVal->setToolTip(QStringLiteral(" Double click to adjust calculated ") + ReportLevelCaption +
                                   QStringLiteral(". "));

    // With attendance loaded, the three report choices are captioned from the school's terms.
    // Without it, AttendanceDisplay is forced to counts (0).
    if (AttendanceLoaded == 1) {
        const QString absent = AbsentDescriptions[0];
        const QString late = LateDescriptions[0];
        optATTRep(0)->SetCaption(absent + u'/' + late);
        optATTRep(1)->SetCaption(QStringLiteral("% ") + absent + u'/' + late);
        optATTRep(2)->SetCaption(QStringLiteral("% ") + PresentTerm + u'/' + late);
        SelectOption(optATTRep, AttendanceDisplay >= 0 && AttendanceDisplay <= 2 ? AttendanceDisplay : 0);
        lblAttend->setToolTip(QStringLiteral(" Click to change attendance reporting. "));
    } else {
        AttendanceDisplay = 0;
        lblAttend->setToolTip(QString());
    }
    // The options are hidden in both cases. With attendance loaded, the tooltip on lblAttend
    // invites a click to change the reporting.
    for (int i = 0; i <= 2; ++i)
        optATTRep(i)->hide();

    ClassAverageAge(CurrentMarkSet);
    // An AverageAgeYears of 0 is taken as no age data: the ages read "n/a" and the age option is
    // cleared and disabled.
    if (AverageAgeYears != 0) {
        for (vb::Label *l : {lblEVIAgeYVal, lblEVIAgeMthVal}) {
            l->SetCaption(QString());
            vb::SetFontBold(l, true);
            l->setEnabled(true);
        }
        // For example, 12 years and 3.46 months read "Average:" followed by "12y 3.5m" on the next
        // line.
        lblAvgAge->SetCaption(QStringLiteral("Average:\n") + QString::number(AverageAgeYears) + QStringLiteral("y ") +
                              vb::Format(AverageAgeMonths, QStringLiteral("#0.0")) + QStringLiteral("m"));
        lblAvgAge->show();
        c3dEVIHC(20)->setEnabled(true);
    } else {
        for (vb::Label *l : {lblEVIAgeYVal, lblEVIAgeMthVal}) {
            l->SetCaption(QStringLiteral("n/a"));
            vb::SetFontBold(l, false);
            l->setEnabled(false);
        }
        lblAvgAge->hide();
        c3dEVIHC(20)->SetValue(0);
        c3dEVIHC(20)->setEnabled(false);
    }

    // Print view: the six outputs share one place; only the printout button shows. The print
    // button follows the report type (ShowReportRange).
    vb::Move(lblEVIPrint, 240, 120, 7095, 255);
    vb::Move(lblPage1, 9480, 120, 1935, 255);
    lblEVIPrint->show();
    lblPage1->show();
    // All six output buttons take the same place and size. Only the printout button shows, and the
    // others are enabled so they work as soon as they are shown.
    for (vb::CommandButton *b : {cmdEVIHC, cmdTW, cmdSConnects, cmdEmail, cmdEdline, cmdHTML_EVI}) {
        QFont f = b->font();
        f.setPointSizeF(14);
        b->setFont(f);
        vb::Move(b, 5640, 4980, 5775, 495);
        b->setVisible(b == cmdEVIHC);
        if (b != cmdEVIHC)
            b->setEnabled(true);
    }

    // Category view.
    pegoEVI_CatTrends->hide();
    grdeviCatEnt->hide();
    SelectOption(optCatExtra, 1);
    SelectOption(optHCOne_Seq, 0);
    grdEVIMarks->hide();
    PegoEVI_Cat->hide();
    lblEVISuggGradeVal->hide();
    lblEVIModeVal->hide();

    // EviLastView bounds every loop and check over the five views.
    EviLastView = 4;
    for (int i = 0; i <= EviLastView; ++i) {
        pnlEVI(i)->SetCaption(QString());
        pnlEVI(i)->hide();
    }

    // Pop-ups over the views.
    const int centre = 120 + (11655 - 4095) / 2;
    vb::Move(p3dNMZ, centre, 2040, 4095, 2295);
    vb::Move(p3dATTDetails, centre - 240, 2040 - 240, 4095, 2295);
    vb::Move(p3dCalcMarkPop, centre, 2040, 4095, 2535);
    vb::Move(pnlEVIOVR, 120 + (11655 - 5895) / 2, 2040, 5895, 3735);
    HidePopups();
    pnlEVIOVR->hide();
    ResultsAdjusted = 0;

    lblEVIAvg100Val->setToolTip(QStringLiteral(" Double click to adjust calculated mark. "));
    lblEVIModeVal->setToolTip(QStringLiteral(" Double click to adjust calculated mode. "));
    for (vb::Label *l : {lblSelected, lblEvalMode, lblCalcMeth}) {
        l->setToolTip(QStringLiteral(" Double click to change method. "));
        l->setCursor(Qt::PointingHandCursor);
    }
    p3dATTDetails->optATTDetails(0)->SetCaption(AbsentDescriptions[0]);
    p3dATTDetails->optATTDetails(1)->SetCaption(LateDescriptions[0]);

    LoadStudentLists();
    // The report range starts as 0 to 50.
    txtRange(1)->SetText(QStringLiteral("50"));
    txtRange(0)->SetText(QStringLiteral("0"));

    cboEVIHCTitle->Clear();
    for (const char *t : {"STUDENT REPORT", "INTERIM REPORT", "AT RISK REPORT", "SPECIAL REPORT", "FINAL REPORT",
                          "QUARTER REPORT", "TERM REPORT", "MID-TERM REPORT", "PROGRESS REPORT", "SEMESTER REPORT",
                          "MONTHLY REPORT", "JANUARY REPORT", "FEBRUARY REPORT", "MARCH REPORT", "APRIL REPORT",
                          "MAY REPORT", "JUNE REPORT", "JULY REPORT", "AUGUST REPORT", "SEPTEMBER REPORT",
                          "OCTOBER REPORT", "NOVEMBER REPORT", "DECEMBER REPORT"})
        cboEVIHCTitle->AddItem(QString::fromLatin1(t));
    cboEVIHCTitle->SetText(StudentReportTitle);
    // The title is also kept in the combo's Tag property, next to its text.
    cboEVIHCTitle->setProperty("Tag", StudentReportTitle);

    const QString notice = QStringLiteral(" is a trade mark of its owner. Users are solely responsible for the accuracy, "
                                          "subject matter and content of what they post, and must comply with the "
                                          "policies of their Board or District.");
    lblTWNotice->SetCaption(QStringLiteral("TeacherWeb") + notice);
    lblSCNotice->SetCaption(QStringLiteral("SchoolConnects") + notice);
    lblEdlNotice->SetCaption(QStringLiteral("Edline") + notice);
    tabEVIPrint->SetTab(0);

    // File naming of the HTML reports.
    const QString master = CurrentMarkSet >= 0 && CurrentMarkSet < MarkSetStride
                               ? CourseCodes[CurrentMarkSet * StudentStride]
                               : QString();
    // With a master code, individual codes are switched on and the course box shows the master.
    if (!master.isEmpty()) {
        HtmlUseIndividualCodes = 1;
        chkHTML_IndividualCodes->setEnabled(true);
        txtHTML_Course->SetText(master);
    } else {
        HtmlUseIndividualCodes = 0;
        chkHTML_IndividualCodes->setEnabled(false);
        // Without a master, the course comes from ImportCondition3 or else from a course code of 2
        // or more characters, in capitals. If neither is available, the box keeps its text.
        if (!ImportCondition3.isEmpty())
            txtHTML_Course->SetText(vb::UCase(ImportCondition3));
        else if (MarkSetCourseCode.size() >= 2)
            txtHTML_Course->SetText(vb::UCase(MarkSetCourseCode));
    }
    // The colouring is the same as ColourHtmlCourseBox: light yellow while empty, white otherwise.
    vb::SetBackColor(txtHTML_Course, txtHTML_Course->Text().isEmpty() ? vb::RGB(255, 255, 128) : vb::RGB(255, 255, 255));
    chkHTML_IndividualCodes->SetValue(HtmlUseIndividualCodes != 0 ? 1 : 0);
    txtHTML_School->SetText(HtmlSchoolId);
    txtHTML_File_Sep1->SetText(HtmlFileSep1);
    txtHTML_File_Sep2->SetText(HtmlFileSep2);
    cboHTML_FileNameOrder->Clear();
    // Eight name orders are listed, so an item's index is the HtmlFileNameOrder value 0..7 that
    // OrderClick accepts.
    for (const char *t : {"Student# + Sep1 + Course", "Course + Sep1 + Student#",
                          "School + Sep1 + Student# + Sep2 + Course", "School + Sep1 + Course + Sep2 + Student#",
                          "Student# + Sep1 + Course + Sep2 + School", "Course + Sep1 + Student# + Sep2 + School",
                          "Student# + Sep1 + School + Sep2 + Course", "Course + Sep1 + School + Sep2 + Student#"})
        cboHTML_FileNameOrder->AddItem(QString::fromLatin1(t));
    cboSC_Subj->Clear();
    // SubjectNames is read from 1, so list index i-1 holds subject i.
    for (int i = 1; i <= SubjectNameCount; ++i)
        cboSC_Subj->AddItem(SubjectNames[i]);
    if (cboSC_Subj->ListCount() > 0)
        cboSC_Subj->SetListIndex(0);

    // The zero-mark word is trimmed once and reused in every caption that names it.
    const QString zero = vb::Trim(ZeroMarkText);
    lblEVI_NMZ->SetCaption(zero + QStringLiteral(":"));
    p3dNMZ->optNMZShow(1)->SetCaption(zero);
    c3dEVIHC(13)->SetCaption(QStringLiteral("[") + zero + QStringLiteral("] Entry list. "));
    c3dEVIHC(21)->SetCaption(QStringLiteral("with [") + zero + QStringLiteral("] entry count."));

    cboEVISort->Clear();
    for (const QString &c : kSortCaptions)
        cboEVISort->AddItem(c);
    // A sort order outside 0..5 is reset to 0 and stored, so the combo and options always get a
    // valid index.
    if (StudentReportSortOrder < 0 || StudentReportSortOrder > 5)
        StudentReportSortOrder = 0;
    cboEVISort->SetListIndex(StudentReportSortOrder);
    SelectOption(optEVISort, StudentReportSortOrder);

    CurrentCommentSet = 0;
    EviLinesPerPage = 50;
    EVI_ApplyReportOptions();

    // Format 1 shows the grade instead of the mode. Format 2 shows the mode alone, turns off the
    // grade and mark percent, and opens on the mode view (4).
    if (EviResultFormat == 1) {
        chkEVIABC->SetValue(1);
        chkEVIMode->SetValue(0);
        c3dHCHead(4)->SetValue(1);
        c3dHCHead(5)->SetValue(0);
    } else if (EviResultFormat == 2) {
        chkEVIMode->SetValue(1);
        chkEVIABC->SetValue(0);
        chkEVIMark->SetValue(0);
        c3dHCHead(4)->SetValue(0);
        c3dHCHead(6)->SetValue(0);
        c3dHCHead(5)->SetValue(1);
        ShowMarkPercent = 0;
        ActiveEvaluationView = 4;
    }
}

void frmEVI::LoadStudentLists()
{
    cboEVIClass->Clear();
    cboEVISeq(0)->Clear();
    cboEVISeq(1)->Clear();
    lstEVISelect->Clear();
    // Positions run from 1 to SetStudentCount, so item i-1 of every list is position i.
    for (int i = 1; i <= SetStudentCount; ++i) {
        const int16_t s = StudentOrder[i];
        // "##" with the extra blanks lines up numbers: position 7 gives "  7. ".
        const QString position =
            (i < 10 ? QStringLiteral("  ") : QString()) + vb::Format(i, QStringLiteral("##")) + QStringLiteral(". ");
        const QString name = StudentLastNames[s] + QStringLiteral(", ") + StudentFirstNames[s];
        cboEVIClass->AddItem(position + name);
        // A name over 17 characters is shortened to the last name and first initial for the
        // narrower lists. For example, a 12-letter last name and an 8-letter first name (22
        // characters) become the last name, ", " and one letter.
        const QString shortName = name.size() > 17 ? StudentLastNames[s] + QStringLiteral(", ") +
                                                         StudentFirstNames[s].left(1)
                                                   : name;
        cboEVISeq(0)->AddItem(position + shortName);
        cboEVISeq(1)->AddItem(position + shortName);
        lstEVISelect->AddItem(position + shortName);
    }
}

// ------------------------------------------------------------------ activation

void frmEVI::Form_Activate()
{
    // Coming back from the printer choice rebuilds nothing, so the view keeps what was picked in
    // it.
    if (m_printerChoice.BackFromChoice())
        return;
    HidePopups();
    pnlEVIOVR->hide();
    for (int i = 0; i <= EviLastView; ++i)
        pnlEVI(i)->hide();
    SelectOption(optEVI_CAFormat, EviResultFormat);
    // FormReady stays 0 while the window is rebuilt. eviUpdate sets it again.
    FormReady = 0;
    grdEVIMarks->hide();

    // Class orders and category weights are rebuilt on every activation, before the grids and
    // lists that use them.
    BuildClassListOrders(CurrentMarkSet);
    CheckCategoryWeights();
    // The weighting method is clamped to 0..2 before it indexes the names.
    lblEvalMode->SetCaption(WeightingNamesLocal[std::clamp<int>(WeightingMethod, 0, 2)]);

    // The raw weight column exists only under entry weighting.
    if (WeightingMethod == 0) {
        c3dEVIHC(8)->show();
    } else {
        c3dEVIHC(8)->SetValue(0);
        c3dEVIHC(8)->hide();
    }

    if (AttendanceLoaded == 1) {
        for (vb::Label *l : {lblEVIAbsentVal, lblEVILateVal}) {
            l->SetCaption(QString());
            vb::SetFontBold(l, true);
            l->setEnabled(true);
        }
        c3dEVIHC(14)->setEnabled(true);
        // The attendance code lists are built only when attendance is loaded.
        BuildAttendanceCodeLists();
    } else {
        for (vb::Label *l : {lblEVIAbsentVal, lblEVILateVal}) {
            l->SetCaption(QStringLiteral("n/a"));
            vb::SetFontBold(l, false);
            l->unsetCursor();
            l->setEnabled(false);
        }
        c3dEVIHC(14)->SetValue(0);
        c3dEVIHC(14)->setEnabled(false);
    }

    chkEVIRoff->SetValue(RoundOff == 1 ? 1 : 0);
    // Both formats are five characters wide, "##0" with two trailing blanks and "##0.0", so
    // columns keep their width when rounding is toggled.
    EviNumberFormat = RoundOff == 1 ? QStringLiteral("##0  ") : QStringLiteral("##0.0");

    SetupEntriesGrid();
    FillTermList();
    BuildCategoryList();
    // RecalculateSelection runs after the term and category lists are set up. It yields the
    // SelectedEntryCount checked next.
    RecalculateSelection();

    // A selection without counted entries (or a set without students) shows nothing.
    if (SelectedEntryCount < 1 || SetStudentCount < 1) {
        // The window is hidden and nothing else is filled.
        Hide();
        return;
    }

    cboSC_Entry->Clear();
    // "OVERALL MARK" takes index 0, so item k is the k-th counted entry, shown with its number by
    // "####. ".
    cboSC_Entry->AddItem(QStringLiteral("OVERALL MARK"));
    for (int k = 1; k <= SelectedEntryCount; ++k) {
        const int e = EntryValid[k];
        cboSC_Entry->AddItem(vb::Format(e, QStringLiteral("####. ")) + EntryTitles[e]);
    }
    cboSC_Entry->SetListIndex(0);

    // A position outside the class list shows the first student.
    if (CurrentStudentPosition < 1 || CurrentStudentPosition > SetStudentCount)
        CurrentStudentPosition = 1;
    SelectStudent();
    cboEVIClass->SetListIndex(CurrentStudentPosition - 1);

    // An unknown view, or the category view while a single category is chosen, falls back to the
    // entries view (0).
    if (ActiveEvaluationView < 0 || ActiveEvaluationView > EviLastView || !kViewBuilt[ActiveEvaluationView] ||
        (ActiveEvaluationView == 1 && SelectedCategory != All))
        ActiveEvaluationView = 0;
    RefreshActiveView();
}

bool frmEVI::event(QEvent *e)
{
    // Losing activation closes the attendance-details and zero-mark pop-ups, so they are not left
    // open over other windows.
    if (e->type() == QEvent::WindowDeactivate) {
        p3dATTDetails->hide();
        p3dNMZ->hide();
    }
    return vb::Form::event(e);
}

void frmEVI::Form_Unload(int &Cancel)
{
    (void)Cancel;
    // Cancel is never set, so unloading always goes ahead after the options are written and saved.
    LeaveStudentReport();
}

// ------------------------------------------------------------------ views

void frmEVI::cmdEVI_Click(int index)
{
    // The pop-ups close even when the active view's button is clicked again. Nothing else happens
    // in that case.
    HidePopups();
    pnlEVIOVR->hide();
    if (index == ActiveEvaluationView || index < 0 || index > EviLastView || !kViewBuilt[index])
        return;
    ActiveEvaluationView = int16_t(index);
    RefreshActiveView();
}

// Fills the active view, then sets the controls around it. Filling the category grid already
// draws the chosen category's trends (or lists its entries), so the control pass does not draw
// them again: a student without data would otherwise be told twice that there is none.
void frmEVI::RefreshActiveView()
{
    eviUpdate();
    m_categoryExtrasDrawn = ActiveEvaluationView == 1;
    eviControl();
    m_categoryExtrasDrawn = false;
}

void frmEVI::eviUpdate()
{
    // FormReady is set before the fill, marking the window as built.
    FormReady = 1;
    switch (ActiveEvaluationView) {
    case 0:
        SelectOption(optEVISort, StudentReportSortOrder);
        FillEntriesGrid();
        break;
    case 1:
        FillCategoryAnalysisGrid();
        // Under entry weighting, column 4's heading gets the student's total category weight,
        // except in the mode format. A sum of 100 gives "Cat Wt." over "T=100".
        if (WeightingMethod == 0 && grdEVICatAnal->Cols() > 4) {
            QString heading = QStringLiteral("Cat Wt.");
            if (EviResultFormat != 2)
                heading += QStringLiteral("\nT=") + QString::number(CategoryWeightSums[EviStudent]);
            grdEVICatAnal->SetTextAt(0, 4, heading);
        }
        break;
    case 2:
        evi_Graph_Trends();
        break;
    case 4:
        evi_Graph_Mode();
        break;
    default:
        // The print view is prepared by the view switch.
        break;
    }
    HidePopups();

    // With a single category chosen, the category view's button is unbolded and disabled. The
    // category combo stays usable only outside that view and with CalcMethod 2 or less.
    if (SelectedCategory != All) {
        vb::SetFontBold(cmdEVI(1), false);
        cmdEVI(1)->setEnabled(false);
        cboEVICat->setEnabled(!(ActiveEvaluationView == 1 || CalcMethod > 2));
    } else if (ActiveEvaluationView == 1) {
        cboEVICat->setEnabled(false);
    } else {
        cmdEVI(1)->setEnabled(true);
        cboEVICat->setEnabled(CalcMethod <= 2);
    }
}

void frmEVI::eviControl()
{
    // Every other view is hidden and its button unbolded. The category button stays disabled while
    // a single category is chosen.
    for (int i = 0; i <= EviLastView; ++i) {
        if (i == ActiveEvaluationView)
            continue;
        pnlEVI(i)->hide();
        if (i == 1 && SelectedCategory != All)
            continue;
        cmdEVI(i)->setEnabled(kViewBuilt[i]);
        vb::SetFontBold(cmdEVI(i), false);
    }
    vb::SetFontBold(cmdEVI(ActiveEvaluationView), true);
    // Pending events are processed here, between setting the buttons and filling the captions.
    vb::DoEvents();

    // The result label shows with the mark percent on, or while it still holds its starting
    // caption.
    lblEVIAvg100Val->setVisible(ShowMarkPercent == 1 || lblEVIAvg100Val->text() == QLatin1String("Voidel"));

    switch (AttendanceDisplay) {
    case 1:
        lblEVIAbsent->SetCaption(QStringLiteral("% ") + AbsentDescriptions[0] + QStringLiteral(":"));
        lblEVILate->SetCaption(QStringLiteral("% ") + LateDescriptions[0] + QStringLiteral(":"));
        break;
    case 2:
        lblEVIAbsent->SetCaption(QStringLiteral("% ") + PresentTerm + QStringLiteral(":"));
        lblEVILate->SetCaption(QStringLiteral("% ") + LateDescriptions[0] + QStringLiteral(":"));
        break;
    default:
        lblEVIAbsent->SetCaption(AbsentDescriptions[0] + QStringLiteral(":"));
        lblEVILate->SetCaption(LateDescriptions[0] + QStringLiteral(":"));
        break;
    }

    switch (ActiveEvaluationView) {
    case 0:
    case 1:
    case 2:
        chkEVIMode->setEnabled(true);
        chkEVIABC->setEnabled(true);
        ShowGradeOrMode();
        // The category extras are drawn here only when the fill has not already drawn them, under
        // the choice in optCatExtra(2).
        if (ActiveEvaluationView == 1 && !m_categoryExtrasDrawn) {
            if (optCatExtra(2)->Value())
                FillCategoryEntriesGrid();
            else
                eviCatAnal_TGraph();
        }
        break;
    case 3: {
        // EviPrintViewReady stays 0 while the print view is rebuilt and becomes 1 at the end.
        EviPrintViewReady = 0;
        // With no comment set chosen, the comment index of the class file is loaded first.
        if (CurrentCommentSet == 0)
            LoadCommentIndex(SetFileBase);
        cboComments->Clear();
        chkEVIMode->setEnabled(true);
        chkEVIABC->setEnabled(true);
        ShowGradeOrMode();
        if (CurrentCommentSet != 0 && CommentSetCount != 0) {
            for (int i = 1; i <= CommentSetCount; ++i)
                cboComments->AddItem(CommentSetTitles[i]);
            // CurrentCommentSet counts from 1, so set n is item n-1.
            cboComments->SetListIndex(CurrentCommentSet - 1);
            cboComments->setEnabled(true);
            c3dEVIHC(17)->setEnabled(true);
            optComment(0)->setEnabled(true);
            optComment(2)->setEnabled(true);
        } else {
            // Without comment sets, the list shows a disabled "None" and the comment choice goes
            // back to its first option.
            cboComments->AddItem(QStringLiteral("None"));
            cboComments->SetListIndex(0);
            cboComments->setEnabled(false);
            SelectOption(optComment, 0);
            optComment(2)->setEnabled(false);
        }
        cboEVISort->SetListIndex(StudentReportSortOrder);
        CountSummaryLines();
        FitLastEntries();
        // With a single entry, the last-entries choice is forced to its first option and the
        // second is locked.
        if (SelectedEntryCount == 1) {
            SelectOption(optLastX, 0);
            optLastX(1)->setEnabled(false);
        } else {
            optLastX(1)->setEnabled(true);
        }
        if (cboEVISeq(0)->ListCount() > 0) {
            // The default range runs from the first student to the last.
            cboEVISeq(0)->SetListIndex(0);
            cboEVISeq(1)->SetListIndex(cboEVIClass->ListCount() - 1);
        }
        ShowReportRange();
        // ScanSettings leaves its text in MessageText, so each result is copied to its labels
        // before the next call overwrites it. Call 0 serves e-mail and HTML, and call 1 serves
        // Edline.
        ScanSettings(0);
        lblEmailCS->SetCaption(MessageText);
        lblHTML_CS->SetCaption(MessageText);
        ScanSettings(1);
        lbledlCurrentSettings->SetCaption(MessageText);
        imgEVIHCIcon->hide();
        PlanReportPages();
        lblPage1->show();
        EviPrintViewReady = 1;
        break;
    }
    case 4:
        // The mode view locks the grade and mode boxes and shows the mode in place of the grade.
        chkEVIMode->setEnabled(false);
        chkEVIABC->setEnabled(false);
        lblEVISuggGradeVal->hide();
        lblMode->show();
        lblEVIModeVal->show();
        break;
    default:
        break;
    }
    // The active panel is shown last, after its controls are set.
    pnlEVI(ActiveEvaluationView)->show();
}

// ------------------------------------------------------------------ commands

void frmEVI::LeaveStudentReport()
{
    // The options on screen are read into the settings first, so the saves below include them.
    EVI_ReadReportOptions();
    // A password typed here and not yet taken is taken as leaving its box takes it.
    if (txtESMTP_EVI_Password->isVisible() && vb::Trim(txtESMTP_EVI_Password->Text()) != EsmtpPassword)
        txtESMTP_EVI_Password_LostFocus();
    // Each configuration is written only when it is marked changed.
    if (UserConfigChanged > 0)
        SaveUserConfig();
    if (ProgramConfigChanged > 0)
        SaveProgramConfig();
}

void frmEVI::OpenModal(const QString &window)
{
    // The pop-ups close before another window opens over this one.
    HidePopups();
    ShowWindowNamed(window);
}

void frmEVI::cmdEVIExit_Click()
{
    vb::DoEvents();
    LeaveStudentReport();
    // NextAction is reset and the window hides. The main window is shown again only when
    // ScreenCode is 2.
    NextAction = 0;
    Hide();
    if (ScreenCode == 2) {
        if (vb::Form *main = vb::FindForm(QStringLiteral("frmMain")))
            main->Show();
    }
}

void frmEVI::cmdEVIAdjWt_Click()
{
    // The options are written before the weights window opens.
    LeaveStudentReport();
    OpenModal(QStringLiteral("frmWTA"));
}

void frmEVI::cmdEVIComments_Click()
{
    CommentScreenMode = 2;
    OpenModal(QStringLiteral("frmERC"));
}

void frmEVI::cmdEVINotes_Click()
{
    LeaveStudentReport();
    // The notes window takes the student shown here.
    CurrentStudentPos = CurrentStudentPosition;
    OpenModal(QStringLiteral("frmKidNotes"));
}

void frmEVI::cmdEVISelectPrinter_Click()
{
    WorkIndex = 0;
    // Choosing a printer is no return from another window: the view keeps what is picked in it.
    m_printerChoice.Show([this] { OpenModal(QStringLiteral("frmSelectPrinter")); });
}

// ------------------------------------------------------------------ bottom strip

void frmEVI::chkEVIRoff_MouseUp()
{
    // Toggling round-off switches the number format, redraws the student's results and refills the
    // active view.
    RoundOff = chkEVIRoff->Value() == 1 ? 1 : 0;
    EviNumberFormat = RoundOff == 1 ? QStringLiteral("##0  ") : QStringLiteral("##0.0");
    ShowStudentResults();
    eviUpdate();
}

void frmEVI::chkEVIABC_MouseUp()
{
    // Grade and mode are exclusive: ticking one clears the other.
    chkEVIMode->SetValue(0);
    ShowGradeOrMode();
    eviUpdate();
}

void frmEVI::chkEVIMode_MouseUp()
{
    chkEVIABC->SetValue(0);
    ShowGradeOrMode();
}

void frmEVI::chkEVIMark_MouseUp()
{
    // The choice is mirrored into heading option 0 and the user configuration is marked changed.
    // The rank is offered only with the mark percent on.
    ShowMarkPercent = chkEVIMark->Value() == 1 ? 1 : 0;
    lblSelected->setVisible(ShowMarkPercent == 1);
    lblEVIAvg100Val->setVisible(ShowMarkPercent == 1);
    if (ShowMarkPercent == 1) {
        chkEVIRank->setEnabled(true);
        chkEVIRank->SetValue(StudentReportWithRank != 0 ? 1 : 0);
    } else {
        chkEVIRank->SetValue(0);
        chkEVIRank->setEnabled(false);
    }
    StudentReportHeadingOptions[0] = ShowMarkPercent;
    UserConfigChanged = 1;
    eviUpdate();
}

void frmEVI::chkEVIRank_MouseUp()
{
    UserConfigChanged = 1;
    StudentReportWithRank = chkEVIRank->Value() == 1 ? 1 : 0;
    if (StudentReportWithRank == 1) {
        // With the rank on, the caption gives the student's rank among EviRankedCount. Without it,
        // the caption shows the method line and the Mark% heading caption is restored.
        lblSelected->SetCaption(QZ07_98::eviRankMsg(StudentRanks[EviStudent], EviRankedCount));
    } else {
        lblSelected->SetCaption(MethodLine());
        c3dHCHead(6)->SetCaption(QStringLiteral("Mark%"));
    }
    // The caption shows only while the mark percent is shown.
    lblSelected->setVisible(ShowMarkPercent == 1);
}

void frmEVI::chkModePercent_MouseUp()
{
    ShowModeAsPercent = chkModePercent->Value() == 1 ? 1 : 0;
    ShowStudentResults();
    eviUpdate();
}

// The format follows round-off: 73.46 gives "73.5" under "##0.0" and "73" with two trailing blanks
// under "##0  ".
QString frmEVI::FormatResult(float value) const { return vb::Format(value, EviNumberFormat); }

} // namespace QZ07_98
