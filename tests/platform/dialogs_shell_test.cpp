/*
 * Tests CommonDialog and the shell helpers against scripted answers. answerDialogs queues answers
 * that each Show call takes in order, DialogScript::Shown records every dialog as it was shown,
 * and ShellRecorder records program starts and desktop opens. The cases cover the default
 * extension, cancelling with and without CancelError, open, font, colour and help answers,
 * arguments passed to started programs, and clipboard text.
 */
#include "fixture.h"

#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/shell.h"
#include "platform/vberror.h"

#include <QDir>

using namespace vb;

class DialogsTest : public TessolinTest {};

TEST_F(DialogsTest, SaveDialogGivesTheChosenNameWithTheDefaultExtension)
{
    CommonDialog dlg(nullptr, QStringLiteral("dlgExport"));
    dlg.DialogTitle = QStringLiteral("Export Marks");
    // The filter is written as description|pattern pairs separated by bars.
    dlg.Filter = QStringLiteral("Text (*.txt)|*.txt|All Files (*.*)|*.*");
    dlg.DefaultExt = QStringLiteral("txt");
    dlg.FileName = QStringLiteral("C:\\Data\\marks");
    dlg.Flags = cdlOFNOverwritePrompt | cdlOFNPathMustExist;
    // One answer for each ShowSave: "marks" has no extension and so gets DefaultExt, giving
    // marks.txt, while "marks.csv" keeps its own.
    answerDialogs({DialogAnswer::File(dataPath(QStringLiteral("marks"))), DialogAnswer::File(dataPath(QStringLiteral("marks.csv")))});
    dlg.ShowSave();
    EXPECT_EQ(dlg.FileName, dataPath(QStringLiteral("marks.txt")));
    // FileTitle is the chosen name without its folder.
    EXPECT_EQ(dlg.FileTitle(), QStringLiteral("marks.txt"));
    dlg.ShowSave();
    EXPECT_EQ(dlg.FileName, dataPath(QStringLiteral("marks.csv"))) << "a name with an extension keeps it";

    ASSERT_EQ(DialogScript::Shown().size(), 2);
    const ShownDialog &shown = DialogScript::Shown().first();
    EXPECT_EQ(shown.kind, DialogKind::Save);
    EXPECT_EQ(shown.title, QStringLiteral("Export Marks"));
    // The recorded file name is the one set before showing, not the answer.
    EXPECT_EQ(shown.fileName, QStringLiteral("C:\\Data\\marks"));
    // The recorded flags are the value set on Flags, the two constants combined.
    EXPECT_EQ(shown.flags, 0x802);

    // Semicolons between patterns become spaces, and only the description part of each pair is
    // kept as a Qt name filter.
    EXPECT_EQ(QtNameFilters(QStringLiteral("Class lists (*.txt;*.csv)|*.txt;*.csv|All Files (*.*)|*.*")),
              QStringList({"Class lists (*.txt *.csv)", "All Files (*.*)"}));
}

TEST_F(DialogsTest, CancelRaises32755OnlyWithCancelErrorAndChangesNothing)
{
    CommonDialog dlg(nullptr, QStringLiteral("dlg1"));
    dlg.FileName = QStringLiteral("keep.txt");
    dlg.Color = RGB(1, 2, 3);
    // Three cancels, taken by the two ShowOpen calls and by ShowColor.
    answerDialogs({DialogAnswer::Cancel(), DialogAnswer::Cancel(), DialogAnswer::Cancel()});
    dlg.ShowOpen(); // no CancelError: returns quietly
    EXPECT_EQ(dlg.FileName, QStringLiteral("keep.txt"));
    dlg.CancelError = true;
    try {
        dlg.ShowOpen();
        ADD_FAILURE() << "no error";
    } catch (const VbError &e) {
        EXPECT_EQ(e.number(), 32755);
    }
    // With CancelError set, cancelling the colour dialog also raises an error and leaves Color as
    // it was.
    EXPECT_THROW(dlg.ShowColor(), VbError);
    EXPECT_EQ(dlg.Color, RGB(1, 2, 3));
    EXPECT_EQ(dlg.FileName, QStringLiteral("keep.txt"));
}

