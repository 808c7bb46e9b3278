// The import marks window's run: after the teacher's confirmation every record of the file gives
// its mark to the student its key identifies, and the marks go into the chosen entry or a new one,
// which is recomputed and saved.
#include "exchange/frmImportMarks.h"

#include "exchange/entry_choices.h"

#include "core/calc/calculation.h"
#include "core/class_tables.h"
#include "core/entry_sections.h"
#include "core/mark_file.h"
#include "core/markset_tables.h"
#include "core/message_list.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/line_break.h"
#include "platform/foreign_text.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"
#include "platform/textfile.h"
#include "platform/vberror.h"

#include <QSet>
#include <algorithm>

namespace QZ07_98 {

namespace {

// The field of a record at a position from 1; empty beyond the last field.
QString FieldAt(const QString fields[], int count, int position)
{
    return position >= 1 && position <= count ? vb::Trim(fields[position]) : QString();
}

} // namespace

bool frmImportMarks::MarkOfText(QString text, float outOf, float &mark)
{
    mark = 0;
    const int choice = std::clamp<int>(ZeroMarkChoice, 0, 5);
    double value = 0;
    const bool number = MarkTextValue(text, value);
    if (vb::UCase(text) == vb::UCase(vb::Trim(ZeroMarkCodes[choice])) || (number && value == 0 && text.contains(u'0'))) {
        mark = -1;
        return true;
    }
    if (vb::UCase(text) == QStringLiteral("NM") || text.isEmpty())
        return true;
    // A word, or a number no entry of the out-of holds, is no mark: it is listed, never stored.
    if (!number || !MarkWithinEntryRange(value, outOf))
        return false;
    mark = float(value);
    return true;
}

QString frmImportMarks::ClassValue(int field, int s) const
{
    switch (field) {
    case 0: return vb::UCase(StudentNumbers[s]);
    case 1: return vb::UCase(StudentLastNames[s]);
    case 2: return vb::UCase(StudentFirstNames[s]);
    case 3: return vb::UCase(StudentCodeNames[s]);
    case 4: return vb::UCase(StudentHomeForms[s]);
    case 5: return vb::UCase(StudentPrograms[s]);
    case 6: return vb::UCase(StudentPhones1[s]);
    case 7: return vb::UCase(StudentPhones2[s]);
    case 8: return vb::UCase(StudentEmails[s]);
    case 9: return vb::UCase(ParentEmails[s]);
    case 10: return vb::UCase(StudentMisc[s]);
    default: return QString();
    }
}

void frmImportMarks::cmdGetIt_Click()
{
    CheckB4Get();
    if (ReplyCode != 0)
        return;
    cmdGetIt->setEnabled(false);
    MarkImportTitle = cboTitle->Text();
    const int n = MarkUpdateEntry;
    if (n > 0) {
        const QString title = EntryTitles[n];
        const QString fileName = vb::UCase(MarkFilePath.mid(
            std::max(MarkFilePath.lastIndexOf(u'\\'), MarkFilePath.lastIndexOf(u'/')) + 1));
        const int answer = vb::MsgBox(
            CurrentSetDescription + QStringLiteral(" already contains: ") + LF + QStringLiteral("  --> ") + title +
                QStringLiteral("  (Entry: ") + QString::number(n) + QStringLiteral(" - ") + BlockHeading +
                QStringLiteral(": ") + EntryTerms[n] + QStringLiteral(" - ") + WeightingNames[CategoryWord == 1 ? 1 : 0][0] +
                QStringLiteral(": ") + EntryCategories[n] + QStringLiteral(")") + LF + LF +
                QStringLiteral("Do you want to update ") + title + QStringLiteral(" with data from: ") + fileName +
                QStringLiteral("?") + LF + LF + QStringLiteral("Click [YES] to update Entry ") + QString::number(n) +
                QStringLiteral(" - ") + title + LF + QStringLiteral("Click [NO] to make a NEW entry called: ") + title +
                LF,
            vb::vbYesNoCancel | vb::vbQuestion, QStringLiteral("UPDATE ") + title + QStringLiteral("?"));
        if (answer == vb::vbCancel) {
            cmdGetIt->setEnabled(true);
            return;
        }
        if (answer == vb::vbNo)
            MarkUpdateEntry = 0;
    }
    if (vb::Val(txtPalm_Wt->Text()) == 0 && !ConfirmZeroWeightEntry(MarkImportTitle)) {
        cmdGetIt->setEnabled(true);
        return;
    }
    imgSave->show();
    vb::DoEvents();
    ImportMarkColumn(MarkUpdateEntry);
    imgSave->hide();
    cmdGetIt->setEnabled(true);
}

void frmImportMarks::ImportMarkColumn(int16_t target)
{
    ReplyCode = 0;
    std::fill(std::begin(ImportedMarks), std::end(ImportedMarks), 0.0f);
    QSet<int> matched;
    QSet<int> refusedStudents;
    MessageList missing, ambiguous, refused;
    // A mark above the out-of is imported as it stands and listed, once for each student with the
    // record that gave the mark kept.
    MarksAboveOutOf aboveOutOf;
    const float outOf = float(vb::Val(txtOutOf->Text()));
    const int keyColumn = cboSIDField_File->ListIndex() + 1;
    const int marksColumn = cboEntryField->ListIndex() + 1;
    const int classField = cboSIDField_Vorq->ListIndex();
    const int rule = optSID(1)->Value() ? 1 : optSID(2)->Value() ? 2 : 0;
    const bool keepMarks = chkVoidel->Value() == vb::vbChecked;

    vb::ForeignLetters letters;
    try {
        vb::TextReader in = vb::ReadForeignTextFile(MarkFilePath, &letters);
        int lineNumber = 0;
        if (chkHeader->Value() == vb::vbChecked && !in.atEnd()) {
            in.readLine();
            ++lineNumber;
        }
        do {
            // A file of only its header has no line to read.
            if (in.atEnd())
                vb::Raise(62, QStringLiteral("Input past end of file"));
            InputLine = in.readLine();
            // A line with a character the files cannot hold and that has no nearest letter is
            // listed with the letters.
            if (letters.isSkipped(++lineNumber))
                continue;
            MarkFileFieldCount = 0;
            for (QString &f : MarkFileFields)
                f.clear();
            SplitDummy2();
            const QString key = FieldAt(MarkFileFields, MarkFileFieldCount, keyColumn);
            const QString cell = FieldAt(MarkFileFields, MarkFileFieldCount, marksColumn);
            float value = 0;
            const bool readable = MarkOfText(cell, outOf, value);

            const QString upperKey = vb::UCase(key);
            int found = 0;
            int fits = 0;
            // An empty key identifies nobody, whatever the rule.
            for (int s = 1; s <= StudentCount && !upperKey.isEmpty(); ++s) {
                const QString classValue = ClassValue(classField, s);
                if (classValue.isEmpty() || StudentMembership[s] != 1)
                    continue;
                const bool fit = rule == 0   ? classValue == upperKey
                                 : rule == 1 ? upperKey.contains(classValue)
                                             : classValue.contains(upperKey);
                if (!fit)
                    continue;
                if (found == 0)
                    found = s;
                ++fits;
                // Under the exact rule the first student ends the search; a partial key that fits
                // several students could give the mark to the wrong one.
                if (rule == 0)
                    break;
            }
            if (fits > 1) {
                ambiguous.add(QStringLiteral("  -> ") + key);
            } else if (found == 0) {
                missing.add(QStringLiteral("  -> ") + key);
            } else if (!readable) {
                refused.add(QStringLiteral("  -> ") + key + QStringLiteral(": ") + cell);
                refusedStudents.insert(found);
            } else {
                ImportedMarks[found] = value;
                matched.insert(found);
                NoteMarkAboveOutOf(aboveOutOf, found, value, outOf, QStringLiteral("  -> ") + key + QStringLiteral(": ") + cell);
            }
        } while (!in.atEnd());
        if (!missing.isEmpty() || !ambiguous.isEmpty()) {
            QString text = QStringLiteral("This file contains data for the following 'missing' student(s):") + LF + LF +
                           missing.lines();
            if (!ambiguous.isEmpty())
                text += (missing.isEmpty() ? QString() : LF) +
                        QStringLiteral("These keys match more than one student and were not imported:") + LF + LF +
                        ambiguous.lines();
            vb::MsgBox(text + LF, vb::vbCritical, QStringLiteral("MISSING STUDENTS"));
        }
        if (!refused.isEmpty())
            ReportMarksNotImported(refused.lines());
        if (!matched.isEmpty() && target <= 0 && EntryCount >= MaxEntries)
            vb::Raise(9, QStringLiteral("Subscript out of range"));
    } catch (const vb::VbError &) {
        vb::MsgBox(QStringLiteral("Sorry!") + LF + LF + MarkImportTitle + QStringLiteral(" cannot be imported."),
                   vb::vbCritical, QStringLiteral("UNABLE TO IMPORT DATA FILE"));
        ReplyCode = 1;
        cmdGetIt->setEnabled(true);
        return;
    }

    if (!matched.isEmpty()) {
        int e = target;
        if (e <= 0) {
            e = ++EntryCount;
            // The slot may hold the marks and remarks of an entry removed earlier.
            const int row = e * StudentStride;
            std::fill(RawMarks + row, RawMarks + row + StudentStride, 0.0f);
            std::fill(MarkPercents + row, MarkPercents + row + StudentStride, 0.0f);
            std::fill(EntryRemarks + row, EntryRemarks + row + StudentStride, QString());
        }
        CurrentEntry = int16_t(e);
        EntryDates[e] = vb::Today().toString(QStringLiteral("yyyy MM dd"));
        EntryTitles[e] = cboTitle->Text();
        EntryOutOf[e] = float(vb::Val(txtOutOf->Text()));
        EntryCategories[e] = cboPalm_Cat->Text();
        EntryTerms[e] = cboPalm_Block->Text();
        EntrySectionCounts[e] = 1;
        SectionCount = 1;
        EntryWeights[e] = float(vb::Val(txtPalm_Wt->Text()));
        for (int s = 1; s <= StudentCount; ++s) {
            if (keepMarks && ImportedMarks[s] == 0)
                continue;
            // A cell that was not imported leaves the student's mark as it was.
            if (refusedStudents.contains(s) && !matched.contains(s))
                continue;
            RawMarks[e * StudentStride + s] = ImportedMarks[s];
            MarkPercents[e * StudentStride + s] = ImportedMarks[s] / EntryOutOf[e] * 100;
        }
        ReadEntrySections(int16_t(e));
        SumSectionOutOf();
        CalcEntryStats(int16_t(e));
        MarkSetChanged = 1;
        SaveMarkFile();
        // Only a save that wrote the file is reported as an import; the marks stay in memory
        // otherwise, unsaved.
        const bool saved = ReplyCode == 0;
        LoadEntrySections(int16_t(e));
        if (saved) {
            vb::MsgBox(QStringLiteral("Marks have been imported for ") + QString::number(matched.size()) +
                           QStringLiteral(" students in:") + LF + LF + QStringLiteral("  -->  Entry: ") +
                           QString::number(e) + QStringLiteral(" - ") + EntryTitles[e] +
                           MarksAboveOutOfText(aboveOutOf, EntryOutOf[e]) + ForeignLettersParagraph(letters),
                       vb::vbInformation, QStringLiteral("Import Marks"));
            ReplyCode = 0;
        } else {
            ReplyCode = 1;
        }
        if (target <= 0) {
            cboTitle->AddItem(EntryTitles[e]);
            Check4Update(1);
        }
    }
    // The path keeps its case: the next open dialog finds the file on a system that heeds case.
    LastMarkImportFile = vb::Trim(MarkFilePath);
    const int16_t reply = ReplyCode;
    SaveUserConfig();
    ReplyCode = reply;
}

} // namespace QZ07_98
