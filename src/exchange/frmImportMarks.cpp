// The import marks window: its controls, loading and activation, opening and previewing the file,
// the choice of columns and match field, and the entry's title, out-of, weight, block and
// category with the switch between updating an entry and making a new one.
#include "exchange/frmImportMarks.h"

#include "exchange/entry_choices.h"
#include "exchange/import_records.h"

#include "core/class_tables.h"
#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/validation.h"
#include "core/window_codes.h"
#include "core/line_break.h"
#include "ui/control_helpers.h"
#include "platform/application.h"
#include "platform/foreign_text.h"
#include "platform/help.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"
#include "platform/textfile.h"
#include "platform/vberror.h"

#include <QTimer>
#include <algorithm>

namespace QZ07_98 {

namespace {

// Tab is tested before the comma, so a first line such as "a,b<TAB>c" splits on tabs into the two
// fields "a,b" and "c".
const QString TAB = QStringLiteral("\t");
constexpr int ErrorColour = 0x0000FF; // red

// The order of these eleven names is the order of cboSIDField_Vorq's list, so list index 0,
// "Student Number", is the match field chosen by default in Form_Load.
const char *const kClassFields[11] = {"Student Number", "Last Name",     "First Name",     "Code Name",
                                      "Home Form",      "Program",       "Phone #1",       "Phone #2",
                                      "Student e-mail", "Parent e-mail", "Miscellaneous"};

// Places a label on its parent at the given position; the height defaults to 255 in the same units
// as the other positions, which suits the one-line captions.
vb::Label *PlacedLabel(QWidget *parent, const QString &name, const QString &caption, int left, int top, int width,
                       int height = 255)
{
    return vb::NewLabel(parent, name, caption, left, top, width, height);
}

} // namespace

// The form name is passed to the base, and the help place is set before the controls are built;
// every control must exist before Form_Load fills them.
frmImportMarks::frmImportMarks() : vb::Form(QStringLiteral("frmImportMarks"))
{
    vb::SetHelpPlace(this, QStringLiteral("exchange.html"), QStringLiteral("import-marks"));
    BuildControls();
}

// Creates every control inside its frame, then wires the events; Form_Load, FindFile and the
// handlers use these members without null checks, so they rely on this having run in the
// constructor.
void frmImportMarks::BuildControls()
{
    using vb::Move;
    p3dImportMarks = new vb::Panel3D(this, QStringLiteral("p3dImportMarks"));
    Move(p3dImportMarks, 120, 120, 11760, 375);
    vb::SetFontBold(p3dImportMarks, true);

    // The file and its records.
    auto *file = new vb::Frame(this, QStringLiteral("fraFile"), QStringLiteral("The file you're working with is ..."));
    Move(file, 120, 600, 5760, 4200);
    lblPathToMarks = PlacedLabel(file, QStringLiteral("lblPathToMarks"), QString(), 120, 330, 3960);
    lblPathToMarks->setWordWrap(false);
    cmdOpen = vb::NewButton(file, QStringLiteral("cmdOpen"), QStringLiteral("Browse"), 4320, 240, 1320, 375);
    chkHeader = new vb::CheckBox(file, QStringLiteral("chkHeader"),
                                 QStringLiteral("The first record of this file is a 'header'."));
    Move(chkHeader, 120, 720, 5520, 285);
    PlacedLabel(file, QStringLiteral("lblHeaderNote"), QStringLiteral("It does not have any data to be imported."), 420,
                1005, 5220);
    PlacedLabel(file, QStringLiteral("lblCurrent"), QStringLiteral("Data in the Current Record"), 120, 1380, 4200);
    lstFields = new vb::ListBox(file, QStringLiteral("lstFields"));
    Move(lstFields, 120, 1650, 4200, 2400);
    lblRecord = PlacedLabel(file, QStringLiteral("lblRecord"), QStringLiteral("Record 1"), 4440, 1680, 1200);
    spnRecords = new vb::SpinButton(file, QStringLiteral("spnRecords"));
    Move(spnRecords, 4440, 1980, 300, 390);

    // The marks column.
    auto *marks = new vb::Frame(this, QStringLiteral("fraEntryField"),
                                QStringLiteral("Pick the Assignment from the Data File"));
    Move(marks, 120, 4920, 5760, 1080);
    PlacedLabel(marks, QStringLiteral("lblEntryField"), QStringLiteral("This field has the 'marks' to be imported:"),
                120, 300, 5520);
    cboEntryField = new vb::ComboBox(marks, QStringLiteral("cboEntryField"), 2);
    Move(cboEntryField, 120, 600, 5520, 330);

    // The students.
    auto *sid = new vb::Frame(this, QStringLiteral("fraSID"), QStringLiteral("Identify Students using ..."));
    Move(sid, 6000, 600, 5880, 3600);
    PlacedLabel(sid, QStringLiteral("lblSIDFile"), QStringLiteral("This field identifies students in the file:"), 120,
                300, 5640);
    cboSIDField_File = new vb::ComboBox(sid, QStringLiteral("cboSIDField_File"), 2);
    Move(cboSIDField_File, 120, 570, 5640, 330);
    PlacedLabel(sid, QStringLiteral("lblSIDVorq"), QStringLiteral("It will match this field in Tessolin:"), 120, 1000,
                5640);
    cboSIDField_Vorq = new vb::ComboBox(sid, QStringLiteral("cboSIDField_Vorq"), 2);
    Move(cboSIDField_Vorq, 120, 1270, 5640, 330);
    const char *const ruleCaptions[3] = {"Exact ", "Partial 1:", "Partial 2:"};
    const char *const ruleNotes[3] = {
        "(but not case sensitive.)",
        "The text of the selected Tessolin field must be WITHIN the file's 'match' field.",
        "The text of the 'match' field in the file must be WITHIN the selected Tessolin field."};
    for (int i = 0; i <= 2; ++i) {
        // The three option buttons form the optSID control array by index 0 to 2 (Exact, Partial
        // 1, Partial 2); each row is 600 lower, so i = 2 sits at 1740 + 1200 = 2940.
        auto *option = optSID.Add(i, new vb::OptionButton(sid, QString(), QString::fromLatin1(ruleCaptions[i])));
        Move(option, 120, 1740 + i * 600, 1320, 285);
        auto *note = PlacedLabel(sid, QStringLiteral("lblSID%1").arg(i), QString::fromLatin1(ruleNotes[i]), 1500,
                                 1755 + i * 600, 4260, 480);
        note->setWordWrap(true);
    }

    // The entry.
    auto *entry = new vb::Frame(this, QStringLiteral("fraEntry"),
                                QStringLiteral("Additional information for the Entry in Tessolin"));
    Move(entry, 6000, 4320, 5880, 2640);
    PlacedLabel(entry, QStringLiteral("lblTitle"), QStringLiteral("Title:"), 120, 345, 780);
    cboTitle = new vb::ComboBox(entry, QStringLiteral("cboTitle"), 0);
    Move(cboTitle, 900, 300, 4860, 330);
    lblUpdate = PlacedLabel(entry, QStringLiteral("lblUpdate"), QString(), 120, 720, 5640);
    vb::SetFontBold(lblUpdate, true);
    lblUpdate2 = PlacedLabel(entry, QStringLiteral("lblUpdate2"), QString(), 120, 990, 5640);
    PlacedLabel(entry, QStringLiteral("lblOutOf"), QStringLiteral("Out Of:"), 120, 1440, 780);
    txtOutOf = new vb::TextBox(entry, QStringLiteral("txtOutOf"));
    Move(txtOutOf, 900, 1395, 780, 330);
    chkWt = new vb::CheckBox(entry, QStringLiteral("chkWt"), QStringLiteral("Weight. = Out Of"));
    Move(chkWt, 1800, 1425, 1980, 285);
    lblWeight = PlacedLabel(entry, QStringLiteral("lblWeight"), QStringLiteral("Weight:"), 3900, 1440, 840);
    txtPalm_Wt = new vb::TextBox(entry, QStringLiteral("txtPalm_Wt"));
    Move(txtPalm_Wt, 4860, 1395, 900, 330);
    lblBlock = PlacedLabel(entry, QStringLiteral("lblBlock"), QString(), 120, 1935, 780);
    cboPalm_Block = new vb::ComboBox(entry, QStringLiteral("cboPalm_Block"), 0);
    Move(cboPalm_Block, 900, 1890, 1380, 330);
    lblCategory = PlacedLabel(entry, QStringLiteral("lblCategory"), QString(), 2460, 1935, 1020);
    cboPalm_Cat = new vb::ComboBox(entry, QStringLiteral("cboPalm_Cat"), 2);
    Move(cboPalm_Cat, 3540, 1890, 2220, 330);

    chkVoidel = new vb::CheckBox(this, QStringLiteral("chkVoidel"),
                                 QStringLiteral("If a student already has a mark, do not replace it with a 'No Mark' "
                                                "from this update file."));
    Move(chkVoidel, 120, 7020, 11760, 285);

    PlacedLabel(this, QStringLiteral("lblNote"), QStringLiteral("Note:"), 120, 6120, 600);
    auto *hint = PlacedLabel(this, QStringLiteral("lblNote2"),
                             QStringLiteral("Sometimes a file must be opened in a spreadsheet such as Excel and then "
                                            "resaved as a comma (CSV) or tab separated file before it can be imported "
                                            "into Tessolin."),
                             720, 6120, 5160, 720);
    hint->setWordWrap(true);

    imgSave = new vb::Image(this, QStringLiteral("imgSave"));
    imgSave->SetPicture(SavingPicture(1800, 480));
    Move(imgSave, 6000, 7440, 1800, 480);
    cmdGetIt = vb::NewButton(this, QStringLiteral("cmdGetIt"), QStringLiteral("&Import"), 7920, 7440, 1920, 495);
    cmdPalmBack = vb::NewButton(this, QStringLiteral("cmdPalmBack"), QStringLiteral("< &Back"), 9960, 7440, 1920, 495);
    CMDialog1 = new vb::CommonDialog(this, QStringLiteral("CMDialog1"));

    connect(cmdOpen, &vb::CommandButton::Click, this, &frmImportMarks::cmdOpen_Click);
    connect(spnRecords, &vb::SpinButton::SpinDown, this, vb::Guarded([this] { spnRecords_SpinDown(); }));
    connect(spnRecords, &vb::SpinButton::SpinUp, this, vb::Guarded([this] { spnRecords_SpinUp(); }));
    connect(cboEntryField, &vb::ComboBox::Click, this, &frmImportMarks::cboEntryField_Click);
    connect(cboSIDField_File, &vb::ComboBox::Click, this, &frmImportMarks::cboSIDField_File_Click);
    connect(cboSIDField_Vorq, &vb::ComboBox::Click, this, &frmImportMarks::cboSIDField_Vorq_Click);
    connect(cboTitle, &vb::ComboBox::Change, this, &frmImportMarks::cboTitle_Change);
    connect(cboTitle, &vb::ComboBox::Click, this, &frmImportMarks::cboTitle_Click);
    connect(vb::On(cboTitle), &vb::ControlEvents::GotFocus, this, &frmImportMarks::cboTitle_GotFocus);
    connect(vb::On(cboTitle), &vb::ControlEvents::KeyPress, this, &frmImportMarks::cboTitle_KeyPress);
    connect(vb::On(cboTitle), &vb::ControlEvents::LostFocus, this, &frmImportMarks::cboTitle_LostFocus);
    connect(txtOutOf, &vb::TextBox::Change, this, &frmImportMarks::txtOutOf_Change);
    connect(vb::On(txtOutOf), &vb::ControlEvents::GotFocus, this, &frmImportMarks::txtOutOf_GotFocus);
    connect(vb::On(txtOutOf), &vb::ControlEvents::KeyPress, this, &frmImportMarks::txtOutOf_KeyPress);
    connect(vb::On(txtOutOf), &vb::ControlEvents::LostFocus, this, &frmImportMarks::txtOutOf_LostFocus);
    connect(vb::On(txtPalm_Wt), &vb::ControlEvents::GotFocus, this, &frmImportMarks::txtPalm_Wt_GotFocus);
    connect(vb::On(txtPalm_Wt), &vb::ControlEvents::KeyPress, this, &frmImportMarks::txtPalm_Wt_KeyPress);
    connect(vb::On(txtPalm_Wt), &vb::ControlEvents::LostFocus, this, &frmImportMarks::txtPalm_Wt_LostFocus);
    connect(vb::On(cboPalm_Block), &vb::ControlEvents::KeyPress, this, &frmImportMarks::cboPalm_Block_KeyPress);
    connect(vb::On(cboPalm_Block), &vb::ControlEvents::LostFocus, this, &frmImportMarks::cboPalm_Block_LostFocus);
    connect(cboPalm_Cat, &vb::ComboBox::Click, this, &frmImportMarks::cboPalm_Cat_Click);
    // The release is seen before the box takes its new value.
    connect(vb::On(chkWt), &vb::ControlEvents::MouseUp, this,
            [this] { QTimer::singleShot(0, chkWt, vb::Guarded([this] { chkWt_MouseUp(); })); });
    // Deferred in the same way as chkWt, so that chkVoidel_MouseUp reads the box's new value
    // rather than the value it had before the click.
    connect(vb::On(chkVoidel), &vb::ControlEvents::MouseUp, this,
            [this] { QTimer::singleShot(0, chkVoidel, vb::Guarded([this] { chkVoidel_MouseUp(); })); });
    connect(cmdPalmBack, &vb::CommandButton::Click, this, &frmImportMarks::cmdPalmBack_Click);
    connect(cmdGetIt, &vb::CommandButton::Click, this, &frmImportMarks::cmdGetIt_Click);
}

// --- Loading and activation ------------------------------------------------------------------

void frmImportMarks::Form_Load()
{
    // Clearing MarkFileDelimiter matters because FindFile only sets it when it finds a tab or
    // comma; it is cleared here so that a delimiter from an earlier session is not used to split
    // the next file.
    SetFixedSizeTwips(12000, 9000);
    SetCaption(ProgramTitle + QStringLiteral(" - IMPORT MARKS - ") + ClassHeading + QStringLiteral(" - ") +
               CurrentSetDescription);
    p3dImportMarks->SetCaption(QStringLiteral(" IMPORT MARKS - ") + CurrentSetDescription);
    imgSave->hide();
    MarkFileDelimiter.clear();

    // Must run before the entry values are set, because Check4Update later selects the block and
    // category by searching these lists.
    FillCategoryAndBlockLists();
    chkWt->SetValue(WeightEqualsOutOf == 1 ? vb::vbChecked : vb::vbUnchecked);
    lblBlock->SetCaption(BlockHeading + u':');
    // Row 1 of WeightingNames is used when CategoryWord is 1 and row 0 otherwise; only column 0
    // supplies the caption.
    lblCategory->SetCaption(WeightingNames[CategoryWord == 1 ? 1 : 0][0]);

    txtOutOf->SetText(QStringLiteral("100"));
    // When the weight follows the out-of, it starts at the same 100 and the box is locked;
    // otherwise it starts at 1 and stays editable.
    txtPalm_Wt->SetText(WeightEqualsOutOf == 1 ? QStringLiteral("100") : QStringLiteral("1"));
    txtPalm_Wt->setEnabled(WeightEqualsOutOf != 1);
    ShowEntryWeightColours(txtPalm_Wt, lblWeight);

    for (const char *field : kClassFields)
        cboSIDField_Vorq->AddItem(QString::fromLatin1(field));
    cboSIDField_Vorq->SetListIndex(0);
    optSID(0)->SetValue(true);
    chkHeader->SetValue(vb::vbChecked);

    // Titles are added in entry order, so list index k is entry k + 1; cboTitle_Click and
    // Check4Update(0) depend on that offset.
    for (int e = 1; e <= EntryCount; ++e)
        cboTitle->AddItem(EntryTitles[e]);
    // Called by hand so that the empty title box already shows EmptyBoxColour before anything is
    // typed.
    cboTitle_Change();

    // The window opens in the new-entry state with Import disabled; only FindFile enables Import,
    // after a first record with at least one field is read.
    lblUpdate->hide();
    lblUpdate2->SetCaption(QStringLiteral("Select an existing entry to update it."));
    chkVoidel->SetValue(ImportKeepMarks == 1 ? vb::vbChecked : vb::vbUnchecked);
    chkVoidel->hide();
    cmdGetIt->setEnabled(false);
}

// Every activation resets NextAction and opens the file dialog at once; FindFile(0) sends the user
// back to the main window if they cancel.
void frmImportMarks::Form_Activate()
{
    NextAction = 0;
    FindFile(0);
}

// Hides this window, and shows frmMain only when ScreenCode is 13; any other opener is left to
// show itself.
void frmImportMarks::ReturnToMain()
{
    Hide();
    if (ScreenCode == 13)
        if (vb::Form *main = vb::FindForm(QStringLiteral("frmMain")))
            main->Show();
}

// Categories are capped at min(CategoryCount, MaxCategories). The default is chosen by an exact,
// case-sensitive QString comparison, so if no name matches DefaultCategory, nothing is selected.
void frmImportMarks::FillCategoryAndBlockLists()
{
    cboPalm_Cat->Clear();
    for (int k = 1; k <= std::min<int>(CategoryCount, MaxCategories); ++k)
        cboPalm_Cat->AddItem(CategoryNames[k]);
    for (int k = 0; k < cboPalm_Cat->ListCount(); ++k)
        if (cboPalm_Cat->List(k) == DefaultCategory) {
            cboPalm_Cat->SetListIndex(k);
            break;
        }

    // Blocks are listed once each, compared case-insensitively, in entry order, and the last one
    // is selected. For example, terms "1", "", "2", "1" give the list "1", "2" with "2" selected.
    // Only entry 1 may add an empty block.
    cboPalm_Block->Clear();
    for (int e = 1; e <= EntryCount; ++e) {
        const QString &block = EntryTerms[e];
        if (block.isEmpty() && e > 1)
            continue;
        bool known = false;
        for (int k = 0; k < cboPalm_Block->ListCount() && !known; ++k)
            known = cboPalm_Block->List(k).compare(block, Qt::CaseInsensitive) == 0;
        if (!known)
            cboPalm_Block->AddItem(block);
    }
    // With no entries the block list would be empty, so "1" is offered and selected.
    if (EntryCount == 0)
        cboPalm_Block->AddItem(QStringLiteral("1"));
    if (cboPalm_Block->ListCount() > 0)
        cboPalm_Block->SetListIndex(cboPalm_Block->ListCount() - 1);
}

// --- The file --------------------------------------------------------------------------------

void frmImportMarks::cmdOpen_Click() { FindFile(1); }

// fromBrowse is 1 from the Browse button and 0 from activation; it only decides whether a cancel
// returns to the main window.
void frmImportMarks::FindFile(int fromBrowse)
{
    InputLine.clear();
    CMDialog1->DialogTitle = QStringLiteral("Open an Import File");
    CMDialog1->Filter = QStringLiteral("All Files (*.*)|*.*");
    CMDialog1->FileName = LastMarkImportFile;
    CMDialog1->Flags = 5124; // the file must exist; no read-only box
    CMDialog1->CancelError = true;
    try {
        CMDialog1->ShowOpen();
    } catch (const vb::VbError &e) {
        // Only a cancel is handled here; any other dialog error is rethrown to the caller.
        if (e.number() != vb::errCancel)
            throw;
        // After a cancel, the captions drop the class and mark-set details that Form_Load put in
        // them.
        SetCaption(QStringLiteral("Import Marks"));
        p3dImportMarks->SetCaption(QStringLiteral(" IMPORT MARKS"));
        if (fromBrowse == 0)
            ReturnToMain();
        return;
    }
    MarkFilePath = CMDialog1->FileName;
    // Both slash kinds are searched. "C:\m\a.csv" shows "a.csv", while a bare name with no
    // separator (-1) shows an empty caption, with the full path only in the tooltip.
    const qsizetype separator = std::max(MarkFilePath.lastIndexOf(u'\\'), MarkFilePath.lastIndexOf(u'/'));
    lblPathToMarks->SetCaption(separator > 0 ? MarkFilePath.mid(separator + 1) : QString());
    lblPathToMarks->setToolTip(MarkFilePath);

    // Only the first line is read here. An empty file raises error 62 so that it takes the same
    // reporting path as a file that cannot be read.
    try {
        vb::TextReader in = vb::ReadForeignTextFile(MarkFilePath);
        if (in.atEnd())
            vb::Raise(62);
        InputLine = in.readLine();
    } catch (const vb::VbError &e) {
        ReportUnreadableFile(e.number());
        return;
    }
    // The fields are cleared before the split so that a shorter first line does not keep fields
    // from the previous file.
    MarkFileFieldCount = 0;
    for (QString &f : MarkFileFields)
        f.clear();
    InputLine = vb::Trim(InputLine);
    if (InputLine.contains(TAB))
        MarkFileDelimiter = TAB;
    else if (InputLine.contains(u','))
        MarkFileDelimiter = QStringLiteral(",");
    // The split runs only when some delimiter is set; otherwise MarkFileFieldCount stays 0 and the
    // file is reported below.
    if (!MarkFileDelimiter.isEmpty())
        SplitDummy2();

    // All three lists receive the first record's fields in the same order, so field position i is
    // list index i - 1 in each.
    lstFields->Clear();
    cboSIDField_File->Clear();
    cboEntryField->Clear();
    for (int i = 1; i <= MarkFileFieldCount; ++i) {
        lstFields->AddItem(MarkFileFields[i]);
        cboSIDField_File->AddItem(MarkFileFields[i]);
        cboEntryField->AddItem(MarkFileFields[i]);
    }
    // With zero fields, ReportUnreadableFile disables Import, so the run cannot start without a
    // usable first record.
    if (MarkFileFieldCount == 0) {
        ReportUnreadableFile();
        return;
    }
    MarkFileRecordNumber = 1;
    lblRecord->SetCaption(QStringLiteral("Record 1"));
    cboSIDField_File->SetListIndex(0);
    cboEntryField->SetListIndex(0);
    cmdGetIt->setEnabled(true);
}

// errNotTextFile gets its own report; any other number, including the default, gets the generic
// not-found message. Both paths reset the captions and disable Import.
void frmImportMarks::ReportUnreadableFile(int error)
{
    if (error == vb::errNotTextFile)
        ReportNotTextFile(MarkFilePath);
    else
        vb::MsgBox(QStringLiteral("Unable to open the import file:") + LF + LF + MarkFilePath + LF + LF +
                       QStringLiteral("Please use the following dialog box to locate it or click on Cancel."),
                   vb::vbCritical, QStringLiteral("IMPORT FILE NOT FOUND"));
    SetCaption(QStringLiteral("Import Marks"));
    p3dImportMarks->SetCaption(QStringLiteral(" IMPORT MARKS"));
    cmdGetIt->setEnabled(false);
}

// Splits InputLine into MarkFileFields[1..MarkFileFieldCount], each piece trimmed, and stops at
// MaxMarkFileFields. With an empty delimiter the whole line is one field.
void frmImportMarks::SplitDummy2()
{
    QString rest = InputLine;
    while (MarkFileFieldCount < MaxMarkFileFields) {
        BlankQuotedStart(rest);
        const qsizetype at = MarkFileDelimiter.isEmpty() ? -1 : rest.indexOf(MarkFileDelimiter);
        if (at < 0) {
            // A trailing remainder is added only if non-empty. For a line BlankQuotedStart leaves
            // unchanged, "a,b," gives 2 fields, while "a,,b" gives 3 with an empty middle field.
            if (!rest.isEmpty())
                MarkFileFields[++MarkFileFieldCount] = vb::Trim(rest);
            return;
        }
        MarkFileFields[++MarkFileFieldCount] = vb::Trim(rest.left(at));
        rest = rest.mid(at + MarkFileDelimiter.size());
    }
}

// There is no upper bound here; ShowMarkFileRecord detects running past the end and steps the
// number back.
void frmImportMarks::spnRecords_SpinUp()
{
    ++MarkFileRecordNumber;
    ShowMarkFileRecord();
}

// The record number never goes below 1; at record 1 the first record is simply shown again.
void frmImportMarks::spnRecords_SpinDown()
{
    if (MarkFileRecordNumber > 1)
        --MarkFileRecordNumber;
    ShowMarkFileRecord();
}

// Reopens the file and skips MarkFileRecordNumber - 1 lines on each step, so record 1 is always
// the file's first line, header or not. A read failure is treated like the end of the file.
void frmImportMarks::ShowMarkFileRecord()
{
    bool pastEnd = false;
    try {
        vb::TextReader in = vb::ReadForeignTextFile(MarkFilePath);
        for (int i = 1; i < MarkFileRecordNumber && !in.atEnd(); ++i)
            in.readLine();
        pastEnd = in.atEnd();
        if (!pastEnd)
            InputLine = in.readLine();
    } catch (const vb::VbError &) {
        pastEnd = true;
    }
    // With 5 lines, spinning up from record 5 makes 6. Five lines are skipped, the reader is at
    // the end, the message shows, and the number returns to 5 with the list unchanged.
    if (pastEnd) {
        vb::MsgBox(QStringLiteral("You have reached the end of the file."), vb::vbCritical,
                   QStringLiteral("Import Marks"));
        MarkFileRecordNumber = int16_t(std::max(1, MarkFileRecordNumber - 1));
        lblRecord->SetCaption(QStringLiteral("Record ") + QString::number(MarkFileRecordNumber));
        return;
    }
    // Only lstFields is refreshed; the two field combos keep the first record's fields, which the
    // user chooses from.
    MarkFileFieldCount = 0;
    for (QString &f : MarkFileFields)
        f.clear();
    SplitDummy2();
    lstFields->Clear();
    for (int i = 1; i <= MarkFileFieldCount; ++i)
        lstFields->AddItem(MarkFileFields[i]);
    lblRecord->SetCaption(QStringLiteral("Record ") + QString::number(MarkFileRecordNumber));
}

// --- Columns and match field -----------------------------------------------------------------

void frmImportMarks::cboEntryField_Click()
{
    // Clears the error colour set by CheckB4Get. The chosen field text is validated into WorkText,
    // becomes the title and its tag, and is then matched by title text. A column named like an
    // existing single-section entry therefore switches to update mode.
    vb::SetBackColor(cboEntryField, vb::vbWhite);
    QString name = vb::Trim(cboEntryField->Text());
    ValidateTextLine(name, 0, 0, QString(), 1);
    cboTitle->SetText(WorkText);
    vb::SetTag(cboTitle, WorkText);
    vb::SetBackColor(cboTitle, vb::vbWhite);
    Check4Update(1);
}

// Picking a value clears the error colour that CheckB4Get may have set.
void frmImportMarks::cboSIDField_File_Click() { vb::SetBackColor(cboSIDField_File, vb::vbWhite); }

void frmImportMarks::cboSIDField_Vorq_Click() { vb::SetBackColor(cboSIDField_Vorq, vb::vbWhite); }

// --- Title -----------------------------------------------------------------------------------

void frmImportMarks::cboTitle_Change()
{
    // An empty title shows EmptyBoxColour; any text brings back white.
    vb::SetBackColor(cboTitle, cboTitle->Text().isEmpty() ? EmptyBoxColour : vb::vbWhite);
}

// Entries with more than one section only get a warning here. Check4Update(0) then sees their
// section count is not 1 and shows the new-entry state.
void frmImportMarks::cboTitle_Click()
{
    const int e = cboTitle->ListIndex() + 1;
    if (e >= 1 && e <= EntryCount && EntrySectionCounts[e] > 1) {
        vb::MsgBox(QStringLiteral("Since Entry: ") + QString::number(e) + QStringLiteral(" - ") + EntryTitles[e] +
                       QStringLiteral(" has multiple sections, it may not be updated from an external file. However, "
                                      "you may create a new entry. ") +
                       LF + LF + QStringLiteral("If you choose to create a new entry, a new title is recommended."),
                   vb::vbCritical, QStringLiteral("CAN'T UPDATE: ") + EntryTitles[e]);
        MarkUpdateEntry = 0;
    }
    // The tag holds the last checked title, so cboTitle_LostFocus re-checks only when the text
    // really changed.
    vb::SetTag(cboTitle, cboTitle->Text());
    Check4Update(0);
}

// Selects the whole title, but only when the combo has an edit field.
void frmImportMarks::cboTitle_GotFocus()
{
    if (auto *edit = cboTitle->lineEdit())
        edit->selectAll();
}

// Enter moves focus to the next control, and setting KeyAscii to 0 swallows the key.
void frmImportMarks::cboTitle_KeyPress(int &KeyAscii)
{
    if (KeyAscii == vb::vbKeyReturn) {
        KeyAscii = 0;
        focusNextChild();
    }
}

// An empty title is left alone. A failed validation keeps focus on the box, and a text that
// differs from the tag only by case ("Test 1" against "TEST 1") is not re-checked.
void frmImportMarks::cboTitle_LostFocus()
{
    QString text = vb::Trim(cboTitle->Text());
    if (text.isEmpty())
        return;
    ValidateTextLine(text, 0, 0, QString(), 0);
    if (ReplyCode != 0) {
        RefocusLater(cboTitle);
        return;
    }
    if (text.compare(vb::TagOf(cboTitle), Qt::CaseInsensitive) != 0) {
        vb::SetTag(cboTitle, text);
        Check4Update(1);
    }
}

// Unlocks the fields an update locked and shows chkWt again. A checked chkWt copies the out-of
// into the locked weight; MarkUpdateEntry 0 means a new entry will be made.
void frmImportMarks::ShowNewEntryState()
{
    lblUpdate->SetCaption(QString());
    lblUpdate->hide();
    lblUpdate2->SetCaption(QStringLiteral("Select an existing entry to update it."));
    chkVoidel->hide();
    for (QWidget *w : {static_cast<QWidget *>(cboPalm_Cat), static_cast<QWidget *>(cboPalm_Block),
                       static_cast<QWidget *>(txtOutOf)})
        w->setEnabled(true);
    chkWt->show();
    if (chkWt->Value() == vb::vbChecked) {
        txtPalm_Wt->setEnabled(false);
        txtPalm_Wt->SetText(txtOutOf->Text());
    } else {
        txtPalm_Wt->setEnabled(true);
    }
    ShowEntryWeightColours(txtPalm_Wt, lblWeight);
    MarkUpdateEntry = 0;
}

// Mode 1 matches by title text, searching from the last entry down, so if entries 2 and 5 are both
// "Quiz" with one section, entry 5 wins. An empty title gives 0. Mode 0 takes the list position,
// and typed text not in the list gives -1 + 1 = 0.
void frmImportMarks::Check4Update(int mode)
{
    if (mode == 1) {
        MarkUpdateEntry = 0;
        const QString text = vb::Trim(cboTitle->Text());
        for (int e = EntryCount; e >= 1 && !text.isEmpty(); --e)
            if (EntrySectionCounts[e] == 1 && vb::Trim(EntryTitles[e]).compare(text, Qt::CaseInsensitive) == 0) {
                MarkUpdateEntry = int16_t(e);
                break;
            }
    } else {
        MarkUpdateEntry = int16_t(cboTitle->ListIndex() + 1);
    }
    const int e = MarkUpdateEntry;
    // Out of range or with more than one section means a new entry; only a single-section entry
    // can be updated.
    if (e < 1 || e > EntryCount || EntrySectionCounts[e] != 1) {
        ShowNewEntryState();
        return;
    }
    // The entry's category and block are selected case-insensitively; if a value is not in the
    // list, the previous selection stays.
    for (int k = 0; k < cboPalm_Cat->ListCount(); ++k)
        if (cboPalm_Cat->List(k).compare(EntryCategories[e], Qt::CaseInsensitive) == 0) {
            cboPalm_Cat->SetListIndex(k);
            break;
        }
    for (int k = 0; k < cboPalm_Block->ListCount(); ++k)
        if (cboPalm_Block->List(k).compare(EntryTerms[e], Qt::CaseInsensitive) == 0) {
            cboPalm_Block->SetListIndex(k);
            break;
        }
    // The entry's own weight and out-of are shown trimmed, and all four fields are locked below,
    // because an update keeps the entry's settings.
    txtPalm_Wt->SetText(vb::Trim(vb::Str(EntryWeights[e])));
    txtOutOf->SetText(vb::Trim(vb::Str(EntryOutOf[e])));
    chkWt->hide();
    lblUpdate->SetCaption(QStringLiteral("Update Entry ") + QString::number(e) + QStringLiteral(" in ") +
                          CurrentSetDescription);
    lblUpdate->show();
    lblUpdate2->SetCaption(QStringLiteral("A NEW entry should have an unique title."));
    chkVoidel->show();
    for (QWidget *w : {static_cast<QWidget *>(cboPalm_Cat), static_cast<QWidget *>(cboPalm_Block),
                       static_cast<QWidget *>(txtPalm_Wt), static_cast<QWidget *>(txtOutOf)})
        w->setEnabled(false);
}

// --- Out-of, weight, block and category ------------------------------------------------------

void frmImportMarks::txtOutOf_Change()
{
    // An empty out-of shows EmptyBoxColour, in the same way as the title.
    vb::SetBackColor(txtOutOf, txtOutOf->Text().isEmpty() ? EmptyBoxColour : vb::vbWhite);
}

void frmImportMarks::txtOutOf_GotFocus() { txtOutOf->selectAll(); }

void frmImportMarks::txtOutOf_KeyPress(int &KeyAscii)
{
    if (KeyAscii == vb::vbKeyReturn) {
        KeyAscii = 0;
        focusNextChild();
    }
}

// ReplyCode is reset first because ValidateChars is skipped for empty text and the check below
// reads it. Only digits pass, and an empty box has Val 0, so "" and "0" both show the error and
// keep focus. With chkWt checked, "50" also sets the weight to 50.
void frmImportMarks::txtOutOf_LostFocus()
{
    QString text = vb::Trim(txtOutOf->Text());
    ReplyCode = 0;
    if (!text.isEmpty())
        ValidateChars(text, QStringLiteral("0123456789"), 1);
    if (ReplyCode == 0 && vb::Val(text) <= 0) {
        ReplyCode = 999;
        vb::MsgBox(QStringLiteral("The 'Out Of' must be greater than zero (0)"), vb::vbCritical | vb::vbOKCancel,
                   QStringLiteral("OUT OF ERROR"));
    }
    if (ReplyCode != 0) {
        RefocusLater(txtOutOf);
        return;
    }
    txtOutOf->SetText(text);
    if (chkWt->Value() == vb::vbChecked) {
        txtPalm_Wt->SetText(text);
        ShowEntryWeightColours(txtPalm_Wt, lblWeight);
    }
}

// Runs after the box has toggled. If it is checked and the out-of is positive, the weight copies
// the out-of and locks. If unchecked, the weight unlocks and keeps its value. If it is checked
// with a zero out-of, the weight only unlocks.
void frmImportMarks::chkWt_MouseUp()
{
    if (chkWt->Value() == vb::vbChecked && vb::Val(txtOutOf->Text()) > 0) {
        txtPalm_Wt->SetText(txtOutOf->Text());
        txtPalm_Wt->setEnabled(false);
        ShowEntryWeightColours(txtPalm_Wt, lblWeight);
    } else {
        txtPalm_Wt->setEnabled(true);
    }
}

// Selects the whole weight so that typing replaces it.
void frmImportMarks::txtPalm_Wt_GotFocus() { txtPalm_Wt->selectAll(); }

// Enter moves focus on, as in the other boxes.
void frmImportMarks::txtPalm_Wt_KeyPress(int &KeyAscii)
{
    if (KeyAscii == vb::vbKeyReturn) {
        KeyAscii = 0;
        focusNextChild();
    }
}

void frmImportMarks::txtPalm_Wt_LostFocus() { AcceptEntryWeight(txtPalm_Wt, lblWeight); }

// Enter moves focus on, so the block is then accepted by cboPalm_Block_LostFocus.
void frmImportMarks::cboPalm_Block_KeyPress(int &KeyAscii)
{
    if (KeyAscii == vb::vbKeyReturn) {
        KeyAscii = 0;
        focusNextChild();
    }
}

void frmImportMarks::cboPalm_Block_LostFocus() { AcceptEntryBlock(cboPalm_Block); }

void frmImportMarks::cboPalm_Cat_Click() { ShowCategoryWeightWarning(cboPalm_Cat, lblCategory); }

// The choice goes to ImportKeepMarks and marks the user configuration as changed, so
// cmdPalmBack_Click saves it.
void frmImportMarks::chkVoidel_MouseUp()
{
    ImportKeepMarks = int16_t(chkVoidel->Value() == vb::vbChecked ? 1 : 0);
    UserConfigChanged = 1;
}

// --- Checks and leaving ----------------------------------------------------------------------

void frmImportMarks::CheckB4Get()
{
    // Every problem is collected before one message. Each failed control turns ErrorColour and
    // ReplyCode becomes 1 for the caller. The combo clicks and the title and out-of Change events
    // put the colours back.
    ReplyCode = 0;
    MessageText.clear();
    auto fail = [](QWidget *control, const char *line) {
        vb::SetBackColor(control, ErrorColour);
        ReplyCode = 1;
        MessageText += QString::fromLatin1(line) + LF;
    };
    if (cboEntryField->ListIndex() < 0)
        fail(cboEntryField, "   -> You must choose an assignment field from the file.");
    if (cboSIDField_File->ListIndex() < 0)
        fail(cboSIDField_File, "   -> You must choose a field to identify students from the file.");
    if (cboSIDField_Vorq->ListIndex() < 0)
        fail(cboSIDField_Vorq, "   -> You must choose a field to identify students from Tessolin.");
    // The text is trimmed, so a title of spaces only fails.
    if (vb::Trim(cboTitle->Text()).isEmpty())
        fail(cboTitle, "   -> The assignment needs a title.");
    if (vb::Val(txtOutOf->Text()) <= 0)
        fail(txtOutOf, "   -> The 'Out of' value must be greater than 0.");
    if (ReplyCode != 0)
        vb::MsgBox(QStringLiteral("The following issues must be corrected before data can be imported:") + LF + LF +
                       MessageText + LF,
                   vb::vbCritical, QStringLiteral("IMPORT ERRORS"));
}

void frmImportMarks::Form_QueryUnload(int &Cancel, int UnloadMode)
{
    // The close box leaves as Back does, so that the choices made are kept.
    CloseBoxLeavesAs(this, Cancel, UnloadMode, [this] { cmdPalmBack_Click(); });
}

// The configuration is written only if something changed it, then the window returns in the same
// way as a cancelled opening.
void frmImportMarks::cmdPalmBack_Click()
{
    if (UserConfigChanged > 0)
        SaveUserConfig();
    NextAction = 0;
    ReturnToMain();
}

} // namespace QZ07_98
