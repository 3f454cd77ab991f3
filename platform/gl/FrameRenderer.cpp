#include "platform/gl/FrameRenderer.h"

#include <algorithm>

#include "platform/gl/GlContext.h"
#include "platform/ui/BesideThePicture.h"
#include "platform/visual/Camera.h"

namespace ph {

bool FrameRenderer::Init(std::unique_ptr<FontRasterizer> fonts, std::string& error) {
    // Reading the picture back costs a software rasteriser a memory copy, a GPU a stall. On
    // WebGL it is always a stall, whatever draws it: the page waits for the browser's GPU
    // process to hand the pixels over, so neither the UI nor the world layer is kept there.
#ifdef PH_GLES
    ctx_.uiLayer = ctx_.worldLayer = false;
#else
    const std::string name = GlRendererName();
    ctx_.uiLayer = ctx_.worldLayer = name.find("llvmpipe") != std::string::npos ||
                                     name.find("softpipe") != std::string::npos ||
                                     name.find("SwiftShader") != std::string::npos;
#endif
    return ctx_.fonts.Init(std::move(fonts), error) && ctx_.batch.Init(error) &&
           ctx_.meshProgram.Init(error) && world_.Init(error);
}

void FrameRenderer::Render(int width, int height, float pixelDensity) {
    ctx_.Mark("game");  // the engine's frame up to drawing
    ++ctx_.frame;
    ctx_.pixelDensity = pixelDensity;
    ctx_.batch.ResetStats();
    ctx_.meshProgram.ResetStats();
    scene_.Collect();
    if (!frame_.Ensure(width, height, true, true)) return;
    ctx_.Mark("scene snapshot");

    std::vector<Camera*> cameras = Camera::allCameras();
    for (Camera* camera : cameras) {
        if (!camera->targetTexture) continue;
        if (RenderTarget* target = ctx_.textures.Target(camera->targetTexture))
            world_.Draw(ctx_, *camera, scene_, *target);
    }
    // The picture starts black unless the first camera of the screen clears it anyway.
    Camera* first = nullptr;
    for (Camera* camera : cameras)
        if (!camera->targetTexture && !first) first = camera;
    background_ = Color{0, 0, 0, 1};
    if (first && first->clearFlags == CameraClearFlags::SolidColor) {
        background_ = first->backgroundColor;
        background_.a = 1;
    }
    background_ = ColorBesideThePicture(background_);
    frame_.Bind();
    if (!first || first->clearFlags != CameraClearFlags::SolidColor) {
        glDisable(GL_SCISSOR_TEST);
        glDepthMask(GL_TRUE);
        glClearColor(0, 0, 0, 1);
        GlClearDepth(1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    if (!ctx_.stillLayer) still_.Release();
    if (!ctx_.worldLayer) worldLayer_.Release();
    // The world layer keeps one camera's picture: with more, each frame is drawn whole.
    const long screens = std::count_if(cameras.begin(), cameras.end(),
                                       [](const Camera* c) { return !c->targetTexture; });
    WorldLayer* world = ctx_.worldLayer && screens == 1 ? &worldLayer_ : nullptr;
    if (!world) worldLayer_.Forget();
    for (Camera* camera : cameras)
        if (!camera->targetTexture)
            world_.Draw(ctx_, *camera, scene_, frame_, ctx_.stillLayer ? &still_ : nullptr, world);
    frame_.Bind();
    if (!ctx_.uiLayer) uiLayer_.Release();
    ui_.Draw(ctx_, width, height, frame_.flipped(), ctx_.uiLayer ? &uiLayer_ : nullptr, &frame_);
    ctx_.Mark("ui");
    drawCalls_ = ctx_.batch.drawCalls() + ctx_.meshProgram.drawCalls();
    meshTriangles_ = ctx_.meshProgram.triangles();

    // Every few seconds, free what belonged to meshes and pictures that are gone.
    if (ctx_.frame % 300 == 0) {
        ctx_.meshes.Sweep();
        ctx_.textures.Sweep();
    }
}

void FrameRenderer::Present(int drawableWidth, int drawableHeight, const PixelRect& viewport) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, drawableWidth, drawableHeight);
    glDisable(GL_SCISSOR_TEST);
    // Only the bars beside a letterboxed picture need clearing: the copy covers the rest, and a
    // software rasteriser pays for every pixel it clears.
    const bool covers = viewport.x <= 0 && viewport.y <= 0 &&
                        viewport.x + viewport.width >= drawableWidth &&
                        viewport.y + viewport.height >= drawableHeight;
    if (!covers) {
        glClearColor(background_.r, background_.g, background_.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame_.framebuffer());
    // The picture is stored top row first, as the window is: its rows are copied over as they
    // are, which a software rasteriser does as one memory copy when the sizes agree.
    const int top = frame_.flipped() ? frame_.height() : 0;
    glBlitFramebuffer(
        0, top, frame_.width(), frame_.height() - top, viewport.x, viewport.y,
        viewport.x + viewport.width, viewport.y + viewport.height, GL_COLOR_BUFFER_BIT,
        frame_.width() == viewport.width && frame_.height() == viewport.height ? GL_NEAREST
                                                                               : GL_LINEAR);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    ctx_.Mark("copy into the window");
}

}  // namespace ph
