#include "fixture.h"
#include "windows.h"

#include "platform/controls.h"
#include "platform/dragdrop.h"
#include "platform/forms.h"
#include "platform/menus.h"
#include "platform/msgbox.h"
#include "platform/vberror.h"

#include <gtest/gtest-spi.h>
#include <QApplication>
#include <QScreen>
#include <QWindow>
#include <QAction>
#include <QElapsedTimer>
#include <QTimer>
#include <QTest>
#include <memory>

using namespace vb;

namespace {

// A window that counts its life-cycle events.
class frmProbe : public Form {
public:
    frmProbe() : Form(QStringLiteral("frmProbe"))
    {
        SetFixedSizeTwips(6000, 4500);
        cmdClose = new CommandButton(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
        Move(cmdClose, 120, 3600, 1200, 375);
        txtA = new TextBox(this, QStringLiteral("txtA"));
        Move(txtA, 120, 120, 2000, 300);
        txtB = new TextBox(this, QStringLiteral("txtB"));
        Move(txtB, 120, 600, 2000, 300);
        QObject::connect(cmdClose, &CommandButton::Click, this, [this] { Unload(this); });
    }
    int loads = 0, activations = 0, unloads = 0, resizes = 0;
    int cancelUnload = 0;
    std::function<void()> onActivate;
    CommandButton *cmdClose;
    TextBox *txtA, *txtB;

protected:
    void Form_Load() override { ++loads; }
    void Form_Activate() override
    {
        ++activations;
        if (onActivate)
            onActivate();
    }
    void Form_Resize() override { ++resizes; }
    void Form_Unload(int &Cancel) override
    {
        ++unloads;
        Cancel = cancelUnload;
    }
};

class frmChild : public Form {
public:
    frmChild() : Form(QStringLiteral("frmChild")) { SetFixedSizeTwips(3000, 2000); }
    int activations = 0;

protected:
    void Form_Activate() override { ++activations; }
};

// A window that places itself before it is shown.
class frmPlaced : public Form {
public:
    frmPlaced() : Form(QStringLiteral("frmPlaced"))
    {
        SetFixedSizeTwips(3000, 2000);
        move(20, 30);
    }
};

// A window that places itself at the foot of the screen's free area before its first showing,
// as the transfer screen does.
class frmAtTheFoot : public Form {
public:
    frmAtTheFoot() : Form(QStringLiteral("frmAtTheFoot"))
    {
        SetFixedSizeTwips(6000, 3000);
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        move(area.left() + 10, area.bottom() + 1 - height());
    }
};

// A window whose focus handler reads a member, as the entry windows' handlers do. Its members
// are gone once its own destructor has run, while Qt still deletes its boxes after that.
class frmFocusProbe : public Form {
public:
    frmFocusProbe() : Form(QStringLiteral("frmFocusProbe"))
    {
        SetFixedSizeTwips(4000, 2000);
        txtA = new TextBox(this, QStringLiteral("txtA"));
        Move(txtA, 120, 120, 2000, 300);
        txtB = new TextBox(this, QStringLiteral("txtB"));
        Move(txtB, 120, 600, 2000, 300);
        QObject::connect(On(txtA), &ControlEvents::LostFocus, this, [this] {
            if (bodyGone)
                ++lostAfterDestruction;
            else
                stored = txtA->Text();
        });
    }
    ~frmFocusProbe() override { bodyGone = true; }
    TextBox *txtA, *txtB;
    QString stored;
    static inline bool bodyGone = false;
    static inline int lostAfterDestruction = 0;
};

// A dialog with a Cancel button and a pop-up panel that has its own; each counts its presses.
class frmCancelProbe : public Form {
public:
    frmCancelProbe() : Form(QStringLiteral("frmCancelProbe"))
    {
        SetFixedSizeTwips(6000, 4500);
        txtA = new TextBox(this, QStringLiteral("txtA"));
        Move(txtA, 120, 120, 2000, 300);
        cmdCancel = new CommandButton(this, QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"));
        Move(cmdCancel, 120, 3600, 1200, 375);
        pnlPopUp = new Panel3D(this, QStringLiteral("pnlPopUp"));
        Move(pnlPopUp, 2400, 120, 3000, 2000);
        txtInPanel = new TextBox(pnlPopUp, QStringLiteral("txtInPanel"));
        Move(txtInPanel, 120, 120, 2000, 300);
        cmdPanelCancel = new CommandButton(pnlPopUp, QStringLiteral("cmdPanelCancel"), QStringLiteral("Cance&l"));
        Move(cmdPanelCancel, 120, 1200, 1200, 375);
        pnlPopUp->hide();
        QObject::connect(cmdCancel, &CommandButton::Click, this, [this] { ++cancels; });
        QObject::connect(cmdPanelCancel, &CommandButton::Click, this, [this] {
            ++panelCancels;
            pnlPopUp->hide();
        });
    }
    TextBox *txtA, *txtInPanel;
    CommandButton *cmdCancel, *cmdPanelCancel;
    Panel3D *pnlPopUp;
    int cancels = 0, panelCancels = 0;
};

// A window whose way out is Back.
class frmBackProbe : public Form {
public:
    frmBackProbe() : Form(QStringLiteral("frmBackProbe"))
    {
        SetFixedSizeTwips(4000, 2000);
        txtA = new TextBox(this, QStringLiteral("txtA"));
        Move(txtA, 120, 120, 2000, 300);
        cmdBack = new CommandButton(this, QStringLiteral("cmdBack"), QStringLiteral("< &Back"));
        Move(cmdBack, 120, 1200, 1200, 375);
        QObject::connect(cmdBack, &CommandButton::Click, this, [this] { ++backs; });
    }
    TextBox *txtA;
    CommandButton *cmdBack;
    int backs = 0;
};

class FormsTest : public TessolinTest {};

} // namespace

TEST_F(FormsTest, LoadShowHideUnloadFollowThePlatformLifeCycle)
{
    EXPECT_EQ(LoadedForm<frmProbe>(), nullptr);
    frmProbe &f = FormOf<frmProbe>();
    EXPECT_EQ(f.loads, 1);
    EXPECT_EQ(&FormOf<frmProbe>(), &f) << "a loaded window is used again, not loaded twice";
    EXPECT_EQ(f.activations, 0) << "loading alone does not activate";
    EXPECT_FALSE(f.isVisible());

    f.Show();
    ui::Settle();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.activations, 1);
    EXPECT_EQ(Form::ActiveForm(), &f);
    f.Show();
    ui::Settle();
    EXPECT_EQ(f.activations, 1) << "showing the active window again does not activate it again";

