#include "Vtl15CssR26msTolerance_LimitPlus.h"

#include "R26ToleranceImages.h"
#include "Vtl15CmsR26Tolerance.h"

#include <QtCore/QDebug>

#include <array>

namespace Vtl15 {

namespace {
constexpr std::array<R26ToleranceField, 2> kFields
    = { { R26ToleranceField::Time, R26ToleranceField::Positive } };
static_assert(int(kFields.size()) * kR26Float16SizeBytes
                  == Vtl15CssR26msTolerance_LimitPlus::kSizeBytes,
              "layout size");
} // namespace

Vtl15CssR26msTolerance_LimitPlus::Vtl15CssR26msTolerance_LimitPlus(Vtl15CmsR26Tolerance* record)
    : m_record(record)
{ }

Vtl15CssR26msTolerance_LimitPlus::~Vtl15CssR26msTolerance_LimitPlus() = default;

Status Vtl15CssR26msTolerance_LimitPlus::serialize(QByteArray& output)
{
    if (m_record == nullptr) {
        qWarning() << "null pointer";
        return Status_ArgumentInvalid;
    }
    return writeR26Tolerance(kFields.data(), int(kFields.size()), *m_record, output);
}

Status Vtl15CssR26msTolerance_LimitPlus::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes)
        return Status_SizeInvalid;
    if (m_record == nullptr) {
        qWarning() << "null pointer";
        return Status_ArgumentInvalid;
    }
    return readR26Tolerance(kFields.data(), int(kFields.size()), input, *m_record);
}

} // namespace Vtl15
