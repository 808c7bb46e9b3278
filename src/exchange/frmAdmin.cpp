// The transfer window's frame and choices: the transfer panel, the opening, the captions, the
// mark-set, term, category and comment choices, the course-code source, the teacher ID and the
// course boxes with their colours, the check of the required fields, and Back.
#include "exchange/frmAdmin.h"
#include "exchange/markset_choice.h"

#include "core/class_tables.h"
#include "core/comment_files.h"
#include "core/comment_tables.h"
#include "core/course_codes.h"
#include "core/line_break.h"
#include "core/markset_tables.h"
#include "core/program_config.h"
#include "core/save_errors.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/validation.h"
#include "core/window_codes.h"
#include "ui/control_helpers.h"
#include "ui/option_groups.h"
#include "platform/help.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/runtime.h"
#include "platform/vberror.h"

#include <QApplication>
#include <QStyle>
#include <QTimer>

namespace QZ07_98 {

namespace {

// The only choice shown in the term and category lists while the combined mark sets are chosen.
const QString All = QStringLiteral("[ALL]");
// White marks a filled box, light yellow an empty one, and red an empty box found by the export
// check.
const int White = vb::RGB(255, 255, 255);
const int LightYellow = vb::RGB(255, 255, 128);
const int Red = vb::RGB(255, 0, 0);
// Index i stands for i × 0.5 credits. The index is what the direct-codes file stores, so
// DefaultCreditIndex 2 selects "1.0" and the eleven entries cover indexes 0 to 10.
const char *const CreditValues[] = {"0", "0.5", "1.0", "1.5", "2.0", "2.5", "3.0", "3.5", "4.0", "4.5", "5.0"};

} // namespace

// The alignment is handed to SetAlignment; the headings placed to the left of boxes pass 1.
vb::Label *frmAdmin::AddLabel(QWidget *parent, const QString &name, int left, int top, int width, int height,
                              int alignment)
{
    auto *l = new vb::Label(parent, name);
    vb::Move(l, left, top, width, height);
    l->SetAlignment(alignment);
    return l;
}

vb::ComboBox *frmAdmin::AddCombo(QWidget *parent, const QString &name, int left, int top, int width)
{
    // Every list is created with style 2 and the same 315 height as the text boxes, so they line
    // up in a row.
    auto *c = new vb::ComboBox(parent, name, 2);
    vb::Move(c, left, top, width, 315);
    return c;
}

vb::TextBox *frmAdmin::AddTextBox(QWidget *parent, const QString &name, int left, int top, int width)
{
    auto *t = new vb::TextBox(parent, name);
    vb::Move(t, left, top, width, 315);
    // Enter in any box made here moves the focus on to the next field.
    vb::EnterMovesToNextField(t);
    // After a click Qt places the cursor once the focus has come: select after that.
    QObject::connect(vb::On(t), &vb::ControlEvents::GotFocus, t,
                     [t] { QTimer::singleShot(0, t, [t] { t->selectAll(); }); });
    return t;
}

frmAdmin::frmAdmin() : vb::Form(QStringLiteral("frmAdmin"))
{
    vb::SetHelpPlace(this, QStringLiteral("exchange.html"), QStringLiteral("transfer"));
    // Both panels are built at construction; Form_Load and ShowPanel switch which one is visible.
    BuildTransferPanel();
    BuildRulesPanel();

    // The save image is created hidden and nothing in this file shows it.
    imgSave = new vb::Image(this, QStringLiteral("imgSave"));
    imgSave->SetPicture(QApplication::style()->standardIcon(QStyle::SP_DialogSaveButton).pixmap(32, 32));
    vb::Move(imgSave, 10380, 6780, 480, 480);
    imgSave->hide();
    cmdSave = new vb::CommandButton(this, QStringLiteral("cmdSave"));
    vb::Move(cmdSave, 9480, 7380, 2280, 495);
    connect(cmdSave, &vb::CommandButton::Click, this, &frmAdmin::cmdSave_Click);
    cmdExportBack = new vb::CommandButton(this, QStringLiteral("cmdExportBack"));
    vb::Move(cmdExportBack, 9480, 7980, 2280, 495);
    connect(cmdExportBack, &vb::CommandButton::Click, this, &frmAdmin::cmdExportBack_Click);
    CD_JYRT = new vb::CommonDialog(this, QStringLiteral("CD_JYRT"));
}

void frmAdmin::BuildTransferPanel()
{
    pnlTransfer = new vb::Panel3D(this, QStringLiteral("pnlTransfer"));
    pnlTransfer->SetAlignment(0);
    vb::Move(pnlTransfer, 120, 120, 9135, 8355);
    BuildDataFrame();
    BuildCourseFrame();

    fraTeacherID = new vb::Frame(pnlTransfer, QStringLiteral("fraTeacherID"));
    vb::Move(fraTeacherID, 240, 6960, 8655, 1200);
    txtTeacherID = AddTextBox(fraTeacherID, QStringLiteral("txtTeacherID"), 240, 480, 1500);
    lblTIDHelp = AddLabel(fraTeacherID, QStringLiteral("lblTIDHelp"), 1980, 510, 6480);
    // The ID is checked only when the box is left, but its colour follows every change of text.
    connect(vb::On(txtTeacherID), &vb::ControlEvents::LostFocus, this, &frmAdmin::txtTeacherID_LostFocus);
    connect(txtTeacherID, &vb::TextBox::Change, this, [this] { ShowBoxColour(txtTeacherID); });
}

void frmAdmin::BuildDataFrame()
{
    fraGetData = new vb::Frame(pnlTransfer, QStringLiteral("fraGetData"));
    vb::Move(fraGetData, 240, 480, 8655, 2520);
    QWidget *f = fraGetData;
    lblDataHelp = AddLabel(f, QStringLiteral("lblDataHelp"), 5160, 360, 3300, 1800);
    lblMkSet = AddLabel(f, QStringLiteral("lblMkSet"), 180, 420, 1500, 255, 1);
    cboMkSet = AddCombo(f, QStringLiteral("cboMkSet"), 1800, 390, 3000);
    lblBlock = AddLabel(f, QStringLiteral("lblBlock"), 180, 900, 1500, 255, 1);
    cboTerm = AddCombo(f, QStringLiteral("cboTerm"), 1800, 870, 3000);
    lblCat = AddLabel(f, QStringLiteral("lblCat"), 180, 1380, 1500, 255, 1);
    cboCat = AddCombo(f, QStringLiteral("cboCat"), 1800, 1350, 3000);
    lblComment = AddLabel(f, QStringLiteral("lblComment"), 180, 1860, 1500, 255, 1);
    cboComments = AddCombo(f, QStringLiteral("cboComments"), 1800, 1830, 3000);
    connect(cboMkSet, &vb::ComboBox::Click, this, &frmAdmin::cboMkSet_Click);
    connect(cboTerm, &vb::ComboBox::Click, this, &frmAdmin::cboTerm_Click);
    connect(cboCat, &vb::ComboBox::Click, this, &frmAdmin::cboCat_Click);
}

void frmAdmin::BuildCourseFrame()
{
    fraCourse = new vb::Frame(pnlTransfer, QStringLiteral("fraCourse"));
    vb::Move(fraCourse, 240, 3120, 8655, 3720);
    QWidget *f = fraCourse;
    // The two option buttons share one holder, so switching one on switches the other off. Index 0
    // is direct entry and index 1 the master codes, placed 600 apart.
    QWidget *holder = NewOptionHolder(f, QStringLiteral("fraCCode"), 180, 330, 2700, 1200);
    for (int i = 0; i <= 1; ++i) {
        auto *o = optCCode.Add(i, new vb::OptionButton(holder, QString()));
        vb::Move(o, 0, i * 600, 2700, 300);
        // toggled fires for both the button turned off and the one turned on; only the one turned
        // on acts. Setting a button in code also fires it, which m_filling blocks.
        connect(o, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                optCCode_MouseUp(i);
        });
    }
    lblDirect = AddLabel(f, QStringLiteral("lblDirect"), 3000, 330, 5460, 480);
    lblMaster = AddLabel(f, QStringLiteral("lblMaster"), 3000, 930, 5460, 480);

