// The multiple-entries window's Save and Cancel: the heading changes that count in update mode,
// the checks of the active frames, storing them into the mark set's tables with the summary
// shown to the teacher, and the zero-weight warnings of a frame.
#include "marksets/frmMultiEntry.h"

#include "core/calc/calc_results.h"
#include "core/calc/calculation.h"
#include "core/class_tables.h"
#include "core/entry_sections.h"
#include "core/mark_file.h"
#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"

#include <QCoreApplication>
#include <algorithm>

namespace QZ07_98 {

namespace {

// Back colour of an empty weight box in EntWtCheck, apart from the yellow of a zero weight and the
// white of any other text.
constexpr int LightYellow = 0x80FFFF;

// Reads a box as a number through vb::Val, narrowed to float so that it compares directly with
// float tables such as EntryOutOf and EntryWeights.
float BoxNumber(const QString &text) { return float(vb::Val(text)); }

} // namespace

void frmMultiEntry::cmdMSave_Click()
{
    // Only in update mode; in new-entry mode StoreMultiEntries sets MarkSetChanged itself for each
    // created entry.
    if (NewEntryMode != 1)
        DetectEntryHeaderChanges();
    // A date still open in the panel goes into FrameDates before the frames are checked and
    // stored, so the stored entry gets it.
    ApplyOpenDate();
    ValidateMultiEntries();
    // ValidateMultiEntries has already listed the problems and reddened the boxes; the window
    // stays open for corrections.
    if (ReplyCode != 0)
        return;
    StoreMultiEntries();
    // The mark file is written only when at least one active frame held an entry number from 1 to
    // MaxEntries.
    if (StoredCount > 0) {
        imgSave->show();
        imgSave->raise();
        // Lets the save image paint before SaveMarkFile runs.
        QCoreApplication::processEvents();
        SaveMarkFile();
    }
    // ReplyCode is tested again after SaveMarkFile, so the summary appears only while it is still
    // 0.
    if (ReplyCode == 0) {
        if (StoredCount == 0) {
            vb::MsgBox(QStringLiteral("Entries have not been created or updated."), vb::vbInformation,
                       QStringLiteral("NO UPDATES"));
        } else {
            imgSave->hide();
            // For example, two stored frames in update mode give "The following entries have been
            // updated:" followed by the per-entry lines built in StoreMultiEntries.
            vb::MsgBox(QStringLiteral("The following") +
                           (StoredCount == 1 ? QStringLiteral(" entry has ") : QStringLiteral(" entries have ")) +
                           (NewEntryMode == 1 ? QStringLiteral("been created:") : QStringLiteral("been updated:")) +
                           QStringLiteral("\n\n") + MessageText,
                       vb::vbInformation, QStringLiteral("MULTIPLE SAVE"));
        }
    }
    // Keeps CurrentEntry from pointing past the last entry before that entry's sections are
    // reloaded.
    if (CurrentEntry > EntryCount)
        CurrentEntry = EntryCount;
    NewEntryMode = 0;
    // With no entries at all, CurrentEntry is 0 or less and the section tables are not touched.
    if (CurrentEntry >= 1) {
        SectionCount = EntrySectionCounts[CurrentEntry];
        LoadEntrySections(CurrentEntry);
    }
    CloseWindow();
}

void frmMultiEntry::cmdMCancel_Click()
{
    // Header edits count as changes too, so the warning below also covers edits to the title,
    // term, category, out-of or weight.
    if (NewEntryMode != 1)
        DetectEntryHeaderChanges();
    if (MarkSetChanged > 0) {
        const int answer = vb::MsgBox(
            QStringLiteral("All new entries or edits made so far will be lost if you Cancel now!!.") +
                QStringLiteral("\n\n") +
                QStringLiteral("You may create or update specific entries by checking the appropriate boxes.") +
                QStringLiteral("\n\n") + QStringLiteral("Are you sure you want to Cancel?"),
            vb::vbYesNo | vb::vbCritical | vb::vbDefaultButton2, QStringLiteral("CONFIRM CANCEL"));
        // The default button is No, and any answer but Yes keeps the window open with its edits.
        if (answer != vb::vbYes)
            return;
        // Nothing the window counted reached the tables.
        MarkSetChanged = m_changedAtLoad;
    }
    CloseWindow();
}

// Compares each active frame's boxes with the tables of its entry and sets MarkSetChanged to 1 on
// any difference; it never sets it back to 0.
void frmMultiEntry::DetectEntryHeaderChanges()
{
    for (int i = 0; i < FrameCount; ++i) {
        if (!FrameActive(i))
            continue;
        // The clamp keeps the table index in range; a frame with an out-of-range entry number is
        // compared with entry 0 or MaxEntries.
        const int e = std::clamp<int>(FrameEntries[i], 0, MaxEntries);
        // Out-of and weight are compared as numbers, so "10.0" against a stored 10 is no change.
        if (txtMTitle(i)->Text() != EntryTitles[e] || cboMBlock(i)->Text() != EntryTerms[e] ||
            cboMCat(i)->Text() != EntryCategories[e] || BoxNumber(txtMMax(i)->Text()) != EntryOutOf[e] ||
            BoxNumber(txtMWt(i)->Text()) != EntryWeights[e])
            MarkSetChanged = 1;
    }
}

// Builds one line per failed rule for each active frame. If any line was built, it sets ReplyCode
// to 1 and shows them all; otherwise it sets ReplyCode to 0.
void frmMultiEntry::ValidateMultiEntries()
{
    MessageText.clear();
    const int listed = std::clamp<int>(SetStudentCount, 0, MaxStudents);
    for (int i = 0; i < FrameCount; ++i) {
        if (!FrameActive(i))
            continue;
        const QString head = QStringLiteral("   Entry: ") + QString::number(FrameEntries[i]);
        // Adds the rule's line and reddens the offending box; the no-marks rule has no box to
        // colour.
        auto fail = [&](const QString &rule, QWidget *box) {
            MessageText += head + rule + QStringLiteral("\n");
            if (box)
                vb::SetBackColor(box, vb::vbRed);
        };
        if (txtMTitle(i)->Text().isEmpty())
            fail(QStringLiteral(" - needs a Title"), txtMTitle(i));
        if (cboMBlock(i)->Text().isEmpty())
            fail(QStringLiteral(" - needs a +") + BlockHeading, cboMBlock(i));
        // The negated test also fails text that reads as 0, as a negative number or as nothing
        // numeric.
        if (!(BoxNumber(txtMMax(i)->Text()) > 0))
            fail(QStringLiteral(" - needs an 'Out Of' greater than 0"), txtMMax(i));
        // Only an empty weight fails here; a weight of 0 passes and is flagged by EntWtCheck
        // instead.
        if (txtMWt(i)->Text().isEmpty())
            fail(QStringLiteral(" - needs a Weight (0 to 999)"), txtMWt(i));
        bool marked = false;
        // Only listed students are scanned, in list order, and the first nonzero mark (negative
        // ones included) ends the scan.
        for (int p = 1; p <= listed && !marked; ++p)
            marked = FrameMark(i, StudentOrder[p]) != 0;
        if (!marked)
            fail(QStringLiteral(" - There are no valid marks for any student."), nullptr);
        if (!MessageText.isEmpty())
            MessageText += QStringLiteral("\n");
    }
    if (MessageText.isEmpty()) {
        ReplyCode = 0;
        return;
    }
    ReplyCode = 1;
    vb::MsgBox(QStringLiteral("Sorry!  Entries cannot be saved until the following problems are corrected:") +
                   QStringLiteral("\n") + QStringLiteral("(Note: 'Unchecked' entries are not scanned or saved.)") +
                   QStringLiteral("\n\n") + MessageText,
               vb::vbCritical, QStringLiteral("ERRORS FOUND"));
}

// For each active frame with an entry number from 1 to MaxEntries, writes the header and marks
// into that entry's tables, computes its statistics and adds a summary line. ValidateMultiEntries
// must have passed first, so the out-of is above 0.
void frmMultiEntry::StoreMultiEntries()
{
    StoredCount = 0;
    MessageText.clear();
    const bool newMode = NewEntryMode == 1;
    const int listed = std::clamp<int>(SetStudentCount, 0, MaxStudents);
    for (int i = 0; i < FrameCount; ++i) {
        if (!FrameActive(i))
            continue;
        const int e = FrameEntries[i];
        // Out-of-range frames are skipped and are not counted in StoredCount.
        if (e < 1 || e > MaxEntries)
            continue;
        ++StoredCount;
        // Each entry owns StudentStride cells indexed by student number; with a stride of 100,
        // entry 3 spans cells 300 to 399, and student 7 is cell 307.
        const int row = e * StudentStride;
        if (newMode) {
            // Each stored frame in new mode sets EntryCount to its own number, so the last one
            // stored decides it.
            EntryCount = int16_t(e);
            // A new entry starts from an empty row: no student outside the list keeps a mark or
            // remark left in the table by an earlier entry of that number.
            std::fill(RawMarks + row, RawMarks + row + StudentStride, 0.0f);
            std::fill(MarkPercents + row, MarkPercents + row + StudentStride, 0.0f);
            std::fill(EntryRemarks + row, EntryRemarks + row + StudentStride, QString());
            MarkSetChanged = 1;
        }
        EntryTitles[e] = txtMTitle(i)->Text();
        EntryDates[e] = FrameDates[i];
        EntryTerms[e] = cboMBlock(i)->Text();
        EntryCategories[e] = cboMCat(i)->Text();
        EntryOutOf[e] = BoxNumber(txtMMax(i)->Text());
        EntryWeights[e] = BoxNumber(txtMWt(i)->Text());
        // Entries saved from this window always have a single section.
        EntrySectionCounts[e] = 1;
        const float outOf = EntryOutOf[e];
        // A changed out-of rescales every record's mark, in the list or not.
        if (FrameOutOfChanged[i]) {
            for (int s = 1; s <= std::clamp<int>(StudentCount, 0, MaxStudents); ++s) {
                RawMarks[row + s] = FrameMark(i, s);
                // A mark of 15 with an out-of of 20 stores 75.
                MarkPercents[row + s] = FrameMark(i, s) / outOf * 100;
            }
        }
        // Counts listed students whose stored mark is exactly 0; the count is shown as Voidel in
        // the summary.
        int voidels = 0;
        for (int p = 1; p <= listed; ++p) {
            const int s = StudentOrder[p];
            RawMarks[row + s] = FrameMark(i, s);
            if (RawMarks[row + s] == 0)
                ++voidels;
            MarkPercents[row + s] = RawMarks[row + s] / outOf * 100;
            EntryRemarks[row + s] = FrameRemark(i, s);
        }
        // The summary below reads EntryClassMeanPercents[e] and EntryMedian after the statistics
        // for this entry are computed.
        CalcEntryStats(int16_t(e));
        if (newMode)
            CurrentEntry = int16_t(e);
        // "##0.0" shows one decimal, so 72.46 prints as 72.5.
        MessageText += QStringLiteral("  -> Entry: ") + QString::number(e) + QStringLiteral(" - ") + EntryTitles[e] +
                       QStringLiteral("\n") + QStringLiteral("         (Average:  ") +
                       vb::Format(EntryClassMeanPercents[e], QStringLiteral("##0.0")) + QStringLiteral("% - Median: ") +
                       vb::Format(EntryMedian, QStringLiteral("##0.0")) + QStringLiteral("% - Voidel: ") +
                       QString::number(voidels) + QStringLiteral(")") + QStringLiteral("\n\n");
    }
}

void frmMultiEntry::EntWtCheck(int frame)
{
    vb::TextBox *box = txtMWt(frame);
    vb::Label *label = lblMWt(frame);
    const QString text = box->Text();
    // The test is on the text, so only a box reading exactly "0" is flagged, not "0.0" or "00".
    const bool zero = text == QStringLiteral("0");
    const QString tip = zero ? QStringLiteral(" Wt. = 0  -  This entry will NOT 'count'. ") : QString();
    vb::SetForeColor(box, zero ? vb::vbRed : vb::vbBlack);
    vb::SetBackColor(box, zero ? vb::vbYellow : (text.isEmpty() ? LightYellow : vb::vbWhite));
    vb::SetForeColor(label, zero ? vb::vbRed : vb::vbBlack);
    vb::SetFontBold(label, zero);
    box->setToolTip(tip);
    label->setToolTip(tip);
}

void frmMultiEntry::CatWtCheck(int frame)
{
    vb::ComboBox *box = cboMCat(frame);
    vb::Label *label = lblMCat(frame);
    // ListIndex counts from 0 while CategoryWeights counts from 1; no selection (-1) gives k = 0
    // and a weight of 0.
    const int k = box->ListIndex() + 1;
    // A category beyond the mark set's list has no weight of its own.
    const float weight = k >= 1 && k <= std::min<int>(CategoryCount, MaxCategories) ? CategoryWeights[k] : 0.0f;
    // Flagged only under weighting method 1 and only when a category is actually selected.
    const bool zero = WeightingMethod == 1 && box->ListIndex() >= 0 && weight == 0;
    // CategoryWord picks which row of WeightingNames supplies the category's name in the tip.
    const QString tip = zero ? QStringLiteral(" ") + WeightingNames[CategoryWord == 1 ? 1 : 0][2] +
                                   QStringLiteral(". Wt = 0  -  ALL [") + box->Text() +
                                   QStringLiteral("] entries will NOT 'count'. ")
                             : QString();
    vb::SetForeColor(box, zero ? vb::vbRed : vb::vbBlack);
    vb::SetForeColor(label, zero ? vb::vbRed : vb::vbBlack);
    vb::SetFontBold(label, zero);
    box->setToolTip(tip);
    label->setToolTip(tip);
}

} // namespace QZ07_98
