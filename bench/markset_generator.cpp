#include "markset_generator.h"

#include "core/class_file.h"
#include "core/class_tables.h"
#include "core/mark_file.h"
#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "platform/paths.h"

#include <QDir>
#include <QRandomGenerator>
#include <cmath>

namespace bench {

using namespace QZ07_98;

bool GenerateMaximalClass(const QString &dataRoot)
{
    QRandomGenerator random(2006); // the same class on every run
    ClearClass();
    DataRoot = dataRoot;
    SchoolYear = QStringLiteral("2006");
    SchoolYearShort = QStringLiteral("06");
    WorkText = QStringLiteral("BENCH");
    SetClassFileNames();
    QDir().mkpath(vb::NormalPath(ClassFolderPath));

    StudentCount = MaxStudents;
    for (int s = 1; s <= MaxStudents; ++s) {
        StudentLastNames[s] = QStringLiteral("Lastname%1").arg(s, 3, 10, QChar(u'0'));
        StudentFirstNames[s] = QStringLiteral("First%1").arg(s);
        StudentGenders[s] = s % 2 ? QStringLiteral("F") : QStringLiteral("M");
        StudentNumbers[s] = QStringLiteral("SN%1").arg(s);
        StudentCodeNames[s] = QStringLiteral("Code%1").arg(s);
        StudentMembership[s] = 1;
        StudentMembership[StudentStride + s] = 1;
    }
    MarkSetCount = 1;
    MarkSetTable[0 * MarkSetStride + 1] = QStringLiteral("SCI");
    MarkSetTable[1 * MarkSetStride + 1] = QStringLiteral("SC");
    MarkSetTable[2 * MarkSetStride + 1] = QStringLiteral("Science");
    MarkSetWeights[1] = 100;
    DefaultMarkSet = 1;
    ClassHeading = QStringLiteral("Benchmark class");
    SaveClassFile();
    if (ReplyCode != 0)
        return false;

    CurrentMarkSet = 1;
    CurrentSetShortCode = MarkSetTable[1 * MarkSetStride + 1];
    CurrentSetDescription = MarkSetTable[2 * MarkSetStride + 1];
    SetMarkSetFileNames();
    ClearCategories();
    CategoryCount = MaxCategories;
    for (int k = 1; k <= MaxCategories; ++k) {
        CategoryNames[k] = k == 3 ? QStringLiteral("BONUS") : QStringLiteral("Category %1").arg(k, 2, 10, QChar(u'0'));
        CategoryWeights[k] = static_cast<float>(k == 3 ? 5 : 1 + k % 7);
    }
    DefaultCategory = CategoryNames[1];
    WeightingMethod = 1;
    CalcMethod = 0;

    const float outOfs[] = {10, 20, 25, 50, 100};
    EntryCount = MaxEntries;
    for (int e = 1; e <= MaxEntries; ++e) {
        EntryDates[e] = QStringLiteral("2006 %1 %2").arg(9 + e % 4).arg(1 + e % 28, 2, 10, QChar(u'0'));
        EntryTitles[e] = QStringLiteral("Entry %1").arg(e);
        EntryCategories[e] = CategoryNames[1 + e % MaxCategories];
        EntryTerms[e] = QString::number(1 + e % 3);
        EntrySectionCounts[e] = static_cast<int16_t>(e % 10 == 0 ? 4 : 1);
        EntryWeights[e] = static_cast<float>(e % 50 == 0 ? 0 : 1 + e % 5);
        EntryOutOf[e] = outOfs[e % 5];
        for (int s = 1; s <= MaxStudents; ++s) {
            const int roll = static_cast<int>(random.bounded(100));
            float raw = 0;                         // 8 in 100: no mark
            if (roll >= 8 && roll < 11)
                raw = -1;                          // 3 in 100: Zero!
            else if (roll >= 11)
                raw = static_cast<float>(std::round((0.4 + 0.6 * random.generateDouble()) * EntryOutOf[e] * 10) / 10);
            RawMarks[e * StudentStride + s] = raw;
            MarkPercents[e * StudentStride + s] = raw / EntryOutOf[e] * 100;
        }
    }
    MarkSetChanged = 1;
    SaveMarkFile();
    return ReplyCode == 0;
}

} // namespace bench
