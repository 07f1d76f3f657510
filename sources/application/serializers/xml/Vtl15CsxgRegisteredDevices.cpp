#include "Vtl15CsxgRegisteredDevices.h"

#include "Vtl15CsxmgUnit.h"
#include "Vtl15IsxgRegisteredDevices.h"
#include "Vtl15XmlElements.h"

#include "Vtl15CmgAnalyzerUnit.h"

#include <QtCore/QPair>
#include <QtCore/QSet>

namespace Vtl15 {
namespace {

const QString kAnalyzer = QStringLiteral("Analyzer");

} // namespace

Vtl15CsxgRegisteredDevices::Vtl15CsxgRegisteredDevices(Vtl15IsxgRegisteredDevices* devices,
                                                       QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
    , m_devices(devices)
{
}

QString Vtl15CsxgRegisteredDevices::tagName() const
{
    return QStringLiteral("WellKnownAnalyzers");
}

void Vtl15CsxgRegisteredDevices::writeElement(QDomElement& element)
{
    for (int i = 0; i < m_devices->count(); ++i) {
        Vtl15CmgAnalyzerUnit unit = m_devices->device(i);
        Vtl15CsxmgUnit(&unit, &element).serialize();
    }
}

Status Vtl15CsxgRegisteredDevices::readElement(const QDomElement& element)
{
    QList<Vtl15CmgAnalyzerUnit> units;
    QSet<QPair<QString, QString>> identities;
    for (const QDomElement& analyzer : descendantsNamed(element, kAnalyzer)) {
        // A field that does not read takes its fallback; the analyzer is read all the same.
        Vtl15CmgAnalyzerUnit unit;
        Vtl15CsxmgUnit(&unit, nullptr).readElement(analyzer);
        // The list keeps one analyzer per module identifier and serial number: the first.
        const QPair<QString, QString> identity(unit.medium().module(), unit.medium().serial());
        if (identities.contains(identity))
            continue;
        identities.insert(identity);
        units << unit;
    }
    m_devices->clear();
    for (const Vtl15CmgAnalyzerUnit& unit : units)
        m_devices->add(unit);
    return Status_Ok;
}

} // namespace Vtl15
