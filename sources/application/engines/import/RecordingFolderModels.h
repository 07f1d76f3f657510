#pragma once

#include "Vtl15CmgMeasurementPointNumber.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace Vtl15 {

// True for the models whose cards keep one folder per recording (the Linux meters of
// ModelFacts): their files are named by the card layout's folder of the
// recording number instead of "POINT<n>".
bool hasRecordingFolders(const QString& modelName);

// The point a recording-folder layout names a recording by: the single point (index 0) carrying
// the recording number, which may lie far beyond the point numbers 1 to 4.
Vtl15CmgMeasurementPointNumber recordingPoint(int recordingNumber);

// The recording number of a source of a recording-folder model: the six digits after the first
// "RG" + six digits found in the paths (case-sensitive), in list order; 0 when no path has one.
int recordingNumberOf(const QStringList& paths);

} // namespace Vtl15
