#pragma once

#include "Vtl15Ict.h"

#include "Vtl15CmtsSettings.h"
#include "Vtl15Status.h"

namespace Vtl15 {

// Base of the transports over an RS-232 line, whose analyzer can change its line settings: the
// settings the open line uses and the change of them while the link stays open. The R26kx port
// handler moves the line with it after the analyzer took new settings.
//
// Threads: both run on the transfer commander's thread, between exchanges.
class Vtl15IctSerial : public Vtl15Ict
{
    Q_OBJECT

public:
    explicit Vtl15IctSerial(const QString& name, QObject* parent = nullptr);
    ~Vtl15IctSerial() override;

    // The line settings in use; the defaults while no line is open.
    virtual Vtl15CmtsSettings portSettings() const = 0;
    // Moves the open line to the settings; Status_NoResources without a line, else the status of
    // the change. When the analyzer does not answer with the new settings the link counts as not
    // connected, although the port stays open.
    virtual Status changePortSettings(const Vtl15CmtsSettings& settings) = 0;
};

} // namespace Vtl15
