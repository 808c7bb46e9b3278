#pragma once
// The still-failing table: the tests of the printouts check ("<Row>_<Set>") whose findings are
// known and not yet mended. Such a test still runs: with findings it is skipped, naming their
// count; with none it fails until its name comes off this list. A mend takes its names off in
// the same change.
#include <algorithm>
#include <string>
#include <vector>

namespace printouts_fit {

inline const std::vector<std::string> StillFailingTests = {
    "ClassReport_Seed10Landscape",
    "ClassReport_Seed5Landscape",
    "ClassReport_WideMaxLandscape",
    "ClassReport_WordsMaxLandscape",
    "CombinedClassReport_Seed10Landscape",
    "CombinedClassReport_Seed5Landscape",
    "CombinedClassReport_WideMaxLandscape",
    "CombinedClassReport_WordsMaxLandscape",
    "CombinedStudentReports_FixedA4Landscape",
    "CombinedStudentReports_FixedLandscape",
    "CombinedStudentReports_Long1000Landscape",
    "CombinedStudentReports_OneCharLandscape",
    "CombinedStudentReports_Seed10Landscape",
    "CombinedStudentReports_Seed1Landscape",
    "CombinedStudentReports_Seed2Landscape",
    "CombinedStudentReports_Seed3Landscape",
    "CombinedStudentReports_Seed4Landscape",
    "CombinedStudentReports_Seed5Landscape",
    "CombinedStudentReports_Seed6Landscape",
    "CombinedStudentReports_Seed7Landscape",
    "CombinedStudentReports_Seed8Landscape",
    "CombinedStudentReports_Seed9Landscape",
    "CombinedStudentReports_WideMaxLandscape",
    "CombinedStudentReports_WideNoBlanksLandscape",
    "CombinedStudentReports_WordsMaxLandscape",
    "EntryReport_Seed10Landscape",
    "EntryReport_Seed5Landscape",
    "EntryReport_WideMaxLandscape",
    "EntryReport_WordsMaxLandscape",
    "MethodComparison_Seed10Landscape",
    "MethodComparison_Seed5Landscape",
    "MethodComparison_WideMaxLandscape",
    "MethodComparison_WordsMaxLandscape",
    "StudentMini_Seed10Landscape",
    "StudentMini_Seed5Landscape",
    "StudentMini_WideMaxLandscape",
    "StudentMini_WordsMaxLandscape",
    "StudentSignAndReturn_FixedA4Landscape",
    "StudentSignAndReturn_FixedLandscape",
    "StudentSignAndReturn_Long1000Landscape",
    "StudentSignAndReturn_OneCharLandscape",
    "StudentSignAndReturn_Seed10Landscape",
    "StudentSignAndReturn_Seed1Landscape",
    "StudentSignAndReturn_Seed2Landscape",
    "StudentSignAndReturn_Seed3Landscape",
    "StudentSignAndReturn_Seed4Landscape",
    "StudentSignAndReturn_Seed5Landscape",
    "StudentSignAndReturn_Seed6Landscape",
    "StudentSignAndReturn_Seed7Landscape",
    "StudentSignAndReturn_Seed8Landscape",
    "StudentSignAndReturn_Seed9Landscape",
    "StudentSignAndReturn_WideMaxLandscape",
    "StudentSignAndReturn_WideNoBlanksLandscape",
    "StudentSignAndReturn_WordsMaxLandscape",
};

inline bool StillFailing(const std::string &name)
{
    return std::find(StillFailingTests.begin(), StillFailingTests.end(), name) != StillFailingTests.end();
}

} // namespace printouts_fit
