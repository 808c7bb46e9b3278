// The comment bank editor's files on REPORTS.BNK: Save, Save As, the default bank, the fit preset
// and its red text, printing, the spell-check exchange with the word processor, and the cases in
// which a working copy or a failed write must not be lost.
#include "bank_editor_fixture.h"

#include "printed_page.h"

#include "app/frmSelectPrinter.h"
#include "platform/cp1252.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/printer.h"
#include "platform/shell.h"

#include <QDateTime>
#include <QDir>

using namespace QZ07_98;

namespace {

// Drives the comment bank editor form end to end through its fixture: each test opens the form
// with editor(), queues the dialog and message box answers before the click that uses them, then
// checks the boxes shown, the form's fields, the shared settings and the files left on disk.
// Dialog and box answers are taken in the order they were queued, so each list must match the
// order in which the code under test asks. Three fixture subclasses group the tests, and only the
// spelling one adds helpers, which read and rewrite the exchange file between an export and an
// import. Expectations after editor() returns check what the close wrote or left alone.
class BankEditorFiles : public BankEditorFixture {};
class BankEditorSpelling : public BankEditorFixture {
protected:
    // The exchange file's path under the upper-case name the export writes into the data folder.
    QString exchange() const { return dataPath(QStringLiteral("SPELLCHK.TXT")); }
    QStringList exchangeLines() const
    {
        // Decodes as Windows-1252 and splits on CRLF, so the file's final CRLF yields a last empty
        // element; comment n's number line is at index 16 + 3(n-1) and its quoted text one below
        // it.
        return vb::DecodeCp1252(readBytes(exchange())).split(QStringLiteral("\r\n"));
    }
    // The exchange file with its lines changed, as a word processor saves it (UTF-8 here) under
    // another case of its name.
    void saveCorrected(const std::function<void(QStringList &)> &edit, const QString &name = "spellchk.txt")
    {
        // Because the last element is empty, the join below puts the file's trailing CRLF back in
        // place.
        QStringList lines = exchangeLines();
        edit(lines);
        // Removing the exported copy first leaves only the rewritten file, so the import has to
        // find it under the other case of its name.
        QFile::remove(exchange());
        writeBytes(dataPath(name), lines.join(QStringLiteral("\r\n")).toUtf8());
    }
};
class BankEditorFaults : public BankEditorFixture {};

// The stamp the export writes into the header and into BankSpellExportStamp; an import compares
// the file's header against it.
const QString Stamp = QStringLiteral("2006 10 16 09 30 00");

} // namespace

TEST_F(BankEditorFiles, SaveAppendsTheExtensionAndSaveAsRefusesANameWithoutIt)
{
    // The fit preset is selected before either save, so the Save As file and the later Save file
    // can be told apart by their last line.
    EXPECT_TRUE(editor([this](frmCommEdit &w) {
        // The fit selection goes into the file with Save, not with Save As.
        ui::Pick(w.cboFit, QStringLiteral("Narrow"));
        // Both Save As clicks take their file from this queue in turn: the first gets OTHER.TXT
        // and the second gets COPY.BNK.
        answerDialogs({vb::DialogAnswer::File(bankPath(QStringLiteral("OTHER.TXT"))),
                       vb::DialogAnswer::File(bankPath(QStringLiteral("COPY.BNK")))});
        // There is one answer, for the extension error; the second Save As shows no box that needs
        // one.
        answerBoxes({vb::vbOK});
        ui::ClickMenu(&w, QStringLiteral("mnuSaveAs"));
        EXPECT_EQ(shownBoxTitles(), QStringList({"Extension Error"}));
        EXPECT_FALSE(QFile::exists(bankPath(QStringLiteral("OTHER.TXT"))));
        EXPECT_EQ(w.BankFileName, "REPORTS.BNK");
        ui::ClickMenu(&w, QStringLiteral("mnuSaveAs"));
        EXPECT_EQ(vb::DialogScript::Shown().last().title, "Save a Comment Bank");
        // The save dialog opens on the bank's folder, not on a file name.
        EXPECT_EQ(vb::DialogScript::Shown().last().fileName, vb::NormalPath(bankPath()));
        EXPECT_EQ(w.Caption(), "Tessolin 2007 - COMMENT BANK EDITOR - COPY.BNK");
        EXPECT_EQ(item(w, "mnuDflt")->text(), "&Make COPY.BNK the Default Comment Bank");
        EXPECT_EQ(w.p3dGenComm->Caption(), " 12 of 12 comments in " + vb::ShownPath(bankPath(QStringLiteral("COPY.BNK"))));
        EXPECT_EQ(SetBankFileName, "COPY.BNK");
        // The preset line is still the bank's own, which shows that Save As did not write the
        // Narrow selection.
        EXPECT_TRUE(readBytes(bankPath(QStringLiteral("COPY.BNK"))).endsWith("this line: Report Card 95\r\n"));

        // A name with no extension: Save writes PLAIN.bnk on disk, while the name kept and shown
        // stays PLAIN.
        BankFilePath = bankPath(QStringLiteral("PLAIN"));
        w.BankFileName = QStringLiteral("PLAIN");
        answerBoxes({vb::vbOK});
        ui::ClickMenu(&w, QStringLiteral("mnuSave"));
        EXPECT_EQ(shownBoxTexts().last(), "The Comment Bank (PLAIN) has been updated");
        EXPECT_TRUE(readBytes(bankPath(QStringLiteral("PLAIN.bnk"))).endsWith("this line: Narrow\r\n"));
        EXPECT_EQ(w.BankFileName, "PLAIN");
    }));
    // The copy keeps a comma inside a quoted text as one field, with type and level in their own
    // quoted fields.
    EXPECT_EQ(bankLines(QStringLiteral("COPY.BNK")).at(3), R"("ART","2","$ shows flair, and patience.")");
}

