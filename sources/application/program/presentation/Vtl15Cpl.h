#pragma once

#include "Vtl15CplHarmonics.h"
#include "Vtl15CplInterharmonics.h"
#include "Vtl15CplMeasurements.h"
#include "Vtl15CplPhasor.h"
#include "Vtl15CplStatusData.h"
#include "Vtl15CplTimePlot.h"
#include "Vtl15CplWaveforms.h"
#include "Vtl15Ipg.h"

namespace Vtl15 {

// The live-mode presentation model of the live-mode presenter: the six view models of the live
// tabs and the analyzer's status data, held by value. The changes of the members are relayed as
// this model's own signals. GUI thread only.
class Vtl15Cpl : public Vtl15Ipg
{
    Q_OBJECT

public:
    explicit Vtl15Cpl(QObject* parent = nullptr);
    ~Vtl15Cpl() override = default;

    Vtl15CplWaveforms& waveforms() { return m_waveforms; }
    const Vtl15CplWaveforms& waveforms() const { return m_waveforms; }
    Vtl15CplTimePlot& timePlot() { return m_timePlot; }
    const Vtl15CplTimePlot& timePlot() const { return m_timePlot; }
    Vtl15CplMeasurements& measurements() { return m_measurements; }
    const Vtl15CplMeasurements& measurements() const { return m_measurements; }
    Vtl15CplPhasor& phasor() { return m_phasor; }
    const Vtl15CplPhasor& phasor() const { return m_phasor; }
    Vtl15CplHarmonics& harmonics() { return m_harmonics; }
    const Vtl15CplHarmonics& harmonics() const { return m_harmonics; }
    Vtl15CplInterharmonics& interharmonics() { return m_interharmonics; }
    const Vtl15CplInterharmonics& interharmonics() const { return m_interharmonics; }
    Vtl15CplStatusData& statusData() { return m_statusData; }
    const Vtl15CplStatusData& statusData() const { return m_statusData; }

    // The set-up of the view models, in the order waveforms, time plot, measurements, phasor,
    // harmonics, interharmonics. Called once, for the live-mode presenter's model.
    void setupConnections();
    // Clears the live data of the six view models; the user settings and the status stay.
    void clearData();
    // Copies the six user-settings groups of another model; each group emits
    // signalConfigChanged().
    void assignUserSettings(const Vtl15Cpl& other);

private:
    Vtl15CplWaveforms m_waveforms;
    Vtl15CplTimePlot m_timePlot;
    Vtl15CplMeasurements m_measurements;
    Vtl15CplPhasor m_phasor;
    Vtl15CplHarmonics m_harmonics;
    Vtl15CplInterharmonics m_interharmonics;
    Vtl15CplStatusData m_statusData;
};

} // namespace Vtl15
