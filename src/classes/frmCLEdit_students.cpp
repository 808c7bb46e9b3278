// The class list editor's student panel: one student's particulars beside the class list.
// Students are entered one after the other (mode 0) and edited (mode 1); each accepted box of
// an edited student is stored at once, a new student when "&Enter Name" is clicked.
#include "classes/frmCLEdit.h"

#include "core/class_orders.h"
#include "core/class_tables.h"
#include "core/dates.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/validation.h"
#include "core/window_codes.h"
#include "core/line_break.h"
#include "ui/window_table.h"
#include "platform/application.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QTimer>

namespace QZ07_98 {

namespace {

// Marks an empty required box while a new student is being typed.
constexpr int LightYellow = vb::RGB(255, 255, 128);

// One row of the student form: the label caption, the top position, the box width and the maximum
// length.
struct KidBox {
    const char *caption;
    int top;
    int width;
    int limit; // 0: no limit
};
// Boxes 1..12 (3 is the gender, chosen with optSex).
const KidBox kBoxes[13] = {{nullptr, 0, 0, 0},
                           {"Last Name:", 600, 3000, 30},
                           {"First Name:", 1000, 3000, 30},
                           {"Gender:", 1400, 0, 0},
                           {"Home Form:", 1800, 1800, 15},
                           {"Student Number:", 2200, 1800, 20},
                           {"Code Name:", 3480, 3000, 25},
                           {"Phone #1:", 5340, 3000, 0},
                           {"Phone #2:", 5740, 3000, 0},
                           {"Miscellaneous:", 6940, 3660, 0},
                           {"Student e-mail:", 6140, 3660, 0},
                           {"Parent e-mail:", 6540, 3660, 0},
                           {"Program:", 3880, 3000, 25}};
// The boxes stand right of their labels.
constexpr int BoxLeft = 1860;
// The miscellaneous box is the only multi-line one and the one pnlMiscHide can cover.
constexpr int MiscBox = 9;

// The four boxes a new student must fill: last name, first name, home form and student number;
// CheckRequiredStudentFields tests the same four.
bool Required(int box) { return box == 1 || box == 2 || box == 4 || box == 5; }

// The picture of the no-photo panel: the outline of a head and shoulders.
QPixmap NoPhotoPicture()
{
    // A 96 by 96 transparent picture with a grey ellipse for the head above a rounded rectangle
    // for the shoulders.
    QPixmap p(96, 96);
    p.fill(Qt::transparent);
    QPainter painter(&p);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(160, 160, 160));
    painter.drawEllipse(30, 8, 36, 40);
    painter.drawRoundedRect(12, 54, 72, 40, 20, 20);
    return p;
}

} // namespace

// --- Layout ----------------------------------------------------------------------------------

