// Text files that another program wrote, decoded by their encoding.
#include "platform/foreign_text.h"

#include "platform/cp1252.h"
#include "platform/disk_files.h"
#include "platform/paths.h"
#include "platform/vberror.h"

#include <algorithm>

namespace vb {

bool ForeignLetters::isSkipped(int n) const
{
    return std::any_of(skipped.cbegin(), skipped.cend(), [n](const ForeignLine &l) { return l.number == n; });
}

QByteArray ForeignTextBytes(const QString &text, ForeignLetters *letters)
{
    if (FirstNotInCp1252(text) < 0)
        return EncodeCp1252(text);
    // Line by line, so that a line can be listed and skipped; the line ends are those the
    // reader's readLine knows: CR LF, CR or LF.
    QString out;
    out.reserve(text.size());
    int number = 0;
    for (qsizetype p = 0; p <= text.size();) {
        qsizetype end = p;
        while (end < text.size() && text.at(end) != u'\r' && text.at(end) != u'\n')
            ++end;
        qsizetype next = end;
        if (next < text.size() && text.at(next) == u'\r')
            ++next;
        if (next < text.size() && text.at(next) == u'\n')
            ++next;
        ++number;
        const QString line = text.mid(p, end - p);
        bool complete = true;
        const QString read = NearestCp1252Text(line, complete);
        if (!complete) {
            if (letters)
                letters->skipped.append({number, line, QString()});
        } else {
            if (read != line && letters)
                letters->changed.append({number, line, read});
            out += read;
        }
        out += text.mid(end, next - end);
        if (next == end)
            break;
        p = next;
    }
    return EncodeCp1252(out);
}

TextReader ReadForeignTextFile(const QString &path, ForeignLetters *letters)
{
    const QString text = DecodeUtf8OrCp1252(ReadWholeFile(ResolveExistingPath(path)));
    if (text.contains(QChar(0)))
        Raise(errNotTextFile, QStringLiteral("Invalid file format"));
    return TextReader::fromBytes(ForeignTextBytes(text, letters));
}

} // namespace vb
