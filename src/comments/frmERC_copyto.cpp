// Copy To: the scratch pad's comment, turned into symbols, given to many students at once. The
// panel takes the bank panel's place and lists the students of the current list; a mark range,
// a mode level, a report level or the teacher's own choice selects the receivers, and the copy
// personalises the comment for each of them, after writing the undo snapshot.
#include "comments/frmERC.h"

#include "comments/personalise.h"
#include "core/calc/across_sets.h"
#include "core/calc/calc_results.h"
#include "core/class_orders.h"
#include "core/class_tables.h"
#include "core/comment_tables.h"
#include "core/level_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/validation.h"
#include "core/window_codes.h"
#include "core/line_break.h"
#include "platform/application.h"
#include "platform/help.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"

#include <QAction>

namespace QZ07_98 {

namespace {

// The values are the keys of the optCopyTo button array, so the report-level rule (4) is listed
// third on the panel, above choosing by hand (3). Choosing by hand selects no one from the list
// itself.
enum CopyToRule { ByMarks = 1, ByMode = 2, ByHand = 3, ByReportLevel = 4 };

// The student's overall result on the screen's mark set, or the combined result across sets.
float ResultOf(int16_t s)
{
    // In screen modes 4 and 6 the combined result across sets is used, and a student outside that
    // list counts as 0. Otherwise StudentResults is indexed directly, with no range check.
    if (CommentScreenMode == 4 || CommentScreenMode == 6)
        return s >= 0 && s < AcrossSetsResults.size() ? AcrossSetsResults[s] : 0.0f;
    return StudentResults[s];
}

// Any text at all counts as an existing comment, even spaces alone, because only emptiness is
// tested.
bool HasComment(int16_t s) { return !StudentComments[s].isEmpty(); }

// Selects the first entry that equals the text exactly. When no entry matches, the box keeps
// whatever it had selected before.
void PickItem(vb::ComboBox *box, const QString &text)
{
    for (int i = 0; i < box->ListCount(); ++i)
        if (box->List(i) == text) {
            box->SetListIndex(i);
            return;
        }
}

} // namespace

// The panel is built hidden. PrepareCopyToComment fills it and raises it over the bank panel, and
// ResetToDefaultView takes it away again.
void frmERC::BuildCopyToPanel(QWidget *client)
{
    pnlCopyTo = new vb::Panel3D(client, QStringLiteral("pnlCopyTo"));
    vb::Move(pnlCopyTo, 120, 2100, 8475, 6075);
    pnlCopyTo->hide();
    vb::SetHelpPlace(pnlCopyTo, QStringLiteral("evaluation.html"), QStringLiteral("copy-to"));
    // The report-level button has no caption of its own: cboCT_ABC sits beside it at nearly the
    // same height (1185 against 1200) and names the level.
    const struct {
        int index;
        const char *caption;
        int top;
    } options[] = {{ByMarks, "Students with marks from", 360},
                   {ByMode, "Students with a Mode of", 780},
                   {ByReportLevel, "", 1200},
                   {ByHand, "Selected Students", 1620}};
    for (const auto &o : options) {
        auto *b = optCopyTo.Add(o.index, new vb::OptionButton(pnlCopyTo, QString(), QString::fromLatin1(o.caption)));
        vb::Move(b, 120, o.top, 2400, 285);
    }
    // Box 0 holds the lower mark and box 1 the upper mark, with the "to" label between them.
    for (int i = 0; i <= 1; ++i) {
        auto *t = txtCTMark.Add(i, new vb::TextBox(pnlCopyTo, QString()));
        vb::Move(t, i == 0 ? 2580 : 3540, 345, 600, 315);
    }
    vb::NewLabel(pnlCopyTo, QStringLiteral("lblCTTo"), QStringLiteral("to"), 3240, 390, 300, 255);
    cboCTLevel = new vb::ComboBox(pnlCopyTo, QStringLiteral("cboCTLevel"), 2);
    vb::Move(cboCTLevel, 2580, 765, 1000, 315);
    cboCT_ABC = new vb::ComboBox(pnlCopyTo, QStringLiteral("cboCT_ABC"), 2);
    vb::Move(cboCT_ABC, 2580, 1185, 1000, 315);
    // The click handlers below keep Allow replacement and Append from both being checked.
    chkAllowReplace = new vb::CheckBox(pnlCopyTo, QStringLiteral("chkAllowReplace"),
                                       QStringLiteral("Allow replacement of existing comment."));
    vb::Move(chkAllowReplace, 120, 2160, 4560, 285);
    chkAppend = new vb::CheckBox(pnlCopyTo, QStringLiteral("chkAppend"), QStringLiteral("Append to existing comment."));
    vb::Move(chkAppend, 120, 2520, 4560, 285);
    auto *edit = vb::NewLabel(pnlCopyTo, QStringLiteral("lblCTEdit"),
                              QStringLiteral("Use the Scratch Pad to edit the 'Copy To' comment."), 120, 3000, 4560, 435);
    edit->setWordWrap(true);
    auto *mark = vb::NewLabel(pnlCopyTo, QStringLiteral("lblCTMarked"), QStringLiteral("\u00bb"), 120, 3540, 300, 255);
    vb::SetFontBold(mark, true);
    vb::NewLabel(pnlCopyTo, QStringLiteral("lblCTMarkedText"), QStringLiteral("indicates students with comments."), 420,
                 3540, 4200, 255);
    cmdCTAll = vb::NewButton(pnlCopyTo, QStringLiteral("cmdCTAll"), QStringLiteral("&All"), 120, 4140, 1080, 315);
    cmdCTClear = vb::NewButton(pnlCopyTo, QStringLiteral("cmdCTClear"), QStringLiteral("Cl&ear"), 1320, 4140, 1080, 315);
    cmdCopyTo = vb::NewButton(pnlCopyTo, QStringLiteral("cmdCopyTo"), QStringLiteral("Cop&y Comment"), 120, 4620, 2280, 375);
    cmdCTCancel = vb::NewButton(pnlCopyTo, QStringLiteral("cmdCTCancel"), QStringLiteral("Cance&l"), 2520, 4620, 1200, 375);
    // Many rows can be selected at once. Row i-1 always holds the student at position i of
    // StudentOrder, and the selection loops depend on that.
    lstCTClass = new vb::ListBox(pnlCopyTo, QStringLiteral("lstCTClass"));
    lstCTClass->SetMultiSelect(1);
    vb::Move(lstCTClass, 4920, 360, 3435, 5535);
}

// Every handler runs through vb::Guarded. Both undo entries restore the same snapshot, and Cancel
// goes back to the default view without copying anything.
void frmERC::ConnectCopyTo()
{
    OnMenu("mnuED_CopyAll", [this] { cmdCT_Click(); });
    OnMenu("mnuED_XCopyAll", [this] { mnuED_XCopyAll_Click(); });
    OnMenu("mnuScratchXALL", [this] { mnuED_XCopyAll_Click(); });
    connect(cmdCT, &vb::CommandButton::Click, this, vb::Guarded([this] { cmdCT_Click(); }));
    for (int i : optCopyTo.Indexes())
        connect(optCopyTo(i), &QAbstractButton::clicked, this, vb::Guarded([this, i] { optCopyTo_Click(i); }));
    // Focus on either mark box switches to the marks rule. Leaving a box checks its text and puts
    // the two bounds in order.
    for (int i = 0; i <= 1; ++i) {
        vb::TextBox *box = txtCTMark(i);
        vb::EnterMovesToNextField(box);
        connect(vb::On(box), &vb::ControlEvents::GotFocus, this, vb::Guarded([this] { txtCTMark_GotFocus(); }));
        connect(vb::On(box), &vb::ControlEvents::LostFocus, this, vb::Guarded([this, i] { txtCTMark_LostFocus(i); }));
    }
    connect(vb::On(cboCTLevel), &vb::ControlEvents::GotFocus, this, vb::Guarded([this] { cboCTLevel_GotFocus(); }));
    connect(cboCTLevel, &vb::ComboBox::Click, this, vb::Guarded([this] { cboCTLevel_Click(); }));
    connect(vb::On(cboCT_ABC), &vb::ControlEvents::GotFocus, this, vb::Guarded([this] { cboCT_ABC_GotFocus(); }));
    connect(cboCT_ABC, &vb::ComboBox::Click, this, vb::Guarded([this] { cboCT_ABC_Click(); }));
    connect(chkAllowReplace, &QAbstractButton::clicked, this, vb::Guarded([this] { chkAllowReplace_Click(); }));
    connect(chkAppend, &QAbstractButton::clicked, this, vb::Guarded([this] { chkAppend_Click(); }));
    connect(lstCTClass, &QListWidget::itemClicked, this, vb::Guarded([this] { lstCTClass_Click(); }));
    connect(cmdCTAll, &vb::CommandButton::Click, this, vb::Guarded([this] { cmdCTAll_Click(); }));
    connect(cmdCTClear, &vb::CommandButton::Click, this, vb::Guarded([this] { cmdCTClear_Click(); }));
    connect(cmdCopyTo, &vb::CommandButton::Click, this, vb::Guarded([this] { cmdCopyTo_Click(); }));
    connect(cmdCTCancel, &vb::CommandButton::Click, this, vb::Guarded([this] { ResetToDefaultView(); }));
}

// --- Opening -----------------------------------------------------------------------------------------

void frmERC::cmdCT_Click()
{
    // A blank editor opens nothing. While a HER review is pending, the scratch pad keeps its text
    // instead of taking the editor's. The large editor and both upper views are closed first, so
    // the panel has its place.
    if (txtKComment->Text().trimmed().isEmpty())
        return;
    if (HerReviewPending != 1)
        txtAddComm->SetText(txtKComment->Text());
    LargeEditor = 0;
    ApplyEditorSize();
    PreviewShown = 0;
    SecondViewShown = 0;
    PrepareCopyToComment();
}

void frmERC::PrepareCopyToComment()
{
    // The trimmed text is written back so the pad shows exactly what will be converted.
    WorkText = txtAddComm->Text().trimmed();
    txtAddComm->SetText(WorkText);
    // This is only a warning and the copy can still go on. It appears only when the shown student
    // is named exactly "Mark" and the text has both "mark" and "Mark".
    if (ShownStudent >= 1 && StudentFirstNames[ShownStudent] == QStringLiteral("Mark") &&
        WorkText.contains(QStringLiteral("mark")) && WorkText.contains(QStringLiteral("Mark")))
        vb::MsgBox(QStringLiteral("This comment contains the proper name 'Mark' along with the word 'mark' which "
                                  "likely refers to achievement. ") +
                       QStringLiteral("The 'Copy To' routine will not be able to distinguish between these uses. ") + LF +
                       LF +
                       QStringLiteral("Please check the Scratch Pad and replace any '$' that is not the location for a "
                                      "proper name with the word 'mark'."),
                   vb::vbCritical, QStringLiteral("I'M CONFUSED!"));
    // The conversion works on WorkText. A ReplyCode of 1 or more stops the opening and leaves the
    // teacher in the scratch pad. Otherwise the converted WorkText is shown in the pad at the next
    // steps.
    ConvertToBankSymbols(0);
    if (ReplyCode >= 1) {
        vb::SetFocus(txtAddComm);
        return;
    }
    // Each opening starts with both boxes unchecked and the marks rule chosen.
    chkAppend->SetValue(vb::vbUnchecked);
    chkAllowReplace->SetValue(vb::vbUnchecked);
    optCopyTo(ByMarks)->SetValue(true);
    txtAddComm->SetText(WorkText);
    if (HerReviewPending == 1)
        vb::MsgBox(QStringLiteral("The pronoun HER was found in this comment. The symbol [#] for HIS/HER has been "
                                  "substituted. (e.g. This is # best work. -> This is (his/her) best work.)") +
                       LF + LF +
                       QStringLiteral("However, depending on context, HIM/HER may be correct (e.g. *self -> "
                                      "(him/her)self). If this is the case, please replace, where needed, [#] with [*] "
                                      "in the Scratch Pad."),
                   vb::vbExclamation, QStringLiteral("HIM/HER or HIS/HER"));
    p3dGenComm->hide();

    // The default range is the shown student's band of ten. A mark of 73.5 gives decade 70 and the
    // range 70 to 80. A mark of 95 or 100 gives 90 to 100. Any decade of 50 or less, such as 55
    // giving 50, falls into 0 to 50, and so does the case with no shown student, whose mark is 0.
    CopyToMark = ShownStudent >= 1 ? ResultOf(ShownStudent) : 0.0f;
    const int decade = 10 * int(vb::Int(CopyToMark / 10.0));
    int lower = 0, upper = 50;
    if (decade >= 90) {
        lower = 90;
        upper = 100;
    } else if (decade > 50) {
        lower = decade;
        upper = decade + 10;
    }
    txtCTMark(0)->SetText(QString::number(lower));
    txtCTMark(1)->SetText(QString::number(upper));
    // The mode combo is preset only when the shown student's level is a valid row. Otherwise it
    // keeps its earlier choice.
    if (ShownStudent >= 1) {
        const int16_t level = StudentModeLevels[ShownStudent];
        if (level >= 0 && level <= LevelRowTop)
            PickItem(cboCTLevel, ModeLevelCodes[level]);
    }
    // PercentToLevel leaves its answer in LevelCodeResult, which then picks the report-level
    // entry.
    PercentToLevel(CopyToMark);
    PickItem(cboCT_ABC, LevelCodeResult);

    p3dScratch->SetCaption(QStringLiteral(" Scratch Pad (Copy To)"));
    // The editor, its launchers, the class list and the view commands are switched off here, so
    // the comment being copied and the layout cannot change while the receivers are chosen.
    for (QWidget *w : std::initializer_list<QWidget *>{cmdScratchCopyTo, cmdCT, txtKComment, cboClassList, spnERC})
        w->setEnabled(false);
    for (const char *name : {"mnuED_CopyAll", "mnuScratchAll", "mnuED_BigEdit", "mnuBigEdit", "mnuPreview",
                             "mnuDCompare", "mnuDNotes"})
        Menu(QString::fromLatin1(name))->setEnabled(false);
    // The list is filled before the panel is shown, so it opens with the marks-rule selection
    // already made.
    SelectCopyToStudents();
    pnlCopyTo->show();
    pnlCopyTo->raise();
}

// --- Choosing the receivers --------------------------------------------------------------------------

bool frmERC::CopyToSelectable(int position) const
{
    // The position is 1-based in StudentOrder. A student who already has a comment can be chosen
    // only while Append or Allow replacement is checked.
    return !HasComment(StudentOrder[position]) || chkAppend->Value() == vb::vbChecked ||
           chkAllowReplace->Value() == vb::vbChecked;
}

// Rebuilds the whole list on each call, so any choices made by hand are lost. CopyToMark is
// overwritten for every student, so afterwards it holds the last student's result.
void frmERC::SelectCopyToStudents()
{
    lstCTClass->Clear();
    const double lower = vb::Val(txtCTMark(0)->Text());
    const double upper = vb::Val(txtCTMark(1)->Text());
    const bool append = chkAppend->Value() == vb::vbChecked;
    for (int i = 1; i <= SetStudentCount; ++i) {
        const int16_t s = StudentOrder[i];
        CopyToMark = ResultOf(s);
        // With RoundOff set, a result of 80.4 becomes 80 and falls inside a 70 to 80 range, which
        // it would miss unrounded. The report-level rule uses the rounded value as well.
        if (RoundOff == 1)
            CopyToMark = float(vb::Int(CopyToMark + 0.5));
        bool match = false;
        if (optCopyTo(ByMarks)->Value()) {
            // Both bounds are inclusive. Empty boxes read as 0.
            match = lower <= CopyToMark && CopyToMark <= upper;
        } else if (optCopyTo(ByMode)->Value()) {
            const int16_t level = StudentModeLevels[s];
            // A student whose mode level is outside the table never matches.
            match = level >= 0 && level <= LevelRowTop && ModeLevelCodes[level] == cboCTLevel->Text();
        } else if (optCopyTo(ByReportLevel)->Value()) {
            PercentToLevel(CopyToMark);
            match = LevelCodeResult == cboCT_ABC->Text();
        }
        // Numbers below 10 are padded with two spaces so the names line up, and » marks a student
        // who already has a comment.
        lstCTClass->AddItem((i < 10 ? QStringLiteral("  ") : QString()) + QString::number(i) +
                            (HasComment(s) ? QStringLiteral(".\u00bb") : QStringLiteral(". ")) + StudentLastNames[s] +
                            QStringLiteral(", ") + StudentFirstNames[s]);
        // Only Append allows students with a comment to be preselected. With only Allow
        // replacement checked they are listed unselected, but they can still be picked by hand.
        if (match && (!HasComment(s) || append))
            lstCTClass->SetSelected(i - 1, true);
    }
}

// Only removes selections that have become forbidden after a box changed. It never adds any.
void frmERC::CT_CheckList()
{
    for (int i = 1; i <= SetStudentCount && i <= lstCTClass->ListCount(); ++i)
        if (lstCTClass->Selected(i - 1) && !CopyToSelectable(i))
            lstCTClass->SetSelected(i - 1, false);
}

void frmERC::optCopyTo_Click(int index)
{
    // Choosing By hand keeps the current selection as it is.
    if (index != ByHand)
        SelectCopyToStudents();
}

void frmERC::txtCTMark_GotFocus()
{
    optCopyTo(ByMarks)->SetValue(true);
    SelectCopyToStudents();
}

void frmERC::txtCTMark_LostFocus(int index)
{
    // Skipped once the panel is hidden, so a box that loses focus as the panel closes is not
    // checked.
    if (!pnlCopyTo->isVisible())
        return;
    vb::TextBox *box = txtCTMark(index);
    QString text = box->Text().trimmed();
    box->SetText(text);
    // Only digits are accepted, so a decimal point or a minus sign is refused. A refusal leaves
    // the caret in the box.
    ValidateChars(text, QStringLiteral("0123456789"), 1);
    if (ReplyCode > 0) {
        vb::SetFocus(box);
        return;
    }
    // Reversed bounds are swapped, so 80 and 70 become 70 and 80.
    if (vb::Val(txtCTMark(1)->Text()) < vb::Val(txtCTMark(0)->Text())) {
        const QString lower = txtCTMark(0)->Text();
        txtCTMark(0)->SetText(txtCTMark(1)->Text());
        txtCTMark(1)->SetText(lower);
    }
    SelectCopyToStudents();
}

void frmERC::cboCTLevel_GotFocus()
{
    optCopyTo(ByMode)->SetValue(true);
    SelectCopyToStudents();
}

void frmERC::cboCTLevel_Click()
{
    // A choice in the combo changes the selection only while the mode rule is active.
    if (optCopyTo(ByMode)->Value())
        SelectCopyToStudents();
}

void frmERC::cboCT_ABC_GotFocus()
{
    optCopyTo(ByReportLevel)->SetValue(true);
    SelectCopyToStudents();
}

void frmERC::cboCT_ABC_Click()
{
    if (optCopyTo(ByReportLevel)->Value())
        SelectCopyToStudents();
}

void frmERC::chkAllowReplace_Click()
{
    // Checking one box unchecks the other. The list is then purged of students who can no longer
    // be chosen.
    if (chkAllowReplace->Value() == vb::vbChecked)
        chkAppend->SetValue(vb::vbUnchecked);
    CT_CheckList();
}

void frmERC::chkAppend_Click()
{
    if (chkAppend->Value() == vb::vbChecked)
        chkAllowReplace->SetValue(vb::vbUnchecked);
    CT_CheckList();
}

void frmERC::lstCTClass_Click()
{
    const int row = lstCTClass->ListIndex();
    // A click below the last student, or with no current row, is ignored.
    if (row < 0 || row >= SetStudentCount)
        return;
    // A permitted click switches to choosing by hand. A forbidden one is undone after the existing
    // comment has been shown.
    if (CopyToSelectable(row + 1)) {
        optCopyTo(ByHand)->SetValue(true);
        return;
    }
    const int16_t s = StudentOrder[row + 1];
    vb::MsgBox(QStringLiteral("Sorry! You may not replace the existing comment for ") + StudentFirstNames[s] + u' ' +
                   StudentLastNames[s] +
                   QStringLiteral(". Place a check beside 'Allow replacement ...' if that is what you want to do.") +
                   LF + LF + QStringLiteral("The existing comment is:") + LF + StudentComments[s],
               vb::vbCritical, QStringLiteral("CANNOT REPLACE EXISTING COMMENT"));
    lstCTClass->SetSelected(row, false);
}

void frmERC::cmdCTAll_Click()
{
    optCopyTo(ByHand)->SetValue(true);
    // Every permitted student is selected and every other one cleared.
    for (int i = 1; i <= SetStudentCount && i <= lstCTClass->ListCount(); ++i)
        lstCTClass->SetSelected(i - 1, CopyToSelectable(i));
}

void frmERC::cmdCTClear_Click()
{
    optCopyTo(ByHand)->SetValue(true);
    for (int i = 0; i < lstCTClass->ListCount(); ++i)
        lstCTClass->SetSelected(i, false);
}

// --- The copy ----------------------------------------------------------------------------------------

void frmERC::cmdCopyTo_Click()
{
    // The pad text is used as it stands, without trimming.
    const QString comment = txtAddComm->Text();
    if (comment.isEmpty()) {
        vb::MsgBox(QStringLiteral("Sorry! There isn't any text in the Scratch Pad.") + LF + LF +
                       QStringLiteral("Type directly into the Scratch Pad or click Cancel and select a comment from "
                                      "the bank."),
                   vb::vbCritical, QStringLiteral("NOTHING TO COPY"));
        return;
    }
    const bool append = chkAppend->Value() == vb::vbChecked;
    const bool replace = chkAllowReplace->Value() == vb::vbChecked;
    // The first sentence matches the mode: appending, replacing, or skipping students who already
    // have comments.
    const QString first =
        append ? QStringLiteral("Selected students are about to have the following comment appended to their existing "
                                "comment.")
               : QStringLiteral("Selected students") +
                     (replace ? QStringLiteral("'") : QStringLiteral(", except those with an existing comment,")) +
                     QStringLiteral(" are about to receive the following:");
    const int answer = vb::MsgBox(first + LF + LF + u'[' + comment + u']' + LF + LF +
                                      QStringLiteral("Do you want to continue?"),
                                  vb::vbQuestion | vb::vbYesNo, QStringLiteral("COPY COMMENT TO"));
    // The pending HER review is cleared even when the teacher answers No.
    HerReviewPending = 0;
    if (answer != vb::vbYes)
        return;
    // The copy goes on also when the snapshot could not be written (it says so itself).
    SaveUndoSnapshot();
    // Counts only the students whose comment was actually written.
    int count = 0;
    for (int i = 1; i <= SetStudentCount && i <= lstCTClass->ListCount(); ++i) {
        if (!lstCTClass->Selected(i - 1))
            continue;
        const int16_t s = StudentOrder[i];
        // PersonaliseComment reads the symbol text from PersonaliseText and leaves the
        // personalised text there for this student.
        PersonaliseText = comment;
        PersonaliseComment(s);
        if (append) {
            // Appending adds one space between the old and the new text, and it counts every
            // selected student.
            StudentComments[s] = StudentComments[s] + u' ' + PersonaliseText;
            ++count;
        } else if (!HasComment(s) || replace) {
            StudentComments[s] = PersonaliseText;
            ++count;
        }
    }
    vb::MsgBox(QStringLiteral("This comment has been copied to ") + QString::number(count) +
                   QStringLiteral(" student(s)."),
               vb::vbInformation, QStringLiteral("COPY COMMENT TO"));
    // Marked as changed even when no student received the comment.
    CommentsChanged = 1;
    // The shown student's editor is refreshed so it shows the new comment at once.
    if (ShownStudent >= 1) {
        SetEditorText(StudentComments[ShownStudent]);
        vb::SetTag(txtKComment, StudentComments[ShownStudent]);
    }
    txtAddComm->SetText(QString());
    // The undo commands are enabled only now, after the snapshot has been taken.
    Menu(QStringLiteral("mnuED_XCopyAll"))->setEnabled(true);
    Menu(QStringLiteral("mnuScratchXALL"))->setEnabled(true);
    ResetToDefaultView();
}

// Restores the snapshot written before the last copy.
void frmERC::mnuED_XCopyAll_Click() { RestoreUndoSnapshot(QStringLiteral("Copy to ... ")); }

} // namespace QZ07_98
