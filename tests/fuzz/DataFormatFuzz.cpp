// Any bytes, read as any type or parsed as its text, must cost little and give a value that survives a round trip.
//
//     ASAN_OPTIONS=quarantine_size_mb=16 fuzz-dataformat -max_total_time=600 -rss_limit_mb=256 -timeout=10

#include <cstdint>
#include <cstdlib>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "dataformat/DataTypeExt.h"
#include "runtime/Assembly.h"
#include "tests/dataformat/SampleRecords.h"

namespace {

using namespace Halvor::ByteParser;
using namespace Halvor::Types::Structs;
using namespace Samples;
using DataTypes::BaseDataType;
using std::shared_ptr;
using std::string;
using std::vector;

template <class... Types>
vector<const BaseDataType*> DataTypesOf() {
    return {&BaseLibrary::GetValue<Types>()...};
}

vector<const BaseDataType*> Targets() {
    // Short names, which the fuzzer can stumble on.
    BaseLibrary::RegisterTypeName<shared_ptr<Node>>("N, ");
    BaseLibrary::RegisterTypeName<shared_ptr<Lure>>("L, ");
    BaseLibrary::RegisterTypeName<vector<AnyValue>>("V, ");
    BaseLibrary::RegisterTypeName<Point>("P, ");
    BaseLibrary::RegisterTypeName<string>("S, ");
    Assembly::Named("T").Add<Node, Lure, vector<AnyValue>, Point>();

    return DataTypesOf<shared_ptr<Save>, shared_ptr<Node>, Point, AnyValue, shared_ptr<IBaseDTO>, bool, double, Guid,
                       Date, Depth, string, vector<int64_t>, vector<vector<string>>, std::deque<std::optional<float>>,
                       Dictionary<Guid, vector<Point>>, Dictionary<std::optional<int8_t>, std::pair<uint8_t, string>>,
                       ArrayOf<uint8_t>, ArrayOf<ArrayOf<Guid>>, Array2DOf<string>, Array2DOf<Array2DOf<int16_t>>,
                       std::tuple<ColorType, string, Vector2<float>>, shared_ptr<Range<string>>>();
}

/// Nothing when the format refuses the value, as it does the nulls with which short data is padded.
std::optional<Bytes> TryWrite(const BaseDataType& dataType, const AnyValue& value) {
    try {
        return Pools::BinaryStreamHelper::Write([&](BinaryWriter& writer) { dataType.ToByteArray(writer, value); });
    } catch (const Error&) {
        return std::nullopt;
    }
}

AnyValue Read(const BaseDataType& dataType, ByteSpan bytes) {
    BinaryReader reader(bytes);
    AnyValue value = dataType.ToObject(reader);
    if (reader.Position() > bytes.size()) std::abort();
    return value;
}

void CheckRoundTrip(const BaseDataType& dataType, AnyValue value) {
    const std::optional<Bytes> bytes = TryWrite(dataType, value);
    value = {};  // One large value at a time.
    if (bytes && TryWrite(dataType, Read(dataType, *bytes)) != bytes) std::abort();
}

void CheckText(const BaseDataType& dataType, std::string_view text) {
    AnyValue value;
    try {
        value = dataType.Parse(text);
        dataType.ToViewString(value);
        dataType.ToEditString(value);
    } catch (const Error&) {
        return;
    }
    if (dataType.IsObjectsChanged(value, value)) std::abort();
    CheckRoundTrip(dataType, value);
}

}  // namespace

/// The first byte picks the type, and by its top bit whether the rest is stored bytes or text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const vector<const BaseDataType*> targets = Targets();
    if (size == 0) return 0;
    const BaseDataType& dataType = *targets[(data[0] & 0x7FU) % targets.size()];
    if (data[0] < 0x80) {
        CheckRoundTrip(dataType, Read(dataType, {data + 1, size - 1}));
    } else {
        CheckText(dataType, {reinterpret_cast<const char*>(data + 1), size - 1});
    }
    return 0;
}
