#pragma once

#include "Vtl15CefR91psIdentificationFile.h"
#include "Vtl15IctR35Card.h"

namespace Vtl {

// The card-link base of the DVX-R91-PS: the R35 family's card link that recognises and opens a card
// by the DVX-R91-PS identification file it holds.
class Vtl15IctR91psCard : public Vtl15::Vtl15IctR35Card
{
    Q_OBJECT

public:
    ~Vtl15IctR91psCard() override;

    // The DVX-R91-PS reader.
    const Vtl15::Vtl15CefR35IdentificationFile& identificationFile() const override
    {
        return m_identification;
    }

protected:
    // moduleId: the model's module name.
    explicit Vtl15IctR91psCard(const QString& moduleId, QObject* parent = nullptr);

private:
    Vtl15CefR91psIdentificationFile m_identification;
};

} // namespace Vtl
