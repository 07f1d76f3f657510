#include "Vtl15CssR26msTolerance_LimitPlus.h"

#include <array>

namespace Vtl15 {

namespace {
constexpr std::array<R26ToleranceField, 2> kFields = {
    {R26ToleranceField::Time, R26ToleranceField::Positive}};
static_assert(int(kFields.size()) * kR26Float16SizeBytes
                  == Vtl15CssR26msTolerance_LimitPlus::kSizeBytes,
              "layout size");
} // namespace

Vtl15CssR26msTolerance_LimitPlus::Vtl15CssR26msTolerance_LimitPlus(Vtl15CmsR26Tolerance* record)
    : R26ToleranceCodec(record, kFields.data(), int(kFields.size()))
{
}

Vtl15CssR26msTolerance_LimitPlus::~Vtl15CssR26msTolerance_LimitPlus() = default;

} // namespace Vtl15
