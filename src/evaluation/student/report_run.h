#pragma once
// What the print runs of the full student reports and of the Mini reports share: which students
// a sequence skips, and the texts of their questions.
#include <QList>
#include <QString>

namespace vb {
class ComboBox;
}

namespace QZ07_98 {

// A student without a mark in any selected entry has an overall grade of Voidel.
bool HasNoMark(int student);
// How many of the students at these list positions have no mark.
int NoMarkCount(const QList<int> &positions);

// "There is one student ... will not be printed as part of the sequence." for the students that
// a sequence skips because they have no mark.
QString SkippedStudentsNote(int skipped);
// "Print reports in sequence: ", the names of list positions first and last as the combo box
// lists them, and the note of the skipped students when there are any.
QString SequenceQuestion(const vb::ComboBox *names, int first, int last, int skipped);
// "Print reports for n student", with "s" when n is above 1.
QString ReportCountText(int n);

} // namespace QZ07_98
