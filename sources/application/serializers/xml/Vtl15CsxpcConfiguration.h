#pragma once

#include "Vtl15IsxElementSerializer.h"

namespace Vtl15 {

class Vtl15Cpc;

// Codec of "Configuration" in the program configuration file: the program configuration's groups
// from the default norm to the tariffs, each through its own codec.
class Vtl15CsxpcConfiguration final : public Vtl15IsxElementSerializer
{
public:
    // documentVersion: the file's version (the layout of this group does not depend on it).
    Vtl15CsxpcConfiguration(Vtl15Cpc* configuration, int documentVersion, QDomElement* parent);

    QString tagName() const override;
    // Each group is read from its one element below; none or several keep that group (debug
    // "invalid nodes count in ..."). A group that refuses its element keeps its values while the
    // others are still read; the first such status is returned.
    Status readElement(const QDomElement& element) override;

    int documentVersion() const { return m_documentVersion; }

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15Cpc* m_configuration = nullptr;
    int m_documentVersion = 0;
};

} // namespace Vtl15
