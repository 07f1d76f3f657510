/*
 * Supplies event feeders that read from the database of an SQL import context, whatever extension
 * is asked for.
 */
#include "Vtl15CeimR26SqlVOVRawDataFeederFactory.h"

#include "Vtl15CeimR26SqlVOVRawDataFeeder.h"
#include "Vtl15CmimSqlImportContex.h"

namespace Vtl15 {

Vtl15CeimR26SqlVOVRawDataFeederFactory::Vtl15CeimR26SqlVOVRawDataFeederFactory(
    Vtl15CmimSqlImportContex* context)
    : m_context(context)
{
}

std::unique_ptr<Vtl15IeimRawDataFeeder>
Vtl15CeimR26SqlVOVRawDataFeederFactory::createFeeder(const QString& extension) const
{
    Q_UNUSED(extension)
    if (!m_context || !m_context->database().isOpen())
        return nullptr;
    // The context's range is read at this moment, so it must be set before a feeder is created.
    return std::make_unique<Vtl15CeimR26SqlVOVRawDataFeeder>(m_context->database(),
                                                             m_context->range(), m_context);
}

} // namespace Vtl15
