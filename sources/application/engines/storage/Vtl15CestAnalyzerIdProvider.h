#pragma once

#include <QtCore/QString>

namespace Vtl15 {

class Vtl15IeaArchiver;
class Vtl15IestAnalyzerCatalogue;

// The identity of the analyzer that made a recording (model name, firmware version, serial
// number), read once from the archive's "analyzer" entry in either identity format, and the
// firmware checks built on it. Reads synchronously on the caller's thread; not shared.
class Vtl15CestAnalyzerIdProvider
{
public:
    // Reads and decodes the "analyzer" entry. When it is missing or decodes in neither format all
    // four texts stay empty. The catalogue, when given, refines R26-family model names by the
    // serial number; it is not kept.
    explicit Vtl15CestAnalyzerIdProvider(const Vtl15IeaArchiver& archive,
                                         const Vtl15IestAnalyzerCatalogue* catalogue = nullptr);
    virtual ~Vtl15CestAnalyzerIdProvider() = default;

    const QString& analyzerName() const { return m_analyzerName; }
    const QString& firmwareVersion() const { return m_firmwareVersion; }
    const QString& serialNumber() const { return m_serialNumber; }
    // The short version text ("3.05") the firmware checks use.
    QString version() const { return m_version; }

    // True when the catalogue knows the model and the version is not below its recording-format
    // firmware: the version records in the format the import reads over the newer block headers
    // and the readers through the separate schemas. Versions compare as numbers, part by part ("1.9" is below "1.17"); a
    // version that is not a number is below every non-empty limit.
    static bool isAnalyzerVersionSupported(const QString& modelName, const QString& version,
                                           const Vtl15IestAnalyzerCatalogue& catalogue);
    // The same check for the identity of an archive.
    static bool isArchiveAnalyzerSupported(const Vtl15IeaArchiver& archive,
                                           const Vtl15IestAnalyzerCatalogue& catalogue);
    // The same against the model's current firmware version.
    static bool isArchiveAnalyzerFirmwareCurrent(const Vtl15IeaArchiver& archive,
                                                 const Vtl15IestAnalyzerCatalogue& catalogue);

private:
    enum class Limit {
        Supported,
        Current
    };
    static bool meetsLimit(const QString& modelName, const QString& version,
                           const Vtl15IestAnalyzerCatalogue& catalogue, Limit limit);

    QString m_analyzerName;
    QString m_firmwareVersion;
    QString m_serialNumber;
    QString m_version;
};

} // namespace Vtl15
