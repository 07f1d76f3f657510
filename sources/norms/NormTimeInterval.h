#pragma once

#include "NormTimeIntervalData.h"

#include "DiscreteRange.h"
#include "Vtl15Ipg.h"

namespace Vtl15 {

class Norm;

// Observable time-interval part of a norm: the percentage of measurements each partial check
// requires, by parameter type. The part held by a Norm works on that norm's data; a standalone
// object holds its own, filled with the defaults of a new norm.
class NormTimeInterval final : public Vtl15Ipg
{
    Q_OBJECT

public:
    explicit NormTimeInterval(QObject* parent = nullptr);
    NormTimeInterval(const NormTimeInterval&) = delete;
    ~NormTimeInterval() override = default;

    // Copies the other's values; emits signalDataChanged when they changed.
    NormTimeInterval& operator=(const NormTimeInterval& other);
    Vtl15Ipg& operator=(const Vtl15Ipg& other) override;

    // NaN for a type the norm holds no interval for.
    double timeInterval(int type) const { return m_data->timeInterval(type); }
    // Stores the value when it differs and lies within range(type), bounds included, and then
    // emits signalDataChanged; other values are ignored without a message.
    void setTimeInterval(int type, double value);
    DiscreteRange range(int type) const { return Norms::NormTimeIntervalData::range(type); }

    const Norms::NormTimeIntervalData& data() const { return *m_data; }

private:
    friend class Norm;
    NormTimeInterval(Norms::NormTimeIntervalData* data, QObject* parent);

    Norms::NormTimeIntervalData m_own;
    Norms::NormTimeIntervalData* m_data = &m_own;
};

} // namespace Vtl15
