#pragma once

#include "Vtl15Ipg.h"
#include "Vtl15Wire.h"

namespace Vtl15 {

// Base of the live-mode view models: the mask of wires the view shows, the set-up of the model's
// own connections, and the clearing of its live data. Lives in the GUI thread.
class Vtl15Ipl : public Vtl15Ipg
{
    Q_OBJECT

public:
    explicit Vtl15Ipl(QObject* parent = nullptr);
    Vtl15Ipl(const Vtl15Ipl& other);
    ~Vtl15Ipl() override = default;

    // Copies the wire mask without a signal.
    Vtl15Ipl& operator=(const Vtl15Ipl& other);

    Wires wires() const { return m_wires; }
    // Stores the mask; when it changed, or when force is set, emits signalDataChanged() and
    // signalUpdateWireVisibility().
    void setWires(Wires wires, bool force = false);

    // Connects what the live views share with this model (waveform information); called once
    // by the live-mode presentation for its own models. Empty here.
    virtual void setupConnections();
    // Clears the per-wire live data; the user settings stay. Empty here.
    virtual void clearData();

signals:
    void signalUpdateWireVisibility();
    void signalUpdatePointChanged();

protected:
    // Stores a mask and signals as setWires does; true when it signalled.
    bool storeWires(Wires& field, Wires wires, bool force);

private:
    Wires m_wires;
};

} // namespace Vtl15
