#include "DataMode.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QStringList>

namespace Vtl15 {

namespace {

const char* const kContext = "DataMode";

// Models whose standard recordings hold standard data only.
const QStringList& standardOnlyModels()
{
    static const QStringList kModels = QStringList()
        << QString() << QStringLiteral("OQT-R18") << QStringLiteral("OQT-R57")
        << QStringLiteral("HQZ-R57");
    return kModels;
}

} // namespace

int dataModeKey(const QString& modelName, bool versionSupported, bool standard)
{
    if (!standard)
        return DataMode_User;
    const bool mixed =
        versionSupported && !modelName.isEmpty() && !standardOnlyModels().contains(modelName);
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
