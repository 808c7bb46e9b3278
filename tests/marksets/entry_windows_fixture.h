#pragma once
// What the tests of the heading editor and the data-entry window share: the built-in settings,
// and the class 8C of the main-window tests (mark set MAT with 11 entries, categories Homework,
// Quizzes and Tests, block heading "Unit"; an empty mark set SCI) opened from the data folder.
#include "fixture.h"
#include "windows.h"

#include "core/class_file.h"
#include "core/class_orders.h"
#include "core/class_tables.h"
#include "core/dates.h"
#include "core/mark_file.h"
#include "core/markset_tables.h"
#include "core/settings_defaults.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "platform/controls.h"

#include <QDir>
#include <QFile>
#include <ostream>
#include <utility>
#include <vector>

// Texts in failure messages as text.
inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }

class EntryWindowsTest : public TessolinTest {
protected:
    void SetUp() override
    {
        TessolinTest::SetUp();
        using namespace QZ07_98;
        SetDefaultSettings();
        ProductName = QStringLiteral("Tessolin");
        ProgramTitle = QStringLiteral("Tessolin 2007");
        FileTitleLine = QStringLiteral("[Tessolin 2007 - Version 9.7.5 - Copyright 2006 Tessolin]");
        VersionText = QStringLiteral("Version 9.7.5");
        UpdatedStamp = QStringLiteral("    (updated: 2006 10 16)]");
        ZeroMarkText = ZeroMarkTexts[0];
        ZeroMarkCode = ZeroMarkCodes[0];
        RoundOff = 0;
        CheckMaxMarks = 1;
        NameSelectionMode = 0;
        NextAction = 0;
        ScreenCode = 0;
        NewEntryMode = 0;
        OpenMarksAfterHeading = 0;
        MarkSetChanged = 0;
        vb::SetScreenSizeSource([] { return QSize(12000, 9000); });
    }
    void TearDown() override
    {
        vb::SetScreenSizeSource(nullptr);
        TessolinTest::TearDown();
    }

    QString classFolder() const { return dataPath(QStringLiteral("QZ8C06")); }
    QString classFile(const QString &name) const { return classFolder() + u'/' + name; }
    QString markFile() const { return classFile(QStringLiteral("M18C.Y06")); }

    // Copies class 8C into the data folder and opens it with its default mark set MAT.
    void openClass8C()
    {
        using namespace QZ07_98;
        const QString from = QDir::cleanPath(fixturePath(QStringLiteral("../../app/fixtures/QZ8C06")));
        QDir().mkpath(classFolder());
        for (const QString &name : QDir(from).entryList(QDir::Files)) {
            QFile::remove(classFile(name));
            QFile::copy(from + u'/' + name, classFile(name));
        }
        DataRoot = dataFolder();
        SchoolYear = QStringLiteral("2006");
        SchoolYearShort = QStringLiteral("06");
        SchoolYearFirstText = QStringLiteral("2006");
        SchoolYearSecondText = QStringLiteral("2007");
        WorkText = QStringLiteral("8c");
        SetClassFileNames();
        LoadClassFile();
        ASSERT_EQ(CurrentMarkSet, 1);
        ASSERT_EQ(EntryCount, 11);
        BuildClassListOrders(CurrentMarkSet);
        MarkSetChanged = 0;
    }

    // Reads the mark set back from its files.
    static void reloadMarkSet()
    {
        QZ07_98::LoadMarkFile(1);
        ASSERT_EQ(QZ07_98::ReplyCode, 0);
    }

    static float raw(int entry, int student) { return QZ07_98::RawMarks[entry * QZ07_98::StudentStride + student]; }
    static float percent(int entry, int student)
    {
        return QZ07_98::MarkPercents[entry * QZ07_98::StudentStride + student];
    }
    static QString remark(int entry, int student)
    {
        return QZ07_98::EntryRemarks[entry * QZ07_98::StudentStride + student];
    }

    // A small mark set in memory in place of the loaded one: categories with their targets and
    // one-section entries (category, weight), each out of 10, titled E1, E2, ...
    struct MarkSetShape {
        int16_t weighting;
        int16_t method;
        std::vector<std::pair<const char *, float>> categories;
        std::vector<std::pair<const char *, float>> entries;
    };
    static void buildMarkSet(const MarkSetShape &shape)
    {
        using namespace QZ07_98;
        CategoryCount = 0;
        for (const auto &[name, target] : shape.categories) {
            ++CategoryCount;
            CategoryNames[CategoryCount] = QString::fromUtf8(name);
            CategoryWeights[CategoryCount] = target;
        }
        EntryCount = int16_t(shape.entries.size());
        for (int t = 1; t <= EntryCount; ++t) {
            EntryCategories[t] = QString::fromUtf8(shape.entries[size_t(t - 1)].first);
            EntryWeights[t] = shape.entries[size_t(t - 1)].second;
            EntryTitles[t] = QStringLiteral("E") + QString::number(t);
            EntryDates[t] = QStringLiteral("2006 10 01");
            EntryTerms[t] = QStringLiteral("1");
            EntrySectionCounts[t] = 1;
            EntryOutOf[t] = 10;
        }
        WeightingMethod = shape.weighting;
        CalcMethod = shape.method;
        DefaultCategory.clear();
    }

    // Puts the text into a box or an editable combo and takes the focus out of it again, as a
    // user who types and moves on.
    static void typeAndLeave(QWidget *box, const QString &text)
    {
        ui::Enter(box);
        if (auto *t = qobject_cast<vb::TextBox *>(box))
            t->SetText(text);
        else if (auto *c = qobject_cast<vb::ComboBox *>(box))
            c->SetText(text);
        ui::Leave(box);
    }
};
