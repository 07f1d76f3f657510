/*
 * Writes and reads a chosen selection of a tolerance's values, in the order given by the caller's
 * field table. Two switch helpers connect a table entry to its getter and setter, and the same
 * table must be used for both directions because the image does not say which value is which.
 */
#include "R26ToleranceImages.h"

#include "Vtl15CmsR26Tolerance.h"

namespace Vtl15 {

namespace {

float valueOf(const Vtl15CmsR26Tolerance& tolerance, R26ToleranceField field)
{
    switch (field) {
    case R26ToleranceField::Time: return tolerance.time();
    case R26ToleranceField::Positive: return tolerance.positive();
    case R26ToleranceField::Negative: return tolerance.negative();
    }
    // Reached only for a value outside the enumeration.
    return 0.0f;
}

void setValueOf(Vtl15CmsR26Tolerance& tolerance, R26ToleranceField field, float value)
{
    switch (field) {
    case R26ToleranceField::Time: tolerance.setTime(value); break;
    case R26ToleranceField::Positive: tolerance.setPositive(value); break;
    case R26ToleranceField::Negative: tolerance.setNegative(value); break;
    }
}

} // namespace

Status writeR26Tolerance(const R26ToleranceField* fields, int count,
                         const Vtl15CmsR26Tolerance& tolerance, QByteArray& output)
{
    // Fields collect here, so a failure at a later field does not leave a partial image in output.
    QByteArray image;
    for (int i = 0; i < count; ++i) {
        const Status status = appendR26Float16(image, valueOf(tolerance, fields[i]));
        if (status != Status_Ok)
            return status;
    }
    output = image;
    return Status_Ok;
}

Status readR26Tolerance(const R26ToleranceField* fields, int count, const QByteArray& image,
                        Vtl15CmsR26Tolerance& tolerance)
{
    if (image.size() != count * kR26Float16SizeBytes)
        return Status_SizeInvalid;
    // Working on a copy preserves the values missing from the table and discards a half-read
    // result.
    Vtl15CmsR26Tolerance read = tolerance;
    for (int i = 0; i < count; ++i) {
        float value = 0.0f;
        // Fields lie back to back: for the order Time, Positive, the time is at offset 0 and the
        // positive limit at offset 2.
        const Status status = readR26Float16(image, i * kR26Float16SizeBytes, value);
        if (status != Status_Ok)
            return status;
        setValueOf(read, fields[i], value);
    }
    tolerance = read;
    return Status_Ok;
}

} // namespace Vtl15
