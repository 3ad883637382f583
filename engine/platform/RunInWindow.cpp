/*
 * Runs the game in a window: it catches the stop signals, opens the window, builds the host with
 * the window's size and then loops over frames. Each frame waits for its start time, handles
 * input, steps the host and draws. The renderer lives inside the loop's function and the host
 * inside the window's scope, so both are gone before the window takes the GL context away.
 */
#include "engine/platform/RunInWindow.h"

#include <cstdlib>
#include <thread>

#include "engine/platform/DisplayError.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/PointerInput.h"
#include "engine/platform/StopSignals.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "runtime/EngineLog.h"

namespace Engine {
namespace {

/// False once the window has been closed.
bool HandleEvents(const Window& window, PointerInput& input) {
    bool open = true;
    // Empties the queue even after a quit event. The layout is asked for again at each event, so
    // clicks after a resize are placed by the new size.
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT) open = false;
        input.Handle(event, window.Layout(), window.SizeInUnits());
    }
    return open;
}

int RunFrames(Window& window, Host& host, const std::function<void()>& start) {
    Application& application = Application::Current();
    application.Motor = [&window](int64_t milliseconds) { window.Vibrate(milliseconds); };
    Renderer renderer;
    PointerInput input(host.Pointers());
    start();

    FramePacer pacer(FramePacer::Clock::now());
    for (bool open = true; open && !StopSignals::Arrived() && !application.ExitStatus;) {
        const FramePacer::Frame frame = pacer.Next(FramePacer::Clock::now(), application.TargetFrameRate);
        std::this_thread::sleep_until(frame.Start);
        open = HandleEvents(window, input);
        // Set between input and step, so that the step already sees a resize from this frame's
        // events.
        application.ScreenSize = window.Layout().Size;
        host.Step(frame.Seconds);
        // A minimised window skips only the drawing; the host has stepped all the same.
        if (window.IsVisible()) window.Present(renderer.Draw(), application.VerticalSyncCount);
    }
    // A closed window or a stop signal leaves no status of its own and so counts as success.
    return application.ExitStatus.value_or(EXIT_SUCCESS);
}

}  // namespace

int RunInWindow(HostOptions hostOptions, const WindowOptions& windowOptions, const std::function<void()>& start) {
    StopSignals::Catch();
    try {
        Window window(windowOptions.Size);
        if (!windowOptions.IconFile.empty()) window.SetIcon(windowOptions.IconFile);
        hostOptions.ScreenSize = window.Layout().Size;
        Host host(hostOptions);
        return RunFrames(window, host, start);
    } catch (const DisplayError& error) {
        EngineLog::Error(error.what());
    } catch (...) {
        EngineLog::Exception(std::current_exception());
    }
    return EXIT_FAILURE;
}

}  // namespace Engine