// The class keeps the bank's name in its comment index and the teacher's settings, in
// Windows-1252: a name with a letter beyond it is refused, on Save As and on Open.
TEST_F(BankEditorFiles, ABankNameTheFilesCannotHoldIsRefused)
{
    const QString polish = bankPath(QString::fromUtf8("Łódź.bnk"));
    EXPECT_TRUE(editor([this, &polish](frmCommEdit &w) {
        answerDialogs({vb::DialogAnswer::File(polish)});
        answerBoxes({vb::vbOK});
        ui::ClickMenu(&w, QStringLiteral("mnuSaveAs"));
        EXPECT_EQ(shownBoxTitles(), QStringList({"COMMENT BANK NAME ERROR"}));
        // The message names the letter, its code point and the whole file name, so the teacher can
        // see which letter to change.
        EXPECT_TRUE(shownBoxTexts().value(0).contains(QString::fromUtf8("[Ł] (U+0141) of the file name [Łódź.bnk]")))
            << shownBoxTexts().value(0).toStdString();
        EXPECT_FALSE(QFile::exists(polish));
        EXPECT_EQ(w.BankFileName, "REPORTS.BNK");

        // A real file is copied to the refused name, so Open's refusal comes from the name alone;
        // the 12 comments already open stay.
        QFile::copy(bankPath(), polish);
        vb::BoxScript::ClearShown();
        answerDialogs({vb::DialogAnswer::File(polish)});
        answerBoxes({vb::vbOK});
        ui::ClickMenu(&w, QStringLiteral("mnuLoad"));
        EXPECT_EQ(shownBoxTitles(), QStringList({"COMMENT BANK NAME ERROR"}));
        EXPECT_EQ(w.BankFileName, "REPORTS.BNK");
        EXPECT_EQ(w.EditorCount, 12);
    }));
}

TEST_F(BankEditorFiles, MakeDefaultWritesTheBankAsLastSavedIntoTheDataFolder)
{
    QDir().mkpath(dataPath(QStringLiteral("other")));
    QFile::copy(bankPath(), dataPath(QStringLiteral("other/ELSE.BNK")));
    struct Case {
        const char *name;
        // A path relative to the data folder, given to the Open dialog.
        const char *opened;                // in the data folder
        std::initializer_list<int> answers;
        QStringList titles;
        const char *setting;               // CommentsFileCodeDefault afterwards
    } cases[] = {
        {"in the data folder", "REPORTS.BNK", {vb::vbOK}, {"DEFAULT COMMENT BANK"}, "REPORTS.BNK"},
        {"elsewhere, cancelled", "other/ELSE.BNK", {vb::vbCancel}, {"DEFAULT PATH"}, "REPORTS.BNK"},
        {"elsewhere", "other/ELSE.BNK", {vb::vbOK, vb::vbOK}, {"DEFAULT PATH", "DEFAULT COMMENT BANK"}, "ELSE.BNK"},
        {"empty", "EMPTY.BNK", {vb::vbOK}, {"DEFAULT BANK ERROR"}, "REPORTS.BNK"},
    };
    // Each case opens its own editor, with the setting and the shown boxes reset, so no case sees
    // the one before it.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CommentsFileCodeDefault = QStringLiteral("REPORTS.BNK");
        vb::BoxScript::ClearShown();
        answerDialogs({vb::DialogAnswer::File(dataPath(QString::fromLatin1(c.opened)))});
        EXPECT_TRUE(editor([&](frmCommEdit &w) {
            ui::ClickMenu(&w, QStringLiteral("mnuLoad"));
            // A comment only in the working copy is not part of the default bank's file.
            if (w.EditorCount > 0) {
                fill(w, QStringLiteral("$ is new."), QStringLiteral("ART"), QStringLiteral("1"));
                w.cmdAdd_Click();
            }
            // The answers are queued in the order the boxes come: the path question and then the
            // confirmation, or the error alone.
            for (int a : c.answers)
                vb::BoxScript::Answer(a);
            // The handler is called directly, with no menu click, while the added comment makes
            // the working copy differ from the file.
            w.mnuDflt_Click();
            EXPECT_EQ(shownBoxTitles(), c.titles);
            EXPECT_EQ(CommentsFileCodeDefault, c.setting);
            // When the bank is still changed, the close at the end of editor() asks to save; No
            // keeps the files as they were before the case.
            if (w.BankChanged != 0)
                answerBoxes({vb::vbNo});
        }));
        if (QString::fromLatin1(c.name) == "elsewhere") {
            EXPECT_EQ(shownBoxTexts().first(),
                      "A DEFAULT BANK must be located in the path [" + vb::ShownPath(dataFolder()) +
                          "].\n\nClick on 'OK' to save [ELSE.BNK] to this path. However, if a file already exists in "
                          "this path it will be overwritten.");
            // ELSE.BNK copied into the data folder has 12 lines, not 13, so the comment that
            // existed only in the working copy stayed out of the default bank.
            EXPECT_EQ(bankLines(QStringLiteral("ELSE.BNK")).size(), 12);
            // Changing the default writes the teacher's settings file.
            EXPECT_TRUE(QFile::exists(UserConfigFile));
        }
    }
    // After all four cases, REPORTS.BNK still holds only its own 12 comments.
    EXPECT_EQ(bankLines().size(), 12);
}

