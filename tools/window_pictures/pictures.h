#pragma once
// What the scenes of the picture program share: the folder the pictures go to and the savers of
// a window and of a printed page.
#include "platform/printer.h"

#include <QString>
#include <QWidget>

namespace pictures {

// TESSOLIN_SHOT_DIR when it names a folder, else "pictures" beside the program; made when missing.
QString Folder();
// Saves the window (or control) as NAME.png in the folder; a picture that cannot be written fails
// the scene.
void Save(QWidget *window, const QString &name);
// Saves a page of a printed document, drawn at `dpi` dots per inch, as NAME.png.
void SavePage(const vb::PrintedDoc &doc, int page, int dpi, const QString &name);
// The same for the last document the printer recorder holds.
void SaveLastPrinted(const QString &name, int dpi = 120);

} // namespace pictures
