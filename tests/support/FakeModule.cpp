/*
 * Wires a validator, store and controller into one communicator. The communicator and description
 * hold plain pointers to parts owned by the module, so neither may be used after the module is
 * gone.
 */
#include "FakeModule.h"

using namespace Vtl15;

namespace VtlTest {

FakeModule::FakeModule(const QString& moduleId, const QString& serialPrefix)
    : m_store(std::make_unique<FakeStore>(this))
{
    m_description.id = moduleId;
    m_description.specs = &m_specs;
    m_validator.prefix = serialPrefix;
    m_communicator.validatorPart = &m_validator;
    m_communicator.storePart = m_store.get();
    m_communicator.controllerPart = &m_controller;
}

FakeModule::~FakeModule() = default;

const Vtl15ImgModuleDescription* FakeModule::moduleDescription() const
{
    return &m_description;
}

Vtl15IcgCommunicator* FakeModule::communicator()
{
    return &m_communicator;
}

Vtl15Imd FakeModule::analyzer(const QString& serialSuffix, Vtl15Imd::Medium medium) const
{
    // With prefix "AB" and suffix "01" the serial is "AB01", which the module's own validator
    // accepts.
    return Vtl15Imd(m_description.id, m_validator.prefix + serialSuffix, QStringLiteral(""),
                    QStringLiteral("1.20"), m_description.id, QString(), medium);
}

} // namespace VtlTest
