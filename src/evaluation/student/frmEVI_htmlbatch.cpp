// Saving the student reports as web pages: the "File Naming" frame of the HTML tab with its
// checked fields and live example, the walk over the chosen range of students, and the command
// that asks for the folder, writes one page per student under a name built from the school ID,
// the course code and the student number, and offers to open the folder.
#include "evaluation/student/frmEVI.h"
#include "evaluation/frmEVC_parts.h"
#include "evaluation/html_file_naming.h"

#include "core/calc/calc_results.h"
#include "core/class_tables.h"
#include "core/course_codes.h"
#include "core/html_settings.h"
#include "core/markset_tables.h"
#include "core/program_config.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/validation.h"
#include "core/window_codes.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"
#include "platform/shell.h"
#include "platform/vberror.h"

#include <QSet>
#include <cmath>

namespace QZ07_98 {

using namespace evc;

namespace {

const QString LF = QStringLiteral("\n");
// The folder part of a path the dialog returned, up to and including its last separator; empty
// when the path has no separator after its first character.
QString FolderOf(const QString &path)
{
    const qsizetype cut = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return cut >= 1 ? path.left(cut + 1) : QString();
}

} // namespace

// ------------------------------------------------------------------ the "File Naming" frame

void frmEVI::BuildHtmlFileNaming(QWidget *page)
{
    fraHTML_FileCode = new vb::Frame(page, QStringLiteral("fraHTML_FileCode"), QStringLiteral("File Naming"));
    vb::Move(fraHTML_FileCode, 240, 360, 5640, 3840);
    QWidget *f = fraHTML_FileCode;
    chkHTML_IndividualCodes =
        NewCheck(f, "chkHTML_IndividualCodes", QStringLiteral("Use Individual Course Codes"), 240, 360, 3600, 255);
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
        NewLabel(f, "", QString::fromLatin1(field.caption), 240, field.top + 30, 1200, 255)->SetAlignment(1);
        field.box = new vb::TextBox(f, QString::fromLatin1(field.name));
        vb::Move(field.box, 1560, field.top, field.width, 285);
        if (field.mayBeBlank)
            NewLabel(f, "", QStringLiteral("(may be blank)"), 1680 + field.width, field.top + 30, 1500, 255);
    }
    NewLabel(f, "lblHTML_Order", QStringLiteral("Order:"), 240, 2490, 1200, 255)->SetAlignment(1);
    cboHTML_FileNameOrder = new vb::ComboBox(f, QStringLiteral("cboHTML_FileNameOrder"), 2);
    vb::Move(cboHTML_FileNameOrder, 1560, 2460, 3840, 315);
    NewLabel(f, "", QStringLiteral("Example:"), 240, 3000, 1200, 255)->SetAlignment(1);
    lblHTML_FileNameExample = NewLabel(f, "lblHTML_FileNameExample", QString(), 1560, 3000, 3960, 255);
    vb::SetFontBold(lblHTML_FileNameExample, true);

    // The status line of the delivery batches, where the printing line stands.
    lblEVIEmail = NewLabel(tabEVIPrint->parentWidget(), "lblEVIEmail", QString(), 240, 120, 7095, 255);
    CMDialog1 = new vb::CommonDialog(this, QStringLiteral("CMDialog1"));

    connect(cmdHTML_EVI, &QAbstractButton::clicked, this, vb::Guarded([this] { cmdHTML_EVI_Click(); }));
    connect(cboHTML_FileNameOrder, &vb::ComboBox::Click, this, vb::Guarded([this] { cboHTML_FileNameOrder_Click(); }));
    connect(chkHTML_IndividualCodes, &QAbstractButton::clicked, this,
            vb::Guarded([this] { chkHTML_IndividualCodes_MouseUp(); }));
    connect(txtHTML_Course, &vb::TextBox::Change, this, vb::Guarded([this] { txtHTML_Course_Change(); }));
    const QList<std::pair<vb::TextBox *, bool (frmEVI::*)()>> checks = {
        {txtHTML_Course, &frmEVI::txtHTML_Course_LostFocus},
        {txtHTML_School, &frmEVI::txtHTML_School_LostFocus},
        {txtHTML_File_Sep1, &frmEVI::txtHTML_File_Sep1_LostFocus},
        {txtHTML_File_Sep2, &frmEVI::txtHTML_File_Sep2_LostFocus}};
    for (const auto &[box, check] : checks) {
        connect(vb::On(box), &vb::ControlEvents::GotFocus, box, [box] { box->selectAll(); });
        vb::EnterMovesToNextField(box);
        connect(vb::On(box), &vb::ControlEvents::LostFocus, this,
                vb::Guarded([this, check] { (this->*check)(); }));
    }
}

