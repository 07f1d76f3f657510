#include "Vtl15CeimSortedRecordFile.h"

#include "Vtl15CeimSortedRun.h"

#include <QtCore/QDebug>
#include <QtCore/QtEndian>

#include <algorithm>
#include <cstring>

namespace Vtl15 {

namespace {

template <int tBytes>
struct Record
{
    uchar bytes[tBytes];
};
static_assert(sizeof(Record<Vtl15CeimSortedRecordFile::kRecordBytes>)
                  == Vtl15CeimSortedRecordFile::kRecordBytes,
              "records are packed");

// Sorts the records of a window by key, unless they are in order already, which spares the
// sort's writes as well.
template <int tBytes>
void sortWindow(uchar* window, qint64 bytes, int keyShift)
{
    Record<tBytes>* first = reinterpret_cast<Record<tBytes>*>(window);
    Record<tBytes>* last = first + bytes / tBytes;
    const auto earlier = [keyShift](const Record<tBytes>& a, const Record<tBytes>& b) {
        return qFromLittleEndian<quint64>(a.bytes) >> keyShift < qFromLittleEndian<quint64>(b.bytes)
            >> keyShift;
    };
    if (!std::is_sorted(first, last, earlier))
        std::sort(first, last, earlier);
}

// The heap keeps the run with the largest (key, start) last out: a min-heap on key, then start.
struct LaterRun
{
    bool operator()(const std::unique_ptr<Vtl15CeimSortedRun>& a,
                    const std::unique_ptr<Vtl15CeimSortedRun>& b) const
    {
        return a->isLaterThan(*b);
    }
};

} // namespace

Vtl15CeimSortedRecordFile::Vtl15CeimSortedRecordFile(const QString& path, qint64 windowBytes,
                                                     int recordBytes, int keyShift)
    : m_path(path)
    , m_file(path)
    , m_recordBytes(recordBytes)
    , m_keyShift(keyShift)
    , m_windowBytes(qMax<qint64>(recordBytes, windowBytes / qMax(1, recordBytes) * recordBytes))
{
    m_status = sortWindows();
    if (m_status == Status_Ok)
        m_status = buildRuns();
}

Vtl15CeimSortedRecordFile::Vtl15CeimSortedRecordFile(const QString& path,
                                                     const std::vector<quint64>& runStarts,
                                                     int recordBytes, int keyShift)
    : m_path(path)
    , m_file(path)
    , m_recordBytes(recordBytes)
    , m_keyShift(keyShift)
{
    m_status = checkSize(QIODevice::ReadOnly);
    if (m_status != Status_Ok)
        return;
    m_file.close();
    for (std::size_t i = 0; i < runStarts.size(); ++i) {
        const quint64 start = runStarts[i];
        if (start >= m_records || (i == 0 ? start != 0 : start <= runStarts[i - 1])) {
            qWarning() << "Sorted run out of place" << start << "status:" << Status_ReadError;
            m_status = Status_ReadError;
            return;
        }
        m_runStarts.push_back(qint64(start) * m_recordBytes);
    }
    if (m_records > 0 && m_runStarts.empty())
        m_runStarts.push_back(0);
    m_status = buildRuns();
}

Vtl15CeimSortedRecordFile::~Vtl15CeimSortedRecordFile() = default;

Status Vtl15CeimSortedRecordFile::checkSize(QIODevice::OpenMode mode)
{
    if (m_recordBytes != kRecordBytes && m_recordBytes != kWordRecordBytes) {
        qWarning() << "Unsupported record size" << m_recordBytes
                   << "status:" << Status_ArgumentInvalid;
        return Status_ArgumentInvalid;
    }
    // A missing file is not created by opening it for writing.
    if (!m_file.exists() || !m_file.open(mode)) {
        qWarning() << "Error opening file" << m_path << "status:" << Status_OpenError;
        return Status_OpenError;
    }
    const qint64 size = m_file.size();
    if (size % m_recordBytes != 0) {
        qWarning() << "Zly rozmiar pliku" << size << "status:" << Status_Analysis_DataError;
        return Status_Analysis_DataError;
    }
    m_records = quint64(size / m_recordBytes);
    return Status_Ok;
}

Status Vtl15CeimSortedRecordFile::sortWindows()
{
    const Status checked = checkSize(QIODevice::ReadWrite);
    if (checked != Status_Ok)
        return checked;
    const qint64 size = qint64(m_records) * m_recordBytes;
    for (qint64 start = 0; start < size; start += m_windowBytes) {
        m_runStarts.push_back(start);
        const qint64 bytes = qMin(m_windowBytes, size - start);
        uchar* window = m_file.map(start, bytes);
        if (!window) {
            qWarning() << "Nieudane mapowanie" << start << "status:" << Status_ReadError;
            return Status_ReadError;
        }
        if (m_recordBytes == kWordRecordBytes)
            sortWindow<kWordRecordBytes>(window, bytes, m_keyShift);
        else
            sortWindow<kRecordBytes>(window, bytes, m_keyShift);
        if (!m_file.unmap(window)) {
            qWarning() << "Nieudane odmapowanie" << start << "status:" << Status_ReadError;
            return Status_ReadError;
        }
    }
    m_file.close();
    return Status_Ok;
}

Status Vtl15CeimSortedRecordFile::buildRuns()
{
    m_heap.clear();
    const qint64 size = qint64(m_records) * m_recordBytes;
    for (std::size_t i = 0; i < m_runStarts.size(); ++i) {
        const qint64 start = m_runStarts[i];
        const qint64 end = i + 1 < m_runStarts.size() ? m_runStarts[i + 1] : size;
        auto run = std::make_unique<Vtl15CeimSortedRun>(
            m_path, start, quint64((end - start) / m_recordBytes), m_recordBytes, m_keyShift);
        if (!run->open()) {
            qWarning() << "Error opening file" << m_path << "status:" << Status_ReadError;
            m_heap.clear();
            return Status_ReadError;
        }
        m_heap.push_back(std::move(run));
    }
    std::make_heap(m_heap.begin(), m_heap.end(), LaterRun());
    return Status_Ok;
}

const uchar* Vtl15CeimSortedRecordFile::next()
{
    if (m_status != Status_Ok || m_heap.empty())
        return nullptr;
    std::pop_heap(m_heap.begin(), m_heap.end(), LaterRun());
    Vtl15CeimSortedRun& run = *m_heap.back();
    std::memcpy(m_output, run.current(), std::size_t(m_recordBytes));
    if (!run.advance()) {
        qWarning() << "Sorted run not readable" << run.start() << "status:" << Status_ReadError;
        m_status = Status_ReadError;
        m_heap.clear();
        return nullptr;
    }
    if (run.left() == 0)
        m_heap.pop_back();
    else
        std::push_heap(m_heap.begin(), m_heap.end(), LaterRun());
    return m_output;
}

Status Vtl15CeimSortedRecordFile::rewind()
{
    if (m_status == Status_Analysis_DataError || m_status == Status_OpenError)
        return m_status;
    m_status = buildRuns();
    return m_status;
}

} // namespace Vtl15
