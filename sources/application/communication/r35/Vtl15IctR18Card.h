#pragma once

#include "Vtl15CefR18IdentificationFile.h"
#include "Vtl15IctR35Card.h"

namespace Vtl15 {

// The card link base of the OQT-R18: the family's card link that recognises and opens a card by
// the R18 identification file it holds. The concrete link gives the card spooler.
class Vtl15IctR18Card : public Vtl15IctR35Card
{
    Q_OBJECT

public:
    // moduleId: the model's module name.
    explicit Vtl15IctR18Card(const QString& moduleId, QObject* parent = nullptr);
    ~Vtl15IctR18Card() override;

    // The OQT-R18 reader.
    const Vtl15CefR35IdentificationFile& identificationFile() const override
    {
        return m_identification;
    }

private:
    Vtl15CefR18IdentificationFile m_identification;
};

} // namespace Vtl15
