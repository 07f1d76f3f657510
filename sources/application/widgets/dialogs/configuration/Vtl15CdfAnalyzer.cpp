#include "Vtl15CdfAnalyzer.h"

#include "DialogsLogging.h"
#include "EditedConfigurationSource.h"
#include "ModuleNames.h"
#include "OptionPagePictures.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15Cpc.h"
#include "Vtl15CpcAnalyzer.h"
#include "Vtl15CwgComboBox.h"
#include "Vtl15IcgMainModule.h"
#include "Vtl15ImgModuleDescription.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>

namespace Vtl15 {

namespace {

constexpr int kWidthPx = 194;
constexpr int kHeightPx = 300;
constexpr int kVerticalSpacingPx = 9;
constexpr int kPictureWidthPx = 179;
constexpr int kPictureHeightPx = 178;
constexpr int kIconWidthPx = 80;
constexpr int kIconHeightPx = 40;
const char kPicture[] = ":/pixmaps/hardware/big/devices_images_oqt_R35.png";

QList<Vtl15IcgMainModule*> offeredModules()
{
    return Vtl15CagModuleFactory::instance()->listedModules();
}

} // namespace

Vtl15CdfAnalyzer::Vtl15CdfAnalyzer(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    registerOptionPagePictures();
    setObjectName(QStringLiteral("Vtl15CdfAnalyzer"));
    resize(kWidthPx, kHeightPx);
    setStyleSheet(QString());
    auto* layout = new QGridLayout(this);
    layout->setObjectName(QStringLiteral("gridLayout"));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setHorizontalSpacing(0);
    layout->setVerticalSpacing(kVerticalSpacingPx);
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("label_25"));
    picture->setMinimumSize(kPictureWidthPx, kPictureHeightPx);
    picture->setPixmap(QPixmap(QLatin1String(kPicture)));
    picture->setScaledContents(false);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(picture, 1, 0);
    m_combo = new Vtl15CwgComboBox(this);
    m_combo->setObjectName(QStringLiteral("comboBox"));
    m_combo->setIconSize(QSize(kIconWidthPx, kIconHeightPx));
    layout->addWidget(m_combo, 2, 0);
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 0);
    retranslate();

    for (const Vtl15IcgMainModule* module : offeredModules()) {
        const Vtl15ImgModuleDescription* description = module->moduleDescription();
        const QIcon icon = description && !description->picture().isEmpty()
            ? QIcon(QPixmap(description->picture()))
            : QIcon();
        m_combo->addItem(icon, moduleIdOf(module));
    }
    connect(m_combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &Vtl15CdfAnalyzer::slotAnalyzerChanged);
}

void Vtl15CdfAnalyzer::retranslate()
{
    setWindowTitle(tr("Analyzer"));
}

Vtl15CpcAnalyzer* Vtl15CdfAnalyzer::editedAnalyzer()
{
    EditedConfigurationSource* source = EditedConfigurationSource::installed();
    Vtl15Cpc* configuration = source ? source->editedConfiguration() : nullptr;
    if (!configuration) {
        qCDebug(lcWidgetsDialogs) << "got empty CdfApplication pointer";
        return nullptr;
    }
    return &configuration->analyzer();
}

void Vtl15CdfAnalyzer::refresh()
{
    const Vtl15CpcAnalyzer* analyzer = editedAnalyzer();
    if (!analyzer)
        return;
    const QList<Vtl15IcgMainModule*> modules = offeredModules();
    for (int index = 0; index < modules.size(); ++index) {
        if (moduleIdOf(modules.at(index)) == analyzer->type()) {
            m_combo->setCurrentIndex(index);
            return;
        }
    }
}

void Vtl15CdfAnalyzer::slotAnalyzerChanged()
{
    Vtl15CpcAnalyzer* analyzer = editedAnalyzer();
    if (!analyzer)
        return;
    const QList<Vtl15IcgMainModule*> modules = offeredModules();
    const int index = m_combo->currentIndex();
    if (index < 0 || index >= modules.size() || !modules.at(index))
        return;
    analyzer->setType(moduleIdOf(modules.at(index)));
}

void Vtl15CdfAnalyzer::showEvent(QShowEvent* event)
{
    refresh();
    Vtl15CwgWidget::showEvent(event);
}

} // namespace Vtl15
