#pragma once

#include "Vtl15CcsR69.h"

namespace Vtl15 {

// The session of the R82: the R69 session; the point telegrams follow the R82's own firmware
// thresholds. Runs on the transfer commander's thread.
class Vtl15CcsR82 final : public Vtl15CcsR69
{
    Q_OBJECT

public:
    // processor: not owned; null takes the standard one.
    explicit Vtl15CcsR82(const QString& moduleName, Vtl15IetR35Processor* processor = nullptr,
                         QObject* parent = nullptr);
    ~Vtl15CcsR82() override;

    // The R82's thresholds, whatever the module name.
    QStringList settingsFormatVersions() const override;
};

} // namespace Vtl15
