// fuzz-links: vtl_engines_aggregates
// Reads arbitrary bytes as the column descriptions of an A1 row file, requests over them and one
// stored row of exactly the row size the descriptions give. Building the column models either
// refuses the request or gives models that read only bytes of that row (the row is a heap block
// of its own size, so a read past its end is a sanitizer report), and every model reads NaN once
// the reader stands on no row.

#include "AggregateColumnModels.h"

#include <QtCore/QtNumeric>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kMostColumns = 48;
constexpr int kMostRequests = 24;

// The next input byte, 0 after the end.
struct Bytes
{
    const uint8_t* data;
    size_t size;
    size_t at = 0;
    quint8 next() { return at < size ? data[at++] : 0; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace Vtl15;
    Bytes in{data, size};
    const int columns = in.next() % (kMostColumns + 1);
    QVector<Vtl15SmstColumnDescription> descriptions;
    for (int i = 0; i < columns; ++i) {
        const quint8 measure = in.next();
        const quint8 channel = in.next() % 16;
        const quint8 kindByte = in.next();
        const qint32 kind = kindByte < 240 ? 128 + kindByte % 4 : 254;
        const quint8 type = in.next() % 34;
        const quint16 flag = (in.next() & 1) ? Vtl15SmstColumnDescription::kMinimumCurrentFlag : 0;
        descriptions.append(
            Vtl15SmstColumnDescription(Vtl15CmgValueType(measure, channel, kind, measure % 3),
                                       Averaging_10min, 0, quint16(type | flag)));
    }
    const Vtl15CmstAggregateColumnDescriptionRecord record(descriptions);

    QVector<Vtl15CmgValueTypeWithUnit> requests;
    const int wanted = columns == 0 ? 0 : in.next() % (kMostRequests + 1);
    for (int i = 0; i < wanted; ++i) {
        const Vtl15SmstColumnDescription& column = descriptions.at(in.next() % columns);
        requests.append(Vtl15CmgValueTypeWithUnit(column.valueType(), Averaging(column.averaging()),
                                                  in.next() % 8));
    }
    AggregateColumnModels::Setup setup;
    const int pairs = in.next() % 5;
    for (int i = 0; i < pairs; ++i)
        setup.pairChannels.append(in.next() % 16);
    setup.referenceCurrent = in.next();

    const int rowSize = record.rowSize();
    std::vector<uchar> row(static_cast<size_t>(rowSize));
    for (uchar& byte : row)
        byte = in.next();
    const uchar* current = rowSize > 0 ? row.data() : nullptr;
    setup.row = &current;

    AggregateColumnModels::Models models;
    if (AggregateColumnModels::create(record, requests, setup, models) != Status_Ok)
        return 0;
    if (models.size() != size_t(requests.size()))
        std::abort();
    double sum = 0;
    for (const auto& model : models) {
        if (model)
            sum += model->valueOrNaN() + model->size();
    }
    current = nullptr;
    for (const auto& model : models) {
        if (model && !qIsNaN(model->valueOrNaN()))
            std::abort();
    }
    return sum == 12345.678 ? 1 : 0;
}
