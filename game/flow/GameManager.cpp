/*
 * Runs a level from first touch to win or loss, linking the board, the sessions, the money and the
 * panels. Awake finds the other controllers and picks the figure set, and Update waits for the
 * touch that starts play. Outcomes set their flag at once and leave the follow-up to Invoke, which
 * calls a method by name after a delay, so renaming such a method means changing the string and
 * its entry in methods() too. The flags isLevelWon and isGameOver keep an outcome from running
 * twice.
 */
#include "game/flow/GameManager.h"

#include "game/board/GridManager.h"
#include "game/characters/CharacterControl.h"
#include "game/debug/DebugControl.h"
#include "game/economy/Currency.h"
#include "game/economy/LivesManager.h"
#include "game/economy/MoneyManager.h"
#include "game/flow/DataManager.h"
#include "game/flow/HomeProgress.h"
#include "game/flow/LevelManager.h"
#include "game/flow/SceneRing.h"
#include "game/sound/SoundManager.h"
#include "game/ui/LevelSesssionUIControl.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/visual/Animation.h"
#include "platform/visual/ParticleSystem.h"

namespace ph {

PH_DEFINE_COMPONENT(GameManager)

void GameManager::Awake() {
    gridManager = FindObjectOfType<GridManager>();
    // A home scene has no sessions, so levelManager stays unset there; the session methods rely on
    // it.
    if (!isInHomeScene) levelManager = FindObjectOfType<LevelManager>();
    if (!isInHomeScene) HomeProgress::CheckHomeSceneIndex(HomeSceneIndex, "GameManager");
    moneyManager = GetComponent<MoneyManager>();
    PrepareCharacters();
}

void GameManager::Start() {
    if (isWithHandPointer && handPointer) handPointer->SetActive(true);
}

void GameManager::PrepareCharacters() {
    switch (characterType) {
        case CharacterType::Button:
            charactersObj = Button_characters;
            rainbowCharacterObj = Button_rainbowCharacterObj;
            characterMats = Button_characterMats;
            break;
        case CharacterType::Cubeman:
            charactersObj = Cubeman_characters;
            rainbowCharacterObj = Cubeman_rainbowCharacterObj;
            characterMats = Cubeman_characterMats;
            break;
        case CharacterType::VariousObjects:
            // The upper bound is exclusive, so this draws 1, 2 or 3. A fixed SetNum outside that
            // range matches no branch and leaves charactersObj as it was.
            if (!isFixed) SetNum = Random::Range(1, 4);
            if (SetNum == 1)
                charactersObj = Various_characters_Set_1;
            else if (SetNum == 2)
                charactersObj = Various_characters_Set_2;
            else if (SetNum == 3)
                charactersObj = Various_characters_Set_3;
            // This family has no material list of its own, so characterMats keeps what the scene
            // gave it.
            rainbowCharacterObj = Various_rainbowCharacterObj;
            break;
    }
}

void GameManager::Update() {
    if (isWithHandPointer && handPointer) {
        if (auto* anim = handPointer->GetComponent<Animation>()) {
            if (Input::GetMouseButtonDown(0))
                anim->Play("handPointerIn");
            else if (Input::GetMouseButtonUp(0))
                anim->Play("handPointerOut");
        }
        Vector3 p = Input::mousePosition();
        handPointer->transform().SetPosition(Vector3(p.x, p.y, 0));
    }
    // Only a press that begins off the UI starts play; once isGameStart is set, this test no
    // longer passes.
    if (!isGameStart && Input::GetMouseButtonDown(0) && !IsPointerOverUIObject()) GameStart();
}

bool GameManager::IsPointerOverUIObject() const {
    EventSystem* events = EventSystem::current();
    if (!events) return false;
    Vector3 p = Input::mousePosition();
    // A single hit does not count as being over the UI; it takes at least two.
    return events->RaycastAll(Vector2(p.x, p.y)).size() > 1;
}

void GameManager::GameStart() {
    isGameStart = true;
    if (PreGameUI) PreGameUI->SetActive(false);
    // The testers' panel, when the level has one, clocks the play time from here.
    if (DebugControl* debug = FindObjectOfType<DebugControl>()) debug->StartCountTime();
}

void GameManager::GameFinish(bool /*ReachFinal*/) {
    // Set before anything is saved, the flag makes a repeated call return here, so progress and
    // earnings are added once.
    if (isLevelWon) return;
    isLevelWon = true;
    gridManager->isGameStarted = false;
    DataManager::instance->LevelCompleted();
    HomeProgress::LevelWon(SceneManager::GetActiveScene().buildIndex);
    moneyManager->LevelPassedSave();
    // Everything is already saved by now, so leaving during this second loses nothing.
    Invoke("ShowWinPanel", 1.0f);
}

void GameManager::GameOver() {
    if (isGameOver) return;
    gridManager->isGameStarted = false;
    isGameOver = true;
    if (loseWord) loseWord->SetActive(true);
    // Despite its name, the delayed method restarts the session, so the lose banner has five
    // seconds on screen.
    Invoke("ShowGameOverPanel", 5.0f);
}

void GameManager::PairOne() {
    // Goes straight into the level's earnings, which are banked only on a win. A level with 5
    // pairs and 2 completed sessions earns 5 * 10 + 2 * 300 = 650.
    moneyManager->levelEarned_Money = AddCurrency(moneyManager->levelEarned_Money, 10);
    // Started on moneyManager, so the coroutine belongs to the component whose text it changes.
    moneyManager->StartCoroutine(moneyManager->TempMoneyCounting());
}

void GameManager::SetCurrentLevel(int lv) {
    currentLevel = lv;
    if (levelSesssionUI) levelSesssionUI->SetLevel(lv);
}

void GameManager::SetCurrentSession(int session, bool ishard) {
    currentSession = session;
    if (levelSesssionUI)
        levelSesssionUI->SetSession(session, levelManager->sessionTransitionTime, ishard);
}

void GameManager::CurrentSessionComplete() {
    Log::Info("Session complete");
    // Input stays paused past the end of this method; the sound follows at 0.5 seconds and the
    // move to the next session at 1.5.
    isGamePaused = true;
    if (PassedSessionEffect_left) PassedSessionEffect_left->Play();
    if (PassedSessionEffect_right) PassedSessionEffect_right->Play();
    Invoke("PlayWinSound", 0.5f);
    moneyManager->levelEarned_Money = AddCurrency(moneyManager->levelEarned_Money, 300);
    moneyManager->StartCoroutine(moneyManager->TempMoneyCounting());
    Invoke("SessionPassDelay", 1.5f);
}

void GameManager::GameOverClosedPressed() {
    if (gameoverPanel) gameoverPanel->SetActive(false);
    // isGameOver is true only until ShowGameOverPanel clears it, so closing the panel leads home
    // only within that time.
    if (isGameOver) ButtonHomePresses();
}

void GameManager::ButtonBackPressed() {
    if (isLevelWon) return;
    gridManager->Back();
}

void GameManager::GamePause(bool pause) {
    isGamePaused = pause;
}

void GameManager::ButtonRestartPresses() {
    if (isLevelWon) return;
    if (LevelManager* lm = FindObjectOfType<LevelManager>()) lm->RestartCurrentSession();
}

void GameManager::ButtonHomePresses() {
    // LivesManager here is the member, which hides the class of the same name; the header
    // therefore writes the type as ::ph::LivesManager.
    if (LivesManager) LivesManager->ConsumeLife();
    SceneManager::LoadScene(HomeSceneIndex);
}

// Next and previous walk the whole ring, so level 20's next opens the first passenger level
// and the ring's last scene leads to the boot scene, which opens the saved level.
void GameManager::BtnNext() {
    SceneManager::LoadScene(SceneRing::Next(SceneManager::GetActiveScene().buildIndex, 0));
}

void GameManager::BtnPrevious() {
    SceneManager::LoadScene(SceneRing::Previous(SceneManager::GetActiveScene().buildIndex));
}

void GameManager::ShowWinPanel() {
    SoundManager::instance->PlaySingle(SoundManager::instance->audio_magichat);
    if (winPanel) winPanel->SetActive(true);
}

void GameManager::ShowGameOverPanel() {
    // The session is put back before the board is opened again, and clearing isGameOver lets a
    // later loss count.
    if (LevelManager* lm = FindObjectOfType<LevelManager>()) lm->RestartCurrentSession();
    gridManager->isGameStarted = true;
    isGameOver = false;
    if (loseWord) loseWord->SetActive(false);
}

void GameManager::PlayWinSound() {
    SoundManager::instance->PlaySingle(SoundManager::instance->audio_win_1);
}

void GameManager::SessionPassDelay() {
    // A method without arguments, so that Invoke can call it by name after the delay.
    levelManager->SessionPassed();
}

}  // namespace ph
