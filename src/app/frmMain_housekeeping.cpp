// Small maintenance commands of the main window: making a mark set the default, deleting a mark
// set, deleting the current entry and hiding or showing the deleted entries. Each writes the
// file it changes at once.
#include "app/frmMain.h"

#include "core/class_file.h"
#include "core/class_tables.h"
#include "core/mark_file.h"
#include "core/markset_housekeeping.h"
#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "platform/msgbox.h"

#include <QCoreApplication>

namespace QZ07_98 {

namespace {

// Reads a description from the row of MarkSetTable that starts at 2 * MarkSetStride, with set
// numbers counted from 1; set 3, for example, is MarkSetTable[2 * MarkSetStride + 3]. The entry
// MarkSetTable[set] is a different field, shown before the description when a set is deleted.
QString Description(int set) { return MarkSetTable[2 * MarkSetStride + set]; }

} // namespace

void frmMain::MakeDefaultMarkSet(int16_t set)
{
    // Set numbers run from 1 to MarkSetCount; any other number is ignored without a message.
    if (set < 1 || set > MarkSetCount)
        return;
    DefaultMarkSet = set;
    // The default is kept in the class file, so ClassChanged is raised before the save. This lets
    // the change be written at once instead of waiting for the next class-panel refresh.
    ClassChanged = 1;
    SaveClassFile();
    vb::MsgBox(QStringLiteral("The next time you open ") + ClassHeading + QStringLiteral(", the Mark Set, ") +
                   Description(set) + QStringLiteral(", will load first."),
               vb::vbInformation, QStringLiteral("DEFAULT MARK SET"));
}

void frmMain::OpenDeletePanel() { ShowMarkSetPicker(pnlXMSets, lstXMSet); }

void frmMain::DeleteMarkSet(int16_t k)
{
    if (k < 1 || k > MarkSetCount)
        return;
    if (MarkSetCount < 2) {
        // With its only mark set gone the class would have nothing left to open.
        vb::MsgBox(QStringLiteral("The Mark Set, ") + Description(k) + QStringLiteral(", is the only Mark Set of ") +
                       ClassHeading + QStringLiteral(" and cannot be deleted."),
                   vb::vbExclamation, QStringLiteral("DELETE A MARK SET"));
        return;
    }
    // vbDefaultButton2 makes No the default button, so pressing Enter keeps the set.
    const int answer = vb::MsgBox(QStringLiteral("You are about to delete the Mark Set: ") + MarkSetTable[k] +
                                      QStringLiteral(" - ") + Description(k) + QStringLiteral("\n\n") +
                                      QStringLiteral("Are you sure you want to proceed?"),
                                  vb::vbYesNo | vb::vbQuestion | vb::vbDefaultButton2,
                                  QStringLiteral("DELETE A MARK SET"));
    if (answer != vb::vbYes)
        return;
    // Unsaved changes of the loaded set are written before it is put aside; when that fails
    // nothing is deleted.
    if (CurrentMarkSet > 0 && MarkSetChanged > 0) {
        SaveMarkFile();
        // ReplyCode 1 is how SaveMarkFile reports a failed save.
        if (ReplyCode == 1)
            return;
    }

    RemoveMarkSet(k);
    // A default numbered k or higher, or one below 1, is moved to set 1. A default numbered lower
    // than k keeps its number. For example, a default of 4 becomes 1 when set 2 is deleted, while
    // a default of 1 stays 1 when set 3 is deleted.
    if (DefaultMarkSet >= k || DefaultMarkSet < 1) {
        DefaultMarkSet = 1;
        vb::MsgBox(QStringLiteral("You have deleted a Mark Set that is your default or below it. When you click "
                                  "'Okay' the first Mark Set, which is now the default, will be loaded.") +
                       QStringLiteral("\n\n") + QStringLiteral("To select a new default set:") + QStringLiteral("\n") +
                       QStringLiteral("  1. Select the Mark Set you want as the default.") + QStringLiteral("\n") +
                       QStringLiteral("  2. Select 'Edit' from the Mark Sets menu.") + QStringLiteral("\n") +
                       QStringLiteral("  3. Click on the 'Make Default Set' button."),
                   vb::vbInformation, QStringLiteral("DEFAULT MARK SET"));
    }
    // Clearing CurrentMarkSet makes OpenMarkSet below see a different set, so it really loads. It
    // also skips OpenMarkSet's save of unsaved changes, since there is no longer a loaded set.
    CurrentMarkSet = 0;
    // The class file is written with the individual course codes.
    ClassChanged = 1;
    SaveClassFile();
    // Asks RefreshClassPanel, reached through OpenMarkSet, to rebuild the mnuSF menu items for the
    // shorter list.
    MarkSetMenuRefresh = 1;
    OpenMarkSet(DefaultMarkSet);
    ShowMainPanels();
}

void frmMain::DeleteCurrentEntry()
{
    const int16_t e = CurrentEntry;
    // Entry numbers run from 1 to EntryCount. With no current entry (0) nothing happens.
    if (e < 1 || e > EntryCount)
        return;
    const QString number = QString::number(e);
    const int answer = vb::MsgBox(
        QStringLiteral("Entries are deleted by changing their weight to zero (0). This effectively removes them from "
                       "all calculations but allows re-activation by simply changing the weight to a non-zero "
                       "value.") +
            QStringLiteral("\n\n") + QStringLiteral("Do you want to 'delete' Entry ") + number + QStringLiteral(". ") +
            EntryTitles[e],
        vb::vbYesNo | vb::vbQuestion | vb::vbDefaultButton2, QStringLiteral("Delete Entry ") + number);
    if (answer != vb::vbYes)
        return;
    lblUpdated_Saving->SetCaption(QStringLiteral("Saving"));
    lblUpdated_Saving->show();
    // Lets the "Saving" caption paint before SaveMarkFile blocks the window.
    QCoreApplication::processEvents();
    // A zero weight is what IsEntryDeleted tests for. After this, RefreshMarkSetPanel shows the
    // entry in «» or hides it, and RefreshEntryPanel disables mnuWODelete for it.
    EntryWeights[e] = 0;
    MarkSetChanged = 1;
    SaveMarkFile();
    RefreshMarkSetPanel();
}

void frmMain::SwitchHideDeletedEntries()
{
    // Any value other than 1 counts as off, so the switch always ends on 0 or 1.
    HideDeletedEntries = HideDeletedEntries == 1 ? 0 : 1;
    Menu(QStringLiteral("mnuWO_Hide"))->setChecked(HideDeletedEntries == 1);
    SaveUserConfig();
    RefreshMarkSetPanel();
}

} // namespace QZ07_98
