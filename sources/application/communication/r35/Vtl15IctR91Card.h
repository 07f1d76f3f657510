#pragma once

#include "Vtl15IctR35Card.h"

namespace Vtl {

// The card link of the R91 family (DVX-R91, JMV-R91, DVX-R91-PS): the R35 card link whose
// recordings lie in "registrations" and whose cards open without a PIN, because the meters'
// identification file holds none. Each meter's link gives its own card spooler, whose files
// handler's reader recognises the meter's cards.
class Vtl15IctR91Card : public Vtl15::Vtl15IctR35Card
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
    // moduleId: the model's module name.
    explicit Vtl15IctR91Card(const QString& moduleId, QObject* parent = nullptr);
};

} // namespace Vtl
