/*
 * Writes its life callbacks to the engine's log, so that a test can compare their order with what
 * it expects. Its flags make it switch its object off while being created, or throw on start.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "runtime/Assembly.h"
#include "runtime/EngineLog.h"

/// A component that logs "<object> <callback>" for each callback of its life, and has a field of each kind.
struct Probe : Engine::Component {
    static void Describe(TypeTable<Probe>& type) {
        type.Base<Component>();
        type.Field("order", &Probe::order).Range(-100, 100);
        type.Field("hides", &Probe::hides);
        type.Field("fails", &Probe::fails);
        type.Field("peer", &Probe::peer);
        type.Field("source", &Probe::source);
    }

    static void Register() { Assembly::Named("Tests").Add<Probe>(); }

    int ExecutionOrder() const override { return order; }

    void OnCreate() override {
        Note("create");
        if (hides) GetSceneObject().SetActive(false);
    }

    void OnStart() override {
        // Thrown before the note, so a failed start leaves no "start" line.
        if (fails) throw Error("failed to start");
        Note("start");
    }

    void OnDisable() override { Note("disable"); }
    // Records whether `peer` still holds while this one is being destroyed.
    void OnDestroy() override { Note(peer ? "destroy, peer alive" : "destroy"); }

    void Note(const std::string& callback) const { EngineLog::Info(GetSceneObject().Name + " " + callback); }

    int order = 0;
    bool hides = false;
    bool fails = false;
    Ref<Probe> peer;
    std::shared_ptr<Engine::Template> source;
};
