#pragma once

#include "Vtl15ImgCrcCalculator.h"

namespace Vtl15 {

// The checksum of the R35-family frames, settings images and files: CRC-16/MODBUS, its high
// byte first. Stateless; instances are interchangeable.
class Vtl15CmgR35CrcCalculator final : public Vtl15ImgCrcCalculator
{
public:
    // The longest input the CRC routine takes; a frame's size field never allows more.
    static constexpr int kMaximumDataBytes = 0xFFFF;
    static constexpr int kCrcBytes = 2;

    ~Vtl15CmgR35CrcCalculator() override;

    // Two bytes; an empty array (with a warning) for data longer than kMaximumDataBytes, which
    // no frame can carry.
    QByteArray calculate(const QByteArray& data) const override;
    // False for a frame shorter than the two check bytes or a crc that is not two bytes.
    bool verify(const QByteArray& frame, const QByteArray& crc) const override;
    // verify() against the frame's own last two bytes.
    bool verifyTrailing(const QByteArray& frame) const;
};

} // namespace Vtl15
