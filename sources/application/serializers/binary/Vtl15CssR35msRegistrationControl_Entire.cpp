#include "Vtl15CssR35msRegistrationControl_Entire.h"

#include "CodeTables.h"
#include "Vtl15CmgR35Consts.h"
#include "Vtl15CmsR35RegistrationControl.h"
#include "Vtl15CssR35msMeasurementPointNumber_Entire.h"

namespace Vtl15 {

namespace {

using Action = Vtl15CmgR35Consts::RegAction;

const Vtl15CmgMap<Action, quint8>& actionCodes()
{
    static const Vtl15CmgMap<Action, quint8> codes = Vtl15CmgMap<Action, quint8>()
        << qMakePair(Vtl15CmgR35Consts::RegAction_ChangePoint, quint8(0))
        << qMakePair(Vtl15CmgR35Consts::RegAction_RemoteStop, quint8(1))
        << qMakePair(Vtl15CmgR35Consts::RegAction_RemoteStart, quint8(2));
    return codes;
}

} // namespace

Vtl15CssR35msRegistrationControl_Entire::Vtl15CssR35msRegistrationControl_Entire(
    Vtl15CmsR35RegistrationControl* record)
    : m_record(record)
{
}

Vtl15CssR35msRegistrationControl_Entire::~Vtl15CssR35msRegistrationControl_Entire() = default;

Status Vtl15CssR35msRegistrationControl_Entire::serialize(QByteArray& output)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    Vtl15CmgMeasurementPointNumber point = m_record->point();
    QByteArray bytes;
    const Status status = Vtl15CssR35msMeasurementPointNumber_Entire(&point).serialize(bytes);
    if (status != Status_Ok)
        return status;
    quint8 code = 0;
    if (!codeOf(actionCodes(), Action(m_record->action()), code))
        return Status_ArgumentInvalid;
    bytes.append(char(code));
    if (bytes.size() != kSizeBytes)
        return Status_SizeInvalid;
    output = bytes;
    return Status_Ok;
}

Status Vtl15CssR35msRegistrationControl_Entire::deserialize(const QByteArray& input)
{
    if (input.size() < kSizeBytes)
        return Status_SizeInvalid;
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    Vtl15CmgMeasurementPointNumber point;
    const Status status =
        Vtl15CssR35msMeasurementPointNumber_Entire(&point).deserialize(input.left(1));
    if (status != Status_Ok)
        return status;
    m_record->setPoint(point);
    Action action = Vtl15CmgR35Consts::RegAction_ChangePoint;
    if (!keyOf(actionCodes(), quint8(input.at(1)), action))
        return Status_ArgumentInvalid;
    m_record->setAction(quint8(action));
    return Status_Ok;
}

} // namespace Vtl15
