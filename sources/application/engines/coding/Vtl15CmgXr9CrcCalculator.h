#pragma once

#include "Vtl15ImgCrcCalculator.h"

namespace Vtl15 {

// The checksum of the XR-9 radio receiver's commands: CRC-16/XMODEM, its low byte first.
// Stateless; instances are interchangeable and may be used on any thread.
class Vtl15CmgXr9CrcCalculator final : public Vtl15ImgCrcCalculator
{
public:
    static constexpr int kCrcBytes = 2;

    ~Vtl15CmgXr9CrcCalculator() override;

    // Two bytes: the CRC of all of data, low byte first.
    QByteArray calculate(const QByteArray& data) const override;
    // True when the CRC of bytes equals crc; a mismatch writes "invalid CRC." with both.
    bool verify(const QByteArray& bytes, const QByteArray& crc) const override;
};

} // namespace Vtl15
