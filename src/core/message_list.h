#pragma once
// The list of a message box that a file fills: the students an import names that the class does
// not know, the marks it could not take. Only the first lines are kept and the rest are counted,
// so that a file of millions of records never builds a box larger than the screen.
#include "platform/foreign_text.h"

#include <QString>
#include <QStringList>

namespace QZ07_98 {

class MessageList {
public:
    // The lines a box shows before "… and N more".
    static constexpr int ShownLines = 20;

    void add(const QString &line);
    bool isEmpty() const { return m_count == 0; }
    qint64 count() const { return m_count; }
    // The kept lines, each followed by a line feed, then "  … and N more" on a line of its own
    // when lines were left out.
    QString lines() const;
    // The kept lines joined by the separator, then "… and N more" after one more separator.
    QString joined(const QString &separator) const;

private:
    QStringList m_lines;
    qint64 m_count = 0;
};

// The paragraphs of a summary on the letters of a file from another program that the data files
// cannot hold: the lines read with their nearest letters, each with the words it changed, and
// the lines skipped for a character without one; paragraphs separated by an empty line, "" when
// the file held no such letter.
QString ForeignLettersText(const vb::ForeignLetters &letters);
// Only its paragraph on the lines skipped, for a reader that takes such a file not at all.
QString ForeignSkippedLinesText(const vb::ForeignLetters &letters);
// The same after two line feeds, to end a box's text; "" when the file held no such letter.
QString ForeignLettersParagraph(const vb::ForeignLetters &letters);
// The "LETTERS CHANGED" box on a file read by a reader without a summary of its own (a comment
// bank, comments imported into a set, spelling corrections); nothing when the file held no such
// letter.
void ReportForeignLetters(const QString &shownPath, const vb::ForeignLetters &letters);

} // namespace QZ07_98
