// The student import window: its controls, loading and activation, opening the import file,
// browsing its records, matching the field names to the record's fields, the birth-date format,
// the filter boxes and the update options. The run itself is in frmImport_run.cpp.
#include "exchange/frmImport.h"

#include "core/class_tables.h"
#include "core/dates.h"
#include "core/program_config.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/validation.h"
#include "core/window_codes.h"
#include "core/line_break.h"
#include "ui/control_helpers.h"
#include "platform/application.h"
#include "platform/dragdrop.h"
#include "platform/foreign_text.h"
#include "platform/help.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"
#include "platform/textfile.h"
#include "platform/vberror.h"

#include <QPainter>
#include <QPainterPath>
#include <QSignalBlocker>
#include <QTimer>
#include <algorithm>

namespace QZ07_98 {

namespace {

// Height of each row in the Available Fields list: label n sits at (n - 1) * 210 inside
// picAvailable, which is sized to hold every label plus 90 more.
constexpr int FieldLabelStep = 210;
// The grid's height when built, and the largest height OpenImportFile lets it take however many
// fields the first record has.
constexpr int MaxGridHeight = 3435;
// The most lines the record count may reach; ImportRecordCount is an int16_t, so counting past it
// raises an overflow that OpenImportFile reports like any other read failure.
constexpr int MaxRecordLines = 32767;

// Captions of the twelve update-field boxes; caption i goes with UpdateFieldFlags[i], and
// BuildUpdatePanel lays them out in two columns of six.
const char *const kUpdateFieldCaptions[12] = {"Last Name", "First Name",     "Gender",         "Program",
                                              "Home Form", "Date of Birth",  "Phone #1",       "Phone #2",
                                              "Student e-mail", "Parent e-mail", "Miscellaneous", "Special Use"};

// The small pictures of the window: the file being read, and the disk, arrow and smile of a run.
QPixmap Picture(int kind)
{
    // Each picture is 32 by 32 on a transparent ground; kinds 0 to 2 are drawn as named, and any
    // other kind gives the smile.
    QPixmap pic(32, 32);
    pic.fill(Qt::transparent);
    QPainter p(&pic);
    p.setRenderHint(QPainter::Antialiasing);
    switch (kind) {
    case 0: // a page with lines
        p.setPen(QPen(Qt::darkGray, 1.2));
        p.setBrush(Qt::white);
        p.drawRect(7, 3, 18, 26);
        // With a 4-unit step the page gets four lines, at 9, 13, 17 and 21.
        for (int y = 9; y <= 23; y += 4)
            p.drawLine(10, y, 22, y);
        break;
    case 1: // a disk
        p.setPen(QPen(QColor(20, 40, 110), 1.2));
        p.setBrush(QColor(40, 80, 180));
        p.drawRect(4, 4, 24, 24);
        p.setBrush(Qt::white);
        p.drawRect(9, 5, 14, 9);
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(10, 19, 12, 8);
        break;
    case 2: { // an arrow to the right
        QPainterPath arrow;
        arrow.moveTo(3, 12);
        arrow.lineTo(18, 12);
        arrow.lineTo(18, 5);
        arrow.lineTo(29, 16);
        arrow.lineTo(18, 27);
        arrow.lineTo(18, 20);
        arrow.lineTo(3, 20);
        arrow.closeSubpath();
        p.setPen(QPen(QColor(0, 90, 0), 1.2));
        p.setBrush(QColor(40, 170, 40));
        p.drawPath(arrow);
        break;
    }
    default: // a smile
        p.setPen(QPen(QColor(120, 90, 0), 1.4));
        p.setBrush(QColor(255, 220, 40));
        p.drawEllipse(3, 3, 26, 26);
        p.setBrush(Qt::black);
        p.drawEllipse(11, 11, 3, 4);
        p.drawEllipse(18, 11, 3, 4);
        p.setBrush(Qt::NoBrush);
        // Qt arc angles are in sixteenths of a degree: the arc starts at 200 degrees and sweeps
        // 140, which draws the lower curve of the mouth.
        p.drawArc(9, 12, 14, 11, 200 * 16, 140 * 16);
        break;
    }
    return pic;
}

// Forwards to vb::NewLabel unchanged, so every label in the window is made the same way.
vb::Label *PlacedLabel(QWidget *parent, const QString &name, const QString &caption, int left, int top, int width,
                       int height)
{
    return vb::NewLabel(parent, name, caption, left, top, width, height);
}

} // namespace

// Positions and sizes are in twips, the unit SetFixedSizeTwips uses for the window. The
// bottom-left panels are placed later, in Form_Load.
frmImport::frmImport() : vb::Form(QStringLiteral("frmImport"))
{
    using vb::Move;
    vb::SetHelpPlace(this, QStringLiteral("classlist.html"), QStringLiteral("import-students"));

    cmdOpen = vb::NewButton(this, QStringLiteral("cmdOpen"), QStringLiteral("Open an Import &File"), 120, 120, 2175,
                            375);
    lblFileName = PlacedLabel(this, QStringLiteral("lblFileName"), QString(), 2400, 165, 6855, 285);
    // A long path stays on one line rather than wrapping over the controls below it.
    lblFileName->setWordWrap(false);
    lblRecordCount = PlacedLabel(this, QStringLiteral("lblRecordCount"), QString(), 120, 630, 2100, 255);
    spnRecords = new vb::SpinButton(this, QStringLiteral("spnRecords"));
    Move(spnRecords, 2280, 555, 300, 390);
    lblMatched = PlacedLabel(this, QStringLiteral("lblMatched"), QString(), 6615, 630, 2640, 255);
    lblMatched->SetAlignment(1);
    grdImport = new vb::MSGrid(this, QStringLiteral("grdImport"));
    Move(grdImport, 120, 960, 9135, MaxGridHeight);
    imgLoading = new vb::Image(this, QStringLiteral("imgLoading"));
    imgLoading->SetPicture(Picture(0));
    Move(imgLoading, 4440, 2280, 480, 480);

    Label4 = PlacedLabel(this, QStringLiteral("Label4"),
                         QStringLiteral("Drag or double click fields from Available to Matched so they 'line-up' with "
                                        "the data in the import file."),
                         9480, 120, 2280, 900);
    lblAvailable = PlacedLabel(this, QStringLiteral("lblAvailable"), QStringLiteral("Available Fields"), 9480, 1080,
                               2055, 255);
    vb::SetFontBold(lblAvailable, true);
    picAvailable = new vb::PictureBox(this, QStringLiteral("picAvailable"));
    Move(picAvailable, 9480, 1350, 2055, ImportFieldNameCount * FieldLabelStep + 90);
    // Each label's handlers capture its own n, so a press or double click reaches the handler with
    // that label's position in FieldNameTable; only a left-button press starts a match.
    for (int n = 1; n <= ImportFieldNameCount; ++n) {
        vb::Label *label = lblFieldList.Add(n, new vb::Label(picAvailable, QString()));
        connect(vb::On(label), &vb::ControlEvents::MouseDown, this,
                [this, n](int Button, int, float, float) {
                    if (Button == vb::vbLeftButton)
                        lblFieldList_MouseDown(n);
                });
        connect(vb::On(label), &vb::ControlEvents::DblClick, this, [this, n] { lblFieldList_DblClick(n); });
    }
    cmdClearAll = vb::NewButton(this, QStringLiteral("cmdClearAll"), QStringLiteral("Clear ALL"), 9480, 4920, 1095,
                                375);
    cmdClearMatch = vb::NewButton(this, QStringLiteral("cmdClearMatch"), QStringLiteral("Clear Last"), 10680, 4920,
                                  1095, 375);
    Label9 = PlacedLabel(this, QStringLiteral("Label9"), QStringLiteral("Press F1 for Help"), 9480, 5460, 2280, 255);
    cmdUpdOptions = vb::NewButton(this, QStringLiteral("cmdUpdOptions"), QStringLiteral("Update &Options"), 9480,
                                  6360, 2295, 375);
    imgDisk = new vb::Image(this, QStringLiteral("imgDisk"));
    imgDisk->SetPicture(Picture(1));
    Move(imgDisk, 9600, 6840, 480, 480);
    imgArrow = new vb::Image(this, QStringLiteral("imgArrow"));
    imgArrow->SetPicture(Picture(2));
    Move(imgArrow, 10380, 6840, 480, 480);
    imgHappy = new vb::Image(this, QStringLiteral("imgHappy"));
    imgHappy->SetPicture(Picture(3));
    Move(imgHappy, 11160, 6840, 480, 480);
    cmdFinish = vb::NewButton(this, QStringLiteral("cmdFinish"), QStringLiteral("&Import Students"), 9480, 7380,
                              2295, 495);
    cmdExitImport = vb::NewButton(this, QStringLiteral("cmdExitImport"), QStringLiteral("&Cancel"), 9480, 7980, 2295,
                                  495);
    CMDialog1 = new vb::CommonDialog(this, QStringLiteral("CMDialog1"));

    // Both builders must run before the connections below: cmdUpdClose is created in
    // BuildUpdatePanel and connected at the end of this constructor.
    BuildPanels();
    BuildUpdatePanel();

    connect(cmdOpen, &vb::CommandButton::Click, this, &frmImport::cmdOpen_Click);
    connect(spnRecords, &vb::SpinButton::SpinUp, this, vb::Guarded([this] { spnRecords_SpinUp(); }));
    connect(spnRecords, &vb::SpinButton::SpinDown, this, vb::Guarded([this] { spnRecords_SpinDown(); }));
    // A drop anywhere on the grid matches the dragged name to the next unmatched field, not to the
    // row under the pointer.
    connect(vb::On(grdImport), &vb::ControlEvents::DragDrop, this, [this] { grdImport_DragDrop(); });
    connect(cmdClearAll, &vb::CommandButton::Click, this, &frmImport::cmdClearAll_Click);
    connect(cmdClearMatch, &vb::CommandButton::Click, this, &frmImport::cmdClearMatch_Click);
    connect(cmdUpdOptions, &vb::CommandButton::Click, this, &frmImport::cmdUpdOptions_Click);
    connect(cmdUpdClose, &vb::CommandButton::Click, this, &frmImport::cmdUpdClose_Click);
    connect(cmdFinish, &vb::CommandButton::Click, this, &frmImport::cmdFinish_Click);
    connect(cmdExitImport, &vb::CommandButton::Click, this, &frmImport::cmdExitImport_Click);
}

void frmImport::BuildPanels()
{
    using vb::Move;
    pnlImportIf = new vb::Panel3D(this, QStringLiteral("pnlImportIf"));
    // The panel holds the import filters: two Home Form boxes, two Import If boxes and the and/or
    // choice between the Import If conditions.
    lblHas = PlacedLabel(pnlImportIf, QStringLiteral("lblHas"), QStringLiteral("HOME FORM contains"), 120, 195, 2175,
                         255);
    txtHFOnly = new vb::TextBox(pnlImportIf, QStringLiteral("txtHFOnly"));
    Move(txtHFOnly, 2400, 135, 1935, 345);
    PlacedLabel(pnlImportIf, QStringLiteral("lblHFOr"), QStringLiteral("or"), 4440, 195, 375, 255);
    txtHFOnly2 = new vb::TextBox(pnlImportIf, QStringLiteral("txtHFOnly2"));
    Move(txtHFOnly2, 4860, 135, 1935, 345);
    lblImportIf1 = PlacedLabel(pnlImportIf, QStringLiteral("lblImportIf1"), QStringLiteral("Import If #1 contains"),
                               120, 615, 2175, 255);
    // Starts with the same caption as the first Import If label; MatchFieldName and
    // ApplySavedFieldMatches change it to read #2 once Import If #2 is matched, and
    // cmdClearAll_Click sets it back.
    lblImportIf2 = PlacedLabel(pnlImportIf, QStringLiteral("lblImportIf2"), QStringLiteral("Import If #1 contains"),
                               120, 1035, 2175, 255);
    for (int i = 0; i <= 1; ++i) {
        auto *box = txtImportIf.Add(i, new vb::TextBox(pnlImportIf, QString()));
        // Boxes 0 and 1 sit 420 apart, at tops 555 and 975, level with their labels.
        Move(box, 2400, 555 + i * 420, 4395, 345);
    }
    // Option 0 is "and", option 1 is "or"; Form_Load and cmdClearAll_Click select "or" and disable
    // "and" until Import If #2 is matched.
    optImportIf.Add(0, new vb::OptionButton(pnlImportIf, QString(), QStringLiteral("a&nd")));
    optImportIf.Add(1, new vb::OptionButton(pnlImportIf, QString(), QStringLiteral("o&r")));
    Move(optImportIf(0), 7020, 600, 900, 285);
    Move(optImportIf(1), 7020, 1020, 900, 285);
    PlacedLabel(pnlImportIf, QStringLiteral("lblIfNote1"), QStringLiteral("Conditions may be entered in any combination. "),
                120, 1500, 3675, 255);
    PlacedLabel(pnlImportIf, QStringLiteral("lblIfNote2"),
                QStringLiteral("If used, the operator is: Home Form  AND  Import If #1 ..."), 3840, 1500, 5175, 255);
    // All four filter boxes behave alike: Enter moves on, entering selects the whole text, and
    // leaving tidies and checks it in FilterBox_LostFocus.
    for (vb::TextBox *box : {txtHFOnly, txtHFOnly2, txtImportIf(0), txtImportIf(1)}) {
        vb::EnterMovesToNextField(box);
        connect(vb::On(box), &vb::ControlEvents::GotFocus, box, [box] { box->selectAll(); });
        connect(vb::On(box), &vb::ControlEvents::LostFocus, this, [this, box] { FilterBox_LostFocus(box); });
    }

    pnlWhatIf = new vb::Panel3D(this, QStringLiteral("pnlWhatIf"));
    PlacedLabel(pnlWhatIf, QStringLiteral("lblHeader"), QStringLiteral("The first record is a field 'header'?"), 120,
                150, 3255, 255);
    chkSkip1 = new vb::CheckBox(pnlWhatIf, QStringLiteral("chkSkip1"), QStringLiteral("&Skip it"));
    Move(chkSkip1, 3480, 120, 1335, 285);
    PlacedLabel(pnlWhatIf, QStringLiteral("lblNoGender"), QStringLiteral("Gender is not specified?"), 120, 495, 3255,
                255);
    optSex.Add(0, new vb::OptionButton(pnlWhatIf, QString(), QStringLiteral("Use: &M")));
    optSex.Add(1, new vb::OptionButton(pnlWhatIf, QString(), QStringLiteral("&F")));
    Move(optSex(0), 3480, 465, 1095, 285);
    Move(optSex(1), 4620, 465, 735, 285);
    // M is the starting choice for records without a gender.
    optSex(0)->SetValue(true);

    pnlDOB = new vb::Panel3D(this, QStringLiteral("pnlDOB"));
    PlacedLabel(pnlDOB, QStringLiteral("lblDOB"), QStringLiteral("Birth dates (DOB) in the file:"), 120, 165, 2775,
                255);
    cboDOB = new vb::ComboBox(pnlDOB, QStringLiteral("cboDOB"), 2);
    Move(cboDOB, 3000, 120, 2175, 330);
    lblDOBInstr = PlacedLabel(pnlDOB, QStringLiteral("lblDOBInstr"), QString(), 120, 585, 8895, 465);
    connect(cboDOB, &vb::ComboBox::Click, this, &frmImport::cboDOB_Click);
}

void frmImport::BuildUpdatePanel()
{
    using vb::Move;
    // The update-options panel is moved by Form_Load over the same area as the three other panels
    // and shown in their place, never with them.
    pnlUpdateOpts = new vb::Panel3D(this, QStringLiteral("pnlUpdateOpts"));
    auto *students = new vb::Frame(pnlUpdateOpts, QStringLiteral("fraCLUpd"), QStringLiteral("Add/Delete Students"));
    Move(students, 120, 120, 4095, 2175);
    // The second caption reads on into lblReactivate, which sits below it at top 975, between the
    // boxes at 720 and 1320.
    const char *const studentCaptions[4] = {"Add new students.", "If included in the update,",
                                            "Delete names missing in the update.", "Confirm deletions."};
    const int studentTops[4] = {360, 720, 1320, 1680};
    for (int i = 0; i <= 3; ++i) {
        auto *box = chkCLUpd.Add(i, new vb::CheckBox(students, QString(), QString::fromLatin1(studentCaptions[i])));
        Move(box, 240, studentTops[i], 3735, 285);
        // Box i is tied to UpdateAddDeleteFlags[i], so the four flags follow the caption order
        // above.
        KeepUpdateChoice(box, &UpdateAddDeleteFlags[i]);
    }
    PlacedLabel(students, QStringLiteral("lblReactivate"), QStringLiteral("re-activate deleted students."), 540, 975,
                3435, 255);

    auto *fields = new vb::Frame(pnlUpdateOpts, QStringLiteral("fraCLUpdFields"),
                                 QStringLiteral("Update data in the following fields ... "));
    Move(fields, 4335, 120, 4680, 2175);
    for (int i = 0; i <= 11; ++i) {
        auto *box = chkCLUpdFields.Add(
            i, new vb::CheckBox(fields, QString(), QString::fromLatin1(kUpdateFieldCaptions[i])));
        // i / 6 picks the column and i % 6 the row: for example i = 7 goes to left 240 + 2280 =
        // 2520 and top 360 + 285 = 645, the second row of the second column.
        Move(box, 240 + (i / 6) * 2280, 360 + (i % 6) * 285, 2175, 285);
        KeepUpdateChoice(box, &UpdateFieldFlags[i]);
    }
    cmdUpdClose = vb::NewButton(pnlUpdateOpts, QStringLiteral("cmdUpdClose"), QStringLiteral("Close"), 7815, 3600,
                                1200, 375);
}

void frmImport::KeepUpdateChoice(vb::CheckBox *box, int16_t *flag)
{
    // The release is seen before the box takes its new value; the choice is then saved with the
    // user settings.
    connect(vb::On(box), &vb::ControlEvents::MouseUp, this, [box, flag] {
        QTimer::singleShot(0, box, vb::Guarded([box, flag] {
            *flag = int16_t(box->Value() > 0 ? 1 : 0);
            UserConfigChanged = 1;
        }));
    });
}

// --- Loading and activation ------------------------------------------------------------------

void frmImport::Form_Load()
{
    using vb::Move;
    // NewClassInProgress decides between importing a new class and updating an existing one: the
    // caption, the finish button and whether the update options may be opened all follow it.
    const bool newClass = NewClassInProgress == 1;
    SetFixedSizeTwips(12000, 9000);
    SetCaption(ProgramTitle + (newClass ? QStringLiteral(" - Import Students - ") : QStringLiteral(" - Update ")) +
               ClassHeading);
    cmdFinish->SetCaption(newClass ? QStringLiteral("&Import Students") : QStringLiteral("&Update Class"));
    cmdUpdOptions->setEnabled(!newClass);

    // Nothing about a file is shown until OpenImportFile has read one: no matches, no progress
    // pictures, no record counter and no grid.
    MatchedCount = 0;
    cmdFinish->setEnabled(false);
    ShowProgress(false);
    imgLoading->hide();
    spnRecords->hide();
    lblRecordCount->hide();
    grdImport->hide();

    // The three panels stack from 4320 down to 8475 (7320 + 1155), and the update panel spans the
    // same 4320 to 8475, so it covers exactly the area they fill.
    Move(pnlImportIf, 120, 4320, 9135, 1935);
    Move(pnlWhatIf, 120, 6360, 9135, 855);
    Move(pnlDOB, 120, 7320, 9135, 1155);
    Move(pnlUpdateOpts, 120, 4320, 9135, 4155);
    pnlUpdateOpts->hide();

    // Column 0 holds the field number, 1 its value in the shown record, and 2 the name matched to
    // it; the widths total 9015, inside the grid's 9135.
    grdImport->SetCols(3);
    grdImport->SetFixedRows(0);
    grdImport->SetFixedCols(0);
    grdImport->SetHighLight(false);
    grdImport->SetColWidth(0, 300);
    grdImport->SetColWidth(1, 6180);
    grdImport->SetColWidth(2, 2535);

    {
        // The starting format's own instruction stands until the teacher picks a format.
        const QSignalBlocker quiet(cboDOB);
        // The blocker stops the combo's Click from firing while it is filled and set, so
        // cboDOB_Click cannot rename the birth-date entry or replace the instruction during
        // loading.
        for (int f = 0; f < BirthDateFormatCount; ++f)
            cboDOB->AddItem(BirthDateFormatItem(f));
        // BirthDateEntryOrder 1 or 2 selects the format of the same index; any other value selects
        // format 0.
        cboDOB->SetListIndex(BirthDateEntryOrder == 1 ? 1 : BirthDateEntryOrder == 2 ? 2 : 0);
    }
    lblDOBInstr->SetCaption(QStringLiteral("Mth and Day may be 1 or 2 digits; Year, 2 or 4. Characters other than "
                                           "[ / ] may separate."));
    for (int n = 1; n <= ImportFieldNameCount; ++n) {
        // The birth-date name depends on the selected format, so the table is built only after the
        // combo is set.
        FieldNameTable[n] = ImportFieldNameText(n, cboDOB->ListIndex());
        Move(lblFieldList(n), 30, (n - 1) * FieldLabelStep, 1935, FieldLabelStep);
        lblFieldList(n)->SetCaption(FieldNameTable[n]);
        ShowNameAvailable(n, true);
    }

    optImportIf(1)->SetValue(true);
    optImportIf(0)->setEnabled(false);
    // The update boxes start from the saved flags, whether or not the update panel can be opened.
    ShowUpdateOptions();
}

void frmImport::Form_Activate()
{
    // Clearing the request flag lets OpenImportFile reuse a remembered file without the dialog; an
    // empty caption afterwards means no file was opened, for example after Cancel in the dialog,
    // and the window closes again.
    m_openRequest = false;
    lblFileName->SetCaption(QString());
    MatchedCount = 0;
    ShowProgress(false);
    imgLoading->hide();
    spnRecords->hide();
    lblRecordCount->hide();
    OpenImportFile();
    if (lblFileName->Caption().isEmpty())
        HideAndReturn();
}

void frmImport::HideAndReturn()
{
    Hide();
    // The main window is shown again only when ScreenCode is 14; otherwise the window just hides.
    if (ScreenCode == 14)
        if (vb::Form *main = vb::FindForm(QStringLiteral("frmMain")))
            main->Show();
}

void frmImport::ShowProgress(bool shown)
{
    // The disk, arrow and smile are shown or hidden together.
    for (vb::Image *img : {imgDisk, imgArrow, imgHappy})
        img->setVisible(shown);
}

void frmImport::ShowUpdateOptions()
{
    // The boxes follow the saved flags: above 0 is ticked, anything else is cleared.
    for (int i = 0; i <= 3; ++i)
        chkCLUpd(i)->SetValue(UpdateAddDeleteFlags[i] > 0 ? vb::vbChecked : vb::vbUnchecked);
    for (int i = 0; i <= 11; ++i)
        chkCLUpdFields(i)->SetValue(UpdateFieldFlags[i] > 0 ? vb::vbChecked : vb::vbUnchecked);
}

// --- The import file -------------------------------------------------------------------------

void frmImport::cmdOpen_Click()
{
    // Open asks for the dialog even when a file is remembered; OpenImportFile clears the request
    // once it has been honoured.
    m_openRequest = true;
    OpenImportFile();
}

// With a remembered file and no Open request, the file is read again without asking and its saved
// matches are kept; otherwise the dialog chooses a new file and the saved matches are dropped.
void frmImport::OpenImportFile()
{
    if (!LastImportPath.isEmpty() && !m_openRequest) {
        ImportFilePath = LastImportPath;
    } else {
        m_openRequest = false;
        CMDialog1->DialogTitle = QStringLiteral("Open an Import File");
        CMDialog1->Filter = QStringLiteral("All Files (*.*)|*.*");
        CMDialog1->Flags = vb::cdlOFNFileMustExist | vb::cdlOFNHideReadOnly;
        // With CancelError set, Cancel in the dialog raises errCancel, caught below: the method
        // returns with the file, matches and captions as they were. Any other error is passed on.
        CMDialog1->CancelError = true;
        try {
            CMDialog1->ShowOpen();
        } catch (const vb::VbError &e) {
            if (e.number() == vb::errCancel)
                return;
            throw;
        }
        // A newly chosen file clears the saved field map and sets its top to 0, so
        // ApplySavedFieldMatches is not run for it.
        for (QString &m : ImportFieldMap)
            m.clear();
        ImportFieldMapTop = 0;
        MatchedCount = 0;
        ImportFilePath = CMDialog1->FileName;
    }

    // The preset file of the import file's folder, for a remembered file too.
    const qsizetype separator = std::max(ImportFilePath.lastIndexOf(u'\\'), ImportFilePath.lastIndexOf(u'/'));
    // The boxes are refreshed only when LoadUpdateFieldConfig reports success.
    if (separator >= 0 && LoadUpdateFieldConfig(ImportFilePath.left(separator + 1)))
        ShowUpdateOptions();

    try {
        lblRecordCount->hide();
        imgLoading->show();
        repaint();
        lblFileName->SetCaption(ImportFilePath);
        // The path is remembered before reading, so after a failed read LookForFileAgain finds it,
        // forgets it and offers the dialog. Each further failure repeats this until a file reads
        // or the dialog is cancelled.
        LastImportPath = ImportFilePath;

        vb::TextReader in = vb::ReadForeignTextFile(ImportFilePath);
        // The first record sets the field count, and the grid gets one row per field; later
        // records do not change the number of rows.
        SplitAndCount(in.readLine());
        // Saved matches beyond the first record's fields are dropped: a map top of 8 with 6 fields
        // is cut to 6.
        if (ImportFieldCount < ImportFieldMapTop)
            ImportFieldMapTop = ImportFieldCount;

        grdImport->SetRows(ImportFieldCount);
        grdImport->SetRow(0);
        grdImport->SetCol(0);
        grdImport->SetTopRow(0);
        grdImport->SetLeftCol(0);
        // The columns fit the grid; more than 15 fields scroll.
        grdImport->SetScrollBars(ImportFieldCount > 15 ? vb::flexScrollVertical : vb::flexScrollNone);
        const int rowHeight = grdImport->RowHeight(0);
        vb::SetHeight(grdImport, std::min(MaxGridHeight, 2 * vb::TwipsPerPixel +
                                                         rowHeight * std::min<int>(ImportFieldCount, 15)));
        for (int i = 1; i <= ImportFieldCount; ++i) {
            // Row i - 1 shows field i: its number with a trailing space, then its value.
            grdImport->SetTextAt(i - 1, 0, QString::number(i) + u' ');
            grdImport->SetTextAt(i - 1, 1, ImportFieldValues[i]);
        }

        // The first record is already read, so counting starts at 1 and each further line adds
        // one; the file is read to the end only to count records.
        int lines = 1;
        while (!in.atEnd()) {
            in.readLine();
            if (++lines > MaxRecordLines)
                vb::Raise(vb::errOverflow);
        }
        ImportRecordCount = int16_t(lines);

        // Clearing every match needs the grid rows set just above, since it empties column 2 of
        // each row; saved matches are then laid on a clean grid.
        cmdClearAll_Click();
        ImportRecordIndex = 1;
        lblRecordCount->SetCaption(QStringLiteral("Record 1 of ") + QString::number(ImportRecordCount));
        imgLoading->hide();
        repaint();
        for (QWidget *w : {static_cast<QWidget *>(lblRecordCount), static_cast<QWidget *>(spnRecords),
                           static_cast<QWidget *>(lblMatched), static_cast<QWidget *>(grdImport)})
            w->show();
        // Saved matches are reapplied only when a map was kept for this file and survives the trim
        // above.
        if (ImportFieldMapTop > 0)
            ApplySavedFieldMatches();

        ImportedFileKind = 0;
        // The upper-cased last 16 characters must be "RCVORQ_MP", three more characters and
        // ".TXT". The third of those three, at index 11, chooses the kind: "RCVORQ_MP01C.TXT"
        // gives 1, a P there gives 2, and any other name gives 0.
        const QString tail = vb::UCase(ImportFilePath.right(16));
        if (tail.size() == 16 && tail.startsWith(QStringLiteral("RCVORQ_MP")) && tail.endsWith(QStringLiteral(".TXT"))) {
            if (tail.at(11) == u'C')
                ImportedFileKind = 1;
            else if (tail.at(11) == u'P')
                ImportedFileKind = 2;
        }
    } catch (const vb::VbError &e) {
        // A file that is not text gets its own report; any other failure, including too many
        // lines, gets the not-found message. Either way the teacher is offered the dialog.
        imgLoading->hide();
        if (e.number() == vb::errNotTextFile)
            ReportNotTextFile(ImportFilePath);
        else
            vb::MsgBox(QStringLiteral("Unable to open the import file:") + LF + LF + ImportFilePath + LF + LF +
                           QStringLiteral("Please use the following dialog box to locate it or click on Cancel."),
                       vb::vbCritical, QStringLiteral("IMPORT FILE NOT FOUND"));
        LookForFileAgain();
    }
}

// With nothing remembered there is nothing to retry, and the method stops. Otherwise the path and
// saved matches are forgotten, so the next OpenImportFile shows the dialog rather than reading the
// same file again.
void frmImport::LookForFileAgain()
{
    if (LastImportPath.isEmpty())
        return;
    ImportFieldMapTop = 0;
    LastImportPath.clear();
    lblFileName->SetCaption(QString());
    OpenImportFile();
}

// Splits one record into its fields and refreshes the Matched label, whose total is the field
// count of that record.
void frmImport::SplitAndCount(const QString &line)
{
    SplitImportRecord(line);
    ShowMatchedCount();
}

void frmImport::ShowMatchedCount()
{
    lblMatched->SetCaption(QStringLiteral("Matched: ") + QString::number(MatchedCount) + QStringLiteral(" of ") +
                           QString::number(ImportFieldCount));
}

// Down moves to the next record and Up to the previous one, within 1 to ImportRecordCount; at
// either end the index stays and the record is shown again.
void frmImport::spnRecords_SpinDown()
{
    if (ImportRecordIndex < ImportRecordCount)
        ++ImportRecordIndex;
    ShowImportRecord();
}

void frmImport::spnRecords_SpinUp()
{
    if (ImportRecordIndex > 1)
        --ImportRecordIndex;
    ShowImportRecord();
}

void frmImport::ShowImportRecord()
{
    // The file is opened again at every step and the lines before the record are skipped: record 5
    // skips 4 lines and reads the fifth.
    vb::TextReader in = vb::ReadForeignTextFile(ImportFilePath);
    in.skipLines(ImportRecordIndex - 1);
    SplitAndCount(in.readLine());
    // The grid keeps the rows the first record gave it: a longer record shows as many fields,
    // and the rows beyond a shorter one are emptied.
    for (int row = 0; row < grdImport->Rows(); ++row)
        grdImport->SetTextAt(row, 1, ImportField(row + 1));
    lblRecordCount->SetCaption(QStringLiteral("Record ") + QString::number(ImportRecordIndex) + QStringLiteral(" of ") +
                               QString::number(ImportRecordCount));
}

// --- Matching --------------------------------------------------------------------------------

void frmImport::ShowNameAvailable(int index, bool available)
{
    // An available name is enabled, bold and shows the up-arrow pointer; a matched name is
    // disabled and plain with the default pointer.
    vb::Label *label = lblFieldList(index);
    label->setEnabled(available);
    vb::SetFontBold(label, available);
    vb::SetMousePointer(label, available ? vb::vbUpArrow : vb::vbDefault);
}

void frmImport::lblFieldList_MouseDown(int Index)
{
    // "Import If #2" is offered only once "Import If #1" is taken.
    if (Index == ifImportIf2 && lblFieldList(ifImportIf1)->isEnabled())
        Index = ifImportIf1;
    // The pressed index serves the double click that follows and the dragged index serves a drop;
    // both are set by the same press.
    m_pressedIndex = Index;
    m_draggedIndex = Index;
    m_draggedName = FieldNameTable[Index];
    vb::Drag(lblFieldList(Index));
}

void frmImport::grdImport_DragDrop()
{
    // A drop does nothing once the dragged name is cleared by a match, or when every field is
    // matched.
    if (m_draggedName.isEmpty() || MatchedCount >= ImportFieldCount)
        return;
    MatchFieldName(m_draggedIndex);
}

void frmImport::lblFieldList_DblClick(int Index)
{
    (void)Index;
    // The double click takes its name from the press that came with it; before any press the index
    // is below 1 and nothing is matched.
    if (m_pressedIndex < 1 || MatchedCount >= ImportFieldCount)
        return;
    MatchFieldName(m_pressedIndex);
}

// Matches are made in order: the nth match goes to grid row n - 1, the nth field of the record,
// however the teacher picks the names.
void frmImport::MatchFieldName(int index)
{
    const QString name = FieldNameTable[index];
    ++MatchedCount;
    ShowMatchedCount();
    grdImport->SetTextAt(MatchedCount - 1, 2, QStringLiteral(" <-- ") + name);
    MatchedFieldNames[MatchedCount] = name;
    // Matching Import If #2 renames its filter label and allows "and" between the two Import If
    // conditions.
    if (index == ifImportIf2) {
        lblImportIf2->SetCaption(QStringLiteral("Import If #2 contains"));
        optImportIf(0)->setEnabled(true);
    }
    // Names from ifIgnore on stay available, so they may be matched to any number of fields; every
    // other name may be matched once.
    if (index < ifIgnore)
        ShowNameAvailable(index, false);
    m_draggedName.clear();
    cmdFinish->setEnabled(true);
}

// Clears every match, makes every name available again, and restores the Import If labels and the
// "or" choice set in Form_Load.
void frmImport::cmdClearAll_Click()
{
    for (QString &name : MatchedFieldNames)
        name.clear();
    MatchedCount = 0;
    for (int n = 1; n <= ImportFieldNameCount; ++n)
        ShowNameAvailable(n, true);
    lblImportIf2->SetCaption(QStringLiteral("Import If #1 contains"));
    optImportIf(1)->SetValue(true);
    optImportIf(0)->setEnabled(false);
    for (int row = 0; row < grdImport->Rows(); ++row)
        grdImport->SetTextAt(row, 2, QString());
    cmdFinish->setEnabled(false);
    ShowMatchedCount();
}

// Undoes only the most recent match: its grid text is cleared and the name is made available
// again. Names from ifIgnore on were never disabled, so the search stops before them.
void frmImport::cmdClearMatch_Click()
{
    if (MatchedCount <= 0)
        return;
    grdImport->SetTextAt(MatchedCount - 1, 2, QString());
    for (int n = 1; n < ifIgnore; ++n)
        if (FieldNameTable[n] == MatchedFieldNames[MatchedCount])
            ShowNameAvailable(n, true);
    MatchedFieldNames[MatchedCount].clear();
    --MatchedCount;
    ShowMatchedCount();
    if (MatchedCount == 0)
        cmdFinish->setEnabled(false);
}

void frmImport::ApplySavedFieldMatches()
{
    // Entry 0 of the saved map holds the birth-date format; a value above -1 selects it, clamped,
    // so a number past the last format selects the last format.
    const double format = vb::Val(ImportFieldMap[0]);
    if (format > -1)
        cboDOB->SetListIndex(std::clamp(int(format), 0, BirthDateFormatCount - 1));
    // Entry i of the map is the name matched to field i; each name found among the names before
    // ifIgnore is marked taken, as a manual match would mark it.
    for (int i = 1; i <= ImportFieldMapTop; ++i) {
        MatchedFieldNames[i] = ImportFieldMap[i];
        grdImport->SetTextAt(i - 1, 2, QStringLiteral(" <-- ") + MatchedFieldNames[i]);
        for (int n = 1; n < ifIgnore; ++n) {
            if (MatchedFieldNames[i] != FieldNameTable[n])
                continue;
            ShowNameAvailable(n, false);
            if (n == ifImportIf2) {
                lblImportIf2->SetCaption(QStringLiteral("Import If #2 contains"));
                optImportIf(0)->setEnabled(true);
            }
        }
    }
    // A new class starts with empty filters and "or"; an update restores the saved conditions. The
    // saved "and" is kept only when Import If #2 was matched, otherwise the flag is set to "or".
    if (NewClassInProgress == 1) {
        for (vb::TextBox *box : {txtHFOnly, txtHFOnly2, txtImportIf(0), txtImportIf(1)})
            box->SetText(QString());
        optImportIf(1)->SetValue(true);
    } else {
        txtHFOnly->SetText(ImportCondition1);
        txtHFOnly2->SetText(ImportCondition2);
        txtImportIf(0)->SetText(ImportCondition3);
        txtImportIf(1)->SetText(ImportCondition4);
        if (!optImportIf(0)->isEnabled())
            ImportConditionFlag = 1;
        optImportIf(ImportConditionFlag == 0 ? 0 : 1)->SetValue(true);
    }
    // The count is set only after the names are in place, so the next match lands on the row after
    // the saved ones.
    MatchedCount = ImportFieldMapTop;
    ShowMatchedCount();
    cmdFinish->setEnabled(true);
}

// --- Birth dates, filters and update options -------------------------------------------------

void frmImport::cboDOB_Click()
{
    // With nothing selected, ListIndex is negative and format 0 is used.
    const int format = std::max(cboDOB->ListIndex(), 0);
    const QString name = ImportFieldNameText(ifBirthDate, format);
    FieldNameTable[ifBirthDate] = name;
    lblFieldList(ifBirthDate)->SetCaption(name);
    // Every matched name beginning "DOB" is renamed to the new format's name, so earlier
    // birth-date matches follow the chosen format.
    for (int i = 1; i <= MatchedCount; ++i) {
        if (!MatchedFieldNames[i].startsWith(QStringLiteral("DOB")))
            continue;
        MatchedFieldNames[i] = name;
        grdImport->SetTextAt(i - 1, 2, QStringLiteral(" <-- ") + name);
    }
    lblDOBInstr->SetCaption(BirthDateFormatInstruction(format));
}

void frmImport::FilterBox_LostFocus(vb::TextBox *box)
{
    // Blanks are trimmed, and every box but the second Home Form box is upper-cased; the text is
    // written back only when it changed.
    QString text = vb::Trim(box->Text());
    if (box != txtHFOnly2)
        text = vb::UCase(text);
    if (text != box->Text())
        box->SetText(text);
    // A nonzero ReplyCode from the check keeps the teacher in the same box.
    ValidateTextLine(text, 0, 0, QString(), 0);
    if (ReplyCode != 0)
        vb::SetFocus(box);
}

void frmImport::cmdUpdOptions_Click()
{
    // The update options replace the three panels in the same space; the button stays disabled
    // until Close brings the panels back.
    cmdUpdOptions->setEnabled(false);
    for (QWidget *w : {pnlImportIf, pnlWhatIf, pnlDOB})
        w->hide();
    pnlUpdateOpts->show();
}

void frmImport::cmdUpdClose_Click()
{
    pnlUpdateOpts->hide();
    for (QWidget *w : {pnlImportIf, pnlWhatIf, pnlDOB})
        w->show();
    cmdUpdOptions->setEnabled(true);
}

// Cancel only hides the window, so matches and the remembered file stay for the next activation.
void frmImport::cmdExitImport_Click() { HideAndReturn(); }

void frmImport::Form_QueryUnload(int &Cancel, int UnloadMode)
{
    // The close box leaves as Cancel does: back to the window that opened this one, with the
    // update choices ticked kept for the teacher's settings.
    CloseBoxLeavesAs(this, Cancel, UnloadMode, [this] { cmdExitImport_Click(); });
}

} // namespace QZ07_98
