#include "Vtl15CmsR35GroupBase.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CmsR35GroupBase::Vtl15CmsR35GroupBase() = default;

Vtl15CmsR35GroupBase::Vtl15CmsR35GroupBase(int type)
    : m_type(type)
{
}

Vtl15CmsR35GroupBase::~Vtl15CmsR35GroupBase() = default;

std::unique_ptr<Vtl15CmsR35GroupBase> Vtl15CmsR35GroupBase::clone() const
{
    if (m_type != Vtl15CmsR35Consts::GroupType_Base) {
        qWarning() << "method 'clone' not overridden by the derived class";
        return nullptr;
    }
    return std::make_unique<Vtl15CmsR35GroupBase>(*this);
}

Vtl15CmsR35ParameterConfig& Vtl15CmsR35GroupBase::parameterConfig()
{
    return m_config;
}

void Vtl15CmsR35GroupBase::print(QDebug& debug) const
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "\ntype:  "
                    << Vtl15CmsR35Consts::groupTypeToString(m_type).toLatin1().constData()
                    << "\nconfig:" << m_config;
}

QDebug operator<<(QDebug debug, const Vtl15CmsR35GroupBase& group)
{
    group.print(debug);
    return debug;
}

} // namespace Vtl15
