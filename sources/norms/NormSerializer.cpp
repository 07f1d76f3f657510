#include "NormSerializer.h"

#include <QtCore/QDebug>
#include <QtCore/QLocale>
#include <QtCore/QSet>
#include <QtCore/QXmlStreamReader>
#include <QtCore/QXmlStreamWriter>

#include <cmath>

namespace Norms {
namespace {

const QString kRootElement = QStringLiteral("Norm50160");
const QString kParametersElement = QStringLiteral("Parameters");
const QString kParameterElement = QStringLiteral("Parameter");
const QString kTimeIntervalsElement = QStringLiteral("TimeIntervals");
const QString kTimeIntervalElement = QStringLiteral("TimeInterval");
const QString kEventsElement = QStringLiteral("Events");
const QString kThresholdElement = QStringLiteral("Threshold");
const QString kInterruptionClassElement = QStringLiteral("InterruptionClass");
const QString kTolerancesElement = QStringLiteral("Tolerances");
const QString kToleranceElement = QStringLiteral("Tolerance");
const QString kFrequencyIntervalElement = QStringLiteral("FrequencyInterval");
const QString kOddHarmonicsIntervalElement = QStringLiteral("OddHarmonicsInterval");
const QString kControlSignalElement = QStringLiteral("ControlSignal");
const QString kTangentElement = QStringLiteral("Tangent");
const QString kHarmonicElement = QStringLiteral("Harmonic");
const QString kCurrentHarmonicElement = QStringLiteral("CurrentHarmonic");
const QString kInterharmonicElement = QStringLiteral("Interharmonic");
const QString kOddHarmonicLimitElement = QStringLiteral("OddHarmonicLimit");
const QString kEvenHarmonicLimitElement = QStringLiteral("EvenHarmonicLimit");
const QString kPowerElement = QStringLiteral("Power");

const QString kVersionAttribute = QStringLiteral("version");
const QString kRevisionAttribute = QStringLiteral("revision");
const QString kNameAttribute = QStringLiteral("name");
const QString kTypeAttribute = QStringLiteral("type");
const QString kSignAttribute = QStringLiteral("sign");
const QString kValueAttribute = QStringLiteral("value");
const QString kDurationAttribute = QStringLiteral("duration");
const QString kIndexAttribute = QStringLiteral("index");
const QString kOrderAttribute = QStringLiteral("order");
const QString kTableAttribute = QStringLiteral("table");
const QString kInterruptionThresholdAttribute = QStringLiteral("interruptionThreshold");
const QString kHysteresisAttribute = QStringLiteral("hysteresis");
const QString kHarmonicMaxNumberAttribute = QStringLiteral("harmonicMaxNumber");
const QString kTanPhiAttribute = QStringLiteral("tanPhi");
const QString kPowerFactorAttribute = QStringLiteral("powerFactor");
const QString kFifteenMinutesPowerAttribute = QStringLiteral("fifteenMinutesPowerRegistration");
const QString kFifteenMinutesTanPhiAttribute = QStringLiteral("fifteenMinutesTanPhiRegistration");

constexpr int kLowestHarmonicOrder = 2;

QString number(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString boolean(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

void writeValue(QXmlStreamWriter& writer, const QString& element, const QString& keyAttribute,
                int key, double value)
{
    writer.writeEmptyElement(element);
    writer.writeAttribute(keyAttribute, QString::number(key));
    writer.writeAttribute(kValueAttribute, number(value));
}

} // namespace

// One strict pass over a definition; the first failure is kept and ends the pass.
class NormSerializer::Parser
{
public:
    explicit Parser(const QByteArray& xml)
        : m_reader(xml)
    {
    }

    Vtl15::Status parse(NormData& data);

private:
    bool fail(Vtl15::Status status, const QString& detail)
    {
        if (m_status == Vtl15::Status_Ok) {
            m_status = status;
            m_detail = detail;
            m_line = m_reader.lineNumber();
        }
        return false;
    }

    bool missing(const QString& what) { return fail(Vtl15::Status_NotFound, what); }
    bool invalid(const QString& what) { return fail(Vtl15::Status_ArgumentInvalid, what); }

    bool readerFailed()
    {
        if (!m_reader.hasError())
            return false;
        return fail(Vtl15::Status_ReadError, m_reader.errorString());
    }

    bool intAttribute(const QString& name, int& value)
    {
        const QXmlStreamAttributes attributes = m_reader.attributes();
        if (!attributes.hasAttribute(name))
            return missing(m_reader.name().toString() + QLatin1Char('@') + name);
        bool ok = false;
        value = attributes.value(name).toInt(&ok);
        return ok || invalid(m_reader.name().toString() + QLatin1Char('@') + name);
    }

    bool doubleAttribute(const QString& name, double& value)
    {
        const QXmlStreamAttributes attributes = m_reader.attributes();
        if (!attributes.hasAttribute(name))
            return missing(m_reader.name().toString() + QLatin1Char('@') + name);
        bool ok = false;
        value = attributes.value(name).toDouble(&ok);
        return (ok && std::isfinite(value))
            || invalid(m_reader.name().toString() + QLatin1Char('@') + name);
    }

    bool boolAttribute(const QString& name, bool& value)
    {
        const QXmlStreamAttributes attributes = m_reader.attributes();
        if (!attributes.hasAttribute(name))
            return missing(m_reader.name().toString() + QLatin1Char('@') + name);
        const QStringRef text = attributes.value(name);
        if (text == QLatin1String("true") || text == QLatin1String("1"))
            value = true;
        else if (text == QLatin1String("false") || text == QLatin1String("0"))
            value = false;
        else
            return invalid(m_reader.name().toString() + QLatin1Char('@') + name);
        return true;
    }

    // Reads "key" and "value" of a keyed entry, refusing a key seen before in the same table.
    bool keyedValue(const QString& keyName, const QString& valueName, QSet<int>& seen, int& key,
                    double& value)
    {
        if (!intAttribute(keyName, key) || !doubleAttribute(valueName, value))
            return false;
        if (seen.contains(key))
            return invalid(QStringLiteral("repeated ") + m_reader.name().toString());
        seen.insert(key);
        return true;
    }

    // Walks the children of the current element, handing known ones to handle and skipping the
    // rest (later format additions).
    template <typename Handler>
    bool children(Handler handle)
    {
        while (m_reader.readNextStartElement()) {
            if (!handle())
                return false;
        }
        return !readerFailed();
    }

    bool parseParameters(NormParametersAvailabilityData& availability);
    bool parseTimeIntervals(NormTimeIntervalData& intervals);
    bool parseEvents(NormEventsData& events);
    bool parseTolerances(NormTolerancesData& tolerances);
    bool parsePower(NormData& data);

    QXmlStreamReader m_reader;
    Vtl15::Status m_status = Vtl15::Status_Ok;
    QString m_detail;
    qint64 m_line = 0;
};

bool NormSerializer::Parser::parseParameters(NormParametersAvailabilityData& availability)
{
    return children([&]() {
        if (m_reader.name() != kParameterElement) {
            m_reader.skipCurrentElement();
            return true;
        }
        const QXmlStreamAttributes attributes = m_reader.attributes();
        if (!attributes.hasAttribute(kNameAttribute))
            return missing(kParameterElement + QLatin1Char('@') + kNameAttribute);
        NormParameters::Type type = NormParameters::FrequencyWeek;
        if (!NormParameters::fromName(attributes.value(kNameAttribute).toString(), type))
            return invalid(QStringLiteral("unknown parameter"));
        if (!availability.setAvailable(type, true))
            return invalid(QStringLiteral("repeated Parameter"));
        m_reader.skipCurrentElement();
        return true;
    });
}

bool NormSerializer::Parser::parseTimeIntervals(NormTimeIntervalData& intervals)
{
    QSet<int> seen;
    return children([&]() {
        if (m_reader.name() != kTimeIntervalElement) {
            m_reader.skipCurrentElement();
            return true;
        }
        int type = 0;
        double value = 0;
        if (!keyedValue(kTypeAttribute, kValueAttribute, seen, type, value))
            return false;
        if (!NormTimeIntervalData::hasRange(type) || !intervals.setTimeInterval(type, value))
            return invalid(kTimeIntervalElement);
        m_reader.skipCurrentElement();
        return true;
    });
}

bool NormSerializer::Parser::parseEvents(NormEventsData& events)
{
    double interruptionThreshold = 0;
    double hysteresis = 0;
    if (!doubleAttribute(kInterruptionThresholdAttribute, interruptionThreshold)
        || !doubleAttribute(kHysteresisAttribute, hysteresis))
        return false;
    if (!NormEventsData::interruptionThresholdRange().contains(interruptionThreshold))
        return invalid(kEventsElement + QLatin1Char('@') + kInterruptionThresholdAttribute);

    QSet<int> seenThresholds;
    QSet<int> seenClasses;
    const bool read = children([&]() {
        int type = 0;
        double value = 0;
        if (m_reader.name() == kThresholdElement) {
            if (!keyedValue(kTypeAttribute, kValueAttribute, seenThresholds, type, value))
                return false;
            if (!NormEventsData::eventTypes().contains(type))
                return invalid(kThresholdElement);
            events.m_thresholds.insert(type, value);
        } else if (m_reader.name() == kInterruptionClassElement) {
            if (!keyedValue(kTypeAttribute, kDurationAttribute, seenClasses, type, value))
                return false;
            if (!NormEventsData::interruptionTypes().contains(type))
                return invalid(kInterruptionClassElement);
            events.m_interruptionTypeDurations.insert(type, value);
        }
        m_reader.skipCurrentElement();
        return true;
    });
    if (!read)
        return false;

    // The ranges depend on one another, so they are checked once every value is in.
    for (const int type : NormEventsData::eventTypes()) {
        if (!events.m_thresholds.contains(type))
            return missing(kThresholdElement + QLatin1Char(' ') + QString::number(type));
        if (!events.thresholdRange(type).contains(events.m_thresholds.value(type)))
            return invalid(kThresholdElement + QLatin1Char(' ') + QString::number(type));
    }
    for (const int type : NormEventsData::interruptionTypes()) {
        if (!events.m_interruptionTypeDurations.contains(type))
            return missing(kInterruptionClassElement + QLatin1Char(' ') + QString::number(type));
        if (!events.interruptionTypeDurationRange(type).contains(
                events.m_interruptionTypeDurations.value(type)))
            return invalid(kInterruptionClassElement + QLatin1Char(' ') + QString::number(type));
    }
    if (!events.hysteresisRange().contains(hysteresis))
        return invalid(kEventsElement + QLatin1Char('@') + kHysteresisAttribute);
    events.m_hysteresis = hysteresis;
    events.m_interruptionThreshold = interruptionThreshold;
    return true;
}

bool NormSerializer::Parser::parseTolerances(NormTolerancesData& tolerances)
{
    int maxNumber = 0;
    if (!intAttribute(kHarmonicMaxNumberAttribute, maxNumber))
        return false;
    tolerances.m_harmonicMaxNumber = -1;
    if (!tolerances.setHarmonicMaxNumber(maxNumber))
        return invalid(kTolerancesElement + QLatin1Char('@') + kHarmonicMaxNumberAttribute);

    // One row per child element: its key attribute, the attribute that picks one of several
    // tables (sign or table number; none when empty) and how the value is stored. A row refuses
    // a key it has seen before in the same table.
    struct Row
    {
        const QString& element;
        const QString& keyAttribute;
        const QString* tableAttribute;
        bool (*store)(NormTolerancesData& tolerances, int table, int key, double value);
    };
    static const Row rows[] = {
        {kToleranceElement, kTypeAttribute, &kSignAttribute,
         [](NormTolerancesData& t, int sign, int key, double value) {
             return NormTolerancesData::hasRange(key, sign) && t.setTolerance(key, sign, value);
         }},
        {kFrequencyIntervalElement, kTypeAttribute, nullptr,
         [](NormTolerancesData& t, int, int key, double value) {
             if (!NormTolerancesData::frequencyIntervalTypes().contains(key))
                 return false;
             t.m_frequencyIntervals.insert(key, value);
             return true;
         }},
        {kOddHarmonicsIntervalElement, kTypeAttribute, nullptr,
         [](NormTolerancesData& t, int, int key, double value) {
             if (!NormTolerancesData::oddHarmonicsIntervalTypes().contains(key))
                 return false;
             t.m_oddHarmonicsIntervals.insert(key, value);
             return true;
         }},
        {kControlSignalElement, kIndexAttribute, nullptr,
         [](NormTolerancesData& t, int, int key, double value) {
             return t.setControlSignalLimit(key, value);
         }},
        {kTangentElement, kIndexAttribute, nullptr,
         [](NormTolerancesData& t, int, int key, double value) {
             return t.setTangentLimit(key, value);
         }},
        {kHarmonicElement, kOrderAttribute, &kTableAttribute,
         [](NormTolerancesData& t, int table, int key, double value) {
             return t.setHarmonicLimit(key, table, value);
         }},
        {kCurrentHarmonicElement, kOrderAttribute, &kTableAttribute,
         [](NormTolerancesData& t, int table, int key, double value) {
             return t.setCurrentHarmonicLimit(key, table, value);
         }},
        {kInterharmonicElement, kOrderAttribute, nullptr,
         [](NormTolerancesData& t, int, int key, double value) {
             return t.setInterharmonicLimit(key, value);
         }},
        {kOddHarmonicLimitElement, kIndexAttribute, nullptr,
         [](NormTolerancesData& t, int, int key, double value) {
             return t.setOddHarmonicLimit(key, value);
         }},
        {kEvenHarmonicLimitElement, kIndexAttribute, nullptr,
         [](NormTolerancesData& t, int, int key, double value) {
             return t.setEvenHarmonicLimit(key, value);
         }},
    };

    QMap<QPair<const Row*, int>, QSet<int>> seen;
    const bool read = children([&]() {
        const QStringRef element = m_reader.name();
        for (const Row& row : rows) {
            if (element != row.element)
                continue;
            int table = 0;
            if (row.tableAttribute && !intAttribute(*row.tableAttribute, table))
                return false;
            int key = 0;
            double value = 0;
            if (!keyedValue(row.keyAttribute, kValueAttribute, seen[qMakePair(&row, table)], key,
                            value))
                return false;
            if (!row.store(tolerances, table, key, value))
                return invalid(row.element);
            break;
        }
        m_reader.skipCurrentElement();
        return true;
    });
    if (!read)
        return false;

    // Boundary tables must ascend; each entry is checked against its neighbours.
    for (auto it = tolerances.m_frequencyIntervals.constBegin();
         it != tolerances.m_frequencyIntervals.constEnd(); ++it) {
        if (!tolerances.frequencyIntervalRange(it.key()).contains(it.value()))
            return invalid(kFrequencyIntervalElement + QLatin1Char(' ')
                           + QString::number(it.key()));
    }
    for (auto it = tolerances.m_oddHarmonicsIntervals.constBegin();
         it != tolerances.m_oddHarmonicsIntervals.constEnd(); ++it) {
        if (!tolerances.oddHarmonicsIntervalRange(it.key()).contains(it.value()))
            return invalid(kOddHarmonicsIntervalElement + QLatin1Char(' ')
                           + QString::number(it.key()));
    }
    // Every order the norm evaluates needs a partial limit.
    const QMap<int, double> partial =
        tolerances.m_harmonics.value(NormParameters::HarmonicsPartial);
    for (int order = kLowestHarmonicOrder; order <= tolerances.maxHarmonicOrder(); ++order) {
        if (!partial.contains(order))
            return missing(kHarmonicElement + QLatin1Char(' ') + QString::number(order));
    }
    return true;
}

bool NormSerializer::Parser::parsePower(NormData& data)
{
    double tanPhi = 0;
    double powerFactor = 0;
    bool power = false;
    bool tangent = false;
    if (!doubleAttribute(kTanPhiAttribute, tanPhi)
        || !doubleAttribute(kPowerFactorAttribute, powerFactor)
        || !boolAttribute(kFifteenMinutesPowerAttribute, power)
        || !boolAttribute(kFifteenMinutesTanPhiAttribute, tangent))
        return false;
    if (!NormData::tanPhiRange().contains(tanPhi))
        return invalid(kPowerElement + QLatin1Char('@') + kTanPhiAttribute);
    if (!NormData::powerFactorRange().contains(powerFactor))
        return invalid(kPowerElement + QLatin1Char('@') + kPowerFactorAttribute);
    data.m_tanPhi = tanPhi;
    data.m_powerFactor = powerFactor;
    data.m_fifteenMinutesPowerRegistration = power;
    data.m_fifteenMinutesTanPhiRegistration = tangent;
    m_reader.skipCurrentElement();
    return !readerFailed();
}

Vtl15::Status NormSerializer::Parser::parse(NormData& data)
{
    // Find the root element; a document type declaration could expand entities, so it is refused.
    while (!m_reader.atEnd()) {
        const QXmlStreamReader::TokenType token = m_reader.readNext();
        if (token == QXmlStreamReader::DTD) {
            fail(Vtl15::Status_ReadError, QStringLiteral("document type declaration"));
            break;
        }
        if (token == QXmlStreamReader::StartElement)
            break;
    }
    if (m_status == Vtl15::Status_Ok && !readerFailed() && !m_reader.isStartElement())
        missing(kRootElement);
    if (m_status == Vtl15::Status_Ok && m_reader.name() != kRootElement)
        missing(kRootElement);

    int version = 0;
    int revision = 0;
    if (m_status == Vtl15::Status_Ok && intAttribute(kVersionAttribute, version)
        && intAttribute(kRevisionAttribute, revision)) {
        if (version < 1)
            invalid(kRootElement + QLatin1Char('@') + kVersionAttribute);
        else if (version > kFormatVersion)
            fail(Vtl15::Status_NotSupported,
                 QStringLiteral("format version ") + QString::number(version));
        else if (revision < 0)
            invalid(kRootElement + QLatin1Char('@') + kRevisionAttribute);
        else
            data.m_revision = revision;
    }

    QSet<QString> sections;
    if (m_status == Vtl15::Status_Ok) {
        children([&]() {
            const QString element = m_reader.name().toString();
            const bool known = element == kParametersElement || element == kTimeIntervalsElement
                || element == kEventsElement || element == kTolerancesElement
                || element == kPowerElement;
            if (!known) {
                m_reader.skipCurrentElement();
                return true;
            }
            if (sections.contains(element))
                return invalid(QStringLiteral("repeated ") + element);
            sections.insert(element);
            if (element == kParametersElement)
                return parseParameters(data.m_availability);
            if (element == kTimeIntervalsElement)
                return parseTimeIntervals(data.m_timeIntervals);
            if (element == kEventsElement)
                return parseEvents(data.m_events);
            if (element == kTolerancesElement)
                return parseTolerances(data.m_tolerances);
            return parsePower(data);
        });
    }
    for (const QString& section : {kParametersElement, kTimeIntervalsElement, kEventsElement,
                                   kTolerancesElement, kPowerElement}) {
        if (m_status == Vtl15::Status_Ok && !sections.contains(section))
            missing(section);
    }
    // Nothing but comments and white space may follow the root element.
    while (m_status == Vtl15::Status_Ok && !m_reader.atEnd()) {
        m_reader.readNext();
        readerFailed();
    }

    if (m_status != Vtl15::Status_Ok)
        qWarning() << "couldn't read norm definition:" << m_detail << "line:" << m_line
                   << "status:" << Vtl15::statusToString(m_status);
    return m_status;
}

NormSerializer::NormSerializer(NormData& data)
    : m_source(&data)
    , m_target(&data)
{
}

NormSerializer::NormSerializer(const NormData& data)
    : m_source(&data)
{
}

QByteArray NormSerializer::write() const
{
    const NormData& data = *m_source;
    QByteArray bytes;
    QXmlStreamWriter writer(&bytes);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(2);
    writer.writeStartDocument();
    writer.writeStartElement(kRootElement);
    writer.writeAttribute(kVersionAttribute, QString::number(kFormatVersion));
    writer.writeAttribute(kRevisionAttribute, QString::number(data.m_revision));

    writer.writeStartElement(kParametersElement);
    for (const NormParameters::Type type : data.m_availability.availableTypes()) {
        writer.writeEmptyElement(kParameterElement);
        writer.writeAttribute(kNameAttribute, NormParameters::name(type));
    }
    writer.writeEndElement();

    writer.writeStartElement(kTimeIntervalsElement);
    for (const int type : data.m_timeIntervals.types())
        writeValue(writer, kTimeIntervalElement, kTypeAttribute, type,
                   data.m_timeIntervals.timeInterval(type));
    writer.writeEndElement();

    const NormEventsData& events = data.m_events;
    writer.writeStartElement(kEventsElement);
    writer.writeAttribute(kInterruptionThresholdAttribute, number(events.m_interruptionThreshold));
    writer.writeAttribute(kHysteresisAttribute, number(events.m_hysteresis));
    for (auto it = events.m_thresholds.constBegin(); it != events.m_thresholds.constEnd(); ++it)
        writeValue(writer, kThresholdElement, kTypeAttribute, it.key(), it.value());
    for (auto it = events.m_interruptionTypeDurations.constBegin();
         it != events.m_interruptionTypeDurations.constEnd(); ++it) {
        writer.writeEmptyElement(kInterruptionClassElement);
        writer.writeAttribute(kTypeAttribute, QString::number(it.key()));
        writer.writeAttribute(kDurationAttribute, number(it.value()));
    }
    writer.writeEndElement();

    const NormTolerancesData& tolerances = data.m_tolerances;
    writer.writeStartElement(kTolerancesElement);
    writer.writeAttribute(kHarmonicMaxNumberAttribute,
                          QString::number(tolerances.m_harmonicMaxNumber));
    for (const int sign :
         {int(NormTolerancesData::Sign_Plus), int(NormTolerancesData::Sign_Minus)}) {
        const QMap<int, double>& map =
            sign == NormTolerancesData::Sign_Plus ? tolerances.m_plus : tolerances.m_minus;
        for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
            writer.writeEmptyElement(kToleranceElement);
            writer.writeAttribute(kTypeAttribute, QString::number(it.key()));
            writer.writeAttribute(kSignAttribute, QString::number(sign));
            writer.writeAttribute(kValueAttribute, number(it.value()));
        }
    }
    const auto writeMap = [&writer](const QString& element, const QString& keyAttribute,
                                    const QMap<int, double>& map) {
        for (auto it = map.constBegin(); it != map.constEnd(); ++it)
            writeValue(writer, element, keyAttribute, it.key(), it.value());
    };
    writeMap(kFrequencyIntervalElement, kTypeAttribute, tolerances.m_frequencyIntervals);
    writeMap(kOddHarmonicsIntervalElement, kTypeAttribute, tolerances.m_oddHarmonicsIntervals);
    writeMap(kControlSignalElement, kIndexAttribute, tolerances.m_controlSignals);
    writeMap(kTangentElement, kIndexAttribute, tolerances.m_tangents);
    const auto writeTables = [&writer](const QString& element,
                                       const QMap<int, QMap<int, double>>& tables) {
        for (auto table = tables.constBegin(); table != tables.constEnd(); ++table) {
            for (auto it = table.value().constBegin(); it != table.value().constEnd(); ++it) {
                writer.writeEmptyElement(element);
                writer.writeAttribute(kTableAttribute, QString::number(table.key()));
                writer.writeAttribute(kOrderAttribute, QString::number(it.key()));
                writer.writeAttribute(kValueAttribute, number(it.value()));
            }
        }
    };
    writeTables(kHarmonicElement, tolerances.m_harmonics);
    writeTables(kCurrentHarmonicElement, tolerances.m_currentHarmonics);
    writeMap(kInterharmonicElement, kOrderAttribute, tolerances.m_interharmonics);
    writeMap(kOddHarmonicLimitElement, kIndexAttribute, tolerances.m_oddHarmonicLimits);
    writeMap(kEvenHarmonicLimitElement, kIndexAttribute, tolerances.m_evenHarmonicLimits);
    writer.writeEndElement();

    writer.writeEmptyElement(kPowerElement);
    writer.writeAttribute(kTanPhiAttribute, number(data.m_tanPhi));
    writer.writeAttribute(kPowerFactorAttribute, number(data.m_powerFactor));
    writer.writeAttribute(kFifteenMinutesPowerAttribute,
                          boolean(data.m_fifteenMinutesPowerRegistration));
    writer.writeAttribute(kFifteenMinutesTanPhiAttribute,
                          boolean(data.m_fifteenMinutesTanPhiRegistration));

    writer.writeEndElement();
    writer.writeEndDocument();
    return bytes;
}

Vtl15::Status NormSerializer::read(const QByteArray& xml)
{
    if (!m_target) {
        qWarning() << "norm serializer over read-only data. status:"
                   << Vtl15::statusToString(Vtl15::Status_OperationInvalid);
        return Vtl15::Status_OperationInvalid;
    }
    if (xml.size() > kMaxDefinitionSizeBytes) {
        qWarning() << "norm definition too large; size:" << xml.size()
                   << "status:" << Vtl15::statusToString(Vtl15::Status_SizeInvalid);
        return Vtl15::Status_SizeInvalid;
    }
    NormData parsed = NormData::empty();
    const Vtl15::Status status = Parser(xml).parse(parsed);
    if (status == Vtl15::Status_Ok)
        *m_target = parsed;
    return status;
}

} // namespace Norms
