// The entry analysis window's Section Data panel: the marks of each section of a multi-section
// entry. Its grid is not part of the window yet, so the panel reports itself not ready and its
// button stays disabled; the refresh reads the report choices that the panel mirrors.
#include "evaluation/frmTTDisplay.h"

namespace QZ07_98 {

void frmTTDisplay::BuildSectionDataPanel() {}

bool frmTTDisplay::SectionDataPanelReady() const { return false; }

void frmTTDisplay::RefreshSectionDataPanel()
{
    TT_ReadReportOptions();
    FillSectionDataGrid();
}

void frmTTDisplay::FillSectionDataGrid() {}

} // namespace QZ07_98
