// The setup block of the loaded mark set, as template files and setup files carry it.
#include "core/markset_setup_block.h"

#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "core/validation.h"
#include "platform/paths.h"
#include "platform/textfile.h"
#include "platform/vberror.h"

#include <algorithm>

namespace QZ07_98 {

void WriteMarkSetSetupBlock(vb::TextWriter &out)
{
    // The count is clamped so that the count written matches the number of category lines that
    // follow.
    const int categories = std::clamp<int>(CategoryCount, 0, MaxCategories);
    out.writeLine(QStringLiteral("[Mark Set Setup]"));
    // ReadMarkSetSetupBlock reads the items of this line in this same order.
    out.writeItems({vb::Item(CurrentSetShortCode), vb::Item(CurrentSetDescription), vb::Item(BlockHeading),
                    vb::Item(CalcMethod), vb::Item(WeightingMethod), vb::Item(CategoryWord), vb::Item(categories),
                    vb::Item(DefaultCategory)});
    for (int k = 1; k <= categories; ++k)
        out.writeItems({vb::Item(CategoryNames[k]), vb::Item(CategoryWeights[k])});
}

bool ReadMarkSetSetupBlock(const QString &path, MarkSetSetup &setup)
{
    vb::TextReader in(vb::NormalPath(path));
    bool found = false;
    // Every line before the heading is passed over. If the file never has it, the reader stops at
    // the end.
    while (!found && !in.atEnd())
        found = in.readLine() == QLatin1String("[Mark Set Setup]");
    if (!found)
        return false;
    // The values are read into a local and copied to setup only at the end, so setup is left
    // unchanged when the reader raises partway through the block.
    MarkSetSetup read;
    read.ShortCode = in.readItem();
    read.Description = in.readItem();
    read.BlockHeading = in.readItem();
    read.CalcMethod = in.readInt16();
    read.WeightingMethod = in.readInt16();
    read.CategoryWord = in.readInt16();
    const int16_t count = in.readInt16();
    // A negative count raises subscript out of range instead of reading no categories.
    if (count < 0)
        vb::Raise(vb::errSubscriptOutOfRange);
    read.DefaultCategory = in.readItem();
    // A name and its weight are appended together, so the two lists stay the same length.
    for (int k = 1; k <= count; ++k) {
        read.CategoryNames.append(in.readItem());
        read.CategoryWeights.append(in.readSingle());
    }
    setup = read;
    return true;
}

QString DescriptionFileName()
{
    QString description = CurrentSetDescription;
    WorkText.clear(); // an empty description leaves it untouched
    // The result is taken from WorkText, where ValidateTextLine leaves the checked text.
    ValidateTextLine(description, 0, 0, QStringLiteral("/\\:*?<>| "), 1);
    return WorkText;
}

QString DefaultSetupFileName()
{
    const QString name = DescriptionFileName();
    // An empty name gives an empty result, not a bare ".MSS".
    return name.isEmpty() ? QString() : name + QStringLiteral(".MSS");
}

} // namespace QZ07_98
