#include "Vtl15CwgAnalysisGeneralTab.h"

#include "Vtl15CwgBook.h"
#include "Vtl15CwgeViewport.h"
#include "Vtl15IegeScene.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QVBoxLayout>

namespace Vtl15 {

namespace {

constexpr int kFormWidth = 661;
constexpr int kFormHeight = 375;
constexpr int kSpacing = 5;
constexpr int kInfoStretch = 1;
constexpr int kPlotStretch = 3;
constexpr int kPlotMinimumWidth = 100;

QVBoxLayout* boxLayout(QWidget* owner, const char* name)
{
    auto* layout = new QVBoxLayout(owner);
    layout->setObjectName(QLatin1String(name));
    layout->setSpacing(kSpacing);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

QSizePolicy stretched(QSizePolicy::Policy horizontal, QSizePolicy::Policy vertical, int stretch)
{
    QSizePolicy policy(horizontal, vertical);
    policy.setHorizontalStretch(stretch);
    return policy;
}

} // namespace

Vtl15CwgAnalysisGeneralTab::Vtl15CwgAnalysisGeneralTab(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    setObjectName(QStringLiteral("Vtl15CwgAnalysisGeneralTab"));
    resize(kFormWidth, kFormHeight);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    QVBoxLayout* top = boxLayout(this, "verticalLayout_3");
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("splitter"));
    top->addWidget(splitter);

    m_groupInfo = new QGroupBox(splitter);
    m_groupInfo->setObjectName(QStringLiteral("groupInfo"));
    m_groupInfo->setSizePolicy(stretched(QSizePolicy::Minimum, QSizePolicy::Minimum, kInfoStretch));
    QVBoxLayout* info = boxLayout(m_groupInfo, "verticalLayout_19");
    m_text = new QTextEdit(m_groupInfo);
    m_text->setObjectName(QStringLiteral("textEdit_Event"));
    m_text->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    m_text->setMinimumSize(0, 0);
    m_text->setFocusPolicy(Qt::NoFocus);
    m_text->setReadOnly(true);
    m_text->setTextInteractionFlags(Qt::NoTextInteraction);
    info->addWidget(m_text);
    m_lineMarker = new QFrame(m_groupInfo);
    m_lineMarker->setObjectName(QStringLiteral("lineMarker"));
    m_lineMarker->setFrameShape(QFrame::HLine);
    m_lineMarker->setFrameShadow(QFrame::Sunken);
    info->addWidget(m_lineMarker);
    m_checkBoxMarker = new QCheckBox(m_groupInfo);
    m_checkBoxMarker->setObjectName(QStringLiteral("checkBoxMarker"));
    info->addWidget(m_checkBoxMarker);
    splitter->addWidget(m_groupInfo);

    m_stack = new QStackedWidget(splitter);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    m_stack->setSizePolicy(stretched(QSizePolicy::Preferred, QSizePolicy::Preferred, kPlotStretch));
    m_stack->setMinimumSize(kPlotMinimumWidth, 0);
    auto* pageViewport = new QWidget(m_stack);
    pageViewport->setObjectName(QStringLiteral("page_viewport"));
    QVBoxLayout* viewportLayout = boxLayout(pageViewport, "verticalLayout_2");
    auto* background = new QFrame(pageViewport);
    background->setObjectName(QStringLiteral("vewport_background"));
    background->setFrameShape(QFrame::StyledPanel);
    background->setFrameShadow(QFrame::Raised);
    background->setLineWidth(1);
    auto* backgroundLayout = new QHBoxLayout(background);
    backgroundLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    backgroundLayout->setSpacing(0);
    backgroundLayout->setContentsMargins(0, 0, 0, 0);
    m_viewport = new Vtl15CwgeViewport(background);
    m_viewport->setObjectName(QStringLiteral("viewport"));
    m_viewport->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    backgroundLayout->addWidget(m_viewport);
    viewportLayout->addWidget(background);
    m_stack->addWidget(pageViewport);
    auto* pageNoData = new QWidget(m_stack);
    pageNoData->setObjectName(QStringLiteral("page_no_data"));
    QVBoxLayout* noDataLayout = boxLayout(pageNoData, "verticalLayout");
    auto* book = new Vtl15CwgBook(pageNoData);
    book->setObjectName(QStringLiteral("widget_no_data"));
    book->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    noDataLayout->addWidget(book);
    m_stack->addWidget(pageNoData);
    splitter->addWidget(m_stack);
    m_stack->setCurrentIndex(kPageViewport);

    retranslateUi();
    connect(m_checkBoxMarker, &QCheckBox::toggled, this,
            &Vtl15CwgAnalysisGeneralTab::signalMarkerToggled);
}

Vtl15CwgAnalysisGeneralTab::~Vtl15CwgAnalysisGeneralTab()
{
    // The viewport must not paint a scene that is released before it.
    if (m_viewport)
        m_viewport->setScene(nullptr);
}

void Vtl15CwgAnalysisGeneralTab::retranslateUi()
{
    if (!m_groupInfo)
        return;
    m_groupInfo->setTitle(QCoreApplication::translate("Vtl15CwgAnalysisGeneralTab", "Event info"));
    m_checkBoxMarker->setText(
        QCoreApplication::translate("Vtl15CwgAnalysisGeneralTab", "Set as marker in events"));
}

void Vtl15CwgAnalysisGeneralTab::setEventHtml(const QString& html)
{
    m_text->setHtml(html);
}

void Vtl15CwgAnalysisGeneralTab::setInfoTitle(const QString& title)
{
    m_groupInfo->setTitle(title);
}

void Vtl15CwgAnalysisGeneralTab::setMarker(bool visible, bool checked)
{
    const bool blocked = m_checkBoxMarker->blockSignals(true);
    m_checkBoxMarker->setChecked(checked);
    m_checkBoxMarker->setVisible(visible);
    m_checkBoxMarker->blockSignals(blocked);
    m_lineMarker->setVisible(visible);
}

void Vtl15CwgAnalysisGeneralTab::showViewport(bool hasData)
{
    m_stack->setCurrentIndex(hasData ? kPageViewport : kPageNoData);
}

void Vtl15CwgAnalysisGeneralTab::setScene(const QSharedPointer<Vtl15IegeScene>& scene)
{
    m_viewport->setScene(scene.data(), PlotType(0));
    m_scene = scene;
}

} // namespace Vtl15
