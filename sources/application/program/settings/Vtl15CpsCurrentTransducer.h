#pragma once

#include "Vtl15IpsTransducer.h"

namespace Vtl15 {

// Current transducer of a measurement point; usable on AC mains with allowed clamps.
class Vtl15CpsCurrentTransducer final : public Vtl15IpsTransducer
{
    Q_OBJECT

public:
    explicit Vtl15CpsCurrentTransducer(const Vtl15CpsGeneral* general = nullptr,
                                       QObject* parent = nullptr);

    Vtl15CpsCurrentTransducer& operator=(const Vtl15CpsCurrentTransducer& other);

    // Clamps type allowed and not at DC; without a general section the warning
    // "m_pGeneral not set" and false.
    bool isAvailable() const override;
};

} // namespace Vtl15
