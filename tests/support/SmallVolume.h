#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>

#include <sys/statvfs.h>

namespace VtlTest {

// A volume of its own, as small as asked, mounted on a temporary folder for the life of the
// object (a tmpfs: it needs the right to mount, as the test machines' root has); fill() then
// leaves it only a little room, as a disk that runs full. Header-only.
class SmallVolume
{
public:
    explicit SmallVolume(int kibibytes)
    {
        m_mounted = m_folder.isValid()
            && QProcess::execute(QStringLiteral("mount"),
                                 {QStringLiteral("-t"), QStringLiteral("tmpfs"),
                                  QStringLiteral("-o"), QStringLiteral("size=%1k").arg(kibibytes),
                                  QStringLiteral("tmpfs"), m_folder.path()})
                == 0;
    }
    // Detached at once even while a window onto one of its files is still open (lazily: the
    // volume goes with the last one), so that the folder can be removed.
    ~SmallVolume()
    {
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), m_folder.path()});
    }
    SmallVolume(const SmallVolume&) = delete;
    SmallVolume& operator=(const SmallVolume&) = delete;

    bool isMounted() const { return m_mounted; }
    QString filePath(const QString& name) const { return QDir(m_folder.path()).filePath(name); }

    // Bytes the volume still takes.
    qint64 freeBytes() const
    {
        struct statvfs stats
        {
        };
        if (statvfs(QFile::encodeName(m_folder.path()).constData(), &stats) != 0)
            return -1;
        return qint64(stats.f_bavail) * qint64(stats.f_frsize);
    }

    // Fills the volume with a file of its own until no more than leftBytes are free.
    bool fill(qint64 leftBytes)
    {
        const qint64 free = freeBytes();
        if (free < 0)
            return false;
        QFile filler(filePath(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Append))
            return false;
        const QByteArray chunk(4096, 'f');
        for (qint64 left = free - leftBytes; left > 0; left -= chunk.size()) {
            if (filler.write(chunk.constData(), qMin<qint64>(left, chunk.size())) <= 0)
                break;
        }
        filler.close();
        return freeBytes() <= leftBytes;
    }

private:
    QTemporaryDir m_folder;
    bool m_mounted = false;
};

} // namespace VtlTest
