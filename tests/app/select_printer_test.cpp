/*
 * Tests of the printer-choice dialog reached through ConfirmPrinterChoice: each test queues
 * scripted clicks with ui::WhenShown before the call, then checks its return value, WorkIndex, the
 * current printer's device name and orientation, and the stored PrintOrientation. The fixture
 * supplies two recording printers, and the dialog's list adds the PDF printer after them.
 * PrintOrientation 1 goes with portrait and 2 with landscape, as the checks pair them. A cancelled
 * or closed dialog stays loaded, so its controls keep their state into the next showing until the
 * form is unloaded.
 */
#include "fixture.h"
#include "windows.h"

#include "app/frmSelectPrinter.h"
#include "core/program_config.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "platform/dialogs.h"
#include "platform/printer.h"

using namespace QZ07_98;

namespace {

class SelectPrinterTest : public TessolinTest {
protected:
    // Every test starts with the dialog switched on and portrait stored, so ConfirmPrinterChoice
    // shows the window unless a test sets ShowPrinterDialog to 0.
    void SetUp() override
    {
        TessolinTest::SetUp();
        // The first printer, "Laser A", is the current one, which the tests expect to remain after
        // a cancel.
        vb::UseRecordingPrinters({QStringLiteral("Laser A"), QStringLiteral("Inkjet B")});
        PrintOrientation = 1;
        ShowPrinterDialog = 1;
    }
    // The next showing of the dialog: pick a printer (empty: leave it), an orientation option
    // (-1: leave it) and press a button.
    void answer(const QString &printer, int orientation, const QString &button,
                QString *applyCaption = nullptr)
    {
        // The handler runs while the dialog is shown, inside the caller's modal call, so a pointer
        // to the caller's local stays valid while it writes through it.
        ui::WhenShown(QStringLiteral("frmSelectPrinter"), [=](vb::Form &f) {
            // The caption is read before any click, so it records what the Apply button says as
            // the dialog opens.
            if (applyCaption)
                *applyCaption = ui::Caption(&f, QStringLiteral("cmdApply"));
            if (!printer.isEmpty())
                ui::Pick(&f, QStringLiteral("cboPrinterList"), printer);
            if (orientation >= 0)
                ui::Click(&f, QStringLiteral("optOrientation(%1)").arg(orientation));
            ui::Click(&f, button);
        });
    }
    static bool landscapeSelected()
    {
        // Option 1 is Landscape; after an unload, the last test shows the form comes back with its
        // option chosen from PrintOrientation.
        return vb::FormOf<frmSelectPrinter>().optOrientation(1)->Value();
    }
};

} // namespace

TEST_F(SelectPrinterTest, WithoutTheSettingAPrintCommandPrintsAtOnceInPortraitOnTheDefault)
{
    ShowPrinterDialog = 0;
    // Any prior value shows that the call replaces it with PrintReplyPrint even when no window
    // appears.
    WorkIndex = 5;
    EXPECT_TRUE(ConfirmPrinterChoice()); // no window shown: none is queued
    EXPECT_EQ(WorkIndex, PrintReplyPrint);
    EXPECT_EQ(vb::Printer().DeviceName(), QStringLiteral("Laser A"));
    EXPECT_EQ(vb::Printer().Orientation(), vb::vbPRORPortrait);
    EXPECT_EQ(vb::LoadedForm<frmSelectPrinter>(), nullptr);
}

