// The comment screens' bulk undo: the snapshot of the current list's comments in the data
// folder's Undo.txt that Clear ALL, Copy To and the spell-check export write first, the restore
// that checks the snapshot against the open set, the run and the list, and Clear ALL itself.
#include "comments/comment_screen.h"

#include "core/class_tables.h"
#include "core/comment_tables.h"
#include "core/window_codes.h"
#include "core/line_break.h"
#include "core/save_errors.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/runtime.h"
#include "platform/textfile.h"
#include "platform/vberror.h"

#include <QAction>
#include <vector>

namespace QZ07_98 {

namespace {

// The snapshot always uses this one name in the data folder, so each new snapshot replaces the
// last one. RestoreUndoSnapshot reads it back from the same path.
QString SnapshotPath() { return vb::JoinPath(DataRoot, QStringLiteral("Undo.txt")); }
// The snapshot as the boxes name it: as it is on the disk.
QString SnapshotShownPath() { return vb::ShownPath(SnapshotPath()); }

} // namespace

// Builds the header line that the snapshot and the spell-check export share: student count, open
// set number, quoted set title, then the stamp. The readers take these back in the same order with
// readInt16, readInt16, readItem, readItem, so the order here must not change.
QString CommentScreen::OpenSetCountLine(const QString &stamp) const
{
    return vb::PrintNumberText(StudentCount) + u',' + vb::PrintNumberText(OpenCommentSet) + QStringLiteral(",\"") +
           SetTitle() + QStringLiteral("\",") + stamp;
}

// A file is taken back only when its stamp equals the one kept in memory (UndoStamp or
// SpellExportStamp). A file from an earlier session, or one replaced since, is therefore refused.
QString CommentScreen::StampNow() { return vb::Now().toString(QStringLiteral("yyyy MM dd HH mm ss")); }

// Reads one record per list position 1..SetStudentCount: the position, the student number, the
// comment and a trailing item. Each text goes to texts[s] and each student to records;
// StudentComments is not touched here. A bad student number raises errSubscriptOutOfRange, which
// the caller's catch reports. A student out of list order returns a message naming the position
// and stops the reading.
QString CommentScreen::ReadListRecords(vb::TextReader &in, std::vector<QString> &texts, std::vector<int16_t> &records)
{
    for (int p = 1; p <= SetStudentCount; ++p) {
        // The position number is read past without a check; the order is checked through the
        // student number instead.
        in.readInt16();
        const int16_t s = in.readInt16();
        // Index 0 is unused. Valid students run 1..StudentCount and must also fall inside texts,
        // which both callers size StudentCount+1.
        if (s < 1 || s > StudentCount || size_t(s) >= texts.size())
            vb::Raise(vb::errSubscriptOutOfRange);
        // A word processor may have saved the line breaks in a comment its own way.
        QString text = in.readItem();
        // Every line break becomes \r\n. E.g. "a\rb\nc\r\nd" gives "a\r\nb\r\nc\r\nd". Turning
        // \r\n into \n first keeps it from becoming two breaks when lone \r is replaced.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(u'\r', u'\n');
        texts[size_t(s)] = text.replace(u'\n', QStringLiteral("\r\n"));
        records.push_back(s);
        // The text is stored before this check, but a non-empty reason makes both callers drop
        // texts and records unused, so nothing is applied.
        if (s != StudentOrder[p])
            return QStringLiteral("A verification error has been detected while loading comment #") + QString::number(p) +
                   u'.';
        // This is the record's closing item: the bullet line in the spell-check export, a blank
        // item in the snapshot.
        in.readItem();
    }
    return QString();
}

// Writes back only the students named in records; students outside the list keep their comments.
// It runs only after ReadListRecords returned no reason, so the list changes wholly or not at all.
void CommentScreen::TakeListRecords(const std::vector<QString> &texts, const std::vector<int16_t> &records)
{
    for (const int16_t s : records)
        StudentComments[s] = texts[size_t(s)];
    // With no student current, the first is chosen so the refreshed view has one to show.
    if (CurrentStudent == 0)
        CurrentStudent = 1;
    SelectAllTrend();
    RefreshStudentView();
}

void CommentScreen::DisableUndoMenus()
{
    // The snapshot ends with its commands: nothing can take it back into a set opened or saved since.
    UndoStamp.clear();
    // All four commands restore from the same snapshot, so they are all turned off together.
    for (const char *name : {"mnuSetUndoXAll", "mnuED_XCopyAll", "mnuScratchXALL", "mnuSpellRestore"})
        if (QAction *item = Menu(QString::fromLatin1(name)))
            item->setEnabled(false);
}

// Writes the header, then, for each list position, a "position,student" line, the comment as one
// item and a blank item. This is the layout ReadListRecords expects.
void CommentScreen::SaveUndoSnapshot()
{
    try {
        vb::TextWriter out(SnapshotPath());
        // The stamp is set before any comment is written, so a failure part-way must clear it
        // again; UndoSnapshotFailed does that.
        UndoStamp = StampNow();
        out.writeLine(OpenSetCountLine(UndoStamp));
        for (int p = 1; p <= SetStudentCount; ++p) {
            const int16_t s = StudentOrder[p];
            out.writeLine(QString::number(p) + u',' + QString::number(s));
            out.writeItems({StudentComments[s]});
            out.writeBlankItemLine();
        }
        // Any error from the writes or the commit reaches the catch, and a partly written file
        // then keeps no live stamp.
        out.commit();
    } catch (const vb::VbError &e) {
        UndoSnapshotFailed(SnapshotShownPath(), e.description());
    }
}

// Reports the failed snapshot, then clears the stamp and turns the undo menus off, so no restore
// reads that file.
void CommentScreen::UndoSnapshotFailed(const QString &shownFile, const QString &description)
{
    ShowSaveError(QStringLiteral("Unexpected Error while trying to save: ") + LF + LF + shownFile, shownFile,
                  SaveLeft::FileUnchanged, QStringLiteral("'UNDO' SAVE ERROR: ") + description);
    UndoStamp.clear();
    DisableUndoMenus();
}

// Asks first, with Cancel as the default button. It then checks set, count and stamp, reads the
// records and applies them only when every check passed. The stamp and menus are cleared at the
// end whatever the outcome, so one snapshot can be restored at most once.
void CommentScreen::RestoreUndoSnapshot(const QString &name)
{
    const QString what = u'[' + name + u']';
    if (vb::MsgBox(QStringLiteral("Click on OK to UNDO ") + what, vb::vbQuestion | vb::vbOKCancel | vb::vbDefaultButton2,
                   QStringLiteral("UNDO ") + what) != vb::vbOK)
        return;
    // Slots 1..StudentCount hold the texts read back, indexed by student number.
    std::vector<QString> read(size_t(StudentCount) + 1);
    std::vector<int16_t> listed;
    QString reason;
    try {
        vb::TextReader in(SnapshotPath());
        const int16_t count = in.readInt16();
        const int16_t set = in.readInt16();
        const QString title = in.readItem();
        const QString stamp = in.readItem();
        // The set is checked first: a snapshot taken in one set must never be written into
        // another that was opened since.
        if (set != OpenCommentSet || title != SetTitle()) {
            reason = QStringLiteral("This file belongs to another comment set.");
        } else if (count != StudentCount) {
            reason = QStringLiteral("The number of students in this file does not match the expected count.");
        } else if (stamp.isEmpty() || stamp != UndoStamp) {
            reason = QStringLiteral("This file was not saved during this editing session.");
        } else {
            reason = ReadListRecords(in, read, listed);
        }
    } catch (const vb::VbError &e) {
        vb::MsgBox(QStringLiteral("Unexpected Error while trying to import: ") + LF + LF + SnapshotShownPath() + LF + LF,
                   vb::vbCritical, QStringLiteral("UNDO LOAD ERROR: ") + e.description());
        UndoStamp.clear();
        DisableUndoMenus();
        return;
    }
    if (!reason.isEmpty()) {
        vb::MsgBox(QStringLiteral("Undo ") + what + QStringLiteral(" was not successful because:") + LF + LF + reason,
                   vb::vbCritical, QStringLiteral("QUIT UNDO ") + what);
    } else {
        TakeListRecords(read, listed);
        // The restored comments are written to the set file at once, not only marked as changed.
        SaveCommentSet();
        CommentsChanged = 1;
        vb::MsgBox(QStringLiteral("Undo ") + what + QStringLiteral(" has been sucessfully completed."), vb::vbInformation,
                   QStringLiteral("UNDO ") + what);
    }
    UndoStamp.clear();
    DisableUndoMenus();
}

// Clears all comments after a Yes, with No as the default button. The snapshot is written before
// anything is cleared.
void CommentScreen::mnuSetXAll_Click()
{
    const QString title = SetTitle();
    if (vb::MsgBox(QStringLiteral("You are about to clear comments for all students in the Comment Set: ") + title + LF +
                       LF + QStringLiteral("Do you really want to do this?"),
                   vb::vbQuestion | vb::vbYesNo | vb::vbDefaultButton2, QStringLiteral("CLEAR ALL COMMENTS")) != vb::vbYes)
        return;
    SaveUndoSnapshot();
    // Every entry of StudentComments is emptied, not only the students in the current list.
    for (QString &comment : StudentComments)
        comment.clear();
    if (QAction *undo = Menu(QStringLiteral("mnuSetUndoXAll")))
        undo->setEnabled(true);
    // The editor is emptied as well, so it no longer shows a comment that was cleared.
    SetEditorText(QString());
    vb::SetTag(txtKComment, QString());
    CommentsChanged = 1;
}

void CommentScreen::mnuSetUndoXAll_Click() { RestoreUndoSnapshot(QStringLiteral("Clear All Comments")); }

} // namespace QZ07_98
