#include "Vtl15CssR26mmLiveModeHarmonicsPhase_Entire.h"

#include "Vtl15CssR26mmLiveModeHarmonics_Entire.h"
#include "Vtl15CssR26mmLiveModePhase_Entire.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

using Record = Vtl15CmmR26LiveModeHarmonicsPhase;

} // namespace

Vtl15CssR26mmLiveModeHarmonicsPhase_Entire::Vtl15CssR26mmLiveModeHarmonicsPhase_Entire(
    Record* record)
    : m_record(record)
{
}

Vtl15CssR26mmLiveModeHarmonicsPhase_Entire::~Vtl15CssR26mmLiveModeHarmonicsPhase_Entire() = default;

int Vtl15CssR26mmLiveModeHarmonicsPhase_Entire::payloadBytes(const Record& record, Status& status)
{
    status = Status_Ok;
    if (record.frameType() == Record::kFramePhase)
        return Vtl15CssR26mmLiveModePhase_Entire::payloadBytes(record.phase().wires());
    if (record.frameType() == Record::kFrameHarmonics)
        return Vtl15CssR26mmLiveModeHarmonics_Entire::payloadBytes(record.harmonics().quantities());
    qWarning() << "Invalid frame type identifier:" << record.frameType();
    status = Status_ArgumentInvalid;
    return 0;
}

Status Vtl15CssR26mmLiveModeHarmonicsPhase_Entire::serialize(QByteArray& output)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    if (m_record->frameType() == Record::kFramePhase) {
        Vtl15CmmR26LiveModePhase phase = m_record->phase();
        return Vtl15CssR26mmLiveModePhase_Entire(&phase).serialize(output);
    }
    if (m_record->frameType() == Record::kFrameHarmonics) {
        Vtl15CmmR26LiveModeHarmonics harmonics = m_record->harmonics();
        return Vtl15CssR26mmLiveModeHarmonics_Entire(&harmonics).serialize(output);
    }
    qWarning() << "Invalid frame identifier:" << m_record->frameType();
    return Status_ArgumentInvalid;
}

Status Vtl15CssR26mmLiveModeHarmonicsPhase_Entire::deserialize(const QByteArray& input)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    if (m_record->frameType() == Record::kFramePhase) {
        Vtl15CmmR26LiveModePhase phase = m_record->phase();
        const Status status = Vtl15CssR26mmLiveModePhase_Entire(&phase).deserialize(input);
        if (status == Status_Ok)
            m_record->setPhase(phase);
        return status;
    }
    if (m_record->frameType() == Record::kFrameHarmonics) {
        Vtl15CmmR26LiveModeHarmonics harmonics = m_record->harmonics();
        const Status status = Vtl15CssR26mmLiveModeHarmonics_Entire(&harmonics).deserialize(input);
        if (status == Status_Ok)
            m_record->setHarmonics(harmonics);
        return status;
    }
    qWarning() << "Frame type not handled:" << m_record->frameType();
    return Status_ArgumentInvalid;
}

} // namespace Vtl15
