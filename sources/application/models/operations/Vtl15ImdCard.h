#pragma once

#include "Vtl15Imd.h"

namespace Vtl15 {

// Descriptor of an analyzer whose memory card is read as a drive or folder (the path).
class Vtl15ImdCard : public Vtl15Imd
{
    Q_OBJECT

public:
    // Null texts and Medium_Undefined, as every descriptor.
    Vtl15ImdCard() = default;
    // Medium_SDCard.
    Vtl15ImdCard(const QString& name, const QString& serial, const QString& board,
                 const QString& firmware, const QString& module, const QString& path);
    Vtl15ImdCard(const Vtl15ImdCard& other) = default;
    Vtl15ImdCard& operator=(const Vtl15ImdCard& other) = default;
    ~Vtl15ImdCard() override = default;
};

} // namespace Vtl15
