/*
 * Switches caption and check mark together from one flag, so they cannot disagree: true gives
 * "Using" with the mark, false gives "Use it" without it.
 */
#pragma once

#include "ui/Lib/CustomBtn/CaptionBtn.h"

namespace UI::Mvvm::Shop::Component {

class UseLureBtn : public Lib::CustomBtn::CaptionBtn {
public:
    static void Describe(TypeTable<UseLureBtn>& type) {
        type.Base<CaptionBtn>();
        type.Field("checkMark", &UseLureBtn::_checkMark).Required();
    }

    void SetUsesLure(bool usesLure) {
        SetCaption(usesLure ? "Using" : "Use it");
        _checkMark->SetActive(usesLure);
    }

private:
    Ref<Engine::SceneObject> _checkMark;
};

}  // namespace UI::Mvvm::Shop::Component
