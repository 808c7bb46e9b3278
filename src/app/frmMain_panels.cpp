// The main window's three panels: the class panel, the mark-set panel with its entry list, and
// the current-entry panel; opening another mark set.
#include "app/frmMain.h"

#include "core/calc/calc_results.h"
#include "core/calc/calculation.h"
#include "core/class_file.h"
#include "core/class_orders.h"
#include "core/class_tables.h"
#include "core/dates.h"
#include "core/entry_sections.h"
#include "core/mark_file.h"
#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "platform/runtime.h"

#include <QCoreApplication>

namespace QZ07_98 {

namespace {

QString Num(int n) { return QString::number(n); }

// "mmdd" of a "yyyymmdd" birth date.
QString MonthDay(const QString &birthDate) { return birthDate.mid(4, 4); }

// Uses the same "mmdd" form that MonthDay cuts out, so today and a birth date can be compared as
// strings.
QString TodayMonthDay() { return vb::Today().toString(QStringLiteral("MMdd")); }

// Tooltips for the first deleted-entries label. kClickShow is used while entries are hidden, and
// kClickHide while they are shown.
const QString kClickHide = QStringLiteral(" Click to hide deleted entries. ");
const QString kClickShow = QStringLiteral(" Click to show deleted entries. ");

} // namespace

// --- Class panel ------------------------------------------------------------------------------

QString frmMain::BirthdayKey(const QString &birthDate) const
{
    const QString md = MonthDay(birthDate);
    // Months before SchoolYearStartMonth get a "9" in front, so they sort after the months from
    // the start of the school year onward. With a start month of 9, "1020" stays "1020" and "0315"
    // becomes "90315". Comparing these as strings puts October before March, because '1' < '9'.
    return int(vb::Val(md.left(2))) < SchoolYearStartMonth ? QStringLiteral("9") + md : md;
}

void frmMain::SetClickablePointer(QWidget *panel, bool clickable)
{
    // RefreshClassPanel uses the custom pointer to mark a title as clickable. pnlCTitle_Click and
    // pnlMSetTitle_Click read the pointer back as their flag.
    vb::SetMousePointer(panel, clickable ? vb::vbCustom : vb::vbDefault);
}

void frmMain::ScanBirthdays(QString &todayText)
{
    // The results are reset before the early return, so with alerts off the caller sees
    // NextBirthdayCount 0 and hides the birthday line.
    NextBirthdayCount = 0;
    for (int16_t &s : NextBirthdayStudents)
        s = 0;
    todayText.clear();
    // Scanning runs only when one of the two alerts is on and AverageAgeYears is at least 1.
    if (!((BirthdayAlertNextFive == 1 || BirthdayAlertToday == 1) && AverageAgeYears >= 1))
        return;
    const QString todayKey = BirthdayKey(vb::Today().toString(QStringLiteral("yyyyMMdd")));
    int found = 0;
    for (int p = 1; p <= SetStudentCount; ++p) {
        const int s = BirthDateListOrder[p];
        if (StudentBirthDates[s].isEmpty())
            break; // the rest of the order has no birth date either
        // A student is kept only when their birthday key is today's key or later in the school
        // year. The k-th student kept later gets the letter a, b, c and so on.
        if (todayKey <= BirthdayKey(StudentBirthDates[s])) {
            ++found;
            NextBirthdayStudents[found] = int16_t(s);
        }
        // At most ten students are collected, matching the ten letters a to j.
        if (found >= 10)
            break;
        // From the fifth student on, the scan continues only while the next student in the order
        // has the same month and day. This way a birthday shared with the fifth student is not cut
        // off. For example, if the fifth and sixth students are both 0412 and the seventh is 0415,
        // six are listed.
        if (found >= 5 && p < SetStudentCount &&
            MonthDay(StudentBirthDates[s]) != MonthDay(StudentBirthDates[BirthDateListOrder[p + 1]]))
            break;
    }
    NextBirthdayCount = int16_t(found);
}

void frmMain::RefreshClassPanel()
{
    // Creating a new class is disabled while InsideClassFolder is 1.
    Enable(QStringLiteral("mnuNewClass"), InsideClassFolder != 1);
    for (const char *m : {"mnuCL_LS", "mnuEval_LS", "mnuSU_LS"})
        SetMenuCaption(QString::fromLatin1(m), QStringLiteral("&") + SkillsTitle);

    // The mark-set items are to be rebuilt.
    if (MarkSetMenuRefresh == 1) {
        ShowItem(QStringLiteral("mnuSFSep2"), false);
        // All ten mnuSF slots are emptied and hidden. They are filled again further down while
        // MarkSetMenuRefresh is still set.
        for (int i = 1; i <= 10; ++i) {
            mnuSF[i]->setChecked(false);
            mnuSF[i]->setText(QString());
            mnuSF[i]->setVisible(false);
            mnuSF[i]->setEnabled(false);
        }
    }

    // The same branch handles an empty class and a new class still being created, and turns off
    // both panels and their menus.
    if (StudentCount == 0 || NewClassInProgress == 1) {
        // No class.
        MarkSetPanelOn = 0;
        ClassPanelOn = 0;
        for (const char *m : {"mnuCLM", "mnuSubjFile", "mnuWorkOn", "mnuSetup", "mnuRmk", "mnuEval", "mnuHelp",
                              "mnuSkorvane"})
            Enable(QString::fromLatin1(m), false);
        SetMenuCaption(QStringLiteral("mnuRmk1"), QStringLiteral("Normal Mode"));
        SetMenuCaption(QStringLiteral("mnuERC1"), QStringLiteral("Transfer Mode"));
        Enable(QStringLiteral("mnuRmk1"), false);
        Enable(QStringLiteral("mnuERC1"), false);
        // A class closed for one that could not be opened is named no longer.
        SetCaption(ProgramTitle);
    } else {
        // A class is shown.
        Enable(QStringLiteral("mnuPrg"), true);
        Enable(QStringLiteral("mnuHelp"), true);
        if (ClassChanged != 0)
            SaveClassFile(); // reports its own errors and keeps ClassChanged when it fails
        SetCaption(ProgramTitle + QStringLiteral(" - ") + ClassHeading);
        // This runs before ScanBirthdays and the list loop, which read BirthDateListOrder and
        // StudentOrder.
        BuildClassListOrders(CurrentMarkSet);

        QString todayText;
        ScanBirthdays(todayText);
        const bool scanned = NextBirthdayCount > 0;

        // The class list in alphabetical order, with the birthday letters.
        lstCLMain->Clear();
        const QString todayMd = TodayMonthDay();
        for (int p = 1; p <= SetStudentCount; ++p) {
            const int s = StudentOrder[p];
            // Positions 1 to 9 get two leading spaces so their numbers line up with two-digit
            // ones: " 7. " and "12. ".
            QString number = p <= 9 ? QStringLiteral("  ") + Num(p) + QStringLiteral(". ")
                                    : Num(p) + QStringLiteral(". ");
            if (scanned) {
                for (int k = 1; k <= NextBirthdayCount; ++k) {
                    if (NextBirthdayStudents[k] != s)
                        continue;
                    // The k-th collected student gets the k-th letter: k = 1 gives 'a', and k = 3
                    // gives 'c'.
                    const QString letter = QString(QChar(u'a' + (k - 1)));
                    // Birthdays today are always added to todayText. The "*>" marker, like "->"
                    // for later birthdays, replaces the position number only when the next-five
                    // alert is on.
                    if (MonthDay(StudentBirthDates[s]) == todayMd) {
                        // AgeFromBirthDate leaves its result in AgeYears, which the next line
                        // reads.
                        AgeFromBirthDate(StudentBirthDates[s]);
                        todayText += StudentFirstNames[s] + QStringLiteral(" ") + StudentLastNames[s] +
                                     QStringLiteral(" is ") + Num(AgeYears) + QStringLiteral("; ");
                        if (BirthdayAlertNextFive == 1)
                            number = QStringLiteral(" ") + letter + QStringLiteral("*>");
                    } else if (BirthdayAlertNextFive == 1) {
                        number = QStringLiteral(" ") + letter + QStringLiteral("->");
                    }
                    break;
                }
            }
            lstCLMain->AddItem(QStringLiteral(" ") + number + StudentLastNames[s] + QStringLiteral(", ") +
                               StudentFirstNames[s]);
        }

        // The birthday line.
        if (!scanned) {
            lblBDay->hide();
        } else if (!todayText.isEmpty()) {
            // Each name in todayText ends in "; ", and left(size - 2) drops the last one. For
            // example, "Ann Lee is 12; " becomes "Today, Ann Lee is 12.".
            lblBDay->SetCaption(QStringLiteral("Today, ") + todayText.left(todayText.size() - 2) +
                                QStringLiteral("."));
            vb::SetForeColor(lblBDay, vb::vbRed);
            vb::SetFontBold(lblBDay, true);
            lblBDay->show();
        } else if (BirthdayAlertNextFive == 1) {
            lblBDay->SetCaption(BirthdayAlertLeftClick == 1
                                    ? QStringLiteral("Next birthdays (a->, b->, ...)   Click for date and age.")
                                    : QStringLiteral("Next birthdays (a->, b->, ...)   Select; then, right "
                                                     "click for date and age."));
            vb::SetForeColor(lblBDay, vb::vbBlack);
            vb::SetFontBold(lblBDay, false);
            lblBDay->show();
        } else {
            lblBDay->hide();
        }

        // The attached line.
        lblAttachNum->SetCaption(Num(SetStudentCount) + QStringLiteral(" of ") + Num(ActiveStudentCount) +
                                 QStringLiteral(" students") +
                                 (SetStudentCount < 2 ? QStringLiteral(" is attached to")
                                                      : QStringLiteral(" are attached to")));
        lblAttachSet->SetCaption(MarkSetTable[2 * MarkSetStride + CurrentMarkSet]);
        // The label's width is set to its text's pixel width converted to twips plus 90.
        // lblAttachSet then starts right where lblAttachNum ends.
        vb::SetWidth(lblAttachNum, vb::Twips(lblAttachNum->fontMetrics().horizontalAdvance(lblAttachNum->text())) + 90);
        vb::SetLeft(lblAttachSet, vb::LeftOf(lblAttachNum) + vb::WidthOf(lblAttachNum));
        const bool someNotAttached = SetStudentCount < ActiveStudentCount;
        lblAttachNum->setVisible(someNotAttached);
        lblAttachSet->setVisible(someNotAttached);

        // Adding students.
        if (ActiveStudentCount >= 200 || StudentCount >= 300) {
            Enable(QStringLiteral("mnuCLAdd"), false);
            Enable(QStringLiteral("mnuCLGod"), false);
        } else {
            Enable(QStringLiteral("mnuCLAdd"), true);
            // mnuCLGod is enabled only when StudentCount differs from ActiveStudentCount.
            Enable(QStringLiteral("mnuCLGod"), StudentCount != ActiveStudentCount);
        }

        // Titles and other classes.
        pnlCTitle->SetCaption(ClassHeading);
        p3dMkSets->SetCaption(QStringLiteral(" MARK SETS for ") + ClassHeading);
        pnlTeacher->SetCaption(ClassTeacher);
        const bool otherClasses = ClassMenuCount >= 2;
        cmdMoreClasses->setEnabled(otherClasses);
        vb::SetFontBold(cmdMoreClasses, otherClasses);
        // The pointer set here is the flag pnlCTitle_Click checks. With fewer than two classes in
        // the menu, clicking the title does nothing.
        SetClickablePointer(pnlCTitle, otherClasses);

        ClassPanelOn = 1;
        for (const char *m : {"mnuCLM", "mnuSubjFile", "mnuRmk", "mnuSetup", "mnuSkorvane"})
            Enable(QString::fromLatin1(m), true);
        SetMenuCaption(QStringLiteral("mnuBackUp"), QStringLiteral("&Backup"));
        SetMenuCaption(QStringLiteral("mnuCLBackUp"), QStringLiteral("&Backup"));
    }

    // mnuPRGMore is shown only when lstMCCode holds 11 or more items.
    ShowItem(QStringLiteral("mnuPRGMore"), lstMCCode->ListCount() >= 11);
    // Comparison menus and cmdEVA start disabled here. They are enabled again below only when the
    // class has two or more mark sets.
    for (const char *m : {"mnuEva", "mnuRmkCombo", "mnuERCCombo"})
        Enable(QString::fromLatin1(m), false);
    cmdEVA->setEnabled(false);
    lstMoreSets->Clear();
    lstXMSet->Clear();

    // The mark sets of the class.
    if (MarkSetCount < 1) {
        ShowItem(QStringLiteral("mnuSFSep2"), false);
        mnuSF[1]->setVisible(false);
        mnuSF[1]->setChecked(false);
    } else {
        // Both pickers list the sets in table order. Line j of each shows set j's description.
        for (int j = 1; j <= MarkSetCount; ++j) {
            const QString line = QStringLiteral(" ") + MarkSetTable[2 * MarkSetStride + j];
            lstMoreSets->AddItem(line);
            lstXMSet->AddItem(line);
        }
        const bool several = MarkSetCount >= 2;
        Enable(QStringLiteral("mnuSFDefault"), several);
        if (auto *x = findChild<QWidget *>(QStringLiteral("cmdXMSet")))
            x->setEnabled(several);
        cmdMoreSets->setEnabled(several);
        vb::SetFontBold(cmdMoreSets, several);
        SetClickablePointer(pnlMSetTitle, several);
        pnlMSetTitle->setToolTip(several ? QStringLiteral(" Click to open another Mark Set. ") : QString());
        // The menu has ten slots. When there are more sets, mnuSFMore is shown and is checked when
        // the loaded set is number 11 or higher.
        const int shown = std::min<int>(MarkSetCount, 10);
        if (MarkSetMenuRefresh >= 1) {
            ShowItem(QStringLiteral("mnuSFSep2"), true);
            for (int i = 1; i <= shown; ++i) {
                mnuSF[i]->setText(vb::DataCaption(MarkSetTable[2 * MarkSetStride + i]));
                mnuSF[i]->setVisible(true);
                // A set whose last load failed stays listed but cannot be chosen.
                mnuSF[i]->setEnabled(MarkSetLoadFailed[i] == 0);
            }
        }
        for (int i = 1; i <= shown; ++i)
            mnuSF[i]->setChecked(i == CurrentMarkSet && MarkSetLoadFailed[i] == 0);
        ShowItem(QStringLiteral("mnuSFMore"), MarkSetCount >= 11);
        Menu(QStringLiteral("mnuSFMore"))->setChecked(CurrentMarkSet >= 11);
        if (several) {
            for (const char *m : {"mnuEva", "mnuRmkCombo", "mnuERCCombo"})
                Enable(QString::fromLatin1(m), true);
            cmdEVA->setEnabled(true);
        }
    }

    // Both mark-set deletion items stay disabled after every refresh.
    MarkSetMenuRefresh = 0;
    // Lets pending paint events run before the menu states below are set.
    QCoreApplication::processEvents();
    Enable(QStringLiteral("mnuXMSet"), false);
    Enable(QStringLiteral("mnuUNXMSet"), false);    UpdateCommandStates();
}

void frmMain::lstCLMain_MouseDown(int Button, int, float X, float Y)
{
    // The press selects the line under the pointer before the list is read, as on the platform.
    if (Button == vb::vbLeftButton) {
        // X and Y arrive in twips. They are converted to pixels and mapped into the viewport,
        // where itemAt looks for the line under the pointer.
        const QPoint at = lstCLMain->viewport()->mapFrom(lstCLMain, QPoint(vb::Px(X), vb::Px(Y)));
        if (QListWidgetItem *item = lstCLMain->itemAt(at))
            lstCLMain->setCurrentItem(item);
    }
    // ListIndex is -1 with no selection, so CurrentStudentPos is then 0 and the block below is
    // skipped.
    CurrentStudentPos = int16_t(lstCLMain->ListIndex() + 1);
    // The date and age are shown on a right click, or on any click when BirthdayAlertLeftClick is
    // 1. Nothing is shown when AverageAgeYears is 0.
    if ((Button == vb::vbRightButton || BirthdayAlertLeftClick == 1) && CurrentStudentPos > 0 &&
        AverageAgeYears > 0) {
        const int s = StudentOrder[CurrentStudentPos];
        const QString birth = StudentBirthDates[s];
        QString text = StudentFirstNames[s] + QStringLiteral(" ") + StudentLastNames[s];
        int color = vb::vbBlack;
        if (birth.isEmpty()) {
            text += QStringLiteral(" - n/a");
        } else {
            FormattedDate.clear();
            // FormatDateForDisplay leaves its result in FormattedDate, which is why FormattedDate
            // is cleared first.
            FormatDateForDisplay(birth, 1);
            const QString shortDate = FormattedDate;
            AgeFromBirthDate(birth);
            const QString todayMd = TodayMonthDay();
            if (MonthDay(birth) == todayMd) {
                text += QStringLiteral(" is ") + Num(AgeYears) + QStringLiteral(" today.");
                color = vb::vbRed;
            } else {
                // A birthday still ahead shows the coming age, AgeYears + 1. Otherwise the current
                // age is shown with "was".
                if (BirthdayKey(birth) > todayMd)
                    text += QStringLiteral(" will be ") + Num(AgeYears + 1) + QStringLiteral(" on ") + shortDate;
                else
                    text += QStringLiteral(" was ") + Num(AgeYears) + QStringLiteral(" on ") + shortDate;
                if (!text.endsWith(u'.'))
                    text += QStringLiteral(".");
            }
        }
        vb::SetForeColor(lblBDay, color);
        vb::SetFontBold(lblBDay, true);
        lblBDay->SetCaption(text);
        lblBDay->show();
    }
    // The list is set back to 2790 twips high after each press.
    vb::SetHeight(lstCLMain, 2790);
}

void frmMain::lstCLMain_DblClick()
{
    HideMainPanels();
    const int position = lstCLMain->ListIndex() + 1;
    // With a loaded mark set that has entries, a double click opens frmEVI at the clicked
    // position. Otherwise it opens the class list editor in mode 1 for the clicked student. With
    // nothing selected, the position is 0, which gives student 0 and row -1.
    if (CurrentMarkSet > 0 && EntryCount > 0) {
        CurrentStudentPosition = int16_t(position);
        OpenFromMain(QStringLiteral("frmEVI"), 2);
    } else {
        ClassEditMode = 1;
        SelectedStudent = position > 0 ? StudentOrder[position] : int16_t(0);
        SelectedStudentRow = int16_t(position - 1);
        OpenFromMain(QStringLiteral("frmCLEdit"), 10);
    }
    vb::SetHeight(lstCLMain, 2790);
}

void frmMain::pnlCTitle_Click()
{
    // The custom pointer, set in RefreshClassPanel only when there are two or more classes, is the
    // only sign that the title is clickable.
    if (vb::MousePointerOf(pnlCTitle) != vb::vbCustom)
        return;
    HideMainPanels();
    pnlSelMClass->SetCaption(lstMClass1->Text());
    p3dMoreClasses->show();
}

void frmMain::pnlTeacher_Click()
{
    // The class description: the class list editor's panel of mode 2.
    HideMainPanels();
    ClassEditMode = 2;
    OpenFromMain(QStringLiteral("frmCLEdit"), 10);
}

// --- Mark-set panel ---------------------------------------------------------------------------

bool frmMain::IsEntryDeleted(int entry)
{
    // With weighting methods 1 and 2, the entry's weight is multiplied by its category weight from
    // EntryCategoryWeight. An entry counts as deleted when either of the two is zero. For example,
    // weight 5 in a category weighted 0 counts as deleted. With any other method, only the entry's
    // own weight counts.
    float factor = 1;
    if (WeightingMethod == 1 || WeightingMethod == 2) {
        EntryCategoryWeight(int16_t(entry));
        factor = EntryCategoryWeightValue;
    }
    return EntryWeights[entry] * factor == 0;
}

// Resets captions that RefreshEntryPanel had numbered to their general form. It also disables the
// entry buttons for a set with no entries.
void frmMain::SetGeneralEntryCaptions()
{
    cmdYWOHeading->SetCaption(QStringLiteral("Entry Heading"));
    cmdYWOMarks->SetCaption(QStringLiteral("Entry Up&date"));
    cmdUpdate->SetCaption(QStringLiteral("&Update"));
    cmdMultiUpdate->SetCaption(QStringLiteral("Multiple Updates"));
    cmdYWODisplay->SetCaption(QStringLiteral("Entry Anal&ysis"));
    cmdClone->SetCaption(QStringLiteral("Clone"));
    SetMenuCaption(QStringLiteral("mnuWOEditHeading"), QStringLiteral("Edit Headin&g"));
    SetMenuCaption(QStringLiteral("mnuWOUpdate"), QStringLiteral("Edit &Marks"));
    SetMenuCaption(QStringLiteral("mnuWOReport"), QStringLiteral("Entry Anal&ysis"));
    SetMenuCaption(QStringLiteral("mnuSFUpdate"), QStringLiteral("&Update Entries"));
    SetMenuCaption(QStringLiteral("mnuSFMultiUpdate"), QStringLiteral("Multiple Updates"));
    for (QWidget *b : {static_cast<QWidget *>(cmdYWODisplay), static_cast<QWidget *>(cmdClone),
                       static_cast<QWidget *>(cmdYWOMarks), static_cast<QWidget *>(cmdYWOHeading),
                       static_cast<QWidget *>(cmdUpdate), static_cast<QWidget *>(cmdMultiUpdate)})
        b->setEnabled(false);
}

void frmMain::RefreshMarkSetPanel()
{
    // Everything that needs a mark set starts disabled.
    cmdNewEntry->setEnabled(false);
    cmdMultiNew->setEnabled(false);
    for (const char *m : {"mnuImportMarks", "mnuSFNew", "mnuSFUpdate", "mnuSFMultiNew", "mnuSFMultiUpdate",
                          "mnuSFAdjWt", "mnuSFAttend", "mnuCLAttend", "mnuSFSeat", "mnuCLSeat", "mnuSFBookList",
                          "mnuCLTextBook", "mnuSFLoad", "mnuSFAttach"})
        Enable(QString::fromLatin1(m), false);
    SetMenuCaption(QStringLiteral("mnuSFAttach"), QStringLiteral("Attac&h Names"));

    SetMenuCaption(QStringLiteral("mnuPrgCustom"), ProductName + QStringLiteral(" &Setup"));
    SetMenuCaption(QStringLiteral("mnuPrgAbout"), QStringLiteral("&About ") + ProductName);
    SetMenuCaption(QStringLiteral("mnuAbout"), QStringLiteral("&About ") + ProductName);
    Menu(QStringLiteral("mnuWO_Hide"))->setChecked(HideDeletedEntries == 1);
    // A class may have at most 100 mark sets.
    Enable(QStringLiteral("mnuSFNewSubj"), MarkSetCount < 100);
    // The number of deleted entries is counted only while the entry list is built. In every other
    // branch it stays 0 and the deleted-entries labels are hidden.
    int deleted = 0;

    if (CurrentMarkSet != 0) {
        // A mark set is loaded.
        const QString description = CurrentSetDescription;
        pnlMSetTitle->SetCaption(description);
        SetMenuCaption(QStringLiteral("mnuSFEditCat"), QStringLiteral("&Edit: [") + description + QStringLiteral("] "));
        cmdNewEntry->setEnabled(true);
        cmdMultiNew->setEnabled(true);
        for (const char *m : {"mnuImportMarks", "mnuSFMultiNew", "mnuSFNew"})
            Enable(QString::fromLatin1(m), true);
        SetMenuCaption(QStringLiteral("mnuSFNew"), QStringLiteral("&New Entry"));
        const QString attend = OneAttendanceFile == 1
                                   ? QStringLiteral("&Attendance")
                                   : QStringLiteral("&Attendance: [") + description + QStringLiteral("]");
        const QString seat = OneSeatingPlan == 1 ? QStringLiteral("&Seating")
                                                 : QStringLiteral("&Seating: [") + description + QStringLiteral("]");
        SetMenuCaption(QStringLiteral("mnuSFAttend"), attend);
        SetMenuCaption(QStringLiteral("mnuCLAttend"), attend);
        SetMenuCaption(QStringLiteral("mnuSFSeat"), seat);
        SetMenuCaption(QStringLiteral("mnuCLSeat"), seat);
        SetMenuCaption(QStringLiteral("mnuSFBookList"), QStringLiteral("Loaned &Items"));
        SetMenuCaption(QStringLiteral("mnuCLTextBook"), QStringLiteral("Loaned &Items"));
        SetMenuCaption(QStringLiteral("mnuSFUpdate"), QStringLiteral("&Update Entries 1 to ") + Num(EntryCount));
        SetMenuCaption(QStringLiteral("mnuSFAdjWt"), QStringLiteral("&Weight"));
        SetMenuCaption(QStringLiteral("mnuEVC"), QStringLiteral("&Class"));
        SetMenuCaption(QStringLiteral("mnuEVI"), QStringLiteral("&Student"));
        SetMenuCaption(QStringLiteral("mnuRmk1"), description + QStringLiteral(" - &Normal Mode"));
        SetMenuCaption(QStringLiteral("mnuERC1"), description + QStringLiteral(" - &Transfer Mode"));
        for (const char *m : {"mnuSFLoad", "mnuSFEditCat", "mnuSFAttend", "mnuSFBookList", "mnuSFSeat", "mnuCLSeat",
                              "mnuCLAttend", "mnuCLTextBook", "mnuSFAttach"})
            Enable(QString::fromLatin1(m), true);
        cmdAttend->setEnabled(true);

        if (EntryCount != 0) {
            // The entry list.
            lstEntriesMain->setEnabled(true);
            lstEntriesMain->Clear();
            // EntryListMap[line + 1] holds the entry number shown on each list line.
            // lstEntriesMain_Click and RefreshEntryPanel go through this map in both directions.
            for (int16_t &slot : EntryListMap)
                slot = 0;
            EntryListCount = 0;
            for (int i = 1; i <= EntryCount && i <= MaxEntries; ++i) {
                if (!IsEntryDeleted(i)) {
                    EntryListMap[++EntryListCount] = int16_t(i);
                    lstEntriesMain->AddItem((i <= 9 ? QStringLiteral("   ") : QStringLiteral(" ")) + Num(i) +
                                            QStringLiteral(". ") + EntryTitles[i] + QStringLiteral("  [") +
                                            EntryCategories[i] + QStringLiteral("]"));
                } else {
                    ++deleted;
                    if (HideDeletedEntries != 1) {
                        EntryListMap[++EntryListCount] = int16_t(i);
                        lstEntriesMain->AddItem(QStringLiteral("«") + Num(i) + QStringLiteral("» «") +
                                                EntryTitles[i] + QStringLiteral("»"));
                    }
                }
            }
            lstEntriesMain->setToolTip(QStringLiteral(" Double click to edit selected entry. "));
            lstCLMain->setToolTip(QStringLiteral(" Double click for Student Report. "));
            // The caption ends with the entry number on the last list line. For example, "Update
            // All (1 - 12)".
            cmdUpdate->SetCaption(QStringLiteral("&Update All (1 - ") + Num(EntryListMap[EntryListCount]) +
                                  QStringLiteral(")"));
            pnlYWOTitle->show();
            pnlYWODate->show();
            pnlYWOCat->show();
            for (QWidget *b : {static_cast<QWidget *>(cmdYWODisplay), static_cast<QWidget *>(cmdClone),
                               static_cast<QWidget *>(cmdYWOMarks), static_cast<QWidget *>(cmdYWOHeading),
                               static_cast<QWidget *>(cmdUpdate), static_cast<QWidget *>(cmdMultiUpdate),
                               static_cast<QWidget *>(cmdWeight), static_cast<QWidget *>(cmdEVC),
                               static_cast<QWidget *>(cmdEVI)})
                b->setEnabled(true);
            for (const char *m : {"mnuSFUpdate", "mnuSFMultiUpdate", "mnuSFAdjWt", "mnuSFAttend", "mnuSFBookList",
                                  "mnuSFLoad", "mnuEval", "mnuWorkOn", "mnuRmk1", "mnuERC1", "mnuPRG_QZT"})
                Enable(QString::fromLatin1(m), true);
            MarkSetPanelOn = 1;
            // With no current entry, or a current entry of weight 0, the last listed entry becomes
            // current.
            if (EntryListCount >= 1 && (CurrentEntry == 0 || EntryWeights[CurrentEntry] == 0))
                CurrentEntry = EntryListMap[EntryListCount];
            RefreshEntryPanel();
        } else {
            // A mark set without entries.
            lstEntriesMain->Clear();
            lstEntriesMain->setEnabled(false);
            pnlYWOTitle->hide();
            pnlYWODate->hide();
            pnlYWOCat->hide();
            SetGeneralEntryCaptions();
            for (const char *m : {"mnuPRG_QZT", "mnuEval", "mnuWorkOn"})
                Enable(QString::fromLatin1(m), false);
            cmdWeight->setEnabled(false);
            cmdEVI->setEnabled(false);
            cmdEVC->setEnabled(false);
            SetMenuCaption(QStringLiteral("mnuRmk1"), QStringLiteral("Normal Mode"));
            SetMenuCaption(QStringLiteral("mnuERC1"), QStringLiteral("Transfer Mode"));
            Enable(QStringLiteral("mnuRmk1"), false);
            Enable(QStringLiteral("mnuERC1"), false);
            p3dMkSets->hide();
            lstEntriesMain->setToolTip(QString());
            lstCLMain->setToolTip(QStringLiteral(" Double click to edit student information. "));
        }
        MarkSetPanelOn = 1;
    } else {
        // No mark set loaded.
        SetMenuCaption(QStringLiteral("mnuSFEditCat"), QStringLiteral("&Edit Current Mark Set"));
        SetMenuCaption(QStringLiteral("mnuSFNew"), QStringLiteral("&New Entry"));
        SetMenuCaption(QStringLiteral("mnuSFAttend"), QStringLiteral("&Attendance"));
        SetMenuCaption(QStringLiteral("mnuCLAttend"), QStringLiteral("&Attendance"));
        SetMenuCaption(QStringLiteral("mnuSFSeat"), QStringLiteral("&Seating"));
        SetMenuCaption(QStringLiteral("mnuCLSeat"), QStringLiteral("&Seating"));
        SetMenuCaption(QStringLiteral("mnuSFBookList"), QStringLiteral("Loaned &Items"));
        SetMenuCaption(QStringLiteral("mnuCLTextBook"), QStringLiteral("Loaned &Items"));
        SetMenuCaption(QStringLiteral("mnuSFUpdate"), QStringLiteral("&Update Entries"));
        SetMenuCaption(QStringLiteral("mnuSFMultiUpdate"), QStringLiteral("Update Multiple Entries"));
        SetMenuCaption(QStringLiteral("mnuSFAdjWt"), QStringLiteral("&Weight"));
        SetMenuCaption(QStringLiteral("mnuEVC"), QStringLiteral("&Class"));
        SetMenuCaption(QStringLiteral("mnuEVI"), QStringLiteral("&Student"));
        Enable(QStringLiteral("mnuSFLoad"), true);
        for (const char *m : {"mnuSFEditCat", "mnuImportMarks", "mnuSFNew", "mnuSFMultiNew", "mnuSFSeat", "mnuCLSeat",
                              "mnuEval", "mnuWorkOn"})
            Enable(QString::fromLatin1(m), false);
        for (QWidget *b : {static_cast<QWidget *>(cmdNewEntry), static_cast<QWidget *>(cmdMultiNew),
                           static_cast<QWidget *>(cmdAttend), static_cast<QWidget *>(cmdEVI),
                           static_cast<QWidget *>(cmdEVC)})
            b->setEnabled(false);
        SetMenuCaption(QStringLiteral("mnuRmk1"), QStringLiteral("Normal Mode"));
        SetMenuCaption(QStringLiteral("mnuERC1"), QStringLiteral("Transfer Mode"));
        Enable(QStringLiteral("mnuRmk1"), false);
        Enable(QStringLiteral("mnuERC1"), false);
        // Changes still held for a mark set of this class are written before the flag is cleared;
        // a failed save keeps the flag, so the changes are not dropped unnoticed.
        bool saveFailed = false;
        // Changes are saved only when MarkFileName, compared without regard to case, is the name
        // of one of this class's sets. That name is the table entry, ClassCode, ".Y" and
        // SchoolYearShort joined together. Changes kept for a file of another class are dropped
        // when the flag is cleared.
        if (MarkSetChanged > 0 && !MarkFileName.isEmpty() && !ClassCode.isEmpty()) {
            bool ofThisClass = false;
            for (int j = 1; j <= MarkSetCount && !ofThisClass; ++j)
                ofThisClass = MarkFileName.compare(MarkSetTable[j] + ClassCode + QStringLiteral(".Y") + SchoolYearShort,
                                                   Qt::CaseInsensitive) == 0;
            if (ofThisClass) {
                SaveMarkFile();
                saveFailed = ReplyCode == 1;
            }
        }
        if (!saveFailed)
            MarkSetChanged = 0;
        MarkSetPanelOn = 0;
    }

    // The deleted-entries line.
    if (deleted == 0) {
        for (int i = 1; i <= 3; ++i)
            lblXEntry(i)->hide();
    } else if (HideDeletedEntries == 1) {
        lblXEntry(1)->SetCaption(Num(deleted) + (deleted == 1 ? QStringLiteral(" deleted entry is hidden.")
                                                              : QStringLiteral(" deleted entries are hidden.")));
        lblXEntry(1)->setToolTip(kClickShow);
        lblXEntry(1)->show();
        lblXEntry(2)->hide();
        lblXEntry(3)->hide();
    } else {
        lblXEntry(1)->SetCaption(QStringLiteral("Entries in brackets ("));
        lblXEntry(1)->setToolTip(kClickHide);
        for (int i = 1; i <= 3; ++i)
            lblXEntry(i)->show();
    }
    // The three labels read as one line: each starts where the one before ends.
    int left = vb::LeftOf(lblXEntry(1));
    for (int i = 1; i <= 3; ++i) {
        vb::Label *l = lblXEntry(i);
        vb::SetLeft(l, left);
        // Each width is the text's pixel width in twips plus 15.
        vb::SetWidth(l, vb::Twips(l->fontMetrics().horizontalAdvance(l->text())) + 15);
        left += vb::WidthOf(l);
    }

    // The entry limit.
    if (EntryCount >= 1000) {
        cmdNewEntry->setEnabled(false);
        cmdMultiNew->setEnabled(false);
        for (const char *m : {"mnuImportMarks", "mnuSFMultiNew", "mnuSFNew"})
            Enable(QString::fromLatin1(m), false);
    }

    // The save date.
    if (EntryCount < 1) {
        lblUpdated_Saving->hide();
    } else {
        FormattedDate.clear();
        // MarkFileUpdatedDate is shown as "Updated:" only when the set has entries. Otherwise
        // lblUpdated_Saving is hidden.
        FormatDateForDisplay(MarkFileUpdatedDate, 0);
        lblUpdated_Saving->SetCaption(QStringLiteral("Updated: ") + FormattedDate);
        lblUpdated_Saving->show();
    }
    lblBkUp_Overdue->hide();    UpdateCommandStates();
}

void frmMain::OpenMarkSet(int16_t set)
{
    // Asking for the set that is already loaded only shows the panels again.
    if (set != CurrentMarkSet) {
        // Unsaved changes of the loaded set are saved before another set replaces it; when the
        // save fails the loaded set stays, so nothing is dropped unnoticed.
        if (CurrentMarkSet > 0 && MarkSetChanged > 0) {
            SaveMarkFile();
            // When the save fails, the panels are shown again before returning. The old set stays
            // loaded and CurrentMarkSet is unchanged.
            if (ReplyCode == 1) {
                ShowMainPanels();
                return;
            }
        }
        p3dSubject->hide();
        p3dMkSets->hide();
        CurrentMarkSet = set;
        // ReplyCode greater than 0 after LoadMarkFile means failure. The set is marked in
        // MarkSetLoadFailed, which disables its menu item, and the window drops back to having no
        // set loaded.
        LoadMarkFile(1);
        if (ReplyCode > 0) {
            MarkSetLoadFailed[set] = 1;
            CurrentMarkSet = 0;
        } else {
            MarkSetLoadFailed[set] = 0;
        }
        // The mark-set panel is refreshed before the class panel, so the class panel reads the new
        // CurrentMarkSet and MarkSetLoadFailed when it sets the menu check marks.
        RefreshMarkSetPanel();
        RefreshClassPanel();
    }
    ShowMainPanels();
}

void frmMain::ShowSelectedMarkSetName(int16_t set)
{
    QString text;
    // Set numbers outside 1 to MaxMarkSets give an empty caption.
    if (set >= 1 && set <= MaxMarkSets) {
        text = MarkSetTable[2 * MarkSetStride + set];
        // Names longer than 20 characters become the first 10, "..." and the last 5, which is 18
        // characters.
        if (text.size() > 20)
            text = text.left(10) + QStringLiteral("...") + text.right(5);
    }
    pnlSelMSet->SetCaption(text);
    pnlXWhatMSet->SetCaption(text);
}

void frmMain::lstEntriesMain_Click()
{
    const int line = lstEntriesMain->ListIndex();
    // The list line is turned into an entry number through EntryListMap. Lines beyond
    // EntryListCount, and no selection (-1), are ignored.
    if (line >= 0 && line < EntryListCount) {
        const int16_t entry = EntryListMap[line + 1];
        if (entry != CurrentEntry && EntryCount > 0) {
            CurrentEntry = entry;
            RefreshEntryPanel();
        }
    }
    vb::SetHeight(lstEntriesMain, 2790);
}

void frmMain::lstEntriesMain_DblClick()
{
    HideMainPanels();
    OpenFromMain(QStringLiteral("frmMarkEntry"), 9);
    vb::SetHeight(lstEntriesMain, 2790);
}

void frmMain::lstEntriesMain_KeyDown(int &KeyCode, int)
{
    // The delete runs only when a line is selected and DeleteEntryCommand has been set.
    if (KeyCode == vb::vbKeyDelete && lstEntriesMain->ListIndex() >= 0 && DeleteEntryCommand)
        DeleteEntryCommand();
}

void frmMain::lblXEntry_Click(int)
{
    if (HideDeletedEntriesCommand)
        HideDeletedEntriesCommand();
}

void frmMain::pnlMSetTitle_Click()
{
    if (vb::MousePointerOf(pnlMSetTitle) != vb::vbCustom)
        return;
    OpenMarkSetChooser();
}

void frmMain::lstXMSet_MouseDown(int Button, int Shift, float X, float Y)
{
    Q_UNUSED(Shift);
    ChooseMarkSetAt(lstXMSet, Button, X, Y);
}

// --- Current-entry panel ----------------------------------------------------------------------

void frmMain::RefreshEntryPanel()
{
    // Without a valid current entry, the entry panel and its menus are hidden, and nothing is read
    // for the entry.
    if (CurrentEntry < 1 || EntryCount < 1 || CurrentEntry > MaxEntries) {
        pnlYWOTitle->hide();
        pnlYWODate->hide();
        pnlYWOCat->hide();
        for (const char *m : {"mnuWorkOn", "mnuRmk1", "mnuERC1"})
            Enable(QString::fromLatin1(m), false);
        return;
    }
    const int16_t n = CurrentEntry;
    // LoadEntrySections is called for the entry before its captions are filled in.
    LoadEntrySections(n);

    const QString number = Num(n);
    const QString title = EntryTitles[n];
    pnlYWOTitle->SetCaption(title);
    FormattedDate.clear();
    FormatDateForDisplay(EntryDates[n], 0);
    pnlYWODate->SetCaption(FormattedDate);
    pnlYWOCat->SetCaption(EntryCategories[n]);
    const QString tip = QStringLiteral(" Click to edit heading for Entry ") + number + QStringLiteral(": ") + title;
    pnlYWOTitle->setToolTip(tip);
    pnlYWODate->setToolTip(tip);
    pnlYWOCat->setToolTip(tip);
    cmdYWOHeading->SetCaption(QStringLiteral("Entry &") + number + QStringLiteral(" Heading"));
    cmdYWOMarks->SetCaption(QStringLiteral("Entry ") + number + QStringLiteral(" Up&date"));
    cmdYWODisplay->SetCaption(QStringLiteral("Entry ") + number + QStringLiteral(" Anal&ysis"));
    cmdClone->SetCaption(QStringLiteral("Clone Entry ") + number);

    // Five consecutive entry numbers ending no later than the last entry.
    int first = n;
    // The range is five entry numbers, moved back so it never runs past the last entry. With 12
    // entries, entry 10 gives 8 - 12 and entry 3 gives 3 - 7. With 3 entries, first is forced to 1
    // and last is capped at 3, so the range is 1 - 3.
    if (EntryCount - n < 5 && EntryCount > 4)
        first = EntryCount - 4;
    const int last = std::min<int>(first + 4, EntryCount);
    if (EntryCount < 5)
        first = 1;
    // From 100 on, the spaces are dropped, as in "120-124".
    const QString range = Num(first) + (first < 100 ? QStringLiteral(" - ") : QStringLiteral("-")) + Num(last);
    cmdMultiUpdate->SetCaption(QStringLiteral("Multi Upd (") + range + QStringLiteral(")"));
    SetMenuCaption(QStringLiteral("mnuSFMultiUpdate"), QStringLiteral("Update Multiple Entries (") + range +
                                                           QStringLiteral(")"));
    SetMenuCaption(QStringLiteral("mnuWOEditHeading"), QStringLiteral("Entry ") + number + QStringLiteral(" &Heading"));
    SetMenuCaption(QStringLiteral("mnuWOUpdate"), QStringLiteral("Entry ") + number + QStringLiteral(" &Update"));
    SetMenuCaption(QStringLiteral("mnuWOReport"), QStringLiteral("Entry ") + number + QStringLiteral(" &Analysis"));
    SetMenuCaption(QStringLiteral("mnuWOClone"), QStringLiteral("&Clone Entry ") + number);
    SetMenuCaption(QStringLiteral("mnuWODelete"), QStringLiteral("&Delete Entry ") + number);
    // An entry that already has weight 0 cannot be deleted again.
    Enable(QStringLiteral("mnuWODelete"), EntryWeights[n] != 0);

    pnlYWOTitle->show();
    pnlYWODate->show();
    pnlYWOCat->show();
    cmdYWODisplay->show();
    cmdYWOMarks->show();
    for (const char *m : {"mnuWorkOn", "mnuRmk1", "mnuERC1"})
        Enable(QString::fromLatin1(m), true);

    int line = -1;
    // This finds the list line that shows the entry. When the entry is hidden it has no line, and
    // -1 clears the selection.
    for (int slot = 1; slot <= EntryListCount; ++slot)
        if (EntryListMap[slot] == n) {
            line = slot - 1;
            break;
        }
    lstEntriesMain->SetListIndex(line);
}

void frmMain::EditCurrentHeading()
{
    if (CurrentEntry == 0)
        return;
    HideMainPanels();
    NewEntryMode = 0;
    OpenFromMain(QStringLiteral("frmHeading"), 19);
}

void frmMain::cmdYWOMarks_Click()
{
    if (CurrentEntry == 0)
        return;
    HideMainPanels();
    // The current entry's sections are loaded before the mark editor opens.
    LoadEntrySections(CurrentEntry);
    OpenFromMain(QStringLiteral("frmMarkEntry"), 9);
}

void frmMain::cmdYWODisplay_Click()
{
    if (CurrentEntry == 0)
        return;
    HideMainPanels();
    LoadEntrySections(CurrentEntry);
    OpenFromMain(QStringLiteral("frmTTDisplay"), 17);
}

void frmMain::mnuWOReport_Click()
{
    // This does the same as cmdYWODisplay_Click, but it opens the analysis without calling
    // LoadEntrySections first.
    if (CurrentEntry == 0)
        return;
    HideMainPanels();
    OpenFromMain(QStringLiteral("frmTTDisplay"), 17);
}

} // namespace QZ07_98
