// The export window's frame and choices: its two panels and six tabs, the opening, the field
// lists, the file properties, the summary of the current settings and the mark-source, term,
// category and comment choices, and Back.
#include "exchange/frmExport.h"
#include "exchange/markset_choice.h"

#include "core/attendance_file.h"
#include "core/calc/offered_filters.h"
#include "core/class_tables.h"
#include "core/comment_files.h"
#include "core/comment_tables.h"
#include "core/course_codes.h"
#include "core/level_tables.h"
#include "core/loaned_skills.h"
#include "core/mark_file.h"
#include "core/markset_tables.h"
#include "core/seating_timetable.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/validation.h"
#include "core/window_codes.h"
#include "core/line_break.h"
#include "ui/control_helpers.h"
#include "platform/dragdrop.h"
#include "platform/help.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"
#include "platform/vberror.h"

#include <QApplication>
#include <QStyle>

namespace QZ07_98 {

namespace {

// The only entry of the term list for the combined source, which has no single term or category.
const QString All = QStringLiteral("[ALL]");

// Indexed by field code, which is also the row of the field in the available list. Codes 14 and 15
// are null here because ExportFieldLabel builds them from the attendance descriptions.
const char *const FieldLabels[ExportFieldCount] = {
    "Last Name", "First Name", "Combined Name", "Gender", "Home Form", "Student Number", "Code Name",
    "Program", "Date of Birth", "Phone #1", "Phone #2", "Student e-mail", "Parent e-mail",
    "Misc. Information", nullptr, nullptr, "Periods/Days (YTD)", "Loaned Item - Title",
    "Loaned Item - Cost", "Loaned Item - ID", "Loaned Item - Status", "Course Code", "Subject", "Mark",
    "Comment", "Locker Number", "Locker Location", "Locker Partner"};

// The list index of cboDOB is the format passed to ExportBirthDate. "YearMMDD" (3) has no case
// there and returns the stored date unchanged.
const char *const BirthDateFormats[6] = {"Year/Mth/Day", "Mth/Day/Year", "Day/Mth/Year",
                                         "YearMMDD",     "MMDDYear",     "DDMMYear"};

// The category word of the settings.
QString CategoryWordText() { return CategoryWord != 0 ? QStringLiteral("Strand") : QStringLiteral("Category"); }

vb::Label *AddLabel(QWidget *parent, const QString &name, const QString &caption, int left, int top, int width,
                    int height = 255)
{
    auto *l = new vb::Label(parent, name, caption);
    vb::Move(l, left, top, width, height);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}

// A label of several lines.
vb::Label *AddNote(QWidget *parent, const QString &caption, int left, int top, int width, int height)
{
    vb::Label *l = AddLabel(parent, QString(), caption, left, top, width, height);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

// The description box, the one the teacher can type into, is made with style 0; the other lists
// use style 2.
vb::ComboBox *AddCombo(QWidget *parent, const QString &name, int style, int left, int top, int width)
{
    auto *c = new vb::ComboBox(parent, name, style);
    vb::Move(c, left, top, width, 315);
    return c;
}

} // namespace

// Codes 14 and 15 are checked before the range, so their labels follow the attendance wording in
// use. Any other code outside the table gives an empty label.
QString ExportFieldLabel(int code)
{
    if (code == 14)
        return AbsentDescriptions[0] + QStringLiteral(" (YTD)");
    if (code == 15)
        return LateDescriptions[0] + QStringLiteral(" (YTD)");
    if (code < 0 || code >= ExportFieldCount)
        return QString();
    return QString::fromLatin1(FieldLabels[code]);
}

// The stored date is read as four year digits, then the month at positions 5-6 and the day as the
// last two. For example, "20010315" gives "2001/03/15" in format 0, "15/03/2001" in format 2 and
// "03152001" in format 4.
QString ExportBirthDate(const QString &stored, int format)
{
    const QString yyyy = vb::Left(stored, 4);
    const QString mm = vb::Mid(stored, 5, 2);
    const QString dd = vb::Right(stored, 2);
    switch (format) {
    case 0: return yyyy + u'/' + mm + u'/' + dd;
    case 1: return mm + u'/' + dd + u'/' + yyyy;
    case 2: return dd + u'/' + mm + u'/' + yyyy;
    case 4: return mm + dd + yyyy;
    case 5: return dd + mm + yyyy;
    default: return stored;
    }
}

frmExport::frmExport() : vb::Form(QStringLiteral("frmExport"))
{
    vb::SetHelpPlace(this, QStringLiteral("exchange.html"), QStringLiteral("export"));
    // The panels come first because cmdQZX_Save, disabled at the end, is created in
    // BuildFilePanel.
    BuildFilePanel();
    BuildOptionsPanel();

    cmdExportBack = new vb::CommandButton(this, QStringLiteral("cmdExportBack"), QStringLiteral("< &Back"));
    vb::Move(cmdExportBack, 120, 7980, 1500, 495);
    connect(cmdExportBack, &vb::CommandButton::Click, this, &frmExport::cmdExportBack_Click);
    cmdSave = new vb::CommandButton(this, QStringLiteral("cmdSave"), QStringLiteral("E&xport File"));
    vb::Move(cmdSave, 10260, 7980, 1500, 495);
    connect(cmdSave, &vb::CommandButton::Click, this, &frmExport::cmdSave_Click);
    imgSave = new vb::Image(this, QStringLiteral("imgSave"));
    imgSave->SetPicture(QApplication::style()->standardIcon(QStyle::SP_DialogSaveButton).pixmap(32, 32));
    vb::Move(imgSave, 9660, 8010, 480, 480);
    imgSave->hide();
    cdXFile = new vb::CommonDialog(this, QStringLiteral("cdXFile"));
    // Exporting and saving a setup stay disabled until a field is selected.
    cmdSave->setEnabled(false);
    cmdQZX_Save->setEnabled(false);
}

void frmExport::BuildFilePanel()
{
    pnlFileConstruct = new vb::Panel3D(this, QStringLiteral("pnlFileConstruct"));
    pnlFileConstruct->SetCaption(QStringLiteral(" FILE CONSTRUCTION"));
    pnlFileConstruct->SetAlignment(0);
    vb::Move(pnlFileConstruct, 120, 120, 5700, 7740);
    QWidget *p = pnlFileConstruct;
    lblFileHead = AddLabel(p, QStringLiteral("lblFileHead"),
                           QStringLiteral("Select the fields and their order in the export file."), 120, 420, 5460);
    vb::SetFontBold(lblFileHead, true);

    lblAvail = AddNote(p, QStringLiteral("Available Fields - Double Click to select"), 120, 780, 2640, 420);
    lblAvail->setObjectName(QStringLiteral("lblAvail"));
    lstAvailFields = new vb::ListBox(p, QStringLiteral("lstAvailFields"));
    vb::Move(lstAvailFields, 120, 1230, 2640, 4080);
    connect(lstAvailFields, &vb::ListBox::DblClick, this, &frmExport::lstAvailFields_DblClick);
    // A left press starts a drag from the available list; dropping it on the selected list adds
    // the current field.
    connect(vb::On(lstAvailFields), &vb::ControlEvents::MouseDown, this,
            [this](int button, int, float, float) { lstAvailFields_MouseDown(button); });

    lblSelected = AddLabel(p, QStringLiteral("lblSelected"), QStringLiteral("Selected Fields"), 2940, 945, 2640);
    lstSelectedFields = new vb::ListBox(p, QStringLiteral("lstSelectedFields"));
    vb::Move(lstSelectedFields, 2940, 1230, 2640, 3600);
    connect(vb::On(lstSelectedFields), &vb::ControlEvents::DragDrop, this,
            [this](QWidget *source, float, float) { lstSelectedFields_DragDrop(source); });
    cmdClearAll = new vb::CommandButton(p, QStringLiteral("cmdClearAll"), QStringLiteral("Clear ALL"));
    vb::Move(cmdClearAll, 2940, 4935, 1260, 375);
    connect(cmdClearAll, &vb::CommandButton::Click, this, &frmExport::cmdClearAll_Click);
    cmdClearLast = new vb::CommandButton(p, QStringLiteral("cmdClearLast"), QStringLiteral("Clear Last"));
    vb::Move(cmdClearLast, 4320, 4935, 1260, 375);
    connect(cmdClearLast, &vb::CommandButton::Click, this, &frmExport::cmdClearLast_Click);

    fraFileProps = new vb::Frame(p, QStringLiteral("fraFileProps"), QStringLiteral("File Properties"));
    vb::Move(fraFileProps, 120, 5460, 5460, 1380);
    QWidget *f = fraFileProps;
    lblSeparator = AddLabel(f, QStringLiteral("lblSeparator"), QStringLiteral("Data Separator:"), 180, 330, 1500);
    const char *separators[] = {"Comma", "Tab"};
    for (int i = 0; i <= 1; ++i) {
        auto *o = optSepChar.Add(i, new vb::OptionButton(f, QString(), QString::fromLatin1(separators[i])));
        vb::Move(o, 1800 + i * 1260, 300, 1140, 300);
    }
    // Comma separation and a header line are the defaults.
    optSepChar(0)->SetValue(true);
    chkHeader = new vb::CheckBox(f, QStringLiteral("chkHeader"), QStringLiteral("Include a Header:"));
    vb::Move(chkHeader, 180, 660, 1800, 300);
    chkHeader->SetValue(vb::vbChecked);
    lblCheckYes = AddLabel(f, QStringLiteral("lblCheckYes"), QStringLiteral("(Check = 'Yes')"), 2040, 690, 1500);
    connect(vb::On(lblCheckYes), &vb::ControlEvents::Click, this, &frmExport::lblCheckYes_Click);
    chkTINav = new vb::CheckBox(f, QStringLiteral("chkTINav"), QStringLiteral("Modify for TI-Navigator (TM)"));
    chkTINav->setToolTip(QStringLiteral("Field 3 = 'User Name', Field 4 = 'Student ID'"));
    vb::Move(chkTINav, 180, 990, 3000, 300);
    lblTI_Info = AddLabel(f, QStringLiteral("lblTI_Info"), QStringLiteral("Details"), 3300, 1020, 900);
    vb::SetForeColor(lblTI_Info, vb::vbBlue);
    lblTI_Info->setCursor(Qt::PointingHandCursor);
    connect(vb::On(lblTI_Info), &vb::ControlEvents::Click, this, &frmExport::lblTI_Info_Click);
    // The boxes follow every change of value, from the mouse or the keyboard.
    connect(chkHeader, &QCheckBox::toggled, this, [this] { chkHeader_MouseUp(); });

    cmdQZX_Load = new vb::CommandButton(p, QStringLiteral("cmdQZX_Load"), QStringLiteral("&Load an Export Setup"));
    vb::Move(cmdQZX_Load, 120, 7020, 2640, 495);
    connect(cmdQZX_Load, &vb::CommandButton::Click, this, &frmExport::cmdQZX_Load_Click);
    cmdQZX_Save =
        new vb::CommandButton(p, QStringLiteral("cmdQZX_Save"), QStringLiteral("&Save current Export Setup"));
    vb::Move(cmdQZX_Save, 2940, 7020, 2640, 495);
    connect(cmdQZX_Save, &vb::CommandButton::Click, this, &frmExport::cmdQZX_Save_Click);
}

void frmExport::BuildOptionsPanel()
{
    pnlFieldOptions = new vb::Panel3D(this, QStringLiteral("pnlFieldOptions"));
    pnlFieldOptions->SetCaption(QStringLiteral(" OPTIONS"));
    pnlFieldOptions->SetAlignment(0);
    vb::Move(pnlFieldOptions, 5940, 120, 5820, 7740);
    lblOptionsHead = AddLabel(pnlFieldOptions, QStringLiteral("lblOptionsHead"),
                              QStringLiteral("Select the content and format for the fields listed below."), 120, 420,
                              5580);
    vb::SetFontBold(lblOptionsHead, true);
    tabOptions = new vb::TabControl(pnlFieldOptions, QStringLiteral("tabOptions"), 6);
    vb::Move(tabOptions, 120, 780, 5580, 6840);
    const char *captions[] = {"Current Settings", "Combined Name Format", "Date of Birth",
                              "Loaned Item",      "Course/Subject",       "Mark and Comment"};
    for (int t = 0; t < 6; ++t)
        tabOptions->SetTabCaption(t, QString::fromLatin1(captions[t]));
    // The summary tab is built before the others, so its labels exist when the default options set
    // their captions.
    BuildSummaryTab(tabOptions->Page(0));
    BuildTabs();
}

void frmExport::BuildSummaryTab(QWidget *page)
{
    // Tab pages start below the tab row, with 240 to spare.
    const int top = tabOptions->TabHeight() + 240;
    const struct {
        const char *caption;
        vb::Label **value;
        const char *name;
    } rows[] = {{"Combined Name Format:", &lblWhatCombName, "lblWhatCombName"},
                {"Date of Birth:", &lblWhatDOB, "lblWhatDOB"},
                {"Loaned Item:", &lblWhatLoaned, "lblWhatLoaned"},
                {"Course / Subject Code *:", &lblWhatCCode, "lblWhatCCode"},
                {"Course / Subject Description:", &lblWhatCDesc, "lblWhatCDesc"},
                {"MarkSet:", &lblWhatMkSet, "lblWhatMkSet"}};
    int y = top;
    // Summary rows are 540 apart; the term/category line that follows has no caption of its own.
    for (const auto &row : rows) {
        AddLabel(page, QString(), QString::fromLatin1(row.caption), 120, y, 2400)->SetAlignment(1);
        *row.value = AddNote(page, QString(), 2640, y, 2820, 510);
        (*row.value)->setObjectName(QString::fromLatin1(row.name));
        vb::SetFontBold(*row.value, true);
        y += 540;
    }
    lblWhatSelected = AddNote(page, QString(), 2640, y, 2820, 510);
    lblWhatSelected->setObjectName(QStringLiteral("lblWhatSelected"));
    vb::SetFontBold(lblWhatSelected, true);
    y += 540;
    AddLabel(page, QString(), QStringLiteral("Comment File:"), 120, y, 2400)->SetAlignment(1);
    lblWhatComment = AddNote(page, QString(), 2640, y, 2820, 510);
    lblWhatComment->setObjectName(QStringLiteral("lblWhatComment"));
    vb::SetFontBold(lblWhatComment, true);
    y += 720;
    AddLabel(page, QString(), QStringLiteral("* Note:"), 120, y, 900);
    AddNote(page, QStringLiteral("Individual course codes are used if they have been entered."), 1080, y, 4380, 510);
}

void frmExport::BuildTabs()
{
    const int top = tabOptions->TabHeight() + 240;

    QWidget *names = tabOptions->Page(1);
    AddNote(names, QStringLiteral("Set the order in which 'Combined Names' are saved"), 240, top, 5100, 510);
    const char *orders[] = {"First Name <space> Last Name  (e.g. John Smith)",
                            "Last Name <comma> <space> First Name  (e.g. Smith, John)"};
    for (int i = 0; i <= 1; ++i) {
        auto *o = optCombinedName.Add(i, new vb::OptionButton(names, QString(), QString::fromLatin1(orders[i])));
        vb::Move(o, 360, top + 720 + i * 420, 5000, 300);
        // Both buttons of the pair raise toggled, so only the one being turned on updates the
        // summary.
        connect(o, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                optCombinedName_MouseUp();
        });
    }
    // Setting the default here already writes the first caption of lblWhatCombName.
    optCombinedName(0)->SetValue(true);

