// Export setups (".qzx"): the separator, header mode, combined-name order, mark format and the
// selected fields, one value a line, saved and loaded so that an export can be repeated.
#include "exchange/frmExport.h"

#include "core/shared_values.h"
#include "core/save_errors.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/runtime.h"
#include "platform/textfile.h"
#include "platform/vberror.h"

namespace QZ07_98 {

namespace {

// The next line's whole number, blanks around it ignored. A missing line raises 62, a line that
// is no whole number 13.
int ReadValue(vb::TextReader &in)
{
    if (in.atEnd())
        vb::Raise(62);
    bool ok = false;
    const int value = vb::Trim(in.readLine()).toInt(&ok);
    if (!ok)
        vb::Raise(13);
    return value;
}

// A value that must be an index of an option group (0..last); raises 9 otherwise.
int ReadIndex(vb::TextReader &in, int last)
{
    const int value = ReadValue(in);
    if (value < 0 || value > last)
        vb::Raise(9);
    return value;
}

} // namespace

QString frmExport::SetupFilter() const { return ProductName + QStringLiteral(" Export Setup (*.qzx)|*.qzx"); }

void frmExport::cmdQZX_Save_Click()
{
    const QString path = AskFileName(ProductName + QStringLiteral(" - Save Export Setup"), QStringLiteral("qzx"),
                                     SetupFilter(), vb::cdlOFNOverwritePrompt | vb::cdlOFNPathMustExist, true);
    if (path.isEmpty())
        return;

    const int n = std::min(SelectedCount(), ExportSetupMax);
    int header = 0;
    if (chkHeader->Value() == vb::vbChecked)
        header = chkTINav->Value() == vb::vbChecked ? 2 : 1;
    try {
        vb::TextWriter out(path);
        out.writeLine(optSepChar(0)->Value() ? QStringLiteral("0") : QStringLiteral("1"));
        out.writeNumberLine(header);
        out.writeLine(optCombinedName(0)->Value() ? QStringLiteral("0") : QStringLiteral("1"));
        out.writeNumberLine(ExportMarkFormat);
        out.writeNumberLine(n);
        for (int p = 1; p <= n; ++p)
            out.writeNumberLine(SelectedFieldCodes[p]);
        out.commit();
    } catch (const vb::VbError &) {
        ShowSaveError(QStringLiteral("Unexpected error while saving:") + QStringLiteral("\n\n") + vb::ShownPath(path),
                      path, SaveLeft::FileUnchanged, QStringLiteral("QZX Save Error"));
    }
}

void frmExport::cmdQZX_Load_Click()
{
    const QString path = AskFileName(ProductName + QStringLiteral(" - Load Export Setup"), QStringLiteral("qzx"),
                                     SetupFilter(), vb::cdlOFNHideReadOnly | vb::cdlOFNPathMustExist, false);
    if (path.isEmpty())
        return;

    try {
        vb::TextReader in(path);
        optSepChar(ReadIndex(in, 1))->SetValue(true);

        // Turning the header box on enables the TI-Navigator box, turning it off clears and
        // disables it (chkHeader_MouseUp).
        const int header = ReadValue(in);
        chkHeader->SetValue(header == 1 || header == 2 ? vb::vbChecked : vb::vbUnchecked);
        chkHeader_MouseUp();
        chkTINav->SetValue(header == 2 ? vb::vbChecked : vb::vbUnchecked);

        optCombinedName(ReadIndex(in, 1))->SetValue(true);
        optCombinedName_MouseUp();

        const int format = ReadIndex(in, 2);
        optMarkFormat(format)->SetValue(true);
        ExportMarkFormat = int16_t(format);
        ShowMarkSetSummary();

        const int n = ReadValue(in);
        if (n < 0 || n > ExportSetupMax)
            vb::Raise(9);
        lstSelectedFields->Clear();
        std::fill(std::begin(SelectedFieldCodes), std::end(SelectedFieldCodes), int16_t(0));
        for (int p = 1; p <= n; ++p) {
            // A code outside the catalogue names no field: the setup cannot be used.
            const int code = ReadValue(in);
            if (code < 0 || code >= ExportFieldCount)
                vb::Raise(9);
            AppendField(code);
        }
        if (n > 0)
            SetFieldButtons(true);
    } catch (const vb::VbError &) {
        vb::MsgBox(QStringLiteral("Unexpected error while loading:"), vb::vbCritical, QStringLiteral("QZX Load Error"));
        ResetSetup();
    }
}

void frmExport::ResetSetup()
{
    // The TI-Navigator box keeps the state the load reached.
    const int tiValue = chkTINav->Value();
    const bool tiEnabled = chkTINav->isEnabled();
    optSepChar(0)->SetValue(true);
    chkHeader->SetValue(vb::vbChecked);
    chkTINav->setEnabled(tiEnabled);
    chkTINav->SetValue(tiValue);
    optCombinedName(0)->SetValue(true);
    lblWhatCombName->SetCaption(QStringLiteral("First Last"));
    lstSelectedFields->Clear();
    std::fill(std::begin(SelectedFieldCodes), std::end(SelectedFieldCodes), int16_t(0));
    SetFieldButtons(false);
}

} // namespace QZ07_98
