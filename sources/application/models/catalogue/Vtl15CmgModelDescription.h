#pragma once

#include "Vtl15CmgModelCapabilities.h"
#include "Vtl15ImgModuleDescription.h"

namespace Vtl15 {

class Vtl15CmgAnalyzerFeatures;

// The identity card of one model from one row of the description table: module name, family,
// analyzer type, pictures, and the card layout and features its model class holds. Also
// gives the model's answers to the settings sections. Stateless after construction.
class Vtl15CmgModelDescription : public Vtl15ImgModuleDescription
{
public:
    // Which connection diagrams a model shows.
    enum MainsPictures {
        MainsPictures_Common = 0,
        MainsPictures_R57 = 1,
        MainsPictures_R91 = 2,
    };

    // One row of the description table.
    struct Row
    {
        QString moduleId;
        QString familyKey;
        QString familyName;
        int analyzerType = kNoAnalyzerType;
        QString pictureFile;
        MainsPictures mainsPictures = MainsPictures_Common;
    };

    ~Vtl15CmgModelDescription() override = default;

    QString moduleId() const override { return m_row.moduleId; }
    QString picture() const override;
    QString mainsPicture(quint8 mains, quint8 frequency) const override;
    QString name() const override { return m_row.moduleId; }
    QString familyKey() const override { return m_row.familyKey; }
    QString familyName() const override { return m_row.familyName; }
    int analyzerType() const override { return m_row.analyzerType; }
    const Vtl15ImgAnalyzerFeatures* analyzerSpecs() const override;
    const Vtl15ImgDirTreeLayout* dirTreeSpecs() const override { return m_layout; }

    // The model as the settings sections see it.
    const Vtl15CmgModelCapabilities* capabilities() const { return &m_capabilities; }
    const Vtl15CmgAnalyzerFeatures* features() const { return m_features; }

    // The folder of the connection diagrams.
    static QString mainsPictureFolder();

protected:
    // layout and features are members of the model's class (constructed after this base, so
    // only their addresses are kept here).
    Vtl15CmgModelDescription(Row row, const Vtl15ImgDirTreeLayout* layout,
                             const Vtl15CmgAnalyzerFeatures* features);
    // A derived model that brings its own layout and features.
    void replaceParts(const Vtl15ImgDirTreeLayout* layout,
                      const Vtl15CmgAnalyzerFeatures* features);

private:
    Row m_row;
    const Vtl15ImgDirTreeLayout* m_layout = nullptr;
    const Vtl15CmgAnalyzerFeatures* m_features = nullptr;
    Vtl15CmgModelCapabilities m_capabilities;
};

} // namespace Vtl15