    QWidget *birth = tabOptions->Page(2);
    AddNote(birth, QStringLiteral("Set the style and order for saving  birth dates."), 240, top, 5100, 510);
    cboDOB = AddCombo(birth, QStringLiteral("cboDOB"), 2, 360, top + 720, 2400);
    connect(cboDOB, &vb::ComboBox::Click, this, &frmExport::cboDOB_Click);

    QWidget *loaned = tabOptions->Page(3);
    AddNote(loaned,
            QStringLiteral("Select the title of the Loaded Item from the list below. All 'Loaned Item' fields are "
                           "based on this selction."),
            240, top, 5100, 720);
    cboTBook = AddCombo(loaned, QStringLiteral("cboTBook"), 2, 360, top + 900, 4200);
    connect(cboTBook, &vb::ComboBox::Click, this, &frmExport::cboTBook_Click);

    QWidget *course = tabOptions->Page(4);
    AddNote(course,
            QStringLiteral("Select the Course/Subject Code and/or Description from the lists below. If necessary, "
                           "type the appropriate text directly."),
            240, top, 5100, 720);
    AddLabel(course, QString(), QStringLiteral("Master Course Code*:"), 240, top + 960, 1800)->SetAlignment(1);
    lblICCMaster = AddLabel(course, QStringLiteral("lblICCMaster"), QString(), 2160, top + 960, 3000);
    vb::SetFontBold(lblICCMaster, true);
    AddLabel(course, QString(), QStringLiteral("Description:"), 240, top + 1440, 1800)->SetAlignment(1);
    cboSC_Subj = AddCombo(course, QStringLiteral("cboSC_Subj"), 0, 2160, top + 1410, 3000);
    // Enter moves on from the description box rather than being taken as text.
    vb::EnterMovesToNextField(cboSC_Subj);
    connect(vb::On(cboSC_Subj), &vb::ControlEvents::KeyPress, this,
            [this](int &keyAscii) { cboSC_Subj_KeyPress(keyAscii); });
    connect(vb::On(cboSC_Subj), &vb::ControlEvents::LostFocus, this, &frmExport::cboSC_Subj_LostFocus);
    // A choice from the list updates the description in the summary, except while the window fills
    // the box.
    connect(cboSC_Subj, &vb::ComboBox::Click, this, [this] {
        if (!m_filling) {
            lblWhatCDesc->SetCaption(cboSC_Subj->Text());
            ShowMarkSetSummary();
        }
    });
    AddLabel(course, QString(), QStringLiteral("* Note:"), 240, top + 2160, 900);
    AddNote(course, QStringLiteral("Master and Individual course codes are entered and edited in the Mark Set Form."),
            1200, top + 2160, 4200, 510);
    AddNote(course, QStringLiteral("Individual codes are used if they have been entered."), 1200, top + 2700, 4200,
            510);

