// The entry heading editor's ways out and its entry list: Save, Cancel, choosing another entry,
// and handing over to the import windows.
#include "marksets/frmHeading.h"

#include "core/calc/calculation.h"
#include "core/class_tables.h"
#include "core/entry_sections.h"
#include "core/mark_file.h"
#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "ui/control_helpers.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"

#include <QCoreApplication>
#include <algorithm>

namespace QZ07_98 {

namespace {

// The target of the first category named exactly as the entry's; an entry whose category is
// not listed counts as one of target 0.
float ExactCategoryTarget(int entry)
{
    for (int k = 1; k <= std::clamp<int>(CategoryCount, 0, MaxCategories); ++k)
        if (CategoryNames[k] == EntryCategories[entry])
            return CategoryWeights[k];
    return 0;
}

} // namespace

// --- The entry list ------------------------------------------------------------------------------

QString frmHeading::EntryListLine(int entry, bool counts) const
{
    const QString number = QString::number(entry);
    if (counts)
        return number + QStringLiteral(". ") + EntryTitles[entry];
    return QStringLiteral("«") + number + QStringLiteral("» «") + EntryTitles[entry] + QStringLiteral("»");
}

// Fills the list in entry order. At opening an entry does not count when its weight times its
// category's target rounds to 0; rebuilt later, under entry weighting when its weight is 0 and
// otherwise when that product is 0.
void frmHeading::FillEntryList(bool rounded)
{
    lstEntries->Clear();
    for (int t = 1; t <= std::min<int>(EntryCount, MaxEntries); ++t) {
        const double product = double(EntryWeights[t]) * ExactCategoryTarget(t);
        bool counts;
        if (rounded)
            counts = vb::CLng(product) != 0;
        else if (WeightingMethod == 0)
            counts = EntryWeights[t] != 0;
        else
            counts = product != 0;
        lstEntries->AddItem(EntryListLine(t, counts));
    }
}

void frmHeading::RebuildEntryList()
{
    FillEntryList(false);
    if (CurrentEntry >= 1 && CurrentEntry <= lstEntries->ListCount())
        lstEntries->setCurrentRow(CurrentEntry - 1);
}

// --- Save ----------------------------------------------------------------------------------------

void frmHeading::cmdTHOkay_Click()
{
    ValidateHeading();
    if (ReplyCode != 0)
        return;
    if (NewEntryMode == 1) {
        // A valid new heading is always added, whatever the change counter holds: a new category
        // typed into it saved the mark file and cleared the counter.
        if (EntryCount < MaxEntries) {
            ++EntryCount;
            CurrentEntry = EntryCount;
            const int row = CurrentEntry * StudentStride;
            // The slot may hold what a removed entry left behind.
            std::fill(RawMarks + row, RawMarks + row + StudentStride, 0.0f);
            std::fill(MarkPercents + row, MarkPercents + row + StudentStride, 0.0f);
            std::fill(EntryRemarks + row, EntryRemarks + row + StudentStride, QString());
            StoreHeading(CurrentEntry);
            MarkSetChanged = 0;
            NextAction = 6;
        }
    } else if (MarkSetChanged > 0 || HeadingChangeCount > 0) {
        StoreHeading(CurrentEntry);
        NextAction = 0;
        ShowStoredEntryOnMain();
        ++MarkSetChanged;
        ShowSavingPicture(true);
        CalcEntryStats(CurrentEntry);
        if (SectionCount > 1)
            SaveEntrySections(CurrentEntry);
        MarkSetChanged = 1;
        SaveMarkFile();
        ShowSavingPicture(false);
        if (EntryFromClone == 1) {
            NextAction = 6;
            OpenMarksAfterHeading = 1;
        }
        if (SectionCount > InitialSectionCount) {
            const int answer = vb::MsgBox(QStringLiteral("You have increased the number of sections for this entry.") +
                                              QStringLiteral("\n\n") + QStringLiteral("Do you want to enter data now?"),
                                          vb::vbYesNo | vb::vbQuestion, QStringLiteral("NEW SECTIONS"));
            if (answer == vb::vbYes) {
                NextAction = 6;
                OpenMarksAfterHeading = 1;
            }
        }
    }
    SaveTemplatesWithHeading();
    SaveUserConfig();
    CloseHeading();
}

void frmHeading::ShowStoredEntryOnMain()
{
    vb::Form *main = vb::FindForm(QStringLiteral("frmMain"));
    if (!main)
        return;
    if (auto *title = main->findChild<vb::Panel3D *>(QStringLiteral("pnlYWOTitle")))
        title->SetCaption(EntryTitles[CurrentEntry]);
    if (auto *category = main->findChild<vb::Panel3D *>(QStringLiteral("pnlYWOCat")))
        category->SetCaption(EntryCategories[CurrentEntry]);
}

void frmHeading::ShowSavingPicture(bool on)
{
    imgDSMkf->setVisible(on);
    if (on) {
        imgDSMkf->raise();
        QCoreApplication::processEvents();
    }
}

void frmHeading::CloseHeading()
{
    Hide();
    if (ScreenCode == 19)
        if (vb::Form *main = vb::FindForm(QStringLiteral("frmMain")))
            main->Show();
}

// --- The close box -------------------------------------------------------------------------------

void frmHeading::Form_QueryUnload(int &Cancel, int UnloadMode)
{
    // The close box saves as Save does once something was typed into the heading (the field being
    // typed in counts) or another entry's heading was stored in this opening; an untouched heading
    // is left as Cancel leaves it, so that closing a new heading adds no empty entry.
    CloseBoxLeavesAs(this, Cancel, UnloadMode, [this] {
        if (HeadingTyped())
            cmdTHOkay_Click();
        else
            cmdTHCancel_Click();
    });
}

// --- Cancel --------------------------------------------------------------------------------------

void frmHeading::cmdTHCancel_Click()
{
    RestoreScaledMarks();
    if (EntryFromClone == 1) {
        if (EntryCount > 0)
            --EntryCount;
        CurrentEntry = EntryCount;
        if (CurrentEntry >= 1) {
            SectionCount = EntrySectionCounts[CurrentEntry];
            LoadEntrySections(CurrentEntry);
        }
    } else if (NewEntryMode == 1 && SectionCount > 0 && CurrentEntry >= 1) {
        // The section tables were emptied for the new heading: the current entry's come back.
        // With no current entry there is nothing to load.
        SectionCount = EntrySectionCounts[CurrentEntry];
        LoadEntrySections(CurrentEntry);
    }
    // Cancel drops this opening's edits, never the mark set's earlier unsaved changes, and keeps
    // the counter raised for what this opening already stored or wrote to the file.
    MarkSetChanged = std::max<int16_t>(m_changesAtActivation, m_keepChangesRaised ? 1 : 0);
    HeadingChangeCount = 0;
    NewEntryMode = 0;
    OpenMarksAfterHeading = 0;
    NextAction = 0;
    CloseHeading();
}

// Marks scaled to a new out-of are kept as they were before the first scaling of this opening,
// so that Cancel, which drops the new out-of, can put them back.
void frmHeading::KeepScaledMarks(int16_t entry)
{
    if (m_scaledEntry == entry)
        return;
    m_scaledEntry = entry;
    const int row = entry * StudentStride;
    m_rawBeforeScaling = QVector<float>(RawMarks + row, RawMarks + row + StudentStride);
    m_percentBeforeScaling = QVector<float>(MarkPercents + row, MarkPercents + row + StudentStride);
    m_sectionBeforeScaling = QVector<float>(SectionMarks + StudentStride, SectionMarks + 2 * StudentStride);
}

void frmHeading::RestoreScaledMarks()
{
    if (m_scaledEntry < 1)
        return;
    const int row = m_scaledEntry * StudentStride;
    std::copy(m_rawBeforeScaling.begin(), m_rawBeforeScaling.end(), RawMarks + row);
    std::copy(m_percentBeforeScaling.begin(), m_percentBeforeScaling.end(), MarkPercents + row);
    if (CurrentEntry == m_scaledEntry)
        std::copy(m_sectionBeforeScaling.begin(), m_sectionBeforeScaling.end(), SectionMarks + StudentStride);
    m_scaledEntry = 0;
}

// --- Choosing another entry ------------------------------------------------------------------

void frmHeading::cmdSelect_Click()
{
    if (EntryListShown == 1) {
        EntryListShown = 0;
        ToggleHeadingSidePanel();
        return;
    }
    ValidateHeading();
    if (ReplyCode != 0)
        return;
    StoreHeading(CurrentEntry);
    m_keepChangesRaised = true;
    if (SectionCount > 1) {
        ShowSavingPicture(true);
        SaveEntrySections(CurrentEntry);
        MarkSetChanged = 1;
        SaveMarkFile();
        ShowSavingPicture(false);
    }
    RebuildEntryList();
    EntryListShown = 1;
    ToggleHeadingSidePanel();
}

void frmHeading::lstEntries_MouseUp()
{
    // While entries are picked for a template set, a click only marks its line.
    if (optTSave(1)->Value())
        return;
    const int line = lstEntries->ListIndex();
    ValidateHeading();
    if (ReplyCode != 0)
        return;
    if (CurrentEntry >= 1 && CurrentEntry <= lstEntries->ListCount())
        lstEntries->SetSelected(CurrentEntry - 1, false);
    StoreHeading(CurrentEntry);
    m_keepChangesRaised = true;
    if (SectionCount > 1 && MarkSetChanged > 0) {
        ShowSavingPicture(true);
        CalcEntryStats(CurrentEntry);
        SaveEntrySections(CurrentEntry);
        SaveMarkFile();
        bool enterNow = false;
        if (SectionCount > InitialSectionCount) {
            enterNow = vb::MsgBox(QStringLiteral("You have increased the number of sections for entry #") +
                                      QString::number(CurrentEntry) + QStringLiteral(".") + QStringLiteral("\n\n") +
                                      QStringLiteral("Do you want to enter data now?"),
                                  vb::vbYesNo | vb::vbQuestion, QStringLiteral("NEW SECTIONS")) == vb::vbYes;
        }
        ShowSavingPicture(false);
        if (enterNow) {
            NewEntryMode = 1;
            NextAction = 6;
            CloseHeading();
            return;
        }
    }
    if (line < 0 || line + 1 > EntryCount)
        return;
    CurrentEntry = int16_t(line + 1);
    SectionCount = EntrySectionCounts[CurrentEntry];
    LoadEntrySections(CurrentEntry);
    ShowEntryHeading(CurrentEntry);
    cmdClone->SetCaption(QStringLiteral("Clone #") + QString::number(CurrentEntry));
    ShowHeadingWeightInfo();
    cmdTHOkay->setFocusPolicy(Qt::ClickFocus);
    if (SectionCount > 1)
        UpdateSectionTotals();
    p3dTHEntry->SetCaption(QStringLiteral("ENTRY: ") + QString::number(CurrentEntry));
}

// --- Handing over --------------------------------------------------------------------------------

void frmHeading::cmdImportMarks_Click()
{
    NextAction = 8;
    CloseHeading();
}

void frmHeading::cmdHVLHeading_Click()
{
    NextAction = 7;
    CloseHeading();
}

} // namespace QZ07_98
