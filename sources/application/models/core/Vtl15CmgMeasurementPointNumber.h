#pragma once

#include <QtCore/QDebug>
#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QString>

namespace Vtl15 {

// Names one of the four measurement points of an analyzer: index 0-3, number 1-4 and a display
// name. The key of the per-point tables; ordered by index. An index of -1 addresses no point.
class Vtl15CmgMeasurementPointNumber
{
public:
    // Index 0 (the first point) with number 0 and no name.
    Vtl15CmgMeasurementPointNumber() = default;
    // The point of index i, number i + 1. An index outside 0-3 is logged and gives an object that
    // addresses no point (index -1, isValid() false), so edits cannot land on another point.
    explicit Vtl15CmgMeasurementPointNumber(int index);

    // The point of number n (index n - 1); a number outside 1-4 is logged and gives index -1.
    static Vtl15CmgMeasurementPointNumber fromNumber(int number);
    // True for the numbers 1 to 4.
    static bool isValidNumber(int number);
    // The four points, by number.
    static QList<Vtl15CmgMeasurementPointNumber> all();

    int index() const { return m_index; }
    // Accepts 0 to 3; any other value is logged and leaves the index unchanged.
    void setIndex(int index);
    bool isValid() const { return m_index >= 0 && m_index < kPointCount; }

    int number() const { return m_number; }
    // Stored without a check.
    void setNumber(int number) { m_number = number; }

    const QString& name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }

    friend bool operator<(const Vtl15CmgMeasurementPointNumber& a,
                          const Vtl15CmgMeasurementPointNumber& b)
    {
        return a.m_index < b.m_index;
    }
    friend bool operator==(const Vtl15CmgMeasurementPointNumber& a,
                           const Vtl15CmgMeasurementPointNumber& b)
    {
        return a.m_index == b.m_index;
    }
    friend bool operator!=(const Vtl15CmgMeasurementPointNumber& a,
                           const Vtl15CmgMeasurementPointNumber& b)
    {
        return a.m_index != b.m_index;
    }

private:
    static constexpr int kPointCount = 4;
    static constexpr int kNoPointIndex = -1;

    int m_index = 0;
    int m_number = 0;
    QString m_name;
};

// Writes the index, then ", number: <number><name>" when the point has a name.
QDebug operator<<(QDebug debug, const Vtl15CmgMeasurementPointNumber& point);

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15CmgMeasurementPointNumber)
