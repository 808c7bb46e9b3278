/*
 * Exercises the program's form controls inside a host form: spin button, tab control, folder and
 * drive lists, pictures and progress drawing, scroll bar painting, and the simple combo. Each test
 * opens frmHost with ui::Open, creates controls with the form as parent, places them with Move in
 * twips, shows them, and then drives them through the ui helpers (Click, Pick, Key, Type, Settle).
 * Each test then checks the signals the controls emit, their properties, or the pixels they paint.
 * Two helpers work out where a scroll bar draws its parts and measure the mean grey of a region.
 */
#include "fixture.h"
#include "windows.h"

#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/folder_controls.h"
#include "platform/simple_combo.h"
#include "platform/tab_control.h"
#include "platform/vberror.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTabBar>
#include <QToolButton>

using namespace vb;

namespace {

class frmHost : public Form {
public:
    // A fixed size of 9000×7000 twips leaves room for every control these tests place on the form.
    frmHost() : Form(QStringLiteral("frmHost")) { SetFixedSizeTwips(9000, 7000); }
};

class ControlsTest : public TessolinTest {};

} // namespace

TEST_F(ControlsTest, SpinButtonArrowsFireUpAndDown)
{
    frmHost &f = ui::Open<frmHost>();
    auto *spnYear = new SpinButton(&f, QStringLiteral("spnYear"));
    Move(spnYear, 120, 120, 255, 495);
    spnYear->show();
    int year = 2007;
    QObject::connect(spnYear, &SpinButton::SpinUp, [&] { ++year; });
    QObject::connect(spnYear, &SpinButton::SpinDown, [&] { --year; });
    // ui::Click finds each arrow by the control's name with an _up or _down suffix; two ups and
    // one down take 2007 to 2008.
    ui::Click(&f, QStringLiteral("spnYear_up"));
    ui::Click(&f, QStringLiteral("spnYear_up"));
    ui::Click(&f, QStringLiteral("spnYear_down"));
    EXPECT_EQ(year, 2008);
}

TEST_F(ControlsTest, TabControlShowsOnePageAndReportsThePreviousTab)
{
    frmHost &f = ui::Open<frmHost>();
    auto *tab = new TabControl(&f, QStringLiteral("tabEVIPrint"), 3);
    Move(tab, 120, 120, 6000, 4000);
    tab->SetTabCaption(0, QStringLiteral("Type and Range"));
    tab->SetTabCaption(1, QStringLiteral("General Options"));
    tab->SetTabCaption(2, QStringLiteral("Email &Report"));
    // The label belongs to page 1, so it must stay hidden while tab 0 is shown.
    auto *lbl = new Label(tab->Page(1), QStringLiteral("lblOnPage1"), QStringLiteral("page 1"));
    // The label sits below the tab strip, offset by TabHeight in the tab control's own
    // coordinates.
    Move(lbl, 240, tab->TabHeight() + 120, 2000, 300);
    tab->show();
    // Settle lets pending show and layout events run before the checks that follow.
    ui::Settle();
    QList<int> previous;
    // Click passes the tab shown before the change: SetTab(1) reports 0, and the click on the
    // third tab then reports 1.
    QObject::connect(tab, &TabControl::Click, [&](int PreviousTab) { previous << PreviousTab; });
    EXPECT_EQ(tab->Tab(), 0);
    EXPECT_FALSE(lbl->isVisible());
    tab->SetTab(1);
    EXPECT_TRUE(lbl->isVisible());
    // 240 twips come out as 16 pixels across, and the vertical offset is the same twip offset
    // converted by Px, so page controls are not shifted by any page frame.
    EXPECT_EQ(lbl->mapTo(tab, QPoint(0, 0)), QPoint(16, Px(tab->TabHeight() + 120)))
        << "controls on a page sit in the tab control's own coordinates";
    auto *bar = tab->findChild<QTabBar *>();
    // The click lands at the centre of the third tab's rectangle, as a user's click would.
    ui::ClickAt(bar, bar->tabRect(2).center());
    EXPECT_EQ(tab->Tab(), 2);
    EXPECT_EQ(previous, QList<int>({0, 1}));
    EXPECT_FALSE(lbl->isVisible());
    // Only tabs 0 to 2 exist, so asking for tab 3 raises an error.
    EXPECT_THROW(tab->SetTab(3), VbError);
}

