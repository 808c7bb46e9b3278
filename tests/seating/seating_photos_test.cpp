// The seating plan's photo board and photo sheet, on the fixture class of the editor's tests
// (3 rows of 4 seats, X on 12; Abernathy-Quinn S105 on 1, Fitzgerald-Moss S101 on 3, Chen S104 on
// 14, Bell S103 on 22, Evans S107 on 24), with photo files the tests write into a folder named in
// capitals.
#include "seating_plan_fixture.h"

#include "app/frmSelectPrinter.h"
#include "core/program_config.h"
#include "core/shared_values.h"
#include "printed_page.h"
#include "seating/frmMugShots.h"
#include "seating/photo_board.h"
#include "platform/printer.h"

#include <QImage>
#include <QMouseEvent>

namespace {

// The caption the board shows once a photo folder and extension are known; the tests expect it
// even when only some seats have a photo file.
const QString Found = QStringLiteral("Move your mouse over 'seats' to view full sized photos.");
// The caption left after a refused or cancelled folder pick, when no folder is stored.
const QString NotFound = QStringLiteral("Please find the folder with the photographs of your students.");

// Adds photo files and board helpers to the editor fixture; the globals it sets (PhotoFolder,
// PhotoExtension) are the ones the board reads.
class SeatingPhotos : public SeatingEditor {
protected:
    void SetUp() override
    {
        // The base setup runs first, so that dataPath() points at the fixture class before the
        // photo folder is made inside it.
        SeatingEditor::SetUp();
        // Three photo files: S105 (seat 1) and S101 (seat 3) as JPG, and S104 (Chen, seat 14) as
        // BMP. With the extension ".JPG" only seats 1 and 3 find a photo; Bell and Evans never
        // have one.
        QDir().mkpath(photos());
        writePhoto(photos() + QStringLiteral("/S105.JPG"), "JPG", Qt::red);
        writePhoto(photos() + QStringLiteral("/S101.JPG"), "JPG", Qt::blue);
        writePhoto(photos() + QStringLiteral("/S104.BMP"), "BMP", Qt::green);
        // Anything printed during setup is dropped, so each test's Docs() holds only its own
        // print.
        vb::PrinterRecorder::Clear();
    }

    // The folder keeps its capitals on disk; learned() lower-cases it, which is the form the board
    // stores and the tests compare against.
    QString photos() const { return dataPath(QStringLiteral("CLASS PHOTOS")); }
    static void writePhoto(const QString &path, const char *format, Qt::GlobalColor colour)
    {
        // The image is 30 × 40, so the photo files are small but real and decode as JPG or BMP.
        QImage image(30, 40, QImage::Format_RGB32);
        image.fill(colour);
        // A fatal assertion here returns only from writePhoto, not from the test, so a failed save
        // shows the path and the test runs on with the file missing.
        ASSERT_TRUE(image.save(path, format)) << path.toStdString();
    }
    // The folder as the board learns it: in lower case, with the closing separator.
    QString learned() const { return (photos() + u'/').toLower(); }

