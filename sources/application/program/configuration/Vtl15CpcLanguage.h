#pragma once

#include "Vtl15Ipg.h"

#include <QtCore/QLocale>

namespace Vtl15 {

// The country whose language the user interface speaks, a group of the program configuration.
class Vtl15CpcLanguage : public Vtl15Ipg
{
    Q_OBJECT

public:
    // Configuration file key of the country.
    static constexpr char kKeyCountry[] = "Country";

    explicit Vtl15CpcLanguage(QObject* parent = nullptr);
    ~Vtl15CpcLanguage() override = default;

    // Copies the country. No signal.
    Vtl15CpcLanguage& operator=(const Vtl15CpcLanguage& other);

    // QLocale::AnyCountry (0): follow the country of the system's default locale.
    QLocale::Country country() const { return m_country; }
    // signalConfigChanged() on a real change.
    void setCountry(QLocale::Country country);

private:
    QLocale::Country m_country = QLocale::AnyCountry;
};

} // namespace Vtl15
