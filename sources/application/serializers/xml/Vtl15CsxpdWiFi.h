#pragma once

#include "Vtl15IsxElementSerializer.h"

namespace Vtl15 {

class Vtl15CpdWiFi;

// Codec of "WiFi" in the media settings: whether Wi-Fi analyzers are scanned.
class Vtl15CsxpdWiFi final : public Vtl15IsxElementSerializer
{
public:
    Vtl15CsxpdWiFi(Vtl15CpdWiFi* wifi, QDomElement* parent);

    QString tagName() const override;
    // Sets the flag; an absent "active" reads as false.
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15CpdWiFi* m_wifi = nullptr;
};

} // namespace Vtl15
