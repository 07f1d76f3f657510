#pragma once

#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsTimeDateTime.h"
#include "Vtl15IagSingleton.h"
#include "Vtl15IasSettingsDocuments.h"
#include "Vtl15IenNormDocuments.h"

#include <QtCore/QObject>
#include <QtCore/QSet>

namespace Vtl15 {

class Vtl15CpsMeasurementPoint;

// Holds the three analyzer settings documents the application works with at once: the one the
// user edits, the one read from the connected analyzer and the one of the recording opened for
// analysis, and the time and date group of the time and security page. It is the documents
// seam of the settings converters and of the norm streamer. GUI thread; the documents are never
// replaced, callers copy between them.
class Vtl15CagPresenterSettings : public QObject,
                                  public Vtl15IasSettingsDocuments,
                                  public Vtl15IenNormDocuments,
                                  public Vtl15IagSingleton<Vtl15CagPresenterSettings>
{
    Q_OBJECT

public:
    enum SettingsSource {
        SettingsSource_Local = 0,
        SettingsSource_Remote = 1,
        SettingsSource_Recording = 2
    };

    Vtl15CagPresenterSettings();
    ~Vtl15CagPresenterSettings() override = default;

    // The first measurement point of the recording document.
    Vtl15CpsMeasurementPoint& recordingMeasurementPoint();
    Vtl15CpsTimeDateTime& timeDateTime() override { return m_timeDateTime; }

    // The document of the source (a SettingsSource); any other value logs "value not handled in
    // switch:" with it and gives the local document. Also the documents seam of the converters.
    Vtl15Cps& settings(int source) override;

    // The norm settings of the documents (0 local, 1 remote).
    QString normName(int source, const Vtl15CmgMeasurementPointNumber& point) const override;
    void setNormName(int source, const Vtl15CmgMeasurementPointNumber& point,
                     const QString& name) override;
    bool isEn50160Enabled(int source, const Vtl15CmgMeasurementPointNumber& point) const override;
    bool normFileFlag(int source, const Vtl15CmgMeasurementPointNumber& point) const override;
    void setNormFileFlag(int source, const Vtl15CmgMeasurementPointNumber& point,
                         bool value) override;

private:
    Vtl15Cps& document(int source);
    const Vtl15Cps& document(int source) const;

    Vtl15Cps m_local;
    Vtl15Cps m_remote;
    Vtl15Cps m_recording;
    Vtl15CpsTimeDateTime m_timeDateTime;
    // Points whose norm file the analyzer lacks, per source (source * 1000 + point index).
    QSet<int> m_missingNormFiles;
};

} // namespace Vtl15