void frmCLEdit::BuildStudentPanel()
{
    using vb::Move;
    // The student controls live on class panel 1.
    vb::Panel3D *panel = pnlClass(1);
    p3dName = new vb::Panel3D(panel, QStringLiteral("p3dName"));
    vb::SetFontBold(p3dName, true);
    for (int i = 1; i <= 12; ++i) {
        const KidBox &b = kBoxes[i];
        auto *label = lblkiddata.Add(i, new vb::Label(panel, QString(), QString::fromLatin1(b.caption)));
        Move(label, 60, b.top + 45, 1740, 285);
        label->SetAlignment(1);
        // Box 3 has only a label; the optSex buttons take its place, so txtKidData has no index 3
        // and loops over its Indexes skip it.
        if (i == 3)
            continue;
        QWidget *box;
        if (i == MiscBox) {
            auto *misc = new vb::MultiLineTextBox(panel, QString());
            // Tab leaves the box instead of being typed into it, so the box keeps its place in the
            // tab order.
            misc->setTabChangesFocus(true);
            misc->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            box = misc;
        } else {
            auto *line = new vb::TextBox(panel, QString());
            // The phone and e-mail boxes get a limit of 0, which means no limit.
            line->SetMaxLength(b.limit);
            box = line;
        }
        txtKidData.Add(i, box);
        Move(box, BoxLeft, b.top, b.width, i == MiscBox ? 1020 : 360);
        vb::EnterMovesToNextField(box);
    }
    optSex.Add(0, new vb::OptionButton(panel, QString(), QStringLiteral("&Male")));
    optSex.Add(1, new vb::OptionButton(panel, QString(), QStringLiteral("&Female")));
    Move(optSex(0), BoxLeft, 1430, 1200, 300);
    Move(optSex(1), BoxLeft + 1260, 1430, 1300, 300);

    chkHF = new vb::CheckBox(panel, QStringLiteral("chkHF"), QStringLiteral("Use Class Code"));
    Move(chkHF, 3780, 1830, 1800, 300);
    chkSNAutoInc = new vb::CheckBox(panel, QStringLiteral("chkSNAutoInc"), QStringLiteral("Auto Inc."));
    Move(chkSNAutoInc, 3780, 2230, 1800, 300);
    cmdNewKidAdd = new vb::CommandButton(panel, QStringLiteral("cmdNewKidAdd"), QStringLiteral("&Enter Name"));
    // "&Enter Name" and "&Delete Name" share one place; BeginAddStudent shows the first and
    // BeginEditStudent the second.
    Move(cmdNewKidAdd, BoxLeft, 2640, 1560, 420);
    cmdCLEDelete = new vb::CommandButton(panel, QStringLiteral("cmdCLEDelete"), QStringLiteral("&Delete Name"));
    Move(cmdCLEDelete, BoxLeft, 2640, 1560, 420);
    cmdNewKidCancel = new vb::CommandButton(panel, QStringLiteral("cmdNewKidCancel"), QStringLiteral("Clear Name"));
    Move(cmdNewKidCancel, BoxLeft + 1680, 2640, 1320, 420);
    chkQuick = new vb::CheckBox(panel, QStringLiteral("chkQuick"), QStringLiteral("&Quick Entry"));
    // Quick Entry and the apply hint share one line in the same way.
    Move(chkQuick, BoxLeft, 3120, 1800, 300);
    lblApply = new vb::Label(panel, QStringLiteral("lblApply"), QStringLiteral("Press Enter or Tab to apply edits."));
    Move(lblApply, BoxLeft, 3120, 3700, 285);

    lblBirthDate = new vb::Label(panel, QStringLiteral("lblBirthDate"), QStringLiteral("Birth Date"));
    Move(lblBirthDate, 60, 4325, 1740, 285);
    lblBirthDate->SetAlignment(1);
    for (int k = 0; k <= 2; ++k) {
        // The birth-date labels and boxes are placed by PlaceBirthDateBoxes, which follows the
        // teacher's date order.
        lblDOB.Add(k, new vb::Label(panel, QString()))->SetAlignment(1);
        auto *box = txtDOB.Add(k, new vb::TextBox(panel, QString()));
        vb::EnterMovesToNextField(box);
    }

    lblKAgeCaption = new vb::Label(panel, QStringLiteral("lblKAgeCaption"), QStringLiteral("Age:"));
    Move(lblKAgeCaption, 60, 4700, 1740, 285);
    lblKAgeCaption->SetAlignment(1);
    lblKAge = new vb::Label(panel, QStringLiteral("lblKAge"), QStringLiteral("n/a"));
    Move(lblKAge, BoxLeft, 4700, 1800, 285);
    lblAvgAgeCaption = new vb::Label(panel, QStringLiteral("lblAvgAgeCaption"), QStringLiteral("Class Avg. Age:"));
    Move(lblAvgAgeCaption, 60, 4980, 1740, 285);
    lblAvgAgeCaption->SetAlignment(1);
    lblAvgAge = new vb::Label(panel, QStringLiteral("lblAvgAge"), QStringLiteral("n/a"));
    Move(lblAvgAge, BoxLeft, 4980, 1800, 285);

    cmdShow = new vb::CommandButton(panel, QStringLiteral("cmdShow"), QStringLiteral("Show"));
    Move(cmdShow, 900, 7260, 900, 360);
    // The cover matches the misc box's place and size; cmdShow_Click raises it over the box to
    // hide the text.
    pnlMiscHide = new vb::Panel3D(panel, QStringLiteral("pnlMiscHide"));
    pnlMiscHide->SetBevelOuter(1);
    Move(pnlMiscHide, BoxLeft, kBoxes[MiscBox].top, kBoxes[MiscBox].width, 1020);

    chkShowPhoto = new vb::CheckBox(panel, QStringLiteral("chkShowPhoto"), QStringLiteral("Show Student Photos"));
    Move(chkShowPhoto, 5640, 525, 3000, 300);
    lstClassList = new vb::ListBox(panel, QStringLiteral("lstClassList"));
    Move(lstClassList, 5640, 840, 3375, 7080);
    // A fixed-width font keeps the names lined up after the numbers FillClassLists writes.
    vb::SetFontName(lstClassList, QStringLiteral("Liberation Mono"));
    lblSex = new vb::Label(panel, QStringLiteral("lblSex"));
    Move(lblSex, 5640, 7980, 3375, 285);

    imgMugShot = new vb::Image(panel, QStringLiteral("imgMugShot"));
    imgMugShot->setAlignment(Qt::AlignCenter);
    // The photo and the no-photo panel sit in the lower part of the class list's column, and are
    // uncovered when ShowMugShot shortens the list.
    Move(imgMugShot, 5640, 4320, 2955, 3615);
    picNoPic = new vb::Panel3D(panel, QStringLiteral("picNoPic"));
    picNoPic->SetBevelOuter(1);
    auto *sorry = new vb::Label(picNoPic, QStringLiteral("lblNoPic1"), QStringLiteral("Sorry! "));
    auto *none = new vb::Label(picNoPic, QStringLiteral("lblNoPic2"), QStringLiteral("No Picture"));
    for (vb::Label *l : {sorry, none}) {
        l->SetAlignment(2);
        vb::SetFontBold(l, true);
    }
    Move(sorry, 0, 600, 2955, 300);
    Move(none, 0, 900, 2955, 300);
    auto *face = new vb::Image(picNoPic, QStringLiteral("imgNoPic"));
    face->SetPicture(NoPhotoPicture());
    face->setAlignment(Qt::AlignCenter);
    Move(face, 0, 1500, 2955, 1560);

    // Tab order: the required fields first, then "&Enter Name" (with quick entry), the optional
    // fields, and the buttons.
    QList<QWidget *> order = {txtKidData(1), txtKidData(2), optSex(0), optSex(1), txtKidData(4), txtKidData(5),
                              cmdNewKidAdd, txtKidData(6), txtKidData(12), txtDOB(0), txtDOB(1), txtDOB(2),
                              txtKidData(7), txtKidData(8), txtKidData(10), txtKidData(11), txtKidData(9),
                              cmdNewKidCancel, cmdCLEDelete};
    // Each widget is chained to the next; a control that SetTabStop has given click focus only is
    // passed over by Tab.
    for (int i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
}

void frmCLEdit::ConnectStudentPanel()
{
    // Indexes lists the boxes created, 1 to 12 without 3. Both kinds of box recolour on change;
    // only the single-line ones select their text on focus.
    for (int i : txtKidData.Indexes()) {
        QWidget *box = txtKidData(i);
        if (auto *line = qobject_cast<vb::TextBox *>(box)) {
            connect(line, &vb::TextBox::Change, this, [this, i] { txtKidData_Change(i); });
            connect(vb::On(line), &vb::ControlEvents::GotFocus, line, [line] { line->selectAll(); });
        } else if (auto *misc = qobject_cast<vb::MultiLineTextBox *>(box)) {
            connect(misc, &vb::MultiLineTextBox::Change, this, [this, i] { txtKidData_Change(i); });
        }
        connect(vb::On(box), &vb::ControlEvents::LostFocus, this, [this, i] { txtKidData_LostFocus(i); });
    }
    for (int k = 0; k <= 2; ++k) {
        vb::TextBox *box = txtDOB(k);
        connect(vb::On(box), &vb::ControlEvents::GotFocus, box, [box] { box->selectAll(); });
        connect(vb::On(box), &vb::ControlEvents::LostFocus, this, [this, k] { txtDOB_LostFocus(k); });
    }
    for (int k = 0; k <= 1; ++k) {
        vb::OptionButton *option = optSex(k);
        // A choice moves on to the next field as soon as the key or the button is released.
        auto moveOn = [this, option] {
            QTimer::singleShot(0, this, [this, option] {
                // Nothing moves when focus has already left the option by then.
                if (!option->hasFocus())
                    return;
                QWidget *next = option->nextInFocusChain();
                // Walks the focus chain to the next visible, enabled control that takes Tab focus
                // and isn't an option button. From Male it passes Female, and also the home form
                // when Use Class Code has taken that box off the Tab chain. The walk stops if it
                // comes back round to the option.
                while (next != option && (!(next->focusPolicy() & Qt::TabFocus) || !next->isVisible() ||
                                          !next->isEnabled() || qobject_cast<vb::OptionButton *>(next)))
                    next = next->nextInFocusChain();
                if (next != option)
                    next->setFocus(Qt::TabFocusReason);
            });
        };
        connect(vb::On(option), &vb::ControlEvents::MouseUp, this, moveOn);
        // Any key release counts, including the arrow keys that change the choice.
        connect(vb::On(option), &vb::ControlEvents::KeyUp, this, [moveOn](int &, int) { moveOn(); });
        // Leaving either option stores the student's fields, the gender among them.
        connect(vb::On(option), &vb::ControlEvents::LostFocus, this, [this, k] { optSex_LostFocus(k); });
    }
    connect(cmdNewKidAdd, &vb::CommandButton::Click, this, [this] { cmdNewKidAdd_Click(); });
    connect(cmdNewKidCancel, &vb::CommandButton::Click, this, [this] { cmdNewKidCancel_Click(); });
    connect(cmdCLEDelete, &vb::CommandButton::Click, this, [this] { cmdCLEDelete_Click(); });
    connect(chkHF, &vb::CheckBox::Click, this, [this] { chkHF_Click(); });
    connect(chkQuick, &vb::CheckBox::Click, this, [this] { chkQuick_Click(); });
    connect(chkSNAutoInc, &vb::CheckBox::Click, this, [this] { chkSNAutoInc_Click(); });
    connect(cmdShow, &vb::CommandButton::Click, this, [this] { cmdShow_Click(); });
    // The box takes its new value as the button is released, after the release is seen here.
    connect(vb::On(chkShowPhoto), &vb::ControlEvents::MouseUp, this,
            [this] { QTimer::singleShot(0, this, vb::Guarded([this] { chkShowPhoto_MouseUp(); })); });
    connect(vb::On(lstClassList), &vb::ControlEvents::MouseUp, this, [this] { lstClassList_MouseUp(); });
    // KeyCode is passed by reference so the handler can swallow a key by setting it to 0.
    connect(vb::On(lstClassList), &vb::ControlEvents::KeyDown, this,
            [this](int &KeyCode, int) { lstClassList_KeyDown(KeyCode); });
}

// The birth-date boxes in the teacher's order of year, month and day; the year box is wider.
void frmCLEdit::PlaceBirthDateBoxes()
{
    // BirthDateEntryOrder 1 is month-day-year, 2 is day-month-year, and anything else is
    // year-month-day. Box k is the k-th from the left, and m_yearBox, m_monthBox and m_dayBox say
    // which box holds each part.
    switch (BirthDateEntryOrder) {
    case 1: // month, day, year
        m_monthBox = 0, m_dayBox = 1, m_yearBox = 2;
        break;
    case 2: // day, month, year
        m_dayBox = 0, m_monthBox = 1, m_yearBox = 2;
        break;
    default: // year, month, day
        m_yearBox = 0, m_monthBox = 1, m_dayBox = 2;
        break;
    }
    // Each label is 600 wide and each box 720 for the year or 480 otherwise, with 45 between
    // groups. Year first: the year label is at 1860 and its box at 2460, the month label at 3225,
    // and the day label at 4350.
    int left = BoxLeft;
    for (int k = 0; k <= 2; ++k) {
        const bool year = k == m_yearBox;
        lblDOB(k)->SetCaption(year ? QStringLiteral("Year:") : k == m_monthBox ? QStringLiteral("Month:")
                                                                               : QStringLiteral("Day:"));
        // Four digits for the year, two for the month and the day.
        txtDOB(k)->SetMaxLength(year ? 4 : 2);
        const int width = year ? 720 : 480;
        vb::Move(lblDOB(k), left, 4325, 600, 285);
        vb::Move(txtDOB(k), left + 600, 4280, width, 360);
        left += 600 + width + 45;
    }
}

// --- Boxes -----------------------------------------------------------------------------------

QString frmCLEdit::KidText(int box) const
{
    // Reads either kind of box; an index with no box gives an empty string.
    QWidget *w = txtKidData(box);
    if (auto *line = qobject_cast<vb::TextBox *>(w))
        return line->Text();
    if (auto *misc = qobject_cast<vb::MultiLineTextBox *>(w))
        return misc->Text();
    return QString();
}

void frmCLEdit::SetKidText(int box, const QString &text)
{
    QWidget *w = txtKidData(box);
    if (auto *line = qobject_cast<vb::TextBox *>(w))
        line->SetText(text);
    else if (auto *misc = qobject_cast<vb::MultiLineTextBox *>(w))
        misc->SetText(text);
}

QString frmCLEdit::KidCaption(int box) const
{
    const QString caption = lblkiddata(box)->Caption();
    // "Last Name:" becomes "Last Name" for the bracketed field names in messages.
    return caption.endsWith(u':') ? caption.left(caption.size() - 1) : caption;
}

void frmCLEdit::ColourKidBox(int box, int color) { vb::SetBackColor(txtKidData(box), color); }

// Click focus leaves a control reachable by mouse but out of the Tab chain. It is used for the
// class-code and auto-numbered boxes when they fill themselves, and for "&Enter Name" unless Quick
// Entry is on.
void frmCLEdit::SetTabStop(QWidget *w, bool stop) { w->setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus); }

