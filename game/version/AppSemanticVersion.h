#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/scene/Application.h"
#include "game/version/SemanticVersion.h"

namespace Data::Config {

/// The version of the game: that of the build, unless the file states a `semVer` of its own.
class AppSemanticVersion : public Engine::Asset {
public:
    using FullVersionNumber = Config::FullVersionNumber;

    static constexpr std::string_view AssetName = "AppSemanticVersion";

    explicit AppSemanticVersion(std::string_view version = Engine::Application::Version)
        : _semVer(SemanticVersion::Parse(version)) {}

    static void Describe(TypeTable<AppSemanticVersion>& type);

    /// Fails with an `AssetError` that names the file when the game has no such asset.
    static std::shared_ptr<AppSemanticVersion> Instance();

    FullVersionNumber GetVersion() const { return _semVer.Numbers; }

    /// Depends on the three numbers alone. Saves are wiped when it differs from the stored one, so the way it is
    /// computed must never change.
    int32_t BuildNumberHash() const;

    /// The whole version with "_" for ".".
    std::string PackVer() const;

private:
    SemanticVersion _semVer;
};

}  // namespace Data::Config
