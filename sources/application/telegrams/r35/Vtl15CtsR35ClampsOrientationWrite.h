#pragma once

#include "Vtl15ItsR35ClampsOrientation.h"

namespace Vtl15 {

// Writes the record: it travels in the request, the other direction is empty.
class Vtl15CtsR35ClampsOrientationWrite final : public Vtl15ItsR35ClampsOrientation
{
public:
    Vtl15CtsR35ClampsOrientationWrite();
    ~Vtl15CtsR35ClampsOrientationWrite() override;

    Vtl15ItgR35* clone() const override;
    QByteArray requestPayload() override;
    Status setRequestPayload(const QByteArray& payload) override;
};

} // namespace Vtl15
