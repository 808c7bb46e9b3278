// The setup window's comments page: the fit presets in their grid and the checks of the preset
// in edit, the two fonts, the red-text warning and the word processor; changes reach the
// settings only with Save.
#include "setup_support.h"

#include "core/program_config.h"
#include "core/user_config.h"
#include "platform/dialogs.h"
#include "platform/grid.h"
#include "platform/msgbox.h"

#include <QFile>

using namespace QZ07_98;

namespace {

// Fixture for the comments page; it adds only a helper that reads one grid row as text.
class SetupCommentsTest : public SetupFixture {
protected:
    // Collects the five cells of one grid row so a whole preset can be compared in one check; the
    // cases below show column 0 as the description, then width, lines, font size and characters.
    static QStringList gridRow(const frmSetUp &f, int row)
    {
        QStringList out;
        for (int c = 0; c < 5; ++c)
            out << f.grdFit->TextAt(row, c);
        return out;
    }
};

TEST_F(SetupCommentsTest, TheGridShowsThePresetsAndEditsOnlyAfterAClick)
{
    openClass();
    // Page 3 is the comments page; its panel must be the one shown.
    frmSetUp &f = openSetup(3);
    EXPECT_TRUE(f.p3dSetup(3)->isVisible());
    EXPECT_EQ(f.grdFit->Rows(), 15);
    EXPECT_EQ(f.grdFit->Cols(), 5);
    // Grid row 0 holds the first preset and row 14 the last, so the grid lists fifteen presets.
    EXPECT_EQ(gridRow(f, 0), QStringList({"English", "83", "13", "9", "950"}));
    EXPECT_EQ(gridRow(f, 14), QStringList({"Custom 1", "95", "4", "9", "400"}));
    EXPECT_EQ(f.lblFitHelp->Caption(),
              "Click on a description to select and edit it.\n\nValues must be determined from the Report Software.");
    EXPECT_EQ(f.lblFitFont->Caption(), "Arial");
    EXPECT_EQ(vb::FontNameOf(f.lblFitFont), "Arial");
    EXPECT_EQ(f.chkRedScare->Value(), vb::vbChecked);
    // Until a row is clicked, these four boxes are disabled and empty; the characters box is left
    // out of this loop.
    for (vb::TextBox *box : {f.txtFitDesc, f.txtFitWidth, f.txtFitLines, f.txtFitFS}) {
        EXPECT_FALSE(box->isEnabled()) << box->objectName().toStdString();
        EXPECT_TRUE(box->Text().isEmpty()) << box->objectName().toStdString();
    }
    // Leaving the characters box before a preset is chosen changes nothing.
    typeAndLeave(f.txtFitChar, QStringLiteral("12"));
    EXPECT_TRUE(shownBoxTitles().isEmpty());
    // The 12 went nowhere: row 0 still shows its own character count.
    EXPECT_EQ(gridRow(f, 0)[4], "950");

    // Grid rows are one below preset numbers: clicking row 2 selects preset 3, and row 0 is preset
    // 1 in the Save test.
    ui::ClickCell(f.grdFit, 2, 0);
    EXPECT_EQ(f.SelectedFitRow, 3);
    EXPECT_EQ(f.txtFitDesc->Text(), "Mathematics");
    EXPECT_EQ(f.txtFitWidth->Text(), "83");
    EXPECT_EQ(f.txtFitLines->Text(), "12");
    EXPECT_EQ(f.txtFitFS->Text(), "9");
    // The characters box is filled from the preset as well, here with preset 3's count.
    EXPECT_EQ(f.txtFitChar->Text(), "1170");
    for (vb::TextBox *box : {f.txtFitDesc, f.txtFitWidth, f.txtFitLines, f.txtFitFS})
        EXPECT_TRUE(box->isEnabled()) << box->objectName().toStdString();
}

TEST_F(SetupCommentsTest, EachBoxChecksItsValue)
{
    // One typed value, the message box it must raise, and the grid cell that shows the result
    // afterwards.
    struct Case {
        const char *box;
        const char *typed;
        const char *title; // empty: accepted
        int column;        // of the grid, where an accepted value shows
        const char *shown;
    };
    // Width is taken from 50 to 250 and refused just outside or when empty; lines are taken up to
    // 50 and refused at 0 and 51; font size is refused at 5 and 25 and taken at 24. A stray letter
    // gives INPUT ERROR instead of the range message. An empty character count shows as 0, a comma
    // in a description is refused, and surrounding spaces are trimmed, so " Math 8 " shows as
    // "Math 8".
    const Case cases[] = {
        {"txtFitWidth", "49", "FRAME WIDTH ERROR", 1, "83"},
        {"txtFitWidth", "251", "FRAME WIDTH ERROR", 1, "83"},
        {"txtFitWidth", "50", "", 1, "50"},
        {"txtFitWidth", "250", "", 1, "250"},
        {"txtFitWidth", "9a", "INPUT ERROR", 1, "83"},
        {"txtFitWidth", "", "FRAME WIDTH ERROR", 1, "83"},
        {"txtFitLines", "0", "LINES ERROR", 2, "12"},
        {"txtFitLines", "51", "LINES ERROR", 2, "12"},
        {"txtFitLines", "50", "", 2, "50"},
        {"txtFitFS", "5", "FONT SIZE ERROR", 3, "9"},
        {"txtFitFS", "25", "FONT SIZE ERROR", 3, "9"},
        {"txtFitFS", "24", "", 3, "24"},
        {"txtFitChar", "", "", 4, "0"},
        {"txtFitChar", "x1", "INPUT ERROR", 4, "1170"},
        {"txtFitChar", "9999", "", 4, "9999"},
        {"txtFitDesc", "", "MISSING DESCRIPTION", 0, "Mathematics"},
        {"txtFitDesc", "Math, Gr 8", "INPUT ERROR", 0, "Mathematics"},
        {"txtFitDesc", " Math 8 ", "", 0, "Math 8"},
    };
    openClass();
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.box) + " [" + c.typed + "]");
        // Each case gets a fresh window, so a change from an earlier case cannot carry over; the
        // window is unloaded at the end of the loop.
        frmSetUp &f = openSetup(3);
        ui::ClickCell(f.grdFit, 2, 0);
        auto *box = ui::Get<vb::TextBox>(&f, QString::fromLatin1(c.box));
        // A non-empty title marks a case that must be refused.
        const bool refused = *c.title != 0;
        // The refusal box needs one queued answer, or it would have none.
        if (refused)
            answerBoxes({vb::vbOK});
        // Shown titles add up over the whole loop, so only the growth from this count is checked.
        const int before = int(shownBoxTitles().size());
        typeAndLeave(box, QString::fromUtf8(c.typed));
        if (refused) {
            // One message only: a refused character is not reported again as out of range.
            ASSERT_EQ(shownBoxTitles().size(), before + 1);
            EXPECT_EQ(shownBoxTitles().last(), QString::fromUtf8(c.title));
            // A refused value keeps the focus in its box.
            EXPECT_TRUE(box->hasFocus());
        } else {
            EXPECT_EQ(shownBoxTitles().size(), before);
        }
        // An accepted value shows in preset 3's grid row at once; a refused one leaves the old
        // cell.
        EXPECT_EQ(f.grdFit->TextAt(2, c.column), QString::fromUtf8(c.shown));
        vb::Unload(&f);
        ui::Settle();
    }
    // Index 3 is the preset every case edited; it still holds 83 because no case clicked Save.
    EXPECT_EQ(FitPresetFrameWidth[3], 83); // nothing stored without Save
}

