// Reading and writing the analysis scheme files.
#include "core/scheme_files.h"

#include "platform/textfile.h"

namespace QZ07_98 {

const QString SchemeHeadingNote = QStringLiteral(" <- Heading for General Analysis columns");

bool ReadSchemeFile(const QString &path, int mostRows, SchemeRows &rows,
                    const std::function<bool(const QString &, const QString &)> &accept)
{
    rows = SchemeRows();
    vb::TextReader in(path);
    rows.heading = in.readItem();
    in.skipItems(1);
    // The first pair is read whatever follows the heading: a file without one is a read error.
    do {
        const QString symbol = in.readItem();
        const QString limit = in.readItem();
        rows.symbols << symbol;
        rows.limits << limit;
        if (accept && !accept(symbol, limit))
            return false;
    } while (rows.symbols.size() < mostRows && !in.nothingLeft());
    return true;
}

void WriteSchemeFile(const QString &path, const QString &heading, const QStringList &symbols,
                     const QStringList &limits)
{
    vb::TextWriter out(path);
    out.writeItems({heading, SchemeHeadingNote});
    for (qsizetype i = 0; i < symbols.size(); ++i)
        out.writeItems({symbols.at(i), limits.value(i)});
    out.commit();
}

} // namespace QZ07_98
