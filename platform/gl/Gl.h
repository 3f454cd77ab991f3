#pragma once
// The one place the OpenGL functions come from. Only calls that OpenGL 3.3 core and OpenGL ES 3.0
// share are used: the desktop loads 3.3 core through the generated loader, the browser build
// (PH_GLES) calls WebGL 2 through the OpenGL ES 3.0 headers that come with its compiler.
#ifdef PH_GLES
#include <GLES3/gl3.h>
#else
#include <glad/gl.h>
#endif

namespace ph {

// The depth a clear writes: the one call the two APIs name differently (OpenGL ES has only the
// float form, OpenGL 3.3 core only the double one).
inline void GlClearDepth(float depth) {
#ifdef PH_GLES
    glClearDepthf(depth);
#else
    glClearDepth(depth);
#endif
}

}  // namespace ph
