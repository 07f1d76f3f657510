#pragma once

#include "Vtl15CefJmvR91IdentificationFile.h"
#include "Vtl15IctR35Card.h"

namespace Vtl {

// The card-link base of the JMV-R91: the R35 family's card link that recognises and opens a card
// by the JMV-R91 identification file it holds.
class Vtl15IctJmvR91Card : public Vtl15::Vtl15IctR35Card
{
    Q_OBJECT

public:
    ~Vtl15IctJmvR91Card() override;

    // The JMV-R91 reader.
    const Vtl15::Vtl15CefR35IdentificationFile& identificationFile() const override
    {
        return m_identification;
    }

protected:
    // moduleId: the model's module name.
    explicit Vtl15IctJmvR91Card(const QString& moduleId, QObject* parent = nullptr);

private:
    Vtl15CefJmvR91IdentificationFile m_identification;
};

} // namespace Vtl
