#pragma once

#include "Vtl15CmsR35MeasurementPoint.h"
#include "Vtl15Status.h"

#include <QtCore/QByteArray>
#include <QtCore/QDebug>

#include <exception>

namespace Vtl15 {

// A measurement point through one of its payload codecs (a layout codec or the frame
// interpreter). The frame interpreter reports a frame it cannot take as std::out_of_range;
// these helpers turn any exception into a status, so that none leaves a telegram.
namespace R35PointPayload {

// The status an exception of a point codec stands for: the payload has no layout the codec
// knows.
constexpr Status kRefusedStatus = Status_SizeInvalid;

template <typename Codec>
Status encode(Vtl15CmsR35MeasurementPoint& point, QByteArray& output)
{
    try {
        Codec codec(&point);
        return codec.serialize(output);
    } catch (const std::exception& error) {
        qWarning() << "unable to write measurement point:" << error.what()
                   << "status:" << qPrintable(statusToString(kRefusedStatus));
        return kRefusedStatus;
    }
}

template <typename Codec>
Status decode(Vtl15CmsR35MeasurementPoint& point, const QByteArray& input)
{
    try {
        Codec codec(&point);
        return codec.deserialize(input);
    } catch (const std::exception& error) {
        qWarning() << "unable to read measurement point:" << error.what()
                   << "status:" << qPrintable(statusToString(kRefusedStatus));
        return kRefusedStatus;
    }
}

// decode(), telling a refusal by exception apart from a status, for the telegrams that then fall
// back to another layout.
template <typename Codec>
bool tryDecode(Vtl15CmsR35MeasurementPoint& point, const QByteArray& input, Status& status)
{
    try {
        Codec codec(&point);
        status = codec.deserialize(input);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace R35PointPayload
} // namespace Vtl15
