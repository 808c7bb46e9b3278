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
};

inline bool StillFailing(const std::string &name)
{
    return std::find(StillFailingTests.begin(), StillFailingTests.end(), name) != StillFailingTests.end();
}

} // namespace printouts_fit
