// The handheld exchange window's shared part: its controls, loading and activation, the entries
// list, the choice of the mark set and of the entry's heading, the companion's transfer program,
// the summary option and Back. The import command is in handheld_window_import.cpp.
#include "exchange/handheld_window.h"

#include "exchange/entry_choices.h"
#include "exchange/markset_choice.h"

#include "core/attendance_file.h"
#include "core/class_tables.h"
#include "core/companions.h"
#include "core/dates.h"
#include "core/html_text.h"
#include "core/markset_tables.h"
#include "core/page_footer.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "core/line_break.h"
#include "ui/control_helpers.h"
#include "platform/application.h"
#include "platform/help.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/runtime.h"
#include "platform/shell.h"
#include "platform/textfile.h"
#include "platform/vberror.h"

#include <QPainter>
#include <QSignalBlocker>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace QZ07_98 {

namespace {

// The width of one screen pixel in twips. ShowEntryRows uses it to allow one pixel of grid line
// per list row and two pixels for the list's edges.
constexpr int PixelTwips = vb::TwipsPerPixel;

vb::Label *Text(QWidget *parent, const QString &name, const QString &caption, int left, int top, int width,
                int height = 255)
{
    auto *label = NewLabel(parent, name, caption, left, top, width, height);
    label->setWordWrap(height > 255);
    return label;
}

// A numbered step of a part of the window: the number in bold, its text beside it.
void Step(QWidget *parent, const QString &name, int number, const QString &text, int left, int top, int width)
{
    // The bold number takes 240 twips at the left. The text starts 300 twips further right and is
    // 300 narrower, so the pair together fills the width it was given.
    auto *n = Text(parent, name + QStringLiteral("No"), QString::number(number), left, top, 240);
    vb::SetFontBold(n, true);
    Text(parent, name, text, left + 300, top, width - 300);
}

// A busy picture with its word.
QPixmap BusyPicture(const QString &word, int width, int height)
{
    // The width and height arrive in twips and are turned into pixels. The picture is white, gets
    // a one-pixel dark blue frame, and has the word in bold at its centre.
    QPixmap picture(vb::Px(width), vb::Px(height));
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setPen(Qt::darkBlue);
    // The rectangle is shrunk by one pixel on the right and bottom so its frame is drawn inside
    // the picture rather than just past its edge.
    p.drawRect(picture.rect().adjusted(0, 0, -1, -1));
    QFont f = p.font();
    f.setBold(true);
    p.setFont(f);
    p.drawText(picture.rect(), Qt::AlignCenter, word);
    return picture;
}

} // namespace

// m_texts is set in the initialiser list before BuildControls runs, because several captions built
// there use m_texts.device.
HandheldExchangeForm::HandheldExchangeForm(const QString &name, const HandheldWindowTexts &texts)
    : vb::Form(name), m_texts(texts)
{
    BuildControls();
}

