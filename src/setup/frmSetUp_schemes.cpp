// The analysis page's scheme files: "Save a Scheme" writes the active rows of a scheme frame with
// the general heading, "Load a Scheme" reads a file into either frame once the whole file has
// passed its checks. Both act on the frames only; the level tables change when the window saves.
#include "setup/frmSetUp.h"

#include "core/scheme_files.h"
#include "core/save_errors.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/runtime.h"
#include "platform/vberror.h"

namespace QZ07_98 {

namespace {

constexpr int PageSchemeRows = 19;
const QString SchemeFilter = QStringLiteral("Schemes (*.scm)|*.scm");
const QString SchemeExtension = QStringLiteral(".scm");

QString SchemeErrorOpening(const QString &action, const QString &path, const vb::VbError &e)
{
    return action + path + QStringLiteral("\n\n") + QStringLiteral("The error is: ") + e.description();
}

} // namespace

QString frmSetUp::AskSchemeFile(bool save, const QString &title)
{
    CMDialog1->DialogTitle = title;
    CMDialog1->Filter = SchemeFilter;
    CMDialog1->FilterIndex = 1;
    CMDialog1->DefaultExt = SchemeExtension;
    CMDialog1->Flags = save ? int(vb::cdlOFNOverwritePrompt) : vb::cdlOFNFileMustExist | vb::cdlOFNHideReadOnly;
    // The dialog opens where class opening looks for General.scm and Modal.scm.
    CMDialog1->InitDir = vb::ProgramFolder();
    CMDialog1->FileName.clear();
    CMDialog1->CancelError = true;
    try {
        if (save)
            CMDialog1->ShowSave();
        else
            CMDialog1->ShowOpen();
    } catch (const vb::VbError &) {
        return QString();
    }
    return CMDialog1->FileName;
}

void frmSetUp::cmdSaveScheme_Click(int index)
{
    const SchemeFrame s = Scheme(index);
    const int last = s.levels->ListIndex() + 1;
    const QString path =
        AskSchemeFile(true, QStringLiteral("Save the ") + QString::number(last + 1) +
                                (index == 0 ? QStringLiteral(" symbols and values in the General Analysis Scheme")
                                            : QStringLiteral(" symbols and values in the Modal Analysis Scheme")));
    if (path.isEmpty())
        return;
    QStringList symbols, limits;
    for (int i = 0; i <= last; ++i) {
        symbols << (*s.symbols)(i)->Text();
        limits << (*s.values)(i)->Text();
    }
    try {
        WriteSchemeFile(path, txtABCHeading->Text(), symbols, limits);
    } catch (const vb::VbError &e) {
        ShowSaveError(SchemeErrorOpening(QStringLiteral("Can't Save: "), path, e), path, SaveLeft::FileUnchanged,
                      QStringLiteral("SAVE SCHEME ERROR: ") + e.description());
    }
}

void frmSetUp::cmdLoadScheme_Click(int index)
{
    const QString path = AskSchemeFile(false, QStringLiteral("Load a Scheme"));
    if (path.isEmpty())
        return;
    SchemeRows rows;
    try {
        const bool valid = ReadSchemeFile(path, PageSchemeRows, rows, [](const QString &symbol, const QString &limit) {
            const double value = vb::Val(limit);
            return value >= 0 && value <= 99 && symbol.size() <= 3;
        });
        if (!valid) {
            vb::MsgBox(QStringLiteral("Sorry!  Invalid data has been detected in this scheme."), vb::vbCritical,
                       QStringLiteral("INVALID DATA"));
            return;
        }
    } catch (const vb::VbError &e) {
        vb::MsgBox(SchemeErrorOpening(QStringLiteral("Can't Load: "), path, e) + QStringLiteral("\n\n") +
                       QStringLiteral("This file may be UNUSABLE!!"),
                   vb::vbCritical, QStringLiteral("LOAD SCHEME ERROR: ") + e.description());
        return;
    }

    if (index == 0) {
        txtABCHeading->SetText(rows.heading);
        fraABC->SetCaption(vb::DataCaption(rows.heading + QStringLiteral(" Equivalents")));
    }
    const SchemeFrame s = Scheme(index);
    // A single level shows as two, its second row empty for the check to report.
    const int read = int(rows.symbols.size());
    s.levels->SetListIndex(std::max(read, 2) - 2);
    for (int j = 0; j < std::max(read, 2); ++j) {
        (*s.symbols)(j)->SetText(rows.symbols.value(j));
        (*s.values)(j)->SetText(rows.limits.value(j));
    }
    ShowLowestLabel(index);
}

} // namespace QZ07_98
