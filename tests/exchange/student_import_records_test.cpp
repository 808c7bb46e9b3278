// The records of a student import file without the window: splitting lines, birth dates,
// genders, the Home Form and "Import If" filters, staged students and the preset file
// UpdField.cfg.
#include "fixture.h"

#include "core/class_file.h"
#include "core/class_tables.h"
#include "core/program_config.h"
#include "core/settings_defaults.h"
#include "core/user_config.h"
#include "core/validation.h"
#include "exchange/import_records.h"
#include "platform/msgbox.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringEncoder>

using namespace QZ07_98;

namespace {

// Each test starts from default settings, an empty class coded "9X", an empty field matching and
// no staged students, because the code under test keeps all of these in shared globals that one
// test would otherwise leave to the next.
class StudentImportRecords : public TessolinTest {
protected:
    void SetUp() override
    {
        TessolinTest::SetUp();
        SetDefaultSettings();
        ClearClass();
        // Staged students take this code as their home form when no Home Form field is matched,
        // which is why the staging test expects "9X".
        ClassCode = QStringLiteral("9X");
        ImportFieldMapTop = 0;
        // Position 0 is cleared too: the preset loader stores the birth-date format there, as the
        // "DDMMYear" check reads "5" from it.
        for (QString &m : ImportFieldMap)
            m.clear();
        ClearImportedStudents();
    }
    // Reads back the fields that the last SplitImportRecord left, positions 1 to ImportFieldCount;
    // position 0 is not a field.
    static QStringList fields()
    {
        QStringList out;
        for (int i = 1; i <= ImportFieldCount; ++i)
            out << ImportFieldValues[i];
        return out;
    }
    // LoadUpdateFieldConfig looks for this file name in the folder it is given, so each case
    // overwrites the same file.
    void writePreset(const QByteArray &text) { writeBytes(dataPath(QStringLiteral("UpdField.cfg")), text); }
    // Lists the matched names from position 1 up to ImportFieldMapTop, so entries beyond the top
    // are never compared.
    static QStringList matching()
    {
        QStringList out;
        for (int i = 1; i <= ImportFieldMapTop; ++i)
            out << ImportFieldMap[i];
        return out;
    }
};

TEST_F(StudentImportRecords, LinesSplitAtTabsOrCommasWithAQuotedFirstFieldKeptWhole)
{
    QStringList thirty;
    for (int i = 1; i <= 30; ++i)
        thirty << QString::number(i);
    // A record holds at most 24 fields: a line of 30 comma-separated numbers keeps only "1" to
    // "24".
    QStringList first24 = thirty.mid(0, 24);
    struct Case {
        QString line;
        QString delimiter;
        QStringList fields;
    };
    // The delimiter is a TAB when the line holds one, else a comma, else none. A trailing empty
    // field is dropped but an inner one is kept, and fields are trimmed. A quoted field that
    // starts the line or directly follows a delimiter stays whole, with its inner commas or TABs
    // turned to blanks, so "Ames, Kim" becomes "Ames  Kim" with two blanks. An empty line gives
    // one empty field.
    const Case cases[] = {
        {"Ames,Kim,,101", ",", {"Ames", "Kim", "", "101"}},
        {"Ames,Kim,101,", ",", {"Ames", "Kim", "101"}},
        {"  Ames , Kim  ", ",", {"Ames", "Kim"}},
        {"\"Ames,Kim\",101", ",", {"Ames Kim", "101"}},
        // A quoted field after a blank is split like any other text.
        {"101, \"Ames, Kim\"", ",", {"101", "\"Ames", "Kim\""}},
        {"101,\"Ames, Kim\",9A", ",", {"101", "Ames  Kim", "9A"}},
        {"Ames,Kim\t9A,10\t101", "\t", {"Ames,Kim", "9A,10", "101"}},
        {"101\t\"Ames\tKim\"\t9A", "\t", {"101", "Ames Kim", "9A"}},
        {"  Ames Kim  ", "", {"Ames Kim"}},
        {"", "", {""}},
        {thirty.join(u','), ",", first24},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        // SplitImportRecord leaves its results in ImportDelimiter and ImportFieldValues, which the
        // checks below read.
        SplitImportRecord(c.line);
        EXPECT_EQ(ImportDelimiter, c.delimiter);
        EXPECT_EQ(fields(), c.fields);
    }
    // Beyond the record's last field a position reads empty.
    SplitImportRecord(QStringLiteral("a,b"));
    // Positions count from 1: for "a,b", both position 0 and position 3 read empty rather than
    // failing.
    EXPECT_EQ(ImportField(0), "");
    EXPECT_EQ(ImportField(3), "");
    // Cleaning trims the blanks and the carriage return, drops the quotes, and turns the TAB and
    // the comma into blanks.
    EXPECT_EQ(CleanImportField(QStringLiteral(" \"Lee\tKim, Jr\"\r ")), "Lee Kim  Jr");
}

TEST_F(StudentImportRecords, BirthDatesAreReadInTheChosenFormatWithinTheYearWindow)
{
    // Today is 16 October 2006: birth years 1936 to 2004 are taken.
    struct Case {
        const char *value;
        int format;
        const char *date;
    };
    // Formats 0 to 5 read, in turn: year/month/day with "-", "/" or "."; month/day/year;
    // day/month/year; digits alone as YYMMDD or YYYYMMDD; MMDDYYYY; and DDMMYYYY. The result is
    // YYYYMMDD, or empty when the value is refused: an impossible day such as 2001-02-29, month
    // 13, a three-digit month, a year outside the window, a missing part, or separators given to
    // format 3. A two-digit "01" reads as 2001 and "71" as 1971, while "70" is refused.
    const Case cases[] = {
        {"2001-5-7", 0, "20010507"},   {"2001/05/07", 0, "20010507"}, {"2001.5.7", 0, "20010507"},
        {"5/7/01", 1, "20010507"},     {"7/5/01", 2, "20010507"},     {"010507", 3, "20010507"},
        {"20010507", 3, "20010507"},   {"2001-05-07", 3, ""},         {"05072001", 4, "20010507"},
        {"07052001", 5, "20010507"},   {"70-1-1", 0, ""},             {"71-1-1", 0, "19710101"},
        {"2000-2-29", 0, "20000229"},  {"2001-2-29", 0, ""},          {"2001-13-1", 0, ""},
        {"2001-005-07", 0, ""},        {"2005-1-1", 0, ""},           {"1935-1-1", 0, ""},
        {"2001--5", 0, ""},            {"", 0, ""},                   {"", 3, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.value) + " format " + std::to_string(c.format));
        // An empty expected string marks a refused value.
        EXPECT_EQ(ConvertImportBirthDate(QString::fromLatin1(c.value), c.format), QString::fromLatin1(c.date));
    }
}

