// The class list of the HTML class pages and its count of names left out.
#include "evaluation/html_class_list.h"

#include "core/class_tables.h"
#include "core/html_settings.h"
#include "platform/controls.h"

#include <algorithm>

namespace QZ07_98 {

namespace {

int Positions() { return std::clamp<int>(SetStudentCount, 0, MaxStudents); }

} // namespace

void FillHtmlClassList(vb::ListBox *list)
{
    list->Clear();
    for (int p = 1; p <= Positions(); ++p) {
        const int16_t s = StudentOrder[p];
        const QString number = (p <= 9 ? QStringLiteral("  ") : QString()) + QString::number(p) + QStringLiteral(". ");
        list->AddItem(QStringLiteral(" ") + number + StudentLastNames[s] + QStringLiteral(", ") + StudentFirstNames[s]);
        list->SetSelected(p - 1, HtmlClassListStatus[s] != 0);
    }
}

void ShowHtmlClassListCount(const vb::ListBox *list, vb::Label *label)
{
    int unticked = 0;
    for (int p = 1; p <= Positions(); ++p) {
        const int16_t s = StudentOrder[p];
        const bool ticked = p - 1 < list->ListCount() && list->Selected(p - 1);
        HtmlClassListStatus[s] = ticked ? 1 : 0;
        if (!ticked)
            ++unticked;
    }
    if (unticked == 0) {
        label->SetCaption(QStringLiteral("Unchecked names will not be included in the report."));
        vb::SetFontBold(label, false);
        vb::SetForeColor(label, vb::vbBlack);
    } else {
        label->SetCaption(unticked == 1 ? QStringLiteral("1 name will not be included in the report.")
                                        : QString::number(unticked) +
                                              QStringLiteral(" names will not be included in the report."));
        vb::SetFontBold(label, true);
        vb::SetForeColor(label, vb::vbRed);
    }
}

} // namespace QZ07_98
