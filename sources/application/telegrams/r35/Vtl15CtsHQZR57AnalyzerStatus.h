#pragma once

#include "Vtl15CtsR35AnalyzerStatus.h"

namespace Vtl15 {

// The status telegram of the HQZR57: the R35 status telegram with the HQZR57's status codec.
class Vtl15CtsHQZR57AnalyzerStatus final : public Vtl15CtsR35AnalyzerStatus
{
public:
    Vtl15CtsHQZR57AnalyzerStatus();
    ~Vtl15CtsHQZR57AnalyzerStatus() override;

    Vtl15ItgR35* clone() const override;
    QByteArray answerPayload() override;
    Status setAnswerPayload(const QByteArray& payload) override;
};

} // namespace Vtl15
