#pragma once

#include "Vtl15CpsGeneral.h"

namespace Vtl15 {

class Vtl15IeaArchiver;

// The general settings an archive's recording was made with: read from the stored settings image
// through the model's settings adapter, with the name of the stored norm when EN 50160 recording
// is on, the firmware marks of the recording analyzer and the installed model as the section's
// analyzer. Does all its work in the constructor; failures are
// warnings and leave the default section.
class Vtl15CestGeneralPresentationProvider
{
public:
    // Warnings: "Cant find analyzer mainModule" with the name, "cant acquire config file".
    explicit Vtl15CestGeneralPresentationProvider(const Vtl15IeaArchiver& archive);
    virtual ~Vtl15CestGeneralPresentationProvider() = default;

    const Vtl15CpsGeneral& general() const { return m_general; }

private:
    Vtl15CpsGeneral m_general;
};

} // namespace Vtl15
