// The class list editor's student records: cleaning and storing the boxes, birth dates, the
// class list's keys, deleting and restoring, student numbers and photos.
#include "class_editor_support.h"

#include "core/loaned_skills.h"

#include <QImage>

using namespace QZ07_98;

TEST_F(ClassEditorTest, StudentBoxesAreCleanedStyledAndStored)
{
    // Each case gives a box number, the letter style set for that box, the text typed, the text
    // expected in the record and the message box title. As the cases show, style 1 capitalises the
    // parts of a name and style 2 trims and upper-cases. The McDonald form appears only in box 1.
    // Commas and double quotes are refused, and an empty box 1 gets its own error.
    struct Case {
        int box;
        int16_t style;
        const char *typed;
        const char *stored; // nullptr: refused, nothing stored
        const char *title;  // the box shown, if any
    };
    const Case cases[] = {
        {1, 1, "mcdonald", "McDonald", nullptr},
        {2, 1, "mcdonald", "Mcdonald", nullptr},
        {1, 1, "o'neil-smith", "O'Neil-Smith", nullptr},
        {1, 1, "o'sullivan", "O'sullivan", nullptr},
        {5, 2, " sn9 ", "SN9", nullptr},
        {7, 0, "555-CALL ext 4", "555-CALL ext 4", nullptr},
        {2, 0, "Ann, Marie", nullptr, "INPUT ERROR"},
        {6, 0, "Say \"hi\"", nullptr, "INPUT ERROR"},
        {11, 0, "mum@example.org,dad@example.org", nullptr, "INPUT ERROR"},
        {1, 0, "", nullptr, "EMPTY FIELD ERROR"},
    };
    openFixtureClass();
    for (const Case &c : cases) {
        const QString typed = QString::fromUtf8(c.typed);
        // The style is set for the box before the editor opens and the text is typed.
        NameLetterStyles[c.box] = c.style;
        // ClassChanged is cleared so that the later checks see only what this case stored.
        ClassChanged = 0;
        // The editor opens in mode 1 on record 3.
        frmCLEdit &f = openEditor(1, 3); // Adams, Emma
        // The box's text is kept so a refused entry can be shown to leave the record as it was.
        const QString before = f.KidText(c.box);
        // An OK answer is queued for the message box a refusal raises when the box is left.
        if (c.title)
            answerBoxes({vb::vbOK});
        typeInto(f.txtKidData(c.box), typed);
        // The table maps a box number to record 3's field. Boxes 0 and 3 have no field, so no case
        // may use them.
        const QString *fields[13] = {nullptr,           &StudentLastNames[3], &StudentFirstNames[3], nullptr,
                                     &StudentHomeForms[3], &StudentNumbers[3], &StudentCodeNames[3], &StudentPhones1[3],
                                     &StudentPhones2[3], &StudentMisc[3],     &StudentEmails[3],     &ParentEmails[3],
                                     &StudentPrograms[3]};
        if (c.stored) {
            EXPECT_EQ(*fields[c.box], QString::fromUtf8(c.stored)) << c.typed;
            EXPECT_EQ(f.KidText(c.box), QString::fromUtf8(c.stored)) << c.typed;
            EXPECT_EQ(ClassChanged, 1) << c.typed;
        } else {
            EXPECT_EQ(*fields[c.box], before) << c.typed;
            EXPECT_EQ(ClassChanged, 0) << c.typed;
            // A refused entry keeps the focus in its box so it can be corrected.
            EXPECT_TRUE(f.txtKidData(c.box)->hasFocus()) << c.typed;
        }
        if (c.title)
            EXPECT_EQ(lastBoxTitle(), QString::fromLatin1(c.title)) << c.typed;
        else
            EXPECT_TRUE(shownBoxTitles().isEmpty()) << c.typed;
        // The shown boxes are cleared, the editor is closed and the file is read again. Nothing
        // was saved, so each case starts from the class as it is on disk.
        vb::BoxScript::ClearShown();
        closeEditor();
        reopenClass();
    }
}

