#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "runtime/EngineLog.h"

namespace App::Test {

/// A component whose marked methods take parameters says what a press passes them.
class IEditorButtonArguments {
public:
    virtual ~IEditorButtonArguments() = default;

    /// Null stands for the parameter type's default value.
    virtual AnyValue EditorButtonArgument(const MethodInfo& method, const TypeInfo& parameterType) const = 0;
};

/// Gives a developer scene what an editor would: a button for each method that a running component's table marks
/// with `EditorButtonAttribute`, and for each that an asset held by one marks with `ScriptableEditorButtonAttribute`.
/// A press runs the method, and the panel then shows the lines logged from then on, until the next press.
/// The panel hides itself when the scene has no such method, and its round button folds it away and back.
class EditorButtonPanel : public Engine::Component {
public:
    static void Describe(TypeTable<EditorButtonPanel>& type);

    /// The buttons' labels, in the order shown.
    std::vector<std::string> Labels() const;

    /// Runs the method of that button, as a tap on it does.
    void Press(size_t index);

    bool IsOpen() const { return _open; }
    void SetOpen(bool open);

    /// What the panel shows of the log.
    const std::string& LogText() const { return _log->Text(); }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    struct Target {
        std::weak_ptr<Object> Owner;
        const MethodInfo* Method;
        std::string Label;
    };
    struct Log;

    void FindTargets();
    void AddTargets(const std::shared_ptr<Object>& owner, const std::type_info& mark);
    void MakeButtons();
    AnyValue ArgumentFor(const Object& owner, const MethodInfo& method, const TypeInfo& parameterType) const;

    Ref<Engine::RectTransform> _panel;
    Ref<Engine::Transform> _buttons;
    Ref<Engine::TextLabel> _log;
    Ref<Engine::Button> _toggle;
    std::shared_ptr<Engine::Template> _buttonTemplate;
    int _logLines = 7;
    bool _open = true;

    std::vector<Target> _targets;
    std::shared_ptr<Log> _lines;
};

}  // namespace App::Test
