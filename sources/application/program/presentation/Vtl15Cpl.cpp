/*
 * Ties the live view models into one model. The constructor relays the data and configuration
 * signals of the members, so a listener needs to connect to this object alone. The other methods
 * fan one call out to the six view models; the status data takes part in the relay but not in
 * set-up, clearing or settings copies.
 */
#include "Vtl15Cpl.h"

namespace Vtl15 {

Vtl15Cpl::Vtl15Cpl(QObject* parent)
    : Vtl15Ipg(parent)
{
    const Vtl15Ipg* members[] = {&m_waveforms, &m_timePlot,       &m_measurements, &m_phasor,
                                 &m_harmonics, &m_interharmonics, &m_statusData};
    for (const Vtl15Ipg* member : members) {
        connect(member, &Vtl15Ipg::signalDataChanged, this, &Vtl15Ipg::slotDataChanged);
        connect(member, &Vtl15Ipg::signalConfigChanged, this, &Vtl15Ipg::slotConfigChanged);
    }
}

void Vtl15Cpl::setupConnections()
{
    Vtl15Ipl* views[] = {&m_waveforms, &m_timePlot,  &m_measurements,
                         &m_phasor,    &m_harmonics, &m_interharmonics};
    for (Vtl15Ipl* view : views)
        view->setupConnections();
}

void Vtl15Cpl::clearData()
{
    Vtl15Ipl* views[] = {&m_waveforms, &m_timePlot,  &m_measurements,
                         &m_phasor,    &m_harmonics, &m_interharmonics};
    for (Vtl15Ipl* view : views)
        view->clearData();
}

void Vtl15Cpl::assignUserSettings(const Vtl15Cpl& other)
{
    // The constructor's relay stays active here, so listeners of this model hear the configuration
    // signals of each group while later groups still hold their old settings.
    m_waveforms.assignUserSettings(other.m_waveforms);
    m_timePlot.assignUserSettings(other.m_timePlot);
    m_measurements.assignUserSettings(other.m_measurements);
    m_phasor.assignUserSettings(other.m_phasor);
    m_harmonics.assignUserSettings(other.m_harmonics);
    m_interharmonics.assignUserSettings(other.m_interharmonics);
}

} // namespace Vtl15
