#pragma once

#include "Vtl15Ipg.h"

namespace Vtl15 {

class Vtl15CpsGeneral;

// Base of the voltage and current transducer settings of a measurement point: whether the
// transducer is used and its primary and secondary ratings. Whether it may be used at all is
// decided by the derived class from the general section (not owned).
class Vtl15IpsTransducer : public Vtl15Ipg
{
    Q_OBJECT

public:
    explicit Vtl15IpsTransducer(const Vtl15CpsGeneral* general = nullptr,
                                QObject* parent = nullptr);
    ~Vtl15IpsTransducer() override = default;

    Vtl15IpsTransducer& operator=(const Vtl15IpsTransducer& other);

    virtual bool isAvailable() const = 0;

    const Vtl15CpsGeneral* general() const { return m_general; }
    void setGeneral(const Vtl15CpsGeneral* general) { m_general = general; }

    // Available and used.
    bool isChecked() const;
    // The stored choice, kept while the transducer is unavailable.
    bool isUsed() const { return m_used; }
    // Changes the choice only while available.
    void setChecked(bool checked);

    double primary() const { return m_primary; }
    void setPrimary(double value);
    double secondary() const { return m_secondary; }
    void setSecondary(double value);

    // primary / secondary while checked, else 1.0; NaN while checked with a missing or zero
    // rating, so that no infinite ratio reaches the scaled values.
    double ratio() const;

private:
    const Vtl15CpsGeneral* m_general = nullptr;
    bool m_used = false;
    double m_primary;
    double m_secondary;
};

} // namespace Vtl15
