#pragma once
// The evaluation classes 9B (QZEV06, two mark sets) and its four-set copy (QZEVA06), described in
// tests/evaluation/fixtures, opened as the teacher's class for the windows of this folder, with
// the helpers their file tests share.
#include "opened_class_fixture.h"

#include "core/attendance_stats.h"
#include "core/settings_defaults.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "platform/controls.h"

#include <QDir>
#include <functional>
#include <string>

class EvaluationClassFixture : public OpenedClassFixture {
protected:
    // The classes belong to the evaluation tests.
    EvaluationClassFixture(const QString &folder, const QString &code)
        : OpenedClassFixture(QDir::cleanPath(fixturesFolder() + QStringLiteral("/../../evaluation/fixtures/") + folder),
                             code)
    {
    }

    // Opens the class with the settings it was worked out with; `beforeWindow` runs once it is
    // loaded, `prepare` on the copied files before they are read.
    void openClass(const std::function<void()> &beforeWindow, const std::function<void()> &prepare = nullptr)
    {
        using namespace QZ07_98;
        openFixtureClass(
            [] {
                SetDefaultSettings();
                // The classes' half-day absence code.
                AbsentCodeCount = 2;
                AbsentCodes[2] = QStringLiteral("H");
                AbsentDescriptions[2] = QStringLiteral("Half day");
                AbsentValues[2] = 0.5f;
                BuildAttendanceCodeLists();
            },
            prepare);
        SchoolYearFirstText = QStringLiteral("2006");
        SchoolYearSecondText = QStringLiteral("2007");
        SelectedTerm = QStringLiteral("[ALL]");
        SelectedCategory = QStringLiteral("[ALL]");
        if (beforeWindow)
            beforeWindow();
    }

    // The bytes as text, so that a difference shows as lines.
    static std::string expected(const QString &name) { return readBytes(fixturePath(name)).toStdString(); }
    static std::string text(const QByteArray &bytes) { return bytes.toStdString(); }

    static QStringList items(const vb::ComboBox *c)
    {
        QStringList list;
        for (int i = 0; i < c->ListCount(); ++i)
            list << c->List(i);
        return list;
    }
};
