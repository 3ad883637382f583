/*
 * Compiles and links a pair of shaders and looks up their uniforms by name. Messages from both
 * stages are gathered first, and the link result alone decides whether they are thrown: a stage
 * that failed to compile cannot link, while mere warnings do no harm. Uniform locations are cached
 * for the program's life.
 */
#include "engine/render/GlProgram.h"

#include <algorithm>
#include <array>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetDatabase.h"

namespace Engine {
namespace {

// The zeroed buffer makes an absent log an empty string. Longer logs are cut at 1023 characters,
// and line breaks become spaces to keep the message on one line.
std::string FaultsOf(GLuint object, decltype(glGetShaderInfoLog)* readLog) {
    std::array<char, 1024> text{};
    readLog(object, text.size(), nullptr, text.data());
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text.data();
}

/// Returns the compiler's messages, if any, after the name of the stage, so that they lead to the right source.
std::string Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    std::string faults = FaultsOf(shader, glGetShaderInfoLog);
    // GL only marks an attached shader for deletion, so it stays until the program is deleted.
    glDeleteShader(shader);
    if (faults.empty()) return faults;
    return (stage == GL_VERTEX_SHADER ? "the vertex stage: " : "the fragment stage: ") + faults + " ";
}

}  // namespace

GlProgram::Sources GlProgram::Sources::Read(const std::string& vertexFile, const std::string& fragmentFile) {
    const AssetDatabase& assets = AssetDatabase::Current();
    return {vertexFile + " and " + fragmentFile, assets.ReadText(vertexFile), assets.ReadText(fragmentFile)};
}

GlProgram::GlProgram(const Sources& sources) : _id(glCreateProgram()) {
    std::string faults = Attach(_id, GL_VERTEX_SHADER, sources.Vertex);
    faults += Attach(_id, GL_FRAGMENT_SHADER, sources.Fragment);
    glLinkProgram(_id);
    GLint linked = GL_FALSE;
    glGetProgramiv(_id, GL_LINK_STATUS, &linked);
    if (linked == GL_TRUE) return;

    faults += "linking: " + FaultsOf(_id, glGetProgramInfoLog);
    // The destructor does not run when the constructor throws, so the program is deleted here.
    glDeleteProgram(_id);
    throw AssetError(sources.File + ": " + faults);
}

GlProgram::~GlProgram() {
    glDeleteProgram(_id);
}

GLint GlProgram::Location(std::string_view name) {
    // A missing uniform is remembered too, as -1, which GL ignores when set. A name already known
    // is found without building a string.
    if (const auto known = _locations.find(name); known != _locations.end()) return known->second;
    const std::string key(name);
    return _locations[key] = glGetUniformLocation(_id, key.c_str());
}

}  // namespace Engine
