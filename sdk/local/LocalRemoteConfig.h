#pragma once

#include <filesystem>
#include <string>
#include <utility>

#include "runtime/Dictionary.h"
#include "runtime/Object.h"
#include "sdk/IRemoteConfig.h"

namespace Sdk {

/// Answers with a JSON file as newly fetched, or with defaults when there is none. A malformed file fails the fetch
/// and changes nothing.
class LocalRemoteConfig final : public Object, public IRemoteConfig {
public:
    explicit LocalRemoteConfig(std::filesystem::path file) : _file(std::move(file)) {}

    Task<> FetchAsync(AnyValue userAttributes, AnyValue appAttributes) override;
    std::string ConfigText() const override { return _text; }
    bool GetBool(const std::string& key, bool fallback) const override;

private:
    std::filesystem::path _file;
    std::string _text = "{}";
    Dictionary<std::string, bool> _flags;
};

}  // namespace Sdk