    f.Hide();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(LoadedForm<frmProbe>(), &f) << "a hidden window stays loaded";
    f.Show();
    ui::Settle();
    EXPECT_EQ(f.activations, 2);
    EXPECT_EQ(f.loads, 1);

    EXPECT_EQ(FindForm(QStringLiteral("frmProbe")), &f);
    EXPECT_TRUE(Unload(&f));
    EXPECT_EQ(LoadedForm<frmProbe>(), nullptr);
    EXPECT_EQ(FindForm(QStringLiteral("frmProbe")), nullptr);
    ui::Settle();
    frmProbe &again = FormOf<frmProbe>();
    EXPECT_EQ(again.loads, 1) << "the next use loads a fresh window";
    EXPECT_EQ(again.activations, 0);
    EXPECT_TRUE(UnloadByName(QStringLiteral("frmProbe")));
    EXPECT_TRUE(UnloadByName(QStringLiteral("frmNotLoaded"))) << "unloading a window not loaded does nothing";
}

TEST_F(FormsTest, UnloadCanBeCancelledAndAWindowMayUnloadItselfFromItsHandler)
{
    frmProbe &f = ui::Open<frmProbe>();
    f.cancelUnload = 1;
    EXPECT_FALSE(Unload(&f));
    EXPECT_EQ(LoadedForm<frmProbe>(), &f);
    f.cancelUnload = 0;
    f.close(); // the window frame's close button unloads
    EXPECT_EQ(LoadedForm<frmProbe>(), nullptr);

    frmProbe &g = ui::Open<frmProbe>();
    QPointer<frmProbe> guard(&g);
    ui::Click(&g, QStringLiteral("cmdClose"));
    EXPECT_EQ(LoadedForm<frmProbe>(), nullptr);
    EXPECT_TRUE(guard.isNull()) << "the unloaded window is deleted once its handler has returned";
}

TEST_F(FormsTest, ModalShowReturnsWhenTheWindowHidesAndTheOpenerIsActivatedAgain)
{
    frmProbe &opener = ui::Open<frmProbe>();
    EXPECT_EQ(opener.activations, 1);
    int childActivationsSeen = -1;
    ui::WhenShown(QStringLiteral("frmChild"), [&](Form &child) {
        EXPECT_TRUE(child.IsModal());
        ui::Settle();
        childActivationsSeen = static_cast<frmChild &>(child).activations;
        child.Hide();
    });
    FormOf<frmChild>().Show(vbModal);
    // Reached only after the child hid.
    EXPECT_EQ(childActivationsSeen, 1);
    EXPECT_FALSE(FormOf<frmChild>().isVisible());
    ui::Settle();
    EXPECT_EQ(opener.activations, 2) << "the opener's activation runs again when the modal window returns";

    // A window shown modally that shows its opener as its last step activates the opener once.
    ui::WhenShown(QStringLiteral("frmChild"), [&](Form &child) {
        child.Hide();
        opener.Show();
    });
    FormOf<frmChild>().Show(vbModal);
    ui::Settle();
    EXPECT_EQ(opener.activations, 3);

    // Showing a visible window modally is the platform's error 400.
    frmChild &child = FormOf<frmChild>();
    child.Show();
    try {
        child.Show(vbModal);
        ADD_FAILURE() << "no error";
    } catch (const VbError &e) {
        EXPECT_EQ(e.number(), 400);
    }
}

// A modal window that no scripted action closes ends its test with a failure instead of a hang.
TEST_F(FormsTest, AModalWindowLeftOpenFailsTheTestAndIsUnloaded)
{
    ui::Open<frmProbe>();
    EXPECT_NONFATAL_FAILURE(FormOf<frmChild>().Show(vbModal), "Unexpected modal window frmChild");
    EXPECT_EQ(LoadedForm<frmChild>(), nullptr);

    ui::SetModalIdleLimit(50);
    ui::WhenShown(QStringLiteral("frmChild"), [](Form &child) { ui::Click(&child); });
    EXPECT_NONFATAL_FAILURE(FormOf<frmChild>().Show(vbModal), "frmChild is still open after its scripted action");
    EXPECT_EQ(LoadedForm<frmChild>(), nullptr);
}

// A window still at work after its scripted action is not a window left open: only the time its
// modal loop waits with nothing to do counts toward the limit, so a slow or busy machine fails no
// test, while a window left idle still fails.
TEST_F(FormsTest, OnlyTheTimeAModalLoopWaitsIdleCountsTowardItsLimit)
{
    ui::Open<frmProbe>();
    ui::SetModalIdleLimit(1000);

    // Busy: a timer's handler works in slices for three times the limit, then closes the window.
    ui::WhenShown(QStringLiteral("frmChild"), [](Form &child) {
        auto *work = new QTimer(&child);
        auto started = std::make_shared<QElapsedTimer>();
        started->start();
        QObject::connect(work, &QTimer::timeout, &child, [&child, work, started] {
            if (started->elapsed() >= 3000) {
                work->stop();
                child.Hide();
                return;
            }
            QElapsedTimer slice;
            slice.start();
            while (slice.elapsed() < 50) {
            }
        });
        work->start(0);
    });
    FormOf<frmChild>().Show(vbModal);
    EXPECT_NE(LoadedForm<frmChild>(), nullptr) << "the busy window was unloaded as left open";
    EXPECT_FALSE(FormOf<frmChild>().isVisible());
    Unload<frmChild>();

    // Idle: nothing closes the window, and its loop has nothing to do.
    ui::WhenShown(QStringLiteral("frmChild"), [](Form &) {});
    EXPECT_NONFATAL_FAILURE(FormOf<frmChild>().Show(vbModal), "frmChild is still open after its scripted action");
    EXPECT_EQ(LoadedForm<frmChild>(), nullptr);
}

TEST_F(FormsTest, ActivationMayUnloadTheWindowThatJustClosed)
{
    // The hub pattern: a window hides, shows the main window as its last step, and the main
    // window's activation unloads it while its handler is still running.
    frmProbe &main = ui::Open<frmProbe>();
    main.onActivate = [] { Unload<frmChild>(); };
    ui::WhenShown(QStringLiteral("frmChild"), [&](Form &child) {
        child.Hide();
        main.Show();
    });
    FormOf<frmChild>().Show(vbModal);
    ui::Settle();
    EXPECT_EQ(LoadedForm<frmChild>(), nullptr);
    EXPECT_EQ(main.activations, 2);
}

TEST_F(FormsTest, TwipsPlacePixelsAndMousePointerIsKept)
{
    frmProbe &f = ui::Open<frmProbe>();
    EXPECT_EQ(f.width(), 400);
    EXPECT_EQ(f.height(), 300);
    EXPECT_EQ(f.txtB->geometry(), QRect(8, 40, 133, 20));
    EXPECT_EQ(TopOf(f.txtB), 600);
    EXPECT_EQ(WidthOf(f.txtB), 1995) << "twips read back are whole pixels";
    SetTop(f.txtB, 1260);
    EXPECT_EQ(f.txtB->y(), 84);

    f.SetMousePointer(vbHourglass);
    EXPECT_EQ(f.MousePointer(), vbHourglass);
    EXPECT_EQ(f.cursor().shape(), Qt::WaitCursor);
    QPixmap icon(16, 16);
    icon.fill(Qt::red);
    SetMouseIcon(f.cmdClose, icon);
    SetMousePointer(f.cmdClose, vbCustom);
    EXPECT_EQ(MousePointerOf(f.cmdClose), vbCustom);
    EXPECT_EQ(f.cmdClose->cursor().shape(), Qt::BitmapCursor);
    f.SetMousePointer(vbDefault);
    EXPECT_EQ(f.MousePointer(), vbDefault);

    SetScreenMousePointer(vbHourglass);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    SetScreenMousePointer(vbDefault);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(FormsTest, KeysReachHandlersWhichMayChangeOrSwallowThemAndEnterMovesOn)
{
    frmProbe &f = ui::Open<frmProbe>();
    QStringList seen;
    QObject::connect(On(f.txtA), &ControlEvents::KeyPress, [&](int &KeyAscii) {
        seen << QString::number(KeyAscii);
        if (KeyAscii == ',')
            KeyAscii = '.'; // a comma typed becomes a point
        else if (KeyAscii == '"')
            KeyAscii = 0; // refused
    });
    int lost = 0;
    QObject::connect(On(f.txtA), &ControlEvents::LostFocus, [&] { ++lost; });
    EnterMovesToNextField(f.txtA);
    ui::Type(f.txtA, QStringLiteral("12,5\"x"));
    EXPECT_EQ(f.txtA->Text(), QStringLiteral("12.5x"));
    EXPECT_EQ(seen.size(), 6);
    ui::Key(f.txtA, Qt::Key_Return);
    EXPECT_EQ(seen.last(), QStringLiteral("13")) << "KeyPress sees Enter before it moves the focus";
    EXPECT_TRUE(f.txtB->hasFocus());
    EXPECT_EQ(lost, 1);

    // SendKeys "{TAB}" moves on like the key.
    ui::Enter(f.txtA);
    SendKeys(QStringLiteral("{TAB}"));
    EXPECT_TRUE(f.txtB->hasFocus());
}

TEST_F(FormsTest, ValuesSetFromCodeFireClickAsOnThePlatform)
{
    frmProbe &f = ui::Open<frmProbe>();
    auto *chk = new CheckBox(&f, QStringLiteral("chkA"), QStringLiteral("A"));
    int checkClicks = 0;
    QObject::connect(chk, &CheckBox::Click, [&] { ++checkClicks; });
    chk->SetValue(vbChecked);
    chk->SetValue(vbChecked);
    EXPECT_EQ(checkClicks, 1) << "Click fires when the value changes";
    EXPECT_EQ(chk->Value(), vbChecked);
    chk->SetValue(vbGrayed);
    EXPECT_EQ(chk->Value(), vbGrayed);

    // A control array of option buttons in one frame: one chosen at a time.
    auto *fra = new Frame3D(&f, QStringLiteral("fraMode"), QStringLiteral("Mode"));
    Move(fra, 2400, 120, 3000, 1500);
    ControlArray<Option3D> optMode(QStringLiteral("optEVMode"));
    QList<int> clicked;
    for (int i = 0; i <= 2; ++i) {
        auto *o = optMode.Add(i, new Option3D(fra, QString(), QStringLiteral("Mode %1").arg(i)));
        Move(o, 120, 240 + i * 360, 2000, 300);
        QObject::connect(o, &OptionButton::Click, [&clicked, o] { clicked << IndexOf(o); });
    }
    fra->show();
    ui::Settle();
    EXPECT_EQ(optMode(1)->objectName(), QStringLiteral("optEVMode(1)"));
    EXPECT_EQ(optMode.UBound(), 2);
    optMode(2)->SetValue(true);
    ui::Click(optMode(0));
    EXPECT_EQ(clicked, QList<int>({2, 0}));
    EXPECT_TRUE(optMode(0)->Value());
    EXPECT_FALSE(optMode(2)->Value());

    auto *lst = new ListBox(&f, QStringLiteral("lstA"));
    lst->SetSorted(true);
    int listClicks = 0;
    QObject::connect(lst, &ListBox::Click, [&] { ++listClicks; });
    for (const char *name : {"Pear", "apple", "Fig"}) {
        lst->AddItem(QString::fromLatin1(name));
        lst->SetItemData(lst->NewIndex(), int(strlen(name)));
    }
    EXPECT_EQ(lst->List(0), QStringLiteral("apple"));
    EXPECT_EQ(lst->List(2), QStringLiteral("Pear"));
    EXPECT_EQ(lst->ItemData(1), 3);
    EXPECT_EQ(lst->ListIndex(), -1) << "adding items chooses none";
    EXPECT_EQ(listClicks, 0);
    lst->SetListIndex(2);
    EXPECT_EQ(listClicks, 1);
    EXPECT_EQ(lst->Text(), QStringLiteral("Pear"));
    EXPECT_THROW(lst->SetListIndex(3), VbError);

    auto *cbo = new ComboBox(&f, QStringLiteral("cboA"), 2);
    int comboClicks = 0;
    QObject::connect(cbo, &ComboBox::Click, [&] { ++comboClicks; });
    cbo->AddItem(QStringLiteral("One"));
    cbo->AddItem(QStringLiteral("Two"));
    EXPECT_EQ(cbo->ListIndex(), -1);
    cbo->SetListIndex(1);
    EXPECT_EQ(comboClicks, 1);
    EXPECT_EQ(cbo->Text(), QStringLiteral("Two"));

    auto *txt = new TextBox(&f, QStringLiteral("txtC"));
    int changes = 0;
    QObject::connect(txt, &TextBox::Change, [&] { ++changes; });
    txt->SetText(QStringLiteral("abc"));
    EXPECT_EQ(changes, 1);
}

TEST_F(FormsTest, TimerFiresOnlyWhileEnabled)
{
    frmProbe &f = ui::Open<frmProbe>();
    auto *t = new TimerControl(&f, QStringLiteral("Timer1"), 20);
    int fired = 0;
    QObject::connect(t, &TimerControl::Timer, [&] { ++fired; });
    EXPECT_TRUE(t->IsRunning());
    QTRY_VERIFY_WITH_TIMEOUT(fired > 0, 2000);
    t->SetEnabled(false);
    const int before = fired;
    QTest::qWait(60);
    EXPECT_EQ(fired, before);
    t->SetEnabled(true);
    t->SetInterval(0);
    EXPECT_FALSE(t->IsRunning()) << "interval 0 stops the timer";
}

TEST_F(FormsTest, DragAndDropDeliversSourceAndPointInTheTarget)
{
    frmProbe &f = ui::Open<frmProbe>();
    auto *pnlTarget = new Panel3D(&f, QStringLiteral("pnlTarget"), QStringLiteral("Drop here"));
    Move(pnlTarget, 3000, 1500, 2400, 1500);
    auto *lblInside = new Label(pnlTarget, QStringLiteral("lblInside"), QStringLiteral("inside"));
    Move(lblInside, 300, 300, 900, 300);
    auto *lblName = new Label(&f, QStringLiteral("lblName"), QStringLiteral("Ann"));
    Move(lblName, 120, 1500, 1200, 300);
    pnlTarget->show();
    lblName->show();
    ui::Settle();

    QWidget *source = nullptr;
    float dropX = -1, dropY = -1;
    QObject::connect(On(pnlTarget), &ControlEvents::DragDrop, [&](QWidget *Source, float X, float Y) {
        source = Source;
        dropX = X;
        dropY = Y;
    });
    QPixmap icon(16, 16);
    icon.fill(Qt::blue);
    SetDragIcon(lblName, icon);
    QObject::connect(On(lblName), &ControlEvents::MouseDown, [&](int, int, float, float) { Drag(lblName); });

    // A drop in code: on the panel's label, which has no handler, so the panel takes it at the
    // point in its own twips.
    Drag(lblName);
    EXPECT_TRUE(Dragging());
    EXPECT_EQ(DragSource(), lblName);
    On(pnlTarget); // the panel has handlers
    DropAt(lblInside, 150, 150);
    EXPECT_FALSE(Dragging());
    EXPECT_EQ(source, lblName);
    EXPECT_FLOAT_EQ(dropX, 450);
    EXPECT_FLOAT_EQ(dropY, 450);

    // With the mouse: press on the name starts the drag, release over the panel drops.
    source = nullptr;
    QTest::mousePress(lblName, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_TRUE(Dragging());
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::BitmapCursor) << "the drag icon is the pointer";
    QCursor::setPos(pnlTarget->mapToGlobal(QPoint(60, 30)));
    QTest::mouseRelease(pnlTarget, Qt::LeftButton, Qt::NoModifier, QPoint(60, 30));
    EXPECT_FALSE(Dragging());
    EXPECT_EQ(source, lblName);
    EXPECT_FLOAT_EQ(dropX, 900);
    EXPECT_FLOAT_EQ(dropY, 450);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // A cancelled drag drops nothing.
    source = nullptr;
    Drag(lblName);
    Drag(lblName, vbDragCancel);
    DropAt(pnlTarget, 10, 10);
    EXPECT_EQ(source, nullptr);
}

TEST_F(FormsTest, TextBoxesListsWithCheckBoxesAndRenderingToPng)
{
    frmProbe &f = ui::Open<frmProbe>();
    f.txtA->SetText(QStringLiteral("Grade 7A"));
    f.txtA->SetSelStart(6);
    f.txtA->SetSelLength(2);
    EXPECT_EQ(f.txtA->SelText(), QStringLiteral("7A"));
    f.txtA->SetSelText(QStringLiteral("8B"));
    EXPECT_EQ(f.txtA->Text(), QStringLiteral("Grade 8B"));

    auto *txtNote = new SpellText(&f, QStringLiteral("txtNote"));
    Move(txtNote, 120, 1200, 4000, 1200);
    txtNote->show();
    int changes = 0, dbl = 0;
    QObject::connect(txtNote, &SpellText::Change, [&] { ++changes; });
    QObject::connect(txtNote, &SpellText::DblClick, [&] { ++dbl; });
    txtNote->SetText(QStringLiteral("First line\r\nSecond line"));
    EXPECT_EQ(txtNote->Text(), QStringLiteral("First line\nSecond line"));
    EXPECT_EQ(changes, 1);
    txtNote->SetSelStart(6);
    txtNote->SetSelLength(4);
    EXPECT_EQ(txtNote->SelText(), QStringLiteral("line"));
    txtNote->SetSpellDictionaryPath(QStringLiteral("/data/custom.dic"));
    EXPECT_EQ(txtNote->SpellDictionaryPath(), QStringLiteral("/data/custom.dic"));
    ui::DblClick(txtNote);
    EXPECT_EQ(dbl, 1);

    // A list with a check box per row: Selected is the check, ItemCheck reports the row.
    auto *lstEmail = new ListBox(&f, QStringLiteral("lstEmail"), 1);
    Move(lstEmail, 4300, 120, 1500, 1500);
    lstEmail->show();
    for (const char *n : {"Adams", "Baker", "Chan"})
        lstEmail->AddItem(QString::fromLatin1(n));
    QList<int> checked;
    QObject::connect(lstEmail, &ListBox::ItemCheck, [&](int Item) { checked << Item; });
    lstEmail->SetSelected(1, true);
    EXPECT_TRUE(lstEmail->Selected(1));
    EXPECT_FALSE(lstEmail->Selected(0));
    EXPECT_EQ(lstEmail->SelCount(), 1);
    EXPECT_EQ(checked, QList<int>({1}));

    const QString png = dataPath(QStringLiteral("probe.png"));
    ASSERT_TRUE(ui::SavePng(&f, png));
    QImage shot(png);
    EXPECT_EQ(shot.size(), f.size());
}

namespace {
class frmWithMenus : public Form {
public:
    frmWithMenus() : Form(QStringLiteral("frmWithMenus"))
    {
        SetFixedSizeTwips(6000, 4500);
        menus = new MenuBar(this);
        menus->Add(QString(), QStringLiteral("mnuFile"), QStringLiteral("&File"));
        menus->Add(QStringLiteral("mnuFile"), QStringLiteral("mnuOpen"), QStringLiteral("&Open"), QStringLiteral("Ctrl+O"));
        menus->Add(QStringLiteral("mnuFile"), QStringLiteral("mnuSep1"), QStringLiteral("-"));
        menus->Add(QStringLiteral("mnuFile"), QStringLiteral("mnuRecent"), QStringLiteral("&Recent"));
        menus->Add(QStringLiteral("mnuRecent"), QStringLiteral("mnuPrgCode(1)"), QStringLiteral("7A"));
        menus->Add(QString(), QStringLiteral("mnuHelp"), QStringLiteral("&Help"));
        menus->Add(QStringLiteral("mnuHelp"), QStringLiteral("mnuAbout"), QStringLiteral("&About"));
        lblTop = new Label(menus->Client(), QStringLiteral("lblTop"), QStringLiteral("top"));
        Move(lblTop, 0, 0, 1500, 300);
    }
    MenuBar *menus;
    Label *lblTop;
};
} // namespace

TEST_F(FormsTest, MenusAreFoundByNameAndOnlyUsableItemsCanBeChosen)
{
    frmWithMenus &f = ui::Open<frmWithMenus>();
    QStringList chosen;
    for (const char *name : {"mnuOpen", "mnuPrgCode(1)", "mnuAbout"}) {
        QAction *a = f.menus->Item(QString::fromLatin1(name));
        ASSERT_NE(a, nullptr) << name;
        QObject::connect(a, &QAction::triggered, [&chosen, name] { chosen << QString::fromLatin1(name); });
    }
    ui::ClickMenu(&f, QStringLiteral("mnuOpen"));
    ui::ClickMenu(&f, QStringLiteral("mnuPrgCode(1)"));
    EXPECT_EQ(chosen, QStringList({"mnuOpen", "mnuPrgCode(1)"}));
    EXPECT_EQ(f.menus->ItemsOf(QStringLiteral("mnuFile")), QStringList({"mnuOpen", "mnuSep1", "mnuRecent"}));
    EXPECT_EQ(f.menus->Item(QStringLiteral("mnuOpen"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    EXPECT_GT(f.lblTop->mapTo(&f, QPoint(0, 0)).y(), 0) << "controls sit below the menu bar";

    f.menus->Item(QStringLiteral("mnuHelp"))->setEnabled(false);
    EXPECT_FALSE(MenuItemUsable(f.menus->Item(QStringLiteral("mnuAbout")))) << "a disabled menu disables its items";
    f.menus->Item(QStringLiteral("mnuHelp"))->setEnabled(true);
    f.menus->Item(QStringLiteral("mnuRecent"))->setVisible(false);
    EXPECT_FALSE(MenuItemUsable(f.menus->Item(QStringLiteral("mnuPrgCode(1)"))));
    EXPECT_TRUE(MenuItemUsable(f.menus->Item(QStringLiteral("mnuAbout"))));
}

// The error is reported by the handler's caller in the platform layer and never passes through
// the window system's own code, which would leak the event's data (the sanitizer build sees it).
TEST_F(FormsTest, AnErrorThatReachesAnEventHandlerIsReportedAndTheProgramGoesOn)
{
    frmProbe &f = ui::Open<frmProbe>();
    QObject::connect(f.cmdClose, &CommandButton::Click, [] { Raise(errFileNotFound); });
    QObject::connect(f.txtA, &TextBox::Change, [] { Raise(errOverflow); });
    f.cancelUnload = 1; // the button's own handler unloads; keep the window for the second click
    answerBoxes({vbOK, vbOK, vbOK});
    ui::Click(f.cmdClose);
    ui::Click(f.cmdClose);
    ui::Type(f.txtA, QStringLiteral("x"));
    ASSERT_EQ(shownBoxTitles().size(), 3);
    EXPECT_EQ(shownBoxTitles()[0], QStringLiteral("UNEXPECTED ERROR"));
    EXPECT_TRUE(shownBoxTexts()[0].contains(QStringLiteral("File not found - Code: 53")));
    EXPECT_TRUE(shownBoxTexts()[0].contains(QStringLiteral("cannot be completed")));
    EXPECT_TRUE(shownBoxTexts()[2].contains(QStringLiteral("Overflow - Code: 6")));
    EXPECT_EQ(LoadedForm<frmProbe>(), &f);

    // Program code that sets a property reaches the handler as a call would: its error comes
    // back to that code, unreported, and the control keeps working.
    try {
        f.txtA->SetText(QStringLiteral("set by code"));
        ADD_FAILURE() << "the handler's error did not reach the caller";
    } catch (const VbError &e) {
        EXPECT_EQ(e.number(), errOverflow);
    }
    EXPECT_EQ(shownBoxTitles().size(), 3);
    EXPECT_EQ(f.txtA->text(), QStringLiteral("set by code"));
}

TEST_F(FormsTest, WindowsOpenCentredOnTheMainWindowThatOwnsThemAndWhollyOnTheScreen)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Centred to within the window frame, whose size is known only once the window is shown.
    auto near = [](QPoint a, QPoint b) { return (a - b).manhattanLength() <= 8; };
    // Without a main window a window opens in the middle of the screen.
    frmChild &alone = FormOf<frmChild>();
    alone.Show();
    ui::Settle();
    EXPECT_TRUE(near(alone.frameGeometry().center(), screen.center()));
    Unload(&alone);
    ui::Settle();

    frmProbe &main = FormOf<frmProbe>();
    Form::SetMainForm(&main);
    main.move(100, 80);
    main.Show();
    ui::Settle();
    EXPECT_EQ(main.pos(), QPoint(100, 80)) << "the main window placed itself";

    frmChild &child = FormOf<frmChild>();
    child.Show();
    ui::Settle();
    EXPECT_TRUE(near(child.frameGeometry().center(), main.frameGeometry().center()));
    ASSERT_NE(child.windowHandle(), nullptr);
    EXPECT_EQ(child.windowHandle()->transientParent(), main.windowHandle());
    // Shown again, it stays where it was left.
    child.Hide();
    child.move(child.pos() + QPoint(7, 5));
    const QPoint left = child.pos();
    child.Show();
    ui::Settle();
    EXPECT_EQ(child.pos(), left);

    // A window that placed itself keeps its place, and is owned all the same; one left beyond
    // the screen's edge comes back wholly onto it.
    frmPlaced &placed = FormOf<frmPlaced>();
    ui::WhenShown(QStringLiteral("frmPlaced"), [&](Form &w) {
        EXPECT_EQ(w.pos(), QPoint(20, 30));
        EXPECT_EQ(w.windowHandle()->transientParent(), main.windowHandle());
        w.Hide();
    });
    placed.Show(vbModal);
    placed.move(screen.right() - 10, screen.bottom() - 10);
    placed.Show();
    ui::Settle();
    EXPECT_TRUE(screen.contains(placed.frameGeometry())) << placed.frameGeometry().x() << "," << placed.frameGeometry().y();
    // At its first showing too, when its frame is not known yet: the frame the window system
    // adds keeps within the screen's free area.
    frmAtTheFoot &foot = FormOf<frmAtTheFoot>();
    foot.Show();
    ui::Settle();
    EXPECT_TRUE(screen.contains(foot.frameGeometry()))
        << foot.frameGeometry().bottom() << " below " << screen.bottom();
    Form::SetMainForm(nullptr);
}

// A window that goes away with the focus in one of its boxes: the box's focus-loss handler does
// not run on the window being destroyed. The window system may also hand the focus to a window
// that was hidden at once after it was shown (a modal window closed by its first handler).
TEST_F(FormsTest, FocusHandlersDoNotRunOnAWindowThatIsGoingAway)
{
    for (bool hiddenAtOnce : {false, true}) {
        SCOPED_TRACE(hiddenAtOnce ? "hidden as soon as shown" : "unloaded while in use");
        frmFocusProbe::bodyGone = false;
        frmFocusProbe::lostAfterDestruction = 0;
        frmFocusProbe &f = FormOf<frmFocusProbe>();
        f.Show();
        if (hiddenAtOnce) {
            f.Hide();
            ui::Settle();
        } else {
            ui::Settle();
            ui::Enter(f.txtA);
            ui::Type(f.txtA, QStringLiteral("85"));
            ui::Enter(f.txtB);
            EXPECT_EQ(f.stored, QStringLiteral("85")) << "the handler runs while the window is in use";
            ui::Enter(f.txtA);
        }
        ASSERT_TRUE(f.txtA->hasFocus());
        EXPECT_TRUE(Unload(&f));
        ui::Settle();
        EXPECT_TRUE(frmFocusProbe::bodyGone);
        EXPECT_EQ(frmFocusProbe::lostAfterDestruction, 0);
    }
}

TEST_F(FormsTest, EscPressesTheCancelButtonNearestTheFocus)
{
    frmCancelProbe &f = ui::Open<frmCancelProbe>();
    ui::Enter(f.txtA);
    ui::Key(f.txtA, Qt::Key_Escape);
    EXPECT_EQ(f.cancels, 1);

    // A pop-up panel with its own Cancel: Esc in the panel closes the panel, not the window.
    f.pnlPopUp->show();
    ui::Enter(f.txtInPanel);
    ui::Key(f.txtInPanel, Qt::Key_Escape);
    EXPECT_EQ(f.panelCancels, 1);
    EXPECT_EQ(f.cancels, 1);
    EXPECT_FALSE(f.pnlPopUp->isVisible());

    // A disabled Cancel is not pressed; a box that takes Esc itself keeps it.
    f.cmdCancel->setEnabled(false);
    ui::Key(f.txtA, Qt::Key_Escape);
    EXPECT_EQ(f.cancels, 1);
    f.cmdCancel->setEnabled(true);
    QObject::connect(On(f.txtA), &ControlEvents::KeyDown, [](int &KeyCode, int) {
        if (KeyCode == vbKeyEscape)
            KeyCode = 0;
    });
    ui::Key(f.txtA, Qt::Key_Escape);
    EXPECT_EQ(f.cancels, 1);

    // A window whose way out is Back keeps Esc to itself.
    frmBackProbe &b = ui::Open<frmBackProbe>();
    ui::Enter(b.txtA);
    ui::Key(b.txtA, Qt::Key_Escape);
    EXPECT_EQ(b.backs, 0);
    EXPECT_TRUE(b.isVisible());
    EXPECT_EQ(CancelButtonOf(&b), nullptr);
}