    QWidget *marks = tabOptions->Page(5);
    AddNote(marks, QStringLiteral("Select the sources for the 'Mark' and 'Comment' fields"), 240, top, 5100, 510);
    AddLabel(marks, QString(), QStringLiteral("Mark Set:"), 240, top + 720, 1500)->SetAlignment(1);
    cboMkSet = AddCombo(marks, QStringLiteral("cboMkSet"), 2, 1860, top + 690, 3300);
    connect(cboMkSet, &vb::ComboBox::Click, this, &frmExport::cboMkSet_Click);
    lblBlockHead = AddLabel(marks, QStringLiteral("lblBlockHead"), QString(), 240, top + 1200, 1500);
    lblBlockHead->SetAlignment(1);
    cboTerm = AddCombo(marks, QStringLiteral("cboTerm"), 2, 1860, top + 1170, 3300);
    connect(cboTerm, &vb::ComboBox::Click, this, &frmExport::cboTerm_Click);
    lblCat = AddLabel(marks, QStringLiteral("lblCat"), QString(), 240, top + 1680, 1500);
    lblCat->SetAlignment(1);
    cboCat = AddCombo(marks, QStringLiteral("cboCat"), 2, 1860, top + 1650, 3300);
    connect(cboCat, &vb::ComboBox::Click, this, &frmExport::cboCat_Click);
    AddLabel(marks, QString(), QStringLiteral("Format:"), 240, top + 2220, 1500)->SetAlignment(1);
    const char *formats[] = {"Percent", "ABC", "Mode"};
    for (int i = 0; i <= 2; ++i) {
        auto *o = optMarkFormat.Add(i, new vb::OptionButton(marks, QString(), QString::fromLatin1(formats[i])));
        vb::Move(o, 1860 + i * 1140, top + 2190, 1080, 300);
        // A format change is recorded and shown only for the button being turned on.
        connect(o, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                optMarkFormat_MouseUp(i);
        });
    }
    AddLabel(marks, QString(), QStringLiteral("Comment File:"), 240, top + 2760, 1500)->SetAlignment(1);
    cboComments = AddCombo(marks, QStringLiteral("cboComments"), 2, 1860, top + 2730, 3300);
    connect(cboComments, &vb::ComboBox::Click, this, &frmExport::cboComments_Click);
}

