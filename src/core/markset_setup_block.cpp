// The setup block of the loaded mark set, as template files and setup files carry it.
#include "core/markset_setup_block.h"

#include "core/markset_tables.h"
#include "core/user_config.h"
#include "platform/textfile.h"

#include <algorithm>

namespace QZ07_98 {

void WriteMarkSetSetupBlock(vb::TextWriter &out)
{
    const int categories = std::clamp<int>(CategoryCount, 0, MaxCategories);
    out.writeLine(QStringLiteral("[Mark Set Setup]"));
    out.writeItems({vb::Item(CurrentSetShortCode), vb::Item(CurrentSetDescription), vb::Item(BlockHeading),
                    vb::Item(CalcMethod), vb::Item(WeightingMethod), vb::Item(CategoryWord), vb::Item(categories),
                    vb::Item(DefaultCategory)});
    for (int k = 1; k <= categories; ++k)
        out.writeItems({vb::Item(CategoryNames[k]), vb::Item(CategoryWeights[k])});
}

} // namespace QZ07_98
