#pragma once

#include "Vtl15IsxElementSerializer.h"

namespace Reports {
class ReportAdditionalData;
}

namespace Vtl15 {

class Vtl15Cpc;
class Vtl15CpaConfiguration;
class Vtl15Cpe;
class Vtl15Cpd;
class Vtl15Cpl;

// Root codec of the program configuration file "VantrelConfiguration": the document version and
// the groups of the program options, each through its own codec, in file order.
class Vtl15CsxmApplication final : public Vtl15IsxElementSerializer
{
public:
    // The objects the file's groups bind, none owned; their owners are the presenters. A group
    // whose object is null is neither written nor read.
    struct Groups
    {
        Vtl15Cpc* configuration = nullptr;
        Vtl15Cpl* liveMode = nullptr;
        Vtl15CpaConfiguration* analysis = nullptr;
        Reports::ReportAdditionalData* reportAdditionalData = nullptr;
        Vtl15Cpe* exportModel = nullptr;
        Vtl15Cpd* media = nullptr;
    };

    explicit Vtl15CsxmApplication(const Groups& groups);

    QString tagName() const override;
    // Each group is read from its one element below the root; none or several keep it silently.
    // The version is that of the one "DocumentVersion" (0 for none or several). A group that
    // refuses its element keeps its values while the others are read; the first such status is
    // returned. Text that is not XML or has another top element changes nothing
    // (Status_ReadError).
    Status readElement(const QDomElement& element) override;

    // The version the last read found.
    int documentVersion() const { return m_documentVersion; }

    // Reads one group from a whole file text into the group codec's object, nothing else: the
    // first element of the codec's tag below the root, whatever their number. Status_ReadError
    // for text without the root, Status_NotFound when the group is absent (object unchanged).
    static Status readGroup(const QByteArray& text, Vtl15IsxElementSerializer& group);

protected:
    void writeElement(QDomElement& element) override;

private:
    Groups m_groups;
    int m_documentVersion = 0;
};

} // namespace Vtl15