// The class files hold Windows-1252: every box keeps what it takes across a save and a new
// opening of the class, letters whose other case lies beyond the code page included, and refuses
// by name a character the files cannot hold.
TEST_F(ClassEditorTest, StudentBoxesKeepWhatTheyTakeAndRefuseWhatTheFilesCannotHold)
{
    struct Case {
        int box;
        int16_t style;
        const char *typed;
        const char *stored;
    };
    // Upper-casing maps ÿ to Ÿ and œ to Œ, which lie inside the code page. µ and ß stay as they
    // are, because their other case lies beyond it.
    const Case taken[] = {
        {1, 1, "µarie-ÿves œuvre", "µarie-Ÿves Œuvre"}, {2, 2, "zoë µg ƒ š", "ZOË µG ƒ Š"},
        {4, 2, "9é µ", "9É µ"},                          {5, 0, "SN-ß½€", "SN-ß½€"},
        {6, 0, "Straße ø", "Straße ø"}, {7, 0, "555 – 0100 • ext", "555 – 0100 • ext"},
        {9, 0, "Misc «quoted» … ‰ ™ Ÿ", "Misc «quoted» … ‰ ™ Ÿ"}, {12, 2, "iep ÿ µ", "IEP Ÿ µ"},
    };
    const QString *fields[13] = {nullptr,           &StudentLastNames[3], &StudentFirstNames[3], nullptr,
                                 &StudentHomeForms[3], &StudentNumbers[3], &StudentCodeNames[3], &StudentPhones1[3],
                                 &StudentPhones2[3], &StudentMisc[3],     &StudentEmails[3],     &ParentEmails[3],
                                 &StudentPrograms[3]};
    openFixtureClass();
    for (const Case &c : taken) {
        NameLetterStyles[c.box] = c.style;
        frmCLEdit &f = openEditor(1, 3); // Adams, Emma
        typeInto(f.txtKidData(c.box), QString::fromUtf8(c.typed));
        EXPECT_TRUE(shownBoxTitles().isEmpty()) << c.typed << ": " << lastBoxText().toStdString();
        closeEditor();
        // The class is saved and read back, so the check at 287 compares what came back from the
        // file, not what is held in memory.
        SaveClassFile();
        reopenClass();
        EXPECT_EQ(*fields[c.box], QString::fromUtf8(c.stored)) << c.typed;
    }

    struct Refused {
        int box;
        const char *typed, *name, *code;
    };
    // Each refused case gives the character the message must name and its code point in hex. The
    // emoji takes two UTF-16 units in a QString, but the message names it whole with its single
    // code point.
    const Refused refused[] = {
        {1, "Łukasz", "Ł", "0141"}, {2, "Ağa", "ğ", "011F"},      {4, "9Ω", "Ω", "03A9"},
        {5, "SN\U0001F600", "\U0001F600", "1F600"}, {6, "Dvořák", "ř", "0159"}, {9, "Misc Иван", "И", "0418"},
        {12, "ıep", "ı", "0131"},
    };
    for (const Refused &c : refused) {
        NameLetterStyles[c.box] = 0;
        frmCLEdit &f = openEditor(1, 3);
        const QString before = *fields[c.box];
        answerBoxes({vb::vbOK});
        typeInto(f.txtKidData(c.box), QString::fromUtf8(c.typed));
        EXPECT_EQ(lastBoxTitle(), QStringLiteral("INPUT ERROR")) << c.typed;
        EXPECT_TRUE(lastBoxText().contains(QStringLiteral(" [") + QString::fromUtf8(c.name) +
                                           QStringLiteral("] is not a valid character for this line. The program's "
                                                          "files cannot hold this character (U+") +
                                           QString::fromLatin1(c.code) + u')'))
            << lastBoxText().toStdString();
        // A refused character stores nothing, so no new opening of the class is needed between
        // these cases.
        EXPECT_EQ(*fields[c.box], before) << c.typed;
        EXPECT_TRUE(f.txtKidData(c.box)->hasFocus()) << c.typed;
        vb::BoxScript::ClearShown();
        closeEditor();
    }
}

