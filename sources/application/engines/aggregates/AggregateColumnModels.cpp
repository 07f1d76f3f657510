#include "AggregateColumnModels.h"

#include "Vtl15CestAggregateA1TableReaderFactoryColumnsV3.h"
#include "Vtl15CmstAggregateColumnModelCopy.h"
#include "Vtl15CmstEmptyColumnModel.h"
#include "Vtl15CmstFloatColumnModel.h"
#include "Vtl15CmstFloatZeroedColumnModel.h"
#include "Vtl15CmstInt16CoefScaledColumnModel.h"
#include "Vtl15CmstInt16ColumnModel.h"
#include "Vtl15CmstInt16ConstScaledArrayAggregateColumnModel.h"
#include "Vtl15CmstInt16ConstScaledColumnModel.h"
#include "Vtl15CmstInt16ValidatedConstScaledColumnModel.h"
#include "Vtl15CmstInt16ZeroedCoefScaledColumnModel.h"
#include "Vtl15CmstInt16ZeroedConstScaledColumnModel.h"
#include "Vtl15CmstInt16divInt16CoefColumnModel.h"
#include "Vtl15CmstInt16divInt16ColumnModel.h"
#include "Vtl15CmstInt8ColumnModel.h"
#include "Vtl15CmstRussianPlt.h"

#include <QtCore/QDebug>
#include <QtCore/QHash>
#include <QtCore/QPair>

namespace Vtl15 {

namespace {

constexpr quint16 kFlag = Vtl15SmstColumnDescription::kMinimumCurrentFlag;
constexpr int kPairBytes = 4;

// A quantity as a column and a request name it: value type and averaging.
using QuantityKey = QPair<Vtl15CmgValueType, int>;

// The reference quantity of a relative unit: the value type the denominator column has.
Vtl15CmgValueType referenceOf(const Vtl15CmgValueType& valueType, qint32 unit)
{
    Vtl15CmgValueType reference = valueType;
    const quint8 m = valueType.measureType();
    switch (unit) {
    case 1: reference.setHarmonicOrder(1); break;
    case 2:
        reference.setMeasureType(m == 15 ? 0 : 1);
        reference.setHarmonicOrder(0);
        break;
    case 3:
        reference.setMeasureType(m == 29 ? 15 : 16);
        reference.setHarmonicOrder(1);
        break;
    default:
        reference.setMeasureType(m == 29 ? 0 : 1);
        reference.setHarmonicOrder(0);
        break;
    }
    return reference;
}

// The arrays an array-aggregate column may follow: the half-period arrays and the 60 values of
// ten seconds. The 200 values of the 3 s rows are no such array.
bool isAggregatedArray(quint8 dataType)
{
    return dataType == DataType_Int16xCoef0_Array20 || dataType == DataType_Int16xCoef0_Array24
        || dataType == DataType_Int16xCoef1_Array20 || dataType == DataType_Int16xCoef1_Array24
        || dataType == DataType_Int16ValidatedDiv100_EqualSpacedArray60;
}

} // namespace

quint16 AggregateColumnModels::adjustedDataType(quint16 field, qint32 unit)
{
    const quint8 code = quint8(field & 0xFF);
    if (unit >= 1 && unit <= 4) {
        if (code == DataType_Int16xCoef0 || code == DataType_Int16xCoef1)
            return quint16((field & kFlag) | DataType_Int16_DivInt16_Coef);
        if (code == DataType_Int16)
            return quint16((field & kFlag) | DataType_Int16_DivInt16);
        qWarning() << "DataType::Invalid !!!";
        return DataType_Invalid;
    }
    if (unit == 5)
        return DataType_Russian_Plt;
    if (unit == 6)
        return DataType_Int16Unused_Int16xCoef1;
    return field;
}

namespace {

using Model = std::unique_ptr<Vtl15ImstAggregateColumnModel>;

// A column of the zeroed variant takes its calculated models from the third layout's factory,
// every other from the second's.
const Vtl15IestAggregateA1TableReaderFactoryColumns&
calculatedFor(const AggregateColumnModels::Setup& setup, bool zeroed)
{
    static const Vtl15CestAggregateA1TableReaderFactoryColumnsV2 kSecondLayout;
    static const Vtl15CestAggregateA1TableReaderFactoryColumnsV3 kThirdLayout;
    if (setup.calculated)
        return *setup.calculated;
    if (zeroed)
        return kThirdLayout;
    return kSecondLayout;
}

// Where a column lies in the row and what it reads.
struct Place
{
    // The column's own field, or for a Copy column the field of the column before it.
    quint16 field = DataType_Invalid;
    int start = 0;
    quint8 code = DataType_Invalid;
    bool zeroed = false;
    // The array of the column before (-1: that column is no array).
    int previousArrayStart = -1;
    quint8 previousArrayType = DataType_Invalid;
    // Coefficient and span fields serve no request.
    bool servesRequests = true;
};

// The requests of each quantity in request order. The first request of a column's quantity that
// has no model yet gets the model, the second a copy of it (-1: none); every column of the quantity
// that serves a request gives both their models, so the requests are taken from the front.
class RequestsByQuantity
{
public:
    explicit RequestsByQuantity(const QVector<Vtl15CmgValueTypeWithUnit>& requests)
    {
        m_waiting.reserve(requests.size());
        for (int index = 0; index < requests.size(); ++index) {
            const Vtl15CmgValueTypeWithUnit& request = requests.at(index);
            m_waiting[QuantityKey(request.valueType(), int(request.averaging()))].indices.append(
                index);
        }
    }

