#pragma once

#include "Vtl15IcgBase.h"

namespace Vtl15 {

// Base of the handlers of the remaining analyzer operations (SMS alarms, language, SIM card, GSM
// and Wi-Fi configuration, mass storage, GSM status); each model says which it serves.
class Vtl15Ico : public Vtl15IcgBase
{
    Q_OBJECT

public:
    explicit Vtl15Ico(QObject* parent = nullptr);
    ~Vtl15Ico() override = default;
};

} // namespace Vtl15
