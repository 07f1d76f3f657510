#pragma once

#include "ReportPlotSeries.h"
#include "ZulCmlValueTypeData.h"
#include "ui_TimePlot.h"

#include <QtGui/QColor>
#include <QtWidgets/QWidget>

#include <memory>

namespace OqtCommunication {
class IOqtRecordingConfigurationData;
} // namespace OqtCommunication

namespace Zul {

class ZulCmaValueTypeData;

// The time plot of the NEC 220.87 load-study report: a live plot with one curve per entry of the
// series map above a row of checked value-type buttons that serve as its legend. Built once off
// screen and rendered into the report; never used interactively. The configuration and the
// series stay with the caller and must outlive the widget. Its frame is the Designer form
// TimePlot.ui; the curves, the buttons and the plot's height come from the series. GUI thread.
class TimePlot : public QWidget
{
    Q_OBJECT

public:
    // The curves' window span handed to the live plot.
    static constexpr qint64 kWindowSpanMs = 30000;
    static constexpr int kFormWidthPx = 781;
    static constexpr int kFormHeightPx = 410;
    // Rows of buttons the plot leaves room for below it.
    static constexpr int kButtonRows = 3;

    TimePlot(QWidget* parent, int secondSize, int height,
             const OqtCommunication::IOqtRecordingConfigurationData& configuration,
             const Vtl15::PlotSeries& series, quint8 phaseNaming);
    ~TimePlot() override;

    ZulCwpLivePlot* plot() const { return m_ui.plot; }
    ZulCwmButtonsDataView* buttonsDataView() const { return m_ui.buttonsDataView; }
    const ZulCmaValueTypeData* model() const { return m_model.get(); }
    int secondSize() const { return m_secondSize; }

    // The eight time-plot colours without those the configuration's current channels leave
    // unused: the n-th curve (currents L1, L2, L3, N, then the four reference lines) takes the
    // n-th colour.
    static QVector<QColor>
    curveColors(const OqtCommunication::IOqtRecordingConfigurationData& configuration);
    // The series' time span in milliseconds plus 1: that of the first key's samples, 0 when they
    // are empty or end before they start.
    static qint64 durationMs(const Vtl15::PlotSeries& series);

private:
    void setupPlot();

    int m_height = 0;
    int m_secondSize = 0;
    const OqtCommunication::IOqtRecordingConfigurationData& m_configuration;
    const Vtl15::PlotSeries& m_series;
    ObservableKeys m_valueTypes;
    ObservableData m_data;
    std::unique_ptr<ZulCmaValueTypeData> m_model;
    quint8 m_phaseNaming = 0;
    Ui_TimePlot m_ui{};
};

} // namespace Zul
