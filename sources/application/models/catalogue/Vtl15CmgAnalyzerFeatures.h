#pragma once

#include "Vtl15ImgAnalyzerFeatures.h"

namespace Vtl15 {

// The analyzer features of every model as one set of tables with one column per
// feature class; each model's class names its column. Stateless and immutable: the tables
// are built once on first use and only read afterwards, from any thread.
class Vtl15CmgAnalyzerFeatures : public Vtl15ImgAnalyzerFeatures
{
public:
    // The table columns, in the order of the model tables (R26k shares the R26 column, DVX-R91-PS
    // the DVX-R91 one).
    enum Column {
        Column_R18 = 0,
        Column_R18p = 1,
        Column_R26 = 2,
        Column_R26kx = 3,
        Column_R35 = 4,
        Column_R35b = 5,
        Column_R35m = 6,
        Column_R43 = 7,
        Column_R64 = 8,
        Column_R69 = 9,
        Column_R69p = 10,
        Column_R82 = 11,
        Column_R57 = 12,
        Column_HQZR57 = 13,
        Column_DvxR91 = 14,
        Column_JmvR91 = 15,
    };
    static constexpr int kColumnCount = 16;

    explicit Vtl15CmgAnalyzerFeatures(Column column);
    ~Vtl15CmgAnalyzerFeatures() override = default;

    Column column() const { return m_column; }

    bool feature(Feature feature) const override;
    QString minimumFirmware(Firmware firmware) const override;

    QList<int> recordingPeriodNumbers() const override;
    int fixedEventPeriodValue0() const override;
    int fixedEventPeriodValue1() const override;
    QList<quint8> mainsSystems(bool isDc, bool currentMeasured) const override;
    QList<quint8> primaryClampTypes(quint8 frequency) const override;
    QList<quint8> additionalClampTypes(quint8 frequency) const override;
    QSet<quint8> measureTypes() const override;
    QList<quint8> averagingPeriods() const override;
    QPair<int, int> harmonicsOrderRange(int count) const override;
    QPair<int, int> interharmonicsOrderRange() const override;
    QPair<int, int> harmonicsDisplayRange(int count) const override;
    QPair<int, int> interharmonicsDisplayRange() const override;
    QList<int> transientSamplingFrequencies() const override;
    QPair<int, int> transientRecordLengthRange() const override;
    QPair<int, int> controlSignalRecordRange() const override;
    double samplePeriodMs(int samplingCode) const override;
    QPair<int, int> eventPeriodRange() const override;
    QString minFirmwareForClamps(quint8 clamps) const override;
    QStringList autoProbeHardwareVersions() const override;
    QStringList lowTransientThresholdUnsupportedHardware() const override;
    QList<int> normFamilies() const override;
    QList<quint8> startModes() const override;

    // The model groups the list answers follow.
    enum Family {
        Family_R18 = 0,
        Family_R26 = 1,
        Family_R35 = 2,
        Family_R57 = 3,
    };
    Family family() const;

private:
    bool isR82() const { return m_column == Column_R82; }
    // R43, R69, R69p, R82 and the R57 family record transients.
    bool hasTransients() const;

    Column m_column;
};

} // namespace Vtl15
