#pragma once

#include "Vtl15IctR35SerialUsb.h"

namespace Vtl15 {

// The USB serial link base of the OQT-R18: the R35 family's link, unchanged; the concrete link
// gives the R18's capabilities, spooler and USB identity row.
class Vtl15IctR18SerialUsb : public Vtl15IctR35SerialUsb
{
    Q_OBJECT

public:
    explicit Vtl15IctR18SerialUsb(const QString& moduleName,
                                  const QString& family = QStringLiteral("R18"),
                                  QObject* parent = nullptr);
    ~Vtl15IctR18SerialUsb() override;
};

} // namespace Vtl15
