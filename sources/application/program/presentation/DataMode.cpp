#include "DataMode.h"

#include "ModelFacts.h"

#include <QtCore/QCoreApplication>

namespace Vtl15 {

namespace {

const char* const kContext = "DataMode";

} // namespace

int dataModeKey(const QString& modelName, bool versionSupported, bool standard)
{
    if (!standard)
        return DataMode_User;
    const bool mixed =
        versionSupported && !modelName.isEmpty() && !modelFacts(modelName).standardDataOnly;
    return mixed ? DataMode_StandardAndUser : DataMode_Standard;
}

QString dataModeText(int mode)
{
    switch (mode) {
    case DataMode_User: return QCoreApplication::translate(kContext, "User");
    case DataMode_Standard: return QCoreApplication::translate(kContext, "Standard");
    case DataMode_StandardAndUser:
        return QCoreApplication::translate(kContext, "Standard") + QStringLiteral(", ")
            + QCoreApplication::translate(kContext, "User");
    default: return QString();
    }
}

} // namespace Vtl15
