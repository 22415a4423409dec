#pragma once

#include "Logic/Game/GameContext.h"

#include <string_view>
#include <vector>

namespace Korvane {

class CoinManager;

/// A bundle of coins that the shop sells.
struct CoinProduct {
    std::string ShopID;
    Korvane::CoinManager* CoinManager = nullptr;
};

/// A balance of coins: the player's own, and behind them those of the outside wallet.
class CoinManager {
public:
    explicit CoinManager(GameContext& context) : Context(context) {}
    CoinManager(const CoinManager&) = delete;

    CoinProduct& AddCoinProduct(CoinProduct product);
    /// Null when there is no such product.
    CoinProduct* GetCoinProduct(std::string_view id);

    /// The player's own coins and the wallet's together.
    int GetCoinCount() const;
    void SetCoinCount(int coinCount);
    void AddCoinCount(int amount) { SetCoinCount(CoinCount + amount); }
    void UpdateCoincount() const;

    /// Spends the player's own coins first. `buyFunction` runs once all are paid, which a wallet may do later.
    /// False, and nothing spent, when there are too few.
    bool BuyProduct(int amount, std::function<void()> buyFunction);

    int CoinCount = 0;
    std::deque<CoinProduct> CoinProducts;

private:
    GameContext& Context;
};

} // namespace Korvane
