#pragma once

#include "Vtl15CefR82IdentificationFile.h"
#include "Vtl15IctR43Card.h"

namespace Vtl15 {

// The card-link base of the OQT-R82: the OQT-R43 card link that recognises and opens a card by the
// OQT-R82 identification file it holds, not by the OQT-R43 one.
class Vtl15IctR82Card : public Vtl15IctR43Card
{
    Q_OBJECT

public:
    // moduleId: the model's module name.
    explicit Vtl15IctR82Card(const QString& moduleId, QObject* parent = nullptr);
    ~Vtl15IctR82Card() override;

    // The OQT-R82 reader.
    const Vtl15CefR35IdentificationFile& identificationFile() const override
    {
        return m_r82Identification;
    }

private:
    Vtl15CefR82IdentificationFile m_r82Identification;
};

} // namespace Vtl15
