#include "Vtl15CssR26msTolerance_Entire.h"

#include <array>

namespace Vtl15 {

namespace {
constexpr std::array<R26ToleranceField, 3> kFields = {
    {R26ToleranceField::Time, R26ToleranceField::Positive, R26ToleranceField::Negative}};
static_assert(int(kFields.size()) * kR26Float16SizeBytes
                  == Vtl15CssR26msTolerance_Entire::kSizeBytes,
              "layout size");
} // namespace

Vtl15CssR26msTolerance_Entire::Vtl15CssR26msTolerance_Entire(Vtl15CmsR26Tolerance* record)
    : R26ToleranceCodec(record, kFields.data(), int(kFields.size()))
{
}

Vtl15CssR26msTolerance_Entire::~Vtl15CssR26msTolerance_Entire() = default;

} // namespace Vtl15
