#pragma once
// What the entry analysis tests share: the fixture class QZTT06 opened in the main window, and
// the entry analysis window opened from there on a chosen entry.
//
// QZTT06 (class "10T Mathematics", one mark set "Mathematics 10", file M1TT.Y06, short code MTH):
// categories Tests 60 and Quizzes 40; Entry weighting, Average.
//   1 "Test 1"  Tests,   weight 2, out of 20, sections a/10, b/6, c/4 (M1TT.1)
//   2 "Test 2"  Tests,   weight 3, out of 10
//   3 "Quiz 1"  Quizzes, weight 5, out of 10
// Records in file order, with code name and student number, and their Test 1 marks (sections):
//   1 Baker, Beth   FALCON  S3102  11.5 (4.5, 5, 2)  remark "<b>redo</b> & see me"
//   2 Fox, Finn     AVOCET  S3103   6.5 (2.5, 2, 2)  remark "Handed in late!!"
//   3 Adams, Ava    KESTREL S3105  16   (9, 5, 2)
//   4 Chan, Chloe   OSPREY  S3107  16   (8, 6, 2)
//   5 Gray, Gus     EAGLE   S3106  18   (9, 6, 3)    active, but not in the mark set
//   6 Evans, Eli    HERON   S3104  no mark           remark "absent"
//   7 Diaz, Dina    CONDOR  S3101  Zero! (sections -1)
// Test 2 marks of records 1..7: 7, 5, 9, 8, 6, 6, 4; Quiz 1: 8, 6, 10, 9, 7, 7, 5.
// Seating plan (MTHTT.SPL), 3 rows of 3, seat 3 no seat: Adams 1, Baker 11, Chan 12, Diaz 21,
// Fox 22, Gray 23; Evans not placed.
// By hand for Test 1: members with a mark 5, mean 50 / 5 = 10.0 of 20 = 50.0%; percents Adams 80,
// Chan 80, Baker 57.5, Fox 32.5, Diaz 0 (Zero!): median 57.5%.
#include "opened_class_fixture.h"

#include "app/frmMain.h"
#include "core/class_file.h"
#include "core/class_tables.h"
#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "core/window_codes.h"
#include "evaluation/entry/frmTTDisplay.h"
#include "platform/controls.h"

#include <QDir>
#include <QFile>
#include <functional>

class EntryAnalysisFixture : public OpenedClassFixture {
protected:
    EntryAnalysisFixture() : OpenedClassFixture("QZTT06", "TT") {}

    // Loads the main window and opens QZTT06 in it; `prepare` may change the copied files first.
    QZ07_98::frmMain &openClass(const std::function<void()> &prepare = {}) { return openFixtureClass({}, prepare); }

    // Makes the entry current in the main window's entry list, as the teacher's click does.
    static void chooseEntry(QZ07_98::frmMain &main, int entry)
    {
        for (int line = 1; line <= main.EntryListCount; ++line)
            if (main.EntryListMap[line] == entry) {
                ui::Pick(main.lstEntriesMain, line - 1);
                return;
            }
        ADD_FAILURE() << "entry " << entry << " is not listed";
    }

    // Opens the entry analysis window from the main window's entry button on the current entry
    // and runs `body` while it is shown; the window is left with "< &Back" unless `body` left it.
    static void withWindow(QZ07_98::frmMain &main, const std::function<void(QZ07_98::frmTTDisplay &)> &body)
    {
        bool shown = false;
        ui::WhenShown(QStringLiteral("frmTTDisplay"), [&](vb::Form &f) {
            shown = true;
            auto &w = static_cast<QZ07_98::frmTTDisplay &>(f);
            body(w);
            if (w.isVisible())
                ui::Click(w.cmdTTDExit);
        });
        ui::Click(main.cmdYWODisplay);
        ui::Settle();
        EXPECT_TRUE(shown) << "the entry analysis window was not shown";
    }

    // The texts of a grid's row, columns 0 to 8.
    static QStringList row(const vb::MSGrid *g, int r)
    {
        QStringList out;
        for (int c = 0; c < g->Cols(); ++c)
            out << g->TextAt(r, c);
        return out;
    }
    static QStringList items(const vb::ComboBox *box)
    {
        QStringList out;
        for (int i = 0; i < box->ListCount(); ++i)
            out << box->List(i);
        return out;
    }
};
