/*
 * Serves records by pointer from mapped stretches of a storage entry, mapping a new stretch only
 * when no usable one holds the record. Without keeping, a pointer from record() is valid only
 * until the window moves or is released. With keeping on, windows left behind are collected and
 * can be swapped back in.
 */
#include "RecordWindow.h"

#include <QtCore/QtGlobal>

namespace Vtl15 {

RecordWindow::RecordWindow(IedDataStoragePtr data, quint64 recordSize)
    : m_data(data)
    , m_recordSize(recordSize)
{
    // Rounds the window down to whole records: records of 3000000 bytes give 3 of them, 9000000
    // bytes, while one of 20000000 bytes gets a window of its own size.
    if (m_recordSize > 0)
        m_windowBytes = qMax(quint64(1), kWindowBytes / m_recordSize) * m_recordSize;
}

RecordWindow::~RecordWindow()
{
    release();
}

quint64 RecordWindow::recordCount() const
{
    if (m_data.isNull() || m_recordSize == 0)
        return 0;
    return m_data->size() / m_recordSize;
}

const uchar* RecordWindow::held(quint64 index) const
{
    if (!m_mapping || m_recordSize == 0)
        return nullptr;
    const quint64 offset = index * m_recordSize;
    if (offset < m_start || offset + m_recordSize > m_start + m_length)
        return nullptr;
    return m_mapping + (offset - m_start);
}

const uchar* RecordWindow::record(quint64 index)
{
    // A record the window in hand holds lies wholly inside the entry.
    if (const uchar* bytes = held(index))
        return bytes;
    if (index >= recordCount())
        return nullptr;
    const quint64 offset = index * m_recordSize;
    if (m_keeping) {
        // A kept window that holds the record becomes the one in hand again.
        for (Kept& kept : m_kept) {
            if (offset >= kept.start && offset + m_recordSize <= kept.start + kept.length) {
                std::swap(kept.mapping, m_mapping);
                std::swap(kept.start, m_start);
                std::swap(kept.length, m_length);
                // After the swap this slot holds the former window; if there was none, the slot is
                // empty and has to go, or a null mapping would later be unmapped.
                if (!kept.mapping)
                    m_kept.erase(m_kept.begin() + (&kept - m_kept.data()));
                return m_mapping + (offset - m_start);
            }
        }
        if (m_mapping)
            m_kept.push_back({m_mapping, m_start, m_length});
        m_mapping = nullptr;
        m_start = 0;
        m_length = 0;
    } else {
        release();
    }
    // Near the end of the entry the window is cut to the bytes left.
    const quint64 length = qMin(m_windowBytes, m_data->size() - offset);
    m_mapping = m_data->mapRead(offset, length);
    if (!m_mapping)
        return nullptr;
    m_start = offset;
    m_length = length;
    return m_mapping;
}

void RecordWindow::keep(bool keeping)
{
    m_keeping = keeping;
    if (keeping)
        return;
    for (const Kept& kept : m_kept)
        m_data->unmapRead(kept.mapping);
    m_kept.clear();
}

void RecordWindow::release()
{
    // Kept windows are unmapped here as well, even while keeping is on, so every pointer served
    // before becomes invalid.
    for (const Kept& kept : m_kept)
        m_data->unmapRead(kept.mapping);
    m_kept.clear();
    if (m_mapping)
        m_data->unmapRead(m_mapping);
    m_mapping = nullptr;
    m_start = 0;
    m_length = 0;
}

} // namespace Vtl15
