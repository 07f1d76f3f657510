#pragma once

#include "IedDataStorage.h"
#include "Vtl15Status.h"

namespace Vtl15 {

// A write buffer over a range of a window for the duration of a scope: taken at construction,
// written back at destruction.
class CedWritableDataMap
{
public:
    CedWritableDataMap(IedDataStoragePtr storage, quint64 offset, quint64 size);
    virtual ~CedWritableDataMap();

    CedWritableDataMap(const CedWritableDataMap&) = delete;
    CedWritableDataMap& operator=(const CedWritableDataMap&) = delete;

    // The buffer; null when the range was refused.
    uchar* data() const;
    // Writes the buffer back now; later calls and the destructor do nothing. Status_Ok when there
    // was no buffer.
    Status release();

private:
    IedDataStoragePtr m_storage;
    uchar* m_data = nullptr;
};

} // namespace Vtl15
