#include "platform/paths.h"

#include "platform/disk_files.h"
#include "platform/vberror.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QMutex>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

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

namespace {

// A folder's names by their case-folded form. Where several differ only in case, the one spelt
// as asked wins, else the first in the order of their bytes, so that the same file is found
// whatever order the drive lists them in (and never the one that happens to read). A class folder
// can hold a thousand files and a load asks after a dozen missing ones, so a listing is kept
// while the folder is unchanged. A folder's time of change has a coarse tick (two seconds on a
// FAT memory stick): a listing taken within that tick of the change may miss a change made in the
// same tick, so such a listing is taken again at each use. Where a file system does not mark its
// folders changed at all, a listing serves for a few seconds only.
struct FolderListing {
    QDateTime changed;
    QDateTime taken;
    QHash<QString, QStringList> names; // each list in the order of the names' bytes
};

constexpr qint64 ChangeTickMs = 3000;
constexpr qint64 ListingLifeMs = 10000;

QString Spelling(const QStringList &spellings, const QString &name)
{
    if (spellings.isEmpty())
        return QString();
    return spellings.contains(name) ? name : spellings.first();
}

QString FindNameIgnoringCase(const QString &folder, const QString &name)
{
    static QMutex lock;
    static QHash<QString, FolderListing> listings;
    const QMutexLocker hold(&lock);
    const QDateTime changed = QFileInfo(folder).lastModified();
    const QString key = name.toCaseFolded();
    auto found = listings.find(folder);
    if (found != listings.end() && found->changed == changed && changed.isValid()
        && found->changed.msecsTo(found->taken) > ChangeTickMs
        && found->taken.msecsTo(QDateTime::currentDateTimeUtc()) < ListingLifeMs)
        return Spelling(found->names.value(key), name);
    FolderListing listing;
    listing.changed = changed;
    listing.taken = QDateTime::currentDateTimeUtc();
    QStringList entries = QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    std::sort(entries.begin(), entries.end(),
              [](const QString &a, const QString &b) { return QFile::encodeName(a) < QFile::encodeName(b); });
    listing.names.reserve(entries.size());
    for (const QString &e : entries)
        listing.names[e.toCaseFolded()].append(e);
    if (listings.size() > 64)
        listings.clear();
    const QString result = Spelling(listing.names.value(key), name);
    listings.insert(folder, std::move(listing));
    return result;
}

} // namespace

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
            const QString folder = current.isEmpty() ? QStringLiteral(".") : current;
            const QString name = FindNameIgnoringCase(QFileInfo(folder).absoluteFilePath(), part);
            if (name.isEmpty())
                return p;
            candidate = current.isEmpty() ? name : JoinPath(current, name);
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

namespace {

// The source's bytes, after the checks that FileCopy makes.
QByteArray CopySourceBytes(const QString &from, const QString &destination)
{
    const QFileInfo fromInfo(from);
    if (!fromInfo.isFile())
        Raise(errFileNotFound);
    const QFileInfo toInfo(destination);
    if (!QFileInfo(toInfo.absolutePath()).isDir())
        Raise(errPathNotFound);
    if (toInfo.isDir() || fromInfo.canonicalFilePath() == toInfo.canonicalFilePath())
        Raise(errPathFileAccess);
    // The whole source is read first: a copy never reads a device or FIFO, nor without end.
    return ReadWholeFile(from);
}

} // namespace

void FileCopy(const QString &source, const QString &destination)
{
    const QByteArray bytes = CopySourceBytes(ResolveExistingPath(source), destination);
    ReplacementFile out(destination);
    out.write(bytes);
    out.commit();
}

} // namespace vb
