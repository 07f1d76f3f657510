#pragma once

#include "Vtl15ItsR35ClampsOrientation.h"

namespace Vtl15 {

// Reads the record: it travels in the answer, the other direction is empty.
class Vtl15CtsR35ClampsOrientationRead final : public Vtl15ItsR35ClampsOrientation
{
public:
    Vtl15CtsR35ClampsOrientationRead();
    ~Vtl15CtsR35ClampsOrientationRead() override;

    Vtl15ItgR35* clone() const override;
    QByteArray answerPayload() override;
    Status setAnswerPayload(const QByteArray& payload) override;
};

} // namespace Vtl15
