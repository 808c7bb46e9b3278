// The check of every printout against its paper: the row's class is opened with the test's long
// texts, the row prints, and every page the recorder received is checked.
#include "printouts_fit.h"

#include "app/frmSelectPrinter.h"
#include "core/class_tables.h"
#include "core/program_config.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/markset_tables.h"
#include "core/mark_file.h"
#include "core/attendance_file.h"
#include "core/validation.h"
#include "platform/msgbox.h"
#include "platform/printer.h"
#include "still_failing.h"

#include <QFile>
#include <QTextStream>
#include <algorithm>
#include <iostream>

namespace {

QString ClassesFolder()
{
    return besideTestProgram(TESSOLIN_CLASSES_REL);
}

} // namespace

PrintoutsFit::PrintoutsFit()
    : OpenedClassFixture(ClassesFolder() + u'/' + QString::fromLatin1(std::get<0>(GetParam()).classFolder),
                         QString::fromLatin1(std::get<0>(GetParam()).classCode))
{
}

void PrintoutsFit::SetUp()
{
    OpenedClassFixture::SetUp();
    QZ07_98::ShowPrinterDialog = 0;
    const fit_sets::FitSet &s = set();
    vb::PrinterRecorder::SetPaper(fit_sets::PaperWidth(s), fit_sets::PaperHeight(s), s.margin);
    // The teacher's answer to the printer-choice window, whenever it shows: the printer in use,
    // in the set's orientation.
    ui::WheneverShown(QStringLiteral("frmSelectPrinter"), [this](vb::Form &form) {
        auto &dialog = static_cast<QZ07_98::frmSelectPrinter &>(form);
        ui::Pick(dialog.cboPrinterList, vb::Printer().DeviceName());
        ui::Click(dialog.optOrientation(fit_sets::Landscape(set()) ? 1 : 0));
        ui::Click(dialog.cmdApply);
    });
}

fit_check::Strings PrintoutsFit::strings() const
{
    const fit_sets::FitSet &s = set();
    return {s.heading,
            s.school,
            s.teacher,
            {s.shortLast + QStringLiteral(", ") + s.shortFirst, s.longLast + QStringLiteral(", ") + s.longFirst},
            s.markset,
            {s.entryTitle},
            {s.category}};
}

std::string PrintoutsFit::Name(const ::testing::TestParamInfo<std::tuple<Printout, fit_sets::FitSet>> &info)
{
    return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}

QList<int> PrintoutsFit::renamedPlaces() const
{
    using namespace QZ07_98;
    QList<int> places;
    for (int record : {1, 2})
        for (int p = 1; p <= SetStudentCount; ++p)
            if (StudentOrder[p] == record)
                places << p - 1;
    return places;
}

