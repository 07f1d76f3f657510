#pragma once

#include "IedDataStorage.h"

#include <vector>

namespace Vtl15 {

// Read access to the fixed-size records of a data entry through one window of whole records:
// a record inside the window in hand is served from it, any other moves the window to start at
// that record, as many whole records long as fit into kWindowBytes (at least one). The window is
// released when it moves and on destruction; while windows are kept, those left stay mapped (and
// serve their records again) until the keeping ends, so that the bytes of every record served
// stay valid meanwhile. One thread.
class RecordWindow
{
public:
    static constexpr quint64 kWindowBytes = 10000000;

    RecordWindow(IedDataStoragePtr data, quint64 recordSize);
    ~RecordWindow();

    RecordWindow(const RecordWindow&) = delete;
    RecordWindow& operator=(const RecordWindow&) = delete;

    // The bytes of record i, or null when the record does not lie wholly inside the entry or
    // cannot be mapped.
    const uchar* record(quint64 index);
    // The bytes of record i when the window in hand holds it, else null; never moves the window.
    const uchar* held(quint64 index) const;
    void release();
    // Keeps the windows left from now on, or (false) releases those kept; the window in hand
    // stays.
    void keep(bool keeping);

    quint64 recordSize() const { return m_recordSize; }
    // Records that lie wholly inside the entry.
    quint64 recordCount() const;

private:
    IedDataStoragePtr m_data;
    quint64 m_recordSize = 0;
    quint64 m_windowBytes = 0;
    const uchar* m_mapping = nullptr;
    quint64 m_start = 0;
    quint64 m_length = 0;
    struct Kept
    {
        const uchar* mapping;
        quint64 start;
        quint64 length;
    };
    bool m_keeping = false;
    std::vector<Kept> m_kept;
};

} // namespace Vtl15
