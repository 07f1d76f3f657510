#pragma once

#include "CebBirchReader.h"
#include "Vtl15CmtDateTime.h"

namespace Vtl15 {

// Time-stamp view of a key-ordered index whose keys count 100 us since 1970-01-01 UTC: the
// index reader's cursor, with every key answered as its date-time and "no key" as the invalid
// date-time. Opened by its user; closed and released by the destructor. One thread.
class Vtl15CestBirchDateTimeReader
{
public:
    // Node size of every time index of the archive.
    static constexpr quint64 kNodeCells = 1024;

    explicit Vtl15CestBirchDateTimeReader(IedDataStoragePtr storage,
                                          quint64 nodeCells = kNodeCells);
    virtual ~Vtl15CestBirchDateTimeReader();

    Vtl15CestBirchDateTimeReader(const Vtl15CestBirchDateTimeReader&) = delete;
    Vtl15CestBirchDateTimeReader& operator=(const Vtl15CestBirchDateTimeReader&) = delete;

    // Status_OperationError for a missing, empty or incomplete index.
    Status open();
    bool isOpen() const;
    quint64 count() const;
    // Position of the cursor; count() stands past the last key.
    quint64 position() const;

    Vtl15CmtDateTime current();
    Vtl15CmtDateTime next();
    Vtl15CmtDateTime previous();
    Vtl15CmtDateTime seek(quint64 position);
    // First key not below ceil(t / 100 us), and first key above floor(t / 100 us).
    Vtl15CmtDateTime lowerBound(Vtl15CmtDateTime t);
    Vtl15CmtDateTime upperBound(Vtl15CmtDateTime t);

    // The date-time of a key; invalid for "no key".
    static Vtl15CmtDateTime dateTimeOfKey(quint64 key);

private:
    IedDataStoragePtr m_storage;
    CebBirchReader m_reader;
};

} // namespace Vtl15
