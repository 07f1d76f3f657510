#pragma once

#include "IedDataStorage.h"
#include "Vtl15IeaArchiver.h"

#include <QtCore/QByteArray>
#include <QtCore/QMap>
#include <QtCore/QSet>
#include <QtCore/QSharedPointer>
#include <QtCore/QStringList>

#include <cstring>
#include <memory>

// Test-only window over an in-memory entry; counts its live read buffers in its archive.
class FakeStorage final : public Vtl15::IedDataStorage
{
public:
    FakeStorage(const QByteArray& bytes, int* liveBuffers)
        : m_bytes(bytes)
        , m_liveBuffers(liveBuffers)
    {
    }

    quint64 size() const override { return quint64(m_bytes.size()); }

    const uchar* mapRead(quint64 offset, quint64 size) override
    {
        if (offset > quint64(m_bytes.size()) || size > quint64(m_bytes.size()) - offset)
            return nullptr;
        uchar* copy = new uchar[size ? size : 1];
        std::memcpy(copy, m_bytes.constData() + offset, size);
        m_buffers.insert(copy);
        ++*m_liveBuffers;
        return copy;
    }

    Vtl15::Status unmapRead(const uchar* data) override
    {
        uchar* buffer = const_cast<uchar*>(data);
        if (!m_buffers.remove(buffer))
            return Vtl15::Status_IOError;
        delete[] buffer;
        --*m_liveBuffers;
        return Vtl15::Status_Ok;
    }

    uchar* mapWrite(quint64, quint64) override { return nullptr; }
    Vtl15::Status unmapWrite(uchar*) override { return Vtl15::Status_RemoveError; }

private:
    QByteArray m_bytes;
    int* m_liveBuffers = nullptr;
    QSet<uchar*> m_buffers;
};

// Test-only archive of in-memory entries, with a forced status for entry() and a count of the
// read buffers still held, so that readers can be shown to release what they map.
class FakeArchive final : public Vtl15::Vtl15IeaArchiver
{
public:
    QMap<QString, QByteArray> entries;
    // When not Status_Ok, entry() answers it for every name.
    Vtl15::Status forcedEntryStatus = Vtl15::Status_Ok;
    int liveBuffers = 0;

    QStringList entryNames() const override { return entries.keys(); }

    Vtl15::Status entry(const QString& name, Vtl15::IedDataStoragePtr& storage) const override
    {
        storage.reset();
        if (forcedEntryStatus != Vtl15::Status_Ok)
            return forcedEntryStatus;
        if (!entries.contains(name))
            return Vtl15::Status_NoResources;
        storage.reset(
            new FakeStorage(entries.value(name), &const_cast<FakeArchive*>(this)->liveBuffers));
        return Vtl15::Status_Ok;
    }

    QByteArray readEntry(const QString& name) const override { return entries.value(name); }
};
