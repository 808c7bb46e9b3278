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

#include "printed_page.h"

#include "app/frmMain.h"
#include "core/attendance_stats.h"
#include "core/calc/calc_results.h"
#include "core/class_file.h"
#include "core/class_tables.h"
#include "core/dates.h"
#include "core/markset_tables.h"
#include "core/program_config.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "evaluation/class/frmEVC.h"
#include "platform/grid.h"
#include "platform/printer.h"
#include "platform/vberror.h"

#include <QDir>
#include <QTimer>
#include <QFile>
#include <QPointer>
#include <algorithm>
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
    // The height of a line in the printer font at a size.
    static double lineHeightAt(double points, bool bold = false)
    {
        widthAt(QString(), points, bold);
        return vb::Printer().TextHeight(QStringLiteral("M"));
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

    // The page heading and then `block`, as one document on the printer in use.
    static void printOn(QZ07_98::frmEVC &w, const std::function<void()> &block)
    {
        vb::PrinterRecorder::Clear();
        int16_t averages = 1;
        int16_t format = w.EvcResultFormat;
        w.EVC_PrintPageHeader(averages, format);
        block();
        vb::Printer().EndDoc();
    }

    // The same on the recorder, as the page it recorded.
    static vb::PrintPage print(QZ07_98::frmEVC &w, const std::function<void()> &block)
    {
        printOn(w, block);
        if (vb::PrinterRecorder::Docs().isEmpty() || vb::PrinterRecorder::Docs().constLast().pages.isEmpty()) {
            ADD_FAILURE() << "nothing printed";
            return {};
        }
        return vb::PrinterRecorder::Docs().constLast().pages[0];
    }

    // The lowest end of the vertical lines at x.
    static double verticalEnd(const vb::PrintPage &page, double x)
    {
        double end = -1;
        for (const vb::PrintOp &op : page)
            if (op.kind == vb::PrintOp::Line && op.x1 == x && op.x2 == x)
                end = std::max({end, op.y1, op.y2});
        return end;
    }

    // The line of a printed row without the name (the second text) and without empty texts.
    static QStringList cells(const vb::PrintPage &page, const QString &number)
    {
        QStringList line = printed_page::lineOf(page, number);
        if (line.size() >= 2)
            line.removeAt(1);
        line.removeAll(QString());
        return line;
    }

    // A class of `count` members in memory, "Student, k" at position k, each with a result.
    static void makeClass(int count)
    {
        using namespace QZ07_98;
        for (int s = 1; s <= count; ++s) {
            StudentLastNames[s] = QStringLiteral("Student");
            StudentFirstNames[s] = QString::number(s);
            StudentMembership[CurrentMarkSet * StudentStride + s] = 1;
            StudentOrder[s] = int16_t(s);
            StudentResults[s] = 50 + s % 40;
            CategoryClassMeans[s] = 60;
        }
        StudentCount = int16_t(count);
        SetStudentCount = int16_t(count);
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

    // A printer that fails every document it is given, as a jammed or switched-off printer does.
    struct JammedPrinter : vb::PrinterBackend {
        QString deviceName() const override { return QStringLiteral("Jammed"); }
        void print(const vb::PrintedDoc &) override { vb::Raise(482, QStringLiteral("Printer error")); }
    };

    QZ07_98::frmMain *m_main = nullptr;
};

// The class report's printed tables: the fixture class with every term and category, no printer
// choice and the recorder emptied.
class EvcPrintFixture : public EvcWindowFixture {
protected:
    void SetUp() override
    {
        EvcWindowFixture::SetUp();
        openFixtureClassWithAll();
        QZ07_98::ShowPrinterDialog = 0;
        vb::PrinterRecorder::Clear();
    }

    // Runs `steps` in the class evaluation window with real names, the overall included and
    // both formats Percent.
    void report(std::function<void(QZ07_98::frmEVC &)> steps)
    {
        classReport([steps](QZ07_98::frmEVC &w) {
            QZ07_98::ClassReportIdentify = 0;
            w.IncludeOverall = 1;
            QZ07_98::MarkShowMode = 0;
            w.EvcResultFormat = 0;
            steps(w);
        });
    }
};
