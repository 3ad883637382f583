/*
 * Formats each event as a JSON line on the caller's thread, then hands the text to a worker that
 * appends it to the file. The result comes back to the coroutine, which logs a warning on failure.
 */
#include "sdk/local/EventJournal.h"

#include <fstream>
#include <memory>
#include <system_error>

#include <nlohmann/json.hpp>

#include "runtime/EngineLog.h"
#include "runtime/Scheduler.h"

namespace Sdk {
namespace {

std::string Line(const std::string& library, const std::string& event, const Parameters& parameters) {
    using Json = nlohmann::ordered_json;
    Json line{{"library", library}, {"event", event}, {"params", Json::object()}};
    for (const auto& [name, value] : parameters) line["params"][name] = value;
    // Line breaks inside values are escaped, so an event stays on one line; invalid UTF-8 is
    // replaced instead of throwing.
    return line.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
}

// Takes its arguments by value because the coroutine can outlive the call.
AsyncHandler AppendLine(std::filesystem::path file, std::string line) {
    const auto append = [file, line] {
        // Keeps a folder failure from throwing; the stream then fails to open and the result is
        // false.
        std::error_code showsWhenOpening;
        std::filesystem::create_directories(file.parent_path(), showsWhenOpening);
        std::ofstream stream(file, std::ios::app);
        // Flushes before the check, so that errors in writing buffered text count too.
        return (stream << line).flush().good();
    };
    const bool written = co_await RunOnWorker(append);
    if (!written) EngineLog::Warning("An event could not be added to " + file.string() + ".");
}

}  // namespace

void EventJournal::Append(const std::string& library, const std::string& event, const Parameters& parameters) const {
    AppendLine(_file, Line(library, event, parameters));
}

}  // namespace Sdk
