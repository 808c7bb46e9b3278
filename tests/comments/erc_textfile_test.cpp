// The comment screen's comments as a text file of student numbers and comments: the export in
// list order, and the import that matches records to students by number, on the class QZCM06
// (fixtures/QZCM06.md; Science lists S105, S103, S104, S102, S101).
#include "erc_fixture.h"

#include "core/comment_tables.h"
#include "platform/dialogs.h"
#include "platform/msgbox.h"
#include "platform/paths.h"

using namespace QZ07_98;

namespace {

// Screen fixture for the text-file commands; its helpers queue the answers to boxes and dialogs
// before the menu click, because the command asks its questions while the click runs.
class ErcTextFile : public ErcScreen {
protected:
    // Answers the import's question and its open dialog with the file of that text, and the load
    // error's box when the file is to fail.
    void importText(frmERC &w, const QByteArray &text, bool fails = false)
    {
        // Every import reads the same in.txt in the data folder, so each call overwrites the file
        // of the call before, and the failure tests build their expected message from this same
        // path.
        const QString path = dataPath(QStringLiteral("in.txt"));
        writeBytes(path, text);
        // The answers go in the order the boxes appear: Yes to the replace question, then OK to
        // the error box that a failing load shows.
        if (fails)
            answerBoxes({vb::vbYes, vb::vbOK});
        else
            answerBoxes({vb::vbYes});
        answerDialogs({vb::DialogAnswer::File(path)});
        ui::ClickMenu(&w, QStringLiteral("mnuImportTxt"));
    }
    // Gathers records 1 to 7 by record number, not list order, and skips slot 0; the five listed
    // students fill records 1 to 5, so records 6 and 7 show changes to students outside the
    // Science list.
    static QStringList comments7()
    {
        QStringList out;
        for (int s = 1; s <= 7; ++s)
            out << StudentComments[s];
        return out;
    }
};

// One line per listed student, in list order: quoted number, comma, quoted comment, CRLF; an empty
// comment is written as "", and a comma inside a comment stays within its quotes.
const QByteArray Exported = "\"S105\",\"Isabella works carefully.\"\r\n"
                            "\"S103\",\"Noah, see me.\"\r\n"
                            "\"S104\",\"\"\r\n"
                            "\"S102\",\"Marco must hand in his labs.\"\r\n"
                            "\"S101\",\"Katharine asks good questions.\"\r\n";

} // namespace

TEST_F(ErcTextFile, ExportInListOrderAndImportItBackUnchanged)
{
    openClass();
    comments("mnuRmk1", 1, [this](frmERC &w) {
        // The chosen name differs from the S1EV.TXT the dialog offers, so the check on the written
        // bytes shows that the export goes where the dialog answer points.
        const QString path = dataPath(QStringLiteral("chosen.txt"));
        answerDialogs({vb::DialogAnswer::File(path)});
        answerBoxes({vb::vbOK});
        ui::ClickMenu(&w, QStringLiteral("mnuExportTxt"));
        const vb::ShownDialog &dialog = vb::DialogScript::Shown().constLast();
        EXPECT_EQ(dialog.title, QStringLiteral("Export Comments"));
        EXPECT_EQ(dialog.filter, QStringLiteral("Comments file (*.txt)|*.txt"));
        // The dialog starts in the data folder with the set's file name; for set 1 this is
        // S1EV.TXT, and for the combined sets it is ALL!EV.TXT.
        EXPECT_EQ(dialog.fileName, vb::JoinPath(dataFolder(), QStringLiteral("S1EV.TXT")));
        EXPECT_EQ(readBytes(path), Exported);
        EXPECT_EQ(shownBoxTitles().constLast(), QStringLiteral("EXPORT COMMENTS"));
        EXPECT_EQ(shownBoxTexts().constLast(), QStringLiteral("The Science comment file for ") + ClassHeading +
                                                   QStringLiteral(" has been saved to:\n\n") + vb::ShownPath(path) +
                                                   u'\n');
        // Importing the file just exported must give back every comment as it was, the empty one
        // included.
        const QStringList before = comments7();
        answerBoxes({vb::vbYes});
        answerDialogs({vb::DialogAnswer::File(path)});
        ui::ClickMenu(&w, QStringLiteral("mnuImportTxt"));
        EXPECT_EQ(shownBoxTitles().constLast(), QStringLiteral("IMPORT COMMENT TEXT FILE"));
        EXPECT_EQ(shownBoxTexts().constLast(),
                  QStringLiteral("This routine will import a Tessolin Comment Text file into Set: 1 - Science - Term 1.\n\n"
                                 "ANY COMMENTS CURRENTLY IN THIS SET WILL BE REPLACED!\n\nDo you want to continue?"));
        EXPECT_EQ(vb::DialogScript::Shown().constLast().title, QStringLiteral("Import Comments"));
        EXPECT_EQ(comments7(), before);
        // The import counts as a change even when every comment comes back identical.
        EXPECT_EQ(w.CommentsChanged, 1);
        // No to the question, or Cancel in a dialog, ends the command quietly.
        answerBoxes({vb::vbNo});
        ui::ClickMenu(&w, QStringLiteral("mnuImportTxt"));
        answerDialogs({vb::DialogAnswer::Cancel()});
        ui::ClickMenu(&w, QStringLiteral("mnuExportTxt"));
    });
}

