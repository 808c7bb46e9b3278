// Writing the handheld mark summaries.
#include "exchange/handheld_summary.h"

#include "core/attendance_stats.h"
#include "core/calc/across_sets.h"
#include "core/calc/combined_weights.h"
#include "core/class_tables.h"
#include "core/level_tables.h"
#include "core/mark_file.h"
#include "core/markset_tables.h"
#include "core/line_break.h"
#include "core/program_config.h"
#include "core/save_errors.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "platform/paths.h"
#include "platform/runtime.h"
#include "platform/textfile.h"
#include "platform/vberror.h"

#include <QDir>
#include <QFileInfo>

namespace QZ07_98 {

namespace {

const QString NoWeight = QStringLiteral("No Wt.");

bool Active(int s) { return StudentMembership[s] == 1; }

// The result shown for a student in a column of the across-sets tables (0 overall).
QString ResultText(int column, int s, int modeLevel)
{
    const int cell = column * StudentStride + s;
    if (AcrossSetsClassMeans.value(cell) == 0)
        return QStringLiteral("Voidl");
    const float result = AcrossSetsResults.value(cell);
    if (result < 0.01f)
        return ZeroMarkText;
    switch (ReportFormat) {
    case 0:
        return vb::Format(result, QStringLiteral("##0"));
    case 1:
        PercentToLevel(result);
        return LevelCodeResult;
    case 2:
        if (ShowModeAsPercent == 1) {
            ModeLevelValue(modeLevel, 1);
            return vb::Format(ModePercent, QStringLiteral("##0"));
        }
        return modeLevel >= 0 && modeLevel <= LevelRowTop ? ModeLevelCodes[modeLevel] : QString();
    default:
        return QString();
    }
}

// Recalculates every mark set and writes the summary to `path`. False when the recalculation
// was declined (the loaded set kept unsaved changes), the folder is missing or the file could
// not be written whole; only the last is reported.
bool WriteSummary(const QString &path)
{
    CalcAllMarkSets(0);
    // Declined: the loaded set keeps what could not be saved, and nothing was computed.
    if (MarkSetChanged > 0 || AttendanceChanges > 0 || SeatingChanged > 0)
        return false;
    int16_t alertShown = 1;
    CheckCombinedSetWeights(alertShown, true);
    CalcAcrossSets();

    const int students = std::min<int>(StudentCount, StudentStride - 1);
    int active = 0;
    for (int s = 1; s <= students; ++s)
        active += Active(s) ? 1 : 0;

    const int sets = std::min<int>(MarkSetCount, MarkSetStride - 1);
    const QString today = vb::Today().toString(QStringLiteral("yyyyMMdd"));
    const int16_t firstMonth = SchoolYearStartMonth;
    const int16_t lastMonth = int16_t(SchoolYearStartMonth > 1 ? SchoolYearStartMonth - 1 : 12);
    // A class the companion does not carry has no folder there: no summary, and nothing to say.
    if (!QFileInfo(vb::NormalPath(path)).dir().exists())
        return false;
    try {
        vb::TextWriter out(vb::NormalPath(path));
        out.writeItems({active, int(MarkSetCount), int(AttendanceLoaded == 1 ? 1 : 0)});
        for (int set = 1; set <= sets; ++set)
            out.writeItems({AcrossSetsSetInfo.value(1 * MarkSetStride + set),
                            AcrossSetsSetInfo.value(2 * MarkSetStride + set)});
        for (int16_t s = 1; s <= students; ++s) {
            if (!Active(s))
                continue;
            CalcAttendanceStats(s, today, firstMonth, lastMonth);
            // General number text has "." as its decimal point whatever the locale.
            out.writeItems({StudentNumbers[s], vb::NumberText(AttendanceTotals[s]),
                            vb::NumberText(AttendanceTotals[AttendanceKindStride + s])});
            const int overallMode = AcrossSetsModeLevel[s];
            out.writeItems({ResultText(0, s, overallMode),
                            overallMode >= 0 && overallMode <= LevelRowTop ? ModeLevelCodes[overallMode] : QString()});
            for (int set = 1; set <= sets; ++set) {
                if (AcrossSetsSetWeights.value(set) <= 0) {
                    out.writeItems({NoWeight, NoWeight});
                    continue;
                }
                const int mode = AcrossSetsModeLevels[set * StudentStride + s];
                out.writeItems({ResultText(set, s, mode), mode});
            }
        }
        out.commit();
    } catch (const vb::VbError &e) {
        // The companion would carry the summary written before without a word: say so.
        ShowSaveError(QStringLiteral("Unexpected Error while trying to save: ") + LF + LF + vb::ShownPath(path) + LF +
                          LF + QStringLiteral("The error code is: ") + e.description(),
                      path, SaveLeft::ExportNotWritten, QStringLiteral("HVL SUMMARY ERROR: ") + e.description());
        return false;
    }
    return true;
}

QString PocketPcRoot()
{
    const QString config = vb::ResolveExistingPath(vb::JoinPath(vb::ProgramFolder(), QStringLiteral("HVLUSER.CFG")));
    vb::TextReader in(config);
    return in.readItem();
}

} // namespace

void WritePalmSummary()
{
    const QString folder = DataRoot + u'\\' + ClassCode + QStringLiteral("-HVL");
    // The folder is checked without touching the summary, which stays whole until a new one
    // replaces it.
    if (ClassCode.isEmpty() || !vb::FolderExists(folder))
        return;
    const QString path = vb::ResolveExistingPath(vb::NormalPath(folder)) + QStringLiteral("/PalmMarks") + ClassCode +
                         SchoolYearShort + QStringLiteral(".XFR");
    bool written = false;
    try {
        written = WriteSummary(path);
    } catch (const vb::VbError &) {
    }
    if (written)
        CommentScreenMode = 0;
}

void WritePocketPcSummary()
{
    QString root;
    try {
        root = PocketPcRoot();
    } catch (const vb::VbError &) {
        return;
    }
    if (ClassCode.isEmpty() || !vb::IsSafeNamePart(ClassCode + SchoolYearShort))
        return;
    vb::DoEvents();
    const QString folder = vb::JoinPath(vb::NormalPath(root), QStringLiteral("Tessolin Transfer/HVL") + ClassCode +
                                                                  SchoolYearShort);
    const QString path = vb::ResolveExistingPath(folder) + QStringLiteral("/PPCMarks") + ClassCode + SchoolYearShort +
                         QStringLiteral(".XFR");
    try {
        WriteSummary(path);
    } catch (const vb::VbError &) {
    }
}

void RegisterHandheldSummaries()
{
    HandheldSummaries.writePalmSummary = WritePalmSummary;
    HandheldSummaries.writePocketPcSummary = WritePocketPcSummary;
}

} // namespace QZ07_98
