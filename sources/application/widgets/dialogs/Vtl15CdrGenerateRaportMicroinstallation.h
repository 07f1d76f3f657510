#pragma once

#include "Vtl15CwgWidget.h"
#include "ui_Vtl15CdrGenerateRaportMicroinstallation.h"

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>

namespace Reports {
class ReportsMicroinstallationSettings;
}

namespace Vtl15 {

// The panel of a micro-installation norm report that describes the inverter: its power (nominal
// or maximum, single- or three-phase), the insensitivity threshold below which power counts as
// zero, and which power directions and conductors the report covers. It keeps the last accepted
// texts of its two number fields (with "." as decimal point); nothing is stored in the program
// configuration. Invalid entries give NaN values and a failing validation pair. GUI thread.
class Vtl15CdrGenerateRaportMicroinstallation : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    // Result of a check: valid, and the message to show when not.
    using Validation = QPair<bool, QString>;

    // The check boxes, row by row (P > 0, P = 0, P < 0), each row L1, L2, L3, total.
    static constexpr int kChannelFlagCount = 12;
    // tan(arccos 0.9): reactive power per active power of an inverter at cos phi 0.9.
    static constexpr double kTanPhiAtPowerFactor09 = 0.48432210483785254;

    // What the panel's entries hold, as plain values: the two number texts as remembered (with
    // "." as point), the threshold's unit (0 "%Pn", 1 "W"), the power choice (0 "Pn", 1 "Pmax"),
    // whether the single-phase power unit is chosen, and the check boxes in the order of
    // channelFlags. The panel's values are read from them, with or without the panel.
    struct Entries
    {
        QString inverterText;
        QString thresholdText;
        int thresholdUnit = 0;
        int powerChoice = 0;
        bool singlePhaseInverter = false;
        QList<bool> channels;

        bool operator==(const Entries& other) const;
        bool operator!=(const Entries& other) const { return !(*this == other); }
    };

    // The entries of the panel as it opens for a recording of that many conductors (1 to 3).
    static Entries openingEntries(int channelCount);

    explicit Vtl15CdrGenerateRaportMicroinstallation(QWidget* parent = nullptr);
    ~Vtl15CdrGenerateRaportMicroinstallation() override = default;

    void retranslate() override;

    // 1 to 3 conductors; another count warns and changes nothing. Enables the columns the
    // recording has (checking them), disables and unchecks the others, and offers the
    // three-phase power unit only for more than one conductor.
    void setNumberOfChannels(int count);
    int numberOfChannels() const { return m_channelCount; }

    Validation validateInverterPower() const;
    Validation validateInsensitivityThreshold(bool minimumCurrentActive, double minimumCurrent,
                                              double nominalCurrent, double nominalVoltage) const;
    // In W; NaN when the inverter power is not valid.
    double inverterPower() const;
    // In W; NaN when the threshold is not valid even without a minimum-current limit.
    double insensitivityThreshold() const;
    double reactivePowerLimit() const;
    bool isSinglePhaseInverter() const;
    // "Pn" (Pmax = Pn) chosen rather than "Pmax".
    bool isNominalPowerChosen() const;
    QList<bool> channelFlags() const;
    bool isAnyChannelSelected() const;

    // Fills the report's settings record from the panel; singlePhaseRecording tells whether the
    // recording has one conductor.
    void fillSettings(Reports::ReportsMicroinstallationSettings& settings,
                      bool singlePhaseRecording) const;

    // What the panel holds now.
    Entries entries() const;
    // The values above, of entries.
    static Validation validateInverterPower(const Entries& entries);
    static Validation validateInsensitivityThreshold(const Entries& entries,
                                                     bool minimumCurrentActive,
                                                     double minimumCurrent, double nominalCurrent,
                                                     double nominalVoltage);
    static double inverterPower(const Entries& entries);
    static double insensitivityThreshold(const Entries& entries);
    static double reactivePowerLimit(const Entries& entries);
    static void fillSettings(const Entries& entries,
                             Reports::ReportsMicroinstallationSettings& settings,
                             bool singlePhaseRecording);

    // Number filter of the two fields: keeps the last text that reads as a number (remembered
    // with "." as point, rounded to two decimals when longer), restores it when the field's text
    // does not read, and shows the locale's separator in the field.
    static void filterNumericText(QLineEdit* field, QString& remembered, QChar separator);

public slots:
    void slotPowerInwertorSelect();
    void slotPowerInwertorTextChanged();
    void slotPowerInsensitivityTextChanged();

private:
    void fillPowerUnits();

    QString m_inverterText;
    QString m_thresholdText;
    int m_channelCount = 3;

    Ui_Vtl15CdrGenerateRaportMicroinstallation m_ui{};
    QLineEdit* m_inverterPower = nullptr;
    QComboBox* m_powerUnit = nullptr;
    QLabel* m_pnLabel = nullptr;
    QComboBox* m_pnChoice = nullptr;
    QLineEdit* m_threshold = nullptr;
    QComboBox* m_thresholdUnit = nullptr;
    QList<QCheckBox*> m_channels; // in the order of channelFlags
};

} // namespace Vtl15
