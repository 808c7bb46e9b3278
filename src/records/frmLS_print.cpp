// The learning-skills window's print page: the class sheet in pages of 50 students, each page a
// print job of its own.
#include "records/frmLS.h"

#include "core/class_tables.h"
#include "core/page_footer.h"
#include "core/window_codes.h"
#include "platform/printer.h"
#include "records/skills_sheet.h"
#include "ui/busy_buttons.h"
#include "ui/print_choice.h"

#include <algorithm>

namespace QZ07_98 {

int frmLS::HC_LS(int first, int last)
{
    SheetNames names = SheetNames::RealName;
    if (optLS_HCName(1)->Value())
        names = SheetNames::CodeName;
    else if (optLS_HCName(2)->Value())
        names = SheetNames::StudentNumber;
    return PrintSkillsSheetPage(first, last, names);
}

void frmLS::cmdLS_Print_Click()
{
    ButtonsOffWhileBusy busy({cmdLS_Print, cmdLSExit});
    if (!ConfirmPrinterChoice())
        return;
    vb::PrintCommand command(QStringLiteral("Learning Skills"));
    try {
        // Pages of 50, fewer where the paper is too short for them (in landscape): each page
        // starts after the last row the one before it printed.
        for (int first = 1; first <= SetStudentCount; first = PageLastStudent + 1) {
            PageFirstStudent = int16_t(first);
            PageLastStudent = int16_t(std::min(first + 49, int(SetStudentCount)));
            PageLastStudent = int16_t(HC_LS(first, PageLastStudent));
            if (PageLastStudent < SetStudentCount) {
                PrintPageFooter(0);
                vb::Printer().EndDoc();
            }
        }
        PrintPageFooter(0);
        vb::Printer().EndDoc();
    } catch (...) {
        // The page in hand is thrown away; the window's handler reports the failure.
        vb::Printer().KillDoc();
        throw;
    }
}

} // namespace QZ07_98
