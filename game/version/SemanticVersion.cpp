/*
 * Splits version text into three numbers and a suffix that is kept word for word, and joins them
 * again as text.
 */
#include "game/version/SemanticVersion.h"

#include <algorithm>

#include "runtime/Errors.h"
#include "runtime/NumberText.h"

namespace Data::Config {

std::string FullVersionNumber::ToString() const {
    return std::to_string(Major) + "." + std::to_string(Minor) + "." + std::to_string(Patch);
}

void SemanticVersion::Describe(TypeTable<SemanticVersion>& type) {
    type.FromText<&SemanticVersion::Parse>();
}

SemanticVersion SemanticVersion::Parse(std::string_view text) {
    // Cutting at the first sign keeps a dot in the suffix out of the count below: "1.2.3-rc.1"
    // leaves "1.2.3". Without a sign the whole text is taken.
    const std::string_view numbers = text.substr(0, text.find_first_of("-+"));
    if (std::ranges::count(numbers, '.') != 2) {
        throw FormatError("'" + std::string(text) + "' is not a version of the form major.minor.patch.");
    }
    const size_t firstDot = numbers.find('.');
    const size_t lastDot = numbers.rfind('.');
    // In "1.20.3" the dots are at 1 and 4, so the middle number starts at 2 and has 4 - 1 - 1 = 2
    // characters.
    return {{NumberText::Parse<uint32_t>(numbers.substr(0, firstDot)),
             NumberText::Parse<uint32_t>(numbers.substr(firstDot + 1, lastDot - firstDot - 1)),
             NumberText::Parse<uint32_t>(numbers.substr(lastDot + 1))},
            std::string(text.substr(numbers.size()))};
}

}  // namespace Data::Config
