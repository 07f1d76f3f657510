#pragma once

#include "Vtl15CpaConfiguration.h"
#include "Vtl15IagSingleton.h"

#include <QtCore/QObject>

namespace Vtl15 {

// Holds the analysis presentation configuration (plot line styles and plot settings).
// Reached through instance(); the model is built with the presenter and is the same object for
// the whole run. Created on the GUI thread.
class Vtl15CagPresenterAnalysisConfiguration
    : public QObject,
      public Vtl15IagSingleton<Vtl15CagPresenterAnalysisConfiguration>
{
    Q_OBJECT

public:
    Vtl15CagPresenterAnalysisConfiguration();
    ~Vtl15CagPresenterAnalysisConfiguration() override = default;

    Vtl15CpaConfiguration* configuration() { return &m_model; }
    const Vtl15CpaConfiguration* configuration() const { return &m_model; }

private:
    Vtl15CpaConfiguration m_model;
};

} // namespace Vtl15
