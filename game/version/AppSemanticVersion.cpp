/*
 * Loads the version asset and derives two values from it, a hash and a text without dots. The hash
 * reads only the three numbers, so a suffix leaves it unchanged. The text keeps the suffix.
 */
#include "game/version/AppSemanticVersion.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/assets/Resources.h"

namespace Data::Config {

void AppSemanticVersion::Describe(TypeTable<AppSemanticVersion>& type) {
    type.Base<Engine::Asset>();
    type.Field("semVer", &AppSemanticVersion::_semVer);
}

std::shared_ptr<AppSemanticVersion> AppSemanticVersion::Instance() {
    auto version = Engine::Resources::Load<AppSemanticVersion>(AssetName);
    if (!version) throw Engine::AssetError(std::string(AssetName) + ".yaml: is missing or is no version");
    return version;
}

int32_t AppSemanticVersion::BuildNumberHash() const {
    // One running hash for the characters at even places and one for those at odd places.
    std::array<uint32_t, 2> hashes{5381, 5381};
    size_t place = 0;
    for (const char character : GetVersion().ToString()) {
        // For "1.2.3" the digits go into the first hash and the two dots into the second. The
        // unsigned arithmetic wraps on overflow, and the result relies on that.
        uint32_t& hash = hashes[place++ % 2];
        hash = (hash * 33) ^ static_cast<uint32_t>(character);
    }
    return static_cast<int32_t>(hashes[0] + hashes[1] * 1566083941U);
}

std::string AppSemanticVersion::PackVer() const {
    std::string text = _semVer.ToString();
    // Dots in the suffix change too: "1.2.3-rc.1" becomes "1_2_3-rc_1".
    std::ranges::replace(text, '.', '_');
    return text;
}

}  // namespace Data::Config
