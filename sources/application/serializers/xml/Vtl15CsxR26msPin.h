#pragma once

#include "Vtl15CmsR26Pin.h"
#include "Vtl15IsxR26Serializer.h"

namespace Vtl15 {

// XML codec of an R26 access code: element "Pin" with the decimal attribute "Value" (0 to 999).
// The code never reaches the log.
class Vtl15CsxR26msPin final : public Vtl15IsxR26Serializer
{
public:
    // pin must outlive the codec; parent may be null.
    explicit Vtl15CsxR26msPin(Vtl15CmsR26Pin* pin, QDomElement* parent = nullptr);
    ~Vtl15CsxR26msPin() override;

    QString tagName() const override;
    // A number above 999, however many digits it has, is refused (Status_ArgumentInvalid, the
    // code kept); a text that is not a plain number reads as 0.
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15CmsR26Pin* m_pin = nullptr;
};

} // namespace Vtl15
