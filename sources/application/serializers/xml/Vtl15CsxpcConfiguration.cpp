/*
 * Reads and writes the program configuration by handing each group to its own codec. One list of
 * children serves both directions, which keeps the file order, the tag names and the log subjects
 * together. Reading treats the groups independently: one that is missing, repeated or refused does
 * not stop the others. A new group needs an entry in that list and nothing else in this class.
 */
#include "Vtl15CsxpcConfiguration.h"

#include "StatusChain.h"
#include "Vtl15Csxpc50160DefaultNorm.h"
#include "Vtl15CsxpcAnalyzer.h"
#include "Vtl15CsxpcAnalyzerBase.h"
#include "Vtl15CsxpcCurves.h"
#include "Vtl15CsxpcDisplay.h"
#include "Vtl15CsxpcLanguage.h"
#include "Vtl15CsxpcSettingsDefault.h"
#include "Vtl15CsxpcTariffs.h"
#include "Vtl15CsxpcUpdates.h"
#include "Vtl15CsxpiConfig.h"
#include "Vtl15XmlElements.h"
#include "XmlLogging.h"

#include "Vtl15Cpc.h"

#include <QtCore/QDebug>

#include <memory>
#include <vector>

namespace Vtl15 {
namespace {

// One child group: its subject in the log and its codec, bound to the configuration's group.
struct Child
{
    // Points to a string literal, so it needs no owner.
    const char* subject;
    std::unique_ptr<Vtl15IsxElementSerializer> codec;
};

// The children in file order.
std::vector<Child> children(Vtl15Cpc& configuration, QDomElement* parent)
{
    // Filled by push_back because an initializer list would have to copy its entries, and a Child
    // with its unique_ptr can only be moved.
    std::vector<Child> list;
    list.push_back(
        {"default norm",
         std::make_unique<Vtl15Csxpc50160DefaultNorm>(&configuration.defaultNorm(), parent)});
    list.push_back(
        {"display", std::make_unique<Vtl15CsxpcDisplay>(&configuration.display(), parent)});
    list.push_back(
        {"language", std::make_unique<Vtl15CsxpcLanguage>(&configuration.language(), parent)});
    list.push_back(
        {"analyzer", std::make_unique<Vtl15CsxpcAnalyzer>(&configuration.analyzer(), parent)});
    list.push_back(
        {"analyzer base",
         std::make_unique<Vtl15CsxpcAnalyzerBase>(&configuration.analyzerBase(), parent)});
    list.push_back(
        {"updates", std::make_unique<Vtl15CsxpcUpdates>(&configuration.updates(), parent)});
    list.push_back(
        {"import", std::make_unique<Vtl15CsxpiConfig>(&configuration.importConfig(), parent)});
    list.push_back({"curves", std::make_unique<Vtl15CsxpcCurves>(&configuration.curves(), parent)});
    list.push_back(
        {"settings default",
         std::make_unique<Vtl15CsxpcSettingsDefault>(&configuration.settingsDefault(), parent)});
    list.push_back(
        {"tariffs", std::make_unique<Vtl15CsxpcTariffs>(&configuration.tariffs(), parent)});
    return list;
}

} // namespace

Vtl15CsxpcConfiguration::Vtl15CsxpcConfiguration(Vtl15Cpc* configuration, int documentVersion,
                                                 QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
    , m_configuration(configuration)
    , m_documentVersion(documentVersion)
{
}

QString Vtl15CsxpcConfiguration::tagName() const
{
    return QStringLiteral("Configuration");
}

void Vtl15CsxpcConfiguration::writeElement(QDomElement& element)
{
    // The new element is the parent of each codec, so the groups are written below it in list
    // order. The list lives until the loop ends and takes the codecs with it.
    for (const Child& child : children(*m_configuration, &element))
        child.codec->serialize();
}

Status Vtl15CsxpcConfiguration::readElement(const QDomElement& element)
{
    Status result = Status_Ok;
    // The codecs get no parent here, since reading adds nothing to the document; they supply the
    // tag name and fill the groups.
    for (const Child& child : children(*m_configuration, nullptr)) {
        // The search covers all levels below the element, so an element of the same name nested
        // inside another group counts as well.
        const QList<QDomElement> matches = descendantsNamed(element, child.codec->tagName());
        // With no match or with two, the group keeps its present values and the result stays
        // unaffected; only a debug line tells of it.
        if (matches.size() != 1) {
            qCDebug(lcSerializersXml).noquote()
                << QStringLiteral("invalid nodes count in ") + QLatin1String(child.subject);
            continue;
        }
        const Status status = child.codec->readElement(matches.first());
        if (status != Status_Ok) {
            qWarning() << "configuration group refused:" << child.subject
                       << "status:" << statusToString(status);
            // The loop goes on after a refusal, so later groups are still read. If display and
            // tariffs both refuse, the status of display is the one returned.
            keepFirstFailure(result, status);
        }
    }
    return result;
}

} // namespace Vtl15
