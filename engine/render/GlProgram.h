#pragma once

#include <map>
#include <string>
#include <string_view>

#include <GLES3/gl3.h>

#include "engine/scene/Math.h"

namespace Engine {

/// A linked pair of shaders. Like every GL object, it lives only while the context is current.
class GlProgram {
public:
    /// The texts of both stages, and what names them in messages.
    struct Sources {
        std::string File;
        std::string Vertex;
        std::string Fragment;

        /// Reads both stages from the assets, each from a file of its own.
        static Sources Read(const std::string& vertexFile, const std::string& fragmentFile);
    };

    /// Fails with `AssetError`, naming the file and the stage, when either source is at fault.
    explicit GlProgram(const Sources& sources);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    void Use() const { glUseProgram(_id); }

    /// These need the program to be in use. A uniform that it does not have is ignored.
    void Set(std::string_view name, float value) { glUniform1f(Location(name), value); }
    void Set(std::string_view name, Vector2 value) { glUniform2fv(Location(name), 1, &value.x); }
    void Set(std::string_view name, Vector3 value) { glUniform3fv(Location(name), 1, &value.x); }
    void Set(std::string_view name, Vector4 value) { glUniform4fv(Location(name), 1, &value.x); }
    void Set(std::string_view name, const Matrix4& value) {
        glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0].x);
    }

private:
    GLint Location(std::string_view name);

    GLuint _id;
    std::map<std::string, GLint, std::less<>> _locations;
};

}  // namespace Engine
