#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "dataformat/DataMember.h"
#include "dataformat/DataTypeExt.h"

namespace Halvor::ByteParser::DataTypes {

using DataTypeExt::ToBytes;
using DataTypeExt::ToDataType;
using DataTypeExt::ToEditString;
using DataTypeExt::ToViewString;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using Types::Structs::ColorType;
using Types::Structs::Date;
using Types::Structs::ImageType;

using Texts = std::vector<std::string>;
using OptionalText = std::optional<std::string>;

/// "01 FF" and back.
std::string Hex(ByteSpan bytes);
Bytes FromHex(std::string_view hex);

template <class T>
T Read(std::string_view hex) {
    return ToDataType<T>(FromHex(hex));
}

template <class T>
int64_t Consumed(std::string_view hex) {
    return DataTypeExt::ToDataTypeAndPosition<T>(FromHex(hex), 0).second;
}

template <class T>
T Parse(std::string_view text) {
    return BaseLibrary::GetValue<T>().ParseValue(text);
}

template <class T>
bool Changed(const T& before, const T& after) {
    return BaseLibrary::GetValue<T>().IsObjectsChanged(before, after);
}

/// The value is written as exactly these bytes, and they read back as the value.
template <class T>
void ExpectStoredAs(const T& value, std::string_view hex) {
    EXPECT_EQ(Hex(ToBytes(value)), hex);
    EXPECT_FALSE(Changed(value, Read<T>(hex))) << hex;
}

/// The message with which `action` fails.
template <class Action>
std::string FailureOf(const Action& action) {
    try {
        action();
    } catch (const Error& failure) {
        return failure.what();
    }
    return "(no failure)";
}

/// Listens to the format's log. Errors that the test does not take fail it.
class FormatTest : public testing::Test {
protected:
    FormatTest();
    ~FormatTest() override;

    Texts TakeErrors();
    Texts TakeWarnings();

private:
    class Writer;

    std::shared_ptr<Writer> _writer;
};

}  // namespace Halvor::ByteParser::DataTypes
