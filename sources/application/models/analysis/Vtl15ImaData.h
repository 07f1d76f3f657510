#pragma once

#include "ITableData.h"

#include <QtCore/QObject>
#include <QtCore/QString>

namespace Vtl15 {

class Vtl15CegControlSignalsFormater;

// Base of every table the analysis views hand to the user-report generators (aggregated data,
// daily summaries, events). It owns the control-signal formatter that completes the titles of
// control-signal quantities with the signalling frequencies set here. GUI thread.
class Vtl15ImaData : public QObject, public Reports::ITableData
{
    Q_OBJECT

public:
    // Output styles passed to the control-signal formatter with every title it completes.
    static constexpr int kOutputStyleFormatted = 0;
    static constexpr int kOutputStyleRaw = 1;

    explicit Vtl15ImaData(QObject* parent = nullptr);
    ~Vtl15ImaData() override;

    int fixedColumnCount() const override = 0;
    // Text put into the titles of measure types 33 and 228 (first control signal) and 34 and
    // 229 (second).
    virtual void setControlSignal1Text(const QString& text);
    virtual void setControlSignal2Text(const QString& text);

    int outputStyle() const { return m_outputStyle; }
    void setOutputStyle(int style) { m_outputStyle = style; }
    const Vtl15CegControlSignalsFormater& controlSignals() const { return *m_controlSignals; }

private:
    int m_outputStyle = kOutputStyleFormatted;
    Vtl15CegControlSignalsFormater* m_controlSignals = nullptr;
};

} // namespace Vtl15
