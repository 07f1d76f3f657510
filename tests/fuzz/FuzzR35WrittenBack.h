#pragma once

// What an R35 telegram that accepted the answer frame received writes back as its answer: the
// same bytes when the analyzer answered Ok; for an answer that refuses the request, its header
// with the size of an empty frame and a new CRC, since the payload of a refusal is never read.

#include "Vtl15CmgR35CrcCalculator.h"
#include "Vtl15ItgR35.h"

#include <QtCore/QByteArray>

inline QByteArray fuzzR35WrittenBack(const QByteArray& received)
{
    using Consts = Vtl15::Vtl15CmtR35ProtocolConsts;
    if (received.size() < Vtl15::Vtl15ItgR35::kHeaderBytes
        || quint8(received.at(3)) == quint8(Consts::TelegramErrorCode_Ok))
        return received;
    QByteArray header = received.left(Vtl15::Vtl15ItgR35::kHeaderBytes);
    header[0] = char(Vtl15::Vtl15ItgR35::kEmptyFrameBytes);
    header[1] = '\0';
    return header + Vtl15::Vtl15CmgR35CrcCalculator().calculate(header);
}
