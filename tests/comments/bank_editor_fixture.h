#pragma once
// The comment bank editor's tests: the main window loaded, the hand-written bank REPORTS.BNK
// (fixtures/REPORTS.BNK: twelve comments of the types ART and MATH on the levels 1, 2 and "~",
// one text with a comma, the fit preset "Report Card 95") copied into the data folder as the
// default bank, the class 8C of the main-window tests open, and the editor opened from the main window's menu with the test's steps run in it.
//
// In sort order the bank reads:
//   1 ART 1 $ draws with care.            7 MATH 1 # homework is complete.
//   2 ART 1 $ is a careful painter.       8 MATH 1 $ adds well.
//   3 ART 1 $ mixes colours well.         9 MATH 2 $ needs practice.
//   4 ART 2 $ shows flair, and patience. 10 MATH 2 $ solves problems well.
//   5 ART 2 @ works well with clay.      11 MATH 2 @ checks * answers.
//   6 ART ~ $ enjoys art.                12 MATH ~ $ knows the times tables.
#include "../app/main_window_fixture.h"

#include "comments/frmCommEdit.h"
#include "core/comment_bank.h"
#include "core/comment_tables.h"
#include "core/program_config.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "platform/msgbox.h"
#include "platform/simple_combo.h"

#include <QAction>
#include <QFile>
#include <QPointer>
#include <functional>

class BankEditorFixture : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        using namespace QZ07_98;
        m_main = &loadMain();
        // The Comments menu serves an open class.
        openFixtureClass(QDir::cleanPath(fixturesFolder() + QStringLiteral("/../../app/fixtures/QZ8C06")));
        activate(*m_main);
        DataRoot = dataFolder();
        UserConfigFile = dataPath(UserConfigFileName);
        QFile::copy(fixturePath(QStringLiteral("REPORTS.BNK")), bankPath());
        QFile(bankPath()).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        CommentsFileCodeDefault = QStringLiteral("REPORTS.BNK");
        CommentRedTextWarning = 0;
        WordProcessorPath.clear();
        ShowPrinterDialog = 0;
        FitFontName = QStringLiteral("Liberation Serif");
        FitPresetNames[1] = QStringLiteral("Report Card 95");
        FitPresetFrameWidth[1] = 95;
        FitPresetFrameLines[1] = 4;
        FitPresetFontSize[1] = 10;
        FitPresetNames[2] = QStringLiteral("Narrow");
        FitPresetFrameWidth[2] = 40;
        FitPresetFrameLines[2] = 2;
        FitPresetFontSize[2] = 9;
    }

    QString bankPath(const QString &name = QStringLiteral("REPORTS.BNK")) const { return dataPath(name); }

    // Opens the editor from the main window's menu and runs the steps once its first activation is
    // over; "Save and Exit" leaves afterwards when the steps left the window open. False when the
    // window did not stay up to run them.
    bool editor(const std::function<void(QZ07_98::frmCommEdit &)> &steps)
    {
        bool ran = false;
        // The activation comes before the window's scripted turn.
        ui::WhenShown(QStringLiteral("frmCommEdit"), [steps, &ran](vb::Form &f) {
            QPointer<QZ07_98::frmCommEdit> w = static_cast<QZ07_98::frmCommEdit *>(&f);
            ran = true;
            steps(*w);
            if (w && w->isVisible())
                ui::ClickMenu(w, QStringLiteral("mnuExitTop"));
        });
        ui::ClickMenu(m_main, QStringLiteral("mnuMCFEdit"));
        ui::Settle();
        return ran;
    }
    // Opens the editor where its activation hands straight back to the main window.
    void editorReturns()
    {
        ui::ClickMenu(m_main, QStringLiteral("mnuMCFEdit"));
        ui::Settle();
    }

    static QStringList lines(const QZ07_98::frmCommEdit &w) { return Lines(w.lstGenComment); }
    static QAction *item(const QZ07_98::frmCommEdit &w, const char *name)
    {
        return w.menus->Item(QString::fromLatin1(name));
    }
    // Types a comment with its codes, as the teacher fills the editor.
    static void fill(QZ07_98::frmCommEdit &w, const QString &text, const QString &type, const QString &level)
    {
        w.txtCommEdit->SetText(text);
        w.cboTypeEdit->SetText(type);
        w.cboToneEdit->SetText(level);
    }
    // The bank file's comment lines (its closing line left out).
    QStringList bankLines(const QString &name = QStringLiteral("REPORTS.BNK")) const
    {
        QStringList out = QString::fromLatin1(readBytes(bankPath(name))).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        if (!out.isEmpty() && out.last().contains(QStringLiteral("DO NOT EDIT")))
            out.removeLast();
        return out;
    }

    QZ07_98::frmMain *m_main = nullptr;
};
