#pragma once

#include "Vtl15Ipg.h"

#include <atomic>

namespace Vtl15 {

// Whether the analyzer is (or the running download puts it) in mass-storage mode. The download
// controller sets it on its own thread and the transfer commander reads it on its thread, so the
// flag is atomic; the object lives in the GUI thread, where its change signal arrives queued.
class Vtl15CpiMassStorage : public Vtl15Ipg
{
    Q_OBJECT

public:
    explicit Vtl15CpiMassStorage(QObject* parent = nullptr);
    Vtl15CpiMassStorage(const Vtl15CpiMassStorage& other);
    ~Vtl15CpiMassStorage() override = default;

    // Copies the flag without a signal.
    Vtl15CpiMassStorage& operator=(const Vtl15CpiMassStorage& other);

    bool isActive() const { return m_active.load(); }
    // signalDataChanged() only when the flag differs; from any thread.
    void setActive(bool active);

private:
    std::atomic<bool> m_active{false};
};

} // namespace Vtl15
