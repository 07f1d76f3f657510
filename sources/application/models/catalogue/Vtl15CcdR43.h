#pragma once

#include "Vtl15CcdR35.h"

namespace Vtl15 {

// The download controller of the OQT-R43: the R35 controller on the R43 card layout, whose day folders also hold
// transient (PQT) files.
class Vtl15CcdR43 : public Vtl15CcdR35
{
    Q_OBJECT

public:
    using Vtl15CcdR35::Vtl15CcdR35;
    ~Vtl15CcdR43() override = default;

protected:
    QString layoutModelName() const override;
    QString recordingExtensions() const override;
};

} // namespace Vtl15