TEST_F(SelectPrinterTest, PrintChoosesPrinterAndOrientation)
{
    QString caption;
    answer(QStringLiteral("Inkjet B"), 1, QStringLiteral("cmdApply"), &caption);
    EXPECT_TRUE(ConfirmPrinterChoice());
    EXPECT_EQ(caption, QStringLiteral("Print"));
    EXPECT_EQ(vb::Printer().DeviceName(), QStringLiteral("Inkjet B"));
    EXPECT_EQ(vb::Printer().Orientation(), vb::vbPRORLandscape);
    EXPECT_EQ(PrintOrientation, 2);

    // The list holds the whole collection in its order, showing the current printer.
    frmSelectPrinter &f = vb::FormOf<frmSelectPrinter>();
    // Two recording printers and the PDF printer, which comes last at index 2.
    ASSERT_EQ(f.cboPrinterList->ListCount(), 3);
    EXPECT_EQ(f.cboPrinterList->List(0), QStringLiteral("Laser A"));
    EXPECT_EQ(f.cboPrinterList->List(2), vb::PdfPrinterName());
    EXPECT_EQ(f.cboPrinterList->Text(), QStringLiteral("Inkjet B"));
    // Apply leaves the form hidden; it is not unloaded.
    EXPECT_FALSE(f.isVisible());

    // What is printed next goes to that printer in landscape.
    vb::Printer().Print(QStringLiteral("x"));
    vb::Printer().EndDoc();
    ASSERT_EQ(vb::PrinterRecorder::Docs().size(), 1);
    EXPECT_EQ(vb::PrinterRecorder::Docs()[0].deviceName, QStringLiteral("Inkjet B"));
    EXPECT_EQ(vb::PrinterRecorder::Docs()[0].orientation, vb::vbPRORLandscape);
}

TEST_F(SelectPrinterTest, CancelChangesNothingButTheDialogKeepsItsOptions)
{
    answer(QStringLiteral("Inkjet B"), 1, QStringLiteral("cmdCancel"));
    EXPECT_FALSE(ConfirmPrinterChoice());
    EXPECT_EQ(WorkIndex, PrintReplyCancel);
    EXPECT_EQ(vb::Printer().DeviceName(), QStringLiteral("Laser A"));
    EXPECT_EQ(vb::Printer().Orientation(), vb::vbPRORPortrait);
    EXPECT_EQ(PrintOrientation, 1);

    // Still loaded: the next showing keeps the clicked orientation; Apply makes it count.
    EXPECT_TRUE(landscapeSelected());
    EXPECT_EQ(vb::FormOf<frmSelectPrinter>().cboPrinterList->Text(), QStringLiteral("Inkjet B"));
    answer(QString(), -1, QStringLiteral("cmdApply"));
    EXPECT_TRUE(ConfirmPrinterChoice());
    EXPECT_EQ(vb::Printer().DeviceName(), QStringLiteral("Inkjet B"));
    EXPECT_EQ(PrintOrientation, 2);
}

TEST_F(SelectPrinterTest, ThePrinterDialogBoxButtonNeverPrints)
{
    // Even when the standard dialog is confirmed, and with another printer chosen in it.
    vb::DialogAnswer chosen = vb::DialogAnswer::Ok();
    chosen.printerName = QStringLiteral("Inkjet B");
    vb::DialogScript::Answer(chosen);
    answer(QStringLiteral("Inkjet B"), 1, QStringLiteral("cmdLPDialog"));
    EXPECT_FALSE(ConfirmPrinterChoice());
    ASSERT_EQ(vb::DialogScript::Shown().size(), 1);
    EXPECT_EQ(vb::DialogScript::Shown()[0].kind, vb::DialogKind::Printer);
    EXPECT_EQ(vb::DialogScript::Shown()[0].name, QStringLiteral("CommonDialog1"));
    EXPECT_EQ(WorkIndex, PrintReplyCancel);
    EXPECT_EQ(vb::Printer().DeviceName(), QStringLiteral("Laser A"));
    EXPECT_EQ(PrintOrientation, 1);
}

TEST_F(SelectPrinterTest, ClosingTheWindowIsCancel)
{
    ui::WhenShown(QStringLiteral("frmSelectPrinter"), [](vb::Form &f) { f.close(); });
    EXPECT_FALSE(ConfirmPrinterChoice());
    EXPECT_EQ(WorkIndex, PrintReplyCancel);
    // Closing hides the form but leaves it loaded, like Cancel.
    EXPECT_NE(vb::LoadedForm<frmSelectPrinter>(), nullptr);
}

TEST_F(SelectPrinterTest, EscIsCancel)
{
    // Esc in the printer list, as the teacher would press it: the choice is cancelled and the
    // printer stays as it was.
    ui::WhenShown(QStringLiteral("frmSelectPrinter"), [](vb::Form &f) {
        auto &dialog = static_cast<frmSelectPrinter &>(f);
        ui::Pick(dialog.cboPrinterList, QStringLiteral("Inkjet B"));
        ui::Key(dialog.cboPrinterList, Qt::Key_Escape);
    });
    EXPECT_FALSE(ConfirmPrinterChoice());
    EXPECT_EQ(WorkIndex, PrintReplyCancel);
    EXPECT_EQ(vb::Printer().DeviceName(), QStringLiteral("Laser A"));
    EXPECT_FALSE(vb::FormOf<frmSelectPrinter>().isVisible());
}

