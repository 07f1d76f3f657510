#include "Vtl15CmsR35IdentificationFile.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CmsR35IdentificationFile::~Vtl15CmsR35IdentificationFile() = default;

QDebug operator<<(QDebug debug, const Vtl15CmsR35IdentificationFile& record)
{
    QDebugStateSaver saver(debug);
    debug.noquote().nospace() << "[Vtl15::Vtl15CmsR35IdentificationFile]\n"
                              << record.analyzerInfo() << "\n"
                              << record.code() << "\n"
                              << record.diskQuotaSpecs();
    return debug;
}

} // namespace Vtl15
