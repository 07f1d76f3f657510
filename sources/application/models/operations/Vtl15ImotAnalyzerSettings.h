#pragma once

#include "Vtl15Imo.h"

#include <QtCore/QMap>
#include <QtCore/QVariant>

namespace Vtl15 {

// Base of the read and write of the analyzer's own options (modules, heater, locks): a map from
// an option key to its value, ordered by key. The read fills it; the write changes only the
// options whose key it holds with a boolean value.
class Vtl15ImotAnalyzerSettings : public Vtl15Imo
{
public:
    bool isEqual(const Vtl15Imo& other) const override;
    // The same keys with equal values.
    bool equals(const Vtl15ImotAnalyzerSettings& other) const;

    // An invalid QVariant when the key is absent.
    QVariant value(int key) const { return m_values.value(key); }
    // Inserts an empty value first when the key is absent.
    QVariant& valueRef(int key) { return m_values[key]; }
    const QMap<int, QVariant>& values() const { return m_values; }
    void clear() { m_values.clear(); }

protected:
    Vtl15ImotAnalyzerSettings() = default;

private:
    QMap<int, QVariant> m_values;
};

} // namespace Vtl15
