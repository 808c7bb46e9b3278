// The class list editor's description panel: the four lines that describe the class (School,
// Heading, Teacher, School Phone), the teacher's defaults for new classes, and whether
// attendance and the seating plan are kept in one file for all mark sets.
#include "classes/frmCLEdit.h"

#include "core/class_tables.h"
#include "core/program_config.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/validation.h"
#include "core/window_codes.h"
#include "core/line_break.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"

namespace QZ07_98 {

namespace {

// Light yellow marks an empty description box; txtCHead_Change and ShowDescriptionPanel turn it
// back to white once the box has text, and a box refused in txtCHead_LostFocus is painted red
// instead.
constexpr int EmptyHeadingYellow = vb::RGB(255, 255, 128);

// Indexed like the control arrays, 1 to 4, so slot 0 is not read; txtCHead_LostFocus cuts the
// final colon off a caption to name the field in its error message.
const char *const kHeadCaptions[5] = {nullptr, "School:", "Heading:", "Teacher:", "School Phone:"};

// The class value shown in description field i.
QString &ClassValue(int i)
{
    // Returns a reference, so txtCHead_LostFocus can assign through it when it copies the accepted
    // box texts back into the class values; any index outside 1 to 3 lands on the phone.
    switch (i) {
    case 1: return SchoolName;
    case 2: return ClassHeading;
    case 3: return ClassTeacher;
    default: return SchoolPhone;
    }
}

void SetHelpTopic(QWidget *w, int topic) { w->setProperty("HelpContextID", topic); }

} // namespace

void frmCLEdit::BuildDescriptionPanel()
{
    using vb::Move;
    vb::Panel3D *panel = pnlClass(2);
    p3dHeading = new vb::Panel3D(panel, QStringLiteral("p3dHeading"));
    vb::SetFontBold(p3dHeading, true);
    for (int i = 1; i <= 4; ++i) {
        // Rows are 600 apart from 1200 down: box 1 sits at 1200 and box 4 at 3000, each label 45
        // lower so its text lines up with its box.
        const int top = 600 + i * 600;
        auto *label = lblCHead.Add(i, new vb::Label(panel, QString(), QString::fromLatin1(kHeadCaptions[i])));
        Move(label, 360, top + 45, 1800, 285);
        label->SetAlignment(1);
        auto *box = txtCHead.Add(i, new vb::TextBox(panel, QString()));
        Move(box, 2280, top, 6000, 360);
        vb::EnterMovesToNextField(box);
        // Each lambda captures its own i, so the shared handlers know which of the four boxes
        // raised the event.
        connect(box, &vb::TextBox::Change, this, [this, i] { txtCHead_Change(i); });
        connect(vb::On(box), &vb::ControlEvents::Click, this, [this, i] { txtCHead_Click(i); });
        connect(vb::On(box), &vb::ControlEvents::GotFocus, box, [box] { box->selectAll(); });
        connect(vb::On(box), &vb::ControlEvents::LostFocus, this, [this, i] { txtCHead_LostFocus(i); });
    }
    cmdSaveDflt = new vb::CommandButton(panel, QStringLiteral("cmdSaveDflt"), QStringLiteral("Save As &Default"));
    Move(cmdSaveDflt, 2280, 3720, 2400, 420);
    connect(cmdSaveDflt, &vb::CommandButton::Click, this, [this] { cmdSaveDflt_Click(); });
    imgDS_User = new vb::Image(panel, QStringLiteral("imgDS_User"));
    // The picture is borrowed from imgCL_DSave; the image is shown only while cmdSaveDflt_Click is
    // saving.
    imgDS_User->SetPicture(imgCL_DSave->Picture());
    Move(imgDS_User, 4860, 3690, 1800, 480);
    imgDS_User->hide();

    auto frame = [panel](const char *name, const char *caption, int left) {
        auto *f = new vb::Frame(panel, QString::fromLatin1(name), QString::fromLatin1(caption));
        Move(f, left, 4560, 4080, 1320);
        return f;
    };
    // In both frames index 0 is separate files and index 1 is one file; LoadDescriptionPanel and
    // StoreDescriptionDefaults rely on index 1 meaning one file.
    auto options = [](vb::Frame *f, vb::ControlArray<vb::OptionButton> &array) {
        array.Add(0, new vb::OptionButton(f, QString(), QStringLiteral("Keep separate files for EACH Mark Set")));
        array.Add(1, new vb::OptionButton(f, QString(), QStringLiteral("Keep one file for ALL Mark Sets.")));
        Move(array(0), 240, 420, 3720, 330);
        Move(array(1), 240, 840, 3720, 330);
    };
    fraAttend = frame("fraAttend", "Attendance", 360);
    options(fraAttend, optAttend);
    fraSeatPlan = frame("fraSeatPlan", "Seating", 4680);
    options(fraSeatPlan, optSeatPlan);
    for (int i = 0; i <= 1; ++i) {
        // A mouse release only records that an option was picked by hand; the option values
        // themselves are read elsewhere.
        connect(vb::On(optAttend(i)), &vb::ControlEvents::MouseUp, this, [this] { AttendanceOptionClicked = 1; });
        connect(vb::On(optSeatPlan(i)), &vb::ControlEvents::MouseUp, this, [this] { SeatingOptionClicked = 1; });
    }
}

// Part of every activation: the panel shows the class as it is.
void frmCLEdit::LoadDescriptionPanel()
{
    p3dHeading->SetCaption(ClassHeading);
    for (int i = 1; i <= 4; ++i) {
        txtCHead(i)->SetText(ClassValue(i));
        // The tag keeps the text as loaded; txtCHead_LostFocus compares against it, so an
        // unchanged box is neither recased nor marks the class changed.
        vb::SetTag(txtCHead(i), txtCHead(i)->Text());
    }
    imgDS_User->hide();
    // Any value but 1 selects the separate-files option.
    optAttend(OneAttendanceFile == 1 ? 1 : 0)->SetValue(true);
    optSeatPlan(OneSeatingPlan == 1 ? 1 : 0)->SetValue(true);
}

void frmCLEdit::ShowDescriptionPanel()
{
    for (int i = 1; i <= 4; ++i) {
        // The help topic depends on whether a new class is being set up.
        SetHelpTopic(txtCHead(i), NewClassInProgress == 1 ? 510 : 50);
        vb::SetBackColor(txtCHead(i), txtCHead(i)->Text().isEmpty() ? EmptyHeadingYellow : vb::vbWhite);
    }
    RefreshWizardNext2();
    pnlClass(2)->show();
    pnlClass(2)->raise();
    if (txtCHead(2)->isVisible())
        vb::SetFocus(txtCHead(2));
}

void frmCLEdit::txtCHead_Change(int Index)
{
    RefreshWizardNext2();
    vb::SetBackColor(txtCHead(Index), txtCHead(Index)->Text().isEmpty() ? EmptyHeadingYellow : vb::vbWhite);
}

void frmCLEdit::txtCHead_Click(int Index)
{
    (void)Index;
    // Only a new student whose edits have not yet been entered blocks the click;
    // txtKidData_LostFocus raises that count while a new student is typed.
    if (PendingNewStudentEdits <= 0)
        return;
    vb::MsgBox(QStringLiteral("You must ENTER or CLEAR the new student you have just entered before editing any "
                              "other data."),
               vb::vbExclamation, QStringLiteral("SAVE NEW STUDENT DATA"));
    if (cmdNewKidAdd->isVisible())
        vb::SetFocus(cmdNewKidAdd);
}

void frmCLEdit::txtCHead_LostFocus(int Index)
{
    if (m_holdingFocus)
        return;
    vb::TextBox *box = txtCHead(Index);
    QString text = vb::Trim(box->Text());
    // During new-class setup an empty box passes without a message, and the next test then returns
    // before anything is stored.
    if (text.isEmpty() && NewClassInProgress != 1) {
        const QString caption = lblCHead(Index)->Caption();
        // The caption without its last character, so "School Phone:" gives "The [School Phone]
        // field must not be left empty!".
        vb::MsgBox(QStringLiteral("The [") + caption.left(caption.size() - 1) +
                       QStringLiteral("] field must not be left empty!") + LF + LF +
                       QStringLiteral("Please enter valid data."),
                   vb::vbCritical, QStringLiteral("EMPTY FIELD ERROR"));
        vb::SetBackColor(box, vb::vbRed);
        HoldFocus(box);
        return;
    }
    if (text.isEmpty() || text == vb::TagOf(box))
        return;
    // Only styles 1 and 2 pass through; any other stored value, say 5, becomes 0.
    const int16_t style = HeadingLetterStyles[Index] == 1 || HeadingLetterStyles[Index] == 2
                              ? HeadingLetterStyles[Index]
                              : int16_t(0);
    // ProperCaseName leaves its result in WorkText; its last argument is 1 only for the Teacher
    // box.
    ProperCaseName(text, style, Index == 3 ? 1 : 0);
    text = WorkText;
    // Both checks answer in ReplyCode; anything but 0 keeps focus on the box and stores nothing.
    if (Index == 4)
        ValidateChars(text, PhoneChars, 1);
    else
        ValidateTextLine(text, 0, 0, QString(), 0);
    if (ReplyCode != 0) {
        HoldFocus(box);
        return;
    }
    box->SetText(text);
    vb::SetTag(box, text);
    // All four class values are refreshed from the tags, which hold each box's last accepted text,
    // not just the edited one.
    for (int i = 1; i <= 4; ++i)
        ClassValue(i) = vb::TagOf(txtCHead(i));
    // A new heading appears in the panel title, in the main window's title panel when that form
    // and panel are found, and in this window's caption as the program title, " - CLASS - " and
    // the heading.
    if (Index == 2) {
        p3dHeading->SetCaption(ClassHeading);
        if (vb::Form *main = vb::FindForm(QStringLiteral("frmMain"))) {
            if (auto *title = main->findChild<vb::Panel3D *>(QStringLiteral("pnlCTitle")))
                title->SetCaption(QStringLiteral(" ") + ClassHeading);
        }
        SetCaption(ProgramTitle + QStringLiteral(" - CLASS - ") + ClassHeading);
    }
    MarkClassChanged();
}

void frmCLEdit::cmdSaveDflt_Click()
{
    // The flag is set even when FirstRunState stops the save.
    UserConfigChanged = 1;
    if (FirstRunState != 0)
        return;
    imgDS_User->show();
    // DoEvents lets the image paint before the save starts.
    vb::DoEvents();
    StoreDescriptionDefaults();
    SaveUserConfig();
    imgDS_User->hide();
}

void frmCLEdit::StoreDescriptionDefaults()
{
    // An empty class value leaves the earlier default in place.
    if (!ClassTeacher.isEmpty())
        DefaultTeacherName = ClassTeacher;
    if (!SchoolName.isEmpty())
        DefaultSchoolName = SchoolName;
    if (!SchoolPhone.isEmpty())
        DefaultSchoolPhone = SchoolPhone;
    OneAttendanceFileDefault = optAttend(1)->Value() ? 1 : 0;
    OneSeatingPlan = optSeatPlan(1)->Value() ? 1 : 0;
}

} // namespace QZ07_98
