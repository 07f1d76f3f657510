/*
 * Turns one R26 measurement point into a "MeasurementPoint" element and back, with scalar settings
 * as attributes and the larger parts as children. Children sharing a tag are told apart by
 * position alone, so the write order and the tables below define the file format. Reading fills a
 * copy of the bound point: a wrong count of a tag keeps the earlier parts and makes the read
 * partial, while a child codec that fails refuses the point. The copy is stored at the end, so a
 * refusal changes nothing.
 */
#include "Vtl15CsxR26msMeasurementPoint.h"

#include "RecordGuard.h"
#include "Vtl15CsxR26msCurrent.h"
#include "Vtl15CsxR26msEn50160.h"
#include "Vtl15CsxR26msGroup_Averages.h"
#include "Vtl15CsxR26msHarmonics.h"
#include "Vtl15CsxR26msMinMax_CurrentAndThresholdLoggingEntire.h"
#include "Vtl15CsxR26msMinMax_EnergySEntire.h"
#include "Vtl15CsxR26msMinMax_EventAndThresholdLoggingEntire.h"
#include "Vtl15CsxR26msMinMax_EventHarmonicsBaseMax.h"
#include "Vtl15CsxR26msMinMax_EventLoggingEntire.h"
#include "Vtl15CsxR26msMinMax_EventLoggingMax.h"
#include "Vtl15CsxR26msVoltage.h"
#include "Vtl15CsxmsTimeInterval.h"
#include "Vtl15R26XmlChildren.h"
#include "Vtl15ValueTexts.h"
#include "Vtl15XmlElements.h"

#include <QtCore/QDebug>

#include <array>
#include <string>