TEST_F(ClassEditorTest, BirthDateBoxesAreCompletedAndChecked)
{
    // Year, month, day from left to right; today is 2006-10-16, so years 1936 to 2004 are valid.
    BirthDateEntryOrder = 0;
    openFixtureClass();
    // Birth dates are stored as YYYYMMDD text.
    StudentBirthDates[1] = QStringLiteral("20010307");
    frmCLEdit &f = openEditor(1, 1);
    vb::TextBox *year = f.txtDOB(0), *month = f.txtDOB(1), *day = f.txtDOB(2);
    EXPECT_EQ(ui::Caption(f.lblDOB(0)) + ui::Caption(f.lblDOB(1)) + ui::Caption(f.lblDOB(2)),
              QStringLiteral("Year:Month:Day:"));
    EXPECT_EQ(year->Text() + u'/' + month->Text() + u'/' + day->Text(), QStringLiteral("2001/3/7"));

    struct Step {
        vb::TextBox *box;
        const char *typed;
        const char *shown;  // the box afterwards
        const char *stored; // the student's birth date afterwards
        const char *message;
    };
    // Each step gives the box typed into, what it shows after, the stored date and any message. A
    // two-digit year is completed to four digits ("95" becomes 1995, "70" becomes 2070) and then
    // checked against the range. A refused step leaves the stored date unchanged. The day limit
    // follows the month and year, so 30 is refused for February 2004. When the year changes to
    // 2003, the stored day 29 is clamped to 28.
    const Step steps[] = {
        {year, "95", "1995", "19950307", nullptr},
        {year, "05", "2005", "19950307", "Please enter a 4 digit year between 1936 and 2004"},
        {year, "70", "2070", "19950307", "Please enter a 4 digit year between 1936 and 2004"},
        {year, "2004", "2004", "20040307", nullptr},
        {month, "2", "2", "20040207", nullptr},
        {day, "30", "30", "20040207", "Please enter a day between 1 and 29"},
        {day, "29", "29", "20040229", nullptr},
        {year, "2003", "2003", "20030228", nullptr},
        {month, "13", "13", "20030228", "Please enter a month between 1 (January) and 12 (December)"},
        {month, "4", "4", "20030428", nullptr},
    };
    for (const Step &s : steps) {
        if (s.message)
            answerBoxes({vb::vbOK});
        typeInto(s.box, QString::fromLatin1(s.typed));
        EXPECT_EQ(s.box->Text(), QString::fromLatin1(s.shown)) << s.typed;
        EXPECT_EQ(StudentBirthDates[1], QString::fromLatin1(s.stored)) << s.typed;
        if (s.message) {
            EXPECT_EQ(lastBoxText(), QString::fromLatin1(s.message)) << s.typed;
            // After a refusal the focus stays in the box that was refused.
            EXPECT_TRUE(s.box->hasFocus()) << s.typed;
        }
    }
    EXPECT_EQ(day->Text(), QStringLiteral("28"));
    // The age is counted from 2003-04-28 to 2006-10-16: 3 years and 5 months plus 18 days, shown
    // as 5.6 months.
    EXPECT_EQ(ui::Caption(f.lblKAge), QStringLiteral("3y  5.6m"));

    // A removed date is stored at once, even when another student is chosen next.
    typeInto(year, QString());
    // Emptying the year removes the whole date, and the age in years goes back to 0.
    EXPECT_EQ(StudentBirthDates[1], QString());
    EXPECT_EQ(StudentAgeYears[1], 0);
}

