#pragma once

#include "Vtl15CegTextFormater.h"
#include "Vtl15IwvHarmonicsInterharmonics.h"

namespace Vtl15 {

// The recording-configuration page of the current interharmonics of the current measurement
// point: the current TID and the limit per interharmonic order. Every user change is stored at once. GUI thread.
class Vtl15CwvInterharmonicsCurrent : public Vtl15IwvHarmonicsInterharmonics
{
    Q_OBJECT

public:
    explicit Vtl15CwvInterharmonicsCurrent(QWidget* parent = nullptr);
    ~Vtl15CwvInterharmonicsCurrent() override = default;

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
