/*
 * Builds the module from parts it owns and links them by raw pointer, so the description and the
 * communicator it hands out are valid only while the module lives.
 */
#include "R35TestModule.h"

namespace VtlTest {

R35TestModule::R35TestModule(const QString& moduleId)
    : m_store(std::make_unique<Vtl15::Vtl15CctR35Storage>(this))
{
    m_description.id = moduleId;
    m_description.specs = &m_specs;
    m_communicator.validatorPart = &m_validator;
    m_communicator.storePart = m_store.get();
    m_communicator.controllerPart = &m_controller;
}

R35TestModule::~R35TestModule() = default;

const Vtl15::Vtl15ImgModuleDescription* R35TestModule::moduleDescription() const
{
    return &m_description;
}

Vtl15::Vtl15IcgCommunicator* R35TestModule::communicator()
{
    return &m_communicator;
}

} // namespace VtlTest
