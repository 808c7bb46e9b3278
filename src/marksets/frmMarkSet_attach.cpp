// The Attach Names panel of the mark-set window: the class's active students in two lists, those
// attached to the loaded mark set and those not attached, and the moves between them by buttons,
// double clicks and drag and drop. At least one student stays attached.
#include "marksets/frmMarkSet.h"

#include "core/class_orders.h"
#include "core/class_tables.h"
#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "core/window_codes.h"
#include "ui/control_helpers.h"
#include "platform/arrow_picture.h"
#include "platform/dragdrop.h"
#include "platform/msgbox.h"

namespace QZ07_98 {

namespace {

// Tags written to DragSource when a drag begins on the attached or the not-attached list. Each
// drop handler acts only when the tag names the other list, so a drop back onto the starting list
// does nothing.
constexpr int16_t FromAttached = 798;
constexpr int16_t FromNotAttached = 321;

// The student a list line stands for: each line carries its student record.
int16_t StudentOfLine(const vb::ListBox *list, int line) { return int16_t(list->ItemData(line)); }

} // namespace

// Builds the panel's controls inside p3dAttach and wires their events. It creates every button and
// list that FillAttachLists enables, disables and fills, so it must run before the panel is first
// shown.
void frmMarkSet::BuildAttachPanel()
{
    QWidget *p = p3dAttach;
    p3dAttach->SetAlignment(6);
    vb::SetFontBold(p3dAttach, true);
    lblMarkSet = Placed(new vb::Label(p, QStringLiteral("lblMarkSet")), 360, 420, 8415, 315);
    lblMarkSet->SetAlignment(2);
    vb::SetFontBold(lblMarkSet, true);
    vb::SetFontSize(lblMarkSet, 10);
    vb::SetForeColor(lblMarkSet, vb::RGB(0, 0, 160));

    // Both lists share one width, top and height. The attached list on the left and the
    // not-attached list on the right line up, with the move buttons in the gap between them.
    const int listWidth = 3420, listTop = 1260, listHeight = 5460;
    lblAttached = Placed(new vb::Label(p, QStringLiteral("lblAttached")), 360, 960, listWidth, 255);
    lstAttached = Placed(new vb::ListBox(p, QStringLiteral("lstAttached")), 360, listTop, listWidth, listHeight);
    lblXAttached = Placed(new vb::Label(p, QStringLiteral("lblXAttached")), 5355, 960, listWidth, 255);
    lstXAttached = Placed(new vb::ListBox(p, QStringLiteral("lstXAttached")), 5355, listTop, listWidth, listHeight);
    for (vb::Label *l : {lblAttached, lblXAttached})
        vb::SetFontBold(l, true);
    // Multi-select lets one button press, double click or drag move several names, since the move
    // methods walk every selected line.
    for (vb::ListBox *l : {lstAttached, lstXAttached})
        l->SetMultiSelect(1);

    // The moves between the lists: picture buttons and a pair of plain ones.
    const int left = 3960, width = 1215;
    cmdAttachAll = Placed(new vb::CommandButton(p, QStringLiteral("cmdAttachAll")), left, 2280, width, 420);
    cmdAttachAll->SetPicture(vb::MoveArrowPicture(true, 2));
    cmdAttachSome = Placed(new vb::CommandButton(p, QStringLiteral("cmdAttachSome")), left, 2820, width, 420);
    cmdAttachSome->SetPicture(vb::MoveArrowPicture(true, 1));
    cmdUnAttachSome = Placed(new vb::CommandButton(p, QStringLiteral("cmdUnAttachSome")), left, 3360, width, 420);
    cmdUnAttachSome->SetPicture(vb::MoveArrowPicture(false, 1));
    // The text buttons repeat the two single-step arrow-picture moves; each pair of buttons ends
    // in the same move method.
    cmdAttachSome_Linux = Placed(new vb::CommandButton(p, QStringLiteral("cmdAttachSome_Linux"), QStringLiteral("Selected <<")),
                                left, 4320, width, 420);
    cmdUnAttachSome_Linux = Placed(
        new vb::CommandButton(p, QStringLiteral("cmdUnAttachSome_Linux"), QStringLiteral("Selected >>")), left, 4860,
        width, 420);

    lblAttachHelp = Placed(new vb::Label(p, QStringLiteral("lblAttachHelp")), 360, 6900, 8415, 720);
    lblAttachHelp->setWordWrap(true);
    lblAttachHelp->SetAlignment(2);
    vb::SetForeColor(lblAttachHelp, vb::RGB(0, 0, 160));

    connect(cmdAttach, &vb::CommandButton::Click, this, &frmMarkSet::cmdAttach_Click);
    connect(cmdAttachAll, &vb::CommandButton::Click, this, &frmMarkSet::cmdAttachAll_Click);
    connect(cmdAttachSome, &vb::CommandButton::Click, this, &frmMarkSet::cmdAttachSome_Click);
    connect(cmdAttachSome_Linux, &vb::CommandButton::Click, this, &frmMarkSet::cmdAttachSome_Linux_Click);
    connect(cmdUnAttachSome, &vb::CommandButton::Click, this, &frmMarkSet::cmdUnAttachSome_Click);
    connect(cmdUnAttachSome_Linux, &vb::CommandButton::Click, this, &frmMarkSet::cmdUnAttachSome_Linux_Click);
    connect(lstAttached, &vb::ListBox::DblClick, this, &frmMarkSet::lstAttached_DblClick);
    connect(lstXAttached, &vb::ListBox::DblClick, this, &frmMarkSet::lstXAttached_DblClick);
    // A drop on a list goes to that list's DragDrop method, which checks DragSource to learn where
    // the drag began.
    connect(vb::On(lstAttached), &vb::ControlEvents::DragDrop, this, [this] { lstAttached_DragDrop(); });
    connect(vb::On(lstXAttached), &vb::ControlEvents::DragDrop, this, [this] { lstXAttached_DragDrop(); });
    // Only a left-button press can start a drag from either list.
    connect(vb::On(lstAttached), &vb::ControlEvents::MouseDown, this, [this](int button, int, float x, float y) {
        if (button == vb::vbLeftButton)
            lstAttached_MouseDown(x, y);
    });
    connect(vb::On(lstXAttached), &vb::ControlEvents::MouseDown, this, [this](int button, int, float x, float y) {
        if (button == vb::vbLeftButton)
            lstXAttached_MouseDown(x, y);
    });
}

// ------------------------------------------------------------------ opening and filling

void frmMarkSet::cmdAttach_Click()
{
    // The panel needs a loaded mark set; with CurrentMarkSet below 1 the button does nothing.
    if (CurrentMarkSet < 1)
        return;
    ResetMarkSetPanels();
    ShowAttachPanel();
}

void frmMarkSet::ShowAttachPanel()
{
    MarkSetEditMode = 4;
    // The other panel buttons are bolded and enabled, while cmdAttach is dimmed and disabled
    // because its own panel is the one being opened.
    const std::pair<vb::CommandButton *, bool> buttons[] = {{cmdCurrSubj, true},
                                                           {cmdTBook, true},
                                                           {cmdAttach, false},
                                                           {cmdICC, true}};
    for (const auto &[button, on] : buttons) {
        vb::SetFontBold(button, on);
        button->setEnabled(on);
    }
    p3dAttach->SetCaption(QStringLiteral(" ATTACH NAMES - ") + ClassCode);
    lblMarkSet->SetCaption(CurrentSetDescription);
    // The lists offer every active student of the class.
    BuildClassListOrders(0);
    // FillAttachLists walks StudentOrder, so the class orders must be built first.
    FillAttachLists();
    p3dAttach->show();
}

void frmMarkSet::FillAttachLists()
{
    // Both lists are emptied and rebuilt from the membership flags, so every move method only
    // changes flags and then calls this again.
    lstAttached->Clear();
    lstXAttached->Clear();
    int total = 0;
    // total counts active students, those whose own flag StudentMembership[s] is 1; both captions
    // use it as the "of" figure.
    for (int s = 1; s <= StudentCount && s <= MaxStudents; ++s)
        total += StudentMembership[s] == 1 ? 1 : 0;
    // An out-of-range CurrentMarkSet becomes 0, which sends every active student to the
    // not-attached list.
    const int set = CurrentMarkSet >= 1 && CurrentMarkSet <= MaxMarkSets ? CurrentMarkSet : 0;
    // Students go in StudentOrder sequence; each position gives a student number, skipped when out
    // of range or not active.
    for (int p = 1; p <= SetStudentCount && p <= MaxStudents; ++p) {
        const int s = StudentOrder[p];
        if (s < 1 || s > MaxStudents || StudentMembership[s] != 1)
            continue;
        // The flag for student s in set k sits at k * StudentStride + s, and 1 there means
        // attached.
        vb::ListBox *list = set > 0 && StudentMembership[set * StudentStride + s] == 1 ? lstAttached : lstXAttached;
        list->AddItem(StudentLastNames[s] + QStringLiteral(", ") + StudentFirstNames[s]);
        // The line's item data keeps the student number, which StudentOfLine reads back, so moves
        // never depend on the text or order of lines.
        list->SetItemData(list->NewIndex(), s);
    }
    // Detaching needs more than one attached name so that at least one stays; attaching needs any
    // name not attached. The open-hand cursor shows which list can be dragged from.
    const bool detachable = lstAttached->ListCount() > 1;
    const bool attachable = lstXAttached->ListCount() > 0;
    for (vb::CommandButton *b : {cmdUnAttachSome, cmdUnAttachSome_Linux})
        b->setEnabled(detachable);
    for (vb::CommandButton *b : {cmdAttachAll, cmdAttachSome, cmdAttachSome_Linux})
        b->setEnabled(attachable);
    lstAttached->viewport()->setCursor(detachable ? Qt::OpenHandCursor : Qt::ArrowCursor);
    lstXAttached->viewport()->setCursor(attachable ? Qt::OpenHandCursor : Qt::ArrowCursor);
    // Example: 10 active students, all in the order, with 3 attached give "Attached (3 of 10)" and
    // "Not Attached (7 of 10)".
    lblAttached->SetCaption(QStringLiteral("Attached (") + QString::number(lstAttached->ListCount()) +
                            QStringLiteral(" of ") + QString::number(total) + QStringLiteral(")"));
    lblXAttached->SetCaption(QStringLiteral("Not Attached (") + QString::number(lstXAttached->ListCount()) +
                             QStringLiteral(" of ") + QString::number(total) + QStringLiteral(")"));
}

// ------------------------------------------------------------------ moving names

void frmMarkSet::cmdAttachAll_Click()
{
    if (CurrentMarkSet < 1)
        return;
    // Every active student's flag in the current set becomes 1; students already attached are just
    // set again.
    for (int s = 1; s <= StudentCount && s <= MaxStudents; ++s)
        if (StudentMembership[s] == 1)
            StudentMembership[CurrentMarkSet * StudentStride + s] = 1;
    // The class counts as changed and RecalcEntryMeans is raised, as after every move, before the
    // lists are rebuilt.
    ++ClassChanged;
    MarkChanged();
    RecalcEntryMeans = 1;
    FillAttachLists();
}

void frmMarkSet::AttachSelectedNames()
{
    if (CurrentMarkSet < 1)
        return;
    // Selections are read line by line before any refill, because FillAttachLists clears both
    // lists and their selections with them.
    for (int line = 0; line < lstXAttached->ListCount(); ++line) {
        if (!lstXAttached->Selected(line))
            continue;
        // The student comes from the line's item data; a number out of range or of an inactive
        // student changes no flag.
        const int16_t s = StudentOfLine(lstXAttached, line);
        if (s >= 1 && s <= MaxStudents && StudentMembership[s] == 1)
            StudentMembership[CurrentMarkSet * StudentStride + s] = 1;
        ++ClassChanged;
        MarkChanged();
    }
    // One refill after all lines, then no line is left current in the source list.
    RecalcEntryMeans = 1;
    FillAttachLists();
    lstXAttached->SetListIndex(-1);
}

void frmMarkSet::DetachSelectedNames()
{
    if (CurrentMarkSet < 1)
        return;
    // When every attached line is selected the move is refused before any flag changes, so at
    // least one name stays attached. For example, 3 attached lines with all 3 selected give the
    // message and nothing else.
    const int lines = lstAttached->ListCount();
    if (lines > 0 && lstAttached->SelCount() == lines) {
        vb::MsgBox(QStringLiteral("This transfer will remove all students from the ") + CurrentSetDescription +
                       QStringLiteral(" Set.") + Blank +
                       QStringLiteral("You MUST have at least one name attached to a Set.") + Blank +
                       QStringLiteral("Please select again."),
                   vb::vbCritical, QStringLiteral("ATTACH ERROR"));
        return;
    }
    // Each selected line clears that student's flag in the current set; the refill comes only
    // after the walk, as in AttachSelectedNames.
    for (int line = 0; line < lines; ++line) {
        if (!lstAttached->Selected(line))
            continue;
        const int16_t s = StudentOfLine(lstAttached, line);
        if (s >= 1 && s <= MaxStudents && StudentMembership[s] == 1)
            StudentMembership[CurrentMarkSet * StudentStride + s] = 0;
        ++ClassChanged;
        MarkChanged();
    }
    RecalcEntryMeans = 1;
    FillAttachLists();
    lstAttached->SetListIndex(-1);
}

// Both buttons of each pair and the double clicks act on the whole current selection of the list
// they move from.
void frmMarkSet::cmdAttachSome_Click() { AttachSelectedNames(); }
void frmMarkSet::cmdAttachSome_Linux_Click() { AttachSelectedNames(); }
void frmMarkSet::cmdUnAttachSome_Click() { DetachSelectedNames(); }
void frmMarkSet::cmdUnAttachSome_Linux_Click() { DetachSelectedNames(); }
void frmMarkSet::lstAttached_DblClick() { DetachSelectedNames(); }
void frmMarkSet::lstXAttached_DblClick() { AttachSelectedNames(); }

// A drag moves the selected names when it ends on the other list.
void frmMarkSet::lstAttached_DragDrop()
{
    if (DragSource == FromNotAttached)
        AttachSelectedNames();
}

void frmMarkSet::lstXAttached_DragDrop()
{
    if (DragSource == FromAttached)
        DetachSelectedNames();
}

void frmMarkSet::lstAttached_MouseDown(float x, float y)
{
    // A drag starts only when PressedRow gives a row: a press on a line, or elsewhere while the
    // list has a current line. An empty list never starts one.
    if (lstAttached->ListCount() > 0 && PressedRow(lstAttached, x, y) >= 0) {
        DragSource = FromAttached;
        vb::Drag(lstAttached);
    }
}

void frmMarkSet::lstXAttached_MouseDown(float x, float y)
{
    if (lstXAttached->ListCount() > 0 && PressedRow(lstXAttached, x, y) >= 0) {
        DragSource = FromNotAttached;
        vb::Drag(lstXAttached);
    }
}

} // namespace QZ07_98
