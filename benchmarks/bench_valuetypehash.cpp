// bench-links: vtl_models_core
// bench-cost: 20
// Value types as QHash keys: the shipped hash, which takes the harmonic order as its byte, against
// the hash that sign-extends the order over the whole key (every series without an order then
// hashes to all ones and a hash of them degenerates into one chain). Also the grouping of value
// types into macro types.

#include "Vtl15CmgValueMacroType.h"
#include "Vtl15CmgValueType.h"

#include <QtCore/QHash>
#include <QtCore/QVector>

#include <benchmark/benchmark.h>

#include <iterator>

namespace {

using Vtl15::Vtl15CmgValueMacroType;
using Vtl15::Vtl15CmgValueType;

// The hash with the sign-extended order, kept here only for comparison.
quint32 signExtendedHash(const Vtl15CmgValueType& valueType)
{
    return (quint32(valueType.measureType()) << 24) | (quint32(valueType.channel()) << 16)
        | (quint32(valueType.value()) << 8) | quint32(qint32(valueType.harmonicOrder()));
}

// A value type hashed with signExtendedHash.
struct SignExtendedKey
{
    Vtl15CmgValueType valueType;
    bool operator==(const SignExtendedKey& other) const { return valueType == other.valueType; }
};

uint qHash(const SignExtendedKey& key, uint seed = 0)
{
    return signExtendedHash(key.valueType) ^ seed;
}

constexpr int kValueCodes[] = {128, 129, 130, 131, 0,  1,  2,  3,  4,  5,  6,
                               7,   8,   9,   10,  11, 12, 13, 14, 15, 16, 17};
constexpr int kChannelCount = 18;

// count distinct value types without a harmonic order: every value code on every channel of
// every measure type, as the columns of recorded aggregates are.
QVector<Vtl15CmgValueType> distinctValueTypes(int count)
{
    QVector<Vtl15CmgValueType> valueTypes;
    valueTypes.reserve(count);
    for (int type = 0; type < 256 && valueTypes.size() < count; ++type) {
        for (int channel = 0; channel < kChannelCount && valueTypes.size() < count; ++channel) {
            for (int value : kValueCodes) {
                if (valueTypes.size() == count)
                    break;
                valueTypes.append(Vtl15CmgValueType(quint8(type), quint8(channel), value));
            }
        }
    }
    return valueTypes;
}

template <typename Key, typename MakeKey>
void insertAndLookUp(benchmark::State& state, MakeKey makeKey)
{
    const QVector<Vtl15CmgValueType> valueTypes = distinctValueTypes(int(state.range(0)));
    for (auto _ : state) {
        QHash<Key, int> hash;
        for (int i = 0; i < valueTypes.size(); ++i)
            hash.insert(makeKey(valueTypes[i]), i);
        qint64 sum = 0;
        for (const Vtl15CmgValueType& valueType : valueTypes)
            sum += hash.value(makeKey(valueType));
        benchmark::DoNotOptimize(sum);
        if (hash.size() != valueTypes.size())
            state.SkipWithError("keys lost");
    }
    state.SetItemsProcessed(state.iterations() * valueTypes.size());
}

void BM_QHashShippedHash(benchmark::State& state)
{
    insertAndLookUp<Vtl15CmgValueType>(state, [](const Vtl15CmgValueType& v) { return v; });
}

void BM_QHashSignExtendedHash(benchmark::State& state)
{
    insertAndLookUp<SignExtendedKey>(state,
                                     [](const Vtl15CmgValueType& v) { return SignExtendedKey{v}; });
}

// n value types of recorded columns, with many repeats: a few quantities on many channels.
QVector<Vtl15CmgValueType> recordedColumns(int count)
{
    QVector<Vtl15CmgValueType> valueTypes;
    valueTypes.reserve(count);
    quint32 state = 12345;
    for (int i = 0; i < count; ++i) {
        state = state * 1103515245u + 12345u;
        const quint8 type = quint8((state >> 16) % 64);
        const quint8 channel = quint8((state >> 8) % kChannelCount);
        const int value =
            kValueCodes[(state >> 24) % std::size(kValueCodes)] | ((state & 1) ? 8 : 0);
        valueTypes.append(Vtl15CmgValueType(type, channel, value));
    }
    return valueTypes;
}

void BM_MacroTypesOf(benchmark::State& state)
{
    const QVector<Vtl15CmgValueType> valueTypes = recordedColumns(int(state.range(0)));
    for (auto _ : state) {
        const QVector<Vtl15CmgValueMacroType> macroTypes =
            Vtl15CmgValueMacroType::macroTypesOf(valueTypes);
        benchmark::DoNotOptimize(macroTypes.size());
    }
    state.SetItemsProcessed(state.iterations() * valueTypes.size());
}

} // namespace

BENCHMARK(BM_QHashShippedHash)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
// A single chain of 100,000 keys takes seconds per pass; one pass shows the difference.
BENCHMARK(BM_QHashSignExtendedHash)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QHashSignExtendedHash)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MacroTypesOf)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