TEST_F(ControlsTest, FolderListShowsFoldersAboveAndBelowAndEntersOnDoubleClick)
{
    // Three subfolders with mixed-case names; they are expected to be listed as alpha, Notes,
    // QZ8B07, ignoring case.
    QDir(dataFolder()).mkpath(QStringLiteral("Classes/QZ8B07"));
    QDir(dataFolder()).mkpath(QStringLiteral("Classes/Notes"));
    QDir(dataFolder()).mkpath(QStringLiteral("Classes/alpha"));
    frmHost &f = ui::Open<frmHost>();
    auto *dirHDir = new DirListBox(&f, QStringLiteral("dirHDir"));
    Move(dirHDir, 120, 120, 4000, 3000);
    dirHDir->show();
    int changes = 0, clicks = 0;
    QObject::connect(dirHDir, &DirListBox::Change, [&] { ++changes; });
    QObject::connect(dirHDir, &DirListBox::Click, [&] { ++clicks; });
    const QString classes = QDir(dataFolder()).filePath(QStringLiteral("Classes"));
    dirHDir->SetPath(classes);
    // A single SetPath fires Change exactly once.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(dirHDir->Path(), QDir::cleanPath(classes));
    EXPECT_EQ(dirHDir->ListCount(), 3);
    EXPECT_EQ(dirHDir->List(0), QDir::cleanPath(classes) + QStringLiteral("/alpha")) << "subfolders by name, any case";
    EXPECT_EQ(dirHDir->List(2), QDir::cleanPath(classes) + QStringLiteral("/QZ8B07"));
    // Negative indexes reach upwards: -1 is the current folder itself and -2 is its parent.
    EXPECT_EQ(dirHDir->List(-1), dirHDir->Path());
    EXPECT_EQ(dirHDir->List(-2), QDir::cleanPath(dataFolder()));
    // After SetPath no entry is selected.
    EXPECT_EQ(dirHDir->ListIndex(), -1);

    // count() - 1 is the widget's last row, QZ8B07, whose ListIndex is 2. A single click fires
    // Click and selects the row but does not change the folder.
    ui::Pick(dirHDir, dirHDir->count() - 1); // one click on QZ8B07 selects it
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(dirHDir->ListIndex(), 2);
    EXPECT_EQ(changes, 1);
    ui::DblPick(dirHDir, dirHDir->count() - 1); // a double click enters it
    EXPECT_EQ(dirHDir->Path(), QDir::cleanPath(classes) + QStringLiteral("/QZ8B07"));
    // The double click enters the folder, firing Change at least once more; the new folder has no
    // subfolders, so ListCount is 0.
    EXPECT_GE(changes, 2);
    EXPECT_EQ(dirHDir->ListCount(), 0);

    try {
        dirHDir->SetPath(classes + QStringLiteral("/missing"));
        ADD_FAILURE() << "no error";
    } catch (const VbError &e) {
        // Setting a folder that does not exist raises error 76.
        EXPECT_EQ(e.number(), 76);
    }
    // A name in another case is found (folders copied from another machine).
    dirHDir->SetPath(QDir(dataFolder()).filePath(QStringLiteral("CLASSES")));
    // A name written in another case resolves to the existing folder's own spelling.
    EXPECT_EQ(dirHDir->Path(), QDir::cleanPath(classes));

    auto *drvHDir = new DriveListBox(&f, QStringLiteral("drvHDir"));
    // SetDriveOf takes the drive from the path; it must match DriveOfPath and be a prefix of that
    // path.
    drvHDir->SetDriveOf(classes);
    EXPECT_EQ(drvHDir->Drive(), DriveListBox::DriveOfPath(classes));
    EXPECT_TRUE(classes.startsWith(drvHDir->Drive()));
}

