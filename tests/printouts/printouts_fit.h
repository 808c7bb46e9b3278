#pragma once
// One check for every printout: each row prints one printout on the recording printer, for a
// class whose heading, school, teacher and two students carry the long texts below, and the
// pages must fit their paper (fit_check.h says what that means). Each row runs twice, with the
// 36-character heading and with the 70-character one, each run a test of its own
// (`ctest -R PrintoutsFit`).
//
// Adding a row: in the rows file of the printout's area (e.g. evaluation_rows.cpp), add a
// `Printout` to its table: a name (letters and digits, it names the test), the fixture class
// folder and code (a class of tests/evaluation/fixtures), the routine that prints it (open the
// class with `f.openClass()`, then drive the windows or call the print routine as the teacher
// would; every document the recorder receives is checked), and the spans of the heading, school,
// teacher and student names as its printout places them. A new area's rows file ends with its
// own INSTANTIATE_TEST_SUITE_P over its table, as evaluation_rows.cpp does.
#include "fit_check.h"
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
    // Where the printout places the governed texts, on the paper of the document it printed.
    QList<fit_check::Span> (*spans)(const vb::PrintedDoc &doc);
};

inline void PrintTo(const Printout &p, std::ostream *os) { *os << p.name; }

// The test's long texts.
namespace fit_texts {
inline const QString Heading36 = QStringLiteral("Grade 9 Mathematics & Co - Period 2A");
inline const QString Heading70 =
    QStringLiteral("Grade 10 Advanced Functions, Calculus and Vectors & Co - Periods 2A/3B");
inline const QString School = QStringLiteral("Saint Bartholomew Collegiate Academy");
inline const QString Teacher = QStringLiteral("Mrs. Genevieve Alexandrakis-Whitford");
// The first two students of the fixture class's list are renamed to these.
inline const QString ShortLast = QStringLiteral("O'Brien-Smythe");
inline const QString ShortFirst = QStringLiteral("Patrick");
inline const QString LongLast = QStringLiteral("Vanderwesthuizen-Montgomeryson");
inline const QString LongFirst = QStringLiteral("Maximiliana Josefina");
} // namespace fit_texts

class PrintoutsFit : public OpenedClassFixture, public ::testing::WithParamInterface<std::tuple<Printout, int>> {
public:
    PrintoutsFit();

    const Printout &printout() const { return std::get<0>(GetParam()); }
    // The heading of this run: 36 or 70 characters.
    QString heading() const;
    fit_check::Strings strings() const;

    // Copies the row's fixture class with the test's texts written into its class file, opens it
    // in the main window (first mark set) and leaves the main window up; `prepare` may add or
    // change files of the copied class before it opens.
    QZ07_98::frmMain &openClass(const std::function<void()> &prepare = {});
    // A file beside the fixture classes (tests/evaluation/fixtures), and one in the copied class.
    static QString fixtureFile(const QString &name);
    QString copiedClassFile(const QString &name) const { return classFile(name); }
    QZ07_98::frmMain &main() { return *m_main; }

    // The test's name of a row and heading.
    static std::string Name(const ::testing::TestParamInfo<std::tuple<Printout, int>> &info);

protected:
    void SetUp() override;

private:
    void writeTexts();
    QZ07_98::frmMain *m_main = nullptr;
};

// The two headings of every row.
#define PRINTOUTS_FIT_ROWS(prefix, table)                                                                              \
    INSTANTIATE_TEST_SUITE_P(prefix, PrintoutsFit, ::testing::Combine(::testing::ValuesIn(table), ::testing::Values(36, 70)), \
                             PrintoutsFit::Name)
