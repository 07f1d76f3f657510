/*
 * Ties recording numbers to folder paths and points for the models whose cards use recording
 * folders.
 */
#include "RecordingFolderModels.h"

#include "ModelFacts.h"

#include <QtCore/QRegularExpression>

namespace Vtl15 {

bool hasRecordingFolders(const QString& modelName)
{
    return isLinuxMeterModel(modelName);
}

Vtl15CmgMeasurementPointNumber recordingPoint(int recordingNumber)
{
    Vtl15CmgMeasurementPointNumber point(0);
    point.setNumber(recordingNumber);
    return point;
}

int recordingNumberOf(const QStringList& paths)
{
    // The pattern is not anchored: "RG000123" anywhere in a path gives 123, and of a longer digit
    // run only the first six count.
    static const QRegularExpression kFolder(QStringLiteral("RG([0-9]{6})"));
    for (const QString& path : paths) {
        const QRegularExpressionMatch match = kFolder.match(path);
        if (match.hasMatch())
            return match.captured(1).toInt();
    }
    return 0;
}

} // namespace Vtl15
