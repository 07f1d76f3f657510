#pragma once

#include "Norm.h"
#include "Vtl15CdrGenerateRaportMicroinstallation.h"
#include "Vtl15CwgDialog.h"
#include "ui_Vtl15CdrStandardChoice.h"

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QSharedPointer>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace Reports {
class ReportsMicroinstallationSettings;
}

namespace Vtl15 {

class Vtl15CmaAnalysisContex;
class Vtl15IdrStandardPreview;
class Vtl15IeaArchiver;

// The modal dialog before a report according to a norm: the norm to evaluate against (the one
// stored with the recording or one the recording analyzer's model supports), the options the
// chosen norm offers, and a check of the choice against the recording. It generates and stores
// nothing; the caller reads the choice through the getters after exec() returned Accepted.
// Every opening starts from the form defaults and what the recording says. GUI thread.
class Vtl15CdrStandardChoice : public Vtl15CwgDialog
{
    Q_OBJECT

public:
    // What the dialog asks of the opened recording, read once at construction.
    struct Recording
    {
        QString normFile; // norm stored with the recording; empty without one
        Norm norm;        // its definition
        QString normName; // norm name of the recording's general settings
        bool normMicroinstallations = false;
        bool normIeee519 = false;
        int mainsType = 0;
        int analyzerType = -1;
        QList<int> normFamilies;      // those the recording analyzer's model supports
        QString firmwareVersion;      // short version text of the recording analyzer
        QString flagsMinimumFirmware; // minimum version for excluding flagged data
        bool minimumCurrentActive = false;
        double minimumCurrent = 0; // per cent of the clamps' nominal current
        double nominalCurrent = 0; // of the recording's clamps, A
        double nominalVoltage = 0; // V

        // The general settings, the stored norm and the analyzer identity of the archive.
        static Recording fromArchive(const Vtl15IeaArchiver& archive);

        // Whether its analyzer's firmware can exclude flagged data.
        bool canExcludeFlaggedData() const;
        // Whether it has phase-to-phase voltages, by its mains type and model type.
        bool hasLineVoltages() const;
        // 3 for a three-phase mains, 1 for any other.
        int phaseCount() const;
        // The norms the dialog lists for it: those of its model's norm families.
        QStringList listedNormFiles() const;
    };

    // What the dialog's buttons and fields hold, as plain values. The dialog opens with the
    // entries openingEntries gives and reads its choice from its entries through a Reading, so
    // that the choice of an opening can be worked out without the dialog and is the same.
    struct Entries
    {
        enum NormSource {
            NoNorm,
            RecordedNorm,
            ListedNorm
        };
        NormSource normSource = RecordedNorm;
        int listedIndex = -1; // into the listed norm files; -1 for none
        int exclusion = 0;    // 0 none, 1 interruptions, 2 every flagged; -1 nothing ticked
        bool harmonics40 = false;
        bool lineVoltages = true;
        bool onlyPercentile95 = true;
        bool tangentPhi = true;
        bool rapidVoltageChanges = false;
        bool minMax = false;
        bool events = false;
        bool synchronousConnection = true;
        bool hvdc = false;
        bool loadCurrentAutoBasic = true;
        bool loadCurrentAutoAdditional = true;
        double loadCurrentBasic = 1000.0;
        double loadCurrentAdditional = 1000.0;
        double shortCircuitCurrent = 1000.0;
        double deviceNominalCurrent = 20.0;
        double circuitBreakerRating = 100.0;
        Vtl15CdrGenerateRaportMicroinstallation::Entries microinstallation;

        bool operator==(const Entries& other) const;
        bool operator!=(const Entries& other) const { return !(*this == other); }
    };

    // The entries the dialog opens with over a recording and its listed norm files: the form's
    // defaults, the recorded norm when there is one and else the first listed, the exclusion of
    // flagged data that norm asks for, the phase-to-phase voltages where the recording has them.
    static Entries openingEntries(const Recording& recording, const QStringList& normFiles);
    // The exclusion of flagged data a newly chosen norm preselects.
    static int exclusionFor(const Norm& norm);

    // The choice that entries give over a recording and its listed norm files, read without
    // widgets. Keeps a reference to the recording, which outlives it.
    class Reading
    {
    public:
        Reading(const Recording& recording, const QStringList& normFiles, Entries entries);

        const Entries& entries() const { return m_entries; }
        // As isChoiceComplete.
        bool isComplete() const;
        // The chosen norm file (empty for none) and its definition.
        const QString& normFile() const { return m_normFile; }
        const Norm& norm() const { return *m_norm; }
        int excludeData() const;
        int harmonicsCount() const;
        bool includeLineVoltages() const;
        bool onlyPercentile95() const;
        bool showTanPhi() const;
        bool includeRvc() const { return m_entries.rapidVoltageChanges; }
        bool showMinMax() const { return m_entries.minMax; }
        bool showEvents() const { return m_entries.events; }
        bool synchronousConnection() const;
        bool isLoadCurrentAutoBasic() const;
        bool isLoadCurrentAutoAdditional() const;
        bool isHvdc() const { return m_entries.hvdc; }
        void
        fillMicroinstallationSettings(Reports::ReportsMicroinstallationSettings& settings) const;

