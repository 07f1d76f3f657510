/*
 * Gives the way a connection ends a name for the log and prints the record with it.
 */
#include "Vtl15CmsR35ConnectionEnd.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CmsR35ConnectionEnd::~Vtl15CmsR35ConnectionEnd() = default;

QString Vtl15CmsR35ConnectionEnd::optionToString(int option)
{
    switch (option) {
    case Option_Logout: return QStringLiteral("Option_Logout");
    case Option_MassStorage: return QStringLiteral("Option_MassStorage");
    default: break;
    }
    qWarning() << "Unknown option identifier: " << option;
    return QStringLiteral("??? [%1]").arg(option);
}

QDebug operator<<(QDebug debug, const Vtl15CmsR35ConnectionEnd& record)
{
    QDebugStateSaver saver(debug);
    debug.noquote().nospace() << "[Vtl15::Vtl15CmsR35ConnectionEnd]"
                              << "\n\toption:"
                              << Vtl15CmsR35ConnectionEnd::optionToString(record.option());
    return debug;
}

} // namespace Vtl15