// Creates every control at fixed twip positions and connects its events. Captions that depend on
// the open class or the program settings are left empty here and filled in by Form_Load.
void HandheldExchangeForm::BuildControls()
{
    using vb::Move;
    pnlPalm = new vb::Panel3D(this, QStringLiteral("pnlPalm"));
    Move(pnlPalm, 120, 120, 11760, 375);
    vb::SetFontBold(pnlPalm, true);

    // The entries part.
    fraPalmEntries = NewFrame(this, QStringLiteral("fraPalmEntries"), QString(), 360, 600, 6495, 5175);
    Step(fraPalmEntries, QStringLiteral("lblStep1"), 1, QStringLiteral("Click on an entry from this list to select it."),
         120, 270, 6255);
    // The grid's row count, columns and height are set each time ShowEntryRows fills it; only its
    // place and scroll bar are fixed here.
    grdPalmStatus = new vb::MSGrid(fraPalmEntries, QStringLiteral("grdPalmStatus"));
    // The list's last, empty column leaves room for its scroll bar, which this grid draws beside
    // the columns: the grid is that much wider, so that no column scrolls out of sight.
    Move(grdPalmStatus, 120, 540, 6255, 2565);
    grdPalmStatus->SetScrollBars(vb::flexScrollVertical);
    // Step 2 is built by hand instead of with Step because lblStep2 is kept: selecting an entry
    // and resetting the choices both change its caption.
    auto *step2 = Text(fraPalmEntries, QStringLiteral("lblStep2No"), QStringLiteral("2"), 120, 3180, 240);
    vb::SetFontBold(step2, true);
    lblStep2 = Text(fraPalmEntries, QStringLiteral("lblStep2"), QStringLiteral("Check the following information."), 420,
                    3180, 5955);
    Text(fraPalmEntries, QStringLiteral("lblPalm_MarkSet"), QStringLiteral("Mark Set:"), 420, 3510, 960);
    cboPalm_MarkSet = new vb::ComboBox(fraPalmEntries, QStringLiteral("cboPalm_MarkSet"), 2);
    Move(cboPalm_MarkSet, 1440, 3465, 2520, 330);
    Text(fraPalmEntries, QStringLiteral("lblOutOf"), QStringLiteral("Out Of:"), 4140, 3510, 780);
    lblOutOfVal = Text(fraPalmEntries, QStringLiteral("lblOutOfVal"), QStringLiteral("--- "), 4980, 3510, 1380);
    lblPalm_Cat = Text(fraPalmEntries, QStringLiteral("lblPalm_Cat"), QString(), 420, 3915, 960);
    cboPalm_Cat = new vb::ComboBox(fraPalmEntries, QStringLiteral("cboPalm_Cat"), 2);
    Move(cboPalm_Cat, 1440, 3870, 2520, 330);
    lblPalm_WT = Text(fraPalmEntries, QStringLiteral("lblPalm_WT"), QStringLiteral("Weight:"), 4140, 3915, 780);
    txtPalm_Wt = new vb::TextBox(fraPalmEntries, QStringLiteral("txtPalm_Wt"));
    Move(txtPalm_Wt, 4980, 3870, 780, 330);
    lblPalm_Block = Text(fraPalmEntries, QStringLiteral("lblPalm_Block"), QString(), 420, 4320, 960);
    cboPalm_Block = new vb::ComboBox(fraPalmEntries, QStringLiteral("cboPalm_Block"), 0);
    Move(cboPalm_Block, 1440, 4275, 1380, 330);
    // When ticked, the entry's weight is made equal to the selected entry's out-of value; see
    // chkWt_MouseUp and grdPalmStatus_MouseDown.
    chkWt = NewCheck(fraPalmEntries, QStringLiteral("chkWt"), QStringLiteral("Wt. = Out Of"), 4140, 4305, 2220);
    lblUpdate = Text(fraPalmEntries, QStringLiteral("lblUpdate"), QString(), 420, 4740, 2460);
    vb::SetFontBold(lblUpdate, true);
    lblUpdate2 = Text(fraPalmEntries, QStringLiteral("lblUpdate2"), QString(), 420, 4980, 2460);
    auto *step3 = Text(fraPalmEntries, QStringLiteral("lblStep3No"), QStringLiteral("3"), 3000, 4800, 240);
    vb::SetFontBold(step3, true);
    Text(fraPalmEntries, QStringLiteral("lblStep3"), QStringLiteral("Finish"), 3300, 4800, 720);
    // Form_Load disables Import, and it is enabled only after a readable entry has been selected.
    cmdGetIt = new vb::Command3D(fraPalmEntries, QStringLiteral("cmdGetIt"), QStringLiteral("&Import"));
    Move(cmdGetIt, 4140, 4680, 2220, 420);

    // Occupies the same rectangle as fraPalmEntries. Form_Activate shows exactly one of the two,
    // depending on whether the entries list has rows.
    fraNoPalmEntries = NewFrame(this, QStringLiteral("fraNoPalmEntries"), QString(), 360, 600, 6495, 5175);
    auto *sorry = Text(fraNoPalmEntries, QStringLiteral("lblNoPalmEntries"),
                       QStringLiteral("Sorry! There is no Index of Entries for this class."), 240, 360, 6015);
    vb::SetFontBold(sorry, true);
    lblNoPalmEntries2 = Text(fraNoPalmEntries, QStringLiteral("lblNoPalmEntries2"), QString(), 240, 840, 6015, 2400);
    Text(fraNoPalmEntries, QStringLiteral("lblNoPalmWeb"),
         QStringLiteral("For help, please visit"), 240, 3480, 6015);
    // Styled as a link below; its click opens the maker's web address, just as lblHVLWWW does.
    lblNoPalmWWW = Text(fraNoPalmEntries, QStringLiteral("lblNoPalmWWW"), QString(), 240, 3780, 6015);

    // The attendance part.
    fraPalmAttend = NewFrame(this, QStringLiteral("fraPalmAttend"), QString(), 360, 5880, 6495, 2295);
    Step(fraPalmAttend, QStringLiteral("lblAttStep1"), 1, QStringLiteral("Click on a week."), 120, 270, 3300);
    grdPalmAttend = new vb::MSGrid(fraPalmAttend, QStringLiteral("grdPalmAttend"));
    Move(grdPalmAttend, 120, 540, 3510, 1605);
    grdPalmAttend->SetScrollBars(vb::flexScrollVertical);
    Step(fraPalmAttend, QStringLiteral("lblAttStep2"), 2, QStringLiteral("Finish"), 3840, 900, 1200);
    cmdGetAttend = new vb::Command3D(fraPalmAttend, QStringLiteral("cmdGetAttend"), QStringLiteral("Import &Week"));
    Move(cmdGetAttend, 3840, 1200, 2400, 420);

    // Shares its rectangle with fraPalmAttend, and Form_Activate shows one of the two according to
    // FillWeekList.
    fraNoPalmAttend = NewFrame(this, QStringLiteral("fraNoPalmAttend"), QString(), 360, 5880, 6495, 2295);
    auto *noWeeks = Text(fraNoPalmAttend, QStringLiteral("lblNoPalmAttend"),
                         QStringLiteral("Sorry! There is no Attendance Index for this class."), 240, 600, 6015);
    vb::SetFontBold(noWeeks, true);

    // The summary option.
    fraAutoUpdate = NewFrame(this, QStringLiteral("fraAutoUpdate"), QStringLiteral("Summary Updates"), 7080, 600, 4680,
                             1920);
    Text(fraAutoUpdate, QStringLiteral("lblAutoUpdate"), QStringLiteral("Save a HVL mark summary and entry archive ..."),
         120, 300, 4440);
    // The index of each text is the value stored in AutoSaveHandheldSummary: 0 saves only on
    // leaving, 1 saves on every change.
    const char *const options[2] = {"Only when exiting this form.", "Whenever there is a change."};
    // Option 1 goes on top at 630 so the "(May slow some operations.)" note at 930 sits under it.
    // Option 0 goes below, at 1290.
    for (int i : {1, 0}) {
        auto *option = optHVLUpdate.Add(i, new vb::OptionButton(fraAutoUpdate, QString(), QString::fromLatin1(options[i])));
        Move(option, 240, i == 1 ? 630 : 1290, 4320, 285);
    }
    Text(fraAutoUpdate, QStringLiteral("lblAutoUpdate2"), QStringLiteral("(May slow some operations.)"), 540, 930, 4020);

    // The companion's transfer program.
    fraVorq2PalmClasses = NewFrame(this, QStringLiteral("fraVorq2PalmClasses"),
                                   QStringLiteral("Setup your ") + m_texts.device, 7080, 2640, 4680, 3240);
    Text(fraVorq2PalmClasses, QStringLiteral("lblVorq2Palm1"),
         QStringLiteral("Click on the button below to identify the classes you want to work with on your ") +
             m_texts.device + QStringLiteral(" and to transfer attendance and 'grade' symbols."),
         120, 300, 4440, 720);
    Text(fraVorq2PalmClasses, QStringLiteral("lblVorq2Palm2"),
         QStringLiteral("This applies to all your classes and only needs to be done when you're first setting up or "
                        "when there's a change in one of these items."),
         120, 1080, 4440, 720);
    cmdVorq2Palm = NewButton(fraVorq2PalmClasses, QStringLiteral("cmdVorq2Palm"),
                             QStringLiteral("Setup your ") + m_texts.device, 1140, 1920, 2400, 420);
    Text(fraVorq2PalmClasses, QStringLiteral("lblVorq2Palm3"),
         QStringLiteral("Data on your ") + m_texts.device + QStringLiteral(" is updated during your next HotSync."),
         120, 2520, 4440, 480);

    // These two captions depend on ProductName and MakerWebAddress, so Form_Load fills them.
    lblHVL_Web = Text(this, QStringLiteral("lblHVL_Web"), QString(), 7080, 6000, 4680);
    lblHVLWWW = Text(this, QStringLiteral("lblHVLWWW"), QString(), 7080, 6270, 4680);
    // Both web labels are made to look like links: hand cursor, blue, underlined. Their clicks
    // both go to lblHVLWWW_Click.
    for (vb::Label *link : {lblHVLWWW, lblNoPalmWWW}) {
        link->setCursor(Qt::PointingHandCursor);
        vb::SetForeColor(link, vb::vbBlue);
        QFont f = link->font();
        f.setUnderline(true);
        link->setFont(f);
    }

    // Both busy pictures are placed and hidden in Form_Load. They are shown only while a mark set
    // loads or the summary is saved.
    imgSave = new vb::Image(this, QStringLiteral("imgSave"));
    imgSave->SetPicture(SavingPicture(1800, 480));
    imgLoading = new vb::Image(this, QStringLiteral("imgLoading"));
    imgLoading->SetPicture(BusyPicture(QStringLiteral("Loading..."), 1800, 480));
    cmdPalmBack = NewButton(this, QStringLiteral("cmdPalmBack"), QStringLiteral("< &Back"), 9840, 7680, 1920, 495);

    connect(grdPalmStatus, &vb::MSGrid::MouseDown, this, vb::Guarded([this] { grdPalmStatus_MouseDown(); }));
    connect(cboPalm_MarkSet, &vb::ComboBox::Click, this, vb::Guarded([this] { cboPalm_MarkSet_Click(); }));
    connect(cboPalm_Cat, &vb::ComboBox::Click, this, vb::Guarded([this] { cboPalm_Cat_Click(); }));
    connect(cboPalm_Block, &vb::ComboBox::Click, this, vb::Guarded([this] { cboPalm_Block_Click(); }));
    // Enter in the term box moves to the next field instead of being taken as input.
    vb::EnterMovesToNextField(cboPalm_Block);
    connect(vb::On(cboPalm_Block), &vb::ControlEvents::LostFocus, this,
            vb::Guarded([this] { cboPalm_Block_LostFocus(); }));
    vb::EnterMovesToNextField(txtPalm_Wt);
    connect(vb::On(txtPalm_Wt), &vb::ControlEvents::GotFocus, this, vb::Guarded([this] { txtPalm_Wt_GotFocus(); }));
    connect(vb::On(txtPalm_Wt), &vb::ControlEvents::LostFocus, this,
            vb::Guarded([this] { txtPalm_Wt_LostFocus(); }));
    // The release is seen before the box takes its new value.
    connect(vb::On(chkWt), &vb::ControlEvents::MouseUp, this,
            [this] { QTimer::singleShot(0, chkWt, vb::Guarded([this] { chkWt_MouseUp(); })); });
    // Like the check box, each option's release is handled on the next turn of the event loop.
    // That way optHVLUpdate_MouseUp sees whether the button has actually become set.
    for (int i : {0, 1})
        connect(vb::On(optHVLUpdate(i)), &vb::ControlEvents::MouseUp, this,
                [this, i] { QTimer::singleShot(0, this, vb::Guarded([this, i] { optHVLUpdate_MouseUp(i); })); });
    connect(cmdVorq2Palm, &vb::CommandButton::Click, this, vb::Guarded([this] { cmdVorq2Palm_Click(); }));
    connect(vb::On(lblHVLWWW), &vb::ControlEvents::Click, this, vb::Guarded([this] { lblHVLWWW_Click(); }));
    // Both links share one handler, so the "no entries" frame's link opens the same address as the
    // main one.
    connect(vb::On(lblNoPalmWWW), &vb::ControlEvents::Click, this, vb::Guarded([this] { lblHVLWWW_Click(); }));
    connect(cmdGetIt, &vb::CommandButton::Click, this, vb::Guarded([this] { cmdGetIt_Click(); }));
    connect(cmdPalmBack, &vb::CommandButton::Click, this, vb::Guarded([this] { cmdPalmBack_Click(); }));
}

