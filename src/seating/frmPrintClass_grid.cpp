// The grid panel of the class lists window: the identification options, the number of columns
// and the interval of thick lines, the heading, the extra rows with their labels, and "Print
// Grid", which prints the chosen students fifty to a page.
#include "seating/frmPrintClass.h"

#include "seating/class_grid_print.h"

#include "core/class_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/validation.h"
#include "core/window_codes.h"
#include "ui/control_helpers.h"
#include "ui/option_groups.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"

namespace QZ07_98 {

namespace {

// Title of the message boxes that refuse a column count or a thick-line interval.
const QString OptionErrorTitle = QStringLiteral("PRINT OPTION ERROR");

// Captions of the five identification options. A caption's position here is the index its option
// box gets, which opt3dGrid_MouseUp stores in GridIdentification and cmdPrintGrid_Click hands to
// the printout.
const char *const IdentificationCaptions[5] = {"Name Only", "Name and Gender", "Name and Home Form",
                                               "Name and Student Number", "Name and Course Code"};

// The characters of headings and row labels.
QString TextCharacters() { return UpperCaseLetters + LowerCaseLetters + SymbolChars + DigitChars; }

// Makes a text box with the given left, top and width at the fixed height 315, with the focus and
// Enter behaviour that every field of the panel shares.
vb::TextBox *Field(QWidget *parent, const QString &name, int left, int top, int width)
{
    auto *t = new vb::TextBox(parent, name);
    vb::Move(t, left, top, width, 315);
    // The whole text is selected on entry, and Enter moves on to the next field.
    QObject::connect(vb::On(t), &vb::ControlEvents::GotFocus, t, [t] { t->selectAll(); });
    vb::EnterMovesToNextField(t);
    return t;
}

// The value of a number field's text; an empty field counts as 0.
double FieldValue(const QString &text) { return text.isEmpty() ? 0 : vb::Val(text); }

} // namespace

// Creates the panel's controls and wires each one to its handler. The handlers only check text and
// mark the settings changed; cmdPrintGrid_Click reads the controls themselves at print time, so
// what prints is what the panel shows.
void frmPrintClass::BuildGridPanel(QWidget *panel)
{
    lblIdentification = NewLabel(panel, QStringLiteral("lblIdentification"), QStringLiteral("Identification"), 240,
                                 240, 3000, 255);
    vb::SetFontBold(lblIdentification, true);
    QWidget *holder = NewOptionHolder(panel, QStringLiteral("fraGridIdentification"), 360, 540, 6600, 1500);
    // The five options are stacked 300 apart in their holder; the lambda captures i, so each
    // option reports its own index.
    for (int i = 0; i <= 4; ++i) {
        auto *o = opt3dGrid.Add(i, new vb::Option3D(holder, QString(), QString::fromLatin1(IdentificationCaptions[i])));
        vb::Move(o, 0, i * 300, 6600, 285);
        AfterMouseUp(o, this, [this, i] { opt3dGrid_MouseUp(i); });
    }

    // Column count, from 1 to 25; the thick-line interval beside it may not exceed it.
    txtNumberColVal = Field(panel, QStringLiteral("txtNumberColVal"), 360, 2280, 480);
    lblThickEvery = NewLabel(panel, QStringLiteral("lblThickEvery"), QStringLiteral("Columns with a thick line every"),
                             960, 2310, 2400, 255);
    txtThickColVal = Field(panel, QStringLiteral("txtThickColVal"), 3360, 2280, 480);
    lblColumns = NewLabel(panel, QStringLiteral("lblColumns"), QStringLiteral("columns."), 3960, 2310, 1200, 255);
    // Both number fields are checked only when the focus leaves them, so a half-typed value is
    // never refused.
    connect(vb::On(txtNumberColVal), &vb::ControlEvents::LostFocus, this, &frmPrintClass::txtNumberColVal_LostFocus);
    connect(vb::On(txtThickColVal), &vb::ControlEvents::LostFocus, this, &frmPrintClass::txtThickColVal_LostFocus);

    lblHeading = NewLabel(panel, QStringLiteral("lblHeading"), QStringLiteral("Heading"), 240, 2880, 3000, 255);
    vb::SetFontBold(lblHeading, true);
    txtHeading = Field(panel, QStringLiteral("txtHeading"), 360, 3180, 6600);
    lblHeadingHelp = NewLabel(panel, QStringLiteral("lblHeadingHelp"), QStringLiteral("You may edit Heading text."),
                              360, 3540, 4000, 255);
    connect(vb::On(txtHeading), &vb::ControlEvents::LostFocus, this, &frmPrintClass::txtHeading_LostFocus);
    // Any edit lifts the refusal mark, so the changed heading is checked afresh when the focus
    // leaves. A refused heading left unedited keeps the focus without being checked again.
    connect(txtHeading, &vb::TextBox::Change, this, [this] { ForgetRefusal(txtHeading); });

    fraFormat = NewFrame(panel, QStringLiteral("fraFormat"), QStringLiteral("Format"), 240, 4080, 2640, 1140);
    chkBold = NewCheck(fraFormat, QStringLiteral("chkBold"), QStringLiteral("Use Bold Letters"), 120, 330, 2400);
    chkRJust = NewCheck(fraFormat, QStringLiteral("chkRJust"), QStringLiteral("Right Justify"), 120, 690, 2400);
    // "Use Bold Letters" reports also the window's own setting of it.
    connect(chkBold, &vb::CheckBox::Click, this, &frmPrintClass::chkBold_Click);
    connect(chkRJust, &QCheckBox::clicked, this, [this] { chkRJust_MouseUp(); });

    fraExtraRows = NewFrame(panel, QStringLiteral("fraExtraRows"), QStringLiteral("Extra Rows"), 3120, 4080, 5760, 1140);
    // Two extra rows, each a check box with its label field on one line, 360 apart; row is
    // captured so each handler knows its row.
    for (int row = 0; row <= 1; ++row) {
        auto *box = chkInsert.Add(row, NewCheck(fraExtraRows, QString(), QStringLiteral("Insert a Row labeled"), 120,
                                                330 + row * 360, 2280));
        connect(box, &QCheckBox::clicked, this, [this, row] { chkInsert_MouseUp(row); });
        // Leaving a label field checks it the same way as the heading, and ticks its row's box
        // when the field holds any text.
        auto *label = txtInsert.Add(row, Field(fraExtraRows, QString(), 2520, 315 + row * 360, 3000));
        connect(vb::On(label), &vb::ControlEvents::LostFocus, this, [this, row] { txtInsert_LostFocus(row); });
        connect(label, &vb::TextBox::Change, this, [this, label] { ForgetRefusal(label); });
    }

    cmdPrintGrid = NewButton(panel, QStringLiteral("cmdPrintGrid"), QStringLiteral("Print &Grid"), 6360, 6360, 2160,
                             495);
    vb::SetFontBold(cmdPrintGrid, true);
    connect(cmdPrintGrid, &vb::CommandButton::Click, this, &frmPrintClass::cmdPrintGrid_Click);
    // The image is hidden here and handed to PrintPages together with the Print Grid button.
    imgHCGrid = new vb::Image(panel, QStringLiteral("imgHCGrid"));
    imgHCGrid->SetPicture(QPixmap(QStringLiteral(":/seating/printing.png")));
    vb::Move(imgHCGrid, 5760, 6360, 480, 480);
    imgHCGrid->hide();
}

// ------------------------------------------------------------------ option boxes and fields

void frmPrintClass::opt3dGrid_MouseUp(int index)
{
    // Stores the chosen identification and bolds only its caption, so the current choice stands
    // out.
    GridIdentification = int16_t(index);
    for (int i = 0; i <= 4; ++i)
        vb::SetFontBold(opt3dGrid(i), i == index);
    // Marks the teacher's settings as changed; every handler in this panel that takes a value sets
    // the same flag.
    UserConfigChanged = 1;
}

void frmPrintClass::chkBold_Click() { UserConfigChanged = 1; }

void frmPrintClass::chkInsert_MouseUp(int index)
{
    (void)index;
    UserConfigChanged = 1;
}

void frmPrintClass::chkRJust_MouseUp() { UserConfigChanged = 1; }

// Clears the refusal mark only when it belongs to this field, so editing one field never lifts
// another field's refusal.
void frmPrintClass::ForgetRefusal(vb::TextBox *field)
{
    if (m_refusedField == field)
        m_refusedField = nullptr;
}

// Returns the field's trimmed text in text, and whether it is accepted. A field refused before and
// not edited since is refused again at once, with ReplyCode 1 and no new check. Otherwise every
// character is checked against TextCharacters; on failure the field is marked refused and keeps
// the focus. Only one field holds the mark at a time.
bool frmPrintClass::AcceptFieldText(vb::TextBox *field, QString &text)
{
    text = vb::Trim(field->Text());
    if (field == m_refusedField) {
        ReplyCode = 1;
        KeepFocus(field);
        return false;
    }
    m_refusedField = nullptr;
    ValidateChars(text, TextCharacters(), 1);
    if (ReplyCode == 0)
        return true;
    m_refusedField = field;
    KeepFocus(field);
    return false;
}

void frmPrintClass::txtHeading_LostFocus()
{
    // The window closing takes the focus too: nothing is left to correct then.
    if (!isVisible())
        return;
    QString text;
    // Only accepted text is written back, trimmed; refused text stays as typed for the teacher to
    // correct.
    if (AcceptFieldText(txtHeading, text))
        txtHeading->SetText(text);
}

void frmPrintClass::txtInsert_LostFocus(int index)
{
    if (!isVisible())
        return;
    vb::TextBox *field = txtInsert(index);
    QString text;
    if (AcceptFieldText(field, text))
        UserConfigChanged = 1;
    // This test uses the field's text as it stands, whether that text was accepted or refused.
    if (!field->Text().isEmpty())
        chkInsert(index)->SetValue(vb::vbChecked);
}

// Accepts digits only, in the range 1 to 25; an empty field counts as 0 and is refused. A refused
// value is replaced by the last accepted GridColumns.
void frmPrintClass::txtNumberColVal_LostFocus()
{
    if (!isVisible())
        return;
    QString text = vb::Trim(txtNumberColVal->Text());
    ValidateChars(text, DigitChars, 1);
    bool refused = ReplyCode != 0;
    if (!refused) {
        const double value = FieldValue(text);
        if (value < 1 || value > 25) {
            vb::MsgBox(QStringLiteral("This value may range from 1 to 25"), vb::vbCritical | vb::vbOKOnly,
                       OptionErrorTitle);
            refused = true;
        }
    }
    if (refused) {
        txtNumberColVal->SetText(QString::number(GridColumns));
        return;
    }
    txtNumberColVal->SetText(text);
    GridColumns = int16_t(FieldValue(text));
    // The interval may not exceed the column count. With 10 columns and a thick line every 8,
    // changing to 5 columns makes the interval 5 too.
    if (GridThickEvery > GridColumns) {
        txtThickColVal->SetText(text);
        GridThickEvery = GridColumns;
    }
    UserConfigChanged = 1;
}

// Accepts digits only, from 0 up to the column count currently in the number field. A refused
// value leaves the field showing 0 and GridThickEvery unchanged.
void frmPrintClass::txtThickColVal_LostFocus()
{
    if (!isVisible())
        return;
    QString text = vb::Trim(txtThickColVal->Text());
    ValidateChars(text, DigitChars, 1);
    bool refused = ReplyCode != 0;
    if (!refused) {
        const double value = FieldValue(text);
        if (value < 0 || value > FieldValue(txtNumberColVal->Text())) {
            vb::MsgBox(QStringLiteral("This value may range from 0 to the number of columns to be printed "
                                      "(currently ") +
                           txtNumberColVal->Text() + u')',
                       vb::vbCritical | vb::vbOKOnly, OptionErrorTitle);
            refused = true;
        }
    }
    if (refused) {
        txtThickColVal->SetText(QStringLiteral("0"));
        return;
    }
    txtThickColVal->SetText(text);
    GridThickEvery = int16_t(FieldValue(text));
    UserConfigChanged = 1;
}

// ------------------------------------------------------------------ printing

void frmPrintClass::cmdPrintGrid_Click()
{
    // Gathers the choice from the controls as they stand. The column count and the interval go as
    // the fields' text, not as GridColumns and GridThickEvery.
    ClassGridChoice choice;
    choice.set = ListMarkSet;
    choice.identification = 0;
    // With no option set, the identification stays 0; otherwise the index of the set option is
    // taken.
    for (int i = 0; i <= 4; ++i)
        if (opt3dGrid(i)->Value())
            choice.identification = int16_t(i);
    choice.columnsText = txtNumberColVal->Text();
    choice.thickText = txtThickColVal->Text();
    for (int row = 0; row <= 1; ++row) {
        choice.insertRows[row] = chkInsert(row)->Value() == vb::vbChecked;
        choice.insertLabels[row] = txtInsert(row)->Text();
    }
    choice.boldLabels = chkBold->Value() == vb::vbChecked;
    choice.rightJustifyLabels = chkRJust->Value() == vb::vbChecked;
    choice.heading = txtHeading->Text();
    // PrintPages receives two callbacks: one prints a single page from PageFirstStudent to
    // PageLastStudent, and one returns ClassGridPageRows. Both hold choice by reference, and
    // choice lives only for this call.
    PrintPages(
        cmdPrintGrid, imgHCGrid, QStringLiteral("Class List"),
        [&choice] { PrintClassGrid(PageFirstStudent, PageLastStudent, choice); },
        [&choice] { return ClassGridPageRows(choice); });
}

} // namespace QZ07_98
