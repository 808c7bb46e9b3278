#pragma once
// The list of a message box that a file fills: the students an import names that the class does
// not know, the marks it could not take. Only the first lines are kept and the rest are counted,
// so that a file of millions of records never builds a box larger than the screen.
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

} // namespace QZ07_98