// Numbers must match exactly: lowercase s103 does not reach Noah, and S999 matches no one. S107
// reaches Ruth although she is outside the Science list. The second S101 record overwrites the
// first, and a quoted comment may hold a CRLF. Students the file does not name keep their comments
// despite the replace warning.
TEST_F(ErcTextFile, ImportMatchesExactNumbersAndChangesOnlyTheirStudents)
{
    openClass();
    comments("mnuRmk1", 1, [this](frmERC &w) {
        importText(w, "\" S101 \",\"First, for Katharine\"\r\n"
                      "\"s103\",\"not Noah\"\r\n"
                      "\"S999\",\"nobody\"\r\n"
                      "\"S107\",\"Ruth, outside the list\"\r\n"
                      "\"S101\",\"Last for Katharine\r\nover two lines\"\r\n");
        // Listed by record number 1 to 7: record 2 (S101) gets the last S101 comment with its line
        // break kept, and record 3 stays empty as before.
        const QStringList expected = {QStringLiteral("Isabella works carefully."),
                                      QStringLiteral("Last for Katharine\r\nover two lines"),
                                      QString(),
                                      QStringLiteral("Marco must hand in his labs."),
                                      QStringLiteral("Noah, see me."),
                                      QString(),
                                      QStringLiteral("Ruth, outside the list")};
        EXPECT_EQ(comments7(), expected);
        EXPECT_EQ(w.CommentsChanged, 1);
    });
}

// Each file fails as a whole: even the cut-short file's valid first record for S101 is not
// applied.
TEST_F(ErcTextFile, AFileThatFailsChangesNothing)
{
    openClass();
    struct Case {
        const char *name;
        QByteArray text;
    } cases[] = {
        {"empty", ""},
        {"cut short at the end", "\"S101\",\"Changed\"\r\n\"S103\"\r\n"},
    };
    comments("mnuRmk1", 1, [this, &cases](frmERC &w) {
        // One snapshot serves both cases, so the first failure must leave every comment untouched
        // for the second case to pass.
        const QStringList before = comments7();
        for (const Case &c : cases) {
            importText(w, c.text, true);
            // Only the start of the title is fixed; the rest of it is not checked.
            EXPECT_TRUE(shownBoxTitles().constLast().startsWith(QStringLiteral("STUDENT COMMENTS LOAD ERROR: "))) << c.name;
            EXPECT_EQ(shownBoxTexts().constLast(), QStringLiteral("Unexpected Error while trying to load: \n\n") +
                                                       vb::ShownPath(dataPath(QStringLiteral("in.txt"))))
                << c.name;
            EXPECT_EQ(comments7(), before) << c.name;
            // A failed load leaves CommentsChanged at 0, while the unchanged round trip still sets
            // it.
            EXPECT_EQ(w.CommentsChanged, 0) << c.name;
        }
    });
}

