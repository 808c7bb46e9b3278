#include "core/attendance_file.h"

#include "core/attendance_stats.h"
#include "core/class_tables.h"
#include "core/markset_tables.h"
#include "core/program_config.h"
#include "core/shared_values.h"
#include "core/side_files.h"
#include "core/user_config.h"
#include "core/line_break.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/runtime.h"
#include "platform/textfile.h"
#include "platform/vberror.h"

#include <QLocale>
#include <algorithm>
#include <vector>

using namespace QZ07_98;

namespace QZ07_98 {

QString AttendanceDays[AttendanceDaysSize];
QString DayTypes[13];
QString StartDates[StudentStride];
QString StopDates[StudentStride];
QString AttendanceFileName;
QString OldAttendanceFileName;

} // namespace QZ07_98

namespace {

QString Dots31() { return QString(31, u'.'); }

// A month's day string as the file holds it: a quotation mark or a control character below 32
// would end or break its quoted item and shift every later line, so such a day is written as "."
// (no code). DEL and the bytes Windows-1252 leaves undefined break nothing and stay as read.
QString WritableDays(const QString &days)
{
    QString text = days;
    for (QChar &c : text)
        if (c == u'"' || c.unicode() < 32)
            c = u'.';
    return text;
}

// Weekday of a date, Sunday = 1 to Saturday = 7.
int WeekdayOf(int year, int month, int day)
{
    return QDate(year, month, day).dayOfWeek() % 7 + 1;
}

} // namespace

