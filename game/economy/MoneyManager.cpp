/*
 * Keeps a level's money, pairs and keys counters in step with the totals held by DataManager, and
 * animates money gains with counting text and flying coins. Start copies the totals in; what the
 * level earns gathers in the levelEarned_ fields until LevelPassedSave adds it to DataManager's
 * totals. Spending changes the copy here and DataManager's total together. The count-ups and the
 * coins are coroutines spread over several frames, and the coins are only for show: no total
 * depends on them.
 */
#include "game/economy/MoneyManager.h"

#include "game/economy/Currency.h"
#include "game/flow/DataManager.h"
#include "platform/services/NumberText.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/visual/Camera.h"

namespace ph {

PH_DEFINE_COMPONENT(MoneyManager)

void MoneyManager::Show(Ref<Text>& text, int value) {
    // A counter that is not set is skipped, so the totals still change in a scene without one.
    if (text) text->text = std::to_string(value);
}

void MoneyManager::Start() {
    CheckSavedMoney();
}

void MoneyManager::CheckSavedMoney() {
    // Needs DataManager::instance to be set already, which DataManager does in its Awake.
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
            // With 5 keys saved and 2 earned, collecting 1 makes the earnings 3 and the counter 8;
            // currentKey itself stays 5.
            levelEarned_Keys = AddCurrency(levelEarned_Keys, amout);
            Show(keysText, AddCurrency(currentKey, levelEarned_Keys));
            break;
        case CurrencyType::pairs:
            levelEarned_Pairs = AddCurrency(levelEarned_Pairs, amout);
            Show(pairsText, AddCurrency(currentPair, levelEarned_Pairs));
            break;
        case CurrencyType::money:
            levelEarned_Money = AddCurrency(levelEarned_Money, amout);
            // The earnings are raised first because the coroutine takes its target from
            // levelEarned_Money.
            StartCoroutine(TempMoneyCounting());
            break;
    }
}

// Adds to DataManager's totals, not to the copies here, and leaves the earnings as they are, so a
// second call would add them again. GameManager::GameFinish calls it behind its isLevelWon check.
void MoneyManager::LevelPassedSave() {
    DataManager& data = *DataManager::instance;
    data.currentMoney = AddCurrency(data.currentMoney, levelEarned_Money);
    data.currentKeys = AddCurrency(data.currentKeys, levelEarned_Keys);
    data.currentPairs = AddCurrency(data.currentPairs, levelEarned_Pairs);
    data.Save();
}

// Starts from the figure on screen, so a gain that arrives during a count-up carries on from
// there. With 120 showing, a total of 100 and 50 earned, it counts from 120 to 150.
Routine MoneyManager::TempMoneyCounting() {
    int from = 0;
    if (moneyText) {
        int64_t parsed = 0;
        if (!TryParseInt64(moneyText->text, parsed))
            throw std::runtime_error("money text is not a number");
        from = ClampCurrency(parsed);
    }
    currentDisplayAmount = from;
    co_await CountMoneyText(from, AddCurrency(levelEarned_Money, currentMoney), 0.5f);
}

// Works back from a total that already includes the gain: currentMoney 600 and diff 100 count from
// 500 to 600.
Routine MoneyManager::Counting(int diff) {
    co_await CountMoneyText(SubtractCurrency(currentMoney, diff), currentMoney, 2.0f);
}

// Within `duration` the counter climbs by the elapsed seconds' share of the gain (about half of
// it in the half-second of an earnings count-up) and then jumps to the target.
Routine MoneyManager::CountMoneyText(int from, int target, float duration) {
    float t = 0;
    do {
        t += Time::deltaTime();
        float k = std::clamp(t, 0.0f, 1.0f);
        // From 100 to 200, a quarter of a second in shows 125; with a duration of 2 the target is
        // reached after one second and then held. The difference is taken in 64 bits because two
        // ints can lie further apart than an int can hold.
        const float shown =
            static_cast<float>(from) + static_cast<float>(int64_t{target} - from) * k;
        Show(moneyText, ClampCurrency(static_cast<int64_t>(shown)));
        co_await EndOfFrame{};
    } while (t <= duration);
    // A float cannot represent every large int, so the exact target is written last.
    Show(moneyText, target);
}

// The amount stays out of DataManager: LevelPassedSave does not count it, and CheckSavedMoney
// replaces it.
void MoneyManager::AddMoney(int amount) {
    currentMoney = AddCurrency(currentMoney, amount);
    Show(moneyText, currentMoney);
}

void MoneyManager::AddMoneyWithCount(int amount) {
    // The total must rise before Counting starts, since Counting subtracts the amount from it to
    // find its starting figure.
    currentMoney = AddCurrency(currentMoney, amount);
    DataManager::instance->currentMoney = currentMoney;
    StartCoroutine(Counting(amount));
}

