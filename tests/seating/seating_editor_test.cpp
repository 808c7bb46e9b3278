// The seating plan editor: opening, leaving, drags, placement, lines of X and patterns.
#include "seating_plan_fixture.h"

namespace {

TEST_F(SeatingEditor, OpensFromTheMainWindowAndBackSavesWhatReopens)
{
    frmMain &main = openClass();
    // A deleted student still seated in memory.
    LoadSeatingPlan();
    StudentSeats[Gorman] = 2;
    fromMain(main, [&](frmSeatingPlan &w) {
        EXPECT_EQ(w.Caption(), QStringLiteral("Tessolin 2007 - SEATING - 9B Science and History"));
        EXPECT_EQ(w.p3dSPClass->Caption(), QStringLiteral("9B Science and History"));
        // Six active students, five of them seated; the deleted one is not counted.
        EXPECT_EQ(w.lblPlaced->Caption(), QStringLiteral("Placed: 5 of 6"));
        EXPECT_EQ(listed(w), QStringList{QStringLiteral("  4. Diaz, Marco (M)")});
        EXPECT_TRUE(w.lblPlaceName->isVisible());
        // A 3 × 4 room: seat numbers run row by row in tens, 1–4, 11–14, 21–24, so seat 24 shows
        // and seats 5 and 31 do not.
        EXPECT_EQ(w.cboRows->Text(), QStringLiteral("3"));
        EXPECT_EQ(w.cboSPR->Text(), QStringLiteral("4"));
        EXPECT_EQ(w.cboRows->ListCount(), 9);
        EXPECT_EQ(tag(w, 1), QStringLiteral("1"));
        // A seat shows first name then surname, while the list shows surname first.
        EXPECT_EQ(w.p3dSeat(1)->Caption(), QStringLiteral("Isabella Abernathy-Quinn"));
        EXPECT_EQ(tag(w, 24), QStringLiteral("7"));
        EXPECT_EQ(xSeats(w), std::set<int>{12});
        EXPECT_EQ(w.p3dSeat(12)->Caption(), QStringLiteral("X"));
        EXPECT_EQ(vb::ForeColorOf(w.p3dSeat(12)), vb::vbRed);
        EXPECT_TRUE(w.p3dSeat(24)->isVisible());
        EXPECT_FALSE(w.p3dSeat(5)->isVisible());
        EXPECT_FALSE(w.p3dSeat(31)->isVisible());
        // Gorman lost the seat, and the plan counts as changed.
        EXPECT_EQ(tag(w, 2), QString());
        EXPECT_EQ(StudentSeats[Gorman], 0);
        EXPECT_EQ(w.cmdSeatFinished->Caption(), QStringLiteral("&Save"));
        EXPECT_TRUE(w.cmdPrint1->isEnabled());
        EXPECT_TRUE(w.cmdMugShot->isEnabled());

        // Diaz onto seat 2, then Back: nobody is left unplaced, so nothing is asked.
        ui::DragTo(w.lstClass, w.p3dSeat(2), 0);
        EXPECT_EQ(w.lblPlaced->Caption(), QStringLiteral("Placed: 6 of 6"));
        EXPECT_FALSE(w.lblPlaceName->isVisible());
        ui::Click(w.cmdSeatFinished);
        EXPECT_FALSE(w.isVisible());
    });
    // Everyone is placed, so Back shows no box and saves.
    EXPECT_TRUE(boxes().isEmpty()) << boxes().join(u'\n').toStdString();
    EXPECT_TRUE(main.isVisible());
    // Saving clears the change flag.
    EXPECT_EQ(SeatingChanged, 0);
    const QByteArray saved = readBytes(classFile(QStringLiteral("EV.SPL")));
    // The quoted string holds one character per seat from seat 1: index 11, seat 12, is '1', the X
    // seat.
    EXPECT_TRUE(saved.contains("[LastStudent]\r\n7\r\n\"00000000000100")) << saved.toStdString();
    EXPECT_TRUE(saved.endsWith("\r\n1\r\n3\r\n14\r\n2\r\n22\r\n0\r\n24\r\n")) << saved.toStdString();

    // The plan read again from the file shows the same seats.
    vb::Unload<frmSeatingPlan>();
    // Clearing the tables and SeatingLoaded makes the reopened window read the plan from the file
    // instead of memory.
    ClearSeatingTables();
    SeatingLoaded = 0;
    fromMain(main, [&](frmSeatingPlan &w) {
        EXPECT_EQ(tag(w, 2), QString::number(Diaz));
        EXPECT_EQ(tag(w, 3), QString::number(Fitzgerald));
        EXPECT_EQ(xSeats(w), std::set<int>{12});
        // Read back with nothing changed, the button shows Back again instead of Save.
        EXPECT_EQ(w.cmdSeatFinished->Caption(), QStringLiteral("< &Back"));
    });
}

// The close box leaves as Back does: the student placed is saved.
TEST_F(SeatingEditor, TheCloseBoxSavesThePlanAsBackDoes)
{
    frmMain &main = openClass();
    fromMain(main, [&](frmSeatingPlan &w) {
        ui::DragTo(w.lstClass, w.p3dSeat(2), 0);
        // close() leaves through the close box instead of cmdSeatFinished.
        w.close();
        ui::Settle();
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_TRUE(boxes().isEmpty()) << boxes().join(u'\n').toStdString();
    EXPECT_EQ(SeatingChanged, 0);
    // The plan is reloaded from the file to show the close saved it.
    ClearSeatingTables();
    SeatingLoaded = 0;
    LoadSeatingPlan();
    EXPECT_EQ(seatOf(Diaz), 2);
}

TEST_F(SeatingEditor, BackAsksAboutUnplacedStudentsOnceAndSavesOnNo)
{
    frmMain &main = openClass();
    const QByteArray before = readBytes(classFile(QStringLiteral("EV.SPL")));
    fromMain(main, [&](frmSeatingPlan &w) {
        // Yes goes on placing; a second Back with nothing done leaves without asking.
        answerBoxes({vb::vbYes});
        ui::Click(w.cmdSeatFinished);
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(boxes(), QStringList{QStringLiteral("STUDENTS NOT PLACED|The following student has not been "
                                                      "placed:\n\n   Diaz, Marco\n\nDo you want to continue "
                                                      "placing students?")});
        ui::Click(w.cmdSeatFinished);
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_EQ(boxes().size(), 1);
    EXPECT_EQ(readBytes(classFile(QStringLiteral("EV.SPL"))), before); // nothing changed, nothing written
    EXPECT_TRUE(main.isVisible());

    // Five and six students without a seat: the list stops at five names.
    struct Case {
        std::initializer_list<std::pair<int, int>> seats;
        const char *text;
    };
    // With Abernathy-Quinn seated five are unplaced and all are named; with nobody seated six are
    // unplaced, the first five are named in list order and the sixth is counted as "Plus 1
    // more...".
    const Case cases[] = {
        {{{Abernathy, 1}},
         "5 students have not been placed:\n\n   Bell, Noah\n   Chen, Lily\n   Diaz, Marco\n   Evans, Ruth\n"
         "   Fitzgerald-Moss, Katharine\n\nDo you want to continue placing students?"},
        {{},
         "6 students have not been placed:\n\n   Abernathy-Quinn, Isabella\n   Bell, Noah\n   Chen, Lily\n"
         "   Diaz, Marco\n   Evans, Ruth\n\nPlus 1 more...\n\nDo you want to continue placing students?"},
    };
    for (const Case &c : cases) {
        setPlan(3, 4, {}, c.seats);
        frmSeatingPlan &w = reopen();
        // No leaves the window.
        answerBoxes({vb::vbNo});
        ui::Click(w.cmdSeatFinished);
        // MessageText holds the same text the box showed.
        EXPECT_EQ(MessageText, QString::fromUtf8(c.text));
        EXPECT_EQ(vb::BoxScript::Shown().last().text, QString::fromUtf8(c.text));
        EXPECT_FALSE(w.isVisible());
    }
}

TEST_F(SeatingEditor, DragsPlaceMoveRefuseAndClear)
{
    frmMain &main = openClass();
    fromMain(main, [&](frmSeatingPlan &w) {
        // A press beside the list's rows drags nothing.
        QTest::mousePress(w.lstClass->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(10, w.lstClass->viewport()->height() - 3));
        EXPECT_FALSE(vb::Dragging());

        ui::DragTo(w.lstClass, w.p3dSeat(2), 0); // list → seat
        EXPECT_EQ(seatOf(Diaz), 2);
        // One move already marks the plan changed.
        EXPECT_EQ(w.cmdSeatFinished->Caption(), QStringLiteral("&Save"));
        ui::DragTo(w.p3dSeat(2), w.p3dSeat(4)); // seat → seat
        EXPECT_EQ(seatOf(Diaz), 4);
        EXPECT_EQ(tag(w, 2), QString());
        EXPECT_EQ(w.p3dSeat(4)->Caption(), QStringLiteral("Marco Diaz"));
        EXPECT_EQ(vb::ForeColorOf(w.p3dSeat(4)), vb::vbBlack);

        // Onto an occupied seat: refused, nothing moves.
        struct Refusal {
            int from, to;
            const char *text;
        };
        const Refusal refusals[] = {
            {4, 1, "Sorry! You can not move Marco here. It is not an empty location."},
            {4, 12, "Sorry! You can not move Marco here. It is not an empty location."},
            {12, 1, "Sorry! This is not an empty location!"},
            {4, 4, nullptr}, // onto its own seat: no message
            {12, 12, nullptr},
        };
        for (const Refusal &r : refusals) {
            // Boxes are counted before each drag so only the ones this drag raised are compared;
            // entries join title and text with "|".
            const int shownBefore = int(vb::BoxScript::Shown().size());
            // An OK is queued only in the cases that expect a message.
            if (r.text)
                answerBoxes({vb::vbOK});
            ui::DragTo(w.p3dSeat(r.from), w.p3dSeat(r.to));
            const QStringList now = boxes().mid(shownBefore);
            EXPECT_EQ(now, r.text ? QStringList{QStringLiteral("SEAT LOCATION ERROR|") + QString::fromUtf8(r.text)}
                                  : QStringList())
                << r.from << " to " << r.to;
            // Every refusal leaves both students, the X seats and the source seat's caption as
            // they were.
            EXPECT_EQ(seatOf(Diaz), 4);
            EXPECT_EQ(seatOf(Abernathy), 1);
            EXPECT_EQ(xSeats(w), std::set<int>{12});
            EXPECT_EQ(w.p3dSeat(r.from)->Caption(), r.from == 12 ? QStringLiteral("X") : QStringLiteral("Marco Diaz"));
        }

        // imgTrash and the list both send the student back unseated.
        ui::DragTo(w.p3dSeat(4), w.imgTrash); // to the trash: back to the list
        EXPECT_EQ(seatOf(Diaz), 0);
        EXPECT_EQ(listed(w), QStringList{QStringLiteral("  4. Diaz, Marco (M)")});
        ui::DragTo(w.p3dSeat(3), w.lstClass); // back to the list
        EXPECT_EQ(seatOf(Fitzgerald), 0);
        // Six active, less the two now unseated, gives 4.
        EXPECT_EQ(w.lblPlaced->Caption(), QStringLiteral("Placed: 4 of 6"));

        ui::DragTo(w.lblXSeatIcon, w.p3dSeat(13)); // the X icon → seat
        // Dragging an X seat copies the X instead of moving it, so seat 12 keeps its X.
        ui::DragTo(w.p3dSeat(12), w.p3dSeat(21)); // an X seat → seat copies it
        EXPECT_EQ(xSeats(w), (std::set<int>{12, 13, 21}));
        EXPECT_EQ(SeatMarks[21], 999);
        ui::DragTo(w.p3dSeat(21), w.lblClearSeat); // an X to the trash is removed
        EXPECT_EQ(xSeats(w), (std::set<int>{12, 13}));
        // cmdClearX takes no dropped X, so seat 13 keeps it.
        ui::DragTo(w.p3dSeat(13), w.cmdClearX); // elsewhere: nothing changes
        EXPECT_EQ(xSeats(w), (std::set<int>{12, 13}));
    });
}

TEST_F(SeatingEditor, PlacementFillsTheEmptySeatsInItsOrder)
{
    openClass();
    // 3 × 4, X on 2 and 11, Abernathy-Quinn on 1; the list: Bell, Chen, Diaz, Evans, Fitzgerald-Moss.
    struct Case {
        const char *button;
        std::vector<int> seats; // of Bell, Chen, Diaz, Evans, Fitzgerald-Moss
    };
    const Case cases[] = {
        {"cmdPlaceAlpha", {3, 4, 12, 13, 14}},
        {"cmdPlaceAlphaLR", {21, 12, 22, 3, 13}},
    };
    const int order[] = {Bell, Chen, Diaz, Evans, Fitzgerald};
    for (const Case &c : cases) {
        // Each case rebuilds the plan so both orders start from the same room.
        setPlan(3, 4, {2, 11}, {{Abernathy, 1}});
        frmSeatingPlan &w = reopen();
        ui::Click(&w, QString::fromLatin1(c.button));
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(seatOf(order[i]), c.seats[size_t(i)]) << c.button << " student " << order[i];
        EXPECT_EQ(seatOf(Abernathy), 1);
        EXPECT_EQ(xSeats(w), (std::set<int>{2, 11}));
        // All five are placed, so the list is empty and the alphabetical button disabled.
        EXPECT_EQ(w.lstClass->ListCount(), 0);
        EXPECT_FALSE(w.cmdPlaceAlpha->isEnabled());
        // Placing marks the plan changed.
        EXPECT_EQ(SeatingChanged, 1);
    }

    // More students than empty seats: the seats fill and the rest stay listed, in order.
    setPlan(2, 2, {2}, {});
    frmSeatingPlan &full = reopen();
    ui::Click(full.cmdPlaceAlpha);
    EXPECT_EQ(seatOf(Abernathy), 1);
    EXPECT_EQ(seatOf(Bell), 11);
    EXPECT_EQ(seatOf(Chen), 12);
    EXPECT_EQ(listed(full), (QStringList{QStringLiteral("  4. Diaz, Marco (M)"), QStringLiteral("  5. Evans, Ruth (F)"),
                                         QStringLiteral("  6. Fitzgerald-Moss, Katharine (F)")}));

    // At random with the clock fixed: the same seats twice, never an X or a taken seat.
    std::vector<int> first;
    for (int run = 0; run < 2; ++run) {
        setPlan(3, 4, {2, 11}, {{Abernathy, 1}});
        frmSeatingPlan &w = reopen();
        ui::Click(w.cmdPlaceRND);
        std::vector<int> seats;
        std::set<int> distinct;
        for (int s : order) {
            seats.push_back(seatOf(s));
            distinct.insert(seatOf(s));
            // Allowed seats run from 3 to 24, skip 11, and need (seat − 1) mod 10 below 4 to lie
            // within the four per row; seat 24 gives 3 and passes, 25 would give 4 and fail.
            EXPECT_TRUE(seatOf(s) >= 3 && seatOf(s) != 11 && seatOf(s) <= 24 && (seatOf(s) - 1) % 10 < 4) << seatOf(s);
        }
        // Five distinct seats means no two students share one.
        EXPECT_EQ(distinct.size(), 5u);
        EXPECT_EQ(xSeats(w), (std::set<int>{2, 11}));
        if (run == 0)
            first = seats;
        else
            EXPECT_EQ(seats, first);
    }
}

TEST_F(SeatingEditor, LinesOfXAndRowsAndSeatsPerRow)
{
    openClass();
    struct Case {
        int rows, perRow, seat, kind;
        std::set<int> x;
    };
    // For seat 23 in 5 × 4, kind 0 fills its row, 21 to 24, kind 1 its column, 3 to 43 in steps of
    // 10, and kind 2 both; in 5 × 10 seat 30 is position 10, so its column is 10, 20 up to 50.
    const Case cases[] = {
        {5, 4, 23, 0, {21, 23, 24}},             // seat 22 holds Chen and keeps her
        {5, 4, 23, 1, {3, 13, 23, 33, 43}},
        {5, 10, 30, 1, {10, 20, 30, 40, 50}},
        {5, 4, 23, 2, {3, 13, 21, 23, 24, 33, 43}},
    };
    for (const Case &c : cases) {
        setPlan(c.rows, c.perRow, {}, {{Chen, 22}});
        frmSeatingPlan &w = reopen();
        w.InsertX(int16_t(c.seat), int16_t(c.kind));
        EXPECT_EQ(xSeats(w), c.x) << c.seat << " kind " << c.kind;
        // A line of X never displaces a student.
        EXPECT_EQ(seatOf(Chen), 22);
        for (int n : c.x)
            EXPECT_EQ(SeatMarks[n], 999) << n;
        EXPECT_EQ(w.cmdSeatFinished->Caption(), QStringLiteral("&Save"));
    }

    // Through the pop-up: a double click on an empty seat, "Both", Apply.
    setPlan(3, 4, {}, {{Chen, 22}});
    frmSeatingPlan &w = reopen();
    // A double click on an occupied seat does not open the pop-up.
    ui::DblClick(w.p3dSeat(22)); // a student's seat opens nothing
    EXPECT_FALSE(w.p3dX->isVisible());
    ui::DblClick(w.p3dSeat(4));
    EXPECT_TRUE(w.p3dX->isVisible());
    // The pop-up lies wholly inside the seating panel.
    EXPECT_LE(vb::TopOf(w.p3dX) + vb::HeightOf(w.p3dX), vb::HeightOf(w.p3dSeatPlan));
    w.optX(2)->SetValue(true);
    ui::Click(w.cmdCalcMethPopApply);
    EXPECT_FALSE(w.p3dX->isVisible());
    // In the 3 × 4 room, seat 4's row is 1 to 4 and its column 4, 14, 24; the union is the six
    // seats checked.
    EXPECT_EQ(xSeats(w), (std::set<int>{1, 2, 3, 4, 14, 24}));

    // Clear 'X' answered No changes nothing; Yes removes every X and keeps the students.
    answerBoxes({vb::vbNo, vb::vbYes});
    ui::Click(w.cmdClearX);
    EXPECT_EQ(xSeats(w).size(), 6u);
    ui::Click(w.cmdClearX);
    EXPECT_TRUE(xSeats(w).empty());
    EXPECT_EQ(seatOf(Chen), 22);
    EXPECT_EQ(boxes().first(), QStringLiteral("CLEAR 'X' LOCATIONS|Do you want to clear all 'X' locations?"));

    // From 7 rows to 5: the students and the X seats of rows 5 and 6 go.
    setPlan(7, 4, {55, 12}, {{Chen, 61}, {Bell, 52}, {Diaz, 41}});
    frmSeatingPlan &seven = reopen();
    ui::Pick(seven.cboRows, QStringLiteral("5"));
    EXPECT_EQ(SeatRows, 7); // nothing until Apply
    ui::Click(seven.cmdApply);
    EXPECT_EQ(SeatRows, 5);
    // The number of rows is a stored option, so Apply counts a settings change.
    EXPECT_EQ(UserConfigChanged, 1);
    EXPECT_EQ(seatOf(Chen), 0);
    EXPECT_EQ(seatOf(Bell), 0);
    EXPECT_EQ(seatOf(Diaz), 41);
    EXPECT_EQ(xSeats(seven), std::set<int>{12});
    EXPECT_FALSE(seven.p3dSeat(51)->isVisible());
    EXPECT_EQ(vb::WidthOf(seven.p3dSeat(1)), vb::Twips(vb::Px(1539))); // (7845 - 150) / 5
    EXPECT_EQ(seven.cmdSeatFinished->Caption(), QStringLiteral("&Save"));

    // Clear Students answered Yes: everyone back to the list, the X stays.
    answerBoxes({vb::vbYes});
    ui::Click(seven.cmdClearAll);
    EXPECT_EQ(seatOf(Diaz), 0);
    EXPECT_EQ(seven.lblPlaced->Caption(), QStringLiteral("Placed: 0 of 6"));
    EXPECT_EQ(xSeats(seven), std::set<int>{12});
}

TEST_F(SeatingEditor, RowsOutsideTheGridOpenAsTheBuiltInRoom)
{
    // The seating file is removed before the class opens, so no plan is read from it.
    openClass([&] { QFile::remove(classFile(QStringLiteral("EV.SPL"))); });
    SeatingLoaded = 0;
    SeatRows = 0;
    SeatsPerRow = 12;
    frmSeatingPlan &w = reopen();
    // Both stored values, 0 rows and 12 per row, are replaced, giving 5 × 7: the last seat is row
    // 5 position 7, number 47, so 48 stays hidden.
    EXPECT_EQ(SeatRows, 5);
    EXPECT_EQ(SeatsPerRow, 7);
    EXPECT_EQ(w.cboRows->Text(), QStringLiteral("5"));
    EXPECT_EQ(w.cboSPR->Text(), QStringLiteral("7"));
    EXPECT_TRUE(w.p3dSeat(47)->isVisible());
    EXPECT_FALSE(w.p3dSeat(48)->isVisible());
    EXPECT_EQ(w.lblPlaced->Caption(), QStringLiteral("Placed: 0 of 6"));
}

TEST_F(SeatingEditor, PatternsSaveLoadAndRefuse)
{
    frmMain &main = openClass();
    const QByteArray plan = readBytes(classFile(QStringLiteral("EV.SPL")));
    const QString saved = dataPath(QStringLiteral("room"));
    fromMain(main, [&](frmSeatingPlan &w) {
        // The dialog's file and the confirmation OK are queued before the click.
        answerDialogs({vb::DialogAnswer::File(saved)});
        answerBoxes({vb::vbOK});
        ui::Click(w.cmdSavePattern);
        const vb::ShownDialog &dialog = vb::DialogScript::Shown().last();
        EXPECT_EQ(dialog.title, QStringLiteral("Save a Seating Pattern"));
        EXPECT_EQ(dialog.filter, QStringLiteral("Schemes (*.spx)|*.spx"));
        EXPECT_EQ(dialog.initDir, dataFolder());
        EXPECT_TRUE(dialog.flags & vb::cdlOFNOverwritePrompt);
        // The chosen name had no extension; the file written ends in .spx.
        EXPECT_EQ(shownBoxTexts(), QStringList{QStringLiteral("Seating pattern saved as:  ") + vb::ShownPath(saved + ".spx")});
        // The row and seat counts come first, then 100 quoted characters, one per seat from seat
        // 1, where index 11, seat 12, is the X.
        EXPECT_EQ(readBytes(saved + ".spx"), "3,4\r\n\"" + QByteArray(11, '0') + '1' + QByteArray(88, '0') + "\"\r\n");

        // Into a folder that does not exist: the error, no confirmation.
        const QString lost = dataPath(QStringLiteral("gone/room.spx"));
        answerDialogs({vb::DialogAnswer::File(lost)});
        answerBoxes({vb::vbOK});
        ui::Click(w.cmdSavePattern);
        // The first confirmation and this error make two boxes; no second confirmation follows.
        ASSERT_EQ(boxes().size(), 2);
        EXPECT_TRUE(boxes().last().startsWith(QStringLiteral("SEATING PATTERN SAVE ERROR: ")));
        EXPECT_TRUE(boxes().last().contains(QStringLiteral("|Unexpected Error while trying to Save: \n\n") +
                                            vb::ShownPath(lost) + QStringLiteral("\n\nroom.spx was not written.")));

        // Refused files change nothing.
        for (const char *bad : {"0,7\r\n", "12,7\r\n"}) {
            const QString path = dataPath(QStringLiteral("bad.spx"));
            writeBytes(path, bad);
            answerDialogs({vb::DialogAnswer::File(path)});
            answerBoxes({vb::vbOK});
            ui::Click(w.cmdLoadPattern);
            EXPECT_TRUE(boxes().last().startsWith(QStringLiteral("SEATING PATTERN ERROR|") + vb::ShownPath(path)));
            EXPECT_EQ(SeatRows, 3);
            EXPECT_EQ(SeatsPerRow, 4);
        }
        // The title is matched exactly, trailing blank included.
        EXPECT_EQ(vb::DialogScript::Shown().last().title, QStringLiteral("Load a Seating Pattern "));
        EXPECT_TRUE(vb::DialogScript::Shown().last().flags & vb::cdlOFNFileMustExist);

        // 2 × 2 with X on 11: Chen (14) and Bell (22) lose their seats, the plan's X on 12 stays
        // and the pattern's is added; Back then leaves the seating file as it was.
        const QString pattern = dataPath(QStringLiteral("small.spx"));
        // Index 10 is '1', so the pattern puts an X on seat 11.
        writeBytes(pattern, "2,2\r\n\"" + QByteArray(10, '0') + '1' + QByteArray(89, '0') + "\"\r\n");
        answerDialogs({vb::DialogAnswer::File(pattern)});
        ui::Click(w.cmdLoadPattern);
        EXPECT_EQ(vb::DialogScript::Shown().last().initDir, dataFolder());
        EXPECT_EQ(SeatRows, 2);
        EXPECT_EQ(SeatsPerRow, 2);
        EXPECT_EQ(w.cboRows->Text(), QStringLiteral("2"));
        EXPECT_EQ(xSeats(w), (std::set<int>{11, 12}));
        EXPECT_EQ(seatOf(Abernathy), 1);
        EXPECT_EQ(seatOf(Chen), 0);
        EXPECT_EQ(seatOf(Bell), 0);
        // Loading a pattern does not mark the plan changed, so the button still reads Back.
        EXPECT_EQ(w.cmdSeatFinished->Caption(), QStringLiteral("< &Back"));
        // Back asks about the students the pattern unseated; No leaves the window.
        answerBoxes({vb::vbNo});
        ui::Click(w.cmdSeatFinished);
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_EQ(readBytes(classFile(QStringLiteral("EV.SPL"))), plan);
}

TEST_F(SeatingEditor, PatternWithStudentsOutsideItsRoomSendsThemBack)
{
    openClass();
    // 6 × 6 with students on rows 4 and 5 and on positions 5 and 6; the pattern is 4 × 4.
    setPlan(6, 6, {}, {{Abernathy, 1}, {Bell, 34}, {Chen, 45}, {Diaz, 51}, {Evans, 16}});
    frmSeatingPlan &w = reopen();
    const QString pattern = dataPath(QStringLiteral("four.spx"));
    writeBytes(pattern, "4,4\r\n\"" + QByteArray(100, '0') + "\"\r\n");
    answerDialogs({vb::DialogAnswer::File(pattern)});
    ui::Click(w.cmdLoadPattern);
    EXPECT_EQ(seatOf(Abernathy), 1);
    EXPECT_EQ(seatOf(Bell), 34);
    EXPECT_EQ(seatOf(Chen), 0);
    EXPECT_EQ(seatOf(Diaz), 0);
    EXPECT_EQ(seatOf(Evans), 0);
    EXPECT_EQ(w.lblPlaced->Caption(), QStringLiteral("Placed: 2 of 6"));
    // Students losing their seats to a pattern does not set SeatingChanged.
    EXPECT_EQ(SeatingChanged, 0);
}

} // namespace