void frmCLEdit::SetStudentHelpTopics(int topic)
{
    // The help topic goes on the entry controls and on every student box.
    QList<QWidget *> controls = {chkQuick, chkHF, lstClassList, cmdNewKidAdd, cmdNewKidCancel, cmdCLEDelete};
    for (int i : txtKidData.Indexes())
        controls << txtKidData(i);
    for (QWidget *w : controls)
        w->setProperty("HelpContextID", topic);
}

void frmCLEdit::txtKidData_Change(int Index)
{
    // Recolouring on each change means a box refused earlier in red turns white as soon as it is
    // typed in, or yellow if it is required and has been emptied.
    ColourKidBox(Index, KidText(Index).isEmpty() && Required(Index) ? LightYellow : vb::vbWhite);
}

void frmCLEdit::CleanStudentField(int box)
{
    // Trims the text and proper-cases it with the box's letter style, the last name passing 1 as
    // the third argument; empty text skips the recasing but is still validated.
    QString text = vb::Trim(KidText(box));
    if (!text.isEmpty()) {
        ProperCaseName(text, NameLetterStyles[box], box == 1 ? 1 : 0);
        text = WorkText;
    }
    ValidateTextLine(text, 0, 0, QString(), 0);
    // ReplyCode from validation is saved across the write-back and restored, so callers see the
    // validation's answer.
    const int16_t reply = ReplyCode;
    // The box is rewritten only when cleaning changed its text.
    if (text != KidText(box))
        SetKidText(box, text);
    ReplyCode = reply;
}

