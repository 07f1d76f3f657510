#include "Vtl15CssR35mmHarmonicValues_Entire.h"

#include "Vtl15CmmR35HarmonicValues.h"
#include "Vtl15CssmgVectorFloat.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CssR35mmHarmonicValues_Entire::Vtl15CssR35mmHarmonicValues_Entire(
    Vtl15CmmR35HarmonicValues* record)
    : m_record(record)
{
}

Vtl15CssR35mmHarmonicValues_Entire::~Vtl15CssR35mmHarmonicValues_Entire() = default;

Status Vtl15CssR35mmHarmonicValues_Entire::serialize(QByteArray& output)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    QVector<float> values = m_record->values();
    QByteArray bytes;
    const Status status = Vtl15CssmgVectorFloat(&values, 0).serialize(bytes);
    if (status != Status_Ok) {
        qWarning() << "unable to write harmonic values. status:"
                   << qPrintable(statusToString(status));
        return status;
    }
    if (bytes.size() != m_record->count() * Vtl15CssmgVectorFloat::kItemSizeBytes) {
        qWarning();
        return Status_SizeInvalid;
    }
    output = bytes;
    return Status_Ok;
}

Status Vtl15CssR35mmHarmonicValues_Entire::deserialize(const QByteArray& input)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    const int expected = m_record->count() * Vtl15CssmgVectorFloat::kItemSizeBytes;
    if (input.size() != expected) {
        qWarning() << "invalid size."
                   << "a:" << input.size() << "e:" << expected;
        return Status_SizeInvalid;
    }
    QVector<float> values(m_record->count());
    const Status status = Vtl15CssmgVectorFloat(&values, 0).deserialize(input);
    if (status != Status_Ok) {
        qWarning() << "unable to read harmonic values. status:"
                   << qPrintable(statusToString(status));
        return status;
    }
    m_record->setValues(values);
    return Status_Ok;
}

} // namespace Vtl15
