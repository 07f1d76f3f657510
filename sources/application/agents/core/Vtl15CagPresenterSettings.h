#pragma once

#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsTimeDateTime.h"
#include "Vtl15IagSingleton.h"
#include "Vtl15IasSettingsDocuments.h"
#include "Vtl15IenNormDocuments.h"

#include <QtCore/QMutex>
#include <QtCore/QObject>
#include <QtCore/QSet>

#include <array>
#include <atomic>
#include <memory>

namespace Vtl15 {

class Vtl15CpsMeasurementPoint;

// Holds the three analyzer settings documents the application works with at once: the one the
// user edits, the one read from the connected analyzer and the one of the recording opened for
// analysis, and the time and date group of the time and security page. It is the documents
// seam of the settings converters and of the norm streamer. GUI thread; the documents are never
// replaced, callers copy between them. Each document is built at its first need (the start needs
// none of them before the main window is drawn), on whichever thread asks first; one built on
// another thread is handed to this object's thread before the caller gets it.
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
    ~Vtl15CagPresenterSettings() override;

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

    // The document of a source, built when first asked for.
    Vtl15Cps& deferredDocument(int source) const;

    static constexpr int kDeferredCount = 3;
    // The longest wait for another thread's build of a deferred document.
    static constexpr int kBuildWaitMs = 30000;

    mutable QMutex m_buildMutex;
    // Set once, under m_buildMutex; read without it once set.
    mutable std::array<std::atomic<Vtl15Cps*>, kDeferredCount> m_deferred{};
    mutable std::array<std::unique_ptr<Vtl15Cps>, kDeferredCount> m_deferredOwners;
    Vtl15CpsTimeDateTime m_timeDateTime;
    // Points whose norm file the analyzer lacks, per source (source * 1000 + point index).
    QSet<int> m_missingNormFiles;
};

} // namespace Vtl15
