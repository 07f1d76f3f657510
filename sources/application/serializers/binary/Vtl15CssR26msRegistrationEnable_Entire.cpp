#include "Vtl15CssR26msRegistrationEnable_Entire.h"

#include "Vtl15CmgMap.h"
#include "Vtl15CssR26mgMeasurementPointNumber_Entire.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

// Actions 0 to 3 travel as the bytes 0 to 3.
const Vtl15CmgMap<int, quint8>& registrationActionCodes()
{
    static const Vtl15CmgMap<int, quint8> s_registrationActionCodes = Vtl15CmgMap<int, quint8>()
        << qMakePair(0, quint8(0)) << qMakePair(1, quint8(1)) << qMakePair(2, quint8(2))
        << qMakePair(3, quint8(3));
    return s_registrationActionCodes;
}

} // namespace

Vtl15CssR26msRegistrationEnable_Entire::Vtl15CssR26msRegistrationEnable_Entire(
    Vtl15CmsR26RegistrationEnable* record)
    : m_record(record)
{
}

Vtl15CssR26msRegistrationEnable_Entire::~Vtl15CssR26msRegistrationEnable_Entire() = default;

Status Vtl15CssR26msRegistrationEnable_Entire::serialize(QByteArray& output)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    Vtl15CmgMeasurementPointNumber point = m_record->pointNumber();
    QByteArray pointImage;
    const Status status = Vtl15CssR26mgMeasurementPointNumber_Entire(&point).serialize(pointImage);
    if (status != Status_Ok)
        return status;
    const auto code = registrationActionCodes().constFind(m_record->action());
    if (code == registrationActionCodes().constEnd()) {
        qWarning() << "invalid action:" << m_record->action();
        return Status_ArgumentInvalid;
    }
    output = pointImage + char(code.value());
    return Status_Ok;
}

Status Vtl15CssR26msRegistrationEnable_Entire::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes)
        return Status_SizeInvalid;
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    Vtl15CmgMeasurementPointNumber point = m_record->pointNumber();
    const Status status =
        Vtl15CssR26mgMeasurementPointNumber_Entire(&point).deserialize(input.left(1));
    if (status != Status_Ok)
        return status;
    const quint8 byte = quint8(input.at(1));
    int action = -1;
    for (auto it = registrationActionCodes().constBegin();
         it != registrationActionCodes().constEnd(); ++it) {
        if (it.value() == byte) {
            action = it.key();
            break;
        }
    }
    if (action < 0) {
        qWarning() << "invalid action value:" << int(byte);
        return Status_ArgumentInvalid;
    }
    Vtl15CmsR26RegistrationEnable read = *m_record;
    read.setPointNumber(point);
    read.setAction(action);
    *m_record = read;
    return Status_Ok;
}

} // namespace Vtl15
