#pragma once

#include "Vtl15IsxElementSerializer.h"

namespace Vtl15 {

class Vtl15CpcSettingsPathItem;

// Codec of one "PathUnit": the default analyzer-settings file of one analyzer type.
class Vtl15CsxpcSettingsPathItem final : public Vtl15IsxElementSerializer
{
public:
    Vtl15CsxpcSettingsPathItem(Vtl15CpcSettingsPathItem* item, QDomElement* parent);

    QString tagName() const override;
    // Sets all three fields (absent: empty type and path, not used).
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15CpcSettingsPathItem* m_item = nullptr;
};

} // namespace Vtl15