    void take(const Vtl15SmstColumnDescription& column, int& first, int& second)
    {
        first = -1;
        second = -1;
        const auto found = m_waiting.find(QuantityKey(column.valueType(), column.averaging()));
        if (found == m_waiting.end())
            return;
        Waiting& waiting = found.value();
        const int left = waiting.indices.size() - waiting.next;
        if (left > 0)
            first = waiting.indices.at(waiting.next);
        if (left > 1)
            second = waiting.indices.at(waiting.next + 1);
        waiting.next += qMin(left, 2);
    }

private:
    struct Waiting
    {
        QVector<int> indices;
        int next = 0;
    };
    QHash<QuantityKey, Waiting> m_waiting;
};

// A walk over the column descriptions of one record in row order: the fields walked so far, the
// coefficients, the array before and the current pairs taken, and the models of the columns.
class ColumnWalk
{
public:
    ColumnWalk(const AggregateColumnModels::Setup& setup, int rowSize)
        : m_setup(setup)
        , m_rowSize(rowSize)
        , m_row(setup.row)
        , m_recordStart(setup.record ? setup.record : setup.row)
    {
    }

    // Steps past the next column.
    Place place(const Vtl15SmstColumnDescription& column);
    // The model of a column for its request; Status_Analysis_DataError for a type without a
    // model or an array aggregate without its array.
    Status model(const Place& place, const Vtl15SmstColumnDescription& column,
                 const Vtl15CmgValueTypeWithUnit& quantity, Model& made);

private:
    struct Column
    {
        const Place& place;
        const Vtl15SmstColumnDescription& description;
        const Vtl15CmgValueTypeWithUnit& quantity;
        quint8 type;
        bool zeroedModel;
    };

    bool fits(int start, int bytes) const
    {
        return start >= 0 && bytes >= 0 && start <= m_rowSize - bytes;
    }
    // Whether the bytes lie in the row; once one does not, the model is past the end.
    bool needs(int at, int bytes)
    {
        if (!fits(at, bytes))
            m_pastTheEnd = true;
        return !m_pastTheEnd;
    }
    Status typedModel(const Column& column, Model& model);
    void coefficientScaled(const Column& column, int coefficient, Model& model);
    Status arrayAggregate(const Column& column, Model& model);
    void ratio(const Column& column, Model& model);
    void currentThd(const Column& column, Model& model);

