#pragma once

#include "FakeDocumentController.h"
#include "Vtl15CctR35Storage.h"
#include "Vtl15CmgR35DirTreeLayout.h"
#include "Vtl15IcgAnalyzerValidator.h"
#include "Vtl15IcgCommunicator.h"
#include "Vtl15IcgMainModule.h"
#include "Vtl15ImgAnalyzerFeatures.h"
#include "Vtl15ImgModuleDescription.h"

#include <QtCore/QRegularExpression>

#include <memory>

namespace VtlTest {

// An R35 model for the end-to-end driver tests until the catalogue's module is connected: the
// real R35 device store with its real transports, the R35 card layout, and a validator that accepts the serial
// numbers beginning with "R35".
class R35TestModule final : public Vtl15::Vtl15IcgMainModule
{
public:
    explicit R35TestModule(const QString& moduleId = QStringLiteral("OQT-R35"));
    ~R35TestModule() override;

    const Vtl15::Vtl15ImgModuleDescription* moduleDescription() const override;
    Vtl15::Vtl15IcgCommunicator* communicator() override;
    bool isAvailable() const override { return true; }
    Vtl15::Vtl15CctR35Storage& store() { return *m_store; }

private:
    struct Specs final : Vtl15::Vtl15ImgAnalyzerFeatures
    {
        bool hasGsmModem() const override { return false; }
        // The R35's live thresholds: the installation check from 1.20 on, the harmonics' angles
        // from 1.31 on; no other firmware-dependent feature.
        QString minimumFirmware(Firmware firmware) const override
        {
            if (firmware == Firmware_InstallationCheck)
                return QStringLiteral("1.20");
            if (firmware == Firmware_ExtendedLiveHarmonics)
                return QStringLiteral("1.31");
            return Vtl15::Vtl15ImgAnalyzerFeatures::minimumFirmware(firmware);
        }
    };
    struct Description final : Vtl15::Vtl15ImgModuleDescription
    {
        QString moduleId() const override { return id; }
        QString name() const override { return id; }
        int analyzerType() const override { return 3; }
        const Vtl15::Vtl15ImgAnalyzerFeatures* analyzerSpecs() const override { return specs; }
        const Vtl15::Vtl15ImgDirTreeLayout* dirTreeSpecs() const override { return &layout; }
        QString id;
        const Specs* specs = nullptr;
        Vtl15::Vtl15CmgR35DirTreeLayout layout;
    };
    struct Validator final : Vtl15::Vtl15IcgAnalyzerValidator
    {
        bool isSerialNumberValid(const QString& serial) const override
        {
            return serial.startsWith(QLatin1String("R35"));
        }
        // The family's firmware texts: one digit, a dot, two digits ("1.30").
        bool firmwareVersion(const QString& text, Vtl15::Vtl15CmgVersion& version) const override
        {
            static const QRegularExpression pattern(QStringLiteral("^(\\d)\\.(\\d{2})$"));
            const QRegularExpressionMatch match = pattern.match(text);
            if (!match.hasMatch())
                return false;
            version =
                Vtl15::Vtl15CmgVersion(match.captured(1).toUInt(), match.captured(2).toUInt(), 0);
            return true;
        }
    };
    struct Communicator final : Vtl15::Vtl15IcgCommunicator
    {
        Vtl15::Vtl15IcgAnalyzerValidator* validator() override { return validatorPart; }
        Vtl15::Vtl15IctStorage* storage() override { return storePart; }
        Vtl15::Vtl15Icd* documentController() override { return controllerPart; }
        Validator* validatorPart = nullptr;
        Vtl15::Vtl15IctStorage* storePart = nullptr;
        FakeDocumentController* controllerPart = nullptr;
    };

    Specs m_specs;
    Description m_description;
    Validator m_validator;
    std::unique_ptr<Vtl15::Vtl15CctR35Storage> m_store;
    FakeDocumentController m_controller;
    Communicator m_communicator;
};

} // namespace VtlTest
