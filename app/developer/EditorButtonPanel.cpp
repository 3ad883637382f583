#include "app/developer/EditorButtonPanel.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <utility>

#include "core/extensions/utility/InspectorAttributes.h"
#include "core/extensions/utility/StringExtension.h"
#include "engine/scene/World.h"
#include "engine/ui/GridLayout.h"
#include "ui/Lib/CustomBtn/CaptionBtn.h"

namespace App::Test {

namespace {

/// Longer lines, such as a whole save record, are cut, so that the few latest lines fit.
constexpr size_t MaxLineLength = 96;

std::string ShortLine(std::string_view text) {
    std::string line(text.substr(0, text.find('\n')));
    if (line.size() > MaxLineLength) line = line.substr(0, MaxLineLength - 3) + "...";
    return line;
}

}  // namespace

/// The lines logged since the last press. The log may be written from any thread, and it calls the sink under its
/// own lock, so the sink reaches the sink that it replaced through this too.
struct EditorButtonPanel::Log {
    std::mutex Lock;
    EngineLog::Sink Previous;
    std::deque<std::string> Lines;  ///< The press first, kept until the next one.
    bool Pressed = false;
    bool Changed = false;
};

void EditorButtonPanel::Describe(TypeTable<EditorButtonPanel>& type) {
    using Self = EditorButtonPanel;
    type.Base<Engine::Component>();
    type.Field("panel", &Self::_panel).Required();
    type.Field("buttons", &Self::_buttons).Required();
    type.Field("log", &Self::_log).Required();
    type.Field("toggle", &Self::_toggle).Required();
    type.Field("open", &Self::_open);
    type.Field("buttonTemplate", &Self::_buttonTemplate).Required();
    type.Field("logLines", &Self::_logLines).Range(1, 20);
}

std::vector<std::string> EditorButtonPanel::Labels() const {
    std::vector<std::string> labels;
    for (const Target& target : _targets) labels.push_back(target.Label);
    return labels;
}

void EditorButtonPanel::OnCreate() {
    _lines = std::make_shared<Log>();
    const auto sink = [lines = _lines](EngineLog::Level level, std::string_view text) {
        const std::lock_guard lock(lines->Lock);
        lines->Previous ? lines->Previous(level, text) : EngineLog::Print(level, text);
        if (!lines->Pressed) return;
        std::string line = ShortLine(text);
        if (level == EngineLog::Level::Error) line = "<color=#EB4147>" + line + "</color>";
        if (level == EngineLog::Level::Warning) line = "<color=#FF8C1F>" + line + "</color>";
        lines->Lines.push_back(std::move(line));
        lines->Changed = true;
    };
    // Holding the lock keeps a line logged meanwhile from missing the sink that this one replaces.
    const std::lock_guard lock(_lines->Lock);
    _lines->Previous = EngineLog::SetSink(sink);
}

void EditorButtonPanel::OnDestroy() {
    // The sinks of the log are set and restored in nested order: this one was set after the sink that it restores.
    EngineLog::SetSink(std::move(_lines->Previous));
}

void EditorButtonPanel::OnStart() {
    FindTargets();
    MakeButtons();
}

void EditorButtonPanel::FindTargets() {
    for (const Ref<Engine::Component>& component : Engine::World::Current().FindAll<Engine::Component>()) {
        const std::shared_ptr<Object> owner = component->shared_from_this();
        AddTargets(owner, typeid(Tamsk::Attributes::EditorButtonAttribute));

        // The assets that the component holds offer theirs, as an editor shows them beside the component.
        const AnyValue self = AnyValue::From(owner);
        for (const MemberInfo* member : component->GetType().Members()) {
            const TypeInfo& memberType = member->Type();
            if (memberType.Kind != TypeKind::Pointer || !memberType.Element().IsObject || !member->CanGet()) continue;
            const AnyValue held = member->Get(self.AddressAs(*member->DeclaringType));
            if (held.IsNull()) continue;
            AddTargets(held.As<std::shared_ptr<Object>>(), typeid(Tamsk::Attributes::ScriptableEditorButtonAttribute));
        }
    }
}

void EditorButtonPanel::AddTargets(const std::shared_ptr<Object>& owner, const std::type_info& mark) {
    for (const MethodInfo* method : owner->GetType().Methods()) {
        if (!method->Attributes.Find(mark)) continue;
        const bool known = std::ranges::any_of(
            _targets, [&](const Target& target) { return target.Method == method && target.Owner.lock() == owner; });
        if (known) continue;
        _targets.push_back({owner, method, Tamsk::Extensions::StringExtension::CamelCaseToSpace(method->Name)});
    }
}

void EditorButtonPanel::MakeButtons() {
    if (_targets.empty()) {
        _panel->GetSceneObject().SetActive(false);
        _toggle->GetSceneObject().SetActive(false);
        return;
    }

    // The panel grows upward from the bottom of the screen by as many rows as the buttons need.
    const Ref<Engine::GridLayout> grid = _buttons->GetComponent<Engine::GridLayout>();
    const int rows = (static_cast<int>(_targets.size()) + grid->ConstraintCount - 1) / grid->ConstraintCount;
    const float height = static_cast<float>(rows) * grid->CellSize.y + static_cast<float>(rows - 1) * grid->Spacing.y +
                         grid->Padding.Top + grid->Padding.Bottom;
    const Ref<Engine::RectTransform> buttons = _buttons->GetSceneObject().GetComponent<Engine::RectTransform>();
    const float chrome = _panel->OwnSize().y - buttons->OwnSize().y;
    buttons->SetOwnSize({buttons->OwnSize().x, height});
    _panel->SetOwnSize({_panel->OwnSize().x, chrome + height});

    for (size_t index = 0; index < _targets.size(); ++index) {
        const Ref<Engine::SceneObject> made = _buttonTemplate->Instantiate(_buttons);
        made->Name = _targets[index].Method->Name;
        const Ref<UI::Lib::CustomBtn::CaptionBtn> button = made->GetComponent<UI::Lib::CustomBtn::CaptionBtn>();
        button->SetCaption(_targets[index].Label);
        button->Clicked.Add(Bind(this, [this, index] { Press(index); }));
    }
    _toggle->Clicked.Add(Bind(this, [this] { SetOpen(!_open); }));
    SetOpen(_open);
}

void EditorButtonPanel::SetOpen(bool open) {
    _open = open;
    _panel->GetSceneObject().SetActive(open);
    // Open, the round button sits on the panel's top corner; folded, it waits at the bottom of the screen.
    const auto toggle = _toggle->GetSceneObject().GetComponent<Engine::RectTransform>();
    const float top = _panel->AnchoredPosition().y + _panel->OwnSize().y;
    toggle->SetAnchoredPosition({toggle->AnchoredPosition().x, open ? top - toggle->OwnSize().y / 2 : 40});
}

void EditorButtonPanel::Press(size_t index) {
    const Target& target = _targets.at(index);
    {
        const std::lock_guard lock(_lines->Lock);
        _lines->Lines = {"<b>" + target.Label + "</b>"};
        _lines->Pressed = true;
        _lines->Changed = true;
    }
    const std::shared_ptr<Object> owner = target.Owner.lock();
    if (!owner || owner->IsDestroyed()) {
        EngineLog::Warning("Its object is gone.");
        return;
    }
    const AnyValue self = AnyValue::From(owner);
    EngineLog::Guard([&] {
        target.Method->Invoke(self.AddressAs(*target.Method->DeclaringType), [&](const TypeInfo& parameterType) {
            return ArgumentFor(*owner, *target.Method, parameterType);
        });
    });
}

AnyValue EditorButtonPanel::ArgumentFor(const Object& owner, const MethodInfo& method,
                                        const TypeInfo& parameterType) const {
    if (const auto* arguments = dynamic_cast<const IEditorButtonArguments*>(&owner)) {
        AnyValue given = arguments->EditorButtonArgument(method, parameterType);
        if (!given.IsNull()) return given;
    }
    return parameterType.Create ? parameterType.Create() : AnyValue();
}

void EditorButtonPanel::OnUpdate() {
    const std::lock_guard lock(_lines->Lock);
    if (!_lines->Changed) return;
    // The label marks up the press, and the lines that follow are the latest ones that fit.
    while (_lines->Lines.size() > static_cast<size_t>(_logLines)) _lines->Lines.erase(_lines->Lines.begin() + 1);
    std::string text;
    for (const std::string& line : _lines->Lines) text += (text.empty() ? "" : "\n") + line;
    _log->SetText(std::move(text));
    _lines->Changed = false;
}

}  // namespace App::Test
