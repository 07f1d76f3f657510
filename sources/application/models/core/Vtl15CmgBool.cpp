#include "Vtl15CmgBool.h"

namespace Vtl15 {

Vtl15CmgBool::Vtl15CmgBool(int value, const QString& text)
    : m_value(value)
    , m_text(text)
{
}

Vtl15CmgBool::~Vtl15CmgBool() = default;

} // namespace Vtl15
