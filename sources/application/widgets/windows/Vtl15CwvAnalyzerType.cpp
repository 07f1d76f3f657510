#include "Vtl15CwvAnalyzerType.h"

#include "ModuleLists.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CagPresenterConfiguration.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15CmgModelDescription.h"
#include "Vtl15Cpc.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CwgComboBox.h"
#include "Vtl15CwgConfigurationMenu.h"
#include "Vtl15IcgMainModule.h"
#include "Vtl15ImgAnalyzerFeatures.h"
#include "Vtl15IwiAnalyzerModelSwitch.h"

#include <QtCore/QFile>
#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtWidgets/QLabel>

namespace Vtl15 {

namespace {

constexpr int kUnknownAnalyzerType = Vtl15ImgModuleDescription::kNoAnalyzerType;

QString moduleNameOf(const Vtl15IpsAnalyzerCapabilities* model)
{
    return model ? Vtl15CmgModelCatalogue::instance().moduleName(model) : QString();
}

const Vtl15IpsAnalyzerCapabilities* capabilitiesOf(const Vtl15IcgMainModule* module)
{
    const Vtl15ImgModuleDescription* description = module ? module->moduleDescription() : nullptr;
    return description ? Vtl15CmgModelCatalogue::instance().analyzerByName(description->moduleId())
                       : nullptr;
}

// The model named in the program configuration, else the first installed one.
Vtl15IcgMainModule* configuredModule()
{
    const Vtl15Cpc* configuration = Vtl15CagPresenterConfiguration::instance()->configuration();
    const QString type = configuration ? configuration->analyzer().type() : QString();
    return defaultModule(*Vtl15CagModuleFactory::instance(), type);
}

// The Linux meters keep their recording settings on the device.
bool takesRecordingSettings(const Vtl15IcgMainModule* module)
{
    const Vtl15ImgModuleDescription* description = module->moduleDescription();
    const Vtl15ImgAnalyzerFeatures* features = description ? description->analyzerSpecs() : nullptr;
    return description && !(features && features->isLinuxMeter());
}

bool hasConnectedAnalyzer()
{
    return Vtl15CagUnitsTransfer::instance()->presentUnit().isValid();
}

// The version below which the model's settings are not supported; empty (no limit) for a model
// the catalogue does not know.
QString supportedFirmware(const Vtl15IpsAnalyzerCapabilities* model)
{
    QString supported;
    QString current;
    if (!Vtl15CmgModelCatalogue::instance().firmwareLimits(moduleNameOf(model), supported, current))
        return QString();
    return supported;
}

} // namespace

Vtl15CwvAnalyzerType::Vtl15CwvAnalyzerType(QWidget* parent)
    : Vtl15IwvSettings(parent)
{
    m_ui.setupUi(this);
    connect(this, &Vtl15IwvSettings::signalDataChanged, this,
            QOverload<>::of(&Vtl15CwvAnalyzerType::slotChanged));
    connect(m_ui.AnalyzerType, &Vtl15CwgComboBox::signalChanged, this,
            &Vtl15IwvSettings::signalDataChanged);
    m_ui.label_id->hide();
    m_ui.label_fw->hide();
}

Vtl15CwvAnalyzerType::~Vtl15CwvAnalyzerType() = default;

void Vtl15CwvAnalyzerType::retranslate()
{
    // The base may ask before the form is built.
    if (m_ui.groupBox_3 == nullptr)
        return;
    m_ui.retranslateUi(this);
}

void Vtl15CwvAnalyzerType::setSerialNumber(const QString& text)
{
    m_ui.label_id->setVisible(!text.isEmpty());
    if (!text.isEmpty())
        m_ui.label_id->setText(tr("S/N: %1").arg(text));
}

void Vtl15CwvAnalyzerType::setFirmwareVersion(const QString& text)
{
    m_ui.label_fw->setVisible(!text.isEmpty());
    if (!text.isEmpty())
        m_ui.label_fw->setText(tr("FW: %1").arg(text));
}

QList<Vtl15IcgMainModule*> Vtl15CwvAnalyzerType::models() const
{
    const Vtl15CagModuleFactory& factory = *Vtl15CagModuleFactory::instance();
    if (source() == SourceType_Recording)
        return factory.modules();
    QList<Vtl15IcgMainModule*> listed = factory.listedModules();
    // Settings made for a model the lists leave out (a simulator's, received from it or made
    // for it) show their own model, after the listed ones so that their places stay.
    Vtl15IcgMainModule* own = factory.moduleByName(
        moduleNameOf(document().currentMeasurementPoint().general().analyzer()));
    if (own && !listed.contains(own) && takesRecordingSettings(own))
        listed.append(own);
    return listed;
}

void Vtl15CwvAnalyzerType::slotChanged()
{
    checkModelChange();
    storeAndRefresh();
}

void Vtl15CwvAnalyzerType::populate()
{
    m_ui.AnalyzerType->clear();
    for (const Vtl15IcgMainModule* module : models()) {
        const Vtl15ImgModuleDescription* description = module->moduleDescription();
        if (!description)
            continue;
        m_ui.AnalyzerType->addItem(QIcon(description->picture()), description->name());
    }
}

void Vtl15CwvAnalyzerType::load()
{
    const QList<Vtl15IcgMainModule*> list = models();
    const QString name = moduleNameOf(document().currentMeasurementPoint().general().analyzer());
    int index = -1;
    for (int i = 0; i < list.size() && index < 0; ++i) {
        if (list.at(i)->moduleDescription() && list.at(i)->moduleDescription()->moduleId() == name)
            index = i;
    }
    // A model the list does not offer shows the default one; the document keeps its model
    // until the user stores.
    if (index < 0)
        index = list.indexOf(configuredModule());
    m_ui.AnalyzerType->setCurrentIndex(index);

    const Vtl15IcgMainModule* shown = list.value(index);
    if (shown && shown->moduleDescription()) {
        const QPixmap picture(shown->moduleDescription()->picture());
        if (!picture.isNull())
            m_ui.image->setPixmap(picture);
    }
    checkModelChange();
    updateFirmwareFlags();
}

void Vtl15CwvAnalyzerType::store()
{
    // No model chosen (an empty list): the document keeps its model.
    Vtl15IcgMainModule* chosenModule = models().value(m_ui.AnalyzerType->currentIndex());
    const Vtl15IpsAnalyzerCapabilities* chosen = capabilitiesOf(chosenModule);
    if (!chosen)
        return;
    Vtl15Cps& settings = document();
    const Vtl15CmgMeasurementPointNumber first = Vtl15CmgMeasurementPointNumber::fromNumber(1);
    // Only a change of model is switched: the window stores every page, and an unchanged model
    // must neither ask the user nor replace the settings by the defaults.
    const bool changed = chosen != settings.currentMeasurementPoint().general().analyzer()
        || chosen != settings.measurementPoint(first).general().analyzer();
    if (changed && !hasConnectedAnalyzer()) {
        Vtl15IwiAnalyzerModelSwitch* modelSwitch = Vtl15IwiAnalyzerModelSwitch::installed();
        if (modelSwitch && !modelSwitch->switchToModel(chosenModule)) {
            load();
            chosen = settings.measurementPoint(first).general().analyzer();
        }
    }
    for (const Vtl15CmgMeasurementPointNumber& number : Vtl15CmgMeasurementPointNumber::all())
        settings.measurementPoint(number).general().setAnalyzer(chosen);
    updateFirmwareFlags();
}

void Vtl15CwvAnalyzerType::checkModelChange()
{
    const Vtl15CmgModelCatalogue& catalogue = Vtl15CmgModelCatalogue::instance();
    const Vtl15CmgModelDescription* model = catalogue.description(
        moduleNameOf(document().currentMeasurementPoint().general().analyzer()));
    const int type = model ? model->analyzerType() : kUnknownAnalyzerType;
    if (type == m_analyzerType)
        return;
    // The copied point settings were made for the other model.
    if (Vtl15IwiAnalyzerModelSwitch* modelSwitch = Vtl15IwiAnalyzerModelSwitch::installed())
        modelSwitch->clearCopiedSettings();
    else if (QFile::exists(Vtl15CwgConfigurationMenu::copyFilePath()))
        QFile::remove(Vtl15CwgConfigurationMenu::copyFilePath());
    m_analyzerType = type;
}

void Vtl15CwvAnalyzerType::updateFirmwareFlags()
{
    // The settings of a recording keep the flags they were read with.
    if (source() == SourceType_Recording)
        return;
    const Vtl15CmgModelCatalogue& catalogue = Vtl15CmgModelCatalogue::instance();
    const Vtl15CmgAnalyzerUnit unit = Vtl15CagUnitsTransfer::instance()->presentUnit();
    const bool connected = unit.isValid();
    const QString firmware = unit.medium().firmwareVersion();
    // The firmware from which the connected analyzer's model records four quadrants; versions
    // compare as numbers.
    const bool belowFourQuadrants = !connected
        || !Vtl15ImgAnalyzerFeatures::isFirmwareReached(
            firmware,
            catalogue.quadrantMeasuresMinimumFirmware(
                catalogue.modelByName(unit.medium().module())));
    Vtl15Cps& settings = document();
    for (const Vtl15CmgMeasurementPointNumber& number : Vtl15CmgMeasurementPointNumber::all()) {
        Vtl15CpsGeneral& general = settings.measurementPoint(number).general();
        const Vtl15IpsAnalyzerCapabilities* model = general.analyzer();
        const bool reached = connected
            && Vtl15ImgAnalyzerFeatures::isFirmwareReached(firmware, supportedFirmware(model));
        bool supported = true;
        if (model && connected) {
            supported = reached;
        } else if (model) {
            const Vtl15IcgMainModule* module =
                Vtl15CagModuleFactory::instance()->moduleByName(moduleNameOf(model));
            supported = module && module->isAvailable();
        }
        general.setFirmwareSupported(supported);
        general.setFirmwareCurrent(belowFourQuadrants);
        general.setFirmwareCapable(!model || !connected || reached);
    }
}

void Vtl15CwvAnalyzerType::updateEditable()
{
    m_ui.AnalyzerType->setInteractive(isEditable());
    m_ui.AnalyzerType->setFocus(Qt::OtherFocusReason);
}

} // namespace Vtl15