TEST_F(StudentImportRecords, GenderIsTakenFromItsFirstLetterOrTheDefault)
{
    struct Case {
        const char *value;
        bool male;
        const char *gender;
    };
    // Only a first letter of M or F, in either case, decides, so "male" gives M and "female" gives
    // F; any other letter or an empty value falls back to M when the flag is true and to F when it
    // is false.
    const Case cases[] = {{"male", false, "M"}, {"F", true, "F"}, {"female", true, "F"}, {"x", true, "M"},
                          {"x", false, "F"},    {"", true, "M"},  {"", false, "F"}};
    for (const Case &c : cases)
        EXPECT_EQ(ImportGender(QString::fromLatin1(c.value), c.male), QString::fromLatin1(c.gender))
            << c.value << " " << c.male;
}

TEST_F(StudentImportRecords, FiltersKeepTheRecordsOfTheirHomeFormsAndConditions)
{
    // Fields: 1 last name, 2 home form, 3 "Import If #1", 4 "Import If #2".
    const QStringList records = {"Ames,9A,ART,MUS", "Bell,9B,MUS,ART", "Cole,10C,SCI,MUS", "Dunn,9a,art,sci"};
    struct Case {
        const char *name;
        QString form1, form2, if1, if2;
        bool matchHomeForm, match1, match2, orSelected;
        QString kept;
    };
    // Column 0 marks a field as unmatched, and its filter text is then ignored, as "home form not
    // matched" keeps all four. Texts compare without regard to case ("9b" finds "9B", "ART" finds
    // "art"). With both conditions matched, each text is looked for in its own field and the two
    // are joined by OR or AND. With only #1 matched, "ART" and "MUS" are both looked for in field
    // 3; with only #1 matched and only the second box filled, no record is kept.
    const Case cases[] = {
        {"no filter", "", "", "", "", true, true, true, true, "ABCD"},
        {"9A or 9B", "9A", "9B", "", "", true, false, false, true, "ABD"},
        {"second box alone", "", "9b", "", "", true, false, false, true, "B"},
        {"home form not matched", "9A", "", "", "", false, false, false, true, "ABCD"},
        {"ART or MUS in #1", "", "", "ART", "MUS", true, true, false, true, "ABD"},
        {"ART and MUS", "", "", "ART", "MUS", true, true, true, false, "A"},
        {"ART or MUS in own fields", "", "", "ART", "MUS", true, true, true, true, "ACD"},
        {"second condition alone", "", "", "", "sci", true, true, true, true, "D"},
        {"condition text without its field", "", "", "", "SCI", true, true, false, true, ""},
        {"home form and condition", "9", "", "ART", "", true, true, false, true, "AD"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ImportChoices choices;
        // The last name is always matched to column 1; the other three columns are switched on or
        // off per case.
        choices.fieldColumn[ifLastName] = 1;
        choices.fieldColumn[ifHomeForm] = c.matchHomeForm ? 2 : 0;
        choices.fieldColumn[ifImportIf1] = c.match1 ? 3 : 0;
        choices.fieldColumn[ifImportIf2] = c.match2 ? 4 : 0;
        choices.homeForm1 = c.form1;
        choices.homeForm2 = c.form2;
        choices.importIf1 = c.if1;
        choices.importIf2 = c.if2;
        choices.orSelected = c.orSelected;
        QString kept;
        for (const QString &line : records) {
            SplitImportRecord(line);
            // ImportRecordIncluded judges the fields of the record split just before it, so the
            // split must come first.
            if (ImportRecordIncluded(choices))
                kept += line.at(0);
        }
        EXPECT_EQ(kept, c.kept);
    }
}

TEST_F(StudentImportRecords, StagedStudentsGetDefaultsAndDistinctCodeNames)
{
    // With letter style 1 for both name fields, "mcdonald" is stored as "McDonald" and "ANNA" as
    // "Anna".
    NameLetterStyles[1] = 1;
    NameLetterStyles[2] = 1;
    ImportChoices choices;
    const QString matched[] = {"", "Last Name", "First Name", "Gender", "DOB (Year/Mth/Day)", "Phone #1"};
    // The matched names are 1-based with position 0 unused, and 5 is their count. Each field takes
    // the column of its position, so the birth date at position 4 gets column 4 and the unmatched
    // student number gets column 0.
    BuildFieldColumns(choices, matched, 5);
    EXPECT_EQ(choices.fieldColumn[ifBirthDate], 4);
    EXPECT_EQ(choices.fieldColumn[ifStudentNumber], 0);
    // With the default set to female, "x" and an empty gender both give F, while "male" still
    // gives M.
    choices.defaultMale = false;
    const QStringList lines = {"mcdonald,ANNA,x,1990-3-4,555", "ames,kim,male,,", "bell,lee,F,1990-3-44,",
                               "cole,jo,M,1991-1-1,", "dunn,al,f,1992-2-2,", "eady,bo,,1993-3-3,"};
    ImportSkips skips;
    for (int row = 1; row <= lines.size(); ++row) {
        SplitImportRecord(lines[row - 1]);
        // Each row is staged into ImportedStudents[row] from the current split; a refused birth
        // date is added to skips with the student's name and the text the file gave.
        StageImportedRecord(choices, row, skips);
    }
    // Set here so that the code-name checks and the AddImportedStudent loop run over all six
    // staged rows.
    ImportedCount = int16_t(lines.size());
    // An empty date and a day 44, each named with what the file gave.
    EXPECT_EQ(skips.refusedBirthDates.lines(), "  -> Kim Ames []\n  -> Lee Bell [1990-3-44]\n");
    const ImportedStudent &first = ImportedStudents[1];
    EXPECT_EQ(first.lastName, "McDonald");
    EXPECT_EQ(first.firstName, "Anna");
    EXPECT_EQ(first.gender, "F");
    // With no student number matched, the row number is used instead.
    EXPECT_EQ(first.number, "1");
    // No Home Form is matched, so the class code set in SetUp is used.
    EXPECT_EQ(first.homeForm, "9X");
    EXPECT_EQ(first.birthDate, "19900304");
    EXPECT_EQ(first.phone1, "555");
    EXPECT_EQ(ImportedStudents[2].gender, "M");
    EXPECT_EQ(ImportedStudents[2].number, "2");
    // Day 44 is refused, so the date stays empty.
    EXPECT_EQ(ImportedStudents[3].birthDate, "");
    // Staged within one tick of the clock, every student still gets a code of its own.
    QSet<QString> codes;
    for (int row = 1; row <= ImportedCount; ++row) {
        // Each code name is five letters taken from a set without vowels.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[BCDFGHJKLMNPQRSTVWXYZ]{5}$"))
                        .match(ImportedStudents[row].codeName)
                        .hasMatch())
            << ImportedStudents[row].codeName.toStdString();
        codes.insert(ImportedStudents[row].codeName);
    }
    // Six distinct codes for six students show that no two rows received the same code.
    EXPECT_EQ(codes.size(), ImportedCount);

    // Added to the class: active in every mark set, with an age where the date was taken.
    for (int row = 1; row <= ImportedCount; ++row)
        AddImportedStudent(row);
    EXPECT_EQ(StudentCount, 6);
    EXPECT_EQ(StudentLastNames[1], "McDonald");
    EXPECT_EQ(StudentCodeNames[6], ImportedStudents[6].codeName);
    // Born 1990-03-04 and counted against 16 October 2006, the first student is 16; the second,
    // whose date was refused, gets 0.
    EXPECT_EQ(StudentAgeYears[1], 16);
    EXPECT_EQ(StudentAgeYears[2], 0);
    // Membership is one flag per student per mark set, stored at set * StudentStride + student, so
    // the check covers sets 0, 1 and 100 for the sixth student.
    for (int set : {0, 1, 100})
        EXPECT_EQ(StudentMembership[set * StudentStride + 6], 1) << set;
}

