// fuzz-links: vtl_serializers_xml
// Feeds arbitrary text to the analyzer configuration file reader and checks what every reading
// must satisfy: no crash, a refused file leaves the document as it was, and an accepted one
// writes out and reads back to the same text.

#include "Vtl15Csxps.h"
#include "Vtl15IsxpsAnalyzerModels.h"

#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15Cps.h"
#include "Vtl15IpsAnalyzerCapabilities.h"

#include <QtCore/QByteArray>
#include <QtCore/QtGlobal>

#include <cstdint>
#include <cstdlib>

namespace {

// The reader warns about every refused file; the fuzzer needs no log.
void silentMessageHandler(QtMsgType, const QMessageLogContext&, const QString&)
{
}

// One installed model, named "OQT-R35", with every capability.
class FuzzModel final : public Vtl15::Vtl15IpsAnalyzerCapabilities
{
public:
    int analyzerType() const override { return 5; }
    bool isNpeVoltageMeasurable() const override { return true; }
    bool isNCurrentCalculationSelectable() const override { return true; }
    bool isNCurrentAlwaysCalculated() const override { return false; }
    bool isNormSetSupported() const override { return false; }
    QString normSetVersion() const override { return QString(); }
    QList<quint8> clampsTypes(quint8) const override { return {0, 1, 2, 3, 4, 5, 8, 9, 16}; }
    QSet<quint8> supportedMeasures() const override
    {
        static const QSet<quint8> all = [] {
            QSet<quint8> measures;
            for (int measure = 0; measure < 255; ++measure)
                measures.insert(quint8(measure));
            return measures;
        }();
        return all;
    }
    QList<quint8> averagingCodes() const override { return {1, 2, 3, 4, 5, 10, 13, 14}; }
    bool isMinimumCurrentSupported() const override { return true; }
    QString requiredFirmwareVersion() const override { return QStringLiteral("1.00"); }
    QString currentFirmwareVersion() const override { return QStringLiteral("1.00"); }
};

class FuzzModels final : public Vtl15::Vtl15IsxpsAnalyzerModels
{
public:
    const Vtl15::Vtl15IpsAnalyzerCapabilities* modelByName(const QString& name) const override
    {
        return name == QLatin1String("OQT-R35") ? &m_model : nullptr;
    }
    QString moduleName(const Vtl15::Vtl15IpsAnalyzerCapabilities* model) const override
    {
        return model == &m_model ? QStringLiteral("OQT-R35") : QString();
    }
    QString quadrantMeasuresMinimumFirmware(
        const Vtl15::Vtl15IpsAnalyzerCapabilities*) const override
    {
        return QStringLiteral("1.10");
    }
    QString powerDirectionMinimumFirmware(const Vtl15::Vtl15IpsAnalyzerCapabilities*) const override
    {
        return QStringLiteral("1.20");
    }

private:
    FuzzModel m_model;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool silenced = (qInstallMessageHandler(silentMessageHandler), true);
    Q_UNUSED(silenced);
    static const FuzzModels models;

    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    Vtl15::Vtl15Cps document;
    const QByteArray before = Vtl15::Vtl15Csxps(&document, &models, nullptr).serialize();
    const Vtl15::Status status = Vtl15::Vtl15Csxps(&document, &models, nullptr).deserialize(bytes);
    if (!document.isLoaded())
        std::abort();
    const QByteArray after = Vtl15::Vtl15Csxps(&document, &models, nullptr).serialize();
    if (status != Vtl15::Status_Ok) {
        if (after != before)
            std::abort();
        return 0;
    }
    Vtl15::Vtl15Cps again;
    if (Vtl15::Vtl15Csxps(&again, &models, nullptr).deserialize(after) != Vtl15::Status_Ok
        || Vtl15::Vtl15Csxps(&again, &models, nullptr).serialize() != after)
        std::abort();
    return 0;
}
