#pragma once
// The upload file of the Edline grade service, format "es_rpt_01", as both evaluation windows
// write it: its names, its header, the lines around each student's report block, and the message
// that the file of the direct option is to be uploaded by hand.
//
// Every value and every content line goes into the file with "&", "<" and ">" written as
// "&amp;", "&lt;" and "&gt;", so that no text of the class data can close a block early or open
// a block under another student's id.
//
// A window writes: WriteEdlineHeader, then per student WriteEdlineBlockStart, its report lines
// through WriteEdlineContentLine, WriteEdlineBlockEnd; the student window closes the file with
// EdlineClosingLine. The settings in the block (folder, title, class ID) are EdlineFolder,
// EdlineReportTitle and EdlineClassId (core/html_settings.h).
#include <QString>
#include <functional>

namespace vb {
class TextWriter;
class VbError;
} // namespace vb

namespace QZ07_98 {

// The text with "&", "<" and ">" written as character references.
QString EdlineMarkup(const QString &text);

// The run of letters that ends the teacher name, its first 8 characters; letters are the
// characters whose upper case is A to Z or one of "ÀÂÇÈÉÊÎÔÖÙ". Empty when the name is blank or
// ends in any other character.
QString EdlineTeacherPart(const QString &teacher);
// The name offered for a Quick-Sync file: "edl_" + the teacher part of ClassTeacher + "_" + code
// + ClassCode + ".txt"; the code is a mark set's file code, or "ALL!" for the combined report.
QString EdlineQuickSyncName(const QString &code);
// The file of the direct option: "Edl.txt" in the class folder, shared by both windows.
QString EdlineDirectPath();

// "<uploadfile>" and "<format>es_rpt_01</format>".
void WriteEdlineHeader(vb::TextWriter &file);
// The lines of a block before the report text: "<report>", folder, title, last name, id, class
// ID and "<contents>".
void WriteEdlineBlockStart(vb::TextWriter &file, const QString &lastName, const QString &id);
// One line of a student's report text.
void WriteEdlineContentLine(vb::TextWriter &file, const QString &line);
// "</contents>" and "</report>".
void WriteEdlineBlockEnd(vb::TextWriter &file);
// The last line of the student window's file.
inline constexpr char EdlineClosingLine[] = "</upload>";

// Writes the upload file at `path`: the header, then `blocks` with the file open in `open` (the
// window's pointer, cleared again however the writing ends), then with `closingLine` the student
// window's last line; the file replaces the old one when complete. An error that ends the file
// shows "Edline reports cannot be completed." titled "EDLINE ERROR" and gives false.
bool WriteEdlineFile(const QString &path, vb::TextWriter *&open, const std::function<void()> &blocks,
                     bool closingLine);

// What the message that the reports are done adds for the direct option: where the file is
// (EdlineDirectPath) and that it is to be uploaded to Edline by hand, as nothing here uploads it.
QString EdlineHandUploadParagraph();

} // namespace QZ07_98