TEST_F(BankEditorFiles, TheFitPresetSetsTheBudgetAndTheWarningTurnsLongTextsRed)
{
    EXPECT_TRUE(editor([this](frmCommEdit &w) {
        // The bank's preset, then the first entry when a bank names none that exists.
        EXPECT_EQ(w.FitBudget, float(1440.0 / 25.4 * 95 * 4 * 0.9));
        BankFitPreset = QStringLiteral("nothing like it");
        w.SelectBankFitPreset();
        EXPECT_EQ(w.cboFit->ListIndex(), 0);
        // A preset that matches no entry falls back to entry 0, whose budget is 28000 and whose
        // name the panel caption shows.
        EXPECT_EQ(w.FitBudget, 28000.0f);
        EXPECT_EQ(w.p3dBankEdit->Caption(), " Editor  (Fit: Tessolin)");

        // Checking the item turns the warning on (setting 1); the second click at the end turns it
        // off again.
        ui::ClickMenu(&w, QStringLiteral("mnuNoRed"));
        EXPECT_EQ(CommentRedTextWarning, 1);
        EXPECT_TRUE(item(w, "mnuNoRed")->isChecked());
        // 60 copies of a 24-character sentence make 1440 characters, far wider than the budget, so
        // the text turns red as it is set.
        const QString longText = QString(QStringLiteral("$ works hard every day. ")).repeated(60);
        w.txtCommEdit->SetText(longText);
        EXPECT_EQ(vb::ForeColorOf(w.txtCommEdit), vb::vbRed);
        w.txtCommEdit->SetText(QStringLiteral("$ works hard."));
        EXPECT_EQ(vb::ForeColorOf(w.txtCommEdit), vb::vbBlack);

        // A width equal to the budget keeps the colour, red or black.
        vb::PrinterDevice &p = vb::Printer();
        const double width = p.TextWidth(w.txtCommEdit->Text());
        // The width has to be exactly a float, or float(width) below would round slightly above or
        // below it and the equal case would not be tested.
        ASSERT_EQ(double(float(width)), width);
        // First an extreme budget forces the colour (a budget of 1 gives red, 1e9 gives black),
        // then a budget exactly equal to the width must leave that colour unchanged.
        for (int colour : {vb::vbRed, vb::vbBlack}) {
            w.FitBudget = colour == vb::vbRed ? 1.0f : 1e9f;
            w.CheckEditorFit();
            ASSERT_EQ(vb::ForeColorOf(w.txtCommEdit), colour);
            w.FitBudget = float(width);
            w.CheckEditorFit();
            EXPECT_EQ(vb::ForeColorOf(w.txtCommEdit), colour);
        }
        ui::ClickMenu(&w, QStringLiteral("mnuNoRed"));
        // Turning the warning off turns the text black at once, whatever its width.
        EXPECT_EQ(vb::ForeColorOf(w.txtCommEdit), vb::vbBlack);
        EXPECT_EQ(CommentRedTextWarning, 0);
        w.mnuED_Clear_Click();

        answerBoxes({vb::vbOK});
        ui::ClickMenu(&w, QStringLiteral("mnuAboutFit"));
        EXPECT_EQ(shownBoxTitles(), QStringList({"ABOUT CHECK FIT"}));
        EXPECT_TRUE(shownBoxTexts().first().endsWith("[Fits?] and [Scan] provide the most accurate check."));
    }));
}

TEST_F(BankEditorFiles, PrintWritesTheBankToThePdfPrinter)
{
    EXPECT_TRUE(editor([this](frmCommEdit &w) {
        // The last printer in the list is the PDF printer that this test reads back.
        vb::SetCurrentPrinter(vb::PrinterCount() - 1);
        // The PDF printer tells where it wrote the file.
        answerBoxes({vb::vbOK});
        ui::ClickMenu(&w, QStringLiteral("mnuPrintComm"));
        // The first printer is selected again before the editor closes.
        vb::SetCurrentPrinter(0);
        EXPECT_EQ(w.Caption(), "Tessolin 2007 - COMMENT BANK EDITOR - REPORTS.BNK");
    }));
    const QStringList files = vb::PdfFilesWritten();
    ASSERT_EQ(files.size(), 1);
    // simplified() turns each run of whitespace into a single space, so the phrases below match
    // however the page breaks its lines.
    const QString text = printed_page::pdfText(files[0]).simplified();
    for (const char *part : {"REPORTS.BNK", "ART", "MATH", "$ shows flair, and patience.", "12", "$ knows the times tables."})
        EXPECT_TRUE(text.contains(QString::fromLatin1(part))) << part;
}