namespace {

// Code names of five consonants, the k-th of them.
QString CodeNameOf(int k)
{
    QString code;
    for (int i = 0; i < 5; ++i, k /= int(QZ07_98::CodeNameConsonants.size()))
        code.prepend(QZ07_98::CodeNameConsonants[k % QZ07_98::CodeNameConsonants.size()]);
    return code;
}

bool SameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

// The set's texts go into the copied class through the program's own files: the class file's
// school, heading, teacher, the first two students' names and the first mark set's name; that
// set's first entry title and first category (other than BONUS); and, for a set with more
// students than the fixture, students added to the class list with marks in every entry of every
// mark set and the first student's attendance.
void PrintoutsFit::writeTexts()
{
    using namespace QZ07_98;
    const fit_sets::FitSet &s = set();
    DataRoot = dataFolder();
    SchoolYear = QStringLiteral("2006");
    SchoolYearShort = QStringLiteral("06");
    WorkText = QString::fromLatin1(printout().classCode);
    SetClassFileNames();
    LoadClassFile();
    ASSERT_GE(StudentCount, 2);
    SchoolName = s.school;
    ClassHeading = s.heading;
    ClassTeacher = s.teacher;
    StudentLastNames[1] = s.shortLast;
    StudentFirstNames[1] = s.shortFirst;
    StudentLastNames[2] = s.longLast;
    StudentFirstNames[2] = s.longFirst;
    MarkSetTable[2 * MarkSetStride + 1] = s.markset;
    const int fixtureCount = StudentCount;
    const int count = std::max(fixtureCount, s.students);
    for (int r = fixtureCount + 1; r <= count; ++r) {
        const fit_sets::AddedStudent a = fit_sets::AddedStudentTexts(s, r - fixtureCount);
        StudentLastNames[r] = a.last;
        StudentFirstNames[r] = a.first;
        StudentGenders[r] = r % 2 ? QStringLiteral("F") : QStringLiteral("M");
        StudentHomeForms[r] = a.homeForm;
        StudentNumbers[r] = a.number;
        StudentCodeNames[r] = CodeNameOf(r);
        for (int m = 0; m <= MarkSetCount; ++m)
            StudentMembership[m * StudentStride + r] = 1;
    }
    StudentCount = int16_t(count);
    SaveClassFile();
    ASSERT_NE(ReplyCode, 7) << "the class file was not written";
    bool attendanceWritten = false;
    for (int m = 1; m <= MarkSetCount; ++m) {
        if (m > 1 && count == fixtureCount)
            break;
        CurrentMarkSet = int16_t(m);
        SetMarkSetFileNames();
        LoadMarkFile(1);
        ASSERT_EQ(ReplyCode, 0) << "mark set " << m << " did not load";
        if (m == 1) {
            if (EntryCount >= 1)
                EntryTitles[1] = s.entryTitle;
            for (int c = 1; c <= CategoryCount; ++c) {
                if (SameName(CategoryNames[c], QStringLiteral("BONUS")))
                    continue;
                const QString old = CategoryNames[c];
                CategoryNames[c] = s.category;
                for (int e = 1; e <= EntryCount; ++e)
                    if (SameName(EntryCategories[e], old))
                        EntryCategories[e] = s.category;
                if (SameName(DefaultCategory, old))
                    DefaultCategory = s.category;
                break;
            }
        }
        for (int r = fixtureCount + 1; r <= count; ++r)
            for (int e = 1; e <= EntryCount; ++e) {
                const float outOf = EntryOutOf[e] > 0 ? EntryOutOf[e] : 10;
                const float raw = float(1 + (r * 7 + e * 3) % int(outOf));
                RawMarks[e * StudentStride + r] = raw;
                MarkPercents[e * StudentStride + r] = raw * 100 / outOf;
            }
        MarkSetChanged = 1;
        SaveMarkFile();
        ASSERT_EQ(ReplyCode, 0) << "mark set " << m << " was not written";
        if (count > fixtureCount && AttendanceLoaded == 1 && (!attendanceWritten || OneAttendanceFile == 0)) {
            for (int month = 1; month <= 12; ++month)
                for (int r = fixtureCount + 1; r <= count; ++r)
                    AttendanceDays[month * StudentStride + r] = AttendanceDays[month * StudentStride + 1];
            AttendanceChanges = 1;
            SaveAttendance();
            attendanceWritten = true;
        }
    }
    CurrentMarkSet = 0;
}

QString PrintoutsFit::fixtureFile(const QString &name)
{
    return ClassesFolder() + u'/' + name;
}

QZ07_98::frmMain &PrintoutsFit::openClass(const std::function<void()> &prepare)
{
    m_main = &openFixtureClass([] { QZ07_98::RoundOff = 0; }, [this, prepare] {
        writeTexts();
        if (prepare)
            prepare();
    });
    // In landscape the printer-choice window asks before every print command; the teacher keeps
    // the printer and chooses Landscape.
    QZ07_98::ShowPrinterDialog = fit_sets::Landscape(set()) ? 1 : 0;
    return *m_main;
}

void PrintoutsFit::orientPrinter()
{
    vb::Printer().SetOrientation(fit_sets::Landscape(set()) ? vb::vbPRORLandscape : vb::vbPRORPortrait);
}

namespace {

// What of the documents is not on the set's paper in its orientation: the page turned, the
// printable area turned with it.
QStringList PaperFindings(const QList<vb::PrintedDoc> &docs, const fit_sets::FitSet &s)
{
    const bool landscape = fit_sets::Landscape(s);
    const double w = landscape ? fit_sets::PaperHeight(s) : fit_sets::PaperWidth(s);
    const double h = landscape ? fit_sets::PaperWidth(s) : fit_sets::PaperHeight(s);
    const QRectF printable = s.margin > 0 ? QRectF(s.margin, s.margin, w - 2 * s.margin, h - 2 * s.margin) : QRectF();
    QStringList out;
    for (int d = 0; d < docs.size(); ++d) {
        const vb::PrintedDoc &doc = docs[d];
        if (doc.orientation != (landscape ? vb::vbPRORLandscape : vb::vbPRORPortrait) || doc.width != w ||
            doc.height != h || doc.printable != printable)
            out << QStringLiteral("document %1 was printed %2 on %3 x %4 (printable area %5, %6, %7 x %8); the set "
                                  "prints %9 on %10 x %11")
                       .arg(d + 1)
                       .arg(doc.orientation == vb::vbPRORLandscape ? QStringLiteral("landscape") : QStringLiteral("portrait"))
                       .arg(doc.width)
                       .arg(doc.height)
                       .arg(doc.printable.left())
                       .arg(doc.printable.top())
                       .arg(doc.printable.width())
                       .arg(doc.printable.height())
                       .arg(s.orientation)
                       .arg(w)
                       .arg(h);
    }
    return out;
}

} // namespace

TEST_P(PrintoutsFit, OnItsPaper)
{
    const fit_sets::FitSet &s = set();
    const QStringList problems = fit_sets::Problems(s);
    ASSERT_TRUE(problems.isEmpty()) << "The set " << s.name << " (" << s.origin.toStdString()
                                    << ") holds what its boxes refuse:\n"
                                    << problems.join(u'\n').toStdString();
    if (s.seed != 0)
        std::cout << "[ set      ] " << s.origin.toStdString() << std::endl;
    vb::PrinterRecorder::Clear();
    printout().print(*this);
    if (HasFatalFailure())
        return;
    const QList<vb::PrintedDoc> &docs = vb::PrinterRecorder::Docs();
    ASSERT_FALSE(docs.isEmpty()) << "nothing was printed";
    const std::string name = Name({GetParam(), 0});
    // A document off the set's paper or orientation is the row's fault, not the printout's.
    const QStringList paper = PaperFindings(docs, s);
    ASSERT_TRUE(paper.isEmpty()) << paper.join(u'\n').toStdString();
    // For a look at the pages: TESSOLIN_FIT_PICTURES names a folder that receives each page as a
    // picture.
    const QString pictures = qEnvironmentVariable("TESSOLIN_FIT_PICTURES");
    if (!pictures.isEmpty()) {
        int n = 0;
        for (const vb::PrintedDoc &doc : docs)
            for (int i = 0; i < doc.pages.size(); ++i)
                vb::RenderPrintPage(doc, i, 100).save(QStringLiteral("%1/%2_%3.png").arg(pictures).arg(QString::fromStdString(name)).arg(++n));
    }
    // For a look at the printout as a teacher gets it: TESSOLIN_FIT_PDF names a folder whose
    // "Printouts" folder receives the printout printed once more, on the PDF printer.
    const QString pdfFolder = qEnvironmentVariable("TESSOLIN_FIT_PDF");
    if (!pdfFolder.isEmpty()) {
        vb::SetPrintoutFolderProvider([pdfFolder] { return pdfFolder; });
        vb::SetCurrentPrinter(vb::PrinterCount() - 1);
        // The printouts that end their print command say where the file went; that box is the
        // PDF printer's own, not the printout's.
        vb::BoxScript::End();
        vb::BoxScript::Begin([](const vb::ShownBox &box) {
            if (box.title != QStringLiteral("PRINTOUT SAVED"))
                ADD_FAILURE() << "Unexpected message box \"" << box.title.toStdString() << "\": " << box.text.toStdString();
        });
        printout().print(*this);
        vb::FlushPdfPrintouts(false);
        vb::SetCurrentPrinter(0);
    }
    const QStringList findings = fit_check::Findings(docs, printout().spans(docs.first()), strings(), printout().smallest) +
                                 fit_check::PrintableAreaFindings(docs);
    const std::string summary = std::to_string(findings.size()) + " findings with " + s.origin.toStdString() + ":\n" +
                                findings.join(u'\n').toStdString();
    if (printouts_fit::StillFailing(name)) {
        if (findings.isEmpty())
            FAIL() << "mended: take " << name << " off the still-failing table (tests/printouts/still_failing.h)";
        GTEST_SKIP() << "on the still-failing table, " << summary;
    }
    EXPECT_TRUE(findings.isEmpty()) << summary;
}
