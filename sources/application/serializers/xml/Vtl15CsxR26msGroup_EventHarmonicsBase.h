#pragma once

#include "RecordingConfigurationEnums.h"
#include "Vtl15CmsR26Group.h"
#include "Vtl15IsxR26Serializer.h"

namespace Vtl15 {

// XML codec of an R26 harmonics-based event group: element "Group_EventHarmonicsBase" with
// "LoggingEnabled" and "HarmonicsBase" ("RMS"/"H01") and one "Averages" child. Also the base of
// the codec of the same group with a threshold type.
class Vtl15CsxR26msGroup_EventHarmonicsBase : public Vtl15IsxR26Serializer
{
public:
    // group must outlive the codec; parent may be null.
    explicit Vtl15CsxR26msGroup_EventHarmonicsBase(Vtl15CmsR26Group* group,
                                                   QDomElement* parent = nullptr);
    ~Vtl15CsxR26msGroup_EventHarmonicsBase() override;

    QString tagName() const override;
    // Sets the carried fields straight in the group; the averages are replaced only when exactly
    // one "Averages" element lies below.
    Status readElement(const QDomElement& element) override;

    // "RMS" for 0, "H01" for any other value.
    static QString harmonicsBase2String(OqtCommunication::HarmonicsBase base);
    // "RMS" 0, "H01" 1 (case matters); any other text, an absent one included, logs
    // "%s line %d: value not handled" and gives 0.
    static OqtCommunication::HarmonicsBase string2HarmonicsBase(const QString& text);

protected:
    void writeElement(QDomElement& element) override;

    Vtl15CmsR26Group* group() const { return m_group; }
    // The attributes of this codec, and the averages child, on their own for derived codecs.
    void writeLoggingAndBase(QDomElement& element) const;
    void readLoggingAndBase(const QDomElement& element) const;
    void writeAverages(QDomElement& element) const;
    void readAverages(const QDomElement& element) const;

private:
    Vtl15CmsR26Group* m_group = nullptr;
};

} // namespace Vtl15
