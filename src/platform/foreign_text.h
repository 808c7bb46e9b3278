#pragma once
// Text files that another program wrote: a list to import, its preset file. Unlike the program's
// own files they may be UTF-8 or UTF-16 as well as Windows-1252, and a file picked by mistake may
// be no text at all.
#include "platform/textfile.h"

#include <QList>
#include <QString>

namespace vb {

// The error a file that holds NUL characters raises: no text file does (a spreadsheet's own
// file, or UTF-16 without its byte-order mark).
constexpr int errNotTextFile = 321; // the platform's "Invalid file format"

// One line of the file whose letters the data files cannot hold: its number (from 1), the
// file's own text and the text handed to the reader.
struct ForeignLine {
    int number = 0;
    QString fileText;
    QString readText;
};
// What reading a file did to the letters the data files cannot hold.
struct ForeignLetters {
    QList<ForeignLine> changed; // read with their nearest letters
    QList<ForeignLine> skipped; // a character without one: handed to the reader as an empty line
    // Whether line n (from 1) of the file was skipped, for a reader that tells it from a line
    // the file left empty.
    bool isSkipped(int n) const;
};

// Reads the file, found and checked as TextReader's constructor does, decodes it by
// DecodeUtf8OrCp1252 and hands it to a reader as the data files are read. Each letter beyond
// Windows-1252 becomes its nearest letter (NearestCp1252Text); a line with a character that has
// none becomes an empty line, line ends and the count of lines kept. `letters`, when given, lists
// both. Raises errNotTextFile when the decoded text holds a NUL character.
TextReader ReadForeignTextFile(const QString &path, ForeignLetters *letters = nullptr);
// The same for text already read.
QByteArray ForeignTextBytes(const QString &text, ForeignLetters *letters);

} // namespace vb
