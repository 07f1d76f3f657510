#include "Vtl15CeimSortedRun.h"

#include <algorithm>

namespace Vtl15 {

Vtl15CeimSortedRun::Vtl15CeimSortedRun(const QString& path, qint64 start, quint64 records,
                                       int recordBytes, int keyShift)
    : m_file(path)
    , m_left(records)
    , m_start(start)
    , m_recordBytes(quint64(recordBytes))
    , m_keyShift(keyShift)
{
}

bool Vtl15CeimSortedRun::open()
{
    return m_file.open(QIODevice::ReadOnly) && m_file.seek(m_start) && readCurrent();
}

bool Vtl15CeimSortedRun::advance()
{
    if (m_left == 0)
        return false;
    if (--m_left == 0) {
        m_file.close();
        return true;
    }
    return readCurrent();
}

bool Vtl15CeimSortedRun::readCurrent()
{
    if (m_buffered > 0) {
        m_current += m_recordBytes;
        --m_buffered;
        return true;
    }
    const quint64 records = std::min(m_left, std::max<quint64>(1, kBlockBytes / m_recordBytes));
    const qint64 bytes = qint64(records * m_recordBytes);
    m_block.resize(std::size_t(bytes));
    if (records == 0 || m_file.read(reinterpret_cast<char*>(m_block.data()), bytes) != bytes)
        return false;
    m_current = m_block.data();
    m_buffered = records - 1;
    return true;
}

} // namespace Vtl15
