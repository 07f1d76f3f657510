#pragma once

#include "Vtl15IsxElementSerializer.h"

namespace Vtl15 {

class Vtl15CpcAnalyzerBase;

// Codec of "AnalyzerBase" of the program configuration: the calibration reminder.
class Vtl15CsxpcAnalyzerBase final : public Vtl15IsxElementSerializer
{
public:
    Vtl15CsxpcAnalyzerBase(Vtl15CpcAnalyzerBase* analyzerBase, QDomElement* parent);

    QString tagName() const override;
    // Only "ENABLED" switches the reminder on; period texts outside their tables give 12 months and a month.
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15CpcAnalyzerBase* m_analyzerBase = nullptr;
};

} // namespace Vtl15
