#include "Vtl15CssR26msTolerance_PlusMinus.h"

#include <array>

namespace Vtl15 {

namespace {
constexpr std::array<R26ToleranceField, 2> kFields = {
    {R26ToleranceField::Positive, R26ToleranceField::Negative}};
static_assert(int(kFields.size()) * kR26Float16SizeBytes
                  == Vtl15CssR26msTolerance_PlusMinus::kSizeBytes,
              "layout size");
} // namespace

Vtl15CssR26msTolerance_PlusMinus::Vtl15CssR26msTolerance_PlusMinus(Vtl15CmsR26Tolerance* record)
    : R26ToleranceCodec(record, kFields.data(), int(kFields.size()))
{
}

Vtl15CssR26msTolerance_PlusMinus::~Vtl15CssR26msTolerance_PlusMinus() = default;

} // namespace Vtl15
