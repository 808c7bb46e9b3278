// The class list editor's attach panel: which active students belong to each mark set. The
// teacher picks a mark set and moves names between the Attached and Not Attached lists by
// buttons, double clicks or drag and drop; at least one name stays attached. The moves only
// mark the class as changed; leaving the editor writes the class file.
#include "classes/frmCLEdit.h"

#include "core/class_tables.h"
#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "platform/arrow_picture.h"
#include "platform/dragdrop.h"
#include "platform/msgbox.h"


namespace QZ07_98 {

namespace {

// Where a drag between the two lists started.
constexpr int16_t DragFromNotAttached = 123;
constexpr int16_t DragFromAttached = 987;


QString MarkSetDescription(int set) { return MarkSetTable[2 * MarkSetStride + set]; }

// The line under a press at x, y (twips within the list); -1 for none.
int PressedLine(const vb::ListBox *list, float x, float y)
{
    const QPoint p(int(x / vb::TwipsPerPixel), int(y / vb::TwipsPerPixel));
    const QModelIndex at = list->indexAt(list->viewport()->mapFrom(list, p));
    return at.isValid() ? at.row() : -1;
}

// The line a double click or a drag stands for is one of the names moved, whatever the press
// did to its selection.
void SelectLine(vb::ListBox *list, int line)
{
    if (line >= 0 && line < list->ListCount())
        list->SetSelected(line, true);
}

// The set the panel edits, when it is one of the class's mark sets; 0 otherwise.
int EditedSet(int16_t index) { return index >= 1 && index <= MarkSetCount && index <= MaxMarkSets ? index : 0; }

// The active student a list line stands for (each line carries its record); 0 for none.
int StudentOfLine(const vb::ListBox *list, int line)
{
    const int s = list->ItemData(line);
    return s >= 1 && s <= StudentCount && s <= MaxStudents && StudentMembership[s] == 1 ? s : 0;
}

} // namespace

void frmCLEdit::BuildAttachPanel()
{
    using vb::Move;
    vb::Panel3D *panel = pnlClass(4);
    lblMarkSet = new vb::Label(panel, QStringLiteral("lblMarkSet"), QStringLiteral("Mark Set"));
    Move(lblMarkSet, 360, 660, 960, 285);
    cboCLMarkSets = new vb::ComboBox(panel, QStringLiteral("cboCLMarkSets"), 2);
    Move(cboCLMarkSets, 1320, 600, 4500, 360);

    const int listTop = 1500, listWidth = 3420, listHeight = 5280;
    lblAttached = new vb::Label(panel, QStringLiteral("lblAttached"));
    Move(lblAttached, 360, 1200, listWidth, 285);
    lstCLAttached = new vb::ListBox(panel, QStringLiteral("lstCLAttached"));
    Move(lstCLAttached, 360, listTop, listWidth, listHeight);
    lblXAttached = new vb::Label(panel, QStringLiteral("lblXAttached"));
    Move(lblXAttached, 5355, 1200, listWidth, 285);
    lstCLXAttached = new vb::ListBox(panel, QStringLiteral("lstCLXAttached"));
    Move(lstCLXAttached, 5355, listTop, listWidth, listHeight);
    for (vb::Label *l : {lblAttached, lblXAttached})
        vb::SetFontBold(l, true);
    for (vb::ListBox *l : {lstCLAttached, lstCLXAttached})
        l->SetMultiSelect(1);

    // The picture buttons and the plain "Selected" pair act alike.
    const int left = 3960, width = 1215;
    cmdAttachAll = new vb::CommandButton(panel, QStringLiteral("cmdAttachAll"));
    cmdAttachAll->SetPicture(vb::MoveArrowPicture(true, 2));
    Move(cmdAttachAll, left, 2280, width, 420);
    cmdAttachSome = new vb::CommandButton(panel, QStringLiteral("cmdAttachSome"));
    cmdAttachSome->SetPicture(vb::MoveArrowPicture(true, 1));
    Move(cmdAttachSome, left, 2820, width, 420);
    cmdUnAttachSome = new vb::CommandButton(panel, QStringLiteral("cmdUnAttachSome"));
    cmdUnAttachSome->SetPicture(vb::MoveArrowPicture(false, 1));
    Move(cmdUnAttachSome, left, 3360, width, 420);
    cmdAttachSome_Linux =
        new vb::CommandButton(panel, QStringLiteral("cmdAttachSome_Linux"), QStringLiteral("Selected <<"));
    Move(cmdAttachSome_Linux, left, 4320, width, 420);
    cmdUnAttachSome_Linux =
        new vb::CommandButton(panel, QStringLiteral("cmdUnAttachSome_Linux"), QStringLiteral("Selected >>"));
    Move(cmdUnAttachSome_Linux, left, 4860, width, 420);

    lblAttachHelp = new vb::Label(panel, QStringLiteral("lblAttachHelp"),
                                  QStringLiteral("Select, drag and drop names from one list to the other. At least "
                                                 "one name must remain in the Attached list"));
    lblAttachHelp->setWordWrap(true);
    lblAttachHelp->SetAlignment(2);
    Move(lblAttachHelp, 360, 7020, 8415, 600);

    connect(cboCLMarkSets, &vb::ComboBox::Click, this, [this] { cboCLMarkSets_Click(); });
    connect(cmdAttachAll, &vb::CommandButton::Click, this, [this] { cmdAttachAll_Click(); });
    for (vb::CommandButton *b : {cmdAttachSome, cmdAttachSome_Linux})
        connect(b, &vb::CommandButton::Click, this, [this] { AttachEditorNames(); });
    for (vb::CommandButton *b : {cmdUnAttachSome, cmdUnAttachSome_Linux})
        connect(b, &vb::CommandButton::Click, this, [this] { DetachEditorNames(); });
    connect(lstCLXAttached, &vb::ListBox::DblClick, this, [this] {
        SelectLine(lstCLXAttached, lstCLXAttached->ListIndex());
        AttachEditorNames();
    });
    connect(lstCLAttached, &vb::ListBox::DblClick, this, [this] {
        SelectLine(lstCLAttached, lstCLAttached->ListIndex());
        DetachEditorNames();
    });
    connect(vb::On(lstCLAttached), &vb::ControlEvents::MouseDown, this, [this](int button, int, float x, float y) {
        if (button == vb::vbLeftButton)
            lstCLAttached_MouseDown(x, y);
    });
    connect(vb::On(lstCLXAttached), &vb::ControlEvents::MouseDown, this, [this](int button, int, float x, float y) {
        if (button == vb::vbLeftButton)
            lstCLXAttached_MouseDown(x, y);
    });
    connect(vb::On(lstCLAttached), &vb::ControlEvents::DragDrop, this, [this] { lstCLAttached_DragDrop(); });
    connect(vb::On(lstCLXAttached), &vb::ControlEvents::DragDrop, this, [this] { lstCLXAttached_DragDrop(); });
}

void frmCLEdit::FillMarkSetCombo()
{
    cboCLMarkSets->Clear();
    const int sets = std::min<int>(MarkSetCount, MaxMarkSets);
    for (int set = 1; set <= sets; ++set)
        cboCLMarkSets->AddItem(MarkSetDescription(set));
    // The panel edits sets 1 and up only: row 0 of the membership table says who is active.
    if (AttachSetIndex < 1 || AttachSetIndex > sets)
        AttachSetIndex = 1;
    if (sets > 0)
        cboCLMarkSets->SetListIndex(AttachSetIndex - 1);
    else
        FillEditorAttachLists();
}

void frmCLEdit::cboCLMarkSets_Click()
{
    if (cboCLMarkSets->ListIndex() < 0)
        return;
    AttachSetIndex = int16_t(cboCLMarkSets->ListIndex() + 1);
    FillEditorAttachLists();
}

void frmCLEdit::FillEditorAttachLists()
{
    lstCLAttached->Clear();
    lstCLXAttached->Clear();
    const int set = EditedSet(AttachSetIndex);
    int attached = 0, notAttached = 0;
    for (int p = 1; p <= ActiveStudentCount && p <= MaxStudents; ++p) {
        const int s = StudentOrder[p];
        if (s < 1 || s > MaxStudents || StudentMembership[s] != 1)
            continue;
        const bool member = set > 0 && StudentMembership[set * StudentStride + s] == 1;
        vb::ListBox *list = member ? lstCLAttached : lstCLXAttached;
        list->AddItem(StudentLastNames[s] + QStringLiteral(", ") + StudentFirstNames[s]);
        list->SetItemData(list->NewIndex(), s);
        ++(member ? attached : notAttached);
    }
    const bool detachable = attached > 1;
    const bool attachable = notAttached > 0 && set > 0;
    cmdUnAttachSome->setEnabled(detachable);
    cmdAttachAll->setEnabled(attachable);
    cmdAttachSome->setEnabled(attachable);
    lstCLAttached->viewport()->setCursor(detachable ? Qt::OpenHandCursor : Qt::ArrowCursor);
    lstCLXAttached->viewport()->setCursor(attachable ? Qt::OpenHandCursor : Qt::ArrowCursor);
    lblAttached->SetCaption(QStringLiteral("Attached (") + QString::number(attached) + QStringLiteral(" of ") +
                            QString::number(ActiveStudentCount) + u')');
    lblXAttached->SetCaption(QStringLiteral("Not Attached (") + QString::number(notAttached) +
                             QStringLiteral(" of ") + QString::number(ActiveStudentCount) + u')');
}

void frmCLEdit::AttachEditorNames()
{
    const int set = EditedSet(AttachSetIndex);
    if (set == 0)
        return;
    for (int line = 0; line < lstCLXAttached->ListCount(); ++line) {
        if (!lstCLXAttached->Selected(line))
            continue;
        if (const int s = StudentOfLine(lstCLXAttached, line)) {
            StudentMembership[set * StudentStride + s] = 1;
            MarkClassChanged();
        }
    }
    RecalcEntryMeans = 1;
    FillEditorAttachLists();
    lstCLXAttached->clearSelection();
}

void frmCLEdit::DetachEditorNames()
{
    const int set = EditedSet(AttachSetIndex);
    if (set == 0)
        return;
    const int lines = lstCLAttached->ListCount();
    if (lstCLAttached->SelCount() >= lines) {
        vb::MsgBox(QStringLiteral("This transfer will remove all students from the ") + MarkSetDescription(set) +
                       QStringLiteral(" Mark Set.\n\nYou MUST have at least one name attached to a Mark Set.\n\n"
                                      "Please select again."),
                   vb::vbCritical, QStringLiteral("ATTACH ERROR"));
        return;
    }
    for (int line = 0; line < lines; ++line) {
        if (!lstCLAttached->Selected(line))
            continue;
        if (const int s = StudentOfLine(lstCLAttached, line)) {
            StudentMembership[set * StudentStride + s] = 0;
            MarkClassChanged();
        }
    }
    RecalcEntryMeans = 1;
    FillEditorAttachLists();
    lstCLAttached->clearSelection();
}

void frmCLEdit::cmdAttachAll_Click()
{
    const int set = EditedSet(AttachSetIndex);
    if (set == 0)
        return;
    for (int s = 1; s <= StudentCount && s <= MaxStudents; ++s)
        if (StudentMembership[s] == 1)
            StudentMembership[set * StudentStride + s] = 1;
    MarkClassChanged();
    RecalcEntryMeans = 1;
    FillEditorAttachLists();
}

// A press on a list that holds a selection starts dragging that list's names. The press is seen
// before the list selects the line under the pointer, so a press on a line counts as well.
void frmCLEdit::BeginAttachDrag(vb::ListBox *list, int16_t source, float X, float Y)
{
    m_dragLine = PressedLine(list, X, Y);
    if (list->ListCount() > 0 && (list->SelCount() > 0 || m_dragLine >= 0)) {
        DragSource = source;
        vb::Drag(list);
    }
}

void frmCLEdit::lstCLAttached_MouseDown(float X, float Y) { BeginAttachDrag(lstCLAttached, DragFromAttached, X, Y); }

void frmCLEdit::lstCLXAttached_MouseDown(float X, float Y)
{
    BeginAttachDrag(lstCLXAttached, DragFromNotAttached, X, Y);
}

void frmCLEdit::lstCLAttached_DragDrop()
{
    if (DragSource != DragFromNotAttached)
        return;
    SelectLine(lstCLXAttached, m_dragLine);
    AttachEditorNames();
}

void frmCLEdit::lstCLXAttached_DragDrop()
{
    if (DragSource != DragFromAttached)
        return;
    SelectLine(lstCLAttached, m_dragLine);
    DetachEditorNames();
}

} // namespace QZ07_98
