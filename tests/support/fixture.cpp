/*
 * Gives each test a known world and shared helpers. SetUp checks that the two temporary folders
 * exist, points TESSOLIN_HOME at the program folder, fixes the clock and sends printers, message
 * boxes, common dialogs and shell calls to recorders or scripts; under TESSOLIN_TEST_WINDOWS it
 * also rebuilds the window table. TearDown first checks that every queued answer was used, then
 * ends the scripts, resets the clock and releases the class lock. The helpers between them queue
 * answers for the scripts and read back which boxes were shown.
 */
#include "fixture.h"

#include "core/class_lock.h"
#include "platform/dialogs.h"
#include "platform/msgbox.h"
#include "platform/spelling.h"
#include "platform/printer.h"
#include "platform/runtime.h"
#include "platform/shell.h"

#if TESSOLIN_TEST_WINDOWS
#include "ui/window_table.h"
#include "windows.h"
#endif

#include <QFile>

void TessolinTest::SetUp()
{
    ASSERT_TRUE(m_data.isValid());
    ASSERT_TRUE(m_program.isValid());
    qputenv("TESSOLIN_HOME", m_program.path().toLocal8Bit());
    vb::SetFixedNow(fixedNow());
    // Printouts go to a recorder, never to the machine's printers.
    vb::UseRecordingPrinters();
    // The callback is reached by a box the test gave no answer for, and it makes the test fail,
    // naming the box.
    vb::BoxScript::Begin([](const vb::ShownBox &box) {
        ADD_FAILURE() << "Unexpected " << (box.input ? "input box" : "message box") << " \""
                      << box.title.toStdString() << "\": " << box.text.toStdString();
    });
    vb::DialogScript::Begin([](const vb::ShownDialog &d) {
        ADD_FAILURE() << "Unexpected common dialog " << d.name.toStdString() << " \"" << d.title.toStdString() << "\"";
    });
    vb::ShellRecorder::Begin();
    vb::SetSilentBeep(true);
    // Text boxes check no spelling unless a test gives them its own dictionary.
    vb::SetSpellingFolder(m_program.path());
#if TESSOLIN_TEST_WINDOWS
    ui::BeginWindowScript();
    // Every test starts from the program's own window table; a test may replace windows in it.
    QZ07_98::ClearWindowTable();
    QZ07_98::RegisterProgramWindows();
#endif
}

void TessolinTest::TearDown()
{
    // An unused answer means a box the test expected never appeared.
    EXPECT_EQ(vb::BoxScript::PendingAnswers(), 0) << "queued box answers were not used";
#if TESSOLIN_TEST_WINDOWS
    EXPECT_EQ(ui::PendingModalAnswers(), 0) << "queued modal-window answers were not used";
    ui::EndWindowScript();
#endif
    EXPECT_EQ(vb::DialogScript::PendingAnswers(), 0) << "queued dialog answers were not used";
    vb::DialogScript::End();
    vb::ShellRecorder::End();
    vb::BoxScript::End();
    vb::ResetClock();
    // The open class's lock goes before the test's folders do.
    QZ07_98::ReleaseClassLock();
}

QString TessolinTest::dataPath(const QString &name) const { return m_data.filePath(name); }

void TessolinTest::answerBoxes(std::initializer_list<int> answers)
{
    for (int a : answers)
        vb::BoxScript::Answer(a);
}

void TessolinTest::answerInputs(std::initializer_list<QString> texts)
{
    for (const QString &t : texts)
        vb::BoxScript::Input(t);
}

void TessolinTest::answerDialogs(std::initializer_list<vb::DialogAnswer> answers)
{
    for (const auto &a : answers)
        vb::DialogScript::Answer(a);
}

QStringList TessolinTest::shownBoxTexts() const
{
    QStringList out;
    for (const auto &b : vb::BoxScript::Shown())
        out << b.text;
    return out;
}

QStringList TessolinTest::shownBoxTitles() const
{
    QStringList out;
    for (const auto &b : vb::BoxScript::Shown())
        out << b.title;
    return out;
}

QDateTime TessolinTest::fixedNow() { return QDateTime(QDate(2006, 10, 16), QTime(9, 30)); }

// A file that cannot be opened reads as an empty array, so a missing file compares equal to an
// empty one.
QByteArray TessolinTest::readBytes(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

void TessolinTest::writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // A failed open ends this helper, and gtest records the failure against the test.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(bytes);
}