TEST_F(StudentImportRecords, AFullClassTakesNoMoreStudentsAndASnapshotPutsTheListBack)
{
    StudentCount = 2;
    StudentLastNames[1] = QStringLiteral("Ames");
    StudentMembership[2] = 1;
    ActiveStudentCount = 2;
    {
        // The snapshot holds the list as it is at construction; Restore puts back the count, the
        // names, the membership and the active count, whatever was added or changed after it.
        const ClassListSnapshot before;
        ImportedStudents[1].lastName = QStringLiteral("Zorn");
        // Appended as student 3, which Restore must then empty again.
        AddImportedStudent(1);
        StudentLastNames[1] = QStringLiteral("Changed");
        ActiveStudentCount = 3;
        before.Restore();
    }
    EXPECT_EQ(StudentCount, 2);
    EXPECT_EQ(StudentLastNames[1], "Ames");
    EXPECT_EQ(StudentLastNames[3], "");
    EXPECT_EQ(StudentMembership[3], 0);
    EXPECT_EQ(ActiveStudentCount, 2);

    // At MaxStudents no student is added: a CLASS LIMIT box is shown, answered here with OK, and
    // the count stays the same.
    StudentCount = MaxStudents;
    answerBoxes({vb::vbOK});
    AddImportedStudent(1);
    EXPECT_EQ(StudentCount, MaxStudents);
    EXPECT_EQ(shownBoxTitles(), QStringList{"CLASS LIMIT"});
    EXPECT_EQ(shownBoxTexts().value(0), "Sorry, new students may not be added to this class. The limit of active "
                                        "and inactive (deleted) names cannot exceed 300");
}

