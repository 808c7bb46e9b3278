// The words of the boxes of failed saves.
#include "core/save_errors.h"

#include "platform/msgbox.h"
#include "platform/paths.h"

#include <QFileInfo>

namespace QZ07_98 {

// The wording depends on the SaveLeft value and on whether a regular file is found at the resolved
// path after the save failed.
QString SaveErrorText(const QString &opening, const QString &path, SaveLeft left)
{
    const QString normal = vb::NormalPath(path);
    const QString name = QFileInfo(normal).fileName();
    // The path is normalized, then looked up through vb::ResolveExistingPath. Only a regular file
    // counts as "there"; a missing path or a folder of that name gives the "was not written"
    // wording.
    const bool there = QFileInfo(vb::ResolveExistingPath(normal)).isFile();
    QString closing;
    if (left == SaveLeft::ExportNotWritten) {
        closing = QStringLiteral("The export was not written.");
        if (there)
            closing += QStringLiteral(" The earlier ") + name + QStringLiteral(" is unchanged.");
    } else {
        closing = there ? name + QStringLiteral(" is unchanged: this save wrote nothing to it.")
                        : name + QStringLiteral(" was not written.");
        if (left == SaveLeft::ChangesInWindow)
            closing += QStringLiteral(" Your changes are still in this window: save them again once the cause is "
                                      "put right.");
    }
    // Example: FileUnchanged with an existing Marks.dat gives the opening, a blank line, then
    // "Marks.dat is unchanged: this save wrote nothing to it."
    return opening + QStringLiteral("\n\n") + closing;
}

int ShowSaveError(const QString &opening, const QString &path, SaveLeft left, const QString &title)
{
    // The answer is whatever vb::MsgBox returns for the critical box.
    return vb::MsgBox(SaveErrorText(opening, path, left), vb::vbCritical, title);
}

} // namespace QZ07_98