void frmExport::Form_Load()
{
    SetFixedSizeTwips(12000, 9000);
    SetCaption(ProgramTitle + QStringLiteral(" - EXPORT FILE - ") + ClassHeading);
    // While the flag is set, the list events do nothing, so filling the lists does not change the
    // summary.
    m_filling = true;
    lstAvailFields->Clear();
    lstSelectedFields->Clear();
    for (int code = 0; code < ExportFieldCount; ++code)
        lstAvailFields->AddItem(ExportFieldLabel(code));

    lblBlockHead->SetCaption(BlockHeading + QStringLiteral(":"));
    lblCat->SetCaption(CategoryWordText() + QStringLiteral(":"));

    // A report format outside 0..2 starts the export in Percent (0).
    ExportMarkFormat = ReportFormat >= 0 && ReportFormat <= 2 ? ReportFormat : int16_t(0);
    optMarkFormat(1)->SetCaption(vb::DataCaption(ReportLevelCaption));
    // The flag is cleared first, so that checking the format button records it and updates the
    // summary through its handler.
    m_filling = false;
    optMarkFormat(ExportMarkFormat)->SetValue(true);
    tabOptions->SetTab(0);

    m_filling = true;
    cboDOB->Clear();
    for (const char *format : BirthDateFormats)
        cboDOB->AddItem(QString::fromLatin1(format));
    m_filling = false;
    optCombinedName_MouseUp();
    // Entry order 1 or 2 picks the matching format; any other value picks Year/Mth/Day.
    cboDOB->SetListIndex(BirthDateEntryOrder == 1 ? 1 : BirthDateEntryOrder == 2 ? 2 : 0);
    // Called directly, so the summary shows the date format even if setting the index raised no
    // Click.
    cboDOB_Click();

    m_filling = true;
    cboSC_Subj->Clear();
    // Bounded by both the count and the array size, so a count beyond the array adds no phantom
    // names.
    for (int i = 1; i <= SubjectNameCount && i < int(std::size(SubjectNames)); ++i)
        cboSC_Subj->AddItem(SubjectNames[i]);
    cboSC_Subj->SetText(CurrentSetDescription);
    m_filling = false;
    lblWhatCDesc->SetCaption(cboSC_Subj->Text());
    ShowMarkSetSummary();

    // Loaned items are loaded only when not yet loaded; the lockers are loaded each time the
    // window opens.
    if (LoanedItemsLoaded == 0) {
        LoanedItemsFileName();
        LoadLoanedItems();
    }
    LoadTimetableLockers();

    m_filling = true;
    cboTBook->Clear();
    // Ten loaned lists are always offered; a list without a title shows as "-----" so that its
    // position is kept.
    for (int list = 0; list <= 9; ++list)
        cboTBook->AddItem(LoanedListTitles[list].isEmpty() ? QStringLiteral("-----") : LoanedListTitles[list]);
    cboTBook->SetListIndex(0);
    m_filling = false;
    cboTBook_Click();

    LoadCommentIndex(SetFileBase);

    m_filling = true;
    cboMkSet->Clear();
    cboMkSet->AddItem(QStringLiteral("Combined Mark Sets"));
    // Entry 0 is "Combined Mark Sets", so set n is entry n. This is why CurrentMarkSet can be used
    // directly as the list index below.
    for (int set = 1; set <= MarkSetCount && set <= MaxMarkSets; ++set)
        cboMkSet->AddItem(MarkSetTable[2 * MarkSetStride + set]);
    // The opening set is kept for Back. m_shownMarkSet is the entry the list returns to when a
    // change of set is refused.
    OpeningMarkSet = CurrentMarkSet;
    m_shownMarkSet = CurrentMarkSet;
    cboMkSet->SetListIndex(CurrentMarkSet);
    m_filling = false;
    cboMkSet_Click();
    // With a single set there is nothing to choose between.
    cboMkSet->setEnabled(MarkSetCount > 1);
}

