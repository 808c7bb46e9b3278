#pragma once
// What the tests of the printed class lists share: a class "8C Science" of Mr. D. Lee at Hillside
// School with the built-in settings, no printer dialog and thick lines 5 wide, lists of students
// made in memory, and text measured on the printer.
#include "fixture.h"
#include "windows.h"

#include "core/class_orders.h"
#include "core/class_tables.h"
#include "core/dates.h"
#include "core/program_config.h"
#include "core/settings_defaults.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "platform/printer.h"
#include "qstring_printer.h"

#include <ostream>

class ClassListTest : public TessolinTest {
protected:
    static constexpr int Thick = 5;

    void SetUp() override
    {
        using namespace QZ07_98;
        TessolinTest::SetUp();
        vb::SetScreenSizeSource([] { return QSize(12000, 9000); });
        SetDefaultSettings();
        ProgramTitle = QStringLiteral("Tessolin 2007");
        ThickLineWidth = Thick;
        ShowPrinterDialog = 0;
        ClassHeading = QStringLiteral("8C Science");
        ClassTeacher = QStringLiteral("Mr. D. Lee");
        SchoolName = QStringLiteral("Hillside School");
        DateFormat = 1;
        DataRoot = dataFolder();
        UserConfigFile = dataPath(UserConfigFileName);
    }
    void TearDown() override
    {
        vb::SetScreenSizeSource(nullptr);
        TessolinTest::TearDown();
    }

    // A class of n active students (records 1 to n, "Kid001, Pat" ...), listed whole.
    static void makeList(int n)
    {
        using namespace QZ07_98;
        for (int s = 1; s <= n; ++s) {
            StudentLastNames[s] = QStringLiteral("Kid%1").arg(s, 3, 10, QLatin1Char('0'));
            StudentFirstNames[s] = QStringLiteral("Pat");
            StudentMembership[s] = 1;
        }
        StudentCount = int16_t(n);
        BuildClassListOrders(0);
    }
    static double measure(const QString &text, double points, bool bold)
    {
        vb::PrinterDevice &p = vb::Printer();
        p.FontName = QZ07_98::PrinterFontName;
        p.FontSize = points;
        p.FontBold = bold;
        return p.TextWidth(text);
    }
};
