#pragma once

#include "Vtl15IsxElementSerializer.h"

namespace Vtl15 {

class Vtl15CpdSerial;

// Codec of "Serial" in the media settings: the candidate ports and line settings of the RS-232
// scan.
class Vtl15CsxpdSerial final : public Vtl15IsxElementSerializer
{
public:
    Vtl15CsxpdSerial(Vtl15CpdSerial* serial, QDomElement* parent);

    QString tagName() const override;
    // Replaces the whole serial settings; attributes that are absent take the defaults of the file
    // format.
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15CpdSerial* m_serial = nullptr;
};

} // namespace Vtl15
