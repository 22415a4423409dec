/*
 * Pays for purchases from two balances and keeps the list of coin bundles. `GetCoinCount` joins
 * both balances, while `SetCoinCount` changes only the own one and then has the display refreshed.
 */
#include "Logic/Game/CoinManager.h"

#include <algorithm>
#include <utility>

namespace Korvane {

CoinProduct& CoinManager::AddCoinProduct(CoinProduct product) {
    product.CoinManager = this;
    return CoinProducts.emplace_back(std::move(product));
}

CoinProduct* CoinManager::GetCoinProduct(std::string_view id) {
    const auto found = std::ranges::find(CoinProducts, id, &CoinProduct::ShopID);
    return found == CoinProducts.end() ? nullptr : &*found;
}

int CoinManager::GetCoinCount() const {
    return CoinCount + (Context.Vantry ? Context.Vantry->GetCoinCount() : 0);
}

void CoinManager::SetCoinCount(int coinCount) {
    CoinCount = coinCount;
    UpdateCoincount();
}

void CoinManager::UpdateCoincount() const {
    if (Context.ShowCoinCount)
        Context.ShowCoinCount();
}

bool CoinManager::BuyProduct(int amount, std::function<void()> buyFunction) {
    if (GetCoinCount() < amount)
        return false;
    if (CoinCount >= amount) {
        // Taken before `buyFunction` runs, so that it sees the reduced balance.
        CoinCount -= amount;
        buyFunction();
    } else {
        // The own coins go first, or a wallet that answers at once would show them to the purchase still unspent.
        const int missing = amount - std::exchange(CoinCount, 0);
        // The wallet exists here, since without it the first check would have failed. With 30 own
        // coins, 50 in the wallet and a price of 60, it is asked for 30.
        Context.Vantry->SpendCoin(missing, std::move(buyFunction));
    }
    return true;
}

} // namespace Korvane
