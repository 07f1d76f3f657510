#pragma once

#include "Vtl15IcgBase.h"
#include "Vtl15IclUsage.h"

namespace Vtl15 {

// Base of the live-data handlers: runs the live operations (waveforms to analyzer status) on the
// transfer commander's thread and offers their latest data through the live controller.
class Vtl15Icl : public Vtl15IcgBase, public Vtl15IclUsage
{
    Q_OBJECT
    Q_INTERFACES(Vtl15::Vtl15IcdDocumentController)

public:
    explicit Vtl15Icl(QObject* parent = nullptr);
    ~Vtl15Icl() override = default;
};

} // namespace Vtl15