// --- Spell check ---------------------------------------------------------------------------------

TEST_F(BankEditorSpelling, TheExportHoldsTheNumberedTextsAndTheHeaderOfThisBankAndRun)
{
    EXPECT_TRUE(editor([this](frmCommEdit &w) {
        // Text in the editor stops the export.
        w.txtCommEdit->SetText(QStringLiteral("$ is kind."));
        answerBoxes({vb::vbOK});
        ui::ClickMenu(&w, QStringLiteral("mnuSpellOut"));
        EXPECT_EQ(shownBoxTitles(), QStringList({"SAVE COMMENT BEFORE EXPORT"}));
        EXPECT_FALSE(QFile::exists(exchange()));
        w.mnuED_Clear_Click();

        vb::BoxScript::ClearShown();
        answerBoxes({vb::vbOK});
        ui::ClickMenu(&w, QStringLiteral("mnuSpellOut"));
        EXPECT_EQ(shownBoxTitles(), QStringList({"EXPORT for SPELL CHECK"}));
        EXPECT_TRUE(shownBoxTexts().first().startsWith("[SPELLCHK.TXT] has been saved to the path [" +
                                                       vb::ShownPath(dataFolder()) + "]."));
        EXPECT_EQ(BankSpellExportStamp, Stamp);
        // No word processor is started here, so the return panel stays hidden; the next test shows
        // it once one is started.
        EXPECT_FALSE(w.p3dSpellRet->isVisible());
    }));
    const QString folder = vb::ShownPath(dataFolder());
    QStringList expected = {
        "Tessolin COMMENT BANK - SPELLING and GRAMMAR CHECK",
        "",
        " 12 ," + BankFolder.toUpper() + ",REPORTS.BNK," + Stamp,
        "",
        "",
        "This is a special copy of the Comment Bank [REPORTS.BNK]. ALL Type and Level codes have been removed since "
        "they do not need to be checked for spelling. These codes will be restored when the file is imported back "
        "into Tessolin.",
        "",
        "You MUST NOT add any new comments and you MUST NOT change the current order!",
        "",
        "Edit ONLY WITHIN quotation marks. DO NOT REMOVE or EDIT the reference numbers or the dotted lines between "
        "comments.",
        "",
        "Save this file as [SPELLCHK.TXT] in ASCII (TEXT) format in the path [" + folder + "] when you are finished.",
        "",
        "WORDPERFECT users - be certain to SAVE the file as GENERIC WORD PROCESSOR TEXT (DOS or WINDOWS). DO NOT use "
        "any other format!",
        "",
        " -------- EDIT WITHIN THE QUOTATION MARKS BELOW THIS LINE --------",
        " 1 ",
        "\"$ draws with care.\"",
        QString(10, QChar(0x2022)),
    };
    const QStringList lines = exchangeLines();
    // 16 header lines, then 3 lines for each of the 12 comments (number, quoted text, a line of
    // ten U+2022 bullets), then the empty element after the last CRLF: 16 + 36 + 1 = 53.
    ASSERT_EQ(lines.size(), 16 + 3 * 12 + 1);
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
    // Comment 12 starts at index 16 + 3 × 11 = 49.
    EXPECT_EQ(lines.mid(49, 3), QStringList({" 12 ", "\"$ knows the times tables.\"", QString(10, QChar(0x2022))}));
    EXPECT_EQ(lines.last(), QString());
    EXPECT_EQ(BankFolder, dataFolder());
}

TEST_F(BankEditorSpelling, TheWordProcessorGetsTheFileAsOneArgumentAndTheReturnPanelWaits)
{
    const QString program = dataPath(QStringLiteral("writer"));
    // A file at the program's path; the shell recorder records the start and does not run it.
    writeBytes(program, "#!/bin/sh\n");
    vb::ShellRecorder::ClearCalls();
    EXPECT_TRUE(editor([&](frmCommEdit &w) {
        WordProcessorPath = program;
        // With a word processor path set, the export starts it with the exchange file as its only
        // argument and puts the return panel in place of the editor's.
        ui::ClickMenu(&w, QStringLiteral("mnuSpellOut"));
        ASSERT_EQ(vb::ShellRecorder::Calls().size(), 1);
        EXPECT_EQ(vb::ShellRecorder::Calls()[0].target, program);
        EXPECT_EQ(vb::ShellRecorder::Calls()[0].arguments, QStringList({dataPath(QStringLiteral("SPELLCHK.TXT"))}));
        EXPECT_TRUE(w.p3dSpellRet->isVisible());
        EXPECT_FALSE(w.p3dBankEdit->isVisible());
        ui::Click(w.cmdSpellCancel);
        EXPECT_TRUE(w.p3dBankEdit->isVisible());

        // A start that fails still leaves the export on disk and the return panel up, so the
        // teacher can open the file another way.
        vb::ShellRecorder::FailStarts(true);
        answerBoxes({vb::vbOK});
        ui::ClickMenu(&w, QStringLiteral("mnuSpellOut"));
        vb::ShellRecorder::FailStarts(false);
        EXPECT_EQ(shownBoxTitles(), QStringList({"WORD PROCESSOR PATH ERROR"}));
        EXPECT_TRUE(w.p3dSpellRet->isVisible());
        EXPECT_TRUE(QFile::exists(dataPath(QStringLiteral("SPELLCHK.TXT"))));
        ui::Click(w.cmdSpellCancel);

        // A new path, confirmed, and checking at once.
        const QString other = dataPath(QStringLiteral("writer2"));
        writeBytes(other, "#!/bin/sh\n");
        vb::BoxScript::ClearShown();
        answerDialogs({vb::DialogAnswer::File(other)});
        // The first box (whose title mid(1) skips), then Yes to keep the new path and Yes to start
        // checking at once.
        answerBoxes({vb::vbOK, vb::vbYes, vb::vbYes});
        ui::ClickMenu(&w, QStringLiteral("mnuWP_Path"));
        EXPECT_EQ(WordProcessorPath, other);
        EXPECT_EQ(shownBoxTitles().mid(1), QStringList({"Path to Word Processor", "SPELL CHECK NOW?"}));
        EXPECT_EQ(vb::DialogScript::Shown().last().title, "Find a Word Processor");
        // Checking at once started the newly chosen program.
        EXPECT_EQ(vb::ShellRecorder::Calls().last().target, other);
        ui::Click(w.cmdSpellCancel);
    }));
}

