// The capped list of a message box.
#include "core/message_list.h"

namespace QZ07_98 {

namespace {

QString MoreText(qint64 count) { return QStringLiteral("\u2026 and ") + QString::number(count) + QStringLiteral(" more"); }

} // namespace

void MessageList::add(const QString &line)
{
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
    QStringList shown = m_lines;
    if (m_count > m_lines.size())
        shown.append(MoreText(m_count - m_lines.size()));
    return shown.join(separator);
}

} // namespace QZ07_98