    lblCourse = AddLabel(f, QStringLiteral("lblCourse"), 180, 1740, 840, 255, 1);
    txtCourse = AddTextBox(f, QStringLiteral("txtCourse"), 1080, 1710, 1500);
    lblSection = AddLabel(f, QStringLiteral("lblSection"), 2640, 1740, 840, 255, 1);
    txtSection = AddTextBox(f, QStringLiteral("txtSection"), 3540, 1710, 900);
    lblGrade = AddLabel(f, QStringLiteral("lblGrade"), 4500, 1740, 720, 255, 1);
    txtGrade = AddTextBox(f, QStringLiteral("txtGrade"), 5280, 1710, 720);
    lblCredit = AddLabel(f, QStringLiteral("lblCredit"), 6120, 1740, 1200, 255, 1);
    cboCreditValue = AddCombo(f, QStringLiteral("cboCreditValue"), 7380, 1710, 1080);
    for (vb::TextBox *box : {txtCourse, txtSection, txtGrade}) {
        // Each lambda captures its own box, so one handler serves all three code boxes.
        connect(vb::On(box), &vb::ControlEvents::LostFocus, this, [this, box] { CodeBox_LostFocus(box); });
        connect(box, &vb::TextBox::Change, this, [this, box] { ShowBoxColour(box); });
    }