void MoneyManager::ReduceMoney(int amount) {
    currentMoney = SubtractCurrency(currentMoney, amount);
    // Save writes DataManager's fields, so the new total has to be there first.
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

void MoneyManager::AddUIMoneyAt(Vector3 pos) {
    CoinEffect(pos);
}

void MoneyManager::CoinEffect(Vector3 _pos) {
    SpawnCoins(_pos, 1);
}

void MoneyManager::AddLargeMoneyFromIAP(int amount, Vector3 pos) {
    // Integer division drops the remainder: 95 gives 9 coins.
    SpawnCoins(pos, amount >= 10 ? amount / 10 : 0);
}

int MoneyManager::CoinsInFlight() const {
    int n = 0;
    // Refs to destroyed coins stay in the list until the next spawn, so its size alone would count
    // too many.
    for (const auto& coin : coins_)
        n += coin ? 1 : 0;
    return n;
}

void MoneyManager::SpawnCoins(Vector3 pos, int count) {
    if (count <= 0) return;
    Canvas* canvas = GetComponentInChildren<Canvas>();
    if (!canvas || !moneyImage) {
        Log::Warning("MoneyManager on '" + gameObject().name +
                     "': flying coins need a canvas among its children and the money icon");
        return;
    }
    Camera* camera = Camera::main();
    if (!camera) return;
    const Vector2 size = canvas->size();
    const Vector3 vp = camera->WorldToViewportPoint(pos);
    // Viewport coordinates run from 0 to 1 across the screen; this scales them to the canvas and
    // moves the origin to its centre. On a 1000 by 2000 canvas, (0.75, 0.5) becomes (250, 0).
    const Vector2 at(vp.x * size.x - size.x * 0.5f, vp.y * size.y - size.y * 0.5f);
    // Dropping dead refs before each burst keeps the list from growing throughout the level.
    std::erase_if(coins_, [](const Ref<GameObject>& c) { return !c; });
    for (int i = 0; i < count; ++i) {
        GameObject* coin = Instantiate(moneyImage->gameObject(), &canvas->transform());
        if (auto* rect = coin->GetComponent<RectTransform>()) rect->SetAnchoredPosition(at);
        coins_.emplace_back(coin);
        StartCoroutine(MoveGem(static_cast<float>(i), coin->GetComponent<Image>(), 0));
    }
}

Routine MoneyManager::MoveGem(float time, Ref<Image> image, int /*addMoneyAmount*/) {
    if (!image) co_return;
    image->gameObject().SetActive(true);
    float currentTime = 0;
    Vector3 newPos = image->transform().position();

    // Scatter: a random point around the start, eased out towards.
    const float d = static_cast<float>(Screen::width() / 200);
    const float r1 = Random::Range(-50.0f, 50.0f);
    const float r2 = Random::Range(-100.0f, 100.0f);
    // A screen 1000 wide gives d = 5, so the coin scatters up to 250 vertically and 500 sideways.
    const Vector3 ranPos = newPos - (Vector3(0, 1, 0) * r1 + Vector3(-1, 0, 0) * r2) * d;
    const float fastTime = Random::Range(0.2f, 0.4f);
    do {
        currentTime += Time::smoothDeltaTime();
        // Each frame covers a growing share of the distance still left; the share is 1 once
        // fastTime has passed, which puts the coin on ranPos.
        newPos = newPos + (ranPos - newPos) * std::clamp(currentTime / fastTime, 0.0f, 1.0f);
        image->transform().SetPosition(newPos);
        co_await NextFrame{};
        // The coin can be destroyed while the coroutine waits, so the image is checked again after
        // every wait.
        if (!image) co_return;
    } while (currentTime <= fastTime);

    currentTime = 0;
    newPos = ranPos;
    co_await Seconds{0.1f};
    if (!image) co_return;

    // Flight to the money icon, for one second whatever the flight time drawn.
    time = Random::Range(0.5f, 1.0f);
    do {
        currentTime += Time::deltaTime();
        if (!moneyImage) break;
        // The icon's position is read each frame, so the coin follows an icon that moves. After
        // `time` seconds the share is 1 and the coin stays on the icon until the second is over.
        newPos = newPos + (moneyImage->transform().position() - newPos) *
                              std::clamp(currentTime / time, 0.0f, 1.0f);
        image->transform().SetPosition(newPos);
        co_await NextFrame{};
        if (!image) co_return;
    } while (currentTime <= 1.0f);

    // Also reached when the icon disappears in mid-flight, so the coin is still removed.
    image->gameObject().SetActive(false);
    Destroy(&image->gameObject());
}

}  // namespace ph
