// Changing to another class of the data folder or to another mark set of the open class without
// going back through the open-class dialog: the more-classes panel over the class panel, the
// mark-set chooser in the mark-set panel's place, and the short lists on the File and Mark Sets
// menus; and writing what the open class holds unsaved before it is closed or the program ends.
#include "app/frmMain.h"

#include "core/class_file.h"
#include "core/class_tables.h"
#include "core/markset_tables.h"
#include "core/open_class_changes.h"
#include "core/shared_values.h"
#include "core/window_codes.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"

namespace QZ07_98 {

void frmMain::Form_QueryUnload(int &Cancel, int UnloadMode)
{
    // Closing the main window ends the program as File > Exit does, after the open class's
    // unsaved changes are written.
    if (UnloadMode != vb::vbFormControlMenu)
        return;
    Cancel = 1;
    if (SaveBeforeExit())
        vb::EndProgram();
}

void frmMain::OpenMoreClasses()
{
    HideMainPanels();
    pnlSelMClass->SetCaption(lstMClass1->Text());
    p3dMoreClasses->show();
}

void frmMain::CloseMoreClasses()
{
    p3dMoreClasses->hide();
    ShowMainPanels();
}

void frmMain::dl_MClass()
{
    const int row = lstMClass1->ListIndex();
    if (row < 0 || row >= lstMCCode->ListCount())
        return;
    if (!SaveBeforeClosingClass())
        return;
    WorkText = lstMCCode->List(row);
    HideMainPanels();
    ShowOpeningBanner(WorkText,
                      vb::CInt((vb::HeightOf(p3dClass) - vb::HeightOf(p3dLoading)) / 2.0) + vb::TopOf(p3dClass));
    SetClassFileNames();
    LoadClassFile();
    RefreshClassPanel();
    RefreshMarkSetPanel();
    ShowMainPanels();
}

void frmMain::ShowMarkSetPicker(QWidget *panel, vb::ListBox *list)
{
    p3dSubject->hide();
    ChosenMarkSet = CurrentMarkSet;
    if (CurrentMarkSet >= 1 && CurrentMarkSet <= list->ListCount())
        list->SetListIndex(CurrentMarkSet - 1);
    ShowSelectedMarkSetName(CurrentMarkSet);
    panel->show();
}

void frmMain::ChooseMarkSetAt(vb::ListBox *list, int Button, float X, float Y)
{
    // The press selects the line under the pointer before the list is read, as on the platform.
    if (Button == vb::vbLeftButton) {
        const QPoint at = list->viewport()->mapFrom(list, QPoint(vb::Px(X), vb::Px(Y)));
        if (QListWidgetItem *item = list->itemAt(at))
            list->setCurrentItem(item);
    }
    ChosenMarkSet = int16_t(list->ListIndex() + 1);
    ShowSelectedMarkSetName(ChosenMarkSet);
}

void frmMain::OpenMarkSetChooser() { ShowMarkSetPicker(p3dMkSets, lstMoreSets); }

void frmMain::OpenChosenMarkSet()
{
    if (ChosenMarkSet < 1 || ChosenMarkSet > MarkSetCount)
        return;
    p3dMkSets->hide();
    ShowOpeningBanner(ClassCode, (vb::HeightOf(p3dSubject) - vb::HeightOf(p3dLoading)) / 2 + vb::TopOf(p3dSubject));
    OpenMarkSet(ChosenMarkSet);
}

void frmMain::OpenMarkSetFromMenu(int16_t set)
{
    if (set < 1 || set > MarkSetCount)
        return;
    ShowOpeningBanner(ClassCode, (vb::HeightOf(p3dSubject) - vb::HeightOf(p3dLoading)) / 3 + vb::TopOf(p3dSubject));
    OpenMarkSet(set);
}

} // namespace QZ07_98