    lblMCC_Heading = AddLabel(f, QStringLiteral("lblMCC_Heading"), 180, 2340, 1260, 255, 1);
    lblMasterCC = AddLabel(f, QStringLiteral("lblMasterCC"), 1560, 2340, 4320);
    vb::SetFontBold(lblMasterCC, true);
    cmdRules = new vb::CommandButton(f, QStringLiteral("cmdRules"));
    vb::Move(cmdRules, 6120, 2250, 2340, 435);
    connect(cmdRules, &vb::CommandButton::Click, this, &frmAdmin::cmdRules_Click);
    lblCourseHelp = AddLabel(f, QStringLiteral("lblCourseHelp"), 180, 2880, 8280, 600);
}

void frmAdmin::Form_Load()
{
    SetFixedSizeTwips(12000, 9000);
    ShowPanel(false);

    // The folder keeps its case; a trailing separator goes. An empty one stays empty until a
    // file is saved: the data folder is proposed meanwhile.
    AdminFolder = vb::Trim(AdminFolder);
    // Example: "C:\Admin\\" becomes "C:\Admin". The size > 1 test keeps a lone "\" or "/".
    while (AdminFolder.size() > 1 && (AdminFolder.endsWith(u'\\') || AdminFolder.endsWith(u'/')))
        AdminFolder.chop(1);

    // m_filling stops the handlers from acting while the code itself sets lists and option
    // buttons.
    m_filling = true;
    cboCreditValue->Clear();
    for (const char *credit : CreditValues)
        cboCreditValue->AddItem(QString::fromLatin1(credit));
    // The default credit is set before the file is read, so it stays when there is no direct-codes
    // file.
    cboCreditValue->SetListIndex(DirectCodes::DefaultCreditIndex);

    // Any stored value other than 0 or 1 falls back to the master codes.
    if (CourseCodeSource != 0 && CourseCodeSource != 1)
        CourseCodeSource = 1;
    SelectOption(optCCode, CourseCodeSource);
    ShowStoredRules();

    for (vb::TextBox *box : {txtCourse, txtSection, txtGrade})
        box->SetText(QString());
    // The file is read only for direct entry. Under master codes the boxes are filled later by
    // Setup_CC, through cboMkSet_Click.
    if (CourseCodeSource == 0)
        dl_DirectCodes();
    txtTeacherID->SetText(AdminTeacherId);
    // The colours are set once every box has its text, since the Change handlers may have run
    // earlier against a still empty box.
    for (vb::TextBox *box : {txtTeacherID, txtCourse, txtSection, txtGrade})
        ShowBoxColour(box);
    m_filling = false;

    LoadCommentIndex(SetFileBase);
    // SpeakEnglish_Admin rebuilds cboMkSet, so it must come before the index is selected below.
    SpeakEnglish_Admin();

    // Remembered so that Back and the close box can return to the set that was open.
    OpeningMarkSet = CurrentMarkSet;
    m_shownMarkSet = CurrentMarkSet;
    m_filling = true;
    // Index 0 is "Combined Mark Sets", so set n sits at index n. Example: CurrentMarkSet 5 with
    // three entries is clamped to 2.
    cboMkSet->SetListIndex(std::clamp<int>(CurrentMarkSet, 0, cboMkSet->ListCount() - 1));
    m_filling = false;
    // Called once by hand after m_filling is cleared, so the chosen set's lists and codes are
    // filled exactly once.
    cboMkSet_Click();
    // With a single set there is nothing to choose, so the list stays on the set that was open.
    cboMkSet->setEnabled(MarkSetCount > 1);
}

