#pragma once

#include "RecordingConfigurationEnums.h"
#include "Vtl15CsxR26msGroup_EventHarmonicsBase.h"

namespace Vtl15 {

// XML codec of an R26 harmonics-based event group with a threshold type: element
// "Group_EventHarmonicsBaseTreshold" (spelled so in the files) with "LoggingEnabled",
// "HarmonicsBase", "TresholdType" ("Absolute"/"Relative", the group's value type) and one
// "Averages" child.
class Vtl15CsxR26msGroup_EventHarmonicsBaseTreshold final
    : public Vtl15CsxR26msGroup_EventHarmonicsBase
{
public:
    // group must outlive the codec; parent may be null.
    explicit Vtl15CsxR26msGroup_EventHarmonicsBaseTreshold(Vtl15CmsR26Group* group,
                                                           QDomElement* parent = nullptr);
    ~Vtl15CsxR26msGroup_EventHarmonicsBaseTreshold() override;

    QString tagName() const override;
    Status readElement(const QDomElement& element) override;

    // "Absolute" for 0, "Relative" for any other value.
    static QString tresholdType2String(OqtCommunication::RegistrationThresholdValues type);
    // "Absolute" 0, "Relative" 1 (case matters); any other text, an absent one included, logs
    // "%s line %d: value not handled" and gives 0.
    static OqtCommunication::RegistrationThresholdValues string2TresholdType(const QString& text);

protected:
    void writeElement(QDomElement& element) override;
};

} // namespace Vtl15
