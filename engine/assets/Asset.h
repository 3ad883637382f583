#pragma once

#include <memory>
#include <string>

#include "runtime/TypeTable.h"

namespace Engine {

/// Data loaded from a file under assets/ and shared by all who ask for it. It lives until exit.
class Asset : public Object {
public:
    /// The file's bare name; empty for an asset written inside another file.
    std::string Name;

protected:
    /// After the fields have been set from YAML. A failure is reported as a fault of the file.
    virtual void OnLoaded() {}

    /// At exit, after every scene object has been destroyed.
    virtual void OnDestroy() {}

private:
    friend class AssetDatabase;
    friend class DataReader;
};

/// Marks an asset type that is made from files other than YAML:
/// `type.Base<Asset>().With(Importer{".wav", &AudioClip::Import});`. The type must be in the assembly "Engine".
/// `Import` is given the whole content of the file, and the file's name is put before whatever it throws.
struct Importer {
    std::string Extension;
    std::shared_ptr<Asset> (*Import)(std::string content);
};

/// A file that is missing or wrong. The message names it and, where it can, the line and the field.
struct AssetError : Error {
    using Error::Error;
};

}  // namespace Engine
