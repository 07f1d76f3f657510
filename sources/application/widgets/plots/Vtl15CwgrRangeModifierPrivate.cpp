/*
 * Builds the controls of one range row and keeps its minimum and maximum in order after an edit. A
 * finished edit is rounded first, then compared with the other box, which is pulled along and
 * reported by a signal if the two have crossed. The toggle and outside callers both go through
 * setAutomatic(), which brings the picture and the enabled state in line with the button. The
 * widgets may be destroyed before the row, so they are held in QPointers and tested before use
 * once construction is over.
 */
#include "Vtl15CwgrRangeModifierPrivate.h"

#include "BooleanPictures.h"
#include "Vtl15CagScreenGeometry.h"
#include "Vtl15CegTextFormater.h"
#include "Vtl15CwgrDoubleSpinBox.h"

#include <QtCore/QDebug>
#include <QtCore/QEvent>
#include <QtCore/QLocale>
#include <QtCore/QLoggingCategory>
#include <QtCore/QSignalBlocker>
#include <QtGui/QIcon>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>

#include <limits>

namespace Vtl15 {

namespace {

Q_LOGGING_CATEGORY(lcRangeModifier, "vtl.widgets.plots", QtWarningMsg)

constexpr int kDecimals = 2;
constexpr int kBoxMaximumWidth = 100;
constexpr int kSetButtonWidth = 72;
constexpr double kSingleStep = 0.01;
constexpr int kRoundingPrecision = 4;
constexpr int kRoundingMode = 3;

// Marked here for the translation tools and looked up at run time by tr() in retranslate(). The
// context named here has to match the class, or the lookup finds no translation.
const char* const kSetText = QT_TRANSLATE_NOOP("Vtl15::Vtl15CwgrRangeModifierPrivate", "Set");

const char* const kAutoOn = ":/pixmaps/qssimages/boolean/bool_positive_white.png";
const char* const kAutoOff = ":/pixmaps/qssimages/boolean/bool_negative.png";
const char* const kAutoOnHd = ":/pixmaps/qssimages/boolean/hd_bool_positive_white.png";
const char* const kAutoOffHd = ":/pixmaps/qssimages/boolean/hd_bool_negative.png";

const Vtl15CegTextFormater& roundingFormatter()
{
    // Shared by every row; the formatter keeps no state between calls.
    static const Vtl15CegTextFormater formatter(QString(), QString(), kRoundingPrecision,
                                                kRoundingMode, true);
    return formatter;
}

Vtl15CwgrDoubleSpinBox* boundBox(QWidget* parent)
{
    auto* box = new Vtl15CwgrDoubleSpinBox(kDecimals, parent);
    box->setMaximumWidth(kBoxMaximumWidth);
    box->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    box->setSingleStep(kSingleStep);
    // QDoubleSpinBox starts with the range 0.0 to 99.99 and clamps values to it, so negative or
    // large bounds need this wider one. The lower end is -max() because
    // numeric_limits<double>::min() is the smallest positive normal number.
    box->setRange(-std::numeric_limits<double>::max(), std::numeric_limits<double>::max());
    // Just a hint for on-screen keyboards; it does not restrict what the box accepts.
    box->setInputMethodHints(Qt::ImhDigitsOnly);
    return box;
}

} // namespace

Vtl15CwgrRangeModifierPrivate::Vtl15CwgrRangeModifierPrivate(QWidget* parent)
    : QFrame(parent)
{
    registerBooleanPictures();
    m_autoButton = new QToolButton(this);
    // A checkable button starts unchecked, so a new row is in manual mode with its boxes enabled.
    m_autoButton->setCheckable(true);
    m_setButton = new QToolButton(this);
    m_setButton->setCheckable(false);
    m_setButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_setButton->setFixedWidth(kSetButtonWidth);
    m_minimumBox = boundBox(this);
    m_maximumBox = boundBox(this);
    m_label = new QLabel(this);
    m_label->setTextFormat(Qt::RichText);
    retranslate();
    // Needs the button to exist, as the picture follows its checked state.
    updateAutoPicture();

    // The row is updated before the signal goes out, so listeners find the boxes and the "Set"
    // button already enabled or disabled to match.
    connect(m_autoButton, &QToolButton::toggled, this, [this](bool on) {
        setAutomatic(on);
        emit signalChangedAuto(on);
    });
    connect(m_setButton, &QToolButton::clicked, this,
            &Vtl15CwgrRangeModifierPrivate::signalChanged);
    // Each box checks the opposite bound: editing the minimum may move the maximum, and the
    // reverse below. setValue() does not emit editingFinished, so a correction in one slot does
    // not start the other.
    connect(m_minimumBox, &QDoubleSpinBox::editingFinished, this,
            &Vtl15CwgrRangeModifierPrivate::slotCheckMax);
    connect(m_maximumBox, &QDoubleSpinBox::editingFinished, this,
            &Vtl15CwgrRangeModifierPrivate::slotCheckMin);
}

Vtl15CwgrRangeModifierPrivate::~Vtl15CwgrRangeModifierPrivate()
{
    // The box's grid took the widgets over; they go with their row.
    for (QWidget* widget : widgets())
        delete widget;
}

// Widgets already destroyed elsewhere have become null in their QPointers and are left out, so the
// destructor does not delete them a second time. The order is the one in which the grid is filled.
QList<QWidget*> Vtl15CwgrRangeModifierPrivate::widgets() const
{
    QList<QWidget*> list;
    for (QWidget* widget :
         {static_cast<QWidget*>(m_label), static_cast<QWidget*>(m_autoButton),
          static_cast<QWidget*>(m_minimumBox), static_cast<QWidget*>(m_maximumBox),
          static_cast<QWidget*>(m_setButton)})
        if (widget)
            list.append(widget);
    return list;
}

bool Vtl15CwgrRangeModifierPrivate::isHD() const
{
    return Vtl15CagScreenGeometry().isHighResolution();
}

bool Vtl15CwgrRangeModifierPrivate::isAutomatic() const
{
    return m_autoButton && m_autoButton->isChecked();
}

void Vtl15CwgrRangeModifierPrivate::setAutomatic(bool automatic)
{
    if (m_autoButton) {
        // Without the blocker a call from outside would run the toggled handler and emit
        // signalChangedAuto as if the user had clicked. When the call comes from that handler the
        // button already has this state and setChecked() changes nothing.
        const QSignalBlocker blocker(m_autoButton);
        m_autoButton->setChecked(automatic);
    }
    updateAutoPicture();
    for (QWidget* widget :
         {static_cast<QWidget*>(m_minimumBox), static_cast<QWidget*>(m_maximumBox),
          static_cast<QWidget*>(m_setButton)})
        if (widget)
            widget->setEnabled(!automatic);
}

void Vtl15CwgrRangeModifierPrivate::updateAutoPicture()
{
    if (!m_autoButton)
        return;
    // The screen is asked again on each update, so the picture set follows its present resolution.
    const bool hd = isHD();
    const char* picture =
        m_autoButton->isChecked() ? (hd ? kAutoOnHd : kAutoOn) : (hd ? kAutoOffHd : kAutoOff);
    m_autoButton->setIcon(QIcon(QString::fromLatin1(picture)));
}

double Vtl15CwgrRangeModifierPrivate::minimum() const
{
    return m_minimumBox ? m_minimumBox->value() : 0.0;
}

double Vtl15CwgrRangeModifierPrivate::maximum() const
{
    return m_maximumBox ? m_maximumBox->value() : 0.0;
}

// Does not compare with the maximum. The order of the bounds is restored by the slots that run
// after an edit, so a caller setting both has to pass them in order.
void Vtl15CwgrRangeModifierPrivate::setMinimum(double value)
{
    if (m_minimumBox)
        m_minimumBox->setValue(value);
}

void Vtl15CwgrRangeModifierPrivate::setMaximum(double value)
{
    if (m_maximumBox)
        m_maximumBox->setValue(value);
}

void Vtl15CwgrRangeModifierPrivate::setName(const QString& name)
{
    // The label is set to rich text, so markup in the name is interpreted and a plain "<" or "&"
    // has to arrive escaped.
    if (m_label)
        m_label->setText(name);
}

void Vtl15CwgrRangeModifierPrivate::retranslate()
{
    if (m_setButton)
        m_setButton->setText(tr(kSetText));
}

// Goes through text so that the number kept is the one displayed. The narrowing to float happens
// before formatting, and the fallback returns the value as it came in, without that narrowing.
double Vtl15CwgrRangeModifierPrivate::rounded(double value)
{
    const QString text = roundingFormatter().formatValue(float(value));
    bool ok = false;
    const double back = QLocale().toDouble(text, &ok);
    return ok ? back : value;
}

void Vtl15CwgrRangeModifierPrivate::slotCheckMax()
{
    if (!m_minimumBox || !m_maximumBox)
        return;
    m_minimumBox->setValue(rounded(m_minimumBox->value()));
    // Compares what the boxes hold after rounding. With a maximum of 3, an edited minimum of 5
    // sets the maximum to 5 and emits signalChangedMax(5); equal bounds are left alone and emit
    // nothing.
    if (m_minimumBox->value() > m_maximumBox->value()) {
        qCDebug(lcRangeModifier) << "Correcting maximum value";
        m_maximumBox->setValue(m_minimumBox->value());
        emit signalChangedMax(m_maximumBox->value());
    }
}

void Vtl15CwgrRangeModifierPrivate::slotCheckMin()
{
    if (!m_minimumBox || !m_maximumBox)
        return;
    m_maximumBox->setValue(rounded(m_maximumBox->value()));
    // The mirror case: with a minimum of 5, an edited maximum of 3 lowers the minimum to 3 and
    // emits signalChangedMin(3).
    if (m_maximumBox->value() < m_minimumBox->value()) {
        qCDebug(lcRangeModifier) << "Correcting minimum value";
        m_minimumBox->setValue(m_maximumBox->value());
        emit signalChangedMin(m_minimumBox->value());
    }
}

void Vtl15CwgrRangeModifierPrivate::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    // Renews just the button's text; the row's name is whatever setName() was last given, so its
    // owner has to translate it.
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::LocaleChange)
        retranslate();
}

} // namespace Vtl15
