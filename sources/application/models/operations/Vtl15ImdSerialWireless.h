#pragma once

#include "Vtl15Imd.h"

namespace Vtl15 {

// Descriptor of an analyzer reached through the XR-9 radio receiver; the path is the link's.
class Vtl15ImdSerialWireless : public Vtl15Imd
{
    Q_OBJECT

public:
    // Null texts and Medium_Undefined, as every descriptor.
    Vtl15ImdSerialWireless() = default;
    // Medium_Radio.
    Vtl15ImdSerialWireless(const QString& name, const QString& serial, const QString& board,
                           const QString& firmware, const QString& module, const QString& path);
    Vtl15ImdSerialWireless(const Vtl15ImdSerialWireless& other) = default;
    Vtl15ImdSerialWireless& operator=(const Vtl15ImdSerialWireless& other) = default;
    ~Vtl15ImdSerialWireless() override = default;

    bool isValid() const override { return Vtl15Imd::isValid(); }
    virtual void clear() { Vtl15Imd::clear(); }
};

} // namespace Vtl15
