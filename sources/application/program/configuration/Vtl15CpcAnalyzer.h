#pragma once

#include "Vtl15Ipg.h"

#include <QtCore/QString>

namespace Vtl15 {

// The analyzer model the program assumes while no analyzer is connected, a group of the program
// configuration.
class Vtl15CpcAnalyzer : public Vtl15Ipg
{
    Q_OBJECT

public:
    // Configuration file key of the module identifier.
    static constexpr char kKeyType[] = "Type";

    explicit Vtl15CpcAnalyzer(QObject* parent = nullptr);
    ~Vtl15CpcAnalyzer() override = default;

    // Copies the type. No signal.
    Vtl15CpcAnalyzer& operator=(const Vtl15CpcAnalyzer& other);

    // Module identifier; empty: the first installed module.
    QString type() const { return m_type; }
    // Stores without a signal.
    void setType(const QString& type) { m_type = type; }

private:
    QString m_type;
};

} // namespace Vtl15