TEST_F(BankEditorSpelling, AGoodImportChangesOnlyTheTextsAndWritesTheBank)
{
    EXPECT_TRUE(editor([this](frmCommEdit &w) {
        answerBoxes({vb::vbOK});
        ui::ClickMenu(&w, QStringLiteral("mnuSpellOut"));
        // A comma inside the quotation marks, and letters the word processor saved as UTF-8.
        saveCorrected([](QStringList &l) {
            // Index 17 is comment 1's text, and index 50 is comment 12's (17 + 3 × 11).
            l[17] = QStringLiteral("\"$ draws with great care, always.\"");
            l[50] = QString::fromUtf8("\"$ knows the times tables – all of them.\"");
        });
        vb::BoxScript::ClearShown();
        answerBoxes({vb::vbOK});
        ui::ClickMenu(&w, QStringLiteral("mnuSpellIn"));
        EXPECT_EQ(shownBoxTitles(), QStringList({"IMPORT FROM SPELL CHECK"}));
        EXPECT_EQ(shownBoxTexts().first(), "Corrections have been sucessfully imported.");
        // EditorTexts is numbered from 1, in file order.
        EXPECT_EQ(w.EditorTexts[1], "$ draws with great care, always.");
        EXPECT_EQ(w.EditorTexts[12], QString::fromUtf8("$ knows the times tables – all of them."));
    }));
    const QStringList lines = bankLines();
    ASSERT_EQ(lines.size(), 12);
    // The import replaced only the text field; type and level came back from the bank in memory,
    // and the close wrote the file.
    EXPECT_EQ(lines[0], R"("ART","1","$ draws with great care, always.")");
    EXPECT_EQ(lines[3], R"("ART","2","$ shows flair, and patience.")");
    EXPECT_EQ(lines[5], R"("ART","~","$ enjoys art.")");
    // Built with fromLatin1, so the expected line holds the byte 0x96, which is the en dash in
    // Windows-1252.
    EXPECT_EQ(lines[11], QString::fromLatin1("\"MATH\",\"~\",\"$ knows the times tables \x96 all of them.\""));
}

