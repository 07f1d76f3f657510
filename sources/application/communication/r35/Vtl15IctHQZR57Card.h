#pragma once

#include "Vtl15CefHQZR57IdentificationFile.h"
#include "Vtl15IctR35Card.h"

namespace Vtl15 {

// The card-link base of the HQZ-R57: the family's card link that recognises and opens a card by
// the HQZ-R57 identification file in its recordings folder.
class Vtl15IctHQZR57Card : public Vtl15IctR35Card
{
    Q_OBJECT

public:
    // moduleId: the model's module name.
    explicit Vtl15IctHQZR57Card(const QString& moduleId, QObject* parent = nullptr);
    ~Vtl15IctHQZR57Card() override;

    // True for every PIN: the HQZ-R57's identification file holds none, and its cards open with any.
    bool isPinValid(const QVariant& pin,
                    const Vtl15CmsR35IdentificationFile& record) const override;

    // The HQZ-R57 reader.
    const Vtl15CefR35IdentificationFile& identificationFile() const override
    {
        return m_hqzR57Identification;
    }

private:
    Vtl15CefHQZR57IdentificationFile m_hqzR57Identification;
};

} // namespace Vtl15
