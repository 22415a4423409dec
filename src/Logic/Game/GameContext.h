#pragma once

#include "Host/Interface.h"

#include <deque>
#include <functional>
#include <string>
#include <variant>

namespace Korvane {

class Core;
class Mission;
struct Car;

/// A race or a vehicle that has become available, and of which the player has yet to be told.
using UnlockNotice = std::variant<Mission*, Car*>;

/// The platform's names for its users.
class UserNames : public Interface {
public:
    virtual std::string Steam_GetName(int id) const = 0;
};

/// Coins that the player has earned with an outside service.
class CoinWallet : public Interface {
public:
    virtual int GetCoinCount() const = 0;
    /// Calls `done` once the coins have been taken, which may be later.
    virtual void SpendCoin(int amount, std::function<void()> done) = 0;
    /// Takes the price at once. False, and nothing taken, when the balance is too low.
    virtual bool BuyProduct(int price) = 0;
};

/// What vehicles, races, modes and coins need of the game around them.
class GameContext : public Interface {
public:
    explicit GameContext(Core& engine) : Engine(engine) {}

    /// Saves all progress. A failure is printed and leaves the previous file whole.
    virtual void WriteGameSettings() = 0;

    Core& Engine;
    /// Filled at the back and shown from the front.
    std::deque<UnlockNotice> UnlockPopups;

    // Each is null on a platform without it.
    const UserNames* Steam = nullptr;
    CoinWallet* Vantry = nullptr;
    /// Has the active screen refresh its coin display.
    std::function<void()> ShowCoinCount;
};

} // namespace Korvane
