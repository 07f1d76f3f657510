#pragma once

#include "Vtl15CpgApplicationState.h"
#include "Vtl15IagSingleton.h"

#include <QtCore/QObject>

namespace Vtl15 {

// Holds the application state: the settings file in use and the switches "-m",
// "--ingore-hw-version" and "--oqtR82" read from the process arguments when it is built.
class Vtl15CagPresenterAppState : public QObject,
                                  public Vtl15IagSingleton<Vtl15CagPresenterAppState>
{
    Q_OBJECT

public:
    Vtl15CagPresenterAppState();
    ~Vtl15CagPresenterAppState() override = default;

    Vtl15CpgApplicationState* applicationState() { return &m_model; }
    const Vtl15CpgApplicationState* applicationState() const { return &m_model; }

private:
    Vtl15CpgApplicationState m_model;
};

} // namespace Vtl15
