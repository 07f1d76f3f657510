#pragma once

#include "Vtl15ItgXr9.h"

namespace Vtl15 {

// The XR-9 command "u": drops the radio link; the receiver sends nothing back.
class Vtl15CtcXr9Disconnect final : public Vtl15ItgXr9
{
public:
    ~Vtl15CtcXr9Disconnect() override;

    int requestSize() const override { return 1; }
    int answerSize() const override { return 0; }
    int requestCommandSize() const override { return 1; }
    int requestPayloadSize() const override { return 0; }
    int requestCrcSize() const override { return 0; }
    int answerCommandSize() const override { return 0; }
    int answerPayloadSize() const override { return 0; }
    int answerCrcSize() const override { return 0; }
    QByteArray requestCommand() const override { return QByteArrayLiteral("u"); }
};

} // namespace Vtl15
