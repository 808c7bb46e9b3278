// The capped list of a message box.
#include "core/message_list.h"

#include "platform/msgbox.h"

#include <QRegularExpression>

namespace QZ07_98 {

namespace {

// A shown text of at most 50 characters.
QString ShortLineText(const QString &text)
{
    // Text is trimmed before it is measured. A 60-character text gives its first 50 characters
    // plus "...".
    const QString trimmed = text.trimmed();
    return trimmed.size() > 50 ? trimmed.left(50) + QStringLiteral("...") : trimmed;
}

// "Łukasz as Lukasz" for each word a line changed; the whole line when its words cannot be
// paired.
QString ChangedWordsText(const vb::ForeignLine &line)
{
    // Built once and reused. Runs of tabs, commas, semicolons, blanks and quotes split the words,
    // and SkipEmptyParts drops the empty pieces at either end.
    static const QRegularExpression separators(QStringLiteral("[\\t,; \"]+"));
    const QStringList from = line.fileText.split(separators, Qt::SkipEmptyParts);
    const QStringList to = line.readText.split(separators, Qt::SkipEmptyParts);
    // When the word counts differ, words cannot be paired by position, so the two whole lines are
    // shown.
    if (from.size() != to.size())
        return ShortLineText(line.fileText) + QStringLiteral(" as ") + ShortLineText(line.readText);
    QStringList pairs;
    // Only the words that differ are listed. A line whose words all match gives an empty text.
    for (qsizetype i = 0; i < from.size(); ++i)
        if (from.at(i) != to.at(i))
            pairs << ShortLineText(from.at(i)) + QStringLiteral(" as ") + ShortLineText(to.at(i));
    return pairs.join(QStringLiteral(", "));
}

QString MoreText(qint64 count) { return QStringLiteral("\u2026 and ") + QString::number(count) + QStringLiteral(" more"); }

} // namespace

void MessageList::add(const QString &line)
{
    // The count grows on every call while the kept lines stop at ShownLines. For example, 25 calls
    // keep 20 lines and report "… and 5 more".
    if (m_lines.size() < ShownLines)
        m_lines.append(line);
    ++m_count;
}

QString MessageList::lines() const
{
    QString text;
    for (const QString &line : m_lines)
        text += line + u'\n';
    if (m_count > m_lines.size())
        text += QStringLiteral("  ") + MoreText(m_count - m_lines.size()) + u'\n';
    return text;
}

QString MessageList::joined(const QString &separator) const
{
    // A copy is taken, so adding the "more" line leaves m_lines unchanged.
    QStringList shown = m_lines;
    if (m_count > m_lines.size())
        shown.append(MoreText(m_count - m_lines.size()));
    return shown.join(separator);
}

QString ForeignSkippedLinesText(const vb::ForeignLetters &letters)
{
    // No skipped lines gives an empty text, which ForeignLettersText tests before adding this
    // paragraph.
    if (letters.skipped.isEmpty())
        return QString();
    MessageList list;
    for (const vb::ForeignLine &line : letters.skipped)
        list.add(QStringLiteral("  -> line ") + QString::number(line.number) + QStringLiteral(": ") +
                 ShortLineText(line.fileText));
    // The singular or plural wording follows the full count, which includes lines that were not
    // kept.
    const bool one = list.count() == 1;
    return QString::number(list.count()) +
           (one ? QStringLiteral(" line held a character that the program's files cannot hold and that has no "
                                 "nearest letter (such as a Greek or Cyrillic letter); it was skipped:")
                : QStringLiteral(" lines held a character that the program's files cannot hold and that has no "
                                 "nearest letter (such as a Greek or Cyrillic letter); they were skipped:")) +
           u'\n' + list.joined(QStringLiteral("\n"));
}

QString ForeignLettersText(const vb::ForeignLetters &letters)
{
    QStringList paragraphs;
    // No changed lines means no paragraph for them, so the result may hold only the skipped lines.
    if (!letters.changed.isEmpty()) {
        MessageList list;
        for (const vb::ForeignLine &line : letters.changed)
            list.add(QStringLiteral("  -> line ") + QString::number(line.number) + QStringLiteral(": ") +
                     ChangedWordsText(line));
        const bool one = list.count() == 1;
        paragraphs << QString::number(list.count()) +
                          (one ? QStringLiteral(" line held letters that the program's files cannot hold and was read "
                                                "with the nearest letters:")
                               : QStringLiteral(" lines held letters that the program's files cannot hold and were "
                                                "read with the nearest letters:")) +
                          u'\n' + list.joined(QStringLiteral("\n"));
    }
    const QString skipped = ForeignSkippedLinesText(letters);
    if (!skipped.isEmpty())
        paragraphs << skipped;
    // With neither kind of line there are no paragraphs, and the joined text is empty.
    return paragraphs.join(QStringLiteral("\n\n"));
}

QString ForeignLettersParagraph(const vb::ForeignLetters &letters)
{
    const QString text = ForeignLettersText(letters);
    // The two line feeds are added only when there is text, so a clean file adds nothing to the
    // box.
    return text.isEmpty() ? text : QStringLiteral("\n\n") + text;
}

void ReportForeignLetters(const QString &shownPath, const vb::ForeignLetters &letters)
{
    const QString text = ForeignLettersText(letters);
    // A file with no such letter shows no box at all.
    if (text.isEmpty())
        return;
    vb::MsgBox(QStringLiteral("The file") + QStringLiteral("\n\n") + shownPath + QStringLiteral("\n\n") +
                   QStringLiteral("held letters that the program's files cannot hold.") + QStringLiteral("\n\n") + text,
               vb::vbInformation, QStringLiteral("LETTERS CHANGED"));
}

} // namespace QZ07_98
