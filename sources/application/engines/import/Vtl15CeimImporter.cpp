/*
 * Runs an import by walking a table of the strategy's member functions, so the order of the steps
 * and their names in the log come from one place. import() first shares its sink with the
 * strategy's context, then calls, times and logs each step until one fails. Every line passes
 * through log(), which formats it and chooses between the sink and debug output.
 */
#include "Vtl15CeimImporter.h"

#include "ImportLogging.h"
#include "Vtl15IeimImportStrategy.h"
#include "Vtl15ImimImportContex.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QtDebug>

namespace Vtl15 {

namespace {

const char kSignature[] = "Vtl15::Status Vtl15::Vtl15CeimImporter::import()";

// Pairs a step's log name with the member function to call; a new step needs one row, placed where
// it must run.
struct ImportStep
{
    const char* name;
    Status (Vtl15IeimImportStrategy::*run)();
};

// The steps in the order every import runs them.
const ImportStep kSteps[] = {
    {"importAnalyzer", &Vtl15IeimImportStrategy::importAnalyzer},
    {"importConfiguration", &Vtl15IeimImportStrategy::importConfiguration},
    {"importEN50160Configuration", &Vtl15IeimImportStrategy::importEN50160Configuration},
    {"importLogFile", &Vtl15IeimImportStrategy::importLogFile},
    {"importTimeZone", &Vtl15IeimImportStrategy::importTimeZone},
    {"importOscillograms", &Vtl15IeimImportStrategy::importOscillograms},
    {"importRMS", &Vtl15IeimImportStrategy::importRMS},
    {"importTransients", &Vtl15IeimImportStrategy::importTransients},
    {"importSignals", &Vtl15IeimImportStrategy::importSignals},
    {"importAggregate", &Vtl15IeimImportStrategy::importAggregate},
    {"importEvents", &Vtl15IeimImportStrategy::importEvents},
    {"importGpsPositions", &Vtl15IeimImportStrategy::importGpsPositions},
};

} // namespace

Vtl15CeimImporter::Vtl15CeimImporter(Vtl15IeimImportStrategy* strategy, LineSink sink)
    : m_strategy(strategy)
    , m_sink(std::move(sink))
{
}

Status Vtl15CeimImporter::import() const
{
    if (!m_strategy)
        return Status_NotSet;
    // The steps' own trace lines go where the driver's go.
    if (Vtl15ImimImportContex* context = m_strategy->importContext())
        context->setLineSink(m_sink);
    log(__LINE__, QStringLiteral("import: Start"));
    // Each step's wall time, on the debug output of the import's stamps (off by default).
    const bool stamped = lcImportStamps().isDebugEnabled();
    QElapsedTimer timer;
    for (const ImportStep& step : kSteps) {
        const QString name = QLatin1String(step.name);
        log(__LINE__, name + QStringLiteral(": Start"));
        if (stamped)
            timer.start();
        const Status status = (m_strategy->*step.run)();
        if (stamped)
            qCDebug(lcImportStamps, "%s took %.2f ms", step.name,
                    double(timer.nsecsElapsed()) / 1e6);
        // The status is logged before the early return, so a failing step still gets its result
        // line, while the closing "import: " line appears only after a complete run.
        log(__LINE__, name + QStringLiteral(": ") + statusToString(status));
        if (status != Status_Ok)
            return status;
    }
    log(__LINE__, QStringLiteral("import: ") + statusToString(Status_Ok));
    return Status_Ok;
}

// The number comes from the caller's __LINE__, so it tells which call wrote the line and shifts
// when code above that call grows.
void Vtl15CeimImporter::log(int line, const QString& message) const
{
    // The two-argument arg() fills both places in one pass, so a "%1" inside the message stays as
    // it is.
    const QString text =
        QStringLiteral("l:%1 %2 %3").arg(line).arg(QLatin1String(kSignature), message);
    if (m_sink)
        m_sink(text);
    else
        qCDebug(lcImport).noquote() << text;
}

} // namespace Vtl15