namespace Vtl15 {

namespace {

using Point = Vtl15CmsR26MeasurementPoint;

const QString kTag = QStringLiteral("MeasurementPoint");
const QString kName = QStringLiteral("Name");
const QString kNominalVoltage = QStringLiteral("NominalVoltage");
const QString kNominalFrequency = QStringLiteral("NominalFrequency");
const QString kMainsType = QStringLiteral("MainsType");
const QString kScaleFactorVoltage = QStringLiteral("ScaleFactorVoltage");
const QString kScaleFactorCurrent = QStringLiteral("ScaleFactorCurrent");
const QString kAveragingTime = QStringLiteral("AveragingTime");
const QString kBorderAvgVoltageTime = QStringLiteral("BorderAvgVoltageTime");
const QString kBorderAvgCurrentTime = QStringLiteral("BorderAvgCurrentTime");
const QString kUvHysteresis = QStringLiteral("UVHysteresis");
const QString kEventsHysteresis = QStringLiteral("EventsHysteresis");
const QString kStartMode = QStringLiteral("StartMode");
const QString kPassivePowerCalculationMode = QStringLiteral("PassivePowerCalculationMode");
// Spelled with one "g" in the files, as is the next name. Both directions share the constants, so
// a corrected spelling would no longer match files already written.
const QString kVoltageInterphaseAgregation = QStringLiteral("VoltageInterphaseAgregation");
const QString kNpeAgregation = QStringLiteral("NPEAgregation");
const QString kThdCalculationRange40 = QStringLiteral("THDCalculationRange40");
const QString kEn50160Enabled = QStringLiteral("En50160Enabled");

const QString kClampTag = QStringLiteral("Clamp");
const QString kClampType = QStringLiteral("type");
const QString kVoltageTransducerTag = QStringLiteral("VoltageTransducer");
const QString kCurrentTransducerTag = QStringLiteral("CurrentTransducer");
const QString kTransducerFirst = QStringLiteral("first");
const QString kTransducerSecond = QStringLiteral("second");
const QString kTimeIntervalTag = QStringLiteral("TimeInterval");
const QString kDateTimeTag = QStringLiteral("DateTime");
const QString kStartBoundaryTag = QStringLiteral("StartTimeBoundary");
const QString kEndBoundaryTag = QStringLiteral("EndTimeBoundary");
constexpr int kDateTimeCount = 2;
const QString kEn50160Tag = QStringLiteral("En50160");
const QString kVoltageTag = QStringLiteral("Voltage");
const QString kCurrentTag = QStringLiteral("Current");
const QString kHarmonicsTag = QStringLiteral("Harmonics");
const QString kGroupAveragesTag = QStringLiteral("Group_Averages");

// A clamp code without a text of its own is written so.
const QString kUnknownClampText = QStringLiteral("---");

constexpr const char* kPeriodsCountMessage = "Wrong registration periods count! :";
constexpr const char* kEn50160CountMessage = "Wrong En50150 settings blocks count! :";
constexpr const char* kVoltageCountMessage = "Wrong voltage settings blocks count! :";
constexpr const char* kCurrentCountMessage = "Wrong current settings blocks count! :";
constexpr const char* kLimitsCountMessage = "Wrong event groups count! :";
// The harmonics count warning names the reader and a line, as earlier releases logged it; log
// readers search for this text.
constexpr const char* kHarmonicsCountSignature =
    "virtual void Vtl15::Vtl15CsxR26msMeasurementPoint::deserialize(const QByteArray&)";
constexpr int kHarmonicsCountLine = 661;
constexpr int kHarmonicsCount = 2;
constexpr int kHarmonicsGroupCount = 3;

// The position of an element decides its wire: the first "Clamp" or transducer belongs to Wire_L1
// and the fourth to Wire_N. Writer and reader walk this same array, so its order must not change.
constexpr std::array<Wire, Point::kWireCount> kWires{{Wire_L1, Wire_L2, Wire_L3, Wire_N}};
// "TimeInterval" children are matched to periods in this order; the element itself is not asked
// which period it belongs to.
constexpr std::array<RegistrationPeriod, Point::kRegistrationPeriodCount> kPeriods{
    {RegistrationPeriod_1, RegistrationPeriod_2, RegistrationPeriod_3, RegistrationPeriod_4}};
// The three "Group_Averages" children are matched by position: angles first, then active power,
// then reactive power. Reordering this list would swap the groups of existing files.
constexpr std::array<int, kHarmonicsGroupCount> kHarmonicsGroups{
    {Point::HarmonicsGroup_Angles, Point::HarmonicsGroup_ActivePower,
     Point::HarmonicsGroup_ReactivePower}};

// The min/max parts of a point.
enum class LimitPart {
    VoltageCrestFactor,
    CurrentCrestFactor,
    Frequency,
    Power,
    Parameter,
    Energy
};

// Fetches one min/max part as a copy. The type selects among the powers, parameters or energies
// and is ignored for the crest factors and the frequency, which a point holds once.
Vtl15CmsR26MinMax limitOf(const Point& point, LimitPart part, int type)
{
    switch (part) {
    case LimitPart::VoltageCrestFactor: return point.voltageCrestFactor();
    case LimitPart::CurrentCrestFactor: return point.currentCrestFactor();
    case LimitPart::Frequency: return point.frequency();
    case LimitPart::Power: return point.powerMinMax(type);
    case LimitPart::Parameter: return point.parameterMinMax(type);
    case LimitPart::Energy: return point.energyMinMax(type);
    }
    // Reached only by a value outside the enumerators. A part added to LimitPart needs a case here
    // and in setLimit, or it would be written from a default record and dropped on reading.
    return Vtl15CmsR26MinMax();
}

// Counterpart of limitOf: a part must be stored through the setter that matches the getter there,
// since readLimits fetches, fills and stores with the same part and type.
void setLimit(Point* point, LimitPart part, int type, const Vtl15CmsR26MinMax& minMax)
{
    switch (part) {
    case LimitPart::VoltageCrestFactor: point->setVoltageCrestFactor(minMax); break;
    case LimitPart::CurrentCrestFactor: point->setCurrentCrestFactor(minMax); break;
    case LimitPart::Frequency: point->setFrequency(minMax); break;
    case LimitPart::Power: point->setPowerMinMax(type, minMax); break;
    case LimitPart::Parameter: point->setParameterMinMax(type, minMax); break;
    case LimitPart::Energy: point->setEnergyMinMax(type, minMax); break;
    }
}

// One min/max element kind: its tag, how many a point holds, and its codec.
struct LimitCodec
{
    const char* tag;
    // Must equal the number of rows of this kind in the two row tables together.
    // "MinMax_EventLoggingEntire" has 5: two crest factors, active power, displacement power
    // factor and power factor.
    int count;
    // Plain function pointers let one table drive codecs of different classes; the templates below
    // supply a matching function for each codec.
    void (*write)(QDomElement& parent, Vtl15CmsR26MinMax* minMax);
    Status (*read)(const QDomElement& element, Vtl15CmsR26MinMax* minMax);
};

// Binds a short-lived codec to the record and the parent. The record has to live only until
// serialize returns.
template <typename Codec>
void writeLimit(QDomElement& parent, Vtl15CmsR26MinMax* minMax)
{
    Codec(minMax, &parent).serialize();
}

template <typename Codec>
Status readLimit(const QDomElement& element, Vtl15CmsR26MinMax* minMax)
{
    return Codec(minMax).readElement(element);
}

// The values index kLimitCodecs, so the enumerators and the rows of that table must keep the same
// order. Limit_Count gives the table size and ends the loop in readLimits.
enum LimitKind {
    Limit_EventLoggingEntire,
    Limit_EventAndThresholdLoggingEntire,
    Limit_EventLoggingMax,
    Limit_EventHarmonicsBaseMax,
    Limit_CurrentAndThresholdLoggingEntire,
    Limit_EnergySEntire,
    Limit_Count
};

// In the order the reader checks them.
const std::array<LimitCodec, Limit_Count> kLimitCodecs{{
    {"MinMax_EventLoggingEntire", 5, &writeLimit<Vtl15CsxR26msMinMax_EventLoggingEntire>,
     &readLimit<Vtl15CsxR26msMinMax_EventLoggingEntire>},
    {"MinMax_EventAndThresholdLoggingEntire", 5,
     &writeLimit<Vtl15CsxR26msMinMax_EventAndThresholdLoggingEntire>,
     &readLimit<Vtl15CsxR26msMinMax_EventAndThresholdLoggingEntire>},
    {"MinMax_EventLoggingMax", 7, &writeLimit<Vtl15CsxR26msMinMax_EventLoggingMax>,
     &readLimit<Vtl15CsxR26msMinMax_EventLoggingMax>},
    {"MinMax_EventHarmonicsBaseMax", 2, &writeLimit<Vtl15CsxR26msMinMax_EventHarmonicsBaseMax>,
     &readLimit<Vtl15CsxR26msMinMax_EventHarmonicsBaseMax>},
    {"MinMax_CurrentAndThresholdLoggingEntire", 2,
     &writeLimit<Vtl15CsxR26msMinMax_CurrentAndThresholdLoggingEntire>,
     &readLimit<Vtl15CsxR26msMinMax_CurrentAndThresholdLoggingEntire>},
    {"MinMax_EnergySEntire", 1, &writeLimit<Vtl15CsxR26msMinMax_EnergySEntire>,
     &readLimit<Vtl15CsxR26msMinMax_EnergySEntire>},
}};

// Links one element of the file to one part of the point: the kind picks the tag and codec, the
// part and type pick where the value lives.
struct LimitRow
{
    LimitKind kind;
    LimitPart part;
    // A power, parameter or energy type, depending on the part; 0 is a filler for the parts that
    // have no type.
    int type;
};

// The limit children written before the harmonics, in file order; within one kind the order
// gives each element's position.
constexpr std::array<LimitRow, 13> kLimitRowsBeforeHarmonics{{
    {Limit_EventLoggingEntire, LimitPart::VoltageCrestFactor, 0},
    {Limit_EventLoggingEntire, LimitPart::CurrentCrestFactor, 0},
    {Limit_EventAndThresholdLoggingEntire, LimitPart::Frequency, 0},
    {Limit_EventLoggingEntire, LimitPart::Power, Point::PowerType_P},
    {Limit_EventAndThresholdLoggingEntire, LimitPart::Power, Point::PowerType_Q},
    {Limit_EventAndThresholdLoggingEntire, LimitPart::Power, Point::PowerType_S},
    {Limit_EventAndThresholdLoggingEntire, LimitPart::Power, Point::PowerType_D},
    {Limit_EventLoggingEntire, LimitPart::Parameter, Point::ParameterType_DisplacementPowerFactor},
    {Limit_EventLoggingEntire, LimitPart::Parameter, Point::ParameterType_PowerFactor},
    {Limit_EventAndThresholdLoggingEntire, LimitPart::Parameter, Point::ParameterType_TanPhi},
    {Limit_CurrentAndThresholdLoggingEntire, LimitPart::Energy, Point::EnergyType_Active},
    {Limit_CurrentAndThresholdLoggingEntire, LimitPart::Energy, Point::EnergyType_Reactive},
    {Limit_EnergySEntire, LimitPart::Energy, Point::EnergyType_Apparent},
}};

// The limit children written after the harmonics groups, in file order.
constexpr std::array<LimitRow, 9> kLimitRowsAfterHarmonics{{
    {Limit_EventHarmonicsBaseMax, LimitPart::Parameter, Point::ParameterType_VoltageThd},
    {Limit_EventHarmonicsBaseMax, LimitPart::Parameter, Point::ParameterType_CurrentThd},
    {Limit_EventLoggingMax, LimitPart::Parameter, Point::ParameterType_VoltageDc},
    {Limit_EventLoggingMax, LimitPart::Parameter, Point::ParameterType_CurrentDc},
    {Limit_EventLoggingMax, LimitPart::Parameter, Point::ParameterType_CurrentKFactor},
    {Limit_EventLoggingMax, LimitPart::Parameter, Point::ParameterType_VoltageUnbalance},
    {Limit_EventLoggingMax, LimitPart::Parameter, Point::ParameterType_CurrentUnbalance},
    {Limit_EventLoggingMax, LimitPart::Parameter, Point::ParameterType_FlickerPst},
    {Limit_EventLoggingMax, LimitPart::Parameter, Point::ParameterType_FlickerPlt},
}};

template <size_t N>
void writeLimits(QDomElement& element, const Point& point, const std::array<LimitRow, N>& rows)
{
    for (const LimitRow& row : rows) {
        // The codecs take a changeable record even for writing, so each gets a local copy and the
        // const point stays untouched.
        Vtl15CmsR26MinMax minMax = limitOf(point, row.part, row.type);
        kLimitCodecs[size_t(row.kind)].write(element, &minMax);
    }
}

// The rows of one kind in file order.
QList<LimitRow> limitRowsOf(LimitKind kind)
{
    // The rows before the harmonics must come first, because the reader pairs the n-th element of
    // a tag with the n-th row returned here. For Limit_EventAndThresholdLoggingEntire the rows are
    // frequency, Q, S, D and TanPhi.
    QList<LimitRow> rows;
    for (const LimitRow& row : kLimitRowsBeforeHarmonics) {
        if (row.kind == kind)
            rows << row;
    }
    for (const LimitRow& row : kLimitRowsAfterHarmonics) {
        if (row.kind == kind)
            rows << row;
    }
    return rows;
}

// A tag with another count than expected keeps the parts it carries; *partial tells so.
Status readLimits(const QDomElement& element, Point* read, bool* partial)
{
    // Goes by kind and not by row: all elements of a tag are fetched together and then dealt out
    // to their parts.
    for (int kind = 0; kind < Limit_Count; ++kind) {
        const LimitCodec& codec = kLimitCodecs[size_t(kind)];
        const QList<LimitRow> rows = limitRowsOf(LimitKind(kind));
        // Checks the tables against each other in debug builds only. The loop below runs over the
        // rows but indexes the found elements, so a row added without raising the count would
        // reach past the end of that list.
        Q_ASSERT(rows.size() == codec.count);
        QList<QDomElement> found;
        Status status = exactDescendants(element, QLatin1String(codec.tag), codec.count,
                                         kLimitsCountMessage, false, &found);
        if (status != Status_Ok) {
            *partial = true;
            // Only this kind is skipped. With 6 instead of 7 "MinMax_EventLoggingMax" elements,
            // positions can no longer be trusted, so all seven parts keep their values and the
            // next kind is read.
            continue;
        }
        for (int i = 0; i < rows.size(); ++i) {
            // The codec starts from the part the working point already holds, unlike in
            // readSinglePart, which starts from a new record.
            Vtl15CmsR26MinMax minMax = limitOf(*read, rows.at(i).part, rows.at(i).type);
            status = codec.read(found.at(i), &minMax);
            // A failure ends the whole read. Parts stored before it are lost with the caller's
            // working copy.
            if (status != Status_Ok && status != Status_PartiallyRead)
                return status;
            *partial = *partial || status == Status_PartiallyRead;
            setLimit(read, rows.at(i).part, rows.at(i).type, minMax);
        }
    }
    return Status_Ok;
}

// Reads exactly one child of a part into a new record of its kind and stores it, also when the
// child was read in part; another count keeps the part and answers Status_PartiallyRead.
template <typename Codec, typename Record>
Status readSinglePart(const QDomElement& element, const QString& tag, const char* message,
                      Point* read, void (Point::*store)(const Record&))
{
    QList<QDomElement> found;
    Status status = exactDescendants(element, tag, 1, message, false, &found);
    // No distinction is made between none and several: in both cases the part stays as the point
    // has it.
    if (status != Status_Ok)
        return Status_PartiallyRead;
    // A new record means that nothing of the earlier part is mixed in; what the codec does not set
    // keeps the value the record was constructed with.
    Record record;
    status = Codec(&record).readElement(found.first());
    if (status == Status_Ok || status == Status_PartiallyRead)
        (read->*store)(record);
    // Any status other than Status_Ok or Status_PartiallyRead comes from the codec and makes
    // readElement refuse the point.
    return status;
}

// Writes one element per wire with the two numbers as "first" and "second". The member pointer
// selects the voltage or current side, so both lists share one layout.
void writeTransducers(QDomElement& element, const QString& tag, const Point& point,
                      QPair<float, float> (Point::*transducer)(Wire) const)
{
    // A QDomDocument is a handle to shared data, so elements created through this copy belong to
    // the same document as the parent.
    QDomDocument document = element.ownerDocument();
    for (const Wire wire : kWires) {
        const QPair<float, float> pair = (point.*transducer)(wire);
        QDomElement child = document.createElement(tag);
        setTextAttribute(child, kTransducerFirst, floatToText(pair.first));
        setTextAttribute(child, kTransducerSecond, floatToText(pair.second));
        element.appendChild(child);
    }
}

using TransducerSetter = void (Point::*)(Wire, float, float);

// The transducers of a point element already parsed: one element per wire.
Status readTransducersOf(const QDomElement& element, const QString& tag, Point* read,
                         TransducerSetter setTransducer)
{
    const QList<QDomElement> found = descendantsNamed(element, tag);
    // All or nothing: with three elements for four wires it would be unknown which wire is
    // missing, so no pair is stored.
    if (found.size() != Point::kWireCount)
        return Status_PartiallyRead;
    // Past the count check every wire has its element, and the index is valid for both the list
    // and kWires.
    for (int i = 0; i < Point::kWireCount; ++i) {
        (read->*setTransducer)(kWires[size_t(i)],
                               textToFloat(textAttribute(found.at(i), kTransducerFirst)),
                               textToFloat(textAttribute(found.at(i), kTransducerSecond)));
    }
    return Status_Ok;
}

// Variant for callers that hold the point as text. It parses the text on each call and then shares
// the reading with readTransducersOf.
Status readTransducers(const QByteArray& text, const QString& tag, Point* read,
                       TransducerSetter setTransducer)
{
    QDomDocument document;
    // The document is a local of this function so that it outlives the element taken from it. A
    // null element means that no "MeasurementPoint" was obtained from the text.
    const QDomElement element = topElementNamed(text, kTag, document);
    if (element.isNull())
        return Status_ReadError;
    return readTransducersOf(element, tag, read, setTransducer);
}

// Whether a period element holds each of its own children in the expected number. The
// time-interval codec keeps the parts of the others, without a word; the point is then read in
// part.
bool hasAllTimeIntervalChildren(const QDomElement& interval)
{
    // An interval with both "DateTime" children but no "EndTimeBoundary" gives false: the interval
    // is still read, and the point is reported as partly read.
    return descendantsNamed(interval, kDateTimeTag).size() == kDateTimeCount
        && descendantsNamed(interval, kStartBoundaryTag).size() == 1
        && descendantsNamed(interval, kEndBoundaryTag).size() == 1;
}

} // namespace

// Only the pointer is kept, so the point must stay alive as long as the codec is used. Whether
// there is a record is checked at each write and read, not here.
Vtl15CsxR26msMeasurementPoint::Vtl15CsxR26msMeasurementPoint(Vtl15CmsR26MeasurementPoint* point,
                                                             QDomElement* parent)
    : Vtl15IsxR26Serializer(parent)
    , m_point(point)
{
}

Vtl15CsxR26msMeasurementPoint::~Vtl15CsxR26msMeasurementPoint() = default;

QString Vtl15CsxR26msMeasurementPoint::tagName() const
{
    return kTag;
}

void Vtl15CsxR26msMeasurementPoint::writeVoltageTransducers(QDomElement& element) const
{
    writeTransducers(element, kVoltageTransducerTag, *m_point, &Point::voltageTransducer);
}

void Vtl15CsxR26msMeasurementPoint::writeCurrentTransducers(QDomElement& element) const
{
    writeTransducers(element, kCurrentTransducerTag, *m_point, &Point::currentTransducer);
}

// Takes text and a separate target point; readElement does not use it, since it already has a
// parsed element.
Status Vtl15CsxR26msMeasurementPoint::readVoltageTransducers(const QByteArray& text,
                                                             Vtl15CmsR26MeasurementPoint* read)
{
    return readTransducers(text, kVoltageTransducerTag, read, &Point::setVoltageTransducer);
}

Status Vtl15CsxR26msMeasurementPoint::readCurrentTransducers(const QByteArray& text,
                                                             Vtl15CmsR26MeasurementPoint* read)
{
    return readTransducers(text, kCurrentTransducerTag, read, &Point::setCurrentTransducer);
}

// The order of children with the same tag is binding: clamps, transducers, intervals, limits,
// harmonics and harmonics groups are read back by position. The attributes set in between are
// looked up by name, so their place does not matter to the reader.
void Vtl15CsxR26msMeasurementPoint::writeElement(QDomElement& element)
{
    if (missingRecord(m_point))
        return;
    const Point& point = *m_point;
    setTextAttribute(element, kName, point.name());
    setTextAttribute(element, kNominalVoltage, floatToText(point.nominalVoltage()));
    setTextAttribute(element, kNominalFrequency, frequencyToText(point.nominalFrequency()));
    setTextAttribute(element, kMainsType, mainsToText(point.mainsType()));

    QDomDocument document = element.ownerDocument();
    for (const Wire wire : kWires) {
        QDomElement clamp = document.createElement(kClampTag);
        // An empty text stands for a clamp code without a name. It is replaced by "---" so that
        // the attribute still has a visible value.
        const std::string text = clampTypeToText(point.clamp(wire));
        setTextAttribute(clamp, kClampType,
                         text.empty() ? kUnknownClampText : QString::fromStdString(text));
        element.appendChild(clamp);
    }
    writeVoltageTransducers(element);
    writeCurrentTransducers(element);

    setTextAttribute(element, kScaleFactorVoltage,
                     floatToText(point.scaleFactor(Point::ScaleFactor_Voltage)));
    setTextAttribute(element, kScaleFactorCurrent,
                     floatToText(point.scaleFactor(Point::ScaleFactor_Current)));
    setTextAttribute(element, kAveragingTime, averagingToText(point.averagingTime()));
    setTextAttribute(element, kBorderAvgVoltageTime, averagingToText(point.borderAvgVoltageTime()));
    setTextAttribute(element, kBorderAvgCurrentTime, averagingToText(point.borderAvgCurrentTime()));
    setTextAttribute(element, kUvHysteresis, floatToText(point.uvHysteresis()));
    setTextAttribute(element, kEventsHysteresis, floatToText(point.eventsHysteresis()));
    setTextAttribute(element, kStartMode, startModeToText(point.startMode()));

    for (const RegistrationPeriod period : kPeriods) {
        // A local copy serves as the codec's record, because the point is const here while the
        // codec takes a pointer it may write through.
        Vtl15CmsTimeInterval interval = point.registrationPeriod(period);
        Vtl15CsxmsTimeInterval(&interval, &element).serialize();
    }

    setTextAttribute(element, kPassivePowerCalculationMode,
                     passivePowerMethodToText(point.passivePowerCalculationMode()));
    setTextAttribute(element, kVoltageInterphaseAgregation,
                     boolToText(point.voltageInterphaseAgregation()));
    setTextAttribute(element, kNpeAgregation, boolToText(point.npeAgregation()));
    // Stored as a number but written as a switch: only 1 counts as on. The reader gives back 1 or
    // 0, so any other number would return as 0.
    setTextAttribute(element, kThdCalculationRange40,
                     boolToText(point.thdCalculationRange40() == 1));
    setTextAttribute(element, kEn50160Enabled, boolToText(point.en50160Enabled()));

    // From here on each larger part is copied into a local, written by its own codec, and left
    // alone afterwards; the locals live until the codecs are done with them.
    Vtl15CmsR26En50160 en50160 = point.en50160();
    Vtl15CsxR26msEn50160(&en50160, &element).serialize();
    Vtl15CmsR26Voltage voltage = point.voltage();
    Vtl15CsxR26msVoltage(&voltage, &element).serialize();
    Vtl15CmsR26Current current = point.current();
    Vtl15CsxR26msCurrent(&current, &element).serialize();
    writeLimits(element, point, kLimitRowsBeforeHarmonics);
    // Voltage before current: both use the tag "Harmonics", and the reader takes the first as the
    // voltage harmonics.
    Vtl15CmsR26Harmonics voltageHarmonics = point.voltageHarmonics();
    Vtl15CsxR26msHarmonics(&voltageHarmonics, &element).serialize();
    Vtl15CmsR26Harmonics currentHarmonics = point.currentHarmonics();
    Vtl15CsxR26msHarmonics(&currentHarmonics, &element).serialize();
    for (const int group : kHarmonicsGroups) {
        Vtl15CmsR26Group harmonicsGroup = point.harmonicsGroup(group);
        Vtl15CsxR26msGroup_Averages(&harmonicsGroup, &element).serialize();
    }
    writeLimits(element, point, kLimitRowsAfterHarmonics);
}

Status Vtl15CsxR26msMeasurementPoint::readElement(const QDomElement& element)
{
    if (missingRecord(m_point))
        return Status_ArgumentInvalid;
    // A tag with a wrong count keeps the parts it carries and the rest is still read; the
    // caller learns that the point was read in part.
    Point read = *m_point;
    // Collects every shortfall that does not stop the read. It is only ever raised, so a later
    // complete part cannot hide an earlier gap.
    bool partial = false;
    read.setName(textAttribute(element, kName));
    read.setNominalVoltage(textToFloat(textAttribute(element, kNominalVoltage)));
    read.setNominalFrequency(Frequency(textToFrequency(textAttribute(element, kNominalFrequency))));
    read.setMainsType(Mains(textToMains(textAttribute(element, kMainsType))));

    // Clamps, transducers and harmonics groups in a wrong count keep their values, untold.
    QList<QDomElement> found = descendantsNamed(element, kClampTag);
    Status status = Status_Ok;
    // The clamps are taken only as a full set, since a shorter list could not be matched to the
    // wires.
    if (found.size() == Point::kWireCount) {
        for (int i = 0; i < Point::kWireCount; ++i) {
            const QString text = textAttribute(found.at(i), kClampType);
            read.setClamp(kWires[size_t(i)], Clamps(textToClampType(text.toStdString())));
        }
    } else {
        partial = true;
    }
    // Read from the parsed element itself: rendering it to text and parsing it again for each
    // transducer list was a good part of the time a file took to read.
    // A transducer list fails only on its count; each list is read on its own.
    if (readTransducersOf(element, kVoltageTransducerTag, &read, &Point::setVoltageTransducer)
        != Status_Ok)
        partial = true;
    // Runs even if the voltage list had a wrong count, so one damaged list does not cost the
    // other.
    if (readTransducersOf(element, kCurrentTransducerTag, &read, &Point::setCurrentTransducer)
        != Status_Ok)
        partial = true;

    read.setScaleFactor(Point::ScaleFactor_Voltage,
                        textToFloat(textAttribute(element, kScaleFactorVoltage)));
    read.setScaleFactor(Point::ScaleFactor_Current,
                        textToFloat(textAttribute(element, kScaleFactorCurrent)));
    read.setAveragingTime(Averaging(textToAveraging(textAttribute(element, kAveragingTime))));
    read.setBorderAvgVoltageTime(
        Averaging(textToAveraging(textAttribute(element, kBorderAvgVoltageTime))));
    read.setBorderAvgCurrentTime(
        Averaging(textToAveraging(textAttribute(element, kBorderAvgCurrentTime))));
    read.setUvHysteresis(textToFloat(textAttribute(element, kUvHysteresis)));
    read.setEventsHysteresis(textToFloat(textAttribute(element, kEventsHysteresis)));
    read.setStartMode(StartMode(textToStartMode(textAttribute(element, kStartMode))));

    status = exactDescendants(element, kTimeIntervalTag, Point::kRegistrationPeriodCount,
                              kPeriodsCountMessage, false, &found);
    if (status != Status_Ok) {
        partial = true;
        // An empty list makes the loop below do nothing, so the four periods keep what the bound
        // point holds.
        found.clear();
    }
    // One working interval for all four: a boundary an element lacks keeps the earlier one's.
    Vtl15CmsTimeInterval interval;
    for (int i = 0; i < found.size(); ++i) {
        if (!hasAllTimeIntervalChildren(found.at(i)))
            partial = true;
        status = Vtl15CsxmsTimeInterval(&interval, nullptr).readElement(found.at(i));
        // Unlike a missing boundary, a failing interval refuses the point, even if earlier
        // intervals were already set in the working copy.
        if (status != Status_Ok)
            return status;
        read.setRegistrationPeriod(kPeriods[size_t(i)], interval);
    }

    read.setPassivePowerCalculationMode(
        textToPassivePowerMethod(textAttribute(element, kPassivePowerCalculationMode)));
    read.setVoltageInterphaseAgregation(
        textToBool(textAttribute(element, kVoltageInterphaseAgregation)));
    read.setNpeAgregation(textToBool(textAttribute(element, kNpeAgregation)));
    // Brings the switch back to the number the point stores, the counterpart of the comparison
    // with 1 in writeElement.
    read.setThdCalculationRange40(textToBool(textAttribute(element, kThdCalculationRange40)) ? 1
                                                                                             : 0);
    // Has to be set before the test that follows, which asks the working point and not the
    // attribute.
    read.setEn50160Enabled(textToBool(textAttribute(element, kEn50160Enabled)));
    // An analyzer evaluating EN 50160 records 10-minute averages whatever else its settings say
    // (its own image and the settings converters give the same); the groups read below replace
    // the averaging selection this sets.
    if (read.en50160Enabled())
        read.applyEn50160Averaging();

    // A braced list is evaluated from left to right, so all three parts are read into the working
    // point before the loop looks at the first status.
    const Status parts[] = {
        readSinglePart<Vtl15CsxR26msEn50160, Vtl15CmsR26En50160>(
            element, kEn50160Tag, kEn50160CountMessage, &read, &Point::setEn50160),
        readSinglePart<Vtl15CsxR26msVoltage, Vtl15CmsR26Voltage>(
            element, kVoltageTag, kVoltageCountMessage, &read, &Point::setVoltage),
        readSinglePart<Vtl15CsxR26msCurrent, Vtl15CmsR26Current>(
            element, kCurrentTag, kCurrentCountMessage, &read, &Point::setCurrent)};
    // A partial part only raises the flag; the first status that is neither Ok nor partial is
    // returned, and the working copy is dropped.
    for (const Status part : parts) {
        if (part == Status_PartiallyRead)
            partial = true;
        else if (part != Status_Ok)
            return part;
    }
    // The flag is passed in and only raised there, so gaps noted above are kept. The returned
    // status tells failures alone.
    status = readLimits(element, &read, &partial);
    if (status != Status_Ok)
        return status;

    found = descendantsNamed(element, kHarmonicsTag);
    // With one element it could not be told whether it holds the voltage or the current harmonics,
    // so any count but two leaves both unchanged.
    if (found.size() == kHarmonicsCount) {
        // Each harmonics element keeps the parts it holds in a wrong count.
        Vtl15CmsR26Harmonics voltageHarmonics = read.voltageHarmonics();
        // The first element is the voltage side, as written. The codec fills a copy of the
        // harmonics in the working point, so what the element lacks can stay.
        status = Vtl15CsxR26msHarmonics(&voltageHarmonics).readElement(found.at(0));
        if (status != Status_Ok && status != Status_PartiallyRead)
            return status;
        partial = partial || status == Status_PartiallyRead;
        Vtl15CmsR26Harmonics currentHarmonics = read.currentHarmonics();
        status = Vtl15CsxR26msHarmonics(&currentHarmonics).readElement(found.at(1));
        if (status != Status_Ok && status != Status_PartiallyRead)
            return status;
        partial = partial || status == Status_PartiallyRead;
        // Stored only after both elements were read without a failure.
        read.setVoltageHarmonics(voltageHarmonics);
        read.setCurrentHarmonics(currentHarmonics);
    } else {
        qWarning("%s Wrong event groups count! : %d Line %d", kHarmonicsCountSignature,
                 int(found.size()), kHarmonicsCountLine);
        partial = true;
    }

    found = descendantsNamed(element, kGroupAveragesTag);
    if (found.size() != kHarmonicsGroupCount) {
        partial = true;
        // Emptying the list skips the loop, so with two groups instead of three none is replaced.
        found.clear();
    }
    for (int i = 0; i < found.size(); ++i) {
        // Starts from the group the point already holds, because a "Group_Averages" element
        // carries nothing but averages and the other fields must survive.
        Vtl15CmsR26Group group = read.harmonicsGroup(kHarmonicsGroups[size_t(i)]);
        status = Vtl15CsxR26msGroup_Averages(&group).readElement(found.at(i));
        if (status != Status_Ok && status != Status_PartiallyRead)
            return status;
        partial = partial || status == Status_PartiallyRead;
        read.setHarmonicsGroup(kHarmonicsGroups[size_t(i)], group);
    }

    *m_point = read;
    // Both answers here mean that the bound point was replaced, so a caller must not take
    // Status_PartiallyRead as a refusal. The other statuses return earlier, with the bound point
    // unchanged.
    return partial ? Status_PartiallyRead : Status_Ok;
}

} // namespace Vtl15
