#pragma once
// The comment screen's tests: the class QZCM06 (fixtures/QZCM06.md) copied and opened, and the
// screen opened from the main window's Comments menu with the test's steps run in it.
#include "../evaluation/evc_fixture.h"

#include "comments/frmERC.h"
#include "platform/charts.h"
#include "core/shared_values.h"

#include <QStringList>

class ErcScreen : public EvcWindowFixture {
protected:
    void SetUp() override
    {
        EvcWindowFixture::SetUp();
        QZ07_98::ProductName = QStringLiteral("Tessolin");
    }
    // Copies the class with its comment files and opens it, less the files named.
    void openClass(const QStringList &without = {})
    {
        const QString from = fixturePath(QStringLiteral("QZCM06"));
        QDir().mkpath(classFolder());
        for (const QString &name : QDir(from).entryList(QDir::Files))
            if (!without.contains(name))
                QFile::copy(from + u'/' + name, classFile(name));
        QZ07_98::WorkText = QStringLiteral("ev");
        QZ07_98::SetClassFileNames();
        QZ07_98::LoadClassFile();
        ASSERT_EQ(QZ07_98::ReplyCode, 0);
        QZ07_98::SelectedTerm = QStringLiteral("[ALL]");
        QZ07_98::SelectedCategory = QStringLiteral("[ALL]");
        m_main->Hide();
        m_main->Show();
        ui::Settle();
    }
    // Opens the screen from the main window's Comments menu at a list position and runs the
    // steps in it; "Save and Exit" leaves afterwards unless the steps left.
    void comments(const char *menu, int position, std::function<void(QZ07_98::frmERC &)> steps)
    {
        bool ran = false;
        // The set-up lets pending events run while it fills the results: the steps wait for its end.
        ui::WhenShown(QStringLiteral("frmERC"), [steps, &ran](vb::Form &f) {
            QPointer<QZ07_98::frmERC> w = static_cast<QZ07_98::frmERC *>(&f);
            ui::AfterActivation(f, [w, steps, &ran] {
                if (!w)
                    return;
                ran = true;
                steps(*w);
                if (w && w->isVisible())
                    w->mnuExit_Click();
            });
        });
        if (position > 0)
            m_main->lstCLMain->SetListIndex(position - 1);
        ui::ClickMenu(m_main, QString::fromLatin1(menu));
        EXPECT_TRUE(ran);
    }
    static QString fileText(const QString &path) { return QString::fromLatin1(readBytes(path)); }
    // The values of one series of the screen's trend graph.
    static QList<double> trendSeries(const QZ07_98::frmERC &w, int subset)
    {
        QList<double> out;
        for (int n = 0; n < w.PegoERC_Trends->Points; ++n)
            out << w.PegoERC_Trends->YData.value(subset, n);
        return out;
    }
    static void typeComment(QZ07_98::frmERC &w, const QString &text) { w.txtKComment->SetText(text); }
};
