#pragma once

#include "Vtl15CpsEvent.h"

namespace Vtl15 {

class Vtl15CpsGeneral;
class Vtl15IeaArchiver;

// The event settings an archive's recording was made with, for a general section: read from the
// stored settings image through the model's settings adapter. Does all its work in the
// constructor; failures are warnings and leave the section as far as it was filled.
class Vtl15CestEventPresentationProvider
{
public:
    // general is not owned and outlives the provider. Warnings: "Cant find analyzer mainModule"
    // with the name, "cant acquire config file", "adapt event failed" with the status.
    Vtl15CestEventPresentationProvider(const Vtl15IeaArchiver& archive,
                                       const Vtl15CpsGeneral& general);
    virtual ~Vtl15CestEventPresentationProvider() = default;

    const Vtl15CpsEvent& event() const { return m_event; }

private:
    Vtl15CpsEvent m_event;
};

} // namespace Vtl15