TEST_F(ControlsTest, PicturesLoadAndTheProgressBarFillsFromTheLeft)
{
    // An 8×6 red image is saved in both formats so LoadPicture can be checked on each.
    QImage red(8, 6, QImage::Format_RGB32);
    red.fill(Qt::red);
    const QString bmp = dataPath(QStringLiteral("photo.bmp"));
    const QString jpg = dataPath(QStringLiteral("photo.jpg"));
    ASSERT_TRUE(red.save(bmp, "BMP"));
    ASSERT_TRUE(red.save(jpg, "JPG"));
    EXPECT_EQ(LoadPicture(bmp).size(), QSize(8, 6));
    EXPECT_EQ(LoadPicture(jpg).size(), QSize(8, 6));
    // Called with no path, LoadPicture gives a null picture rather than an error.
    EXPECT_TRUE(LoadPicture().isNull());
    writeBytes(dataPath(QStringLiteral("bad.jpg")), "not a picture");
    // A missing file is expected to raise 53, and a file that is not a picture to raise 481.
    for (auto [path, number] : {std::pair{dataPath(QStringLiteral("none.jpg")), 53},
                                std::pair{dataPath(QStringLiteral("bad.jpg")), 481}}) {
        try {
            LoadPicture(path);
            ADD_FAILURE() << path.toStdString();
        } catch (const VbError &e) {
            EXPECT_EQ(e.number(), number);
        }
    }

    frmHost &f = ui::Open<frmHost>();
    auto *pic = new PictureBox(&f, QStringLiteral("picProgress2"));
    pic->setFrameShape(QFrame::NoFrame);
    Move(pic, 120, 120, 1500, 150); // 100 × 10 pixels
    pic->show();
    // SetScale makes the box 1000 units wide and 100 high. Progress 0.25 fills the left 250 units,
    // which is 25 of the 100 pixels, so pixel 10 is blue and pixel 40 is not.
    pic->SetScale(1000, 100);
    pic->DrawProgress(0.25, RGB(0, 0, 255));
    QImage shot = pic->Snapshot();
    EXPECT_EQ(shot.pixelColor(10, 5), QColor(0, 0, 255));
    EXPECT_NE(shot.pixelColor(40, 5), QColor(0, 0, 255));
    // A filled box to x 750 of 1000 reaches pixel 75, so pixel 70 is blue.
    pic->Line(0, 0, 1000 * 3 / 4, 100, RGB(0, 0, 255), LineBoxFilled);
    shot = pic->Snapshot();
    EXPECT_EQ(shot.pixelColor(70, 5), QColor(0, 0, 255));
    pic->Cls();
    // Cls wipes what was drawn, so the progress fill is gone.
    EXPECT_NE(pic->Snapshot().pixelColor(10, 5), QColor(0, 0, 255));

    auto *img = new Image(&f, QStringLiteral("imgPhoto"));
    Move(img, 2000, 120, 1500, 1500);
    // With Stretch on, the 8×6 picture is scaled to the control's 1500 twips, which is 100×100
    // pixels.
    img->SetStretch(true);
    img->SetPicture(LoadPicture(jpg));
    img->show();
    EXPECT_EQ(img->pixmap().size(), QSize(100, 100));
}

namespace {
// Where a scroll bar paints its handle and its groove (the option filled as the bar fills its own).
struct PaintedBar {
    // Fills a QStyleOptionSlider from the bar's own state and asks the bar's style where the
    // requested part lies, so the test reads the same geometry the bar paints with.
    static QRect Part(QScrollBar *bar, QStyle::SubControl part)
    {
        QStyleOptionSlider opt;
        opt.initFrom(bar);
        // SC_All allows the rectangle of any part, handle or groove, to be asked for.
        opt.subControls = QStyle::SC_All;
        opt.orientation = bar->orientation();
        if (bar->orientation() == Qt::Horizontal)
            opt.state |= QStyle::State_Horizontal;
        opt.minimum = bar->minimum();
        opt.maximum = bar->maximum();
        opt.sliderPosition = bar->sliderPosition();
        opt.sliderValue = bar->value();
        opt.singleStep = bar->singleStep();
        opt.pageStep = bar->pageStep();
        opt.upsideDown = bar->invertedAppearance();
        return bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, part, bar);
    }
};

// The mean grey of the pixels of `inside` that are not in `outside`, a margin of each left out.
double MeanGrey(const QImage &image, const QRect &inside, const QRect &outside = QRect())
{
    // Inside is shrunk by 3 pixels on each side and outside grown by 3, so edge and border pixels
    // between handle and groove are not averaged.
    const QRect in = inside.adjusted(3, 3, -3, -3), out = outside.adjusted(-3, -3, 3, 3);
    double sum = 0;
    int n = 0;
    for (int y = in.top(); y <= in.bottom(); ++y)
        for (int x = in.left(); x <= in.right(); ++x)
            if (outside.isNull() || !out.contains(x, y)) {
                sum += qGray(image.pixel(x, y));
                ++n;
            }
    // Returns -1 when no pixel is left, for example when the handle covers the whole groove.
    return n ? sum / n : -1;
}
} // namespace

// The handle of a list's scroll bar stands out from its groove: darker than the groove beside it,
// at the top while the list shows its first rows and at the bottom when it shows its last. (The
// program's style draws every scroll bar so, those of grids and text boxes included.)
TEST_F(ControlsTest, ScrollBarHandleShowsWhereTheListStands)
{
    frmHost &f = ui::Open<frmHost>();
    auto *list = new ListBox(&f, QStringLiteral("lstNames"));
    Move(list, 120, 120, 4500, 2790);
    // Forty rows are more than the list's 2790-twip height shows, so the vertical scroll bar must
    // appear.
    for (int i = 1; i <= 40; ++i)
        list->AddItem(QStringLiteral("Student %1").arg(i));
    list->show();
    ui::Settle();
    QScrollBar *bar = list->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    for (bool atTop : {true, false}) {
        SCOPED_TRACE(atTop);
        atTop ? list->scrollToTop() : list->scrollToBottom();
        ui::Settle();
        const QRect handle = PaintedBar::Part(bar, QStyle::SC_ScrollBarSlider);
        const QRect groove = PaintedBar::Part(bar, QStyle::SC_ScrollBarGroove);
        // The handle must lie within 1 pixel of the groove's top while at the top, or of its
        // bottom while at the bottom.
        EXPECT_LE(atTop ? handle.top() - groove.top() : groove.bottom() - handle.bottom(), 1);
        const QImage image = bar->grab().toImage();
        const double groovePart = MeanGrey(image, groove, handle);
        ASSERT_GE(groovePart, 0) << "the handle fills the groove";
        // The handle must be at least 10 grey levels darker than the groove around it.
        EXPECT_LT(MeanGrey(image, handle) + 10, groovePart);
    }
}

