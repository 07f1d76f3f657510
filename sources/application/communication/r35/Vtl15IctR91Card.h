#pragma once

#include "Vtl15CctR35Card.h"

namespace Vtl {

// The card link of the R91 family (DVX-R91, JMV-R91, DVX-R91-PS): the R35 card link whose
// recordings lie in "registrations" and whose cards open without a PIN, because the meters'
// identification file holds none. Each meter's link gives its own card spooler.
class Vtl15IctR91Card : public Vtl15::Vtl15CctR35Card
{
    Q_OBJECT

public:
    ~Vtl15IctR91Card() override;

    // True for every PIN.
    bool isPinValid(const QVariant& pin,
                    const Vtl15::Vtl15CmsR35IdentificationFile& record) const override;
    // "registrations".
    QString recordingsFolder() const override;

protected:
    // moduleId: the model's module name; spooler: the meter's card spooler (never null).
    Vtl15IctR91Card(const QString& moduleId,
                    std::unique_ptr<Vtl15::Vtl15CctR35TaskSpoolerCard> spooler, QObject* parent);
};

} // namespace Vtl
