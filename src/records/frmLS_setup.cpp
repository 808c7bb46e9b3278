// The learning-skills window's setup page: the two schemes, the heading, the counts, the skill
// and level boxes, the setup check and the scheme files.
#include "records/frmLS.h"

#include "core/shared_values.h"
#include "core/skill_schemes.h"
#include "core/user_config.h"
#include "core/validation.h"
#include "core/save_errors.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/runtime.h"
#include "platform/vberror.h"

#include <QApplication>
#include <QStyle>

namespace QZ07_98 {

namespace {

// Yellow marks an empty box and white a filled one; red marks what LS_Check or the heading's
// colouring turns down.
const int SetupYellow = vb::RGB(255, 255, 128);
const int SetupWhite = vb::RGB(255, 255, 255);
const int Red = vb::RGB(255, 0, 0);
// The save dialog asks before overwriting and needs an existing folder; the open dialog needs an
// existing file.
constexpr int SchemeSaveFlags = vb::cdlOFNOverwritePrompt | vb::cdlOFNHideReadOnly | vb::cdlOFNPathMustExist;
constexpr int SchemeOpenFlags = vb::cdlOFNHideReadOnly | vb::cdlOFNFileMustExist;

// Only a changed text raises the box's Change, so a box painted red by the check keeps its colour
// when the page is rebuilt with the same text.
void SetBoxText(vb::TextBox *box, const QString &text)
{
    if (box->Text() != text)
        box->SetText(text);
}

// Every box of the page selects its text on entry, and Enter moves on as Tab does.
void MakeField(vb::TextBox *box)
{
    vb::EnterMovesToNextField(box);
    QObject::connect(vb::On(box), &vb::ControlEvents::GotFocus, box, [box] {
        box->SetSelStart(0);
        box->SetSelLength(int(box->Text().size()));
    });
}

vb::Label *PageLabel(QWidget *page, const char *name, const char *text, int left, int top, int width)
{
    // Every page label is 255 high; only position and width vary.
    auto *l = new vb::Label(page, QString::fromLatin1(name), QString::fromUtf8(text));
    vb::Move(l, left, top, width, 255);
    return l;
}

} // namespace

// Slot g's controls sit 450 × g below slot 0's; each title box chooses its slot on entry, stores
// its text on leaving and recolours on every change.
void frmLS::BuildSetupPage()
{
    QWidget *page = pnlLS(3);
    for (int g = 0; g <= 1; ++g) {
        auto *o = optLS_Scheme.Add(g, new vb::OptionButton(page, QString()));
        vb::Move(o, 240, 495 + g * 450, 300, 330);
        connect(o, &vb::OptionButton::Click, this, [this, g] { optLS_Scheme_Click(g); });
        auto *t = txtLS_SchemeTitle.Add(g, new vb::TextBox(page, QString()));
        // Titles are kept to 20 characters, skill names to 30, level codes to 1 and descriptions
        // to 20.
        t->SetMaxLength(20);
        vb::Move(t, 555, 480 + g * 450, 2700, 345);
        MakeField(t);
        connect(vb::On(t), &vb::ControlEvents::GotFocus, this, [this, g] { txtLS_SchemeTitle_GotFocus(g); });
        // Leaving a title box stores it as that slot's entry 0 of SkillNames.
        connect(vb::On(t), &vb::ControlEvents::LostFocus, this, [this, g] { TakeTitle(g); });
        connect(t, &vb::TextBox::Change, this, [this, t] { ColourBox(t); });
    }
    lblLS_Heading = PageLabel(page, "lblLS_Heading", "Heading:", 240, 1560, 1300);
    // The heading list takes typed text as well as picks, so both Change and Click recolour it.
    cboLS_Heading = new vb::ComboBox(page, QStringLiteral("cboLS_Heading"), 0);
    vb::Move(cboLS_Heading, 1560, 1500, 1695, 345);
    vb::EnterMovesToNextField(cboLS_Heading);
    connect(cboLS_Heading, &vb::ComboBox::Change, this, [this] { ColourHeading(); });
    connect(cboLS_Heading, &vb::ComboBox::Click, this, [this] { ColourHeading(); });
    // Leaving it validates and stores the heading through TakeHeading.
    connect(vb::On(cboLS_Heading), &vb::ControlEvents::LostFocus, this, [this] { TakeHeading(); });
    lblLS_Setup = PageLabel(page, "lblLS_Setup", "Number of Items:", 240, 2100, 1560);
    cboLS_Setup = new vb::ComboBox(page, QStringLiteral("cboLS_Setup"), 2);
    vb::Move(cboLS_Setup, 1860, 2040, 900, 345);
    connect(cboLS_Setup, &vb::ComboBox::Click, this, &frmLS::cboLS_Setup_Click);

    imgWarning = new vb::Image(page, QStringLiteral("imgWarning"));
    imgWarning->SetPicture(QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(24, 24));
    vb::Move(imgWarning, 240, 2880, 480, 480);
    lblWarning = new vb::Label(page, QStringLiteral("lblWarning"),
                               QStringLiteral("Data already entered may no longer match changes made here."));
    lblWarning->setWordWrap(true);
    vb::Move(lblWarning, 780, 2880, 2475, 720);

    lblLS_List = PageLabel(page, "lblLS_List", "List:", 3600, 240, 1000);
    // Skill boxes 1 to 12 stand 420 apart from 480; LS_Setup_LoadSkills shows only as many as the
    // count.
    for (int k = 1; k <= 12; ++k) {
        auto *t = txtLS_SchemeSkill.Add(k, new vb::TextBox(page, QString()));
        t->SetMaxLength(30);
        vb::Move(t, 3600, 480 + (k - 1) * 420, 3840, 345);
        MakeField(t);
        connect(vb::On(t), &vb::ControlEvents::LostFocus, this, [this, k] { TakeSkill(k); });
        connect(t, &vb::TextBox::Change, this, [this, t] { ColourBox(t); });
    }

    lblLS_Levels = PageLabel(page, "lblLS_Levels", "Number of Levels:", 7800, 300, 1500);
    cboLS_Levels = new vb::ComboBox(page, QStringLiteral("cboLS_Levels"), 2);
    vb::Move(cboLS_Levels, 9360, 240, 900, 345);
    connect(cboLS_Levels, &vb::ComboBox::Click, this, &frmLS::cboLS_Levels_Click);
    lblLS_CodeDesc = PageLabel(page, "lblLS_CodeDesc", "Code and Description", 7800, 840, 3000);
    // Level rows 1 to 6 pair a one-letter code box with a description box.
    for (int k = 1; k <= 6; ++k) {
        auto *c = txtLS_LevelCode.Add(k, new vb::TextBox(page, QString()));
        c->SetMaxLength(1);
        vb::Move(c, 7800, 1080 + (k - 1) * 420, 540, 345);
        MakeField(c);
        connect(vb::On(c), &vb::ControlEvents::LostFocus, this, [this, k] { TakeCode(k); });
        connect(c, &vb::TextBox::Change, this, [this, c] { ColourBox(c); });
        auto *d = txtLS_LevelDesc.Add(k, new vb::TextBox(page, QString()));
        d->SetMaxLength(20);
        vb::Move(d, 8400, 1080 + (k - 1) * 420, 3000, 345);
        MakeField(d);
        connect(vb::On(d), &vb::ControlEvents::LostFocus, this, [this, k] { TakeDescription(k); });
        connect(d, &vb::TextBox::Change, this, [this, d] { ColourBox(d); });
    }
    cmdLS_SaveScheme = new vb::CommandButton(page, QStringLiteral("cmdLS_SaveScheme"), QStringLiteral("Save a Scheme"));
    vb::Move(cmdLS_SaveScheme, 7800, 3780, 1740, 450);
    connect(cmdLS_SaveScheme, &vb::CommandButton::Click, this, &frmLS::cmdLS_SaveScheme_Click);
    cmdLS_LoadScheme = new vb::CommandButton(page, QStringLiteral("cmdLS_LoadScheme"), QStringLiteral("Load a Scheme"));
    vb::Move(cmdLS_LoadScheme, 9660, 3780, 1740, 450);
    connect(cmdLS_LoadScheme, &vb::CommandButton::Click, this, &frmLS::cmdLS_LoadScheme_Click);
}

// ------------------------------------------------------------------ building the page

void frmLS::LS_Setup()
{
    // The active slot's title is bold, SetupCheckPending is set to 1, and the count lists move to
    // the stored counts.
    const int g = ActiveSkillGroup;
    vb::SetFontBold(txtLS_SchemeTitle(g), true);
    vb::SetFontBold(txtLS_SchemeTitle(1 - g), false);
    SetupCheckPending = 1;
    // List index is count − 1: 8 skills select entry 7, and the Click handlers that follow find
    // the same count and record no change.
    cboLS_Setup->SetListIndex(SkillCounts[g] - 1);
    cboLS_Levels->SetListIndex(SkillLevelCounts[g] - 1);
}

void frmLS::LS_Setup_LoadSkills()
{
    const int g = ActiveSkillGroup;
    for (int k = 1; k <= 12; ++k) {
        vb::TextBox *box = txtLS_SchemeSkill(k);
        // Boxes past the count are hidden and their names erased from the table, so lowering the
        // count and raising it again brings those boxes back empty; with a count of 8, names 9 to
        // 12 are cleared.
        if (k <= SkillCounts[g]) {
            SetBoxText(box, SkillNames[g * 13 + k]);
            box->show();
        } else {
            SkillNames[g * 13 + k].clear();
            SetBoxText(box, QString());
            box->hide();
        }
    }
}

void frmLS::LS_Setup_LoadLevels()
{
    const int g = ActiveSkillGroup;
    for (int k = 1; k <= 6; ++k) {
        vb::TextBox *code = txtLS_LevelCode(k);
        vb::TextBox *desc = txtLS_LevelDesc(k);
        // Levels past the count lose both code and description in the table before the boxes are
        // filled.
        if (k > SkillLevelCounts[g]) {
            SkillLevelCodes[g * 14 + k].clear();
            SkillLevelCodes[g * 14 + 7 + k].clear();
        }
        SetBoxText(code, SkillLevelCodes[g * 14 + k]);
        SetBoxText(desc, SkillLevelCodes[g * 14 + 7 + k]);
        code->setVisible(k <= SkillLevelCounts[g]);
        desc->setVisible(k <= SkillLevelCounts[g]);
    }
}

// LS_Setup sets the bold title and the count lists before the skill and level boxes are reloaded
// from the tables.
void frmLS::RebuildSetup()
{
    LS_Setup();
    LS_Setup_LoadSkills();
    LS_Setup_LoadLevels();
}

// Runs on every Change of a setup box, so a box painted red by LS_Check turns yellow or white as
// soon as its text changes.
void frmLS::ColourBox(vb::TextBox *box) { vb::SetBackColor(box, box->Text().isEmpty() ? SetupYellow : SetupWhite); }

// An empty heading turns red at once, not yellow, as LS_Check also would paint it.
void frmLS::ColourHeading() { vb::SetBackColor(cboLS_Heading, cboLS_Heading->Text().isEmpty() ? Red : SetupWhite); }

// ------------------------------------------------------------------ the scheme in use and counts

void frmLS::optLS_Scheme_Click(int index)
{
    // Switching to the other slot counts as a change; a click on the slot already in use only
    // rebuilds the page.
    if (m_building)
        return;
    if (ActiveSkillGroup != index)
        Changed();
    ActiveSkillGroup = int16_t(index);
    RebuildSetup();
}

void frmLS::txtLS_SchemeTitle_GotFocus(int index)
{
    if (m_building)
        return;
    // Entering a title box first makes its slot the active one, then selects the text.
    if (!optLS_Scheme(index)->Value())
        optLS_Scheme(index)->SetValue(true); // its Click rebuilds the page for that slot
    vb::TextBox *box = txtLS_SchemeTitle(index);
    box->SetSelStart(0);
    box->SetSelLength(int(box->Text().size()));
}

void frmLS::cboLS_Setup_Click()
{
    if (m_building || cboLS_Setup->ListIndex() < 0)
        return;
    // List entry i means i + 1 skills; entry 7 gives 8.
    const int16_t n = int16_t(cboLS_Setup->ListIndex() + 1);
    if (SkillCounts[ActiveSkillGroup] != n)
        Changed();
    SkillCounts[ActiveSkillGroup] = n;
    // Reloading hides and clears the boxes past the new count.
    LS_Setup_LoadSkills();
}

void frmLS::cboLS_Levels_Click()
{
    if (m_building || cboLS_Levels->ListIndex() < 0)
        return;
    const int16_t n = int16_t(cboLS_Levels->ListIndex() + 1);
    if (SkillLevelCounts[ActiveSkillGroup] != n)
        Changed();
    // Reloading hides and clears the level rows past the new count.
    SkillLevelCounts[ActiveSkillGroup] = n;
    LS_Setup_LoadLevels();
}

// ------------------------------------------------------------------ taking the fields

void frmLS::KeepFocus(QWidget *box) { vb::SetFocus(box); }

void frmLS::TakeHeading()
{
    // The window closing takes the focus too: nothing is left to correct then.
    if (!isVisible())
        return;
    // An empty heading is refused and the focus goes back to the box.
    QString text = vb::Trim(cboLS_Heading->Text());
    if (text.isEmpty()) {
        KeepFocus(cboLS_Heading);
        return;
    }
    // A non-zero ReplyCode after ValidateTextLine also keeps the focus in the box.
    ValidateTextLine(text, 0, 0, QString(), 0);
    if (ReplyCode != 0) {
        KeepFocus(cboLS_Heading);
        return;
    }
    // The 15-character limit is checked on the trimmed text, before proper-casing.
    if (text.size() > 15) {
        vb::MsgBox(QStringLiteral("A Heading may not be longer than 15 characters."), vb::vbCritical,
                   QStringLiteral("HEADING IS TOO LONG"));
        KeepFocus(cboLS_Heading);
        return;
    }
    // ProperCaseName leaves its result in WorkText, which becomes the heading and is written back
    // to the box.
    ProperCaseName(text, 1, 0);
    if (SkillsTitle != WorkText)
        Changed();
    SkillsTitle = WorkText;
    cboLS_Heading->SetText(SkillsTitle);
}

void frmLS::TakeTitle(int slot)
{
    // As with the heading, nothing is taken once the window is hidden; an empty title is stored,
    // and LS_Check marks it red later.
    if (!isVisible())
        return;
    vb::TextBox *box = txtLS_SchemeTitle(slot);
    QString text = vb::Trim(box->Text());
    ValidateTextLine(text, 0, 0, QString(), 0);
    if (ReplyCode != 0) {
        KeepFocus(box);
        return;
    }
    // The title is kept at SkillNames[slot × 13], the slot's entry 0.
    if (SkillNames[slot * 13] != text)
        Changed();
    SkillNames[slot * 13] = text;
}

void frmLS::TakeSkill(int k)
{
    // No visibility check and no kept focus here: rejected text leaves the stored name as it was,
    // and an empty name is stored for LS_Check to catch.
    QString text = vb::Trim(txtLS_SchemeSkill(k)->Text());
    ValidateTextLine(text, 0, 0, QString(), 0);
    if (ReplyCode != 0)
        return;
    if (SkillNames[ActiveSkillGroup * 13 + k] != text)
        Changed();
    SkillNames[ActiveSkillGroup * 13 + k] = text;
}

void frmLS::TakeCode(int k)
{
    vb::TextBox *box = txtLS_LevelCode(k);
    // Codes are upper-cased before storing, and the box shows the upper-case form: "b" becomes
    // "B".
    QString text = vb::UCase(vb::Trim(box->Text()));
    if (text.isEmpty())
        return; // the code in force stays
    ValidateTextLine(text, 0, 0, QString(), 0);
    if (ReplyCode != 0)
        return;
    if (SkillLevelCodes[ActiveSkillGroup * 14 + k] != text)
        Changed();
    SkillLevelCodes[ActiveSkillGroup * 14 + k] = text;
    SetBoxText(box, text);
}

void frmLS::TakeDescription(int k)
{
    QString text = vb::Trim(txtLS_LevelDesc(k)->Text());
    if (text.isEmpty())
        return; // the description in force stays
    ValidateTextLine(text, 0, 0, QString(), 0);
    if (ReplyCode != 0)
        return;
    const int g = ActiveSkillGroup;
    if (SkillLevelCodes[g * 14 + 7 + k] != text)
        Changed();
    SkillLevelCodes[g * 14 + 7 + k] = text;
    // With no code yet, the description's first letter becomes the code: "excellent" gives "E".
    if (txtLS_LevelCode(k)->Text().isEmpty()) {
        SkillLevelCodes[g * 14 + k] = vb::UCase(text.left(1));
        SetBoxText(txtLS_LevelCode(k), SkillLevelCodes[g * 14 + k]);
    }
}

// ------------------------------------------------------------------ the check

void frmLS::LS_Check()
{
    // ReplyCode starts at 0 and ends at 1 if anything required is empty, for the caller to read;
    // Changed is called on every run.
    ReplyCode = 0;
    Changed();
    const int g = ActiveSkillGroup;
    // The heading is checked from the box's text, the rest from the active slot's tables; both
    // slot titles are checked.
    if (cboLS_Heading->Text().isEmpty()) {
        vb::SetBackColor(cboLS_Heading, Red);
        ReplyCode = 1;
    }
    for (int k = 1; k <= SkillCounts[g]; ++k)
        if (SkillNames[g * 13 + k].isEmpty()) {
            vb::SetBackColor(txtLS_SchemeSkill(k), Red);
            ReplyCode = 1;
        }
    for (int k = 1; k <= SkillLevelCounts[g]; ++k) {
        if (SkillLevelCodes[g * 14 + k].isEmpty()) {
            vb::SetBackColor(txtLS_LevelCode(k), Red);
            ReplyCode = 1;
        }
        if (SkillLevelCodes[g * 14 + 7 + k].isEmpty()) {
            vb::SetBackColor(txtLS_LevelDesc(k), Red);
            ReplyCode = 1;
        }
    }
    for (int slot = 0; slot <= 1; ++slot)
        if (SkillNames[slot * 13].isEmpty()) {
            vb::SetBackColor(txtLS_SchemeTitle(slot), Red);
            ReplyCode = 1;
        }
    // Each failing box is already red; one message covers them all.
    if (ReplyCode == 1) {
        vb::MsgBox(QStringLiteral("Some items are missing required text - see the boxes with a red background.") +
                       QStringLiteral("\n\n") + QStringLiteral("Please enter the missing information"),
                   vb::vbCritical, QStringLiteral("SETUP ERRORS"));
        ReplyCode = 1;
    }
}

// ------------------------------------------------------------------ scheme files

void frmLS::cmdLS_SaveScheme_Click()
{
    const int g = ActiveSkillGroup;
    const QString title = SkillNames[g * 13];
    // CancelError makes a cancelled dialog throw vb::VbError, which is caught here as doing
    // nothing.
    CMDialog1->CancelError = true;
    CMDialog1->DialogTitle = QStringLiteral("Save '") + title + QStringLiteral("' Descriptions and Levels");
    CMDialog1->Filter = QStringLiteral("Schemes (*.lss)|*.lss");
    CMDialog1->DefaultExt = QStringLiteral("lss");
    // The title comes from the teacher's typing: the proposed name is cleaned of separators.
    CMDialog1->FileName = vb::CleanNamePart(title) + QStringLiteral(".lss");
    CMDialog1->Flags = SchemeSaveFlags;
    try {
        CMDialog1->ShowSave();
    } catch (const vb::VbError &) {
        return;
    }
    const QString path = CMDialog1->FileName;
    try {
        // The active slot's scheme is written as a whole; a failure is reported with the file said
        // to be unchanged.
        WriteSkillScheme(vb::NormalPath(path), SchemeOfSlot(g));
    } catch (const vb::VbError &e) {
        ShowSaveError(QStringLiteral("Unexpected Error while trying to Save: ") + QStringLiteral("\n\n") +
                          vb::ShownPath(path),
                      path, SaveLeft::FileUnchanged, QStringLiteral("LEARNING SKILLS SAVE ERROR: ") + e.description());
    }
}

void frmLS::cmdLS_LoadScheme_Click()
{
    const int g = ActiveSkillGroup;
    CMDialog1->CancelError = true;
    CMDialog1->DialogTitle =
        QStringLiteral("Replace '") + SkillNames[g * 13] + QStringLiteral("' Descriptions and Levels");
    CMDialog1->Filter = QStringLiteral("Schemes (*.lss)|*.lss");
    CMDialog1->DefaultExt = QStringLiteral("lss");
    // No file name is proposed for opening.
    CMDialog1->FileName.clear();
    CMDialog1->Flags = SchemeOpenFlags;
    try {
        CMDialog1->ShowOpen();
    } catch (const vb::VbError &) {
        return;
    }
    const QString path = CMDialog1->FileName;
    // The whole file is read before the slot changes: a short file or counts outside the tables
    // leave the scheme in use as it was.
    SkillScheme scheme;
    try {
        scheme = ReadSkillScheme(vb::NormalPath(path));
    } catch (const vb::VbError &e) {
        vb::MsgBox(QStringLiteral("The scheme file") + QStringLiteral("\n\n") + vb::ShownPath(path) +
                       QStringLiteral("\n\n") + QStringLiteral("could not be read. The scheme in use was not changed."),
                   vb::vbCritical, QStringLiteral("LEARNING SKILLS LOAD ERROR: ") + e.description());
        return;
    }
    // The read scheme replaces the active slot, its title box is refreshed, and RebuildSetup
    // reloads the counts and boxes from the tables.
    PutSchemeInSlot(scheme, g);
    SetBoxText(txtLS_SchemeTitle(g), SkillNames[g * 13]);
    Changed();
    RebuildSetup();
}

} // namespace QZ07_98
