#pragma once

#include "Vtl15IsxElementSerializer.h"

namespace Vtl15 {

class Vtl15CmgAnalyzerUnit;

// Codec of one "Analyzer" of the registered-analyzers file: identity, access code, calibration
// date, PIN and SIM options, notes and the unflagged additional entries. Logs no access code.
class Vtl15CsxmgUnit final : public Vtl15IsxElementSerializer
{
public:
    Vtl15CsxmgUnit(Vtl15CmgAnalyzerUnit* unit, QDomElement* parent);

    QString tagName() const override;
    // Replaces the whole record (its medium too); a "simactive" beyond 32 bits is refused
    // (Status_ArgumentInvalid), record unchanged.
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15CmgAnalyzerUnit* m_unit = nullptr;
};

} // namespace Vtl15
