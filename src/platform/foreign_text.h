#pragma once
// Text files that another program wrote: a list to import, its preset file. Unlike the program's
// own files they may be UTF-8 or UTF-16 as well as Windows-1252, and a file picked by mistake may
// be no text at all.
#include "platform/textfile.h"

namespace vb {

// The error a file that holds NUL characters raises: no text file does (a spreadsheet's own
// file, or UTF-16 without its byte-order mark).
constexpr int errNotTextFile = 321; // the platform's "Invalid file format"

// Reads the file, found and checked as TextReader's constructor does, decodes it by
// DecodeUtf8OrCp1252 and hands it to a reader as the data files are read, characters beyond
// Windows-1252 becoming "?". Raises errNotTextFile when the decoded text holds a NUL character.
TextReader ReadForeignTextFile(const QString &path);

} // namespace vb
