#pragma once
// What the window tests of every area share: the program's names and a fixed screen, and a fixture
// class copied into the data folder and opened in the main window as the teacher would.
#include "fixture.h"
#include "windows.h"

#include "app/frmMain.h"
#include "core/class_file.h"
#include "core/class_tables.h"
#include "core/shared_values.h"
#include "platform/controls.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>

class OpenedClassFixture : public TessolinTest {
protected:
    // folder: the fixture class's folder, a path or a folder of the test program's own fixtures
    // (e.g. "QZTT06"); code: its class code (e.g. "TT"). The class is copied into a folder of the
    // same name in the data folder.
    OpenedClassFixture(const QString &folder, const QString &code)
        : m_source(folder), m_folder(QFileInfo(folder).fileName()), m_code(code)
    {
    }

    void SetUp() override
    {
        TessolinTest::SetUp();
        QZ07_98::ProductName = QStringLiteral("Tessolin");
        QZ07_98::ProgramTitle = QStringLiteral("Tessolin 2007");
        QZ07_98::VersionText = QStringLiteral("Version 9.7.5");
        vb::SetScreenSizeSource([] { return QSize(12000, 9000); });
    }
    void TearDown() override
    {
        vb::SetScreenSizeSource(nullptr);
        TessolinTest::TearDown();
    }

    QString classFolder() const { return dataPath(m_folder); }
    QString classFile(const QString &name) const { return classFolder() + u'/' + name; }

    // Loads the main window and opens the fixture class in it; `afterLoad` runs once the main
    // window has loaded, `prepare` may change the copied files before the class is read.
    QZ07_98::frmMain &openFixtureClass(const std::function<void()> &afterLoad, const std::function<void()> &prepare)
    {
        using namespace QZ07_98;
        frmMain &main = vb::FormOf<frmMain>();
        ui::Settle();
        if (afterLoad)
            afterLoad();
        const QString from = QFileInfo(m_source).isAbsolute() ? m_source : fixturePath(m_source);
        QDir().mkpath(classFolder());
        for (const QString &name : QDir(from).entryList(QDir::Files))
            QFile::copy(from + u'/' + name, classFile(name));
        if (prepare)
            prepare();
        DataRoot = dataFolder();
        SchoolYear = QStringLiteral("2006");
        SchoolYearShort = QStringLiteral("06");
        WorkText = m_code;
        SetClassFileNames();
        LoadClassFile();
        main.Hide();
        main.Show();
        ui::Settle();
        return main;
    }

private:
    QString m_source;
    QString m_folder;
    QString m_code;
};