void frmExport::Form_QueryUnload(int &Cancel, int UnloadMode)
{
    // The close box leaves as Back does, so that the opening mark set is restored.
    CloseBoxLeavesAs(this, Cancel, UnloadMode, [this] { cmdExportBack_Click(); });
}

// ---- the field lists

void frmExport::AppendField(int code)
{
    // The available list is filled in code order, so row code holds that field's label.
    lstSelectedFields->AddItem(lstAvailFields->List(code));
    const int n = lstSelectedFields->ListCount();
    // SelectedFieldCodes counts from 1: the n-th selected field is stored at [n]. For example,
    // Gender (3) chosen first sets SelectedFieldCodes[1] = 3. Positions past ExportSetupMax keep
    // their label but no code.
    if (n <= ExportSetupMax)
        SelectedFieldCodes[n] = int16_t(code);
}

void frmExport::AddCurrentField()
{
    if (lstSelectedFields->ListCount() >= ExportFieldMax) {
        vb::MsgBox(QStringLiteral("Sorry, There are already 25 fields in this file."), vb::vbCritical,
                   QStringLiteral("MAX of 25 FIELDS"));
        return;
    }
    // The selected row of the available list is the field code; with no row selected (-1), nothing
    // is added.
    const int code = lstAvailFields->ListIndex();
    if (code < 0 || code >= ExportFieldCount)
        return;
    AppendField(code);
    SetFieldButtons(true);
}

