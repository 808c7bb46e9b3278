// The transfer file: the results of the chosen data, the proposed name and the save dialog, and
// the file itself (a header line, the number of students, one line per student), written through
// a writer that replaces the old file only once the new one is whole.
#include "exchange/frmAdmin.h"
#include "core/calc/combined_weights.h"

#include "core/attendance_stats.h"
#include "core/calc/across_sets.h"
#include "core/calc/calc_results.h"
#include "core/calc/calculation.h"
#include "core/calc/offered_filters.h"
#include "core/class_orders.h"
#include "core/class_tables.h"
#include "core/comment_files.h"
#include "core/comment_tables.h"
#include "core/course_codes.h"
#include "core/level_tables.h"
#include "core/markset_tables.h"
#include "core/program_config.h"
#include "core/seating_timetable.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/validation.h"
#include "core/window_codes.h"
#include "core/line_break.h"
#include "core/save_errors.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/runtime.h"
#include "platform/textfile.h"
#include "platform/vberror.h"

namespace QZ07_98 {

namespace {

// A percent as a whole number.
QString WholePercent(float value) { return vb::Format(double(value), QStringLiteral("##0")); }

// The middle of a mode level's range as a whole percent.
QString ModeLevelPercent(int level)
{
    // The level is clamped to 0..LevelRowTop, so a stored level outside the table still reads a
    // row. The percent is then read from the shared ModePercent, which this call leaves behind.
    ModeLevelValue(std::clamp(level, 0, LevelRowTop), 1);
    return WholePercent(ModePercent);
}

// The number of letters at the end of the teacher's name: the surname, at most 8 characters.
QString SurnamePart(const QString &teacher)
{
    // Counts letters backwards from the end of the name and stops at the first character that is
    // not a letter, usually the space before the surname. For example, "Ann Van Der Berg" gives 4
    // and so "Berg". A name that ends in a digit or a dot gives an empty surname.
    qsizetype letters = 0;
    while (letters < teacher.size() && UpperCaseLetters.contains(teacher.at(teacher.size() - 1 - letters).toUpper()))
        ++letters;
    return vb::Trim(teacher.right(letters)).left(8);
}

} // namespace

QString frmAdmin::ProposedFileName() const
{
    // For example, teacher "J. Smith", course "MAT" and section "01" give "Smith_MAT01".
    QString name = SurnamePart(ClassTeacher) + u'_' + txtCourse->Text() + txtSection->Text();
    // The name is checked against the characters listed here, which are not allowed in a file
    // name. The checked text is read back from the shared WorkText rather than from name.
    ValidateTextLine(name, 0, 0, QStringLiteral("/\\:*?<>| "), 1);
    return WorkText;
}

QString frmAdmin::ProposedFolder() const { return AdminFolder.isEmpty() ? DataRoot : AdminFolder; }

// Every step below returns early and writes nothing if it fails: a refused field, results that
// cannot be computed, a cancelled dialog, or a failed write.
void frmAdmin::cmdSave_Click()
{
    CheckAdminFields();
    // CheckAdminFields reports a refused field through the shared ReplyCode; any non-zero value
    // stops the export.
    if (ReplyCode != 0)
        return;
    if (!CalcAdminResults())
        return;

    // The proposed path is the remembered folder (or the data folder) plus the
    // surname/course/section name and ".OXT".
    CD_JYRT->FileName = vb::JoinPath(ProposedFolder(), ProposedFileName() + QStringLiteral(".OXT"));
    CD_JYRT->DialogTitle = QStringLiteral("Save Ostrel Edition File");
    CD_JYRT->DefaultExt = QStringLiteral("oxt");
    CD_JYRT->Filter = QStringLiteral("Ostrel EditionTransfer (*.OXT)|*.OXT");
    CD_JYRT->FilterIndex = 1;
    CD_JYRT->Flags = vb::cdlOFNOverwritePrompt | vb::cdlOFNPathMustExist;
    // With CancelError set, Cancel comes back as error 32755 rather than as an empty name, so it
    // is caught just below.
    CD_JYRT->CancelError = true;
    try {
        CD_JYRT->ShowSave();
    } catch (const vb::VbError &e) {
        if (e.number() == 32755) // the dialog was cancelled
            return;
    }
    const QString path = CD_JYRT->FileName;

    // DoEvents lets the saving image paint before the write, which can take a while.
    imgSave->show();
    vb::DoEvents();
    const int source = ChosenSource();
    // The class orders are built for the chosen source before the file is written, because the
    // writer walks StudentOrder position by position.
    BuildClassListOrders(int16_t(source));
    // A failed write leaves the remembered folder and the direct codes as they were.
    if (!WriteTransferFile(path, source)) {
        imgSave->hide();
        return;
    }

    // The folder of the file is proposed next time, as it is written (its case kept).
    const qsizetype slash = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    // A slash at position 0 or no slash at all gives no folder to remember; the old folder is only
    // trimmed and the configuration is not saved.
    if (slash > 0) {
        AdminFolder = vb::Trim(path.left(slash));
        SaveProgramConfig();
    } else {
        AdminFolder = vb::Trim(AdminFolder);
    }
    // The typed course, section and grade are stored for the class only after the file was
    // written.
    if (optCCode(0)->Value())
        ds_DirectCodes();
    imgSave->hide();
    vb::MsgBox(vb::ShownPath(path) + QStringLiteral(" has been saved."), vb::vbInformation,
               QStringLiteral("OSTREL EDITION FILE SAVED"));
}

bool frmAdmin::WriteTransferFile(const QString &path, int source)
{
    const bool direct = optCCode(0)->Value();
    // Clamped because it indexes CourseCodes. The unclamped source still indexes
    // StudentMembership.
    const int codeSet = std::clamp(source, 0, MaxMarkSets);
    // Taken once, so that the header and every attendance count use the same date.
    const QString today = Today8();
    const int students = std::clamp<int>(StudentCount, 0, MaxStudents);
    try {
        // If anything throws before commit, the writer leaves any existing file at this path
        // untouched.
        vb::TextWriter out(path);
        out.writeItems({ClassTeacher, ClassHeading, txtTeacherID->Text(), today, SetRoom, SetDay, SetPeriod,
                        QStringLiteral("2007")});
        // The count line counts every member of the source, whether or not it appears in
        // StudentOrder.
        int members = 0;
        for (int s = 1; s <= students; ++s)
            if (StudentMembership[source * StudentStride + s] == 1)
                ++members;
        out.writeItems({members});

        for (int position = 1; position <= students; ++position) {
            const int s = StudentOrder[position];
            // Order positions holding an index outside 1..students, or a student who is not in
            // this source, are skipped and write no line.
            if (s < 1 || s > students || StudentMembership[source * StudentStride + s] != 1)
                continue;
            QString absences = QStringLiteral("0");
            QString lates = QStringLiteral("0");
            // Without loaded attendance, both counts are written as "0".
            if (AttendanceLoaded > 0) {
                CalcAttendanceStats(int16_t(s), today, SchoolYearStartMonth, MonthBeforeStart());
                absences = vb::NumberText(AttendanceTotals[0 * AttendanceKindStride + s]);
                lates = vb::NumberText(AttendanceTotals[1 * AttendanceKindStride + s]);
            }

            // With direct entry, every student gets the same three codes from the boxes.
            if (direct) {
                CourseText = txtCourse->Text();
                SectionText = txtSection->Text();
                GradeText = txtGrade->Text();
            } else {
                const QString &own = CourseCodes[codeSet * StudentStride + s];
                // A student's own code is used when set; otherwise the master code in slot 0 of
                // the set's row.
                SplitCourseCode(own.isEmpty() ? CourseCodes[codeSet * StudentStride] : own);
                // A code that cannot be cut into all three parts shows a message for that student,
                // and the line is still written with the empty parts.
                if (CourseText.isEmpty() || SectionText.isEmpty() || GradeText.isEmpty())
                    vb::MsgBox(QStringLiteral("There is an error in the Course Code for ") + StudentLastNames[s] +
                                   QStringLiteral(", ") + StudentFirstNames[s] + LF + LF +
                                   QStringLiteral("Please check the Master and Individual codes for this Mark Set."),
                               vb::vbCritical, QStringLiteral("COURSE CODE ERROR"));
            }

            int voidel = 0, zeros = 0, entries = 0;
            // A single set takes its per-student counts. For the combined source the across-set
            // vectors are read with a size check, so a missing entry writes 0.
            if (source >= 1) {
                voidel = VoidelCounts[s];
                zeros = ZeroCounts[s];
                entries = SelectedEntryCount;
            } else {
                voidel = s < AcrossSetsVoidelCounts.size() ? AcrossSetsVoidelCounts[s] : 0;
                zeros = s < AcrossSetsZeroCounts.size() ? AcrossSetsZeroCounts[s] : 0;
                entries = s < AcrossSetsEntryTotals.size() ? AcrossSetsEntryTotals[s] : 0;
            }

            // Each student line has 23 items in this fixed order. Result columns 1 to 4 are
            // written as they stand; CalcAdminResults fills only column 0 and clears the rest.
            out.writeItems({StudentNumbers[s], StudentLastNames[s], StudentFirstNames[s], StudentGenders[s],
                            StudentBirthDates[s], StudentHomeForms[s], StudentPhones1[s], StudentPhones2[s],
                            CourseText, SectionText, GradeText, cboCreditValue->Text(), TransferResults[s][0],
                            TransferResults[s][1], TransferResults[s][2], TransferResults[s][3],
                            TransferResults[s][4], absences, lates, StudentComments[s], voidel, zeros, entries});
        }
        out.commit();
    } catch (const vb::VbError &e) {
        ShowSaveError(QStringLiteral("Unexpected Error while trying to save: ") + LF + LF + vb::ShownPath(path) + LF +
                          LF + QStringLiteral("The error code is: ") + e.description(),
                      path, SaveLeft::ExportNotWritten,
                      QStringLiteral("OSTREL EDITION FILE ERROR: ") + e.description());
        return false;
    }
    return true;
}

// Computes the chosen source's results before the file is written. A set is calculated for the
// chosen term and category; the combined source calculates all sets and then the across-set
// figures.
bool frmAdmin::CalcAdminResults()
{
    const int source = ChosenSource();
    if (source >= 1) {
        CalcMarkSet(SelectedTerm, SelectedCategory, 0);
    } else {
        // The combined calculation starts from the set that was loaded when the window opened.
        CurrentMarkSet = OpeningMarkSet;
        CalcAllMarkSets(0);
        // The teacher kept the loaded set's unsaved changes: there are no results to write.
        if (MarkSetChanged > 0 || AttendanceChanges > 0 || SeatingChanged > 0)
            return false;
        int16_t alertShown = 0;
        CheckCombinedSetWeights(alertShown);
        CalcAcrossSets();
    }

    // With no comment set chosen (list index -1), entry 0 is used, and every comment is cleared.
    CurrentCommentSet = int16_t(std::max(0, cboComments->ListIndex()));
    if (CurrentCommentSet == 0) {
        for (QString &comment : StudentComments)
            comment.clear();
    } else {
        const QString base = source == 0 ? AllSetsFileBase : SetFileBase;
        // For example, comment set 3 loads base + ".R3", where base is the combined or the set
        // file base.
        LoadStudentComments(base + QStringLiteral(".R") + QString::number(CurrentCommentSet), 1);
    }

    // Every cell is cleared first, so a student skipped below writes an empty result.
    for (auto &row : TransferResults)
        for (QString &cell : row)
            cell.clear();
    const int students = std::clamp<int>(StudentCount, 0, MaxStudents);
    for (int s = 1; s <= students; ++s) {
        QString &result = TransferResults[s][0];
        if (source >= 1) {
            // A zero class mean for the student leaves the result empty rather than "0".
            if (CategoryClassMeans[s] == 0)
                continue;
            // Below 0.01 counts as zero and is written as "0". Otherwise report format 2 writes
            // the middle of the mode level, and any other format writes the whole percent.
            if (StudentResults[s] < 0.01f)
                result = QStringLiteral("0");
            else
                result = ReportFormat == 2 ? ModeLevelPercent(StudentModeLevels[s]) : WholePercent(StudentResults[s]);
        } else {
            const float value = s < AcrossSetsResults.size() ? AcrossSetsResults[s] : 0;
            const float mean = s < AcrossSetsClassMeans.size() ? AcrossSetsClassMeans[s] : 0;
            // A student with neither a combined result nor a mean is left empty. A positive mean
            // with a result under 0.01 writes "0".
            if (value == 0 && mean == 0)
                continue;
            if (mean > 0 && value < 0.01f)
                result = QStringLiteral("0");
            else
                result = ReportFormat == 2 ? ModeLevelPercent(AcrossSetsModeLevel[s]) : WholePercent(value);
        }
    }
    return true;
}

} // namespace QZ07_98
