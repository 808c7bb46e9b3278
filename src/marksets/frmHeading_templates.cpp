// The entry heading editor's heading templates: the grid of the 1000 slots with its four
// double-click actions, the choice of the template file at activation, "&Open " and "Save &As",
// and the maker of a whole template set from the mark set's entries.
#include "marksets/frmHeading.h"

#include "core/class_tables.h"
#include "core/entry_sections.h"
#include "core/heading_templates.h"
#include "core/mark_file.h"
#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/validation.h"
#include "core/window_codes.h"
#include "marksets/entry_window_common.h"
#include "platform/dialogs.h"
#include "platform/grid.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/runtime.h"
#include "platform/vberror.h"

#include <QDir>
#include <algorithm>

namespace QZ07_98 {

namespace {

const QString TwoLF = QStringLiteral("\n\n");
constexpr int MaxTemplatesInSet = 100;

bool SlotIsEmpty(int slot) { return vb::Trim(TemplateSlots[slot].Title).isEmpty(); }

// "Template #n is currently used for:" with the slot's code and title, then the question.
QString SlotInUseText(int slot, const QString &question)
{
    const TemplateSlot &t = TemplateSlots[slot];
    return QStringLiteral("Template #") + QString::number(slot) + QStringLiteral(" is currently used for:") +
           QStringLiteral("\n") + t.Code + QStringLiteral(" - ") + t.Title + TwoLF + question;
}

// Splits a chosen path at its last separator.
void SplitChosenPath(const QString &chosen, QString &folder, QString &name)
{
    // Normalizes the chosen path, then splits it at the last '/'. For "D:/Marks/T.mtp" the folder
    // is "D:/Marks" and the name is "T.mtp". A path with no '/' gives an empty folder and the
    // whole path as the name.
    const QString path = vb::NormalPath(chosen);
    const qsizetype at = path.lastIndexOf(u'/');
    folder = at < 0 ? QString() : path.left(at);
    name = at < 0 ? path : path.mid(at + 1);
}

// Cleans and normalizes both paths before comparing them, ignoring case. So "d:/marks/" and
// "D:/Marks" count as the same folder, because cleanPath drops the trailing slash.
bool IsDataFolder(const QString &folder)
{
    return QDir::cleanPath(vb::NormalPath(folder)).compare(QDir::cleanPath(vb::NormalPath(DataRoot)),
                                                           Qt::CaseInsensitive) == 0;
}

// Converts text with vb::Val and truncates it with vb::Int. The set maker, the range boxes and the
// stored template numbers all read their numbers through this.
int WholeNumber(const QString &text) { return int(vb::Int(vb::Val(text))); }

} // namespace

// --- Controls ------------------------------------------------------------------------------------

void frmHeading::BuildTemplateFrame()
{
    // MouseDown records the slot and DblClick acts on it. A double-click therefore works on the
    // row picked by the mouse-down just before it.
    grdTHMask = new vb::MSGrid(fraMask, QStringLiteral("grdTHMask"));
    vb::Move(grdTHMask, 90, 240, 4230, 1695);
    connect(grdTHMask, &vb::MSGrid::MouseDown, this, &frmHeading::grdTHMask_MouseDown);
    connect(grdTHMask, &vb::MSGrid::DblClick, this, &frmHeading::grdTHMask_DblClick);

    // The actions sit in two rows under the grid; the hint, the count and the file buttons beside it.
    const QString captions[] = {QStringLiteral("Use that Template"), QStringLiteral("Save Heading"),
                                QStringLiteral("Clear that Row"), QStringLiteral("Clear All Rows")};
    // Places the four actions in a two-by-two block: i % 2 picks the column and i / 2 the row.
    // Indexes 0 to 3 are the use, save, clear-row and clear-all choices that grdTHMask_DblClick
    // tests in that order.
    for (int i = 0; i < 4; ++i) {
        auto *o = optMask.Add(i, new vb::OptionButton(fraMask, QString(), captions[i]));
        vb::Move(o, 90 + (i % 2) * 2115, 1995 + (i / 2) * 255, 2055, 255);
    }
    lblMaskHint = NewPlacedLabel(fraMask, QStringLiteral("lblMaskHint"),
                                 QStringLiteral("Double Clickon the grid to select a row and ..."), 4410, 240, 1545, 660);
    lblMaskHint->setWordWrap(true);
    // Two lines, so that "Used: 0  -  Free: 1000" shows whole.
    lblMaskCount = NewPlacedLabel(fraMask, QStringLiteral("lblMaskCount"), QString(), 4410, 960, 1545, 390);
    lblMaskCount->setWordWrap(true);
    cmdTOpen = NewPlacedButton(fraMask, QStringLiteral("cmdTOpen"), QStringLiteral("&Open "), 4410, 1350, 1455, 330);
    cmdTSave = NewPlacedButton(fraMask, QStringLiteral("cmdTSave"), QStringLiteral("Save &As"), 4410, 1755, 1455, 330);
    connect(cmdTOpen, &vb::CommandButton::Click, this, &frmHeading::cmdTOpen_Click);
    connect(cmdTSave, &vb::CommandButton::Click, this, &frmHeading::cmdTSave_Click);
    // This one dialog serves both Open and Save As; AskTemplateFile sets its title, filter and
    // flags each time it is shown.
    dlgTemplate = new vb::CommonDialog(this, QStringLiteral("dlgTemplate"));
}

void frmHeading::BuildTemplateSetMaker()
{
    cmdMakeTemplates = NewPlacedButton(fraSelect, QStringLiteral("cmdMakeTemplates"),
                                       QStringLiteral("Make a Template File using"), 3480, 300, 2400, 375);
    connect(cmdMakeTemplates, &vb::CommandButton::Click, this, &frmHeading::cmdMakeTemplates_Click);
    // Index 0 takes entries by the number range typed in txtSTemplate; index 1 takes the rows
    // selected in lstEntries.
    auto *range = optTSave.Add(0, new vb::OptionButton(fraSelect, QString(), QStringLiteral("Entries")));
    vb::Move(range, 3480, 810, 900, 285);
    auto *picked = optTSave.Add(1, new vb::OptionButton(fraSelect, QString(), QStringLiteral("Selected Entries")));
    vb::Move(picked, 3480, 1230, 2400, 285);
    for (int i = 0; i < 2; ++i) {
        auto *box = txtSTemplate.Add(i, new vb::TextBox(fraSelect, QString()));
        vb::Move(box, i == 0 ? 4410 : 5340, 780, 540, 315);
        // Entry numbers are limited to four digits.
        box->SetMaxLength(4);
        connect(vb::On(box), &vb::ControlEvents::GotFocus, this, [this, i] { txtSTemplate_GotFocus(i); });
        vb::EnterMovesToNextField(box);
        connect(vb::On(box), &vb::ControlEvents::LostFocus, this, [this, i] { txtSTemplate_LostFocus(i); });
        // Both option buttons run optTSave_MouseUp, which switches lstEntries between single and
        // multiple selection.
        connect(optTSave(i), &vb::OptionButton::Click, this, &frmHeading::optTSave_MouseUp);
    }
    lblSTemplateTo = NewPlacedLabel(fraSelect, QStringLiteral("lblSTemplateTo"), QStringLiteral("to"), 5010, 825, 300);
    lblSTemplateTo->SetAlignment(2);
    lblTInstruct = NewPlacedLabel(fraSelect, QStringLiteral("lblTInstruct"),
                                  QStringLiteral("Click on entries to save in the Template file."), 3480, 1650, 2400,
                                  660);
    lblTInstruct->setWordWrap(true);
    // Stays hidden until the Selected Entries choice is clicked.
    lblTInstruct->hide();
}

// --- The grid --------------------------------------------------------------------------------

void frmHeading::LayoutTemplateGrid()
{
    // Uses three columns: the fixed slot number, then the title, then the category. Grid row r - 1
    // holds slot r, so the slots stay 1-based while the grid rows are 0-based.
    grdTHMask->SetCols(3);
    grdTHMask->SetRows(MaxTemplates);
    grdTHMask->SetFixedRows(0);
    grdTHMask->SetFixedCols(1);
    grdTHMask->SetColAlignment(0, vb::gridAlignRight);
    grdTHMask->SetColWidth(0, 360);
    grdTHMask->SetColWidth(1, 2595);
    grdTHMask->SetColWidth(2, 1020);
    // Gives every row a fixed height of 16 pixels, converted to twips.
    for (int r = 0; r < MaxTemplates; ++r)
        grdTHMask->SetRowHeight(r, 16 * vb::TwipsPerPixel);
    FillTemplateGrid();
}

void frmHeading::FillTemplateGrid()
{
    // Recounts TemplateCount from the slots on every fill. StoreHeadingInTemplate and
    // cmdTSave_Click rely on this count being current.
    TemplateCount = 0;
    grdTHMask->SetRows(MaxTemplates);
    for (int r = 1; r <= MaxTemplates; ++r) {
        const TemplateSlot &t = TemplateSlots[r];
        grdTHMask->SetTextAt(r - 1, 0, QString::number(r) + u' ');
        // A slot counts as used here when its title is not empty. SlotIsEmpty trims the title
        // first.
        if (!t.Title.isEmpty()) {
            grdTHMask->SetTextAt(r - 1, 1, u' ' + t.Title);
            grdTHMask->SetTextAt(r - 1, 2, u' ' + t.Category);
            ++TemplateCount;
        } else {
            grdTHMask->SetTextAt(r - 1, 1, QStringLiteral(" Not Used"));
            grdTHMask->SetTextAt(r - 1, 2, QString());
        }
    }
    grdTHMask->SetRow(1);
    grdTHMask->SetCol(1);
    // The list opens at its first template.
    grdTHMask->SetTopRow(0);
    grdTHMask->show();
    // Save As works only when at least one slot is used. For example, with 1000 slots and 3 in
    // use, the label reads "Used: 3  -  Free: 997".
    cmdTSave->setEnabled(TemplateCount != 0);
    lblMaskCount->SetCaption(QStringLiteral("Used: ") + QString::number(TemplateCount) + QStringLiteral("  -  Free: ") +
                             QString::number(MaxTemplates - TemplateCount));
}

void frmHeading::ShowTemplateFrameCaption()
{
    // Shows the upper-cased template file name, or NONE when the mark set has no template file.
    fraMask->SetCaption(MarkSetTemplateFile.isEmpty()
                            ? QStringLiteral("Templates (NONE)")
                            : QStringLiteral("Templates (") + vb::DataCaption(vb::UCase(MarkSetTemplateFile)) + u')');
}

// Turns the 0-based grid row into the 1-based slot number that grdTHMask_DblClick uses.
void frmHeading::grdTHMask_MouseDown() { SelectedTemplateSlot = int16_t(grdTHMask->Row() + 1); }

void frmHeading::grdTHMask_DblClick()
{
    const int n = SelectedTemplateSlot;
    // A slot outside 1..MaxTemplates is ignored.
    if (n < 1 || n > MaxTemplates)
        return;
    if (optMask(0)->Value()) {
        // A template can be loaded only when NewEntryMode is 1.
        if (NewEntryMode != 1)
            return;
        // Unsaved heading changes ask first. Yes only tells the user how to save and stops. No
        // goes on and loads the template. Cancel stops.
        if (HeadingChangeCount >= 1) {
            const int answer = vb::MsgBox(QStringLiteral("You have made changes!!") + TwoLF +
                                              QStringLiteral("Do you want to save them before loading a new template?"),
                                          vb::vbYesNoCancel | vb::vbQuestion, QStringLiteral("SAVE CHANGES"));
            if (answer == vb::vbYes) {
                vb::MsgBox(QStringLiteral("Select 'Save' as the double click option; then, double click on a "
                                          "template slot"),
                           vb::vbExclamation, QStringLiteral("SAVE TEMPLATE"));
                return;
            }
            if (answer != vb::vbNo)
                return;
        }
        if (SlotIsEmpty(n)) {
            vb::MsgBox(QStringLiteral("Sorry!  Template #") + QString::number(n) + QStringLiteral(" is empty!"),
                       vb::vbCritical, QStringLiteral("LOAD TEMPLATE ERROR"));
            return;
        }
        ApplyTemplate(n);
    } else if (optMask(1)->Value()) {
        // Saving runs the heading's validation first; a nonzero ReplyCode means the heading failed
        // and nothing is stored.
        ValidateHeading();
        if (ReplyCode != 0)
            return;
        // An occupied slot is overwritten only after a Yes.
        if (!SlotIsEmpty(n) &&
            vb::MsgBox(SlotInUseText(n, QStringLiteral("Do you want to OVERWRITE?")), vb::vbYesNo | vb::vbQuestion,
                       QStringLiteral("SAVE TEMPLATE")) != vb::vbYes)
            return;
        StoreHeadingInTemplate(n);
    } else if (optMask(2)->Value()) {
        // Clearing an empty slot does nothing and shows no message.
        if (SlotIsEmpty(n))
            return;
        MsgAnswer = int16_t(vb::MsgBox(SlotInUseText(n, QStringLiteral("Do you want to CLEAR it?")),
                                       vb::vbYesNo | vb::vbQuestion, QStringLiteral("CLEAR TEMPLATE")));
        if (MsgAnswer == vb::vbYes) {
            // Resets the slot to a default TemplateSlot and redraws the grid. No file is written
            // here.
            TemplateSlots[n] = TemplateSlot();
            FillTemplateGrid();
        }
    } else if (optMask(3)->Value()) {
        MsgAnswer = int16_t(vb::MsgBox(QStringLiteral("You are about to clear all Templates.") + TwoLF +
                                           QStringLiteral("Is this what you really want to do?"),
                                       vb::vbYesNo | vb::vbQuestion, QStringLiteral("CLEAR TEMPLATE")));
        if (MsgAnswer == vb::vbYes)
            MaskClearAll();
        // Whatever the answer, the double-click action goes back to its default so that a later
        // double-click cannot clear everything again.
        ResetTemplateAction();
    }
}

void frmHeading::ResetTemplateAction()
{
    // The default action is Use when that option is enabled, otherwise Save.
    optMask(optMask(0)->isEnabled() ? 0 : 1)->SetValue(true);
}

void frmHeading::ApplyTemplate(int slot)
{
    // Clamps the slot so that any number reads a real slot.
    const TemplateSlot &t = TemplateSlots[std::clamp(slot, 1, MaxTemplates)];
    // m_filling stays set while the fields are written from the template and is cleared before the
    // section totals are recomputed.
    MarkSetChanged = 1;
    m_filling = true;
    txtTHTitle->SetText(t.Title);
    ColourRequired(txtTHTitle);
    cboTHTerm->SetText(t.Term);

    // Finds the template's category without regard to case and takes the first match. For example,
    // "quiz" matching CategoryNames[3] = "Quiz" selects list index 2. No match, or a match past
    // the combo's list, falls back to the default category and says so.
    int found = 0;
    for (int k = 1; k <= std::clamp<int>(CategoryCount, 0, MaxCategories) && found == 0; ++k)
        if (vb::UCase(CategoryNames[k]) == vb::UCase(t.Category))
            found = k;
    if (found > 0 && found <= cboTHCat->ListCount()) {
        cboTHCat->SetListIndex(found - 1);
    } else {
        cboTHCat->SetText(DefaultCategory);
        vb::MsgBox(QStringLiteral("An unlisted category [") + t.Category +
                       QStringLiteral("] has been used for this mask.") + TwoLF +
                       QStringLiteral("The default category, [") + DefaultCategory +
                       QStringLiteral("] is being subsituted."),
                   vb::vbInformation, QStringLiteral("CATEGORY SUBSTITUTION"));
    }

    // A file that claims more sections than the heading has rows gets no more than 12.
    const int sections = std::clamp<int>(t.SectionCount, 1, MaxSections);
    // Blanks all section rows first so that rows from the previous heading do not remain past the
    // template's section count.
    for (int i = 1; i <= MaxSections; ++i) {
        txtTHSectDesc(i)->SetText(QString());
        txtTHSectMarks(i)->SetText(QString());
        chkBonus(i)->SetValue(vb::vbUnchecked);
    }
    // List index sections - 1 selects the section count; ApplySectionCount then lays out that many
    // rows.
    cboTHSect->SetListIndex(sections - 1);
    ApplySectionCount();
    // A single-section template fills only the total, which is left blank when its out-of value is
    // 0.
    if (sections < 2) {
        txtTHTotal->SetText(t.SectionOutOf[1] > 0 ? QString::number(t.SectionOutOf[1]) : QString());
        txtTHBonus->SetText(QString());
        ColourRequired(txtTHTotal);
    } else {
        for (int k = 1; k <= sections; ++k) {
            txtTHSectDesc(k)->SetText(t.SectionDescription[k]);
            txtTHSectMarks(k)->SetText(t.SectionOutOf[k] >= 1 ? QString::number(t.SectionOutOf[k]) : QString());
            chkBonus(k)->SetValue(t.SectionBonus[k] != 0 ? vb::vbChecked : vb::vbUnchecked);
            ColourRequired(txtTHSectDesc(k));
            ColourRequired(txtTHSectMarks(k));
        }
    }
    m_filling = false;
    if (sections >= 2)
        UpdateSectionTotals();
    // When auto weight is checked, the weight copies the total; otherwise it takes the template's
    // stored weight.
    txtTHWeight->SetText(chkAutoWt->Value() == vb::vbChecked ? txtTHTotal->Text() : QString::number(t.Weight));
    ColourRequired(txtTHWeight);
    ShowHeadingWeightInfo();
    // Takes the snapshot and zeroes the change count so that the freshly loaded template counts as
    // unchanged.
    SnapshotHeadingFields();
    HeadingChangeCount = 0;
}

void frmHeading::StoreHeadingInTemplate(int slot)
{
    // Resetting the slot first leaves descriptions, marks and bonus flags blank past the new
    // section count.
    TemplateSlot &t = TemplateSlots[std::clamp(slot, 1, MaxTemplates)];
    t = TemplateSlot();
    t.Code = CurrentSetShortCode;
    t.Title = txtTHTitle->Text();
    t.Category = cboTHCat->Text();
    t.Term = cboTHTerm->Text();
    // Non-numeric text stores 0, and every number is clamped to 0..999.
    t.Weight = int16_t(std::clamp(WholeNumber(txtTHWeight->Text()), 0, 999));
    t.SectionCount = int16_t(std::clamp(cboTHSect->ListIndex() + 1, 1, MaxSections));
    if (t.SectionCount == 1) {
        t.SectionOutOf[1] = int16_t(std::clamp(WholeNumber(txtTHTotal->Text()), 0, 999));
        // A single section takes the title as its description and keeps a zero bonus flag.
        t.SectionDescription[1] = t.Title;
    } else {
        for (int k = 1; k <= t.SectionCount; ++k) {
            t.SectionOutOf[k] = int16_t(std::clamp(WholeNumber(txtTHSectMarks(k)->Text()), 0, 999));
            t.SectionDescription[k] = txtTHSectDesc(k)->Text();
            t.SectionBonus[k] = chkBonus(k)->Value() == vb::vbChecked ? 1 : 0;
        }
    }
    // Redraws and recounts the grid, then writes the slots. They go to the mark set's template
    // file when its name resolves to a path; otherwise the Save As dialog asks for one.
    FillTemplateGrid();
    if (TemplateCount > 0) {
        const QString path = TemplateFilePath(MarkSetTemplateFile);
        if (!path.isEmpty())
            SaveTemplateFile(path);
        else
            cmdTSave_Click();
    }
}

void frmHeading::MaskClearAll()
{
    // Empties the slots and forgets the file name, so SaveTemplatesWithHeading then writes
    // nothing.
    ClearTemplateSlots();
    MarkSetTemplateFile.clear();
    fraMask->SetCaption(QStringLiteral("Templates (NONE)"));
    FillTemplateGrid();
}

// --- The template file -------------------------------------------------------------------------

// Reads the mark set's template file, else the teacher's default, else the shared file of the
// data folder, else its older form, which is written back at once in the current form.
void frmHeading::ChooseTemplateFile()
{
    // Reads files only while no template file is loaded. tryRead counts as success only when
    // loading sets TemplatesLoaded to 1; a name that resolves to no path fails without reading.
    if (TemplatesLoaded == 0) {
        auto tryRead = [](const QString &name) {
            const QString path = TemplateFilePath(name);
            if (path.isEmpty())
                return false;
            LoadHeadingTemplates(path);
            return TemplatesLoaded == 1;
        };
        const QString shared = QStringLiteral("Template.mtp");
        if (!tryRead(MarkSetTemplateFile)) {
            if (tryRead(DefaultTemplateFile)) {
                MarkSetTemplateFile = DefaultTemplateFile;
                MarkSetChanged = 1;
            } else if (tryRead(QStringLiteral("TEMPLATE.MTP"))) {
                DefaultTemplateFile = MarkSetTemplateFile = shared;
                MarkSetChanged = 1;
            } else if (tryRead(QStringLiteral("TEMPLATE.DAT"))) {
                DefaultTemplateFile = MarkSetTemplateFile = shared;
                MarkSetChanged = 1;
                // The older TEMPLATE.DAT is written back straight away under the shared current
                // name "Template.mtp".
                SaveTemplateFile(TemplateFilePath(shared));
            }
        }
    }
    // If every candidate failed, the slots and the file name are cleared.
    if (TemplatesLoaded == 1) {
        FillTemplateGrid();
        ShowTemplateFrameCaption();
    } else {
        MarkSetTemplateFile.clear();
        MaskClearAll();
    }
}

// The heading editor's Save writes the slots to the mark set's template file.
void frmHeading::SaveTemplatesWithHeading()
{
    const QString path = TemplateFilePath(MarkSetTemplateFile);
    if (!path.isEmpty())
        SaveTemplateFile(path);
}

// Shows the open or save dialog for a template file, proposing the mark set's file in the data
// folder. A chosen file becomes the mark set's and the teacher's default template file; a
// cancelled dialog puts back the name the mark set had, so that its next Save does not write the
// slots over a file the user never chose.
bool frmHeading::AskTemplateFile(bool save, const QString &previous, QString &chosen, QString &folder)
{
    // With CancelError set, cancelling the dialog raises a VbError. The catch below treats that as
    // "no file chosen".
    dlgTemplate->CancelError = true;
    // Proposes the current template name inside the data folder.
    dlgTemplate->FileName = vb::JoinPath(DataRoot, MarkSetTemplateFile);
    if (save) {
        dlgTemplate->DialogTitle = QStringLiteral("Save Template File As");
        dlgTemplate->DefaultExt = QStringLiteral("mtp");
        dlgTemplate->Filter = QStringLiteral("Templates (*.mtp)|*.mtp");
        dlgTemplate->Flags = vb::cdlOFNOverwritePrompt | vb::cdlOFNHideReadOnly;
    } else {
        dlgTemplate->DialogTitle = QStringLiteral("Open a Template File");
        dlgTemplate->DefaultExt.clear();
        dlgTemplate->Filter = QStringLiteral("Templates (*.mtp)|*.mtp|All files (*.*)|*.*");
        dlgTemplate->Flags = vb::cdlOFNFileMustExist | vb::cdlOFNHideReadOnly;
    }
    try {
        if (save)
            dlgTemplate->ShowSave();
        else
            dlgTemplate->ShowOpen();
    } catch (const vb::VbError &) {
        MarkSetTemplateFile = previous;
        return false;
    }
    QString name;
    SplitChosenPath(dlgTemplate->FileName, folder, name);
    // The mark set keeps the name in its file: one the file cannot hold counts as cancelled.
    if (!FileNameHeld(name, QStringLiteral("TEMPLATE NAME ERROR"))) {
        MarkSetTemplateFile = previous;
        return false;
    }
    // The resolved full path goes back to the caller; only the bare name is kept as the mark set's
    // and the default template file.
    chosen = vb::ResolveExistingPath(dlgTemplate->FileName);
    MarkSetTemplateFile = name;
    DefaultTemplateFile = name;
    return true;
}

void frmHeading::cmdTOpen_Click()
{
    // Keeps both names so that a refused replacement can restore them.
    const QString previous = MarkSetTemplateFile;
    const QString previousDefault = DefaultTemplateFile;
    // When the current name gives no usable path, proposes "TEMPLATE.MTP" instead.
    if (TemplateFilePath(MarkSetTemplateFile).isEmpty())
        MarkSetTemplateFile = QStringLiteral("TEMPLATE.MTP");
    QString chosen, folder;
    if (!AskTemplateFile(false, previous, chosen, folder))
        return;
    // The copy kept in the data folder replaces a different file of that name only when the
    // user says so; otherwise nothing changes.
    const QString copy = TemplateFilePath(MarkSetTemplateFile);
    // A file opened from outside the data folder has a copy of the same name in the data folder.
    // That copy is used only after ConfirmTemplateReplace agrees; a refusal restores both names
    // and loads nothing.
    if (!IsDataFolder(folder) && !copy.isEmpty() && !ConfirmTemplateReplace(copy, chosen)) {
        MarkSetTemplateFile = previous;
        DefaultTemplateFile = previousDefault;
        return;
    }
    // A failed load reports the error and clears the slots and the name through MaskClearAll.
    LoadHeadingTemplates(chosen);
    if (TemplatesLoaded != 1) {
        vb::MsgBox(MarkSetTemplateFile + QStringLiteral(" did not load."), vb::vbCritical,
                   QStringLiteral("TEMPLATE LOAD ERROR"));
        MaskClearAll();
        return;
    }
    ShowTemplateFrameCaption();
    // Saves the mark file and the user configuration so that both record the new template name.
    MarkSetChanged = 1;
    SaveMarkFile();
    SaveUserConfig();
    FillTemplateGrid();
    // Writes the loaded slots into the data-folder copy when the file came from somewhere else.
    if (!MarkSetTemplateFile.isEmpty() && !IsDataFolder(folder))
        SaveTemplateFile(TemplateFilePath(MarkSetTemplateFile));
}

void frmHeading::cmdTSave_Click()
{
    if (TemplateCount < 1) {
        vb::MsgBox(QStringLiteral("Sorry, there are no Templates to save"), vb::vbCritical,
                   QStringLiteral("NO TEMPLATES"));
        return;
    }
    const QString previous = MarkSetTemplateFile;
    const QString previousDefault = DefaultTemplateFile;
    // When the current name gives no usable path, proposes DefaultTemplateFileName() instead.
    if (TemplateFilePath(MarkSetTemplateFile).isEmpty())
        MarkSetTemplateFile = DefaultTemplateFileName();
    QString chosen, folder;
    if (!AskTemplateFile(true, previous, chosen, folder))
        return;
    // A configuration file's name is no template file's; the copy kept in the data folder
    // replaces another file of that name only when the user says so.
    const QString copy = TemplateFilePath(MarkSetTemplateFile);
    // A name that resolves to no path is refused with a message. A save outside the data folder
    // also needs confirmation before its data-folder copy is replaced. Either refusal restores
    // both names.
    if (copy.isEmpty() || (!IsDataFolder(folder) && !ConfirmTemplateReplace(copy))) {
        if (copy.isEmpty())
            vb::MsgBox(QStringLiteral("[") + MarkSetTemplateFile + QStringLiteral("] cannot be a Template file."),
                       vb::vbCritical, QStringLiteral("TEMPLATE SAVE ERROR"));
        MarkSetTemplateFile = previous;
        DefaultTemplateFile = previousDefault;
        return;
    }
    // Writes the chosen file, and also the data-folder copy when the chosen file is elsewhere.
    SaveTemplateFile(chosen);
    if (!IsDataFolder(folder))
        SaveTemplateFile(copy);
    ShowTemplateFrameCaption();
    SaveUserConfig();
    // Forces MarkSetChanged so that SaveMarkFile records the new name, then puts the flag back as
    // it was.
    const int16_t changed = MarkSetChanged;
    MarkSetChanged = 1;
    SaveMarkFile();
    MarkSetChanged = changed;
}

// --- Making a template set from entries ----------------------------------------------------------

void frmHeading::cmdMakeTemplates_Click()
{
    // ReplyCode is reset here and set to 1 when the range is too wide.
    ReplyCode = 0;
    const int from = WholeNumber(txtSTemplate(0)->Text());
    const int to = WholeNumber(txtSTemplate(1)->Text());
    const bool byRange = optTSave(0)->Value();
    // The range may hold at most 100 entries. For example, 1 to 100 gives 99 and is accepted,
    // while 1 to 101 gives 100 and is refused.
    if (byRange && to - from > MaxTemplatesInSet - 1) {
        vb::MsgBox(QStringLiteral("A Template File may have a maximum of 100 templates.") + TwoLF +
                       QStringLiteral("Please adjust range of entries you've selected"),
                   vb::vbCritical, QStringLiteral("TOO MANY TEMPLATES"));
        ReplyCode = 1;
        return;
    }
    // Starts from empty slots and no file name; the new set fills slots 1 upward.
    MaskClearAll();
    TemplateCount = 0;
    // Other entries' sections are read through the section tables, which hold the sections of
    // the entry being edited; the editor's Save writes those tables as that entry's sections.
    const SectionTablesCopy edited = SectionTablesCopy::Take();
    // Stops after 100 templates, even in selection mode, where no limit was checked beforehand.
    for (int c = 1; c <= std::min<int>(EntryCount, MaxEntries) && TemplateCount < MaxTemplatesInSet; ++c) {
        // In selection mode, list row c - 1 stands for entry c.
        const bool taken = byRange ? (c >= from && c <= to) : (c <= lstEntries->ListCount() && lstEntries->Selected(c - 1));
        if (!taken)
            continue;
        ++TemplateCount;
        TemplateSlot &t = TemplateSlots[TemplateCount];
        t = TemplateSlot();
        t.Code = CurrentSetShortCode;
        t.Title = EntryTitles[c];
        t.Category = EntryCategories[c];
        t.Term = EntryTerms[c];
        // Weights and out-of values are clamped to 0..999, and section counts to 1..MaxSections,
        // as StoreHeadingInTemplate does.
        t.Weight = int16_t(std::clamp(vb::CInt(EntryWeights[c]), int16_t(0), int16_t(999)));
        t.SectionCount = std::clamp<int16_t>(EntrySectionCounts[c], 1, MaxSections);
        if (t.SectionCount == 1) {
            t.SectionDescription[1] = t.Title;
            t.SectionOutOf[1] = std::clamp(vb::CInt(EntryOutOf[c]), int16_t(0), int16_t(999));
        } else {
            // Loads entry c's sections into the section tables; the copy taken above is put back
            // after the loop.
            LoadEntrySections(int16_t(c));
            for (int k = 1; k <= t.SectionCount; ++k) {
                t.SectionDescription[k] = SectionTitles[k];
                t.SectionOutOf[k] = std::clamp<int16_t>(SectionOutOf[k], 0, 999);
                t.SectionBonus[k] = SectionBonusFlags[k] != 0 ? 1 : 0;
            }
        }
    }
    edited.Restore();
    // When no entry was taken, the method returns with all slots cleared.
    if (TemplateCount < 1)
        return;
    // Asks for a file name and saves the new set, then clears the selection and returns to range
    // mode.
    cmdTSave_Click();
    ShowTemplateFrameCaption();
    FillTemplateGrid();
    for (int i = 0; i < lstEntries->ListCount(); ++i)
        lstEntries->SetSelected(i, false);
    optTSave(0)->SetValue(true);
    lblTInstruct->hide();
}

void frmHeading::optTSave_MouseUp()
{
    // Picking entries switches lstEntries to multiple selection. Switching either way clears every
    // selection.
    const bool picking = optTSave(1)->Value();
    lstEntries->SetMultiSelect(picking ? 1 : 0);
    for (int i = 0; i < lstEntries->ListCount(); ++i)
        lstEntries->SetSelected(i, false);
    lblTInstruct->setVisible(picking);
}

void frmHeading::txtSTemplate_GotFocus(int index) { txtSTemplate(index)->selectAll(); }

void frmHeading::txtSTemplate_LostFocus(int index)
{
    // Does nothing unless Live() is true.
    if (!Live())
        return;
    vb::TextBox *box = txtSTemplate(index);
    QString text = box->Text();
    ValidateChars(text, QStringLiteral("0123456789"), 1);
    const int value = WholeNumber(text);
    // Values must lie in 1..EntryCount. For example, with 25 entries the message reads "...less
    // than 26".
    if (value < 1 || value > EntryCount) {
        vb::MsgBox(QStringLiteral("You must enter a value greater than 0 and less than ") +
                       QString::number(EntryCount + 1),
                   vb::vbCritical, QStringLiteral("INPUT ERROR"));
        ReplyCode = 1;
    }
    // ReplyCode may also be nonzero from an earlier check, which likewise sends focus back to this
    // box.
    if (ReplyCode > 0)
        RefocusLater(box);
    // Swaps the two boxes so that the first is never larger. For example, 9 and 4 become 4 and 9.
    if (WholeNumber(txtSTemplate(1)->Text()) < WholeNumber(txtSTemplate(0)->Text())) {
        const QString first = txtSTemplate(0)->Text();
        txtSTemplate(0)->SetText(txtSTemplate(1)->Text());
        txtSTemplate(1)->SetText(first);
    }
}

} // namespace QZ07_98