void frmCLEdit::txtKidData_LostFocus(int Index)
{
    if (m_holdingFocus)
        return;
    QWidget *box = txtKidData(Index);
    CleanStudentField(Index);
    // A refusal keeps focus on the box; nothing is counted or stored.
    if (ReplyCode != 0) {
        HoldFocus(box);
        return;
    }
    const QString text = KidText(Index);
    if (ClassEditMode == 0) {
        // Typing a new student: nothing is stored before "&Enter Name".
        if (text != vb::TagOf(box)) {
            // Tags are empty after ClearStudentFields, so any text counts as one more edit. A
            // non-zero count blocks clicks on the class list and on the description boxes until
            // the student is entered or cleared.
            ++PendingNewStudentEdits;
            ColourKidBox(Index, vb::vbWhite);
        }
        return;
    }
    // Applying an edit.
    if (text == vb::TagOf(box))
        return;
    // An unchanged box returns above without storing anything. Only the required boxes refuse an
    // empty value; an optional box may be cleared.
    if (text.isEmpty() && Required(Index)) {
        vb::MsgBox(QStringLiteral("The [") + KidCaption(Index) + QStringLiteral("] field may NOT be left blank!") + LF +
                       LF + QStringLiteral("Please Re-Enter!"),
                   vb::vbCritical, QStringLiteral("EMPTY FIELD ERROR"));
        ColourKidBox(Index, vb::vbRed);
        HoldFocus(box);
        return;
    }
    // StoreStudentFields writes every box and the birth date of the selected student, not just
    // this box. The tag then takes the new text, so leaving again without a change does nothing.
    StoreStudentFields();
    vb::SetTag(box, text);
    ColourKidBox(Index, vb::vbWhite);
    // A changed name can move the student in class order, so the lists are refilled and the panel
    // title redrawn.
    if (Index == 1 || Index == 2) {
        FillClassLists();
        ShowStudentNameTitle();
    }
}

