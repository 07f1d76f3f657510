#include "Vtl15CsxmApplication.h"

#include "StatusChain.h"
#include "Vtl15CsxmDocumentVersion.h"
#include "Vtl15CsxmrAdditionalData.h"
#include "Vtl15CsxpaConfiguration.h"
#include "Vtl15CsxpcConfiguration.h"
#include "Vtl15Csxpd.h"
#include "Vtl15CsxpeMain.h"
#include "Vtl15CsxplLiveMode.h"
#include "Vtl15XmlElements.h"

#include <QtCore/QDebug>

#include <memory>
#include <vector>

namespace Vtl15 {
namespace {

const QString kRoot = QStringLiteral("VantrelConfiguration");

// The group codecs of the bound objects, in file order.
std::vector<std::unique_ptr<Vtl15IsxElementSerializer>>
groupCodecs(const Vtl15CsxmApplication::Groups& groups, int version, QDomElement* parent)
{
    std::vector<std::unique_ptr<Vtl15IsxElementSerializer>> codecs;
    if (groups.configuration != nullptr)
        codecs.push_back(
            std::make_unique<Vtl15CsxpcConfiguration>(groups.configuration, version, parent));
    if (groups.liveMode != nullptr)
        codecs.push_back(std::make_unique<Vtl15CsxplLiveMode>(groups.liveMode, parent));
    if (groups.analysis != nullptr)
        codecs.push_back(
            std::make_unique<Vtl15CsxpaConfiguration>(groups.analysis, version, parent));
    if (groups.reportAdditionalData != nullptr)
        codecs.push_back(
            std::make_unique<Vtl15CsxmrAdditionalData>(groups.reportAdditionalData, parent));
    if (groups.exportModel != nullptr)
        codecs.push_back(std::make_unique<Vtl15CsxpeMain>(groups.exportModel, parent));
    if (groups.media != nullptr)
        codecs.push_back(std::make_unique<Vtl15Csxpd>(groups.media, parent));
    return codecs;
}

} // namespace

Vtl15CsxmApplication::Vtl15CsxmApplication(const Groups& groups)
    : Vtl15IsxElementSerializer(nullptr)
    , m_groups(groups)
{
}

QString Vtl15CsxmApplication::tagName() const
{
    return kRoot;
}

void Vtl15CsxmApplication::writeElement(QDomElement& element)
{
    Vtl15CsxmDocumentVersion(&element, Vtl15CsxmDocumentVersion::kCurrentVersion).serialize();
    for (const auto& codec :
         groupCodecs(m_groups, Vtl15CsxmDocumentVersion::kCurrentVersion, &element))
        codec->serialize();
}

Status Vtl15CsxmApplication::readElement(const QDomElement& element)
{
    Vtl15CsxmDocumentVersion version(nullptr, Vtl15CsxmDocumentVersion::kCurrentVersion);
    const QList<QDomElement> versions = descendantsNamed(element, version.tagName());
    m_documentVersion = 0;
    if (versions.size() == 1 && version.readElement(versions.first()) == Status_Ok)
        m_documentVersion = version.readVersion();

    Status result = Status_Ok;
    for (const auto& codec : groupCodecs(m_groups, m_documentVersion, nullptr)) {
        const QList<QDomElement> matches = descendantsNamed(element, codec->tagName());
        if (matches.size() != 1)
            continue;
        const Status status = codec->readElement(matches.first());
        if (status != Status_Ok) {
            qWarning() << "program configuration group refused:" << codec->tagName()
                       << "status:" << statusToString(status);
            keepFirstFailure(result, status);
        }
    }
    return result;
}

Status Vtl15CsxmApplication::readGroup(const QByteArray& text, Vtl15IsxElementSerializer& group)
{
    QDomDocument document;
    QDomElement root = topElementNamed(text, kRoot, document);
    if (root.isNull()) {
        qWarning() << "program configuration not readable. status:"
                   << statusToString(Status_ReadError);
        return Status_ReadError;
    }
    // The root is lent as parent for this read only: it dies with the document.
    QDomElement* const previousParent = group.parentElement();
    group.setParentElement(&root);
    const QList<QDomElement> matches = descendantsNamed(root, group.tagName());
    const Status status = matches.isEmpty() ? Status_NotFound : group.readElement(matches.first());
    group.setParentElement(previousParent);
    if (status != Status_Ok)
        qWarning() << "program configuration group not read:" << group.tagName()
                   << "status:" << statusToString(status);
    return status;
}

} // namespace Vtl15
