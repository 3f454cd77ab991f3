#pragma once
// The wiring of each engine module into the app, one file each, called from RegisterAllTypes().

namespace ph {

// UI types, the UI system, and touches of UI objects landing on their rectangle's centre.
void WireUi();
// Render types and asset kinds, and touches of world objects landing where the main camera
// shows them.
void WireRender();
// Physics types and the physics step.
void WirePhysics();
// Audio types, the sound asset kind and the mixer.
void WireAudio();

}  // namespace ph
