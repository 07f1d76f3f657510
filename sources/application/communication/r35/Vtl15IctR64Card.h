#pragma once

#include "Vtl15CefR64IdentificationFile.h"
#include "Vtl15IctR35Card.h"

namespace Vtl15 {

// The card-link base of the OQT-R64: the family's card link that recognises and opens a card by
// the OQT-R64 identification file it holds.
class Vtl15IctR64Card : public Vtl15IctR35Card
{
    Q_OBJECT

public:
    // moduleId: the model's module name.
    explicit Vtl15IctR64Card(const QString& moduleId, QObject* parent = nullptr);
    ~Vtl15IctR64Card() override;

    // The OQT-R64 reader.
    const Vtl15CefR35IdentificationFile& identificationFile() const override
    {
        return m_r64Identification;
    }

private:
    Vtl15CefR64IdentificationFile m_r64Identification;
};

} // namespace Vtl15