void frmExport::SetFieldButtons(bool enabled)
{
    cmdSave->setEnabled(enabled);
    cmdQZX_Save->setEnabled(enabled);
}

void frmExport::lstAvailFields_DblClick() { AddCurrentField(); }

void frmExport::lstAvailFields_MouseDown(int button)
{
    if (button == vb::vbLeftButton)
        vb::Drag(lstAvailFields);
}

void frmExport::lstSelectedFields_DragDrop(QWidget *source)
{
    // Only drags that come from the available list add a field.
    if (source == lstAvailFields)
        AddCurrentField();
}

void frmExport::cmdClearAll_Click()
{
    lstSelectedFields->Clear();
    std::fill(std::begin(SelectedFieldCodes), std::end(SelectedFieldCodes), int16_t(0));
    SetFieldButtons(false);
}

void frmExport::cmdClearLast_Click()
{
    // The last field's code slot is zeroed with its row. The buttons stay enabled only while any
    // field remains.
    const int n = lstSelectedFields->ListCount();
    if (n > 0) {
        lstSelectedFields->RemoveItem(n - 1);
        if (n <= ExportSetupMax)
            SelectedFieldCodes[n] = 0;
    }
    SetFieldButtons(lstSelectedFields->ListCount() > 0);
}

// ---- the file properties

