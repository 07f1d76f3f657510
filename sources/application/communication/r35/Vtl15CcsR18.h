#pragma once

#include "ModelTreePoints.h"
#include "Vtl15CcsR35.h"

namespace Vtl15 {

// The session of the OQT-R18, a single-point analyzer of the R35 family: the settings image is
// the configuration of its one point and its disk information (no disk quota, no GPS), no
// keyboard code, no remote change of the active point and four of the eight configuration flags
// (heater, auto-off, key lock, sleep). The settings go through the R18 converter, which touches
// only the points of the model's directory tree. Runs on the transfer commander's thread.
class Vtl15CcsR18 : public Vtl15CcsR35
{
    Q_OBJECT

public:
    // processor: not owned; null takes the standard one.
    explicit Vtl15CcsR18(const QString& moduleName, Vtl15IetR35Processor* processor = nullptr,
                         QObject* parent = nullptr);
    ~Vtl15CcsR18() override;

    // The session's set without Operation_KeyboardCodeWrite.
    QSet<Vtl15Imo::Operation> supportedOperations() const override;
    // Status_NotSupported at once; nothing is sent.
    Status keyboardCodeWrite(Vtl15Imo& operation) override;
    // ["1.04"] whatever the module name: layout 1 below, layout 2 from there on.
    QStringList settingsFormatVersions() const override;
    // The R18's estimate: the separate-record schema of the user's records, never the norm's
    // (estimateR18RecordingMemory).
    double estimateMemoryUsage(int documentIndex, int pointNumber) override;

protected:
    std::unique_ptr<Vtl15IasR35Base>
    createSettingsConverter(Vtl15IasSettingsDocuments* documents,
                            const Vtl15IasAnalyzerLookup* lookup) const override;
    // The point (layout 1, default point number) and the disk information.
    Status readAnalyzerState(Vtl15CmsR35Analyzer& state) override;
    Status readAnalyzerStateTransport(Vtl15CmsR35Analyzer& state) override;
    // A whole write: the point alone (layout 1), the point list not used; a selected point: as
    // the family writes it, in the layout of the firmware.
    Status writeAnalyzerState(const Vtl15CmsR35Analyzer& state,
                              const QList<Vtl15CmgMeasurementPointNumber>& points, bool whole,
                              Vtl15IegProgress& progress) override;
    Status writeAnalyzerStateTransport(const Vtl15CmsR35Analyzer& state,
                                       const QList<Vtl15CmgMeasurementPointNumber>& points,
                                       bool whole, Vtl15IegProgress& progress) override;
    int plainWriteSteps() const override { return 1; }
    // Keys 4 to 7.
    QList<int> analyzerFlagKeys() const override;
    // Status_NotSupported for a change of the active point.
    Status prepareRegistrationControl(Vtl15CmsR35RegistrationControl& record,
                                      const Vtl15CmotAnalyzerControl& control) override;

private:
    // The points of the model's directory tree, for the converter.
    ModelTreePoints m_points;
};

} // namespace Vtl15
