#pragma once

#include "Vtl15CpiMassStorage.h"
#include "Vtl15CpiMemory.h"
#include "Vtl15CpiProgressData.h"
#include "Vtl15CpiRegistrationsInfoContainer.h"
#include "Vtl15CpiScreanInfoContainer.h"
#include "Vtl15Ipg.h"

namespace Vtl15 {

// The import presentation model of the import presenter: what the data-retrieval screens show of
// the connected analyzer (memory, recordings, screenshots, mass-storage state) and the download
// progress. A change of any member is reported once more as this model's signalDataChanged().
class Vtl15Cpi : public Vtl15Ipg
{
    Q_OBJECT

public:
    explicit Vtl15Cpi(QObject* parent = nullptr);
    Vtl15Cpi(const Vtl15Cpi& other);
    ~Vtl15Cpi() override = default;

    // Copies every member without a signal.
    Vtl15Cpi& operator=(const Vtl15Cpi& other);

    Vtl15CpiMemory& memory() { return m_memory; }
    const Vtl15CpiMemory& memory() const { return m_memory; }
    Vtl15CpiProgressData& progressData() { return m_progressData; }
    const Vtl15CpiProgressData& progressData() const { return m_progressData; }
    Vtl15CpiRegistrationsInfoContainer& registrations() { return m_registrations; }
    const Vtl15CpiRegistrationsInfoContainer& registrations() const { return m_registrations; }
    Vtl15CpiScreanInfoContainer& screens() { return m_screens; }
    const Vtl15CpiScreanInfoContainer& screens() const { return m_screens; }
    Vtl15CpiMassStorage& massStorage() { return m_massStorage; }
    const Vtl15CpiMassStorage& massStorage() const { return m_massStorage; }

private:
    void bindMembers();

    Vtl15CpiMemory m_memory;
    Vtl15CpiProgressData m_progressData;
    Vtl15CpiRegistrationsInfoContainer m_registrations;
    Vtl15CpiScreanInfoContainer m_screens;
    Vtl15CpiMassStorage m_massStorage;
};

} // namespace Vtl15
