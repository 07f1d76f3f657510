#pragma once

#include <QtCore/QVector>

namespace Vtl15 {

// Length of the per-order value lists of the live harmonics and interharmonics data: DC (or the
// order 0 group), then orders 1 to 50.
constexpr int kLiveSpectrumSize = 51;

// Equality of live values, in which a NaN (no value) equals a NaN.
bool sameLiveValue(float a, float b);
bool sameLiveValues(const QVector<float>& a, const QVector<float>& b);

// A list of kLiveSpectrumSize NaN values.
QVector<float> emptyLiveSpectrum();

// Replaces target by values when they differ; true on a change. A list of another length is
// refused with the warning "Invalid vector size" and the sizes, and target is kept.
bool storeLiveSpectrum(QVector<float>& target, const QVector<float>& values);

// Replaces target by value when they differ; true on a change.
bool storeLiveValue(float& target, float value);

} // namespace Vtl15
