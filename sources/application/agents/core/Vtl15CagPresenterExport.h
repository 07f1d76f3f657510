#pragma once

#include "Vtl15Cpe.h"
#include "Vtl15IagSingleton.h"

#include <QtCore/QObject>

namespace Vtl15 {

// Holds the export and report presentation model with the report model settings.
// Reached through instance(); the model is built with the presenter and is the same object for
// the whole run. Created on the GUI thread.
class Vtl15CagPresenterExport : public QObject, public Vtl15IagSingleton<Vtl15CagPresenterExport>
{
    Q_OBJECT

public:
    Vtl15CagPresenterExport();
    ~Vtl15CagPresenterExport() override = default;

    Vtl15Cpe* exportModel() { return &m_model; }
    const Vtl15Cpe* exportModel() const { return &m_model; }

private:
    Vtl15Cpe m_model;
};

} // namespace Vtl15
