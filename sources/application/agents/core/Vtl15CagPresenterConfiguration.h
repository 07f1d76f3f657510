#pragma once

#include "Vtl15Cpc.h"
#include "Vtl15IagSingleton.h"

#include <QtCore/QObject>

namespace Vtl15 {

// Holds the one program configuration of the running application; every program option is read and changed through it.
// Reached through instance(); the model is built with the presenter and is the same object for
// the whole run. Created on the GUI thread.
class Vtl15CagPresenterConfiguration : public QObject,
                                       public Vtl15IagSingleton<Vtl15CagPresenterConfiguration>
{
    Q_OBJECT

public:
    Vtl15CagPresenterConfiguration();
    ~Vtl15CagPresenterConfiguration() override = default;

    Vtl15Cpc* configuration() { return &m_model; }
    const Vtl15Cpc* configuration() const { return &m_model; }

private:
    Vtl15Cpc m_model;
};

} // namespace Vtl15
