// The heading editor's templates on class 8C: storing a heading into a slot and its file, filling
// a new heading from a slot, the choice of the template file when the editor opens, the file
// dialogs, and a template set made from the mark set's entries.
#include "heading_fixture.h"

#include "core/heading_templates.h"
#include "platform/dialogs.h"
#include "platform/grid.h"
#include "platform/msgbox.h"

#include <QDir>
#include <QFile>

using namespace QZ07_98;

namespace {

// Helpers for the template tests; they work through the shared globals (TemplateSlots,
// TemplatesLoaded, the section arrays), so a test sees whatever the last helper or editor action
// left there.
class HeadingTemplatesWindowTest : public HeadingWindowTest {
protected:
    // Double-clicks the grid row of the slot, as the user picks it.
    static void useSlot(frmHeading &f, int slot)
    {
        // The single click makes the cell current before the double-click acts on it; slots count
        // from 1 and grid rows from 0, so slot 3 is row 2.
        ui::ClickCell(f.grdTHMask, slot - 1, 1);
        ui::DblClickCell(f.grdTHMask, slot - 1, 1);
    }

    // The lines of a template file whose slots 1..used are filled ("T1", "T2", ...), one
    // section out of 10 each, as the writer lays them out.
    QList<QByteArray> templateLines(int used)
    {
        // Starts from empty slots so that only slots 1..used are written, and the remaining slots
        // are written empty.
        ClearTemplateSlots();
        for (int i = 1; i <= used; ++i) {
            TemplateSlot &t = TemplateSlots[i];
            t.Code = QStringLiteral("MAT");
            t.Title = QStringLiteral("T") + QString::number(i);
            t.Category = QStringLiteral("Tests");
            t.Term = QStringLiteral("1");
            t.Weight = 2;
            t.SectionCount = 1;
            t.SectionDescription[1] = t.Title;
            t.SectionOutOf[1] = 10;
        }
        // The real writer produces the bytes; the scratch file is removed at once so that no later
        // opening of the editor can find it.
        SaveTemplateFile(dataPath("lines.tmp"));
        // Splitting on '\n' leaves each line's trailing '\r' in place, so replacement lines must
        // carry it, as in "2000\r".
        QList<QByteArray> lines = readBytes(dataPath("lines.tmp")).split('\n');
        QFile::remove(dataPath("lines.tmp"));
        // Clears the slots again and marks nothing as loaded, so none of these "T1".."Tn" slots
        // leak into the test that asked for the lines.
        ClearTemplateSlots();
        TemplatesLoaded = 0;
        return lines;
    }
    // Puts back the '\n' removed by the split, so unchanged lines give back the writer's exact
    // bytes.
    static QByteArray joined(const QList<QByteArray> &lines) { return lines.join('\n'); }

