#pragma once
// The comment bank printed as a numbered reference list: the numbers a teacher may type into the
// comment editor, each with its type, level and text in symbol form.
#include <QString>

namespace QZ07_98 {

// Prints rows 1 to BankCount of the bank held in memory on vb::Printer() as one job: a heading
// with the symbols' legend on every page (name at its top right), the note about choosing comments
// by number at the foot of every page, the program's page footer on the last page only. The
// caller has asked which printer already.
void PrintCommentBank(const QString &name);

} // namespace QZ07_98