TEST_F(ControlsTest, SimpleComboKeepsItsListSortedAndTakesTheFocusAsOneControl)
{
    frmHost &f = ui::Open<frmHost>();
    auto *before = new TextBox(&f, QStringLiteral("txtBefore"));
    Move(before, 120, 120, 1500, 315);
    auto *combo = new SimpleCombo(&f, QStringLiteral("cboItems"));
    // Sorting is turned on before items are added, so each item is placed in order ignoring case:
    // Absent, early, late, Zero.
    combo->SetSorted(true);
    Move(combo, 120, 600, 2000, 1800);
    auto *after = new TextBox(&f, QStringLiteral("txtAfter"));
    Move(after, 120, 2600, 1500, 315);
    for (QWidget *w : {static_cast<QWidget *>(before), static_cast<QWidget *>(combo), static_cast<QWidget *>(after)})
        w->show();
    for (const char *item : {"late", "Absent", "early", "Zero"})
        combo->AddItem(QString::fromLatin1(item));
    QStringList items;
    for (int i = 0; i < combo->ListCount(); ++i)
        items << combo->List(i);
    EXPECT_EQ(items, QStringList({"Absent", "early", "late", "Zero"}));
    // NewIndex is where the last added item, Zero, landed.
    EXPECT_EQ(combo->NewIndex(), 3);

    int clicks = 0, gotFocus = 0, lostFocus = 0;
    QObject::connect(combo, &SimpleCombo::Click, [&] { ++clicks; });
    // GotFocus and LostFocus come from the control's ControlEvents object, obtained with On.
    QObject::connect(On(combo), &ControlEvents::GotFocus, [&] { ++gotFocus; });
    QObject::connect(On(combo), &ControlEvents::LostFocus, [&] { ++lostFocus; });

    // A click in the list chooses the item into the line and gives the control the focus.
    ui::Pick(combo->ListPart(), 2);
    // Index 2 of the sorted list is "late".
    EXPECT_EQ(combo->Text(), "late");
    EXPECT_EQ(combo->ListIndex(), 2);
    EXPECT_TRUE(combo->hasFocus());
    EXPECT_EQ(clicks, 1);
    // The arrow keys walk the list; typing leaves no item chosen.
    ui::Key(combo, Qt::Key_Up);
    // Up moves from index 2 to 1, "early".
    EXPECT_EQ(combo->Text(), "early");
    ui::Key(combo, Qt::Key_End);
    ui::Type(combo, QStringLiteral("!"));
    // End then "!" appends to the line; the text then matches no item, so ListIndex becomes -1.
    EXPECT_EQ(combo->Text(), "early!");
    EXPECT_EQ(combo->ListIndex(), -1);
    // Keys and shortcuts the line leaves alone do not bounce between line and control.
    ui::Key(combo, Qt::Key_Escape);
    ui::Key(combo, Qt::Key_F5);
    ui::Key(combo, Qt::Key_A, Qt::ControlModifier);
    QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_A, Qt::ControlModifier, QStringLiteral("a"));
    QApplication::sendEvent(combo, &override);
    // After Escape, F5 and Ctrl+A, the whole line "early!" is selected: Ctrl+A reached the line
    // and none of the keys were lost.
    EXPECT_EQ(combo->EditLine()->selectedText(), "early!");
    // Tab leaves the control as a whole, past its line and its list.
    ui::Key(combo, Qt::Key_Tab);
    // Tab goes to txtAfter. One GotFocus and one LostFocus show that focus moving between the
    // combo's own line and list counted as neither.
    EXPECT_TRUE(after->hasFocus());
    EXPECT_EQ(gotFocus, 1);
    EXPECT_EQ(lostFocus, 1);

    combo->SetListIndex(0);
    EXPECT_EQ(combo->Text(), "Absent");
    // Changing the text of the chosen item also updates the line.
    combo->SetList(0, QStringLiteral("ABSENT"));
    EXPECT_EQ(combo->Text(), "ABSENT");
    combo->RemoveItem(0);
    EXPECT_EQ(combo->ListCount(), 3);
    // Removing the chosen item leaves no item chosen.
    EXPECT_EQ(combo->ListIndex(), -1);
}