void frmAdmin::Form_QueryUnload(int &Cancel, int UnloadMode)
{
    // The close box leaves as Back does, so that the opening mark set is restored.
    CloseBoxLeavesAs(this, Cancel, UnloadMode, [this] { cmdExportBack_Click(); });
}

void frmAdmin::SpeakEnglish_Admin()
{
    SetCaption(ProgramTitle + QStringLiteral(" - TRANSFER to ") + vb::UCase(ProductName) + QStringLiteral(" ADMIN  - ") +
               ClassHeading);
    pnlTransfer->SetCaption(QStringLiteral(" TRANSFER TO OSTREL EDITION"));
    cmdSave->SetCaption(QStringLiteral("E&xport"));
    cmdExportBack->SetCaption(QStringLiteral("< &Back"));
    fraTeacherID->setTitle(QStringLiteral("Teacher Identification Code"));
    lblTIDHelp->SetCaption(QStringLiteral("Please enter your Teacher ID Code - 3 letters + 3 numbers."));
    fraGetData->setTitle(QStringLiteral("Select Data from ... "));
    lblDataHelp->SetCaption(QStringLiteral("Data will be drawn from this Mark Set or, if Combined is selected, from "
                                           "several Sets. All calculation parameters are the ones established in "
                                           "Tessolin."));
    lblMkSet->SetCaption(QStringLiteral("Mark Set:"));
    lblBlock->SetCaption(BlockHeading + QStringLiteral(":"));
    lblCat->SetCaption((CategoryWord != 0 ? QStringLiteral("Strand") : QStringLiteral("Category")) +
                       QStringLiteral(":"));
    lblComment->SetCaption(QStringLiteral("Comment File:"));
    fraCourse->setTitle(QStringLiteral("Course and Section"));
    optCCode(0)->setText(QStringLiteral("&Direct Entry"));
    optCCode(1)->setText(QStringLiteral("Use &Master/Individual Codes"));
    lblDirect->SetCaption(QStringLiteral("Enter the Course Code, section and grade directly. These will be used for "
                                         "all students."));
    lblMaster->SetCaption(QStringLiteral("This option uses the Master and Individual codes from the selected Mark "
                                         "Set. These may be edited through that menu on the Main Form."));
    lblCourse->SetCaption(QStringLiteral("Course:"));
    lblSection->SetCaption(QStringLiteral("Section:"));
    lblGrade->SetCaption(QStringLiteral("Grade:"));
    lblCredit->SetCaption(QStringLiteral("Credit Value:"));
    lblMCC_Heading->SetCaption(QStringLiteral("Master Code:"));
    lblCourseHelp->SetCaption(QStringLiteral("The Master and Individual codes will be interpreted as shown in the "
                                             "Course, Section and Grade boxes above."));
    cmdRules->SetCaption(QStringLiteral("Setup the 'Rules'"));
    SetRuleCaptions();

    m_filling = true;
    cboMkSet->Clear();
    cboMkSet->AddItem(QStringLiteral("Combined Mark Sets"));
    // Names come from row 2 of MarkSetTable; the count is also capped at MaxMarkSets.
    for (int set = 1; set <= MarkSetCount && set <= MaxMarkSets; ++set)
        cboMkSet->AddItem(MarkSetTable[2 * MarkSetStride + set]);
    m_filling = false;
}

