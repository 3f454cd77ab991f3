#pragma once
#include <memory>
#include <vector>

#include "game/GameTypes.h"
#include "platform/core/Core.h"
#include "platform/visual/Material.h"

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
    int currentLevel = 0;           // the level number the HUD shows (SetCurrentLevel)
    int currentSession = 0;         // the session being played, counted from 1
    Ref<GameObject> PreGameUI;      // what shows before play starts; GameStart hides it
    Ref<GameObject> winPanel;       // the win panel
    Ref<GameObject> gameoverPanel;  // the game-over panel
    Ref<GameObject> loseWord;       // the lose banner of a game over
    Ref<LevelSesssionUIControl> levelSesssionUI;  // the level HUD
    TemplateRef<GameObject> keyObj;               // the key template, copied onto cells with a key
    TemplateRef<GameObject> cageObj;              // the cage template, copied onto caged cells
    Ref<GridManager> gridManager;                 // the board controller (found at creation)
    // The session controller (found at creation, not in a home scene).
    Ref<LevelManager> levelManager;
    Ref<MoneyManager> moneyManager;        // the money on the same object (found at creation)
    Ref<::ph::LivesManager> LivesManager;  // the lives component
    bool isGameStart = false;    // play has started (first touch or the session controller's start)
    bool isGamePaused = false;   // from a session's completion until the next has slid in
    bool isGameOver = false;     // a game over is showing; no second one starts
    bool isInExecution = false;  // cleared when a session restarts; nothing else reads it
    bool isInHomeScene = false;  // a home scene without sessions
    int HomeSceneIndex = 0;      // the build number the home button opens (0: boot)
    // Kept for authored content; nothing fills or reads it.
    std::vector<Ref<CharacterControl>> pendingRemoveCharacters;
    // Per colour: the burst when a figure changes colour.
    std::vector<TemplateRef<GameObject>> changeColorEffects;
    // Per colour: the burst when a figure is grouped.
    std::vector<TemplateRef<GameObject>> groupepdEffects;
    Ref<ParticleSystem> PassedSessionEffect_left;   // the left confetti of a solved session
    Ref<ParticleSystem> PassedSessionEffect_right;  // the right confetti of a solved session
    float movingSpeed = 5.0f;                       // how fast figures walk
    float turningSpeed = 5.0f;                      // how fast figures turn
    float pairTime = 1.0f;           // tuning kept for authored content; nothing reads it
    float breakingTime = 0.5f;       // tuning kept for authored content; nothing reads it
    float jumpSpeed = 5.0f;          // how fast grouped figures hop
    bool isWithHandPointer = false;  // show the hand pointer that follows the touch
    // The hand pointer (UI, with its "handPointerIn" and "handPointerOut" clips).
    Ref<GameObject> handPointer;
    CharacterType characterType = CharacterType::VariousObjects;  // the figure family of this level
    // The figure templates of the family in play, by colour (chosen at creation).
    std::vector<TemplateRef<GameObject>> charactersObj;
    // The rainbow figure of the family in play (chosen at creation).
    TemplateRef<GameObject> rainbowCharacterObj;
    // The colour materials in play, by colour, the rainbow's last.
    std::vector<std::shared_ptr<Material>> characterMats;
    std::vector<TemplateRef<GameObject>> Cubeman_characters;  // cube people, by colour
    TemplateRef<GameObject> Cubeman_rainbowCharacterObj;      // the rainbow cube person
    // Cube people's materials, by colour.
    std::vector<std::shared_ptr<Material>> Cubeman_characterMats;
    std::vector<TemplateRef<GameObject>> Button_characters;       // buttons, by colour
    TemplateRef<GameObject> Button_rainbowCharacterObj;           // the rainbow button
    std::vector<std::shared_ptr<Material>> Button_characterMats;  // buttons' materials, by colour
    int SetNum = 0;        // which objects set is played, 1 to 3
    bool isFixed = false;  // SetNum is used as set; otherwise a set is drawn
    TemplateRef<GameObject> Various_rainbowCharacterObj;            // the rainbow object
    std::vector<TemplateRef<GameObject>> Various_characters_Set_1;  // objects set 1, by colour
    std::vector<TemplateRef<GameObject>> Various_characters_Set_2;  // objects set 2, by colour
    std::vector<TemplateRef<GameObject>> Various_characters_Set_3;  // objects set 3, by colour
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
