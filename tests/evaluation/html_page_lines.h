#pragma once
// Reading the web pages the windows write, for the tests of those pages: the page's lines, and
// a stretch of them.
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <unistd.h>

// The lines of a page (Windows-1252, CR LF), without the empty piece after the last line end.
inline QStringList pageLines(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The lines of the page from the first equal to `from` to the first after it that starts with
// `to`, both included.
inline QStringList section(const QStringList &lines, const QString &from, const QString &to)
{
    const int a = int(lines.indexOf(from));
    if (a < 0)
        return {};
    for (int b = a + 1; b < lines.size(); ++b)
        if (lines[b].startsWith(to))
            return lines.mid(a, b - a + 1);
    return lines.mid(a);
}

// A page name that cannot be written, beside the old page `old` that must survive it: the
// folder of the old page loses its write rights or, as root (who writes anyway), the name is a
// link to the old page. UnlockPageFolder gives the rights back.
inline QString UnwritablePageName(const QString &old)
{
    const QString folder = QFileInfo(old).path();
    if (getuid() == 0) {
        const QString link = folder + QStringLiteral("/Linked.htm");
        QFile::link(old, link);
        return link;
    }
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    return old;
}
inline void UnlockPageFolder(const QString &old)
{
    QFile::setPermissions(QFileInfo(old).path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}
