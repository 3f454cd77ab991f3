#pragma once
#include <vector>

#include "game/GameTypes.h"
#include "platform/core/Core.h"

namespace ph {

class Text;
class Image;

// The level's side of the economy: shows the totals, collects what the level earns and saves the
// earnings when the level is won.
class MoneyManager : public Component {
    PH_COMPONENT(MoneyManager)
  public:
    // The HUD money counter; always holds a plain decimal integer (the count-ups parse it).
    Ref<Text> moneyText;
    // The HUD pairs counter.
    Ref<Text> pairsText;
    // The HUD keys counter.
    Ref<Text> keysText;
    // The saved money total as this level knows it.
    int currentMoney = 0;
    // The saved pairs total as this level knows it.
    int currentPair = 0;
    // The saved keys total as this level knows it.
    int currentKey = 0;
    // The HUD money icon: the template of every flying coin and the point the coins fly to.
    Ref<Image> moneyImage;
    // The HUD pairs icon.
    Ref<Image> pairImage;
    // The HUD keys icon.
    Ref<Image> keyImage;
    // Money earned in this level, not saved until the level is won.
    int levelEarned_Money = 0;
    // Pairs earned in this level, not saved until the level is won.
    int levelEarned_Pairs = 0;
    // Keys earned in this level, not saved until the level is won.
    int levelEarned_Keys = 0;
    // The money figure the counter showed when the last earnings count-up began.
    int currentDisplayAmount = 0;

    template <class V>
    void fields(V& v) {
        v("moneyText", moneyText);
        v("pairsText", pairsText);
        v("keysText", keysText);
        v("currentMoney", currentMoney);
        v("currentPair", currentPair);
        v("currentKey", currentKey);
        v("moneyImage", moneyImage);
        v("pairImage", pairImage);
        v("keyImage", keyImage);
        v("levelEarned_Money", levelEarned_Money);
        v("levelEarned_Pairs", levelEarned_Pairs);
        v("levelEarned_Keys", levelEarned_Keys);
        v("currentDisplayAmount", currentDisplayAmount);
        v.Property("coinsInFlight", [this] { return CoinsInFlight(); });
    }
    template <class M>
    static void methods(M& m) {
        m("CheckSavedMoney", &MoneyManager::CheckSavedMoney);
        m("LevelPassedSave", &MoneyManager::LevelPassedSave);
        m("AddMoney", &MoneyManager::AddMoney);
        m("ReduceMoney", &MoneyManager::ReduceMoney);
        m("ReduceKey", &MoneyManager::ReduceKey);
        m("ReducePair", &MoneyManager::ReducePair);
        m("Save", &MoneyManager::Save);
        m("DebugAddMoney", &MoneyManager::DebugAddMoney);
        m("DebugAddKey", &MoneyManager::DebugAddKey);
        m("DebugAddPairs", &MoneyManager::DebugAddPairs);
        m("AddMoneyWithCount", &MoneyManager::AddMoneyWithCount);
        // Scripts and bindings carry no position: these start the coins at the board's centre.
        m("AddUIMoneyAt", &MoneyManager::AddUIMoneyAtBoard);
        m("AddLargeMoneyFromIAP", &MoneyManager::AddLargeMoneyAtBoard);
    }

    void Start() override;

    // Copies the saved totals into this level and its counters.
    void CheckSavedMoney();
    // Adds to the level earnings of one currency (money counts up; `pos` is not used).
    void AddCollectedCurrecy(CurrencyType currencyType, int amout, Vector3 pos);
    // Adds the level earnings to the saved totals and saves them.
    void LevelPassedSave();
    // Counts the money text up to the total plus the level earnings, over half a second.
    Routine TempMoneyCounting();
    // Adds to the known total and shows it; nothing is saved.
    void AddMoney(int amount);
    // Adds to the known and the saved total (not written to the store) and counts up to it.
    void AddMoneyWithCount(int amount);
    // Counts the money text from the total minus `diff` up to the total, over two seconds.
    Routine Counting(int diff);
    // Takes money off the totals and saves.
    void ReduceMoney(int amount);
    // Takes keys off the totals and saves.
    void ReduceKey(int amount);
    // Takes pairs off the totals; the store gets them with the next save.
    void ReducePair(int amount);
    // Saves the totals.
    void Save();
    // One flying coin from a world position to the money icon.
    void AddUIMoneyAt(Vector3 pos);
    // Spawns one coin at the screen point of the world position `_pos`.
    void CoinEffect(Vector3 _pos);
    // A burst of amount / 10 coins from a world position (none below 10); adds no money.
    void AddLargeMoneyFromIAP(int amount, Vector3 pos);
    // Scatters one coin picture, then flies it to the money icon and removes it. `time` and
    // `addMoneyAmount` do not change what it does.
    Routine MoveGem(float time, Ref<Image> image, int addMoneyAmount);
    // The debug panel's grants: the known and the saved totals rise; nothing is written.
    void DebugAddMoney(int amount);
    void DebugAddKey(int amount);
    void DebugAddPairs(int amount);

    // AddUIMoneyAt and AddLargeMoneyFromIAP from the board's centre, for bindings and scripts.
    void AddUIMoneyAtBoard() { AddUIMoneyAt(Vector3(0)); }
    void AddLargeMoneyAtBoard(int amount) { AddLargeMoneyFromIAP(amount, Vector3(0)); }
    // How many flying coins are on screen.
    int CoinsInFlight() const;

  private:
    static void Show(Ref<Text>& text, int value);
    // The money text blends from `from` to `target`: the blend is the elapsed time in seconds
    // clamped to [0, 1] (not a share of `duration`), and the text ends on `target`.
    Routine CountMoneyText(int from, int target, float duration);
    // Spawns `count` coins at the screen point of `pos`, the i-th with time argument i.
    void SpawnCoins(Vector3 pos, int count);

    // The coins this component spawned; dead ones read null.
    std::vector<Ref<GameObject>> coins_;
};

}  // namespace ph
