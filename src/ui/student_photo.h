#pragma once
// The photograph of a student: the file named by the student number in the photo folder, as the
// class list editor and the seating plan's photo board show it.
#include <QPixmap>

namespace QZ07_98 {

// The photo of student record s: PhotoFolder + the student's number + PhotoExtension. No picture
// when no photo folder has been learned, when the number could lead out of the folder (a
// separator, "..", a colon or nothing at all), or when the file is missing or is no picture.
QPixmap StudentPhoto(int s);

} // namespace QZ07_98
