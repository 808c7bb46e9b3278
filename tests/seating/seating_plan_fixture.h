#pragma once
// The seating plan editor on the fixture class QZEV06 of the evaluation tests (its seating file:
// 3 rows of 4 seats, X on 12; Abernathy-Quinn 1, Fitzgerald-Moss 3, Chen 14, Bell 22, Evans 24,
// Diaz not placed; Gorman deleted). One plan serves all mark sets, so the list holds the six
// active students: 1 Abernathy-Quinn, 2 Bell, 3 Chen, 4 Diaz, 5 Evans, 6 Fitzgerald-Moss.
#include "opened_class_fixture.h"
#include "qzev06_records.h"

#include "core/class_tables.h"
#include "core/markset_tables.h"
#include "core/seating_timetable.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "platform/dialogs.h"
#include "platform/dragdrop.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "seating/frmSeatingPlan.h"
#include "qstring_printer.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <functional>
#include <ostream>
#include <set>
#include <vector>

using namespace QZ07_98;

class SeatingEditor : public OpenedClassFixture {
protected:
    SeatingEditor()
        : OpenedClassFixture(QDir::cleanPath(fixturesFolder() + QStringLiteral("/../../evaluation/fixtures/QZEV06")),
                             QStringLiteral("EV"))
    {
    }

    frmMain &openClass(const std::function<void()> &prepare = {}) { return openFixtureClass({}, prepare); }

    // Opens the editor from the main window's "Seating" and runs body while it is shown; a window
    // the body left open is hidden.
    static void fromMain(frmMain &main, const std::function<void(frmSeatingPlan &)> &body)
    {
        bool shown = false;
        ui::WhenShown(QStringLiteral("frmSeatingPlan"), [&](vb::Form &f) {
            // The steps run once the window's activation has built the plan's view.
            auto &w = static_cast<frmSeatingPlan &>(f);
            ui::AfterActivation(w, [&w, &body, &shown] {
                shown = true;
                body(w);
                if (w.isVisible())
                    w.Hide();
            });
        });
        ui::Click(main.cmdSeatPlan);
        ui::Settle();
        EXPECT_TRUE(shown) << "the seating plan editor was not shown";
    }

    // The plan in the tables before the editor opens: rows × seats, X seats and students' seats.
    static void setPlan(int rows, int perRow, std::initializer_list<int> xSeats,
                        std::initializer_list<std::pair<int, int>> studentSeats)
    {
        ClearSeatingTables();
        SeatRows = int16_t(rows);
        SeatsPerRow = int16_t(perRow);
        for (int seat : xSeats)
            SeatMarks[seat] = 999;
        for (const auto &[student, seat] : studentSeats)
            StudentSeats[student] = int16_t(seat);
        SeatingLoaded = 1;
        SeatingChanged = 0;
    }
    // Opens the editor afresh over the tables as they are.
    static frmSeatingPlan &reopen()
    {
        vb::Unload<frmSeatingPlan>();
        ui::Settle();
        return ui::Open<frmSeatingPlan>();
    }
    static QString tag(frmSeatingPlan &w, int seat) { return vb::TagOf(w.p3dSeat(seat)); }
    static std::set<int> xSeats(frmSeatingPlan &w)
    {
        std::set<int> out;
        for (int n = 1; n <= 100; ++n)
            if (tag(w, n) == QStringLiteral("999"))
                out.insert(n);
        return out;
    }
    static QStringList listed(frmSeatingPlan &w)
    {
        QStringList out;
        for (int i = 0; i < w.lstClass->ListCount(); ++i)
            out << w.lstClass->List(i);
        return out;
    }
    int seatOf(int student) const { return StudentSeats[student]; }
    QStringList boxes() const
    {
        QStringList out;
        for (const vb::ShownBox &b : vb::BoxScript::Shown())
            out << b.title + u'|' + b.text;
        return out;
    }
};
