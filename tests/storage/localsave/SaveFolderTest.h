/*
 * Gives each test a temporary folder of its own as the application's data folder, and a save-file
 * service over a disk whose operations can be failed by number. Requests come back as tasks, and
 * `Finish` lets the scheduler complete its jobs before it reads a result.
 */
#pragma once

#include <string>
#include <string_view>

#include <gmock/gmock.h>

#include "engine/scene/Application.h"
#include "runtime/Scheduler.h"
#include "storage/localsave/RwFileService.h"
#include "tests/support/common/FaultyFileSystem.h"
#include "tests/support/common/TempFolder.h"

/// A save-file service over a fresh data folder, on a disk that can be made to fail.
class SaveFolderTest : public testing::Test {
protected:
    explicit SaveFolderTest(Scheduler::Jobs jobs = Scheduler::Jobs::InLockstep) : scheduler(jobs) {
        application.DataFolder = folder.Path();
    }

    // The last two folders repeat the arguments that `files` is built with; change both together.
    static std::string InSaves(const std::string& name) { return "LocalSaves/default/saves/" + name; }
    static Files::Bytes BytesOf(std::string_view text) { return {text.begin(), text.end()}; }

    std::string Content(const std::string& name) const { return folder.Read(InSaves(name)); }
    bool Exists(const std::string& path) const { return std::filesystem::exists(folder.Path() / path); }

    template <class T>
    T Finish(const Task<T>& task) {
        scheduler.FinishJobs();
        return task.Result();
    }

    // Being declared first, it is destroyed last, once the scheduler and the application are gone.
    TempFolder folder;
    Engine::Application application;
    Scheduler scheduler;
    const std::shared_ptr<FaultyFileSystem> disk = New<FaultyFileSystem>();
    const std::shared_ptr<Halvor::LocalSave::File::RwFileService> files =
        New<Halvor::LocalSave::File::RwFileService>("default", "saves", disk);
};
