/*
 * Translates window offsets into offsets of the shared file and records live windows and mapped
 * buffers in one process-wide registry. A map request is checked against the window size, shifted
 * by the window's start and passed to the shared file; a buffer that comes back is registered
 * under the file name and its address. Unmapping takes the record out first and passes the address
 * on only if there was one. Plain reads and writes leave the registry alone.
 */
#include "CedSubFileDataStorage.h"

#include "ArchiveLogging.h"

#include <QtCore/QFileInfo>
#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>

#include <map>
#include <utility>

namespace Vtl15 {

const char* const CedSubFileDataStorage::kWholeFileName = "loney";

namespace {

// Registry of live windows and buffers: (text, address) -> label. Windows are keyed by
// "<name> from <file>", buffers by the file name; the label carries a running number.
using RegistryKey = std::pair<QString, const void*>;

struct Registry
{
    QMutex mutex;
    std::map<RegistryKey, QString> records;
    quint64 counter = 0;
};

// Never destroyed: windows held by other static objects unregister themselves at exit, after
// the destructors of function statics have run.
Registry& registry()
{
    // Initialising a function static is thread-safe, so a first use from several threads at once
    // still creates one registry.
    static Registry* const instance = new Registry;
    return *instance;
}

void registerRecord(const QString& text, const void* address, const QString& labelPattern,
                    const QString& name)
{
    Registry& maps = registry();
    QMutexLocker lock(&maps.mutex);
    // Removals do not lower the counter, so two records that reuse one address still carry
    // different numbers.
    ++maps.counter;
    // The first arg fills %1 and the second %2: counter 7 and name "loney" turn "(%1)%2" into
    // "(7)loney".
    maps.records[RegistryKey(text, address)] = labelPattern.arg(maps.counter).arg(name);
}

// Removes a record; false when there was none.
bool unregisterRecord(const QString& text, const void* address)
{
    Registry& maps = registry();
    QMutexLocker lock(&maps.mutex);
    return maps.records.erase(RegistryKey(text, address)) == 1;
}

QString windowKeyText(const QString& name, const QString& fileName)
{
    return name + QLatin1String(" from ") + fileName;
}

} // namespace

// A null file is accepted: it is registered with an empty file name, and the map, read and write
// calls then fail. The file name is read through m_file because the parameter has already been
// moved from.
CedSubFileDataStorage::CedSubFileDataStorage(QSharedPointer<CedSharedFile> file, quint64 start,
                                             quint64 size, const QString& name)
    : m_file(std::move(file))
    , m_start(start)
    , m_size(size)
    , m_name(name)
    , m_fileName(m_file ? m_file->fileName() : QString())
{
    registerSelf();
}

CedSubFileDataStorage::CedSubFileDataStorage(const QString& path)
    : m_file(QSharedPointer<CedSharedFile>::create(path))
    , m_name(QLatin1String(kWholeFileName))
    , m_fileName(path)
{
    bool opened = m_file->open(QIODevice::ReadWrite);
    if (!opened && QFileInfo::exists(path))
        opened = m_file->open(QIODevice::ReadOnly);
    // Taken once, so later growth of the file shows only after setSize. Clamping at 0 keeps a
    // negative size from becoming a huge unsigned one.
    if (opened)
        m_size = quint64(qMax<qint64>(0, m_file->size()));
    else
        qWarning() << "Unable to open file" << path;
    registerSelf();
}

CedSubFileDataStorage::~CedSubFileDataStorage()
{
    if (!unregisterRecord(windowKeyText(m_name, m_fileName), this))
        qWarning() << "check failed:"
                   << "s_maps.contains(id)" << m_name;
}

void CedSubFileDataStorage::registerSelf()
{
    registerRecord(windowKeyText(m_name, m_fileName), this, QStringLiteral("(%1)%2"), m_name);
}

// Subtracts instead of adding offset and size, a sum that could wrap around. With a window of 100,
// offset 90 and size 20 fail because 20 exceeds 10; offset 100 with size 0 passes. The size is
// loaded once, so both comparisons agree while another thread calls setSize.
bool CedSubFileDataStorage::rangeInWindow(quint64 offset, quint64 size) const
{
    const quint64 windowSize = m_size.load();
    return offset <= windowSize && size <= windowSize - offset;
}

quint64 CedSubFileDataStorage::size() const
{
    return m_size.load();
}

const uchar* CedSubFileDataStorage::mapRead(quint64 offset, quint64 size)
{
    if (!m_file || !rangeInWindow(offset, size)) {
        qCDebug(lcArchive).noquote() << QStringLiteral("out of bounds of file %1+%2 > %3")
                                            .arg(offset)
                                            .arg(size)
                                            .arg(m_size.load());
        return nullptr;
    }
    const uchar* data = m_file->mapRead(m_start + offset, size);
    if (data)
        registerRecord(m_fileName, data, QStringLiteral("R(%1)%2"), m_name);
    return data;
}

Status CedSubFileDataStorage::unmapRead(const uchar* data)
{
    // The record goes before the buffer is freed. In the other order another thread could be given
    // the same address and register it in between, and this call would erase the new record.
    if (!data || !m_file || !unregisterRecord(m_fileName, data)) {
        qWarning() << "check failed:"
                   << "s_maps.contains(id)" << m_name;
        return Status_IOError;
    }
    return m_file->unmapRead(data) ? Status_Ok : Status_IOError;
}

Status CedSubFileDataStorage::read(quint64 offset, uchar* data, quint64 size)
{
    if (!m_file || !rangeInWindow(offset, size)) {
        qCDebug(lcArchive).noquote() << QStringLiteral("out of bounds of file %1+%2 > %3")
                                            .arg(offset)
                                            .arg(size)
                                            .arg(m_size.load());
        return Status_ReadError;
    }
    return m_file->readRange(m_start + offset, size, data) ? Status_Ok : Status_ReadError;
}

uchar* CedSubFileDataStorage::mapWrite(quint64 offset, quint64 size)
{
    if (!m_file || !rangeInWindow(offset, size)) {
        qCDebug(lcArchive).noquote() << QStringLiteral("out of bounds of file (%1) %2+%3 > %4")
                                            .arg(m_name)
                                            .arg(offset)
                                            .arg(size)
                                            .arg(m_size.load());
        return nullptr;
    }
    uchar* data = m_file->mapWrite(m_start + offset, size);
    if (data)
        registerRecord(m_fileName, data, QStringLiteral("W(%1)%2"), m_name);
    return data;
}

Status CedSubFileDataStorage::unmapWrite(uchar* data)
{
    // The record is gone even when the write back fails, so a second call for the same buffer
    // returns Status_RemoveError.
    if (!data || !m_file || !unregisterRecord(m_fileName, data))
        return Status_RemoveError;
    return m_file->unmapWrite(data) ? Status_Ok : Status_IOError;
}

Status CedSubFileDataStorage::write(quint64 offset, const uchar* data, quint64 size)
{
    if (!m_file || !rangeInWindow(offset, size))
        return Status_OperationError;
    return m_file->writeAt(qint64(m_start + offset), reinterpret_cast<const char*>(data),
                           qint64(size))
        ? Status_Ok
        : Status_IOError;
}

// Moves only the limit that later range checks use; the file and buffers already mapped stay as
// they are.
void CedSubFileDataStorage::setSize(quint64 size)
{
    m_size.store(size);
}

QString CedSubFileDataStorage::name() const
{
    return m_name;
}

quint64 CedSubFileDataStorage::start() const
{
    return m_start;
}

bool CedSubFileDataStorage::isOpen() const
{
    return m_file && m_file->isOpen();
}

const QSharedPointer<CedSharedFile>& CedSubFileDataStorage::sharedFile() const
{
    return m_file;
}

void CedSubFileDataStorage::dumpMaps(const QString& title)
{
    Registry& maps = registry();
    // Held through the whole walk and not recursive, so a message handler must not create or
    // release windows or buffers meanwhile.
    QMutexLocker lock(&maps.mutex);
    if (!lcArchive().isDebugEnabled())
        return;
    qCDebug(lcArchive).noquote() << title;
    for (const auto& record : maps.records)
        qCDebug(lcArchive).noquote() << record.second << record.first.first;
}

// Windows and buffers count alike: one window with two mapped buffers gives 3.
int CedSubFileDataStorage::registeredCount()
{
    Registry& maps = registry();
    QMutexLocker lock(&maps.mutex);
    return int(maps.records.size());
}

} // namespace Vtl15
