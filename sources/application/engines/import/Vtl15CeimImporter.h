#pragma once

#include "Vtl15Status.h"

#include <QtCore/QString>

#include <functional>

namespace Vtl15 {

class Vtl15IeimImportStrategy;

// The import driver: runs the twelve steps of one strategy in their fixed order and stops at the
// first that does not answer Status_Ok, with two log lines per step ("<step>: Start", then
// "<step>: " and the status name) between "import: Start" and "import: " with the name of
// Status_Ok. Each line goes to the sink as "l:<line> <signature> <message>"; the strategy's
// context is given the same sink for the steps' own lines. Runs on the importer thread; holds
// the strategy without owning it.
class Vtl15CeimImporter
{
public:
    // Takes one finished log line. The application gives its log file; without a sink the
    // lines are debug output of the import category.
    using LineSink = std::function<void(const QString&)>;

    explicit Vtl15CeimImporter(Vtl15IeimImportStrategy* strategy, LineSink sink = LineSink());

    // The first failing step's status, else Status_Ok; Status_NotSet without a strategy.
    Status import() const;

private:
    void log(int line, const QString& message) const;

    Vtl15IeimImportStrategy* m_strategy = nullptr;
    LineSink m_sink;
};

} // namespace Vtl15
