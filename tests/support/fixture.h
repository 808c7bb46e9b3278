#pragma once
// The common test fixture: a fresh temporary data folder, TESSOLIN_HOME pointed at a temporary
// program folder, the clock fixed at a known day and message boxes answered from a queue.
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QDateTime>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <initializer_list>

#include "platform/dialogs.h"
#include "platform/shell.h"

// A file or folder of the checkout or the build, from its place relative to the test program's
// folder (the *_REL definitions of the build): the compile line is then the same in every
// checkout, and the compiler cache serves them all.
inline QString besideTestProgram(const char *relative)
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                           QString::fromUtf8(relative));
}

class TessolinTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The data folder and the program folder of this test.
    QString dataFolder() const { return m_data.path(); }
    QString programFolder() const { return m_program.path(); }
    // Path of a file in the data folder.
    QString dataPath(const QString &name) const;

    // Queues answers for the next message boxes and texts for the next input boxes.
    void answerBoxes(std::initializer_list<int> answers);
    void answerInputs(std::initializer_list<QString> texts);
    // Queues answers for the next common dialogs (vb::DialogAnswer::File(path), ::Cancel(), ...).
    void answerDialogs(std::initializer_list<vb::DialogAnswer> answers);
    // Texts of the boxes shown so far.
    QStringList shownBoxTexts() const;
    QStringList shownBoxTitles() const;

    // The fixed "now" of every test: 2006-10-16 09:30.
    static QDateTime fixedNow();

    static QByteArray readBytes(const QString &path);
    static void writeBytes(const QString &path, const QByteArray &bytes);
    // A fixture file of this test area (tests/<area>/fixtures/name).
    static QString fixturePath(const QString &name)
    {
        return fixturesFolder() + QLatin1Char('/') + name;
    }
    // The folder tests/<area>/fixtures.
    static QString fixturesFolder()
    {
#ifdef TESSOLIN_FIXTURES_REL
        return besideTestProgram(TESSOLIN_FIXTURES_REL);
#else
        return QStringLiteral(".");
#endif
    }

private:
    QTemporaryDir m_data;
    QTemporaryDir m_program;
};