    private:
        const Recording& m_recording;
        Entries m_entries;
        QString m_normFile;
        const Norm* m_norm = nullptr;
    };

    // The minimum firmware of a model from which its recordings can exclude flagged data, as the
    // model catalogue gives it; "9.99" (never) for a model the catalogue does not know.
    static QString flagsMinimumFirmware(const QString& modelName);

    Vtl15CdrStandardChoice(QWidget* parent, QSharedPointer<Vtl15CmaAnalysisContex> context,
                           double autoLoadCurrentBasic, double autoLoadCurrentAdditional,
                           QString basicSuffix, QString additionalSuffix);
    // The same over recording facts already read (the context may be null).
    Vtl15CdrStandardChoice(QWidget* parent, QSharedPointer<Vtl15CmaAnalysisContex> context,
                           const Recording& recording, double autoLoadCurrentBasic,
                           double autoLoadCurrentAdditional, QString basicSuffix,
                           QString additionalSuffix);
    ~Vtl15CdrStandardChoice() override;

    void retranslate() override;
    virtual void applyIcons();

    // Whether the choice can be read whole: one of the two norm choices (the recorded norm, a
    // listed norm) is ticked, and where flagged data can be excluded, one of its choices.
    bool isChoiceComplete() const;
    // What the buttons and fields hold now, and the choice they give.
    Entries entries() const;
    Reading reading() const;
    // ---- the choice ----
    QPair<QString, Norm> selectedNorm() const;
    int excludeData() const;
    int harmonicsCount() const;
    bool includeLineVoltages() const;
    bool onlyPercentile95() const;
    bool showTanPhi() const;
    bool includeRvc() const;
    bool showMinMax() const;
    bool showEvents() const;
    bool synchronousConnection() const;
    bool isLoadCurrentAutoBasic() const;
    bool isLoadCurrentAutoAdditional() const;
    double loadCurrentBasic() const;
    double loadCurrentAdditional() const;
    double shortCircuitCurrent() const;
    double deviceNominalCurrent() const;
    double circuitBreakerRating() const;
    bool isHvdc() const;
    bool isSinglePhase() const;
    QList<bool> microinstallationChannels() const;
    double microinstallationPmax() const; // the reactive-power limit
    double microinstallationInsensitivity() const;
    double microinstallationInverterPower() const;
    bool microinstallationPmaxChoice() const; // "Pn" chosen
    // The report's micro-installation settings from the panel and the recording.
    void fillMicroinstallationSettings(Reports::ReportsMicroinstallationSettings& settings) const;

    // The entry check the scripted runs ask: false when a micro-installation norm is chosen and
    // its options cannot give a report.
    bool isMicroinstallationChoiceValid() const;

    // Null while no preview factory is installed.
    Vtl15IdrStandardPreview* preview() const { return m_preview; }
    Vtl15CdrGenerateRaportMicroinstallation* microinstallation() const
    {
        return m_ui.generate_microinstallation;
    }
    QToolButton* acceptButton() const { return m_ui.toolButton_Accept; }
    const Recording& recording() const { return m_recording; }
    bool isFlaggingSupported() const { return m_flaggingSupported; }
    bool areLineVoltagesAvailable() const { return m_lineVoltagesAvailable; }
    int phaseCount() const;

protected:
    void showEvent(QShowEvent* event) override;

public slots:
    void slotAccept();
    void slotCancel();
    void slotNormSelectionChanged();

private:
    // Room kept for the window's title bar and frame when the dialog grows to the screen.
    static constexpr int kFrameAllowancePx = 40;
    // Grows the dialog to the room its texts need, and toward the height its preview asks for.
    void fitToTexts();

    void construct(double autoLoadCurrentBasic, double autoLoadCurrentAdditional,
                   const QString& basicSuffix, const QString& additionalSuffix);
    void installPreview();
    void fillNormList();
    // Ticks and fills the entries in the buttons and fields.
    void showEntries(const Entries& entries);
    // The norm the ticked entries choose, shown with its option groups.
    void followNorm();
    void updateVisibility();
    QString listedNormFile() const;
    QString failure() const;

    QSharedPointer<Vtl15CmaAnalysisContex> m_context;
    Recording m_recording;
    Norm m_norm; // the norm the preview shows
    double m_autoLoadCurrentBasic = 0;
    double m_autoLoadCurrentAdditional = 0;
    QString m_basicTitle;
    QString m_additionalTitle;
    QStringList m_normFiles;
    bool m_flaggingSupported = false;
    bool m_lineVoltagesAvailable = false;

    Vtl15IdrStandardPreview* m_preview = nullptr;
    Ui_Vtl15CdrStandardChoice m_ui{};
};

} // namespace Vtl15
