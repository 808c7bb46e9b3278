/*
 * Builds the text that the mark file and the files beside it share: padded numbers for number
 * lines, location lines, the frame at the top of each file and two critical boxes. The location
 * lines read the globals ClassFolderName, ClassFileName and MarkFileName at call time, so they
 * name whatever class and mark set are loaded then. SectionFileName depends on SectionFilePrefix,
 * which NameAndEmptyMarkSet sets, so it must run after the mark set's names are built.
 */
#include "core/markset_file_lines.h"

#include "core/entry_sections.h"

#include "core/class_tables.h"
#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "core/save_errors.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/runtime.h"
#include "platform/textfile.h"
#include "platform/vberror.h"

namespace QZ07_98 {

QString PaddedNumber(float value)
{
    // A negative value gets no leading blank because its minus sign takes that place: 12 gives "
    // 12 " and -1 gives "-1 ".
    return (value < 0 ? QString() : QStringLiteral(" ")) + vb::NumberText(value) +
           QStringLiteral(" ");
}

QString PaddedNumber(int value)
{
    return (value < 0 ? QString() : QStringLiteral(" ")) + QString::number(value) +
           QStringLiteral(" ");
}

QString ClassLocationLine()
{
    return QStringLiteral("Folder: ") + ClassFolderName + QStringLiteral("    Class File: ") +
           ClassFileName;
}

QString MarkFileLocationLine()
{
    return ClassLocationLine() + QStringLiteral("   Mark File: ") + MarkFileName;
}

// The entry number is appended without padding, so prefix "FC." and entry 7 give "FC.7".
QString SectionFileName(int entry) { return SectionFilePrefix + QString::number(entry); }

void WriteFileFrame(vb::TextWriter &out, const QString &belongsLine, const QString &location)
{
    // The five lines go out in this fixed order, ahead of whatever the caller writes next.
    out.writeLine(FileTitleLine);
    out.writeLine(QStringLiteral("[") + VersionText + QStringLiteral("]"));
    out.writeBlankItemLine();
    out.writeLine(belongsLine);
    out.writeLine(location);
}


void ShowWrongLocation(const QString &fileName, const QString &location)
{
    const QString lf = QStringLiteral("\n");
    // The box shows the location the caller passes in, set between blank lines.
    vb::MsgBox(QStringLiteral("Sorry! Can't load the Data File [") + fileName + u']' + lf + lf +
                   QStringLiteral("It should be located in...") + lf + location + lf + lf +
                   QStringLiteral("This does not match the current path."),
               vb::vbCritical, QStringLiteral("RAW DATA LOAD ERROR"));
}

void ShowSectionSaveError(const QString &fileName, const vb::VbError &error)
{
    const QString lf = QStringLiteral("\n");
    // The box shows the full path inside ClassFolderPath, not just the file name.
    const QString path = vb::JoinPath(ClassFolderPath, fileName);
    // The answer is narrowed to int16_t and kept in ReplyCode for the caller. The box title is the
    // upper-cased section prefix followed by " ERROR: " and the error text.
    ReplyCode = int16_t(ShowSaveError(QStringLiteral("Can't Save: ") + vb::ShownPath(path) + lf + lf +
                                          QStringLiteral("The error code is: ") + error.description(),
                                      path, SaveLeft::FileUnchanged,
                                      vb::UCase(SectionFilePrefix) + QStringLiteral(" ERROR: ") + error.description()));
}

} // namespace QZ07_98
