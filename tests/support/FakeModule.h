#pragma once

#include "FakeDocumentController.h"
#include "FakeStore.h"

#include "Vtl15IcgAnalyzerValidator.h"
#include "Vtl15IcgCommunicator.h"
#include "Vtl15IcgMainModule.h"
#include "Vtl15ImgAnalyzerFeatures.h"
#include "Vtl15ImgModuleDescription.h"

#include <QtCore/QMap>

#include <memory>

namespace VtlTest {

// An installed model for the commander and store tests: its module name, a validator that
// accepts the serial numbers beginning with its prefix, a store with the test's transports and
// a fake download controller.
class FakeModule final : public Vtl15::Vtl15IcgMainModule
{
public:
    FakeModule(const QString& moduleId, const QString& serialPrefix);
    ~FakeModule() override;

    const Vtl15::Vtl15ImgModuleDescription* moduleDescription() const override;
    Vtl15::Vtl15IcgCommunicator* communicator() override;
    bool isAvailable() const override { return true; }
    // None unless a test gives one (not owned).
    Vtl15::Vtl15IeimImportStrategyFactory* importStrategyFactory() override { return m_imports; }
    void setImportStrategyFactory(Vtl15::Vtl15IeimImportStrategyFactory* factory)
    {
        m_imports = factory;
    }

    FakeStore& store() { return *m_store; }
    FakeDocumentController& controller() { return m_controller; }
    void setHasGsmModem(bool has) { m_specs.gsmModem = has; }
    // Whether its analyzer features name it a simulated analyzer or a Linux meter (neither by
    // default).
    void setSimulator(bool simulator) { m_specs.simulator = simulator; }
    void setLinuxMeter(bool linuxMeter) { m_specs.linuxMeter = linuxMeter; }
    // The firmware from which one of its features is offered ("9.99", never, by default).
    void setMinimumFirmware(Vtl15::Vtl15ImgAnalyzerFeatures::Firmware which, const QString& version)
    {
        m_specs.minimums.insert(which, version);
    }
    // What its validator appends to a family's base name to name this variant ("K" turns
    // "OQT-R26" into "OQT-R26K"); none by default.
    void setModelSuffix(const QString& suffix) { m_validator.modelSuffix = suffix; }
    // The descriptor of one of its analyzers on the medium.
    Vtl15::Vtl15Imd analyzer(const QString& serialSuffix, Vtl15::Vtl15Imd::Medium medium) const;

private:
    struct Specs final : Vtl15::Vtl15ImgAnalyzerFeatures
    {
        bool hasGsmModem() const override { return gsmModem; }
        bool feature(Feature which) const override
        {
            if (which == Feature_IsSimulator)
                return simulator;
            if (which == Feature_IsLinuxMeter)
                return linuxMeter;
            return Vtl15::Vtl15ImgAnalyzerFeatures::feature(which);
        }
        QString minimumFirmware(Firmware which) const override
        {
            return minimums.value(which, Vtl15::Vtl15ImgAnalyzerFeatures::minimumFirmware(which));
        }
        QMap<Firmware, QString> minimums;
        bool gsmModem = false;
        bool simulator = false;
        bool linuxMeter = false;
    };
    struct Description final : Vtl15::Vtl15ImgModuleDescription
    {
        QString moduleId() const override { return id; }
        QString name() const override { return id; }
        int analyzerType() const override { return 3; }
        const Vtl15::Vtl15ImgAnalyzerFeatures* analyzerSpecs() const override { return specs; }
        const Vtl15::Vtl15ImgDirTreeLayout* dirTreeSpecs() const override { return nullptr; }
        QString id;
        const Specs* specs = nullptr;
    };
    struct Validator final : Vtl15::Vtl15IcgAnalyzerValidator
    {
        bool isSerialNumberValid(const QString& serial) const override
        {
            return serial.startsWith(prefix);
        }
        QString modelName(const QString& base) const override
        {
            return base.endsWith(modelSuffix) ? base : base + modelSuffix;
        }
        QString prefix;
        QString modelSuffix;
    };
    struct Communicator final : Vtl15::Vtl15IcgCommunicator
    {
        Vtl15::Vtl15IcgAnalyzerValidator* validator() override { return validatorPart; }
        Vtl15::Vtl15IctStorage* storage() override { return storePart; }
        Vtl15::Vtl15Icd* documentController() override { return controllerPart; }
        Validator* validatorPart = nullptr;
        FakeStore* storePart = nullptr;
        FakeDocumentController* controllerPart = nullptr;
    };

    Specs m_specs;
    Description m_description;
    Validator m_validator;
    std::unique_ptr<FakeStore> m_store;
    FakeDocumentController m_controller;
    Communicator m_communicator;
    Vtl15::Vtl15IeimImportStrategyFactory* m_imports = nullptr;
};

} // namespace VtlTest
