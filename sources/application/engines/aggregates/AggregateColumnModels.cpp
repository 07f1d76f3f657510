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

namespace Vtl15 {

namespace {

constexpr quint16 kFlag = Vtl15SmstColumnDescription::kMinimumCurrentFlag;
constexpr int kPairBytes = 4;

// A column already walked: where its field starts.
struct Walked
{
    Vtl15CmgValueType valueType;
    quint8 averaging;
    int start;
};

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

int findStart(const QVector<Walked>& walked, const Vtl15CmgValueType& valueType, quint8 averaging)
{
    for (const Walked& column : walked) {
        if (column.averaging == averaging && column.valueType == valueType)
            return column.start;
    }
    return -1;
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

Status AggregateColumnModels::create(const Vtl15CmstAggregateColumnDescriptionRecord& record,
                                     const QVector<Vtl15CmgValueTypeWithUnit>& requests,
                                     const Setup& setup, Models& models)
{
    // A column of the zeroed variant takes its calculated models from the third layout's
    // factory, every other from the second's.
    static const Vtl15CestAggregateA1TableReaderFactoryColumnsV2 kSecondLayout;
    static const Vtl15CestAggregateA1TableReaderFactoryColumnsV3 kThirdLayout;
    auto calculatedFor =
        [&setup](bool zeroed) -> const Vtl15IestAggregateA1TableReaderFactoryColumns& {
        if (setup.calculated)
            return *setup.calculated;
        if (zeroed)
            return kThirdLayout;
        return kSecondLayout;
    };
    const int rowSize = record.rowSize();
    RowReference row = setup.row;
    RowReference recordStart = setup.record ? setup.record : setup.row;

    Models made(size_t(requests.size()));
    auto fits = [rowSize](int start, int bytes) {
        return start >= 0 && bytes >= 0 && start <= rowSize - bytes;
    };

    int offset = 0;
    int coefficient0 = -1;
    int coefficient1 = -1;
    bool havePrevious = false;
    quint16 previousField = DataType_Invalid;
    int previousStart = 0;
    // The array an aggregate column after it reads (-1: the column before is no array).
    int arrayStart = -1;
    quint8 arrayType = DataType_Invalid;
    // Current pairs taken by the current-THD columns.
    int pairBase = -1;
    int nextPair = 0;
    QVector<Walked> walked;

    for (const Vtl15SmstColumnDescription& column : record.columns()) {
        const quint16 own = column.dataTypeField();
        const bool zeroed = (own & kFlag) != 0;
        const bool copy = (own & 0xFF) == DataType_Copy;
        quint16 field = own;
        int start = offset;
        if (copy) {
            field = havePrevious ? previousField : quint16(DataType_Invalid);
            start = havePrevious ? previousStart : offset;
        }
        const quint8 code = quint8(field & 0xFF);
        const int advance = copy ? 0 : storedSizeOf(code);
        const int previousArrayStart = arrayStart;
        const quint8 previousArrayType = arrayType;

        havePrevious = true;
        previousField = field;
        previousStart = start;
        offset += advance;
        walked.append({column.valueType(), column.averaging(), start});
        if (isArrayDataType(code)) {
            arrayStart = start;
            arrayType = code;
        } else if (code != DataType_CopyAsArrayAggregate) {
            arrayStart = -1;
        }
        if (code == DataType_Float32_Coef0) {
            coefficient0 = start;
            continue;
        }
        if (code == DataType_Float32_Coef1) {
            coefficient1 = start;
            continue;
        }
        if (code == DataType_Int32_Span)
            continue;

        // The first request of the column's quantity gets the model, the second a copy of it.
        int first = -1;
        int second = -1;
        for (int r = 0; r < requests.size(); ++r) {
            const Vtl15CmgValueTypeWithUnit& request = requests.at(r);
            if (made[size_t(r)] || request.valueType() != column.valueType()
                || request.averaging() != column.averaging())
                continue;
            if (first < 0)
                first = r;
            else if (second < 0)
                second = r;
        }
        if (first < 0)
            continue;

        const Vtl15CmgValueTypeWithUnit& quantity = requests.at(first);
        const quint16 adjusted = adjustedDataType(field, quantity.unit());
        const quint8 type = quint8(adjusted & 0xFF);
        const bool zeroedModel = zeroed && (adjusted & kFlag) == (field & kFlag);
        const Vtl15IestAggregateA1TableReaderFactoryColumns& calculated = calculatedFor(zeroed);
        std::unique_ptr<Vtl15ImstAggregateColumnModel> model;
        bool pastTheEnd = false;
        auto needs = [&](int at, int bytes) {
            if (!fits(at, bytes))
                pastTheEnd = true;
            return !pastTheEnd;
        };
        auto coefficientScaled = [&](int coefficient) {
            if (needs(start, 2) && needs(coefficient, 4)) {
                if (zeroedModel)
                    model.reset(new Vtl15CmstInt16ZeroedCoefScaledColumnModel(
                        row, quantity, start, recordStart, coefficient));
                else
                    model.reset(new Vtl15CmstInt16CoefScaledColumnModel(row, quantity, start,
                                                                        recordStart, coefficient));
            }
        };
        switch (type) {
        case DataType_Float32:
            if (needs(start, 4)) {
                if (zeroedModel)
                    model.reset(new Vtl15CmstFloatZeroedColumnModel(row, quantity, start));
                else
                    model.reset(new Vtl15CmstFloatColumnModel(row, quantity, start));
            }
            break;
        case DataType_Int8_Status:
            if (needs(start, 1))
                model.reset(new Vtl15CmstInt8ColumnModel(recordStart, quantity, start));
            break;
        case DataType_Int16:
            if (needs(start, 2))
                model.reset(new Vtl15CmstInt16ColumnModel(row, quantity, start));
            break;
        case DataType_Int16xCoef0:
        case DataType_Int16xCoef0_Array20:
        case DataType_Int16xCoef0_Array24:
        case DataType_Int16xCoef0_Array200: coefficientScaled(coefficient0); break;
        case DataType_Int16xCoef1:
        case DataType_Int16xCoef1_Array20:
        case DataType_Int16xCoef1_Array24: coefficientScaled(coefficient1); break;
        case DataType_Int16div100:
        case DataType_Int16div5000:
            if (needs(start, 2)) {
                if (zeroedModel)
                    model.reset(new Vtl15CmstInt16ZeroedConstScaledColumnModel(row, quantity, start,
                                                                               scaleOf(type)));
                else
                    model.reset(new Vtl15CmstInt16ConstScaledColumnModel(row, quantity, start,
                                                                         scaleOf(type)));
            }
            break;
        case DataType_Int16ValidatedDiv100:
        case DataType_Int16ValidatedDiv100_EqualSpacedArray60:
            if (needs(start, 2))
                model.reset(
                    new Vtl15CmstInt16ValidatedConstScaledColumnModel(row, quantity, start, 0.01));
            break;
        case DataType_CopyAsArrayAggregate: {
            if (previousArrayStart < 0) {
                qWarning() << "Invalid previous DataType (It was not the type array)";
                models.clear();
                return Status_Analysis_DataError;
            }
            const int elements = elementCountOf(previousArrayType);
            if (needs(previousArrayStart, 2 * elements))
                model.reset(new Vtl15CmstInt16ConstScaledArrayAggregateColumnModel(
                    row, quantity, previousArrayStart, scaleOf(previousArrayType), elements));
            break;
        }
        case DataType_Int16_DivInt16_Coef:
        case DataType_Int16_DivInt16: {
            const int denominator = findStart(
                walked, referenceOf(quantity.valueType(), quantity.unit()), column.averaging());
            if (denominator < 0)
                model.reset(new Vtl15CmstEmptyColumnModel(quantity));
            else if (needs(start, 2) && needs(denominator, 2)) {
                if (type == DataType_Int16_DivInt16)
                    model.reset(
                        new Vtl15CmstInt16divInt16ColumnModel(row, quantity, start, denominator));
                else
                    model.reset(new Vtl15CmstInt16divInt16CoefColumnModel(
                        row, quantity, start, recordStart, coefficient0, denominator));
            }
            break;
        }
        case DataType_Russian_Plt:
            if (needs(start, 2))
                model.reset(new Vtl15CmstRussianPlt(row, quantity, start, scaleOf(code)));
            break;
        case DataType_Int16xCoef1_Int16xCoef1:
            if (needs(start, kPairBytes) && needs(coefficient1, 4))
                model.reset(calculated.createCalculatedColumn(
                    row, recordStart, quantity, start, coefficient1, type, setup.referenceCurrent));
            break;
        case DataType_Int16Unused_Int16xCoef1:
            if (needs(start, kPairBytes) && needs(coefficient1, 4))
                model.reset(calculated.createAverageCurrentColumn(row, recordStart, quantity, start,
                                                                  coefficient1));
            break;
        case DataType_THD_I_Calculated: {
            // The pairs stand before the first current-THD column, one per channel; each THD
            // column takes the next pair of its channel. A channel not found among the pairs
            // left gives the empty model instead of a walk past them.
            const int pairs = setup.pairChannels.size();
            if (pairBase < 0) {
                pairBase = start - kPairBytes * pairs;
                nextPair = 0;
            }
            int pair = nextPair;
            while (pair < pairs && setup.pairChannels.at(pair) != column.valueType().channel())
                ++pair;
            if (pair >= pairs || pairBase < 0) {
                model.reset(new Vtl15CmstEmptyColumnModel(quantity));
                break;
            }
            nextPair = pair + 1;
            const int at = pairBase + kPairBytes * pair;
            if (needs(at, kPairBytes) && needs(coefficient1, 4))
                model.reset(calculated.createCalculatedColumn(row, recordStart, quantity, at,
                                                              coefficient1, type, qQNaN()));
            break;
        }
        default:
            qWarning() << "Invalid DataType when to create from description" << int(type);
            models.clear();
            return Status_Analysis_DataError;
        }
        if (pastTheEnd) {
            qWarning() << "Column reads past the end of its row" << int(type) << start << rowSize;
            model.reset(new Vtl15CmstEmptyColumnModel(quantity));
        }
        if (!model)
            model.reset(new Vtl15CmstEmptyColumnModel(quantity));
        const Vtl15ImstAggregateColumnModel* source = model.get();
        made[size_t(first)] = std::move(model);
        if (second >= 0)
            made[size_t(second)].reset(new Vtl15CmstAggregateColumnModelCopy(source));
    }
    models = std::move(made);
    return Status_Ok;
}

} // namespace Vtl15
