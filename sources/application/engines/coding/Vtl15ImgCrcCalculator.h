#pragma once

#include <QtCore/QByteArray>

namespace Vtl15 {

// Interface of the frame checksums: the bytes a family appends to a frame, and their check.
class Vtl15ImgCrcCalculator
{
public:
    virtual ~Vtl15ImgCrcCalculator();

    // The check bytes of all of data, in the order the frame carries them.
    virtual QByteArray calculate(const QByteArray& data) const = 0;
    // True when the check bytes of frame without its last two bytes equal crc.
    virtual bool verify(const QByteArray& frame, const QByteArray& crc) const = 0;
};

} // namespace Vtl15
