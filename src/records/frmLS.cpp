// The learning-skills window's frame: its controls, the opening, the page switching and Back.
#include "records/frmLS.h"

#include "core/class_orders.h"
#include "core/class_tables.h"
#include "core/loaned_skills.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "ui/control_helpers.h"
#include "platform/help.h"
#include "platform/runtime.h"

#include <QApplication>
#include <QStyle>

namespace QZ07_98 {

namespace {

// These are twips: all five pnlLS page panels are placed at this same spot, one over another, and
// only the current page's panel is shown.
constexpr int PageLeft = 120, PageTop = 1620, PageWidth = 11655, PageHeight = 6165;

} // namespace

int SkillLevelIndex(int skill, int student)
{
    // The levels sit in one flat array: the group picks a block, the skill a row within it, the
    // student a place in that row. For group 0, skill 2, student 5 the index is 2 * StudentStride
    // + 5.
    return ActiveSkillGroup * SkillGroupStride + skill * StudentStride + student;
}

QString SkillLevelCode(int level)
{
    // Level 0 up to the group's count, inclusive, has a code. Each group owns 14 codes, so group
    // 1, level 3 reads entry 17.
    if (level < 0 || level > SkillLevelCounts[ActiveSkillGroup])
        return QString();
    return SkillLevelCodes[ActiveSkillGroup * 14 + level];
}

frmLS::frmLS() : vb::Form(QStringLiteral("frmLS"))
{
    vb::SetHelpPlace(this, QStringLiteral("records.html"), QStringLiteral("learning-skills"));
    // BuildFrame must run first, because it creates the pnlLS panels that the page builders put
    // their controls on (BuildPrintPage takes pnlLS(4)).
    BuildFrame();
    BuildSummaryPage();
    BuildSkillPage();
    BuildStudentPage();
    BuildSetupPage();
    BuildPrintPage();
}

void frmLS::BuildFrame()
{
    pnlLSTop = new vb::Panel3D(this, QStringLiteral("pnlLSTop"));
    pnlLSTop->SetAlignment(0);
    vb::Move(pnlLSTop, 120, 120, PageWidth, 555);
    vb::SetFontBold(pnlLSTop, true);
    vb::SetFontSize(pnlLSTop, 12);

    const struct {
        const char *caption;
        int width;
    } buttons[] = {{"&Summary", 1500}, {"Individual &Learning Skills", 2700}, {"&Individual Students", 2100},
                   {"S&etup", 1500}, {"&Print", 1500}};
    // The buttons run left to right with 60-twip gaps. Their left edges come out at 120, 1680,
    // 4440, 6600 and 8160.
    int left = 120;
    for (int i = 0; i <= 4; ++i) {
        auto *b = cmdLS.Add(i, new vb::CommandButton(this, QString(), QString::fromUtf8(buttons[i].caption)));
        vb::Move(b, left, 900, buttons[i].width, 495);
        left += buttons[i].width + 60;
        // Capturing i lets one handler serve the whole button array, and the index doubles as the
        // page number.
        connect(b, &vb::CommandButton::Click, this, [this, i] { cmdLS_Click(i); });
    }
    cmdLSExit = new vb::CommandButton(this, QStringLiteral("cmdLSExit"), QStringLiteral("< &Back"));
    // Back's right edge lines up with the pages' right edge: 120 + 11655 - 1500 puts its left at
    // 10275.
    vb::Move(cmdLSExit, PageLeft + PageWidth - 1500, 900, 1500, 495);
    connect(cmdLSExit, &vb::CommandButton::Click, this, &frmLS::cmdLSExit_Click);
    CMDialog1 = new vb::CommonDialog(this, QStringLiteral("CMDialog1"));

    for (int i = 0; i <= 4; ++i) {
        auto *p = pnlLS.Add(i, new vb::Panel3D(this, QString()));
        p->SetAlignment(0);
        vb::Move(p, PageLeft, PageTop, PageWidth, PageHeight);
        // Every page starts hidden, and LSControl shows only the one chosen.
        p->hide();
    }
}

void frmLS::BuildPrintPage()
{
    QWidget *page = pnlLS(4);
    fraLS_HCName = new vb::Frame(page, QStringLiteral("fraLS_HCName"), QStringLiteral("Identify Students using "));
    vb::Move(fraLS_HCName, 3600, 900, 3000, 1500);
    const char *names[] = {"Real Name", "Code Name", "Student Number"};
    for (int i = 0; i <= 2; ++i) {
        auto *o = optLS_HCName.Add(i, new vb::OptionButton(fraLS_HCName, QString(), QString::fromUtf8(names[i])));
        vb::Move(o, 240, 330 + i * 360, 2600, 300);
    }
    optLS_HCName(0)->SetValue(true);
    cmdLS_Print = new vb::CommandButton(page, QStringLiteral("cmdLS_Print"), QStringLiteral("Print"));
    vb::Move(cmdLS_Print, 3600, 2700, 3000, 540);
    connect(cmdLS_Print, &vb::CommandButton::Click, this, &frmLS::cmdLS_Print_Click);
}

void frmLS::Form_Load()
{
    SetFixedSizeTwips(12000, 9000);
    SetCaption(ProgramTitle + QStringLiteral(" - ") + vb::UCase(SkillsTitle) + QStringLiteral(" - ") + ClassHeading);
    pnlLSTop->SetCaption(QStringLiteral(" ") + ClassHeading);
    cmdLS(1)->SetCaption(QStringLiteral("Individual ") + SkillsTitle);

    // The levels are read once per opened class; a class without them opens on the setup page.
    if (SkillsLoaded == 0)
        LoadLearningSkills();
    const bool loaded = SkillsLoaded == 1;
    // The warning shows only when the levels loaded (SkillsLoaded 1). Any other value sends the
    // window to the setup page.
    imgWarning->setVisible(loaded);
    lblWarning->setVisible(loaded);
    if (!loaded)
        LearningSkillsPage = 3;

    // Until m_building is cleared, the events fired by SetValue, Clear, AddItem and SetText below
    // do nothing.
    m_building = true;
    for (int i = 0; i <= 4; ++i)
        pnlLS(i)->hide();
    optLS_Scheme(ActiveSkillGroup)->SetValue(true);
    optLSGridInput(SkillsInputMode == 1 ? 1 : 0)->SetValue(true);
    cboLS_Setup->Clear();
    for (int n = 1; n <= 12; ++n)
        cboLS_Setup->AddItem(QString::number(n));
    cboLS_Levels->Clear();
    for (int n = 1; n <= 6; ++n)
        cboLS_Levels->AddItem(QString::number(n));
    lblILSHelp->SetCaption(QStringLiteral("Click on each student who is to receive the indicated Level for the "
                                          "selected Type or use the buttons to the right.") +
                           QStringLiteral("\n\n") + QStringLiteral("[Apply to All] will not replace assigned levels."));
    cboLS_Heading->Clear();
    cboLS_Heading->AddItem(QStringLiteral("Learning Skills"));
    cboLS_Heading->AddItem(QStringLiteral("Work Habits"));
    cboLS_Heading->SetText(SkillsTitle);
    for (int g = 0; g <= 1; ++g)
        txtLS_SchemeTitle(g)->SetText(SkillNames[g * 13]);
    m_building = false;

    BuildClassListOrders(0);
    // LSControl then shows the page set by the opener or forced above.
    LSControl();
}

void frmLS::Form_QueryUnload(int &Cancel, int UnloadMode)
{
    // The close box leaves as Back does, so that the levels are written.
    CloseBoxLeavesAs(this, Cancel, UnloadMode, [this] { cmdLSExit_Click(); });
}

void frmLS::Changed() { cmdLSExit->SetCaption(QStringLiteral("Sa&ve")); }

void frmLS::cmdLS_Click(int index)
{
    LearningSkillsPage = int16_t(index);
    LSControl();
}

void frmLS::LSControl()
{
    // While a setup check is pending, a failed check (ReplyCode 1) keeps the setup page whatever
    // button was clicked. A passed check is cleared so it does not run again.
    if (SetupCheckPending == 1) {
        LS_Check();
        if (ReplyCode == 1)
            LearningSkillsPage = 3;
        else
            SetupCheckPending = 0;
    }
    // An out-of-range page number falls back to the summary page.
    const int page = LearningSkillsPage >= 0 && LearningSkillsPage <= 4 ? LearningSkillsPage : 0;
    const QString title = SkillNames[ActiveSkillGroup * 13];
    pnlLS(1)->SetCaption(QStringLiteral(" INDIVIDUAL ") + vb::UCase(SkillsTitle) + QStringLiteral(": ") + title);
    cmdLS(1)->SetCaption(QStringLiteral("Individual ") + SkillsTitle);
    pnlLS(2)->SetCaption(QStringLiteral(" INDIVIDUAL STUDENT: ") + title);
    pnlLS(4)->SetCaption(QStringLiteral(" PRINT ") + vb::UCase(SkillsTitle) + QStringLiteral(": ") + title);
    for (int i = 0; i <= 4; ++i) {
        if (i == page)
            continue;
        pnlLS(i)->hide();
        vb::SetFontBold(cmdLS(i), false);
    }
    // The print page (4) has no filler: it is shown as BuildPrintPage left it.
    switch (page) {
    case 0: LS_Summary(); break;
    case 1: LS_1Skill(); break;
    case 2: LS_1Kid(); break;
    case 3: LS_Setup(); break;
    default: break;
    }
    pnlLS(page)->show();
    vb::SetFontBold(cmdLS(page), true);
}

void frmLS::cmdLSExit_Click()
{
    // ReplyCode is cleared first, so it reads 0 when no check runs.
    ReplyCode = 0;
    if (SetupCheckPending == 1) {
        LS_Check();
        // The setup page is the page shown while its check is pending: it stays, boxes in red.
        if (ReplyCode == 1)
            return;
        SetupCheckPending = 0;
    }
    // The configuration and the levels are written on every close, whether or not anything
    // changed.
    SaveUserConfig();
    SaveLearningSkills();
    Hide();
    // The main window comes back only for the ScreenCode 26 opening, and only when it can be
    // found.
    if (ScreenCode == 26) {
        if (vb::Form *main = vb::FindForm(QStringLiteral("frmMain")))
            main->Show();
    }
}

} // namespace QZ07_98