void frmExport::chkHeader_MouseUp()
{
    // The TI-Navigator option changes header names, so it is unchecked and disabled when there is
    // no header.
    if (chkHeader->Value() == vb::vbUnchecked) {
        chkTINav->SetValue(vb::vbUnchecked);
        chkTINav->setEnabled(false);
    } else {
        chkTINav->setEnabled(true);
    }
}

void frmExport::lblCheckYes_Click()
{
    // Setting the value runs chkHeader_MouseUp through the box's change of value.
    chkHeader->SetValue(chkHeader->Value() == vb::vbUnchecked ? vb::vbChecked : vb::vbUnchecked);
}

void frmExport::lblTI_Info_Click()
{
    vb::MsgBox(QStringLiteral("This option modifies the exported file for use with the TI-Navigator (TM).") + LF + LF +
                   QStringLiteral("Select 'First Name' and 'Last Name' for Fields 1 and 2. The headers for these "
                                  "fields do not need modification.") +
                   LF + LF +
                   QStringLiteral("However, no matter what fields are selected from the 'Available Fields' list in "
                                  "positions 3 and 4, the header in the exported file will be: ") +
                   LF + QStringLiteral("  -> 'User Name' for Field 3 (required)") + LF +
                   QStringLiteral("  -> 'Student ID' for Field 4 (optional but recommended)") + LF + LF,
               vb::vbInformation, QStringLiteral("TI-Navigator (TM) Fields"));
}

// ---- the options and the summary

void frmExport::optCombinedName_MouseUp()
{
    lblWhatCombName->SetCaption(optCombinedName(0)->Value() ? QStringLiteral("First Last")
                                                            : QStringLiteral("Last, First"));
}

void frmExport::optMarkFormat_MouseUp(int index)
{
    // Ignored while Form_Load fills the window; ExportMarkFormat is set there directly.
    if (m_filling)
        return;
    ExportMarkFormat = int16_t(index);
    ShowMarkSetSummary();
}

void frmExport::ShowMarkSetSummary()
{
    // The last checked option wins; with none checked, the summary says Percent.
    int chosen = 0;
    for (int i = 0; i <= 2; ++i)
        if (optMarkFormat(i)->Value())
            chosen = i;
    const QString caption = chosen == 1 ? ReportLevelCaption : chosen == 2 ? QStringLiteral("Mode") : QStringLiteral("Percent");
    // For example, a description "Math" with Percent chosen shows "Math  (Percent)".
    lblWhatMkSet->SetCaption(cboSC_Subj->Text() + QStringLiteral("  (") + caption + QStringLiteral(")"));
}

void frmExport::cboDOB_Click()
{
    if (!m_filling)
        lblWhatDOB->SetCaption(cboDOB->Text());
}

void frmExport::cboTBook_Click()
{
    if (!m_filling)
        lblWhatLoaned->SetCaption(cboTBook->Text());
}

void frmExport::cboComments_Click()
{
    if (!m_filling)
        lblWhatComment->SetCaption(cboComments->Text());
}

// Every key passes through unchanged.
void frmExport::cboSC_Subj_KeyPress(int &keyAscii) { (void)keyAscii; }

void frmExport::cboSC_Subj_LostFocus()
{
    // The window closing takes the focus too: nothing is left to correct then.
    if (!isVisible())
        return;
    // Only a trimmed copy is checked; the box keeps its own text, and that text is what the
    // summary shows. Empty text is not checked.
    QString text = vb::Trim(cboSC_Subj->Text());
    if (!text.isEmpty()) {
        ValidateTextLine(text, 0, 0, QString(), 0);
        if (ReplyCode != 0) {
            vb::SetFocus(cboSC_Subj);
            return;
        }
    }
    lblWhatCDesc->SetCaption(cboSC_Subj->Text());
    ShowMarkSetSummary();
}

