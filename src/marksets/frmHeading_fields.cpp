// The entry heading editor's fields: what each accepts when it loses the focus, the date lists,
// the section rows and their totals, matching a typed term or category with the mark set's, and
// the one validation that every storing path runs first.
#include "marksets/frmHeading.h"

#include "core/calc/calculation.h"
#include "core/class_tables.h"
#include "core/dates.h"
#include "core/mark_file.h"
#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/validation.h"
#include "core/window_codes.h"
#include "core/line_break.h"
#include "marksets/entry_window_common.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"
#include "platform/textfile.h"

#include <QCoreApplication>
#include <algorithm>

namespace QZ07_98 {

namespace {

// LightYellow marks an empty required field, in ColourRequired and when the out-of box is left
// empty. Grey dims the weight label while the weight follows the out-of.
constexpr int LightYellow = 0x80FFFF;
constexpr int Grey = 0x808080;
const QString TwoLF = QStringLiteral("\n\n");
const QString Digits = QStringLiteral("0123456789");

// Paints a field that failed a check. The term and category handlers and ColourRequired set their
// own fields back to another colour on a later pass.
void SetRed(QWidget *box) { vb::SetBackColor(box, vb::vbRed); }

// Gives the text of a text box or combo box, and an empty string for any other widget, so
// snapshots and the typed-in test treat both kinds of field alike.
QString FieldText(const QWidget *field)
{
    if (const auto *box = qobject_cast<const vb::TextBox *>(field))
        return box->Text();
    if (const auto *list = qobject_cast<const vb::ComboBox *>(field))
        return list->Text();
    return QString();
}

} // namespace

// --- Helpers -------------------------------------------------------------------------------------

bool frmHeading::Live() const { return isVisible() && !IsUnloading() && !m_filling; }

// Raises both the mark set's and the heading's counters. The snapshot then makes the current texts
// the new baseline, so leaving the same field again without editing counts nothing more.
void frmHeading::CountChange()
{
    ++MarkSetChanged;
    ++HeadingChangeCount;
    SnapshotHeadingFields();
}

// ProperCaseName styles the text with the letter style of the given item and leaves the result in
// the shared WorkText. The callers use 1 for the title, 2 for a section description and 3 for a
// category. WorkText is read back at once, before another call can overwrite it.
QString frmHeading::StyledText(const QString &text, int styleItem) const
{
    if (text.isEmpty())
        return text;
    ProperCaseName(text, EntryLetterStyles[styleItem], 0);
    return WorkText;
}

void frmHeading::ColourRequired(vb::TextBox *box)
{
    vb::SetBackColor(box, box->Text().isEmpty() ? LightYellow : vb::vbWhite);
}

// Val takes the leading number and Int drops the fraction, so "12.7" gives 12 and text with no
// number gives 0.
int16_t frmHeading::WeightBoxValue() const { return int16_t(vb::Int(vb::Val(txtTHWeight->Text()))); }

void frmHeading::SaveMarkFileNow()
{
    // Whatever this save writes, Cancel can no longer take back by lowering the counter.
    m_keepChangesRaised = true;
    // The saving picture is shown and raised, and events are processed so that it is painted
    // before SaveMarkFile runs. It is hidden again when the save returns.
    imgDSMkf->show();
    imgDSMkf->raise();
    QCoreApplication::processEvents();
    SaveMarkFile();
    imgDSMkf->hide();
}

// Lists the six heading fields, then each of the MaxSections rows' out-of and description boxes,
// whether visible or not.
QList<QWidget *> frmHeading::HeadingTextFields()
{
    QList<QWidget *> fields = {txtTHTitle, cboTHTerm, cboTHCat, txtTHWeight, cboTHSect, txtTHTotal};
    for (int i = 1; i <= MaxSections; ++i)
        fields << txtTHSectMarks(i) << txtTHSectDesc(i);
    return fields;
}

// Each field's tag holds its text as of the last snapshot. The lost-focus handlers count a change
// only when the text differs from that tag, so an edit is counted once.
void frmHeading::SnapshotHeadingFields()
{
    for (QWidget *field : HeadingTextFields())
        vb::SetTag(field, FieldText(field));
}

// True when this opening has something to keep. That is a counted heading change, a mark-set count
// above m_changesShown, a cloned entry, or, for an existing entry, a store or save already made.
bool frmHeading::HeadingTyped()
{
    if (HeadingChangeCount > 0 || MarkSetChanged > m_changesShown || EntryFromClone == 1 ||
        (NewEntryMode != 1 && m_keepChangesRaised))
        return true;
    // The field being typed in counts its text before it is left.
    const QWidget *focus = focusWidget();
    // Only the field that holds the focus, or contains it as a combo box contains its edit line,
    // is compared with its tag. Focus anywhere else gives false.
    for (QWidget *field : HeadingTextFields())
        if (focus && (field == focus || field->isAncestorOf(focus)))
            return FieldText(field) != vb::TagOf(field);
    return false;
}

// --- Title ---------------------------------------------------------------------------------------

void frmHeading::txtTHTitle_LostFocus()
{
    // Live() is false while the form is hidden, unloading or being filled by code. Focus changes
    // caused by those neither validate nor count anything.
    if (!Live())
        return;
    // The title is styled with letter style 1 before the check. An empty title is accepted here;
    // only ValidateHeading refuses it.
    QString text = StyledText(vb::Trim(txtTHTitle->Text()), 1);
    ReplyCode = 0;
    if (!text.isEmpty()) {
        ValidateTextLine(text, 0, 0, QString(), 0);
        if (ReplyCode != 0) {
            // On a refused title the box keeps the typed text and nothing is counted or
            // snapshotted.
            RefocusLater(txtTHTitle);
            return;
        }
    }
    txtTHTitle->SetText(text);
    if (text != vb::TagOf(txtTHTitle)) {
        // Only an existing entry that was not cloned in this opening has its list line and the
        // clone label renamed at once.
        if (NewEntryMode == 0 && EntryFromClone == 0) {
            if (CurrentEntry >= 1 && CurrentEntry <= lstEntries->ListCount())
                lstEntries->SetList(CurrentEntry - 1, QString::number(CurrentEntry) + QStringLiteral(". ") + text);
            lblClone->SetCaption(text);
        }
        ++MarkSetChanged;
        ++HeadingChangeCount;
    }
    SnapshotHeadingFields();
    ReplyCode = 0;
}

// --- Date ----------------------------------------------------------------------------------------

void frmHeading::ReadMonthChoice()
{
    // The list index p counts months from the school year's start month s. With s = 9, p = 0..3
    // gives months 9..12 with the first year's text, and p = 4 gives 4 + 9 - 12 = 1, January, with
    // the second year's text. No choice (p = -1) falls into the second-year branch and, with s at
    // most 12, clamps to month 1.
    const int p = cboTHMonth->ListIndex();
    const int s = SchoolYearStartMonth;
    if (p > 12 - s || p < 0) {
        HeadingMonth = int16_t(std::clamp(std::max(p, 0) + s - 12, 1, 12));
        HeadingYearText = SchoolYearSecondText;
    } else {
        HeadingMonth = int16_t(std::clamp(p + s, 1, 12));
        HeadingYearText = SchoolYearFirstText;
    }
    // m_filling is saved and put back rather than cleared, so a caller that is itself filling
    // keeps its flag.
    const bool filling = m_filling;
    m_filling = true;
    cboTHDay->Clear();
    // The day list holds the month's DaysInMonth, limited to 1..31. The kept day is clamped into
    // it, so day 31 becomes 30 when a 30-day month is chosen.
    const int days = std::clamp<int>(DaysInMonth[HeadingMonth], 1, 31);
    for (int d = 1; d <= days; ++d)
        cboTHDay->AddItem(QString::number(d));
    HeadingDay = int16_t(std::clamp<int>(HeadingDay, 1, days));
    cboTHDay->SetListIndex(HeadingDay - 1);
    m_filling = filling;
    lblTHYear->SetCaption(HeadingYearText);
}

void frmHeading::cboTHMonth_Click() { ReadMonthChoice(); }

void frmHeading::cboTHDay_Click()
{
    // An empty list (index -1) leaves HeadingDay unchanged.
    if (cboTHDay->ListIndex() >= 0)
        HeadingDay = int16_t(cboTHDay->ListIndex() + 1);
}

void frmHeading::DateList_LostFocus()
{
    if (!Live())
        return;
    // Leaving either date list counts a mark-set change even when nothing was altered. The heading
    // counter and the snapshot are left alone.
    ++MarkSetChanged;
}

// --- Term ----------------------------------------------------------------------------------------

void frmHeading::cboTHTerm_LostFocus()
{
    if (!Live())
        return;
    QString text = vb::Trim(cboTHTerm->Text());
    vb::SetBackColor(cboTHTerm, vb::vbWhite);
    // A term refused by AcceptUnitText is replaced by the snapshot text, and nothing is counted.
    if (!AcceptUnitText(text)) {
        cboTHTerm->SetText(vb::TagOf(cboTHTerm));
        return;
    }
    cboTHTerm->SetText(text);

    // exact is the list item spelled as typed and other is one that differs only in case. If
    // several match, the last of each wins.
    int exact = -1, other = -1;
    for (int i = 0; i < cboTHTerm->ListCount(); ++i) {
        if (cboTHTerm->List(i) == text)
            exact = i;
        else if (cboTHTerm->List(i).compare(text, Qt::CaseInsensitive) == 0)
            other = i;
    }
    // A case-only match goes to the respelling offer. A term found in no spelling is added to the
    // list and counted, and the early return keeps the tag test below from counting it twice.
    if (exact < 0 && other >= 0) {
        TermStyleChange(other, text);
    } else if (exact < 0) {
        cboTHTerm->AddItem(text);
        CountChange();
        return;
    }
    if (text != vb::TagOf(cboTHTerm))
        CountChange();
}

// Offers to give every entry that holds the typed name in another spelling (compared without
// regard to case) the new spelling, when more than one does. On the user's yes the entries are
// converted and the mark file is saved at once; on no the text goes back to the old spelling.
// True when the entries were converted.
bool frmHeading::OfferSpellingChange(QString values[], const QString &old, QString &text, int buttons, int yes,
                                     const QString &title)
{
    // Only entries whose value differs from the typed text in case alone are counted. With entries
    // "term 1", "TERM 1" and "Term 1" and the text "Term 1", others is 2 and the question is
    // asked; with just one such entry nothing is asked and the text is left as typed.
    const int entries = std::min<int>(EntryCount, MaxEntries);
    int others = 0;
    for (int t = 1; t <= entries; ++t)
        if (values[t].compare(text, Qt::CaseInsensitive) == 0 && values[t] != text)
            ++others;
    if (entries <= 1 || others <= 1)
        return false;
    const QString question =
        QStringLiteral("Convert ALL [") + old + QStringLiteral("] entries to [") + text + QStringLiteral("]?");
    // Any answer other than the yes button puts the old spelling into text, which the callers then
    // write back into their lists.
    if (vb::MsgBox(question, buttons | vb::vbQuestion, title) != yes) {
        text = old;
        return false;
    }
    for (int t = 1; t <= entries; ++t)
        if (values[t].compare(text, Qt::CaseInsensitive) == 0 && values[t] != text) {
            values[t] = text;
            ++MarkSetChanged;
        }
    // After a conversion the entries are written at once through SaveMarkFileNow, so Cancel can no
    // longer lower the counter below 1. The counter is raised again after the save.
    if (MarkSetChanged > 0) {
        SaveMarkFileNow();
        ++MarkSetChanged;
    }
    return true;
}

void frmHeading::TermStyleChange(int item, QString &text)
{
    // Whatever happened, the list item at the same position is replaced by text. That is the new
    // spelling after yes, the old one after no, or the typed one when no question was asked.
    OfferSpellingChange(EntryTerms, cboTHTerm->List(item), text, vb::vbYesNo, vb::vbYes,
                        vb::UCase(BlockHeading) + QStringLiteral(" STYLE CHANGE"));
    const bool filling = m_filling;
    m_filling = true;
    cboTHTerm->RemoveItem(item);
    cboTHTerm->AddItem(text, item);
    cboTHTerm->SetText(text);
    m_filling = filling;
}

// --- Category ------------------------------------------------------------------------------------

void frmHeading::cboTHCat_Click()
{
    // Choosing a category from the list moves on to the next field, whose focus change checks it.
    if (!Live())
        return;
    if (cboTHCat->hasFocus())
        focusNextChild();
}

void frmHeading::RestoreCategoryBox() { cboTHCat->SetText(vb::TagOf(cboTHCat)); }

void frmHeading::cboTHCat_LostFocus()
{
    if (!Live())
        return;
    QString text = vb::Trim(cboTHCat->Text());
    vb::SetBackColor(cboTHCat, vb::vbWhite);
    const QString upper = vb::UCase(text);
    // Reserved names are compared without regard to case, so "bonus" is refused as well.
    if (upper == QStringLiteral("BONUS") || upper == QStringLiteral("[ALL]")) {
        vb::MsgBox(QStringLiteral("Sorry! ") + text + QStringLiteral(" is a reserved category name."), vb::vbCritical,
                   QStringLiteral("RESERVED CATEGORY"));
        return RestoreCategoryBox();
    }
    // The 1 to 8 character limit is checked on the trimmed text before it is styled.
    if (text.isEmpty() || text.size() > 8) {
        vb::MsgBox(QStringLiteral("A Category Name may have 1 to 8 characters.") + TwoLF +
                       QStringLiteral("Please Re-Enter"),
                   vb::vbCritical, QStringLiteral("CATEGORY ERROR"));
        return RestoreCategoryBox();
    }
    text = StyledText(text, 3);
    // The styled text is shown even when ValidateTextLine refuses it. The refusal then puts the
    // snapshot text back.
    ValidateTextLine(text, 0, 0, QString(), 0);
    cboTHCat->SetText(text);
    if (ReplyCode != 0)
        return RestoreCategoryBox();

    // The names are indexed from 1, so 0 here means no match; exact and other work as they do for
    // the term.
    int exact = 0, other = 0;
    for (int k = 1; k <= std::clamp<int>(CategoryCount, 0, MaxCategories); ++k) {
        if (CategoryNames[k] == text)
            exact = k;
        else if (CategoryNames[k].compare(text, Qt::CaseInsensitive) == 0)
            other = k;
    }
    // A name unknown in any spelling is refused once MaxCategories are listed, and otherwise goes
    // to AddNewCategory. That call counts and snapshots on its own, so the weight proposal and tag
    // test below are skipped.
    if (exact == 0 && other == 0) {
        if (CategoryCount >= MaxCategories) {
            vb::MsgBox(QStringLiteral("Sorry!  The limit is ") + QStringLiteral("30") +
                           QStringLiteral(" ACTIVE CATEGORIES for a subject.") + TwoLF +
                           QStringLiteral("Select: Mark Sets|Edit ...  from the main 'drop down menu' to EDIT or "
                                          "DELETE a current category."),
                       vb::vbCritical, QStringLiteral("CATEGORY LIMIT"));
            return RestoreCategoryBox();
        }
        return AddNewCategory(text);
    }
    // A case-only match offers to respell the entries that use it.
    if (exact == 0)
        CategoryStyleChange(other, text);
    // Any accepted existing category gets a proposed weight and refreshed weight details before
    // the change test.
    ProposeEntryWeight();
    ShowHeadingWeightInfo();
    if (text != vb::TagOf(cboTHCat))
        CountChange();
}

// DefaultCategory follows the new spelling only when entries were converted. CategoryNames[k] and
// list item k - 1 always take text, which is the old spelling after Cancel. The list holds the
// names from 1 on in order, hence k - 1.
void frmHeading::CategoryStyleChange(int k, QString &text)
{
    if (OfferSpellingChange(EntryCategories, CategoryNames[k], text, vb::vbOKCancel, vb::vbOK,
                            QStringLiteral("CATEGORY STYLE CHANGE")) &&
        DefaultCategory.compare(text, Qt::CaseInsensitive) == 0)
        DefaultCategory = text;
    CategoryNames[k] = text;
    const bool filling = m_filling;
    m_filling = true;
    cboTHCat->RemoveItem(k - 1);
    cboTHCat->AddItem(text, k - 1);
    cboTHCat->SetListIndex(k - 1);
    cboTHCat->SetText(text);
    m_filling = filling;
}

void frmHeading::AddNewCategory(const QString &name)
{
    const QString prompt = QStringLiteral("You have entered a new category [") + name + QStringLiteral("].") + TwoLF +
                           QStringLiteral("Please enter a value for its 'Target' (1 to 999).") + TwoLF +
                           QStringLiteral("You may edit this Target at any time by clicking on any [Weight] button.") +
                           LF;
    QString answer;
    // The prompt repeats until the answer is empty (cancelled) or its number lies above 0 and at
    // most 999. An answer of 0 or 1500 shows the error and asks again.
    for (;;) {
        answer = vb::InputBox(prompt, QStringLiteral("NEW CATEGORY"));
        if (answer.isEmpty())
            break;
        const double value = vb::Val(answer);
        if (value > 0 && value <= 999)
            break;
        vb::MsgBox(QStringLiteral("Please enter a value ranging from 1 to 999."), vb::vbCritical,
                   QStringLiteral("TARGET ERROR"));
    }
    // On Cancel the box goes back to its snapshot text, or to the default category when that is
    // empty, and nothing is counted.
    if (answer.isEmpty()) {
        const QString tag = vb::TagOf(cboTHCat);
        cboTHCat->SetText(tag.isEmpty() ? DefaultCategory : tag);
        SnapshotHeadingFields();
        return;
    }
    // Only the first comma becomes a decimal point before Val, so "2,5" is read as 2.5.
    const qsizetype comma = answer.indexOf(u',');
    if (comma >= 0)
        answer[comma] = u'.';
    const float target = float(vb::Val(answer));
    // AddCategory takes the new name through WorkText. The list is then rebuilt from CategoryNames
    // under m_filling and the new name is selected.
    WorkText = name;
    AddCategory(target);
    m_filling = true;
    cboTHCat->Clear();
    for (int k = 1; k <= std::clamp<int>(CategoryCount, 0, MaxCategories); ++k)
        cboTHCat->AddItem(CategoryNames[k]);
    for (int k = 1; k <= CategoryCount; ++k)
        if (CategoryNames[k] == name)
            cboTHCat->SetListIndex(k - 1);
    cboTHCat->SetText(name);
    // A new entry in a newly created category starts with weight 1.
    if (NewEntryMode == 1)
        txtTHWeight->SetText(QStringLiteral("1"));
    m_filling = false;
    ShowHeadingWeightInfo();
    // The mark-set counter is raised before the immediate save and the heading counter after it.
    // The snapshot keeps a later exit from the box from counting again.
    ++MarkSetChanged;
    SaveMarkFileNow();
    ++HeadingChangeCount;
    SnapshotHeadingFields();
}

// --- Weight --------------------------------------------------------------------------------------

void frmHeading::txtTHWeight_LostFocus()
{
    // A weight refused by AcceptTypedWeight returns without counting anything.
    if (!Live() || !AcceptTypedWeight(txtTHWeight))
        return;
    if (txtTHWeight->Text() != vb::TagOf(txtTHWeight)) {
        ++MarkSetChanged;
        ++HeadingChangeCount;
        ShowHeadingWeightInfo();
        SnapshotHeadingFields();
    }
    ReplyCode = 0;
}

void frmHeading::UpdateWeightBoxState()
{
    // While the box is checked the weight follows the out-of, so the weight box is disabled and
    // its label dimmed.
    const bool follows = chkAutoWt->Value() == vb::vbChecked;
    vb::SetForeColor(lblTHWeight, follows ? Grey : vb::vbBlack);
    txtTHWeight->setEnabled(!follows);
}

void frmHeading::chkAutoWt_Click()
{
    if (!Live())
        return;
    // Checking the box copies a non-empty out-of into the weight at once. Checking or unchecking
    // it counts one mark-set change.
    if (chkAutoWt->Value() == vb::vbChecked) {
        if (!txtTHTotal->Text().isEmpty())
            txtTHWeight->SetText(txtTHTotal->Text());
        SnapshotHeadingFields();
        ShowHeadingWeightInfo();
    }
    ++MarkSetChanged;
    UpdateWeightBoxState();
}

// --- Out-of --------------------------------------------------------------------------------------

void frmHeading::txtTHTotal_LostFocus()
{
    // The out-of box is disabled while more than one section is shown, since its value is then the
    // sections' sum.
    if (!Live() || !txtTHTotal->isEnabled())
        return;
    QString text = vb::Trim(txtTHTotal->Text());
    ReplyCode = 0;
    if (!text.isEmpty()) {
        // Only digits are accepted. Refused text stays in the red box and is not counted.
        ValidateChars(text, Digits, 1);
        if (ReplyCode != 0) {
            SetRed(txtTHTotal);
            return;
        }
    }
    txtTHTotal->SetText(text);
    vb::SetBackColor(txtTHTotal, text.isEmpty() ? LightYellow : vb::vbWhite);
    const QString old = vb::TagOf(txtTHTotal);
    if (text == old)
        return;
    // For an existing entry, RescaleEntryMarks is asked with MsgAnswer preset to No. Cancel puts
    // the old out-of back and counts nothing.
    if (NewEntryMode == 0 && CurrentEntry >= 1) {
        const float newOutOf = float(vb::Val(text));
        const float oldOutOf = float(vb::Val(old));
        MsgAnswer = vb::vbNo;
        RescaleEntryMarks(CurrentEntry, newOutOf, oldOutOf, int16_t(chkAutoWt->Value() == vb::vbChecked ? 1 : 0));
        if (MsgAnswer == vb::vbCancel) {
            txtTHTotal->SetText(old);
            return;
        }
        // On Yes, with a positive old out-of, each student's raw mark is scaled by new over old,
        // so 15 of 20 becomes 30 when the out-of goes to 40. Section 1 mirrors the result, and
        // KeepScaledMarks first stores the originals for Cancel.
        if (MsgAnswer == vb::vbYes && oldOutOf > 0) {
            KeepScaledMarks(CurrentEntry);
            const int row = CurrentEntry * StudentStride;
            for (int s = 1; s <= std::clamp<int>(StudentCount, 0, MaxStudents); ++s) {
                RawMarks[row + s] = RawMarks[row + s] * newOutOf / oldOutOf;
                SectionMarks[StudentStride + s] = RawMarks[row + s];
            }
        }
    }
    // When the weight follows the out-of, the weight box takes the new out-of too.
    if (chkAutoWt->Value() == vb::vbChecked) {
        txtTHWeight->SetText(text);
        vb::SetBackColor(txtTHWeight, vb::vbWhite);
        ShowHeadingWeightInfo();
    }
    CountChange();
}

// --- Sections ------------------------------------------------------------------------------------

void frmHeading::ShowSectionRow(int row, bool shown)
{
    lblTHSectID(row)->setVisible(shown);
    txtTHSectDesc(row)->setVisible(shown);
    txtTHSectMarks(row)->setVisible(shown);
    chkBonus(row)->setVisible(shown);
}

// Every row is hidden and emptied under m_filling, the section headings and bonus fields are
// hidden, and the out-of box is enabled again for single-section typing.
void frmHeading::ResetSectionRows()
{
    for (int i = 1; i <= MaxSections; ++i) {
        ShowSectionRow(i, false);
        const bool filling = m_filling;
        m_filling = true;
        txtTHSectDesc(i)->SetText(QString());
        txtTHSectMarks(i)->SetText(QString());
        chkBonus(i)->SetValue(vb::vbUnchecked);
        m_filling = filling;
    }
    lblTHDescHead->hide();
    lblTHOutOfHead->hide();
    lblTHBonusHead->hide();
    lblTHBonus->hide();
    txtTHBonus->hide();
    lblSectionHelp->show();
    txtTHTotal->setEnabled(true);
}

void frmHeading::cboTHSect_Click()
{
    // A click raised while filling or unloading is ignored. A change is counted only while the
    // form is visible.
    if (m_filling || IsUnloading())
        return;
    ApplySectionCount();
    if (isVisible() && cboTHSect->Text() != vb::TagOf(cboTHSect))
        CountChange();
}

void frmHeading::ApplySectionCount()
{
    lblSectionHelp->hide();
    // At least one section is shown. An existing entry cannot drop below its SectionCount, so an
    // entry of 3 sections set to 2 goes back to 3, with a message.
    ShownSectionCount = int16_t(std::max(1, cboTHSect->ListIndex() + 1));
    if (NewEntryMode != 1 && ShownSectionCount < SectionCount) {
        const bool filling = m_filling;
        m_filling = true;
        cboTHSect->SetListIndex(std::clamp<int>(SectionCount, 1, MaxSections) - 1);
        m_filling = filling;
        ShownSectionCount = int16_t(cboTHSect->ListIndex() + 1);
        vb::MsgBox(QStringLiteral("You may not delete a section from this entry.") + TwoLF +
                       QStringLiteral("You may, however, check a 'Bonus' box to") +
                       QStringLiteral(" to remove a section from this entry's 'Out Of' total."),
                   vb::vbInformation, QStringLiteral("REMOVE SECTION"));
    }
    // A single section uses the plain out-of box, and the rows are reset.
    if (ShownSectionCount == 1) {
        ResetSectionRows();
        return;
    }
    lblTHDescHead->show();
    lblTHOutOfHead->show();
    lblTHBonusHead->show();
    txtTHTotal->setEnabled(false);
    const bool filling = m_filling;
    m_filling = true;
    // Rows beyond the shown count are emptied, so their values enter neither the totals nor
    // validation.
    for (int i = 1; i <= MaxSections; ++i) {
        const bool shown = i <= ShownSectionCount;
        ShowSectionRow(i, shown);
        if (shown) {
            txtTHSectDesc(i)->setEnabled(true);
            ColourRequired(txtTHSectDesc(i));
            ColourRequired(txtTHSectMarks(i));
        } else {
            txtTHSectDesc(i)->SetText(QString());
            txtTHSectMarks(i)->SetText(QString());
            chkBonus(i)->SetValue(vb::vbUnchecked);
        }
    }
    m_filling = filling;
    UpdateSectionTotals();
}

void frmHeading::CheckSectionDescription(int row)
{
    vb::TextBox *box = txtTHSectDesc(row);
    QString text = StyledText(vb::Trim(box->Text()), 2);
    ReplyCode = 0;
    if (!text.isEmpty())
        ValidateTextLine(text, 0, 0, QString(), 0);
    box->SetText(text);
    // A refused description stays in the box, styled, and the focus returns to it without a count.
    if (ReplyCode != 0) {
        RefocusLater(box);
        return;
    }
    if (text != vb::TagOf(box))
        CountChange();
}

void frmHeading::txtTHSectDesc_LostFocus(int row)
{
    if (Live())
        CheckSectionDescription(row);
}

void frmHeading::txtTHSectMarks_LostFocus(int row)
{
    if (!Live())
        return;
    vb::TextBox *box = txtTHSectMarks(row);
    QString text = vb::Trim(box->Text());
    box->SetText(text);
    ReplyCode = 0;
    // A section's out-of must be digits between 1 and 999. An empty box passes here and is caught
    // by ValidateHeading.
    if (!text.isEmpty()) {
        ValidateChars(text, Digits, 1);
        if (ReplyCode != 0) {
            RefocusLater(box);
            return;
        }
        const double value = vb::Val(text);
        if (value < 1 || value > 999) {
            vb::MsgBox(QStringLiteral("Each Section may have marks ranging from 1 to 999") + TwoLF +
                           QStringLiteral("'Out Of' total should not be greater than 9999."),
                       vb::vbCritical, QStringLiteral("Section Error"));
            RefocusLater(box);
            return;
        }
    }
    // The totals are recomputed before the change test, whether or not the text changed.
    UpdateSectionTotals();
    if (text != vb::TagOf(box))
        CountChange();
}

void frmHeading::chkBonus_Click(int row)
{
    Q_UNUSED(row);
    if (!Live())
        return;
    UpdateSectionTotals();
    // A bonus toggle counts only for an existing entry.
    if (NewEntryMode != 1) {
        ++MarkSetChanged;
        ++HeadingChangeCount;
    }
}

void frmHeading::UpdateSectionTotals()
{
    // With one section, the out-of is rewritten as a whole number, with 0 or no number left empty,
    // so "07" becomes "7". With several, the whole part of each shown row goes to the bonus or
    // regular sum: rows 20 and 30 plus a bonus row of 5 give out-of 50 and bonus 5.
    double bonus = 0;
    if (ShownSectionCount <= 1) {
        txtTHBonus->SetText(QString());
        const int value = vb::CLng(vb::Val(txtTHTotal->Text()));
        txtTHTotal->SetText(value == 0 ? QString() : QString::number(value));
    } else {
        double regular = 0;
        for (int i = 1; i <= ShownSectionCount; ++i) {
            const double v = vb::Int(vb::Val(txtTHSectMarks(i)->Text()));
            if (chkBonus(i)->Value() == vb::vbChecked)
                bonus += v;
            else
                regular += v;
        }
        txtTHTotal->SetText(vb::NumberText(regular));
        txtTHBonus->SetText(vb::NumberText(bonus));
    }
    // A weight that follows the out-of takes the new total.
    if (chkAutoWt->Value() == vb::vbChecked) {
        txtTHWeight->SetText(txtTHTotal->Text());
        ShowHeadingWeightInfo();
    }
    // The bonus label and box are shown only while some checked section has marks.
    lblTHBonus->setVisible(bonus > 0);
    txtTHBonus->setVisible(bonus > 0);
}

// --- Validation ------------------------------------------------------------------------------------

void frmHeading::ValidateHeading()
{
    // Every problem is gathered into one message, and ReplyCode 1 tells each storing path to stop.
    ReplyCode = 0;
    QString lines;
    auto problem = [&lines](const QString &line, std::initializer_list<QWidget *> boxes) {
        lines += line + LF;
        for (QWidget *b : boxes)
            SetRed(b);
    };
    // An empty weight becomes "0" and is painted red, but it adds no problem line of its own.
    if (vb::Trim(txtTHWeight->Text()).isEmpty()) {
        txtTHWeight->SetText(QStringLiteral("0"));
        SetRed(txtTHWeight);
    }
    if (vb::Trim(cboTHTerm->Text()).isEmpty())
        problem(QStringLiteral("   -> A [") + BlockHeading + QStringLiteral("] has not been entered."), {cboTHTerm});
    if (vb::Trim(txtTHTitle->Text()).isEmpty())
        problem(QStringLiteral("   -> A [Title] has not been entered."), {txtTHTitle});
    if (vb::Trim(cboTHCat->Text()).isEmpty())
        problem(QStringLiteral("   -> A [Category] has not been selected."), {cboTHCat});
    const double weight = vb::Val(txtTHWeight->Text());
    if (weight < 0 || weight > 999)
        problem(QStringLiteral("   -> The [Weight] is out of range (0 to 999)."), {txtTHWeight});
    if (vb::Val(txtTHTotal->Text()) < 1)
        problem(QStringLiteral("   -> The [Out Of] value is less than 1."), {txtTHTotal});
    // With no section count chosen the index is -1, which gives 0 and a problem line.
    const int sections = cboTHSect->ListIndex() + 1;
    if (sections < 1)
        problem(QStringLiteral("   -> There is no value for the [Number of Sections]"), {cboTHSect});
    // Unlike UpdateSectionTotals, these sums use each row's full Val, fraction included.
    if (sections >= 2) {
        double regular = 0, bonus = 0;
        for (int i = 1; i <= sections; ++i) {
            const double v = vb::Val(txtTHSectMarks(i)->Text());
            const bool badValue = v < 1 || v > 999;
            const bool noDescription = vb::Trim(txtTHSectDesc(i)->Text()).isEmpty();
            if (badValue || noDescription) {
                // Sections are named by letter, so row 1 is "a" and row 3 is "c".
                lines += QStringLiteral("   -> Invalid Description and/or 'Out Of' in Section: ") +
                         QChar(u'a' + i - 1) + QStringLiteral(".") + LF;
                if (badValue)
                    SetRed(txtTHSectMarks(i));
                if (noDescription)
                    SetRed(txtTHSectDesc(i));
            }
            if (chkBonus(i)->Value() == vb::vbChecked)
                bonus += v;
            else
                regular += v;
        }
        if (regular > 999)
            problem(QStringLiteral("   -> The [Out Of] value is greater than 999."), {txtTHTotal});
        if (bonus < 0)
            problem(QStringLiteral("   -> The [Bonus] is a negative value."), {txtTHBonus});
        if (bonus > 999)
            problem(QStringLiteral("   -> The [Bonus] is greater than 999."), {txtTHBonus});
        // A bonus larger than the regular total is refused: a regular 20 with a bonus of 25 fails.
        if (regular < bonus)
            problem(QStringLiteral("   -> The [Bonus] is greater than the [Out Of] value."), {txtTHBonus, txtTHTotal});
    }
    if (!lines.isEmpty()) {
        ReplyCode = 1;
        vb::MsgBox(QStringLiteral("The following problems have been detected:") + TwoLF + lines + TwoLF +
                       QStringLiteral("Please check and correct or press 'Cancel'."),
                   vb::vbCritical, QStringLiteral("ENTRY TEMPLATE ERROR"));
    }
}

} // namespace QZ07_98