void frmCLEdit::optSex_LostFocus(int Index)
{
    (void)Index;
    // After BeginAddStudent, SelectedStudent is -1, so StoreStudentFields returns without storing;
    // only an edited student's gender is stored from here.
    if (!m_holdingFocus)
        StoreStudentFields();
}

// --- A new student ---------------------------------------------------------------------------

void frmCLEdit::BeginAddStudent()
{
    // The help topic depends on whether a new class is being set up.
    SetStudentHelpTopics(NewClassInProgress == 1 ? 520 : 60);
    // A new student starts with the misc box uncovered.
    pnlMiscHide->hide();
    MiscFieldHidden = 0;
    cmdShow->SetCaption(QStringLiteral("Hide"));
    cmdWizAddMore->setEnabled(false);
    cmdNewKidAdd->show();
    chkQuick->show();
    cmdNewKidCancel->show();
    cmdCLEDelete->hide();
    lblApply->hide();
    // Class button 1 and the wizard's next button need at least one active student.
    cmdClass(1)->setEnabled(ActiveStudentCount > 0);
    cmdWizNext3->setEnabled(ActiveStudentCount > 0);
    ClearStudentFields();
    // -1 keeps StoreStudentFields and ShowStudentNameTitle from touching a record until "&Enter
    // Name" gives the student one.
    SelectedStudent = -1;
    chkHF->setEnabled(true);
    // With Use Class Code checked, the home form is filled with the class code and taken out of
    // the Tab chain.
    if (chkHF->Value() == vb::vbChecked) {
        SetKidText(4, ClassCode);
        SetTabStop(txtKidData(4), false);
    } else {
        SetTabStop(txtKidData(4), true);
    }
    chkSNAutoInc->setEnabled(true);
    // With Auto Inc. checked, the student number is filled with the next number; if SNAutoInc
    // refused, InputLine is empty and so is the box.
    if (chkSNAutoInc->Value() == vb::vbChecked) {
        SNAutoInc();
        SetKidText(5, InputLine);
    }
    SetTabStop(cmdNewKidAdd, chkQuick->Value() == vb::vbChecked);
    // The title counts the student about to be entered: with 24 active students it names number
    // 25.
    p3dName->SetCaption(QStringLiteral("ADD NAME:") + vb::Str(ActiveStudentCount + 1));
    pnlClass(1)->show();
    pnlClass(1)->raise();
    LimitLights();
    // At 200 active students the panel is still shown and its lights set, and then the entry is
    // refused and the panel switches to edit mode.
    if (ActiveStudentCount >= 200) {
        RefuseAtClassLimit();
        return;
    }
    if (txtKidData(1)->isVisible())
        vb::SetFocus(txtKidData(1));
}

void frmCLEdit::RefuseAtClassLimit()
{
    // After the message, the first student in class order is selected for editing.
    vb::MsgBox(QStringLiteral("Sorry, you may not have more than ") + QString::number(200) +
                   QStringLiteral(" students in the class.") + LF + LF +
                   QStringLiteral("If possible delete some of the current names."),
               vb::vbCritical, QStringLiteral("CLASS LIMIT"));
    ClassEditMode = 1;
    SelectedStudent = StudentOrder[1];
    ShowEditMode();
}

void frmCLEdit::ClearStudentFields()
{
    for (int i : txtKidData.Indexes()) {
        SetKidText(i, QString());
        vb::SetTag(txtKidData(i), QString());
        // Required boxes turn yellow only in entry mode; an edited student's boxes are then
        // refilled by ShowStudentFields.
        ColourKidBox(i, ClassEditMode == 0 && Required(i) ? LightYellow : vb::vbWhite);
    }
    for (int k = 0; k <= 2; ++k) {
        // The year box keeps its text, so students entered one after another keep the year typed
        // last; its tag is still cleared.
        if (k != m_yearBox)
            txtDOB(k)->SetText(QString());
        vb::SetTag(txtDOB(k), QString());
    }
    lblKAge->SetCaption(QStringLiteral("n/a"));
    lblAvgAge->SetCaption(QStringLiteral("n/a"));
    // Resetting the pending-edit count lifts the block on the class list and the description
    // boxes.
    PendingNewStudentEdits = 0;
    imgMugShot->hide();
    picNoPic->hide();
    vb::DoEvents();
}

