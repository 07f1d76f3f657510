#pragma once

#include "Vtl15Cpi.h"
#include "Vtl15IagSingleton.h"

#include <QtCore/QObject>

namespace Vtl15 {

// Holds the import and data-retrieval model (memory, progress, recordings, screenshots).
// Reached through instance(); the model is built with the presenter and is the same object for
// the whole run. Created on the GUI thread. The presenter installs its model as the one the
// analysis adapters fill for the download controllers (setImportPresentationModel) for as long as
// it lives.
class Vtl15CagPresenterImport : public QObject, public Vtl15IagSingleton<Vtl15CagPresenterImport>
{
    Q_OBJECT

public:
    Vtl15CagPresenterImport();
    ~Vtl15CagPresenterImport() override;

    Vtl15Cpi* importModel() { return &m_model; }
    const Vtl15Cpi* importModel() const { return &m_model; }

private:
    Vtl15Cpi m_model;
};

} // namespace Vtl15
