#pragma once
// What the class list editor's tests share: the program's names and settings at a fixed clock
// (2006-10-16), the main window's fixture class 8C copied into the data folder and opened, classes
// built in memory, and the editor opened in a mode.
//
// Class 8C: records 1 Brown Alice, 2 Chen David, 3 Adams Emma, 4 Dubois Félix, 5 Evans Grace
// (no birth date) and 6 Gone Harry (deleted); numbers SN801..SN806; mark sets M1, S2, H3.
#include "classes/frmCLEdit.h"
#include "core/class_file.h"
#include "core/class_orders.h"
#include "core/class_tables.h"
#include "core/dates.h"
#include "core/markset_tables.h"
#include "core/program_config.h"
#include "core/settings_defaults.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/window_codes.h"
#include "fixture.h"
#include "platform/msgbox.h"
#include "windows.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <ostream>
#include <vector>

inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList &list, std::ostream *os)
{
    *os << '{';
    for (const QString &s : list)
        *os << " \"" << s.toStdString() << '"';
    *os << " }";
}

class ClassEditorTest : public TessolinTest {
protected:
    void SetUp() override
    {
        TessolinTest::SetUp();
        using namespace QZ07_98;
        SetDefaultSettings();
        ProductName = QStringLiteral("Tessolin");
        ProgramTitle = QStringLiteral("Tessolin 2007");
        FileTitleLine = QStringLiteral("[Tessolin 2007 - Pellux Software]");
        VersionText = QStringLiteral("Version 9.7.5");
        UpdatedStamp = QStringLiteral("    (updated: 2006 10 16)]");
        ComputeFractionalYear();
        FirstRunState = 0;
        UserConfigChanged = 0;
        MarkSetChanged = 0;
        PhotoFolder.clear();
        vb::SetScreenSizeSource([] { return QSize(12000, 9000); });
    }
    void TearDown() override
    {
        vb::SetScreenSizeSource(nullptr);
        TessolinTest::TearDown();
    }

    QString classFolder() const { return dataPath(QStringLiteral("QZ8C06")); }
    QString classFile() const { return classFolder() + QStringLiteral("/CL8C.Y06"); }

    // Copies class 8C into the data folder (the class file changed by `edit` first) and opens it.
    void openFixtureClass(const std::function<void(QByteArray &)> &edit = {})
    {
        using namespace QZ07_98;
        const QString from = besideTestProgram(TESSOLIN_APP_FIXTURES_REL "/QZ8C06");
        QDir().mkpath(classFolder());
        for (const QString &name : QDir(from).entryList(QDir::Files)) {
            QByteArray bytes = readBytes(from + u'/' + name);
            if (edit && name == QStringLiteral("CL8C.Y06"))
                edit(bytes);
            writeBytes(classFolder() + u'/' + name, bytes);
        }
        reopenClass();
        ASSERT_EQ(StudentCount, 6);
        ASSERT_EQ(ActiveStudentCount, 5);
    }
    // Reads the class file of 8C again.
    void reopenClass()
    {
        using namespace QZ07_98;
        DataRoot = dataFolder();
        SchoolYear = QStringLiteral("2006");
        SchoolYearShort = QStringLiteral("06");
        WorkText = QStringLiteral("8c");
        SetClassFileNames();
        LoadClassFile();
    }

    // A class of `records` students built in memory, the first `active` of them active.
    static void makeClass(int records, int active)
    {
        using namespace QZ07_98;
        ClearClass();
        ClassCode = QStringLiteral("9Z");
        ClassHeading = QStringLiteral("Grade 9");
        SchoolName = QStringLiteral("Lakeview");
        ClassTeacher = QStringLiteral("Ms. Lee");
        SchoolPhone = QStringLiteral("555-0100");
        MarkSetCount = 1;
        StudentCount = int16_t(records);
        for (int i = 1; i <= records; ++i) {
            StudentLastNames[i] = QStringLiteral("Last%1").arg(i, 3, 10, QLatin1Char('0'));
            StudentFirstNames[i] = QStringLiteral("First");
            StudentNumbers[i] = QString::number(1000 + i);
            StudentGenders[i] = QStringLiteral("M");
            for (int set = 0; set <= MaxMarkSets; ++set)
                StudentMembership[set * StudentStride + i] = i <= active ? 1 : 0;
        }
        ActiveStudentCount = int16_t(active);
        BuildClassListOrders(0);
    }

    // A class of active students with these numbers; `deleted` (a record, 0 none) is deleted.
    static void makeClassNumbered(const std::vector<const char *> &numbers, int deleted)
    {
        makeClass(int(numbers.size()), int(numbers.size()));
        for (int i = 0; i < int(numbers.size()); ++i)
            QZ07_98::StudentNumbers[i + 1] = QString::fromLatin1(numbers[i]);
        if (deleted)
            QZ07_98::StudentMembership[deleted] = 0;
    }

    static QZ07_98::frmCLEdit &openEditor(int16_t mode, int16_t student = 0)
    {
        QZ07_98::ClassEditMode = mode;
        QZ07_98::SelectedStudent = student;
        QZ07_98::ScreenCode = 10;
        return ui::Open<QZ07_98::frmCLEdit>();
    }
    static void closeEditor()
    {
        vb::Unload<QZ07_98::frmCLEdit>();
        ui::Settle();
    }

    static bool active(int student) { return QZ07_98::StudentMembership[student] == 1; }
    // The flags of rows 0..100 of a student, all equal to `flag`.
    static bool allFlags(int student, int16_t flag)
    {
        for (int set = 0; set <= QZ07_98::MaxMarkSets; ++set)
            if (QZ07_98::StudentMembership[set * QZ07_98::StudentStride + student] != flag)
                return false;
        return true;
    }
    static QStringList lines(const vb::ListBox *list)
    {
        QStringList out;
        for (int i = 0; i < list->ListCount(); ++i)
            out << list->List(i);
        return out;
    }
    // Types the text into the box in place of its text, then leaves it as Tab does.
    static void typeInto(QWidget *box, const QString &text)
    {
        ui::Enter(box);
        if (auto *line = qobject_cast<vb::TextBox *>(box))
            line->SetText(text);
        else if (auto *misc = qobject_cast<vb::MultiLineTextBox *>(box))
            misc->SetText(text);
        ui::Leave(box);
    }
    QString lastBoxText() const { return shownBoxTexts().isEmpty() ? QString() : shownBoxTexts().last(); }
    QString lastBoxTitle() const { return shownBoxTitles().isEmpty() ? QString() : shownBoxTitles().last(); }
};
