#pragma once

#include "Vtl15XmlElements.h"

#include "Vtl15Status.h"

#include <QtCore/QDebug>
#include <QtCore/QList>
#include <QtXml/QDomElement>

#include <type_traits>

namespace Vtl15 {

// Writing and reading the two curves of a curve set ("CurveSetANSI", "CurveSetCBEMA"), shared by
// both set codecs: the upper curve first, then the lower one.

constexpr int kCurvesPerSet = 2;

template <typename CurveCodec, typename Set>
void writeCurveSet(QDomElement& element, const Set& set)
{
    auto upper = set.upperCurve();
    CurveCodec(&upper, &element).serialize();
    auto lower = set.lowerCurve();
    CurveCodec(&lower, &element).serialize();
}

// Exactly two curve elements below element are read into the set; any other number, or a curve
// that refuses its element, leaves the set unchanged and answers the refusing status (a wrong
// count: "invalid nodes count in curve set" and Status_ReadError).
template <typename CurveCodec, typename Set>
Status readCurveSet(const QDomElement& element, const QString& curveTag, Set* set)
{
    const QList<QDomElement> curves = descendantsNamed(element, curveTag);
    if (curves.size() != kCurvesPerSet) {
        qWarning() << "invalid nodes count in curve set" << curveTag << "count:" << curves.size()
                   << "status:" << statusToString(Status_ReadError);
        return Status_ReadError;
    }
    using Curve = std::decay_t<decltype(set->upperCurve())>;
    Curve upper;
    Status status = CurveCodec(&upper, nullptr).readElement(curves.at(0));
    if (status != Status_Ok)
        return status;
    Curve lower;
    status = CurveCodec(&lower, nullptr).readElement(curves.at(1));
    if (status != Status_Ok)
        return status;
    set->upperCurve() = upper;
    set->lowerCurve() = lower;
    return Status_Ok;
}

} // namespace Vtl15
