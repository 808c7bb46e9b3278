#include "core/user_config.h"

#include "core/level_tables.h"
#include "core/lock_files.h"
#include "core/class_tables.h"
#include "core/data_module.h"
#include "core/dates.h"
#include "core/program_config.h"
#include "core/save_errors.h"
#include "core/settings_defaults.h"
#include "core/shared_values.h"
#include "core/side_files.h"
#include "core/stored_passwords.h"
#include "core/validation.h"
#include "platform/disk_files.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/runtime.h"
#include "platform/textfile.h"
#include "platform/vberror.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <optional>

namespace QZ07_98 {

const QString UserConfigFileName = QStringLiteral("VORQ9USR.CFG");
// ---------------------------------------------------------------- the file
QString UserConfigFile;
int16_t UserConfigLoaded = 0;
int16_t UserConfigChanged = 0;
int16_t UserConfigDamaged = 0;
int16_t UserConfigUnreadable = 0;
int16_t UserConfigPasswordUnreadable = 0;
int16_t UserConfigPasswordUnconfirmed = 0;
int16_t UserConfigSaveFailed = 0;
// ---------------------------------------------------------------- core part
QString DefaultBlockTitle;
int16_t DefaultCalcMethod = 0;
int16_t DefaultWeighting = 0;
int16_t HighlightLow = 0;
int16_t HighlightHigh = 0;
int16_t DefaultRoundOff = 0;
int16_t ReportFormat = 0;
int16_t StudentReportWithRank = 0;
int16_t WeightEqualsOutOf = 0;
int16_t AutoWeightScale = 0;
int16_t MarkShowMode = 0;
int16_t NameLetterStyleCount = 0;
int16_t NameLetterStyles[13] = {};
int16_t HeadingLetterStyleCount = 0;
int16_t HeadingLetterStyles[6] = {};
int16_t EntryLetterStyleCount = 0;
int16_t EntryLetterStyles[4] = {};
int16_t MarkSetLetterStyleCount = 0;
int16_t MarkSetLetterStyles[5] = {};
QString DefaultSchoolName;
QString DefaultTeacherName;
QString DefaultSchoolPhone;
int16_t GridIdentification = 0;
int16_t ListFieldTop = 0;
int16_t ListFields[11] = {};
int16_t StudentReportOptionTop = 0;
int16_t StudentReportOptions[32] = {};
int16_t StudentReportReserved = 0;
int16_t ClassReportOptionTop = 0;
int16_t ClassReportPrintOptions[16] = {};
int16_t ClassReportIdentify = 0;
int16_t EntryReportOptionTop = 0;
int16_t EntryReportOptions[8] = {};
int16_t GridColumns = 0;
int16_t GridThickEvery = 0;
int16_t LoanStatusCount = 0;
QString LoanStatusLabels[11];
// ---------------------------------------------------------------- optional groups
QString PrinterFontName;
int16_t OneAttendanceFileDefault = 0;
int16_t SeatRows = 0;
int16_t SeatsPerRow = 0;
int16_t SeatNameOrder = 0;
int16_t SeatFirstNameBold = 0;
int16_t SeatLastNameBold = 0;
int16_t SeatShowGrid = 0;
int16_t SeatShowLines = 0;
int16_t SeatNumbering = 0;
int16_t DefaultInputFormat = 0;
int16_t CombinedReportOptionTop = 0;
int16_t CombinedReportOptions[8] = {};
int16_t CombinedStudentReportOptionTop = 0;
int16_t CombinedStudentReportOptions[16] = {};
QString CommentsFileCodeDefault;
int16_t NameSelectionModeDefault = 0;
int16_t ClassListBold = 0;
int16_t ClassListRightJustify = 0;
int16_t InsertRowFlags[2] = {};
QString InsertRowLabels[2];
QString FitFontName;
QString FitPresetNames[16];
int16_t FitPresetFontSize[16] = {};
int16_t FitPresetFrameWidth[16] = {};
int16_t FitPresetFrameLines[16] = {};
int16_t FitPresetMaxChars[16] = {};
int16_t CommentEditorFontSize = 0;
int16_t MasterCategoryCount = 0;
QString MasterCategories[51];
int16_t BirthDateEntryOrder = 0;
int16_t CommentRedTextWarningDefault = 0;
int16_t EnterMeansNext = 0;
int16_t StudentReportHeadingOptionTop = 0;
int16_t StudentReportHeadingOptions[9] = {};
int16_t BirthdayAlertNextFive = 0;
int16_t BirthdayAlertToday = 0;
int16_t BirthdayAlertLeftClick = 0;
int16_t FirstClickCode = 0;
int16_t SecondClickCode = 0;
int16_t AbsentCodeCount = 0;
QString AbsentCodes[51];
QString AbsentDescriptions[51];
float AbsentValues[51] = {};
int16_t LateCodeCount = 0;
QString LateCodes[37];
QString LateDescriptions[37];
float LateValues[37] = {};
int16_t DefaultDayType = 0;
int16_t DayTypeCount = 0;
QString DayTypeCodes[37];
QString DayTypeDescriptions[37];
float DayTypeValues[37] = {};
QString PresentTerm;
int16_t DefaultAttendanceDisplay = 0;
int16_t TeachingWeekdays[8] = {};
int16_t RemarkPresetCount = 0;
QString RemarkPresets[16];
int16_t EnterMidrangeValues = 0;
int16_t UpdateAddDeleteCount = 0;
int16_t UpdateAddDeleteFlags[4] = {};
int16_t UpdateFieldCount = 0;
int16_t UpdateFieldFlags[12] = {};
int16_t SchoolYearStartMonth = 0;
int16_t SchoolYearEndMonth = 0;
int16_t FloatingAttendanceInput = 0;
QString StudentReportTitle;
QString CombinedReportTitle;
int16_t ZeroMarkChoice = 0;
QString AdminTeacherId;
int16_t UseEntryButtons = 0;
QString ReturnEmailAddress;
int16_t ShowStudentPhotos = 0;
int16_t ShowModeAsPercentDefault = 0;
int16_t EsmtpAuthType = 0;
QString EsmtpAccount;
int16_t AutoSaveHandheldSummary = 0;
int16_t BumpUp = 0;
int16_t BumpDown = 0;
int16_t BumpOverallOnly = 0;
int16_t BumpUpLow = 48;
int16_t BumpUpHigh = 50;
int16_t BumpDownLow = 45;
int16_t BumpDownHigh = 48;
int16_t BumpNines = 0;
int16_t StudentReportSortOrder = 0;
int16_t AllowLongRemarks = 0;
QString DefaultTemplateFile;
int16_t EmailReportTo = 0;
int16_t EmailReportCc = 0;
int16_t EmailReportFormat = 0;
int16_t RankLowCount = 0;
int16_t RankLowPercent = 0;
int16_t UseButtonsFor100 = 0;
int16_t HideDeletedEntries = 0;
QString LastMarkImportFile;
QString BackupFolder;
QString LastBackupDate;
int16_t BackupAskBeforeReplace = 0;
int16_t BackupIncludeBanks = 0;
int16_t BackupReminderDays = 0;
int16_t ImportKeepMarks = 0;
int16_t LoanPrintOptions[2] = {};
int16_t LoanColumn2Heading = 0;
int16_t LoanEnterNext = 0;
int16_t CompareMethodFlags[6] = {};
QString SkillsTitle;
int16_t ActiveSkillGroup = 0;
int16_t SkillsInputMode = 0;
int16_t SkillCounts[2] = {};
QString SkillNames[26];
int16_t SkillLevelCounts[2] = {};
QString SkillLevelCodes[28];
int16_t CategoryWord = 0;
QString CommentFontName;
int16_t CommentTrendYellowLine = 0;
// ---------------------------------------------------------------- working copies
int16_t CalcMethod = 0;
int16_t WeightingMethod = 0;
int16_t ShowModeAsPercent = 0;
int16_t RoundOff = 1;
int16_t AttendanceInputView = 0;
QString BlockHeading;
int16_t UseCodeDropDown = 0;
int16_t NameSelectionMode = 0;
int16_t CommentRedTextWarning = 0;
QString CommentsFileCode;
int16_t AttendanceDisplay = 0;
QString ZeroMarkText;
QString ZeroMarkCode;
// ---------------------------------------------------------------- fixed tables and run values
QString WeightingNames[2][4];
int16_t WeightingNameTop = 0;
QString ZeroMarkTexts[6];
QString ZeroMarkCodes[6];
int16_t ZeroMarkChoiceCount = 0;
QString SubjectNames[56];
int16_t SubjectNameCount = 0;
QString EsmtpAuthNames[4];
int16_t PrintOrientation = 0;
int16_t AttendanceBlankForm = 0;
QString BankFitPreset;

namespace {

// The paths as the file last held them. A path with a letter the file cannot hold is written as
// the file held it before, never with its letters changed to "?".
QString StoredBackupFolder;
QString StoredMarkImportFile;

// Highest table indexes of the counted lists, as the tables are sized.
constexpr int AbsentCodeTop = 46; // rows above it take the four start and stop codes
constexpr int LateCodeTop = 36;
constexpr int DayTypeTop = 36;

// The user configuration read as a stream of fields, with the reader's checks.
class FieldReader {
public:
    explicit FieldReader(const QByteArray &bytes) : m_in(vb::TextReader::fromBytes(bytes)) {}

