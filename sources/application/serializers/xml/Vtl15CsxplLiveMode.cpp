/*
 * Hands each live tab's settings to its own codec, which writes or reads one nested element.
 * Reading goes through a working copy, because codecs such as those for harmonics set values
 * directly in their target. The copy reaches the live model only when no group has failed.
 */
#include "Vtl15CsxplLiveMode.h"

#include "Vtl15CsxplHarmonics.h"
#include "Vtl15CsxplInterharmonics.h"
#include "Vtl15CsxplMeasurements.h"
#include "Vtl15CsxplPhasor.h"
#include "Vtl15CsxplTimePlot.h"
#include "Vtl15CsxplWaveforms.h"
#include "Vtl15XmlElements.h"

#include "Vtl15Cpl.h"

#include <array>

namespace Vtl15 {

Vtl15CsxplLiveMode::Vtl15CsxplLiveMode(Vtl15Cpl* liveMode, QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
    , m_liveMode(liveMode)
{
}

QString Vtl15CsxplLiveMode::tagName() const
{
    return QStringLiteral("LiveMode");
}

void Vtl15CsxplLiveMode::writeElement(QDomElement& element)
{
    Vtl15CsxplWaveforms(&m_liveMode->waveforms(), &element).serialize();
    Vtl15CsxplTimePlot(&m_liveMode->timePlot(), &element).serialize();
    Vtl15CsxplMeasurements(&m_liveMode->measurements(), &element).serialize();
    Vtl15CsxplPhasor(&m_liveMode->phasor(), &element).serialize();
    Vtl15CsxplHarmonics(&m_liveMode->harmonics(), &element).serialize();
    Vtl15CsxplInterharmonics(&m_liveMode->interharmonics(), &element).serialize();
}

Status Vtl15CsxplLiveMode::readElement(const QDomElement& element)
{
    Vtl15Cpl copy;
    // Starting from the current settings lets a group skipped below come out unchanged instead of
    // reset to defaults.
    copy.assignUserSettings(*m_liveMode);
    Vtl15CsxplWaveforms waveforms(&copy.waveforms(), nullptr);
    Vtl15CsxplTimePlot timePlot(&copy.timePlot(), nullptr);
    Vtl15CsxplMeasurements measurements(&copy.measurements(), nullptr);
    Vtl15CsxplPhasor phasor(&copy.phasor(), nullptr);
    Vtl15CsxplHarmonics harmonics(&copy.harmonics(), nullptr);
    Vtl15CsxplInterharmonics interharmonics(&copy.interharmonics(), nullptr);
    // The base class pointers let one loop treat the groups alike. A new group needs an entry here
    // and a line in writeElement.
    const std::array<Vtl15IsxElementSerializer*, 6> groups{
        {&waveforms, &timePlot, &measurements, &phasor, &harmonics, &interharmonics}};
    for (Vtl15IsxElementSerializer* group : groups) {
        const QList<QDomElement> matches = descendantsNamed(element, group->tagName());
        if (matches.size() != 1)
            continue;
        const Status status = group->readElement(matches.first());
        // If the phasor group fails, the waveforms, time plot and measurements already read are
        // dropped together with the copy.
        if (status != Status_Ok)
            return status;
    }
    m_liveMode->assignUserSettings(copy);
    return Status_Ok;
}

} // namespace Vtl15