void frmAdmin::ShowPanel(bool rules)
{
    // While the rules panel shows, export is disabled so that it cannot run from that panel.
    pnlRules->setVisible(rules);
    pnlTransfer->setVisible(!rules);
    cmdSave->setEnabled(!rules);
}

// No selection (-1) is treated as 0, the combined mark sets.
int frmAdmin::ChosenSource() const { return std::max(0, cboMkSet->ListIndex()); }

// ---- the data choices

void frmAdmin::cboMkSet_Click()
{
    if (m_filling)
        return;
    const int k = cboMkSet->ListIndex();
    if (k < 0)
        return;
    // When ChooseMarkSet refuses, the list goes back to the set still shown. m_filling keeps that
    // change from re-entering this handler.
    if (!ChooseMarkSet(k)) {
        m_filling = true;
        cboMkSet->SetListIndex(m_shownMarkSet);
        m_filling = false;
        return;
    }
    m_shownMarkSet = k;

    if (k == 0) {
        // The combined sets take their comments from the shared base, while term and category are
        // fixed to [ALL] and disabled.
        LoadCommentIndex(AllSetsFileBase);
        m_filling = true;
        for (vb::ComboBox *list : {cboTerm, cboCat}) {
            list->Clear();
            list->AddItem(All);
            list->SetListIndex(0);
            list->setEnabled(false);
        }
        m_filling = false;
    } else {
        cboTerm->setEnabled(true);
        cboCat->setEnabled(true);
        // Filling the terms does not run their handler while m_filling is set elsewhere, so
        // cboTerm_Click is called explicitly to fill the categories.
        FillTermList(cboTerm);
        cboTerm_Click();
    }
    // Both branches load a comment index before this, so the comment list matches the chosen data.
    FillCommentList(cboComments);
    // The master code depends on the chosen set, so the code boxes are refreshed on every change
    // of set.
    Setup_CC();
}

void frmAdmin::cboTerm_Click()
{
    if (m_filling)
        return;
    // The chosen term is stored first, because the category list is filled from it.
    SelectedTerm = cboTerm->Text();
    FillCategoryList(cboCat, SelectedTerm);
    cboCat_Click();
}

void frmAdmin::cboCat_Click()
{
    if (!m_filling)
        SelectedCategory = cboCat->Text();
}

// ---- the source of the codes

void frmAdmin::optCCode_MouseUp(int index)
{
    if (m_filling)
        return;
    // The choice goes straight into the shared CourseCodeSource before the boxes are refreshed.
    CourseCodeSource = int16_t(index);
    Setup_CC();
}

void frmAdmin::SplitCourseCode(const QString &code)
{
    // The name is qualified to call the free function instead of this member of the same name.
    const CourseCodeParts parts = QZ07_98::SplitCourseCode(code);
    CourseText = parts.course;
    SectionText = parts.section;
    GradeText = parts.grade;
}