void frmEVI::ShowHtmlFileNameExample()
{
    const int s = std::clamp<int>(EviStudent, 0, StudentStride - 1);
    MakeHtmlFileName(HtmlSchoolId, txtHTML_Course->Text(), StudentNumbers[s], HtmlFileSep1, HtmlFileSep2,
                     HtmlFileNameOrder);
    lblHTML_FileNameExample->SetCaption(InputLine);
}

void frmEVI::cboHTML_FileNameOrder_Click()
{
    const int order = cboHTML_FileNameOrder->ListIndex();
    if (order >= 0 && order <= 7 && order != HtmlFileNameOrder) {
        HtmlFileNameOrder = int16_t(order);
        ProgramConfigChanged = 1;
    }
    ShowHtmlFileNameExample();
}

void frmEVI::chkHTML_IndividualCodes_MouseUp()
{
    HtmlUseIndividualCodes = chkHTML_IndividualCodes->Value() == 1 ? 1 : 0;
}

void frmEVI::txtHTML_Course_Change() { ColourHtmlCourseBox(txtHTML_Course); }

bool frmEVI::txtHTML_Course_LostFocus() { return NamingFieldLeft(txtHTML_Course, HtmlNamingField::Course); }

bool frmEVI::txtHTML_School_LostFocus() { return NamingFieldLeft(txtHTML_School, HtmlNamingField::School); }

bool frmEVI::txtHTML_File_Sep1_LostFocus()
{
    return NamingFieldLeft(txtHTML_File_Sep1, HtmlNamingField::Separator1);
}

bool frmEVI::txtHTML_File_Sep2_LostFocus()
{
    return NamingFieldLeft(txtHTML_File_Sep2, HtmlNamingField::Separator2);
}

bool frmEVI::NamingFieldLeft(vb::TextBox *box, HtmlNamingField field)
{
    if (!AcceptHtmlNamingField(box, field))
        return false;
    ShowHtmlFileNameExample();
    return true;
}

// ------------------------------------------------------------------ the range of students

QList<int> frmEVI::StudentRangePositions()
{
    QList<int> positions;
    switch (SelectedOption(optHCOne_Seq)) {
    case 0:
        if (cboEVIClass->ListIndex() >= 0)
            positions << cboEVIClass->ListIndex() + 1;
        break;
    case 1:
        for (int p = cboEVISeq(0)->ListIndex() + 1; p <= cboEVISeq(1)->ListIndex() + 1; ++p)
            positions << p;
        break;
    case 2: {
        const double from = vb::Val(txtRange(0)->Text());
        const double to = vb::Val(txtRange(1)->Text());
        // With Round Off a result counts by the whole number it shows, as the range check does.
        const bool rounded = RoundOff == 1;
        for (int p = 1; p <= SetStudentCount; ++p) {
            const int s = StudentOrder[p];
            if (CategoryClassMeans[s] <= 0)
                continue;
            const double result = rounded ? std::floor(double(StudentResults[s]) + 0.5) : double(StudentResults[s]);
            if (result >= from && result <= to)
                positions << p;
        }
        break;
    }
    case 3:
        for (int p = 1; p <= SetStudentCount && p <= lstEVISelect->ListCount(); ++p)
            if (lstEVISelect->Selected(p - 1))
                positions << p;
        break;
    default:
        break;
    }
    return positions;
}

void frmEVI::ShowStudentAt(int position)
{
    cboEVIClass->SetListIndex(position - 1);
    CurrentStudentPosition = int16_t(position);
    SelectStudent();
}

// ------------------------------------------------------------------ the command and the batch

