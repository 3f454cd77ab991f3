#pragma once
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
    Ref<Text> moneyText;
    Ref<Text> pairsText;
    Ref<Text> keysText;
    int currentMoney = 0;
    int currentPair = 0;
    int currentKey = 0;
    Ref<Image> moneyImage;
    Ref<Image> pairImage;
    Ref<Image> keyImage;
    int levelEarned_Money = 0;
    int levelEarned_Pairs = 0;
    int levelEarned_Keys = 0;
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
    }

    void Start() override;

    void CheckSavedMoney();
    void AddCollectedCurrecy(CurrencyType currencyType, int amout, Vector3 pos);
    void LevelPassedSave();
    Routine TempMoneyCounting();
    void AddMoney(int amount);
    void ReduceMoney(int amount);
    void ReduceKey(int amount);
    void ReducePair(int amount);
    void Save();
    void DebugAddMoney(int amount);
    void DebugAddKey(int amount);
    void DebugAddPairs(int amount);

  private:
    static void Show(Ref<Text>& text, int value);
};

}  // namespace ph
