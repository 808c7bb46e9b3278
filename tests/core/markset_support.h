#pragma once
// A class folder with one mark set for the mark-file tests: class 7A of the school year 2006
// (folder QZ7A06, class file CL7A.Y06) whose mark set 1 has the file code A1 (mark file
// A17A.Y06).
#include "core/class_file.h"
#include "core/class_tables.h"
#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "fixture.h"

#include <QDir>
#include <ostream>

// Readable failure output for texts and file bytes.
inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QByteArray &bytes, std::ostream *os)
{
    *os << '"' << bytes.toStdString() << '"';
}

class MarkSetTest : public TessolinTest {
protected:
    void SetUp() override
    {
        TessolinTest::SetUp();
        using namespace QZ07_98;
        FileTitleLine = QStringLiteral("[Tessolin Gradebook 2007 - Tessolin Software]");
        VersionText = QStringLiteral("Version 1.0");
        UpdatedStamp = QStringLiteral("    (updated: 2006 10 16)]");
        DataRoot = dataFolder();
        SchoolYearShort = QStringLiteral("06");
        WorkText = QStringLiteral("7a");
        SetClassFileNames();
        ASSERT_TRUE(QDir().mkpath(classFolder()));
        MarkSetCount = 2;
        MarkSetTable[0 * MarkSetStride + 1] = QStringLiteral("A1");
        MarkSetTable[1 * MarkSetStride + 1] = QStringLiteral("MAT");
        MarkSetTable[2 * MarkSetStride + 1] = QStringLiteral("Mathematics");
        MarkSetTable[0 * MarkSetStride + 2] = QStringLiteral("B2");
        MarkSetTable[1 * MarkSetStride + 2] = QStringLiteral("SCI");
        MarkSetTable[2 * MarkSetStride + 2] = QStringLiteral("Science");
        StudentCount = 3;
        CurrentMarkSet = 1;
        DefaultBlockTitle = QStringLiteral("Unit");
        DefaultCalcMethod = 0;
        DefaultWeighting = 1;
        AutoSaveHandheldSummary = 0;
        SetMarkSetFileNames();
        ClearCategories();
    }

    QString classFolder() const { return dataPath(QStringLiteral("QZ7A06")); }
    QString classPath(const QString &name) const { return classFolder() + u'/' + name; }
    QString markFilePath() const { return classPath(QStringLiteral("A17A.Y06")); }

    // Sets entry e of the tables: title, category, sections, weight and out-of.
    static void SetEntry(int e, const QString &title, const QString &category, int sections,
                         float weight, float outOf)
    {
        using namespace QZ07_98;
        EntryDates[e] = QStringLiteral("2006 09 %1").arg(10 + e % 20);
        EntryTitles[e] = title;
        EntryCategories[e] = category;
        EntryTerms[e] = QString::number(1 + e % 3);
        EntrySectionCounts[e] = int16_t(sections);
        EntryWeights[e] = weight;
        EntryOutOf[e] = outOf;
    }
    static void SetMark(int e, int s, float raw, float percent)
    {
        using namespace QZ07_98;
        RawMarks[e * StudentStride + s] = raw;
        MarkPercents[e * StudentStride + s] = percent;
    }
};
