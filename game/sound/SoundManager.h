#pragma once
#include <memory>
#include <vector>

#include "platform/core/Core.h"

namespace ph {

class AudioSource;
class AudioClip;

// Plays the game's sound effects and vibrations; one instance serves the whole run.
class SoundManager : public Component {
    PH_COMPONENT(SoundManager)
  public:
    // The single live instance (the first one made; later copies destroy themselves).
    static Ref<SoundManager> instance;

    // Plays every one-shot effect clip.
    Ref<AudioSource> efxSource;
    // Plays the match sound (its own clip), restarted at every landing.
    Ref<AudioSource> matchSource;
    // Lower bound of the random pitch.
    float lowPitchRange = 0.95f;
    // Upper bound of the random pitch.
    float highPitchRange = 1.05f;
    // Sound is switched off; taken from the saved setting at creation.
    bool m_sound_isOff = true;
    // The tap of a touch selection.
    std::shared_ptr<AudioClip> audio_tap;
    // The match clip as authored (the match source plays its own).
    std::shared_ptr<AudioClip> audio_match;
    // The win panel opening.
    std::shared_ptr<AudioClip> audio_magichat;
    // A key collected.
    std::shared_ptr<AudioClip> audio_key;
    // A box breaking.
    std::shared_ptr<AudioClip> audio_breakbox;
    // The game over.
    std::shared_ptr<AudioClip> audio_gameover;
    // The level flow's win sound (a solved session).
    std::shared_ptr<AudioClip> audio_win_1;
    // A second win clip.
    std::shared_ptr<AudioClip> audio_win_2;
    // A bomb exploding.
    std::shared_ptr<AudioClip> audio_bomb;
    // A move that cannot be made: the "no" of the board.
    std::shared_ptr<AudioClip> audio_no;

    template <class V>
    void fields(V& v) {
        v("efxSource", efxSource);
        v("matchSource", matchSource);
        v("lowPitchRange", lowPitchRange);
        v("highPitchRange", highPitchRange);
        v("m_sound_isOff", m_sound_isOff);
        v("audio_tap", audio_tap);
        v("audio_match", audio_match);
        v("audio_magichat", audio_magichat);
        v("audio_key", audio_key);
        v("audio_breakbox", audio_breakbox);
        v("audio_gameover", audio_gameover);
        v("audio_win_1", audio_win_1);
        v("audio_win_2", audio_win_2);
        v("audio_bomb", audio_bomb);
        v("audio_no", audio_no);
    }
    template <class M>
    static void methods(M& m) {
        m("PlaymatchSound", &SoundManager::PlaymatchSound);
        m("PlaytapSound", &SoundManager::PlaytapSound);
        m("PlayMagicHatSound", &SoundManager::PlayMagicHatSound);
        m("PlayBreakBoxSound", &SoundManager::PlayBreakBoxSound);
        m("PlayKeySound", &SoundManager::PlayKeySound);
        m("PlayGameOverSound", &SoundManager::PlayGameOverSound);
        m("PlayWin_1Sound", &SoundManager::PlayWin_1Sound);
        m("PlayWin_2Sound", &SoundManager::PlayWin_2Sound);
        m("PlayBomb_Sound", &SoundManager::PlayBomb_Sound);
        m("PlayNoSound", &SoundManager::PlayNoSound);
        m("StopSound", &SoundManager::StopSound);
        m("SetSound", &SoundManager::SetSound);
        m("SoundOn", &SoundManager::SoundOn);
        m("SoundOff", &SoundManager::SoundOff);
        m("PlayMusic", &SoundManager::PlayMusic);
        m("PauseMusic", &SoundManager::PauseMusic);
        m("ResumeMusic", &SoundManager::ResumeMusic);
        m("PlayVibration_Light", &SoundManager::PlayVibration_Light);
        m("PlayVibration_Middle", &SoundManager::PlayVibration_Middle);
        m("PlayVibration_Strong", &SoundManager::PlayVibration_Strong);
    }

    void Awake() override;

    void PlaySingle(std::shared_ptr<AudioClip> clip);
    void RandomizeSfx(const std::vector<std::shared_ptr<AudioClip>>& clips);
    void PlaymatchSound(int amount);
    void PlaytapSound();
    void PlayMagicHatSound();
    void PlayBreakBoxSound();
    void PlayKeySound();
    void PlayGameOverSound();
    void PlayWin_1Sound();
    void PlayWin_2Sound();
    void PlayBomb_Sound();
    // A move that cannot be made.
    void PlayNoSound();
    void StopSound();
    void SetSound(bool boolen);
    void SoundOn();
    void SoundOff();
    void PlayMusic() {}
    void PauseMusic() {}
    void ResumeMusic() {}
    void PlayVibration_Light();
    void PlayVibration_Middle();
    void PlayVibration_Strong();
};

}  // namespace ph
