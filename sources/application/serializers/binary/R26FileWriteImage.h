#pragma once

#include "Vtl15CmaR26FileWrite.h"
#include "Vtl15Status.h"

#include <QtCore/QByteArray>

namespace Vtl15 {

// The request image of an R26 file write, over a cable or the XR-9 radio alike: the 8.3 file
// name (11 bytes), the window (offset and count, 8 bytes), then a block of dataBlockBytes: the
// data, filled up with the character '0'. The two requests differ only in their block size.
struct R26FileWriteImage
{
    static constexpr int kSeekInfoOffset = 11;
    static constexpr int kDataOffset = 19;
    static constexpr char kFiller = '0';

    // Data longer than the block, or a window count other than the data length, gives
    // Status_ArgumentInvalid and leaves output unchanged.
    static Status serialize(const Vtl15CmaR26FileWrite& record, int dataBlockBytes,
                            QByteArray& output);
    // The data are the window's count of bytes after the name and window; a request too short
    // for them gives Status_SizeInvalid, one longer than maximumBytes (when above 0)
    // Status_ArgumentInvalid; either leaves the record unchanged.
    static Status deserialize(const QByteArray& input, int maximumBytes,
                              Vtl15CmaR26FileWrite& record);
};

} // namespace Vtl15
