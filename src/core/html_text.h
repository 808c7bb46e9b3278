#pragma once
// Text taken from data (names, titles, remarks) made ready to stand in a web page that is
// written in Windows-1252, and the small pieces every class page shares: the page colour, the
// maker's address in the footer, the teacher's message as the panels keep it, and the dialogs
// of the page commands.
#include <QString>

namespace vb {
class CommonDialog;
}

namespace QZ07_98 {

// & < > " and ' become character references, and so does every character that Windows-1252
// lacks (as its code point), so that no name turns into "?"; control characters (a settings file
// may hold them) are left out; everything else stays.
QString HtmlPageText(const QString &text);

// The line of a page's head that declares the encoding of its bytes, so that a browser reads
// "±" and "é" as they were written: every page the program writes is in Windows-1252.
QString HtmlCharsetLine();

// The page's colour text of a colour number (red in the low byte, blue in the high): RRGGBB.
QString ColourText(int colour);

// A web address with its scheme, as a link's target ("https://" added when it has none), and
// without it, as the link's text.
QString WithScheme(const QString &address);
QString WithoutScheme(const QString &address);

// The message of a page panel's text box as the settings keep it: blanks around it removed and
// every line break a carriage return and line feed (the box splits its lines by line feeds).
QString HtmlMessageText(const QString &boxText);

// Shows the dialog with cancel raising its error; false when the teacher cancelled. Any other
// error of the dialog rises.
bool Chosen(vb::CommonDialog &dialog, void (vb::CommonDialog::*show)());

// The folder a save dialog of web pages opens at: `lastFolder` (the folder last used for that
// output) when it still exists, else the class folder, never the folder the program was started
// from.
QString HtmlSaveFolder(const QString &lastFolder);
// The folder part of a path, without its last separator; empty when the path names no folder.
QString HtmlFolderOf(const QString &path);

} // namespace QZ07_98
