/*
 * Prints the analyzer switches as a block of text, one per line, for the log.
 */
#include "Vtl15CmsR35AnalyzerConfiguration.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

// Returns string literals, so the pointer stays valid for the whole run.
const char* flagText(bool on)
{
    return on ? "true" : "false";
}

} // namespace

Vtl15CmsR35AnalyzerConfiguration::~Vtl15CmsR35AnalyzerConfiguration() = default;

QDebug operator<<(QDebug debug, const Vtl15CmsR35AnalyzerConfiguration& record)
{
    // Must come before noquote() and nospace(): it saves the caller's stream settings and restores
    // them on return, since copies of a QDebug share one stream.
    QDebugStateSaver saver(debug);
    debug.noquote().nospace() << "[Vtl15::Vtl15CmsR35AnalyzerConfiguration]"
                              << "\n\tsleepMode: " << flagText(record.sleepMode())
                              << "\n\tkeyLock:   " << flagText(record.keyLock())
                              << "\n\tautoOff:   " << flagText(record.autoOff())
                              << "\n\theater:    " << flagText(record.heater())
                              << "\n\tmoduleGsm: " << flagText(record.moduleGsm())
                              << "\n\tmoduleXr9: " << flagText(record.moduleXr9())
                              << "\n\tantiTheft: " << flagText(record.antiTheft())
                              << "\n\tmoduleWifi:" << flagText(record.moduleWifi());
    return debug;
}

} // namespace Vtl15
