#pragma once

#include <QtCore/QString>

namespace Vtl15 {

// One display unit of an event threshold and its conversion from and to the stored base unit.
class Vtl15CpsScaleOption
{
public:
    // How the display value relates to the stored value.
    enum Kind : int {
        Kind_Divisor = 0,       // display = stored / factor
        Kind_PercentOffset = 1, // stored is a percent offset from the reference in factor
        Kind_PercentOf = 2      // stored is a percent of the reference in factor
    };

    Vtl15CpsScaleOption() = default;
    Vtl15CpsScaleOption(const QString& name, int kind, double factor);
    virtual ~Vtl15CpsScaleOption() = default;

    QString name() const { return m_name; }
    int kind() const { return m_kind; }
    double factor() const { return m_factor; }

    // NaN for an unknown kind, and for a factor that is zero or not finite (a missing nominal
    // value), so that no infinite threshold is shown or stored.
    double toDisplay(double stored) const;
    double fromDisplay(double display) const;

private:
    QString m_name;
    int m_kind = Kind_Divisor;
    double m_factor = 1.0;
};

} // namespace Vtl15
