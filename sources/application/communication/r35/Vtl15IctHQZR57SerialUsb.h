#pragma once

#include "Vtl15IctR57SerialUsb.h"

namespace Vtl15 {

// The USB serial link of the HQZ-R57: the R57 line's link with the HQZ-R57 status answer.
class Vtl15IctHQZR57SerialUsb : public Vtl15IctR57SerialUsb
{
    Q_OBJECT

public:
    explicit Vtl15IctHQZR57SerialUsb(const QString& moduleName,
                                     const QString& family = QStringLiteral("HQZR57"),
                                     QObject* parent = nullptr);
    ~Vtl15IctHQZR57SerialUsb() override;

protected:
    std::unique_ptr<Vtl15CtsR35AnalyzerStatus> createStatusTelegram() const override;
};

} // namespace Vtl15
