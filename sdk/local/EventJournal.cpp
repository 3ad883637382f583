#include "sdk/local/EventJournal.h"

#include <fstream>
#include <memory>
#include <system_error>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "runtime/EngineLog.h"
#include "runtime/Scheduler.h"

namespace Sdk {
namespace {

std::string Line(const std::string& library, const std::string& event, const Parameters& parameters) {
    rapidjson::StringBuffer line;
    rapidjson::Writer writer(line);
    const auto write = [&writer](const std::string& text) {
        writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
    };

    writer.StartObject();
    writer.Key("library");
    write(library);
    writer.Key("event");
    write(event);
    writer.Key("params");
    writer.StartObject();
    for (const auto& [name, value] : parameters) {
        write(name);
        write(value);
    }
    writer.EndObject();
    writer.EndObject();
    return std::string(line.GetString()) + "\n";
}

AsyncHandler AppendLine(std::filesystem::path file, std::string line) {
    const auto append = [file, line] {
        std::error_code showsWhenOpening;
        std::filesystem::create_directories(file.parent_path(), showsWhenOpening);
        std::ofstream stream(file, std::ios::app);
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
