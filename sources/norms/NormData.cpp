/*
 * Holds the values of a norm and answers what kind of norm it is. Default construction copies a
 * definition that is loaded from the built-in file on first use and then kept. The setters return
 * true only when they stored a new value, which the observable wrapper uses to decide whether to
 * signal. The kind queries combine availability markers, and several build on one another, so a
 * change to one can alter the answers of others.
 */
#include "NormData.h"

#include "NormResources.h"
#include "NormSerializer.h"

#include "Vtl15Status.h"

#include <QtCore/QDebug>
#include <QtCore/QFile>

namespace Norms {
namespace {

constexpr double kTanPhiMaximum = 10;
constexpr double kTanPhiStep = 0.01;
constexpr double kPowerFactorMaximum = 1;
constexpr double kPowerFactorStep = 0.01;

} // namespace

// The defaults are read once from the built-in EN 50160 low-voltage definition, so that the
// resource stays the one place that holds those limits.
static NormData loadDefaultNormData()
{
    // This must start from empty(): the default constructor calls defaultNormData, which would
    // re-enter the initialisation of the static object being built here.
    NormData data = NormData::empty();
    registerNormResources();
    QFile file(builtInNormPath(defaultNormFileName()));
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "couldn't open the default norm definition" << file.fileName();
        // Without the file the defaults are the member initialisers, such as 0.4 for tan phi and
        // 0.93 for the power factor.
        return data;
    }
    const Vtl15::Status status = NormSerializer(data).read(file.readAll());
    if (status != Vtl15::Status_Ok)
        qWarning() << "couldn't read the default norm definition. status:"
                   << Vtl15::statusToString(status);
    return data;
}

static const NormData& defaultNormData()
{
    // Initialised once, on the first call. A failed load is kept as well and is not tried again
    // while the program runs.
    static const NormData data = loadDefaultNormData();
    return data;
}

NormData::NormData()
    : NormData(defaultNormData())
{
}

NormData::NormData(EmptyTag) { }

NormData NormData::empty()
{
    return NormData(EmptyTag());
}

bool NormData::setRevision(int revision)
{
    // A false result means that nothing was stored, either because the revision is negative or
    // because it is already set.
    if (revision < 0 || revision == m_revision)
        return false;
    m_revision = revision;
    return true;
}

bool NormData::setTanPhi(double value)
{
    // With 0.4 stored, setting 0.4 again returns false, and so does 11, which lies above the
    // maximum of 10.
    if (!tanPhiRange().contains(value) || value == m_tanPhi)
        return false;
    m_tanPhi = value;
    return true;
}

Vtl15::DiscreteRange NormData::tanPhiRange()
{
    return Vtl15::DiscreteRange(0, kTanPhiMaximum, kTanPhiStep);
}

bool NormData::setPowerFactor(double value)
{
    if (!powerFactorRange().contains(value) || value == m_powerFactor)
        return false;
    m_powerFactor = value;
    return true;
}

Vtl15::DiscreteRange NormData::powerFactorRange()
{
    return Vtl15::DiscreteRange(0, kPowerFactorMaximum, kPowerFactorStep);
}

bool NormData::setFifteenMinutesPowerRegistration(bool on)
{
    if (on == m_fifteenMinutesPowerRegistration)
        return false;
    m_fifteenMinutesPowerRegistration = on;
    return true;
}

bool NormData::setFifteenMinutesTanPhiRegistration(bool on)
{
    if (on == m_fifteenMinutesTanPhiRegistration)
        return false;
    m_fifteenMinutesTanPhiRegistration = on;
    return true;
}

bool NormData::isEcuadorian() const
{
    return m_availability.isAvailable(NormParameters::EcuadorianEn50160);
}

bool NormData::isGostFamily() const
{
    return m_availability.isGost();
}

bool NormData::isGostWithoutMoldovan() const
{
    // Exactly one of this and isMoldovanGost is true for a norm of the GOST family, and neither
    // for other norms.
    return isGostFamily() && !isMoldovanGost();
}

bool NormData::isMoldovanGost() const
{
    // The Moldovan marker names a variant of the GOST norm: without the GOST unbalance set a
    // norm is no GOST norm of any kind, whatever its marker says.
    return isGostFamily() && m_availability.isAvailable(NormParameters::MoldovanGost);
}

bool NormData::hasVoltageHarmonicsExtended() const
{
    return m_availability.isAvailable(NormParameters::VoltageHarmonicsExtended)
        && !isMicroinstallations();
}

bool NormData::hasVoltageHarmonicsExtendedThresholds() const
{
    // Going through hasVoltageHarmonicsExtended also rules out the micro-installation norm.
    return m_availability.isAvailable(NormParameters::VoltageHarmonicsExtendedThresholds)
        && hasVoltageHarmonicsExtended();
}

bool NormData::hasFrequencyNoSync() const
{
    return m_availability.hasNoSyncFrequency();
}

bool NormData::limitsNotSpecified() const
{
    return m_availability.isAvailable(NormParameters::LimitsNotSpecified) && !isEcuadorian();
}

bool NormData::hasVoltagePercentile() const
{
    return m_availability.isAvailable(NormParameters::VoltagePercentile);
}

bool NormData::hasFrequencyInterval() const
{
    // The thresholds marker is tested directly here, so the micro-installation exclusion of
    // hasVoltageHarmonicsExtendedThresholds does not apply.
    return m_availability.isAvailable(NormParameters::FrequencyInterval)
        && m_availability.isAvailable(NormParameters::PstPartial)
        && m_availability.isAvailable(NormParameters::VoltageHarmonicsExtendedThresholds);
}

bool NormData::hasOddHarmonics() const
{
    return m_availability.isAvailable(NormParameters::OddHarmonics) && !isIEEE519();
}

bool NormData::isNec22087() const
{
    return m_availability.isNec22087();
}

bool NormData::isMicroinstallations() const
{
    return m_availability.isMicroinstallations();
}

bool NormData::isIEEE519() const
{
    return m_availability.isIEEE519();
}

bool NormData::isIEEE519_69kV_161kV() const
{
    // The voltage marker alone is not enough; the norm must also count as IEEE 519.
    return isIEEE519() && m_availability.isAvailable(NormParameters::IEEE519_hv_69kV_161kV);
}

bool NormData::isIEEE519Above161kV() const
{
    return isIEEE519() && m_availability.isAvailable(NormParameters::IEEE519_hv_161kV);
}

// Norm::setData drops data that compares equal, so a new field has to be added here or a change in
// that field alone would be lost. The revision counts too: the same limits at revisions 1 and 2
// are different definitions. The two power limits are compared exactly, without a tolerance.
bool NormData::operator==(const NormData& other) const
{
    return m_revision == other.m_revision && m_availability == other.m_availability
        && m_timeIntervals == other.m_timeIntervals && m_events == other.m_events
        && m_tolerances == other.m_tolerances && m_tanPhi == other.m_tanPhi
        && m_powerFactor == other.m_powerFactor
        && m_fifteenMinutesPowerRegistration == other.m_fifteenMinutesPowerRegistration
        && m_fifteenMinutesTanPhiRegistration == other.m_fifteenMinutesTanPhiRegistration;
}

} // namespace Norms
