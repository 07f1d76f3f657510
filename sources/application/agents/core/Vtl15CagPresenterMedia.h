#pragma once

#include "Vtl15Cpd.h"
#include "Vtl15IagSingleton.h"

#include <QtCore/QObject>

namespace Vtl15 {

// Holds the communication media model: serial, GPRS, Wi-Fi and serial-port settings.
// Reached through instance(); the model is built with the presenter and is the same object for
// the whole run. Created on the GUI thread.
class Vtl15CagPresenterMedia : public QObject, public Vtl15IagSingleton<Vtl15CagPresenterMedia>
{
    Q_OBJECT

public:
    Vtl15CagPresenterMedia();
    ~Vtl15CagPresenterMedia() override = default;

    Vtl15Cpd* media() { return &m_model; }
    const Vtl15Cpd* media() const { return &m_model; }

private:
    Vtl15Cpd m_model;
};

} // namespace Vtl15
