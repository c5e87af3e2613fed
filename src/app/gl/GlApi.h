#pragma once
// The GL entry points and the GLSL dialect of the renderer. The desktop draws with an OpenGL
// 3.3 core context through libepoxy, the browser with WebGL 2 (OpenGL ES 3.0) through
// emscripten's GL library; the renderer's calls and shaders are the same for both.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace app::gl {

/// The first lines of every shader: GLSL 3.30 core, or GLSL ES 3.00 with default precisions.
#ifdef __EMSCRIPTEN__
inline constexpr const char* kShaderPreamble =
    "#version 300 es\nprecision highp float;\nprecision highp int;\n"
    "precision mediump sampler2D;\n";
#else
inline constexpr const char* kShaderPreamble = "#version 330 core\n";
#endif

/// The context version the renderer needs, as major * 10 + minor (3.3 core, or ES 3.0).
#ifdef __EMSCRIPTEN__
inline constexpr int kNeededContextVersion = 30;
#else
inline constexpr int kNeededContextVersion = 33;
#endif

/// The current context's version as major * 10 + minor.
int ContextVersion();

/// Sets the depth a clear writes (glClearDepth, which OpenGL ES has only in its float form).
inline void ClearDepth(float depth) {
#ifdef __EMSCRIPTEN__
    glClearDepthf(depth);
#else
    glClearDepth(depth);
#endif
}

}  // namespace app::gl
