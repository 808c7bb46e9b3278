#pragma once
// The shared values of the tests that read and write class files: the data folder, the school
// year 2006 (from September) and the files' opening lines.
#include "core/class_tables.h"
#include "core/dates.h"
#include "core/shared_values.h"
#include "core/user_config.h"

#include <QString>

inline void UseClassFileTestSettings(const QString &dataFolder)
{
    using namespace QZ07_98;
    DataRoot = dataFolder;
    SchoolYearShort = QStringLiteral("06");
    SchoolYearStartMonth = 9;
    ComputeFractionalYear();
    FileTitleLine = QStringLiteral("[Gradebook file]");
    VersionText = QStringLiteral("v1.0");
    UpdatedStamp = QStringLiteral("    (updated: 2006 10 16)]");
}