    const AggregateColumnModels::Setup& m_setup;
    const int m_rowSize;
    const RowReference m_row;
    const RowReference m_recordStart;
    int m_offset = 0;
    int m_coefficient0 = -1;
    int m_coefficient1 = -1;
    bool m_havePrevious = false;
    quint16 m_previousField = DataType_Invalid;
    int m_previousStart = 0;
    // The array an aggregate column after it reads (-1: the column before is no array).
    int m_arrayStart = -1;
    quint8 m_arrayType = DataType_Invalid;
    // Current pairs taken by the current-THD columns.
    int m_pairBase = -1;
    int m_nextPair = 0;
    // Where the first column walked of each quantity starts.
    QHash<QuantityKey, int> m_walked;
    bool m_pastTheEnd = false;
};

Place ColumnWalk::place(const Vtl15SmstColumnDescription& column)
{
    const quint16 own = column.dataTypeField();
    const bool copy = (own & 0xFF) == DataType_Copy;
    Place place;
    place.zeroed = (own & kFlag) != 0;
    place.field = own;
    place.start = m_offset;
    if (copy) {
        place.field = m_havePrevious ? m_previousField : quint16(DataType_Invalid);
        place.start = m_havePrevious ? m_previousStart : m_offset;
    }
    place.code = quint8(place.field & 0xFF);
    const int advance = copy ? 0 : storedSizeOf(place.code);
    place.previousArrayStart = m_arrayStart;
    place.previousArrayType = m_arrayType;

    m_havePrevious = true;
    m_previousField = place.field;
    m_previousStart = place.start;
    m_offset += advance;
    // A relative unit reads the first column walked of its reference quantity.
    const QuantityKey walked(column.valueType(), column.averaging());
    if (!m_walked.contains(walked))
        m_walked.insert(walked, place.start);
    if (isAggregatedArray(place.code)) {
        m_arrayStart = place.start;
        m_arrayType = place.code;
    } else if (place.code != DataType_CopyAsArrayAggregate) {
        m_arrayStart = -1;
    }
    if (place.code == DataType_Float32_Coef0) {
        m_coefficient0 = place.start;
        place.servesRequests = false;
    } else if (place.code == DataType_Float32_Coef1) {
        m_coefficient1 = place.start;
        place.servesRequests = false;
    } else if (place.code == DataType_Int32_Span) {
        place.servesRequests = false;
    }
    return place;
}

Status ColumnWalk::model(const Place& place, const Vtl15SmstColumnDescription& column,
                         const Vtl15CmgValueTypeWithUnit& quantity, Model& made)
{
    const quint16 adjusted = AggregateColumnModels::adjustedDataType(place.field, quantity.unit());
    const Column walked{place, column, quantity, quint8(adjusted & 0xFF),
                        place.zeroed && (adjusted & kFlag) == (place.field & kFlag)};
    Model model;
    m_pastTheEnd = false;
    const Status status = typedModel(walked, model);
    if (status != Status_Ok)
        return status;
    if (m_pastTheEnd) {
        qWarning() << "Column reads past the end of its row" << int(walked.type) << place.start
                   << m_rowSize;
        model.reset(new Vtl15CmstEmptyColumnModel(quantity));
    }
    if (!model)
        model.reset(new Vtl15CmstEmptyColumnModel(quantity));
    made = std::move(model);
    return Status_Ok;
}

Status ColumnWalk::typedModel(const Column& column, Model& model)
{
    const int start = column.place.start;
    const Vtl15CmgValueTypeWithUnit& quantity = column.quantity;
    const Vtl15IestAggregateA1TableReaderFactoryColumns& calculated =
        calculatedFor(m_setup, column.place.zeroed);
    switch (column.type) {
    case DataType_Float32:
        if (needs(start, 4)) {
            if (column.zeroedModel)
                model.reset(new Vtl15CmstFloatZeroedColumnModel(m_row, quantity, start));
            else
                model.reset(new Vtl15CmstFloatColumnModel(m_row, quantity, start));
        }
        break;
    case DataType_Int8_Status:
        if (needs(start, 1))
            model.reset(new Vtl15CmstInt8ColumnModel(m_recordStart, quantity, start));
        break;
    case DataType_Int16:
        if (needs(start, 2))
            model.reset(new Vtl15CmstInt16ColumnModel(m_row, quantity, start));
        break;
    case DataType_Int16xCoef0:
    case DataType_Int16xCoef0_Array20:
    case DataType_Int16xCoef0_Array24:
    case DataType_Int16xCoef0_Array200: coefficientScaled(column, m_coefficient0, model); break;
    case DataType_Int16xCoef1:
    case DataType_Int16xCoef1_Array20:
    case DataType_Int16xCoef1_Array24: coefficientScaled(column, m_coefficient1, model); break;
    case DataType_Int16div100:
    case DataType_Int16div5000:
        if (needs(start, 2)) {
            if (column.zeroedModel)
                model.reset(new Vtl15CmstInt16ZeroedConstScaledColumnModel(m_row, quantity, start,
                                                                           scaleOf(column.type)));
            else
                model.reset(new Vtl15CmstInt16ConstScaledColumnModel(m_row, quantity, start,
                                                                     scaleOf(column.type)));
        }
        break;
    case DataType_Int16ValidatedDiv100:
    case DataType_Int16ValidatedDiv100_EqualSpacedArray60:
        if (needs(start, 2))
            model.reset(
                new Vtl15CmstInt16ValidatedConstScaledColumnModel(m_row, quantity, start, 0.01));
        break;
    case DataType_CopyAsArrayAggregate: return arrayAggregate(column, model);
    case DataType_Int16_DivInt16_Coef:
    case DataType_Int16_DivInt16: ratio(column, model); break;
    case DataType_Russian_Plt:
        if (needs(start, 2))
            model.reset(
                new Vtl15CmstRussianPlt(m_row, quantity, start, scaleOf(column.place.code)));
        break;
    case DataType_Int16xCoef1_Int16xCoef1:
        if (needs(start, kPairBytes) && needs(m_coefficient1, 4))
            model.reset(calculated.createCalculatedColumn(m_row, m_recordStart, quantity, start,
                                                          m_coefficient1, column.type,
                                                          m_setup.referenceCurrent));
        break;
    case DataType_Int16Unused_Int16xCoef1:
        if (needs(start, kPairBytes) && needs(m_coefficient1, 4))
            model.reset(calculated.createAverageCurrentColumn(m_row, m_recordStart, quantity, start,
                                                              m_coefficient1));
        break;
    case DataType_THD_I_Calculated: currentThd(column, model); break;
    default:
        qWarning() << "Invalid DataType when to create from description" << int(column.type);
        return Status_Analysis_DataError;
    }
    return Status_Ok;
}

void ColumnWalk::coefficientScaled(const Column& column, int coefficient, Model& model)
{
    const int start = column.place.start;
    if (needs(start, 2) && needs(coefficient, 4)) {
        if (column.zeroedModel)
            model.reset(new Vtl15CmstInt16ZeroedCoefScaledColumnModel(m_row, column.quantity, start,
                                                                      m_recordStart, coefficient));
        else
            model.reset(new Vtl15CmstInt16CoefScaledColumnModel(m_row, column.quantity, start,
                                                                m_recordStart, coefficient));
    }
}

Status ColumnWalk::arrayAggregate(const Column& column, Model& model)
{
    const int arrayStart = column.place.previousArrayStart;
    if (arrayStart < 0) {
        qWarning() << "Invalid previous DataType (It was not the type array)";
        return Status_Analysis_DataError;
    }
    const quint8 arrayType = column.place.previousArrayType;
    const int elements = elementCountOf(arrayType);
    if (needs(arrayStart, 2 * elements))
        model.reset(new Vtl15CmstInt16ConstScaledArrayAggregateColumnModel(
            m_row, column.quantity, arrayStart, scaleOf(arrayType), elements));
    return Status_Ok;
}

// A relative unit: the value over the column of its reference quantity walked before it.
void ColumnWalk::ratio(const Column& column, Model& model)
{
    const int start = column.place.start;
    const Vtl15CmgValueTypeWithUnit& quantity = column.quantity;
    const int denominator =
        m_walked.value(QuantityKey(referenceOf(quantity.valueType(), quantity.unit()),
                                   column.description.averaging()),
                       -1);
    if (denominator < 0)
        model.reset(new Vtl15CmstEmptyColumnModel(quantity));
    else if (needs(start, 2) && needs(denominator, 2)) {
        if (column.type == DataType_Int16_DivInt16)
            model.reset(new Vtl15CmstInt16divInt16ColumnModel(m_row, quantity, start, denominator));
        else
            model.reset(new Vtl15CmstInt16divInt16CoefColumnModel(
                m_row, quantity, start, m_recordStart, m_coefficient0, denominator));
    }
}

// The pairs stand before the first current-THD column, one per channel; each THD column takes
// the next pair of its channel. A channel not found among the pairs left gives the empty model
// instead of a walk past them.
void ColumnWalk::currentThd(const Column& column, Model& model)
{
    const int pairs = m_setup.pairChannels.size();
    if (m_pairBase < 0) {
        m_pairBase = column.place.start - kPairBytes * pairs;
        m_nextPair = 0;
    }
    int pair = m_nextPair;
    while (pair < pairs
           && m_setup.pairChannels.at(pair) != column.description.valueType().channel())
        ++pair;
    if (pair >= pairs || m_pairBase < 0) {
        model.reset(new Vtl15CmstEmptyColumnModel(column.quantity));
        return;
    }
    m_nextPair = pair + 1;
    const int at = m_pairBase + kPairBytes * pair;
    if (needs(at, kPairBytes) && needs(m_coefficient1, 4))
        model.reset(calculatedFor(m_setup, column.place.zeroed)
                        .createCalculatedColumn(m_row, m_recordStart, column.quantity, at,
                                                m_coefficient1, column.type, qQNaN()));
}

} // namespace

Status AggregateColumnModels::create(const Vtl15CmstAggregateColumnDescriptionRecord& record,
                                     const QVector<Vtl15CmgValueTypeWithUnit>& requests,
                                     const Setup& setup, Models& models)
{
    ColumnWalk walk(setup, record.rowSize());
    RequestsByQuantity waiting(requests);
    Models made(size_t(requests.size()));
    for (const Vtl15SmstColumnDescription& column : record.columns()) {
        const Place place = walk.place(column);
        if (!place.servesRequests)
            continue;
        int first = -1;
        int second = -1;
        waiting.take(column, first, second);
        if (first < 0)
            continue;
        Model model;
        const Status status = walk.model(place, column, requests.at(first), model);
        if (status != Status_Ok) {
            models.clear();
            return status;
        }
        const Vtl15ImstAggregateColumnModel* source = model.get();
        made[size_t(first)] = std::move(model);
        if (second >= 0)
            made[size_t(second)].reset(new Vtl15CmstAggregateColumnModelCopy(source));
    }
    models = std::move(made);
    return Status_Ok;
}

} // namespace Vtl15
