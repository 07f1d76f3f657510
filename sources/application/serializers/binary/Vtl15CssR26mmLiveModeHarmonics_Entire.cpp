#include "Vtl15CssR26mmLiveModeHarmonics_Entire.h"

#include "R26FloatRows.h"
#include "Vtl15CssR26mmInstantaneousValues_Entire.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CssR26mmLiveModeHarmonics_Entire::Vtl15CssR26mmLiveModeHarmonics_Entire(
    Vtl15CmmR26LiveModeHarmonics* record)
    : m_record(record)
{
}

Vtl15CssR26mmLiveModeHarmonics_Entire::~Vtl15CssR26mmLiveModeHarmonics_Entire() = default;

int Vtl15CssR26mmLiveModeHarmonics_Entire::payloadBytes(int quantities)
{
    return kInstantaneousBytes
        + kSeriesBytes * Vtl15CmmR26LiveModeHarmonics::quantitiesOf(quantities).size();
}

Status Vtl15CssR26mmLiveModeHarmonics_Entire::serialize(QByteArray& output)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    Vtl15CmmR26InstantaneousValues values = m_record->instantaneousValues();
    QByteArray image;
    const Status status = Vtl15CssR26mmInstantaneousValues_Entire(&values).serialize(image);
    if (status != Status_Ok)
        return status;
    for (int quantity : Vtl15CmmR26LiveModeHarmonics::quantitiesOf(m_record->quantities())) {
        QByteArray block;
        writeR26FloatRow(m_record->harmonics(quantity), block);
        image.append(block);
    }
    output = image;
    return Status_Ok;
}

Status Vtl15CssR26mmLiveModeHarmonics_Entire::deserialize(const QByteArray& input)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    const int expected = payloadBytes(m_record->quantities());
    if (input.size() != expected) {
        qWarning() << "Invalid argument size:" << input.size() << expected;
        return Status_SizeInvalid;
    }
    Vtl15CmmR26InstantaneousValues values = m_record->instantaneousValues();
    Status status = Vtl15CssR26mmInstantaneousValues_Entire(&values).deserialize(
        input.left(kInstantaneousBytes));
    if (status != Status_Ok)
        return status;
    m_record->setInstantaneousValues(values);
    int offset = kInstantaneousBytes;
    for (int quantity : Vtl15CmmR26LiveModeHarmonics::quantitiesOf(m_record->quantities())) {
        QVector<float> series(Vtl15CmmR26LiveModeHarmonics::kSeriesLength);
        status = readR26FloatRow(series, input.mid(offset, kSeriesBytes), R26RowLength::Exact);
        if (status != Status_Ok)
            return status;
        m_record->setHarmonics(quantity, series);
        offset += kSeriesBytes;
    }
    return Status_Ok;
}

} // namespace Vtl15
