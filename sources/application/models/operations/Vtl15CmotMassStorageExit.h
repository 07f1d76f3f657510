#pragma once

#include "Vtl15ImotMassStorage.h"

namespace Vtl15 {

// Switches the analyzer back from mass-storage mode; the driver first suspends the drive at the
// mount path where the system mounted the analyzer's card.
class Vtl15CmotMassStorageExit final : public Vtl15ImotMassStorage
{
public:
    explicit Vtl15CmotMassStorageExit(const QString& mountPath);

    Vtl15Imo* clone() const override { return new Vtl15CmotMassStorageExit(*this); }
    Operation type() const override { return Operation_MassStorageExit; }

    QString mountPath() const { return m_mountPath; }

private:
    QString m_mountPath;
};

} // namespace Vtl15
