// The pieces the student and combined web-page batches share: the naming frame, the folder
// question, the page names of a batch and the summary.
#include "evaluation/html_file_naming.h"
#include "ui/control_helpers.h"

#include "core/class_tables.h"
#include "core/course_codes.h"
#include "core/html_settings.h"
#include "core/html_text.h"
#include "core/program_config.h"
#include "core/save_errors.h"
#include "core/shared_values.h"
#include "core/validation.h"
#include "core/line_break.h"
#include "platform/application.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/runtime.h"
#include "platform/shell.h"
#include "platform/vberror.h"

#include <algorithm>

namespace QZ07_98 {

namespace {

// Characters a separator may not hold, besides those every text line refuses.
const QString SeparatorRefused = QStringLiteral("/\\:*?<>| ");

// The folder part of a path the dialog returned, up to and including its last separator; empty
// when the path has no separator after its first character.
QString FolderOf(const QString &path)
{
    // lastIndexOf gives -1 when a separator is absent, so the maximum picks the last separator of
    // either kind. For example, "D:\web\x.htm" cuts at 6 and keeps "D:\web\".
    const qsizetype cut = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return cut >= 1 ? path.left(cut + 1) : QString();
}

QString SampleName(const QString &course, int student)
{
    // The student is clamped into the record range before StudentNumbers is read.
    const int s = std::clamp(student, 0, StudentStride - 1);
    // MakeHtmlFileName leaves its result in the shared InputLine, which is read at once before any
    // other call can overwrite it.
    MakeHtmlFileName(HtmlSchoolId, course, StudentNumbers[s], HtmlFileSep1, HtmlFileSep2, HtmlFileNameOrder);
    return InputLine;
}

} // namespace

bool AcceptHtmlNamingField(vb::TextBox *box, HtmlNamingField field)
{
    // Blanks around the text are dropped before the check, so they never reach a setting or the
    // course box.
    QString text = vb::Trim(box->Text());
    const bool separator = field == HtmlNamingField::Separator1 || field == HtmlNamingField::Separator2;
    // Only the two separators also refuse "/\:*?<>| ". The other fields are checked with no extra
    // characters.
    ValidateTextLine(text, 0, 0, separator ? SeparatorRefused : QString(), 0);
    bool ok = ReplyCode == 0;
    // The empty-course check runs only after the validator has accepted the text, so a refused
    // course shows one message, not two.
    if (ok && field == HtmlNamingField::Course && text.isEmpty()) {
        vb::MsgBox(QStringLiteral("This field may not be blank."), vb::vbCritical, QStringLiteral("COURSE is REQUIRED"));
        ok = false;
    }
    if (!ok) {
        // Only the course box turns red. A refused school ID or separator just gets the focus
        // back.
        if (field == HtmlNamingField::Course)
            vb::SetBackColor(box, vb::RGB(255, 0, 0));
        RefocusLater(box);
        return false;
    }
    switch (field) {
    // The course is not stored in a setting here. The box only takes the trimmed text, while the
    // other three fields go into their HTML settings.
    case HtmlNamingField::Course: box->SetText(text); break;
    case HtmlNamingField::School: HtmlSchoolId = text; break;
    case HtmlNamingField::Separator1: HtmlFileSep1 = text; break;
    case HtmlNamingField::Separator2: HtmlFileSep2 = text; break;
    }
    // The configuration is marked changed for every accepted field, the course included, even when
    // nothing differs.
    ProgramConfigChanged = 1;
    return true;
}

void ColourHtmlCourseBox(vb::TextBox *box)
{
    vb::SetBackColor(box, box->Text().isEmpty() ? vb::RGB(255, 255, 128) : vb::RGB(255, 255, 255));
}

// ------------------------------------------------------------------ the naming frame

HtmlNamingFrame::HtmlNamingFrame(QWidget *parent, const QString &caption, int left, int top,
                                 std::function<int()> sampleStudent)
    : QObject(parent), m_sampleStudent(std::move(sampleStudent))
{
    // The frame is 5640 by 3840 twips. Every control below is placed in twips inside it.
    fraHTML_FileCode = NewFrame(parent, QStringLiteral("fraHTML_FileCode"), caption, left, top, 5640, 3840);
    QWidget *f = fraHTML_FileCode;
    chkHTML_IndividualCodes = NewCheck(f, QStringLiteral("chkHTML_IndividualCodes"),
                                       QStringLiteral("Use Individual Course Codes"), 240, 360, 3600, 255);
    // Each row of this table makes one caption, one text box and possibly a note. The box member
    // is a reference, so assigning it fills the frame's own pointer, such as txtHTML_School.
    const struct {
        const char *caption;
        vb::TextBox *&box;
        const char *name;
        int top;
        int width;
        bool mayBeBlank;
    } fields[] = {{"School ID:", txtHTML_School, "txtHTML_School", 780, 2400, true},
                  {"Course:", txtHTML_Course, "txtHTML_Course", 1200, 2400, false},
                  {"Separator 1:", txtHTML_File_Sep1, "txtHTML_File_Sep1", 1620, 600, true},
                  {"Separator 2:", txtHTML_File_Sep2, "txtHTML_File_Sep2", 2040, 600, false}};
    for (const auto &field : fields) {
        NewLabel(f, QString(), QString::fromLatin1(field.caption), 240, field.top + 30, 1200, 255)->SetAlignment(1);
        // Writing through the reference sets the frame member that the row names.
        field.box = new vb::TextBox(f, QString::fromLatin1(field.name));
        vb::Move(field.box, 1560, field.top, field.width, 285);
        // The "(may be blank)" note is placed 120 twips right of the box's end (1680 + width).
        // Only rows marked mayBeBlank get it.
        if (field.mayBeBlank)
            NewLabel(f, QString(), QStringLiteral("(may be blank)"), 1680 + field.width, field.top + 30, 1500, 255);
    }
    NewLabel(f, QStringLiteral("lblHTML_Order"), QStringLiteral("Order:"), 240, 2490, 1200, 255)->SetAlignment(1);
    cboHTML_FileNameOrder = new vb::ComboBox(f, QStringLiteral("cboHTML_FileNameOrder"), 2);
    vb::Move(cboHTML_FileNameOrder, 1560, 2460, 3840, 315);
    NewLabel(f, QString(), QStringLiteral("Example:"), 240, 3000, 1200, 255)->SetAlignment(1);
    lblHTML_FileNameExample =
        NewLabel(f, QStringLiteral("lblHTML_FileNameExample"), QString(), 1560, 3000, 3960, 255);
    // The example is in bold so the sample name stands out from the captions.
    vb::SetFontBold(lblHTML_FileNameExample, true);

    connect(cboHTML_FileNameOrder, &vb::ComboBox::Click, this, vb::Guarded([this] { OrderClick(); }));
    connect(chkHTML_IndividualCodes, &QAbstractButton::clicked, this,
            vb::Guarded([this] { IndividualCodesMouseUp(); }));
    connect(txtHTML_Course, &vb::TextBox::Change, this, vb::Guarded([this] { CourseChange(); }));
    // All four boxes get the same wiring: the whole text is selected on entry, Enter moves to the
    // next field, and leaving runs the field's check.
    const std::pair<vb::TextBox *, HtmlNamingField> checks[] = {{txtHTML_Course, HtmlNamingField::Course},
                                                                {txtHTML_School, HtmlNamingField::School},
                                                                {txtHTML_File_Sep1, HtmlNamingField::Separator1},
                                                                {txtHTML_File_Sep2, HtmlNamingField::Separator2}};
    for (const auto &[box, field] : checks) {
        // Selecting all on focus makes typing replace the old value.
        connect(vb::On(box), &vb::ControlEvents::GotFocus, box, [box] { box->selectAll(); });
        vb::EnterMovesToNextField(box);
        // Leaving a box runs FieldLeft, which checks the text and refreshes the example only when
        // it is accepted.
        connect(vb::On(box), &vb::ControlEvents::LostFocus, this,
                vb::Guarded([this, box, field] { FieldLeft(box, field); }));
    }
}

void HtmlNamingFrame::ShowExample()
{
    // The example uses the course box's current text, which may not have been accepted yet, and
    // the record that m_sampleStudent gives now.
    lblHTML_FileNameExample->SetCaption(SampleName(txtHTML_Course->Text(), m_sampleStudent()));
}

void HtmlNamingFrame::OrderClick()
{
    const int order = cboHTML_FileNameOrder->ListIndex();
    // ListIndex is -1 when nothing is selected. Only indexes 0..7, matching the eight orders, are
    // stored, and only when they differ from the current order.
    if (order >= 0 && order <= 7 && order != HtmlFileNameOrder) {
        HtmlFileNameOrder = int16_t(order);
        ProgramConfigChanged = 1;
    }
    ShowExample();
}

void HtmlNamingFrame::IndividualCodesMouseUp()
{
    // Only a value of exactly 1 turns individual codes on; any other value turns them off.
    HtmlUseIndividualCodes = chkHTML_IndividualCodes->Value() == 1 ? 1 : 0;
}

// This runs on every edit, so the colour follows the box as it is typed in.
void HtmlNamingFrame::CourseChange() { ColourHtmlCourseBox(txtHTML_Course); }

bool HtmlNamingFrame::FieldLeft(vb::TextBox *box, HtmlNamingField field)
{
    // A refused field returns before the example is redrawn, so the example keeps showing the last
    // accepted settings.
    if (!AcceptHtmlNamingField(box, field))
        return false;
    ShowExample();
    return true;
}

// ------------------------------------------------------------------ the folder and the batch

bool HtmlCourseGiven(vb::TextBox *course)
{
    if (!course->Text().isEmpty())
        return true;
    vb::MsgBox(QStringLiteral("Please enter a Course code."), vb::vbCritical, QStringLiteral("MISSING COURSE CODE"));
    // The red marks the empty box. ColourHtmlCourseBox changes it again on the next edit.
    vb::SetBackColor(course, vb::RGB(255, 0, 0));
    return false;
}

bool ChooseHtmlReportFolder(vb::CommonDialog *dialog, const QString &course, int student)
{
    // The sample name is built before any folder is put in front of it.
    QString sample = SampleName(course, student);
    // The dialog opens at the folder the pages were last saved in, else at the class folder.
    dialog->InitDir = HtmlSaveFolder(HtmlReportFolder);
    // A remembered folder is put in front of the sample only when it is not blank and exists. A
    // missing separator is added to HtmlReportFolder itself, so "D:/web" becomes "D:/web/" before
    // the sample is appended.
    if (!vb::Trim(HtmlReportFolder).isEmpty() && vb::FolderExists(vb::NormalPath(HtmlReportFolder))) {
        if (!HtmlReportFolder.endsWith(u'/') && !HtmlReportFolder.endsWith(u'\\'))
            HtmlReportFolder += QStringLiteral("/");
        sample = HtmlReportFolder + sample;
    }
    const QString title = QStringLiteral("Save HTML Student Reports");
    vb::MsgBox(QStringLiteral("The file name in the next dialog box is a sample. The actual name for each file is "
                              "constructed using the format you've selected. It is not affected by any edits made in "
                              "the 'File name' box.") +
                   LF + LF +
                   QStringLiteral("However, you may use this dialog box to select a new path (destination) to save "
                                  "the HTML Student Reports.") +
                   LF + LF +
                   QStringLiteral("NOTE: Characters which are not allowed in file names will be changed to a tilde "
                                  "(~) if they are used in a school name or course code. These characters are: "
                                  "/\\:*?<>|"),
               vb::vbInformation, title);

    dialog->FileName = sample;
    dialog->DialogTitle = title;
    dialog->DefaultExt = QStringLiteral("htm");
    dialog->Filter = QStringLiteral("HTML (*.htm)|*.htm");
    dialog->Flags = 2048;
    // With CancelError set, a cancel arrives as a VbError numbered errCancel, which is caught
    // below.
    dialog->CancelError = true;
    try {
        dialog->ShowSave();
    } catch (const vb::VbError &e) {
        if (e.number() == vb::errCancel)
            return false;
        // Any other trouble of the dialog leaves the name as it stands.
    }
    // Only the folder of the returned path is kept. The name typed in the dialog is dropped, as
    // the message before the dialog says.
    const QString folder = FolderOf(dialog->FileName);
    if (folder.isEmpty())
        return false;
    // FolderOf keeps the final separator, so the stored folder always ends in one.
    HtmlReportFolder = folder;
    ProgramConfigChanged = 1;
    return true;
}

QString HtmlCourseFor(bool individualCodes, const QString &master, const QString &own, const QString &box)
{
    // For example, with individual codes on, master "MTH" and no own code, the result is "MTH". An
    // own code "MTH1" gives "MTH1". With individual codes off or no master, the box's code is used
    // whatever the student has.
    if (!individualCodes || master.isEmpty())
        return box;
    return own.isEmpty() ? master : own;
}

QString HtmlBatchNames::Next(const QString &course, const QString &studentNumber)
{
    MakeHtmlFileName(HtmlSchoolId, course, studentNumber, HtmlFileSep1, HtmlFileSep2, HtmlFileNameOrder);
    QString name = InputLine;
    // Names are compared in lower case, so "A.htm" and "a.htm" count as the same page.
    if (m_given.contains(name.toLower())) {
        // ".htm" is taken off only when the name ends with it. The number then goes between the
        // stem and a new ".htm".
        const QString stem = name.endsWith(QLatin1String(".htm")) ? name.chopped(4) : name;
        int k = 2;
        auto numbered = [&stem](int n) { return stem + QStringLiteral("~") + QString::number(n) + QStringLiteral(".htm"); };
        // k climbs past every numbered name already given. So "x.htm" built three times gives
        // "x.htm", "x~2.htm" and "x~3.htm", and a taken "x~2.htm" pushes the next one to "~3".
        while (m_given.contains(numbered(k).toLower()))
            ++k;
        name = numbered(k);
        // Each renamed page is counted once, for the summary.
        ++m_renamed;
    }
    // The name is stored in lower case, so later calls compare in the same case.
    m_given.insert(name.toLower());
    return name;
}

void ShowHtmlBatchSummary(int count, int renamed)
{
    QString text = QStringLiteral("Done!") + LF + LF +
                   (count == 1 ? QStringLiteral("1 report has ") : QString::number(count) + QStringLiteral(" reports have ")) +
                   QStringLiteral("been saved to: ") + HtmlReportFolder;
    if (renamed > 0)
        text += LF + LF +
                (renamed == 1 ? QStringLiteral("1 file name was made unique with ~ and a number.")
                              : QString::number(renamed) + QStringLiteral(" file names were made unique with ~ and a number."));
    text += LF + LF + QStringLiteral("Do you want to view this folder?");
    // vbDefaultButton2 makes No the default answer, so pressing Enter does not open the folder.
    const int answer = vb::MsgBox(text, vb::vbInformation | vb::vbYesNo | vb::vbDefaultButton2,
                                  QStringLiteral("Save HTML REPORTS"));
    // The folder is opened only on Yes.
    if (answer == vb::vbYes)
        vb::OpenFolder(HtmlReportFolder);
}

MessageList StudentsAtPositions(const QList<int> &positions)
{
    MessageList students;
    for (int position : positions) {
        // The position is clamped to 0..MaxStudents before StudentOrder is read, and the record it
        // gives is clamped into 0..StudentStride-1.
        const int s = std::clamp<int>(StudentOrder[std::clamp(position, 0, MaxStudents)], 0, StudentStride - 1);
        students.add(QStringLiteral("     ") + StudentLastNames[s] + QStringLiteral(", ") + StudentFirstNames[s]);
    }
    return students;
}

bool RunHtmlBatch(const QList<int> &positions, int codeRow, bool individualCodes, const QString &box, QString &pageName,
                  const std::function<int(int position)> &select, const std::function<void(const QString &name)> &write)
{
    // Each mark set has a block of StudentStride course codes. Its first slot is the master code
    // and slot row + s holds student s's own code. For example, codeRow 2 starts the block at 2 ×
    // StudentStride.
    const int row = std::clamp(codeRow, 0, MaxMarkSets) * StudentStride;
    const QString master = CourseCodes[row];
    HtmlBatchNames names;
    int count = 0;
    // failing holds a name only while write runs. A non-empty value in the handler means the
    // exception came from the write of that page, not from naming.
    QString failing; // the page being written
    try {
        for (int position : positions) {
            // select makes the student current and gives the record, which is clamped before it
            // indexes CourseCodes and StudentNumbers.
            const int s = std::clamp(select(position), 0, StudentStride - 1);
            const QString course = HtmlCourseFor(individualCodes, master, CourseCodes[row + s], box);
            const QString name = names.Next(course, StudentNumbers[s]);
            // pageName is set from HtmlFileName before each write, so the writer can read it while
            // the page is written. The name passed to write is the one Next returned, which may
            // carry a "~k".
            pageName = HtmlFileName;
            failing = name;
            write(name);
            failing.clear();
            // count grows only after a finished write. Since positions are handled in order, count
            // is also the index of the first position not written.
            ++count;
        }
    } catch (const vb::VbError &e) {
        // pageName is cleared on failure as well as on success, so it never outlives the batch.
        pageName.clear();
        QString text = QStringLiteral("An unexpected error (") + e.description() + QStringLiteral(" - Code: ") +
                       QString::number(e.number()) + QStringLiteral(") occured. The HTML Reports cannot be completed.");
        // The page goes through the replacing writer: a page of its name from before is as it was.
        if (!failing.isEmpty())
            text = SaveErrorText(text, HtmlReportFolder + failing, SaveLeft::FileUnchanged);
        text += LF + LF +
                (count == 0 ? QStringLiteral("No report has been saved.")
                            : QString::number(count) + QStringLiteral(" of the ") + QString::number(positions.size()) +
                                  (count == 1 ? QStringLiteral(" reports has") : QStringLiteral(" reports have")) +
                                  QStringLiteral(" been saved to: ") + HtmlReportFolder) +
                LF + LF + QStringLiteral("The reports of these students were not saved:") + LF +
                StudentsAtPositions(positions.mid(count)).lines();
        vb::MsgBox(text, vb::vbCritical, QStringLiteral("HTML SAVE ERROR"));
        return false;
    }
    pageName.clear();
    ShowHtmlBatchSummary(count, names.Renamed());
    return true;
}

} // namespace QZ07_98
