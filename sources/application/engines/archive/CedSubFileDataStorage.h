#pragma once

#include "CedSharedFile.h"
#include "IedDataStorage.h"

#include <QtCore/QSharedPointer>
#include <QtCore/QString>

#include <atomic>

namespace Vtl15 {

// A byte window [start, start + size) over a shared file: one archive entry, or a whole file.
// Usable from any thread; each live window and each live buffer is listed in a process-wide
// registry (lock order: registry, then file).
class CedSubFileDataStorage final : public IedDataStorage
{
public:
    // Window over part of a shared file (an archive entry).
    CedSubFileDataStorage(QSharedPointer<CedSharedFile> file, quint64 start, quint64 size,
                          const QString& name);
    // Window over a whole file, named "loney": opened for reading and writing (created when
    // missing), or for reading only when the file exists but cannot be written. A file that cannot
    // be opened gives a window of size 0 that hands out no buffer (isOpen() is false).
    explicit CedSubFileDataStorage(const QString& path);
    ~CedSubFileDataStorage() override;

    CedSubFileDataStorage(const CedSubFileDataStorage&) = delete;
    CedSubFileDataStorage& operator=(const CedSubFileDataStorage&) = delete;

    quint64 size() const override;
    const uchar* mapRead(quint64 offset, quint64 size) override;
    Status unmapRead(const uchar* data) override;
    Status read(quint64 offset, uchar* data, quint64 size) override;
    uchar* mapWrite(quint64 offset, quint64 size) override;
    Status unmapWrite(uchar* data) override;
    // Straight into the file, without a buffer.
    Status write(quint64 offset, const uchar* data, quint64 size) override;

    // Used by the archiver when the entry under this window is resized.
    void setSize(quint64 size);

    QString name() const;
    quint64 start() const;
    bool isOpen() const;
    const QSharedPointer<CedSharedFile>& sharedFile() const;

    // Walks the registry of live windows and buffers and writes it to the archive category's
    // debug output under the title.
    static void dumpMaps(const QString& title);
    // Number of live windows and buffers in the registry (for checks of correct release).
    static int registeredCount();

    // Name of a window over a whole file.
    static const char* const kWholeFileName;

private:
    bool rangeInWindow(quint64 offset, quint64 size) const;
    void registerSelf();

    QSharedPointer<CedSharedFile> m_file;
    quint64 m_start = 0;
    std::atomic<quint64> m_size{0};
    QString m_name;
    QString m_fileName;
};

} // namespace Vtl15
