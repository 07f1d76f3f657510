#include "Vtl15CssR35mmHarmonics_Results.h"

#include "R35LiveCodes.h"
#include "Vtl15CmmR35Harmonics.h"
#include "Vtl15CssR35mmHarmonicValues_Entire.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {
constexpr int kFloatBytes = 4;

int countOf(Vtl15CmmR35Harmonics::Quantity quantity)
{
    return R35LiveCodes::harmonicValueCounts().value(quantity, 0);
}
} // namespace

Vtl15CssR35mmHarmonics_Results::Vtl15CssR35mmHarmonics_Results(Vtl15CmmR35Harmonics* record)
    : Vtl15IssR35mmHarmonics(record)
{
}

Vtl15CssR35mmHarmonics_Results::~Vtl15CssR35mmHarmonics_Results() = default;

Status Vtl15CssR35mmHarmonics_Results::serialize(QByteArray& output)
{
    if (record() == nullptr)
        return Status_ArgumentInvalid;
    QByteArray bytes;
    for (Vtl15CmmR35Harmonics::Quantity quantity : R35LiveCodes::harmonicAnswerOrder()) {
        if (!record()->contains(quantity))
            continue;
        Vtl15CmmR35HarmonicValues values = record()->values(quantity);
        QByteArray part;
        const Status status = Vtl15CssR35mmHarmonicValues_Entire(&values).serialize(part);
        if (status != Status_Ok)
            return status;
        const int expected = countOf(quantity) * kFloatBytes;
        if (part.size() != expected) {
            qWarning() << "invalid sample stream size:" << part.size() << "expected:" << expected;
            return Status_SizeInvalid;
        }
        bytes.append(part);
    }
    output = bytes;
    return Status_Ok;
}

Status Vtl15CssR35mmHarmonics_Results::deserialize(const QByteArray& input)
{
    if (record() == nullptr)
        return Status_ArgumentInvalid;
    int expected = 0;
    for (Vtl15CmmR35Harmonics::Quantity quantity : record()->quantities())
        expected += countOf(quantity) * kFloatBytes;
    if (input.size() != expected) {
        qWarning();
        return Status_SizeInvalid;
    }
    Vtl15CmmR35Harmonics harmonics = *record();
    int offset = 0;
    for (Vtl15CmmR35Harmonics::Quantity quantity : R35LiveCodes::harmonicAnswerOrder()) {
        if (!harmonics.contains(quantity))
            continue;
        const int count = countOf(quantity);
        Vtl15CmmR35HarmonicValues values(count);
        const Status status = Vtl15CssR35mmHarmonicValues_Entire(&values).deserialize(
            input.mid(offset, count * kFloatBytes));
        if (status != Status_Ok) {
            qWarning() << "unable to read harmonics. status:" << qPrintable(statusToString(status));
            return status;
        }
        harmonics.setValues(quantity, values);
        offset += count * kFloatBytes;
    }
    *record() = harmonics;
    return Status_Ok;
}

} // namespace Vtl15
