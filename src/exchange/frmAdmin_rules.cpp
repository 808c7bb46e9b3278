// The transfer window's rules panel: the positions and lengths of course, section and grade in a
// course code, the grade symbols, a sample code cut by the rules as they stand, and storing them.
#include "exchange/frmAdmin.h"

#include "core/class_tables.h"
#include "core/course_codes.h"
#include "core/program_config.h"
#include "core/shared_values.h"
#include "core/markset_tables.h"
#include "core/validation.h"
#include "core/line_break.h"
#include "ui/option_groups.h"
#include "platform/runtime.h"

namespace QZ07_98 {

namespace {

// Grade symbols fill the first 16 slots of GradeSymbolTable, and the grade each one means sits 16
// slots further on. For example, symbol 2 is at [2] and its value is at [18].
constexpr int StoredSymbolPairs = 16;

// Maps rule indices 0 to 5 onto the stored rule values in the order of the cboRule lists: course
// start and length, section start and length, grade start and length.
int16_t *StoredRule(int index)
{
    int16_t *rules[] = {&CourseRuleStart, &CourseRuleLength, &SectionRuleStart,
                        &SectionRuleLength, &GradeRuleStart,  &GradeRuleLength};
    return rules[index];
}

} // namespace

void frmAdmin::BuildRulesPanel()
{
    pnlRules = new vb::Panel3D(this, QStringLiteral("pnlRules"));
    pnlRules->SetAlignment(0);
    // The rules panel covers the same area as the transfer panel; ShowPanel switches between them.
    vb::Move(pnlRules, 120, 120, 9135, 8355);
    QWidget *p = pnlRules;
    lblRuleHelp1 = AddLabel(p, QStringLiteral("lblRuleHelp1"), 240, 420, 8655, 1560);
    // The three parts stack down the panel: the rule rows at 2100, the grade conversion at 3720
    // and the test frame at 6300.
    BuildRuleRows(p, 2100);
    BuildConversion(p, 3720);
    BuildTestFrame(p, 6300);

    cmdSaveRules = new vb::CommandButton(p, QStringLiteral("cmdSaveRules"));
    vb::Move(cmdSaveRules, 6720, 6420, 2160, 495);
    connect(cmdSaveRules, &vb::CommandButton::Click, this, &frmAdmin::cmdSaveRules_Click);
    // Cancel is element 0 of its control array, reached as cmdRulesCancel(0) when captions are
    // set.
    auto *cancel = cmdRulesCancel.Add(0, new vb::CommandButton(p, QString()));
    vb::Move(cancel, 6720, 7080, 2160, 495);
    connect(cancel, &vb::CommandButton::Click, this, &frmAdmin::cmdRulesCancel_Click);
    lblWelcome3 = AddLabel(p, QStringLiteral("lblWelcome3"), 240, 7920, 8655, 255);
    lblWelcome3->SetCaption(QStringLiteral("Press <F1> at any time for Help."));
}

void frmAdmin::BuildRuleRows(QWidget *p, int top)
{
    lblSubjID = AddLabel(p, QStringLiteral("lblSubjID"), 240, top + 30, 2280);
    lblCID = AddLabel(p, QStringLiteral("lblCID"), 240, top + 510, 2280);
    lblGLY = AddLabel(p, QStringLiteral("lblGLY"), 240, top + 990, 2280);
    // Three rows 480 apart. Row r's start list gets index 2r and its length list 2r+1, so indices
    // 0 to 5 match StoredRule and PanelRules.
    for (int row = 0; row <= 2; ++row) {
        const int y = top + row * 480;
        lblStartAt.Add(row, AddLabel(p, QString(), 2580, y + 30, 1440, 255, 1));
        lblAndIs.Add(row, AddLabel(p, QString(), 4920, y + 30, 720, 255, 1));
        lblLong.Add(row, AddLabel(p, QString(), 6540, y + 30, 2280));
        for (int k = 0; k <= 1; ++k) {
            const int index = 2 * row + k;
            auto *list = cboRule.Add(index, AddCombo(p, QString(), k == 0 ? 4080 : 5700, y, 780));
            // The list holds 1..CourseRuleTop, so a list index is always its value minus one.
            for (int value = 1; value <= CourseRuleTop; ++value)
                list->AddItem(QString::number(value));
            // Any change of position or length cuts the sample again, unless the window is filling
            // the lists or there is no sample.
            connect(list, &vb::ComboBox::Click, this, [this] {
                if (!m_filling && !txtAdminTest->Text().isEmpty())
                    TestCourseCodeRules();
            });
        }
    }
}

void frmAdmin::BuildConversion(QWidget *p, int top)
{
    QWidget *holder = NewOptionHolder(p, QStringLiteral("fraGradeConv"), 240, top, 300, 1500);
    for (int i = 0; i <= 1; ++i) {
        // The two options sit 840 apart in their own holder, so they form a group apart from the
        // panel's other controls.
        auto *o = optRule_GradeConv.Add(i, new vb::OptionButton(holder, QString()));
        vb::Move(o, 0, i * 840, 300, 300);
        AfterMouseUp(o, this, [this] {
            if (!txtAdminTest->Text().isEmpty())
                TestCourseCodeRules();
        });
        auto *l = lblGradeConv.Add(i, AddLabel(p, QString(), 600, top + i * 840, 4800, 720));
        // Clicking a long description selects its option, as a click on the option would.
        connect(vb::On(l), &vb::ControlEvents::Click, this, [this, i] { lblGradeConv_Click(i); });
    }
    // Each symbol/value pair is one row, 420 apart. Both boxes go through the same check when they
    // lose the focus.
    for (int i = 0; i < GradeSymbolPairsUsed; ++i) {
        const int y = top + i * 420;
        txtRule_GSymbol.Add(i, AddTextBox(p, QString(), 5700, y, 780));
        lblRuleIs.Add(i, AddLabel(p, QString(), 6540, y + 30, 720, 255, 2));
        txtRule_GActual.Add(i, AddTextBox(p, QString(), 7320, y, 1200));
        // box is captured by value, so each handler checks its own box.
        for (vb::TextBox *box : {txtRule_GSymbol(i), txtRule_GActual(i)})
            connect(vb::On(box), &vb::ControlEvents::LostFocus, this, [this, box] { RuleBox_LostFocus(box); });
    }
}

void frmAdmin::BuildTestFrame(QWidget *p, int top)
{
    fraTestRules = new vb::Frame(p, QStringLiteral("fraTestRules"));
    vb::Move(fraTestRules, 240, top, 6240, 1440);
    QWidget *f = fraTestRules;
    lblTestCode = AddLabel(f, QStringLiteral("lblTestCode"), 180, 390, 2160);
    txtAdminTest = AddTextBox(f, QStringLiteral("txtAdminTest"), 2400, 360, 2040);
    connect(vb::On(txtAdminTest), &vb::ControlEvents::LostFocus, this, [this] { RuleBox_LostFocus(txtAdminTest); });
    const struct {
        vb::Label **caption, **result;
        const char *captionName, *resultName;
        int left, width;
    } parts[] = {{&lblTestCourse, &lblCourseTest, "lblTestCourse", "lblCourseTest", 180, 1200},
                 {&lblTestClass, &lblClassTest, "lblTestClass", "lblClassTest", 2220, 1080},
                 {&lblTestGrade, &lblGradeTest, "lblTestGrade", "lblGradeTest", 4140, 1020}};
    // Each result label sits 60 to the right of its caption. For example, the course caption at
    // 180 with width 1200 puts its result at 1440.
    for (const auto &part : parts) {
        *part.caption = AddLabel(f, QString::fromLatin1(part.captionName), part.left, 900, part.width, 255, 1);
        *part.result = AddLabel(f, QString::fromLatin1(part.resultName), part.left + part.width + 60, 900, 840);
        vb::SetFontBold(*part.result, true);
    }
}

void frmAdmin::SetRuleCaptions()
{
    pnlRules->SetCaption(QStringLiteral(" COURSE CODE RULES"));
    lblRuleHelp1->SetCaption(
        QStringLiteral("The Course Code is usually a combination of subject, class or section and grade level "
                       "information. In Tessolin this is stored as the 'Master Course Code' or it's the text used "
                       "to select students when they were 'Imported'. ") +
        QStringLiteral("If entered, Individual Codes will be used for each student.") + LF + LF +
        QStringLiteral("Since there are a wide variety of formats, the 'Rules' listed below provide a way for this "
                       "program to interpret the code. "));
    lblSubjID->SetCaption(QStringLiteral("The Course or Subject ID "));
    lblCID->SetCaption(QStringLiteral("The Class or Section ID"));
    lblGLY->SetCaption(QStringLiteral("The Grade, Level or Year"));
    for (int row = 0; row <= 2; ++row) {
        lblStartAt(row)->SetCaption(QStringLiteral("starts at position"));
        lblAndIs(row)->SetCaption(QStringLiteral("and is"));
        lblLong(row)->SetCaption(QStringLiteral("character(s) long."));
    }
    lblGradeConv(0)->SetCaption(
        QStringLiteral("The Character(s) in this position are the same as the one(s) used for the Grade, Level or Year."));
    lblGradeConv(1)->SetCaption(
        QStringLiteral("The conversions for character(s) to Grade, Level or Year are listed to the right."));
    for (int i = 0; i < GradeSymbolPairsUsed; ++i)
        lblRuleIs(i)->SetCaption(QStringLiteral("means"));
    fraTestRules->setTitle(QStringLiteral("Test the Rules"));
    lblTestCode->SetCaption(QStringLiteral("Enter a sample Full Code"));
    lblTestCourse->SetCaption(QStringLiteral("Course/Subject"));
    lblTestClass->SetCaption(QStringLiteral("Class/Section"));
    lblTestGrade->SetCaption(QStringLiteral("Grade/Level"));
    cmdSaveRules->SetCaption(QStringLiteral("&Save"));
    cmdRulesCancel(0)->SetCaption(QStringLiteral("&Cancel"));
}

// Shows the stored rules in the panel's controls. The panel shows these values until Save stores
// them.
void frmAdmin::ShowStoredRules()
{
    const bool filling = m_filling;
    // The filling flag keeps the list Click handlers from retesting the sample while values are
    // set. The caller's own value of the flag is restored afterwards, rather than cleared.
    m_filling = true;
    // Values outside the lists (a configuration edited by hand) show as the nearest choice.
    for (int i = 0; i < 6; ++i)
        cboRule(i)->SetListIndex(std::clamp<int>(*StoredRule(i), 1, CourseRuleTop) - 1);
    // Only a stored 1 selects the conversion table; any other value selects "same as the grade".
    SelectOption(optRule_GradeConv, GradeRuleByTable == 1 ? 1 : 0);
    for (int i = 0; i < GradeSymbolPairsUsed; ++i) {
        txtRule_GSymbol(i)->SetText(GradeSymbolTable[i]);
        txtRule_GActual(i)->SetText(GradeSymbolTable[i + StoredSymbolPairs]);
    }
    m_filling = filling;
}

CourseCodeRules frmAdmin::PanelRules() const
{
    CourseCodeRules rules;
    for (int i = 0; i < 6; ++i)
        rules.place[i] = int16_t(cboRule(i)->ListIndex() + 1);
    // Conversion is on unless the first option is set, so a state with neither option set also
    // converts.
    rules.convert = !optRule_GradeConv(0)->Value();
    for (int i = 0; i < GradeSymbolPairsUsed; ++i) {
        rules.symbols[i] = txtRule_GSymbol(i)->Text();
        rules.values[i] = txtRule_GActual(i)->Text();
    }
    return rules;
}

void frmAdmin::TestCourseCodeRules()
{
    // Qualified so that the namespace function, which takes the rules, is called rather than the
    // member of the same name.
    const CourseCodeParts parts = QZ07_98::SplitCourseCode(txtAdminTest->Text(), PanelRules());
    lblCourseTest->SetCaption(parts.course);
    lblClassTest->SetCaption(parts.section);
    lblGradeTest->SetCaption(parts.grade);
}

void frmAdmin::lblGradeConv_Click(int index)
{
    SelectOption(optRule_GradeConv, index);
    if (!txtAdminTest->Text().isEmpty())
        TestCourseCodeRules();
}

void frmAdmin::RuleBox_LostFocus(vb::TextBox *box)
{
    // The focus also leaves when the window closes or the panels switch; a hidden panel is not
    // checked.
    if (!isVisible() || !pnlRules->isVisible())
        return;
    QString text = vb::UCase(vb::Trim(box->Text()));
    // A box of only spaces is left with its spaces, since nothing is written back.
    if (text.isEmpty())
        return;
    ValidateTextLine(text, 0, 0, QString(), 0);
    // A refused text keeps the focus in the box and is not written back.
    if (ReplyCode != 0) {
        vb::SetFocus(box);
        return;
    }
    // The box gets the trimmed, upper-case text; the sample code is upper-cased in the same way.
    box->SetText(text);
    if (!txtAdminTest->Text().isEmpty())
        TestCourseCodeRules();
}

void frmAdmin::cmdRules_Click()
{
    // The sample is the current set's master code, else the third import condition, else the set's
    // course code if it is longer than one character. When none applies, the box keeps its last
    // text.
    const QString &master = CourseCodes[std::clamp<int>(CurrentMarkSet, 0, MaxMarkSets) * StudentStride];
    if (!master.isEmpty())
        txtAdminTest->SetText(master);
    else if (!ImportCondition3.isEmpty())
        txtAdminTest->SetText(ImportCondition3);
    else if (MarkSetCourseCode.size() > 1)
        txtAdminTest->SetText(MarkSetCourseCode);
    if (!txtAdminTest->Text().isEmpty())
        TestCourseCodeRules();
    ShowPanel(true);
}

// The panel's values become the stored rules and are written to the configuration. Setup_CC then
// shows the transfer panel's course, section and grade as cut by the new rules.
void frmAdmin::cmdSaveRules_Click()
{
    const CourseCodeRules rules = PanelRules();
    for (int i = 0; i < 6; ++i)
        *StoredRule(i) = rules.place[i];
    GradeRuleByTable = rules.convert ? 1 : 0;
    for (int i = 0; i < GradeSymbolPairsUsed; ++i) {
        GradeSymbolTable[i] = rules.symbols[i];
        GradeSymbolTable[i + StoredSymbolPairs] = rules.values[i];
    }
    SaveProgramConfig();
    Setup_CC();
    ShowPanel(false);
}

// The panel keeps its edits until the window closes: opening it again shows them.
void frmAdmin::cmdRulesCancel_Click() { ShowPanel(false); }

} // namespace QZ07_98