// --- Loading and activation ------------------------------------------------------------------

void HandheldExchangeForm::Form_Load()
{
    // The window has a fixed 12000 × 9000 twip size and cannot be resized.
    SetFixedSizeTwips(12000, 9000);
    SetCaption(ProgramTitle + m_texts.kind + QStringLiteral(" - ") + ClassHeading);
    pnlPalm->SetCaption(QStringLiteral(" ") + ProductName + m_texts.kind);
    // CategoryWord chooses which of the two sets of weighting names gives the category label its
    // heading; any value other than 1 uses the first set.
    lblPalm_Cat->SetCaption(WeightingNames[CategoryWord == 1 ? 1 : 0][0]);

    // Only a stored 1 selects "Whenever there is a change"; any other value selects option 0.
    optHVLUpdate(AutoSaveHandheldSummary == 1 ? 1 : 0)->SetValue(true);

    // Both pictures share one spot. They stay hidden until cboPalm_MarkSet_Click or
    // cmdPalmBack_Click shows one of them.
    vb::Move(imgSave, 9000, 6700, 1800, 480);
    vb::Move(imgLoading, 9000, 6700, 1800, 480);
    imgSave->hide();
    imgLoading->hide();
    const QString import = QStringLiteral("Import Entries to ") + ProductName;
    const QString attend = QStringLiteral("Import Attendance to ") + ProductName;
    const QString none = QStringLiteral(" - Not Available");
    fraPalmEntries->SetCaption(vb::DataCaption(import));
    fraNoPalmEntries->SetCaption(vb::DataCaption(import + none));
    fraPalmAttend->SetCaption(vb::DataCaption(attend));
    fraNoPalmAttend->SetCaption(vb::DataCaption(attend + none));
    // All four frames start hidden; Form_Activate decides which one of each pair appears.
    for (vb::Frame *f : {fraPalmEntries, fraNoPalmEntries, fraPalmAttend, fraNoPalmAttend})
        f->hide();

    lblNoPalmEntries2->SetCaption(
        QStringLiteral("If you have not already done so,") + LF + LF + QStringLiteral("   - Click on 'Setup your ") +
        m_texts.device + QStringLiteral("'.") + LF + QStringLiteral("   - HotSync to transfer your classes to your ") +
        m_texts.device + QStringLiteral(".") + LF +
        QStringLiteral("   - Enter assessment and/or attendance data on the ") + m_texts.device + QStringLiteral(".") +
        LF + QStringLiteral("   - HotSync again to copy the data to your computer.") + LF +
        QStringLiteral("   - Return to this screen to transfer the data to Tessolin."));

    // The mark set names are listed before activation selects and loads one. Attendance is loaded
    // only if no earlier screen has loaded it already.
    FillMarkSetList();
    if (AttendanceLoaded == 0)
        LoadAttendance();

    // With WeightEqualsOutOf set, the box is ticked and the weight box is emptied and locked until
    // an entry's out-of fills it. Otherwise the weight starts at 1 and can be edited.
    chkWt->SetValue(WeightEqualsOutOf == 1 ? vb::vbChecked : vb::vbUnchecked);
    txtPalm_Wt->SetText(WeightEqualsOutOf == 1 ? QString() : QStringLiteral("1"));
    txtPalm_Wt->setEnabled(WeightEqualsOutOf != 1);
    ShowEntryWeightColours(txtPalm_Wt, lblPalm_WT);

    lblOutOfVal->SetCaption(QStringLiteral("--- "));
    lblPalm_Block->SetCaption(BlockHeading + u':');
    // A zero UpdateEntryIndex and an empty SelectedTitle mean no entry is selected. The update
    // labels then stay hidden, and ProposeEntryToUpdate stops early.
    UpdateEntryIndex = 0;
    SelectedTitle.clear();
    lblHVL_Web->SetCaption(QStringLiteral("For information on ") + ProductName + QStringLiteral(" HVL, please visit"));
    lblHVLWWW->SetCaption(MakerWebAddress);
    lblNoPalmWWW->SetCaption(MakerWebAddress);
    lblUpdate->hide();
    lblUpdate2->hide();
    cmdGetIt->setEnabled(false);
    cmdGetAttend->setEnabled(false);
}

