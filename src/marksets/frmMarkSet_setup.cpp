// The setup files of the mark-set window: saving the loaded set's setup (block heading, methods,
// category word, categories with their targets, default category) to a setup file, and applying
// the setup block of a setup file or of an attached template file to the set on screen or to the
// new-set page.
#include "marksets/frmMarkSet.h"

#include "core/class_tables.h"
#include "core/heading_templates.h"
#include "core/markset_setup_block.h"
#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/validation.h"
#include "core/window_codes.h"
#include "core/line_break.h"
#include "core/save_errors.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/runtime.h"
#include "platform/textfile.h"
#include "platform/vberror.h"

#include <QDir>

namespace QZ07_98 {

namespace {

// Flags of the setup dialogs: the file must exist, asks before overwriting (5122), and with the
// read-only box hidden (5126).
constexpr int SaveSetupFlags = 5122;
constexpr int OpenSetupFlags = 5126;

bool IsCalcMethod(int16_t code) { return code == 0 || code == 1 || code == 3 || code == 4; }

// One path for comparing: cleaned, "/" throughout, upper case.
QString ComparablePath(const QString &path) { return QDir::cleanPath(vb::NormalPath(path)).toUpper(); }

const QString TwoLines = QStringLiteral("\n\n");

void ShowSetupReadError(const QString &path, const vb::VbError &e)
{
    vb::MsgBox(QStringLiteral("The setup information in [") + vb::ShownPath(path) +
                   QStringLiteral("] could not be read: ") + e.description() + TwoLines +
                   QStringLiteral("Nothing has been changed."),
               vb::vbCritical, QStringLiteral("Mark Set Setup LOAD ERROR"));
}

// Only a template file may be attached: never a configuration file, nor any file that the
// template reader does not read. A refusal is shown and changes nothing.
bool AttachableTemplate(const QString &path)
{
    if (IsTemplateFile(path))
        return true;
    vb::MsgBox(QStringLiteral("The file [") + vb::ShownPath(path) + QStringLiteral("] is not a Template file.") +
                   TwoLines + QStringLiteral("The Mark Set keeps its Template file."),
               vb::vbCritical, QStringLiteral("TEMPLATE LOAD ERROR"));
    return false;
}

} // namespace

void frmMarkSet::BuildSetupButtons()
{
    connect(cmdAttachTemplate, &vb::CommandButton::Click, this, &frmMarkSet::cmdAttachTemplate_Click);
    connect(cmdSaveMSS, &vb::CommandButton::Click, this, &frmMarkSet::cmdSaveMSS_Click);
    connect(cmdLoadMSS, &vb::CommandButton::Click, this, &frmMarkSet::cmdLoadMSS_Click);
}

// A setup applies to the new-set page or to a loaded set; with no set loaded there is nothing
// to save or to change, and the buttons are off.
bool frmMarkSet::SetupTargetReady() const { return MarkSetEditMode == 1 || CurrentMarkSet >= 1; }

void frmMarkSet::EnableSetupButtons(bool on)
{
    for (vb::CommandButton *b : {cmdAttachTemplate, cmdSaveMSS, cmdLoadMSS})
        b->setEnabled(on);
}

// ------------------------------------------------------------------ saving

void frmMarkSet::cmdSaveMSS_Click()
{
    if (!SetupTargetReady())
        return;
    dlg1->CancelError = true;
    dlg1->FileName = vb::JoinPath(DataRoot, DefaultSetupFileName());
    dlg1->DialogTitle = QStringLiteral("Save Mark Set Setup File As");
    dlg1->DefaultExt = QStringLiteral("mss");
    dlg1->Filter = QStringLiteral("Mark Set Setup (*.mss)|*.mss");
    dlg1->Flags = SaveSetupFlags;
    try {
        dlg1->ShowSave();
    } catch (const vb::VbError &) {
        return;
    }
    const QString path = dlg1->FileName;
    try {
        vb::TextWriter out(vb::NormalPath(path));
        WriteMarkSetSetupBlock(out);
        out.commit();
    } catch (const vb::VbError &e) {
        ReplyCode = int16_t(ShowSaveError(QStringLiteral("Unexpected Error while trying to save Mark Set Setup file [") +
                                              vb::ShownPath(path) + QStringLiteral("] ") + Blank +
                                              QStringLiteral("There may be a Floppy or Hard Disk problem."),
                                          path, SaveLeft::FileUnchanged,
                                          QStringLiteral("Mark Set Setup SAVE ERROR: ") + e.description()));
    }
}

// ------------------------------------------------------------------ applying

void frmMarkSet::MSS_Warn()
{
    const QString text = QStringLiteral("This routine may:") + LF + QStringLiteral("  - change the 'Block Heading'") + LF +
                         QStringLiteral("  - change the term 'Category / Strand'") + LF +
                         QStringLiteral("  - change the Calculation and/or Weighting Method'") + LF +
                         QStringLiteral("  - add new categories and their Targets'") + LF + LF +
                         QStringLiteral("Do you want to continue?");
    MsgAnswer = int16_t(vb::MsgBox(text, vb::vbOKCancel | vb::vbQuestion, QStringLiteral("Mark Set Setup")));
}

// Asks first (except on the new-set page), then shows the open dialog proposing that file; false
// when the user cancelled either.
bool frmMarkSet::AskForSetupFile(const QString &title, const QString &filter, const QString &proposed)
{
    if (!SetupTargetReady())
        return false;
    MsgAnswer = 1;
    if (MarkSetEditMode != 1)
        MSS_Warn();
    if (MsgAnswer != 1)
        return false;
    dlg1->CancelError = true;
    dlg1->FileName = proposed;
    dlg1->DialogTitle = title;
    dlg1->DefaultExt.clear();
    dlg1->Filter = filter;
    dlg1->Flags = OpenSetupFlags;
    try {
        dlg1->ShowOpen();
    } catch (const vb::VbError &) {
        return false;
    }
    return true;
}

void frmMarkSet::cmdLoadMSS_Click()
{
    if (!AskForSetupFile(QStringLiteral("Open a Mark Set Setup File"), QStringLiteral("Mark Set Setup (*.mss)|*.mss"),
                         QString()))
        return;
    // A setup applied to a loaded set changes its mark file, which Back/Save writes.
    if (dl_MkSetSetup(dlg1->FileName) && MarkSetEditMode != 1) {
        ++MarkSetChanged;
        MarkChanged();
    }
}

void frmMarkSet::cmdAttachTemplate_Click()
{
    // A cancelled question or dialog leaves the set the template file it had: a name the user
    // never chose would make the heading editor's next Save write its templates there.
    const QString proposed = MarkSetTemplateFile.isEmpty() ? QStringLiteral("TEMPLATE.MTP") : MarkSetTemplateFile;
    if (!AskForSetupFile(QStringLiteral("Open a Template File"), QStringLiteral("Templates (*.mtp)|*.mtp"),
                         vb::JoinPath(DataRoot, proposed)))
        return;
    const QString chosen = vb::NormalPath(dlg1->FileName);
    const QString name = chosen.mid(chosen.lastIndexOf(u'/') + 1);
    const QString target = vb::ResolveExistingPath(vb::JoinPath(DataRoot, name));
    if (!FileNameHeld(name, QStringLiteral("TEMPLATE NAME ERROR")) || !AttachableTemplate(chosen))
        return;
    // A setup block that cannot be read stops the attachment before anything changes.
    try {
        MarkSetSetup probe;
        ReadMarkSetSetupBlock(chosen, probe);
    } catch (const vb::VbError &e) {
        ShowSetupReadError(chosen, e);
        return;
    }
    // Every class of the teacher finds the template file in the data folder.
    if (ComparablePath(chosen) != ComparablePath(target)) {
        // A file of the same name there is replaced only when the user says so.
        if (!ConfirmTemplateReplace(target, chosen))
            return;
        try {
            vb::FileCopy(chosen, target);
        } catch (const vb::VbError &e) {
            vb::MsgBox(QStringLiteral("The file [") + vb::ShownPath(chosen) +
                           QStringLiteral("] could not be copied to the data folder [") + vb::ShownPath(DataRoot) +
                           QStringLiteral("].") + Blank + e.description() + Blank +
                           QStringLiteral("The Mark Set keeps its Template file."),
                       vb::vbCritical, QStringLiteral("TEMPLATE COPY ERROR"));
            return;
        }
    }
    MarkSetTemplateFile = name;
    // The heading editor reads the attached file the next time it opens, instead of writing
    // the templates it holds over it.
    TemplatesLoaded = 0;
    if (MarkSetEditMode != 1) {
        ++MarkSetChanged;
        MarkChanged();
    }
    dl_MkSetSetup(vb::ResolveExistingPath(target));
}

bool frmMarkSet::dl_MkSetSetup(const QString &path)
{
    // The whole block is read before anything changes.
    MarkSetSetup setup;
    try {
        if (!ReadMarkSetSetupBlock(path, setup)) {
            vb::MsgBox(QStringLiteral("This Template file does not contain 'setup' information. However its list of "
                                      "entries will be displayed when a new entry is started. If necessary, please "
                                      "enter categories/strands manually."),
                       vb::vbInformation, QStringLiteral("NO SETUP INFO"));
            return false;
        }
    } catch (const vb::VbError &e) {
        ShowSetupReadError(path, e);
        return false;
    }

    const bool newSet = MarkSetEditMode == 1;
    if (newSet) {
        txtNSCode->SetText(setup.ShortCode);
        txtCSDesc->SetText(setup.Description);
        CategoryCount = 0;
    }
    BlockHeading = setup.BlockHeading;
    ShowRemembered(cboBlock, BlockHeading);
    // A method code the program does not know leaves that method as it was.
    if (IsCalcMethod(setup.CalcMethod))
        CalcMethod = setup.CalcMethod;
    if (setup.WeightingMethod >= 0 && setup.WeightingMethod <= 2)
        WeightingMethod = setup.WeightingMethod;
    SelectMethodOptions();
    ShowMethodOptions();
    if (setup.CategoryWord >= 0 && setup.CategoryWord <= WeightingNameTop)
        cboCatHead->SetListIndex(setup.CategoryWord);

    // A file category is added when its name does not occur within the names the set holds;
    // its target never replaces the target of a category already there.
    QString existing;
    for (int i = 1; i <= CategoryCount && i <= MaxCategories; ++i)
        existing += vb::UCase(vb::Trim(CategoryNames[i])) + QStringLiteral(" ");
    QString added;
    bool full = false;
    for (qsizetype k = 0; k < setup.CategoryNames.size(); ++k) {
        const QString &name = setup.CategoryNames[k];
        if (vb::Trim(name).isEmpty() || existing.contains(vb::UCase(name)))
            continue;
        if (CategoryCount >= MaxCategories) {
            full = true;
            break;
        }
        ++CategoryCount;
        CategoryNames[CategoryCount] = name;
        CategoryWeights[CategoryCount] = setup.CategoryWeights[k];
        added += QStringLiteral("   - ") + name + LF;
    }
    if (full)
        ShowCategoryLimit();
    BuildSortedCategories();
    DefaultCategory = setup.DefaultCategory;
    FillCategoryList(1);

    if (newSet) {
        txtNSCode_LostFocus();
        return true;
    }
    if (!added.isEmpty())
        vb::MsgBox(QStringLiteral("The following ") + CategoryWordOf(1) +
                       QStringLiteral(" have been added to this Mark Set") + LF + added + LF +
                       QStringLiteral("If needed, please adjust Targets."),
                   vb::vbInformation, QStringLiteral("MARK SET CHANGE"));
    return true;
}

} // namespace QZ07_98
