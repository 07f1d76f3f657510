#pragma once

#include "Vtl15ImgCrcCalculator.h"

namespace Vtl15 {

// The checksum of the R26-family frames and settings images: CRC-16/XMODEM, its low byte first.
// Stateless; instances are interchangeable and may be used on any thread.
class Vtl15CmgR26CrcCalculator final : public Vtl15ImgCrcCalculator
{
public:
    static constexpr int kCrcBytes = 2;

    ~Vtl15CmgR26CrcCalculator() override;

    // Two bytes: the CRC's low byte, then its high byte.
    QByteArray calculate(const QByteArray& data) const override;
    // True when the CRC of frame without its last two bytes equals crc (same length and bytes).
    // A frame shorter than two bytes has an empty body, so crc must then be 00 00.
    bool verify(const QByteArray& frame, const QByteArray& crc) const override;
};

} // namespace Vtl15
