#pragma once

#include "Vtl15IwvSettings.h"
#include "ui_Vtl15CwvPointAdditional.h"

#include <array>

namespace Vtl15 {

class Vtl15ImgAnalyzerFeatures;

// The event-recording times of the current measurement point: recording and pretrigger time of
// waveforms and of RMS 1/2 values, each as a time (spin box) and as a count of the data's unit
// (slider) that follow each other, the transients-chart and control-signal times where the model
// records them, and the logging of the external temperature. GUI thread.
class Vtl15CwvPointAdditional : public Vtl15IwvSettings
{
    Q_OBJECT

public:
    // Event-period data types of the point's times.
    enum DataType {
        DataType_Waveforms = 0,
        DataType_Rms = 1,
        DataType_Transients = 2,
        DataType_ControlSignals = 3
    };
    // The external-temperature statistic of the aggregation section.
    static constexpr int kTemperatureMeasure = 36;
    static constexpr int kTemperatureSource = 130;

    explicit Vtl15CwvPointAdditional(QWidget* parent = nullptr);
    ~Vtl15CwvPointAdditional() override = default;

    void retranslate() override;
    // The transients group's title with the point's transients sampling frequency.
    virtual void updateTransientsTitle();

protected:
    void showEvent(QShowEvent* event) override;
    void store() override;
    void populate() override;
    void load() override;
    void updateEditable() override;

private:
    // One time shown twice: as count x unit in the spin box and as the count on the slider.
    struct TimePair
    {
        int dataType = 0;
        int parameter = 0;
        QSlider* slider = nullptr;
        Vtl15CwgDoubleSpinBox* spinBox = nullptr;
        double unitMs = 0.0; // of the last load; not a positive number: the pair is not linked
    };

    // Makes the two controls of a time of the form follow each other.
    void linkPair(TimePair& pair, int dataType, int parameter, QSlider* slider,
                  Vtl15CwgDoubleSpinBox* spinBox);
    bool supportsTransients() const;
    bool supportsControlSignals() const;

    Ui_Vtl15CwvPointAdditional m_ui{};
    QGroupBox* m_waveforms = nullptr;
    QGroupBox* m_rms = nullptr;
    // Waveforms recording and pretrigger, then RMS 1/2 recording and pretrigger.
    std::array<TimePair, 4> m_pairs;
    Vtl15CwgTransientsCharts* m_transients = nullptr;
    Vtl15CwgControlSignals* m_controlSignals = nullptr;
    QGroupBox* m_temperatureGroup = nullptr;
    Vtl15CwgCheckBox* m_temperature = nullptr;
};

} // namespace Vtl15