    // The class opened (which reads the installation's settings) with the photo folder learned
    // or not.
    frmMain &openWithPhotos(bool learnedFolder = true)
    {
        // The class is opened first because opening it reads the installation's settings, which
        // would overwrite a folder set before.
        frmMain &main = openClass();
        // An empty folder and extension stand for a folder not yet learned, so the first board
        // click asks for one.
        PhotoFolder = learnedFolder ? learned() : QString();
        PhotoExtension = learnedFolder ? QStringLiteral(".JPG") : QString();
        return main;
    }
    // Runs body on the photo board of the editor opened from the main window.
    void onBoard(const std::function<void(frmSeatingPlan &)> &body)
    {
        frmMain &main = openWithPhotos();
        fromMain(main, [&](frmSeatingPlan &w) {
            // The body runs with the board already showing, in place of the seat editor.
            ui::Click(w.cmdMugShot);
            body(w);
        });
    }
    static void hover(QWidget *frame)
    {
        // The centre of the widget, in its own coordinates; the global point is mapped from it so
        // both positions of the event agree.
        const QPointF at(frame->width() / 2.0, frame->height() / 2.0);
        QMouseEvent move(QEvent::MouseMove, at, frame->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        // sendEvent delivers the move at once, so the panel has changed by the time hover()
        // returns; no event loop turn is needed.
        QCoreApplication::sendEvent(frame, &move);
    }
    static QList<const vb::PrintOp *> pictures(const vb::PrintPage &page)
    {
        QList<const vb::PrintOp *> out;
        // The pointers point into page, so the list is only good while that page is still held by
        // the recorder.
        for (const vb::PrintOp &op : page)
            if (op.kind == vb::PrintOp::Picture)
                out << &op;
        return out;
    }
};

TEST_F(SeatingPhotos, CellsAndPhotosOnTheScreenAndOnTheSheet)
{
    struct Case {
        int areaWidth, areaHeight, rows, seats, strip;
        int cellWidth, cellHeight, photoWidth, photoHeight;
    };
    // Each case gives the board area, the plan's rows × seats and the strip height, with the
    // expected cell and photo sizes. The photo is about three quarters as wide as it is tall and,
    // in most cases, as tall as the cell. In the 6 × 3 case the cell is narrow, so the photo takes
    // the cell's width (1278) and a height of 1700 below the cell's 2435.
    const Case cases[] = {
        {ScreenBoardWidth, ScreenBoardHeight, 10, 10, 255, 754, 720, 540, 720},
        {ScreenBoardWidth, ScreenBoardHeight, 2, 2, 255, 3892, 3660, 2746, 3660},
        {ScreenBoardWidth, ScreenBoardHeight, 6, 3, 255, 1278, 2435, 1278, 1700}, // as wide as the cell
        {SheetBoardWidth, 9975, 10, 10, 225, 1054, 960, 720, 960},
        {SheetBoardWidth, 7485, 10, 10, 225, 1054, 711, 533, 711},
        {SheetBoardWidth, 9975, 2, 2, 225, 5392, 4860, 3646, 4860},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.areaWidth << "x" << c.areaHeight << " " << c.rows << "x" << c.seats);
        // The first two calls give the screen board, whose strip is 255; the sheet's strip is 225.
        const PhotoBoardLayout l = PhotoBoardGeometry(c.areaWidth, c.areaHeight, c.rows, c.seats, c.strip);
        EXPECT_EQ(l.cellWidth, c.cellWidth);
        EXPECT_EQ(l.cellHeight, c.cellHeight);
        EXPECT_EQ(l.photoWidth, c.photoWidth);
        EXPECT_EQ(l.photoHeight, c.photoHeight);
        // The front seat of the first row stands at the bottom left; the strip covers the photo's foot.
        const PhotoPlace f = l.Frame(0, 1);
        // Frame(column, seat): the column counts from 0 at the left, and the seat counts from 1 at
        // the bottom. In the first case the left edge is 120 + (754 − 540) / 2 = 227, so the photo
        // is centred in its cell.
        EXPECT_DOUBLE_EQ(f.left, 120 + (c.cellWidth - c.photoWidth) / 2.0);
        // The front seat's photo ends 60 above the foot of the area; in the first case its top is
        // ScreenBoardHeight − 780.
        EXPECT_DOUBLE_EQ(f.top, c.areaHeight - 60 - c.photoHeight);
        // The strip's top lies strip twips above the photo's foot, so the strip covers the lower
        // part of the photo.
        EXPECT_DOUBLE_EQ(l.Strip(1, 2).top, l.Frame(1, 2).top + c.photoHeight - c.strip);
        // The next column starts one cell plus a 30-twip gap to the right. The strip starts at the
        // cell's left edge, not at the centred photo.
        EXPECT_DOUBLE_EQ(l.Strip(1, 2).left, 120 + c.cellWidth + 30);
        // Seats go upward: the next seat's top is a cell height plus the same 30-twip gap higher.
        EXPECT_DOUBLE_EQ(l.Frame(0, 2).top, f.top - c.cellHeight - 30);
    }