TEST_F(BankEditorSpelling, ABadFileIsRefusedWithItsProblemsAndTheBankStays)
{
    struct Case {
        const char *name;
        std::function<void(QStringList &)> edit; // the exchange file as the word processor left it
        const char *title;
        const char *problem; // the message's end
    } cases[] = {
        {"changed number", [](QStringList &l) { l[22] = QStringLiteral(" 7 "); }, "QUIT IMPORTING CORRECTIONS",
         "A verification error has been detected while loading comment #3."},
        {"paragraph", [](QStringList &l) { l[20] = QStringLiteral("\"$ is a careful\r\n\r\npainter.\""); },
         "QUIT IMPORTING CORRECTIONS", "Comment #2 is more than one paragraph."},
        {"stamp of another run", [](QStringList &l) { l[2].replace(Stamp, QStringLiteral("2006 10 15 08 00 00")); },
         "QUIT IMPORTING CORRECTIONS", "This file was not saved during this editing session."},
        // A text's quotation marks out of pairs would bring it back with a mark, or cut short.
        {"opening quotation mark removed", [](QStringList &l) { l[20] = QStringLiteral("$ is a careful painter.\""); },
         "QUIT IMPORTING CORRECTIONS", "Comment #2 has a quotation mark missing or one too many."},
        {"a quotation mark within", [](QStringList &l) { l[23] = QStringLiteral("\"$ mixes \"bold\" colours.\""); },
         "QUIT IMPORTING CORRECTIONS", "Comment #3 has a quotation mark missing or one too many."},
        {"cut short", [](QStringList &l) { l = l.mid(0, 30); }, "GENERAL COMMENT SAVE ERROR",
         "An error occurred while importing the Spell Check file [SPELLCHK.TXT]."},
        // The comment screens' own layout: their header does not match.
        {"comment screens' file",
         [](QStringList &l) {
             // A file with a different header layout; its case checks only the box title, because
             // problem is null.
             l = QStringList({"Tessolin COMMENTS - SPELLING and GRAMMAR CHECK", "", "8C Mathematics - Term 1",
                              "\"8C\",6,1,\"2006 10 16 09 30 00\"", "", "1,1", "\"Al works hard.\""});
         },
         "GENERAL COMMENT SAVE ERROR", nullptr},
    };
    // All cases share one editor. Each exports again, so the header stamp matches this run and
    // only the case's own edit is wrong.
    EXPECT_TRUE(editor([&](frmCommEdit &w) {
        for (const Case &c : cases) {
            SCOPED_TRACE(c.name);
            answerBoxes({vb::vbOK});
            ui::ClickMenu(&w, QStringLiteral("mnuSpellOut"));
            saveCorrected([&](QStringList &l) {
                // Every case also corrects comment 1, so an unchanged comment 1 below shows that
                // nothing from the refused file was applied.
                l[17] = QStringLiteral("\"$ draws with much care.\"");
                c.edit(l);
            });
            vb::BoxScript::ClearShown();
            answerBoxes({vb::vbOK});
            ui::ClickMenu(&w, QStringLiteral("mnuSpellIn"));
            // Exactly one box: the refusal, with no success message after it.
            ASSERT_EQ(shownBoxTitles().size(), 1);
            EXPECT_EQ(shownBoxTitles().first(), c.title);
            if (c.problem)
                EXPECT_TRUE(shownBoxTexts().first().endsWith(QString::fromLatin1(c.problem))) << shownBoxTexts().first().toStdString();
            EXPECT_EQ(w.EditorTexts[1], "$ draws with care.");
        }
        // Bank A exported, bank B open: each header problem on its line.
        QFile::remove(dataPath(QStringLiteral("spellchk.txt")));
        answerBoxes({vb::vbOK});
        ui::ClickMenu(&w, QStringLiteral("mnuSpellOut"));
        QDir().mkpath(dataPath(QStringLiteral("b")));
        writeBytes(dataPath(QStringLiteral("b/SHORT.BNK")), "\"X\",\"1\",\"$ is here.\"\r\n\"X\",\"2\",\"$ is there.\"\r\n");
        answerDialogs({vb::DialogAnswer::File(dataPath(QStringLiteral("b/SHORT.BNK")))});
        // SHORT.BNK differs from the exported bank in count, folder and name, and needs no box
        // answer to open.
        ui::ClickMenu(&w, QStringLiteral("mnuLoad"));
        vb::BoxScript::ClearShown();
        answerBoxes({vb::vbOK});
        ui::ClickMenu(&w, QStringLiteral("mnuSpellIn"));
        // Every header mismatch is listed, each on its own line, with the values from the exported
        // file.
        EXPECT_EQ(shownBoxTexts().first(), "The corrections have not been imported because:\n\n"
                                           "  --> Count mismatch. Expected: 12\n"
                                           "  --> Path error. Expected: " +
                                               dataFolder().toUpper() +
                                               "\n"
                                               "  --> File error. Please load: REPORTS.BNK");
        // Bank B's working copy is untouched by the refused import.
        EXPECT_EQ(w.EditorTexts[1], "$ is here.");
    }));
    // After all the refusals and the close, REPORTS.BNK on disk still has its first comment as
    // exported.
    EXPECT_EQ(bankLines().first(), R"("ART","1","$ draws with care.")");
}

// The bank file holds Windows-1252: a correction with a letter beyond it comes back with its
// nearest letter and is listed; one with a character that has none stops the import.
TEST_F(BankEditorSpelling, LettersTheFilesCannotHoldAreListedOrStopTheCorrections)
{
    EXPECT_TRUE(editor([this](frmCommEdit &w) {
        // Exports, corrects the first comment's line to `line` and gets the corrections.
        const auto correct = [this, &w](const char *line) {
            answerBoxes({vb::vbOK});
            ui::ClickMenu(&w, QStringLiteral("mnuSpellOut"));
            saveCorrected([line](QStringList &l) { l[17] = QString::fromUtf8(line); });
            vb::BoxScript::ClearShown();
            answerBoxes({vb::vbOK});
            ui::ClickMenu(&w, QStringLiteral("mnuSpellIn"));
        };
        // Ł and ř are not in Windows-1252, so they are read as L and r; á is kept because the code
        // page holds it.
        correct("\"$ draws like Łukasz Dvořák.\"");
        EXPECT_EQ(shownBoxTexts().value(0),
                  QString::fromUtf8("Corrections have been sucessfully imported.\n\n1 line held letters that the "
                                    "program's files cannot hold and was read with the nearest letters:\n"
                                    "  -> line 18: Łukasz as Lukasz, Dvořák. as Dvorák."));
        EXPECT_EQ(w.EditorTexts[1], QString::fromUtf8("$ draws like Lukasz Dvorák."));

        // The Greek letters have no nearest letter in the code page, so the whole import stops.
        correct("\"$ draws like Ελένη.\"");
        EXPECT_EQ(shownBoxTitles(), QStringList({"QUIT IMPORTING CORRECTIONS"}));
        EXPECT_TRUE(shownBoxTexts().value(0).endsWith(QString::fromUtf8(
            "it was skipped:\n  -> line 18: \"$ draws like Ελένη.\"")))
            << shownBoxTexts().value(0).toStdString();
        // Comment 1 keeps the text from the earlier good import.
        EXPECT_EQ(w.EditorTexts[1], QString::fromUtf8("$ draws like Lukasz Dvorák."));
    }));
    // The bank is written with the letters that replaced the ones it could not hold.
    EXPECT_EQ(bankLines().first(), QString::fromUtf8("\"ART\",\"1\",\"$ draws like Lukasz Dvorák.\""));
}