namespace QZ07_98 {

void ClearAttendanceTables()
{
    for (QString &t : AttendanceDays)
        t.clear();
    for (QString &t : DayTypes)
        t.clear();
    ClearAttendanceTotals();
}

QString AttendanceFileBase()
{
    return OneAttendanceFile == 1 ? ClassCode : vb::CleanNamePart(CurrentSetShortCode) + ClassCode;
}

void LoadAttendance()
{
    AttendanceFileName = AttendanceFileBase() + QStringLiteral(".ATN");
    const QString path = SideFilePath(AttendanceFileName);
    try {
        vb::TextReader in(path);
        in.skipItems(7);
        const int16_t n = ReadSideCount(in, 0, MaxStudents);
        in.skipItems(2);
        in.readItem(); // the start month: always taken from the settings
        in.skipItems(2);
        // The months are read aside and take the tables' place only once the whole file was
        // read, so that a file that stops half way leaves no month of it behind.
        std::vector<QString> days(AttendanceDaysSize);
        QString types[13];
        for (int m = 1; m <= 12; ++m) {
            in.readItem(); // month name, written in the system's language
            types[m] = in.readItem();
            for (int s = 1; s <= n; ++s)
                days[size_t(m * StudentStride + s)] = in.readItem();
        }
        std::move(days.begin(), days.end(), AttendanceDays);
        for (int m = 1; m <= 12; ++m)
            DayTypes[m] = std::move(types[m]);
        AttendanceLoaded = 1;
        AttendanceChanges = 0;
        FinishSideFileRead(in, path);
        return;
    } catch (const vb::VbError &) {
        AttendanceChanges = 0;
        AttendanceLoaded = 0;
        GuardSideFile(path);
    }

    // A class of a school year before 2005 may still have the older file: offer its conversion
    // once per opened class.
    if (vb::Val(SchoolYear) < 2005 && OldAttendanceAsked < 100) {
        OldAttendanceFileName = AttendanceFileBase() + QStringLiteral(".ATT");
        if (vb::FileExists(vb::ResolveExistingPath(SideFilePath(OldAttendanceFileName)))) {
            OldAttendanceAsked = 123;
            MsgAnswer = int16_t(vb::MsgBox(
                QStringLiteral("Do you want to convert attendance data to the format used in this "
                               "program?") +
                    LF + LF + QStringLiteral("Note: The original file is not deleted or changed."),
                vb::vbQuestion | vb::vbYesNo, QStringLiteral("CONVERT ATTENDANCE DATA")));
            if (MsgAnswer == vb::vbYes)
                ConvertOldAttendance();
        }
    }
}

void SaveAttendance()
{
    if (AttendanceChanges > 0) {
        AttendanceFileName = AttendanceFileBase() + QStringLiteral(".ATN");
        const QString path = SideFilePath(AttendanceFileName);
        if (!ConfirmSideFileOverwrite(SideFileShownPath(AttendanceFileName)))
            return;
        try {
            vb::TextWriter out(path);
            WriteSideFileHeader(out, QStringLiteral("Attendance File"), SideFileScheme(OneAttendanceFile == 1));
            out.writeLine(QStringLiteral("[LastStudent]"));
            out.writeNumberLine(StudentCount);
            out.writeBlankItemLine();
            out.writeLine(QStringLiteral("[School Year Starts]"));
            out.writeNumberLine(AttendanceLoaded == 1 ? SchoolYearStartMonth : StartMonthSetting);
            out.writeBlankItemLine();
            out.writeLine(QStringLiteral("[Attendance Data - DO NOT EDIT!!!]"));
            const QLocale system = QLocale::system();
            for (int m = 1; m <= 12; ++m) {
                out.writeItems({u'[' + system.standaloneMonthName(m, QLocale::LongFormat) + u']'});
                out.writeItems({WritableDays(DayTypes[m])});
                for (int s = 1; s <= StudentCount; ++s)
                    out.writeItems({WritableDays(AttendanceDays[m * StudentStride + s])});
            }
            out.commit();
            ReleaseSideFile(path);
        } catch (const vb::VbError &e) {
            ShowSideFileSaveError(AttendanceFileName, QStringLiteral("ATTENDANCE SAVE ERROR: "), e);
            return;
        }
    }

    ClearAttendanceCounts();
    const QString today = vb::Today().toString(QStringLiteral("yyyyMMdd"));
    for (int16_t s = 1; s <= StudentCount; ++s)
        CalcAttendanceStats(s, today, SchoolYearStartMonth, SchoolYearEndMonth);
    AttendanceLoaded = 1;
    AttendanceChanges = 0;
}

void ConvertOldAttendance()
{
    OldAttendanceFileName = AttendanceFileBase() + QStringLiteral(".ATT");
    std::vector<QString> oldMonths; // student * 13 + month
    int16_t n = 0;
    try {
        vb::TextReader in(SideFilePath(OldAttendanceFileName));
        in.skipItems(7);
        n = ReadSideCount(in, 0, MaxStudents);
        in.skipItems(2);
        in.readItem();
        in.skipItems(2);
        oldMonths.assign(size_t(n + 1) * 13, QString());
        for (int s = 1; s <= n; ++s)
            for (int m = 1; m <= 12; ++m)
                oldMonths[size_t(s) * 13 + m] = in.readItem();
    } catch (const vb::VbError &e) {
        ReplyCode = int16_t(vb::MsgBox(
            QStringLiteral("Unexpected Error while trying to load: ") + LF + LF +
                SideFileShownPath(OldAttendanceFileName) + LF + LF +
                QStringLiteral("The file cannot be converted."),
            vb::vbCritical, QStringLiteral("ATTENDANCE CONVERSION ERROR: ") + e.description()));
        AttendanceChanges = 0;
        AttendanceLoaded = 0;
        return;
    }

    // The older file knew only Monday to Friday.
    for (int d = 1; d <= 7; ++d)
        TeachingWeekdays[d] = (d == 1 || d == 7) ? 0 : 1;
    for (QString &t : AttendanceDays)
        t.clear();

    int year = int(vb::Val(SchoolYear));
    int m = SchoolYearStartMonth;
    if (m < 1 || m > 12)
        m = 9;
    for (int walked = 0; walked < 12; ++walked) {
        DayTypes[m] = Dots31();
        const int first = WeekdayOf(year, m, 1); // Sunday = 1 .. Saturday = 7
        for (int s = 1; s <= n; ++s) {
            const QString &old = oldMonths[size_t(s) * 13 + m];
            if (old.size() != 25)
                continue;
            QString days = Dots31();
            auto put = [&days, &old](int p, int day) {
                if (day >= 1 && day <= 31)
                    days[day - 1] = old[p - 1];
            };
            if (first == 1 || first == 7) {
                // Week 1 starts on the Monday after the weekend 1st.
                const int shift = first == 1 ? 1 : 2;
                for (int p = 1; p <= 25; ++p)
                    put(p, p + shift + 2 * ((p - 1) / 5));
            } else {
                int weekday = first - 1; // Monday = 1 .. Friday = 5
                int day = 1;
                for (int p = weekday; p <= 25; ++p) {
                    put(p, day);
                    if (weekday == 5) {
                        weekday = 1;
                        day += 3;
                    } else {
                        ++weekday;
                        ++day;
                    }
                }
            }
            AttendanceDays[m * StudentStride + s] = days;
        }
        if (m == 12) {
            m = 1;
            ++year;
        } else {
            ++m;
        }
    }

    vb::MsgBox(QStringLiteral("Attendance data is now in the format used in this program. However, "
                              "a 'Start Date' for each student is still required.") +
                   LF + LF +
                   QStringLiteral("Please click on the [Attendance] button beside the class list to "
                                  "complete this step."),
               vb::vbInformation, QStringLiteral("ATTENDANCE CONVERSION"));
    AttendanceLoaded = 1;
    AttendanceChanges = 1;
    SaveAttendance();
}

void SwitchAttendanceFileMode()
{
    if (AttendanceLoaded != 1)
        return;
    const int answer = AskSideFileSchemeSwitch(
        AttendanceFileName, QStringLiteral(".ATN"), OneAttendanceFile,
        QStringLiteral("You have changed from one attendance file for all Mark Sets to separate "
                       "files for each one.") +
            LF + LF +
            QStringLiteral("Do you want to save the current general file as the file for ") +
            CurrentSetDescription + u'?',
        QStringLiteral("You have changed from separate attendance files for each Mark Set to one "
                       "file for all.") +
            LF + LF + QStringLiteral("Do you want to save the current file for ") +
            CurrentSetDescription + QStringLiteral(" as the one file for all other subjects too?"),
        QStringLiteral("Change Attendance File"));
    if (answer == vb::vbYes) {
        ClassChanged = 1;
        AttendanceChanges = 1;
        SaveAttendance();
    } else if (answer == vb::vbNo) {
        // The new scheme starts with empty attendance; nothing is read from disk.
        ClearAttendanceTables();
        AttendanceChanges = 0;
        ClassChanged = 1;
        AttendanceLoaded = 1;
    }
}

} // namespace QZ07_98