TEST_F(ClassEditorTest, ANewStudentWithAPartialBirthDateIsEnteredWithout)
{
    BirthDateEntryOrder = 0;
    openFixtureClass();
    frmCLEdit &f = openEditor(0);
    // By the field table above, boxes 1, 2, 4 and 5 are the last name, first name, home form and
    // number.
    for (int box : {1, 2, 4, 5})
        f.SetKidText(box, QStringLiteral("N") + QString::number(box));
    typeInto(f.txtDOB(0), QStringLiteral("1995"));
    typeInto(f.txtDOB(1), QStringLiteral("6"));
    // With a year and month but no day, the age shows as n/a.
    EXPECT_EQ(ui::Caption(f.lblKAge), QStringLiteral("n/a"));
    ui::Click(f.cmdNewKidAdd);
    ASSERT_EQ(StudentCount, 7);
    EXPECT_EQ(StudentBirthDates[7], QString());
    // After a student is added, the year is kept for the next entry while the month is cleared.
    EXPECT_EQ(f.txtDOB(0)->Text(), QStringLiteral("1995")) << "the year stays for the next student";
    EXPECT_EQ(f.txtDOB(1)->Text(), QString());
}

TEST_F(ClassEditorTest, ArrowKeysMoveThroughTheClassList)
{
    openFixtureClass();
    frmCLEdit &f = openEditor(1);
    ASSERT_EQ(ui::Caption(f.p3dName), QStringLiteral("Adams, Emma"));
    // The list is sorted by name, so row 0 is Adams (record 3). Up at the top row stays there.
    ui::Pick(f.lstClassList, 0);
    ui::Key(f.lstClassList, Qt::Key_Up);
    EXPECT_EQ(ui::Caption(f.p3dName), QStringLiteral("Adams, Emma"));
    ui::Key(f.lstClassList, Qt::Key_Down);
    EXPECT_EQ(ui::Caption(f.p3dName), QStringLiteral("Brown, Alice"));
    EXPECT_EQ(f.lstClassList->ListIndex(), 1);
    // The list row (1) and the record (1, Brown) differ, and SelectedStudent follows the record.
    EXPECT_EQ(SelectedStudent, 1);
}

// --- Deleting and restoring ------------------------------------------------------------------

TEST_F(ClassEditorTest, DeletingAsksWithTheLoanedItemsAndKeepsOneStudent)
{
    openFixtureClass();
    LoanedItemsLoaded = 1;
    LoanedListTitles[0] = QStringLiteral("Atlas");
    // Item ids are indexed student × 11 + slot. The same index one plane further (LoanedPlaneSize)
    // holds the item's condition, which the message shows after the dash.
    LoanedItemIds[1 * 11 + 0] = QStringLiteral("A-17");
    LoanedItemIds[1 * 11 + 0 + LoanedPlaneSize] = QStringLiteral("Good");
    frmCLEdit &f = openEditor(1, 1);

    // Answering No keeps the student active and leaves the class unchanged.
    answerBoxes({vb::vbNo});
    ui::Click(f.cmdCLEDelete);
    EXPECT_EQ(lastBoxText(), QStringLiteral("Do you want to DELETE Brown, Alice?\n\n"
                                            "Note: This Loaned Item has been assigned to Alice:\n"
                                            "   -> Atlas: A-17 - Good\n"));
    EXPECT_TRUE(active(1));
    EXPECT_EQ(ClassChanged, 0);

    // The Delete key on the list deletes the student shown.
    answerBoxes({vb::vbYes});
    ui::Key(f.lstClassList, Qt::Key_Delete);
    // Deleting clears the student's flags in every mark-set row and asks for the entry means to be
    // recalculated. The Finish button's caption becomes Save.
    EXPECT_TRUE(allFlags(1, 0));
    EXPECT_EQ(RecalcEntryMeans, 1);
    EXPECT_EQ(ui::Caption(f.cmdFinish), QStringLiteral("Sa&ve"));
    closeEditor();

    // The last active student cannot be deleted.
    makeClass(2, 1);
    frmCLEdit &g = openEditor(1, 1);
    EXPECT_FALSE(g.cmdCLEDelete->isEnabled());
    answerBoxes({vb::vbOK});
    ui::Key(g.lstClassList, Qt::Key_Delete);
    EXPECT_EQ(lastBoxTitle(), QStringLiteral("UNABLE TO DELETE"));
    EXPECT_EQ(lastBoxText(), QStringLiteral("A class must have at least ONE STUDENT.  You may not delete the last name!"));
    EXPECT_TRUE(active(1));
}

