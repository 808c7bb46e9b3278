#include "platform/paths.h"

#include "platform/disk_files.h"
#include "platform/vberror.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace vb {

QString NormalPath(const QString &path)
{
    QString p = path;
    p.replace(u'\\', u'/');
    return p;
}

QString ShownPath(const QString &path)
{
    return QDir::toNativeSeparators(NormalPath(path));
}

QString JoinPath(const QString &folder, const QString &name)
{
    QString f = NormalPath(folder);
    QString n = NormalPath(name);
    while (f.size() > 1 && f.endsWith(u'/'))
        f.chop(1);
    while (n.startsWith(u'/'))
        n.remove(0, 1);
    if (f.isEmpty())
        return n;
    if (n.isEmpty())
        return f;
    return f.endsWith(u'/') ? f + n : f + u'/' + n;
}

QString ResolveExistingPath(const QString &path)
{
    const QString p = NormalPath(path);
    if (p.isEmpty() || QFileInfo::exists(p))
        return p;
    // Walk the path and match each missing part without regard to case.
    const QStringList parts = p.split(u'/');
    QString current = p.startsWith(u'/') ? QStringLiteral("/") : QString();
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString &part = parts[i];
        if (part.isEmpty())
            continue;
        QString candidate = current.isEmpty() ? part : JoinPath(current, part);
        if (!QFileInfo::exists(candidate)) {
            QDir dir(current.isEmpty() ? QStringLiteral(".") : current);
            const QStringList entries =
                dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
            bool matched = false;
            for (const QString &e : entries) {
                if (e.compare(part, Qt::CaseInsensitive) == 0) {
                    candidate = current.isEmpty() ? e : JoinPath(current, e);
                    matched = true;
                    break;
                }
            }
            if (!matched)
                return p;
        }
        current = candidate;
    }
    return current;
}

bool FileExists(const QString &path)
{
    QFileInfo info(ResolveExistingPath(path));
    return info.exists() && info.isFile();
}

bool FolderExists(const QString &path)
{
    QFileInfo info(ResolveExistingPath(path));
    return info.exists() && info.isDir();
}

bool IsSafeNamePart(const QString &part)
{
    if (part.trimmed().isEmpty() || part.contains(QStringLiteral("..")))
        return false;
    for (QChar c : part) {
        if (c == u'/' || c == u'\\' || c == u':' || c.unicode() < 32 || c.unicode() == 127)
            return false;
    }
    return true;
}

QString CleanNamePart(const QString &part)
{
    QString out;
    out.reserve(part.size());
    for (QChar c : part) {
        if (c == u'/' || c == u'\\' || c == u':' || c.unicode() < 32 || c.unicode() == 127)
            out += u'_';
        else
            out += c;
    }
    while (out.contains(QStringLiteral("..")))
        out.replace(QStringLiteral(".."), QStringLiteral("_"));
    return out;
}

QString ProgramFolder()
{
    const QString home = qEnvironmentVariable("TESSOLIN_HOME");
    if (!home.isEmpty())
        return home;
    if (QCoreApplication::instance()) {
        const QString exeDir = QCoreApplication::applicationDirPath();
        QFileInfo info(exeDir);
        if (info.isDir() && info.isWritable())
            return exeDir;
    }
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(data);
    return data;
}

void RestrictToOwner(const QString &path)
{
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void FileCopy(const QString &source, const QString &destination)
{
    const QString from = ResolveExistingPath(source);
    const QFileInfo fromInfo(from);
    if (!fromInfo.isFile())
        Raise(errFileNotFound);
    const QFileInfo toInfo(destination);
    if (!QFileInfo(toInfo.absolutePath()).isDir())
        Raise(errPathNotFound);
    if (toInfo.isDir() || fromInfo.canonicalFilePath() == toInfo.canonicalFilePath())
        Raise(errPathFileAccess);
    // The whole source is read first: a copy never reads a device or FIFO, nor without end.
    const QByteArray bytes = ReadWholeFile(from);
    ReplacementFile out(destination);
    out.write(bytes);
    out.commit();
}

} // namespace vb
