/*
 * Defines the shared scratch values, each starting at zero or empty, and the product and program
 * names; the title-line, version and stamp texts start empty.
 */
#include "core/shared_values.h"

namespace QZ07_98 {

int16_t ReplyCode = 0;
int16_t MsgAnswer = 0;
QString MessageText;
QString WorkText;
QString InputLine;
QString CommentWorkText;
int16_t WorkIndex = 0;
int16_t LoopIndex = 0;
float ShellTaskId = 0;

QString ProductName = QStringLiteral("Tessolin");
QString ProgramTitle = QStringLiteral("Tessolin 2007");
QString FileTitleLine;
QString VersionText;
QString UpdatedStamp;

} // namespace QZ07_98