// A bank in a folder whose name holds a letter the exchange file cannot hold (a home folder such
// as /home/łukasz) gets its corrections back: the folder is compared as the file was written.
TEST_F(BankEditorSpelling, ABankInAFolderWithALetterBeyondTheCodePageGetsItsCorrections)
{
    const QString folder = dataPath(QString::fromUtf8("łukasz"));
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(editor([this, &folder](frmCommEdit &w) {
        answerDialogs({vb::DialogAnswer::File(folder + QStringLiteral("/REPORTS.BNK"))});
        // Save As into the folder makes it the bank's folder, which the export writes into its
        // header.
        ui::ClickMenu(&w, QStringLiteral("mnuSaveAs"));
        ASSERT_EQ(vb::NormalPath(BankFolder), vb::NormalPath(folder));
        answerBoxes({vb::vbOK});
        ui::ClickMenu(&w, QStringLiteral("mnuSpellOut"));
        saveCorrected([](QStringList &l) { l[17] = QStringLiteral("\"$ draws with great care.\""); });
        vb::BoxScript::ClearShown();
        answerBoxes({vb::vbOK});
        ui::ClickMenu(&w, QStringLiteral("mnuSpellIn"));
        // Only the success box is shown: no path error is reported for the folder's letter.
        EXPECT_EQ(shownBoxTexts(), QStringList({"Corrections have been sucessfully imported."}));
        EXPECT_EQ(w.EditorTexts[1], QStringLiteral("$ draws with great care."));
    }));
}

TEST_F(BankEditorSpelling, WithoutAnExportInThisRunNothingIsImported)
{
    // The file exists before the editor opens, so no export in this run stands behind it.
    writeBytes(dataPath(QStringLiteral("SPELLCHK.TXT")), "x\r\n\r\n 12 ,A,B,\r\n");
    EXPECT_TRUE(editor([this](frmCommEdit &w) {
        answerBoxes({vb::vbOK});
        ui::ClickMenu(&w, QStringLiteral("mnuSpellIn"));
        EXPECT_TRUE(shownBoxTexts().first().endsWith("This file was not saved during this editing session."));
        // All 12 comments remain; nothing from the file was read.
        EXPECT_EQ(w.EditorCount, 12);
    }));
}

// --- A working copy and a failed write are not lost ----------------------------------------------

TEST_F(BankEditorFaults, ThePrinterChoiceClosingKeepsTheWorkingCopyAndTheOpenBank)
{
    // With this setting, printing first shows the printer choice form, which the handlers below
    // cancel.
    ShowPrinterDialog = 1;
    QFile::copy(bankPath(), bankPath(QStringLiteral("OTHER.BNK")));
    EXPECT_TRUE(editor([this](frmCommEdit &w) {
        fill(w, QStringLiteral("$ paints boldly."), QStringLiteral("ART"), QStringLiteral("1"));
        ui::Click(w.cmdAdd);
        // The handler is registered before the click, so it runs when the print opens the form.
        ui::WhenShown(QStringLiteral("frmSelectPrinter"),
                      [](vb::Form &d) { ui::Click(static_cast<frmSelectPrinter &>(d).cmdCancel); });
        ui::ClickMenu(&w, QStringLiteral("mnuPrintComm"));
        // Cancelling the printer choice keeps the added comment and the changed flag.
        EXPECT_EQ(w.EditorCount, 13);
        EXPECT_EQ(w.BankChanged, 1);

        // No answers the save prompt that comes before opening another bank, so the added comment
        // is dropped.
        answerBoxes({vb::vbNo});
        answerDialogs({vb::DialogAnswer::File(bankPath(QStringLiteral("OTHER.BNK")))});
        ui::ClickMenu(&w, QStringLiteral("mnuLoad"));
        ui::WhenShown(QStringLiteral("frmSelectPrinter"),
                      [](vb::Form &d) { ui::Click(static_cast<frmSelectPrinter &>(d).cmdCancel); });
        ui::ClickMenu(&w, QStringLiteral("mnuPrintComm"));
        EXPECT_EQ(w.BankFileName, "OTHER.BNK");
        // Cancelling the print also keeps the bank just opened, both its name and its path.
        EXPECT_EQ(BankFilePath, bankPath(QStringLiteral("OTHER.BNK")));
    }));
    // The dropped comment never reached REPORTS.BNK.
    EXPECT_EQ(bankLines().size(), 12);
}

