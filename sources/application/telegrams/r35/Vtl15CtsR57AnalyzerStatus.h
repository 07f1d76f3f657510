#pragma once

#include "Vtl15CtsR35AnalyzerStatus.h"

namespace Vtl15 {

// The status telegram of the R57: the R35 status telegram with the R57's status codec.
class Vtl15CtsR57AnalyzerStatus final : public Vtl15CtsR35AnalyzerStatus
{
public:
    Vtl15CtsR57AnalyzerStatus();
    ~Vtl15CtsR57AnalyzerStatus() override;

    Vtl15ItgR35* clone() const override;
    QByteArray answerPayload() override;
    Status setAnswerPayload(const QByteArray& payload) override;
};

} // namespace Vtl15
