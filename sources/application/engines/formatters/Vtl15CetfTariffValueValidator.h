#pragma once

#include "Vtl15IagSingleton.h"

#include <QtCore/QObject>

class QDoubleValidator;

namespace Vtl15 {

// The one validator of tariff prices: 0 to 100000000000 with 8 decimals in standard notation.
// The rate editors also take its decimals to trim the prices they show. Reached through
// Vtl15IagSingleton; the validator it holds belongs to it. GUI thread.
class Vtl15CetfTariffValueValidator : public QObject
{
    Q_OBJECT

public:
    static constexpr double kMinimumValue = 0.0;
    static constexpr double kMaximumValue = 100000000000.0;
    static constexpr int kDecimals = 8;

    ~Vtl15CetfTariffValueValidator() override = default;

    QDoubleValidator* validator() const { return m_validator; }
    int decimals() const;

private:
    friend class Vtl15IagSingleton<Vtl15CetfTariffValueValidator>;
    Vtl15CetfTariffValueValidator();

    QDoubleValidator* m_validator = nullptr;
};

} // namespace Vtl15
