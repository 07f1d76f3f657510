#pragma once

#include "Vtl15CcsR43.h"

namespace Vtl15 {

// The session of the R69: the R43 session (its converter and layouts); the point telegrams
// follow the R69's own firmware thresholds. Runs on the transfer commander's thread.
class Vtl15CcsR69 : public Vtl15CcsR43
{
    Q_OBJECT

public:
    // processor: not owned; null takes the standard one.
    explicit Vtl15CcsR69(const QString& moduleName, Vtl15IetR35Processor* processor = nullptr,
                         QObject* parent = nullptr);
    ~Vtl15CcsR69() override;

    // The R69's thresholds, whatever the module name (the simulated R69P has them too).
    QStringList settingsFormatVersions() const override;
};

} // namespace Vtl15