TEST_F(ClassEditorTest, RestoringNamesAlikeTakesTheLowerRecordFirst)
{
    // Records 3 and 4 are deleted and their names differ only in case.
    makeClass(4, 2);
    StudentLastNames[3] = QStringLiteral("Lee");
    StudentFirstNames[3] = QStringLiteral("Ann");
    StudentLastNames[4] = QStringLiteral("LEE");
    StudentFirstNames[4] = QStringLiteral("ann");
    frmCLEdit &f = openEditor(3);
    ASSERT_EQ(lines(f.LstUndelete), QStringList({"Lee, Ann", "LEE, ann"}));

    answerBoxes({vb::vbNo});
    // Answering No restores nothing and leaves both lines in the list.
    ui::DblPick(f.LstUndelete, 1);
    EXPECT_FALSE(active(3));
    EXPECT_EQ(lines(f.LstUndelete).size(), 2);

    answerBoxes({vb::vbYes});
    ui::DblPick(f.LstUndelete, 1);
    // Row 1 was picked and the title names LEE, ann, yet record 3 is restored. Among names alike
    // the lower record goes first, and record 4 stays on the list under the remaining line.
    EXPECT_EQ(lastBoxTitle(), QStringLiteral("UNDELETE LEE, ann"));
    EXPECT_TRUE(allFlags(3, 1));
    EXPECT_FALSE(active(4));
    EXPECT_EQ(lines(f.LstUndelete), QStringList({"Lee, Ann"}));
    EXPECT_EQ(ActiveStudentCount, 3);

    answerBoxes({vb::vbYes});
    ui::DblPick(f.LstUndelete, 0);
    EXPECT_TRUE(allFlags(4, 1));
    EXPECT_EQ(f.LstUndelete->ListCount(), 0);
}

// --- Student numbers -------------------------------------------------------------------------

TEST_F(ClassEditorTest, NextStudentNumber)
{
    // SNAutoInc writes into InputLine one more than the highest all-digit number in the class. A
    // deleted record's number still counts (1005 gives 1006), numbers with letters are skipped,
    // and the highest is used, not the last. An empty expected value marks a number that cannot be
    // incremented, and a message is shown.
    struct Case {
        std::vector<const char *> numbers;
        int deleted; // record index of a deleted student, 0 none
        const char *next;
    };
    const Case cases[] = {
        {{"1001", "1002", "1005"}, 3, "1006"},
        {{"SN1", "SN2"}, 0, "1"},
        {{"12a", "12"}, 0, "13"},
        {{}, 0, "1"},
        {{"987654", "5"}, 0, "987655"},
        {{"12345678901234"}, 0, "12345678901235"},
        {{"999999999999999"}, 0, ""},
    };
    for (const Case &c : cases) {
        makeClassNumbered(c.numbers, c.deleted);
        frmCLEdit &f = openEditor(2);
        const bool fails = QByteArray(c.next).isEmpty();
        if (fails)
            answerBoxes({vb::vbOK});
        f.SNAutoInc();
        EXPECT_EQ(InputLine, QString::fromLatin1(c.next)) << c.next;
        if (fails) {
            EXPECT_EQ(lastBoxTitle(), QStringLiteral("Student NUmber Error"));
            EXPECT_EQ(lastBoxText(), QStringLiteral("Student Number cannot be incremented."));
        }
        closeEditor();
    }
}

