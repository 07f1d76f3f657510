#pragma once

#include "SettingsWidgetController.h"

namespace Vtl {

// The list settings of a measurement point, each bound to a combo box or a group of radio
// buttons through its adapter: every one offers exactly the codes the analyzer model and the
// current settings allow (the point's choice section), shows the document's value and writes the
// chosen code back. A code a list cannot name is logged as "value not handled in switch:" and
// skipped. The wizard variants differ where the wizard behaves differently. GUI thread.

// Nominal voltage in volts ("230/400"), disabled with the transformer's primary voltage shown
// while the voltage transformer is used.
class NominalUnSettingsController : public ListSettingsWidgetController
{
    Q_OBJECT

public:
    using ListSettingsWidgetController::ListSettingsWidgetController;

    void load(int source, Vtl15::Vtl15Cps& document) override;
    // Nothing while the voltage transformer is used.
    void store(Vtl15::Vtl15Cps& document) override;
    // Stops at the first code without a text.
    void populate(Vtl15::Vtl15Cps& document) override;
    // Null while the transformer is used.
    QString summary() const override;
};

class NominalFnSettingsController : public ListSettingsWidgetController
{
    Q_OBJECT

public:
    using ListSettingsWidgetController::ListSettingsWidgetController;

    void load(int source, Vtl15::Vtl15Cps& document) override;
    void store(Vtl15::Vtl15Cps& document) override;
    void populate(Vtl15::Vtl15Cps& document) override;
    QString summary() const override;
};

// The wizard sets the nominal voltage of the frequency's usual mains first: 230 V at 50 Hz,
// 120 V otherwise.
class WizardNominalFnSettingsController : public NominalFnSettingsController
{
    Q_OBJECT

public:
    using NominalFnSettingsController::NominalFnSettingsController;

    void store(Vtl15::Vtl15Cps& document) override;
};

class MainsSystemSettingsController : public ListSettingsWidgetController
{
    Q_OBJECT

public:
    using ListSettingsWidgetController::ListSettingsWidgetController;

    void load(int source, Vtl15::Vtl15Cps& document) override;
    void store(Vtl15::Vtl15Cps& document) override;
    // Re-selects the current system as a user would, so that what depends on it follows.
    void populate(Vtl15::Vtl15Cps& document) override;
    QString summary() const override;

protected:
    virtual QList<quint8> codes(const Vtl15::Vtl15Cps& document) const;
    void fill(const Vtl15::Vtl15Cps& document, QList<quint8> codes);
};

// The wizard offers the model's alternating-current systems with clamps.
class WizardMainsSystemSettingsController : public MainsSystemSettingsController
{
    Q_OBJECT

public:
    using MainsSystemSettingsController::MainsSystemSettingsController;

protected:
    QList<quint8> codes(const Vtl15::Vtl15Cps& document) const override;
};

class AveragingTimeSettingsController : public ListSettingsWidgetController
{
    Q_OBJECT

public:
    using ListSettingsWidgetController::ListSettingsWidgetController;

    // Disabled while the model fixes the averaging.
    void load(int source, Vtl15::Vtl15Cps& document) override;
    // Switching to half-period averaging turns on the instantaneous values of voltage and, with
    // clamps, of current.
    void store(Vtl15::Vtl15Cps& document) override;
    void populate(Vtl15::Vtl15Cps& document) override;
    QString summary() const override;
};

// The wizard leaves the averaging to the norm while EN 50160 recording is on.
class WizardAveragingTimeSettingsController : public AveragingTimeSettingsController
{
    Q_OBJECT

public:
    using AveragingTimeSettingsController::AveragingTimeSettingsController;

    void load(int source, Vtl15::Vtl15Cps& document) override;
};

class AdditionalAveragingTimeSettingsController : public ListSettingsWidgetController
{
    Q_OBJECT

public:
    using ListSettingsWidgetController::ListSettingsWidgetController;

    void load(int source, Vtl15::Vtl15Cps& document) override;
    void store(Vtl15::Vtl15Cps& document) override;
    // Selects 10 s until load shows the document's value.
    void populate(Vtl15::Vtl15Cps& document) override;
    QString summary() const override;
};

class StartModeSettingsController : public ListSettingsWidgetController
{
    Q_OBJECT

public:
    using ListSettingsWidgetController::ListSettingsWidgetController;

    void load(int source, Vtl15::Vtl15Cps& document) override;
    void store(Vtl15::Vtl15Cps& document) override;
    void populate(Vtl15::Vtl15Cps& document) override;
    QString summary() const override;

    // The text of a start mode; null for a code the variant does not know, empty for one it
    // knows but does not offer.
    virtual QString modeText(int code) const = 0;
};

class WizardStartModeSettingsController : public StartModeSettingsController
{
    Q_OBJECT

public:
    using StartModeSettingsController::StartModeSettingsController;

    // The mode's text up to its first "-".
    QString summary() const override;
    QString modeText(int code) const override;
};

class AdvancedStartModeSettingsController : public StartModeSettingsController
{
    Q_OBJECT

public:
    using StartModeSettingsController::StartModeSettingsController;

    QString modeText(int code) const override;
};

class ClampsTypeSettingsController : public ListSettingsWidgetController
{
    Q_OBJECT

public:
    using ListSettingsWidgetController::ListSettingsWidgetController;

    // Also lists the rated currents of the offered clamps in the widget's tool tip.
    void load(int source, Vtl15::Vtl15Cps& document) override;
    // Choosing clamps under half-period averaging turns on the current's instantaneous values.
    void store(Vtl15::Vtl15Cps& document) override;
    // Keeps the selection where the new list still offers it.
    void populate(Vtl15::Vtl15Cps& document) override;
    QString summary() const override;
};

} // namespace Vtl