void frmCLEdit::CheckRequiredStudentFields()
{
    QString list;
    int first = 0;
    // Each empty required box turns red and is listed; ReplyCode is the index of the first one, or
    // 0 when all are filled. With the first name and student number empty, both go red, ReplyCode
    // is 2, and focus goes to the first name.
    for (int i : {1, 2, 4, 5}) {
        if (!vb::Trim(KidText(i)).isEmpty())
            continue;
        ColourKidBox(i, vb::vbRed);
        list += QStringLiteral("    ->  [") + KidCaption(i) + u']' + LF;
        if (first == 0)
            first = i;
    }
    // Filled boxes and optional boxes go white, clearing any red left by an earlier attempt.
    for (int i : txtKidData.Indexes()) {
        if (!Required(i) || !vb::Trim(KidText(i)).isEmpty())
            ColourKidBox(i, vb::vbWhite);
    }
    ReplyCode = int16_t(first);
    if (first == 0)
        return;
    vb::MsgBox(QStringLiteral("The following 'REQUIRED' fields are empty:") + LF + LF + list + LF + LF +
                   QStringLiteral("Please enter appropriate text."),
               vb::vbCritical, QStringLiteral("EMPTY FIELD ERROR"));
    vb::SetFocus(txtKidData(first));
    ReplyCode = int16_t(first);
}

void frmCLEdit::cmdNewKidAdd_Click()
{
    // The tables hold 300 records and the class 200 active students, whatever the buttons say.
    if (ActiveStudentCount >= 200) {
        RefuseAtClassLimit();
        return;
    }
    // StudentCount includes deleted records, so the tables can be full while fewer students are
    // active.
    if (StudentCount >= MaxStudents) {
        vb::MsgBox(QStringLiteral("Sorry, a class may not have more than ") + QString::number(MaxStudents) +
                       QStringLiteral(" names, including deleted ones."),
                   vb::vbCritical, QStringLiteral("CLASS LIMIT"));
        ClassEditMode = 1;
        SelectedStudent = StudentOrder[1];
        ShowEditMode();
        return;
    }
    CheckRequiredStudentFields();
    if (ReplyCode != 0)
        return;
    // The new record is StudentCount + 1; the count is raised before SelectedStudent points to it,
    // so StoreStudentFields accepts the index. The record becomes a member of every mark set.
    ++StudentCount;
    SelectedStudent = StudentCount;
    for (int set = 0; set <= MaxMarkSets; ++set)
        StudentMembership[set * StudentStride + SelectedStudent] = 1;
    StoreStudentFields();
    FillClassLists();
    // With the last record used, the panel switches to edit mode; otherwise the form clears for
    // the next student.
    if (StudentCount >= MaxStudents) {
        ClassEditMode = 1;
        ShowEditMode();
    } else {
        BeginAddStudent();
    }
    if (txtKidData(1)->isVisible())
        vb::SetFocus(txtKidData(1));
}

void frmCLEdit::cmdNewKidCancel_Click()
{
    // Clearing the form also clears the pending-edit count, so the class list can be used again;
    // the year stays.
    ClearStudentFields();
    vb::SetFocus(txtKidData(1));
}

void frmCLEdit::chkHF_Click()
{
    // Unchecking gives the Tab stop back but leaves the class code in the box.
    if (chkHF->Value() == vb::vbChecked) {
        SetKidText(4, ClassCode);
        SetTabStop(txtKidData(4), false);
    } else {
        SetTabStop(txtKidData(4), true);
    }
}

void frmCLEdit::chkQuick_Click() { SetTabStop(cmdNewKidAdd, chkQuick->Value() == vb::vbChecked); }

void frmCLEdit::chkSNAutoInc_Click()
{
    // Checking fills in the next student number and removes the Tab stop; unchecking keeps the
    // number in the box.
    if (chkSNAutoInc->Value() == vb::vbChecked) {
        SNAutoInc();
        SetKidText(5, InputLine);
        SetTabStop(txtKidData(5), false);
    } else {
        SetTabStop(txtKidData(5), true);
    }
}

void frmCLEdit::cmdShow_Click()
{
    // MiscFieldHidden records whether the cover is up; the button caption names what the next
    // click will do.
    if (MiscFieldHidden == 1) {
        pnlMiscHide->hide();
        txtKidData(MiscBox)->show();
        cmdShow->SetCaption(QStringLiteral("Hide"));
        MiscFieldHidden = 0;
    } else {
        pnlMiscHide->show();
        pnlMiscHide->raise();
        cmdShow->SetCaption(QStringLiteral("Show"));
        MiscFieldHidden = 1;
    }
}

// --- Editing a student -----------------------------------------------------------------------

