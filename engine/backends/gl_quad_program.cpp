/*
 * Builds the shader program for textured, tinted quads and switches to it for drawing. The
 * fragment shader's text is generated for the number of textures wanted, then compiled and linked
 * with the fixed vertex shader. build() must succeed before use(), and both need the same current
 * context. The projection is remembered beside the program, so it is uploaded only when the
 * target's size in points changes.
 */
#include "backends/gl_quad_program.h"

#include <GLES2/gl2.h>

#include <vector>

namespace tide {

namespace {

// No #version line: the same text is GLSL ES 1.00 on OpenGL ES and GLSL 1.10 on a desktop
// context, where precision qualifiers do not exist.
constexpr const char* kVertexShader = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
attribute float a_textureSlot;
uniform vec4 u_projection;
varying vec2 v_texCoord;
varying vec4 v_color;
varying float v_textureSlot;
void main() {
    gl_Position = vec4(a_position * u_projection.xy + u_projection.zw, 0.0, 1.0);
    v_texCoord = a_texCoord;
    v_color = a_color;
    v_textureSlot = a_textureSlot;
}
)";

// GLSL ES 1.00 indexes samplers by constants only, so the slot picks its sampler through a
// chain of tests; a slot is the same over a whole quad, so the choice never splits a quad.
std::string fragmentShader(int textures) {
    std::string source = R"(
#ifdef GL_ES
precision mediump float;
#endif
varying vec2 v_texCoord;
varying vec4 v_color;
varying float v_textureSlot;
)";
    // Samplers are named u_texture0, u_texture1 and so on; build() looks them up by the same
    // names.
    for (int i = 0; i < textures; ++i) source += "uniform sampler2D u_texture" + std::to_string(i) + ";\n";
    source += "vec4 texel() {\n";
    // The last texture needs no test. For two textures this yields one line, "v_textureSlot < 0.5"
    // for u_texture0, and the return below takes u_texture1; for one texture the loop adds
    // nothing. Comparing at the half keeps the choice right when interpolation leaves a slot
    // slightly off its whole number. The count must be at least 1.
    for (int i = 0; i + 1 < textures; ++i) {
        source += "    if (v_textureSlot < " + std::to_string(i) + ".5) return texture2D(u_texture" +
                  std::to_string(i) + ", v_texCoord);\n";
    }
    source += "    return texture2D(u_texture" + std::to_string(textures - 1) + ", v_texCoord);\n}\n";
    source += "void main() {\n    gl_FragColor = texel() * v_color;\n}\n";
    return source;
}

// The info log of a shader or a program, read with the matching pair of GL queries.
std::string infoLog(GLuint object, decltype(&glGetShaderiv) getParameter,
                    decltype(&glGetShaderInfoLog) getLog) {
    GLint length = 0;
    getParameter(object, GL_INFO_LOG_LENGTH, &length);
    // The length GL reports includes the closing zero, so 1 is an empty log as well.
    if (length <= 1) return "no log";
    std::vector<char> text(static_cast<std::size_t>(length));
    getLog(object, length, nullptr, text.data());
    return text.data();
}

// Returns the shader's name, or 0 with the reason in `error`; a shader that failed is already
// deleted.
GLuint compile(GLenum kind, const char* source, std::string& error) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    error = std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") +
            " shader: " + infoLog(shader, glGetShaderiv, glGetShaderInfoLog);
    glDeleteShader(shader);
    return 0;
}

}  // namespace

GlQuadProgram::~GlQuadProgram() {
    if (program_ != 0) glDeleteProgram(program_);
}

bool GlQuadProgram::build(int textures, std::string& error) {
    GLuint vertex = compile(GL_VERTEX_SHADER, kVertexShader, error);
    if (vertex == 0) return false;
    const std::string fragmentSource = fragmentShader(textures);
    GLuint fragment = compile(GL_FRAGMENT_SHADER, fragmentSource.c_str(), error);
    if (fragment == 0) {
        glDeleteShader(vertex);
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    // Locations take effect at linking, so they are bound before it. Fixed numbers let the
    // renderer point its vertex arrays once and use them with each program.
    glBindAttribLocation(program_, kPosition, "a_position");
    glBindAttribLocation(program_, kTexCoord, "a_texCoord");
    glBindAttribLocation(program_, kColor, "a_color");
    glBindAttribLocation(program_, kTextureSlot, "a_textureSlot");
    glLinkProgram(program_);
    // The linked program keeps its attached shaders alive; they go when the program is deleted.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = "shader program: " + infoLog(program_, glGetProgramiv, glGetProgramInfoLog);
        glDeleteProgram(program_);
        program_ = 0;
        return false;
    }
    projection_ = glGetUniformLocation(program_, "u_projection");
    // glUniform1i writes to the program in use, so this one is made current first. Sampler i reads
    // texture unit i from then on.
    glUseProgram(program_);
    for (int i = 0; i < textures; ++i) {
        glUniform1i(glGetUniformLocation(program_, ("u_texture" + std::to_string(i)).c_str()), i);
    }
    textures_ = textures;
    // A freshly linked program has zeros in its uniforms, so the next use() must upload the
    // projection whatever the size.
    projectionSet_ = false;
    return true;
}

void GlQuadProgram::use(Size points) {
    glUseProgram(program_);
    if (projectionSet_ && points == projected_) return;
    // An empty size counts as 1 so that the division below stays finite.
    float w = points.width > 0.0f ? points.width : 1.0f;
    float h = points.height > 0.0f ? points.height : 1.0f;
    // Scale in the first two values, offset in the last two: at a width of 480, x = 0 gives -1 and
    // x = 480 gives 480 * 2 / 480 - 1 = 1, the two edges of clip space.
    glUniform4f(projection_, 2.0f / w, 2.0f / h, -1.0f, -1.0f);
    projected_ = points;
    projectionSet_ = true;
}

}  // namespace tide
