/*
 * Connects list widgets to the settings of a document's current measurement point. populate turns
 * the codes of the point's choice section into texts for the adapter, load selects the stored code
 * and store writes the selected one back, so the document receives codes, not texts. The store
 * methods for averaging time and clamps work as a pair: whichever of the two changes comes second
 * switches on the instantaneous current values.
 */
#include "ListSettingsControllers.h"

#include "AveragingFormater.h"
#include "CommonRepresentationsClamps.h"
#include "Vtl15CegMainNamer.h"
#include "Vtl15CmgModelCapabilities.h"
#include "Vtl15Cps.h"
#include "Vtl15ImgAnalyzerFeatures.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QLocale>
#include <QtCore/QPair>
#include <QtWidgets/QWidget>

#include <algorithm>

namespace Vtl {

namespace {

// Setting codes as the document holds them, not quantities: averaging code 1 is the half period
// and code 7 is ten seconds.
constexpr quint8 kDcFrequency = 2;
constexpr quint8 kSplitPhase = 2;
constexpr quint8 kHalfPeriod = 1;
constexpr quint8 kTenSeconds = 7;
constexpr quint8 kVoltageMeasure = 0;
constexpr quint8 kCurrentMeasure = 1;
constexpr int kInstantaneousSource = 131;
constexpr quint8 kAutomaticClamps = 16;
constexpr quint8 kNoClamps = 0;

void warnUnhandled(int code)
{
    qWarning() << "value not handled in switch:" << code;
}

QString translated(const char* text)
{
    // The "QObject" context is part of the lookup key, so translations of these texts must be
    // filed under it and not under a controller's class.
    return QCoreApplication::translate("QObject", text);
}

const Vtl15::Vtl15CpsGeneral& generalOf(const Vtl15::Vtl15Cps& document)
{
    return document.currentMeasurementPoint().general();
}

using VoltageRow = QPair<int, QString>;

// Each row pairs the phase voltage, which is also the code, with its display text. The text
// depends on the frequency code and the mains type, so a list filled before either changes has to
// be filled again.
QList<VoltageRow> voltageRows(const Vtl15::Vtl15CpsGeneral& general)
{
    QList<VoltageRow> rows;
    // Split phase (at DC the midpoint system) reads each voltage also across both halves.
    const bool splitPhase = general.mainsType() == kSplitPhase;
    if (general.nominalFrequencyCode() == kDcFrequency) {
        for (int volts : {24, 48, 72, 120, 220})
            rows.append({volts,
                         splitPhase ? QStringLiteral("%1/%2").arg(volts).arg(2 * volts)
                                    : QString::number(volts)});
        return rows;
    }
    // The line voltages are listed and not computed, since nominal values are rounded: 230 times
    // the square root of three is about 398, but the system is called 230/400.
    static const QList<QPair<int, int>> phaseAndLine{
        {58, 100},  {64, 110},  {110, 190}, {115, 200}, {120, 208}, {127, 220},
        {133, 230}, {220, 380}, {230, 400}, {240, 415}, {254, 440}, {265, 460},
        {277, 480}, {290, 500}, {346, 600}, {400, 690}, {462, 800}, {480, 830}};
    for (const QPair<int, int>& pair : phaseAndLine) {
        // Split phase takes the double instead of the table's line voltage: 120 gives "120/240"
        // there and "120/208" otherwise.
        const int line = splitPhase ? 2 * pair.first : pair.second;
        rows.append({pair.first, QStringLiteral("%1/%2").arg(pair.first).arg(line)});
    }
    return rows;
}

// The model lifts the 60 s limit of half-period averaging.
bool hasUnlimitedHalfPeriod(const Vtl15::Vtl15CpsGeneral& general)
{
    // The cast gives null when the analyzer is absent or does not offer this interface; either
    // way, as with missing features, the limit stays.
    const auto* model = dynamic_cast<const Vtl15::Vtl15CmgModelCapabilities*>(general.analyzer());
    return model != nullptr && model->features() != nullptr
        && model->features()->hasUnlimitedHalfPeriodAveraging();
}

} // namespace

// ---- nominal voltage ----

void NominalUnSettingsController::load(int, Vtl15::Vtl15Cps& document)
{
    const Vtl15::Vtl15IpsTransducer& transducer = generalOf(document).voltageTransducer();
    if (transducer.isChecked()) {
        adapter().setDisabled(true);
        adapter().clear();
        // The single item shows the primary voltage with two decimals in the locale's format; its
        // code 0 is a filler that store must not write.
        adapter().addItem(QLocale().toString(transducer.primary(), 'f', 2), 0);
        return;
    }
    adapter().setDisabled(false);
    // Refilled before selecting, because an earlier load may have left just the transformer's item
    // and because the texts follow the frequency and mains type.
    populate(document);
    adapter().setValue(generalOf(document).nominalVoltageCode());
}

void NominalUnSettingsController::store(Vtl15::Vtl15Cps& document)
{
    // After a load with the transformer in use the list holds just the filler, so storing it would
    // overwrite the nominal voltage with 0.
    Vtl15::Vtl15CpsGeneral& general = document.currentMeasurementPoint().general();
    if (general.voltageTransducer().isChecked())
        return;
    general.setNominalVoltage(adapter().value());
}

void NominalUnSettingsController::populate(Vtl15::Vtl15Cps& document)
{
    adapter().clear();
    const Vtl15::Vtl15CpsMeasurementPoint& point = document.currentMeasurementPoint();
    const QList<VoltageRow> rows = voltageRows(point.general());
    for (int code : point.choice().nominalVoltages()) {
        const auto row = std::find_if(rows.cbegin(), rows.cend(),
                                      [code](const VoltageRow& r) { return r.first == code; });
        if (row == rows.cend()) {
            warnUnhandled(code);
            return;
        }
        adapter().addItem(row->second, code);
    }
}

QString NominalUnSettingsController::summary() const
{
    // The enabled state stands in for the transformer setting, as no document is at hand here; Qt
    // also reports a widget as disabled while its parent is.
    if (!adapter().widget()->isEnabled())
        return QString();
    return adapter().text();
}

// ---- nominal frequency ----

void NominalFnSettingsController::load(int, Vtl15::Vtl15Cps& document)
{
    adapter().setValue(generalOf(document).nominalFrequencyCode());
}

void NominalFnSettingsController::store(Vtl15::Vtl15Cps& document)
{
    document.currentMeasurementPoint().general().setNominalFrequency(quint8(adapter().value()));
}

void NominalFnSettingsController::populate(Vtl15::Vtl15Cps& document)
{
    adapter().clear();
    for (quint8 code : document.currentMeasurementPoint().choice().nominalFrequencies()) {
        // The texts are hertz or DC, but the item carries the code, so choosing "60" stores 1.
        switch (code) {
        case 0: adapter().addItem(QStringLiteral("50"), code); break;
        case 1: adapter().addItem(QStringLiteral("60"), code); break;
        case 2: adapter().addItem(QStringLiteral("DC"), code); break;
        default: warnUnhandled(code); break;
        }
    }
}

QString NominalFnSettingsController::summary() const
{
    return adapter().text();
}

void WizardNominalFnSettingsController::store(Vtl15::Vtl15Cps& document)
{
    const int code = adapter().value();
    Vtl15::Vtl15CpsGeneral& general = document.currentMeasurementPoint().general();
    // Code 0 gives 230 V, codes 1 and 2 give 120 V. 120 has a row in both the AC and the DC table
    // of voltageRows, while 230 has one only at AC.
    general.setNominalVoltage(code == 0 ? 230 : 120);
    general.setNominalFrequency(quint8(code));
}

// ---- mains system ----

void MainsSystemSettingsController::load(int, Vtl15::Vtl15Cps& document)
{
    adapter().setValue(generalOf(document).mainsType());
}

void MainsSystemSettingsController::store(Vtl15::Vtl15Cps& document)
{
    document.currentMeasurementPoint().general().setMainsType(quint8(adapter().value()));
}

void MainsSystemSettingsController::populate(Vtl15::Vtl15Cps& document)
{
    fill(document, codes(document));
}

QList<quint8> MainsSystemSettingsController::codes(const Vtl15::Vtl15Cps& document) const
{
    return document.currentMeasurementPoint().choice().mainsTypes();
}

void MainsSystemSettingsController::fill(const Vtl15::Vtl15Cps& document, QList<quint8> codes)
{
    const Vtl15::Vtl15CpsGeneral& general = generalOf(document);
    // This rule outranks the list passed in, the wizard's included: micro-installations get
    // systems 1 and 3 whatever the model offers.
    if (general.isNormMicroinstallations())
        codes = {1, 3};
    adapter().clear();
    const Vtl15::Vtl15CegMainNamer namer;
    for (quint8 code : qAsConst(codes)) {
        const QString name = namer.name(code, general.analyzerType(), general.isDc());
        if (name.isEmpty()) {
            warnUnhandled(code);
            continue;
        }
        adapter().addItem(name, code);
    }
    adapter().trigger(general.mainsType());
}

QString MainsSystemSettingsController::summary() const
{
    return adapter().text();
}

QList<quint8> WizardMainsSystemSettingsController::codes(const Vtl15::Vtl15Cps& document) const
{
    const Vtl15::Vtl15IpsRecordingCapabilities* model =
        document.currentMeasurementPoint().choice().recordingCapabilities();
    // Without a model the list is empty, and fill then offers nothing unless the
    // micro-installation rule puts in 1 and 3.
    return model != nullptr ? model->mainsTypes(false, true) : QList<quint8>();
}

// ---- averaging time ----

void AveragingTimeSettingsController::load(int, Vtl15::Vtl15Cps& document)
{
    const Vtl15::Vtl15CpsGeneral& general = generalOf(document);
    adapter().setValue(general.averagingTime(0));
    adapter().setDisabled(general.isAveragingTimeFixed());
}

void AveragingTimeSettingsController::store(Vtl15::Vtl15Cps& document)
{
    Vtl15::Vtl15CpsMeasurementPoint& point = document.currentMeasurementPoint();
    const quint8 chosen = quint8(adapter().value());
    // Only the switch to half-period counts: going from code 7 to 1 turns the values on, while
    // storing 1 over 1 leaves alone what the user has since turned off. The old time is read here,
    // so setAveragingTime has to stay below; moved up, it would hide the change.
    if (chosen == kHalfPeriod && point.general().averagingTime(0) != kHalfPeriod) {
        point.aggregate().setChecked(Vtl15::MeasureType(kVoltageMeasure), kInstantaneousSource,
                                     true);
        if (point.general().clampsType() != kNoClamps)
            point.aggregate().setChecked(Vtl15::MeasureType(kCurrentMeasure), kInstantaneousSource,
                                         true);
    }
    point.general().setAveragingTime(chosen);
}

void AveragingTimeSettingsController::populate(Vtl15::Vtl15Cps& document)
{
    adapter().clear();
    const Vtl15::Vtl15CpsMeasurementPoint& point = document.currentMeasurementPoint();
    const bool unlimited = hasUnlimitedHalfPeriod(point.general());
    for (quint8 code : point.choice().averagingTimes()) {
        if (code == 1 || (code >= 3 && code <= 17))
            adapter().addItem(Reports::AveragingFormater::toText(code, unlimited), code);
        else
            warnUnhandled(code);
    }
}

QString AveragingTimeSettingsController::summary() const
{
    return adapter().text();
}

void WizardAveragingTimeSettingsController::load(int source, Vtl15::Vtl15Cps& document)
{
    AveragingTimeSettingsController::load(source, document);
    // Runs after the base load and replaces the enabled state set there, so in the wizard the norm
    // alone decides it.
    adapter().setDisabled(generalOf(document).isEn50160());
}

// ---- additional averaging time ----

void AdditionalAveragingTimeSettingsController::load(int, Vtl15::Vtl15Cps& document)
{
    adapter().setValue(generalOf(document).additionalAveragingTime());
}

void AdditionalAveragingTimeSettingsController::store(Vtl15::Vtl15Cps& document)
{
    document.currentMeasurementPoint().general().setAdditionalAveragingTime(
        quint8(adapter().value()));
}

void AdditionalAveragingTimeSettingsController::populate(Vtl15::Vtl15Cps& document)
{
    adapter().clear();
    for (quint8 code : document.currentMeasurementPoint().choice().additionalAveragingTimes())
        adapter().addItem(Reports::AveragingFormater::toText(code, true), code);
    // Replaces any earlier selection, so load has to come after populate for the document's value
    // to show.
    adapter().setValue(kTenSeconds);
}

QString AdditionalAveragingTimeSettingsController::summary() const
{
    return adapter().text();
}

// ---- start mode ----

void StartModeSettingsController::load(int, Vtl15::Vtl15Cps& document)
{
    adapter().setValue(document.currentMeasurementPoint().additional().startMode());
}

void StartModeSettingsController::store(Vtl15::Vtl15Cps& document)
{
    document.currentMeasurementPoint().additional().setStartMode(quint8(adapter().value()));
}

void StartModeSettingsController::populate(Vtl15::Vtl15Cps& document)
{
    adapter().clear();
    for (quint8 code : document.currentMeasurementPoint().choice().startModes()) {
        // A null text is empty too, so null is tested first; the other way round an unknown code
        // would pass without being logged.
        const QString text = modeText(code);
        if (text.isNull())
            warnUnhandled(code);
        else if (!text.isEmpty())
            adapter().addItem(text, code);
    }
}

QString StartModeSettingsController::summary() const
{
    return adapter().text();
}

QString WizardStartModeSettingsController::summary() const
{
    // The separator is part of the translated text: "Immediate - start recording" gives "Immediate
    // " with its trailing space. A translation without a hyphen comes back whole.
    return adapter().text().split(QLatin1Char('-')).value(0);
}

QString WizardStartModeSettingsController::modeText(int code) const
{
    switch (code) {
    case 1:
        return translated(
            "Immediate - start recording immediately after pressing START/STOP button.");
    case 2: return QLatin1String("");
    case 3:
        return translated("According to schedule - after pressing START/STOP button analyzer\n"
                          "will be waiting for specified time to start recording.");
    default: return QString();
    }
}

QString AdvancedStartModeSettingsController::modeText(int code) const
{
    switch (code) {
    case 1: return translated("Immediate");
    case 2: return translated("Threshold");
    case 3: return translated("Scheduled");
    case 4: return translated("Inrush");
    default: return QString();
    }
}

// ---- clamps type ----

void ClampsTypeSettingsController::load(int, Vtl15::Vtl15Cps& document)
{
    const Vtl15::Vtl15CpsMeasurementPoint& point = document.currentMeasurementPoint();
    adapter().setValue(point.general().clampsType());
    QString tip;
    for (quint8 code : point.choice().clampsTypes()) {
        if (code == kNoClamps || code == kAutomaticClamps)
            continue;
        tip += QString::fromStdString(CommonRepresentations::clampDisplayName(code)) + tr(" max = ")
            + QLocale().toString(point.general().clampsNominalCurrent(code), 'g', 6)
            + QStringLiteral(" [A] \n");
    }
    // Trimming removes the line break after the last clamp; with no clamp to list the tip is empty
    // and Qt shows none.
    adapter().widget()->setToolTip(tip.trimmed());
}

void ClampsTypeSettingsController::store(Vtl15::Vtl15Cps& document)
{
    Vtl15::Vtl15CpsMeasurementPoint& point = document.currentMeasurementPoint();
    const quint8 chosen = quint8(adapter().value());
    // The old clamps type is compared before setClampsType replaces it. Going from 0 to a clamp
    // under half-period averaging turns the current values on, and so does changing one clamp for
    // another; storing the same type again leaves the user's choice alone.
    if (chosen != kNoClamps && chosen != point.general().clampsType()
        && point.general().averagingTime(0) == kHalfPeriod)
        point.aggregate().setChecked(Vtl15::MeasureType(kCurrentMeasure), kInstantaneousSource,
                                     true);
    point.general().setClampsType(chosen);
}

void ClampsTypeSettingsController::populate(Vtl15::Vtl15Cps& document)
{
    // Read before clear, which takes the selection away with the items.
    const int remembered = adapter().value();
    adapter().clear();
    const QList<quint8> codes = document.currentMeasurementPoint().choice().clampsTypes();
    for (quint8 code : codes) {
        QString text = QString::fromStdString(CommonRepresentations::clampDisplayName(code));
        if (code == kAutomaticClamps)
            text += tr(" (min. hardware HWg required)");
        adapter().addItem(text, code);
    }
    // An absent code gives index -1 and sets nothing. With codes 0, 3 and 16, a remembered 16 is
    // found at index 2 and selected again; at index 0 the selection stays as filling left it.
    if (codes.indexOf(quint8(remembered)) > 0)
        adapter().setValue(remembered);
}

QString ClampsTypeSettingsController::summary() const
{
    return adapter().text();
}

} // namespace Vtl
