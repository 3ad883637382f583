#include "core/extensions/general/StringExt.h"

#include <utility>

namespace Halvor::Extensions::StringExt {

std::string DebugValue::ToString(size_t depth) const {
    if (_shape == Shape::Plain) return _text;

    const size_t inner = depth + DepthValue;
    std::string text = "{";
    if (_shape == Shape::Sequence) {
        for (const DebugValue& item : _items) text += item.ToString(inner) + " ";
        return text + std::string(depth, ' ') + "}\n";
    }
    const std::string margin(inner, ' ');
    text += "\n";
    for (const DebugValue& item : _items) text += margin + "{" + item._key + " = " + item.ToString(inner) + "}\n";
    return text + margin + "}\n";
}

std::vector<uint8_t> GetUTF8Bytes(std::string_view s) {
    return {s.begin(), s.end()};
}

std::string ToDebugString(const Dictionary<uint8_t, DebugValue>& dictionary, std::string_view prefix,
                          const std::function<std::string(uint8_t)>& parameterCodeToString) {
    Dictionary<std::string, DebugValue> named;
    for (const auto& [code, value] : dictionary) {
        std::string name = ToText(code);
        if (parameterCodeToString) name.append("|").append(parameterCodeToString(code));
        named.Add(std::move(name), value);
    }
    return std::string(prefix) + DebugValue(named).ToString();
}

}  // namespace Halvor::Extensions::StringExt
