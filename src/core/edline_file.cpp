// The Edline upload file's lines and names, and the message that it is to be uploaded by hand.
#include "core/edline_file.h"

#include "core/class_tables.h"
#include "core/html_settings.h"
#include "core/save_errors.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/textfile.h"
#include "platform/vberror.h"

namespace QZ07_98 {

namespace {

// The format value goes through Tagged like every other value, so the header's second line is the
// format element holding this text.
const QString UploadFormat = QStringLiteral("es_rpt_01");

// Builds one element line where only the value is escaped and the tag name is written as given in
// both tags; for tag "id" and value "A<3" the line is "<id>A&lt;3</id>". The tag names passed here
// are all string literals.
QString Tagged(const char *tag, const QString &value)
{
    const QString name = QString::fromLatin1(tag);
    return u'<' + name + u'>' + EdlineMarkup(value) + QStringLiteral("</") + name + u'>';
}

} // namespace

QString EdlineMarkup(const QString &text)
{
    QString out;
    // The reservation covers the common case of text with nothing to escape; each escape makes the
    // output longer than the input.
    out.reserve(text.size());
    // Each input character is looked at once, so text that already holds "&amp;" is escaped again
    // to "&amp;amp;".
    for (const QChar c : text) {
        if (c == u'&')
            out += QStringLiteral("&amp;");
        else if (c == u'<')
            out += QStringLiteral("&lt;");
        else if (c == u'>')
            out += QStringLiteral("&gt;");
        else
            out += c;
    }
    return out;
}

// Walks back from the end while each character, upper-cased, is in the letter set, then keeps at
// most 8 characters from where that run starts. For "J. Bartholomew" the walk stops at the space
// before "B", so the result is "Bartholo".
QString EdlineTeacherPart(const QString &teacher)
{
    // Lower-case letters, accented ones included, match because each character is upper-cased
    // before the lookup.
    static const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZÀÂÇÈÉÊÎÔÖÙ");
    qsizetype start = teacher.size();
    while (start > 0 && letters.contains(teacher.at(start - 1).toUpper()))
        --start;
    return teacher.mid(start, 8);
}

// For teacher "Ms Lee", code "T1" and ClassCode "9A" the name is "edl_Lee_T19A.txt"; a teacher
// name ending in a digit gives "edl__T19A.txt".
QString EdlineQuickSyncName(const QString &code)
{
    return QStringLiteral("edl_") + EdlineTeacherPart(ClassTeacher) + u'_' + code + ClassCode +
           QStringLiteral(".txt");
}

QString EdlineDirectPath() { return vb::JoinPath(ClassFolderPath, QStringLiteral("Edl.txt")); }

void WriteEdlineHeader(vb::TextWriter &file)
{
    file.writeLine(QStringLiteral("<uploadfile>"));
    file.writeLine(Tagged("format", UploadFormat));
}

void WriteEdlineBlockStart(vb::TextWriter &file, const QString &lastName, const QString &id)
{
    file.writeLine(QStringLiteral("<report>"));
    file.writeLine(Tagged("folder", EdlineFolder));
    file.writeLine(Tagged("title", EdlineReportTitle));
    file.writeLine(Tagged("lastname", lastName));
    file.writeLine(Tagged("id", id));
    file.writeLine(Tagged("classid", EdlineClassId));
    file.writeLine(QStringLiteral("<contents>"));
}

void WriteEdlineContentLine(vb::TextWriter &file, const QString &line) { file.writeLine(EdlineMarkup(line)); }

void WriteEdlineBlockEnd(vb::TextWriter &file)
{
    file.writeLine(QStringLiteral("</contents>"));
    file.writeLine(QStringLiteral("</report>"));
}

bool WriteEdlineFile(const QString &path, vb::TextWriter *&open, const std::function<void()> &blocks,
                     bool closingLine)
{
    try {
        vb::TextWriter file(path);
        WriteEdlineHeader(file);
        // The pointer is set only after the header is written, so every block that writes through
        // it lands after the header.
        open = &file;
        blocks();
        // The pointer is cleared before `file` goes out of scope, so the window never holds a
        // pointer to a destroyed writer.
        open = nullptr;
        if (closingLine)
            file.writeLine(QString::fromLatin1(EdlineClosingLine));
        file.commit();
    } catch (const vb::VbError &e) {
        // The pointer is cleared on the error path too, because the writer is destroyed when the
        // try block is left. Only a run that reaches commit returns true.
        open = nullptr;
        ShowSaveError(QStringLiteral("An unexpected error (") + e.description() + QStringLiteral(" - Code: ") +
                          QString::number(e.number()) +
                          QStringLiteral(") occured. Edline reports cannot be completed."),
                      path, SaveLeft::ExportNotWritten, QStringLiteral("EDLINE ERROR"));
        return false;
    }
    return true;
}

QString EdlineHandUploadParagraph()
{
    return QStringLiteral("\n\nThe Edline file has been saved as:\n") + vb::ShownPath(EdlineDirectPath()) +
           QStringLiteral("\n\nTessolin does not upload files to Edline: upload this file to Edline by hand, "
                          "on Edline's own upload page.");
}

} // namespace QZ07_98
