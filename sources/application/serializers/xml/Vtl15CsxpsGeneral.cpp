/*
 * Converts the general settings of a measurement point to attributes plus three child elements,
 * and back. Reading first settles the analyzer model, then locates the children, then fills a copy
 * of the settings from the attributes, and lets the child codecs work on the parts of that copy.
 * The copy replaces the real settings in one assignment at the end, so an early return changes
 * nothing. The clamps type has to be known before the minimum current is handled, in both
 * directions.
 */
#include "Vtl15CsxpsGeneral.h"

#include "Vtl15CsxpsCurrentTransducer.h"
#include "Vtl15CsxpsMinimumCurrent.h"
#include "Vtl15CsxpsVoltageTransducer.h"
#include "Vtl15IsxpsAnalyzerModels.h"
#include "Vtl15ValueTexts.h"
#include "Vtl15XmlElements.h"

#include "Vtl15CpsGeneral.h"

#include <QtCore/QDebug>

namespace Vtl15 {
namespace {

// Selects which averaging time goes into "averaging"; the setter used on reading takes no kind.
constexpr int kMainAveragingKind = 0;

// Each attribute name serves both writing and reading, so a changed name still round-trips but no
// longer finds the attribute in files written before.
const QString kAnalyzer = QStringLiteral("analyzer");
const QString kMains = QStringLiteral("mains");
const QString kFrequency = QStringLiteral("frequency");
const QString kNominalVoltage = QStringLiteral("nominalVoltage");
const QString kClamps = QStringLiteral("clamps");
const QString kAveraging = QStringLiteral("averaging");
const QString kAdditionalAveraging = QStringLiteral("additionalAveraging");
const QString kEn50160 = QStringLiteral("en50160");
const QString kNormName = QStringLiteral("normName");
const QString kNpeVoltage = QStringLiteral("npeVoltage");
const QString kNCurrent = QStringLiteral("nCurrent");
const QString kNCurrentCalculation = QStringLiteral("nCurrentCalculation");
const QString kPassivePowerMethod = QStringLiteral("passivePowerMethod");
const QString kAveragingU = QStringLiteral("averagingU");
const QString kAveragingI = QStringLiteral("averagingI");
const QString kControlSignalUR1 = QStringLiteral("ControlSignalUR1");
const QString kControlSignalUR2 = QStringLiteral("ControlSignalUR2");

// Used only to look the children up; the child codecs write their own tags. The two must agree:
// "CurrentTransducer", for one, is spelled again in its codec's header, and changing one of them
// alone would make reading miss the child.
const QString kVoltageTransducer = QStringLiteral("VoltageTransducer");
const QString kCurrentTransducer = QStringLiteral("CurrentTransducer");
const QString kMinimumCurrent = QStringLiteral("MinimumCurrent");

} // namespace

// The settings pointer is used without a null check by both directions, while a null models
// pointer is handled in each.
Vtl15CsxpsGeneral::Vtl15CsxpsGeneral(Vtl15CpsGeneral* general,
                                     const Vtl15IsxpsAnalyzerModels* models, QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
    , m_general(general)
    , m_models(models)
{
}

QString Vtl15CsxpsGeneral::tagName() const
{
    return QStringLiteral("General");
}

// Attributes are written whatever their values, each through a text converter whose counterpart
// readElement calls. A new attribute therefore needs a line in both methods.
void Vtl15CsxpsGeneral::writeElement(QDomElement& element)
{
    // Without models or without an analyzer the name stays empty, and readElement refuses a
    // section with an empty name. For a section to be read back, modelByName has to find the name
    // that moduleName gives here.
    const QString analyzer = m_models != nullptr && m_general->analyzer() != nullptr
        ? m_models->moduleName(m_general->analyzer())
        : QString();
    setTextAttribute(element, kAnalyzer, analyzer);
    setTextAttribute(element, kMains, mainsToText(m_general->mainsType()));
    setTextAttribute(element, kFrequency, frequencyToText(m_general->nominalFrequencyCode()));
    setTextAttribute(element, kNominalVoltage,
                     nominalVoltageToText(m_general->nominalVoltageCode()));
    setTextAttribute(element, kClamps,
                     QString::fromStdString(clampTypeToText(m_general->clampsType())));
    setTextAttribute(element, kAveraging,
                     averagingToText(m_general->averagingTime(kMainAveragingKind)));
    setTextAttribute(element, kAdditionalAveraging,
                     averagingToText(m_general->additionalAveragingTime()));
    setTextAttribute(element, kEn50160, boolToText(m_general->isEn50160()));
    setTextAttribute(element, kNormName, m_general->normName());
    setTextAttribute(element, kNpeVoltage, boolToText(m_general->isNpeVoltageEnabled()));
    setTextAttribute(element, kNCurrent, boolToText(m_general->isNCurrentEnabled()));
    setTextAttribute(element, kNCurrentCalculation,
                     boolToText(m_general->isNCurrentCalculationEnabled()));
    setTextAttribute(element, kPassivePowerMethod,
                     passivePowerMethodToText(m_general->passivePowerMethod()));
    setTextAttribute(element, kAveragingU, averagingToText(m_general->voltageAveragingTime()));
    setTextAttribute(element, kAveragingI, averagingToText(m_general->currentAveragingTime()));
    setTextAttribute(element, kControlSignalUR1,
                     boolToText(m_general->isControlSignalUR1Enabled()));
    setTextAttribute(element, kControlSignalUR2,
                     boolToText(m_general->isControlSignalUR2Enabled()));

    // The child codecs work on the section's own parts and attach their elements below this one.
    Vtl15CsxpsVoltageTransducer(&m_general->voltageTransducer(), &element).serialize();
    Vtl15CsxpsCurrentTransducer(&m_general->currentTransducer(), &element).serialize();
    Vtl15CsxpsMinimumCurrent minimumCurrent(&m_general->minimumCurrent(), &element);
    // Has to come before serialize(), since the codec gets the clamps type from nowhere else here.
    minimumCurrent.setClampsType(m_general->clampsType());
    minimumCurrent.serialize();
}

Status Vtl15CsxpsGeneral::readElement(const QDomElement& element)
{
    // Every later step of this point asks the model for its capabilities, so a point without an
    // installed model is not read at all.
    const QString analyzerName = textAttribute(element, kAnalyzer);
    // An empty name is not looked up at all; it ends like an unknown one, with a null analyzer.
    const Vtl15IpsAnalyzerCapabilities* analyzer = m_models != nullptr && !analyzerName.isEmpty()
        ? m_models->modelByName(analyzerName)
        : nullptr;
    if (analyzer == nullptr) {
        qWarning() << "analyzer model not installed:" << analyzerName
                   << "status:" << statusToString(Status_NotFound);
        return Status_NotFound;
    }

    // Stay null for a child that is missing or repeated, and the null check further down then
    // skips its codec.
    QDomElement voltageElement;
    QDomElement currentElement;
    QDomElement minimumElement;
    // The children are located before the copy is made; combinedRead carries what each lookup
    // reports on to the final status.
    Status status =
        partDescendant(element, kVoltageTransducer,
                       "invalid nodes count in voltage transducer section", &voltageElement);
    status = combinedRead(status,
                          partDescendant(element, kCurrentTransducer,
                                         "invalid nodes count in current transducer section",
                                         &currentElement));
    status = combinedRead(status,
                          partDescendant(element, kMinimumCurrent,
                                         "invalid nodes count in minimum current section",
                                         &minimumElement));

    // Read into a copy of the section (a child of no object), so that a child refusing a number
    // leaves the section as it was.
    // Each setter sees the values set before it: the model first, then the mains, the
    // frequency, the voltage and the clamps.
    Vtl15CpsGeneral read(*m_general);
    read.setParent(nullptr);
    read.setAnalyzer(analyzer);
    const quint8 mains = textToMains(textAttribute(element, kMains));
    read.setMainsType(mains);
    read.setNominalFrequency(textToFrequency(textAttribute(element, kFrequency)));
    read.setNominalVoltage(textToNominalVoltage(textAttribute(element, kNominalVoltage)));
    read.setClampsType(textToClampType(textAttribute(element, kClamps).toStdString()));
    // No setter here depends on whether its attribute is present. Unlike a missing child, a
    // missing attribute does not keep the old value.
    read.setAveragingTime(textToAveraging(textAttribute(element, kAveraging)));
    read.setAdditionalAveragingTime(textToAveraging(textAttribute(element, kAdditionalAveraging)));
    read.setEn50160(textToBool(textAttribute(element, kEn50160)));
    read.setNormName(textAttribute(element, kNormName));
    read.setNpeVoltageEnabled(textToBool(textAttribute(element, kNpeVoltage)));
    read.setNCurrentEnabled(textToBool(textAttribute(element, kNCurrent)));
    read.setNCurrentCalculationEnabled(textToBool(textAttribute(element, kNCurrentCalculation)));
    read.setPassivePowerMethod(
        textToPassivePowerMethod(textAttribute(element, kPassivePowerMethod)));
    read.setVoltageAveragingTime(textToAveraging(textAttribute(element, kAveragingU)));
    read.setCurrentAveragingTime(textToAveraging(textAttribute(element, kAveragingI)));
    read.setControlSignalUR1Enabled(textToBool(textAttribute(element, kControlSignalUR1)));
    read.setControlSignalUR2Enabled(textToBool(textAttribute(element, kControlSignalUR2)));
    // The frequency and clamps set above fit the mains to what they were before the file's own
    // values came (an Aron connection with the clamps of a new document, say); fitted again to
    // the whole element, the file's mains stays what the file says where its clamps allow it.
    read.applyMainsType(mains);

    // A child missing or repeated keeps its values.
    if (!voltageElement.isNull()) {
        // Writes into the copy's transducer, not the real one. The parent is null because the
        // codec only reads.
        Vtl15CsxpsVoltageTransducer voltage(&read.voltageTransducer(), nullptr);
        status = combinedRead(status, voltage.readElement(voltageElement));
    }
    // Once a child has refused, the remaining ones are skipped: if the voltage transducer refuses,
    // neither the current transducer nor the minimum current is read, and the copy is dropped.
    if (!currentElement.isNull() && isTakenOver(status)) {
        Vtl15CsxpsCurrentTransducer current(&read.currentTransducer(), nullptr);
        status = combinedRead(status, current.readElement(currentElement));
    }
    if (!minimumElement.isNull() && isTakenOver(status)) {
        Vtl15CsxpsMinimumCurrent minimumCurrent(&read.minimumCurrent(), nullptr);
        // Taken from the copy, which already holds the file's clamps; the real section still has
        // the earlier ones at this point.
        minimumCurrent.setClampsType(read.clampsType());
        status = combinedRead(status, minimumCurrent.readElement(minimumElement));
    }
    // A partial read passes this check and is stored, with the status telling the caller that
    // something was left as it was.
    if (!isTakenOver(status))
        return status;
    // The assignment is silent; the section reports its new values once, as an edit would.
    *m_general = read;
    // When a whole measurement point is being read, this section belongs to a copy of the point,
    // so a later section that refuses still discards what was stored here.
    m_general->slotDataChanged();
    return status;
}

} // namespace Vtl15
