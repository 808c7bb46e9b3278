// The export file: the save dialog, the preparation of attendance totals, marks and comments,
// and one line per student of the chosen source with the selected fields, through a writer that
// replaces the old file only once the new one is whole. Fields are written as a spreadsheet reads
// them back: quoted where they hold the separator, a quotation mark or a line break, and text that
// a spreadsheet would take for a formula starts with an apostrophe.
#include "exchange/frmExport.h"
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
#include "core/loaned_skills.h"
#include "core/markset_tables.h"
#include "core/seating_timetable.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "core/line_break.h"
#include "core/save_errors.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/runtime.h"
#include "platform/textfile.h"
#include "platform/vberror.h"

#include <QLocale>
#include <QSet>
#include <algorithm>

namespace QZ07_98 {

namespace {

// A number in general form with "." as its decimal point, whatever the locale.
QString PointNumber(float value)
{
    QString text = vb::NumberText(value);
    const qsizetype comma = text.indexOf(u',');
    if (comma >= 0)
        text[comma] = u'.';
    return text;
}

// A percent as a whole number, half away from zero.
QString WholePercent(float value) { return vb::Format(double(value), QStringLiteral("##0")); }

// The fields whose values are numbers: the attendance totals, the cost of a loaned item, the mark.
bool IsNumberField(int code) { return (code >= 14 && code <= 16) || code == 18 || code == 23; }

bool IsNumber(const QString &text)
{
    bool ok = false;
    QLocale::c().toDouble(text, &ok);
    return ok;
}

// A text whose first character makes a spreadsheet evaluate the cell.
bool LooksLikeFormula(const QString &text)
{
    static const QString starts = QStringLiteral("=+-@\t\r");
    return !text.isEmpty() && starts.contains(text[0]);
}

// One field as it goes into the file: with `guard`, a text a spreadsheet would evaluate gets a
// leading apostrophe; the field is quoted, its quotation marks doubled, when `quoted` asks for it
// or when it holds the separator, a quotation mark or a line break.
QString CsvField(QString value, const QString &separator, bool guard, bool quoted)
{
    if (guard && LooksLikeFormula(value)) {
        value.prepend(u'\'');
        quoted = true;
    }
    if (value.contains(separator) || value.contains(u'"') || value.contains(u'\r') || value.contains(u'\n'))
        quoted = true;
    if (!quoted)
        return value;
    value.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + value + u'"';
}

} // namespace

void frmExport::cmdSave_Click()
{
    const bool comma = optSepChar(0)->Value();
    const QString name = AskFileName(
        ProductName + QStringLiteral(" Export Utility"), comma ? QStringLiteral("txt") : QStringLiteral("tab"),
        comma ? QStringLiteral("Text (*.txt)|*.txt|Comma Separated Values (*.csv)|*.csv|All files (*.*)|*.*")
              : QStringLiteral("Tab Files (*.tab)|*.tab|All files (*.*)|*.*"),
        vb::cdlOFNOverwritePrompt | vb::cdlOFNPathMustExist, true);
    if (name.isEmpty())
        return;
    ExportFileName = name;
    ds_XFile();
}

void frmExport::ds_XFile()
{
    imgSave->show();
    vb::DoEvents();
    m_alertShown = 0;
    bool written = false;
    try {
        written = WriteExport();
    } catch (...) {
        imgSave->hide();
        throw;
    }
    imgSave->hide();
    if (written)
        vb::MsgBox(vb::ShownPath(ExportFileName) + QStringLiteral(" has been saved."), vb::vbInformation,
                   QStringLiteral("EXPORT FILE"));
}

bool frmExport::WriteExport()
{
    const QString separator = optSepChar(0)->Value() ? QStringLiteral(",") : QStringLiteral("\t");
    // The TI-Navigator's class import reads the names as they stand: an apostrophe would become
    // part of a user name.
    const bool guard = chkTINav->Value() != vb::vbChecked;
    const int n = std::min(SelectedCount(), ExportSetupMax);
    const int source = std::max(0, cboMkSet->ListIndex());

    // The preparation: attendance totals once, the marks for every Mark field.
    bool attendanceDone = false;
    for (int p = 1; p <= n; ++p) {
        const int code = SelectedFieldCodes[p];
        if (code >= 14 && code <= 16 && !attendanceDone) {
            attendanceDone = true;
            const QString today = Today8();
            for (int s = 1; s <= StudentCount && s <= MaxStudents; ++s)
                CalcAttendanceStats(int16_t(s), today, SchoolYearStartMonth, MonthBeforeStart());
        }
        if (code != ExportFieldMark)
            continue;
        if (source >= 1) {
            CalcMarkSet(SelectedTerm, SelectedCategory, 0);
            continue;
        }
        const int16_t chosen = CurrentMarkSet;
        CurrentMarkSet = OpeningMarkSet;
        CalcAllMarkSets(0);
        // The teacher kept the loaded set's unsaved changes: there are no results to write.
        if (MarkSetChanged > 0 || AttendanceChanges > 0 || SeatingChanged > 0) {
            CurrentMarkSet = chosen;
            return false;
        }
        CheckCombinedSetWeights(m_alertShown);
        CalcAcrossSets();
    }

    CurrentCommentSet = int16_t(std::max(0, cboComments->ListIndex()));
    for (int p = 1; p <= n; ++p) {
        if (SelectedFieldCodes[p] != ExportFieldComment || CurrentCommentSet <= 0)
            continue;
        const QString base = source == 0 ? AllSetsFileBase : SetFileBase;
        LoadStudentComments(base + QStringLiteral(".R") + QString::number(CurrentCommentSet), 1);
    }
    BuildClassListOrders(int16_t(source));

    try {
        vb::TextWriter out(ExportFileName);
        if (chkHeader->Value() == vb::vbChecked) {
            QStringList labels;
            for (int p = 1; p <= n; ++p)
                labels << ExportFieldLabel(SelectedFieldCodes[p]);
            if (chkTINav->Value() == vb::vbChecked) {
                if (n >= 3)
                    labels[2] = QStringLiteral("User Name");
                if (n >= 4)
                    labels[3] = QStringLiteral("Student ID");
            }
            for (QString &label : labels)
                label = CsvField(label, separator, guard, false);
            out.writeLine(labels.join(separator));
        }
        QSet<int> written;
        for (int position = 1; position <= StudentCount && position <= MaxStudents; ++position) {
            const int s = StudentOrder[position];
            if (s < 1 || s > StudentCount || written.contains(s) ||
                StudentMembership[source * StudentStride + s] != 1)
                continue;
            written.insert(s);
            QStringList values;
            for (int p = 1; p <= n; ++p) {
                const int code = SelectedFieldCodes[p];
                const QString value = FieldValue(code, s);
                values << CsvField(value, separator, guard && !(IsNumberField(code) && IsNumber(value)),
                                   AlwaysQuoted(code));
            }
            out.writeLine(values.join(separator));
        }
        out.commit();
    } catch (const vb::VbError &e) {
        ShowSaveError(QStringLiteral("Unexpected Error while trying to save: ") + LF + LF +
                          vb::ShownPath(ExportFileName) + LF + LF + QStringLiteral("The error code is: ") +
                          e.description(),
                      ExportFileName, SaveLeft::ExportNotWritten,
                      QStringLiteral("EXPORT FILE ERROR: ") + e.description());
        return false;
    }
    return true;
}

QString frmExport::FieldValue(int code, int s) const
{
    const int list = std::clamp(cboTBook->ListIndex(), 0, 9);
    const bool loaned = LoanedItemsLoaded == 1;
    const auto attendance = [s](int kind) {
        return AttendanceLoaded == 1 ? PointNumber(AttendanceTotals[kind * AttendanceKindStride + s]) : QString();
    };
    switch (code) {
    case 0: return StudentLastNames[s];
    case 1: return StudentFirstNames[s];
    case 2:
        return optCombinedName(0)->Value() ? StudentFirstNames[s] + u' ' + StudentLastNames[s]
                                           : StudentLastNames[s] + QStringLiteral(", ") + StudentFirstNames[s];
    case 3: return StudentGenders[s];
    case 4: return StudentHomeForms[s];
    case 5: return StudentNumbers[s];
    case 6: return StudentCodeNames[s];
    case 7: return StudentPrograms[s];
    case 8: return ExportBirthDate(StudentBirthDates[s], std::max(0, cboDOB->ListIndex()));
    case 9: return StudentPhones1[s];
    case 10: return StudentPhones2[s];
    case 11: return StudentEmails[s];
    case 12: return ParentEmails[s];
    case 13: return StudentMisc[s];
    case 14: return attendance(0);
    case 15: return attendance(1);
    case 16: return attendance(2);
    case 17: return loaned ? LoanedListTitles[list] : QString();
    case 18: return loaned ? PointNumber(LoanedListValues[list]) : QString();
    case 19: return loaned ? LoanedItemIds[s * 11 + list] : QString();
    case 20: return loaned ? LoanedItemIds[LoanedPlaneSize + s * 11 + list] : QString();
    case 21: return CourseCodeValue(s);
    case 22: return cboSC_Subj->Text();
    case 23: return MarkValue(s);
    case 24: return AlwaysQuoted(code) ? StudentComments[s] : QString();
    case 25: return LockerNumbers[s];
    case 26: return LockerLocations[s];
    case 27: return LockerPartners[s];
    default: return QString();
    }
}

bool frmExport::AlwaysQuoted(int code) const
{
    // The "Last, First" name and a loaded comment stand in quotation marks on every line, as the
    // export files have always had them.
    if (code == 2)
        return !optCombinedName(0)->Value();
    return code == 24 && CurrentCommentSet > 0 && StudentCommentsLoaded == 1;
}

QString frmExport::MarkValue(int s) const
{
    const auto modeCode = [](int level) {
        return level >= 0 && level <= LevelRowTop ? ModeLevelCodes[level] : QString();
    };
    const auto modePercent = [](int level) {
        ModeLevelValue(level, 1);
        return WholePercent(ModePercent);
    };
    float result = 0;
    int modeLevel = 0;
    if (cboMkSet->ListIndex() >= 1) {
        if (CategoryClassMeans[s] == 0)
            return QString();
        result = StudentResults[s];
        if (result < 0.01f)
            return QStringLiteral("0");
        modeLevel = StudentModeLevels[s];
    } else {
        if (AcrossSetsResults.size() <= s || AcrossSetsClassMeans.size() <= s)
            return QString();
        result = AcrossSetsResults[s];
        const float mean = AcrossSetsClassMeans[s];
        if (result == 0 && mean == 0)
            return QString();
        if (mean > 0 && result < 0.01f)
            return QStringLiteral("0");
        modeLevel = AcrossSetsModeLevel[s];
    }
    switch (ExportMarkFormat) {
    case 1:
        PercentToLevel(result);
        return LevelCodeResult;
    case 2: return ShowModeAsPercent == 1 ? modePercent(modeLevel) : modeCode(modeLevel);
    default: return WholePercent(result);
    }
}

QString frmExport::CourseCodeValue(int s) const
{
    const int set = CurrentMarkSet >= 0 && CurrentMarkSet <= MaxMarkSets ? CurrentMarkSet : 0;
    const QString &own = CourseCodes[set * StudentStride + s];
    if (!own.isEmpty())
        return own;
    const QString &master = CourseCodes[set * StudentStride];
    if (!master.isEmpty())
        return master;
    if (!ImportCondition3.isEmpty())
        return ImportCondition3;
    return MarkSetCourseCode;
}

} // namespace QZ07_98