void frmAdmin::Setup_CC()
{
    // Under master codes the boxes only show the parts and are disabled. Their refusals are
    // cleared because a disabled box cannot be corrected; direct entry keeps whatever the boxes
    // hold.
    if (CourseCodeSource == 1) {
        // The codes of the chosen data: set 0 holds those of the combined mark sets.
        const QString &master = FilledMasterCourseCode(ChosenSource());
        SplitCourseCode(master);
        lblMasterCC->SetCaption(master);
        lblCourseHelp->show();
        txtCourse->SetText(CourseText);
        txtSection->SetText(SectionText);
        txtGrade->SetText(GradeText);
        for (vb::TextBox *box : {txtCourse, txtSection, txtGrade}) {
            SetRefused(box, false);
            box->setEnabled(false);
        }
    } else {
        lblMasterCC->SetCaption(QStringLiteral("Enter Course, Section & Grade above."));
        lblCourseHelp->hide();
        for (vb::TextBox *box : {txtCourse, txtSection, txtGrade})
            box->setEnabled(true);
    }
}

void frmAdmin::ds_DirectCodes()
{
    DirectCodes codes;
    codes.parts = {txtCourse->Text(), txtSection->Text(), txtGrade->Text()};
    // No selection (-1) is stored as index 0.
    codes.creditIndex = int16_t(std::max(0, cboCreditValue->ListIndex()));
    try {
        WriteDirectCodes(ClassFolderPath, codes);
    } catch (const vb::VbError &e) {
        // The export went out with these codes, but the window would offer the earlier ones next time.
        const QString path = vb::JoinPath(ClassFolderPath, DirectCodesFileName);
        // WriteDirectCodes leaves the disk file as it was when it fails, so the error is reported
        // as FileUnchanged.
        ShowSaveError(QStringLiteral("Unexpected Error while trying to save: ") + LF + LF + vb::ShownPath(path) + LF +
                          LF + QStringLiteral("The error code is: ") + e.description(),
                      path, SaveLeft::FileUnchanged, QStringLiteral("DIRECT CODES SAVE ERROR: ") + e.description());
    }
}

void frmAdmin::dl_DirectCodes()
{
    DirectCodes codes;
    // With no readable file the boxes stay empty and the credit keeps its default.
    if (!ReadDirectCodes(ClassFolderPath, codes))
        return;
    CourseText = codes.parts.course;
    SectionText = codes.parts.section;
    GradeText = codes.parts.grade;
    txtCourse->SetText(CourseText);
    txtSection->SetText(SectionText);
    txtGrade->SetText(GradeText);
    cboCreditValue->SetListIndex(codes.creditIndex);
}

// ---- the boxes

void frmAdmin::ShowBoxColour(vb::TextBox *box) { vb::SetBackColor(box, box->Text().isEmpty() ? LightYellow : White); }

void frmAdmin::SetRefused(vb::TextBox *box, bool refused)
{
    // Bit i stands for box i: 0 teacher ID, 1 course, 2 section, 3 grade. A box not in this list
    // changes no bit.
    const vb::TextBox *boxes[] = {txtTeacherID, txtCourse, txtSection, txtGrade};
    for (unsigned i = 0; i < std::size(boxes); ++i) {
        if (boxes[i] != box)
            continue;
        if (refused)
            m_refusedBoxes |= 1u << i;
        else
            m_refusedBoxes &= ~(1u << i);
    }
}