TEST_F(StudentImportRecords, ThePresetFileSetsTheMatchingAndTheUpdateChoices)
{
    struct Case {
        const char *name;
        QByteArray file;
        QStringList matching;
        QStringList titles;
    };
    // Names match without regard to case and are stored in the program's own spelling. A key with
    // a blank before "=" does not replace FIELD1, and a count above 24 matches nothing. A repeated
    // name, an unknown name, or the earlier of two birth-date entries becomes "Ignore this field",
    // with one FIELD MATCH ERROR. Lines starting with ";" or "[" are skipped, and UTF-16 text with
    // a byte-order mark is read.
    const Case cases[] = {
        {"names in any case", "ACTIVEFIELDS=3\r\nFIELD1=student number\r\nFIELD2=LAST NAME\r\nFIELD3=First Name\r\n",
         {"Student Number", "Last Name", "First Name"}, {}},
        {"a blank before the equals sign", "ACTIVEFIELDS=1\r\nFIELD1=First Name\r\nFIELD1 =Last Name\r\n",
         {"First Name"}, {}},
        {"a count beyond 24", "ACTIVEFIELDS=30\r\nFIELD1=Last Name\r\n", {}, {"FIELD MATCH COUNT ERROR"}},
        {"a name twice", "ACTIVEFIELDS=3\nFIELD1=Last Name\nFIELD2=last name\nFIELD3=Ignore this field\n",
         {"Last Name", "Ignore this field", "Ignore this field"}, {"FIELD MATCH ERROR"}},
        {"an unknown name", "ACTIVEFIELDS=2\nFIELD1=Surname\nFIELD2=Ignore This Field\n",
         {"Ignore this field", "Ignore this field"}, {"FIELD MATCH ERROR"}},
        {"birth-date formats", "ACTIVEFIELDS=2\nFIELD1=DOB (year/mth/day)\nFIELD2=dob (Mth/Day/Year)\n",
         {"Ignore this field", "DOB (Mth/Day/Year)"}, {"FIELD MATCH ERROR"}},
        {"remarks and sections", "ACTIVEFIELDS=1\nFIELD1=Gender\n;FIELD1=Last Name\n[FIELD1=Program\n",
         {"Gender"}, {}},
        {"Unicode text", QStringEncoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom)
                             .encode(QStringLiteral("ACTIVEFIELDS=1\r\nFIELD1=Last Name\r\n")),
         {"Last Name"}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        vb::BoxScript::ClearShown();
        ImportFieldMapTop = 0;
        for (QString &m : ImportFieldMap)
            m.clear();
        writePreset(c.file);
        // One OK is queued for each box the case expects.
        for (qsizetype i = 0; i < c.titles.size(); ++i)
            answerBoxes({vb::vbOK});
        // The loader returns true whenever the file was read, even when it changed entries and
        // showed boxes.
        EXPECT_TRUE(LoadUpdateFieldConfig(dataFolder() + u'/'));
        EXPECT_EQ(matching(), c.matching);
        EXPECT_EQ(shownBoxTitles(), c.titles);
    }
    // The messages name the entry and its position.
    vb::BoxScript::ClearShown();
    writePreset("ACTIVEFIELDS=2\nFIELD1=Home Form\nFIELD2=home form\n");
    answerBoxes({vb::vbOK});
    // The folder is accepted with or without a trailing separator.
    LoadUpdateFieldConfig(dataFolder());
    EXPECT_EQ(shownBoxTexts().value(0),
              "Duplicate Match Fields: home form\n\nMatch Field #2 has been changed to 'Ignore this field'.");
    writePreset("ACTIVEFIELDS=1\nFIELD1=dob (DDMMYear)\n");
    LoadUpdateFieldConfig(dataFolder());
    // "DDMMYear" stores format 5 in position 0, the same number that ConvertImportBirthDate reads
    // as DDMMYYYY.
    EXPECT_EQ(ImportFieldMap[0], "5");

    // The update choices: 0 off, anything above 0 on; a remark changes nothing.
    UpdateAddDeleteFlags[2] = 1;
    UpdateFieldFlags[11] = 0;
    UpdateFieldFlags[0] = 1;
    writePreset("DELETENAMES=0\nSPECIALUSE= 2\n;LASTNAME=0\n");
    EXPECT_TRUE(LoadUpdateFieldConfig(dataFolder()));
    EXPECT_EQ(UpdateAddDeleteFlags[2], 0);
    EXPECT_EQ(UpdateFieldFlags[11], 1);
    EXPECT_EQ(UpdateFieldFlags[0], 1);

    // A file that holds NUL characters is no preset: it is refused with its box.
    vb::BoxScript::ClearShown();
    // The length 29 is given explicitly because the NUL byte would otherwise end the literal
    // there.
    writePreset(QByteArray("ACTIVEFIELDS=1\0FIELD1=Gender\n", 29));
    answerBoxes({vb::vbOK});
    ImportFieldMapTop = 0;
    EXPECT_FALSE(LoadUpdateFieldConfig(dataFolder()));
    EXPECT_EQ(shownBoxTitles(), QStringList{"NOT A TEXT FILE"});
    // A refused file leaves the matching untouched.
    EXPECT_EQ(ImportFieldMapTop, 0);

    // No file: nothing changes and the check boxes stay as they are.
    QFile::remove(dataPath(QStringLiteral("UpdField.cfg")));
    ImportFieldMapTop = 1;
    ImportFieldMap[1] = QStringLiteral("Last Name");
    // Without a file the loader returns false and keeps the matching that was set before.
    EXPECT_FALSE(LoadUpdateFieldConfig(dataFolder()));
    EXPECT_EQ(matching(), QStringList{"Last Name"});
}

} // namespace
