#pragma once

namespace ph {

// Adds the UI to the engine's frame loop (idempotent; installs the input latch first). After the
// input latch of each frame and before Update it lays every canvas out for the current screen
// size, then lets the current event system handle the primary touch, so button clicks run before
// the frame's Update and game code sees a settled UI.
void InstallUi();

// Lays out every enabled canvas: each active RectTransform's Transform follows its layout
// (hidden ones are laid out when they are shown).
void SyncAllCanvases();

}  // namespace ph
