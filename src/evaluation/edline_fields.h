#pragma once
// The "Report Setup" fields of the Edline tabs (the student evaluation window's and the combined
// report's): the check on leaving each field, which keeps the accepted text in its setting, and
// the colour of the class ID box. The edits stay in memory; the command writes the settings file.
// Also the save dialog of the web-service files and the choice of the upload file's place.
#include <QString>

namespace vb {
class CommonDialog;
class TextBox;
} // namespace vb

namespace QZ07_98 {

enum class EdlineField { ClassId, Folder, ReportTitle };

// Trims the field's text and checks it (commas, line breaks, quotation marks and non-printable
// characters refused). Accepted: the box takes the trimmed text, which becomes EdlineClassId,
// EdlineFolder or EdlineReportTitle, and true is returned. Refused: the "INPUT ERROR" message has
// been shown, the box takes the focus back, false.
bool AcceptEdlineField(vb::TextBox *box, EdlineField field);

// The class ID box is white while it holds text, light yellow while empty.
void ColourEdlineClassIdBox(vb::TextBox *box);

// Asks in the save dialog for the file to write, `name` offered. False when the teacher cancelled;
// any other trouble of the dialog leaves the name as it stands.
bool AskFileToSave(vb::CommonDialog *dialog, const QString &name, const QString &title, const QString &ext,
                   const QString &filter);

// Where the Edline command writes its upload file, into `path`: without a class ID the message
// "MISSING CLASS ID CODE" and a red box (false); the direct option takes EdlineDirectPath; the
// Quick-Sync option asks in the save dialog with EdlineQuickSyncName(code) offered (false on
// Cancel).
bool ChooseEdlineFile(vb::CommonDialog *dialog, vb::TextBox *classIdBox, bool direct, const QString &code,
                      QString &path);

} // namespace QZ07_98
