#pragma once
// What the class evaluation tests share: the main window loaded, the fixture class QZEV06 opened
// with its mark set "Science" (see fixtures/QZEV06.md for the class and its hand-worked results),
// and "Class Report" clicked, with the test's steps run while the window is up.
//
// Teacher settings of the fixture: the built-in ones, plus the absent code "H" (half day, 0.5),
// with results shown to one decimal (Round Off off) unless a test says otherwise.
#include "fixture.h"
#include "when_drawn.h"
#include "windows.h"

#include "app/frmMain.h"
#include "core/attendance_stats.h"
#include "core/class_file.h"
#include "core/class_tables.h"
#include "core/dates.h"
#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "evaluation/class/frmEVC.h"
#include "platform/grid.h"
#include "platform/printer.h"

#include <QDir>
#include <QTimer>
#include <QFile>
#include <QPointer>
#include <functional>
#include <memory>

class EvcWindowFixture : public TessolinTest {
protected:
    void SetUp() override
    {
        TessolinTest::SetUp();
        using namespace QZ07_98;
        ProductName = QStringLiteral("Tessolin");
        ProgramTitle = QStringLiteral("Tessolin 2007");
        FileTitleLine = QStringLiteral("[Tessolin Gradebook 2007 - Pellux Software]");
        VersionText = QStringLiteral("v2");
        UpdatedStamp = QStringLiteral("    (updated: 2006 10 16)]");
        vb::SetScreenSizeSource([] { return QSize(12000, 9000); });
        // The main window sets the built-in settings as it loads.
        m_main = &vb::FormOf<frmMain>();
        ui::Settle();
        AbsentCodeCount = 2;
        AbsentCodes[2] = QStringLiteral("H");
        AbsentDescriptions[2] = QStringLiteral("Half day");
        AbsentValues[2] = 0.5f;
        BuildAttendanceCodeLists();
        RoundOff = 0;
        DataRoot = dataFolder();
        UserConfigFile = dataPath(UserConfigFileName);
        SchoolYear = QStringLiteral("2006");
        SchoolYearShort = QStringLiteral("06");
        SchoolYearFirstText = QStringLiteral("2006");
        SchoolYearSecondText = QStringLiteral("2007");
    }
    void TearDown() override
    {
        vb::SetScreenSizeSource(nullptr);
        TessolinTest::TearDown();
    }

    QString classFolder() const { return dataPath(QStringLiteral("QZEV06")); }
    QString classFile(const QString &name) const { return classFolder() + u'/' + name; }

    // Copies the fixture class into the data folder, opens it (mark set 1 "Science") and lets
    // the main window show it.
    // The fixture class with every term and every category chosen, as the views start.
    void openFixtureClassWithAll()
    {
        openFixtureClass();
        QZ07_98::SelectedTerm = QStringLiteral("[ALL]");
        QZ07_98::SelectedCategory = QStringLiteral("[ALL]");
    }
    void openFixtureClass()
    {
        using namespace QZ07_98;
        const QString from = fixturePath(QStringLiteral("QZEV06"));
        QDir().mkpath(classFolder());
        for (const QString &name : QDir(from).entryList(QDir::Files))
            QFile::copy(from + u'/' + name, classFile(name));
        WorkText = QStringLiteral("ev");
        SetClassFileNames();
        LoadClassFile();
        ASSERT_EQ(ReplyCode, 0);
        ASSERT_EQ(StudentCount, 7);
        ASSERT_EQ(CurrentMarkSet, 1);
        ASSERT_EQ(EntryCount, 7);
        ASSERT_EQ(AttendanceLoaded, 1);
        ASSERT_EQ(SeatingLoaded, 1);
        m_main->Hide();
        m_main->Show();
        ui::Settle();
    }

    // Clicks "Class Report" and runs `steps` while the class evaluation window is up; the window
    // is left with "< &Back" afterwards unless the steps left it.
    void classReport(std::function<void(QZ07_98::frmEVC &)> steps)
    {
        ui::WhenShown(QStringLiteral("frmEVC"), [steps](vb::Form &f) {
            // The steps may hand over to the main window, which unloads the window.
            QPointer<QZ07_98::frmEVC> evc = static_cast<QZ07_98::frmEVC *>(&f);
            auto run = [evc, steps] {
                if (!evc)
                    return;
                steps(*evc);
                if (evc && evc->isVisible())
                    ui::Click(evc->cmdEVCExit);
            };
            RunWhenDrawn(evc.data(), run);
        });
        ui::Click(m_main->cmdEVC);
    }

    // The width of a text in the printer font at a size.
    static double widthAt(const QString &text, double points, bool bold = false)
    {
        vb::PrinterDevice &p = vb::Printer();
        p.FontName = QZ07_98::PrinterFontName;
        p.FontSize = points;
        p.FontBold = bold;
        return p.TextWidth(text);
    }
    // The y of the rules of a printed table that start at the left margin, of one line width.
    static QList<double> rules(const vb::PrintPage &page, int drawWidth)
    {
        QList<double> out;
        for (const vb::PrintOp &op : page)
            if (op.kind == vb::PrintOp::Line && op.y1 == op.y2 && op.x1 == 432 && op.drawWidth == drawWidth)
                out << op.y1;
        return out;
    }

    // The texts of a grid row from column `from` to column `to`.
    static QStringList row(const vb::MSGrid *g, int r, int from, int to)
    {
        QStringList out;
        for (int c = from; c <= to; ++c)
            out << g->TextAt(r, c);
        return out;
    }
    static QStringList items(const vb::ComboBox *combo)
    {
        QStringList out;
        for (int i = 0; i < combo->ListCount(); ++i)
            out << combo->List(i);
        return out;
    }

    QZ07_98::frmMain *m_main = nullptr;
};
