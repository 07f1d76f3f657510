#include "SimR26Settings.h"

#include "SimCardUsage.h"

#include "Vtl15CtcR26ClampsOrientationGet.h"
#include "Vtl15CtcR26ClampsOrientationSet.h"
#include "Vtl15CtcR26DiskGeometryGet.h"
#include "Vtl15CtcR26MeasurementPointGet.h"
#include "Vtl15CtcR26MeasurementPointSet.h"
#include "Vtl15CtcR26MemoryAllocationGet.h"
#include "Vtl15CtcR26MemoryAllocationSet.h"
#include "Vtl15CtcR26RegistrationControlSet.h"
#include "Vtl15CtcR26RegistrationProtectionGet.h"
#include "Vtl15CtcR26RegistrationProtectionSet.h"
#include "Vtl15CtcR26TimeGet.h"
#include "Vtl15CtcR26TimeSet.h"
#include "Vtl15CtcR26kxPortSettingsGet.h"
#include "Vtl15CtcR26kxPortSettingsSet.h"

#include <QtCore/QDateTime>

#include <functional>
#include <vector>

namespace Vtl {

using namespace Vtl15;
using OperationStatus = Vtl15ItgR26::OperationStatus;

namespace {

constexpr quint32 kBytesPerBlock = 4096;
constexpr int kStateStopped = 1;
constexpr int kStateRecording = 2;

struct Row
{
    QByteArray code;
    std::function<std::unique_ptr<Vtl15ItgR26>()> create;
};

template <typename T>
Row row(const char* code)
{
    return {QByteArray(code), [] { return std::unique_ptr<Vtl15ItgR26>(new T); }};
}

const std::vector<Row>& rows()
{
    static const std::vector<Row> table = {
        row<Vtl15CtcR26MeasurementPointGet>("OK"),
        row<Vtl15CtcR26MeasurementPointSet>("ZK"),
        row<Vtl15CtcR26MemoryAllocationGet>("OP"),
        row<Vtl15CtcR26MemoryAllocationSet>("ZP"),
        row<Vtl15CtcR26DiskGeometryGet>("Op"),
        row<Vtl15CtcR26TimeGet>("OT"),
        row<Vtl15CtcR26TimeSet>("ZT"),
        row<Vtl15CtcR26ClampsOrientationGet>("OI"),
        row<Vtl15CtcR26ClampsOrientationSet>("ZI"),
        row<Vtl15CtcR26RegistrationProtectionGet>("OZ"),
        row<Vtl15CtcR26RegistrationProtectionSet>("ZZ"),
        row<Vtl15CtcR26RegistrationControlSet>("ZW"),
        row<Vtl15CtcR26kxPortSettingsGet>("OU"),
        row<Vtl15CtcR26kxPortSettingsSet>("ZU"),
    };
    return table;
}

QDateTime hostNow()
{
    return QDateTime::currentDateTimeUtc();
}

} // namespace

SimR26Settings::SimR26Settings()
{
    for (int i = 0; i < int(m_points.size()); ++i) {
        const Vtl15CmgMeasurementPointNumber number(i);
        m_points[size_t(i)].setPointNumber(number);
        // The analyzer's factory settings (its 230 V nominal voltage among them), on three
        // phases with a neutral and the family's usual clamps on L1 to L3, so that the live
        // screens show every phase of the signal and its currents.
        Vtl15CmsR26MeasurementPoint point;
        point.setDefaults(number);
        point.setMainsType(Mains_WyeN);
        for (const Wire wire : {Wire_L1, Wire_L2, Wire_L3})
            point.setClamp(wire, Clamps_V16);
        m_points[size_t(i)].setMeasurementPoint(point);
    }
    m_allocation.setShares({25.0f, 25.0f, 25.0f, 25.0f});
    // A card split evenly between the four points, as the memory split says.
    m_geometry.setBlockSize(kBytesPerBlock);
    m_geometry.setDiskSize(quint32(4 * Vtl15CmsR26DiskGeometry::kDefaultAllocation));
}

SimR26Settings::~SimR26Settings() = default;

std::unique_ptr<Vtl15ItgR26> SimR26Settings::create(const QByteArray& code)
{
    for (const Row& r : rows()) {
        if (r.code == code)
            return r.create();
    }
    return nullptr;
}

const Vtl15CmsR26MeasurementPointNumbered& SimR26Settings::point(int index) const
{
    return m_points[size_t(qBound(0, index, int(m_points.size()) - 1))];
}

double SimR26Settings::freeMemoryPercent(const Vtl15CmgMeasurementPointNumber& point,
                                         const QString& cardFolder) const
{
    const qint32 allocated = m_geometry.allocation(point);
    if (allocated <= 0)
        return 0.0;
    const quint32 used = usedPointClusters(cardFolder, point.index() + 1, m_geometry.blockSize());
    if (used >= quint32(allocated))
        return 0.0;
    return 100.0 * double(quint32(allocated) - used) / double(allocated);
}

QMap<QString, QByteArray> SimR26Settings::images() const
{
    QMap<QString, QByteArray> images;
    for (int index = 0; index < int(m_points.size()); ++index) {
        Vtl15CtcR26MeasurementPointGet get;
        get.setMeasurementPoint(m_points[size_t(index)]);
        images.insert(QStringLiteral("point %1").arg(index + 1), get.answerPayload());
    }
    Vtl15CtcR26MemoryAllocationGet memory;
    memory.setMemoryAllocation(m_allocation);
    images.insert(QStringLiteral("memory"), memory.answerPayload());
    return images;
}

OperationStatus SimR26Settings::handle(Vtl15ItgR26& telegram, int& state, const QString& cardFolder)
{
    const QByteArray code = telegram.commandCode();
    if (code == "OK") {
        auto& get = static_cast<Vtl15CtcR26MeasurementPointGet&>(telegram);
        const int index = get.measurementPoint().pointNumber().index();
        if (index < 0 || index >= int(m_points.size()))
            return Vtl15ItgR26::OperationStatus_WrongParameter;
        get.setMeasurementPoint(m_points[size_t(index)]);
    } else if (code == "ZK") {
        const auto& set = static_cast<Vtl15CtcR26MeasurementPointSet&>(telegram);
        const int index = set.measurementPoint().pointNumber().index();
        if (index < 0 || index >= int(m_points.size()))
            return Vtl15ItgR26::OperationStatus_WrongParameter;
        m_points[size_t(index)] = set.measurementPoint();
    } else if (code == "OP") {
        static_cast<Vtl15CtcR26MemoryAllocationGet&>(telegram).setMemoryAllocation(m_allocation);
    } else if (code == "ZP") {
        m_allocation = static_cast<Vtl15CtcR26MemoryAllocationSet&>(telegram).memoryAllocation();
    } else if (code == "Op") {
        // What each point's recordings take of the card, in whole blocks.
        Vtl15CmsR26DiskGeometry geometry = m_geometry;
        QVector<qint32> usages;
        for (int point = 1; point <= int(m_points.size()); ++point)
            usages.append(qint32(usedPointClusters(cardFolder, point, geometry.blockSize())));
        geometry.setUsages(usages);
        static_cast<Vtl15CtcR26DiskGeometryGet&>(telegram).setDiskGeometry(geometry);
    } else if (code == "OT") {
        const QDateTime now = hostNow().addSecs(m_clockOffsetSecs);
        static_cast<Vtl15CtcR26TimeGet&>(telegram).setTime(
            Vtl15CmsDateTime(Vtl15CmtDateTime::fromQDateTime(now)));
    } else if (code == "ZT") {
        const QDateTime set = static_cast<Vtl15CtcR26TimeSet&>(telegram).time().toQDateTime();
        m_clockOffsetSecs = hostNow().secsTo(set);
    } else if (code == "OI") {
        static_cast<Vtl15CtcR26ClampsOrientationGet&>(telegram).setClampsOrientation(m_clamps);
    } else if (code == "ZI") {
        m_clamps = static_cast<Vtl15CtcR26ClampsOrientationSet&>(telegram).clampsOrientation();
    } else if (code == "OZ") {
        static_cast<Vtl15CtcR26RegistrationProtectionGet&>(telegram).setRegistrationProtection(
            m_protection);
    } else if (code == "ZZ") {
        m_protection =
            static_cast<Vtl15CtcR26RegistrationProtectionSet&>(telegram).registrationProtection();
    } else if (code == "ZW") {
        m_enable = static_cast<Vtl15CtcR26RegistrationControlSet&>(telegram).registrationEnable();
        if (m_enable.action() == Action_Start) {
            if (state == kStateRecording)
                return Vtl15ItgR26::OperationStatus_DeviceBusy_Medium;
            state = kStateRecording;
        } else if (m_enable.action() == Action_Stop) {
            state = kStateStopped;
        }
    } else if (code == "OU") {
        static_cast<Vtl15CtcR26kxPortSettingsGet&>(telegram).setPortSettings(m_portSettings);
    } else if (code == "ZU") {
        m_portSettings = static_cast<Vtl15CtcR26kxPortSettingsSet&>(telegram).portSettings();
        ++m_portSettingsChanges;
    } else {
        return Vtl15ItgR26::OperationStatus_OperationError;
    }
    return Vtl15ItgR26::OperationStatus_Ok;
}

} // namespace Vtl
