#pragma once

#include <QtCore/QDate>
#include <QtCore/QMap>

namespace Vtl15 {

// One statistic of a daily summary: per column and day the combined value (the largest or the
// smallest) of the numbers the day's rows held. Only days that received a number exist.
class Vtl15CmaAggregatedDataSummarizeCointainer
{
public:
    // The combined value of a new number and the stored one.
    using Combine = double (*)(double newValue, double storedValue);

    explicit Vtl15CmaAggregatedDataSummarizeCointainer(Combine combine);
    virtual ~Vtl15CmaAggregatedDataSummarizeCointainer() = default;

    static Vtl15CmaAggregatedDataSummarizeCointainer maximum();
    static Vtl15CmaAggregatedDataSummarizeCointainer minimum();

    void clear() { m_values.clear(); }
    // A NaN is ignored.
    void add(int column, const QDate& day, double value);
    // NaN when the column or the day has no number.
    double value(int column, const QDate& day) const;
    const QMap<int, QMap<QDate, double>>& values() const { return m_values; }

private:
    QMap<int, QMap<QDate, double>> m_values;
    Combine m_combine = nullptr;
};

} // namespace Vtl15
