#pragma once

#include "Vtl15IcdDocumentController.h"

#include <QtCore/QString>

namespace Vtl15 {

// What the download controllers answer about a recording medium: whether a folder or a file of
// the medium belongs to a recording of their model. Both questions take the root folder of the
// medium (or of a point) and a path below it; the models name their day folders and recording
// files each their own way.
class Vtl15IcdUsage : public Vtl15IcdDocumentController
{
public:
    ~Vtl15IcdUsage() override = default;

    // The path, relative to root, is one of the model's day folders.
    virtual bool isDateFolder(const QString& root, const QString& path) const = 0;
    // The path, relative to root, is a recording file inside one of the model's day folders.
    virtual bool isRecordingFile(const QString& root, const QString& path) const = 0;
};

} // namespace Vtl15
