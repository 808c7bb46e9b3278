#pragma once
// What the main-window tests share: the program's names and a screen of the minimum size, loading
// and re-activating the main window, and opening the fixture class 8C (three mark sets, six
// students) through the class-file routines.
#include "fixture.h"
#include "windows.h"

#include "app/frmMain.h"
#include "core/class_file.h"
#include "core/class_tables.h"
#include "core/shared_values.h"
#include "platform/controls.h"

#include <QDir>
#include <QFile>

class MainWindowFixture : public TessolinTest {
protected:
    void SetUp() override
    {
        TessolinTest::SetUp();
        QZ07_98::ProductName = QStringLiteral("Tessolin");
        QZ07_98::ProgramTitle = QStringLiteral("Tessolin 2007");
        vb::SetScreenSizeSource([] { return QSize(12000, 9000); });
    }
    void TearDown() override
    {
        vb::SetScreenSizeSource(nullptr);
        TessolinTest::TearDown();
    }

    // Loads the main window; its first activation refreshes (no class yet).
    QZ07_98::frmMain &loadMain()
    {
        QZ07_98::frmMain &f = vb::FormOf<QZ07_98::frmMain>();
        ui::Settle();
        return f;
    }
    // Another window hands back to the main window by showing it.
    static void activate(QZ07_98::frmMain &f)
    {
        f.Hide();
        f.Show();
        ui::Settle();
    }

    QString classFolder() const { return dataPath(QStringLiteral("QZ8C06")); }
    QString classFile(const QString &name) const { return classFolder() + u'/' + name; }

    // Copies the fixture class (by default this area's QZ8C06) into the data folder and opens it.
    void openFixtureClass(const QString &from = fixturePath(QStringLiteral("QZ8C06")))
    {
        using namespace QZ07_98;
        QDir().mkpath(classFolder());
        for (const QString &name : QDir(from).entryList(QDir::Files))
            QFile::copy(from + u'/' + name, classFile(name));
        DataRoot = dataFolder();
        SchoolYear = QStringLiteral("2006");
        SchoolYearShort = QStringLiteral("06");
        WorkText = QStringLiteral("8c");
        SetClassFileNames();
        LoadClassFile();
        ASSERT_EQ(StudentCount, 6);
        ASSERT_EQ(MarkSetCount, 3);
        ASSERT_EQ(CurrentMarkSet, 1);
    }

    static QStringList Lines(const vb::ListBox *list)
    {
        QStringList out;
        for (int i = 0; i < list->ListCount(); ++i)
            out << list->List(i);
        return out;
    }
};
