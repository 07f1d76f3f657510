#pragma once

#include "Vtl15Ipg.h"

namespace Vtl15 {

// One observable on/off setting of a settings group (sleep mode, keyboard lock ...).
class Vtl15CpgSettingBool : public Vtl15Ipg
{
    Q_OBJECT

public:
    explicit Vtl15CpgSettingBool(QObject* parent = nullptr);
    Vtl15CpgSettingBool(bool value, QObject* parent);
    Vtl15CpgSettingBool(const Vtl15CpgSettingBool& other);
    ~Vtl15CpgSettingBool() override = default;

    // Copies the value without a signal.
    Vtl15CpgSettingBool& operator=(const Vtl15CpgSettingBool& other);

    bool value() const { return m_value; }
    // Stores the value; signalDataChanged() only when it differs.
    void setValue(bool value);

private:
    bool m_value = false;
};

} // namespace Vtl15
