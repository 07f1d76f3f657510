/*
 * Stacks three marker read-outs and three pairwise comparisons in one frame and binds them to the
 * three markers given to setMarkers(). The first complete call creates the widgets; later calls
 * rebind the same ones. Titles and names are set in retranslate(), which runs after binding and
 * again on a locale or language change. Horizontal quantity and title font are handed on to the
 * widgets that exist at the time and are not stored here, so they have an effect only after the
 * first complete setMarkers().
 */
#include "Vtl15CwgrMarkerContainer.h"

#include "Vtl15CesStyler.h"
#include "Vtl15CmgrMarker.h"
#include "Vtl15CwgrMarker.h"
#include "Vtl15CwgrMarkerComparison.h"
#include "Vtl15ImgrWaveform.h"

#include <QtCore/QEvent>
#include <QtWidgets/QVBoxLayout>

namespace Vtl15 {

namespace {

// Entry i names the pair in kComparedPairs[i], counted from 1: {0, 2} is "1-3". The macro only
// marks the texts and tr() in retranslate() looks them up, so the context must stay the full name
// of the class.
const char* const kDifferenceTexts[Vtl15CwgrMarkerContainer::kMarkerCount] = {
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CwgrMarkerContainer", "Difference 1-2"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CwgrMarkerContainer", "Difference 2-3"),
    QT_TRANSLATE_NOOP("Vtl15::Vtl15CwgrMarkerContainer", "Difference 1-3")};

// The two markers comparison i compares.
constexpr int kComparedPairs[Vtl15CwgrMarkerContainer::kMarkerCount][2] = {{0, 1}, {1, 2}, {0, 2}};

} // namespace

Vtl15CwgrMarkerContainer::Vtl15CwgrMarkerContainer(const qint64& timeShift, QWidget* parent)
    : QFrame(parent)
    , m_timeShift(timeShift)
{
    m_layout = new QVBoxLayout(this);
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
    if (Vtl15CesStyler* styler = Vtl15CesStyler::instance())
        styler->markChangedForPrint(this);
}

Vtl15CwgrMarkerContainer::~Vtl15CwgrMarkerContainer() = default;

void Vtl15CwgrMarkerContainer::setMarkers(Vtl15CmgrMarker* first, Vtl15CmgrMarker* second,
                                          Vtl15CmgrMarker* third)
{
    // An incomplete set is ignored and the earlier markers stay bound.
    if (!first || !second || !third)
        return;
    m_markers = {first, second, third};
    if (m_markerWidgets.size() < kMarkerCount || m_comparisons.size() < kMarkerCount) {
        createMarkerWidgets();
    } else {
        for (int i = 0; i < kMarkerCount; ++i)
            m_markerWidgets.at(i)->setMarker(m_markers.at(i));
        bindComparisons();
    }
    retranslate();
}

void Vtl15CwgrMarkerContainer::createMarkerWidgets()
{
    for (int i = 0; i < kMarkerCount; ++i) {
        // Made without parent; adding it to m_layout below makes this frame its parent and owner.
        auto* readOut = new Vtl15CwgrMarker(m_timeShift);
        readOut->setMarker(m_markers.at(i));
        m_markerWidgets.append(readOut);
    }
    for (int i = 0; i < kMarkerCount; ++i)
        m_comparisons.append(new Vtl15CwgrMarkerComparison());
    // Needs m_markers and all three comparisons in place, as it indexes both lists.
    bindComparisons();
    // Alternating the two kinds gives the order value 1, difference 1-2, value 2, difference 2-3,
    // value 3, difference 1-3.
    for (int i = 0; i < kMarkerCount; ++i) {
        Vtl15CwgrMarker* readOut = m_markerWidgets.at(i);
        Vtl15CwgrMarkerComparison* comparison = m_comparisons.at(i);
        readOut->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        m_layout->addWidget(readOut);
        comparison->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        m_layout->addWidget(comparison);
        connect(readOut, &Vtl15CwgrMarker::signalStateChanged, this,
                &Vtl15CwgrMarkerContainer::signalStateChanged, Qt::UniqueConnection);
    }
}

void Vtl15CwgrMarkerContainer::bindComparisons()
{
    for (int i = 0; i < kMarkerCount; ++i)
        m_comparisons.at(i)->setMarkers(m_markers.at(kComparedPairs[i][0]),
                                        m_markers.at(kComparedPairs[i][1]));
}

void Vtl15CwgrMarkerContainer::setHorizontalQuantity(int quantity, int scaleType)
{
    // The widgets only store the setting; their shown texts change at the next refresh.
    for (Vtl15CwgrMarker* readOut : qAsConst(m_markerWidgets))
        readOut->setHorizontalQuantity(quantity, scaleType);
    for (Vtl15CwgrMarkerComparison* comparison : qAsConst(m_comparisons))
        comparison->setHorizontalQuantity(quantity, scaleType);
}

QFont Vtl15CwgrMarkerContainer::titleFont() const
{
    if (m_markerWidgets.size() >= kMarkerCount && m_markerWidgets.first())
        return m_markerWidgets.first()->titleFont();
    return font();
}

void Vtl15CwgrMarkerContainer::setTitleFont(const QFont& font)
{
    if (m_markerWidgets.size() < kMarkerCount)
        return;
    for (int i = 0; i < kMarkerCount; ++i)
        m_markerWidgets.at(i)->setTitleFont(font);
}

void Vtl15CwgrMarkerContainer::retranslate()
{
    if (m_comparisons.size() >= kMarkerCount)
        for (int i = 0; i < kMarkerCount; ++i)
            m_comparisons.at(i)->setTitle(tr(kDifferenceTexts[i]));
    if (m_markerWidgets.size() >= kMarkerCount)
        for (int i = 0; i < kMarkerCount; ++i) {
            // Indices start at 0 and names at 1, so i = 0 gives "Value 1: " when untranslated. The
            // read-out rewrites its title only if the name differs.
            m_markerWidgets.at(i)->setName(tr("Value %1: ").arg(i + 1));
            m_markerWidgets.at(i)->updatePositionTexts();
        }
}

void Vtl15CwgrMarkerContainer::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LocaleChange || event->type() == QEvent::LanguageChange)
        retranslate();
}

} // namespace Vtl15
