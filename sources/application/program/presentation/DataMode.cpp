#include "DataMode.h"

#include "ModelFacts.h"

#include <QtCore/QCoreApplication>

namespace Vtl15 {

int dataModeKey(const QString& modelName, bool versionSupported, bool standard)
{
    if (!standard)
        return DataMode_User;
    const bool mixed =
        versionSupported && !modelName.isEmpty() && !modelFacts(modelName).standardDataOnly;
    return mixed ? DataMode_StandardAndUser : DataMode_Standard;
}

// The context is written out at each call so that the catalogue tools see the texts.
QString dataModeText(int mode)
{
    switch (mode) {
    case DataMode_User: return QCoreApplication::translate("DataMode", "User");
    case DataMode_Standard: return QCoreApplication::translate("DataMode", "Standard");
    case DataMode_StandardAndUser:
        return QCoreApplication::translate("DataMode", "Standard") + QStringLiteral(", ")
            + QCoreApplication::translate("DataMode", "User");
    default: return QString();
    }
}

} // namespace Vtl15
