#pragma once

#include "Vtl15CplCurvesUser.h"

namespace Vtl15 {

// User display settings of one wire's tab of the live waveforms view.
class Vtl15CplWaveformsUser : public Vtl15CplCurvesUser
{
    Q_OBJECT

public:
    explicit Vtl15CplWaveformsUser(QObject* parent = nullptr);
    Vtl15CplWaveformsUser(const Vtl15CplWaveformsUser& other);
    ~Vtl15CplWaveformsUser() override = default;

    // Copies every value without a signal.
    Vtl15CplWaveformsUser& operator=(const Vtl15CplWaveformsUser& other);
};

} // namespace Vtl15
