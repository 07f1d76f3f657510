#pragma once

#include "Vtl15CcsR35.h"

namespace Vtl15 {

// The session of the R64: the R35 session (its converter and layouts) with the R64's default
// settings and firmware thresholds. Runs on the transfer commander's thread.
class Vtl15CcsR64 : public Vtl15CcsR35
{
    Q_OBJECT

public:
    // processor: not owned; null takes the standard one.
    explicit Vtl15CcsR64(const QString& moduleName, Vtl15IetR35Processor* processor = nullptr,
                         QObject* parent = nullptr);
    ~Vtl15CcsR64() override;

    // The user's defaults file, else the R64's built-in defaults.
    void loadDefaultSettings() override;
    // "0.00", "0.18", "1.17", "1.25", "1.34": layout 2 below 0.18, layout 3 below 1.17, then
    // layouts 6 and 7 and, from 1.34 on, the frame.
    QStringList settingsFormatVersions() const override;
};

} // namespace Vtl15
