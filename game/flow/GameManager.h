#pragma once
#include <memory>
#include <vector>

#include "game/GameTypes.h"
#include "platform/core/Core.h"
#include "platform/render/Material.h"

namespace ph {

class GridManager;
class LevelManager;
class MoneyManager;
class LivesManager;
class LevelSesssionUIControl;
class CharacterControl;
class ParticleSystem;

// The level's flow controller: the switchboard between board, sessions, economy and panels; the
// owner of the figure templates, materials, effects and speeds; the outcome sequences; the
// operations the level's buttons call.
class GameManager : public Component {
    PH_COMPONENT(GameManager)
  public:
    int currentLevel = 0;
    int currentSession = 0;
    Ref<GameObject> PreGameUI;
    Ref<GameObject> winPanel;
    Ref<GameObject> gameoverPanel;
    Ref<GameObject> loseWord;
    Ref<LevelSesssionUIControl> levelSesssionUI;
    TemplateRef<GameObject> keyObj;
    TemplateRef<GameObject> cageObj;
    Ref<GridManager> gridManager;
    Ref<LevelManager> levelManager;
    Ref<MoneyManager> moneyManager;
    Ref<::ph::LivesManager> LivesManager;
    bool isGameStart = false;
    bool isGamePaused = false;
    bool isGameOver = false;
    bool isInExecution = false;
    bool isInHomeScene = false;
    int HomeSceneIndex = 0;
    std::vector<Ref<CharacterControl>> pendingRemoveCharacters;
    std::vector<TemplateRef<GameObject>> changeColorEffects;
    std::vector<TemplateRef<GameObject>> groupepdEffects;
    Ref<ParticleSystem> PassedSessionEffect_left;
    Ref<ParticleSystem> PassedSessionEffect_right;
    float movingSpeed = 5.0f;
    float turningSpeed = 5.0f;
    float pairTime = 1.0f;
    float breakingTime = 0.5f;
    float jumpSpeed = 5.0f;
    bool isWithHandPointer = false;
    Ref<GameObject> handPointer;
    CharacterType characterType = CharacterType::VariousObjects;
    std::vector<TemplateRef<GameObject>> charactersObj;
    TemplateRef<GameObject> rainbowCharacterObj;
    std::vector<std::shared_ptr<Material>> characterMats;
    std::vector<TemplateRef<GameObject>> Cubeman_characters;
    TemplateRef<GameObject> Cubeman_rainbowCharacterObj;
    std::vector<std::shared_ptr<Material>> Cubeman_characterMats;
    std::vector<TemplateRef<GameObject>> Button_characters;
    TemplateRef<GameObject> Button_rainbowCharacterObj;
    std::vector<std::shared_ptr<Material>> Button_characterMats;
    int SetNum = 0;
    bool isFixed = false;
    TemplateRef<GameObject> Various_rainbowCharacterObj;
    std::vector<TemplateRef<GameObject>> Various_characters_Set_1;
    std::vector<TemplateRef<GameObject>> Various_characters_Set_2;
    std::vector<TemplateRef<GameObject>> Various_characters_Set_3;
    // The level is won (GameFinish ran): money and progress are saved, and the board, restart
    // and undo stay closed until the scene is left, so a win is never paid twice.
    bool isLevelWon = false;

    template <class V>
    void fields(V& v) {
        v("currentLevel", currentLevel);
        v("currentSession", currentSession);
        v("PreGameUI", PreGameUI);
        v("winPanel", winPanel);
        v("gameoverPanel", gameoverPanel);
        v("loseWord", loseWord);
        v("levelSesssionUI", levelSesssionUI);
        v("keyObj", keyObj);
        v("cageObj", cageObj);
        v("gridManager", gridManager);
        v("levelManager", levelManager);
        v("moneyManager", moneyManager);
        v("LivesManager", LivesManager);
        v("isGameStart", isGameStart);
        v("isGamePaused", isGamePaused);
        v("isGameOver", isGameOver);
        v("isInExecution", isInExecution);
        v("isInHomeScene", isInHomeScene);
        v("HomeSceneIndex", HomeSceneIndex);
        v("pendingRemoveCharacters", pendingRemoveCharacters);
        v("changeColorEffects", changeColorEffects);
        v("groupepdEffects", groupepdEffects);
        v("PassedSessionEffect_left", PassedSessionEffect_left);
        v("PassedSessionEffect_right", PassedSessionEffect_right);
        v("movingSpeed", movingSpeed);
        v("turningSpeed", turningSpeed);
        v("pairTime", pairTime);
        v("breakingTime", breakingTime);
        v("jumpSpeed", jumpSpeed);
        v("isWithHandPointer", isWithHandPointer);
        v("handPointer", handPointer);
        v("characterType", characterType);
        v("charactersObj", charactersObj);
        v("rainbowCharacterObj", rainbowCharacterObj);
        v("characterMats", characterMats);
        v("Cubeman_characters", Cubeman_characters);
        v("Cubeman_rainbowCharacterObj", Cubeman_rainbowCharacterObj);
        v("Cubeman_characterMats", Cubeman_characterMats);
        v("Button_characters", Button_characters);
        v("Button_rainbowCharacterObj", Button_rainbowCharacterObj);
        v("Button_characterMats", Button_characterMats);
        v("SetNum", SetNum);
        v("isFixed", isFixed);
        v("Various_rainbowCharacterObj", Various_rainbowCharacterObj);
        v("Various_characters_Set_1", Various_characters_Set_1);
        v("Various_characters_Set_2", Various_characters_Set_2);
        v("Various_characters_Set_3", Various_characters_Set_3);
        v("isLevelWon", isLevelWon);
    }
    template <class M>
    static void methods(M& m) {
        m("GameStart", &GameManager::GameStart);
        m("GameFinish", &GameManager::GameFinish);
        m("GameOver", &GameManager::GameOver);
        m("PairOne", &GameManager::PairOne);
        m("SetCurrentLevel", &GameManager::SetCurrentLevel);
        m("CurrentSessionComplete", &GameManager::CurrentSessionComplete);
        m("GameOverClosedPressed", &GameManager::GameOverClosedPressed);
        m("ButtonBackPressed", &GameManager::ButtonBackPressed);
        m("GamePause", &GameManager::GamePause);
        m("ButtonRestartPresses", &GameManager::ButtonRestartPresses);
        m("ButtonHomePresses", &GameManager::ButtonHomePresses);
        m("BtnNext", &GameManager::BtnNext);
        m("BtnPrevious", &GameManager::BtnPrevious);
        m("ShowWinPanel", &GameManager::ShowWinPanel);
        m("ShowGameOverPanel", &GameManager::ShowGameOverPanel);
        m("PlayWinSound", &GameManager::PlayWinSound);
        m("SessionPassDelay", &GameManager::SessionPassDelay);
        m("PrepareCharacters", &GameManager::PrepareCharacters);
    }

    void Awake() override;
    void Start() override;
    void Update() override;

    void PrepareCharacters();
    void GameStart();
    void GameFinish(bool ReachFinal);
    void GameOver();
    void PairOne();
    void SetCurrentLevel(int lv);
    void SetCurrentSession(int session, bool ishard);
    void CurrentSessionComplete();
    void GameOverClosedPressed();

    void ButtonBackPressed();
    void GamePause(bool pause);
    void ButtonRestartPresses();
    void ButtonHomePresses();
    void BtnNext();
    void BtnPrevious();

    void ShowWinPanel();
    void ShowGameOverPanel();
    void PlayWinSound();
    void SessionPassDelay();

    bool IsPointerOverUIObject() const;
};

}  // namespace ph
