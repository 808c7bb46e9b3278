// The student import window's run: reads the whole file, cleans and filters each record, stages
// the students and, for a new class, makes them the class list, shows the summary and may take
// the class code from the first "Import If" text.
#include "exchange/frmImport.h"

#include "core/class_file.h"
#include "core/class_orders.h"
#include "core/class_tables.h"
#include "core/dates.h"
#include "core/program_config.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/validation.h"
#include "core/window_codes.h"
#include "core/line_break.h"
#include "ui/window_table.h"
#include "platform/foreign_text.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"
#include "platform/textfile.h"
#include "platform/vberror.h"

namespace QZ07_98 {

namespace {

// The characters of a class code (the letters with their accented capitals, digits, "-" and "_").
const QString ClassCodeCharacters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZÀÂÇÈÉÊÎÔÖÙ0123456789-_");

} // namespace

// Each run starts from an empty staging area and an empty field map, so nothing is left over from
// an earlier try. A run happens only when at least one field was matched. When RunImport returns
// true the window has already been hidden, so the button stays disabled. On every other path the
// progress display is hidden and the button is enabled again for another try.
void frmImport::cmdFinish_Click()
{
    cmdFinish->setEnabled(false);
    ClearImportedStudents();
    for (QString &m : ImportFieldMap)
        m.clear();
    const bool skipHeader = chkSkip1->Value() == vb::vbChecked;
    if (MatchedCount > 0 && RunImport(skipHeader))
        return;
    ShowProgress(false);
    cmdFinish->setEnabled(true);
}

// Returns true only after the window has been hidden: either the open class was updated, or the
// summary of a new class was accepted. Every false return leaves the window open, so the teacher
// can change the choices and run again.
bool frmImport::RunImport(bool skipHeader)
{
    // The matching and the filters are remembered for the next time.
    ImportFieldMapTop = MatchedCount;
    // Slot 0 of the remembered map holds the date-of-birth format, as a list position. With
    // nothing chosen, ListIndex is -1 and 0 is stored instead. Slots 1 to MatchedCount hold the
    // matched field names.
    ImportFieldMap[0] = QString::number(std::max(cboDOB->ListIndex(), 0));
    for (int i = 1; i <= MatchedCount; ++i)
        ImportFieldMap[i] = MatchedFieldNames[i];
    ImportChoices choices;
    choices.dobFormat = std::max(cboDOB->ListIndex(), 0);
    BuildFieldColumns(choices, MatchedFieldNames, MatchedCount);

    // When only the second home-form box is filled, its text moves into the first box. For
    // example, an empty first box and "9A" in the second become "9A" and an empty second box, so
    // condition 1 is always the one filled first.
    if (!txtHFOnly2->Text().isEmpty() && txtHFOnly->Text().isEmpty()) {
        txtHFOnly->SetText(txtHFOnly2->Text());
        txtHFOnly2->SetText(QString());
    }
    ImportCondition1 = txtHFOnly->Text();
    ImportCondition2 = txtHFOnly2->Text();
    ImportCondition3 = txtImportIf(0)->Text();
    ImportCondition4 = txtImportIf(1)->Text();
    // The flag is 0 only when the first "Import If" option is both enabled and chosen; in every
    // other case it is 1.
    ImportConditionFlag = optImportIf(0)->isEnabled() && optImportIf(0)->Value() ? 0 : 1;
    choices.homeForm1 = ImportCondition1;
    choices.homeForm2 = ImportCondition2;
    choices.importIf1 = ImportCondition3;
    choices.importIf2 = ImportCondition4;
    choices.orSelected = optImportIf(1)->Value();
    choices.defaultMale = optSex(0)->Value();

    // A column number of 0 means the field was not matched. Without both name columns no student
    // could be named, so the run stops before the file is opened.
    if (choices.fieldColumn[ifLastName] == 0 || choices.fieldColumn[ifFirstName] == 0) {
        vb::MsgBox(QStringLiteral("You must specify the field for Last Name and First Name."), vb::vbCritical,
                   QStringLiteral("IMPORT ERROR"));
        return false;
    }

    ImportedCount = 0;
    ShowProgress(true);
    repaint();
    int recordsRead = 0;
    ImportSkips skips;
    QString rawRecord;
    bool limitCancelled = false;
    try {
        // Lines holding characters that cannot be read into a nearest letter are gathered in
        // skips.letters and reported in the summary.
        vb::TextReader in = vb::ReadForeignTextFile(ImportFilePath, &skips.letters);
        // The line after a header is read without a look for the end: a file of only the header
        // is a load error.
        bool afterHeader = false;
        if (skipHeader && !in.atEnd()) {
            in.readLine();
            afterHeader = true;
        }
        // The afterHeader flag lets exactly one read through the loop test even at the end of the
        // file. That read raises the error that reports a header-only file.
        while (afterHeader || !in.atEnd()) {
            afterHeader = false;
            const QString line = in.readLine();
            ++recordsRead;
            rawRecord = line;
            // A line with a character the files cannot hold and that has no nearest letter is
            // listed with the letters.
            if (skips.letters.isSkipped(recordsRead + (skipHeader ? 1 : 0)))
                continue;
            // Every field is cleaned after the record is split and before any test reads it, so
            // the filters see trimmed values.
            SplitImportRecord(line);
            for (int i = 1; i <= ImportFieldCount; ++i)
                ImportFieldValues[i] = CleanImportField(ImportFieldValues[i]);
            // A line whose fields cannot be told apart, or a blank line, names nobody: it never
            // becomes a student.
            if (ImportRecordUnseparated(MatchedCount)) {
                // The listed text is trimmed and cut to 50 characters plus "...", so a long
                // unreadable line does not flood the summary.
                const QString text = vb::Trim(line);
                skips.unseparatedLines.add(QStringLiteral("  -> line ") +
                                           QString::number(recordsRead + (skipHeader ? 1 : 0)) + QStringLiteral(": ") +
                                           (text.size() > 50 ? text.left(50) + QStringLiteral("...") : text));
                continue;
            }
            // A record with no name is only counted; it is not listed line by line.
            if (ImportRecordNameless(choices)) {
                ++skips.blankLines;
                continue;
            }
            // ImportRecordIncluded applies the home-form and "Import If" conditions kept in
            // choices.
            if (!ImportRecordIncluded(choices))
                continue;
            // ImportedCount is the staging index from 1 and is counted before staging, so the
            // record goes to slot ImportedCount.
            ++ImportedCount;
            StageImportedRecord(choices, ImportedCount, skips);
            lblRecordCount->SetCaption(QStringLiteral("Found: ") + QString::number(ImportedCount));
            repaint();
            // Either answer ends the reading. OK keeps the students staged so far and goes on to
            // the class; Cancel makes the run return false.
            if (ImportedCount >= MaxImportedStudents) {
                const int answer = vb::MsgBox(
                    ProductName + QStringLiteral(" can not have classes that exceed ") +
                        QString::number(MaxImportedStudents) + QStringLiteral(" students. This limit has been reached.") +
                        LF + LF +
                        QStringLiteral("Click on [Cancel] to use different parameters to select students for this "
                                       "class."),
                    vb::vbOKCancel | vb::vbCritical | vb::vbDefaultButton2, QStringLiteral("CLASS SIZE LIMIT"));
                limitCancelled = answer == vb::vbCancel;
                break;
            }
        }
    } catch (const vb::VbError &e) {
        // Here recordsRead counts records and leaves out the header, so "record #" in the message
        // is not always the file's line number.
        ReportLoadError(e.description(), recordsRead, rawRecord);
        return false;
    }
    if (limitCancelled)
        return false;
    // Any state other than a new class in progress updates the open class. That update matches
    // students by student number, so a number column is required.
    if (NewClassInProgress != 1) {
        if (choices.fieldColumn[ifStudentNumber] == 0) {
            vb::MsgBox(QStringLiteral("Sorry!  This class cannot be updated because you have not specified a Student "
                                      "Number field."),
                       vb::vbCritical, QStringLiteral("MISSING STUDENT NUMBER FIELD"));
            return false;
        }
        ShowProgress(false);
        UpdateClassFromImport(skips);
        SaveProgramConfig();
        if (UserConfigChanged > 0)
            SaveUserConfig();
        HideAndReturn();
        return true;
    }

    // The class list as it was before, for a summary turned down.
    const ClassListSnapshot before;
    // The class list is rebuilt from scratch, one record for each staged row in file order, before
    // the orders and the active count are worked out.
    StudentCount = 0;
    for (int row = 1; row <= ImportedCount; ++row)
        AddImportedStudent(row);
    BuildClassListOrders(0);
    ActiveStudentCount = SetStudentCount;
    ShowProgress(false);
    // The label leaves the running "Found:" count and shows the record position held in
    // ImportRecordIndex and ImportRecordCount.
    lblRecordCount->SetCaption(QStringLiteral("Record ") + QString::number(ImportRecordIndex) + QStringLiteral(" of ") +
                               QString::number(ImportRecordCount));
    ClassAverageAge(0);

    QStringList summary{QString::number(StudentCount) + QStringLiteral(" students have been imported.")};
    const bool numberMatched = choices.fieldColumn[ifStudentNumber] > 0;
    const bool homeFormMatched = choices.fieldColumn[ifHomeForm] > 0;
    const bool genderMatched = choices.fieldColumn[ifGender] > 0;
    if (StudentCount > 0 && (!numberMatched || !homeFormMatched || !genderMatched)) {
        summary << QString() << QStringLiteral("Since you did not import certain fields, some data has been supplied.")
                << QString();
        // The gender of the last student added is shown as the one given to every student. The
        // message assumes all of them got the same value.
        if (!genderMatched)
            summary << QStringLiteral("  -> [") + StudentGenders[StudentCount] +
                           QStringLiteral("] was used as the gender for all");
        if (!homeFormMatched)
            summary << QStringLiteral("  -> the class code [") + ClassCode + QStringLiteral("]  was used for Home Form");
        if (!numberMatched)
            summary << QStringLiteral("  -> a student number incremented as imported");
        summary << QString() << QStringLiteral("Please edit the class list as needed.");
    }
    const QString skipped = ImportSkipsText(skips);
    if (!skipped.isEmpty())
        summary << QString() << skipped;
    summary << QString() << QStringLiteral("To import students using different parameters, click [Cancel].");
    // The summary ends with the question: OK keeps the new list, Cancel restores the snapshot
    // taken before StudentCount was reset.
    if (vb::MsgBox(summary.join(LF) + LF, vb::vbInformation | vb::vbOKCancel, QStringLiteral("IMPORT STUDENTS")) ==
        vb::vbCancel) {
        // Turned down: the new class keeps the list it had, so that "Cancel" hands the wizard
        // nothing of this file.
        before.Restore();
        return false;
    }

    // The class code is offered only after the list has been accepted, so a cancelled import never
    // renames the class.
    OfferClassCode();
    SaveProgramConfig();
    HideAndReturn();
    return true;
}

// Offers the text of the first "Import If" box as the new class code. Nothing is offered when the
// box is empty or already equals the code, ignoring case.
void frmImport::OfferClassCode()
{
    const QString text = txtImportIf(0)->Text();
    if (text.isEmpty() || vb::UCase(text) == vb::UCase(ClassCode))
        return;
    const QString code = vb::UCase(text);
    QString checked = code;
    // The check works on a copy, so the code that is offered is the capitalised text as it was
    // typed. A nonzero ReplyCode after the check ends the offer.
    ValidateChars(checked, ClassCodeCharacters, 0);
    // A code longer than the wizard takes would name a folder the wizard itself refuses.
    if (ReplyCode != 0 || code.size() > MaxClassCodeLength)
        return;
    // If the class window cannot be loaded, there is nothing to check the code against or to
    // update, so the offer is dropped.
    vb::Form *dialog = LoadWindowNamed(QStringLiteral("frmLoadClass"));
    if (!dialog)
        return;
    // A code that already appears in the class window's code list is never offered, comparing
    // trimmed capitals.
    if (auto *codes = dialog->findChild<vb::ComboBox *>(QStringLiteral("cboClassCode")))
        for (int i = 0; i < codes->ListCount(); ++i)
            if (vb::UCase(vb::Trim(codes->List(i))) == vb::UCase(vb::Trim(code)))
                return;
    if (vb::MsgBox(QStringLiteral("Do you want to use [") + code + QStringLiteral("] instead of [") +
                       vb::UCase(ClassCode) + QStringLiteral("] as the code for this class?"),
                   vb::vbQuestion | vb::vbYesNo, QStringLiteral("CHANGE CLASS CODE")) != vb::vbYes)
        return;
    // The new code goes through WorkText into SetClassFileNames. ClassHeading is then rebuilt from
    // ClassCode and the year label; when that label is missing, the year part is left empty.
    WorkText = code;
    SetClassFileNames();
    const auto *year = dialog->findChild<vb::Label *>(QStringLiteral("lblSYearText"));
    ClassHeading = ClassCode + QStringLiteral(" - ") + (year ? year->Caption() : QString());
    if (auto *box = dialog->findChild<vb::TextBox *>(QStringLiteral("txtCode")))
        box->SetText(ClassCode);
}

void frmImport::ReportLoadError(const QString &description, int recordsRead, const QString &rawRecord)
{
    ShowProgress(false);
    vb::MsgBox(QStringLiteral("Unexpected error while trying to open or load") + ImportFilePath + LF + LF +
                   QStringLiteral("The error message is: ") + description,
               vb::vbCritical, QStringLiteral("IMPORT LOAD ERROR"));
    // The failing record is shown only when at least one record was read. An error that happens
    // while opening the file gets the first box only.
    if (recordsRead > 0)
        vb::MsgBox(QStringLiteral("The error occurred in record #") + QString::number(recordsRead) +
                       QStringLiteral("  (See Below)") + LF + LF + rawRecord + LF + LF +
                       QStringLiteral("Please check for commas and/or quotation marks within fields. Commas should "
                                      "only be used to separate fields and quotation marks (") +
                       u'"' + QStringLiteral(") should only be used to enclose fields."),
                   vb::vbInformation, QStringLiteral("IMPORT FILE ERROR"));
    LookForFileAgain();
}

} // namespace QZ07_98
