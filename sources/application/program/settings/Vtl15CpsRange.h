/*
 * The ranges are returned by value and the class holds no data, so callers may keep or change a
 * result without affecting others; the virtual destructor allows deletion through a base pointer.
 */
#pragma once

#include "DiscreteRange.h"

namespace Vtl15 {

// Fixed input ranges of the measurement-point settings pages.
class Vtl15CpsRange
{
public:
    virtual ~Vtl15CpsRange() = default;

    DiscreteRange hysteresisRange() const;
    DiscreteRange voltageTransducerPrimaryRange() const;
    DiscreteRange voltageTransducerSecondaryRange() const;
    DiscreteRange voltageTransducerRatioRange() const;
    DiscreteRange currentTransducerPrimaryRange() const;
    DiscreteRange currentTransducerSecondaryRange() const;
    DiscreteRange currentTransducerRatioRange() const;
    DiscreteRange minimumCurrentRange() const;
};

} // namespace Vtl15
