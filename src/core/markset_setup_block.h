#pragma once
// The setup block of a mark set: its block heading, calculation and weighting methods, category
// word, categories with their targets and default category. It closes every heading template
// file and is the whole of a mark-set setup file.
namespace vb {
class TextWriter;
}

namespace QZ07_98 {

// Writes the bare line "[Mark Set Setup]", the setup line (short code, description, block
// heading, calculation method, weighting method, category word, category count, default
// category) and one line per category of the loaded mark set: its name and its target.
void WriteMarkSetSetupBlock(vb::TextWriter &out);

} // namespace QZ07_98
