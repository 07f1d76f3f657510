#pragma once

#include "Vtl15IsxElementSerializer.h"

namespace Vtl15 {

class Vtl15CpcUpdates;

// Codec of "Updates" of the program configuration: the checks for new program versions and firmware.
class Vtl15CsxpcUpdates final : public Vtl15IsxElementSerializer
{
public:
    Vtl15CsxpcUpdates(Vtl15CpcUpdates* updates, QDomElement* parent);

    QString tagName() const override;
    // Stores the three fields as read, without a signal.
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15CpcUpdates* m_updates = nullptr;
};

} // namespace Vtl15
