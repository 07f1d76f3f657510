#pragma once

#include "Vtl15IsxplCurvesUser.h"

namespace Vtl15 {

class Vtl15CplWaveformsUser;

// Codec of "WaveformsUser": one wire's settings of the live waveforms view.
class Vtl15CsxplWaveformsUser final : public Vtl15IsxplCurvesUser
{
public:
    // Without a wire: only for asking the element name.
    Vtl15CsxplWaveformsUser(Vtl15CplWaveformsUser* user, QDomElement* parent);
    Vtl15CsxplWaveformsUser(Vtl15CplWaveformsUser* user, Wire wire, QDomElement* parent);

    QString tagName() const override;
};

} // namespace Vtl15
