#pragma once
// The analysis scheme files: a heading line ("ABC"," <- Heading for General Analysis columns")
// and one line per level, lowest first, each a symbol and its lower limit in percent. The setup
// window reads and writes them, and class opening reads "General.scm" and "Modal.scm" of the
// program folder into the level tables; each reader keeps its own row limit and checks.
#include <QString>
#include <QStringList>
#include <functional>

namespace QZ07_98 {

// The fixed second item of a scheme file's heading line.
extern const QString SchemeHeadingNote;

struct SchemeRows {
    QString heading;
    QStringList symbols; // lowest level first
    QStringList limits;  // the lower limits as the file holds them
};

// Reads the heading line's two items, then pairs of symbol and lower limit until the end of the
// file or `mostRows` pairs. Each pair goes to `accept` (when given) before the next is read; a
// pair it refuses ends the reading and the result is false. Raises the file's error (53, 62 past
// the end, ...) when the file cannot be read, ends before its first pair is complete or ends
// inside a pair; `rows` then holds the complete pairs read before.
bool ReadSchemeFile(const QString &path, int mostRows, SchemeRows &rows,
                    const std::function<bool(const QString &symbol, const QString &limit)> &accept = {});

// Writes a scheme file whole: the heading line, then each symbol with its limit, all as quoted
// items. A failure raises the writer's error and leaves any old file as it was.
void WriteSchemeFile(const QString &path, const QString &heading, const QStringList &symbols,
                     const QStringList &limits);

} // namespace QZ07_98
