#pragma once

#include "Vtl15IsxElementSerializer.h"

namespace Vtl15 {

class Vtl15CpcSettingsDefault;

// Codec of "Settings" of the program configuration: the default analyzer-settings files per type.
class Vtl15CsxpcSettingsDefault final : public Vtl15IsxElementSerializer
{
public:
    Vtl15CsxpcSettingsDefault(Vtl15CpcSettingsDefault* settings, QDomElement* parent);

    QString tagName() const override;
    // The list becomes exactly the file's "PathUnit" items, in file order.
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15CpcSettingsDefault* m_settings = nullptr;
};

} // namespace Vtl15
