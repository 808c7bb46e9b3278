// The transfer screen's Spell Check menu and return panel, its help, and its two exchange files in
// the data folder: SpellChk.txt for the word processor and the undo snapshot Undo.txt. Both carry the comment screen's bookkeeping (count
// line, an index pair before each comment), with empty lines where the comment screen writes a
// blank or a bullet line and index pairs written as printed numbers; the comment screen's
// readers take either layout. Paths are shown as they are: an upper-cased path names no folder
// on a disk that tells cases apart.
#include "comments/frmERCXFer.h"

#include "core/class_tables.h"
#include "core/comment_tables.h"
#include "core/shared_values.h"
#include "platform/help.h"
#include "platform/paths.h"
#include "platform/textfile.h"
#include "platform/vberror.h"

#include <QAction>
#include <QMenu>
#include <functional>

namespace QZ07_98 {

namespace {

// The listed students' index pairs and comments; `after` is the line that closes each student.
void WriteListedComments(vb::TextWriter &out, const std::function<void()> &after)
{
    for (int p = 1; p <= SetStudentCount; ++p) {
        const int16_t s = StudentOrder[p];
        out.writeLine(vb::PrintNumberText(p) + u',' + vb::PrintNumberText(s));
        out.writeItems({StudentComments[s]});
        after();
    }
}

} // namespace

void frmERCXFer::ArrangeSpellCheck()
{
    // A separator after "Get the Corrections" and after "Undo Spell Check".
    QMenu *spell = Menu(QStringLiteral("mnuSpell"))->menu();
    const struct {
        const char *name, *before;
    } separators[] = {{"mnuSpellSep1", "mnuSpellRestore"}, {"mnuSpellSep2", "mnuSpellWP"}};
    for (const auto &sep : separators) {
        QAction *line = menus->Add(QStringLiteral("mnuSpell"), QString::fromLatin1(sep.name), QStringLiteral("-"));
        spell->removeAction(line);
        spell->insertAction(Menu(QString::fromLatin1(sep.before)), line);
    }
    // The return panel has the editor's place and the window's width; the student choice stays
    // beside it.
    const int width = vb::WidthOf(p3dSpellRet) - 480;
    vb::Move(p3dSpellRet->findChild<vb::Label *>(QStringLiteral("lblSpellRet")), 240, 300, width, 255);
    vb::Move(p3dSpellRet->findChild<vb::Label *>(QStringLiteral("lblSpellCheck")), 240, 630, width, 495);
    vb::Move(cmdSpellRet, 240, 1200, 2055, 375);
    vb::Move(cmdSpellCancel, 2415, 1200, 1215, 375);
}

void frmERCXFer::mnuHContent_Click()
{
    vb::OpenManualAt(QStringLiteral("evaluation.html"), QStringLiteral("transfer-spelling"));
}

bool frmERCXFer::ExportSpellCheckFile(int16_t showPanel)
{
    const QString file = vb::JoinPath(DataRoot, QStringLiteral("SpellChk.txt"));
    const QString folder = vb::ShownPath(DataRoot);
    try {
        vb::TextWriter out(file);
        out.writeLine(ProductName + QStringLiteral(" SPELLING and GRAMMAR CHECK"));
        out.writeLine();
        out.writeLine(SpellCheckHeader());
        SpellExportStamp = StampNow();
        out.writeLine(OpenSetCountLine(SpellExportStamp));
        for (const QString &line : SpellCheckInstructions(QString(), folder))
            out.writeLine(line);
        WriteListedComments(out, [&out] { out.writeLine(); });
        out.commit();
    } catch (const vb::VbError &e) {
        ReportSpellExportError(vb::ShownPath(file), e.description());
        return false;
    }
    SpellExportWritten(showPanel, folder);
    return true;
}

void frmERCXFer::SaveUndoSnapshot()
{
    const QString file = vb::JoinPath(DataRoot, QStringLiteral("Undo.txt"));
    try {
        vb::TextWriter out(file);
        UndoStamp = StampNow();
        out.writeLine(OpenSetCountLine(UndoStamp));
        WriteListedComments(out, [&out] { out.writeBlankItemLine(); });
        out.commit();
    } catch (const vb::VbError &e) {
        UndoSnapshotFailed(vb::ShownPath(file), e.description());
    }
}

} // namespace QZ07_98
