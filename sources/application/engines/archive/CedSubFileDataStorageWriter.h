#pragma once

#include "IedDataStorage.h"
#include "Vtl15Status.h"

#include <QtCore/QtGlobal>

namespace Vtl15 {

// Fills a window front to back in pieces: next(n) hands out a buffer for the following n bytes and
// writes the previous piece back. Belongs to one thread.
class CedSubFileDataStorageWriter
{
public:
    explicit CedSubFileDataStorageWriter(IedDataStoragePtr storage);
    virtual ~CedSubFileDataStorageWriter();

    CedSubFileDataStorageWriter(const CedSubFileDataStorageWriter&) = delete;
    CedSubFileDataStorageWriter& operator=(const CedSubFileDataStorageWriter&) = delete;

    // Writes back the current piece (its failure is returned), then maps the next n bytes:
    // Status_IOError when they lie outside the window or cannot be mapped.
    virtual Status next(quint64 n);
    // Writes back the current piece, if any (Status_Ok when there is none).
    virtual Status finish();

    // The buffer of the current piece; null before the first next and after finish.
    uchar* buffer() const;
    // Bytes handed out so far.
    quint64 position() const;

private:
    IedDataStoragePtr m_storage;
    uchar* m_buffer = nullptr;
    quint64 m_position = 0;
};

} // namespace Vtl15
