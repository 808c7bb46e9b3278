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
};

inline bool StillFailing(const std::string &name)
{
    return std::find(StillFailingTests.begin(), StillFailingTests.end(), name) != StillFailingTests.end();
}

} // namespace printouts_fit
