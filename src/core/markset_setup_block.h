#pragma once
// The setup block of a mark set: its block heading, calculation and weighting methods, category
// word, categories with their targets and default category. It closes every heading template
// file and is the whole of a mark-set setup file.
#include <QList>
#include <QString>
#include <cstdint>

namespace vb {
class TextWriter;
}

namespace QZ07_98 {

// Writes the bare line "[Mark Set Setup]", the setup line (short code, description, block
// heading, calculation method, weighting method, category word, category count, default
// category) and one line per category of the loaded mark set: its name and its target.
void WriteMarkSetSetupBlock(vb::TextWriter &out);

// A setup block as a file holds it; the values are those of the file, not yet checked.
struct MarkSetSetup {
    QString ShortCode;
    QString Description;
    QString BlockHeading;
    int16_t CalcMethod = 0;
    int16_t WeightingMethod = 0;
    int16_t CategoryWord = 0;
    QString DefaultCategory;
    QList<QString> CategoryNames;
    QList<float> CategoryWeights; // paired by index with the names
};

// Reads the setup block of the file at path, passing over every line before the line
// "[Mark Set Setup]". False when the file has no such line. Raises the reader's error when the
// file cannot be read or ends inside the block, and 9 for a negative category count.
bool ReadMarkSetSetupBlock(const QString &path, MarkSetSetup &setup);

// The loaded mark set's description with every character that may not stand in a file name or
// on a text line replaced by "~": the name, before its extension, proposed for the set's files.
QString DescriptionFileName();

// The name proposed for a setup file: DescriptionFileName() + ".MSS"; empty while the mark set
// has no description.
QString DefaultSetupFileName();

} // namespace QZ07_98
