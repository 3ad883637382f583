#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TextLabel.h"
#include "runtime/Event.h"

namespace Engine {

/// Shows one of several texts. A click lists them all in front of everything else, and the next click ends that.
class Dropdown : public Selectable, public virtual IPointerClickHandler {
public:
    Dropdown() { PressedScale = 1; }

    static void Describe(TypeTable<Dropdown>& type);

    /// Raised with the index whenever another option is chosen, by the pointer or by `SetValue`.
    Event<int> ValueChanged;

    const std::vector<std::string>& Options() const { return _options; }
    void SetOptions(std::vector<std::string> options);

    /// Chooses the option of that index, clamped to the options.
    void SetValue(int index);

    /// Shows the chosen option.
    TextLabel& CaptionLabel() const { return *_caption; }

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void Select(int index);
    void Open();
    void Close();

    Ref<TextLabel> _caption;
    std::shared_ptr<Template> _itemTemplate;  // A button with a label below it.
    std::vector<std::string> _options;
    int _value = 0;
    Ref<SceneObject> _list;
};

}  // namespace Engine
