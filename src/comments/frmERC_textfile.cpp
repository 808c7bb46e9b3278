// The comment screen's comments as a text file for other programs: one record per student, the
// student number and the comment, each in quotation marks. The export writes the open set's
// comments in list order; the import matches each record to a student by number.
#include "comments/frmERC.h"

#include "core/class_tables.h"
#include "core/comment_tables.h"
#include "core/markset_tables.h"
#include "core/message_list.h"
#include "core/shared_values.h"
#include "core/window_codes.h"
#include "core/save_errors.h"
#include "platform/dialogs.h"
#include "platform/foreign_text.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/runtime.h"
#include "platform/textfile.h"
#include "platform/vberror.h"

#include <QList>
#include <utility>

namespace QZ07_98 {

namespace {

const QString TwoLines = QStringLiteral("\n\n");
const QString TextFilter = QStringLiteral("Comments file (*.txt)|*.txt");

// Shows the dialog; false when the user cancelled it.
bool AskForFile(vb::CommonDialog *dialog, bool save)
{
    dialog->CancelError = true;
    try {
        if (save)
            dialog->ShowSave();
        else
            dialog->ShowOpen();
    } catch (const vb::VbError &) {
        return false;
    }
    return true;
}

} // namespace

void frmERC::ExportCommentsText()
{
    dlgCommentText->DialogTitle = QStringLiteral("Export Comments");
    dlgCommentText->Filter = TextFilter;
    dlgCommentText->DefaultExt.clear();
    dlgCommentText->Flags = 0;
    dlgCommentText->FileName = vb::JoinPath(DataRoot, CommentTextFileName);
    if (!AskForFile(dlgCommentText, true))
        return;
    const QString path = dlgCommentText->FileName;
    try {
        vb::TextWriter out(vb::NormalPath(path));
        for (int p = 1; p <= SetStudentCount; ++p) {
            const int16_t s = StudentOrder[p];
            out.writeItems({StudentNumbers[s], StudentComments[s]});
        }
        out.commit();
    } catch (const vb::VbError &e) {
        // The box names the file that was chosen, wherever it is.
        ShowSaveError(QStringLiteral("Unexpected Error while trying to save: ") + TwoLines + vb::ShownPath(path), path,
                      SaveLeft::ExportNotWritten, QStringLiteral("STUDENT COMMENTS SAVE ERROR: ") + e.description());
        return;
    }
    const bool single = CommentScreenMode < 3 || CommentScreenMode == 5;
    const QString setName = single ? MarkSetTable[2 * MarkSetStride + CurrentMarkSet] : QStringLiteral("Combined Mark Sets");
    vb::MsgBox(QStringLiteral("The ") + setName + QStringLiteral(" comment file for ") + ClassHeading +
                   QStringLiteral(" has been saved to:") + TwoLines + vb::ShownPath(path) + u'\n',
               vb::vbInformation, QStringLiteral("EXPORT COMMENTS"));
}

void frmERC::mnuImportTxt_Click()
{
    const int answer = vb::MsgBox(
        QStringLiteral("This routine will import a ") + ProductName + QStringLiteral(" Comment Text file into Set: ") +
            QString::number(OpenCommentSet) + QStringLiteral(" - ") + SetTitle() + u'.' + TwoLines +
            QStringLiteral("ANY COMMENTS CURRENTLY IN THIS SET WILL BE REPLACED!") + TwoLines +
            QStringLiteral("Do you want to continue?"),
        vb::vbQuestion | vb::vbYesNo | vb::vbDefaultButton2, QStringLiteral("IMPORT COMMENT TEXT FILE"));
    if (answer != vb::vbYes)
        return;
    dl_ERCText();
}

void frmERC::dl_ERCText()
{
    dlgCommentText->DialogTitle = QStringLiteral("Import Comments");
    dlgCommentText->Filter = TextFilter;
    dlgCommentText->DefaultExt.clear();
    dlgCommentText->Flags = vb::cdlOFNFileMustExist | vb::cdlOFNHideReadOnly;
    if (!AskForFile(dlgCommentText, false))
        return;
    const QString path = dlgCommentText->FileName;
    // The whole file is read before any comment changes, so that a file that fails half way
    // (a record cut short at its end) leaves the set as it was.
    QList<std::pair<QString, QString>> records;
    vb::ForeignLetters letters;
    try {
        // The file comes from another program: UTF-8 as well as the code page.
        vb::TextReader in = vb::ReadForeignTextFile(vb::NormalPath(path), &letters);
        // A comment may run over several lines, so a line left out would shift the records after it:
        // the file is then taken not at all.
        if (!letters.skipped.isEmpty()) {
            vb::MsgBox(QStringLiteral("The comments of") + TwoLines + vb::ShownPath(path) + TwoLines +
                           QStringLiteral("have not been imported because:") + TwoLines +
                           ForeignSkippedLinesText(letters),
                       vb::vbCritical, QStringLiteral("IMPORT COMMENT TEXT FILE"));
            return;
        }
        do {
            const QString number = vb::Trim(in.readItem());
            records.append({number, in.readItem()});
        } while (!in.nothingLeft());
    } catch (const vb::VbError &e) {
        vb::MsgBox(QStringLiteral("Unexpected Error while trying to load: ") + TwoLines + vb::ShownPath(path),
                   vb::vbCritical, QStringLiteral("STUDENT COMMENTS LOAD ERROR: ") + e.description());
        return;
    }
    // Numbers match exactly, letter case included; a record of no student is dropped, and of
    // several records of one number the last wins.
    for (const auto &[number, comment] : records) {
        for (int s = 1; s <= StudentCount; ++s) {
            if (StudentNumbers[s] == number) {
                StudentComments[s] = comment;
                break;
            }
        }
    }
    CommentsChanged = 1;
    RefreshStudentView();
    ReportForeignLetters(vb::ShownPath(path), letters);
}

} // namespace QZ07_98
