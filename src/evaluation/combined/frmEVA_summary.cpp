// The combined evaluation window's Summary view: every active student of the class with his
// combined result, combined rank and result in each included mark set, in list order or by rank,
// and the click on a set column that highlights it and follows it in the mark-set list.
#include "evaluation/combined/frmEVA.h"

#include "core/calc/across_sets.h"
#include "core/level_tables.h"
#include "core/class_tables.h"
#include "core/user_config.h"
#include "core/line_break.h"
#include "platform/application.h"
#include "platform/runtime.h"

#include <algorithm>

namespace QZ07_98 {

void frmEVA::BuildSummaryView()
{
    QWidget *panel = p3deva(0);
    grdEVA1 = new vb::MSGrid(panel, QStringLiteral("grdEVA1"));
    vb::Move(grdEVA1, 120, 240, 7635, 5310);
    connect(grdEVA1, &vb::MSGrid::MouseDown, this, &frmEVA::grdEVA1_MouseDown);
    connect(grdEVA1, &vb::MSGrid::Click, this, &frmEVA::grdEVA1_Click);

    picOrder = new vb::PictureBox(panel, QStringLiteral("picOrder"));
    vb::Move(picOrder, 7920, 120, 3540, 405);
    picOrder->setFrameShape(QFrame::NoFrame);
    Label11 = vb::NewLabel(picOrder, QStringLiteral("Label11"), QStringLiteral("Order:"), 0, 90, 660, 255);
    vb::SetFontBold(Label11, true);
    const char *const orders[] = {"Alpha", "Ranked"};
    for (int i = 0; i <= 1; ++i) {
        auto *o = optEVARanked.Add(i, new vb::OptionButton(picOrder, QString(), QString::fromLatin1(orders[i])));
        vb::Move(o, 720 + i * 1020, 60, 960, 285);
        // MouseUp of the original sees the new choice: the user's click, after it took effect.
        connect(o, &QAbstractButton::clicked, this, vb::Guarded([this] { optEVARanked_MouseUp(); }));
    }

    picCAFormat = new vb::PictureBox(panel, QStringLiteral("picCAFormat"));
    vb::Move(picCAFormat, 7920, 525, 3540, 405);
    picCAFormat->setFrameShape(QFrame::NoFrame);
    const char *const formats[] = {"Percent", "GRADE", "Mode"};
    for (int i = 0; i <= 2; ++i) {
        auto *o = optCAFormat.Add(i, new vb::OptionButton(picCAFormat, QString(), QString::fromLatin1(formats[i])));
        vb::Move(o, i * 1140, 60, 1080, 285);
        connect(o, &QAbstractButton::clicked, this, vb::Guarded([this, i] { optCAFormat_MouseUp(i); }));
    }

    grdEVA2 = new vb::MSGrid(panel, QStringLiteral("grdEVA2"));
    vb::Move(grdEVA2, 7920, 1020, 3540, 2430);
    connect(grdEVA2, &vb::MSGrid::MouseDown, this, &frmEVA::grdEVA2_MouseDown);
    connect(grdEVA2, &vb::MSGrid::Click, this, &frmEVA::grdEVA2_Click);
    connect(grdEVA2, &vb::MSGrid::DblClick, this, &frmEVA::grdEVA2_DblClick);
    fraKidData = new vb::Frame(panel, QStringLiteral("fraKidData"), QStringLiteral("Student Data"));
    vb::Move(fraKidData, 7920, 3300, 3615, 2520);
    lblKDSubj = vb::NewLabel(fraKidData, QStringLiteral("lblKDSubj"), QString(), 120, 240, 3375, 225);
    vb::SetFontBold(lblKDSubj, true);
    lblKDMark = vb::NewLabel(fraKidData, QStringLiteral("lblKDMark"), QString(), 120, 465, 3375, 225);
    grdEVA3 = new vb::MSGrid(fraKidData, QStringLiteral("grdEVA3"));
    vb::Move(grdEVA3, 120, 720, 3375, 1680);
}

// ------------------------------------------------------------------ texts of the cells

// The result of a student in a set (0: the combination) as the summary shows it; the caller has
// made sure that he has a result there.
QString frmEVA::ResultText(int student, int set) const
{
    const float r = ResultInSet(student, set);
    if (r < 0.01f)
        return ZeroMarkText;
    const QString pattern = vb::Trim(ResultNumberFormat);
    switch (DisplayFormat) {
    case 0:
        return vb::Format(r, pattern);
    case 1:
        PercentToLevel(r);
        return LevelCodeResult;
    case 2: {
        const int level = std::clamp<int>(set == 0 ? AcrossSetsModeLevel[student]
                                                   : AcrossSetsModeLevels[set * StudentStride + student],
                                          0, LevelRowTop);
        if (ShowModeAsPercent == 1) {
            ModeLevelValue(level, 1);
            return vb::Format(ModePercent, pattern);
        }
        return ModeLevelCodes[level];
    }
    default:
        return QString();
    }
}

// The student's name as the summary shows it: whole up to 20 characters, else with the first
// name's initial; the code name or the student number when the list goes by them.
QString frmEVA::SummaryName(int student) const
{
    switch (ListByMode) {
    case 1:
        return StudentCodeNames[student];
    case 2:
        return StudentNumbers[student];
    default: {
        const QString name = StudentLastNames[student] + QStringLiteral(", ") + StudentFirstNames[student];
        if (name.size() <= 20)
            return name;
        return StudentLastNames[student] + QStringLiteral(", ") + vb::Left(StudentFirstNames[student], 1) + u'.';
    }
    }
}

void frmEVA::WriteSummaryHeading(const QString &order)
{
    vb::MSGrid *g = grdEVA1;
    const int n = IncludedSetCount();
    const bool mode = DisplayFormat == 2;
    const QString pattern = vb::Trim(ResultNumberFormat);
    g->SetTextAt(0, 1, QStringLiteral("SUMMARY") + LF + order);
    g->SetTextAt(0, 3, mode ? QStringLiteral("Overall") + LF + (ShowModeAsPercent == 1 ? QStringLiteral("Mode %")
                                                                                         : QStringLiteral("Mode"))
                            : LF + QStringLiteral("Overall"));
    for (int k = 1; k <= n; ++k) {
        const int t = AcrossSetsIncluded[k];
        QString figure;
        switch (DisplayFormat) {
        case 0:
            figure = vb::Format(ClassMeanInSet(0, t), pattern);
            break;
        case 1:
            PercentToLevel(ClassMeanInSet(0, t));
            figure = LevelCodeResult;
            break;
        default:
            figure = QStringLiteral("---");
            break;
        }
        g->SetTextAt(0, 3 + k, SetInfoField(1, t) + LF + figure);
    }
    g->SetTextAt(0, n + 4, QString());
}

// The set columns of a student's row: his result in each included set, or "-----".
void frmEVA::WriteSetCells(int row, int student)
{
    const int n = IncludedSetCount();
    const bool combined = ClassMeanInSet(student, 0) > 0;
    for (int k = 1; k <= n; ++k) {
        const int t = AcrossSetsIncluded[k];
        grdEVA1->SetTextAt(row, 3 + k,
                           combined && ClassMeanInSet(student, t) > 0 ? ResultText(student, t) : QStringLiteral("-----"));
    }
    grdEVA1->SetTextAt(row, n + 4, QString());
}

// ------------------------------------------------------------------ the two fills

void frmEVA::ShowSummary()
{
    if (optEVARanked(1)->Value())
        EVA_FillSummaryRanked();
    else
        EVA_FillSummaryAlpha();
}

void frmEVA::EVA_FillSummaryAlpha()
{
    vb::MSGrid *g = grdEVA1;
    WriteSummaryHeading(DisplayFormat == 2 ? QStringLiteral("(MODE)") : QStringLiteral("(ALPHA ORDER)"));
    const int students = std::clamp<int>(SetStudentCount, 0, g->Rows() - 1);
    for (int p = 1; p <= students; ++p) {
        GetListName(int16_t(p));
        const int s = CurrentStudentIndex;
        g->SetTextAt(p, 0, QString::number(p) + u' ');
        g->SetTextAt(p, 1, u' ' + SummaryName(s));
        if (ClassMeanInSet(s, 0) > 0) {
            g->SetTextAt(p, 2, DisplayFormat == 2 ? QStringLiteral("---") : QString::number(CombinedRanks.value(s)));
            g->SetTextAt(p, 3, ResultText(s, 0));
        } else {
            g->SetTextAt(p, 2, QString());
            g->SetTextAt(p, 3, QStringLiteral("Voidl"));
        }
        WriteSetCells(p, s);
    }
    FillMarkSetList();
    ShowStudentData();
}

void frmEVA::EVA_FillSummaryRanked()
{
    vb::MSGrid *g = grdEVA1;
    WriteSummaryHeading(QStringLiteral("(RANKED ORDER)"));
    const int students = std::clamp<int>(SetStudentCount, 0, g->Rows() - 1);
    QStringList unranked;
    QList<int16_t> unrankedStudents;
    RankedRowStudents = QList<int16_t>(students + 1, 0);
    int ranked = 0;
    for (int p = 1; p <= students; ++p) {
        GetListName(int16_t(p));
        const int s = CurrentStudentIndex;
        const QString name = SummaryName(s);
        if (!(ClassMeanInSet(s, 0) > 0)) {
            unranked << name;
            unrankedStudents << int16_t(s);
            continue;
        }
        ++ranked;
        const int r = CombinedRanks.value(s);
        if (r < 1 || r > students)
            continue;
        RankedRowStudents[r] = int16_t(s);
        g->SetTextAt(r, 0, QString());
        g->SetTextAt(r, 1, u' ' + name);
        g->SetTextAt(r, 2, QString::number(r));
        g->SetTextAt(r, 3, ResultText(s, 0));
        WriteSetCells(r, s);
    }
    const int n = IncludedSetCount();
    for (int i = 0; i < unranked.size() && ranked + 1 + i <= students; ++i) {
        const int row = ranked + 1 + i;
        RankedRowStudents[row] = unrankedStudents[i];
        g->SetTextAt(row, 0, QString());
        g->SetTextAt(row, 1, unranked[i]);
        g->SetTextAt(row, 2, QString());
        g->SetTextAt(row, 3, QStringLiteral("Voidl"));
        for (int k = 1; k <= n; ++k)
            g->SetTextAt(row, 3 + k, QStringLiteral("-----"));
        g->SetTextAt(row, n + 4, QString());
    }
    FillMarkSetList();
    ShowStudentData();
}

// ------------------------------------------------------------------ events of the view

void frmEVA::optEVARanked_MouseUp()
{
    ShowSummary();
}

void frmEVA::grdEVA1_MouseDown()
{
    SummaryColumn = int16_t(grdEVA1->Col());
    SummaryRow = int16_t(grdEVA1->Row());
}

void frmEVA::grdEVA1_Click()
{
    const int c = SummaryColumn;
    vb::MSGrid *g = grdEVA1;
    if (c <= 2 || c >= g->Cols())
        return;
    // The clicked set's column shows highlighted from the first student to the last.
    g->SetSelStartRow(1);
    g->SetSelEndRow(g->Rows() - 1);
    g->SetSelStartCol(c);
    g->SetSelEndCol(c);

    // The mark-set list follows: the clicked set's row comes into view and is selected. The
    // Overall column stands for the list's heading row, which is shown with no row selected.
    vb::MSGrid *list = grdEVA2;
    const int rows = list->Rows();
    if (c < rows - 6)
        list->SetTopRow(std::max(c - 3, list->FixedRows()));
    else if (c > 10)
        list->SetTopRow(std::max(c - 10, list->FixedRows()));
    const int row = c - 3 < rows ? c - 3 : rows - 1;
    list->SetHighLight(row >= list->FixedRows());
    if (row >= list->FixedRows()) {
        list->SetRow(row);
        list->SetCol(1);
        list->SetSelStartRow(row);
        list->SetSelEndRow(row);
        list->SetSelStartCol(1);
        list->SetSelEndCol(1);
    }
    ShowStudentData();
}

} // namespace QZ07_98