void HandheldExchangeForm::FillMarkSetList()
{
    // Signals are blocked so that clearing and refilling the list does not fire
    // cboPalm_MarkSet_Click and load a set too early.
    const QSignalBlocker quiet(cboPalm_MarkSet);
    cboPalm_MarkSet->Clear();
    // At most MarkSetStride − 1 names are listed. Each name is read from the row of MarkSetTable
    // starting at 2 × MarkSetStride; for example, with a stride of 10, set 3 reads element 23.
    for (int set = 1; set <= std::min<int>(MarkSetCount, MarkSetStride - 1); ++set)
        cboPalm_MarkSet->AddItem(MarkSetTable[2 * MarkSetStride + set]);
    // The empty tag matches no set number, so the next cboPalm_MarkSet_Click always loads the
    // chosen set through ChooseMarkSet.
    vb::SetTag(cboPalm_MarkSet, QString());
}

void HandheldExchangeForm::Form_Activate()
{
    // Both lists are refilled on every activation, so entries and weeks added by a HotSync since
    // the last visit appear. Each fill reports whether it has rows.
    NextAction = 0;
    const bool entries = FillEntryList();
    const bool weeks = FillWeekList();
    fraPalmEntries->setVisible(entries);
    fraNoPalmEntries->setVisible(!entries);
    grdPalmStatus->setVisible(entries);
    fraPalmAttend->setVisible(weeks);
    fraNoPalmAttend->setVisible(!weeks);
    // With no entries there is no mark set to choose, so the set is neither selected nor loaded.
    if (!entries)
        return;
    {
        const QSignalBlocker quiet(cboPalm_MarkSet);
        // The current set is selected with signals blocked and the click is then called once
        // directly. This loads the set and fills the combos exactly once, not once per signal.
        cboPalm_MarkSet->SetListIndex(CurrentMarkSet - 1);
    }
    cboPalm_MarkSet_Click();
    // Records the loaded set, so that picking the same set again only refills the combos and does
    // not reload it.
    vb::SetTag(cboPalm_MarkSet, QString::number(CurrentMarkSet));
}