void frmCLEdit::BeginEditStudent()
{
    // The entry controls are hidden and the two auto-fill boxes disabled; BeginAddStudent enables
    // them again.
    cmdNewKidAdd->hide();
    chkQuick->hide();
    cmdNewKidCancel->hide();
    chkSNAutoInc->setEnabled(false);
    chkHF->setEnabled(false);
    lblApply->show();
    cmdCLEDelete->show();
    ClearStudentFields();
    // Clearing first resets the tags and colours before the student's values are written.
    ShowStudentNameTitle();
    ShowStudentFields();
}

void frmCLEdit::ShowStudentNameTitle()
{
    const int s = SelectedStudent;
    // An index out of range, such as -1 while adding, gives an empty title.
    p3dName->SetCaption(s >= 1 && s <= MaxStudents ? StudentLastNames[s] + QStringLiteral(", ") + StudentFirstNames[s]
                                                   : QString());
}

void frmCLEdit::ShowStudentFields()
{
    const int s = SelectedStudent;
    if (s < 1 || s > MaxStudents)
        return;
    // Pointers indexed like the boxes; slot 3 stays null and is not read, because txtKidData has
    // no index 3.
    const QString *fields[13] = {nullptr,           &StudentLastNames[s], &StudentFirstNames[s], nullptr,
                                 &StudentHomeForms[s], &StudentNumbers[s], &StudentCodeNames[s],  &StudentPhones1[s],
                                 &StudentPhones2[s], &StudentMisc[s],     &StudentEmails[s],     &ParentEmails[s],
                                 &StudentPrograms[s]};
    for (int i : txtKidData.Indexes())
        SetKidText(i, *fields[i]);
    // Any gender other than "M" shows Female.
    optSex(StudentGenders[s] == QStringLiteral("M") ? 0 : 1)->SetValue(true);
    const QString &date = StudentBirthDates[s];
    // A stored date is eight characters, year then month then day; the month and day lose their
    // leading zero in the boxes, so "20090305" shows 2009, 3 and 5. Any other length leaves all
    // three boxes blank.
    if (date.size() == 8) {
        txtDOB(m_yearBox)->SetText(date.left(4));
        txtDOB(m_monthBox)->SetText(QString::number(int(vb::Val(date.mid(4, 2)))));
        txtDOB(m_dayBox)->SetText(QString::number(int(vb::Val(date.mid(6, 2)))));
    } else {
        for (int k = 0; k <= 2; ++k)
            txtDOB(k)->SetText(QString());
    }
    ShowAgeLines();
    // The tags are set after filling, so LostFocus treats only later edits as changes.
    for (int i : txtKidData.Indexes())
        vb::SetTag(txtKidData(i), KidText(i));
    for (int k = 0; k <= 2; ++k)
        vb::SetTag(txtDOB(k), txtDOB(k)->Text());
    ShowMugShot();
}

void frmCLEdit::StoreStudentFields()
{
    const int s = SelectedStudent;
    if (s < 1 || s > MaxStudents)
        return;
    QString *fields[13] = {nullptr,           &StudentLastNames[s], &StudentFirstNames[s], nullptr,
                           &StudentHomeForms[s], &StudentNumbers[s], &StudentCodeNames[s],  &StudentPhones1[s],
                           &StudentPhones2[s], &StudentMisc[s],     &StudentEmails[s],     &ParentEmails[s],
                           &StudentPrograms[s]};
    for (int i : txtKidData.Indexes())
        *fields[i] = vb::Trim(KidText(i));
    // Gender is "M" when Male is chosen and "F" otherwise.
    StudentGenders[s] = optSex(0)->Value() ? QStringLiteral("M") : QStringLiteral("F");
    const QString year = vb::Trim(txtDOB(m_yearBox)->Text());
    const QString month = vb::Trim(txtDOB(m_monthBox)->Text());
    const QString day = vb::Trim(txtDOB(m_dayBox)->Text());
    // Each check overwrites BirthDateValid, so it is read after each call and all three must pass.
    // Year 2009, month "3" and day "5" store "20090305".
    ValidateBirthYear(year);
    bool valid = BirthDateValid == 1;
    ValidateBirthMonth(year, month);
    valid = valid && BirthDateValid == 1;
    ValidateBirthDay(day);
    valid = valid && BirthDateValid == 1;
    if (valid) {
        StudentBirthDates[s] = year + vb::Format(vb::Val(month), QStringLiteral("00")) +
                               vb::Format(vb::Val(day), QStringLiteral("00"));
        // The age comes back through AgeReal, AgeYears and AgeMonths, and the class average is
        // recomputed.
        AgeFromBirthDate(StudentBirthDates[s]);
        StudentAgeValues[s] = AgeReal;
        StudentAgeYears[s] = AgeYears;
        StudentAgeMonths[s] = AgeMonths;
        ClassAverageAge(0);
        if (ClassEditMode == 1)
            ShowAgeLines();
    } else {
        // A date that fails any check, a blank or partly filled one included, clears the stored
        // date and age.
        StudentBirthDates[s].clear();
        StudentAgeValues[s] = 0;
        StudentAgeYears[s] = 0;
        StudentAgeMonths[s] = 0;
    }
    // The age lines and the gender count are redrawn only in edit mode.
    if (ClassEditMode == 1)
        ShowGenderCount();
    MarkClassChanged();
    // Storing clears the pending-edit count.
    PendingNewStudentEdits = 0;
}