TEST_F(ClassEditorTest, DuplicateStudentNumbersKeepTheTeacherInTheEditor)
{
    struct Case {
        std::vector<const char *> numbers;
        int deleted;
        const char *lines; // nullptr: no duplicates
    };
    // Duplicates are listed in pairs with the first record's number, so three equal numbers give
    // three lines. A deleted record is left out. "12a" and "12" differ, while "ab1" and "AB1"
    // count as the same number.
    const Case cases[] = {
        {{"5", "5", "5"}, 0,
         "Last001, First and Last002, First (5)\nLast001, First and Last003, First (5)\n"
         "Last002, First and Last003, First (5)\n"},
        {{"7", "8", "7"}, 3, nullptr},
        {{"12a", "12"}, 0, nullptr},
        {{"ab1", "AB1"}, 0, "Last001, First and Last002, First (ab1)\n"},
    };
    for (const Case &c : cases) {
        makeClassNumbered(c.numbers, c.deleted);
        frmCLEdit &f = openEditor(1, 1);
        if (c.lines)
            answerBoxes({vb::vbOK});
        ui::Click(f.cmdFinish);
        if (c.lines) {
            EXPECT_EQ(lastBoxTitle(), QStringLiteral("DUPLICATE STUDENT NUMBERS"));
            EXPECT_EQ(lastBoxText(), QStringLiteral("The following students have duplicate identification numbers:\n\n") +
                                         QString::fromLatin1(c.lines) +
                                         QStringLiteral("\nPlease edit your class so that each number is unique."));
            // When duplicates are found, Finish keeps the editor open. With none it closes the
            // editor.
            EXPECT_TRUE(f.isVisible());
        } else {
            EXPECT_FALSE(f.isVisible()) << c.numbers[0];
        }
        vb::BoxScript::ClearShown();
        closeEditor();
    }
}

// --- Photos ----------------------------------------------------------------------------------

TEST_F(ClassEditorTest, PhotosShowByStudentNumberAndOnlyFromThePhotoFolder)
{
    const QString photos = dataPath(QStringLiteral("photos"));
    ASSERT_TRUE(QDir().mkpath(photos));
    QImage picture(40, 60, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    // Brown's number SN801 names this picture in the photo folder. x.jpg sits one level up, where
    // Chen's number "../x" points.
    ASSERT_TRUE(picture.save(photos + QStringLiteral("/SN801.jpg"), "PNG"));
    ASSERT_TRUE(picture.save(dataPath(QStringLiteral("x.jpg")), "PNG"));
    writeBytes(photos + QStringLiteral("/SN803.jpg"), "not a picture");
    PhotoFolder = photos + u'/';
    PhotoExtension = QStringLiteral(".jpg");
    ShowStudentPhotos = 1;
    openFixtureClass();
    StudentNumbers[2] = QStringLiteral("../x");

    frmCLEdit &f = openEditor(1, 1);
    EXPECT_TRUE(f.chkShowPhoto->isVisible());
    EXPECT_TRUE(f.imgMugShot->isVisible());
    EXPECT_FALSE(f.picNoPic->isVisible());
    // With a photo area shown, the class list is shorter (3180 rather than 7080).
    EXPECT_EQ(vb::HeightOf(f.lstClassList), 3180);
    EXPECT_FALSE(f.imgMugShot->Picture().isNull());

    struct Case {
        int row;
        const char *student;
    };
    // Chen ("../x", a picture outside the folder), Adams (no picture), Dubois (no file).
    for (const Case &c : {Case{2, "Chen"}, Case{0, "Adams"}, Case{3, "Dubois"}}) {
        ui::Pick(f.lstClassList, c.row);
        EXPECT_FALSE(f.imgMugShot->isVisible()) << c.student;
        EXPECT_TRUE(f.picNoPic->isVisible()) << c.student;
    }

    ui::Click(f.chkShowPhoto);
    // Unticking the photo box clears the setting, marks the user configuration as changed and
    // gives the list its full height back.
    EXPECT_EQ(ShowStudentPhotos, 0);
    EXPECT_EQ(UserConfigChanged, 1);
    EXPECT_FALSE(f.picNoPic->isVisible());
    EXPECT_EQ(vb::HeightOf(f.lstClassList), 7080);
    closeEditor();

    // Without a photo folder no photo area is offered.
    PhotoFolder.clear();
    ShowStudentPhotos = 1;
    frmCLEdit &g = openEditor(1, 1);
    EXPECT_FALSE(g.chkShowPhoto->isVisible());
    // With no photo folder, the setting is forced off when the editor opens.
    EXPECT_EQ(ShowStudentPhotos, 0);
    EXPECT_FALSE(g.imgMugShot->isVisible());
    EXPECT_EQ(vb::HeightOf(g.lstClassList), 7080);
}
