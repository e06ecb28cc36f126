#include "platform/wholefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace wholeFile {

namespace {

const char tag[] = ".camguide-";
constexpr int randomLength = 6;  // QTemporaryFile's XXXXXX

renameWatcher watcher;

std::optional<QString> watched(const QString &from, const QString &to)
{
    return watcher ? watcher(from, to) : std::nullopt;
}

// A name's length as the file system counts it; UTF-8 is never shorter
// than the UTF-16 units Windows counts.
qsizetype nameBytes(const QString &name)
{
#ifdef Q_OS_WIN
    return name.toUtf8().size();
#else
    return QFile::encodeName(name).size();
#endif
}

// What the names on their way to path begin with, before the random part:
// the name is cut, a character at a time, until the whole fits.
QString besidePrefix(const QString &fileName)
{
    const QString start = QStringLiteral(".");
    const QString end = QLatin1String(tag);
    QString part = fileName;
    while (!part.isEmpty() && nameBytes(start + part + end) + randomLength > nameLimit)
        part.chop(part.size() > 1 && part.back().isLowSurrogate() ? 2 : 1);
    return start + part + end;
}

QString quoted(const QString &s)
{
    return QLatin1Char('"') + s + QLatin1Char('"');
}

bool fail(failure *why, bool opened, const QString &what)
{
    if (why)
        *why = failure{opened, what};
    return false;
}

// The written file's data on the disk before its name says it is there.
bool sync(QFile &file)
{
#ifdef Q_OS_UNIX
    return ::fsync(file.handle()) == 0 || errno == EINVAL;
#else
    Q_UNUSED(file);
    return true;
#endif
}

// Writes through `fill` into a new file beside path and renames it over
// path; `fill` returns false with its own reason when it cannot.
template <class Fill>
bool writeWith(const QString &path, failure *why, mode m, const QByteArray &start, Fill fill)
{
    if (!replaceable(path, start))
        return fail(why, true,
                    QStringLiteral("%1 is not a file the program made; it is left as it is")
                        .arg(quoted(path)));
    removeLeftovers(path);
    QTemporaryFile file(besideTemplate(path));
    if (!file.open())
        return fail(why, false,
                    QStringLiteral("cannot create a new file beside %1 (%2)")
                        .arg(quoted(path), file.errorString()));
    file.setPermissions(permissions(m));
    QString reason;
    if (!fill(file, &reason) || !file.flush() || !sync(file)) {
        if (reason.isEmpty())
            reason = file.errorString();
        return fail(why, true, QStringLiteral("cannot write %1 (%2)").arg(quoted(path), reason));
    }
    file.close();
    if (file.error() != QFileDevice::NoError)
        return fail(why, true,
                    QStringLiteral("cannot write %1 (%2)").arg(quoted(path), file.errorString()));
    if (!renameOver(file.fileName(), path, &reason))
        return fail(why, true,
                    QStringLiteral("cannot put %1 in place (%2)").arg(quoted(path), reason));
    // Renamed: nothing is left to remove.
    file.setAutoRemove(false);
    return true;
}

#ifndef Q_OS_WIN
// rename(2) that fails with EEXIST where anything stands at target.
bool renameExclusive(const QByteArray &source, const QByteArray &target)
{
#if defined(Q_OS_MACOS)
    if (::renamex_np(source.constData(), target.constData(), RENAME_EXCL) == 0)
        return true;
#elif defined(Q_OS_LINUX)
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE)
        == 0)
        return true;
#else
    errno = EINVAL;
#endif
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without the exclusive move: looked at just before.
    struct stat there;
    if (::lstat(target.constData(), &there) == 0) {
        errno = EEXIST;
        return false;
    }
    return std::rename(source.constData(), target.constData()) == 0;
}
#endif

