// The comment screen and the transfer screen on the comment tests' class QZCM06.
#include "pictures.h"

#include "comments/transfer_fixture.h"

#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/dragdrop.h"

namespace {

class CommentPictures : public TransferScreen {
protected:
    // Copies a bank of the fixtures into the data folder.
    void copyBank(const QString &name) { QFile::copy(fixturePath(name), dataPath(name)); }
};

TEST_F(CommentPictures, CommentScreen)
{
    openClass();
    // The same menu is opened with 1, 2 or 3 in different scenes. Each picture is taken inside the
    // callback, while the window is open.
    comments("mnuRmk1", 2, [](frmERC &w) { pictures::Save(&w, QStringLiteral("frmERC")); });
}

TEST_F(CommentPictures, ResultsAttendanceAndCombined)
{
    openClass();
    comments("mnuRmk1", 1, [](frmERC &w) {
        pictures::Save(&w, QStringLiteral("frmERC_results"));
        ui::Click(w.lblAbsentVal);
        pictures::Save(&w, QStringLiteral("frmERC_attendance"));
    });
    // The second comments call runs on the same opened class, from the combined menu.
    comments("mnuRmkCombo", 1, [](frmERC &w) { pictures::Save(&w, QStringLiteral("frmERC_combined")); });
}

TEST_F(CommentPictures, BankWithNumbers)
{
    // The bank is copied and made the default before openClass.
    copyBank(QStringLiteral("COMMENT.BNK"));
    CommentsFileCodeDefault = QStringLiteral("COMMENT.BNK");
    openClass();
    comments("mnuRmk1", 1, [](frmERC &w) {
        ui::ClickMenu(&w, QStringLiteral("mnuNumOn"));
        // A comment pressed: the drag it starts ends over the list.
        w.lstGenComment->SetListIndex(11);
        // Item 11 is selected before the mouse-down handler runs. Cancelling the drag right away
        // leaves no drop pending when the picture is taken.
        w.lstGenComment_MouseDown();
        vb::Drag(w.lstGenComment, vb::vbDragCancel);
        pictures::Save(&w, QStringLiteral("frmERC_bank"));
    });
}

TEST_F(CommentPictures, CompareSet)
{
    openClass();
    comments("mnuRmk1", 1, [](frmERC &w) {
        ui::ClickMenu(&w, QStringLiteral("mnuCompare"));
        ui::Pick(w.cboERCIndex, 1);
        // The action runs with the second entry (index 1) of cboERCIndex chosen.
        ui::Click(w.cmdOpsAction);
        pictures::Save(&w, QStringLiteral("frmERC_compare"));
    });
}

TEST_F(CommentPictures, FitParameters)
{
    openClass();
    comments("mnuRmk1", 1, [](frmERC &w) {
        ui::ClickMenu(&w, QStringLiteral("mnuFit"));
        ui::Pick(w.cboFit, 3);
        pictures::Save(&w, QStringLiteral("frmERC_sets"));
        // Cancel closes the fit options only after the picture is saved.
        ui::Click(w.cmdOpsCancel);
    });
}

TEST_F(CommentPictures, CopyTo)
{
    openClass();
    comments("mnuRmk1", 3, [](frmERC &w) {
        w.txtKComment->SetText(QStringLiteral("Lily improved this term."));
        ui::Click(w.cmdCT);
        pictures::Save(&w, QStringLiteral("frmERC_copyto"));
        ui::Click(w.cmdCTCancel);
    });
}

TEST_F(CommentPictures, TransferScreenScratchPadAndSets)
{
    openWithReportSets();
    transfer("mnuERC1", 2, [](frmERCXFer &w) {
        pictures::Save(&w, QStringLiteral("frmERCXFer"));
        w.ShowScratchPad();
        w.txtAddComm->SetText(QStringLiteral("A scratch text."));
        pictures::Save(&w, QStringLiteral("frmERCXFer_scratch"));
        // ResetToDefaultView undoes ShowScratchPad before the save-as menu is opened.
        w.ResetToDefaultView();
        ui::ClickMenu(&w, QStringLiteral("mnuERCSaveAs"));
        pictures::Save(&w, QStringLiteral("frmERCXFer_sets"));
        ui::Click(w.cmdOpsCancel);
    });
}

TEST_F(CommentPictures, TransferBankAndAttendance)
{
    copyBank(QStringLiteral("TEST.BNK"));
    // Both the default bank name and SetBankFileName are emptied before the class opens. The
    // second transfer then reaches the copied TEST.BNK through the file dialog.
    CommentsFileCodeDefault.clear();
    SetBankFileName.clear();
    openClass();
    transfer("mnuERC1", 1, [](frmERCXFer &w) {
        ui::Click(w.cmdBank);
        ui::ClickMenu(&w, QStringLiteral("mnuDisp_ATT"));
        pictures::Save(&w, QStringLiteral("frmERCXFer_attendance"));
    });
    transfer("mnuERC1", 1, [this](frmERCXFer &w) {
        // The file answer has to be queued before mnuMCFOpen raises its dialog.
        answerDialogs({vb::DialogAnswer::File(dataPath(QStringLiteral("TEST.BNK")))});
        ui::ClickMenu(&w, QStringLiteral("mnuMCFOpen"));
        ui::ClickMenu(&w, QStringLiteral("mnuShowBank"));
        ui::ClickMenu(&w, QStringLiteral("mnuDisp_ATT"));
        pictures::Save(&w, QStringLiteral("frmERCXFer_bank"));
        ui::ClickMenu(&w, QStringLiteral("mnuDispAdd"));
        pictures::Save(&w, QStringLiteral("frmERCXFer_bank_scratch"));
    });
}

TEST_F(CommentPictures, TransferSpellCheck)
{
    openWithReportSets();
    // A word processor to check with.
    QDir().mkpath(dataPath(QStringLiteral("word processor")));
    WordProcessorPath = dataPath(QStringLiteral("word processor/writer"));
    writeBytes(WordProcessorPath, "#!/bin/sh\n");
    transfer("mnuERC1", 1, [](frmERCXFer &w) {
        // The comment is set inside the callback, after the transfer window has opened.
        StudentComments[5] = QStringLiteral("Noah, see me.");
        ui::ClickMenu(&w, QStringLiteral("mnuSpellOut"));
        pictures::Save(&w, QStringLiteral("frmERCXFer_spell"));
        ui::Click(w.cmdSpellCancel);
    });
}

} // namespace