void frmAdmin::txtTeacherID_LostFocus()
{
    // The window closing takes the focus too: nothing is left to correct then.
    if (!isVisible())
        return;
    // Example: " abc123 " is checked as "ABC123". An empty box is never refused here; the export
    // check catches it.
    QString id = vb::UCase(vb::Trim(txtTeacherID->Text()));
    if (id.isEmpty()) {
        SetRefused(txtTeacherID, false);
        return;
    }
    const QString LF2 = QStringLiteral("\n\n");
    // ValidateChars leaves ReplyCode non-zero when it refuses a character, and that decides the
    // first refusal.
    ValidateChars(id, UpperCaseLetters + DigitChars, 1);
    bool refused = ReplyCode != 0;
    if (!refused && id.size() != 6) {
        vb::MsgBox(QStringLiteral("Teacher ID Codes must be 6 characters long.") + LF2 + QStringLiteral("Please re-enter."),
                   vb::vbCritical, QStringLiteral("Teacher ID ERROR"));
        refused = true;
    }
    if (!refused) {
        // Example: "AB1234" fails at index 2, where a letter is needed.
        for (int i = 0; i < 6; ++i) {
            const QChar c = id.at(i);
            const bool fits = i < 3 ? (c >= u'A' && c <= u'Z') : (c >= u'0' && c <= u'9');
            refused = refused || !fits;
        }
        if (refused)
            vb::MsgBox(QStringLiteral("Teacher ID Codes must be 3 letters followed by 3 numbers (e.g. ABC123).") + LF2 +
                           QStringLiteral("Please re-enter."),
                       vb::vbCritical, QStringLiteral("Teacher ID ERROR"));
    }
    SetRefused(txtTeacherID, refused);
    if (refused) {
        // ReplyCode is set to 1 and the focus is put back so that the teacher corrects the ID
        // before moving on.
        ReplyCode = 1;
        vb::SetFocus(txtTeacherID);
        return;
    }
    txtTeacherID->SetText(id);
    // Only an accepted ID is kept in the user configuration and saved.
    AdminTeacherId = id;
    SaveUserConfig();
}

void frmAdmin::CodeBox_LostFocus(vb::TextBox *box)
{
    // Disabled boxes hold the master-code parts and are not checked.
    if (!isVisible() || !box->isEnabled())
        return;
    QString text = vb::UCase(vb::Trim(box->Text()));
    if (text.isEmpty()) {
        SetRefused(box, false);
        return;
    }
    // ValidateTextLine reports a refusal through ReplyCode, which sets this box's refused bit.
    ValidateTextLine(text, 0, 0, QString(), 0);
    SetRefused(box, ReplyCode != 0);
    if (ReplyCode != 0) {
        vb::SetFocus(box);
        return;
    }
    // Only an accepted text is shown back in upper case.
    box->SetText(text);
}

void frmAdmin::CheckAdminFields()
{
    // Only this window's own refusals and empty boxes stop the export: a ReplyCode left behind
    // elsewhere in the program does not.
    bool missing = false;
    for (vb::TextBox *box : {txtTeacherID, txtCourse, txtSection, txtGrade}) {
        // An empty box turns red; its next change of text gives it back its usual colour through
        // ShowBoxColour.
        if (box->Text().isEmpty()) {
            missing = true;
            vb::SetBackColor(box, Red);
        }
    }
    if (missing)
        vb::MsgBox(QStringLiteral("Fields with red backgrounds must be complete before you can save a file."),
                   vb::vbCritical, QStringLiteral("MISSING FIELDS"));
    // Example: all four boxes filled but the course box refused still gives 1, and the export does
    // not go on.
    ReplyCode = missing || HasRefusedBox() ? 1 : 0;
}

// ---- leaving

void frmAdmin::cmdExportBack_Click()
{
    // When the loaded set's changes cannot be saved, the window stays open on the loaded set.
    if (!RestoreOpeningMarkSet(OpeningMarkSet))
        return;
    // The user configuration is saved only when changed, but the program configuration is saved
    // every time.
    if (UserConfigChanged > 0)
        SaveUserConfig();
    SaveProgramConfig();
    Hide();
    // Screen code 25 brings the main form back when this window is left.
    if (ScreenCode == 25) {
        if (vb::Form *main = vb::FindForm(QStringLiteral("frmMain")))
            main->Show();
    }
}

} // namespace QZ07_98