    // The board and the sheet of a 10 × 10 plan: the sheet's photo area is shorter on a screen
    // less than 11000 twips tall.
    openWithPhotos();
    struct Sheet {
        int screenHeight;
        double width, height;
    };
    // A 9000-twip screen gives the 533 × 711 photo of the 7485-high sheet case; a 12000-twip
    // screen gives the 720 × 960 photo of the 9975 case.
    const Sheet sheets[] = {{9000, 533, 711}, {12000, 720, 960}};
    // The empty X list takes the X off seat 12 in a 10 × 10 plan. The same five students keep
    // their seats.
    setPlan(10, 10, {}, {{Abernathy, 1}, {Fitzgerald, 3}, {Chen, 14}, {Bell, 22}, {Evans, 24}});
    // The editor is reopened so that it builds its seats from the new tables.
    frmSeatingPlan &w = reopen();
    ui::Click(w.cmdMugShot);
    // The on-screen sizes match the first geometry case (photo 540 × 720, cell 754) to within 8
    // twips.
    EXPECT_NEAR(vb::WidthOf(w.imgSeatPlanMug(1)), 540, 8);
    EXPECT_NEAR(vb::HeightOf(w.imgSeatPlanMug(1)), 720, 8);
    EXPECT_NEAR(vb::WidthOf(w.lblMugName(1)), 754, 8);
    for (const Sheet &s : sheets) {
        SCOPED_TRACE(s.screenHeight);
        // The lambda captures s by reference, so each loop pass measures the sheet against that
        // pass's screen height.
        vb::SetScreenSizeSource([&s] { return QSize(12000, s.screenHeight); });
        vb::PrinterRecorder::Clear();
        ui::Click(w.cmdPrintMugs);
        ASSERT_EQ(vb::PrinterRecorder::Docs().size(), 1);
        // The photo prints above its name strip, which covers the rest of it.
        const auto shown = pictures(vb::PrinterRecorder::Docs().first().pages.first());
        // Only seats 1 and 3 have .JPG files, so the sheet holds two pictures.
        ASSERT_EQ(shown.size(), 2);
        EXPECT_DOUBLE_EQ(shown.first()->x2 - shown.first()->x1, s.width);
        // The picture stops where the strip begins, so its drawn height is the photo height less
        // the strip.
        EXPECT_DOUBLE_EQ(shown.first()->y2 - shown.first()->y1, s.height - SheetStripHeight);
    }
}

TEST_F(SeatingPhotos, SomePhotosMissingShowAsBorderedFramesWithTheirNames)
{
    onBoard([&](frmSeatingPlan &w) {
        // While the board is showing, its own button is off and Edit (cmdShowNames) is on and
        // bold.
        EXPECT_FALSE(w.cmdMugShot->isEnabled());
        EXPECT_TRUE(w.cmdShowNames->isEnabled());
        EXPECT_TRUE(vb::FontBoldOf(w.cmdShowNames));
        EXPECT_FALSE(w.p3dSeatPlan->isVisible());
        EXPECT_FALSE(w.p3dClass->isVisible());
        EXPECT_TRUE(w.p3dClassMugs->isVisible());
        EXPECT_TRUE(w.p3dMugShot->isVisible());
        EXPECT_EQ(w.lblMugShotMessage->Caption(), Found);
        EXPECT_TRUE(w.cmdPrintMugs->isEnabled());
        EXPECT_TRUE(vb::FontBoldOf(w.cmdPrintMugs));
        // The first record with a photo fills the side panel.
        EXPECT_EQ(w.p3dMugShot->Caption(), QStringLiteral(" Isabella Abernathy-Quinn"));
        EXPECT_FALSE(w.imgMugShot->Picture().isNull());

        struct Seat {
            int seat;
            bool photo;
            const char *name;
        };
        const Seat seats[] = {{1, true, "Isabella Abernathy-Quinn"},
                              {3, true, "Katharine Fitzgerald-Moss"},
                              {14, false, "Lily Chen"},
                              {22, false, "Noah Bell"},
                              {24, false, "Ruth Evans"}};
        for (const Seat &s : seats) {
            SCOPED_TRACE(s.seat);
            EXPECT_TRUE(w.imgSeatPlanMug(s.seat)->isVisible());
            // A seat with no photo file still shows its frame, with a border (style 1) and its
            // name; a seat with a photo has no border.
            EXPECT_EQ(!w.imgSeatPlanMug(s.seat)->Picture().isNull(), s.photo);
            EXPECT_EQ(w.imgSeatPlanMug(s.seat)->BorderStyle(), s.photo ? 0 : 1);
            EXPECT_EQ(w.lblMugName(s.seat)->Caption(), QString::fromLatin1(s.name));
            EXPECT_TRUE(w.lblMugName(s.seat)->isVisible());
        }
        // Empty seats and the X seat 12 show no frame at all.
        for (int empty : {2, 4, 12, 13})
            EXPECT_FALSE(w.imgSeatPlanMug(empty)->isVisible()) << empty;

        // Edit goes back to the editor.
        ui::Click(w.cmdShowNames);
        EXPECT_TRUE(w.p3dSeatPlan->isVisible());
        EXPECT_TRUE(w.p3dClass->isVisible());
        EXPECT_FALSE(w.p3dClassMugs->isVisible());
        EXPECT_FALSE(w.p3dMugShot->isVisible());
        EXPECT_TRUE(w.cmdMugShot->isEnabled());
        EXPECT_FALSE(w.cmdShowNames->isEnabled());
    });
    // The board with a known folder raises no message box at all.
    EXPECT_TRUE(boxes().isEmpty()) << boxes().join(u'\n').toStdString();
}

TEST_F(SeatingPhotos, WithNoPhotoShownTheTeacherPointsAtOneFileAndBackStoresTheFolder)
{
    // The folder is not learned, so the first board click explains the pick and then opens the
    // file dialog. The answers are queued before the click that needs them.
    frmMain &main = openWithPhotos(false);
    answerBoxes({vb::vbOK});
    // The file picked is one photo; its folder and its extension are what get stored.
    answerDialogs({vb::DialogAnswer::File(photos() + QStringLiteral("/S101.JPG"))});
    fromMain(main, [&](frmSeatingPlan &w) {
        ui::Click(w.cmdMugShot);
        ASSERT_EQ(boxes().size(), 1);
        EXPECT_TRUE(boxes().first().startsWith(
            QStringLiteral("PATH TO STUDENT PHOTOGRAPHS|Please use the 'Look in' list in the next dialog box")));
        EXPECT_TRUE(boxes().first().endsWith(QStringLiteral(
            "at the end. \n\nTo complete the process, click on any one of these files to place its name in the "
            "'File Name' box and then click on 'Open'.")));
        ASSERT_EQ(vb::DialogScript::Shown().size(), 1);
        const vb::ShownDialog &dialog = vb::DialogScript::Shown().first();
        EXPECT_EQ(dialog.title, QStringLiteral("Find Student Photographs"));
        EXPECT_EQ(dialog.filter, QStringLiteral("JPeg (*.jpg)|*.jpg|Bit Map (*.bmp)|*.bmp"));
        EXPECT_TRUE(dialog.flags & vb::cdlOFNFileMustExist);
        // The folder is stored lower-cased with a closing separator, and the extension keeps the
        // picked file's case.
        EXPECT_EQ(PhotoFolder, learned());
        EXPECT_EQ(PhotoExtension, QStringLiteral(".JPG"));
        // The pick marks the program settings as changed once; they are written when the editor
        // closes.
        EXPECT_EQ(ProgramConfigChanged, 1);
        EXPECT_EQ(w.lblMugShotMessage->Caption(), Found);
        EXPECT_FALSE(w.imgSeatPlanMug(1)->Picture().isNull());

        // A bitmap picked by hand: the extension follows it.
        answerBoxes({vb::vbOK});
        answerDialogs({vb::DialogAnswer::File(photos() + QStringLiteral("/S104.BMP"))});
        ui::Click(w.cmdPathToMugs);
        EXPECT_EQ(PhotoExtension, QStringLiteral(".BMP"));
        EXPECT_FALSE(w.imgSeatPlanMug(14)->Picture().isNull());
        // With the extension now ".BMP", the JPG photos no longer count; only Chen (S104.BMP) has
        // a photo.
        EXPECT_TRUE(w.imgSeatPlanMug(1)->Picture().isNull());
        // The side panel moves to Chen, the first student in list order who now has a photo.
        EXPECT_EQ(w.p3dMugShot->Caption(), QStringLiteral(" Lily Chen"));

        // Diaz is unplaced, so finishing asks about it; No lets the editor close.
        answerBoxes({vb::vbNo}); // Diaz has no seat
        ui::Click(w.cmdSeatFinished);
    });
    // The settings file holds the folder and the extension, each in quotes, after the [Path to
    // Student Photos] key.
    const QString config = QString::fromLatin1(readBytes(ProgramConfigFile));
    const qsizetype key = config.indexOf(QStringLiteral("[Path to Student Photos]"));
    ASSERT_GE(key, 0);
    EXPECT_TRUE(config.mid(key).contains(u'"' + learned() + QStringLiteral("\",\".BMP\""))) << config.toStdString();
}

TEST_F(SeatingPhotos, RefusedPicksAndUnsafeNumbersChangeAndOpenNothing)
{
    // A real JPEG image under a ".jpeg" name, so the refusal rests on the extension and not on the
    // content.
    writePhoto(photos() + QStringLiteral("/S101.jpeg"), "JPG", Qt::blue);
    frmMain &main = openWithPhotos(false);
    const QString jpeg = photos() + QStringLiteral("/S101.jpeg");
    // Two boxes: the explanation before the dialog, then the error.
    answerBoxes({vb::vbOK, vb::vbOK});
    answerDialogs({vb::DialogAnswer::File(jpeg)});
    fromMain(main, [&](frmSeatingPlan &w) {
        ui::Click(w.cmdMugShot);
        ASSERT_EQ(boxes().size(), 2);
        // The error names the full path and the extension without its dot.
        EXPECT_EQ(boxes().last(), QStringLiteral("PHOTO FILE ERROR|Invalid Path (") + jpeg +
                                      QStringLiteral(") or Extension (jpeg) to student photo files."));
        EXPECT_EQ(PhotoFolder, QString());
        EXPECT_EQ(PhotoExtension, QString());
        // A refused pick stores nothing and marks nothing, and printing the board stays off.
        EXPECT_EQ(ProgramConfigChanged, 0);
        EXPECT_EQ(w.lblMugShotMessage->Caption(), NotFound);
        EXPECT_FALSE(w.cmdPrintMugs->isEnabled());

        // Cancel in the file dialog changes nothing either.
        answerBoxes({vb::vbOK});
        answerDialogs({vb::DialogAnswer::Cancel()});
        ui::Click(w.cmdPathToMugs);
        EXPECT_EQ(PhotoFolder, QString());
        // Cancel follows the third explanation box and raises no error box of its own.
        EXPECT_EQ(boxes().size(), 3);

        // A student number that leads out of the photo folder names no photo, even where a file
        // of that name exists.
        writePhoto(dataPath(QStringLiteral("S101.JPG")), "JPG", Qt::blue);
        PhotoFolder = learned();
        PhotoExtension = QStringLiteral(".JPG");
        // The student number is joined to the folder to name the photo. A number with ".." is not
        // followed out of the folder.
        StudentNumbers[Chen] = QStringLiteral("../S101");
        w.ShowMugs();
        EXPECT_TRUE(w.imgSeatPlanMug(14)->Picture().isNull());
        EXPECT_EQ(w.imgSeatPlanMug(14)->BorderStyle(), 1);
        // The caption still says the folder was found, because other seats have photos.
        EXPECT_EQ(w.lblMugShotMessage->Caption(), Found);
    });
}

TEST_F(SeatingPhotos, HoveringShowsEachStudentOnceEnlarged)
{
    onBoard([&](frmSeatingPlan &w) {
        hover(w.imgSeatPlanMug(3));
        EXPECT_EQ(w.p3dMugShot->Caption(), QStringLiteral(" Katharine Fitzgerald-Moss"));
        // Equal cache keys mean the panel shows the same image as the seat, not a copy loaded
        // again.
        EXPECT_EQ(w.imgMugShot->Picture().cacheKey(), w.imgSeatPlanMug(3)->Picture().cacheKey());
        // The same student again changes nothing.
        w.p3dMugShot->SetCaption(QStringLiteral("unchanged"));
        hover(w.imgSeatPlanMug(3));
        EXPECT_EQ(w.p3dMugShot->Caption(), QStringLiteral("unchanged"));
        // Another student, even one without a photo, takes the panel.
        hover(w.imgSeatPlanMug(14));
        EXPECT_EQ(w.p3dMugShot->Caption(), QStringLiteral(" Lily Chen"));
        hover(w.imgSeatPlanMug(1));
        EXPECT_EQ(w.p3dMugShot->Caption(), QStringLiteral(" Isabella Abernathy-Quinn"));
    });
}

TEST_F(SeatingPhotos, TheSheetIsOnePageWithoutPrinterChoiceOrFooter)
{
    onBoard([&](frmSeatingPlan &w) {
        // The printer choice is neither shown nor its reply set.
        ShowPrinterDialog = 1;
        WorkIndex = 0;
        ui::Click(w.cmdPrintMugs);
        // Settle runs pending events, so a printer choice opened after the click would have shown
        // by now.
        ui::Settle();
        // WorkIndex stays 0, so no printer choice ran.
        EXPECT_EQ(WorkIndex, 0);
        EXPECT_TRUE(w.cmdPrintMugs->isEnabled());
        ASSERT_EQ(vb::PrinterRecorder::Docs().size(), 1);
        const vb::PrintedDoc &doc = vb::PrinterRecorder::Docs().first();
        ASSERT_EQ(doc.pages.size(), 1);
        const vb::PrintPage &page = doc.pages.first();
        QStringList texts;
        for (const vb::PrintOp *op : printed_page::texts(page))
            texts << op->text;
        for (const char *t : {"Riverbend School", "9B Science and History", "Ms. T. Varga",
                              "Isabella Abernathy-Quinn", "Lily Chen", "Ruth Evans"})
            EXPECT_TRUE(texts.contains(QString::fromLatin1(t))) << t;
        // No text line starts with the footer, which the printed seating plan does have.
        for (const QString &t : texts)
            EXPECT_FALSE(t.startsWith(QStringLiteral("Tessolin 2007"))) << "a footer";
        EXPECT_EQ(pictures(page).size(), 2);
        const vb::PrintOp *school = printed_page::find(page, QStringLiteral("Riverbend School"));
        ASSERT_NE(school, nullptr);
        // The sheet starts a quarter inch in from the paper's edges: its canvas's places 120
        // twips right and 240 lower.
        EXPECT_EQ(school->x1, 360);
        EXPECT_EQ(school->y1, 360);
        EXPECT_EQ(school->fontSize, 12);
        EXPECT_TRUE(school->bold);
        const vb::PrintOp *teacher = printed_page::find(page, QStringLiteral("Ms. T. Varga"));
        ASSERT_NE(teacher, nullptr);
        // The teacher's name ends at 120 + 7680 + 3495 = 11295, within a twip.
        EXPECT_NEAR(teacher->x2, 120 + 7680 + 3495, 1); // right-aligned in its field
        EXPECT_EQ(teacher->y1, 360);
    });
    // ShowPrinterDialog is a global, so it is put back here, outside the body. A failing ASSERT
    // inside the lambda returns only from the lambda, so this line still runs.
    ShowPrinterDialog = 0;
}

TEST_F(SeatingPhotos, ThePdfPrinterWritesTheSheet)
{
    onBoard([&](frmSeatingPlan &w) {
        // The last printer is the PDF one; the box answered below reports where the file was
        // saved.
        vb::SetCurrentPrinter(vb::PrinterCount() - 1);
        const qsizetype before = vb::PdfFilesWritten().size();
        answerBoxes({vb::vbOK}); // where the file went
        ui::Click(w.cmdPrintMugs);
        // PDF output is flushed here so the file exists before its text is read.
        vb::FlushPdfPrintouts(false);
        ASSERT_GT(vb::PdfFilesWritten().size(), before);
        const QString text = printed_page::pdfText(vb::PdfFilesWritten().last());
        for (const char *part : {"Riverbend School", "Ms. T. Varga", "9B Science and History",
                                 "Isabella Abernathy-Quinn", "Katharine Fitzgerald-Moss", "Noah Bell"})
            EXPECT_TRUE(text.contains(QString::fromLatin1(part))) << part << "\n" << text.toStdString();

        // Pictures of the board and the sheet, for a look, when a folder is named for them.
        const QByteArray folder = qgetenv("TESSOLIN_SHOT_DIR");
        if (!folder.isEmpty()) {
            EXPECT_TRUE(ui::SavePng(&w, QString::fromLocal8Bit(folder) + QStringLiteral("/photo_board.png")));
            // The recording printer is chosen again so the sheet can be rendered from its page at
            // 96 dpi.
            vb::SetCurrentPrinter(0);
            vb::PrinterRecorder::Clear();
            ui::Click(w.cmdPrintMugs);
            vb::RenderPrintPage(vb::PrinterRecorder::Docs().first(), 0, 96)
                .save(QString::fromLocal8Bit(folder) + QStringLiteral("/photo_sheet.png"));
        }
    });
}

} // namespace
