// Reading and writing the per-student text files: comment sets and the anecdotal notes.
#include "core/comment_files.h"

#include "core/class_tables.h"
#include "core/comment_tables.h"
#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "core/side_files.h"
#include "platform/msgbox.h"
#include "platform/textfile.h"
#include "platform/vberror.h"

namespace QZ07_98 {

void LoadStudentComments(const QString &fileName, int16_t kind)
{
    StudentCommentsLoaded = 0;
    for (QString &t : StudentComments)
        t.clear();
    const QString path = SideFilePath(fileName);
    try {
        vb::TextReader in(path);
        in.skipItems(7);
        const int16_t n = ReadSideCount(in, 0, 32767);
        for (int s = 1; s <= n; ++s) {
            // A file that counts more records than the table holds fails where the table ends.
            if (s > MaxStudents)
                vb::Raise(vb::errSubscriptOutOfRange);
            StudentComments[s] = in.readItem();
        }
        StudentCommentsLoaded = kind;
        ReleaseSideFile(path);
    } catch (const vb::VbError &) {
        GuardSideFile(path);
    }
}

void SaveStudentComments(const QString &fileName)
{
    if (!ConfirmSideFileOverwrite(SideFileShownPath(fileName))) {
        ReplyCode = 7;
        return;
    }
    const QString path = SideFilePath(fileName);
    try {
        vb::TextWriter out(path);
        out.writeLine(FileTitleLine);
        out.writeLine(u'[' + VersionText + u']');
        out.writeBlankItemLine();
        out.writeLine(QStringLiteral("[This comment file belongs in folder...") + UpdatedStamp);
        out.writeLine(ClassFolderName);
        out.writeBlankItemLine();
        out.writeLine(QStringLiteral("[Comments]"));
        out.writeNumberLine(StudentCount);
        for (int s = 1; s <= StudentCount && s <= MaxStudents; ++s) {
            // A quotation mark would end the text early on reading and shift every later one.
            QString text = StudentComments[s];
            text.replace(u'"', u'\'');
            out.writeItems({text});
        }
        out.commit();
        ReleaseSideFile(path);
    } catch (const vb::VbError &e) {
        const QString twoLines = QStringLiteral("\n\n");
        ReplyCode = int16_t(vb::MsgBox(QStringLiteral("Unexpected Error while trying to save: ") + twoLines +
                                           SideFileShownPath(fileName) + twoLines +
                                           QStringLiteral("This file may be UNUSABLE!!"),
                                       vb::vbCritical,
                                       QStringLiteral("STUDENT COMMENTS SAVE ERROR: ") + e.description()));
    }
}

} // namespace QZ07_98
