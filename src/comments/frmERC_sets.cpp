// The comment screen's set operations panel: a new set, another set opened, the open set saved
// or saved under another number, a set opened for comparison, and the open set's fit values,
// with the checks on titles and fit values.
#include "comments/frmERC.h"

#include "core/comment_files.h"
#include "core/comment_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/validation.h"
#include "core/line_break.h"
#include "ui/control_helpers.h"
#include "platform/help.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"

#include <QSignalBlocker>

namespace QZ07_98 {

namespace {

// A text box 285 twips high whose length limit is the number of digits its value may have.
vb::TextBox *NewNumberBox(QWidget *parent, const QString &name, int digits, int left, int top, int width)
{
    auto *box = new vb::TextBox(parent, name);
    vb::Move(box, left, top, width, 285);
    box->SetMaxLength(digits);
    return box;
}

// Reads the number in the box and narrows it to the 16-bit fields of a comment set.
int16_t BoxValue(const vb::TextBox *box) { return vb::CInt(vb::Val(box->Text())); }

} // namespace

QString frmERC::FontCaption(const QString &name)
{
    // Names up to 20 characters stand as they are; a longer name keeps its first 15 followed by "
    // ...".
    return QStringLiteral("Font: ") + (name.length() > 20 ? name.left(15) + QStringLiteral(" ...") : name);
}

void frmERC::ShowPresetText(vb::ComboBox *box, const QString &text)
{
    // Signals are blocked so that showing a text does not count as a preset choice, which would
    // overwrite the fit values; findText gives -1 for a text not in the list, and the edit text
    // still shows it.
    const QSignalBlocker quiet(box);
    box->setCurrentIndex(box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
    box->setEditText(text);
}

void frmERC::BuildSetOpsPanel(QWidget *client)
{
    p3dFileOps = new vb::Panel3D(client, QStringLiteral("p3dFileOps"));
    vb::Move(p3dFileOps, 120, 60, 8475, 4035);
    p3dFileOps->SetAlignment(0);
    p3dFileOps->hide();
    vb::SetHelpPlace(p3dFileOps, QStringLiteral("evaluation.html"), QStringLiteral("comment-sets"));

    // Left: the set chosen and its title, and what to do.
    lblERCSetID = vb::NewLabel(p3dFileOps, QStringLiteral("lblERCSetID"), QString(), 120, 330, 2400, 255);
    vb::SetFontBold(lblERCSetID, true);
    cboERCIndex = new vb::ComboBox(p3dFileOps, QStringLiteral("cboERCIndex"), 0);
    vb::Move(cboERCIndex, 120, 630, 4080, 315);
    lblFileHelp = vb::NewLabel(p3dFileOps, QStringLiteral("lblFileHelp"), QString(), 120, 1110, 4080, 2760);
    lblFileHelp->setWordWrap(true);
    lblFileHelp->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Right: the fit mode and its values.
    const int x = 4440, right = 8355;
    vb::SetFontBold(vb::NewLabel(p3dFileOps, QStringLiteral("lblFitMode"), QStringLiteral("Fit Mode"), x, 330, 1500, 255),
                    true);
    vb::NewLabel(p3dFileOps, QStringLiteral("lblFitNote"), QStringLiteral("(Determines when a fit warning is given)"), x,
                 570, right - x, 255);
    // Mode 0, without a caption, uses the ordinary comment font; mode 1 fits to a frame and mode 2
    // to a character count.
    const char *const modes[] = {"", "Frame Parameters", "Maximum Characters"};
    const int modeTop[] = {870, 1170, 2700};
    for (int i = 0; i <= 2; ++i) {
        auto *o = optFitMode.Add(i, new vb::OptionButton(p3dFileOps, QString(), QString::fromLatin1(modes[i])));
        vb::Move(o, x, modeTop[i], 1920, 255);
    }
    lblMBFont = vb::NewLabel(p3dFileOps, QStringLiteral("lblMBFont"), QString(), 6420, 870, right - 6420, 255);
    lblERCFont = vb::NewLabel(p3dFileOps, QStringLiteral("lblERCFont"), QString(), 6420, 1170, right - 6420, 255);
    // The fit font stays grey until LoadFitPanel turns it black for an action that edits the fit.
    vb::SetForeColor(lblERCFont, 0x808080);
    vb::NewLabel(p3dFileOps, QStringLiteral("lblPresets"), QStringLiteral("Presets:"), 4680, 1530, 720, 255);
    cboFit = new vb::ComboBox(p3dFileOps, QStringLiteral("cboFit"), 0);
    vb::Move(cboFit, 5400, 1470, right - 5400, 315);
    // The digit limits follow the checked ranges: width up to 250 mm in 3 digits, lines up to 50
    // and size up to 24 in 2, and a character count up to 9999 in 4.
    txtFitWidth = NewNumberBox(p3dFileOps, QStringLiteral("txtFitWidth"), 3, 4680, 1890, 480);
    vb::NewLabel(p3dFileOps, QStringLiteral("lblFitMm"), QStringLiteral("mm by"), 5220, 1920, 540, 255);
    txtFitLines = NewNumberBox(p3dFileOps, QStringLiteral("txtFitLines"), 2, 5790, 1890, 390);
    vb::NewLabel(p3dFileOps, QStringLiteral("lblFitLines"), QStringLiteral("lines @"), 6240, 1920, 660, 255);
    txtFitSize = NewNumberBox(p3dFileOps, QStringLiteral("txtFitSize"), 2, 6930, 1890, 390);
    vb::NewLabel(p3dFileOps, QStringLiteral("lblFitPoints"), QStringLiteral("points"), 7380, 1920, 900, 255);
    vb::NewLabel(p3dFileOps, QStringLiteral("lblSending"), QStringLiteral("If you're 'sending' to other software use ..."),
                 x, 2400, right - x, 255);
    txtMaxChar = NewNumberBox(p3dFileOps, QStringLiteral("txtMaxChar"), 4, 6420, 2685, 600);

    cmdOpsAction = vb::NewButton(p3dFileOps, QStringLiteral("cmdOpsAction"), QStringLiteral("&Okay"), x, 3480, 1500, 375);
    cmdOpsCancel =
        vb::NewButton(p3dFileOps, QStringLiteral("cmdOpsCancel"), QStringLiteral("&Cancel"), 6120, 3480, 1500, 375);
}

void frmERC::ConnectSetOps()
{
    OnMenu("mnuERCNew", [this] { mnuERCNew_Click(); });
    OnMenu("mnuERCOpen", [this] { mnuERCOpen_Click(); });
    OnMenu("mnuERCSave", [this] { mnuERCSave_Click(); });
    OnMenu("mnuERCSaveAs", [this] { mnuERCSaveAs_Click(); });
    OnMenu("mnuFit", [this] { mnuFit_Click(); });
    connect(cmdOpsAction, &vb::CommandButton::Click, this, &frmERC::cmdOpsAction_Click);
    connect(cmdOpsCancel, &vb::CommandButton::Click, this, &frmERC::cmdOpsCancel_Click);
    connect(cboERCIndex, &vb::ComboBox::Click, this, &frmERC::cboERCIndex_Click);
    connect(vb::On(cboERCIndex), &vb::ControlEvents::LostFocus, this, &frmERC::cboERCIndex_LostFocus);
    connect(cboFit, &vb::ComboBox::Click, this, &frmERC::cboFit_Click);
    connect(vb::On(cboFit), &vb::ControlEvents::LostFocus, this, &frmERC::cboFit_LostFocus);
    // The four number boxes share one pair of focus handlers, which are told which box fired.
    for (vb::TextBox *box : {txtFitSize, txtFitWidth, txtFitLines, txtMaxChar}) {
        connect(vb::On(box), &vb::ControlEvents::GotFocus, this, [this, box] { txtFitBox_GotFocus(box); });
        connect(vb::On(box), &vb::ControlEvents::LostFocus, this, [this, box] { txtFitBox_LostFocus(box); });
    }
    for (QWidget *field : std::initializer_list<QWidget *>{cboERCIndex, cboFit, txtFitSize, txtFitWidth, txtFitLines,
                                                           txtMaxChar})
        vb::EnterMovesToNextField(field);
}

// --- Commands ------------------------------------------------------------------------------------

void frmERC::mnuERCNew_Click()
{
    // FileOpsAction picks the panel's work: 1 new, 2 open, 4 save as, 5 and 6 open for comparison,
    // 7 edit the fit.
    FileOpsAction = 1;
    PrepareFileOpsPanel();
}

void frmERC::mnuERCOpen_Click()
{
    FileOpsAction = 2;
    PrepareFileOpsPanel();
}

void frmERC::mnuERCSave_Click()
{
    // A save that failed has said so in its own box.
    if (!SaveCommentSet())
        return;
    // Save needs no panel: the open set is written and confirmed at once.
    vb::MsgBox(SetTitle() + QStringLiteral(" has been saved."), vb::vbInformation, QStringLiteral("SAVE COMMENTS"));
}

void frmERC::mnuERCSaveAs_Click()
{
    FileOpsAction = 4;
    PrepareFileOpsPanel();
}

void frmERC::mnuFit_Click()
{
    FileOpsAction = 7;
    PrepareFileOpsPanel();
}

// --- The panel -----------------------------------------------------------------------------------

void frmERC::PrepareFileOpsPanel()
{
    // The student's comment is committed first, and a nonzero ReplyCode afterwards keeps the panel
    // closed.
    CommitStudentComment();
    if (ReplyCode != 0)
        return;
    // New and Open replace the comments in memory: a changed set is written first, and when that
    // write failed the set stays on the screen with its changes.
    if ((FileOpsAction == 1 || FileOpsAction == 2) && CommentsChanged > 0 && !SaveCommentSet())
        return;
    // The class list and its spinner stay disabled while the panel is open; EndFileOpsAction and
    // cmdOpsCancel_Click enable them again.
    cboClassList->setEnabled(false);
    spnERC->setEnabled(false);
    // The list is rebuilt before the fit values load, because ListSetTitles resets the chosen row
    // and the set count that later steps read.
    RebuildSetList();
    LoadFitPanel(OpenCommentSet);
    p3dKComm->hide();
    p3dGenComm->hide();
    p3dKCommOld->hide();
    cboERCIndex->setEnabled(true);
    lblFileHelp->SetCaption(QString());

    switch (FileOpsAction) {
    case 1:
        lblFileHelp->SetCaption(
            QStringLiteral("Enter a title for this comment set; select its 'Fit mode' and then click on OKAY.") + LF + LF +
            QStringLiteral("Note: You can edit the default paramamters for subjects in ") + ProductName +
            QStringLiteral("'s Setup Menu."));
        cmdOpsAction->SetCaption(QStringLiteral("&Okay"));
        // A first set adds no title to the list; any other new set adds a default title numbered
        // one past the count and selects it, unless every slot is taken.
        if (FirstSetPending == 1) {
            p3dFileOps->SetCaption(QStringLiteral(" First Set"));
        } else {
            p3dFileOps->SetCaption(QStringLiteral(" NEW Set"));
            // When the slots are full a message is shown and the list keeps only the titles that
            // can be reused.
            if (!RefuseNewSlot()) {
                cboERCIndex->AddItem(DefaultSetTitleStem + QStringLiteral(" - Set ") +
                                     QString::number(CommentSetCount + 1));
                cboERCIndex->SetListIndex(cboERCIndex->NewIndex());
            }
        }
        p3dFileOps->show();
        p3dFileOps->raise();
        vb::SetFocus(cboERCIndex);
        return;
    case 2:
        lblFileHelp->SetCaption(QStringLiteral("Click on a Comment Set's title to select it and then click on OPEN.") +
                                LF + LF +
                                QStringLiteral("Note: You can change the selected set's title if you edit it before "
                                               "clicking on OPEN."));
        p3dFileOps->SetCaption(QStringLiteral(" OPEN a Set"));
        cmdOpsAction->SetCaption(QStringLiteral("&Open"));
        break;
    case 4:
        lblFileHelp->SetCaption(QStringLiteral("Edit the new title and 'Fit Mode' if desired.") + LF + LF +
                                QStringLiteral("Click an existing title to overwrite that file. In this case, the "
                                               "'new' set will not be created."));
        p3dFileOps->SetCaption(QStringLiteral(" SAVE As ..."));
        cmdOpsAction->SetCaption(QStringLiteral("&Save"));
        // Save As adds a "New Set" row when a slot is free; choosing an existing title instead
        // writes over that set.
        if (!RefuseNewSlot()) {
            cboERCIndex->AddItem(QStringLiteral("New Set"));
            cboERCIndex->SetListIndex(cboERCIndex->NewIndex());
        }
        break;
    case 5:
    case 6:
        lblFileHelp->SetCaption(QStringLiteral("Click on a Comment Set's title to select it and then click on OPEN."));
        p3dFileOps->SetCaption(QStringLiteral(" OPEN for Compare"));
        cmdOpsAction->SetCaption(QStringLiteral("&Open"));
        break;
    case 7:
        lblFileHelp->SetCaption(QStringLiteral("Select a 'Mode' and edit their applicable values.") + LF + LF +
                                QStringLiteral("Note: You can edit 'Presets' in ") + ProductName +
                                QStringLiteral("'s Setup Menu."));
        p3dFileOps->SetCaption(QStringLiteral(" Edit 'Fit'"));
        cmdOpsAction->SetCaption(QStringLiteral("&Update"));
        // The fit applies to the set that is open, so the title list cannot be changed.
        cboERCIndex->setEnabled(false);
        break;
    default:
        break;
    }
    p3dFileOps->show();
    p3dFileOps->raise();
}

bool frmERC::RefuseNewSlot()
{
    // Refuses only when the set count has reached MaxCommentSets; the wording differs for Save As.
    if (CommentSetCount < MaxCommentSets)
        return false;
    const bool saveAs = FileOpsAction == 4;
    vb::MsgBox((saveAs ? QStringLiteral("There are no 'empty slots' available for a new comment set.")
                       : QStringLiteral("Sorry, you may not make a new set of comments.")) +
                   LF + LF + QStringLiteral("However, you may reuse any one of the current comment sets."),
               vb::vbCritical, QStringLiteral("NO COMMENT SETS"));
    return true;
}

int frmERC::ListSetTitles()
{
    // Empty titles are skipped, so the count is the number of titled slots and the list holds only
    // those titles.
    cboERCIndex->Clear();
    ChosenSetSlot = -1;
    CommentSetCount = 0;
    for (int i = 1; i <= MaxCommentSets; ++i) {
        if (CommentSetTitles[i].isEmpty())
            continue;
        ++CommentSetCount;
        cboERCIndex->AddItem(CommentSetTitles[i]);
    }
    // The open set's row is chosen when the list has that many rows.
    if (OpenCommentSet >= 1 && OpenCommentSet <= cboERCIndex->ListCount())
        cboERCIndex->SetListIndex(OpenCommentSet - 1);
    // An open set outside 1..MaxCommentSets reads the fit mode of slot 0; a mode outside 0..2 is
    // reset to 0 before it picks an option.
    const int set = OpenCommentSet >= 1 && OpenCommentSet <= MaxCommentSets ? OpenCommentSet : 0;
    if (CommentSetFitMode[set] > 2 || CommentSetFitMode[set] < 0)
        CommentSetFitMode[set] = 0;
    optFitMode(CommentSetFitMode[set])->SetValue(true);
    return set;
}

void frmERC::RebuildSetList()
{
    const int set = ListSetTitles();
    // Only frame mode uses the fit font in the three comment boxes and fills the frame fields;
    // modes 0 and 2 use the comment font.
    const bool frame = optFitMode(1)->Value();
    for (vb::SpellText *box : {txtKComment, txtAddComm, txtKCommOld})
        vb::SetFontName(box, frame ? FitFontName : CommentFontName);
    if (frame) {
        ShowPresetText(cboFit, CommentSetFontName[set]);
        txtFitLines->SetText(QString::number(CommentSetFrameLines[set]));
        txtFitSize->SetText(QString::number(CommentSetFontSize[set]));
        txtFitWidth->SetText(QString::number(CommentSetFrameWidth[set]));
    }
    ShowCommentSetNumber(OpenCommentSet);
}

void frmERC::LoadFitPanel(int16_t n)
{
    lblERCFont->SetCaption(FontCaption(FitFontName));
    lblMBFont->SetCaption(FontCaption(CommentFontName));
    // Only new, Save As and fit editing may change the fit mode and values; the fields are
    // disabled first and enabled again at the end for those.
    const bool editing = FileOpsAction == 1 || FileOpsAction == 4 || FileOpsAction == 7;
    for (int i = 0; i <= 2; ++i)
        optFitMode(i)->setEnabled(editing);
    for (QWidget *w : std::initializer_list<QWidget *>{cboFit, txtFitSize, txtFitWidth, txtFitLines})
        w->setEnabled(false);
    // A set with a font name shows its own values unless a new set is being made; otherwise the
    // defaults of 3 lines, 10 points, 50 mm and 200 characters apply, each within the checked
    // ranges.
    if (n >= 1 && n <= MaxCommentSets && !CommentSetFontName[n].isEmpty() && FileOpsAction != 1) {
        ShowPresetText(cboFit, CommentSetFontName[n]);
        txtFitLines->SetText(QString::number(CommentSetFrameLines[n]));
        txtFitSize->SetText(QString::number(CommentSetFontSize[n]));
        txtFitWidth->SetText(QString::number(CommentSetFrameWidth[n]));
        txtMaxChar->SetText(QString::number(CommentSetMaxChars[n]));
        // Only a set's own values change the character limit in use; the defaults leave it as it
        // was.
        CurrentMaxChars = CommentSetMaxChars[n];
    } else {
        ShowPresetText(cboFit, QStringLiteral("Select from this list"));
        txtFitLines->SetText(QStringLiteral("3"));
        txtFitSize->SetText(QStringLiteral("10"));
        txtFitWidth->SetText(QStringLiteral("50"));
        txtMaxChar->SetText(QStringLiteral("200"));
    }
    if (editing) {
        for (QWidget *w : std::initializer_list<QWidget *>{cboFit, txtFitSize, txtFitWidth, txtFitLines})
            w->setEnabled(true);
        vb::SetForeColor(lblERCFont, vb::vbBlack);
    }
}

bool frmERC::ValidateFitParameters()
{
    // Every problem is collected before one box lists them; for example a size of 5 and a width of
    // 300 give two lines, and true comes back only when there are none.
    MessageText.clear();
    if (vb::Trim(cboFit->Text()).isEmpty())
        MessageText += QStringLiteral(" -> You need to enter a description") + LF;
    const double size = vb::Val(txtFitSize->Text());
    const double width = vb::Val(txtFitWidth->Text());
    const double lines = vb::Val(txtFitLines->Text());
    if (size < 6 || size > 24)
        MessageText += QStringLiteral(" -> The font size must be from 6 to 24 pts.") + LF;
    if (width < 50 || width > 250)
        MessageText += QStringLiteral(" -> The frame width must be from 50 to 250 mm.") + LF;
    if (lines < 1 || lines > 50)
        MessageText += QStringLiteral(" -> The number of lines must be from 1 to 50.") + LF;
    if (MessageText.isEmpty())
        return true;
    vb::MsgBox(QStringLiteral("Please check for the following problems with the 'Fit' Values.") + LF + LF + MessageText,
               vb::vbCritical, QStringLiteral("MISSING FIT VALUE"));
    return false;
}

void frmERC::cmdOpsAction_Click()
{
    // The comment boxes take the new font before the chosen set is checked, so they change even
    // when TakeChosenSet refuses.
    const QString font = optFitMode(0)->Value() ? CommentFontName : FitFontName;
    for (vb::SpellText *box : {txtKComment, txtAddComm, txtKCommOld})
        vb::SetFontName(box, font);
    const int16_t n = TakeChosenSet();
    if (n == 0)
        return;
    // The set's file is the base name, ".R" and the set number; set 3 uses base.R3.
    const QString setFile = CommentFileBase + QStringLiteral(".R") + QString::number(n);
    // A non-comparison action on a set beyond the count raises the count to that set.
    if (FileOpsAction != 5 && FileOpsAction != 6 && n > CommentSetCount)
        CommentSetCount = n;
    // The set keeps all of its values whatever its mode, so that a later change of mode finds them.
    auto storeFitValues = [this, n] {
        // Only one option of the group is checked, so the loop finds the chosen mode; the comment
        // index is written after every store.
        int16_t mode = 0;
        for (int i = 0; i <= 2; ++i)
            if (optFitMode(i)->Value())
                mode = int16_t(i);
        CommentSetFitMode[n] = mode;
        CommentSetFontName[n] = cboFit->Text();
        CommentSetFontSize[n] = BoxValue(txtFitSize);
        CommentSetFrameWidth[n] = BoxValue(txtFitWidth);
        CommentSetFrameLines[n] = BoxValue(txtFitLines);
        CommentSetMaxChars[n] = BoxValue(txtMaxChar);
        CurrentMaxChars = CommentSetMaxChars[n];
        SaveCommentIndex(CommentFileBase);
    };
    switch (FileOpsAction) {
    case 1:
        // A new set starts with every student's comment empty, is written, and then gets its fit
        // values.
        for (QString &comment : StudentComments)
            comment.clear();
        SaveCommentSet();
        storeFitValues();
        break;
    case 2:
        LoadCommentSet();
        break;
    case 4:
        SaveCommentSet();
        storeFitValues();
        break;
    case 5:
    case 6:
        // Actions 5 and 6 open the chosen set beside the open one without making it the open set.
        OpenCompareSet(n, setFile);
        break;
    case 7:
        storeFitValues();
        break;
    default:
        break;
    }
    // Every action that got a set number ends the same way, whatever its outcome.
    EndFileOpsAction();
}

int16_t frmERC::TakeChosenSet()
{
    // The fit values are checked only in frame mode.
    if (optFitMode(1)->Value() && !ValidateFitParameters())
        return 0;
    const QString title = cboERCIndex->Text();
    // A title must be present and a row chosen; the set number is the row plus one.
    if (title.isEmpty() || cboERCIndex->ListIndex() < 0) {
        vb::MsgBox(QStringLiteral("Please enter a title for this Comment Set"), vb::vbCritical,
                   QStringLiteral("COMMENT SET TITLE"));
        return 0;
    }
    const auto n = int16_t(cboERCIndex->ListIndex() + 1);
    const QString setFile = CommentFileBase + QStringLiteral(".R") + QString::number(n);
    // A refused overwrite gives 0, which ends the action with the panel still open.
    if (!ConfirmSetOverwrite(n, setFile))
        return 0;
    // Except for comparison, the chosen set becomes the open one with its title and file names.
    if (FileOpsAction != 5 && FileOpsAction != 6) {
        OpenCommentSet = n;
        CommentSetTitles[n] = title;
        CurrentCommentSet = n;
        CommentSetFileName = setFile;
        CommentTextFileName = CommentFileBase + QStringLiteral(".TXT");
    }
    return n;
}

bool frmERC::ConfirmSetOverwrite(int16_t n, const QString &setFile)
{
    // Only new and Save As can overwrite a file, and not while the first set is being made.
    if ((FileOpsAction != 1 && FileOpsAction != 4) || FirstSetPending != 0)
        return true;
    CommentFileExists(setFile);
    // A ReplyCode of 1 after CommentFileExists means the file is there, and then only OK lets the
    // overwrite go on.
    return ReplyCode != 1 ||
           vb::MsgBox(QStringLiteral("A Comment File, that already exists, will be overwritten using Comment Set #") +
                          QString::number(n) + LF + LF +
                          QStringLiteral("Click [Cancel] to select a different Comment Set number."),
                      vb::vbCritical | vb::vbOKCancel, QStringLiteral("CONFIRM OVERWRITE")) == vb::vbOK;
}

void frmERC::OpenCompareSet(int16_t n, const QString &setFile)
{
    // After the read SecondSetKind must be 1; any other value is reported as a load failure for
    // set n.
    CompareSetNumber = n;
    ReadSecondCommentSet(setFile, 1);
    if (SecondSetKind != 1) {
        ShowCommentFileLoadError(n);
        return;
    }
    ShowSecondViewComment();
    // Action 6 also shows the second view beside the first.
    if (FileOpsAction == 6) {
        SecondViewShown = 1;
        ArrangeCommentViews(1, 0);
    }
}

void frmERC::EndFileOpsAction()
{
    // The first-set state ends here as well, so later new sets add their own title row.
    FirstSetPending = 0;
    // The operation is over: a later load of the set reports its failure again.
    FileOpsAction = 0;
    p3dFileOps->hide();
    p3dKComm->setEnabled(true);
    p3dKComm->show();
    ArrangeCommentViews(1, 0);
    RefreshStudentView();
    UpdateCommentCaption();
    cboClassList->setEnabled(true);
    spnERC->setEnabled(true);
}

void frmERC::cmdOpsCancel_Click()
{
    // Rebuilding the list drops a title row added for a new set and any title edited in the box.
    FirstSetPending = 0;
    RebuildSetList();
    FileOpsAction = 0;
    p3dFileOps->hide();
    p3dKComm->show();
    cboClassList->setEnabled(true);
    spnERC->setEnabled(true);
    ArrangeCommentViews(1, 0);
}

// --- The panel's fields --------------------------------------------------------------------------

void frmERC::cboERCIndex_Click()
{
    // ChosenSetSlot is the chosen row, -1 for none; a new set keeps its default fit values when a
    // row is chosen.
    ChosenSetSlot = int16_t(cboERCIndex->ListIndex());
    if (ChosenSetSlot < 0)
        return;
    if (FileOpsAction != 1)
        LoadFitPanel(int16_t(ChosenSetSlot + 1));
    ShowCommentSetNumber(int16_t(ChosenSetSlot + 1));
}

void frmERC::cboERCIndex_LostFocus()
{
    // Focus can leave while the panel is hidden; only a visible panel checks the title.
    if (!p3dFileOps->isVisible())
        return;
    QString text = vb::Trim(cboERCIndex->Text());
    cboERCIndex->setEditText(text);
    ValidateTextLine(text, 0, 0, QString(), 0);
    bool accepted = ReplyCode == 0;
    // A title over 20 characters is refused even after it passes the line check, and ReplyCode is
    // set to 1 as for any refusal.
    if (text.length() > 20) {
        vb::MsgBox(QStringLiteral("The maximum for this line is 20 characters.") + LF + LF + QStringLiteral("Please re-enter."),
                   vb::vbCritical, QStringLiteral("DESCRIPTION LENGTH ERROR"));
        ReplyCode = 1;
        accepted = false;
    }
    // An accepted title is written into the chosen row and the row chosen again, so the list keeps
    // the edit; a refused one brings the focus back.
    if (accepted && ChosenSetSlot >= 0) {
        cboERCIndex->setItemText(ChosenSetSlot, text);
        cboERCIndex->SetListIndex(ChosenSetSlot);
    } else {
        RefocusLater(cboERCIndex);
    }
}

void frmERC::cboFit_Click()
{
    // Choosing a preset means fitting to a frame, so the plain mode gives way to frame mode.
    if (optFitMode(0)->Value())
        optFitMode(1)->SetValue(true);
    // Presets are numbered from 1 in their tables; a typed text with no row gives 0 and leaves the
    // values alone.
    const int preset = cboFit->ListIndex() + 1;
    if (preset < 1 || preset > FitPresetTop)
        return;
    txtFitLines->SetText(QString::number(FitPresetFrameLines[preset]));
    txtFitSize->SetText(QString::number(FitPresetFontSize[preset]));
    txtFitWidth->SetText(QString::number(FitPresetFrameWidth[preset]));
    txtMaxChar->SetText(QString::number(FitPresetMaxChars[preset]));
}

void frmERC::cboFit_LostFocus()
{
    if (!p3dFileOps->isVisible())
        return;
    // The preset text is only checked here; it is stored when the action runs.
    QString text = vb::Trim(cboFit->Text());
    ValidateTextLine(text, 0, 0, QString(), 0);
    if (ReplyCode != 0)
        RefocusLater(cboFit);
}

void frmERC::txtFitBox_GotFocus(vb::TextBox *box)
{
    // Entering the character count chooses mode 2; entering any frame value chooses mode 1.
    box->selectAll();
    optFitMode(box == txtMaxChar ? 2 : 1)->SetValue(true);
}

void frmERC::txtFitBox_LostFocus(vb::TextBox *box)
{
    if (!p3dFileOps->isVisible())
        return;
    QString text = vb::Trim(box->Text());
    // Only digits are accepted; a character count below 100, for example 80, is refused and the
    // focus goes back to the box.
    ValidateChars(text, QStringLiteral("0123456789"), 1);
    if (ReplyCode != 0) {
        RefocusLater(box);
        return;
    }
    if (box == txtMaxChar && vb::Val(text) < 100) {
        vb::MsgBox(QStringLiteral("This value may range from 100 to 9999") + LF + LF + QStringLiteral("Please re-enter"),
                   vb::vbCritical, QStringLiteral("CHARACTER COUNT"));
        ReplyCode = 1;
        RefocusLater(box);
    }
}

} // namespace QZ07_98
