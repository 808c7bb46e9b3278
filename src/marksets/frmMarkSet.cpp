// The mark-set window's frame: its controls, loading and activation with the choice of panel by
// mode, the reset of panels and buttons, the current mark set page, the general buttons, and
// Back/Save with the saving of what changed.
#include "marksets/frmMarkSet.h"

#include "core/class_file.h"
#include "core/class_tables.h"
#include "core/companions.h"
#include "core/course_codes.h"
#include "core/loaned_skills.h"
#include "core/mark_file.h"
#include "core/markset_tables.h"
#include "core/program_config.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "core/line_break.h"
#include "ui/control_helpers.h"
#include "ui/window_table.h"
#include "platform/application.h"
#include "platform/help.h"
#include "platform/runtime.h"

#include <QApplication>
#include <QPainter>
#include <QShortcut>
#include <QStyle>
#include <QTimer>

namespace QZ07_98 {

namespace {

// A word-wrapped label anchored top-left, for text that runs to several lines.
vb::Label *Note(QWidget *parent, const char *name, const QString &text, int left, int top, int width, int height)
{
    auto *l = NewLabel(parent, name, text, left, top, width, height);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

} // namespace

const QString frmMarkSet::Blank = QStringLiteral("\n\n");

void frmMarkSet::KeepFocus(QWidget *box)
{
    // Focus is set from a zero-delay timer so it lands after the current focus change ends; with
    // box as the timer's context the call is dropped if the box is destroyed first, and a box
    // hidden or disabled by then is left alone.
    QTimer::singleShot(0, box, [box] {
        if (box->isVisible() && box->isEnabled())
            box->setFocus(Qt::OtherFocusReason);
    });
}

void frmMarkSet::ShowRemembered(QWidget *box, const QString &value)
{
    // Text boxes take the value as text and combo boxes as edit text; every widget also gets it as
    // its tag, so that a later comparison with the tag sees no change.
    if (auto *t = qobject_cast<vb::TextBox *>(box))
        t->SetText(value);
    else if (auto *c = qobject_cast<vb::ComboBox *>(box))
        c->setEditText(value);
    vb::SetTag(box, value);
}

vb::Image *frmMarkSet::Notice(QWidget *parent, const char *name, const QString &text, int left, int top, int width, int height)
{
    // The picture is sized from twips with vb::Px, filled pale yellow and framed by a 2-pixel pen
    // drawn one pixel inside the edge so that the line is not clipped.
    QPixmap pic(vb::Px(width), vb::Px(height));
    pic.fill(QColor(255, 250, 205));
    QPainter p(&pic);
    p.setPen(QPen(QColor(150, 110, 20), 2));
    p.drawRect(pic.rect().adjusted(1, 1, -2, -2));
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(13);
    f.setItalic(true);
    p.setFont(f);
    p.drawText(pic.rect(), Qt::AlignCenter, text);
    p.end();
    auto *img = Placed(new vb::Image(parent, QString::fromLatin1(name)), left, top, width, height);
    img->SetPicture(pic);
    // Notices start hidden and are shown only while loading or saving.
    img->hide();
    return img;
}

QString frmMarkSet::CategoryWordOf(int form) const
{
    // A CategoryWord outside 0..WeightingNameTop falls back to word 0; form selects the column of
    // WeightingNames, and Form_Load fills the heading list from column 1.
    const int word = CategoryWord >= 0 && CategoryWord <= WeightingNameTop ? CategoryWord : 0;
    return WeightingNames[word][form];
}

// ------------------------------------------------------------------ controls

frmMarkSet::frmMarkSet() : vb::Form(QStringLiteral("frmMarkSet"))
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(8.5);
    // Child controls inherit this 8.5-point font unless they set their own size.
    setFont(font);

    // The panels of the left side, one shown at a time.
    auto panel = [this](const char *name) {
        // Each left-side panel starts hidden, since the pages show one at a time.
        auto *p = new vb::Panel3D(this, QString::fromLatin1(name));
        p->hide();
        return p;
    };
    p3dCSubj = panel("p3dCSubj");
    p3dAttach = panel("p3dAttach");
    p3dICC = panel("p3dICC");
    p3dTBook = panel("p3dTBook");
    // The mode buttons are made before p3dNSWiz, which later takes the same column at left 9360,
    // so that the wizard panel stacks above them.
    BuildModeButtons();
    p3dNSWiz = panel("p3dNSWiz");
    BuildSetPanel();
    BuildCategoriesFrame();
    // ConnectCategoriesFrame runs after BuildCategoriesFrame so that its controls exist when
    // connected.
    ConnectCategoriesFrame();
    BuildAttachPanel();
    BuildCourseCodePanel();
    BuildLoansPanel();
    BuildSetupButtons();
    BuildSidePanel();

