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
    "ClassReport_Fixed",
    "ClassReport_FixedA4",
    "ClassReport_Long1000",
    "ClassReport_OneChar",
    "ClassReport_Seed1",
    "ClassReport_Seed10",
    "ClassReport_Seed2",
    "ClassReport_Seed3",
    "ClassReport_Seed4",
    "ClassReport_Seed5",
    "ClassReport_Seed6",
    "ClassReport_Seed7",
    "ClassReport_Seed8",
    "ClassReport_Seed9",
    "ClassReport_WideMax",
    "ClassReport_WideNoBlanks",
    "ClassReport_WordsMax",
    "CombinedClassReport_Fixed",
    "CombinedClassReport_FixedA4",
    "CombinedClassReport_Long1000",
    "CombinedClassReport_OneChar",
    "CombinedClassReport_Seed1",
    "CombinedClassReport_Seed10",
    "CombinedClassReport_Seed2",
    "CombinedClassReport_Seed3",
    "CombinedClassReport_Seed4",
    "CombinedClassReport_Seed5",
    "CombinedClassReport_Seed6",
    "CombinedClassReport_Seed7",
    "CombinedClassReport_Seed8",
    "CombinedClassReport_Seed9",
    "CombinedClassReport_WideMax",
    "CombinedClassReport_WideNoBlanks",
    "CombinedClassReport_WordsMax",
};

inline bool StillFailing(const std::string &name)
{
    return std::find(StillFailingTests.begin(), StillFailingTests.end(), name) != StillFailingTests.end();
}

} // namespace printouts_fit
