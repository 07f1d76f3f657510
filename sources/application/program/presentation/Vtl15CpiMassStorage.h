#pragma once

#include "Vtl15Ipg.h"

namespace Vtl15 {

// Whether the analyzer is (or the running download puts it) in mass-storage mode.
class Vtl15CpiMassStorage : public Vtl15Ipg
{
    Q_OBJECT

public:
    explicit Vtl15CpiMassStorage(QObject* parent = nullptr);
    Vtl15CpiMassStorage(const Vtl15CpiMassStorage& other);
    ~Vtl15CpiMassStorage() override = default;

    // Copies the flag without a signal.
    Vtl15CpiMassStorage& operator=(const Vtl15CpiMassStorage& other);

    bool isActive() const { return m_active; }
    // signalDataChanged() only when the flag differs.
    void setActive(bool active);

private:
    bool m_active = false;
};

} // namespace Vtl15