// --- The class list --------------------------------------------------------------------------

void frmCLEdit::FillClassLists()
{
    // The active count comes from SetStudentCount once the class orders are rebuilt; the three
    // lists get the same lines, in StudentOrder order.
    BuildClassListOrders(0);
    ActiveStudentCount = SetStudentCount;
    cmdPrint->setEnabled(true);
    cmdSeatPlan->setEnabled(true);
    // m_filling makes lstClassList_MouseUp ignore releases until the refill ends.
    m_filling = true;
    lstClassList->Clear();
    lstTTClassList->Clear();
    lstEmail->Clear();
    for (int n = 1; n <= ActiveStudentCount; ++n) {
        const int s = StudentOrder[n];
        // Numbers below 10 get two spaces so the dots line up with two-digit ones: "  7. Last,
        // First" and "12. Last, First".
        const QString line = (n < 10 ? QStringLiteral("  ") : QString()) + QString::number(n) + QStringLiteral(". ") +
                             StudentLastNames[s] + QStringLiteral(", ") + StudentFirstNames[s];
        lstClassList->AddItem(line);
        lstTTClassList->AddItem(line);
        lstEmail->AddItem(line);
    }
    int found = -1;
    const int selected = SelectedStudent;
    if (selected >= 1 && selected <= MaxStudents) {
        // The earlier selection is found again by last and first name joined together; when two
        // students share a name, the later one in class order wins.
        const QString name = StudentLastNames[selected] + StudentFirstNames[selected];
        for (int n = 1; n <= ActiveStudentCount; ++n) {
            const int s = StudentOrder[n];
            if (StudentLastNames[s] + StudentFirstNames[s] == name)
                found = n - 1;
        }
    }
    // Clearing the e-mail list dropped its selections, so EmailList sets them again from the kind
    // boxes.
    EmailList();
    ShowGenderCount();
    if (found >= 0) {
        lstClassList->SetListIndex(found);
        lstTTClassList->SetListIndex(found);
    }
    m_filling = false;
}

void frmCLEdit::ShowGenderCount()
{
    int males = 0, females = 0;
    for (int n = 1; n <= ActiveStudentCount; ++n) {
        // Any gender other than "F", ignoring case, counts as male.
        if (vb::UCase(StudentGenders[StudentOrder[n]]) == QStringLiteral("F"))
            ++females;
        else
            ++males;
    }
    lblSex->SetCaption(QStringLiteral("Male: ") + QString::number(males) + QStringLiteral(" - Female: ") +
                       QString::number(females) + QStringLiteral("   (Total: ") + QString::number(ActiveStudentCount) +
                       u')');
    lblSex->show();
}

void frmCLEdit::lstClassList_MouseUp()
{
    if (m_filling)
        return;
    // A new student with edits not yet entered blocks choosing another student.
    if (ClassEditMode == 0 && PendingNewStudentEdits > 0) {
        vb::MsgBox(QStringLiteral("You must ADD or Cancel the new student you have just entered before editing any "
                                  "other data."),
                   vb::vbExclamation, QStringLiteral("SAVE NEW STUDENT DATA"));
        vb::SetFocus(cmdNewKidAdd);
        return;
    }
    const int index = lstClassList->ListIndex();
    // In mode 3, or on a release outside the rows, nothing changes.
    if (ClassEditMode == 3 || index < 0 || index >= ActiveStudentCount)
        return;
    // A click on a row switches to editing that student, and the timetable list follows the
    // selection.
    ClassEditMode = 1;
    SelectedStudent = StudentOrder[index + 1];
    if (index < lstTTClassList->ListCount())
        lstTTClassList->SetListIndex(index);
    ShowEditMode();
}

void frmCLEdit::lstClassList_KeyDown(int &KeyCode)
{
    // Delete acts only in edit mode with the delete button showing, and is swallowed either way.
    if (KeyCode == vb::vbKeyDelete) {
        KeyCode = 0;
        if (ClassEditMode == 1 && cmdCLEDelete->isVisible())
            cmdCLEDelete_Click();
        return;
    }
    if (KeyCode != vb::vbKeyUp && KeyCode != vb::vbKeyDown)
        return;
    // Arrow keys are swallowed and the selection is moved here, one row up or down, so the editor
    // loads the next student; past the first or last row nothing happens.
    const int step = KeyCode == vb::vbKeyUp ? -1 : 1;
    KeyCode = 0;
    const int index = lstClassList->ListIndex() + step;
    if (index < 0 || index >= lstClassList->ListCount() || index >= ActiveStudentCount)
        return;
    // m_filling is raised around the programmatic selection, the same guard used during a refill.
    m_filling = true;
    lstClassList->SetListIndex(index);
    if (index < lstTTClassList->ListCount())
        lstTTClassList->SetListIndex(index);
    m_filling = false;
    SelectedStudent = StudentOrder[index + 1];
    ShowEditMode();
}

} // namespace QZ07_98
