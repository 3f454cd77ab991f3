#pragma once
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/RegisterAllTypes.h"
#include "app/Scenario.h"
#include "game/board/GridControl.h"
#include "game/board/GridManager.h"
#include "game/flow/GameManager.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/content/Content.h"
#include "platform/core/Core.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/Haptics.h"

namespace ph::test {

// A board built in code, for cases that need exact cell positions: a level flow controller, a
// board controller and a session object whose children are bare cells.
class CodeBoard : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Get().Reset();
        Log::Clear();
        RegisterAllTypes();
        GameObject::Create("Game")->AddComponent<GameManager>();
        board = GameObject::Create("Board")->AddComponent<GridManager>();
        session = GameObject::Create("Session");
    }
    void TearDown() override { Engine::Get().Reset(); }

    // A cell at a world position; it holds a figure unless told otherwise.
    GridControl* Cell(const std::string& name, Vector3 position,
                      CharacterColor color = CharacterColor::Red, bool rainbow = false) {
        GameObject* go = GameObject::Create(name, &session->transform());
        go->transform().SetPosition(position);
        auto* cell = go->AddComponent<GridControl>();
        cell->characterColor = color;
        cell->isRainbow = rainbow;
        cell->withCharacter = true;
        return cell;
    }

    // A rows × cols block with `spacing` between centres, named r<row>c<col> like the notation.
    std::vector<GridControl*> Block(int rows, int cols, float spacing) {
        std::vector<GridControl*> cells;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                cells.push_back(Cell("r" + std::to_string(r) + "c" + std::to_string(c),
                                     {(float(c) - float(cols - 1) / 2) * spacing, 0,
                                      (float(rows - 1) / 2 - float(r)) * spacing}));
        return cells;
    }

    // Hands the session to the board, as the session controller does after activating it.
    void Activate(float gridWidth = 1) {
        board->GridWidth = gridWidth;
        board->CheckNewSession(session);
    }

    // The names of a list of cells, for readable comparisons.
    static std::vector<std::string> Names(const std::vector<Ref<GridControl>>& cells) {
        std::vector<std::string> names;
        for (const auto& c : cells)
            names.push_back(c ? c->gameObject().name : "<none>");
        return names;
    }

    GridManager* board = nullptr;
    GameObject* session = nullptr;
};

// The real game, headless, driven by scenario scripts: for what scripts cannot read (the
// vibration and sound records, material colours).
class PlayedBoard : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Get().Reset();
        Log::Clear();
        Log::SetEcho(false);
        Prefs::Close();
        RegisterAllTypes();
        Random::InitState(1);
        Haptics::ResetForTests();
        ASSERT_TRUE(Content::Open(PAIRHOP_CONTENT_DIR));
    }
    void TearDown() override {
        Engine::Get().Reset();
        Content::Close();
        Haptics::ResetForTests();
    }

    // Runs script lines; every expectation in them must hold.
    void Play(const std::string& script) {
        std::ostringstream out, err;
        Scenario scenario(out, err);
        ASSERT_EQ(scenario.Run(script, "test.scn"), Scenario::kPassed) << err.str();
    }

    // Loads Level01 with one session of these board rows and runs its first frame.
    void LoadBoard(const std::string& rows, const std::string& family = "VariousObjects") {
        Play("family " + family + "\nsession\n" + rows + "\nend\nload 1\nframes 1\n");
    }

    // Tap sounds and light taps played so far.
    static int TapSounds() {
        int n = 0;
        for (const PlayRecord& p : AudioRecorder::Plays())
            if (p.clip == "tap") ++n;
        return n;
    }
    static int LightVibrations() {
        int n = 0;
        for (const HapticEffect& e : Haptics::played())
            if (!e.preset && e.amplitude == 0.05f && e.frequency == 0.05f && e.duration == 0.05f)
                ++n;
        return n;
    }
    static int SoftImpacts() {
        int n = 0;
        for (const HapticEffect& e : Haptics::played())
            if (e.preset == HapticPreset::SoftImpact) ++n;
        return n;
    }

    static GridControl& CellNamed(const std::string& name) {
        GameObject* go = GameObject::Find(name);
        if (!go || !go->GetComponent<GridControl>()) throw std::runtime_error("no cell " + name);
        return *go->GetComponent<GridControl>();
    }
};

}  // namespace ph::test
