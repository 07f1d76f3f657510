#include "Analyzer.h"

namespace Updates {

Analyzer::Analyzer(int type, const QString& hardware)
    : m_type(type)
    , m_hardware(hardware.toLower())
{
}

} // namespace Updates
