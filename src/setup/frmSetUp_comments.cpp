// The setup window's comments page: the fifteen fit presets that describe the comment frames of
// the school's report-card software, the fonts of that software and of the program's comment
// editor, the red-text warning and the word processor used for spell checking. The page edits
// working copies; Save stores them.
#include "setup/frmSetUp.h"
#include "setup/setup_controls.h"

#include "core/page_footer.h"
#include "core/program_config.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/validation.h"
#include "platform/grid.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"
#include "platform/vberror.h"
#include "ui/control_helpers.h"

namespace QZ07_98 {

namespace {

// Builds the comments page and edits working copies of the shared report-card settings.
// LoadCommentsPage copies the FitPreset arrays, indexed 1 to FitPresetTop, into FitNames,
// FitWidths, FitLines, FitFontSizes and FitMaxChars, and copies the two font names. FillFitGrid
// shows preset r in grid row r - 1. Clicking a row sets SelectedFitRow and loads that preset into
// the edit boxes. Each box's LostFocus validates the value, writes it into the working array and
// refills the grid. StoreCommentsPage copies the working values back to the shared globals.
constexpr int GridLeft = 240, GridTop = 1500;
// The widths are shared by the headings, the grid columns and the positions of the edit boxes,
// which keeps all three aligned. They add up to 6090, the grid width before its 60 of border.
const int ColumnWidths[5] = {2430, 915, 915, 915, 915};
const char *const ColumnHeadings[5] = {"Description", "Width", "Lines", "Font Size", "Characters"};

// The name is drawn in the font it names, so the label also serves as a sample.
void ShowFontName(vb::Label *label, const QString &font)
{
    label->SetCaption(font);
    vb::SetFontName(label, font);
}

} // namespace

void frmSetUp::BuildCommentsPage(vb::Panel3D *page)
{
    lblRCSetup = NewLabel(page, QStringLiteral("lblRCSetup"), QStringLiteral("Report Card Setup"), 240, 420, 4000, 285);
    vb::SetFontBold(lblRCSetup, true);
    lblRCNote = NoteLabel(page, QStringLiteral("lblRCNote"),
                          QStringLiteral("The information below allows you to set parameters for use with external "
                                         "Report Card software."),
                          240, 720, 8655, 255);
    lblFitGrid = NewLabel(page, QStringLiteral("lblFitGrid"), QStringLiteral("Fit Parameters:"), 240, 1020, 2000, 255);
    vb::SetFontBold(lblFitGrid, true);
    int left = GridLeft;
    for (int c = 0; c < 5; ++c) {
        vb::Label *heading = lblFitHeading.Add(
            c, NewLabel(page, QString(), QString::fromLatin1(ColumnHeadings[c]), left, 1260, ColumnWidths[c], 255));
        // Descriptions take alignment 0 and numbers 2, the same codes SetupFitGrid gives the grid
        // columns.
        heading->SetAlignment(c == 0 ? 0 : 2);
        left += ColumnWidths[c];
    }
    grdFit = new vb::MSGrid(page, QStringLiteral("grdFit"));
    // The height of 3600 is only a placeholder; SetupFitGrid resizes the grid to its rows.
    vb::Move(grdFit, GridLeft, GridTop, 6090 + 60, 3600);

    // The preset in edit, below the grid's columns.
    const int editTop = 5460;
    txtFitDesc = EntryBox(page, QStringLiteral("txtFitDesc"), GridLeft, editTop, 2370, 315);
    txtFitDesc->SetMaxLength(20);
    // left tracks the start of each grid column, and each box is offset inside its column.
    left = GridLeft + ColumnWidths[0];
    txtFitWidth = EntryBox(page, QStringLiteral("txtFitWidth"), left + 150, editTop, 450, 315);
    txtFitWidth->SetMaxLength(3);
    lblFitMM = NewLabel(page, QStringLiteral("lblFitMM"), QStringLiteral("mm"), left + 630, editTop + 30, 285, 255);
    left += ColumnWidths[1];
    txtFitLines = EntryBox(page, QStringLiteral("txtFitLines"), left + 225, editTop, 450, 315);
    txtFitLines->SetMaxLength(2);
    left += ColumnWidths[2];
    txtFitFS = EntryBox(page, QStringLiteral("txtFitFS"), left + 150, editTop, 450, 315);
    txtFitFS->SetMaxLength(2);
    lblFitPts = NewLabel(page, QStringLiteral("lblFitPts"), QStringLiteral("pts"), left + 630, editTop + 30, 285, 255);
    left += ColumnWidths[3];
    txtFitChar = EntryBox(page, QStringLiteral("txtFitChar"), left + 150, editTop, 615, 315);
    // Four characters of digits cap the value at 9999, the top of the range that
    // txtFitChar_LostFocus checks.
    txtFitChar->SetMaxLength(4);
    for (vb::TextBox *box : {txtFitWidth, txtFitLines, txtFitFS, txtFitChar})
        box->setAlignment(Qt::AlignCenter);
    lblFitHelp = NoteLabel(page, QStringLiteral("lblFitHelp"), QString(), 6570, GridTop, 2400, 1500);

    lblFitFontTitle = NewLabel(page, QStringLiteral("lblFitFontTitle"),
                               QStringLiteral("Font used in the external Report Card software:"), 240, 5940, 4100, 255);
    lblFitFont = NewLabel(page, QStringLiteral("lblFitFont"), QString(), 240, 6210, 2800, 330);
    cmdFitFont = NewButton(page, QStringLiteral("cmdFitFont"), QStringLiteral("Select Font"), 3120, 6180, 1215, 375);
    lblCommentFontTitle = NewLabel(page, QStringLiteral("lblCommentFontTitle"),
                                   QStringLiteral("Font used in Tessolin Comments:"), 4695, 5940, 4200, 255);
    lblCommentFont = NewLabel(page, QStringLiteral("lblCommentFont"), QString(), 4695, 6210, 2800, 330);
    cmdCommentFont = NewButton(page, QStringLiteral("cmdCommentFont"), QStringLiteral("Select Font"), 7575, 6180, 1215,
                               375);
    chkRedScare = NewCheck(page, QStringLiteral("chkRedScare"),
                           QStringLiteral("Use RED text to\nwarn about comments that MAY be too long."), 240, 6690,
                           4335, 450);

    lblWPTitle = NewLabel(page, QStringLiteral("lblWPTitle"), QStringLiteral("Path to Word Processor:"), 240, 7200,
                          2000, 255);
    lblWPro_Path = NewLabel(page, QStringLiteral("lblWPro_Path"), QString(), 2280, 7200, 4200, 255);
    lblWPro_Path->setFrameShape(QFrame::Panel);
    lblWPro_Path->setFrameShadow(QFrame::Sunken);
    cmdWP_Path = NewButton(page, QStringLiteral("cmdWP_Path"), QStringLiteral("Find WP"), 6600, 7140, 1095, 375);
    cmdWProClear = NewButton(page, QStringLiteral("cmdWProClear"), QStringLiteral("Clear"), 7800, 7140, 1095, 375);
    lblWPNote = NoteLabel(page, QStringLiteral("lblWPNote"),
                          QStringLiteral("Click 'Find WP' to locate your WP program. It may be used to check "
                                         "spelling and grammar."),
                          2280, 7560, 6615, 480);

    connect(grdFit, &vb::MSGrid::Click, this, &frmSetUp::grdFit_Click);
    connect(vb::On(txtFitDesc), &vb::ControlEvents::LostFocus, this, &frmSetUp::txtFitDesc_LostFocus);
    connect(vb::On(txtFitWidth), &vb::ControlEvents::LostFocus, this, &frmSetUp::txtFitWidth_LostFocus);
    connect(vb::On(txtFitLines), &vb::ControlEvents::LostFocus, this, &frmSetUp::txtFitLines_LostFocus);
    connect(vb::On(txtFitFS), &vb::ControlEvents::LostFocus, this, &frmSetUp::txtFitFS_LostFocus);
    connect(vb::On(txtFitChar), &vb::ControlEvents::LostFocus, this, &frmSetUp::txtFitChar_LostFocus);
    connect(cmdFitFont, &vb::CommandButton::Click, this, &frmSetUp::cmdFitFont_Click);
    connect(cmdCommentFont, &vb::CommandButton::Click, this, &frmSetUp::cmdCommentFont_Click);
    connect(cmdWP_Path, &vb::CommandButton::Click, this, &frmSetUp::cmdWP_Path_Click);
    connect(cmdWProClear, &vb::CommandButton::Click, this, &frmSetUp::cmdWProClear_Click);
}

// A SelectedFitRow of -1 makes every LostFocus handler return early, so clearing the boxes writes
// nothing. grdFit_Click re-enables the same four boxes this loop disables.
void frmSetUp::ResetFitEdit()
{
    SelectedFitRow = -1;
    for (vb::TextBox *box : {txtFitDesc, txtFitWidth, txtFitLines, txtFitFS}) {
        box->SetText(QString());
        box->setEnabled(false);
    }
    lblFitHelp->SetCaption(QStringLiteral("Click on a description to select and edit it.") + QStringLiteral("\n\n") +
                           QStringLiteral("Values must be determined from the Report Software."));
}

// The path is shown in lower case, but WorkingWPPath keeps the case it was given.
void frmSetUp::LoadWordProcessorPath()
{
    WorkingWPPath = WordProcessorPath;
    lblWPro_Path->SetCaption(vb::LCase(WorkingWPPath));
}

void frmSetUp::LoadCommentsPage()
{
    // Index 0 of the preset arrays is never copied.
    for (int r = 1; r <= FitPresetTop; ++r) {
        FitNames[r] = FitPresetNames[r];
        FitWidths[r] = FitPresetFrameWidth[r];
        FitLines[r] = FitPresetFrameLines[r];
        FitFontSizes[r] = FitPresetFontSize[r];
        FitMaxChars[r] = FitPresetMaxChars[r];
    }
    WorkingCommentFont = CommentFontName;
    WorkingFitFont = FitFontName;
    ShowFontName(lblCommentFont, WorkingCommentFont);
    ShowFontName(lblFitFont, WorkingFitFont);
    chkRedScare->SetValue(CommentRedTextWarningDefault == 1 ? vb::vbChecked : vb::vbUnchecked);
}

// Grid row 0 shows preset 1, and there are no fixed rows or columns.
void frmSetUp::SetupFitGrid()
{
    grdFit->SetRows(FitPresetTop);
    grdFit->SetCols(5);
    grdFit->SetFixedRows(0);
    grdFit->SetFixedCols(0);
    grdFit->SetTopRow(0);
    grdFit->SetLeftCol(0);
    grdFit->SetRow(0);
    grdFit->SetCol(0);
    // No preset is in edit until one is clicked.
    grdFit->SetHighLight(false);
    grdFit->SetRowHeight(0, 16 * 15);
    for (int c = 0; c < 5; ++c) {
        grdFit->SetColWidth(c, ColumnWidths[c]);
        grdFit->SetColAlignment(c, c == 0 ? 0 : 2);
    }
    // All fifteen rows show.
    const int height = grdFit->RowHeight(0) + (FitPresetTop - 1) * (grdFit->RowHeight(1) + 15);
    vb::Move(grdFit, GridLeft, GridTop, 6090 + 60, height + 60);
}

void frmSetUp::FillFitGrid()
{
    for (int r = 1; r <= FitPresetTop; ++r) {
        grdFit->SetTextAt(r - 1, 0, FitNames[r]);
        grdFit->SetTextAt(r - 1, 1, QString::number(FitWidths[r]));
        grdFit->SetTextAt(r - 1, 2, QString::number(FitLines[r]));
        grdFit->SetTextAt(r - 1, 3, QString::number(FitFontSizes[r]));
        grdFit->SetTextAt(r - 1, 4, QString::number(FitMaxChars[r]));
    }
}

void frmSetUp::grdFit_Click()
{
    // The grid's zero-based row becomes the one-based preset index; anything outside 1 to
    // FitPresetTop is ignored.
    const int row = grdFit->Row() + 1;
    if (row < 1 || row > FitPresetTop)
        return;
    SelectedFitRow = row;
    grdFit->SetHighLight(true);
    txtFitDesc->SetText(FitNames[row]);
    txtFitFS->SetText(QString::number(FitFontSizes[row]));
    txtFitWidth->SetText(QString::number(FitWidths[row]));
    txtFitLines->SetText(QString::number(FitLines[row]));
    txtFitChar->SetText(QString::number(FitMaxChars[row]));
    for (vb::TextBox *box : {txtFitDesc, txtFitWidth, txtFitLines, txtFitFS})
        box->setEnabled(true);
}

void frmSetUp::txtFitDesc_LostFocus()
{
    // The visibility test skips checking when the focus leaves because the page was switched away.
    if (SelectedFitRow < 1 || !txtFitDesc->isVisible())
        return;
    QString text = vb::Trim(txtFitDesc->Text());
    // An empty description keeps the focus here and leaves FitNames unchanged.
    if (text.isEmpty()) {
        vb::MsgBox(QStringLiteral("Please enter a description for this set of parameters."), vb::vbCritical,
                   QStringLiteral("MISSING DESCRIPTION"));
        vb::SetFocus(txtFitDesc);
        return;
    }
    ValidateTextLine(text, 0, 0, QString(), 0);
    if (ReplyCode != 0) {
        vb::SetFocus(txtFitDesc);
        return;
    }
    // The grid is refilled so the renamed row shows at once.
    FitNames[SelectedFitRow] = text;
    FillFitGrid();
}

// Shared by the four numeric boxes. It writes into whichever working array is passed as presets,
// at SelectedFitRow.
void frmSetUp::CheckFitNumber(vb::TextBox *box, int low, int high, const QString &message, const QString &title,
                              int16_t *presets)
{
    if (SelectedFitRow < 1 || !box->isVisible())
        return;
    QString text = vb::Trim(box->Text());
    // Only nonempty text is checked for digits. Empty text gives Val 0, so it fails a range that
    // starts above 0: an empty Lines box shows the message, while an empty Characters box stores
    // 0.
    if (!text.isEmpty()) {
        ValidateChars(text, DigitChars, 1);
        if (ReplyCode != 0) {
            vb::SetFocus(box);
            return;
        }
    }
    const int value = int(vb::Val(text));
    // A rejected value keeps the focus in the box and leaves the working array unchanged. For
    // example, "075" in Width gives 75 and is stored.
    if (value < low || value > high) {
        vb::MsgBox(message, vb::vbCritical, title);
        vb::SetFocus(box);
        return;
    }
    presets[SelectedFitRow] = int16_t(value);
    FillFitGrid();
}

void frmSetUp::txtFitWidth_LostFocus()
{
    CheckFitNumber(txtFitWidth, 50, 250, QStringLiteral("Please enter a value from 50 to 250."),
                   QStringLiteral("FRAME WIDTH ERROR"), FitWidths);
}

void frmSetUp::txtFitLines_LostFocus()
{
    CheckFitNumber(txtFitLines, 1, 50, QStringLiteral("Please enter a value from 1 to 50."),
                   QStringLiteral("LINES ERROR"), FitLines);
}

void frmSetUp::txtFitFS_LostFocus()
{
    CheckFitNumber(txtFitFS, 6, 24, QStringLiteral("Please enter a value from 6 to 24."),
                   QStringLiteral("FONT SIZE ERROR"), FitFontSizes);
}

// Four digits at most: any number the box takes is in range.
void frmSetUp::txtFitChar_LostFocus() { CheckFitNumber(txtFitChar, 0, 9999, QString(), QString(), FitMaxChars); }

// With CancelError set, Cancel throws VbError and the function returns false; an empty font name
// also returns false. chosen is assigned only on success, so callers can pass the same variable as
// current and chosen.
bool frmSetUp::ChooseFont(const QString &current, QString &chosen)
{
    CMDialog1->Flags = vb::cdlCFPrinterFonts;
    CMDialog1->FontName = current;
    // The dialog always opens at size 12; only the font name is kept.
    CMDialog1->FontSize = 12;
    CMDialog1->CancelError = true;
    try {
        CMDialog1->ShowFont();
    } catch (const vb::VbError &) {
        return false;
    }
    if (CMDialog1->FontName.isEmpty())
        return false;
    chosen = CMDialog1->FontName;
    return true;
}

void frmSetUp::cmdFitFont_Click()
{
    if (ChooseFont(WorkingFitFont, WorkingFitFont))
        ShowFontName(lblFitFont, WorkingFitFont);
}

void frmSetUp::cmdCommentFont_Click()
{
    if (ChooseFont(WorkingCommentFont, WorkingCommentFont))
        ShowFontName(lblCommentFont, WorkingCommentFont);
}

void frmSetUp::cmdWP_Path_Click()
{
    // The help runs before the dialog opens.
    ShowWordProcessorHelp();
    CMDialog1->DialogTitle = QStringLiteral("Find a Word Processor");
    // Programs here have no ".exe": every file is offered as well.
    CMDialog1->Filter = QStringLiteral("Program (*.exe)|*.exe|All Files (*.*)|*.*");
    CMDialog1->FilterIndex = 1;
    CMDialog1->DefaultExt.clear();
    CMDialog1->InitDir.clear();
    CMDialog1->FileName.clear();
    CMDialog1->Flags = 5124;
    CMDialog1->CancelError = true;
    try {
        CMDialog1->ShowOpen();
    } catch (const vb::VbError &) {
        return;
    }
    // A file that PathHeld rejects leaves WorkingWPPath and the label unchanged.
    if (!PathHeld(CMDialog1->FileName, QStringLiteral("Path to Word Processor"), false))
        return;
    WorkingWPPath = CMDialog1->FileName;
    lblWPro_Path->SetCaption(vb::LCase(WorkingWPPath));
}

void frmSetUp::cmdWProClear_Click()
{
    // Only the working copy and its label are emptied here.
    WorkingWPPath.clear();
    lblWPro_Path->SetCaption(QString());
}

void frmSetUp::StoreCommentsPage()
{
    for (int r = 1; r <= FitPresetTop; ++r) {
        FitPresetNames[r] = FitNames[r];
        FitPresetFrameWidth[r] = FitWidths[r];
        FitPresetFrameLines[r] = FitLines[r];
        FitPresetFontSize[r] = FitFontSizes[r];
        FitPresetMaxChars[r] = FitMaxChars[r];
    }
    CommentFontName = WorkingCommentFont;
    FitFontName = WorkingFitFont;
    // The warning choice sets both the stored default and the current setting.
    const bool warn = chkRedScare->Value() == vb::vbChecked;
    CommentRedTextWarningDefault = warn ? 1 : 0;
    CommentRedTextWarning = warn ? 1 : 0;
}

} // namespace QZ07_98
