// Reading and writing the per-student text files: comment sets and the anecdotal notes.
#include "core/comment_files.h"

#include "core/class_tables.h"
#include "core/comment_tables.h"
#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "core/side_files.h"
#include "core/save_errors.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/runtime.h"
#include "platform/textfile.h"
#include "platform/vberror.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace QZ07_98 {

namespace {

// One item of the index read as a whole number: an empty item is 0, any other text that is not a
// number is a type mismatch, as a number field read from such a file would be.
int16_t ReadIndexNumber(vb::TextReader &in)
{
    const QString text = vb::Trim(in.readItem());
    if (text.isEmpty())
        return 0;
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok)
        vb::Raise(vb::errTypeMismatch);
    return vb::CInt(value);
}

void ClearCommentSets()
{
    for (int i = 0; i <= MaxCommentSets; ++i) {
        CommentSetTitles[i].clear();
        CommentSetFontName[i].clear();
        CommentSetFitMode[i] = 0; // an unset fit mode counts as 0
        CommentSetFontSize[i] = 0;
        CommentSetFrameWidth[i] = 0;
        CommentSetFrameLines[i] = 0;
        CommentSetMaxChars[i] = 0;
    }
}

// The set in use within 1..CommentSetCount (0 when there are no sets).
void ClampCurrentCommentSet()
{
    if (CurrentCommentSet <= 0)
        CurrentCommentSet = 1;
    if (CurrentCommentSet > CommentSetCount)
        CurrentCommentSet = CommentSetCount;
}

// A set number beyond the tables fails the reading where the tables end.
void CheckCommentSetNumber(int i)
{
    if (i > MaxCommentSets)
        vb::Raise(vb::errSubscriptOutOfRange);
}

} // namespace

void LoadCommentIndex(const QString &base)
{
    ClearCommentSets();
    const QString path = SideFilePath(base + QStringLiteral(".IDX"));
    try {
        vb::TextReader in(path);
        const QString first = in.readItem();
        const double firstValue = vb::Val(first);
        if (firstValue > 0) {
            // The older layout: the count, the set in use and one title per set.
            CommentSetCount = vb::CInt(firstValue);
            CurrentCommentSet = ReadIndexNumber(in);
            ClampCurrentCommentSet();
            for (int i = 1; i <= CommentSetCount; ++i) {
                CheckCommentSetNumber(i);
                CommentSetTitles[i] = in.readItem();
                CommentSetFitMode[i] = 0;
            }
            ReleaseSideFile(path);
            return;
        }
        in.skipItems(1);
        const int16_t layout = ReadIndexNumber(in);
        in.skipItems(2);
        CurrentMaxChars = ReadIndexNumber(in);
        CommentSetCount = ReadIndexNumber(in);
        if (CommentSetCount < 0)
            vb::Raise(vb::errSubscriptOutOfRange);
        CurrentCommentSet = ReadIndexNumber(in);
        ClampCurrentCommentSet();
        for (int i = 1; i <= CommentSetCount; ++i) {
            CheckCommentSetNumber(i);
            CommentSetTitles[i] = in.readItem();
            CommentSetFitMode[i] = ReadIndexNumber(in);
            CommentSetFontSize[i] = ReadIndexNumber(in);
            CommentSetFrameWidth[i] = ReadIndexNumber(in);
            CommentSetFrameLines[i] = ReadIndexNumber(in);
            CommentSetFontName[i] = in.readItem();
            if (i == 1) {
                SetBankFileName = in.readItem();
                if (!vb::IsSafeNamePart(SetBankFileName))
                    SetBankFileName.clear();
            } else
                in.skipItems(1);
        }
        if (layout > 0) {
            in.skipItems(2);
            for (int i = 1; i <= CommentSetCount; ++i)
                CommentSetMaxChars[i] = std::max<int16_t>(ReadIndexNumber(in), 100);
        }
        ReleaseSideFile(path);
    } catch (const vb::VbError &) {
        CurrentCommentSet = 0;
        GuardSideFile(path);
    }
}

