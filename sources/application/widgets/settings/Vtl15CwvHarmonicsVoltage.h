#pragma once

#include "Vtl15CegTextFormater.h"
#include "Vtl15IwvHarmonicsInterharmonics.h"

namespace Vtl15 {

// The recording-configuration page of the voltage harmonics of the current measurement point:
// the voltage THD, the limit per harmonic order and the THD reference. Every user change is stored at once. GUI thread.
class Vtl15CwvHarmonicsVoltage : public Vtl15IwvHarmonicsInterharmonics
{
    Q_OBJECT

public:
    explicit Vtl15CwvHarmonicsVoltage(QWidget* parent = nullptr);
    ~Vtl15CwvHarmonicsVoltage() override = default;

protected:
    void store() override;
    void populate() override;
    void load() override;
    void storeUnitChoice() override;

private:
    PageTexts texts() const;

    Vtl15CegTextFormater m_absoluteFormater;
    Vtl15CegTextFormater m_relativeFormater;
};

} // namespace Vtl15
