#pragma once

#include "Vtl15CegTextFormater.h"
#include "Vtl15IwvHarmonicsInterharmonics.h"

namespace Vtl15 {

// The recording-configuration page of the voltage interharmonics of the current measurement
// point: the voltage TID and the limit per interharmonic order. Every user change is stored at once. GUI thread.
class Vtl15CwvInterharmonicsVoltage : public Vtl15IwvHarmonicsInterharmonics
{
    Q_OBJECT

public:
    explicit Vtl15CwvInterharmonicsVoltage(QWidget* parent = nullptr);
    ~Vtl15CwvInterharmonicsVoltage() override = default;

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