bool move(const QString &from, const QString &to, QString *reason, bool replace)
{
    if (const std::optional<QString> refused = watched(from, to)) {
        *reason = *refused;
        return false;
    }
#ifdef Q_OS_WIN
    // Windows' rename() refuses a name that exists; this move replaces it
    // (a link there as a link) in one step, or refuses it too.
    DWORD flags = MOVEFILE_WRITE_THROUGH;
    if (replace)
        flags |= MOVEFILE_REPLACE_EXISTING;
    if (::MoveFileExW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(from).utf16()),
                      reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(to).utf16()),
                      flags))
        return true;
    *reason = QStringLiteral("system error %1").arg(::GetLastError());
    return false;
#else
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (replace ? std::rename(source.constData(), target.constData()) == 0
                : renameExclusive(source, target))
        return true;
    *reason = QString::fromLocal8Bit(std::strerror(errno));
    return false;
#endif
}

}  // namespace

bool renameOver(const QString &from, const QString &to, QString *reason)
{
    return move(from, to, reason, true);
}

bool renameNew(const QString &from, const QString &to, QString *reason)
{
    return move(from, to, reason, false);
}

void setRenameWatcher(renameWatcher w)
{
    watcher = std::move(w);
}

bool nameFits(const QString &path)
{
    return nameBytes(QFileInfo(path).fileName()) <= nameLimit;
}

// As a file made by the user's own tools; the launcher executable for
// everyone, as "chmod +x" makes it.
QFile::Permissions permissions(mode m)
{
    QFile::Permissions p = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser
                           | QFile::ReadGroup | QFile::ReadOther;
    if (m == mode::executable)
        p |= QFile::ExeOwner | QFile::ExeUser | QFile::ExeGroup | QFile::ExeOther;
    return p;
}

QString besideTemplate(const QString &path)
{
    const QFileInfo info(path);
    return info.path() + QLatin1Char('/') + besidePrefix(info.fileName())
           + QString(randomLength, QLatin1Char('X'));
}

bool replaceable(const QString &path, const QByteArray &start)
{
    const QFileInfo at(path);
    if (at.isSymLink() || !at.exists() || start.isEmpty())
        return true;
    // Only a regular file is opened: a pipe would wait for a writer.
    QFile file(path);
    return at.isFile() && file.open(QIODevice::ReadOnly) && file.read(start.size()) == start;
}

bool write(const QString &path, const QByteArray &bytes, failure *why, mode m,
           const QByteArray &start)
{
    return writeWith(path, why, m, start, [&bytes](QFile &file, QString *) {
        return file.write(bytes) == bytes.size();
    });
}

bool copy(const QString &from, const QString &to, failure *why, const QByteArray &start)
{
    // A pipe or a device would block or never end.
    QFile source(from);
    if (!QFileInfo(from).isFile() || !source.open(QIODevice::ReadOnly))
        return fail(why, false, QStringLiteral("cannot read %1").arg(quoted(from)));
    return writeWith(to, why, mode::plain, start, [&source, &from](QFile &file, QString *reason) {
        char piece[64 * 1024];
        for (;;) {
            const qint64 n = source.read(piece, sizeof piece);
            if (n == 0)
                return true;
            if (n < 0) {
                *reason = QStringLiteral("cannot read %1").arg(quoted(from));
                return false;
            }
            if (file.write(piece, n) != n)
                return false;
        }
    });
}

void removeLeftovers(const QString &path)
{
    const QFileInfo info(path);
    const QString prefix = besidePrefix(info.fileName());
    const QFileInfoList entries = QDir(info.path())
                                      .entryInfoList(QDir::Files | QDir::Dirs | QDir::Hidden
                                                     | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        if (!entry.fileName().startsWith(prefix)
            || entry.fileName().size() != prefix.size() + randomLength)
            continue;
        // A link goes as a link: what it points at is not ours.
        if (entry.isDir() && !entry.isSymLink())
            QDir(entry.filePath()).removeRecursively();
        else
            QFile::remove(entry.filePath());
    }
}

}  // namespace wholeFile
