// The import command of the handheld exchange windows: the selected recorded entry becomes an
// existing single-section entry of the loaded mark set or a new one, is saved with the mark set
// and marked imported in the companion's index.
#include "exchange/handheld_window.h"

#include "exchange/entry_choices.h"

#include "core/calc/calculation.h"
#include "core/class_tables.h"
#include "core/mark_file.h"
#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/line_break.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"

namespace QZ07_98 {

namespace {
} // namespace

// Resets the choices only when RunImport returns true. It returns false only after the index file
// error, which leaves the import command disabled and the choices as they were.
void HandheldExchangeForm::cmdGetIt_Click()
{
    bool zeroWeightAsked = false;
    const bool reset = RunImport(zeroWeightAsked);
    // After the zero-weight question the choices stay, so that the weight can be mended at once.
    if (reset && !zeroWeightAsked)
        ResetImportChoices();
}

// The steps run in a fixed order: choose the target entry, confirm a re-import, confirm a zero
// weight, reserve the entry slot, read, save, report, then mark the index. Every cancel or failure
// before the index step returns true with nothing changed, or with the counts restored by
// ReportUnreadableEntry.
bool HandheldExchangeForm::RunImport(bool &zeroWeightAsked)
{
    // A loaded entry whose title, block and category match is offered for update. Yes keeps it as
    // the target, No sets target 0 so a new entry is created, and Cancel or closing the box ends
    // the import.
    int target = EntryMatchingChoices();
    if (target > 0) {
        const QString title = EntryTitles[target];
        const QString word = WeightingNames[CategoryWord == 1 ? 1 : 0][0];
        const int answer = vb::MsgBox(
            CurrentSetDescription + QStringLiteral(" already contains: ") + LF + QStringLiteral("  --> ") + title +
                QStringLiteral("  (Entry: ") + QString::number(target) + QStringLiteral(" - ") + BlockHeading +
                QStringLiteral(": ") + EntryTerms[target] + QStringLiteral(" - ") + word + QStringLiteral(": ") +
                EntryCategories[target] + QStringLiteral(")") + LF + LF + QStringLiteral("Do you want to update ") +
                title + QStringLiteral(" with data from the ") +
                m_texts.updateSource + QStringLiteral("?") + LF + LF +
                QStringLiteral("Click [YES] to Update Entry ") + QString::number(target) + QStringLiteral(": ") +
                title + LF + QStringLiteral("Click [NO] to make this a NEW entry called: ") + title +
                QStringLiteral("."),
            vb::vbYesNoCancel | vb::vbQuestion | vb::vbDefaultButton3, QStringLiteral("UPDATE ") + title + u'?');
        if (answer == vb::vbNo)
            target = 0;
        else if (answer != vb::vbYes)
            return true;
    }

    // SelectedStatus is held in upper case, so a row shown "Imported" matches here. A second
    // confirmation is needed: a new entry when target is 0, an overwrite otherwise. Any answer but
    // Yes cancels.
    if (SelectedStatus == QStringLiteral("IMPORTED")) {
        const int answer =
            target == 0
                ? vb::MsgBox(SelectedTitle + QStringLiteral(" has been imported already!") + LF + LF +
                                 QStringLiteral("Do you want to import it again and create a new entry?"),
                             vb::vbYesNo | vb::vbQuestion | vb::vbDefaultButton2, QStringLiteral("IMPORT AGAIN?"))
                : vb::MsgBox(QStringLiteral("You are about to overwrite ") + ProductName + QStringLiteral(" Entry #") +
                                 QString::number(target) + QStringLiteral(" - ") + EntryTitles[target] +
                                 QStringLiteral(" with") + SelectedTitle + QStringLiteral(" from the Handheld.") + LF +
                                 LF + QStringLiteral("Do you want to continue?"),
                             vb::vbYesNo | vb::vbQuestion | vb::vbDefaultButton2, QStringLiteral("UPDATE ENTRY #?"));
        if (answer != vb::vbYes)
            return true;
    }

    // Val gives 0 for an empty or non-numeric box too, so those also raise the question.
    // zeroWeightAsked is set before the answer, so the choices stay whether the question is
    // accepted or declined.
    if (vb::Val(txtPalm_Wt->Text()) == 0) {
        zeroWeightAsked = true;
        if (!ConfirmZeroWeightEntry(SelectedTitle))
            return true;
    }

    // ReportUnreadableEntry restores EntryCount and CurrentEntry to this value, so it must be
    // taken before a new entry is counted. For example, with 12 entries, entry 13 is created and a
    // failed read brings both back to 12.
    SavedEntryCount = EntryCount;
    if (target > 0) {
        CurrentEntry = int16_t(target);
    } else {
        // A full mark set gets no new entry; the unreadable-entry box is shown and the counts are
        // put back.
        if (EntryCount >= MaxEntries) {
            ReportUnreadableEntry();
            return true;
        }
        ++EntryCount;
        CurrentEntry = EntryCount;
        // A new entry starts empty, whatever an entry removed earlier left in its row.
        for (int s = 0; s < StudentStride; ++s) {
            // Entry e's mark for student s sits at e * StudentStride + s, so this clears exactly
            // the row of the new entry.
            RawMarks[CurrentEntry * StudentStride + s] = 0;
            EntryRemarks[CurrentEntry * StudentStride + s].clear();
        }
    }
    // The save image is raised and repainted before the read so it shows during the read and the
    // save; each exit below hides it again.
    imgSave->show();
    imgSave->raise();
    repaint();

    // Cleared so the completion box lists only marks from this read; StoreStagedEntry fills it.
    m_aboveOutOf.clear();
    ReadSelectedEntry();
    // ReadSelectedEntry leaves ReplyCode 1 only after the failure was reported and the counts
    // restored, so only the image is left to hide.
    if (ReplyCode != 0) {
        imgSave->hide();
        return true;
    }

    // The mark set is flagged changed before saving. A failed save ends the import before the row
    // is shown imported or the index is touched.
    MarkSetChanged = 1;
    SaveMarkFile();
    if (ReplyCode != 0) {
        imgSave->hide();
        return true;
    }

    // The list and the completion box come before the index is marked, so an index failure below
    // still follows an import that has been reported and saved.
    ShowSelectedImported();
    vb::MsgBox(SelectedTitle + QStringLiteral(" has been ") +
                   (target == 0 ? QStringLiteral("created.") : QStringLiteral("updated.")) + LF + LF +
                   QStringLiteral("   Mark Set: ") + CurrentSetDescription + LF + QStringLiteral("   Entry: ") +
                   QString::number(CurrentEntry) + MarksAboveOutOfText(m_aboveOutOf, EntryOutOf[CurrentEntry]),
               vb::vbInformation, QStringLiteral("Import from HVL"));

    // A mismatch is only reported and the window is still reset. A file error changes the step
    // caption, disables the import and returns false, so cmdGetIt_Click keeps the choices.
    switch (MarkSelectedImported()) {
    case HandheldIndexMark::Marked:
        break;
    case HandheldIndexMark::Mismatch:
        vb::MsgBox(QStringLiteral("Index number mis-match. Index file was not updated."), vb::vbOKOnly, ProgramTitle);
        break;
    case HandheldIndexMark::FileError:
        lblStep2->SetCaption(QStringLiteral("Check the following information."));
        vb::MsgBox(QStringLiteral("A file access error has occurred. The Index file was not updated but mark data has "
                                  "been imported."),
                   vb::vbCritical, QStringLiteral("INDEX FILE ERROR"));
        imgSave->hide();
        cmdGetIt->setEnabled(false);
        return false;
    }
    imgSave->hide();
    return true;
}

void HandheldExchangeForm::ShowSelectedImported()
{
    // Column 4 of the selected row is the Status cell; a companion window may override this.
    grdPalmStatus->SetTextAt(SelectedRow, 4, QStringLiteral("Imported"));
}

void HandheldExchangeForm::ReportUnreadableEntry()
{
    // Besides the box, this puts EntryCount and CurrentEntry back to SavedEntryCount, which
    // RunImport takes before it counts a new entry.
    vb::MsgBox(QStringLiteral("Sorry!") + LF + LF + SelectedTitle +
                   QStringLiteral(" cannot be imported because its file is either missing, damaged or has mixed data "
                                  "types (e.g. numbers and characters)") +
                   LF + LF + QStringLiteral("Please check the data on your ") + m_texts.handheld +
                   QStringLiteral(" Handheld and/or the file, [") +
                   SelectedEntryFile + QStringLiteral("] in the path: ") + CompanionFolderShown(),
               vb::vbCritical, QStringLiteral("UNABLE TO IMPORT DATA FILE"));
    EntryCount = SavedEntryCount;
    CurrentEntry = SavedEntryCount;
}

void HandheldExchangeForm::StoreStagedEntry(const HandheldEntry &staged)
{
    // CurrentEntry was already chosen by RunImport; the ReplyCode set here is what RunImport
    // checks after ReadSelectedEntry.
    const int e = CurrentEntry;
    const HandheldEntryProblems problems = StoreHandheldEntry(staged, e);
    // A damaged entry is reported and the counts are restored; ReplyCode 1 stops RunImport before
    // the save.
    if (problems.damaged) {
        ReportUnreadableEntry();
        ReplyCode = 1;
        return;
    }
    if (!problems.missing.isEmpty())
        vb::MsgBox(EntryTitles[e] + QStringLiteral("  (ID: ") + SelectedEntryIdShown() +
                       QStringLiteral(" - File Code: ") + SelectedEntryFile +
                       QStringLiteral(") contains data for the following 'missing' student(s):") + LF + LF +
                       problems.missing.lines() + LF + QStringLiteral("Please check your class lists in both locations."),
                   vb::vbCritical, QStringLiteral("MISSING NAMES"));
    if (!problems.refusedMarks.isEmpty())
        ReportMarksNotImported(problems.refusedMarks.lines());
    // Kept for RunImport's completion box, which lists these marks against EntryOutOf of the
    // entry.
    m_aboveOutOf = problems.aboveOutOf;
    if (!problems.unknownCodes.isEmpty())
        vb::MsgBox(QStringLiteral("Codes for grades or levels were found in this file that do not match the ones "
                                  "you're currently using in Tessolin. When this happens a Voidel is assigned to the "
                                  "student. You may need to edit the data for this entry in Tessolin.") +
                       LF + LF + QStringLiteral("Unknown Codes: ") + problems.unknownCodes.joined(QStringLiteral(", ")) + LF + LF +
                       QStringLiteral("Please check Setup | Analysis / Reporting (General Analysis) for the current "
                                      "ones in use by Tessolin and compare them to the ones on the Palm. Make "
                                      "adjustments so they are the same in both places."),
                   vb::vbCritical, QStringLiteral("UNKNOWN CODES for GRADES or LEVELS"));
    // Category, block and weight come from the window's choices, and the entry is given a single
    // section.
    EntryCategories[e] = cboPalm_Cat->Text();
    EntryTerms[e] = cboPalm_Block->Text();
    EntrySectionCounts[e] = 1;
    // Val turns an empty weight into 0, the case RunImport asked about.
    EntryWeights[e] = float(vb::Val(txtPalm_Wt->Text()));
    // The out-of totals and the entry's statistics are computed last, after all the entry's values
    // above are stored.
    SumSectionOutOf();
    CalcEntryStats(int16_t(e));
    ReplyCode = 0;
}

} // namespace QZ07_98
