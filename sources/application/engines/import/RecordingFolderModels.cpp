#include "RecordingFolderModels.h"

#include <QtCore/QStringList>

namespace Vtl15 {

bool hasRecordingFolders(const QString& modelName)
{
    static const QStringList models{QStringLiteral("OQT-R57"), QStringLiteral("HQZ-R57"),
                                    QStringLiteral("DVX-R91"), QStringLiteral("DVX-R91-PS"),
                                    QStringLiteral("JMV-R91")};
    return models.contains(modelName);
}

} // namespace Vtl15
