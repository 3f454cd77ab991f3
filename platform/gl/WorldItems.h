#pragma once
#include "platform/gl/RenderContext.h"
#include "platform/gl/SceneSnapshot.h"

namespace ph {

class LineRenderer;
class TextMesh;

// Drawing of the world's see-through things, each into the shared batch (particle meshes go
// through the mesh program). Blending and depth state are the caller's.

// A LineRenderer as a camera-facing ribbon in its colours times material 0 (and its texture).
void DrawLine(RenderContext& ctx, const ViewState& view, const LineRenderer& line);
// The world box of the ribbon DrawLine draws and a checksum of everything it is drawn with
// (the view aside); false when it draws none.
bool LinePlace(RenderContext& ctx, const ViewState& view, const LineRenderer& line, Bounds& box,
               uint64_t& sum);
// A particle system's particles, farthest first: billboards (a soft dot, or material 0's texture)
// or copies of the renderer's mesh, tinted by each particle's colour.
void DrawParticles(RenderContext& ctx, const ViewState& view, const SceneLighting& lighting,
                   const ParticleItem& item);
// A TextMesh's glyphs on its object's x-y plane, facing -z.
void DrawTextMesh(RenderContext& ctx, const TextMesh& text);
// The world box of the glyphs DrawTextMesh draws and a checksum of everything they are drawn
// with; false when it draws none.
bool TextMeshPlace(RenderContext& ctx, const TextMesh& text, Bounds& box, uint64_t& sum);

}  // namespace ph
