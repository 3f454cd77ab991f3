#include "game/economy/MoneyManager.h"

#include "game/economy/Currency.h"
#include "game/flow/DataManager.h"
#include "platform/services/NumberText.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ph {

PH_DEFINE_COMPONENT(MoneyManager)

void MoneyManager::Show(Ref<Text>& text, int value) {
    if (text) text->text = std::to_string(value);
}

void MoneyManager::Start() {
    CheckSavedMoney();
}

void MoneyManager::CheckSavedMoney() {
    DataManager& data = *DataManager::instance;
    currentMoney = data.currentMoney;
    currentPair = data.currentPairs;
    currentKey = data.currentKeys;
    Show(moneyText, currentMoney);
    Show(pairsText, currentPair);
    Show(keysText, currentKey);
}

void MoneyManager::AddCollectedCurrecy(CurrencyType currencyType, int amout, Vector3 /*pos*/) {
    switch (currencyType) {
        case CurrencyType::keys:
            levelEarned_Keys = AddCurrency(levelEarned_Keys, amout);
            Show(keysText, AddCurrency(currentKey, levelEarned_Keys));
            break;
        case CurrencyType::pairs:
            levelEarned_Pairs = AddCurrency(levelEarned_Pairs, amout);
            Show(pairsText, AddCurrency(currentPair, levelEarned_Pairs));
            break;
        case CurrencyType::money:
            levelEarned_Money = AddCurrency(levelEarned_Money, amout);
            StartCoroutine(TempMoneyCounting());
            break;
    }
}

void MoneyManager::LevelPassedSave() {
    DataManager& data = *DataManager::instance;
    data.currentMoney = AddCurrency(data.currentMoney, levelEarned_Money);
    data.currentKeys = AddCurrency(data.currentKeys, levelEarned_Keys);
    data.currentPairs = AddCurrency(data.currentPairs, levelEarned_Pairs);
    data.Save();
}

// Counts the money text up. The blend is the elapsed time in seconds (not a fraction of the
// half-second), so the counter climbs about half way and then jumps to the total.
Routine MoneyManager::TempMoneyCounting() {
    float t = 0;
    const float duration = 0.5f;
    int from = 0;
    if (moneyText) {
        int64_t parsed = 0;
        if (!TryParseInt64(moneyText->text, parsed))
            throw std::runtime_error("money text is not a number");
        from = ClampCurrency(parsed);
    }
    currentDisplayAmount = from;
    const int target = AddCurrency(levelEarned_Money, currentMoney);
    do {
        t += Time::deltaTime();
        float k = std::clamp(t, 0.0f, 1.0f);
        const float shown =
            static_cast<float>(from) + static_cast<float>(int64_t{target} - from) * k;
        Show(moneyText, ClampCurrency(static_cast<int64_t>(shown)));
        co_await EndOfFrame{};
    } while (t <= duration);
    Show(moneyText, target);
}

void MoneyManager::AddMoney(int amount) {
    currentMoney = AddCurrency(currentMoney, amount);
    Show(moneyText, currentMoney);
}

void MoneyManager::ReduceMoney(int amount) {
    currentMoney = SubtractCurrency(currentMoney, amount);
    DataManager::instance->currentMoney = currentMoney;
    Save();
    Show(moneyText, currentMoney);
}

void MoneyManager::ReduceKey(int amount) {
    currentKey = SubtractCurrency(currentKey, amount);
    DataManager::instance->currentKeys = currentKey;
    Save();
    Show(keysText, currentKey);
}

void MoneyManager::ReducePair(int amount) {
    currentPair = SubtractCurrency(currentPair, amount);
    DataManager::instance->currentPairs = currentPair;
    Show(pairsText, currentPair);
}

void MoneyManager::Save() {
    DataManager::instance->Save();
}

void MoneyManager::DebugAddMoney(int amount) {
    currentMoney = AddCurrency(currentMoney, amount);
    DataManager::instance->currentMoney = currentMoney;
    Show(moneyText, currentMoney);
}

void MoneyManager::DebugAddKey(int amount) {
    currentKey = AddCurrency(currentKey, amount);
    DataManager::instance->currentKeys = currentKey;
    Show(keysText, currentKey);
}

void MoneyManager::DebugAddPairs(int amount) {
    currentPair = AddCurrency(currentPair, amount);
    DataManager::instance->currentPairs = currentPair;
    Show(pairsText, currentPair);
}

}  // namespace ph
