/*
 * Builds a fixed-size dialog with a printer list, two orientation options and three buttons, and
 * answers its caller through the shared WorkIndex. Form_Load fills the list from the printer
 * collection and ticks the kept orientation; Form_Activate labels the first button from what
 * WorkIndex holds on entry. Apply sets the printer and orientation and leaves PrintReplyPrint;
 * Cancel, the close box and the standard-dialog button leave PrintReplyCancel. Each of these paths
 * ends by hiding the form rather than unloading it.
 */
#include "app/frmSelectPrinter.h"

#include "core/program_config.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "platform/help.h"
#include "platform/printer.h"

namespace QZ07_98 {

frmSelectPrinter::frmSelectPrinter() : vb::Form(QStringLiteral("frmSelectPrinter"))
{
    vb::SetHelpPlace(this, QStringLiteral("main.html"), QStringLiteral("select-printer"));
    using vb::Move;
    SetCaption(QStringLiteral("Select Printer"));
    SetFixedSizeTwips(5400, 3180);

    lblPrinterList = new vb::Label(this, QStringLiteral("lblPrinterList"),
                                   QStringLiteral("Available Printers"));
    Move(lblPrinterList, 240, 180, 4800, 255);
    cboPrinterList = new vb::ComboBox(this, QStringLiteral("cboPrinterList"), 2);
    Move(cboPrinterList, 240, 450, 4800, 330);

    fraOrientation = new vb::Frame(this, QStringLiteral("fraOrientation"),
                                   QStringLiteral("Orientation"));
    Move(fraOrientation, 240, 960, 2400, 1095);
    optOrientation.Add(0, new vb::OptionButton(fraOrientation, QString(), QStringLiteral("Portrait")));
    Move(optOrientation(0), 180, 330, 2000, 285);
    optOrientation.Add(1, new vb::OptionButton(fraOrientation, QString(), QStringLiteral("Landscape")));
    Move(optOrientation(1), 180, 660, 2000, 285);

    cmdApply = new vb::CommandButton(this, QStringLiteral("cmdApply"), QStringLiteral("Apply"));
    Move(cmdApply, 3000, 1020, 2040, 405);
    cmdCancel = new vb::CommandButton(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"));
    Move(cmdCancel, 3000, 1560, 2040, 405);
    cmdLPDialog = new vb::CommandButton(this, QStringLiteral("cmdLPDialog"),
                                        QStringLiteral("Printer Dialog Box"));
    Move(cmdLPDialog, 240, 2340, 4800, 405);

    CommonDialog1 = new vb::CommonDialog(this, QStringLiteral("CommonDialog1"));

    connect(cmdApply, &vb::CommandButton::Click, this, [this] { cmdApply_Click(); });
    connect(cmdCancel, &vb::CommandButton::Click, this, [this] { cmdCancel_Click(); });
    connect(cmdLPDialog, &vb::CommandButton::Click, this, [this] { cmdLPDialog_Click(); });
}

void frmSelectPrinter::Form_Load()
{
    cboPrinterList->Clear();
    for (int i = 0; i < vb::PrinterCount(); ++i)
        cboPrinterList->AddItem(vb::PrinterDeviceName(i));
    // An exact match on the current printer's device name; findText gives -1 when that name is not
    // among the listed ones.
    const int current = cboPrinterList->findText(vb::Printer().DeviceName(), Qt::MatchExactly);
    cboPrinterList->SetListIndex(current);
    // A kept value of 1 ticks Portrait; any other value ticks Landscape.
    if (PrintOrientation == 1)
        optOrientation(0)->SetValue(true);
    else
        optOrientation(1)->SetValue(true);
}

void frmSelectPrinter::Form_Activate()
{
    // Read on every activation, so a form that stays loaded between uses relabels itself for each
    // caller.
    cmdApply->SetCaption(WorkIndex == PrintReplyPrint ? QStringLiteral("Print")
                                                      : QStringLiteral("Apply"));
}

void frmSelectPrinter::cmdApply_Click()
{
    // List positions follow the printers collection. With no position selected the current
    // printer stays.
    const int position = cboPrinterList->ListIndex();
    if (position >= 0 && position < vb::PrinterCount())
        vb::SetCurrentPrinter(position);
    // Anything other than a ticked Portrait option counts as Landscape.
    const int16_t orientation = optOrientation(0)->Value() ? vb::vbPRORPortrait : vb::vbPRORLandscape;
    vb::Printer().SetOrientation(orientation);
    // Kept so that the next Form_Load ticks the same option again.
    PrintOrientation = orientation;
    // Set on every Apply, whichever caption the button showed, so the caller goes on either way.
    WorkIndex = PrintReplyPrint;
    Hide();
}

void frmSelectPrinter::cmdCancel_Click()
{
    WorkIndex = PrintReplyCancel;
    Hide();
}

void frmSelectPrinter::cmdLPDialog_Click()
{
    // The standard dialog's choice does not carry over: the pending print command does not run
    // and the user gives it again.
    CommonDialog1->ShowPrinter();
    WorkIndex = PrintReplyCancel;
    Hide();
}

void frmSelectPrinter::Form_QueryUnload(int &Cancel, int UnloadMode)
{
    // Closing the window with its close box is Cancel: nothing prints.
    if (UnloadMode == vb::vbFormControlMenu) {
        // Cancel keeps the form from unloading; the cancel path hides it instead, so it stays
        // loaded for the next use.
        Cancel = 1;
        cmdCancel_Click();
    }
}

} // namespace QZ07_98
