#pragma once

#include "Vtl15CefR69IdentificationFile.h"
#include "Vtl15IctR43Card.h"

namespace Vtl15 {

// The card-link base of the OQT-R69: the OQT-R43 card link that recognises and opens a card by the
// OQT-R69 identification file it holds, not by the OQT-R43 one.
class Vtl15IctR69Card : public Vtl15IctR43Card
{
    Q_OBJECT

public:
    // moduleId: the model's module name.
    explicit Vtl15IctR69Card(const QString& moduleId, QObject* parent = nullptr);
    ~Vtl15IctR69Card() override;

    // The OQT-R69 reader.
    const Vtl15CefR35IdentificationFile& identificationFile() const override
    {
        return m_r69Identification;
    }

private:
    Vtl15CefR69IdentificationFile m_r69Identification;
};

} // namespace Vtl15
