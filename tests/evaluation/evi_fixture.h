#pragma once
// What the student evaluation tests share: the fixture class QZEV06 opened with every term and
// category (fixtures/QZEV06.md holds its hand-worked results), the student window opened from
// the main window at a list position, and the test's steps run once the window is drawn.
#include "evc_fixture.h"

#include "evaluation/student/frmEVI.h"

class EviWindowFixture : public EvcWindowFixture {
protected:
    // Alphabetical list positions of the five members of "Science", and their records.
    enum Pos { Abernathy = 1, Bell, Chen, Diaz, Fitzgerald };
    enum Rec { RecAbernathy = 1, RecFitzgerald, RecChen, RecDiaz, RecBell };

    void SetUp() override
    {
        EvcWindowFixture::SetUp();
        openFixtureClassWithAll();
        QZ07_98::ActiveEvaluationView = 0;
    }

    // Runs `steps` once the student window has been drawn; "< &Back" leaves it afterwards
    // unless the steps did. The opener comes after this call.
    static void whenReady(std::function<void(QZ07_98::frmEVI &)> steps, bool &ran)
    {
        using QZ07_98::frmEVI;
        QZ07_98::FormReady = 0;
        ui::WhenShown(QStringLiteral("frmEVI"), [steps, &ran](vb::Form &f) {
            QPointer<frmEVI> w = static_cast<frmEVI *>(&f);
            auto run = [w, steps, &ran] {
                if (!w)
                    return;
                ran = true;
                steps(*w);
                if (w && w->isVisible())
                    ui::Click(w->cmdEVIExit);
            };
            RunWhenDrawn(w.data(), run);
        });
    }
    // Opens the window from the main window at a list position and runs `steps` in it.
    void studentReport(int position, std::function<void(QZ07_98::frmEVI &)> steps)
    {
        bool ran = false;
        whenReady(steps, ran);
        m_main->lstCLMain->SetListIndex(position - 1);
        ui::Click(m_main->cmdEVI);
        EXPECT_TRUE(ran);
    }
    static int category(const QString &name)
    {
        for (int k = 1; k <= QZ07_98::CategoryCount; ++k)
            if (QZ07_98::CategoryNames[k] == name)
                return k;
        return 0;
    }
    // The row of the entries grid that lists an entry.
    static int entryRow(const vb::MSGrid *g, int entry)
    {
        for (int r = 1; r < g->Rows(); ++r)
            if (g->TextAt(r, 0) == QString::number(entry) + u' ')
                return r;
        return -1;
    }
    static QStringList cells(const vb::MSGrid *g, int r) { return row(g, r, 0, g->Cols() - 1); }
};