TEST_F(SetupCommentsTest, SaveStoresThePresetsFontsAndWordProcessor)
{
    openClass();
    // A real file is written so the file dialog can return an existing program path.
    const QString wordProcessor = dataPath(QStringLiteral("Writer.Bin"));
    writeBytes(wordProcessor, "program");

    frmSetUp &f = openSetup(3);
    ui::ClickCell(f.grdFit, 0, 0);
    typeAndLeave(f.txtFitDesc, QStringLiteral("English 8"));
    typeAndLeave(f.txtFitLines, QStringLiteral("10"));
    // The edits show in the grid row as soon as each box is left.
    EXPECT_EQ(gridRow(f, 0), QStringList({"English 8", "83", "10", "9", "950"}));
    // Cancel drops the change.
    ui::Click(f.cmdPrefCancel);
    EXPECT_EQ(FitPresetNames[1], "English");

    vb::Unload(&f);
    ui::Settle();
    // The reopened window reads the stored presets, so row 0 shows "English" again.
    frmSetUp &g = openSetup(3);
    EXPECT_EQ(gridRow(g, 0)[0], "English");
    ui::ClickCell(g.grdFit, 0, 0);
    typeAndLeave(g.txtFitDesc, QStringLiteral("English 8"));
    typeAndLeave(g.txtFitChar, QStringLiteral("800"));

    // Fonts: a confirmed choice shows in its label, a cancelled one changes nothing.
    answerDialogs({vb::DialogAnswer::Font(QStringLiteral("Liberation Serif"), 12), vb::DialogAnswer::Cancel()});
    ui::Click(g.cmdFitFont);
    ui::Click(g.cmdCommentFont);
    EXPECT_EQ(g.lblFitFont->Caption(), "Liberation Serif");
    EXPECT_EQ(vb::FontNameOf(g.lblFitFont), "Liberation Serif");
    EXPECT_EQ(g.lblCommentFont->Caption(), "Arial");
    // Both font buttons opened a font dialog, and the first asked for printer fonts.
    const QList<vb::ShownDialog> &fonts = vb::DialogScript::Shown();
    ASSERT_EQ(fonts.size(), 2);
    EXPECT_EQ(fonts[0].kind, vb::DialogKind::Font);
    EXPECT_EQ(fonts[0].flags, vb::cdlCFPrinterFonts);

    // The word processor: its help first, then the dialog; the label shows lower case.
    answerBoxes({vb::vbOK});
    answerDialogs({vb::DialogAnswer::File(wordProcessor)});
    ui::Click(g.cmdWP_Path);
    // No box has been shown before in this test, so this single title is the help box.
    EXPECT_EQ(shownBoxTitles().size(), 1);
    const vb::ShownDialog &dialog = vb::DialogScript::Shown().last();
    EXPECT_EQ(dialog.title, "Find a Word Processor");
    EXPECT_EQ(dialog.filter, "Program (*.exe)|*.exe|All Files (*.*)|*.*");
    EXPECT_EQ(dialog.flags, 5124);
    // The label shows the path in lower case, while Save stores the path as picked.
    EXPECT_EQ(g.lblWPro_Path->Caption(), wordProcessor.toLower());
    // The red-text warning starts checked, so this click turns it off; Save then stores 0 both as
    // the default and as the current value.
    ui::Click(g.chkRedScare);

    ui::Click(g.cmdPrefSave);
    EXPECT_FALSE(g.isVisible());
    EXPECT_EQ(FitPresetNames[1], "English 8");
    EXPECT_EQ(FitPresetMaxChars[1], 800);
    EXPECT_EQ(FitFontName, "Liberation Serif");
    // The comment font stays Arial because its dialog was cancelled.
    EXPECT_EQ(CommentFontName, "Arial");
    EXPECT_EQ(WordProcessorPath, wordProcessor);
    EXPECT_EQ(CommentRedTextWarningDefault, 0);
    EXPECT_EQ(CommentRedTextWarning, 0);
    // Settings are reset to defaults and then read back from both files, so the values checked
    // next must have been written to disk.
    SetDefaultSettings();
    LoadProgramConfig();
    LoadUserConfig();
    EXPECT_EQ(FitPresetNames[1], "English 8");
    EXPECT_EQ(FitPresetMaxChars[1], 800);
    EXPECT_EQ(FitFontName, "Liberation Serif");
    EXPECT_EQ(WordProcessorPath, wordProcessor);
    EXPECT_EQ(CommentRedTextWarningDefault, 0);

    // "Clear" empties the path; a cancelled search keeps it.
    vb::Unload(&g);
    ui::Settle();
    frmSetUp &h = openSetup(3);
    // A new window shows the saved path in lower case.
    EXPECT_EQ(h.lblWPro_Path->Caption(), wordProcessor.toLower());
    answerBoxes({vb::vbOK});
    answerDialogs({vb::DialogAnswer::Cancel()});
    ui::Click(h.cmdWP_Path);
    // A cancelled search keeps the old path.
    EXPECT_EQ(h.lblWPro_Path->Caption(), wordProcessor.toLower());
    // A program whose path has a letter the settings file cannot hold is refused, the letter named.
    const QString unheld = dataPath(QStringLiteral("Łódź.Bin"));
    writeBytes(unheld, "program");
    // Shown boxes are cleared so the next count starts at zero.
    vb::BoxScript::ClearShown();
    // Two answers: one for the help box and one for the refusal that names the letter.
    answerBoxes({vb::vbOK, vb::vbOK});
    answerDialogs({vb::DialogAnswer::File(unheld)});
    ui::Click(h.cmdWP_Path);
    ASSERT_EQ(shownBoxTitles().size(), 2);
    EXPECT_EQ(shownBoxTitles().last(), "Path to Word Processor");
    EXPECT_TRUE(shownBoxTexts().last().contains(QStringLiteral("[Ł] (U+0141)")));
    // The refused path does not replace the label.
    EXPECT_EQ(h.lblWPro_Path->Caption(), wordProcessor.toLower());
    ui::Click(h.cmdWProClear);
    EXPECT_TRUE(h.lblWPro_Path->Caption().isEmpty());
    ui::Click(h.cmdPrefSave);
    // Saving after Clear stores an empty path.
    EXPECT_TRUE(WordProcessorPath.isEmpty());
}

} // namespace
