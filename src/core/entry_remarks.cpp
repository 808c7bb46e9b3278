// The entry remarks file of the loaded mark set and the cloned entry of the class.
#include "core/class_tables.h"
#include "core/entry_sections.h"
#include "core/markset_tables.h"
#include "core/markset_load.h"
#include "core/markset_file_lines.h"
#include "core/shared_values.h"
#include "core/side_files.h"
#include "core/line_break.h"
#include "core/save_errors.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/textfile.h"
#include "platform/vberror.h"

namespace QZ07_98 {

namespace {
}

void LoadEntryRemarks()
{
    const QString path = vb::JoinPath(ClassFolderPath, RemarksFileName);
    // What the file fills: entries 1..rows, students 0..students, and the first cells of the
    // entry after them when the file ends inside it. Every other cell is emptied at the end.
    int rows = 0;
    int students = 0;
    int partial = 0;
    struct EmptyTheRest {
        const int &rows, &students, &partial;
        ~EmptyTheRest() { EmptyRemarksOutside(rows, students, partial); }
    } emptyTheRest{rows, students, partial};
    try {
        vb::TextReader in(path);
        in.skipItems(4);
        const QString location = in.readItem();
        in.skipItems(1);
        if (location != MarkFileLocationLine()) {
            ShowWrongLocation(RemarksFileName, location);
            GuardSideFile(path);
            return;
        }
        in.skipItems(1); // "[LastStudent - Last Entry]"
        const int fileStudents = in.readInt16();
        int entries = in.readInt16();
        if (fileStudents < 0 || fileStudents > MaxStudents)
            vb::Raise(vb::errSubscriptOutOfRange);
        students = fileStudents;
        if (entries > MaxEntries)
            entries = MaxEntries;
        // Most remarks are empty: they are taken without forming a text and held as the null
        // text, which a cell holds from the start. A cell that holds it already is not written,
        // so that a mark set without remarks takes none of the table's megabytes of memory.
        for (int e = 1; e <= entries; ++e) {
            in.skipItems(1); // the entry's title: entries are matched by position
            QString *row = EntryRemarks + e * StudentStride;
            for (partial = 0; partial <= students; ++partial) {
                QString remark;
                if (!in.skipEmptyItem())
                    remark = in.readItem();
                if (!remark.isEmpty())
                    row[partial] = std::move(remark);
                else if (!row[partial].isNull())
                    row[partial] = QString(); // an empty remark in any form ("" x) is the null text
            }
            rows = e;
            partial = 0;
        }
        FinishSideFileRead(in, path);
    } catch (const vb::VbError &e) {
        if (e.number() == vb::errFileNotFound)
            return; // a mark set without remarks
        GuardSideFile(path);
        // The box names the remarks file itself: that is the file that failed, not the mark file.
        vb::MsgBox(QStringLiteral("The ENTRY REMARKS File for: [") + RemarksFileName +
                       QStringLiteral("] cannot be loaded.") + LF + LF +
                       QStringLiteral("It may be damaged. You might try using a backup file."),
                   vb::vbCritical,
                   QStringLiteral("DATA FILE LOAD ERROR: ") + e.description() +
                       QStringLiteral(" Code: ") + QString::number(e.number()));
    }
}

void SaveEntryRemarks()
{
    const QString path = vb::JoinPath(ClassFolderPath, RemarksFileName);
    try {
        if (!ConfirmSideFileOverwrite(path))
            return;
        const int students = qBound(0, int(StudentCount), MaxStudents);
        const int entries = qBound(0, int(EntryCount), MaxEntries);
        vb::TextWriter out(path);
        WriteFileFrame(out, QStringLiteral("[This file belongs to...") + UpdatedStamp,
                       MarkFileLocationLine());
        out.writeBlankItemLine();
        out.writeLine(QStringLiteral("[LastStudent - Last Entry]"));
        out.writeLine(PaddedNumber(students) + u',' + PaddedNumber(entries));
        for (int e = 1; e <= entries; ++e) {
            out.writeItems({vb::Item(EntryTitles[e])});
            for (int s = 0; s <= students; ++s)
                out.writeItems({vb::Item(EntryRemarks[e * StudentStride + s])});
        }
        out.commit();
    } catch (const vb::VbError &e) {
        ShowSectionSaveError(RemarksFileName, e);
    }
}

void SaveCloneEntry()
{
    const int e = CurrentEntry;
    const QString dataPath = vb::JoinPath(ClassFolderPath, QStringLiteral("clone2.dat"));
    // Once clone2.dat is in place, a failed copy of the section marks leaves a clone whose two
    // files do not belong together.
    bool dataWritten = false;
    try {
        if (e < 1 || e > MaxEntries)
            vb::Raise(vb::errSubscriptOutOfRange);
        const int students = qBound(0, int(StudentCount), MaxStudents);
        vb::TextWriter out(dataPath);
        WriteFileFrame(out, QStringLiteral("[This CLONED ENTRY belongs to...]"),
                       ClassLocationLine());
        out.writeBlankItemLine();
        out.writeLine(QStringLiteral("[LastStudent]"));
        out.writeLine(PaddedNumber(students));
        out.writeBlankItemLine();
        out.writeLine(QStringLiteral("[Marks]"));
        out.writeLine(EntryDates[e]);
        out.writeLine(EntryCategories[e]);
        out.writeLine(EntryTitles[e]);
        out.writeLine(EntryTerms[e]);
        out.writeLine(PaddedNumber(int(EntrySectionCounts[e])) + u',' +
                      PaddedNumber(EntryWeights[e]) + u',' +
                      PaddedNumber(EntryClassMeanPercents[e]) + u',' +
                      PaddedNumber(EntryOutOf[e]) + u',' + PaddedNumber(EntryClassMeans[e]));
        for (int s = 1; s <= students; ++s)
            out.writeLine(PaddedNumber(MarkPercents[e * StudentStride + s]) + u',' +
                          PaddedNumber(RawMarks[e * StudentStride + s]) + u',' +
                          EntryRemarks[e * StudentStride + s]);
        out.commit();
        dataWritten = true;

        if (EntrySectionCounts[e] >= 2) {
            const QString source =
                vb::ResolveExistingPath(vb::JoinPath(ClassFolderPath, SectionFileName(e)));
            vb::FileCopy(source, vb::JoinPath(ClassFolderPath, QStringLiteral("clone2.raw")));
        }
    } catch (const vb::VbError &err) {
        const QString opening = QStringLiteral("Unexpected Error while trying to Save: ") + LF + LF +
                                vb::ShownPath(dataPath) + LF + LF +
                                QStringLiteral("The error code is: ") + err.description();
        const QString title = QStringLiteral("CLONE SAVE ERROR: ") + err.description();
        if (dataWritten) {
            const QString halfSaved = QStringLiteral("The entry's marks (clone2.dat) were saved, but not its section "
                                                     "marks (clone2.raw): this CLONED ENTRY may be UNUSABLE!! Save it "
                                                     "again.");
            ReplyCode = int16_t(vb::MsgBox(opening + LF + LF + halfSaved, vb::vbCritical, title));
        } else {
            ReplyCode = int16_t(ShowSaveError(opening, dataPath, SaveLeft::FileUnchanged, title));
        }
        return;
    }
    vb::MsgBox(QStringLiteral("[") + EntryTitles[e] +
                   QStringLiteral("] has been saved as a CLONED ENTRY for ") + ClassHeading +
                   QStringLiteral(" and may be copied, with all its data, to any Mark Set for "
                                  "this class.") +
                   LF + LF + QStringLiteral("To do this:") + LF +
                   QStringLiteral("  (1) Load the receiving Mark Set.") + LF +
                   QStringLiteral("  (2) Click on New Entry.") + LF +
                   QStringLiteral("  (3) Click on [Load Clone]."),
               vb::vbInformation, QStringLiteral("SAVED CLONE"));
}

} // namespace QZ07_98
