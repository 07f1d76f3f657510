/*
 * Declares the operation that takes its measurement points once, on construction, and offers no
 * setter for them.
 */
#pragma once

#include "Vtl15Imo.h"

#include <QtCore/QList>

namespace Vtl15 {

// Updates the analyzer's log of the given measurement points.
class Vtl15CmotLogUpdate final : public Vtl15Imo
{
public:
    explicit Vtl15CmotLogUpdate(const QList<Vtl15CmgMeasurementPointNumber>& points);

    // The copy has its own point list and is allocated with new, so whoever receives it must see
    // to its deletion.
    Vtl15Imo* clone() const override { return new Vtl15CmotLogUpdate(*this); }
    Operation type() const override { return Operation_LogUpdate; }
    bool isEqual(const Vtl15Imo& other) const override;

    bool equals(const Vtl15CmotLogUpdate& other) const;

    // The reference is valid only while this operation lives.
    const QList<Vtl15CmgMeasurementPointNumber>& points() const { return m_points; }

private:
    QList<Vtl15CmgMeasurementPointNumber> m_points;
};

} // namespace Vtl15