TEST_F(DialogsTest, OpenFontColourAndHelpDialogsTakeTheirAnswers)
{
    const QString existing = dataPath(QStringLiteral("bank.cmt"));
    writeBytes(existing, "x");
    CommonDialog dlg(nullptr, QStringLiteral("dlgBank"));
    dlg.Flags = cdlOFNFileMustExist;
    dlg.CancelError = true;
    // Five answers, taken in order by ShowOpen, ShowOpen, ShowFont, ShowColor and ShowHelp.
    answerDialogs({DialogAnswer::File(existing), DialogAnswer::File(dataPath(QStringLiteral("missing.cmt"))),
                   DialogAnswer::Font(QStringLiteral("Liberation Serif"), 12, true), DialogAnswer::Colour(255),
                   DialogAnswer::Ok()});
    dlg.ShowOpen();
    EXPECT_EQ(dlg.FileName, existing);
    EXPECT_THROW(dlg.ShowOpen(), VbError) << "a file that must exist and does not is no answer";
    dlg.ShowFont();
    EXPECT_EQ(dlg.FontName, QStringLiteral("Liberation Serif"));
    EXPECT_EQ(dlg.FontSize, 12);
    EXPECT_TRUE(dlg.FontBold);
    dlg.ShowColor();
    EXPECT_EQ(dlg.Color, 255);
    dlg.HelpFile = QStringLiteral("Help.hlp");
    dlg.HelpCommand = cdlHelpPartialKey;
    dlg.ShowHelp();
    // The help call is recorded with the number 261 for cdlHelpPartialKey.
    EXPECT_EQ(DialogScript::Shown().last().helpCommand, 261);
}

TEST_F(DialogsTest, ShellStartsProgramsWithArgumentListsAndReportsFailures)
{
    const QString tool = JoinPath(programFolder(), QStringLiteral("transfer.sh"));
    // A script is written into the program folder so that StartProgram has a file to start; a
    // positive result means it started.
    writeBytes(tool, "#!/bin/sh\n");
    // An argument with blanks and shell characters stays one argument.
    const QString odd = QStringLiteral("C:\\My Data\\notes; rm -rf ~.txt");
    EXPECT_GT(StartProgram(tool, {odd}), 0);
    ASSERT_EQ(ShellRecorder::Calls().size(), 1);
    EXPECT_EQ(ShellRecorder::Calls()[0].kind, ShellCall::Start);
    // The argument reaches the program as a one-item list, unsplit and uninterpreted by any shell.
    EXPECT_EQ(ShellRecorder::Calls()[0].arguments, QStringList({odd}));

    try {
        StartProgram(JoinPath(programFolder(), QStringLiteral("missing.exe")));
        ADD_FAILURE() << "no error";
    } catch (const VbError &e) {
        // A program that does not exist raises error 53.
        EXPECT_EQ(e.number(), 53);
    }
    // With starts set to fail, StartProgram raises an error instead of returning.
    ShellRecorder::FailStarts(true);
    EXPECT_THROW(StartProgram(tool), VbError);

    EXPECT_TRUE(OpenWithDesktop(QStringLiteral("https://example.org/news")));
    EXPECT_TRUE(OpenFolder(dataFolder()));
    // A blank target is refused. The last recorded call is still the folder open, so the blank
    // target was never passed on.
    EXPECT_FALSE(OpenWithDesktop(QStringLiteral("  ")));
    EXPECT_EQ(ShellRecorder::Calls().last().kind, ShellCall::Folder);

    Clipboard::Clear();
    EXPECT_EQ(Clipboard::GetText(), QString());
    Clipboard::SetText(QStringLiteral("VORQ2NAV!C:\\Data@2007#07^0"));
    // The text comes back unchanged, backslashes and punctuation included.
    EXPECT_EQ(Clipboard::GetText(), QStringLiteral("VORQ2NAV!C:\\Data@2007#07^0"));
}
