// Reading, writing and ordering the comment bank, and keeping quotation marks out of comments.
#include "core/comment_bank.h"

#include "core/class_orders.h"
#include "core/comment_tables.h"
#include "core/message_list.h"
#include "core/shared_values.h"
#include "core/side_files.h"
#include "core/user_config.h"
#include "core/save_errors.h"
#include "platform/foreign_text.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/runtime.h"
#include "platform/textfile.h"
#include "platform/vberror.h"

#include <algorithm>
#include <vector>

namespace QZ07_98 {

int16_t BankCount = 0;
QString BankTypes[MaxBankComments + 1];
QString BankLevels[MaxBankComments + 1];
QString BankTexts[MaxBankComments + 1];
QString BankFilePath;
QString BankFolder;
QString BankSpellExportStamp;

const QString BankTrailerText =
    QStringLiteral("\u00b7FIT\u00b7,\u00b7FIT\u00b7,Please DO NOT EDIT or DELETE this line: ");

namespace {

constexpr int MaxCodeLength = 8;
const QString TrailerCode = QStringLiteral("\u00b7FIT\u00b7");

void ClearBank()
{
    for (int i = 0; i <= MaxBankComments; ++i) {
        BankTypes[i].clear();
        BankLevels[i].clear();
        BankTexts[i].clear();
    }
    BankCount = 0;
}

// The "COMMENT ERROR" question for a code longer than 8 characters: true to cut it and go on.
bool AskToCutCodes(const QString &type, const QString &level, const QString &text)
{
    const QString shownText = text.size() > 40 ? text.left(40) + QStringLiteral("...") : text;
    MessageText = QStringLiteral("Comment #") + vb::NumberText(BankCount + 1) +
                  QStringLiteral(" has a TYPE and/or LEVEL code longer than 8 characters.\n\n") +
                  QStringLiteral("   TYPE: ") + type + u'\n' + QStringLiteral("   LEVEL: ") + level + u'\n' +
                  QStringLiteral("   TEXT: ") + shownText + QStringLiteral("\n\n") +
                  QStringLiteral("Do you want the Type and/or Level code trimmed and then continue to load this "
                                 "file (Click 'OK') or do you want to Cancel loading the rest of this file?");
    MsgAnswer = int16_t(vb::MsgBox(MessageText, vb::vbOKCancel | vb::vbCritical, QStringLiteral("COMMENT ERROR")));
    return MsgAnswer == vb::vbOK;
}

} // namespace

void LoadCommentBank(const QString &path)
{
    ClearBank();
    BankLoaded = 0;
    bool wholeFile = false;
    // A bank may come from another computer, written by another program as UTF-8.
    vb::ForeignLetters letters;
    try {
        vb::TextReader in = vb::ReadForeignTextFile(path, &letters);
        int line = 0;
        for (LoopIndex = 1; LoopIndex <= MaxBankComments; ++LoopIndex) {
            if (in.atEnd() || BankCount >= MaxBankComments)
                break;
            if (letters.isSkipped(++line)) {
                in.readLine();
                continue;
            }
            const qsizetype recordStart = in.position();
            // A quoted field with more after its closing quotation mark held a quotation mark
            // of its own: read to that mark, it would lose the rest of its text.
            QString type = vb::Trim(vb::UCase(in.readWholeItem()));
            QString level = vb::Trim(vb::UCase(in.readWholeItem()));
            InputLine = in.readWholeItem();
            // Each record is one line: one that ran on, or ended early, has a quotation mark
            // missing or a comma too many, and would shift every later comment.
            if (!in.oneLineSince(recordStart))
                vb::Raise(vb::errInvalidFileFormat);
            if (type == TrailerCode && level == TrailerCode) {
                const qsizetype colon = InputLine.indexOf(u':');
                BankFitPreset = vb::Trim(InputLine.mid(colon + 1));
                continue;
            }
            // A comment's field never holds a quotation mark: one that does lost its opening mark,
            // and would be taken with the closing one and sorted out of its place.
            if (type.contains(u'"') || level.contains(u'"') || InputLine.contains(u'"'))
                vb::Raise(vb::errInvalidFileFormat);
            if (type.size() > MaxCodeLength || level.size() > MaxCodeLength) {
                if (!AskToCutCodes(type, level, InputLine))
                    break;
                type = type.left(MaxCodeLength);
                level = level.left(MaxCodeLength);
            }
            ++BankCount;
            // A code cut to 8 characters may end in a blank: the type loses it, the level keeps it.
            BankTypes[BankCount] = type.isEmpty() ? QStringLiteral("~") : vb::Trim(type);
            BankLevels[BankCount] = level.isEmpty() ? QStringLiteral("~") : level;
            BankTexts[BankCount] = InputLine;
        }
        // A line skipped for its letters is left out of the tables: a save would drop it.
        wholeFile = in.atEnd() && letters.skipped.isEmpty();
        if (BankCount > 0) {
            BankLoaded = 1;
            SortCommentBank();
        }
    } catch (const vb::VbError &e) {
        if (BankCount >= 2 || e.number() == vb::errInvalidFileFormat) {
            vb::MsgBox(QStringLiteral("An unexpected error occurred while loading the Master Comments file.\n\n") +
                           QStringLiteral("Some may have been loaded but this file should be ") +
                           QStringLiteral("checked in a word processor for missing quotation marks, spaces between "
                                          "lines ") +
                           QStringLiteral("and extra lines at the end of the file."),
                       vb::vbCritical, QStringLiteral("GENERAL COMMENT LOAD ERROR"));
            if (BankCount >= 2)
                BankLoaded = 1;
        }
    }
    ReportForeignLetters(vb::ShownPath(path), letters);
    // Saving the bank over a file that was not read to its end would drop the rest of it.
    if (wholeFile)
        ReleaseSideFile(path);
    else
        GuardSideFile(path);
}

bool SaveCommentBank(const QString &path)
{
    if (path.isEmpty() || vb::UCase(vb::Right(path, 4)) != QStringLiteral(".BNK"))
        return false;
    if (!ConfirmSideFileOverwrite(vb::ShownPath(path)))
        return false;
    try {
        vb::TextWriter out(path);
        for (LoopIndex = 1; LoopIndex <= BankCount && LoopIndex <= MaxBankComments; ++LoopIndex) {
            // A quotation mark would end its field early and shift every later comment.
            QString text = BankTexts[LoopIndex];
            text.replace(u'"', u'\'');
            out.writeItems({BankTypes[LoopIndex], BankLevels[LoopIndex], text});
        }
        out.writeLine(BankTrailerText + BankFitPreset);
        out.commit();
        BankLoaded = 1;
        ReleaseSideFile(path);
        return true;
    } catch (const vb::VbError &) {
        ShowSaveError(QStringLiteral("An error occurred while saving the General Comments file (") +
                          vb::ShownPath(path) + QStringLiteral(")."),
                      path, SaveLeft::FileUnchanged, QStringLiteral("GENERAL COMMENT SAVE ERROR"));
        BankLoaded = 0;
    }
    return false;
}

void SortCommentBank()
{
    const int n = std::clamp<int>(BankCount, 0, MaxBankComments);
    if (n < 1)
        return;
    SortKeys.fill(QString(), n + 1);
    SortOrder.fill(0, n + 1);
    std::vector<QString> types(n + 1), levels(n + 1), texts(n + 1);
    for (LoopIndex = 1; LoopIndex <= n; ++LoopIndex) {
        const int i = LoopIndex;
        SortKeys[i] = vb::UCase(BankTypes[i]) + BankLevels[i] + vb::UCase(BankTexts[i]);
        SortOrder[i] = int16_t(i);
        types[i] = BankTypes[i];
        levels[i] = BankLevels[i];
        texts[i] = BankTexts[i];
    }
    QuickSortStrings(SortKeys, SortOrder, 1, n);
    for (LoopIndex = 1; LoopIndex <= n; ++LoopIndex) {
        const int from = SortOrder[LoopIndex];
        BankTypes[LoopIndex] = types[from];
        BankLevels[LoopIndex] = levels[from];
        BankTexts[LoopIndex] = texts[from];
    }
}

void ReplaceDoubleQuotes()
{
    const bool replaced = CommentWorkText.contains(u'"');
    CommentWorkText.replace(u'"', u'\'');
    if (replaced)
        vb::MsgBox(QStringLiteral("Quotation marks ( \" ) are not allowed on this line. Each has been replaced with "
                                  "single quotation mark / apostrophe ( ' )."),
                   vb::vbInformation, QStringLiteral("REPLACE QUOTES"));
}

} // namespace QZ07_98
