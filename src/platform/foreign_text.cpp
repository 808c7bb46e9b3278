// Text files that another program wrote, decoded by their encoding.
#include "platform/foreign_text.h"

#include "platform/cp1252.h"
#include "platform/disk_files.h"
#include "platform/paths.h"
#include "platform/vberror.h"

namespace vb {

TextReader ReadForeignTextFile(const QString &path)
{
    const QString text = DecodeUtf8OrCp1252(ReadWholeFile(ResolveExistingPath(path)));
    if (text.contains(QChar(0)))
        Raise(errNotTextFile, QStringLiteral("Invalid file format"));
    return TextReader::fromBytes(EncodeCp1252(text));
}

} // namespace vb
