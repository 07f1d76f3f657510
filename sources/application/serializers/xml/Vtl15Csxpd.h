#pragma once

#include "Vtl15IsxElementSerializer.h"

namespace Vtl15 {

class Vtl15Cpd;

// Codec of "Media" in the program configuration file: the serial, GPRS, serial-port and Wi-Fi
// settings.
class Vtl15Csxpd final : public Vtl15IsxElementSerializer
{
public:
    Vtl15Csxpd(Vtl15Cpd* media, QDomElement* parent);

    QString tagName() const override;
    // A missing or repeated part is skipped; a part refused (Status_ArgumentInvalid) refuses the
    // whole group, media unchanged.
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15Cpd* m_media = nullptr;
};

} // namespace Vtl15
