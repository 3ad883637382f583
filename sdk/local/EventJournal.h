#pragma once

#include <filesystem>
#include <string>
#include <utility>

#include "sdk/Parameters.h"

namespace Sdk {

/// A file of events, a JSON object a line: `{"library":"analytics","event":"login","params":{}}`.
class EventJournal {
public:
    explicit EventJournal(std::filesystem::path file) : _file(std::move(file)) {}

    /// Adds a line, off the main thread and in the order of the calls. A failure costs the event and a warning.
    void Append(const std::string& library, const std::string& event, const Parameters& parameters) const;

private:
    std::filesystem::path _file;
};

}  // namespace Sdk