void HandheldExchangeForm::ShowEntryRows(const QList<ListedEntry> &rows)
{
    // The list is capped at MaxListedEntries rows, plus heading row 0.
    const int count = int(std::min<qsizetype>(rows.size(), MaxListedEntries));
    vb::MSGrid *g = grdPalmStatus;
    g->SetRows(count + 1);
    g->SetCols(6);
    g->SetFixedRows(1);
    g->SetFixedCols(0);
    // Without a fixed column the first column is the first to show.
    g->SetLeftCol(0);
    const char *const headings[6] = {"ID", " Title", "Date", "Type", "Status", ""};
    // The last 300-twip column holds no data and leaves room for the scroll bar.
    const int widths[6] = {360, 2340, 840, 720, 1140, 300};
    const int alignments[6] = {vb::gridAlignCenter, vb::gridAlignLeft, vb::gridAlignCenter,
                               vb::gridAlignCenter, vb::gridAlignCenter, vb::gridAlignLeft};
    for (int c = 0; c < 6; ++c) {
        g->SetTextAt(0, c, QString::fromLatin1(headings[c]));
        g->SetColWidth(c, widths[c]);
        g->SetColAlignment(c, alignments[c]);
        g->SetFixedAlignment(c, alignments[c]);
    }
    // Row 1's height is used when it exists; with an empty list the heading row's height stands
    // in.
    const int rowHeight = g->RowHeight(count >= 1 ? 1 : 0);
    // The height fits at most nine rows: each row's height plus one pixel of grid line, then two
    // pixels for the edges and the heading row. For example, a 240-twip row with a 15-twip pixel
    // and twelve entries gives 255 × 9 + 30 plus the heading.
    vb::SetHeight(g, (PixelTwips + rowHeight) * std::min(count, 9) + 2 * PixelTwips + g->RowHeight(0));

    for (int n = 1; n <= count; ++n) {
        const ListedEntry &r = rows[n - 1];
        // ListedEntryIds is indexed by grid row, starting at 1, so SelectListedEntry(row) finds
        // the entry shown on that row.
        ListedEntryIds[n] = r.id;
        const QString month = vb::Trim(r.month);
        const QString day = vb::Trim(r.day);
        const QString two = QStringLiteral("0");
        const QString mm = month.size() < 2 ? two + month : month;
        // Month and day are padded to two digits, so "3" becomes "03" while "11" is kept as it is.
        const QString dd = day.size() < 2 ? two + day : day;
        // The month is the companion's text: only a whole number picks the school year, and a
        // damaged one (a long "&H" number, a word) leaves the date cell empty rather than raising
        // while the list is shown.
        bool isNumber = false;
        const int monthNumber = mm.toInt(&isNumber);
        // With a start month of 9, a month of "11" takes the first school-year text and "02" the
        // second. A month that is not a number always takes the second.
        const QString year = isNumber && monthNumber >= SchoolYearStartMonth ? SchoolYearFirstText : SchoolYearSecondText;
        // FormatDateForDisplay leaves its result in FormattedDate, which is emptied before each
        // row is formatted.
        FormattedDate.clear();
        FormatDateForDisplay(year + u' ' + mm + u' ' + dd, 1);
        // Column 0 shows the row's position in the list, not the stored entry id.
        g->SetTextAt(n, 0, QString::number(n));
        g->SetTextAt(n, 1, QStringLiteral(" ") + r.title);
        g->SetTextAt(n, 2, QStringLiteral(" ") + FormattedDate);
        g->SetTextAt(n, 3, r.type);
        g->SetTextAt(n, 4, r.status);
    }
    // ListedEntryCount is the upper bound grdPalmStatus_MouseDown checks before accepting a
    // clicked row.
    ListedEntryCount = int16_t(count);
    // With ten or more rows, the list scrolls so the last nine show. For example, twelve rows give
    // top row 4, showing rows 4 to 12.
    g->SetTopRow(count >= 10 ? count - 8 : 1);
    g->show();
}

