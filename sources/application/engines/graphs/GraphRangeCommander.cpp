/*
 * Keeps one factory for the whole program and makes a new commander from it on each request.
 */
#include "GraphRangeCommander.h"

namespace Vtl15 {

namespace {

GraphRangeCommander::Factory& installedFactory()
{
    // Built on first use, so setFactory() works even during static initialization.
    static GraphRangeCommander::Factory factory;
    return factory;
}

} // namespace

GraphRangeCommander::~GraphRangeCommander() = default;

void GraphRangeCommander::setFactory(const Factory& factory)
{
    installedFactory() = factory;
}

QSharedPointer<GraphRangeCommander> GraphRangeCommander::create()
{
    const Factory& factory = installedFactory();
    return factory ? factory() : QSharedPointer<GraphRangeCommander>();
}

} // namespace Vtl15