void SaveCommentIndex(const QString &base)
{
    if (CommentSetCount <= 0) {
        vb::MsgBox(QStringLiteral("The index count is zero. This file will not be saved."), vb::vbCritical,
                   QStringLiteral("INDEX COUNT IS ZERO"));
        return;
    }
    const QString name = base + QStringLiteral(".IDX");
    if (!ConfirmSideFileOverwrite(SideFileShownPath(name)))
        return;
    // The tables hold ten sets; a larger count (left by an index that failed to load) is never
    // written, so the file always reads back.
    const int16_t count = std::min<int16_t>(CommentSetCount, MaxCommentSets);
    const QString path = SideFilePath(name);
    auto listLine = [](std::initializer_list<int> values) {
        QStringList parts;
        for (int v : values)
            parts << vb::NumberText(v);
        return parts.join(u',');
    };
    try {
        vb::TextWriter out(path);
        out.writeLine(FileTitleLine);
        out.writeLine(u'[' + VersionText + QStringLiteral("] "));
        out.writeLine(listLine({1}));
        out.writeLine(QStringLiteral("[This Comment Index File belongs to...") + UpdatedStamp);
        out.writeLine(QStringLiteral("Folder: ") + ClassFolderName + QStringLiteral("    Class File: ") +
                      ClassFileName);
        CurrentMaxChars = std::max<int16_t>(CurrentMaxChars, 100);
        out.writeNumberLine(CurrentMaxChars);
        out.writeNumberLine(count);
        if (CurrentCommentSet <= 0)
            CurrentCommentSet = 1;
        if (CurrentCommentSet > count)
            CurrentCommentSet = count;
        out.writeNumberLine(CurrentCommentSet);
        for (int i = 1; i <= count; ++i) {
            out.writeItems({CommentSetTitles[i]});
            CommentSetFontSize[i] = std::max<int16_t>(CommentSetFontSize[i], 6);
            CommentSetFrameWidth[i] = std::max<int16_t>(CommentSetFrameWidth[i], 50);
            CommentSetFrameLines[i] = std::max<int16_t>(CommentSetFrameLines[i], 1);
            out.writeLine(listLine({CommentSetFitMode[i], CommentSetFontSize[i], CommentSetFrameWidth[i],
                                    CommentSetFrameLines[i]}));
            out.writeItems({CommentSetFontName[i]});
            out.writeItems({i == 1 ? SetBankFileName : QString()});
        }
        out.writeBlankItemLine();
        out.writeItems({QStringLiteral("[Max Characters for each Comment Set]")});
        // Written as held: a value below 100 is raised when it is read back.
        for (int i = 1; i <= count; ++i)
            out.writeLine(listLine({CommentSetMaxChars[i]}));
        out.commit();
        ReleaseSideFile(path);
    } catch (const vb::VbError &e) {
        ShowSaveError(QStringLiteral("ERC Index Save Error"), path, SaveLeft::FileUnchanged,
                      QStringLiteral("Error is: ") + e.description());
    }
}

void CommentFileExists(const QString &fileName)
{
    const QString path = vb::ResolveExistingPath(vb::NormalPath(SideFilePath(fileName)));
    QFile file(path);
    ReplyCode = QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly) ? 1 : 0;
}

namespace {

// Reads the file's texts into table[1..n] of an emptied table; raises on any failure.
void ReadTexts(vb::TextReader &in, QString (&table)[StudentStride])
{
    in.skipItems(7);
    const int16_t n = ReadSideCount(in, 0, 32767);
    for (int s = 1; s <= n; ++s) {
        // A file that counts more records than the table holds fails where the table ends.
        if (s > MaxStudents)
            vb::Raise(vb::errSubscriptOutOfRange);
        // A quotation mark missing would merge texts or shift every later one to another student.
        table[s] = in.readQuotedItem(true, true);
    }
}

} // namespace

void LoadStudentComments(const QString &fileName, int16_t kind)
{
    StudentCommentsLoaded = 0;
    for (QString &t : StudentComments)
        t.clear();
    const QString path = SideFilePath(fileName);
    try {
        vb::TextReader in(path);
        ReadTexts(in, StudentComments);
        StudentCommentsLoaded = kind;
        FinishSideFileRead(in, path);
    } catch (const vb::VbError &) {
        GuardSideFile(path);
    }
}

bool ReadCommentTable(const QString &fileName, QString (&table)[StudentStride])
{
    for (QString &t : table)
        t.clear();
    try {
        vb::TextReader in(SideFilePath(fileName));
        ReadTexts(in, table);
        return true;
    } catch (const vb::VbError &) {
        return false;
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
        // Every window that saves these texts stays open with them when the save fails.
        ReplyCode = int16_t(ShowSaveError(QStringLiteral("Unexpected Error while trying to save: ") +
                                              QStringLiteral("\n\n") + SideFileShownPath(fileName),
                                          path, SaveLeft::ChangesInWindow,
                                          QStringLiteral("STUDENT COMMENTS SAVE ERROR: ") + e.description()));
    }
}

} // namespace QZ07_98
