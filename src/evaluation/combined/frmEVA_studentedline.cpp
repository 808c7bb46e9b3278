// The Edline tab of the combined student reports: the upload file of every student of the chosen
// range with his combined report, saved for the synchronising tool under a Quick-Sync name or
// written as "Edl.txt" in the class folder for the teacher to upload by hand. Its "Report Setup"
// fields and their settings (code "ALL!") are those of the student window's Edline tab.
#include "evaluation/combined/frmEVA.h"
#include "evaluation/edline_fields.h"

#include "core/class_tables.h"
#include "core/edline_file.h"
#include "core/html_settings.h"
#include "core/shared_values.h"
#include "platform/dialogs.h"
#include "platform/application.h"
#include "platform/help.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"
#include "platform/textfile.h"
#include "platform/vberror.h"
#include "ui/busy_buttons.h"
#include "ui/option_groups.h"

#include <algorithm>

namespace QZ07_98 {

namespace {

// The settings code of the combined reports.
const QString AllSets = QStringLiteral("ALL!");

} // namespace

void frmEVA::ConnectEdlineTab(QWidget *page)
{
    connect(cmdEVAedl, &QAbstractButton::clicked, this, vb::Guarded([this] { cmdEVAedl_Click(); }));
    for (int i = 0; i <= 1; ++i)
        connect(optedlSave(i), &QAbstractButton::clicked, this, [this, i] { optedlSave_MouseUp(i); });
    connect(txtedlClassID, &vb::TextBox::Change, this, [this] { txtedlClassID_Change(); });
    const QList<std::pair<vb::TextBox *, EdlineField>> fields = {{txtedlClassID, EdlineField::ClassId},
                                                                 {txtedlFolder, EdlineField::Folder},
                                                                 {txtedlReportTitle, EdlineField::ReportTitle}};
    for (const auto &[box, field] : fields) {
        connect(vb::On(box), &vb::ControlEvents::GotFocus, box, [box = box] { box->selectAll(); });
        vb::EnterMovesToNextField(box);
        connect(vb::On(box), &vb::ControlEvents::LostFocus, this,
                vb::Guarded([box = box, field = field] { AcceptEdlineField(box, field); }));
    }
    cmdEVAedl->setEnabled(true);
    vb::SetHelpPlace(page, QStringLiteral("evaluation.html"), QStringLiteral("combined-edline"));
}

void frmEVA::optedlSave_MouseUp(int index) { EdlineSaveOption = int16_t(index == 1 ? 1 : 0); }

void frmEVA::txtedlClassID_Change() { ColourEdlineClassIdBox(txtedlClassID); }

void frmEVA::cmdEVAedl_Click()
{
    // Neither leaving the window nor a second run while this one writes or uploads.
    const ButtonsOffWhileBusy off({cmdEVAExit, cmdEVAedl});
    try {
        const bool direct = SelectedOption(optedlSave) == 1;
        if (!ChooseEdlineFile(CMDialog1, txtedlClassID, direct, AllSets, EvaEdlinePath))
            return;
        evai_edlReport();
        SaveGradeServiceSettings(AllSets);
    } catch (const vb::VbError &e) {
        vb::MsgBox(QStringLiteral("An unexpected error (") + e.description() + QStringLiteral(" - Code: ") +
                       QString::number(e.number()) + QStringLiteral(") occured. Edline files cannot be uploaded."),
                   vb::vbCritical, QStringLiteral("EDLINE ERROR"));
    }
}

bool frmEVA::evai_edlReport()
{
    evaiHC_ScanB4Print();
    if (ReplyCode != 6)
        return false;
    EdlineBlockCount = 0;
    // The combined file ends with its last block: it has no closing line.
    const bool written = WriteEdlineFile(
        EvaEdlinePath, EdlineUploadFile,
        [this] {
            for (int position : ReportRangePositions()) {
                GetStudentName(int16_t(position));
                evai_edlSend();
            }
        },
        false);
    if (!written)
        return false;
    // The direct option's file waits in the class folder for the teacher to upload it.
    const bool direct = SelectedOption(optedlSave) == 1;
    vb::MsgBox(QStringLiteral("Done! Reports have been completed for ") +
                   (EdlineBlockCount == 1 ? QStringLiteral("1 student.")
                                          : QString::number(EdlineBlockCount) + QStringLiteral(" students.")) +
                   (direct ? EdlineHandUploadParagraph() : QString()),
               vb::vbInformation, QStringLiteral("EDLINE REPORTS"));
    return true;
}

void frmEVA::evai_edlSend()
{
    if (!EdlineUploadFile)
        vb::Raise(vb::errBadFileName);
    const int s = std::clamp<int>(CurrentStudentIndex, 0, StudentStride - 1);
    WriteEdlineBlockStart(*EdlineUploadFile, StudentLastNames[s], StudentNumbers[s]);
    evai_edlMessage();
    WriteEdlineBlockEnd(*EdlineUploadFile);
    EdlineBlockCount = vb::CheckedInt16(EdlineBlockCount + 1);
}

} // namespace QZ07_98
