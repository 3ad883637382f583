#pragma once

#include "ui/Mvvm/Common/CommonViewProvider.h"
#include "ui/Mvvm/Config/RuntimeSettingsView.h"
#include "ui/Mvvm/FishBaiting/FishBaitingView.h"
#include "ui/Mvvm/FishingProcess/IFishingProcessView.h"
#include "ui/Mvvm/Hud/Hud.h"
#include "ui/Mvvm/Load/LoadView.h"
#include "ui/Mvvm/Location/FishLocationView.h"
#include "ui/Mvvm/Popup/CastResultPopup.h"
#include "ui/Mvvm/Popup/NewLocationPopup.h"
#include "ui/Mvvm/Popup/NewQuestPopup.h"
#include "ui/Mvvm/Popup/QuestCompletePopup.h"
#include "ui/Mvvm/Shop/ShopView.h"
#include "ui/Mvvm/Tutorial/ITutorialScreen.h"

/// The screens of a location, under their short names.
namespace App::Boot {

using UI::Mvvm::App::Load::LoadView;
using UI::Mvvm::Common::CommonViewProvider;
using UI::Mvvm::Config::RuntimeDesign::RuntimeSettingsView;
using UI::Mvvm::FishBaiting::FishBaitingView;
using UI::Mvvm::FishingProcess::IFishingProcessView;
using UI::Mvvm::FishingProcess::IFishingProcessViewDataFactory;
using UI::Mvvm::FishingProcess::IFishingProcessViewFactory;
using UI::Mvvm::HUD::Hud;
using UI::Mvvm::Location::FishLocationView;
using UI::Mvvm::Popup::CastResultPopup;
using UI::Mvvm::Popup::NewLocationPopup;
using UI::Mvvm::Popup::NewQuestPopup;
using UI::Mvvm::Popup::QuestCompletePopup;
using UI::Mvvm::Shop::ShopView;
using UI::Mvvm::Tutorial::ITutorialScreen;
using UI::Mvvm::Tutorial::ITutorialScreenDataFactory;
using UI::Mvvm::Tutorial::ITutorialScreenFactory;

}  // namespace App::Boot
