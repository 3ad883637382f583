#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ui/Lib/PickSys/PickSystem.h"
#include "ui/Mvvm/Popup/PopupView.h"
#include "ui/Mvvm/Shop/LureShopCardPreview.h"

namespace UI::Mvvm::Shop {

class ShopViewModel : public Popup::ViewModelOf<Popup::PopupServices> {
public:
    using Lure = Component::LureShopCardPreview::Lure;
    using ViewModelOf::ViewModelOf;

    /// False when the player cannot afford a piece.
    Task<bool> BuyLure(Lure lureData) { return Player->BuyLure(std::move(lureData)); }
    /// False when the player does not own the lure.
    Task<bool> UseLure(Lure lureData) { return Player->UseLure(std::move(lureData)); }
};

/// Where the player buys lures, a piece at a time, and picks the one to fish with.
class ShopView : public Popup::PopupView<ShopViewModel> {
public:
    using Factory = Popup::FactoryOf<ShopView>;

    static void Describe(TypeTable<ShopView>& type);

    /// Fails with `DuplicateKeyError` when two cards sell the same lure.
    Task<> LoadAsync() override;
    Task<> UnloadAsync() override;
    Task<> ShowAsync(bool forced = false) override;

    /// A picked lure that has no card marks none.
    void RefreshCards();

private:
    using Card = Shop::Component::LureShopCardPreview;

    AsyncHandler Show();
    void OnBuyClick(Card::Lure lureData);
    void OnUseClick(Card::Lure lureData);
    AsyncHandler Settle(Task<bool> deal, std::string refusal);

    Ref<Engine::Button> _closeBtn;
    std::vector<Ref<Card>> _lurePreviews;
    Ref<Lib::PickSys::PickSystem> _pickSystem;
    Dictionary<std::string, Ref<Card>> _cards;  // By the lure's file name.
};

}  // namespace UI::Mvvm::Shop
