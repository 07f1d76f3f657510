#pragma once

#include "Vtl15CctR35Card.h"
#include "Vtl15CefR18IdentificationFile.h"

namespace Vtl15 {

// The card link base of the OQT-R18: the family's card link that recognises and opens a card by
// the R18 identification file it holds. The concrete link gives the card spooler.
class Vtl15IctR18Card : public Vtl15CctR35Card
{
    Q_OBJECT

public:
    ~Vtl15IctR18Card() override;

    // The OQT-R18 reader.
    const Vtl15CefR35IdentificationFile& identificationFile() const override
    {
        return m_identification;
    }

protected:
    // moduleId: the model's module name; spooler: the R18 card spooler (never null) and files its
    // card files handler.
    Vtl15IctR18Card(const QString& moduleId, std::unique_ptr<Vtl15IctTaskSpooler> spooler,
                    const Vtl15CcfR35Card& files, QObject* parent);

private:
    Vtl15CefR18IdentificationFile m_identification;
};

} // namespace Vtl15