// A file written as UTF-8 by another program: a letter the class files cannot hold comes in as
// its nearest letter and is listed; a line with a character that has none leaves every comment
// as it was, since a comment may run over several lines.
TEST_F(ErcTextFile, LettersTheFilesCannotHoldAreListedOrStopTheImport)
{
    openClass();
    comments("mnuRmk1", 1, [this](frmERC &w) {
        const QString path = vb::ShownPath(dataPath(QStringLiteral("in.txt")));
        // Ł has a nearest letter, L; ë is kept as it is, so only the one word is listed. The
        // second queued answer, OK, closes the LETTERS CHANGED box.
        importText(w, QString::fromUtf8("\"S101\",\"Łukasz asks, Zoë answers.\"\r\n").toUtf8(), true);
        // Record 2 is S101.
        EXPECT_EQ(StudentComments[2], QString::fromUtf8("Lukasz asks, Zoë answers.")); // S101
        EXPECT_EQ(shownBoxTitles().constLast(), QStringLiteral("LETTERS CHANGED"));
        EXPECT_EQ(shownBoxTexts().constLast(),
                  QStringLiteral("The file\n\n") + path +
                      QString::fromUtf8("\n\nheld letters that the program's files cannot hold.\n\n1 line held "
                                        "letters that the program's files cannot hold and was read with the nearest "
                                        "letters:\n  -> line 1: Łukasz as Lukasz"));

        const QStringList before = comments7();
        // Reset because the first import set it; the refused import below must leave it at 0.
        w.CommentsChanged = 0;
        importText(w, QString::fromUtf8("\"S103\",\"Fine work.\"\r\n\"S101\",\"Νίκος\r\nhelps.\"\r\n").toUtf8(),
                   true);
        EXPECT_EQ(shownBoxTitles().constLast(), QStringLiteral("IMPORT COMMENT TEXT FILE"));
        EXPECT_EQ(shownBoxTexts().constLast(),
                  QStringLiteral("The comments of\n\n") + path +
                      QString::fromUtf8("\n\nhave not been imported because:\n\n1 line held a character that the "
                                        "program's files cannot hold and that has no nearest letter (such as a Greek "
                                        "or Cyrillic letter); it was skipped:\n  -> line 2: \"S101\",\"Νίκος"));
        EXPECT_EQ(comments7(), before);
        EXPECT_EQ(w.CommentsChanged, 0);
    });
}

// An unquoted comment ends at the next comma, and unquoted fields lose their blanks, so " S103 "
// becomes the number of a new record. The file gives three records: S101 "Good work", S103 "and
// more", S102 "Fine".
TEST_F(ErcTextFile, AnUnquotedCommaStartsTheNextRecord)
{
    openClass();
    comments("mnuRmk1", 1, [this](frmERC &w) {
        importText(w, "\"S101\",Good work, S103 ,and more\r\n\"S102\",\"Fine\"\r\n");
        // Records 2, 5 and 4 are S101, S103 and S102.
        EXPECT_EQ(StudentComments[2], QStringLiteral("Good work"));
        EXPECT_EQ(StudentComments[5], QStringLiteral("and more"));
        EXPECT_EQ(StudentComments[4], QStringLiteral("Fine"));
    });
}

// For the combined view, the export's default name is ALL!EV.TXT, and its message says "Combined
// Mark Sets" where a subject would stand.
TEST_F(ErcTextFile, CombinedExportNamesCombinedMarkSets)
{
    openClass();
    comments("mnuRmkCombo", 1, [this](frmERC &w) {
        answerDialogs({vb::DialogAnswer::File(dataPath(QStringLiteral("all.txt")))});
        answerBoxes({vb::vbOK});
        ui::ClickMenu(&w, QStringLiteral("mnuExportTxt"));
        EXPECT_EQ(vb::DialogScript::Shown().constLast().fileName,
                  vb::JoinPath(dataFolder(), QStringLiteral("ALL!EV.TXT")));
        EXPECT_TRUE(shownBoxTexts().constLast().startsWith(QStringLiteral("The Combined Mark Sets comment file for ")));
        EXPECT_TRUE(readBytes(dataPath(QStringLiteral("all.txt"))).startsWith("\"S105\",\"A good year overall.\"\r\n"));
    });
}

// The missing folder makes the write fail; the error box names the chosen path, and no file
// appears there.
TEST_F(ErcTextFile, AnExportThatCannotBeWrittenNamesTheChosenFile)
{
    openClass();
    comments("mnuRmk1", 1, [this](frmERC &w) {
        const QString path = dataPath(QStringLiteral("missing/out.txt"));
        answerDialogs({vb::DialogAnswer::File(path)});
        answerBoxes({vb::vbOK});
        ui::ClickMenu(&w, QStringLiteral("mnuExportTxt"));
        EXPECT_TRUE(shownBoxTitles().constLast().startsWith(QStringLiteral("STUDENT COMMENTS SAVE ERROR: ")));
        EXPECT_EQ(shownBoxTexts().constLast(), QStringLiteral("Unexpected Error while trying to save: \n\n") +
                                                   vb::ShownPath(path) +
                                                   QStringLiteral("\n\nThe export was not written."));
        EXPECT_FALSE(QFile::exists(path));
    });
}
