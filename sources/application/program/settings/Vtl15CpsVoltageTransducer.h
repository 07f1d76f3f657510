#pragma once

#include "Vtl15IpsTransducer.h"

namespace Vtl15 {

// Voltage transducer of a measurement point; usable on AC mains only.
class Vtl15CpsVoltageTransducer final : public Vtl15IpsTransducer
{
    Q_OBJECT

public:
    explicit Vtl15CpsVoltageTransducer(const Vtl15CpsGeneral* general = nullptr,
                                       QObject* parent = nullptr);

    Vtl15CpsVoltageTransducer& operator=(const Vtl15CpsVoltageTransducer& other);

    // Not at DC; without a general section the warning "m_pGeneral not set" and false.
    bool isAvailable() const override;
};

} // namespace Vtl15