// --- Selecting an entry ----------------------------------------------------------------------

void HandheldExchangeForm::grdPalmStatus_MouseDown()
{
    const int row = grdPalmStatus->Row();
    // A click on the heading row, or below the last entry, selects nothing and leaves the earlier
    // selection as it was.
    if (row < 1 || row > ListedEntryCount)
        return;
    SelectedRow = int16_t(row);
    // SelectListedEntry returns the entry's file name, which ReportUnreadableSelection shows if
    // the file cannot be read.
    SelectedEntryFile = SelectListedEntry(row);
    SelectedTitle = grdPalmStatus->TextAt(row, 1);
    lblStep2->SetCaption(QStringLiteral("For: ") + SelectedTitle + QStringLiteral(", please check..."));
    SelectedStatus = grdPalmStatus->TextAt(row, 4).toUpper();

    QString outOf;
    // An out-of beyond any entry's (1E+40, a long "&H" number) makes the file damaged.
    if (!ReadSelectedOutOf(outOf) || !std::isfinite(HandheldOutOf(outOf))) {
        lblOutOfVal->SetCaption(QStringLiteral("---"));
        lblStep2->SetCaption(QStringLiteral("Check the following information."));
        ReportUnreadableSelection();
        return;
    }
    outOf = vb::Trim(outOf);
    // A blank, zero or negative out-of is shown as 100. For example, "0" shows 100, while " 25 "
    // shows 25.
    lblOutOfVal->SetCaption(!outOf.isEmpty() && vb::Val(outOf) > 0 ? outOf : QStringLiteral("100"));
    // The weight follows the out-of value while the check box is ticked; otherwise it starts at 1.
    txtPalm_Wt->SetText(chkWt->Value() == vb::vbChecked ? lblOutOfVal->Caption() : QStringLiteral("1"));
    ShowEntryWeightColours(txtPalm_Wt, lblPalm_WT);
    UpdateProposal();
    cmdGetIt->setEnabled(true);
}

void HandheldExchangeForm::ReportUnreadableSelection()
{
    // Import is disabled before the message appears, so the unreadable entry cannot be imported
    // from the earlier choices.
    cmdGetIt->setEnabled(false);
    vb::MsgBox(QStringLiteral("Sorry!") + LF + LF + SelectedTitle +
                   QStringLiteral(" cannot be imported because its file is either missing or damaged.") + LF + LF +
                   QStringLiteral("Please check the file, [") + SelectedEntryFile + QStringLiteral("] in the path: ") +
                   CompanionFolderShown(),
               vb::vbCritical, QStringLiteral("UNABLE TO IMPORT DATA FILE"));
}

// --- The mark set and the entry's heading ----------------------------------------------------

void HandheldExchangeForm::cboPalm_MarkSet_Click()
{
    // ListIndex starts at 0 and sets are numbered from 1, so −1 (nothing selected) gives 0 and
    // loads nothing.
    const int chosen = cboPalm_MarkSet->ListIndex() + 1;
    if (chosen >= 1 && QString::number(chosen) != vb::TagOf(cboPalm_MarkSet)) {
        imgLoading->show();
        imgLoading->raise();
        // Repainting makes the loading picture appear before ChooseMarkSet, which can take a
        // while, begins.
        repaint();
        // The loaded set is not read again, and its changes are saved before another replaces
        // it; when they cannot be saved, the loaded set stays chosen.
        const bool chosenNow = ChooseMarkSet(chosen);
        imgLoading->hide();
        if (!chosenNow) {
            // The list goes back to the loaded set with signals blocked, so the change does not
            // re-enter this handler.
            const QSignalBlocker quiet(cboPalm_MarkSet);
            cboPalm_MarkSet->SetListIndex(CurrentMarkSet - 1);
        }
        vb::SetTag(cboPalm_MarkSet, QString::number(CurrentMarkSet));
    }
    // The combos are refilled on every click, even when the same set stays loaded.
    HVL_FillPalmCombos();
    UpdateProposal();
}

