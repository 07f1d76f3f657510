#pragma once

#include "Vtl15CefR43IdentificationFile.h"
#include "Vtl15IctR35Card.h"

namespace Vtl15 {

// The card-link base of the OQT-R43: the family's card link that recognises and opens a card by
// the OQT-R43 identification file it holds; the OQT-R69 and OQT-R82 bases derive from it.
class Vtl15IctR43Card : public Vtl15IctR35Card
{
    Q_OBJECT

public:
    // moduleId: the model's module name.
    explicit Vtl15IctR43Card(const QString& moduleId, QObject* parent = nullptr);
    ~Vtl15IctR43Card() override;

    // The OQT-R43 reader.
    const Vtl15CefR35IdentificationFile& identificationFile() const override
    {
        return m_r43Identification;
    }

private:
    Vtl15CefR43IdentificationFile m_r43Identification;
};

} // namespace Vtl15
