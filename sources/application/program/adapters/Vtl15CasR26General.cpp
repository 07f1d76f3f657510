/*
 * Translates the general settings of a measurement point into record fields and back. Writing
 * derives the mains code and the clamp of each input from the section's mains type, while reading
 * works out the mains type from the record's code and its four clamps together. Transducers are
 * written alike to all inputs and read from L1 only. The setters of the section influence one
 * another, so the call order in read matters.
 */
#include "Vtl15CasR26General.h"

#include "Vtl15GeneralWiring.h"
#include "Vtl15IasAnalyzerLookup.h"

#include "Vtl15CmgR26ModuleId.h"
#include "Vtl15CmsR26MeasurementPoint.h"
#include "Vtl15CpsGeneral.h"

#include <QtCore/QPair>
#include <QtCore/qnumeric.h>

#include <array>

namespace Vtl15 {

namespace {

// The voltage and the current transducer of every input are written alike.
constexpr std::array<Wire, 4> kInputs = {{Wire_L1, Wire_L2, Wire_L3, Wire_N}};

// Equal ratings (the unused 100/100 among them) mean no transducer; a pair of missing ratings is
// no transducer either.
bool isRatio(const QPair<float, float>& ratings)
{
    // The second test is needed because NaN never equals NaN, so a missing pair would pass the
    // first one as unequal. Thus 400/100 is a ratio, while 100/100 and NaN/NaN are not.
    return !(ratings.first == ratings.second) && !(qIsNaN(ratings.first) && qIsNaN(ratings.second));
}

} // namespace

Vtl15CasR26General::Vtl15CasR26General(const QString& moduleName,
                                       const Vtl15IasAnalyzerLookup* lookup)
    : m_moduleName(moduleName)
    , m_lookup(lookup)
{
}

QString Vtl15CasR26General::defaultModuleName()
{
    return Vtl15CmgR26ModuleId::name();
}

void Vtl15CasR26General::write(Vtl15CmsR26MeasurementPoint& record,
                               const Vtl15CpsGeneral& general) const
{
    const GeneralWiring::MainsWiring mains = GeneralWiring::mainsWiringOf(general.mainsType());
    const bool twoClamps = mains.twoClamps;
    record.setMainsType(static_cast<Mains>(mains.recordCode));

    record.setNominalFrequency(static_cast<Frequency>(general.nominalFrequencyCode()));

    const Clamps clamps = static_cast<Clamps>(general.clampsType());
    record.setClamp(Wire_L1, clamps);
    // A two-clamp system measures with the clamps on L1 and L3. Reading passes all four clamps to
    // documentMainsOf, so L2 must be empty here for the wiring to show in the record.
    record.setClamp(Wire_L2, twoClamps ? Clamps_None : clamps);
    record.setClamp(Wire_L3, clamps);
    record.setClamp(Wire_N, general.isNCurrentEnabled() ? clamps : Clamps_None);

    record.setAveragingTime(static_cast<Averaging>(general.averagingTime(0)));
    record.setEn50160Enabled(general.isEn50160());
    // Has to follow setAveragingTime, which would otherwise replace the averaging time of the
    // preset with the section's own.
    if (general.isEn50160())
        record.applyEn50160Averaging();

    record.setNpeAgregation(general.isNpeVoltageEnabled());
    record.setNominalVoltage(float(general.nominalVoltageOfMains()));
    record.setPassivePowerCalculationMode(general.passivePowerMethod());
    record.setBorderAvgVoltageTime(static_cast<Averaging>(general.voltageAveragingTime()));
    record.setBorderAvgCurrentTime(static_cast<Averaging>(general.currentAveragingTime()));

    const GeneralWiring::TransducerRatings voltage =
        GeneralWiring::voltageRatingsOf(general.voltageTransducer());
    const GeneralWiring::TransducerRatings current =
        GeneralWiring::currentRatingsOf(general.currentTransducer());
    // Every input gets both pairs of ratings, even one whose clamp was set to none above.
    for (const Wire wire : kInputs) {
        record.setVoltageTransducer(wire, voltage.primary, voltage.secondary);
        record.setCurrentTransducer(wire, current.primary, current.secondary);
    }
}

void Vtl15CasR26General::read(Vtl15CpsGeneral& general,
                              const Vtl15CmsR26MeasurementPoint& record) const
{
    const quint8 clampsI1 = record.clamp(Wire_L1);
    const quint8 clampsN = record.clamp(Wire_N);
    const int mains = GeneralWiring::documentMainsOf(
        record.mainsType(), clampsI1, record.clamp(Wire_L2), record.clamp(Wire_L3), clampsN);

    general.setDataLayoutFlag(true);
    // The analyzer comes from the configured model name, not from the record.
    general.setAnalyzer(m_lookup ? m_lookup->analyzerByName(m_moduleName) : nullptr);

    // The frequency and clamps setters fit the mains type to the clamps: the record's clamps
    // come first (a fresh section holds none, which an R26 does not offer, and an Aron system
    // would be fitted to its three-clamp form), then the mains type and the frequency.
    general.setClampsType(clampsI1);
    general.setMainsType(quint8(mains));
    general.setNominalFrequency(record.nominalFrequency());
    general.setAveragingTime(record.averagingTime());
    general.setEn50160(record.en50160Enabled());
    general.setNpeVoltageEnabled(record.npeAgregation());
    // The neutral clamp serves only as an on/off switch: write gives it the common clamp type or
    // none, so the type itself is taken from L1.
    general.setNCurrentEnabled(clampsN != Clamps_None);
    general.setPassivePowerMethod(record.passivePowerCalculationMode());
    general.setVoltageAveragingTime(record.borderAvgVoltageTime());
    general.setCurrentAveragingTime(record.borderAvgCurrentTime());

    const QPair<float, float> voltage = record.voltageTransducer(Wire_L1);
    const QPair<float, float> current = record.currentTransducer(Wire_L1);
    // The ratio flags tell real transducers from ratings that mean none. The nominal voltage goes
    // along in the same call instead of through a setter of its own.
    GeneralWiring::setTransducers(general, {voltage.first, voltage.second}, isRatio(voltage),
                                  {current.first, current.second}, isRatio(current),
                                  record.nominalVoltage());
}

} // namespace Vtl15