// ---- the mark source, term, category and comment set

void frmExport::cboMkSet_Click()
{
    if (m_filling)
        return;
    const int k = cboMkSet->ListIndex();
    if (k < 0)
        return;
    // When the change of set is refused, the list goes back to the set still in force, with the
    // flag set so this handler does not run again.
    if (!ChooseMarkSet(k)) {
        m_filling = true;
        cboMkSet->SetListIndex(m_shownMarkSet);
        m_filling = false;
        return;
    }
    m_shownMarkSet = k;

    ShowMarkSetSummary();
    // The combined source has one term entry, "[ALL]", and its own comment index. Term and
    // category are disabled because there is nothing to choose. cboTerm_Click still runs so that
    // SelectedTerm and the category list follow.
    if (k == 0) {
        lblWhatSelected->SetCaption(BlockHeading + QStringLiteral(": [ALL] - ") + CategoryWordText() +
                                    QStringLiteral(": [ALL]"));
        LoadCommentIndex(AllSetsFileBase);
        m_filling = true;
        cboTerm->Clear();
        cboTerm->AddItem(All);
        cboTerm->SetListIndex(0);
        m_filling = false;
        cboTerm_Click();
        cboTerm->setEnabled(false);
        cboCat->setEnabled(false);
    } else {
        cboTerm->setEnabled(true);
        cboCat->setEnabled(true);
        // A single set fills its own terms, and the term click then fills its categories and the
        // category summary.
        FillTermList(cboTerm);
        cboTerm_Click();
    }
    FillCommentList(cboComments);
    cboComments_Click();
    // Runs last because it reads CurrentMarkSet, which ChooseMarkSet has just changed.
    ShowCourseCode();
}

void frmExport::cboTerm_Click()
{
    if (m_filling)
        return;
    // The category list depends on the term, so it is refilled and its click runs to set
    // SelectedCategory.
    SelectedTerm = cboTerm->Text();
    FillCategoryList(cboCat, SelectedTerm);
    cboCat_Click();
}

void frmExport::cboCat_Click()
{
    if (m_filling)
        return;
    SelectedCategory = cboCat->Text();
    lblWhatSelected->SetCaption(BlockHeading + QStringLiteral(": ") + SelectedTerm + QStringLiteral(" - ") +
                                CategoryWordText() + QStringLiteral(": ") + SelectedCategory);
    ShowMarkSetSummary();
}

void frmExport::ShowCourseCode()
{
    const QString &master = FilledMasterCourseCode(CurrentMarkSet);
    lblICCMaster->SetCaption(master);
    lblWhatCCode->SetCaption(master);
    m_filling = true;
    // The description is set under the flag so the box's Click handler does not run; the captions
    // are then set here directly.
    cboSC_Subj->SetText(CurrentSetDescription);
    m_filling = false;
    lblWhatCDesc->SetCaption(cboSC_Subj->Text());
    ShowMarkSetSummary();
}

QString frmExport::AskFileName(const QString &title, const QString &defaultExt, const QString &filter, int flags,
                               bool save)
{
    cdXFile->DialogTitle = title;
    cdXFile->DefaultExt = defaultExt;
    cdXFile->Filter = filter;
    cdXFile->FilterIndex = 1;
    cdXFile->Flags = flags;
    cdXFile->CancelError = true;
    // The name is cleared, so the dialog never proposes the last file.
    cdXFile->FileName.clear();
    try {
        if (save)
            cdXFile->ShowSave();
        else
            cdXFile->ShowOpen();
    } catch (const vb::VbError &e) {
        // Cancel returns an empty name, which callers take as no choice. Any other dialog error
        // goes on to the caller.
        if (e.number() == 32755) // the dialog was cancelled
            return QString();
        throw;
    }
    return cdXFile->FileName;
}

// ---- leaving

void frmExport::cmdExportBack_Click()
{
    // When the loaded set's changes cannot be saved, the window stays open on the loaded set.
    if (!RestoreOpeningMarkSet(OpeningMarkSet))
        return;
    Hide();
    // Only with ScreenCode 20 is the main window shown again; otherwise the window is just hidden.
    if (ScreenCode == 20) {
        if (vb::Form *main = vb::FindForm(QStringLiteral("frmMain")))
            main->Show();
    }
}

} // namespace QZ07_98
