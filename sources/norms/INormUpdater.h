#pragma once

#include "NormData.h"

namespace Norms {

// Brings a norm definition of one family from one revision to a later one (new parameters,
// corrected limits). Registered with the norm updater tracker under the norm file names it
// serves.
class INormUpdater
{
public:
    virtual ~INormUpdater() = default;

    // The revision the updater starts from and the one it produces; the target is above the
    // source.
    virtual int sourceRevision() const = 0;
    virtual int targetRevision() const = 0;
    // Changes the data of a norm at the source revision; false when it cannot. The tracker sets
    // the target revision itself after a success.
    virtual bool update(NormData& data) const = 0;
};

} // namespace Norms