    dlg1 = new vb::CommonDialog(this, QStringLiteral("dlg1"));
    vb::SetHelpPlace(this, QStringLiteral("marksets.html"), QStringLiteral("mark-sets"));
    // F1 in a part of the window opens that part's section.
    const QString page = QStringLiteral("marksets.html");
    vb::SetHelpPlace(p3dNSWiz, page, QStringLiteral("new-mark-set"));
    vb::SetHelpPlace(p3dAttach, page, QStringLiteral("attach-names"));
    vb::SetHelpPlace(p3dICC, page, QStringLiteral("course-codes"));
    vb::SetHelpPlace(p3dTBook, page, QStringLiteral("loaned-items"));
    vb::SetHelpPlace(fraCats, page, QStringLiteral("categories"));
    vb::SetHelpPlace(fraMSOptions, page, QStringLiteral("options"));
}

void frmMarkSet::BuildModeButtons()
{
    // The buttons stand in one column 2415 wide, 540 apart from top 240, with the guide, Help,
    // Printed Forms and Back lower down.
    const int left = 9360, width = 2415;
    cmdNewSubj = NewButton(this, "cmdNewSubj", QStringLiteral("&New Mark Set"), left, 240, width, 495);
    cmdCurrSubj = NewButton(this, "cmdCurrSubj", QStringLiteral("&Current Mark Set"), left, 780, width, 495);
    cmdAttach = NewButton(this, "cmdAttach", QStringLiteral("&Attach Names"), left, 1320, width, 495);
    cmdTBook = NewButton(this, "cmdTBook", QStringLiteral("Loaned &Items"), left, 1860, width, 495);
    cmdICC = NewButton(this, "cmdICC", QStringLiteral("Indi&vidual Course Codes"), left, 2400, width, 495);
    cmdUNXMSet = NewButton(this, "cmdUNXMSet", QStringLiteral("Undelete a MarkSet"), left, 2940, width, 495);
    cmdUsingMS = NewButton(this, "cmdUsingMS", QStringLiteral("Using Mark Sets"), left, 5520, width, 420);
    cmdMSetHelp = NewButton(this, "cmdMSetHelp", QStringLiteral("Help"), left, 6000, width, 420);
    cmdPrintedForms = NewButton(this, "cmdPrintedForms", QStringLiteral("Printed Forms"), left, 6960, width, 495);
    cmdCSExit = NewButton(this, "cmdCSExit", QStringLiteral("< &Back"), left, 7920, width, 555);
    vb::SetFontBold(cmdCSExit, true);
    // The two notices sit in the gap between the Undelete button and the guide button.
    imgMkSetLoading = Notice(this, "imgMkSetLoading", QStringLiteral("Loading..."), left, 3600, width, 600);
    imgUpdate = Notice(this, "imgUpdate", QStringLiteral("Saving..."), left, 4320, width, 600);

    connect(cmdNewSubj, &vb::CommandButton::Click, this, &frmMarkSet::cmdNewSubj_Click);
    connect(cmdCurrSubj, &vb::CommandButton::Click, this, &frmMarkSet::cmdCurrSubj_Click);
    connect(cmdUNXMSet, &vb::CommandButton::Click, this, &frmMarkSet::cmdUNXMSet_Click);
    connect(cmdUsingMS, &vb::CommandButton::Click, this, &frmMarkSet::cmdUsingMS_Click);
    connect(cmdMSetHelp, &vb::CommandButton::Click, this, &frmMarkSet::cmdMSetHelp_Click);
    connect(cmdPrintedForms, &vb::CommandButton::Click, this, &frmMarkSet::cmdPrintedForms_Click);
    connect(cmdCSExit, &vb::CommandButton::Click, this, &frmMarkSet::cmdCSExit_Click);
}

void frmMarkSet::BuildSetPanel()
{
    QWidget *p = p3dCSubj;
    p3dSetTitle = Placed(new vb::Panel3D(p, QStringLiteral("p3dSetTitle")), 120, 120, 8895, 435);
    vb::SetFontBold(p3dSetTitle, true);
    vb::SetFontSize(p3dSetTitle, 10);

    // A right-aligned caption label for the field to its right.
    auto rightLabel = [p](const char *name, const QString &text, int left, int top, int width) {
        auto *l = NewLabel(p, name, text, left, top, width, 255);
        l->SetAlignment(1);
        return l;
    };
    // Text boxes have a length cap, move on with Enter and select their whole text on focus so
    // that typing replaces it.
    auto textBox = [this, p](const char *name, int left, int top, int width, int maxLength) {
        auto *t = Placed(new vb::TextBox(p, QString::fromLatin1(name)), left, top, width, 345);
        t->SetMaxLength(maxLength);
        vb::EnterMovesToNextField(t);
        connect(vb::On(t), &vb::ControlEvents::GotFocus, t, [t] { t->selectAll(); });
        return t;
    };
    auto comboBox = [p](const char *name, int left, int top, int width) {
        auto *c = Placed(new vb::ComboBox(p, QString::fromLatin1(name), 0), left, top, width, 345);
        // With no completer, a typed code or description is not filled out from the list's items.
        c->setCompleter(nullptr);
        vb::EnterMovesToNextField(c);
        return c;
    };

    // Codes and description: two lists of the class's sets, or two boxes on the new-set page.
    lblSubjFiles = rightLabel("lblSubjFiles", QStringLiteral("Short Code:"), 120, 750, 1200);
    // The short-code and description combos share their places with txtNSCode and txtCSDesc;
    // Form_Load raises the text boxes and ShowCurrentMarkSetPage hides them, so one pair shows at
    // a time, the new code held to 4 characters and its description to 20.
    cboSubjFiles = comboBox("cboSubjFiles", 1380, 690, 1320);
    txtNSCode = textBox("txtNSCode", 1380, 690, 1320, 4);
    lblSubjDesc = rightLabel("lblSubjDesc", QStringLiteral("Description:"), 2880, 750, 1200);
    cboSubjDesc = comboBox("cboSubjDesc", 4140, 690, 3060);
    txtCSDesc = textBox("txtCSDesc", 4140, 690, 3060, 20);
    lblSampleCodes = rightLabel("lblSampleCodes", QStringLiteral("Sample Codes"), 120, 1110, 1200);
    lblSampleList = NewLabel(p, "lblSampleList", QStringLiteral("ART, SNC, TRM1, S2"), 1380, 1110, 2400, 255);
    lblSampleMax = NewLabel(p, "lblSampleMax", QStringLiteral("(4 char. max.)"), 1380, 1350, 1500, 255);
    for (vb::Label *l : {lblSampleCodes, lblSampleList, lblSampleMax})
        vb::SetForeColor(l, vb::RGB(0, 0, 160));
    lblSetInfo2 = Note(p, "lblSetInfo2", QString(), 2880, 1110, 6135, 480);
    vb::SetForeColor(lblSetInfo2, vb::RGB(0, 0, 160));

    lblFullCode = rightLabel("lblFullCode", QStringLiteral("Master Course Code:"), 120, 1800, 1740);
    txtFullCode = textBox("txtFullCode", 1920, 1740, 1800, 15);
    lblBlock = rightLabel("lblBlock", QStringLiteral("Block Title:"), 3840, 1800, 1200);
    cboBlock = comboBox("cboBlock", 5100, 1740, 1320);
    lblSubjDay = rightLabel("lblSubjDay", QStringLiteral("Day:"), 120, 2280, 600);
    txtSubjDay = textBox("txtSubjDay", 780, 2220, 600, 3);
    lblSubjPeriod = rightLabel("lblSubjPeriod", QStringLiteral("Period:"), 1440, 2280, 780);
    txtSubjPeriod = textBox("txtSubjPeriod", 2280, 2220, 600, 3);
    lblSubjRoom = rightLabel("lblSubjRoom", QStringLiteral("Room:"), 2940, 2280, 660);
    txtSubjRoom = textBox("txtSubjRoom", 3660, 2220, 900, 6);

    // The default button has no caption here; Form_Load hides its red label and DisableSetFields
    // hides both.
    cmdSFDflt = NewButton(p, "cmdSFDflt", QString(), 4980, 2205, 3180, 375);
    lblSFDflt = NewLabel(p, "lblSFDflt", QStringLiteral("Default"), 8220, 2265, 780, 255);
    vb::SetFontBold(lblSFDflt, true);
    vb::SetForeColor(lblSFDflt, vb::RGB(192, 0, 0));

    // Methods. The Mode method (code 2) is not a mark set's method: its option stays hidden.
    fraCalcMethod = Placed(new vb::Frame(p, QStringLiteral("fraCalcMethod"), QStringLiteral("Calculation Method")),
                          120, 2760, 4380, 1020);
    picCalcMethod = Placed(new vb::PictureBox(fraCalcMethod, QStringLiteral("picCalcMethod")), 60, 240, 4260, 720);
    // Each option's index is its method code.
    const char *const calcCaptions[] = {"Average", "Median", "CMeth=2 not used", "Blended Modes", "Blended Medians"};
    for (int i = 0; i <= 4; ++i) {
        auto *o = optCalcMark.Add(i, new vb::OptionButton(picCalcMethod, QString(), QString::fromLatin1(calcCaptions[i])));
        // Codes 0 to 2 stand in a left column and 3 and 4 in a right one, 330 apart: code 4 lands
        // at left 2160, top 390.
        vb::Move(o, i < 3 ? 120 : 2160, i < 3 ? 60 + i * 330 : 60 + (i - 3) * 330, 1980, 300);
        // m_filling keeps options set by code from running the handler.
        connect(o, &vb::OptionButton::Click, this, [this, i] {
            if (!m_filling)
                optCalcMark_MouseUp(i);
        });
    }
    optCalcMark(2)->hide();
    fraWeighting = Placed(new vb::Frame(p, QStringLiteral("fraWeighting"), QStringLiteral("Weighting Method")), 4620,
                         2760, 4395, 1020);
    const char *const weightCaptions[] = {"Entry", "Category", "Equal "};
    for (int i = 0; i <= 2; ++i) {
        auto *o = optSubjWt.Add(i, new vb::OptionButton(fraWeighting, QString(), QString::fromLatin1(weightCaptions[i])));
        // Each weighting option's index is its code, and the options stand 1380 apart on one row.
        vb::Move(o, 120 + i * 1380, 360, 1320, 300);
        connect(o, &vb::OptionButton::Click, this, [this, i] {
            if (!m_filling)
                optSubjWt_MouseUp(i);
        });
    }
    // The mode note and the target note below are filled and shown by ShowCurrentMarkSetPage.
    lblMode = Note(p, "lblMode", QString(), 120, 3840, 8895, 480);
    vb::SetFontSize(lblMode, 7.5);
    vb::SetForeColor(lblMode, vb::RGB(0, 0, 160));

    // "Mark Set Options": the setup files.
    fraMSOptions = Placed(new vb::Frame(p, QStringLiteral("fraMSOptions"), QStringLiteral("Mark Set Options")), 6480,
                         4380, 2535, 1740);
    cmdAttachTemplate = NewButton(fraMSOptions, "cmdAttachTemplate", QStringLiteral("Attach a Template / Setup File"),
                                  90, 300, 2355, 420);
    cmdAttachTemplate->setToolTip(
        QStringLiteral(" Attaches a Template file to this Mark Set that includes 'Setup' information.  "));
    // The three setup buttons stand 480 apart inside the frame.
    cmdSaveMSS = NewButton(fraMSOptions, "cmdSaveMSS", QStringLiteral("Save a Setup"), 90, 780, 2355, 420);
    cmdSaveMSS->setToolTip(
        QStringLiteral(" Includes: Block Title, Calculation and Weighting methods, Categories and their Targets "));
    cmdLoadMSS = NewButton(fraMSOptions, "cmdLoadMSS", QStringLiteral("Load a Setup"), 90, 1260, 2355, 420);
    cmdLoadMSS->setToolTip(
        QStringLiteral("Includes: Block Title, Calculation and Weighting methods, Categories and their Targets"));
    vb::SetFontSize(cmdAttachTemplate, 7.5);
    lblTargetInfo = Note(p, "lblTargetInfo", QString(), 6480, 6240, 2535, 1920);
    vb::SetFontSize(lblTargetInfo, 7.5);
    vb::SetForeColor(lblTargetInfo, vb::RGB(0, 0, 160));

    // Codes and description on the new-set page.
    connect(txtNSCode, &vb::TextBox::Change, this, &frmMarkSet::txtNSCode_Change);
    // The new-set boxes are handled both on each change and on leaving.
    connect(vb::On(txtNSCode), &vb::ControlEvents::LostFocus, this, &frmMarkSet::txtNSCode_LostFocus);
    connect(txtCSDesc, &vb::TextBox::Change, this, &frmMarkSet::txtCSDesc_Change);
    connect(vb::On(txtCSDesc), &vb::ControlEvents::LostFocus, this, &frmMarkSet::txtCSDesc_LostFocus);
    // The loaded set's fields.
    connect(cboSubjFiles, &vb::ComboBox::Click, this, &frmMarkSet::cboSubjFiles_Click);
    connect(cboSubjFiles, &vb::ComboBox::Change, this, &frmMarkSet::cboSubjFiles_Change);
    connect(vb::On(cboSubjFiles), &vb::ControlEvents::LostFocus, this, &frmMarkSet::cboSubjFiles_LostFocus);
    connect(cboSubjDesc, &vb::ComboBox::Click, this, &frmMarkSet::cboSubjDesc_Click);
    connect(cboSubjDesc, &vb::ComboBox::Change, this, &frmMarkSet::cboSubjDesc_Change);
    connect(vb::On(cboSubjDesc), &vb::ControlEvents::LostFocus, this, &frmMarkSet::cboSubjDesc_LostFocus);
    connect(txtFullCode, &vb::TextBox::Change, this, &frmMarkSet::txtFullCode_Change);
    connect(vb::On(txtFullCode), &vb::ControlEvents::LostFocus, this, &frmMarkSet::txtFullCode_LostFocus);
    connect(vb::On(cboBlock), &vb::ControlEvents::LostFocus, this, &frmMarkSet::cboBlock_LostFocus);
    connect(vb::On(txtSubjDay), &vb::ControlEvents::LostFocus, this, &frmMarkSet::txtSubjDay_LostFocus);
    connect(vb::On(txtSubjPeriod), &vb::ControlEvents::LostFocus, this, &frmMarkSet::txtSubjPeriod_LostFocus);
    connect(vb::On(txtSubjRoom), &vb::ControlEvents::LostFocus, this, &frmMarkSet::txtSubjRoom_LostFocus);
    connect(cmdSFDflt, &vb::CommandButton::Click, this, &frmMarkSet::cmdSFDflt_Click);
}

void frmMarkSet::BuildCategoriesFrame()
{
    // The categories frame sits under the methods on the set page; its list and the sorted master
    // list stand side by side, names capped at 8 characters and targets at 5, right-aligned.
    fraCats = Placed(new vb::Frame(p3dCSubj, QStringLiteral("fraCats")), 120, 4380, 6240, 3855);
    QWidget *f = fraCats;
    cboCatHead = Placed(new vb::ComboBox(f, QStringLiteral("cboCatHead"), 2), 120, 180, 1680, 345);
    vb::SetFontBold(cboCatHead, true);
    lstCSCat = Placed(new vb::ListBox(f, QStringLiteral("lstCSCat")), 120, 600, 2400, 2100);
    lblCatVal = NewLabel(f, "lblCatVal", QString(), 120, 2760, 2400, 255);
    lblCatVal->SetAlignment(2);
    lblCatName = NewLabel(f, "lblCatName", QStringLiteral("Name:"), 2640, 600, 1380, 255);
    txtCatName = Placed(new vb::TextBox(f, QStringLiteral("txtCatName")), 2640, 840, 1380, 345);
    txtCatName->SetMaxLength(8);
    lblCatTarget = NewLabel(f, "lblCatTarget", QStringLiteral("Target:"), 2640, 1260, 1380, 255);
    txtCatVal = Placed(new vb::TextBox(f, QStringLiteral("txtCatVal")), 2640, 1500, 900, 345);
    txtCatVal->SetMaxLength(5);
    txtCatVal->setAlignment(Qt::AlignRight);
    lblCSCatDflt = Note(f, "lblCSCatDflt", QString(), 2640, 1980, 1440, 720);
    vb::SetFontBold(lblCSCatDflt, true);
    lblMstrCat = NewLabel(f, "lblMstrCat", QStringLiteral("Master List"), 4200, 360, 1920, 255);
    lstMstrCat = Placed(new vb::ListBox(f, QStringLiteral("lstMstrCat")), 4200, 600, 1920, 2100);
    lstMstrCat->SetSorted(true);
    imgMCLTrash = Placed(new vb::Image(f, QStringLiteral("imgMCLTrash")), 4200, 2760, 480, 480);
    // The trash picture is the style's standard trash icon, scaled to 480 twips.
    imgMCLTrash->SetPicture(QApplication::style()->standardIcon(QStyle::SP_TrashIcon).pixmap(vb::Px(480)));
    lblMCLDelete = Note(f, "lblMCLDelete", QString(), 4740, 2760, 1380, 540);
    vb::SetFontSize(lblMCLDelete, 7.5);
    // Form_Load leaves this button disabled and not bold.
    cmdCSCatDflt = NewButton(f, "cmdCSCatDflt", QString(), 120, 3060, 3960, 375);
    lblCatHelp = Note(f, "lblCatHelp", QString(), 120, 3450, 6000, 390);
    vb::SetFontSize(lblCatHelp, 7.5);
    vb::SetForeColor(lblCatHelp, vb::RGB(0, 0, 160));
}

void frmMarkSet::BuildSidePanel()
{
    QWidget *p = p3dNSWiz;
    p3dNSWiz->SetAlignment(6);
    vb::SetFontBold(p3dNSWiz, true);
    // The wizard's steps stand down a column 2175 wide.
    const int left = 120, width = 2175;
    lblNSStep1 = Note(p, "lblNSStep1", QStringLiteral("Enter a Code and Description"), left, 540, width, 480);
    lblNSStep2 = Note(p, "lblNSStep2", QStringLiteral("Enter Categories"), left, 1140, width, 285);
    for (vb::Label *l : {lblNSStep1, lblNSStep2})
        vb::SetFontBold(l, true);
    lblNSDirect = Note(p, "lblNSDirect", QStringLiteral("Enter Categories and Targets directly"), left, 1440, width, 480);
    lblNSOr = NewLabel(p, "lblNSOr", QStringLiteral("OR"), left, 1950, width, 255);
    lblNSOr->SetAlignment(2);
    vb::SetFontBold(lblNSOr, true);
    lblNSDrag = Note(p, "lblNSDrag", QStringLiteral("Select and drag from the Master List."), left, 2250, width, 480);
    lblNSEdit = Note(p, "lblNSEdit", QStringLiteral("Edit the 'FullCode', 'Block Title', Room, etc. if needed."), left,
                     2880, width, 720);
    lblNSMethod = Note(p, "lblNSMethod", QStringLiteral("Select a Calculation Method."), left, 3660, width, 480);
    vb::SetFontBold(lblNSMethod, true);
    lblNSModal = Note(p, "lblNSModal",
                      QStringLiteral("Note: Modal results are shown when that format is selected within Reports."),
                      left, 4200, width, 720);
    vb::SetFontSize(lblNSModal, 7.5);
    lblNSF1 = NewLabel(p, "lblNSF1", QStringLiteral("Press F1 for Help"), left, 5040, width, 255);
    lblNSF1->SetAlignment(2);
    imgNSWizSave = Notice(p, "imgNSWizSave", QStringLiteral("Saving..."), left, 5460, width, 600);

    // cmdNSCreate and cmdWizFinish share one place, as cmdNSCancel and cmdWizBack4 share another.
    cmdNSCreate = NewButton(p, "cmdNSCreate", QStringLiteral("&Finish"), left, 6360, width, 495);
    cmdNSCancel = NewButton(p, "cmdNSCancel", QStringLiteral("&Cancel"), left, 6960, width, 495);
    cmdWizFinish = NewButton(p, "cmdWizFinish", QStringLiteral("&Finish"), left, 6360, width, 495);
    cmdWizBack4 = NewButton(p, "cmdWizBack4", QStringLiteral("< &Back"), left, 6960, width, 495);
    cmdWizCancel4 = NewButton(p, "cmdWizCancel4", QStringLiteral("Cancel"), left, 7560, width, 495);
    for (vb::CommandButton *b : {cmdNSCreate, cmdWizFinish})
        vb::SetFontBold(b, true);
    // Cancel acts on the press and takes no focus, so that leaving a half-typed box for it does
    // not first run that box's checks.
    cmdWizCancel4->setFocusPolicy(Qt::NoFocus);

    connect(cmdNSCreate, &vb::CommandButton::Click, this, &frmMarkSet::cmdNSCreate_Click);
    connect(cmdNSCancel, &vb::CommandButton::Click, this, &frmMarkSet::cmdNSCancel_Click);
    connect(cmdWizFinish, &vb::CommandButton::Click, this, &frmMarkSet::cmdWizFinish_Click);
    connect(cmdWizBack4, &vb::CommandButton::Click, this, &frmMarkSet::cmdWizBack4_Click);
    // Only a left press runs Cancel, acting on the press rather than on a click.
    connect(vb::On(cmdWizCancel4), &vb::ControlEvents::MouseDown, this, [this](int button, int, float, float) {
        if (button == vb::vbLeftButton)
            cmdWizCancel4_MouseDown();
    });
}

// ------------------------------------------------------------------ loading and activation

void frmMarkSet::Form_Load()
{
    // The window is fixed at 12000 by 9000 twips; ICCChanged starts at 0 so that Back saves course
    // codes only after a change.
    SetFixedSizeTwips(12000, 9000);
    ICCChanged = 0;
    picCalcMethod->setFrameShape(QFrame::NoFrame);

    // Panels in place and hidden; the new-set boxes over the two lists.
    for (vb::Panel3D *panel : {p3dCSubj, p3dAttach, p3dICC, p3dTBook}) {
        // The four left panels share one rectangle; only the one a page shows is visible.
        vb::Move(panel, 120, 120, 9135, 8355);
        panel->hide();
    }
    vb::Move(p3dNSWiz, 9360, 120, 2415, 8355);
    p3dNSWiz->hide();
    // The side panel is raised over the mode buttons it covers.
    p3dNSWiz->raise();
    for (QWidget *w : {static_cast<QWidget *>(txtNSCode), static_cast<QWidget *>(txtCSDesc)}) {
        w->hide();
        // The new-set boxes are raised above the combos at their places so that, when shown, they
        // cover them.
        w->raise();
    }
    for (QWidget *w : {static_cast<QWidget *>(cmdNewSubj), static_cast<QWidget *>(cmdCurrSubj),
                       static_cast<QWidget *>(cmdTBook), static_cast<QWidget *>(cmdAttach),
                       static_cast<QWidget *>(cmdCSExit), static_cast<QWidget *>(cmdPrintedForms),
                       static_cast<QWidget *>(lblSFDflt), static_cast<QWidget *>(imgMkSetLoading),
                       static_cast<QWidget *>(lblSampleCodes), static_cast<QWidget *>(lblSampleList),
                       static_cast<QWidget *>(lblSampleMax)})
        w->hide();

    // Suggested block titles.
    m_filling = true;
    // With m_filling set, the suggested titles and category words fill their lists without running
    // their handlers.
    for (const char *title : {"Unit", "Term", "Strand", "Clustr", "Semstr", "Quartr", "Divisn", "Source"})
        cboBlock->AddItem(QString::fromLatin1(title));

    vb::SetFontBold(cmdCSCatDflt, false);
    cmdCSCatDflt->setEnabled(false);

    // The word for categories: the plural of each word, the stored one chosen.
    for (int word = 0; word <= WeightingNameTop; ++word)
        cboCatHead->AddItem(WeightingNames[word][1]);
    // A stored word outside the list leaves the selection as it is.
    if (CategoryWord >= 0 && CategoryWord < cboCatHead->ListCount())
        cboCatHead->SetListIndex(CategoryWord);
    // The heading's click handler runs once by hand, while m_filling is still set, for the stored
    // word.
    cboCatHead_Click();

    lblAttachHelp->SetCaption(QStringLiteral("Select, drag and drop names from one list to the other.") + LF +
                              QStringLiteral("LEFT CLICK to select multiple names. At least one name must remain "
                                             "in the Attached list."));

    // The master category list.
    for (int i = 1; i <= MasterCategoryCount && i <= 50; ++i)
        lstMstrCat->AddItem(MasterCategories[i]);
    m_filling = false;
    // The loan choices are filled after m_filling is cleared.
    FillLoansChoices();

    for (QWidget *w : {static_cast<QWidget *>(cboCatHead), static_cast<QWidget *>(txtCatName),
                       static_cast<QWidget *>(txtCatVal), static_cast<QWidget *>(lstMstrCat)})
        w->setEnabled(true);
    EnableSetupButtons(true);
    // Help and the mark-set guide only where the program has them.
    cmdMSetHelp->setEnabled(vb::ManualPresent());
    // The guide button shows only when its file is present.
    cmdUsingMS->setVisible(ProgramFileExists(ManualPath(MarkSetsManual)));
}

void frmMarkSet::Form_Activate()
{
    // Each activation resets the action, hides the saving notice, sets the caption with the class
    // heading and shows only the mode buttons.
    NextAction = 0;
    imgUpdate->hide();
    SetCaption(ProgramTitle + QStringLiteral(" - MARK SETS - ") + ClassHeading);
    MarkSetMenuRefresh = 1;
    ResetMarkSetPanels();
    cmdCSExit->SetCaption(QStringLiteral("< &Back"));
    CurrentLoanList = 0;

    // The new-class wizard's last step.
    if (NewClassInProgress == 1) {
        // During the new-class wizard the window goes straight to the new-set step and skips the
        // lists below.
        ShowNewMarkSetStep();
        return;
    }

    // The two lists of the class's sets.
    m_filling = true;
    // The lists are cleared before refilling so that a second activation does not add the sets
    // twice.
    cboSubjFiles->Clear();
    cboSubjDesc->Clear();
    for (int j = 1; j <= MarkSetCount; ++j) {
        // Row 1 of MarkSetTable holds short codes and row 2 descriptions, so both lists keep the
        // same order and index j - 1 names the same set in each.
        cboSubjFiles->AddItem(MarkSetTable[1 * MarkSetStride + j]);
        cboSubjDesc->AddItem(MarkSetTable[2 * MarkSetStride + j]);
    }
    cboICC_Copy->Clear();
    // "Combined" comes first, so set j stands at index j in the copy list.
    cboICC_Copy->AddItem(QStringLiteral("Combined"));
    for (int j = 1; j <= MarkSetCount; ++j)
        cboICC_Copy->AddItem(MarkSetTable[1 * MarkSetStride + j]);
    m_filling = false;

    // The new-set mode (1) loads no set.
    if (MarkSetEditMode != 1)
        ShowCurrentMarkSet();
    // With no description loaded the set's fields are disabled; DisableSetFields keeps the setup
    // buttons on only in mode 1.
    if (CurrentSetDescription.isEmpty())
        DisableSetFields();

    // Mode 1 is a new set, 5 an undelete, 3, 4 and 6 a side panel, and any other the current set
    // page, which sets mode 2.
    switch (MarkSetEditMode) {
    case 1:
        // The loaded set is remembered in PreviousMarkSet and the short code cleared before the
        // new-set step.
        PreviousMarkSet = CurrentMarkSet;
        CurrentSetShortCode.clear();
        ShowNewMarkSetStep();
        break;
    case 5:
        // Only while a deleted set can be brought back; otherwise the buttons alone are shown.
        if (cmdUNXMSet->isEnabled()) {
            PreviousMarkSet = CurrentMarkSet;
            CurrentSetShortCode.clear();
            ShowNewMarkSetStep();
        }
        break;
    case 3:
    case 4:
    case 6:
        // A mode whose panel cannot show falls back to the current set page.
        if (!ShowModePanel(MarkSetEditMode))
            ShowCurrentMarkSetPage();
        break;
    default:
        ShowCurrentMarkSetPage();
        break;
    }
}

bool frmMarkSet::ShowModePanel(int16_t mode)
{
    // Names are attached to a loaded set only.
    if (mode == 3) {
        // m_loansActivation brackets the call, true only while the loans panel is shown from
        // activation.
        m_loansActivation = true;
        ShowLoanedItemsPanel();
        m_loansActivation = false;
        EnableLoanListPrintBoxes();
        return true;
    }
    // Mode 4 with no loaded set returns false, as does any mode not listed.
    if (mode == 4 && CurrentMarkSet >= 1) {
        ShowAttachPanel();
        return true;
    }
    if (mode == 6) {
        ICC_Start();
        return true;
    }
    return false;
}

void frmMarkSet::Form_QueryUnload(int &Cancel, int UnloadMode)
{
    // The window's close box leaves the page the way its own buttons do, so that nothing typed
    // is dropped or written over another set's file.
    if (UnloadMode != vb::vbFormControlMenu)
        return;
    // The close box is always cancelled here and the window leaves only through the routine chosen
    // below: a new class is cancelled first, then an open wizard, and otherwise Back runs only
    // once LeaveTypedField returns true.
    Cancel = 1;
    if (NewClassInProgress == 1)
        CancelNewClass();
    else if (p3dNSWiz->isVisible())
        cmdNSCancel_Click();
    else if (LeaveTypedField(this))
        cmdCSExit_Click();
}

// ------------------------------------------------------------------ panels and buttons

void frmMarkSet::ResetMarkSetPanels()
{
    // Hides every panel and shows the mode buttons enabled; the page shown next sets its own
    // state.
    for (vb::Panel3D *panel : {p3dCSubj, p3dTBook, p3dAttach, p3dNSWiz, p3dICC})
        panel->hide();
    for (QWidget *w : {static_cast<QWidget *>(cmdNewSubj), static_cast<QWidget *>(cmdTBook),
                       static_cast<QWidget *>(cmdAttach), static_cast<QWidget *>(cmdCurrSubj),
                       static_cast<QWidget *>(cmdCSExit), static_cast<QWidget *>(cmdICC)})
        w->show();
    cmdCurrSubj->setEnabled(true);
    for (vb::CommandButton *b : {cmdTBook, cmdAttach, cmdICC})
        b->setEnabled(true);
    // The set page's notes stay hidden until that page shows them.
    for (QWidget *w : {static_cast<QWidget *>(cmdPrintedForms), static_cast<QWidget *>(lblSetInfo2),
                       static_cast<QWidget *>(lblMode), static_cast<QWidget *>(lblTargetInfo)})
        w->hide();
    PlaceSetInfoLabels(false);
    // A class holds at most 100 mark sets.
    const bool room = MarkSetCount < MaxMarkSets;
    // Bold and enabled follow the room left: with MarkSetCount at MaxMarkSets, New Mark Set is
    // disabled.
    vb::SetFontBold(cmdNewSubj, room);
    cmdNewSubj->setEnabled(room);
    // Undelete brings a set back, so it needs room for one more set as well.
    const bool undelete = !DeletedMarkSets.isEmpty() && room;
    vb::SetFontBold(cmdUNXMSet, undelete);
    cmdUNXMSet->setEnabled(undelete);
}

void frmMarkSet::ShowCurrentMarkSetPage()
{
    // Mode 2 marks the current-set page.
    MarkSetEditMode = 2;
    p3dSetTitle->SetCaption(QStringLiteral("CURRENT MARK SET"));
    for (QWidget *w : {static_cast<QWidget *>(lblSampleCodes), static_cast<QWidget *>(lblSampleList),
                       static_cast<QWidget *>(lblSampleMax), static_cast<QWidget *>(txtNSCode),
                       static_cast<QWidget *>(txtCSDesc)})
        w->hide();
    cboSubjFiles->show();
    cboSubjDesc->show();
    // The names, loans and course-code buttons are bold and enabled here; DisableSetFields below
    // turns Attach and Loaned Items off again when no set is loaded.
    for (vb::CommandButton *button : {cmdTBook, cmdAttach, cmdICC}) {
        vb::SetFontBold(button, true);
        button->setEnabled(true);
    }
    vb::SetFontBold(cmdCurrSubj, false);
    cmdCurrSubj->setEnabled(false);
    cmdCSExit->setEnabled(true);
    if (!CurrentSetDescription.isEmpty())
        EnableSetFields();
    else
        DisableSetFields();
    lblSetInfo2->SetCaption(
        QStringLiteral("Load a Mark Set by selecting from the SHORT CODE or DESCRIPTION drop-down lists."));
    // The hint shows only when there is more than one set to choose from.
    lblSetInfo2->setVisible(MarkSetCount > 1);
    lblMode->SetCaption(QStringLiteral(
        "Modal or 'Most Consistent' results are calculated and displayed whenever that format is selected in any "
        "report. Mode may become the default format through 'Analysis / Reporting' in the Setup Menu."));
    lblMode->show();
    lblTargetInfo->SetCaption(QStringLiteral(
        "'Target' indicates a category's portion of the overall result in this Mark Set. Target values are used "
        "only if the Weighting Method is 'Category'."));
    lblTargetInfo->show();
    p3dCSubj->show();
}

void frmMarkSet::EnableSetFields()
{
    // Enables the set's fields and the setup buttons; the code combo is left as it is.
    for (QWidget *w : {static_cast<QWidget *>(txtCSDesc), static_cast<QWidget *>(cboSubjDesc),
                       static_cast<QWidget *>(txtFullCode), static_cast<QWidget *>(cboBlock),
                       static_cast<QWidget *>(txtSubjDay), static_cast<QWidget *>(txtSubjPeriod),
                       static_cast<QWidget *>(txtSubjRoom), static_cast<QWidget *>(lstCSCat)})
        w->setEnabled(true);
    for (QWidget *w : {static_cast<QWidget *>(txtCatName), static_cast<QWidget *>(txtCatVal),
                       static_cast<QWidget *>(lstMstrCat)})
        w->setEnabled(true);
    EnableSetupButtons(true);
}

void frmMarkSet::DisableSetFields()
{
    // Attach and Loaned Items are disabled along with the fields.
    for (QWidget *w : {static_cast<QWidget *>(txtFullCode), static_cast<QWidget *>(cboBlock),
                       static_cast<QWidget *>(txtCatName), static_cast<QWidget *>(txtCatVal),
                       static_cast<QWidget *>(lstCSCat), static_cast<QWidget *>(lstMstrCat),
                       static_cast<QWidget *>(txtSubjDay), static_cast<QWidget *>(txtSubjPeriod),
                       static_cast<QWidget *>(txtSubjRoom), static_cast<QWidget *>(cmdAttach),
                       static_cast<QWidget *>(cmdTBook)})
        w->setEnabled(false);
    lblSFDflt->hide();
    cmdSFDflt->hide();
    // With no set loaded there is no setup to save or to change; the new-set page has one.
    if (MarkSetEditMode != 1)
        EnableSetupButtons(false);
}

// Every handler that changes data turns Back into Save.
void frmMarkSet::MarkChanged()
{
    // Checking the caption first leaves it alone once it already reads Save.
    if (cmdCSExit->Caption() != QLatin1String("&Save"))
        cmdCSExit->SetCaption(QStringLiteral("&Save"));
}

int16_t frmMarkSet::SaveChangedClassData()
{
    // ReplyCode is cleared so that a code left by an earlier call is not taken for a failure.
    ReplyCode = 0;
    imgUpdate->show();
    imgUpdate->raise();
    // The notice is repainted and events processed so that it is drawn before the writes start.
    imgUpdate->repaint();
    vb::DoEvents();
    // Each routine reports its own failure; a failure here is a file whose change is still due
    // afterwards. "Nothing to write" from the mark file is no failure.
    int16_t result = 0;
    // Only the first failure is kept, as that routine's ReplyCode when non-zero, else 1; e.g. a
    // failed class save that leaves ReplyCode 0 gives 1.
    auto note = [&result](bool failed) {
        if (failed && result == 0)
            result = ReplyCode != 0 ? ReplyCode : int16_t(1);
    };
    if (ClassChanged > 0) {
        SaveClassFile();
        // A class file still marked changed after saving counts as failed.
        note(ClassChanged > 0);
    }
    if (LoansChanged > 0) {
        // Lists that could not be written stay changed, so that nothing reads the file over them.
        if (SaveLoanedItems())
            LoansChanged = 0;
        note(LoansChanged > 0);
    }
    if (MarkSetChanged > 0) {
        SaveMarkFile();
        // After the mark file a ReplyCode of 6 means nothing to write, so only other non-zero
        // codes fail.
        note(ReplyCode != 0 && ReplyCode != 6);
    }
    if (ProgramConfigChanged > 0) {
        SaveProgramConfig();
        note(ProgramConfigChanged > 0);
    }
    // The user settings are saved on every call, changed or not.
    SaveUserConfig();
    note(UserConfigChanged > 0);
    // The notice goes once the files are written, so that it never stands over a page that is
    // being edited again.
    imgUpdate->hide();
    // ReplyCode ends as the first failure or 0, so callers can read the outcome from either.
    ReplyCode = result;
    return result;
}

// ------------------------------------------------------------------ general buttons

void frmMarkSet::cmdCSExit_Click()
{
    // With a set loaded, the targets are checked and every changed file saved; without one only
    // the loan lists can be written.
    if (!CurrentSetShortCode.isEmpty()) {
        CheckTargets();
        SaveChangedClassData();
    } else if (LoansChanged > 0 && SaveLoanedItems()) {
        // The lists belong to the class: they are written also while no set is loaded.
        LoansChanged = 0;
    }
    // Course codes are saved on their own flag whether or not a set is loaded.
    if (ICCChanged > 0)
        SaveCourseCodes();
    LeaveWindow();
}

void frmMarkSet::LeaveWindow()
{
    Hide();
    // The main window is shown again only when ScreenCode is 15.
    if (ScreenCode == 15)
        ShowMainWindow();
}

void frmMarkSet::ShowMainWindow()
{
    // Nothing happens when no main window is found.
    if (vb::Form *main = vb::FindForm(QStringLiteral("frmMain")))
        main->Show();
}

void frmMarkSet::cmdCurrSubj_Click()
{
    // Resetting first hides whichever panel was open before the set page shows.
    ResetMarkSetPanels();
    ShowCurrentMarkSetPage();
}

void frmMarkSet::cmdPrintedForms_Click() { ShowWindowNamed(QStringLiteral("frmPrintClass")); }

// The manual opens with the desktop's handler; there is no task number, so ShellTaskId only says
// whether it was handed over.
void frmMarkSet::cmdUsingMS_Click() { ShellTaskId = OpenManualDocument(MarkSetsManual) ? 1 : 0; }

// Help opens the manual at the mark-set window's section.
void frmMarkSet::cmdMSetHelp_Click() { vb::ShowHelpFor(this); }

} // namespace QZ07_98
