#pragma once

#include "Vtl15Ipg.h"

#include <QtCore/QMap>

namespace Vtl15 {

class Vtl15CpsGeneral;

// Minimum current of a measurement point: whether it is used and its value in amperes per
// clamps type code.
class Vtl15CpsMinimumCurrent final : public Vtl15Ipg
{
    Q_OBJECT

public:
    explicit Vtl15CpsMinimumCurrent(const Vtl15CpsGeneral* general = nullptr,
                                    QObject* parent = nullptr);
    ~Vtl15CpsMinimumCurrent() override = default;

    Vtl15CpsMinimumCurrent& operator=(const Vtl15CpsMinimumCurrent& other);

    void setGeneral(const Vtl15CpsGeneral* general) { m_general = general; }

    // Clamps type allowed and the analyzer offers a minimum current; without a general section
    // the warning "m_pGeneral not set" and false.
    virtual bool isAvailable() const;

    bool isChecked() const;
    bool isUsed() const { return m_used; }
    void setChecked(bool checked);

    // The stored value of a clamps type; NaN when none is stored.
    double value(quint8 clampsType) const;
    void setValue(quint8 clampsType, double amperes);
    const QMap<quint8, double>& values() const { return m_values; }

private:
    const Vtl15CpsGeneral* m_general = nullptr;
    bool m_used = false;
    QMap<quint8, double> m_values;
};

} // namespace Vtl15