void frmEVI::cmdHTML_EVI_Click()
{
    if (txtHTML_Course->Text().isEmpty()) {
        vb::MsgBox(QStringLiteral("Please enter a Course code."), vb::vbCritical, QStringLiteral("MISSING COURSE CODE"));
        vb::SetBackColor(txtHTML_Course, vb::RGB(255, 0, 0));
        return;
    }
    cmdHTML_EVI->setEnabled(false);
    const int s = std::clamp<int>(EviStudent, 0, StudentStride - 1);
    MakeHtmlFileName(HtmlSchoolId, txtHTML_Course->Text(), StudentNumbers[s], HtmlFileSep1, HtmlFileSep2,
                     HtmlFileNameOrder);
    QString sample = InputLine;
    if (!vb::Trim(HtmlReportFolder).isEmpty()) {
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

    CMDialog1->FileName = sample;
    CMDialog1->DialogTitle = title;
    CMDialog1->DefaultExt = QStringLiteral("htm");
    CMDialog1->Filter = QStringLiteral("HTML (*.htm)|*.htm");
    CMDialog1->Flags = 2048;
    CMDialog1->CancelError = true;
    try {
        CMDialog1->ShowSave();
    } catch (const vb::VbError &e) {
        if (e.number() == vb::errCancel) {
            cmdHTML_EVI->setEnabled(true);
            return;
        }
        // Any other trouble of the dialog leaves the name as it stands.
    }
    const QString folder = FolderOf(CMDialog1->FileName);
    if (!folder.isEmpty()) {
        HtmlReportFolder = folder;
        ProgramConfigChanged = 1;
        if (Mini() == 1)
            EviOpt[12] = 1;
        evi_HTML_Control();
    }
    cmdHTML_EVI->setEnabled(true);
}

void frmEVI::evi_HTML_Control()
{
    eviHC_ScanB4Print();
    int count = 0;
    int renamed = 0;
    if (BatchReply == 6) {
        lblEVIPrint->hide();
        lblPage1->hide();
        lblEVIEmail->SetCaption(QString());
        repaint();
        const int set = CurrentMarkSet >= 0 && CurrentMarkSet < MarkSetStride ? CurrentMarkSet : 0;
        const QString master = CourseCodes[set * StudentStride];
        const bool individual = chkHTML_IndividualCodes->Value() == 1 && !master.isEmpty();
        // Names already written in this batch, in the case a file system may ignore.
        QSet<QString> written;
        try {
            for (int position : StudentRangePositions()) {
                ShowStudentAt(position);
                const int s = std::clamp<int>(EviStudent, 0, StudentStride - 1);
                QString course = txtHTML_Course->Text();
                if (individual) {
                    course = CourseCodes[set * StudentStride + s];
                    if (course.isEmpty())
                        course = master;
                }
                MakeHtmlFileName(HtmlSchoolId, course, StudentNumbers[s], HtmlFileSep1, HtmlFileSep2,
                                 HtmlFileNameOrder);
                QString name = InputLine;
                // A second student under the same name would overwrite the first one's page.
                if (written.contains(name.toLower())) {
                    const QString stem = name.endsWith(QLatin1String(".htm")) ? name.chopped(4) : name;
                    int k = 2;
                    while (written.contains((stem + QStringLiteral("~") + QString::number(k) + QStringLiteral(".htm")).toLower()))
                        ++k;
                    name = stem + QStringLiteral("~") + QString::number(k) + QStringLiteral(".htm");
                    ++renamed;
                }
                written.insert(name.toLower());
                HtmlBatchPageName = HtmlFileName;
                evi_HTML_Report(HtmlReportFolder, name);
                ++count;
            }
        } catch (const vb::VbError &e) {
            HtmlBatchPageName.clear();
            vb::MsgBox(QStringLiteral("An unexpected error (") + e.description() + QStringLiteral(" - Code: ") +
                           QString::number(e.number()) +
                           QStringLiteral(") occured. The HTML Reports cannot be completed."),
                       vb::vbCritical, QStringLiteral("HTML SAVE ERROR"));
            return;
        }
        HtmlBatchPageName.clear();
    }

    QString text = QStringLiteral("Done!") + LF + LF +
                   (count == 1 ? QStringLiteral("1 report has ") : QString::number(count) + QStringLiteral(" reports have ")) +
                   QStringLiteral("been saved to: ") + HtmlReportFolder;
    if (renamed > 0)
        text += LF + LF +
                (renamed == 1 ? QStringLiteral("1 file name was made unique with ~ and a number.")
                              : QString::number(renamed) + QStringLiteral(" file names were made unique with ~ and a number."));
    text += LF + LF + QStringLiteral("Do you want to view this folder?");
    const int answer = vb::MsgBox(text, vb::vbInformation | vb::vbYesNo | vb::vbDefaultButton2,
                                  QStringLiteral("Save HTML REPORTS"));
    if (answer == vb::vbYes)
        vb::OpenFolder(HtmlReportFolder);
}

} // namespace QZ07_98
