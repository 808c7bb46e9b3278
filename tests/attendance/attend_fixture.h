#pragma once
// The fixture of the attendance window's tests: the evaluation fixture class QZEV06
// (tests/evaluation/fixtures/QZEV06.md), six active students, every one starting (">") on 5 Sep
// 2006, absent codes A and H (½), late L, today 2006-10-16; the window is opened from the main
// window's "Attendance" button.
#include "opened_class_fixture.h"

#include "attendance/frmAttend.h"
#include "core/attendance_file.h"
#include "core/attendance_stats.h"
#include "core/markset_tables.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "platform/msgbox.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>

namespace attend_fixture {

using namespace QZ07_98;

// Alphabetical list positions (grid rows) of the class's active students, and their records.
enum Row { Abernathy = 1, Bell, Chen, Diaz, Evans, Fitzgerald };
enum Rec { EvansRec = 7, ChenRec = 3 };
// Grid columns: month absent, month late, year absent, year late; day d is column d + 5.
constexpr int MonthAbsent = 2, YearLate = 5;
inline int DayCol(int day) { return day + 5; }

const QString Half = QStringLiteral("\u00BD");

class AttendWindow : public OpenedClassFixture {
protected:
    AttendWindow()
        : OpenedClassFixture(QDir::cleanPath(fixturesFolder() + QStringLiteral("/../../evaluation/fixtures/QZEV06")),
                             QStringLiteral("EV"))
    {
    }

    void SetUp() override
    {
        OpenedClassFixture::SetUp();
        FileTitleLine = QStringLiteral("[Tessolin Gradebook 2007 - Pellux Software]");
        VersionText = QStringLiteral("v2");
        UpdatedStamp = QStringLiteral("    (updated: 2006 10 16)]");
    }

    // Opens the class; `prepare` may change the copied files first.
    void openClass(const std::function<void()> &prepare = {})
    {
        m_main = &openFixtureClass(
            [] {
                AbsentCodeCount = 2;
                AbsentCodes[2] = QStringLiteral("H");
                AbsentDescriptions[2] = QStringLiteral("Half day");
                AbsentValues[2] = 0.5f;
                BuildAttendanceCodeLists();
                SchoolYearFirstText = QStringLiteral("2006");
                SchoolYearSecondText = QStringLiteral("2007");
                SchoolYearStartMonth = 9;
                SchoolYearEndMonth = 8;
            },
            prepare);
    }

    // Clicks "Attendance" in the main window and runs `steps` once the window has been activated;
    // Back closes it afterwards unless the steps did.
    void attendance(const std::function<void(frmAttend &)> &steps)
    {
        ui::WhenShown(QStringLiteral("frmAttend"), [steps](vb::Form &f) {
            QPointer<frmAttend> w = static_cast<frmAttend *>(&f);
            auto once = std::make_shared<QMetaObject::Connection>();
            *once = QObject::connect(w.data(), &vb::Form::Activated, w.data(), [once, w, steps] {
                QObject::disconnect(*once);
                QTimer::singleShot(0, [w, steps] {
                    if (!w)
                        return;
                    steps(*w);
                    if (w && w->isVisible())
                        ui::Click(w->cmdATTExit);
                });
            });
        });
        ui::Click(m_main->cmdAttend);
        ui::Settle();
        EXPECT_EQ(ui::PendingModalAnswers(), 0);
    }

    static QStringList cells(const vb::MSGrid *g, int row, std::initializer_list<int> cols)
    {
        QStringList out;
        for (int c : cols)
            out << g->TextAt(row, c);
        return out;
    }
    static void clickCell(frmAttend &w, int row, int day)
    {
        ui::ClickCell(w.grdAttend, row, DayCol(day));
        ui::Settle();
    }
    QByteArray atn() const { return readBytes(classFile(QStringLiteral("EV.ATN"))); }

    frmMain *m_main = nullptr;
};

} // namespace attend_fixture
