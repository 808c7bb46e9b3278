/*
 * Fills the teacher's configuration globals with built-in defaults, copies the chosen defaults
 * into the working settings, and loads the level schemes from the program folder.
 * SetDefaultSettings calls one helper per area and resets UserConfigLoaded to 0. ApplySettings
 * derives the working values from those defaults, so it must run after anything that sets them; it
 * also swaps printer fonts that cannot be used for Arial and reports them in one box.
 * LoadSchemeFiles replaces the default level tables with General.scm and Modal.scm when they can
 * be read. The printer font test can be replaced through SetPrinterFontCheck; without one,
 * vb::PrinterFontAvailable decides.
 */
#include "core/settings_defaults.h"

#include "core/attendance_stats.h"
#include "core/level_tables.h"
#include "core/class_tables.h"
#include "core/dates.h"
#include "core/html_settings.h"
#include "core/program_config.h"
#include "core/scheme_files.h"
#include "core/shared_values.h"
#include "core/stored_passwords.h"
#include "core/user_config.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/printer.h"
#include "platform/runtime.h"
#include "platform/textfile.h"
#include "platform/vberror.h"

#include <algorithm>
#include <initializer_list>

namespace QZ07_98 {

namespace {

// A function-local static holds the replacement check. It stays empty until SetPrinterFontCheck
// stores one.
std::function<bool(const QString &)> &FontCheck()
{
    static std::function<bool(const QString &)> check;
    return check;
}

bool FontUsable(const QString &family)
{
    // A stored check replaces the printer query entirely.
    if (FontCheck())
        return FontCheck()(family);
    return vb::PrinterFontAvailable(family);
}

template <typename T, size_t N>
void Fill(T (&table)[N], const T &value)
{
    // Every element is set, index 0 included.
    std::fill(std::begin(table), std::end(table), value);
}

// Sets elements from..(from + values - 1) of a table.
template <typename T, size_t N>
void SetFrom(T (&table)[N], int from, std::initializer_list<T> values)
{
    // There is no bounds check: from plus the number of values must not exceed N.
    int i = from;
    for (const T &v : values)
        table[i++] = v;
}

void SetLevelDefaults()
{
    // The tables are emptied first, so rows above the defaults hold an empty code and cut-off 0.
    Fill(ReportLevelCodes, QString());
    Fill(ReportLevelCutOffs, int16_t(0));
    SetFrom<QString>(ReportLevelCodes, 0,
                     {QStringLiteral("F"), QStringLiteral("D-"), QStringLiteral("D"),
                      QStringLiteral("D+"), QStringLiteral("C-"), QStringLiteral("C"),
                      QStringLiteral("C+"), QStringLiteral("B-"), QStringLiteral("B"),
                      QStringLiteral("B+"), QStringLiteral("A-"), QStringLiteral("A"),
                      QStringLiteral("A+")});
    // Thirteen rows, 0..12, each pairing a code with its lower cut-off. For example, 63 up to 66
    // reads as "C" when the next cut-off is 67.
    SetFrom<int16_t>(ReportLevelCutOffs, 0, {0, 50, 53, 57, 60, 63, 67, 70, 73, 77, 80, 85, 90});
    // The count holds the top row index, not the number of rows: 13 rows give 12. ReadScheme keeps
    // the same meaning with read - 1.
    ReportLevelCount = 12;
    ReportLevelCaption = QStringLiteral("ABC");

    Fill(ModeLevelCodes, QString());
    Fill(ModeLevelCutOffs, int16_t(0));
    SetFrom<QString>(ModeLevelCodes, 0,
                     {QStringLiteral("R"), QStringLiteral("1"), QStringLiteral("2"),
                      QStringLiteral("3"), QStringLiteral("4")});
    SetFrom<int16_t>(ModeLevelCutOffs, 0, {0, 50, 60, 70, 80});
    // Five rows, R to 4, so the top index is 4.
    ModeLevelCount = 4;
}

void SetReportOptionDefaults()
{
    // Zeroes entries 0..top and sets the listed indexes to 1. For example, EntryReportOptions with
    // top 7 becomes 0,0,0,1,0,0,1,0.
    auto ones = [](int16_t *table, int top, std::initializer_list<int> set) {
        std::fill(table, table + top + 1, int16_t(0));
        for (int i : set)
            table[i] = 1;
    };
    StudentReportOptionTop = 31;
    ones(StudentReportOptions, 31, {0, 1, 3, 5, 6, 7, 9, 12, 13, 14, 15, 16, 17, 18, 19, 21, 24});
    StudentReportHeadingOptionTop = 8;
    ones(StudentReportHeadingOptions, 8, {0, 1, 2, 6, 7});
    ClassReportOptionTop = 15;
    ones(ClassReportPrintOptions, 15, {1, 2, 5, 6, 8, 9, 14});
    CombinedReportOptionTop = 7;
    ones(CombinedReportOptions, 7, {0, 1, 2, 3, 7});
    CombinedStudentReportOptionTop = 15;
    ones(CombinedStudentReportOptions, 15, {0, 2, 3, 4, 5, 8, 9});
    EntryReportOptionTop = 7;
    ones(EntryReportOptions, 7, {3, 6});
    StudentReportReserved = 0;
    StudentReportTitle = QStringLiteral("STUDENT REPORT");
    CombinedReportTitle = QStringLiteral("COMBINED REPORT");
    StudentReportSortOrder = 0;
    AllowLongRemarks = 0;
    EmailReportTo = 0;
    EmailReportCc = 0;
    EmailReportFormat = 0;
}

void SetPrintingDefaults()
{
    PrinterFontName = QStringLiteral("Arial");
    PrintOrientation = 1;
    GridIdentification = 0;
    GridColumns = 15;
    GridThickEvery = 5;
    ListFieldTop = 10;
    // Eleven values fill indexes 0..10, matching ListFieldTop 10.
    SetFrom<int16_t>(ListFields, 0, {1, 1, 1, 0, 0, 1, 0, 0, 0, 0, 0});
    ClassListBold = 1;
    ClassListRightJustify = 1;
    InsertRowFlags[0] = 1;
    InsertRowLabels[0] = QStringLiteral("Date");
    InsertRowFlags[1] = 1;
    InsertRowLabels[1] = QStringLiteral("Out Of");
    NameLetterStyleCount = 12;
    for (int i = 1; i <= 12; ++i)
        NameLetterStyles[i] = (i >= 3 && i <= 5) ? 2 : 0;
    HeadingLetterStyleCount = 5;
    for (int i = 1; i <= 4; ++i)
        HeadingLetterStyles[i] = 0; // element 5 keeps its value
    EntryLetterStyleCount = 3;
    Fill(EntryLetterStyles, int16_t(0));
    MarkSetLetterStyleCount = 4;
    Fill(MarkSetLetterStyles, int16_t(0));
    DefaultSchoolName.clear();
    DefaultTeacherName.clear();
    DefaultSchoolPhone.clear();
}

void SetEntryDefaults()
{
    UseEntryButtons = 0;
    UseButtonsFor100 = 1;
    HideDeletedEntries = 1;
    EnterMeansNext = 1;
    ShowStudentPhotos = 1;
    BirthDateEntryOrder = 1;
    TwoDigitYear = 0;
    BirthdayAlertNextFive = 1;
    BirthdayAlertToday = 1;
    BirthdayAlertLeftClick = 0;
    NameSelectionModeDefault = 1;
    CategoryWord = 0;
    // Each row holds a singular, a plural and their two short forms. WeightingNameTop 1 means rows
    // 0 and 1.
    SetFrom<QString>(WeightingNames[0], 0,
                     {QStringLiteral("Category"), QStringLiteral("Categories"),
                      QStringLiteral("Cat"), QStringLiteral("Cats")});
    SetFrom<QString>(WeightingNames[1], 0,
                     {QStringLiteral("Strand"), QStringLiteral("Strands"), QStringLiteral("Str"),
                      QStringLiteral("Strs")});
    WeightingNameTop = 1;
    // Six texts at 0..5 with their codes below. ZeroMarkChoiceCount 5 is the top index that
    // ApplySettings accepts.
    SetFrom<QString>(ZeroMarkTexts, 0,
                     {QStringLiteral("Zero!"), QStringLiteral("Zero"), QStringLiteral("   0!   "),
                      QStringLiteral("   0   "), QStringLiteral("  *0*  "),
                      QStringLiteral(" Inc. ")});
    SetFrom<QString>(ZeroMarkCodes, 0,
                     {QStringLiteral("Z!"), QStringLiteral("Z"), QStringLiteral("0!"),
                      QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("I")});
    ZeroMarkChoice = 0;
    ZeroMarkChoiceCount = 5;
    Fill(RemarkPresets, QString());
    // The presets start at index 1, and index 0 stays empty from the Fill.
    SetFrom<QString>(RemarkPresets, 1,
                     {QStringLiteral("Absent"), QStringLiteral("Late"),
                      QStringLiteral("Poor Effort"), QStringLiteral("Incomplete"),
                      QStringLiteral("2nd Try"), QStringLiteral("Good Effort"),
                      QStringLiteral("Early")});
    RemarkPresetCount = 7;
    Fill(MasterCategories, QString());
    MasterCategories[1] = QStringLiteral("Misc. (100)");
    MasterCategoryCount = 1;
    ImportKeepMarks = 1;
}

void SetAttendanceDefaults()
{
    OneAttendanceFileDefault = 1;
    DefaultInputFormat = 0;
    FloatingAttendanceInput = 0;
    AbsentCodeCount = 1;
    // Element 0 gets the same code and description as element 1. Values are set from index 1 only.
    AbsentCodes[0] = AbsentCodes[1] = QStringLiteral("A");
    AbsentDescriptions[0] = AbsentDescriptions[1] = QStringLiteral("Absent");
    AbsentValues[1] = 1.0f;
    // The two late codes are at 1 ("L") and 2 ("T").
    LateCodeCount = 2;
    LateCodes[0] = LateCodes[1] = QStringLiteral("L");
    LateDescriptions[0] = LateDescriptions[1] = QStringLiteral("Late");
    LateValues[1] = 1.0f;
    LateCodes[2] = QStringLiteral("T");
    LateDescriptions[2] = QStringLiteral("Tardy");
    LateValues[2] = 1.0f;
    FirstClickCode = 1;
    SecondClickCode = 1;
    DayTypeCount = 4;
    SetFrom<QString>(DayTypeCodes, 1,
                     {QStringLiteral("R"), QStringLiteral("H"), QStringLiteral("N"),
                      QStringLiteral("W")});
    SetFrom<QString>(DayTypeDescriptions, 1,
                     {QStringLiteral("Regular"), QStringLiteral("Holiday"),
                      QStringLiteral("No Class"), QStringLiteral("Weather")});
    SetFrom<float>(DayTypeValues, 1, {1.0f, 0.0f, 0.0f, 0.0f});
    DefaultDayType = 1;
    DefaultAttendanceDisplay = 0;
    PresentTerm = QStringLiteral("Present");
    // Indexes 1..7 are set: the middle five are on and the first and last are off.
    SetFrom<int16_t>(TeachingWeekdays, 1, {0, 1, 1, 1, 1, 1, 0});
    AttendanceBlankForm = 1;
}

void SetSeatingAndCommentDefaults()
{
    OneSeatingPlan = 1;
    SeatRows = 5;
    SeatsPerRow = 7;
    SeatNameOrder = 0;
    SeatFirstNameBold = 1;
    SeatLastNameBold = 0;
    SeatShowGrid = 1;
    SeatShowLines = 1;
    SeatNumbering = 1;

    CommentsFileCodeDefault = QStringLiteral("COMMENT.BNK");
    CommentRedTextWarningDefault = 1;
    CommentEditorFontSize = 8;
    CommentFontName = QStringLiteral("Arial");
    CommentTrendYellowLine = 0;
    FitFontName = QStringLiteral("Arial");
    BankFitPreset = ProductName;
    struct Preset {
        const char *name;
        int16_t width, lines, chars;
    };
    // The table has FitPresetTop rows; an initializer list longer than that would not compile.
    static const Preset presets[FitPresetTop] = {
        {"English", 83, 13, 950},
        {"Second Language", 83, 5, 700},
        {"Mathematics", 83, 12, 1170},
        {"Science and Tech", 95, 5, 400},
        {"History", 95, 4, 400},
        {"Geography", 95, 4, 400},
        {"Health and Phys. Ed.", 95, 4, 400},
        {"Music", 95, 3, 400},
        {"Visual Arts", 95, 3, 400},
        {"Drama and Dance", 95, 3, 400},
        {"Learning Skills", 185, 4, 715},
        {"Religious/Family Life", 185, 3, 715},
        {"Other 1", 95, 4, 400},
        {"Other 2", 95, 4, 400},
        {"Custom 1", 95, 4, 400},
    };
    // The rows are copied into 1-based arrays, with font size 9 for every preset.
    for (int i = 1; i <= FitPresetTop; ++i) {
        const Preset &p = presets[i - 1];
        FitPresetNames[i] = QString::fromUtf8(p.name);
        FitPresetFontSize[i] = 9;
        FitPresetFrameWidth[i] = p.width;
        FitPresetFrameLines[i] = p.lines;
        FitPresetMaxChars[i] = p.chars;
    }
}

void SetSkillAndLoanDefaults()
{
    SkillsTitle = QStringLiteral("Learning Skills");
    ActiveSkillGroup = 0;
    SkillsInputMode = 0;
    Fill(SkillNames, QString());
    // Group 0 uses indexes 0..5, with its title at 0, and group 1 starts at 13. The titles are not
    // counted, so the counts below are 5 and 9.
    SetFrom<QString>(SkillNames, 0,
                     {QStringLiteral("Secondary"), QStringLiteral("Works Independently"),
                      QStringLiteral("Teamwork"), QStringLiteral("Organization"),
                      QStringLiteral("Work Habits/Homework"), QStringLiteral("Initiative")});
    SetFrom<QString>(SkillNames, 13,
                     {QStringLiteral("Elementary"), QStringLiteral("Independent work"),
                      QStringLiteral("Initiative"), QStringLiteral("Homework completion"),
                      QStringLiteral("Use of information"),
                      QStringLiteral("Cooperation with others"),
                      QStringLiteral("Conflict resolution"),
                      QStringLiteral("Class participation"), QStringLiteral("Problem solving"),
                      QStringLiteral("Goal setting to improve work")});
    SkillCounts[0] = 5;
    SkillCounts[1] = 9;
    Fill(SkillLevelCodes, QString());
    for (int g = 0; g <= 1; ++g) {
        SkillLevelCounts[g] = 4;
        // Each group's block starts at g × 14: codes at +0..+4, with an empty code at +0, and
        // descriptions at +7..+11. Group 1 therefore uses 14..18 and 21..25.
        SetFrom<QString>(SkillLevelCodes, g * 14,
                         {QString(), QStringLiteral("E"), QStringLiteral("G"), QStringLiteral("S"),
                          QStringLiteral("N")});
        SetFrom<QString>(SkillLevelCodes, g * 14 + 7,
                         {QStringLiteral("n/a"), QStringLiteral("Excellent"),
                          QStringLiteral("Good"), QStringLiteral("Satisfactory"),
                          QStringLiteral("Needs Improvement")});
    }

    Fill(LoanStatusLabels, QString());
    SetFrom<QString>(LoanStatusLabels, 1,
                     {QStringLiteral("Returned"), QStringLiteral("Lost"), QStringLiteral("Paid")});
    LoanStatusCount = 3;
    LoanPrintOptions[0] = 0;
    LoanPrintOptions[1] = 0;
    LoanColumn2Heading = 0;
    LoanEnterNext = 1;
}

void SetSubjectNames()
{
    static const char *const names[] = {
        "Accounting", "Algebra", "Art", "Auto Shop", "Biology", "Botany",
        "Business Computing", "Business Technology", "Calculus", "Career Planning", "Chemistry",
        "Civics", "Computer Education", "Computer Science", "Construction", "Co-op Education",
        "Design Technology", "Drama", "Dramatic Arts", "Engineering", "English",
        "English as a Second Language", "Environmental Studies", "Family Studies", "Finite Math",
        "Food Services", "French", "Geography", "German", "Guidance", "Health", "History",
        "Home Economics", "Hospitality", "Instrumental Music", "Latin", "Library",
        "Machine Shop", "Mathematics", "Modern Languages", "Moderns", "Phys Ed", "Physics",
        "Religion", "Russian", "Science", "Science in Society", "Spanish", "Technology",
        "Transportation Technology", "Visual Arts", "Vocal Music", "Woodworking",
        "World Religion", "Zoology"};
    // The count comes from the array, so the 55 names go to SubjectNames[1..55].
    SubjectNameCount = int16_t(std::size(names));
    for (int i = 0; i < SubjectNameCount; ++i)
        SubjectNames[i + 1] = QString::fromUtf8(names[i]);
}

// Reads one scheme file into a level table; false when the file is not there. The rows are read
// aside first: the table changes only when at least one complete row was read, and then holds
// the rows before the first fault of a damaged file.
bool ReadScheme(const QString &name, QString *caption, QString *codes, int16_t *cutOffs,
                int16_t &count)
{
    // The file is looked for in the program folder. A missing file returns false and the default
    // tables stay.
    const QString path = vb::ResolveExistingPath(vb::JoinPath(vb::ProgramFolder(), name));
    if (!vb::FileExists(path))
        return false;
    SchemeRows rows;
    try {
        // At most LevelRowTop + 1 pairs are read. A read error is swallowed, and rows keeps the
        // complete pairs read before it.
        ReadSchemeFile(path, LevelRowTop + 1, rows);
    } catch (const vb::VbError &) {
        // A short or damaged scheme keeps the rows read before the fault.
    }
    QString newCodes[LevelRowTop + 1];
    int16_t newCutOffs[LevelRowTop + 1] = {};
    int read = 0;
    for (; read < rows.symbols.size(); ++read) {
        // Row 0's limit is always 0, whatever the file holds.
        if (read > 0) {
            try {
                // A limit that vb::CInt rejects ends the scheme at that row. For example, a
                // failure on the third limit keeps rows 0 and 1, and count becomes 1.
                newCutOffs[read] = vb::CInt(vb::Val(rows.limits.at(read)));
            } catch (const vb::VbError &) {
                break; // a limit beyond the table's numbers ends the scheme
            }
        }
        newCodes[read] = vb::Trim(rows.symbols.at(read));
    }
    // With no row read, the tables keep their old contents. LoadSchemeFiles ignores the result
    // either way.
    if (read == 0)
        return true;
    // The whole table is replaced, so rows the file does not reach become empty codes with cut-off
    // 0.
    for (int row = 0; row <= LevelRowTop; ++row) {
        codes[row] = newCodes[row];
        cutOffs[row] = newCutOffs[row];
    }
    if (caption)
        *caption = vb::Trim(rows.heading);
    // The top row index, as in SetLevelDefaults: 13 rows read give 12.
    count = int16_t(read - 1);
    return true;
}

} // namespace

void SetPrinterFontCheck(std::function<bool(const QString &)> check)
{
    // Storing an empty function brings back the printer query.
    FontCheck() = std::move(check);
}

bool PrinterFontUsable(const QString &family) { return FontUsable(family); }

void SetDefaultSettings()
{
    SetLevelDefaults();
    // The school year starts in September unless the teacher chose August.
    SchoolYearStartMonth = 9;
    SchoolYearEndMonth = 8;
    DefaultCalcMethod = 0;
    DefaultWeighting = 1;
    DefaultRoundOff = 1;
    HighlightLow = 10;
    HighlightHigh = 50;
    ReportFormat = 0;
    StudentReportWithRank = 0;
    WeightEqualsOutOf = 0;
    MarkShowMode = 0;
    AutoWeightScale = 50;
    PasswordCheckNumber = 0;
    PasswordStored.clear();
    DefaultBlockTitle = QStringLiteral("Unit");
    BumpUp = 0;
    BumpDown = 0;
    BumpOverallOnly = 0;
    BumpNines = 0;
    BumpUpLow = 48;
    BumpUpHigh = 50;
    BumpDownLow = 45;
    BumpDownHigh = 48;
    EnterMidrangeValues = 1;
    ShowModeAsPercentDefault = 0;
    SetFrom<int16_t>(CompareMethodFlags, 0, {0, 1, 0, 0, 1, 0});
    RankLowCount = 3;
    RankLowPercent = 50;

    SetReportOptionDefaults();
    SetPrintingDefaults();
    SetEntryDefaults();
    SetAttendanceDefaults();
    SetSeatingAndCommentDefaults();
    SetSkillAndLoanDefaults();

    EsmtpAuthType = 0;
    EsmtpAccount.clear();
    EsmtpPassword.clear();
    EsmtpPasswordStored.clear();
    SetFrom<QString>(EsmtpAuthNames, 1,
                     {QStringLiteral("Plain"), QStringLiteral("Login"), QStringLiteral("CRAM-MD5")});
    HtmlUseIndividualCodes = 0;
    AutoSaveHandheldSummary = 1;
    AdminTeacherId.clear();

    BackupFolder.clear();
    LastBackupDate.clear();
    BackupAskBeforeReplace = 0;
    BackupIncludeBanks = 1;
    BackupReminderDays = 15;

    SetSubjectNames();
    UserConfigLoaded = 0;

    ThickLineWidth = 5;
    ShowPrinterDialog = 0;
    CourseRuleStart = 1;
    CourseRuleLength = 6;
    SectionRuleStart = 7;
    SectionRuleLength = 1;
    GradeRuleStart = 4;
    GradeRuleLength = 1;
    GradeRuleByTable = 0;
    CourseCodeSource = 1;
    HtmlSchoolId.clear();
    HtmlFileSep1 = QStringLiteral("_");
    HtmlFileSep2 = QStringLiteral("_");
    HtmlFileNameOrder = 0;
    HtmlReportFolder.clear();
}

void ApplySettings()
{
    // The working values are taken from the defaults, which a loaded configuration may have
    // changed.
    CalcMethod = DefaultCalcMethod;
    WeightingMethod = DefaultWeighting;
    ShowModeAsPercent = ShowModeAsPercentDefault;

    // A choice outside 0..ZeroMarkChoiceCount falls back to 0 before it is used as an index.
    if (ZeroMarkChoice > ZeroMarkChoiceCount || ZeroMarkChoice < 0)
        ZeroMarkChoice = 0;
    ZeroMarkText = ZeroMarkTexts[ZeroMarkChoice];
    ZeroMarkCode = ZeroMarkCodes[ZeroMarkChoice];

    RoundOff = DefaultRoundOff;
    OneAttendanceFile = OneAttendanceFileDefault;
    AttendanceInputView = DefaultInputFormat;
    BlockHeading = DefaultBlockTitle;

    // The scale has a floor of 10: 5 becomes 10, and larger values stay as they are.
    if (AutoWeightScale < 10)
        AutoWeightScale = 10;

    UseCodeDropDown = FloatingAttendanceInput;
    NameSelectionMode = NameSelectionModeDefault;
    CommentRedTextWarning = CommentRedTextWarningDefault;
    CommentsFileCode = CommentsFileCodeDefault;

    // The attendance lists are rebuilt from the codes currently in the tables.
    BuildAttendanceCodeLists();
    AttendanceDisplay = DefaultAttendanceDisplay;

    // MessageText is cleared here because it collects one line per replaced font below.
    MessageText.clear();
    SetDateFormatPatterns(TwoDigitYear);

    // Each unusable font adds a line and is replaced with Arial; Arial itself is not checked.
    if (!FontUsable(PrinterFontName)) {
        MessageText = QStringLiteral(" -> [") + PrinterFontName + QStringLiteral("] used on all ") +
                      ProductName + QStringLiteral(" printed forms.\n\n");
        PrinterFontName = QStringLiteral("Arial");
    }
    if (!FontUsable(FitFontName)) {
        MessageText += QStringLiteral(" -> [") + FitFontName +
                       QStringLiteral("] used to check report comment 'fit'.\n\n");
        FitFontName = QStringLiteral("Arial");
    }
    // One box lists every replaced font.
    if (!MessageText.isEmpty()) {
        vb::MsgBox(QStringLiteral("The following printer font(s) is not available on this computer: \n") +
                       MessageText +
                       QStringLiteral("\nARIAL has been substituted. If Arial is not on this system, "
                                      "printing errors will occur.\n\nNote: This message may be "
                                      "appearing because this computer does not have a printer "
                                      "installed or there is a problem with your printer driver.\n"),
                   vb::vbCritical, QStringLiteral("PRINTER FONT ERROR"));
    }
}

void LoadSchemeFiles()
{
    // General.scm fills the report levels and their caption. Modal.scm fills only the mode codes
    // and cut-offs, since it passes no caption.
    ReadScheme(QStringLiteral("General.scm"), &ReportLevelCaption, ReportLevelCodes,
               ReportLevelCutOffs, ReportLevelCount);
    ReadScheme(QStringLiteral("Modal.scm"), nullptr, ModeLevelCodes, ModeLevelCutOffs,
               ModeLevelCount);
}

} // namespace QZ07_98
