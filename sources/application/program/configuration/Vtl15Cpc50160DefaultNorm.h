#pragma once

#include "Vtl15Ipg.h"

#include <QtCore/QString>

namespace Vtl15 {

// The norm proposed for new evaluations, a group of the program configuration.
class Vtl15Cpc50160DefaultNorm : public Vtl15Ipg
{
    Q_OBJECT

public:
    // Configuration file key of the norm name.
    static constexpr char kKeyDefaultNorm[] = "DefaultNorm";

    // Takes the default norm name that the norm tracker offers now; empty when it offers none.
    explicit Vtl15Cpc50160DefaultNorm(QObject* parent = nullptr);
    ~Vtl15Cpc50160DefaultNorm() override = default;

    // Copies the name, an empty one too (with a warning in the log). No signal.
    Vtl15Cpc50160DefaultNorm& operator=(const Vtl15Cpc50160DefaultNorm& other);

    QString normName() const { return m_normName; }
    // An empty name is ignored; a new name is stored with signalConfigChanged().
    void setNormName(const QString& normName);

private:
    QString m_normName;
};

} // namespace Vtl15
