#pragma once
// One check for every printout: each row prints one printout on the recording printer, for a
// class whose heading, school, teacher, two students, first mark set, its first entry and
// category carry the texts of a set (fit_sets.h), on the set's paper and printable area and with
// its count of students, and the pages must fit their paper (fit_check.h says what that means).
// Each row runs with every set, each run a test of its own named "<Row>_<Set>"
// (`ctest -R PrintoutsFit`). A test named in still_failing.h is skipped while it has findings
// and fails once it has none, until its name comes off that list.
//
// Adding a row: in the rows file of the printout's area (e.g. evaluation_rows.cpp), add a
// `Printout` to its table: a name (letters and digits, it names the test), the fixture class
// folder and code (a class of tests/evaluation/fixtures), the routine that prints it (open the
// class with `f.openClass()`, then drive the windows or call the print routine as the teacher
// would; every document the recorder receives is checked), and the spans of the heading, school,
// teacher and student names as its printout places them, each saying whether its field must be
// printed there (`fit_check::Presence`); last, the smallest size its texts print at when its
// design prints below 6 points. A new area's rows file ends with its
// own INSTANTIATE_TEST_SUITE_P over its table, as evaluation_rows.cpp does.
//
// The orientation: in a landscape set the printer-choice window shows before every print
// command that asks it and is answered with Landscape and Print, as a teacher would; a row whose
// printout asks no printer choice (a print routine called directly, a print command that prints
// at once) calls `f.orientPrinter()` right before it. Every document must come out in the set's
// orientation, on its paper.
#include "fit_check.h"
#include "fit_sets.h"
#include "opened_class_fixture.h"

#include "app/frmMain.h"

#include <QList>
#include <QString>
#include <gtest/gtest.h>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>

class PrintoutsFit;

// One printout of the table.
struct Printout {
    const char *name;
    const char *classFolder; // e.g. "QZEV06"
    const char *classCode;   // e.g. "EV"
    void (*print)(PrintoutsFit &f);
    // Where the printout places the governed texts, on the paper of the document it printed, and
    // whether each span must carry its field (on every page, somewhere, or not at all).
    QList<fit_check::Span> (*spans)(const vb::PrintedDoc &doc);
    // The smallest size its texts may print at: 6 points, or less where the printout's own design
    // prints a text smaller (a legend at 5 points).
    double smallest = fit_check::SmallestPoints;
};

inline void PrintTo(const Printout &p, std::ostream *os) { *os << p.name; }

class PrintoutsFit : public OpenedClassFixture, public ::testing::WithParamInterface<std::tuple<Printout, fit_sets::FitSet>> {
public:
    PrintoutsFit();

    const Printout &printout() const { return std::get<0>(GetParam()); }
    // The set of texts of this run.
    const fit_sets::FitSet &set() const { return std::get<1>(GetParam()); }
    fit_check::Strings strings() const;

    // Copies the row's fixture class with the test's texts written into its class file, opens it
    // in the main window (first mark set) and leaves the main window up; `prepare` may add or
    // change files of the copied class before it opens.
    QZ07_98::frmMain &openClass(const std::function<void()> &prepare = {});
    // A file beside the fixture classes (tests/evaluation/fixtures), and one in the copied class.
    static QString fixtureFile(const QString &name);
    QString copiedClassFile(const QString &name) const { return classFile(name); }
    QZ07_98::frmMain &main() { return *m_main; }
    // Turns the current printer to the set's orientation.
    void orientPrinter();
    // The 0-based places of the two renamed students in the open mark set's list by name (the
    // short name first), wherever their names sort them.
    QList<int> renamedPlaces() const;

    // The test's name of a row and set: "<Row>_<Set>".
    static std::string Name(const ::testing::TestParamInfo<std::tuple<Printout, fit_sets::FitSet>> &info);

protected:
    void SetUp() override;

private:
    void writeTexts();
    QZ07_98::frmMain *m_main = nullptr;
};

// Every set of texts with every row.
#define PRINTOUTS_FIT_ROWS(prefix, table)                                                                              \
    INSTANTIATE_TEST_SUITE_P(prefix, PrintoutsFit,                                                                     \
                             ::testing::Combine(::testing::ValuesIn(table), ::testing::ValuesIn(fit_sets::AllSets())), \
                             PrintoutsFit::Name)