    void skip(int count = 1) { m_in.skipItems(count); }
    // A text; an empty one is written as two quotation marks, so a field empty outside them (an
    // emptied or blank line) fails the load.
    QString text()
    {
        m_in.expectFilledItem();
        return m_in.readItem();
    }
    // True when every field of the file was read.
    bool nothingLeft() const { return m_in.nothingLeft(); }
    // A 16-bit number; a field that is empty, is not a number, or is out of range, fails the load.
    int16_t number()
    {
        static const QRegularExpression numeric(
            QStringLiteral("^\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)([eE][-+]?\\d+)?\\s*$"));
        const QString t = text();
        if (!numeric.match(t).hasMatch())
            vb::Raise(vb::errTypeMismatch);
        return vb::CInt(vb::Val(t));
    }
    // A count or top of a list whose last index may be at most top.
    int16_t bounded(int top)
    {
        const int16_t n = number();
        if (n > top)
            vb::Raise(vb::errSubscriptOutOfRange);
        return n;
    }
    template <size_t N>
    void numbers(int16_t (&table)[N], int first, int last)
    {
        for (int i = first; i <= last; ++i)
            table[i] = number();
    }
    template <size_t N>
    void texts(QString (&table)[N], int first, int last)
    {
        for (int i = first; i <= last; ++i)
            table[i] = text();
    }

private:
    vb::TextReader m_in;
};

// The user configuration written section by section.
class FieldWriter {
public:
    explicit FieldWriter(vb::TextWriter &out) : m_out(out) {}

