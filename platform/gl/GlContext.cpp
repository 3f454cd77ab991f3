/*
 * Fills in the desktop's GL function pointers through the window's lookup and reads the context's
 * renderer string.
 */
#include "platform/gl/GlContext.h"

#include "platform/gl/Gl.h"

namespace ph {

bool LoadGlFunctions([[maybe_unused]] GlFunctionLookup lookup, std::string& error) {
#ifndef PH_GLES
    int version = gladLoadGL(reinterpret_cast<GLADloadfunc>(lookup));
    // Major times ten plus minor makes one comparable number: 3.3 gives 33 and passes, 3.2 gives
    // 32 and fails.
    if (GLAD_VERSION_MAJOR(version) * 10 + GLAD_VERSION_MINOR(version) < 33) {
        error = "the OpenGL driver offers no 3.3 core functions";
        return false;
    }
#else
    (void)error;
#endif
    return true;
}

std::string GlRendererName() {
    const GLubyte* name = glGetString(GL_RENDERER);
    return name ? reinterpret_cast<const char*>(name) : "";
}

}  // namespace ph