TEST_F(SelectPrinterTest, SelectPrinterCommandsSeeApplyAndAFreshLoadAfterUnload)
{
    // As the main window's "Select Printer": reply 1 first; the reply 111 is then not tested.
    QString caption;
    // A WorkIndex of 1 before a direct modal Show stands in for the main window's command; the
    // Apply caption then reads "Apply", not the "Print" of the print path.
    WorkIndex = 1;
    answer(QString(), 1, QStringLiteral("cmdApply"), &caption);
    vb::FormOf<frmSelectPrinter>().Show(vb::vbModal);
    EXPECT_EQ(caption, QStringLiteral("Apply"));
    EXPECT_EQ(WorkIndex, PrintReplyPrint);
    EXPECT_EQ(PrintOrientation, 2);

    // The main window's refresh unloads it; the next load reselects from PrintOrientation.
    PrintOrientation = 1;
    // The Settle lets the unload finish, so the FormOf call below builds the form afresh and reads
    // PrintOrientation 1, giving Portrait.
    vb::Unload<frmSelectPrinter>();
    ui::Settle();
    EXPECT_FALSE(landscapeSelected());
    EXPECT_TRUE(vb::FormOf<frmSelectPrinter>().optOrientation(0)->Value());
}

TEST_F(SelectPrinterTest, ApplyWithNoListPositionKeepsTheCurrentPrinter)
{
    // Index 1 is "Inkjet B". The list index of -1 leaves no entry chosen, so Apply keeps that
    // printer and still applies the landscape choice.
    vb::SetCurrentPrinter(1);
    ui::WhenShown(QStringLiteral("frmSelectPrinter"), [](vb::Form &f) {
        auto &dialog = static_cast<frmSelectPrinter &>(f);
        dialog.cboPrinterList->SetListIndex(-1);
        ui::Click(dialog.optOrientation(1));
        ui::Click(dialog.cmdApply);
    });
    EXPECT_TRUE(ConfirmPrinterChoice());
    EXPECT_EQ(vb::Printer().DeviceName(), QStringLiteral("Inkjet B"));
    EXPECT_EQ(vb::Printer().Orientation(), vb::vbPRORLandscape);
    EXPECT_EQ(PrintOrientation, 2);
}

TEST_F(SelectPrinterTest, TheDialogLooksRight)
{
    // With PrintReplyPrint as the pending reply, the Apply button is captioned "Print".
    WorkIndex = PrintReplyPrint;
    frmSelectPrinter &f = ui::Open<frmSelectPrinter>();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Select Printer"));
    EXPECT_EQ(ui::Caption(&f, QStringLiteral("lblPrinterList")), QStringLiteral("Available Printers"));
    EXPECT_EQ(ui::Caption(&f, QStringLiteral("fraOrientation")), QStringLiteral("Orientation"));
    EXPECT_EQ(ui::Caption(&f, QStringLiteral("optOrientation(0)")), QStringLiteral("Portrait"));
    EXPECT_EQ(ui::Caption(&f, QStringLiteral("optOrientation(1)")), QStringLiteral("Landscape"));
    EXPECT_EQ(ui::Caption(&f, QStringLiteral("cmdApply")), QStringLiteral("Print"));
    EXPECT_EQ(ui::Caption(&f, QStringLiteral("cmdCancel")), QStringLiteral("Cancel"));
    EXPECT_EQ(ui::Caption(&f, QStringLiteral("cmdLPDialog")), QStringLiteral("Printer Dialog Box"));
    // A screenshot is saved only when TESSOLIN_SHOTS names a folder; otherwise only the captions
    // are checked.
    const QString png = qEnvironmentVariable("TESSOLIN_SHOTS");
    if (!png.isEmpty())
        EXPECT_TRUE(ui::SavePng(&f, png + QStringLiteral("/frmSelectPrinter.png")));
}