    void separator() { m_out.writeBlankItemLine(); }
    void section(const QString &key)
    {
        separator();
        m_out.writeLine(key);
    }
    void line(const QList<vb::Item> &items) { m_out.writeItems(items); }
    // A bare line; one with no text (no title line is known) is written as an empty text, so that
    // the file never holds an empty line.
    void bare(const QString &text)
    {
        if (vb::Trim(text).isEmpty())
            separator();
        else
            m_out.writeLine(text);
    }
    void bareNumber(int value) { m_out.writeNumberLine(value); }
    // A list's count or top, then one line per entry first..last.
    template <typename T, size_t N>
    void list(int count, const T (&table)[N], int first, int last)
    {
        line({count});
        for (int i = first; i <= std::min<int>(last, int(N) - 1); ++i)
            line({table[i]});
    }

private:
    vb::TextWriter &m_out;
};

int16_t CappedLevelCount(int16_t count) { return std::min<int16_t>(count, LevelRowTop); }

QString UserConfigPath()
{
    if (DataRoot.isEmpty())
        return QString();
    return vb::JoinPath(DataRoot, UserConfigFileName);
}

// ---------------------------------------------------------------- core part

void ReadLevels(FieldReader &in, int16_t &count, int16_t *cutOffs, QString *codes)
{
    count = CappedLevelCount(in.number());
    for (int row = 0; row <= LevelRowTop; ++row) {
        cutOffs[row] = in.number();
        codes[row] = in.text();
    }
}

void WriteLevels(FieldWriter &out, int16_t count, const int16_t *cutOffs, const QString *codes)
{
    WorkIndex = CappedLevelCount(count);
    out.line({WorkIndex});
    for (int row = 0; row <= LevelRowTop; ++row)
        out.line({cutOffs[row], codes[row]});
}

void ReadCorePart(FieldReader &in, bool *checkNumberRead)
{
    in.skip(4);
    DateFormat = in.number();
    in.skip(2);
    DefaultBlockTitle = in.text();
    in.skip(2);
    ReadLevels(in, ReportLevelCount, ReportLevelCutOffs, ReportLevelCodes);
    ReadLevels(in, ModeLevelCount, ModeLevelCutOffs, ModeLevelCodes);
    DefaultCalcMethod = in.number();
    DefaultWeighting = in.number();
    HighlightLow = in.number();
    DefaultRoundOff = in.number();
    PasswordCheckNumber = in.number();
    if (checkNumberRead)
        *checkNumberRead = true;
    ReportLevelCaption = in.text();
    ReportFormat = in.number();
    StudentReportWithRank = in.number();
    WeightEqualsOutOf = in.number();
    AutoWeightScale = in.number();
    MarkShowMode = in.number();

    in.skip(2);
    in.numbers(NameLetterStyles, 1, in.bounded(12));
    in.skip(1);
    in.numbers(HeadingLetterStyles, 1, in.bounded(5));
    in.skip(1);
    in.numbers(EntryLetterStyles, 1, in.bounded(3));
    in.skip(1);
    in.numbers(MarkSetLetterStyles, 1, in.bounded(4));
    in.skip(1);
    DefaultSchoolName = in.text();
    DefaultTeacherName = in.text();
    DefaultSchoolPhone = in.text();

    in.skip(1);
    GridIdentification = in.number();
    in.numbers(ListFields, 0, in.bounded(10));
    in.skip(1);
    in.numbers(StudentReportOptions, 0, in.bounded(31));
    StudentReportReserved = in.number();
    in.skip(1);
    in.numbers(ClassReportPrintOptions, 0, in.bounded(15));
    in.skip(1);
    in.numbers(EntryReportOptions, 0, in.bounded(7));
    GridColumns = in.number();
    GridThickEvery = in.number();

    in.skip(2);
    LoanStatusCount = in.bounded(10);
    in.texts(LoanStatusLabels, 1, LoanStatusCount);
    in.skip(1);
}

void WriteCorePart(FieldWriter &out)
{
    out.bare(FileTitleLine);
    out.bare(u'[' + VersionText + u']');
    out.section(QStringLiteral("[Preferred date format for reports]"));
    out.bareNumber(DateFormat);
    out.section(QStringLiteral("[Default Block Title]"));
    out.line({DefaultBlockTitle});
    out.section(QStringLiteral("[Calculation and Levels Options]"));
    WriteLevels(out, ReportLevelCount, ReportLevelCutOffs, ReportLevelCodes);
    WriteLevels(out, ModeLevelCount, ModeLevelCutOffs, ModeLevelCodes);
    for (int16_t v : {DefaultCalcMethod, DefaultWeighting, HighlightLow, DefaultRoundOff,
                      PasswordCheckNumber})
        out.line({v});
    out.line({ReportLevelCaption});
    for (int16_t v : {ReportFormat, StudentReportWithRank, WeightEqualsOutOf, AutoWeightScale,
                      MarkShowMode})
        out.line({v});

    out.section(QStringLiteral("[Letter Style Switches]"));
    out.list(NameLetterStyleCount, NameLetterStyles, 1, NameLetterStyleCount);
    out.separator();
    out.list(HeadingLetterStyleCount, HeadingLetterStyles, 1, HeadingLetterStyleCount);
    out.separator();
    out.list(EntryLetterStyleCount, EntryLetterStyles, 1, EntryLetterStyleCount);
    out.separator();
    out.list(MarkSetLetterStyleCount, MarkSetLetterStyles, 1, MarkSetLetterStyleCount);
    out.separator();
    out.line({DefaultSchoolName});
    out.line({DefaultTeacherName});
    out.line({DefaultSchoolPhone});

    out.bare(QStringLiteral("[Print Options]"));
    out.line({GridIdentification});
    out.list(ListFieldTop, ListFields, 0, ListFieldTop);
    out.separator();
    out.list(StudentReportOptionTop, StudentReportOptions, 0, StudentReportOptionTop);
    out.line({StudentReportReserved});
    out.separator();
    out.list(ClassReportOptionTop, ClassReportPrintOptions, 0, ClassReportOptionTop);
    out.separator();
    out.list(EntryReportOptionTop, EntryReportOptions, 0, EntryReportOptionTop);
    out.line({GridColumns, GridThickEvery});

    out.section(QStringLiteral("[Text Book Status]"));
    out.list(LoanStatusCount, LoanStatusLabels, 1, LoanStatusCount);
    out.separator();
}

// ---------------------------------------------------------------- optional groups

// The key of each optional group's first section, and of the second where a group has two.
QString GroupKey(int k)
{
    static const char *const keys[UserConfigGroupCount + 1] = {
        "",
        "[Printer Font]",
        "[Attendance Record Keeping]",
        "[Seating]",
        "[Attendance Display Format]",
        "[Display Attendance Reports]",
        "[Combined Report]",
        "[Comments file code]",
        "[Class List - Data input - Name Selection]",
        "[Class List - Insert Rows]",
        "[ERC Font and Fit Values]",
        "[Screen Font Size for Comment Editor]",
        "[Master Category List with Weights]",
        "[DOB Order and Year Format Opt]",
        "[Comment 'Red Text' Warning]",
        "[Enter = Next during Data Input]",
        "[Student Report Heading Options]",
        "[Birthday Alert]",
        "[Attendance Codes]",
        "[Entry Remarks]",
        "[Enter Midrange Values]",
        "[Update from File - Add/Delete]",
        "[School Year Start Month]",
        "[Floating Attendance Input]",
        "[Report Titles: Student and Combined Individual]",
        "[HVL]",
        "[Loaned Items Options] - not used starting with Ver 9.4",
        "[Teacher ID for Brevon Edition]",
        "[Use Entry Buttons]",
        "[My Email Address]",
        "[Class - Show Pictures]",
        "[Show Mode as %]",
        "[ESMTP]",
        "[Auto Save HVL Summary]",
        "[HTML Individual Course Codes]",
        "[Bump Options]",
        "[Student Report Sort Order]",
        "[Long Remarks and Entry Analysis]",
        "[Default Template File]",
        "[Email Report Options]",
        "[Class Report Rank Low Values]",
        "[Use Buttons for 100]",
        "[Hide Deleted Entries]",
        "[Last Mark Import File]",
        "[BackUp]",
        "[Override with Voidel]",
        "[Loaned Items - Print Options]",
        "[Compare Methods]",
        "[Learning Skills/Work Habits]",
        "[Category/Strand]",
        "[Font used in QZ Comments]",
        "[Yellow Line in Comments Trend Graph]",
    };
    return QString::fromUtf8(keys[k]);
}

// The two groups whose key is written quoted, like a text.
bool QuotedKey(int k) { return k == 39 || k == 40; }

QString SecondKey(int k)
{
    switch (k) {
    case 3: return QStringLiteral("[Weighting Method]");
    case 16: return QStringLiteral("[Password]");
    case 21: return QStringLiteral("[Update from File - Fields]");
    case 24: return QStringLiteral("[Zero! Description]");
    default: return QString();
    }
}

void CheckBumpSettings()
{
    const bool upWrong =
        BumpUp > 0 && (BumpUpHigh - BumpUpLow > 5 || BumpUpLow > BumpUpHigh);
    const bool downWrong =
        BumpDown > 0 && (BumpDownHigh - BumpDownLow > 5 || BumpDownLow > BumpDownHigh);
    if (!upWrong && !downWrong)
        return;
    MessageText = QStringLiteral("A 'Bump Up' and/or 'Bump Down' error has been detected therefore "
                                 "this feature has been disabled.\n\nThese values may be edited "
                                 "through the Calculation / Remarks section of the Setup Menu.");
    BumpUp = 0;
    BumpDown = 0;
    vb::MsgBox(MessageText, vb::vbCritical, QStringLiteral("'BUMP' ERROR"));
}

// One attendance code table: count, then rows 0..count of code, description, value × 10.
void ReadCodeRows(FieldReader &in, int16_t &count, int top, QString *codes, QString *descriptions,
                  float *values)
{
    count = in.bounded(top);
    for (int i = 0; i <= count; ++i) {
        codes[i] = in.text();
        descriptions[i] = in.text();
        values[i] = float(in.number()) / 10.0f;
    }
}

void WriteCodeRows(FieldWriter &out, int16_t count, int top, const QString *codes,
                   const QString *descriptions, const float *values)
{
    out.line({count});
    for (int i = 0; i <= std::min<int>(count, top); ++i)
        out.line({codes[i], descriptions[i], vb::CInt(double(values[i]) * 10.0)});
}

// Reads optional group k. A quiet read (a check made while the file is locked) neither shows the
// bump error nor asks the secret store for the e-mail password.
void ReadGroup(FieldReader &in, int k, bool quiet)
{
    in.skip(k == 19 || k == 5 ? 3 : 2);
    switch (k) {
    case 1: PrinterFontName = in.text(); break;
    case 2: OneAttendanceFileDefault = in.number(); break;
    case 3:
        for (int16_t *v : {&OneSeatingPlan, &SeatRows, &SeatsPerRow, &SeatNameOrder,
                           &SeatFirstNameBold, &SeatLastNameBold, &SeatShowGrid, &SeatShowLines,
                           &SeatNumbering})
            *v = in.number();
        in.skip(2);
        DefaultWeighting = in.number();
        break;
    case 4: DefaultInputFormat = in.number(); break;
    case 5: break;
    case 6:
        in.numbers(CombinedReportOptions, 0, in.bounded(7));
        in.skip(1);
        in.numbers(CombinedStudentReportOptions, 0, in.bounded(15));
        break;
    case 7: CommentsFileCodeDefault = in.text(); break;
    case 8: NameSelectionModeDefault = in.number(); break;
    case 9:
        ClassListBold = in.number();
        ClassListRightJustify = in.number();
        in.number();
        for (int row = 0; row <= 1; ++row) {
            InsertRowFlags[row] = in.number();
            InsertRowLabels[row] = in.text();
        }
        break;
    case 10: {
        FitFontName = in.text();
        const int presets = in.bounded(FitPresetTop);
        for (int i = 1; i <= presets; ++i) {
            FitPresetNames[i] = in.text();
            FitPresetFontSize[i] = in.number();
            FitPresetFrameWidth[i] = in.number();
            FitPresetFrameLines[i] = in.number();
            FitPresetMaxChars[i] = in.number();
        }
        break;
    }
    case 11:
        CommentEditorFontSize = in.number();
        if (CommentEditorFontSize < 8 || CommentEditorFontSize > 12)
            CommentEditorFontSize = 8;
        break;
    case 12:
        MasterCategoryCount = in.bounded(50);
        in.texts(MasterCategories, 1, MasterCategoryCount);
        break;
    case 13:
        BirthDateEntryOrder = in.number();
        TwoDigitYear = in.number();
        break;
    case 14: CommentRedTextWarningDefault = in.number(); break;
    case 15: EnterMeansNext = in.number(); break;
    case 16: {
        const int top = in.bounded(8);
        in.numbers(StudentReportHeadingOptions, 0, top);
        if (top < 6)
            StudentReportHeadingOptions[0] = 1;
        in.skip(2);
        PasswordStored = in.text();
        break;
    }
    case 17:
        BirthdayAlertNextFive = in.number();
        BirthdayAlertToday = in.number();
        BirthdayAlertLeftClick = in.number();
        break;
    case 18:
        FirstClickCode = in.number();
        ReadCodeRows(in, AbsentCodeCount, AbsentCodeTop, AbsentCodes, AbsentDescriptions,
                     AbsentValues);
        SecondClickCode = in.number();
        ReadCodeRows(in, LateCodeCount, LateCodeTop, LateCodes, LateDescriptions, LateValues);
        DefaultDayType = in.number();
        ReadCodeRows(in, DayTypeCount, DayTypeTop, DayTypeCodes, DayTypeDescriptions,
                     DayTypeValues);
        PresentTerm = in.text();
        DefaultAttendanceDisplay = in.number();
        in.numbers(TeachingWeekdays, 1, 7);
        break;
    case 19:
        RemarkPresetCount = in.bounded(15);
        in.texts(RemarkPresets, 1, RemarkPresetCount);
        break;
    case 20: EnterMidrangeValues = in.number(); break;
    case 21:
        in.numbers(UpdateAddDeleteFlags, 0, in.bounded(3));
        in.skip(2);
        in.numbers(UpdateFieldFlags, 0, in.bounded(11));
        break;
    case 22:
        SchoolYearStartMonth = in.number();
        if (SchoolYearStartMonth != 8 && SchoolYearStartMonth != 9)
            SchoolYearStartMonth = 9;
        SchoolYearEndMonth = int16_t(SchoolYearStartMonth - 1);
        break;
    case 23: FloatingAttendanceInput = in.number(); break;
    case 24:
        StudentReportTitle = in.text();
        CombinedReportTitle = in.text();
        in.skip(2);
        ZeroMarkChoice = in.number();
        break;
    case 25: in.number(); break;
    case 26:
        in.number();
        in.number();
        break;
    case 27: AdminTeacherId = in.text(); break;
    case 28: UseEntryButtons = in.number(); break;
    case 29: ReturnEmailAddress = in.text(); break;
    case 30: ShowStudentPhotos = in.number(); break;
    case 31: ShowModeAsPercentDefault = in.number(); break;
    case 32:
        EsmtpAuthType = in.number();
        EsmtpAccount = in.text();
        EsmtpPasswordStored = in.text();
        if (!EsmtpPasswordStored.isEmpty() && !quiet)
            DecodeStoredPassword();
        break;
    case 33: AutoSaveHandheldSummary = in.number(); break;
    case 34:
        HtmlUseIndividualCodes = in.number();
        if (HtmlUseIndividualCodes != 0 && HtmlUseIndividualCodes != 1)
            HtmlUseIndividualCodes = 0;
        break;
    case 35:
        for (int16_t *v : {&BumpUp, &BumpDown, &BumpOverallOnly, &BumpUpLow, &BumpUpHigh,
                           &BumpDownLow, &BumpDownHigh, &BumpNines})
            *v = in.number();
        if (!quiet)
            CheckBumpSettings();
        break;
    case 36: StudentReportSortOrder = in.number(); break;
    case 37:
        AllowLongRemarks = in.number();
        HighlightHigh = in.number();
        break;
    case 38: DefaultTemplateFile = in.text(); break;
    case 39:
        EmailReportTo = in.number();
        EmailReportCc = in.number();
        EmailReportFormat = in.number();
        break;
    case 40:
        RankLowCount = in.number();
        RankLowPercent = in.number();
        break;
    case 41: UseButtonsFor100 = in.number(); break;
    case 42: HideDeletedEntries = in.number(); break;
    case 43:
        LastMarkImportFile = in.text();
        StoredMarkImportFile = LastMarkImportFile;
        break;
    case 44:
        BackupFolder = in.text();
        StoredBackupFolder = BackupFolder;
        LastBackupDate = in.text();
        BackupAskBeforeReplace = in.number();
        BackupIncludeBanks = in.number();
        BackupReminderDays = in.number();
        break;
    case 45: ImportKeepMarks = in.number(); break;
    case 46:
        // The choices select a line of the "Include Name plus" lists and an option of the
        // second column's heading: a value that names none is the first.
        for (int16_t &choice : LoanPrintOptions) {
            choice = in.number();
            if (choice < 0 || choice > 4)
                choice = 0;
        }
        LoanColumn2Heading = in.number();
        if (LoanColumn2Heading != 0 && LoanColumn2Heading != 1)
            LoanColumn2Heading = 0;
        LoanEnterNext = in.number();
        break;
    case 47: in.numbers(CompareMethodFlags, 0, 5); break;
    case 48: {
        // The slot, the input method and the counts index the skill tables: a value outside
        // their range is taken as the built-in one.
        auto within = [](int16_t value, int low, int high, int16_t builtIn) {
            return value >= low && value <= high ? value : builtIn;
        };
        SkillsTitle = in.text();
        ActiveSkillGroup = within(in.number(), 0, 1, 0);
        SkillsInputMode = within(in.number(), 0, 1, 0);
        for (int g = 0; g <= 1; ++g) {
            SkillCounts[g] = within(in.number(), 1, 12, g == 0 ? 5 : 9);
            in.texts(SkillNames, g * 13, g * 13 + 12);
            SkillLevelCounts[g] = within(in.number(), 1, 6, 4);
            for (int i = 0; i <= 6; ++i) {
                SkillLevelCodes[g * 14 + i] = in.text();
                SkillLevelCodes[g * 14 + 7 + i] = in.text();
            }
        }
        break;
    }
    case 49:
        CategoryWord = in.number();
        // A word the name table does not hold (also below 0) is the first word.
        if (CategoryWord > WeightingNameTop || CategoryWord < 0)
            CategoryWord = 0;
        break;
    case 50:
        CommentFontName = in.text();
        if (CommentFontName.isEmpty())
            CommentFontName = QStringLiteral("Arial");
        break;
    case 51: CommentTrendYellowLine = in.number(); break;
    }
}

// Replaces the first comma of each master category by a point (a weight with a decimal comma).
void PointInMasterCategories()
{
    for (int i = 1; i <= std::min<int>(MasterCategoryCount, 50); ++i) {
        const qsizetype comma = MasterCategories[i].indexOf(u',');
        if (comma >= 0)
            MasterCategories[i][comma] = u'.';
    }
}

void WriteGroup(FieldWriter &out, int k)
{
    if (QuotedKey(k)) {
        out.separator();
        out.line({GroupKey(k)});
    } else {
        out.section(GroupKey(k));
    }
    switch (k) {
    case 1:
        if (PrinterFontName.isEmpty())
            PrinterFontName = QStringLiteral("Arial");
        out.line({PrinterFontName});
        break;
    case 2: out.line({OneAttendanceFileDefault}); break;
    case 3:
        out.line({OneSeatingPlan, SeatRows, SeatsPerRow, SeatNameOrder, SeatFirstNameBold,
                  SeatLastNameBold, SeatShowGrid, SeatShowLines, SeatNumbering});
        out.section(SecondKey(3));
        out.line({DefaultWeighting});
        break;
    case 4: out.line({DefaultInputFormat}); break;
    case 5: out.bareNumber(0); break;
    case 6:
        out.list(CombinedReportOptionTop, CombinedReportOptions, 0, CombinedReportOptionTop);
        out.separator();
        out.list(CombinedStudentReportOptionTop, CombinedStudentReportOptions, 0,
                 CombinedStudentReportOptionTop);
        break;
    case 7: out.line({CommentsFileCodeDefault}); break;
    case 8: out.line({NameSelectionModeDefault}); break;
    case 9:
        out.line({ClassListBold, ClassListRightJustify});
        out.bareNumber(1);
        for (int row = 0; row <= 1; ++row)
            out.line({InsertRowFlags[row], InsertRowLabels[row]});
        break;
    case 10:
        out.line({FitFontName});
        out.line({FitPresetTop});
        for (int i = 1; i <= FitPresetTop; ++i) {
            out.line({FitPresetNames[i]});
            out.line({FitPresetFontSize[i], FitPresetFrameWidth[i], FitPresetFrameLines[i],
                      FitPresetMaxChars[i]});
        }
        break;
    case 11: out.line({CommentEditorFontSize}); break;
    case 12:
        PointInMasterCategories();
        out.list(MasterCategoryCount, MasterCategories, 1, MasterCategoryCount);
        break;
    case 13: out.line({BirthDateEntryOrder, TwoDigitYear}); break;
    case 14: out.line({CommentRedTextWarningDefault}); break;
    case 15: out.line({EnterMeansNext}); break;
    case 16:
        out.list(StudentReportHeadingOptionTop, StudentReportHeadingOptions, 0,
                 StudentReportHeadingOptionTop);
        out.section(SecondKey(16));
        out.line({PasswordStored});
        break;
    case 17: out.line({BirthdayAlertNextFive, BirthdayAlertToday, BirthdayAlertLeftClick}); break;
    case 18:
        out.line({FirstClickCode});
        WriteCodeRows(out, AbsentCodeCount, AbsentCodeTop, AbsentCodes, AbsentDescriptions,
                      AbsentValues);
        out.line({SecondClickCode});
        WriteCodeRows(out, LateCodeCount, LateCodeTop, LateCodes, LateDescriptions, LateValues);
        out.line({DefaultDayType});
        WriteCodeRows(out, DayTypeCount, DayTypeTop, DayTypeCodes, DayTypeDescriptions,
                      DayTypeValues);
        out.line({PresentTerm, DefaultAttendanceDisplay});
        out.line({TeachingWeekdays[1], TeachingWeekdays[2], TeachingWeekdays[3],
                  TeachingWeekdays[4], TeachingWeekdays[5], TeachingWeekdays[6],
                  TeachingWeekdays[7]});
        break;
    case 19:
        out.separator();
        out.list(RemarkPresetCount, RemarkPresets, 1, RemarkPresetCount);
        break;
    case 20: out.line({EnterMidrangeValues}); break;
    case 21:
        out.list(UpdateAddDeleteCount, UpdateAddDeleteFlags, 0, UpdateAddDeleteCount);
        out.section(SecondKey(21));
        out.list(UpdateFieldCount, UpdateFieldFlags, 0, UpdateFieldCount);
        break;
    case 22: out.line({SchoolYearStartMonth}); break;
    case 23: out.line({FloatingAttendanceInput}); break;
    case 24:
        out.line({StudentReportTitle, CombinedReportTitle});
        out.section(SecondKey(24));
        out.line({ZeroMarkChoice});
        break;
    case 25: out.line({0}); break;
    case 26: out.line({0, 0}); break;
    case 27: out.line({AdminTeacherId}); break;
    case 28: out.line({UseEntryButtons}); break;
    case 29: out.line({ReturnEmailAddress}); break;
    case 30: out.line({ShowStudentPhotos}); break;
    case 31: out.line({ShowModeAsPercentDefault}); break;
    case 32:
        // Only the marker of the secret store is written; never the password itself.
        out.line({EsmtpAuthType, EsmtpAccount});
        out.line({EsmtpPasswordStored});
        break;
    case 33: out.line({AutoSaveHandheldSummary}); break;
    case 34: out.line({HtmlUseIndividualCodes}); break;
    case 35:
        out.line({BumpUp, BumpDown, BumpOverallOnly, BumpUpLow, BumpUpHigh, BumpDownLow,
                  BumpDownHigh, BumpNines});
        break;
    case 36: out.line({StudentReportSortOrder}); break;
    case 37: out.line({AllowLongRemarks, HighlightHigh}); break;
    case 38: out.line({DefaultTemplateFile}); break;
    case 39: out.line({EmailReportTo, EmailReportCc, EmailReportFormat}); break;
    case 40: out.line({RankLowCount, RankLowPercent}); break;
    case 41: out.line({UseButtonsFor100}); break;
    case 42: out.line({HideDeletedEntries}); break;
    case 43: out.line({HeldPathOr(LastMarkImportFile, StoredMarkImportFile)}); break;
    case 44:
        out.line({HeldPathOr(BackupFolder, StoredBackupFolder), LastBackupDate, BackupAskBeforeReplace, BackupIncludeBanks,
                  BackupReminderDays});
        break;
    case 45: out.line({ImportKeepMarks}); break;
    case 46:
        out.line({LoanPrintOptions[0], LoanPrintOptions[1], LoanColumn2Heading, LoanEnterNext});
        break;
    case 47:
        for (int16_t v : CompareMethodFlags)
            out.line({v});
        break;
    case 48:
        out.line({SkillsTitle, ActiveSkillGroup, SkillsInputMode});
        for (int g = 0; g <= 1; ++g) {
            out.line({SkillCounts[g]});
            for (int i = 0; i <= 12; ++i)
                out.line({SkillNames[g * 13 + i]});
            out.line({SkillLevelCounts[g]});
            for (int i = 0; i <= 6; ++i)
                out.line({SkillLevelCodes[g * 14 + i], SkillLevelCodes[g * 14 + 7 + i]});
        }
        break;
    case 49: out.line({CategoryWord}); break;
    case 50: out.line({CommentFontName}); break;
    case 51: out.line({CommentTrendYellowLine}); break;
    }
}

// ---------------------------------------------------------------- reading

// True when the program password and its check number cannot belong together.
bool PasswordPairDisagrees() { return !CheckNumberFitsStored(PasswordStored, PasswordCheckNumber); }

// Reads the file's bytes by position into the settings; raises at the first fault. A file that
// reads to its end is damaged all the same when fields follow the groups its count announces (a
// damaged line that read as a smaller count, or a line added before the last value), unless it
// announces more groups than this build knows. Whether its password and check number go together
// is the caller's to ask. `checkNumberRead` learns whether the reader got as far as the
// password's check number. A quiet read neither shows the bump error nor asks the secret store for
// the e-mail password.
void ReadSettings(const QByteArray &bytes, bool quiet = false, bool *checkNumberRead = nullptr)
{
    FieldReader in(bytes);
    ReadCorePart(in, checkNumberRead);
    const int16_t groups = in.number();
    for (int k = 1; k <= UserConfigGroupCount && groups >= k; ++k)
        ReadGroup(in, k, quiet);
    if (groups <= UserConfigGroupCount && !in.nothingLeft())
        vb::Raise(vb::errInvalidFileFormat);
}

// What a quiet read passed over, done once the settings are taken.
void AfterQuietRead(const QString &mailPasswordBefore)
{
    CheckBumpSettings();
    if (!EsmtpPasswordStored.isEmpty() && EsmtpPasswordStored != mailPasswordBefore)
        DecodeStoredPassword();
}

// Every setting a reading of the file may change, to be put back when the reading is not taken.
std::vector<data_module::Kept> KeepSettingsTheFileHolds()
{
    std::vector<data_module::Kept> kept = data_module::KeepUserSettings();
    for (auto *global : {&DateFormat, &TwoDigitYear, &OneSeatingPlan, &HtmlUseIndividualCodes})
        kept.push_back(data_module::Keep(*global));
    kept.push_back(data_module::Keep(StoredBackupFolder));
    kept.push_back(data_module::Keep(StoredMarkImportFile));
    return kept;
}

// Reads bytes into the settings quietly and keeps them only when they read whole, their password
// pair included; otherwise the settings are put back as they were. True when they were taken.
bool TakeSettingsReadWhole(const QByteArray &bytes)
{
    const std::vector<data_module::Kept> before = KeepSettingsTheFileHolds();
    try {
        ReadSettings(bytes, true);
        if (PasswordPairDisagrees())
            vb::Raise(vb::errInvalidFileFormat);
        return true;
    } catch (const vb::VbError &) {
        data_module::PutBack(before);
        return false;
    }
}

// What a reading that failed showed of the password before its fault.
struct ReadPassword {
    bool checkRead = false; // the reading got as far as the check number
    int16_t check = 0;
    QString stored; // the stored password, when the reading got as far as it
};

// Reads the file (its line ends already CR LF) into the settings, quietly. A file that does not
// read whole as it stands is read once more without its empty lines: a file whose every line end
// a copy or an editor doubled reads whole that way. Raises when neither reads whole, with the
// settings as the last reading left them and `seen` holding what each reading showed of the
// password; otherwise gives the bytes that read whole.
QByteArray ReadSettingsThroughBlankLines(const QByteArray &bytes, QList<ReadPassword> &seen)
{
    const std::vector<data_module::Kept> before = KeepSettingsTheFileHolds();
    const QByteArray withoutBlanks = vb::WithoutEmptyLines(bytes);
    for (const QByteArray &view : {bytes, withoutBlanks}) {
        ReadPassword pass;
        try {
            ReadSettings(view, true, &pass.checkRead);
            return view;
        } catch (const vb::VbError &) {
            pass.check = pass.checkRead ? PasswordCheckNumber : int16_t(0);
            pass.stored = PasswordStored;
            seen.append(pass);
            if (view == withoutBlanks || withoutBlanks == bytes)
                throw;
            data_module::PutBack(before);
        }
    }
    vb::Raise(vb::errInvalidFileFormat);
}

// ---------------------------------------------------------------- two copies of the program
//
// Another copy of the program may save the file while this one runs. The bytes this copy last
// read or wrote are kept, so that a save over a file changed since can keep the other copy's
// changes. Every save reads, merges and writes the file under a lock that the other copies wait
// for, and shows no box while it holds it.

struct KnownFile {
    bool exists = false;    // false: the file was missing when this copy looked
    bool mergeable = false; // false: the bytes did not read whole, so no merge is made with them
    QByteArray bytes;
    bool withoutBlankLines = false; // the bytes are the file's without its empty lines
};

QHash<QString, KnownFile> &KnownFiles()
{
    static QHash<QString, KnownFile> files;
    return files;
}

QString KnownKey(const QString &path)
{
    return QFileInfo(vb::ResolveExistingPath(vb::NormalPath(path))).absoluteFilePath();
}

void RememberFile(const QString &path, const KnownFile &state)
{
    KnownFiles().insert(KnownKey(path), state);
}

// The file's bytes now, seen as this copy knew them: line ends CR LF, and without empty lines when
// it read the file that way.
QByteArray BytesAsKnown(const QByteArray &asStored, const KnownFile *known)
{
    const QByteArray bytes = vb::WithCrLfLineEnds(asStored);
    return known && known->withoutBlankLines ? vb::WithoutEmptyLines(bytes) : bytes;
}

// The lock of the configuration file, a lock file beside it. A copy waits this long for it; a
// lock of another computer holds this long after it was taken.
constexpr int ConfigLockWaitMs = 5000;
constexpr int ConfigLockOtherComputerMs = 30000;

// A save refused (the lock could not be taken, or the file cannot be read): the box's first
// words, what is true and what to do.
struct SaveRefused {
    int error;
    QString text;
    LockFile::Result lock = LockFile::Result::Taken; // a refusal of the settings lock: its result
};

QString ConfigLockRefusal(const LockFile &lock, LockFile::Result result)
{
    const QString twoLines = QStringLiteral("\n\n");
    const QString saved = QStringLiteral("Your settings were not saved: ");
    if (result == LockFile::Result::Held) {
        QString who = QStringLiteral("another copy of ") + ProductName;
        if (lock.ownerPid() > 0)
            who += lock.ownerOnThisComputer()
                       ? QStringLiteral(" on this computer (process ") + QString::number(lock.ownerPid()) + u')'
                       : QStringLiteral(" on the computer ") + lock.ownerComputer();
        QString text = saved + who + QStringLiteral(" is saving ") + UserConfigFileName +
                       QStringLiteral(" and did not give its lock up within ") +
                       QString::number(ConfigLockWaitMs / 1000) + QStringLiteral(" seconds.");
        if (lock.ownerPid() > 0 && !lock.ownerOnThisComputer())
            text += QStringLiteral(" The lock of a copy on another computer is taken over when it is ") +
                    QString::number(ConfigLockOtherComputerMs / 1000) + QStringLiteral(" seconds old.");
        return text + twoLines + QStringLiteral("Try again in a moment.");
    }
    QString text = saved + QStringLiteral("the lock file that copies of ") + ProductName +
                   QStringLiteral(" make while they save ") + UserConfigFileName + twoLines +
                   vb::ShownPath(lock.path()) + twoLines;
    if (result == LockFile::Result::NotAFile)
        return text + QStringLiteral("is ") + lock.whatIsThere() + QStringLiteral(", not a file, so no copy can save ") +
               UserConfigFileName + QStringLiteral(".") + twoLines + QStringLiteral("Delete it (") + ProductName +
               QStringLiteral(" makes this lock file itself, as a plain file, only while it saves), then save again.");
    if (result == LockFile::Result::LeftBehind)
        return text + QStringLiteral("was left by a copy of ") + ProductName +
               QStringLiteral(" that no longer holds it (") + lock.leftBy() +
               QStringLiteral("). It was last written on ") + LockFileTimeShown(lock) +
               QStringLiteral(" and belongs to the account ") + lock.fileOwner() +
               QStringLiteral(". This drive lets your account hold that file only shared, so it cannot be taken "
                              "over here.") +
               twoLines + QStringLiteral("Delete it, then save again.");
    if (result == LockFile::Result::Unreadable)
        return text + QStringLiteral("cannot be read (") + lock.whatIsThere() +
               QStringLiteral("): it belongs to the account ") + lock.fileOwner() +
               QStringLiteral(", so no copy can tell whether another copy holds it, and none can save ") +
               UserConfigFileName + QStringLiteral(".") + twoLines + QStringLiteral("Delete it (") + ProductName +
               QStringLiteral(" makes this lock file only while it saves, and a copy under that account holds it "
                              "for a moment at most), then save again.");
    return text + QStringLiteral("cannot be made: ") + lock.whatIsThere() + QStringLiteral(".") + twoLines +
           QStringLiteral("Check that the data folder is there and that you may write to it, then save again.");
}

class ConfigFileLock {
public:
    // Throws SaveRefused when another copy holds the lock for longer than the wait, when
    // something that is not a file has the lock's name, or when no lock can be made beside the
    // file. No box is shown while the lock is held.
    explicit ConfigFileLock(const QString &path)
        : m_lock(KnownKey(path) + QStringLiteral(".lock"), ConfigLockOtherComputerMs)
    {
        const LockFile::Result result = m_lock.take(ConfigLockWaitMs);
        if (result != LockFile::Result::Taken)
            throw SaveRefused{result == LockFile::Result::Held ? int(vb::errFileAlreadyOpen)
                                                               : int(vb::errPathFileAccess),
                              ConfigLockRefusal(m_lock, result), result};
    }

private:
    LockFile m_lock; // given up when the lock goes
};

// What the name of the configuration file holds: nothing, the file's bytes, or something that
// cannot be read whole (another account's file, a FIFO, a folder, a link to nothing, a file
// larger than the reader takes), which may hold a program password all the same.
struct ConfigOnDisk {
    enum State { Nothing, Read, Unreadable };
    State state = Nothing;
    QString path;      // the name as found, in whatever case it has
    QByteArray bytes;  // Read: the file as stored
    vb::NameLook look; // Unreadable: what is there
    QString reason;    // Unreadable: why the read failed, in the system's words
};

ConfigOnDisk ReadConfigOnce(const QString &path)
{
    ConfigOnDisk on;
    on.path = vb::ResolveExistingPath(path);
    try {
        on.bytes = vb::ReadWholeFile(on.path);
        on.state = ConfigOnDisk::Read;
        return on;
    } catch (const vb::FileNotRead &e) {
        on.reason = e.reason();
    }
    on.look = vb::LookAtName(on.path);
    on.state = on.look.kind == vb::NameLook::Nothing ? ConfigOnDisk::Nothing : ConfigOnDisk::Unreadable;
    return on;
}

// How many times a name that cannot be read, or that comes and goes, is looked at again.
constexpr int FurtherLooks = 3;

// As ReadConfigOnce, for a reading that takes what it finds for the truth. Another copy may be
// replacing the file at that moment, under the settings lock, and a drive may show the name empty
// while a new file is renamed over it: a name found empty or a file that cannot be read is looked
// at again, under the lock (once another copy's save has given it up), at least vb::NameSettlesMs
// after the look before. Nothing at the name is taken for nothing only when two looks in a row
// agree; a file that still cannot be read after a few looks is reported. Where no lock can be
// made (a missing data folder, a read-only drive) no file is replaced there: nothing is nothing.
ConfigOnDisk ReadConfigFile(const QString &path)
{
    const ConfigOnDisk first = ReadConfigOnce(path);
    if (first.state == ConfigOnDisk::Read)
        return first;
    QElapsedTimer since;
    since.start();
    std::optional<ConfigFileLock> lock;
    try {
        lock.emplace(path);
    } catch (const SaveRefused &refused) {
        // Held too long, or a lock file nobody can take: the name is looked at again all the same.
        if (refused.lock == LockFile::Result::CannotMake && first.state == ConfigOnDisk::Nothing)
            return first;
    }
    ConfigOnDisk unreadable = first;
    ConfigOnDisk::State before = first.state;
    for (int look = 1; look <= FurtherLooks; ++look) {
        const qint64 wait = vb::NameSettlesMs - since.elapsed();
        if (wait > 0)
            QThread::msleep(static_cast<unsigned long>(wait));
        vb::BeforeLookingAgain(look);
        ConfigOnDisk again = ReadConfigOnce(path);
        since.restart();
        if (again.state == ConfigOnDisk::Read || (again.state == ConfigOnDisk::Nothing && before == again.state))
            return again;
        before = again.state;
        if (again.state == ConfigOnDisk::Unreadable)
            unreadable = std::move(again);
    }
    // Something was seen at the name and never read: it may hold a password.
    return unreadable;
}

bool BeingReplaced(const ConfigOnDisk &on)
{
    return on.look.kind == vb::NameLook::PlainFile && on.reason == vb::SystemReason(ENOENT);
}

// What stands at the name of a file that cannot be read, and why, in the words of a box.
QString WhyUnreadable(const ConfigOnDisk &on)
{
    switch (on.look.kind) {
    case vb::NameLook::NotLooked:
        return QStringLiteral("cannot be looked at (") + on.look.what + QStringLiteral(").");
    case vb::NameLook::NotAFile:
        return QStringLiteral("is ") + on.look.what + QStringLiteral(", not a file: it belongs to the account ") +
               on.look.owner + u'.';
    case vb::NameLook::Link:
        // A link to nothing says so itself; one to something that cannot be read says why.
        return QStringLiteral("is ") + on.look.what +
               (on.look.leadsNowhere ? QString() : QStringLiteral(", which cannot be read (") + on.reason + u')') +
               QStringLiteral(": it belongs to the account ") + on.look.owner + u'.';
    default:
        // A drive that shows a file whose open finds nothing: a new file was being renamed over it.
        if (BeingReplaced(on))
            return QStringLiteral("was being replaced as it was read: the file at its name was gone before it could be "
                                  "opened (") +
                   on.reason + QStringLiteral("); it belongs to the account ") + on.look.owner + u'.';
        return QStringLiteral("cannot be read (") + on.reason + QStringLiteral("): it belongs to the account ") +
               on.look.owner + u'.';
    }
}

// What the teacher can do so that the file is read: make it readable, or put a file in place of
// what is not one.
QString MakeReadable(const ConfigOnDisk &on)
{
    switch (on.look.kind) {
    case vb::NameLook::NotLooked: return QStringLiteral("make the data folder readable by your account");
    case vb::NameLook::NotAFile:
    case vb::NameLook::Link:
        return QStringLiteral("move it away and put ") + UserConfigFileName +
               QStringLiteral(" back from a backup in its place");
    default:
        return BeingReplaced(on) ? QStringLiteral("stop the program that keeps replacing it")
                                 : QStringLiteral("make it readable by your account");
    }
}

// Whether a line is a key line: the title and version lines come first and are none.
bool IsKeyLine(const QByteArray &text)
{
    static const QSet<QByteArray> quoted = [] {
        QSet<QByteArray> keys;
        for (int k = 1; k <= UserConfigGroupCount; ++k)
            if (QuotedKey(k))
                keys.insert(vb::Item(GroupKey(k)).text().toLatin1());
        return keys;
    }();
    return text.startsWith('[') || quoted.contains(text);
}

QByteArray WithoutLineEnd(const QByteArray &line)
{
    qsizetype n = line.size();
    while (n > 0 && (line[n - 1] == '\n' || line[n - 1] == '\r'))
        --n;
    return line.left(n);
}

// The file cut into sections: the head (the title and version lines and what follows them up to
// the first key), then each key line with the lines up to the next key line. Lines keep their
// line ends.
struct Section {
    QByteArray key;
    QList<QByteArray> lines;
};

QList<Section> Sections(const QByteArray &bytes)
{
    QList<Section> sections{Section{}};
    qsizetype start = 0;
    for (int n = 0; start < bytes.size(); ++n) {
        const qsizetype lf = bytes.indexOf('\n', start);
        const qsizetype end = lf < 0 ? bytes.size() : lf + 1;
        const QByteArray line = bytes.mid(start, end - start);
        const QByteArray text = WithoutLineEnd(line);
        if (n >= 2 && IsKeyLine(text))
            sections.append(Section{text, {}});
        sections.last().lines.append(line);
        start = end;
    }
    return sections;
}

// The fields of a written line: commas inside quotation marks belong to their field.
QList<QByteArray> LineFields(const QByteArray &line)
{
    QList<QByteArray> fields;
    QByteArray field;
    bool quoted = false;
    for (char c : line) {
        if (c == '"')
            quoted = !quoted;
        if (c == ',' && !quoted) {
            fields << field;
            field.clear();
        } else {
            field += c;
        }
    }
    fields << field;
    return fields;
}

// One of three versions of a piece: this copy's where it changed it, else the file's now.
const QByteArray &MergedPiece(const QByteArray &base, const QByteArray &mine, const QByteArray &theirs)
{
    return mine == base ? theirs : mine;
}

// One line that both copies may have changed: field by field where the fields line up, this
// copy's field winning where both changed it; this copy's line where they do not line up.
QByteArray MergedLine(const QByteArray &base, const QByteArray &mine, const QByteArray &theirs)
{
    if (mine == base || theirs == base)
        return MergedPiece(base, mine, theirs);
    const QList<QByteArray> bf = LineFields(WithoutLineEnd(base)), mf = LineFields(WithoutLineEnd(mine)),
                            tf = LineFields(WithoutLineEnd(theirs));
    if (bf.size() != mf.size() || bf.size() != tf.size())
        return mine;
    QList<QByteArray> fields;
    for (qsizetype k = 0; k < bf.size(); ++k)
        fields << MergedPiece(bf[k], mf[k], tf[k]);
    return fields.join(',') + mine.mid(WithoutLineEnd(mine).size());
}

// Whether a section holds a list whose rows move when one is inserted or removed (the report and
// mode levels, the loan statuses, the fit presets, the master categories, the attendance codes,
// the remark presets, the learning skills): a row's line says nothing of which row it was.
bool HoldsMovingRows(const QByteArray &key)
{
    static const QSet<QByteArray> keys = [] {
        QSet<QByteArray> set{"[Calculation and Levels Options]", "[Text Book Status]"};
        for (int k : {10, 12, 18, 19, 48})
            set.insert(GroupKey(k).toLatin1());
        return set;
    }();
    return keys.contains(key);
}

// The three-way merge of the file, section by section: a section only one copy changed comes
// whole from that copy; one both changed is merged line by line when it kept its number of lines
// in both. False when the versions have other sections, or both changed a section whose number
// of lines changed (a list grew or shrank) or that holds a list whose rows move: no line of it can
// be matched safely.
bool MergeSections(const QByteArray &base, const QByteArray &mine, const QByteArray &theirs,
                   QByteArray &merged)
{
    const QList<Section> b = Sections(base), m = Sections(mine), t = Sections(theirs);
    if (b.size() != m.size() || b.size() != t.size())
        return false;
    merged.clear();
    for (qsizetype i = 0; i < b.size(); ++i) {
        if (b[i].key != m[i].key || b[i].key != t[i].key)
            return false;
        const QList<QByteArray> &bl = b[i].lines, &ml = m[i].lines, &tl = t[i].lines;
        if (ml == bl || tl == bl || tl == ml) {
            for (const QByteArray &line : ml == bl ? tl : ml)
                merged += line;
            continue;
        }
        if (bl.size() != ml.size() || bl.size() != tl.size() || HoldsMovingRows(b[i].key))
            return false;
        for (qsizetype j = 0; j < bl.size(); ++j)
            merged += MergedLine(bl[j], ml[j], tl[j]);
    }
    return true;
}

enum class SaveResult { Written, Merged, Cancelled };

// Something at the name that cannot be read may hold settings or a password: a save does not
// replace it, and says what is there.
void RefuseToReplace(const ConfigOnDisk &onDisk)
{
    if (onDisk.state != ConfigOnDisk::Unreadable)
        return;
    throw SaveRefused{int(vb::errPathFileAccess),
                      QStringLiteral("Your settings were not saved: the configuration file\n\n") +
                          vb::ShownPath(onDisk.path) + QStringLiteral("\n\n") + WhyUnreadable(onDisk) +
                          QStringLiteral(" It may hold settings or a program password that a save would "
                                         "replace, so it is left as it is.\n\n") +
                          QStringLiteral("Try again in a moment, or ") + MakeReadable(onDisk) +
                          QStringLiteral(", or move it out of the data folder; then save again.")};
}

// Writes this copy's settings (what `file` holds) in place of the file under the lock. When the
// file changed on the disk since this copy read or wrote it, the merge of both copies' changes is
// written instead, once it reads whole (the settings in memory then take it), and when no merge
// can be made the user is asked, with the lock given up, whether the file may be replaced.
SaveResult WriteUnderLock(vb::TextWriter &file, const QString &path)
{
    const QByteArray mine = file.contents();
    std::optional<QByteArray> agreed; // the file's bytes the user let this copy replace
    for (;;) {
        QByteArray theirs;
        {
            ConfigFileLock lock(path);
            const ConfigOnDisk onDisk = ReadConfigOnce(path);
            RefuseToReplace(onDisk);
            const bool exists = onDisk.state == ConfigOnDisk::Read;
            const auto known = KnownFiles().constFind(KnownKey(path));
            if (exists)
                theirs = BytesAsKnown(onDisk.bytes, known == KnownFiles().constEnd() ? nullptr : &*known);
            const bool unchanged = known == KnownFiles().constEnd() || !exists ||
                                   (known->exists && theirs == known->bytes) || agreed == theirs;
            SaveResult result = SaveResult::Written;
            QByteArray out = mine;
            bool ask = false;
            if (!unchanged) {
                // No merge is made with a file this copy found missing or could not read whole.
                if (known->exists && known->mergeable && MergeSections(known->bytes, mine, theirs, out) &&
                    TakeSettingsReadWhole(out))
                    result = SaveResult::Merged;
                else
                    ask = true;
            }
            if (!ask) {
                file.setContents(out);
                file.commit();
                RememberFile(path, KnownFile{true, true, out});
                return result;
            }
        }
        if (!AskReplaceChangedFile(path)) {
            file.cancel();
            return SaveResult::Cancelled;
        }
        agreed = theirs;
    }
}

// ---------------------------------------------------------------- a damaged file

// The stored passwords a damaged file shows, in the order they are tried: the first item that is
// not empty after its "[Password]" key line (blank lines a copy added are passed over), then the
// item of each line that holds a stored password's tag, wherever its key line went.
QStringList StoredPasswordsShown(const QByteArray &bytes)
{
    QStringList shown;
    vb::TextReader in = vb::TextReader::fromBytes(bytes);
    try {
        while (!in.atEnd()) {
            if (vb::Trim(in.readLine()) != SecondKey(16))
                continue;
            while (!in.atEnd()) {
                const QString item = vb::Trim(in.readItem());
                if (!item.isEmpty()) {
                    shown << item;
                    break;
                }
            }
            break;
        }
    } catch (const vb::VbError &) {
        // The section is cut off: no password text there.
    }
    for (const QByteArray &line : bytes.split('\n')) {
        if (!line.contains(StoredPasswordTag))
            continue;
        try {
            shown << vb::Trim(vb::TextReader::fromBytes(line.trimmed()).readItem());
        } catch (const vb::VbError &) {
            // Nothing readable on the line.
        }
    }
    return shown;
}

// No password can be checked: whatever asks whether a password is set finds one, and no typed
// text matches it, so no class of the data folder opens and the file is never rewritten.
void CloseEveryClass(int16_t check)
{
    UserConfigPasswordUnreadable = 1;
    PasswordStored = QStringLiteral("unreadable");
    PasswordCheckNumber = std::max<int16_t>(check, 1);
}

// The program password of a damaged file: the first stored password it shows (see above), else
// one a reading got to, that is whole in shape. When no check number read beside it belongs to
// it, either may be damaged: the password is still asked for, and the file is kept from being
// rewritten until a typed password has matched it. A file that shows a password that cannot be
// checked (a text that is none, a stored password's tag with no whole password, or a check number
// alone) keeps every class closed.
void KeepPasswordOfDamagedFile(const QByteArray &bytes, const QList<ReadPassword> &seen)
{
    QStringList candidates = StoredPasswordsShown(bytes);
    for (const ReadPassword &pass : seen)
        candidates << pass.stored;
    for (const QString &stored : candidates) {
        const int16_t check = StoredPasswordCheckNumber(stored);
        if (check == 0)
            continue;
        PasswordStored = stored;
        PasswordCheckNumber = check;
        const bool confirmed = std::any_of(seen.begin(), seen.end(), [&](const ReadPassword &pass) {
            return pass.checkRead && CheckNumberFitsStored(stored, pass.check);
        });
        if (!confirmed)
            UserConfigPasswordUnconfirmed = 1;
        return;
    }
    int16_t check = 0;
    bool shown = bytes.contains(StoredPasswordTag);
    for (const ReadPassword &pass : seen) {
        check = std::max(check, pass.check);
        shown = shown || !pass.stored.isEmpty() || pass.check != 0;
    }
    if (shown)
        CloseEveryClass(check);
}

// The name of the n-th kept copy of a damaged file: NAME.damaged, NAME.damaged2, ...
QString KeptCopyName(const QString &path, int n)
{
    return path + QStringLiteral(".damaged") + (n > 1 ? QString::number(n) : QString());
}

// Keeps the bytes of a damaged file beside it, readable by its owner only, and returns the copy's
// path. The file is read again at every class opening: a copy that already holds the same bytes
// is the one kept, and an earlier copy of other bytes is never replaced.
QString KeepDamagedCopy(const QString &path, const QByteArray &bytes)
{
    for (int n = 1;; ++n) {
        const QString copyPath = KeptCopyName(path, n);
        const QFileInfo info(copyPath);
        if (!info.exists() && !info.isSymLink()) {
            vb::ReplacementFile copy(copyPath, vb::ReplacementFile::OwnerOnly);
            copy.write(bytes);
            copy.commit();
            return copyPath;
        }
        try {
            if (vb::ReadWholeFile(copyPath) == bytes)
                return copyPath;
        } catch (const vb::VbError &) {
            // Something that is no readable copy holds the name: the next name is tried.
        }
    }
}

// The two ways back to the classes of a damaged file whose password cannot be used.
QString WaysBack()
{
    return QStringLiteral(" back from a backup, or delete it (this removes the password and every setting kept "
                          "in it), then open the class again.");
}

// A teacher's configuration that exists but is damaged (`onDisk` as it was read): it is copied
// aside before any save replaces it, and the user is told. When no copy can be made the file
// itself is guarded, so that a save asks before replacing it. `settingsKept`: the file read whole
// apart from its password pair, and its settings are in force; otherwise the built-in ones are.
void ReportDamagedUserConfig(const ConfigOnDisk &onDisk, const QList<ReadPassword> &seen, bool settingsKept)
{
    const QString &path = onDisk.path;
    QString copyPath;
    const QByteArray bytes = vb::WithCrLfLineEnds(onDisk.bytes);
    // A save compares the file with these bytes: it never merges with them.
    RememberFile(path, KnownFile{true, false, bytes});
    try {
        copyPath = KeepDamagedCopy(UserConfigFile, onDisk.bytes);
    } catch (const vb::VbError &) {
        GuardSideFile(path);
    }
    KeepPasswordOfDamagedFile(bytes, seen);
    const QString twoLines = QStringLiteral("\n\n");
    QString text = QStringLiteral("The configuration file") + twoLines + vb::ShownPath(path) + twoLines +
                   (settingsKept ? QStringLiteral("is damaged: its program password and its check number do not "
                                                  "agree. Every other setting in it read whole and is used.")
                                 : QStringLiteral("could not be read: it may be damaged. The built-in settings are "
                                                  "used in its place."));
    if (!copyPath.isEmpty())
        text += twoLines + QStringLiteral("A copy of the file is kept as") + twoLines + vb::ShownPath(copyPath);
    if (UserConfigPasswordUnreadable == 1) {
        text += twoLines +
                QStringLiteral("The file held a program password that could not be read, so no password can be "
                               "checked: the classes of this data folder stay closed, and the file is not "
                               "replaced by a save.") +
                twoLines + QStringLiteral("To open them, put ") + UserConfigFileName + WaysBack();
    } else if (UserConfigPasswordUnconfirmed == 1) {
        // The first paragraph of a file kept but for its password pair has said that the two
        // disagree already.
        text += twoLines +
                (settingsKept ? QStringLiteral("Either of the two may be damaged.")
                              : QStringLiteral("The file's program password and its check number do not agree (or "
                                               "the check number could not be read), so the password may be "
                                               "damaged.")) +
                QStringLiteral(" Only the right password opens the classes, and the file is not replaced by a save "
                               "until it has been typed.") +
                twoLines + QStringLiteral("If the right password is refused, put ") + UserConfigFileName +
                WaysBack();
        if (copyPath.isEmpty())
            text += twoLines + QStringLiteral("No copy of the file could be kept: you will be asked before it "
                                              "is replaced.");
    } else {
        if (copyPath.isEmpty())
            text += twoLines + QStringLiteral("No copy of the file could be kept: you will be asked before it "
                                              "is replaced.");
        if (!PasswordStored.isEmpty())
            text += twoLines + QStringLiteral("The file holds a program password: it is still asked for.");
    }
    vb::MsgBox(text, vb::vbExclamation, QStringLiteral("CONFIGURATION FILE ERROR"));
}

// Something at the file's name that cannot be read: no class opens (it may hold a password), no
// copy can be kept of it and a save never replaces it. The user is told what is there and what
// brings the classes back.
void ReportUnreadableUserConfig(const ConfigOnDisk &onDisk)
{
    UserConfigDamaged = 1;
    UserConfigUnreadable = 1;
    CloseEveryClass(1);
    const QString twoLines = QStringLiteral("\n\n");
    vb::MsgBox(QStringLiteral("The configuration file") + twoLines + vb::ShownPath(onDisk.path) + twoLines +
                   WhyUnreadable(onDisk) + twoLines +
                   QStringLiteral("It may hold a program password, so no password can be checked: the classes of this "
                                  "data folder stay closed, and the file is not replaced by a save. The built-in "
                                  "settings are used meanwhile.") +
                   twoLines + QStringLiteral("To open the classes, try again in a moment (another copy of ") +
                   ProductName + QStringLiteral(" may be replacing the file); or ") + MakeReadable(onDisk) +
                   QStringLiteral("; or move it out of the data folder to start with the built-in settings and no "
                                  "password. Then open the class again."),
               vb::vbExclamation, QStringLiteral("CONFIGURATION FILE ERROR"));
}

// The box of a save refused while the file could not be read, or the damaged file's password
// could not be read, or disagrees with its check number and no typed password has matched it yet.
void RefuseSaveOverDamagedPassword()
{
    const QString twoLines = QStringLiteral("\n\n");
    if (UserConfigUnreadable == 1) {
        vb::MsgBox(QStringLiteral("Your settings were not saved. The configuration file") + twoLines +
                       vb::ShownPath(vb::ResolveExistingPath(UserConfigFile)) + twoLines +
                       QStringLiteral("could not be read when a class was opened, and it may hold a program "
                                      "password that a save would replace: the file is left as it is.") +
                       twoLines +
                       QStringLiteral("Make it readable by your account (or put a file back from a backup in the "
                                      "place of what is there), or move it out of the data folder to start with "
                                      "the built-in settings and no password; then open a class again."),
                   vb::vbExclamation, QStringLiteral("SETTINGS NOT SAVED"));
        return;
    }
    const QString why = UserConfigPasswordUnreadable == 1
                            ? QStringLiteral("held a program password that could not be read, and a save would "
                                             "replace it: the file is left as it is.")
                            : QStringLiteral("holds a program password that does not agree with its check number, "
                                             "and a save would replace it: the file is left as it is until the "
                                             "right password has been typed when a class opens.");
    const QString back = UserConfigPasswordUnreadable == 1 ? QStringLiteral("Put ")
                                                           : QStringLiteral("If the right password is refused, put ");
    vb::MsgBox(QStringLiteral("Your settings were not saved. The configuration file") + twoLines +
                   vb::ShownPath(vb::ResolveExistingPath(UserConfigFile)) + twoLines + why + twoLines + back +
                   UserConfigFileName +
                   QStringLiteral(" back from a backup, or delete it (this removes the password and every "
                                  "setting kept in it), then open a class again."),
               vb::vbExclamation, QStringLiteral("SETTINGS NOT SAVED"));
}

// What a save that wrote nothing leaves: the settings of this copy, still to be saved.
QString SettingsKeptText()
{
    return QStringLiteral("Your changes are kept in this copy of ") + ProductName +
           QStringLiteral(": the next save of your settings writes them, and Exit saves them again or asks "
                          "before it drops them.");
}

// A save that failed: the old file stays whole and the settings stay marked as changed, so a
// later save, or Exit, writes them.
void ReportFailedSave(const QString &opening, const QString &description)
{
    UserConfigChanged = 1;
    UserConfigSaveFailed = 1;
    const QString path = UserConfigFile.isEmpty() ? UserConfigFileName : UserConfigFile;
    ReplyCode = int16_t(ShowSaveError(opening + QStringLiteral("\n\n") + SettingsKeptText(), path,
                                      SaveLeft::FileUnchanged,
                                      UserConfigFileName + QStringLiteral(" SAVE ERROR: ") + description));
}

} // namespace

void LoadUserConfig()
{
    StoredBackupFolder.clear();
    StoredMarkImportFile.clear();
    BackupFolder.clear();
    LastBackupDate.clear();
    BackupAskBeforeReplace = 0;
    BackupIncludeBanks = 1;
    BackupReminderDays = 15;
    EsmtpAuthType = 0;
    EsmtpAccount.clear();
    EsmtpPasswordStored.clear();
    PasswordCheckNumber = 0;
    PasswordStored.clear();
    UserConfigDamaged = 0;
    UserConfigUnreadable = 0;
    UserConfigPasswordUnreadable = 0;
    UserConfigPasswordUnconfirmed = 0;
    UserConfigSaveFailed = 0;

    UserConfigFile = UserConfigPath();
    // Nothing at the name gives the built-in defaults silently; what cannot be read is reported
    // and closes the classes; a damaged file is reported and kept, and its program password
    // still holds.
    const ConfigOnDisk onDisk = UserConfigFile.isEmpty() ? ConfigOnDisk{} : ReadConfigFile(UserConfigFile);
    if (onDisk.state != ConfigOnDisk::Read) {
        SetDefaultSettings();
        ApplySettings();
        if (onDisk.state == ConfigOnDisk::Unreadable)
            ReportUnreadableUserConfig(onDisk);
        else if (!UserConfigFile.isEmpty())
            RememberFile(UserConfigFile, KnownFile{}); // a file written meanwhile is not replaced unasked
        return;
    }
    QByteArray bytes;
    QList<ReadPassword> seen;
    bool withoutBlankLines = false;
    try {
        // Line ends a copy or an editor changed, doubled or not, hide no setting and no password.
        const QByteArray asStored = vb::WithCrLfLineEnds(onDisk.bytes);
        bytes = ReadSettingsThroughBlankLines(asStored, seen);
        withoutBlankLines = bytes != asStored;
    } catch (const vb::VbError &) {
        SetDefaultSettings();
        ApplySettings();
        UserConfigDamaged = 1;
        ReportDamagedUserConfig(onDisk, seen, false);
        return;
    }
    AfterQuietRead(QString());
    UserConfigLoaded = 1;
    UserConfigChanged = 0;
    if (PasswordPairDisagrees()) {
        // The file read whole but for its password pair: its settings stay in force, and only the
        // password is handled as a damaged file's is (asked for, and the file kept from being
        // rewritten until the right one has been typed, or every class closed).
        UserConfigDamaged = 1;
        ReportDamagedUserConfig(onDisk, {ReadPassword{true, PasswordCheckNumber, PasswordStored}}, true);
        ApplySettings();
        return;
    }
    RememberFile(UserConfigFile, KnownFile{true, true, bytes, withoutBlankLines});
    ReleaseSideFile(UserConfigFile);
    // A check number of an earlier build's form is written in the form that covers the whole
    // stored password from the next save on.
    PasswordCheckNumber = PasswordStored.isEmpty() ? int16_t(0) : StoredPasswordCheckNumber(PasswordStored);
    ApplySettings();
}

void SaveUserConfig()
{
    UserConfigFile = UserConfigPath();
    // The file keeps the password that could not be read, or that no typed password has shown to
    // be whole yet: memory holds none that is sure to open the classes.
    if (UserConfigPasswordUnreadable == 1 || UserConfigPasswordUnconfirmed == 1) {
        UserConfigSaveFailed = 1;
        RefuseSaveOverDamagedPassword();
        return;
    }
    try {
        if (UserConfigFile.isEmpty())
            vb::Raise(vb::errPathNotFound);
        // Looked at before the new file is made beside it too: a link or a folder at the name
        // would refuse it with no word of what is there.
        RefuseToReplace(ReadConfigOnce(UserConfigFile));
        vb::TextWriter file(UserConfigFile, vb::TextWriter::Replace, vb::TextWriter::Windows1252,
                            vb::TextWriter::OwnerOnly);
        FieldWriter out(file);
        WriteCorePart(out);
        out.line({UserConfigGroupCount});
        for (int k = 1; k <= UserConfigGroupCount; ++k)
            WriteGroup(out, k);
        // A damaged file that could not be kept aside is replaced only after the user's Yes.
        if (!ConfirmSideFileOverwrite(UserConfigFile)) {
            file.cancel();
            UserConfigChanged = 1;
            UserConfigSaveFailed = 1;
            return;
        }
        const QString mailPasswordBefore = EsmtpPasswordStored;
        const SaveResult result = WriteUnderLock(file, UserConfigFile);
        if (result == SaveResult::Cancelled) {
            UserConfigChanged = 1;
            UserConfigSaveFailed = 1;
            vb::MsgBox(QStringLiteral("Your settings were not saved: ") + UserConfigFileName +
                           QStringLiteral(" keeps the settings the other copy of ") + ProductName +
                           QStringLiteral(" or the other program wrote to it.") + QStringLiteral("\n\n") +
                           SettingsKeptText(),
                       vb::vbExclamation, QStringLiteral("SETTINGS NOT SAVED"));
            return;
        }
        ReleaseSideFile(UserConfigFile);
        if (result == SaveResult::Merged)
            AfterQuietRead(mailPasswordBefore); // passed over while the file was locked
        // The file holds these paths now: a later path it cannot hold is written as them.
        StoredBackupFolder = HeldPathOr(BackupFolder, StoredBackupFolder);
        StoredMarkImportFile = HeldPathOr(LastMarkImportFile, StoredMarkImportFile);
        UserConfigChanged = 0;
        UserConfigSaveFailed = 0;
    } catch (const SaveRefused &refused) {
        ReportFailedSave(refused.text, vb::ErrorDescription(refused.error));
    } catch (const vb::VbError &e) {
        ReportFailedSave(QStringLiteral("Unexpected Error while trying to save: ") + UserConfigFileName,
                         e.description());
    }
}

bool UserConfigChangedOnDisk()
{
    const QString path = UserConfigPath();
    if (path.isEmpty())
        return false;
    ConfigOnDisk now = ReadConfigOnce(path);
    const auto known = KnownFiles().constFind(KnownKey(path));
    // A file seen before and missing now may be in the middle of being replaced: it is looked at
    // again as a start looks at it.
    if (now.state == ConfigOnDisk::Nothing && known != KnownFiles().constEnd() && known->exists)
        now = ReadConfigFile(path);
    // What cannot be read may hold another password: it is read again.
    if (now.state == ConfigOnDisk::Unreadable)
        return true;
    const bool exists = now.state == ConfigOnDisk::Read;
    if (known == KnownFiles().constEnd())
        return exists;
    if (!exists || !known->exists)
        return exists != known->exists;
    return BytesAsKnown(now.bytes, &*known) != known->bytes;
}

} // namespace QZ07_98