void HandheldExchangeForm::HVL_FillPalmCombos()
{
    {
        const QSignalBlocker quiet(cboPalm_Cat);
        cboPalm_Cat->Clear();
        for (int k = 1; k <= std::min<int>(CategoryCount, MaxCategories); ++k)
            cboPalm_Cat->AddItem(CategoryNames[k]);
        for (int k = 0; k < cboPalm_Cat->ListCount(); ++k)
            if (cboPalm_Cat->List(k) == DefaultCategory) {
                cboPalm_Cat->SetListIndex(k);
                break;
            }
    }
    const QSignalBlocker quiet(cboPalm_Block);
    cboPalm_Block->Clear();
    // Terms are listed once each: case is ignored when comparing, and the first spelling met is
    // kept. For example, "Term 1", "TERM 1" and "T2" list as "Term 1" and "T2".
    for (int e = 1; e <= std::min<int>(EntryCount, MaxEntries); ++e) {
        const QString block = EntryTerms[e].toUpper();
        bool known = false;
        for (int k = 0; k < cboPalm_Block->ListCount() && !known; ++k)
            known = cboPalm_Block->List(k).toUpper() == block;
        if (!known)
            cboPalm_Block->AddItem(EntryTerms[e]);
    }
    // A set with no entries still offers the term "1", so the combo is never left empty.
    if (cboPalm_Block->ListCount() == 0)
        cboPalm_Block->AddItem(QStringLiteral("1"));
    // The last term listed is selected, which is the first spelling of the most recently added new
    // term.
    cboPalm_Block->SetListIndex(cboPalm_Block->ListCount() - 1);
}

void HandheldExchangeForm::ProposeEntryToUpdate()
{
    UpdateEntryIndex = 0;
    lblUpdate->hide();
    lblUpdate2->hide();
    const QString title = vb::Trim(SelectedTitle).toUpper();
    if (title.isEmpty())
        return;
    // The search runs from the last entry backwards, so the newest entry whose title matches
    // (ignoring case and outer spaces) is proposed. Only entries whose EntrySectionCounts is 1 can
    // match.
    for (int e = std::min<int>(EntryCount, MaxEntries); e >= 1; --e)
        if (EntrySectionCounts[e] == 1 && vb::Trim(EntryTitles[e]).toUpper() == title) {
            UpdateEntryIndex = int16_t(e);
            break;
        }
    const int n = UpdateEntryIndex;
    if (n == 0)
        return;
    lblUpdate->SetCaption(QStringLiteral("Update Entry ") + QString::number(n) + QStringLiteral(" in"));
    lblUpdate2->SetCaption(vb::Trim(cboPalm_MarkSet->Text()));
    // Matches ignore letter case; when nothing matches, the combo keeps its current choice.
    auto selectEqual = [](vb::ComboBox *list, const QString &text) {
        const QSignalBlocker quiet(list);
        for (int k = 0; k < list->ListCount(); ++k)
            if (list->List(k).toUpper() == text.toUpper()) {
                list->SetListIndex(k);
                return;
            }
    };
    selectEqual(cboPalm_Cat, EntryCategories[n]);
    selectEqual(cboPalm_Block, EntryTerms[n]);
    ShowCategoryWeightWarning(cboPalm_Cat, lblPalm_Cat);
    // The stored weight is shown only when the weight is not tied to the out-of value.
    if (chkWt->Value() != vb::vbChecked) {
        txtPalm_Wt->SetText(vb::NumberText(EntryWeights[n]));
        ShowEntryWeightColours(txtPalm_Wt, lblPalm_WT);
    }
    // The labels appear only if the category and term combos now agree with the proposed entry.
    ShowUpdateLabels();
}

// Runs the same backward search as ProposeEntryToUpdate, but also requires the term and category
// to equal the current combo texts. It returns 0 when no title is selected or no entry matches.
int HandheldExchangeForm::EntryMatchingChoices() const
{
    const QString title = vb::Trim(SelectedTitle).toUpper();
    const QString block = cboPalm_Block->Text().toUpper();
    const QString category = cboPalm_Cat->Text().toUpper();
    if (title.isEmpty())
        return 0;
    for (int e = std::min<int>(EntryCount, MaxEntries); e >= 1; --e)
        if (EntrySectionCounts[e] == 1 && vb::Trim(EntryTitles[e]).toUpper() == title &&
            EntryTerms[e].toUpper() == block && EntryCategories[e].toUpper() == category)
            return e;
    return 0;
}

void HandheldExchangeForm::ShowUpdateLabels()
{
    const int n = UpdateEntryIndex;
    // n is checked against EntryCount before the arrays are read. The labels hide as soon as the
    // title, term or category no longer agrees with entry n.
    const bool shown = n >= 1 && n <= EntryCount && !SelectedTitle.isEmpty() && EntrySectionCounts[n] == 1 &&
                       vb::Trim(EntryTitles[n]).toUpper() == vb::Trim(SelectedTitle).toUpper() &&
                       EntryTerms[n].toUpper() == cboPalm_Block->Text().toUpper() &&
                       EntryCategories[n].toUpper() == cboPalm_Cat->Text().toUpper();
    lblUpdate->setVisible(shown);
    lblUpdate2->setVisible(shown);
}

void HandheldExchangeForm::cboPalm_Cat_Click()
{
    // The update labels are rechecked only after an entry has been proposed; the category weight
    // warning is refreshed on every click.
    if (UpdateEntryIndex >= 1)
        ShowUpdateLabels();
    ShowCategoryWeightWarning(cboPalm_Cat, lblPalm_Cat);
}

void HandheldExchangeForm::cboPalm_Block_Click() { ShowUpdateLabels(); }

void HandheldExchangeForm::cboPalm_Block_LostFocus()
{
    // The labels are rechecked only when AcceptEntryBlock takes the typed term.
    if (AcceptEntryBlock(cboPalm_Block))
        ShowUpdateLabels();
}

void HandheldExchangeForm::txtPalm_Wt_GotFocus() { txtPalm_Wt->selectAll(); }

