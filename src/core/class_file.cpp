#include "core/class_file.h"

#include "core/class_lock.h"
#include "core/class_orders.h"
#include "core/class_tables.h"
#include "core/course_codes.h"
#include "core/dates.h"
#include "core/loaned_skills.h"
#include "core/mark_file.h"
#include "core/markset_tables.h"
#include "core/program_config.h"
#include "core/seating_timetable.h"
#include "core/shared_values.h"
#include "core/side_files.h"
#include "core/user_config.h"
#include "core/validation.h"
#include "core/save_errors.h"
#include "platform/disk_files.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/runtime.h"
#include "platform/textfile.h"
#include "platform/vberror.h"

#include <QDateTime>

#include <algorithm>
#include <iterator>

using namespace vb;

namespace QZ07_98 {

ClassFileWindowHooks ClassFileWindows;

namespace {

const QString TwoBreaks = QStringLiteral("\n\n");
const QString DeletedSetMarks = QStringLiteral("»«§¶");

template <typename T, size_t N>
void Erase(T (&table)[N])
{
    std::fill(std::begin(table), std::end(table), T());
}

QString ClassFilePath()
{
    return JoinPath(ClassFolderPath, ClassFileName);
}

// The class file's path as the messages show it.
QString ClassFileShownPath()
{
    return ShownPath(ClassFilePath());
}

// A name part built from the class code holds no separator and no "..".
QString CodeForNames(const QString &code)
{
    return code.isEmpty() || IsSafeNamePart(code) ? code : CleanNamePart(code);
}

bool IsActive(int student)
{
    return StudentMembership[student] == 1;
}

// The mark-set code of the file: file code, "&" and short code; the short code alone when the
// file code is empty.
QString MarkSetCodeText(int set)
{
    const QString &fileCode = MarkSetTable[0 * MarkSetStride + set];
    const QString &shortCode = MarkSetTable[1 * MarkSetStride + set];
    return fileCode.isEmpty() ? shortCode : fileCode + QStringLiteral("&") + shortCode;
}

QString MembershipText(int student)
{
    QString text;
    for (int j = 1; j <= MarkSetCount; ++j)
        text += IsActive(student) && StudentMembership[j * StudentStride + student] == 1 ? u'1' : u'0';
    return text;
}

void ReadMarkSets(TextReader &in)
{
    in.readItem(); // "[Mark Sets created for this class] "
    const int16_t count = in.readInt16();
    if (count < 0)
        Raise(errSubscriptOutOfRange);
    MarkSetCount = std::min<int16_t>(count, MaxMarkSets);
    for (int set = 1; set <= count; ++set) {
        const QString code = in.readItem();
        const QString description = in.readItem();
        const float weight = in.readSingle();
        if (set > MarkSetCount)
            continue; // sets beyond the table are read and dropped
        const qsizetype amp = code.indexOf(u'&');
        MarkSetTable[0 * MarkSetStride + set] = amp < 0 ? code : code.left(amp);
        MarkSetTable[1 * MarkSetStride + set] = amp < 0 ? code : code.mid(amp + 1);
        MarkSetTable[2 * MarkSetStride + set] = description;
        MarkSetWeights[set] = weight;
    }
    if (count <= 0)
        return;
    DeletedMarkSets = in.readItem();
    for (QChar mark : DeletedSetMarks)
        if (!DeletedMarkSets.contains(mark))
            DeletedMarkSets.clear();
    in.readItem(); // "[Default MarkSet/Attendance Records 0=Separate 1=One]"
    const QString defaultText = in.readItem();
    const QString switches = in.readItem();
    OneAttendanceFile = switches.startsWith(u'1') ? 1 : 0;
    if (switches.size() > 1)
        OneSeatingPlan = switches.at(1) == u'1' ? 1 : 0;
    // Sets are 1..100; zero, larger and negative numbers give the first set.
    const int16_t defaultSet = CInt(Val(defaultText));
    DefaultMarkSet = defaultSet < 1 || defaultSet > MaxMarkSets ? 1 : defaultSet;
    CurrentMarkSet = DefaultMarkSet;
}

// Reads the general information; returns the format level.
int ReadGeneralInformation(TextReader &in)
{
    in.readItem(); // "[General Information]"
    const QString phone = in.readItem();
    SchoolPhone = phone.startsWith(u'[') ? QString() : phone;
    if (SchoolPhone.isEmpty() && !DefaultSchoolPhone.isEmpty())
        SchoolPhone = DefaultSchoolPhone;
    SchoolName = in.readItem();
    ClassHeading = in.readItem();
    if (ClassFileWindows.showOpeningCaption)
        ClassFileWindows.showOpeningCaption(QStringLiteral(" OPENING: ") + ClassHeading);
    DoEvents();
    ClassTeacher = in.readItem();
    const int level = CInt(Val(in.readItem()));
    in.readItem(); // the school year's start month, kept in the teacher's settings
    return level;
}

void ReadFirstBlocks(TextReader &in, int level)
{
    in.readItem(); // "[Class List]"
    const int16_t count = in.readInt16();
    if (count < 0)
        Raise(errSubscriptOutOfRange);
    StudentCount = std::min<int16_t>(count, MaxStudents);
    for (int i = 1; i <= StudentCount; ++i) {
        StudentMembership[i] = in.readInt16();
        StudentLastNames[i] = in.readItem();
        StudentFirstNames[i] = in.readItem();
        StudentGenders[i] = in.readItem();
        StudentNumbers[i] = in.readItem();
        StudentHomeForms[i] = in.readItem();
        StudentCodeNames[i] = in.readItem();
        StudentPhones1[i] = in.readItem();
        StudentPhones2[i] = in.readItem();
        const QString tenth = in.readItem();
        const QString membership = in.readItem();
        if (level != 0) {
            StudentBirthDates[i] = tenth;
            if (IsActive(i) && tenth.size() == 8) {
                AgeFromBirthDate(tenth);
                StudentAgeValues[i] = AgeReal;
                StudentAgeYears[i] = AgeYears;
                StudentAgeMonths[i] = AgeMonths;
            }
        } else {
            StudentMisc[i] = tenth;
        }
        const bool all = membership == QStringLiteral("TBA");
        for (int j = 1; j <= MarkSetCount; ++j) {
            const bool member = IsActive(i) && (all || (j <= membership.size() && membership.at(j - 1) == u'1'));
            StudentMembership[j * StudentStride + i] = member ? 1 : 0;
        }
    }
    // A file with more records than the table holds ends the load here.
    if (count > MaxStudents)
        Raise(errSubscriptOutOfRange);
}

void ReadSecondBlocks(TextReader &in)
{
    in.readItem(); // blank item line
    for (int i = 1; i <= StudentCount; ++i) {
        QString misc = in.readLine();
        if (misc.startsWith(u'"'))
            misc.remove(0, 1);
        if (misc.endsWith(u'"'))
            misc.chop(1);
        StudentMisc[i] = misc;
        StudentEmails[i] = in.readItem();
        ParentEmails[i] = in.readItem();
        StudentPrograms[i] = in.readItem();
        StudentSpecialUse[i] = in.readItem();
        in.readItem(); // blank item line
    }
}

void ReadImportSections(TextReader &in, int level)
{
    if (level <= 1)
        return;
    in.skipItems(2); // blank item line, "[Import Conditions]"
    ImportCondition1 = in.readItem();
    ImportCondition2 = in.readItem();
    ImportCondition3 = in.readItem();
    ImportCondition4 = in.readItem();
    ImportConditionFlag = in.readInt16();
    if (level <= 2)
        return;
    in.skipItems(2); // blank item line, "[VUR Comment Flag]"
    ImportedFileKind = in.readInt16();
}

// The class menu, the class list orders, the ages and the default mark set.
void FinishOpening()
{
    if (ClassFileWindows.markLoadedClass)
        ClassFileWindows.markLoadedClass(ClassCode, ClassHeading);
    BuildClassListOrders(0);
    ClassAverageAge(0);
    ActiveStudentCount = SetStudentCount;
    OldAttendanceAsked = 0;
    LoadCourseCodes();
    LoadMarkFile(1);
}

void ReportLoadError(const VbError &e)
{
    CurrentMarkSet = 0;
    ReplyCode = static_cast<int16_t>(
        MsgBox(QStringLiteral("Unexpected Error while trying to load: ") + TwoBreaks + ClassFileShownPath(),
               vbCritical, QStringLiteral("CLASS LIST LOAD ERROR: ") + e.description()));
}

// The name part of the teacher's name after its last separator.
QString TeacherLastWord()
{
    static const QString separators = QStringLiteral("/\\:*<>| .");
    qsizetype last = -1;
    for (qsizetype i = 0; i < ClassTeacher.size(); ++i)
        if (separators.contains(ClassTeacher.at(i)))
            last = i;
    return ClassTeacher.mid(last + 1);
}

// The class file holds lines after the last section it describes, or could not be read: the
// class in memory may lack students, and no file of the class is replaced unasked.
void GuardUnreadClass()
{
    if (FileExists(ClassFilePath()))
        GuardClassFolder();
}

void ReportClassNotReadToEnd()
{
    MsgBox(QStringLiteral("The Class File [") + ClassFileName +
               QStringLiteral("] was not read to its end: it holds more lines than its counts "
                              "describe, so some students or settings may be missing.") +
               TwoBreaks + ClassFileShownPath() + TwoBreaks +
               QStringLiteral("Before any file of this class is saved you will be asked whether "
                              "to replace it. You might try using a backup file."),
           vbExclamation, QStringLiteral("CLASS LIST LOAD WARNING"));
}

} // namespace

void StripTrailingBackslash()
{
    if (DataRoot.endsWith(u'\\') || DataRoot.endsWith(u'/'))
        DataRoot.chop(1);
}

void SetClassFileNames()
{
    WorkText = UCase(WorkText);
    // Every file name of the class is built from the code: it holds no separator and no "..".
    ClassCode = CodeForNames(WorkText);
    const QString &code = ClassCode;
    ClassFolderName = QStringLiteral("QZ") + code + SchoolYearShort;
    ClassFileName = QStringLiteral("CL") + code + QStringLiteral(".Y") + SchoolYearShort;
    TimetableFileName = code + QStringLiteral(".TBL");
    CourseCodesFileName = code + QStringLiteral(".ICC");
    SkillsFileName = code + QStringLiteral(".MLS");
    StripTrailingBackslash();
    ClassFolderPath = DataRoot + QStringLiteral("\\") + ClassFolderName;
    if (UCase(Right(DataRoot, 8)).contains(QStringLiteral("SAMPLE")) && PhotoFolder.isEmpty()) {
        PhotoFolder = DataRoot + QStringLiteral("\\Photos\\");
        PhotoExtension = QStringLiteral(".jpg");
    }
}

void ClearClass()
{
    Erase(StudentLastNames);
    Erase(StudentFirstNames);
    Erase(StudentGenders);
    Erase(StudentNumbers);
    Erase(StudentHomeForms);
    Erase(StudentCodeNames);
    Erase(StudentPhones1);
    Erase(StudentPhones2);
    Erase(StudentBirthDates);
    Erase(StudentMisc);
    Erase(StudentEmails);
    Erase(ParentEmails);
    Erase(StudentPrograms);
    Erase(StudentSpecialUse);
    Erase(StudentMembership);
    Erase(StudentAgeValues);
    Erase(StudentAgeYears);
    Erase(StudentAgeMonths);
    Erase(StudentOrder);
    Erase(CodeNameOrder);
    Erase(NumberOrder);
    Erase(BirthDateListOrder);
    Erase(MarkSetTable);
    Erase(MarkSetWeights);
    Erase(MarkSetLoadFailed);
    Erase(CategoryNames);
    Erase(CourseCodes);
    Erase(SkillLevels);
    Erase(StudentTimetables);
    // Lockers too: a class without a timetable/locker file must not take over the lockers of
    // the class opened before (and write them into its own file).
    ClearLockerTables();
    StudentCount = 0;
    SetStudentCount = 0;
    EntryCount = 0;
    ActiveStudentCount = 0;
    MarkSetCount = 0;
    CurrentMarkSet = 0;
    SkillsLoaded = 0;
    StudentCommentsLoaded = 0;
    SchoolName.clear();
    ClassHeading.clear();
    ClassTeacher.clear();
    CurrentSetShortCode.clear();
    CurrentSetDescription.clear();
    DeletedMarkSets.clear();
}

void LoadClassFile()
{
    ClearClass();
    ReleaseClassFolder();
    // A class open in another running copy is not opened here: both copies would save it, and
    // each save would replace the other copy's changes.
    if (!LockClassFolder()) {
        CurrentMarkSet = 0;
        ClassChanged = 0;
        MarkSetMenuRefresh = 1;
        return;
    }
    // Saves that were stopped half-way (the program was killed) left their new files beside the
    // class's files and the data folder's (the settings, comment banks); a save still being
    // written by another copy holds its new file and keeps it.
    const qint64 openingBegan = QDateTime::currentMSecsSinceEpoch() * 1000000;
    vb::RemoveLeftOverReplacements(vb::ResolveExistingPath(vb::NormalPath(ClassFolderPath)), openingBegan);
    vb::RemoveLeftOverReplacements(DataRoot, openingBegan);
    try {
        NoteFileOnDisk(ClassFilePath());
        TextReader in(ClassFilePath());
        DoEvents();
        // Title, version, spacer and "[This file belongs in folder..." lines, read whole so
        // that a comma in a title cannot shift the items after it.
        in.skipLines(4);
        const QString storedFolder = in.readItem();
        in.readItem(); // blank item line
        if (storedFolder != ClassFolderName) {
            MsgBox(QStringLiteral("Sorry! Can't load Class File [") + ClassFileName + QStringLiteral("]") +
                       TwoBreaks + QStringLiteral("It belongs in the folder: ") + storedFolder,
                   vbCritical, QStringLiteral("CLASS LIST LOAD ERROR"));
            GuardSideFile(ClassFilePath());
            GuardUnreadClass();
        } else {
            ReadMarkSets(in);
            const int level = ReadGeneralInformation(in);
            ReadFirstBlocks(in, level);
            if (level > 0)
                ReadSecondBlocks(in);
            ReadImportSections(in, level);
            // Only blank lines may follow the last section.
            bool wholeFile = true;
            while (!in.atEnd() && wholeFile)
                wholeFile = Trim(in.readLine()).isEmpty();
            if (wholeFile) {
                ReleaseSideFile(ClassFilePath());
            } else {
                GuardUnreadClass();
                ReportClassNotReadToEnd();
            }
            if (StudentCount > 0)
                FinishOpening();
        }
    } catch (const VbError &e) {
        GuardSideFile(ClassFilePath());
        GuardUnreadClass();
        ReportLoadError(e);
    }
    ClassChanged = 0;
    MarkSetMenuRefresh = 1;
    if (!ClassTeacher.isEmpty())
        SpellDictionaryPath = DataRoot + QStringLiteral("\\") + TeacherLastWord() + QStringLiteral(".cud");
}

void CleanClassTextFields()
{
    // The fields hold what the class file gave and what the boxes took: the characters only the
    // boxes refuse (as DEL, or "Ť" of a file written in Windows-1250) go back into the file as read.
    auto clean = [](QString &field, int16_t commasAndBreaks) {
        if (!field.isEmpty())
            field = CleanReadText(field, commasAndBreaks, commasAndBreaks);
    };
    const int count = std::clamp<int>(StudentCount, 0, MaxStudents);
    for (int i = 1; i <= count; ++i) {
        clean(StudentLastNames[i], 0);
        clean(StudentFirstNames[i], 0);
        clean(StudentGenders[i], 0);
        clean(StudentNumbers[i], 0);
        clean(StudentHomeForms[i], 0);
        clean(StudentCodeNames[i], 0);
        clean(StudentPhones1[i], 0);
        clean(StudentPhones2[i], 0);
        clean(StudentMisc[i], 1);
        clean(StudentBirthDates[i], 0);
        clean(StudentEmails[i], 0);
        clean(ParentEmails[i], 0);
        clean(StudentPrograms[i], 0);
        clean(StudentSpecialUse[i], 0);
    }
}

void MakeCodeNames()
{
    Randomize();
    const int count = std::clamp<int>(StudentCount, 0, MaxStudents);
    for (int attempt = 1; attempt <= 5; ++attempt) {
        InputLine.clear();
        for (int k = 0; k < 5; ++k)
            InputLine += CodeNameConsonants.at(static_cast<int>(Int(Rnd() * 21)));
        bool taken = false;
        for (int i = 1; i <= count && !taken; ++i)
            taken = UCase(StudentNumbers[i]) == InputLine || UCase(StudentCodeNames[i]) == InputLine;
        if (!taken)
            return;
    }
    InputLine.clear();
}

void SaveClassFile()
{
    // A class made in this copy takes its lock once its folder exists; a class that another
    // copy holds is not written over.
    if (!LockClassFolder() || !ConfirmSideFileOverwrite(ClassFilePath())) {
        ReplyCode = 7;
        return;
    }
    CleanClassTextFields();
    const int count = std::clamp<int>(StudentCount, 0, MaxStudents);
    const int sets = std::clamp<int>(MarkSetCount, 0, MaxMarkSets);
    try {
        TextWriter out(ClassFilePath());
        out.writeLine(FileTitleLine);
        out.writeLine(QStringLiteral("[") + VersionText + QStringLiteral("]"));
        out.writeBlankItemLine();
        out.writeLine(QStringLiteral("[This file belongs in folder...") + UpdatedStamp);
        out.writeLine(ClassFolderName);
        out.writeBlankItemLine();
        out.writeLine(QStringLiteral("[Mark Sets created for this class] "));
        out.writeNumberLine(sets);
        if (sets > 0) {
            for (int j = 1; j <= sets; ++j)
                out.writeLine(MarkSetCodeText(j) + u',' + MarkSetTable[2 * MarkSetStride + j] + u',' +
                              NumberText(MarkSetWeights[j]));
            out.writeItems({Item(DeletedMarkSets)});
            out.writeLine(QStringLiteral("[Default MarkSet/Attendance Records 0=Separate 1=One]"));
            out.writeLine(QString::number(DefaultMarkSet) + u',' + QString::number(OneAttendanceFile) +
                          QString::number(OneSeatingPlan));
        }
        out.writeLine(QStringLiteral("[General Information]"));
        out.writeItems({Item(SchoolPhone)});
        out.writeItems({Item(SchoolName)});
        out.writeItems({Item(ClassHeading)});
        out.writeItems({Item(ClassTeacher)});
        out.writeLine(QStringLiteral("3"));
        out.writeLine(QString::number(SchoolYearStartMonth));
        out.writeLine(QStringLiteral("[Class List]"));
        out.writeNumberLine(count);
        for (int i = 1; i <= count; ++i) {
            if (StudentNumbers[i].isEmpty())
                StudentNumbers[i] = QStringLiteral("SN") + QString::number(i);
            if (StudentCodeNames[i].isEmpty()) {
                MakeCodeNames();
                StudentCodeNames[i] = InputLine.isEmpty() ? QStringLiteral("Code Name ") + QString::number(i)
                                                          : InputLine;
            }
            const QStringList fields = {PrintNumberText(StudentMembership[i]), StudentLastNames[i],
                                        StudentFirstNames[i], StudentGenders[i], StudentNumbers[i],
                                        StudentHomeForms[i], StudentCodeNames[i], StudentPhones1[i],
                                        StudentPhones2[i], StudentBirthDates[i], MembershipText(i)};
            out.writeLine(fields.join(u','));
        }
        out.writeBlankItemLine();
        for (int i = 1; i <= count; ++i) {
            out.writeLine(OneLineText(StudentMisc[i])); // a line break would split the line
            out.writeItems({Item(StudentEmails[i])});
            out.writeItems({Item(ParentEmails[i])});
            out.writeItems({Item(StudentPrograms[i])});
            out.writeItems({Item(StudentSpecialUse[i])});
            out.writeBlankItemLine();
        }
        out.writeBlankItemLine();
        out.writeLine(QStringLiteral("[Import Conditions]"));
        out.writeItems({Item(ImportCondition1), Item(ImportCondition2), Item(ImportCondition3),
                        Item(ImportCondition4), Item(ImportConditionFlag)});
        out.writeBlankItemLine();
        out.writeLine(QStringLiteral("[VUR Comment Flag]"));
        out.writeNumberLine(ImportedFileKind);
        out.commit();
        NoteFileOnDisk(ClassFilePath());
    } catch (const VbError &e) {
        // The old file stays whole and the class stays in memory; ClassChanged keeps saying
        // that the class still needs saving.
        ReplyCode = static_cast<int16_t>(ShowSaveError(
            QStringLiteral("Unexpected Error while trying to save: ") + TwoBreaks + ClassFileShownPath() + TwoBreaks +
                QStringLiteral("The error code is: ") + e.description(),
            ClassFilePath(), SaveLeft::FileUnchanged,
            UCase(ClassFileName) + QStringLiteral(" ERROR: ") + e.description()));
        return;
    }
    ReleaseSideFile(ClassFilePath());
    // The course codes belong to the class: while they are not saved, the class still needs
    // saving.
    if (SaveCourseCodes())
        ClassChanged = 0;
}

} // namespace QZ07_98
