#pragma once

#include "Vtl15CmgValueType.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QString>

namespace Zul {

// The short names the live-plot component writes on its buttons and curves: the phase name of a
// value type's channel under one of two naming conventions, the name of a harmonic or distortion
// quantity, and the three-digit number text of percentages. The convention byte belongs to the
// caller and is read at every call. Texts are translated in the context "ZulCegValueTypeNamer".
class ZulCegValueTypeNamer
{
    Q_DECLARE_TR_FUNCTIONS(ZulCegValueTypeNamer)

public:
    // Conventions: L1, L2, L3 or A, B, C; any other value names nothing.
    static constexpr quint8 kNamingL123 = 2;
    static constexpr quint8 kNamingABC = 3;
    // The mains system whose second phase is starred.
    static constexpr quint8 kStarMains = 8;

    explicit ZulCegValueTypeNamer(const quint8* naming);
    virtual ~ZulCegValueTypeNamer();

    QString phaseName(const Vtl15::Vtl15CmgValueType& valueType, quint8 starCode) const;
    static QString harmonicName(const Vtl15::Vtl15CmgValueType& valueType);
    // Fixed notation with digits less the value's integer order of magnitude as decimals.
    static QString threeDigits(double value, int digits = 3);

private:
    const quint8* m_naming;
};

} // namespace Zul
