#pragma once
// The transfer-mode comment screen's tests: the comment screen's class QZCM06 (erc_fixture.h) and
// the transfer screen opened from the main window's Comments menu with the test's steps run in it.
#include "erc_fixture.h"

#include "comments/frmERCXFer.h"
#include "core/comment_files.h"
#include "core/comment_tables.h"

#include <QAction>
#include <QTimer>

// Every test of the screen runs in the program's namespace.
using namespace QZ07_98;

// Opens the transfer screen from the main window's Comments menu and runs the steps in it; "Save
// and Exit" leaves afterwards unless the steps left. True when the steps ran.
inline bool RunTransfer(const QWidget *main, const char *menu, const std::function<void(frmERCXFer &)> &steps)
{
    bool ran = false;
    ui::WhenShown(QStringLiteral("frmERCXFer"), [steps, &ran](vb::Form &f) {
        QPointer<frmERCXFer> w = static_cast<frmERCXFer *>(&f);
        auto run = [w, steps, &ran] {
            if (!w)
                return;
            ran = true;
            steps(*w);
            if (w && w->isVisible())
                w->mnuExit_Click();
        };
        // The combined set-up lets events run while it computes: its activation may be over
        // before the showing is answered.
        if (w->CommentFileBase.isEmpty())
            ui::AfterActivation(f, run);
        else
            QTimer::singleShot(0, w.data(), run);
    });
    ui::ClickMenu(main, QString::fromLatin1(menu));
    return ran;
}

class TransferScreen : public ErcScreen {
protected:
    // Science's index with set 2 "Report 1" current in frame mode (95 mm, 4 lines, 9 pt) and a
    // set 3 "Short" of at most 200 characters.
    void openWithReportSets()
    {
        openClass();
        LoadCommentIndex(QStringLiteral("S1EV"));
        CommentSetTitles[2] = QStringLiteral("Report 1");
        CommentSetFitMode[2] = 1;
        CommentSetFrameWidth[2] = 95;
        CommentSetFrameLines[2] = 4;
        CommentSetFontSize[2] = 9;
        CommentSetFontName[2] = QStringLiteral("Report");
        CommentSetTitles[3] = QStringLiteral("Short");
        CommentSetFitMode[3] = 2;
        CommentSetMaxChars[3] = 200;
        QFile::copy(classFile(QStringLiteral("S1EV.R2")), classFile(QStringLiteral("S1EV.R3")));
        CommentSetCount = 3;
        CurrentCommentSet = 2;
        SaveCommentIndex(QStringLiteral("S1EV"));
    }
    void transfer(const char *menu, int position, const std::function<void(frmERCXFer &)> &steps)
    {
        if (position > 0)
            m_main->lstCLMain->SetListIndex(position - 1);
        EXPECT_TRUE(RunTransfer(m_main, menu, steps));
    }
    // The category grid as "name value" rows, then "/", the two counts and the overall result.
    static QString summary(const frmERCXFer &w)
    {
        QStringList rows;
        for (int r = 0; r < w.grdCommCat->Rows(); ++r)
            rows << w.grdCommCat->TextAt(r, 0) + u' ' + w.grdCommCat->TextAt(r, 1);
        return rows.join(QStringLiteral(", ")) + QStringLiteral(" / ") + w.lblVoidel->Caption() + u' ' +
               w.lblZero->Caption() + u' ' + w.lblAvg->Caption();
    }
    static QStringList listed(const frmERCXFer &w)
    {
        QStringList out;
        for (int i = 0; i < w.cboERCIndex->ListCount(); ++i)
            out << w.cboERCIndex->List(i);
        return out;
    }
    static bool enabled(const frmERCXFer &w, const char *item) { return w.menus->Item(QString::fromLatin1(item))->isEnabled(); }
};

