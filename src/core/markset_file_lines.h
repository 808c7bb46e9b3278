#pragma once
// Line helpers shared by the mark file and the files beside it (section data, entry remarks,
// cloned entry).
//
// Numbers of number lines: one blank (or the minus sign) before the
// number and one blank after it (" 12 ", "-1 ", " 75.5 "), "." as decimal point whatever the
// locale. Several such numbers on one line are joined by ",".
#include <QString>

namespace vb {
class TextWriter;
class VbError;
}

namespace QZ07_98 {

// A single in its general form, up to seven significant digits.
QString PaddedNumber(float value);
QString PaddedNumber(int value);

// The location line of the mark file and of the files beside it:
// "Folder: " + ClassFolderName + "    Class File: " + ClassFileName.
QString ClassLocationLine();
// The same followed by "   Mark File: " + MarkFileName (section data and entry remarks).
QString MarkFileLocationLine();

// Title line, version line, an empty quoted line, the "[This ..." line and the location line.
void WriteFileFrame(vb::TextWriter &out, const QString &belongsLine, const QString &location);
// The critical box of a side file whose location line names another class or mark set.
void ShowWrongLocation(const QString &fileName, const QString &location);
// The critical box of a failed section-data or remarks save; ReplyCode := its answer.
void ShowSectionSaveError(const QString &fileName, const vb::VbError &error);

} // namespace QZ07_98
