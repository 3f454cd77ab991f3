/*
 * Plays effects through two audio sources, both gated by m_sound_isOff, a local copy of
 * DataManager's flag. The single-clip methods go through PlaySingle, which tests that copy, so a
 * changed setting takes effect once SoundOn, SoundOff or SetSound has updated it. Vibrations do
 * not look at the copy: they go straight to Haptics, whose own switch GameSetting sets.
 */
#include "game/sound/SoundManager.h"

#include "game/flow/DataManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/services/Haptics.h"

namespace ph {

PH_DEFINE_COMPONENT(SoundManager)

Ref<SoundManager> SoundManager::instance;

void SoundManager::Awake() {
    if (!instance)
        instance = this;
    else if (instance.get() != this)
        Destroy(&gameObject());
    DontDestroyOnLoad(gameObject());
    // With no DataManager yet, the flag keeps the value it had, by default true, which is silent.
    if (DataManager::instance) m_sound_isOff = DataManager::instance->m_isSoundOff;
}

void SoundManager::PlaySingle(std::shared_ptr<AudioClip> clip) {
    if (m_sound_isOff) return;
    efxSource->PlayOneShot(std::move(clip), Random::Range(0.2f, 0.4f));
}

void SoundManager::RandomizeSfx(const std::vector<std::shared_ptr<AudioClip>>& clips) {
    if (m_sound_isOff || clips.empty()) return;
    // The integer Range leaves out its upper bound: three clips give Range(0, 3) and an index of
    // 0, 1 or 2. An empty list has no valid index, hence the return above.
    int i = Random::Range(0, static_cast<int>(clips.size()));
    efxSource->pitch = Random::Range(lowPitchRange, highPitchRange);
    efxSource->PlayOneShot(clips[static_cast<size_t>(i)], 1);
}

void SoundManager::PlaymatchSound(int /*amount*/) {
    if (m_sound_isOff) return;
    matchSource->pitch = Random::Range(lowPitchRange, highPitchRange);
    // Play starts the source's own clip over, while PlayOneShot lets effects overlap.
    matchSource->Play();
}

void SoundManager::PlaytapSound() {
    PlaySingle(audio_tap);
}
void SoundManager::PlayMagicHatSound() {
    PlaySingle(audio_magichat);
}
void SoundManager::PlayBreakBoxSound() {
    PlaySingle(audio_breakbox);
}
void SoundManager::PlayKeySound() {
    PlaySingle(audio_key);
}
void SoundManager::PlayGameOverSound() {
    PlaySingle(audio_gameover);
}
void SoundManager::PlayWin_1Sound() {
    PlaySingle(audio_win_1);
}
void SoundManager::PlayWin_2Sound() {
    PlaySingle(audio_win_2);
}
void SoundManager::PlayBomb_Sound() {
    PlaySingle(audio_bomb);
}
void SoundManager::PlayNoSound() {
    PlaySingle(audio_no);
}

void SoundManager::StopSound() {
    // Match sounds run on, since matchSource is not stopped.
    if (efxSource && efxSource->isPlaying()) efxSource->Stop();
}

// Takes the off state: true silences. It lasts until SoundOn or SoundOff copies DataManager's flag
// again.
void SoundManager::SetSound(bool boolen) {
    m_sound_isOff = boolen;
}
// Same effect as SoundOff: both copy DataManager's flag, so the caller must update that flag
// first.
void SoundManager::SoundOn() {
    m_sound_isOff = DataManager::instance->m_isSoundOff;
}
void SoundManager::SoundOff() {
    m_sound_isOff = DataManager::instance->m_isSoundOff;
}

void SoundManager::PlayVibration_Light() {
    Haptics::PlayConstant(0.05f, 0.05f, 0.05f);
}
void SoundManager::PlayVibration_Middle() {
    Haptics::PlayPreset(HapticPreset::SoftImpact);
}
void SoundManager::PlayVibration_Strong() {
    Haptics::PlayPreset(HapticPreset::RigidImpact);
}

}  // namespace ph
