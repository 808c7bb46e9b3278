// Saving the student reports as web pages: the "File Naming" frame of the HTML tab (shared with
// the combined report's), the walk over the chosen range of students, and the command that asks
// for the folder, writes one page per student under a name built from the school ID, the course
// code and the student number, and offers to open the folder.
#include "evaluation/student/frmEVI.h"
#include "evaluation/frmEVC_parts.h"
#include "evaluation/html_file_naming.h"

#include "core/calc/calc_results.h"
#include "core/class_tables.h"
#include "core/markset_tables.h"
#include "core/program_config.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/runtime.h"

#include <cmath>

namespace QZ07_98 {

using namespace evc;

// ------------------------------------------------------------------ the "File Naming" frame

void frmEVI::BuildHtmlFileNaming(QWidget *page)
{
    HtmlNaming = new HtmlNamingFrame(page, QStringLiteral("File Naming"), 240, 360, [this] { return int(EviStudent); });
    TakeHtmlNamingControls(*this, *HtmlNaming);

    // The status line of the delivery batches, where the printing line stands.
    lblEVIEmail = NewLabel(tabEVIPrint->parentWidget(), "lblEVIEmail", QString(), 240, 120, 7095, 255);
    CMDialog1 = new vb::CommonDialog(this, QStringLiteral("CMDialog1"));
    connect(cmdHTML_EVI, &QAbstractButton::clicked, this, vb::Guarded([this] { cmdHTML_EVI_Click(); }));
}

void frmEVI::ShowHtmlFileNameExample() { HtmlNaming->ShowExample(); }

void frmEVI::cboHTML_FileNameOrder_Click() { HtmlNaming->OrderClick(); }

void frmEVI::chkHTML_IndividualCodes_MouseUp() { HtmlNaming->IndividualCodesMouseUp(); }

void frmEVI::txtHTML_Course_Change() { HtmlNaming->CourseChange(); }

bool frmEVI::txtHTML_Course_LostFocus() { return HtmlNaming->FieldLeft(txtHTML_Course, HtmlNamingField::Course); }

bool frmEVI::txtHTML_School_LostFocus() { return HtmlNaming->FieldLeft(txtHTML_School, HtmlNamingField::School); }

bool frmEVI::txtHTML_File_Sep1_LostFocus()
{
    return HtmlNaming->FieldLeft(txtHTML_File_Sep1, HtmlNamingField::Separator1);
}

bool frmEVI::txtHTML_File_Sep2_LostFocus()
{
    return HtmlNaming->FieldLeft(txtHTML_File_Sep2, HtmlNamingField::Separator2);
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
    if (!HtmlCourseGiven(txtHTML_Course))
        return;
    cmdHTML_EVI->setEnabled(false);
    if (ChooseHtmlReportFolder(CMDialog1, txtHTML_Course->Text(), EviStudent)) {
        if (Mini() == 1)
            EviOpt[12] = 1;
        evi_HTML_Control();
    }
    cmdHTML_EVI->setEnabled(true);
}

void frmEVI::evi_HTML_Control()
{
    eviHC_ScanB4Print();
    if (BatchReply != 6) {
        ShowHtmlBatchSummary(0, 0);
        return;
    }
    lblEVIPrint->hide();
    lblPage1->hide();
    lblEVIEmail->SetCaption(QString());
    repaint();
    const int set = CurrentMarkSet >= 0 && CurrentMarkSet < MarkSetStride ? CurrentMarkSet : 0;
    RunHtmlBatch(
        StudentRangePositions(), set, chkHTML_IndividualCodes->Value() == 1, txtHTML_Course->Text(), HtmlBatchPageName,
        [this](int position) {
            ShowStudentAt(position);
            return int(EviStudent);
        },
        [this](const QString &name) { evi_HTML_Report(HtmlReportFolder, name); });
}

} // namespace QZ07_98
