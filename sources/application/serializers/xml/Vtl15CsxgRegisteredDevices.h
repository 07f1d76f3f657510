#pragma once

#include "Vtl15IsxElementSerializer.h"

namespace Vtl15 {

class Vtl15IsxgRegisteredDevices;

// Codec of the registered-analyzers file "analyzers.sdb": "WellKnownAnalyzers" with one
// "Analyzer" per registered analyzer, in list order.
class Vtl15CsxgRegisteredDevices final : public Vtl15IsxElementSerializer
{
public:
    // devices is not owned; parent is null for the file.
    Vtl15CsxgRegisteredDevices(Vtl15IsxgRegisteredDevices* devices, QDomElement* parent);

    QString tagName() const override;
    // Replaces the list by the file's analyzers in document order, each module identifier and
    // serial number once (the first stays); Status_Ok. Only a text that is not XML or has
    // another top element is refused (by deserialize, Status_ReadError), the list unchanged.
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15IsxgRegisteredDevices* m_devices = nullptr;
};

} // namespace Vtl15
