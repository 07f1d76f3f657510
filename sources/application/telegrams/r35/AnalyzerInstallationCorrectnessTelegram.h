#pragma once

#include "AnalyzerInstallationCorrectness.h"
#include "Vtl15ItgR35.h"

namespace Vtl {

// Asks an R35-family analyzer whether its measurement installation is connected correctly
// (identifier 35). The answer carries six results at payload bytes 16, 17, 23, 18, 19 and 20:
// byte b of 0, 1 or 2 is the code b + 1, any other byte "not available".
class AnalyzerInstallationCorrectnessTelegram final : public Vtl15::Vtl15ItgR35
{
public:
    AnalyzerInstallationCorrectnessTelegram();
    ~AnalyzerInstallationCorrectnessTelegram() override;

    Vtl15::Vtl15ItgR35* clone() const override;
    // The same class, identifier and operation.
    bool isEqual(const Vtl15::Vtl15ItgR35& other) const override;
    // The request is empty and any received request is ignored (Status_Ok).
    Vtl15::Status setRequestPayload(const QByteArray& payload) override;
    // Fills the six results; Status_Ok. An answer too short to hold them (an older firmware)
    // leaves all six "not available", so that the other telegrams of the live container are
    // still read.
    Vtl15::Status setAnswerPayload(const QByteArray& payload) override;

    AnalyzerInstallationCorrectness record() const { return m_record; }

private:
    AnalyzerInstallationCorrectness m_record;
};

} // namespace Vtl
