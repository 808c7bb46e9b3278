// Reading the records the companions' entry and week files share, and storing a recorded
// handheld entry into the loaded mark set and a recorded week into the attendance tables.
#include "exchange/handheld_files.h"

#include "core/attendance_file.h"
#include "core/class_tables.h"
#include "core/dates.h"
#include "core/level_tables.h"
#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/validation.h"
#include "platform/runtime.h"
#include "platform/textfile.h"
#include "platform/vberror.h"

namespace QZ07_98 {

namespace {

QString TwoDigits(const QString &text)
{
    const QString t = vb::Trim(text);
    return t.size() < 2 ? QStringLiteral("0") + t : t;
}

// The first active student of that number (numbers compared as stored); 0 when none is.
int ActiveStudentNumbered(const QString &number)
{
    const QString wanted = number.toUpper();
    for (int s = 1; s <= std::min<int>(StudentCount, StudentStride - 1); ++s)
        if (StudentNumbers[s] == wanted && StudentMembership[s] == 1)
            return s;
    return 0;
}

// The mark of a report-level code out of 100, or nothing when no level has the code.
bool LevelCodeMark(const QString &code, float &mark)
{
    for (int k = 0; k <= std::min<int>(ReportLevelCount, LevelRowTop); ++k) {
        if (ReportLevelCodes[k].toUpper() != code)
            continue;
        if (k == 0)
            WorkText = vb::Format(float(ReportLevelCutOffs[0]),
                                  RoundOff == 1 ? QStringLiteral("##0") : QStringLiteral("##0.0"));
        else
            LevelValueText(k, EnterMidrangeValues, 100);
        mark = float(vb::Val(WorkText));
        // A grade worth nothing is still a grade: a mark of zero, never "no mark".
        if (mark == 0)
            mark = -1;
        return true;
    }
    return false;
}

constexpr bool IsStartOrStopCode(QChar c)
{
    return c == u'>' || c == u'<' || c == QChar(0xBB) || c == QChar(0xAB);
}

} // namespace

QList<HandheldMarkRecord> ReadHandheldMarkRecords(vb::TextReader &in)
{
    QList<HandheldMarkRecord> records;
    while (!in.nothingLeft()) {
        HandheldMarkRecord r;
        r.number = in.readItem();
        r.mark = in.readItem();
        r.name = in.readItem();
        r.remark = in.readItem();
        records.append(r);
    }
    return records;
}

bool ReadHandheldWeek(vb::TextReader &in, int recordItems, HandheldWeek &week)
{
    HandheldWeek staged;
    try {
        in.skipItems(3);
        staged.firstDay = vb::Trim(in.readItem());
        const double month = vb::Val(staged.firstDay.mid(4, 2));
        const double day = vb::Val(staged.firstDay.mid(6, 2));
        // Codes need a day of a month to start from.
        if (month < 1 || month > 12 || day < 1 || day > 31)
            return false;
        staged.month = int16_t(month);
        staged.day = int16_t(day);
        in.skipItems(1);
        while (!in.nothingLeft()) {
            HandheldWeekRecord r;
            r.number = in.readItem();
            r.codes = in.readItem();
            in.skipItems(recordItems - 2);
            staged.records.append(r);
        }
    } catch (const vb::VbError &) {
        return false;
    }
    if (staged.records.isEmpty())
        return false;
    week = staged;
    return true;
}

float HandheldOutOf(const QString &text)
{
    const QString t = vb::Trim(text);
    const double value = vb::Val(t);
    return !t.isEmpty() && value > 0 ? float(value) : 100.0f;
}

HandheldEntryProblems StoreHandheldEntry(const HandheldEntry &staged, int entry)
{
    HandheldEntryProblems problems;
    if (entry < 1 || entry > MaxEntries)
        return problems;
    QString title = staged.title;
    ValidateTextLine(title, 0, 0, QString(), 1);
    EntryTitles[entry] = vb::Trim(WorkText);

    const QString month = TwoDigits(staged.month);
    const QString day = TwoDigits(staged.day);
    const QString year = !staged.year.isEmpty()                   ? staged.year
                         : vb::Val(month) >= SchoolYearStartMonth ? SchoolYearFirstText
                                                                  : SchoolYearSecondText;
    EntryDates[entry] = year + u' ' + month + u' ' + day;
    EntryOutOf[entry] = HandheldOutOf(staged.outOf);

    const QString type = staged.type.toUpper();
    const bool graded = type == QStringLiteral("LETTER") || type == QStringLiteral("LEVEL");
    const QString zeroCode = vb::Trim(ZeroMarkCode).toUpper();

    for (const HandheldMarkRecord &r : staged.records) {
        QString m = vb::Trim(r.mark).toUpper();
        if ((!zeroCode.isEmpty() && m == zeroCode) || m == QStringLiteral("0"))
            m = QStringLiteral("-1");
        if (m == QStringLiteral("NM") || m.isEmpty())
            m = QStringLiteral("0");

        const int s = ActiveStudentNumbered(r.number);
        if (s == 0) {
            problems.missing += QStringLiteral("  -> ") + r.name + QStringLiteral(" (") + r.number +
                                QStringLiteral(")\n");
            continue;
        }
        const int cell = entry * StudentStride + s;
        EntryRemarks[cell] = r.remark;
        float mark = 0;
        if (!graded || m == QStringLiteral("-1") || m == QStringLiteral("0")) {
            mark = float(vb::Val(m));
        } else if (!LevelCodeMark(m, mark)) {
            mark = 0;
            if (!problems.unknownCodes.contains(m))
                problems.unknownCodes += m + QStringLiteral(", ");
        }
        RawMarks[cell] = mark;
    }
    return problems;
}

void PlaceWeekCodes(const HandheldWeek &week)
{
    if (week.month < 1 || week.month > 12 || week.day < 1)
        return;
    auto monthText = [](int month, int s) -> QString & {
        QString &text = AttendanceDays[month * StudentStride + s];
        if (text.isEmpty())
            text = vb::String(31, u'.');
        if (text.size() < 31)
            text = text.leftJustified(31, u'.');
        return text;
    };
    for (const HandheldWeekRecord &r : week.records) {
        const QString wanted = r.number.toUpper();
        int student = 0;
        for (int s = 1; s <= std::min<int>(StudentCount, StudentStride - 1) && student == 0; ++s)
            if (StudentNumbers[s].toUpper() == wanted)
                student = s;
        if (student == 0)
            continue;
        int month = week.month;
        int day = week.day;
        monthText(month, student);
        for (QChar code : r.codes) {
            const int last = DaysInMonth[month] >= 1 && DaysInMonth[month] <= 31 ? DaysInMonth[month] : 31;
            if (day > last) {
                month = month == 12 ? 1 : month + 1;
                day = 1;
            }
            QString &text = monthText(month, student);
            if (day >= 1 && day <= 31 && !IsStartOrStopCode(text[day - 1]))
                text[day - 1] = code;
            ++day;
        }
    }
}

} // namespace QZ07_98
