/*
 * Prints the language setting as the English country name that QLocale gives, so a default record
 * shows "language:Poland".
 */
#include "Vtl15CmsR35AnalyzerLanguage.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CmsR35AnalyzerLanguage::~Vtl15CmsR35AnalyzerLanguage() = default;

QDebug operator<<(QDebug debug, const Vtl15CmsR35AnalyzerLanguage& record)
{
    QDebugStateSaver saver(debug);
    debug.noquote().nospace() << "[Vtl15::Vtl15CmsR35AnalyzerLanguage]"
                              << "\n\tlanguage:" << QLocale::countryToString(record.language());
    return debug;
}

} // namespace Vtl15
