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
    // Replaces the whole record (its medium too); Status_Ok. A "simactive" that is no unsigned
    // 32-bit decimal reads as 0, an unreadable calibration date as none.
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15CmgAnalyzerUnit* m_unit = nullptr;
};

} // namespace Vtl15