void HandheldExchangeForm::txtPalm_Wt_LostFocus()
{
    if (!AcceptEntryWeight(txtPalm_Wt, lblPalm_WT))
        return;
    const int n = UpdateEntryIndex;
    const QString text = txtPalm_Wt->Text();
    // The question is asked only when an entry is proposed and the accepted weight differs from
    // the stored one. The values are compared as floats, so typing "2.0" against a stored 2 counts
    // as no change.
    if (n < 1 || n > EntryCount || text.isEmpty() || float(vb::Val(text)) == EntryWeights[n])
        return;
    const QString old = vb::NumberText(EntryWeights[n]);
    const int answer = vb::MsgBox(
        QStringLiteral("Warning!") + LF + LF + QStringLiteral("If you update Entry ") + QString::number(n) +
            QStringLiteral(", ") + EntryTitles[n] + QStringLiteral(", you will change its original WEIGHT from ") +
            old + QStringLiteral(" to ") + text + QStringLiteral(". ") + LF + LF +
            QStringLiteral("Are you certain you want to make this change?"),
        vb::vbYesNo | vb::vbCritical, QStringLiteral("CHANGE WEIGHT"));
    // Any answer but Yes restores the stored weight and returns focus to the weight box.
    if (answer != vb::vbYes) {
        txtPalm_Wt->SetText(old);
        ShowEntryWeightColours(txtPalm_Wt, lblPalm_WT);
        RefocusLater(txtPalm_Wt);
    }
}

void HandheldExchangeForm::chkWt_MouseUp()
{
    // If the out-of still reads "---" its value is 0, so the box stays editable even when ticked.
    // Unticking makes the box editable again but keeps its text.
    if (chkWt->Value() == vb::vbChecked && vb::Val(lblOutOfVal->Caption()) > 0) {
        txtPalm_Wt->SetText(vb::Trim(lblOutOfVal->Caption()));
        txtPalm_Wt->setEnabled(false);
        ShowEntryWeightColours(txtPalm_Wt, lblPalm_WT);
    } else {
        txtPalm_Wt->setEnabled(true);
    }
}

// Returns the entry controls to their unselected state. SelectedTitle and UpdateEntryIndex are
// left unchanged.
void HandheldExchangeForm::ResetImportChoices()
{
    lblOutOfVal->SetCaption(QStringLiteral("---"));
    txtPalm_Wt->SetText(QString());
    ShowEntryWeightColours(txtPalm_Wt, lblPalm_WT);
    lblStep2->SetCaption(QStringLiteral("Check the following information."));
    cmdGetIt->setEnabled(false);
    lblUpdate->hide();
    lblUpdate2->hide();
}

// --- Summary option, transfer program, web link, Back ----------------------------------------

void HandheldExchangeForm::optHVLUpdate_MouseUp(int index)
{
    // A release that leaves the button unset changes nothing.
    if (!optHVLUpdate(index)->Value())
        return;
    AutoSaveHandheldSummary = int16_t(index);
    // Marks the setting as changed, so cmdPalmBack_Click saves the user configuration when the
    // window closes.
    UserConfigChanged = 1;
}

void HandheldExchangeForm::cmdVorq2Palm_Click()
{
    // DataRoot is placed on the clipboard before the transfer program starts.
    vb::Clipboard::Clear();
    vb::Clipboard::SetText(DataRoot);
    const QString program = ProgramFilePath(m_texts.transferFile);
    // Any VbError from resolving the path or starting the program is shown as the program being
    // unavailable. In that case ShellTaskId keeps its earlier value.
    try {
        ShellTaskId = float(vb::StartProgram(vb::ResolveExistingPath(vb::NormalPath(program)), QStringList(),
                                             vb::NormalPath(vb::ProgramFolder())));
    } catch (const vb::VbError &) {
        vb::MsgBox(QStringLiteral("Sorry, ") + vb::ShownPath(program) + QStringLiteral(" is not available."),
                   vb::vbCritical, QStringLiteral("CAN'T FIND PROGRAM"));
    }
}

// The maker's address is opened with its scheme added, starting in the program folder.
void HandheldExchangeForm::lblHVLWWW_Click() { vb::OpenWithShell(WithScheme(MakerWebAddress), vb::ProgramFolder()); }

void HandheldExchangeForm::Form_QueryUnload(int &Cancel, int UnloadMode)
{
    // The close box leaves as Back does, so that the summary and the choices made are written.
    CloseBoxLeavesAs(this, Cancel, UnloadMode, [this] { cmdPalmBack_Click(); });
}

void HandheldExchangeForm::cmdPalmBack_Click()
{
    imgSave->show();
    imgSave->raise();
    // Repainting shows the saving picture before the summary is written.
    repaint();
    // An out-of-range set number is reset to 1 before WriteSummary runs.
    if (CurrentMarkSet <= 0 || CurrentMarkSet > MarkSetCount)
        CurrentMarkSet = 1;
    WriteSummary();
    if (UserConfigChanged > 0)
        SaveUserConfig();
    imgSave->hide();
    NextAction = 0;
    Hide();
    // Only when ScreenCode is 7 is frmMain shown again, and only if that form can be found.
    if (ScreenCode == 7)
        if (vb::Form *main = vb::FindForm(QStringLiteral("frmMain")))
            main->Show();
}

} // namespace QZ07_98
