// The learning-skills window's three entry pages: the summary grid (clicks or a drop-down list),
// one skill for the class, and one student for all skills.
#include "records/frmLS.h"

#include "core/class_tables.h"
#include "core/loaned_skills.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"

#include <algorithm>

namespace QZ07_98 {

namespace {

// LightYellow marks a per-student level list left on its first entry, the blank level; White marks
// any other choice.
const int LightYellow = vb::RGB(255, 255, 128);
const int White = vb::RGB(255, 255, 255);
// Sizes and positions are in the units vb::Move takes, 15 to a pixel, as OnePixel and the heading
// row's 300 for 20 pixels show.
constexpr int GridLeft = 240, GridTop = 600;
constexpr int HeadingRowHeight = 300; // 20 pixels
constexpr int OnePixel = 15;
// A grid stops growing after 19 rows; the summary grid's vertical scroll bar reaches the rest.
constexpr int MostRowsShown = 19;

// Each scheme slot owns 13 entries of SkillNames (title at 0, skill names at 1 to 12) and 14 of
// SkillLevelCodes (codes at 1 to 6, the blank level's description at 7, descriptions at 8 to 13).
// Slot 1, skill 3 is SkillNames[16]; slot 1, level 2's description is SkillLevelCodes[23].
QString Title() { return SkillNames[ActiveSkillGroup * 13]; }
int SkillCount() { return SkillCounts[ActiveSkillGroup]; }
int LevelCount() { return SkillLevelCounts[ActiveSkillGroup]; }
QString SkillName(int k) { return SkillNames[ActiveSkillGroup * 13 + k]; }
QString LevelDescription(int k) { return SkillLevelCodes[ActiveSkillGroup * 14 + 7 + k]; }
// An empty skill name gives an empty letter.
QString SkillLetter(int k) { return vb::UCase(SkillName(k).left(1)); }

// The height of a grid showing up to 19 of its rows below its heading row (a row's height holds
// its grid line).
int GridHeight(const vb::MSGrid *grid, int rows)
{
    // Example: 25 rows of height 240 show 19, so the height is 300 + 19 × 240 + 30 = 4890; a grid
    // with only its heading row counts 240 per row.
    const int shown = std::min(rows, MostRowsShown);
    const int rowHeight = grid->Rows() > 1 ? grid->RowHeight(1) : 240;
    return HeadingRowHeight + shown * rowHeight + 2 * OnePixel;
}

} // namespace

// Creates the summary page's controls and wires their events; the grid's size set here is replaced
// each time LS_Summary fills it.
void frmLS::BuildSummaryPage()
{
    QWidget *page = pnlLS(0);
    grdLS_Kid = new vb::MSGrid(page, QStringLiteral("grdLS_Kid"));
    vb::Move(grdLS_Kid, GridLeft, GridTop, 7320, 5190);
    grdLS_Kid->SetScrollBars(vb::flexScrollVertical);
    // The press only records which cell was hit, and the release acts on that recorded cell.
    connect(grdLS_Kid, &vb::MSGrid::MouseDown, this, [this](int, int, float x, float y) { grdLS_Kid_MouseDown(x, y); });
    connect(grdLS_Kid, &vb::MSGrid::MouseUp, this, [this](int, int, float x, float y) { grdLS_Kid_MouseUp(x, y); });
    grdLS_Headings = new vb::MSGrid(page, QStringLiteral("grdLS_Headings"));
    vb::Move(grdLS_Headings, 8160, GridTop, 3285, 1200);
    grdLS_Headings->SetScrollBars(vb::flexScrollNone);
    grdLS_Headings->SetHighLight(false);

    lblInputMethod = new vb::Label(page, QStringLiteral("lblInputMethod"), QStringLiteral("Input Method:"));
    vb::Move(lblInputMethod, 8160, 4080, 1200, 255);
    // Option 0 is the click sequence and option 1 the drop-down list, the same numbers
    // SkillsInputMode holds and grdLS_Kid_MouseUp tests.
    const char *methods[] = {"Click Sequence", "Dropdown List"};
    for (int i = 0; i <= 1; ++i) {
        auto *o = optLSGridInput.Add(i, new vb::OptionButton(page, QString(), QString::fromUtf8(methods[i])));
        vb::Move(o, 9360, 3960 + i * 270, 1980, 255);
        connect(o, &vb::OptionButton::Click, this, [this, i] { optLSGridInput_Click(i); });
    }
    fraClickSeq = new vb::Frame(page, QStringLiteral("fraClickSeq"), QStringLiteral("Click Sequence"));
    vb::Move(fraClickSeq, 8160, 4560, 3285, 1560);
    lblClickSeq = new vb::Label(fraClickSeq, QStringLiteral("lblClickSeq"));
    lblClickSeq->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    vb::Move(lblClickSeq, 120, 240, 3045, 1275);

    // The floating list stays hidden until a release in drop-down mode moves it beside the cell.
    cboGridFloat = new vb::ComboBox(page, QStringLiteral("cboGridFloat"), 2);
    vb::Move(cboGridFloat, 0, 0, 2000, 315);
    cboGridFloat->hide();
    connect(cboGridFloat, &vb::ComboBox::Click, this, &frmLS::cboGridFloat_Click);
    // Losing focus commits whatever entry the floating list shows, so leaving it by clicking
    // elsewhere still stores a level.
    connect(vb::On(cboGridFloat), &vb::ControlEvents::LostFocus, this, &frmLS::cboGridFloat_LostFocus);

    // LS_Summary moves this button so its right edge lines up with the grid's.
    cmdLS_ClearAll = new vb::CommandButton(page, QStringLiteral("cmdLS_ClearAll"), QStringLiteral("Clear ALL"));
    vb::Move(cmdLS_ClearAll, 4920, 150, 1500, 390);
    connect(cmdLS_ClearAll, &vb::CommandButton::Click, this, &frmLS::cmdLS_ClearAll_Click);
}

// The left side chooses a skill and a level; each click on a student in the right-hand list gives
// that student the level.
void frmLS::BuildSkillPage()
{
    QWidget *page = pnlLS(1);
    lblLS1_Skill = new vb::Label(page, QStringLiteral("lblLS1_Skill"), QStringLiteral("Type:"));
    vb::Move(lblLS1_Skill, 240, 480, 3900, 255);
    cboLS1_Skill = new vb::ComboBox(page, QStringLiteral("cboLS1_Skill"), 2);
    vb::Move(cboLS1_Skill, 240, 750, 3900, 345);
    connect(cboLS1_Skill, &vb::ComboBox::Click, this, &frmLS::cboLS1_Skill_Click);
    lblLS1_Level = new vb::Label(page, QStringLiteral("lblLS1_Level"), QStringLiteral("Level:"));
    vb::Move(lblLS1_Level, 240, 1320, 3900, 255);
    cboLS1_Level = new vb::ComboBox(page, QStringLiteral("cboLS1_Level"), 2);
    vb::Move(cboLS1_Level, 240, 1590, 3900, 345);
    connect(cboLS1_Level, &vb::ComboBox::Click, this, &frmLS::cboLS1_Level_Click);
    lblILSHelp = new vb::Label(page, QStringLiteral("lblILSHelp"));
    lblILSHelp->setWordWrap(true);
    lblILSHelp->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    vb::Move(lblILSHelp, 240, 2280, 3900, 1800);

    lblLS1_Class = new vb::Label(page, QStringLiteral("lblLS1_Class"), QStringLiteral("Apply to:"));
    vb::Move(lblLS1_Class, 4440, 480, 4200, 255);
    lstLS1_Class = new vb::ListBox(page, QStringLiteral("lstLS1_Class"));
    vb::Move(lstLS1_Class, 4440, 750, 4500, 5175);
    connect(lstLS1_Class, &vb::ListBox::Click, this, &frmLS::lstLS1_Class_Click);
    cmdLS1_All = new vb::CommandButton(page, QStringLiteral("cmdLS1_All"), QStringLiteral("&Apply to All"));
    vb::Move(cmdLS1_All, 9240, 750, 2100, 450);
    connect(cmdLS1_All, &vb::CommandButton::Click, this, &frmLS::cmdLS1_All_Click);
    cmdLS1_Clear = new vb::CommandButton(page, QStringLiteral("cmdLS1_Clear"), QStringLiteral("&Clear All"));
    vb::Move(cmdLS1_Clear, 9240, 1320, 2100, 450);
    connect(cmdLS1_Clear, &vb::CommandButton::Click, this, &frmLS::cmdLS1_Clear_Click);
}

// List 0, inside the frame, holds the reset value; lists 1 to 12 each show one skill's level for
// the chosen student beside a label.
void frmLS::BuildStudentPage()
{
    QWidget *page = pnlLS(2);
    cboLS_Student = new vb::ComboBox(page, QStringLiteral("cboLS_Student"), 2);
    vb::Move(cboLS_Student, 240, 480, 4200, 345);
    connect(cboLS_Student, &vb::ComboBox::Click, this, &frmLS::cboLS_Student_Click);
    spnLSI = new vb::SpinButton(page, QStringLiteral("spnLSI"));
    vb::Move(spnLSI, 4500, 435, 300, 420);
    connect(spnLSI, &vb::SpinButton::SpinDown, this, &frmLS::spnLSI_SpinDown);
    connect(spnLSI, &vb::SpinButton::SpinUp, this, &frmLS::spnLSI_SpinUp);

    fraLS_1Kid_Reset = new vb::Frame(page, QStringLiteral("fraLS_1Kid_Reset"), QStringLiteral("Reset All to ..."));
    vb::Move(fraLS_1Kid_Reset, 7920, 1080, 3480, 1980);
    for (int k = 0; k <= 12; ++k) {
        // Only list 0 goes inside the frame and has no label, which is why lblLS_1Kid has no entry
        // 0.
        QWidget *parent = k == 0 ? static_cast<QWidget *>(fraLS_1Kid_Reset) : page;
        auto *c = cboLS_1Kid.Add(k, new vb::ComboBox(parent, QString(), 2));
        if (k == 0) {
            vb::Move(c, 240, 330, 3000, 345);
        } else {
            auto *l = lblLS_1Kid.Add(k, new vb::Label(page, QString()));
            // Example: skill 3's label sits at 1080 + 2 × 405 = 1890 and its list at 1860, level
            // with it.
            vb::Move(l, 240, 1080 + (k - 1) * 405, 4200, 300);
            vb::Move(c, 4560, 1050 + (k - 1) * 405, 3000, 345);
        }
        // All thirteen lists share one handler, told apart by index.
        connect(c, &vb::ComboBox::Click, this, [this, k] { cboLS_1Kid_Click(k); });
    }
    chkLS_1Kid_Replace =
        new vb::CheckBox(fraLS_1Kid_Reset, QStringLiteral("chkLS_1Kid_Replace"), QStringLiteral("Replace assigned levels."));
    vb::Move(chkLS_1Kid_Replace, 240, 840, 3000, 300);
    cmdLS_1Kid_All = new vb::CommandButton(fraLS_1Kid_Reset, QStringLiteral("cmdLS_1Kid_All"), QStringLiteral("Apply"));
    vb::Move(cmdLS_1Kid_All, 240, 1320, 1500, 450);
    connect(cmdLS_1Kid_All, &vb::CommandButton::Click, this, &frmLS::cmdLS_1Kid_All_Click);
}

// ------------------------------------------------------------------ the summary page

void frmLS::LS_Summary()
{
    // n is the number of skill columns, m the number of real levels in the key and floating list.
    const int n = SkillCount(), m = LevelCount();
    pnlLS(0)->SetCaption(QStringLiteral(" SUMMARY: ") + Title());
    // The key begins with "[blank]" for level 0, then one line per level; with m = 2 it has three
    // lines.
    QString sequence = QStringLiteral("[blank]\n");
    for (int k = 1; k <= m; ++k)
        sequence += SkillLevelCode(k) + QStringLiteral(" - ") + LevelDescription(k) + u'\n';
    lblClickSeq->SetCaption(sequence);
    // m_building keeps the floating list's Click handler from treating the refill as a choice.
    m_building = true;
    cboGridFloat->Clear();
    // Entry k of the list is level k, entry 0 the blank level, so a list index is stored directly
    // as a level.
    for (int k = 0; k <= m; ++k)
        cboGridFloat->AddItem(LevelDescription(k));
    cboGridFloat->hide();
    m_floatShown = false;
    m_building = false;

    // Example: n = 8 gives 4980 / 8 / 15 = 41.5, floored to 41, so columns of 615; n = 4 would
    // give 1245, capped at 900.
    const int w = std::min(int(vb::Int(4980.0 / n / 15)) * 15, 900);
    vb::MSGrid *g = grdLS_Kid;
    // Rows and columns are resized while nothing is fixed; the heading row and the number and name
    // columns are fixed only afterwards.
    g->SetFixedCols(0);
    g->SetFixedRows(0);
    g->SetRows(SetStudentCount + 1);
    // Column 0 is the row number, 1 the name, 2 to n + 1 the skills (skill k in column k + 1), and
    // the last a narrow one.
    g->SetCols(n + 3);
    g->SetFixedRows(1);
    g->SetFixedCols(2);
    g->ClearCells();
    g->SetColWidth(0, 300);
    g->SetColWidth(1, 2100);
    g->SetColAlignment(0, vb::gridAlignRight);
    g->SetFixedAlignment(0, vb::gridAlignRight);
    for (int k = 1; k <= n; ++k) {
        g->SetColWidth(k + 1, w);
        g->SetColAlignment(k + 1, vb::gridAlignCenter);
        g->SetFixedAlignment(k + 1, vb::gridAlignCenter);
        g->SetTextAt(0, k + 1, QString::number(k) + QStringLiteral(": ") + SkillLetter(k));
    }
    g->SetColWidth(n + 2, 255);
    g->SetRowHeight(0, HeadingRowHeight);
    // Grid row r shows the r-th student of StudentOrder, which is indexed from 1.
    for (int r = 1; r <= SetStudentCount; ++r) {
        const int s = StudentOrder[r];
        g->SetTextAt(r, 0, QString::number(r) + u' ');
        g->SetTextAt(r, 1, u' ' + StudentLastNames[s] + QStringLiteral(", ") + StudentFirstNames[s]);
        for (int k = 1; k <= n; ++k)
            ShowGridCell(r, k);
    }
    // Each skill column adds its width and one pixel of line; 2715 covers the number, name and
    // last columns (300 + 2100 + 255) with their lines. Example: n = 8, w = 615 gives 630 × 8 +
    // 2715 + 30 = 7785.
    const int width = (w + OnePixel) * n + 2715 + 2 * OnePixel;
    vb::Move(g, GridLeft, GridTop, width, GridHeight(g, SetStudentCount));

    // width() is in pixels, so × 15 turns it into the grid's units; the button never goes left of
    // 4920. With the 7785 grid and a 100-pixel button, left = 240 + 7785 − 1500 = 6525.
    const int buttonWidth = cmdLS_ClearAll->width() * 15;
    vb::SetLeft(cmdLS_ClearAll, std::max(4920, GridLeft + width - buttonWidth));

    // The key grid lists each skill's column heading beside its full name.
    vb::MSGrid *key = grdLS_Headings;
    key->SetFixedCols(0);
    key->SetFixedRows(0);
    key->SetRows(n + 1);
    key->SetCols(2);
    key->SetFixedRows(1);
    key->SetFixedCols(1);
    key->ClearCells();
    key->SetColWidth(0, 600);
    key->SetColWidth(1, 2655);
    key->SetRowHeight(0, HeadingRowHeight);
    key->SetFixedAlignment(0, vb::gridAlignCenter);
    key->SetTextAt(0, 0, QStringLiteral("Code"));
    key->SetTextAt(0, 1, u' ' + SkillsTitle);
    for (int k = 1; k <= n; ++k) {
        // Numbers below 10 get one more leading space so the colons of "9:" and "10:" line up.
        key->SetTextAt(k, 0, (k < 10 ? QStringLiteral("   ") : QStringLiteral("  ")) + QString::number(k) +
                                 QStringLiteral(": ") + SkillLetter(k));
        key->SetTextAt(k, 1, u' ' + SkillName(k));
    }
    vb::Move(key, 8160, GridTop, 600 + 2655 + 2 * OnePixel + OnePixel, GridHeight(key, n));
}

// row is a grid row from 1 and k a skill from 1; the level stored for that student is shown by its
// code in column k + 1.
void frmLS::ShowGridCell(int row, int k)
{
    const int s = StudentOrder[row];
    grdLS_Kid->SetTextAt(row, k + 1, SkillLevelCode(SkillLevels[SkillLevelIndex(k, s)]));
}

// The chosen method is kept in SkillsInputMode and counts as a change; clicks raised while
// m_building is set are ignored.
void frmLS::optLSGridInput_Click(int index)
{
    if (m_building)
        return;
    SkillsInputMode = int16_t(index);
    Changed();
}

void frmLS::grdLS_Kid_MouseDown(float, float)
{
    // Records the grid's current column and row at the press for the release and the floating list
    // to use.
    ClickedGridCol = int16_t(grdLS_Kid->Col());
    ClickedGridRow = int16_t(grdLS_Kid->Row());
}

void frmLS::grdLS_Kid_MouseUp(float x, float y)
{
    const int n = SkillCount(), m = LevelCount();
    // Presses on the number or name columns, the last column, the heading row or past the last
    // student are ignored; column c holds skill c − 1.
    if (ClickedGridCol < 2 || ClickedGridCol > n + 1 || ClickedGridRow < 1 || ClickedGridRow > SetStudentCount)
        return;
    CurrentSkillStudent = StudentOrder[ClickedGridRow];
    const int k = ClickedGridCol - 1;
    int16_t &level = SkillLevels[SkillLevelIndex(k, CurrentSkillStudent)];
    // Each release steps the level up by one and wraps past the last level to blank: with m = 3
    // the cycle is 0, 1, 2, 3, 0, and a stored value above m also goes to 0.
    if (SkillsInputMode == 0) {
        level = int16_t(level + 1);
        if (level > m)
            level = 0;
        ShowGridCell(ClickedGridRow, k);
        Changed();
        return;
    }
    // The list opens on the cell's level, or on blank if the stored value is outside 0..m;
    // m_building stops that preset from counting as a choice.
    m_building = true;
    cboGridFloat->SetListIndex(level >= 0 && level <= m ? level : 0);
    m_building = false;
    // The list's pixel width is turned into the same units by × 15; its right edge lands 270 right
    // of the pointer and its top 300 below it.
    const int listWidth = cboGridFloat->width() * 15;
    vb::Move(cboGridFloat, int(x) + 270 - listWidth, int(y) + 300, listWidth, 315);
    cboGridFloat->show();
    cboGridFloat->raise();
    // m_floatShown marks the list as open; each commit clears it first, so a later LostFocus or
    // Click finds nothing to commit.
    m_floatShown = true;
    vb::SetFocus(cboGridFloat);
}

// A choice in the floating list is taken at once; the focus then moves on.
void frmLS::cboGridFloat_Click()
{
    // The commit runs through cboGridFloat_LostFocus before the focus moves, and the LostFocus
    // raised by that move returns because m_floatShown is already false.
    if (m_building || !m_floatShown)
        return;
    cboGridFloat_LostFocus();
    vb::SetFocus(grdLS_Kid);
}

void frmLS::cboGridFloat_LostFocus()
{
    if (!m_floatShown)
        return;
    m_floatShown = false;
    // ClickedGridCol and ClickedGridRow still hold the cell pressed before the list opened.
    const int k = ClickedGridCol - 1;
    // A list with no entry chosen (−1) stores the blank level 0.
    const int index = std::max(0, cboGridFloat->ListIndex());
    SkillLevels[SkillLevelIndex(k, CurrentSkillStudent)] = int16_t(index);
    ShowGridCell(ClickedGridRow, k);
    Changed();
    cboGridFloat->hide();
}

void frmLS::cmdLS_ClearAll_Click()
{
    const QString title = Title();
    const int answer = vb::MsgBox(QStringLiteral("Do you want to clear all ") + SkillsTitle +
                                      QStringLiteral(" for all students in the ") + title + QStringLiteral(" list?"),
                                  vb::vbYesNo | vb::vbQuestion, QStringLiteral("CLEAR ") + vb::UCase(title));
    if (answer != vb::vbYes)
        return;
    // Clears every skill position 0 to 12 for every student index 0 to StudentCount, not only the
    // skills and students the grid shows.
    for (int k = 0; k <= 12; ++k)
        for (int s = 0; s <= StudentCount; ++s)
            SkillLevels[SkillLevelIndex(k, s)] = 0;
    Changed();
    // The grid is redrawn from the cleared table.
    LS_Summary();
}

// ------------------------------------------------------------------ one skill for the class

void frmLS::LS_1Skill()
{
    // Both lists are filled while m_building is set; their indices are set after it clears so
    // their Click handlers run.
    const int n = SkillCount(), m = LevelCount();
    m_building = true;
    cboLS1_Level->Clear();
    for (int k = 0; k <= m; ++k)
        cboLS1_Level->AddItem(LevelDescription(k));
    cboLS1_Skill->Clear();
    for (int k = 1; k <= n; ++k)
        cboLS1_Skill->AddItem(SkillName(k));
    m_building = false;
    // The level list starts on the first real level, which enables Apply to All; with no levels it
    // starts on blank and the button is disabled.
    cboLS1_Level->SetListIndex(m >= 1 ? 1 : 0);
    // Picking the first skill sets CurrentSkill to 1 and fills the class list.
    cboLS1_Skill->SetListIndex(0);
}

void frmLS::cboLS1_Skill_Click()
{
    if (m_building || cboLS1_Skill->ListIndex() < 0)
        return;
    // List entry i is skill i + 1.
    CurrentSkill = int16_t(cboLS1_Skill->ListIndex() + 1);
    LS1_ClassList();
}

void frmLS::cboLS1_Level_Click()
{
    if (m_building)
        return;
    // Apply to All is offered only for a real level; blank or no choice disables it.
    cmdLS1_All->setEnabled(cboLS1_Level->ListIndex() > 0);
}

// p is a 1-based position in StudentOrder. Example: p = 3 with level 2 coded "B" gives "  3. Last,
// First  (B)"; a blank level adds nothing.
QString frmLS::SkillLine(int p) const
{
    const int s = StudentOrder[p];
    QString line = (p <= 9 ? QStringLiteral("  ") : QString()) + QString::number(p) + QStringLiteral(". ") +
                   StudentLastNames[s] + QStringLiteral(", ") + StudentFirstNames[s];
    const int level = SkillLevels[SkillLevelIndex(CurrentSkill, s)];
    if (level > 0)
        line += QStringLiteral("  (") + SkillLevelCode(level) + u')';
    return line;
}

// List row i holds the student at StudentOrder[i + 1], the same order SkillLine uses.
void frmLS::LS1_ClassList()
{
    m_building = true;
    lstLS1_Class->Clear();
    for (int p = 1; p <= SetStudentCount; ++p)
        lstLS1_Class->AddItem(SkillLine(p));
    m_building = false;
}

// A click gives the clicked student the chosen level for CurrentSkill, blank included, so a click
// with blank chosen clears that student.
void frmLS::lstLS1_Class_Click()
{
    const int row = lstLS1_Class->ListIndex();
    if (m_building || row < 0 || row >= SetStudentCount || cboLS1_Level->ListIndex() < 0)
        return;
    const int s = StudentOrder[row + 1];
    SkillLevels[SkillLevelIndex(CurrentSkill, s)] = int16_t(cboLS1_Level->ListIndex());
    // m_building is set around the rewrite so this handler does not act on any Click it raises;
    // only the clicked line is rewritten.
    m_building = true;
    lstLS1_Class->SetList(row, SkillLine(row + 1));
    m_building = false;
    Changed();
}

void frmLS::cmdLS1_All_Click()
{
    // No choice counts as blank.
    const int16_t level = int16_t(std::max(0, cboLS1_Level->ListIndex()));
    for (int p = 1; p <= SetStudentCount; ++p) {
        // Only students with no level yet receive it; levels already set stay. With level 2, a
        // class at 0, 3, 0 becomes 2, 3, 2.
        int16_t &v = SkillLevels[SkillLevelIndex(CurrentSkill, StudentOrder[p])];
        if (v == 0)
            v = level;
    }
    Changed();
    LS1_ClassList();
}

void frmLS::cmdLS1_Clear_Click()
{
    // The message names the skill from the list's text; the students of StudentOrder
    // 1..SetStudentCount are cleared for CurrentSkill.
    const QString name = cboLS1_Skill->Text();
    const int answer = vb::MsgBox(QStringLiteral("You are about to clear [") + name + QStringLiteral("] for all students."),
                                  vb::vbOKCancel | vb::vbQuestion, QStringLiteral("CLEAR [") + name + u']');
    if (answer != vb::vbOK)
        return;
    for (int p = 1; p <= SetStudentCount; ++p)
        SkillLevels[SkillLevelIndex(CurrentSkill, StudentOrder[p])] = 0;
    Changed();
    LS1_ClassList();
}

// ------------------------------------------------------------------ one student for all skills

void frmLS::LS_1Kid()
{
    // All 13 lists and their labels are hidden first, then lists 0..n shown, so a scheme with
    // fewer skills leaves no extra rows.
    const int n = SkillCount(), m = LevelCount();
    m_building = true;
    for (int k = 0; k <= 12; ++k) {
        cboLS_1Kid(k)->hide();
        // lblLS_1Kid has no entry 0, so it is checked before use.
        if (lblLS_1Kid.Exists(k))
            lblLS_1Kid(k)->hide();
    }
    for (int k = 0; k <= n; ++k) {
        vb::ComboBox *c = cboLS_1Kid(k);
        c->show();
        c->Clear();
        // Each list gets the blank level and every real level, so entry i is level i.
        for (int i = 0; i <= m; ++i)
            c->AddItem(LevelDescription(i));
        if (k >= 1) {
            lblLS_1Kid(k)->SetCaption(u' ' + SkillName(k));
            lblLS_1Kid(k)->show();
        }
    }
    cboLS_Student->Clear();
    for (int p = 1; p <= SetStudentCount; ++p) {
        const int s = StudentOrder[p];
        // Positions below 10 get a leading space so the names line up.
        cboLS_Student->AddItem((p < 10 ? QStringLiteral(" ") : QString()) + QString::number(p) + QStringLiteral(". ") +
                               StudentLastNames[s] + QStringLiteral(", ") + StudentFirstNames[s]);
    }
    m_building = false;
    // After m_building clears, the reset list starts on the first real level and choosing the
    // first student loads that student's levels; with no students nothing is chosen and
    // CurrentSkillStudent keeps its earlier value.
    cboLS_1Kid(0)->SetListIndex(m >= 1 ? 1 : 0);
    if (SetStudentCount >= 1)
        cboLS_Student->SetListIndex(0);
}

void frmLS::cboLS_Student_Click()
{
    const int row = cboLS_Student->ListIndex();
    if (m_building || row < 0 || row >= SetStudentCount)
        return;
    // Stored levels outside 0..m are reset to 0 in the table, as the lists hold only those
    // entries; setting each index also runs cboLS_1Kid_Click, which writes the same value back
    // without calling Changed.
    CurrentSkillStudent = StudentOrder[row + 1];
    const int m = LevelCount();
    for (int k = 1; k <= SkillCount(); ++k) {
        int16_t &level = SkillLevels[SkillLevelIndex(k, CurrentSkillStudent)];
        if (level > m || level < 0)
            level = 0;
        cboLS_1Kid(k)->SetListIndex(level);
    }
}

void frmLS::cboLS_1Kid_Click(int index)
{
    if (m_building)
        return;
    vb::ComboBox *c = cboLS_1Kid(index);
    const int entry = c->ListIndex();
    if (entry < 0)
        return;
    // A blank entry turns the list light yellow, any level white.
    vb::SetBackColor(c, entry == 0 ? LightYellow : White);
    // List 0 only holds the reset value, and nothing is stored until a student has been chosen.
    if (index == 0 || CurrentSkillStudent < 1)
        return;
    SetKidLevel(index, entry);
}

// Changed is called only when the level differs, so loading a student's own values does not mark
// the data changed.
void frmLS::SetKidLevel(int k, int entry)
{
    int16_t &level = SkillLevels[SkillLevelIndex(k, CurrentSkillStudent)];
    if (level != entry)
        Changed();
    level = int16_t(entry);
}

// Moves to the next student; at the last, or in an empty list, it beeps. With nothing chosen (−1)
// it goes to the first.
void frmLS::spnLSI_SpinDown()
{
    const int row = cboLS_Student->ListIndex();
    if (row + 1 >= cboLS_Student->ListCount()) {
        vb::Beep();
        return;
    }
    cboLS_Student->SetListIndex(row + 1);
}

// Moves to the previous student; at the first, or with nothing chosen, it beeps.
void frmLS::spnLSI_SpinUp()
{
    const int row = cboLS_Student->ListIndex();
    if (row <= 0) {
        vb::Beep();
        return;
    }
    cboLS_Student->SetListIndex(row - 1);
}

// The reset value goes to every skill when Replace is checked, otherwise only to skills showing
// blank; each index set runs cboLS_1Kid_Click, which stores the level for the current student.
// Changed is called even when no list moved.
void frmLS::cmdLS_1Kid_All_Click()
{
    const int entry = cboLS_1Kid(0)->ListIndex();
    if (entry < 0)
        return;
    const bool replace = chkLS_1Kid_Replace->Value() == vb::vbChecked;
    for (int k = 1; k <= SkillCount(); ++k) {
        vb::ComboBox *c = cboLS_1Kid(k);
        if (replace || c->ListIndex() == 0)
            c->SetListIndex(entry);
    }
    Changed();
}

} // namespace QZ07_98
