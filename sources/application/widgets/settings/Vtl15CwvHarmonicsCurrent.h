#pragma once

#include "Vtl15CegTextFormater.h"
#include "Vtl15IwvHarmonicsInterharmonics.h"

namespace Vtl15 {

// The recording-configuration page of the current harmonics of the current measurement point:
// the current THD and the limit per harmonic order, the THD reference and the current TDD. Every user change is stored at once. GUI thread.
class Vtl15CwvHarmonicsCurrent : public Vtl15IwvHarmonicsInterharmonics
{
    Q_OBJECT

public:
    explicit Vtl15CwvHarmonicsCurrent(QWidget* parent = nullptr);
    ~Vtl15CwvHarmonicsCurrent() override = default;

protected:
    void store() override;
    void populate() override;
    void load() override;
    void storeUnitChoice() override;

private:
    PageTexts texts() const;
    void loadTdd();

    Vtl15CegTextFormater m_absoluteFormater;
    Vtl15CegTextFormater m_relativeFormater;
};

} // namespace Vtl15