// A bank that was read only in part (a quotation mark missing) is replaced only at the teacher's
// Yes; No keeps the file, the changes and the window, for Save As.
TEST_F(BankEditorFaults, ABankReadInPartIsReplacedOnlyOnYesAndNoKeepsTheChanges)
{
    QFile::remove(bankPath());
    QFile::copy(fixturePath(QStringLiteral("missing_quote.BNK")), bankPath());
    const QByteArray before = readBytes(bankPath());
    // The load error box comes while the editor opens, so its answer is queued before editor() is
    // called.
    answerBoxes({vb::vbOK});
    EXPECT_TRUE(editor([this, &before](frmCommEdit &w) {
        EXPECT_EQ(shownBoxTitles(), QStringList({"GENERAL COMMENT LOAD ERROR"}));
        // Reading stopped at the missing quotation mark, leaving 2 comments.
        EXPECT_EQ(w.EditorCount, 2);
        fill(w, QStringLiteral("$ paints boldly."), QStringLiteral("ART"), QStringLiteral("1"));
        ui::Click(w.cmdAdd);

        vb::BoxScript::ClearShown();
        answerBoxes({vb::vbNo});
        ui::ClickMenu(&w, QStringLiteral("mnuSave"));
        EXPECT_EQ(shownBoxTitles(), QStringList({"REPLACE FILE?"}));
        EXPECT_EQ(w.BankChanged, 1);

        vb::BoxScript::ClearShown();
        // Yes to saving changes, then No to replacing the file read in part: the exit is called
        // off.
        answerBoxes({vb::vbYes, vb::vbNo});
        ui::ClickMenu(&w, QStringLiteral("mnuExit"));
        EXPECT_EQ(shownBoxTitles(), QStringList({"SAVE CHANGES", "REPLACE FILE?"}));
        EXPECT_TRUE(w.isVisible());
        // The file read in part is byte for byte as it was.
        EXPECT_EQ(readBytes(bankPath()), before);

        // Made the default, the bank is not written over the file kept, nor announced.
        vb::BoxScript::ClearShown();
        // With the setting cleared, an announcement or a change of default would show in it.
        CommentsFileCodeDefault.clear();
        answerBoxes({vb::vbNo});
        w.mnuDflt_Click();
        EXPECT_EQ(shownBoxTitles(), QStringList({"REPLACE FILE?"}));
        EXPECT_EQ(CommentsFileCodeDefault, QString());

        vb::BoxScript::ClearShown();
        answerDialogs({vb::DialogAnswer::File(bankPath(QStringLiteral("SAFE.BNK")))});
        ui::ClickMenu(&w, QStringLiteral("mnuSaveAs"));
        // Save As to a new file needs no replace question and clears the changed flag.
        EXPECT_EQ(w.BankChanged, 0);
    }));
    // The close after Save As asked nothing, so the original file stays as it was.
    EXPECT_EQ(readBytes(bankPath()), before);
    // SAFE.BNK holds the 2 comments read in part plus the one added.
    EXPECT_EQ(bankLines(QStringLiteral("SAFE.BNK")).size(), 3);
}

TEST_F(BankEditorFaults, AFailedWriteKeepsTheChangesAndTheWindowForSaveAs)
{
    EXPECT_TRUE(editor([this](frmCommEdit &w) {
        fill(w, QStringLiteral("$ paints boldly."), QStringLiteral("ART"), QStringLiteral("1"));
        ui::Click(w.cmdAdd);
        // The bank's folder is gone: the write fails.
        BankFilePath = dataPath(QStringLiteral("gone/REPORTS.BNK"));
        answerBoxes({vb::vbOK});
        // The save error box comes, and the working copy keeps its change.
        ui::ClickMenu(&w, QStringLiteral("mnuSave"));
        EXPECT_EQ(shownBoxTitles(), QStringList({"GENERAL COMMENT SAVE ERROR"}));
        EXPECT_EQ(w.BankChanged, 1);

        vb::BoxScript::ClearShown();
        // Yes to saving changes, then OK to the file error; no third answer is needed, since the
        // window stays.
        answerBoxes({vb::vbYes, vb::vbOK});
        ui::ClickMenu(&w, QStringLiteral("mnuExit"));
        // The failed write left the bank not loaded: Save refuses it, and the window stays.
        EXPECT_EQ(shownBoxTitles(), QStringList({"SAVE CHANGES", "COMMENT BANK FILE ERROR"}));
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.BankChanged, 1);

        // The close box leaves the same way, and staying keeps the window.
        vb::BoxScript::ClearShown();
        answerBoxes({vb::vbYes, vb::vbOK});
        // Closing the window goes through the same prompts; Settle lets the close's event handling
        // finish before the checks.
        w.close();
        ui::Settle();
        EXPECT_EQ(shownBoxTitles(), QStringList({"SAVE CHANGES", "COMMENT BANK FILE ERROR"}));
        EXPECT_TRUE(w.isVisible());

        answerDialogs({vb::DialogAnswer::File(bankPath(QStringLiteral("SAFE.BNK")))});
        ui::ClickMenu(&w, QStringLiteral("mnuSaveAs"));
        // Save As to a folder that exists succeeds and clears the changed flag.
        EXPECT_EQ(w.BankChanged, 0);
        vb::BoxScript::ClearShown();
        ui::ClickMenu(&w, QStringLiteral("mnuExit"));
        // With nothing changed, the exit asks nothing.
        EXPECT_TRUE(shownBoxTitles().isEmpty());
    }));
    // SAFE.BNK holds the 12 comments plus the one added.
    EXPECT_EQ(bankLines(QStringLiteral("SAFE.BNK")).size(), 13);
}
