#pragma once
// What the tests of the handheld exchange windows share: a copy of the evaluation class QZEV06
// (tests/evaluation/fixtures/QZEV06.md: Science with seven single-section entries, students
// S105, S101, S104, S102, S103 active in it, S106 deleted, S107 active outside Science) opened
// in the main window, and the window opened, its entries pressed and imported.
#include "opened_class_fixture.h"
#include "qzev06_records.h"

#include "core/mark_file.h"
#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "platform/msgbox.h"

#include <QDir>
#include <QFile>

template <class Form>
class HandheldWindowFixture : public OpenedClassFixture {
protected:
    HandheldWindowFixture()
        : OpenedClassFixture(QDir::cleanPath(fixturesFolder() + QStringLiteral("/../../evaluation/fixtures/QZEV06")),
                             QStringLiteral("EV"))
    {
    }

    void SetUp() override
    {
        using namespace QZ07_98;
        OpenedClassFixture::SetUp();
        openFixtureClass(nullptr, nullptr);
        SchoolYearFirstText = QStringLiteral("2006");
        SchoolYearSecondText = QStringLiteral("2007");
        WeightEqualsOutOf = 0;
        AutoSaveHandheldSummary = 0;
        ScreenCode = 7;
    }

    static float Raw(int e, int s) { return QZ07_98::RawMarks[e * QZ07_98::StudentStride + s]; }

    // Science as the fixture has it, loaded.
    void restoreMarkFile()
    {
        QFile::remove(classFile(QStringLiteral("S1EV.Y06")));
        QFile::copy(fixturesFolder() + QStringLiteral("/../../evaluation/fixtures/QZEV06/S1EV.Y06"),
                    classFile(QStringLiteral("S1EV.Y06")));
        QZ07_98::LoadMarkFile(1);
    }

    Form &open()
    {
        Form &f = ui::Open<Form>();
        vb::BoxScript::ClearShown();
        return f;
    }
    void select(Form &f, int row) { ui::ClickCell(f.grdPalmStatus, row, 1); }
    void import(Form &f, std::initializer_list<int> answers)
    {
        answerBoxes(answers);
        ui::Click(f.cmdGetIt);
        ui::Settle();
    }
    static bool shown(const QWidget *w) { return w->isVisibleTo(w->window()); }
};