    // Gives entry e two sections whose marks are each student's number times factor, and
    // writes its section file.
    static void giveTwoSections(int e, float factor)
    {
        // Fills the current-entry section globals for e and then saves them. Section s of student
        // k sits at SectionMarks[s * StudentStride + k]; with factor 2, student 3 gets 6 in "Part
        // A" and 1 in the bonus section.
        EntrySectionCounts[e] = 2;
        CurrentEntry = int16_t(e);
        SectionCount = 2;
        SectionTitles[1] = QStringLiteral("Part A");
        SectionOutOf[1] = 10;
        SectionBonusFlags[1] = 0;
        SectionTitles[2] = QStringLiteral("Extra");
        SectionOutOf[2] = 5;
        SectionBonusFlags[2] = 1;
        for (int s = 1; s <= StudentCount; ++s) {
            SectionMarks[StudentStride + s] = float(s) * factor;
            SectionMarks[2 * StudentStride + s] = 1;
        }
        SaveEntrySections(int16_t(e));
    }
};

// Stores a typed heading into slot 3 of a mark set with no template file, checks the file that
// results, then uses, substitutes and clears slots.
TEST_F(HeadingTemplatesWindowTest, StoredHeadingGoesToANewFileAndFillsANewEntry)
{
    openClass8C();
    frmHeading &f = openNew();
    // With no template file, the frame reads NONE, the first option ("use") is selected and the
    // template Save button is disabled.
    EXPECT_EQ(f.fraMask->Caption(), "Templates (NONE)");
    EXPECT_TRUE(f.optMask(0)->Value());
    EXPECT_FALSE(f.cmdTSave->isEnabled());
    typeAndLeave(f.txtTHTitle, QStringLiteral("Lab report"));
    ui::Pick(f.cboTHSect, 1);
    typeAndLeave(f.txtTHSectDesc(1), QStringLiteral("Part A"));
    typeAndLeave(f.txtTHSectMarks(1), QStringLiteral("10"));
    typeAndLeave(f.txtTHSectDesc(2), QStringLiteral("Challenge"));
    typeAndLeave(f.txtTHSectMarks(2), QStringLiteral("5"));
    ui::Click(f.chkBonus(2));
    // The second option switches double-clicks on the grid from using a slot to storing into it.
    ui::Click(f.optMask(1));

    // The mark set has no template file yet: the heading is stored, then saved where the user says.
    answerDialogs({vb::DialogAnswer::File(dataPath("Template.mtp"))});
    useSlot(f, 3);
    ASSERT_EQ(vb::DialogScript::Shown().size(), 1);
    const vb::ShownDialog &d = vb::DialogScript::Shown()[0];
    EXPECT_EQ(d.kind, vb::DialogKind::Save);
    EXPECT_EQ(d.title, "Save Template File As");
    // The save dialog proposes the default template name inside the data folder.
    EXPECT_EQ(QDir::cleanPath(d.fileName), QDir::cleanPath(dataPath(DefaultTemplateFileName())));
    EXPECT_EQ(MarkSetTemplateFile, "Template.mtp");
    EXPECT_EQ(DefaultTemplateFile, "Template.mtp");
    // The caption shows the file name in capitals, while the stored names keep the case the user
    // typed.
    EXPECT_EQ(f.fraMask->Caption(), "Templates (TEMPLATE.MTP)");
    // One slot is used out of 1000, so 999 are free.
    EXPECT_EQ(f.lblMaskCount->Caption(), "Used: 1  -  Free: 999");
    EXPECT_EQ(f.grdTHMask->TextAt(2, 1), " Lab report");
    EXPECT_TRUE(f.cmdTSave->isEnabled());
    EXPECT_TRUE(readBytes(markFile()).contains("\"Template.mtp\""));

    const QByteArray file = readBytes(dataPath("Template.mtp"));
    // The file starts with its slot count, 1000, and its lines end in CRLF.
    EXPECT_TRUE(file.startsWith("1000\r\n"));
    EXPECT_TRUE(file.contains("\r\n\"\"\r\n[Mark Set Setup]\r\n"));
    ui::Click(f.cmdTHCancel);
    // The slots are cleared and then read back from disk, so the checks below test the file and
    // not the memory.
    ClearTemplateSlots();
    LoadHeadingTemplates(dataPath("Template.mtp"));
    ASSERT_EQ(TemplatesLoaded, 1);
    const TemplateSlot &t = TemplateSlots[3];
    // The code comes from the current mark set's short code, not from anything typed in the
    // editor.
    EXPECT_EQ(t.Code, CurrentSetShortCode);
    EXPECT_EQ(t.Title, "Lab report");
    EXPECT_EQ(t.Category, "Tests");
    EXPECT_EQ(t.SectionCount, 2);
    EXPECT_EQ(t.SectionDescription[2], "Challenge");
    EXPECT_EQ(t.SectionOutOf[2], 5);
    EXPECT_EQ(t.SectionBonus[2], 1);

    // "Use that Template" fills the next new heading from the slot.
    frmHeading &g = openNew();
    EXPECT_EQ(g.fraMask->Caption(), "Templates (TEMPLATE.MTP)");
    EXPECT_TRUE(g.optMask(0)->Value());
    useSlot(g, 3);
    EXPECT_EQ(g.txtTHTitle->Text(), "Lab report");
    EXPECT_EQ(g.cboTHCat->Text(), "Tests");
    // Index 1 of the section box means two sections, the same pick made in the first editor.
    EXPECT_EQ(g.cboTHSect->ListIndex(), 1);
    EXPECT_EQ(g.txtTHSectDesc(2)->Text(), "Challenge");
    EXPECT_EQ(g.chkBonus(2)->Value(), vb::vbChecked);
    // Only the non-bonus section counts toward the total (10); the bonus section's 5 goes to the
    // bonus box.
    EXPECT_EQ(g.txtTHTotal->Text(), "10");
    EXPECT_EQ(g.txtTHBonus->Text(), "5");
    // Filling the editor from a slot does not count as a change to the heading, and no box is
    // shown.
    EXPECT_EQ(g.HeadingChangeCount, 0);
    EXPECT_TRUE(shownBoxTitles().isEmpty());

    // A category the mark set lacks gives way to the default one; letter case alone does not.
    TemplateSlots[4] = TemplateSlots[3];
    TemplateSlots[4].Category = QStringLiteral("Labs");
    TemplateSlots[5] = TemplateSlots[3];
    TemplateSlots[5].Category = QStringLiteral("QUIZZES");
    // The slots were changed in memory only, so the grid has to be rebuilt before the new rows can
    // be picked.
    g.FillTemplateGrid();
    answerBoxes({vb::vbOK});
    useSlot(g, 4);
    ASSERT_EQ(shownBoxTitles(), QStringList{"CATEGORY SUBSTITUTION"});
    EXPECT_EQ(g.cboTHCat->Text(), DefaultCategory);
    useSlot(g, 5);
    // "QUIZZES" matches the mark set's category apart from letter case. It is taken in the mark
    // set's spelling, and no new box appears.
    EXPECT_EQ(g.cboTHCat->Text(), "Quizzes");
    answerBoxes({vb::vbOK});
    // Slot 10 was never filled, so using it is refused.
    useSlot(g, 10);
    EXPECT_EQ(shownBoxTitles().last(), "LOAD TEMPLATE ERROR");
    EXPECT_EQ(shownBoxTexts().last(), "Sorry!  Template #10 is empty!");

    // "Clear that Row" empties the slot in memory only; the file follows at its next write.
    const QByteArray written = readBytes(dataPath("Template.mtp"));
    // The third option makes a double-click on a row ask whether to empty that slot.
    ui::Click(g.optMask(2));
    answerBoxes({vb::vbYes});
    useSlot(g, 3);
    EXPECT_TRUE(shownBoxTexts().last().startsWith("Template #3 is currently used for:\n" + CurrentSetShortCode +
                                                  " - Lab report"));
    EXPECT_TRUE(TemplateSlots[3].Title.isEmpty());
    EXPECT_EQ(TemplateSlots[3].SectionCount, 0);
    // Slots 4 and 5 remain after slot 3 is emptied, leaving 2 used and 998 free.
    EXPECT_EQ(g.lblMaskCount->Caption(), "Used: 2  -  Free: 998");
    EXPECT_EQ(readBytes(dataPath("Template.mtp")), written);
}

// Each case sets up template files and a mark-set file name, opens a new heading, and checks which
// templates were loaded.
TEST_F(HeadingTemplatesWindowTest, TemplateFileChosenWhenTheEditorOpens)
{
    openClass8C();
    const QList<QByteArray> full = templateLines(1000);
    struct Case {
        const char *name;
        QString markSetFile;
        QList<std::pair<QString, QByteArray>> files;
        int used;       // -1: no templates
        bool converted; // "Template.mtp" written from the older file
    };
    // A count of 2000 still loads the 1000 slots that follow it.
    QList<QByteArray> count2000 = full;
    count2000[0] = "2000\r";
    // Keeps the count, slots 1 to 39, and only the first 3 lines of slot 40.
    const QList<QByteArray> cutIn40 = full.mid(0, 1 + 39 * 18 + 3);
    // The first 100 slots under a count of 100. The empty element appended makes the joined text
    // end in a newline.
    QList<QByteArray> older = full.mid(0, 1 + 100 * 18);
    older[0] = "100\r";
    older.append(QByteArray());
    QList<QByteArray> sections40 = full;
    sections40[1 + 18 + 5] = "40\r"; // slot 2's section count
    const Case cases[] = {
        {"count 2000", QString(), {{"Template.mtp", joined(count2000)}}, 1000, false},
        {"ends in slot 40", QString(), {{"TEMPLATE.MTP", joined(cutIn40)}}, -1, false},
        {"older file of 100 slots", QString(), {{"TEMPLATE.DAT", joined(older)}}, 100, true},
        {"slot with 40 sections", QString(), {{"Template.mtp", joined(sections40)}}, -1, false},
        {"mark set's file outside the data folder", QStringLiteral("sub/Units.mtp"),
         {{"sub/Units.mtp", joined(full)}}, -1, false},
    };
    QDir(dataFolder()).mkpath(QStringLiteral("sub"));
    for (const Case &c : cases) {
        // Removes every candidate file so that one case's files cannot be picked up by the next.
        for (const QString &name : {"Template.mtp", "TEMPLATE.MTP", "TEMPLATE.DAT", "sub/Units.mtp"})
            QFile::remove(dataPath(name));
        for (const auto &[name, bytes] : c.files)
            writeBytes(dataPath(name), bytes);
        // Resets the loaded flag and both file names so the editor chooses its file afresh when it
        // opens.
        TemplatesLoaded = 0;
        MarkSetTemplateFile = c.markSetFile;
        DefaultTemplateFile = QStringLiteral("Template.mtp");
        frmHeading &f = openNew();
        // A refused file leaves no templates and also clears the mark set's template file name.
        if (c.used < 0) {
            EXPECT_EQ(TemplatesLoaded, 0) << c.name;
            EXPECT_EQ(f.fraMask->Caption(), "Templates (NONE)") << c.name;
            EXPECT_TRUE(MarkSetTemplateFile.isEmpty()) << c.name;
            EXPECT_EQ(f.TemplateCount, 0) << c.name;
        } else {
            EXPECT_EQ(TemplatesLoaded, 1) << c.name;
            EXPECT_EQ(f.fraMask->Caption(), "Templates (TEMPLATE.MTP)") << c.name;
            EXPECT_EQ(f.TemplateCount, c.used) << c.name;
            // The last used row shows that slot's title with a leading space; for 100 slots, row
            // 99 reads " T100".
            EXPECT_EQ(f.grdTHMask->TextAt(c.used - 1, 1), " T" + QString::number(c.used)) << c.name;
        }
        // The 100-slot file is rewritten as a 1000-slot "Template.mtp", and the mark set now
        // refers to that file.
        if (c.converted) {
            const QByteArray written = readBytes(dataPath("Template.mtp"));
            EXPECT_TRUE(written.startsWith("1000\r\n")) << c.name;
            EXPECT_TRUE(written.contains("[Mark Set Setup]")) << c.name;
            EXPECT_EQ(MarkSetTemplateFile, "Template.mtp") << c.name;
        }
        // None of the cases shows a message box, refused files included.
        EXPECT_TRUE(shownBoxTitles().isEmpty()) << c.name;
    }
}

// Builds templates from entries 1 to 2 while entry 11 is open with an unsaved title change.
TEST_F(HeadingTemplatesWindowTest, TemplateSetFromEntriesLeavesTheEditedEntrysSections)
{
    openClass8C();
    giveTwoSections(2, 1);
    giveTwoSections(11, 2);
    // Takes a snapshot of entry 11's section file, so the test can show that making templates and
    // saving the heading leave it unchanged.
    const QString sectionFile = classFile(SectionFileName(11));
    const QByteArray before = readBytes(sectionFile);
    frmHeading &f = openExisting(11);
    typeAndLeave(f.txtTHTitle, QStringLiteral("Fractions (redo)"));
    // The first range box starts at entry 1.
    EXPECT_EQ(f.txtSTemplate(0)->Text(), "1");
    // A range of 1..2 makes one template from each of entries 1 and 2.
    typeAndLeave(f.txtSTemplate(1), QStringLiteral("2"));
    answerDialogs({vb::DialogAnswer::File(dataPath("Units.mtp"))});
    ui::Click(f.cmdMakeTemplates);
    EXPECT_EQ(f.fraMask->Caption(), "Templates (UNITS.MTP)");
    EXPECT_EQ(f.lblMaskCount->Caption(), "Used: 2  -  Free: 998");

    ui::Click(f.cmdTHOkay);
    EXPECT_EQ(EntryTitles[11], "Fractions (redo)");
    // The heading's title is saved, but entry 11's section file stays exactly as it was written
    // above.
    EXPECT_EQ(readBytes(sectionFile), before);

    LoadHeadingTemplates(dataPath("Units.mtp"));
    ASSERT_EQ(TemplatesLoaded, 1);
    // Entry 1 has no sections of its own, so its slot gets a single section named after the entry.
    EXPECT_EQ(TemplateSlots[1].Title, "Integers quiz");
    EXPECT_EQ(TemplateSlots[1].SectionCount, 1);
    EXPECT_EQ(TemplateSlots[1].SectionOutOf[1], 20);
    EXPECT_EQ(TemplateSlots[1].SectionDescription[1], "Integers quiz");
    EXPECT_EQ(TemplateSlots[1].Weight, 10);
    EXPECT_EQ(TemplateSlots[2].Title, "Test 2");
    EXPECT_EQ(TemplateSlots[2].SectionCount, 2);
    EXPECT_EQ(TemplateSlots[2].SectionDescription[2], "Extra");
    EXPECT_EQ(TemplateSlots[2].SectionBonus[2], 1);
    // The range stopped at entry 2, so slot 3 stays empty.
    EXPECT_TRUE(TemplateSlots[3].Title.isEmpty());
}

// Checks the range boxes' input rules, picking entries from the list, and the 100-entry limit.
TEST_F(HeadingTemplatesWindowTest, PickedEntriesAndTheRangeBoxes)
{
    openClass8C();
    frmHeading &f = openExisting(11);
    answerBoxes({vb::vbOK});
    // With 11 entries, the allowed range is 1 to 11.
    typeAndLeave(f.txtSTemplate(0), QStringLiteral("0"));
    EXPECT_EQ(shownBoxTexts().last(), "You must enter a value greater than 0 and less than 12");
    answerBoxes({vb::vbOK, vb::vbOK});
    // "ab" gives two boxes, the bad character and then the input error, for three in all counting
    // the first.
    typeAndLeave(f.txtSTemplate(0), QStringLiteral("ab"));
    ASSERT_EQ(shownBoxTitles().size(), 3);
    EXPECT_TRUE(shownBoxTexts()[1].contains("[a] is not a valid character"));
    EXPECT_EQ(shownBoxTitles()[2], "INPUT ERROR");
    // Once both boxes are filled, a range typed high-to-low (9 then 4) is swapped so that the
    // lower number comes first.
    typeAndLeave(f.txtSTemplate(0), QStringLiteral("9"));
    typeAndLeave(f.txtSTemplate(1), QStringLiteral("4"));
    EXPECT_EQ(f.txtSTemplate(0)->Text(), "4");
    EXPECT_EQ(f.txtSTemplate(1)->Text(), "9");

    // Clicks in the list pick entries instead of switching to them.
    ui::Click(f.optTSave(1));
    EXPECT_TRUE(f.lblTInstruct->isVisible());
    // Picking entries does not change the current entry, which stays 11.
    ui::Pick(f.lstEntries, 4);
    ui::Pick(f.lstEntries, 2);
    EXPECT_EQ(CurrentEntry, 11);
    answerDialogs({vb::DialogAnswer::File(dataPath("Picked.mtp"))});
    ui::Click(f.cmdMakeTemplates);
    EXPECT_EQ(TemplateSlots[1].Title, "Homework 3");
    EXPECT_EQ(TemplateSlots[2].Title, "Test 5");
    EXPECT_EQ(f.TemplateCount, 2);
    // After the templates are made, the range option comes back, the instruction is hidden and the
    // picks are cleared.
    EXPECT_TRUE(f.optTSave(0)->Value());
    EXPECT_FALSE(f.lblTInstruct->isVisible());
    EXPECT_EQ(f.lstEntries->SelCount(), 0);

    // A range of more than 100 entries is refused before anything changes.
    EntryCount = 150;
    f.txtSTemplate(0)->SetText(QStringLiteral("1"));
    f.txtSTemplate(1)->SetText(QStringLiteral("101"));
    answerBoxes({vb::vbOK});
    ui::Click(f.cmdMakeTemplates);
    EXPECT_EQ(shownBoxTitles().last(), "TOO MANY TEMPLATES");
    // The limit is checked before any slot is touched, so slot 1 keeps "Homework 3".
    EXPECT_EQ(ReplyCode, 1);
    EXPECT_EQ(TemplateSlots[1].Title, "Homework 3");
    // Restores the class's 11 entries for later tests.
    EntryCount = 11;
}

TEST_F(HeadingTemplatesWindowTest, CancelledDialogsKeepThePreviousFileName)
{
    openClass8C();
    // Writes a one-slot shared "Template.mtp"; entry 11's mark set is already attached to it when
    // the editor opens.
    writeBytes(dataPath("Template.mtp"), joined(templateLines(1)));
    const QByteArray shared = readBytes(dataPath("Template.mtp"));
    frmHeading &f = openExisting(11);
    ASSERT_EQ(MarkSetTemplateFile, "Template.mtp");
    ui::Click(f.cmdSelect);

    // "Clear All Rows" lets the mark set go of its file, and the option moves back.
    ui::Click(f.optMask(3));
    answerBoxes({vb::vbYes});
    // Clearing all rows with Yes detaches the file from the mark set, which leaves 1000 slots
    // free.
    useSlot(f, 1);
    EXPECT_TRUE(MarkSetTemplateFile.isEmpty());
    EXPECT_EQ(f.fraMask->Caption(), "Templates (NONE)");
    EXPECT_EQ(f.lblMaskCount->Caption(), "Used: 0  -  Free: 1000");
    EXPECT_TRUE(f.optMask(1)->Value());

    answerDialogs({vb::DialogAnswer::Cancel()});
    // A cancelled open dialog had proposed the default name, and the file name stays empty.
    ui::Click(f.cmdTOpen);
    EXPECT_TRUE(vb::DialogScript::Shown().last().fileName.endsWith("TEMPLATE.MTP"));
    EXPECT_TRUE(MarkSetTemplateFile.isEmpty());
    // A name the mark file cannot hold (it would come back with "?") counts as cancelled.
    const QString polish = dataPath(QString::fromUtf8("Ćwiczenia.mtp"));
    // Copies the shared file under a name with a character outside what the program's files can
    // hold.
    writeBytes(polish, shared);
    vb::BoxScript::ClearShown();
    answerDialogs({vb::DialogAnswer::File(polish)});
    answerBoxes({vb::vbOK});
    ui::Click(f.cmdTOpen);
    EXPECT_EQ(shownBoxTitles(), QStringList{"TEMPLATE NAME ERROR"});
    EXPECT_TRUE(shownBoxTexts().value(0).startsWith(
        QString::fromUtf8("The program's files cannot hold the character [Ć] (U+0106) of the file name [Ćwiczenia.mtp]")))
        << shownBoxTexts().value(0).toStdString();
    EXPECT_TRUE(MarkSetTemplateFile.isEmpty());
    QFile::remove(polish);
    answerDialogs({vb::DialogAnswer::Cancel()});
    // In store mode with no file, using a slot asks for a Save; cancelling it leaves the mark set
    // without a file.
    useSlot(f, 1);
    EXPECT_EQ(vb::DialogScript::Shown().last().kind, vb::DialogKind::Save);
    EXPECT_TRUE(MarkSetTemplateFile.isEmpty());

    // The heading's Save writes no template file: the shared one stays as it was.
    typeAndLeave(f.txtTHTitle, QStringLiteral("Fractions (redo)"));
    ui::Click(f.cmdTHOkay);
    EXPECT_EQ(readBytes(dataPath("Template.mtp")), shared);
    // The renamed copy has been removed, and no new .mtp file has appeared.
    EXPECT_EQ(QDir(dataFolder()).entryList({QStringLiteral("*.mtp"), QStringLiteral("*.MTP")}, QDir::Files),
              QStringList{"Template.mtp"});
}

// Opens template files from a subfolder of the data folder: a good one, a broken one, one whose
// name is already taken, and a configuration file.
TEST_F(HeadingTemplatesWindowTest, TemplateAttachByOpenCopiesAFileFromAnotherFolderIn)
{
    openClass8C();
    QDir(dataFolder()).mkpath(QStringLiteral("away"));
    // Three filled slots, placed outside the data folder.
    writeBytes(dataPath("away/Units.mtp"), joined(templateLines(3)));
    frmHeading &f = openNew();
    answerDialogs({vb::DialogAnswer::File(dataPath("away/Units.mtp"))});
    ui::Click(f.cmdTOpen);
    EXPECT_EQ(vb::DialogScript::Shown().last().title, "Open a Template File");
    EXPECT_EQ(MarkSetTemplateFile, "Units.mtp");
    EXPECT_EQ(DefaultTemplateFile, "Units.mtp");
    EXPECT_EQ(f.fraMask->Caption(), "Templates (UNITS.MTP)");
    EXPECT_EQ(f.TemplateCount, 3);
    ClearTemplateSlots();
    LoadHeadingTemplates(dataPath("Units.mtp"));
    EXPECT_EQ(TemplateSlots[3].Title, "T3");

    // A file that does not read is reported and leaves no templates.
    writeBytes(dataPath("away/Broken.mtp"), "12\r\n\"MAT\"\r\n");
    answerDialogs({vb::DialogAnswer::File(dataPath("away/Broken.mtp"))});
    answerBoxes({vb::vbOK});
    ui::Click(f.cmdTOpen);
    EXPECT_EQ(shownBoxTitles().last(), "TEMPLATE LOAD ERROR");
    EXPECT_EQ(shownBoxTexts().last(), "Broken.mtp did not load.");
    EXPECT_EQ(f.fraMask->Caption(), "Templates (NONE)");
    EXPECT_EQ(f.TemplateCount, 0);

    // A different file of that name in the data folder is replaced only when the teacher says so.
    writeBytes(dataPath("Units.mtp"), joined(templateLines(1)));
    const QByteArray kept = readBytes(dataPath("Units.mtp"));
    answerDialogs({vb::DialogAnswer::File(dataPath("away/Units.mtp"))});
    answerBoxes({vb::vbNo});
    ui::Click(f.cmdTOpen);
    EXPECT_EQ(shownBoxTitles().last(), "REPLACE FILE?");
    EXPECT_EQ(readBytes(dataPath("Units.mtp")), kept);
    EXPECT_EQ(MarkSetTemplateFile, "");
    // After the replacement is refused, the mark set has no file and the default name stays the
    // one from the failed load.
    EXPECT_EQ(DefaultTemplateFile, "Broken.mtp");
    EXPECT_EQ(f.TemplateCount, 0);

    // A configuration file is never taken for a template file, whatever it holds.
    writeBytes(dataPath("away/VORQ9USR.CFG"), joined(templateLines(2)));
    // Makes sure a settings file exists in the data folder, so the test can show that it is not
    // overwritten.
    if (!QFile::exists(dataPath("VORQ9USR.CFG")))
        writeBytes(dataPath("VORQ9USR.CFG"), "[Teacher's settings]\r\n");
    const QByteArray settings = readBytes(dataPath("VORQ9USR.CFG"));
    answerDialogs({vb::DialogAnswer::File(dataPath("away/VORQ9USR.CFG"))});
    answerBoxes({vb::vbOK});
    ui::Click(f.cmdTOpen);
    EXPECT_EQ(shownBoxTexts().last(), "VORQ9USR.CFG did not load.");
    // The configuration file in the data folder keeps its bytes.
    EXPECT_EQ(readBytes(dataPath("VORQ9USR.CFG")), settings);
}

} // namespace
